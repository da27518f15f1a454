/*
 * Draws the small principle sketch of a section form on the current drawing output. zeichneprinzip
 * picks the drawing by the code's number band, and the two sketch functions build it from plates,
 * dimension lines and stiffeners on a fixed grid whose y grows downwards. Both set font and line
 * width themselves and give back the font size they found, while the other settings stay changed.
 * The output has to be selected before the call.
 */
#include "rules/Prinzipskizzen.h"

#include "common/Module1.h"
#include "common/Module3.h"
#include "drawings/Querschnittsskizzen.h"
#include "platform/Drawing.h"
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

// The hatching is given apart from the line at y so that it can lie on the side away from the HK
// dimension. The box sketch hatches from 45 up to 43 and measures 45 to 50; the two-web sketch
// hatches from 17 to 15 and measures 10 to 15.
void hkmarke(double y, double schraffurunten, double schraffuroben, double y1, double y2,
             int16_t layout) {
    linie(14, y, 22, y);
    for (double x : {15.0, 17.0, 19.0}) linie(x, schraffurunten, x + 2, schraffuroben);
    zeichnemaßhilfslinien(20, static_cast<float>(y1), 20, static_cast<float>(y2), "HK", layout);
}

}  // namespace

// Codes on the band bounds draw nothing: 200 with the angle trolley, and 10, 30 and 110 without
// it.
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
    drawings::kastenbleche();
    drawings::kastenmaße(14, 7);
    // AS lies at the bottom flange for codes below 10 and under the top flange for codes above 30.
    if (q < 10) zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    if (q > 30) zeichnemaßlinie(14, 13, 46, 13, "AS", 12);
    drawings::stegneigung(48, 50, 52, 40, 51, 36);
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
    // The codes of the box with a rolled-profile bottom show both pairs here.
    const bool hprofilkasten = q >= 51 && q <= 56;
    drawings::kastensteifen(hprofilkasten ? drawings::Skizzensteifen{false, true, false, true}
                                          : drawings::kastensteifenNachCode(q),
                            50, 14);
    strich(1);
    // The 5 wide block is centred on x = 30, the middle of the AS dimension from 14 to 46.
    if (q > 30) rechteck(27.5, 4, 5, 3);
    größe(schrift);
}

void zeichneskizzeTS12(int16_t q, bool hk) {
    const double schrift = a().FontSize();
    anfang();
    drawings::achsenkreuzYZ(false);
    // The left web covers x 12 to 14 and the right one 46 to 48, so AS below runs between the
    // inner faces, 14 to 46.
    rechteck(12, 10, 2, 40);
    if (q < 100) {
        rechteck(8, 7, 44, 3);
        rechteck(46, 10, 2, 40);
        zeichnemaßhilfslinien(52, 7, 52, 10, "TO", 3);
        zeichnemaßlinie(8, 7, 52, 7, "BO", 3);
    } else {
        drawings::halbesprofil(50);
    }
    rechteck(5, 50, 50, 4);
    zeichnemaßhilfslinien(12, 47, 14, 47, "TS2", 1);
    zeichnemaßhilfslinien(46, 20, 48, 20, "TS1", 1);
    zeichnemaßhilfslinien(55, 50, 55, 54, "TU", 3);
    zeichnemaßlinie(8, 10, 5, 50, "HS", 1);
    zeichnemaßlinie(5, 57, 55, 57, "BU", 12);
    zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    // Here the block stands over the right web: 44.5 to 49.5 has its middle at 47, as has the web.
    rechteck(44.5, 4, 5, 3);
    if (hk) hkmarke(15, 17, 15, 10, 15, 5);
    größe(10);
    zeichnemaßhilfslinien(8, 7, 12, 7, "UO", 1);
    linie(12, 6, 12, 10);
    größe(12);
    // The stiffeners the section engine expects for the code; codes outside 11 to 19 show all.
    drawings::stegsteifen(drawings::steifenNachZiffer(q > 100 ? q - 100 : q),
                          drawings::zweistegsteifen, 42.5f, 50, 10);
    strich(1);
    größe(schrift);
}

}  // namespace torvel::rules
