// The order file of the single-girder optimisers: its records by crane type against hand
// calculations, refusals that keep an earlier file, and the optimisers' own readers on files
// written from the samples.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Krantyp.h"
#include "core/tests/TempDir.h"
#include "optimiser/ang/AngAuftrag.h"
#include "optimiser/solo/SoloAuftrag.h"
#include "project/pages/Optimierungslauf.h"
#include "project/tests/Dateitext.h"
#include "solo/compute/Auftragswerte.h"
#include "solo/pages/Optimierungsfaelle.h"
#include "solo/tests/Kranprojektordner.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

using project::test::lies;

// The file's records, each split at its commas; every line ends with CR LF.
std::vector<std::vector<std::string>> sätze(const fs::path& p) {
    const std::string text = lies(p);
    std::vector<std::vector<std::string>> z;
    std::size_t von = 0;
    while (von < text.size()) {
        const std::size_t ende = text.find("\r\n", von);
        EXPECT_NE(ende, std::string::npos) << "line without CR LF";
        if (ende == std::string::npos) break;
        std::vector<std::string> felder;
        std::stringstream zeile(text.substr(von, ende - von));
        for (std::string f; std::getline(zeile, f, ',');) felder.push_back(f);
        z.push_back(felder);
        von = ende + 2;
    }
    return z;
}

// Reads the records in order, as the optimisers do.
class Satzleser {
  public:
    explicit Satzleser(const fs::path& p) : z_(sätze(p)) {}
    const std::vector<std::string>& nächster(std::size_t werte) {
        EXPECT_LT(i_, z_.size());
        const auto& s = z_.at(i_++);
        EXPECT_EQ(s.size(), werte) << "record " << i_;
        return s;
    }
    double zahl() { return std::stod(nächster(1)[0]); }
    std::vector<double> zahlen(std::size_t werte) {
        std::vector<double> v;
        for (const std::string& f : nächster(werte)) v.push_back(std::stod(f));
        return v;
    }
    std::vector<double> spalte(std::size_t zeilen) {
        std::vector<double> v;
        for (std::size_t i = 0; i < zeilen; ++i) v.push_back(zahl());
        return v;
    }
    bool amende() const { return i_ == z_.size(); }

  private:
    std::vector<std::vector<std::string>> z_;
    std::size_t i_ = 0;
};

