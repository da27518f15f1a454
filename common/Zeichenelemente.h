#pragma once
// Drawing primitives of technical drawings on the current output object: arrowheads,
// dimension lines, dimensions of scaled lengths, dash-dot lines and the Y/Z axis cross.
// Millimetres, x to the right, y downwards; codes not listed draw nothing.
#include <array>
#include <cstdint>
#include <string>

namespace torvel::common {

// Closed arrowhead with its tip at (x, y): 1 points right, 2 left, 3 up, 4 down.
void zeichnepfeil(float x, float y, int16_t code);
// Dimension line between two points with its text: 0, 1, 2, 3, 4, 5, 12.
void zeichnemaßlinie(float x1, float y1, float x2, float y2, const std::string& text, int16_t code);
// Dimension with the arrows outside the two points: 0 to 8.
void zeichnemaßhilfslinien(float x1, float y1, float x2, float y2, const std::string& text,
                           int16_t code);
// Length drawn länge x maßstab long from (x, y), arrows outside, the length printed: 1 to 4.
void zeichnemaßaußen(float x, float y, float länge, float maßstab, int16_t code);
// The page box of a dimension's text.
struct Textfeld {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The page box of the text that zeichnemaßaußen prints, in the current font.
Textfeld maßaußenfeld(float x, float y, float länge, int16_t code);
// Length drawn länge x maßstab long from (x, y), arrows inside, the length in a gap:
// 1 horizontal, any other vertical.
void zeichnemaßwert(float x, float y, float länge, float maßstab, int16_t code);
// The page box of the text that zeichnemaßwert prints, in the current font.
Textfeld maßwertfeld(float x, float y, float länge, float maßstab, int16_t code);
// Dash-dot line from (x0, y0): steps (dx1, dy1) and (dx2, dy2) in turn, each followed by a gap
// of 1.
void zeichneschrittlinie(float x0, float y0, float länge, float dx1, float dy1, float dx2,
                         float dy2);
// Y/Z axis cross at (x, y) turned by the angle (radians).
void zeichneachsenkreuz(float x, float y, float winkel);
// The same with the letter Y moved by (dx, dy), clear of a line under its place.
void zeichneachsenkreuz(float x, float y, float winkel, float dx, float dy);
// The page boxes of its letters Z and Y.
std::array<Textfeld, 2> achsenkreuzfelder(float x, float y, float winkel);

}  // namespace torvel::common
