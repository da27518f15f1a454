// The single-girder wheel files: exact lines, read-back, guide-roller block, damaged files.
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "solo/Laufkatzen.h"
#include "solo/Raddaten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;

Kranraddaten kranrad(bool rollen) {
    Kranraddaten d;
    d.bearbeiter = "Meier, Hans";
    d.datum = "18.12.2026";
    d.kontakt = 1;
    d.b = "20";
    d.r3 = "5";
    d.wb = "34";
    d.rk = "169";
    d.r3w = "8";
    d.hbwRad = "300";
    d.hbwSchiene = "250";
    d.toleranzklasse = "2";
    d.lagerung = 1;
    d.radtoleranz = "3";
    d.oberfläche = 0;
    d.radwerkstoffart = 2;
    d.radwerkstoffindex = -1;
    d.schienenwerkstoffindex = 4;
    d.radwerkstoff = "42CrMo4 EN 10083";
    d.schienenwerkstoff = "S355 EN 10025";
    if (rollen) {
        Führungsrollensatz f;
        f.kontakt = 3;
        f.mass = {"280", "160", "30", "4", "40", "400", "6", "2"};
        f.werkstoffart = 5;
        f.werkstoffindex = 0;
        f.werkstoff = "C45 EN 10083";
        d.führung = f;
    }
    return d;
}

TEST(Raddaten, KranradLinesByCraneType) {
    struct Fall {
        int16_t krantyp;
        bool rollen, ohneKontaktzeile;
        std::size_t zeilen;
        std::string zeile4, ersteRollenzeile;
    };
    for (const Fall& f :
         {Fall{0, false, false, 20, "5", ""}, Fall{1, true, false, 32, "5", "1"},
          Fall{2, true, false, 33, "20", " 3"}, Fall{2, true, true, 32, "20", "280"}}) {
        Kranraddaten e = kranrad(f.rollen);
        if (f.ohneKontaktzeile) e.führung->kontakt = 0;
        const std::string text = kranradtext(e, f.krantyp);
        const auto z = zeilen(text);
        ASSERT_EQ(z.size(), f.zeilen) << f.krantyp;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        EXPECT_EQ(z[0], "Meier?? Hans");
        EXPECT_EQ(z[2], " 1");
        EXPECT_EQ(z[3], f.zeile4);
        const std::size_t n = f.krantyp == 2 ? 21 : 20;
        EXPECT_EQ(z[n - 7], " 2");  // wheel material kind
        EXPECT_EQ(z[n - 6], "-1");  // wheel material entry
        EXPECT_EQ(z[n - 5], " 4");
        EXPECT_EQ(z[n - 2], "");
        EXPECT_EQ(z[n - 1], "");
        if (f.rollen) {
            EXPECT_EQ(z[n], f.ersteRollenzeile);
            EXPECT_EQ(z.back(), "C45 EN 10083");
            EXPECT_EQ(z[z.size() - 3], " 5");
            EXPECT_EQ(z[z.size() - 4], "2");  // number of guide rollers
        }
    }
}

TEST(Raddaten, KranradReadsBackWhatWasWritten) {
    core::test::TempDir t;
    for (int16_t typ : {0, 1, 2}) {
        const Kranraddaten d = kranrad(true);
        ASSERT_TRUE(kranradschreiben(t.path(), d, typ));
        Kranraddaten r;
        ASSERT_TRUE(kranradrücklesen(t.path(), typ, false, r).ok()) << typ;
        EXPECT_EQ(r.bearbeiter, "Meier, Hans");
        EXPECT_EQ(r.b, typ == 2 ? "20" : "");
        EXPECT_EQ(r.rk, "169");
        EXPECT_EQ(r.schienenwerkstoff, "S355 EN 10025");
        EXPECT_EQ(r.radwerkstoffindex, -1);
        ASSERT_TRUE(r.führung);
        EXPECT_EQ(r.führung->mass[7], "2");
        EXPECT_EQ(r.führung->werkstoffart, 5);
        EXPECT_TRUE(kranradlesen(t.path(), typ));
        const auto w = führungsrollenlesen(t.path(), typ, false);
        ASSERT_TRUE(w);
        EXPECT_FLOAT_EQ(w->D, 160);
        EXPECT_FLOAT_EQ(w->anzahl, 2);
    }
}

TEST(Raddaten, GuideRollerBlockPresenceAndCount) {
    core::test::TempDir t;
    // Ending right after the two empty lines: no block.
    ASSERT_TRUE(kranradschreiben(t.path(), kranrad(false), 0));
    EXPECT_FALSE(kranradlesen(t.path(), 0));
    EXPECT_FALSE(führungsrollenlesen(t.path(), 0, false));
    // The suspension crane's block without its contact line.
    Kranraddaten d = kranrad(true);
    d.führung->kontakt = 0;
    ASSERT_TRUE(kranradschreiben(t.path(), d, 2));
    Kranraddaten r;
    ASSERT_TRUE(kranradrücklesen(t.path(), 2, true, r).ok());
    ASSERT_TRUE(r.führung);
    EXPECT_EQ(r.führung->mass[0], "280");
    EXPECT_FLOAT_EQ(führungsrollenlesen(t.path(), 2, true)->D, 160);
    // A block cut before the count counts one roller.
    auto z = zeilen(lies(t / "Kranrad"));
    z.resize(21 + 4);
    schreibe(t / "Kranrad", zeilentext(z));
    const auto w = führungsrollenlesen(t.path(), 2, true);
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(w->D, 160);
    EXPECT_FLOAT_EQ(w->anzahl, 1);
    EXPECT_FALSE(kranradrücklesen(t.path(), 2, true, r).ok());
    EXPECT_FALSE(r.führung);  // a short block leaves it out
    EXPECT_EQ(r.rk, "169");
    // No file at all.
    std::filesystem::remove(t / "Kranrad");
    EXPECT_FALSE(kranradlesen(t.path(), 0));
    EXPECT_EQ(kranradrücklesen(t.path(), 0, false, r).stand, Dateilesung::Stand::fehlt);
}

