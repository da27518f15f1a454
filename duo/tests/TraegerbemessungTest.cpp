// The girder design without any output: which combinations and directions are proved, and a
// design row and its point stress against the partial factors by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "duo/compute/traeger/Traegerbefunde.h"
#include "duo/compute/traeger/Traegerbemessung.h"
#include "project/compute/Legendenfaktoren.h"

namespace torvel::duo::statik {
namespace {

constexpr int QZ = 2, MY = 4;

// Bridge 1 of a box girder (code 50) under roof without trolleys: the frame gives the dead
// load case 1 alone, My = 100 000 Nm at mid-span. One stress point of 0.001 N/mm² per N·mm
// of My.
class Traegerbemessung : public ::testing::Test {
  protected:
    void SetUp() override {
        tabellen = std::make_unique<rahmen::Rahmentabellen>();
        tabellen->trägerschnittkräfte(1, MY, 1, 2) = 100000;
        r.tabellen = tabellen.get();
        r.nachweisparameter[1] = 1;   // bridge 1 only
        r.nachweisparameter[9] = -1;  // under roof
        d.basis.risikobeiwert = 1;    // γn
        d.qtyp0[1] = 50;
        Trägerwerte& t = d.träger[1];
        t.npu = 1;
        t.ehs = {{0, 0, 0, 0, 0.001f, 0, 0}};
    }

    std::unique_ptr<rahmen::Rahmentabellen> tabellen;
    Statikdaten d;
    Statikrechnung r;
};

std::vector<int16_t> nummern(const Trägergruppenwerte& g) {
    std::vector<int16_t> n;
    for (const Trägerkombinationswerte& k : g.kombinationen) n.push_back(k.nummer);
    return n;
}

// The stiffener check is left out for the unstiffened first forms 1, 11 and 31, the rolled and
// open profiles 101 to 103 and 110 and every code above 120; the rest is checked, the rolled top
// chords and the codes 104 to 109 and 120, which name no form, among them.
TEST(Steifenpruefung, LeftOutByTheForm) {
    for (int q : {1, 11, 31, 101, 102, 103, 110, 121, 211, 311, 319})
        EXPECT_TRUE(steifenprüfungentfällt(q)) << q;
    for (int q : {0, 2, 6, 12, 19, 32, 33, 39, 51, 100, 104, 109, 111, 119, 120})
        EXPECT_FALSE(steifenprüfungentfällt(q)) << q;
}

TEST_F(Traegerbemessung, CombinationsUnderRoofAndTheDeadLoadOfA1) {
    const std::vector<Trägerbrückenwerte> b = trägerbemessung(core::Krantyp::zweiträger, d, r);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].brücke, 1);
    // The basic row 1 sums the cases 1, 66 and 4 in kN·m: 100 000 / 1000.
    EXPECT_FLOAT_EQ(b[0].grundlast(1, MY), 100);
    const auto& [A, B, C] = b[0].gruppen;
    EXPECT_EQ(nummern(A), (std::vector<int16_t>{1, 3}));
    // Under roof group B proves skewing B5 alone, in both directions; C1 needs a φ2,C of
    // some trolley.
    EXPECT_TRUE(B.nachgewiesen);
    EXPECT_EQ(nummern(B), (std::vector<int16_t>{9}));
    EXPECT_EQ(B.kombinationen.at(0).richtungen.size(), 2u);
    EXPECT_EQ(nummern(C), (std::vector<int16_t>{3, 4, 5, 6, 7}));
    // Both directions for A and C4, row 14 alone for the rest of C.
    for (const Trägerkombinationswerte& k : C.kombinationen)
        EXPECT_EQ(k.richtungen.size(), k.nummer == 5 ? 2u : 1u) << k.nummer;
    // A1: the dead load with 1.1 · 1.22 (γn 1): My = 134.2 kN·m in both directions, and at
    // the point σ = 1000 · 0.001 · 134.2 = 134.2 N/mm².
    const Trägerkombinationswerte& A1 = A.kombinationen[0];
    ASSERT_EQ(A1.richtungen.size(), 2u);
    EXPECT_NEAR(A1.T(zeile14, MY), 134.2, 1e-3);
    EXPECT_NEAR(A1.T(zeile15, MY), 134.2, 1e-3);
    for (const Trägerrichtung& richtung : A1.richtungen) {
        EXPECT_NEAR(richtung.s.σ[1], 134.2, 1e-3) << richtung.zeile;
    }
    EXPECT_EQ(A1.richtungen[0].zeile, zeile14);
    EXPECT_EQ(A1.richtungen[1].zeile, zeile15);
    // The stiffener checks of A1 need the girder file, which this project lacks; only the
    // rolled girder 103 has its twist checked.
    EXPECT_FALSE(A1.richtungen[0].steifenbefunde);
    EXPECT_FALSE(b[0].verdrehung);
}

