#pragma once
// The force-travel curve of a buffer: the entry of its points (u, F), the smooth curve
// through them as biarcs, and its shape factor, the area under the curve divided by
// Fmax × Umax. Single precision throughout, as the curve is drawn.
#include <cstdint>
#include <vector>

namespace torvel::database {

// What the entry of one point does with the two lists of travels and forces.
struct Punktentscheid {
    enum class Folge {
        leeren,        // both fields are emptied
        zurückweisen,  // the field gets its earlier text back
        neuzeichnen,   // the lists changed: the diagram is drawn again, then both fields emptied
        warten,        // a travel waits for its force
    };
    Folge folge;
    int16_t meldung = 0;  // shown first; 0 none
    int entfernt = -1;    // the point taken out of both lists, or -1
    int einfügen = -1;    // place of the new point in the lists after the removal, or -1
};

// Leaving field 0 (travel u) or 1 (force F) with numbers in both (an empty field counts
// 0). The lists hold the origin first and (Umax, Fmax) last, both strictly increasing.
// A point is replaced by typing its travel with a new force and removed by typing its
// travel with a force of 0 or less.
Punktentscheid punkteingabe(int feld, float u, float F, float umax, float fmax,
                            const std::vector<float>& wege, const std::vector<float>& kräfte);

// One piece of the drawn curve, in drawing coordinates (mm, y upwards, Umax and Fmax at
// 74 mm).
struct Kurvenstück {
    bool bogen = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line
    float mx = 0, my = 0, r = 0;           // arc: centre and radius ...
    float von = 0, bis = 0;                // ... running counter-clockwise between the angles
};

struct Kennlinie {
    std::vector<Kurvenstück> stücke;  // in drawing order
    std::vector<float> theta;         // tangent angles at the points after the drawing
    float formfaktor = 0;             // shape factor ξ
};

// Curve and shape factor of the points, the two end points included; fewer than two
// points give no curve and the factor 0. Umax and Fmax above 0.
Kennlinie kennlinieberechnen(const std::vector<float>& wege, const std::vector<float>& kräfte,
                             float umax, float fmax);

// Drawing coordinate of a travel or force: Umax and Fmax map to 74 mm.
float diagrammwert(float wert, float maximum);

}  // namespace torvel::database