Katzraddaten katzrad() {
    Katzraddaten d;
    d.bearbeiter = "A,B";
    d.datum = "18.12.2026";
    d.kontakt = 5;
    d.toleranzklasse = "2";
    d.lagerung = 2;
    d.radtoleranz = "1";
    d.sauberkeit = 3;
    d.schienenwerkstoffindex = 1;
    d.schienenwerkstoff = "S235";
    d.hbwSchiene = "213";
    d.r3 = "4";
    d.satz[0] = {"40", "50", "400", 2, 3, "42CrMo4", "300"};
    return d;
}

TEST(Raddaten, KatzradLinesAndReadBack) {
    core::test::TempDir t;
    for (int16_t typ : {0, 1, 2}) {
        const std::string text = katzradtext(katzrad(), typ);
        const auto z = zeilen(text);
        ASSERT_EQ(z.size(), typ == 1 ? 35u : 31u);
        EXPECT_EQ(z[0], "A??B");
        EXPECT_EQ(z[2], " 5");
        EXPECT_EQ(z[6], " 3");
        const std::size_t s = typ == 1 ? 11 : 7;
        EXPECT_EQ(z[s], " 0");
        EXPECT_EQ(z[s + 3], "400");
        EXPECT_EQ(z[s + 8], " 1");  // set 1 with the form's defaults
        EXPECT_EQ(z[s + 8 + 1], "");
        EXPECT_EQ(z[s + 8 + 4], " 0");
        EXPECT_EQ(z[s + 8 + 5], "-1");
        ASSERT_TRUE(katzradschreiben(t.path(), katzrad(), typ));
        Katzraddaten r;
        ASSERT_TRUE(katzradrücklesen(t.path(), typ, r).ok());
        EXPECT_EQ(r.bearbeiter, "A,B");
        EXPECT_EQ(r.satz[0].hbw, "300");
        EXPECT_EQ(r.satz[0].werkstoffart, 2);
        EXPECT_EQ(r.schienenwerkstoff, typ == 1 ? "S235" : "");
        // The trolley reader of the report takes the same layout.
        Katzradeingaben e;
        ASSERT_TRUE(katzradlesen(t.path(), typ, e));
        EXPECT_EQ(e.kontaktart, 1);
        EXPECT_EQ(e.sauberkeit, 1);
        EXPECT_FLOAT_EQ(e.radmass[5], 400);
        EXPECT_FLOAT_EQ(e.radhärte[0], 300);
    }
}

TEST(Raddaten, DamagedFilesGiveDefaultsAndKeepTheFile) {
    core::test::TempDir t;
    ASSERT_TRUE(katzradschreiben(t.path(), katzrad(), 0));
    const std::string vorher = lies(t / "Katzrad");
    auto z = zeilen(vorher);
    z[2] = "x";  // contact kind garbled
    z.resize(10);
    schreibe(t / "Katzrad", zeilentext(z));
    Katzraddaten r;
    const Dateilesung l = katzradrücklesen(t.path(), 0, r);
    EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft);
    EXPECT_EQ(l.zeile, 3);
    EXPECT_EQ(r.kontakt, 4);  // default
    EXPECT_EQ(r.toleranzklasse, "2");
    EXPECT_EQ(r.satz[0].hbw, "");
    EXPECT_EQ(r.satz[2].werkstoffindex, -1);
    // A file that cannot be written leaves the old one.
    std::filesystem::remove(t / "Katzrad");
    std::filesystem::create_directory(t / "Katzrad");
    EXPECT_FALSE(katzradschreiben(t.path(), katzrad(), 0));
    EXPECT_TRUE(std::filesystem::is_directory(t / "Katzrad"));
}

TEST(Raddaten, FileNameInAnyLetterCase) {
    core::test::TempDir t;
    schreibe(t / "kranrad", kranradtext(kranrad(false), 0));
    Kranraddaten r;
    EXPECT_TRUE(kranradrücklesen(t.path(), 0, false, r).ok());
    ASSERT_TRUE(kranradschreiben(t.path(), kranrad(true), 0));
    EXPECT_FALSE(std::filesystem::exists(t / "Kranrad"));
    EXPECT_TRUE(kranradlesen(t.path(), 0));
}

// Every sample's wheel files read without a fault and written back give their own bytes: each
// line is read into the field it is written from.
TEST(Raddaten, SampleFilesReadWholeAndWriteBackByteForByte) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        bool ohneKontaktzeile;
        bool führung;
    };
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE";
    for (const Fall& f :
         {Fall{"sample", 0, false, true}, Fall{"Hängekran", 2, true, true},
          Fall{"Hängekran Kragarm", 2, true, true}, Fall{"Winkelkatzkran", 1, false, false}}) {
        SCOPED_TRACE(f.projekt);
        const fs::path projekt = daten / f.projekt;
        Kranraddaten kr;
        EXPECT_TRUE(kranradrücklesen(projekt, f.krantyp, f.ohneKontaktzeile, kr).ok());
        EXPECT_EQ(kr.führung.has_value(), f.führung);
        EXPECT_EQ(kranradtext(kr, f.krantyp), lies(projekt / "Kranrad"));
        Katzraddaten ka;
        EXPECT_TRUE(katzradrücklesen(projekt, f.krantyp, ka).ok());
        EXPECT_EQ(katzradtext(ka, f.krantyp), lies(projekt / "Katzrad"));
    }
}

}  // namespace
}  // namespace torvel::solo
