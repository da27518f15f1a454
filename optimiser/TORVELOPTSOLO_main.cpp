// TORVELOPTSOLO <transfer file>: the single-girder girder optimiser (underslung trolley and
// suspension crane).

#include <iostream>

#include "optimiser/RunFrame.h"
#include "optimiser/SoloAuswertung.h"
#include "optimiser/SoloErgebnis.h"
#include "optimiser/SoloLauf.h"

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
