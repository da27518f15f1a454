// The trolley-wheel run on a copy of the underslung sample project: the inputs it gathers from
// the project's files and records, the values it puts into the wheel page and KranradSmc,
// and where it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "project/files/KranradSmc.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Raddaten.h"
#include "solo/tests/Radprobelauf.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

using test::schreibe;

// With a trolley-wheel file and one trip of trolley 1.
struct Probelauf : test::Radprobelauf {
    Probelauf() : Radprobelauf(project::Fahrtwerte{5000, 5600, 5000, 100}) {
        EXPECT_TRUE(
            katzradschreiben(a.pathakt, Katzraddaten{}, core::Krantyp::einträgerUntergurtkatze));
    }
};

// What the sample's files hold: Basisdaten (capacity, span, cycles in thousands, kQ, crane
// path, the collective), Antriebsdaten (crane 40 m/min, 0.2 m/s²; trolley 20 m/min,
// 0.3 m/s²), the girder's 300 mm bottom flange and the records "EK 10t Schwinge" and "EK 5t".
TEST(Katzradlauf, GathersTheSampleInputsFromItsFiles) {
    Probelauf p;
    const Katzradlesung l = katzradspektrumlesen(p.a, 2);
    ASSERT_TRUE(l.eingaben) << l.meldung;
    const Katzradspektrumeingaben& e = *l.eingaben;
    EXPECT_EQ(e.anzahlkatzen, 2);
    EXPECT_FLOAT_EQ(e.tragfähigkeit, 150);
    EXPECT_FLOAT_EQ(e.span, 16000);
    EXPECT_FLOAT_EQ(e.csumme, 630);
    EXPECT_FLOAT_EQ(e.kQ, 0.2415f);
    EXPECT_FLOAT_EQ(e.kranweg0, 40);
    EXPECT_EQ(e.kollektiv, (project::Kollektivstufen{{150, 20}, {75, 30}, {30, 50}}));
    EXPECT_FLOAT_EQ(e.vK, 40);
    EXPECT_FLOAT_EQ(e.aK, 0.2f);
    EXPECT_FLOAT_EQ(e.vT, 20);
    EXPECT_FLOAT_EQ(e.aT, 0.3f);
    EXPECT_FLOAT_EQ(e.bu, 300);
    EXPECT_FLOAT_EQ(e.iR, 30);  // value 9 of the first record
    EXPECT_FLOAT_EQ(e.w3, 2);
    EXPECT_TRUE(e.prozent);
    const Spektrumlaufkatze& k = e.katzen[0];
    EXPECT_FLOAT_EQ(k.mT, 1100);
    EXPECT_FLOAT_EQ(k.mLAM, 80);
    EXPECT_FLOAT_EQ(k.Q, 10000);
    EXPECT_FLOAT_EQ(k.eT, 450);  // values 7, 8, 10
    EXPECT_FLOAT_EQ(k.eQ, 160);
    EXPECT_FLOAT_EQ(k.z, 400);
    EXPECT_FLOAT_EQ(k.a1, 950);
    EXPECT_FLOAT_EQ(k.a2, 2750);
    EXPECT_FLOAT_EQ(k.D, 200);
    // The record's last six loads: rows 1, 2 of load cases 1, 2, 3.
    EXPECT_FLOAT_EQ(k.R[1][1], 3.447125f);
    EXPECT_FLOAT_EQ(k.R[2][1], 1.948375f);
    EXPECT_FLOAT_EQ(k.R[1][2], 39.8286f);
    EXPECT_FLOAT_EQ(k.R[2][2], 9.6138f);
    EXPECT_FLOAT_EQ(k.R[1][3], 23.3478f);
    EXPECT_FLOAT_EQ(k.R[2][3], 26.0946f);
    EXPECT_FLOAT_EQ(e.katzen[1].Q, 5000);
}

