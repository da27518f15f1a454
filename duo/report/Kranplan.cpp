#include "duo/report/Kranplan.h"

#include <string>

#include "drawings/Skizzenzeichner.h"
#include "project/report/Kranplanteile.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

using Z = project::Skizzenzeichner;

void trägertext(Z& z, double x, double y, const std::string& t) {
    z.o.setFontBold(true);
    z.text(x, y, t);
    z.o.setFontBold(false);
}

// Trolley in the three-box form of the angle and suspension cranes.
void dreikastenkatze(Z& z, double x) {
    z.breite(3);
    z.kasten(x, 13.5, 10, 1.5);
    z.kasten(x, 22, 10, 9);
    z.kasten(x, 36.5, 10, 1.5);
    z.breite(1);
    z.schritt(x, 15, 0, 22);
    z.schritt(x + 10, 15, 0, 22);
}

void katzentexte(Z& z, int16_t anzahl) {
    z.text(31, 24, "T1");
    if (anzahl > 1) z.text(47, 24, "T2");
    if (anzahl > 2) z.text(63, 24, "T3");
}

// Point masses and the distributed mass; the dimensions along the girders start at x0, the
// axes of both girders are dash-dot.
void massen(Z& z, double x0) {
    project::punktmassen(z, x0);
    z.kette(115, 19, 14, 3, 0, 1, 0);
    project::streckenmasse(z, x0, {34, 44, 46, 39});
    z.kette(115, 34, 14, 3, 0, 1, 0);
}

// End carriage 2 at the right rail; the bogie joints of the eight-wheel crane.
void kopfträger2(Z& z, bool schwinge) {
    project::kopfträgerplan(z, 136, 48, 140, schwinge ? "2.4" : "2.2", "2.1");
    if (schwinge) {
        z.breite(2);
        z.schritt(134, 25, 4, 0);
        z.schritt(134, 27, 4, 0);
    }
}

// Side view of end carriage 1: the dash-dot axis down from (xa, ya), then at width 2 the end
// carriage from x, länge long.
void seitenansicht(Z& z, double xa, double ya, double x, double länge) {
    z.breite(1);
    z.kette(xa, ya, 24, 0, 3, 0, 1);
    z.breite(2);
    project::seitenkopfträger(z, x, 13, 21, länge);
}

// End detail of the box cranes (types 1, 2).
void endteil(Z& z, int16_t anschluss) {
    z.breite(1);
    z.schritt(152, 52, 20, 0);
    z.breite(2);
    project::kopfträgerende(z, 150, 43, 50, 2);
    // The girder's top end: on the end carriage at y 41, or from y 37 over its end.
    const double oben = anschluss == 0 ? 41 : 37;
    if (anschluss == 0) {
        z.schritt(154, 41, 0, 2);
        z.schritt(154, 41, 24, 0);
    } else {
        z.schritt(150, 37, 0, 6);
        z.schritt(150, 37, 30, 0);
    }
    // The end carriage's underside beyond the end.
    if (anschluss == 0 || anschluss == 2) {
        z.schritt(154, 50, 8, 4);
        z.schritt(162, 54, 20, 0);
    } else if (anschluss == 1) {
        z.schritt(154, 43, 8, 4);
        z.schritt(162, 47, 20, 0);
    }
    project::anschlag(z, 158, oben, -3, -2);
    z.breite(1);
    z.maß(171, oben, 171, 52, "H", 1);
    if (anschluss == 0) {
        z.schritt(158, 46, 0, -6);
        z.kurzmaß(154, 46, 158, 46, " P", 0);
    } else {
        z.schritt(158, 42, 0, -5);
        z.schritt(154, 38, 0, 6);
        z.kurzmaß(154, 40, 158, 40, " P", 0);
    }
}

// End detail of the angle crane (type 4); the rows of one connection kind.
struct Winkelteil {
    double kx, ky;        // end carriage, from ky up 7
    double kontur[4][4];  // contour lines from a point by a step
    int konturen;
    double wx, wy;       // angle
    double ax, ay;       // buffer stop
    double hilfs[2][2];  // extension lines
    int hilfsanzahl;
    double px1, px2, py;         // outside dimension " P"
    double hx, hy, spitze, fuß;  // height mark at x 168
    double zx, zy;               // angle sign
};

