#pragma once
// Project files of the trolley-wheel tests.
#include <sstream>
#include <string>
#include <vector>

namespace torvel::duo::bericht::test {

// The items of a text separated by blanks.
inline std::vector<std::string> felder(const std::string& text) {
    std::istringstream s(text);
    std::vector<std::string> z;
    for (std::string f; s >> f;) z.push_back(f);
    return z;
}

// A box girder below code 10: plates, the stiffeners, diaphragm and rail values, four
// values, then its material and a second one.
inline std::vector<std::string> kastengirder(int code, const std::string& werkstoff,
                                             int steifen = 0) {
    auto z = felder("0 500 20 500 16 1200 8 450");
    z.insert(z.begin(), std::to_string(code));
    z.push_back(std::to_string(steifen));
    for (int i = 0; i < steifen; ++i) z.insert(z.end(), {"1", "2", "3", "4", "5"});
    for (const std::string& f : felder("10 2500 0 0 1 2 3 4")) z.push_back(f);
    z.insert(z.end(), {"\"" + werkstoff + "\"", "\"S235J2 , EN 10025-2\""});
    return z;
}

}  // namespace torvel::duo::bericht::test
