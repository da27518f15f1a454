// The cantilever proof of crane type 3 computed without any print: which ends are proved,
// their passes, design rows and point stresses against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "duo/compute/traeger/Kragarmbeweis.h"

namespace torvel::duo::statik {
namespace {

// Crane type 3 in a hall: span 20 m, ktrbreite 400, cantilevers 5 m, one trolley with φ2 1.2;
// box girders of type 1 with eight points, σ = 0.1 N [kN] + 0.001 My [Nm]; γn 1.
class Kragarmbeweisfall : public ::testing::Test {
  protected:
    void SetUp() override {
        d.krantyp = core::Krantyp::zweiträgerHängekran;
        d.stützweite = 20000;
        d.kragarm1 = d.kragarm2 = 5000;
        d.kt.ktrbreite = 400;
        d.basis.risikobeiwert = 1, d.basis.klassenfaktor = 1, d.basis.halle = true;
        d.basis.prüflaststatisch = 1.25f, d.basis.prüflastdynamisch = 1.1f;
        d.summen.gesamtmasse = 20000, d.summen.gesamtlastmasse = 10000;
        d.kran.anzahlkatzen = 1;
        d.katzen.katzen.assign(1, {});
        d.katzen.katzen[0].fi2 = 1.2f;
        project::Antriebswerte& w = d.antrieb;
        w.acc = w.beschleunigung = 0.2f, w.verz = 0.2f;
        w.fi5kr = 1.5f, w.fiL = 1, w.notverz = 0.5f;
        for (int b = 1; b <= 2; ++b) {
            Trägerwerte& t = d.träger[static_cast<std::size_t>(b)];
            t.npu = 8;
            t.ehs.assign(8, {});
            for (auto& e : t.ehs) e[0] = 1e-4f, e[4] = 1e-6f;
            d.qtyp0[static_cast<std::size_t>(b)] = 1;
        }
        tafeln = std::make_unique<rahmen::Rahmentabellen>();
        rechnung.tabellen = tafeln.get();
    }
    float& F(int b, int e, int c, int L) { return tafeln->kragarmschnittkräfte(b, e, c, L, 3 - e); }

