#include "project/pages/Pufferzeichnung.h"

#include "common/Druckausgabe.h"
#include "common/Pufferskizzen.h"
#include "platform/Drawing.h"

namespace torvel::project {

void zeichnepuffer() {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontBold(false);
    a.setFontItalic(false);
    for (int16_t fall = 1; fall <= 3; ++fall)
        common::zeichnepuffer0(fall, 5.0f + 30.0f * static_cast<float>(fall - 1), 0);
}

void zeichnepufferrahmen(float umax, float fmax) {
    common::ausgabe().Cls();
    common::zeichnepufferrahmen(umax, fmax);
}

void zeichnepufferkurve(const database::Kennlinie& kurve) {
    platform::DrawingOutput& a = common::ausgabe();
    // Chart coordinates have y upwards from the origin at (12, 90) mm.
    for (const auto& s : kurve.stücke) {
        if (s.bogen)
            a.Arc(12 + s.mx, 90 - s.my, s.r, s.von, s.bis);
        else
            a.Line(12 + s.x1, 90 - s.y1, 12 + s.x2, 90 - s.y2);
    }
}

}  // namespace torvel::project
