#include "rules/Prinzipskizzen.h"

#include <numbers>

#include "common/Module1.h"
#include "common/Module3.h"
#include "platform/Drawing.h"
#include "rules/Querschnittsformen.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::rules {

namespace {

using common::zeichnemaßhilfslinien;
using common::zeichnemaßlinie;

platform::DrawingOutput& a() { return common::ausgabe(); }

void rechteck(double x, double y, double breite, double höhe) {
    a().Box(x, y, x + breite, y + höhe);
}
void linie(double x1, double y1, double x2, double y2) { a().Line(x1, y1, x2, y2); }
void strich(int16_t n) { a().setDrawWidth(common::strichstärke(n)); }
void größe(double punkte) { a().setFontSize(punkte); }

void anfang() {
    a().setFontName("Times New Roman");
    größe(12);
    a().setFontBold(false);
    a().setFontItalic(false);
    strich(1);
}

void hkmarke(double y, double schraffurunten, double schraffuroben, double y1, double y2,
             int16_t layout) {
    linie(14, y, 22, y);
    for (double x : {15.0, 17.0, 19.0}) linie(x, schraffurunten, x + 2, schraffuroben);
    zeichnemaßhilfslinien(20, static_cast<float>(y1), 20, static_cast<float>(y2), "HK", layout);
}

// Sketch A.
void erstespaar() {
    strich(3);
    linie(14, 22, 20, 22);
    linie(46, 22, 40, 22);
    linie(20, 22, 20, 26);
    linie(40, 22, 40, 26);
    strich(1);
    zeichnemaßlinie(17.5f, 22, 17.5f, 50, "HB", 1);
    zeichnemaßlinie(42.5f, 22, 42.5f, 50, "HB", 1);
    common::druckexy(33, 23, "St1");
}

void zweitespaar() {
    strich(3);
    linie(14, 30, 20, 30);
    linie(46, 30, 40, 30);
    linie(20, 30, 20, 34);
    linie(40, 30, 40, 34);
    common::druckexy(33, 31, "St3");
}

void obensteife(double yunten) {
    strich(3);
    linie(30, 10, 30, yunten);
    linie(30, yunten, 27, yunten);
    common::druckexy(24, 10, "St5");
}

// Sketch B: St1 to St4 along the webs.
void steifeB(double x1, double x2, double y, const char* name, double xtext, double ytext) {
    strich(3);
    linie(x1, y, x2, y);
    linie(x2, y, x2, y + 4);
    common::druckexy(static_cast<float>(xtext), static_cast<float>(ytext), name);
}

}  // namespace

void zeichneprinzip(int16_t q, bool winkelkatze) {
    if (winkelkatze) {
        if (q > 200) {
            sectioncalc::zeichneskizzewinkelkatze(q, 0);
        } else if (q < 200) {
            zeichneskizzeTS12(q, true);
        }
        return;
    }
    if (q < 10) {
        zeichneskizzeTS(q);
    } else if ((q > 10 && q < 30) || (q > 110 && q < 120)) {
        zeichneskizzeTS12(q, false);
    } else if (q > 30 && q < 110) {
        zeichneskizzeTS(q);
    }
}

