#pragma once
// Cabinet archives (.cab).
#include <filesystem>
#include <string>

namespace torvel::platform {

// Extracts the file of the cabinet whose name (without folder, letter case
// ignored) is fileName into the folder, under that name. Returns an empty text
// on success, otherwise what went wrong.
std::string extractFromCabinet(const std::filesystem::path& cabinet, const std::string& fileName,
                               const std::filesystem::path& folder);

}  // namespace torvel::platform
