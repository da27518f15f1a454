#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/Krantyp.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/Rahmen.h"

namespace torvel::optimiser::duo {
namespace {

TEST(Rahmen, CountsAndLinksByCraneTypeAndSupportVariant) {
    for (int krantyp : {1, 2, 3, 4})
        for (int art : {0, 1, 2}) {
            auto a = std::make_unique<Auftragswerte>();
            a->KRANTYP = core::zweiträgerkrantyp(krantyp);
            a->FUEHRUNGSART = art;
            auto r = std::make_unique<Rahmen>();
            STRUKTURKONSTANTE(*a, *r);
            const bool krag = krantyp == 3;
            EXPECT_EQ(r->NDOF, krag ? 120 : 96);
            EXPECT_EQ(r->NGLEICHUNG, krag ? 89 : 65) << krantyp << art;
            EXPECT_EQ(r->NLAGER, 5 + art);
            int gehalten = 0, letzte = 0;
            for (int d = 1; d <= r->NDOF; ++d) {
                if (r->GLEICHUNGSNUMMER(d) == 0) {
                    ++gehalten;
                } else {
                    EXPECT_EQ(r->GLEICHUNGSNUMMER(d), ++letzte);
                }
            }
            EXPECT_EQ(gehalten, 7);
            EXPECT_EQ(r->GLEICHUNGSNUMMER(1), 1);
            const int link = krag ? 17 : 13;
            EXPECT_EQ(r->KNOTEN1(link), 5);
            EXPECT_EQ(r->KNOTEN2(link + 3), 4);
            EXPECT_EQ(r->ELEMENTTYP(link + 1), 3);
            if (krag) {
                EXPECT_EQ(r->KNOTEN1(13), 19);
                EXPECT_EQ(r->KNOTEN2(16), 18);
            }
        }
}

TEST(Rahmen, HeldDegreesOfFreedomAndBadVariant) {
    auto a = std::make_unique<Auftragswerte>();
    a->KRANTYP = core::Krantyp::zweiträger;
    auto r = std::make_unique<Rahmen>();
    STRUKTURKONSTANTE(*a, *r);
    std::set<int> gehalten;
    for (int d = 1; d <= 96; ++d)
        if (r->GLEICHUNGSNUMMER(d) == 0) gehalten.insert(d);
    EXPECT_EQ(gehalten, (std::set<int>{49, 51, 55, 57, 63, 69, 74}));

    a->FUEHRUNGSART = 3;
    try {
        STRUKTURKONSTANTE(*a, *r);
        ADD_FAILURE() << "support variant 3 accepted";
    } catch (const Laufende& e) {
        EXPECT_EQ(e.FEHLERCODE, -3.0f);
    }
}

}  // namespace
}  // namespace torvel::optimiser::duo
