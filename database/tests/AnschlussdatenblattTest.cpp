#include <gtest/gtest.h>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/anschluss/Anschlussdaten.h"
#include "database/anschluss/Anschlussdatenblatt.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;
using test::Testinstallation;

class AnschlussdatenblattTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        fenster.testansicht = false;  // the recorder stands in for the printer
    }
    void speichern(const std::string& name, const Anschlusssatz& satz) {
        ASSERT_TRUE(schreibeAnschluss(fenster.pathdbanschluss / name, satz));
    }
    const DrawOp* text(const std::string& t) const { return inst.drucker->findText(t); }
    bool hat(const std::string& t) const { return text(t) != nullptr; }

    Testinstallation inst;
    Datenbank fenster;
};

// Kind "Seitl", one column, variant A with nut.
Anschlusssatz seitlich() {
    return {"Werk",
            "01.02.2026",
            {2, 0, 0},
            {"-60", "0", "60"},
            {},
            0,
            {"300", "200", "20", "22", "37", "30", "38", "10", "20", "4"}};
}

TEST_F(AnschlussdatenblattTest, SideConnectionWithOneColumn) {
    speichern("S1", seitlich());
    anschlussdatenblatt(fenster, "S1");
    EXPECT_EQ(fenster.drucktastenwert, druckartAnschluss);
    EXPECT_EQ(fenster.seitenzahl, 0);
    EXPECT_TRUE(hat(common::drucktext(174)));
    ASSERT_TRUE(hat("S1"));
    EXPECT_EQ(text("S1")->fontSize, 20);
    for (const char* t :
         {"BL =", "HS =", "M =", "dh =", "dw =", "L2 =", "Lk =", "Tc =", "TI =", "tw ="})
        EXPECT_TRUE(hat(t)) << t;
    EXPECT_FALSE(hat("BLm="));
    EXPECT_FALSE(hat("dS ="));
    // The largest coordinate on top, values right-aligned at x 55 with a decimal point.
    ASSERT_TRUE(hat("Z3  =") && hat("Z1  ="));
    EXPECT_LT(text("Z3  =")->pageY, text("Z1  =")->pageY);
    const DrawOp* unten = text("-60.00");
    ASSERT_TRUE(unten);
    EXPECT_EQ(unten->pageY, text("Z1  =")->pageY);
    inst.drucker->setFontSize(unten->fontSize);
    EXPECT_NEAR(unten->pageX + inst.drucker->TextWidth("-60.00"), 55, 0.01);
    EXPECT_TRUE(hat("300.00"));
    // Bolt-row sketch at x 100, y 10; section sketch at x 100, y 76; bolt data from y 95.
    EXPECT_TRUE(hat("zi>0"));
    EXPECT_EQ(text("M =")->pageY, 95);
    // The footer names the window.
    EXPECT_TRUE(inst.drucker->findText("Datenbank", true));
    EXPECT_EQ(inst.drucker->pageCount(), 1);
}

TEST_F(AnschlussdatenblattTest, TwoColumnsVariantBShowBothRowsAndThirteenValues) {
    Anschlusssatz s = seitlich();
    s.code = {1, 0, 0};
    s.löcher2 = {"-30", "30"};
    s.maße = {"300", "250", "200", "20", "22", "37", "30", "45", "10", "20", "40", "10", "4.5"};
    speichern("S2", s);
    anschlussdatenblatt(fenster, "S2");
    for (const char* t : {"BLm=", "mZ2  =", "mZ1  =", "nZ3  =", "dS =", "tS =", "tw ="})
        EXPECT_TRUE(hat(t)) << t;
    EXPECT_FALSE(hat("Z3  ="));
    EXPECT_EQ(text("mZ2  =")->pageX, 60);
    EXPECT_EQ(text("mZ2  =")->pageY, text("nZ3  =")->pageY);
    // The last line is tw with the thirteenth value.
    EXPECT_EQ(text("4.50")->pageY, text("tw =")->pageY);
}

TEST_F(AnschlussdatenblattTest, CrossingConnectionsByDirection) {
    Anschlusssatz x{"Werk",
                    "D",
                    {2, 2, 1},
                    {"-40", "40"},
                    {},
                    0,
                    {"300", "20", "22", "37", "30", "34", "0", "20", "4"}};
    speichern("X", x);
    anschlussdatenblatt(fenster, "X");
    EXPECT_TRUE(hat("X2  ="));
    EXPECT_FALSE(hat("HS ="));
    EXPECT_FALSE(hat("Tc ="));  // 0 with a thread
    EXPECT_TRUE(hat("xi>0"));   // plan sketch for X
    EXPECT_TRUE(hat("Brücke"));
    EXPECT_FALSE(hat(common::drucktext(197)));

    inst.drucker->clear();
    Anschlusssatz y = x;
    y.code = {2, 1, 0};
    y.nureineSpalte = 1;
    y.maße[6] = "10";
    y.maße[5] = "38";
    speichern("Y", y);
    anschlussdatenblatt(fenster, "Y");
    EXPECT_TRUE(hat("Y1  ="));
    EXPECT_TRUE(hat("yi>0"));
    ASSERT_TRUE(hat(common::drucktext(197)));
    EXPECT_GT(text(common::drucktext(197))->pageY, text("Y1  =")->pageY);
}

TEST_F(AnschlussdatenblattTest, VariantCAndALongListMoveTheirBlocks) {
    Anschlusssatz c = seitlich();
    c.code = {3, 0, 0};
    c.löcher.clear();
    for (int i = 0; i < 15; ++i) c.löcher.push_back(std::to_string(-140 + 20 * i));
    c.maße = {"300", "400", "20", "22", "37", "30", "58", "10", "40", "30", "4"};
    speichern("C", c);
    anschlussdatenblatt(fenster, "C");
    for (const char* t : {"LS =", "dS =", "tw ="}) EXPECT_TRUE(hat(t)) << t;
    EXPECT_FALSE(hat("TI ="));
    // The section sketch stands at x 70: its LS dimension in the middle of 40 to 79.
    ASSERT_TRUE(hat("LS"));
    EXPECT_NEAR(text("LS")->pageX, 70 + 59.5, 3);
    // Bolt data 5 mm below the list of fifteen.
    const double zeile = text("Z14  =")->pageY - text("Z15  =")->pageY;
    EXPECT_NEAR(text("M =")->pageY, text("Z1  =")->pageY + zeile + 5, 1e-4);
    EXPECT_GT(text("M =")->pageY, 95);
}

TEST_F(AnschlussdatenblattTest, MissingOrShortRecordPrintsNothingAndThePrintButtonRepeats) {
    anschlussdatenblatt(fenster, "fehlt");
    test::writeBytes(fenster.pathdbanschluss / "kurz", "W\r\nD\r\n2\r\n3\r\n");
    anschlussdatenblatt(fenster, "kurz");
    EXPECT_TRUE(inst.drucker->ops().empty());
    EXPECT_TRUE(inst.dialoge.shown().empty());

    speichern("S1", seitlich());
    fenster.datensatzname = "S1";
    fenster.drucktastenwert = druckartAnschluss;
    fenster.testansicht = true;
    fenster.druckertaste();
    EXPECT_TRUE(hat("S1"));
    EXPECT_TRUE(hat("Z3  ="));
    EXPECT_EQ(fenster.drucktastenwert, 0);
    EXPECT_TRUE(fenster.testansicht);
}

}  // namespace
}  // namespace torvel::database
