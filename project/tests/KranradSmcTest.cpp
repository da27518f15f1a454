#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/KranradSmc.h"
#include "project/tests/Dateitext.h"

using namespace torvel::project;
namespace fs = std::filesystem;
using torvel::project::test::schreibe;

namespace {

Radseite beispielseite() {
    Radseite s;
    s.bearbeiter = "Meier, K.";
    const char* sc[] = {"0.0123", "0.5", "0.008", "1.25", "0.03", "0.2", "2.5"};
    const char* kl[] = {"Sc1", "Sc6", "Sc0", "Sc8", "Sc2", "Sc5", "Sc9"};
    for (int i = 4; i <= 10; ++i) s.SmWert[i] = sc[i - 4], s.SCombo[i] = kl[i - 4];
    s.ADKrRad = {"", "2", "1,5", "4"};
    return s;
}

}  // namespace

TEST(KranradSmc, WrittenWithCrlfAndReadBack) {
    torvel::core::test::TempDir tmp;
    Radseite s = beispielseite();
    ASSERT_TRUE(kranradsmcschreiben(tmp.path(), s, "17.12.2026"));
    const std::string text = test::lies(tmp.path() / "KranradSmc");
    EXPECT_EQ(text,
              "Meier?? K.\r\n17.12.2026\r\n0.0123\r\nSc1\r\n0.5\r\nSc6\r\n0.008\r\nSc0\r\n1.25\r\n"
              "Sc8\r\n0.03\r\nSc2\r\n0.2\r\nSc5\r\n2.5\r\nSc9\r\n2\r\n1.5\r\n4\r\n");
    // The box itself shows the "." it was written with.
    EXPECT_EQ(s.ADKrRad[2], "1.5");

    const Radsmclesung l = Radsmcrücklesen(tmp.path());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.bearbeiter, "Meier, K.");
    EXPECT_EQ(l.datum, "17.12.2026");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_FLOAT_EQ(l.smc[i], std::stof(s.SmWert[i + 3])) << i;
        EXPECT_EQ(l.smcklasse[i], s.SCombo[i + 3]) << i;
    }
    EXPECT_EQ(l.ADKrRadwert, (std::array<float, 4>{0, 2, 1.5f, 4}));
}

TEST(KranradSmc, MissingShortAndDamagedFilesGiveTheDefaults) {
    torvel::core::test::TempDir tmp;
    const std::array<float, 4> vorgabe{0, 1, 100, 1};
    Radsmclesung l = Radsmcrücklesen(tmp.path());
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.ADKrRadwert, vorgabe);

    Radseite s = beispielseite();
    ASSERT_TRUE(kranradsmcschreiben(tmp.path(), s, "17.12.2026"));
    const std::string gut = test::lies(tmp.path() / "KranradSmc");
    // Ending after line 16: read, with the default scaling values.
    std::size_t pos = 0;
    for (int z = 0; z < 16; ++z) pos = gut.find("\r\n", pos) + 2;
    schreibe(tmp.path() / "KranradSmc", gut.substr(0, pos));
    l = Radsmcrücklesen(tmp.path());
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.ADKrRadwert, vorgabe);
    // A scaling value of 0 (or no number) would be divided by later: its default is taken.
    schreibe(tmp.path() / "KranradSmc", gut.substr(0, pos) + "0\r\nx\r\n-3\r\n");
    l = Radsmcrücklesen(tmp.path());
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.ADKrRadwert, vorgabe);
    // A runway share above 100 % is no share either; 100 itself stands.
    schreibe(tmp.path() / "KranradSmc", gut.substr(0, pos) + "2\r\n100.5\r\n3\r\n");
    EXPECT_EQ(Radsmcrücklesen(tmp.path()).ADKrRadwert, (std::array<float, 4>{0, 2, 100, 3}));
    schreibe(tmp.path() / "KranradSmc", gut.substr(0, pos) + "2\r\n50\r\n3\r\n");
    EXPECT_EQ(Radsmcrücklesen(tmp.path()).ADKrRadwert, (std::array<float, 4>{0, 2, 50, 3}));
    // Breaking off before line 16, or a text where an sc value stands: nothing usable.
    for (int z : {1, 5, 12}) {
        std::size_t p = 0;
        for (int i = 0; i < z; ++i) p = gut.find("\r\n", p) + 2;
        schreibe(tmp.path() / "KranradSmc", gut.substr(0, p));
        l = Radsmcrücklesen(tmp.path());
        EXPECT_FALSE(l.ok) << z;
        EXPECT_EQ(l.ADKrRadwert, vorgabe) << z;
    }
    std::string kaputt = gut;
    kaputt.replace(kaputt.find("0.5"), 3, "abc");
    schreibe(tmp.path() / "KranradSmc", kaputt);
    EXPECT_FALSE(Radsmcrücklesen(tmp.path()).ok);
    // Damaged copies never give an sc that is not finite, nor a scaling value not above 0.
    torvel::core::test::Mutator mutator(22);
    for (int m = 0; m < 200; ++m) {
        const std::string kopie = mutator.mutate(gut);
        schreibe(tmp.path() / "KranradSmc", kopie);
        l = Radsmcrücklesen(tmp.path());
        for (int i = 1; i <= 7; ++i) EXPECT_TRUE(std::isfinite(l.smc[i]));
        for (int i = 1; i <= 3; ++i) EXPECT_GT(l.ADKrRadwert[i], 0);
    }
}

