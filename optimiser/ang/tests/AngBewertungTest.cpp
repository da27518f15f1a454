#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AngFaelle.h"
#include "optimiser/ang/AngBewertung.h"
#include "statics/Steifenpruefung.h"

// Allocations of the test program so far (counted in SoloBewertungTest.cpp).
long allokationszaehler();

namespace torvel::optimiser::ang {
namespace {

std::unique_ptr<Auftragswertesatz> auftrag(const test::AngAuftragOptionen& o) {
    auto a = std::make_unique<Auftragswertesatz>();
    auto ein = core::ListInput::fromString(test::auftragsdatei(o));
    AUFTRAGSWERTELESEN(ein, 40.0f, *a);
    return a;
}

test::AngRegelbau regeln(int code) { return test::kranregeln(code); }

TEST(AngBewerte, WorkedDesignWeightCostAndArea) {
    // Code 11, HS 800, TS1 = TS2 6, BO 500, TO 10, BU 400, TU 8, AS 300, span 14 000.
    test::AngRegelbau b = regeln(11);
    b.liste(1, {800}).liste(2, {6}).liste(3, {500}).liste(4, {10}).liste(5, {400});
    b.liste(6, {8}).liste(7, {6});
    auto a = auftrag({});
    const Bewertungsregeln br = bewertungsregeln(b.r, *a);
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    auto k = std::make_unique<Bewertungskontext>();
    ASSERT_TRUE(BEWERTE(br, e, Bewertungsform::Strafe, *k));
    EXPECT_NEAR(k->s.q.F, 19800.0f, 0.01f);
    EXPECT_NEAR(k->feldgewicht, 22.38175f, 2e-5f);
    EXPECT_NEAR(k->testaufwand, 2.061724f, 2e-6f);
    EXPECT_NEAR(k->traegermasse, 22.38175f / 9.81f * 1000, 2e-3f);
    // the wheel lever (500 + 300)/2 + 3 - 30
    EXPECT_EQ(k->radabstand, 373.0f);
    EXPECT_TRUE(std::isfinite(k->strafe));
    // Both forms allocate nothing once the context exists.
    const long vorher = allokationszaehler();
    BEWERTE(br, e, Bewertungsform::Strafe, *k);
    BEWERTE(br, e, Bewertungsform::JaNein, *k, 1e9f);
    EXPECT_EQ(allokationszaehler(), vorher);
    // The pass/fail form never admits a design at or above its bound.
    EXPECT_FALSE(BEWERTE(br, e, Bewertungsform::JaNein, *k, 2.061724f * 0.999f));
}

// The stiffeners' rigidity as the report checks the girder file's records: St1 on web 1 and
// St2 on web 2 at mid-height of HS 800, a panel 2000 long. A flat bar 20 × 3 on web 2 (TS2 8)
// has I_st = 3 · 20³ / 3 = 8000 mm⁴, far below 0.092 γ* · 800 · 8³: slot 10 holds
// I_req / I_st - 1 of web 2's plate and the pass/fail form rejects; a bar 100 × 10
// (I_st 3.33e6) passes. With TS2 = TS1 the report proves web 1's record alone.
TEST(AngBewerte, WeakStiffenerOnWebTwoFailsAsInTheReport) {
    struct Fall {
        int steg2, TS2;  // list positions: St2 20 × 3 or 100 × 10, TS2 8 or 6
        bool schwach;
    } faelle[] = {{1, 1, true}, {2, 1, false}, {1, 2, false}};
    for (const auto& f : faelle) {
        test::AngRegelbau b = regeln(15);
        b.liste(1, {800}).liste(2, {6}).liste(3, {600}).liste(4, {10}).liste(5, {400});
        b.liste(6, {8}).liste(7, {8, 6});
        b.steifen(1, 50, {100, 0, 10, 0.01f})
            .steifen(2, 50, {20, 0, 3, 0.001f, 100, 0, 10, 0.01f})
            .steifen(3, 25, {100, 0, 10, 0.01f})
            .steifen(4, 25, {100, 0, 10, 0.01f});
        auto a = auftrag({});
        const Bewertungsregeln br = bewertungsregeln(b.r, *a);
        Entwurf e;
        GRNAM(b.r, test::index({1, 1, 1, 1, 1, 1, f.TS2, 1, 1, 1, 1, 1, f.steg2, 1, 1}), 300.0f, e);
        auto k = std::make_unique<Bewertungskontext>();
        BEWERTE(br, e, Bewertungsform::Strafe, *k);
        const std::array<float, 5> st2 = {2, 50, e.steifenwerte(2, 2), e.steifenwerte(3, 2),
                                          e.steifenwerte(4, 2)};
        const auto befund = statics::stegsteifenbefund(st2, 800, e.TS2, 2000);
        if (f.schwach) {
            ASSERT_TRUE(befund && *befund && **befund < 0.5) << f.steg2;
            EXPECT_NEAR(k->verletzung(10), 1 / **befund - 1, 1e-3 / **befund);
        } else {
            EXPECT_EQ(k->verletzung(10), 0.0f) << f.steg2 << " " << f.TS2;
        }
        if (f.schwach) {
            EXPECT_FALSE(BEWERTE(br, e, Bewertungsform::JaNein, *k, 1e9f));
        }
    }
}

TEST(AngBewerte, PenaltyZeroExactlyWhenThePassFailFormAdmits) {
    test::AngAuftragOptionen o;
    o.kran = true;
    auto a = auftrag(o);
    int zulaessig = 0, abgelehnt = 0;
    for (int code : {11, 211}) {
        test::AngRegelbau b = regeln(code);
        b.liste(1, {500, 700, 900, 1100})
            .liste(2, {5, 6, 8})
            .liste(3, {400, 500, 600})
            .liste(4, {6, 10, 15})
            .liste(5, {300, 400})
            .liste(6, {6, 10, 15})
            .liste(7, {5, 8});
        const Bewertungsregeln br = bewertungsregeln(b.r, *a);
        auto k = std::make_unique<Bewertungskontext>();
        for (int i1 = 1; i1 <= 4; ++i1)
            for (int i2 = 1; i2 <= 3; ++i2)
                for (int i4 = 1; i4 <= 3; ++i4)
                    for (int i6 = 1; i6 <= 3; ++i6)
                        for (int i7 = 1; i7 <= 2; ++i7) {
                            Entwurf e;
                            GRNAM(b.r, test::index({i1, i2, 2, i4, 2, i6, i7}), 250.0f, e);
                            const bool ok = BEWERTE(br, e, Bewertungsform::Strafe, *k);
                            const float strafe = k->strafe, aufwand = k->testaufwand;
                            const bool ja = BEWERTE(br, e, Bewertungsform::JaNein, *k, 1e9f);
                            EXPECT_EQ(ok && strafe == 0.0f, ja) << code << " " << i1 << i2 << i4
                                                                << i6 << i7 << " strafe " << strafe;
                            if (ja) {
                                EXPECT_EQ(k->testaufwand, aufwand);
                            }
                            (ja ? zulaessig : abgelehnt)++;
                        }
    }
    // Both outcomes occur, so the comparison bites.
    EXPECT_GT(zulaessig, 20) << abgelehnt;
    EXPECT_GT(abgelehnt, 20);
}

}  // namespace
}  // namespace torvel::optimiser::ang

