#include "duo/Kranplan.h"

#include <string>

#include "common/Module1.h"
#include "common/Module3.h"
#include "platform/Drawing.h"

namespace torvel::duo {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }

void stärke(int16_t n) { a().setDrawWidth(common::strichstärke(n)); }
void linie(float x, float y, float dx, float dy) { a().Line(x, y, x + dx, y + dy); }
void kasten(float x, float y, float w, float h) { a().Box(x, y, x + w, y + h); }
void text(float x, float y, const std::string& t) { common::druckexy(x, y, t); }
void pfeil(float x, float y, int16_t richtung) { common::zeichnepfeil(x, y, richtung); }
constexpr int16_t rechts = 1, links = 2, hoch = 3, runter = 4;
void maß(const std::string& t, float x1, float y1, float x2, float y2, int16_t lage) {
    common::zeichnemaßlinie(x1, y1, x2, y2, t, lage);
}
void strichpunktrechts(float x, float y, float länge) {
    common::zeichneschrittlinie(x, y, länge, 3, 0, 1, 0);
}
void strichpunktrunter(float x, float y, float länge) {
    common::zeichneschrittlinie(x, y, länge, 0, 3, 0, 1);
}

void anfang() {
    a().setFontName("Times New Roman");
    a().setFontSize(12);
    a().setFontBold(false);
    a().setFontItalic(false);
    stärke(1);
}

// Font and line width as the callers find them after every plan.
void ende() {
    a().setFontName("Times New Roman");
    a().setFontSize(12);
    a().setFontBold(false);
    a().setFontItalic(false);
    stärke(1);
}

// Rail axis and its stubs beyond the end carriage at x.
void schienenstummel(float x) {
    stärke(3);
    linie(x, 4, 0, -4);
    linie(x, 48, 0, 8);
}

void trägertext(float x, float y, const std::string& t) {
    a().setFontBold(true);
    text(x, y, t);
    a().setFontBold(false);
}

// Trolley k (1 to 3) in the three-box form of the angle and suspension cranes.
void dreikastenkatze(float x) {
    stärke(3);
    kasten(x, 13.5f, 10, 1.5f);
    kasten(x, 22, 10, 9);
    kasten(x, 36.5f, 10, 1.5f);
    stärke(1);
    linie(x, 15, 0, 22);
    linie(x + 10, 15, 0, 22);
}

void katzentexte(int16_t anzahl) {
    text(31, 24, "T1");
    if (anzahl > 1) text(47, 24, "T2");
    if (anzahl > 2) text(63, 24, "T3");
}

template <class Katze>
void katzen(int16_t anzahl, Katze katze) {
    const float ort[3] = {28, 44, 60};
    for (int k = 0; k < 3; ++k)
        if (k == 0 || (k == 1 && anzahl > 1) || (k == 2 && anzahl == 3)) katze(ort[k]);
}

// Point masses and the distributed mass; the dimensions along the girders start at x0.
void massen(float x0) {
    stärke(3);
    kasten(85, 8, 8, 3);
    text(85.5f, 2, "Mp1");
    linie(89, 19, 0, -9.5f);
    kasten(105, 6, 8, 3);
    text(105.5f, 0, "Mp2");
    linie(109, 19, 0, -11.5f);
    stärke(1);
    maß("y Mp1", x0, 9.5f, 89, 9.5f, 0);
    linie(109, 7.5f, 15, 0);
    strichpunktrechts(115, 19, 14);
    maß("x Mp2", 123, 7.5f, 123, 19, 1);

    stärke(4);
    linie(70, 44, 60, 0);
    stärke(1);
    strichpunktrechts(115, 34, 14);
    linie(70, 34, 0, 12);
    text(95, 39, "Mu1");
    linie(130, 34, 0, 17);
    maß("y0 Mu1", x0, 44, 70, 44, 0);
    maß("y1 Mu1", x0, 49, 130, 49, 0);
    maß("-x Mu1", 123, 34, 123, 44, 1);
}

