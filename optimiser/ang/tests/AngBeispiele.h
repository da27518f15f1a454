#pragma once
// Rule inputs of the angle-trolley sample project ("Winkelkatzkran") made up in the optimisation
// page's layout (CRLF, one record a line) for the tests and benches; the sample ships the
// page's own files.
//
// Span 14 000 mm, one 5 t trolley (WK 5t) running on a 50 × 60 rail counted in the section,
// indoors; codes 15 (box), 115 (box with half a HEB 200), 215 (angle-trolley box with a
// 30 × 40 track bar) and 225 (the same with the H-profile), each with web stiffeners St1 to St4.

#include <string>

namespace torvel::optimiser::ang::test {

inline constexpr int BEISPIELCODES[] = {15, 115, 215, 225};

// Rule file "regelwerte<code>.dat": plate lists, limits (span/800, span/1000, 2 and 3 Hz), the
// bottom flange in S235 or S355, top flange and webs in S355 / S235, the rules TS2 >= 0.15·TO
// (codes below 200) and AS = BU - 100, four stiffener lists.
std::string beispielregeln(int code);
// Material file "regelWstwerte<code>.dat": every listed thickness for each material choice.
std::string beispielwerkstoffe();
// An order file "auftragswerte0.dat" with the trolley's wheel data (strut flag 1) and 23 weld
// details.
std::string beispielauftrag();
// An order file without the wheel record after the date, as pages before it wrote them: the
// wheel forces then come from the trolley's own couple, for which the generator's rules were
// made.
std::string ohneRadsatz(const std::string& auftrag);

}  // namespace torvel::optimiser::ang::test
