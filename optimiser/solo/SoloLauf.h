#pragma once
// TORVELOPTSOLO: the discrete girder search, the refinement stage and the run. The
// evaluation of a candidate sits behind `SoloBewertung`, one `SoloKontext` per worker.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "optimiser/common/RunFrame.h"
#include "optimiser/common/Suchlauf.h"
#include "optimiser/common/Werkbank.h"
#include "optimiser/solo/SoloNachweis.h"
#include "optimiser/solo/SoloRegeln.h"

namespace torvel::optimiser::solo {

// ---- Constants and routines of the search that the evaluation uses ----

struct Laufkonstanten {
    float eigengewichtsfaktor = 0;   // girder weight in kN per mm² of section area
    float schottgewichtsfaktor = 0;  // weight of all diaphragms in kN per mm² of one
    float fyfaktor = 0, fydickfaktor = 0;
};

Laufkonstanten laufkonstanten(const SoloRegelwerte& r, float kragarm1, float spannweite,
                              float kragarm2);
Laufkonstanten laufkonstanten(float kragarm1, float spannweite, float kragarm2, float schottdicke,
                              float schottabstand, float gammasug);

// Plate cost (t): both webs, the bottom and the top flange over the span.
float AUFWAND(float kostenfaktorug, float kostenfaktorog, float kostenfaktorsteg, float spannweite,
              float steghoehe, float BO, float BU, float TS1, float TU, float TO);

// Diaphragm cost (t), weighted by the top flange's cost factor.
float SCHOTTAUFWAND(float tanstegwinkel, float steghoehe, float AS, float kostenfaktorog,
                    float schottgewichtsfaktor);

// Cost of a design with its material cost factors: stiffeners, plates, diaphragms.
float testaufwand(const SoloRegelwerte& r, const Laufkonstanten& c, float spannweite,
                  const Entwurf& e, float kostenfaktorug, float kostenfaktorog,
                  float kostenfaktorsteg);
// The same cost with the web height given apart (the one cost routine of search, refinement
// and material check).
float testaufwand(float tanstegwinkel, float schottgewichtsfaktor, float spannweite,
                  float steghoehe, const Entwurf& e, float kostenfaktorug, float kostenfaktorog,
                  float kostenfaktorsteg);

// The weights of the penalty slots (Verletzung: relative exceedance of each proof or limit).
inline constexpr float STRAFGEWICHT[20] = {0.2f, 0.5f, 0.5f, 1.0f, 0.1f, 0.1f, 0.1f,
                                           0.1f, 0.2f, 1.0f, 1.0f, 1.0f, 0.3f, 1.0f,
                                           1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// Weighted penalty of the slots 1 to 20.
float STRAFE(const Verletzung& v);

// Serviceability limits: permissible deflections in mm (the rule values give span ratios)
// and the lower frequency limits.
struct Gebrauchsgrenzen {
    float zielbiegung1 = 0, zielbiegung2 = 0, zielfrequenz1 = 0, zielfrequenz2 = 0;
};
Gebrauchsgrenzen gebrauchsgrenzen(const SoloRegelwerte& r, float spannweite);

// Penalty form: slots 11 (deflection), 20 (deflection from trolley and hoist load), 12 and 13
// (frequencies). False when a value is not finite: the candidate is rejected.
bool GEBRAUCHSTAUGLICHKEIT(const Gebrauchsgrenzen& g, float durchbiegung, float durchbiegunglast,
                           float eigenfrequenzv, float eigenfrequenzh, Verletzung& v);
// Pass/fail form of the same limits, in the refinement's order; a value that is not finite
// fails.
bool gebrauchstauglich(const Gebrauchsgrenzen& g, float durchbiegung, float durchbiegunglast,
                       float eigenfrequenzv, float eigenfrequenzh);

// ---- The evaluation interface ----

// Section values of a design as the girder file holds them.
struct Querschnittsergebnis {
    float flaeche = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0, apsi = 0;
    float YS = 0, ZS = 0, YM = 0, ZM = 0;
    int32_t spannungspunktzahl = 0;
    Feld2<float, 7, 28> spannungspunkte;  // (value, point)
};

// What the girder file needs of the final design beyond its plates.
struct Endwerte {
    Querschnittsergebnis q;
    float anahtog = 0, anahtug = 0;  // weld throats as sized
    float fynaht = 0;                // the weld metal proved
    std::string bearbeiter, datum;   // of the order
};

// One worker's evaluation context: allocated once, reused for every candidate; the calls
// allocate nothing and do no I/O.
class SoloKontext {
  public:
    virtual ~SoloKontext() = default;
    // Penalty form (search): weighted penalty and cost. False when the candidate is rejected
    // (a material row missing, a value that is not finite).
    virtual bool strafform(const Entwurf& e, float& strafe, float& aufwand) = 0;
    // Cost only (materials and plates). False when a material row is missing.
    virtual bool kosten(const Entwurf& e, float& aufwand) = 0;
    // Pass/fail form (refinement): true when the design passes every check and its cost is
    // below `grenze`; `aufwand` then holds the cost.
    virtual bool pruefform(const Entwurf& e, float grenze, float& aufwand) = 0;
};

// The evaluation side of one run, built from the rule values and the order file; read-only
// while the workers evaluate.
class SoloBewertung {
  public:
    virtual ~SoloBewertung() = default;
    virtual std::unique_ptr<SoloKontext> kontext() const = 0;
    // Bottom-flange material check of the best design (its material slot 8 above 1): may lower
    // slot 8 and the cost.
    virtual void materialpruefung(Entwurf& e, float& aufwand) = 0;
    // The final design: section values, its own accelerations and buffer decelerations, the
    // welds. False when it cannot be evaluated.
    virtual bool endwerte(const Entwurf& e, Endwerte& w) = 0;
};

// Builds the evaluation from the rule values and the open order file; a record that cannot
// be read ends the run with the order file's code.
using Bewertungsaufbau =
    std::function<std::unique_ptr<SoloBewertung>(const SoloRegelwerte&, core::ListInput&)>;

// ---- Search and refinement ----

// Contexts of the workers, one each.
class Auswerter : public Kontextbank<SoloKontext> {
  public:
    Auswerter(const SoloBewertung& b, Werkbank& wb);
};

inline constexpr float STARTSTRAFE = SUCHSTARTSTRAFE;
inline constexpr int LETZTERLAUF = SUCHLETZTERLAUF;

using Suchergebnis = Suchstand<Indexvektor>;

// The pass search. `AS` is the value the restrictions start from and carry.
Suchergebnis OPTIMIERE(const SoloRegelwerte& r, Auswerter& aw, float AS = 0.0f);

// Descent and box search around `bestindex`; both may change with `optaufwand`. `AS` is
// carried through the restrictions as they are run in order. Returns the number of trials in
// the box.
int ABOPTIMIERUNG(const SoloRegelwerte& r, Auswerter& aw, Indexvektor& bestindex, float& optaufwand,
                  float& AS);

// Finish of a found design: material check, refinement, the final design rerun, welds and
// the girder file. Returns the final cost; an unwritable girder file ends the run with
// -4 and the cost of the design.
float ABSCHLUSS(const SoloRegelwerte& r, SoloBewertung& b, Auswerter& aw, Suchergebnis& e,
                const std::string& traegerdatei);

// One run after the transfer file.
Ergebnis lauf(const Uebergabe& u, const Bewertungsaufbau& aufbau);

}  // namespace torvel::optimiser::solo
