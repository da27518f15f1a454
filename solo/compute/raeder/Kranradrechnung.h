#pragma once
// The crane-wheel spectra of the single-girder crane: from the crane's masses, the trolleys,
// the runway loads and the stress history to the stress-history parameters sc of the crane
// wheels, the crane rail and the guide rollers. The inputs are gathered by the caller from
// the project files and the database; every stage is a function of its own, called in order
// by rechnekranradspektrum. Plain C++; masses kg, lengths mm, forces kN.
//
// A division that cannot give a finite number (a zero wheel base, diameter, acceleration,
// span, reference load or guide width) leaves its target as it was, so no inf or NaN leaves
// the calculation.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Krantyp.h"
#include "project/compute/Katzradspektrum.h"
#include "project/compute/Kranradgang.h"

namespace torvel::solo {

// ------------------------------------------------------------------ evaluation routines

// The loads of the trolley groups by combination k 0..5 ("1", "2", "3", "1+2", "2+3",
// "1+2+3") and the base wheel loads 1..4; wheels 1, 2 at end carriage A (at `offset`), 3, 4
// at end carriage B (at offset + span).
using Kombiwerte = std::array<float, 6>;
struct Spektrumlasten {
    int16_t anzahlkatzen = 1;
    std::array<float, 5> R0{};
    Kombiwerte G{}, dG{}, F{}, dF{};
    Kombiwerte beta1{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    Kombiwerte beta2{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float offset = 0, span = 0;
};

// One phase of a trip: mode 1 loaded, 2 return trip; k the moving group; phi the crane's
// phase; x the group's position; n the phase's weight.
struct Spektrumphase {
    int16_t modus = 1;
    int16_t k = 0;
    float phi = 0;
    float x = 0;
    float n = 0;
};

// The four wheel loads R1..R4 of a phase (index 0 unused); a span of 0 puts the moving group
// on neither end.
std::array<float, 5> phasenradlasten(const Spektrumlasten& l, const Spektrumphase& p);

// sum(i) += n·|R_i|^(10/3).
void summiereradlast(const Spektrumlasten& l, const Spektrumphase& p, std::array<float, 5>& S);
// Rail bins by rail position: wheels 1 and 3 at p, 2 and 4 at p + d; positions outside the
// bins are dropped.
using Schienenbins = std::array<float, 101>;
void summiereschienenlast(const Spektrumlasten& l, const Spektrumphase& p, Schienenbins& A,
                          Schienenbins& B, int32_t pos, int32_t d);
// The guide forces from the load eccentricity and the crane's inertia forces Ha, Hv; c the
// guide width. Nothing is added where c or the sum of the wheel loads is 0.
void summiererollenlast(const Spektrumlasten& l, const Spektrumphase& p, std::array<float, 5>& S,
                        float c, float Ha, float Hv);

// ------------------------------------------------------------------ the spectra

enum class Kopfträgerart { kasten, hprofil, hänge };

struct Punktmasse {
    float m = 0, x = 0, z = 0;  // mass [kg], position along the bridge, height
};
struct Streckenmasse {
    float mu = 0, xa = 0, xe = 0, z = 0;  // mass per length [kg/m], start, end, height
};
struct Spektrumkatze {
    float mT = 0, mLAM = 0, Q = 0;  // self mass, carrying means, load [kg]
    float eT = 0, eQ = 0;           // levers of the self mass and of the loaded weight
};

struct Kranradspektrumeingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    int16_t ktanschluss = 0;
    float span = 0, tragfähigkeit = 0, kQ = 0, csumme = 0, kranweg0 = 0;
    project::Kollektivstufen kollektiv;
    // Crane data.
    float k1 = 0, k2 = 0, aK = 0, Asym = 0;
    std::vector<Punktmasse> punktmassen;
    std::vector<Streckenmasse> streckenmassen;
    int16_t führung = 0;
    float gesamtmasse = 0;  // crane mass as the readers added it, without the girder
    // End carriage.
    Kopfträgerart kopfträger = Kopfträgerart::kasten;
    float bF = 0, D = 0, hL = 0, hK = 0, hW = 0, AK = 0, LK = 0, mH = 0;
    float z1 = 0, z2 = 0, t10 = 0;
    // Girder: height, bottom-flange thickness, zsmp, metre weight [N/mm], angle-trolley height.
    float hTr = 0, tu = 0, zS = 0, qG = 0, dW = 0;
    // Trolleys.
    int16_t anzahlkatzen = 0;
    std::array<Spektrumkatze, 3> katzen{};
    // Drives: m/min, m/s²; drive arrangement, drive and buffer mass.
    float vK = 0, aKplus = 0, aKminus = 0, vT = 0, aT = 0;
    int16_t oA = 0;
    float mA = 0, mP = 0;
    // Runway loads: radlast(i, 0) and radlast(i, 5), i 1..4, and Mdreh(1), Mdreh(2).
    std::array<float, 5> radlast0{}, radlast5{};
    std::array<float, 3> Mdreh{};
    // Stress history; prozent: shares in %, else cycles a day.
    bool prozent = false;
    project::Arbeitsspiellisten fahrten;
    // Adjustment values: number of crane wheels and runway share [%].
    float kranradzahl = 1, bahnanteil = 100;
    // The guide-roller block: diameter and number of rollers; none without it.
    std::optional<float> rollenD;
    float rollenzahl = 1;
};

// The working values of one run, stage by stage.
struct Kranradspektrumwerte {
    bool KtAsymm = false;
    float e = 0, c2 = 0, k1 = 0, k2 = 0, Leff = 0, mges = 0, Ha = 0, Hv = 0, hE = 0;
    Kombiwerte Gd{}, V{};  // dead weight with carrying means, equivalent load
    Spektrumlasten lasten;
    std::array<float, 5> Rref{}, dR{};
    float hS = 0, hG = 0, hR = 0, hT = 0;
    float Rs1 = 0, Rs2 = 0;
    project::Kranfahrprofil profil;
    float omega = 1;
    int32_t N = 0, NR = 0, NF = 0;
    int16_t ns = 20;
    float wegschiene = 0;
};

struct Kranradspektrumergebnis {
    std::optional<float> kranrad, schiene, führungsrolle;
    bool über8 = false;  // message 2: the wheel or the rail value above 8
};

void lastverteilung(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);    // steps 4-9
void äquivalentlasten(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);  // step 10
void bezugslasten(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);      // 11-15
void kranfahrprofil(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);    // 16, 18
float kranradsc(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);        // 19, 20
// The rail walk: n_s steps per wheel base; the return trip runs the rail back from its far
// end.
void schienengang(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w, Schienenbins& A,
                  Schienenbins& B);
float schienensc(const Kranradspektrumeingaben& e, Kranradspektrumwerte& w);  // 21, 22
std::optional<float> führungsrollensc(const Kranradspektrumeingaben& e,
                                      Kranradspektrumwerte& w);  // 25, 26

Kranradspektrumergebnis rechnekranradspektrum(const Kranradspektrumeingaben& e,
                                              Kranradspektrumwerte& w);

}  // namespace torvel::solo
