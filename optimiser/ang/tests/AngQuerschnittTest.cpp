#include <gtest/gtest.h>

#include <cmath>

#include "AngFaelle.h"
#include "core/Querschnittscode.h"
#include "optimiser/ang/AngQuerschnitt.h"
#include "sectionengine/TORVELCALCFORM.h"

namespace torvel::optimiser::ang {
namespace {

TEST(AngQuerschnitt2, MirrorsValuesFourAndSixEverywhereAndThreeBesideTheFlangeEdges) {
    section::Einheitsspannungen E;
    for (int p = 1; p <= 9; ++p)
        for (int v = 1; v <= 7; ++v) E(v, p) = 10.0f * p + v;
    QUERSCHNITT2(E, 8);
    for (int p = 1; p <= 8; ++p) {
        const bool drei = p == 2 || p == 3 || p == 6 || p == 7;
        for (int v = 1; v <= 7; ++v) {
            const bool dreht = v == 4 || v == 6 || (v == 3 && drei);
            EXPECT_EQ(E(v, p), (dreht ? -1.0f : 1.0f) * (10.0f * p + v)) << p << "," << v;
        }
    }
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(E(v, 9), 90.0f + v);  // beyond the count
}

// Code 11 of the worked design: HS 800, TS1 = TS2 6, BO 500, TO 10, BU 400, TU 8, AS 300,
// rail 50 × 40 in the section.
test::AngRegelbau beispiel(int code) {
    test::AngRegelbau b(code);
    b.liste(1, {800}).liste(2, {6}).liste(3, {500}).liste(4, {10}).liste(5, {400});
    b.liste(6, {8}).liste(7, {6});
    b.r.schienemittragend = 1;
    b.r.tragschienenbreite = b.r.schienenbreite = 50;
    b.r.tragschienenhoehe = b.r.schienenhoehe = 40;
    b.r.zwbieg = 50;
    b.r.schottabstand = 2000;
    b.r.ueberstandunten = 25;
    b.r.schienenwert3 = 30;  // track bar: thickness, projection
    b.r.schienenwert4 = 20;
    for (int k = 1; k <= 5; ++k) b.steifen(k, 20.0f * k, {60, 6, 0, 10});
    b.r.hprofilwerte(1) = 200;
    b.r.hprofilwerte(2) = 200;
    b.r.hprofilwerte(3) = 9;
    b.r.hprofilwerte(4) = 15;
    b.r.hprofilwerte(5) = 18;
    return b;
}

TEST(AngQuerschnitte, WorkedBoxIsTheFamilyRoutineWithKernelBMirrored) {
    test::AngRegelbau b = beispiel(11);
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    Querschnitt s;
    ASSERT_EQ(QUERSCHNITTE(b.r, e, s), section::Kernstatus::gerechnet);
    // 2·800·6 + 500·10 + 400·8 + rail 50·40
    EXPECT_NEAR(s.q.F, 19800.0f, 0.01f);
    EXPECT_EQ(s.spannungspunktzahl, 8);

    section::Einheitsspannungen E;
    section::Querschnittswerte w;
    section::KOSTMSA(section::Kastenmasse{500, 10, 800, 6, 6, 300, 400, 8}, 50, 40, 1, 0, E, w,
                     0.5f, 2000, section::Kernversion::B);
    EXPECT_EQ(s.q.F, w.F);
    EXPECT_EQ(s.q.IY, w.IY);
    EXPECT_EQ(s.q.IT, w.IT);
    EXPECT_EQ(s.q.ZS, w.ZS);
    EXPECT_EQ(s.q.YS, -w.YS);
    EXPECT_EQ(s.q.ALPHA, -w.ALPHA);
    QUERSCHNITT2(E, 8);
    for (int p = 1; p <= 8; ++p)
        for (int v = 1; v <= 7; ++v) EXPECT_EQ(s.spannungspunkte(v, p), E(v, p)) << p << "," << v;
}

TEST(AngQuerschnitte, InclinedWebsKeepTheirPlateWidthAsTheSectionEngineDoes) {
    // Webs 800 wide leaning 10°: the section engine builds them from the vertical height
    // 800·cos 10° = 787.846 and the tangent of the angle; so must the optimiser, or the
    // girder it writes would not be the one it proved.
    test::AngRegelbau b = beispiel(11);
    const float bogen = 10 * 0.0174533f;
    b.r.tanstegwinkel = std::tan(bogen);
    b.r.cosstegwinkel = std::cos(bogen);
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    Querschnitt s;
    ASSERT_EQ(QUERSCHNITTE(b.r, e, s), section::Kernstatus::gerechnet);
    section::Einheitsspannungen E;
    section::Querschnittswerte w;
    section::KOSTMSA(section::Kastenmasse{500, 10, 800 * std::cos(bogen), 6, 6, 300, 400, 8}, 50,
                     40, 1, std::tan(bogen), E, w, 0.5f, 2000, section::Kernversion::B);
    EXPECT_EQ(s.q.F, w.F);
    EXPECT_EQ(s.q.IY, w.IY);
    EXPECT_EQ(s.q.IT, w.IT);
}

TEST(AngQuerschnitte, StressPointsPerCodeAndTheSecondWebAndProfileInTheArea) {
    // Points by last digit: 8..13 without a profile, two more with one.
    const int punkte[10] = {0, 8, 9, 10, 11, 12, 10, 11, 12, 13};
    for (int familie : {10, 110, 210, 220})
        for (int d = 1; d <= 9; ++d) {
            const int code = familie + d;
            test::AngRegelbau b = beispiel(code);
            Entwurf e;
            GRNAM(b.r, test::index({}), 300.0f, e);
            Querschnitt s;
            ASSERT_EQ(QUERSCHNITTE(b.r, e, s), section::Kernstatus::gerechnet) << code;
            const bool profil = core::mitHProfil(code);
            EXPECT_EQ(s.spannungspunktzahl, punkte[d] + (profil ? 2 : 0)) << code;
            EXPECT_TRUE(std::isfinite(s.q.IY) && s.q.IY > 0) << code;
            EXPECT_TRUE(std::isfinite(s.q.IT) && s.q.IT > 0) << code;
        }
    // The angle-trolley box: web 2 shortened by TU and the bottom overhang (33 mm of 6 mm),
    // the track bar 30 × 20 added.
    test::AngRegelbau b11 = beispiel(11), b211 = beispiel(211);
    Entwurf e11, e211;
    GRNAM(b11.r, test::index({}), 300.0f, e11);
    GRNAM(b211.r, test::index({}), 300.0f, e211);
    EXPECT_EQ(e211.HS2, 767.0f);
    Querschnitt s11, s211;
    QUERSCHNITTE(b11.r, e11, s11);
    QUERSCHNITTE(b211.r, e211, s211);
    EXPECT_NEAR(s11.q.F, 19800.0f, 0.01f);
    EXPECT_NEAR(s211.q.F, 19800.0f - 33 * 6 + 30 * 20, 0.01f);
}

TEST(AngQuerschnitte, ACodeOutsideTheFamiliesLeavesTheValues) {
    test::AngRegelbau b = beispiel(11);
    b.r.querschnittstyp = 20;
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    Querschnitt s;
    s.q.F = 123;
    s.spannungspunktzahl = 4;
    EXPECT_EQ(QUERSCHNITTE(b.r, e, s), section::Kernstatus::gerechnet);
    EXPECT_EQ(s.q.F, 123.0f);
    EXPECT_EQ(s.spannungspunktzahl, 4);
}

}  // namespace
}  // namespace torvel::optimiser::ang
