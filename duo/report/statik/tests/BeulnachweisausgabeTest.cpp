#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "duo/report/statik/Beulnachweisausgabe.h"
#include "duo/report/statik/tests/Beulgang.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

using platform::DrawOp;

// Box of web depth 1000 between webs 500 apart, flange 600 × 12 of S355, webs 6 of S235;
// trolley wheel 50 kN over 200 mm, diaphragms 2000 apart.
Kastenbeulwerte kasten(int16_t qtyp) {
    Kastenbeulwerte w;
    w.fysteg = w.fysteg2 = 235;
    w.fyog = 355;
    w.steghöhe = 1000;
    w.stegdicke = w.steg2dicke = 6;
    w.schottbreite = 500;
    w.schottabstand = 2000;
    w.ogurtdicke = 12;
    w.ogurtbreite = 600;
    w.npu = 9;
    w.qtyp = qtyp;
    w.lastlänge = 200;
    w.radlast = 50;
    return w;
}

std::array<float, 18> spannungen() {
    std::array<float, 18> s{};
    s[2] = 100, s[3] = -120, s[4] = -125, s[6] = 98, s[7] = -118, s[8] = -122, s[9] = -110;
    return s;
}

class Kastenbeulen : public project::test::Druckprobe {
  protected:
    void ausgeben(const Kastenbeulwerte& w, const std::array<float, 18>& sigma,
                  int16_t krantyp = 1) {
        Beulbericht b{lauf, fehlertext0, infotext, core::zweiträgerkrantyp(krantyp)};
        kastenbeulblock(kastenbeulen(w, sigma, core::zweiträgerkrantyp(krantyp)), b);
    }
    std::vector<std::string> gang() const { return test::beulgang(*r); }

    project::Berichtslauf lauf;
    std::string fehlertext0 = "C4 Träger 1";
    std::string infotext;
};

TEST_F(Kastenbeulen, PlainBoxValuesTransverseCheckAndOneFailureBlock) {
    ausgeben(kasten(1), spannungen());
    EXPECT_EQ(gang(), (std::vector<std::string>{"58", "271", "3-4", "7-3", "2-3", "6-7", "272",
                                                "2-3", "62"}));
    // Outstand c = (600 - 500)/2 - 6 = 44, t 12, fy 355, ψ = -120/-125 = 0.96:
    // kσ = 0.57 - 0.2016 + 0.064512 = 0.43291, σe = 190000·(12/44)² = 14132.2,
    // λ = √(355/0.43291/14132.2) = 0.2409 → κ 1.05, R = 355·1.05/1.1 = 338.86; 100·125/R = 36.9
    EXPECT_TRUE(gedruckt("<=   338.9   (36.9%)"));
    // Inner flange panel 7 → 3, width B = 500: ψ = -118/-120, kσ = 8.2/(0.98333 + 1.05) = 4.0328,
    // σe = 190000·(12/500)² = 109.44, λ = 0.89686, κ = 1.474 - 0.677λ = 0.86683, R = 279.75
    EXPECT_TRUE(gedruckt("<=   279.7   (42.9%)"));
    // Web 1, 2 → 3: ψ = 100/-120 = -0.8333, kσ = 7.81 + 5.2417 + 6.7917 = 19.843,
    // σe = 190000·(6/1000)² = 6.84, λ = 1.31583, κ = 1/λ² = 0.57757, R = 123.39; 97.3 %
    EXPECT_TRUE(gedruckt("<=   123.4   (97.3%)"));
    // Web 2, 6 → 7: ψ = 98/-118, kσ = 19.7796, λ = 1.31794, κ = 0.57571, R = 122.99; 95.9 %
    EXPECT_TRUE(gedruckt("<=   123.0   (95.9%)"));
    // σy = 1000·50/200/6 = 41.67; α = 2000/1000 = 2, q = 0.2, k = 1.3;
    // λ = √(200/2000 · 235/1.3/6.84) = 1.62568, κy = 1/λ² = 0.37838, Ry = 80.84; 51.5 %
    EXPECT_TRUE(gedruckt("Abs(sigma - y) = "));
    EXPECT_TRUE(gedruckt("41.7"));
    EXPECT_TRUE(gedruckt("<=   80.8   (51.5%)"));
    // V = (120/123.39)^(κ⁴+1) + (41.67/80.84)^(κy⁴+1) + 41.67·120/(123.39·80.84) = 1.979
    EXPECT_TRUE(gedruckt(t(62) + "      1.979    >       1.0  "));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{"C4 Träger 1 " + t(363)});
    EXPECT_TRUE(lauf.fehlervermerkt);
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(Kastenbeulen, WhichLinesEachSectionTypePrints) {
    struct Fall {
        int16_t qtyp, krantyp;
        float radlast, lastlänge;
        std::vector<std::string> gang;
    };
    const std::vector<Fall> fälle = {
        // End carriage: no load length, no wheel load: no transverse check.
        {1, 1, 0, 0, {"58", "3-4", "7-3", "2-3", "6-7"}},
        // Wheel load 0 over a load length: checked with σy = 0, without text 271.
        {1, 2, 0, 200, {"58", "3-4", "7-3", "2-3", "6-7", "272", "2-3", "62"}},
        // Suspension crane: no transverse check.
        {1, 3, 50, 200, {"58", "271", "3-4", "7-3", "2-3", "6-7"}},
        // One stiffener on web 1 (2 → 9 in tension is left out), none on web 2.
        {12, 1, 0, 0, {"58", "3-4", "7-3", "9-3", "6-7"}},
        // Type 15: two stiffeners on each web; web 1's lower panels are in tension.
        {15, 4, 0, 0, {"58", "3-4", "7-3", "9-3", "6-12", "12-10", "10-7"}},
        // Above type 300: web 2 starts at npu - 1, inner panel from npu - 4 (m = 5).
        {305, 1, 50, 200, {"58", "271", "3-4", "5-3", "9-3", "8-12", "12-10", "10-7"}},
    };
    auto sigma = spannungen();
    sigma[2] = 100, sigma[9] = 20;  // 2 → 9 and 2 → 11 in tension
    sigma[11] = 40, sigma[12] = -30, sigma[10] = -60;
    for (const Fall& f : fälle) {
        r->clear();
        Kastenbeulwerte w = kasten(f.qtyp);
        w.radlast = f.radlast;
        w.lastlänge = f.lastlänge;
        w.st0[2][1] = 80, w.st0[2][2] = 40, w.st0[2][3] = 30, w.st0[2][4] = 20;
        ausgeben(w, sigma, f.krantyp);
        EXPECT_EQ(gang(), f.gang) << f.qtyp << " " << f.krantyp;
        for (const std::string& s : r->texts()) {
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        }
    }
}

