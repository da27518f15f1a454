#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/Krantyp.h"
#include "optimiser/solo/SoloBewertung.h"
#include "sectionengine/TORVELCALCEFORM.h"

// Counts the allocations of the whole test program, so a test can show that a call makes none.
namespace {
std::atomic<long> anforderungen{0};
}  // namespace

// The replacements stay out of line: inlined into a test, GCC would pair the free below with
// the call of operator new and take them for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++anforderungen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++anforderungen;
    return std::malloc(n ? n : 1);
}
// The count for the other test files of the program.
long allokationszaehler() { return anforderungen.load(); }

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace torvel::optimiser::solo {
namespace {

// Material lines: (thickness, fy, width limit, cost factor).
void zeilen(Materialtabellen& m, std::initializer_list<std::array<float, 4>> z) {
    int c = 1;
    for (const auto& l : z)
        for (float v : l) m.materialwerte(c++) = v;
}

TEST(SoloWSTWERT, FirstLineOfTheThicknessWithinItsWidth) {
    Materialtabellen m;
    zeilen(m, {{10, 355, 0, 1.0f}, {12, 345, 2000, 1.1f}, {12, 335, 0, 1.2f}});
    m.materialanfang1(2) = 1;
    m.materialzeilen1(2) = 3;
    m.materialanfang2(1) = 2;
    m.materialzeilen2(1) = 2;
    float fy = -1, k = -1;
    EXPECT_TRUE(WSTWERT(m, 1, 2, 12, 2000, fy, k));  // a limit equal to the width fails
    EXPECT_EQ(fy, 335);
    EXPECT_EQ(k, 1.2f);
    EXPECT_TRUE(WSTWERT(m, 0, 2, 12, 1500, fy, k));  // group 0 is group 1
    EXPECT_EQ(fy, 345);
    EXPECT_EQ(k, 1.1f);
    EXPECT_TRUE(WSTWERT(m, 3, 2, 10, 99999, fy, k));
    EXPECT_EQ(fy, 355);
    EXPECT_TRUE(WSTWERT(m, 2, 1, 12, 1000, fy, k));
    EXPECT_EQ(fy, 345);
    // no line: false, outputs kept
    EXPECT_FALSE(WSTWERT(m, 1, 2, 15, 100, fy, k));
    EXPECT_FALSE(WSTWERT(m, 2, 1, 10, 100, fy, k));
    EXPECT_FALSE(WSTWERT(m, 1, 11, 10, 100, fy, k));
    EXPECT_FALSE(WSTWERT(m, 1, 0, 10, 100, fy, k));
    EXPECT_EQ(fy, 345);
    EXPECT_EQ(k, 1.1f);
    m.materialanfang1(3) = 125;  // lines beyond the table
    m.materialzeilen1(3) = 2;
    EXPECT_FALSE(WSTWERT(m, 1, 3, 10, 100, fy, k));
}

// The weld metal matches the weaker of the two grades it joins (each grade's largest fy, that
// of its thinnest plates), or is the rules' where that is stronger.
TEST(SoloNahtwerkstoff, WeakerGradeJoinedOrTheRulesStrongerOne) {
    Bewertungsregeln r;
    Materialtabellen& m = r.material;
    zeilen(m, {{10, 235, 0, 1}, {20, 225, 0, 1}, {10, 355, 0, 1}, {20, 345, 0, 1}});
    m.materialanfang1(1) = m.materialanfang2(1) = 1;  // S235: 235 and 225
    m.materialanfang1(2) = m.materialanfang2(2) = 3;  // S355: 355 and 345
    for (int w = 1; w <= 2; ++w) m.materialzeilen1(w) = m.materialzeilen2(w) = 2;
    struct Fall {
        int oben, unten;
        float regel, fy;
    } faelle[] = {{2, 2, 235, 355}, {1, 2, 235, 235}, {2, 1, 235, 235},
                  {1, 1, 235, 235}, {2, 2, 420, 420}, {2, 2, 0, 355}};
    for (const Fall& f : faelle) {
        r.fynaht = f.regel;
        Entwurf e;
        e.index(7) = f.oben;
        e.index(8) = f.unten;
        EXPECT_EQ(nahtwerkstoff(r, e), f.fy) << f.oben << " " << f.unten << " " << f.regel;
    }
}

struct Worked {
    std::unique_ptr<Auftragswertesatz> a = std::make_unique<Auftragswertesatz>();
    std::unique_ptr<Bewertungsregeln> r = std::make_unique<Bewertungsregeln>();
    Entwurf e;
    std::unique_ptr<Bewertungskontext> k = std::make_unique<Bewertungskontext>();

    Worked() {
        auto& A = *a;
        A.spannweite = 12000;
        A.spannweite3 = 12000.0f * 12000.0f * 12000.0f;
        A.katzenzahl = 1;
        A.radkatze = 1;
        A.biegezusatzlast = 8.1e13f;
        A.biegelast = 1.306692e15f;
        A.masselast = (A.biegelast * 48) / (A.spannweite3 * 9.81f);
        A.massezusatzlast = A.biegezusatzlast / (A.spannweite3 * 9.81f * 13.020833f) * 1000;
        A.kranmasse = 2000;
        A.pufferkonstante = 2e5f;
        A.pufferkennwert = 0.5f;
        A.stossenergie = 0.125f;
        auto& R = *r;
        R.querschnittstyp = 1;
        R.anahtug = R.anahtog = 4;
        R.zielbiegung1 = 12000.0f / 1000;
        R.zielbiegung2 = 12000.0f / 1000;
        R.zielfrequenz1 = R.zielfrequenz2 = 2;
        laufkonstanten(A, 6, 2500, 1.0f, R);
        zeilen(R.material, {{5, 355, 0, 1}, {8, 355, 0, 1}, {12, 355, 0, 1}});
        R.material.materialanfang1(1) = R.material.materialanfang2(1) = 1;
        R.material.materialzeilen1(1) = R.material.materialzeilen2(1) = 3;
        e.HS = 620;
        e.TS1 = 5;
        e.BO = 320;
        e.TO = 8;
        e.BU = 300;
        e.TU = 12;
        e.AS = 160;
        e.index(7) = e.index(8) = 1;
    }
};

TEST(SoloBEWERTE, WorkedGirder) {
    Worked w;
    ASSERT_TRUE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::Strafe, *w.k));
    const auto& k = *w.k;
    EXPECT_NEAR(k.q.IY, 8.0154e8, 0.0001e8);
    EXPECT_NEAR(k.gewicht.traegergewicht, 11.64191, 2e-5);
    EXPECT_NEAR(k.funktional.durchbiegung, 9.986, 0.001);
    EXPECT_NEAR(k.funktional.durchbiegunglast, 7.910, 0.001);
    EXPECT_NEAR(k.funktional.eigenfrequenzv, 5.108, 0.001);
    EXPECT_NEAR(k.funktional.eigenfrequenzh, 5.642, 0.001);
    EXPECT_NEAR(k.puffer.pufferverzoegerung, 5.6018, 1e-4);
    EXPECT_NEAR(k.testaufwand, 1.186739, 2e-6);
    EXPECT_EQ(k.strafe, 0);
    EXPECT_EQ(k.spannungspunktzahl, 8);
    // Every plate S355 against the report's limit 355 / 1.045 = 339.712921 (single precision),
    // not the one higher of 355 · (1 / (1.1 · 0.95)) = 339.712952 in single precision.
    const float grenze = static_cast<float>(355 / 1.045);
    EXPECT_EQ(k.nachweis.frdug, grenze);
    EXPECT_EQ(k.nachweis.frdog, grenze);
    EXPECT_EQ(k.nachweis.frdsteg, grenze);
    EXPECT_TRUE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::JaNein, *w.k));

    // deflection limit 9.9 mm: slot 11 by hand, weight 1
    w.r->zielbiegung1 = 9.9f;
    ASSERT_TRUE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::Strafe, *w.k));
    EXPECT_NEAR(w.k->verletzung(11), (9.986 - 9.9) / 9.9, 2e-4);
    EXPECT_NEAR(w.k->strafe, w.k->verletzung(11), 1e-7);
    EXPECT_FALSE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::JaNein, *w.k));
}

