#pragma once
// Static, plate-buckling, cantilever and fatigue proofs of one single-girder candidate, each in
// a penalty form (raises slots of the exceedance vector) and a pass/fail form (1 at the first
// exceeded check), both from one code.

#include "core/Querschnittscode.h"
#include "optimiser/solo/SoloAuftrag.h"
#include "optimiser/solo/SoloLastfaelle.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::solo {

inline constexpr int VERLETZUNGSPLAETZE = 20;
using Verletzung = Feld<float, VERLETZUNGSPLAETZE>;

// What the proofs read of the candidate: unit stresses, local flange coefficients, plates,
// limits and the weld and stiffener rule values.
struct Nachweiswerte {
    const section::Einheitsspannungen* spannungspunkte = nullptr;  // (value, point)
    int spannungspunktzahl = 0;
    core::Querschnittscode querschnittstyp = 1;
    float sxsteg = 0, systeg = 0, sxrad = 0, syrad = 0, sxrand = 0, stegrad = 0;
    float HS = 0, BU = 0, AS = 0, BO = 0, asoben = 0, TO = 0, TU = 0, TS1 = 0;
    float radrandabstand = 0;
    // The fatigue proof's local flange stresses per kN of wheel load over the trolleys, as the
    // report takes them: the largest along the web junction, the smallest across it and the
    // last trolley's at the free edge.
    float ermsxsteg = 0, ermsysteg = 0, ermsxrand = 0;
    float frdug = 0, frdug2 = 0, frdog = 0, frdsteg = 0, fyog = 0, fysteg = 0;
    float anahtug = 0, anahtog = 0;
    int ugurtdurchgeschweisst = 0;
    // 2025 edition: the bottom welds under the wheels proved as the report proves them, over
    // the length between the wheels' edge distances, against the weld metal's fw.
    int naht2025 = 0;
    float fwnaht = 0, nahtlaenge = 0;
    float steifenlage1 = 0, steifenlage2 = 0;  // per cent of HS from the bottom of the web
};

// Span: one load case.
void NACHWEIS(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
              Verletzung& verletzung);
int NACHWEIS1(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2);

// Cantilever proof section: one load case; `ohnerad` other than 0 skips the wheel checks.
void NACHWEISKA(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
                int ohnerad, Verletzung& verletzung);
int NACHWEISKA1(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
                int ohnerad);

// Stress ranges of the weld details of the order against their limits.
void ERMUDNACHWEIS(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, Verletzung& verletzung);
int ERMUDNACHWEIS1(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d);

}  // namespace torvel::optimiser::solo
