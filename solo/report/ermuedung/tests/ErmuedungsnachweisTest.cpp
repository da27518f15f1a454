// The fatigue chapter of the single-girder report: the loads of both load states, the stress
// ranges of the weld details, connection and bolts, the S class of the smallest reserve, the
// wheel proofs, and the chapter printed on the recorder. Every expected value is worked by
// hand in the comment beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/ermuedung/Ermuedung.h"
#include "solo/compute/ermuedung/Ermuedungsdetails.h"
#include "solo/compute/ermuedung/Ermuedungslasten.h"
#include "solo/compute/ermuedung/Ermuedungstraeger.h"
#include "solo/report/ermuedung/Ermuedungsnachweis.h"
#include "solo/tests/Solodruckprobe.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::ermuedung {
namespace {

// Span 10000, section at 5000, one trolley of 1000 kg without device: self weight 10 kN a
// wheel, hoist load 20 kN a wheel at both hook positions, φ2 1.2; wheels at 1000/2000 pushed
// to end 1, 8000/9000 pushed to end 2, 4500/5500 at the section. No acceleration.
Ermüdungslasteingaben einfach() {
    Ermüdungslasteingaben e;
    e.span = 10000;
    e.a = 5000;
    Ermüdungskatze k;
    k.katzmasse = 1000;
    k.fi2 = 1.2f;
    const std::array<std::array<float, 2>, 4> ort{
        {{0, 0}, {1000, 2000}, {8000, 9000}, {4500, 5500}}};
    for (int j = 1; j <= 3; ++j) {
        k.radort[j] = {0, ort[j][0], ort[j][1]};
        k.radlast[j] = {0, 10, 10, 20, 20, 20, 20};
    }
    e.katzen.push_back(k);
    return e;
}

TEST(Ermuedungslasten, BothLoadStatesAtTheEndsAndTheSection) {
    const auto l = ermüdungslasten(einfach());
    ASSERT_TRUE(l);
    // V1 = 2.2·10 + 2·1.2·20 = 70 a wheel; V0 = 2.2·10 = 22.
    EXPECT_NEAR(l->Ymax[2][1], (9000 + 8000) / 10000.0 * 70, 1e-3);  // 119
    EXPECT_NEAR(l->Ymax[2][2], (8000 + 9000) / 10000.0 * 70, 1e-3);  // 119
    // 4500·70/10000·5000 + 5000·4500·70/10000 = 315000
    EXPECT_NEAR(l->Ymax[4][3], 315000, 0.5);
    // Trolley 0 loaded left of the section: (1000 + 2000)·22/10000·5000 = 33000
    EXPECT_NEAR(l->Ymin[4][3], 33000, 0.05);
    EXPECT_NEAR(l->Ymin[2][1], (2000 + 1000) / 10000.0 * 22, 1e-4);  // 6.6
    EXPECT_NEAR(l->Ymin[2][2], (1000 + 2000) / 10000.0 * 22, 1e-4);  // 6.6
    EXPECT_EQ(l->Ymax[1][1], 0);
    EXPECT_EQ(l->Ymax[3][1], 0);  // no torsion but on the angle trolley
    // P = 1.2·20 + 1.1·10 = 35
    EXPECT_NEAR(l->P, 35, 1e-5);

    // The risk coefficient scales every cell and P.
    auto e = einfach();
    e.risikowert = 1.1f;
    const auto r = ermüdungslasten(e);
    EXPECT_NEAR(r->Ymax[2][1], 119 * 1.1, 1e-3);
    EXPECT_NEAR(r->P, 35 * 1.1, 1e-4);
}

TEST(Ermuedungslasten, HorizontalForcesAndMomentEndsByGuidance) {
    auto e = einfach();
    e.acc = 0.5f;
    e.verz = 0.3f;  // a_max 0.5, φK 2
    // H1 = 2·2·0.5·(10 + 20)/9.81 a wheel; end forces take half of both wheels.
    const double H1 = 2 * 2 * 0.5 * 30 / 9.81;
    // H0 = 2·2·10·1·0.5/9.81 a wheel.
    const double H0 = 2 * 2 * 10 * 0.5 / 9.81;
    struct Fall {
        int16_t führung;
        bool ende1, ende2;
    };
    for (const Fall f : {Fall{0, true, true}, Fall{1, true, false}, Fall{2, false, true}}) {
        SCOPED_TRACE(f.führung);
        e.führung = f.führung;
        const auto l = ermüdungslasten(e);
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->Ymax[1][1], H1, 1e-4);
        EXPECT_NEAR(l->Ymin[1][2], H0, 1e-4);
        // |5000 − 1000|·H1 + |5000 − 2000|·H1
        EXPECT_NEAR(l->Ymax[5][1], f.ende1 ? 7000 * H1 : 0, 0.01);
        // arrangement 2 at end 2: |5000 − 8000| + |5000 − 9000|
        EXPECT_NEAR(l->Ymax[5][2], f.ende2 ? 7000 * H1 : 0, 0.01);
        EXPECT_NEAR(l->Ymin[5][1], f.ende1 ? (3000 + 4000) * H0 : 0, 0.01);
    }
}

