#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "project/report/Lokalspannungen.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

constexpr float kS235 = 235.0f / 1.045f;  // 224.88

// Per kN of a rolled parallel flange b 300, s 11, t 19, wheel 30 from the edge
// (μ = 60/289 = 0.2076, k = 1000/19²).
Flanschspannungen gewalzt() {
    Flanschspannungen f;
    f.sigmax0 = 0.572f, f.sigmay0 = -4.626f, f.sigmax1 = 5.406f, f.sigmay1 = 2.645f;
    f.sigmax2 = 3.433f;
    return f;
}

class Lokalspannungen : public test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        sigma.fill(0);
        grenze.fill(kS235);
        w.sigma = sigma;
        w.grenzspannung = grenze;
        w.fysteg1 = 235;
    }
    void ausgeben(bool nurMax) {
        Berichtsziel ziel{lauf, fehlertext0, nurMax};
        lokalzeilen(lokalbefund1(w, nurMax), w.fehlereintrag, ziel);
    }
    // Headings ("60", "61") and the lines as "point: value | comparison", in print order.
    std::vector<std::string> gang() const {
        std::vector<std::string> v;
        const std::vector<std::string> texte = r->texts();
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const std::string& s = texte[i];
            if (s == t(60) || s == t(61)) v.push_back(s == t(60) ? "60" : "61");
            if (s.rfind(t(54), 0) != 0) continue;
            std::string zeile = s.substr(t(54).size(), 1) + ":";
            for (++i; i < texte.size(); ++i) {
                const bool vergleich = texte[i].rfind("<=", 0) == 0 || texte[i].rfind(">", 0) == 0;
                zeile += (vergleich ? " | " : " ") + texte[i];
                if (vergleich) break;
            }
            v.push_back(zeile);
        }
        return v;
    }

    std::array<float, 12> sigma{};
    std::array<float, 12> grenze{};
    Lokalspannungswerte w;
    Berichtslauf lauf;
    std::string fehlertext0 = "A1 Träger 1";
};

// Rolled section 102, wheel 30 from the edge of a 300 flange with an 11 web:
// r = 30 / ((300 - 11)/2) = 0.20761; the web-side point is 2 for both halves.
void hprofil(Lokalspannungswerte& w, std::array<float, 12>& sigma, float F1, float F2) {
    w.qtyp = 102;
    w.katzLi = 30, w.ugurtbreite = 300, w.schottbreite = 11;
    w.flansch = gewalzt();
    w.radlast1 = F1, w.radlast2 = F2;
    sigma[1] = 60, sigma[2] = 50, sigma[5] = 40, sigma[6] = 45;
}

TEST_F(Lokalspannungen, HandValuesOfBothRolledFlangeHalves) {
    hprofil(w, sigma, 40, 30);
    ausgeben(false);
    // Half 1, 0.75 F = 30:
    //  P2 = 60 + 30·3.433 = 162.99; 100·162.99/224.88 = 72.5 %
    //  σe = 60 - (60 - 50)·0.20761 = 57.924; σx = 57.924 + 30·5.406 = 220.104, σy = 30·2.645
    //  = 79.35; √(48445.8 + 6296.4 - 17465.3) = 193.07; 85.9 %
    //  σx = 50 + 30·0.572 = 67.16, σy = 30·(-4.626) = -138.78;
    //  √(4510.5 + 19259.9 + 9320.5) = 181.91; 80.9 %
    // Half 2, 0.75 F = 22.5:
    //  P2 = 40 + 22.5·3.433 = 117.24; 52.1 %
    //  σe = 40 + 10·0.20761 = 42.076; σx = 42.076 + 121.635 = 163.711, σy = 59.5125;
    //  √(26801.3 + 3541.7 - 9742.9) = 143.53; 63.8 %
    //  σx = 50 + 12.87 = 62.87, σy = -104.085; √(3952.6 + 10833.7 + 6543.8) = 146.05; 64.9 %
    // Rolled flanges have no web stress: no line of point 3.
    EXPECT_EQ(gang(),
              (std::vector<std::string>{
                  "60", "2: 163.0 | <=   224.9   (72.5%)", "1: 193.1 | <=   224.9   (85.9%)",
                  "0: 181.9 | <=   224.9   (80.9%)", "61", "2: 117.2 | <=   224.9   (52.1%)",
                  "1: 143.5 | <=   224.9   (63.8%)", "0: 146.0 | <=   224.9   (64.9%)"}));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
    // Values end at 108, the comparison starts at 113.
    const platform::DrawOp* wert = r->findText("163.0");
    const platform::DrawOp* vergleich = r->findText("<=   224.9   (72.5%)");
    ASSERT_TRUE(wert && vergleich);
    EXPECT_NEAR(wert->x + r->TextWidth("163.0"), 108, 1e-6);
    EXPECT_NEAR(vergleich->x, 113, 1e-6);
    EXPECT_NEAR(wert->y, vergleich->y, 1e-6);
    EXPECT_EQ(r->FontSize(), 10);
}

