#pragma once
// Input rules of the wheels and rails page that both project programs share: the number
// check of a dimension field, the focus neighbours of the fields and the rk bounds of a
// point contact. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Krantyp.h"

namespace torvel::project {

// The check of a dimension field when it is left. 0 with the text to keep ("," turned into
// "."; an empty text stays empty), else the message: 1 no number, 12 not above 0 (fields
// 2, 11 and 17: below 0), 2 more than two guide rollers in field anzahlfeld (the double
// girder's 12, the single girder's 15; 0 where the page has no such field).
int16_t radfeldprüfung(int feld, std::string& text, int anzahlfeld = 12);

// rk of a point contact against the usable width b: 0 within 5·b to 200·b, 241 above,
// 240 below.
int16_t rkprüfung(float rk, float b);

// Usable width of a crane rail under point contact, b = min(bh − 2·r3, bh − 2·r3w).
float nutzbarebreite(float bh, float r3, float r3w);

// Focus targets of a field for Enter, Right, Left, Up and Down; nothing for a field without
// key handling. Field 10 leads on to the guide fields of a crane whose trolley runs on the
// girders' lower flanges.
std::optional<std::array<int, 5>> radnachbarn(int feld, core::Krantyp krantyp);
// The same for the single-girder page, whose guide-roller fields are 8 to 15 and whose trolley
// sets are 23 to 25, 33 to 35 and 43 to 45.
std::optional<std::array<int, 5>> radnachbarnET(int feld);

}  // namespace torvel::project