TEST(Ermuedungslasten, EachWheelTakesItsOwnSelfWeightBesideItsHoistLoads) {
    auto e = einfach();
    auto& R = e.katzen[0].radlast[1];
    R = {0, 10, 4, 20, 30, 25, 5};
    // Wheel 1: 1.2·max(20, 25) + 1.1·10 = 41; wheel 2: 1.2·max(30, 5) + 1.1·4 = 40.4. The
    // literal cells would pair wheel 2's 30 with wheel 1's self weight: 47.
    EXPECT_NEAR(ermüdungslasten(e)->P, 41, 1e-4);
    e.katzen[0].L10 = 100;  // half the hoist load: 0.5·1.2·25 + 11 = 26
    EXPECT_NEAR(ermüdungslasten(e)->P, 26, 1e-4);
    // Angle trolley without the buffer-stop flag: no halving, PW and n stay 0.
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.radstand = 2000;
    e.Iykt = 1e8f;
    e.g35 = 1e7f;
    const auto w = ermüdungslasten(e);
    EXPECT_NEAR(w->P, 41, 1e-4);
    EXPECT_EQ(w->PW, 0);
    EXPECT_EQ(w->n, 0);
}

TEST(Ermuedungslasten, AngleTrolleyHalvesTheUpperStateOnlyAndHasTorsion) {
    auto e = einfach();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.kragarm1 = 500;  // its own value: k1 stays 0, Ls = span
    e.radstand = 2000;
    e.Iykt = 1e8f;
    e.g35 = 1e7f;
    e.ys = 100;
    const auto l = ermüdungslasten(e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->k1, 0);
    EXPECT_EQ(l->Ls, 10000);
    EXPECT_NEAR(l->Ymax[2][1], 59.5, 1e-4);  // 119 / 2
    EXPECT_NEAR(l->Ymin[2][1], 6.6, 1e-4);   // not halved
    EXPECT_NE(l->Ymax[3][1], 0);
    EXPECT_NE(l->Ymax[3][2], 0);
}

TEST(Ermuedungslasten, MassesAtTheMiddleOfTheirStretchAndOnTheSectionRight) {
    Ermüdungslasteingaben e;
    e.span = 10000;
    e.a = 5000;
    // 100 kg/m from 2000 to 6000: G = 4000·100/10⁶·9.81 = 3.924 kN at 4000 (left of a).
    e.vertMassen.push_back({100, 2000, 6000, 0});
    auto l = ermüdungslasten(e);
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->Ymin[2][2], 4000 * 3.924 / 10000, 1e-5);  // 1.5696; at 2000: 0.7848
    EXPECT_NEAR(l->Ymax[2][1], 6000 * 3.924 / 10000, 1e-5);  // 2.3544
    EXPECT_EQ(l->Ymin[2][1], 0);
    // 1000 kg exactly at the section counts right of it: 5000·9.81/10000 to Ymin(2, 1).
    e.vertMassen.clear();
    e.punktmassen.push_back({1000, 5000, 0});
    l = ermüdungslasten(e);
    EXPECT_NEAR(l->Ymin[2][1], 4.905, 1e-5);
    EXPECT_NEAR(l->Ymax[2][2], 4.905, 1e-5);
    EXPECT_EQ(l->Ymin[2][2], 0);
}

