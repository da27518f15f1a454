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

// The same into the file target: written to a temporary file beside it and renamed
// over it only when complete, so a failure leaves target as it was.
std::string extractFromCabinetTo(const std::filesystem::path& cabinet, const std::string& fileName,
                                 const std::filesystem::path& target);

}  // namespace torvel::platform
