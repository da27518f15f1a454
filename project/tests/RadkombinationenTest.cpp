// Wheel load combinations of crane and trolley wheels and the trolley's buffer impact,
// against values worked by hand from the combination formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/compute/Radkombinationen.h"

namespace torvel::project {
namespace {

// Every crane-wheel column carries the same rows: 1 dead weight 60, hoist loads 80/40/20,
// crane acceleration term 3, trolley terms 2/1/0.5, wind −4 (row 11) and 5 (row 12).
Radkrafttafel kranTafel(int16_t krantyp = 2, float risiko = 1) {
    Radkrafttafel t;
    t.krantyp = core::zweiträgerkrantyp(krantyp);
    t.risikowert = risiko;
    for (int i = 1; i <= 9; ++i) {
        t(i, 1) = 60;
        t(i, 2) = 80, t(i, 3) = 40, t(i, 4) = 20;
        t(i, 5) = 3;
        t(i, 6) = 2, t(i, 7) = 1, t(i, 8) = 0.5f;
        t(i, 11) = -4, t(i, 12) = 5;
        t(i, 15) = t(i, 16) = -99;
    }
    return t;
}

const std::vector<float> fi2{1.2f, 1.1f, 1.3f};
const std::vector<float> fi2c{1.4f, 0, 1.0f};
// fi5ka·deltaf: trolley 0 0.24 (case 1) / 0.15; trolley 1 0.1 / 0.3 (case 2); trolley 2 none.
// C6 takes fi5ka(2)·deltaf(3): 0.45, 0.5, 0.
const std::vector<Hubfaktoren> hub{{{0, 1.2f, 1.5f}, {0, 0.2f, 0.1f, 0.3f}},
                                   {{0, 1.0f, 1.0f}, {0, 0.1f, 0.3f, 0.5f}},
                                   {{0, 0, 0}, {0, 0, 0, 0}}};

TEST(Radkombinationen, KranradfamilieNachHand) {
    using Aufruf = void (*)(Radkrafttafel&);
    const struct {
        const char* name;
        Aufruf aufruf;
        double z15, z16;  // NaN: row not written
    } fälle[] = {
        // Issue example: 1.22·1.1·60 + 1.34·1.2·80 = 80.52 + 128.64; ±0.2·1.34·1.5·(3 + 2) = ±2.01.
        {"A1 one trolley", [](Radkrafttafel& t) { kombiA1Kranrad(1, t, fi2, 1.5f, 1, 0.2f); },
         211.17, 207.15},
        // 80.52 + 1.34·(1.2·80 + 1.1·40 + 1.3·20) = 80.52 + 222.44;
        // ±0.2·1.34·1.15·1.5·(3 + 2 + 1 + 0.5) = ±0.2·2.3115·6.5 = ±3.00495.
        {"A1 three trolleys",
         [](Radkrafttafel& t) { kombiA1Kranrad(3, t, fi2, 1.5f, 1.15f, 0.2f); }, 305.96495,
         299.95505},
        // 1.22·60 = 73.2; (1 + 1.541·0.24)·80 = 109.5872; (1 + 1.541·0.3)·40 = 58.492;
        // ±0.5·2.3115·(3 + 2 + 1) = ±6.9345.
        {"A3 two trolleys", [](Radkrafttafel& t) { kombiA3Kranrad(2, t, 1.5f, 1.15f, hub, 0.5f); },
         248.2137, 234.3447},
        // Wind 1.22·5 = 6.1 (+a, row 12) and 1.22·(−4) = −4.88 (−a, row 11);
        // 1.16·1.1·60 = 76.56; 1.22·1.2·80 = 117.12; ±0.2·1.22·1.5·5 = ±1.83.
        {"B1 one trolley", [](Radkrafttafel& t) { kombiB1Kranrad(1, t, fi2, 1.5f, 1, 0.2f); },
         201.61, 186.97},
        // a0 = 0: both rows take row 12: 6.1 + 76.56 + 117.12.
        {"B1 without acceleration", [](Radkrafttafel& t) { kombiB1Kranrad(1, t, fi2, 1.5f, 1, 0); },
         199.78, 199.78},
        // 1.16·60 = 69.6; (1 + 1.22·0.24)·80 = 103.424; ±1.83; wind 6.1 / −4.88.
        {"B3 one trolley", [](Radkrafttafel& t) { kombiB3Kranrad(1, t, 1.5f, 1, hub, 0.2f); },
         180.954, 166.314},
        // 1.21·60 = 72.6; 1.1·(1.4·80 + 1.1·40 (fi2c 0: fi2) + 1.0·20) = 193.6.
        {"C1 three trolleys", [](Radkrafttafel& t) { kombiC1Kranrad(3, t, fi2, fi2c); }, 266.2,
         NAN},
        // Static test: test wind 0.16·1.16·5 = 0.928 / ·(−4) = −0.7424; 72.6; 1.1·80·1.25 = 110.
        {"C3 static outdoors",
         [](Radkrafttafel& t) { kombiC3Kranrad(1, t, false, fi2, 1.5f, 1.25f, 0.2f, 1); }, 183.528,
         181.8576},
        // Dynamic test indoors: φ6 = 1.1; 72.6 + 1.1·1.1·80·1.1 = 72.6 + 106.48;
        // ±0.2·1.1·1.5·3 = ±0.99; ±0.2·1.1·1.5·2·1.1 = ±0.726.
        {"C3 dynamic indoors",
         [](Radkrafttafel& t) { kombiC3Kranrad(1, t, true, fi2, 1.5f, 1.1f, 0.2f, 2); }, 180.796,
         177.364},
        // Row 15 with −2: 1.1·60 − 2·1.1·1.25·3 + 1.1·80 − 2·1.1·1.25·2 = 66 − 8.25 + 88 − 5.5.
        {"C4 rigid guidance", [](Radkrafttafel& t) { kombiC4Kranrad(1, t, 1, 2, 1.25f); }, 140.25,
         167.75},
        {"C4 free load", [](Radkrafttafel& t) { kombiC4Kranrad(1, t, 0, 2, 1.25f); }, 145.75,
         162.25},
        // c = 1.5·0.3 = 0.45: 66 ∓ 0.5·1.1·1.5·3 + 1.495·80 ∓ 0.5·1.1·1.5·2.
        {"C6 one trolley", [](Radkrafttafel& t) { kombiC6Kranrad(1, t, 1.5f, hub, 0.5f); }, 181.475,
         189.725},
        // 66 + 1.1·1.1·(80 + 40).
        {"C7 two trolleys", [](Radkrafttafel& t) { kombiC7Kranrad(2, t, 1.1f); }, 211.2, NAN},
    };
    for (const auto& f : fälle) {
        Radkrafttafel t = kranTafel();
        f.aufruf(t);
        for (int i = 1; i <= 9; ++i) {
            EXPECT_NEAR(t(i, 15), f.z15, 1e-3) << f.name << " wheel " << i;
            if (std::isnan(f.z16))
                EXPECT_EQ(t(i, 16), -99) << f.name;
            else
                EXPECT_NEAR(t(i, 16), f.z16, 1e-3) << f.name << " wheel " << i;
        }
    }
}

TEST(Radkombinationen, KranradRisikowertUndRadspalten) {
    // Crane type 1 leaves columns 5..8 out, the guide roller 9 is evaluated; γn multiplies.
    for (int16_t typ : {1, 4}) {
        Radkrafttafel t = kranTafel(typ, 1.1f);
        kombiA1Kranrad(1, t, fi2, 1.5f, 1, 0.2f);
        for (int i : {1, 2, 3, 4, 9}) {
            EXPECT_NEAR(t(i, 15), 211.17 * 1.1, 1e-3);
            EXPECT_NEAR(t(i, 16), 207.15 * 1.1, 1e-3);
        }
        for (int i = 5; i <= 8; ++i) EXPECT_EQ(t(i, 15), -99) << typ;
    }
    // Rows of trolleys beyond the count do not enter: a fourth row's 1e6 is never read.
    Radkrafttafel t = kranTafel();
    t(1, 3) = 1e6, t(1, 7) = 1e6;
    kombiA1Kranrad(1, t, fi2, 1.5f, 1, 0.2f);
    EXPECT_NEAR(t(1, 15), 211.17, 1e-3);
}

// Trolley wheels: dead weight 20, hoist load 50, trolley term 1.5, load term 2.5, wind 3.
Katzradkrafttafel katzTafel(float wind = 3, float risiko = 1) {
    Katzradkrafttafel t;
    t.risikowert = risiko;
    for (int i = 1; i <= 4; ++i) {
        t(i, 1) = 20, t(i, 2) = 50, t(i, 3) = 1.5f, t(i, 4) = 2.5f, t(i, 5) = wind;
        t(i, 6) = -99;
    }
    return t;
}

TEST(Radkombinationen, KatzradfamilieNachHand) {
    using Aufruf = void (*)(Katzradkrafttafel&);
    const struct {
        const char* name;
        float wind;
        Aufruf aufruf;
        double wert;
    } fälle[] = {
        // 1.22·1.1·20 = 26.84; ±0.2·1.34·1.5·(1.5 + 2.5) = ±1.608; 1.34·1.2·50 = 80.4.
        {"A1 crane +", 3,
         [](Katzradkrafttafel& t) { kombiA1Katzrad(0, t, fi2, 1.5f, 1, 1, 0.2f, 0.4f, 0); },
         108.848},
        {"A1 crane -", 3,
         [](Katzradkrafttafel& t) { kombiA1Katzrad(0, t, fi2, 1.5f, 1, -1, 0.2f, 0.4f, 0); },
         105.632},
        // Trolley travel: a = −0.4: 26.84 − 3.216 + 80.4.
        {"A1 trolley -", 3,
         [](Katzradkrafttafel& t) { kombiA1Katzrad(0, t, fi2, 1.5f, 1, -1, 0.2f, 0.4f, 1); },
         104.024},
        // Second trolley, φ2 1.1: 26.84 + 3.216 + 1.34·1.1·50 = 73.7.
        {"A1 second trolley", 3,
         [](Katzradkrafttafel& t) { kombiA1Katzrad(1, t, fi2, 1.5f, 1, 1, 0.2f, 0.4f, 1); },
         103.756},
        // 1.22·20 = 24.4; 1.608; (1 + 1.34·0.24)·50 = 66.08.
        {"A3", 3,
         [](Katzradkrafttafel& t) {
             int k = 0;
             kombiA3Katzrad(t, 0, 1.5f, 1, hub, k, 1, 0.2f, 0.4f, 0);
         },
         92.088},
        // Wind +3.66 with +a; 1.16·1.1·20 = 25.52; ±0.2·1.22·1.5·4 = ±1.464; 1.22·1.2·50 = 73.2.
        {"B1 +", 3, [](Katzradkrafttafel& t) { kombiB1Katzrad(0, t, fi2, 1.5f, 1, 0.2f); },
         103.844},
        {"B1 -", 3, [](Katzradkrafttafel& t) { kombiB1Katzrad(0, t, fi2, 1.5f, 1, -0.2f); },
         93.596},
        // −3.66 + 1.16·20 − 1.464 + (1 + 1.22·0.24)·50 = −3.66 + 23.2 − 1.464 + 64.64.
        {"B3 -", 3, [](Katzradkrafttafel& t) { kombiB3Katzrad(0, t, 1.5f, 1, hub, -0.2f); },
         82.716},
        // 1.21·20 + 1.1·1.4·50 = 24.2 + 77.
        {"C1", 3, [](Katzradkrafttafel& t) { kombiC1Katzrad(0, t, fi2c); }, 101.2},
        // c = 0.45: 22 − 0.5·1.1·1.5·4 + 1.495·50 = 22 − 3.3 + 74.75.
        {"C6 -", 3, [](Katzradkrafttafel& t) { kombiC6Katzrad(t, 0, 1.5f, hub, -0.5f); }, 93.45},
        // Static test, a ignored: 0.16·1.16·|3| = 0.5568; 24.2; 1.1·50·1.25 = 68.75.
        {"C3 static", 3,
         [](Katzradkrafttafel& t) { kombiC3Katzrad(0, t, false, fi2, 1.5f, 1.25f, -0.3f, 1); },
         93.5068},
        {"C3 static wind negative", -3,
         [](Katzradkrafttafel& t) { kombiC3Katzrad(0, t, false, fi2, 1.5f, 1.25f, -0.3f, 1); },
         93.5068},
        // Dynamic, a −0.3, φ6 1.1: −0.5568 + 24.2 − 0.3·1.1·1.5·1.5 + 1.1·1.1·50·1.1
        // − 0.3·1.1·1.5·2.5·1.1 = −0.5568 + 24.2 − 0.7425 + 66.55 − 1.36125 (f not on row 3).
        {"C3 dynamic -", 3,
         [](Katzradkrafttafel& t) { kombiC3Katzrad(0, t, false, fi2, 1.5f, 1.1f, -0.3f, 2); },
         88.08945},
        {"C3 dynamic indoors +", 3,
         [](Katzradkrafttafel& t) { kombiC3Katzrad(0, t, true, fi2, 1.5f, 1.1f, 0.3f, 2); },
         92.85375},
        // 22 − 2·1.375·1.5 + 55 − 2·1.375·2.5 = 22 − 4.125 + 55 − 6.875.
        {"C4 rigid", 3, [](Katzradkrafttafel& t) { kombiC4Katzrad(t, 1, -2, 1.25f); }, 66.0},
        {"C4 free", 3, [](Katzradkrafttafel& t) { kombiC4Katzrad(t, 0, -2, 1.25f); }, 72.875},
        // 22 + 1.21·50.
        {"C7", 3, [](Katzradkrafttafel& t) { kombiC7Katzrad(t, 1.1f); }, 82.5},
    };
    for (const auto& f : fälle) {
        for (float risiko : {1.0f, 1.1f}) {
            Katzradkrafttafel t = katzTafel(f.wind, risiko);
            f.aufruf(t);
            for (int i = 1; i <= 4; ++i)
                EXPECT_NEAR(t(i, 6), f.wert * risiko, 1e-3) << f.name << " wheel " << i;
        }
    }
}

TEST(Radkombinationen, A3HubwerksfallDesMaximums) {
    Katzradkrafttafel t = katzTafel();
    int k = 7;
    // Trolley 1: 0.3 of case 2 beats 0.1: (1 + 1.34·0.3)·50 = 70.1.
    kombiA3Katzrad(t, 1, 1.5f, 1, hub, k, 1, 0.2f, 0.4f, 0);
    EXPECT_EQ(k, 2);
    EXPECT_NEAR(t(1, 6), 24.4 + 1.608 + 70.1, 1e-3);
    // Trolley 0: case 1.
    kombiA3Katzrad(t, 0, 1.5f, 1, hub, k, 1, 0.2f, 0.4f, 0);
    EXPECT_EQ(k, 1);
    // Trolley 2: no positive product, factor 1, k kept.
    k = 7;
    kombiA3Katzrad(t, 2, 1.5f, 1, hub, k, 1, 0.2f, 0.4f, 0);
    EXPECT_EQ(k, 7);
    EXPECT_NEAR(t(1, 6), 24.4 + 1.608 + 50, 1e-3);
}

TEST(Radkombinationen, PufferfaktorKatze) {
    const struct {
        const char* name;
        float mkatze, mlast;
        int16_t starr;
        float V, F, S, xi, Q;
        double weg, verz, fi7;
    } fälle[] = {
        // v = 0.7·40/60 = 0.46667 m/s, E = 0.5·5000·0.21778 = 544.44 J, K = 20 000/0.05 =
        // 400 000; s = √(272.22/0.5/400 000) = 0.036893 m; 0.21778·0.5/0.036893 = 2.9515.
        {"example", 5000, 2000, 0, 40, 20, 50, 0.5f, 70, 36.893, 2.9515, 1.25},
        // Rigid: E doubled, s = √(2)·0.036893 = 0.052175 m; 0.108889/0.052175 = 2.0870.
        {"rigid load", 5000, 5000, 1, 40, 20, 50, 0.5f, 70, 52.175, 2.0870, 1.25},
        // ξ 1: K = 20 000, s = 272.22/20 000 = 0.013611 m; 0.108889/0.013611 = 8.0; φ7 1.6.
        {"xi 1", 5000, 0, 0, 40, 20, 50, 1, 70, 13.611, 8.0, 1.6},
        // No speed, stroke, force, mass or characteristic: no travel and no deceleration.
        {"no speed", 5000, 0, 0, 0, 20, 50, 0.5f, 70, 0, 0, 1.25},
        {"no stroke", 5000, 0, 0, 40, 20, 0, 0.5f, 70, 0, 0, 1.25},
        {"no force", 5000, 0, 0, 40, 0, 50, 0.5f, 70, 0, 0, 1.25},
        {"no mass", 0, 0, 0, 40, 20, 50, 0.5f, 70, 0, 0, 1.25},
        {"no xi", 5000, 0, 0, 40, 20, 50, 0, 70, 0, 0, 1.25},
    };
    for (const auto& f : fälle) {
        const Katzpufferstoß p =
            pufferfaktorkatze(f.mkatze, f.mlast, f.starr, f.V, f.F, f.S, f.xi, f.Q);
        EXPECT_NEAR(p.weg, f.weg, 2e-3) << f.name;
        EXPECT_NEAR(p.verzögerung, f.verz, 2e-4) << f.name;
        EXPECT_NEAR(p.fi7, f.fi7, 1e-6) << f.name;
    }
}

}  // namespace
}  // namespace torvel::project