// The fatigue proof's flange bending over two trolleys whose wheels stand 30 and 25 from the
// bottom flange's edge, on a flange 500 wide between webs 380 apart (TS1 8, TU 12): the
// outstand (500 − 380)/2 = 60, ν = 8/12, 1000/12² = 6.9444. At 25, μ = 25/52 = 0.48077:
// across the web 6.9444 · (−1.3067 − 1.45ν + 0.5833ν² + 1.933μ) = −7.5333, along it
// 6.9444 · (0.194μ² + 0.48μ + 0.123 − 0.5·atan(5ν − 1.375)) = −1.0467, at the edge
// 6.9444 · (2.7/(2μ + 0.5)^(ν^0.333) − 0.95 + (1.2(μ − 0.1)^0.25 − 0.76)(0.2/ν)⁴) = 6.8719;
// at 30 (μ 0.57692): −6.2426, −0.5892, 5.4971. As the report takes them: the smallest across
// the web −7.5333 (the governing trolley's 30 alone gave −6.2426), the largest along it from
// 0 up, so 0 with both negative, the last trolley's at the edge 6.8719; the static proof
// keeps the governing trolley's wheel at 30.
TEST(SoloBEWERTE, FatigueFlangeBendingOfTheWorstTrolley) {
    Worked w;
    w.e.BU = 500, w.e.AS = 380, w.e.TS1 = 8, w.e.TU = 12;
    w.a->katzenzahl = 2;
    w.a->radrandabstand = 30;
    w.a->radrand(1) = 30;
    w.a->radrand(2) = 25;
    ASSERT_TRUE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::Strafe, *w.k));
    const Nachweiswerte& n = w.k->nachweis;
    EXPECT_NEAR(n.ermsysteg, -7.5333, 1e-3);
    EXPECT_EQ(n.ermsxsteg, 0.0f);
    EXPECT_NEAR(n.ermsxrand, 6.8719, 1e-3);
    EXPECT_NEAR(n.systeg, -6.2426, 1e-3);
    EXPECT_NEAR(n.sxsteg, -0.5892, 1e-3);
}