// An sc left empty (a row the page hides, left so by the program) would read back as sc 0: the
// row keeps the sc and class lines the file holds, in the page as well; without a file there
// is nothing to keep.
TEST(KranradSmc, AnEmptyScKeepsTheFilesRow) {
    torvel::core::test::TempDir tmp;
    Radseite s = beispielseite();
    ASSERT_TRUE(kranradsmcschreiben(tmp.path(), s, "17.12.2026"));
    const std::string gespeichert = test::lies(tmp.path() / "KranradSmc");
    struct Fall {
        std::vector<int> leer;
        const char* neu;  // sc of row 4, typed anew beside them
    };
    const Fall fälle[] = {
        {{6}, "0.0123"}, {{6, 9, 10}, "0.0123"}, {{4, 5, 6, 7, 8, 9, 10}, ""}, {{9}, "0.75"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.leer.size());
        schreibe(tmp.path() / "KranradSmc", gespeichert);
        Radseite seite = beispielseite();
        for (int i : f.leer) seite.SmWert[i] = i == 9 ? " " : "";
        if (*f.neu) seite.SmWert[4] = f.neu;
        ASSERT_TRUE(kranradsmcschreiben(tmp.path(), seite, "18.12.2026"));
        std::string soll = gespeichert;
        soll.replace(soll.find("17.12.2026"), 10, "18.12.2026");
        if (*f.neu && std::string(f.neu) != "0.0123") soll.replace(soll.find("0.0123"), 6, f.neu);
        EXPECT_EQ(test::lies(tmp.path() / "KranradSmc"), soll);
        const Radseite ganz = beispielseite();
        for (int i : f.leer) {
            EXPECT_EQ(seite.SmWert[i], ganz.SmWert[i]) << i;
            EXPECT_EQ(seite.SCombo[i], ganz.SCombo[i]) << i;
        }
    }
    fs::remove(tmp.path() / "KranradSmc");
    Radseite ohne = beispielseite();
    ohne.SmWert[6] = "";
    ASSERT_TRUE(kranradsmcschreiben(tmp.path(), ohne, "18.12.2026"));
    EXPECT_NE(test::lies(tmp.path() / "KranradSmc").find("Sc6\r\n\r\nSc0\r\n"), std::string::npos);
}

