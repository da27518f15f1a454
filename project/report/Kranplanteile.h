#pragma once
// Parts that the crane plans of both project programs draw alike: end carriages in plan with
// their rails, axes, the additional masses, the wheel-base mark, the angle of a sloped girder
// end, buffer stops and the height mark. Millimetres of the sketch; each part draws at the line
// width in force unless it says otherwise.
#include <cstdint>
#include <string>

#include "drawings/Skizzenzeichner.h"

namespace torvel::project {

// Calls zeichne(k, x) for each trolley slot k (0 to 2) that is drawn, x = x1 + 16 k: the first
// always, the second from two trolleys on, the third with exactly three.
template <class Zeichne>
void katzen(int16_t anzahlkatzen, double x1, Zeichne zeichne) {
    for (int k = 0; k < 3; ++k)
        if (k == 0 || (k == 1 && anzahlkatzen > 1) || (k == 2 && anzahlkatzen == 3))
            zeichne(k, x1 + 16 * k);
}

// End carriage in plan from y 4 to unten about its rail axis x: the axis at width 1, the
// outline 4 wide at width 2, the rail beyond both ends at width 3, and its two wheel labels at
// xtext, at the top and 4 above its end.
void kopfträgerplan(Skizzenzeichner& z, double x, double unten, double xtext,
                    const std::string& oben, const std::string& untentext);

// An axis from (x, y) by (sx, sy), one of them 0, with its arrowhead überstand beyond the end
// and its name at (tx, ty).
void achse(Skizzenzeichner& z, double x, double y, double sx, double sy, const std::string& name,
           double tx, double ty, double überstand = 0);

// The point masses Mp1 and Mp2 on the girder axis y 19 with "y Mp1" from x0 and "x Mp2";
// ends at width 1.
void punktmassen(Skizzenzeichner& z, double x0);

// Where the distributed mass Mu1 lies: the girder axis it is measured from, its line, the foot
// of its left end line and the top of its label.
struct Streckenlage {
    double achse, last, linksende, text;
};
// The distributed mass from x 70 to 130 with "y0 Mu1", "y1 Mu1" from x0 and "-x Mu1"; ends at
// width 1.
void streckenmasse(Skizzenzeichner& z, double x0, const Streckenlage& lage);

// Wheel-base mark from the wheel axis x at height y to bis, one arrowhead at the axis, "R" at
// (172, texty) and the line on from 176 to ende.
void radstand(Skizzenzeichner& z, double x, double y, double bis, double texty, double ende);

// The angle of a sloped girder end at (x, y): base line, arc, its two arrowheads and the short
// line down; the sign "a" is the caller's.
void winkelmaß(Skizzenzeichner& z, double x, double y);

// Buffer stop: a line from (x, y) by sy upright, back to (x + sx, y).
void anschlag(Skizzenzeichner& z, double x, double y, double sy, double sx);

// Height mark: "H" at (tx, ty), an arrowhead up at (x, spitze) on a line from fuß.
void höhenpfeil(Skizzenzeichner& z, double x, double spitze, double fuß, double tx, double ty);

// End carriage seen along the girder: its upper and lower edge from its left end x, länge
// long, and that end.
void seitenkopfträger(Skizzenzeichner& z, double x, double oben, double unten, double länge);

// End of an end carriage seen along the runway, x to x + 4 from oben to unten, and its rail
// below, 2 wide and schiene high.
void kopfträgerende(Skizzenzeichner& z, double x, double oben, double unten, double schiene);

}  // namespace torvel::project
