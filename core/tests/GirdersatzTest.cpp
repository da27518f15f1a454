#include <gtest/gtest.h>

#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"

namespace torvel::core {
namespace {

Girdersatz satz(int code) { return test::girdersatzbeispiel(code, "Samstag, 19. Dezember 2026"); }

using test::datei;

void gleich(const Girdersatz& a, const Girdersatz& b) {
    const int c = a.betrag();
    EXPECT_EQ(b.code, a.code);
    EXPECT_EQ(b.winkel, a.winkel);
    EXPECT_EQ(b.TU, a.TU);
    EXPECT_EQ(b.AS, a.AS);
    if (c > 10) {
        EXPECT_EQ(b.TS2, a.TS2);
    }
    EXPECT_EQ(b.mittragend, a.mittragend);
    if (c > 110 && c < 120) {
        EXPECT_EQ(b.hwert, a.hwert);
    }
    if (c > 300) {
        EXPECT_EQ(b.zelle, a.zelle);
    }
    ASSERT_EQ(b.steifen.size(), a.steifen.size());
    for (std::size_t i = 0; i < a.steifen.size(); ++i) {
        EXPECT_EQ(b.steifen[i].k, a.steifen[i].k);
        EXPECT_EQ(b.steifen[i].werte, a.steifen[i].werte);
    }
    EXPECT_EQ(b.boxen, a.boxen);
    EXPECT_EQ(b.werkstoff, a.werkstoff);
    EXPECT_EQ(b.fy, a.fy);
    EXPECT_EQ(b.durchgeschweißt, a.durchgeschweißt);
    EXPECT_EQ(b.doppelkehlnaht, a.doppelkehlnaht);
    if (c <= 10) {
        EXPECT_EQ(b.gammasm, a.gammasm);
    }
    if (c > 110 && c < 120) {
        EXPECT_EQ(b.htext, a.htext);
    }
    EXPECT_EQ(b.bearbeiter, a.bearbeiter);
    EXPECT_EQ(b.datum, a.datum);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.werte, a.werte);
    EXPECT_EQ(b.arten, a.arten);
    EXPECT_EQ(b.punkte, a.punkte);
}

// Written and read back through the one description, for the box families: every field
// comes back, and the record count is the one the layout gives by hand.
TEST(Girdersatz, WrittenAndReadBackFieldByField) {
    // By hand, code 15 with a co-acting rail: 9 head records, TS2, flag, 3 rail records, the
    // count and 2 x 5 stiffener records, 9 boxes, 4 materials, the effective weld, -fy, the two
    // flags, editor, date, name, code, tangent, 11 values, 5 kinds and 2 x 7 point values.
    const std::pair<int, std::size_t> fälle[] = {
        {15, 9 + 2 + 3 + 11 + 9 + 4 + 1 + 3 + 3 + 2 + 11 + 5 + 14},
        {-35, 9 + 2 + 3 + 11 + 9 + 4 + 1 + 3 + 3 + 2 + 11 + 5 + 14},
        // 115 adds the five H-profile values and the three texts of the top chord.
        {115, 9 + 2 + 3 + 5 + 11 + 9 + 4 + 1 + 3 + 3 + 3 + 2 + 11 + 5 + 14},
        // 315 adds the second cell's five values and two materials.
        {315, 9 + 2 + 3 + 5 + 11 + 9 + 4 + 2 + 1 + 3 + 3 + 2 + 11 + 5 + 14},
        // Code 5: no TS2, no rail, 8 boxes, 2 materials, no effective weld, the quality text
        // and the factor.
        {5, 9 + 11 + 8 + 2 + 3 + 2 + 3 + 2 + 11 + 5 + 14},
    };
    for (const auto& [code, anzahl] : fälle) {
        SCOPED_TRACE(code);
        const Girdersatz s = satz(code);
        const std::vector<std::string> zeilen = girdersatzzeilen(s);
        EXPECT_EQ(zeilen.size(), anzahl);
        const Girderlesung l = girdersatzlesen(datei(zeilen));
        EXPECT_EQ(l.stand, Girderstand::ganz);
        gleich(s, l.satz);
    }
}

// The record forms: whole numbers in 5 columns, texts quoted without trailing blanks, the
// announced weld metal as one negative number in the optimiser's 6 columns.
TEST(Girdersatz, RecordForms) {
    Girdersatz s = satz(5);
    s.fy = "   235";
    s.güte = "Z35  ";
    s.name = "";
    const std::vector<std::string> z = girdersatzzeilen(s);
    EXPECT_EQ(z[0], "    5");
    // Head 9, count 1, two stiffeners 10, 8 boxes, 2 materials: the weld number is record 31.
    EXPECT_EQ(z[30], "  -235");
    EXPECT_EQ(z[31], "    1");
    EXPECT_EQ(z[33], " \"Z35\"");
    EXPECT_EQ(z[37], " \"\"");
    // No weld metal stored: the number is the flag itself, and reads back so.
    s.fy.clear();
    const Girderlesung l = girdersatzlesen(datei(girdersatzzeilen(s)));
    EXPECT_EQ(l.satz.fy, "");
    EXPECT_EQ(l.satz.durchgeschweißt, 1);
    EXPECT_EQ(l.stand, Girderstand::ganz);
}

// A ZS stored positive carries no YM and ZM; a file that ends early says where.
TEST(Girdersatz, ShortResultsAndEarlyEnds) {
    Girdersatz s = satz(15);
    s.werte[7] = "693";
    std::vector<std::string> z = girdersatzzeilen(s);
    Girderlesung l = girdersatzlesen(datei(z));
    EXPECT_EQ(l.satz.werte.size(), 9u);
    EXPECT_EQ(l.satz.arten, s.arten);
    EXPECT_EQ(l.stand, Girderstand::ganz);

    const std::pair<std::size_t, Girderstand> enden[] = {{0, Girderstand::leer},
                                                         {2, Girderstand::kopf},
                                                         {42, Girderstand::beschreibung},
                                                         {43, Girderstand::bearbeiter},
                                                         {44, Girderstand::datum},
                                                         {45, Girderstand::name},
                                                         {z.size() - 3, Girderstand::werte}};
    for (const auto& [zeilen, stand] : enden) {
        SCOPED_TRACE(zeilen);
        l = girdersatzlesen(datei({z.begin(), z.begin() + static_cast<long>(zeilen)}));
        EXPECT_EQ(l.stand, stand);
    }
    // A stiffener count that is no number ends the head.
    z[14] = "x";
    EXPECT_EQ(girdersatzlesen(datei(z)).stand, Girderstand::kopf);
}

// A double quote in a text would end it early and shift every later field: it is written as a
// single quote. The description without the results ends at the girder's name.
TEST(Girdersatz, QuotesInTextsAndTheDescriptionAlone) {
    Girdersatz s = satz(15);
    s.name = "HT \"500\"";
    const Girderlesung l = girdersatzlesen(datei(girdersatzzeilen(s)));
    EXPECT_EQ(l.stand, Girderstand::ganz);
    EXPECT_EQ(l.satz.name, "HT '500'");
    EXPECT_EQ(l.satz.werte, s.werte);
    const std::vector<std::string> b = girdersatzbeschreibung(s);
    EXPECT_EQ(b.back(), " \"HT '500'\"");
    EXPECT_EQ(girdersatzlesen(datei(b)).stand, Girderstand::name);
}

}  // namespace
}  // namespace torvel::core
