// Group C combinations on fixture tables against values worked by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "duo/compute/kombinationen/KombinationenC.h"

namespace torvel::duo::statik {
namespace {

// Fixture: T(r, c) = basis[r] · vz[c] (end carriage: times the section number k), so that every
// result is (sum of factored basis values) · vz[c]. Rows no group C combination reads hold
// 1000, rows 14 and 15 999 before the call.
constexpr double basis[20] = {3,  100, 20, 30,   40,  7,   2,  3,  5,    1000,
                              11, 13,  17, 1000, 999, 999, 19, 23, 1000, 1000};
constexpr double vz[6] = {1, -2, 3, -4, 5, -6};
constexpr float gammaN = 1.1f;

template <class Tafel>
void fülle(Tafel& T, int zeilen) {
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < komponenten; ++c) T(r, c) = static_cast<float>(basis[r] * vz[c]);
}
void fülle(Kopfträgertafel& T) {
    for (int k = 1; k <= 5; ++k)
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < komponenten; ++c)
                T(k, r, c) = static_cast<float>(basis[r] * vz[c] * k);
}

// Trolleys: φ2 1.2, 1.25, 1.35; φ2,C 0, 1.3, 1.5 (so C1 takes 1.2, 1.3, 1.5); φ5 second value
// 1.5, 1.2, 1.0 and third force step 0.2, 0.5, 0.1 (Δ of C6 = 0.3, 0.6, 0.1).
std::vector<project::Katzwerte> katzen() {
    std::vector<project::Katzwerte> k(3);
    const float fi2[] = {1.2f, 1.25f, 1.35f}, fi2c[] = {0, 1.3f, 1.5f};
    const float fi5[] = {1.5f, 1.2f, 1.0f}, df[] = {0.2f, 0.5f, 0.1f};
    for (int t = 0; t < 3; ++t) {
        k[t].fi2 = fi2[t];
        k[t].fi2c = fi2c[t];
        k[t].fi5ka[2] = fi5[t];
        k[t].deltaf[3] = df[t];
    }
    return k;
}
const std::vector<project::Katzwerte> drei = katzen();

// Governing wheel: G 10, Q 30 kN, ΔG 0.5, ΔQ 1.5 per m/s².
Maßgebendesrad rad(int16_t k = 0, float s = 1) {
    Maßgebendesrad r;
    r.k = k;
    r.G = 10;
    r.Q = 30;
    r.dG = 0.5f;
    r.dQ = 1.5f;
    r.s = s;
    return r;
}

// Crane buffers: 60 m/min at 70 % (v 0.7 m/s, ½ v² 0.245 J/kg), 10 kN at 100 mm, ξ 0.5.
constexpr project::Puffer puffer{60, 70, 10, 100, 0.5f};
// Rigidly guided, 2000 + 1000 kg: 367.5 J per buffer, u = √(367.5 / 0.5 / 100 000) m,
// F = 100 000 u / 1000 kN, a_b = 1000 · 2 F / 3000.
const double ubStarr = std::sqrt(367.5 / 0.5 / 100000);
const double abStarr = 1000 * 2 * (100 * ubStarr) / 3000;

void nahe(double ist, double soll, const std::string& was) {
    EXPECT_NEAR(ist, soll, 1e-5 * std::abs(soll) + 1e-6) << was;
}

constexpr double unverändert = 1e300;  // the row keeps the fixture

template <class Tafel>
struct Trägerfall {
    std::string name;
    std::function<void(Tafel&, Radlastvektor&)> rufe;
    double z14, z15;  // multiples of vz[c]
    double r14, r15;  // R; unverändert: not written (preset −1)
};

