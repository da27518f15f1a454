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

}  // namespace
}  // namespace torvel::common::test
