#pragma once
// The wheel/rail contact and guide-roller sketches on the current output object: fixed
// explanatory drawings in mm from the output's origin that show where the wheels page's
// dimensions lie. Not to the scale of any entered value.
#include <cstdint>

namespace torvel::project {

// Line contact of a wheel on a rail head; führung 0 with flange, 1 without, else no wheel.
void zeichnelinienprinzip(int16_t führung);
// Point contact: cylindrical wheel on a crowned rail head and crowned wheel on a flat one.
void zeichnepunktprinzip();
// Wheel on the lower flange of a runway beam, line or point contact; führung 0 with flange.
void zeichnelinienprinzipHK(int16_t führung);
void zeichnepunktprinzipHK(int16_t führung);
// Guide roller against the side of a rail head.
void zeichneFRLinie();
// Guide roller of a suspension crane: 1 against the runway flange, 2 against a guide bar,
// 3 crowned against a guide bar.
void zeichneFRHK(int16_t fall);
// The shear-depth diagram beside a contact proof: hardness "HB" and shear stress tau over the
// depth, the maximum at " zm". 30 by 25 mm right of and below (-3, 3); the caller sets the
// font size 10 first. Leaves line width 2 and Times New Roman 10.
void zeichneschubtiefe();

}  // namespace torvel::project
