#pragma once
// What several proofs share: the static chapter's data and run record, the design-force
// tables, the load combinations of groups A, B and C with the frame their evaluators follow,
// the stresses at the stress points, the box section's buckling group, the buffer impacts,
// the runway's wheel-load tables and the skewing forces, the wheel-load engine and the sections
// of end-stop bar and coupling.
// The one header of this area that the rest of the program includes.
#include "duo/compute/statik/Kastenbeulgruppe.h"
#include "duo/compute/statik/KombinationenAB.h"
#include "duo/compute/statik/KombinationenC.h"
#include "duo/compute/statik/Kombinationsrahmen.h"
#include "duo/compute/statik/Kopftraegerpuffer.h"
#include "duo/compute/statik/Kraeftetafel.h"
#include "duo/compute/statik/Kranbahnwerte.h"
#include "duo/compute/statik/Punktspannungen.h"
#include "duo/compute/statik/Radlastenberechnen.h"
#include "duo/compute/statik/Schraeglaufkraefte.h"
#include "duo/compute/statik/Stabquerschnitt.h"
#include "duo/compute/statik/Statikdaten.h"
#include "duo/compute/statik/Statikrechnung.h"
