// Every input sketch of the cross-section program, for each code and variant it takes, draws
// the pictures it drew before.
#include <gtest/gtest.h>

#include <string>

#include "drawings/tests/Skizzenbild.h"
#include "sectioncalc/Kastenskizzen.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::sectioncalc {
namespace {

using drawings::probe::Skizzen;

void codes(Skizzen& s, const std::string& name, int von, int bis,
           const std::function<void(int16_t)>& zeichne) {
    for (int c = von; c <= bis; ++c)
        s.emplace_back(name + "_" + std::to_string(c), [=] { zeichne(static_cast<int16_t>(c)); });
}

TEST(Skizzenbilder, EverySketchOfEveryCodeDrawsItsStoredPicture) {
    Skizzen s;
    for (int16_t fall : {1, 2})
        for (int16_t regel : {0, 1}) {
            const std::string art = std::to_string(fall) + std::to_string(regel);
            const auto ts = [=](int16_t c) { zeichneskizzeTS(c, fall, regel); };
            const auto ts12 = [=](int16_t c) { zeichneskizzeTS12(c, fall, regel); };
            codes(s, "TS" + art, 1, 9, ts);
            codes(s, "TS" + art, 31, 39, ts);
            codes(s, "TS12_" + art, 11, 19, ts12);
            codes(s, "TS12_" + art, 111, 119, ts12);
        }
    for (int16_t fall : {1, 2})
        codes(s, "dreisteg" + std::to_string(fall), 311, 319,
              [=](int16_t c) { zeichneskizzedreisteg(c, fall); });
    codes(s, "kasten", 1, 9, zeichneskizzekasten);
    codes(s, "kasten", 31, 39, zeichneskizzekasten);
    codes(s, "kastenhprofil", 51, 56, zeichneskizzekastenhprofil);
    codes(s, "kastenzweistege", 11, 19, zeichneskizzekastenzweistege);
    codes(s, "kastenzweistege", 111, 119, zeichneskizzekastenzweistege);
    codes(s, "kastenueberstand", 311, 319, zeichneskizzekastenüberstand);
    for (int16_t variante : {0, 1, 2}) {
        const auto wk = [=](int16_t c) { zeichneskizzewinkelkatze(c, variante); };
        codes(s, "winkelkatze" + std::to_string(variante), 211, 219, wk);
        codes(s, "winkelkatze" + std::to_string(variante), 221, 229, wk);
    }
    codes(s, "hprofil", 0, 2, zeichneskizzehprofil);
    drawings::probe::vergleiche("sectioncalc/tests/Skizzenbilder.txt", s);
}

}  // namespace
}  // namespace torvel::sectioncalc
