#pragma once
// The principle sketches of box and H-profile end carriages that the reports of both project
// programs and the database editor draw: fixed pictures in millimetres whose labels name the
// record's dimensions and masses; the caller places them by moving ScaleLeft and ScaleTop.
#include <cstdint>

namespace torvel::project {

// Box end carriage: ktform 1 (crane type 4 and single-girder cranes), 2 (two wheels),
// 3 (four wheels: longer box, nothing on the right); mitbohrung 1 draws the web openings
// and " d"; mitführungsrollen 1 the guide rollers, "L1" and "Mf"; anschlusstyp 1, 2, 3 the
// section of type A, B or C, 0 all three side by side with their letters (the editor's
// overview). einträgerkette: the girder break line of type A for ktform 1 as the database
// editor draws it (shorter, from y = 3).
void zeichnekopfträger(int16_t ktform, int16_t mitbohrung, int16_t mitführungsrollen,
                       int16_t anschlusstyp, bool einträgerkette = false);

// H-profile end carriage: variant 1 wheels at the height of the body (drawn at x 0 to 96),
// 2 wheels below it (x 122 to 216), 0 both with their captions " OS < D " and " OS > D ";
// the section view at x 103 to 118 always. fall3 1 draws the guide rollers, "L1" and "Mf".
void zeichneHProfKT(int16_t fall3, int16_t variante);

// The small section sketches beside the section values of a record's sheet, 40 mm high from
// y0 with the right edge at x = 155; widths, opening and the centroid (from the middle of
// the bottom edge) already scaled to that height. Box: outer web broken by the centred
// opening when loch is not 0, points P1 to P4 and "TI"; H profile: the line model with
// points P1 to P6 about the centroid.
void zeichnekastenschnitt(double y0, double breite, double loch, double ys, double zs);
void zeichnehprofschnitt(double y0, double breite, double ys, double zs);

}  // namespace torvel::project
