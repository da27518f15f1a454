// Every principle sketch of the section forms, for each code of both families, draws the
// pictures it drew before.
#include <gtest/gtest.h>

#include <string>

#include "drawings/Prinzipskizzen.h"
#include "drawings/tests/Skizzenbild.h"

namespace torvel::drawings {
namespace {

TEST(Prinzipskizzenbilder, EverySketchOfEveryCodeDrawsItsStoredPicture) {
    probe::Skizzen s;
    const auto codes = [&](const std::string& name, int von, int bis, bool winkelkatze) {
        for (int c = von; c <= bis; ++c)
            s.emplace_back(name + "_" + std::to_string(c),
                           [=] { zeichneprinzip(static_cast<int16_t>(c), winkelkatze); });
    };
    codes("prinzip", 1, 9, false);
    codes("prinzip", 11, 29, false);
    codes("prinzip", 31, 59, false);
    codes("prinzip", 111, 119, false);
    codes("winkelkatze", 11, 19, true);
    codes("winkelkatze", 111, 119, true);
    codes("winkelkatze", 211, 229, true);
    probe::vergleiche("drawings/tests/Prinzipskizzenbilder.txt", s);
}

}  // namespace
}  // namespace torvel::drawings
