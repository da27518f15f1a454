#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/RecorderQuery.h"
#include "project/compute/Kranbahnkraefte.h"
#include "project/tests/Beulgang.h"
#include "solo/compute/kopftraeger/Kopftraeger.h"
#include "solo/compute/statik/Statik.h"
#include "solo/report/statik/Anschlussnachweis.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Kopftraegernachweis.h"
#include "solo/report/statik/Kragarmnachweis.h"
#include "solo/tests/Naehe.h"
#include "solo/tests/Solodruckprobe.h"

using namespace torvel;
using namespace torvel::solo;
using namespace torvel::solo::statik;
using torvel::solo::test::nahe;

namespace {

constexpr int N = 0, Qy = 1, Qz = 2, Mx = 3, My = 4, Mz = 5;

// ---- Connection forces ------------------------------------------------------------------

// The worked row: N 0, Qy 2, Qz −50, Mx 1 000, My 0, Mz 300 in the end carriage's axes.
Schnittkrafttabelle endträgerzeile(float n = 0) {
    Schnittkrafttabelle S;
    for (int r = 1; r <= 13; ++r) {
        S(N, r) = n, S(Qy, r) = 2, S(Qz, r) = -50, S(Mx, r) = 1000, S(My, r) = 0, S(Mz, r) = 300;
    }
    S(N, 14) = 99;  // beyond the rows the connection takes
    return S;
}

TEST(Anschlusskraefte, WorkedRowByKindCraneTypeAndEndCarriage) {
    struct Fall {
        int16_t kt, ktanschluss, krantyp;
        float zhebel1, n;
        std::array<float, 6> C;
    };
    // Kind 0: My = 1 000 + 200·(−50)/2 + (500/2 + 100)·2 = −3 300. Kind 1: type 0 lever
    // 100 + 500 = 600 → 1 000 + 1 200; type 1 lever 0; type 2 the record's 400 → 1 800.
    const std::vector<Fall> fälle{
        {1, 0, 0, 0, 0, {2, 0, -50, 0, -3300, -300}},
        {2, 0, 0, 0, 7, {2, 7, -50, 0, -3300, -300}},
        {1, 0, 0, 0, 7, {2, -7, -50, 0, -3300, -300}},
        {1, 1, 0, 0, 0, {2, 0, -50, 0, 2200, -300}},
        {1, 1, 1, 0, 0, {2, 0, -50, 0, 1000, -300}},
        {2, 1, 2, 400, 0, {2, 0, -50, 0, 1800, -300}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.kt) + "/" + std::to_string(f.ktanschluss) + "/" +
                     std::to_string(f.krantyp));
        const Anschlusshebel h{
            f.ktanschluss, torvel::core::einträgerkrantyp(f.krantyp), 200, 500, 100, f.zhebel1};
        Schnittkrafttabelle C;
        C(N, 14) = -4;
        anschlusskräfte(endträgerzeile(f.n), f.kt, h, C);
        for (int r : {1, 7, 13})
            for (int c = 0; c < 6; ++c) EXPECT_FLOAT_EQ(C(c, r), f.C[static_cast<size_t>(c)]);
        EXPECT_EQ(C(N, 14), -4);  // only rows 1 to 13
        EXPECT_EQ(C(N, 0), 0);
    }
}

TEST(Anschlussdaten, ResistanceThroatsAndResistanceByCombination) {
    // Ft2,Rd only when its first element is the smaller; a tie keeps Ft1,Rd.
    const Zugwiderstand a = zugwiderstand({0, 50, 40}, {0, 45, 60});
    EXPECT_EQ(a.ftrdname, "Ft2,Rd");
    EXPECT_EQ(a.ftrd[2], 60);
    EXPECT_EQ(zugwiderstand({0, 45, 40}, {0, 45, 60}).ftrdname, "Ft1,Rd");
    EXPECT_EQ(zugwiderstand({0, 45, 40}, {0, 50, 60}).ftrd[2], 40);
    // Element 2 for C3 to C7 (running numbers 3 to 8), 1 for A, B and C1.
    for (int16_t i : {3, 4, 5, 6, 7, 8}) EXPECT_EQ(zugwiderstandselement(3, i), 2) << i;
    EXPECT_EQ(zugwiderstandselement(3, 1), 1);
    for (int16_t i : {1, 3, 9}) EXPECT_EQ(zugwiderstandselement(2, i), 1);
    EXPECT_EQ(zugwiderstandselement(1, 3), 1);
    // Before the 2025 edition: 8 on a 10 mm plate is 7; t12 raised to tnaht3 first.
    std::array<float, 4> naht{0, 8, 8, 200};
    anschlussnahtbegrenzen(naht, 10, 8, 12);
    EXPECT_FLOAT_EQ(naht[1], 7);
    EXPECT_FLOAT_EQ(naht[2], 8);  // 0.7 · 12 = 8.4 is not smaller
    std::array<float, 4> dünn{0, 4, 6, 0};
    anschlussnahtbegrenzen(dünn, 10, 8, 0);
    EXPECT_FLOAT_EQ(dünn[1], 4);
    EXPECT_FLOAT_EQ(dünn[2], 0.7f * 8);
}

// ---- Which combinations run, and their labels -------------------------------------------

std::vector<std::string> gebaut(const Kombinationsplan& p) {
    std::vector<std::string> v;
    for (int16_t g = 1; g <= 3; ++g)
        for (int16_t i = 1; i <= kombinationsanzahl(p, g); ++i)
            if (kombinationgebaut(p, g, i))
                v.push_back(std::string(1, static_cast<char>('A' + g - 1)) + std::to_string(i));
    return v;
}