// The twist of the rolled girder 103: 2 G I_T / L is not defined for a span of 0, which
// fails the check.
TEST_F(Traegerbemessung, TwistOfTheRolledGirderWithoutSpanFails) {
    d.qtyp0[1] = 103;
    d.stützweite = 0;
    const std::vector<Trägerbrückenwerte> b = trägerbemessung(core::Krantyp::zweiträger, d, r);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_TRUE(b[0].verdrehung);
    EXPECT_FALSE(b[0].verdrehung->gültig);
    EXPECT_TRUE(b[0].verdrehung->versagt);
    // A rolled girder has no longitudinal stiffeners: A1 finds nothing to check.
    const Trägerrichtung& A1 = b[0].gruppen[0].kombinationen[0].richtungen[0];
    ASSERT_TRUE(A1.steifenbefunde);
    EXPECT_TRUE(A1.steifenbefunde->empty());
}

TEST_F(Traegerbemessung, BridgeChoice) {
    for (const auto& [wahl, soll] :
         {std::pair{0, std::vector<int16_t>{1, 2}}, std::pair{2, std::vector<int16_t>{2}}}) {
        r.nachweisparameter[1] = static_cast<float>(wahl);
        std::vector<int16_t> brücken;
        for (const Trägerbrückenwerte& b : trägerbemessung(core::Krantyp::zweiträger, d, r))
            brücken.push_back(b.brücke);
        EXPECT_EQ(brücken, soll) << wahl;
    }
}

// Seven points of 0.001 N/mm² per N·mm of My and per N of Qz; the frame adds Qz = 10 kN to the
// dead load. Plates: web 8, top flange 12, top-flange weld a = 4 (ratio weld w = 1, d = 0),
// weld strength fw 300; every yield strength fy.
void siebenpunkte(Statikdaten& d, Statikrechnung& r, rahmen::Rahmentabellen& tabellen, float fy) {
    tabellen.trägerschnittkräfte(1, QZ, 1, 2) = 10000;
    Trägerwerte& t = d.träger[1];
    t.npu = 7;
    t.ehs.assign(7, {0, 0, 0.001f, 0, 0.001f, 0, 0});
    t.stegdicke = 8, t.ogurtdicke = 12, t.schottbreite = 500;
    t.amassog1 = 4, t.ognaht0 = 1, t.ognaht1 = 0;
    t.fybrnaht = 300;
    r.streckgrenzen[1].fill(fy);
}

// Row 14 of A1 on the first bridge.
const Trägerrichtung& a1(const std::vector<Trägerbrückenwerte>& b) {
    return b.at(0).gruppen[0].kombinationen.at(0).richtungen.at(0);
}

