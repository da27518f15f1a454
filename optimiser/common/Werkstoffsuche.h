#pragma once
// Material lookup shared by the optimisers: the line of one material choice that fits a plate.

#include "optimiser/common/Feld.h"

namespace torvel::optimiser {

// Scans `zeilen` lines of `werte` from line `anfang` (four cells a line: thickness, yield
// strength, width limit, cost factor). The first line of exactly this thickness whose width
// limit is 0 or above the width wins. False when none fits or the lines leave the table; the
// outputs are then left alone.
template <int N>
bool werkstoffzeile(const Feld<float, N>& werte, int anfang, int zeilen, float dicke, float breite,
                    float& fy, float& kostenfaktor) {
    int z = 4 * anfang - 3;
    for (int i = 1; i <= zeilen; ++i, z += 4) {
        if (z < 1 || z + 3 > N) return false;
        const float grenze = werte(z + 2);
        if (werte(z) == dicke && (grenze == 0 || grenze > breite)) {
            fy = werte(z + 1);
            kostenfaktor = werte(z + 3);
            return true;
        }
    }
    return false;
}

// The nominal yield strength of a material choice: the largest of its lines (that of its
// thinnest plates); 0 when it has none or they leave the table.
template <int N>
float nennstreckgrenze(const Feld<float, N>& werte, int anfang, int zeilen) {
    float fy = 0;
    for (int i = 0, z = 4 * anfang - 3; i < zeilen; ++i, z += 4) {
        if (z < 1 || z + 3 > N) return 0;
        if (werte(z + 1) > fy) fy = werte(z + 1);
    }
    return fy;
}

}  // namespace torvel::optimiser
