/*
 * Builds each figure from straight strokes and one or two short texts on the output that ausgabe()
 * returns at that moment. The drawing functions work out their end points from the given points,
 * draw the strokes through linie and set the text with druckexy; nothing is kept between calls.
 * Text width and height are measured in the output's current font, so the font must be set before
 * a call. For some figures a second function returns the box of the printed text without drawing.
 * Both take the place from one shared helper, so a change to a text's position belongs in that
 * helper.
 */
#include "common/Zeichenelemente.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::common {

namespace {

void linie(float x1, float y1, float x2, float y2) { ausgabe().Line(x1, y1, x2, y2); }

// Open arrowhead: two strokes from the point, 1.5 along (dx, dy) and 0.5 to each side.
void offenerpfeil(float x, float y, float dx, float dy) {
    // The sideways half swaps dx and dy, which is square to the direction only when one of them is
    // 0 and the other 1 or -1. For (1, 0) at the origin the strokes end at (1.5, 0.5) and (1.5,
    // -0.5).
    linie(x, y, x + 1.5f * dx + 0.5f * dy, y + 1.5f * dy + 0.5f * dx);
    linie(x, y, x + 1.5f * dx - 0.5f * dy, y + 1.5f * dy - 0.5f * dx);
}

float textbreite(const std::string& text) { return static_cast<float>(ausgabe().TextWidth(text)); }
float texthöhe(const std::string& text) { return static_cast<float>(ausgabe().TextHeight(text)); }

// Horizontal dimension with extension lines from y + von to y + bis at both points and the
// dimension line at y + ab, broken from mid - lücke1 to mid + lücke2.
void horizontalmitHilfslinien(float x1, float y1, float x2, float y2, float von, float bis,
                              float ab, float lücke1, float lücke2) {
    const float mitte = (x1 + x2) / 2;
    linie(x1, y1 + von, x1, y1 + bis);
    linie(x2, y2 + von, x2, y2 + bis);
    // Both halves run at y1 + ab, while the right extension line and arrowhead follow y2, so the
    // parts meet when the two points have the same height.
    linie(x1, y1 + ab, mitte - lücke1, y1 + ab);
    linie(x2, y1 + ab, mitte + lücke2, y1 + ab);
    zeichnepfeil(x1, y1 + ab, 2);
    zeichnepfeil(x2, y2 + ab, 1);
}

// Vertical dimension of a short distance with marks at x + 2 s (s = 1 right, -1 left).
void vertikaleMarken(float x1, float y1, float x2, float y2, float s, float hilfsanfang) {
    linie(x1 + hilfsanfang, y1, x1 + 3 * s, y1);
    linie(x2 + hilfsanfang, y2, x2 + 3 * s, y2);
    // The tails lead away from the measured distance: down from point 2, up from point 1. So point
    // 1 is the upper one, and the arrowheads point at each other from outside, where a short
    // distance leaves no room between them.
    linie(x2 + 2 * s, y2, x2 + 2 * s, y2 + 4);
    linie(x1 + 2 * s, y1, x1 + 2 * s, y1 - 4);
    zeichnepfeil(x2 + 2 * s, y2, 3);
    zeichnepfeil(x1 + 2 * s, y1, 4);
}

}  // namespace

void zeichnepfeil(float x, float y, int16_t code) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (code) {
        case 1:
            // The tip stays at the given point and the base lies 1.5 behind it, 2 wide. Pointing
            // right from x = 10 puts the base at x = 8.5.
            x1 = x2 = x - 1.5f;
            y1 = y + 1;
            y2 = y - 1;
            break;
        case 2:
            x1 = x2 = x + 1.5f;
            y1 = y + 1;
            y2 = y - 1;
            break;
        case 3:
            y1 = y2 = y + 1.5f;
            x1 = x - 1;
            x2 = x + 1;
            break;
        case 4:
            y1 = y2 = y - 1.5f;
            x1 = x - 1;
            x2 = x + 1;
            break;
        default:
            // Leaves before the strokes, because the base corners are still (0, 0) here and the
            // lines would run to the origin.
            return;
    }
    linie(x, y, x1, y1);
    linie(x1, y1, x2, y2);
    linie(x2, y2, x, y);
}

