#pragma once
// Evaluation of one angle-trolley candidate: materials, section, internal forces, deflection
// and frequencies, every load case with its static proof, the fatigue proof, penalty and
// cost. Allocation-free; one context per worker.

#include "optimiser/ang/AngAuftrag.h"
#include "optimiser/ang/AngErgebnis.h"
#include "optimiser/ang/AngNachweis.h"
#include "optimiser/ang/AngQuerschnitt.h"
#include "optimiser/ang/AngRegeln.h"
#include "optimiser/solo/SoloLauf.h"

namespace torvel::optimiser::ang {

using solo::Gebrauchsgrenzen;

// What a run's evaluation reads and never changes.
struct Bewertungsregeln {
    const AngRegelwerte* r = nullptr;
    const Auftragswertesatz* a = nullptr;
    Laufkonstanten c;
    Gebrauchsgrenzen g;                   // deflections in mm
    core::Querschnittscode uebergabetyp;  // the transfer file's code: the stiffener layout
};
Bewertungsregeln bewertungsregeln(const AngRegelwerte& r, const Auftragswertesatz& a);

// One worker's working values; the local flange coefficients keep their last values between
// candidates of codes 200 and above, as the search leaves them.
struct Bewertungskontext {
    Werkstoffwerte w;
    Querschnitt s;
    section::Kernstatus status = section::Kernstatus::gerechnet;
    Schnitttabelle U;
    float feldgewicht = 0, traegermasse = 0, radabstand = 0;
    std::optional<Winkelradwerte> rad;  // the report's wheel values, with the order's record
    Feld<float, 6> flansch;             // sxsteg, systeg, sxrad, syrad, sxrand, stegrad
    Beschleunigungswerte b;
    Puffer p;
    Funktionalwerte f;
    Nachweiswerte d;
    Radkraefte rk;
    Schnittgroessen S;
    Verletzung verletzung;
    float strafe = 0, testaufwand = 0;
};

enum class Bewertungsform {
    Strafe,  // search: penalty (plain sum of the 22 slots) and cost
    JaNein,  // refinement: true only when every check holds and the cost is below `grenze`
};

// False when the candidate is rejected: a plate without a material line, a section of more
// than one cell (k.status says so), a penalty that is not finite, or in the pass/fail form a
// failed check or a cost not below `grenze`. The design's asoben is used as it stands.
bool BEWERTE(const Bewertungsregeln& br, const Entwurf& e, Bewertungsform form,
             Bewertungskontext& k, float grenze = 0.0f);

// The final design's own values for the girder file: its section, then the welds sized under
// its own internal-force table, accelerations, buffer deceleration and wheel distance. False
// when the design cannot be evaluated (no material line, more than one cell).
bool endwerte(const Bewertungsregeln& br, const Entwurf& e, Bewertungskontext& k, Endwerte& w);

}  // namespace torvel::optimiser::ang
