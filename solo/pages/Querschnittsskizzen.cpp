/*
 * Draws the input sketches by calling shared drawing helpers for plates and stiffeners and adding
 * labels and root radii by hand. No state is kept here: the current output is fetched anew for
 * every stroke, so the caller selects it before calling. In both box sketches skizzenanfang comes
 * first, and the section code then decides on stiffeners.
 */
#include "solo/pages/Querschnittsskizzen.h"

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "core/Querschnittscode.h"
#include "drawings/Querschnittsskizzen.h"
#include "platform/Drawing.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::solo {

namespace {

// Three quarters of a full turn in radians, 1.5 times pi.
constexpr float dreiviertel = 4.712388f;

platform::DrawingOutput& a() { return common::ausgabe(); }
void rechteck(float x1, float y1, float x2, float y2) { a().Box(x1, y1, x2, y2); }
void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
void bogen(float x, float y, float r, float von, float bis) { a().Arc(x, y, r, von, bis); }
void maß(float x1, float y1, float x2, float y2, const char* t, int16_t c) {
    common::zeichnemaßlinie(x1, y1, x2, y2, t, c);
}
void marke(float x1, float y1, float x2, float y2, const char* t, int16_t c) {
    common::zeichnemaßhilfslinien(x1, y1, x2, y2, t, c);
}

void überstand(int16_t flag) {
    if (flag == 0) drawings::überstandUO();
}

}  // namespace

void zeichneskizzehprofil(int16_t variante) {
    // Variant 1 is no state of the page's check box: the plain profile.
    sectioncalc::zeichneskizzehprofil(variante == 2 ? 2 : 0);
}

void zeichneskizzeTS(int16_t code, int16_t flag) {
    drawings::skizzenanfang();
    drawings::kastenbleche();
    drawings::kastenmaße(17, 7);
    maß(14, 52, 46, 52, "AS", 12);
    drawings::stegneigung(48, 50, 52, 40, 51, 36);
    überstand(flag);
    linie(14, 44, 22, 44);
    // Centre (14, 50) with radius 6 puts the top of this quarter circle at y 44, where the line
    // above touches it; the HK mark spans the same 6.
    bogen(14, 50, 6, 0, 1.57f);
    marke(20, 44, 20, 50, "HK", 3);
    // Only codes 1 to 6 show stiffeners.
    if (core::untergurtkastenform(code))
        drawings::kastensteifen(drawings::kastensteifenNachCode(code), 50, 15);
}

void zeichneskizzeTS12(int16_t code, int16_t flag) {
    // Code 114 becomes 14, so both series share the stiffener digits; 11 and 111 give 11 and get
    // no stiffeners.
    const int m = core::jenseitsBlechkasten(code) ? code - 100 : code;
    drawings::skizzenanfang();
    drawings::achsenkreuzYZ(false);
    rechteck(12, 10, 14, 50);
    drawings::zweistegoben(code);
    drawings::zweistegunten(47, 20, 1);
    linie(14, 15, 24, 15);
    bogen(14, 10, 5, dreiviertel, 0);
    marke(23, 10, 23, 15, "HK", 5);
    a().setFontSize(12);
    überstand(flag);
    if (m > 11)
        drawings::stegsteifen(drawings::steifenNachZiffer(m), drawings::zweistegsteifen, 42.5f, 50,
                              10, 31);
}

}  // namespace torvel::solo
