#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "optimiser/duo/Restriktion.h"

namespace torvel::optimiser::duo {
namespace {

struct Fall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    Auswahl auswahl;
    float AS = 0, ASU = -1, ok = -1;

    // Lists HS, TS1, BO, TO, BU, TU, TS2 in this order.
    Fall(int code, std::initializer_list<std::vector<float>> listen) {
        r->QUERSCHNITTSTYP = code;
        r->UEBERSTANDOG = 20;
        r->COSWINKEL = 1;
        int anfang = 0, i = 1;
        for (const auto& l : listen) {
            r->LISTENANFANG(i) = anfang;
            r->LISTENLAENGE(i) = static_cast<int>(l.size());
            for (std::size_t j = 0; j < l.size(); ++j)
                r->REGELWERT(anfang + static_cast<int>(j) + 1) = l[j];
            anfang += static_cast<int>(l.size());
            ++i;
        }
        for (int k = 1; k <= 16; ++k) auswahl(k) = 1;
    }
    // Rule fields F1 to F9 of record n.
    void regel(int n, std::initializer_list<float> felder) {
        int i = 20 * n - 19;
        for (float f : felder) r->REGELSATZ(i++) = f;
    }
    void pruefe() { RESTRIKTION(*r, auswahl, AS, ASU, ok); }
};

const std::vector<float> HS{800, 1000}, TS1{6, 8, 10}, BO{400, 500, 536, 600}, TO{10, 12, 15, 20},
    BU{350, 450, 600}, TU{20}, TS2{8};

TEST(Restriktion, IfThenRuleRaisesOnlyWhenConditionHolds) {
    for (int bu : {1, 2}) {  // 350 below, 450 above the threshold
        Fall f(35, {HS, TS1, BO, TO, BU, TU, TS2});
        f.auswahl(5) = bu;
        f.regel(1, {1, 5, 0, 400, 2, 0, 0, 0, 8});  // If (BU=>400) then TS1=>8
        f.pruefe();
        EXPECT_EQ(f.ok, 1.0f);
        EXPECT_EQ(f.auswahl(2), bu == 2 ? 2 : 1);
    }
}

TEST(Restriktion, AssignmentsSetSpacingAndRaiseOrReject) {
    {
        Fall f(35, {HS, TS1, BO, TO, BU, TU, TS2});
        f.auswahl(5) = 3;                             // BU 600
        f.auswahl(2) = 3;                             // TS1 10
        f.regel(1, {2, 8, 0, 1, 5, -2, 2, -100, 0});  // AS=BU-100-2*TS1
        f.pruefe();
        EXPECT_EQ(f.AS, 480.0f);
        EXPECT_EQ(f.ok, 1.0f);
        // Code 35: BU must reach 2·(20 + 10) + 480 = 540; ASU = 540 - 60.
        EXPECT_EQ(f.ASU, 480.0f);
    }
    for (bool kurz : {false, true}) {
        Fall f(35, {HS, TS1, BO, kurz ? std::vector<float>{10, 12} : TO, BU, TU, TS2});
        f.regel(1, {2, 4, 0, 1, 6, 0, 0, -5, 0});  // TO=>TU-5
        f.pruefe();
        EXPECT_EQ(f.ok, kurz ? 0.0f : 1.0f);
        EXPECT_EQ(f.auswahl(4), kurz ? 1 : 3);  // 15, or left where it was
    }
}

TEST(Restriktion, FlangeWidthCheckByFamily) {
    const struct {
        int code;
        std::vector<float> bo, bu;
        float tan, as;
        float ok;
        int position;  // of BO for webs on the top flange, of BU otherwise
        float asu;
    } faelle[] = {
        // 2·(0 + 20 + 8) + 480 = 536
        {15, BO, BU, 0.0f, 480, 1.0f, 3, -1},
        {15, {400, 500, 520}, BU, 0.0f, 480, 0.0f, 1, -1},
        // 2·(0.1·800 + 20 + 8) + 100 = 316
        {5, {300, 316, 400}, BU, 0.1f, 100, 1.0f, 2, -1},
        // 20 + 480 + 8 - (300 + 10)/2 = 353
        {113, {350, 353}, BU, 0.0f, 480, 1.0f, 2, -1},
        // 2·(20 + 8 - 0.1·800) + 480 = 376, ASU 480 - 160 even when rejected
        {35, BO, {350, 376}, 0.1f, 480, 1.0f, 2, 320},
        {35, BO, {300, 350}, 0.1f, 480, 0.0f, 1, 320},
    };
    for (const auto& c : faelle) {
        Fall f(c.code, {HS, {8}, c.bo, TO, c.bu, TU, TS2});
        f.r->TANWINKEL = c.tan;
        f.r->HPROFIL(2) = 300;
        f.r->HPROFIL(3) = 10;
        f.AS = c.as;
        f.pruefe();
        EXPECT_EQ(f.ok, c.ok) << c.code;
        EXPECT_EQ(f.auswahl(c.code > 30 && c.code < 110 ? 5 : 3), c.position) << c.code;
        EXPECT_NEAR(f.ASU, c.asu, 1e-3f) << c.code;
    }
}

TEST(Restriktion, StiffenerRulesAndWebOneStandIn) {
    {
        Fall f(17, {HS, TS1, BO, TO, BU, TU, TS2});
        for (int p = 12; p <= 16; ++p) f.auswahl(p) = 3;
        f.regel(1, {1, 1, 0, 0, 13, 0, 0, 0, 2.7f});  // If HS>=0 then St5 type 2
        f.pruefe();
        EXPECT_EQ(f.auswahl(14), 2);
        for (int p : {12, 13, 15, 16}) EXPECT_EQ(f.auswahl(p), 1) << p;
    }
    for (int code : {35, 17}) {
        // Condition on variable 14 (St3 type): web 1 thickness for equal webs.
        Fall f(code, {HS, TS1, BO, TO, BU, TU, TS2});
        f.auswahl(2) = 3;  // TS1 10
        f.r->LISTENANFANG(14) = 20;
        f.r->REGELWERT(21) = 5;                     // St3 type value, below the threshold
        f.regel(1, {1, 14, 0, 9, 4, 0, 0, 0, 12});  // then TO=>12
        f.pruefe();
        EXPECT_EQ(f.auswahl(4), code == 35 ? 2 : 1) << code;
    }
}

// A rule on St5 sets the candidate position after those of the web stiffeners the form uses,
// from 12 on: 16 has St1 (13), 19 St1 to St4 (16), 116 and 119 as 16 and 19, 36 St5 alone
// (12), 37 St1 (13), 39 St1 and St3 (14). Forms without St5 and the lower-flange boxes set
// none.
TEST(Restriktion, StFiveRuleSetsThePositionAfterTheWebStiffenersOfTheForm) {
    const struct {
        int code, position;
    } fälle[] = {{16, 13}, {19, 16}, {116, 13}, {119, 16}, {36, 12}, {37, 13},
                 {39, 14}, {15, 0},  {35, 0},   {3, 0},    {6, 0}};
    for (const auto& c : fälle) {
        Fall f(c.code, {HS, TS1, BO, TO, BU, TU, TS2});
        f.regel(1, {1, 1, 0, 0, 13, 0, 0, 0, 2.7f});  // If HS>=0 then St5 type 2
        f.pruefe();
        for (int p = 12; p <= 16; ++p)
            EXPECT_EQ(f.auswahl(p), p == c.position ? 2 : 1) << c.code << " position " << p;
    }
}

// A stiffener position beyond any whole number lies in no list: the candidate fails its
// rules. One that is a whole number is set as it stands.
TEST(Restriktion, StiffenerPositionBeyondAnyWholeNumberFailsTheRules) {
    struct Position {
        float wert;
        float ok;
    } positionen[] = {{2.7f, 1}, {3e9f, 0}, {-3e9f, 0}, {2e30f, 0}};
    for (const auto& p : positionen) {
        Fall f(17, {HS, TS1, BO, TO, BU, TU, TS2});
        f.regel(1, {1, 1, 0, 0, 13, 0, 0, 0, p.wert});  // If HS>=0 then St5 type p
        f.pruefe();
        EXPECT_EQ(f.ok, p.ok) << p.wert;
        if (p.ok != 0) {
            EXPECT_EQ(f.auswahl(14), 2);
        }
    }
}

// A rule variable beyond any whole number names no list, as one of 0 does: the run ends on the
// table check, never on a variable taken from an undefined conversion.
TEST(Restriktion, RuleVariableBeyondAnyWholeNumberNamesNoList) {
    for (float variable : {2147483648.0f, -2147483648.0f * 2, 0.0f}) {
        for (int feld : {2, 5}) {
            Fall f(35, {HS, TS1, BO, TO, BU, TU, TS2});
            f.regel(1, {1, 5, 0, 0, 2, 0, 0, 0, 8});  // If (BU=>0) then TS1=>8
            f.r->REGELSATZ(feld) = variable;
            EXPECT_THROW(f.pruefe(), std::out_of_range) << variable << " in field " << feld;
        }
    }
}

}  // namespace
}  // namespace torvel::optimiser::duo
