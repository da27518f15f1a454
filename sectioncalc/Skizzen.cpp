// Input sketches of the section families: constant coordinates, names of the dimensions and
// the stiffeners of the chosen code; not to scale.
#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "core/Querschnittscode.h"
#include "drawings/Querschnittsskizzen.h"
#include "drawings/Skizzenstift.h"
#include "platform/Drawing.h"
#include "sectioncalc/Kastenskizzen.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::sectioncalc {

namespace {

using common::zeichnemaßhilfslinien;
using common::zeichnemaßlinie;

using namespace drawings::stift;
void bogen(float x, float y, float r, float von, float bis) { a().Arc(x, y, r, von, bis); }

// The box with equal webs: plates, dimension names, web angle, stiffeners of the code and the
// rail in the middle; the web spacing named at yAS.
void kastenskizze(int16_t code, float yAS) {
    drawings::kastenbleche();
    drawings::kastenmaße(14, 6.5f);
    zeichnemaßlinie(14, yAS, 46, yAS, "AS", 12);
    drawings::stegneigung(48, 50, 52, 40, 51, 36);
    drawings::kastensteifen(drawings::kastensteifenNachCode(code), 50, 15);
    if (core::überEinfachenKästen(code)) rechteck(27.5f, 4, 32.5f, 7);
}

// The box with webs TS1 and TS2, the rail over TS1; above 100 the half profile on TS1.
void zweistegskizze(int16_t code) {
    const int n = core::jenseitsBlechkasten(code) ? code - 100 : code;
    drawings::zweistegoben(code);
    rechteck(12, 10, 14, 50);
    drawings::zweistegunten(17, 17, 2);
    if (core::vorWalzprofilen(code)) drawings::stegneigung(48, 50, 52, 40, 51, 36);
    drawings::stegsteifen(drawings::steifenNachZiffer(n), drawings::zweistegsteifen, 42.5f, 50, 10);
}

// The two-cell box, drawn with the left edge at 4 (the caller puts it back).
void dreistegskizze(int16_t code) {
    a().setScaleLeft(4);
    rechteck(8, 5, 52, 8);
    rechteck(46, 8, 48, 50);
    zeichnemaßhilfslinien(52, 5, 52, 8, "TO", 3);
    zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    rechteck(12, 8, 14, 50);
    rechteck(5, 50, 66, 54);
    zeichnemaßhilfslinien(12, 15, 14, 15, "TS1", 1);
    zeichnemaßhilfslinien(46, 14, 48, 14, "TS2", 2);
    common::zeichnepfeil(9, 54, 3);
    linie(9, 54, 9, 59);
    zeichnemaßlinie(9, 8, 9, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 66, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    drawings::stegsteifen(drawings::steifenNachZiffer(code - 300),
                          {{{14, 19, 20, 23, 21, 21},
                            {46, 18, 40, 22, 33, 19},
                            {14, 28, 20, 32, 21, 29},
                            {46, 30, 40, 34, 33, 31}}},
                          17.5f, 50, 8);
    strich(1);
    a().setFontSize(10);
    text(7, 50, "TU");
    rechteck(48, 35, 67, 37);
    rechteck(58, 37, 60, 50);
    zeichnemaßhilfslinien(56, 35, 56, 37, "TO3", 8);
    zeichnemaßlinie(48, 30, 67, 30, "BO3", 3);
    linie(67, 30, 67, 36);
    zeichnemaßlinie(66, 37, 66, 50, "HS3", 1);
    zeichnemaßhilfslinien(58, 48, 60, 48, "TS3", 2);
    zeichnemaßhilfslinien(48, 58, 58, 58, "AS3", 0);
    linie(48, 48, 48, 59);
    linie(58, 48, 58, 59);
    rechteck(56.5f, 32, 61.5f, 35);
}

}  // namespace

void zeichneskizzekasten(int16_t code) {
    drawings::skizzenanfang();
    kastenskizze(code, core::überEinfachenKästen(code) ? 14 : 52);
}

void zeichneskizzeTS(int16_t qtyp, int16_t fall, int16_t regelskizze) {
    drawings::skizzenanfang();
    drawings::achsenkreuzYZ(fall == 1);
    kastenskizze(qtyp, 13);
    if (core::untergurtkastenOderKeiner(qtyp)) {
        linie(14, 44, 22, 44);
        bogen(14, 50, 6, 0, 1.57f);
        zeichnemaßhilfslinien(20, 44, 20, 50, "HK", 3);
        linie(12, 10, 12, 3);
        zeichnemaßhilfslinien(8, 5.5f, 12, 5.5f, "U0", 2);
    }
    if (core::überUntergurtkästen(qtyp) && regelskizze == 1) {
        a().setFontSize(10);
        zeichnemaßhilfslinien(5, 58, 12, 58, "UO", 0);
        linie(12, 50, 12, 59);
        a().setFontSize(12);
    }
}

void zeichneskizzeTS12(int16_t qtyp, int16_t fall, int16_t regelskizze) {
    drawings::skizzenanfang();
    drawings::achsenkreuzYZ(fall == 1);
    zweistegskizze(qtyp);
    if (regelskizze == 1) drawings::überstandUO();
}

void zeichneskizzedreisteg(int16_t qtyp, int16_t fall) {
    drawings::skizzenanfang();
    dreistegskizze(qtyp);
    strich(1);
    drawings::achsenkreuzYZ(fall == 1);
    a().setScaleLeft(0);
}

void zeichneskizzekastenhprofil(int16_t code) {
    drawings::skizzenanfang();
    rechteck(8, 7, 52, 10);
    rechteck(12, 10, 14, 45);
    rechteck(46, 10, 48, 45);
    const float profil[][4] = {{5, 45, 55, 45},     {5, 45, 5, 49},         {55, 45, 55, 49},
                               {5, 49, 28.5f, 49},  {31.5f, 49, 55, 49},    {5, 64, 55, 64},
                               {5, 64, 5, 60},      {55, 64, 55, 60},       {5, 60, 28.5f, 60},
                               {31.5f, 60, 55, 60}, {28.5f, 49, 28.5f, 60}, {31.5f, 49, 31.5f, 60}};
    for (const auto& l : profil) linie(l[0], l[1], l[2], l[3]);
    zeichnemaßhilfslinien(12, 14, 14, 14, "TS", 1);
    zeichnemaßhilfslinien(46, 14, 48, 14, "TS", 2);
    zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
    zeichnemaßlinie(8, 10, 5, 45, "HS", 1);
    zeichnemaßlinie(8, 6.5f, 52, 6.5f, "BO", 3);
    zeichnemaßlinie(14, 14, 46, 14, "AS", 12);
    linie(30, 55, 34, 55);
    text(35, 52, "H-Prof");
    drawings::stegneigung(48, 45, 52, 39, 51, 35);
    drawings::kastensteifen(drawings::kastensteifenNachCode(code), 45, 15);
}

void zeichneskizzekastenzweistege(int16_t code) {
    drawings::skizzenanfang();
    zweistegskizze(code);
    common::zeichneachsenkreuz(30, 28, 0);
}

void zeichneskizzekastenüberstand(int16_t code) {
    drawings::skizzenanfang();
    dreistegskizze(code);
    common::zeichneachsenkreuz(30, 28, 0);
    a().setScaleLeft(0);
}

void zeichneskizzehprofil(int16_t variante) {
    a().setScaleLeft(0);
    drawings::skizzenanfang();
    rechteck(8, 7, 52, 10);
    rechteck(29, 10, 31, 50);
    zeichnemaßhilfslinien(29, 30, 31, 30, "S", 1);
    if (variante != 2) {
        rechteck(8, 50, 52, 53);
        zeichnemaßlinie(8, 55, 52, 55, "B", 12);
    } else {
        rechteck(16, 50, 44, 53);
        zeichnemaßlinie(16, 55, 44, 55, "BU", 12);
        linie(8, 53, 16, 53);
        zeichnemaßlinie(8, 7, 52, 7, "B", 3);
        zeichnemaßhilfslinien(44, 50, 44, 53, "TU", 3);
        linie(29, 37, 31, 39);
        linie(29, 39, 31, 37);
        zeichnemaßlinie(20, 38, 20, 50, "HU", 1);
        linie(19, 38, 29, 38);
        zeichnemaßhilfslinien(29, 42, 31, 42, "SU", 1);
        linie(32, 49, 36, 45);
        linie(32, 49, 34, 48);
        linie(32, 49, 32.5f, 47);
        text(36, 44, "RU");
    }
    zeichnemaßhilfslinien(52, 7, 52, 10, "T", 3);
    zeichnemaßlinie(6, 7, 6, 53, "H", 1);
    linie(5, 7, 9, 7);
    linie(5, 53, 9, 53);
    bogen(26, 13, 3, 0, viertel);
    bogen(34, 13, 3, viertel, halbkreis);
    bogen(26, 47, 3, dreiviertel, 0);
    bogen(34, 47, 3, halbkreis, dreiviertel);
    linie(24, 15, 29, 10);
    linie(28, 11, 26, 12);
    linie(28, 11, 27.5f, 13);
    text(22, 16, "R");
    if (variante == 1) rechteck(27.5f, 4, 32.5f, 7);
}

}  // namespace torvel::sectioncalc
