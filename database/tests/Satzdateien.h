#pragma once
// Drive and buffer tables as the tests write and expect them: one value a line.
#include <string>
#include <vector>

namespace torvel::database::test {

using Satz = std::vector<std::string>;

inline std::string satzzeilen(const std::vector<Satz>& sätze) {
    std::string text;
    for (const Satz& satz : sätze) {
        for (const std::string& wert : satz) text += wert + "\r\n";
    }
    return text;
}

}  // namespace torvel::database::test
