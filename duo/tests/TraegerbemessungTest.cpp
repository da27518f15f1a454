// The girder design without any output: which combinations and directions are proved, and a
// design row and its point stress against the partial factors by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/tests/TempDir.h"
#include "duo/compute/Traegerbemessung.h"

namespace torvel::duo::statik {
namespace {

constexpr int MY = 4;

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

    core::test::TempDir ordner;  // a project folder without girder files
    std::unique_ptr<rahmen::Rahmentabellen> tabellen;
    Statikdaten d;
    Statikrechnung r;
};

std::vector<int16_t> nummern(const Trägergruppenwerte& g) {
    std::vector<int16_t> n;
    for (const Trägerkombinationswerte& k : g.kombinationen) n.push_back(k.nummer);
    return n;
}

TEST_F(Traegerbemessung, CombinationsUnderRoofAndTheDeadLoadOfA1) {
    const std::vector<Trägerbrückenwerte> b = trägerbemessung(1, ordner.path(), d, r);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].brücke, 1);
    // The basic row 1 sums the cases 1, 66 and 4 in kN·m: 100 000 / 1000.
    EXPECT_FLOAT_EQ(b[0].grundlast(1, MY), 100);
    const auto& [A, B, C] = b[0].gruppen;
    EXPECT_EQ(nummern(A), (std::vector<int16_t>{1, 3}));
    // Group B is not proved under roof; C1 needs a φ2,C of some trolley.
    EXPECT_FALSE(B.nachgewiesen);
    EXPECT_TRUE(B.kombinationen.empty());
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
    const std::vector<Trägerbrückenwerte> b = trägerbemessung(1, ordner.path(), d, r);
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
        for (const Trägerbrückenwerte& b : trägerbemessung(1, ordner.path(), d, r))
            brücken.push_back(b.brücke);
        EXPECT_EQ(brücken, soll) << wahl;
    }
}

}  // namespace
}  // namespace torvel::duo::statik
