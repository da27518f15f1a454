#pragma once
// The cross-section page's inputs as plain C++: the weld throats limited before a box run.
#include <string>

#include "duo/files/Traeger.h"

namespace torvel::duo {

// A box's text as a number with either decimal sign; empty or no number counts 0.
float feldzahl(const std::string& text);

// Limits the throats Abmessung(12), (13) and (16) to what the thinner plate of each weld
// admits and writes them back with "."; an empty or zero throat takes the limit. True when the
// page is then marked changed (not under the 2025 edition, which leaves the boxes alone).
bool nahtmassbegrenzen(Trägerseite& s);

}  // namespace torvel::duo
