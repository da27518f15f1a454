// The one weld-metal rule and the least throat that the optimisers' weld proofs and their
// written results share.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "optimiser/common/Nahtgut.h"

namespace torvel::optimiser {
namespace {

// Weaker of the grades joined, or the rules' value where that is stronger; an unknown grade
// (0) is left out.
TEST(Nahtgut, WeakerGradeJoinedOrTheRulesStrongerOne) {
    struct Fall {
        float regel, fy1, fy2, erwartet;
    } faelle[] = {{235, 355, 355, 355}, {235, 235, 355, 235}, {235, 355, 235, 235},
                  {420, 355, 355, 420}, {235, 0, 355, 355},   {235, 0, 0, 235}};
    for (const Fall& f : faelle)
        EXPECT_EQ(schweissgut(f.regel, f.fy1, f.fy2), f.erwartet)
            << f.regel << " " << f.fy1 << " " << f.fy2;
}

// By names, as the girder file holds them: the grade read off each name, empty names no plate.
TEST(Nahtgut, ByTheNamesOfThePlates) {
    using Namen = std::array<std::string, 4>;
    EXPECT_EQ(schweissgut(235.0f, Namen{"S355J2", "S355J2+N", "", ""}), 355.0f);
    EXPECT_EQ(schweissgut(235.0f, Namen{"S355J2", "S235JR", "S355J2", "S355J2"}), 235.0f);
    EXPECT_EQ(schweissgut(235.0f, Namen{"S460M", "S420M", "", ""}), 420.0f);
    EXPECT_EQ(schweissgut(460.0f, Namen{"S355J2", "S355J2", "", ""}), 460.0f);
    EXPECT_EQ(schweissgut(235.0f, Namen{"Sonderstahl", "", "", ""}), 235.0f);
    EXPECT_EQ(stahlgüte("S355J2"), 355.0f);
    EXPECT_EQ(stahlgüte("1.0038"), 0.0f);
}

// No throat below 3 mm; thicker ones and "no weld" stay.
TEST(Nahtgut, NoThroatBelowThreeMillimetres) {
    EXPECT_EQ(nahtmindestens(2.0f), 3.0f);
    EXPECT_EQ(nahtmindestens(2.9f), 3.0f);
    EXPECT_EQ(nahtmindestens(4.2f), 4.2f);
    EXPECT_EQ(nahtmindestens(0.0f), 0.0f);
}

}  // namespace
}  // namespace torvel::optimiser