TEST(SoloBEWERTE, EvaluatesWithoutAllocating) {
    Worked w;
    auto& A = *w.a;
    A.krantyp = core::Krantyp::einträgerHängekran;
    A.kragarm1 = A.kragarm2 = 2000;
    A.kragarmdaten = A.kragarm1daten = A.kragarm2daten = 1;
    A.nahtdetailzahl = 22;
    for (int i = 1; i <= 22; ++i) A.grenzschwingbreite(i) = 50;
    const long vorher = anforderungen.load();
    for (auto form : {Bewertungsform::Strafe, Bewertungsform::JaNein, Bewertungsform::Werkstoff})
        BEWERTE(*w.r, A, w.e, form, *w.k);
    EXPECT_EQ(anforderungen.load(), vorher);
    auto probe = std::make_unique<float>(1);  // the counter does see an allocation
    EXPECT_GT(anforderungen.load(), vorher);
}

TEST(SoloBEWERTE, MissingMaterialRowRejects) {
    Worked w;
    w.e.TU = 13;
    EXPECT_FALSE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::Strafe, *w.k));
    EXPECT_FALSE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::JaNein, *w.k));
    w.e.TU = 12;
    w.e.index(7) = 2;
    EXPECT_FALSE(BEWERTE(*w.r, *w.a, w.e, Bewertungsform::Strafe, *w.k));
}