void zeichnemaßlinie(float x1, float y1, float x2, float y2, const std::string& text,
                     int16_t code) {
    const float w = textbreite(text);
    const float h = texthöhe(text);
    const float mitte = (x1 + x2) / 2;
    const float mittey = (y1 + y2) / 2;
    switch (code) {
        case 0:
            // The gap is 1.2 times the text width and the text is centred in it: a text 10 wide
            // stands in a gap of 12, with 1 free on each side.
            linie(x1, y1, mitte - 0.6f * w, y1);
            linie(x2, y1, mitte + 0.6f * w, y1);
            zeichnepfeil(x1, y1, 2);
            zeichnepfeil(x2, y2, 1);
            druckexy(mitte - w / 2, y1 - 2.5f, text);
            break;
        case 1: {
            // Where point 1 lies further right, the dimension line moves left to x2 and an
            // extension line from point 1 runs 1 past it. With x1 = 30 and x2 = 20, e is 10, the
            // extension ends at 19 and the dimension line stands at 20.
            const float e = x1 > x2 ? x1 - x2 : 0;
            if (e != 0) linie(x1, y1, x1 - e - 1, y1);
            linie(x1 - e, y1, x1 - e, mittey - 2.5f);
            linie(x2, y2, x2, mittey + 2.5f);
            zeichnepfeil(x1 - e, y1, 3);
            zeichnepfeil(x2, y2, 4);
            druckexy(x1 - e - w / 2, mittey - h / 2, text);
            break;
        }
        case 2:
        case 12:
            // Code 12 differs from 2 only in the extension lines, which start 3 above the points
            // instead of at them.
            horizontalmitHilfslinien(x1, y1, x2, y2, code == 12 ? -3 : 0, 5, 4, 4, 4);
            druckexy(mitte - w / 2, y1 + 2, text);
            break;
        case 3:
            horizontalmitHilfslinien(x1, y1, x2, y2, 0, -5, -4, 4, 4);
            druckexy(mitte - w / 2, y1 - 4 - h / 2, text);
            break;
        case 4:
            linie(x1, y1, x1, mittey - 2.5f);
            linie(x1, y2, x1, mittey + 2.5f);
            zeichnepfeil(x1, y1, 3);
            zeichnepfeil(x2, y2, 4);
            druckexy(x1 - w / 2, mittey - 2.5f, text);
            break;
        case 5:
            horizontalmitHilfslinien(x1, y1, x2, y2, 0, -8, -7, 7, 4);
            druckexy(mitte - 2, y1 - 10, text);
            break;
        default:
            break;
    }
}

void zeichnemaßhilfslinien(float x1, float y1, float x2, float y2, const std::string& text,
                           int16_t code) {
    const float w = textbreite(text);
    const float h = texthöhe(text);
    const float mitte = (x1 + x2) / 2;
    // Horizontal: leaders of these lengths to the two points, text, then the arrowheads.
    auto horizontal = [&](float links, float rechts, float textx, float texty) {
        linie(x1 - links, y1, x1, y1);
        linie(x2, y2, x2 + rechts, y2);
        druckexy(textx, texty, text);
        zeichnepfeil(x1, y1, 1);
        zeichnepfeil(x2, y2, 2);
    };
    switch (code) {
        case 0:
            horizontal(5, 5, mitte - w / 2, y1 - 2);
            break;
        case 1:
            // The right leader is as long as the text plus its distance of 3 from x2, so it ends
            // level with the text's right edge. Code 2 does much the same on the left.
            horizontal(4, w + 3, x2 + 3, y2 - 4);
            break;
        case 2:
            horizontal(3 + w, 4, x1 - 2.5f - w, y1 - 4);
            break;
        case 6:
            horizontal(4, w + 3, mitte - 1.5f, y2 - 3.2f);
            break;
        case 3:
        case 7:
            druckexy(x2 + 4, y1, text);
            vertikaleMarken(x1, y1, x2, y2, 1, code == 7 ? -3 : 0);
            break;
        case 4:
            druckexy(x1 - 4 - w, y1 - 2, text);
            vertikaleMarken(x1, y1, x2, y2, -1, 0);
            break;
        case 5:
            druckexy(x1 - w / 2, y1 + (y2 - y1) / 2 - h / 2, text);
            vertikaleMarken(x1, y1, x2, y2, -1, 0);
            break;
        case 8:
            druckexy(x1 - w, y1 - h - 3.5f, text);
            vertikaleMarken(x1, y1, x2, y2, -1, 0);
            break;
        default:
            break;
    }
}

namespace {

// Where zeichnemaßaußen puts its text's top left corner; codes 1 to 4.
bool maßaußentextort(float x, float y, float tw, int16_t code, float& textx, float& texty) {
    switch (code) {
        case 1:
            textx = x + 4 - tw / 2;
            texty = y - 4;
            return true;
        case 3:
            textx = x - 4 - tw / 2;
            texty = y - 4;
            return true;
        case 2:
            textx = x + 1;
            texty = y + 1;
            return true;
        case 4:
            textx = x + 1;
            texty = y - 5;
            return true;
        default:
            return false;
    }
}

}  // namespace

