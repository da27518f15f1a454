#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/TempDir.h"
#include "project/files/Kopftraegerleser.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "solo/tests/Kranprojektordner.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using project::test::lies;
using project::test::schreibe;

using test::Kranprojektordner;
using test::mitZeilen;
using test::quelle;
const Datenbankpfade seed(quelle);

std::string ersteZeilen(const std::string& satz, int anzahl) {
    auto z = project::test::zeilen(satz);
    z.resize(static_cast<std::size_t>(anzahl));
    return project::test::zeilentext(z);
}

TEST(KtlesenET, KT300x200WithoutGuideRollersByHand) {
    float gesamt = 100;
    const auto k = ktlesenET(seed.pathdbkt / "KT 300x200", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->führungsweite, 2500 + 2 * 120);  // 2740
    EXPECT_FLOAT_EQ(k->länge, 2 * 250 + 2500);          // 3000
    EXPECT_FLOAT_EQ(k->kthöhe, 300);
    EXPECT_FLOAT_EQ(k->ktrbreite, 200);
    EXPECT_FLOAT_EQ(k->schottbreitekt, 200 - 8 - 8);
    EXPECT_FLOAT_EQ(k->steghöhekt, 300 - 12 - 12);
    EXPECT_FLOAT_EQ(k->pufferhöhe, 180);
    EXPECT_FLOAT_EQ(k->lichtehöhe, 60);
    EXPECT_FLOAT_EQ(k->Drad, 200);
    EXPECT_NEAR(*k->fyktnaht, 355 / 1.1, 1e-3);  // 322.727
    EXPECT_EQ(k->ktanschluss, 0);                // first flag set: type A
    EXPECT_EQ(k->werkstoffkt, "S235JR , EN 10025-2");
    EXPECT_FLOAT_EQ(k->q.Axkt, 9216);
    EXPECT_FLOAT_EQ(k->q.Iykt, 0.12762317E+09f);
    // Line 6 (d) is 0: the closed box in both blocks; the shear centre after zs.
    EXPECT_FLOAT_EQ(k->q.Izkt, 0.56721408E+08f);
    EXPECT_FLOAT_EQ(k->q.psikt, 0);
    EXPECT_FLOAT_EQ(k->q.zs, 144);
    EXPECT_FLOAT_EQ(k->q.ysmp, 0);
    EXPECT_FLOAT_EQ(k->q.zsmp, 144);
    // ehskt(1, 6) = -1.6924827E-06 is not above 0: no sign change.
    EXPECT_FLOAT_EQ(k->ehskt[0][0], 0.10850695E-03f);
    EXPECT_FLOAT_EQ(k->ehskt[0][5], -0.16924827E-05f);
    EXPECT_FLOAT_EQ(k->ehskt[3][1], -0.23356260E-03f);
    // m = 2 x (45 + 12) + 3000 x 7.85 x 9216 / 1e6 = 114 + 217.0368 = 331.0368 kg
    const double m = 2 * (45 + 12) + 3000 * 7.85 * 9216 / 1e6;
    EXPECT_NEAR(m, 331.037, 1e-3);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(k->kranradlast(i, 0), m / 2 * 9.81 / 1000, 1e-5);
    EXPECT_NEAR(k->kranradlast(1, 0), 1.62374, 1e-5);
    float summe = 0;
    for (const auto& zeile : k->kranradlast.zeilen())
        for (float wert : zeile) summe += wert;
    EXPECT_NEAR(summe, 4 * 1.623735, 1e-4);  // every other cell 0
    EXPECT_NEAR(gesamt, 100 + 2 * m, 1e-3);  // +662.074
}

