#include <gtest/gtest.h>

#include <memory>

#include "AngFaelle.h"
#include "optimiser/ang/AngNaht.h"

namespace torvel::optimiser::ang {
namespace {

TEST(AngNahtgrenzen, StartAndLowerEndOfTheTrials) {
    struct Fall {
        const char* was;
        int code, option, durch;
        float hp3, aS, aE, anahtog, anahtug;
    } faelle[] = {
        // TS1 8, TO 12, TS2 8, TU 10; rule file throats 6 (top) and 4 (bottom)
        {"rule 0, not penetrated", 15, 0, 0, 0, 5.6f, 2.0f, 5.6f, 4.0f},
        {"rule 0, fully penetrated", 15, 0, 1, 0, 11.2f, 2.0f, 5.6f, 4.0f},
        {"H-profile web 7.1", 115, 0, 1, 7.1f, 7.1f, 3.55f, 5.6f, 4.0f},
        {"rule 1 starts at the rule file's throat", 15, 1, 0, 0, 6.0f, 2.0f, 6.0f, 4.0f},
    };
    for (const auto& f : faelle) {
        test::AngRegelbau b(f.code);
        b.r.ugurtdurchgeschweisst = f.durch;
        b.r.hprofilwerte(3) = f.hp3;
        Auftragswertesatz a;
        a.nahtoption = f.option;
        float ug = 4, og = 6, aS = 0, aE = 0;
        nahtgrenzen(b.r, a, 12, 10, 8, 8, ug, og, aS, aE);
        EXPECT_NEAR(aS, f.aS, 1e-6f) << f.was;
        EXPECT_NEAR(aE, f.aE, 1e-6f) << f.was;
        EXPECT_NEAR(og, f.anahtog, 1e-6f) << f.was;
        EXPECT_EQ(ug, f.anahtug) << f.was;
    }
}

// Trolley weight 50 kN on the wheels, no hoist load, no stresses at point 3: the largest
// wheel force is 1.1·1.22·50 = 67.1 kN (case 1), spread over (2·12 + 105)·1.2 = 154.8 mm.
struct Nahtfall {
    test::AngRegelbau b{15};
    std::unique_ptr<Auftragswertesatz> a = std::make_unique<Auftragswertesatz>();
    Schnitttabelle U;
    section::Einheitsspannungen P;

    explicit Nahtfall(float fyOben) {
        b.liste(1, {800}).liste(2, {8}).liste(3, {500}).liste(4, {12}).liste(5, {400});
        b.liste(6, {10}).liste(7, {8});
        b.werkstoff({8, 10, 12}, 235.0f);
        // Group 2 (top flange) gets lines of its own.
        b.r.materialwerte(13) = 12;
        b.r.materialwerte(14) = fyOben;
        b.r.materialwerte(16) = 1;
        b.r.materialanfang[1](1) = 4;
        b.r.materialzeilen[1](1) = 1;
        b.r.ausbreitungsfaktor = 1.2f;
        b.r.frdnaht = 235 / 1.1f;
        a->katzenzahl = 1;
        a->radkatze = 1;
        a->radlastkatze = 50;
        a->gamman = 1.1f;
        a->lastausbreitung = 105;
    }

    float lauf(float& ug) {
        float og = 6;
        ug = 4;
        EXPECT_TRUE(NAHTDICKEN(b.r, *a, U, Beschleunigungswerte{}, 0, 400, P, 12, 10, 8, 8, 800,
                               500, test::index({}), ug, og));
        return og;
    }
};

TEST(AngNahtdicken, ThinnestTopFlangeWeldThatCarriesTheWheel) {
    // fU = 0.9·min(fA, fS1): a weld fails below 67100/(154.8·fU).
    struct Fall {
        float fyOben, radlast, ergebnis;
    } faelle[] = {
        {235, 50, 2.3f},   // fU 192.27: limit 2.2544
        {200, 50, 2.7f},   // the top flange's own material: fU 163.64, limit 2.6489
        {235, 1, 2.0f},    // every trial holds: the lower end
        {235, 500, 5.6f},  // the first trial fails: it is kept
    };
    for (const auto& f : faelle) {
        Nahtfall n(f.fyOben);
        n.a->radlastkatze = f.radlast;
        float ug = 0;
        const float og = n.lauf(ug);
        // No throat below 3 mm is proposed.
        EXPECT_NEAR(og, std::max(3.0f, f.ergebnis), 1e-4f) << f.fyOben << " " << f.radlast;
        // the bottom-flange weld of the rule file (4) is limited to it
        EXPECT_NEAR(ug, std::max(3.0f, std::min(4.0f, f.ergebnis)), 1e-4f)
            << f.fyOben << " " << f.radlast;
    }

    // A top-flange thickness its material does not list leaves the throats.
    Nahtfall n(235);
    n.b.r.materialwerte(13) = 14;
    float ug = 4, og = 6;
    EXPECT_FALSE(NAHTDICKEN(n.b.r, *n.a, n.U, Beschleunigungswerte{}, 0, 400, n.P, 12, 10, 8, 8,
                            800, 500, test::index({}), ug, og));
    EXPECT_EQ(og, 6.0f);
    EXPECT_EQ(ug, 4.0f);
}

TEST(AngNahtdicken, Rule0CarriesWebOnesShearThroughWebOnesThickness) {
    // Web 1 10 mm, throat 5, τ 40 at point 3: the weld's shear is 40·10/5 = 80, against
    // fV 0.6·213.6 = 128.2: r2 0.624. No σ, no wheel: 0.624² = 0.39 passes. With τ 70 the
    // shear is 140 > 128.2 and the weld fails; taken through a thinner web 2 of 6 mm it would
    // be 84 and pass.
    const float fN = 213.6f, fV = 0.6f * fN, fU = 0.9f * fN;
    EXPECT_FALSE(regel0versagt(0, 40, 0, 150, 5, 10, fN, fV, fU));
    EXPECT_TRUE(regel0versagt(0, 70, 0, 150, 5, 10, fN, fV, fU));
    EXPECT_FALSE(regel0versagt(0, 70, 0, 150, 5, 6, fN, fV, fU));
    // The wheel alone: 67.1 kN over 154.8 mm on a 2.2 mm throat is 197.0 > fU 192.2; with 2.3
    // it is 188.5 and passes; σ 100 and the wheel together: r1 0.468, s 0.980:
    // 0.219 + 0.961 − 0.459 = 0.721 passes.
    EXPECT_TRUE(regel0versagt(0, 0, 67.1f, 154.8f, 2.2f, 8, fN, fV, fU));
    EXPECT_FALSE(regel0versagt(0, 0, 67.1f, 154.8f, 2.3f, 8, fN, fV, fU));
    EXPECT_FALSE(regel0versagt(100, 0, 67.1f, 154.8f, 2.3f, 8, fN, fV, fU));
}

}  // namespace
}  // namespace torvel::optimiser::ang
