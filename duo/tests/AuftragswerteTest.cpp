/*
 * Checks the job file that is written for the optimiser, from the deflection terms of single
 * masses up to the complete text. Each test starts from a filled Auftragsdaten record, changes
 * what it needs and compares the results with beam formulas computed independently here. Two tests
 * write the file, walk through its lines in order with a shared line index and then let the
 * optimiser's own reader load it, so writer and reader are held to the same layout. The remaining
 * tests cover refused input, the choice of the governing trolley wheel and the reading of the
 * strut file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/Fortran.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "core/tests/TempDir.h"
#include "duo/compute/traeger/Auftragswerte.h"
#include "duo/tests/Stabdateifaelle.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/DuoEingabe.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
namespace opt = optimiser::duo;

// Fields of each line of a file, quotes kept.
std::vector<std::vector<std::string>> felder(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::vector<std::vector<std::string>> z;
    std::string zeile;
    while (std::getline(in, zeile)) {
        // The file is opened in binary mode, so the carriage return of a line end is still there
        // and would otherwise stick to the last field.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        std::vector<std::string> f;
        // A quoted line stays one field; splitting it at commas would break a name such as "Meier,
        // Anna" in two.
        if (!zeile.empty() && zeile.front() == '"') {
            z.push_back({zeile});
            continue;
        }
        std::stringstream s(zeile);
        std::string feld;
        while (std::getline(s, feld, ',')) f.push_back(feld);
        // An empty line is stored as an entry without fields, so positions in the result remain
        // equal to line positions in the file.
        z.push_back(f);
    }
    return z;
}

// A line as expected: numbers compared to 6 significant digits, texts as they stand.
struct Erwartet {
    // Compared only when text is empty; a non-empty text takes precedence and the line must then
    // hold exactly that one field.
    std::vector<double> zahlen;
    std::string text{};
};

void vergleiche(const std::vector<std::vector<std::string>>& ist, std::size_t& zeile,
                const Erwartet& soll) {
    // A failed ASSERT leaves only this function, before the index moves on. The caller keeps
    // running, so after a wrong field count the following comparisons are shifted by one line; the
    // first failure reported is the one to look at.
    ASSERT_LT(zeile, ist.size());
    const auto& f = ist[zeile];
    SCOPED_TRACE("line " + std::to_string(zeile + 1));
    if (!soll.text.empty()) {
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0], soll.text);
    } else {
        ASSERT_EQ(f.size(), soll.zahlen.size());
        for (std::size_t i = 0; i < f.size(); ++i) {
            const auto v = core::parseFileNumber(f[i]);
            ASSERT_TRUE(v) << f[i];
            // The relative part matches about six written digits; the small absolute part keeps an
            // expected 0 from demanding a tolerance of exactly 0.
            EXPECT_NEAR(*v, soll.zahlen[i], std::abs(soll.zahlen[i]) * 2e-6 + 1e-9) << i;
        }
    }
    ++zeile;
}

Auftragskatze katze(float last5, float last9) {
    Auftragskatze k;
    for (int fall = 1; fall <= 3; ++fall) {
        // Slot 0 is a filler because wheels count from 1. Subtracting the case number makes
        // positions tell the load cases apart: case 3 has its wheels at 8997 and 10997, case 1 at
        // 8999 and 10999.
        k.radort[fall] = {0, 9000.0f - fall, 11000.0f - fall};
        for (int i = 1; i <= 4; ++i) {
            // Twelve loads in three groups of four: 1 to 4 are the same for every trolley built
            // here, while 5 to 8 and 9 to 12 come from the arguments, so a test can decide which
            // hoist group is larger.
            k.radlast[fall][i] = 15;
            k.radlast[fall][4 + i] = last5;
            k.radlast[fall][8 + i] = last9;
        }
    }
    k.katzL7 = 500;
    k.KatzL9 = 1600;
    k.katzLa = 60;
    k.katzLi = 30;
    k.katzspur = 2000;
    k.katzraddm = 600;
    // With lastwert this fixes the device share of the hoisted mass, λ = 1000 / (1000 + 10000) ≈
    // 0.0909, which the deflection tests rely on.
    k.katzlam = 1000;
    k.lastwert = 10000;
    k.katzwindfläche = 2;
    k.fi2 = 1.25f;
    k.fi2c = 1.5f;
    k.fi3 = 0.5f;
    k.fi5ka1 = 1.25f;
    k.fi5ka2 = 1.5f;
    k.deltaf = {0.25f, 0.5f, 0.75f};
    k.abwurfmasse = 100;
    return k;
}

Auftragsdaten hallenkran() {
    Auftragsdaten d;
    d.krantyp = core::Krantyp::zweiträger;
    d.span = 20000;
    d.führung = 1;
    d.führungsweite = 3000;
    d.l2 = 500;
    d.katzspur = 2000;
    d.radstand = 3200;
    d.höhe = 300;
    d.ktrbreite = 200;
    d.Axkt = 12000;
    d.Iykt = 4e8;
    d.Izkt = 2e8;
    d.Itkt = 1.5e8;
    d.versatz = 100;
    // Girder number, mass in kg and, as the fourth entry, the position in mm: 1000 kg at the
    // middle of the 20 m span, which gives the closed-form deflection term P·L³/48.
    d.einzel = {{1, 1000, 0, 10000, 0}};
    d.antriebsmasse = 600;
    d.antriebslage = 300;
    d.antriebsindex = 1;
    d.katzen = {katze(60, 62)};
    d.rad.seite = {{{15, 62, 0.5f, 2}, {15, 62, -0.5f, -2}}};
    d.gesamtmasse = 18000;
    d.gesamtlastmasse = 11000;
    d.acc = 0.5f;
    d.verz = 0.25f;
    d.fantr = 20;
    d.fbrems = 25;
    d.fnotaus = 40;
    d.fi5kr = 1.5f;
    d.positionierfaktor = 1.15;
    d.fiL = 1.25f;
    d.prüflaststatisch = 1.25f;
    d.prüflastdynamisch = 1.125f;
    d.risiko = 1;
    d.starreführung = 1;
    d.vmax = 100;
    d.vpuffer = 60;
    d.fpumax = 100;
    d.uMax = 100;
    d.schi = 0.8f;
    d.naht[1] = {71, 3, 1.15f};
    d.naht[3] = {71, 3, 1.15f};
    // Filled on purpose although the written value for detail 13 is expected to be 0, as the
    // line-by-line test shows.
    d.naht[13] = {80, 3, 1.15f};
    d.swert = {0.125f, 0.5f, 0.25f};
    d.V2025 = true;
    // The comma inside the name makes the round trip prove that the text is quoted when written
    // and read back whole.
    d.bearbeiter = "Meier, Anna";
    d.datum = "17.12.2026";
    return d;
}

// E·I times the mid-span deflection of P at x on a simply supported span L, times 6/P:
// b(3L² - 4b²)/8 with b the shorter distance to a support.
double einfluss(double L, double x) {
    // Taking the nearer support makes the formula symmetric, so a wheel past mid-span needs no
    // case of its own: x = 10997 on 20000 gives b = 9003. At mid-span the result is L³/8.
    const double b = std::min(x, L - x);
    return b * (3 * L * L - 4 * b * b) / 8;
}

opt::Regelwerte regeln(int code) {
    opt::Regelwerte r;
    r.QUERSCHNITTSTYP = code;
    return r;
}

TEST(Durchbiegungswerte, PointAndSpreadMassesAgainstTheBeamFormulas) {
    EXPECT_FLOAT_EQ(mittendurchbiegung(20000, 10000), 1e12f);  // L³/8
    EXPECT_EQ(mittendurchbiegung(20000, 0), 0.0f);
    EXPECT_EQ(mittendurchbiegung(20000, 20000), 0.0f);
    EXPECT_FLOAT_EQ(mittendurchbiegung(20000, 5000), float(einfluss(20000, 5000)));

    struct Fall {
        const char* name;
        std::vector<std::array<float, 5>> einzel;
        std::vector<std::array<float, 6>> strecken;
        double S1;
        int träger = 1;
    };
    const double L = 20000;
    const double strips = [&] {
        // 100 strips of 1000 kg/m from 1200 to 19200 mm.
        double s = 0;
        // Each strip is 18000 / 100 = 180 mm long and so weighs 180 kg; it acts as a point mass at
        // its centre, hence j - 0.5.
        for (int j = 1; j <= 100; ++j) s += 9.81 * 180.0 * einfluss(L, 1200 + (j - 0.5) * 180) / 6;
        return s;
    }();
    // A distributed mass is expected in two ways. From 0.04 to 0.96 of the span it counts as
    // spread over the whole length, so 5·P·L³/384 applies with the real 18400 kg. Starting at 1200
    // / 20000 = 0.06, it is summed strip by strip instead. Masses directly over a support
    // contribute nothing.
    const std::vector<Fall> fälle = {
        {"mid-span", {{1, 1000, 0, 10000, 0}}, {}, 9.81 * 1000 * L * L * L / 48},
        {"at a support", {{1, 1000, 0, 0, 0}, {1, 500, 0, 20000, 0}}, {}, 0},
        {"other girder", {{2, 1000, 0, 10000, 0}}, {}, 9.81 * 1000 * L * L * L / 48, 2},
        {"whole span 0.04 to 0.96",
         {},
         {{1, 1000, 0, 800, 19200, 0}},
         9.81 * 5 * 18400.0 * L * L * L / 384},
        {"strips from 0.06", {}, {{1, 1000, 0, 1200, 19200, 0}}, strips},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Auftragsdaten d = hallenkran();
        d.katzen.clear();
        d.einzel = f.einzel;
        d.strecken = f.strecken;
        const auto w = durchbiegungswerte(d);
        EXPECT_NEAR(w[f.träger - 1].S1, f.S1, f.S1 * 1e-5 + 1);
        // Index 2 - träger picks the other girder, 1 for girder 1 and 0 for girder 2, and that one
        // must stay without any share.
        EXPECT_EQ(w[2 - f.träger].S1, 0.0);
        EXPECT_EQ(w[0].S2, 0.0f);
    }
    // Confirms by plain arithmetic the constant 1.635e15 that the hall crane test later expects
    // from the reader.
    EXPECT_NEAR(9.81 * 1000 * L * L * L / 48, 1.635e15, 1e9);
}

TEST(Durchbiegungswerte, TrolleyTermsSplitDeviceAndPayload) {
    Auftragsdaten d = hallenkran();
    d.einzel.clear();
    const auto w = durchbiegungswerte(d);
    // Wheels at 8997 and 10997 on 20 m; λ = 1000 / 11000; device share (60 + 62) / 2 · λ.
    const double lam = 1000.0 / 11000;
    // The mean of both hoist groups, 61 kN, times λ gives about 5.545 kN per wheel. This share
    // moves from the payload term S3 to the trolley term S2: 15 + 5.545 in S2, 60 - 5.545 in S3.
    // Their sum stays 75, so nothing is lost or counted twice.
    const double G = lam * 61;
    const double f = einfluss(20000, 8997) + einfluss(20000, 10997);
    EXPECT_NEAR(w[0].S2, (15 + G) * f / 6 * 1000, 1e10);
    EXPECT_NEAR(w[0].S3, (60 - G) * f / 6 * 1000, 1e10);
    EXPECT_NEAR(w[1].S3, (62 - G) * f / 6 * 1000, 1e10);  // girder 2 takes loads 9 and 10
    d.krantyp = core::Krantyp::zweiträgerKopfträgerUnten;
    const auto w4 = durchbiegungswerte(d);
    // This crane type doubles the trolley loads, with the same factor of 2 that the suspension
    // crane uses below.
    EXPECT_FLOAT_EQ(w4[0].S2, 2 * w[0].S2);
}

// The hall crane hung as a suspension crane: girder 12000, overhangs 800 and 900.
Auftragsdaten hängekran() {
    Auftragsdaten d = hallenkran();
    d.krantyp = core::Krantyp::zweiträgerHängekran;
    // The span is the full girder length here, overhangs included; what remains between the
    // supports is 12000 - 800 - 900 = 10300.
    d.span = 12000;
    d.a = 800;
    d.b = 900;
    return d;
}

TEST(Durchbiegungswerte, SuspensionCraneTrolleyWheelsCountFromTheFirstSupport) {
    // Girder 12000 with overhangs 800 and 900: supports at 800 and 11100, L = 10300.
    // The trolley's wheels stand 1997 and 3997 past the first support (2797 and 4797
    // from the girder start). Simply supported beam, force P at b from the nearer
    // support: EI·w(mid) = P·b·(3L² − 4b²)/48, so f/6 = b·(3L² − 4b²)/48 per wheel;
    // ν = 2 for the suspension crane. Both wheels lie before mid-span (5150): b = 1997, 3997.
    Auftragsdaten d = hängekran();
    d.einzel.clear();
    // Positions are replaced in case 3 only, since the deflection terms take the wheel positions
    // from that case; slot 0 is again the unused filler.
    d.katzen[0].radort[3] = {0, 2797, 4797};
    const auto w = durchbiegungswerte(d);
    const double L = 10300;
    const auto hand = [L](double b) { return b * (3 * L * L - 4 * b * b) / 8; };
    const double f = hand(1997) + hand(3997);
    const double G = 1000.0 / 11000 * 61;
    EXPECT_NEAR(w[0].S2, 2 * (15 + G) * f / 6 * 1000, 2 * (15 + G) * f / 6 * 1000 * 1e-5);
    EXPECT_NEAR(w[0].S3, 2 * (60 - G) * f / 6 * 1000, 2 * (60 - G) * f / 6 * 1000 * 1e-5);
}

TEST(Durchbiegungswerte, OverhangMassOfASuspensionCrane) {
    Auftragsdaten d = hängekran();
    d.katzen.clear();
    d.einzel = {{1, 100, 0, 300, 0}, {1, 50, 0, 800, 0}};  // 500 on overhang 1; at a support
    const auto w = durchbiegungswerte(d);
    // The 100 kg at 300 mm lie 500 mm outside the first support at 800, giving F = 981 N with
    // lever arm c = 500. The second mass of 50 kg stands on that support and must add nothing to
    // any term.
    const double L = 12000 - 800 - 900, F = 981, c = 500;
    EXPECT_NEAR(w[0].B1, -F * c * L * L / 16, 1e6);
    EXPECT_NEAR(w[0].B2, 16 * F * (c / L) * (c / L) * (1 + c / L), 1e-3);
    const double ra = 800 / L, rb = 900 / L;
    const double B3 =
        16 * (800 * (ra * ra * ra / 4 + ra * ra / 3) + 900 * (rb * rb * rb / 4 + rb * rb / 3));
    EXPECT_NEAR(w[0].B3, B3, 1e-3);
    EXPECT_NEAR(B3, 66.288, 1e-3);
    EXPECT_EQ(w[0].S1, 0.0);
    EXPECT_EQ(w[1].B1, 0.0f);
    // B3 is built from the overhangs and the support distance alone, so the girder without a mass
    // has the same value, while its B1 is 0.
    EXPECT_FLOAT_EQ(w[1].B3, w[0].B3);
}

TEST(Auftragswerte, FatigueLimitOfADetail) {
    EXPECT_NEAR(ermüdungsgrenze(71, 3, 1.15f, 0.125f), 123.48, 0.005);
    EXPECT_NEAR(71 / 1.15 / std::cbrt(0.125), 123.48, 0.005);
}

TEST(Auftragswerte, HallCraneLineByLineAndReadByTheOptimiser) {
    core::test::TempDir ordner;
    const fs::path datei = ordner.path() / "auftragswerte0.dat";
    Auftragsdaten d = hallenkran();
    // Two trolleys' wheel proofs: one with its force, one without wheel data.
    project::Katzradermüdungsnachweis rad;
    rad.F = 81.8f;
    rad.e = {true, 0, 300, 210, 400, 52, 2, false, 4, 0, 10, 2000, 0, true, 0.4f, 0.5f};
    d.katzradnachweise = {rad, std::nullopt};
    // The file must be written without an error before its lines can be compared; the assertion
    // ends the test here otherwise.
    ASSERT_EQ(auftragswerteschreiben(datei, d), Auftragsfehler::keiner);
    const auto z = felder(datei);

    const double lam = 1000.0 / 11000, G = lam * 61;
    const double f = einfluss(20000, 8997) + einfluss(20000, 10997);
    // The exponent is 1 / 0.8 - 1 = 0.25 and 0.1^0.25 ≈ 0.5623, so C ≈ 177828. The factor phi7
    // below becomes 1.25 + 0.7 × 0.3 = 1.46.
    const double C = 100 * 1000 / std::pow(0.1, 1 / 0.8 - 1);
    const double phi7 = 1.25 + 0.7 * (0.8 - 0.5);
    // The order of these entries is the file layout itself. The reader goes by position, so a line
    // added to the writer has to be added here and in the reader at the same place. In the hall
    // only one load case is written, case 3 with its wheels at 8997 and 10997, and loads of the
    // governing wheel change from kN to N.
    std::vector<Erwartet> soll = {
        {{1}},
        {{20000}},
        {{1}},
        {{3000}},
        {{500}},
        {{2000}},
        {{3200}},
        {{300}},
        {{200}},
        {{12000, 4e8, 2e8, 1.5e8}},
        {{100}},
        {{0}},  // no distributed masses
        {{1}},
        {{1}},
        {{1000}},
        {{0}},
        {{10000}},
        {{0}},
        {{600, 300, 1}},
        {{1}},
        {{8997}},
        {{10997}},
        {{15}},
        {{15}},
        {{15}},
        {{15}},
        // hoist loads: 62 > 60, so group 9 to 12 first
        {{62}},
        {{62}},
        {{62}},
        {{62}},
        {{60}},
        {{60}},
        {{60}},
        {{60}},
        {{500, 1600}},
        {{0}},
        {{15000, 62000, 500, 2000}},
        {{15000, 62000, -500, -2000}},
        {{0}},  // hall
        {{18000, 11000, 1000, 0.5, 0.25, 20, 25, 40, 1.5, 1.15, 1.25, 1.25, 1.125, 1}},
        {{1, C, 0.8, phi7, 0.5}},
        {{1.25, 1.5, 0.5, 1.25, 1.5, 0.25, 0.5, 0, 0.75, 100}},
        {{1, 1, 50, 50}},  // wheel diameter value 60 limited to 50
        {{9.81 * 1000 * 20000.0 * 20000 * 20000 / 48, (15 + G) * f / 6 * 1000,
          (60 - G) * f / 6 * 1000}},
        {{0, (15 + G) * f / 6 * 1000, (62 - G) * f / 6 * 1000}},
        {{22}},
        {{71 / 1.15 / std::cbrt(0.125)}},
        {{0}},
        {{71 / 1.15 / std::cbrt(0.5)}},
    };
    // Details 1 to 3 are listed above, and these 19 complete the announced 22. Details without
    // input are written as 0 rather than left out, which keeps the count fixed.
    for (int det = 4; det <= 22; ++det) soll.push_back({{0}});  // 13 to 16 always 0
    soll.push_back({{2}});
    soll.push_back({{1, 81.8, 1, 0, 300, 210, 400, 52, 2, 0, 4, 0, 10, 2000, 0, 1, 0.4, 0.5}});
    // A trolley without wheel data still takes a full line of 18 values: the leading 0 marks it as
    // absent, and the remaining ones are defaults.
    soll.push_back({{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    soll.push_back({{1}});
    soll.push_back({{}, "\"Meier, Anna\""});
    soll.push_back({{}, "\"17.12.2026\""});
    std::size_t zeile = 0;
    for (const Erwartet& e : soll) vergleiche(z, zeile, e);
    // Catches surplus lines at the end of the file, which the comparisons above would not notice.
    EXPECT_EQ(zeile, z.size());

    opt::Regelwerte r = regeln(15);
    opt::Auftragswerte a;
    core::ListInput in(datei);
    ASSERT_NO_THROW(opt::AUFTRAGSWERTELESEN(in, r, a));
    EXPECT_EQ(a.KRANTYP, core::Krantyp::zweiträger);
    EXPECT_EQ(a.NKATZ, 1);
    EXPECT_FLOAT_EQ(a.DURCHBIEGUNG1(1), 1.635e15f);
    EXPECT_NEAR(a.ERMUEDUNGSWERTE(1), 123.48, 0.005);
    // Two records were written, but only the one marked as present and carrying a force comes
    // back.
    ASSERT_EQ(a.KATZRADNACHWEISE.size(), 1u);
    EXPECT_EQ(a.KATZRADNACHWEISE[0].F, 81.8f);
    EXPECT_EQ(a.KATZRADNACHWEISE[0].e.scSchiene, 0.5f);
    EXPECT_TRUE(a.KATZRADNACHWEISE[0].e.unsauber);
    EXPECT_EQ(a.BEARBEITER, "Meier, Anna");
    EXPECT_EQ(a.DATUM, "17.12.2026");
}

TEST(Auftragswerte, OutdoorSuspensionCraneWithStrut) {
    core::test::TempDir ordner;
    const fs::path datei = ordner.path() / "auftragswerte0.dat";
    Auftragsdaten d = hallenkran();
    d.krantyp = core::Krantyp::zweiträgerHängekran;
    d.span = 12000;
    d.a = 800;
    d.b = 900;
    d.endstab = true;
    d.strebenhöhe = 200;
    // These four values must reappear as one line right after the strut height.
    d.strebenwerte = {7808.124, 468807.3, 5.513475e7, 2.001033e7};
    d.einzel = {{1, 100, 0, 300, 0}};
    d.katzen = {katze(10, 10)};
    for (int fall = 1; fall <= 3; ++fall)
        for (int i = 1; i <= 4; ++i) d.katzen[0].radlast[fall][i] = 2;
    d.hallenbetrieb = false;
    d.V3 = 20;
    d.AL = 10;
    d.cS = 1.2f;
    d.cL = 1;
    ASSERT_EQ(auftragswerteschreiben(datei, d), Auftragsfehler::keiner);
    const auto z = felder(datei);

    std::size_t zeile = 11;  // after the end-carriage lines
    vergleiche(z, zeile, {{800, 900}});
    vergleiche(z, zeile, {{1}});
    vergleiche(z, zeile, {{200}});
    vergleiche(z, zeile, {{7808.124, 468807.3, 5.513475e7, 2.001033e7}});
    vergleiche(z, zeile, {{0}});
    vergleiche(z, zeile, {{1}});
    // Skips the five lines of the single mass; the hall crane test compares that block value by
    // value.
    zeile += 5;
    vergleiche(z, zeile, {{600, 300, 1}});
    vergleiche(z, zeile, {{1}});
    // Three cases of 14 lines, loads doubled, positions not.
    for (int fall : {3, 1, 2}) {
        vergleiche(z, zeile, {{9000.0 - fall}});
        vergleiche(z, zeile, {{11000.0 - fall}});
        for (int i = 0; i < 4; ++i) vergleiche(z, zeile, {{4}});
        for (int i = 0; i < 8; ++i) vergleiche(z, zeile, {{20}});
    }
    vergleiche(z, zeile, {{500, 1600}});
    vergleiche(z, zeile, {{60, 30}});          // katzLa, katzLi
    vergleiche(z, zeile, {{15, 62, 0.5, 2}});  // unscaled
    vergleiche(z, zeile, {{15, 62, -0.5, -2}});
    vergleiche(z, zeile, {{1}});  // outdoors
    // Wind pressure 0.5 × 1.25 × 20² = 250 N/m². On a load area of 10 m² that is 2.5 kN; on the 2
    // m² trolley with cS = 1.2 it is 0.6 kN. The following lines relate these forces to the
    // unscaled loads, 4 × 2 = 8 kN own weight and 4 × 10 = 40 kN hoist load, so the doubling above
    // must not leak into them.
    const double q = 0.5 * 1.25 * 400;
    vergleiche(z, zeile, {{q * 1.2 / 1e6, q * 10 / 1000}});
    vergleiche(z, zeile, {{q * 1.2 * 2 / 1000 / 8}});  // own weight of case 1: 4 × 2
    vergleiche(z, zeile, {{2.5 / 40, 2.5 / 40}});
    vergleiche(z, zeile, {{q * 1.2 * 2 / 1000}});
    zeile += 3;
    vergleiche(z, zeile, {{1, 1}});  // governing trolleys, no diameters
    const double L = 10300, c = 500;
    ASSERT_LT(zeile + 3, z.size());
    // Steps over the S1 to S3 line of girder 1; the overhang terms follow directly behind it, a
    // line that the hall crane file does not have.
    zeile += 1;
    const double ra = 800 / L, rb = 900 / L;
    vergleiche(
        z, zeile,
        {{-981 * c * L * L / 16, 16 * 981 * (c / L) * (c / L) * (1 + c / L),
          16 * (800 * (ra * ra * ra / 4 + ra * ra / 3) + 900 * (rb * rb * rb / 4 + rb * rb / 3))}});

    opt::Regelwerte r = regeln(5);
    opt::Auftragswerte a;
    core::ListInput in(datei);
    ASSERT_NO_THROW(opt::AUFTRAGSWERTELESEN(in, r, a));
    EXPECT_EQ(a.KRANTYP, core::Krantyp::zweiträgerHängekran);
    // The reader has to return the distance between the supports, 12000 - 800 - 900, and not the
    // girder length.
    EXPECT_FLOAT_EQ(a.SPANNWEITE, 10300);
    EXPECT_EQ(a.WINDFALL, 1);
    EXPECT_NEAR(a.KRAGMOMENT(1), -981 * c * L * L / 16, 1e7);
    EXPECT_EQ(a.DATUM, "17.12.2026");
}

TEST(Auftragswerte, ValuesThatCannotBeComputedRefuseTheFile) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one spoils
        // a fresh copy of the valid hall crane.
        void (*ändern)(Auftragsdaten&);
        Auftragsfehler fehler;
    };
    const Fall fälle[] = {
        {"span 0", [](Auftragsdaten& d) { d.span = 0; }, Auftragsfehler::spannweite},
        {"overhangs fill the span",
         [](Auftragsdaten& d) {
             d.krantyp = core::Krantyp::zweiträgerHängekran;
             // The two overhangs add up to the full 20000, which leaves a support distance of 0.
             d.a = 10000;
             d.b = 10000;
         },
         Auftragsfehler::spannweite},
        {"no hoisted mass",
         [](Auftragsdaten& d) { d.katzen[0].katzlam = d.katzen[0].lastwert = 0; },
         Auftragsfehler::radlasten},
        {"outdoors without wheel loads",
         [](Auftragsdaten& d) {
             d.hallenbetrieb = false;
             d.V3 = 20;
             // Case 1 supplies the own weight that the wind force on the trolley is divided by, so
             // zeros there would mean a division by 0.
             for (float& r : d.katzen[0].radlast[1]) r = 0;
         },
         Auftragsfehler::radlasten},
        {"uMax 0", [](Auftragsdaten& d) { d.uMax = 0; }, Auftragsfehler::puffer},
        {"schi 0", [](Auftragsdaten& d) { d.schi = 0; }, Auftragsfehler::puffer},
        {"gamma 0 in a detail",
         [](Auftragsdaten& d) {
             // The limit 71 / 0 is infinite; this is reported as a non-finite value and not by a
             // check of its own.
             d.naht[2] = {71, 3, 0};
         },
         Auftragsfehler::nichtendlich},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        core::test::TempDir ordner;
        const fs::path datei = ordner.path() / "auftragswerte0.dat";
        // The temporary stream closes at the end of this statement, so a complete older file is in
        // place before the write. After a refusal it must be gone, otherwise the optimiser could
        // run on the values of an earlier job.
        std::ofstream(datei) << "earlier run\n";
        Auftragsdaten d = hallenkran();
        f.ändern(d);
        EXPECT_EQ(auftragswerteschreiben(datei, d), f.fehler);
        EXPECT_FALSE(fs::exists(datei));
        // An empty folder also proves that no partly written or temporary file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner.path()), fs::directory_iterator()),
                  0);
    }
}

TEST(Auftragswerte, GovernedWheelOfEachSide) {
    Auftragsdaten d = hallenkran();
    d.katzen.push_back(katze(80, 70));
    // Wheels 3 and 4 belong to girder 2, so this changes side 2 only. On girder 1 both trolleys
    // have wheel loads of 15, and trolley 2 governs there through its hoist load of 80 against 62.
    d.katzen[1].radlast[3][3] = 20;  // girder 2, wheel 1 of trolley 2
    const Radwerte w = katzraddatenlesen(d);
    EXPECT_EQ(w.maxkatze1, 2);
    EXPECT_EQ(w.maxkatze2, 2);
    EXPECT_FLOAT_EQ(w.seite[1][0], 20);
    EXPECT_FLOAT_EQ(w.seite[1][1], 80);
    // (20 + 15) / 9.81 · 500 / 2000, reversed for side 2.
    EXPECT_NEAR(w.seite[1][2], -(35 / 9.81 * 500 / 2000), 1e-5);
}

TEST(Auftragswerte, StrutReadLinesFirstThenItems) {
    core::test::TempDir ordner;
    const fs::path pfad = ordner.path() / "Endstab";
    for (const auto& [name, gut] : test::stabbeispiele(ordner.path()))
        for (const test::Stabfall& f : test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            // Lines 1 to 7 whole, the height as the first item of line 6; the values from line 8
            // on, six items whatever lines they stand on.
            const std::vector<std::string> posten = f.posten(8);
            std::array<double, 6> w{};
            // Success is expected exactly when six items exist and each one parses. The height has
            // no influence on this result.
            bool soll = posten.size() >= 6;
            for (std::size_t i = 0; soll && i < 6; ++i) {
                const auto zahl = core::parseFileNumber(posten[i]);
                soll = zahl.has_value();
                if (zahl) w[i] = *zahl;
            }
            std::ofstream(pfad, std::ios::binary) << f.inhalt;
            Auftragsdaten d;
            ASSERT_EQ(endstablesen(pfad, d), soll);
            // After a refused read the contents of d are not specified by this test, so nothing
            // more is compared.
            if (!soll) continue;
            EXPECT_EQ(d.strebenhöhe, core::textzuzahl(f.posten(6).front()));
            // Of the six items only the first and the last three are kept. The second and third
            // are dropped, yet they still have to be valid numbers.
            EXPECT_EQ(d.strebenwerte, (std::array<double, 4>{w[0], w[3], w[4], w[5]}));
        }
    // The sample's strut: the values of its line 8, not the zeros of the reserve lines.
    fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/HängeZ/Endstab", pfad,
                  fs::copy_options::overwrite_existing);
    Auftragsdaten d;
    ASSERT_TRUE(endstablesen(pfad, d));
    EXPECT_EQ(d.strebenhöhe, 200);
    EXPECT_EQ(d.strebenwerte, (std::array<double, 4>{7808.124, 468807.3, 5.513475e7, 2.001033e7}));
    EXPECT_FALSE(endstablesen(ordner.path() / "fehlt", d));
}

}  // namespace
}  // namespace torvel::duo
