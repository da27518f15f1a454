// The classes S and C of the runway and the EN 1991-3 tables both project programs print,
// on the recorder with the German print texts and number format.
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"
#include "project/compute/Bahnlastklassen.h"
#include "project/report/Bahnlasttabellen.h"

namespace torvel::project {
namespace {

using platform::DrawOp;
using platform::test::boxWidth;
using platform::test::lineWidth;
using platform::test::textAt;

// Sets just the texts the class S cases need; the numeric fields keep their defaults. With kq and
// stufen left at "0" the spectrum class comes from the Q text.
Bahnlastbasis basis(const std::string& u, const std::string& q, const std::string& kq = "0",
                    const std::string& stufen = "0") {
    Bahnlastbasis b;
    b.utext = u;
    b.qtext = q;
    b.kq = kq;
    b.stufen = stufen;
    return b;
}

// The expected names follow U + Q - 5, with the steps below C0 named C01 and C02. U5 and Q3 give
// 3, so C3; U3 and Q1 give -1, so C01; U0 and Q0 give -5, so C02.
TEST(Bahnlastklassen, ClassCFromUAndQ) {
    struct Fall {
        const char *u, *q, *c;
    };
    for (const Fall f : {Fall{"U5", "Q3", "C3"}, Fall{"U2", "Q2", "C01"}, Fall{"U0", "Q0", "C02"},
                         Fall{"U9", "Q5", "C9"}, Fall{"U3", "Q1", "C01"}, Fall{"U4", "Q1", "C0"}})
        EXPECT_EQ(cklassebahnlasten(f.u, f.q), f.c) << f.u << f.q;
    EXPECT_EQ(klassennummer("U"), 0);
    EXPECT_EQ(klassennummer("Q12"), 12);
}

// The class is U + Q - 5, held at S0 from below: U1 and Q2 would give -2. A kQ other than 0 takes
// the place of the Q text, so U5 with text Q5 and kQ 0.125 with steps is Q2 and gives S2, not S5.
// The comma in "0,125" has to be read like a point.
TEST(Bahnlastklassen, ClassSWithAndWithoutHookDeadLoad) {
    struct Fall {
        Bahnlastbasis b;
        float lam;
        const char* s;
    };
    // kQ' by hand: ((lam + kQ^(1/3)) / (lam + 1))^3.
    //   lam 0.2, kQ 0.125: (0.7 / 1.2)^3 = 0.198495 -> Q3
    //   lam 0.05, kQ 0.125: (0.55 / 1.05)^3 = 0.143721 -> Q3
    //   lam 0, kQ 0.2 with steps: 0.2 -> Q3; kQ 0.125 with steps: 0.125 -> Q2
    const Fall fälle[] = {
        {basis("U5", "Q3"), 0, "S3"},
        {basis("U1", "Q2"), 0, "S0"},
        {basis("U5", "Q1", "0.2", "4"), 0, "S3"},
        {basis("U5", "Q5", "0.125", "4"), 0, "S2"},
        {basis("U5", "Q0", "0.125"), 0.2f, "S3"},
        {basis("U6", "Q1", "0,125"), 0.05f, "S4"},
        {basis("U2", "Q0", "0.0313"), 0.009f, "S0"},
        {basis("U9", "Q0", "0.9", "2"), 0, "S9"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(sklassebahnlasten(f.b, f.lam), f.s) << f.b.utext << f.b.qtext << " " << f.lam;
    EXPECT_NEAR(spektrumfaktormitlast(0.125f, 0.2f), 0.198495f, 1e-6);
    EXPECT_NEAR(spektrumfaktormitlast(0.125f, 0.05f), 0.143721f, 1e-6);
    // A bound stays in the lower class.
    EXPECT_EQ(spektrumklasse(0.25f), 3);
    // The next step above 0.25 already counts as class 4, so the bound is compared without a
    // tolerance.
    EXPECT_EQ(spektrumklasse(0.2500001f), 4);
    EXPECT_EQ(spektrumklasse(0.0313f), 0);
    EXPECT_EQ(spektrumklasse(0.5f), 4);
    EXPECT_EQ(spektrumklasse(0.51f), 5);
}

// The values are picked by their index in the array: 1, 8 and 9 become numbers, while kQ at 3
// stays text and keeps its comma. The three texts after the array are the step count, U and Q, in
// that order.
TEST(Bahnlastklassen, BaseValuesAsNumbers) {
    std::array<std::string, 18> wert;
    wert[1] = "20000";
    wert[3] = "0,25";
    wert[8] = "55";
    wert[9] = "0.3";
    const Bahnlastbasis b = bahnlastbasis(wert, "3", "U4", "Q2");
    EXPECT_FLOAT_EQ(b.span, 20000);
    EXPECT_FLOAT_EQ(b.schienenkopf, 55);
    EXPECT_FLOAT_EQ(b.reibwert0, 0.3f);
    EXPECT_EQ(b.kq, "0,25");
    EXPECT_EQ(b.stufen, "3");
    EXPECT_EQ(b.utext + b.qtext, "U4Q2");
}

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

// The tables draw through the common print functions, so the fixture installs a recorder there and
// the tests ask it what was drawn and where. TearDown takes the recorder out and resets the
// locale, or later tests in the same process would inherit both.
class BahnlasttabellenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // The expected numbers still have a decimal point and no group separator, such as
        // 12345.68, so the tables must not format them by this locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        common::drucktextelesen(std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                "ZProjektPrinttxt.D");
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        // druckersetzen takes ownership, so the pointer has to be fetched before the move. It is
        // only borrowed and must not be used once TearDown has replaced the recorder.
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
        r->clear();
        r->setFontSize(12);
        dünn = common::strichstärke(1);
        dick = common::strichstärke(2);
    }
    void TearDown() override {
        common::druckersetzen(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    // The text ends at x.
    bool endetbei(const std::string& text, double x, double y) const {
        // Numbers are printed flush right, so their left edge is x less the text width. The width
        // is measured at the time of the check, after the table is drawn, and so in the font the
        // table leaves behind.
        return textAt(*r, text, x - r->TextWidth(text), y);
    }
    const std::string& t(int n) const { return common::drucktext(n); }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
    int dünn = 0, dick = 0;
};

TEST_F(BahnlasttabellenTest, ClassBoxAndFactorTable) {
    ASSERT_NE(dick, dünn);
    klassenkasten(30, "S3", "C02");
    EXPECT_EQ(boxWidth(*r, 0, 30, 175, 46), dick);
    EXPECT_EQ(lineWidth(*r, 20, 30, 20, 46), dünn);
    EXPECT_EQ(lineWidth(*r, 0, 38, 175, 38), dünn);
    EXPECT_TRUE(textAt(*r, "S3", 4, 31));
    EXPECT_TRUE(textAt(*r, "C02", 4, 39));
    EXPECT_TRUE(textAt(*r, t(425), 24, 31));
    EXPECT_TRUE(textAt(*r, t(436), 24, 39));

    r->clear();
    faktorentabelle(51, 1.15f, 0.5f, 1.5f, 1.25f);
    EXPECT_EQ(boxWidth(*r, 0, 51, 175, 123), dick);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(lineWidth(*r, 0, 51 + 8 * i, 175, 51 + 8 * i), dünn);
    EXPECT_EQ(lineWidth(*r, 40, 59, 40, 123), dünn);
    const DrawOp* titel = r->findText(t(424));
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->bold);
    // phi6 = 0.5 (1 + 1.15) = 1.075; masks "#0.##0" and "#0.#0" give fixed decimals.
    const char* wert[] = {"1.10", "1.150", "0.500", "1.0", "1.50", "1.075", "1.0", "1.25"};
    // Rows 6 and 7 share the index 6, so the indices are listed by row and not counted up.
    const char* index[] = {"1", "2", "3", "4", "5", "6", "6", "7"};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(textAt(*r, wert[i - 1], 24, 52 + 8 * i + 1));
        EXPECT_TRUE(textAt(*r, index[i - 1], 6.5, 52 + 8 * i + 1));
        EXPECT_TRUE(textAt(*r, t(425 + i), 44, 52 + 8 * i + 1));
        EXPECT_TRUE(textAt(*r, "ϕ", 4, 52 + 8 * i));
    }
    EXPECT_TRUE(textAt(*r, t(435), 2, 126));
    EXPECT_EQ(r->findText(t(435))->fontSize, 8);
    EXPECT_EQ(r->FontSize(), 16);
    EXPECT_EQ(r->FontName(), "Times New Roman");
}

TEST_F(BahnlasttabellenTest, FourWheelLoadsByPositionAndWheel) {
    Radlasten4 q;
    q.qcA1 = {12345.678f, 2, 3, 4};
    // -8.125 is an exact float and so a true tie: it has to print as -8.13, rounded away from
    // zero.
    q.qhA1 = {5, 6, 7, -8.125f};
    q.qcA2 = {9, 10, 11, 12};
    q.qhA2 = {13, 14, 15, 0.004f};
    radlasttabelle4(100, q, false);
    EXPECT_EQ(boxWidth(*r, 0, 100, 175, 164), dick);
    EXPECT_EQ(lineWidth(*r, 0, 156, 175, 156), dünn);
    // The expected -1 means that no separate line lies on the lower edge of the box. With the last
    // argument true the box is one row of 8 higher, down to 172, and a thin line divides it at
    // 164.
    EXPECT_EQ(lineWidth(*r, 0, 164, 175, 164), -1);
    EXPECT_EQ(lineWidth(*r, 147, 100, 147, 164), dünn);
    EXPECT_TRUE(textAt(*r, t(14) + " (Pos.A1)", 1, 101));
    EXPECT_TRUE(textAt(*r, t(16), 1, 117));
    EXPECT_TRUE(textAt(*r, t(14) + " (Pos.A2)", 1, 133));
    EXPECT_TRUE(textAt(*r, t(18), 1, 149));
    EXPECT_TRUE(textAt(*r, " Qc1.1max", 65, 101));
    EXPECT_TRUE(textAt(*r, " Qh2.2min", 149, 117));
    EXPECT_TRUE(textAt(*r, " Qc2.1max", 121, 133));
    EXPECT_TRUE(textAt(*r, " Qh1.2min", 93, 149));
    EXPECT_TRUE(endetbei("12345.68", 88, 109));
    EXPECT_TRUE(endetbei("-8.13", 172, 125));
    EXPECT_TRUE(endetbei("11.00", 144, 141));
    EXPECT_TRUE(endetbei("0.00", 172, 157));

    r->clear();
    radlasttabelle4(100, q, true);
    EXPECT_EQ(boxWidth(*r, 0, 100, 175, 172), dick);
    EXPECT_EQ(lineWidth(*r, 0, 164, 175, 164), dünn);
    EXPECT_EQ(lineWidth(*r, 147, 100, 147, 164), dünn);
}

// hltabelle is given its top edge, while the other two start 4 below the current print position:
// 40 leads to a box from 44, and 70 to one from 74.
TEST_F(BahnlasttabellenTest, HorizontalForceTables) {
    hltabelle(20, 15.5f);
    EXPECT_EQ(boxWidth(*r, 0, 20, 175, 28), dick);
    EXPECT_TRUE(textAt(*r, t(421) + " (+X, -X)", 2, 21));
    EXPECT_TRUE(endetbei("15.50", 172, 21));

    r->setCurrentY(40);
    hbtabelle(80.25f, 60);
    EXPECT_EQ(boxWidth(*r, 0, 44, 175, 60), dick);
    EXPECT_EQ(lineWidth(*r, 131.25, 52, 131.25, 60), dünn);
    EXPECT_TRUE(textAt(*r, t(434), 2, 45));
    EXPECT_TRUE(textAt(*r, "HB2min", 133.25, 53));
    // Both rails get the same forces.
    EXPECT_TRUE(endetbei("80.25", 42, 53));
    EXPECT_TRUE(endetbei("80.25", 130, 53));
    EXPECT_TRUE(endetbei("60.00", 86, 53));
    EXPECT_TRUE(endetbei("60.00", 173, 53));

    r->setCurrentY(70);
    httabelle({1.5f, -2.25f}, {3, 4}, 16, 18);
    EXPECT_EQ(boxWidth(*r, 0, 74, 175, 98), dick);
    EXPECT_TRUE(textAt(*r, t(422) + " (+X, -X)", 2, 75));
    EXPECT_TRUE(textAt(*r, t(16), 2, 83));
    EXPECT_TRUE(textAt(*r, t(18), 2, 91));
    EXPECT_TRUE(textAt(*r, "HT2", 126, 83));
    EXPECT_TRUE(endetbei("1.50", 114, 83));
    EXPECT_TRUE(endetbei("-2.25", 170, 83));
    EXPECT_TRUE(endetbei("4.00", 170, 91));
}

TEST_F(BahnlasttabellenTest, SkewingTableAndClosingTable) {
    r->setCurrentY(10);
    // The four columns are 38.5 wide and start at 21. A number ends 1.5 left of the next column
    // line: 2.50 stands in the second column, from 59.5 to 98, and ends at 96.5.
    schräglauftabelle4(" -X ; ", 17, {-12.345f, {1, 2.5f, -3, 1234.5f}});
    EXPECT_EQ(boxWidth(*r, 0, 14, 175, 30), dick);
    for (double x : {21.0, 59.5, 98.0, 136.5}) EXPECT_EQ(lineWidth(*r, x, 22, x, 30), dünn);
    EXPECT_TRUE(textAt(*r, t(288) + ": " + t(287) + " -X ; " + t(17), 2, 15));
    EXPECT_TRUE(textAt(*r, "S    -12.35", 2, 23));
    EXPECT_TRUE(textAt(*r, "HS1.2", 60.5, 23));
    EXPECT_TRUE(endetbei("2.50", 96.5, 23));
    EXPECT_TRUE(endetbei("-3.00", 135, 23));
    EXPECT_TRUE(endetbei("1234.50", 173.5, 23));

    r->clear();
    r->setCurrentY(50);
    // The last argument is the height: four rows of 8 with column lines, down to 85, and one row
    // without them, down to 93. This table starts 3 below the current position, not 4.
    qctabelle4({1, 2, 3, 4}, {5, 6, 7, 8.5f}, 40);
    EXPECT_EQ(boxWidth(*r, 0, 53, 175, 93), dick);
    EXPECT_EQ(lineWidth(*r, 0, 93, 175, 93), dünn);
    EXPECT_EQ(lineWidth(*r, 63, 53, 63, 85), dünn);
    EXPECT_TRUE(textAt(*r, " Qc2.2min", 149, 54));
    EXPECT_TRUE(textAt(*r, " Qc1.1min", 65, 70));
    EXPECT_TRUE(endetbei("1.00", 88, 62));
    EXPECT_TRUE(endetbei("8.50", 172, 78));
}

}  // namespace
}  // namespace torvel::project
