#pragma once
// Rule and material files of the angle-trolley optimiser as the optimisation page writes
// them, and rule values built in code.

#include <initializer_list>
#include <sstream>
#include <string>

#include "optimiser/ang/AngRegeln.h"

namespace torvel::optimiser::ang::test {

struct AngRegelOptionen {
    int code = 15;
    std::string listen =  // lengths 4, 3, 5, 3, 5, 4, 3
        "7\r\n4\r\n600 700 800 900\r\n3\r\n5 6 8\r\n5\r\n300 400 500 600 700\r\n"
        "3\r\n10 14 15\r\n5\r\n300 350 400 450 500\r\n4\r\n8 10 12 15\r\n3\r\n5 6 8\r\n";
    std::string festwerte = "0 20 8 2000 100\r\n";
    // zwbieg, bottom overhang, spreading surcharge, rail counted, rail h, b, values 3 and 4
    std::string schiene = "50 25 20 1 40 50 0 0\r\n";
    std::string hprofil;  // H-profile records, codes 111 to 119 and above 220
    std::string werkstoffe =
        "1\r\n\"S235JR\" 3 1\r\n"
        "2\r\n\"S355J2\" 3 4\r\n\"S235JR\" 1 7\r\n"
        "1\r\n\"S235JR\" 3 1\r\n"
        "1\r\n\"S355J2+N\" 3 8\r\n";
    std::string regeln = "0\r\n";
    std::string steifen =  // one list (St1 at 25 %) of three flat bars
        "1\r\n1\r\n25\r\n1\r\n3\r\n12\r\n60 0 6 10 80 0 8 12 100 0 10 15\r\n";
    std::string schluss;  // weld material record
};

// Rule file "regelwerte<n>.dat".
std::string regeldatei(const AngRegelOptionen& o = {});
// H-profile records of a HEB 200 in S235.
std::string hprofilsaetze();
// Material file: lines 1-3 (S235 8/10/12), 4-6 (S355 with a width limit), 7, 8-10.
std::string werkstoffdatei();

// An order file of crane type 1 as the page writes it; table cells hold 100·row + column,
// the wind column 900 + row, so every value shows where it was put.
struct AngAuftragOptionen {
    float erster = -14000;
    int radlastschalter = 1, katzradzahl = 4;
    int katzen = 1, radkatze = 1;
    float raddurchmesser = 250;
    int imfreien = 0;
    int nahtdetails = 23;
    std::string puffer = "0,200000,.5,1.25,.125";
    // A 5 t crane of 14 m instead of the marked cells: forces of one trolley, fatigue moments
    // and limits of 80 N/mm² for details 1, 6 and 10.
    bool kran = false;
    // The wheel record after the date (moments, L7, L8, L9, L10, edge distance, count); none
    // when empty, as in older order files.
    std::string winkelrad;
};
std::string auftragsdatei(const AngAuftragOptionen& o = {});

// Rule values assembled in code: the seven lists, one material per group with every listed
// thickness at the given yield strength and cost factor 1, stiffener lists 9 to 13.
struct AngRegelbau {
    AngRegelwerte r;
    explicit AngRegelbau(int code, float ueberstand = 0.0f);
    AngRegelbau& liste(int k, std::initializer_list<float> werte);
    // Stiffener list m (1 to 5, slot 11 + m): entries of four values.
    AngRegelbau& steifen(int m, float lage, std::initializer_list<float> werte);
    AngRegelbau& regel(int nr, float typ, std::initializer_list<float> operanden);
    // One choice per group: every thickness of `dicken` at `fy`, cost factor `faktor`.
    AngRegelbau& werkstoff(std::initializer_list<float> dicken, float fy, float faktor = 1.0f);
};

// A girder of the 5 t crane's order: rail 50 × 40 in the section, track bar 30 × 20, diaphragms
// 8 mm every 2000 mm, S355 at cost factor 1 in every group (the listed thicknesses),
// span/800 and span/1000, 2 and 3 Hz; the seven lists are the caller's.
AngRegelbau kranregeln(int code, std::initializer_list<float> dicken = {5, 6, 8, 10, 12, 15});

// A vector with the given first slots, the rest 1.
Indexvektor index(std::initializer_list<int> slots);

}  // namespace torvel::optimiser::ang::test
