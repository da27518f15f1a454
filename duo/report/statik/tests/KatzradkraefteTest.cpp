// The trolley-wheel proof's computation, worked by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "duo/compute/raeder/Katzradkraefte.h"
#include "duo/report/statik/tests/Katzradprobe.h"

namespace torvel::duo::statik {
namespace {

using namespace test;

TEST(Katzradkraefte, RowsOneToFiveCraneTravelOutdoors) {
    const Katzradeingaben e = eingaben();
    project::Katzradkrafttafel t;
    ASSERT_TRUE(
        katzradgrundlasten(e, 0, 0, katzradlasten(katze(), core::Krantyp::zweiträger, 0), t));
    // Rails as pairs: S1 = 22 (rail 1), 14 (rail 2); the governing hoist case c* per wheel:
    // 3 (45 > 40), 2, 2, 3 (30 > 20); its pair sums 45+35 = 80, 50+40 = 90, 30+20 = 50,
    // 25+30 = 55. Signs +, +, -, -.
    // Row 3 = s·5000·800/2000·R1/S1/1000 = s·2·R1/S1.
    // Row 4 = s·1000·(500 + 20000)/2000·Rc/Sc/1000 = s·10.25·Rc/Sc.
    // Row 5 = -s·(2·800/2000·R1/S1 + 3·1000/2000·Rc/Sc).
    const double erwartet[5][6] = {
        {},
        {0, 10, 45, 2.0 * 10 / 22, 10.25 * 45 / 80, -(0.8 * 10 / 22 + 1.5 * 45 / 80)},
        {0, 12, 50, 2.0 * 12 / 22, 10.25 * 50 / 90, -(0.8 * 12 / 22 + 1.5 * 50 / 90)},
        {0, 8, 30, -2.0 * 8 / 14, -10.25 * 30 / 50, 0.8 * 8 / 14 + 1.5 * 30 / 50},
        {0, 6, 30, -2.0 * 6 / 14, -10.25 * 30 / 55, 0.8 * 6 / 14 + 1.5 * 30 / 55},
    };
    for (int k = 1; k <= 4; ++k)
        for (int z = 1; z <= 5; ++z)
            EXPECT_FLOAT_EQ(t(k, z), static_cast<float>(erwartet[k][z])) << k << "/" << z;
    EXPECT_NEAR(t(1, 3), 0.909091, 1e-6);
    EXPECT_NEAR(t(4, 5), 1.161039, 1e-6);
}

TEST(Katzradkraefte, RowsTrolleyTravelTurnedTrolleyAndIndoors) {
    Katzradeingaben e = eingaben();
    e.katzrichtung = {2, 1, 1};
    project::Katzradkrafttafel t;
    ASSERT_TRUE(
        katzradgrundlasten(e, 0, 1, katzradlasten(katze(), core::Krantyp::zweiträger, 0), t));
    // Axles as pairs {1, 3}, {2, 4}, L = 2500; turned round: the first axle negative.
    // S1 = 18 for both; Sc: 45+25 = 70, 50+20 = 70, 30+40 = 70, 30+35 = 65.
    // Row 3 = s·5000·800/2500/1000·R1/S1 = s·1.6·R1/S1; row 4 = s·8.2·Rc/Sc; no wind.
    const double erwartet[5][3] = {{},
                                   {-1.6 * 10 / 18, -8.2 * 45 / 70},
                                   {1.6 * 12 / 18, 8.2 * 50 / 70},
                                   {-1.6 * 8 / 18, -8.2 * 30 / 70},
                                   {1.6 * 6 / 18, 8.2 * 30 / 65}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(t(k, 3), static_cast<float>(erwartet[k][0])) << k;
        EXPECT_FLOAT_EQ(t(k, 4), static_cast<float>(erwartet[k][1])) << k;
        EXPECT_EQ(t(k, 5), 0) << k;
    }
    // Crane travel indoors: no wind either.
    e.hallenbetrieb = true;
    ASSERT_TRUE(
        katzradgrundlasten(e, 0, 0, katzradlasten(katze(), core::Krantyp::zweiträger, 0), t));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(t(k, 5), 0) << k;
}

TEST(Katzradkraefte, SuspensionCraneHalvesLoadsOnlyWithLa) {
    struct Fall {
        int16_t krantyp;
        float La;
        float faktor;
    };
    for (const Fall f : {Fall{3, 400, 0.5f}, Fall{4, 1, 0.5f}, Fall{3, 0, 1}, Fall{1, 400, 1}}) {
        const Katzradlasten R = katzradlasten(katze(), core::zweiträgerkrantyp(f.krantyp), f.La);
        EXPECT_EQ(R[1][1], 10 * f.faktor) << f.krantyp << " " << f.La;
        EXPECT_EQ(R[4][3], 30 * f.faktor) << f.krantyp << " " << f.La;
    }
    // Halved loads leave the shares of rows 3 and 4 alone, rows 1 and 2 halve.
    const Katzradeingaben e = eingaben();
    project::Katzradkrafttafel voll, halb;
    ASSERT_TRUE(katzradgrundlasten(
        e, 0, 0, katzradlasten(katze(), core::Krantyp::zweiträgerHängekran, 0), voll));
    ASSERT_TRUE(katzradgrundlasten(
        e, 0, 0, katzradlasten(katze(), core::Krantyp::zweiträgerHängekran, 400), halb));
    EXPECT_FLOAT_EQ(halb(2, 1), 6);
    EXPECT_FLOAT_EQ(halb(1, 2), 22.5f);
    EXPECT_FLOAT_EQ(halb(1, 3), voll(1, 3));
    EXPECT_FLOAT_EQ(halb(3, 4), voll(3, 4));
}

TEST(Katzradkraefte, ZeroLeverBaseOrPairSumGivesNoRows) {
    const Katzradeingaben e = eingaben();
    project::Katzradkrafttafel t;
    // No hoist load on rail 2.
    Laufkatzwerte k = katze();
    for (int c = 2; c <= 3; ++c) k.lasten[c][3] = k.lasten[c][4] = 0;
    EXPECT_FALSE(katzradgrundlasten(e, 0, 0, katzradlasten(k, core::Krantyp::zweiträger, 0), t));
    // Over the axles the same trolley has its sums.
    EXPECT_TRUE(katzradgrundlasten(e, 0, 1, katzradlasten(k, core::Krantyp::zweiträger, 0), t));
    const Katzradbeschleunigung b{0.3f, 0.2f};
    EXPECT_FALSE(katzradrichtung(b, 0, 2000));
    EXPECT_FALSE(katzradrichtung(b, 2500, 0));
}

TEST(Katzradkraefte, GoverningAccelerationsAndDirection) {
    Katzradeingaben e;
    e.accka = 0.25f;
    e.verzka = 0.3f;
    e.acc = 0.2f;
    e.verz = 0.15f;
    Katzradbeschleunigung b = katzradbeschleunigungen(e);
    EXPECT_FLOAT_EQ(b.katz, 0.3f);
    EXPECT_FLOAT_EQ(b.kran, 0.2f);
    // 0.3 / 2500 = 0.00012 > 0.2 / 2000 = 0.0001: trolley travel governs.
    EXPECT_EQ(katzradrichtung(b, 2500, 2000), 1);
    // 0.3 / 3200 = 0.0000938 < 0.0001.
    EXPECT_EQ(katzradrichtung(b, 3200, 2000), 0);
    // Equal ratios: crane travel.
    EXPECT_EQ(katzradrichtung(b, 3000, 2000), 0);

    // Without accelerations: 1000 · 6 kN / (5000 + 20000) kg = 0.24 for the trolley,
    // 1000 · 15 / (40000 + 20000) = 0.25 for the crane, the larger force each.
    e = {};
    e.fantrka = 4;
    e.fbremska = 6;
    e.gesamtkatzmasse = 5000;
    e.gesamtlastmasse = 20000;
    e.fantr = 15;
    e.fbrems = 12;
    e.gesamtmasse = 40000;
    b = katzradbeschleunigungen(e);
    EXPECT_FLOAT_EQ(b.katz, 0.24f);
    EXPECT_FLOAT_EQ(b.kran, 0.25f);
    // No mass: no acceleration, never inf.
    e.gesamtkatzmasse = e.gesamtlastmasse = e.gesamtmasse = 0;
    b = katzradbeschleunigungen(e);
    EXPECT_EQ(b.katz, 0);
    EXPECT_EQ(b.kran, 0);
}

TEST(Katzradkraefte, EmergencyStopOfTrolleyTravelLeavesTheCranesValue) {
    Katzradeingaben e;
    e.notverz = 0.5f;
    e.fnotauska = 10;
    e.gesamtkatzmasse = 5000;
    e.gesamtlastmasse = 20000;
    // 1000 · 10 / 25000 = 0.4 when trolley travel governs.
    EXPECT_FLOAT_EQ(notverzögerung(e, 1), 0.4f);
    EXPECT_FLOAT_EQ(notverzögerung(e, 0), 0.5f);
    EXPECT_FLOAT_EQ(e.notverz, 0.5f);
}

TEST(Katzradkraefte, GroupingOfIdenticalTrolleys) {
    Katzradträger träger;
    träger.namen = {"ZK 20t", "ZK 20t", "ZK 20t"};
    const std::array<int16_t, 3> gleichrum{1, 1, 1};
    struct Fall {
        const char* name;
        int16_t n, kontakt;
        std::array<std::string, 3> namen;
        std::array<std::string, 3> W, B;
        std::array<int16_t, 3> richtung;
        std::array<int16_t, 3> gruppe;
    };
    const Fall fälle[] = {
        {"one trolley",
         1,
         0,
         {"A", "A", "A"},
         {"40", "40", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 1, 2}},
        {"three alike",
         3,
         0,
         {"A", "A", "A"},
         {"40", "40", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 0, 0}},
        // W typed as "40,0" differs from "40" as text.
        {"W typed otherwise",
         2,
         0,
         {"A", "A", "A"},
         {"40", "40,0", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 1, 2}},
        {"point contact ignores W",
         2,
         1,
         {"A", "A", "A"},
         {"40", "50", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 0, 2}},
        {"point contact compares B",
         2,
         1,
         {"A", "A", "A"},
         {"40", "40", "40"},
         {"45", "50", "45"},
         gleichrum,
         {0, 1, 2}},
        {"turned round",
         2,
         0,
         {"A", "A", "A"},
         {"40", "40", "40"},
         {"45", "45", "45"},
         {1, 2, 1},
         {0, 1, 2}},
        {"second and third alike",
         3,
         0,
         {"A", "B", "B"},
         {"40", "40", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 1, 1}},
        {"third like first",
         3,
         0,
         {"A", "B", "A"},
         {"40", "40", "40"},
         {"45", "45", "45"},
         gleichrum,
         {0, 1, 0}},
    };
    for (const Fall& f : fälle) {
        Katzradwerte rad = raddaten(f.kontakt);
        träger.namen = f.namen;
        for (int i = 0; i < 3; ++i) {
            rad.satz[i]->W = f.W[i];
            rad.satz[i]->B = f.B[i];
        }
        EXPECT_EQ(gleichekatzen(f.n, träger, rad, f.richtung), f.gruppe) << f.name;
    }
    // Another wheel material: no grouping.
    Katzradwerte rad = raddaten(0);
    rad.satz[1]->werkstoff = "S355";
    träger.namen = {"A", "A", "A"};
    EXPECT_EQ(gleichekatzen(2, träger, rad, gleichrum), (std::array<int16_t, 3>{0, 1, 2}));
}

TEST(Katzradkraefte, DesignContactForceByHand) {
    const double pi = 3.141592;
    // Line contact on a girder rail (crane type 1): bh 60, r3 5, W 40; cast-iron wheel
    // Dw 315 HBW 260 on a rail HBW 146, class 1 on a rigid rail.
    Katzradwerte rad = raddaten(0);
    rad.schienenhbw = 146;
    Katzradsatzwerte satz = *rad.satz[0];
    satz.werkstoffgruppe = 1;
    satz.hbw = 260;
    Katzradkontakt k = katzradkontakt(core::Krantyp::zweiträger, rad, satz, 60.0f, 315);
    const double f1 = (0.15 * 5 / 40 + 0.58) / 0.7;  // 0.855357
    EXPECT_FLOAT_EQ(k.kantenfaktor, static_cast<float>(f1));
    EXPECT_FLOAT_EQ(k.toleranzfaktor, 0.9f);
    EXPECT_FLOAT_EQ(k.kontaktbreite, 50);  // 60 - 2·5
    // Rail side governs: f1·f2·(1 - 0.3²)·b·Dw·π·(7·146)²/1.1/E/1000, E of cast iron.
    const double schiene =
        f1 * 0.9 * (1 - 0.09) * 50 * 315 * pi * std::pow(7 * 146, 2) / 1.1 / 191500 / 1000;
    EXPECT_NEAR(schiene, 171.87, 0.005);
    EXPECT_NEAR(k.FRd, schiene, 1e-3);

    // Point contact: factors 1, the narrower of 60 - 2·5 = 50 and B 45 - 2·4 = 37; steel wheel
    // Dw 400 HBW 300 on a rail HBW 250: rail side (7·250)² < wheel side (7·300)².
    rad = raddaten(1);
    rad.schienenhbw = 250;
    satz = *rad.satz[0];
    satz.werkstoffgruppe = 0;
    satz.hbw = 300;
    k = katzradkontakt(core::Krantyp::zweiträger, rad, satz, 60.0f, 400);
    EXPECT_EQ(k.kantenfaktor, 1);
    EXPECT_EQ(k.toleranzfaktor, 1);
    EXPECT_FLOAT_EQ(k.kontaktbreite, 37);
    const double punkt = (1 - 0.09) * 37 * 400 * pi * std::pow(7 * 250, 2) / 1.1 / 210000 / 1000;
    EXPECT_NEAR(k.FRd, punkt, 1e-3);

    // Crane type 2, line contact: the tolerance factor goes by class and bedding whatever the
    // crane type, class 3 on a rigid rail 0.8.
    rad = raddaten(0);
    rad.toleranzklasse = "3";
    EXPECT_FLOAT_EQ(katzradkontakt(core::Krantyp::zweiträgerAchtrad, rad, *rad.satz[0], 60.0f, 315)
                        .toleranzfaktor,
                    0.8f);
    // Suspension crane: width b and edge radius from the wheel set, elastic mounting (class 2,
    // index 1: 0.9); f1 from 4 / 40 = 0.1: 0.85.
    rad.toleranzklasse = "2";
    rad.lagerung = 1;
    k = katzradkontakt(core::Krantyp::zweiträgerHängekran, rad, *rad.satz[0], std::nullopt, 315);
    EXPECT_FLOAT_EQ(k.kontaktbreite, 45);
    EXPECT_FLOAT_EQ(k.kantenfaktor, 0.85f);
    EXPECT_FLOAT_EQ(k.toleranzfaktor, 0.9f);
    // A girder without its rail: no width, no force.
    EXPECT_EQ(katzradkontakt(core::Krantyp::zweiträger, rad, *rad.satz[0], std::nullopt, 315).FRd,
              0);
}

}  // namespace
}  // namespace torvel::duo::statik
