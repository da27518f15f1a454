#pragma once
// The static proof of the girder-to-end-carriage connection: its fixed data (bolt factors,
// resistances, weld data and stresses per unit force) once, then per end carriage the
// connection forces from the end-carriage table and, for every load combination, the bolt
// and weld lines on the report's output object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "project/compute/Schraubenbild.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Nachweispunkte.h"

namespace torvel::solo::statik {

// The lever geometry of the connection.
struct Anschlusshebel {
    int16_t ktanschluss = 0;
    int16_t krantyp = 0;
    float ktrbreite = 0, kthöhe = 0, lichtehöhe = 0;
    float zhebel1 = 0;  // crane type 2: the suspension end carriage's lever
};

// The lever of kind 1: lichtehöhe + kthöhe for crane type 0, the record's for type 2, 0 for 1.
float anschlusshebel(const Anschlusshebel& h);
// Rows 1 to 13 of the connection table C from the end-carriage table S of end carriage kt;
// rows 0, 14 to 16 are not touched.
void anschlusskräfte(const Schnittkrafttabelle& S, int16_t kt, const Anschlusshebel& h,
                     Schnittkrafttabelle& C);

// The governing tension resistances: Ft2,Rd when its first element is below Ft1,Rd's, else
// Ft1,Rd (a tie too).
struct Zugwiderstand {
    std::array<float, 3> ftrd{};
    std::string ftrdname;
};
Zugwiderstand zugwiderstand(const std::array<float, 3>& ft1rd, const std::array<float, 3>& ft2rd);
// Element 2 for group C but C1, 1 for A, B and C1.
inline int zugwiderstandselement(int16_t gruppe, int16_t lfindex) {
    return gruppe == 3 && lfindex != 1 ? 2 : 1;
}

// Throats of the connection welds before the 2025 edition: at most 0.7 t10 and 0.7 t12, t12
// raised to tnaht3 when that is thicker.
void anschlussnahtbegrenzen(std::array<float, 4>& anschlussnaht, float t10, float t12,
                            float tnaht3);

// Everything the two connection sections read, by the set-up's names.
struct Anschlussdaten {
    Anschlusshebel hebel;
    int16_t anschlussart = 1;  // 4 welded
    int16_t Richtung = 1, nur1spalte = 0;
    project::Schraubenbild bild;    // bolt pattern as the connection page passes it
    std::vector<float> reihenlage;  // row coordinates 1..reihenzahl as index 0..
    float gitterwert7 = 0;          // bolt size M, the reader's seventh value
    float ogurtdickekt = 0, ugurtdickekt = 0;
    float fpd = 0, reibzahl = 0, gammarsbasis = 0;
    std::array<float, 3> ft1rd{}, ft2rd{};
    int16_t zusatzhinweis = 0, nahtkennung = 0;
    std::array<float, 4> anschlussnaht{};
    std::array<int16_t, 3> nahtart{};
    float t10 = 0, t12 = 0, tnaht3 = 0;
    // Weld stresses per unit force of component j at point i, [i][j], i = 1..10, j = 1..6;
    // not gültig: no weld line can pass.
    std::array<std::array<float, 7>, 11> nahtspannung{};
    bool nahtspannunggültig = false;
    Nachweisquerschnitt querschnitt;  // the girder end the sketch draws
    float fy12 = 0, fy10 = 0, fy8 = 0;
    bool v2025 = false;
    // Trolley positions for the section heads.
    int16_t anzahlkatzen = 1;
    Radorte radort = {};
    int16_t führung = 0;
    common::Infofenster* fenster = nullptr;  // the window's own box for message 232
};

// The prepared data: bolt factor tables (gültig false when the pattern gives none), γRs,
// the governing resistance and the throats after their limits.
struct Anschlussvorbereitung {
    project::Schraubentafel schraubenfaktor1{}, schraubenfaktor2{};
    bool schraubengültig = false;
    float gammars = 0;
    Zugwiderstand zug;
    std::array<float, 4> anschlussnaht{};
};

// The fixed data of the connection, printed from a new page; message 232 in the window's box
// when the bolt rows reach beyond the clear web height (the chapter goes on).
Anschlussvorbereitung anschlussdaten(const Anschlussdaten& d, project::Berichtslauf& lauf,
                                     int16_t& deltasumme);

// The proof of both end carriages (whatever the end-carriage choice printed) from sgr1 and
// sgr2; C is the connection table the proof works in.
void anschlussnachweis(const Anschlussdaten& d, const Anschlussvorbereitung& v,
                       const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                       const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                       project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax);

}  // namespace torvel::solo::statik
