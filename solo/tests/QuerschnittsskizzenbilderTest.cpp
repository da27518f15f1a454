// Every input sketch of the single-girder cross-section page, for each code and flag, draws
// the pictures it drew before.
#include <gtest/gtest.h>

#include <string>

#include "drawings/tests/Skizzenbild.h"
#include "solo/pages/Querschnittsskizzen.h"

namespace torvel::solo {
namespace {

TEST(Querschnittsskizzenbilder, EverySketchOfEveryCodeDrawsItsStoredPicture) {
    drawings::probe::Skizzen s;
    for (int16_t flag : {0, 1}) {
        const std::string f = std::to_string(flag);
        for (int16_t c = 1; c <= 6; ++c)
            s.emplace_back("TS" + f + "_" + std::to_string(c), [=] { zeichneskizzeTS(c, flag); });
        for (int16_t c :
             {11, 12, 13, 14, 15, 16, 17, 18, 19, 111, 112, 113, 114, 115, 116, 117, 118, 119})
            s.emplace_back("TS12_" + f + "_" + std::to_string(c),
                           [=] { zeichneskizzeTS12(c, flag); });
    }
    for (int16_t v = 0; v <= 2; ++v)
        s.emplace_back("hprofil_" + std::to_string(v), [=] { zeichneskizzehprofil(v); });
    drawings::probe::vergleiche("solo/tests/Querschnittsskizzenbilder.txt", s);
}

}  // namespace
}  // namespace torvel::solo
