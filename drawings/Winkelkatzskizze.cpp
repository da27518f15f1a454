#include "drawings/Winkelkatzskizze.h"

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "drawings/Querschnittsskizzen.h"
#include "drawings/Skizzenstift.h"
#include "platform/Drawing.h"

namespace torvel::drawings {

using common::zeichnemaßhilfslinien;
using common::zeichnemaßlinie;
using namespace stift;

void zeichneskizzewinkelkatze(int16_t code, int16_t variante) {
    skizzenanfang();
    const int n = code > 220 ? code - 10 : code;
    if (code < 220) {
        rechteck(8, 7, 52, 10);
        rechteck(46, 10, 48, 57);
        zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
        zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
        zeichnemaßlinie(54, 10, 54, 57, "HS", 1);
    } else {
        halbesprofil(57);
        zeichnemaßlinie(54, 15, 54, 57, "HS", 1);
        linie(48, 15, 56, 15);
    }
    rechteck(12, 10, 14, 50);
    rechteck(4, 50, 46, 54);
    zeichnemaßhilfslinien(12, 17, 14, 17, "TS2", 1);
    zeichnemaßhilfslinien(46, 22, 48, 22, "TS1", 2);
    zeichnemaßhilfslinien(11, 50, 11, 54, "TU", 8);
    if (variante == 1) {
        zeichnemaßlinie(8, 10, 5, 50, "HS2", 1);
    } else if (variante == 0) {
        a().setFontSize(10);
        zeichnemaßhilfslinien(8, 12, 12, 12, "UO", 2);
        linie(8, 10, 8, 14);
        linie(46, 57, 37, 57);
        zeichnemaßhilfslinien(40, 54, 40, 57, "UU", 8);
        a().setFontSize(12);
    }
    zeichnemaßlinie(4, 58.5f, 46, 58.5f, "BU", 12);
    linie(4, 53, 4, 56);
    zeichnemaßlinie(14, 55, 46, 55, "AS", 12);
    linie(14, 50, 14, 52);
    linie(48, 57, 56, 57);
    rechteck(44.5f, 4, 49.5f, 7);
    rechteck(48, 49, 51, 55);
    a().setFontSize(10);
    text(46, 3.8f, "1");
    text(49, 50, "2");
    a().setFontSize(12);
    linie(30, 35, 30, 40);
    linie(30, 35, 31, 37);
    linie(30, 35, 29, 37);
    text(29.2f, 31, "z");
    linie(30, 40, 25, 40);
    linie(25, 40, 27, 41);
    linie(25, 40, 27, 39);
    text(25, 40, "y");
    stegsteifen(steifenNachZiffer(n - 200),
                {{{46, 25, 40, 29, 33, 25},
                  {14, 23, 20, 27, 21, 24},
                  {46, 31, 40, 35, 33, 32},
                  {14, 33, 20, 37, 21, 34}}},
                42.5f, 50, 10);
}

}  // namespace torvel::drawings
