#pragma once
// Drawing calls of the fixed principle sketches (end carriages and their sections) on the
// current output object, all in millimetres of the sketch and moved right by dx.
#include <cstdint>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::project {

// The lower part of a wheel, whose ends lie 5.1 mm below its centre.
inline constexpr double radbogenAnfang = 3.83274224, radbogenEnde = 5.59203376;

struct Skizzenzeichner {
    // Arrowhead directions of pfeil.
    enum Richtung : int16_t { rechts = 1, links = 2, hoch = 3, runter = 4 };

    platform::DrawingOutput& o = common::ausgabe();
    double dx = 0;

    // The font of the crane plans, "Times New Roman" 12 regular, and width 1.
    void planschrift() {
        o.setFontName("Times New Roman");
        o.setFontSize(12);
        o.setFontBold(false);
        o.setFontItalic(false);
        breite(1);
    }

    void breite(int16_t n) { o.setDrawWidth(common::strichstärke(n)); }
    // One device pixel on the printer, as wide as width 1 on a picture.
    void haar() { o.setDrawWidth(1); }
    void schrift(double größe) { o.setFontSize(größe); }
    void linie(double x1, double y1, double x2, double y2) { o.Line(x1 + dx, y1, x2 + dx, y2); }
    void senkrecht(double x, double y1, double y2) { linie(x, y1, x, y2); }
    // A line from (x, y) by the step (sx, sy).
    void schritt(double x, double y, double sx, double sy) { linie(x, y, x + sx, y + sy); }
    void rechteck(double xa, double xb, double ya, double yb) { o.Box(xa + dx, ya, xb + dx, yb); }
    // A box from its corner (x, y) by its size; w and h may be negative.
    void kasten(double x, double y, double w, double h) { rechteck(x, x + w, y, y + h); }
    void kreis(double x, double y, double r) { o.Circle(x + dx, y, r); }
    void radbogen(double x, double y, double r) {
        o.Arc(x + dx, y, r, radbogenAnfang, radbogenEnde);
    }
    void bogen(double x, double y, double r, double a, double b) { o.Arc(x + dx, y, r, a, b); }
    void kette(double x, double y, double l, double dx1, double dy1, double dx2, double dy2) {
        common::zeichneschrittlinie(float(x + dx), float(y), float(l), float(dx1), float(dy1),
                                    float(dx2), float(dy2));
    }
    void maß(double x1, double y1, double x2, double y2, const std::string& text, int16_t code) {
        common::zeichnemaßlinie(float(x1 + dx), float(y1), float(x2 + dx), float(y2), text, code);
    }
    // The vertical form 1 of maß with its gap and text centred at mitte, not in the middle:
    // clear of a line that crosses the middle.
    void höhenmaßbei(double x, double y1, double y2, double mitte, const std::string& t) {
        linie(x, y1, x, mitte - 2.5);
        linie(x, y2, x, mitte + 2.5);
        pfeil(x, y1, hoch);
        pfeil(x, y2, runter);
        text(x - o.TextWidth(t) / 2, mitte - o.TextHeight(t) / 2, t);
    }
    void kurzmaß(double x1, double y1, double x2, double y2, const std::string& text,
                 int16_t code) {
        common::zeichnemaßhilfslinien(float(x1 + dx), float(y1), float(x2 + dx), float(y2), text,
                                      code);
    }
    void text(double x, double y, const std::string& t) {
        common::druckexy(float(x + dx), float(y), t);
    }
    // Text in "Symbol" (shown as Greek letters); the font returns to "Times New Roman".
    void symbol(double x, double y, const std::string& t) {
        o.setFontName("Symbol");
        text(x, y, t);
        o.setFontName("Times New Roman");
    }
    void pfeil(double x, double y, int16_t richtung) {
        common::zeichnepfeil(float(x + dx), float(y), richtung);
    }
    // A leader line and its label.
    void hinweis(double x1, double y1, double x2, double y2, double xt, double yt,
                 const std::string& t) {
        linie(x1, y1, x2, y2);
        text(xt, yt, t);
    }
    // Buffer with its axis.
    void puffer(double xa, double xb, double y, double xk, double länge) {
        rechteck(xa, xb, y - 2, y + 2);
        kette(xk, y, länge, 1.5, 0, 0.5, 0);
    }
};

}  // namespace torvel::project