TEST(SoloBEWERTE, LoadedSuspensionCraneFormsAgree) {
    // loads raised until the proofs fail: both forms give the same answer each time
    Worked w;
    auto& A = *w.a;
    A.krantyp = core::Krantyp::einträgerHängekran;
    A.kragarm1 = A.kragarm2 = 2000;
    A.kragarmabzug = 200;
    A.kragarmdaten = A.kragarm1daten = A.kragarm2daten = 1;
    A.gamman = 1.1f;
    A.fi2(1) = 1.2f;
    A.radlastlast = 4;
    A.radlastkatze = 1;
    A.radrandabstand = 30;
    laufkonstanten(A, 6, 2500, 1.0f, *w.r);
    bool einmalBestanden = false, einmalNicht = false;
    for (float last : {1.0f, 10.0f, 40.0f, 80.0f, 160.0f, 320.0f}) {
        A.auftragsschnittgroessen(4, 2) = -last * 3000;
        A.auftragsschnittgroessen(2, 2) = last / 2;
        A.kragarmschnittgroessen[0](4, 2) = last * 2000;
        A.kragarmschnittgroessen[1](4, 2) = last * 1000;
        ASSERT_TRUE(BEWERTE(*w.r, A, w.e, Bewertungsform::Strafe, *w.k));
        const bool strafeNull = w.k->strafe == 0;
        EXPECT_EQ(BEWERTE(*w.r, A, w.e, Bewertungsform::JaNein, *w.k), strafeNull) << last;
        (strafeNull ? einmalBestanden : einmalNicht) = true;
    }
    EXPECT_TRUE(einmalBestanden);
    EXPECT_TRUE(einmalNicht);
    // the cantilever proof counts: its moment alone fails the girder
    A.auftragsschnittgroessen(4, 2) = 0;
    A.auftragsschnittgroessen(2, 2) = 0;
    ASSERT_TRUE(BEWERTE(*w.r, A, w.e, Bewertungsform::Strafe, *w.k));
    EXPECT_GT(w.k->strafe, 0);
    A.kragarmdaten = 0;
    ASSERT_TRUE(BEWERTE(*w.r, A, w.e, Bewertungsform::Strafe, *w.k));
    EXPECT_EQ(w.k->strafe, 0);
}

// Group 2 gets a second material: choice 1 (the lower) from line 4 on.
void untererWerkstoff(Worked& w, float fy, float kosten) {
    auto& m = w.r->material;
    for (int l = 4; l <= 6; ++l) {
        const float dicke[] = {5, 8, 12};
        m.materialwerte(4 * l - 3) = dicke[l - 4];
        m.materialwerte(4 * l - 2) = fy;
        m.materialwerte(4 * l - 1) = 0;
        m.materialwerte(4 * l) = kosten;
    }
    m.materialanfang2(2) = 1;
    m.materialzeilen2(2) = 3;
    m.materialanfang2(1) = 4;
    m.materialzeilen2(1) = 3;
    w.e.index(8) = 2;
}

