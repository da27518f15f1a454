#include "database/kopftraeger/Kopftrzeichnungen.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "drawings/Kopftraegerskizze.h"
#include "drawings/Kopftrblatt.h"
#include "drawings/Skizzenzeichner.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

using Zeichner = project::Skizzenzeichner;

constexpr double oberhälfte = 3.141592;

void obenbogen(Zeichner& z, double x, double y, double r) { z.bogen(x, y, r, 0, oberhälfte); }

// --- Suspension-crane end carriages ---

void rad(Zeichner& z, double x, double y) {
    z.kreis(x, y, 5);
    z.kreis(x, y, 1);
}

}  // namespace

void zeichnekt(int16_t art, int16_t loch, int16_t variante) {
    project::zeichnekopfträger(art, loch, 1, variante, true);
}

void zeichnehprofkt(int16_t anordnung) { project::zeichneHProfKT(1, anordnung); }

void zeichnehktkasten(int16_t lage, int16_t weglassen, const Hängeskizze& s) {
    Zeichner z;
    const bool rollen = s.führung == 1;
    z.breite(4);
    if (s.führung == 0) z.linie(5, 15, 105, 15);
    if (rollen)
        for (auto [xa, xb] : {std::pair{5, 12}, {16, 24}, {28, 82}, {86, 94}, {98, 105}})
            z.linie(xa, 15, xb, 15);
    z.breite(2);
    if (rollen)
        for (double x : {12, 24, 82, 94}) z.rechteck(x, x + 4, 14, 16);
    for (double x : {20, 90}) {
        rad(z, x, 10);
        obenbogen(z, x, 10, 2);
    }
    z.linie(9, 37, 101, 37);
    z.rechteck(7, 9, 19, 37);
    z.rechteck(101, 103, 19, 37);
    z.linie(9, 19, 18, 19);
    z.linie(101, 19, 92, 19);
    z.linie(22, 19, 88, 19);
    for (double x : {18, 22, 88, 92}) z.senkrecht(x, 10, 22);
    z.linie(18, 22, 22, 22);
    z.linie(88, 22, 92, 22);
    if (s.zweiträger) {
        z.rechteck(25, 45, 37, 39);
        z.rechteck(65, 85, 37, 39);
        for (double x : s.trägerqtyp <= 100 ? std::vector<double>{28, 29, 41, 42, 68, 69, 81, 82}
                                            : std::vector<double>{34, 36, 74, 76})
            z.senkrecht(x, 39, 43);
    } else {
        z.rechteck(45, 65, 37, 39);
        z.senkrecht(54, 39, 43);
        z.senkrecht(56, 39, 43);
    }
    z.rechteck(2, 7, 20, 24);
    z.rechteck(103, 108, 20, 24);

    z.breite(4);
    z.linie(128, 15, 142, 15);
    z.senkrecht(135, 0, 15);
    z.breite(2);
    z.rechteck(128, 131, 5, 15);
    z.rechteck(139, 142, 5, 15);
    z.rechteck(127, 128, 4, 16);
    z.rechteck(142, 143.2, 4, 16);
    z.rechteck(125, 127, 8, 22);
    z.rechteck(143.2, 145.2, 8, 22);
    z.linie(118, 37, 152, 37);
    z.linie(118, 39, 152, 39);
    if (lage == 0 || lage == 1) {
        z.linie(127, 19, 143, 19);
        if (lage == 0) {
            z.linie(127, 20.5, 134.5, 20.5);
            z.linie(135.5, 20.5, 143, 20.5);
            z.linie(127, 35.5, 134.5, 35.5);
            z.linie(135.5, 35.5, 143, 35.5);
            for (double x : {135.5, 134.5}) z.senkrecht(x, 20.5, 35.5);
        } else {
            z.linie(127, 20.5, 143, 20.5);
            for (double x : {130.0, 130.8, 140.0, 139.2}) z.senkrecht(x, 20.5, 35.5);
            z.linie(127, 35.5, 143, 35.5);
        }
        z.senkrecht(127, 35.5, 37);
        z.senkrecht(143, 35.5, 37);
    }

    z.breite(1);
    z.kette(120, 10, 28, 3, 0, 1, 0);
    z.kette(1, 22, 10, 1.5, 0, 0.5, 0);
    z.kette(94, 22, 15, 1.5, 0, 0.5, 0);
    if (rollen)
        for (double x : {14, 26, 84, 96}) z.kette(x, 10, 10, 0, 1.5, 0, 0.5);
    z.maß(20, 3, 90, 3, "R", 0);
    z.senkrecht(20, 10, 2);
    z.senkrecht(90, 10, 2);
    z.maß(70, 19, 70, 37, "H", 1);
    z.maß(7, 30, 20, 30, "L1", 0);
    z.senkrecht(20, 10, 31);
    z.senkrecht(70, 11, 15);
    z.pfeil(70, 15, 4);
    z.text(72.5, 10, "US");
    z.maß(95, 22, 95, 37, "P", 1);
    z.linie(90, 5, 103, 5);
    z.maß(102, 5, 102, 15, "D", 1);

    if (lage == 0 || lage == 1) {
        z.senkrecht(127, 19, 25);
        z.senkrecht(143, 19, 25);
    }
    if (lage == 0) {
        z.maß(127, 24, 143, 24, "  ", 0);
        z.text(128, 24.5, "BO");
        z.kurzmaß(134.5, 30, 135.5, 30, "TS", 1);
        z.hinweis(134.5, 35.5, 131.5, 32.5, 129.75, 30, "r");
    } else if (lage == 1) {
        z.maß(127, 24, 143, 24, "BO", 0);
        z.maß(131, 29, 139, 29, "", 0);
        z.text(132.5, 29.2, "AS");
        z.linie(124.5, 29, 129.5, 29);
        z.pfeil(129.5, 29, 1);
        z.text(123, 29.5, "TS");
    }
    z.senkrecht(127, 36, 43);
    z.senkrecht(143, 36, 43);
    z.maß(127, 42, 143, 42, "BU", 0);
    z.linie(143, 19, 151, 19);
    z.linie(143, 20.5, 151, 20.5);
    z.kurzmaß(148, 19, 148, 20.5, "TO", 3);
    z.linie(143, 35.5, 155, 35.5);
    z.linie(143, 37, 155, 37);
    z.kurzmaß(152, 35.5, 152, 37, "TU", 3);
    z.hinweis(18, 8, 14, 4, 9, 0, "Mr");
    z.hinweis(90, 20, 86, 24, 82, 24, "Mh");
    z.hinweis(102, 36, 106, 40, 106, 40, "Mk");
    if (rollen) z.hinweis(13, 14, 9, 10, 5, 6, "Mf");
    if (weglassen == 1) return;

    z.breite(3);
    z.linie(165, 10, 177, 10);
    z.senkrecht(171, 10, 22);
    z.breite(2);
    rad(z, 165, 10);
    rad(z, 177, 10);
    if (rollen) {
        z.rechteck(157, 162, 14, 16);
        z.rechteck(181, 186, 14, 16);
    }
    z.breite(1);
    if (rollen) {
        z.kette(159.5, 10, 10, 0, 1.5, 0, 0.5);
        z.kette(183.5, 10, 10, 0, 1.5, 0, 0.5);
    }
    z.senkrecht(165, 7, 32);
    z.senkrecht(177, 7, 32);
    z.maß(165, 31, 177, 31, "L10", 0);
    z.linie(166, 18, 171, 18);
    z.pfeil(171, 18, 1);
    z.text(167, 19, "R");
}

