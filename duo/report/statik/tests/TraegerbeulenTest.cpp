#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/report/statik/Traegerbeulen.h"
#include "duo/report/statik/tests/Beulgang.h"
#include "project/report/Beulnachweis.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

// Welded H-profile 103: web 1000 × 8, top flange 300 × 20, S235; wheel over 200 mm on a web
// panel 3000 long.
Trägerbeulwerte hprofil(float radlast) {
    Trägerbeulwerte w;
    Kastenbeulwerte& k = w.kasten;
    k.qtyp = 103;
    k.fysteg = k.fyog = 235;
    k.fysteg2 = 355;
    k.steghöhe = 1000, k.stegdicke = 8;
    k.ogurtbreite = 300, k.ogurtdicke = 20;
    k.lastlänge = 200, k.radlast = radlast;
    k.npu = 6;
    w.stützweite = 3000;
    return w;
}

std::array<float, 16> hspannungen() {
    std::array<float, 16> s{};
    s[2] = 150, s[3] = -150, s[4] = -160, s[6] = -155;
    return s;
}

class Traegerbeulen : public project::test::Druckprobe {
  protected:
    void ausgeben(const Trägerbeulwerte& w, std::span<const float> sigma, int16_t krantyp = 1) {
        Beulbericht b{lauf, fehlertext0, infotext, core::zweiträgerkrantyp(krantyp)};
        trägerbeulblock(trägerbeulen(w, sigma, core::zweiträgerkrantyp(krantyp)), b);
    }
    std::vector<std::string> gang() const { return test::beulgang(*r); }

    project::Berichtslauf lauf;
    std::string fehlertext0 = "A1 Träger 1";
    std::string infotext;
};

TEST_F(Traegerbeulen, HprofileByHand) {
    ausgeben(hprofil(16), hspannungen());
    EXPECT_EQ(gang(), (std::vector<std::string>{"3-4", "2-3", "272", "3-2", "62"}));
    // Outstand 3 → 4 (σ(4) -160 below σ(6) -155): c = (300 - 8)/2 = 146, ψ = -150/-160 = 0.9375,
    // kσ = 0.57 - 0.21·0.9375 + 0.07·0.9375² = 0.43465, σe = 190000·(20/146)² = 3565.4,
    // λ = √(235/(0.43465·3565.4)) = 0.3894 ≤ 0.635 → κ 1.05, R = 235·1.05/1.1 = 224.32;
    // 100·160/224.32 = 71.3 %
    EXPECT_TRUE(gedruckt("<=   224.3   (71.3%)"));
    // Web 2 → 3: ψ = 150/-150 = -1 → kσ = 5.98·(1 + 1)² = 23.92, σe = 190000·(8/1000)² = 12.16,
    // λ = √(235/(23.92·12.16)) = 0.89885, κ = 1.474 - 0.677·0.89885 = 0.86548,
    // σRd = 235·0.86548/1.1 = 184.90; 100·150/184.90 = 81.1 %
    EXPECT_TRUE(gedruckt("<=   184.9   (81.1%)"));
    // σy = 1000·16/200/8 = 10.0. α = 3000/1000 = 3, β = 200/3000:
    // k = 0.5·2β + 0.5 + 0.266·(4 - 3) = 0.83267, λ = √(200·235/(0.83267·12.16·3000)) = 1.24390,
    // ρy = 1.474 - 0.677·1.24390 = 0.63188, σRd,y = 235·0.63188/1.1 = 134.99; 7.4 %
    EXPECT_TRUE(gedruckt("Abs(sigma - y) = "));
    EXPECT_TRUE(gedruckt("10.0"));
    EXPECT_TRUE(gedruckt("<=   135.0   (7.4%)"));
    // K = (150/184.90)^(1 + 0.86548⁴) + (10/134.99)^(1 + 0.63188⁴) + 10·150/(184.90·134.99)
    //   = 0.72142 + 0.04892 + 0.06010 = 0.830, printed at x0 - 18.
    const std::string k = t(62) + "      0.83   <=       1.0  ";
    ASSERT_TRUE(gedruckt(k));
    EXPECT_NEAR(r->findText(k)->x, project::beulspalte("3", "4") - 18, 1e-6);
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(Traegerbeulen, FailingInteractionStartsAtTheLeftMarginAndIsReportedOnce) {
    // σy = 1000·64/200/8 = 40.0 ≤ 134.99 (29.6 %);
    // K = 0.72142 + (40/134.99)^1.15942 + 40·150/(184.90·134.99) = 1.206 > 1.
    ausgeben(hprofil(64), hspannungen());
    EXPECT_TRUE(gedruckt("<=   135.0   (29.6%)"));
    const std::string k = t(62) + "      1.206    >       1.0  ";
    ASSERT_TRUE(gedruckt(k));
    EXPECT_NEAR(r->findText(k)->x, 0, 1e-6);
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);
}

