#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"
#include "project/compute/Beulgrenzen.h"
#include "project/compute/Kopftraegerpruefung.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

// Box end carriage: web 8 (S235), outer web 6 (S355), flanges 12, welds 4 and 3.
Kopfträgerprüfwerte kasten(const std::array<float, 9>& s, const std::array<float, 9>& t) {
    Kopfträgerprüfwerte w;
    w.sigma = s;
    w.tau = t;
    w.punktanzahl = 4;
    w.fystegkt = 235;
    w.fystegaussenkt = 355;
    w.fyogurtkt = 235;
    w.fyktnaht = 200;
    w.ktnaht = {4, 3};
    w.ktnahttyp = {1, 1};
    w.stegdickekt = 8;
    w.stegaussenkt = 6;
    w.ogurtdickekt = 12;
    w.ugurtdickekt = 12;
    w.steghöhekt = 500;
    w.schottbreitekt = 300;
    return w;
}

class Kopftraegerlinien : public test::Druckprobe {
  protected:
    // The point numbers of the "Pt n" labels, in print order.
    std::vector<int> punkte() const {
        std::vector<int> v;
        for (const std::string& s : r->texts())
            if (s.rfind("Pt ", 0) == 0) v.push_back(std::stoi(s.substr(3)));
        return v;
    }
    // The right end of a drawn text at its own font.
    double ende(const std::string& text) const {
        const DrawOp* op = r->findText(text);
        if (op == nullptr) return -1;
        return op->x + r->TextWidth(text);
    }
    void keineUnzahl() const {
        for (const std::string& s : r->texts())
            for (const char* u : {"inf", "nan", "#"}) EXPECT_EQ(s.find(u), std::string::npos) << s;
    }
    void neu() {
        r->clear();
        r->setCurrentY(20);
        lauf = {};
    }
    Berichtsziel ziel(bool nurMax) { return {lauf, fehlertext0, nurMax}; }
    // The box end carriage's panels as the double girder's end-carriage proof finds and prints
    // them.
    static void kastenbeulen(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgerkastenbeulblock(kastenbeulbefund(w, zweiträgerbeulen), z);
    }
    // The box and H-profile end carriage's von Mises rows as the double girder's end-carriage
    // proof finds and prints them.
    static void kastenmises(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgermisesblock(kastenmisesbefund(w, z.nurMax), w.misesfehlertext, z);
    }
    // The suspension crane's von Mises rows, likewise.
    static void hängemises(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgermisesblock(hängekranmisesbefund(w, z.nurMax), w.misesfehlertext, z);
    }
    // The box's weld ratio rows as the end-carriage proofs find and print them.
    static void kastenverhältnis(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgerverhältnisblock(kopfträgerverhältnisbefund(w, false, z.nurMax), z);
    }
    // The box's 2025 shear weld rows, likewise.
    static void kastenschub(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgerschubblock(kopfträgerschubbefund(w, false, z.nurMax), false, w.fyktnaht, z);
    }
    // The suspension crane's 2025 shear weld rows, heading first, likewise.
    static void hängeschub(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgerschubblock(kopfträgerschubbefund(w, true, z.nurMax), true, w.fyktnaht, z);
    }
    // The suspension crane's panels, heading first, as that proof finds and prints them.
    static void hängebeulen(const Kopfträgerprüfwerte& w, Berichtsziel& z) {
        kopfträgerhängebeulblock(hängekranbeulbefund(w, zweiträgerbeulen),
                                 zweiträgerbeulen.gruppenüberschrift, z);
    }

    const std::array<float, 9> nullen{};

    Berichtslauf lauf;
    std::string fehlertext0 = "Kopfträger 1 Kombination A1";
};

