#include "project/report/Katzradlegende.h"

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "platform/Drawing.h"
#include "project/report/Faktorzeilen.h"

namespace torvel::project {

namespace {

const std::string eins = "  = 1.0";

void beschleunigung(Legendenzeile& z, float a) {
    common::druckexy(z.x, z.y, "acc = " + common::zahlAlsText(a) + "[m/sec**2]");
}

void risiko(Legendenzeile& z, float risikowert) {
    faktoreintrag(z, "g", risikoindex, gleich(risikowert));
}

void zeileAB(Legendenzeile& z, int16_t gruppe, int16_t kombination, const std::string& fi5index,
             const Katzradfaktoren& f) {
    faktoreintrag(z, "F", "1", kombination == 1 ? gleich(1.1) : eins);
    if (kombination == 1)
        faktoreintrag(z, "F", "2", gleich(f.fi2));
    else
        faktoreintrag(z, "F", "5ka", gleich(f.fi5ka));
    faktoreintrag(z, "F", fi5index, gleich(f.fi5));
    faktoreintrag(z, "F", "pos", gleich(f.fipos));
    beschleunigung(z, f.acc);
    z.neu();
    const bool a = gruppe == 1;
    faktoreintrag(z, "g", "p1", gleich(a ? 1.22 : 1.16));
    faktoreintrag(z, "g", "p2", gleich(a ? 1.34 : 1.22));
    faktoreintrag(z, "g", "p4", gleich(a ? 1.34 : 1.22));
    if (!a) faktoreintrag(z, "g", "p5", gleich(1.22));
    risiko(z, f.risikowert);
}

void zeileC(Legendenzeile& z, int16_t kombination, const std::string& fi5index,
            const Katzradfaktoren& f) {
    switch (kombination) {
        case 1:
            faktoreintrag(z, "F", "1", gleich(1.1));
            faktoreintrag(z, "F", "2", gleich(f.fi2c));
            break;
        case 3:
            faktoreintrag(z, "F", "1", gleich(1.1));
            faktoreintrag(z, "F", "6", eins);
            break;
        case 4:
            faktoreintrag(z, "F", "1", gleich(1.1));
            faktoreintrag(z, "F", fi5index, gleich(f.fi5));
            faktoreintrag(z, "F", "6", gleich(static_cast<float>((f.fi2 + 1) * 0.5)));
            beschleunigung(z, f.acc);
            break;
        case 5:
            faktoreintrag(z, "F", "1", eins);
            faktoreintrag(z, "F", "7", gleich(f.fi7));
            beschleunigung(z, f.acc);
            break;
        case 7:
            faktoreintrag(z, "F", "1", eins);
            faktoreintrag(z, "F", fi5index, gleich(f.fi5));
            faktoreintrag(z, "F", "5ka", gleich(f.fi5ka));
            beschleunigung(z, f.acc);
            break;
        case 8:
            faktoreintrag(z, "F", "1", eins);
            faktoreintrag(z, "F", "L", "  = " + common::zahlAlsText(f.fiL));
            break;
        default:
            // No combination of that number: the letter alone, no factor line.
            common::druckesymbol("F", "1", z.x, z.y);
            return;
    }
    z.neu();
    faktoreintrag(z, "g", "p1", gleich(1.1));
    faktoreintrag(z, "g", "p2", gleich(1.1));
    if (kombination == 4) faktoreintrag(z, "g", "p5", gleich(1.16));
    faktoreintrag(z, "g", "p7", gleich(1.1));
    risiko(z, f.risikowert);
}

}  // namespace

void faktorenlegendekatzrad(int16_t gruppe, int16_t kombination, const std::string& richtungsindex,
                            const Katzradfaktoren& f) {
    common::ausgabe().setFontSize(9);
    Legendenzeile z;
    z.neu();
    const std::string fi5index = "5" + richtungsindex;
    if (gruppe == 3)
        zeileC(z, kombination, fi5index, f);
    else
        zeileAB(z, gruppe, kombination, fi5index, f);
}

}  // namespace torvel::project
