// The end-carriage proof computed without any print: its passes, design rows, legend
// accelerations and point stresses against values worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "duo/compute/kopftraeger/Kopftraegerbeweis.h"

namespace torvel::duo::statik {
namespace {

// A box end carriage of crane type 1 in a hall, one trolley (φ2 1.2); the frame holds 1 kN in
// Qz and 1 kNm in My for every load case at every section of both end carriages. Each point
// takes τ = 1000 · 0.001 · Qz and σ = 1000 · 0.00001 · My.
class Kopftraegerbeweisfall : public ::testing::Test {
  protected:
    void SetUp() override {
        rahmen = std::make_unique<rahmen::Kopfträgertafel>();
        for (int e = 1; e <= 2; ++e)
            for (int lc = 1; lc <= 67; ++lc)
                for (int p = 1; p <= 5; ++p) {
                    (*rahmen)(e, 2, lc, p) = 1000;
                    (*rahmen)(e, 4, lc, p) = 1.0e6f;
                }
        d.rahmen = rahmen.get();
        d.span = 20000;
        katzen[0].fi2 = 1.2f;
        d.katzen = std::span<const project::Katzwerte>(katzen.data(), 3);
        d.gesamtkatzmasse = 5000, d.gesamtlastmasse = 8000, d.gesamtmasse = 20000;
        project::Antriebswerte& w = d.antrieb;
        w.vmaxka = 40, w.vpuffer = 70, w.fpumaxka = 20, w.umaxka = 50, w.schika = 0.5f;
        w.vmax = 60, w.fpumax = 100, w.uMax = 100, w.schi = 0.5f;
        w.acc = w.beschleunigung = 0.2f;
        w.fi5kr = 1.5f, w.fiL = 1, w.notverz = 0.5f;
        d.ehskt.assign(4, {});
        for (auto& e : d.ehskt) e[2] = 0.001f, e[4] = 0.00001f;
    }

