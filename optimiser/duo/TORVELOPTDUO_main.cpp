// TORVELOPTDUO <transfer file>: the double-girder girder optimiser.

#include <iostream>

#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/DuoLauf.h"

int main(int argc, char** argv) {
    try {
        return torvel::optimiser::fuehreLaufAus(argc, argv, torvel::optimiser::duo::lauf,
                                                std::cerr);
    } catch (...) {
        return torvel::optimiser::AUSGANG_RUECKGABE;
    }
}
