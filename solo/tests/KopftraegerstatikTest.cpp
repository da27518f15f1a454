#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/RecorderOutput.h"
#include "solo/report/statik/Anschlussnachweis.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Kopftraegernachweis.h"
#include "solo/report/statik/Kopftraegerrahmen.h"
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
        const Anschlusshebel h{f.ktanschluss, f.krantyp, 200, 500, 100, f.zhebel1};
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
    Kombinationsplan p{Nachweisteil::kopfträger, 0, true, 0, 1, 0, mitC1};
    EXPECT_EQ(gebaut(p), (V{"A1", "A3", "B9", "C1", "C3", "C4", "C5", "C6", "C7", "C8"}));
    p.hallenbetrieb = false;
    p.führung = 2;  // end carriage 1 does not guide: no trolley-buffer C4
    p.fi2c = {};
    EXPECT_EQ(gebaut(p), (V{"A1", "A3", "B1", "B3", "B9", "C3", "C4", "C5", "C7", "C8"}));
    p.kt = 2;
    EXPECT_TRUE(kombinationgebaut(p, 3, 6));
    // Connection: indoors no group B at all; the trolley buffer only with kind 1 at a guiding
    // end carriage.
    Kombinationsplan a{Nachweisteil::anschluss, 0, true, 0, 1, 0, mitC1};
    EXPECT_EQ(gebaut(a), (V{"A1", "A3", "C1", "C3", "C4", "C5", "C7", "C8"}));
    a.ktanschluss = 1;
    EXPECT_TRUE(kombinationgebaut(a, 3, 6));
    a.führung = 2;
    EXPECT_FALSE(kombinationgebaut(a, 3, 6));
    a.hallenbetrieb = false;
    EXPECT_EQ(kombinationsanzahl(a, 2), 9);
    // Cantilever: B1, B3 outdoors only, C6 and C7 at 6 and 7, 8 skipped.
    Kombinationsplan k{Nachweisteil::kragarm, 2, false, 0, 1, 0, {}};
    EXPECT_EQ(gebaut(k), (V{"A1", "A3", "B1", "B3", "C3", "C4", "C5", "C6", "C7"}));
    EXPECT_TRUE(führendeskopfende(2, 1, 2));
    EXPECT_FALSE(führendeskopfende(2, 1, 0));
    EXPECT_TRUE(führendeskopfende(0, 1, 0));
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
        {0, 2, 1, false, {D::kopfträgerspannungsausgabe, D::kopfträgerverhältnisausgabe},
         {D::beulnachweisausgabe}},
        {0, 2, 2, true, {D::kopfträgerspannungsausgabe, D::schubausgabe2}, {D::beulausgabe2}},
        {0, 2, 3, true, {D::kopfträgerspannungsausgabe}, {D::beulausgabe2}},
    };
    for (const Fall& f : fälle) {
        const Kopfträgerdruckfolge d = kopfträgerdrucker(f.kttyp, f.krantyp, f.hkttyp, f.v2025);
        EXPECT_EQ(d.spannung, f.spannung) << f.kttyp << f.krantyp << f.hkttyp << f.v2025;
        EXPECT_EQ(d.beulen, f.beulen) << f.kttyp << f.krantyp << f.hkttyp << f.v2025;
    }
    EXPECT_EQ(kopfträgerpunkte(0, 0, 9), 4);
    EXPECT_EQ(kopfträgerpunkte(3, 1, 9), 6);
    EXPECT_EQ(kopfträgerpunkte(3, 2, 9), 9);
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
    for (const auto& [d, faktor] : std::vector<std::pair<float, float>>{
             {0, 1}, {1, 0}, {499, 0}, {500, 1}, {-20, 1}}) {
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

}  // namespace