void zeichnemaßaußen(float x, float y, float länge, float maßstab, int16_t code) {
    // The scale affects only the drawn distance; the text shows länge itself. With 40 at a scale
    // of 0.1 the ends are 4 apart and the text reads 40.
    const float d = länge * maßstab;
    const std::string text = zahlAlsText(länge);
    const float tw = textbreite(text);
    // The measured end a lies at the point, b at d from it against s; tails lead outwards.
    const bool horizontal = code == 1 || code == 3;
    const float s = code == 1 || code == 2 ? 1.0f : -1.0f;
    const float schwanz = code == 4 ? 5 : 6;
    const float dx = horizontal ? s : 0;
    const float dy = horizontal ? 0 : s;
    float textx = 0, texty = 0;
    // Has to come before the first stroke, so that an unlisted code draws nothing at all.
    if (!maßaußentextort(x, y, tw, code, textx, texty)) return;
    // With code 1, x = 50 and d = 4, the far end lies at 46. The tails then run from 50 to 56 and
    // from 46 to 42, and the stretch between the ends stays empty.
    const float bx = x - d * dx;
    const float by = y - d * dy;
    linie(x, y, x + schwanz * dx, y + schwanz * dy);
    linie(bx, by, bx - 4 * dx, by - 4 * dy);
    offenerpfeil(x, y, dx, dy);
    offenerpfeil(bx, by, -dx, -dy);
    druckexy(textx, texty, text);
}

Textfeld maßaußenfeld(float x, float y, float länge, int16_t code) {
    const std::string text = zahlAlsText(länge);
    const float tw = textbreite(text);
    float tx = x, ty = y;
    // An unlisted code gives a box of no size at the point. The scale is no parameter here because
    // the text's place depends on the point alone.
    if (!maßaußentextort(x, y, tw, code, tx, ty)) return {x, y, x, y};
    return {tx, ty, tx + tw, ty + texthöhe(text)};
}

namespace {

// The length as zeichnemaßwert prints it: whole, or to one decimal.
float maßzahl(float länge) {
    if (prüfeganzzahl(zahlAlsText(länge))) return länge;
    // Goes through tenths: 12.34 becomes 123.4, then 123, then 12.3.
    return static_cast<float>(core::roundHalfEven(länge * 10)) / 10;
}

// Where zeichnemaßwert puts its text's top left corner.
std::pair<float, float> maßtextort(float x, float y, float d, float tw, int16_t code) {
    if (code == 1) return {x + (d - tw) / 2, y - 2};
    return {x - tw / 2, y + d / 2 - 2};
}

}  // namespace

void zeichnemaßwert(float x, float y, float länge, float maßstab, int16_t code) {
    const float v = maßzahl(länge);
    // The distance is drawn from the rounded value, so line and text agree: 12.34 at a scale of 2
    // is drawn 24.6 long. maßwertfeld must round in the same way, or its box would drift from the
    // text.
    const float d = v * maßstab;
    const std::string text = zahlAlsText(v);
    const float tw = textbreite(text);
    const auto [tx, ty] = maßtextort(x, y, d, tw, code);
    if (code == 1) {
        // The gap for the text is 10 wide, 5 to each side of the middle. At d = 8 the halves would
        // have a length of -1 and run outwards, so up to d = 10 only the text and arrowheads are
        // drawn.
        if (d / 2 > 5) {
            linie(x, y, x + d / 2 - 5, y);
            linie(x + d, y, x + d / 2 + 5, y);
        }
        druckexy(tx, ty, text);
        offenerpfeil(x, y, 1, 0);
        offenerpfeil(x + d, y, -1, 0);
    } else {
        linie(x, y, x, y + d / 2 - 3);
        linie(x, y + d, x, y + d / 2 + 3);
        druckexy(tx, ty, text);
        offenerpfeil(x, y, 0, 1);
        offenerpfeil(x, y + d, 0, -1);
    }
}

Textfeld maßwertfeld(float x, float y, float länge, float maßstab, int16_t code) {
    const float v = maßzahl(länge);
    const std::string text = zahlAlsText(v);
    const float tw = textbreite(text);
    const auto [tx, ty] = maßtextort(x, y, v * maßstab, tw, code);
    return {tx, ty, tx + tw, ty + texthöhe(text)};
}