// clang-format off
const Winkelteil winkelteile[3] = {
    {150, 46, {{154, 46, 27, 0}, {154, 39, 5, -3}, {159, 36, 22, 0}, {}}, 3,
     154, 39, 158, 46, {{158, 46}, {154, 46}}, 2, 154, 158, 49.5, 170, 47, 46, 50, 160, 39},
    {150, 51, {{150, 44, 31, 0}, {150, 39, 5, -3}, {155, 36, 27, 0}, {150, 39, 0, 5}}, 4,
     150, 39, 160, 43.5, {{160, 43.5}, {}}, 1, 154, 160, 46.5, 170, 45, 44, 48, 152, 39},
    {150, 51, {{150, 51, 31, 0}, {150, 41, 5, -3}, {155, 38, 27, 0}, {150, 41, 0, 5}}, 4,
     150, 41, 160, 50.5, {{160, 50.5}, {154, 50.5}}, 2, 154, 160, 54.5, 170, 52, 51, 55, 156.5, 41},
};
// clang-format on

void winkelendteil(Z& z, int16_t anschluss) {
    if (anschluss < 0 || anschluss > 2) return;
    const Winkelteil& w = winkelteile[anschluss];
    z.breite(2);
    project::kopfträgerende(z, w.kx, w.ky - 7, w.ky, 1);
    for (int i = 0; i < w.konturen; ++i)
        z.schritt(w.kontur[i][0], w.kontur[i][1], w.kontur[i][2], w.kontur[i][3]);
    z.breite(1);
    project::winkelmaß(z, w.wx, w.wy);
    z.breite(2);
    project::anschlag(z, w.ax, w.ay, -3, -2);
    z.breite(1);
    for (int i = 0; i < w.hilfsanzahl; ++i) z.schritt(w.hilfs[i][0], w.hilfs[i][1], 0, 5);
    z.kurzmaß(w.px1, w.py, w.px2, w.py, " P", 0);
    project::höhenpfeil(z, 168, w.spitze, w.fuß, w.hx, w.hy);
    z.symbol(w.zx, w.zy, "a");
}

}  // namespace

void ZeichneDGKran(int16_t anzahlkatzen, core::Krantyp krantyp, int16_t ktanschluss, bool KtAsymm) {
    const bool acht = krantyp == Krantyp::zweiträgerAchtrad,
               winkel = krantyp == Krantyp::zweiträgerKopfträgerUnten;
    Z z;
    z.planschrift();
    z.maß(12, 54, 133, 54, "S", 0);
    if (acht) {
        z.schritt(10, 25, 4, 0);
        z.schritt(10, 27, 4, 0);
    }
    project::kopfträgerplan(z, 12, 48, 2, acht ? "1.4" : "1.2", "1.1");

    z.breite(3);
    const double ursprung[2] = {19, 34};
    const char* namen[2] = {"X2", "X1"};
    for (int g = 0; g < 2; ++g) {
        const double y = ursprung[g];
        project::achse(z, 12, y, 0, -8, namen[g], 5, y - 9);
        project::achse(z, 12, y, 8, 0, "Y", 19, y - 8);
    }

    z.breite(2);
    z.schritt(14, 16, 120, 0);
    z.schritt(14, 22, winkel ? 120 : 14, 0);
    trägertext(z, 72, 16.5, "1/2 = (2)");
    z.schritt(14, 37, 120, 0);
    z.schritt(14, 31, winkel ? 120 : 14, 0);
    trägertext(z, 72, 31.5, "1/2 = (1)");

    kopfträger2(z, acht);

    if (winkel) {
        project::katzen(anzahlkatzen, 28, [&](int, double x) { dreikastenkatze(z, x); });
    } else {
        project::katzen(anzahlkatzen, 28, [&](int, double x) {
            z.breite(3);
            z.kasten(x, 18, 10, 17);
        });
        z.breite(2);
        for (const double y : {22.0, 31.0}) {
            if (anzahlkatzen == 1) z.schritt(38, y, 96, 0);
            if (anzahlkatzen > 1) z.schritt(38, y, 6, 0);
            if (anzahlkatzen == 2) z.schritt(54, y, 80, 0);
            if (anzahlkatzen == 3) {
                z.schritt(54, y, 6, 0);
                z.schritt(70, y, 64, 0);
            }
        }
    }
    katzentexte(z, anzahlkatzen);

    massen(z, 12);

    // Side view of end carriage 1 and the end detail, drawn 3.5 mm closer to the plan than
    // their coordinates say, so that the sketch keeps within the page's text width.
    constexpr double seitenrücken = 3.5;
    z.o.setScaleLeft(z.o.ScaleLeft() + seitenrücken);
    seitenansicht(z, 179, 8, 145, 10);
    if (ktanschluss == 1) {
        z.kasten(155, 3, 8, 10);
        z.schritt(155, 21, 8, 0);
    } else {
        z.kasten(155, 8, 8, 13);
    }
    if (acht) {
        z.schritt(163, 13, 14, 0);
        z.schritt(163, 21, 14, 0);
        z.schritt(177, 13, 0, 8);
    } else {
        z.schritt(163, 13, 18, 0);
        z.schritt(163, 21, 19, 0);
    }
    z.kreis(150, 21, 3);
    z.breite(1);
    // The wheel numbers stand above the end carriage's top line at 13, clear of its outline.
    const double radnummer = 13 - z.o.TextHeight("1.1") - 0.5;
    if (acht) {
        z.kreis(170, 21, 3);
        z.schritt(170, 20, 0, 7);
        z.maß(150, 26, 170, 26, "R1", 0);
        z.text(167, radnummer, "1.2");
    }
    z.text(147, radnummer, "1.1");

    z.breite(3);
    if (ktanschluss == 1) {
        project::achse(z, 159, 3, 0, 7, "Z", 157, 13, 2);
        project::achse(z, 159, 3, 8, 0, "X1", 168, 2);
    } else {
        project::achse(z, 159, 8, 0, 8, "Z", 157, 16);
        project::achse(z, 159, 8, 8, 0, "X1", 168, 2);
    }

    z.breite(1);
    z.schritt(150, 18, 0, 12);
    project::radstand(z, 150, 29, 171, 26, 182);

    if (winkel)
        winkelendteil(z, ktanschluss);
    else
        endteil(z, ktanschluss);

    if ((krantyp == Krantyp::zweiträger || winkel) && KtAsymm) {
        z.breite(1);
        z.maß(150, 26, 179, 26, "R1", 0);
    }
    z.o.setScaleLeft(z.o.ScaleLeft() - seitenrücken);
    z.planschrift();
}