// A half's heading goes on to the next page with its first point, whichever point that is:
// point 2 has no test of its own, the others break below 258. From 248 the heading and its
// line fit above 258; from 254 and 257 the heading fits, not its line.
TEST_F(Lokalspannungen, HalfHeadingStaysOnThePageOfItsFirstPoint) {
    for (const int erster : {2, 1, 0, 3}) {
        for (const double ab : {248.0, 254.0, 257.0}) {
            r->clear();
            Lokalbefund b;
            b.hälfte[1] = true;
            b.gedruckt[1][static_cast<std::size_t>(erster)] = true;
            b.T[1][static_cast<std::size_t>(erster)] = 30;
            b.grenze.fill(kS235);
            r->setCurrentY(ab);
            Berichtsziel ziel{lauf, fehlertext0, false};
            lokalzeilen(b, w.fehlereintrag, ziel);
            const auto texte = r->opsOf(platform::DrawOp::Kind::Text);
            const auto kopf = std::find_if(texte.begin(), texte.end(),
                                           [&](const auto& op) { return op.text == t(60); });
            ASSERT_NE(kopf, texte.end()) << ab;
            const auto punkt = std::find_if(
                kopf, texte.end(), [&](const auto& op) { return op.text.rfind(t(54), 0) == 0; });
            ASSERT_NE(punkt, texte.end()) << ab;
            EXPECT_EQ(punkt->page, kopf->page) << "point " << erster << " from " << ab;
            EXPECT_LT(kopf->pageY, punkt->pageY) << ab;
        }
    }
}

TEST_F(Lokalspannungen, NurMaxLeavesOutWhatTheOtherHalfExceeds) {
    struct Fall {
        const char* name;
        float F1, F2, s1, s5;
        std::vector<std::string> gang;  // headings and printed points
    };
    // Code 102: the selection compares points 0 to 2.
    const std::vector<Fall> fälle = {
        // Half 1 larger everywhere: half 2 is left out.
        {"erste", 40, 30, 60, 40, {"60", "2", "1", "0"}},
        // Half 2 larger everywhere: only half 2.
        {"zweite", 30, 40, 40, 60, {"61", "2", "1", "0"}},
        // Equal halves: neither exceeds the other, both are printed in full.
        {"gleich", 40, 40, 60, 60, {"60", "2", "1", "0", "61", "2", "1", "0"}},
        // Half 1 without wheel load is larger at point 2 only: P2 130 against 117.2; point 1
        // σe = 130 - 80·0.20761 = 113.4 against 143.5, point 0 50 against 146.0.
        {"punkt2", 0, 30, 130, 40, {"60", "2", "61", "1", "0"}},
    };
    for (const Fall& f : fälle) {
        r->clear();
        hprofil(w, sigma, f.F1, f.F2);
        sigma[1] = f.s1, sigma[5] = f.s5;
        ausgeben(true);
        std::vector<std::string> kurz;
        for (const std::string& z : gang()) kurz.push_back(z.size() > 2 ? z.substr(0, 1) : z);
        EXPECT_EQ(kurz, f.gang) << f.name;
        EXPECT_TRUE(lauf.fehlerliste.empty()) << f.name;
    }
}

