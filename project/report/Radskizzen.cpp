#include "project/report/Radskizzen.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

constexpr double pi = 3.141592;

platform::DrawingOutput& a() { return common::ausgabe(); }

void dünn() { a().setDrawWidth(common::strichstärke(1)); }
void dick() { a().setDrawWidth(common::strichstärke(2)); }

void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
void punkt(float x, float y, float r) { a().Circle(x, y, r); }
void bogen(float x, float y, float r, double von, double bis) { a().Arc(x, y, r, von, bis); }

void senkrecht(float x, float y, float länge, float strich = 3) {
    common::zeichneschrittlinie(x, y, länge, 0, strich, 0, 0.5f);
}
void waagrecht(float x, float y, float länge, float strich = 3) {
    common::zeichneschrittlinie(x, y, länge, strich, 0, 0.5f, 0);
}

void schraffur(int n, float y0) {
    for (int i = 1; i <= n; ++i) linie(2.0f * i, y0, 2.0f * i - 2, y0 + 2);
}

void maß(float x1, float y1, float x2, float y2, const char* t, int16_t code) {
    common::zeichnemaßlinie(x1, y1, x2, y2, t, code);
}
void außenmaß(float x1, float y1, float x2, float y2, const char* t, int16_t code) {
    common::zeichnemaßhilfslinien(x1, y1, x2, y2, t, code);
}
// maß's vertical form 1 and horizontal form 0 with the gap and its text centred at mitte, not
// in the middle: clear of a centre line that crosses the middle.
void senkrechtmaßbei(float x, float y1, float y2, float mitte, const char* t) {
    linie(x, y1, x, mitte - 2.5f);
    linie(x, y2, x, mitte + 2.5f);
    common::zeichnepfeil(x, y1, 3);
    common::zeichnepfeil(x, y2, 4);
    common::druckexy(x - static_cast<float>(a().TextWidth(t)) / 2,
                     mitte - static_cast<float>(a().TextHeight(t)) / 2, t);
}
void waagrechtmaßbei(float x1, float x2, float y, float mitte, const char* t) {
    const float w = static_cast<float>(a().TextWidth(t));
    linie(x1, y, mitte - 0.6f * w, y);
    linie(x2, y, mitte + 0.6f * w, y);
    common::zeichnepfeil(x1, y, 2);
    common::zeichnepfeil(x2, y, 1);
    common::druckexy(mitte - w / 2, y - 2.5f, t);
}

// Arrowhead, leader and label of a rounding or crown.
void zeiger(int16_t richtung, float px, float py, float x1, float y1, float x2, float y2,
            const char* t, float tx, float ty) {
    common::zeichnepfeil(px, py, richtung);
    linie(x1, y1, x2, y2);
    common::druckexy(tx, ty, t);
}

// Crowned wheel of the point-contact views, its axis at x = m.
void balligesrad(float m) {
    linie(m - 7, 7.7f, m - 7, 27.3f);
    linie(m + 7, 7.8f, m + 7, 27.3f);
    bogen(m - 5, 7.7f, 2, 0.55 * pi, pi);
    bogen(m - 5, 27.3f, 2, pi, 1.45 * pi);
    bogen(m + 5, 27.3f, 2, 1.5 * pi, 1.95 * pi);
    bogen(m + 5, 7.7f, 2, 0, 0.45 * pi);
    bogen(m, 25, 20, 0.42 * pi, 0.58 * pi);
    bogen(m, 9.8f, 20, 1.42 * pi, 1.58 * pi);
}

void laufbahn() {
    linie(31, 30.5f, 12.5f, 30.5f);
    linie(31, 30.5f, 31, 34.5f);
    linie(31, 34.5f, -4, 34.5f);
    linie(12.5f, 30.5f, 12.5f, 22.5f);
    linie(9.5f, 30.5f, 9.5f, 22.5f);
    linie(9.5f, 30.5f, 0, 30.5f);
}

void hkachsen() {
    senkrecht(25, 12, 18);
    senkrecht(10.8f, 12, 18);
    waagrecht(16, 17.5f, 20);
}

void rolle() {
    bogen(23, 12, 2, 0.4 * pi, pi);
    linie(23, 10, 47, 10);
    bogen(47, 12, 2, 2 * pi, pi / 2);
    bogen(23, 25, 2, pi, 1.5 * pi);
    linie(23, 27, 47, 27);
    bogen(47, 25, 2, 1.5 * pi, 2 * pi);
    linie(49, 25, 49, 11);
}

