#pragma once
// The stress-history parameters sm of the crane girder ("Mitte", "Schienenlast", "Kopf") from
// the work cycles of the trolley combinations, for the double-girder and the single-girder
// program. Plain C++: the page fills the inputs and shows the result.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Spannungsverlauf.h"
#include "project/files/Katzsatz.h"

namespace torvel::project {

// Which program computes: the double-girder crane shares every trolley load between two girders
// and sweeps 49 grid points, the single-girder crane carries it alone on 100.
enum class Trägerbauart { zweiträger, einträger };

// Supports and wheel loads of a crane type.
struct Kranlage {
    float L = 0;                // distance of the supports
    float a0 = 0;               // overhang before the first support
    float aR = 0;               // overhang behind the second support
    bool volleRadlast = false;  // every wheel of a trolley carries its full share on the girder
    bool ktAsymm = false;       // underslung single girder with an overhang at the far end
};
// c1, c2 the overhangs of the crane data.
Kranlage kranlage(Trägerbauart bauart, core::Krantyp krantyp, float span, float c1, float c2);

// What the computation takes of a trolley record.
struct Katzwerte1 {
    float katzmasse = 0, katzlam = 0, lastwert = 0, abwurfmasse = 0;  // kg
    float fi2 = 1, fi3 = 0, fi5e = 1;                                 // fi5e: second fi5ka value
    float katzLa = 0;  // not 0: the load of a wheel is counted on two rail wheels
    std::array<std::array<float, 2>, 3> radort{};  // arrangement 1..3, wheel 1..2 [mm]
};

// A trolley as its reader gives it; zweirad: the program's two-wheel value.
Katzwerte1 ermüdungskatze(const Katzwerte& k, float zweirad);

struct Ermuedungseingaben {
    Trägerbauart bauart = Trägerbauart::zweiträger;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float span = 0, c1 = 0, c2 = 0;
    int anzahlkatzen = 1;
    std::array<Katzwerte1, 3> katzen{};
    float metergewicht = 0;  // girder weight per length [N/mm]
    float kv = 0, kh = 0;    // unit stresses at mid-span
    float tragfähigkeit = 0, arbeitsspiele = 0, kQ = 0, kranweg = 0;
    int P = 0;
    std::vector<std::pair<float, float>> kollektiv;  // step load [kN] and share [%]
    float vmax = 0, vmaxka = 0, acc = 0, verz = 0;
    bool überlagert = false;
    bool prozent = false;                            // cycles in per cent, else a day
    std::array<std::vector<Fahrtwerte>, 6> fahrten;  // combinations "1" ... "1+2+3"
};

// Loads, factors and wheel offsets of one trolley combination.
struct Kombinationswerte {
    float G = 0, Q = 0, GQ = 0;
    float gw = 0, fw = 0;  // per wheel, without and with payload
    float phi2 = 0, phi3 = 0, phi5e = 0;
    std::array<float, 6> d{};  // wheel offsets from the reference point; 0: no wheel
    bool stufenlos = false;    // its payload came from collective steps that share nothing
};
std::array<Kombinationswerte, 6> kombinationen(const Ermuedungseingaben& e);

// Sum of the shares of the steps with unten ≤ load ≤ oben [%].
float anteilssumme(const std::vector<std::pair<float, float>>& kollektiv, float unten, float oben);
// Equivalent payload of the steps with unten ≤ load ≤ oben, cube-weighted by their shares.
float äquivalentlast(const std::vector<std::pair<float, float>>& kollektiv, float unten,
                     float oben);

struct Schadenssummen {
    std::vector<float> R;  // rail-load sums of the grid points
    float DA = 0, DB = 0, DM = 0;
};

enum class Ermuedungsfehler {
    keiner,
    nichtszurechnen,          // no path list holds a motion
    kranfahrgeschwindigkeit,  // crane speed 0
    stützweite,               // span or effective span not above 0
};

// The ranges the sums are divided by.
struct Bezugswerte {
    float Smax = 0, Smin = 0;  // "Mitte": the largest and smallest stress
    float Fref = 0;            // "Schienenlast": the reference wheel force
    float dRA = 0, dRB = 0;    // "Kopf": the ranges of the support reactions
};

struct Ermuedungsergebnis {
    Ermuedungsfehler fehler = Ermuedungsfehler::keiner;
    // sm of "Mitte", "Schienenlast", "Kopf"; none where the reference range is 0.
    std::array<std::optional<float>, 3> sm;
    Schadenssummen summen;
    Bezugswerte bezug;
    // Divisors a program may refuse: a walked combination whose payload came from steps
    // that share nothing (its payload is taken as 0), no cycles at all a day (none counted).
    bool stufenlos = false;
    bool ohneArbeitsspiele = false;
};

Ermuedungsergebnis rechnetragwerksmwerte(const Ermuedungseingaben& e);

// The sm text of the box: six decimals for the double-girder program, five for the other,
// always with ".".
std::string smtext(Trägerbauart bauart, float sm);

}  // namespace torvel::project
