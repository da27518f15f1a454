#pragma once
// Files of the tests read and written byte for byte.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace torvel::project::test {

inline std::string lies(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void schreibe(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The lines of a text, each without its line end.
inline std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// Lines joined with CRLF, as the programs write their files.
inline std::string zeilentext(const std::vector<std::string>& z) {
    std::string t;
    for (const std::string& zeile : z) t += zeile + "\r\n";
    return t;
}

}  // namespace torvel::project::test