TEST_F(Kastenbeulen, CompressedSideOfTheFlangeAndItsTies) {
    auto sigma = spannungen();
    sigma[4] = sigma[8] = -125;  // tie: web 1 side
    ausgeben(kasten(1), sigma);
    EXPECT_EQ(gang().at(2), "3-4");
    EXPECT_EQ(gang().at(3), "7-3");
    r->clear();
    sigma[4] = -120;  // σ(4) > σ(8): web 2 side
    ausgeben(kasten(1), sigma);
    EXPECT_EQ(gang().at(2), "7-8");
    EXPECT_EQ(gang().at(3), "3-7");
}

TEST_F(Kastenbeulen, RolledProfileOutstandIsAlwaysProvedWithoutInfinity) {
    // Types 111 to 119, web 1 side: the outstand c1 with the profile's yield strength, even
    // when c1 is 0 (no width: κ 1.05, R = 235·1.05/1.1 = 224.3).
    Kastenbeulwerte w = kasten(111);
    w.fyprofil = 235;
    w.profilstegdicke = 10;
    w.npu = 11;
    w.b1 = 0;
    w.b2 = 0;
    auto sigma = spannungen();
    ausgeben(w, sigma, 3);
    EXPECT_EQ(gang().at(2), "3-4");
    EXPECT_TRUE(gedruckt("<=   224.3   (55.7%)"));  // 100·125/224.32
    // Web 2 side: c2 = 0 prints no outstand.
    r->clear();
    sigma[4] = -100;
    ausgeben(w, sigma, 3);
    EXPECT_EQ(gang().at(2), "3-7");  // inner panel J' = 3, J = 7
}

