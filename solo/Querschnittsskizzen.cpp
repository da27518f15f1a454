#include "solo/Querschnittsskizzen.h"

#include "common/Module1.h"
#include "common/Module3.h"
#include "drawings/Querschnittsskizzen.h"
#include "platform/Drawing.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::solo {

namespace {

constexpr float dreiviertel = 4.712388f;

platform::DrawingOutput& a() { return common::ausgabe(); }
void rechteck(float x1, float y1, float x2, float y2) { a().Box(x1, y1, x2, y2); }
void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
void strich(int n) { a().setDrawWidth(common::strichstärke(static_cast<int16_t>(n))); }
void bogen(float x, float y, float r, float von, float bis) { a().Arc(x, y, r, von, bis); }
void maß(float x1, float y1, float x2, float y2, const char* t, int16_t c) {
    common::zeichnemaßlinie(x1, y1, x2, y2, t, c);
}
void marke(float x1, float y1, float x2, float y2, const char* t, int16_t c) {
    common::zeichnemaßhilfslinien(x1, y1, x2, y2, t, c);
}

void anfang() {
    a().setFontName("Times New Roman");
    a().setFontSize(12);
    a().setFontBold(false);
    a().setFontItalic(false);
    strich(1);
}

void überstand(int16_t flag) {
    if (flag != 0) return;
    a().setFontSize(10);
    marke(8, 7, 12, 7, "UO", 1);
    linie(12, 6, 12, 10);
    a().setFontSize(12);
}

}  // namespace

void zeichneskizzehprofil(int16_t variante) {
    // Variant 1 is no state of the page's check box: the plain profile.
    sectioncalc::zeichneskizzehprofil(variante == 2 ? 2 : 0);
}

void zeichneskizzeTS(int16_t code, int16_t flag) {
    anfang();
    drawings::kastenbleche();
    drawings::kastenmaße(17, 7);
    maß(14, 52, 46, 52, "AS", 12);
    drawings::stegneigung(48, 50, 52, 40, 51, 36);
    überstand(flag);
    linie(14, 44, 22, 44);
    bogen(14, 50, 6, 0, 1.57f);
    marke(20, 44, 20, 50, "HK", 3);
    // Codes beyond 6 show no stiffeners.
    if (code >= 1 && code <= 6)
        drawings::kastensteifen(drawings::kastensteifenNachCode(code), 50, 15);
}

void zeichneskizzeTS12(int16_t code, int16_t flag) {
    const int m = code > 100 ? code - 100 : code;
    anfang();
    drawings::achsenkreuzYZ(false);
    rechteck(12, 10, 14, 50);
    if (code < 100) {
        rechteck(8, 7, 52, 10);
        rechteck(46, 10, 48, 50);
        marke(52, 7, 52, 10, "TO", 3);
        maß(8, 7, 52, 7, "BO", 3);
    } else {
        drawings::halbesprofil(50);
    }
    rechteck(5, 50, 55, 54);
    marke(12, 47, 14, 47, "TS2", 1);
    marke(46, 20, 48, 20, "TS1", 1);
    marke(55, 50, 55, 54, "TU", 3);
    maß(8, 10, 5, 50, "HS", 1);
    maß(5, 57, 55, 57, "BU", 12);
    maß(14, 52, 46, 52, "AS", 12);
    rechteck(44.5f, 4, 49.5f, 7);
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