::testing::AssertionResult nahe(double ist, double soll, double relativ = 1e-6) {
    if (std::abs(ist - soll) <= std::max(1e-9, relativ * std::abs(soll)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " instead of " << soll;
}

// Type 0, span 20 m, one trolley: W1 1000, W2 500, W3 4500 kg, φ2 1.2; wheels at 9000 and
// 11000 in the governing set (own 10, hoist 20 kN a wheel), at 1000 and 3000 against the
// left end stops, 16000 and 18000 against the right; L7 100, L8 200, L9 40; section 9000;
// indoors, risk 1; drives φ5 1.1, drive lever 0; buffer 20 kN, 50 mm, ξ 0.5, 40 m/min at
// 70 %; detail 1 Δσc 71, m 3, γ 1.15, s1 0.125.
Auftragseingaben grundfall() {
    Auftragseingaben e;
    e.L = 20000;
    e.bk = 500;
    e.basis.klassenfaktor = 1.15f;
    e.basis.prüflaststatisch = 1.25f;
    e.basis.prüflastdynamisch = 1.1f;
    e.basis.risikobeiwert = 1;
    e.totmasse = 3000;
    project::Katzwerte k;
    k.katzmasse = 1000;
    k.katzlam = 500;
    k.lastwert = 4500;
    k.abwurfmasse = 0;
    k.fi2 = 1.2f;
    k.fi2c = 1.3f;
    k.fi3 = 1;
    k.fi5ka = {0, 1, 1.05f};
    k.deltaf = {0, 0.5f, 0.4f, 0.2f};
    k.radort[1] = {0, 1000, 16000, 9000};
    k.radort[2] = {0, 3000, 18000, 11000};
    for (int s = 1; s <= 3; ++s) {
        k.radlast[1][s] = k.radlast[2][s] = 10;
        k.radlast[3][s] = k.radlast[4][s] = 20;
    }
    k.katzL7 = 100;
    k.katzl8 = 200;
    k.KatzL9 = 40;
    k.katzraddm = 200;
    e.katzen = {k};
    e.x = 9000;
    e.antrieb.fi5kr = 1.1f;
    e.antrieb.fiL = 1.05f;
    e.antrieb.acc = 0.3f;
    e.antrieb.verz = 0.35f;
    e.antrieb.fantr = 5;
    e.antrieb.fbrems = 6;
    e.antrieb.fnotaus = 7;
    e.antrieb.antriebsindex = 1;
    e.antrieb.fpumax = 20;
    e.antrieb.uMax = 50;
    e.antrieb.schi = 0.5f;
    e.antrieb.vmax = 40;
    e.antrieb.vpuffer = 70;
    e.naht[1] = {0, 71, 3, 1.15f};
    e.swert = {0.125f, 0.125f, 0.125f};
    e.bearbeiter = "Test";
    e.datum = "18.12.2026";
    return e;
}

class Auftragswerte : public ::testing::Test {
  protected:
    core::test::TempDir tmp;
    fs::path datei() const { return tmp.path() / "auftragswerte0.dat"; }
    Satzleser schreiben(const Auftragseingaben& e) {
        const Auftragsergebnis r = auftragsdateischreiben(datei(), e);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.meldung);
        return Satzleser(datei());
    }
};

// D: component by component group 1, group 2, group 5, group 6. The wheels as worked in the
// load-table test: group 1 moment −180 000 kN·mm, shear 0, group 2 −360 000; their mass values
// 180 000/9.81 and 360 000/9.81 in component 5 of groups 5 and 6.
TEST_F(Auftragswerte, UnderslungTrolleyRecords) {
    Satzleser r = schreiben(grundfall());
    EXPECT_EQ(r.zahl(), 20000);  // A1: positive span, no further header
    EXPECT_EQ(r.zahl(), 9000);   // B1
    EXPECT_EQ(r.nächster(1)[0], "1");
    // Trolley line: max own 10, max hoist 20, φ2, φ2c, φ3, φ5 lowering 1.05,
    // max(0, 1 · 0.5, 1.05 · 0.4) = 0.5, 1.05 · 0.2 = 0.21, φL, test loads, Δm_H.
    const std::vector<double> zeile{10, 20, 1.2, 1.3, 1, 1.05, 0.5, 0.21, 1.05, 1.25, 1.1, 0};
    const auto b3 = r.zahlen(12);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_TRUE(nahe(b3[i], zeile[i])) << i;
    const auto b4 = r.nächster(5);
    EXPECT_EQ(b4[0], "1");
    EXPECT_TRUE(nahe(std::stod(b4[1]), 40));  // L9
    EXPECT_TRUE(nahe(std::stod(b4[2]), 1.5));
    EXPECT_TRUE(nahe(std::stod(b4[3]), 1.3));
    EXPECT_TRUE(nahe(std::stod(b4[4]), 1.21));
    // B5: the pair 10 + 20, masses times levers 10/9.81 · 100, 20/9.81 · 200.
    const auto b5 = r.zahlen(4);
    EXPECT_TRUE(nahe(b5[0], 10));
    EXPECT_TRUE(nahe(b5[1], 20));
    EXPECT_TRUE(nahe(b5[2], 101.9368));
    EXPECT_TRUE(nahe(b5[3], 407.7472));
    // B6: the trolley's wheel contact from the flange edge, L9.
    EXPECT_TRUE(nahe(r.zahl(), 40));
    // C1: dead mass, Σ m_H 5000, Σ W2 500, drives, class P 1.15, risk 1.
    const std::vector<double> c1{3000, 5000, 500, 0.3, 0.35, 5, 6, 7, 1.1, 1.15, 1};
    const auto c = r.zahlen(11);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(nahe(c[i], c1[i])) << i;
    // C2: rigid-load flag; 20 kN at 50 mm, ξ 0.5: C = 20 000/0.05 = 400 000, φ7 1.25;
    // v = 40 · 70/6000 = 0.46667 m/s, v²/2 = 0.108889.
    const auto c2 = r.nächster(5);
    EXPECT_EQ(c2[0], "0");
    EXPECT_TRUE(nahe(std::stod(c2[1]), 400000));
    EXPECT_TRUE(nahe(std::stod(c2[2]), 0.5));
    EXPECT_TRUE(nahe(std::stod(c2[3]), 1.25));
    EXPECT_TRUE(nahe(std::stod(c2[4]), 0.108889, 1e-5));
    // D, 7 × 4 lines.
    std::array<std::vector<double>, 7> d;
    for (auto& k : d) k = r.spalte(4);
    EXPECT_TRUE(nahe(d[3][0], -180000));  // component 4, group 1
    EXPECT_TRUE(nahe(d[3][1], -360000));  // group 2
    EXPECT_TRUE(nahe(d[1][0], 0));        // shears cancel
    EXPECT_TRUE(nahe(d[1][1], 0));
    EXPECT_TRUE(nahe(d[4][2], 180000 / 9.81));  // component 5 of group 5
    EXPECT_TRUE(nahe(d[4][3], 360000 / 9.81));  // of group 6
    // The wheels over the whole span: 9000 · 10/20000 · 2 = 9 either side, levers cancel.
    EXPECT_TRUE(nahe(d[6][2], 0));
    EXPECT_TRUE(nahe(d[2][2], 0));
    // F1: H(20 000, 9000) = H(20 000, 11 000) = 9000 (3 · 20 000² − 4 · 9000²)/8 = 9.855e11;
    // ρ = 500/5000; dead (2 · 10 + 2 · 0.1 · 20) · H/6 · 1000 per wheel, live 2 · 0.9 · 20.
    const auto f1 = r.zahlen(3);
    EXPECT_EQ(f1[0], 0);
    EXPECT_TRUE(nahe(f1[1], 2 * 24 * 9.855e11 / 6 * 1000));
    EXPECT_TRUE(nahe(f1[2], 2 * 36 * 9.855e11 / 6 * 1000));
    EXPECT_EQ(r.nächster(1)[0], "0");  // G1 indoors: no G2, G3
    // H1: φ = max(1.2, 1 + 0.5, 1 + 1.05 · 0.4) = 1.5; 20 · 1.5 + 1.1 · 10 = 41.
    EXPECT_TRUE(nahe(r.zahl(), 41));
    // H2: 20 000/8/9.81 · 1.1.
    EXPECT_TRUE(nahe(r.zahl(), 20000 / 8 / 9.81 * 1.1));
    // H3: W = (1.1 · 10 + 1.5 · 20) · 2 = 82 at 9000 (not left of x) and 11000:
    // 9000 · 11 000 · 82/20 000 + 9000 · 9000 · 82/20 000 = 738 000; masses
    // 1.1 · 30/9.81 · 2 = 6.72783: 9000 · 6.72783 = 60 550.46; end stops trolley 1 at 1000 and
    // 3000, W = 1.1 · 10 · 1500/1000 · 2 = 33: 4000 · 33/20 000 · 11 000 = 72 600, masses
    // 1.1 · 10 · 1500/(1000 · 9.81) · 2 = 3.363914: 7400.61.
    const auto h3 = r.zahlen(4);
    EXPECT_TRUE(nahe(h3[0], 738000));
    EXPECT_TRUE(nahe(h3[1], 60550.46, 1e-5));
    EXPECT_TRUE(nahe(h3[2], 72600));
    EXPECT_TRUE(nahe(h3[3], 7400.61, 1e-5));
    // I: 22 limits; detail 1 71/1.15/0.125^(1/3) = 123.478, the unused ones 0.
    EXPECT_EQ(r.nächster(1)[0], "22");
    const auto i2 = r.spalte(22);
    EXPECT_TRUE(nahe(i2[0], 123.478, 1e-5));
    for (std::size_t j = 1; j < 22; ++j) EXPECT_EQ(i2[j], 0);
    // J: edition, user and date, the only quoted values.
    EXPECT_EQ(r.nächster(1)[0], "1");
    EXPECT_EQ(r.nächster(1)[0], "\"Test\"");
    EXPECT_EQ(r.nächster(1)[0], "\"18.12.2026\"");
    EXPECT_TRUE(r.amende());
}

// Additional masses: 1000 kg at mid-span of 20 m gives EI·δ = H · m/6 · 9.81 with
// H = 10⁴ (3 · 20 000² − 4 · 10⁴²)/8 = 10¹²: 1.635·10¹⁵; it counts as left of mid-span
// (shear −9.81/2) and its lever 50 gives torsion 4.905 · 50. A 2025-edition flag of False
// writes 0; outdoors the wind records follow.
TEST_F(Auftragswerte, MassesWindAndEdition) {
    Auftragseingaben e = grundfall();
    e.punktmassen = {{1000, 50, 10000, 0}};
    e.v2025 = false;
    e.basis.halle = false;
    e.basis.windgeschwindigkeit = 20;  // q = 0.625 · 400 = 250 N/m²
    e.basis.cwkran = 1.6f;
    e.basis.cwlast = 2.4f;
    e.basis.lastwindfläche = 10;
    e.katzen[0].katzwindfläche = 2;
    Satzleser r = schreiben(e);
    for (std::size_t werte : {1, 1, 1, 12, 5, 4, 1, 11, 5}) r.nächster(werte);
    std::array<std::vector<double>, 7> d;
    for (auto& k : d) k = r.spalte(4);
    EXPECT_TRUE(nahe(d[1][0], -4.905));
    EXPECT_TRUE(nahe(d[3][0], -180000 - 4.905 * 10000));
    EXPECT_TRUE(nahe(d[2][0], 4.905 * 50));
    const auto f1 = r.zahlen(3);
    EXPECT_TRUE(nahe(f1[0], 1.635e15));
    EXPECT_EQ(r.nächster(1)[0], "1");  // outdoors
    // G2, component 2: w = 250 · 1.6/10⁶ = 4e-4 N/mm², (Li · w/2 − w · x)/1000 = 4e-4.
    const auto g2 = r.spalte(7);
    EXPECT_TRUE(nahe(g2[1], 4e-4));
    // G3: F_L = 250 · 2.4 · 10/1000 = 6 kN, K = 250 · 1.6 · 2/1000 = 0.8 kN: 6.8; w · L/1000 =
    // 0.008; (6 · 200 + 0.8 · 100) · 0.5 = 640.
    const auto g3 = r.zahlen(3);
    EXPECT_TRUE(nahe(g3[0], 6.8));
    EXPECT_TRUE(nahe(g3[1], 0.008));
    EXPECT_TRUE(nahe(g3[2], 640));
    r.spalte(2);
    r.nächster(4);
    r.spalte(23);  // I1 and 22 limits
    EXPECT_EQ(r.nächster(1)[0], "0");
}

// A distributed mass over the whole span, 100 kg/m: λ = 9.81 · 100/10⁶ kN/mm cut at mid-span
// into two halves: moment −λ · Li²/8 = −49 050 beside the wheels' −180 000, shears ±9.81 cancel;
// both ends within 5 % of the supports: EI·δ = 5/384 · L³ · 2000 kg · 9.81.
TEST_F(Auftragswerte, WholeSpanDistributedMass) {
    Auftragseingaben e = grundfall();
    e.streckenmassen = {{100, 0, 0, 20000, 0}};
    Satzleser r = schreiben(e);
    for (std::size_t werte : {1, 1, 1, 12, 5, 4, 1, 11, 5}) r.nächster(werte);
    std::array<std::vector<double>, 7> d;
    for (auto& k : d) k = r.spalte(4);
    EXPECT_TRUE(nahe(d[3][0], -49050 - 180000));
    EXPECT_TRUE(nahe(d[1][0], 0));
    EXPECT_TRUE(nahe(r.zahlen(3)[0], 5.0 / 384 * 8e12 * 2000 * 9.81));
}

// Crane type 1: −L and the strut flag; B4 four values, B5 three with the wheel diameter, B6
// for flag 1; one wheel load for each wheel (k2 = 1): group 1 moment −90 000; with qtyp below
// 200 23 limits, detail 23 with s2 0.125 and four struts: 0.125 · 0.5^(2/3) = 0.078745,
// 61.739/0.42865 = 144.04.
TEST_F(Auftragswerte, AngleTrolleyRecords) {
    Auftragseingaben e = grundfall();
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.qtyp = 15;
    e.art = 1;
    e.streben = {{4, 350}};
    e.katzen[0].katzL10 = 60;
    e.naht[23] = {0, 71, 3, 1.15f};
    Satzleser r = schreiben(e);
    EXPECT_EQ(r.zahl(), -20000);
    EXPECT_EQ(r.nächster(1)[0], "1");
    r.spalte(2);
    r.nächster(12);
    const auto b4 = r.nächster(4);
    EXPECT_EQ(b4[0], "1");
    EXPECT_TRUE(nahe(std::stod(b4[1]), 1.5));
    const auto b5 = r.zahlen(3);
    EXPECT_TRUE(nahe(b5[0], 10));
    EXPECT_TRUE(nahe(b5[1], 20));
    EXPECT_TRUE(nahe(b5[2], 200));
    const auto b6 = r.nächster(6);
    EXPECT_EQ(b6[0], "4");
    EXPECT_EQ(std::stod(b6[1]), 350);
    EXPECT_EQ(std::stod(b6[5]), 60);
    r.nächster(11);
    r.nächster(5);
    std::array<std::vector<double>, 7> d;
    for (auto& k : d) k = r.spalte(4);
    EXPECT_TRUE(nahe(d[3][0], -90000));
    r.zahlen(3);
    EXPECT_EQ(r.nächster(1)[0], "0");
    // The fatigue wheel load as the chapter takes it for the angle trolley, L10 60 halving
    // nothing: own mass 1.1 · 10 beside φ 1 + 1 · 0.5 = 1.5 times hoist load 20 is 41 (the
    // whole sum halved gave 20.5).
    EXPECT_TRUE(nahe(r.spalte(2)[0], 41));
    r.zahlen(4);
    EXPECT_EQ(r.nächster(1)[0], "23");
    const auto i2 = r.spalte(23);
    EXPECT_TRUE(nahe(i2[0], 123.478, 1e-5));
    EXPECT_TRUE(nahe(i2[22], 144.04, 1e-4));
    // Flag 0 has no B6; a section form from 200 on has 22 limits.
    e.art = 0;
    e.qtyp = 215;
    Satzleser s = schreiben(e);
    s.spalte(4);
    s.nächster(12);
    s.nächster(4);
    s.nächster(3);
    s.nächster(11);
}

// Crane type 2, L 20 000, cantilevers 3000 and 2000 (Li 15 000), end carriage 500 wide; a
// wheel 150 mm inside the left cantilever's end carriage; 1000 kg at 1000 mm on the left
// cantilever.
TEST_F(Auftragswerte, SuspensionCraneRecordsAndCantileverTables) {
    Auftragseingaben e = grundfall();
    e.krantyp = torvel::core::Krantyp::einträgerHängekran;
    e.a = 3000;
    e.b = 2000;
    e.katzen[0].radort[1][1] = 2600;
    e.katzen[0].radort[2][1] = 4600;
    e.punktmassen = {{1000, 0, 1000, 0}};
    Satzleser r = schreiben(e);
    EXPECT_EQ(r.zahl(), -20000);
    EXPECT_EQ(r.nächster(1)[0], "2");
    // A3 to A8: a, b, Li, bk/2, ΣW1, (3000 · 18 000/2 − 2000 · 17 000/2)/20 000/15 000.
    const std::vector<double> a{3000, 2000, 15000, 250, 1000, 1.0 / 30};
    for (double v : a) EXPECT_TRUE(nahe(r.zahl(), v));
    // A9: 3000 − 250 − 2600 = 150 lies within 500 mm: left 0; right wheels off the cantilever.
    EXPECT_EQ(r.nächster(2), (std::vector<std::string>{"0", "1"}));
    r.zahl();
    r.zahl();
    r.nächster(12);
    r.nächster(5);
    r.nächster(4);
    r.nächster(1);  // the trolley's wheel contact from the flange edge
    r.nächster(11);
    r.nächster(5);
    r.spalte(28);
    // E1: a = 3000 is not below 0.2 · Li = 3000: tables follow; both cantilevers from 200 mm.
    EXPECT_EQ(r.nächster(1)[0], "1");
    EXPECT_EQ(r.nächster(1)[0], "1");
    // Left table at s = 3000 − 250 = 2750: the mass 9.81 kN at lever 1750 gives 17 167.5 kN·mm
    // and shear 9.81; the wheels at 2600 (150 mm) and 4600: own 2 · 10 · 150 = 3000, hoist
    // 2 · 20 · 150 = 6000; group 5 component 5 −(20 167.5)/9.81 and component 1 +29.81/9.81.
    std::array<std::vector<double>, 7> l;
    for (auto& k : l) k = r.spalte(4);
    EXPECT_TRUE(nahe(l[3][0], 17167.5 + 3000));
    EXPECT_TRUE(nahe(l[1][0], 9.81 + 20));
    EXPECT_TRUE(nahe(l[3][1], 6000));
    EXPECT_TRUE(nahe(l[4][2], -20167.5 / 9.81));
    EXPECT_TRUE(nahe(l[0][2], 29.81 / 9.81));
    EXPECT_TRUE(nahe(l[6][3], 40 / 9.81));
    EXPECT_EQ(r.nächster(1)[0], "1");
    const auto rechts = r.spalte(28);  // nothing beyond 18 250
    for (double v : rechts) EXPECT_EQ(v, 0);
    r.zahlen(3);
    // F2: u = 2000 beyond the left support: U = −2000 · 15 000² · 9810/16,
    // T = (2000/15 000)² · (2000/15 000 + 1) · 16 · 1000; 16 · ((α²/3 + α³/4) a + (β²/3 + β³/4) b).
    const auto f2 = r.zahlen(3);
    const double al = 0.2, be = 2.0 / 15;
    EXPECT_TRUE(nahe(f2[0], -2000.0 * 15000 * 15000 * 9810 / 16));
    EXPECT_TRUE(nahe(f2[1], (2.0 / 15) * (2.0 / 15) * (1 + 2.0 / 15) * 16000, 1e-5));
    EXPECT_TRUE(nahe(
        f2[2],
        16 * ((al * al / 3 + al * al * al / 4) * 3000 + (be * be / 3 + be * be * be / 4) * 2000),
        1e-5));
    EXPECT_EQ(r.nächster(1)[0], "0");
    // G4: the mass on the cantilever, c = −2000: R = 9.81 · (−2000)/15 000, shear −R, moment
    // −R · 7500.
    const auto g4 = r.spalte(7);
    EXPECT_TRUE(nahe(g4[1], 9.81 * 2000 / 15000));
    EXPECT_TRUE(nahe(g4[3], 9.81 * 2000 / 15000 * 7500));
    r.spalte(2);
    r.zahlen(4);
    EXPECT_EQ(r.nächster(1)[0], "22");
}

// The optimisers' own readers take each layout to its last record: crane type 0 indoors and
// outdoors, type 1 with strut flag 0 and 1, type 2 with and without cantilever tables.
TEST_F(Auftragswerte, TheOptimisersReadersTakeEveryLayout) {
    const std::string ordner = tmp.path().string() + "/";
    const auto lesen = [&](const Auftragseingaben& e) {
        EXPECT_TRUE(auftragsdateischreiben(datei(), e).ok);
        optimiser::solo::Auftragswertesatz a;
        try {
            if (e.krantyp == torvel::core::Krantyp::einträgerWinkelkatze)
                optimiser::ang::leseAuftrag(ordner, 20, a);
            else
                optimiser::solo::leseAuftrag(ordner, a);
        } catch (const std::exception& x) {
            ADD_FAILURE() << x.what();
        }
        EXPECT_EQ(a.datum, "18.12.2026");
        EXPECT_EQ(a.bearbeiter, "Test");
        EXPECT_EQ(a.katzenzahl, static_cast<int>(e.katzen.size()));
        return a;
    };
    Auftragseingaben e = grundfall();
    EXPECT_EQ(lesen(e).spannweite, 20000);
    // Three trolleys: tables of 7 × 8 lines, ΣW2 over exactly the three.
    e.katzen = {e.katzen[0], e.katzen[0], e.katzen[0]};
    EXPECT_EQ(lesen(e).pufferabzugsmasse, 1500);
    e = grundfall();
    e.basis.halle = false;
    e.basis.windgeschwindigkeit = 20;
    EXPECT_EQ(lesen(e).imfreien, 1);
    e.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    e.qtyp = 15;
    e.streben = {{4, 350}};
    EXPECT_EQ(lesen(e).nahtdetailzahl, 23);
    e.art = 1;
    EXPECT_EQ(lesen(e).katzradzahl, 4);
    e = grundfall();
    e.krantyp = torvel::core::Krantyp::einträgerHängekran;
    e.a = 3000;
    e.b = 2000;
    const auto lang = lesen(e);
    EXPECT_EQ(lang.spannweite, 15000);
    EXPECT_EQ(lang.kragarmdaten, 1);
    EXPECT_EQ(lang.kragarm1daten, 1);
    EXPECT_EQ(lang.kragarm2daten, 1);
    // Short cantilevers: a below 0.2 · Li and b below 0.2 · L: no tables; one of 150 mm.
    e.a = 1000;
    e.b = 1000;
    EXPECT_EQ(lesen(e).kragarmdaten, 0);
    e.a = 4000;
    e.b = 150;
    const auto kurz = lesen(e);
    EXPECT_EQ(kurz.kragarmdaten, 1);
    EXPECT_EQ(kurz.kragarm2daten, 0);
}

// Values the file divides by: no file, the earlier one kept, the value named.
TEST_F(Auftragswerte, RefusalsKeepTheEarlierFile) {
    struct Fall {
        const char* name;
        void (*ändern)(Auftragseingaben&);
        int16_t meldung;
        const char* text;
    };
    const Fall fälle[] = {
        {"span", [](Auftragseingaben& e) { e.L = 0; }, 328, "L"},
        {"supports",
         [](Auftragseingaben& e) {
             e.krantyp = torvel::core::Krantyp::einträgerHängekran;
             e.a = 12000;
             e.b = 8000;
         },
         328, "Li"},
        {"own mass", [](Auftragseingaben& e) { e.katzen[0].katzmasse = 0; }, 328, "W1 (1)"},
        {"hoist mass", [](Auftragseingaben& e) { e.katzen[0].katzlam = e.katzen[0].lastwert = 0; },
         328, "W2 + W3 (1)"},
        {"xi", [](Auftragseingaben& e) { e.antrieb.schi = 0; }, 328, "ξ"},
        {"buffer travel", [](Auftragseingaben& e) { e.antrieb.uMax = 0; }, 328, "Umax"},
        {"slope",
         [](Auftragseingaben& e) {
             e.naht[5] = {0, 80, 0, 1.15f};
         },
         328, "Detail 5"},
        {"gamma",
         [](Auftragseingaben& e) {
             e.naht[7] = {0, 80, 3, 0};
         },
         328, "Detail 7"},
        {"negative xi", [](Auftragseingaben& e) { e.antrieb.schi = -0.5f; }, 329, "C2"},
        {"infinite risk", [](Auftragseingaben& e) { e.basis.risikobeiwert = INFINITY; }, 329, "B"},
    };
    for (const Fall& f : fälle) {
        {
            std::ofstream alt(datei(), std::ios::binary);
            alt << "alt\r\n";
        }
        Auftragseingaben e = grundfall();
        f.ändern(e);
        const Auftragsergebnis r = auftragsdateischreiben(datei(), e);
        EXPECT_FALSE(r.ok) << f.name;
        ASSERT_TRUE(r.meldung) << f.name;
        EXPECT_EQ(r.meldung->nummer, f.meldung) << f.name;
        EXPECT_EQ(r.meldung->text.value_or(""), f.text) << f.name;
        EXPECT_EQ(lies(datei()), "alt\r\n") << f.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1)
            << f.name << ": a temporary file stayed";
    }
    // An unwritable folder: not written, nothing to name.
    const Auftragsergebnis r =
        auftragsdateischreiben(tmp.path() / "fehlt" / "auftragswerte0.dat", grundfall());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.meldung);
}

