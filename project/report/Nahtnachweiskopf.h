#pragma once
// The printed heads of the fatigue chapter, both project programs: the head of a weld
// detail's proof (title, picture, description, access and hazard, γMf, Δσc and m), the line
// of the limit design stress range, the label of the design stress range, and the table of
// the trolley paths of the stress history. Everything prints on the report's output.
#include <cstdint>
#include <optional>
#include <string>

#include "project/files/Katzwege.h"
#include "rules/Nahtdaten.h"

namespace torvel::project {

// Detail 13 is proved by its shear range: Δτ in place of Δσ.
bool schubdetail(int16_t detail);

// Title, picture, description, access and hazard, γMf and Δσc with m of a detail (its row of
// the weld-detail table). The page-break limit [mm] is the program's.
void nahtdetailkopf(const rules::Nahttabelle& tabelle, int16_t detail, int16_t umbruchgrenze);

// Text 216 and the limit range Δσ_Rd [N/mm²]; a range that could not be formed (γMf, m or
// sm not above 0) prints red with text 399.
void grenzschwingbreitezeile(std::optional<float> Δσ_Rd, int16_t detail);

// The label, Δσ_Sd (Δτ for detail 13) and "  =" on the current line; returns the x at which
// "  =" begins, y is the line's top.
float schwingbreitenlabel(const std::string& label, int16_t detail, float& y);

// The table of trolley paths: heading, superposed or not (left out without mitüberlagerung),
// the unit of the cycles column and a row per path of every combination that has rows.
void katzwegetabelle(const Katzwege& wege, bool mitüberlagerung = true);

}  // namespace torvel::project
