#include <gtest/gtest.h>

#include <memory>

#include "optimiser/duo/Plattenwerte.h"

namespace torvel::optimiser {
namespace {

TEST(Werkstoff, FirstEntryOfExactThicknessWithinWidthLimit) {
    auto r = std::make_unique<duo::Regelwerte>();
    const float tabelle[] = {10, 355,  0,  1.0f, 12, 355,  2500, 1.1f, 12, 345,
                             0,  1.2f, 12, 345,  0,  1.3f, 8,    235,  0,  0.9f};
    for (int i = 1; i <= 20; ++i) r->WSTTABELLE(i) = tabelle[i - 1];
    r->wstverweis(1, 1, 2) = 1;  // top flange material 1: entries 1 to 4
    r->wstverweis(1, 2, 2) = 4;
    r->wstverweis(1, 1, 1) = 5;  // bottom flange material 1: entry 5
    r->wstverweis(1, 2, 1) = 1;
    r->wstverweis(2, 1, 2) = 1;  // top flange material 2: no entries
    r->wstverweis(2, 2, 2) = 0;

    const struct {
        int art, wst;
        float t, b;
        bool gefunden;
        float fy, faktor;
    } faelle[] = {
        {2, 1, 12, 2000, true, 355, 1.1f}, {2, 1, 12, 3000, true, 345, 1.2f},
        {2, 1, 12, 2500, true, 345, 1.2f}, {2, 1, 10, 9000, true, 355, 1.0f},
        {2, 1, 11, 2000, false, -1, -1},   {2, 2, 10, 100, false, -1, -1},
        {0, 1, 8, 100, true, 235, 0.9f},   {7, 1, 8, 100, true, 235, 0.9f},
        {2, 11, 10, 100, false, -1, -1},
    };
    for (const auto& f : faelle) {
        float fy = -1, faktor = -1;
        EXPECT_EQ(duo::WSTWERT(*r, f.art, f.wst, f.t, f.b, fy, faktor), f.gefunden)
            << f.art << " " << f.t << " " << f.b;
        EXPECT_EQ(fy, f.fy);
        EXPECT_EQ(faktor, f.faktor);
    }
}

TEST(Aufwand, WeightedPlateMassInTonnes) {
    // Webs 1000 × 10, flanges 500 × 20, 20 m: 40000 mm² · 20000 mm · 7.85e-9 t/mm³.
    const struct {
        float fug, fog, fs1, fs2, erwartet;
    } faelle[] = {
        {1, 1, 1, 1, 6.28f},
        {1, 2, 1, 1, 7.85f},
        {0, 0, 0, 0, 0.0f},
        {1, 1, 0, 2, 6.28f},
    };
    for (const auto& f : faelle) {
        float wert = -1;
        duo::AUFWAND(wert, f.fug, f.fog, f.fs1, f.fs2, 20000, 1000, 500, 500, 10, 10, 20, 20);
        EXPECT_NEAR(wert, f.erwartet, 2e-6f);
    }
}

}  // namespace
}  // namespace torvel::optimiser
