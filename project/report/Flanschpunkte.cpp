#include "project/report/Flanschpunkte.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }

void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }

// Each label stands at its mark: the stress points under their ticks, "3" at the end of its
// leader, "R" above the load arrows.
void marke(float x, float y, const char* text) {
    a().setCurrentX(x);
    a().setCurrentY(y);
    a().Print(text);
}

void rad() {
    a().Box(0, 25, 2, 55);
    common::zeichneschrittlinie(-2, 40, 16, 2, 0, 0.5f, 0);
    linie(2, 25, 3, 29);
    linie(2, 55, 3, 51);
    linie(3, 29.5f, 3, 50.5f);
    linie(3, 29, 6, 28);
    linie(3, 51, 6, 52);
    linie(6, 28, 6, 52);
    // The tread, 0.135 rad either side of the vertical.
    a().Arc(9, 50, 22.2, 1.435796, 1.705796);
    a().Arc(9, 30, 22.2, 4.577388, 4.847388);
    linie(12, 28.5f, 12, 51.5f);
    linie(12, 28.5f, 13, 29.5f);
    linie(12, 51.5f, 13, 50.5f);
    linie(13, 29.5f, 13, 50.5f);
}

void punktmarken() {
    linie(4, 54.5f, 4, 57.5f);
    marke(3, 57, "2");
    linie(9, 54.5f, 9, 57.5f);
    marke(8, 57, "1");
    linie(17, 54.5f, 17, 57.5f);
    marke(15, 57, "0");
}

void einsteg(int w1) {
    a().setDrawWidth(w1);
    linie(16, 50, 19, 47);
    marke(19, 45, "3");
    linie(28, 52, 28.5f, 54.5f);
    linie(16, 24, 17, 24.5f);
    a().setDrawWidth(4);
    linie(14.5f, 51.5f, 15.5f, 50.5f);
    a().setDrawWidth(2);
    linie(4, 52, 28, 52);
    linie(4, 52, 4, 54.5f);
    linie(4, 54.5f, 28.5f, 54.5f);
    linie(16, 52, 16, 24);
    linie(17, 52, 17, 24.5f);
    a().setDrawWidth(1);
    common::zeichneschrittlinie(26, 26, 30, 0, 3, 0, 1);
}

void mittelsteg() {
    a().setDrawWidth(2);
    linie(16, 52, 16, 24);
    linie(18, 52, 18, 24.5f);
    linie(4, 52, 16, 52);
    linie(18, 52, 30, 52);
    linie(4, 52, 4, 54.5f);
    linie(30, 52, 30, 54.5f);
    linie(4, 54.5f, 30, 54.5f);
    linie(25, 45, 25, 50);
    common::zeichnepfeil(25, 51.5f, 4);
    marke(24, 41, "R");
}

}  // namespace

void zeichneflanschpunkte(bool einstegform) {
    platform::DrawingOutput& o = a();
    const double links = o.ScaleLeft(), y0 = o.CurrentY(), x0 = o.CurrentX();
    const std::string schrift = o.FontName();
    const double größe = o.FontSize();
    const bool fett = o.FontBold(), kursiv = o.FontItalic();
    const int breite = o.DrawWidth();

    o.setFontName("Times New Roman");
    o.setFontSize(12);
    o.setFontBold(false);
    o.setFontItalic(false);
    const int w1 = common::strichstärke(1);
    o.setDrawWidth(w1);
    o.setScaleLeft(-140);
    rad();
    punktmarken();
    if (einstegform)
        einsteg(w1);
    else
        mittelsteg();
    marke(8, 41, "R");
    o.setDrawWidth(2);
    linie(9, 45, 9, 50);
    common::zeichnepfeil(9, 51.5f, 4);

    o.setScaleLeft(links);
    o.setCurrentX(x0);
    o.setCurrentY(y0);
    o.setFontName(schrift);
    o.setFontSize(größe);
    o.setFontBold(fett);
    o.setFontItalic(kursiv);
    o.setDrawWidth(breite);
}

}  // namespace torvel::project