template <class Tafel>
std::vector<Trägerfall<Tafel>> trägerfälle() {
    const Prüflast statisch{false, 1.5f, 1.25f, 0.4f, 1};  // outdoors, a3 passed but not used
    const Prüflast statischHalle{true, 1.5f, 1.25f, 0, 1};
    const Prüflast dynamisch{false, 1.5f, 1.1f, 0.4f, 2};
    const double u = unverändert;
    return {
        // C1: 1.21 · 100 + 3 = 124; trolleys 1.1 · 1.2 · 20 = 26.4, 1.1 · 1.3 · 30 = 42.9,
        // 1.1 · 1.5 · 40 = 66. R = 1.1 (1.21 · 10 + 1.1 φ(k*) · 30).
        {"C1 n0", [](Tafel& T, Radlastvektor& R) { kombiC1Träger(0, T, rad(), R, drei, gammaN); },
         1.1 * 124, u, 1.1 * (12.1 + 39.6), u},
        {"C1 n1", [](Tafel& T, Radlastvektor& R) { kombiC1Träger(1, T, rad(), R, drei, gammaN); },
         1.1 * 150.4, u, 1.1 * 51.7, u},
        {"C1 n2", [](Tafel& T, Radlastvektor& R) { kombiC1Träger(2, T, rad(), R, drei, gammaN); },
         1.1 * 193.3, u, 1.1 * 51.7, u},
        {"C1 n3 k1 s0.5",
         [](Tafel& T, Radlastvektor& R) { kombiC1Träger(3, T, rad(1, 0.5f), R, drei, gammaN); },
         1.1 * 259.3, u, 0.5 * 1.1 * (12.1 + 42.9), u},
        // C3 static outdoors: wind 0.1856 · 13 = 2.4128, dead 1.1 (110 + 3) = 124.3, σ = 0;
        // trolleys 1.1 · 1 · 1.25 · (20, 30, 40) = 27.5, 41.25, 55. R = 1.1 (12.1 + 1.375 · 30).
        {"C3 statisch n0",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(2, 0, T, rad(), R, drei, statisch, gammaN);
         },
         1.1 * 126.7128, u, 1.1 * (12.1 + 41.25), u},
        {"C3 statisch n1",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(1, 1, T, rad(), R, drei, statisch, gammaN);
         },
         1.1 * 154.2128, u, 1.1 * 53.35, u},
        {"C3 statisch n3",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(1, 3, T, rad(), R, drei, statisch, gammaN);
         },
         1.1 * 250.4628, u, 1.1 * 53.35, u},
        {"C3 statisch Halle n3",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(1, 3, T, rad(), R, drei, statischHalle, gammaN);
         },
         1.1 * 248.05, u, 1.1 * 53.35, u},
        // C3 dynamic, e 1.1, a3 0.4, φ6 = 1.1, 1.125, 1.175: inertia 1.1 · 0.4 · 1.5 · 7 = 4.62,
        // trolleys 1.21 φ6 (20, 30, 40) = 26.62, 40.8375, 56.87 and 0.726 (2, 3, 5) = 1.452,
        // 2.178, 3.63. Bridge 2 adds the inertia, bridge 1 subtracts it.
        {"C3 dynamisch Brücke 2 n3",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(2, 3, T, rad(1), R, drei, dynamisch, gammaN);
         },
         1.1 * (2.4128 + 124.3 + 4.62 + 28.072 + 43.0155 + 60.5), u, 1.1 * (12.1 + 40.8375), u},
        {"C3 dynamisch Brücke 1 n3",
         [=](Tafel& T, Radlastvektor& R) {
             kombiC3Träger(1, 3, T, rad(1), R, drei, dynamisch, gammaN);
         },
         1.1 * (2.4128 + 124.3 - 4.62 + 25.168 + 38.6595 + 53.24), u, 1.1 * 52.9375, u},
        // C4 freely hanging: a_b 7, φ7 1.25; row 14 σ = −7: 110 + 3 − 1.1 · 7 · 1.25 · 7 = 45.625,
        // row 15 180.375; trolleys 1.1 · 90 = 99. R = 1.21 (10 ∓ 7 · 0.5).
        {"C4 n0",
         [](Tafel& T, Radlastvektor& R) {
             kombiC4Träger(0, T, rad(), R, puffer, 0, 2000, 1000, gammaN);
         },
         1.1 * 45.625, 1.1 * 180.375, 1.21 * 6.5, 1.21 * 13.5},
        {"C4 n3",
         [](Tafel& T, Radlastvektor& R) {
             kombiC4Träger(3, T, rad(), R, puffer, 0, 2000, 1000, gammaN);
         },
         1.1 * 144.625, 1.1 * 279.375, 1.21 * 6.5, 1.21 * 13.5},
        {"C4 frei -1",
         [](Tafel& T, Radlastvektor& R) {
             kombiC4Träger(3, T, rad(), R, puffer, -1, 2000, 1000, gammaN);
         },
         1.1 * 144.625, 1.1 * 279.375, 1.21 * 6.5, 1.21 * 13.5},
        // Rigidly guided, n 1: 113 + 22 ∓ a_b (1.1 · 1.25 · 7 + 1.1 · 1.25 · 2) = 135 ∓ 12.375 a_b;
        // R = 1.21 ((10 ∓ 0.5 a_b) + (30 ∓ 1.5 a_b)).
        {"C4 starr n1",
         [](Tafel& T, Radlastvektor& R) {
             kombiC4Träger(1, T, rad(), R, puffer, 1, 2000, 1000, gammaN);
         },
         1.1 * (135 - 12.375 * abStarr), 1.1 * (135 + 12.375 * abStarr), 1.21 * (40 - 2 * abStarr),
         1.21 * (40 + 2 * abStarr)},
        // C6, notverz 0.8, φ5 1.5: inertia 1.1 · 0.8 · 1.5 · 7 = 9.24; hoist loads 1.33 · 20,
        // 1.66 · 30, 1.11 · 40 and inertia 1.32 (2, 3, 5). Bridge 2 takes −0.8.
        {"C6 Brücke 1 n1",
         [](Tafel& T, Radlastvektor& R) {
             kombiC6Träger(1, 1, T, rad(), R, 1.5f, drei, 0.8f, gammaN);
         },
         1.1 * (122.24 + 29.24), u, 1.1 * (1.1 * 10.4 + 1.43 * 31.2), u},
        {"C6 Brücke 1 n3",
         [](Tafel& T, Radlastvektor& R) {
             kombiC6Träger(1, 3, T, rad(), R, 1.5f, drei, 0.8f, gammaN);
         },
         1.1 * (122.24 + 29.24 + 53.76 + 51.0), u, 1.1 * (11.44 + 44.616), u},
        {"C6 Brücke 2 n3 k1",
         [](Tafel& T, Radlastvektor& R) {
             kombiC6Träger(2, 3, T, rad(1), R, 1.5f, drei, 0.8f, gammaN);
         },
         1.1 * (103.76 + 23.96 + 45.84 + 37.8), u, 1.1 * (1.1 * 9.6 + 1.1 * 1.6 * 28.8), u},
        // C7, fiL 1.2: 113 + 1.32 (20, 30, 40); R = 1.1 (11 + 1.32 · 30).
        {"C7 n0", [](Tafel& T, Radlastvektor& R) { kombiC7Träger(0, T, rad(), R, 1.2f, gammaN); },
         1.1 * 113, u, 1.1 * 50.6, u},
        {"C7 n3", [](Tafel& T, Radlastvektor& R) { kombiC7Träger(3, T, rad(), R, 1.2f, gammaN); },
         1.1 * 231.8, u, 1.1 * 50.6, u},
    };
}

