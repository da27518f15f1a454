#pragma once
// The candidate evaluation of a TORVELOPTSOLO run: rule values and order values bound to the
// search's evaluation interface.

#include <memory>

#include "core/SeqText.h"
#include "optimiser/solo/SoloBewertung.h"
#include "optimiser/solo/SoloLauf.h"

namespace torvel::optimiser::solo {

// The evaluation's rule values from the run's rule record and the order values.
void bewertungsregeln(const SoloRegelwerte& r, const Auftragswertesatz& a, Bewertungsregeln& b);

// Reads the order file and builds the evaluation of the run (the run's Bewertungsaufbau).
std::unique_ptr<SoloBewertung> soloauswertung(const SoloRegelwerte& r, core::ListInput& auftrag);

}  // namespace torvel::optimiser::solo
