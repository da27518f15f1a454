#pragma once
// The static proof of the crane wheels and guide rollers at the end of the chapter
// "Statische Festigkeit": its data read, the proof computed by duo/compute/Kranradstatikrechnung
// and printed.
#include <array>
#include <cstdint>
#include <string>

#include "duo/compute/raeder/Raeder.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/files/Raddateien.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "project/compute/Puffermodell.h"
#include "project/compute/Radkombinationen.h"

namespace torvel::duo::statik {

// What the chapter driver hands to the proof.
struct Kranradstatikeingaben {
    int16_t kranradmodus = 0;  // 0 compute and print, 1 compute only
    const rahmen::Trägertafel* T1 = nullptr;
    const rahmen::Kragarmtafel* T2 = nullptr;
    double span = 0;  // [mm]
    int16_t anzahlkatzen = 1;
    std::array<int16_t, 3> katztyp{};
    bool hallenbetrieb = true;
    std::array<float, 3> fi2{}, fi2c{};
    std::array<project::Hubfaktoren, 3> hub{};  // fi5ka and deltaf per trolley
    float fipos = 1, fstatpl = 1.25f, fdynpl = 1.1f;
    float beschleunigung = 0;  // in and out: the drive reader may set it
    float gesamtmasse = 0, gesamtlastmasse = 0, gesamtkatzmasse = 0;
    std::array<project::Pufferkatze, 3> katzen{};  // masses and wheel positions
    std::array<double, 3> apsi{}, trägerlagey{}, trägerlagez{}, radgeometrie{};  // girder 1, 2
    double kthebel = 0, ktmassenanteil = 0;
    int16_t hkttyp = 0;  // suspension-crane end carriage
    double radstand = 0, radstand1 = 0;
    float kragarm1 = 0, kragarm2 = 0;
    float ktl10 = 0;           // suspension crane: a quarter of the loads per wheel when set
    float fahrwiderstand = 0;  // travel resistance of group B [kN]
    float risikowert = 1;      // γn of the base data
    float fi7 = 0;             // out: φ7 of the crane buffers
};

// True when the project's Kranrad holds a guide-roller block behind the wheel block.
bool kranradlesen(const Berichtszustand& z);

// The crane data's wheel base, what Dsglesen takes of crane data, base data and end carriage,
// and `Kranrad` (its guide-roller block when the crane has guide rollers).
struct Kranradsatz {
    float radstand = 0;
    bericht::Dsgwerte g;
    Kranraddaten d;
    bool radblock = false;  // false: no file, or its wheel block cannot be read whole
};
Kranradsatz kranradsatzlesen(Berichtszustand& z);
// FRdRad 0 when Kranrad is missing or its wheel block cannot be read; FRdFR is then left
// as passed.
void kranradwiderstandlesen(Berichtszustand& z, Kranradwiderstand& w, int16_t hkttyp);

// Computes the proof and prints it on the output object; failures go into z's failure list.
void kranradausgabe(Berichtszustand& z, Kranraddruck& d);

// The whole proof: drive data, buffer, contact forces, runway loads, wheel forces, and in
// mode 0 the printout. Sets z.Fradmax and, with guide rollers, z.Frollenmax; without crane
// wheel data nothing happens.
void Kranradstatik(Berichtszustand& z, Kranradstatikeingaben& e);

}  // namespace torvel::duo::statik