TEST_F(Kopftraegerlinien, VonMisesRowByHand) {
    std::array<float, 9> s{0, -180, -100, 200, 100}, tu{0, 45, 0, 0, 50};
    Berichtsziel z = ziel(true);
    kastenmises(kasten(s, tu), z);
    // fystegkt 235 ≠ fystegaussenkt 355: the worst of 1–2 and of 3–4.
    EXPECT_EQ(punkte(), (std::vector<int>{1, 3}));
    // √(180² + 3·45²) = 196.15 against 235/1.045 = 224.88: 87.2 %.
    EXPECT_NEAR(ende("-180.0"), 35, 1e-6);
    EXPECT_NEAR(ende("45.0"), 65, 1e-6);
    EXPECT_NEAR(ende("196.2"), 108, 1e-6);
    EXPECT_TRUE(gedruckt(" <= "));
    EXPECT_TRUE(gedruckt("224.9   (87.2%)"));
    // 200 against 355/1.045 = 339.71: 58.9 %.
    EXPECT_TRUE(gedruckt("339.7   (58.9%)"));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Kopftraegerlinien, VonMisesRowChoice) {
    struct Fall {
        const char* was;
        std::array<float, 9> s;
        float fyaussen;
        int16_t n;
        bool nurMax;
        std::vector<int> zeilen;
        bool versagt;
    };
    const std::vector<Fall> fälle = {
        {"one limit: the worst of all", {0, -180, -100, 200, 100}, 235, 4, true, {3}, false},
        {"equal worst in both groups: group A", {0, 200, 0, 200, 0}, 235, 4, true, {1}, false},
        {"equal within a group: the lower point", {0, 100, 100, 0, 0}, 355, 4, true, {1, 3}, false},
        {"failing point that is not the worst",
         {0, -250, -260, 0, 0},
         355,
         4,
         true,
         {1, 2, 3},
         true},
        {"equal to the limit passes",
         {0, grenzspannungrechnen(235), 0, 0, 0},
         355,
         4,
         true,
         {1, 3},
         false},
        {"H-profile: 5 only when failing",
         {0, 10, 0, 20, 0, 400, 100},
         355,
         6,
         true,
         {1, 3, 5},
         true},
        {"All", {0, 10, 0, 20, 0, 30, 100}, 355, 6, false, {1, 2, 3, 4, 5, 6}, false},
    };
    for (const Fall& f : fälle) {
        neu();
        Kopfträgerprüfwerte w = kasten(f.s, nullen);
        w.fystegaussenkt = f.fyaussen;
        w.punktanzahl = f.n;
        Berichtsziel z = ziel(f.nurMax);
        kastenmises(w, z);
        EXPECT_EQ(punkte(), f.zeilen) << f.was;
        EXPECT_EQ(rot(), f.versagt ? std::vector<std::string>{t(49)} : std::vector<std::string>{})
            << f.was;
        EXPECT_EQ(lauf.fehlerliste.size(), f.versagt ? 1u : 0u) << f.was;
        if (f.versagt) {
            EXPECT_EQ(lauf.fehlerliste[0], fehlertext0 + " " + t(497)) << f.was;
        }
    }
}

TEST_F(Kopftraegerlinien, SuspensionCraneVonMisesGroupsByType) {
    struct Fall {
        int16_t hkttyp;
        float fyaussen;
        std::vector<int> zeilen;
    };
    // σ at 1..8: the largest of 1, 2, 5, 6 at 5, of 3, 4, 7, 8 at 8, of all at 8.
    const std::array<float, 9> s{0, 10, 20, 30, 40, 150, 60, 70, 180};
    const std::vector<Fall> fälle = {
        {2, 235, {5, 8}},  // 1, 2, 5, 6 against min(355, 235)/1.045, the rest 355/1.045
        {2, 400, {8}},     // min(355, 400) = 355: one limit
        {1, 235, {8}},     // two groups, one limit
        {0, 235, {8}},    {3, 235, {8}},
    };
    for (const Fall& f : fälle) {
        neu();
        Kopfträgerprüfwerte w = kasten(s, nullen);
        w.punktanzahl = 8;
        w.hkttyp = f.hkttyp;
        w.fystegkt = 355;
        w.fystegaussenkt = f.fyaussen;
        Berichtsziel z = ziel(true);
        hängemises(w, z);
        EXPECT_EQ(punkte(), f.zeilen) << f.hkttyp << " " << f.fyaussen;
    }
}

