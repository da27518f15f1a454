#pragma once
// Files of the tests read and written byte for byte.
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

using core::test::zeilen;
using core::test::zeilentext;

}  // namespace torvel::project::test