namespace {

// Inner frame of 1 mm walls between xa and xb.
void rahmen(Zeichner& z, double xa, double xb) {
    z.senkrecht(xa + 1, 13, 39);
    z.senkrecht(xb - 1, 13, 39);
    z.senkrecht(xa, 12, 40);
    z.senkrecht(xb, 12, 40);
    z.linie(xa, 13, xb, 13);
    z.linie(xa, 39, xb, 39);
}

// Where the carriage beside the rail puts what depends on the girders below it.
struct Profilanordnung {
    double hX, l3a, l3b, usX, dEnde, dX, mhY;
    double mkY;
};
constexpr Profilanordnung einträger{74, 49, 65, 40, 31, 30, 20, 24};
constexpr Profilanordnung zweiträger{53, 32, 48, 88, 29, 28, 22, 16};

}  // namespace

void zeichnehktprofil(int16_t weglassen, int16_t lage, const Hängeskizze& s) {
    Zeichner z;
    const bool rollen = s.führung == 1;
    const Profilanordnung& p = s.zweiträger ? zweiträger : einträger;
    z.breite(4);
    z.linie(1, 35, 7, 35);
    z.linie(107, 35, 113, 35);
    z.breite(2);
    z.rechteck(7, 107, 12, 40);
    z.senkrecht(8, 12, 40);
    z.senkrecht(106, 12, 40);
    z.rechteck(7, 8, 40, 48);
    z.rechteck(106, 107, 40, 48);
    z.linie(8, 47, 15, 40);
    z.linie(106, 47, 99, 40);
    if (s.zweiträger) {
        rahmen(z, 31, 49);
        rahmen(z, 65, 83);
    } else {
        rahmen(z, 48, 66);
    }
    z.rechteck(2, 7, 42, 46);
    z.rechteck(107, 112, 42, 46);
    if (s.zweiträger) {
        z.rechteck(30, 50, 40, 42);
        z.rechteck(64, 84, 40, 42);
        for (double x : s.trägerqtyp <= 100 ? std::vector<double>{33, 34, 46, 47, 67, 68, 80, 81}
                                            : std::vector<double>{39, 41, 73, 75})
            z.senkrecht(x, 42, 46);
    } else {
        z.rechteck(47, 67, 40, 42);
        z.senkrecht(56, 42, 48);
        z.senkrecht(58, 42, 48);
    }
    if (rollen) {
        z.rechteck(9, 13, 26, 28);
        z.rechteck(101, 105, 26, 28);
    }
    rad(z, 20, 30);
    rad(z, 94, 30);

    z.breite(4);
    z.senkrecht(140, 5, 35);
    z.linie(135, 35, 145, 35);
    z.breite(2);
    z.rechteck(134, 137, 25, 35);
    z.rechteck(142, 145, 25, 35);
    z.rechteck(133, 134, 24, 36);
    z.rechteck(145, 146.2, 24, 36);
    z.linie(133, 29, 132, 29);
    z.linie(133, 31, 132, 31);
    z.linie(146, 29, 147.5, 29);
    z.linie(146, 31, 147.5, 31);
    // The two channels, mirrored about x = 140: web, flange lines and the plate or the
    // flange ends.
    for (double seite : {-1.0, 1.0}) {
        const auto x = [&](double versatz) { return 140 + seite * versatz; };
        z.senkrecht(x(8), 12, 40);
        z.linie(x(8), 12, x(16), 12);
        z.senkrecht(x(9), 13, 39);
        z.linie(x(9), 13, x(16), 13);
        z.linie(x(9), 39, x(16), 39);
        if (lage == 2) {
            z.senkrecht(x(16), 12, 40);
            z.senkrecht(x(15.5), 13, 39);
        } else if (lage == 3) {
            z.senkrecht(x(16), 12, 13);
            z.senkrecht(x(16), 39, 40);
        }
    }
    z.linie(121, 40, 159, 40);
    z.linie(121, 42, 159, 42);

    z.breite(1);
    z.kette(57, 8, 40, 0, 3, 0, 1);
    z.kette(1, 44, 20, 3, 0, 1, 0);
    z.kette(98, 44, 12, 3, 0, 1, 0);
    z.kette(7, 35, 100, 3, 0, 1, 0);
    if (rollen) {
        z.kette(11, 24, 7, 0, 3, 0, 1);
        z.kette(103, 24, 7, 0, 3, 0, 1);
    }
    z.kette(130, 30, 20, 3, 0, 1, 0);
    z.maß(p.hX, 12, p.hX, 40, "H", 1);
    z.maß(20, 4, 94, 4, "R", 0);
    z.senkrecht(20, 30, 3);
    z.senkrecht(94, 30, 3);
    z.maß(7, 4, 20, 4, "L1", 0);
    z.senkrecht(7, 12, 3);
    if (rollen) {
        z.maß(94, 4, 103, 4, "L2", 0);
        z.senkrecht(103, 28, 3);
    }
    z.maß(p.l3a, 20, p.l3b, 20, "L3", 0);
    z.kurzmaß(19, 40, 19, 44, "P", 3);
    if (s.zweiträger && rollen) {
        z.linie(103, 27, 115, 27);
        z.kurzmaß(114, 27, 114, 35, "L4   ", 5);
    } else if (!s.zweiträger && rollen) {
        z.linie(103, 27, 81, 27);
        z.kurzmaß(82, 27, 82, 35, "L4", 5);
    }
    z.kurzmaß(p.usX, 35, p.usX, 40, "US", 5);
    z.linie(20, 25, p.dEnde, 25);
    z.maß(p.dX, 25, p.dX, 35, "D", 1);
    z.kurzmaß(124, 12, 124, 13, "T", 4);
    z.kurzmaß(131, 18, 132, 18, "TS", 1);
    z.kurzmaß(124, 5, 132, 5, " B", 0);
    z.senkrecht(124, 4, 12);
    z.senkrecht(132, 4, 12);
    if (lage == 2) z.kurzmaß(155, 18, 156, 18, "Ta", 1);
    z.hinweis(131, 39, 128, 36, 127, 32, "r");
    z.hinweis(92, 28, 88, 24, 85, 20, "Mr");
    z.hinweis(48, p.mhY, 44, p.mhY + 4, 41, p.mhY + 4, "Mh");
    z.hinweis(107, 20, 111, p.mkY, 111, p.mkY, "Mk");
    if (rollen) z.hinweis(11, 27, 15, 23, 13, 18, "Mf");
    if (weglassen == 1) return;

    z.breite(3);
    z.linie(168, 30, 180, 30);
    z.breite(2);
    rad(z, 168, 30);
    rad(z, 180, 30);
    z.breite(1);
    z.senkrecht(168, 14, 32);
    z.senkrecht(180, 14, 32);
    z.senkrecht(174, 18, 30);
    z.maß(168, 15, 180, 15, "L10", 0);
    z.linie(169, 19, 174, 19);
    z.pfeil(174, 19, 1);
    z.text(170, 20, "R");
}