TEST_F(Kopftraegerlinien, WeldValuesPerPoint) {
    struct Fall {
        const char* was;
        bool hängekran;
        int16_t hkttyp, typ0;
        float naht0, naht1;
        int punkt;
        bool geprüft;
        float a, tauw, tauR, sigmaR;
    };
    // τ = 40 at every point. 0.6·235/1.1 = 128.18, 235/1.1 = 213.64;
    // 0.6·355/1.1 = 193.64, 355/1.1 = 322.73.
    const std::vector<Fall> fälle = {
        // a = min(4, 0.7·min(8, 12)) = 4, τw = 40·8/4.
        {"box 1", false, 0, 1, 4, 3, 1, true, 4, 80, 128.182f, 213.636f},
        {"box 2, weld type 1", false, 0, 1, 4, 3, 2, true, 4, 80, 128.182f, 322.727f},
        {"box 2, weld type 0", false, 0, 0, 4, 3, 2, true, 4, 80, 128.182f, 213.636f},
        // a = min(3, 0.7·6) = 3, τw = 40·6/3.
        {"box 3", false, 0, 1, 4, 3, 3, true, 3, 80, 193.636f, 213.636f},
        {"box 4", false, 0, 1, 4, 3, 4, true, 3, 80, 193.636f, 322.727f},
        // Throat above 0.7 t: a = 0.7·8 = 5.6, τw = 40·8/5.6.
        {"capped throat", false, 0, 1, 7, 3, 1, true, 5.6f, 57.1429f, 128.182f, 213.636f},
        {"no weld 1", false, 0, 1, 4, 0, 3, false, 0, 0, 0, 0},
        // Type 1: points 2, 6 on weld 1 (min(3, 5.6)), 3, 7 on weld 0; all with the web.
        {"type 1 point 6", true, 1, 1, 4, 3, 6, true, 3, 106.667f, 128.182f, 213.636f},
        {"type 1 point 7", true, 1, 1, 4, 3, 7, true, 4, 80, 128.182f, 213.636f},
        {"type 1 point 5", true, 1, 1, 4, 3, 5, false, 0, 0, 0, 0},
        // Type 2: the outer web 6 with weld 0, a = min(4, 4.2); τw = 40·6/4 (not 40·8/4).
        {"type 2 point 1", true, 2, 1, 4, 3, 1, true, 4, 60, 193.636f, 322.727f},
        {"type 2 point 6", true, 2, 1, 4, 3, 6, true, 4, 60, 193.636f, 322.727f},
        {"type 2 point 3", true, 2, 1, 4, 3, 3, false, 0, 0, 0, 0},
        {"point 8", true, 1, 1, 4, 3, 8, false, 0, 0, 0, 0},
    };
    std::array<float, 9> tu{};
    tu.fill(40);
    for (const Fall& f : fälle) {
        Kopfträgerprüfwerte w = kasten(nullen, tu);
        w.hkttyp = f.hkttyp;
        w.ktnahttyp = {f.typ0, 1};
        w.ktnaht = {f.naht0, f.naht1};
        const Kopfträgernahtwerte n = kopfträgernahtverhältnis(w, f.hängekran, f.punkt);
        EXPECT_EQ(n.geprüft, f.geprüft) << f.was;
        if (!f.geprüft) continue;
        EXPECT_TRUE(n.gültig) << f.was;
        EXPECT_NEAR(n.a, f.a, 1e-5) << f.was;
        EXPECT_NEAR(n.tauw, f.tauw, 1e-3) << f.was;
        EXPECT_NEAR(n.tauR, f.tauR, 1e-3) << f.was;
        EXPECT_NEAR(n.sigmaR, f.sigmaR, 1e-3) << f.was;
    }
}

TEST_F(Kopftraegerlinien, WeldRatioRowByHand) {
    // τ 40, σ 100, plates 8/12, throat 4: τw = 80;
    // U = (80/128.18)² + (100/213.64)² = 0.38951 + 0.21911 = 0.6086.
    std::array<float, 9> s{0, 100}, tu{0, 40};
    Kopfträgerprüfwerte w = kasten(s, tu);
    w.ktnaht = {4, 0};
    Berichtsziel z = ziel(false);
    kastenverhältnis(w, z);
    EXPECT_EQ(r->texts()[0], t(57));
    EXPECT_EQ(punkte(), (std::vector<int>{1, 2}));
    EXPECT_NEAR(ende("80.0"), 40, 1e-6);
    EXPECT_NEAR(ende("128.2"), 58, 1e-6);
    EXPECT_TRUE(gedruckt("Abs(Sigma) =     100.0"));
    EXPECT_NEAR(ende("213.6"), 115, 1e-6);
    EXPECT_TRUE(gedruckt(t(62) + "  0.609"));
    EXPECT_TRUE(gedruckt(" <= 1.0"));
    EXPECT_TRUE(rot().empty());
}

