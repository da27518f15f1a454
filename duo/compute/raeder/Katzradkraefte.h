#pragma once
// The trolley-wheel static proof's computation: the governing accelerations, the grouping of
// identical trolleys, the characteristic wheel forces of one trolley (rows 1 to 5) and the
// design contact force of its wheels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "duo/files/Katzradleser.h"
#include "project/compute/Radkombinationen.h"

namespace torvel::duo::statik {

// What the chapter driver gathers for the proof: drive data, trolley records, base data and
// its frame analysis. Masses [kg], forces [kN], accelerations [m/s²], lengths [mm], speeds
// [m/min]; arrays per trolley 0..2.
struct Katzradeingaben {
    float span = 0;
    bool hallenbetrieb = true;
    std::array<float, 3> fi2{}, fi2c{};  // fi2c 0: C1 is left out
    float fi7 = 0;                       // replaced by the buffer impact of C4
    float fiL = 0, fipos = 1, fstatpl = 1.25f, fdynpl = 1.1f;
    std::array<project::Hubfaktoren, 3> hub{};  // fi5ka and deltaf per trolley
    float fi5kr = 0;
    std::array<float, 3> katzwindlast{};
    float lastwindlast = 0;  // on the load of one trolley
    std::array<float, 3> katzmasse{}, lastwert{}, katzlam{};
    // Axle positions of each trolley along the girder, for the crane buffers.
    std::array<std::array<float, 2>, 3> radort{};
    float acc = 0, accka = 0, verz = 0, verzka = 0;
    float fantr = 0, fantrka = 0, fbrems = 0, fbremska = 0;
    float notverz = 0;  // of the crane
    float fnotauska = 0;
    float gesamtmasse = 0, gesamtkatzmasse = 0, gesamtlastmasse = 0, gesamtwindlast = 0;
    float katzspur = 0;
    std::array<float, 3> katzL2{}, katzL7{}, KatzL9{}, katzLa{};
    std::array<int16_t, 3> katzrichtung{1, 1, 1};
    float vmax = 0, vpuffer = 0, fpumax = 0, uMax = 0, schi = 0;
    float vmaxka = 0, fpumaxka = 0, umaxka = 0, schika = 0;
    int16_t starreführung = 0;
    float risikowert = 1;
};

// The larger of acceleration and deceleration; without either, from the larger of drive and
// brake force over the masses (0 without a mass).
struct Katzradbeschleunigung {
    float katz = 0, kran = 0;
};
Katzradbeschleunigung katzradbeschleunigungen(const Katzradeingaben& e);

// The emergency-stop deceleration of the combination C6 of trolley t: the crane's when crane
// travel governs, else that of the trolley drives' emergency-stop force.
float notverzögerung(const Katzradeingaben& e, int16_t richtung);

// The trolley whose proof stands for each trolley: 0 for a trolley like trolley 0 (record,
// wheel material, wheel dimensions as typed and orientation), trolley 2 may stand under 1.
std::array<int16_t, 3> gleichekatzen(int16_t anzahl, const bericht::Katzradträger& träger,
                                     const bericht::Katzradwerte& rad,
                                     const std::array<int16_t, 3>& katzrichtung);

// Wheel loads R[k][c] of the trolley record, wheel k 1..4, case c 1 own weight, 2 and 3 the
// hoist load; halved for suspension cranes (types 3, 4) with La above 0.
using Katzradlasten = std::array<std::array<float, 4>, 5>;
Katzradlasten katzradlasten(const bericht::Laufkatzwerte& katze, core::Krantyp krantyp,
                            float katzLa);

// 1: trolley travel governs (levers over the wheel base), 0: crane travel (over the gauge).
// Nothing when the wheel base or the gauge is 0.
std::optional<int16_t> katzradrichtung(const Katzradbeschleunigung& b, float katzL2,
                                       float katzspur);

// Rows 1 to 5 of trolley t. Row 5 (wind) only outdoors with crane travel governing, else 0.
// False, the table unchanged, when a pair of wheels carries no load in a case it divides by.
bool katzradgrundlasten(const Katzradeingaben& e, int t, int16_t richtung, const Katzradlasten& R,
                        project::Katzradkrafttafel& tafel);

// The contact of a trolley's wheels on their rail (or girder flange) and its design force.
struct Katzradkontakt {
    float kantenfaktor = 1, toleranzfaktor = 1, kontaktbreite = 0;
    float FRd = 0;  // [kN]
};
Katzradkontakt katzradkontakt(core::Krantyp krantyp, const bericht::Katzradwerte& rad,
                              const bericht::Katzradsatzwerte& satz, std::optional<float> bh,
                              float Dw);

}  // namespace torvel::duo::statik