TEST(SoloWSTUGCHECK, LowerBottomFlangeMaterialWhenItHolds) {
    Worked w;
    w.r->zielbiegung1 = 1;  // limits are not checked again
    untererWerkstoff(w, 235, 1.2f);
    float kosten = 1.186739f;
    ASSERT_TRUE(WSTUGCHECK(*w.r, *w.a, w.e, kosten, *w.k));
    EXPECT_EQ(w.e.index(8), 1);
    // (6200 + 3600·1.2 + 2560)·12000·7.85e-9 + diaphragms 0.0224269, dearer than before
    EXPECT_NEAR(kosten, 1.232136 + 0.0224269, 2e-6);
    EXPECT_FALSE(WSTUGCHECK(*w.r, *w.a, w.e, kosten, *w.k));  // already the first

    // a lower material that fails a load case, or has no row: nothing changes
    Worked v;
    untererWerkstoff(v, 235, 0.5f);
    v.a->gamman = 1;
    // hogging: about -290 N/mm² in the bottom flange in case 1, held by 355 but not by 235
    v.a->auftragsschnittgroessen(4, 1) = 5.9e5f;
    v.a->auftragsschnittgroessen(4, 2) = 0;
    ASSERT_TRUE(BEWERTE(*v.r, *v.a, v.e, Bewertungsform::JaNein, *v.k));
    kosten = 7;
    EXPECT_FALSE(WSTUGCHECK(*v.r, *v.a, v.e, kosten, *v.k));
    EXPECT_EQ(v.e.index(8), 2);
    EXPECT_EQ(kosten, 7);
    v.a->auftragsschnittgroessen(4, 1) = 0;
    v.r->material.materialwerte(4 * 6 - 3) = 13;  // no 12 mm row in the lower material
    EXPECT_FALSE(WSTUGCHECK(*v.r, *v.a, v.e, kosten, *v.k));
    EXPECT_EQ(v.e.index(8), 2);
}

TEST(SoloWSTUGCHECK, SuspensionCraneCantileversAreProved) {
    Worked w;
    auto& A = *w.a;
    A.krantyp = core::Krantyp::einträgerHängekran;
    A.kragarm1 = A.kragarm2 = 2000;
    A.kragarmdaten = A.kragarm1daten = 1;
    A.gamman = 1;
    laufkonstanten(A, 6, 2500, 1.0f, *w.r);
    untererWerkstoff(w, 235, 0.5f);
    A.kragarmschnittgroessen[0](4, 1) = 5.8e5f;  // held by 355, not by 235
    ASSERT_TRUE(BEWERTE(*w.r, A, w.e, Bewertungsform::JaNein, *w.k));
    float kosten = 7;
    EXPECT_FALSE(WSTUGCHECK(*w.r, A, w.e, kosten, *w.k));
    EXPECT_EQ(w.e.index(8), 2);
    A.kragarmdaten = 0;
    EXPECT_TRUE(WSTUGCHECK(*w.r, A, w.e, kosten, *w.k));
    EXPECT_EQ(w.e.index(8), 1);
}

TEST(SoloK1STOSA, PointNineWithoutOffsetOtherwiseTheEngine) {
    using namespace section;
    const Steife st{0, 120, 80, 8};
    auto rechne = [&](float TO, bool aufGurt, Einheitsspannungen& E, Querschnittswerte& q) {
        K1STOSA(320, TO, 620, 6, 200, 400, 12, st, 0.05f, E, q, Kernversion::B, aufGurt);
    };
    for (float TO : {8.0f, 15.0f}) {
        Einheitsspannungen Ee, Eo;
        Querschnittswerte qe, qo;
        rechne(TO, true, Ee, qe);
        rechne(TO + 10, true, Eo, qo);  // a different section first: nothing carries over
        rechne(TO, false, Eo, qo);
        EXPECT_EQ(qe.F, qo.F);
        EXPECT_EQ(qe.IY, qo.IY);
        EXPECT_EQ(qe.IZ, qo.IZ);
        EXPECT_EQ(qe.IT, qo.IT);
        EXPECT_EQ(qe.ZS, qo.ZS);
        EXPECT_EQ(qe.ZM, qo.ZM);
        EXPECT_EQ(qe.ALPHA, qo.ALPHA);
        for (int p = 1; p <= 9; ++p)
            for (int j = 1; j <= 6; ++j)
                if (!(p == 9 && j == 5)) {
                    EXPECT_EQ(Ee(j, p), Eo(j, p)) << p << " " << j;
                }
        // the engine's point 9 lies TO/2 further out from the axis
        EXPECT_NEAR(std::abs(Ee(5, 9) - Eo(5, 9)), TO / 2 / qe.IY, 1e-4 * TO / 2 / qe.IY);
        EXPECT_GT(std::abs(Ee(5, 9)), std::abs(Eo(5, 9)));
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo
