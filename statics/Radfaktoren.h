#pragma once
// Factors f1 and f2 of the wheel/rail contact proof, shared by every program that proves a
// wheel on its rail. Plain C++.

namespace torvel::project {

// f1 from the ratio a / w of a corner radius and a width: 1 for point contact (kind 1) and
// for w = 0; 0.85 up to a / w = 0.1, 1 from 0.8 on, linear between.
float abminderungsfaktor(int kontaktart, float a, float w);

// f2 by tolerance class (1 to 4) and support index (0 rail rigidly supported, 1 rail
// elastically supported, 2 self-aligning wheel). 1 for point contact or when immerEins is
// set; 0 for a class or index outside the table (nothing chosen is index -1).
float radfaktortabelle(int toleranzklasse, int index, int kontaktart, bool immerEins = false);

}  // namespace torvel::project
