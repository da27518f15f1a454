#pragma once
// Girder 2's section file when the project has none of its own: Girder2 formed from Girder,
// as a copy or as the mirror image of girder 1; and the status flag that records it.
#include <cstdint>
#include <filesystem>

#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// Writes <project>/Girder2 from <project>/Girder through a temporary file: codes 31 to 109
// and 121 to 299 as a byte copy, every other code mirrored in the layout the girder files'
// readers read (section values 8 and 10, the first of the pair a negative ZS brings and
// stress-point values 3, 4, 6 negated; the weld-material entry always as strength, flag,
// flag). False when Girder is missing, ends early, holds no number where one must stand or
// Girder2 cannot be written: Girder2 then stays as it was.
bool girder2bilden(const std::filesystem::path& projekt);

// Girder2 formed and status flag 6 set; a failure shows message 330 with the path and
// leaves file and flags unchanged.
void träger2schreiben(Berichtszustand& z);

// Sets entry index of the status vector (wert 0 false, else true) and rewrites `fertig`.
// False when the file cannot be written.
bool fertigflagschreiben(Berichtszustand& z, int16_t index, int16_t wert);

}  // namespace torvel::duo::bericht
