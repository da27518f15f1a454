#pragma once
// Optimiser inputs in the optimisation page's layout (CRLF, one record a line), made up for
// the tests and benches (the sample projects ship the page's own files).
//
// Underslung trolley: span 12 000 mm, one 5 t trolley of 600 kg, crane 3 000 kg without the
// girder, indoors; codes 1 to 6. Suspension crane: 9 000 mm between the suspension points,
// cantilevers 2 000 and 1 500 mm, both cantilever tables, the second without local wheel
// checks.

#include <string>

namespace torvel::optimiser::solo::test {

// Rule file "regelwerte<code>.dat": plate lists, limits (deflection span/800 and span/1000,
// frequencies 3 and 4 Hz), two materials for top flange and webs, one for the bottom flange,
// the web spacing rule AS = BU - 2·TS1 - 200 and no raising rule, the stiffener lists of the code.
std::string beispielregeln(int code);
// Material file "regelWstwerte<code>.dat": every listed thickness for each material.
std::string beispielwerkstoffe();
// Order file "auftragswerte0.dat" of the underslung-trolley (false) or suspension crane (true).
std::string beispielauftrag(bool haengekran);

}  // namespace torvel::optimiser::solo::test