// End carriage 2 at the right rail; the bogie joints of the eight-wheel crane.
void kopfträger2(bool schwinge, const std::string& oben) {
    stärke(2);
    kasten(134, 4, 4, 44);
    if (schwinge) {
        linie(134, 25, 4, 0);
        linie(134, 27, 4, 0);
    }
    stärke(1);
    linie(136, 4, 0, 44);
    schienenstummel(136);
    text(140, 3, oben);
    text(140, 44, "2.1");
}

void winkelzeichen(float x, float y) {
    a().setFontName("Symbol");
    text(x, y, "a");
    a().setFontName("Times New Roman");
}

// End detail of the box cranes (types 1, 2).
void endteil(int16_t anschluss) {
    stärke(1);
    linie(152, 52, 20, 0);
    stärke(2);
    kasten(150, 50, 4, -7);
    kasten(151, 50, 2, 2);
    if (anschluss == 0) {
        linie(154, 41, 0, 2);
        linie(154, 50, 8, 4);
        linie(154, 41, 24, 0);
        linie(162, 54, 20, 0);
        linie(158, 41, 0, -3);
        linie(158, 38, -2, 3);
        stärke(1);
        maß("H", 171, 41, 171, 52, 1);
        linie(158, 46, 0, -6);
        common::zeichnemaßhilfslinien(154, 46, 158, 46, " P", 0);
        return;
    }
    linie(150, 37, 0, 6);
    linie(150, 37, 30, 0);
    if (anschluss == 2) {
        linie(154, 50, 8, 4);
        linie(162, 54, 20, 0);
    } else if (anschluss == 1) {
        linie(154, 43, 8, 4);
        linie(162, 47, 20, 0);
    }
    linie(158, 37, 0, -3);
    linie(158, 34, -2, 3);
    stärke(1);
    maß("H", 171, 37, 171, 52, 1);
    linie(158, 42, 0, -5);
    linie(154, 38, 0, 6);
    common::zeichnemaßhilfslinien(154, 40, 158, 40, " P", 0);
}

// End detail of the angle crane (type 4); the rows of one connection kind.
struct Winkelteil {
    float kx, ky;        // first box
    float kontur[4][4];  // contour lines, the last one unused when 0 long
    int konturen;
    float bx, by;              // angle base point; the arc sits 0.3 lower
    float p1x, p1y, p2x, p2y;  // the two arrows up
    float kx2, ky2;            // wedge
    float hilfs[2][2];         // extension lines
    int hilfsanzahl;
    float px1, px2, py;  // outside dimension " P"
    float hx, hy, pfx, pfy, hlx, hly;
    float zx, zy;  // angle sign
};

const Winkelteil winkelteile[3] = {
    {150,
     46,
     {{154, 46, 27, 0}, {154, 39, 5, -3}, {159, 36, 22, 0}, {0, 0, 0, 0}},
     3,
     154,
     39,
     159,
     39,
     157.5f,
     35,
     158,
     46,
     {{158, 46}, {154, 46}},
     2,
     154,
     158,
     49.5f,
     170,
     47,
     168,
     46,
     168,
     50,
     160,
     39},
    {150,
     51,
     {{150, 44, 31, 0}, {150, 39, 5, -3}, {155, 36, 27, 0}, {150, 39, 0, 5}},
     4,
     150,
     39,
     155,
     39,
     153.5f,
     35,
     160,
     43.5f,
     {{160, 43.5f}, {0, 0}},
     1,
     154,
     160,
     46.5f,
     170,
     45,
     168,
     44,
     168,
     48,
     152,
     39},
    {150,
     51,
     {{150, 51, 31, 0}, {150, 41, 5, -3}, {155, 38, 27, 0}, {150, 41, 0, 5}},
     4,
     150,
     41,
     155,
     41,
     153.5f,
     37,
     160,
     50.5f,
     {{160, 50.5f}, {154, 50.5f}},
     2,
     154,
     160,
     54.5f,
     170,
     52,
     168,
     51,
     168,
     55,
     156.5f,
     41},
};