TEST_F(Lokalspannungen, WebPointFollowsTheProvedGirdersCode) {
    // Per kN: x0 1, y0 -2, x1 3, y1 1, x2 2, z3 1.5; both wheels 40 kN (0.75 F = 30); wheel 20
    // from the edge of a 600 flange, webs 500 apart; σ(1) 110, σ(2) 80, σ(5) 90, σ(6) 95,
    // σ(9) 70 (the bottom web-flange point of a rolled profile).
    struct Fall {
        int16_t qtyp;
        std::string punkt1, punkt0;  // half 2
        bool punkt3;
    };
    const std::vector<Fall> fälle = {
        // Box: web point 6, r = 20/((600-500)/2) = 0.4: σe = 90 - (90-95)·0.4 = 92,
        // √(182² + 30² - 182·30) = √28564 = 169.0; √(125² + 60² + 125·60) = √26725 = 163.5.
        {1, "169.0", "163.5", true},
        // Above 100: web point 2, σe = 90 - 10·0.4 = 86: √(176² + 900 - 176·30) = 163.1;
        // σx = 80 + 30 = 110: √(12100 + 3600 + 6600) = 149.3.
        {103, "163.1", "149.3", true},
        // 51 to 59: web point 9 passed in, r = 20/(600/2): σe = 90 - 20/15 = 88.667,
        // √(178.667² + 900 - 178.667·30) = 165.7; σx = 100: √(10000 + 3600 + 6000) = 140.0.
        {55, "165.7", "140.0", false},
    };
    for (const Fall& f : fälle) {
        r->clear();
        w.qtyp = f.qtyp;
        w.katzLi = 20, w.ugurtbreite = 600, w.schottbreite = 500, w.stegpunkt = 9;
        w.radlast1 = w.radlast2 = 40;
        w.flansch = {1, -2, 3, 1, 2, f.punkt3 ? 1.5f : 0.0f};
        sigma[1] = 110, sigma[2] = 80, sigma[5] = 90, sigma[6] = 95, sigma[9] = 70;
        ausgeben(false);
        const std::vector<std::string> g = gang();
        const auto zwei = std::find(g.begin(), g.end(), "61");
        ASSERT_NE(zwei, g.end()) << f.qtyp;
        ASSERT_GE(g.end() - zwei, 4) << f.qtyp;
        EXPECT_EQ(zwei[2].substr(0, 8), "1: " + f.punkt1) << f.qtyp;
        EXPECT_EQ(zwei[3].substr(0, 8), "0: " + f.punkt0) << f.qtyp;
        if (f.punkt3) {
            // F·σz3 = 40·1.5 = 60 against 235/1.045 = 224.88: 26.7 %
            ASSERT_EQ(g.end() - zwei, 5) << f.qtyp;
            EXPECT_EQ(zwei[4], "3: 60.0 | <=   224.9   (26.7%)") << f.qtyp;
        } else {
            EXPECT_EQ(g.end() - zwei, 4) << f.qtyp;
        }
    }
}

TEST_F(Lokalspannungen, CompressedEdgeIsComparedByItsMagnitude) {
    hprofil(w, sigma, 40, 0);
    // P2 = -340 + 30·3.433 = -237.01: |P2| > 224.88, 105.4 %. Points 1 and 0 pass:
    // σe = -340 + 240·0.20761 = -290.17, √(128.0² + 79.35² + 128.0·79.35) = 181.2;
    // σx = -100 + 17.16, σy = -138.78: √(82.84² + 138.78² - 82.84·138.78) = 120.9.
    sigma[1] = -340, sigma[2] = -100;
    sigma[5] = -20, sigma[6] = -20;
    ausgeben(false);
    const std::vector<std::string> g = gang();
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g[1], "2: -237.0 | >    224.9   (105.4%)");
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(367)});
    EXPECT_TRUE(lauf.fehlervermerkt);
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);
}