TEST(Kombinationsplan, CombinationsBuiltPerSection) {
    using V = std::vector<std::string>;
    const std::array<float, 3> mitC1{0, 1.3f, 0};  // product form 0 + 1.3·0 would drop C1
    Kombinationsplan p{Nachweisteil::kopfträger,
                       torvel::core::Krantyp::einträgerUntergurtkatze,
                       true,
                       0,
                       1,
                       0,
                       mitC1};
    EXPECT_EQ(gebaut(p), (V{"A1", "A3", "B9", "C1", "C3", "C4", "C5", "C6", "C7", "C8"}));
    p.hallenbetrieb = false;
    p.führung = 2;  // end carriage 1 does not guide: no trolley-buffer C4
    p.fi2c = {};
    EXPECT_EQ(gebaut(p), (V{"A1", "A3", "B1", "B3", "B9", "C3", "C4", "C5", "C7", "C8"}));
    p.kt = 2;
    EXPECT_TRUE(kombinationgebaut(p, 3, 6));
    // Connection: indoors no group B at all; the trolley buffer only with kind 1 at a guiding
    // end carriage.
    Kombinationsplan a{Nachweisteil::anschluss,
                       torvel::core::Krantyp::einträgerUntergurtkatze,
                       true,
                       0,
                       1,
                       0,
                       mitC1};
    EXPECT_EQ(gebaut(a), (V{"A1", "A3", "C1", "C3", "C4", "C5", "C7", "C8"}));
    a.ktanschluss = 1;
    EXPECT_TRUE(kombinationgebaut(a, 3, 6));
    a.führung = 2;
    EXPECT_FALSE(kombinationgebaut(a, 3, 6));
    a.hallenbetrieb = false;
    EXPECT_EQ(kombinationsanzahl(a, 2), 9);
    // Cantilever: B1, B3 outdoors only, C6 and C7 at 6 and 7, 8 skipped.
    Kombinationsplan k{
        Nachweisteil::kragarm, torvel::core::Krantyp::einträgerHängekran, false, 0, 1, 0, {}};
    EXPECT_EQ(gebaut(k), (V{"A1", "A3", "B1", "B3", "C3", "C4", "C5", "C6", "C7"}));
    EXPECT_TRUE(führendeskopfende(2, 1, torvel::core::Krantyp::einträgerHängekran));
    EXPECT_FALSE(führendeskopfende(2, 1, torvel::core::Krantyp::einträgerUntergurtkatze));
    EXPECT_TRUE(führendeskopfende(0, 1, torvel::core::Krantyp::einträgerUntergurtkatze));
}

TEST(Kombinationsplan, LabelsRowsAndFailureNumbers) {
    struct Fall {
        Nachweisteil teil;
        int16_t gruppe, lfindex, zeile;
        bool abweichend, minus;
        std::string vor;
        int text;
        std::string nach;
    };
    using T = Nachweisteil;
    const std::vector<Fall> fälle{
        {T::kopfträger, 1, 1, 15, true, false, "A1 (", 22, " + X)"},
        {T::kopfträger, 1, 3, 15, true, false, "A3 (", 23, " - X )"},
        {T::kopfträger, 2, 3, 16, true, false, "B3 (", 23, " + X )"},
        {T::kopfträger, 2, 1, 16, true, false, "B1 (", 22, " - X )"},
        {T::kopfträger, 2, 9, 15, false, true, "B5  (", 173, " - X)"},
        {T::anschluss, 2, 9, 15, false, false, "B5  (", 173, " + X)"},
        {T::kopfträger, 3, 3, 15, false, false, "C3 ", 68, ""},
        {T::kopfträger, 3, 4, 15, false, false, "C3 ", 69, " )"},
        {T::kopfträger, 3, 5, 15, false, false, "C4 ", 70, " )"},
        {T::kopfträger, 3, 6, 15, false, false, "C4 ", 171, ""},
        {T::anschluss, 3, 7, 15, false, false, "C6 ", 149, " )"},
        {T::anschluss, 3, 8, 15, false, false, "C7 ", 148, ""},
        {T::kragarm, 3, 6, 15, false, false, "C6 ", 149, " )"},
        {T::kragarm, 3, 7, 15, false, false, "C7 ", 148, ""},
    };
    for (const Fall& f : fälle) {
        const Kombinationslabel l =
            kombinationslabel(f.teil, f.gruppe, f.lfindex, f.zeile, f.abweichend, f.minus);
        EXPECT_EQ(l.vor, f.vor) << f.vor << f.lfindex;
        EXPECT_EQ(l.text, f.text) << f.vor << f.lfindex;
        EXPECT_EQ(l.nach, f.nach) << f.vor << f.lfindex;
    }
    EXPECT_TRUE(kombinationslabel(T::kopfträger, 3, 1, 15, false, false).c1);
    // Tie keeps row 15; |Mx| decides.
    Schnittkrafttabelle t;
    t(Mx, 15) = -5, t(Mx, 16) = 5, t(My, 16) = 1e6f;
    EXPECT_EQ(kombinationszeile(t), 15);
    t(Mx, 16) = -5.001f;
    EXPECT_EQ(kombinationszeile(t), 16);
    // Failure numbers: both test loads 3, both buffers 4, B5 5; the cantilever its own.
    const std::vector<std::pair<int16_t, std::string>> kt{{1, "1"}, {3, "3"}, {4, "3"}, {5, "4"},
                                                          {6, "4"}, {7, "6"}, {8, "7"}};
    for (const auto& [i, s] : kt) EXPECT_EQ(kombinationsnummer(T::anschluss, 3, i), s) << i;
    EXPECT_EQ(kombinationsnummer(T::kopfträger, 2, 9), "5");
    EXPECT_EQ(kombinationsnummer(T::kopfträger, 2, 3), "3");
    EXPECT_EQ(kombinationsnummer(T::kragarm, 3, 4), "3");
    EXPECT_EQ(kombinationsnummer(T::kragarm, 3, 5), "4");
    EXPECT_EQ(kombinationsnummer(T::kragarm, 3, 6), "6");
    EXPECT_EQ(kombinationsnummer(T::kragarm, 3, 7), "7");
}

