#pragma once
// What the static and fatigue proofs take from the project's base data and from a
// girder-to-end-carriage connection file, as plain numbers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "core/Krantyp.h"

namespace torvel::project {

struct Statikbasiswerte {
    double span = 0;
    float klassenfaktor = 1;                            // class P: 1.15 for "P2", 1.3 for "P3"
    float prüflaststatisch = 0, prüflastdynamisch = 0;  // factors, not per cent
    bool halle = true;
    // Outdoors only; indoors they keep what the caller put in.
    float windgeschwindigkeit = 0, lastwindfläche = 0, cwkran = 0, cwlast = 0;
    float schienenkopf = 0, mü0 = 0;
    float risikobeiwert = 0;
};

// From base values 0 to 16 as stored, the class P text and the outdoor option.
void statikbasiswerte(const std::array<std::string, 18>& wert, const std::string& klasseP,
                      bool imFreien, Statikbasiswerte& w);

// A connection file as the proofs take it. Lengths in mm, forces in kN.
struct Anschlusswerte {
    int16_t variante = 0;                  // 1 B, 2 A, 3 C, 4 D welded
    float BL = 0, BLm = 0, HS = 0, M = 0;  // HS: the column before the bolt size
    int16_t p = 0, m = 0;
    std::vector<float> koordinaten, koordinaten2;
    float reibungszahl = 0, lochfaktor = 0;  // slip factor, hole factor
    std::array<float, 3> naht{};             // flange weld, web weld, weld material fy
    std::array<int16_t, 2> durchgeschweißt{};
    float vorspannung = 0;              // design preload Fp,d
    std::array<float, 2> Ft1{}, Ft2{};  // single-bolt scatter, group scatter
    float phin = 0;
    float masse = 0;       // in: the end carriage's; plates added
    float blechmasse = 0;  // kg
    int16_t nahtnachweis = 0, gleitfest = 0;
    float steganschluss = 0;
    int16_t richtung = 0;  // 0 none, 1 Y, 2 X
    int16_t nureineSpalte = 0;
};

// What the two programs read differently: whether the two connection plates are added for
// every end carriage but connection type 1 (TorvelSolo) or for every variant but A (TorvelDuo).
struct Anschlussleseregeln {
    bool plattenNachTyp = false;
};
inline constexpr Anschlussleseregeln zweiträgerlesen{false};
inline constexpr Anschlussleseregeln einträgerlesen{true};

// The text of entry `code` of list `liste` in the program's combo file.
using Listentext = std::function<std::string(int16_t liste, int16_t code)>;

// Reads KtAnschluss (KtAnschluss2 for brücke 2). ktanschluss 1 is the end carriage's
// connection type B, whose dimension row has no HS. The two factors are the numbers before
// the first blank of list texts 5 and 6 of the stored codes. False when the file is missing
// or breaks off, or holds more than 15 pairs in a column or 13 dimensions: what was read
// before stays in w, the rest as the caller put it. The double-girder suspension crane's file
// has no direction-Y flag line.
bool anschlusslesen(const std::filesystem::path& projekt, int16_t brücke, int16_t ktanschluss,
                    core::Krantyp krantyp, Anschlusswerte& w, const Listentext& listentext,
                    const Anschlussleseregeln& regeln = zweiträgerlesen,
                    const core::Bytequelle& bytequelle = core::readFileBytes);

}  // namespace torvel::project
