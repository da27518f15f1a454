#include "database/katzen/Katzzeichnungen.h"

#include <array>
#include <initializer_list>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

constexpr double viertelkreis = 1.570796;
constexpr double vollkreis = 6.283184;

// The drawing strokes on the current output object.
struct Stift {
    platform::DrawingOutput& a = common::ausgabe();
    void breite(int16_t n) { a.setDrawWidth(common::strichstärke(n)); }
    void linie(double x1, double y1, double x2, double y2) { a.Line(x1, y1, x2, y2); }
    void rechteck(double x1, double y1, double x2, double y2) { a.Box(x1, y1, x2, y2); }
    void kreis(double x, double y, double r) { a.Circle(x, y, r); }
    void punkt(double x, double y) { a.Circle(x, y, 0.5); }
    // A hook: its dot at the rope end and a three-quarter arc 3 mm below it.
    void haken(double x, double y) {
        punkt(x, y);
        a.Arc(x, y + 3, 2, viertelkreis, vollkreis);
    }
    void mittellinieRechts(double x, double y, double länge) {
        common::zeichneschrittlinie(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(länge), 2, 0, 0.5f, 0);
    }
    void mittellinieRunter(double x, double y, double länge) {
        common::zeichneschrittlinie(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(länge), 0, 2, 0, 0.5f);
    }
    void text(double x, double y, const std::string& t) {
        common::druckexy(static_cast<float>(x), static_cast<float>(y), t);
    }
    // The arrow "Y" in the upper left corner: head at the right (0), at the left (1) or none.
    void richtungspfeil(int16_t richtung = 0) {
        breite(2);
        linie(1, 7, 9, 7);
        if (richtung == 0) common::zeichnepfeil(9, 7, 1);
        if (richtung == 1) common::zeichnepfeil(1, 7, 2);
        fett("Y", 4, 1);
    }
    using Strecke = std::array<double, 4>;
    void linien(std::initializer_list<Strecke> strecken) {
        for (const Strecke& l : strecken) linie(l[0], l[1], l[2], l[3]);
    }
    void rechtecke(std::initializer_list<Strecke> strecken) {
        for (const Strecke& r : strecken) rechteck(r[0], r[1], r[2], r[3]);
    }
    void achse(double x, double y, double länge, double dx1, double dy1, double dx2, double dy2) {
        common::zeichneschrittlinie(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(länge), static_cast<float>(dx1),
                                    static_cast<float>(dy1), static_cast<float>(dx2),
                                    static_cast<float>(dy2));
    }
    // Short centre lines of wheel axles, 2 mm dashes and 0.5 mm dots.
    void radachsen(std::initializer_list<std::array<double, 2>> punkte, double länge) {
        for (const auto& p : punkte) achse(p[0], p[1], länge, 2, 0, 0.5, 0);
    }
    void pfeil(double x, double y, int16_t richtung) {
        common::zeichnepfeil(static_cast<float>(x), static_cast<float>(y), richtung);
    }
    void fett(const std::string& t, double x, double y) {
        a.setFontBold(true);
        text(x, y, t);
        a.setFontBold(false);
    }
};

void maß(float x1, float y1, float x2, float y2, const char* text, int16_t code) {
    common::zeichnemaßlinie(x1, y1, x2, y2, text, code);
}
void hilfsmaß(float x1, float y1, float x2, float y2, const char* text, int16_t code) {
    common::zeichnemaßhilfslinien(x1, y1, x2, y2, text, code);
}
// maß's horizontal form 0 with the gap and its text centred at mitte, not in the middle: clear
// of a line that crosses the middle.
void maßtextbei(Stift& s, float x1, float x2, float y, float mitte, const char* text) {
    const double w = s.a.TextWidth(text);
    s.linie(x1, y, mitte - 0.6 * w, y);
    s.linie(x2, y, mitte + 0.6 * w, y);
    s.pfeil(x1, y, 2);
    s.pfeil(x2, y, 1);
    s.text(mitte - w / 2, y - 2.5, text);
}

}  // namespace

