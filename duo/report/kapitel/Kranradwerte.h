#pragma once
// What the crane-wheel proof takes of crane data, base data and end carriage (track
// clearance, rail head width, wheel diameter, guide kind and guide width) and of the runway
// loads (the design forces of wheel and guide roller); prints nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"

namespace torvel::duo::bericht {

struct Dsgwerte {
    float spurspielalt = 0;   // track clearance x [mm]
    float kopfbreitealt = 0;  // rail head width bh [mm]; suspension crane: the running width
    float Dradalt = 0;        // wheel diameter Dw [mm]
    int16_t führungalt = 0;   // 0 wheel flanges, 1 guide rollers
    float führungsweite = 0;  // [mm]
    float ktl10 = 0;          // suspension-crane end carriage only
    // Which parts were read: the crane data, the base data and the end-carriage record.
    bool krandaten = false, basisdaten = false, kopfträger = false;
};

// Dradalt, führungsweite and ktl10 keep their values when the end-carriage record of the
// crane type is missing or unreadable; the suspension crane's guide width counts from the
// wheel base radstand. The base data set z.kranform() again; without them message 100 with
// their path, bh 0 and the crane type as it was.
void Dsglesen(Berichtszustand& z, const std::string& ktname, float radstand, Dsgwerte& w);

// FSd0,s [kN]: the largest wheel load of row 15 over wheels 1 to 8; the suspension crane's
// wheel takes half of it, a quarter when its end carriage has ktl10.
float radkraft(core::Krantyp krantyp, const Radlasttabelle& radlast, float ktl10);

}  // namespace torvel::duo::bericht
