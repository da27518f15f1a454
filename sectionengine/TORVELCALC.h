#pragma once
// Section engine driver: reads one section order, computes the section of its
// code and writes the section result; the order is deleted once the result is
// closed.

#include <filesystem>
#include <string>

namespace torvel::section {

// Exit statuses of a run; callers look only at the order and result files.
enum Laufende : int {
    NORMAL = 0,
    FEHLERZEILE = 1,    // error form of the result written
    LESEFEHLER = 2,     // order unreadable or short: no result, order kept
    KEIN_ERGEBNIS = 3,  // result could not be written: order deleted
    ABBRUCH = 4,        // the equation solver stopped the run: no result, order kept
    GLEICHER_PFAD = 5,  // the result path names the order itself: nothing written, order kept
};

// One engine run on the two paths.
int runSectionEngine(const std::filesystem::path& auftrag, const std::filesystem::path& ergebnis);

// The command line: order and result path, every "?" standing for a blank;
// a missing argument takes Übergabe2.dat / Übergabe1.dat in the current folder.
int TORVELCALC(int argc, const char* const* argv);

// Number of stress points written for a code; 0 for a code no routine takes.
int stresspunkte(int code);

// Error exit of the equation solver: ends the run without a result.
[[noreturn]] void FEHLERABBRUCH(const std::string& routine, int argument);

}  // namespace torvel::section
