#pragma once
// What the proofs of the static chapter share: the load combinations and which of them a proof
// builds, the chapter's set-up and the record its sections share during a run, the stresses of one
// force row, the plate buckling of a welded section's panels, copies between arrays of one layout,
// and the values the order file and the fatigue loads take from the project alone. The one header
// of solo/compute/statik/ that the rest of the program includes. Plain C++.

#include "solo/compute/statik/Auftragsrechnung.h"
#include "solo/compute/statik/Feldkopie.h"
#include "solo/compute/statik/Kombinationen.h"
#include "solo/compute/statik/Kombinationsplan.h"
#include "solo/compute/statik/Statikeinrichtung.h"
#include "solo/compute/statik/Statikkontext.h"
#include "solo/compute/statik/Stegbeulgruppe.h"
#include "solo/compute/statik/Zeilenspannung.h"