void zeichneschrittlinie(float x0, float y0, float länge, float dx1, float dy1, float dx2,
                         float dy2) {
    float px = x0;
    float py = y0;
    // Draws one step and moves on by it and the gap; true when the line is complete, or when
    // the pen stands at coordinates so large that the step leaves it where it was.
    auto schritt = [&](float dx, float dy) {
        linie(px, py, px + dx, py + dy);
        // The gap is added only on an axis the step moves along, so a horizontal line keeps its y.
        const float x = px + dx + (dx > 0 ? 1 : 0);
        const float y = py + dy + (dy > 0 ? 1 : 0);
        // A float far from 0 can swallow a small addition, and the pen would then never reach the
        // end. A step with no positive part does not count as standing, since the other step may
        // still carry the line on.
        const bool steht = (dx > 0 || dy > 0) && x == px && y == py;
        px = x;
        py = y;
        // Each axis is tested on its own against länge, so a slanting line ends as soon as x or y
        // has gone that far, not at that length along the slant.
        return steht || px > x0 + länge || py > y0 + länge;
    };
    // Steps that do not move the pen forwards, or more of them than any page holds, would
    // never reach the end: one dash only.
    const auto vor = [](float d) { return d > 0 ? d + 1 : 0; };
    // The advance of one pair of steps with their gaps, on the faster axis: steps of 5 and 1 along
    // x give 6 + 2 = 8.
    const float zyklus = std::max(vor(dx1) + vor(dx2), vor(dy1) + vor(dy2));
    constexpr float höchstzyklen = 10000;
    const bool vorwärts = zyklus > 0 && länge <= zyklus * höchstzyklen;
    // The first dash is drawn in any case, even for a länge of 0. With steps 5 and 1 and länge 20
    // the pen goes to 6, 8, 14, 16 and 22 and stops there; the last dash ends at 21, so a line can
    // run slightly past its length.
    while (!schritt(dx1, dy1) && vorwärts && !schritt(dx2, dy2)) {
    }
}

namespace {

// The corners of the axis letters of zeichneachsenkreuz: Z at the tip of the up arrow, Y at
// the right one.
struct Achsenorte {
    float zx, zy, yx, yy;
};
Achsenorte achsenorte(float x, float y, float winkel) {
    const float sa = std::sin(winkel);
    const float ca = std::cos(winkel);
    // y grows downwards, so subtracting the sine turns the cross anticlockwise on the page. At
    // angle 0 the letter Z goes to (x + 1, y - 5) and Y to (x + 3.5, y + 1).
    return {x - 5 * sa + 1, y - 5 * ca, x + 5 * ca - 1.5f, y - 5 * sa + 1};
}

}  // namespace

void zeichneachsenkreuz(float x, float y, float winkel) {
    zeichneachsenkreuz(x, y, winkel, 0, 0);
}

void zeichneachsenkreuz(float x, float y, float winkel, float dx, float dy) {
    platform::DrawingOutput& a = ausgabe();
    const double größe = a.FontSize();
    // The output is shared, so its font size is saved above and put back at the end; otherwise
    // later texts would print at 6.
    a.setFontSize(6);
    // 15 degrees, the angle between each arrowhead stroke and its shaft.
    const float b = 3.1415927f / 12;
    const float sa = std::sin(winkel);
    const float ca = std::cos(winkel);
    linie(x, y, x + 5 * ca, y - 5 * sa);
    linie(x, y, x - 5 * sa, y - 5 * ca);
    const float tx = x - 5 * sa;
    const float ty = y - 5 * ca;
    linie(tx, ty, tx + 2 * std::sin(winkel - b), ty + 2 * std::cos(winkel - b));
    linie(tx, ty, tx + 2 * std::sin(winkel + b), ty + 2 * std::cos(winkel + b));
    const Achsenorte o = achsenorte(x, y, winkel);
    druckexy(o.zx, o.zy, "Z");
    const float ux = x + 5 * ca;
    const float uy = y - 5 * sa;
    linie(ux, uy, ux - 2 * std::cos(winkel + b), uy + 2 * std::sin(winkel + b));
    linie(ux, uy, ux - 2 * std::cos(winkel - b), uy + 2 * std::sin(winkel - b));
    // The shift applies to this letter only. achsenkreuzfelder knows nothing of it, so a caller
    // that shifts the Y has to move that box by the same amount.
    druckexy(o.yx + dx, o.yy + dy, "Y");
    a.setFontSize(größe);
}

std::array<Textfeld, 2> achsenkreuzfelder(float x, float y, float winkel) {
    platform::DrawingOutput& a = ausgabe();
    const double größe = a.FontSize();
    a.setFontSize(6);
    const Achsenorte o = achsenorte(x, y, winkel);
    // Measured while size 6 is set, as in the drawing; after the reset below the boxes would have
    // the size of the caller's font.
    const std::array<Textfeld, 2> f{
        Textfeld{o.zx, o.zy, o.zx + textbreite("Z"), o.zy + texthöhe("Z")},
        Textfeld{o.yx, o.yy, o.yx + textbreite("Y"), o.yy + texthöhe("Y")}};
    a.setFontSize(größe);
    return f;
}

}  // namespace torvel::common