void ZeichneDGHKran(int16_t anzahlkatzen, bool KtAsymm) {
    Z z;
    z.planschrift();
    z.maß(8, 54, 150, 54, "S", 0);
    z.schritt(8, 8, 0, 48);
    z.maß(8, 40.5, 20, 40.5, "S1", 0);
    z.schritt(150, 20, 0, 36);
    z.maß(136, 42, 150, 42, "S2", 0);
    project::kopfträgerplan(z, 20, 48, 12, "1.2", "1.1");

    z.breite(3);
    // The axis names end left of the end carriage's outer line.
    project::achse(z, 8, 19, 0, -6, "X2", 2.4, 8, 1);
    project::achse(z, 8, 19, 8, 0, "Y", 13, 11);
    project::achse(z, 8, 34, 0, -6, "X1", 2.4, 24);
    project::achse(z, 8, 34, 8, 0, "Y", 13, 26);

    z.breite(2);
    z.kasten(8, 16, 10, 6);
    z.kasten(138, 16, 12, 6);
    z.schritt(22, 16, 112, 0);
    z.schritt(22, 22, 112, 0);
    trägertext(z, 72, 16.5, "1/2 = (2)");
    z.kasten(8, 31, 10, 6);
    z.kasten(138, 31, 12, 6);
    z.schritt(22, 37, 112, 0);
    z.schritt(22, 31, 112, 0);
    trägertext(z, 72, 31.5, "1/2 = (1)");

    kopfträger2(z, false);

    project::katzen(anzahlkatzen, 28, [&](int, double x) { dreikastenkatze(z, x); });
    katzentexte(z, anzahlkatzen);

    massen(z, 8);

    seitenansicht(z, 182, 3, 155, 32);
    z.kreis(160, 13, 3);
    // The wheel number stands left of the wheel above the end carriage, clear of its outline.
    z.text(157 - z.o.TextWidth("1.1") - 0.5, 13 - z.o.TextHeight("1.1") - 0.5, "1.1");
    z.kasten(167, 21, 8, 13);

    z.breite(3);
    project::achse(z, 171, 21, 0, 8, "Z", 169, 29);
    project::achse(z, 171, 21, 8, 0, "X1", 176, 22);

    z.breite(1);
    const double hub = KtAsymm ? 2 : 0;
    z.schritt(160, 5 - hub, 0, 9 + hub);
    project::radstand(z, 160, 6 - hub, 170, 3.5 - hub, 184);
    if (KtAsymm) z.maß(160, 9, 182, 9, "R1", 0);

    z.schritt(145, 22, 0, 9);
    project::anschlag(z, 145, 16, -2, 2);
    z.schritt(145, 24, 2, -2);
    project::anschlag(z, 145, 31, -2, 2);
    z.schritt(145, 39, 2, -2);
    z.schritt(145, 39, 0, -2);
    z.kurzmaß(145, 27, 150, 27, " P", 0);
    z.planschrift();
}

}  // namespace torvel::duo