void winkelendteil(int16_t anschluss) {
    if (anschluss < 0 || anschluss > 2) return;
    const Winkelteil& w = winkelteile[anschluss];
    stärke(2);
    kasten(w.kx, w.ky, 4, -7);
    kasten(w.kx + 1, w.ky, 2, 1);
    for (int i = 0; i < w.konturen; ++i)
        linie(w.kontur[i][0], w.kontur[i][1], w.kontur[i][2], w.kontur[i][3]);
    stärke(1);
    linie(w.bx, w.by, 6, 0);
    a().Arc(w.bx, w.by + 0.3f, 5, 0, 1.2);
    pfeil(w.p1x, w.p1y, hoch);
    pfeil(w.p2x, w.p2y, hoch);
    linie(w.p1x, w.p1y, 0, 3);
    stärke(2);
    linie(w.kx2, w.ky2, 0, -3);
    linie(w.kx2, w.ky2 - 3, -2, 3);
    stärke(1);
    for (int i = 0; i < w.hilfsanzahl; ++i) linie(w.hilfs[i][0], w.hilfs[i][1], 0, 5);
    common::zeichnemaßhilfslinien(w.px1, w.py, w.px2, w.py, " P", 0);
    text(w.hx, w.hy, "H");
    pfeil(w.pfx, w.pfy, hoch);
    linie(w.hlx, w.hly, 0, -4);
    winkelzeichen(w.zx, w.zy);
}

}  // namespace

void ZeichneDGKran(int16_t anzahlkatzen, int16_t krantyp, int16_t ktanschluss, bool KtAsymm) {
    const bool acht = krantyp == 2, winkel = krantyp == 4;
    anfang();
    text(2, 3, acht ? "1.4" : "1.2");
    text(2, 44, "1.1");
    maß("S", 12, 54, 133, 54, 0);
    stärke(1);

    if (acht) {
        linie(10, 25, 4, 0);
        linie(10, 27, 4, 0);
    }
    linie(12, 4, 0, 44);
    stärke(2);
    kasten(10, 4, 4, 44);
    schienenstummel(12);

    stärke(3);
    const float ursprung[2] = {19, 34};
    const char* achse[2] = {"X2", "X1"};
    for (int g = 0; g < 2; ++g) {
        const float y = ursprung[g];
        linie(12, y, 0, -8);
        pfeil(12, y - 8, hoch);
        text(5, y - 9, achse[g]);
        linie(12, y, 8, 0);
        pfeil(20, y, rechts);
        text(19, y - 8, "Y");
    }

    stärke(2);
    linie(14, 16, 120, 0);
    linie(14, 22, winkel ? 120 : 14, 0);
    trägertext(72, 16.5f, "1/2 = (2)");
    linie(14, 37, 120, 0);
    linie(14, 31, winkel ? 120 : 14, 0);
    trägertext(72, 31.5f, "1/2 = (1)");

    kopfträger2(acht, acht ? "2.4" : "2.2");

    if (winkel) {
        katzen(anzahlkatzen, dreikastenkatze);
    } else {
        katzen(anzahlkatzen, [](float x) {
            stärke(3);
            kasten(x, 18, 10, 17);
        });
        stärke(2);
        for (const float y : {22.0f, 31.0f}) {
            if (anzahlkatzen == 1) linie(38, y, 96, 0);
            if (anzahlkatzen > 1) linie(38, y, 6, 0);
            if (anzahlkatzen == 2) linie(54, y, 80, 0);
            if (anzahlkatzen == 3) {
                linie(54, y, 6, 0);
                linie(70, y, 64, 0);
            }
        }
    }
    katzentexte(anzahlkatzen);

    massen(12);

    // Side view of end carriage 1.
    stärke(1);
    strichpunktrunter(179, 8, 24);
    stärke(2);
    linie(145, 13, 10, 0);
    linie(145, 21, 10, 0);
    linie(145, 13, 0, 8);
    if (ktanschluss == 1) {
        kasten(155, 3, 8, 10);
        linie(155, 21, 8, 0);
    } else {
        kasten(155, 8, 8, 13);
    }
    if (acht) {
        linie(163, 13, 14, 0);
        linie(163, 21, 14, 0);
        linie(177, 13, 0, 8);
    } else {
        linie(163, 13, 18, 0);
        linie(163, 21, 19, 0);
    }
    stärke(2);
    a().Circle(150, 21, 3);
    stärke(1);
    if (acht) {
        a().Circle(170, 21, 3);
        linie(170, 20, 0, 7);
        maß("R1", 150, 26, 170, 26, 0);
        text(167, 13.5f, "1.2");
    }
    text(147, 13.5f, "1.1");

    stärke(3);
    const float achsenY = ktanschluss == 1 ? 3 : 8;
    linie(159, achsenY, 0, ktanschluss == 1 ? 7 : 8);
    pfeil(159, ktanschluss == 1 ? 12 : 16, runter);
    text(157, ktanschluss == 1 ? 13 : 16, "Z");
    linie(159, achsenY, 8, 0);
    pfeil(167, achsenY, rechts);
    text(168, 2, "X1");

    stärke(1);
    linie(150, 18, 0, 12);
    linie(150, 29, 21, 0);
    pfeil(150, 29, links);
    text(172, 26, "R");
    linie(176, 29, 6, 0);

    if (winkel)
        winkelendteil(ktanschluss);
    else
        endteil(ktanschluss);

    if ((krantyp == 1 || winkel) && KtAsymm) {
        stärke(1);
        maß("R1", 150, 26, 179, 26, 0);
    }
    ende();
}