TEST(Ermuedungslasten, ZeroDivisorsEndTheChapter) {
    auto e = einfach();
    e.krantyp = torvel::core::Krantyp::einträgerHängekran;
    e.kragarm1 = 4000;
    e.kragarm2 = 6000;  // Ls = 0
    EXPECT_FALSE(ermüdungslasten(e));
    e = einfach();
    e.katzen[0].katzmasse = 0;
    EXPECT_FALSE(ermüdungslasten(e));
    e = einfach();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.radstand = 2000;
    e.Iykt = 1e8f;
    e.g35 = 1e7f;
    e.pufferstop = true;
    e.tS = 8;
    e.g15 = 10;
    e.g22 = 20;  // hD = 29; no wheel count in the record
    EXPECT_FALSE(ermüdungslasten(e));
    e.katzen[0].n = 4;
    EXPECT_TRUE(ermüdungslasten(e));
    e.tS = e.g15 = e.g22 = 0;  // hD = 0
    EXPECT_FALSE(ermüdungslasten(e));
}

// ------------------------------------------------------------------------------ details

TEST(Ermuedungsdetails, WheelPressureOnTheWebByDateAndSection) {
    Detaileingaben d;
    d.P = 50;
    d.tO = 15;
    d.hA = 0;
    d.sV = 10;
    d.L11 = 300;
    d.tS = 6;
    d.quertyp = 5;
    const Kraftfeld Y{};
    // l0 = 30; from 15 June 2023: l = (2·15 + 30)·1.1 = 66, 50/66/6·1000 = 126.26
    EXPECT_NEAR(*trägerschwingbreite(3, d, Y, Y), 126.2626, 1e-3);
    // before it: l = 30 + 2·(15 + 10) = 80, 50/80/6·1000 = 104.17
    d.nachStichtag = false;
    EXPECT_NEAR(*trägerschwingbreite(3, d, Y, Y), 104.1667, 1e-3);
    // Rolled profile (111..119): l = (h0 + l0)·1.1 with h0 20: 55; h2 4 below tS divides.
    d.quertyp = 112;
    d.h0 = 20;
    d.h2 = 4;
    EXPECT_NEAR(*trägerschwingbreite(3, d, Y, Y), 50 / 55.0 / 4 * 1000, 1e-2);
    // No rule for 110, 120, 220, nor for the details 25 to 29; a zero web fails the line.
    for (int16_t q : {110, 120, 220}) {
        d.quertyp = q;
        EXPECT_FALSE(trägerschwingbreite(3, d, Y, Y)) << q;
    }
    d.quertyp = 5;
    for (int16_t k = 25; k <= 29; ++k) EXPECT_FALSE(trägerschwingbreite(k, d, Y, Y)) << k;
    d.tS = 0;
    EXPECT_FALSE(trägerschwingbreite(3, d, Y, Y));
}

// The girder details each form leaves out, on a crane with the trolley on the bottom flange and
// every detail in the table: detail 7 for the boxes on a rolled web 51 to 55 and the rolled
// profiles 101 and 102; details 5 and 12 for 1, 11, 51, 111 and 211; detail 5 besides for the
// forms without St5, 2, 4, 12 to 15, 112 to 115 and 212 to 215. The angle trolley's H-profile
// forms keep both.
TEST(Ermuedungsdetails, GirderDetailsLeftOutByTheForm) {
    Ermüdungskapitel k;
    for (auto& zeile : k.tabelle) zeile[1] = 1;
    const auto geprüft = [&](int code, int16_t detail) {
        k.lasten.quertyp = code;
        return detailgeprüft(k, detail);
    };
    for (int code : {51, 55, 101, 102}) EXPECT_FALSE(geprüft(code, 7)) << code;
    for (int code : {1, 11, 50, 56, 100, 103, 110, 111}) EXPECT_TRUE(geprüft(code, 7)) << code;
    for (int code : {1, 11, 51, 111, 211}) {
        EXPECT_FALSE(geprüft(code, 5)) << code;
        EXPECT_FALSE(geprüft(code, 12)) << code;
    }
    for (int code : {2, 4, 12, 15, 112, 115, 212, 215}) {
        EXPECT_FALSE(geprüft(code, 5)) << code;
        EXPECT_TRUE(geprüft(code, 12)) << code;
    }
    for (int code : {3, 5, 6, 16, 52, 116, 216, 221, 225, 229})
        EXPECT_TRUE(geprüft(code, 5)) << code;
    for (int code : {2, 12, 52, 112, 212, 221}) EXPECT_TRUE(geprüft(code, 12)) << code;
}