template <class Tafel>
void prüfeTräger(int zeilen) {
    for (const Trägerfall<Tafel>& f : trägerfälle<Tafel>()) {
        SCOPED_TRACE(f.name);
        Tafel T;
        fülle(T, zeilen);
        const Tafel vorher = T;
        Radlastvektor R{-1, -1};
        f.rufe(T, R);
        for (int r = 0; r < zeilen; ++r)
            for (int c = 0; c < komponenten; ++c) {
                const std::string was =
                    "Zeile " + std::to_string(r) + " Komponente " + std::to_string(c);
                if (r == zeile14)
                    nahe(T(r, c), f.z14 * vz[c], was);
                else if (r == zeile15 && f.z15 != unverändert)
                    nahe(T(r, c), f.z15 * vz[c], was);
                else
                    EXPECT_EQ(T(r, c), vorher(r, c)) << was;
            }
        nahe(R(zeile14), f.r14, "R(14)");
        if (f.r15 == unverändert)
            EXPECT_EQ(R(zeile15), -1);
        else
            nahe(R(zeile15), f.r15, "R(15)");
    }
}

TEST(KombinationenC, TrägerTafelDerCases) { prüfeTräger<Trägertafel>(16); }
TEST(KombinationenC, KragarmtafelRechnetWieDerTräger) { prüfeTräger<Kragarmtafel>(20); }

