#pragma once
// The cross-section page's inputs as plain C++: the weld throats limited before a box run and
// the mass of one metre of girder on the result sheets.
#include <filesystem>
#include <string>

#include "duo/files/Traeger.h"

namespace torvel::duo {

// A box's text as a number with either decimal sign; empty or no number counts 0.
float feldzahl(const std::string& text);

// Limits the throats Abmessung(12), (13) and (16) to what the thinner plate of each weld
// admits and writes them back with "."; an empty or zero throat takes the limit. True when the
// page is then marked changed (not under the 2025 edition, which leaves the boxes alone).
bool nahtmassbegrenzen(Trägerseite& s);

// kg per metre of a box girder: its diaphragms, its area a (mm²) and, for the families with a
// rail that does not co-act, the rail boxes and the catalogue rail.
float kastenmetermasse(const Trägerseite& s, float a, const std::filesystem::path& pathtext);

// kg per metre of an H-profile girder of area a (mm²), with a catalogue rail that does not
// co-act.
float hprofilmetermasse(float a, bool schienemittragend, const std::string& aschhp,
                        const std::filesystem::path& pathtext);

}  // namespace torvel::duo
