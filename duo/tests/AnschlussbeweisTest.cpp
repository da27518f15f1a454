// The connection proof computed without any print, from a synthetic frame: its passes,
// design rows and the bolt and weld checks against values worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duo/compute/anschluss/Anschlussbeweis.h"
#include "duo/tests/Anschlussfall.h"

namespace torvel::duo::statik {
namespace {

enum { QZ = 2, MY = 4 };

// The connection of Anschlussfall.h.
class Anschlussbeweisfall : public ::testing::Test, protected test::Anschlussglieder {
  protected:
    void SetUp() override { einrichten(); }
    Anschlussbeweis beweis() {
        return anschlussbeweis(d, rechnung, 1, anschluss, schrauben, naht,
                               core::Krantyp::zweiträger, false);
    }
};

TEST_F(Anschlussbeweisfall, A1DesignRowBoltAndWeldChecksByHand) {
    const Anschlussbeweis b = beweis();
    for (int e = 1; e <= 2; ++e) {
        const Anschlussende& n = b.enden[static_cast<std::size_t>(e)];
        ASSERT_TRUE(n.berechnet) << e;
        // In a hall: A1 and A3 in both directions, B5 both, C3, C3 dynamic, C4 both, C6, C7.
        std::vector<std::string> folge;
        for (const Anschlussdurchgang& p : n.durchgänge)
            folge.push_back(std::string(1, static_cast<char>('A' + p.gruppe - 1)) +
                            std::to_string(p.nummer) + "/" + std::to_string(p.zeile));
        EXPECT_EQ(folge,
                  (std::vector<std::string>{"A1/14", "A1/15", "A3/14", "A3/15", "B9/14", "B9/15",
                                            "C3/14", "C4/14", "C5/14", "C5/15", "C7/14", "C8/14"}))
            << e;
        const Anschlussdurchgang& a1 = n.durchgänge.front();
        // Qz = 1.1 (1.22·1.1·10 + 1.34·1.2·20) = 50.138 kN,
        // My = 1.1 (1.342·20 000 + 1.608·40 000) = 100 276 Nm.
        EXPECT_NEAR(a1.T(zeile14, QZ), 50.138, 1e-3);
        EXPECT_NEAR(a1.T(zeile14, MY), 100276, 0.5);
        // Fextern +Y = 0.001 · 100 276 = 100.276 kN ≤ Ft1,Rd 150; slip on +Y: Fsd = 0.2 ·
        // 50.138 = 10.028 ≤ (200 − 100.276) · 0.5 / 1.1 = 45.329.
        ASSERT_TRUE(a1.schraubengeprüft);
        EXPECT_NEAR(a1.schrauben.zug.wert, 100.276, 1e-3);
        EXPECT_EQ(a1.schrauben.zug.grenze, 150);
        ASSERT_FALSE(a1.schrauben.gleit.empty());
        EXPECT_NEAR(a1.schrauben.gleit.front().kraft.wert, 10.028, 1e-3);
        EXPECT_NEAR(a1.schrauben.gleit.front().kraft.grenze, 45.329, 1e-3);
        EXPECT_FALSE(a1.schrauben.versagt());
        // Point 2: σ = 1000 · 100 276 · 1e-6 = 100.28 ≤ 235 / 1.1 = 213.64.
        ASSERT_TRUE(a1.nahtgeprüft);
        EXPECT_NEAR(a1.punkte.punkte[2].sigma, 100.276, 1e-2);
        EXPECT_FALSE(a1.punkte.versagt());
        // C7 takes the second resistance: 1.1 (1.1 · 20 000 + 1.1 · 40 000) = 72 600 Nm,
        // Fextern 72.6 against 120.
        const Anschlussdurchgang& c7 = n.durchgänge.back();
        EXPECT_NEAR(c7.schrauben.zug.wert, 72.6, 1e-3);
        EXPECT_EQ(c7.schrauben.zug.grenze, 120);
    }
}

TEST_F(Anschlussbeweisfall, ATooWeakBoltFailsAndAWeldedConnectionHasNoBoltCheck) {
    schrauben.FtRd = {100, 120};  // 100.276 > 100
    Anschlussbeweis b = beweis();
    EXPECT_TRUE(b.enden[1].durchgänge.front().schrauben.versagt());
    anschluss.variante = 4;
    b = beweis();
    for (const Anschlussdurchgang& p : b.enden[2].durchgänge) {
        EXPECT_FALSE(p.schraubengeprüft);
        EXPECT_TRUE(p.nahtgeprüft);
    }
}

TEST_F(Anschlussbeweisfall, WithoutFrameResultsNothingIsProved) {
    rechnung.tabellen = nullptr;
    const Anschlussbeweis b = beweis();
    for (int e = 1; e <= 2; ++e) {
        EXPECT_FALSE(b.enden[static_cast<std::size_t>(e)].berechnet);
        EXPECT_TRUE(b.enden[static_cast<std::size_t>(e)].durchgänge.empty());
    }
}

TEST_F(Anschlussbeweisfall, AnEndFailsWithAFailingPassOrWithoutFrameResults) {
    schrauben.FtRd = {100, 120};  // A1: 100.276 > 100
    EXPECT_TRUE(beweis().enden[1].versagt());
    rechnung.tabellen = nullptr;
    const Anschlussbeweis b = beweis();
    for (int e = 1; e <= 2; ++e) EXPECT_TRUE(b.enden[static_cast<std::size_t>(e)].versagt()) << e;
}

}  // namespace
}  // namespace torvel::duo::statik
