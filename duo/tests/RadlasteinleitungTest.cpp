// The wheel-load data of a girder's proof without any output, against the load spread by
// hand.
#include <gtest/gtest.h>

#include <vector>

#include "duo/compute/traeger/Radlasteinleitung.h"
#include "duo/tests/Radlastfall.h"

namespace torvel::duo::statik {
namespace {

using Art = Einleitungszeile::Art;

struct Zeile {
    Art art;
    float wert;
};

std::vector<Zeile> zeilen(const Radlastwerte& w) {
    std::vector<Zeile> z;
    for (const Einleitungszeile& e : w.einleitung) z.push_back({e.art, e.wert});
    return z;
}

bool operator==(const Zeile& a, const Zeile& b) { return a.art == b.art && a.wert == b.wert; }

class Radlasteinleitung : public ::testing::Test {
  protected:
    void SetUp() override {
        katzen = {test::radlastkatze()};
        t = test::radlastkasten("10");
    }
    Radlastwerte rechnen(int16_t q, int16_t krantyp = 1) const {
        Radlastvorgabe v;
        v.krantyp = core::zweiträgerkrantyp(krantyp), v.qtyp = q;
        v.träger = &t;
        v.katzen = katzen;
        return radlastwerte(v);
    }

    std::vector<project::Katzwerte> katzen;
    Trägerwerte t;
};

// Box 50 with a weld distance of 10: at the flange h = schho + ogurtdicke = 70 and
// L = min(0.1 · 400, 50) + 2 · 70 + schottbreite 300 = 480; at the weld before 14.04.2023
// h = 70 + 10 and L2 = 480 + 2 · 10 = 500, from then on h = 70 and L2 = 480 · 1.1 = 528,
// which the buckling and stress proofs take as the load length too.
TEST_F(Radlasteinleitung, WeldDistanceSpreadsTheLoadByTheRuleOfTheGirdersDate) {
    const struct {
        const char* datum;
        float hnaht, L2, l;
    } fälle[] = {
        {"13.04.2023", 80, 500, 480},
        {"14.04.2023", 70, 528, 528},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.datum);
        t.qudatum = f.datum;
        const Radlastwerte w = rechnen(50);
        EXPECT_FLOAT_EQ(w.rad.G, 30);
        EXPECT_FLOAT_EQ(w.rad.Q, 50);
        EXPECT_TRUE(w.zweiebenen);
        const std::vector<Zeile> soll{{Art::gurtkopf, 0}, {Art::h, 70},      {Art::L, 480},
                                      {Art::nahtkopf, 0}, {Art::h, f.hnaht}, {Art::L, f.L2}};
        EXPECT_EQ(zeilen(w), soll);
        EXPECT_FLOAT_EQ(w.L2, f.L2);
        EXPECT_FLOAT_EQ(w.rad.l, f.l);
    }
}

// A trolley on the bottom flange (crane type 3) spreads into no web: no lines, but the
// lengths of the proofs. Its flange overhangs (400 − 300) / 2 = 50: a wheel 20 from the edge
// is proved, one 60 from it stands beyond the overhang and is not.
TEST_F(Radlasteinleitung, BottomFlangeTrolleyBeyondTheOverhangIsNotProved) {
    t.nahtabstand = "0";
    Radlastwerte w = rechnen(5, 3);
    EXPECT_TRUE(w.einleitung.empty());
    EXPECT_TRUE(w.flanschnachgewiesen);
    EXPECT_GT(w.flansch.sigmaz3, 0);
    katzen[0].katzLi = 60;
    w = rechnen(5, 3);
    EXPECT_TRUE(w.einleitung.empty());
    EXPECT_FALSE(w.flanschnachgewiesen);
    EXPECT_EQ(w.flansch.sigmax1, 0);
}

}  // namespace
}  // namespace torvel::duo::statik