void zeichneekatze(int16_t drehgestell, int16_t richtung) {
    Stift s;
    s.a.setFontSize(12);
    // Side view.
    s.breite(3);
    s.linie(10, 12, 120, 12);
    s.linie(50, 25, 50, 37);
    s.linie(70, 25, 70, 35);
    s.punkt(65, 22);
    s.text(60, 22, "S");
    s.breite(2);
    for (double x : {40.0, 90.0}) {
        s.kreis(x, 7, 5);
        s.kreis(x, 7, 1);
        s.linie(x, 7, x, 19);
    }
    s.rechteck(18, 15, 112, 30);
    s.rechteck(15, 20, 18, 25);
    s.rechteck(112, 20, 115, 25);
    s.haken(50, 37);
    s.haken(70, 35);
    // End view.
    s.breite(3);
    s.linie(131, 12, 149, 12);
    s.linie(130, 1, 130, 13);
    s.linie(150, 1, 150, 13);
    s.linie(140, 18, 135, 35);
    s.punkt(140, 18);
    s.breite(2);
    s.linie(135, 12, 135, 1);
    s.linie(145, 12, 145, 1);
    s.rechteck(130, 2, 134, 12);
    s.rechteck(146, 2, 150, 12);
    s.linie(132, 5, 132, 12);
    common::zeichnepfeil(131.9f, 12, 4);
    s.haken(135, 35);
    s.richtungspfeil(richtung);
    // Thin: axis, extension lines and dimensions.
    s.breite(1);
    for (const auto& [x1, x2] : {std::pair{128.0, 130.5},
                                 {131.5, 132.0},
                                 {132.5, 135.0},
                                 {145.0, 147.5},
                                 {148.5, 149.0},
                                 {149.5, 152.0}})
        s.linie(x1, 7, x2, 7);
    s.linie(130.5, 12, 130.5, 19);
    s.linie(132, 12, 132, 19);
    s.linie(156, 12, 146, 12);
    s.linie(156, 2, 146, 2);
    s.linie(15, 6, 15, 37);
    s.linie(115, 6, 115, 21);
    s.linie(15, 22, 10, 22);
    maß(15, 7, 40, 7, "L1", 0);
    maß(40, 7, 90, 7, "L2", 0);
    maß(90, 7, 115, 7, "L3", 0);
    maß(15, 22, 65, 22, "L4", 0);
    maß(15, 37, 50, 37, "L5", 0);
    maß(15, 34, 70, 34, "L6", 0);
    maß(11, 12, 11, 22, "L7", 1);
    hilfsmaß(141, 18, 141, 12, "L8", 3);
    hilfsmaß(130.5f, 18, 132, 18, "L9", 2);
    maß(155, 2, 155, 12, "D", 4);
    if (drehgestell == 0) return;
    // Bogie detail.
    s.linie(165, 7, 165, 32);
    s.linie(177, 7, 177, 32);
    maß(165, 31, 177, 31, "L10", 0);
    s.linie(166, 18, 171, 18);
    common::zeichnepfeil(171, 18, 1);
    s.text(167, 19, "L2");
    s.breite(2);
    for (double x : {165.0, 177.0}) {
        s.kreis(x, 7, 5);
        s.kreis(x, 7, 1);
    }
    s.linie(165, 7, 177, 7);
    s.linie(171, 7, 171, 19);
    s.breite(3);
    s.linie(160, 12, 185, 12);
}

