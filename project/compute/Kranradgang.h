#pragma once
// The crane walk that the crane-wheel spectra of both project programs share: the crane's
// travel law over its average path, the weights of the working cycles, the steps of the
// rail walk per wheel base, and the walk itself, step by step through both trips of every
// working cycle of the combinations that count. Plain C++; lengths mm, times s.
#include <array>
#include <cstdint>
#include <vector>

#include "project/compute/Kranfahrt.h"

namespace torvel::project {

// One working cycle: start point, end point, empty end [mm] and its cycles or share.
using Arbeitsspiel = std::array<float, 4>;
// By combination "1", "2", "3", "1+2", "2+3", "1+2+3".
using Arbeitsspiellisten = std::array<std::vector<Arbeitsspiel>, 6>;

struct Kranfahrprofil {
    Fahrgesetz gesetz;
    float weg = 0;  // crane path [mm]
};

// From the crane path [m], the top speeds [m/min] and the accelerations [m/s²]. A path too
// short for the top speed gives a crane that accelerates over half of it and brakes at once.
// A quotient that gives no finite number keeps its 0.
Kranfahrprofil kranfahrgesetz(float kranweg, float vmax, float acc, float vmaxka, float accka);

// Which combination lists (0..5) a walk takes for the number of trolleys; with two trolleys
// "3" and "2+3" never count, and "1+2+3" counts only where the program says so.
bool kombinationzählt(int16_t anzahlkatzen, int c, bool dreiBeiZwei);

// The factor that turns a cycle count into its share of all cycles walked (cycles a day);
// 0 when no cycle is entered.
float spielgewicht(const Arbeitsspiellisten& fahrten, int16_t anzahlkatzen, bool dreiBeiZwei);

// Whole steps of a length, counted in 32 bits; a quotient that fails keeps the count.
void setzeschritte(int32_t& ziel, float weg, float schritt);

// The rail walk: n_s steps per wheel base, starting with 20 and lowered until the walk
// stays within the rail's 101 points; below 1 the path becomes 99 wheel bases.
struct Schienenteilung {
    int16_t kR = 20;
    float weg = 0;
};
Schienenteilung schienenteilung(float weg, float radstand);

// One step of a walk.
struct Gangschritt {
    int16_t fahrt = 1;  // 1 loaded, 2 return trip
    int16_t kombination = 0;
    int16_t zeichen = 0;  // crane phase
    float x = 0, gewicht = 0;
};

// Every step k = 0..n of both trips of every working cycle of the lists that count:
// tun(schritt, k). prozent: the cycle values are shares in %, else counts weighted by omega.
template <class Tun>
void kranradgang(const Arbeitsspiellisten& fahrten, int16_t anzahlkatzen, bool dreiBeiZwei,
                 bool prozent, float omega, const Fahrgesetz& gesetz, float delta, int32_t n,
                 Tun&& tun) {
    for (int c = 0; c < 6; ++c) {
        if (!kombinationzählt(anzahlkatzen, c, dreiBeiZwei)) continue;
        for (const auto& zeile : fahrten[c]) {
            const std::array<float, 5> q{0, zeile[0], zeile[1], zeile[2], zeile[3]};
            Gangschritt s;
            s.kombination = static_cast<int16_t>(c);
            s.gewicht = prozent ? zeile[3] / 100 : zeile[3] * omega;
            for (int16_t fahrt : {1, 2}) {
                s.fahrt = fahrt;
                for (int32_t k = 0; k <= n; ++k) {
                    const Kranfahrtpunkt p = rechnekranfahrt(fahrt, k, n, q, gesetz, delta);
                    s.x = p.x;
                    s.zeichen = p.zeichen;
                    tun(s, k);
                }
            }
        }
    }
}

}  // namespace torvel::project