// The three samples: the order file from their files, the real optimiser of the crane type on
// the sample's rule files reads it and ends each case with a return record and no read error.
class Auftragsbeispiele : public ::testing::TestWithParam<const char*> {
  protected:
    core::test::TempDir tmp;
};

TEST_P(Auftragsbeispiele, RealOptimisersReadTheWrittenFile) {
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    const fs::path projekt = tmp.path() / "EPROJEKTE" / GetParam();
    fs::create_directories(projekt);
    fs::copy(daten / "EPROJEKTE" / GetParam(), projekt, fs::copy_options::recursive);
    fs::remove(projekt / "optimierung" / "auftragswerte0.dat");
    const auto ist = [&](const char* name) { return std::string(GetParam()) == name; };
    Auftragsprojekt p;
    p.pathakt = projekt;
    p.pathopt = projekt / "optimierung";
    p.db = Datenbankpfade(daten / "DATENBANK");
    p.krantyp = ist("sample")           ? torvel::core::Krantyp::einträgerUntergurtkatze
                : ist("Winkelkatzkran") ? torvel::core::Krantyp::einträgerWinkelkatze
                                        : torvel::core::Krantyp::einträgerHängekran;
    p.bearbeiter = "Administrator";
    p.datum = "18.12.2026";
    const Auftragsergebnis r = auftragswerteschreiben(p);
    ASSERT_TRUE(r.ok) << (r.meldung ? r.meldung->text.value_or("") : "");
    test::beispielzurückschreiben(p.pathopt / "auftragswerte0.dat", GetParam(),
                                  fs::path("optimierung") / "auftragswerte0.dat");
    // Each sample ships the file the page writes.
    EXPECT_EQ(lies(p.pathopt / "auftragswerte0.dat"),
              lies(daten / "EPROJEKTE" / GetParam() / "optimierung" / "auftragswerte0.dat"));

    optimiser::solo::Auftragswertesatz a;
    if (p.krantyp == torvel::core::Krantyp::einträgerHängekran)
        optimiser::solo::leseAuftrag(p.pathopt.string() + "/", a);
    if (ist("Hängekran")) {
        // The suspension sample's cantilevers, 500 mm each on 10 000, lie below 0.2 · Li =
        // 1800 mm: no cantilever tables.
        EXPECT_EQ(a.kragarm1, 500);
        EXPECT_EQ(a.kragarm2, 500);
        EXPECT_EQ(a.stuetzweite, 9000);
        EXPECT_EQ(a.kragarmdaten, 0);
        // The crane's mass without its girder [kg]: "EK 5t" 650, the control box 60, the
        // festoon cable 5 kg/m over 10 m, two drives of 35, four crane buffers of 1 and two
        // trolley buffers of 0.5: 835; both "HK HEB 240" at R 1800 with guide rollers
        // 2 (2 · 4 · 40 + 2 · 10 + 4 · 15 + 8 · 12 + 2200 · 7.85 · 10598.56 / 1e6) = 1358.074.
        EXPECT_NEAR(a.kranmasse, 835 + 1358.074, 1e-2);
    }
    if (ist("Winkelkatzkran")) {
        // The wheel record after the date: "WK 5t"'s own-weight load 5.518125 of wheel 1 with
        // hoist load 37.11859 is the largest pair; their moments 2483.156 and 22271.15 (risk 1),
        // the trolley's levers, no horizontal wheels (strut flag 0): edge distance 0, count 1.
        const std::string text = lies(p.pathopt / "auftragswerte0.dat");
        const auto datum = text.find("\"18.12.2026\"\r\n");
        ASSERT_NE(datum, std::string::npos);
        std::istringstream satz(text.substr(datum + 14));
        std::vector<double> w;
        std::string feld;
        while (std::getline(satz, feld, ',')) w.push_back(std::stod(feld));
        ASSERT_EQ(w.size(), 8u) << text.substr(datum);
        EXPECT_NEAR(w[0], 2483.156, 1e-3);
        EXPECT_NEAR(w[1], 22271.15, 1e-2);
        EXPECT_EQ(w[6], 0);
        EXPECT_EQ(w[7], 1);
    }
    if (ist("Hängekran Kragarm")) {
        // 2 500 and 2 000 on 12 000: Li 7 500, a above 0.2 · Li = 1 500 and both at least
        // 200: both tables. End carriage 250 wide: roots at 2 375 from either end.
        EXPECT_EQ(a.kragarm1, 2500);
        EXPECT_EQ(a.kragarm2, 2000);
        EXPECT_EQ(a.stuetzweite, 7500);
        EXPECT_EQ(a.kragarmabzug, 125);
        EXPECT_EQ(a.kragarmdaten, 1);
        EXPECT_EQ(a.kragarm1daten, 1);
        EXPECT_EQ(a.kragarm2daten, 1);
        // "EK 5t" (300 + 1 500 + 300) at the stops 200 mm from the ends: wheels 500 and 2 000
        // from either end. Left: wheel 2 stands 2 375 - 2 000 = 375 mm outside the root (0 to
        // 500): no wheel checks. Right root 2 000 - 125 = 1 875 from the end: wheel 1 1 375
        // outside, wheel 2 inside the span: checked.
        EXPECT_EQ(a.kragarm1ohnerad, 0);
        EXPECT_EQ(a.kragarm2ohnerad, 1);
        // Left table, moments about the root s = 2 375 (kN·mm), by hand: the 60 kg control box
        // at 1 000, the festoon cable 5 kg/m from 0 cut at s, the trolley's own wheel loads
        // 2.019225 and 1.169025 kN of both wheels of each axle 1 875 and 375 mm out.
        const double kasten = 60 * 9.81 / 1000 * (2375 - 1000);
        const double kabel = 2375 * 9.81 * 5 / 1e6 * 2375 / 2.0;
        const double katze = 2 * 2.019225 * 1875 + 2 * 1.169025 * 375;
        EXPECT_TRUE(nahe(a.kragarmschnittgroessen[0](4, 1), kasten + kabel + katze, 1e-5))
            << a.kragarmschnittgroessen[0](4, 1);
        // Hoist load in hook position 1: 19.79658 and 4.949145 kN per wheel.
        EXPECT_TRUE(
            nahe(a.kragarmschnittgroessen[0](4, 2), 2 * 19.79658 * 1875 + 2 * 4.949145 * 375, 1e-5))
            << a.kragarmschnittgroessen[0](4, 2);
    }

    const fs::path exefiles = tmp.path() / "exefiles";
    fs::create_directories(exefiles);
    fs::copy_file(
        p.krantyp == torvel::core::Krantyp::einträgerWinkelkatze ? TORVELOPTANG_PROGRAMM
                                                                 : TORVELOPTSOLO_PROGRAMM,
        exefiles / (p.krantyp == torvel::core::Krantyp::einträgerWinkelkatze ? "TORVELOPTANG"
                                                                             : "TORVELOPTSOLO"));
    project::Optimierungslauf lauf(optimierungsvariante(p.krantyp),
                                   {p.pathopt, tmp.path() / "ben", exefiles});
    const auto bereich = fallbereich(p.krantyp, r.art, 1);
    ASSERT_TRUE(bereich);
    int fälle = 0, ab = bereich->erster;
    while (lauf.starten(bereich->versatz, ab) == project::Optimierungslauf::Start::gestartet) {
        std::optional<project::Rückgabe> rück;
        for (int i = 0; i < 600 && !rück; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            rück = lauf.beobachten();
        }
        ASSERT_TRUE(rück) << lauf.code();
        // −3 would be the order file's read error; −1 a run without an admissible design. The
        // samples' rule sets were made for their own order: each finds a design.
        EXPECT_GE(rück->status, 0) << lauf.code();
        ++fälle;
        ab = lauf.fall() + 1;
    }
    EXPECT_GT(fälle, 0);
}

