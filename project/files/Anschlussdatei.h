#pragma once
// The project's connection file of a main girder (KtAnschluss, KtAnschluss2 and their view
// copies KtAnschluss0, KtAnschluss20): the lines of a connection record up to the dimension
// row, then the project's tail of list codes, welds, preload, the computed bolt values and
// the flags. A welded connection (code 4) holds only its welds. One value a line, CR LF.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "database/anschluss/Anschlussdaten.h"
#include "project/compute/Anschlussschrauben.h"

namespace torvel::project {

struct KtAnschluss {
    // Editor, date, code, holes, flag and dimension row. Cells as typed: the writer turns
    // "," into "." and an empty cell into "0".
    database::Anschlusssatz satz;
    std::array<int16_t, 5> listen{};       // item codes of slip factor, γss, grade, method, n
    std::string gurtnaht, stegnaht;        // weld sizes a as typed
    int16_t gurtdurch = 0, stegdurch = 0;  // full-penetration flags
    float vorspannung = 0;                 // FV [kN]
    Schraubenwerte werte;                  // cS, A, cP, Φn, FV,max, Ft1(1), Ft2(1), Ft1(2), Ft2(2)
    int16_t nahtnw = 0, gleit = 0;
    std::string steganschluss;
    // True writes the web connection weld as an empty line (TorvelSolo's girders of section
    // types 100 to 200); a reader sets it for an empty line, which reads as 0.
    bool steganschlussleer = false;
    // The weld material's yield strength: bolted files carry it in the 2025 edition only,
    // welded ones always; a file without it reads as "235".
    std::optional<std::string> nahtmaterial;
    // False leaves out the flag line of direction Y (suspension cranes).
    bool flagzeile = true;
};

// How far a reading got; the page keeps what was read before a failing line.
enum class Anschlussstand { keiner, satz, listen, nähte, vorspannung, werte, flags, vollständig };

struct Anschlusslesung {
    KtAnschluss datei;
    database::Lesestand satzstand = database::Lesestand::nichts;
    Anschlussstand stand = Anschlussstand::keiner;
    std::string vorspannungtext, FVmaxtext;  // as the page shows them
};

// Written through a temporary file renamed over the old one: false on any failure, and the
// old file then stays as it was.
bool anschlussschreiben(const std::filesystem::path& datei, const KtAnschluss& a);
// `flagzeile` as for the writer (the reader cannot tell). The file's bytes come from bytequelle.
Anschlusslesung anschlussdatenlesen(const std::filesystem::path& datei, bool flagzeile = true,
                                    const core::Bytequelle& bytequelle = core::readFileBytes);

// Mass in kg of the connection plate of girder 1 from <projekt>/KtAnschluss:
// (BL + 2 dw) · HS · T · 7.85 / 10⁶ with T = "Tc" with nut and "TI" with a threaded hole.
// 0 for a welded connection, one laid out by direction and a missing or unreadable file.
float anschlussmasselesen(const std::filesystem::path& projekt,
                          const core::Bytequelle& bytequelle = core::readFileBytes);

}  // namespace torvel::project
