#pragma once
// A whole file read at once; the data files of the system are small.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace torvel::core {

// The bytes of a regular file (or a link to one); none when it is missing, a folder or
// cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// How a reader takes a file's bytes: the file read now (readFileBytes), or a report run's read
// of it.
using Bytequelle = std::function<std::optional<std::string>(const std::filesystem::path&)>;

}  // namespace torvel::core
