// The end-stop bar and coupling sketches on the recorder: their elements at the stated
// coordinates and line weights, and the font and line width given back.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "duo/report/Stabskizzen.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::duo {
namespace {

using platform::DrawOp;
using platform::RecorderOutput;

// Serves only as the window handed to the start of the output; its printer button does nothing.
class Zeichnung : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

// Coordinates pass through computed values, so they are compared with a small margin, far below
// the half units in which the sketches differ.
bool nah(double a, double b) { return std::abs(a - b) < 1e-4; }

class Stabskizzen : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // A 600 dpi printer: weight n is drawn 5 n pixels wide.
        auto recorder = std::make_unique<RecorderOutput>(2.4);
        // The raw pointer is taken before the recorder is moved into the common output, which owns
        // it from then on. The tests only read through it.
        papier = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(297, false, fenster);
        // Font, size, bold and width differ from what the sketches draw with, so a sketch that
        // does not give them back is noticed.
        papier->setFontName("Arial");
        papier->setFontSize(8);
        papier->setFontBold(true);
        papier->setDrawWidth(7);
        // Removes what the start of the output recorded; the font and width just set stay in
        // force.
        papier->clear();
    }
    // Weight of the line or box between the two corners; 0 when there is none.
    int gewicht(DrawOp::Kind art, double x1, double y1, double x2, double y2) const {
        // Both directions count, so a test need not know from which end a line was drawn. The
        // first match gives the weight, for instance 15 pixels / 5 = 3.
        for (const DrawOp& op : papier->opsOf(art))
            if ((nah(op.x, x1) && nah(op.y, y1) && nah(op.x2, x2) && nah(op.y2, y2)) ||
                (nah(op.x, x2) && nah(op.y, y2) && nah(op.x2, x1) && nah(op.y2, y1)))
                return op.drawWidth / 5;
        // Since 0 means absent, comparing with 0 also serves as a test for existence.
        return 0;
    }
    int linie(double x1, double y1, double x2, double y2) const {
        return gewicht(DrawOp::Kind::Line, x1, y1, x2, y2);
    }
    int kasten(double x1, double y1, double x2, double y2) const {
        return gewicht(DrawOp::Kind::Box, x1, y1, x2, y2);
    }
    bool text(const std::string& t, double x, double y) const {
        // Position and font are checked together. As the recorder starts with bold Arial 8, the
        // sketch must have set its own font to pass.
        const DrawOp* op = papier->findText(t);
        return op && nah(op->x, x) && nah(op->y, y) && op->fontName == "Times New Roman" &&
               op->fontSize == 12 && !op->bold && !op->italic;
    }
    void zurückgegeben() const {
        EXPECT_EQ(papier->FontName(), "Arial");
        EXPECT_EQ(papier->FontSize(), 8);
        EXPECT_TRUE(papier->FontBold());
        EXPECT_EQ(papier->DrawWidth(), 7);
    }

    Zeichnung fenster;
    RecorderOutput* papier = nullptr;
};

// The case selects the section at the right: 0 draws box and profile, 1 only the box, 2 only the
// profile, 3 neither. The rest of the sketch is the same in all four.
TEST_F(Stabskizzen, EndStopBarShowsTheSectionsItsCaseAsksFor) {
    const struct {
        float fall;
        bool kasten, profil;
    } fälle[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        // Without this the elements of the previous case would still be found and hide a missing
        // or surplus section.
        papier->clear();
        Zeichneendstab(f.fall);
        // The common part.
        EXPECT_EQ(linie(51.8, 5, 51.8, 0), 3);
        EXPECT_EQ(linie(131.8, 55, 131.8, 60), 3);
        EXPECT_EQ(kasten(50, 5, 54, 55), 2);
        EXPECT_EQ(kasten(134, 41, 159, 45), 2);
        EXPECT_EQ(linie(54, 45, 130, 45), 2);
        EXPECT_EQ(kasten(159, 15, 163, 45), 2);
        EXPECT_EQ(kasten(58, 19, 68, 40.5), 3);
        EXPECT_EQ(linie(68, 15, 68, 46), 1);
        EXPECT_EQ(linie(14, 25, 14, 30), 3);
        // Dash-dot section line from x 12: dashes of 3 and 1 with gaps of 1.
        EXPECT_EQ(linie(12, 32, 15, 32), 3);
        // The first dash ends at 15, the gap of 1 puts the next start at 16, and the short dash
        // ends at 17.
        EXPECT_EQ(linie(16, 32, 17, 32), 3);
        EXPECT_TRUE(text("A - A", 175, 2));
        EXPECT_TRUE(text("A", 10, 25));
        EXPECT_EQ(linie(178.8, 32, 178.8, 44) != 0, f.profil);
        EXPECT_EQ(kasten(174, 15, 184, 23) != 0, f.kasten);
        EXPECT_EQ(text("tg", 182.5, 23.5), f.kasten);
        EXPECT_EQ(papier->findText("ts") != nullptr, f.kasten);
        EXPECT_EQ(papier->findText("H   ") != nullptr, f.kasten);
        zurückgegeben();
    }
}

