#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "duo/compute/traeger/Endstabbeulen.h"
#include "duo/report/statik/Beulzeileendstab.h"
#include "duo/report/statik/tests/Beulgang.h"
#include "project/tests/Druckprobe.h"

namespace torvel::duo::statik {
namespace {

// Box at a cantilever root: webs 1000 × 6 of S235, bottom flange 592 × 12 of S355 with
// 500 between the webs; p1, p2 the stiffener positions in per cent of the web depth.
Endstabbeulwerte kasten(int16_t npu, float p1 = 0, float p2 = 0) {
    Endstabbeulwerte w;
    w.fysteg = 235;
    w.fyug = 355;
    w.steghöhe = 1000;
    w.stegdicke = 6;
    w.schottbreite = 500;
    w.ugurtdicke = 12;
    w.ugurtbreite = 592;  // outstand c = (592 - 500)/2 - 6 = 40
    w.st0[2][1] = p1;
    w.st0[2][2] = p2;
    w.npu = npu;
    return w;
}

class Kragarmbeulen : public project::test::Druckprobe {
  protected:
    void ausgeben(const Endstabbeulwerte& w, const std::vector<float>& sigma) {
        endstabbeulblock(endstabbeulen(w, sigma), lauf, fehlertext0);
    }
    // The comparison part of every proof line, in print order.
    std::vector<std::string> vergleiche() const {
        std::vector<std::string> v;
        for (const std::string& s : r->texts())
            if (s.rfind("<=   ", 0) == 0 || s.rfind(">  ", 0) == 0) v.push_back(s);
        return v;
    }