TEST(Kopftraegerdrucker, PrintersByEndCarriageCraneTypeKindAndEdition) {
    using D = Kopfträgerdrucker;
    using V = std::vector<D>;
    struct Fall {
        int16_t kttyp, krantyp, hkttyp;
        bool v2025;
        V spannung, beulen;
    };
    const std::vector<Fall> fälle{
        {0, 0, 0, false, {D::vergleichsspannungausgabe3, D::spannungsausgabe6}, {D::beulausgabe1}},
        {0, 1, 0, true, {D::vergleichsspannungausgabe3, D::schubausgabe1}, {D::beulausgabe1}},
        {3, 0, 0, false, {D::vergleichsspannungausgabe3}, {D::beulzeileausgabe}},
        {3, 0, 0, true, {D::vergleichsspannungausgabe3}, {D::beulzeileausgabe}},
        {0, 2, 0, false, {D::kopfträgerspannungsausgabe}, {D::beulzeileausgabe}},
        {0,
         2,
         1,
         false,
         {D::kopfträgerspannungsausgabe, D::kopfträgerverhältnisausgabe},
         {D::beulnachweisausgabe}},
        {0, 2, 2, true, {D::kopfträgerspannungsausgabe, D::schubausgabe2}, {D::beulausgabe2}},
        {0, 2, 3, true, {D::kopfträgerspannungsausgabe}, {D::beulausgabe2}},
    };
    for (const Fall& f : fälle) {
        const Kopfträgerdruckfolge d = kopfträgerdrucker(
            f.kttyp, torvel::core::einträgerkrantyp(f.krantyp), f.hkttyp, f.v2025);
        EXPECT_EQ(d.spannung, f.spannung) << f.kttyp << f.krantyp << f.hkttyp << f.v2025;
        EXPECT_EQ(d.beulen, f.beulen) << f.kttyp << f.krantyp << f.hkttyp << f.v2025;
    }
    EXPECT_EQ(kopfträgerpunkte(0, torvel::core::Krantyp::einträgerUntergurtkatze, 9), 4);
    EXPECT_EQ(kopfträgerpunkte(3, torvel::core::Krantyp::einträgerWinkelkatze, 9), 6);
    EXPECT_EQ(kopfträgerpunkte(3, torvel::core::Krantyp::einträgerHängekran, 9), 9);
    EXPECT_EQ(grundlastzeilen(1), (std::vector<int16_t>{1, 2, 5, 6}));
    EXPECT_EQ(grundlastzeilen(2), (std::vector<int16_t>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(grundlastzeilen(3), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// ---- Cantilevers ------------------------------------------------------------------------

TEST(Kragarm, LengthRulesRootAndRootWheelFactor) {
    // 4 000/3 000 on 24 000: L_s 17 000, 0.15 L_s 2 550, 0.2 L_s 3 400.
    EXPECT_EQ(kragarmbefund(4000, 3000, 17000, 0), Kragarmbefund::prüfen);
    EXPECT_TRUE(kragarmseiteprüfen(4000, 17000));
    EXPECT_FALSE(kragarmseiteprüfen(3000, 17000));
    EXPECT_FLOAT_EQ(kragarmwurzel(1, 4000, 17000, 4000, 200), 3900);
    EXPECT_FLOAT_EQ(kragarmwurzel(2, 3000, 17000, 4000, 200), 21100);
    // 2 000/1 500 on 20 000: L_s 16 500, both below 2 475.
    EXPECT_EQ(kragarmbefund(2000, 1500, 16500, 0), Kragarmbefund::zukurz);
    // Exactly 0.15 L_s and exactly 0.2 L_s count as long enough.
    EXPECT_EQ(kragarmbefund(3000, 100, 20000, 0), Kragarmbefund::prüfen);
    EXPECT_TRUE(kragarmseiteprüfen(4000, 20000));
    EXPECT_EQ(kragarmbefund(4000, 3000, 17000, 0.5f), Kragarmbefund::höhenkorrektur);
    // Wheel at d from the root of side 1 (root at 4 000 − 100 = 3 900) or of side 2 (root at
    // 24 000 − 2 900 = 21 100).
    for (const auto& [d, faktor] :
         std::vector<std::pair<float, float>>{{0, 1}, {1, 0}, {499, 0}, {500, 1}, {-20, 1}}) {
        Radorte r{};
        r[0][1][1] = 3900 - d, r[0][1][2] = 100;
        r[0][2][1] = 21100 + d, r[0][2][2] = 23900;
        EXPECT_EQ(wurzelradfaktor(1, 24000, 4000, 3000, 200, r, 1), faktor) << d;
        EXPECT_EQ(wurzelradfaktor(2, 24000, 4000, 3000, 200, r, 1), faktor) << d;
        // A second trolley not counted unless there are two.
        Radorte z{};
        z[1][1][1] = 3900 - d;
        EXPECT_EQ(wurzelradfaktor(1, 24000, 4000, 3000, 200, z, 1), 1);
        EXPECT_EQ(wurzelradfaktor(1, 24000, 4000, 3000, 200, z, 2), faktor);
    }
}

// ---- Printed sections on the recorder ---------------------------------------------------

Kombinationswerte kombinationswerte(int16_t krantyp, bool halle) {
    Kombinationswerte w;
    w.daten.kran = {torvel::core::einträgerkrantyp(krantyp), false, 1};
    w.daten.katzen.anzahlkatzen = 1;
    w.daten.katzen.fi2 = {1.2f, 1.2f, 1.2f};
    w.daten.katzen.fi5kr = 1.5f;
    w.legende.anzahlkatzen = 1;
    w.legende.fi2 = w.daten.katzen.fi2;
    w.legende.fi5kr = 1.5f;
    w.legende.hallenbetrieb = halle;
    w.puffer = {40, 70, 50, 100, 0.5f, 0, 5000, 500, 5000, 0, 24000, 17000, 4000, 3000};
    w.acc = 0.2f, w.beschleunigung = 0.3f, w.verz = 0.3f;
    w.fstatpl = 1.1f, w.fdynpl = 1.1f, w.notverz = 0.5f, w.fiL = 1;
    w.schika = 0.5f;
    return w;
}

class Statikdruck : public test::Solodruckprobe {
  protected:
    std::vector<std::string> beginnend(const std::string& anfang) const {
        std::vector<std::string> v;
        for (const std::string& s : r->texts())
            if (s.rfind(anfang, 0) == 0) v.push_back(s);
        return v;
    }
    int16_t deltasumme = 0;
};

Anschlussdaten anschluss() {
    Anschlussdaten d;
    d.hebel = {0, torvel::core::Krantyp::einträgerUntergurtkatze, 200, 500, 100, 0};
    d.anschlussart = 1;
    d.bild.p = 2;
    d.bild.z = {100, 300};
    d.bild.BL = 120;
    d.reihenlage = {100, 300};
    d.ogurtdickekt = d.ugurtdickekt = 10;
    d.fpd = 100, d.reibzahl = 0.3f, d.gammarsbasis = 1.1f;
    d.ft1rd = {0, 50, 40};
    d.ft2rd = {0, 60, 30};
    d.anschlussnaht = {0, 8, 8, 0};
    d.nahtart = {0, 1, 1};
    d.t10 = 10, d.t12 = 10;
    d.nahtspannunggültig = true;
    for (size_t i = 1; i <= 10; ++i)
        for (size_t j = 1; j <= 6; ++j) d.nahtspannung[i][j] = 1e-4f;
    d.querschnitt = {300, 300, 500, 200, 0, 520, 250};
    d.fy12 = d.fy10 = d.fy8 = 235;
    d.radort[0][1][1] = 600, d.radort[0][1][2] = 1800;
    d.radort[0][2][1] = 14200, d.radort[0][2][2] = 15400;
    return d;
}

TEST_F(Statikdruck, ConnectionOfBothEndCarriagesIndoors) {
    const Anschlussdaten d = anschluss();
    const Anschlussvorbereitung v = anschlussdaten(d, lauf, deltasumme);
    EXPECT_TRUE(v.schraubengültig);
    EXPECT_EQ(v.zug.ftrdname, "Ft1,Rd");
    EXPECT_FLOAT_EQ(v.gammars, 1.21f);
    EXPECT_FLOAT_EQ(v.anschlussnaht[1], 7);  // 8 on 10 mm prints 7
    EXPECT_EQ(deltasumme, 1);
    EXPECT_TRUE(gedruckt("7.0 " + t(63) + " [mm], "));
    Schnittkrafttabelle C;
    r->clear();
    anschlussnachweis(d, v, kombinationswerte(0, true), endträgerzeile(0), endträgerzeile(7), C,
                      lauf, deltasumme, true);
    EXPECT_EQ(deltasumme, 3);
    // End carriage 2 keeps the table's last pass: Qy = +N of its end carriage.
    EXPECT_FLOAT_EQ(C(Qy, 1), 7);
    EXPECT_FLOAT_EQ(C(My, 1), -3300);
    // Ft1,Rd governs; A1 and A3 take its first element, C3 to C7 the second, per end carriage.
    std::vector<std::string> erste, zweite;
    for (const std::string& s : r->texts()) {
        if (s.find("50.000  (Ft1,Rd)") != std::string::npos) erste.push_back(s);
        if (s.find("40.000  (Ft1,Rd)") != std::string::npos) zweite.push_back(s);
    }
    EXPECT_EQ(erste.size(), 4u);
    EXPECT_EQ(zweite.size(), 10u);
    // Both welds proved per combination; C4's bolts fail under end carriage 1 C4.
    EXPECT_EQ(std::count(lauf.fehlerliste.begin(), lauf.fehlerliste.end(),
                         t(200) + " 1 " + t(361) + " C4 " + t(365)),
              1);
    EXPECT_EQ(lauf.inhaltstitel[10], "    " + t(200) + " 1");
    EXPECT_EQ(lauf.inhaltstitel[11], "    " + t(200) + " 2");
    EXPECT_TRUE(beginnend("B1 (").empty());
    EXPECT_TRUE(beginnend("B5 ").empty());
    EXPECT_EQ(beginnend("A1 (" + t(22)).size(), 2u);
    keinunendlich();
}

TEST_F(Statikdruck, BoltTensionCountsTheAxialForceOnlyWhereItPulls) {
    // Bolts 0.25 kN per kN of N, -1/400 per Nm of My, ∓1/240 per Nm of Mz; Fp,d 100, μ 0.3,
    // γRs 1.21. The end carriage's Qy = ±40 is the connection's N and adds (500/2 + 100)·Qy to
    // My: My = 1 000 - 5 000 ± 14 000, Mz = -300. A1 takes the row 3.754 times (Qz 187.7).
    // N = +40: N 150.16, My 37 540, Mz -1 126.2; Fextern(+Y) = -93.85 + 4.6925 + 37.54 = -51.6175
    //   (without N -89.158); both sides are pressed (-51.6175 and -61.0025), which adds no slip
    //   resistance: FsRd = 100 · 0.3 / 1.21 = 24.793 on each, not (100 + 51.6175) · 0.3 / 1.21
    //   = 37.591 and (100 + 61.0025) · 0.3 / 1.21 = 39.918.
    // N = -40 presses and relieves nothing: My -67 572, Fextern(+Y) = 168.93 + 4.6925 =
    //   173.6225 and (-Y) 164.2375, both above the preload 100: no slip resistance is left,
    //   FsRd = 0 on each side (not (100 - 173.6225) · 0.3 / 1.21 = -18.254), and both fail.
    const Anschlussdaten d = anschluss();
    const Anschlussvorbereitung v = anschlussdaten(d, lauf, deltasumme);
    const std::string a = "  " + t(199), g = "  " + t(196) + "  " + t(199);
    const struct {
        float n;
        std::vector<std::string> zeilen;
    } fälle[] = {
        {40,
         {a + "  +Y:      Fextern  =  -51.617  <=  50.000  (Ft1,Rd)",
          g + "  +Y:  Fsd = 46.925   >   24.793  (FsRd)",
          g + "   -Y:  Fsd = 46.925   >   24.793  (FsRd)"}},
        {-40,
         {a + "  +Y:      Fextern  =  173.622  >  50.000  (Ft1,Rd)",
          g + "  +Y:  Fsd = 46.925   >   0.000  (FsRd)",
          g + "   -Y:  Fsd = 46.925   >   0.000  (FsRd)"}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.n);
        r->clear();
        Schnittkrafttabelle S = endträgerzeile();
        for (int z = 1; z <= 13; ++z) S(Qy, z) = f.n;
        Schnittkrafttabelle C;
        anschlussnachweis(d, v, kombinationswerte(0, true), S, S, C, lauf, deltasumme, true);
        EXPECT_FLOAT_EQ(C(N, 1), f.n);
        // A1 at both end carriages.
        for (const std::string& z : f.zeilen)
            EXPECT_EQ(platform::test::textsOf(*r, z).size(), 2u) << z;
        keinunendlich();
    }
}

TEST_F(Statikdruck, BoltDataOfTheSuspensionCraneFitTheirLinesInEveryLanguage) {
    // The bolt data with the slip note and the suspension crane's note: on each printed line
    // every text ends before the next one starts, and all end inside the page (195 mm).
    Anschlussdaten d = anschluss();
    d.hebel.krantyp = torvel::core::Krantyp::einträgerHängekran;
    d.zusatzhinweis = 1;
    d.ft1rd = d.ft2rd = {0, 999.999f, 999.999f};
    const auto texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        common::drucktextelesen(texte / (std::string("EProjektPrinttxt.") + sprache));
        r->clear();
        r->setCurrentY(20);
        anschlussdaten(d, lauf, deltasumme);
        ASSERT_TRUE(gedruckt(t(268)));
        ASSERT_TRUE(gedruckt(t(267)));
        EXPECT_EQ(project::test::überdeckungen(*r), std::vector<std::string>{});
    }
    common::drucktextelesen(texte / "EProjektPrinttxt.D");
}

TEST_F(Statikdruck, WeldedConnectionOutdoorsAndABoltTableThatFails) {
    Anschlussdaten d = anschluss();
    d.anschlussart = 4;  // welded: no bolt data, no bolt lines
    Anschlussvorbereitung v = anschlussdaten(d, lauf, deltasumme);
    EXPECT_FALSE(gedruckt(t(198)));
    EXPECT_TRUE(gedruckt(t(189) + "  " + t(57)));
    EXPECT_EQ(lauf.inhaltstitel[9], "  " + t(189));
    Schnittkrafttabelle C;
    anschlussnachweis(d, v, kombinationswerte(0, false), endträgerzeile(0), endträgerzeile(0), C,
                      lauf, deltasumme, true);
    EXPECT_FALSE(r->findText(t(182), true));
    EXPECT_EQ(beginnend("B1 (").size(), 2u);
    // On wheel flanges B5 four times per connection, the guide force on either rail, each in
    // both lateral senses; three variants of connection 2 fail and are listed.
    EXPECT_EQ(beginnend("B5  (" + t(173) + " + X)").size(), 8u);
    EXPECT_EQ(beginnend("B5  (" + t(173) + " + X)   " + t(286) + ": " + t(151) + " 1   " + t(494))
                  .size(),
              2u);
    EXPECT_EQ(std::count(lauf.fehlerliste.begin(), lauf.fehlerliste.end(),
                         t(200) + " 2 " + t(361) + " B5 " + t(364)),
              3);

    // A pattern without lever: every bolt proof fails, nothing divides.
    d = anschluss();
    d.bild.p = 1;
    d.bild.z = {100};
    d.reihenlage = {100};
    lauf = {};
    r->clear();
    v = anschlussdaten(d, lauf, deltasumme);
    EXPECT_FALSE(v.schraubengültig);
    d.nahtkennung = 1;  // no weld lines either
    anschlussnachweis(d, v, kombinationswerte(0, true), endträgerzeile(0), endträgerzeile(0), C,
                      lauf, deltasumme, true);
    EXPECT_EQ(lauf.fehlerliste.size(), 14u);  // A1, A3, C3 twice, C4, C6, C7 per end carriage
    for (const std::string& f : lauf.fehlerliste) EXPECT_NE(f.find(t(365)), std::string::npos);
    EXPECT_EQ(beginnend(t(365) + ": " + t(399)).size(), lauf.fehlerliste.size());
    keinunendlich();
}

TEST_F(Statikdruck, WeldDataOfThe2025EditionCarryTheStressLegend) {
    // The legend follows text 5 only with the 2025 edition; its six underscores and the
    // table's three stand under the normal-stress columns.
    for (bool v2025 : {false, true}) {
        SCOPED_TRACE(v2025);
        Anschlussdaten d = anschluss();
        d.anschlussart = 4;
        d.v2025 = v2025;
        r->clear();
        anschlussdaten(d, lauf, deltasumme);
        const std::vector<std::string> x = r->texts();
        const auto fünf = std::find(x.begin(), x.end(), t(5));
        ASSERT_NE(fünf, x.end());
        const std::string legende =
            "Tau-X |  =  Sigma-X |       Tau-Y |  =  Sigma-Y |       Tau-Z |  =  Sigma-Z |";
        EXPECT_EQ(fünf + 1 != x.end() && *(fünf + 1) == legende, v2025);
        EXPECT_EQ(std::count(x.begin(), x.end(), "_"), v2025 ? 9 : 0);
    }
}

TEST_F(Statikdruck, BoltRowsLongerThanTheClearWebGiveMessage232AndGoOn) {
    struct Info : common::Infofenster {};
    Info info;
    Anschlussdaten d = anschluss();
    d.fenster = &info;
    d.gitterwert7 = 80;
    d.reihenlage = {100, 500};  // 400 is not above 500 − 10 − 10 − 80
    anschlussdaten(d, lauf, deltasumme);
    EXPECT_TRUE(info.infotext.empty());
    d.reihenlage = {100, 501};  // 401 > 400
    anschlussdaten(d, lauf, deltasumme);
    EXPECT_EQ(info.infotext, common::messagetextlesen(232));
    EXPECT_EQ(info.itanzahl, 2);
    EXPECT_TRUE(gedruckt(t(198)));  // the data follow
    info.infotext.clear();
    d.hebel.ktanschluss = 1;  // rows along the end carriage: no check
    anschlussdaten(d, lauf, deltasumme);
    EXPECT_TRUE(info.infotext.empty());
}

// The girder proof's lines at the root, recorded.
struct Wurzelprüfer : Kragarmprüfer {
    std::vector<float> faktoren;
    int spannungsaufrufe = 0, nachA1 = 0, beulaufrufe = 0;
    void spannungen(const Schnittkrafttabelle&, int16_t, bool a1,
                    const std::optional<Wurzelbefund>&, project::Berichtsziel&) override {
        ++spannungsaufrufe;
        nachA1 += a1;
    }
    void nähte(float f, bool, const Kombinationszustand&, const std::optional<Wurzelbefund>&,
               project::Berichtsziel&) override {
        faktoren.push_back(f);
    }
    void beulen(const std::optional<Wurzelbefund>&, project::Berichtsziel&) override {
        ++beulaufrufe;
    }
};

Kragarmnachweisdaten kragarme(float k1, float k2, float span) {
    Kragarmnachweisdaten d;
    d.kern.span = span;
    d.kern.h = 800;
    d.kern.metergewicht = 1;
    d.kragarm1 = k1, d.kragarm2 = k2, d.ktrbreite = 200;
    d.qtyp = 1;
    d.kern.radort[0][1][1] = 1000, d.kern.radort[0][1][2] = 2200;
    d.kern.radort[0][2][1] = span - 2200, d.kern.radort[0][2][2] = span - 1000;
    d.kern.katzradlast[0][1][3] = d.kern.katzradlast[0][1][4] = 25;
    d.kern.katzradlast[0][2][3] = d.kern.katzradlast[0][2][4] = 25;
    return d;
}

TEST_F(Statikdruck, CantileversBySideLengthAndCorrection) {
    Kombinationswerte w = kombinationswerte(2, true);
    Wurzelprüfer p;
    Schnittkrafttabelle T;
    kragarmnachweis(kragarme(4000, 3000, 24000), w, p, T, lauf, deltasumme, true);
    EXPECT_TRUE(w.daten.kran.boolkragarm);
    EXPECT_TRUE(gedruckt(t(37) + " : " + t(372)));
    EXPECT_TRUE(gedruckt(t(40) + "  3900.0 [mm]"));
    EXPECT_EQ(beginnend(t(379)).size(), 1u);  // side 2 shorter than 3 400
    EXPECT_EQ(deltasumme, 3);
    EXPECT_EQ(lauf.inhaltstitel[9], "    " + t(372));
    EXPECT_EQ(lauf.inhaltstitel[10], "    " + t(373) + " 1");
    EXPECT_EQ(lauf.inhaltstitel[11], "    " + t(373) + " 2");
    // Indoors: A1, A3, C3, C3, C4, C6, C7 on side 1; the wheels 1 700 and 2 900 from the root.
    EXPECT_EQ(p.spannungsaufrufe, 7);
    EXPECT_EQ(p.nachA1, 1);
    EXPECT_EQ(p.faktoren, std::vector<float>(7, 1.0f));
    EXPECT_TRUE(beginnend("B1 (").empty());
    EXPECT_TRUE(beginnend("B3 (").empty());
    EXPECT_EQ(beginnend("C6 " + t(149)).size(), 1u);
    EXPECT_EQ(beginnend("C7 " + t(148)).size(), 1u);
    EXPECT_TRUE(r->findText(t(260), true));  // the buffer line after C4
    keinunendlich();

    // A wheel 499 mm before the root: the factor is 0 on that side.
    r->clear();
    Kragarmnachweisdaten d = kragarme(4000, 4000, 24000);
    d.kern.radort[0][1][2] = 3900 - 499;
    Wurzelprüfer q;
    kragarmnachweis(d, w, q, T, lauf, deltasumme, true);
    ASSERT_EQ(q.faktoren.size(), 14u);
    EXPECT_EQ(q.faktoren.front(), 0);
    EXPECT_EQ(q.faktoren.back(), 1);

    for (const auto& [d2, text] : std::vector<std::pair<Kragarmnachweisdaten, int>>{
             {kragarme(2000, 1500, 20000), 378}, {kragarme(4000, 4000, 24000), 380}}) {
        r->clear();
        Kragarmnachweisdaten k = d2;
        if (text == 380) k.Hkorrwert = 2;
        Wurzelprüfer leer;
        kragarmnachweis(k, w, leer, T, lauf, deltasumme, true);
        EXPECT_TRUE(r->findText(t(text), true)) << text;
        EXPECT_EQ(leer.spannungsaufrufe, 0);
        if (text == 378) {
            EXPECT_TRUE(gedruckt(t(378) + " 0.15"));
        }
        // Body size, not the heading's 16: the line with its factor stays on the page.
        EXPECT_EQ(r->findText(t(text), true)->fontSize, 12) << text;
    }
    // No cantilever, or not a suspension crane: nothing.
    r->clear();
    Wurzelprüfer nichts;
    kragarmnachweis(kragarme(0, 0, 24000), w, nichts, T, lauf, deltasumme, true);
    Kombinationswerte w0 = kombinationswerte(0, true);
    kragarmnachweis(kragarme(4000, 3000, 24000), w0, nichts, T, lauf, deltasumme, true);
    EXPECT_TRUE(r->texts().empty());
}

// A box end carriage with four points: σ = 1000 (N/1000 ... ) from My only.
Kopfträgernachweisdaten endträger() {
    Kopfträgernachweisdaten d;
    d.radort[0][1][1] = 600, d.radort[0][1][2] = 1800;
    d.radort[0][2][1] = 14200, d.radort[0][2][2] = 15400;
    Kopfträgerquerschnitt& q = d.querschnitt;
    q.ehskt.assign(4, {});
    for (auto& p : q.ehskt) p[4] = 1e-5f;  // points 1..4 at index 0..3, coefficient of My
    q.ktnaht = {4, 4};
    q.stegdickekt = q.stegaussenkt = 6;
    q.ogurtdickekt = q.ugurtdickekt = 10;
    q.steghöhekt = 480, q.schottbreitekt = 188, q.ktrbreite = 200, q.kthöhe = 500;
    q.fyktog = q.fyktsteg = q.fyktug = q.fyktstegaussen = 235;
    d.pufferweg = 50, d.umaxka = 50;
    return d;
}

TEST_F(Statikdruck, EndCarriagesByChoiceGuidanceAndBufferStrokes) {
    Schnittkrafttabelle A[3], B[3];
    // Every row but the skewing row, which carries lateral forces alone.
    for (int kt = 1; kt <= 2; ++kt)
        for (int r = 1; r <= 11; ++r)
            if (r != 9) A[kt](My, r) = B[kt](My, r) = 1000.0f * kt;
    Kopfträgernachweisdaten d = endträger();
    d.Ktwahl = 2;
    d.führung = 1;  // end carriage 2 does not guide
    Kombinationswerte w = kombinationswerte(0, false);
    kopfträgernachweis(d, w, A, B, lauf, deltasumme, true);
    EXPECT_EQ(deltasumme, 1);
    EXPECT_EQ(lauf.inhaltstitel[9], "  " + t(151) + " 2");
    EXPECT_FALSE(gedruckt(t(151) + " 1"));
    EXPECT_FALSE(gedruckt(t(167)));                  // no guide row
    EXPECT_TRUE(beginnend("C4 " + t(171)).empty());  // no trolley buffer
    // B5 in both lateral senses, the second labelled.
    EXPECT_EQ(beginnend("B5  (" + t(173) + " + X)").size(), 2u);
    EXPECT_EQ(beginnend("B5  (" + t(173) + " + X)   " + t(494)).size(), 1u);
    EXPECT_EQ(beginnend(t(66)).size(), 2u);   // wind row in both tables
    EXPECT_EQ(beginnend(t(260)).size(), 1u);  // the crane buffer only
    // Every point's stress comes from the section's unit stresses: none prints 0.
    {
        const std::vector<std::string> v = r->texts();
        int punkte = 0;
        for (std::size_t i = 0; i + 2 < v.size(); ++i)
            if (v[i].rfind("Pt ", 0) == 0 && v[i + 1] == "Sigma =") {
                ++punkte;
                EXPECT_NE(v[i + 2], "0.0") << v[i];
            }
        EXPECT_GT(punkte, 0);
    }

    // Both end carriages, guided at both: guide rows, trolley buffer at its limit passes.
    r->clear();
    lauf = {};
    d.Ktwahl = 0;
    d.führung = 0;
    d.KtAsymm = true;
    kopfträgernachweis(d, w, A, B, lauf, deltasumme, true);
    EXPECT_EQ(beginnend(t(167)).size(), 4u);
    EXPECT_EQ(beginnend("C4 " + t(171)).size(), 2u);
    // On wheel flanges B5 four times per end carriage, the guide force on either rail, each
    // in both lateral senses.
    EXPECT_EQ(beginnend("B5  (" + t(173) + " - X)").size(), 8u);
    for (int kt : {1, 2}) {
        const std::string rolle =
            "B5  (" + t(173) + " - X)   " + t(286) + ": " + t(151) + " " + std::to_string(kt);
        EXPECT_EQ(beginnend(rolle).size(), 4u);
        EXPECT_EQ(beginnend(rolle + "   " + t(494)).size(), 2u);
    }
    EXPECT_EQ(beginnend(t(260) + ":   50.0 <  umax =50.0 [mm]").size(), 2u);
    // Above the limit: 261 in red and one failure per end carriage.
    r->clear();
    lauf = {};
    d.pufferweg = 50.5f;
    kopfträgernachweis(d, w, A, B, lauf, deltasumme, true);
    EXPECT_EQ(beginnend(t(260) + ":    50.5  >  umax =  50.0  [mm]").size(), 2u);
    const auto rote = rot();
    EXPECT_EQ(std::count(rote.begin(), rote.end(), t(261)), 2);
    for (int kt : {1, 2})
        EXPECT_EQ(std::count(lauf.fehlerliste.begin(), lauf.fehlerliste.end(),
                             t(362) + " " + std::to_string(kt) + " " + t(361) + " C4 " + t(260)),
                  1);
    keinunendlich();
}

TEST_F(Statikdruck, EndCarriageVonMisesFailureNamesTheStressProof) {
    // σ = 1000 · 1e-5 · My = 1 000 N/mm² at every point: every combination fails its von
    // Mises rows on side A and side B and lists them under text 3.
    Schnittkrafttabelle A[3], B[3];
    for (int r = 1; r <= 11; ++r) A[1](My, r) = B[1](My, r) = 1e5f;
    Kopfträgernachweisdaten d = endträger();
    d.Ktwahl = 1;
    kopfträgernachweis(d, kombinationswerte(0, true), A, B, lauf, deltasumme, true);
    ASSERT_FALSE(t(3).empty());
    const std::string a1 = t(362) + " 1 " + t(361) + " A1 " + t(3);
    EXPECT_EQ(std::count(lauf.fehlerliste.begin(), lauf.fehlerliste.end(), a1), 2);
    for (const std::string& f : lauf.fehlerliste) EXPECT_NE(f.back(), ' ') << f;
    const auto rote = rot();
    EXPECT_GE(std::count(rote.begin(), rote.end(), t(49)), 2);
}

// A suspension end carriage of kind 1: web 522 − 10 − 12 = 500 × 5, 200 between the webs,
// top flange 510 × 10; 235 N/mm².
Kopfträgerquerschnitt hängekasten() {
    Kopfträgerquerschnitt q;
    q.ehskt.assign(8, {});
    q.kthöhe = 522, q.ogurtdickekt = 10, q.ugurtdickekt = 12;
    q.stegdickekt = q.stegaussenkt = 5;
    q.KtrAS = 200, q.ktrbreite = 510;
    q.steghöhekt = 0;  // the suspension record gives none
    q.fyktog = q.fyktsteg = q.fyktug = q.fyktstegaussen = 235;
    return q;
}

TEST_F(Statikdruck, SuspensionEndCarriageOfKind1ProvesItsPanelsByHand) {
    const Stegbeulwerte b = hängebeulwerte(hängekasten());
    EXPECT_EQ(b.steghöhe, 500);
    EXPECT_EQ(b.lichteweite, 200);
    EXPECT_EQ(b.gurtbreite, 510);
    EXPECT_EQ(b.steifenpunkt, 8);
    // Flange and outstand at −100, web from −100 at point 3 to 0 at point 2.
    std::array<float, 14> s{};
    s[3] = s[4] = s[7] = s[8] = -100;
    project::Berichtsziel ziel{lauf, fehlertext0};
    stegbeulblock(stegbeulen(b, s), ziel);
    EXPECT_EQ(project::test::beulgang(*r), (std::vector<std::string>{"7-3", "3-4", "2-3"}));
    // Flange 200 × 10, ψ 1: kσ 4, σe = 190 000 · (10/200)² = 475, λ = √(235/4/475) = 0.3517,
    // ρ 1.05, R = 235 · 1.05/1.1 = 224.32.
    EXPECT_TRUE(gedruckt("<=   224.3   (44.6%)"));
    // Outstand (510 − 200)/2 − 5 = 150 × 10, ψ 1: kσ 0.43, σe 844.44, λ 0.8045,
    // ρ = 1.474 − 0.677 · 0.8045 = 0.9294, R 198.55.
    EXPECT_TRUE(gedruckt("<=   198.5   (50.4%)"));
    // Web 500 × 5, ψ 0: kσ 7.81, σe 19, λ = √(235/7.81/19) = 1.2584, ρ = 0.6220, R 132.89
    // (a depth of kthöhe − 2·og = 502 would give 133.8).
    EXPECT_TRUE(gedruckt("<=   132.9   (75.3%)"));
    EXPECT_TRUE(lauf.fehlerliste.empty());

    // −150 at the flange: the web fails (150 > 132.9), one buckling entry.
    r->clear();
    s[3] = s[4] = s[7] = s[8] = -150;
    stegbeulblock(stegbeulen(b, s), ziel);
    EXPECT_TRUE(gedruckt(">  132.9   (112.9%)"));
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});
    keinunendlich();
}

TEST_F(Statikdruck, SuspensionEndCarriageOfKind1ThroughTheProof) {
    // Every combination reaches the panel lines and the 2025 weld rows against the record's
    // own limit.
    Schnittkrafttabelle A[3], B[3];
    for (int r = 1; r <= 11; ++r)
        if (r != 9) A[1](My, r) = B[1](My, r) = 1000;  // the skewing row is lateral alone
    Kopfträgernachweisdaten d = endträger();
    d.krantyp = torvel::core::Krantyp::einträgerHängekran, d.hkttyp = 1, d.indexe = 8, d.Ktwahl = 1,
    d.v2025 = true;
    d.querschnitt = hängekasten();
    for (auto& p : d.querschnitt.ehskt) p[4] = -1e-5f;
    d.querschnitt.ktnaht = {4, 4};
    d.querschnitt.fyktnaht = 355 / 1.1f;  // 322.73
    kopfträgernachweis(d, kombinationswerte(2, true), A, B, lauf, deltasumme, true);
    const std::vector<std::string> g = project::test::beulgang(*r);
    EXPECT_GT(std::count(g.begin(), g.end(), "2-3"), 0);
    EXPECT_EQ(std::count(g.begin(), g.end(), "2-3"), std::count(g.begin(), g.end(), "58"));
    EXPECT_TRUE(r->findText("322.7", true));
    EXPECT_FALSE(r->findText(t(399), true));
    keinunendlich();
}

// ---- End-carriage frame ------------------------------------------------------------------

// The frame fixture of the kernel's tests: 16 000 span, girder 0.924102 N/mm, one trolley
// with 2.5 kN dead weight and 25 kN hoist load per wheel at 600/1 800 (mirrored at the other
// end carriage).
Kopfträgerrahmendaten rahmendaten(int16_t krantyp, bool halle) {
    Kopfträgerrahmendaten d;
    Rahmendaten& r = d.rahmen;
    r.krantyp = torvel::core::einträgerkrantyp(krantyp);
    r.span = 16000;
    r.anzahlkatzen = 1;
    for (int pos : {1, 2}) {
        r.radort[0][pos][1] = pos == 1 ? 600 : 14200;
        r.radort[0][pos][2] = pos == 1 ? 1800 : 15400;
        r.katzradlast[0][pos][1] = r.katzradlast[0][pos][2] = 2.5f;
        r.katzradlast[0][pos][3] = r.katzradlast[0][pos][4] = 25.0f;
    }
    r.metergewicht = 0.924102f;
    r.trägerhöhe = 800, r.zträger = 300, r.zkopfträger = 500, r.ktrbreite = 200;
    r.vmaxka = 20, r.vpuffer = 70, r.schika = 0.5f, r.fpumaxka = 10, r.umaxka = 50;
    r.radstand = 2500, r.Iykt = 4e8f, r.itträger = 1.5e9f;
    d.wind.span = 16000;
    for (int pos : {1, 2})
        for (int w : {1, 2}) d.wind.radort[0][pos][w] = r.radort[0][pos][w];
    d.wind.h = 800, d.wind.kthöhe = 500, d.wind.v3 = 20, d.wind.cabrücke = 1.6f;
    d.wind.katzwindfläche[0] = 2, d.wind.lastwindfläche = 1, d.wind.calast = 1.2f;
    d.hallenbetrieb = halle;
    d.schräglauf = {20, 50, 0.3f, 16000, 2500, 0, 0, 0, 0};
    return d;
}

TEST(Kopftraegerrahmen, BothPassesCopiedWindOutdoorsAndRow16Untouched) {
    for (const bool halle : {true, false}) {
        SCOPED_TRACE(halle);
        Kranradlasten K;
        Kopfträgerrahmen e;
        e.sgr1(N, 16) = e.sgr2(N, 16) = 0;
        kopfträgerrahmenrechnen(rahmendaten(0, halle), K, e);
        // Girder 0.924102·15 800/2 000 plus the trolley's dead weight 5·(15 400 + 14 200)/16 000.
        for (const Schnittkrafttabelle* S : {&e.sgr1, &e.sgr2}) {
            EXPECT_TRUE(nahe((*S)(Qz, 1), -16.55041, 1e-6));
            EXPECT_TRUE(nahe((*S)(Qz, 2), -92.5));
            for (int c = 0; c < 6; ++c) EXPECT_EQ((*S)(c, 16), 0);
            EXPECT_EQ((*S)(N, 11) != 0, !halle);
            EXPECT_EQ((*S)(My, 12) != 0, !halle);
        }
        for (float z : e.radlastzusatz) EXPECT_EQ(z, 0);
        // Every wheel row sums to its load over both passes: dead loads, trolley, hoist load.
        EXPECT_TRUE(nahe(K(1, 0) + K(2, 0) + K(3, 0) + K(4, 0), 0.924102 * 15800 / 1000));
        EXPECT_TRUE(nahe(K(1, 4) + K(2, 4) + K(3, 4) + K(4, 4), 100.0));
        EXPECT_GT(e.pufferweg, 0);
        // The skewing tables from the wheel loads with the trolleys at end carriage 1 and 2.
        std::array<std::array<float, 5>, 3> Q{};
        for (int j = 1; j <= 4; ++j) {
            Q[1][static_cast<size_t>(j)] = K(j, 0) + K(j, 1) + K(j, 2);
            Q[2][static_cast<size_t>(j)] = K(j, 0) + K(j, 3) + K(j, 4);
        }
        for (int16_t v : {1, 2}) {
            std::array<std::array<float, 6>, 3> y{};
            float alpha = 0;
            project::schräglaufrechnen(Q, 20, 50, 0.3f, 16000, 2500, 0, 0, 0, 0, y, alpha, v);
            const auto& t = v == 1 ? e.schräglauftabelle1 : e.schräglauftabelle2;
            for (size_t i = 1; i <= 2; ++i)
                for (size_t j = 1; j <= 5; ++j) EXPECT_EQ(t[i][j], y[i][j]) << v << i << j;
        }
        float summe = 0;
        for (size_t j = 1; j <= 4; ++j) summe += std::fabs(e.schräglauftabelle1[1][j]);
        EXPECT_GT(summe, 0);
    }
}

TEST(Kopftraegerrahmen, SuspensionCraneRecordLoadsCountOnce) {
    Kranradlasten ohne, mit;
    const float record[5] = {0, 1.5f, 2.5f, 3.5f, 4.5f};
    for (int w = 1; w <= 4; ++w) mit(w, 0) = record[w];
    Kopfträgerrahmen a, b;
    kopfträgerrahmenrechnen(rahmendaten(2, true), ohne, a);
    kopfträgerrahmenrechnen(rahmendaten(2, true), mit, b);
    for (int w = 1; w <= 4; ++w) {
        EXPECT_EQ(b.radlastzusatz[w], record[w]);
        EXPECT_TRUE(nahe(mit(w, 0) - ohne(w, 0), record[w])) << w;
    }
    EXPECT_EQ(b.radlastzusatz[0], 0);
}

TEST(Kopftraegerrahmen, BothEndCarriagesGetTheirSkewingRowWhateverIsPrinted) {
    Kranradlasten K;
    Kopfträgerrahmen r;
    kopfträgerrahmenrechnen(rahmendaten(0, true), K, r);
    for (Schnittkrafttabelle* S : {&r.sgr1, &r.sgr2}) (*S)(Qy, 9) = (*S)(Mx, 9) = 12345;
    Lastfalldaten d;
    d.radstand = 2500, d.SR = 1250, d.länge = 2500, d.kthöhe = 500, d.lichtehöhe = 100;
    Kopfträgerlastfälle e;
    kopfträgerlastfälle(d, r, e);
    for (const Schnittkrafttabelle* S : {&r.sgr1, &r.sgr2}) {
        EXPECT_NE((*S)(Qy, 9), 12345);
        EXPECT_NE((*S)(Mx, 9), 12345);
    }
    // Side A and B of each end carriage carry that end carriage's loads.
    EXPECT_NE(e.sgrktA[1](My, 2), 0);
    EXPECT_NE(e.sgrktA[2](My, 2), 0);
    EXPECT_FLOAT_EQ(e.zhebelkt, 350);  // 500/2 + 100
}

}  // namespace

