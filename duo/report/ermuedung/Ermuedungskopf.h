#pragma once
// The opening block of the chapter "Ermüdungsfestigkeit" and the head of each weld detail's
// proof with its limit design stress range.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/files/Katzwege.h"
#include "rules/Nahtdaten.h"

namespace torvel::duo::ermuedung {

// Heading; with chosen details the three sm values of the structure and their classes; the
// trolley paths when a path has cycles (then, with chosen details, text 57). y: the top of
// the last printed row.
void spannungsverlaufausgabe(float& y, const std::array<float, 3>& swert,
                             const std::optional<project::Katzwege>& wege, bool mitsmwerten);

// The sm value a detail is proved with: the local one for detail 3, the connection's for
// details 13 to 16 and 30, else the girder's.
float smwert(int16_t detail, const std::array<float, 3>& swert);

// Δσ_Rd of a detail: Δσc / γMf / sm^(1/m), raised by κ of the load spectrum (load level,
// share in per cent; highest first) for slopes other than 3. None when it cannot be formed.
std::optional<float> grenzschwingbreitedetail(
    const rules::Nahttabelle& tabelle, int16_t detail, const std::array<float, 3>& swert,
    float lastkollektivwert, const std::vector<std::pair<float, float>>& kollektiv);

struct Nahtkopf {
    float x = 0;   // where "  =" of the last label begins; the value goes at x + 10
    float y = 0;   // the first label line
    float y2 = 0;  // the second label line, 0 without one
    std::optional<float> Δσ_Rd;
};

// The head of a detail's proof up to the label of Δσ_Sd: text 217 alone (nummer 0), else
// text 151, the number and text 217; a second label line for nummer + 1 when asked for.
Nahtkopf nahtnachweiskopf(const rules::Nahttabelle& tabelle, int16_t detail,
                          const std::array<float, 3>& swert, float lastkollektivwert,
                          const std::vector<std::pair<float, float>>& kollektiv, int16_t nummer,
                          bool zweitezeile);

}  // namespace torvel::duo::ermuedung
