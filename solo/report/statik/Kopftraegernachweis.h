#pragma once
// The static proof of the two end carriages printed: per end carriage its internal forces at
// the connection (side A and B) and, for every load combination of groups A, B and C that
// solo/compute/kopftraeger/Kopftraegerbeweis builds, the design forces, the stresses at the
// section's points with the von Mises, weld and plate-buckling lines as the record found them, and
// the crane and trolley buffer strokes, on the report's output object.
#include <array>
#include <cstdint>
#include <vector>

#include "project/report/Berichtslauf.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/kopftraeger/Kopftraeger.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/report/statik/Kopftraegerkombination.h"

namespace torvel::solo::statik {

// Shared with the connection proof: the trolleys' wheel positions at end carriage kt on one
// line, the labels of the basic load cases and the rows they go with.
void katzpositionen(int16_t anzahlkatzen, const Radorte& radort, int16_t kt);
void grundlastmarken(int16_t anzahlkatzen);
std::vector<int16_t> grundlastzeilen(int16_t anzahlkatzen);

// The proof of the chosen end carriages; sgrktA and sgrktB (index 1, 2) are both end
// carriages' tables as kopfträgerlastfälle left them; rows 15 and 16 are rewritten; fern
// the tables with the trolleys at the far end (kopfträgerbeweis).
void kopfträgernachweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                        Schnittkrafttabelle (&sgrktA)[3], Schnittkrafttabelle (&sgrktB)[3],
                        project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax,
                        Fernlastfälle fern = {});

}  // namespace torvel::solo::statik
