#pragma once
// The cases of a single-girder optimiser run: the optimiser of the crane type with its
// exchange files, the section codes a run goes through, the folder the transfer file can
// name and the result file of a case. No window.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/Krantyp.h"
#include "project/pages/Optimierungslauf.h"

namespace torvel::solo {

// TORVELOPTSOLO for underslung-trolley and suspension cranes, TORVELOPTANG for angle
// trolleys; EOPTÜbergabe.dat and EOPTRückgabefile0.dat.
project::Optimierungsvariante optimierungsvariante(core::Krantyp krantyp);

// The codes of a run: versatz + erster to versatz + letzter, the forms the page lists for the
// crane type and rail position; each case is searched among the next ten codes
// (project::nächsterfall) within them.
struct Fallbereich {
    int16_t versatz = 0;
    int erster = 1;
    int letzter = 9;
};
// By crane type; for an angle trolley by the strut flag of its first trolley (0 two cells,
// 1 two webs) and the rail position (1 over the web, 2 over half the H-profile). None for a
// strut flag other than 0 or 1.
std::optional<Fallbereich> fallbereich(core::Krantyp krantyp, int strebe, int schienenort);

// Whether another case follows the finished case `code`.
bool fallfolgt(core::Krantyp krantyp, int code);

// The optimisers read the folder as one item of at most 256 characters: no comma in it.
bool übergabeordnerlesbar(const std::filesystem::path& pathopt);

// The result file of a case as the optimisers name it (Girder<n>, Girder<n>.dat from 10 on,
// girder<n>), found whatever its letter case.
std::optional<std::filesystem::path> ergebnisdatei(const std::filesystem::path& pathopt, int code);

}  // namespace torvel::solo
