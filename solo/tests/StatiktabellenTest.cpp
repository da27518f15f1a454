// The factor legends, force and wheel tables, failure texts and the connection heading of the
// static chapter, on a recorder with the shipped print texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Drawing.h"
#include "platform/RecorderOutput.h"
#include "project/report/Katzradnachweis.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Fehlertexte.h"
#include "solo/report/statik/Lastfallausgabe.h"

namespace torvel::solo::statik {
namespace {

using platform::DrawOp;

// Stands in as the print window that ausgabestart needs; the printer button does nothing here.
struct Ziel : common::Druckfenster {
    void druckertaste() override {}
};

// Each test draws through the process-wide output, which SetUp replaces with a recorder, and then
// checks the recorded operations: text, position and font. The helpers below turn those operations
// into right edges and legend lines, so the tests can compare the layout without rendering a page.
class Statiktabellen : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        common::drucktextelesen(std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                "EProjektPrinttxt.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        // The raw pointer has to be taken before the move, because the recorder's ownership passes
        // to druckersetzen in the next statement.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        ziel.TMPPATH = ordner.path();
        // Runs after the recorder is installed and TMPPATH is set, so that the start of the output
        // goes to the recorder and finds the temporary folder.
        common::ausgabestart(297, false, ziel);
        // Drops whatever the start itself recorded; the tests count texts and look at the first
        // one, so they must see only their own drawing.
        r->clear();
        a().setFontName("Times New Roman");
        a().setFontSize(12);
        a().setCurrentY(40);
    }
    void TearDown() override {
        // Takes the recorder out of the global output. From here on r must not be used.
        common::druckersetzen(nullptr);
        // The default locale belongs to the whole process, so a test that called deutsch() would
        // otherwise change the number formats of the tests after it.
        QLocale::setDefault(QLocale::c());
    }
    static platform::DrawingOutput& a() { return common::ausgabe(); }
    static void deutsch() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The texts in the order they were drawn. zeilen() and the checks on front() and on column
    // indices depend on that order.
    std::vector<DrawOp> texte() const { return r->opsOf(DrawOp::Kind::Text); }
    // Right end of a drawn text at its own font.
    double ende(const DrawOp& op) const {
        // TextWidth measures with the output's current font, so the font the text was drawn in is
        // set for the measurement and the former one is put back afterwards. Without that, a call
        // between two drawing steps would change the later texts.
        const double g = a().FontSize();
        const std::string s = a().FontName();
        a().setFontName(op.fontName);
        a().setFontSize(op.fontSize);
        const double e = op.x + a().TextWidth(op.text);
        a().setFontName(s);
        a().setFontSize(g);
        return e;
    }
    // The legend's lines: Symbol letters with their index and value joined, items by "|".
    std::vector<std::string> zeilen() const {
        // Rebuilds rows from single texts. A factor is drawn as a Symbol letter, then its index,
        // then perhaps its value: three operations that become one item such as "Φ1  =1.1". Texts
        // in another font, such as the acceleration, are items of their own.
        std::vector<std::string> z;
        double y = -1e9;
        const std::vector<DrawOp> ops = texte();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const DrawOp& op = ops[i];
            std::string item = op.text;
            double yy = op.y;
            if (op.fontName == "Symbol" && i + 1 < ops.size()) {
                // The letter sits 0.6 above the index and value beside it, so its height is
                // shifted to theirs before rows are compared.
                yy = op.y + 0.6;
                // Advancing i here consumes the index, which would otherwise come round again as
                // an item of its own.
                item += ops[++i].text;
                // The value is optional: a factor may print its index alone, as Φ23 does below.
                // The next text is therefore taken only if it is not another letter and stands at
                // the same height.
                if (i + 1 < ops.size() && ops[i + 1].fontName != "Symbol" &&
                    std::abs(ops[i + 1].y - yy) < 1e-3)
                    item += ops[++i].text;
            }
            if (item.empty()) continue;
            // Only the height of the latest row is kept, so this relies on the legend being drawn
            // row by row. A difference above 0.001 opens a new row.
            if (z.empty() || std::abs(yy - y) > 1e-3) {
                z.push_back(item);
                y = yy;
            } else {
                z.back() += "|" + item;
            }
        }
        return z;
    }
    core::test::TempDir ordner;
    Ziel ziel;
    // Not owned; valid between SetUp and TearDown.
    platform::RecorderOutput* r = nullptr;
};