void ZeichneDGHKran(int16_t anzahlkatzen, bool KtAsymm) {
    anfang();
    text(12, 3, "1.2");
    text(12, 44, "1.1");
    maß("S", 8, 54, 150, 54, 0);

    linie(20, 4, 0, 44);
    linie(8, 8, 0, 48);
    maß("S1", 8, 40.5f, 20, 40.5f, 0);
    linie(150, 20, 0, 36);
    maß("S2", 136, 42, 150, 42, 0);

    stärke(2);
    kasten(18, 4, 4, 44);
    schienenstummel(20);

    stärke(3);
    linie(8, 19, 0, -6);
    pfeil(8, 12, hoch);
    text(3, 8, "X2");
    linie(8, 19, 8, 0);
    pfeil(16, 19, rechts);
    text(13, 11, "Y");
    linie(8, 34, 0, -6);
    pfeil(8, 28, hoch);
    text(3, 24, "X1");
    linie(8, 34, 8, 0);
    pfeil(16, 34, rechts);
    text(13, 26, "Y");

    stärke(2);
    kasten(8, 16, 10, 6);
    kasten(138, 16, 12, 6);
    linie(22, 16, 112, 0);
    linie(22, 22, 112, 0);
    trägertext(72, 16.5f, "1/2 = (2)");
    kasten(8, 31, 10, 6);
    kasten(138, 31, 12, 6);
    linie(22, 37, 112, 0);
    linie(22, 31, 112, 0);
    trägertext(72, 31.5f, "1/2 = (1)");

    kopfträger2(false, "2.2");

    katzen(anzahlkatzen, dreikastenkatze);
    katzentexte(anzahlkatzen);

    massen(8);

    stärke(1);
    strichpunktrunter(182, 3, 24);
    stärke(2);
    linie(155, 13, 32, 0);
    linie(155, 21, 32, 0);
    linie(155, 13, 0, 8);
    a().Circle(160, 13, 3);
    text(158, 16, "1.1");
    kasten(167, 21, 8, 13);

    stärke(3);
    linie(171, 21, 0, 8);
    pfeil(171, 29, runter);
    text(169, 29, "Z");
    linie(171, 21, 8, 0);
    pfeil(179, 21, rechts);
    text(177, 22, "X1");

    stärke(1);
    const float hub = KtAsymm ? 2 : 0;
    linie(160, 5 - hub, 0, 9 + hub);
    linie(160, 6 - hub, 10, 0);
    pfeil(160, 6 - hub, links);
    text(172, 3.5f - hub, "R");
    linie(176, 6 - hub, 8, 0);
    if (KtAsymm) maß("R1", 160, 9, 182, 9, 0);

    stärke(1);
    linie(145, 22, 0, 9);
    linie(145, 16, 0, -2);
    linie(145, 14, 2, 2);
    linie(145, 24, 2, -2);
    linie(145, 31, 0, -2);
    linie(145, 29, 2, 2);
    linie(145, 39, 2, -2);
    linie(145, 39, 0, -2);
    common::zeichnemaßhilfslinien(145, 27, 150, 27, " P", 0);
    ende();
}

}  // namespace torvel::duo
