#pragma once
// Input files of the double-girder optimiser as the optimisation page writes them.

#include <string>

namespace torvel::optimiser::test {

struct AuftragOptionen {
    int krantyp = 1;
    int code = 13;
    bool wind = false;
    std::string streckenlasten;  // record 7 and its rows
    std::string einzellasten;    // record 9 and its rows
    float kragarm1 = 1500, kragarm2 = 2500;
    std::string durchbiegung = "1e15,0,2e14";  // numerators of suchauftrag()
    std::string katzräder = "0\r\n";           // the trolley wheels' proofs: none
};

// Rule file of code 13: seven lists of 5, 3, 4, 3, 6, 3, 3 values, a rail that does not act
// (60 x 50), one dependency rule, two stiffener lists of 2 and 3 types, weld fy 355.
std::string regelwerte13();
// Its material file: 10 entries, each line thickness, fy, width, cost factor.
std::string werkstoffe13();
// An order file; girder length 10000 (14000 for crane type 3), one trolley.
std::string auftragswerte(const AuftragOptionen& o = {});

// A code-13 case for the search: short lists, one steel per plate kind with every listed
// thickness (factor 1.1 above 8 mm), AS = BU - 100, one stiffener type per web at 80 %.
std::string suchregeln13();
std::string suchwerkstoffe();
// The order file with the deflection numerators of a real trolley.
std::string suchauftrag(const AuftragOptionen& o = {});

// The search case as code 5 (trolley on the bottom flanges): bottom-flange and weld groups
// in place of the rail groups, three stiffener lists (two on the webs, one under the top
// flange).
std::string suchregeln5();

}  // namespace torvel::optimiser::test
