// The crane-wheel run on a copy of the underslung sample project: the inputs it gathers from the
// project's files and records, the values it puts into the wheel page and KranradSmc, and where
// it stops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/files/KranradSmc.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/files/Raddaten.h"
#include "solo/tests/Radprobelauf.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

using test::schreibe;

// One cycle of trolley 1 standing at 4000 mm, loaded and empty.
struct Probelauf : test::Radprobelauf {
    Probelauf() : Radprobelauf(project::Fahrtwerte{4000, 4000, 4000, 100}) {}
    // The runway loads' request of the under-running crane, the project's files read now.
    Kranbahnauftrag bahnauftrag() const {
        const core::Krantyp typ = core::Krantyp::einträgerUntergurtkatze;
        return {a.pathakt, a.pathtext, a.db, typ, 0, laufdateien(nullptr, a.pathakt, a.db, typ)};
    }
};

// Krandaten with a wheel base of 0 (its third line): the runway loads fail.
void radstandnull(Probelauf& p) {
    std::ifstream in(p.a.pathakt / "Krandaten", std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::size_t z = 0;
    for (int i = 0; i < 2; ++i) z = t.find('\n', z) + 1;
    t.replace(z, t.find('\n', z) - z, "0\r");
    schreibe(p.a.pathakt / "Krandaten", t);
}

TEST(Kranradlauf, GathersTheSampleInputsFromItsFiles) {
    Probelauf p;
    const Kranradlesung l = kranradspektrumlesen(p.a, 2, 50);
    ASSERT_TRUE(l.eingaben) << l.meldung;
    const Kranradspektrumeingaben& e = *l.eingaben;
    EXPECT_EQ(e.anzahlkatzen, 2);
    EXPECT_FLOAT_EQ(e.tragfähigkeit, 150);
    EXPECT_FLOAT_EQ(e.span, 16000);
    EXPECT_FLOAT_EQ(e.csumme, 630);
    EXPECT_FLOAT_EQ(e.kQ, 0.2415f);
    EXPECT_FLOAT_EQ(e.kranweg0, 40);
    EXPECT_FLOAT_EQ(e.vK, 40);
    EXPECT_FLOAT_EQ(e.aKplus, 0.2f);
    EXPECT_FLOAT_EQ(e.vT, 20);
    EXPECT_FLOAT_EQ(e.aT, 0.3f);
    EXPECT_FLOAT_EQ(e.kranradzahl, 2);
    EXPECT_FLOAT_EQ(e.bahnanteil, 50);
    EXPECT_FLOAT_EQ(e.katzen[0].mT, 1100);
    EXPECT_FLOAT_EQ(e.katzen[0].Q, 10000);
    EXPECT_FLOAT_EQ(e.katzen[1].Q, 5000);
    // Crane data, end carriage "KT 300x200 S355" (connection A), girder and drives.
    EXPECT_FLOAT_EQ(e.aK, 2500);
    EXPECT_EQ(e.führung, 1);              // guide rollers at runway 1
    ASSERT_EQ(e.punktmassen.size(), 1u);  // "Kabine" 800 kg at 3000
    EXPECT_FLOAT_EQ(e.punktmassen[0].m, 800);
    EXPECT_FLOAT_EQ(e.punktmassen[0].x, 3000);
    ASSERT_EQ(e.streckenmassen.size(), 1u);  // "Laufsteg" 60 kg/m from 0 to 16000
    EXPECT_FLOAT_EQ(e.streckenmassen[0].mu, 60);
    EXPECT_FLOAT_EQ(e.streckenmassen[0].xe, 16000);
    EXPECT_EQ(e.kopfträger, Kopfträgerart::kasten);
    EXPECT_EQ(e.ktanschluss, 0);
    EXPECT_FLOAT_EQ(e.D, 200);
    EXPECT_FLOAT_EQ(e.hL, 60);
    EXPECT_FLOAT_EQ(e.hW, 276);
    EXPECT_FLOAT_EQ(e.LK, 3000);
    EXPECT_FLOAT_EQ(e.tu, 15);
    EXPECT_EQ(e.oA, 1);
    EXPECT_FLOAT_EQ(e.mA, 120);
    // Rows 0 and 5 and the guide moments are those of the silent runway-load run.
    Kranbahnergebnis bahn;
    Kranbahndruckwerte d;
    ASSERT_EQ(kranbahnrechnen(p.bahnauftrag(), bahn, d), Kranbahnstand::gerechnet);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(e.radlast0[i], bahn.radlast[i][0]) << i;
        EXPECT_FLOAT_EQ(e.radlast5[i], bahn.radlast[i][5]) << i;
    }
    EXPECT_FLOAT_EQ(e.Mdreh[1], bahn.Mdreh[1]);
    EXPECT_FLOAT_EQ(e.Mdreh[2], bahn.Mdreh[2]);
}

