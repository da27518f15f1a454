#include "database/katzen/Katzzeichnungen.h"

#include "common/Module1.h"
#include "common/Module3.h"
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
    // The arrow "Y" pointing to +x in the upper left corner.
    void richtungspfeil() {
        breite(2);
        linie(1, 7, 9, 7);
        common::zeichnepfeil(9, 7, 1);
        fett("Y", 4, 1);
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

}  // namespace

void zeichneekatze(int16_t drehgestell) {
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
    s.richtungspfeil();
    // Thin: axis, extension lines and dimensions.
    s.breite(1);
    for (const auto& [x1, x2] : {std::pair{128.0, 130.5}, {131.5, 132.0}, {132.5, 135.0},
                                 {145.0, 147.5}, {148.5, 149.0}, {149.5, 152.0}})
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
    maß(20, 42, 70, 42, "L6", 0);
    hilfsmaß(171.5f, 23, 171.5f, 27, "L9", 5);
    hilfsmaß(179, 23, 179, 29, "L7", 5);
}

namespace {

// Plan, side and end view of a trolley on two rails; the two kinds differ in the
// details beside it.
void zweischienenkatze(int16_t anordnung, bool führungsrollen) {
    Stift s;
    s.a.setFontSize(12);
    const bool parallel = anordnung != 0;
    // The Y axis mark.
    s.breite(2);
    s.linie(3, 8, 3, 15);
    common::zeichnepfeil(3, 8, 3);
    s.fett("Y", 2, 1);
    // Plan view: the rails, the frame, four wheels and the centre of gravity.
    s.breite(3);
    s.linie(12, 10, 82, 10);
    s.linie(12, 36, 82, 36);
    s.breite(2);
    s.rechteck(20, 6, 74, 40);
    const struct {
        double x, y;
        const char* name;
    } räder[] = {{28, 10, "1.1"}, {66, 10, "1.2"}, {28, 36, "2.1"}, {66, 36, "2.2"}};
    for (const auto& rad : räder) {
        s.rechteck(rad.x - 3, rad.y - 1.5, rad.x + 3, rad.y + 1.5);
        s.text(rad.x - 3, rad.y + (rad.y < 20 ? 2 : -7), rad.name);
    }
    s.punkt(44, 20);
    s.text(45, 19, "S");
    if (führungsrollen) {
        for (double x : {16.0, 78.0}) {
            s.kreis(x, 8, 1.5);
            s.kreis(x, 38, 1.5);
        }
        s.breite(1);
        maß(16, 3, 28, 3, "FR", 0);
    }
    s.breite(1);
    maß(86, 10, 86, 36, "Sk", 4);
    maß(20, 43, 28, 43, "L1", 0);
    maß(28, 43, 66, 43, "L2", 0);
    maß(66, 43, 74, 43, "L3", 0);
    // Hook positions: across the track ("Senkrecht") or along the wheelbase ("Parallel").
    s.breite(2);
    if (parallel) {
        s.haken(38, 27);
        s.haken(56, 27);
    } else {
        s.haken(50, 14);
        s.haken(50, 28);
    }
    // Side view with the wheels "1" and "2" and the hooks at L5 and L6.
    s.breite(3);
    s.linie(95, 20, 145, 20);
    s.linie(110, 28, 110, 36);
    s.linie(128, 28, 128, 34);
    s.breite(2);
    s.kreis(103, 16, 4);
    s.kreis(137, 16, 4);
    s.text(101, 21, "1");
    s.text(135, 21, "2");
    s.rechteck(98, 20, 142, 28);
    s.haken(110, 36);
    s.haken(128, 34);
    s.breite(1);
    s.linie(98, 20, 98, 44);
    maß(98, 42, 110, 42, "L5", 0);
    maß(98, 38, 128, 38, "L6", 0);
    maß(98, 6, 120, 6, "L4", 0);
    maß(146, 20, 146, 28, "L7", 4);
    // End view with the wheel diameter and the load positions.
    s.breite(2);
    s.rechteck(152, 10, 160, 18);
    s.rechteck(166, 10, 174, 18);
    s.rechteck(152, 18, 174, 28);
    s.breite(1);
    maß(177, 10, 177, 18, parallel ? "D  " : " D", 4);
    maß(152, 33, 163, 33, "L8", 0);
    maß(152, 38, 168, 38, "L10", 0);
    hilfsmaß(163, 28, 163, 31, "L9", 4);
}

}  // namespace

void zeichnezkatze(int16_t anordnung, int16_t führung) {
    zweischienenkatze(anordnung, führung == 1);
}

void zeichnehk2tkatze(int16_t anordnung, float la) {
    zweischienenkatze(anordnung, false);
    Stift s;
    // Detail of the wheel on the lower flange, with the distance Li.
    s.breite(3);
    s.linie(175, 14, 188, 14);
    s.breite(2);
    s.kreis(181, 10, 3);
    s.breite(1);
    hilfsmaß(181, 3, 181, 14, "Li", 3);
    if (la == 0) return;
    // Detail of a wheel pair.
    s.breite(2);
    s.kreis(170, 33, 3);
    s.kreis(180, 33, 3);
    s.linie(170, 33, 180, 33);
    s.breite(1);
    s.text(172, 27, "L2");
    maß(170, 41, 180, 41, "La", 0);
}

}  // namespace torvel::database
