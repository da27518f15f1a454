// The buffer impacts of the end-carriage and connection proofs, computed without any print.
#include <gtest/gtest.h>

#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"

namespace torvel::duo::statik {
namespace {

// Trolley buffers 40 m/min at 70 %, 20 kN at 50 mm; crane buffers 60 m/min at 70 %, 100 kN
// at 100 mm; ξ 0.5 both. Crane 20 t with one 5 t trolley whose wheels stand at 4 and 6 m of
// a 20 m span; an 8 t load.
Puffereingabe kran() {
    Puffereingabe e;
    project::Antriebswerte& a = e.antrieb;
    a.vmaxka = 40, a.vpuffer = 70, a.fpumaxka = 20, a.umaxka = 50, a.schika = 0.5f;
    a.vmax = 60, a.fpumax = 100, a.uMax = 100, a.schi = 0.5f;
    e.span = 20000;
    e.anzahlkatzen = 1;
    e.katzmasse = {5000, 7000, 0};  // the second trolley does not exist
    e.lastwert = {8000, 8000, 0};
    e.radort[0] = {0, 4000, 6000};
    e.radort[1] = {0, 0, 0};
    e.gesamtkatzmasse = 5000, e.gesamtmasse = 20000, e.gesamtlastmasse = 8000;
    return e;
}

TEST(Kopftraegerpuffer, TrolleyAndCraneBufferByHand) {
    const Kopfträgerpuffer p = kopfträgerpuffer(kran());
    // Trolley: v = 0.7 · 40 / 60 = 0.46667 m/s, E = ½ · 0.46667² · 5000 / 2 = 272.22 J on one
    // buffer; C = 20 000 / 0.05 = 400 000 N/m, u = √(2 · 272.22 / 400 000) = 36.893 mm,
    // F = C · u = 14 757 N, counted negative.
    EXPECT_NEAR(p.pufferwegkatze, 36.893, 1e-3);
    EXPECT_NEAR(p.katzpufferkraft, -14757.2, 0.1);
    EXPECT_FLOAT_EQ(p.fi7ka, 1.25f);
    // Crane: half the bridge without trolleys 7 500 kg and the trolley's share
    // (20 000 − 5 000) / 20 000 · 5 000 = 3 750 kg: m = 11 250 kg. v = 0.7 m/s,
    // E = ½ · 0.49 · 11 250 = 2 756.25 J; C = 100 000 / 0.1 = 10⁶ N/m,
    // u = √(2 · 2 756.25 / 10⁶) = 74.246 mm, F = 74.246 kN, a = 74 246 / 11 250 = 6.5996 m/s².
    EXPECT_NEAR(p.pufferwegkran, 74.246, 1e-3);
    EXPECT_NEAR(p.pufferkraft, 74.246, 1e-3);
    EXPECT_NEAR(p.pufferverzögerung, 6.5996, 1e-4);
    EXPECT_FLOAT_EQ(p.fi7kr, 1.25f);
}

TEST(Kopftraegerpuffer, ARigidlyGuidedLoadMovesWithTheTrolleyAndTheCrane) {
    Puffereingabe e = kran();
    e.antrieb.starreführung = 1;
    const Kopfträgerpuffer p = kopfträgerpuffer(e);
    // Trolley: E = ½ · 0.46667² · 13 000 / 2 = 707.78 J, u = √(2 · 707.78 / 400 000) = 59.489.
    EXPECT_NEAR(p.pufferwegkatze, 59.489, 1e-3);
    // Crane: m = 11 250 + 0.75 · 8 000 = 17 250 kg, u = √(0.49 · 17 250 / 10⁶) = 91.937 mm.
    EXPECT_NEAR(p.pufferwegkran, 91.937, 1e-3);
    EXPECT_NEAR(p.pufferverzögerung, 91.937 / 17.25, 1e-3);
}

}  // namespace
}  // namespace torvel::duo::statik