namespace torvel::solo::statik {
namespace {

// The basic-case table of an end carriage: every row has its label on the line of its values,
// the trolley-buffer row (row 10) included.
TEST_F(Statikdruck, EndCarriageBasicCaseRowsCarryTheirLabels) {
    Schnittkrafttabelle A[3], B[3];
    for (int kt = 1; kt <= 2; ++kt) {
        A[kt](Qz, 1) = B[kt](Qz, 1) = 11;
        A[kt](Qy, 10) = B[kt](Qy, 10) = 7;
        A[kt](Qy, 11) = B[kt](Qy, 11) = 3;
    }
    Kopfträgernachweisdaten d = endträger();
    d.Ktwahl = 1;
    d.führung = 0;
    kopfträgernachweis(d, kombinationswerte(0, false), A, B, lauf, deltasumme, true);
    const auto zeilenhöhe = [&](const std::string& text) {
        std::vector<double> y;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (op.text == text) y.push_back(op.pageY);
        return y;
    };
    for (int text : {42, 43, 44, 45, 66, 152, 153, 167, 168, 169, 170})
        EXPECT_FALSE(t(text).empty()) << text;
    EXPECT_EQ(t(167), "Pufferstoß Katze");
    for (const auto& [marke, wert] : std::vector<std::pair<int, std::string>>{
             {42, "1.100000e+1"}, {167, "7.000000e+0"}, {66, "3.000000e+0"}}) {
        const std::vector<double> marken = zeilenhöhe(t(marke));
        const std::vector<double> werte = zeilenhöhe(wert);
        ASSERT_EQ(marken.size(), 2u) << marke;  // side A and side B
        ASSERT_EQ(werte.size(), 2u) << wert;
        for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(marken[i], werte[i], 0.01) << marke;
    }
}

}  // namespace
}  // namespace torvel::solo::statik
