#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/files/Kastenkopftraeger.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
namespace core = torvel::core;
using torvel::core::test::TempDir;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

const fs::path db = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// The record without the lines from..to (from 1).
std::string ohneZeilen(const std::string& satz, int von, int bis) {
    std::string aus;
    std::size_t anfang = 0;
    for (int zeile = 1; anfang < satz.size(); ++zeile) {
        const std::size_t ende = satz.find('\n', anfang);
        if (zeile < von || zeile > bis) aus += satz.substr(anfang, ende - anfang + 1);
        anfang = ende == std::string::npos ? satz.size() : ende + 1;
    }
    return aus;
}

}  // namespace

TEST(Ktlesen4R, ZKT2WithoutGuideRollersByHand) {
    float gesamt = 0;
    const auto k =
        ktlesen4R(db / "ZKopftr2" / "ZKT2 450x300", core::Krantyp::zweiträger, 4000, 0, gesamt);
    ASSERT_TRUE(k);
    // (120 + 30) x 2 attached, body 4700 mm of the main section's 20200 mm².
    EXPECT_NEAR(gesamt, 2 * (300 + 4700 * 7.85 * 20200 / 1e6), 1e-3);
    EXPECT_FLOAT_EQ(k->führungsweite, 4000 + 2 * 150);
    EXPECT_FLOAT_EQ(k->länge, 2 * 350 + 4000);
    EXPECT_FLOAT_EQ(k->kthöhe, 450);
    EXPECT_FLOAT_EQ(k->ktrbreite, 300);
    EXPECT_FLOAT_EQ(k->schottbreitekt, 300 - 10 - 10);
    EXPECT_FLOAT_EQ(k->steghöhekt, 450 - 20 - 20);
    EXPECT_FLOAT_EQ(k->pufferhöhe, 250);
    EXPECT_FLOAT_EQ(k->lichtehöhe, 80);
    EXPECT_FLOAT_EQ(k->kranradmasse, 120);
    EXPECT_FLOAT_EQ(k->kopfplatte, 30);
    EXPECT_FLOAT_EQ(k->frmasse, 35);
    EXPECT_FLOAT_EQ(k->Drad, 315);
    EXPECT_FLOAT_EQ(*k->fyktnaht, 355 / 1.1f);
    EXPECT_EQ(k->werkstoffkt, "S355J2 , EN 10025-2");
    EXPECT_EQ(k->ktnaht, (std::array<float, 2>{5, 6}));
    EXPECT_EQ(k->ktanschluss, 2);  // type A
    // d = 0: one run, the closed box 2*300*20 + 2*410*10 = 20200 mm² in both blocks.
    EXPECT_FLOAT_EQ(k->q.Axkt, 20200);
    EXPECT_FLOAT_EQ(k->q.Aykt, 8144.9116f);
    EXPECT_FLOAT_EQ(k->q.Itkt, 5.3460602E+08f);
    EXPECT_FLOAT_EQ(k->q.Izkt, 2.6247333E+08f);
    EXPECT_FLOAT_EQ(k->q.psikt, 0);
    EXPECT_FLOAT_EQ(k->ehskt[0][0], 1.0f / 20200);
    EXPECT_FLOAT_EQ(k->ehskt[0][1], 1.1324960E-04f);
    EXPECT_FLOAT_EQ(k->ehskt[3][1], -1.1324960E-04f);
}

