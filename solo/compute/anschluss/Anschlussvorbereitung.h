#pragma once
// The fixed data of the girder-to-end-carriage connection, computed before its proof: the
// bolt factor tables, γRs, the governing tension resistance, the weld throats after their
// limits and whether the bolt rows fit the clear web height. The static chapter prints them;
// they are computed here alone. Plain C++.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Schraubenbild.h"

namespace torvel::solo::statik {

// The lever geometry of the connection.
struct Anschlusshebel {
    int16_t ktanschluss = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float ktrbreite = 0, kthöhe = 0, lichtehöhe = 0;
    float zhebel1 = 0;  // crane type 2: the suspension end carriage's lever
};

// The lever of kind 1: lichtehöhe + kthöhe for crane type 0, the record's for type 2, 0 for 1.
float anschlusshebel(const Anschlusshebel& h);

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

// The connection's values the fixed data are computed from, by the set-up's names.
struct Anschlussgrundwerte {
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
    bool v2025 = false;
};

// The prepared data: bolt factor tables (gültig false when the pattern gives none), γRs,
// the governing resistance and the throats after their limits.
struct Anschlussvorbereitung {
    project::Schraubentafel schraubenfaktor1{}, schraubenfaktor2{};
    bool schraubengültig = false;
    float gammars = 0;
    Zugwiderstand zug;
    std::array<float, 4> anschlussnaht{};
    // Connection kind 0, bolted: the rows span more than the end carriage's clear web height
    // kthöhe − both flanges − M (message 232).
    bool reihenzuweit = false;
};

// γRs = 1.1 · the page's factor; kind 1 distributes the bolt forces over one plane, the other
// kinds take the pattern symmetric to the web; a welded connection (4) has no bolt tables.
// The throats are limited before the 2025 edition on kinds other than 1.
Anschlussvorbereitung anschlussvorbereitung(const Anschlussgrundwerte& d);

}  // namespace torvel::solo::statik
