#pragma once
// Rules of the grid cell editor of the database window: where the keys move the edit
// box, which numbers each grid takes, and the bolt-size check of the connection grid.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvel::database {

// Grid indexes of the database window that the rules tell apart.
enum Gitter : int {
    blechgitter = 1,
    werkstoffgitter = 2,
    katzgeometrie = 3,
    kopfträgermaße = 4,
    anschlusslöcher = 6,
    anschlussmaße = 7,
    hängekopfträgermaße = 10,
    hprofilmaße = 11,
    katzrechnenEingabe1 = 13,
    katzrechnenEingabe2 = 14,
};

struct Zelle {
    int zeile = 1;
    int spalte = 0;
    bool operator==(const Zelle&) const = default;
};

// Rows and columns of a grid; a hidden column has width 0. Row 0 is the header.
struct Gitterform {
    int zeilen = 0;
    int spalten = 0;
    std::vector<bool> versteckt;  // per column
    bool verstecktSpalte(int spalte) const {
        return spalte >= 0 && spalte < static_cast<int>(versteckt.size()) && versteckt[spalte];
    }
};

// Key codes of the system.
enum : int { tasteEnter = 13, tasteLinks = 37, tasteHoch = 38, tasteRechts = 39, tasteRunter = 40 };

struct Tastenziel {
    bool verbraucht = false;  // the key is consumed and the box placed over `zelle`
    Zelle zelle;
};

// Key down in the edit box. Left moves only with the caret at 0, right only with the
// caret at the end of the text without trailing blanks; up and down are always consumed.
Tastenziel pfeiltaste(int gitter, const Gitterform& form, Zelle aktuell, int taste,
                      bool caretAmAnfang, bool caretAmEnde);

// Where Enter or Tab moves on: a cell, or the name of the input that takes the focus
// after a one-row geometry grid.
struct Weiterziel {
    std::optional<Zelle> zelle;
    std::string fokus;  // e.g. "Katzgewichte(1)"
};
Weiterziel nächsteZelle(int gitter, const Gitterform& form, Zelle aktuell);

// The number rule of a grid cell: 0 when the value is accepted, else the message number.
// `editor` is the open trolley editor (10 to 13) for the trolley grid.
int16_t zellregel(int gitter, int spalte, int editor, float wert);

// Tensile stress area in mm² of an ISO metric coarse bolt; 0 for other sizes.
float spannungsquerschnitt(float durchmesser);

// Column of the bolt size in the connection grid.
int schraubenspalte(bool zweiSpalten, bool richtungGezeigt);

}  // namespace torvel::database
