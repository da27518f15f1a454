#pragma once
// The load combinations of groups A and B (regular loads, and regular with occasional
// loads): per combination and member one evaluator that writes the design rows 14 and 15
// (group B of the girder: row 14 alone) from the basic rows of the member's table, and for
// the girder the design load R of the governing trolley wheel.
#include <cstdint>
#include <span>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

// What every evaluator of a member proof takes.
struct Kombinationsdaten {
    std::span<const project::Katzwerte> katzen;  // the trolleys; at most three are combined
    float risikobeiwert = 1;                     // γn, multiplies every result
    float fi5kr = 1;                             // φ5 of the crane travel drive
    float klassenfaktor = 1;                     // κ on the drive forces
};

// Girder (Trägertafel) and its cantilevers (Kragarmtafel). Row 0 enters without a partial
// factor; R is scaled by γn and by the share s of the governing wheel.
template <class Tafel>
void kombiA1Träger(const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   Radlastvektor& R, float acc);
template <class Tafel>
void kombiA3Träger(const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   Radlastvektor& R, float beschleunigung);
// Group B writes row 14 alone: bridge 1 takes −a1 (−a), bridge 2 +a1 (+a). W is taken off
// the wheel load after γn and before s. windzeile: the wind row combined, 11 for the girder;
// the cantilevers of bridge 2 combine their row 12.
template <class Tafel>
void kombiB1Träger(int16_t brücke, const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   float W, Radlastvektor& R, float a1, int windzeile = 11);
template <class Tafel>
void kombiB3Träger(int16_t brücke, const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   float W, Radlastvektor& R, float a, int windzeile = 11);
// B5 of the girder: dead loads with row 0, hoist loads, the wind row 11 and the skew rows,
// row 14 with row 18 and row 15 with row 19, turned for sinn −1; no inertia. R as in B3.
void kombiB5Träger(const Kombinationsdaten& d, Trägertafel& T, const Maßgebendesrad& rad, float W,
                   Radlastvektor& R, float sinn);

// End carriage (sections 1 to 5) and connection: rows 14 and 15, without row 0. In B1 and
// B3 row 14 takes the wind row 11 and −a1 (−a), row 15 row 12 and +a1 (+a); the signs swap
// when the braking deceleration a2 equals the acceleration.
void kombiA1Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float acc);
void kombiA1Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float acc);
void kombiA3Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float beschleunigung);
void kombiA3Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float beschleunigung);
void kombiB1Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float a1, float a2);
void kombiB1Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float a1, float a2);
void kombiB3Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float a, float a2);
void kombiB3Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float a, float a2);
// B5: dead loads, hoist loads, wind and the rows 18, 19; no inertia. Row 14 takes the
// wind row 12 and row 18, row 15 row 11 and row 19. A crane skews either way: sinn −1 takes
// the lateral actions in the other sense, −row 18 with row 11 and −row 19 with row 12.
void kombiB5Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float sinn);
void kombiB5Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float sinn);

}  // namespace torvel::duo::statik