    std::unique_ptr<rahmen::Kopfträgertafel> rahmen;
    std::array<project::Katzwerte, 3> katzen{};
    Kopfträgerbeweisdaten d;
};

std::vector<std::string> folge(const Kopfträgerende& e) {
    std::vector<std::string> v;
    for (const Kopfträgerdurchgang& p : e.durchgänge)
        v.push_back(std::string(1, static_cast<char>('A' + p.gruppe - 1)) +
                    std::to_string(p.nummer) + "/" + std::to_string(p.zeile));
    return v;
}

TEST_F(Kopftraegerbeweisfall, A1DesignRowAndPointStressesByHand) {
    d.ktwahl = 1;
    const Kopfträgerbeweis b = kopfträgerbeweis(d, core::Krantyp::zweiträger, 4);
    ASSERT_EQ(b.enden.size(), 1u);
    const Kopfträgerende& e = b.enden.front();
    EXPECT_EQ(e.n, 1);
    // In a hall without φ2,C: no B1, B3 and C1.
    EXPECT_EQ(folge(e), (std::vector<std::string>{"A1/14", "A1/15", "A3/14", "A3/15", "B9/14",
                                                  "B9/15", "C3/14", "C4/14", "C5/14", "C5/15",
                                                  "C6/14", "C7/14", "C8/14"}));
    // A1 row 14 at section 1: rows 1 and 5 = 3 kN, trolley rows 2 and 6 = 1 kN:
    // 1.22·1.1·3 + 1.34·1.5·0.2·3 + 1.34·1.2·1 + 1.34·1.5·0.2·1 = 7.242 kN; My alike 7 242 Nm.
    const Kopfträgerdurchgang& a1 = e.durchgänge.front();
    EXPECT_NEAR(a1.T(1, zeile14, 2), 7.242, 1e-4);
    // τ = 1000 · 0.001 · 7.242 = 7.242 N/mm², σ = 1000 · 0.00001 · 7 242 = 72.42 N/mm².
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(a1.spannungen[1].τ[static_cast<std::size_t>(i)], 7.242, 1e-3) << i;
        EXPECT_NEAR(a1.spannungen[1].σ[static_cast<std::size_t>(i)], 72.42, 1e-2) << i;
    }
    // The legend's acceleration turns with the direction: +0.2 in row 14, −0.2 in row 15.
    EXPECT_FLOAT_EQ(a1.accA, 0.2f);
    EXPECT_FLOAT_EQ(e.durchgänge[1].accA, -0.2f);
    // C4 with the crane buffer: φ7 1.25 and the buffer deceleration, −a in row 14.
    const Kopfträgerdurchgang& c4 = e.durchgänge[8];
    EXPECT_FLOAT_EQ(c4.fi7, 1.25f);
    EXPECT_FLOAT_EQ(c4.accB, -b.puffer.pufferverzögerung);
}

TEST_F(Kopftraegerbeweisfall, TheChoiceNamesTheEndCarriagesProved) {
    struct Fall {
        int16_t ktwahl;
        std::vector<int> enden;
    };
    for (const Fall& f : {Fall{0, {1, 2}}, Fall{2, {2}}}) {
        d.ktwahl = f.ktwahl;
        const Kopfträgerbeweis b = kopfträgerbeweis(d, core::Krantyp::zweiträger, 4);
        std::vector<int> n;
        for (const Kopfträgerende& e : b.enden) n.push_back(e.n);
        EXPECT_EQ(n, f.enden) << f.ktwahl;
    }
}

// The box's line values: S235 throughout, webs 8, flanges 12, both welds 4 mm.
void kastenlinien(Kopfträgerbeweisdaten& d) {
    project::Kopfträgerprüfwerte& w = d.linien;
    w.punktanzahl = 4;
    w.fystegkt = w.fystegaussenkt = w.fyogurtkt = 235;
    w.fyktnaht = 200;
    w.ktnaht = {4, 4};
    w.stegdickekt = w.stegaussenkt = 8;
    w.ogurtdickekt = w.ugurtdickekt = 12;
    w.steghöhekt = 500;
    w.schottbreitekt = 300;
}

TEST_F(Kopftraegerbeweisfall, A1PlusXLinesByHandWithTheirVerdicts) {
    d.ktwahl = 1;
    kastenlinien(d);
    const auto a1 = [this](bool v2025) {
        const Kopfträgerbeweis b = kopfträgerbeweis(d, core::Krantyp::zweiträger, 4, true, v2025);
        const Kopfträgerdurchgang& p = b.enden.front().durchgänge.front();
        EXPECT_EQ(p.gruppe * 10 + p.nummer, 11);
        EXPECT_EQ(p.zeile, zeile14);
        EXPECT_TRUE(p.linien[1].has_value());
        return p.linien[1].value_or(Kopfträgerlinien{});
    };
    // σ = 72.42, τ = 7.242 at every point (A1 above): σvm = √(72.42² + 3·7.242²) = 73.498,
    // fRd = 235 / 1.045 = 224.88.
    const Kopfträgerlinien l = a1(false);
    ASSERT_EQ(l.mises.punkte.size(), 5u);
    EXPECT_NEAR(l.mises.punkte[1].svm, 73.498, 1e-3);
    EXPECT_NEAR(l.mises.punkte[1].fRd, 224.88, 1e-2);
    EXPECT_FALSE(l.mises.versagt);
    // "Nur  Max" prints the last of the equal weld points, 4: a = min(4, 0.7·8) = 4,
    // τw = 7.242·8/4 = 14.484 against 0.6·235/1.1 = 128.18;
    // U = (14.484/128.18)² + (72.42/213.64)² = 0.01277 + 0.11491 = 0.1277.
    ASSERT_TRUE(l.verhältnis.has_value());
    ASSERT_EQ(l.verhältnis->punkte.size(), 1u);
    const project::Kopfträgerverhältnispunkt& n = l.verhältnis->punkte.front();
    EXPECT_EQ(n.punkt, 4);
    EXPECT_NEAR(n.n.tauw, 14.484, 1e-3);
    EXPECT_NEAR(n.n.U, 0.1277, 1e-4);
    EXPECT_FALSE(l.nahtversagt());
    EXPECT_FALSE(l.schub.has_value());
    // Tensile stresses: no box panel is compressed, none buckles.
    ASSERT_TRUE(l.felder.has_value());
    EXPECT_TRUE(l.felder->felder.empty());
    EXPECT_FALSE(l.felder->versagt);
    // The 2025 edition: √3 · 14.484 = 25.087 <= 200.
    const Kopfträgerlinien s = a1(true);
    ASSERT_TRUE(s.schub.has_value());
    ASSERT_FALSE(s.schub->punkte.empty());
    EXPECT_NEAR(s.schub->punkte.front().s.v, 25.087, 1e-3);
    EXPECT_FALSE(s.nahtversagt());
    EXPECT_FALSE(s.verhältnis.has_value());

    // A 0.2 mm throat: τw = 7.242·8/0.2 = 289.7 > 128.18 fails the welds, not von Mises.
    d.linien.ktnaht = {0.2f, 0.2f};
    EXPECT_TRUE(a1(false).nahtversagt());
    EXPECT_FALSE(a1(false).mises.versagt);
    // S 70: fRd = 70 / 1.045 = 66.99 < 73.498 fails von Mises.
    d.linien.fystegkt = d.linien.fystegaussenkt = 70;
    EXPECT_TRUE(a1(false).mises.versagt);
}

TEST_F(Kopftraegerbeweisfall, BlocksEachSectionProves) {
    d.ktwahl = 1;
    kastenlinien(d);
    struct Fall {
        int16_t krantyp, hkttyp, punktanzahl;
        bool schub, verhältnis, iprofil, kasten, felder;
    };
    const Fall fälle[] = {
        {1, 0, 4, false, true, false, false, true},   // box: ratio welds, box panels
        {1, 0, 6, false, false, true, false, false},  // rolled H-profile: no welds, I-section
        {3, 0, 4, false, false, true, false, false},  // suspension crane type 0
        {3, 1, 8, false, true, false, true, false},   // type 1: welds and the box group
        {3, 2, 8, false, true, false, false, true},   // type 2: welds, panels
        {3, 3, 8, false, false, false, false, true},
    };
    for (const Fall& f : fälle) {
        d.hkttyp = f.hkttyp;
        d.linien.punktanzahl = f.punktanzahl;
        d.ehskt.assign(static_cast<std::size_t>(f.punktanzahl), {});
        const Kopfträgerbeweis b =
            kopfträgerbeweis(d, core::zweiträgerkrantyp(f.krantyp), f.punktanzahl, true, false);
        const auto& l = b.enden.front().durchgänge.front().linien[1];
        ASSERT_TRUE(l.has_value()) << f.krantyp << f.hkttyp;
        EXPECT_EQ(l->schub.has_value(), f.schub) << f.krantyp << f.hkttyp;
        EXPECT_EQ(l->verhältnis.has_value(), f.verhältnis) << f.krantyp << f.hkttyp;
        EXPECT_EQ(l->iprofil.has_value(), f.iprofil) << f.krantyp << f.hkttyp;
        EXPECT_EQ(l->kasten.has_value(), f.kasten) << f.krantyp << f.hkttyp;
        EXPECT_EQ(l->felder.has_value(), f.felder) << f.krantyp << f.hkttyp;
        EXPECT_EQ(b.linien.hkttyp, f.hkttyp);
    }
}

TEST_F(Kopftraegerbeweisfall, A1BoxPanelsByHandWithTheirVerdict) {
    // My −1 kNm everywhere: A1 row 14 gives σ = −72.42 at every point of section 1.
    for (int e = 1; e <= 2; ++e)
        for (int lc = 1; lc <= 67; ++lc)
            for (int p = 1; p <= 5; ++p) (*rahmen)(e, 4, lc, p) = -1.0e6f;
    d.ktwahl = 1;
    kastenlinien(d);
    const auto a1 = [this] {
        const Kopfträgerbeweis b = kopfträgerbeweis(d, core::Krantyp::zweiträger, 4, true, false);
        return b.enden.front().durchgänge.front().linien[1].value_or(Kopfträgerlinien{});
    };
    // Web 1 (Pt1-Pt2), uniform compression ψ = 1, k = 4: σe = 190 000·(8/500)² = 48.64,
    // λ = √(235/4/48.64) = 1.09902, κ = 1.474 − 0.677·1.09902 = 0.72996,
    // R = 235·0.72996/1.1 = 155.95 >= 72.42. Top flange 2-4: σe = 190 000·(12/300)² = 304,
    // λ = 0.4396 <= 0.635, κ = 1.05, R = 235·1.05/1.1 = 224.32.
    const Kopfträgerlinien l = a1();
    ASSERT_TRUE(l.felder.has_value());
    ASSERT_EQ(l.felder->felder.size(), 3u);
    const project::Kopfträgerbeulfeld& steg = l.felder->felder[0];
    EXPECT_NEAR(steg.sigma, -72.42, 1e-2);
    EXPECT_NEAR(steg.R, 155.95, 1e-2);
    EXPECT_NEAR(l.felder->felder[2].R, 224.32, 1e-2);
    EXPECT_FALSE(l.felder->versagt);
    // Webs of 4 mm: σe = 190 000·(4/500)² = 12.16, λ = √(235/4/12.16) = 2.1980,
    // κ = 1/λ² = 0.20698, R = 235·0.20698/1.1 = 44.22 < 72.42 fails.
    d.linien.stegdickekt = d.linien.stegaussenkt = 4;
    const Kopfträgerlinien dünn = a1();
    ASSERT_TRUE(dünn.felder.has_value());
    EXPECT_NEAR(dünn.felder->felder[0].R, 44.22, 1e-2);
    EXPECT_TRUE(dünn.felder->felder[0].versagt);
    EXPECT_TRUE(dünn.felder->versagt);
}

TEST_F(Kopftraegerbeweisfall, SectionsAndPassesLeftOutProveNothing) {
    d.ktwahl = 2;
    d.führung = 2;  // guide rollers at end carriage 2 only
    d.antrieb.umaxka = 20;
    const auto c = [](const Kopfträgerende& e, int nummer) {
        for (const Kopfträgerdurchgang& p : e.durchgänge)
            if (p.gruppe == 3 && p.nummer == nummer) return p;
        return Kopfträgerdurchgang();
    };
    struct Fall {
        int16_t krantyp;
        bool nurmax, mitte;
    };
    for (const Fall& f : {Fall{1, true, false}, Fall{2, true, true}, Fall{1, false, true}}) {
        const Kopfträgerbeweis b =
            kopfträgerbeweis(d, core::zweiträgerkrantyp(f.krantyp), 4, f.nurmax, false);
        const Kopfträgerdurchgang& a1 = b.enden.front().durchgänge.front();
        EXPECT_EQ(a1.linien[3].has_value(), f.mitte) << f.krantyp << f.nurmax;
        for (int k : {1, 2, 4, 5})
            EXPECT_TRUE(a1.linien[static_cast<std::size_t>(k)].has_value()) << k;
    }
    // The trolley buffer at end carriage 2, which has the guide rollers: ½·(0.7·40/60)²·5000 =
    // 544.44 J, half per buffer, C = 20 000/0.02 = 1 000 000 N/m: u = √(2·272.22/10⁶) =
    // 23.333 mm > 20 fails. The crane buffer's pass carries its own travel.
    const Kopfträgerbeweis b = kopfträgerbeweis(d, core::Krantyp::zweiträger, 4, true, false);
    const Kopfträgerdurchgang katze = c(b.enden.front(), 6);
    ASSERT_TRUE(katze.pufferweg.has_value());
    EXPECT_TRUE(katze.pufferweg->katze);
    EXPECT_NEAR(katze.pufferweg->weg, 23.333, 1e-3);
    EXPECT_FALSE(katze.pufferweg->befund.hält);
    const Kopfträgerdurchgang kran = c(b.enden.front(), 5);
    ASSERT_TRUE(kran.pufferweg.has_value());
    EXPECT_FALSE(kran.pufferweg->katze);
    EXPECT_FLOAT_EQ(kran.pufferweg->grenze, 100);
    EXPECT_FLOAT_EQ(kran.pufferweg->weg, b.puffer.pufferwegkran);
    // End carriage 1 has no guide rollers: its trolley-buffer pass proves nothing.
    d.ktwahl = 1;
    const Kopfträgerdurchgang ohne =
        c(kopfträgerbeweis(d, core::Krantyp::zweiträger, 4, true, false).enden.front(), 6);
    EXPECT_FALSE(ohne.geprüft);
    EXPECT_FALSE(ohne.pufferweg.has_value());
    for (const auto& l : ohne.linien) EXPECT_FALSE(l.has_value());
}

}  // namespace
}  // namespace torvel::duo::statik
