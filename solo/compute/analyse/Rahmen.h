#pragma once
// Loads that the girder passes into one end carriage at its connection (one pass per end
// carriage), the crane-wheel loads of both end carriages and the trolley buffer.
// rahmenrechnen runs its three steps in order: set-up, girder, drives and point masses;
// distributed masses; trolleys, buffer and mass rows.
//
// Preconditions, not checked: kt 1 or 2; span − kragarm1 − kragarm2, radstand, schika,
// Iykt and itträger positive; anzahlkatzen 1 to 3; at most 10 masses a kind.
#include "core/Krantyp.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/files/Kranradlasten.h"

namespace torvel::solo {

struct Rahmendaten {
    int kt = 1;
    // The trolleys' position (radort's case 1 or 2, at that end carriage); 0: at end
    // carriage kt.
    int katzstellung = 0;
    float span = 0;
    float kragarm1 = 0;
    float kragarm2 = 0;
    int führung = 0;
    Radorte radort = {};
    Katzradlasten katzradlast = {};
    Katzradlasten katzradmoment = {};
    int anzahlkatzen = 1;
    int anzahlpunktmassen = 0;
    Punktmassen punktmassen = {};
    int anzahlvertMassen = 0;
    VertMassen vertMassen = {};
    float trägerhöhe = 0;
    float zträger = 0;
    // Girder weight [kN/m = N/mm].
    float metergewicht = 0;
    Katzhöhen katzl7 = {};
    // katzl8, or katzl9 for the angle-trolley crane.
    Katzhöhen katzl8 = {};
    float ktfläche = 0;
    float ktrbreite = 0;
    float vmaxka = 0;
    float vpuffer = 0;
    float schika = 1;
    float fpumaxka = 0;
    float umaxka = 0;
    int starreführung = 0;
    float radlastzusatz[5] = {};
    float radstand = 0;
    float gesamtmasse = 0;
    int antriebsindex = 0;
    float antriebslage = 0;
    float antriebsmasse = 0;
    float SR = 0;
    float ylage = 0;
    float zkopfträger = 0;
    float Iykt = 0;
    float itträger = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool KtAsymm = false;
    int ktanschluss = 0;
};

// Derived values and trolley masses, shared by the three steps of one pass.
struct Rahmenzustand {
    float S = 0, k1 = 0, L0 = 0, l = 0, c = 0, rho = 0.5f, B = 0, Tg = 0;
    int n = 1;
    int stellung = 1;  // the trolleys' position case
    float katzmassen[3] = {};
    float lastmassen[3] = {};
};

// Set-up, girder weight, travel drives and point masses; clears rows 0 to 12.
Rahmenzustand rahmengrundlasten(const Rahmendaten& d, Schnittkrafttabelle& rahmenlasten,
                                Kranradlasten& kranradlast);
void rahmenverteiltemassen(const Rahmendaten& d, const Rahmenzustand& z,
                           Schnittkrafttabelle& rahmenlasten, Kranradlasten& kranradlast);
// Trolleys, trolley buffer and the mass rows; returns the buffer stroke pufferweg [mm].
float rahmenkatzen(const Rahmendaten& d, Rahmenzustand& z, Schnittkrafttabelle& rahmenlasten,
                   Kranradlasten& kranradlast);

// The three steps in order. kranradlast is added to, never cleared.
void rahmenrechnen(const Rahmendaten& d, Schnittkrafttabelle& rahmenlasten, float& pufferweg,
                   Kranradlasten& kranradlast);

}  // namespace torvel::solo