// The unit stresses the proofs take from the sample's end carriage, by hand. Box H 300, B 200,
// flanges 12, webs 8 (centre lines: flanges 288 apart, webs at y = +-96):
//   A  = 2 x 200 x 12 + 2 x 276 x 8 = 9 216 mm2            N:  1/A = 1.0851e-4
//   Iy = 2 x 200 x 12 x 144^2 + 2 x 8 x 276^3/12 + 2 x 200 x 12^3/12 = 1.2762e8 mm4
//   points at the webs, z = +-(144 - 6) = +-138:            My: z/Iy = 1.0813e-6
//   Iz = 5.6721e7 (engine), y = +-96:                       Mz: y/Iz = 1.6925e-6
//   Qz at the web top: tau = Q S/(Iy t), S = 200 x 12 x 144 = 345 600, t = 2 x 8:
//                                                           Qz: 345 600/(1.2762e8 x 16) = 1.6925e-4
//   Mx (Bredt): tau = T/(2 Am t), Am = 188 x 288 = 54 144 (the engine's cell: webs
//   184 + 4 apart), t = 8:                                  Mx: 1/(2 x 54 144 x 8) = 1.1543e-6
// The open section through an opening d gave 25 times these for Qz and Mx.
TEST(KtlesenET, SampleEndCarriageUnitStressesByHand) {
    float gesamt = 0;
    const auto k = ktlesenET(seed.pathdbkt / "KT 300x200", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    const double A = 2 * 200 * 12 + 2 * 276 * 8;
    const double Iy = 2 * 200 * 12 * 144.0 * 144 + 2 * 8 * std::pow(276.0, 3) / 12 +
                      2 * 200 * std::pow(12.0, 3) / 12;
    EXPECT_NEAR(A, 9216, 1e-9);
    EXPECT_NEAR(Iy / 0.12762317E+09, 1, 1e-5);
    const double S = 200 * 12 * 144.0;
    for (const auto& p : k->ehskt) {
        EXPECT_NEAR(p[0], 1 / A, 1e-9);
        EXPECT_NEAR(std::abs(p[2]), S / (Iy * 16), 2e-4 * S / (Iy * 16));
        EXPECT_NEAR(p[3], 1 / (2 * 188.0 * 288 * 8), 1e-4 * 1 / (2 * 188.0 * 288 * 8));
        EXPECT_NEAR(std::abs(p[4]), 138 / Iy, 1e-4 * 138 / Iy);
        EXPECT_NEAR(std::abs(p[5]), 96 / k->q.Izkt, 1e-4 * 96 / k->q.Izkt);
        EXPECT_LT(p[2], 3e-4f);  // a closed box, not the open section
        EXPECT_LT(p[3], 2e-6f);
    }
}

TEST(KtlesenET, GuideRollersStrengthZeroSecondBlockAndSignsOnFixtures) {
    TempDir t;
    const std::string satz = lies(seed.pathdbkt / "KT 300x200");
    // Guide rollers add line 21 (18 kg) to one end carriage.
    float gesamt = 0;
    ASSERT_TRUE(ktlesenET(seed.pathdbkt / "KT 300x200", 2500, 1, gesamt));
    EXPECT_NEAR(gesamt, 2 * (2 * (45 + 12) + 18 + 3000 * 7.85 * 9216 / 1e6), 1e-3);

    // A strength of 0 stands for 235; both flags set give type B, neither type C.
    schreibe(t / "fy0", mitZeilen(mitZeilen(satz, 17, {"#TRUE#", "#TRUE#"}), 24, {"0"}));
    gesamt = 0;
    auto k = ktlesenET(t / "fy0", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_NEAR(*k->fyktnaht, 235 / 1.1, 1e-3);  // 213.636
    EXPECT_EQ(k->ktanschluss, 1);
    schreibe(t / "C", mitZeilen(satz, 17, {"#FALSE#", "#FALSE#"}));
    k = ktlesenET(t / "C", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ktanschluss, 2);

    // d = 0: the second block (lines 71 on) gives Izkt, psikt and the stress points; its
    // ehskt(1, 6) = 2.5 > 0 turns values 3, 4 and 6 of all four points.
    std::string zweiter = mitZeilen(satz, 6, {"0"});
    zweiter = mitZeilen(zweiter, 76, {"7.5E+07"});
    zweiter = mitZeilen(zweiter, 79, {"0.25"});
    zweiter = mitZeilen(zweiter, 82, {"1", "2", "3", "4", "5", "2.5", "7"});
    schreibe(t / "d0", zweiter);
    k = ktlesenET(t / "d0", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->q.Izkt, 7.5E+07f);
    EXPECT_FLOAT_EQ(k->q.psikt, 0.25f);
    EXPECT_EQ(k->ehskt[0], (std::array<float, 7>{1, 2, -3, -4, 5, -2.5f, 7}));
    EXPECT_FLOAT_EQ(k->ehskt[1][2], -0.16924826E-03f);  // line 91 turned
    EXPECT_FLOAT_EQ(k->ehskt[1][1], -0.23356260E-03f);  // line 90 kept
    // With d not 0 the same second block is ignored.
    schreibe(t / "d90", mitZeilen(zweiter, 6, {"90"}));
    k = ktlesenET(t / "d90", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->q.Izkt, 0.56721408E+08f);
    EXPECT_FLOAT_EQ(k->ehskt[0][0], 0.10850695E-03f);

    // A stored zs that is not negative: the shear centre lies in the centroid, and the pair
    // that follows is still passed over before the stress points.
    schreibe(t / "zs", mitZeilen(satz, 39, {"50"}));
    k = ktlesenET(t / "zs", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->q.zs, 50);
    EXPECT_FLOAT_EQ(k->q.ysmp, 0);
    EXPECT_FLOAT_EQ(k->q.zsmp, 50);
    EXPECT_FLOAT_EQ(k->ehskt[0][0], 0.10850695E-03f);

    // A record of the older layout: line 22 is the material, Drad 100, no strength.
    auto z = project::test::zeilen(satz);
    z.erase(z.begin() + 21, z.begin() + 24);
    schreibe(t / "alt", project::test::zeilentext(z));
    k = ktlesenET(t / "alt", 2500, 0, gesamt);
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->Drad, 100);
    EXPECT_FALSE(k->fyktnaht);
    EXPECT_FLOAT_EQ(k->q.Axkt, 9216);
}

// The record already read gives what its file gives: the seed records, the layouts above
// (type C, d = 0 with the turned second block), a short, a damaged and a missing record.
TEST(KtlesenET, ARecordAlreadyReadGivesWhatItsFileGives) {
    TempDir t;
    const std::string satz = lies(seed.pathdbkt / "KT 300x200");
    std::string zweiter = mitZeilen(satz, 6, {"0"});
    zweiter = mitZeilen(zweiter, 82, {"1", "2", "3", "4", "5", "2.5", "7"});
    schreibe(t / "C", mitZeilen(satz, 17, {"#FALSE#", "#FALSE#"}));
    schreibe(t / "d0", zweiter);
    schreibe(t / "kurz", ersteZeilen(satz, 40));
    schreibe(t / "text", mitZeilen(satz, 7, {"\"hoch\""}));
    const auto werte = [](const std::optional<Kastenkopftrdaten>& k, float gesamt) {
        if (!k) return std::vector<float>{gesamt};
        return std::vector<float>{gesamt,         k->führungsweite,     k->Drad,
                                  k->q.Izkt,      k->q.psikt,           k->ehskt[0][2],
                                  k->ehskt[3][6], k->kranradlast(1, 0), float(k->ktanschluss)};
    };
    for (const fs::path& datei :
         {seed.pathdbkt / "KT 300x200", seed.pathdbkt / "KT 300x200 S355",
          seed.pathdbkt / "KT 400x250 C", t / "C", t / "d0", t / "kurz", t / "text", t / "fehlt"}) {
        float ausdatei = 7, aussatz = 7;
        const auto erwartet = ktlesenET(datei, 2500, 1, ausdatei);
        const auto gelesen = ktlesenET(database::kopftrfelderlesen(datei), 2500, 1, aussatz);
        EXPECT_EQ(gelesen.has_value(), erwartet.has_value()) << datei;
        EXPECT_EQ(werte(gelesen, aussatz), werte(erwartet, ausdatei)) << datei;
    }
    float gesamt = 7;
    EXPECT_TRUE(ktlesenET(database::kopftrfelderlesen(t / "d0"), 2500, 0, gesamt));
}

TEST(KtlesenET, MissingShortOrDamagedRecordIsAFailureAndAddsNothing) {
    TempDir t;
    const std::string satz = lies(seed.pathdbkt / "KT 300x200");
    schreibe(t / "kurz", ersteZeilen(satz, 40));
    schreibe(t / "text", mitZeilen(satz, 7, {"\"hoch\""}));
    for (const fs::path& datei : {t / "fehlt", t / "kurz", t / "text"}) {
        float gesamt = 7;
        EXPECT_FALSE(ktlesenET(datei, 2500, 0, gesamt)) << datei;
        EXPECT_FLOAT_EQ(gesamt, 7);
    }
}

TEST(HProfktlesenET, HPHEB300ByHand) {
    float gesamt = 0;
    const auto h = project::HProfktlesenET(seed.pathdbHprofKt / "HP HEB 300", 3000, 0, gesamt);
    ASSERT_TRUE(h);
    EXPECT_FLOAT_EQ(h->führungsweite, 3000 + 2 * 250);  // 3500
    EXPECT_FLOAT_EQ(h->länge, 2 * 300 + 3000);          // 3600
    EXPECT_FLOAT_EQ(h->steghöhekt, 300 - 19 - 19);      // 262
    EXPECT_FLOAT_EQ(h->Drad, 250);
    EXPECT_EQ(h->ktanschluss, 1);
    // zs -140.5 stored negative: the shear centre (0, 140.5) follows.
    EXPECT_FLOAT_EQ(h->q.zs, 140.5f);
    EXPECT_FLOAT_EQ(h->q.zsmp, 140.5f);
    // m = 2 x (60 + 15) + 3600 x 7.85 x 14907.78 / 1e6 = 150 + 421.2939 = 571.2939 kg
    const double m = 2 * (60 + 15) + 3600 * 7.85 * 14907.78 / 1e6;
    EXPECT_NEAR(h->kranradlast[0][3], m / 2 * 9.81 / 1000, 1e-5);
    EXPECT_NEAR(h->kranradlast[0][3], 2.80220, 1e-5);
    EXPECT_NEAR(gesamt, 2 * m, 1e-3);  // 1142.59
    EXPECT_NEAR(gesamt, 1142.59, 1e-2);
}

TEST(Hktlesen, HKU200PlatteWithAndWithoutGuideRollersByHand) {
    float gesamt = 0;
    const auto h = project::hktlesen(seed.pathdbhkt / "HK U 200 Platte", 2500, 0, gesamt);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->hkttyp, 2);
    EXPECT_FLOAT_EQ(h->KtrAS, 75 - 8.5f - 10);          // g3 - g5 - g7 = 56.5
    EXPECT_FLOAT_EQ(h->ktrbreite, 2 * 75 + 100);        // 250
    EXPECT_FLOAT_EQ(h->führungsweite, 2500 + 2 * 150);  // 2800
    EXPECT_FLOAT_EQ(h->zhebel, 200.0f / 2 - 60);        // 40
    EXPECT_FLOAT_EQ(h->zhebel1, -60);
    EXPECT_NEAR(*h->fyktnaht, 355 / 1.1, 1e-3);
    // f = 8 x 30 (g1 = 500 not 0) + 2 x 8 + 4 x 12 = 304; mb = 2900 x 7.85 x 10084.14 / 1e6
    const double f = 8 * 30 + 2 * 8 + 4 * 12;
    const double mb = (2 * 200 + 2500) * 7.85 * 10084.14 / 1e6;
    EXPECT_NEAR(h->radlast[0][2], 9.81 * (f / 2 + mb / 2) / 1000, 1e-5);
    EXPECT_NEAR(h->radlast[0][2], 2.61714, 1e-5);
    EXPECT_NEAR(gesamt, 2 * f + 2 * mb, 1e-3);  // 1067.13
    // The shear-centre pair is read although s8 = -94.25 ... and kept by sign.
    EXPECT_FLOAT_EQ(h->q.zsmp, 94.24999f);

    gesamt = 0;
    const auto r = project::hktlesen(seed.pathdbhkt / "HK U 200 Platte", 2500, 1, gesamt);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->zhebel, 200.0f / 2 - 80);  // kthöhe / 2 - g13 = 20
    EXPECT_FLOAT_EQ(r->zhebel1, -(80 + 60));      // -140
    EXPECT_NEAR(gesamt, 2 * (f + 4 * 10) + 2 * mb, 1e-3);
}