// --- Section block of the suspension-crane sheets ---

void zeichnehktschnitt(int16_t lage, double y0, const std::array<float, 16>& abmessung, float ys,
                       float zs) {
    platform::DrawingOutput& o = common::ausgabe();
    if (abmessung[2] == 0) throw std::domain_error("section height 0");
    const float s = 40 / abmessung[2];
    const float yo = float(y0);
    if (lage < 2) {
        o.setDrawWidth(common::strichstärke(2));
        const float b1 = s * abmessung[3], b2 = s * abmessung[5], xc = 155 - b2 / 2;
        const float xs = xc + s * ys, ysp = yo + 40 - s * zs;
        common::zeichneachsenkreuz(xs, ysp, 0);
        o.Line(xc - b1 / 2, y0, xc + b1 / 2, y0);
        o.Line(155 - b2, y0 + 40, 155, y0 + 40);
        common::druckexy(xs + b2 / 2 + 1, yo + 38, "P1");
        common::druckexy(xs + b1 / 2 + 1, yo - 2, "P4");
        common::druckexy(xs - b2 / 2 - 6, yo + 38, "P5");
        if (lage == 0) {
            o.Line(xc, y0, xc, y0 + 40);
            common::druckexy(xs - b1 / 2 - 6, yo - 2, "P6");
            common::druckexy(xs - 7, yo + 1, "P3");
            common::druckexy(xs - 7, yo + 34, "P2");
        } else {
            const float steg = s * abmessung[8];
            o.Line(xc - steg / 2, y0, xc - steg / 2, y0 + 40);
            o.Line(xc + steg / 2, y0, xc + steg / 2, y0 + 40);
            common::druckexy(xs + steg / 2 - 7, yo + 1, "P3");
            common::druckexy(xs + steg / 2 - 7, yo + 34, "P2");
            common::druckexy(xs - b1 / 2 - 6, yo - 2, "P8");
            common::druckexy(xs - steg / 2 + 2, yo + 1, "P7");
            common::druckexy(xs - steg / 2 + 2, yo + 34, "P6");
        }
        return;
    }
    const float b = s * abmessung[3];
    o.setDrawWidth(common::strichstärke(1));
    common::zeichneschrittlinie(120, yo - 12, 50, 0, 3, 0, 1);
    o.setDrawWidth(common::strichstärke(2));
    common::zeichneachsenkreuz(120, yo + 33 - s * zs, 0);
    o.setDrawWidth(common::strichstärke(3));
    for (float seite : {1.0f, -1.0f}) {
        const float steg = 120 + seite * 6, ende = steg + seite * b;
        o.Line(steg, y0 - 7, steg, y0 + 33);
        o.Line(steg, y0 - 7, ende, y0 - 7);
        o.Line(steg, y0 + 33, ende, y0 + 33);
    }
    if (lage == 2) {
        if (abmessung[5] != abmessung[7]) o.setDrawWidth(common::strichstärke(2));
        o.Line(126 + b, y0 - 7, 126 + b, y0 + 33);
        o.Line(114 - b, y0 - 7, 114 - b, y0 + 33);
    }
    o.setFontSize(12);
    const bool schmal = b <= 20;
    common::druckexy(schmal ? 127 + b : 120 + b, yo + 28, "P1");
    common::druckexy(schmal ? 127 + b : 120 + b, yo - 6, "P2");
    common::druckexy(schmal ? 121 : 128, yo + 28, "P3");
    common::druckexy(schmal ? 121 : 128, yo - 6, "P4");
    common::druckexy(schmal ? 108.5f - b : 115 - b, yo + 28, "P5");
    common::druckexy(schmal ? 108.5f - b : 116 - b, yo - 6, "P6");
    common::druckexy(schmal ? 115 : 108, yo + 28, "P7");
    common::druckexy(schmal ? 115 : 108, yo - 6, "P8");
}

