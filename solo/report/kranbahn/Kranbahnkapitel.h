#pragma once
// The runway-load chapters' entry in the report run: the run's values turned into the
// runway computation's request and back.
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/report/Berichtsablauf.h"

namespace torvel::solo {

// The request for the report's project: folders, crane type and the connection kind of the
// project's end carriage (1: no connection mass).
Kranbahnauftrag kranbahnauftrag(const Berichtszustand& z);

// Sets Kranbahnlasten and KranbahnlastenEC in p; both print on the run's output object, the
// first also leaves KtAsymm in the report's state.
void kranbahnkapitelsetzen(Kapitelprozeduren& p);

}  // namespace torvel::solo