// A record handed in (the report run's) gives the trolleys' masses and their wheels alike: the
// trolley records spoilt after its read change nothing. Without it the run reads the files as
// they are now, and the spoilt records stop it.
TEST(Katzradlauf, TakesTheTrolleysAndTheirWheelsFromTheRecordHandedIn) {
    Probelauf p;
    p.a.dateien = std::make_shared<const Berichtsdateien>(
        berichtsdateienlesen(p.a.pathakt, p.a.db, p.a.krantyp));
    for (const char* name : {"EK 10t Schwinge", "EK 5t"}) schreibe(p.a.db.pathdbek / name, "x\r\n");
    const Katzradlesung l = katzradspektrumlesen(p.a, 2);
    ASSERT_TRUE(l.eingaben) << l.meldung;
    EXPECT_EQ(l.eingaben->anzahlkatzen, 2);
    // "EK 10t Schwinge" as in the sample: W1 1100, D 200, row 1 of load case 1.
    EXPECT_FLOAT_EQ(l.eingaben->katzen[0].mT, 1100);
    EXPECT_FLOAT_EQ(l.eingaben->katzen[0].D, 200);
    EXPECT_FLOAT_EQ(l.eingaben->katzen[0].R[1][1], 3.447125f);
    p.a.dateien = nullptr;
    EXPECT_EQ(katzradspektrumlesen(p.a, 2).meldung, 21);
}

// Trolley 1 ("EK 10t Schwinge") runs 5000 -> 5600 loaded and back to 5300 empty, 100 % of
// the cycles; trolley 2 has no trip. Worked here from the sample's values by the formulas of
// the trolley-wheel spectra. Tolerance 0.1 %: the run works in single precision.
TEST(Katzradlauf, SampleTrolleyWheelAndRailScByHand) {
    Probelauf p;
    p.a.fahrten[0] = {{5000, 5600, 5300, 100}};
    project::Radseite seite;
    const Katzradlauf lauf = rechnekatzrad(p.a, seite);
    ASSERT_TRUE(lauf.gerechnet);
    EXPECT_EQ(lauf.meldung, 0);
    EXPECT_TRUE(lauf.gespeichert);

    const double p103 = 10.0 / 3;
    const double mT = 1100, mLAM = 80, Q = 10000, eT = 450, eQ = 160, aK = 0.2;
    const double R[3][4] = {{}, {0, 3.447125, 39.8286, 23.3478}, {0, 1.948375, 9.6138, 26.0946}};
    // Equivalent load alone with two trolleys: levels up to Q / 100 = 100 (75 and 30 kN) with
    // their shares scaled to 100 %.
    const double Sigma = 100.0 / (30 + 50);
    const double M =
        std::cbrt(75.0 * 75 * 75 * 30 / 100 * Sigma + 30.0 * 30 * 30 * 50 / 100 * Sigma);
    // Track 300 - 2 x 30; tilting parts of rows 1 and 2 (the payload's from the larger case).
    const double bT = 300 - 2 * 30;
    double U[5][5] = {};
    for (int r = 1; r <= 2; ++r) {
        const int u = 2 * r - 1, v = 2 * r;
        U[u][1] = U[v][1] = R[r][1];
        U[u][2] = U[v][2] = R[r][2];
        U[u][3] = eT * mT / bT * R[r][1] / (R[1][1] + R[2][1]) / 1000;
        U[u][4] = std::max((mLAM + Q) * eQ / bT * R[r][2] / (R[1][2] + R[2][2]) / 1000,
                           (mLAM + Q) * eQ / bT * R[r][3] / (R[1][3] + R[2][3]) / 1000);
        U[v][3] = -U[u][3];
        U[v][4] = -U[u][4];
    }
    double Fmax = 0;
    for (int u = 1; u <= 4; ++u)
        Fmax = std::max(Fmax, std::abs((U[u][4] + U[u][3]) * aK) + U[u][2] + U[u][1]);
    // The equivalent load in kN against the masses' weight.
    const double faktor = (mLAM * 9.81 / 1000 + M) / ((mLAM + Q) * 9.81 / 1000) * 0.95,
                 lambda = mLAM / (mLAM + Q);
    // Crane acceleration 3.33 s outlasts both trips (2.9 s and 2 s): phase +1 loaded, -1 empty.
    double F[5] = {}, Fr[5] = {};
    for (int u = 1; u <= 4; ++u) {
        F[u] = faktor * U[u][2] + U[u][1] + aK * U[u][3] + aK * faktor * U[u][4];
        Fr[u] = lambda * U[u][2] + U[u][1] - aK * U[u][3] - aK * lambda * U[u][4];
    }
    // Wheel 200 mm: 600 / 628.3 -> 2 revolutions loaded, 300 / 628.3 -> 1 empty.
    const double nu = 630.0 * 1000 / 6.4e6;
    double sc = 0;
    for (int u = 1; u <= 4; ++u)
        sc = std::max(
            sc, (2 * std::pow(F[u], p103) + std::pow(Fr[u], p103)) / std::pow(Fmax, p103) * nu);
    // Rail steps 16000 / 101; axles 1800 apart -> offsets -6, +6; loaded 5 steps from 26 and
    // 38, empty 3 steps down from 29 and 41: bins 27..29 and 39..41 take both, twice (value 10
    // of the record is not 0).
    double schiene = 0;
    for (int u = 1; u <= 4; ++u)
        schiene = std::max(schiene, 2 * (std::pow(F[u], p103) + std::pow(Fr[u], p103)) /
                                        std::pow(Fmax, p103) * nu);
    ASSERT_GT(sc, 0.032);
    ASSERT_LE(sc, 0.063);
    EXPECT_NEAR(std::stof(seite.SmWert[8]), sc, sc * 1e-3);
    EXPECT_EQ(seite.SCombo[8], "Sc3");
    EXPECT_EQ(seite.SmWert[9], "0.008");  // no trip: the lower limit
    EXPECT_EQ(seite.SCombo[9], "Sc0");
    ASSERT_GT(schiene, 0.032);
    ASSERT_LE(schiene, 0.063);
    EXPECT_NEAR(std::stof(seite.SmWert[7]), schiene, schiene * 1e-3);
    EXPECT_EQ(seite.SCombo[7], "Sc3");

    // KranradSmc holds what the page shows.
    const project::Radsmclesung g = project::Radsmcrücklesen(p.a.pathakt);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(project::smctext(g.smc[4]), seite.SmWert[7]);
    EXPECT_EQ(g.smcklasse[5], "Sc3");
}