// The girder's mass of the runway loads comes from the area the engine found: a rolled profile
// stored as 110 (with a profile under it) weighs what the same area stored as 102 weighs.
TEST(Kranradlauf, ARolledGirderWeighsItsAreaWithOrWithoutALowerProfile) {
    const auto girder = [](bool unten) {
        std::vector<std::string> z{unten ? "110" : "102", "0", "300", "300", "11", "19", "27"};
        if (unten) z.insert(z.end(), {"12", "200", "100", "5.6", "8.5"});
        z.insert(z.end(), {"\"HEB\"", "\"300\"", "\"HEB 300\"", "\"HEB300\"",
                           "\"S235J2 , EN 10025-2\"", "0"});
        if (unten) z.push_back("\"S235J2 , EN 10025-2\"");
        // Editor, name, date; code, tangent, A, AY, AZ, IT, IY, IZ, YS, ZS < 0, psi, YM, ZM,
        // the stiffener values and one stress point.
        z.insert(z.end(), {"Meier", "HEB 300", "18.12.2026", "102", "0", "14907", "9527", "3251",
                           "1375496", "2.5e8", "8.5e7", "0", "-140.5", "0", "0", "140.5"});
        z.insert(z.end(), 12, "0");
        std::string text;
        for (const std::string& zeile : z) text += zeile + "\r\n";
        return text;
    };
    std::array<Kranbahnergebnis, 2> bahn;
    for (const bool unten : {false, true}) {
        Probelauf p;
        std::ofstream(p.a.pathakt / "Girder", std::ios::binary | std::ios::trunc) << girder(unten);
        Kranbahndruckwerte d;
        ASSERT_EQ(kranbahnrechnen(p.bahnauftrag(), bahn[unten], d), Kranbahnstand::gerechnet)
            << unten;
    }
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(bahn[1].radlast[i][0], bahn[0].radlast[i][0]) << i;
    EXPECT_FLOAT_EQ(bahn[1].Mdreh[1], bahn[0].Mdreh[1]);
}

