#include "sectionengine/TORVELRQUERKERN.h"

#include <gtest/gtest.h>

using namespace torvel::section;

TEST(QUER1, SingleHorizontalPlate)
{
    Blechtabelle b;
    b.leeren(1);
    b.setze(1, 10, 0, 0, 100, 0);
    float F, IY, IZ, ALPHA, YS, ZS;
    QUER1(b, F, IY, IZ, ALPHA, YS, ZS);
    EXPECT_FLOAT_EQ(F, 1000);
    EXPECT_FLOAT_EQ(YS, 50);
    EXPECT_FLOAT_EQ(ZS, 0);
    EXPECT_NEAR(IY, 8333.33f, 0.01f);
    EXPECT_NEAR(IZ, 833333.3f, 0.1f);
    EXPECT_EQ(ALPHA, 0);
    EXPECT_FLOAT_EQ(b.Y1(1), -50);
    EXPECT_FLOAT_EQ(b.Y2(1), 50);
}
