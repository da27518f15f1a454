#pragma once
// Von Mises proof lines of the single-girder section: the lines of the points the proof
// (Vergleichsbefund) chose and its failure block. The end carriage takes the shared rows
// (project::kopfträgermisesblock).
#include <span>

#include "project/report/Nachweisdruck.h"
#include "solo/compute/traeger/Traeger.h"

namespace torvel::solo {

// The lines of a computed proof; the failure block when a line fails.
void vergleichszeilen(const Vergleichswerte& w, const Vergleichsbefund& b,
                      std::span<const float> grenzspannung, project::Berichtsziel& ziel);

}  // namespace torvel::solo
