#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "duo/compute/traeger/Querschnittseingabe.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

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

// HS 1000, D 800, DT 10, DA 2000, A 30000 mm²: diaphragms 1000·800·10/2000·7.85/1000 = 31.4 kg,
// section 30000·7.85/1000 = 235.5 kg.
TEST(Metermasse, BoxGirderAddsDiaphragmsAndARailThatDoesNotCoAct) {
    const std::map<int, std::string> kasten{{4, "1000"}, {7, "800"}, {8, "10"}, {9, "2000"}};
    Trägerseite s = seite(13, kasten);
    s.Schienemittragend = true;
    s.Abmessung[10] = "50";
    s.Abmessung[11] = "60";
    EXPECT_NEAR(kastenmetermasse(s, 30000, texte), 266.9f, 1e-3f);

    // Not co-acting: the rail boxes 50·60 = 3000 mm² join, 33000·7.85/1000 = 259.05.
    s.Schienemittragend = false;
    EXPECT_NEAR(kastenmetermasse(s, 30000, texte), 290.45f, 1e-3f);
    // A catalogue A55 adds its 4050 mm² (31.7925 kg).
    s.Abmessung[10].clear();
    s.Abmessung[11].clear();
    s.ASchiene = "A55";
    EXPECT_NEAR(kastenmetermasse(s, 30000, texte), 298.6925f, 1e-3f);

    // F1 adds no rail.
    Trägerseite f1 = seite(1, kasten);
    f1.Abmessung[10] = "50";
    f1.Abmessung[11] = "60";
    f1.ASchiene = "A55";
    EXPECT_NEAR(kastenmetermasse(f1, 30000, texte), 266.9f, 1e-3f);

    // Web angle 3°: the diaphragm widens by HS·tan 3° = 52.4078 on average,
    // 1000·852.4078·10/2000·7.85/1000 = 33.4570.
    Trägerseite schräg = seite(35, kasten);
    schräg.Abmessung[14] = "3";
    schräg.Schienemittragend = true;
    EXPECT_NEAR(kastenmetermasse(schräg, 30000, texte), 268.957f, 2e-3f);

    // No diaphragm spacing: no diaphragms counted rather than an endless mass.
    Trägerseite ohne = seite(13, {{4, "1000"}, {7, "800"}, {8, "10"}});
    ohne.Schienemittragend = true;
    EXPECT_NEAR(kastenmetermasse(ohne, 30000, texte), 235.5f, 1e-3f);
}

// HEB 300: 14910 mm², 117.0435 kg/m.
TEST(Metermasse, HProfileAddsOnlyACatalogueRailThatDoesNotCoAct) {
    EXPECT_NEAR(hprofilmetermasse(14910, false, "A-Sch", texte), 117.0435f, 1e-3f);
    EXPECT_NEAR(hprofilmetermasse(14910, true, "A55", texte), 117.0435f, 1e-3f);
    EXPECT_NEAR(hprofilmetermasse(14910, false, "A55", texte), 148.836f, 1e-3f);
    // A rail missing from the list adds nothing.
    EXPECT_NEAR(hprofilmetermasse(14910, false, "A999", texte), 117.0435f, 1e-3f);
}

}  // namespace
}  // namespace torvel::duo
