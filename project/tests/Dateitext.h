#pragma once
// Files of the tests read and written byte for byte.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tests/Textzeilen.h"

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

// The section codes n of the rule-values files regelwerte<n>.dat in an optimisation folder, in
// ascending order: the forms that take part in the optimisation.
inline std::vector<int> regelwerteformen(const std::filesystem::path& ordner) {
    const std::string kopf = "regelwerte", ende = ".dat";
    std::vector<int> formen;
    std::error_code fehler;
    for (const auto& e : std::filesystem::directory_iterator(ordner, fehler)) {
        const std::string name = e.path().filename().string();
        if (name.size() <= kopf.size() + ende.size() || !name.starts_with(kopf) ||
            !name.ends_with(ende))
            continue;
        const std::string code = name.substr(kopf.size(), name.size() - kopf.size() - ende.size());
        if (std::all_of(code.begin(), code.end(),
                        [](unsigned char c) { return std::isdigit(c) != 0; }))
            formen.push_back(std::stoi(code));
    }
    std::sort(formen.begin(), formen.end());
    return formen;
}

using core::test::zeilen;
using core::test::zeilentext;

}  // namespace torvel::project::test
