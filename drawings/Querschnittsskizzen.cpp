#include "drawings/Querschnittsskizzen.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "drawings/Skizzenstift.h"
#include "platform/Drawing.h"

namespace torvel::drawings {

namespace {

using common::zeichnemaßhilfslinien;
using common::zeichnemaßlinie;

using namespace stift;

// Angles on both webs at y, legs 6 and 4 long, in the wide line.
void steifenpaar(float y) {
    strich(3);
    linie(14, y, 20, y);
    linie(46, y, 40, y);
    linie(20, y, 20, y + 4);
    linie(40, y, 40, y + 4);
    strich(1);
}

void st5(float yFlansch, float yUnten, float xName) {
    strich(3);
    linie(30, yFlansch, 30, yUnten);
    linie(30, yUnten, 27, yUnten);
    strich(1);
    text(xName, yFlansch, "St5");
}

}  // namespace

void skizzenanfang() {
    a().setFontName("Times New Roman");
    a().setFontSize(12);
    a().setFontBold(false);
    a().setFontItalic(false);
    strich(1);
}

void überstandUO() {
    a().setFontSize(10);
    zeichnemaßhilfslinien(8, 7, 12, 7, "UO", 1);
    linie(12, 6, 12, 10);
    a().setFontSize(12);
}

void achsenkreuzYZ(bool yNachRechts) {
    linie(30, 35, 30, 40);
    linie(30, 35, 31, 37);
    linie(30, 35, 29, 37);
    text(29.2f, 31.5f, "Z");
    const float ende = yNachRechts ? 35 : 25;
    const float zurück = yNachRechts ? 33 : 27;
    linie(30, 40, ende, 40);
    linie(ende, 40, zurück, 41);
    linie(ende, 40, zurück, 39);
    text(ende, 40.5f, "Y");
}

void kastenbleche() {
    rechteck(8, 7, 52, 10);
    rechteck(12, 10, 14, 50);
    rechteck(46, 10, 48, 50);
    rechteck(5, 50, 55, 54);
}

void kastenmaße(float yTS, float yBO) {
    zeichnemaßhilfslinien(12, yTS, 14, yTS, "TS", 1);
    zeichnemaßhilfslinien(46, yTS, 48, yTS, "TS", 2);
    zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(8, yBO, 52, yBO, "BO", 3);
}

void stegneigung(float x1, float y1, float x2, float y2, float xa, float ya) {
    linie(x1, y1, x2, y2);
    a().setFontName("Symbol");
    text(xa, ya, "a");
    a().setFontName("Times New Roman");
    a().setFontSize(12);
}

Skizzensteifen kastensteifenNachCode(int16_t code) {
    bool erstes = true, zweites = true, fünf = false;
    switch (code) {
        case 1:
        case 31:
        case 51:
            erstes = zweites = false;
            break;
        case 2:
        case 33:
        case 52:
            zweites = false;
            break;
        case 3:
        case 37:
        case 53:
            zweites = false;
            fünf = true;
            break;
        case 5:
        case 39:
        case 55:
            fünf = true;
            break;
        case 6:
        case 36:
        case 56:
            erstes = zweites = false;
            fünf = true;
            break;
        default:
            break;
    }
    return {false, erstes, false, zweites, false, fünf};
}

void kastensteifen(const Skizzensteifen& vorhanden, float hbBis, float st5Unten) {
    if (vorhanden[1]) {
        steifenpaar(22);
        zeichnemaßlinie(17.5f, 22, 17.5f, hbBis, "HB", 1);
        zeichnemaßlinie(42.5f, 22, 42.5f, hbBis, "HB", 1);
        text(33, 23, "St1");
    }
    if (vorhanden[5]) st5(10, st5Unten, 24);
    if (vorhanden[3]) {
        steifenpaar(30);
        text(33, 31, "St3");
    }
}

Skizzensteifen steifenNachZiffer(int n) {
    switch (n) {
        case 11:
            return {};
        case 12:
            return {false, true};
        case 13:
            return {false, true, true};
        case 14:
            return {false, true, true, true};
        case 15:
            return {false, true, true, true, true};
        case 16:
            return {false, true, false, false, false, true};
        case 17:
            return {false, true, true, false, false, true};
        case 18:
            return {false, true, true, true, false, true};
        default:
            return {false, true, true, true, true, true};
    }
}

void stegsteifen(const Skizzensteifen& vorhanden, const std::array<Stegsteife, 4>& lage, float hbX,
                 float hbBis, float st5Flansch, float st5NameX) {
    for (int k = 1; k <= 4; ++k) {
        if (!vorhanden[k]) continue;
        const Stegsteife& st = lage[k - 1];
        strich(3);
        linie(st.xSteg, st.y, st.xEnde, st.y);
        linie(st.xEnde, st.y, st.xEnde, st.unten);
        strich(1);
        text(st.xName, st.yName, "St" + std::to_string(k));
        if (k == 1) zeichnemaßlinie(hbX, st.y, hbX, hbBis, "HB", 1);
    }
    if (vorhanden[5]) st5(st5Flansch, st5Flansch + 5, st5NameX);
}

void halbesprofil(float stegUnten) {
    rechteck(8, 7, 40, 10);
    zeichnemaßlinie(8, 7, 40, 7, "BO", 3);
    linie(8, 7, 4, 7);
    linie(5, 7, 5, 4);
    text(1.5f, 0, "TO");
    common::zeichnepfeil(5, 7, 4);
    rechteck(46, 15, 48, stegUnten);
    linie(40, 7, 54, 7);
    linie(54, 7, 54, 10);
    linie(54, 10, 49, 10);
    linie(40, 10, 45, 10);
    linie(46, 15, 46, 11);
    linie(48, 15, 48, 11);
    a().Arc(44, 12, 2, 0, viertel);
    a().Arc(50, 12, 2, viertel, halbkreis);
}

void zweistegoben(int16_t code) {
    if (code < 100) {
        rechteck(8, 7, 52, 10);
        rechteck(46, 10, 48, 50);
        zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
        zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    } else {
        halbesprofil(50);
    }
}

void zweistegunten(float yTS2, float yTS1, int16_t layoutTS1) {
    rechteck(5, 50, 55, 54);
    zeichnemaßhilfslinien(12, yTS2, 14, yTS2, "TS2", 1);
    zeichnemaßhilfslinien(46, yTS1, 48, yTS1, "TS1", layoutTS1);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    rechteck(44.5f, 4, 49.5f, 7);
}

}  // namespace torvel::drawings