project::Legendenfaktoren faktoren(int16_t katzen) {
    project::Legendenfaktoren f;
    f.anzahlkatzen = katzen;
    f.fi2 = {1.2f, 1, 0.9f};
    // Only trolley 2 has a value here: C1 with two trolleys expects Φ22 as 1.3 from this array,
    // while Φ21 stays at the 1.2 of fi2.
    f.fi2c = {0, 1.3f, 0};
    f.fi5ka = {{{0, 1.5f, 1.2f}, {0, 1.1f, 1.4f}, {0, 1, 1}}};
    f.fi5kr = 1.5f;
    f.fipos = 1;
    f.fiL = 1.4f;
    f.fi7 = 1.25f;
    f.accA = 0.2f;
    f.accB = 0.15f;
    f.accprobe = 0.4f;
    f.accnot = 2.5f;
    f.hallenbetrieb = true;
    f.risikobeiwert = 1.1f;
    return f;
}

TEST_F(Statiktabellen, FactorLegendByGroupMemberAndCraneType) {
    const std::string antriebA = "Φ5kr  =1.5|Φpos  =1|acc  = 0.2[m/sec**2]";
    const std::string antriebB = "Φ5kr  =1.5|Φpos  =1|acc  = 0.15[m/sec**2]";
    // gruppe 1, 2 and 3 are the groups A, B and C. kombination is the internal number, which can
    // differ from the one in the name: dynamic C3 is 4, C4 is 5 and B5 is 9.
    struct Fall {
        const char* name;
        int16_t gruppe, kombination, katzen, bauteil, krantyp;
        bool halle;
        std::vector<std::string> zeilen;
    };
    // In group C the same number means different things by component: 6 is the trolley buffer for
    // the end carriage but the emergency stop for the girder, and C7 is 7 for the cantilever but 8
    // for the end carriage. A change to the numbering must keep these pairs apart.
    const Fall fälle[] = {
        {"A1 one trolley",
         1,
         1,
         1,
         feld,
         0,
         true,
         {"Φ1  =1.1|Φ2  =1.2|" + antriebA, "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1"}},
        {"A1 suspension crane girder",
         1,
         1,
         1,
         feld,
         2,
         true,
         {"Φ1  =1.1|Φ2  =1.2|" + antriebA,
          "γp1  =1.22|γp1f  =0.95|γp2  =1.34|γp4  =1.34|γn  =1.1"}},
        {"A1 suspension crane cantilever",
         1,
         1,
         1,
         kragarm,
         2,
         true,
         {"Φ1  =1.1|Φ2  =1.2|" + antriebA, "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1"}},
        // Φ2 exactly 1 prints 1.0, below 1 the index alone.
        {"A1 three trolleys",
         1,
         1,
         3,
         feld,
         0,
         true,
         {"Φ1  =1.1|Φ21  =1.2|Φ22  = 1.0|Φ23", antriebA,
          "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1"}},
        {"A3 three trolleys",
         1,
         3,
         3,
         feld,
         0,
         true,
         {"Φ1  = 1.0|Φ5ka1  =1.5|Φ5ka2  =1.4|Φ5ka3  =1", antriebA,
          "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1"}},
        {"B1 suspension crane cantilever",
         2,
         1,
         1,
         kragarm,
         2,
         true,
         {"Φ1  =1.1|Φ2  =1.2|" + antriebB,
          "γp1  =1.16|γp1f  =0.97|γp2  =1.22|γp4  =1.22|γp5  =1.22|γn  =1.1"}},
        {"B5 end carriage",
         2,
         9,
         1,
         kopfträger,
         0,
         true,
         {"Φ1  = 1.0", "γp1  =1.16|γp2  =1.22|γp5  =1.22|γp6  =1.16|γn  =1.1"}},
        {"C1 two trolleys, suspension crane",
         3,
         1,
         2,
         feld,
         2,
         true,
         {"Φ1  =1.1|Φ21  =1.2|Φ22  =1.3", "γp1  =1.1|γp1f  =1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"C3 dynamic outdoors",
         3,
         4,
         1,
         feld,
         0,
         false,
         {"Φ1  =1.1|Φ5kr  =1.5|Φ6  =1.1|acc  = 0.4[m/sec**2]",
          "γp1  =1.1|γp2  =1.1|γp5  =1.16|γp7  =1.1|γn  =1.1"}},
        {"C3 dynamic indoors",
         3,
         4,
         1,
         feld,
         0,
         true,
         {"Φ1  =1.1|Φ5kr  =1.5|Φ6  =1.1|acc  = 0.4[m/sec**2]",
          "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"C4 crane buffer",
         3,
         5,
         1,
         feld,
         0,
         true,
         {"Φ1  = 1.0|Φ7  =1.25|acc  = 0.15[m/sec**2]", "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"6 of the end carriage: trolley buffer",
         3,
         6,
         1,
         kopfträger,
         0,
         true,
         {"Φ1  = 1.0|Φ7  =1.25", "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"6 of the girder: emergency stop",
         3,
         6,
         1,
         feld,
         0,
         true,
         {"Φ1  = 1.0|Φ5kr  =1.5|Φ5ka  =1.5|acc  = 2.5[m/sec**2]",
          "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"7 of the end carriage: emergency stop",
         3,
         7,
         2,
         kopfträger,
         0,
         true,
         {"Φ1  = 1.0|Φ5kr  =1.5|Φ5ka1  =1.5|Φ5ka2  =1.4|acc  = 2.5[m/sec**2]",
          "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"7 of the cantilever: C7",
         3,
         7,
         1,
         kragarm,
         2,
         true,
         {"Φ1  = 1.0|ΦL  =1.4", "γp1  =1.1|γp1f  =1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
        {"8 of the end carriage: C7",
         3,
         8,
         1,
         kopfträger,
         0,
         true,
         {"Φ1  = 1.0|ΦL  =1.4", "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        // The previous legend may have moved the current height, so each case starts again from
        // the same place.
        a().setCurrentY(40);
        // A fresh copy for each case, so that the indoor flag of one case does not reach the next.
        project::Legendenfaktoren w = faktoren(f.katzen);
        w.hallenbetrieb = f.halle;
        faktorenlegende(f.gruppe, f.kombination, w, f.bauteil, core::einträgerkrantyp(f.krantyp));
        EXPECT_EQ(zeilen(), f.zeilen);
        EXPECT_EQ(texte().front().x, 6);
        EXPECT_EQ(texte().front().fontSize, 9);
    }
    // One trolley with Φ2 exactly 1: the number without decimals.
    r->clear();
    project::Legendenfaktoren w = faktoren(1);
    // The same value prints as " = 1.0" for trolley 2 in the three-trolley case above; the form
    // with one trolley is different.
    w.fi2[0] = 1;
    faktorenlegende(1, 1, w, feld, core::Krantyp::einträgerUntergurtkatze);
    EXPECT_EQ(zeilen().front(), "Φ1  =1.1|Φ2  =1|" + antriebA);
}

// With German as the default locale the legend still prints its values with a decimal point: both
// lines equal those of the first case of the test above.
TEST_F(Statiktabellen, LegendValuesUseTheCommaOfTheLocale) {
    deutsch();
    faktorenlegende(1, 1, faktoren(1), feld, core::Krantyp::einträgerUntergurtkatze);
    const std::vector<std::string> z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "Φ1  =1.1|Φ2  =1.2|Φ5kr  =1.5|Φpos  =1|acc  = 0.2[m/sec**2]");
    EXPECT_EQ(z[1], "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1");
}

TEST_F(Statiktabellen, PartialFactorLegendWithP1fForSuspensionCranes) {
    for (int16_t krantyp : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(krantyp);
        r->clear();
        a().setCurrentY(40);
        float x = 0, y = 0;
        teilsicherheitslegende(x, y, core::einträgerkrantyp(krantyp));
        EXPECT_NE(r->findText(common::drucktext(251)), nullptr);
        // Texts 252 to 258 explain the seven factors in order, so i = 1 reads 252 and i = 7 reads
        // 258.
        for (int i = 1; i <= 7; ++i)
            EXPECT_NE(r->findText(":  " + common::drucktext(251 + i)), nullptr) << i;
        // The entry for γp1f has no text of its own: it is text 252 of the first factor followed
        // by text 377.
        const auto* p1f =
            r->findText(":  " + common::drucktext(252) + "  " + common::drucktext(377));
        EXPECT_EQ(p1f != nullptr, krantyp == 2);
        // The first factor of a row stands at 10 mm.
        std::vector<double> xs;
        // One Symbol letter is drawn for each factor, so xs[i] is the left edge of entry i + 1;
        // γp1f comes last, at index 7.
        for (const DrawOp& op : texte())
            if (op.fontName == "Symbol") xs.push_back(op.x);
        ASSERT_EQ(xs.size(), krantyp == 2 ? 8u : 7u);
        EXPECT_NEAR(xs[0], 10, 1e-4);
        // Three factors fill a row, so the fourth and the seventh start again at the left edge.
        EXPECT_NEAR(xs[3], 10, 1e-4);
        EXPECT_NEAR(xs[6], 10, 1e-4);
        EXPECT_GT(xs[1], 60);
        if (krantyp != 2) continue;
        // γp1f starts a row below γp7's long text instead of writing over it.
        const auto* p7 = r->findText(":  " + common::drucktext(258));
        ASSERT_NE(p7, nullptr);
        EXPECT_NEAR(xs[7], 10, 1e-4);
        EXPECT_GT(p1f->y, p7->y);
    }
}

TEST_F(Statiktabellen, ColumnTitlesOfTheFourLayouts) {
    struct Fall {
        int16_t layout;
        std::vector<std::pair<std::string, double>> titel;
    };
    // Layout 0 sets five columns 27 mm apart; the others use a pitch of 23.5 mm. Layout 2 leaves
    // the places at 112.5 and 136 empty, so Mz keeps the position it has in layout 1. Layout 3
    // drops N, starts 3.5 mm further left and adds R at the end.
    const Fall fälle[] = {
        {0,
         {{"Qy [kN]", 42}, {"Qz [kN]", 69}, {"Mx [Nm]", 96}, {"My [Nm]", 123}, {"Mz [Nm]", 150}}},
        {1,
         {{"N [kN]", 42},
          {"Qy [kN]", 65.5},
          {"Qz [kN]", 89},
          {"Mx [Nm]", 112.5},
          {"My [Nm]", 136},
          {"Mz [Nm]", 159.5}}},
        {2, {{"Qx [kN]", 42}, {"Qy [kN]", 65.5}, {"N [kN]", 89}, {"Mz [Nm]", 159.5}}},
        {3,
         {{"Qy [kN]", 38.5},
          {"Qz [kN]", 62},
          {"Mx [Nm]", 85.5},
          {"My [Nm]", 109},
          {"Mz [Nm]", 132.5},
          {"R [kN]", 156}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.layout);
        r->clear();
        schnittkraftkopfET(f.layout);
        for (const auto& [titel, x] : f.titel) {
            const DrawOp* op = r->findText(titel);
            ASSERT_NE(op, nullptr) << titel;
            EXPECT_NEAR(op->x, x, 1e-9) << titel;
            EXPECT_EQ(op->fontSize, 10);
        }
        if (f.layout == 3) {
            EXPECT_EQ(r->findText("N [kN]"), nullptr);
        }
        if (f.layout == 1) {
            EXPECT_EQ(texte().size(), 6u);
        }
    }
    // A number beyond the four layouts draws no title, and the font size is 10 afterwards all the
    // same.
    r->clear();
    schnittkraftkopfET(4);
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(a().FontSize(), 10);
}

TEST_F(Statiktabellen, AngleTrolleyGirderRowWithAndWithoutR) {
    Schnittkrafttabelle t;
    // Every row of the column gets its own value, so a printed number reveals its source: k = 0
    // gives -1000 for N and k = 1 gives -2000 for Qy.
    for (int k = 0; k < 6; ++k) t(k, 15) = static_cast<float>(-1000 * (k + 1));
    // An R of zero is not printed at all, which leaves five numbers instead of six.
    for (float R : {12.5f, 0.0f}) {
        r->clear();
        schnittkraftzeileWK(50, t, R, 15);
        const std::vector<DrawOp> ops = texte();
        ASSERT_EQ(ops.size(), R != 0 ? 6u : 5u);
        // Numbers are right-aligned, so their right edges are compared. Each edge lies 16 mm to
        // the right of its title in layout 3: 38.5 + 16 = 54.5 for Qy and 156 + 16 = 172 for R.
        const double rand[] = {54.5, 78, 101.5, 125, 148.5, 172};
        for (std::size_t i = 0; i < ops.size(); ++i) {
            EXPECT_NEAR(ende(ops[i]), rand[i], 1e-4) << i;
            EXPECT_EQ(ops[i].y, 50);
        }
        EXPECT_EQ(ops[0].text, "-2.000000e+3") << "Qy first, no N";
        if (R != 0) {
            EXPECT_EQ(ops[5].text, "1.250000e+1");
        }
    }
}

// The wheel forces' masks of the crane wheels and the trolley wheels keep the decimal point
// under a comma locale.
TEST_F(Statiktabellen, WheelForcesKeepThePointUnderACommaLocale) {
    deutsch();
    // The closing 0 of the mask forces the places before it too: 1235.5 prints two decimals with
    // "#0" and three with "##0".
    EXPECT_EQ(project::radzahl(1235.5f, "#####0.#0"), "1235.50");
    EXPECT_EQ(project::radzahl(1235.5f, "#####0.##0"), "1235.500");
}

TEST_F(Statiktabellen, BasicLoadCaseTableForOneToThreeTrolleys) {
    Schnittkrafttabelle t;
    for (int z = 1; z <= 8; ++z) t(4, z) = static_cast<float>(100 * z);  // My names the row
    struct Fall {
        int16_t katzen;
        std::vector<std::string> marken;
        std::vector<int> zeilen;
    };
    const std::string e = common::drucktext(42), h = common::drucktext(43),
                      m = common::drucktext(44), l = common::drucktext(45);
    // Table columns 2 to 4 and 6 to 8 belong to trolleys 1 to 3, while 1 and 5 appear for any
    // number of trolleys. With one trolley the columns 3, 4, 7 and 8 are therefore skipped, and
    // its labels carry no number.
    const Fall fälle[] = {
        {1, {e, h, m, l}, {1, 2, 5, 6}},
        {2, {e, h + " 1", h + " 2", m, l + " 1", l + " 2"}, {1, 2, 3, 5, 6, 7}},
        {3,
         {e, h + " 1", h + " 2", h + " 3", m, l + " 1", l + " 2", l + " 3"},
         {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.katzen);
        r->clear();
        a().setCurrentY(40);
        float y = 0;
        lastfallausgabe(y, f.katzen, t);
        std::vector<DrawOp> marken, werte;
        for (const DrawOp& op : texte()) {
            // Labels start at x = 0. The My values are recognised by their right edge, 15 mm
            // beyond the title at 123.
            if (op.x == 0) marken.push_back(op);
            if (op.x != 0 && std::abs(ende(op) - 138) < 1e-3) werte.push_back(op);  // My
        }
        // The loop below indexes all four lists together, so unequal lengths must stop the test
        // here.
        ASSERT_EQ(marken.size(), f.marken.size());
        ASSERT_EQ(werte.size(), f.zeilen.size());
        // lastfallausgabe hands back the height of its first row through y.
        EXPECT_EQ(marken[0].y, y);
        for (std::size_t i = 0; i < marken.size(); ++i) {
            EXPECT_EQ(marken[i].text, f.marken[i]);
            // Each row stands beside its label.
            EXPECT_NEAR(werte[i].y, marken[i].y, 1e-9);
            EXPECT_EQ(werte[i].text, std::to_string(f.zeilen[i]) + ".000000e+2");
        }
    }
}

// In every language the basic load-case labels of the girder (trolley 3, wind, cantilever
// rows; first column's right edge 57 mm) and of the end carriage (with the buffer row; edge
// 55 mm) end before the widest number of the first column.
TEST_F(Statiktabellen, LoadCaseLabelsLeaveRoomForTheFirstColumn) {
    const std::filesystem::path texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    using Marken = std::vector<std::pair<int, const char*>>;
    // Each entry pairs a column edge with the text numbers and suffixes of its labels. The suffix
    // " 3" stands for the numbered trolley rows.
    const std::pair<double, Marken> tafeln[] = {
        {57, {{42, ""}, {43, " 3"}, {44, ""}, {45, " 3"}, {66, ""}, {375, ""}, {376, ""}}},
        {55, {{42, ""}, {43, " 3"}, {44, ""}, {45, " 3"}, {167, ""}}}};
    for (const char* sprache : {"D", "E", "F"}) {
        // Replaces the loaded print texts for the whole process; the next test gets the German
        // ones back through SetUp.
        common::drucktextelesen(texte / (std::string("EProjektPrinttxt.") + sprache));
        // Drawn for its side effect: it leaves the font the table uses, in which the widths below
        // are then measured.
        schnittkraftkopfET(0);
        for (const auto& [rand, marken] : tafeln) {
            // The left end of a right-aligned number with a minus sign and a two-digit negative
            // exponent. Labels start at 0, so their width is also their right end, and at least 1
            // mm must remain between the two.
            const double zahl = rand - a().TextWidth("-9,138344e-10");
            for (const auto& [nummer, zusatz] : marken) {
                const std::string m = common::drucktext(nummer) + zusatz;
                EXPECT_LT(a().TextWidth(m), zahl - 1) << sprache << " " << rand << " " << m;
            }
        }
    }
}

TEST_F(Statiktabellen, FailureTextShowsThePrintedCombinationNumber) {
    // Internal numbers 3 and 4 both print 3, and 5 and 6 both print 4, since each pair shares one
    // printed combination; 7 and 8 print 6 and 7. The remaining numbers here print unchanged.
    const std::pair<int16_t, std::string> fälle[] = {
        {1, "1"}, {3, "3"}, {4, "3"}, {5, "4"}, {6, "4"}, {7, "6"}, {8, "7"}, {9, "9"}, {12, "12"}};
    for (const auto& [n, text] : fälle) {
        // The old content must vanish: the text is assigned, not appended. The second call below
        // checks the same with an empty prefix.
        std::string f0 = "alt";
        fehlertextindex("Kopfträger 1 C", f0, n);
        EXPECT_EQ(f0, "Kopfträger 1 C" + text) << n;
        fehlertextindex("", f0, n);
        EXPECT_EQ(f0, text);
    }
}

TEST_F(Statiktabellen, ConnectionHeadingByKindAndDirection) {
    const std::string und = common::drucktext(199);
    struct Fall {
        int16_t kind, richtung, nur1;
        std::string richtungstext;  // empty: no direction line
        int16_t layout;
        std::string q1, q2;
    };
    // Kind 2 goes with table layout 1 and the indices y and z, kind 1 with layout 2 and x and y.
    // nur1 leaves out the second side, and direction 3 prints no direction line. The leading blank
    // for kind 1 is part of the expected text.
    const Fall fälle[] = {
        {2, 1, 0, "1 (-Z), " + und + " (+Y)", 1, "y", "z"},
        {1, 1, 0, " 1 (-Y), " + und + " (+X)", 2, "x", "y"},
        {1, 1, 1, " 1 (-Y)", 2, "x", "y"},
        {1, 2, 0, " 1 (-X), " + und + " (+Y)", 2, "x", "y"},
        {1, 3, 0, "", 2, "x", "y"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(::testing::Message() << f.kind << " " << f.richtung << " " << f.nur1);
        r->clear();
        a().setCurrentY(40);
        float cy = 0;
        ktatext1(f.kind, f.richtung, f.nur1, cy);
        const DrawOp* titel = r->findText(common::drucktext(37));
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(titel->fontSize, 20);
        ASSERT_NE(r->findText(common::drucktext(189) + "  " + common::drucktext(195)), nullptr);
        const DrawOp* richtung = r->findText(common::drucktext(190));
        EXPECT_EQ(richtung != nullptr, !f.richtungstext.empty());
        if (richtung != nullptr) {
            const DrawOp* rt = r->findText(f.richtungstext);
            ASSERT_NE(rt, nullptr);
            EXPECT_EQ(rt->y, richtung->y) << "one line";
            EXPECT_GT(rt->x, richtung->x);
        }
        EXPECT_NE(r->findText(f.layout == 2 ? "Qx [kN]" : "N [kN]"), nullptr);
        // Both layouts have an N column, so only its position tells them apart: third place at 89
        // or first place at 42.
        EXPECT_NEAR(r->findText("N [kN]")->x, f.layout == 2 ? 89 : 42, 1e-9);
        const DrawOp* zug = r->findText(common::drucktext(192));
        ASSERT_NE(zug, nullptr);
        // cy returns the height of this text, so the caller can continue from there.
        EXPECT_NEAR(zug->y, cy, 1e-4);
        EXPECT_NE(r->findText(common::drucktext(193) + f.q1), nullptr);
        EXPECT_NE(r->findText(common::drucktext(193) + f.q2), nullptr);
        // The left scale and font size that the heading leaves behind apply to whatever is drawn
        // next.
        EXPECT_EQ(a().ScaleLeft(), -20);
        EXPECT_EQ(a().FontSize(), 10);
    }
}

TEST_F(Statiktabellen, PointStressesFromOneRow) {
    Schnittkrafttabelle t;
    const float row[6] = {10, 2, 3, 400, 5000, 600};
    for (int k = 0; k < 6; ++k) t(k, 15) = row[k];
    // One row of seven coefficients per point. The first point uses all of them; the second has
    // negative and zero entries, so a lost sign or a swapped column shows up.
    project::Spannungspunkte C{{1e-3f, 2e-3f, 3e-3f, 4e-5f, 5e-6f, 6e-6f, 0.5f},
                               {-1e-3f, 0, 1e-3f, 0, -5e-6f, 0, 0.25f}};
    for (float w : {0.0f, 8.0f}) {
        // Made anew in each pass, so the result with w = 8 cannot contain that with w = 0. Results
        // count from 1: the first row of C fills index 1.
        project::Punktspannungen s(2);
        // For point 1 without w, σ is 1000 (0.01 + 0.025 + 0.0036) = 38.6; w = 8 adds 1000 * 8 *
        // 0.5 = 4000.
        punktspannungen(t, 15, C, 2, s, w);
        // σ = 1000 (c1 N + c5 My + c6 Mz) + 1000 w c7; τ = 1000 (c2 Qy + c3 Qz + c4 Mx).
        EXPECT_NEAR(s.σ[1], 1000 * (1e-3 * 10 + 5e-6 * 5000 + 6e-6 * 600) + 1000 * w * 0.5, 1e-3);
        // Shear does not depend on w: 1000 (0.004 + 0.009 + 0.016) = 29 in both passes.
        EXPECT_NEAR(s.τ[1], 1000 * (2e-3 * 2 + 3e-3 * 3 + 4e-5 * 400), 1e-3);
        // Point 2 gives 1000 (-0.01 - 0.025) = -35 without w, and -35 + 2000 = 1965 with w = 8.
        EXPECT_NEAR(s.σ[2], 1000 * (-1e-3 * 10 - 5e-6 * 5000) + 1000 * w * 0.25, 1e-3);
        EXPECT_NEAR(s.τ[2], 1000 * (1e-3 * 3), 1e-4);
    }
}

}  // namespace
}  // namespace torvel::solo::statik
