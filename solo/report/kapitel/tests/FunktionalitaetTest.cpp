/*
 * Checks the deflections and natural frequencies of a crane girder and the chapter that prints
 * them. The first tests feed hand-made inputs to funktionswerte and compare the results with
 * closed formulas in double precision. The next ones hand funktionsdruck ready results and look at
 * the recorded sheet and the error list. The last ones run funktionalität on sample projects,
 * where it reads project and database files itself. Lengths are in mm, masses in kg and wheel
 * loads in kN, so factors of 9.81 and 1000 turn them into N.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "project/compute/Durchbiegung.h"
#include "project/tests/Antriebsfaelle.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/kapitel/Funktionalitaet.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

using platform::DrawOp;

// A girder of L 20000 mm, EI = 1e10 · 206100 N·mm², without own weight unless given.
Funktionseingabe träger(float L = 20000) {
    Funktionseingabe e;
    e.L = L;
    e.Iy = 1e10f;
    // Half of Iy, so a result that took the wrong axis would show in the horizontal frequency.
    e.Iz = 5e9f;
    return e;
}
// 2.061e15 N·mm², the stiffness of the girder above; kept in double so that the hand values are
// finer than the float results they check.
constexpr double EI = 1e10 * 206100.0;

TEST(FunktionswerteTest, InfluenceFactorAtMidspanIsLCubedOverEight) {
    // With d = d2 = L/2 the factor d · (d2 · (d + L) / 2 - L²/8) is L/2 · (3L²/8 - L²/8) = L³/8.
    // Times F / (6 EI) this gives the familiar F · L³ / (48 EI).
    for (float L : {1000.0f, 20000.0f, 31500.0f})
        EXPECT_NEAR(project::durchbiegungshilfswert(L, L / 2), L * L * L / 8, 1e-6 * L * L * L);
}

TEST(FunktionswerteTest, DistributedMassClosedFormAndSlices) {
    const float L = 20000;
    // 1984 kg. The closed form spreads it over the whole span although it stops 80 mm short of
    // each end; the deflection comes to about 0.984 mm.
    const double M = 0.992 * L * 100 / 1000;  // 100 kg/m from 0.004 L to 0.996 L
    const double hand = 5 * M * 9.81 * std::pow(L, 3) / (384 * EI);
    Funktionseingabe e = träger(L);
    e.A = 1;  // a girder of next to no weight
    // What the girder sags under its own weight; taken off below, so that only the part of the
    // distributed mass is compared.
    const float leer = funktionswerte(e)->f0;
    e.streckenmassen = {{100, 0.004f * L, 0.996f * L}};
    EXPECT_NEAR(funktionswerte(e)->f0 - leer, hand, 1e-4 * hand);
    // From 0.006 L on a hundred slices, each a point mass at its middle.
    const double xs = 0.006 * L, xe = 0.996 * L, M2 = (xe - xs) * 100 / 1000;
    double slices = 0;
    // Each slice is 198 mm long and weighs 19.8 kg; the first has its middle at 120 + 99 = 219 mm.
    for (int j = 1; j <= 100; ++j) {
        const double x = xs + (xe - xs) / 100 * (j - 0.5);
        // The factor holds for the distance to the nearer support, so a load in the right half is
        // mirrored into the left.
        const double d = std::min(x, L - x), d2 = L - d;
        slices += d * (d2 * (d + L) / 2 - L * L / 8.0) * (M2 / 100) * 9.81 / (6 * EI);
    }
    e.streckenmassen = {{100, 0.006f * L, 0.996f * L}};
    EXPECT_NEAR(funktionswerte(e)->f0 - leer, slices, 1e-4 * slices);
}

TEST(FunktionswerteTest, TrolleyLoadsAtMidspan) {
    // One trolley, both axles at mid-span, 50 kN of payload each, no device mass: twice
    // 2 · F · L³ / (48 EI), to one decimal.
    Funktionseingabe e = träger();
    e.A = 1;
    Funktionskatze k;
    k.lastwert = 10000;
    // All three trolley positions get the same place and load, so the result does not hang on
    // which position a deflection is taken at. The second index of radlast is the axle plus 2 for
    // the part that comes from the lifted load.
    for (int c = 1; c <= 3; ++c)
        for (int a = 1; a <= 2; ++a) {
            k.radort[c][a] = 10000;
            k.radlast[c][a + 2] = 50;
        }
    e.katzen = {k};
    const auto r = funktionswerte(e);
    ASSERT_TRUE(r);
    const double f4 = 4 * 50e3 * std::pow(20000.0, 3) / (48 * EI);  // 16.17
    EXPECT_FLOAT_EQ(r->f4, 16.2f);
    // mp is the mass that would cause f4 if it stood at mid-span. It comes from the deflection
    // before rounding: 200000 N / 9.81 = 20387 kg, while the rounded 16.2 mm would give about
    // 20421 kg and miss both tolerances.
    EXPECT_NEAR(r->mp, f4 * 48 / (std::pow(20000.0, 3) * 9.81) * EI, 1e-3 * r->mp);
    EXPECT_NEAR(r->mp, 4 * 50e3 / 9.81, 1);
    // f3 adds the two rounded values, so the printed sum agrees with its printed parts.
    EXPECT_FLOAT_EQ(r->f3, r->f4 + r->f2);
}

TEST(FunktionswerteTest, FrequencyLimitsAtTheBreakpoints) {
    struct Fall {
        float L;
        bool art1;
        float fv, fh;
    };
    // Between the breakpoints the limits run in straight lines: fv falls from 2.4 at 25000 to 2.0
    // at 40000, so at 30000 it is 2.4 - 0.4 · 5000 / 15000 = 2.26667. Drive kind 1 has lower
    // limits of its own.
    for (const Fall& f : std::vector<Fall>{{20000, false, 2.4f, 1.8f},
                                           {25000, false, 2.4f, 1.8f},
                                           {30000, false, 2.26667f, 1.8f},
                                           {40000, false, 2.0f, 1.8f},
                                           {55000, false, 1.75f, 1.725f},
                                           {30000, true, 2.0f, 1.7f},
                                           {50000, true, 1.65f, 1.62f}}) {
        Funktionseingabe e = träger(f.L);
        e.A = 1000;
        e.antriebsart1 = f.art1;
        const auto r = funktionswerte(e);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->fvgrenze, f.fv, 1e-4) << f.L;
        EXPECT_NEAR(r->fhgrenze, f.fh, 1e-4) << f.L;
    }
}

// The drive values of the chapter on every sample's and written drive file, missing, cut after
// every line and with every line replaced, read over both values set and both unset; compared
// with solo/report/kapitel/tests/Funktionsantriebe.txt.
TEST(FunktionswerteTest, DriveChoiceOnCutAndDamagedFiles) {
    core::test::TempDir dir;
    const auto lesen = [&dir] {
        project::test::Lesung w;
        // Two starting states tell a value that was read from one left alone: a flag the reader
        // sets gives the same answer under both, an untouched one gives "nein" under "/nein" and
        // "ja" under "/ja".
        for (const bool vorher : {false, true}) {
            Funktionseingabe e;
            e.lastführung = e.antriebsart1 = vorher;
            antriebswahllesen(dir / "Antriebsdaten", e);
            // The suffix names the state before the read, not the result.
            const std::string n = vorher ? "/ja" : "/nein";
            w.emplace_back("lastführung" + n, e.lastführung ? "ja" : "nein");
            w.emplace_back("antriebsart1" + n, e.antriebsart1 ? "ja" : "nein");
        }
        return w;
    };
    const std::string ist = project::test::antriebslesungen(dir.path(), lesen);
    // Empty when the readings agree with the stored list, otherwise the text of the difference,
    // which the failure message shows.
    const std::string fehler =
        project::test::listenvergleich(std::filesystem::path(TORVEL_SOURCE_DIR) /
                                           "solo/report/kapitel/tests/Funktionsantriebe.txt",
                                       ist);
    EXPECT_TRUE(fehler.empty()) << fehler;
}

TEST(FunktionswerteTest, SuspensionCraneDiaphragmsBeyondTheSupports) {
    // Only the diaphragms weigh: q = Vs/s · 7.85e-6 · 9.81, ms = Vs · 7.85e-6.
    Funktionseingabe e = träger();
    e.krantyp = core::Krantyp::einträgerHängekran;
    e.k1 = 2000;
    e.k2 = 4000;
    e.Vs = 1e6f;
    e.s = 1000;
    const double q = 1e3 * 7.85e-6 * 9.81, ms = 1e6 * 7.85e-6;
    // The overhangs as parts of the span: 2000 / 20000 and 4000 / 20000.
    const double r1 = 0.1, r2 = 0.2;
    const double Mc = 16 * q *
                          (2000 * (r1 * r1 / 3 + std::pow(r1, 3) / 4) +
                           4000 * (r2 * r2 / 3 + std::pow(r2, 3) / 4)) +
                      16 * ms * (r2 * r2 * (r2 + 1) + r1 * r1 * (r1 + 1));
    const auto r = funktionswerte(e);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Mc, Mc, 1e-4 * Mc);
    // The overhangs bend the span upwards, hence the minus. A spread load q on an overhang k puts
    // a moment q · k² / 2 on the support, a diaphragm at its end ms · g · k, and a moment M at one
    // support lifts mid-span by M · L² / (16 EI). Here 4e6 and 16e6 are the squares of the
    // overhangs, 6000 is their sum and 4e8 is L².
    const double dk = -(4e6 + 16e6) * q / (32 * EI) * 4e8 - 6000 * ms * 9.81 * 4e8 / (16 * EI);
    const double dq = 5 * q * std::pow(20000.0, 4) / (384 * EI);
    // About 0.0778 mm down from the span less 0.0149 mm from the overhangs, so 0.0629 mm.
    EXPECT_NEAR(r->f0, dq + dk, 1e-4);
}

TEST(FunktionswerteTest, MovingMassNeverBelowZero) {
    Funktionseingabe e = träger();
    e.A = 5000;
    Funktionskatze k;
    k.katzlam = 1e6f;  // a device far heavier than the trolley's dead load
    e.katzen = {k};
    const auto r = funktionswerte(e);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mh, 0);
    // The horizontal frequency with the moving mass left out: only 0.45 of the girder's mass Mq
    // remains below the root. A negative mh would shrink this divisor and could make it zero or
    // negative.
    const double hand =
        std::sqrt(5e9 * 2.061e7 / (std::pow(20000.0, 3) * 0.45 * r->Mq) * 1000) / 6.283184;
    EXPECT_NEAR(r->fh, hand, 1e-4 * hand);
    // Rigid load guidance moves the payload along instead.
    e.lastführung = true;
    EXPECT_GT(funktionswerte(e)->mh, 0 - 1e-6);
}

// Holds a result whose f3 is the sum of f2 and f4 (10.3 + 16.2 = 26.5) and the limits; fv and fh
// are left to each test. GoogleTest builds the fixture anew for each test, so z starts without
// noted errors.
class FunktionsdruckTest : public test::Solodruckprobe {
  protected:
    Berichtszustand z;
    Funktionsergebnis e;
    // Finds the string inside a longer text too, as the limits are printed together with blanks
    // and unit.
    bool enthält(const std::string& s) const { return r->findText(s, true) != nullptr; }
    void SetUp() override {
        // The base sets up the recording sheet first.
        Solodruckprobe::SetUp();
        e.f2 = 10.3f;
        e.f4 = 16.2f;
        e.f3 = 26.5f;
        e.fvgrenze = 2.26667f;
        e.fhgrenze = 1.8f;
    }
};

// A frequency passes only when it lies above its limit: fv equal to the limit is printed with "<"
// and fails just as fh at 1.0 does. Text 355 appears in red once for each frequency, while text
// 218 enters the error list once for both.
TEST_F(FunktionsdruckTest, FrequencyAtItsLimitFailsAndTwoFailuresListOnce) {
    e.fv = e.fvgrenze;
    e.fh = 1.0f;
    funktionsdruck(z, e, 20000);
    EXPECT_TRUE(enthält(" < 2.27 [Hz] "));
    EXPECT_TRUE(enthält(" < 1.80 [Hz] "));
    EXPECT_EQ(rot(), (std::vector<std::string>{t(355), t(355)}));
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{t(218)});
    EXPECT_TRUE(z.fehlervermerkt);
}

TEST_F(FunktionsdruckTest, PassingFrequenciesAndRatios) {
    e.fv = 3.1f;
    e.fh = 2.5f;
    funktionsdruck(z, e, 20000);
    EXPECT_TRUE(enthält(" > 2.27 [Hz] "));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
    // The ratio is cut, not rounded: 20000 / 26.5 = 754.7 gives 754, and 20000 / 16.2 = 1234.6
    // gives 1234.
    EXPECT_TRUE(gedruckt("( 1/754 )"));   // 20000 / 26.5
    EXPECT_TRUE(gedruckt("( 1/1234 )"));  // 20000 / 16.2
    // No payload deflection: no ratio for f4; none at all without any deflection.
    e.f4 = 0;
    e.f3 = e.f2;
    // Without this the ratios of the first print would still be found.
    r->clear();
    funktionsdruck(z, e, 20000);
    EXPECT_TRUE(gedruckt("( 1/1941 )"));  // 20000 / 10.3
    // Both searches end at the same text, so the first ratio on the sheet is the one for f2 alone.
    EXPECT_EQ(r->findText("( 1/", true), r->findText("( 1/1941 )"));
    EXPECT_FALSE(gedruckt("( 1/1234 )"));
    // With no deflection at all L / f would divide by zero, so the ratio has to be left out.
    e.f2 = e.f3 = 0;
    r->clear();
    funktionsdruck(z, e, 20000);
    EXPECT_FALSE(r->findText("( 1/", true));
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo

namespace torvel::solo {
namespace {

class FunktionsbeispielTest : public test::Solodruckprobe {
  protected:
    Berichtszustand z;
    platform::ScriptedDialogs* d = nullptr;
    struct Info : common::Infofenster {
    } info;
    // Points z at a sample project and the shared database in the source tree. These files are
    // read in place: a test that damages or leaves out one must first set the path to a copy, and
    // must do so after this call, which sets all the paths again.
    void projekt(const std::string& name, int16_t krantyp) {
        const std::filesystem::path daten = std::filesystem::path(TORVEL_SOURCE_DIR) / "data";
        z.projekt.pathakt = daten / "EPROJEKTE" / name;
        z.projekt.pathtext = daten / "TEXTE";
        const std::filesystem::path db = daten / "DATENBANK";
        z.pathdbek = db / "EKatze";
        z.pathdbwk = db / "WKatze";
        z.pathdbkt = db / "Kopftr";
        z.pathdbHprofKt = db / "HProfKopftr";
        z.pathdbhkt = db / "HKopftr";
        z.krantyp = core::einträgerkrantyp(krantyp);
        // The window belongs to the fixture, so the messages can be read after the chapter has
        // returned.
        z.infofenster = &info;
    }
};

TEST_F(FunktionsbeispielTest, SamplesPrintEveryLine) {
    for (const auto& [name, typ] : std::vector<std::pair<std::string, int16_t>>{
             {"sample", 0}, {"Winkelkatzkran", 1}, {"Hängekran", 2}, {"Hängekran Kragarm", 2}}) {
        projekt(name, typ);
        r->clear();
        // The chapter prints on from the current line, so each sample starts at the top again.
        r->setCurrentY(0);
        funktionalität(z);
        EXPECT_TRUE(info.infotext.empty()) << name << ": " << info.infotext;
        for (const char* label :
             {" f0 = ", " f1 = ", " f2 = ", " f3 =  ", " f4 = ", " fv =", " fh ="})
            EXPECT_TRUE(gedruckt(label)) << name << label;
        keinunendlich();
    }
}

TEST_F(FunktionsbeispielTest, MissingGirderGivesMessage21) {
    core::test::TempDir ordner;
    const std::filesystem::path quelle =
        std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / "sample";
    // The Girder file is left out, so reading the girder fails while the files copied here can be
    // read.
    for (const char* datei : {"Basisdaten", "Krandaten", "Antriebsdaten"})
        std::filesystem::copy_file(quelle / datei, ordner.path() / datei);
    projekt("sample", 0);
    z.projekt.pathakt = ordner.path();
    funktionalität(z);
    EXPECT_EQ(info.infotext, common::messagetextlesen(21));
    EXPECT_EQ(info.itanzahl, 2);
    EXPECT_FALSE(gedruckt(" f0 = "));
    // Text 219 still appears, although the values do not.
    EXPECT_TRUE(gedruckt(t(219)));
}

// In a report run the chapter takes the end carriage's width from the run's read of its
// record: the record damaged after that read changes nothing, while the chapter on its own
// finds it damaged and prints no frequencies.
TEST_F(FunktionsbeispielTest, TakesTheRunsReadOfTheEndCarriageRecord) {
    projekt("sample", 0);
    core::test::TempDir ordner;
    const std::filesystem::path kopftr = ordner.path() / "Kopftr";
    std::filesystem::copy(z.pathdbkt, kopftr);
    // Set before laufdateien, so that the run reads the copy while it is still whole.
    z.pathdbkt = kopftr;
    z.dateien = laufdateien(z);
    // The temporary stream is closed at the end of this statement, so the shortened record is on
    // disk before the chapter starts.
    std::ofstream(kopftr / "KT 300x200 S355", std::ios::trunc) << "\"KT\"\r\n";
    r->setCurrentY(0);
    funktionalität(z);
    EXPECT_TRUE(info.infotext.empty()) << info.infotext;
    EXPECT_TRUE(gedruckt(" f0 = "));
    EXPECT_TRUE(gedruckt(" fh ="));

    // Without the run's read the chapter has to open the damaged record itself.
    z.dateien.reset();
    r->clear();
    r->setCurrentY(0);
    funktionalität(z);
    EXPECT_FALSE(gedruckt(" f0 = "));
}

// The underslung sample worked from the formulas in double precision: span 16000, a cabin of
// 800 kg at x 3000, a walkway of 60 kg/m over the whole span (closed form), the trolleys
// "EK 10t Schwinge" and "EK 5t" at their reader's positions, the girder's Iy, Iz, A and
// diaphragm from its file; drive kind 4 and no rigid load guidance (limits 2.4 and 1.8).
// Readers' values are inputs; the deflections and frequencies are worked here. Printed to
// one decimal (f) and two (fv, fh): tolerance half a unit of the last place. By hand:
// f0 4.569, f1 5.093, f2 7.2, f4 21.3, f3 28.5, fv 3.006 Hz, fh 4.619 Hz.
TEST_F(FunktionsbeispielTest, UnderslungSampleAgainstTheFormulasByHand) {
    projekt("sample", 0);
    r->setCurrentY(0);
    funktionalität(z);
    ASSERT_TRUE(info.infotext.empty()) << info.infotext;

    const double L = 16000;
    Kranstatik k;
    kranlesenstatikET(kranprojekt(z), k);
    ASSERT_TRUE(k.ok);
    // The sums below take in exactly one point mass and one distributed mass; a sample with more
    // would need loops here.
    ASSERT_EQ(k.punktmassen.size(), 1u);
    ASSERT_EQ(k.vertMassen.size(), 1u);
    const auto g = metergewichtlesen(z.projekt.pathakt, z.projekt.pathtext,
                                     core::Krantyp::einträgerUntergurtkatze);
    ASSERT_TRUE(g);
    const double EI = double(g->werte.Iy) * 206100, Iz = g->werte.Iz;
    // The diaphragms are spread along the girder as volume over spacing, which adds to the area;
    // 7.85 / 1e6 kg/mm³ and 9.81 make a load in N/mm.
    const double q = (g->werte.Vd / g->werte.sd + g->werte.A) * 7.85 / 1e6 * 9.81;
    // A load F at x bends mid-span by h(x) · F / (6 EI). For the cabin d = 3000 and d2 = 13000:
    // 3000 · (1.235e8 - 3.2e7) = 2.745e11, against L³/8 = 5.12e11 at mid-span.
    const auto h = [L](double x) {
        const double d = std::min(x, L - x), d2 = L - d;
        return d * (d2 * (d + L) / 2 - L * L / 8);
    };
    double dq = 5 * q * std::pow(L, 4) / (384 * EI);
    EXPECT_FLOAT_EQ(k.punktmassen[0][0], 800);
    EXPECT_FLOAT_EQ(k.punktmassen[0][2], 3000);
    dq += h(3000) * 800 / EI / 6 * 9.81;
    const double M = 16000.0 * 60 / 1000;
    dq += std::pow(L, 3) * M * 5 / (EI * 384) * 9.81;

    Katzauftrag auftrag;
    for (int i = 0; i < k.anzahlkatzen; ++i) {
        auftrag.katzname.push_back(k.katzname[size_t(i)]);
        auftrag.katzrichtung.push_back(k.katzrichtung[size_t(i)]);
    }
    auftrag.span = float(L);
    auftrag.stützweite = float(L);
    const Datenbankpfade db = datenbankpfade(z);
    float masse = 0;
    // The trolley reader is given the width of the end carriage, so this record is read first.
    const auto kt = ktlesenET(kopftrsatz(db, k.ktname)->datei, k.radstand, 0, masse);
    ASSERT_TRUE(kt);
    auftrag.ktrbreite = kt->ktrbreite;
    auftrag.pufferstoptxt = "0";
    project::Massensummen summen;
    const auto gruppe =
        katzlesen(db, auftrag, summen, katzdateienlesen(db, auftrag.krantyp, auftrag.katzname));
    ASSERT_TRUE(gruppe);
    ASSERT_EQ(gruppe->katzen.size(), 2u);
    double d1 = dq, dd = 0, dp = 0, lam = 0;
    for (size_t t = 0; t < 2; ++t) {
        const project::Katzwerte& w = gruppe->katzen[t];
        // The share of the lifting device in the hook load; 45 kg of device with 5000 kg of
        // payload would give 45 / 5045 = 0.0089.
        const double r = double(w.katzlam) / (w.katzlam + w.lastwert);
        lam += w.katzlam;
        for (int a = 1; a <= 2; ++a) {
            // Splits a wheel load in kN into a dead part, the trolley with the device's share r,
            // and a payload part with the rest. Both parts together give the full load.
            const auto P = [&](int c, bool nutz) {
                return nutz ? w.radlast[a + 2][c] * (1 - r)
                            : w.radlast[a][c] + r * w.radlast[a + 2][c];
            };
            // For f1 the first trolley stands at position 1 and the second at position 2; f2 and
            // f4 take both at position 3.
            const int c = t == 0 ? 1 : 2;
            d1 += P(c, false) * 2 * h(w.radort[a][c]) / EI / 6 * 1000;
            dd += 2 * P(3, false) * h(w.radort[a][3]) / EI / 6 * 1000;
            dp += 2 * P(3, true) * h(w.radort[a][3]) / EI / 6 * 1000;
        }
    }
    // Rounded before they are added, as in the chapter: 7.2 + 21.3 = 28.5.
    const double f2 = std::round((dq + dd) * 10) / 10, f4 = std::round(dp * 10) / 10;
    const double L3 = std::pow(L, 3);
    // The masses at mid-span that would cause these deflections, from m = 48 EI · f / (L³ · 9.81),
    // with f not yet rounded.
    const double md = dd * 48 / (L3 * 9.81) * EI, mp = dp * 48 / (L3 * 9.81) * EI;
    // The same way back for the girder's own load: 49.05 is 5 · 9.81 from the formula 5 M g L³ /
    // (384 EI).
    const double Mq = std::fabs(dq * 384 * EI / (L3 * 49.05));
    const double fv = std::sqrt(EI * 48000 / ((md + mp + 0.4857 * Mq) * L3)) / 6.283184;
    // The payload hangs free without rigid guidance and is left out sideways; the device mass is
    // taken off as well, but not below zero.
    const double mh = std::max(0.0, md - lam);
    const double fh = std::sqrt(Iz * 2.061e7 / (L3 * (0.45 * Mq + mh)) * 1000) / 6.283184;

    // Returns the number in the text right after the label. The label must match to the last
    // blank, as in " f3 =  ". A missing label fails the test and gives 0.
    const auto gedruckterwert = [this](const std::string& label) {
        const auto t = r->texts();
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == label) {
                return std::stod(t[i + 1]);
            }
        ADD_FAILURE() << label;
        return 0.0;
    };
    EXPECT_NEAR(gedruckterwert(" f0 = "), dq, 0.05 + 1e-6);
    EXPECT_NEAR(gedruckterwert(" f1 = "), d1, 0.05 + 1e-6);
    EXPECT_NEAR(gedruckterwert(" f2 = "), f2, 1e-6);
    EXPECT_NEAR(gedruckterwert(" f3 =  "), f2 + f4, 1e-6);
    EXPECT_NEAR(gedruckterwert(" f4 = "), f4, 1e-6);
    // Cut as well: 16000 / 28.5 = 561.4 gives 561, and 16000 / 21.3 = 751.2 gives 751.
    EXPECT_TRUE(gedruckt("( 1/" + std::to_string(int(L / (f2 + f4))) + " )"));
    EXPECT_TRUE(gedruckt("( 1/" + std::to_string(int(L / f4)) + " )"));
    EXPECT_NEAR(gedruckterwert(" fv ="), fv, 0.005 + 1e-6);
    EXPECT_NEAR(gedruckterwert(" fh ="), fh, 0.005 + 1e-6);
    // Both above their limits: 3.006 > 2.4 and 4.619 > 1.8.
    EXPECT_GT(fv, 2.4);
    EXPECT_GT(fh, 1.8);
    EXPECT_NE(r->findText(" > 2.40 [Hz] ", true), nullptr);
    EXPECT_NE(r->findText(" > 1.80 [Hz] ", true), nullptr);
}

}  // namespace
}  // namespace torvel::solo
