#pragma once
// The drives chapter of the double-girder report: head, drives and buffers, then the
// wheel/rail contact of the crane wheels with their guide rollers and of the trolley wheels.
#include <functional>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

void Antriebsdatenausgabe(Berichtszustand& z);

// The two wheel parts the chapter runs after the buffers; kranrad returns false when the
// chapter ends there.
struct Radteile {
    std::function<bool(Berichtszustand&)> kranrad;
    std::function<void(Berichtszustand&)> katzrad;
};
void Antriebsdatenausgabe(Berichtszustand& z, const Radteile& teile);

}  // namespace torvel::duo::bericht
