#pragma once
// Section-type codes of the girder forms: which crane family offers them and what each code
// band of a rule set holds.
#include <string>

#include "core/Querschnittscode.h"

namespace torvel::rules {

// The crane families and their rules folders under DATENBANK.
enum class Familie { Eintr = 1, Zweitr = 2, Wkatz = 3 };
const char* regelordner(Familie familie);

bool angeboten(Familie familie, core::Querschnittscode qtyp);

// Index of the last material list a form uses (1 to 4).
int letztewstliste(core::Querschnittscode qtyp);

// Which stiffeners St1 to St5 a form uses.
using core::Steifenbelegung;
using core::steifenInGebrauch;

// The dependency rule a new rule set of the form starts with.
std::string vorgabeabhängigkeitsregel(core::Querschnittscode qtyp);

}  // namespace torvel::rules
