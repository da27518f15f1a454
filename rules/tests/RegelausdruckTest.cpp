/*
 * Checks the rule texts of the forms against the message number each check ends on, mostly through
 * tables handed to erwarte. Number 0 means accepted without any message; otherwise the rule must
 * be refused and the last message must match. Several checks also take the section code, since it
 * decides which variable names exist and which flange the AS rule has to name. The lookup
 * functions for variables and operators are tested directly by their table numbers.
 */
#include <gtest/gtest.h>

#include "rules/Regelausdruck.h"
#include "rules/tests/Pruefungsfall.h"

namespace torvel::rules {
namespace {

using test::erwarte;
using test::Fall;

TEST(Bereichsregel, WidthRules) {
    // A width range needs a step in brackets, and the step may fill the whole range but not exceed
    // it: 300-400(100) passes, while 300-350(100) has a span of only 50 and gives 17. One
    // separator at the end is allowed, two in a row are not. A step of zero is recognised by its
    // value, so "0.0" fails like "0".
    const Fall fälle[] = {
        {"300-500(50),600,700", 0},
        {"300-500(50);600; 700", 0},
        {"300,", 0},
        {"300-400(100)", 0},
        {"300-500", 14},
        {"300-500(50", 14},
        {"300-350(100)", 17},
        {"500-300(50)", 15},
        {"300-300(10)", 15},
        {"-300", 13},
        {"300-", 16},
        {"300-400-500", 16},
        {"300-500(50)x", 16},
        {"300,,400", 112},
        {",300", 112},
        {"300,,", 112},
        {"   ", 16},
        {"3a0", 13},
        {"300-500(x)", 13},
        {"300-500(0)", 18},
        {"300-500(0.0)", 18},
    };
    for (const Fall& f : fälle) erwarte(prüfebereichsregel(f.text, Regelart::Breite), f);
}

TEST(Bereichsregel, ThicknessRules) {
    // For thicknesses it is the other way round: a range stands without a step, and giving one is
    // refused with 34.
    const Fall fälle[] = {
        {"12-20,30", 0},  {"12-20; 25", 0}, {"8", 0},      {"12.5-20", 0},
        {"12-20(2)", 34}, {"20-12", 15},    {"20-20", 15}, {"12-x", 13},
    };
    for (const Fall& f : fälle) erwarte(prüfebereichsregel(f.text, Regelart::Dicke), f);
}

TEST(Abhängigkeitsregel, GrammarOfSingleGirderForms) {
    // A row without a third value leaves the message's text unchecked. The empty text in the last
    // row is a check of its own and also passes if the message carries no text. Spaces and lower
    // case are accepted, as the second row shows.
    const Fall fälle[] = {
        {"AS=BU-100-2*TS", 0},
        {"If (BU=>400) then TS=>8; AS=BU-100-2*TS", 0},
        {"TO=>TU-5", 0},
        {"", 0},
        {"AS=BU-100-2*TS,,", 0},
        {"IF(BU>400)THENTS=>8", 21, ">40"},
        {"IF(BU=400)THENTS=>8", 21, "=40"},
        {"IF(BU=>400)TS=>8", 19},
        {"IF(AS=>400)THENTS=>8", 27, "AS"},
        {"IF(BU=>400)THENBU=>500", 22, "BU"},
        {"IF(TU=>10)THENBU=>500", 29, "BU"},
        {"IF(BU=>400)THENTS=>TU+TO", 35, "TS=>TU+TO"},
        {"IF(XX=>400)THENTS=>8", 20, "XX"},
        {"IF(BU=>4+1)THENTS=>8", 21, "4+1"},
        {"IF(BU=>X)THENTS=>8", 19, "X"},
        {"IF(BU=>-400)THENTS=>8", 0},
        {"TO=>TO+5", 19},
        {"AS=UO+5", 30, "UO"},
        {"AS=BU-100-50", 35, "=BU-100-50"},
        {"AS=BU+TO-HS", 35, "=BU+TO-HS"},
        {"AS=BU+BU+TO+TO", 35, "=BU+BU+TO+TO"},
        {"AS=--BU-100", 16},
        {"AS=BU---100", 16},
        {"AS=BU--100", 0},
        {"AS=BU-10=5", 16},
        {"AS=BU-2*TS1", 20, "TS1"},
        {"AS=BU-100-2*XY", 20, "XY"},
        {"AS=BU-100-2*TSX", 20, "TSX"},
        {"AS=XY-100", 16, "XY-100"},
        {"XX=5", 20, "XX"},
        {"TO*TU", 21, "TO*"},
        {"TO", 21, "TO"},
        {"AS=BU,,TO=>8", 20, ""},
    };
    for (const Fall& f : fälle) erwarte(prüfeabhängigkeitsregel(f.text, 5), f);
}

TEST(Abhängigkeitsregel, NoticeForEqualityOnPlateVariables) {
    // The rule is accepted and still leaves a message. No Fall can express that, since 0 demands
    // an empty list and any other number a refusal, so it is checked by hand.
    const Prüfung p = prüfeabhängigkeitsregel("TO=TU", 5);
    EXPECT_TRUE(p.ok);
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0], (Meldung{28, "TO"}));
    EXPECT_TRUE(prüfeabhängigkeitsregel("TO=>TU-5", 5).meldungen.empty());
}