// The suspension sample's end carriage "HK HEB 240" at its wheel base R 1800 with guide
// rollers: under the runway (type 0), so the rollers count eight times, and L10 = 600 doubles
// the wheel blocks.
TEST(Hktlesen, HKHEB240OfTheSuspensionSampleByHand) {
    float gesamt = 0;
    const auto h = project::hktlesen(seed.pathdbhkt / "HK HEB 240", 1800, 1, gesamt);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->hkttyp, 0);
    EXPECT_FLOAT_EQ(h->Drad, 160);
    EXPECT_FLOAT_EQ(h->ktrbreite, 240);       // the larger of BO and BU
    EXPECT_FLOAT_EQ(h->führungsweite, 1800);  // R under the runway
    EXPECT_FLOAT_EQ(h->ktlänge, 1800 + 2 * 200);
    EXPECT_FLOAT_EQ(h->zhebel, -(80 + 240.0f / 2));  // -(US + H / 2) = -200
    EXPECT_FLOAT_EQ(h->zhebel1, -(80 + 240));
    // f = 2 x 4 x 40 + 2 x 10 + 4 x 15 + 8 x 12 = 496; mb = 2200 x 7.85 x 10598.56 / 1e6
    // = 183.037; one wheel 9.81 (496 / 2 + 183.037 / 2) / 1000 = 3.33068 kN; both end
    // carriages 2 (496 + 183.037) = 1358.07 kg.
    const double f = 2 * 4 * 40 + 2 * 10 + 4 * 15 + 8 * 12;
    const double mb = 2200 * 7.85 * 10598.56 / 1e6;
    EXPECT_NEAR(mb, 183.037, 1e-3);
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(h->radlast[0][j], 3.33068, 1e-5) << j;
    EXPECT_NEAR(h->radlast[0][1], 9.81 * (f / 2 + mb / 2) / 1000, 1e-5);
    EXPECT_NEAR(gesamt, 1358.07, 1e-2);
}

