#pragma once
// Rule and material files of the single-girder optimiser as the optimisation page writes
// them, and rule values built in code.

#include <initializer_list>
#include <string>

#include "optimiser/solo/SoloRegeln.h"

namespace torvel::optimiser::solo::test {

struct RegelOptionen {
    int code = 2;
    std::string listen =  // lengths 5, 4, 6, 4, 6, 5
        "6\r\n5\r\n500 550 600 650 700\r\n4\r\n5 6 8 10\r\n6\r\n200 250 300 350 400 450\r\n"
        "4\r\n6 8 10 12\r\n6\r\n200 250 300 350 400 450\r\n5\r\n8 10 12 15 20\r\n";
    std::string festwerte = "0 20 6 2500 100\r\n";
    std::string werkstoffe1 = "2\r\n\"S235JR\" 2 1\r\n\"S355J2\" 2 3\r\n";
    std::string werkstoffe2 = "1\r\n\"S355J2+N\" 3 5\r\n";
    std::string regeln = "0\r\n";
    std::string steifen =  // one list (St1 at 25 %) of three entries
        "1\r\n1\r\n25\r\n1\r\n3\r\n12\r\n60 6 0 10 80 8 0 12 100 10 0 15\r\n";
    std::string schluss;  // weld material record
};

// Rule file "regelwerte<n>.dat".
std::string regeldatei(const RegelOptionen& o = {});
// Material file: group 1 lines 1-4, group 2 lines 5-7.
std::string werkstoffdatei();

// Rule values assembled in code: lists 1 to 6, one material per group with every listed
// thickness at fy 355 and cost factor 1, stiffener lists for the slots 9 to 11.
struct Regelbau {
    SoloRegelwerte r;
    explicit Regelbau(int code, float stegwinkel = 0.0f, float ueberstand = 0.0f);
    Regelbau& liste(int k, std::initializer_list<float> werte);
    // Stiffener list of slot `slot` (9 to 11): entries of four values.
    Regelbau& steifen(int slot, float lage, std::initializer_list<float> werte);
    // Rule r: type and its eight operands.
    Regelbau& regel(int nr, float typ, std::initializer_list<float> operanden);
};

// A vector with the given first slots, the rest 1.
Indexvektor index(std::initializer_list<int> slots);

}  // namespace torvel::optimiser::solo::test