TEST(Ermuedungsdetails, FlangeBendingAndPointRules) {
    Detaileingaben d;
    Kraftfeld Ymax{}, Ymin{};
    d.u[5][2] = 1e-4f;
    Ymax[4][3] = 400;  // R(2) = 40
    d.P = 50;
    d.FE = 1.2f;
    d.FF = -0.8f;
    // a = 40 − 0.75·1.2·50 = −5, b = 0.75·0.8·50 = 30: √(25 + 150 + 900) = 32.79
    EXPECT_NEAR(*trägerschwingbreite(7, d, Ymax, Ymin), std::sqrt(1075.0), 1e-3);
    // Point rule at point 2 (detail 6): 40 + |u6·Ymax5| − |u5·Ymin4| + |u6·Ymin5|
    d.u[6][2] = 2e-4f;
    Ymax[5][3] = 100;  // 20
    Ymin[4][3] = 100;  // 10
    Ymin[5][3] = -50;  // 10
    EXPECT_NEAR(*trägerschwingbreite(6, d, Ymax, Ymin), 40 + 20 - 10 + 10, 1e-4);
    // Detail 22 at point 1 adds 0.75·P·F22.
    d.u[5][1] = 1e-4f;
    d.F22 = 0.1f;
    EXPECT_NEAR(*trägerschwingbreite(22, d, Ymax, Ymin), 40 - 10 + 0.75 * 50 * 0.1, 1e-4);
    // Details 10, 11, 20 take the larger of R(3) and R(2), not below 0.
    EXPECT_NEAR(*trägerschwingbreite(10, d, Ymax, Ymin), 60, 1e-4);
}

TEST(Ermuedungsdetails, ConnectionWeldsAndEndCarriage) {
    Anschlussdetaileingaben d;
    Kraftfeld Ymax{}, Ymin{};
    Ymax[2][1] = 100;
    Ymin[2][1] = 40;
    Ymax[5][1] = 3000;
    Ymin[5][1] = 1000;
    d.w[3][9] = 1e-3f;
    d.w[6][1] = 2e-5f;
    d.w[6][2] = 1e-5f;
    d.w[6][4] = 3e-5f;
    d.ktrbreite = 300;
    // 13: |60·0.001·1000| = 60
    EXPECT_NEAR(*anschlussschwingbreite(13, 1, d, Ymax, Ymin), 60, 1e-4);
    // 14: max(60·1e-5·1000·150 + 4000·2e-5·1000, 90 + 4000·3e-5·1000) = max(170, 210)
    EXPECT_NEAR(*anschlussschwingbreite(14, 1, d, Ymax, Ymin), 210, 1e-3);
    // 15: max(60·2e-5·1000·150 + 80, 60·3e-5·1000·150 + 120) = max(260, 390)
    EXPECT_NEAR(*anschlussschwingbreite(15, 1, d, Ymax, Ymin), 390, 1e-3);
    // 16 (type 0, ψ 0): A = |60/2·(2000 − 200)/2·v5·1000|, B = |4000/1000·(1000 − 200)/2·v6·1000|
    d.radstand = 2000;
    d.führungsweite = 1000;
    d.aK = 200;
    d.v[5][1] = 1e-5f;
    d.v[6][1] = 2e-5f;
    const double A = 30 * 900 * 1e-5 * 1000, B = 4.0 * 400 * 2e-5 * 1000;
    EXPECT_NEAR(*anschlussschwingbreite(16, 1, d, Ymax, Ymin), A + B, 1e-3);
    d.führungsweite = 0;
    EXPECT_FALSE(anschlussschwingbreite(16, 1, d, Ymax, Ymin));
}