TEST_F(Kastenbeulen, Web2PassOfTheTransverseCheckTakesWeb2sOwnTopPanel) {
    // Type 35: two stiffeners on each web (p1 80 %, p2 40 % of 1500), σy halved, the
    // transverse check once for each web.
    Kastenbeulwerte w;
    w.fysteg = 355, w.fysteg2 = 235, w.fyog = 355;
    w.steghöhe = 1500;
    w.stegdicke = 8, w.steg2dicke = 10;
    w.schottbreite = 800, w.schottabstand = 1200;
    w.ogurtdicke = 15, w.ogurtbreite = 900;
    w.npu = 13;
    w.qtyp = 35;
    w.st0[2][1] = 80, w.st0[2][2] = 40;
    w.lastlänge = 250, w.radlast = 90;
    std::array<float, 18> s{};
    s[3] = -140, s[4] = -150, s[7] = -130, s[8] = -135, s[13] = -145;
    s[2] = 120, s[11] = 40, s[9] = -60;
    s[6] = 110, s[12] = 30, s[10] = -50;
    ausgeben(w, s);
    EXPECT_EQ(gang(), (std::vector<std::string>{"58", "271", "3-4", "3-13", "11-9", "9-3", "12-10",
                                                "10-7", "272", "9-3", "62", "10-7", "62"}));
    // Inner flange panel, width B/2 = 400, σ1 = σ(13): ψ = -140/-145, kσ = 4.0684,
    // σe = 190000·(15/400)² = 267.19, λ = 0.57147 → κ 1.05, R = 338.86
    EXPECT_TRUE(gedruckt("<=   338.9   (42.8%)"));
    // Web 1, 11 → 9, width (80 - 40)·15 = 600, t 8, fy 355: ψ = 40/-60, kσ = 16.35,
    // σe = 33.78, λ = 0.80175, κ = 0.93121, R = 300.53; 20.0 %
    EXPECT_TRUE(gedruckt("<=   300.5   (20.0%)"));
    // Top panel of web 1, 9 → 3, width 300: ψ = -60/-140, kσ = 5.5459, σe = 135.11,
    // λ = 0.68831, κ = 1.00802, R = 325.31; 43.0 %
    EXPECT_TRUE(gedruckt("<=   325.3   (43.0%)"));
    // Top panel of web 2, 10 → 7, width 300, t 10, fy 235: ψ = -50/-130, kσ = 5.7158,
    // σe = 211.11, λ = 0.44131 → κ 1.05, R = 224.32; 58.0 %
    EXPECT_TRUE(gedruckt("<=   224.3   (58.0%)"));
    // σy = 1000·90/250/8/2 = 22.5; α = 1200/300 = 4, q = 2·250/1200, k = 0.5q + 0.5 = 0.70833,
    // σe = 135.11, λ = √(250/1200 · 355/0.70833/135.11) = 0.87908, κy = 0.87886, Ry = 283.63
    EXPECT_TRUE(gedruckt("<=   283.6   (7.9%)"));
    // Web 1: V = (140/325.31)^(1.00802⁴+1) + (22.5/283.63)^(κy⁴+1) + 22.5·140/(325.31·283.63)
    //      = 0.232
    EXPECT_TRUE(gedruckt(t(62) + "      0.232   <=       1.0  "));
    // Web 2 with its own stress and resistance: (130/224.32)^(1.05⁴+1) + ... = 0.362 (with web
    // 1's σ and R it would be 0.206)
    EXPECT_TRUE(gedruckt(t(62) + "      0.362   <=       1.0  "));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Kastenbeulen, ShortTransversePanelLeavesMessage988) {
    Kastenbeulwerte w = kasten(1);
    w.schottabstand = 400;  // a/b = 0.4
    ausgeben(w, spannungen());
    EXPECT_EQ(infotext, common::messagetextlesen(988));
    EXPECT_EQ(infotext.find("fehlt"), std::string::npos);
}

// The group computed alone, without drawing output.
TEST(Kastenbeulgruppe, StepsLimitsAndVerdictOfAPlainBox) {
    const std::array<float, 18> s = spannungen();
    const Kastenbeulergebnis e = kastenbeulen(kasten(1), s, core::Krantyp::zweiträger);
    EXPECT_TRUE(e.radlastkopf);
    ASSERT_EQ(e.schritte.size(), 6u);
    // Outstand 3 → 4: c 44, ψ 0.96, λ 0.2409, κ 1.05, R = 338.86. Inner flange 7 → 3: B 500,
    // ψ = -118/-120, kσ 4.0328, λ 0.89686, κ 0.86683, R = 279.75. Web 1, 2 → 3: ψ -0.8333,
    // kσ 19.843, σe 6.84, λ 1.31583, κ 0.57757, R = 123.39. Web 2, 6 → 7: R = 122.99.
    const struct {
        int16_t von, bis;
        float R;
    } felder[] = {{3, 4, 338.86f}, {7, 3, 279.75f}, {2, 3, 123.39f}, {6, 7, 122.99f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Kastenbeulschritt& k = e.schritte[i];
        EXPECT_EQ(k.art, Kastenbeulschritt::Art::feld) << i;
        EXPECT_EQ(k.feld.zeile.von, felder[i].von) << i;
        EXPECT_EQ(k.feld.zeile.bis, felder[i].bis) << i;
        EXPECT_NEAR(k.feld.zeile.R, felder[i].R, 0.01) << i;
        EXPECT_FALSE(k.feld.zeile.versagt) << i;
    }
    EXPECT_EQ(e.schritte[4].art, Kastenbeulschritt::Art::querkopf);
    // σy = 1000·50/200/6 = 41.67; k 1.3, λ = √(200/2000 · 235/1.3/6.84) = 1.62568,
    // κy = 1/λ² = 0.37838, Ry = 80.84; V = (120/123.39)^(κ⁴+1) + (41.67/80.84)^(κy⁴+1)
    // + 41.67·120/(123.39·80.84) = 1.979 > 1.
    const project::Querfeld& q = e.schritte[5].quer;
    EXPECT_EQ(e.schritte[5].art, Kastenbeulschritt::Art::quer);
    EXPECT_NEAR(q.sigmay, 41.667, 1e-3);
    EXPECT_NEAR(q.grenze.R, 80.84, 0.01);
    EXPECT_FALSE(q.versagt);
    EXPECT_NEAR(q.V, 1.979, 1e-3);
    EXPECT_TRUE(q.interaktionversagt);
    EXPECT_TRUE(e.versagt);
    EXPECT_FALSE(e.seitenverhältnisklein);

    // Trolley on the bottom flange: no transverse check, every panel holds.
    const Kastenbeulergebnis unten = kastenbeulen(kasten(1), s, core::Krantyp::zweiträgerHängekran);
    EXPECT_EQ(unten.schritte.size(), 4u);
    EXPECT_FALSE(unten.versagt);
}

}  // namespace
}  // namespace torvel::duo::statik