// Open arrowhead of the r3 mark: three strokes.
void offenerpfeil(std::initializer_list<std::array<float, 4>> striche) {
    for (const auto& l : striche) linie(l[0], l[1], l[2], l[3]);
}

}  // namespace

void zeichnelinienprinzip(int16_t führung) {
    dünn();
    schraffur(15, 35);
    senkrecht(15, 1, 35);
    waagrecht(6, 17.5f, 20);
    linie(8, 30, 2, 30);
    linie(8, 5, 2, 5);
    maß(3, 5, 3, 30, "Dw", 1);
    punkt(11, 31, 0.4f);
    punkt(18.8f, 31, 0.4f);
    linie(18.8f, 31.5f, 18.8f, 22.5f);
    außenmaß(18.8f, 24, 24, 24, " W", 1);
    zeiger(1, 10, 31.2f, 9, 31, 4, 31, "r3", 5, 31);
    linie(10, 35, 10, 41);
    linie(20, 35, 20, 41);
    außenmaß(10, 40, 20, 40, " bh", 0);
    dick();
    linie(1, 35, 31, 35);
    linie(10, 35, 10, 31);
    linie(20, 35, 20, 31);
    bogen(11, 31, 1, 0.4 * pi, pi);
    bogen(19, 31, 1, 2 * pi, pi / 2);
    if (führung == 0) {
        a().Box(8, 30, 22, 5);
        a().Box(22, 32, 24, 3);
    } else if (führung == 1) {
        a().Box(8, 30, 24, 5);
    }
}

void zeichnepunktprinzip() {
    dünn();
    schraffur(30, 35);
    senkrecht(15, 5, 25);
    waagrecht(6, 17.5f, 20);
    for (auto [x, y] : {std::pair{11.0f, 31.5f}, {18.8f, 31.5f}, {10.0f, 27.75f}, {20.0f, 27.75f}})
        punkt(x, y, 0.4f);
    linie(10, 29.74f, 2, 29.74f);
    linie(10, 5.25f, 2, 5.25f);
    maß(3, 5.25f, 3, 29.75f, "Dw", 1);
    linie(10, 35, 10, 41);
    linie(20, 35, 20, 41);
    außenmaß(10, 40, 20, 40, " bh", 0);
    zeiger(1, 10, 31.5f, 9, 31.5f, 4, 31.5f, "r3", 5, 31.7f);
    linie(8, 7, 8, 2);
    linie(22, 7, 22, 2);
    maß(8, 3, 22, 3, " B", 0);
    zeiger(2, 22, 27.75f, 24, 27.75f, 28, 27.75f, "r3w", 24, 27.8f);
    zeiger(3, 16, 30, 16, 31.5f, 15, 37.5f, "rk", 12.7f, 31.8f);
    dick();
    linie(1, 35, 61, 35);
    linie(10, 35, 10, 31.5f);
    linie(20, 35, 20, 31.5f);
    bogen(11, 31.5f, 1, 0.4 * pi, pi);
    bogen(19, 31.5f, 1, 2 * pi, pi / 2);
    bogen(15, 50, 20, 0.43 * pi, 0.57 * pi);
    linie(10, 29.75f, 20, 29.75f);
    linie(10, 5.25f, 20, 5.25f);
    linie(8, 7.25f, 8, 27.75f);
    linie(22, 7.25f, 22, 27.75f);
    bogen(10, 7.25f, 2, pi / 2, pi);
    bogen(10, 27.75f, 2, pi, 1.5 * pi);
    bogen(20, 27.75f, 2, 1.5 * pi, 2 * pi);
    bogen(20, 7.25f, 2, 0, pi / 2);
    dünn();
    senkrecht(45, 12, 18);
    waagrecht(36, 17.5f, 20);
    for (auto [x, y] : {std::pair{41.0f, 31.0f}, {48.8f, 31.0f}, {40.0f, 27.3f}, {50.0f, 27.3f}})
        punkt(x, y, 0.4f);
    linie(40, 29.74f, 32, 29.74f);
    linie(40, 5.25f, 32, 5.25f);
    maß(33, 5.25f, 33, 29.75f, "Dw", 1);
    linie(38, 7, 38, 2);
    linie(52, 7, 52, 2);
    maß(38, 3, 52, 3, " B", 0);
    linie(40, 35, 40, 41);
    linie(50, 35, 50, 41);
    außenmaß(40, 40, 50, 40, " bh", 0);
    zeiger(1, 40, 31.5f, 39, 31.5f, 34, 31.5f, "r3", 35, 31.7f);
    zeiger(2, 52, 27.4f, 54, 27.4f, 58, 27.4f, "r3w", 54, 27.5f);
    zeiger(3, 46, 5, 46, 6.5f, 45, 12.5f, "rk", 42.7f, 6.8f);
    dick();
    linie(40, 35, 40, 31);
    linie(50, 35, 50, 31);
    linie(41, 30.2f, 49, 30.2f);
    bogen(41, 31, 1, 0.4 * pi, pi);
    bogen(49, 31, 1, 2 * pi, pi / 2);
    balligesrad(45);
}