TEST_F(Lokalspannungen, NurMaxPrintsEveryFailingLineAndReportsOnce) {
    hprofil(w, sigma, 60, 80);
    // Half 2 exceeds half 1 at every point; half 1 fails at points 1 and 0:
    // half 1 (0.75 F = 45): P2 = 60 + 45·3.433 = 214.5 passes (95.4 %);
    //   σe = 57.924, σx = 57.924 + 45·5.406 = 301.194, σy = 119.025:
    //   √(90717.8 + 14166.9 - 35849.6) = 262.7 > 224.88 (116.8 %);
    //   σx = 50 + 45·0.572 = 75.74, σy = -208.17: √(5736.5 + 43334.7 + 15766.8) = 254.6 (113.2 %)
    // half 2 (0.75 F = 60): P2 = 40 + 60·3.433 = 246.0; σe = 40 + 10·0.20761 = 42.076,
    //   σx = 366.436, σy = 158.7: √(134275.3 + 25185.7 - 58153.4) = 318.3 (141.5 %);
    //   σx = 84.32, σy = -277.56: √(7109.9 + 77039.6 + 23403.9) = 328.0 (145.8 %)
    ausgeben(true);
    // Half 1's passing point 2 is left out, its failing lines are printed.
    EXPECT_EQ(gang(),
              (std::vector<std::string>{
                  "60", "1: 262.7 | >    224.9   (116.8%)", "0: 254.6 | >    224.9   (113.2%)",
                  "61", "2: 246.0 | >    224.9   (109.4%)", "1: 318.3 | >    224.9   (141.5%)",
                  "0: 328.0 | >    224.9   (145.8%)"}));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
}

TEST_F(Lokalspannungen, AtTheLimitPassesAndZeroDivisorsFailWithAMessage) {
    // Exactly at the limit: P2 = σ(1) with no wheel load.
    hprofil(w, sigma, 0, 0);
    sigma[1] = kS235, sigma[5] = kS235;
    ausgeben(false);
    EXPECT_EQ(gang()[1], "2: 224.9 | <=   224.9   (100.0%)");
    EXPECT_TRUE(lauf.fehlerliste.empty());

    // A box whose flange is no wider than the gap between the webs has no wheel position
    // ratio, and a limit of 0 cannot be proved: both lines fail with text 399.
    r->clear();
    w.qtyp = 1;
    w.katzLi = 20, w.ugurtbreite = 500, w.schottbreite = 500;
    w.flansch = {1, -2, 3, 1, 2, 1.5f};
    w.radlast1 = w.radlast2 = 40;
    sigma[1] = sigma[2] = sigma[5] = sigma[6] = 80;
    w.fysteg1 = 0;
    ausgeben(false);
    const std::vector<std::string> g = gang();
    EXPECT_NE(std::find(g.begin(), g.end(), "1: | >    " + t(399)), g.end());
    EXPECT_NE(std::find(g.begin(), g.end(), "3: 60.0 | >    " + t(399)), g.end());
    keinunendlich();
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(367)});
}

TEST_F(Lokalspannungen, RangeMessagesOfTheBoxFlangeInOneBox) {
    // Overhang c = (1000 - 980)/2 = 10, web 2, flange 20, wheel 0.5 from the edge:
    // μ = 0.5/(10 - 2) = 0.0625 < 0.1 (210); b = 1000 ≥ 16·10 (211); ν = 2/20 = 0.1 ≤ 0.15 (212).
    Flanschgeometrie g;
    g.n = 0.5f, g.t = 20, g.b = 1000, g.s = 2, g.a = 980, g.l = 1000;
    std::vector<int16_t> meldungen;
    ASSERT_TRUE(flanschbiegungrechnen(false, g, meldungen));
    ASSERT_EQ(meldungen, (std::vector<int16_t>{210, 211, 212}));
    common::Infofenster fenster;
    flanschmeldungenzeigen(meldungen, fenster);
    EXPECT_EQ(fenster.infotext, common::messagetextlesen(210) + "\n" +
                                    common::messagetextlesen(211) + "\n" +
                                    common::messagetextlesen(212));
    EXPECT_EQ(fenster.itanzahl, 5);
    for (int m : {210, 211, 212})
        EXPECT_EQ(common::messagetextlesen(static_cast<int16_t>(m)).find("fehlt"),
                  std::string::npos);
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].kind, platform::ScriptedDialogs::Kind::Window);

    dialoge.clear();
    common::Infofenster still;
    flanschmeldungenzeigen({}, still);
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(still.infotext.empty());
}

}  // namespace
}  // namespace torvel::project