// End carriage (each section k: the value times k) and connection share one set of cases.
struct Gliedfall {
    std::string name;
    std::function<void(Kopfträgertafel&)> kopf;
    std::function<void(Anschlusstafel&)> anschluss;
    double z14, z15;
};

std::vector<Gliedfall> gliedfälle() {
    const Prüflast dynamisch{false, 1.5f, 1.1f, 0.4f, 2};
    const Prüflast statischHalle{true, 1.5f, 1.25f, 0.4f, 1};
    const double u = unverändert;
    return {
        // C1: 1.21 · 100 and the trolleys as on the girder, no row 0.
        {"C1 n0", [](auto& T) { kombiC1Kopfträger(0, T, drei, gammaN); },
         [](auto& T) { kombiC1Anschluss(0, T, drei, gammaN); }, 1.1 * 121, u},
        {"C1 n1", [](auto& T) { kombiC1Kopfträger(1, T, drei, gammaN); },
         [](auto& T) { kombiC1Anschluss(1, T, drei, gammaN); }, 1.1 * 147.4, u},
        {"C1 n2", [](auto& T) { kombiC1Kopfträger(2, T, drei, gammaN); },
         [](auto& T) { kombiC1Anschluss(2, T, drei, gammaN); }, 1.1 * 190.3, u},
        {"C1 n3", [](auto& T) { kombiC1Kopfträger(3, T, drei, gammaN); },
         [](auto& T) { kombiC1Anschluss(3, T, drei, gammaN); }, 1.1 * 256.3, u},
        // C3: σ = −a3 always, 0 for the static test; dead loads 1.21 · 100.
        {"C3 dynamisch n3", [=](auto& T) { kombiC3Kopfträger(3, T, drei, dynamisch, gammaN); },
         [=](auto& T) { kombiC3Anschluss(3, T, drei, dynamisch, gammaN); },
         1.1 * (2.4128 + 121 - 4.62 + 25.168 + 38.6595 + 53.24), u},
        {"C3 statisch Halle n2",
         [=](auto& T) { kombiC3Kopfträger(2, T, drei, statischHalle, gammaN); },
         [=](auto& T) { kombiC3Anschluss(2, T, drei, statischHalle, gammaN); }, 1.1 * 189.75, u},
        // C4, φ7 1.32: 110 + 1.1 · 1.32 · 19 = 27.588 (row 16) or 33.396 (row 17), trolleys 1.1 T.
        {"C4 n0", [](auto& T) { kombiC4Kopfträger(T, 1.32f, 0, gammaN); },
         [](auto& T) { kombiC4Anschluss(T, 1.32f, 0, gammaN); }, 1.1 * 137.588, 1.1 * 143.396},
        {"C4 n2", [](auto& T) { kombiC4Kopfträger(T, 1.32f, 2, gammaN); },
         [](auto& T) { kombiC4Anschluss(T, 1.32f, 2, gammaN); }, 1.1 * 192.588, 1.1 * 198.396},
        {"C4 n3", [](auto& T) { kombiC4Kopfträger(T, 1.32f, 3, gammaN); },
         [](auto& T) { kombiC4Anschluss(T, 1.32f, 3, gammaN); }, 1.1 * 236.588, 1.1 * 242.396},
        // C6 with the deceleration as passed: 110 ± 9.24 and the trolleys as on bridge 1.
        {"C6 n3", [](auto& T) { kombiC6Kopfträger(3, T, 1.5f, drei, 0.8f, gammaN); },
         [](auto& T) { kombiC6Anschluss(3, T, 1.5f, drei, 0.8f, gammaN); }, 1.1 * 253.24, u},
        {"C6 negativ n3", [](auto& T) { kombiC6Kopfträger(3, T, 1.5f, drei, -0.8f, gammaN); },
         [](auto& T) { kombiC6Anschluss(3, T, 1.5f, drei, -0.8f, gammaN); }, 1.1 * 208.36, u},
        // C7, fiL 1.2: 110 + 1.32 (20, 30, 40).
        {"C7 n1", [](auto& T) { kombiC7Kopfträger(1, T, 1.2f, gammaN); },
         [](auto& T) { kombiC7Anschluss(1, T, 1.2f, gammaN); }, 1.1 * 136.4, u},
        {"C7 n3", [](auto& T) { kombiC7Kopfträger(3, T, 1.2f, gammaN); },
         [](auto& T) { kombiC7Anschluss(3, T, 1.2f, gammaN); }, 1.1 * 228.8, u},
    };
}

