#pragma once
// Rule values of the single-girder optimiser: value lists, limits, materials, dependency
// rules and stiffener lists; the restrictions on a candidate's list positions and the plate
// values of a position vector.

#include <cstdint>
#include <string>

#include "core/Fortran.h"
#include "optimiser/common/Feld.h"
#include "optimiser/common/Regelgrund.h"

namespace torvel::optimiser::solo {

// List positions of a candidate: slots 1 to 6 the plates, 7 and 8 the materials, 9 to 11
// the stiffener choices.
using Indexvektor = Feld<int32_t, 14>;

// γm of the factors a strength is multiplied by; a limit fy / γm is statics::widerstandsgrenze.
inline constexpr float GAMMAM = 1.1f;

struct SoloRegelwerte : Regelgrund<14> {
    float materialzahl1 = 0, materialzahl2 = 0;
    Feld<std::string, 10> materialname1, materialname2;
    Feld<int32_t, 10> materialzeilen1, materialzeilen2, materialanfang1, materialanfang2;
    Feld<float, 500> materialwerte;

    // Entries of the stiffener list of search slot `slot` (9 to 11).
    int steifeneintraege(int slot) const { return listenlaenge(slot) / 4; }
};

// The section codes of the program.
bool bekannterSoloQuerschnitt(core::Querschnittscode q);

// Slots the search uses for a section code: 8, 9, 10 or 11.
int variablenzahl(core::Querschnittscode q);

// Reads the rule file and the material file. A record that cannot be read, a table it would
// overfill, a section code other than 1 to 6 or a rule naming a variable without values
// ends the run with the rule file's code.
void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, SoloRegelwerte& r);

// Applies the dependency rules once in table order, then the top flange width rule; raises
// positions, sets the stiffener slots and AS. restriktionok 0 at the first rule that cannot
// be met (also a stiffener position outside its list).
void RESTRIKTION(const SoloRegelwerte& r, Indexvektor& index, float& AS, float& restriktionok);

// Plate values, stiffener records and stiffener cost of a position vector.
struct Entwurf {
    Indexvektor index;
    float HS = 0, TS1 = 0, BO = 0, TO = 0, BU = 0, TU = 0, steghoehe = 0;
    float AS = 0, asoben = 0;
    Feld2<float, 4, 3> steifenwerte;  // (value, slot): position in percent, three dimensions
    float steifenaufwand = 0;
    float anahtug = 0;  // throat of the bottom welds under the wheels; 0: the rules' largest
};

// Fills `e` from `index` (AS as given, asoben from it).
void GRNAM(const SoloRegelwerte& r, const Indexvektor& index, float AS, Entwurf& e);

}  // namespace torvel::optimiser::solo
