// TORVELOPTSOLO <transfer file>: the single-girder girder optimiser (underslung trolley and
// suspension crane).

#include <iostream>

#include "optimiser/RunFrame.h"
#include "optimiser/SoloErgebnis.h"
#include "optimiser/SoloLauf.h"

namespace {

using namespace torvel::optimiser;

// The candidate evaluation of the run, built from the rule values and the order file.
std::unique_ptr<solo::SoloBewertung> bewertungsaufbau(const solo::SoloRegelwerte&,
                                                      torvel::core::ListInput&) {
    throw Laufende(Fehlercode::AUFTRAGSDATEI, "Auftragswerte: keine Auswertung eingebunden");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Laufform form{solo::SOLOUEBERGABENAME, solo::SOLORUECKGABENAME,
                            solo::soloErgebniszeile, solo::soloFehlerzeile};
        return fuehreLaufAus(
            argc, argv, [](const Uebergabe& u) { return solo::lauf(u, bewertungsaufbau); },
            std::cerr, form);
    } catch (...) {
        return AUSGANG_RUECKGABE;
    }
}
