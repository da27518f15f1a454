#pragma once
// The local flange stresses under the trolley wheels as the static chapter prints them before
// the girder proof: the sketch of the flange with its stress points, the governing trolley,
// and the stresses per kN of wheel load at the points 0 to 3. For the angle trolley also the
// governing wheel pair, its wheel geometry and the load-spread length.
#include <array>
#include <cstdint>

#include "project/report/Berichtslauf.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Traeger.h"

namespace torvel::solo::statik {

// The sketch of the angle trolley's flange: wheel from below, points 0 to 3, force R upwards.
// Scale left, scale top and the current y are restored; the y moves 10 mm and one line on.
void zeichneflanschpunkte2();

// Computes the flange (flanschrechnen) and prints the block; a geometry the flange formulas cannot
// take prints a "not proved" line and enters it in the run's failure list.
void flanschblock(Statikkontext& k, project::Berichtslauf& lauf);

}  // namespace torvel::solo::statik