// A1 at every point: My = 134.2 kN·m and Qz = 1.342 · 10 = 13.42 kN give σ = 134.2 and
// τ = 13.42 N/mm².
TEST_F(Traegerbemessung, A1VonMisesPointAndTopFlangeWeldsByHand) {
    struct Fall {
        float fy;
        bool versagt;
    };
    // Point 1 against fy_ug / 1.045: 235 → 224.880, 140 → 133.971. The ratio weld at point 3
    // against σR = fy / 1.1: 213.636 and 127.273.
    for (const Fall f : {Fall{235, false}, Fall{140, true}}) {
        SCOPED_TRACE(f.fy);
        siebenpunkte(d, r, *tabellen, f.fy);
        const std::vector<Trägerbrückenwerte> b =
            trägerbemessung(core::Krantyp::zweiträger, d, r, {true, false});
        const Trägerrichtung& A1 = a1(b);
        // σvm = √(134.2² + 3 · 13.42²) = √18549.93 = 136.198.
        ASSERT_GT(A1.vergleich.punkte.size(), 1u);
        const project::Vergleichspunkt& p = A1.vergleich.punkte[1];
        EXPECT_NEAR(p.svm, 136.198, 1e-3);
        EXPECT_NEAR(p.grenze, f.fy / 1.045, 1e-3);
        EXPECT_NEAR(A1.grenze[1], f.fy / 1.045, 1e-3);
        EXPECT_EQ(p.versagt, f.versagt);
        EXPECT_EQ(A1.vergleich.versagt, f.versagt);
        // The box section's top-flange welds at points 3 and 7, no local lines on crane type 1.
        EXPECT_FALSE(A1.lokal);
        ASSERT_EQ(A1.nähte.size(), 1u);
        const project::Nahtblock& n = A1.nähte[0];
        EXPECT_EQ(n.art, project::Nahtblock::Art::kasten);
        ASSERT_EQ(n.verhältnis.punkte.size(), 2u);
        EXPECT_EQ(n.verhältnis.punkte[0].punkt, 3);
        // a_w = min(4, 0.7 · 8) = 4, τw = 8 / 4 · 13.42 = 26.84; no wheel load, σz = 0:
        // U = (26.84 / τR)² + (134.2 / σR)², τR = 0.6 fy / 1.1.
        const double tauR = 0.6 * f.fy / 1.1, sigmaR = f.fy / 1.1;
        const project::Nahtverhältnis& v = n.verhältnis.punkte[0].n;
        EXPECT_NEAR(v.tauw, 26.84, 1e-3);
        EXPECT_NEAR(v.U, std::pow(26.84 / tauR, 2) + std::pow(134.2 / sigmaR, 2), 1e-4);
        EXPECT_EQ(n.versagt(), f.versagt);
    }
}

// The 2025 edition proves the same welds by σv = √(σ⊥² + 3 (τ⊥² + τ∥²)) against fw.
TEST_F(Traegerbemessung, A1WeldsOfThe2025EditionByHand) {
    siebenpunkte(d, r, *tabellen, 235);
    const std::vector<Trägerbrückenwerte> b =
        trägerbemessung(core::Krantyp::zweiträger, d, r, {true, true});
    const Trägerrichtung& A1 = a1(b);
    ASSERT_EQ(A1.nähte.size(), 1u);
    const project::Nahtblock& n = A1.nähte[0];
    ASSERT_TRUE(n.v2025);
    ASSERT_EQ(n.naht2025.punkte.size(), 2u);
    // τ∥ = 8 / 4 · 13.42 = 26.84; no wheel load, σ⊥ = 0: σv = √3 · 26.84 = 46.488 <= 300.
    const project::Naht2025& w = n.naht2025.punkte[0].n;
    EXPECT_NEAR(w.parallel, 26.84, 1e-3);
    EXPECT_NEAR(w.sigmav, 46.488, 1e-3);
    EXPECT_FALSE(n.versagt());
    // fw 40 is below it.
    d.träger[1].fybrnaht = 40;
    const std::vector<Trägerbrückenwerte> schwach =
        trägerbemessung(core::Krantyp::zweiträger, d, r, {true, true});
    ASSERT_EQ(a1(schwach).nähte.size(), 1u);
    EXPECT_TRUE(a1(schwach).nähte[0].versagt());
}

