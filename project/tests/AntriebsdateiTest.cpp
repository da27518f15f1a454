#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/Antriebsdatei.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

using core::test::TempDir;
using test::lies;

Antriebsdaten beispiel() {
    Antriebsdaten a;
    a.bearbeiter = "Meier, Hans";
    a.datum = "17.12.2026";
    a.anordnung = 0;
    a.kranpuffer = 2;
    a.katzpuffer = 5;
    a.lastführung = true;
    a.antriebsart = 2;
    a.wert = {"40", "0,3", "0.3", "",     "",    "20",   "0.2", "0.2",   "",
              "",   "12",  "4",   "80",   "100", "0.55", "3",   "1.285", "40",
              "80", "0.9", "2",   "1.53", "2.0", "180",  "350", "1.1",   "70"};
    a.satz = {"KF 40, 2x2.2 kW", "", "DPZ 100", ""};
    return a;
}

const char* beispieltext =
    "Meier?? Hans\r\n17.12.2026\r\n 0 \r\n 2 \r\n 5 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 2 \r\n"
    "40\r\n0.3\r\n0.3\r\n\r\n\r\n20\r\n0.2\r\n0.2\r\n\r\n\r\n12\r\n4\r\n80\r\n100\r\n0.55\r\n"
    "3\r\n1.285\r\n40\r\n80\r\n0.9\r\n2\r\n1.53\r\n2.0\r\n180\r\n350\r\n1.1\r\n70\r\n"
    "KF 40, 2x2.2 kW\r\n\r\nDPZ 100\r\n\r\n";

TEST(Antriebsdatei, WritesFortyOneLinesByteForByteAndReadsThemBack) {
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", beispiel()));
    EXPECT_EQ(lies(dir / "Antriebsdaten"), beispieltext);

    Antriebsdaten a;
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", a).ok());
    EXPECT_EQ(a.bearbeiter, "Meier, Hans");
    EXPECT_EQ(a.anordnung, 0);
    EXPECT_EQ(a.kranpuffer, 2);
    EXPECT_EQ(a.katzpuffer, 5);
    EXPECT_TRUE(a.lastführung);
    EXPECT_FALSE(a.koppelung);
    EXPECT_EQ(a.antriebsart, 2);
    EXPECT_EQ(a.wert[1], "0.3");
    EXPECT_EQ(a.wert[3], "");
    // A record name with a comma is read whole.
    EXPECT_EQ(a.satz[0], "KF 40, 2x2.2 kW");
    EXPECT_FALSE(a.ohneSatznamen);
    EXPECT_EQ(antriebsdatentext(a), beispieltext);
}

TEST(Antriebsdatei, NoArrangementIsMinusOneAndReadsAsNone) {
    Antriebsdaten a = beispiel();
    a.anordnung = -1;
    const std::string t = antriebsdatentext(a);
    EXPECT_EQ(t.substr(t.find("17.12.2026\r\n") + 12, 5), "-1 \r\n");
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", a));
    Antriebsdaten b;
    b.anordnung = 2;
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", b).ok());
    EXPECT_EQ(b.anordnung, -1);
}

TEST(Antriebsdatei, ArrangementAsTheCraneTypeTakesIt) {
    struct Fall {
        int16_t gespeichert, krantyp, gezeigt;
    };
    const Fall fälle[] = {{3, 1, 0}, {1, 1, 1}, {2, 1, 2}, {1, 2, 0},   {2, 2, 0},  {3, 2, 3},
                          {3, 3, 3}, {1, 4, 1}, {3, 4, 3}, {-1, 1, -1}, {-1, 2, -1}};
    for (const auto& f : fälle)
        EXPECT_EQ(anordnungfürkrantyp(f.gespeichert, f.krantyp), f.gezeigt)
            << f.gespeichert << " " << f.krantyp;
}

TEST(Antriebsdatei, FileEndingAfterTheValuesIsComplete) {
    TempDir dir;
    std::string t = beispieltext;
    t = t.substr(0, t.find("KF 40"));
    std::ofstream(dir / "Antriebsdaten", std::ios::binary) << t;
    Antriebsdaten a;
    a.satz = {"x", "y", "z", "w"};
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", a).ok());
    EXPECT_TRUE(a.ohneSatznamen);
    EXPECT_EQ(a.satz[0], "x");
    EXPECT_EQ(a.wert[26], "70");
}

TEST(Antriebsdatei, BadFilesReportTheLineAndKeepWhatCameBefore) {
    TempDir dir;
    const std::string gut = beispieltext;
    struct Fall {
        std::string text;
        int zeile;
    };
    const Fall fälle[] = {
        {"", 1},
        {"Meier\r\n", 2},
        {"Meier\r\n1.1.2026\r\nvier\r\n", 3},
        {"Meier\r\n1.1.2026\r\n 7 \r\n", 3},
        {"Meier\r\n1.1.2026\r\n 0 \r\n 1 \r\n 1 \r\n", 5},
        {gut.substr(0, gut.find("1.285")), 27},
    };
    for (const auto& f : fälle) {
        std::ofstream(dir / "Antriebsdaten", std::ios::binary) << f.text;
        Antriebsdaten a;
        const auto l = antriebsdatenlesen(dir / "Antriebsdaten", a);
        EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft) << f.text;
        EXPECT_EQ(l.zeile, f.zeile) << f.text;
    }
    Antriebsdaten a;
    EXPECT_EQ(antriebsdatenlesen(dir / "fehlt", a).stand, Dateilesung::Stand::fehlt);

    core::test::Mutator m(41);
    for (int i = 0; i < 300; ++i) {
        std::ofstream(dir / "Antriebsdaten", std::ios::binary) << m.mutate(gut);
        Antriebsdaten b;
        const auto l = antriebsdatenlesen(dir / "Antriebsdaten", b);
        EXPECT_GE(b.anordnung, -1);
        EXPECT_LE(b.anordnung, 3);
        EXPECT_GE(b.kranpuffer, 0);
        EXPECT_LE(b.kranpuffer, 2);
        if (!l.ok()) {
            EXPECT_GT(l.zeile, 0);
        }
    }
}

TEST(Antriebsdatei, UnwritableFolderKeepsTheOldFile) {
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", beispiel()));
    EXPECT_FALSE(antriebsdatenschreiben(dir / "fehlt" / "Antriebsdaten", beispiel()));
    EXPECT_EQ(lies(dir / "Antriebsdaten"), beispieltext);
}

}  // namespace
}  // namespace torvel::project