    project::Berichtslauf lauf;
    std::string fehlertext0 = "Hauptträger 1, Lastkombination A1";
};

// Uniform compression -40 at points 1..n, with some points set apart.
std::vector<float> spannungen(int n, std::vector<std::pair<int, float>> anders = {}) {
    std::vector<float> s(static_cast<std::size_t>(n) + 1, -40.0f);
    s[0] = 0;
    for (const auto& [i, v] : anders) s[static_cast<std::size_t>(i)] = v;
    return s;
}

// Hand values, uniform stress (ψ = 1, kσ = 4 inside, 0.43 for the outstand), σe = 190000 (t/b)²,
// λ = √(fy/kσ/σe), κ = 1.05 up to 0.635, 1.474 - 0.677 λ up to 1.26, else 1/λ²; R = fy κ/1.1.
// Outstand 40 × 12, fy 355: σe = 17100, λ = 0.2197, R = 338.86; 40/R = 11.8 %.
const std::string kragplatte = "<=   338.9   (11.8%)";
// Inner flange 500 × 12, fy 355: σe = 109.44, λ = 0.90053, κ = 0.86434, R = 278.95; 14.3 %.
const std::string innenfeld = "<=   278.9   (14.3%)";
// Web panels, t 6, fy 235, σe = 6840000/b²:
// b 1000: σe 6.84, λ 2.93073, κ 0.116426, R 24.87; 40/R = 160.8 % (fails)
// b 700 (0.7 h): σe 13.959, λ 2.05151, κ 0.237603, R 50.76; 78.8 %
// b 300 (0.3 h): σe 76.0, λ 0.87922, κ 0.87877, R 187.74; 21.3 %
// b 400 (0.4 h): σe 42.75, λ 1.17229, κ 0.68036, R 145.35; 27.5 %
// b 350 (0.35 h): σe 55.837, λ 1.02576, κ 0.77956, R 166.54; 24.0 %
// b 250 (0.25 h): σe 109.44, λ 0.73268, κ 0.97797, R 208.93; 19.1 %
const std::string steg1000 = ">  24.9   (160.8%)", steg700 = "<=   50.8   (78.8%)",
                  steg300 = "<=   187.7   (21.3%)", steg400 = "<=   145.3   (27.5%)",
                  steg350 = "<=   166.5   (24.0%)", steg250 = "<=   208.9   (19.1%)";

TEST_F(Kragarmbeulen, SidesStiffenerLayoutsAndSkippedTensionPanels) {
    struct Fall {
        const char* name;
        Endstabbeulwerte w;
        std::vector<float> sigma;
        std::vector<std::string> gang, vergleich;
    };
    const std::vector<Fall> fälle = {
        {"tie keeps the side of point 2",
         kasten(8),
         spannungen(8),
         {"2-1", "3-2", "6-2"},
         {kragplatte, steg1000, innenfeld}},
        {"point 2 less compressed: the side of point 6",
         kasten(8),
         // Inner flange 2 → 6 with ψ = -30/-40 = 0.75: kσ = 8.2/1.8 = 4.5556, λ = 0.84383,
         // κ = 0.90273, R = 291.33; 40/R = 13.7 %.
         spannungen(8, {{2, -30}}),
         {"6-5", "7-6", "2-6"},
         {kragplatte, steg1000, "<=   291.3   (13.7%)"}},
        {"nine points: no web line",
         kasten(9),
         spannungen(9),
         {"2-1", "6-2"},
         {kragplatte, innenfeld}},
        {"fourteen points: no web line",
         kasten(14),
         spannungen(14),
         {"2-1", "6-2"},
         {kragplatte, innenfeld}},
        {"one stiffener at 30 %: 0.7 h at the far end, 0.3 h at point 2",
         kasten(10, 30),
         spannungen(10),
         {"2-1", "6-2", "3-9", "9-2"},
         {kragplatte, innenfeld, steg700, steg300}},
        {"one stiffener, eleven points, side of point 6",
         kasten(11, 30),
         spannungen(11, {{2, -30}}),
         {"6-5", "2-6", "7-10", "10-6"},
         {kragplatte, "<=   291.3   (13.7%)", steg700, steg300}},
        {"two stiffeners at 60 % and 25 %: 0.4 h, 0.35 h, 0.25 h",
         kasten(12, 60, 25),
         spannungen(12),
         {"2-1", "6-2", "3-9", "9-11", "11-2"},
         {kragplatte, innenfeld, steg400, steg350, steg250}},
        {"stiffener points 9 and 10 in tension: the panel below them is left out",
         kasten(10, 30),
         // 2 → 9 with ψ = 20/-40 = -0.5: kσ = 7.81 + 3.145 + 2.445 = 13.4, σe = 76,
         // λ = 0.48036, κ = 1.05, R = 224.32; 17.8 %.
         spannungen(10, {{9, 20}, {10, 20}}),
         {"2-1", "6-2", "9-2"},
         {kragplatte, innenfeld, "<=   224.3   (17.8%)"}},
        {"only point 9 in tension: the panel stays",
         kasten(10, 30),
         // 9 → 3 over 0.7 h with σ(9) = 20, σ(3) = -40: ψ = -2, kσ = 5.98·9 = 53.82,
         // σe = 13.959, λ = 0.5593, κ = 1.05, R = 224.32; |σ(9)|/R = 20/224.32 = 8.9 %.
         // 2 → 9 as in the case before: 17.8 %.
         spannungen(10, {{9, 20}}),
         {"2-1", "6-2", "3-9", "9-2"},
         {kragplatte, innenfeld, "<=   224.3   (8.9%)", "<=   224.3   (17.8%)"}},
        {"two stiffeners, points 11 and 12 in tension: the middle panel is left out",
         kasten(13, 60, 25),
         // 2 → 11 over 0.25 h with ψ = 10/-40 = -0.25: kσ = 7.81 + 1.5725 + 0.61125 = 9.9938,
         // σe = 109.44, λ = 0.46337, κ = 1.05, R = 224.32; 17.8 %.
         spannungen(13, {{11, 10}, {12, 10}}),
         {"2-1", "6-2", "3-9", "11-2"},
         {kragplatte, innenfeld, steg400, "<=   224.3   (17.8%)"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        lauf = {};
        ausgeben(f.w, f.sigma);
        EXPECT_EQ(test::beulgang(*r), f.gang);
        EXPECT_EQ(vergleiche(), f.vergleich);
        const bool versagt = f.vergleich.size() > 1 && f.vergleich[1] == steg1000;
        EXPECT_EQ(lauf.fehlerliste.size(), versagt ? 1u : 0u);
        EXPECT_TRUE(dialoge.shown().empty());
    }
}

TEST_F(Kragarmbeulen, SeveralFailedLinesGiveOneFailureBlock) {
    // σ = -300: the web (R 24.87) and the inner flange (R 278.95) fail, the outstand
    // (R 338.86) holds.
    std::vector<float> sigma(9, -300.0f);
    ausgeben(kasten(8), sigma);
    EXPECT_EQ(vergleiche(), (std::vector<std::string>{"<=   338.9   (88.5%)", ">  24.9   (1206.1%)",
                                                      ">  278.9   (107.5%)"}));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});
    EXPECT_TRUE(lauf.fehlervermerkt);
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);
}

TEST_F(Kragarmbeulen, NarrowFlangeHasNoOutstandLine) {
    // c = (512 - 500)/2 - 6 = 0: no outstand.
    Endstabbeulwerte w = kasten(8);
    w.ugurtbreite = 512;
    ausgeben(w, spannungen(8));
    EXPECT_EQ(test::beulgang(*r), (std::vector<std::string>{"3-2", "6-2"}));
}

}  // namespace
}  // namespace torvel::duo::statik