void wertzeile(const std::string& label, float wert, const char* m, const std::string& einheit) {
    project::blattwertzeile(common::ausgabe(), label, wert, m, einheit);
}

void schnittwertzeilen(const Hängeschnittwerte& w, bool mitYS, float zs) {
    constexpr const char* längenmaske = "###,###0.##0";
    project::blattquerschnittswerte(common::ausgabe(), w.A, w.IY, w.IZ, w.IT, w.AY, w.AZ);
    if (mitYS) wertzeile("YS    = ", w.YS, längenmaske, " [mm]");
    wertzeile("ZS    = ", zs, längenmaske, " [mm]");
}

void massezeile(float fläche) {
    platform::DrawingOutput& o = common::ausgabe();
    const float m = fläche * 7.85f / 1000;
    const double y = o.CurrentY();
    o.setCurrentX(0);
    o.Print(common::drucktext(38) + "    =");
    o.setCurrentY(y);
    o.setCurrentX(50 - o.TextWidth(project::blattzahl(m, "###,###0.0")));
    o.Print(project::blattzahl(m, "###,###0.0#") + "  [kg/m]");
}

void spannungen(double y, const std::vector<Hängepunkt>& punkte) {
    project::blattspannungen(common::ausgabe(), y, punkte, "0.#####0e+#0");
}

}  // namespace torvel::database