void zeichneskizzeTS(int16_t q) {
    const double schrift = a().FontSize();
    anfang();
    rechteck(8, 7, 44, 3);
    rechteck(12, 10, 2, 40);
    rechteck(46, 10, 2, 40);
    rechteck(5, 50, 50, 4);
    zeichnemaßhilfslinien(12, 14, 14, 14, "TS", 1);
    zeichnemaßhilfslinien(46, 14, 48, 14, "TS", 2);
    zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    if (q < 10) zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    if (q > 30) zeichnemaßlinie(14, 13, 46, 13, "AS", 12);
    linie(48, 50, 52, 40);
    a().setFontName("Symbol");
    common::druckexy(51, 36, "a");
    größe(10);
    a().setFontName("Times New Roman");
    größe(12);
    if (q < 10) {
        größe(8);
        linie(12, 10, 12, 3);
        zeichnemaßhilfslinien(8, 5.5f, 12, 5.5f, "U0", 2);
        größe(12);
        hkmarke(45, 45, 43, 45, 50, 3);
    } else if (q > 30) {
        größe(8);
        zeichnemaßhilfslinien(5, 58, 12, 58, "UO", 0);
        linie(12, 50, 12, 59);
        größe(12);
    }
    switch (q) {
        case 1:
        case 31:
            break;
        case 6:
        case 36:
            obensteife(14);
            break;
        case 2:
        case 33:
            erstespaar();
            break;
        case 3:
        case 37:
            erstespaar();
            obensteife(14);
            break;
        case 5:
        case 39:
            erstespaar();
            obensteife(14);
            zweitespaar();
            break;
        default:
            erstespaar();
            zweitespaar();
            break;
    }
    strich(1);
    if (q > 30) rechteck(27.5, 4, 5, 3);
    größe(schrift);
}

void zeichneskizzeTS12(int16_t q, bool hk) {
    const double schrift = a().FontSize();
    anfang();
    linie(30, 35, 30, 40);
    linie(30, 35, 31, 37);
    linie(30, 35, 29, 37);
    common::druckexy(29.2f, 31.5f, "Z");
    linie(30, 40, 25, 40);
    linie(25, 40, 27, 41);
    linie(25, 40, 27, 39);
    common::druckexy(25, 40.5f, "Y");
    rechteck(12, 10, 2, 40);
    if (q < 100) {
        rechteck(8, 7, 44, 3);
        rechteck(46, 10, 2, 40);
        zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
        zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    } else {
        rechteck(8, 7, 32, 3);
        zeichnemaßlinie(8, 7, 40, 7, "BO", 3);
        linie(8, 7, 4, 7);
        linie(5, 7, 5, 4);
        common::druckexy(1.5f, 0, "TO");
        common::zeichnepfeil(5, 7, 4);
        rechteck(46, 15, 2, 35);
        linie(40, 7, 54, 7);
        linie(54, 7, 54, 10);
        linie(54, 10, 49, 10);
        linie(40, 10, 45, 10);
        linie(46, 15, 46, 11);
        linie(48, 15, 48, 11);
        constexpr double pi = std::numbers::pi;
        a().Arc(44, 12, 2, 0, pi / 2);
        a().Arc(50, 12, 2, pi / 2, pi);
    }
    rechteck(5, 50, 50, 4);
    zeichnemaßhilfslinien(12, 47, 14, 47, "TS2", 1);
    zeichnemaßhilfslinien(46, 20, 48, 20, "TS1", 1);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    rechteck(44.5, 4, 5, 3);
    if (hk) hkmarke(15, 17, 15, 10, 15, 5);
    größe(10);
    zeichnemaßhilfslinien(8, 7, 12, 7, "UO", 1);
    linie(12, 6, 12, 10);
    größe(12);
    // The stiffeners the section engine expects for the code; codes outside 11 to 19 show all.
    const int c = q > 100 ? q - 100 : q;
    Steifenbelegung st{false, true, true, true, true, true};
    if (c >= 11 && c <= 19) st = steifenInGebrauch(static_cast<int16_t>(c));
    if (st[1]) {
        strich(3);
        linie(46, 22, 40, 22);
        linie(40, 22, 40, 26);
        strich(1);
        zeichnemaßlinie(42.5f, 22, 42.5f, 50, "HB", 1);
        common::druckexy(33, 23, "St1");
    }
    if (st[2]) steifeB(14, 20, 23, "St2", 21, 24);
    if (st[3]) steifeB(46, 40, 30, "St3", 33, 31);
    if (st[4]) steifeB(14, 20, 33, "St4", 21, 34);
    if (st[5]) obensteife(15);
    strich(1);
    größe(schrift);
}

}  // namespace torvel::rules
