#include <gtest/gtest.h>

#include <map>

#include "duo/compute/traeger/Querschnittseingabe.h"

namespace torvel::duo {
namespace {

Trägerseite seite(int16_t qtyp, const std::map<int, std::string>& felder, bool doppel = false) {
    Trägerseite s;
    s.V2025 = false;
    s.qtyp = qtyp;
    s.ogurtnaht[0] = doppel;
    for (const auto& [i, text] : felder) s.Abmessung[i] = text;
    return s;
}

// Throats: 12 "TS2-TO", 13 "TS-TU", 16 "TS1-TO"; plates: 1 TO, 3 TU, 5 TS1, 6 TS2, 21 TO3,
// 23 TS3. Limits worked out by hand from 0.7 (1.4 for a double fillet) times the thinner plate.
TEST(Nahtmass, LimitsEachThroatToItsThinnerPlate) {
    struct Fall {
        const char* name;
        int16_t qtyp;
        bool doppel;
        std::map<int, std::string> felder, erwartet;
    };
    const Fall fälle[] = {
        {"F2 single fillet over 0.7 TS1",
         13,
         false,
         {{1, "20"}, {3, "20"}, {5, "10"}, {16, "8"}},
         {{16, "7"}, {12, "7"}, {13, "7"}}},
        {"F2 double fillet keeps 8 below 14",
         13,
         true,
         {{1, "20"}, {3, "20"}, {5, "10"}, {16, "8"}},
         {{16, "8"}, {12, "7"}, {13, "7"}}},
        {"F2 second web sets the flange welds",
         13,
         false,
         {{1, "20"}, {3, "20"}, {5, "10"}, {6, "12"}},
         {{12, "8.4"}, {13, "8.4"}, {16, "7"}}},
        {"F1 single fillet on the bottom flange",
         1,
         false,
         {{1, "20"}, {3, "12"}, {5, "8"}, {13, "6"}, {16, "3"}},
         {{13, "5.6"}, {12, "5.6"}, {16, "3"}}},
        {"F1 double fillet on the bottom flange",
         1,
         true,
         {{1, "20"}, {3, "12"}, {5, "8"}, {13, "6"}},
         {{13, "6"}, {12, "5.6"}}},
        {"F4 rolled chord weld takes TS1",
         115,
         true,
         {{1, "20"}, {3, "20"}, {5, "9"}, {16, "12"}},
         {{16, "9"}, {12, "6.3"}, {13, "6.3"}}},
        {"F5 equal webs",
         313,
         false,
         {{1, "15"}, {3, "20"}, {5, "10"}, {21, "12"}, {23, "6"}},
         {{12, "7"}, {13, "7"}, {16, "4.2"}}},
        {"F5 thinner second web",
         313,
         false,
         {{1, "15"}, {3, "20"}, {5, "10"}, {6, "8"}, {21, "12"}, {23, "6"}},
         {{12, "5.6"}, {13, "5.6"}}},
        {"F5 thicker second web counts the first",
         313,
         false,
         {{1, "15"}, {3, "20"}, {5, "10"}, {6, "12"}, {21, "12"}, {23, "6"}},
         {{12, "7"}}},
        {"comma rewritten below the limit",
         13,
         false,
         {{1, "20"}, {3, "20"}, {5, "10"}, {12, "6,5"}},
         {{12, "6.5"}}},
        {"zero throat takes the limit",
         13,
         false,
         {{1, "20"}, {3, "20"}, {5, "10"}, {12, "0"}},
         {{12, "7"}}},
        {"thick plates give 100",
         13,
         false,
         {{1, "150"}, {3, "150"}, {5, "150"}},
         {{12, "100"}, {13, "100"}, {16, "100"}}},
        {"code 10 has no top chord weld",
         10,
         false,
         {{1, "20"}, {3, "20"}, {5, "10"}, {16, "9"}},
         {{16, "9"}, {12, "7"}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Trägerseite s = seite(f.qtyp, f.felder, f.doppel);
        EXPECT_TRUE(nahtmassbegrenzen(s));
        for (const auto& [i, text] : f.erwartet) EXPECT_EQ(s.Abmessung[i], text) << "box " << i;
    }
}

TEST(Nahtmass, EditionOf2025LeavesTheBoxesAlone) {
    Trägerseite s = seite(13, {{1, "20"}, {3, "20"}, {5, "10"}, {12, "9,5"}, {16, "12"}});
    s.V2025 = true;
    const auto vorher = s.Abmessung;
    EXPECT_FALSE(nahtmassbegrenzen(s));
    EXPECT_EQ(s.Abmessung, vorher);
}

}  // namespace
}  // namespace torvel::duo
