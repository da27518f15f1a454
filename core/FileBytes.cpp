#include "core/FileBytes.h"

#include <array>
#include <fstream>

namespace torvel::core {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Block by block: a file of unknown size (a pipe, a file still growing) reads whole too.
    std::string bytes;
    if (const auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
    std::array<char, 1 << 16> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace torvel::core
