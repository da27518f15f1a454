/*
 * Draws the cross-section input sketches into a recording output and checks the texts and boxes
 * that arrive there. SetUp installs the recorder as the printer, a test calls a sketch function
 * with a code and a flag, and the helpers then search the recorded operations. Recordings add up,
 * so a test clears the recorder before a further sketch; otherwise an earlier sketch could satisfy
 * or spoil a check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "solo/pages/Querschnittsskizzen.h"

using namespace torvel;
using platform::DrawOp;

namespace {

class Querschnittsskizzen : public testing::Test {
  protected:
    struct Ziel : common::Druckfenster {
        void druckertaste() override {}
    };
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>();
        // Fetched before the move below, which leaves recorder empty; rec does not own the output.
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(295, false, ziel);
        // Drops anything the start of the output recorded, so the first sketch is judged alone.
        rec->clear();
    }
    void TearDown() override { common::druckersetzen(nullptr); }
    bool hat(const std::string& t) const { return rec->findText(t) != nullptr; }
    // The stiffener names the sketch shows, in order.
    std::string steifen() const {
        std::string s;
        // rfind at position 0 matches only texts that begin with St; each gets a trailing blank,
        // so two names give "St1 St5 " and none gives an empty string.
        for (const std::string& t : rec->texts())
            if (t.rfind("St", 0) == 0) s += t + " ";
        return s;
    }
    bool box(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Box))
            if (op.x == x1 && op.y == y1 && op.x2 == x2 && op.y2 == y2) return true;
        return false;
    }
    Ziel ziel;
    platform::RecorderOutput* rec = nullptr;
};

}  // namespace

TEST_F(Querschnittsskizzen, EqualWebsStiffenersByCode) {
    // The names are compared in drawing order, so code 5 expects St3 after St5.
    const struct {
        int16_t code;
        const char* steifen;
        bool hb;
    } fälle[] = {{1, "", false},
                 {2, "St1 ", true},
                 {3, "St1 St5 ", true},
                 {5, "St1 St5 St3 ", true},
                 {6, "St5 ", false}};
    for (const auto& f : fälle) {
        rec->clear();
        solo::zeichneskizzeTS(f.code, 1);
        EXPECT_EQ(steifen(), f.steifen) << f.code;
        EXPECT_EQ(hat("HB"), f.hb) << f.code;
        EXPECT_TRUE(hat("HK"));
        EXPECT_FALSE(hat("UO"));
    }
    rec->clear();
    solo::zeichneskizzeTS(1, 0);
    EXPECT_TRUE(hat("UO"));
}

TEST_F(Querschnittsskizzen, TwoWebThicknessesAndTheHalfProfile) {
    solo::zeichneskizzeTS12(16, 1);
    EXPECT_EQ(steifen(), "St1 St5 ");
    EXPECT_TRUE(box(8, 7, 52, 10));
    EXPECT_TRUE(box(46, 10, 48, 50));
    EXPECT_FALSE(hat("UO"));

    rec->clear();
    solo::zeichneskizzeTS12(15, 0);
    EXPECT_EQ(steifen(), "St1 St2 St3 St4 ");
    EXPECT_TRUE(hat("UO"));

    // 115: the plate to x 40, the half profile, the web TS1 from y 15 and "TO" as a text.
    rec->clear();
    solo::zeichneskizzeTS12(115, 1);
    EXPECT_EQ(steifen(), "St1 St2 St3 St4 ");
    EXPECT_TRUE(box(8, 7, 40, 10));
    EXPECT_TRUE(box(46, 15, 48, 50));
    // Code 115 must not also draw the web from y 10, as code 16 does.
    EXPECT_FALSE(box(46, 10, 48, 50));
    const DrawOp* to = rec->findText("TO");
    // Stops here when the text is missing, since to is dereferenced next.
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->x, 1.5);
    EXPECT_EQ(to->y, 0);

    rec->clear();
    solo::zeichneskizzeTS12(11, 1);
    EXPECT_EQ(steifen(), "");
}

TEST_F(Querschnittsskizzen, RolledProfileWithAndWithoutTheLowerPart) {
    solo::zeichneskizzehprofil(0);
    EXPECT_TRUE(hat("B"));
    EXPECT_FALSE(hat("HU"));
    rec->clear();
    solo::zeichneskizzehprofil(1);
    EXPECT_FALSE(box(27.5, 4, 32.5, 7));  // no rail: the plain profile
    rec->clear();
    solo::zeichneskizzehprofil(2);
    EXPECT_TRUE(hat("HU"));
    EXPECT_TRUE(hat("RU"));
    EXPECT_TRUE(box(16, 50, 44, 53));
}
