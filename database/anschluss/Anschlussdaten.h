#pragma once
// Bolted girder-to-end-carriage connection records of DATENBANK/Anschluss: one value a
// line, the packed code of variant, bolt direction and bolt end, the hole coordinates of
// one or two bolt columns and the dimension row. The project programs read the same lines.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SeqText.h"

namespace torvel::database {

// The two kinds of connection: bolted at the side ("Seitl") or crossing ("Varb").
enum class Anschlussart { seitlich = 0, verbund = 1 };

// Variants by the index of their option: B with spacer piece, A without spacer, C with
// spacer tube; the project programs add D, welded.
enum Anschlussvariante : int16_t { varianteB = 1, varianteA = 2, varianteC = 3, varianteD = 4 };

// Line 3 of a record: variant + direction / 10 + thread / 100.
struct Anschlusscode {
    int16_t variante = varianteA;
    int16_t richtung = 0;  // 0 "Seitl"; "Varb": 1 Y, 2 X
    int16_t gewinde = 0;   // 0 nut, 1 thread in the part
    Anschlussart art() const {
        return richtung == 0 ? Anschlussart::seitlich : Anschlussart::verbund;
    }
};
// The code as written: shortest decimal text ("2", "2.01", "1.1", "2.21").
std::string codetext(const Anschlusscode& code);
// The three digits by rounding, so that 2.11 read in single precision gives 2, 1, 1.
Anschlusscode codelesen(float wert);

// A whole number between one leading and one trailing blank (" 10 ").
std::string ganzzahlzeile(int wert);

// Line 4: n + m / 100 ("5", "5.03", "12.1").
std::string anzahltext(int n, int m);
void anzahllesen(float wert, int& n, int& m);

// Captions of the dimension row by kind, bolt columns and variant.
std::vector<std::string> maßköpfe(Anschlussart art, bool zweiSpalten, int16_t variante);
// Column of a named dimension in that row; -1 when the layout has none.
int maßspalte(const std::vector<std::string>& köpfe, const std::string& name);

struct Anschlusssatz {
    std::string bearbeiter;  // with its commas; stored with "??"
    std::string datum;
    Anschlusscode code;
    std::vector<std::string> löcher;   // first bolt column, n cells
    std::vector<std::string> löcher2;  // second bolt column, m cells; empty with one column
    int16_t nureineSpalte = 0;         // stored for kind "Varb" with direction Y only
    std::vector<std::string> maße;     // dimension row, in column order
};

// How far a reader got; a record that ends early keeps what was read before.
enum class Lesestand { nichts, kopf, code, anzahl, löcher, löcher2, flag, vollständig };

struct Anschlusslesung {
    Anschlusssatz satz;
    Lesestand stand = Lesestand::nichts;
    int n = 0, m = 0;  // the counts of line 4
};

// Writes through a temporary file renamed over the record; false on any failure, the
// old record then stays. Cell texts go out as they stand (the editor has turned "," into
// "." and empty into "0"); a text field that a line of its own cannot carry as it stands
// (a date with a comma or a line break) goes out so that the reader takes it back unchanged.
bool schreibeAnschluss(const std::filesystem::path& datei, const Anschlusssatz& satz);
Anschlusslesung leseAnschluss(const std::filesystem::path& datei);
// The record's lines on an open file, which the project files continue. `flagzeile` false
// leaves out the flag line of direction Y (the project programs' suspension cranes have
// none). A welded code (variant D) ends the record after its code line.
void schreibeAnschlusssatz(core::SeqWriter& w, const Anschlusssatz& satz, bool flagzeile = true);
Anschlusslesung leseAnschlusssatz(core::SeqReader& r, bool flagzeile = true);
// The direction digit of a record's code line; nullopt when it cannot be read so far.
std::optional<int16_t> anschlussrichtung(const std::filesystem::path& datei);

// The names of the records of a kind in the folder, sorted, each once; files that cannot
// be read up to their code line are left out.
std::vector<std::string> anschlussnamen(const std::filesystem::path& ordner, Anschlussart art);

}  // namespace torvel::database
