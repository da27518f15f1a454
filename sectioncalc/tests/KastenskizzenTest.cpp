#include <gtest/gtest.h>

#include "sectioncalc/Kastenskizzen.h"
#include "sectioncalc/tests/Zeichnungsprobe.h"

using namespace torvel;
using namespace torvel::sectioncalc;
using namespace torvel::sectioncalc::probe;

namespace {

// The end of the Y axis: right of the Z axis (x 35) or left of it (x 25).
bool yNachRechts(const platform::RecorderOutput& rec) { return rec.findText("Y")->x == 35; }

}  // namespace

TEST_F(Zeichnung, BoxSketchesShowTheStiffenersAndMarksOfTheirCode) {
    struct Fall {
        int16_t code;
        std::vector<std::string> mit, ohne;
        int hb;  // "HB" dimensions
    };
    const Fall fälle[] = {
        {1, {"HK", "U0", "TS", "BO", "AS"}, {"St1", "St3", "St5", "UO"}, 0},
        {31, {"AS", "UO"}, {"St1", "St3", "St5", "HK", "U0"}, 0},
        {36, {"St5"}, {"St1", "St3"}, 0},
        {33, {"St1"}, {"St3", "St5"}, 2},
        {39, {"St1", "St3", "St5"}, {}, 2},
        {116, {"St1", "St5", "TS1", "TS2", "TO", "UO"}, {"St2", "St3", "St4"}, 1},
        {315, {"St1", "St2", "St3", "St4", "TO3", "BO3", "HS3", "TS3", "AS3"}, {"St5"}, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.code);
        rec->clear();
        if (f.code > 300)
            zeichneskizzedreisteg(f.code, 1);
        else if (f.code > 100)
            zeichneskizzeTS12(f.code, 1, 1);
        else
            zeichneskizzeTS(f.code, 1, 1);
        for (const auto& t : f.mit) EXPECT_TRUE(hat(t)) << t;
        for (const auto& t : f.ohne) EXPECT_FALSE(hat(t)) << t;
        const auto texte = rec->texts();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "HB"), f.hb);
        EXPECT_EQ(hatBox(27.5, 4, 32.5, 7),
                  f.code >= 31 && f.code < 100);  // the rail in the middle
        EXPECT_EQ(hat("α"), f.code < 100);        // the web angle
        EXPECT_DOUBLE_EQ(rec->ScaleLeft(), 0);
    }
}

TEST_F(Zeichnung, BoxSketchesWithTheHalfProfileAndTheSecondCell) {
    zeichneskizzeTS12(116, 1, 0);
    EXPECT_TRUE(hatBox(8, 7, 40, 10));  // the shortened top flange
    EXPECT_TRUE(hatLinie(40, 7, 54, 7));
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 2u);
    EXPECT_FALSE(hat("UO"));  // only for the rules

    rec->clear();
    zeichneskizzedreisteg(315, 1);
    // Drawn with the left edge at 4, so the picture starts 4 mm further left.
    const DrawOp* ts3 = rec->findText("TS3");
    ASSERT_NE(ts3, nullptr);
    EXPECT_NEAR(ts3->pageX - ts3->x, -4, 1e-9);
    EXPECT_TRUE(hatBox(48 - 4, 35, 67 - 4, 37));
}

TEST_F(Zeichnung, SketchAxisPointsRightOnlyForFallOne) {
    for (int16_t fall : {0, 1, 2}) {
        SCOPED_TRACE(fall);
        for (int familie = 0; familie < 3; ++familie) {
            rec->clear();
            if (familie == 0)
                zeichneskizzeTS(35, fall, 0);
            else if (familie == 1)
                zeichneskizzeTS12(15, fall, 0);
            else
                zeichneskizzedreisteg(311, fall);
            EXPECT_EQ(yNachRechts(*rec), fall == 1) << familie;
        }
    }
}

TEST_F(Zeichnung, HProfileSketchByFall) {
    for (int16_t fall : {0, 1, 2}) {
        SCOPED_TRACE(fall);
        rec->clear();
        rec->setScaleLeft(-20);
        zeichneskizzehprofil(fall);
        EXPECT_TRUE(hatBox(8, 7, 52, 10));  // starts at x = 0 whatever the caller's left edge
        EXPECT_EQ(hatBox(27.5, 4, 32.5, 7), fall == 1);
        EXPECT_EQ(hat("BU") && hat("TU") && hat("HU") && hat("SU") && hat("RU"), fall == 2);
        // "B" stands above the profile with a lower part, below it without.
        const DrawOp& b = label("B");
        EXPECT_EQ(b.pageY < 7, fall == 2);
        EXPECT_TRUE(hat("H") && hat("S") && hat("T") && hat("R"));
    }
}
