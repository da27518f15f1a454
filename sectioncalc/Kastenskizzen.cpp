/*
 * Draws three unscaled input sketches of box sections at fixed coordinates, with y growing
 * downwards from the top plate to the bottom plate at y 50. Each public function lays down plates,
 * webs and dimension labels, then adds the stiffeners its section code calls for and an axis cross
 * whose Y arrow follows fall. The output goes to the object behind common::ausgabe(), where pen
 * width, font and left edge persist between calls. That is why stiffeners return the pen to width
 * 1 and the angle label returns the font to Times New Roman.
 */
#include "sectioncalc/Kastenskizzen.h"

#include <string>

#include "common/Module1.h"
#include "common/Module3.h"
#include "platform/Drawing.h"

namespace torvel::sectioncalc {

namespace {

using common::zeichnemaßhilfslinien;
using common::zeichnemaßlinie;

// Fetched anew at each call and not kept, so a sketch follows the object that common::ausgabe()
// returns at that moment.
platform::DrawingOutput& a() { return common::ausgabe(); }
// b and h are extents, while linie takes two end points: platte(46, 10, 2, 40) covers x 46 to 48
// and y 10 to 50.
void platte(float x, float y, float b, float h) { a().Box(x, y, x + b, y + h); }
void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
void text(float x, float y, const std::string& t) { common::druckexy(x, y, t); }
void strich(int n) { a().setDrawWidth(common::strichstärke(static_cast<int16_t>(n))); }

void schrift(double größe = 12) {
    a().setFontName("Times New Roman");
    a().setFontSize(größe);
    a().setFontBold(false);
    a().setFontItalic(false);
}

// A fall other than 1 mirrors the Y arrow about x 30: the tip moves from 35 to 25, and the barbs
// end 2 units behind it, at 33 or 27.
void achsenkreuz(int16_t fall) {
    linie(30, 35, 30, 40);
    linie(30, 35, 31, 37);
    linie(30, 35, 29, 37);
    text(29.2f, 31.5f, "Z");
    const float ende = fall == 1 ? 35 : 25;
    const float zurück = fall == 1 ? 33 : 27;
    linie(30, 40, ende, 40);
    linie(ende, 40, zurück, 41);
    linie(ende, 40, zurück, 39);
    text(ende, 40.5f, "Y");
}

void stegwinkel() {
    linie(48, 50, 52, 40);
    // In the Symbol font the letter a prints as a Greek alpha. Without the schrift() after it,
    // later labels would come out in Greek letters too.
    a().setFontName("Symbol");
    text(51, 36, "a");
    schrift();
}

// An angle stiffener: the leg from the web, the short leg at its end, and its name.
void steife(float x1, float y1, float x2, float y2, float x3, float y3, const char* name, float xn,
            float yn) {
    // The pen is left at width 1, so a dimension drawn straight after a stiffener comes out thin.
    strich(3);
    linie(x1, y1, x2, y2);
    linie(x2, y2, x3, y3);
    text(xn, yn, name);
    strich(1);
}

struct Steifensatz {
    bool st1 = false, st2 = false, st3 = false, st4 = false, st5 = false;
};

// The stiffeners of the two-thickness and two-cell families by the code's last two digits.
Steifensatz nachZiffer(int b) {
    // 12 to 15 give one to four web stiffeners, and 16 to 19 repeat that series with St5 added: 13
    // means St1 and St2, 18 means St1, St2, St3 and St5. A number not named in these tests gets
    // all five.
    if (b == 11 || b == 31) return {};
    Steifensatz s;
    s.st1 = true;
    s.st2 = b != 12 && b != 16;
    s.st3 = b != 12 && b != 13 && b != 16 && b != 17;
    s.st4 = b != 12 && b != 13 && b != 14 && b != 16 && b != 17 && b != 18;
    s.st5 = b != 12 && b != 13 && b != 14 && b != 15;
    return s;
}

}  // namespace

void zeichneskizzeTS(int16_t qtyp, int16_t fall, int16_t regelskizze) {
    schrift();
    strich(1);
    achsenkreuz(fall);
    platte(8, 7, 44, 3);
    platte(12, 10, 2, 40);
    platte(46, 10, 2, 40);
    platte(5, 50, 50, 4);
    zeichnemaßhilfslinien(12, 14, 14, 14, "TS", 1);
    zeichnemaßhilfslinien(46, 14, 48, 14, "TS", 2);
    zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(8, 6.5f, 52, 6.5f, "BO", 3);
    zeichnemaßlinie(14, 13, 46, 13, "AS", 12);
    if (qtyp < 10) {
        linie(14, 44, 22, 44);
        // Quarter circle of radius 6 about the foot of the left web at (14, 50); HK dimensions
        // that radius, from y 44 to 50.
        a().Arc(14, 50, 6, 0, 1.57);
        zeichnemaßhilfslinien(20, 44, 20, 50, "HK", 3);
    }
    stegwinkel();

    // Row A is the stiffener pair at y 22, row B the pair at y 30, each on both webs. Codes
    // without a case, such as 4 and 35, keep both rows and have no St5.
    bool reiheA = true, reiheB = true, st5 = false;
    switch (qtyp) {
        case 1:
        case 31:
            reiheA = reiheB = false;
            break;
        case 6:
        case 36:
            reiheA = reiheB = false;
            st5 = true;
            break;
        case 2:
        case 33:
            reiheB = false;
            break;
        case 3:
        case 37:
            reiheB = false;
            st5 = true;
            break;
        case 5:
        case 39:
            st5 = true;
            break;
        default:
            break;
    }
    if (reiheA) {
        strich(3);
        linie(14, 22, 20, 22);
        linie(20, 22, 20, 26);
        linie(46, 22, 40, 22);
        linie(40, 22, 40, 26);
        strich(1);
        // HB runs from the stiffener down to the top face of the bottom plate at y 50, not from
        // the top plate.
        zeichnemaßlinie(17.5f, 22, 17.5f, 50, "HB", 1);
        zeichnemaßlinie(42.5f, 22, 42.5f, 50, "HB", 1);
        text(33, 23, "St1");
    }
    if (st5) steife(30, 10, 30, 15, 27, 15, "St5", 24, 10);
    if (reiheB) {
        strich(3);
        linie(14, 30, 20, 30);
        linie(20, 30, 20, 34);
        linie(46, 30, 40, 30);
        linie(40, 30, 40, 34);
        strich(1);
        text(33, 31, "St3");
    }
    strich(1);
    // Centred on x 30, midway between the webs.
    if (qtyp >= 31) platte(27.5f, 4, 5, 3);
    if (qtyp > 10 && regelskizze == 1) {
        a().setFontSize(10);
        zeichnemaßhilfslinien(5, 58, 12, 58, "UO", 0);
        linie(12, 50, 12, 59);
        a().setFontSize(12);
    }
    // Below code 10 the overhang is dimensioned above the top plate whatever regelskizze says; the
    // web's outer face at x 12 is extended upwards for it.
    if (qtyp < 10) {
        linie(12, 10, 12, 3);
        zeichnemaßhilfslinien(8, 5.5f, 12, 5.5f, "U0", 2);
    }
}

void zeichneskizzeTS12(int16_t qtyp, int16_t fall, int16_t regelskizze) {
    achsenkreuz(fall);
    schrift();
    strich(1);
    if (qtyp < 100) {
        platte(8, 7, 44, 3);
        platte(46, 10, 2, 40);
        zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
        zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    } else {
        // The plate stops at x 40, where the outline of the rolled half profile takes over up to x
        // 54, so BO spans the plate alone.
        platte(8, 7, 32, 3);
        zeichnemaßlinie(8, 7, 40, 7, "BO", 3);
        linie(8, 7, 4, 7);
        linie(5, 7, 5, 4);
        text(1.5f, 0, "TO");
        common::zeichnepfeil(5, 7, 4);
        // Starts at y 15 because the profile's own web, drawn below, fills the space under the
        // flange; 15 + 35 still meets the bottom plate at 50.
        platte(46, 15, 2, 35);
        linie(40, 7, 54, 7);
        linie(54, 7, 54, 10);
        linie(54, 10, 49, 10);
        linie(40, 10, 45, 10);
        linie(46, 15, 46, 11);
        linie(48, 15, 48, 11);
        // Fillets between flange and web: each centre lies 2 units outside a web face (46 or 48)
        // and 2 below the flange's underside at y 10.
        a().Arc(44, 12, 2, 0, 1.570796);
        a().Arc(50, 12, 2, 1.570796, 3.141592);
    }
    platte(12, 10, 2, 40);
    platte(5, 50, 50, 4);
    zeichnemaßhilfslinien(12, 17, 14, 17, "TS2", 1);
    zeichnemaßhilfslinien(46, 17, 48, 17, "TS1", 2);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    // Centred on x 47, the middle of the web labelled TS1.
    platte(44.5f, 4, 5, 3);
    if (regelskizze == 1) {
        a().setFontSize(10);
        zeichnemaßhilfslinien(8, 7, 12, 7, "UO", 1);
        linie(12, 6, 12, 10);
        a().setFontSize(12);
    }
    if (qtyp < 100) stegwinkel();
    schrift();
    // 114 becomes 14 and shows St1 to St3. Odd numbers up to 3 stand on the right web TS1, even
    // ones on the left web TS2, and St5 hangs from the top plate.
    const Steifensatz st = nachZiffer(qtyp > 100 ? qtyp - 100 : qtyp);
    if (st.st1) {
        steife(46, 22, 40, 22, 40, 26, "St1", 33, 23);
        zeichnemaßlinie(42.5f, 22, 42.5f, 50, "HB", 1);
    }
    if (st.st2) steife(14, 23, 20, 23, 20, 27, "St2", 21, 24);
    if (st.st3) steife(46, 30, 40, 30, 40, 34, "St3", 33, 31);
    if (st.st4) steife(14, 33, 20, 33, 20, 37, "St4", 21, 34);
    if (st.st5) steife(30, 10, 30, 15, 27, 15, "St5", 24, 10);
    strich(1);
}

void zeichneskizzedreisteg(int16_t qtyp, int16_t fall) {
    schrift();
    strich(1);
    // Moves the whole sketch 4 units to the left, as the second cell reaches x 67. It has to be
    // set back to 0 at the end, after the axis cross, or later drawings would be shifted as well.
    a().setScaleLeft(4);
    platte(8, 5, 44, 3);
    platte(46, 8, 2, 42);
    zeichnemaßhilfslinien(52, 5, 52, 8, "TO", 3);
    zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    platte(12, 8, 2, 42);
    platte(5, 50, 61, 4);
    // TS1 is the left web in this sketch, so St1 and St3 stand on the left, the reverse of
    // zeichneskizzeTS12.
    zeichnemaßhilfslinien(12, 15, 14, 15, "TS1", 1);
    zeichnemaßhilfslinien(46, 14, 48, 14, "TS2", 2);
    common::zeichnepfeil(9, 54, 3);
    linie(9, 54, 9, 59);
    zeichnemaßlinie(9, 8, 9, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 66, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    const Steifensatz st = nachZiffer(qtyp - 300);
    if (st.st1) {
        steife(14, 19, 20, 19, 20, 23, "St1", 21, 21);
        zeichnemaßlinie(17.5f, 19, 17.5f, 50, "HB", 1);
    }
    if (st.st2) steife(46, 18, 40, 18, 40, 22, "St2", 33, 19);
    if (st.st3) steife(14, 28, 20, 28, 20, 32, "St3", 21, 29);
    if (st.st4) steife(46, 30, 40, 30, 40, 34, "St4", 33, 31);
    if (st.st5) steife(30, 8, 30, 13, 27, 13, "St5", 24, 8);
    strich(1);
    a().setFontSize(10);
    text(7, 50, "TU");
    // The second cell's plate starts at the outer face of the TS2 web, x 48, and its own web
    // stands on the bottom plate (37 + 13 = 50), which is therefore drawn out to x 66.
    platte(48, 35, 19, 2);
    platte(58, 37, 2, 13);
    zeichnemaßhilfslinien(56, 35, 56, 37, "TO3", 8);
    zeichnemaßlinie(48, 30, 67, 30, "BO3", 3);
    linie(67, 30, 67, 36);
    zeichnemaßlinie(66, 37, 66, 50, "HS3", 1);
    zeichnemaßhilfslinien(58, 48, 60, 48, "TS3", 2);
    zeichnemaßhilfslinien(48, 58, 58, 58, "AS3", 0);
    linie(48, 48, 48, 59);
    linie(58, 48, 58, 59);
    platte(56.5f, 32, 5, 3);
    strich(1);
    achsenkreuz(fall);
    a().setScaleLeft(0);
}

}  // namespace torvel::sectioncalc
