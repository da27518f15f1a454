#pragma once
// The load combinations of group C (C1, C3, C4, C6, C7) for girder (also its cantilevers),
// end carriage and girder-to-end-carriage connection. Each writes design row 14 (C4 also row
// 15) of the member's table and, for the girder, the design wheel load R; γn scales last.
// Nothing is printed or kept.
#include <cstdint>
#include <span>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/compute/Puffermodell.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

using Katzen = std::span<const project::Katzwerte>;

// The girder proofs evaluate C1 only when some trolley has a φ2,C: false when fi2c of the
// three trolleys sum to 0.
bool mitC1(Katzen katzen);

// C1: hoisting with φ2,C of each trolley, or its φ2 where φ2,C is 0.
template <class Tafel>
void kombiC1Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R, Katzen katzen,
                   float gammaN);
void kombiC1Kopfträger(int16_t n, Kopfträgertafel& T, Katzen katzen, float gammaN);
void kombiC1Anschluss(int16_t n, Anschlusstafel& T, Katzen katzen, float gammaN);

// C3: test load e (static or dynamic test load over 100) of variant 1 (static, no inertia)
// or 2 (dynamic, φ6 = (1 + φ2) / 2, acceleration a3); outdoors with 0.16 of the wind row
// (11; the cantilevers of bridge 2 take their row 12).
struct Prüflast {
    bool halle = true;
    float fi5 = 0;  // φ5 of the crane travel drive
    float e = 0;
    float a3 = 0;
    int16_t variante = 1;
    int16_t windzeile = 11;
};
template <class Tafel>
void kombiC3Träger(int16_t brücke, int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                   Katzen katzen, const Prüflast& p, float gammaN);
void kombiC3Kopfträger(int16_t n, Kopfträgertafel& T, Katzen katzen, const Prüflast& p,
                       float gammaN);
void kombiC3Anschluss(int16_t n, Anschlusstafel& T, Katzen katzen, const Prüflast& p, float gammaN);

// C4 on the girder: the crane on its two end buffers (rows 14 with −a_b, 15 with +a_b);
// a rigidly guided load (starreführung 1) moves and decelerates with it.
struct KranpufferC4 {
    float a = 0;  // −a_b [m/s²], the acceleration the factor legend prints
    float fi7 = 0;
    float weg = 0;  // buffer travel [mm]
};
template <class Tafel>
KranpufferC4 kombiC4Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                           const project::Puffer& puffer, int16_t starreführung, float gesamtmasse,
                           float gesamtlastmasse, float gammaN);
// C4 on end carriage and connection: crane-buffer rows 16 (+) and 17 (−) with φ7 of the
// crane buffers into rows 14 and 15.
void kombiC4Kopfträger(Kopfträgertafel& T, float fi7, int16_t n, float gammaN);
void kombiC4Anschluss(Anschlusstafel& T, float fi7, int16_t n, float gammaN);
// The trolley on its buffers (row 10, φ7 of the trolley buffers) into row 14.
void kombiC4Kopfträger2(Kopfträgertafel& T, float fi7ka, int16_t n, float gammaN);
// The trolley on its buffers at the connection, formed as at the end carriage.
void kombiC4AnschlussKatze(Anschlusstafel& T, float fi7ka, int16_t n, float gammaN);

// C6: emergency stop with the deceleration notverz; the hoist load with 1 + 1.1 Δ,
// Δ = φ5 (second value) × the third force step of each trolley.
template <class Tafel>
void kombiC6Träger(int16_t brücke, int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                   float fi5, Katzen katzen, float notverz, float gammaN);
void kombiC6Kopfträger(int16_t n, Kopfträgertafel& T, float fi5, Katzen katzen, float verzögerung,
                       float gammaN);
void kombiC6Anschluss(int16_t n, Anschlusstafel& T, float fi5, Katzen katzen, float verzögerung,
                      float gammaN);

// C7: the hoist loads with fiL.
template <class Tafel>
void kombiC7Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R, float fiL,
                   float gammaN);
void kombiC7Kopfträger(int16_t n, Kopfträgertafel& T, float fiL, float gammaN);
void kombiC7Anschluss(int16_t n, Anschlusstafel& T, float fiL, float gammaN);

}  // namespace torvel::duo::statik