namespace torvel::optimiser::ang {
namespace {

TEST(AngEndwerte, TheFinalDesignsOwnValuesAfterOtherDesigns) {
    test::AngAuftragOptionen o;
    o.kran = true;
    auto a = auftrag(o);
    test::AngRegelbau b = regeln(11);
    b.liste(1, {600, 900}).liste(2, {6, 8}).liste(3, {500}).liste(4, {10, 15}).liste(5, {400});
    b.liste(6, {8, 12}).liste(7, {6});
    const Bewertungsregeln br = bewertungsregeln(b.r, *a);
    Entwurf final, anderer;
    GRNAM(b.r, test::index({2, 2, 1, 2, 1, 2, 1}), 300.0f, final);
    GRNAM(b.r, test::index({1, 1, 1, 1, 1, 1, 1}), 300.0f, anderer);

    auto frisch = std::make_unique<Bewertungskontext>();
    auto w1 = std::make_unique<Endwerte>();
    ASSERT_TRUE(endwerte(br, final, *frisch, *w1));
    auto benutzt = std::make_unique<Bewertungskontext>();
    BEWERTE(br, anderer, Bewertungsform::Strafe, *benutzt);
    BEWERTE(br, anderer, Bewertungsform::JaNein, *benutzt, 1e9f);
    auto w2 = std::make_unique<Endwerte>();
    ASSERT_TRUE(endwerte(br, final, *benutzt, *w2));
    EXPECT_EQ(w1->s.q.IY, w2->s.q.IY);
    EXPECT_EQ(w1->anahtog, w2->anahtog);
    EXPECT_EQ(w1->anahtug, w2->anahtug);
    for (int p = 1; p <= w1->s.spannungspunktzahl; ++p)
        for (int j = 1; j <= 7; ++j)
            EXPECT_EQ(w1->s.spannungspunkte(j, p), w2->s.spannungspunkte(j, p)) << p << "," << j;
    // Weld option 1: the trials start at the rule file's 4 mm and end at 2 at the least.
    EXPECT_LE(w1->anahtog, 4.0f);
    EXPECT_GE(w1->anahtog, 2.0f);
    EXPECT_LE(w1->anahtug, w1->anahtog);
    EXPECT_EQ(w1->bearbeiter, "Ingenieur");
}

}  // namespace
}  // namespace torvel::optimiser::ang