TEST_F(Kopftraegerlinien, WeldRatioRowsNurMaxShowEveryFailingPoint) {
    // τw: 1: 60·8/4 = 120, 2: 0, 3: 55·6/3 = 110, 4: 50·6/3 = 100.
    // Largest |τw| and τw² + σ² at 1, largest |σ| at 2.
    // U(1) = (120/128.18)² + (190/213.64)² = 1.667; U(2) = (210/322.73)² = 0.423;
    // U(3) = (110/193.64)² + (180/213.64)² = 1.033 > 1 though neither maximum;
    // U(4) = (100/193.64)² + (150/322.73)² = 0.483.
    std::array<float, 9> s{0, 190, 210, 180, 150}, tu{0, 60, 0, 55, 50};
    Berichtsziel z = ziel(true);
    kastenverhältnis(kasten(s, tu), z);
    EXPECT_EQ(punkte(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(gedruckt(t(62) + "  1.667"));
    EXPECT_TRUE(gedruckt(t(62) + "  1.033"));
    EXPECT_EQ(platform::test::textsOf(*r, "  > 1.0").size(), 2u);
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
    EXPECT_TRUE(lauf.fehlervermerkt);
    EXPECT_EQ(r->ForeColor(), platform::vbBlack);
}

TEST_F(Kopftraegerlinien, WeldBlocksWithoutWeldsAndUnusableValues) {
    std::array<float, 9> s{0, 100, 100, 100, 100}, tu{0, 40, 40, 40, 40};
    // Both throats 0: nothing at all, not even the empty line.
    Kopfträgerprüfwerte w = kasten(s, tu);
    w.ktnaht = {0, 0};
    Berichtsziel z = ziel(false);
    kastenverhältnis(w, z);
    kastenschub(w, z);
    EXPECT_TRUE(r->ops().empty());
    EXPECT_EQ(r->CurrentY(), 20);
    // A suspension crane always prints its heading.
    w.hkttyp = 1;
    hängeschub(w, z);
    EXPECT_EQ(r->texts(), std::vector<std::string>{t(57)});
    // A web of thickness 0: throat min(4, 0) = 0 cannot be proved: the message, a failure.
    neu();
    w = kasten(s, tu);
    w.stegdickekt = 0;
    kastenverhältnis(w, z);
    EXPECT_EQ(platform::test::textsOf(*r, t(399)).size(), 2u);  // points 1 and 2
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    keineUnzahl();
    neu();
    w.fyktnaht = 0;
    kastenschub(w, z);
    EXPECT_EQ(platform::test::textsOf(*r, t(399)).size(), 4u);
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    keineUnzahl();
}

TEST_F(Kopftraegerlinien, ShearRowsOfThe2025Edition) {
    // The box: τw(1) = −50·8/4 = −100, √3·100 = 173.205 <= 200;
    // τw(3) = 70·6/3 = 140, √3·140 = 242.487 > 200; τw(4) = −65·6/3 = −130, 225.167 > 200.
    std::array<float, 9> tu{0, -50, 10, 70, -65};
    Kopfträgerprüfwerte w = kasten(nullen, tu);
    Berichtsziel alle = ziel(false), z = ziel(true);
    kastenschub(w, alle);
    EXPECT_EQ(punkte(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NEAR(ende("-100.0"), 75, 1e-6);
    EXPECT_TRUE(gedruckt(t(62) + "  173.205"));
    EXPECT_TRUE(gedruckt(" <= 200.0"));
    EXPECT_TRUE(gedruckt(t(62) + "  242.487"));
    EXPECT_EQ(platform::test::textsOf(*r, " >   200.0").size(), 2u);
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(364)});
    // "Nur  Max": the largest |τw| (3) and the other failing point (4).
    neu();
    kastenschub(w, z);
    EXPECT_EQ(punkte(), (std::vector<int>{3, 4}));
    // Equal |τw| under "Nur  Max": the higher point.
    neu();
    tu = {0, 10, 20, 0, 7.5f};
    w = kasten(nullen, tu);
    w.stegaussenkt = 16;  // τw(2) = 20·8/4 = 40 = τw(4) = 7.5·16/3
    kastenschub(w, z);
    EXPECT_EQ(punkte(), (std::vector<int>{4}));
    // Suspension crane of type 2: |τw| = 40·6/4 = 60 printed without its sign.
    neu();
    tu = {0, -40, 0, 0, 0, 0, 0, 0, 0};
    w = kasten(nullen, tu);
    w.hkttyp = 2;
    hängeschub(w, z);
    EXPECT_EQ(punkte(), (std::vector<int>{1}));
    EXPECT_NEAR(ende("60.0"), 75, 1e-6);
    EXPECT_TRUE(gedruckt(t(62) + "  103.923"));
}

TEST_F(Kopftraegerlinien, BoxPanelsByHand) {
    // Web 1 (500 × 8): σ(1) −120, σ(2) −80: c = 1; ψ = 0.6667, kσ = 8.2/1.71667 = 4.7767,
    // σe = 190000·(8/500)² = 48.64, λ = √(235/(4.7767·48.64)) = 1.00571,
    // ρ = 1.474 − 0.677·1.00571 = 0.79313, σRd = 235·0.79313/1.1 = 169.44; 70.8 %.
    // Web 2 in tension (σ(3) 50, σ(4) 20): no row.
    // Flange 300 × 10 from 2 to 4: σ(2) −80, σ(4) 20: ψ = −0.25, kσ = 9.99375,
    // σe = 211.11, λ = 0.3337 → ρ 1.05, σRd = 224.32; 35.7 %.
    std::array<float, 9> s{0, -120, -80, 50, 20};
    Kopfträgerprüfwerte w = kasten(s, nullen);
    Berichtsziel z = ziel(true);
    kastenbeulen(w, z);
    const std::string kopf = t(59) + "  (Pt";
    const std::string rest = "):            Abs(Sigma-x) = ";
    const double W = r->TextWidth(kopf + "0-Pt0" + rest);
    EXPECT_TRUE(gedruckt(kopf + "2-Pt1" + rest));
    EXPECT_TRUE(gedruckt(kopf + "4-Pt2" + rest));
    EXPECT_EQ(r->texts().size(), 6u);
    EXPECT_NEAR(ende("120.0"), W + 15, 1e-6);
    const DrawOp* v = r->findText("<=     169.4   (70.8%)");
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x, W + 18, 1e-6);
    EXPECT_TRUE(gedruckt("<=     224.3   (35.7%)"));
    EXPECT_TRUE(rot().empty());

    // Equal stresses: web 1 takes point 2. ψ = 1, kσ = 4, λ = 1.09902, ρ = 0.72996,
    // σRd = 155.95: 200 fails with 128.2 %.
    neu();
    s = {0, -200, -200, 50, 50};
    w.sigma = s;
    kastenbeulen(w, z);
    EXPECT_TRUE(gedruckt(kopf + "1-Pt2" + rest));
    EXPECT_TRUE(gedruckt(" >     155.9   (128.2%)"));
    // The flange 2 to 4 holds: ψ = −0.25 → −200 against 224.3 is 89.2 %.
    EXPECT_TRUE(gedruckt("<=     224.3   (89.2%)"));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});

    // All panels in tension: nothing; a σc of 0 is proved (0.0 %).
    neu();
    s = {0, 10, 10, 10, 10};
    w.sigma = s;
    kastenbeulen(w, z);
    EXPECT_TRUE(r->texts().empty());
    s = {0, 0, 10, 10, 10};
    w.sigma = s;
    kastenbeulen(w, z);
    EXPECT_TRUE(gedruckt(kopf + "2-Pt1" + rest));
    EXPECT_TRUE(gedruckt("<=     155.9   (0.0%)"));  // σ1 = 0: ψ = 1, as above
}