void prüfeZeilen(const std::function<float(int, int)>& ist,
                 const std::function<float(int, int)>& vorher, double faktor, double z14,
                 double z15) {
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < komponenten; ++c) {
            const std::string was =
                "Zeile " + std::to_string(r) + " Komponente " + std::to_string(c);
            if (r == zeile14)
                nahe(ist(r, c), z14 * vz[c] * faktor, was);
            else if (r == zeile15 && z15 != unverändert)
                nahe(ist(r, c), z15 * vz[c] * faktor, was);
            else
                EXPECT_EQ(ist(r, c), vorher(r, c)) << was;
        }
}

TEST(KombinationenC, KopfträgerFünfAbschnitteUndAnschluss) {
    for (const Gliedfall& f : gliedfälle()) {
        SCOPED_TRACE(f.name);
        Kopfträgertafel K;
        fülle(K);
        const Kopfträgertafel vorherK = K;
        f.kopf(K);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("Abschnitt " + std::to_string(k));
            prüfeZeilen([&](int r, int c) { return K(k, r, c); },
                        [&](int r, int c) { return vorherK(k, r, c); }, k, f.z14, f.z15);
        }
        for (int c = 0; c < komponenten; ++c) EXPECT_EQ(K(0, zeile14, c), 0) << "Abschnitt 0";

        Anschlusstafel A;
        fülle(A, 20);
        const Anschlusstafel vorherA = A;
        f.anschluss(A);
        prüfeZeilen([&](int r, int c) { return A(r, c); },
                    [&](int r, int c) { return vorherA(r, c); }, 1, f.z14, f.z15);
    }
}

TEST(KombinationenC, KatzpufferAmKopfträgerUndAnschluss) {
    // End carriage: 1.1 (110 + 1.1 · 1.6 · 11 + 1.1 (20 + 30)) = 1.1 · 184.36, row 15 untouched.
    Kopfträgertafel K;
    fülle(K);
    const Kopfträgertafel vorherK = K;
    kombiC4Kopfträger2(K, 1.6f, 2, gammaN);
    for (int k = 1; k <= 5; ++k)
        prüfeZeilen([&](int r, int c) { return K(k, r, c); },
                    [&](int r, int c) { return vorherK(k, r, c); }, k, 1.1 * 184.36, unverändert);
    // The connection formed as the end carriage: the same 1.1 · 184.36, row 15 untouched.
    Anschlusstafel A;
    fülle(A, 20);
    const Anschlusstafel vorherA = A;
    kombiC4AnschlussKatze(A, 1.6f, 2, gammaN);
    prüfeZeilen([&](int r, int c) { return A(r, c); }, [&](int r, int c) { return vorherA(r, c); },
                1, 1.1 * 184.36, unverändert);
}

