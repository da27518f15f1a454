// Scaled drawing of the two-cell box girder sections (codes above 300).
#include <algorithm>
#include <cmath>

#include "common/Module3.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

void zeichnequerschnittpunkte(const Querschnittsbild& bild, float& start, float& unten, float, const Steifenflags& flags)
{
    const Eingaben e = lies(bild, flags, Schienenart::Liste, false);
    const auto& abm = bild.felder.abmessung;
    const float BO3 = zahl(abm[20]);
    const float TO3 = zahl(abm[21]);
    const float HS3 = zahl(abm[22]);
    const float TS3 = zahl(abm[23]);
    const float AS3 = zahl(abm[24]);
    gefangen([&] {
        const float Q = (e.BU - e.AS - AS3 - e.TS1 - e.TS2 - TS3) / 2;
        float W = std::max(e.BO, e.BU);
        if (AS3 + TS3 + Q < BO3)
            W = Q + e.TS1 + e.AS + e.TS2 + BO3;
        const float s = maßstab(W, e.HS);
        const float half = s / 2;
        const float x0 = 133 - half * W;
        const float yT = start;
        const float yB = yT + s * (e.TO + e.HS + e.TU);
        unten = yB;
        const float xW1 = x0 + s * Q;
        const float xI1 = x0 + s * (Q + e.TS1);
        const float xI2 = x0 + s * (Q + e.TS1 + e.AS);
        const float xW2 = x0 + s * (Q + e.TS1 + e.AS + e.TS2);
        const float xL3 = x0 + s * (e.BU - Q - TS3);
        const float xW3 = x0 + s * (e.BU - Q);
        const float xM = x0 + s * Q + half * (e.TS1 + e.AS + e.TS2);
        const float xS = x0 + s * (Q + e.TS1 + e.AS / 2);
        const float xC = xW2 + s * BO3;
        const float xr = x0 + s * (e.BU - Q - TS3 / 2);
        const float yF = yT + s * e.TO;
        const float yU = yB - s * e.TU;
        const float yC = yB - s * (e.TU + HS3 + TO3);
        const float yR = yC - s * e.SH;
        auto yk = [&](int k) { return yT + s * (e.TO + (1 - e.pos[k] / 100) * e.HS); };

        strich(2);
        box(x0, yU, s * e.BU, s * e.TU);
        box(xW1, yF, s * e.TS1, s * e.HS);
        box(xI2, yF, s * e.TS2, s * e.HS);
        box(xM - half * e.BO, yT, s * e.BO, s * e.TO);
        box(xL3, yB - s * (e.TU + HS3), s * TS3, s * HS3);
        box(xW2, yC, s * BO3, s * TO3);
        schiene(e, s, xr, yC, false);
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k])
                continue;
            if (k == 5) {
                linie(xS, yF, 0, s * e.L1[5]);
                linie(xS, yF + s * e.L1[5], -s * e.L2[5], 0);
                continue;
            }
            const float xs = k % 2 == 1 ? xI1 : xI2;
            const float l1 = k % 2 == 1 ? s * e.L1[k] : -s * e.L1[k];
            linie(xs, yk(k), l1, 0);
            linie(xs + l1, yk(k), 0, s * e.L2[k]);
        }

        strich(1);
        schrift(8);
        common::zeichneachsenkreuz(x0 + s * (e.BU / 2 + bild.ys), yT + s * (e.TO + e.HS + e.TU / 2 - bild.zs), bild.apsi);
        common::zeichnemaßwert(x0 - 5, yT, e.TO + e.HS + e.TU, s, 2);
        linie(x0 - 6, yT, 10, 0);
        linie(x0 - 6, yB, 10, 0);
        const float xBO = xS - half * e.BO;
        common::zeichnemaßwert(xBO, yT - 6, e.BO, s, 1);
        linie(xBO, yT - 7, 0, 7);
        linie(xBO + s * e.BO, yT - 7, 0, 7);
        common::zeichnemaßwert(xI1, yB - half * HS3, e.AS, s, 1);
        common::zeichnemaßwert(x0, yB + 5, e.BU, s, 1);
        linie(x0, yB + 6, 0, -6);
        linie(x0 + s * e.BU, yB + 6, 0, -6);
        common::zeichnemaßwert(xW2, yB - half * HS3, AS3, s, 1);
        const float xH = x0 + s * W;
        common::zeichnemaßwert(xH + 2, yC, e.TU + HS3 + TO3, s, 2);
        linie(xH + 3, yB, -10, 0);
        linie(xH + 3, yC, -10, 0);
        common::zeichnemaßwert(xW2, yR - 5, BO3, s, 1);
        linie(xC, yR - 6, 0, s * e.SH + 6);

        const float yDick = yB - 0.65f * s * HS3;
        common::zeichnemaßaußen(xW1, yDick, e.TS1, s, 3);
        common::zeichnemaßaußen(xW2, yDick, e.TS2, s, 1);
        common::zeichnemaßaußen(xL3, yDick, TS3, s, 3);
        const float xTO = x0 + s * (Q + e.TS1 + (e.AS + e.BO) / 2);
        common::zeichnemaßaußen(xTO + 8, yF, e.TO, s, 2);
        linie(xTO, yT, 9, 0);
        linie(xTO, yF, 9, 0);
        common::zeichnemaßaußen(x0 + s * (Q + e.AS / 4), yU, e.TU, s, 4);
        common::zeichnemaßaußen(x0 + s * (Q + e.TS1 + e.AS + e.TS2 + AS3 / 4), yC, TO3, s, 4);

        schrift(7);
        for (int k = 1; k <= 4; ++k) {
            if (!e.art[k])
                continue;
            const bool obere = k <= 2;
            const float yvon = obere ? yF : yk(k - 2);
            const float wert = obere ? (100 - e.pos[k]) / 100 * e.HS : (e.pos[k - 2] - e.pos[k]) / 100 * e.HS;
            common::zeichnemaßwert(k % 2 == 1 ? xI1 + 3 : xI2 - 3, yvon, wert, s, 2);
        }
        schrift(6);
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k])
                continue;
            if (k == 5)
                steifengröße(e, 5, xS + 1, yF + s * e.L1[5] + 0.5f, true);
            else if (k % 2 == 1)
                steifengröße(e, k, xI1 + s * e.L1[k] + 0.5f, yk(k) - 1, false);
            else
                steifengröße(e, k, xI2 - s * e.L1[k] - 0.5f, yk(k) - 1, true);
        }
        linie(xr - half * e.SB, yR, -1, -1);
        textbis(xr - half * e.SB - 0.5f, yR - 3, schienentext(e, false));

        schrift(7);
        punkt(x0, yB, -3, 3, 1, x0 - 5, yB + 2);
        punkt(xW1, yU, -3, -3, 2, xW1 - 5, yB - 6);
        punkt(xW1, yF, -3, 3, 3, xW1 - 5, yF + 2);
        punkt(xM - half * e.BO, yT, -3, -3, 4, xM - half * e.BO - 5, yT - 6);
        punkt(x0 + s * e.BU, yB, 3, 3, 5, x0 + s * e.BU + 2, yB + 2);
        punkt(xW3, yU, 3, -3, 6, xW3 + 2, yB - 6);
        punkt(xW2, yF, 3, 3, 7, xW2 + 4, yF + 2);
        punkt(xM + half * e.BO, yT, 3, -3, 8, xM + half * e.BO + 3, yT - 6);
        int n = 8;
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k])
                continue;
            ++n;
            if (k == 5)
                punkt(xM, yT, 2, -2, n, xM + 2.5f, yT - 4);
            else if (k % 2 == 1)
                punkt(xW1, yk(k), -2, 2, n, xW1 - 5, yk(k) + 1);
            else
                punkt(xW2, yk(k), 2, 2, n, xW2 + 3, yk(k) + 1);
        }
        const float y1 = yB - s * (e.TU / 2 + HS3);
        punkt(xW3, y1, 2, 2, n + 1, xW3 + 2.5f, y1 + 1);
        const float y2 = yB - s * (e.TU / 2 + HS3 + TO3);
        punkt(xC, y2, 3, -3, n + 2, xC + 2.5f, y2 - 5);
        const float y3 = yB - s * (e.TU / 2 + HS3 + TO3 / 2);
        punkt(xI2, y3, -3, 3, n + 3, xI2 - 6, y3 + 3);
        const float x4 = x0 + s * (Q + e.TS1 + e.AS + e.TS2 / 2);
        const float y4 = yB - s * e.TU / 2;
        punkt(x4, y4, -3, -3, n + 4, x4 - 6, y4 - 5);
        unten += 10;
    });
}

}  // namespace torvel::sectioncalc