// The project's files of p as they are now.
Berichtsdateien jetzt(const Kranprojektordner& p, core::Krantyp krantyp) {
    return berichtsdateienlesen(p.pathakt, p.db, krantyp);
}

TEST(Dsglesen, BoxHProfileAndSuspensionEndCarriages) {
    core::test::TempDir t;
    {
        Kranprojektordner k(t / "k", 0, "KT 300x200", {"EK 5t", "0", "0"}, 1);
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data/EPROJEKTE/sample/Basisdaten", k.pathakt);
        Dsgwerte w;
        w.krantyp = core::Krantyp::einträgerHängekran;
        ASSERT_TRUE(
            Dsglesen(k.db, jetzt(k, core::Krantyp::einträgerUntergurtkatze), "KT 300x200", w));
        EXPECT_EQ(w.krantyp, core::Krantyp::einträgerUntergurtkatze);  // from the base data
        EXPECT_FLOAT_EQ(w.spurspielalt, 10);                           // "Spiel="
        EXPECT_FLOAT_EQ(w.kopfbreitealt, 65);                          // "Schienenkopf="
        EXPECT_EQ(w.führungalt, 1);                                    // guide rollers
        EXPECT_FLOAT_EQ(w.führungsweite, 2500 + 2 * 120);
        EXPECT_FLOAT_EQ(w.Dradalt, 200);

        // An H-profile end carriage gives its wheel and keeps the guide width.
        w.führungsweite = 1234;
        ASSERT_TRUE(
            Dsglesen(k.db, jetzt(k, core::Krantyp::einträgerUntergurtkatze), "HP HEB 300", w));
        EXPECT_FLOAT_EQ(w.Dradalt, 250);
        EXPECT_FLOAT_EQ(w.führungsweite, 1234);
        EXPECT_FALSE(Dsglesen(k.db, jetzt(k, core::Krantyp::einträgerUntergurtkatze), "fehlt", w));
    }
    Kranprojektordner h(t / "h", 2, "HK U 200 Platte", {"EK 5t", "0", "0"}, 0);
    schreibe(h.pathakt / "Basisdaten", [] {
        auto z = project::test::zeilen(
            lies(fs::path(TORVEL_SOURCE_DIR) / "data/EPROJEKTE/sample/Basisdaten"));
        z[2] = "#FALSE#";
        z[4] = "#TRUE#";
        return project::test::zeilentext(z);
    }());
    Dsgwerte w;
    ASSERT_TRUE(Dsglesen(h.db, jetzt(h, core::Krantyp::einträgerHängekran), "HK U 200 Platte", w));
    EXPECT_EQ(w.krantyp, core::Krantyp::einträgerHängekran);
    EXPECT_EQ(w.führungalt, 0);
    EXPECT_FLOAT_EQ(w.führungsweite, 2500 + 2 * 150);
    EXPECT_FLOAT_EQ(w.Dradalt, 125);
    EXPECT_FLOAT_EQ(w.ktl10, 500);
    // Without crane data: failure.
    fs::remove(krandatenpfad(h.pathakt));
    EXPECT_FALSE(Dsglesen(h.db, jetzt(h, core::Krantyp::einträgerHängekran), "HK U 200 Platte", w));
}

}  // namespace
}  // namespace torvel::solo
