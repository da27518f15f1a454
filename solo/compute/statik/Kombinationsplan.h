#pragma once
// Which load combinations the end-carriage, connection and cantilever proofs build, and the
// building itself: the values the combinations read, the state the loop carries from one
// combination to the next. Plain C++; the labels and legends are printed by the chapter.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Legendenfaktoren.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Kombinationen.h"

namespace torvel::solo::statik {

// The member a combination loop proves.
enum class Nachweisteil : int16_t { kopfträger, anschluss, kragarm };

struct Kombinationsplan {
    Nachweisteil teil = Nachweisteil::kopfträger;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool hallenbetrieb = true;
    int16_t führung = 0;  // 0 guided at both end carriages, else the guiding one
    int16_t kt = 1;       // end carriage, or cantilever side
    int16_t ktanschluss = 0;
    std::array<float, 3> fi2c{};
};

// Running numbers of a group: A 3; B 9 (end carriage, connection outdoors; a connection of an
// indoor crane has none), 3 on the cantilever; C 8.
int16_t kombinationsanzahl(const Kombinationsplan& p, int16_t gruppe);
// Whether running number lfindex of the group is built, labelled and proved.
bool kombinationgebaut(const Kombinationsplan& p, int16_t gruppe, int16_t lfindex);
// A variant of a combination. A crane skews either way, so B5 is built with the skewing row's
// lateral forces in both senses (sinn +1 as the row has them, −1 reversed); on wheel flanges
// (führung 0) each sense with the skewing row that has the guide force on this end carriage's
// rail (9) and on the other's (17). führungskraft is the end carriage whose rail takes it
// (0: as row 9 has it). The skewing forces depend on the wheel loads: a guiding end carriage
// passes on the other rail's wheel force, largest with the trolleys at the far end. With
// fernstellung each variant follows once more with the trolleys there: katzen is the end
// carriage they stand at (0: this one's own end).
struct Schräglaufrolle {
    int16_t führungskraft = 0, zeile = 9, sinn = 1, katzen = 0;
};
std::vector<Schräglaufrolle> kombinationsvarianten(const Kombinationsplan& p, int16_t gruppe,
                                                   int16_t lfindex, bool fernstellung = false);
// The guide-force row (text 167) and the second C4 belong to a guiding end carriage.
bool führendeskopfende(int16_t führung, int16_t kt, core::Krantyp krantyp);

// Row proved: 16 when |Mx| of row 16 exceeds that of row 15, a tie keeps 15.
template <class Tafel>
int16_t kombinationszeile(const Tafel& t) {
    const float a = t(3, 16), b = t(3, 15);
    return (a < 0 ? -a : a) > (b < 0 ? -b : b) ? 16 : 15;
}

// +1 for row 15, −1 for row 16.
inline float richtungsfaktor(int16_t kombizeile) { return kombizeile == 16 ? -1.0f : 1.0f; }

// The chapter's values the combination builders and legends read, by the set-up's names.
// daten carries the crane type, boolkragarm, γrisk, the trolley factors and W1..W4; legende
// fi2, fi2c, fi5ka, fi5kr, fipos, fiL, hallenbetrieb (its accelerations are set per
// combination); puffer the crane-buffer values with umax and the geometry.
struct Kombinationswerte {
    Kombinationsdaten daten;
    project::Legendenfaktoren legende;
    Kranpuffer puffer;
    float acc = 0, beschleunigung = 0, verz = 0;
    float fantr = 0, fbrems = 0, gesamtwindlast = 0;
    float fstatpl = 1, fdynpl = 1, notverz = 0, fiL = 0;
    float schika = 0;  // trolley buffer ξ
};

// What the loop changes as it goes: the group's accelerations, the test-load acceleration,
// φ7, the trolley factor the builders keep, the crane buffer stroke and the angle-trolley
// vector.
struct Kombinationszustand {
    int16_t gruppe = 1, lfindex = 1, kombizeile = 15;
    float richtungsfaktor = 1;
    float accw = 0, beschleunigungw = 0, verzw = 0, beschleunigunglfc3 = 0;
    float filast = 0, fi7 = 0, pufferwegkr = 0;
    bool puffergültig = true;
    Winkelkatzwerte R{};
    Schräglaufrolle rolle;  // the skewing row B5 takes
};

// Sets the group's accelerations: A and C the plain ones; B those under wind
// (antriebsbeschleunigung). Returns false when accw comes out negative.
bool gruppenbeschleunigung(const Kombinationswerte& w, Kombinationszustand& z);
// Builds combination (z.gruppe, z.lfindex) into rows 15 and 16 of t; pufferseite is the side
// C4 shares the crane's buffer mass for (0 both alike).
void kombinationbauen(Nachweisteil teil, const Kombinationswerte& w, Kombinationszustand& z,
                      Schnittkrafttabelle& t, int16_t pufferseite);

}  // namespace torvel::solo::statik