// Crane type 3 (trolley on the bottom flange), section code 5: the local flange lines take
// the von Mises limits of points 2 and 1, and the web welds at points 2 and 6 follow.
TEST_F(Traegerbemessung, BottomFlangeTrolleyLocalLinesAndWebWeldsByHand) {
    siebenpunkte(d, r, *tabellen, 0);
    d.qtyp0[1] = 5;
    r.streckgrenzen[1] = {0, 235, 240, 300, 250, 260, 270, 280};  // ug, og, web 1, web 2, ...
    Trägerwerte& t = d.träger[1];
    t.ugurtbreite = 600, t.ugurtdicke = 10, t.amassug = 4;
    const std::vector<Trägerbrückenwerte> b =
        trägerbemessung(core::Krantyp::zweiträgerHängekran, d, r, {true, false});
    const Trägerrichtung& A1 = a1(b);
    // Point 2 against web 1: 300 / 1.045 = 287.081; point 1 against the bottom flange:
    // 235 / 1.045 = 224.880; point 3 of the local lines against web 1 again.
    ASSERT_TRUE(A1.lokal);
    EXPECT_NEAR(A1.lokal->grenze[0], 287.081, 1e-3);
    EXPECT_NEAR(A1.lokal->grenze[1], 224.880, 1e-3);
    EXPECT_NEAR(A1.lokal->grenze[2], 224.880, 1e-3);
    EXPECT_NEAR(A1.lokal->grenze[3], 287.081, 1e-3);
    ASSERT_EQ(A1.nähte.size(), 1u);
    const project::Nahtblock& n = A1.nähte[0];
    EXPECT_EQ(n.art, project::Nahtblock::Art::steg);
    ASSERT_EQ(n.verhältnis.punkte.size(), 2u);
    EXPECT_EQ(n.verhältnis.punkte[0].punkt, 2);
    // a_w = min(0.7 · 8, 4) = 4, τw = 8 / 4 · 13.42 = 26.84; no wheel load, σz = 0:
    // U = (26.84 / 163.636)² + (134.2 / 272.727)² = 0.026903 + 0.242130 = 0.269033, with
    // τR = 0.6 · 300 / 1.1 and σR = 300 / 1.1.
    const project::Nahtverhältnis& v = n.verhältnis.punkte[0].n;
    EXPECT_NEAR(v.tauR, 163.636, 1e-3);
    EXPECT_NEAR(v.U, 0.269033, 1e-5);
    EXPECT_FALSE(n.versagt());
}

// The legend's sign: A and C4 by the direction, group B by the bridge; C3 and the rest of C
// keep the sign of the row before.
TEST_F(Traegerbemessung, DirectionSignsCarryOverToGroupC) {
    EXPECT_EQ(richtungsvorzeichen(project::gruppeA, 1, zeile14, 1), 1.0f);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeA, 3, zeile15, 2), -1.0f);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeB, 1, zeile14, 1), -1.0f);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeB, 3, zeile14, 2), 1.0f);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeC, 5, zeile15, 1), -1.0f);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeC, 3, zeile14, 1), std::nullopt);
    EXPECT_EQ(richtungsvorzeichen(project::gruppeB, 9, zeile14, 2), std::nullopt);

    // Under roof: A1 ±, A3 ±, B5 on both rows with A3's last sign, then C3 to C7 row 14 with
    // C4 (nummer 5) on both rows.
    const std::vector<Trägerbrückenwerte> b = trägerbemessung(core::Krantyp::zweiträger, d, r);
    std::vector<float> zeichen;
    for (const Trägergruppenwerte& g : b.at(0).gruppen)
        for (const Trägerkombinationswerte& k : g.kombinationen)
            for (const Trägerrichtung& richtung : k.richtungen)
                zeichen.push_back(richtung.vorzeichen);
    EXPECT_EQ(zeichen, (std::vector<float>{1, -1, 1, -1, -1, -1, -1, -1, 1, -1, -1, -1}));
}

}  // namespace
}  // namespace torvel::duo::statik
