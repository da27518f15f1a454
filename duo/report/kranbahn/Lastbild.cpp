/*
 * Draws the plan view as lines, boxes, circles, arrows and labels at literal coordinates on the
 * output that ausgabe() returns, with y growing downwards. Two entry points, one of them for type
 * 3 alone, assemble the picture from the same small helpers. The helpers share the line width of
 * that output: stärke changes it and it stays until the next call, so some shapes take their width
 * from whatever helper ran before. Reordering calls can therefore change how thick a shape comes
 * out although no coordinate changes.
 */
#include "duo/report/kranbahn/Lastbild.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::duo::kranbahn {

using core::Krantyp;

using common::ausgabe;
using common::druckexy;
using common::zeichnepfeil;

namespace {

void stärke(int16_t n) { ausgabe().setDrawWidth(common::strichstärke(n)); }
void linie(float x1, float y1, float x2, float y2) { ausgabe().Line(x1, y1, x2, y2); }
void kasten(float x1, float y1, float x2, float y2) { ausgabe().Box(x1, y1, x2, y2); }
void rolle(float x, float y) { ausgabe().Circle(x, y, 1); }

void anfang() {
    auto& a = ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
}

// The runway beyond the end carriage at x with the longitudinal forces.
void fahrbahn(float x) {
    // Width 3 stays set on return, and both entry points draw the trolleys with it.
    stärke(3);
    linie(x, 4, x, 0);
    linie(x, 34, x, 43);
    zeichnepfeil(x, 38, 3);
    druckexy(x + 2, 39, "Pu, -Fa, Fbr");
}

// Runway axis, end carriage (for eight wheels with the gap between its bogies) and the
// runway beyond it.
void endwagen(float achse, bool acht) {
    stärke(1);
    linie(achse, 4, achse, 34);
    stärke(2);
    kasten(achse - 2, 4, achse + 2, 34);
    if (acht) {
        // The lines at y 18 and 20 split the box into bogies from 4 to 18 and from 20 to 34.
        linie(achse - 2, 18, achse + 2, 18);
        linie(achse - 2, 20, achse + 2, 20);
    }
    fahrbahn(achse);
}

// Wheel names of runway seite at x: R1.1 at the bottom, numbers rising upwards.
void radnamen(float x, int seite, bool acht) {
    const std::string r = "R" + std::to_string(seite) + ".";
    // Wheel 1 is the lowest in both cases, so the top name is 4 with eight wheels and 2 with four.
    druckexy(x, 3, r + (acht ? "4" : "2"));
    druckexy(x, 30, r + "1");
    if (acht) {
        druckexy(x, 20, r + "2");
        druckexy(x, 13, r + "3");
    }
}

void achsen() {
    stärke(3);
    linie(70, 19, 70, 11);
    linie(70, 19, 78, 19);
    zeichnepfeil(70, 11, 3);
    druckexy(73, 9, "X");
    zeichnepfeil(78, 19, 1);
    druckexy(79, 17, "Y");
}

// Trolley frame between the girders with cross members outside them.
void rahmenkatze(float x1, float x2, float oben, float unten) {
    kasten(x1, 15, x2, 23);
    kasten(x1, oben, x2, oben + 1);
    kasten(x1, unten, x2, unten + 1);
}

// The strokes run across the two girders, y 10 to 15 and 23 to 28, where the frame crosses them.
void rahmenkatzstriche(float x) {
    linie(x, 10, x, 15);
    linie(x, 23, x, 28);
}

// A lateral force at the guide rollers: shaft from x1 to x2 at y, head at xs by code, text.
void rollenkraft(float x1, float x2, float y, float xs, int16_t code, float xt, float yt,
                 const char* text) {
    linie(x1, y, x2, y);
    zeichnepfeil(xs, y, code);
    druckexy(xt, yt, text);
}

void rollen(float achse) {
    stärke(2);
    // Both heights lie beyond the end carriage (y 4 to 34); an axis at 12 gives circles about x 10
    // and 14.
    for (float y : {2.0f, 36.0f}) {
        rolle(achse - 2, y);
        rolle(achse + 2, y);
    }
}

}  // namespace

