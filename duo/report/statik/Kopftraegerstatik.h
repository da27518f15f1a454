#pragma once
// The static proof of the two end carriages: basic internal forces, and for every load
// combination of groups A, B and C the design forces, buffer travels, stresses and the von
// Mises, weld and plate-buckling lines, printed on the report's output object from the
// proof's record (duo/compute/Kopftraegerbeweis).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "duo/compute/kopftraeger/Kopftraeger.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo::statik {

// What the chapter's dispatcher hands to the end-carriage proof.
using Kopfträgerstatikdaten = Kopfträgerbeweisdaten;

// The buffer-travel line of C4: travel against its limit, on failure text 261 in red at
// 80 mm and one failure-list line. katze: the trolley's ("umaxka"), else the crane's.
void pufferwegausgabe(float weg, float grenze, bool katze, project::Berichtslauf& lauf,
                      const std::string& fehlertext0);

// The proof (kopfträgerbeweis) printed with the end-carriage lines; inhaltzähler counts the
// contents entries of the run, one per end carriage.
Kopfträgerpuffer kopfträgerstatik(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
                                  int16_t& inhaltzähler);

}  // namespace torvel::duo::statik
