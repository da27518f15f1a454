#pragma once
// Evaluation of one single-girder candidate: materials, section, loads, serviceability, static,
// fatigue and cantilever proofs, penalty and cost.

#include <cstdint>

#include "optimiser/solo/SoloAuftrag.h"
#include "optimiser/solo/SoloLastfaelle.h"
#include "optimiser/solo/SoloNachweis.h"
#include "optimiser/solo/SoloRegeln.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::solo {

// Material tables of the rule values: group 1 top flange and webs, group 2 bottom flange;
// line L of the material file in cells 4L-3..4L (thickness, fy, width limit, cost factor).
struct Materialtabellen {
    Feld<int32_t, 10> materialanfang1, materialzeilen1, materialanfang2, materialzeilen2;
    Feld<float, 500> materialwerte;
};

// Yield strength and cost factor of a plate: the first line of the choice with exactly this
// thickness whose width limit is 0 or above the width. False when none applies (or the choice
// or its lines lie outside the tables); the outputs are then left alone.
bool WSTWERT(const Materialtabellen& m, int gruppe, int wahl, float dicke, float breite, float& fy,
             float& kostenfaktor);

// Rule values and run constants the evaluation reads; fixed during the search.
struct Bewertungsregeln {
    core::Querschnittscode querschnittstyp = 1;
    float tanstegwinkel = 0, cosstegwinkel = 1, schotthmass = 0;
    float anahtug = 0, anahtog = 0;
    int ugurtdurchgeschweisst = 0;
    float fynaht = 0;  // the rules' weld metal fy
    // The stiffener records as the girder file states them: web angle in degrees, panel
    // length, the stiffener numbers of the slots (0: none).
    float stegwinkel = 0, schottabstand = 0;
    Feld<int32_t, 5> steifennummer;
    float zielbiegung1 = 0, zielbiegung2 = 0;  // permissible deflections, mm
    float zielfrequenz1 = 0, zielfrequenz2 = 0;
    float eigengewichtsfaktor = 0, schottgewichtsfaktor = 0;
    float fyfaktor = 0, fydickfaktor = 0;
    Materialtabellen material;
};

// The run constants from the span, the diaphragms and the partial factors.
void laufkonstanten(const Auftragswertesatz& a, float schottdicke, float schottabstand,
                    float gammasug, Bewertungsregeln& r);

// Everything one evaluation writes; one per worker, nothing allocated.
struct Bewertungskontext {
    float steghoehe = 0, asoben = 0;
    float fyug = 0, kostenfaktorug = 0, fyog = 0, kostenfaktorog = 0, fysteg = 0;
    float kostenfaktorsteg = 0;
    section::Einheitsspannungen spannungspunkte;
    section::Querschnittswerte q;
    int spannungspunktzahl = 0;
    Traegergewicht gewicht;
    Schnitttabelle schnittgroessenohnefaktoren, schnittgroessenkragarm;
    Beschleunigungswerte beschleunigung;
    Puffer puffer;
    Funktionalwerte funktional;
    Schnittgroessen schnittgroessen;
    float radlast1 = 0, radlast2 = 0;
    Nachweiswerte nachweis;
    Verletzung verletzung;
    float strafe = 0, testaufwand = 0;
};

// Strafe: penalty form of the search; JaNein: pass/fail form of the refinement; Werkstoff:
// pass/fail without the deflection and frequency limits (bottom-flange material check).
enum class Bewertungsform { Strafe, JaNein, Werkstoff };

// The weld metal of the candidate's welds: its plates' grades (group 1 of slot 7, group 2 of
// slot 8) matched, or the rules' where that is stronger.
float nahtwerkstoff(const Bewertungsregeln& r, const Entwurf& e);

// Evaluates `e` as GRNAM and RESTRIKTION leave it (its material choices in index slots 7 and
// 8; the web height is taken from HS). With Bewertungsform::Strafe the slots of `verletzung`,
// `strafe` and `testaufwand` are set; with JaNein the proofs stop at the first exceeded check.
// Returns false when the candidate is to be rejected: a material row is missing, a value is not
// finite, or (JaNein) a limit or proof is exceeded.
bool BEWERTE(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e,
             Bewertungsform form, Bewertungskontext& k);

// Tries the bottom flange of the best design `e` one material lower (precondition: its choice
// is above the first). When the design then passes every static, cantilever and fatigue proof,
// the choice goes down by one, `optaufwand` becomes its cost and the result is true; otherwise
// nothing changes. `k` is working space.
bool WSTUGCHECK(const Bewertungsregeln& r, const Auftragswertesatz& a, Entwurf& e,
                float& optaufwand, Bewertungskontext& k);

// Cost of `e` with the material cost factors `k` holds (the one cost routine).
float kosten(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e,
             const Bewertungskontext& k);

// Material lookups of `e` into `k` (fy and cost factors of the three plates); false when a row
// is missing.
bool werkstoffe(const Bewertungsregeln& r, const Entwurf& e, Bewertungskontext& k);

}  // namespace torvel::optimiser::solo