TEST(KombinationenC, BeispieleDerKombinationen) {
    // C4 on the girder returns −a_b, φ7 and the travel: 70 mm, a_b 7 m/s², φ7 1.25; rigidly
    // guided 85.7 mm and a_b 5.72 m/s².
    Trägertafel T;
    Radlastvektor R;
    KranpufferC4 p = kombiC4Träger(1, T, rad(), R, puffer, 0, 2000, 1000, gammaN);
    EXPECT_NEAR(p.a, -7, 1e-5);
    EXPECT_NEAR(p.weg, 70, 1e-3);
    EXPECT_FLOAT_EQ(p.fi7, 1.25f);
    p = kombiC4Träger(1, T, rad(), R, puffer, 1, 2000, 1000, gammaN);
    EXPECT_NEAR(p.weg, 1000 * ubStarr, 1e-3);
    EXPECT_NEAR(p.weg, 85.7, 0.05);
    EXPECT_NEAR(p.a, -abStarr, 1e-5);
    EXPECT_NEAR(p.a, -5.72, 0.005);
    EXPECT_FLOAT_EQ(kombiC4Träger(1, T, rad(), R, {60, 70, 10, 100, 0.6f}, 0, 2000, 0, 1).fi7,
                    1.32f);

    // C6 with Δ = 1.5 · 0.2 = 0.3, γn 1, no deceleration: the hoist row enters with 1.33
    // (one trolley against none), Q in R with 1.1 · 1.3 = 1.43.
    Maßgebendesrad q;
    q.Q = 1;
    Trägertafel ohne, eine;
    fülle(ohne, 16);
    fülle(eine, 16);
    kombiC6Träger(1, 0, ohne, q, R, 1.5f, drei, 0, 1);
    kombiC6Träger(1, 1, eine, q, R, 1.5f, drei, 0, 1);
    EXPECT_NEAR(R(zeile14), 1.43, 1e-6);
    for (int c = 0; c < komponenten; ++c)
        nahe(eine(zeile14, c) - ohne(zeile14, c), 1.33 * 20 * vz[c], "C6 Hubzeile");

    // C3 outdoors adds 1.16 · 0.16 = 0.1856 of the wind row (13), scaled by γn.
    const Prüflast draußen{false, 1.5f, 1.25f, 0, 1}, drinnen{true, 1.5f, 1.25f, 0, 1};
    Trägertafel a, b;
    fülle(a, 16);
    fülle(b, 16);
    kombiC3Träger(1, 2, a, rad(), R, drei, draußen, gammaN);
    kombiC3Träger(1, 2, b, rad(), R, drei, drinnen, gammaN);
    for (int c = 0; c < komponenten; ++c)
        nahe(a(zeile14, c) - b(zeile14, c), 1.1 * 0.1856 * 13 * vz[c], "C3 Wind");
}

TEST(KombinationenC, C1NurMitFi2C) {
    // The proofs skip C1 when fi2c of the three trolleys sum to 0, whatever n is.
    const auto mit = [](std::vector<float> fi2c) {
        std::vector<project::Katzwerte> k(fi2c.size());
        for (std::size_t t = 0; t < fi2c.size(); ++t) k[t].fi2c = fi2c[t];
        return mitC1(k);
    };
    EXPECT_FALSE(mit({}));
    EXPECT_FALSE(mit({0, 0, 0}));
    EXPECT_TRUE(mit({0, 0, 1.3f}));
    EXPECT_TRUE(mit({1.3f}));
    EXPECT_FALSE(mit({1.3f, -1.3f, 0}));  // the sum, as the rule is stated

    // φ2,C 0 and 1.3 with φ2 1.2 and 1.25: trolley 0 counts with 1.2, trolley 1 with 1.3.
    Anschlusstafel A;
    fülle(A, 20);
    kombiC1Anschluss(2, A, drei, 1);
    nahe(A(zeile14, 0), 1.21 * 100 + 1.1 * 1.2 * 20 + 1.1 * 1.3 * 30, "C1");
}

TEST(KombinationenC, MehrKatzenAlsWerteZählenMitNull) {
    // Trolley 1 has no values (φ2 0): its hoist row still enters C7 and C4, not C1.
    const std::vector<project::Katzwerte> eine(drei.begin(), drei.begin() + 1);
    Anschlusstafel A;
    fülle(A, 20);
    kombiC1Anschluss(2, A, eine, 1);
    nahe(A(zeile14, 0), 121 + 26.4, "C1");
    kombiC7Anschluss(2, A, 1, 1);
    nahe(A(zeile14, 0), 110 + 1.1 * 50, "C7");
    // More than three trolleys: the table has rows for three.
    kombiC7Anschluss(5, A, 1, 1);
    nahe(A(zeile14, 0), 110 + 1.1 * 90, "C7 n5");
}

}  // namespace
}  // namespace torvel::duo::statik
