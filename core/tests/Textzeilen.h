#pragma once
// A text's lines and lines joined as the programs write their files.
#include <sstream>
#include <string>
#include <vector>

namespace torvel::core::test {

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

// Lines joined with CRLF.
inline std::string zeilentext(const std::vector<std::string>& z) {
    std::string t;
    for (const std::string& zeile : z) t += zeile + "\r\n";
    return t;
}

}  // namespace torvel::core::test