TEST(KranradSmc, ScTextAndClassOfABox) {
    struct Fall {
        float sc;
        const char* text;
    };
    // Five decimals (the mask's last "0" shows the "#" before it), "." on any locale.
    const Fall fälle[] = {
        {0.01f, "0.01000"}, {1, "1.00000"}, {0.123456f, "0.12346"}, {12.5f, "12.50000"}};
    for (const auto& f : fälle) EXPECT_EQ(smctext(f.sc), f.text) << f.sc;
    // A value that is not finite never becomes a box's text or a line of KranradSmc.
    for (float kaputt :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(smctext(kaputt), "") << kaputt;

    Radseite s;
    // Every wheel row takes the Sc class; 0.008 is still Sc0.
    struct Klasse {
        int index;
        const char* text;
        const char* klasse;
    };
    const Klasse klassen[] = {{4, "0,008", "Sc0"}, {5, "0.0081", "Sc1"}, {9, "0.01", "Sc1"},
                              {10, "0.3", "Sc6"},  {8, "3", "Sc9"},      {7, "0.063", "Sc3"}};
    for (const auto& k : klassen) {
        ASSERT_TRUE(smwertübernehmen(s, k.index, k.text));
        EXPECT_EQ(s.SCombo[k.index], k.klasse) << k.text;
    }
    EXPECT_EQ(s.SmWert[4], "0.008");
    s.SmWert[6] = "0.2", s.SCombo[6] = "Sc5";
    for (const char* falsch : {"0", "-1", "abc", "", "inf", "nan"}) {
        EXPECT_FALSE(smwertübernehmen(s, 6, falsch)) << falsch;
        EXPECT_EQ(s.SmWert[6], "0.2");
        EXPECT_EQ(s.SCombo[6], "Sc5");
    }
}

TEST(KranradSmc, ScalingInputsAreCheckedAndRescaleTheirRows) {
    struct Fall {
        int index;
        const char* text;
        int meldung;
    };
    const Fall fälle[] = {{1, "2", 0},   {1, "2.5", 2}, {1, "0", 2},   {1, "", 2},
                          {1, "x", 1},   {2, "100", 0}, {2, "101", 2}, {2, "1,5", 0},
                          {2, "0.5", 2}, {3, "1", 0},   {3, "1.0", 2}, {3, "1..2", 1}};
    for (const auto& f : fälle) {
        std::string t = f.text;
        EXPECT_EQ(adkrradprüfen(f.index, t), f.meldung) << f.index << " " << f.text;
    }
    std::string t = "1,5";
    adkrradprüfen(2, t);
    EXPECT_EQ(t, "1.5");

    Radseite s;
    s.SmWert[4] = "0.5", s.SmWert[5] = "0.2", s.SmWert[8] = "0.4", s.SmWert[9] = "0.3";
    s.SmWert[10] = "0.1";
    const std::array<bool, 11> sichtbar{false, false, false, false, false, false,
                                        false, false, true,  true,  false};
    // Crane wheels 1 -> 2 halve the crane-wheel row.
    adkrradskalieren(s, 1, 2, 1, sichtbar);
    EXPECT_EQ(s.SmWert[4], "0.2500");
    EXPECT_EQ(s.SCombo[4], "Sc5");
    // Rail share 100 -> 50 halves the rail row.
    adkrradskalieren(s, 2, 50, 100, sichtbar);
    EXPECT_EQ(s.SmWert[5], "0.10000");
    EXPECT_EQ(s.SCombo[5], "Sc4");
    // Trolley wheels 1 -> 2 halve only the shown trolley rows.
    adkrradskalieren(s, 3, 2, 1, sichtbar);
    EXPECT_EQ(s.SmWert[8], "0.2000");
    EXPECT_EQ(s.SmWert[9], "0.1500");
    EXPECT_EQ(s.SmWert[10], "0.1");
    EXPECT_EQ(s.SCombo[10], "");
    // A scaling box left with the value it had scales nothing: the stored texts stand as they
    // are (the masks would write 0.42897 as 0.4290).
    Radseite gleich;
    gleich.SmWert[4] = "0.97950", gleich.SmWert[5] = "0.04282", gleich.SmWert[8] = "0.42897";
    gleich.SCombo[4] = "Sc7", gleich.SCombo[5] = "Sc3", gleich.SCombo[8] = "Sc6";
    const Radseite vorher = gleich;
    for (const auto& [index, wert] : {std::pair{1, 1.0f}, {2, 100.0f}, {2, 1.5f}, {3, 2.0f}}) {
        adkrradskalieren(gleich, index, wert, wert, sichtbar);
        EXPECT_EQ(gleich.SmWert, vorher.SmWert) << index << " " << wert;
        EXPECT_EQ(gleich.SCombo, vorher.SCombo) << index << " " << wert;
    }
}
