#pragma once
// The governing trolley and wheel of a girder: of all trolleys and their wheels on the
// bridge's girder, the one with the largest wheel load from own weight and hoist load.
#include <cstdint>
#include <span>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

// Trolleys on the top flange (crane types 1 and 2). Wheel loads of set 3; the load
// length is 0.1 · D, at most 50, plus twice rail height and top-flange thickness.
// When no wheel sum is positive no trolley governs: k 0, D, G, Q, dG, dQ 0. With a track
// gauge of 0, dG and dQ are 0.
Maßgebendesrad hüllkurveträger(int16_t brücke, std::span<const project::Katzwerte> katzen,
                               float schienenhöhe, float gurtdicke, float katzspur);

// Trolleys on the bottom flange (crane types 3 and 4): a trolley hanging on both flanges
// of a girder (katzLa > 0) counts half its hoist load and gives the share s 0.5; no load
// length; the signs of dG and dQ are those of the other bridge.
Maßgebendesrad hüllkurveflansch(int16_t brücke, std::span<const project::Katzwerte> katzen,
                                float katzspur);

}  // namespace torvel::duo::statik