TEST(Abhängigkeitsregel, WebThicknessNamesFollowTheSectionForm) {
    // Two-web forms know TS1 and TS2 but not TS.
    erwarte(prüfeabhängigkeitsregel("AS=BU-100-2*TS", 15), {"TS for 15", 20, "TS"});
    // The first value of the Fall is only a label for the trace here, not the rule that is
    // checked.
    erwarte(prüfeabhängigkeitsregel("AS=BU-50-2*TS1", 15), {"TS1 for 15", 0});
    erwarte(prüfeabhängigkeitsregel("IF(BU=>400)THENTS1=>8", 215), {"TS1 for 215", 0});
    erwarte(prüfeabhängigkeitsregel("AS=BO-50-2*TS", 35), {"TS for 35", 0});
    // The lookup alone still finds TS for code 5, yet the full check above refuses TS1 there with
    // message 20.
    EXPECT_EQ(suchevariable("TS1=>8", 5), 6);  // TS, then "1" is no relation
    EXPECT_EQ(suchevariable("TS1=>8", 15), 14);
    EXPECT_EQ(suchevariable("ST3=1", 15), 11);
    EXPECT_EQ(suchevariable("XY", 15), 0);
    // At the ends of the bands: TS below 10 and from 31 to 49, TS1 and TS2 everywhere else.
    const struct {
        int16_t qtyp;
        int ts, ts1;
    } bänder[] = {{9, 6, 6}, {10, 0, 14}, {30, 0, 14}, {31, 6, 6}, {49, 6, 6}, {50, 0, 14}};
    for (const auto& b : bänder) {
        EXPECT_EQ(suchevariable("TS=>8", b.qtyp), b.ts) << b.qtyp;
        EXPECT_EQ(suchevariable("TS1=>8", b.qtyp), b.ts1) << b.qtyp;
    }
}

TEST(Operatoren, LookupsByPositionAndTableOrder) {
    // leseoperator looks only at the start of the text, and "=>" has to win over "=", or the ">"
    // would be left in the value.
    EXPECT_EQ(leseoperator("=>5"), 1);
    EXPECT_EQ(leseoperator("=5"), 2);
    EXPECT_EQ(leseoperator("5"), 0);
    EXPECT_EQ(sucheoperator("BU=>5").nummer, 1);
    // Positions count from 1. Without any operator the number is 0 and the position 100.
    EXPECT_EQ(sucheoperator("BU=>5").position, 3);
    EXPECT_EQ(sucheoperator("2*TS-1").nummer, 5);
    EXPECT_EQ(sucheoperator("2*TS-1").position, 2);
    EXPECT_EQ(sucheoperator("TS").nummer, 0);
    EXPECT_EQ(sucheoperator("TS").position, 100);
}

TEST(Zuweisungen, AsExactlyOnceAndTheFlangeNamed) {
    // A relation "=>" or an AS inside an IF does not count as the assignment, so both end on 32 as
    // if AS were missing; two assignments give 26. Message 38 comes where BU is due and 39 where
    // BO is due.
    const struct {
        const char* text;
        int16_t qtyp;
        int16_t meldung;
        const char* zusatz;
    } fälle[] = {
        {"AS=BU-100-2*TS", 5, 0, nullptr},
        {"If (BU=>400) then TS=>8; AS=BU-100-2*TS", 5, 0, nullptr},
        {"", 5, 32, "AS"},
        {"TO=>TU-5", 5, 32, "AS"},
        {"AS=>BU-100", 5, 32, "AS"},
        {"IF(BU=>400)THENAS=BU-100", 5, 32, "AS"},
        {"AS=BU-100,AS=BU-50", 5, 26, "AS"},
        {"UO=10,AS=BU-100", 5, 33, "UO ,AS"},
        {"AS=400", 5, 38, nullptr},
        {"AS=BU-50-2*TS", 35, 39, nullptr},
        {"AS=BO-50-2*TS", 35, 0, nullptr},
        {"AS=BO-50", 15, 38, nullptr},
        // The rail on the top flange from 30 to 110 and from 120 to 200.
        {"AS=BU-50", 30, 39, nullptr},
        {"AS=BU-50", 110, 39, nullptr},
        {"AS=BU-50", 120, 39, nullptr},
        {"AS=BU-50", 200, 39, nullptr},
        {"AS=BO-50", 29, 38, nullptr},
        {"AS=BO-50", 119, 38, nullptr},
        {"AS=BO-50", 201, 38, nullptr},
    };
    for (const auto& f : fälle) {
        erwarte(prüfezuweisungen(f.text, f.qtyp), {f.text, f.meldung, f.zusatz});
    }
}

TEST(Steifenregel, ChoicesAgainstTheTickedProfiles) {
    // An entry that was never set and an entry of 0 differ: ST2 is unknown and gives 20, while ST3
    // exists with no profile ticked, so choice 1 is already beyond it and gives 37. With two
    // profiles ticked for ST1, choice 2 passes and 3 does not. The message shows the rule in
    // capitals on a new line.
    Steifenauswahl listen{};
    listen[1] = 2;
    listen[3] = 0;
    erwarte(prüfesteifenregel("AS=BU-80,ST1=2", listen), {"ST1=2", 0});
    erwarte(prüfesteifenregel("AS=BU-80,st1=3", listen), {"ST1=3", 37, "\r\nST1=3"});
    erwarte(prüfesteifenregel("AS=BU-80,ST2=1", listen), {"ST2=1", 20, "ST2"});
    erwarte(prüfesteifenregel("AS=BU-80,ST3=1", listen), {"ST3=1", 37, "\r\nST3=1"});
    erwarte(prüfesteifenregel("AS=BU-80,ST1=>1", listen), {"ST1=>1", 0});
}

}  // namespace
}  // namespace torvel::rules
