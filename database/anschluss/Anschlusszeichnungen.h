#pragma once
// The fixed explanatory sketches of the connection records, in millimetres from the
// current origin of the output object: the plan view of a crossing connection, the
// bolt-row view of a side connection and the section through one bolt. The numbers of a
// record never change a figure. Each restores the font size it found.
#include <cstdint>
#include <string>

namespace torvel::database {

// Plan view of girder and end carriage crossing: bolts in two columns along Y
// (richtung 1) or two rows along X (any other); labels German for "D", else English.
void zeichneanschlussB(int16_t richtung, const std::string& sprache);
// Bolt rows of a side connection with outer and inner columns, BL, BLm, HS, zi; the
// database editor's form with both web forms.
void zeichneanschluss();
// The project programs' form: fall 1 names the section points P1 to P10, fall1 0 draws
// the inner columns and BLm, the girder's section type qtyp decides flanges (below 300),
// webs and section points.
void zeichneanschluss(int16_t fall, int16_t fall1, int16_t qtyp);
// Section through one bolt: variant 1 B, 2 A, 3 C, 4 D (the bolt alone); gewinde 1 screws
// A or B into a tapped plate (C is always drawn with its nut).
void zeichneanschluss1(int16_t variante, int16_t gewinde);

}  // namespace torvel::database
