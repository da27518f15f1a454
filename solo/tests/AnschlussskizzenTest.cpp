/*
 * Checks the connection sketches by drawing them into a recorder and searching its list of
 * operations for lines, boxes, arcs and texts at exact millimetre positions. The fixture installs
 * the recorder as the shared printer behind common::ausgabe(), so the sketches and the tests work
 * on the same output without passing it around. Table-driven tests clear the recorder before each
 * case, so a hit can only come from the picture just drawn. Later tests redirect the output to
 * picture boxes, place the sketches on a sheet, and finally write a PDF that external tools turn
 * back into text and pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "platform/Application.h"
#include "platform/PictureBox.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/report/Anschlussblatt.h"
#include "solo/report/Anschlussskizzen.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

// A print window whose key handler does nothing, so tests can pass one where a window is required.
struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

// A 600-dpi printer: thin 5, thick 10 and weld 15 device pixels.
constexpr int dünn = 5, dick = 10, naht = 15;

// Absolute tolerance in millimetres, for coordinates that the sketches compute and that may differ
// from the literals in the last bits.
bool gleich(double a, double b) { return std::abs(a - b) < 1e-6; }

// End points in sketch millimetres. The order of the two ends carries no meaning, since linie
// accepts both directions.
struct Strich {
    double x1, y1, x2, y2;
};

class AnschlussskizzenTest : public ::testing::Test {
  protected:
    // Runs before each test, so every test starts with an empty recorder, a thin pen and font size
    // 14.
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        fenster.testansicht = false;
        common::ausgabestart(500, false, fenster);
        // Size 14 serves as a marker: the sketches write in sizes 8 and 10, so finding 14
        // afterwards shows that they put the caller's font back.
        common::ausgabe().setFontSize(14);
    }

    // A line in either direction, with its width when one is given.
    const DrawOp* linie(double x1, double y1, double x2, double y2) const {
        // Returns the first match in drawing order, or null. Where two strokes share the same
        // ends, the width seen is that of the earlier one. The pointer refers to the recorder's
        // list, so don't keep it across r->clear() or further drawing.
        for (const DrawOp& op : r->ops()) {
            if (op.kind != DrawOp::Kind::Line) continue;
            if (gleich(op.x, x1) && gleich(op.y, y1) && gleich(op.x2, x2) && gleich(op.y2, y2))
                return &op;
            if (gleich(op.x, x2) && gleich(op.y, y2) && gleich(op.x2, x1) && gleich(op.y2, y1))
                return &op;
        }
        return nullptr;
    }
    const DrawOp* kasten(double x1, double y1, double x2, double y2) const {
        // Pointers into the recorder's own list: opsOf gives a copy.
        for (const DrawOp& op : r->ops())
            if (op.kind == DrawOp::Kind::Box && gleich(std::min(op.x, op.x2), x1) &&
                gleich(std::min(op.y, op.y2), y1) && gleich(std::max(op.x, op.x2), x2) &&
                gleich(std::max(op.y, op.y2), y2))
                return &op;
        return nullptr;
    }
    // Full circles of radius 1: the bolts, as (x, y).
    std::set<std::pair<double, double>> bolzen() const {
        // A set, so a bolt drawn twice counts once. Its keys are compared exactly, without gleich:
        // the sketch has to arrive at the very same doubles as the expected positions.
        std::set<std::pair<double, double>> k;
        // A full circle spans 2π = 6.2832, so the limit 6.28 leaves room for rounding and keeps
        // out partial arcs of the same radius.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            if (gleich(op.rx, 1) && op.span > 6.28) k.insert({op.x, op.y});
        return k;
    }
    // Texts with their top-left corners.
    const DrawOp* text(const std::string& t) const { return r->findText(t); }
    // A multiset keeps repetitions: a label that appears twice in a picture, such as "tw" at the
    // head and at the nut, must also be expected twice.
    std::multiset<std::string> texte() const {
        const auto t = r->texts();
        return {t.begin(), t.end()};
    }
    // Hidden web edges: dashed vertical lines of 3.1 mm, by x.
    std::set<double> stege() const {
        std::set<double> x;
        // The length of 3.1 mm alone identifies these edges; the dash style is not looked at. A
        // new vertical line of that length in the sketch would be taken for a web edge.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            if (op.x == op.x2 && gleich(std::abs(op.y2 - op.y), 3.1)) x.insert(op.x);
        return x;
    }
    // Thin 45-degree strokes: the hatching, and the thread's two run-out strokes.
    int schraffur() const {
        int n = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            const double dx = std::abs(op.x2 - op.x), dy = std::abs(op.y2 - op.y);
            // The width test keeps out thick 45-degree strokes and the welds. Absolute differences
            // count both slopes, which variant 3 needs because it is hatched the other way; dx > 0
            // drops strokes of no length.
            if (op.drawWidth == dünn && gleich(dx, dy) && dx > 0) ++n;
        }
        return n;
    }
    // Line width and font size the caller finds afterwards.
    int breite() const { return common::ausgabe().DrawWidth(); }
    double schrift() const { return common::ausgabe().FontSize(); }

    Druckziel fenster;
    // Borrowed: ownership went to common in SetUp. A test that selects another printer must not
    // rely on r afterwards.
    platform::RecorderOutput* r = nullptr;
    Anschlussskizzen skizzen;
};

// ---------------------------------------------------------------------------- bolt rows

TEST_F(AnschlussskizzenTest, BoltRowsByCaseColumnsAndSectionCode) {
    // One numbered stress point: its name, the leader from the point to the label, and the label's
    // top-left corner.
    struct Marke {
        std::string name;
        Strich leiter;
        double tx, ty;
    };
    // Marks for a section with two webs. The inner leaders start at x 20 and 50, the outer edges
    // of the webs, and every leader runs 3 mm both ways, e.g. P1 from (60, 50) to (63, 53).
    const std::vector<Marke> zehn{
        {"P1", {60, 50, 63, 53}, 64, 52}, {"P4", {60, 10, 63, 7}, 64, 4},
        {"P5", {10, 50, 7, 53}, 3, 52},   {"P8", {10, 10, 7, 7}, 3, 4},
        {"P2", {50, 50, 47, 47}, 43, 45}, {"P6", {20, 50, 23, 47}, 24, 45},
        {"P3", {50, 10, 47, 13}, 43, 12}, {"P7", {20, 10, 23, 13}, 24, 12},
        {"P9", {50, 30, 47, 33}, 43, 32}, {"P10", {20, 30, 23, 33}, 24, 32}};
    // With a single web, the two inner marks start at x 35, midway between its edges at 33 and 37,
    // and the numbering stops at P6.
    const std::vector<Marke> sechs{
        {"P1", {60, 50, 63, 53}, 64, 52}, {"P4", {60, 10, 63, 7}, 64, 4},
        {"P5", {10, 50, 7, 53}, 3, 52},   {"P6", {10, 10, 7, 7}, 3, 4},
        {"P2", {35, 50, 32, 47}, 28, 45}, {"P3", {35, 10, 32, 13}, 28, 12}};
    const std::set<double> zweiStege{20, 21, 49, 50}, einSteg{33, 37}, keinSteg{};
    // In these cases fall1 = 0 adds the inner bolt columns. The section code decides the webs, and
    // fall = 1 adds the marks that suit them: ten for two webs, six for one, none for code 100
    // without a web. Code 12 with fall 0 or 2 has the same webs but no marks.
    const struct {
        int16_t fall, fall1, qtyp;
        bool innen;
        std::set<double> stege;
        std::vector<Marke> marken;
    } fälle[] = {
        {0, 0, 12, true, zweiStege, {}},    {1, 1, 12, false, zweiStege, zehn},
        {1, 0, 102, true, einSteg, sechs},  {1, 1, 100, false, keinSteg, {}},
        {1, 1, 110, false, einSteg, sechs}, {1, 1, 215, false, einSteg, sechs},
        {2, 2, 12, false, zweiStege, {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.fall << " " << f.fall1 << " " << f.qtyp);
        r->clear();
        skizzen.zeichneanschluss(f.fall, f.fall1, f.qtyp);

        // Flanges at every code, thick; the end plate as six edges beside them, no outline.
        ASSERT_TRUE(kasten(10, 8, 60, 10));
        // The ASSERT above ends the test if the box is missing, so the pointer can be dereferenced
        // here.
        EXPECT_EQ(kasten(10, 8, 60, 10)->drawWidth, dick);
        EXPECT_TRUE(kasten(10, 50, 60, 52));
        EXPECT_FALSE(kasten(4, 10, 66, 50));
        for (const Strich& s :
             {Strich{10, 10, 4, 10}, Strich{10, 50, 4, 50}, Strich{60, 10, 66, 10},
              Strich{60, 50, 66, 50}, Strich{4, 10, 4, 50}, Strich{66, 10, 66, 50}}) {
            const DrawOp* l = linie(s.x1, s.y1, s.x2, s.y2);
            ASSERT_TRUE(l) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
            EXPECT_EQ(l->drawWidth, dick);
        }

        std::set<std::pair<double, double>> löcher;
        // Outer columns at x 9 and 61 with five rows 7.5 mm apart. The inner columns below have
        // four rows at the same pitch, starting at 18.2. Both pairs are symmetrical about x 35: 9
        // + 61 = 12.5 + 57.5 = 70.
        for (double y : {15.0, 22.5, 30.0, 37.5, 45.0}) löcher.insert({{9, y}, {61, y}});
        if (f.innen)
            for (double y : {18.2, 25.7, 33.2, 40.7}) löcher.insert({{12.5, y}, {57.5, y}});
        // Comparing whole sets also catches surplus bolts, for instance inner columns drawn when
        // fall1 is not 0.
        EXPECT_EQ(bolzen(), löcher);

        // Row numbers of the outer column and, with the inner columns, of the inner one.
        const DrawOp* n = text("n");
        ASSERT_TRUE(n);
        EXPECT_EQ(n->x, 5);
        EXPECT_EQ(n->y, 12.5);
        EXPECT_EQ(n->fontSize, 10);
        EXPECT_EQ(linie(9, 15, 7, 15)->drawWidth, dünn);
        EXPECT_EQ(text("m") != nullptr, f.innen);
        EXPECT_EQ(text("BLm") != nullptr, f.innen);
        if (f.innen) {
            EXPECT_EQ(text("m")->x, 15);
            EXPECT_NEAR(text("m")->y, 16, 1e-6);
        }
        for (const char* t : {"BL", "HS", "zi>0", "zi<0"}) EXPECT_TRUE(text(t)) << t;

        EXPECT_EQ(stege(), f.stege);
        // Collects the mark labels by their first letter; the count then exposes surplus marks,
        // while the loop below finds missing or misplaced ones.
        std::vector<std::string> punkte;
        for (const std::string& t : r->texts())
            if (t.size() > 1 && t[0] == 'P') punkte.push_back(t);
        ASSERT_EQ(punkte.size(), f.marken.size());
        for (const Marke& m : f.marken) {
            const DrawOp* t = text(m.name);
            ASSERT_TRUE(t) << m.name;
            EXPECT_EQ(t->x, m.tx) << m.name;
            EXPECT_EQ(t->y, m.ty) << m.name;
            const DrawOp* l = linie(m.leiter.x1, m.leiter.y1, m.leiter.x2, m.leiter.y2);
            ASSERT_TRUE(l) << m.name;
            EXPECT_EQ(l->drawWidth, dünn);
        }
        // The sketch has drawn thick lines and written in size 10, yet must hand back the thin pen
        // and the caller's font size.
        EXPECT_EQ(breite(), dünn);
        EXPECT_EQ(schrift(), 14);
    }
}

// ---------------------------------------------------------------------------- plan view

TEST_F(AnschlussskizzenTest, PlanViewByDirectionAndLanguage) {
    // Only fall 1 puts the bolts in the y direction; 0 and 2 share the x arrangement. The language
    // letter is case-sensitive: "D" gives German, but "d" ends up with the English words.
    const struct {
        int16_t fall;
        std::string sprache;
        bool yrichtung;
        std::string brücke, kopfträger;
    } fälle[] = {
        {1, "D", true, "Brücke", "Kopfträger"},
        {2, "E", false, "Bridge", "End carriage"},
        {0, "E", false, "Bridge", "End carriage"},
        {1, "d", true, "Bridge", "End carriage"},
        {2, "F", false, "Pont", "Sommier"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.fall << " " << f.sprache);
        r->clear();
        skizzen.zeichneanschlussB(f.fall, f.sprache);
        for (const Strich& s : {Strich{3, 10, 93, 10}, Strich{3, 50, 93, 50}, Strich{6, 0, 6, 62},
                                Strich{60, 0, 60, 62}}) {
            const DrawOp* l = linie(s.x1, s.y1, s.x2, s.y2);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->drawWidth, dick);
        }
        std::set<std::pair<double, double>> löcher;
        // In y the columns at x 9 and 55 run from 15 to 45; in x the rows at y 15 and 45 run from
        // 11 to 11 + 4 · 11 = 55. The last lower bolt is therefore (55, 45), where the short
        // stroke tested below begins.
        for (int k = 0; k < 5; ++k) {
            if (f.yrichtung)
                löcher.insert({{9, 15 + 7.5 * k}, {55, 15 + 7.5 * k}});
            else
                löcher.insert({{11 + 11.0 * k, 15}, {11 + 11.0 * k, 45}});
        }
        EXPECT_EQ(bolzen(), löcher);
        // The bolt numbers in size 8: down the left column, or along the upper row.
        const DrawOp* n = text("n");
        ASSERT_TRUE(n);
        EXPECT_EQ(n->fontSize, 8);
        EXPECT_EQ(n->x, f.yrichtung ? 12 : 54.5);
        EXPECT_EQ(n->y, f.yrichtung ? 12.5 : 10.5);
        // X-Richt: the short thick stroke beside the last lower bolt.
        const DrawOp* strich = linie(55, 45, 57.5, 45);
        EXPECT_EQ(strich != nullptr, !f.yrichtung);
        if (strich) {
            EXPECT_EQ(strich->drawWidth, dick);
        }
        // The axes, size 8.
        EXPECT_EQ(text("Y")->x, 30);
        EXPECT_EQ(text("Y")->y, 22);
        EXPECT_EQ(text("X")->x, 37);
        EXPECT_EQ(text("X")->fontSize, 8);
        EXPECT_EQ(linie(33, 30, 38, 30)->drawWidth, dünn);
        ASSERT_TRUE(text("BL"));
        EXPECT_EQ(text("BL")->fontSize, 10);
        // The yi and xi labels exclude each other, so both presence and absence are checked in
        // every case.
        for (const char* t : {"yi>0", "yi<0"}) EXPECT_EQ(text(t) != nullptr, f.yrichtung) << t;
        for (const char* t : {"xi>0", "xi<0"}) {
            EXPECT_EQ(text(t) != nullptr, !f.yrichtung) << t;
            if (!f.yrichtung) {
                EXPECT_EQ(text(t)->fontSize, 8);
            }
        }
        const DrawOp* b = text(f.brücke);
        const DrawOp* k = text(f.kopfträger);
        ASSERT_TRUE(b);
        ASSERT_TRUE(k);
        // Position and size stay the same for every language and direction; only the words change.
        // The comparison is exact.
        EXPECT_EQ(std::tie(b->x, b->y, b->fontSize), std::make_tuple(70.0, 30.0, 10.0));
        EXPECT_EQ(std::tie(k->x, k->y, k->fontSize), std::make_tuple(25.0, 2.0, 10.0));
        EXPECT_EQ(breite(), dünn);
        EXPECT_EQ(schrift(), 14);
    }
}

// ---------------------------------------------------------------------------- section

TEST_F(AnschlussskizzenTest, SectionByVariantAndBoltEnd) {
    using T = std::multiset<std::string>;
    // The labels that the nut side adds; variants 4 and 5 carry no others.
    const T mutter{"L2", "M", "tw"};
    // Takes the first set by value, so mutter stays unchanged and can be reused in several rows.
    const auto mit = [](T a, const T& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // variante selects the joint, and variante1 the bolt end: 0 draws the nut, 1 the thread in
    // variants 1 and 2 and nothing in the others. Unlike the two views, the section may leave the
    // pen thick, so a caller has to set its own width before drawing on; breite records which
    // width remains.
    const struct {
        int16_t variante, variante1;
        T texte;
        bool mutter, schaft, gewinde;
        int schraffur;  // thin 45-degree strokes, -1: some
        int breite;     // at the end
    } fälle[] = {
        {1, 0, mit(mutter, {"dS", "dh", "dw", "tw", "Lk", "Tc", "TI", "tS"}), true, true, false, -1,
         dick},
        {1,
         1,
         {"dS", "dh", "dw", "tw", "TI", "M", "Lk", "L2", "ts"},
         false,
         false,
         true,
         -1,
         dünn},
        // Plates 8 + 9 lines on the left, 8 + 9 on the right.
        {2, 0, mit(mutter, {"dh", "dw", "tw", "Lk", "Tc", "TI"}), true, true, false, 34, dick},
        {2, 1, {"dh", "dw", "tw", "TI", "M", "Lk", "L2"}, false, false, true, 34 + 2, dünn},
        // The plate 8 + 8, the tube walls 2 x (2 + 12).
        {3, 0, mit(mutter, {"dS", "dw", "dh", "Tc", "Lk", "LS", "tw"}), true, true, false, 44,
         dünn},
        {3, 1, {"dS", "dw", "dh", "Tc", "Lk", "LS", "tw"}, false, false, false, 44, dünn},
        {4, 0, mutter, true, true, false, 0, dick},
        {4, 1, {}, false, false, false, 0, dick},
        {5, 0, mutter, true, true, false, 0, dick},
        {5, 1, {}, false, false, false, 0, dick},
        // Neither nut nor thread: the nut alone, without its dimensions and the shank.
        {2, 2, {"dh", "dw", "tw", "TI"}, true, false, false, 34, dick},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.variante << " " << f.variante1);
        r->clear();
        skizzen.zeichneanschluss1(f.variante, f.variante1);
        // Case matters here: variant 1 writes "tS" with the nut but "ts" with the thread.
        EXPECT_EQ(texte(), f.texte);
        for (const DrawOp& t : r->opsOf(DrawOp::Kind::Text)) EXPECT_EQ(t.fontSize, 10) << t.text;

        // Everything on the head side moves by this offset, while the nut side stays where it is.
        const double s = f.variante == 3 ? 15 : 0;
        // Head and its washer, thick, 15 mm further right in variant 3.
        const DrawOp* kopf = linie(74 + s, 22.75, 74 + s, 37.25);
        ASSERT_TRUE(kopf);
        EXPECT_EQ(kopf->drawWidth, dick);
        EXPECT_TRUE(linie(66.7 + s, 18, 66.7 + s, 42));
        // Looks at the place the head must not occupy: x 89 when s is 0, x 74 when s is 15.
        EXPECT_FALSE(linie(74 + 15 - s, 22.75, 74 + 15 - s, 37.25));
        // Centre 62.5 plus radius 11.5 gives x 74, so the arc's reach ends exactly at the head's
        // line. Only the centre's x and the radius are compared.
        bool kopfbogen = false;
        for (const DrawOp& a : r->opsOf(DrawOp::Kind::Arc))
            kopfbogen = kopfbogen || (gleich(a.x, 62.5 + s) && gleich(a.rx, 11.5));
        EXPECT_TRUE(kopfbogen);
        // The bolt axis from x 6.
        EXPECT_TRUE(linie(6, 30, 10, 30));

        EXPECT_EQ(linie(13.5, 22.75, 13.5, 37.25) != nullptr, f.mutter);
        // The box from y 25 to 35 belongs to both bolt ends; the narrower one tested next appears
        // with the thread only.
        EXPECT_EQ(kasten(24, 25, 64 + s, 35) != nullptr, f.schaft || f.gewinde);
        EXPECT_EQ(kasten(24, 26, 54, 33.5) != nullptr, f.gewinde);
        if (f.schraffur < 0)
            EXPECT_GT(schraffur(), 0);
        else
            EXPECT_EQ(schraffur(), f.schraffur);
        EXPECT_EQ(breite(), f.breite);
        EXPECT_EQ(schrift(), 14);
    }
}

TEST_F(AnschlussskizzenTest, SectionDetailsOfThreadSpacerAndTube) {
    // Variant 2 with the thread: "Lk" ends at 66, "L2" at the top.
    skizzen.zeichneanschluss1(2, 1);
    // The greatest x of any horizontal line at y 66, which is the end of the dimension line
    // however many pieces it is drawn in.
    double lkEnde = 0;
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
        if (gleich(op.y, 66) && gleich(op.y2, 66)) lkEnde = std::max({lkEnde, op.x, op.x2});
    EXPECT_EQ(lkEnde, 66);
    EXPECT_TRUE(linie(55, 5, 55, 35));
    EXPECT_LT(text("L2")->y, 10);
    // A run-out stroke starts at the corner (54, 33.5) of the thread's box. It is thin and at 45
    // degrees, so schraffur counts it; the stroke at x 30 in the next check is thick and is left
    // out.
    EXPECT_EQ(linie(54, 33.5, 55, 34.5)->drawWidth, dünn);
    EXPECT_EQ(linie(30, 33.5, 31, 34.5)->drawWidth, dick);

    // Variant 1 with the nut: the left plate's line 54 stops at the spacer's corner (40, 14);
    // the line 50 goes on over the spacer's recess.
    r->clear();
    skizzen.zeichneanschluss1(1, 0);
    EXPECT_EQ(linie(30, 24, 40, 14)->drawWidth, dünn);
    EXPECT_FALSE(linie(41, 13, 42, 12));
    EXPECT_TRUE(linie(40, 10, 41, 9));
    EXPECT_TRUE(linie(38, 24, 40, 22));  // 62, the last line above the hole
    EXPECT_EQ(kasten(40, 14, 48, 24)->drawWidth, dick);
    EXPECT_TRUE(linie(40, 46, 40, 47));

    // Variant 3: the head-side "tw" starts at 79.2, "Lk" reaches 81.7; the welds.
    r->clear();
    skizzen.zeichneanschluss1(3, 0);
    // Either end may be the start, and the tolerance of 1e-4 is wider than that of gleich.
    bool tw = false;
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
        tw = tw ||
             (gleich(op.y, 53) && (std::abs(op.x - 79.2) < 1e-4 || std::abs(op.x2 - 79.2) < 1e-4));
    EXPECT_TRUE(tw);
    // The washer line at 66.7, moved by variant 3's 15 mm, gives 81.7; the extension line starts
    // at y 42, where the washer ends.
    EXPECT_TRUE(linie(81.7, 42, 81.7, 67));
    // Welds run at 45 degrees as well, but their width of 15 keeps them out of the hatching count.
    EXPECT_EQ(linie(41, 17, 43, 15)->drawWidth, naht);
    EXPECT_EQ(linie(40, 20, 42, 22)->drawWidth, dünn);
    EXPECT_EQ(linie(73, 38, 78, 43)->drawWidth, dünn);  // k = 11 of the lower wall
    EXPECT_TRUE(kasten(24, 25, 79, 35));
}

// ---------------------------------------------------------------------------- callers

TEST_F(AnschlussskizzenTest, PageDrawsIntoItsPictureBoxes) {
    // Two boxes, to show that the shared output moves from the first to the second with the second
    // call.
    platform::PictureBox Picture3, Picture4;
    Druckziel seite;
    ansichtzeichnen(seite, Picture3, 1, 2, "E", 12);
    EXPECT_EQ(seite.picturename, &Picture3);
    EXPECT_EQ(&common::ausgabe(), &Picture3.output());
    EXPECT_TRUE(common::vorschau());
    EXPECT_FALSE(Picture3.isHidden());
    // On a picture box thin is one pixel.
    EXPECT_EQ(common::ausgabe().DrawWidth(), 1);
    schnittzeichnen(seite, Picture4, 3, 0);
    EXPECT_EQ(&common::ausgabe(), &Picture4.output());
    // This holds because variant 3 ends with the thin pen; a variant that ends thick would leave
    // another width here.
    EXPECT_EQ(common::ausgabe().DrawWidth(), 1);
    // The pictures go with this test: back to the printer.
    common::ausgabestart(500, false, fenster);
}

TEST_F(AnschlussskizzenTest, SheetTakesTheseSketchesAndItsLanguageByCase) {
    project::Anschlussblattform form;
    blattskizzen(form, skizzen, 2, "E", "D");
    // The form points at the caller's sketches instead of holding its own, so they must live as
    // long as the form uses them.
    EXPECT_EQ(form.zeichnungen, &skizzen);
    EXPECT_EQ(form.sprache, "E");
    EXPECT_EQ(form.schnittversatz, 74);
    // The form still holds "E" from the call above, so each call must overwrite the language: fall
    // 2 takes the first one passed, 0 and 1 the second.
    for (int16_t fall : {0, 1}) {
        blattskizzen(form, skizzen, fall, "E", "D");
        EXPECT_EQ(form.sprache, "D");
    }
    // The section 74 mm lower, at -100 or -70 for variant 3; the vertical origin restored.
    for (int16_t variante : {1, 3}) {
        r->clear();
        // A value other than zero, so that restoring the origin can be told from resetting it to
        // 0.
        common::ausgabe().setScaleTop(-20);
        project::schnittimblatt(skizzen, variante, 0, form.schnittversatz);
        EXPECT_EQ(common::ausgabe().ScaleTop(), -20);
        const DrawOp* achse = linie(6, 30, 10, 30);
        ASSERT_TRUE(achse);
        // Page position is the coordinate minus the scale origin: 6 − (−100) = 106, or 76 for
        // variant 3. Vertically, 30 − (−20 − 74) = 124.
        EXPECT_EQ(achse->pageX, (variante == 3 ? 70 : 100) + 6);
        EXPECT_EQ(achse->pageY, 20 + 74 + 30);
    }
}

// ---------------------------------------------------------------------------- one page

// The sketches as the sheet places them: the views 10 mm below the sheet's origin at
// ScaleLeft -100, the sections 74 mm below it at -100 or -70. The sheet shows one view and one
// section; this page stacks the sections in rows 66 mm apart and shows a second column
// shifted 98 mm to the left.
void musterseite(Anschlussskizzen& s) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(14);
    // Sets both origins for one view and returns the vertical one to 0, so the next placement
    // doesn't depend on this one.
    const auto ansicht = [&](double links, const auto& zeichne) {
        a.setScaleLeft(links);
        a.setScaleTop(-10);
        zeichne();
        a.setScaleTop(0);
    };
    ansicht(-100, [&] { s.zeichneanschlussB(2, "D"); });
    ansicht(-2, [&] { s.zeichneanschluss(1, 0, 12); });
    // Sets only the row; schnittimblatt adds the 74 mm itself and chooses the horizontal origin by
    // variant.
    const auto schnitt = [&](int zeile, int16_t variante, int16_t variante1) {
        a.setScaleTop(-66.0 * zeile);
        project::schnittimblatt(s, variante, variante1, 74);
        a.setScaleTop(0);
    };
    // Calls the sketch directly, because schnittimblatt would replace the horizontal origin with
    // its own. The 74 mm therefore have to be included here: row 2 starts at 2 · 66 + 74 = 206 mm.
    const auto linksdavon = [&](int zeile, int16_t variante, int16_t variante1) {
        a.setScaleLeft(-2);
        a.setScaleTop(-66.0 * zeile - 74);
        s.zeichneanschluss1(variante, variante1);
        a.setScaleTop(0);
    };
    schnitt(0, 3, 0);
    // The PDF test measures pixels of this section, so moving it to another row or column means
    // changing the coordinates there.
    schnitt(1, 2, 0);
    linksdavon(1, 1, 0);
    schnitt(2, 1, 1);
    linksdavon(2, 4, 0);
}

TEST_F(AnschlussskizzenTest, OnePageWithEverySketchFitsThePrintableArea) {
    musterseite(skizzen);
    platform::DrawingOutput& a = common::ausgabe();
    // The PDF page's drawing area is 200 x 287 mm; texts one line high.
    for (const DrawOp& op : r->ops()) {
        double links = std::min(op.pageX, op.pageX2), rechts = std::max(op.pageX, op.pageX2);
        double oben = std::min(op.pageY, op.pageY2), unten = std::max(op.pageY, op.pageY2);
        if (op.kind == DrawOp::Kind::Text) {
            // TextWidth and TextHeight depend on the current font size, so the recorded size is
            // set before measuring.
            a.setFontSize(op.fontSize);
            links = op.pageX, rechts = op.pageX + a.TextWidth(op.text);
            oben = op.pageY, unten = op.pageY + a.TextHeight(op.text);
        } else if (op.kind == DrawOp::Kind::Arc) {
            // Partial arcs are measured as full circles, which can only make the check stricter.
            links = op.pageX - op.rx, rechts = op.pageX + op.rx;
            oben = op.pageY - op.ry, unten = op.pageY + op.ry;
        }
        EXPECT_GE(links, 0) << op.text;
        EXPECT_GE(oben, 0) << op.text;
        EXPECT_LE(rechts, 200) << op.text;
        EXPECT_LE(unten, 287) << op.text;
    }
}

TEST_F(AnschlussskizzenTest, PdfPageShowsEveryLabelThickOutlinesAndThinHatching) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path ordner = fs::temp_directory_path() / ("skizzen-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pdf = ordner / "skizzen.pdf";
    common::druckerwählen(platform::pdfPrinterName, pdf);
    // Starts the output again so that drawing goes to the printer just chosen; EndDoc then has to
    // come before the file is read.
    common::ausgabestart(500, false, fenster);
    musterseite(skizzen);
    common::ausgabe().EndDoc();
    ASSERT_TRUE(fs::exists(pdf));

    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    // Requires pdftotext on the search path; if it can't be started, the wait returns false and
    // the test ends here. The same goes for pdftoppm below.
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
    // The labels depend on the calls in musterseite: "Brücke" needs language "D", "BLm" the inner
    // columns, "P9" and "P10" two webs, "LS" variant 3, and "ts" the thread of variant 1.
    for (const char* t :
         {"Brücke", "Kopfträger", "xi>0", "xi<0", "BLm", "HS", "zi>0", "zi<0", "P10", "P9", "LS",
          "dS",     "tS",         "ts",   "TI",   "Tc",  "Lk", "L2",   "dh",   "dw",  "tw"})
        EXPECT_TRUE(gelesen.contains(QString::fromUtf8(t))) << t;

    // Rendered at 400 dpi: the left plate's outer face of variant 2 (row 1 at x 100, 66 + 74
    // mm down) is thick; the joint's extension line below it and a hatching line are thin.
    QProcess bild;
    // Given without an extension, because pdftoppm appends ".png" itself; -singlefile keeps it
    // from adding a page number.
    const fs::path png = ordner / "seite";
    bild.start("pdftoppm",
               {"-r", "400", "-png", "-singlefile", QString::fromStdString(pdf.string()),
                QString::fromStdString(png.string())});
    ASSERT_TRUE(bild.waitForFinished(60000));
    QImage seite(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(seite.isNull());
    // About 15.75 pixels per millimetre.
    constexpr double proMm = 400 / 25.4;
    // Dark pixels in the pixel row at y within 0.9 mm of x (mm on the drawing area, 5 mm margin).
    const auto dunkel = [&](double xmm, double ymm) {
        const int y = static_cast<int>(std::lround((ymm + 5) * proMm));
        const int mitte = static_cast<int>(std::lround((xmm + 5) * proMm));
        int n = 0;
        // 14 pixels each way are 0.89 mm, 29 pixels in all. The window must hold just the line
        // measured, since every dark pixel in it counts towards the width.
        for (int x = mitte - 14; x <= mitte + 14; ++x)
            if (qGray(seite.pixel(x, y)) < 128) ++n;
        return n;
    };
    // The page origin of variant 2: x 100 from its scale origin, y from one row of 66 mm plus the
    // section offset of 74 mm.
    const double x0 = 100, y0 = 66 + 74;
    const int außenfläche = dunkel(x0 + 24, y0 + 52);
    const int hilfslinie = dunkel(x0 + 44, y0 + 57);
    // A 45-degree line cut along a pixel row looks about 1.4 times as wide as it is, so it is
    // compared with the thick face and not with the extension line.
    const int schraffurlinie = dunkel(x0 + 26, y0 + 12);  // x + y = 38
    EXPECT_GT(hilfslinie, 0);
    // Thick is twice thin, less one pixel for rounding: 3 dark pixels for the thin line demand at
    // least 5 for the face.
    EXPECT_GE(außenfläche, 2 * hilfslinie - 1);
    EXPECT_GT(schraffurlinie, 0);
    EXPECT_LT(schraffurlinie, außenfläche);
    // Setting the variable to any value, even an empty one, keeps the PDF and the picture for
    // inspection.
    if (!getenv("SKIZZEN_BEHALTEN")) fs::remove_all(ordner);
}

}  // namespace
}  // namespace torvel::solo