// Trolley 1 stands at x = 4000 for the whole cycle (loaded and empty), trolley 2 parks at end
// B. The crane walks its 40 m wheel revolution by wheel revolution; worked here from the
// gathered inputs by the formulas of the crane-wheel spectra. Tolerance 0.1 % relative: the
// run works in single precision.
TEST(Kranradlauf, SampleCraneWheelScByHand) {
    Probelauf p;
    project::Radseite seite;
    const Kranradlauf lauf = rechnekranrad(p.a, seite);
    ASSERT_TRUE(lauf.gerechnet);
    EXPECT_TRUE(lauf.meldungen.empty());
    EXPECT_TRUE(lauf.gespeichert);
    const Kranradspektrumeingaben e = *kranradspektrumlesen(p.a, 1, 100).eingaben;

    const double p103 = 10.0 / 3, g = 9.81;
    const double L = e.span, aK = e.aK, a = e.aKplus, x = 4000;
    // Equivalent loads: levels up to Q / 100 with their shares scaled to 100 %.
    const double V0 = std::cbrt((75.0 * 75 * 75 * 30 / 100 + 30.0 * 30 * 30 * 50 / 100) * 100 / 80);
    const double V1 = 30;  // trolley 2: Q / 100 = 50, only the level 30 (50 % -> 100 %)
    double G[2], F[2], dG[2], dF[2];
    // Running level of the trolley: bottom flange plus clear height (connection A).
    const double hT = e.tu + e.hL;
    for (int t = 0; t < 2; ++t) {
        const auto& k = e.katzen[static_cast<std::size_t>(t)];
        G[t] = k.mT * g / 1000;
        F[t] = (k.mT + k.mLAM) * g / 1000 + (t == 0 ? V0 : V1);
        dG[t] = (hT + k.eT) * (k.mT / 1000) * a / aK;
        dF[t] = (hT + k.eQ) * (F[t] / g) * a / aK;
    }
    // Inertia of the structure: girder mass at h_G = h_S - h_L, end carriages at h_W/2 + h_L.
    const double hS = e.tu / 2 + e.zS, hG = hS - e.hL, hR = e.hL + e.hTr;
    const double mE =
        e.AK / 1000 * 7.85 * e.LK / 1000 + 2 * (e.mA + e.mP + e.mH) - (e.oA != 0 ? e.mA : 0);
    double dR[5] = {};
    dR[1] = (e.qG * L / 2000 / g * hG + mE * (e.hW / 2 + e.hL) / 1000) * a / aK;
    dR[3] = dR[1];
    for (const auto& m : e.punktmassen) {
        const double r = (hR - m.z) * m.m * g / 1000 * a / aK;
        dR[1] += r * (L - m.x) / L;
        dR[3] += r * m.x / L;
    }
    for (const auto& m : e.streckenmassen) {
        const double r = (hR - m.z) * (m.xe - m.xa) * m.mu / 1e6 * g * a / aK;
        dR[1] += r * (L - (m.xa + m.xe) / 2) / L;
        dR[3] += r * (m.xa + m.xe) / 2 / L;
    }
    dR[2] = -dR[1];
    dR[4] = -dR[3];
    double T[5] = {0, dR[1], dR[2], dR[3], dR[4]};
    for (double d : {dF[0], dF[1], 0.0, dF[0] + dF[1], 0.0, 0.0}) {
        T[1] = std::abs(T[1] + d);
        T[2] = std::abs(T[2] - d);
        T[3] = std::abs(T[3] + d);
        T[4] = std::abs(T[4] - d);
    }
    double Rref[5];
    for (int i = 1; i <= 4; ++i) Rref[i] = std::max(0.0, double{e.radlast5[i]}) + T[i];
    const double Rs1 = std::max(Rref[1], Rref[2]), Rs2 = std::max(Rref[3], Rref[4]);

    // Crane path: revolutions of the wheel, accelerating, constant and braking steps.
    const double s = e.kranweg0 * 1000.0, U = e.D * 3.141592;
    const double v = e.vK / 60.0 * 1000, ta = v / (a * 1000), sa = ta * ta * a * 1000 / 2;
    const int N = static_cast<int>(s / U);
    int na = 0, nc = 0, nb = 0;
    for (int k = 0; k <= N; ++k) {
        const double d = k * U;
        (d < sa ? na : d < s - sa ? nc : nb) += 1;
    }
    // Wheel i: share of end A (wheels 1, 2) or B (3, 4), half to each wheel of the carriage.
    double S[5] = {};
    for (int i = 1; i <= 4; ++i) {
        const double anteil = (i <= 2 ? (L - x) : x) / L * 0.5;
        const double park = i >= 3 ? 0.5 * G[1] : 0;
        const auto last = [&](bool beladen, double phi) {
            const double stat = G[0] + (beladen ? F[0] : 0);
            const double dyn = dG[0] + (beladen ? dF[0] : 0);
            return std::pow(std::abs(e.radlast0[i] + park + anteil * (stat + phi * dyn)), p103);
        };
        S[i] = na * last(true, 1) + nc * last(true, 0) + nb * last(true, -1) +
               na * last(false, -1) + nc * last(false, 0) + nb * last(false, 1);
    }
    double sc = 0;
    for (int i = 1; i <= 4; ++i)
        sc = std::max(sc, S[i] / std::pow(i <= 2 ? Rs1 : Rs2, p103) * 630 * 1000 / 6.4e6);
    EXPECT_NEAR(lauf.werte.Rs1, Rs1, Rs1 * 1e-3);
    EXPECT_NEAR(lauf.werte.Rs2, Rs2, Rs2 * 1e-3);
    EXPECT_NEAR(std::stof(seite.SmWert[4]), sc, sc * 1e-3);
    // KranradSmc holds what the page shows.
    const project::Radsmclesung gelesen = project::Radsmcrücklesen(p.a.pathakt);
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(project::smctext(gelesen.smc[1]), seite.SmWert[4]);
    EXPECT_EQ(gelesen.smcklasse[2], seite.SCombo[5]);
}

// Stored adjustment values come first: two crane wheels halve the wheel value, a runway share
// of 50 % halves the rail value.
TEST(Kranradlauf, StoredAdjustmentsScaleTheValues) {
    Probelauf p;
    project::Radseite seite;
    ASSERT_TRUE(rechnekranrad(p.a, seite).gerechnet);
    const float rad = std::stof(seite.SmWert[4]), schiene = std::stof(seite.SmWert[5]);
    seite.ADKrRad[1] = "2";
    seite.ADKrRad[2] = "50";
    ASSERT_TRUE(project::kranradsmcschreiben(p.a.pathakt, seite, "18.12.2026"));
    project::Radseite neu;
    ASSERT_TRUE(rechnekranrad(p.a, neu).gerechnet);
    EXPECT_EQ(neu.ADKrRad[1], "2");
    EXPECT_NEAR(std::stof(neu.SmWert[4]), rad / 2, rad * 1e-3);
    EXPECT_NEAR(std::stof(neu.SmWert[5]), schiene / 2, schiene * 1e-3);
}