// Gathering that fails writes nothing and names nothing (the page shows its own message): no
// crane data, no end-carriage record, no drive file. The project's weld details come through
// the page's hook when it gives one.
TEST(Auftragssammlung, MissingProjectFilesAndTheWeldDetailHook) {
    core::test::TempDir tmp;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    const fs::path projekt = tmp.path() / "p";
    fs::create_directories(projekt);
    fs::copy(daten / "EPROJEKTE" / "sample", projekt, fs::copy_options::recursive);
    Auftragsprojekt p;
    p.pathakt = projekt;
    p.pathopt = projekt / "optimierung";
    p.db = Datenbankpfade(daten / "DATENBANK");
    p.nahtdaten = [] {
        project::Nahtdatenladung l;
        l.tabelle[3] = {0, 80, 5, 1.25f};
        l.swert = {0.25f, 0.25f, 0.25f};
        return l;
    };
    ASSERT_TRUE(auftragswerteschreiben(p).ok);
    // Detail 3: 80/1.25/0.25^(1/5) = 84.448; the others unused.
    optimiser::solo::Auftragswertesatz a;
    optimiser::solo::leseAuftrag(p.pathopt.string() + "/", a);
    EXPECT_TRUE(nahe(a.grenzschwingbreite(3), 64 / std::pow(0.25, 0.2), 1e-6));
    EXPECT_EQ(a.grenzschwingbreite(1), 0);
    const std::string früher = lies(p.pathopt / "auftragswerte0.dat");

    const auto fehlt = [&](const fs::path& datei, const Datenbankpfade& db) {
        const fs::path weg = tmp.path() / "weg";
        if (!datei.empty()) fs::rename(datei, weg);
        Auftragsprojekt q = p;
        q.db = db;
        const Auftragsergebnis r = auftragswerteschreiben(q);
        EXPECT_FALSE(r.ok) << datei;
        EXPECT_FALSE(r.meldung) << datei;
        EXPECT_EQ(lies(p.pathopt / "auftragswerte0.dat"), früher) << datei;
        if (!datei.empty()) fs::rename(weg, datei);
    };
    fehlt(projekt / "Krandaten", p.db);
    fehlt(projekt / "Antriebsdaten", p.db);
    fehlt({}, Datenbankpfade(tmp.path() / "leer"));

    // The second trolley's record without hoisted mass (W2 and W3 0): named, nothing written.
    const fs::path db = tmp.path() / "DATENBANK";
    fs::create_directories(db);
    fs::copy(daten / "DATENBANK", db, fs::copy_options::recursive);
    const fs::path ek5t = db / "EKatze" / "EK 5t";
    project::test::schreibe(ek5t, test::mitZeilen(lies(ek5t), 16, {"0", "0"}));
    p.db = Datenbankpfade(db);
    const Auftragsergebnis r = auftragswerteschreiben(p);
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.meldung);
    EXPECT_EQ(r.meldung->nummer, 328);
    EXPECT_EQ(r.meldung->text.value_or(""), "W2 + W3 (2)");
    EXPECT_EQ(lies(p.pathopt / "auftragswerte0.dat"), früher);
}

INSTANTIATE_TEST_SUITE_P(Samples, Auftragsbeispiele,
                         ::testing::Values("sample", "Winkelkatzkran", "Hängekran",
                                           "Hängekran Kragarm"));

}  // namespace
}  // namespace torvel::solo
