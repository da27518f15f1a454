#pragma once
// Whole files as bytes, for the byte-exact checks of the table tests.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace torvel::database::test {

inline std::string bytesOf(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

inline void writeBytes(const std::filesystem::path& datei, const std::string& bytes) {
    std::ofstream out(datei, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace torvel::database::test