    Statikdaten d;
    std::unique_ptr<rahmen::Rahmentabellen> tafeln;
    Statikrechnung rechnung;
};

TEST_F(Kragarmbeweisfall, A1DesignRowAndPointStressByHand) {
    // Bridge 1, end 1: row 1 N 1.5, row 2 0.7, row 5 0.15, row 6 0.04 [kN].
    F(1, 1, 0, 66) = 1000, F(1, 1, 0, 2) = 500;
    F(1, 1, 0, 5) = 700, F(1, 1, 0, 27) = 40;
    F(1, 1, 0, 67) = 100, F(1, 1, 0, 24) = 50;
    rechnung.brückenwahl = 1;
    const Kragarmbeweis k = kragarmbeweis(d, rechnung, false);
    ASSERT_FALSE(k.beidekurz);
    ASSERT_EQ(k.enden.size(), 2u);
    const Kragarmende& e = k.enden.front();
    EXPECT_EQ(e.brücke, 1);
    EXPECT_EQ(e.ende, 1);
    // A1 ×2, A3 ×2, C3 stat., C3 dyn., C4 ×2, C6, C7 in a hall without φ2,C.
    std::vector<std::string> folge;
    for (const Kragarmdurchgang& p : e.durchgänge)
        folge.push_back(std::string(1, static_cast<char>('A' + p.gruppe - 1)) +
                        std::to_string(p.nummer) + "/" + std::to_string(p.zeile));
    EXPECT_EQ(folge, (std::vector<std::string>{"A1/14", "A1/15", "A3/14", "A3/15", "C3/14", "C4/14",
                                               "C5/14", "C5/15", "C6/14", "C7/14"}));
    // A1 row 14: 1.1·1.22·1.5 + 1.34·1.5·0.2·0.15 + 1.34·1.2·0.7 + 1.34·1.5·0.2·0.04
    //          = 2.013 + 0.0603 + 1.1256 + 0.01608 = 3.21498 kN; σ = 0.1 · 3.21498.
    const Kragarmdurchgang& a1 = e.durchgänge.front();
    EXPECT_NEAR(a1.T(zeile14, 0), 3.21498, 1e-5);
    EXPECT_NEAR(a1.spannungen.σ[1], 0.321498, 1e-5);
    // Row 15 with −0.2: 2.013 − 0.0603 + 1.1256 − 0.01608 = 3.06222.
    EXPECT_NEAR(e.durchgänge[1].T(zeile15, 0), 3.06222, 1e-5);
}

TEST_F(Kragarmbeweisfall, ShortCantileversWithoutEndStrut) {
    struct Fall {
        float kragarm1, kragarm2;
        bool endstab, beidekurz;
        std::vector<bool> kurz;  // bridge 1 end 1, end 2; bridge 2 end 1, end 2
    };
    // 0.15 · 20 000 = 3 000 and 0.2 · 20 000 = 4 000 mm.
    for (const Fall& f : {Fall{2999, 2999, false, true, {}},
                          Fall{3500, 5000, false, false, {true, false, true, false}},
                          Fall{2999, 2999, true, false, {false, false, false, false}}}) {
        d.kragarm1 = f.kragarm1, d.kragarm2 = f.kragarm2;
        const Kragarmbeweis k = kragarmbeweis(d, rechnung, f.endstab);
        EXPECT_EQ(k.beidekurz, f.beidekurz) << f.kragarm1;
        std::vector<bool> kurz;
        for (const Kragarmende& e : k.enden) kurz.push_back(e.kurz);
        EXPECT_EQ(kurz, f.kurz) << f.kragarm1;
    }
}

// The girder's lines at the root of A1 row 14 (σ = 0.1 · 3.21498 = 0.321498 N/mm², τ = 0 at
// every point): von Mises and, for the box girder of type 1, the web welds without transverse
// stress; other sections prove the I-section's buckling lines in their place.
TEST_F(Kragarmbeweisfall, A1VonMisesAndWebWeldsAtTheRootByHand) {
    F(1, 1, 0, 66) = 1000, F(1, 1, 0, 2) = 500;
    F(1, 1, 0, 5) = 700, F(1, 1, 0, 27) = 40;
    F(1, 1, 0, 67) = 100, F(1, 1, 0, 24) = 50;
    rechnung.brückenwahl = 1;
    Trägerwerte& t = d.träger[1];
    t.amassug = 4, t.stegdicke = 8, t.ugurtdicke = 10;
    struct Fall {
        float fy;  // every plate's yield strength
        bool versagt;
    };
    // A limit of 0 fails every line.
    for (const Fall f : {Fall{235, false}, Fall{0, true}}) {
        SCOPED_TRACE(f.fy);
        d.fy[1] = {f.fy, f.fy, f.fy, f.fy, f.fy, f.fy, f.fy};
        const Kragarmdurchgang a1 = kragarmbeweis(d, rechnung, false).enden.front().durchgänge[0];
        // Point 1 against fy_ug / 1.045 = 224.880; σvm = |σ|.
        ASSERT_GT(a1.vergleich.punkte.size(), 1u);
        EXPECT_NEAR(a1.vergleich.punkte[1].svm, 0.321498, 1e-5);
        EXPECT_NEAR(a1.vergleich.punkte[1].grenze, f.fy / 1.045, 1e-3);
        EXPECT_EQ(a1.vergleich.versagt, f.versagt);
        ASSERT_TRUE(a1.stegnaht);
        EXPECT_FALSE(a1.iprofilbeulen);
        const project::Verhältnisbefund& n = a1.stegnaht->verhältnis;
        EXPECT_FALSE(n.quer);
        ASSERT_EQ(n.punkte.size(), 2u);
        EXPECT_EQ(n.punkte[1].punkt, 6);
        if (!f.versagt) {
            // U = (σ / σR)², σR = 235 / 1.1 = 213.636.
            EXPECT_NEAR(n.punkte[1].n.sigmaR, 213.636, 1e-3);
            EXPECT_NEAR(n.punkte[1].n.U, std::pow(0.321498 / 213.636, 2), 1e-9);
        }
        EXPECT_EQ(a1.stegnaht->versagt(), f.versagt);
    }
    d.qtyp0[1] = 50;
    const Kragarmdurchgang a1 = kragarmbeweis(d, rechnung, false).enden.front().durchgänge[0];
    EXPECT_FALSE(a1.stegnaht);
    EXPECT_TRUE(a1.iprofilbeulen);
}

// The end strut's buckling lines at the root of a box girder of type 1 (eight points, no
// stiffener, no flange outstand): the forces of A1 above compress, σ = 20 · (−3.21498) =
// −64.2996 N/mm² at every point, ψ = 1.
TEST_F(Kragarmbeweisfall, A1EndStrutBucklingAtTheRootByHand) {
    F(1, 1, 0, 66) = -1000, F(1, 1, 0, 2) = -500;
    F(1, 1, 0, 5) = -700, F(1, 1, 0, 27) = -40;
    F(1, 1, 0, 67) = -100, F(1, 1, 0, 24) = -50;
    rechnung.brückenwahl = 1;
    d.fy[1] = {235, 235, 235, 235, 235, 235, 235};
    Trägerwerte& t = d.träger[1];
    for (auto& e : t.ehs) e[0] = 0.02f, e[4] = 0;
    t.steghöhe = 1000, t.schottbreite = t.ugurtbreite = 400, t.ugurtdicke = 20;
    const auto a1 = [this](float stegdicke) {
        d.träger[1].stegdicke = stegdicke;
        return kragarmbeweis(d, rechnung, false).enden.front().durchgänge[0];
    };
    // Web 8 mm: σe = 190 000·(8/1000)² = 12.16, λ = √(235/4/12.16) = 2.1980,
    // κ = 1/λ² = 0.20698, R = 235·0.20698/1.1 = 44.22 < 64.30 fails. Bottom flange between
    // the webs: σe = 190 000·(20/400)² = 475, λ = 0.352, κ = 1.05, R = 224.32.
    const Kragarmdurchgang dünn = a1(8);
    ASSERT_TRUE(dünn.endstabbeulen.has_value());
    EXPECT_FALSE(dünn.iprofilbeulen);
    const std::vector<Endstabschritt>& z = dünn.endstabbeulen->schritte;
    ASSERT_EQ(z.size(), 2u);
    ASSERT_TRUE(z[0].zeile && z[1].zeile);
    EXPECT_EQ(z[0].zeile->von * 10 + z[0].zeile->bis, 32);
    EXPECT_NEAR(z[0].zeile->wert, -64.2996, 1e-3);
    EXPECT_NEAR(z[0].zeile->R, 44.22, 1e-2);
    EXPECT_TRUE(z[0].zeile->versagt);
    EXPECT_NEAR(z[1].zeile->R, 224.32, 1e-2);
    EXPECT_FALSE(z[1].zeile->versagt);
    EXPECT_TRUE(dünn.endstabbeulen->versagt);
    // Web 12 mm: σe = 27.36, λ² = 235/4/27.36 = 2.14729, κ = 0.46570, R = 99.49 passes.
    const Kragarmdurchgang dick = a1(12);
    ASSERT_TRUE(dick.endstabbeulen.has_value());
    EXPECT_NEAR(dick.endstabbeulen->schritte[0].zeile.value_or(project::Beulzeile{}).R, 99.49,
                1e-2);
    EXPECT_FALSE(dick.endstabbeulen->versagt);
    // Other sections prove the I-section's lines instead.
    d.qtyp0[1] = 50;
    EXPECT_FALSE(a1(8).endstabbeulen);
}

}  // namespace
}  // namespace torvel::duo::statik
