#include <gtest/gtest.h>

#include <vector>

#include "project/compute/Kopftraegerpruefung.h"

namespace torvel::project {
namespace {

std::vector<int> gedruckt(const Kopfträgermisesbefund& b) {
    std::vector<int> v;
    for (std::size_t i = 1; i < b.gedruckt.size(); ++i)
        if (b.gedruckt[i]) v.push_back(static_cast<int>(i));
    return v;
}

// Box end carriage, points 1 to 4, no shear: points 1 and 2 (group A) against the web's
// 235 / 1.045 = 224.88, points 3 and 4 (group B) against the outer web's 355 / 1.045 = 339.71.
TEST(Kopftraegerpruefung, VonMisesRowsAndVerdict) {
    std::vector<float> sigma = {0, 230, 150, 300, 200}, tau(5, 0);
    Kopfträgerprüfwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fystegkt = 235, w.fystegaussenkt = 355;
    // Point 1 fails (230 > 224.88) and is A's worst, point 3 is B's worst.
    const Kopfträgermisesbefund b = kastenmisesbefund(w, true);
    EXPECT_NEAR(b.punkte[1].fRd, 224.880, 1e-3);
    EXPECT_NEAR(b.punkte[3].fRd, 339.713, 1e-3);
    EXPECT_FLOAT_EQ(b.punkte[3].svm, 300);
    EXPECT_TRUE(b.punkte[1].versagt);
    EXPECT_EQ(gedruckt(b), (std::vector<int>{1, 3}));
    EXPECT_TRUE(b.versagt);
    EXPECT_EQ(gedruckt(kastenmisesbefund(w, false)), (std::vector<int>{1, 2, 3, 4}));

    // Equal limits merge the groups: only the overall worst, point 3 with 200, prints.
    sigma = {0, 100, 150, 200, 120};
    w.fystegaussenkt = 235;
    const Kopfträgermisesbefund m = kastenmisesbefund(w, true);
    EXPECT_EQ(gedruckt(m), (std::vector<int>{3}));
    EXPECT_FALSE(m.versagt);
}

// Box end carriage, weld 0 of throat 4 on web 6 and bottom flange 10 (points 1 and 2), no
// weld 1 (points 3 and 4 unproved), S235:
//   Pt 1: a = min(4, 0.7·6) = 4, τw = 6/4·50 = 75 <= 0.6·235/1.1 = 128.18, σ 100 <= 213.64,
//         U = (75/128.18)² + (100/213.64)² = 0.5615; 2025: √3·75 = 129.90 > 120 fails.
//   Pt 2: τw = 6/4·10 = 15, √3·15 = 25.98.
TEST(Kopftraegerpruefung, WeldRowsAndVerdict) {
    const std::vector<float> sigma = {0, 100, 20, 0, 0}, tau = {0, 50, 10, 0, 0};
    Kopfträgerprüfwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fystegkt = 235, w.fystegaussenkt = 235, w.fyktnaht = 120;
    w.ktnaht = {4, 0};
    w.stegdickekt = 6, w.ugurtdickekt = 10, w.ogurtdickekt = 10, w.stegaussenkt = 6;

    const Kopfträgerverhältnisbefund v = kopfträgerverhältnisbefund(w, false, true);
    ASSERT_TRUE(v.gedruckt);
    ASSERT_EQ(v.punkte.size(), 1u);  // point 1 has the largest of every value
    EXPECT_EQ(v.punkte[0].punkt, 1);
    EXPECT_NEAR(v.punkte[0].n.tauw, 75, 1e-4);
    EXPECT_NEAR(v.punkte[0].n.U, 0.5615, 1e-4);
    EXPECT_FALSE(v.versagt);
    EXPECT_EQ(kopfträgerverhältnisbefund(w, false, false).punkte.size(), 2u);

    for (const bool nurMax : {true, false}) {
        SCOPED_TRACE(nurMax);
        const Kopfträgerschubbefund s = kopfträgerschubbefund(w, false, nurMax);
        ASSERT_EQ(s.punkte.size(), nurMax ? 1u : 2u);
        EXPECT_NEAR(s.punkte[0].s.v, 129.904, 1e-3);
        EXPECT_TRUE(s.punkte[0].s.versagt);
        if (!nurMax) {
            EXPECT_NEAR(s.punkte[1].s.v, 25.981, 1e-3);
            EXPECT_FALSE(s.punkte[1].s.versagt);
        }
        EXPECT_TRUE(s.versagt);
    }

    // A box end carriage without welds has no weld block.
    w.ktnaht = {0, 0};
    EXPECT_FALSE(kopfträgerverhältnisbefund(w, false, true).gedruckt);
    EXPECT_FALSE(kopfträgerschubbefund(w, false, true).gedruckt);
}

}  // namespace
}  // namespace torvel::project
