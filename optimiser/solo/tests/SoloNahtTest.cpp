#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "optimiser/common/Dickensuche.h"
#include "optimiser/solo/SoloNaht.h"

namespace torvel::optimiser::solo {
namespace {

TEST(SoloNahtdicken, TrialsFromTheStartDownToTwo) {
    std::vector<float> versuche;
    auto halten = [&](float a) {
        versuche.push_back(a);
        return false;
    };
    EXPECT_EQ(dickensuche(4.2f, 2.0f, halten, 0.01f, true), 2.0f);
    ASSERT_EQ(versuche.size(), 23u);
    EXPECT_EQ(versuche.front(), 4.2f);
    EXPECT_NEAR(versuche.back(), 2.0f, 1e-5);
    versuche.clear();
    EXPECT_EQ(dickensuche(1.95f, 2.0f, halten, 0.01f, true), 2.0f);  // no trial at all
    EXPECT_TRUE(versuche.empty());
    // a failing first trial keeps the start value; later ones give one step above
    EXPECT_EQ(dickensuche(
                  4.2f, 2.0f, [](float) { return true; }, 0.01f, true),
              4.2f);
    EXPECT_NEAR(dickensuche(
                    4.2f, 2.0f, [](float a) { return a < 2.95f; }, 0.01f, true),
                3.0f, 1e-5);
}

// Wheel pressure alone decides: trolley wheel load X, no couple, no internal forces.
struct Naht {
    std::unique_ptr<Auftragswertesatz> a = std::make_unique<Auftragswertesatz>();
    Schnitttabelle U;
    Beschleunigungswerte b;
    section::Einheitsspannungen E;
    Nahtregeln n;
    float BU = 400, AS = 200, TO = 12, TU = 12, TS1 = 8, f = 200;
    Naht() {
        a->katzenzahl = 1;
        a->radkatze = 1;
        a->radrandabstand = 40;  // weld length beside the wheel 52 mm per throat side
        a->gamman = 1;
        n.ugurtdurchgeschweisst = 1;
        n.frdnaht = 1e6f;
    }
    // Governing wheel load R (case 1: 1.342·X) for a failure just below throat `kritisch`.
    void radlast(float kritisch, float faktor) {
        const float R = kritisch * 104 * f / faktor;
        a->radlastkatze = R / 1.342f;
    }
    void rechne(float& ug, float& og) {
        NAHTDICKEN(*a, U, b, 0, BU, AS, E, TO, TU, TS1, f, n, ug, og);
    }
};

TEST(SoloNahtdicken, RuleZeroBoundsAndTopWeld) {
    Naht t;
    t.TU = 10;
    t.TS1 = 6;
    float ug = 5, og = 9;
    t.rechne(ug, og);  // nothing loads the weld: every trial from 4.2 holds down to 2.0
    // No throat below 3 mm is proposed.
    EXPECT_EQ(ug, 3.0f);
    EXPECT_EQ(og, 3.0f);
    // the start value shows where a weld fails at once: 0.7·6, or 1.4·6 cut to the rule's 5
    t.radlast(9, 1000);
    ug = 5;
    t.rechne(ug, og);
    EXPECT_EQ(ug, 4.2f);
    t.n.doppelkehl = 1;
    ug = 5;
    t.rechne(ug, og);
    EXPECT_EQ(ug, 5.0f);

    Naht s;
    s.radlast(2.95f, 1000);
    ug = 5;
    og = 6;
    s.rechne(ug, og);
    EXPECT_NEAR(ug, 3.0f, 1e-5);
    EXPECT_NEAR(og, 3.0f, 1e-5);  // min(0.7·8, 6) = 5.6, then the result
    // failing at the start value: kept, not one step above the bound
    s.radlast(6, 1000);
    ug = 5;
    og = 6;
    s.rechne(ug, og);
    EXPECT_EQ(ug, 5.0f);
    EXPECT_NEAR(og, 5.0f, 1e-6);
    // a partly penetrated weld counts 0.9 of its area
    s.n.ugurtdurchgeschweisst = 0;
    s.radlast(2.95f * 0.9f, 1000);
    ug = 5;
    s.rechne(ug, og);
    EXPECT_NEAR(ug, 3.0f, 1e-5);
}

TEST(SoloNahtdicken, RuleOneTopWeldFromTheWeb) {
    Naht t;
    t.a->nahtoption = 1;
    struct Fall {
        float kritisch, anahtug, anahtog;
    } faelle[] = {{3.35f, 3.4f, 3.4f}, {4.45f, 4.5f, 4.0f}};
    for (const Fall& c : faelle) {
        t.radlast(c.kritisch, 707.10677f);
        float ug = 5, og = 1;
        t.rechne(ug, og);
        EXPECT_NEAR(ug, c.anahtug, 1e-5) << c.kritisch;
        EXPECT_NEAR(og, c.anahtog, 1e-5) << c.kritisch;
    }
    // rule 1 takes no bound: the rule value 7 starts the trials
    t.radlast(6.45f, 707.10677f);
    float ug = 7, og = 1;
    t.rechne(ug, og);
    EXPECT_NEAR(ug, 6.5f, 1e-5);
}

}  // namespace
}  // namespace torvel::optimiser::solo
