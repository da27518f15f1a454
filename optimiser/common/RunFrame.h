#pragma once
// Run frame of the girder optimisers: transfer file, file names, input files, return record.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Fortran.h"
#include "core/Querschnittscode.h"

namespace torvel::optimiser {

// First value of the return record.
namespace Fehlercode {
inline constexpr float ERFOLG = 0.0f;
inline constexpr float KEINERGEBNIS = -1.0f;   // no admissible section
inline constexpr float REGELDATEI = -2.0f;     // rule or material file
inline constexpr float AUFTRAGSDATEI = -3.0f;  // order file
inline constexpr float TRAEGERDATEI = -4.0f;   // girder result file
inline constexpr float LOESER = -5.0f;         // solver or computation fault
}  // namespace Fehlercode

// Ends a run with a failure record; thrown by the stages, caught by the run frame only.
struct Laufende : std::runtime_error {
    Laufende(float code, const std::string& text, float wert = 0.0f)
        : std::runtime_error(text), FEHLERCODE(code), WERT(wert) {}
    float FEHLERCODE;
    float WERT;  // second value of the record
};

// Folder, base name, number and ".dat" (none with `ohneEndung`) joined without separators;
// no length limit.
std::string FILENAME(std::string_view ordner, int nummer, std::string_view basis,
                     bool ohneEndung = false);

// The command-line argument with every "?" turned back into a blank.
std::string argumentPfad(std::string argument);

struct Uebergabe {
    std::string ORDNER;  // ends with the path separator, blanks restored
    core::Querschnittscode QUERSCHNITTSTYP;
};

// Reads the transfer file (folder record taken whole, code record); nothing when it is
// missing, unreadable, empty or malformed. Never creates the file.
std::optional<Uebergabe> leseUebergabe(const std::filesystem::path& pfad);

// Largest input file the optimisers accept.
inline constexpr std::uintmax_t MAXEINGABE = 4u << 20;

// Opens an input file for list-directed reading; a missing, unreadable or oversized file
// ends the run with `code`.
core::ListInput oeffneEingabe(const std::filesystem::path& pfad, float code);

// The return record: two reals, blank-separated, written beside the target and renamed
// over it. False when it could not be written.
bool schreibeRueckgabe(const std::filesystem::path& pfad, float erster, float zweiter);
bool schreibeRueckgabe(const std::filesystem::path& pfad, const std::string& zeile);

// Text of the return record as the file holds it (without line end).
std::string rueckgabeZeile(float erster, float zweiter);

// Number written in form N in the girder files: an integer in 6 columns when it is one, else
// F8.2. With `punkt` the integer takes 5 columns and a decimal point.
std::string WRITEFM(float x, bool punkt = false);

struct Ergebnis {
    float ERGEBNISCODE = Fehlercode::ERFOLG;  // 0 found, -1 none admissible
    float ERGEBNISWERT = 0.0f;                // objective of the section found
};

// One optimisation after the transfer file: reads its inputs, searches, writes the girder
// file; a failure throws Laufende.
using Lauf = std::function<Ergebnis(const Uebergabe&)>;

inline constexpr char RUECKGABENAME[] = "ZOPTRückgabefile";
inline constexpr char UEBERGABENAME[] = "ZOPTÜbergabe.dat";

// Exit statuses of the optimisers.
inline constexpr int AUSGANG_OK = 0;         // record 0 or -1 written
inline constexpr int AUSGANG_UEBERGABE = 1;  // transfer file unreadable, no record
inline constexpr int AUSGANG_FEHLER = 2;     // failure record written
inline constexpr int AUSGANG_RUECKGABE = 3;  // the return file could not be written

// The program: argument 1 is the transfer file's path with blanks as "?"; without it the
// transfer file is taken from the current folder and failures wait for Enter when the
// console is a terminal. Every end after the transfer file leaves one return record and,
// on failure, a line on `konsole`.
// File names and record layout of one optimiser's run.
struct Laufform {
    const char* uebergabename = UEBERGABENAME;
    const char* rueckgabename = RUECKGABENAME;
    std::string (*ergebniszeile)(float, float) = rueckgabeZeile;
    std::string (*fehlerzeile)(float, float) = rueckgabeZeile;  // code and second value
};

int fuehreLaufAus(int argc, const char* const* argv, const Lauf& lauf, std::ostream& konsole,
                  const Laufform& form = {});

}  // namespace torvel::optimiser