TEST_F(Kopftraegerlinien, SuspensionCranePanels) {
    const std::string kopf = t(59) + "  (Pt";
    const std::string rest = "):            Abs(Sigma-x) = ";
    Kopfträgerprüfwerte w = kasten(nullen, nullen);
    w.punktanzahl = 8;
    w.steghöhekt = 400;
    w.stegdickekt = 6;
    w.fyogurtkt = 355;
    w.schottbreitekt = 100;  // KtrAS
    w.ogurtdickekt = 10;
    w.stegaussenkt = 5;
    Berichtsziel z = ziel(true);

    // Type 3. Web compressed only at point 3 (σ(4) +50, σ(8) +60): proved from 3, with 4 as
    // the other edge: ψ = −0.5, kσ = 13.4, σe = 190000·(6/400)² = 42.75, λ = 0.64049,
    // ρ = 1.04039, σRd = 222.26; 45.0 %.
    // Top flange as an outstand, c = 2, o = 4 (σ(6) not below σ(2)): ψ = 50/−30,
    // kσ = 0.57 + 0.35 + 0.19444 = 1.11444, σe = 1900, λ = 0.4095 → ρ 1.05, σRd = 338.86.
    std::array<float, 9> s{0, 0, -30, -100, 50, 0, 10, 0, 60};
    w.sigma = s;
    w.hkttyp = 3;
    hängebeulen(w, z);
    EXPECT_EQ(r->texts()[0], t(58));
    EXPECT_TRUE(gedruckt(kopf + "4-Pt3" + rest));
    EXPECT_TRUE(gedruckt("<=     222.3   (45.0%)"));
    EXPECT_TRUE(gedruckt(kopf + "4-Pt2" + rest));
    EXPECT_TRUE(gedruckt("<=     338.9   (8.9%)"));
    EXPECT_NEAR(ende("100.0"), 72, 1e-6);
    const DrawOp* web = r->findText("<=     222.3   (45.0%)");
    ASSERT_NE(web, nullptr);
    EXPECT_NEAR(web->x, 75, 1e-6);
    EXPECT_EQ(r->texts().size(), 7u);
    EXPECT_TRUE(dialoge.shown().empty());

    // Type 2: panel 3 (KtrAS × outer web 5, S355) compressed only at point 1:
    // ψ = 10/−90, kσ = 7.81 + 0.69889 + 0.12074 = 8.62963, σe = 475, λ = 0.2943 → ρ 1.05,
    // σRd = 338.86; 26.6 %. Web and flange in tension.
    neu();
    s = {0, -90, 10, 30, 20, 0, 10, 30, 20};
    w.sigma = s;
    w.hkttyp = 2;
    hängebeulen(w, z);
    EXPECT_EQ(r->texts().size(), 4u);
    EXPECT_TRUE(gedruckt(kopf + "2-Pt1" + rest));
    EXPECT_TRUE(gedruckt("<=     338.9   (26.6%)"));

    // σ(8) equal to σ(4): the web uses 3 and 4; only the heading when all is in tension.
    neu();
    s = {0, 5, 5, -10, -50, 5, 5, 0, -50};
    w.sigma = s;
    hängebeulen(w, z);
    EXPECT_TRUE(gedruckt(kopf + "3-Pt4" + rest));
    neu();
    s = {0, 5, 5, 5, 5, 5, 5, 5, 5};
    w.sigma = s;
    hängebeulen(w, z);
    EXPECT_EQ(r->texts(), std::vector<std::string>{t(58)});
}

TEST_F(Kopftraegerlinien, PanelWithoutPlateFailsWithMessage) {
    std::array<float, 9> s{0, -120, -80, 50, 20};
    Kopfträgerprüfwerte w = kasten(s, nullen);
    w.stegdickekt = 0;  // σe 0: no resistance
    Berichtsziel z = ziel(true);
    kastenbeulen(w, z);
    EXPECT_EQ(platform::test::textsOf(*r, t(399)).size(), 1u);
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    keineUnzahl();
}

}  // namespace
}  // namespace torvel::project