void zeichnewkatze(int16_t anordnung) {
    Stift s;
    s.a.setFontSize(12);
    const bool vertikal = anordnung == 0, horizontal = anordnung == 1;
    s.breite(3);
    for (const auto& [x1, x2] : {std::pair{8.0, 38.0}, {82.0, 98.0}}) s.linie(x1, 26, x2, 26);
    if (vertikal) s.linie(8, 51.3, 98, 51.3);
    s.linie(50, 32, 50, 43);
    s.linie(70, 32, 70, 41);
    s.linie(155, 27, 153, 46);
    s.breite(2);
    s.haken(50, 43);
    s.haken(70, 41);
    s.haken(153, 46);
    s.punkt(155, 27);
    s.punkt(62, 29);
    s.text(59, 23, "S");
    s.punkt(149, 29);
    s.text(145, 26, "S");
    for (const auto& [x1, x2] : {std::pair{8.0, 38.0}, {82.0, 98.0}}) s.linie(x1, 23, x2, 23);
    s.richtungspfeil();
    s.breite(2);
    s.linie(20, 8, 100, 8);
    s.linie(20, 8, 20, 20);
    s.linie(100, 8, 100, 20);
    s.linie(20, 20, 38, 20);
    s.linie(100, 20, 82, 20);
    s.rechteck(38, 12, 82, 32);
    if (vertikal) {
        s.rechteck(40, 32, 45, 36);
        s.rechteck(75, 32, 80, 36);
        for (double x : {40.0, 45.0, 75.0, 80.0}) {
            s.linie(x, 36, x, 38);
            s.linie(x, 40, x, 46);
        }
        for (const auto& [x1, x2] : {std::pair{8.0, 39.0}, {46.0, 74.0}, {81.0, 98.0}}) {
            s.linie(x1, 47.3, x2, 47.3);
            s.linie(x1, 50, x2, 50);
        }
        s.rechteck(39, 46.5, 46, 50.5);
        s.rechteck(74, 46.5, 81, 50.5);
        s.breite(1);
        s.mittellinieRechts(8, 38, 140);
        s.mittellinieRechts(8, 40, 140);
        s.mittellinieRunter(42.5, 40, 12);
        s.mittellinieRunter(77.5, 40, 12);
    }
    s.breite(1);
    s.kreis(30, 18, 5);
    s.kreis(90, 18, 5);
    s.breite(2);
    s.a.Arc(30, 18, 5, 3.738494, 5.686282);
    s.a.Arc(90, 18, 5, 3.738494, 5.686282);
    // End view of the arrangement.
    if (vertikal) {
        s.breite(3);
        s.linie(115, 26, 134, 26);
        s.linie(130, 26, 130, 51);
        s.linie(130, 48.5, 120, 48.5);
        s.breite(2);
        s.linie(124, 8, 142, 8);
        s.linie(124, 8, 124, 20);
        s.rechteck(128, 23, 132, 26);
        s.rechteck(126, 12, 127.3, 24);
        s.rechteck(132.7, 12, 134, 24);
        s.linie(127.3, 23, 132.7, 23);
        s.linie(127.3, 13, 132.7, 13);
        s.linie(136, 8, 136, 38);
        s.linie(136, 40, 136, 45.5);
        s.linie(142, 8, 142, 38);
        s.linie(142, 40, 142, 56);
        s.linie(136, 45.5, 142, 45.5);
        s.linie(136, 51.5, 142, 51.5);
        s.rechteck(142, 32, 170, 36);
        s.rechteck(133, 46.5, 140, 50.5);
        s.rechteck(130, 47, 133, 50);
        s.breite(1);
        s.mittellinieRechts(124.5, 18, 9);
        s.mittellinieRunter(136.5, 45, 8);
        s.linie(130, 1, 130, 27);
        s.linie(149, 29, 149, 5);
        s.linie(120, 23, 182, 23);
        maß(130, 2, 155, 2, "L10", 0);
        maß(130, 6, 149, 6, "L8", 0);
        maß(121, 23, 121, 48, "H", 4);
    } else if (horizontal) {
        s.breite(3);
        s.linie(112, 26, 140, 26);
        s.linie(135, 26, 135, 51);
        s.linie(117, 26, 117, 51);
        s.breite(2);
        s.linie(129, 8, 143, 8);
        s.linie(129, 8, 129, 23);
        s.linie(141, 8, 141, 32);
        s.linie(143, 8, 143, 32);
        s.linie(141, 32, 143, 32);
        s.linie(129, 23, 111, 23);
        s.linie(111, 23, 111, 32);
        s.linie(129, 21, 109, 21);
        s.linie(109, 21, 109, 32);
        s.linie(109, 32, 111, 32);
        s.rechteck(113, 26, 115, 34);
        s.rechteck(133, 23, 137, 26);
        s.rechteck(131, 12, 132.3, 24);
        s.rechteck(137.7, 12, 139, 24);
        s.linie(132.3, 23, 137.7, 23);
        s.linie(132.3, 13, 137.7, 13);
        s.breite(1);
        s.mittellinieRechts(130, 18, 9);
        s.mittellinieRechts(110, 30, 10);
        s.mittellinieRunter(125, 10, 30);
        s.mittellinieRunter(127, 10, 30);
        s.linie(135, 1, 135, 27);
        s.linie(149, 29, 149, 5);
        s.linie(114, 3, 114, 29);
        s.linie(112, 27, 112, 12);
        maß(135, 2, 155, 2, "L10", 0);
        maß(135, 6, 149, 6, "L8", 0);
        maß(114, 4, 135, 4, "H", 0);
        hilfsmaß(112, 13, 114, 13, "i", 1);
    }
    s.breite(2);
    s.rechteck(143, 12, 168, 32);
    s.kreis(155, 22, 8);
    // Remaining centre lines, extension lines and dimensions.
    s.breite(1);
    s.mittellinieRunter(30, 3, 20);
    s.mittellinieRunter(90, 3, 20);
    s.mittellinieRechts(24, 18, 12);
    s.mittellinieRechts(84, 18, 12);
    s.mittellinieRechts(40, 22, 40);
    s.mittellinieRunter(155, 1, 30);
    s.mittellinieRechts(145, 22, 19);
    s.linie(20, 2, 20, 44);
    s.linie(100, 8, 100, 2);
    s.linie(30, 13, 14, 13);
    s.linie(130, 23, 182, 23);
    s.linie(155, 27, 170, 27);
    s.linie(149, 29, 181, 29);
    maß(20, 3, 30, 3, "L1", 0);
    maß(30, 3, 90, 3, "L2", 0);
    maß(90, 3, 100, 3, "L3", 0);
    maß(15, 13, 15, 23, "D", 4);
    maß(20, 29, 62, 29, "L4", 0);
    maß(20, 34, 50, 34, "L5", 0);
    // Standing wheels: L6 clear of the wheel block's side at x 45.
    if (vertikal)
        maßtextbei(s, 20, 70, 42, 58, "L6");
    else
        maß(20, 42, 70, 42, "L6", 0);
    hilfsmaß(171.5f, 23, 171.5f, 27, "L9", 5);
    hilfsmaß(179, 23, 179, 29, "L7", 5);
}