TEST(Ktlesen4R, ClosedBoxAwayFromTheOpeningNetSectionAtIt) {
    // ZKT4 600x350, type A with d = 120 in the 12 mm outer web; box 2*350*25 + 2*550*12 =
    // 30700 mm², Iy = 1.7801457e9 mm⁴ (record). Away from the opening the closed box:
    // σ per N of N = 1/30700; τ per N of Qz at the top of a web, half the flange's static
    // moment over Iy t: 350*25*287.5/2 / (1.7801457e9*12) = 5.8881e-5 mm⁻².
    // At the opening: σ of the net section, 1/(30700 - 120*12) = 1/29260; τ of the closed box
    // on the inner web (points 1, 2); on the outer web (points 3, 4) its share 12/(12 + 12) of
    // Qz over the net web (550 - 120)*12: 0.5/5160 = 9.6899e-5, 1.29 times the junction's
    // 5.8881e-5 raised by hw/(hw - d) = 550/430 (7.5314e-5).
    float gesamt = 0;
    const auto k = ktlesen4R(db / "ZKopftr4" / "ZKT4 600x350", core::Krantyp::zweiträgerAchtrad,
                             4000, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ktanschluss, 2);
    EXPECT_FLOAT_EQ(k->q.Axkt, 30700);
    EXPECT_FLOAT_EQ(k->q.Itkt, 1.2180512e9f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(k->ehskt[i][0], 1.0 / 30700, 1e-9) << i;
        EXPECT_NEAR(std::abs(k->ehskt[i][2]), 5.8881e-5, 1e-9) << i;
    }
    ASSERT_TRUE(k->ehsktöffnung);
    const auto& o = *k->ehsktöffnung;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(o[i][0], 1.0 / 29260, 1e-9) << i;
    EXPECT_NEAR(o[0][2], 5.8881e-5, 1e-9);
    EXPECT_NEAR(o[1][2], 5.8881e-5, 1e-9);
    EXPECT_NEAR(o[2][2], -9.6899e-5, 1e-9);
    EXPECT_NEAR(o[3][2], -9.6899e-5, 1e-9);
    // Torsion per Nmm in the outer web: the closed cell's 2.1915294e-7 raised alike, not the
    // open run's 2.9753e-6.
    EXPECT_NEAR(o[2][3], 2.1915294e-7 * 550 / 430, 1e-12);
    // My per Nmm of the net section (Iy 1.7784177e9): -1.5463185e-7 at point 1.
    EXPECT_FLOAT_EQ(o[0][4], -1.5463185e-7f);

    // The same end carriage without the opening (d = 0, one run: both blocks the box) has
    // the same stresses away from it, and none of its own at it.
    const TempDir dir;
    const std::string satz = lies(db / "ZKopftr4" / "ZKT4 600x350");
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; a < satz.size(); a = e + 1) {
        e = satz.find('\n', a);
        zeilen.push_back(satz.substr(a, e - a + 1));
    }
    ASSERT_EQ(zeilen.size(), 109u);
    zeilen[5] = "0\r\n";
    for (int z = 31; z < 70; ++z)
        zeilen[static_cast<std::size_t>(z)] = zeilen[static_cast<std::size_t>(z + 39)];
    std::string ohne;
    for (const std::string& z : zeilen) ohne += z;
    schreibe(dir / "ohne", ohne);
    const auto k0 = ktlesen4R(dir / "ohne", core::Krantyp::zweiträgerAchtrad, 4000, 0, gesamt);
    ASSERT_TRUE(k0);
    EXPECT_EQ(k0->ehskt, k->ehskt);
    EXPECT_FALSE(k0->ehsktöffnung);
    EXPECT_FLOAT_EQ(k0->q.Itkt, k->q.Itkt);
}

TEST(Ktlesen4R, SectionPointsAtTheOpening) {
    const torvel::project::Spannungspunkte box(4, {1, 0, 0, 0, 0, 0, 0}),
        öffnung(4, {2, 0, 0, 0, 0, 0, 0});
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(&torvel::project::schnittpunkte(box, öffnung, p), p == 3 ? &box : &öffnung) << p;
        EXPECT_EQ(&torvel::project::schnittpunkte(box, {}, p), &box) << p;
    }
    // An opening as high as the web leaves none to carry the shear.
    EXPECT_FALSE(torvel::project::kastenöffnungspunkte({}, {}, 550, 550, 12, 12));
}