TEST(Ermuedungsdetails, BoltsOfBothConnectionKinds) {
    Schraubeneingaben s;
    Kraftfeld Ymax{}, Ymin{};
    s.ktrbreite = 300;
    Ymax[2][1] = 100;
    Ymin[2][1] = 40;
    s.A[4][1] = 0.002f;
    Ymax[5][1] = 5000;
    s.A[5][1] = 0.001f;
    s.Φ = 0.1f;
    s.d = 20;  // As 245
    // Fmax = 30 + 5, Fmin = 12 − 5: ΔF 28, 28·0.1/245·1000 = 11.4286
    EXPECT_NEAR(schraubenkraftbereich(s, 1, Ymax, Ymin), 28, 1e-4);
    EXPECT_NEAR(*schraubenschwingbreite(s, 1, Ymax, Ymin), 11.4286, 1e-4);
    // A lower state above the upper one: the range is 27 (the Part's difference −27).
    Ymax[2][1] = 10;
    Ymin[2][1] = 100;
    Ymax[5][1] = 0;
    EXPECT_NEAR(schraubenkraftbereich(s, 1, Ymax, Ymin), 27, 1e-4);
    s.d = 19;
    EXPECT_FALSE(schraubenschwingbreite(s, 1, Ymax, Ymin));

    // Kind 1, h = 500: variants by o and t. Column 1 of A gives 50, column 4 of A 80,
    // column 1 of B 60, column 4 of B 90 (all with Ymax(2) 1, Ymin(2) 0, no moments).
    Schraubeneingaben k;
    k.ktanschluss = 1;
    k.lichtehöhe = 300;
    k.kthöhe = 200;
    Kraftfeld Y1{}, Y0{};
    Y1[2][1] = 1;
    k.A[4][1] = 0.1f;   // |500·1·0.1| = 50
    k.A[4][4] = 0.16f;  // 80
    k.B[4][1] = 0.12f;  // 60
    k.B[4][4] = 0.18f;  // 90
    struct Fall {
        int16_t o, t;
        float ΔF;
    };
    for (const Fall f : {Fall{1, 0, 90}, Fall{1, 1, 90}, Fall{2, 0, 80}, Fall{0, 0, 80}}) {
        SCOPED_TRACE(std::to_string(f.o) + "/" + std::to_string(f.t));
        k.o = f.o;
        k.t = f.t;
        EXPECT_NEAR(schraubenkraftbereich(k, 1, Y1, Y0), f.ΔF, 1e-4);
    }
    k.B[4][4] = 0;  // o 1, t 1: variants 1, 3, 4 only: 60 (column 4 of A left out)
    k.o = 1;
    k.t = 1;
    EXPECT_NEAR(schraubenkraftbereich(k, 1, Y1, Y0), 60, 1e-4);
}

TEST(Ermuedungsdetails, ClassOfTheSmallestReserveAndAngleTrolleySm) {
    // 0.5³/2 = 0.0625: S3, left out when a stored sm is S3 or after a failure.
    EXPECT_EQ(summenklasse(0.5f, {0.002f, 0.002f, 0.002f}), "S3");
    EXPECT_EQ(summenklasse(0.5f, {0.002f, 0.05f, 0.002f}), "");
    EXPECT_EQ(summenklasse(0, {0.002f, 0.002f, 0.002f}), "");
    // 0.25·(2/4)^(2/3) = 0.157490
    EXPECT_NEAR(smwinkel(0.25f, 4), 0.157490, 1e-6);
    EXPECT_EQ(smwinkel(0.25f, 2), 0.25f);
    EXPECT_EQ(smwinkel(0.25f, 0), 0.25f);
}

TEST(Ermuedungsdetails, WheelAndRailResistanceAndTrolleyForce) {
    // Steel, b 45, D 400, fw 600, fr 500: Fu,w = 0.91·45·400·π·1800²/210000/1000 = 793.94,
    // FRd,f = 793.94/1.1·0.9/0.25^0.3 = 984.594; rail 551.35 → /1.1·0.9/0.5^0.3 = 555.374.
    float Fur = 0, Fuw = 0;
    project::linienkontaktwiderstand(Fur, Fuw, 0, 600, 500, 400, 45);
    EXPECT_NEAR(*kontaktgrenzkraft(Fuw, 0.9f, 0.25f), 984.594, 0.01);
    EXPECT_NEAR(*kontaktgrenzkraft(Fur, 0.9f, 0.5f), 555.374, 0.01);
    EXPECT_FALSE(kontaktgrenzkraft(Fuw, 0.9f, 0));

    // 2000 kg, L7 400, bU 300 − 2·50 = bh 200, g 10/10, q1 30/20, q2 25/25, 10200 kg on
    // L8 500, a_max 0.4: HG 2, HQ(1) = max(15.3, 12.75); F(1) = 0.8 + 30 + 10 + 6.12 = 46.92.
    Katzradkraftwerte k;
    k.katzmasse = 2000;
    k.L7 = 400;
    k.bh = 200;
    k.g = {0, 10, 10};
    k.q1 = {0, 30, 20};
    k.q2 = {0, 25, 25};
    k.lastwert = 10000;
    k.katzlam = 200;
    k.L8 = 500;
    k.amax = 0.4f;
    EXPECT_NEAR(*katzradkraft(k), 46.92, 1e-3);
    k.L10 = 1;
    EXPECT_NEAR(*katzradkraft(k), 23.46, 1e-3);
    k.bh = 0;  // no inertia terms: 30 + 10, halved
    EXPECT_NEAR(*katzradkraft(k), 20, 1e-4);
    k.bh = 200;
    k.q2 = {0, 0, 0};
    EXPECT_FALSE(katzradkraft(k));
}

