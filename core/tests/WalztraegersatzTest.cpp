#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"

namespace torvel::core {
namespace {

namespace fs = std::filesystem;

using test::datei;

// The engine's results of a rolled profile: ZS negative, so YM and ZM follow; one point.
const std::vector<std::string> ergebnis{"102",   "0", "14907",  "9527", "3251", "1.37e6", "2.5e8",
                                        "8.5e7", "0", "-140.5", "0",    "0",    "140.5",  "1",
                                        "2",     "3", "4",      "5",    "1",    "2",      "3",
                                        "4",     "5", "6",      "7"};

std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each layout by hand: the two programs set the page's values out apart, and only the double
// girder stores a rail after the profile.
TEST(Walztraegersatz, EachProgramsLayoutReadsWhole) {
    const std::vector<std::string> profil{"0", "300", "300", "11", "19", "27"};
    const std::vector<std::string> unten{"12", "200", "100", "5.6", "8.5"};
    const std::vector<std::string> texte{"\"HEB\"", "\"300\"", "\"HT 1\"", "\"HEB 300\"",
                                         "\"S235JR\""};
    const struct {
        const char* name;
        bool zweiträger;
        std::vector<std::string> zeilen;
        std::string werkstoff2, schiene2;
        int parallelflansch;
    } fälle[] = {
        {"single 102", false,
         mit(mit(mit({"102"}, profil), texte), {"1", "\"Meier\"", "\"HT 1\"", "\"19.12.2026\""}),
         "", "", 1},
        {"single 110: the flag before the lower material", false,
         mit(mit(mit(mit({"110"}, profil), unten), texte),
             {"1", "\"S355J2\"", "\"Meier\"", "\"HT 1\"", "\"19.12.2026\""}),
         "S355J2", "", 1},
        {"double 102: rail, flag after the materials, date before the name", true,
         mit(mit(mit({"102"}, profil), {"0", "0"}), texte), "", "0", 0},
        {"double 103: a listed rail, no flag", true,
         mit(mit(mit({"103"}, profil), {"30", "-55"}), texte), "", "-55", 0},
        {"double 110", true, mit(mit(mit(mit({"110"}, profil), unten), texte), {"\"S355J2\"", "1"}),
         "S355J2", "", 1},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> z = f.zeilen;
        if (f.zweiträger) {
            if (z[0] == "102") z.push_back("0");
            z = mit(z, {"\"Meier\"", "\"19.12.2026\"", "\"HT 1\""});
        }
        z = mit(z, ergebnis);
        Walzträgerlesung l = walzträgersatzlesen(datei(z), f.zweiträger);
        EXPECT_EQ(l.stand, Girderstand::ganz);
        EXPECT_EQ(l.sätze, z.size());
        const Walzträgersatz& s = l.satz;
        EXPECT_EQ(s.profil[4], "27");
        EXPECT_EQ(s.unten[4], s.unterprofil() ? "8.5" : "");
        EXPECT_EQ(s.schiene[1], f.schiene2);
        EXPECT_EQ(s.typ, "HEB 300");
        EXPECT_EQ(s.werkstoff[0], "S235JR");
        EXPECT_EQ(s.werkstoff[1], f.werkstoff2);
        EXPECT_EQ(s.parallelflansch, f.parallelflansch);
        EXPECT_EQ(s.bearbeiter, "Meier");
        EXPECT_EQ(s.datum, "19.12.2026");
        EXPECT_EQ(s.name, "HT 1");
        ASSERT_EQ(s.werte.size(), 11u);
        EXPECT_EQ(s.werte[10], "140.5");
        EXPECT_EQ(s.arten[4], 5);
        ASSERT_EQ(s.punkte.size(), 1u);
        EXPECT_EQ(s.punkte[0][6], "7");
        EXPECT_EQ(walzträgerfelder(l).size(), z.size());
    }
}

TEST(Walztraegersatz, TheShippedSuspensionCraneGirderReadsWhole) {
    const auto l =
        walzträgersatzlesen(fs::path(TORVEL_SOURCE_DIR) / "data/EPROJEKTE/Hängekran/Girder", false);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->stand, Girderstand::ganz);
    EXPECT_EQ(l->satz.code, 102);
    EXPECT_EQ(l->satz.typ, "HEB300");
    EXPECT_EQ(l->satz.werkstoff[0], "S355J2 , EN 10025-2");
    EXPECT_EQ(l->satz.bearbeiter, "Meier?? Anna");
    EXPECT_EQ(l->satz.name, "HEB 300");
    EXPECT_EQ(l->satz.datum, "20.12.2026");
    EXPECT_GT(l->satz.punkte.size(), 0u);
}

// A single-girder file from before the girder name holds the date after the editor; a file
// cut in the profile holds the values before the cut.
TEST(Walztraegersatz, OlderAndCutFiles) {
    const std::vector<std::string> kopf{
        "102",     "0",       "300",      "300",         "11",         "19", "27",
        "\"HEB\"", "\"300\"", "\"HT 1\"", "\"HEB 300\"", "\"S235JR\"", "1",  "\"Meier\""};
    Walzträgerlesung alt =
        walzträgersatzlesen(datei(mit(mit(kopf, {"\"17.12.2026\""}), ergebnis)), false);
    EXPECT_EQ(alt.stand, Girderstand::ganz);
    EXPECT_TRUE(alt.satz.ohnename);
    EXPECT_EQ(alt.satz.datum, "17.12.2026");
    EXPECT_EQ(alt.satz.name, "");
    EXPECT_EQ(alt.satz.werte[0], "14907");

    Walzträgerlesung kurz = walzträgersatzlesen(datei({"102", "0", "300", "300"}), false);
    EXPECT_EQ(kurz.stand, Girderstand::kopf);
    const auto felder = walzträgerfelder(kurz);
    EXPECT_TRUE(felder.count(&kurz.satz.profil[1]));
    EXPECT_FALSE(felder.count(&kurz.satz.profil[2]));
}

}  // namespace
}  // namespace torvel::core
