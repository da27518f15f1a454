#pragma once
// The checks of a girder's connection page before accept and view: the inputs complete and
// geometrically consistent (hole rows, dimension row, welds, bolt pitch, row fit, clamp
// length, diameters, bolt size), then the preload against the bolt's maximum preload.
// Both project programs run them; their differences come in through Anschlussregeln.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "database/anschluss/Anschlusspruefung.h"
#include "project/compute/Anschlussschrauben.h"

namespace torvel::project {

// The page as the checks read it.
struct Anschlussseite {
    int16_t variante = 2;      // index of the chosen variant option: 1 B, 2 A, 3 C, 4 D
    bool gewinde = false;      // "Gewinde": bolts screwed into a threaded hole
    bool zweiSpalten = false;  // "2 Spalten"
    int16_t ktanschluss = 0;   // connection type of the end carriage
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    bool v2025 = false;
    // Hole coordinates of the first and second bolt column; nullopt while the grid is hidden.
    std::optional<std::vector<std::string>> löcher, löcher2;
    std::vector<std::string> köpfe, maße;  // header and value row of the dimension grid
    std::array<std::string, 9> daten;      // the input boxes Anschlussdaten(0) to (8)
    std::array<std::string, 5> listen;     // texts of the five bolt lists
    // Captions quoted after message 47: the flange and web weld labels and the weld material.
    std::string gurtlabel = "Gurte", steglabel = "Stege", materiallabel = "Nahtmaterial";
};

struct Anschlussregeln {
    // Welded, of a suspension crane or laid out by direction: TorvelDuo still tests the weld
    // material in the 2025 edition, TorvelSolo tests nothing.
    bool nahtmaterialOhneNähte;
    // TorvelSolo refuses a single pair in one column (message 67 alone) and lists under 155
    // with message 2 an m that is not a whole number from 1 to n equal to the pairs laid out,
    // and coordinate or dimension cells that are no number.
    bool zahlenprüfen;
    // The message of a weld size of 1 mm or less, in the program's message file.
    int16_t nahtmeldung;
};
inline constexpr Anschlussregeln zweiträgerregeln{true, false, 38};
inline constexpr Anschlussregeln einträgerregeln{false, true, 4};

// A weld size must be above this, as the rule sets' weld sizes [mm].
inline constexpr float mindestnaht = 1;

// Shift of the dimension columns: 1 with two bolt columns, minus 1 without "HS" (type 1).
int spaltenversatz(const Anschlussseite& s);
// The inputs of the bolt values as the page holds them (also for the file's writer).
Schraubeneingaben schraubeneingaben(const Anschlussseite& s);

// Message of the refused connection.
inline constexpr int16_t meldungSchraubenwerte = 187;  // bolt values not defined

struct Anschlussbefund {
    // 0 passed; 155 with the list (53 alone for an empty dimension), 21, 31, 67 or 187.
    int16_t meldung = 0;
    std::vector<database::Prüfeintrag> liste;
    std::string zusatz;  // after message 31: the maximum preload
    bool bestanden() const { return meldung == 0; }
    // The accept button takes the focus back on a refusal.
    std::string fokus() const { return bestanden() ? std::string() : "Übernehmen"; }
};

// Sorts the hole coordinates of both columns ascending in place, also when it refuses.
Anschlussbefund prüfeanschlussdaten(Anschlussseite& s, const Anschlussregeln& regeln);
// Bolted variants: the preload given, the lists chosen, the bolt values defined and the
// preload not above FV,max.
Anschlussbefund prüfeanschlussmaße(const Anschlussseite& s);
// Both as accept and view run them: the preload only after the inputs passed, never for D.
Anschlussbefund prüfeanschluss(Anschlussseite& s, const Anschlussregeln& regeln);

// What a key in the box of the pair count n does (a number text; not Backspace or Delete):
// refuse with message 2 (the old text back), refuse 1 confirmed with Enter under "1 Spalte"
// with message 67 (box emptied), lay out the grid for n pairs, or nothing yet.
enum class Paarzahlfolge { meldung2, meldung67, auslegen, nichts };
Paarzahlfolge paarzahltaste(const std::string& text, bool enter, bool zweiSpalten);

// The text shown after message 155: each finding on a line of its own (CR LF before each),
// its message text followed by its suffix.
std::string befundtext(const Anschlussbefund& b,
                       const std::function<std::string(int16_t)>& meldungstext);

}  // namespace torvel::project
