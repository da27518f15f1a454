#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "duo/compute/traeger/Traegerbeulfelder.h"

namespace torvel::duo::statik {
namespace {

// Welded H-profile: web 1000 × 8, top flange 300 × 20, S235; wheel load F over 200 mm on a web
// panel 3000 long.
Hprofilbeulwerte hprofil(float F) {
    Hprofilbeulwerte w;
    w.feldlänge = 3000;
    w.fysteg = w.fyog = 235;
    w.steghöhe = 1000, w.stegdicke = 8;
    w.ogurtdicke = 20, w.ogurtbreite = 300;
    w.lastlänge = 200, w.bemessungsradlast = F;
    return w;
}

TEST(Traegerbeulfelder, HprofileLimitsInteractionAndVerdict) {
    std::array<float, 8> s{};
    s[2] = 150, s[3] = -150, s[4] = -160, s[6] = -155;
    // Outstand 3 → 4: ψ = 0.9375, kσ = 0.43465, σe = 190000·(20/146)² = 3565.4, λ = 0.3894,
    // κ 1.05, R = 224.32. Web 2 → 3: ψ = -1, kσ = 23.92, σe = 12.16, λ = 0.89885,
    // κ = 0.86548, R = 184.90. Transverse: σy = 1000·F/200/8; k = 0.83267, λ = 1.24390,
    // ρ = 0.63188, R = 134.99.
    // F 16: σy 10, V = 0.72142 + 0.04892 + 0.06010 = 0.830 holds.
    // F 64: σy 40, V = 0.72142 + (40/134.99)^1.15942 + 6000/(184.90·134.99) = 1.206 fails.
    const struct {
        float F, sigmay;
        double V;
        bool versagt;
    } fälle[] = {{16, 10, 0.830, false}, {64, 40, 1.206, true}};
    for (const auto& f : fälle) {
        const Hprofilbeulergebnis e = hprofilbeulen(hprofil(f.F), s, core::Krantyp::zweiträger);
        EXPECT_EQ(e.gurt.bis, 4);
        EXPECT_NEAR(e.gurt.R, 224.32, 0.01);
        EXPECT_NEAR(e.steg.R, 184.90, 0.01);
        ASSERT_TRUE(e.quer && e.quer->V);
        EXPECT_FLOAT_EQ(e.quer->sigmay, f.sigmay);
        EXPECT_NEAR(e.quer->grenze.R, 134.99, 0.01);
        EXPECT_FALSE(e.quer->versagt);
        EXPECT_NEAR(*e.quer->V, f.V, 1e-3);
        EXPECT_EQ(e.quer->interaktionversagt, f.versagt);
        EXPECT_EQ(e.versagt, f.versagt);
        EXPECT_FALSE(e.programmierfehler);
    }
    // Trolley on the bottom flange: no transverse line.
    EXPECT_FALSE(
        hprofilbeulen(hprofil(16), s, core::Krantyp::zweiträgerHängekran).quer.has_value());
    // Without a load length the transverse line fails.
    Hprofilbeulwerte ohne = hprofil(16);
    ohne.lastlänge = 0;
    const Hprofilbeulergebnis e = hprofilbeulen(ohne, s, core::Krantyp::zweiträger);
    EXPECT_FALSE(e.quer->bestimmt);
    EXPECT_TRUE(e.quer->versagt && e.versagt);
}

// The girder's buckling finding chooses its groups by the section code; an H-profile web of
// bridge 2 takes the second web's strength.
TEST(Traegerbeulfelder, GirderFindingChoosesItsGroupsAndBridgeTwosWebStrength) {
    std::array<float, 21> s{};  // the box groups read up to point 20
    s[2] = 150, s[3] = -150, s[4] = -160, s[6] = -155;
    const Hprofilbeulwerte h = hprofil(16);
    Trägerbeulwerte w;
    Kastenbeulwerte& k = w.kasten;
    k.fysteg = k.fysteg2 = h.fysteg, k.fyog = h.fyog;
    k.steghöhe = h.steghöhe, k.stegdicke = h.stegdicke;
    k.ogurtdicke = h.ogurtdicke, k.ogurtbreite = h.ogurtbreite;
    k.lastlänge = h.lastlänge, k.radlast = h.bemessungsradlast;
    k.npu = 8;
    w.stützweite = h.feldlänge;
    k.qtyp = 102;
    // As the H-profile lines above: web R = 184.90, V = 0.830 holds.
    const Trägerbeulbefund e = trägerbeulen(w, s, core::Krantyp::zweiträger);
    ASSERT_TRUE(e.hprofil);
    EXPECT_NEAR(e.hprofil->steg.R, 184.90, 0.01);
    EXPECT_FALSE(e.kasten || e.dreisteg);
    EXPECT_FALSE(e.versagt());
    // Bridge 2 proves the web with fysteg2: 0 leaves no limit and fails.
    w.brücke = 2;
    k.fysteg2 = 0;
    EXPECT_TRUE(trägerbeulen(w, s, core::Krantyp::zweiträger).versagt());
    w.brücke = 1;
    EXPECT_FALSE(trägerbeulen(w, s, core::Krantyp::zweiträger).versagt());
    for (const auto& [qtyp, dreisteg] : {std::pair{int16_t{50}, false}, {int16_t{311}, true}}) {
        k.qtyp = qtyp;
        const Trägerbeulbefund b = trägerbeulen(w, s, core::Krantyp::zweiträger);
        EXPECT_FALSE(b.hprofil) << qtyp;
        EXPECT_TRUE(b.kasten) << qtyp;
        EXPECT_EQ(b.dreisteg.has_value(), dreisteg) << qtyp;
    }
}

TEST(Traegerbeulfelder, ThirdWebProvesLongitudinalStressOnlyWhenCompressed) {
    // Third web 1000 × 8 (fy 235) from point 2 to point 8 - 3 = 5: ψ = -1 as the H-profile's
    // web, R = 184.90 holds 150.
    Dreistegbeulwerte w;
    w.schottabstand = 3000, w.fysteg3 = 235, w.Hs3 = 1000, w.Ts3 = 8, w.punktanzahl = 8;
    w.lastlänge = 200, w.bemessungsradlast = 16;
    std::array<float, 8> s{};
    s[2] = 150, s[5] = -150;
    const Dreistegbeulergebnis e = dreistegbeulen(w, s);
    EXPECT_EQ(e.steg, 5);
    ASSERT_TRUE(e.längs.has_value());
    EXPECT_NEAR(e.längs->R, 184.90, 0.01);
    EXPECT_TRUE(e.quer.V.has_value());
    EXPECT_FALSE(e.versagt);
    s[5] = 10;  // in tension: no longitudinal line, no interaction
    const Dreistegbeulergebnis zug = dreistegbeulen(w, s);
    EXPECT_FALSE(zug.längs.has_value());
    EXPECT_FALSE(zug.quer.V.has_value());
}

}  // namespace
}  // namespace torvel::duo::statik
