#pragma once
// Rule values of the angle-trolley optimiser: seven dimension lists, the rail and H-profile
// records, four material groups, dependency rules and stiffener lists; the restrictions, the
// plate values of a position vector, the material lookup and the plate cost.

#include <cstdint>
#include <string>

#include "core/Fortran.h"
#include "optimiser/common/Feld.h"
#include "optimiser/common/Regelgrund.h"
#include "optimiser/solo/SoloLauf.h"

namespace torvel::optimiser::ang {

// List positions of a candidate: slots 1 to 7 HS, TS1, BO, TO, BU, TU, TS2; 8 to 11 the
// materials of bottom flange, top flange, web 1 and web 2; 12 to 16 the stiffener choices.
using Indexvektor = Feld<int32_t, 16>;

inline constexpr int LISTENZAHL = 7;
inline constexpr int WERKSTOFFZELLEN = 1000;

struct AngRegelwerte : Regelgrund<16> {
    // Rail record.
    float zwbieg = 0, ueberstandunten = 0, ausbreitungszuschlag = 0;
    int32_t schienemittragend = 0;
    float schienenhoehe = 0, schienenbreite = 0, schienenwert3 = 0, schienenwert4 = 0;
    float ausbreitungsfaktor = 1, tragschienenhoehe = 0, tragschienenbreite = 0;

    // H-profile records (codes 111 to 119 and above 220).
    Feld<float, 5> hprofilwerte;
    std::string hprofiltext1, hprofiltext2, hprofilmaterial;
    float fyhprofil = 0, kostenhprofil = 0;

    // Material groups: 1 bottom flange, 2 top flange, 3 web 1, 4 web 2.
    Feld<float, 4> materialzahl;
    Feld<std::string, 10> materialname[4];
    Feld<int32_t, 10> materialzeilen[4], materialanfang[4];
    Feld<float, WERKSTOFFZELLEN> materialwerte;

    // Codes below 200 with the order's wheel record: the horizontal wheels' distance from the
    // edge of the top flange's outstand next to web 2, and whether the 2025 weld beside them
    // is proved (0: no such wheels).
    float radrandabstand = 0;
    bool naht2025 = false;

    // Entries of the stiffener list of search slot `slot` (12 to 16).
    int steifeneintraege(int slot) const { return listenlaenge(slot - 3) / 4; }
};

// The four section families: 11 to 19, 111 to 119, 211 to 219, 221 to 229.
bool bekannterWinkelQuerschnitt(core::Querschnittscode q);

// Slots the search uses: 11 and one per stiffener list.
inline int variablenzahl(const AngRegelwerte& r) { return 11 + r.steifenlistenzahl; }

// Reads the rule file and the material file. A record that cannot be read, a table it would
// overfill, a section code outside the four families or a rule the program cannot apply ends
// the run with the rule file's code.
void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, AngRegelwerte& r);

// Applies the dependency rules once in table order, then the top flange width rule and, with
// horizontal wheels, the outstand they need: beyond their distance and the web (the flange
// bending's range) and, for the 2025 weld, room for a weld beside them; raises positions,
// sets the stiffener slots and AS. Variable 7 is AS, 8 is TS2 (list 7).
// restriktionok 0 at the first rule that cannot be met.
void RESTRIKTION(const AngRegelwerte& r, Indexvektor& index, float& AS, float& restriktionok);

struct Entwurf {
    Indexvektor index;
    float HS = 0, TS1 = 0, BO = 0, TO = 0, BU = 0, TU = 0, TS2 = 0, HS2 = 0;
    float AS = 0, asoben = 0;
    Feld2<float, 4, 5> steifenwerte;  // (value, record): position in percent, three dimensions
    float steifenaufwand = 0;
};

// Fills `e` from `index` (AS as given; asoben a copy of it).
void GRNAM(const AngRegelwerte& r, const Indexvektor& index, float AS, Entwurf& e);

// Yield strength and cost factor of a plate of material group `gruppe` (2, 3, 4; anything
// else group 1). False when no line of the choice fits: the candidate is not to be used.
bool WSTWERT(const AngRegelwerte& r, int gruppe, int wahl, float dicke, float breite, float& fy,
             float& kostenfaktor);

// Run constants from the span alone (this girder has no cantilevers) and the rule values.
using solo::Laufkonstanten;
Laufkonstanten laufkonstanten(const AngRegelwerte& r, float spannweite);

// Yield strengths, cost factors and limit stresses of one design's four plates.
struct Werkstoffwerte {
    float fyug = 0, kostenfaktorug = 0, fyog = 0, kostenfaktorog = 0;
    float fysteg = 0, kostenfaktorsteg = 0, fysteg2 = 0, kostenfaktorsteg2 = 0;
    float frdug = 0, frdog = 0, frdsteg = 0, frdsteg2 = 0, frdog2 = 0;
    float frdprofilog = 0, frdprofilsteg = 0, fyprofil = 0, fymin06 = 0, fymin09 = 0;
};
// The four lookups and the limit stresses; false when a plate has no material line.
bool werkstoffwerte(const AngRegelwerte& r, const Laufkonstanten& c, const Entwurf& e,
                    Werkstoffwerte& w);

// Plate cost in t for cost factors 1: both webs with their own widths and thicknesses.
void AUFWAND(float& aufwand, float kostenfaktorug, float kostenfaktorog, float kostenfaktorsteg,
             float kostenfaktorsteg2, float spannweite, float HS, float HS2, float BO, float BU,
             float TS1, float TS2, float TU, float TO);

// Diaphragm cost: the rectangle HS2 × AS.
float schottaufwand(float kostenfaktorog, float schottgewichtsfaktor, float HS2, float AS);

// Stiffeners, plates and diaphragms of a design.
float testaufwand(const Laufkonstanten& c, float spannweite, const Entwurf& e,
                  const Werkstoffwerte& w);

}  // namespace torvel::optimiser::ang
