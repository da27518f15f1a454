// The order in which a person tries a page's boxes: every two of them follow each other.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/tests/Personprobe.h"

namespace torvel::common::test {
namespace {

TEST(Paarfolge, EveryTwoBoxesFollowEachOtherOnce) {
    for (std::size_t n = 0; n <= 13; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::size_t> folge = paarfolge(n);
        std::set<std::pair<std::size_t, std::size_t>> paare;
        for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
            ASSERT_LT(folge[i], n);
            ASSERT_NE(folge[i], folge[i + 1]);
            paare.insert(std::minmax(folge[i], folge[i + 1]));
        }
        // All n(n-1)/2 pairs; the walk takes each edge of the complete graph once, and for an
        // even n one more edge at each box.
        EXPECT_EQ(paare.size(), n * (n - 1) / 2);
        const std::size_t schritte = n * (n - 1) / 2 + (n % 2 == 0 ? n / 2 : 0);
        EXPECT_EQ(folge.size(), n < 2 ? n : schritte + 1);
        std::set<std::size_t> felder(folge.begin(), folge.end());
        EXPECT_EQ(felder.size(), n);
    }
}

// Grids of 3, 20, 1 and 8 cells: in each grid of up to eight cells every two follow each other,
// in the grid of 20 eight of them do and every cell comes; every two grids follow each other; the
// run stays short: for the pairs of eight cells 8*7/2 + 4 = 32 steps and one more to begin, so
// 4 + 33 + 12 + 1 + 33 for the grids and paarfolge(4) = 9 after them, 92 in all.
TEST(Paarfolge, CellsPairWithinTheirGridAndTheGridsWithEachOther) {
    const std::vector<std::size_t> größen = {3, 20, 1, 8};
    int speicher[4] = {};
    std::vector<Zahlzelle> zellen;
    for (std::size_t g = 0; g < größen.size(); ++g)
        for (std::size_t k = 0; k < größen[g]; ++k)
            // Only told apart by their grid; nothing is read from it.
            zellen.push_back({reinterpret_cast<platform::Grid*>(&speicher[g]), int(k), 1});
    const std::vector<std::size_t> folge = zellenfolge(zellen);
    EXPECT_EQ(folge.size(), 92u);
    EXPECT_EQ(std::set<std::size_t>(folge.begin(), folge.end()).size(), zellen.size());
    std::set<std::pair<std::size_t, std::size_t>> paare;
    std::set<std::pair<const platform::Grid*, const platform::Grid*>> gitterpaare;
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        paare.insert(std::minmax(folge[i], folge[i + 1]));
        const Zahlzelle &a = zellen[folge[i]], &b = zellen[folge[i + 1]];
        if (a.gitter != b.gitter) gitterpaare.insert(std::minmax(a.gitter, b.gitter));
    }
    EXPECT_EQ(gitterpaare.size(), 6u);
    // Cells 0-2 are the first grid, 3-22 the second, 23 the third, 24-31 the grid of eight.
    const auto allepaare = [&](const std::vector<std::size_t>& z) {
        for (std::size_t a = 0; a < z.size(); ++a)
            for (std::size_t b = a + 1; b < z.size(); ++b)
                EXPECT_TRUE(paare.count({z[a], z[b]})) << z[a] << "," << z[b];
    };
    allepaare({0, 1, 2});
    allepaare({24, 25, 26, 27, 28, 29, 30, 31});
    // Of the 20, the eight spread from the first to the last: k*19/7 for k = 0..7.
    allepaare({3 + 0, 3 + 2, 3 + 5, 3 + 8, 3 + 10, 3 + 13, 3 + 16, 3 + 19});
}

}  // namespace
}  // namespace torvel::common::test