void zeichnepunktprinzipHK(int16_t führung) {
    dünn();
    hkachsen();
    punkt(20, 27.3f, 0.4f);
    punkt(30, 27.3f, 0.4f);
    linie(21, 5.25f, 13, 5.25f);
    senkrechtmaßbei(14, 5.25f, 29.75f, 11, "Dw");
    zeiger(3, 26, 5, 26, 6.5f, 25, 12.5f, "rk", 22.7f, 6.8f);
    linie(20, 27, 20, 22);
    linie(30, 27, 30, 22);
    waagrechtmaßbei(20, 30, 23, 27.2f, "b");
    dick();
    laufbahn();
    balligesrad(25);
    if (führung == 0) a().Box(32, 2.5f, 34, 33.5f);
}

void zeichnelinienprinzipHK(int16_t führung) {
    dünn();
    hkachsen();
    for (auto [x, y] : {std::pair{20.0f, 28.0f}, {28.0f, 28.0f}, {28.0f, 7.5f}, {20.0f, 7.5f}})
        punkt(x, y, 0.4f);
    linie(21, 5.25f, 13, 5.25f);
    senkrechtmaßbei(14, 5.25f, 29.75f, 11, "Dw");
    linie(20, 28, 20, 23);
    linie(28, 28, 28, 23);
    maß(20, 24, 28, 24, "b", 0);
    dick();
    laufbahn();
    linie(18, 7.5f, 18, 27.5f);
    linie(30, 7.5f, 30, 27.5f);
    linie(20, 5.5f, 28, 5.5f);
    bogen(20, 7.5f, 2, pi / 2, pi);
    bogen(20, 28, 2, pi, 1.5 * pi);
    bogen(28, 28, 2, 1.5 * pi, 2 * pi);
    bogen(28, 7.5f, 2, 0, pi / 2);
    dünn();
    linie(28, 5, 28, 1);
    common::zeichnepfeil(28, 5.5f, 4);
    common::druckexy(22, 0, "r3w");
    if (führung == 0) {
        a().Box(32, 2.5f, 34, 33.5f);
        bogen(31, 7.5f, 1, pi, 2 * pi);
        bogen(31, 28, 1, 0, pi);
        common::zeichnepfeil(34, 10, 2);
        linie(35, 10, 39, 10);
        common::druckexy(36, 11, "W");
        linie(28, 7.5f, 28, 12.5f);
        linie(27, 10, 23, 10);
        common::zeichnepfeil(28, 10, 1);
    } else if (führung == 1) {
        linie(31, 34.5f, 31, 39.5f);
        linie(28, 28, 28, 39.5f);
        common::zeichnepfeil(31, 38.5f, 2);
        linie(32, 38.5f, 36, 38.5f);
        common::druckexy(34, 35, "W");
        linie(27, 38.5f, 23, 38.5f);
        common::zeichnepfeil(28, 38.5f, 1);
    }
}

// The guide-roller sketches keep their two widths on every target, scaled as the wheel
// sketches' are, so that printed outlines are not hair-thin.
void zeichneFRLinie() {
    dünn();
    schraffur(12, 30);
    senkrecht(35, 8, 18, 2);
    for (auto [x, y] : {std::pair{5.0f, 16.0f}, {19.0f, 16.0f}, {23.0f, 25.0f}}) punkt(x, y, 0.5f);
    dick();
    linie(5, 14, 19, 14);
    bogen(5, 16, 2, 0.4 * pi, pi);
    bogen(19, 16, 2, 2 * pi, pi / 2);
    linie(3, 16, 3, 30);
    linie(21, 12, 21, 30);
    linie(0, 30, 25, 30);
    rolle();
    dünn();
    waagrechtmaßbei(21, 49, 18, 41, "Dw");
    linie(23, 25, 13, 25);
    linie(23, 10, 10, 10);
    linie(21, 16, 10, 16);
    maß(15, 16, 15, 25, "b", 1);
    außenmaß(13, 10, 13, 16, "W", 4);
}

