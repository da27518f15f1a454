#pragma once
// The CRLF lines of a written file, and a file made of given lines.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace torvel::rules::test {

inline std::vector<std::string> zeilen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    const std::string text = inhalt.str();
    std::vector<std::string> liste;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find("\r\n", anfang);
        liste.push_back(text.substr(anfang, ende - anfang));
        anfang = ende == std::string::npos ? text.size() : ende + 2;
    }
    return liste;
}

inline void schreibezeilen(const std::filesystem::path& datei, const std::vector<std::string>& z) {
    std::ofstream aus(datei, std::ios::binary);
    for (const std::string& zeile : z) aus << zeile << "\r\n";
}

}  // namespace torvel::rules::test
