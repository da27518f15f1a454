#pragma once
// The trolley-wheel spectra that both project programs share: equivalent payloads of the
// trolleys from the load collective, the working-cycle totals, the wheel shares of one
// class, the walk of one working cycle wheel revolution by wheel revolution and rail point by
// rail point, and the sc values of the wheels and the trolley rail. Each program computes
// its own wheel-load parts and axle offsets and plugs them in. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "project/compute/Katzfahrt.h"
#include "project/compute/Spannungsverlauf.h"

namespace torvel::project {

// Load levels (payload unit) and time shares [%].
using Kollektivstufen = std::vector<std::pair<float, float>>;

// Equivalent payload of trolley t (0..2) in class k: 0 alone, 1 "1+2", 2 "2+3", 3 "1+2+3";
// 0 where the trolley does not work in the class. lastwert: the trolleys' payloads [kg].
using Äquivalenttabelle = std::array<std::array<float, 4>, 3>;
Äquivalenttabelle katzlastäquivalent(int anzahlkatzen, const std::array<float, 3>& lastwert,
                                     float kQ, float tragfähigkeit,
                                     const Kollektivstufen& kollektiv);

// Stress history by combination "1", "2", "3", "1+2", "2+3", "1+2+3".
using Fahrtlisten = std::array<std::vector<Fahrtwerte>, 6>;

enum class Katzradhalt {
    keiner,
    still,      // girder not accepted, no Katzrad, no stress history
    meldung21,  // base data, drives or crane data not accepted
};
// The checks before a trolley-wheel run, in its order; fertig is the project's status vector.
Katzradhalt katzradvoraussetzung(const std::vector<bool>& fertig,
                                 const std::filesystem::path& pathakt, const Fahrtlisten& fahrten);

// Cycle totals by trolley index (0 to 2 are read).
std::array<float, 6> arbeitsspielsumme(int anzahlkatzen, const Fahrtlisten& fahrten);

// Per wheel w 1..4: 1 dead-weight load, 2 payload load, 3 and 4 their change per unit crane
// acceleration; the largest wheel load, the wheel circumference and the rail weight factor.
struct Radlastteile {
    std::array<std::array<float, 5>, 5> teile{};
    float maxkatzradlast = 0;
    float radumfang = 0;
    float radfaktor = 1;
};

// The equivalent payloads [kN] the trolley-wheel shares take: the table above, whose cube means
// of the load levels are kN already, with a lone trolley's kQ value formed from its payload's
// weight instead of lastwert / 100.
Äquivalenttabelle katzradlastäquivalent(int anzahlkatzen, const std::array<float, 3>& lastwert,
                                        float kQ, float tragfähigkeit,
                                        const Kollektivstufen& kollektiv);

// Per wheel for one class: 1 to 4 as above with the equivalent payload Qe [kN] scaling the
// payload parts by (katzlam + Qe) / (lastwert + katzlam), masses taken by their weight; 5 and
// 6 the load-handling device alone.
using Radanteile = std::array<std::array<float, 7>, 5>;
Radanteile katzradanteile(float katzlam, float lastwert, const Radlastteile& r, float Qe);

// Running sums of one calculation.
struct Katzradsummen {
    std::array<float, 5> rad{};  // of the current trolley, wheels 1..4
    std::array<float, 101> schiene1{}, schiene2{};
};

// How the empty return loads the rail: without the dead mass's tilting part, or with it as
// on the wheels.
enum class Leerschiene { ohneEigenkippung, wieRad };

// Loaded travel and empty return of one working cycle for one trolley in one class.
struct Passdaten {
    const Radanteile* anteile = nullptr;
    std::pair<int32_t, int32_t> versatz;  // the two axles' offsets in rail points
    float radumfang = 0, radfaktor = 1, schienenschritt = 0, acc = 0;
    Fahrkennwerte fahrt;
    Leerschiene leerschiene = Leerschiene::ohneEigenkippung;
    // A return that runs down the rail starts its second axle at most at the last point.
    bool rückkappen = true;
};
// Cycle q (start, end, empty end, count), weighted n. Each travel follows its direction; rail
// points outside 0..100 are dropped; a negative wheel load adds nothing.
void arbeitsspiel(const Passdaten& p, const Fahrtwerte& q, float n, Katzradsummen& s);

// sc of a trolley's wheels (lower bound 0.008) and of the trolley rail (no lower bound);
// 0.008 (wheels) or 0 (rail) where the reference load is not above 0.
float katzradsc(const std::array<float, 5>& rad, float maxkatzradlast, float arbeitsspiele,
                float ADKrRad3);
float katzschienensc(const Katzradsummen& s, float maxkatzradlastalle, float arbeitsspiele);

// The box text of an sc value: mask "#0.0###0" with "."; the wheels' lower bound as "0.008".
std::string katzsctext(float sc);

}  // namespace torvel::project
