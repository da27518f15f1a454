#include <gtest/gtest.h>

#include <type_traits>

#include "project/files/Kopftraegerleser.h"
#include "solo/compute/analyse/Rahmen.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Kranradlasten.h"
#include "solo/tests/Kranprojektordner.h"
#include "solo/tests/Naehe.h"

namespace torvel::solo {
namespace {

using test::nahe;
using test::quelle;

static_assert(std::is_same_v<Kranradlasten::Zeilen, project::Kopftrradlasten>,
              "the table holds what project's readers hand over");

TEST(Kranradlasten, ReaderDeadLoadIsWhatTheFrameKernelAddsToForTheSameWheel) {
    const Datenbankpfade seed(quelle);
    // Box end carriage KT 300x200 on a wheel base of 2 500: m = 2 x (45 + 12) + 3 000 x 7.85
    // x 9 216 / 1e6 = 331.0368 kg, m/2 x 9.81/1000 = 1.623735 kN on each of its wheels.
    float gesamt = 0;
    const auto kt = ktlesenET(seed.pathdbkt / "KT 300x200", 2500, 0, gesamt);
    ASSERT_TRUE(kt);
    Kranradlasten K = kt->kranradlast;

    // The frame's pass 1 adds the girder: q = 0.924102 kN/m over S − ktrbreite = 15 800,
    // half on each end carriage, 7.300406 kN; joint at c = SR = 1 000 of l = 2 500, so
    // ρ = 0.4: wheels 1 and 3 take 0.6 x 7.300406 = 4.380244, wheels 2 and 4 2.920162.
    Rahmendaten d;
    d.kt = 1;
    d.span = 16000;
    d.anzahlkatzen = 0;
    d.metergewicht = 0.924102f;
    d.ktrbreite = 200;
    d.radstand = 2500;
    d.KtAsymm = true;
    d.SR = 1000;
    d.Iykt = 4e8f;
    d.itträger = 1.5e9f;
    Schnittkrafttabelle T;
    float pufferweg = 0;
    rahmenrechnen(d, T, pufferweg, K);

    const struct {
        int rad;
        double soll;
    } räder[] = {{1, 1.623735 + 4.380244},
                 {2, 1.623735 + 2.920162},
                 {3, 1.623735 + 4.380244},
                 {4, 1.623735 + 2.920162}};
    for (const auto& r : räder) {
        SCOPED_TRACE(r.rad);
        EXPECT_TRUE(nahe(kt->kranradlast(r.rad, 0), 1.623735, 1e-6));
        EXPECT_TRUE(nahe(K(r.rad, 0), r.soll, 1e-6));
        for (int zeile = 1; zeile <= 4; ++zeile) EXPECT_EQ(K(r.rad, zeile), 0.0f) << zeile;
    }
    for (int zeile = 0; zeile <= 4; ++zeile) EXPECT_EQ(K(0, zeile), 0.0f) << zeile;

    // An H-profile end carriage through project's reader: m = 2 x (60 + 15) + 3 600 x 7.85 x
    // 14 907.78 / 1e6 = 571.2939 kg, 2.802197 kN a wheel.
    const auto h = project::HProfktlesenET(seed.pathdbHprofKt / "HP HEB 300", 3000, 0, gesamt);
    ASSERT_TRUE(h);
    const Kranradlasten H{h->kranradlast};
    for (int rad = 1; rad <= 4; ++rad) {
        EXPECT_TRUE(nahe(H(rad, 0), 2.802197, 1e-6)) << rad;
        EXPECT_EQ(H(rad, 1), 0.0f) << rad;
    }
}

}  // namespace
}  // namespace torvel::solo
