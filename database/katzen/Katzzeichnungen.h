#pragma once
// Schematic trolley drawings with the names of their dimensions, at fixed millimetre
// coordinates on the current output object; the caller places them by the origin.
// They serve the editor's sketches, its data sheets and the report's trolley pages alike.
#include <cstdint>

namespace torvel::database {

// Single-rail trolley: side view, end view, direction arrow; a bogie flag other than 0
// adds the detail of a two-wheel bogie. The arrow's head points right for richtung 0 (the
// editor's figure), left for 1; other values leave it off.
void zeichneekatze(int16_t drehgestell, int16_t richtung = 0);
// Angle trolley: 0 support vertical, 1 support horizontal, other values only the common parts.
void zeichnewkatze(int16_t anordnung);
// Double-rail trolley: arrangement 0 perpendicular, 1 parallel, another only the Y axis mark;
// direction 0 points the Y arrow up, 1 down, another leaves its head off; guide 1 adds the
// guide-roller axes with FR.
void zeichnezkatze(int16_t anordnung, int16_t richtung, int16_t führung);
// Trolley of a two-girder suspension crane: views for arrangement 0 or 1, the flange detail
// with Li always, the wheel-pair detail with La for an La other than 0.
void zeichnehk2tkatze(int16_t anordnung, float la);

}  // namespace torvel::database
