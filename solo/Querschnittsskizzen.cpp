#include "solo/Querschnittsskizzen.h"

#include <string>

#include "common/Module1.h"
#include "common/Module3.h"
#include "platform/Drawing.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::solo {

namespace {

constexpr float viertel = 1.570796f, halbkreis = 3.141592f, dreiviertel = 4.712388f;

platform::DrawingOutput& a() { return common::ausgabe(); }
void rechteck(float x1, float y1, float x2, float y2) { a().Box(x1, y1, x2, y2); }
void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
void text(float x, float y, const std::string& t) { common::druckexy(x, y, t); }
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

// A stiffener of two legs in the wide line.
void steife(float x1, float y1, float x2, float y2, float x3, float y3) {
    strich(3);
    linie(x1, y1, x2, y2);
    linie(x2, y2, x3, y3);
    strich(1);
}

void st5() { steife(30, 10, 30, 15, 27, 15); }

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
    rechteck(8, 7, 52, 10);
    rechteck(12, 10, 14, 50);
    rechteck(46, 10, 48, 50);
    rechteck(5, 50, 55, 54);
    marke(12, 17, 14, 17, "TS", 1);
    marke(46, 17, 48, 17, "TS", 2);
    marke(52, 7, 52, 10, "TO", 3);
    marke(55, 50, 55, 54, "TU", 3);
    maß(8, 10, 5, 50, "HS", 1);
    maß(5, 57, 55, 57, "BU", 12);
    maß(8, 7, 52, 7, "BO", 3);
    maß(14, 52, 46, 52, "AS", 12);
    linie(48, 50, 52, 40);
    a().setFontName("Symbol");
    text(51, 36, "a");
    a().setFontSize(10);
    a().setFontName("Times New Roman");
    a().setFontSize(12);
    überstand(flag);
    linie(14, 44, 22, 44);
    bogen(14, 50, 6, 0, 1.57f);
    marke(20, 44, 20, 50, "HK", 3);
    if (code == 6) {
        st5();
        text(24, 10, "St5");
    }
    if (code >= 2 && code <= 5) {
        steife(14, 22, 20, 22, 20, 26);
        steife(46, 22, 40, 22, 40, 26);
        maß(17.5f, 22, 17.5f, 50, "HB", 1);
        maß(42.5f, 22, 42.5f, 50, "HB", 1);
        text(33, 23, "St1");
        if (code == 3 || code == 5) {
            st5();
            text(24, 10, "St5");
        }
        if (code == 4 || code == 5) {
            steife(14, 30, 20, 30, 20, 34);
            steife(46, 30, 40, 30, 40, 34);
            text(33, 31, "St3");
        }
    }
}

void zeichneskizzeTS12(int16_t code, int16_t flag) {
    const int m = code > 100 ? code - 100 : code;
    anfang();
    linie(30, 35, 30, 40);
    linie(30, 35, 31, 37);
    linie(30, 35, 29, 37);
    text(29.2f, 31.5f, "Z");
    linie(30, 40, 25, 40);
    linie(25, 40, 27, 41);
    linie(25, 40, 27, 39);
    text(25, 40.5f, "Y");
    rechteck(12, 10, 14, 50);
    if (code < 100) {
        rechteck(8, 7, 52, 10);
        rechteck(46, 10, 48, 50);
        marke(52, 7, 52, 10, "TO", 3);
        maß(8, 7, 52, 7, "BO", 3);
    } else {
        rechteck(8, 7, 40, 10);
        maß(8, 7, 40, 7, "BO", 3);
        linie(8, 7, 4, 7);
        linie(5, 7, 5, 4);
        text(1.5f, 0, "TO");
        common::zeichnepfeil(5, 7, 4);
        rechteck(46, 15, 48, 50);
        const float profil[][4] = {{40, 7, 54, 7},   {54, 7, 54, 10},  {54, 10, 49, 10},
                                   {40, 10, 45, 10}, {46, 15, 46, 11}, {48, 15, 48, 11}};
        for (const auto& l : profil) linie(l[0], l[1], l[2], l[3]);
        bogen(44, 12, 2, 0, viertel);
        bogen(50, 12, 2, viertel, halbkreis);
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
    if (m <= 11) return;
    // St1 to St4 up to the last of the code's row, then St5 for 16 to 19.
    const int letzte = m <= 15 ? m - 11 : m - 15;
    steife(46, 22, 40, 22, 40, 26);
    maß(42.5f, 22, 42.5f, 50, "HB", 1);
    text(33, 23, "St1");
    if (letzte >= 2) {
        steife(14, 23, 20, 23, 20, 27);
        text(21, 24, "St2");
    }
    if (letzte >= 3) {
        strich(3);
        linie(40, 30, 46, 30);
        linie(40, 30, 40, 34);
        strich(1);
        text(33, 31, "St3");
    }
    if (letzte >= 4) {
        steife(14, 33, 20, 33, 20, 37);
        text(21, 34, "St4");
    }
    if (m >= 16) {
        st5();
        text(31, 10, "St5");
    }
}

}  // namespace torvel::solo
