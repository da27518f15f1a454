#include "drawings/Prinzipskizzen.h"

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "drawings/Querschnittsskizzen.h"
#include "drawings/Winkelkatzskizze.h"
#include "platform/Drawing.h"

namespace torvel::drawings {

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

void hkmarke(double y, double schraffurunten, double schraffuroben, double y1, double y2,
             int16_t layout) {
    linie(14, y, 22, y);
    for (double x : {15.0, 17.0, 19.0}) linie(x, schraffurunten, x + 2, schraffuroben);
    zeichnemaßhilfslinien(20, static_cast<float>(y1), 20, static_cast<float>(y2), "HK", layout);
}

}  // namespace

void zeichneprinzip(core::Querschnittscode q, bool winkelkatze) {
    if (winkelkatze) {
        if (core::abWinkelkatzträgern(q)) {
            zeichneskizzewinkelkatze(q.wert(), 0);
        } else if (core::unterWinkelkatzträgern(q)) {
            zeichneskizzeTS12(q, true);
        }
        return;
    }
    if (core::untergurtkastenOderKeiner(q)) {
        zeichneskizzeTS(q);
    } else if (core::zweistegig(q)) {
        zeichneskizzeTS12(q, false);
    } else if (core::überEinfachenKästen(q) && core::vorHProfilband(q)) {
        zeichneskizzeTS(q);
    }
}

void zeichneskizzeTS(core::Querschnittscode q) {
    const double schrift = a().FontSize();
    skizzenanfang();
    kastenbleche();
    kastenmaße(14, 7);
    const bool untergurt = core::untergurtkastenOderKeiner(q);
    const bool gleichstege = core::überEinfachenKästen(q);
    if (untergurt) zeichnemaßlinie(14, 52, 46, 52, "AS", 12);
    if (gleichstege) zeichnemaßlinie(14, 13, 46, 13, "AS", 12);
    stegneigung(48, 50, 52, 40, 51, 36);
    if (untergurt) {
        größe(8);
        linie(12, 10, 12, 3);
        zeichnemaßhilfslinien(8, 5.5f, 12, 5.5f, "U0", 2);
        größe(12);
        hkmarke(45, 45, 43, 45, 50, 3);
    } else if (gleichstege) {
        größe(8);
        zeichnemaßhilfslinien(5, 58, 12, 58, "UO", 0);
        linie(12, 50, 12, 59);
        größe(12);
    }
    // The codes of the box with a rolled-profile bottom show both pairs here.
    const bool hprofilkasten = core::hProfilkastenform(q);
    kastensteifen(
        hprofilkasten ? Skizzensteifen{false, true, false, true} : kastensteifenNachCode(q.wert()),
        50, 14);
    strich(1);
    if (gleichstege) rechteck(27.5, 4, 5, 3);
    größe(schrift);
}

void zeichneskizzeTS12(core::Querschnittscode q, bool hk) {
    const double schrift = a().FontSize();
    skizzenanfang();
    achsenkreuzYZ(false);
    rechteck(12, 10, 2, 40);
    zweistegoben(q.wert());
    zweistegunten(47, 20, 1);
    if (hk) hkmarke(15, 17, 15, 10, 15, 5);
    überstandUO();
    // The stiffeners the section engine expects for the code; codes outside 11 to 19 show all.
    const int ziffer = core::jenseitsBlechkasten(q) ? q.wert() - 100 : q.wert();
    stegsteifen(steifenNachZiffer(ziffer), zweistegsteifen, 42.5f, 50, 10);
    strich(1);
    größe(schrift);
}

}  // namespace torvel::drawings
