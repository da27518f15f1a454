#include "project/report/Bahnlastpfeile.h"

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::project {

using common::ausgabe;
using common::druckexy;
using common::zeichnepfeil;

namespace {

constexpr float achsen[] = {18, 72, 102, 156};

void pfeil(float x1, float x2, float y, float xs, int16_t code) {
    ausgabe().Line(x1, y, x2, y);
    zeichnepfeil(xs, y, code);
}

}  // namespace

void längskraftpfeile(int16_t fahrtrichtung, int16_t hlfall) {
    static constexpr const char* hb[] = {"HB1max", "HB2min", "HB1min", "HB2max"};
    static constexpr float hbx[] = {15, 66, 99, 150};
    for (float a : achsen) {
        if (fahrtrichtung == 1) {
            zeichnepfeil(a, -2, 3);
            if (hlfall == 1)
                zeichnepfeil(a, 40, 4);
            else
                zeichnepfeil(a, 36.5f, 3);
        } else {
            zeichnepfeil(a, 40, 4);
            if (hlfall == 1)
                zeichnepfeil(a, -2, 3);
            else
                zeichnepfeil(a, 2, 4);
        }
    }
    const float y = fahrtrichtung == 1 ? -5.5f : 40;
    for (int i = 0; i < 4; ++i) druckexy(hbx[i], y, hb[i]);
    if (fahrtrichtung == 1)
        for (float a : achsen) druckexy(a - 1.5f, 40.5f, "HL");
}

void querkraftpfeile(int16_t fahrtrichtung, int16_t hlfall) {
    ausgabe().setDrawWidth(common::strichstärke(3));
    const bool aufwärts = hlfall == fahrtrichtung;
    struct Schaft {
        float x1, x2;
        bool links;  // the left plan's couple turns the other way
    };
    static constexpr Schaft schäfte[] = {
        {11, 15, true}, {75, 79, true}, {95, 99, false}, {159, 163, false}};
    for (const Schaft& s : schäfte) {
        // The upper wheel's head at the outer end when the left plan accelerates upwards.
        const bool obenlinks = aufwärts == s.links;
        pfeil(s.x1, s.x2, 6.5f, obenlinks ? s.x1 : s.x2, obenlinks ? 2 : 1);
        pfeil(s.x1, s.x2, 31, obenlinks ? s.x2 : s.x1, obenlinks ? 1 : 2);
    }
}

}  // namespace torvel::project
