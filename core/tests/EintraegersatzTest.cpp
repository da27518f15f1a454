#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"

namespace torvel::core {
namespace {

namespace fs = std::filesystem;

using test::datei;

std::string ohneLeer(std::string t) {
    std::erase(t, ' ');
    return t;
}

std::string lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every girder file the two single-girder optimisers wrote for the sample projects is read
// whole by the description and written again record for record (blanks aside: a reader keeps
// no column).
TEST(Eintraegersatz, EveryStoredOptimiserOutputReadsWholeAndIsWrittenAgainAsItWas) {
    const fs::path ablage = fs::path(TORVEL_SOURCE_DIR) / "optimiser/common/tests/beispielausgaben";
    int dateien = 0;
    for (const auto& [programm, winkelkatze] :
         {std::pair{"TORVELOPTSOLO", false}, std::pair{"TORVELOPTANG", true}})
        for (const auto& projekt : fs::directory_iterator(ablage / programm))
            for (const auto& lauf : fs::directory_iterator(projekt.path()))
                for (const auto& f : fs::directory_iterator(lauf.path())) {
                    const std::string name = f.path().filename().string();
                    if (name.rfind("Girder", 0) != 0 && name.rfind("girder", 0) != 0) continue;
                    SCOPED_TRACE(f.path().string());
                    const std::string inhalt = lies(f.path());
                    const Einträgerlesung l = einträgersatzlesen(inhalt, winkelkatze);
                    EXPECT_EQ(l.stand, Girderstand::ganz);
                    EXPECT_EQ(l.satz.code, std::stoi(lauf.path().filename().string()));
                    EXPECT_FALSE(l.satz.punkte.empty());
                    EXPECT_EQ(ohneLeer(datei(einträgersatzzeilen(l.satz))), ohneLeer(inhalt));
                    ++dateien;
                }
    EXPECT_GT(dateien, 0);
}

Einträgersatz beispiel(int code, bool winkelkatze) {
    Einträgersatz s;
    s.winkelkatze = winkelkatze;
    s.code = code;
    s.winkel = "0.";
    s.BO = "500.", s.TO = "12.", s.BU = "400.", s.TU = "14.50", s.HS = "800.";
    s.TS1 = "6.", s.AS = "300.", s.TS2 = "8.", s.HS2 = "760.";
    s.mittragend = 1;
    s.schiene = {"50.", "30."};
    s.schienenwerte = {"20.", "10."};
    s.hwert = {"200.", "200.", "9.", "15.", "18."};
    s.steifen = {{1, {"20.", "60.", "6.", "10."}}, {3, {"55.", "80.", "8.", "12."}}};
    s.halbprofil = {"300.", "11.", "27."};
    s.zwbieg = "50.", s.schottdicke = "8.", s.schottabstand = "2000.";
    s.amassog = "3.50", s.amassug = "4.", s.shmass = "100.";
    s.naht = "25.", s.schienenhöhe = "30.", s.schienenbreite = "50.";
    s.werkstoff = {"S355J2 , EN 10025-2", "S235JR , EN 10025-2", "S275JR", "S355J2"};
    s.nahtmarke = "-355.", s.fy = "355.";
    s.doppelkehlnaht = 1, s.ugurtnaht = 0;
    s.güte = "Z25", s.gammasm = "0.95";
    s.hmass = "120.";
    s.profiltext = {"HEB", "HEB 200"};
    s.profilwerkstoff = "S235JR";
    s.bearbeiter = "Jörg Weiß-Müller Groß";
    s.datum = "Samstag, 19. Dezember 2026";
    s.ergebniscode = "15", s.tangens = "0.00000000E+00";
    for (int i = 1; i <= 11; ++i) s.werte.push_back("0." + std::to_string(i) + "0000000E+03");
    s.werte[7] = "-0.40000000E+03";
    s.arten = {1, 3, 0, 0, 0};
    s.punkte = {{"1", "2", "3", "4", "5", "6", "7"}, {"8", "9", "10", "11", "12", "13", "14"}};
    return s;
}

// Records of each family counted by hand from the layout, and every field back as written.
TEST(Eintraegersatz, EachFamilyWrittenAndReadBackFieldByField) {
    // Common: code, 8 head values, the count and 2 x 5 stiffener records, editor, name, date,
    // code, tangent, 11 values (ZS negative), 5 kinds, 2 x 7 point values = 9 + 11 + 3 + 32.
    constexpr std::size_t gemeinsam = 9 + 11 + 3 + 2 + 11 + 5 + 14;
    struct Fall {
        int code;
        bool winkelkatze;
        std::size_t sätze;
    };
    const Fall fälle[] = {
        // Diaphragm thickness and spacing, two throats, Shmass, 2 materials, -fy, fy, two
        // flags, quality and factor.
        {1, false, gemeinsam + 5 + 2 + 4 + 2},
        // 51: the half profile's three values and its two texts, no Shmass.
        {55, false, gemeinsam + 3 + 4 + 2 + 4 + 2 + 2},
        // 15: TS2, flag, width, height, constant; 8 values, 4 materials, -fy, fy, two flags,
        // quality, factor and Shmass.
        {15, true, gemeinsam + 5 + 8 + 4 + 4 + 3},
        // 112 adds the five profile values and the three texts.
        {112, true, gemeinsam + 5 + 5 + 8 + 4 + 4 + 3 + 3},
        // 215: HS2 and the rail's values 4 and 3 in place of the constant, no quality records.
        {215, true, gemeinsam + 7 + 8 + 4 + 4},
        {225, true, gemeinsam + 7 + 5 + 8 + 4 + 4 + 3},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.code);
        const Einträgersatz a = beispiel(f.code, f.winkelkatze);
        const std::vector<std::string> zeilen = einträgersatzzeilen(a);
        EXPECT_EQ(zeilen.size(), f.sätze);
        const Einträgerlesung l = einträgersatzlesen(datei(zeilen), f.winkelkatze);
        ASSERT_EQ(l.stand, Girderstand::ganz);
        const Einträgersatz& b = l.satz;
        EXPECT_EQ(b.code, a.code);
        EXPECT_EQ(b.AS, a.AS);
        EXPECT_EQ(b.steifen.size(), a.steifen.size());
        EXPECT_EQ(b.steifen[1].k, 3);
        EXPECT_EQ(b.steifen[1].werte, a.steifen[1].werte);
        EXPECT_EQ(b.schottabstand, a.schottabstand);
        EXPECT_EQ(b.schottdicke, a.schottdicke);
        EXPECT_EQ(b.amassog, a.amassog);
        for (std::size_t i = 0; i < (f.winkelkatze ? 4u : 2u); ++i)
            EXPECT_EQ(b.werkstoff[i], a.werkstoff[i]);
        EXPECT_EQ(b.fy, a.fy);
        EXPECT_EQ(b.doppelkehlnaht, 1);
        EXPECT_EQ(b.bearbeiter, a.bearbeiter);
        EXPECT_EQ(b.name, "");
        EXPECT_EQ(b.datum, a.datum);
        EXPECT_EQ(b.werte, a.werte);
        EXPECT_EQ(b.arten, a.arten);
        EXPECT_EQ(b.punkte, a.punkte);
        if (f.winkelkatze) {
            EXPECT_EQ(b.TS2, a.TS2);
            EXPECT_EQ(b.schiene, a.schiene);
            EXPECT_EQ(b.naht, a.naht);
            EXPECT_EQ(b.schienenbreite, a.schienenbreite);
            if (f.code > 200) {
                EXPECT_EQ(b.schienenwerte, a.schienenwerte);
            }
            if (f.code < 200) {
                EXPECT_EQ(b.hmass, a.hmass);
            }
            if (b.profilteil()) {
                EXPECT_EQ(b.hwert, a.hwert);
            }
        }
        if (f.code < 200) {
            EXPECT_EQ(b.gammasm, a.gammasm);
        }
        if (b.halbprofilcode()) {
            EXPECT_EQ(b.halbprofil, a.halbprofil);
        }
        if (b.halbprofilcode() || b.profilteil()) {
            EXPECT_EQ(b.profiltext, a.profiltext);
        }
    }
}

// A positive ZS line stands without the shear centre: the stiffener kinds follow at once;
// a file from before the girder name holds the date second; a comma in the angle trolley's
// quality is quoted so that the fields after it stay in place.
TEST(Eintraegersatz, ShearCentreOnlyAfterANegativeZsDateSecondAndACommaInTheQuality) {
    Einträgersatz a = beispiel(15, true);
    a.werte[7] = " 0.40000000E+03";
    a.güte = "Z25, Z35";
    std::vector<std::string> zeilen = einträgersatzzeilen(a);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), " \"Z25, Z35\""), 1);
    Einträgerlesung l = einträgersatzlesen(datei(zeilen), true);
    ASSERT_EQ(l.stand, Girderstand::ganz);
    EXPECT_EQ(l.satz.werte.size(), 9u);
    EXPECT_EQ(l.satz.arten, a.arten);
    EXPECT_EQ(l.satz.güte, "Z25, Z35");

    // Without the name: editor, then the date.
    const auto name = std::find(zeilen.begin(), zeilen.end(), std::string{});
    ASSERT_NE(name, zeilen.end());
    zeilen.erase(name);
    *std::find(zeilen.begin(), zeilen.end(), " \"Samstag, 19. Dezember 2026\"") = "19.12.2026";
    l = einträgersatzlesen(datei(zeilen), true);
    EXPECT_EQ(l.stand, Girderstand::ganz);
    EXPECT_EQ(l.satz.datum, "19.12.2026");
    EXPECT_EQ(l.satz.name, "");
    EXPECT_EQ(l.satz.punkte, a.punkte);

    // Cut inside the stiffener records: the head is damaged.
    zeilen.resize(17);
    EXPECT_EQ(einträgersatzlesen(datei(zeilen), true).stand, Girderstand::kopf);
}

}  // namespace
}  // namespace torvel::core