TEST(Ktlesen4R, EverySeedBoxEndCarriageByCraneTypeAndGuide) {
    const struct {
        const char* ordner;
        const char* name;
        int16_t krantyp;
        float führung;
        float l2, mr, mk, mf, A;
        int16_t anschluss;
    } fälle[] = {
        {"ZKopftr2", "ZKT2 450x300", 1, 1, 350, 120, 30, 35, 20200, 2},
        {"ZKopftr2", "ZKT2 500x300 B", 4, 0, 350, 180, 35, 40, 23510, 1},
        {"ZKopftr2", "ZKT2 500x300 B", 4, 1, 350, 180, 35, 40, 23510, 1},
        {"ZKopftr4", "ZKT4 600x350", 2, 0, 400, 260, 45, 50, 30700, 2},
        {"ZKopftr4", "ZKT4 600x350", 2, 1, 400, 260, 45, 50, 30700, 2},
    };
    for (const auto& f : fälle) {
        float gesamt = 10;
        const auto k = ktlesen4R(db / f.ordner / f.name, core::zweiträgerkrantyp(f.krantyp), 5000,
                                 f.führung, gesamt);
        ASSERT_TRUE(k) << f.name;
        const float rad = f.krantyp == 2 ? 2 * f.mr : f.mr;
        EXPECT_FLOAT_EQ(k->kranradmasse, rad) << f.name;
        const double m =
            (rad + f.mk) * 2 + (f.führung != 0 ? f.mf : 0) + (2 * f.l2 + 5000) * 7.85 * f.A / 1e6;
        EXPECT_NEAR(gesamt, 10 + 2 * m, 2e-3) << f.name;
        EXPECT_EQ(k->ktanschluss, f.anschluss) << f.name;
    }
}

TEST(Ktlesen4R, RecordsOfOtherFormsAndFlags) {
    const TempDir dir;
    const std::string satz = lies(db / "ZKopftr2" / "ZKT2 450x300");
    // Before the wheel data: no marker, D and strength; Drad 100, no weld strength.
    schreibe(dir / "alt", ohneZeilen(satz, 22, 24));
    float gesamt = 0;
    const auto alt = ktlesen4R(dir / "alt", core::Krantyp::zweiträger, 4000, 0, gesamt);
    ASSERT_TRUE(alt);
    EXPECT_FLOAT_EQ(alt->Drad, 100);
    EXPECT_FALSE(alt->fyktnaht);
    EXPECT_EQ(alt->werkstoffkt, "S355J2 , EN 10025-2");
    EXPECT_FLOAT_EQ(alt->q.Axkt, 20200);
    EXPECT_FLOAT_EQ(alt->ehskt[0][0], 1.0f / 20200);

    // Ending after the stress points: the values of the run through d stay.
    schreibe(dir / "kurz", ohneZeilen(lies(db / "ZKopftr4" / "ZKT4 600x350"), 71, 200));
    const auto kurz = ktlesen4R(dir / "kurz", core::Krantyp::zweiträgerAchtrad, 4000, 0, gesamt);
    ASSERT_TRUE(kurz);
    EXPECT_FLOAT_EQ(kurz->q.Axkt, 29260);
    EXPECT_FLOAT_EQ(kurz->q.Itkt, 4.0331870E+06f);

    // Both connection flags: type B.
    std::string beide = satz;
    beide.replace(beide.find("#FALSE#"), 7, "#TRUE#");
    schreibe(dir / "beide", beide);
    EXPECT_EQ(ktlesen4R(dir / "beide", core::Krantyp::zweiträger, 4000, 0, gesamt)->ktanschluss, 1);
}

TEST(Ktlesen4R, MissingShortOrDamagedRecordsGiveNothingAndLeaveTheSum) {
    const TempDir dir;
    float gesamt = 7;
    EXPECT_FALSE(ktlesen4R(dir / "fehlt", core::Krantyp::zweiträger, 4000, 0, gesamt));
    schreibe(dir / "kurz", ohneZeilen(lies(db / "ZKopftr2" / "ZKT2 450x300"), 60, 200));
    EXPECT_FALSE(ktlesen4R(dir / "kurz", core::Krantyp::zweiträger, 4000, 0, gesamt));
    EXPECT_EQ(gesamt, 7);

    const std::string satz = lies(db / "ZKopftr4" / "ZKT4 600x350");
    torvel::core::test::Mutator m(1803);
    for (int i = 0; i < 300; ++i) {
        schreibe(dir / "satz", m.mutate(satz));
        float summe = 5;
        if (ktlesen4R(dir / "satz", core::Krantyp::zweiträgerAchtrad, 4000, 1, summe))
            EXPECT_TRUE(std::isfinite(summe)) << i;
        else
            EXPECT_EQ(summe, 5) << i;
    }
}
