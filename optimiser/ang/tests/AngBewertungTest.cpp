#include <gtest/gtest.h>

#include <memory>

#include "AngFaelle.h"
#include "optimiser/ang/AngBewertung.h"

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
