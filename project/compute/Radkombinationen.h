#pragma once
// Load combinations of the wheel proofs: the design wheel forces of crane wheels and trolley
// wheels from the characteristic rows of their wheel-force tables, and the trolley's buffer
// impact. Plain C++; nothing is read or printed. Results are single precision and include
// the risk coefficient as the last factor.
#include <array>
#include <cstdint>
#include <span>

#include "core/Krantyp.h"

namespace torvel::project {

// Crane wheels: wheel column 1..10 (9 the guide roller) by row 1..18. Rows 1 dead weight,
// 2..n+1 hoist load of trolley t, 5 crane mass per unit acceleration, 6..n+5 trolley t per
// unit acceleration, 11 wind (negative direction), 12 wind (positive direction); 15 and 16
// take the result. A crane standing on four wheels leaves columns 5..8
// out.
struct Radkrafttafel {
    std::array<std::array<float, 19>, 11> w{};  // [wheel][row]
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float risikowert = 1;
    float& operator()(int rad, int zeile) { return w[rad][zeile]; }
    float operator()(int rad, int zeile) const { return w[rad][zeile]; }
};

// Trolley wheels of one trolley: wheel 1..4 by row 1..6. Rows 1 dead weight, 2 hoist load,
// 3 trolley mass and 4 load mass per unit acceleration, 5 wind; 6 takes the result.
struct Katzradkrafttafel {
    std::array<std::array<float, 7>, 5> w{};
    float risikowert = 1;
    float& operator()(int rad, int zeile) { return w[rad][zeile]; }
    float operator()(int rad, int zeile) const { return w[rad][zeile]; }
};

// Hoist-drive factors of one trolley: fi5ka of case 1, 2 and deltaf of case 1..3 (index 0
// unused).
struct Hubfaktoren {
    std::array<float, 3> fi5ka{};
    std::array<float, 4> deltaf{};
};

// Per trolley t = 0..anzahlkatzen-1.
using Katzfaktoren = std::span<const float>;
using Hubwerte = std::span<const Hubfaktoren>;

// Crane-wheel family: rows 15 (+a0; −a0 for C4, C6) and 16 (the other sign); C1 and C7 row 15.
void kombiA1Kranrad(int anzahlkatzen, Radkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos,
                    float a0);
void kombiA3Kranrad(int anzahlkatzen, Radkrafttafel& t, float fi5kr, float fipos, Hubwerte hub,
                    float a0);
void kombiB1Kranrad(int anzahlkatzen, Radkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos,
                    float a0);
void kombiB3Kranrad(int anzahlkatzen, Radkrafttafel& t, float fi5kr, float fipos, Hubwerte hub,
                    float a0);
void kombiC1Kranrad(int anzahlkatzen, Radkrafttafel& t, Katzfaktoren fi2, Katzfaktoren fi2c);
// variante 1 static test (a taken as 0), 2 dynamic test.
void kombiC3Kranrad(int anzahlkatzen, Radkrafttafel& t, bool hallenbetrieb, Katzfaktoren fi2,
                    float fi5kr, float f, float a0, int variante);
void kombiC4Kranrad(int anzahlkatzen, Radkrafttafel& t, int16_t starreführung, float a0, float fi7);
void kombiC6Kranrad(int anzahlkatzen, Radkrafttafel& t, float fi5kr, Hubwerte hub, float a0);
void kombiC7Kranrad(int anzahlkatzen, Radkrafttafel& t, float fiL);

// What the crane-wheel combinations of the static proof take besides the table.
struct Kranradlastwerte {
    int anzahlkatzen = 1;
    std::array<float, 3> fi2{}, fi2c{};
    std::array<Hubfaktoren, 3> hub{};
    float fi5kr = 0, fipos = 1, fiL = 0, fi7 = 0, fstatpl = 0, fdynpl = 0;
    bool hallenbetrieb = true;
    int16_t starreführung = 0;
    // [m/s²]: A1, A3, B1, B3, the dynamic test load (C4), the buffer deceleration (C5) and
    // the emergency stop (C7).
    float aA1 = 0, aA3 = 0, aB1 = 0, aB3 = 0, aProbe = 0, aPuffer = 0, aNot = 0;
};

// Combination nummer of group gruppe (1 A, 2 B, 3 C; in C 3 and 4 the static and the dynamic
// test load, 5 the crane buffers, 7 the emergency stop, 8 C7) into rows 15 and 16; any
// other number leaves the table as it is.
void kranradkombination(int gruppe, int nummer, Radkrafttafel& t, const Kranradlastwerte& w);

// Trolley-wheel family: trolley p, result in row 6; the caller signs the acceleration.
// richtung 0: crane travel governs (acc), 1: trolley travel (accka).
void kombiA1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos, int s,
                    float acc, float accka, int richtung);
// kmax: case k of the larger fi5ka·deltaf; kept when neither is positive.
void kombiA3Katzrad(Katzradkrafttafel& t, int p, float fi5kr, float fipos, Hubwerte hub, int& kmax,
                    int s, float kranbeschleunigung, float katzbeschleunigung, int richtung);
void kombiB1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos,
                    float a);
void kombiB3Katzrad(int p, Katzradkrafttafel& t, float fi5kr, float fipos, Hubwerte hub, float a);
void kombiC1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2c);
void kombiC6Katzrad(Katzradkrafttafel& t, int p, float fi5kr, Hubwerte hub, float a);
void kombiC3Katzrad(int p, Katzradkrafttafel& t, bool hallenbetrieb, Katzfaktoren fi2, float fi5kr,
                    float f, float a, int variante);
void kombiC4Katzrad(Katzradkrafttafel& t, int16_t starreführung, float a, float fi7);
void kombiC7Katzrad(Katzradkrafttafel& t, float fiL);

// Buffer impact of one trolley on its two buffers: masses [kg], V [m/min], F [kN], S [mm],
// xi, Q [% of V]. Without a buffer characteristic (xi, S or F not above 0) or impact speed
// the deceleration is 0; φ7 follows xi.
struct Katzpufferstoß {
    float weg = 0;          // [mm]
    float verzögerung = 0;  // mean deceleration [m/s²]
    float fi7 = 0;
};
Katzpufferstoß pufferfaktorkatze(float katzmasse, float lastmasse, int16_t starreführung, float V,
                                 float F, float S, float xi, float Q);

}  // namespace torvel::project
