#pragma once
// The static proof of the trolley wheels, the last section of the chapter "Statische
// Festigkeit": per trolley the characteristic wheel forces, then every load combination of
// groups A, B and C against the design contact force of wheel and rail, computed by
// duo/compute/Katzradstatikrechnung and printed.
#include <optional>

#include "duo/compute/raeder/Raeder.h"
#include "duo/files/Katzradleser.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::statik {

// Reads the trolleys and the project's `Katzrad` and prints the section. e.fi7 takes φ7 of the
// last buffer combination; the crane's notverz stays as passed.
void Katzradstatik(Berichtszustand& z, Katzradeingaben& e);

// The section from what the readers gave; nothing of `Katzrad` prints the title only.
void katzradstatikausgabe(Berichtszustand& z, Katzradeingaben& e,
                          const bericht::Katzradträger& träger,
                          const std::optional<bericht::Katzradwerte>& rad);

}  // namespace torvel::duo::statik