void zeichnelastbild(core::Krantyp krantyp, int16_t führung) {
    anfang();
    const bool acht = krantyp == Krantyp::zweiträgerAchtrad;
    stärke(1);
    radnamen(0, 1, acht);
    endwagen(12, acht);
    stärke(2);
    kasten(14, 10, 134, 15);
    kasten(14, 23, 134, 28);
    endwagen(136, acht);
    radnamen(140, 2, acht);
    if (krantyp == Krantyp::zweiträgerKopfträgerUnten) {
        rahmenkatze(17, 29, 9, 28);
        rahmenkatze(118, 130, 9, 28);
        stärke(1);
        for (float x : {17.0f, 29.0f, 118.0f, 130.0f}) rahmenkatzstriche(x);
    } else {
        kasten(17, 14, 29, 24);
        kasten(118, 14, 130, 24);
    }
    stärke(1);
    druckexy(19, 17, "AM1");
    druckexy(120, 17, "AM2");
    achsen();
    // achsen leaves width 3, which the flange forces use as it is; the guided branches set it
    // again because rollen switches to 2. A führung outside 0 to 2 draws no lateral force.
    if (führung == 0) {
        rollenkraft(14, 20, 5, 14, 2, 21, 3, "HM1, Y-F");
        rollenkraft(14, 20, 33, 20, 1, 21, 31, "HM1");
        rollenkraft(134, 128, 5, 128, 2, 118, 3, "HM2");
        rollenkraft(134, 128, 33, 134, 1, 118, 31, "HM2");
    } else if (führung == 1) {
        rollen(12);
        stärke(3);
        // The shaft starts at 15, the edge of the radius 1 roller centred on 14.
        rollenkraft(15, 21, 2, 14, 2, 22, 0, "HM, Y-F");
        rollenkraft(15, 21, 36, 21, 1, 22, 34, "HM");
    } else if (führung == 2) {
        rollen(136);
        stärke(3);
        rollenkraft(127, 133, 2, 127, 2, 110, 0, "Y-F, HM");
        rollenkraft(127, 133, 36, 133, 1, 119, 34, "HM");
    }
    ausgabe().setFontName("Times New Roman");
}

void zeichnelastbildHK(int16_t führung, float endstablast) {
    anfang();
    stärke(1);
    radnamen(22, 1, false);
    endwagen(34, false);
    stärke(2);
    // The girders stop at the end carriages: the gaps 32 to 36 and 112 to 116 are the axes 34 and
    // 114 plus and minus 2.
    for (auto [x1, x2] : {std::pair{14.0f, 32.0f}, {36.0f, 112.0f}, {116.0f, 134.0f}}) {
        kasten(x1, 10, x2, 15);
        kasten(x1, 23, x2, 28);
    }
    // Any value other than 0 counts, a negative one too.
    if (endstablast != 0) {
        kasten(14, 10, 12, 28);
        kasten(134, 10, 136, 28);
    }
    endwagen(114, false);
    radnamen(118, 2, false);
    rahmenkatze(17, 29, 8.5f, 28.5f);
    rahmenkatze(118, 130, 8.5f, 28.5f);
    stärke(1);
    for (float x : {17.0f, 29.0f, 118.0f, 130.0f}) rahmenkatzstriche(x);
    druckexy(19, 17, "AM1");
    druckexy(120, 17, "AM2");
    achsen();
    if (führung == 0) {
        rollenkraft(36, 42, 5, 36, 2, 43, 3, "HM1, Y-F");
        rollenkraft(36, 42, 33, 42, 1, 43, 31, "HM1");
        rollenkraft(112, 106, 5, 106, 2, 96, 3, "HM2");
        rollenkraft(112, 106, 33, 112, 1, 96, 31, "HM2");
    } else {
        rollen(34);
        stärke(3);
        rollenkraft(37, 43, 2, 36, 2, 44, 0, "HM, Y-F");
        rollenkraft(37, 43, 36, 43, 1, 44, 34, "HM");
        rollen(114);
        stärke(3);
        rollenkraft(105, 111, 2, 105, 2, 88, 0, "Y-F, HM");
        rollenkraft(105, 111, 36, 111, 1, 97, 34, "HM");
    }
    ausgabe().setFontName("Times New Roman");
}

}  // namespace torvel::duo::kranbahn
