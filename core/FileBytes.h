#pragma once
// A whole file read at once; the data files of the system are small.

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::core {

// The bytes of a regular file (or a link to one); none when it is missing, a folder or
// cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace torvel::core