TEST_F(Stabskizzen, CouplingPlateAndBarDrawTheirOwnSketch) {
    zeichnekoppel(1);
    // The plate's edge is interrupted between 30 and 60, so its two ends are looked up as separate
    // lines.
    EXPECT_EQ(linie(8, 35, 30, 35), 2);
    EXPECT_EQ(linie(60, 35, 82, 35), 2);
    EXPECT_EQ(kasten(92, 15, 112, 35), 2);
    EXPECT_EQ(kasten(97, 22, 107, 35), 1);
    const auto arcs = papier->opsOf(DrawOp::Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_TRUE(nah(arcs[1].x, 75) && nah(arcs[1].rx, 8) && nah(arcs[1].start, 3.83274224));
    // The recorder keeps start and sweep, not the end angle: 1.78 pi - 1.22 pi = 0.56 pi, about
    // 1.7593.
    EXPECT_NEAR(arcs[1].span, 5.59203376 - 3.83274224, 1e-6);
    for (const char* t : {"LS", "TP", "BP"}) EXPECT_TRUE(papier->findText(t)) << t;
    // The section label belongs to the bar sketch alone and must not appear with the plate.
    EXPECT_FALSE(papier->findText("A - A"));
    zurückgegeben();

    // Kinds 0 and 2 give the same sketch; only 1 leads to the plate.
    for (int16_t art : {0, 2}) {
        SCOPED_TRACE(art);
        papier->clear();
        zeichnekoppel(art);
        EXPECT_EQ(linie(80, 15, 100, 15), 2);
        EXPECT_EQ(linie(41, 28, 68, 28), 2);
        EXPECT_EQ(kasten(114, 15, 124, 23), 2);
        EXPECT_TRUE(text("A - A", 115, 2));
        EXPECT_TRUE(text("A", 47, 13.5));
        EXPECT_TRUE(papier->findText("t"));
        EXPECT_FALSE(papier->findText("TP"));
        // Eye arcs: half circles, the left one from 3 pi/2 round to pi/2; two eyes, two wheels.
        int halbe = 0, kreise = 0;
        for (const DrawOp& op : papier->opsOf(DrawOp::Kind::Arc)) {
            if (nah(op.x, 35) && nah(op.rx, 7)) {
                // 4.712388 is 3 pi/2; with a sweep of pi the arc ends at 5 pi/2, which is pi/2
                // again.
                EXPECT_NEAR(op.start, 4.712388, 1e-6);
                EXPECT_NEAR(op.span, M_PI, 1e-5);
            }
            // A comparison adds 1 or 0. This counts every arc of radius 7, while the wheels must
            // also sweep a full circle.
            halbe += nah(op.rx, 7);
            kreise += nah(op.rx, 4) && nah(op.span, 2 * M_PI);
        }
        EXPECT_EQ(halbe, 2);
        EXPECT_EQ(kreise, 2);
        // The section line comes last, in weight 3.
        const DrawOp& letzte = papier->ops().back();
        EXPECT_EQ(letzte.kind, DrawOp::Kind::Line);
        EXPECT_TRUE(nah(letzte.x, 55));
        // Weight 3 at 5 pixels each is 15.
        EXPECT_EQ(letzte.drawWidth, 15);
        zurückgegeben();
    }
}

}  // namespace
}  // namespace torvel::duo