TEST(Ermuedungstraeger, GirderValuesByTheReadersPositionsAndTheSectionDate) {
    Trägerdaten d;
    d.trägerhöhe = 800;
    d.zs = 400;
    d.steg2höhe = 14;
    d.steg2dicke = 15;
    d.hprofilhöhe = 17;
    d.schottbreite = 22;
    d.shmass = 24;
    d.stegwinkel = 34;
    d.ait = 35;
    d.schienenhöhe = 37;
    d.stegdicke = 6;
    d.qtyp0 = 5;
    d.npu = 2;
    d.ehs = {{1, 2, 3, 4, 5, 6, 7}, {11, 12, 13, 14, 15, 16, 17}};
    d.hwert = {"120", "", "8,5", "", ""};
    Ermüdungskapitel k;
    for (const auto& [datum, nach] : {std::pair{"15.06.2023", true},
                                      {"14.06.2023", false},
                                      {"01.01.2024", true},
                                      {"kein Datum", true}}) {
        d.qudatum = datum;
        trägerübernehmen(d, k);
        EXPECT_EQ(k.details.nachStichtag, nach) << datum;
    }
    const Ermüdungslasteingaben& e = k.lasten;
    EXPECT_EQ(e.hG, 800);
    EXPECT_EQ(e.zM, 400);
    const std::array<float, 8> g{e.g14, e.g15, e.g17, e.g22, e.sV, e.g34, e.g35, e.hA};
    EXPECT_EQ(g, (std::array<float, 8>{14, 15, 17, 22, 24, 34, 35, 37}));
    EXPECT_EQ(k.details.tS, 6);
    // u(5, p) is My, u(6, p) Mz, u(7, p) the wheel load of stress point p (from 1).
    EXPECT_EQ(k.details.u[5][1], 5);
    EXPECT_EQ(k.details.u[6][2], 16);
    EXPECT_EQ(k.details.u[7][2], 17);
    EXPECT_EQ(k.details.u[5][0], 0);
    EXPECT_EQ(k.details.h0, 120);
    EXPECT_FLOAT_EQ(k.details.h2, 8.5f);
}

TEST(Ermuedungstraeger, TrolleysByArrangementAndTheExaminedSection) {
    Katzgruppe g;
    project::Katzwerte w;
    w.katzmasse = 1000;
    w.katzL7 = 7;
    w.katzl8 = 8;
    w.KatzL9 = 9;
    w.katzL10 = 10;
    w.deltaf = {0, 0.5f, 0.6f, 0.7f};
    for (int s = 1; s <= 3; ++s) {
        w.radort[1][s] = 100.0f * s;
        w.radort[2][s] = 100.0f * s + 50;
        for (int l = 1; l <= 12; ++l) w.radlast[l][s] = 10.0f * s + l;
    }
    g.katzen = {w, w};
    g.radortmax = 4321;
    Ermüdungskapitel k;
    katzenübernehmen(g, k);
    ASSERT_EQ(k.lasten.katzen.size(), 2u);
    const Ermüdungskatze& e = k.lasten.katzen[1];
    EXPECT_EQ(e.radort[3][2], 350);  // wheel 2 at the section
    EXPECT_EQ(e.radlast[2][4], 24);  // wheel 2's hoist load, hook 1, pushed to end 2
    EXPECT_EQ(e.H[1][1], 17);        // the angle trolley's load 7 in arrangement 1
    EXPECT_EQ(e.deltaf[2], 0.6f);    // lowering; the emergency stop is not used
    EXPECT_EQ(e.L8, 8);
    EXPECT_EQ(k.lasten.a, 4321);
}

// ------------------------------------------------------------------------------ chapter