// Where the run stops: silently, or with message 21 and nothing computed or written.
TEST(Kranradlauf, StopsWithoutComputing) {
    struct Fall {
        const char* name;
        std::function<void(Probelauf&)> ändern;
        std::vector<int16_t> meldungen;
    };
    const std::vector<Fall> fälle = {
        {"girder not accepted", [](Probelauf& p) { p.a.fertig[5] = false; }, {}},
        {"no stress history", [](Probelauf& p) { p.a.fahrten = {}; }, {}},
        {"base data not accepted", [](Probelauf& p) { p.a.fertig[0] = false; }, {21}},
        {"drives not accepted", [](Probelauf& p) { p.a.fertig[1] = false; }, {21}},
        {"crane data not accepted", [](Probelauf& p) { p.a.fertig[2] = false; }, {21}},
        {"trolley record missing",
         [](Probelauf& p) { fs::remove(p.a.db.pathdbek / "EK 5t"); },
         {21}},
        {"end-carriage record missing",
         [](Probelauf& p) { fs::remove(p.a.db.pathdbkt / "KT 300x200 S355"); },
         {21}},
        {"no drive file", [](Probelauf& p) { fs::remove(p.a.pathakt / "Antriebsdaten"); }, {21}},
        {"girder file short",
         [](Probelauf& p) { schreibe(p.a.pathakt / "Girder", "1\r\n"); },
         {21}},
        // The runway loads fail on a wheel base of 0 (crane data's third line).
        {"runway loads fail", [](Probelauf& p) { radstandnull(p); }, {21}},
    };
    for (const Fall& f : fälle) {
        Probelauf p;
        f.ändern(p);
        project::Radseite seite;
        seite.SmWert[4] = "alt";
        const Kranradlauf lauf = rechnekranrad(p.a, seite);
        EXPECT_FALSE(lauf.gerechnet) << f.name;
        EXPECT_EQ(lauf.meldungen, f.meldungen) << f.name;
        EXPECT_EQ(seite.SmWert[4], "alt") << f.name;
        EXPECT_FALSE(fs::exists(project::kranradsmcpfad(p.a.pathakt))) << f.name;
    }
}

// The fatigue chapter's reference forces on the sample: load case 5 of the runway loads, the
// wheel base of the crane data (2500), the guide moments over the guide width and the rollers
// of Kranrad; worked by the formulas with the runway values.
TEST(Kranradlauf, FatigueReferenceForcesFromTheRunwayLoads) {
    Probelauf p;
    // Two guide rollers of 125 mm in the crane-wheel file.
    Kranraddaten rad;
    kranradrücklesen(p.a.pathakt, core::Krantyp::einträgerUntergurtkatze, false, rad);
    rad.führung = Führungsrollensatz{};
    rad.führung->mass = {"300", "125", "40", "5", "50", "", "", "2"};
    ASSERT_TRUE(kranradschreiben(p.a.pathakt, rad, core::Krantyp::einträgerUntergurtkatze));
    const Kranbahnauftrag bahnauftrag = p.bahnauftrag();
    Kranbahnergebnis bahn;
    Kranbahndruckwerte d;
    ASSERT_EQ(kranbahnrechnen(bahnauftrag, bahn, d), Kranbahnstand::gerechnet);
    Kranradermüdungseingaben e;
    e.gamma = 1.1f;
    e.sgr1 = 2000;
    e.sgr2 = 1000;
    e.radstand = 1;  // overwritten by the crane data's wheel base
    e.führung = 1;
    e.führungsweite = 2740;
    e.acc = 0.2f;
    // As the fatigue chapter forms them: the inputs read, then the forces.
    const auto rechnen = [&p](Kranradermüdungseingaben x) {
        return kranradermüdungseingabenlesen(p.bahnauftrag(), x, false)
                   ? std::optional(Kranradermüdung(x))
                   : std::nullopt;
    };
    const auto w = rechnen(e);
    ASSERT_TRUE(w);
    double F = 0, M = 0;
    for (int i = 1; i <= 4; ++i) {
        F = std::max(F, 0.2 * (i <= 2 ? 2000.0 : 1000.0) / 2500 + bahn.radlast[i][5]);
        M = std::max(M, std::abs(double{bahn.Mdreh[i]}));
    }
    EXPECT_NEAR(w->Fradmax, 1.1 * F, 1.1 * F * 1e-5);
    ASSERT_GT(M, 0);
    EXPECT_NEAR(w->Frollenmax, 1.1 * M / 2740 / 2, 1.1 * M / 2740 / 2 * 1e-5);
    // The crane-wheel run now also gives the guide-roller value and stores it.
    project::Radseite seite;
    ASSERT_TRUE(rechnekranrad(p.a, seite).gerechnet);
    EXPECT_FALSE(seite.SmWert[6].empty());
    EXPECT_EQ(project::smctext(project::Radsmcrücklesen(p.a.pathakt).smc[3]), seite.SmWert[6]);
    // Flanges: no roller force; a failed runway run (wheel base 0): no forces at all.
    e.führung = 0;
    EXPECT_FLOAT_EQ(rechnen(e)->Frollenmax, 0);
    radstandnull(p);
    EXPECT_FALSE(rechnen(e));
}

}  // namespace
}  // namespace torvel::solo
