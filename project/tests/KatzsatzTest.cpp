#include <gtest/gtest.h>

#include <cmath>

#include "project/files/Katzsatz.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::Katzwerte;
using project::Massensummen;

namespace {

const fs::path zk20 = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "ZKatze" / "ZK 20t";

database::Katzdatensatz satz() {
    const auto r = database::leseKatze(zk20, database::Katzenart::zweischienen);
    EXPECT_TRUE(r);
    return r.value_or(database::Katzdatensatz{});
}

}  // namespace

TEST(Katzenwerte, DirectionsMirrorLoadsGuideAndGeometry) {
    database::Katzdatensatz r = satz();
    r.führung = 1;
    r.maße[0] = 300;  // axle 1 300 from the left end, wheel base 2200, 350 to the right end
    const struct {
        int16_t richtung;
        float achse1, achse2;
        int16_t führung;
        int last4aus;  // where the record's fourth load lands
    } fälle[] = {
        {1, 300, 2500, 1, 4},
        {2, 350, 2550, 2, 1},
        {0, 300, 2500, 2, 1},  // loads and guide mirrored, geometry not
    };
    for (const auto& f : fälle) {
        Massensummen summen;
        const Katzwerte k = project::katzenwerte(r, true, f.richtung, summen);
        EXPECT_FLOAT_EQ(k.katzlänge, 300 + 2200 + 350) << f.richtung;
        EXPECT_FLOAT_EQ(k.radort[1][1], f.achse1) << f.richtung;
        EXPECT_FLOAT_EQ(k.radort[2][1], f.achse2) << f.richtung;
        EXPECT_EQ(k.führungsindex, f.führung) << f.richtung;
        EXPECT_FLOAT_EQ(k.radlast[static_cast<std::size_t>(f.last4aus)][1], r.radlasten[4]);
        EXPECT_FLOAT_EQ(k.radlast[static_cast<std::size_t>(f.last4aus)][3], r.radlasten[4]);
    }
    // Suspension-crane trolleys carry no guide option.
    Massensummen summen;
    EXPECT_EQ(project::katzenwerte(r, false, 2, summen).führungsindex, 0);
}

TEST(Katzenwerte, MassesAddUpAndNoHoistedMassGivesDefinedLoadChanges) {
    database::Katzdatensatz r = satz();
    Massensummen summen{100, 10, 1};
    const Katzwerte k = project::katzenwerte(r, true, 1, summen);
    EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 1 + r.werte[1]);
    EXPECT_FLOAT_EQ(summen.gesamtlastmasse, 10 + r.werte[2] + r.werte[3]);
    EXPECT_FLOAT_EQ(summen.gesamtmasse, 100);  // the reader adds the trolleys at the end
    EXPECT_NEAR(k.deltaf[2], 1000 * r.werte[15] / ((r.werte[2] + r.werte[3]) * 9.81), 1e-6);

    r.werte[2] = r.werte[3] = 0;
    const Katzwerte leer = project::katzenwerte(r, true, 1, summen);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(leer.deltaf[i], 0);
}
