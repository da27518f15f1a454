// The crane-wheel block of Kranrad walked with its codes checked and as stored texts, on good,
// cut and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/files/Raddateiteile.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

// The codes checked below, kontakt and lagerung, are nonzero here, so a code that was read differs
// from one left at 0.
Kranradkopf kopf() {
    Kranradkopf d;
    d.bearbeiter = "Meier, Hans";
    d.datum = "18.12.2026";
    d.kontakt = 1;
    d.b = "20";
    d.r3 = "5";
    d.wb = "34";
    d.lagerung = 7;
    d.oberfläche = 1;
    d.radwerkstoffart = 2;
    d.radwerkstoffindex = 3;
    d.schienenwerkstoff = "S355";
    return d;
}

// Each case writes one header, damages its lines and walks the same file twice through
// kranradkopfgang. Only the reader differs, so differing results come from how it treats code
// lines.
TEST(Kranradkopf, WalkWithCodesCheckedAndAsStoredTexts) {
    struct Fall {
        const char* name;
        bool mitBreite;
        int zeilen;               // lines kept, -1 all
        int ersetzt;              // line replaced (1-based), 0 none
        const char* ersatz;       // its text
        bool danach;              // a line after the block
        // The two differ where a code line is present but bad: the strict walk reports it, the
        // text walk passes over it. A missing line stops both at the same number.
        int strengBis, texteBis;  // line of the first damage, 0 none
        int16_t kontakt, lagerung;
        const char* b;
        const char* bearbeiter;
    };
    const std::vector<Fall> fälle{
        {"whole", false, -1, 0, "", false, 0, 0, 1, 7, "", "Meier, Hans"},
        {"whole, width", true, -1, 0, "", true, 0, 0, 1, 7, "20", "Meier, Hans"},
        {"cut after 5", false, 5, 0, "", false, 6, 6, 1, 0, "", "Meier, Hans"},
        {"cut after 20 of 21", true, 20, 0, "", false, 21, 21, 1, 7, "20", "Meier, Hans"},
        {"empty", false, 0, 0, "", false, 1, 1, 0, 0, "", ""},
        {"contact no number", false, -1, 3, "x", false, 3, 0, 0, 7, "", "Meier, Hans"},
        {"bearing out of range", true, -1, 12, "70000", false, 12, 0, 1, 0, "20", "Meier, Hans"},
        {"bearing with decimals", false, -1, 11, "1.7", false, 11, 0, 1, 0, "", "Meier, Hans"},
        {"comma in a code", false, -1, 11, "2,9", false, 0, 0, 1, 2, "", "Meier, Hans"},
        {"comma in a text", true, -1, 1, "a,b", false, 0, 0, 1, 7, "20", "a"},
    };
    core::test::TempDir t;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Zeilendatei z;
        kranradkopfschreiben(z, kopf(), f.mitBreite, true);
        if (f.danach) z.text("1");
        auto zeilen = test::zeilen(z.ergebnis());
        ASSERT_EQ(zeilen.size(), (f.mitBreite ? 21u : 20u) + (f.danach ? 1 : 0));
        if (f.ersetzt) zeilen[f.ersetzt - 1] = f.ersatz;
        // A count of 0 is a real cut that leaves an empty file, hence -1 for no cut.
        if (f.zeilen >= 0) zeilen.resize(f.zeilen);
        test::schreibe(t / "Kranrad", test::zeilentext(zeilen));

        Zeilenleser streng(t / "Kranrad");
        Kranradkopf s;
        kranradkopfgang(streng, s, f.mitBreite);
        EXPECT_EQ(streng.stand().ok(), f.strengBis == 0);
        EXPECT_EQ(streng.stand().zeile, f.strengBis);
        EXPECT_EQ(s.kontakt, f.kontakt);
        EXPECT_EQ(s.lagerung, f.lagerung);
        EXPECT_EQ(s.b, f.b);
        EXPECT_EQ(s.bearbeiter, f.bearbeiter);
        // True only if the extra line is still unread, so the walk must take exactly the lines of
        // its block.
        EXPECT_EQ(streng.weiter(), f.danach);

        // As texts, a code line is passed over: the codes keep their defaults.
        Zeilentexte texte(t / "Kranrad");
        Kranradkopf x;
        kranradkopfgang(texte, x, f.mitBreite);
        EXPECT_EQ(texte.stand().zeile, f.texteBis);
        EXPECT_EQ(x.kontakt, 0);
        EXPECT_EQ(x.lagerung, 0);
        EXPECT_EQ(x.b, f.b);
        EXPECT_EQ(x.bearbeiter, f.bearbeiter);
        EXPECT_EQ(x.wb,
                  f.zeilen == 0 || (f.zeilen >= 0 && f.zeilen < (f.mitBreite ? 6 : 5)) ? "" : "34");
        EXPECT_EQ(texte.weiter(), f.danach);
    }
}

}  // namespace
}  // namespace torvel::project
