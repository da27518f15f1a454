#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "duo/report/ermuedung/Traegernaehte.h"
#include "project/tests/Druckprobe.h"
#include "rules/Ermuedung.h"
#include "statics/Flanschbiegung.h"

namespace torvel::duo::ermuedung {
namespace {

// A box girder of code 11: rail 50, top flange 15, web 6.
Trägerwerte kastenträger() {
    Trägerwerte t;
    t.schho = 50, t.ogurtdicke = 15, t.stegdicke = 6, t.nahtabstand = "0";
    return t;
}

Radeinleitungseingabe radlast(float D = 315) {
    Radeinleitungseingabe e;
    e.krantyp = core::Krantyp::zweiträger, e.qtyp0 = 11, e.quertyp = 11;
    e.katzeig0 = 20, e.katzlast0 = 60, e.φ = 1.2f, e.katzraddm = D;
    e.katzdeltalast = 0.5f, e.katzdeltaeig = 0.2f, e.a = 0.4f, e.fi5kr = 1.5f;
    return e;
}

TEST(Traegernaehte, WheelForceAndLoadDistributionLengthOfTheGirderRail) {
    const Radeinleitung r = radeinleitung(radlast(), kastenträger(), 1);
    // F_R = (60 * 1.2 + 20 * 1.1) * 1000; F_H = (0.5 + 0.2) * 0.4 * 1.5 * 1000.
    EXPECT_NEAR(r.FR, 94000, 0.01);
    EXPECT_NEAR(r.FH, 420, 1e-3);
    // 0.1 * 315 + 2 * 50 + 2 * 15.
    EXPECT_NEAR(r.lw, 161.5, 1e-4);
    // Detail 3: 94000 / 161.5 / 6.
    EXPECT_NEAR(*radlastschwingbreite(r, 11, kastenträger()), 97.0072, 1e-3);

    struct Fall {
        const char* was;
        int16_t qtyp0, quertyp;
        float D;
        const char* datum;
        float lw;
    };
    // 31.5 + 100 unless said; rail weld distance 4, hwerte 20, diaphragms 400, top plate 12.
    for (const Fall& f : {
             Fall{"wheel above 500 mm: 50 at most; an undated section counts the weld once", 11, 11,
                  600, "", 50 + 100 + 30 + 4},
             Fall{"rolled section with rail", 115, 15, 315, "", 131.5f + 20 + 4},
             Fall{"single web 31..299: diaphragm width", 45, 45, 315, "", 131.5f + 400},
             Fall{"above 300, older section: weld twice", 311, 311, 315, "01.01.2020",
                  131.5f + 24 + 8},
             Fall{"above 300, newer section: weld once", 311, 311, 315, "01.06.2024",
                  131.5f + 24 + 4},
             Fall{"code 120: nothing more", 120, 120, 315, "", 131.5f},
         }) {
        SCOPED_TRACE(f.was);
        Radeinleitungseingabe e = radlast(f.D);
        e.qtyp0 = f.qtyp0, e.quertyp = f.quertyp;
        Trägerwerte t = kastenträger();
        t.nahtabstand = "4", t.schottbreite = 400, t.To3 = 12, t.qudatum = f.datum;
        t.hwerte[0][2] = 20;
        EXPECT_NEAR(radeinleitung(e, t, 2).lw, f.lw, 1e-3);
    }
    for (int16_t krantyp : {3, 4}) {
        Radeinleitungseingabe e = radlast();
        e.krantyp = core::zweiträgerkrantyp(krantyp);
        const Radeinleitung o = radeinleitung(e, kastenträger(), 1);
        EXPECT_EQ(o.FR, 0);
        EXPECT_EQ(o.lw, 0);
    }
    // No length or no plate: no range, never an infinite one.
    EXPECT_FALSE(radlastschwingbreite({94000, 0, 0}, 11, kastenträger()));
    Trägerwerte ohneSteg = kastenträger();
    ohneSteg.stegdicke = 0;
    EXPECT_FALSE(radlastschwingbreite(r, 11, ohneSteg));
}

TEST(Traegernaehte, SectionRulesAndStressPointsOfTheDetails) {
    struct Regel {
        int16_t d, quertyp, krantyp;
        bool aus;
    };
    for (const Regel& r : {Regel{5, 11, 1, true}, Regel{12, 31, 1, true}, Regel{5, 16, 1, false},
                           Regel{5, 12, 3, false}, Regel{5, 2, 3, true}, Regel{5, 33, 3, true},
                           Regel{5, 305, 1, true}, Regel{1, 102, 1, true}, Regel{2, 103, 1, false},
                           Regel{7, 102, 1, false}, Regel{21, 102, 1, false},
                           Regel{3, 11, 1, false}, Regel{3, 11, 3, true}, Regel{3, 11, 4, true},
                           // the unstiffened first forms leave out details 5 and 12
                           Regel{12, 1, 3, true}, Regel{12, 311, 1, true}, Regel{12, 312, 1, false},
                           Regel{12, 111, 1, false}, Regel{5, 1, 3, true},
                           // detail 5 without St5: the equal-web forms to 35; with the trolley on
                           // top every code below 16 and 301 to 315, on a suspension crane 2 and 4
                           Regel{5, 35, 1, true}, Regel{5, 36, 1, false}, Regel{5, 35, 3, true},
                           Regel{5, 6, 1, true}, Regel{5, 6, 3, false}, Regel{5, 4, 3, true},
                           Regel{5, 15, 1, true}, Regel{5, 315, 1, true}, Regel{5, 316, 1, false},
                           Regel{5, 115, 1, false}, Regel{5, 15, 3, false},
                           // end carriages under the girders: the trolley on the lower flanges,
                           // St5 under the top flange of the lower-flange boxes 3, 5 and 6
                           Regel{5, 3, 4, false}, Regel{5, 5, 4, false}, Regel{5, 6, 4, false},
                           Regel{5, 1, 4, true}, Regel{5, 2, 4, true}, Regel{5, 4, 4, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "detail " << r.d << " code " << r.quertyp << " crane type " << r.krantyp);
        EXPECT_EQ(nahtausgelassen(r.d, r.quertyp, core::zweiträgerkrantyp(r.krantyp)), r.aus);
    }
    using P = std::vector<int>;
    EXPECT_EQ(detailpunkte(1, 11, 11, 12, core::Krantyp::zweiträger), (P{3, 7}));
    EXPECT_EQ(detailpunkte(1, 115, 15, 12, core::Krantyp::zweiträger), (P{12}));
    EXPECT_EQ(detailpunkte(2, 11, 11, 12, core::Krantyp::zweiträger), (P{4, 8}));
    EXPECT_EQ(detailpunkte(21, 103, 103, 12, core::Krantyp::zweiträger), (P{4, 6}));
    EXPECT_EQ(detailpunkte(18, 311, 311, 14, core::Krantyp::zweiträger), (P{4, 8, 12}));
    EXPECT_EQ(detailpunkte(5, 20, 20, 16, core::Krantyp::zweiträger), (P{14}));
    EXPECT_EQ(detailpunkte(5, 45, 45, 16, core::Krantyp::zweiträger), (P{16}));
    EXPECT_EQ(detailpunkte(5, 320, 320, 16, core::Krantyp::zweiträger), (P{12}));
    EXPECT_EQ(detailpunkte(5, 20, 20, 16, core::Krantyp::zweiträgerHängekran), (P{16}));
    // St5's point is the last of the lower-flange boxes: 11 of code 3, 13 of 5, 9 of 6.
    for (const auto& [q, npu] : {std::pair{3, 11}, {5, 13}, {6, 9}}) {
        EXPECT_EQ(detailpunkte(5, q, q, npu, core::Krantyp::zweiträgerHängekran), (P{npu}));
        EXPECT_EQ(detailpunkte(5, q, q, npu, core::Krantyp::zweiträgerKopfträgerUnten), (P{npu}));
    }
    EXPECT_EQ(detailpunkte(10, 11, 11, 12, core::Krantyp::zweiträger), (P{2, 3, 6, 7}));
    EXPECT_EQ(detailpunkte(17, 320, 320, 16, core::Krantyp::zweiträger), (P{13}));
    EXPECT_TRUE(detailpunkte(23, 11, 11, 12, core::Krantyp::zweiträger).empty());
    EXPECT_TRUE(detailpunkte(17, 300, 300, 12, core::Krantyp::zweiträger).empty());
}

TEST(Traegernaehte, MidGirderSumsTakeTheTrolleyPositionWithTheLargerMoment) {
    rahmen::Trägertafel T;
    // Girder 1, node 2, My: dead load 10, horizontal case 26: 2; trolley 0 at 3 and -5
    // (cases 7 and 10), so case 10 counts, its horizontal case 32: 4; 67 and 23: 1, 0.5.
    T(1, 4, 4, 2) = 10, T(1, 4, 26, 2) = 2, T(1, 4, 7, 2) = 3, T(1, 4, 10, 2) = -5;
    T(1, 4, 29, 2) = 100, T(1, 4, 32, 2) = 4, T(1, 4, 67, 2) = 1, T(1, 4, 23, 2) = 0.5f;
    T(1, 5, 67, 2) = -2;
    T(2, 4, 4, 2) = 99;  // girder 2 stays out
    const Trägersummen S = trägersummen(T, 1, {1.2f}, 1.5f, 0.4f);
    // Sv = 1.1 * 10 + 1.2 * (-5); Sk = 1.1 * 1.5 * 0.4 * 1.5;
    // Sh = 1.1 * 1.5 * 0.4 * 2 + 1.5 * 0.4 * 4 + Sk; Sg = -Sk for Sh > 0.
    EXPECT_NEAR(S.Sv[4], 5, 1e-5);
    EXPECT_NEAR(S.Sk[4], 0.99, 1e-5);
    EXPECT_NEAR(S.Sh[4], 1.32 + 2.4 + 0.99, 1e-5);
    EXPECT_NEAR(S.Sg[4], -0.99, 1e-5);
    // Mz: Sk = Sh = 0.66 * (-2), so Sg = Sk.
    EXPECT_NEAR(S.Sh[5], -1.32, 1e-5);
    EXPECT_NEAR(S.Sg[5], -1.32, 1e-5);
}

TEST(Traegernaehte, RangesAtThePointsAndOfDetail7) {
    // Unit stresses N, Qy, Qz, Mx, My, Mz, wheel force of two points.
    const project::Spannungspunkte e{{1, 0, 0, 0, 2, 0.5f, 0.0001f}, {0, 0, 0, 0, 10, 4, 0}};
    Trägersummen S;
    S.Sv = {10, 0, 0, 0, 5, 2};
    S.Sh = {0, 0, 0, 0, 1, -4};
    S.Sk = {0, 0, 0, 0, -1, 0};
    const Radeinleitung r{94000, 420, 161.5f};
    // Point 1: σv = 1 * 10 + 2 * 5 + 0.5 * 2 + 0.0001 * 94000 = 30.4,
    // σh = 2 * 1 + 0.5 * (-4) + 0.0001 * 420 = 0.042, σk = -2: 32.442.
    EXPECT_NEAR(punktschwingbreite(e, {1}, S, r), 32.442, 1e-3);
    // Point 2: σv = 10 * 5 + 4 * 2 = 58, σh = 10 * 1 + 4 * (-4) = -6,
    // σk = -10: 74; a point beyond the section counts 0.
    EXPECT_NEAR(punktschwingbreite(e, {1, 2, 5}, S, r), 74, 1e-3);
    EXPECT_EQ(punktschwingbreite(e, {}, S, r), 0);

    S.Sv[4] = 5, S.Sh[5] = 2, S.Sg[5] = -1;
    // A = |10 * 5| + |4 * 2| + |4 * (-1)| = 62 on a rail.
    EXPECT_NEAR(detail7schwingbreite(e, S, {}), 62, 1e-4);
    // Bottom flange, c_x 0.2, c_y -0.3, F_max 40: A = 62 - 6 = 56, B = 9,
    // sqrt(56² - 56 * 9 + 9²) = sqrt(2713).
    EXPECT_NEAR(detail7schwingbreite(e, S, {0.2f, -0.3f, 40}), std::sqrt(2713.0), 1e-3);
}

project::Katzwerte katze(float faktor) {
    project::Katzwerte k;
    k.fi2 = 1.2f;
    k.radlast[1][1] = 8 * faktor, k.radlast[2][1] = 12 * faktor;
    k.radlast[3][1] = 30 * faktor, k.radlast[4][1] = 25 * faktor;
    k.radlast[5][1] = 35 * faktor, k.radlast[6][1] = 10 * faktor;
    k.katzLi = 40;
    return k;
}

TEST(Traegernaehte, BottomFlangeWheelForceAndTrolleyFactors) {
    Trägerwerte t;
    t.ugurtdicke = 20, t.ugurtbreite = 300, t.stegdicke = 10, t.steghöhe = 400;
    // E = 2, i = 5: 35 * 1.2 + 12 * 1.1 = 55.2 (E = 1 gives 44.8 at most).
    Flanschlast f = flanschlast(katze(1), 1.2f, 1, t);
    EXPECT_NEAR(f.Fmax, 55.2, 1e-4);
    std::vector<int16_t> meldungen;
    const auto s = project::flanschbiegungrechnen(project::gewalzterflansch(1),
                                                  {40, 20, 300, 10, 0, 400, 0}, meldungen);
    ASSERT_TRUE(s);
    EXPECT_EQ(f.cx, s->sigmax0 > 0 ? s->sigmax0 : 0);
    EXPECT_EQ(f.cy, s->sigmay0 < 0 ? s->sigmay0 : 0);
    // Half the load with an outer wheel: 35 * 1.2 * 0.5 + 13.2.
    project::Katzwerte k = katze(1);
    k.katzLa = 100;
    EXPECT_NEAR(flanschlast(k, 1.2f, 1, t).Fmax, 34.2, 1e-4);

    project::Katzwerte h;
    h.fi2 = 1.1f, h.fi5ka = {0, 1.5f, 1.2f}, h.deltaf = {0, 0.2f, 0.5f, 0};
    EXPECT_FLOAT_EQ(hubfaktor(h), 1.6f);  // 1 + 1.2 * 0.5
    h.katzlam = 500;
    EXPECT_NEAR(*katzmassenverhältnis({h, h}, 2000), 1.5, 1e-6);
    EXPECT_FALSE(katzmassenverhältnis({h}, 0));
}

TEST(Traegernaehte, EndCarriageRangeRemovesItsDeadLoadAndMirrorsEndCarriage1) {
    rahmen::Kopfträgertafel U;
    // End carriage 2 reads table index 1 with case offset 1; node 3, My.
    // V = 1.1 * U(3) + 1.2 * U(6 + 3); G = 1.1 * rm * U(2); H = 1.5 * 0.4 * (U(25) + U(31)) + K;
    // K = 1.5 * 0.4 * (U(67) + U(23)).
    U(1, 4, 3, 3) = 10, U(1, 4, 6, 3) = 1, U(1, 4, 9, 3) = -4, U(1, 4, 2, 3) = 2;
    U(1, 4, 25, 3) = 3, U(1, 4, 31, 3) = 2, U(1, 4, 67, 3) = 1, U(1, 4, 23, 3) = 1;
    const project::Spannungspunkte e{{0, 0, 0, 0, 1, 0, 0}};
    const Kopfträgerschwingbreite w =
        kopfträgerschwingbreite(U, 2, e, {}, 4, {1.2f}, 1.5f, 1.5f, 0.4f);
    // σV = 11 - 4.8 = 6.2, σG = 1.1 * 1.5 * 2 = 3.3, σ = 2.9; σK = 1.2, σH = 3 + 1.2 = 4.2:
    // |2.9 + 4.2 - 1.2| = 5.9 at node 3.
    EXPECT_NEAR(w.Δσ, 5.9, 1e-4);
    EXPECT_EQ(w.knoten, 3);
    EXPECT_EQ(kopfträgerschwingbreite(U, 1, e, {}, 4, {1.2f}, 1.5f, 1.5f, 0.4f).knoten, 0);
    EXPECT_EQ(kopfträgerstellentext(2, 3), 283);
    EXPECT_EQ(kopfträgerstellentext(1, 1), 285);
    EXPECT_EQ(kopfträgerstellentext(1, 0), 286);
    EXPECT_EQ(kopfträgerstellentext(2, 0), 280);
}

rules::Nahttabelle nahttabelle(std::initializer_list<int16_t> details, float Δσc = 71) {
    rules::Nahttabelle t{};
    for (int16_t d : details) t[static_cast<size_t>(d)] = {0, Δσc, 3, 1.15f, 0, 1, 0, 1, 0};
    return t;
}

class Traegernahtdruck : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::combodateisetzen(std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                 "Combo.D");
    }
    Berichtszustand z;
};

TEST_F(Traegernahtdruck, Detail3OfTheGirderRailPassesAndLowersTheReserve) {
    // Δσ_Rd = 71 / 1.15 / 0.25^(1/3) = 98.00 with the local sm 0.25.
    const rules::Nahttabelle tab = nahttabelle({3});
    const std::array<float, 3> sm{0.125f, 0.25f, 0.5f};
    const Nahtkopf k = nahtnachweiskopf(tab, 3, sm, 0, {}, 0, false);
    ASSERT_TRUE(k.Δσ_Rd);
    EXPECT_NEAR(*k.Δσ_Rd, 98.0045, 1e-3);
    const Radeinleitung r = radeinleitung(radlast(), kastenträger(), 1);
    float ρ = 10;
    nahturteil(z, tab, 3, k.x, k.y, radlastschwingbreite(r, 11, kastenträger()), k.Δσ_Rd,
               "Hauptträger 1", ρ);
    EXPECT_TRUE(gedruckt("97.01  <   98.00"));
    EXPECT_TRUE(rot().empty());
    // ρ = 71 / (97.007 * 1.15) = 0.636; s = ρ³ / 2 = 0.129: class S5.
    EXPECT_NEAR(ρ, 0.6365, 1e-3);
    const float s = static_cast<float>(std::pow(double{ρ}, 3) / 2);
    EXPECT_NEAR(s, 0.129, 1e-3);
    EXPECT_EQ(rules::sklassentext(s), "S5");
    keinunendlich();
}

TEST_F(Traegernahtdruck, VerdictAtTheLimitPassesAboveItOrUnformedFails) {
    const rules::Nahttabelle tab = nahttabelle({8});
    float ρ = 10;
    nahturteil(z, tab, 8, 10, 50, 80.0f, 80.0f, "Hauptträger 1 Ermüdungsnachweis", ρ);
    EXPECT_TRUE(gedruckt("80.00  <   80.00"));
    EXPECT_NEAR(ρ, 71 / (80 * 1.15), 1e-5);
    nahturteil(z, tab, 8, 10, 60, 0.0f, 80.0f, "x", ρ);
    EXPECT_TRUE(gedruckt("0.00  <   80.00"));
    EXPECT_NEAR(ρ, 71 / (80 * 1.15), 1e-5);  // a range of 0 leaves the reserve
    EXPECT_TRUE(z.fehlerliste.empty());

    nahturteil(z, tab, 8, 10, 70, 80.5f, 80.0f, "Hauptträger 2 Ermüdungsnachweis", ρ);
    EXPECT_TRUE(gedruckt("80.50  >   80.00"));
    nahturteil(z, tab, 8, 10, 90, std::nullopt, 80.0f, "Kopfträger 1 Ermüdungsnachweis", ρ);
    nahturteil(z, tab, 8, 10, 110, 50.0f, std::nullopt, "Kopfträger 2 Ermüdungsnachweis", ρ);
    EXPECT_EQ(rot(), (std::vector<std::string>{t(49), t(399), t(49), t(399), t(49)}));
    EXPECT_EQ(z.fehlerliste, (std::vector<std::string>{"Hauptträger 2 Ermüdungsnachweis",
                                                       "Kopfträger 1 Ermüdungsnachweis",
                                                       "Kopfträger 2 Ermüdungsnachweis"}));
    EXPECT_TRUE(z.fehlervermerkt);
    keinunendlich();
}

// A suspension crane with two trolleys on the bottom flanges of code-1 girders; trolley 1
// (the first) governs girder 1 though trolley 2 is the last of the list.
Ermüdungsdaten hängekran(const rules::Nahttabelle& tab) {
    Ermüdungsdaten d;
    d.s.krantyp = core::Krantyp::zweiträgerHängekran;
    d.nahttabelle = tab;
    d.swert = {0.125f, 0.25f, 0.5f};
    d.nahtdatenvorhanden = true;
    d.s.katzen.katzen = {katze(1), katze(0.5f)};
    d.s.summen.gesamtkatzmasse = 0;  // no trolley mass: no end-carriage range
    d.rad.maxkatze1 = 1, d.rad.maxkatze2 = 2;
    d.a = 0.4f;
    d.s.antrieb.fi5kr = 1.5f;
    for (size_t b = 1; b <= 2; ++b) {
        d.quertyp[b] = 1, d.s.qtyp0[b] = 1;
        Trägerwerte& t = d.s.träger[b];
        t.ugurtdicke = 20, t.ugurtbreite = 300, t.stegdicke = 10, t.steghöhe = 400;
        t.ehs = {{0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 10, 4, 0}};
        t.npu = 2;
    }
    d.s.kt.ehskt = {{0, 0, 0, 0, 1, 0, 0}};
    d.s.kt.npukt = 4;
    return d;
}

// The trolley runs on the bottom flanges of the suspension crane and of the crane with its end
// carriages under the girders alike: both take the flange's local bending under the wheel.
TEST_F(Traegernahtdruck, Detail7OfATrolleyOnTheBottomFlangesTakesTheGoverningTrolley) {
    for (const core::Krantyp typ :
         {core::Krantyp::zweiträgerHängekran, core::Krantyp::zweiträgerKopfträgerUnten}) {
        SCOPED_TRACE(core::krantypnummer(typ));
        r->clear();
        const rules::Nahttabelle tab = nahttabelle({3, 7});
        Ermüdungsdaten d = hängekran(tab);
        d.s.krantyp = typ;
        auto T = std::make_unique<rahmen::Rahmentabellen>();
        T->trägerschnittkräfte(1, 4, 4, 2) = 10;  // Sv(4) = 11: A = 10 * 11 - 0.75 c_x F
        Berichtszustand b;
        b.brückenwahl = 1;
        Trägernahtstand stand;
        trägernähte(b, d, *T, stand);
        // Governing trolley 1: F_max = 55.2, not the 27.6 of the last trolley.
        const Flanschlast f = flanschlast(d.s.katzen.katzen[0], 1.2f, 1, d.s.träger[1]);
        ASSERT_NEAR(f.Fmax, 55.2, 1e-4);
        ASSERT_LT(f.cy, 0);  // the flange's local term is there
        const double A = 110 - 0.75 * f.cx * f.Fmax, B = -0.75 * f.cy * f.Fmax;
        const double Δσ = std::sqrt(A * A - A * B + B * B);
        const Nahtkopf k = nahtnachweiskopf(tab, 7, d.swert, 0, {}, 0, false);
        const auto maske = [](double v) {
            return core::formatMaskSingle(static_cast<float>(v), "####0.#0",
                                          common::systemZahlenformat());
        };
        EXPECT_TRUE(gedruckt(maske(Δσ) + "  >   " + maske(*k.Δσ_Rd)));
        ASSERT_GT(Δσ, *k.Δσ_Rd);
        EXPECT_EQ(b.fehlerliste, (std::vector<std::string>{t(360) + " 1 " + t(366)}));
        // Girder 1 only, detail 3 left out for a trolley on the bottom flange.
        EXPECT_TRUE(gedruckt(t(38) + " 1"));
        EXPECT_FALSE(gedruckt(t(38) + " 2"));
        EXPECT_LT(stand.ρ_min, 10);
        EXPECT_EQ(stand.φ, (std::vector<float>{1.2f, 1.2f}));
        keinunendlich();
    }
}

// Code 5 (St1, St3, St5) on a crane with the trolley on the lower flanges: St5 hangs under
// the top flange, its weld (detail 5) is proved at St5's point, the last (13), on the top
// flange's middle, where Mz gives nothing. Unit stresses: 1/A = 1e-4, My 4e-6 at the top
// flange; Mz +-2e-6 at the web junctions 3 and 7, 0 at 13. Forces at mid-girder, dead load only
// (no trolley, bridge-mass or acceleration cases): girder 1 N 1e4, My 5e6, Mz 1e6; girder 2
// N 1e4, My -3e6, Mz 1e6. Sv = 1.1 T(4): girder 1 |1.1 (1e-4 1e4 + 4e-6 5e6)| = 1.1 * 21 = 23.1,
// girder 2 1.1 |1 - 12| = 12.1. Point 3 would give 1.1 * 23 = 25.3; the suspension crane and
// the crane with its end carriages under the girders alike.
TEST_F(Traegernahtdruck, TopFlangeStiffenersWeldOfTheLowerFlangeBoxesAtItsPoint) {
    for (const core::Krantyp typ :
         {core::Krantyp::zweiträgerHängekran, core::Krantyp::zweiträgerKopfträgerUnten}) {
        SCOPED_TRACE(core::krantypnummer(typ));
        r->clear();
        const rules::Nahttabelle tab = nahttabelle({5});
        Ermüdungsdaten d = hängekran(tab);
        d.s.krantyp = typ;
        auto T = std::make_unique<rahmen::Rahmentabellen>();
        for (size_t b = 1; b <= 2; ++b) {
            d.quertyp[b] = 5, d.s.qtyp0[b] = 5;
            Trägerwerte& t = d.s.träger[b];
            t.npu = 13;
            t.ehs.assign(13, {});
            t.ehs[2] = {1e-4f, 0, 0, 0, 4e-6f, 2e-6f, 0};
            t.ehs[6] = {1e-4f, 0, 0, 0, 4e-6f, -2e-6f, 0};
            t.ehs[12] = {1e-4f, 0, 0, 0, 4e-6f, 0, 0};
            const int j = static_cast<int>(b);
            T->trägerschnittkräfte(j, 0, 4, 2) = 1e4f;
            T->trägerschnittkräfte(j, 4, 4, 2) = b == 1 ? 5e6f : -3e6f;
            T->trägerschnittkräfte(j, 5, 4, 2) = 1e6f;
        }
        Trägernahtstand stand;
        trägernähte(z, d, *T, stand);
        const Nahtkopf k = nahtnachweiskopf(tab, 5, d.swert, 0, {}, 0, false);
        ASSERT_TRUE(k.Δσ_Rd);
        const auto maske = [](double v) {
            return core::formatMaskSingle(static_cast<float>(v), "####0.#0",
                                          common::systemZahlenformat());
        };
        EXPECT_TRUE(gedruckt(maske(23.1) + "  <   " + maske(*k.Δσ_Rd)));
        EXPECT_TRUE(gedruckt(maske(12.1) + "  <   " + maske(*k.Δσ_Rd)));
        EXPECT_TRUE(gedruckt(t(38) + " 1"));
        EXPECT_TRUE(gedruckt(t(38) + " 2"));
        EXPECT_TRUE(rot().empty());
        // ρ of the larger range: 71 / (1.15 * 23.1).
        EXPECT_NEAR(stand.ρ_min, 71 / (1.15 * 23.1), 1e-4);
        keinunendlich();
    }
}

TEST_F(Traegernahtdruck, EndCarriageDetailWithoutTrolleyMassFailsAsUnformed) {
    Ermüdungsdaten d = hängekran(nahttabelle({16}));
    rahmen::Rahmentabellen T;
    z.kopfträgerwahl = 2;
    Trägernahtstand stand;
    trägernähte(z, d, T, stand);
    // Detail 16 alone gives the girders no heading; end carriage 2 alone its proof.
    EXPECT_FALSE(gedruckt(t(38) + " 1"));
    EXPECT_TRUE(gedruckt(t(151) + " 2"));
    EXPECT_FALSE(gedruckt(t(151) + " 1"));
    EXPECT_EQ(rot(), (std::vector<std::string>{t(399), t(49)}));
    EXPECT_EQ(z.fehlerliste, (std::vector<std::string>{t(362) + " 2 " + t(366)}));
    EXPECT_TRUE(gedruckt(t(280)));
    keinunendlich();
}

}  // namespace
}  // namespace torvel::duo::ermuedung
