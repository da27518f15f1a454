#pragma once
// What a folder holds, file by file: its bytes and the inode, so that a file written anew with
// the same bytes (replaced through a temporary) still counts as written.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace torvel::core::test {

inline std::map<std::string, std::pair<std::string, ino_t>> ordnerstand(
    const std::filesystem::path& ordner) {
    std::map<std::string, std::pair<std::string, ino_t>> stand;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner)) {
        struct stat st {};
        ::stat(eintrag.path().c_str(), &st);
        std::string bytes;
        if (eintrag.is_regular_file()) {
            std::ifstream in(eintrag.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        stand[std::filesystem::relative(eintrag.path(), ordner).string()] = {bytes, st.st_ino};
    }
    return stand;
}

}  // namespace torvel::core::test
