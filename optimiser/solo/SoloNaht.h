#pragma once
// Weld throats of the single-girder optimiser's final design.

#include "optimiser/solo/SoloAuftrag.h"
#include "optimiser/solo/SoloLastfaelle.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::solo {

// Weld rule values the sizing reads.
struct Nahtregeln {
    int doppelkehl = 0;             // 1: double fillet welds
    int ugurtdurchgeschweisst = 0;  // 1: bottom-flange weld fully penetrated
    float frdnaht = 0;              // limit stress of the weld material
};

// Smallest bottom-flange throat, from the rule file's value (or its bound) down to 2 mm, that
// holds in all ten load cases of `U`; the top-flange throat limited to it. `f` is the web's
// limit stress fy/gammam. `anahtug` and `anahtog` come in as the rule file's values.
void NAHTDICKEN(const Auftragswertesatz& a, const Schnitttabelle& U, const Beschleunigungswerte& b,
                float pufferverzoegerung, float BU, float AS,
                const section::Einheitsspannungen& spannungspunkte, float TO, float TU, float TS1,
                float f, const Nahtregeln& n, float& anahtug, float& anahtog);

}  // namespace torvel::optimiser::solo
