// The weld group of a bridge's connection section computed without any print.
#include <gtest/gtest.h>

#include "duo/compute/anschluss/Anschlussnahtrechnung.h"
#include "project/tests/Nahtkasten.h"

namespace torvel::duo::statik {
namespace {

// Box 400/400 × 20, webs 10 at a clear width of 300, connection 1200, welds 5 and 4.
Anschlussspannungswerte kasten() {
    Anschlussspannungswerte w;
    w.qtyp = 5;
    w.naht = project::test::nahtkasten();
    return w;
}

TEST(Anschlussnahtrechnung, TheRolledProfileValueWidensTheTopFlangeAboveCode110) {
    // A flange weld: the outer run b and two inner runs under the overhangs (b − 300) / 2,
    // 400 + 100 = 500 long; webs 2 · 4 · 1200: A = 5 · 500 · 2 + 9 600 = 14 600 mm², σ per
    // N = 1 / A. With the profile value 100 the top weld is 500 + 200 = 700: A = 15 600.
    struct Fall {
        int16_t qtyp;
        float ogurtbreite, A;
    };
    for (const Fall& f : {Fall{5, 400, 14600}, Fall{110, 400, 14600}, Fall{111, 500, 15600},
                          Fall{120, 500, 15600}}) {
        Anschlussspannungswerte w = kasten();
        w.qtyp = f.qtyp;
        w.profilwert = 100;
        const Anschlussnahtergebnis e = anschlussnahtrechnung(w);
        ASSERT_TRUE(e.gruppe.gültig) << f.qtyp;
        EXPECT_EQ(e.naht.ogurtbreite, f.ogurtbreite) << f.qtyp;
        EXPECT_FLOAT_EQ(e.gruppe.P[1][1], 1 / f.A) << f.qtyp;
        EXPECT_FALSE(e.hauptzellenhinweis) << f.qtyp;
    }
}

TEST(Anschlussnahtrechnung, TheMainCellIsNamedOnlyWhereItsGroupProvesSomething) {
    Anschlussspannungswerte w = kasten();
    w.hauptzelle = true;
    EXPECT_TRUE(anschlussnahtrechnung(w).hauptzellenhinweis);
    // No web weld: no group, no table and no note.
    w.naht.anschlussnaht[1] = 0;
    const Anschlussnahtergebnis e = anschlussnahtrechnung(w);
    EXPECT_FALSE(e.gruppe.gültig);
    EXPECT_FALSE(e.hauptzellenhinweis);
    for (const auto& zeile : e.gruppe.P)
        for (float x : zeile) EXPECT_EQ(x, 0);
}

}  // namespace
}  // namespace torvel::duo::statik
