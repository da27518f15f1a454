// TORVELOPTSOLO <transfer file>: the single-girder girder optimiser (underslung trolley and
// suspension crane).

#include <iostream>

#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloAuswertung.h"
#include "optimiser/solo/SoloErgebnis.h"
#include "optimiser/solo/SoloLauf.h"

int main(int argc, char** argv) {
    using namespace torvel::optimiser;
    try {
        const Laufform form{solo::SOLOUEBERGABENAME, solo::SOLORUECKGABENAME,
                            solo::soloErgebniszeile, solo::soloFehlerzeile};
        return fuehreLaufAus(
            argc, argv, [](const Uebergabe& u) { return solo::lauf(u, solo::soloauswertung); },
            std::cerr, form);
    } catch (...) {
        return AUSGANG_RUECKGABE;
    }
}