namespace {

// The Y axis mark in the upper left corner; the arrowhead by the direction, none for another.
void yachse(Stift& s, int16_t richtung) {
    s.a.setFontSize(12);
    s.breite(2);
    s.linie(3, 8, 3, 15);
    if (richtung == 0) s.pfeil(3, 8, 3);
    if (richtung == 1) s.pfeil(3, 15, 4);
    s.fett("Y", 2, 1);
}

// The wheel names of the plan view: wheels 1 on the right, wheels 2 on the left.
void radnamen(Stift& s, double rechts, double links, double unten, double oben) {
    s.text(rechts, unten, "1.1");
    s.text(links, unten, "2.1");
    s.text(rechts, oben, "1.2");
    s.text(links, oben, "2.2");
}

void zkatzesenkrecht(Stift& s, bool führungsrollen) {
    // Plan view: rails, girder edges, end beams and hoist.
    s.breite(3);
    s.linien({{16, 0, 16, 6}, {16, 34, 16, 42}, {67, 0, 67, 6}, {67, 34, 67, 42}});
    s.breite(1);
    s.linien({{12, 0, 12, 42},
              {18, 0, 18, 12},
              {18, 34, 18, 42},
              {65, 0, 65, 6},
              {71, 0, 71, 42},
              {65, 34, 65, 42}});
    s.breite(2);
    s.linien({{14, 6, 18, 6},
              {14, 6, 14, 34},
              {14, 34, 18, 34},
              {18, 6, 18, 12},
              {18, 26, 18, 34},
              {65, 6, 69, 6},
              {69, 6, 69, 34},
              {65, 34, 69, 34},
              {65, 6, 65, 12},
              {65, 26, 65, 34}});
    s.breite(1);
    maß(16, 36, 67, 36, "Sk", 0);
    s.breite(2);
    s.rechtecke({{16, 12, 24, 26},
                 {63, 12, 67, 26},
                 {24, 18, 26, 20},
                 {61, 18, 63, 20},
                 {26, 15.5, 61, 22.5}});
    s.breite(1);
    s.achse(20, 19, 42, 3, 0, 1, 0);
    s.linien({{30, 15.5, 32, 22.5}, {32, 15.5, 34, 22.5}, {18, 26, 65, 26}, {18, 12, 65, 12}});
    s.radachsen({{13, 31}, {13, 9}, {64, 31}, {64, 9}}, 5);
    if (führungsrollen) {
        s.radachsen({{8, 35}, {8, 5}}, 9);
        maß(9, 5, 9, 35, "FR", 1);
    }
    radnamen(s, 71, 20, 28.5, 6);
    s.linie(40, 3, 40, 20);
    maß(40, 4, 67, 4, "L4", 0);
    s.breite(3);
    s.punkt(40, 20);
    s.text(41, 18, "S");
    // End view across the rails with the two hook positions.
    s.breite(2);
    s.rechtecke({{80, 20, 84, 26}, {81, 26, 83, 28}, {126, 20, 130, 26}, {127, 26, 129, 28}});
    s.text(126.7, 20.5, "1");
    s.text(80.7, 20.5, "2");
    s.rechtecke({{90, 12, 122, 19},
                 {88, 14.5, 90, 16.5},
                 {122, 14.5, 124, 16.5},
                 {124, 13, 128, 20},
                 {82, 11, 88, 20}});
    s.breite(1);
    s.achse(84, 15.5, 40, 3, 0, 1, 0);
    s.breite(3);
    s.linie(95, 20, 95, 25);
    s.haken(95, 25);
    s.linie(115, 20, 115, 27);
    s.haken(115, 27);
    s.breite(1);
    s.linien({{128, 27, 128, 41}, {95, 28, 95, 41}, {115, 26, 115, 37}});
    maß(95, 40, 128, 40, "L6", 0);
    maß(115, 36, 128, 36, "L5", 0);
    // Side view along the rails.
    s.breite(2);
    s.rechteck(138, 20, 169, 26);
    s.breite(1);
    s.linien({{138, 26, 138, 37}, {169, 26, 169, 37}});
    s.kreis(142, 25, 3);
    s.kreis(165, 25, 3);
    s.linien({{160, 28, 181, 28}, {142, 25, 142, 40}, {165, 25, 165, 40}});
    maß(142, 39, 165, 39, "L2", 0);
    hilfsmaß(138, 35, 142, 35, "L1", 1);
    hilfsmaß(165, 35, 169, 35, "L3", 1);
    s.linien({{139, 14, 139, 25}, {145, 14, 145, 25}});
    hilfsmaß(139, 15, 145, 15, " D", 0);
    s.text(146, 21.5, "1.1");
    s.breite(2);
    s.rechteck(148, 11, 160, 20);
    s.breite(3);
    s.punkt(158, 18);
    s.text(158, 20, "S");
    s.punkt(154, 16);
    s.linie(154, 16, 156, 28);
    s.haken(156, 28);
    s.breite(1);
    s.linien({{158, 18, 174, 18}, {154, 16, 181, 16}});
    maß(173, 18, 173, 28, "L7", 1);
    maß(180, 16, 180, 28, "L9", 1);
    s.linien({{138, 1, 138, 20}, {158, 1, 158, 18}, {154, 5, 154, 16}});
    maß(138, 3, 158, 3, "L8", 0);
    maß(138, 8, 154, 8, "L10", 0);
}

void zkatzeparallel(Stift& s, bool führungsrollen) {
    // Plan view with the drum along the rails.
    s.breite(3);
    s.linien({{16, 0, 16, 4}, {16, 37, 16, 41}, {57, 0, 57, 4}, {57, 37, 57, 41}});
    s.punkt(37, 20);
    s.text(39, 17.5, "S");
    s.linien({{16, 35, 32, 35}, {45, 35, 57, 35}, {16, 6, 33, 6}, {43, 6, 57, 6}});
    s.breite(2);
    s.rechtecke({{35, 10, 42, 28},
                 {37.5, 8, 39.5, 10},
                 {37.5, 28, 39.5, 30},
                 {33.5, 5, 43.5, 8},
                 {32, 30, 45, 36},
                 {14, 4, 18, 37},
                 {55, 4, 59, 37}});
    s.breite(1);
    s.achse(38.5, 8, 24, 0, 3, 0, 1);
    s.radachsen({{13, 33.5}, {13, 7}, {54, 33.5}, {54, 7}}, 5);
    if (führungsrollen) {
        s.radachsen({{54, 38}, {54, 2.5}}, 14);
        maß(67, 2.5, 67, 38, "FR", 1);
    }
    s.linien({{35, 24, 42, 22}, {35, 26, 42, 24}});
    s.text(48, 30, "1.1");
    s.text(19, 30, "2.1");
    s.text(61, 4.5, "1.2");
    s.text(6, 4.5, "2.2");
    s.linien({{7, 20, 37, 20}, {7, 37, 14, 37}});
    maß(8, 20, 8, 37, "L8", 1);
    s.linien({{12, 0, 12, 42},
              {18, 0, 18, 12},
              {18, 34, 18, 42},
              {55, 0, 55, 6},
              {61, 0, 61, 42},
              {55, 34, 55, 42}});
    maß(16, 40, 57, 40, "Sk", 0);
    // End view across the rails.
    s.linien({{105, 28, 116, 28}, {100, 16, 108, 16}, {97, 14, 113, 14}});
    maß(106, 16, 106, 28, "L7", 1);
    maß(112, 14, 112, 28, "L9", 1);
    s.linien({{117, 28, 117, 41}, {97, 14, 97, 41}, {100, 16, 100, 37}});
    maß(100, 34.5, 117, 34.5, "L4", 0);
    maß(97, 39, 117, 39, "L10", 0);
    s.breite(2);
    s.rechtecke({{75, 20, 79, 26}, {76, 26, 78, 28}, {115, 20, 119, 26}, {116, 26, 118, 28}});
    s.text(115.7, 20.5, "1");
    s.text(75.7, 20.5, "2");
    s.rechtecke({{76, 19, 118, 20}, {91, 9, 104, 19}});
    s.breite(3);
    s.punkt(100, 16);
    s.text(99, 10, "S");
    s.punkt(97, 14);
    s.linie(97, 14, 93, 26);
    s.haken(93, 26);
    // Side view with the two hook positions.
    s.linie(148, 16, 148, 27);
    s.haken(148, 27);
    s.linie(164, 16, 164, 29);
    s.haken(164, 29);
    s.breite(2);
    s.rechtecke({{135, 20, 176, 26},
                 {137, 19, 139, 20},
                 {172, 19, 174, 20},
                 {136, 9, 142, 19},
                 {171.25, 9, 174.75, 19},
                 {144, 10.5, 169.25, 17.5},
                 {142, 13, 144, 15},
                 {169.25, 13, 171.25, 15}});
    s.breite(1);
    s.linien({{153, 10.5, 155, 17.5}, {155, 10.5, 157, 17.5}});
    s.achse(137, 14, 35, 3, 0, 1, 0);
    s.linien({{135, 26, 135, 37}, {139, 25, 139, 40}});
    s.kreis(139, 25, 3);
    s.kreis(172, 25, 3);
    s.linien({{172, 22, 183, 22}, {172, 28, 183, 28}});
    hilfsmaß(183, 22, 183, 28, "D  ", 5);
    s.linien({{172, 25, 172, 40}, {176, 26, 176, 37}});
    maß(139, 39, 172, 39, "L2", 0);
    hilfsmaß(135, 35, 139, 35, "L1", 1);
    hilfsmaß(172, 35, 176, 35, "L3", 1);
    s.linien({{135, 1, 135, 20}, {164, 1, 164, 16}, {148, 5, 148, 16}});
    maß(135, 2, 164, 2, "L6", 0);
    maß(135, 6, 148, 6, "L5", 0);
    s.text(128, 21, "1.1");
}

// Girder web with its bottom flange in the end view.
void flansch(Stift& s, double x) { s.linien({{x, 7, x, 18}, {x - 3, 18, x + 3, 18}}); }

// The two wheels of a trolley side on the flanges left and right of the web at x0 + 3.
void radpaar(Stift& s, double x0) {
    s.rechtecke({{x0, 11.8, x0 + 1.8, 17.8},
                 {x0 - 1, 10.8, x0, 18.8},
                 {x0 + 4.2, 11.8, x0 + 6, 17.8},
                 {x0 + 6, 10.8, x0 + 7, 18.8}});
    s.achse(x0 - 3, 15, 12, 2, 0, 1, 0);
}

// End view: both girders, the wheel carriers, the wheels and the wheel diameter.
void hk2tträger(Stift& s, double x1) {
    s.breite(3);
    flansch(s, 68);
    flansch(s, x1);
    s.breite(2);
    s.rechtecke({{66, 20, 70, 26}, {x1 - 2, 20, x1 + 2, 26}});
    s.text(x1 - 1, 20.5, "1");
    s.text(66.5, 20.5, "2");
    s.breite(1);
    radpaar(s, 65);
    s.linien({{61, 11.8, 66, 11.8}, {61, 17.8, 66, 17.8}});
    hilfsmaß(61, 11.8f, 61, 17.8f, "D  ", 5);
    radpaar(s, x1 - 3);
}

void hk2tsenkrecht(Stift& s) {
    // Plan view.
    s.breite(1);
    s.linien({{10.7, 0, 10.7, 44}, {51.8, 0, 51.8, 44}});
    s.breite(3);
    s.punkt(32.5, 20);
    // S above the drum's centre line.
    s.text(34.5, 14.7, "S");
    s.breite(2);
    s.rechtecke({{14, 12, 21, 26},
                 {45, 13, 49, 25},
                 {21, 18, 23, 20},
                 {43, 18, 45, 20},
                 {23, 15.5, 43, 22.5},
                 {9, 4, 13, 36},
                 {50, 4, 54, 36}});
    s.breite(1);
    s.achse(12, 19, 39, 3, 0, 1, 0);
    s.radachsen({{8, 31.5}, {8, 9}, {49, 31.5}, {49, 9}}, 5);
    s.linien({{25, 15.5, 27, 22.5}, {27, 15.5, 29, 22.5}});
    // Wheels 2's names clear of their axles' centre lines.
    radnamen(s, 43, 14.8, 28, 6.5);
    maß(10.7f, 41, 51.8f, 41, "Sk", 0);
    s.linien({{3, 36, 9, 36}, {3, 20, 33, 20}});
    maß(4, 20, 4, 36, "L8", 1);
    // End view across the girders with the two hook positions.
    hk2tträger(s, 112);
    s.breite(2);
    s.rechtecke({{66, 26, 114, 28},
                 {74, 24, 76, 25},
                 {104, 24, 106, 25},
                 {73, 14, 79, 24},
                 {103.25, 14, 106.75, 24},
                 {81, 15.5, 101.25, 22.5},
                 {79, 18, 81, 20},
                 {101.25, 18, 103.25, 20}});
    s.breite(1);
    s.achse(74, 19, 32, 3, 0, 1, 0);
    s.linien({{92, 15, 94, 22},
              {94, 15, 96, 22},
              {112, 1, 112, 9},
              {85, 1, 85, 21},
              {98, 8, 98, 21},
              {88, 5, 88, 20}});
    maß(85, 2, 112, 2, "L6", 0);
    maß(98, 10, 112, 10, "L5", 0);
    maß(88, 6, 112, 6, "L4", 0);
    s.breite(3);
    s.linie(85, 21, 85, 32);
    s.haken(85, 32);
    s.linie(98, 21, 98, 34);
    s.haken(98, 34);
    s.punkt(88, 20);
    s.text(90, 14.7, "S");
    // Side view along the girders.
    s.linien({{126.5, 15, 126.5, 22}, {160, 15, 160, 22}});
    s.breite(2);
    s.kreis(126.5, 15, 3);
    s.kreis(160, 15, 3);
    s.linien({{122, 25.5, 130, 25.5},
              {122, 20, 122, 25.5},
              {122, 20, 128, 20},
              {156, 25.5, 164, 25.5},
              {164, 20, 164, 25.5},
              {158, 20, 164, 20}});
    // Right of the wheel's vertical.
    s.text(127.2, 20.5, "1.1");
    s.rechtecke({{122, 26, 164, 28}, {136.5, 16, 149.5, 26}});
    s.breite(3);
    s.punkt(146, 23);
    s.text(146, 17, "S");
    s.punkt(143, 20);
    s.linie(143, 20, 147, 32);
    s.haken(147, 32);
    s.breite(1);
    s.linien({{122, 4, 122, 35}, {126, 4, 126, 15}, {160, 4, 160, 15}, {164, 4, 164, 20}});
    maß(126, 9, 160, 9, "L2", 0);
    hilfsmaß(122, 5.5f, 126, 5.5f, "L1", 1);
    hilfsmaß(160, 5.5f, 164, 5.5f, "L3", 2);
    s.linie(143, 20, 143, 34);
    maß(122, 33, 143, 33, "L10", 0);
    s.linien({{124, 18, 136, 18}, {150, 18, 162, 18}, {131, 20, 143, 20}, {146, 23, 156, 23}});
    hilfsmaß(155, 18, 155, 23, "L7", 5);
    hilfsmaß(135, 18, 135, 20, "L9", 8);
}

void hk2tparallel(Stift& s) {
    // Plan view with the drum along the girders.
    s.breite(1);
    s.linien({{16, 0, 16, 44}, {52, 0, 52, 44}});
    s.breite(3);
    s.punkt(32.5, 20);
    s.text(34.5, 17.5, "S");
    s.linien({{18, 35, 27.5, 35}, {40.5, 35, 50, 35}, {18, 6, 28.5, 6}, {38.5, 6, 50, 6}});
    s.breite(2);
    s.rechtecke({{30.55, 10, 37.55, 28},
                 {33, 8, 35, 10},
                 {33, 28, 35, 30},
                 {29, 5, 39, 8},
                 {27.5, 30, 40.5, 36},
                 {14, 4, 18, 37},
                 {50, 4, 54, 37}});
    s.breite(1);
    s.achse(33.8, 8, 24, 0, 3, 0, 1);
    s.radachsen({{13, 31.5}, {13, 9}, {49, 31.5}, {49, 9}}, 5);
    s.linien({{30.5, 24, 37.5, 22}, {30.5, 26, 37.5, 24}});
    radnamen(s, 43, 19, 28, 6.5);
    s.linien({{7, 20, 34.5, 20}, {7, 37, 14, 37}});
    maß(8, 20, 8, 37, "L8", 1);
    maß(16, 40, 52, 40, "Sk", 0);
    // End view across the girders.
    hk2tträger(s, 106);
    s.breite(2);
    s.rechtecke({{66, 26, 108, 28}, {81, 16, 94, 26}});
    s.breite(3);
    s.punkt(90, 23);
    s.text(90, 17, "S");
    s.punkt(87, 20);
    s.linie(87, 20, 83, 32);
    s.haken(83, 32);
    s.breite(1);
    s.linien({{76, 20, 87, 20}, {71, 18, 79, 18}});
    hilfsmaß(79, 18, 79, 20, "L9", 8);
    s.linien({{90, 23, 102, 23}, {95, 18, 103, 18}});
    hilfsmaß(99, 18, 99, 23, "L7", 5);
    s.linien({{106, 16, 106, 41}, {87, 18, 87, 41}, {90, 21, 90, 37}});
    maß(90, 34.5f, 106, 34.5f, "L4", 0);
    maß(87, 39, 106, 39, "L10", 0);
    // Side view with the two hook positions.
    s.breite(3);
    s.linie(138, 21, 138, 32);
    s.haken(138, 32);
    s.linie(150, 21, 150, 34);
    s.haken(150, 34);
    s.linien({{121.5, 15, 121.5, 22}, {164, 15, 164, 22}});
    s.breite(2);
    s.rechtecke({{125, 25.5, 161, 27.5},
                 {127, 24, 129, 25},
                 {157, 24, 159, 25},
                 {126, 14, 132, 24},
                 {156.25, 14, 159.75, 24},
                 {134, 15.5, 154.25, 22.5},
                 {132, 18, 134, 20},
                 {154.25, 18, 156.25, 20}});
    s.kreis(121.5, 15, 3);
    s.kreis(164, 15, 3);
    s.linien({{117, 25.5, 125, 25.5},
              {117, 20, 117, 25.5},
              {117, 20, 123, 20},
              {160, 25.5, 168, 25.5},
              {168, 20, 168, 25.5},
              {162, 20, 168, 20}});
    s.text(119, 20.5, "1.1");
    s.breite(1);
    s.achse(128, 19, 32, 3, 0, 1, 0);
    s.linien({{138, 15, 140, 22},
              {140, 15, 142, 22},
              {117, 4, 117, 39},
              {121.5, 4, 121.5, 15},
              {164, 4, 164, 15},
              {168, 4, 168, 20}});
    maß(121.5f, 9, 164, 9, "L2", 0);
    hilfsmaß(117, 5.5f, 121.5f, 5.5f, "L1", 1);
    hilfsmaß(164, 5.5f, 168, 5.5f, "L3", 2);
    maß(117, 30.5f, 150, 30.5f, "L6", 0);
    maß(117, 35, 138, 35, "L5", 0);
}

// The wheel on the bottom flange with the distance Li of the wheel load from the web.
void flanschdetail(Stift& s) {
    s.breite(3);
    s.linie(177.5, 15.5, 187.5, 15.5);
    s.breite(2);
    s.linie(179.5, 8, 179.5, 15);
    s.pfeil(179.4, 15, 4);
    s.rechtecke({{177, 5, 182, 15}, {175.5, 3.5, 177, 16.5}});
    s.breite(1);
    s.linien({{177, 15, 177, 21}, {179.5, 15, 179.5, 21}});
    hilfsmaß(177, 20, 179.5f, 20, "Li", 2);
}

// A wheel pair with its spacing La.
void radpaardetail(Stift& s) {
    s.breite(2);
    s.kreis(180, 35, 3);
    s.kreis(173, 35, 3);
    s.punkt(180, 35);
    s.punkt(173, 35);
    s.linien({{173, 35.3, 180, 35.3}, {176.5, 35, 176.5, 43}});
    s.breite(1);
    s.linie(171.5, 41, 176.5, 41);
    s.pfeil(176, 41, 1);
    // Ending before its leader.
    s.text(166, 39, "L2");
    s.linien({{173, 27, 173, 35}, {180, 27, 180, 35}});
    hilfsmaß(173, 28, 180, 28, "La", 0);
}

}  // namespace

void zeichnezkatze(int16_t anordnung, int16_t richtung, int16_t führung) {
    Stift s;
    yachse(s, richtung);
    if (anordnung == 0) zkatzesenkrecht(s, führung == 1);
    if (anordnung == 1) zkatzeparallel(s, führung == 1);
}

void zeichnehk2tkatze(int16_t anordnung, float la) {
    Stift s;
    yachse(s, 0);
    if (anordnung == 0) hk2tsenkrecht(s);
    if (anordnung == 1) hk2tparallel(s);
    flanschdetail(s);
    if (la != 0) radpaardetail(s);
}

}  // namespace torvel::database
