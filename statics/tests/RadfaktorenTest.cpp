#include <gtest/gtest.h>

#include "statics/Radfaktoren.h"

using torvel::project::abminderungsfaktor;
using torvel::project::radfaktortabelle;

TEST(Abminderungsfaktor, RampBetweenTenthAndEightTenths) {
    struct Fall {
        int art;
        float a, w, f1;
    } fälle[] = {
        {0, 5, 50, 0.85f}, {0, 10, 50, 0.8714286f}, {0, 40, 50, 1.0f},
        {0, 0, 50, 0.85f}, {0, 2, 0, 1.0f},         {1, 5, 50, 1.0f},
        {0, 8, 10, 1.0f},  {0, 8, 80, 0.85f},       {0, 8, 20, 0.9142857f},
    };
    for (const auto& c : fälle)
        EXPECT_NEAR(abminderungsfaktor(c.art, c.a, c.w), c.f1, 1e-6) << c.a << "/" << c.w;
}

TEST(Radfaktortabelle, AllTwelveCellsAndOutside) {
    const float tabelle[4][3] = {
        {0.9f, 0.95f, 1.0f}, {0.85f, 0.9f, 1.0f}, {0.8f, 0.85f, 0.95f}, {0.7f, 0.8f, 0.9f}};
    for (int klasse = 1; klasse <= 4; ++klasse)
        for (int index = 0; index < 3; ++index)
            EXPECT_FLOAT_EQ(radfaktortabelle(klasse, index, 0), tabelle[klasse - 1][index])
                << klasse << "," << index;
    EXPECT_EQ(radfaktortabelle(5, 0, 0), 0.0f);
    EXPECT_EQ(radfaktortabelle(0, 2, 0), 0.0f);
    EXPECT_EQ(radfaktortabelle(1, -1, 0), 0.0f);
    EXPECT_EQ(radfaktortabelle(2, -1, 0), 0.0f);  // not the cell of class 1, index 9
    EXPECT_EQ(radfaktortabelle(1, 10, 0), 0.0f);  // not the cell of class 2, index 0
    EXPECT_EQ(radfaktortabelle(3, 1, 1), 1.0f);
    EXPECT_EQ(radfaktortabelle(3, 1, 0, true), 1.0f);
}
