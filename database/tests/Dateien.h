#pragma once
// Whole files as bytes, for the byte-exact checks of the table tests.
#include <filesystem>
#include <fstream>
#include <initializer_list>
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

// The lines of a file, each ended by CR LF as the tables are written.
inline std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const auto& wert : werte) text += wert + "\r\n";
    return text;
}

}  // namespace torvel::database::test
