/*
 * Draws the trolley sketches onto a recording printer and checks the recorded operations instead
 * of pixels. A drawing runs after the recorder is cleared and ausgabestart has set up the output;
 * its list of texts, lines, boxes and arcs is then searched. The first test goes through the
 * sketches of all kinds by table, looking at names and right edge. The fixture tests look closer
 * at the two double-rail drawings: arrowhead, guide rollers, anchor points, and the font and line
 * state left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Druckausgabe.h"
#include "database/Datenbank.h"
#include "database/katzen/Katzzeichnungen.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;

// What a trolley sketch draws by its arguments: the dimension names it carries, the
// names it leaves out, and where its figure ends to the right.
TEST(Katzzeichnungen, EachSketchDrawsTheDetailsItsArgumentsAskFor) {
    test::Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    struct Fall {
        const char* name;
        std::function<void()> skizze;
        std::vector<std::string> mit, ohne;
        double rechts;                                        // largest x of the strokes
        std::function<bool(const DrawOp&)> strich = nullptr;  // a stroke that must be there
    };
    // Matches a stroke exactly at x whatever its length; the test on y keeps a line of no length
    // from counting.
    const auto senkrecht = [](double x) {
        return [x](const DrawOp& op) { return op.x == x && op.x2 == x && op.y != op.y2; };
    };
    const auto waagrecht = [](double y) {
        return [y](const DrawOp& op) { return op.y == y && op.y2 == y && op.x != op.x2; };
    };
    // Names are compared as whole texts, blanks included: "L2 " and "L2" are two different names,
    // so the first row rules out only the one with the blank.
    const Fall fälle[] = {
        {"single rail",
         [] { zeichneekatze(0); },
         {"L1", "L8", "L9", "D", "S", "Y"},
         {"L10", "L2 "},
         156},
        {"single rail with bogie",
         [] { zeichneekatze(-1); },
         {"L10", "L2"},
         {},
         185,
         senkrecht(177)},
        {"angle, vertical support",
         [] { zeichnewkatze(0); },
         {"L8", "L10", "H", "L7"},
         {"i"},
         182,
         senkrecht(121)},
        {"angle, horizontal support",
         [] { zeichnewkatze(1); },
         {"L8", "L10", "H", "i"},
         {},
         182,
         waagrecht(4)},
        {"angle, other arrangement",
         [] { zeichnewkatze(2); },
         {"L9", "L7", "S"},
         {"L8", "L10", "H"},
         182},
        {"double rail, flanges",
         [] { zeichnezkatze(0, 0, 0); },
         {"Sk", "1.1", "2.2", "L10"},
         {"FR"},
         181},
        {"double rail, rollers", [] { zeichnezkatze(1, 0, 1); }, {"Sk", "FR"}, {}, 183.5},
        {"suspension crane", [] { zeichnehk2tkatze(0, 0); }, {"Li", "Sk"}, {"La"}, 188},
        {"suspension crane with La", [] { zeichnehk2tkatze(1, 1); }, {"Li", "La"}, {}, 188},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        f.skizze();
        std::vector<std::string> texte;
        double rechts = 0;
        // A row that asks for no particular stroke has an empty function here and starts out as
        // fulfilled.
        bool strich = !f.strich;
        for (const DrawOp& op : inst.drucker->ops()) {
            if (op.kind == DrawOp::Kind::Text) texte.push_back(op.text);
            // Only lines and boxes count towards the right edge; texts and arcs may reach further
            // without moving it.
            if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box)
                rechts = std::max({rechts, op.x, op.x2});
            if (op.kind == DrawOp::Kind::Line && f.strich && f.strich(op)) strich = true;
        }
        const auto hat = [&texte](const std::string& t) {
            return std::find(texte.begin(), texte.end(), t) != texte.end();
        };
        for (const std::string& t : f.mit) EXPECT_TRUE(hat(t)) << t;
        for (const std::string& t : f.ohne) EXPECT_FALSE(hat(t)) << t;
        // The edge may lie 0.5 beyond the stated value but 4 short of it: for 156, anything from
        // 152 to 156.5 passes. A sketch without strokes leaves rechts at 0 and fails the lower
        // bound.
        EXPECT_LE(rechts, f.rechts + 0.5);
        EXPECT_GE(rechts, f.rechts - 4);
        EXPECT_TRUE(strich);
    }
}

class Zweitraegerkatzen : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no drawing runs on a window
    // that did not load.
    void SetUp() override { ASSERT_TRUE(fenster.laden()); }
    // The result refers to the recorder's own list, and the next call begins by clearing it. A
    // test that compares two pictures must therefore copy the first, as const auto does and const
    // auto& would not.
    const std::vector<DrawOp>& zeichnen(const std::function<void()>& zeichnung) {
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        zeichnung();
        return inst.drucker->ops();
    }
    test::Testinstallation inst;
    Datenbank fenster;
};

bool textbei(const std::vector<DrawOp>& ops, const std::string& text, double x, double y) {
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == text && std::abs(op.x - x) < 1e-4 &&
               std::abs(op.y - y) < 1e-4;
    });
}

bool hat(const std::vector<DrawOp>& ops, const std::string& text) {
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == text;
    });
}

// Strokes of the Y arrowhead: short lines around the axis x = 3 other than the axis itself.
std::vector<DrawOp> pfeilspitze(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> spitze;
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Line) continue;
        // Both ends must lie in the box from 1.9 to 4.1 across and 7.9 to 15.1 down, just wide
        // enough for a head at either end of the axis. Longer lines that merely cross the area
        // drop out.
        const bool nah = std::min(op.x, op.x2) >= 1.9 && std::max(op.x, op.x2) <= 4.1 &&
                         std::min(op.y, op.y2) >= 7.9 && std::max(op.y, op.y2) <= 15.1;
        // The axis itself lies inside that box and is recognised by its exact ends, drawn from y =
        // 8 to y = 15.
        const bool achse = op.x == 3 && op.x2 == 3 && op.y == 8 && op.y2 == 15;
        if (nah && !achse) spitze.push_back(op);
    }
    return spitze;
}

// Hook arcs: radius 2, from 90 to 360 degrees, about the given centres.
bool haken(const std::vector<DrawOp>& ops, double x, double y) {
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Arc && std::abs(op.x - x) < 1e-4 &&
               std::abs(op.y - y) < 1e-4 && std::abs(op.rx - 2) < 1e-4;
    });
}

TEST_F(Zweitraegerkatzen, DirectionPlacesTheArrowheadOfTheYAxis) {
    struct Fall {
        int16_t richtung;
        double spitzeY;  // 0: no head
    };
    // Direction 0 puts the head at the upper end, 1 at the lower one, as y grows downwards. The
    // values 2 and -1 stand for all others and must give no head, while the name Y stays.
    for (const Fall& f : {Fall{0, 8}, Fall{1, 15}, Fall{2, 0}, Fall{-1, 0}}) {
        SCOPED_TRACE(f.richtung);
        const auto& ops = zeichnen([&] { zeichnezkatze(0, f.richtung, 0); });
        const std::vector<DrawOp> spitze = pfeilspitze(ops);
        if (f.spitzeY == 0) {
            EXPECT_TRUE(spitze.empty());
        } else {
            ASSERT_EQ(spitze.size(), 3u);
            // Both ends of a stroke must be within 1.5 of the tip. For a tip at 15 that means y
            // from 13.5 up to the search box's limit of 15.1, so a head at the wrong end fails.
            for (const DrawOp& op : spitze)
                EXPECT_LE(std::max(std::abs(op.y - f.spitzeY), std::abs(op.y2 - f.spitzeY)),
                          1.5 + 1e-4);
        }
        const auto y =
            std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "Y"; });
        ASSERT_NE(y, ops.end());
        EXPECT_TRUE(y->bold);
        EXPECT_DOUBLE_EQ(y->x, 2);
        EXPECT_DOUBLE_EQ(y->y, 1);
    }
    // The suspension-crane trolley's arrow always points up.
    const std::vector<DrawOp> spitze = pfeilspitze(zeichnen([] { zeichnehk2tkatze(1, 0); }));
    ASSERT_EQ(spitze.size(), 3u);
    // An upper bound is enough: pfeilspitze already drops strokes above y = 7.9, and 9.5 is the
    // tip at 8 plus 1.5.
    for (const DrawOp& op : spitze) EXPECT_LE(std::max(op.y, op.y2), 9.5 + 1e-4);
}

// The guide flag adds the roller axes and FR and leaves the rest of the picture as it is.
TEST_F(Zweitraegerkatzen, GuideFlagAddsOnlyTheRollers) {
    struct Fall {
        int16_t anordnung;
        double frX;  // the vertical FR dimension line
    };
    for (const Fall& f : {Fall{0, 9}, Fall{1, 67}}) {
        SCOPED_TRACE(f.anordnung);
        // Kept as a copy, because the next drawing clears the recorder.
        const std::vector<DrawOp> ohne = zeichnen([&] { zeichnezkatze(f.anordnung, 0, 0); });
        const std::vector<DrawOp> mit = zeichnen([&] { zeichnezkatze(f.anordnung, 0, 1); });
        EXPECT_FALSE(hat(ohne, "FR"));
        EXPECT_TRUE(hat(mit, "FR"));
        EXPECT_TRUE(std::any_of(mit.begin(), mit.end(), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Line && op.x == f.frX && op.x2 == f.frX;
        }));
        EXPECT_GT(mit.size(), ohne.size());
        for (const DrawOp& op : ohne) {
            // Looks for an equal operation anywhere in the second picture, so the rollers may be
            // drawn between the other strokes. Place, text and line width must agree; the order is
            // not compared.
            const bool da = std::any_of(mit.begin(), mit.end(), [&](const DrawOp& m) {
                return m.kind == op.kind && m.x == op.x && m.y == op.y && m.x2 == op.x2 &&
                       m.y2 == op.y2 && m.text == op.text && m.drawWidth == op.drawWidth;
            });
            EXPECT_TRUE(da) << op.text << " " << op.x << "," << op.y;
        }
        // Any other flag is no guide roller.
        EXPECT_FALSE(hat(zeichnen([&] { zeichnezkatze(f.anordnung, 0, 2); }), "FR"));
    }
}

// Anchor points of the views: centre of gravity, wheel names, hooks; another arrangement
// draws the axis mark only (and the flange detail of the suspension-crane trolley).
TEST_F(Zweitraegerkatzen, AnchorPointsOfBothArrangements) {
    const auto senkrecht = zeichnen([] { zeichnezkatze(0, 0, 0); });
    EXPECT_TRUE(textbei(senkrecht, "S", 41, 18));
    EXPECT_TRUE(textbei(senkrecht, "S", 158, 20));
    EXPECT_TRUE(textbei(senkrecht, "1.1", 71, 28.5));
    EXPECT_TRUE(textbei(senkrecht, "2.2", 20, 6));
    EXPECT_TRUE(textbei(senkrecht, "1", 126.7, 20.5));
    EXPECT_TRUE(haken(senkrecht, 95, 28) && haken(senkrecht, 115, 30) && haken(senkrecht, 156, 31));
    for (const char* t : {"Sk", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", " D"})
        EXPECT_TRUE(hat(senkrecht, t)) << t;
    // The blanks tell the arrangements apart: this one writes "D  " where the other writes " D",
    // and both are checked as whole texts.
    const auto parallel = zeichnen([] { zeichnezkatze(1, 1, 0); });
    EXPECT_TRUE(textbei(parallel, "S", 39, 17.5));
    EXPECT_TRUE(textbei(parallel, "S", 99, 10));
    EXPECT_TRUE(textbei(parallel, "2.2", 6, 4.5));
    EXPECT_TRUE(textbei(parallel, "1.1", 128, 21));
    EXPECT_TRUE(haken(parallel, 93, 29) && haken(parallel, 148, 30) && haken(parallel, 164, 32));
    EXPECT_TRUE(hat(parallel, "D  "));
    EXPECT_FALSE(hat(parallel, " D"));
    // The guide flag is set here, yet FR must stay away: without a known arrangement there is no
    // view to put the rollers in.
    const auto andere = zeichnen([] { zeichnezkatze(2, 0, 1); });
    EXPECT_FALSE(hat(andere, "Sk") || hat(andere, "FR") || hat(andere, "S"));
    EXPECT_EQ(std::count_if(andere.begin(), andere.end(),
                            [](const DrawOp& op) { return op.kind == DrawOp::Kind::Line; }),
              4);  // the axis and its arrowhead

    const auto hk0 = zeichnen([] { zeichnehk2tkatze(0, 0); });
    // The drums' S above their centre lines.
    EXPECT_TRUE(textbei(hk0, "S", 34.5, 14.7));
    EXPECT_TRUE(textbei(hk0, "S", 90, 14.7));
    EXPECT_TRUE(textbei(hk0, "S", 146, 17));
    EXPECT_TRUE(textbei(hk0, "1", 111, 20.5));
    EXPECT_TRUE(haken(hk0, 85, 35) && haken(hk0, 98, 37) && haken(hk0, 147, 35));
    for (const char* t : {"Sk", "D  ", "L1", "L5", "L6", "L7", "L8", "L9", "L10", "Li"})
        EXPECT_TRUE(hat(hk0, t)) << t;
    EXPECT_FALSE(hat(hk0, "La"));
    // Only the name at this spot is ruled out; arrangement 1 below must have an "L2" exactly
    // there.
    EXPECT_FALSE(textbei(hk0, "L2", 166, 39));
    const auto hk1 = zeichnen([] { zeichnehk2tkatze(1, -1); });
    EXPECT_TRUE(textbei(hk1, "S", 90, 17));
    EXPECT_TRUE(textbei(hk1, "1", 105, 20.5));
    EXPECT_TRUE(haken(hk1, 83, 35) && haken(hk1, 138, 35) && haken(hk1, 150, 37));
    EXPECT_TRUE(hat(hk1, "La"));  // any La other than 0, a negative one too
    EXPECT_TRUE(textbei(hk1, "L2", 166, 39));
    const auto hkandere = zeichnen([] { zeichnehk2tkatze(4, 250); });
    EXPECT_TRUE(hat(hkandere, "Li") && hat(hkandere, "La"));
    EXPECT_FALSE(hat(hkandere, "Sk") || hat(hkandere, "S"));
}

// Whatever is drawn next inherits the output's state, so a drawing has to undo its own settings.
// The Y of zeichnezkatze is bold, for instance, and bold must be off again at the end. The four
// calls cover both arrangements of each drawing, the suspension-crane trolley with and without La.
TEST_F(Zweitraegerkatzen, DrawingsLeaveFontSize12AndTheThinLine) {
    const std::function<void()> zeichnungen[] = {
        [] { zeichnezkatze(0, 0, 1); }, [] { zeichnezkatze(1, 1, 1); },
        [] { zeichnehk2tkatze(0, 250); }, [] { zeichnehk2tkatze(1, 0); }};
    for (const auto& z : zeichnungen) {
        zeichnen(z);
        EXPECT_EQ(common::ausgabe().FontSize(), 12);
        EXPECT_EQ(common::ausgabe().DrawWidth(), common::strichstärke(1));
        EXPECT_FALSE(common::ausgabe().FontBold());
    }
}

}  // namespace
}  // namespace torvel::database
