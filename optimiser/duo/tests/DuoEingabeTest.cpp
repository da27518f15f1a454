/*
 * Runs the two input readers of the optimiser on texts held in memory and compares the tables they
 * fill with values worked out by hand. Rule and material texts are read first; the filled
 * Regelwerte then goes into the order reader, which depends on it and may change it, so tests that
 * read further orders from one rule set copy it. Texts come from DuoFaelle, and variants are made
 * by swapping a piece of them. A refused text has to end in a Laufende carrying -2 for rules or
 * materials and -3 for orders.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DuoFaelle.h"
#include "core/Krantyp.h"
#include "core/tests/Mutation.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/DuoEingabe.h"

namespace torvel::optimiser::duo {
namespace {

using test::AuftragOptionen;

// The unique_ptr frees the tables when REGELWERTELESEN leaves by an exception, so a caller never
// gets a half-filled object.
std::unique_ptr<Regelwerte> liesRegeln(const std::string& regeln, const std::string& wst) {
    auto r = std::make_unique<Regelwerte>();
    auto ein = core::ListInput::fromString(regeln);
    auto w = core::ListInput::fromString(wst);
    REGELWERTELESEN(ein, w, *r);
    return r;
}

// r must come from a rule text of the same code the order text was written for, because the
// order's records differ between codes above and below 10. It is not const: reading an order for
// code 5 raises UEBERSTANDOG in it.
std::unique_ptr<Auftragswerte> liesAuftrag(Regelwerte& r, const std::string& text) {
    auto a = std::make_unique<Auftragswerte>();
    auto ein = core::ListInput::fromString(text);
    AUFTRAGSWERTELESEN(ein, r, *a);
    return a;
}

// Swaps the first occurrence only, so alt has to be long enough not to match earlier in the text.
// A missing alt fails the test but returns the text unchanged, since replace at npos would throw
// std::out_of_range.
std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
    const auto stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

// The code-13 rule file turned into one of code 5: bottom-flange and weld groups in place of
// the rail, weld and secondary-flange groups.
std::string regelwerte5() {
    std::string text = ersetze(test::regelwerte13(), "13,7\r\n", "5,7\r\n");
    // Three records become two, while everything behind them stays as it was. The reader has to
    // choose the layout by the code to stay in step with the material counts that follow.
    return ersetze(text, "0,60,50\r\n4,10,5,0,5,1\r\n20\r\n",
                   "11,\"Z35/Z25 (EN10164)\",1.1\r\n4,1,6,0\r\n");
}

// Gives 0 when f ends normally, so an expected -2 or -3 also fails if a damaged text is accepted.
// An exception of another type is not caught here and reaches GoogleTest.
float fehlercodeVon(const std::function<void()>& f) {
    try {
        f();
    } catch (const Laufende& e) {
        return e.FEHLERCODE;
    }
    return 0.0f;
}

TEST(Regelwerte, ListsStiffenersRailAndMaterialsOfCode13) {
    const auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    EXPECT_EQ(r->QUERSCHNITTSTYP.wert(), 13);
    const int anfang[] = {0, 5, 8, 12, 15, 21, 24, 25, 28, 36};
    const int laenge[] = {5, 3, 4, 3, 6, 3, 3, 3, 8, 12};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r->LISTENANFANG(i), anfang[i - 1]) << i;
        EXPECT_EQ(r->LISTENLAENGE(i), laenge[i - 1]) << i;
    }
    // The seven lists hold 5 + 3 + 4 + 3 + 6 + 3 + 3 = 27 values in one row, so the last list (6,
    // 8, 10) takes places 25 to 27. The 20 stiffener values follow at 28 to 47, and place 48 is
    // still 0.
    EXPECT_EQ(r->REGELWERT(25), 6.0f);
    EXPECT_EQ(r->REGELWERT(27), 10.0f);
    for (int i = 28; i <= 47; ++i) EXPECT_EQ(r->REGELWERT(i), static_cast<float>(i - 27)) << i;
    EXPECT_EQ(r->REGELWERT(48), 0.0f);

    // Rail 60 x 50 that does not act: its weight, no dimensions for the section.
    EXPECT_NEAR(r->SCHIENENGEWICHT, 0.231026f, 1e-6f);
    EXPECT_EQ(r->MITSCHIENENHOEHE, 0.0f);
    EXPECT_EQ(r->MITSCHIENENBREITE, 0.0f);
    EXPECT_EQ(r->NAHTOGS, 5.0f);
    EXPECT_EQ(r->DOPPELKEHLNAHT, 1);
    EXPECT_EQ(r->ZWISCHENBIEGUNG, 20.0f);
    EXPECT_EQ(r->TANWINKEL, 0.0f);
    EXPECT_EQ(r->COSWINKEL, 1.0f);

    EXPECT_EQ(static_cast<int>(r->ANZAHLWST(1)), 2);
    EXPECT_EQ(static_cast<int>(r->ANZAHLWST(3)), 1);  // written as "1.0"
    EXPECT_EQ(r->WSTNAME(2, 1), "S355J2");
    // The row "S355J2",2,3 means two table entries from entry 3 on. The middle index picks the
    // first entry (1) or the number of entries (2).
    EXPECT_EQ(r->wstverweis(2, 1, 1), 3);
    EXPECT_EQ(r->wstverweis(2, 2, 1), 2);
    // Four places per entry: entry 10 starts at (10 - 1) * 4 + 1 = 37.
    EXPECT_EQ(r->WSTTABELLE(37), 20.0f);  // entry 10: 20 mm, 345, 0, 1.2
    EXPECT_EQ(r->WSTTABELLE(38), 345.0f);
    EXPECT_EQ(r->WSTTABELLE(40), 1.2f);

    // A rule takes 20 places. The only rule of the text starts at place 1 with 2 and 8, and the 0
    // that closes the rules lands at 21, where a second rule would start.
    EXPECT_EQ(r->REGELSATZ(1), 2.0f);
    EXPECT_EQ(r->REGELSATZ(2), 8.0f);
    EXPECT_EQ(r->REGELSATZ(21), 0.0f);
    EXPECT_EQ(r->ANZAHLSTEIFEN, 2);
    EXPECT_EQ(r->STEIFENNUMMER(2), 2);
    EXPECT_EQ(r->STEIFENLAGE(2), 40.0f);
    EXPECT_EQ(r->NAHTFY, 355.0f);
}

TEST(Regelwerte, RailVariantsWeldFyDefaultAndCodesBelowTen) {
    std::string text = test::regelwerte13();
    // Acting rail: its dimensions stay, no weight.
    auto r = liesRegeln(ersetze(text, "0,60,50", "1,60,50"), test::werkstoffe13());
    EXPECT_EQ(r->SCHIENENGEWICHT, 0.0f);
    EXPECT_EQ(r->MITSCHIENENHOEHE, 60.0f);
    EXPECT_EQ(r->MITSCHIENENBREITE, 50.0f);

    // Listed rail: negative width, area on its own line.
    r = liesRegeln(ersetze(text, "0,60,50\r\n", "0,60,-50\r\n5000\r\n"), test::werkstoffe13());
    // The weight is area times 7.70085e-5: 5000 gives 0.385043 here, and 60 * 50 = 3000 gave
    // 0.231026 for the plain rail.
    EXPECT_NEAR(r->SCHIENENGEWICHT, 0.385043f, 1e-6f);
    EXPECT_EQ(r->SCHIENENBREITE, -50.0f);

    // Without the last line the weld material keeps 235.
    std::string ohneFy = text.substr(0, text.rfind("355\r\n"));
    r = liesRegeln(ohneFy, test::werkstoffe13());
    EXPECT_EQ(r->NAHTFY, 235.0f);

    // Code 5: bottom-flange group, NAHTOG takes the third weld item, no rail.
    r = liesRegeln(regelwerte5(), test::werkstoffe13());
    EXPECT_EQ(r->UGGUETE, "Z35/Z25 (EN10164)");
    // The weld record of code 5 is 4,1,6,0, and its third value fills both NAHTOG and NAHTOGS.
    // ZWISCHENBIEGUNG stays 0 because the line with 20 went out together with the rail.
    EXPECT_EQ(r->NAHTOG, 6.0f);
    EXPECT_EQ(r->NAHTOGS, 6.0f);
    EXPECT_EQ(r->ZWISCHENBIEGUNG, 0.0f);
    EXPECT_EQ(r->SCHIENENHOEHE, 0.0f);
}

TEST(Regelwerte, DamageAndCapacitiesEndWithRuleCode) {
    const std::string text = test::regelwerte13();
    std::string zehnRegeln;
    // Nine lines make one rule, like the file's own 2, 8, 1 and six zeros. The ten copies are
    // equally long, so the substr below takes exactly eight whole rules.
    for (int i = 0; i < 10; ++i) zehnRegeln += "1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
    const std::string ersteRegel = "2\r\n8\r\n1\r\n";
    const std::string regelnZuViel = ersetze(text, ersteRegel, zehnRegeln + ersteRegel);
    // Eight more before the file's own rule: nine in all.
    const std::string neunRegeln =
        ersetze(text, ersteRegel, zehnRegeln.substr(0, zehnRegeln.size() / 10 * 8) + ersteRegel);

    // The cuts are placed on purpose: 40 characters end after "6,8," in the second list, before
    // its third value, and 60 characters of the material text end inside its fifth entry. The
    // counts 2e30 and -2e30 are readable numbers that no int can hold, so they must be refused
    // before a conversion.
    struct Fall {
        const char* name;
        std::string regeln, werkstoffe;
    } faelle[] = {
        {"empty", "", test::werkstoffe13()},
        {"cut in lists", text.substr(0, 40), test::werkstoffe13()},
        {"text for number", "13,\"sieben\"\r\n", test::werkstoffe13()},
        {"unknown code", "10" + text.substr(2), test::werkstoffe13()},
        {"ten rules", regelnZuViel, test::werkstoffe13()},
        {"list beyond table", "13,7\r\n1001\r\n", test::werkstoffe13()},
        {"material table short", text, test::werkstoffe13().substr(0, 60)},
        {"empty material file", text, ""},
        {"2e30 materials", ersetze(text, "1\r\n\"S235JR\",2,5", "2e30\r\n\"S235JR\",2,5"),
         test::werkstoffe13()},
        {"-2e30 materials", ersetze(text, "1\r\n\"S235JR\",2,5", "-2e30\r\n\"S235JR\",2,5"),
         test::werkstoffe13()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fehlercodeVon([&] { liesRegeln(f.regeln, f.werkstoffe); }), -2.0f) << f.name;

    // Nine rules fit: the closing 0 at place 181.
    const auto r = liesRegeln(neunRegeln, test::werkstoffe13());
    // Rule n starts at (n - 1) * 20 + 1, which puts the eighth inserted rule at 141 and the file's
    // own, now the ninth, at 161.
    EXPECT_EQ(r->REGELSATZ(141), 1.0f);
    EXPECT_EQ(r->REGELSATZ(161), 2.0f);
    EXPECT_EQ(r->REGELSATZ(162), 8.0f);
    EXPECT_EQ(r->REGELSATZ(181), 0.0f);
}

// A damaged text can still be readable, so a normal return passes as well. Only the way a refusal
// ends is judged, and a foreign exception prints the text that caused it so that the case can be
// repeated.
TEST(Regelwerte, RandomDamageEndsInRecordNeverElsewhere) {
    core::test::Mutator m(23);
    const std::string text = test::regelwerte13();
    for (int i = 0; i < 300; ++i) {
        const std::string kaputt = m.mutate(text);
        try {
            liesRegeln(kaputt, test::werkstoffe13());
        } catch (const Laufende& e) {
            EXPECT_EQ(e.FEHLERCODE, -2.0f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "other failure " << e.what() << " for\n" << kaputt;
        }
    }
}

TEST(Auftragswerte, ConvertsUnitsAndDerivesValues) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    AuftragOptionen o;
    o.streckenlasten = "1\r\n1,100,0,0,10000,0\r\n";
    o.einzellasten = "1\r\n2,1000,0,5000,0\r\n";
    auto a = liesAuftrag(*r, test::auftragswerte(o));
    EXPECT_EQ(a->KRANTYP, core::Krantyp::zweiträger);
    EXPECT_EQ(a->SPANNWEITE, 10000.0f);
    EXPECT_EQ(a->NLF, 8);
    // The order gives kg/m, kg and kN, the tables hold N and mm: 100 * 9.81 / 1000 = 0.981 for the
    // line load, 1000 * 9.81 = 9810 for the point load and 25.5 * 1000 = 25500 for the trolley.
    EXPECT_NEAR(a->ZSTRLAST(1), 0.981f, 1e-6f);
    EXPECT_EQ(a->ZEINZLAST(1), 9810.0f);
    EXPECT_EQ(a->KATZWERTE(1, 3), 25500.0f);
    EXPECT_EQ(a->KATZWERTE(1, 1), 1000.0f);
    EXPECT_EQ(a->KIPPFAKTOR1(1), 500.0f / 2000.0f);
    EXPECT_EQ(a->KIPPFAKTOR2(1), 800.0f / 2000.0f);
    // Code 13, rail height 60: heights + 120; factor 1 + 10 %.
    EXPECT_EQ(a->HOEHENMASS1, 220.0f);
    EXPECT_EQ(a->HOEHENMASS2, 240.0f);
    EXPECT_FLOAT_EQ(a->ZUSATZFAKTOR, 1.1f);
    EXPECT_EQ(a->WINDRADLAST, 0.0f);
    const float l3 = 10000.0f * (10000.0f * 10000.0f);
    EXPECT_EQ(a->SPANNWEITE3, l3);
    // Beam formulas turned round: a midspan load bends a simple beam by F l^3 / (48 EI), a uniform
    // load of total Q by 5 Q l^3 / (384 EI). The deflection numerators thus give back a load, and
    // dividing by 9.81 makes it a mass. 13.020833 / 1000 is 5/384. MASSEH1(1) is 2e18 * 48 / (1e12
    // * 9.81), about 9.79e6.
    EXPECT_FLOAT_EQ(a->MASSEH1(1), 2e18f * 48.0f / (l3 * 9.81f));
    EXPECT_FLOAT_EQ(a->MASSEH3(2), 1e18f / (l3 * 9.81f * 13.020833f) * 1000.0f);
    EXPECT_EQ(a->ERMUEDUNGSWERTE(22), 62.0f);
    // The comma stands inside quotes and must not split the name into two values.
    EXPECT_EQ(a->BEARBEITER, "Müller, Anna");
    EXPECT_EQ(a->DATUM, "17.12.2026");
}

// The trolley wheels' proofs after the fatigue limits: a trolley with its force and inputs, one
// without wheel data (left out), one whose force could not be formed (kept without force);
// a count above three trolleys ends the run.
TEST(Auftragswerte, TrolleyWheelProofsPerTrolley) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    AuftragOptionen o;
    // The first value of a row gives its kind: 1 for a proof with force, 0 for a trolley left out,
    // 2 for a proof whose force is missing.
    o.katzräder =
        "3\r\n1,81.8,1,1,300,210,400,52,2,1,4,1,10,2000,2,1,0.4,0.5\r\n"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
        "2,0,0,0,250,210,315,45,0,0,0,0,0,2500,0,0,0.3,0.35\r\n";
    auto a = liesAuftrag(*r, test::auftragswerte(o));
    // The row of zeros leaves no gap, so index 1 holds the third row. The ASSERTs stop the test
    // before a missing entry or an empty force is read.
    ASSERT_EQ(a->KATZRADNACHWEISE.size(), 2u);
    const project::Katzradermüdungsnachweis& n = a->KATZRADNACHWEISE[0];
    ASSERT_TRUE(n.F);
    EXPECT_EQ(*n.F, 81.8f);
    EXPECT_TRUE(n.e.schieneaufträger);
    EXPECT_EQ(n.e.werkstoff, 1);
    EXPECT_EQ(n.e.hbwRad, 300.0f);
    EXPECT_EQ(n.e.hbwSchiene, 210.0f);
    EXPECT_EQ(n.e.D, 400.0f);
    EXPECT_EQ(n.e.B, 52.0f);
    EXPECT_EQ(n.e.r3w, 2.0f);
    EXPECT_TRUE(n.e.punktkontakt);
    EXPECT_EQ(n.e.r3, 4.0f);
    EXPECT_EQ(n.e.führung, 1);
    EXPECT_EQ(n.e.spiel, 10.0f);
    EXPECT_EQ(n.e.führungsbasis, 2000.0f);
    EXPECT_EQ(n.e.radtoleranz, 2.0f);
    EXPECT_TRUE(n.e.unsauber);
    EXPECT_EQ(n.e.scRad, 0.4f);
    EXPECT_EQ(n.e.scSchiene, 0.5f);
    const project::Katzradermüdungsnachweis& ohneKraft = a->KATZRADNACHWEISE[1];
    EXPECT_FALSE(ohneKraft.F);
    EXPECT_FALSE(ohneKraft.e.schieneaufträger);
    EXPECT_EQ(ohneKraft.e.D, 315.0f);
    EXPECT_EQ(a->BEARBEITER, "Müller, Anna");

    // First a count above three, then a row whose kind 3 is none of 0, 1 and 2.
    for (const char* falsch : {"4\r\n", "1\r\n3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"}) {
        o.katzräder = falsch;
        Regelwerte kopie = *r;
        const std::string text = test::auftragswerte(o);
        EXPECT_EQ(fehlercodeVon([&] { liesAuftrag(kopie, text); }), -3.0f) << falsch;
    }
}

// An order file of the layout before the trolley-wheel record (the weld flag, editor and date
// right after the fatigue values) reads as the model without trolley-wheel proofs, with either
// weld flag; a count of proofs that is no layout's still ends the run.
TEST(Auftragswerte, AnOrderFileWithoutTheTrolleyWheelRecordReadsWithoutItsProofs) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    AuftragOptionen o;
    o.katzräder = "";
    const std::string alt = test::auftragswerte(o);
    // Without the record the weld flag stands where the count of proofs would be, and 0 and 1 are
    // both possible counts. The number alone does not tell the layouts apart, so both flags are
    // tried.
    for (const char* naht : {"0", "1"}) {
        SCOPED_TRACE(naht);
        std::string text = alt;
        text.replace(text.rfind("0\r\n\"Müller"), 1, naht);
        Regelwerte kopie = *r;
        auto a = liesAuftrag(kopie, text);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->KATZRADNACHWEISE.empty());
        EXPECT_EQ(a->NAHTFLAG, std::stoi(naht));
        EXPECT_EQ(a->BEARBEITER, "Müller, Anna");
        EXPECT_EQ(a->DATUM, "17.12.2026");
    }
    o.katzräder = "7\r\n";
    Regelwerte kopie = *r;
    const std::string falsch = test::auftragswerte(o);
    EXPECT_EQ(fehlercodeVon([&] { liesAuftrag(kopie, falsch); }), -3.0f);
}

TEST(Auftragswerte, WindAndRailPosition) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    AuftragOptionen o;
    o.wind = true;
    auto a = liesAuftrag(*r, test::auftragswerte(o));
    EXPECT_EQ(a->NLF, 10);
    // Both sides: (25500 + 20000)·0.1·0.25 + (10000 + 10000 + 5000 + 5000)/2·0.2·0.4.
    EXPECT_NEAR(a->WINDRADLAST, 1137.5f + 1200.0f, 1e-3f);
    EXPECT_EQ(a->WINDKRAFT0, 900.0f);
}

// The record 60,30, written for codes up to 10, gives KATZWERTB 30. That reaches past the 20 + 5
// of the rules, so the overhang grows to 30 + 5 = 35.
TEST(Auftragswerte, CodeBelowTenRaisesTopFlangeOverhang) {
    auto r = liesRegeln(regelwerte5(), test::werkstoffe13());
    AuftragOptionen o;
    o.code = 5;
    auto a = liesAuftrag(*r, test::auftragswerte(o));  // KATZWERTB 30 >= 20 + 5
    EXPECT_EQ(a->KATZWERTB(1), 30.0f);
    EXPECT_EQ(r->UEBERSTANDOG, 35.0f);
    EXPECT_EQ(a->ZUSATZFAKTOR, 0.0f);
}

TEST(Auftragswerte, SuspensionCraneLoadsGoOntoTheirElements) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    AuftragOptionen o;
    // The supports lie at 1500 and 14000 - 2500 = 11500. Pieces in the span keep girder number 1
    // or 2; 13 and 14 are the left and right cantilever of girder 1, 15 and 16 those of girder 2.
    // Places count from the free end on the left cantilever, from the left support in the span and
    // from the right support on the right cantilever.
    o.krantyp = 3;
    o.wind = true;
    // a = 1500, L = 10000; the last two rows start or end exactly at a support.
    o.streckenlasten =
        "7\r\n1,100,0,500,1200,0\r\n2,100,0,1000,3000,0\r\n1,100,0,12000,13000,0\r\n"
        "1,100,0,2000,11800,0\r\n1,100,0,1000,12000,0\r\n1,100,0,1500,12000,0\r\n"
        "2,100,0,2000,11500,0\r\n";
    o.einzellasten = "3\r\n1,10,0,1500,0\r\n2,10,0,11500,0\r\n1,10,0,6500,0\r\n";
    auto a = liesAuftrag(*r, test::auftragswerte(o));
    EXPECT_EQ(a->SPANNWEITE, 10000.0f);
    EXPECT_EQ(a->NLF, 11);
    // Each row keeps its place with one piece, and further pieces are appended from 8 on. Row 5,
    // 1000 to 12000, stays as span 0 to 10000 and adds 13 from 1000 to 1500 and 14 from 0 to 500.
    // Row 7 ends on the support at 11500 and adds no piece of length 0. In all 7 + 1 + 1 + 2 + 1 =
    // 12.
    struct Zeile {
        float code, anf, ende;
    } erwartet[] = {
        {13, 500, 1200}, {2, 0, 1500},     {14, 500, 1500}, {1, 500, 10000},
        {1, 0, 10000},   {1, 0, 10000},    {2, 500, 10000}, {15, 1000, 1500},
        {14, 0, 300},    {13, 1000, 1500}, {14, 0, 500},    {14, 0, 500},
    };
    ASSERT_EQ(static_cast<int>(a->ZSTRANZAHL), 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(a->ZSTRTRAEGER(i), erwartet[i - 1].code) << i;
        EXPECT_EQ(a->ZSTRANF(i), erwartet[i - 1].anf) << i;
        EXPECT_EQ(a->ZSTREND(i), erwartet[i - 1].ende) << i;
    }
    // A point load exactly on a support goes to the cantilever: 1500 becomes 13 at 1500, and 11500
    // becomes 16 at 0. Inside the span 6500 becomes 6500 - 1500 = 5000.
    EXPECT_EQ(a->ZEINZTRAEGER(1), 13.0f);
    EXPECT_EQ(a->ZEINZORT(1), 1500.0f);
    EXPECT_EQ(a->ZEINZTRAEGER(2), 16.0f);
    EXPECT_EQ(a->ZEINZORT(2), 0.0f);
    EXPECT_EQ(a->ZEINZTRAEGER(3), 1.0f);
    EXPECT_EQ(a->ZEINZORT(3), 5000.0f);
    // Axles 1000 and 3000 less (1500 + 2500) / 2: -1000 -> 0, and 1000.
    EXPECT_EQ(a->KATZWERTE(1, 1), 0.0f);
    EXPECT_EQ(a->KATZWERTE(1, 2), 1000.0f);
    EXPECT_EQ(a->KRAGMOMENT(2), 6e17f);
}

TEST(Auftragswerte, DamageAndCapacitiesEndWithOrderCode) {
    auto r = liesRegeln(test::regelwerte13(), test::werkstoffe13());
    const std::string text = test::auftragswerte();
    std::string zuVieleStrecken;
    {
        AuftragOptionen o;
        o.streckenlasten = "31\r\n";
        for (int i = 0; i < 31; ++i) o.streckenlasten += "1,1,0,0,1,0\r\n";
        zuVieleStrecken = test::auftragswerte(o);
    }
    std::string kragarmUeberlauf;
    {
        AuftragOptionen o;
        o.krantyp = 3;
        // A row from 1000 to 12000 crosses both supports and splits into three pieces, so 30 rows
        // would need 90 places. The table size has to be checked while splitting, not just against
        // the count read.
        o.streckenlasten = "30\r\n";
        for (int i = 0; i < 30; ++i) o.streckenlasten += "1,1,0,1000,12000,0\r\n";
        kragarmUeberlauf = test::auftragswerte(o);
    }
    // Besides the cut texts there is a crane type 5, and the last two cases put 2e30 and -2e30
    // where the counts of line loads and point loads stand.
    const std::string faelle[] = {
        "",
        text.substr(0, text.size() / 2),
        text.substr(0, text.rfind("\"17.12")),
        "5,10000\r\n" + text.substr(text.find('\n') + 1),
        zuVieleStrecken,
        kragarmUeberlauf,
        ersetze(text, "100\r\n0\r\n0\r\n", "100\r\n2e30\r\n0\r\n"),
        ersetze(text, "100\r\n0\r\n0\r\n", "100\r\n0\r\n-2e30\r\n"),
    };
    for (const auto& f : faelle) {
        Regelwerte kopie = *r;
        EXPECT_EQ(fehlercodeVon([&] { liesAuftrag(kopie, f); }), -3.0f) << f.substr(0, 60);
    }
    core::test::Mutator m(7);
    for (int i = 0; i < 300; ++i) {
        Regelwerte kopie = *r;
        const std::string kaputt = m.mutate(text);
        try {
            liesAuftrag(kopie, kaputt);
        } catch (const Laufende& e) {
            EXPECT_EQ(e.FEHLERCODE, -3.0f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "other failure " << e.what() << " for\n" << kaputt;
        }
    }
}

}  // namespace
}  // namespace torvel::optimiser::duo
