#pragma once
// The chapter "Statische Festigkeit" of TorvelSolo: the completion check, the set-up, the
// local flange stresses, the girder proof, the cantilevers, the end-carriage frame and proofs,
// the connection and the wheel proofs.
#include <array>
#include <cstdint>
#include <string>

#include "project/report/Berichtslauf.h"
#include "solo/compute/statik/Statik.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo::statik {

// The completion flags 0, 1, 2, 4 and 5 by the captions of their buttons.
using Tastenbeschriftung = std::array<std::string, 6>;

// The chapter on the current output object. deltasumme receives the offset after the last
// contents line; the report state keeps KtAsymm and ktanschluss as the run left them.
void StatikNachweis(Berichtszustand& z, int16_t& deltasumme, bool nurmax, int16_t Ktwahl,
                    const Tastenbeschriftung& tasten);

// Print text 39 and the wheel positions of the trolleys in the governing position.
void radortausgabe(const Statikkontext& k);

}  // namespace torvel::solo::statik
