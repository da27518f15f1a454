#pragma once
// The project's base data as the report's chapters read it: one read of Basisdaten, the
// crane type from its two flags and the load spectrum aligned for printing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "duo/report/Berichtszustand.h"
#include "project/compute/Statikeingaben.h"
#include "project/report/Auftragsdaten.h"

namespace torvel::duo {

struct Berichtsbasisdaten {
    std::string bearbeiter, datum;
    std::array<bool, 2> typflag{};
    // Base values 0 to 17 as stored; 17 is the number of load-spectrum steps.
    std::array<std::string, 18> wert;
    std::string U, Q, P, A;
    std::array<std::string, 3> pfadklasse;  // Dc, Dt, Dh
    std::array<bool, 2> ort{};              // hall, outdoors
    std::array<bool, 3> schiene{};          // 2: neither of the two stored states
    std::array<bool, 4> wind{};
};

// The folder of the trolley records the report's crane data are checked against.
std::filesystem::path berichtskatzordner(const Berichtszustand& z);
// The whole file into b, of laufdateien's read of it; sets the crane type and, when the
// file has steps, both spectrum lists. Missing: message 100 with the path; missing or damaged:
// false, nothing changed.
bool bdlesenausgabe(Berichtszustand& z, Berichtsbasisdaten& b);

// Pads a value so that its decimal point stands 18 blank widths from the start; a value
// without a point gets ".0", also in the caller's text.
std::string Listformat(std::string& wert);

// Capacity and span (base values 0 and 1) as stored; read through bdlesenausgabe, so it sets the
// crane type too.
void bdlesendeckblatt(Berichtszustand& z, std::string& tragfähigkeit, std::string& spannweite);

// What the order data chapter prints.
using project::Auftragswerte;
bool bdlesenbdausgabe(Berichtszustand& z, Auftragswerte& w);

// kQ as a number and the digit of the P class.
void bdlesenermüdung(Berichtszustand& z, float& kq, int16_t& pklasse);

// The base values of the static and fatigue proofs; a missing or damaged file gives zeros,
// factor 1 and indoors.
void bdlesenstatik(Berichtszustand& z, project::Statikbasiswerte& w);

}  // namespace torvel::duo
