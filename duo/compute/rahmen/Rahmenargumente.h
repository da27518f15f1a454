#pragma once
// What the static and the fatigue chapter hand to the frame analysis, by name, and the
// three force tables it returns.

#include <array>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/rahmen/Elementlasten.h"

namespace torvel::rahmen {

// Point mass: 0 girder 1..2, 1 mass kg, 2 eccentricity mm, 3 position mm, 4 height mm.
using Einzelmasse = std::array<float, 5>;
// Distributed mass: 0 girder, 1 kg/m, 2 eccentricity, 3 start, 4 end, 5 height (mm).
using Streckenmasse = std::array<float, 6>;

// Arrays marked g are indexed by girder 1..2, those marked t by trolley 0..2.
struct Rahmenargumente {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    std::array<double, 13> trägerquerschnittswerte{};  // 1..12, pairs per girder
    std::array<float, 3> windhöhe1{};                  // g
    std::array<float, 3> trägerbreite{};               // g
    std::array<float, 3> windhöhe2{};                  // g
    std::array<float, 3> exzentrizität{};              // g
    std::array<float, 3> angriffshöhe{};               // g
    std::array<float, 3> trägerzusatzlast{};           // g, N/mm
    std::array<float, 3> schottlast{};                 // g, diaphragms smeared, N/mm
    int einzelmassenanzahl = 0;
    std::vector<Einzelmasse> einzelmassen;  // item i at i - 1
    int streckenmassenanzahl = 0;
    std::vector<Streckenmasse> streckenmassen;
    double kopfträgerträgheit1 = 0;   // mm⁴, vertical bending
    double eigengewichtsfläche1 = 0;  // mm²
    double kopfträgerträgheit2 = 0;   // mm⁴, horizontal bending
    double kopfträgertorsion = 0;     // mm⁴
    double trägerlänge = 0;
    float kraglänge1 = 0;  // at end carriage 2
    float kraglänge2 = 0;  // at end carriage 1
    // 0 guide points, 1..4 lengths from the joints, 5 wheel base; 6 and 7 written for crane
    // type 2 (inner wheel to coupling, coupling length).
    std::array<double, 8> kopfträgerlängen{};
    double trägerabstand = 0;
    std::array<double, 3> anschlussversatz{};  // g
    double radhebel = 0;
    int führung = 0;
    float anschlusslänge = 0;  // 0 becomes 100
    double ktrbreite = 0;
    float radknotenmasse = 0;
    float antriebsmasse = 0;
    float antriebshebel = 0;
    int radknotencode = 0;
    int katzanzahl = 1;
    std::array<int, 3> führungsträger{};  // t
    Tafel<float, 2, 3, 2> radposition;    // (t, position set 1..3, wheel 1..2), mm
    Tafel<float, 2, 3, 12> radlasten;     // (t, position set, wheel 1..12), kN
    float spurweite = 0;
    std::array<float, 3> katzhöhe{};        // t
    std::array<float, 3> lasthöhe{};        // t
    std::array<float, 3> katzwindfläche{};  // t
    bool ohnewind = true;
    float windgeschwindigkeit = 0;
    float windbeiwert = 0;
    float lastwindfläche = 0;
    float lastwindbeiwert = 0;
    // Wind results in kN, written only with wind.
    float windkraftgesamt = 0;
    std::array<float, 3> katzwindkraft{};  // t
    float lastwindkraft = 0;
    float windradlast = 0;
};

using Kopfträgertafel = Tafel<float, 2, 5, 67, 5>;

// The force tables of one report run; `gefüllt` only after a successful analysis.
struct Rahmentabellen {
    Trägertafel trägerschnittkräfte;
    Kopfträgertafel kopfträgerschnittkräfte;
    Kragarmtafel kragarmschnittkräfte;
    bool gefüllt = false;
};

// A failure: a numbered message of the report window or one of the solver's fixed texts.
struct Rahmenfehler {
    int meldung = 0;
    std::string text;
};

}  // namespace torvel::rahmen