class Ermuedungskapitel_ : public test::Solodruckprobe {
  protected:
    Ermüdungskapitel kapitel() {
        Ermüdungskapitel k;
        k.lasten = einfach();
        k.lasten.quertyp = 12;  // no box-girder outstand check
        k.swert = {0.125f, 0.25f, 0.125f};
        k.SmWert = {"", "0.125", "0.25", "0.125"};
        k.SCombo = {"", "S2", "S4", "S2"};
        return k;
    }
    Berichtszustand z;
};

TEST_F(Ermuedungskapitel_, LimitRangesWithAndWithoutSpectrumFactor) {
    auto k = kapitel();
    k.tabelle[8] = {0, 71, 3, 1.15f};   // 71/1.15/0.125^(1/3) = 123.48
    k.tabelle[22] = {0, 112, 5, 1.0f};  // 112/0.25^0.2 = 147.78, no κ for the girder
    k.tabelle[13] = {0, 112, 5, 1.05f};
    // κ = (0.3 / (1·0.2 + 0.5⁵·0.8))^0.2 = 1.0592: 112/1.05/0.125^0.2·1.0592 = 171.25
    k.kollektiv = {{1.0f, 20}, {0.5f, 80}};
    k.kqwert = 0.3f;
    ermüdungskapitel(z, k);
    EXPECT_TRUE(gedruckt("123.48 [N/mm**2]"));
    EXPECT_TRUE(gedruckt("147.78 [N/mm**2]"));
    EXPECT_TRUE(gedruckt("171.25 [N/mm**2]"));
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_TRUE(gedruckt("sm =  0.25      (S4)"));
    keinunendlich();
}

TEST_F(Ermuedungskapitel_, AngleTrolleySmConvertedByWheelCount) {
    auto k = kapitel();
    k.lasten.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.lasten.radstand = 2000;
    k.lasten.Iykt = 1e8f;
    k.lasten.g35 = 1e7f;
    k.lasten.pufferstop = true;
    k.lasten.tS = 8;
    k.lasten.g15 = 10;
    k.lasten.g22 = 20;
    k.lasten.katzen[0].n = 4;
    k.lasten.quertyp = 12;
    k.tabelle[1] = {0, 71, 3, 1.0f};
    ermüdungskapitel(z, k);
    // 0.25·(2/4)^(2/3) = 0.157490 through "####0.#####0": six decimals, the last one kept.
    EXPECT_TRUE(gedruckt("sm =  0.157490      (S5)"));
    EXPECT_TRUE(gedruckt(t(270)));
}

TEST_F(Ermuedungskapitel_, FailuresPrintRedEnterTheListAndLeaveOutTheClassLine) {
    auto k = kapitel();
    k.details.u[5][1] = 1e-2f;  // point 1: 315000·0.01·1000 far above any limit
    k.tabelle[8] = {0, 71, 3, 1.15f};
    k.tabelle[25] = {0, 71, 3, 1.15f};  // no rule: fails with text 399
    k.tabelle[4] = {0, 71, 3, 0};       // γMf 0: no limit, fails with text 399
    ermüdungskapitel(z, k);
    const std::vector<std::string> r = rot();
    EXPECT_EQ(std::count(r.begin(), r.end(), t(49)), 3);
    EXPECT_GE(std::count(r.begin(), r.end(), t(399)), 2);
    EXPECT_EQ(z.fehlerliste.size(), 3u);
    EXPECT_EQ(z.fehlerliste.front(), t(360) + " " + t(366));
    EXPECT_FALSE(gedruckt(t(250)));
    keinunendlich();
}

// Without a weld group the connection welds 13 to 15 fail with text 399 at both ends and
// enter the list once each; the end carriage (16) is proved as usual.
TEST_F(Ermuedungskapitel_, ConnectionWeldsWithoutWeldGroupFail) {
    auto k = kapitel();
    k.anschluss.nahtgruppefehlt = true;
    for (int d : {13, 14, 15}) k.tabelle[d] = {0, 80, 5, 1.0f};
    ermüdungskapitel(z, k);
    const std::vector<std::string> r = rot();
    EXPECT_EQ(std::count(r.begin(), r.end(), t(49)), 6);
    EXPECT_EQ(std::count(r.begin(), r.end(), t(399)), 6);
    EXPECT_FALSE(z.fehlerliste.empty());
    for (const std::string& f : z.fehlerliste) EXPECT_EQ(f, t(174) + " " + t(366));
    EXPECT_FALSE(gedruckt(t(250)));
    keinunendlich();
}