// Stored values come first: a stored number of trolley wheels 2 halves the trolley value.
TEST(Katzradlauf, StoredWheelCountHalvesTheTrolleyValue) {
    Probelauf p;
    project::Radseite seite;
    ASSERT_TRUE(rechnekatzrad(p.a, seite).gerechnet);
    const float einfach = std::stof(seite.SmWert[8]);
    const std::string schiene = seite.SmWert[7];
    seite.ADKrRad[3] = "2";
    ASSERT_TRUE(project::kranradsmcschreiben(p.a.pathakt, seite, "18.12.2026"));
    project::Radseite neu;
    ASSERT_TRUE(rechnekatzrad(p.a, neu).gerechnet);
    EXPECT_EQ(neu.ADKrRad[3], "2");
    EXPECT_NEAR(std::stof(neu.SmWert[8]), einfach / 2, einfach * 1e-3);
    EXPECT_EQ(neu.SmWert[7], schiene);
}

// Where the run stops: silently, or with message 21 and nothing computed or written.
TEST(Katzradlauf, StopsWithoutComputing) {
    struct Fall {
        const char* name;
        std::function<void(Probelauf&)> ändern;
        int16_t meldung;
    };
    const std::vector<Fall> fälle = {
        {"girder not accepted", [](Probelauf& p) { p.a.fertig[5] = false; }, 0},
        {"no Katzrad", [](Probelauf& p) { fs::remove(p.a.pathakt / "Katzrad"); }, 0},
        {"no stress history", [](Probelauf& p) { p.a.fahrten = {}; }, 0},
        {"base data not accepted", [](Probelauf& p) { p.a.fertig[0] = false; }, 21},
        {"drives not accepted", [](Probelauf& p) { p.a.fertig[1] = false; }, 21},
        {"trolley record missing", [](Probelauf& p) { fs::remove(p.a.db.pathdbek / "EK 5t"); }, 21},
        {"end-carriage record missing",
         [](Probelauf& p) { fs::remove(p.a.db.pathdbkt / "KT 300x200 S355"); }, 21},
        {"no drive file", [](Probelauf& p) { fs::remove(p.a.pathakt / "Antriebsdaten"); }, 21},
        {"girder file short", [](Probelauf& p) { schreibe(p.a.pathakt / "Girder", "1\r\n"); }, 21},
    };
    for (const Fall& f : fälle) {
        Probelauf p;
        f.ändern(p);
        project::Radseite seite;
        seite.SmWert[8] = "alt";
        const Katzradlauf lauf = rechnekatzrad(p.a, seite);
        EXPECT_FALSE(lauf.gerechnet) << f.name;
        EXPECT_EQ(lauf.meldung, f.meldung) << f.name;
        EXPECT_EQ(seite.SmWert[8], "alt") << f.name;
        EXPECT_FALSE(fs::exists(project::kranradsmcpfad(p.a.pathakt))) << f.name;
    }
}

}  // namespace
}  // namespace torvel::solo