TEST_F(Traegerbeulen, WhichLinesEachCasePrints) {
    struct Fall {
        const char* name;
        int16_t krantyp;
        float s4, s6;
        std::vector<std::string> gang;
    };
    const std::vector<Fall> fälle = {
        // Trolley on the bottom flange: outstand and web only.
        {"krantyp3", 3, -160, -155, {"3-4", "2-3"}},
        {"krantyp4", 4, -160, -155, {"3-4", "2-3"}},
        // σ(4) above σ(6): the outstand to point 6; a tie keeps point 4.
        {"rand6", 3, -150, -160, {"3-6", "2-3"}},
        {"gleich", 3, -155, -155, {"3-4", "2-3"}},
    };
    for (const Fall& f : fälle) {
        r->clear();
        auto s = hspannungen();
        s[4] = f.s4, s[6] = f.s6;
        ausgeben(hprofil(16), s, f.krantyp);
        EXPECT_EQ(gang(), f.gang) << f.name;
    }
    // Bridge 2 proves the web with fysteg2 (355): λ = √(355/(23.92·12.16)) = 1.10475,
    // κ = 1.474 - 0.677·1.10475 = 0.72608, σRd = 355·0.72608/1.1 = 234.33; 64.0 %
    r->clear();
    Trägerbeulwerte w = hprofil(16);
    w.brücke = 2;
    ausgeben(w, hspannungen(), 3);
    EXPECT_TRUE(gedruckt("<=   234.3   (64.0%)"));
}

// Two-cell box 311 with 14 points: web 2 from point 13, third web from point 2 to 11.
Trägerbeulwerte zweizellig(float radlast) {
    Trägerbeulwerte w;
    Kastenbeulwerte& k = w.kasten;
    k.qtyp = 311;
    k.npu = 14;
    k.fysteg = k.fysteg2 = k.fyog = 355;
    k.steghöhe = 1200, k.Hs3 = 600;
    k.stegdicke = k.steg2dicke = 8;
    k.schottbreite = 700, k.schottabstand = 1500;
    k.ogurtbreite = 800, k.ogurtdicke = 15;
    k.lastlänge = 250, k.radlast = radlast;
    w.fysteg3 = 355, w.Ts3 = 6;
    return w;
}

TEST_F(Traegerbeulen, ThirdWebOfTheTwoCellBoxByHand) {
    std::array<float, 16> s{};
    s[2] = 50, s[3] = -110, s[4] = -112, s[6] = 60, s[7] = -105, s[8] = -108, s[10] = -100;
    s[11] = -100, s[13] = 55;
    ausgeben(zweizellig(30), s);
    // The box group first (no transverse check above 300), then the third web.
    EXPECT_EQ(gang(), (std::vector<std::string>{"58", "271", "3-4", "7-3", "2-3", "13-7", "2-11",
                                                "272", "11-2", "62"}));
    // Third web 2 → 11, 600 × 6, fy 355: ψ = 50/-100 = -0.5,
    // kσ = 7.81 - 6.29·(-0.5) + 9.78·0.25 = 13.4, σe = 190000·(6/600)² = 19.0,
    // λ = √(355/(13.4·19)) = 1.18082, κ = 1.474 - 0.677·1.18082 = 0.67458,
    // σRd = 355·0.67458/1.1 = 217.71; 100·100/217.71 = 45.9 %
    EXPECT_TRUE(gedruckt("<=   217.7   (45.9%)"));
    // σy = 1000·30/250/6 = 20.0; α = 1500/600 = 2.5, β = 250/1500:
    // k = 0.5·2β + 0.5 + 0.266·(4 - 2.5) = 1.06567, λ = √(250·355/(1.06567·19·1500)) = 1.70943,
    // ρy = 1/λ² = 0.34221, σRd,y = 355·0.34221/1.1 = 110.44; 18.1 %
    EXPECT_TRUE(gedruckt("<=   110.4   (18.1%)"));
    // K = (100/217.71)^(1 + 0.67458⁴) + (20/110.44)^(1 + 0.34221⁴) + 20·100/(217.71·110.44)
    //   = 0.651
    EXPECT_TRUE(gedruckt(t(62) + "      0.651   <=       1.0  "));

    // Third web in tension at its top: only the transverse line, no interaction.
    r->clear();
    s[11] = 20;
    ausgeben(zweizellig(30), s, 3);
    EXPECT_EQ(gang(),
              (std::vector<std::string>{"58", "271", "3-4", "7-3", "2-3", "13-7", "272", "11-2"}));
}

TEST_F(Traegerbeulen, ZeroPlatesAndLoadLengthsPrintNoInfinity) {
    struct Fall {
        const char* name;
        float stegdicke, ogurtdicke, ogurtbreite, lastlänge, stützweite;
        bool versagt;
    };
    const std::vector<Fall> fälle = {
        // No web: its resistance is 0, its line and the transverse check fail with text 399.
        {"steg", 0, 20, 300, 200, 3000, true},
        // No flange width or thickness: the outstand cannot buckle or carries nothing.
        {"gurtbreite", 8, 20, 0, 200, 3000, false},
        {"gurtdicke", 8, 0, 300, 200, 3000, true},
        // No load length or panel length: the transverse line fails with text 399.
        {"lastlänge", 8, 20, 300, 0, 3000, true},
        {"feldlänge", 8, 20, 300, 200, 0, true},
    };
    for (const Fall& f : fälle) {
        r->clear();
        lauf.fehlerliste.clear();
        Trägerbeulwerte w = hprofil(16);
        w.kasten.stegdicke = f.stegdicke;
        w.kasten.ogurtdicke = f.ogurtdicke;
        w.kasten.ogurtbreite = f.ogurtbreite;
        w.kasten.lastlänge = f.lastlänge;
        w.stützweite = f.stützweite;
        ausgeben(w, hspannungen());
        keinunendlich();
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u) << f.name;
        if (f.lastlänge == 0 || f.stützweite == 0 || f.stegdicke == 0) {
            EXPECT_TRUE(gedruckt(">     " + t(399))) << f.name;
        }
    }
}

}  // namespace
}  // namespace torvel::duo::statik