void zeichneFRHK(int16_t fall) {
    senkrecht(35, 8, 18, 2);
    if (fall == 1) senkrecht(11, 4, 22, 2);
    dick();
    if (fall == 1) {
        linie(21, 15.5f, 12.5f, 15.5f);
        linie(1, 15.5f, 1, 22.5f);
        linie(21, 22.5f, 1, 22.5f);
        linie(12.5f, 15.5f, 12.5f, 5.5f);
        linie(9.5f, 15.5f, 9.5f, 5.5f);
        linie(9.5f, 15.5f, 1, 15.5f);
    } else if (fall > 1) {
        linie(21, 5, 21, 33);
        linie(18, 5, 18, 33);
        linie(21, 33, 35, 33);
        linie(18, 33, 4, 33);
        linie(4, 38, 35, 38);
        linie(4, 33, 4, 38);
        linie(35, 33, 35, 38);
    }
    if (fall != 3) {
        rolle();
        linie(21, 25, 21, 11);
        dünn();
        if (fall == 2)
            for (auto [x, y] :
                 {std::pair{47.0f, 25.0f}, {23.0f, 25.0f}, {47.0f, 12.0f}, {23.0f, 12.0f}})
                punkt(x, y, 0.5f);
    } else {
        linie(23.8f, 11, 46.2f, 11);
        linie(23.8f, 26, 46.2f, 26);
        bogen(46.2f, 24, 2, 1.5 * pi, 1.95 * pi);
        bogen(46.2f, 13, 2, 0, 0.45 * pi);
        bogen(23.8f, 13, 2, pi / 2, 0.95 * pi);
        bogen(23.8f, 24, 2, 1.05 * pi, 1.5 * pi);
        bogen(41, 18.5f, 20, 0.92 * pi, 1.08 * pi);
        bogen(29, 18.5f, 20, 1.92 * pi, 0.08 * pi);
        dünn();
        for (auto [x, y] :
             {std::pair{23.8f, 13.5f}, {23.8f, 23.5f}, {46.2f, 13.5f}, {46.2f, 23.5f}})
            punkt(x, y, 0.5f);
    }
    dünn();
    if (fall == 1) {
        waagrechtmaßbei(21, 49, 18, 41, "Dw");
        linie(23, 10, 15, 10);
        außenmaß(19, 10, 19, 16, "W", 8);
        außenmaß(6.5f, 15.5f, 6.5f, 22.5f, "b ", 8);
    } else if (fall > 1) {
        linie(49, 18.5f, 49, 4.5f);
        maß(21, 6, 49, 6, "Dw", 0);
    }
    if (fall == 2) {
        linie(21, 12, 30, 12);
        linie(21, 25, 30, 25);
        maß(28, 12, 28, 25, "b", 4);
        linie(47, 25, 53, 31);
        offenerpfeil({{48.5f, 26.5f, 48.8f, 28.5f},
                      {48.5f, 26.5f, 50.5f, 26.8f},
                      {48.5f, 28.5f, 50.2f, 26.8f}});
        common::druckexy(47, 29, "r3");
    } else if (fall == 3) {
        linie(21, 13.5f, 30, 13.5f);
        linie(21, 23.5f, 30, 23.5f);
        maß(28, 13.5f, 28, 23.5f, "b", 4);
        linie(46.2f, 23.5f, 52.2f, 29.5f);
        offenerpfeil({{47.7f, 25, 48, 27}, {47.7f, 25, 49.7f, 25.3f}, {47.7f, 27, 49.4f, 25.3f}});
        common::druckexy(47, 29, "r3");
        linie(37, 18, 49, 19);
        common::zeichnepfeil(49, 19, 1);
        common::druckexy(40, 19, "rk");
    }
}

void zeichneschubtiefe() {
    dünn();
    linie(2, 3, 2, 28);
    linie(2, 23, 27, 23);
    common::zeichnepfeil(27, 23, 1);
    common::zeichnepfeil(2, 3, 3);
    // Hardness falling from the surface inwards.
    linie(2, 9, 8, 9.2f);
    bogen(8, 17, 7.8f, 0.59690248, 1.570796);
    bogen(21, 9, 8, 3.6128308, 4.64955616);
    // Depth of the largest shear stress.
    linie(7, 11.5f, 7, 28);
    außenmaß(2, 27, 7, 27, " zm", 0);
    dick();
    a().Arc(7, 23, 12, 1.2566368, 3.141592, 2.5);
    bogen(22, 5, 15, 3.6128308, 4.3982288);
    a().setFontSize(14);
    a().setFontName("Symbol");
    common::druckexy(10, 15, "t");
    a().setFontName("Times New Roman");
    a().setFontSize(10);
    common::druckexy(16, 10, "HB");
}

}  // namespace torvel::project
