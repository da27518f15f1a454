#pragma once
// How a reader takes a file's bytes: the file read now (core::readFileBytes), or a report run's
// read of it. Plain C++.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace torvel::project {

using Bytequelle = std::function<std::optional<std::string>(const std::filesystem::path&)>;

}  // namespace torvel::project
