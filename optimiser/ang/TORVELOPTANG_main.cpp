// TORVELOPTANG <transfer file>: the girder optimiser of angle-trolley cranes.

#include <iostream>

#include "optimiser/ang/AngLauf.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloErgebnis.h"

int main(int argc, char** argv) {
    using namespace torvel::optimiser;
    try {
        const Laufform form{solo::SOLOUEBERGABENAME, solo::SOLORUECKGABENAME,
                            solo::soloErgebniszeile, solo::soloFehlerzeile};
        return fuehreLaufAus(
            argc, argv, [](const Uebergabe& u) { return ang::lauf(u); }, std::cerr, form);
    } catch (...) {
        return AUSGANG_RUECKGABE;
    }
}
