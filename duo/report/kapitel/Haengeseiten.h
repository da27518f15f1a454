#pragma once
// The member pages of suspension cranes and eight-wheel cranes: the data page of a
// suspension-crane end carriage, the end strut and the coupling between paired end carriages.
// Each prints onto the current output object.
#include <cstdint>
#include <filesystem>
#include <string>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// The end carriage kname of HKopftr: sketch, dimensions with the wheel base radstand,
// masses, material, welds, section values and the stresses at the section's points. fall3
// 1 for guide rollers. A record that cannot be read ends the page with "Printererror".
void HKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3, float radstand);

// End strut (Endstab) and coupling (Koppel) of the project: title, sketch, dimensions and
// section values. Without the file the page is its title; a damaged file throws.
void endstabausgabe(Berichtszustand& z);
void koppelausgabe(Berichtszustand& z);

// The section code of the project's Girder as its record holds it, without its sign; 0 without
// the file or a code. Girder as girderdatei gives it of the project's files gelesen.
int16_t trägercodebetrag(const std::filesystem::path& pathakt, const Berichtsdateien& gelesen);

}  // namespace torvel::duo::bericht