TEST_F(Ermuedungskapitel_, MetDetailsGiveTheClassLineOfTheSmallestReserve) {
    auto k = kapitel();
    k.details.u[5][1] = 1e-7f;  // ΔσSd at point 1 = (315000 − 33000)·1e-7·1000 = 28.2
    k.tabelle[8] = {0, 71, 3, 1.0f};
    ermüdungskapitel(z, k);
    // reserve 71/28.2 = 2.5177, cubed and halved 7.98: S9, not among the stored classes.
    EXPECT_TRUE(gedruckt("28.20  <   142.00"));
    EXPECT_TRUE(gedruckt(t(250) + " S9"));
    EXPECT_TRUE(z.fehlerliste.empty());
}

TEST_F(Ermuedungskapitel_, WheelsFromTheStoredValues) {
    auto k = kapitel();
    Kranradteil& kr = k.kranrad;
    kr.kranrad = kr.smc = true;
    kr.sc = {0, 0.25f, 0.5f, 0, 0.5f, 0.25f, 0.25f};  // trolley 2 is sc(6)
    kr.cls = {"", "Sc5", "Sc6", "", "Sc6", "Sc5", "Sc5"};
    project::linienkontaktwiderstand(kr.Fur, kr.Fuw, 0, 600, 500, 400, 45);
    kr.f1 = 0.9f;
    kr.Fradmax = 555.374f + 1;  // above the rail's 555.374, below the wheel's 984.594
    k.katzrad.katzrad = true;
    Katzradeintrag a;  // no wheel strength: message 246 as a line
    Katzradeintrag b{600, 0, 500, 400, 45, 0.9f, {}};
    b.kraft.g = {0, 10, 10};
    b.kraft.q1 = b.kraft.q2 = {0, 20, 20};
    k.katzrad.katzen = {a, b};
    ermüdungskapitel(z, k);
    EXPECT_TRUE(gedruckt(t(460) + " " + t(445) + "  FRd,f = 555.374 [kN]"));
    EXPECT_TRUE(gedruckt(t(461) + "  556.374  >  555.374"));
    EXPECT_TRUE(gedruckt(common::messagetextlesen(246)));
    EXPECT_TRUE(gedruckt(t(461) + "  30.0  <  555.374"));  // 20 + 10, wheel 984.594
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{t(440) + " " + t(366)});
    keinunendlich();
}

TEST_F(Ermuedungskapitel_, NothingWithoutDetailsAndWheelFilesAnd21WithoutLoads) {
    auto k = kapitel();
    ermüdungskapitel(z, k);
    EXPECT_TRUE(r->texts().empty());
    k.tabelle[8] = {0, 71, 3, 1.0f};
    k.lasten.katzen[0].katzmasse = 0;
    ermüdungskapitel(z, k);
    // The chapter heading and, in red, why nothing below it is proved.
    const std::string nicht = "nicht nachgewiesen: " + common::messagetextlesen(21);
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_EQ(rot(), std::vector<std::string>{nicht});
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{t(201) + " " + nicht});
}

TEST_F(Ermuedungskapitel_, BoxGirderOutstandNotCarryingTheWheelsGives265) {
    auto k = kapitel();
    k.tabelle[8] = {0, 71, 3, 1.0f};
    k.lasten.quertyp = 5;
    k.lasten.bU = 300;
    k.lasten.g22 = 100;
    k.lasten.tS = 10;  // outstand (300 − 100 − 20)/2 = 90
    k.lasten.katzen[0].L9 = 90;
    ermüdungskapitel(z, k);
    EXPECT_TRUE(dialoge.wasShown(common::messagetextlesen(265)));
    // The heading and the red reason are all the chapter prints; the list names it.
    const std::string nicht = "nicht nachgewiesen: " + t(492);
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_EQ(rot(), std::vector<std::string>{nicht});
    EXPECT_FALSE(gedruckt(t(202)));
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{t(201) + " " + nicht});
    r->clear();
    z.fehlerliste.clear();
    k.lasten.katzen[0].L9 = 89.9f;
    ermüdungskapitel(z, k);
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
    // Other sections are not checked.
    k.lasten.katzen[0].L9 = 200;
    k.lasten.quertyp = 12;
    EXPECT_TRUE(flanschüberstandreicht(k.lasten));
}

}  // namespace
}  // namespace torvel::solo::ermuedung
