#include <gtest/gtest.h>

#include <array>

#include "project/compute/Anschlusspruefung.h"

using namespace torvel::project;

namespace {

enum { N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5 };

// Two-sided pattern: each side takes a quarter of N, ±0.002 kN per N·m of My, ±0.001 of Mz,
// and half of Qy (row 2 / 5) and of Qz (row 3 / 6).
Schraubenlinienwerte seitenbild() {
    Schraubenlinienwerte w;
    w.K1[1][N] = 0.25f, w.K1[1][MY] = 0.002f, w.K1[1][MZ] = 0.001f;
    w.K1[4][N] = 0.25f, w.K1[4][MY] = -0.002f, w.K1[4][MZ] = -0.001f;
    w.K1[2][QY] = 0.5f, w.K1[3][QZ] = 0.5f;
    w.K1[5][QY] = 0.5f, w.K1[6][QZ] = 0.5f;
    w.F[N] = 40, w.F[QY] = 30, w.F[QZ] = -40, w.F[MY] = 10000, w.F[MZ] = -5000;
    w.Fpd = 100, w.mue = 0.5f, w.gammaRs = 1.25f, w.FtRd = 30;
    return w;
}

TEST(Anschlusspruefung, SeitenbildZugUndGleiten) {
    const Schraubenprüfung e = anschlusskraftprüfung(seitenbild());
    // +Y: 0.002·10000 + 0.001·(−5000) + 0.25·40 = 20 − 5 + 10 = 25 kN;
    // −Y: −20 + 5 + 10 = −5 kN. The tension line takes +Y: 25 <= 30.
    EXPECT_FLOAT_EQ(e.Fextern[1], 25);
    EXPECT_FLOAT_EQ(e.Fextern[2], -5);
    EXPECT_EQ(e.maßgebend, 1);
    EXPECT_TRUE(e.zug.gültig);
    EXPECT_FLOAT_EQ(e.zug.grenze, 30);
    ASSERT_EQ(e.gleit.size(), 2u);
    // Fsd = √(15² + 20²) = 25 on both sides; FsRd = (100 − Ft)·0.5 / 1.25 with the side's
    // tension: +Y (100 − 25)·0.4 = 30; −Y is pressed (−5 kN), which adds no slip resistance:
    // 100·0.4 = 40, not (100 + 5)·0.4 = 42.
    EXPECT_FLOAT_EQ(e.gleit[0].kraft.wert, 25);
    EXPECT_FLOAT_EQ(e.gleit[0].kraft.grenze, 30);
    EXPECT_FLOAT_EQ(e.gleit[1].kraft.grenze, 40);
    EXPECT_FALSE(e.versagt());
}

TEST(Anschlusspruefung, DrueckendeNormalkraftEntlastetNicht) {
    Schraubenlinienwerte w = seitenbild();
    w.F[N] = -40;
    // The pressing −10 kN is not set against the moments' 15 kN.
    EXPECT_FLOAT_EQ(anschlusskraftprüfung(w).Fextern[1], 15);
}

TEST(Anschlusspruefung, VersagenUndUnbeweisbar) {
    struct Fall {
        const char* name;
        float FtRd, gammaRs;
        int16_t gleit;
        bool zuggültig, versagt;
        std::size_t gleitlinien;
    };
    for (const Fall& f : {Fall{"Zug über FtRd", 20, 1.25f, 0, true, true, 2},
                          Fall{"ohne Widerstand", 0, 1.25f, 0, false, true, 2},
                          Fall{"ohne gammaRs", 30, 0, 0, true, true, 2},
                          Fall{"ohne Gleitlinien", 30, 0, 1, true, false, 0}}) {
        Schraubenlinienwerte w = seitenbild();
        w.FtRd = f.FtRd, w.gammaRs = f.gammaRs, w.gleit = f.gleit;
        const Schraubenprüfung e = anschlusskraftprüfung(w);
        EXPECT_EQ(e.zug.gültig, f.zuggültig) << f.name;
        EXPECT_EQ(e.versagt(), f.versagt) << f.name;
        EXPECT_EQ(e.gleit.size(), f.gleitlinien) << f.name;
    }
}

TEST(Anschlusspruefung, EckschraubenEineSpalte) {
    Schraubenlinienwerte w;
    w.einespalte = 1;
    // Corner 2 carries the most, but with one column only corners 1 and 3 count.
    w.K1[1][MY] = 0.001f, w.K1[4][MY] = 0.003f, w.Kn[1][MY] = 0.002f;
    w.F[MY] = 10000;
    w.FtRd = 100, w.Fpd = 100, w.mue = 0.5f, w.gammaRs = 1.25f;
    const Schraubenprüfung e = gleitprüfung(w);
    EXPECT_FLOAT_EQ(e.Fextern[2], 30);
    EXPECT_EQ(e.maßgebend, 3);
    EXPECT_FLOAT_EQ(e.zug.wert, 20);
    ASSERT_EQ(e.gleit.size(), 2u);
    EXPECT_EQ(e.gleit[0].ort, 1);
    EXPECT_EQ(e.gleit[1].ort, 3);
}

// Point 1 (bottom flange) and 2 (web): σ from N, τ from Qy.
struct Punktfall {
    std::array<std::array<float, 7>, 11> P{};
    Anschlusspunktwerte w;
    Punktfall() {
        P[1][1] = 0.001f, P[1][2] = 0.001f;
        P[2][1] = 0.0005f;
        w.P = P;
        w.F[N] = 100, w.F[QY] = 50;
        w.fysteg1 = 235, w.fyug = 235, w.fyog = 235;
        w.durchgeschweisst[1] = 1;
        w.fdanschluss = 355 / 1.1f;
    }
};

TEST(Anschlusspruefung, Punktspannungen) {
    Punktfall f;
    const Anschlusspunktprüfung e = spannungsprüfung7(f.w);
    const Punktprüfung& p = e.punkte[1];
    // σ = 1000·100·0.001 = 100, τ = 1000·50·0.001 = 50 N/mm²; τRd = 0.6·235/1.1 = 128.18,
    // σ limit 235/1.1 = 213.64; (50/128.18)² + (100/213.64)² = 0.15215 + 0.21911 = 0.37126.
    EXPECT_FLOAT_EQ(p.sigma, 100);
    EXPECT_FLOAT_EQ(p.tau, 50);
    EXPECT_NEAR(e.tauRd, 128.1818, 1e-3);
    EXPECT_NEAR(p.grenze, 213.6364, 1e-3);
    EXPECT_NEAR(p.wert, 0.37126, 1e-4);
    EXPECT_TRUE(p.gültig);
    EXPECT_FALSE(e.versagt());
    // Point 1 has the largest |σ|, |τ| and σ² + τ²; the others carry 50 at most.
    EXPECT_TRUE(e.maximum[1]);
    EXPECT_FALSE(e.maximum[2]);
    EXPECT_TRUE(e.gezeigt(1, true));
    EXPECT_FALSE(e.gezeigt(2, true));
    EXPECT_TRUE(e.gezeigt(2, false));

    // A half-penetration flange weld: 0.9·235/1.1 = 192.27.
    f.w.durchgeschweisst[1] = 2;
    EXPECT_NEAR(spannungsprüfung7(f.w).punkte[1].grenze, 192.2727, 1e-3);

    // 2025 edition: σv = √(4·100² + 3·50²) = √47500 = 217.94 <= 322.73.
    const Anschlusspunktprüfung v = spannungsprüfung8(f.w);
    EXPECT_NEAR(v.punkte[1].wert, 217.9449, 1e-3);
    EXPECT_FALSE(v.versagt());
    f.w.fdanschluss = 200;
    EXPECT_TRUE(spannungsprüfung8(f.w).punkte[1].versagt);
}

TEST(Anschlusspruefung, OhneTafelVersagtJederPunkt) {
    Punktfall f;
    f.w.tafelgültig = false;
    for (const Anschlusspunktprüfung& e : {spannungsprüfung7(f.w), spannungsprüfung8(f.w)}) {
        EXPECT_TRUE(e.versagt());
        for (int i = 1; i <= anschlusspunkte; ++i) {
            EXPECT_FALSE(e.punkte[static_cast<std::size_t>(i)].gültig) << i;
            EXPECT_TRUE(e.gezeigt(i, true)) << i;
        }
    }
}

TEST(Anschlusspruefung, JedeRelationDerPunktzeile) {
    struct Fall {
        const char* name;
        float sigma, tau;
        bool schub, normal, wert;
    };
    // Point 1 takes σ = N and τ = Qy [N/mm²]; τRd 128.18, σ limit 213.64 (see above).
    for (const Fall& f : {
             Fall{"within", 100, 50, false, false, false},
             // (150/128.18)² + (100/213.64)² = 1.369 + 0.219 = 1.59
             Fall{"shear", 100, 150, true, false, true},
             // (50/128.18)² + (220/213.64)² = 0.152 + 1.060 = 1.21
             Fall{"normal", 220, 50, false, true, true},
             // (90/128.18)² + (180/213.64)² = 0.493 + 0.710 = 1.20
             Fall{"interaction", 180, 90, false, false, true},
         }) {
        Punktfall p;
        p.w.F[N] = f.sigma, p.w.F[QY] = f.tau;
        const Punktprüfung x = spannungsprüfung7(p.w).punkte[1];
        EXPECT_EQ(x.schubüber, f.schub) << f.name;
        EXPECT_EQ(x.normalüber, f.normal) << f.name;
        EXPECT_EQ(x.wertüber, f.wert) << f.name;
        EXPECT_EQ(x.versagt, f.schub || f.normal || f.wert) << f.name;
    }
    // 2025 edition, σ = 220, τ = 50: |σ| 220 > 213.64; σv = √(4·220² + 3·50²) = 448.4 > 322.73.
    Punktfall p;
    p.w.F[N] = 220;
    const Punktprüfung v = spannungsprüfung8(p.w).punkte[1];
    EXPECT_TRUE(v.normalüber);
    EXPECT_TRUE(v.wertüber);
    p.w.F[N] = 100;  // σv 217.94 <= 322.73, |σ| 100 <= 213.64
    const Punktprüfung u = spannungsprüfung8(p.w).punkte[1];
    EXPECT_FALSE(u.normalüber);
    EXPECT_FALSE(u.wertüber);
}

}  // namespace
