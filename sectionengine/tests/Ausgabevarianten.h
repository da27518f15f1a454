#pragma once
// A stored engine result and its damaged forms, for the tests of every reader of the result:
// the file cut after each item, and each item replaced by a text, a blank line, a number
// beyond single precision or -3.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tests/Textzeilen.h"

namespace torvel::section::test {

// The lines of a stored result of a code-101 section with four stress points.
inline std::vector<std::string> gespeicherteAusgabe() {
    std::ifstream ein(std::filesystem::path(TORVEL_SOURCE_DIR) /
                          "sectionengine/tests/ergebnisse/003bdc13380d.ergebnis",
                      std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return core::test::zeilen(text.str());
}

struct Ausgabevariante {
    enum class Art { gekürzt, ersetzt };
    Art art;
    std::size_t stelle;  // gekürzt: the items kept; ersetzt: the item replaced
    std::string ersatz;
    std::vector<std::string> zeilen;

    std::string name() const {
        return art == Art::gekürzt ? "cut after " + std::to_string(stelle)
                                   : "item " + std::to_string(stelle) + " as '" + ersatz + "'";
    }
};

inline const std::vector<std::string> ersatztexte = {"Text", "", "1E39", "-3"};

inline std::vector<Ausgabevariante> ausgabevarianten(const std::vector<std::string>& zeilen) {
    std::vector<Ausgabevariante> v;
    for (std::size_t k = 0; k <= zeilen.size(); ++k)
        v.push_back({Ausgabevariante::Art::gekürzt, k, "",
                     std::vector<std::string>(zeilen.begin(), zeilen.begin() + k)});
    for (std::size_t j = 0; j < zeilen.size(); ++j)
        for (const std::string& ersatz : ersatztexte) {
            std::vector<std::string> z = zeilen;
            z[j] = ersatz;
            v.push_back({Ausgabevariante::Art::ersetzt, j, ersatz, z});
        }
    return v;
}

// The lines without line j.
inline std::vector<std::string> ohne(std::vector<std::string> zeilen, std::size_t j) {
    zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(j));
    return zeilen;
}

}  // namespace torvel::section::test
