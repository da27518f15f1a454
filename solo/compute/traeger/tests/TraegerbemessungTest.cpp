#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/traeger/Traegerbemessung.h"

namespace torvel::solo::statik {
namespace {

// A girder table by hand, every component alike: dead weight 100 (row 1), the trolley's hoist
// load 1 000 (row 2), crane inertia 10 (row 5), trolley inertia 20 (row 6). Indoors, one
// trolley (2.5 kN dead, 25 kN hoist load a wheel, L8 100 from the web, L9 20 from the edge
// of a 500 flange); φ2 1.2, Φpos 1, Φ5kr 1.5, acc 0.2, ΦL 1, γrisk 1; a 20 t crane on buffers
// of 60 m/min at 100 %, 100 kN at 100 mm, ξ 0.5; plates of fy 235 and one stress point.
Statikkontext beispiel() {
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    k.qtyp = 5;
    k.L = k.span = 16000;
    k.h = 800;
    for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c) {
        k.T(c, 1) = 100;
        k.T(c, 2) = 1000;
        k.T(c, 5) = 10;
        k.T(c, 6) = 20;
    }
    k.anzahlkatzen = 1;
    project::Katzwerte katze;
    katze.radlast[1][3] = katze.radlast[2][3] = 2.5f;
    katze.radlast[3][3] = katze.radlast[4][3] = 25.0f;
    k.katzen = {katze};
    k.katzl8[0] = 100;
    k.katzl9[0] = 20;
    k.ugurtbreite = 500;
    k.fi2 = {1.2f, 0, 0};
    k.fipos = 1;
    k.fi5kr = 1.5f;
    k.acc = k.beschleunigung = 0.2f;
    k.fiL = 1;
    k.risikobeiwert = 1;
    k.gesamtmasse = 20000;
    k.antrieb.vmax = 60, k.antrieb.vpuffer = 100, k.antrieb.fpumax = 100;
    k.antrieb.uMax = k.umax = 100, k.antrieb.schi = 0.5f;
    k.fy8 = k.fy10 = k.fy12 = k.fy15 = 235;
    k.träger.npu = 1;
    k.träger.ehs = {{0.001f, 0.002f, 0, 0, 0.0001f, 0, 0}};
    return k;
}

const Kombinationsbeweis& finde(const Trägerbemessung& t, int16_t gruppe, int16_t lfindex) {
    for (const Kombinationsbeweis& b : t.kombinationen)
        if (b.gruppe == gruppe && b.lfindex == lfindex) return b;
    throw std::runtime_error("combination missing");
}

TEST(Traegerbemessung, CombinationsIndoorsInPrintOrder) {
    Statikkontext k = beispiel();
    const Trägerbemessung t = trägerbemessung(k);
    // Indoors group B has only the skewing B5 (internal number 9); C1 without Φ2C; index 2
    // and C8 never.
    std::vector<std::pair<int, int>> folge;
    for (const Kombinationsbeweis& b : t.kombinationen) folge.emplace_back(b.gruppe, b.lfindex);
    const std::vector<std::pair<int, int>> erwartet = {{1, 1}, {1, 3}, {2, 9}, {3, 3},
                                                       {3, 4}, {3, 5}, {3, 6}, {3, 7}};
    EXPECT_EQ(folge, erwartet);

    // A1, s = ±0.2: inertia 1.34 · 0.2 · 1 · 1.5 = 0.402;
    // row 15 = 1.1·1.22·100 + 0.402·10 + 1.34·1.2·1000 + 0.402·20 = 1 754.26,
    // row 16 = 134.2 − 4.02 + 1 608 − 8.04 = 1 730.14: row 15 governs, sign +1.
    const Kombinationsbeweis& a1 = finde(t, 1, 1);
    EXPECT_NEAR(a1.T(3, 15), 1754.26, 1e-3);
    EXPECT_NEAR(a1.T(3, 16), 1730.14, 1e-3);
    ASSERT_EQ(a1.richtungen.size(), 1u);
    EXPECT_EQ(a1.richtungen[0].kombizeile, 15);
    EXPECT_EQ(a1.richtungen[0].richtungsfaktor, 1.0f);
    // Wheel forces of A1: V = 1.1·1.22·2.5 + 1.2·1.34·25 = 43.555; the transverse part
    // 1.34·1.5·(0.2/9.81)·(100·25)/(500 − 2·20) = 0.222710.
    EXPECT_NEAR(a1.richtungen[0].radkraft.radkraft1, 43.555 + 0.222710, 1e-4);
    EXPECT_NEAR(a1.richtungen[0].radkraft.radkraft2, 43.555 - 0.222710, 1e-4);
    // The point stresses of the row proved: point 1 with 0.001 per kN of N, 0.0001 per Nm of
    // My and 0.002 per kN of Qy: σ = 1000 (0.001 + 0.0001) 1 754.26 = 1 929.686,
    // τ = 1000 · 0.002 · 1 754.26 = 3 508.52; room for 20 points.
    EXPECT_NEAR(a1.richtungen[0].spannungen.σ[1], 1929.686, 1e-2);
    EXPECT_NEAR(a1.richtungen[0].spannungen.τ[1], 3508.52, 1e-2);
    EXPECT_EQ(a1.richtungen[0].spannungen.σ.size(), 21u);
    // Its von Mises proof against the bottom flange's 235 / 1.045 = 224.880:
    // √(1 929.686² + 3 · 3 508.52²) = 6 375.96 fails, and the line prints.
    const Trägervergleich& v = a1.richtungen[0].vergleich;
    EXPECT_TRUE(v.geprüft);
    EXPECT_NEAR(v.grenze[1], 224.880, 1e-3);
    EXPECT_TRUE(v.befund.gedruckt[1]);
    EXPECT_TRUE(v.befund.versagt);

    // B5 takes no acceleration and no dynamic factor: 1.16·100 + 1.22·1 000 = 1 336 in both
    // rows (the skewing row has no torsion); its wheel forces 1.16·2.5 + 1.22·25 = 33.4 with
    // no transverse part.
    const Kombinationsbeweis& b5 = finde(t, 2, 9);
    EXPECT_NEAR(b5.T(3, 15), 1336, 1e-3);
    EXPECT_NEAR(b5.T(3, 16), 1336, 1e-3);
    ASSERT_EQ(b5.richtungen.size(), 1u);
    EXPECT_NEAR(b5.richtungen[0].radkraft.radkraft1, 33.4, 1e-4);
    EXPECT_NEAR(b5.richtungen[0].radkraft.radkraft2, 33.4, 1e-4);

    // C4: E = 20 000 · 0.5 / 2 = 5 000 J, u = √(5 000 / 0.5 / 1e6) = 0.1 m, F = 100 kN,
    // deceleration 1000 · 2 · 100 / 20 000 = 10 m/s², Φ7 1.25; the combinations after it read
    // them, the ones before did not.
    const Kombinationsbeweis& c4 = finde(t, 3, 5);
    EXPECT_NEAR(c4.stand.beschleunigungw, 10, 1e-4);
    EXPECT_FLOAT_EQ(c4.stand.fi7, 1.25f);
    EXPECT_FLOAT_EQ(finde(t, 3, 7).stand.fi7, 1.25f);
    EXPECT_FLOAT_EQ(finde(t, 3, 4).stand.beschleunigungw, 0.2f);
    EXPECT_FLOAT_EQ(finde(t, 3, 4).stand.fi7, 0);
    EXPECT_NEAR(k.pufferwegkr, 100, 1e-3);
    EXPECT_NEAR(k.beschleunigungprad, 10, 1e-4);
    // Each combination keeps its own rows; the run's table is left with the last, C7:
    // 1.1·100 + 1.1·1·1000 = 1 210.
    EXPECT_NEAR(k.T(3, 15), 1210, 1e-3);
    EXPECT_NEAR(a1.T(3, 15), 1754.26, 1e-3);
}

TEST(Traegerbemessung, WindAboveTheDriveForceFlagsGroupB) {
    // Outdoors, v3 20 m/s: q = 400 / 1.6 = 250 N/m²; girder 16 · 0.8 · 1.6 · 250 = 5 120 N,
    // trolley 2 · 1.6 · 250 = 800 N, load 3 · 2.4 · 250 = 1 800 N: 7.72 kN against a drive force
    // of 1 kN, so group B's acceleration 1000 · (1 − 7.72) / 20 000 is negative.
    Statikkontext k = beispiel();
    k.hallenbetrieb = false;
    k.v3 = 20, k.cabrücke = 1.6f, k.lastwindfläche = 3, k.calast = 2.4f;
    k.katzwindfläche[0] = 2;
    k.fantr = 1;
    const Trägerbemessung t = trägerbemessung(k);
    EXPECT_NEAR(k.gesamtwindlast, 7.72, 1e-4);
    EXPECT_TRUE(t.gruppen[1].beschleunigungnegativ);
    EXPECT_FALSE(t.gruppen[0].beschleunigungnegativ);
    EXPECT_NEAR(finde(t, 2, 1).stand.accw, 1000 * (1 - 7.72) / 20000, 1e-5);
    // With a drive force of 10 kN the acceleration stays positive.
    Statikkontext stark = beispiel();
    stark.hallenbetrieb = false;
    stark.v3 = 20, stark.cabrücke = 1.6f, stark.lastwindfläche = 3, stark.calast = 2.4f;
    stark.katzwindfläche[0] = 2;
    stark.fantr = 10;
    EXPECT_FALSE(trägerbemessung(stark).gruppen[1].beschleunigungnegativ);
}

TEST(Traegerbemessung, AngleTrolleyProvesBothDirections) {
    // Each combination +X (row 15, sign +1) then −X (row 16, sign −1); the static test load,
    // C7 and the skewing B5 (rows 15 and 16 alike) once, on row 16.
    Statikkontext k = beispiel();
    k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.qtyp = 200;
    const Trägerbemessung t = trägerbemessung(k);
    for (const Kombinationsbeweis& b : t.kombinationen) {
        SCOPED_TRACE(testing::Message() << b.gruppe << b.lfindex);
        ASSERT_EQ(b.richtungen.size(), 2u);
        EXPECT_EQ(b.richtungen[0].kombizeile, 15);
        EXPECT_EQ(b.richtungen[1].kombizeile, 16);
        EXPECT_EQ(b.richtungen[1].richtungsfaktor, -1.0f);
        const bool einmal = (b.gruppe == 3 && (b.lfindex == 3 || b.lfindex == 7)) ||
                            (b.gruppe == 2 && b.lfindex == 9);
        EXPECT_EQ(b.richtungen[0].bewiesen, !einmal);
        EXPECT_TRUE(b.richtungen[1].bewiesen);
    }
}

TEST(Traegerbemessung, WeldBlocksAndBufferTravelOfTheRecord) {
    // The kernel example's box in the 2025 edition: webs 6 at 300, bottom throat 4, welds
    // 235 / 1.1; points 2 and 6 with ±0.00001 per kN of Qy. A1, row 15 (1 754.26 in every
    // component): τ(2) = 1000 · 0.00001 · 1 754.26 = 17.5426 under the wheel force 43.778
    // (see above); l = 500 − 300 − 2·6 − 2·20 = 148, σ⊥ = 0.70710678·43 778 / (148·4) =
    // 52.290, τ∥ = 6/4 · 17.5426 = 26.314, σv = √(4·52.290² + 3·26.314²) = 114.079 <= 213.636.
    const auto geschweisst = [](float fw) {
        Statikkontext k = beispiel();
        k.v2025 = true;
        k.t12 = 6;
        k.träger.schottbreite = 300;
        k.träger.amassug = 4;
        k.fybrnaht = fw;
        k.träger.npu = 6;
        k.träger.ehs.resize(6, {});
        k.träger.ehs[1][1] = 0.00001f;
        k.träger.ehs[5][1] = -0.00001f;
        return k;
    };
    Statikkontext k = geschweisst(235.0f / 1.1f);
    const Trägerbemessung t = trägerbemessung(k);
    const Beweisrichtung& a1 = finde(t, 1, 1).richtungen[0];
    ASSERT_EQ(a1.nähte.size(), 1u);
    const project::Naht2025befund& b = a1.nähte[0].naht2025;
    ASSERT_EQ(b.punkte.size(), 2u);
    EXPECT_EQ(b.punkte[0].punkt, 2);
    EXPECT_NEAR(b.punkte[0].n.senkrecht, 52.290, 1e-3);
    EXPECT_NEAR(b.punkte[0].n.parallel, 26.314, 1e-3);
    EXPECT_NEAR(b.punkte[0].n.sigmav, 114.079, 1e-3);
    EXPECT_FALSE(a1.nahtversagt());
    // Welds of 114: A1 fails at point 2.
    Statikkontext schwach = geschweisst(114);
    EXPECT_TRUE(finde(trägerbemessung(schwach), 1, 1).richtungen[0].nahtversagt());

    // C4 alone carries its buffer travel: 100 mm at umax 100 holds, at umax 99.9 it fails.
    for (const Kombinationsbeweis& c : t.kombinationen)
        EXPECT_EQ(c.pufferweg.has_value(), c.gruppe == 3 && c.lfindex == 5);
    const Pufferwegbeweis& p = *finde(t, 3, 5).pufferweg;
    EXPECT_NEAR(p.weg, 100, 1e-3);
    EXPECT_FLOAT_EQ(p.grenze, 100);
    EXPECT_TRUE(p.befund.hält);
    Statikkontext knapp = beispiel();
    knapp.umax = 99.9f;
    EXPECT_FALSE(finde(trägerbemessung(knapp), 3, 5).pufferweg->befund.hält);
}

TEST(Traegerbemessung, CarriesTheBucklingAndStiffenerFindings) {
    // Code 3 box: flange 400×20 between webs 800×6 and points 3, 4, 7, 8 at −0.0001 per kN of
    // N: σ = 1000 · (−0.0001) · 1 754.26 = −175.426 in A1, the webs' far ends (2, 6) at 0.
    // The girder file holds a web stiffener 60 × 6 at 80 % and a flange stiffener 80 × 8.
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("traegerbeulen" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        std::ofstream f(ordner / "Girder", std::ios::binary);
        for (const char* w :
             {"3",  "0",  "500", "10", "500", "12", "1000", "6", "400", "2", "1",
              "80", "60", "0",   "6",  "5",   "50", "80",   "0", "8",   "0", "2000"})
            f << w << "\r\n";
    }
    Statikkontext k = beispiel();
    k.qtyp = 3;
    k.pathakt = ordner;
    k.t10 = 20, k.t12 = k.t15 = 6;
    k.träger.steghöhe = 800;
    k.träger.schottbreite = 400;
    k.träger.npu = 8;
    k.träger.ehs.assign(8, {});
    for (const std::size_t p : {2u, 3u, 6u, 7u}) k.träger.ehs[p][0] = -0.0001f;
    const Trägerbemessung t = trägerbemessung(k);
    std::filesystem::remove_all(ordner);

    const Beweisrichtung& a1 = finde(t, 1, 1).richtungen.at(0);
    ASSERT_FALSE(a1.beulen.gewalzt);
    const Stegbeulergebnis& e = a1.beulen.steg;
    ASSERT_EQ(e.felder.size(), 2u);
    // The flange 7-3 under uniform σ: kσ 4, σe = 190 000 · (20/400)² = 475,
    // λ = √(235/1900) = 0.352, ρ 1.05, R = 1.05 · 235/1.1 = 224.32: 78.2 %, passes.
    EXPECT_EQ(e.felder[0].zeile.von, 7);
    EXPECT_EQ(e.felder[0].zeile.bis, 3);
    EXPECT_NEAR(e.felder[0].zeile.wert, -175.426, 1e-2);
    EXPECT_NEAR(e.felder[0].zeile.R, 224.32, 0.01);
    EXPECT_FALSE(e.felder[0].zeile.versagt);
    // The web 2-3, ψ 0: kσ 7.81, σe = 190 000 · (6/800)² = 10.6875, λ = √(235/83.47) =
    // 1.678, ρ = 1/λ² = 0.3552, R = 75.88 below 175.4: the block fails.
    EXPECT_NEAR(e.felder[1].zeile.R, 75.88, 0.01);
    EXPECT_TRUE(a1.beulen.versagt());
    EXPECT_FALSE(a1.seitenverhältnismeldung);

    // ψ = σ3/σ7 = 1. Flange α 5 > α0: k = 9.56²/2 = 45.697, γ* 46.357,
    // I_req = 0.092 · 46.357 · 400 · 1000 = 1 705 938, I_st = 8 · 80³/3: 0.800 (text 401);
    // web α 2, δ 0.06, γ* 62, I_req = 0.092 · 62 · 1000 · 6³ = 1 232 064, I_st = 432 000:
    // 0.351 (text 402). Only A1 checks them.
    ASSERT_TRUE(a1.steifen.geprüft);
    ASSERT_EQ(a1.steifen.befunde.size(), 2u);
    EXPECT_EQ(a1.steifen.befunde[0].text, 401);
    EXPECT_NEAR(*a1.steifen.befunde[0].verhältnis, 1365333.3 / 1705938.0, 1e-3);
    EXPECT_EQ(a1.steifen.befunde[1].text, 402);
    EXPECT_TRUE(a1.steifen.versagt());
    const Beweisrichtung& a3 = finde(t, 1, 3).richtungen.at(0);
    EXPECT_FALSE(a3.steifen.geprüft);
    EXPECT_TRUE(a3.steifen.befunde.empty());
}

TEST(Traegerbemessung, FlangeHalfBesideTheStiffenerTakesTheStressAtTheStiffener) {
    // Code 6 box: flange 5 mm thick, 400 between the webs, a flange stiffener in the middle at
    // the section's last point 13; the flange, its edges and the stiffener at −100. Each half
    // 200 wide under uniform compression: kσ 4, σe = 190 000·(5/200)² = 118.75,
    // λ = √(235/(4·118.75)) = 0.70337, ρ = 1.474 − 0.677·λ = 0.99782, R = 235·ρ/1.1 = 213.17.
    // Taken from point 0 (no stress) the half would count as ψ = 0, kσ 7.81, R 224.32.
    Statikkontext k = beispiel();
    k.qtyp = 6;
    k.t10 = 5, k.t12 = k.t15 = 6;
    k.träger.npu = 13;
    k.träger.steghöhe = 800;
    k.träger.schottbreite = 400;
    k.träger.ogurtbreite = 412;
    k.träger.schottabstand = 2000;
    k.träger.st0[0][0] = 5;
    std::vector<float> sigma(20, 0);
    for (const int p : {3, 4, 7, 8, 13}) sigma[static_cast<std::size_t>(p)] = -100;
    const Trägerbeulbefund b = trägerbeulen(k, sigma, 0);
    ASSERT_FALSE(b.gewalzt);
    ASSERT_FALSE(b.steg.felder.empty());
    const project::Kastenfeld& hälfte = b.steg.felder.front();
    EXPECT_EQ(hälfte.zeile.von, 13);
    EXPECT_EQ(hälfte.zeile.bis, 3);
    EXPECT_NEAR(hälfte.zeile.R, 213.17, 0.01);
}

TEST(Traegerbemessung, MessageOnAShortTransversePanelFollowsA1Only) {
    // An angle-trolley box, webs 800 × 6 with a load length of 200: a panel 300 long is
    // shorter than half its depth (300/800 = 0.375) in every combination; the message
    // follows A1's two directions, never a later combination. A panel 2000 long raises none.
    for (const float a : {300.0f, 2000.0f}) {
        SCOPED_TRACE(a);
        Statikkontext k = beispiel();
        k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
        k.qtyp = 60;
        k.Lw = 200;
        k.t10 = 20, k.t12 = k.t15 = 6;
        k.träger.steghöhe = 800;
        k.träger.schottbreite = 400;
        k.träger.schottabstand = a;
        const Trägerbemessung t = trägerbemessung(k);
        for (const Kombinationsbeweis& b : t.kombinationen) {
            SCOPED_TRACE(testing::Message() << b.gruppe << b.lfindex);
            for (const Beweisrichtung& r : b.richtungen) {
                if (!r.bewiesen) continue;
                const bool kurz = a < 400;
                EXPECT_TRUE(r.beulen.steg.querprüfung);
                EXPECT_EQ(r.beulen.steg.seitenverhältnisklein, kurz);
                EXPECT_EQ(r.seitenverhältnismeldung, kurz && b.gruppe == 1 && b.lfindex == 1);
            }
        }
    }
}

TEST(Traegerbemessung, CoupledWheelsGiveTheGirderSkewingShearAndALinearMoment) {
    // Symmetric end carriages, wheel base 2 000 (wheels 1, 3 at −1 000, 2, 4 at +1 000), wheel
    // flanges, span 10 000, section at 2 500. Travel +X, trolleys at side 1: Y1 1, Y2 −3,
    // Y3 0.5, Y4 −2, S 3.5 at the leading wheel 2 of end carriage 1:
    //   F1 = 1 − 3 + 3.5 = 1.5, M1 = −1 000·1 + 1 000·(−3) + 1 000·3.5 = −500 N·m;
    //   F2 = 0.5 − 2 = −1.5, M2 = −1 000·0.5 + 1 000·(−2) = −2 500 N·m.
    // The moments do not balance: the coupled wheels' longitudinal forces take
    // M1 + M2 = −3 000 N·m over the span, the girder's horizontal shear Qy = −3 000/10 000 =
    // −0.3 kN, and its moment runs from M1 to −M2: Mz = −500·0.75 + 2 500·0.25 = 250 N·m.
    // Without coupling the forces are taken as balancing (a skewing computation of uncoupled
    // wheels makes M2 = −M1): no shear, Mz = M1.
    Trägerschräglauf s;
    s.tabelle[0][1][1] = 1, s.tabelle[0][1][2] = -3, s.tabelle[0][1][3] = 0.5f;
    s.tabelle[0][1][4] = -2, s.tabelle[0][1][5] = 3.5f;
    s.radstand = s.führungsweite = 2000;
    s.stützweite = 10000, s.schnittort = 2500;
    const Schräglaufvariante v{1, 1, 1, 1};
    struct Fall {
        bool gekoppelt;
        float Qy, Mz;
    };
    for (const Fall& f : {Fall{true, -0.3f, 250}, Fall{false, 0, -500}}) {
        SCOPED_TRACE(f.gekoppelt);
        s.gekoppelt = f.gekoppelt;
        Schnittkrafttabelle T;
        T(3, schräglaufzeile) = 7;  // the row is written whole
        trägerschräglaufzeile(s, v, T);
        EXPECT_NEAR(T(0, schräglaufzeile), -1.5, 1e-6);
        EXPECT_NEAR(T(1, schräglaufzeile), f.Qy, 1e-6);
        EXPECT_NEAR(T(5, schräglaufzeile), f.Mz, 1e-3);
        for (const int c : {2, 3, 4}) EXPECT_EQ(T(c, schräglaufzeile), 0);
    }
    // At the ends the moment is M1 and −M2.
    s.gekoppelt = true;
    for (const auto& [x, Mz] : {std::pair{0.0f, -500.0f}, std::pair{10000.0f, 2500.0f}}) {
        s.schnittort = x;
        Schnittkrafttabelle T;
        trägerschräglaufzeile(s, v, T);
        EXPECT_NEAR(T(5, schräglaufzeile), Mz, 1e-3) << x;
    }
}

}  // namespace
}  // namespace torvel::solo::statik
