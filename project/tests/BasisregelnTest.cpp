/*
 * Checks the rules for a crane's base values by calling free functions and a load-spectrum list
 * with tables of inputs and expected results. Class digits are tested from value to digit and
 * back, input limits by message number, replacement text and range text. The load spectrum is
 * built step by step, and its factor is then fed into the class lookup. Message numbers and
 * displayed texts are compared exactly, so a change to either in the rules shows up here. The
 * trolley test also reads records from the source tree's data folder, so it depends on those
 * records as well as on the code.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "project/compute/Basisregeln.h"

namespace torvel::project {
namespace {

TEST(Basisregeln, ClassDigitsOnEveryBound) {
    // A value on a bound belongs to the lower class.
    const struct {
        float c;
        // Empty when the value lies above the highest class; 8000.5 gets no digit rather than
        // being held at 9.
        std::optional<int> ziffer;
    } u[] = {{1, 0},    {16, 0},   {16.1f, 1},   {31.5f, 1}, {31.6f, 2},
             {63, 2},   {125, 3},  {250, 4},     {500, 5},   {1000, 6},
             {2000, 7}, {4000, 8}, {4000.5f, 9}, {8000, 9},  {8000.5f, std::nullopt}};
    for (const auto& f : u) EXPECT_EQ(uziffer(f.c), f.ziffer) << f.c;

    const struct {
        float kQ;
        // A value between two bounds takes the upper one's digit: 0.265 lies above 0.25 (3) and
        // not above 0.5, so it gives 4.
        std::optional<int> ziffer;
    } q[] = {{0.01f, 0},  {0.0313f, 0}, {0.0314f, 1},         {0.0625f, 1},
             {0.125f, 2}, {0.25f, 3},   {0.265f, 4},          {0.5f, 4},
             {0.51f, 5},  {1, 5},       {1.01f, std::nullopt}};
    for (const auto& f : q) EXPECT_EQ(qziffer(f.kQ), f.ziffer) << f.kQ;

    const struct {
        float s;
        std::optional<int> ziffer;
    } d[] = {{0.63f, 0}, {0.64f, 1}, {1.25f, 1}, {2.5f, 2}, {5, 3},   {10, 4},
             {20, 5},    {40, 6},    {80, 7},    {160, 8},  {320, 9}, {320.5f, std::nullopt}};
    for (const auto& f : d) EXPECT_EQ(dziffer(f.s), f.ziffer) << f.s;
}

// The round trip holds only because a bound belongs to its own class. If the lookup compared with
// "less than" instead, uwert(3) = 125 would come back as 4.
TEST(Basisregeln, ChosenClassGivesItsUpperBound) {
    const float u[] = {16, 31.5f, 63, 125, 250, 500, 1000, 2000, 4000, 8000};
    for (int z = 0; z <= 9; ++z) {
        EXPECT_FLOAT_EQ(uwert(z), u[z]);
        EXPECT_EQ(uziffer(uwert(z)), z);
    }
    // This scale ends at digit 5, so its loop is shorter than the other two.
    const float q[] = {0.0313f, 0.0625f, 0.125f, 0.25f, 0.5f, 1};
    for (int z = 0; z <= 5; ++z) {
        EXPECT_FLOAT_EQ(qwert(z), q[z]);
        EXPECT_EQ(qziffer(qwert(z)), z);
    }
    const float d[] = {0.63f, 1.25f, 2.5f, 5, 10, 20, 40, 80, 160, 320};
    for (int z = 0; z <= 9; ++z) {
        EXPECT_FLOAT_EQ(dwert(z), d[z]);
        EXPECT_EQ(dziffer(dwert(z)), z);
    }
}

// The result is the sum of both digits minus 3: U3 and Q2 give 3 + 2 - 3 = 2. A name without a
// digit counts as 0, so "U4" with "Q" gives A1. Below zero the minus is written as 0: "U" with "Q"
// gives -3 and thus "A03".
TEST(Basisregeln, AClassFromUAndQ) {
    struct Fall {
        const char *u, *q, *a;
    };
    const Fall fälle[] = {{"U3", "Q2", "A2"}, {"U9", "Q5", "A11"}, {"U4", "Q", "A1"},
                          {"U", "Q", "A03"},  {"U0", "Q3", "A0"},  {"U5", "Q4", "A6"}};
    for (const auto& f : fälle) EXPECT_EQ(aklasse(f.u, f.q), f.a) << f.u << f.q;
    EXPECT_EQ(klassenziffer("Dc7"), 7);
    EXPECT_EQ(klassenziffer("Dh"), 0);
}

TEST(Basisregeln, LimitsOfTheBaseValues) {
    struct Fall {
        int i;
        // The span is in mm while the value checked against it under index 5 is in m: 25 m exceeds
        // a span of 20000 mm. A span of 0 means none is known yet, and the same 25 passes.
        float e, span;
        bool ok;
        // 0 for an accepted value, 12 for one not above 0, 2 for one outside its limits.
        int16_t meldung;
        // Text offered in place of a refused value. Just indices 7, 10 and 11 have one, and only
        // below their lower limit; a value above the upper limit, such as 150.01, gets none.
        const char* ersatz;
    };
    const Fall fälle[] = {
        {0, 0, 0, false, 12, ""},
        {1, -5, 0, false, 12, ""},
        {2, 8000, 0, true, 0, ""},
        {2, 8000.5f, 0, false, 2, ""},
        {3, 1, 0, true, 0, ""},
        {3, 1.01f, 0, false, 2, ""},
        {4, 320, 0, true, 0, ""},
        {4, 321, 0, false, 2, ""},
        {5, 25, 20000, false, 2, ""},
        {5, 20, 20000, true, 0, ""},
        {5, 25, 0, true, 0, ""},
        {6, 320.5f, 0, false, 2, ""},
        {7, 0.9f, 0, false, 2, "1.0"},
        {7, 1, 0, true, 0, ""},
        {10, 120, 0, false, 2, "125"},
        {10, 130, 0, true, 0, ""},
        {11, 109, 0, false, 2, "110"},
        {11, 110, 0, true, 0, ""},
        {14, 0.79f, 0, false, 2, ""},
        {14, 0.8f, 0, true, 0, ""},
        {16, 1, 0, false, 2, ""},
        {16, 1.01f, 0, true, 0, ""},
        {15, 0.5f, 0, true, 0, ""},
        {12, 50, 0, true, 0, ""},
        // Span up to 50 m; test loads up to 150 % of the capacity, just inside and outside.
        {1, 50000, 0, true, 0, ""},
        {1, 50000.5f, 0, false, 2, ""},
        {1, 100000, 0, false, 2, ""},
        {10, 125, 0, true, 0, ""},
        {10, 150, 0, true, 0, ""},
        {10, 150.01f, 0, false, 2, ""},
        {10, 1000, 0, false, 2, ""},
        {10, 5000, 0, false, 2, ""},
        {10, 99999, 0, false, 2, ""},
        {11, 150, 0, true, 0, ""},
        {11, 150.01f, 0, false, 2, ""},
        {11, 1000, 0, false, 2, ""},
    };
    for (const auto& f : fälle) {
        const auto p = basiswertgrenzen(f.i, f.e, f.span);
        EXPECT_EQ(p.ok, f.ok) << f.i << " " << f.e;
        EXPECT_EQ(p.meldung, f.meldung) << f.i << " " << f.e;
        EXPECT_EQ(p.ersatz, f.ersatz) << f.i << " " << f.e;
        // Only a value not above 0 gives the input its value on entry back.
        EXPECT_EQ(p.zurück, f.e <= 0) << f.i << " " << f.e;
    }
}

// A refusal by a limit says the range the box takes, a value on the bound passes; the capacity
// has a ceiling too (1 000 000 kN is a typed extra zero or three).
TEST(Basisregeln, ARefusalSaysTheRangeTheBoxTakes) {
    const struct {
        int i;
        float e, span;
        bool ok;
        // The unit and the kind of bound are part of the text. Index 16 excludes its bound (">
        // 1"), while index 7 includes it ("≥ 1"). For index 5 the limit is worked out from the
        // span, 20000 mm becoming "≤ 20 m".
        const char* bereich;
    } fälle[] = {
        {0, 20000, 0, true, ""},
        {0, 1000000, 0, false, "≤ 20000 kN"},
        {1, 60000, 0, false, "≤ 50000 mm"},
        {2, 8001, 0, false, "≤ 8000"},
        {3, 1.5f, 0, false, "≤ 1"},
        {4, 321, 0, false, "≤ 320 m"},
        {5, 25, 20000, false, "≤ 20 m"},
        {5, 20, 20000, true, ""},
        {7, 0.5f, 0, false, "≥ 1"},
        {10, 120, 0, false, "125 … 150 %"},
        {10, 151, 0, false, "125 … 150 %"},
        {11, 100, 0, false, "110 … 150 %"},
        {11, 200, 0, false, "110 … 150 %"},
        {14, 0.5f, 0, false, "≥ 0.8 m²"},
        {16, 1, 0, false, "> 1"},
    };
    for (const auto& f : fälle) {
        const auto p = basiswertgrenzen(f.i, f.e, f.span);
        EXPECT_EQ(p.ok, f.ok) << f.i << " " << f.e;
        EXPECT_EQ(p.bereich, f.bereich) << f.i << " " << f.e;
        // No row here has a value of 0 or less, so 2 is the one refusal number that can occur.
        EXPECT_EQ(p.meldung, f.ok ? 0 : 2) << f.i << " " << f.e;
    }
}

TEST(Basisregeln, WindPresetsAndRailFriction) {
    const struct {
        int option;
        const char *vconst, *v3;
        // True just for option 3, which brings no preset speeds and leaves both texts empty for
        // the user to fill.
        bool eingebbar;
    } fälle[] = {{0, "9.4", "14.0", false},
                 {1, "13.3", "20.0", false},
                 {2, "18.9", "28.0", false},
                 {3, "", "", true}};
    for (const auto& f : fälle) {
        const auto w = windvorgabe(f.option);
        EXPECT_EQ(w.vconst, f.vconst);
        EXPECT_EQ(w.v3, f.v3);
        EXPECT_EQ(w.eingebbar, f.eingebbar);
    }
    EXPECT_FLOAT_EQ(reibwert(0), 0.3f);
    EXPECT_FLOAT_EQ(reibwert(1), 0.2f);
    EXPECT_FLOAT_EQ(reibwert(2), 0.2f);
}

TEST(Basisregeln, ListformatLinesUpThePoints) {
    std::string w = " 12";
    // The padding is two blanks for each place the point is short of place 10. In "12.0" the point
    // is at place 3, so 2 · (10 - 3) = 14 blanks; in "1.25" it is at place 2, so 16.
    EXPECT_EQ(Listformat(w), std::string(14, ' ') + "12.0");
    // The argument is changed too: it loses its leading blank, but the added ".0" appears only in
    // the returned text.
    EXPECT_EQ(w, "12");
    w = "1.25";
    EXPECT_EQ(Listformat(w), std::string(16, ' ') + "1.25");
    w = "-3.5";
    EXPECT_EQ(Listformat(w), std::string(14, ' ') + "-3.5");
    // A point beyond place 10 leaves nothing to pad.
    w = "1234567890123.5";
    EXPECT_EQ(Listformat(w), "1234567890123.5");
}

TEST(Basisregeln, LoadSpectrumFactor) {
    // Capacity 100: 100 kN at 20 %, 50 kN at 80 %: 1 · 0.2 + 0.125 · 0.8 = 0.3.
    Kollektivliste k;
    // Load and share go in as text, and 0 means the step was taken. Each step adds (load /
    // capacity)³ · share / 100 to the factor, hence 0.5³ = 0.125 for the 50 kN.
    EXPECT_EQ(k.eintragen("50", "80"), 0);
    EXPECT_EQ(k.eintragen("100", "20"), 0);
    EXPECT_EQ(kQtext(k.kQ(100)), "0.3");
    // The heaviest step comes first although it was entered second.
    EXPECT_EQ(k.lasten[0], std::string(12, ' ') + "100.0");
    // 50 kN at 30 % replaces the 50 kN step: 0.2 + 0.125 · 0.3 = 0.2375.
    EXPECT_EQ(k.eintragen("50", "30"), 0);
    EXPECT_EQ(k.lasten.size(), 2u);
    EXPECT_EQ(kQtext(k.kQ(100)), "0.2375");
    // A share of 0 removes the step.
    EXPECT_EQ(k.eintragen("50", "0"), 0);
    EXPECT_EQ(k.lasten.size(), 1u);
    // One step at capacity and 100 % shows "1.0", with the point of every other value.
    Kollektivliste voll;
    voll.eintragen("100", "100");
    EXPECT_EQ(kQtext(voll.kQ(100)), "1.0");
    // Four decimals at most, rounded; trailing zeros are dropped down to one decimal.
    EXPECT_EQ(kQtext(0.123456f), "0.1235");

    // Capacity 200: 200/10 %, 150/30 %, 80/60 %:
    // 1 · 0.1 + 0.75³ · 0.3 + 0.4³ · 0.6 = 0.1 + 0.1265625 + 0.0384 = 0.2649625 -> "0.265", Q4.
    Kollektivliste c;
    // Entered out of order on purpose, as the list has to sort them by falling load.
    c.eintragen("80", "60");
    c.eintragen("200", "10");
    c.eintragen("150", "30");
    EXPECT_NEAR(c.kQ(200), 0.2649625f, 1e-6);
    EXPECT_EQ(kQtext(c.kQ(200)), "0.265");
    EXPECT_EQ(qziffer(c.kQ(200)), 4);
    for (auto* l : {&c.lasten}) {
        ASSERT_EQ(l->size(), 3u);
        EXPECT_EQ((*l)[0], std::string(12, ' ') + "200.0");
        EXPECT_EQ((*l)[1], std::string(12, ' ') + "150.0");
        EXPECT_EQ((*l)[2], std::string(14, ' ') + "80.0");
    }
}

TEST(Basisregeln, RefusedStepKeepsTheStepOfTheSameLoad) {
    Kollektivliste k;
    k.eintragen("100", "40");
    k.eintragen("50", "50");
    // 50 kN at 70 % would bring the total to 110 %: refused, the 50 kN at 50 % stays.
    EXPECT_EQ(k.eintragen("50", "70"), 32);
    ASSERT_EQ(k.lasten.size(), 2u);
    EXPECT_FLOAT_EQ(k.anteilsumme(), 90);
    // 20 kN at 11 % also exceeds 100 %.
    EXPECT_EQ(k.eintragen("20", "11"), 32);
    EXPECT_EQ(k.lasten.size(), 2u);
    // 50 kN at 60 % replaces its step: 100 % exactly.
    EXPECT_EQ(k.eintragen("50", "60"), 0);
    EXPECT_FLOAT_EQ(k.anteilsumme(), 100);
}

TEST(Basisregeln, DynamicFactors) {
    // Linear between the two end points: 1.25 + 0.7 · (v - 0.5), so 0.8 gives 1.25 + 0.21 = 1.46.
    EXPECT_FLOAT_EQ(phi7(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(phi7(1.0f), 1.6f);
    EXPECT_NEAR(phi7(0.8f), 1.46f, 1e-6);
    EXPECT_NEAR(phi7(0.55f), 1.285f, 1e-6);
    EXPECT_NEAR(phi7(0.9f), 1.53f, 1e-6);
    EXPECT_EQ(phi5(3, true), "2.20");
    EXPECT_EQ(phi5(3, false), "1.80");
    EXPECT_EQ(phi5(1, false), "1.20");
    EXPECT_EQ(phi5(4, true), "2.40");
    // A class outside the table gives an empty text instead of a number.
    EXPECT_EQ(phi5(5, true), "");
}

TEST(Basisregeln, TrolleyLoadsAgainstTheCapacity) {
    const std::filesystem::path db = std::filesystem::path(TORVEL_SOURCE_DIR) / "data/DATENBANK";
    // The trolleys' loads from the folder the double girder's crane type takes them from.
    const auto lasten = [&db](const Katzenwahl& katzen, core::Krantyp krantyp) {
        return katzlasten(katzen, zweiträgerkatzenquelle(krantyp, db / "ZKatze", db / "HK2TKatze"));
    };
    Katzenwahl eine;
    eine.anzahlkatzen = 1;
    eine.katzname[0] = "ZK 10t";
    // The seed record "ZK 10t" holds 10000 kg in its load line: 10000 x 9.81 / 1000 = 98.1 kN.
    const auto s = lasten(eine, core::Krantyp::zweiträger);
    ASSERT_TRUE(s);
    // Compared exactly, since the same load is then set against a capacity of 98.1. A result one
    // rounding step higher would refuse a capacity equal to the load.
    EXPECT_EQ(*s, 98.1f);
    EXPECT_EQ(tragfähigkeitsmeldung(50, *s, 1), 28);
    EXPECT_EQ(tragfähigkeitsmeldung(98, *s, 1), 28);
    EXPECT_EQ(tragfähigkeitsmeldung(98.1f, *s, 1), 0);

    Katzenwahl zwei = eine;
    zwei.anzahlkatzen = 2;
    zwei.katzname[1] = "ZK 20t";
    const auto s2 = lasten(zwei, core::Krantyp::zweiträgerAchtrad);
    ASSERT_TRUE(s2);
    EXPECT_EQ(*s2, 294.3f);  // 30000 kg
    // The message depends on the number of trolleys: 29 for two, 28 for one. The load is the sum
    // of both, 98.1 + 196.2 = 294.3 kN.
    EXPECT_EQ(tragfähigkeitsmeldung(250, *s2, 2), 29);
    EXPECT_EQ(tragfähigkeitsmeldung(294.3f, *s2, 2), 0);

    Katzenwahl hänge;
    hänge.anzahlkatzen = 1;
    hänge.katzname[0] = "HK 5t";
    const auto s3 = lasten(hänge, core::Krantyp::zweiträgerHängekran);
    ASSERT_TRUE(s3);
    // 5000 kg weigh 49.05 kN: a capacity typed as 49.05 takes them, 45 kN does not.
    EXPECT_EQ(*s3, 49.05f);
    EXPECT_EQ(tragfähigkeitsmeldung(49.05f, *s3, 1), 0);
    EXPECT_EQ(tragfähigkeitsmeldung(45, *s3, 1), 28);

    Katzenwahl fehlt = eine;
    // A name without a record gives no value at all, which callers must tell apart from a load of
    // 0.
    fehlt.katzname[0] = "gibt es nicht";
    EXPECT_FALSE(lasten(fehlt, core::Krantyp::zweiträger));
    // As a path this would lead back to the folder of the record used above, yet a name with path
    // parts yields no load.
    fehlt.katzname[0] = "../ZKatze/ZK 10t";
    EXPECT_FALSE(lasten(fehlt, core::Krantyp::zweiträger));
    Katzenwahl leer;
    leer.anzahlkatzen = 1;
    // The name "0" stands for no trolley chosen: the result is present and holds 0.
    leer.katzname[0] = "0";
    EXPECT_FLOAT_EQ(*lasten(leer, core::Krantyp::zweiträger), 0);
}

}  // namespace
}  // namespace torvel::project
