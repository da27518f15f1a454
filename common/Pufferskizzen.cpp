#include "common/Pufferskizzen.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::common {

void zeichnepuffer0(int16_t k, float x0, float y0) {
    platform::DrawingOutput& a = ausgabe();
    a.setFontSize(12);
    a.setDrawWidth(strichstärke(1));
    druckexy(x0, y0 + 5, std::string(1, static_cast<char>(64 + k)));
    a.Line(x0 + 10, y0 + 12, x0 + 25, y0 + 12);
    a.Line(x0 + 10, y0 + 12, x0 + 10, y0 + 1);
    zeichnepfeil(x0 + 25, y0 + 12, 1);
    zeichnepfeil(x0 + 10, y0 + 1, 3);
    a.setFontSize(7);
    druckexy(x0 + 7, y0, "F");
    a.setFontSize(9);
    druckexy(x0 + 25.5f, y0 + 10, "u");
    a.setDrawWidth(strichstärke(2));
    switch (k) {
        case 1:
            a.Line(x0 + 10, y0 + 12, x0 + 20, y0 + 4);
            break;
        case 2:
            a.Line(x0 + 10, y0 + 5, x0 + 20, y0 + 5);
            break;
        case 3:
            a.setForeColor(platform::vbBlack);
            a.Arc(x0 + 20, y0 + 12, 10, 1.57, 3.14, 0.7);
            break;
        default:
            a.setFontSize(12);
            return;
    }
    a.setDrawWidth(strichstärke(1));
    a.Line(x0 + 20, y0 + 12, x0 + 20, y0 + 12 - (k == 1 ? 8 : 7));
    a.setFontSize(12);
}

void zeichnepufferrahmen(float umax, float fmax) {
    platform::DrawingOutput& a = ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
    druckexy(5, 5, "F[kN]");
    druckexy(2, 11, "Fmax");
    druckexy(98, 88, "U[mm]");
    druckexy(83, 91, "Umax");
    a.setDrawWidth(1);
    a.Line(12, 90, 12, 10);
    a.Line(12, 90, 95, 90);
    zeichneschrittlinie(12, 16, 74, 3, 0, 1, 0);
    zeichneschrittlinie(86, 16, 74, 0, 3, 0, 1);
    a.setDrawWidth(2);
    a.Line(11, 12, 12, 10);
    a.Line(13, 12, 12, 10);
    a.Line(93, 89, 95, 90);
    a.Line(93, 91, 95, 90);
    a.Circle(12 + umax / (umax / 74), 90 - fmax / (fmax / 74), 0.5);
    a.Circle(12, 90, 0.5);
}

}  // namespace torvel::common
