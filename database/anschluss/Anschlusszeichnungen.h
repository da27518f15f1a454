#pragma once
// The fixed explanatory sketches of the connection records, in millimetres from the
// current origin of the output object: the plan view of a crossing connection, the
// bolt-row view of a side connection and the section through one bolt. The numbers of a
// record never change a figure. Each restores the font size it found.
#include <cstdint>
#include <string>

#include "core/Querschnittscode.h"

namespace torvel::database {

// What a program's sketches draw otherwise than the double-girder program's and the
// editor's; the defaults are theirs.
struct Anschlussskizzenform {
    // Bolt rows: flanges only below section code 300; false draws them at every code.
    bool flanschebis300 = true;
    // Bolt rows: the end plate as its edges beside the flanges instead of its outline.
    bool plattenkanten = false;
    // Bolt rows: two webs and ten points below code 100, one web and six points above it,
    // none at 100; false keeps the double-girder ranges up to 110 and 300.
    bool stegenach100 = false;
    // Section: the nut at every bolt end but the thread (1), its dimensions and the shank
    // only at 0, the thread form only at 1, variant C included; false draws C always with
    // its nut and every end other than 0 as the thread.
    bool gewindenachcode = false;
    // Section B: the left plate's hatching stops at the spacer's upper corner.
    bool schraffurbiszumdistanzstück = false;
};

// The single-girder program's sketches.
inline constexpr Anschlussskizzenform einträgerskizzen{false, true, true, true, true};

// Plan view of girder and end carriage crossing: bolts in two columns along Y
// (richtung 1) or two rows along X (any other); labels German for "D", French for "F",
// else English.
void zeichneanschlussB(int16_t richtung, const std::string& sprache);
// Bolt rows of a side connection with outer and inner columns, BL, BLm, HS, zi; the
// database editor's form with both web forms.
void zeichneanschluss();
// The project programs' form: fall 1 names the section points P1 to P10, fall1 0 draws
// the inner columns and BLm, the girder's section type qtyp decides flanges (below 300),
// webs and section points.
void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp);
void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp,
                      const Anschlussskizzenform& form);
// Section through one bolt: variant 1 B, 2 A, 3 C, 4 D (the bolt alone); gewinde 1 screws
// A or B into a tapped plate (C is always drawn with its nut).
void zeichneanschluss1(int16_t variante, int16_t gewinde);
void zeichneanschluss1(int16_t variante, int16_t gewinde, const Anschlussskizzenform& form);

}  // namespace torvel::database
