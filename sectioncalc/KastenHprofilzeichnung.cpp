// Scaled drawing of box sections standing on a rolled H-profile (codes 51 to 59).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Zeichenelemente.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

// Everything is placed from the centre line x0 and the top edge y0 at one scale: first the outline
// in the heavy line, then the annotation in the thin one. start is only read; unten receives the
// profile's underside plus 5.
void zeichnekastenhprofilpunkte(const Querschnittsbild& bild, float& start, float& unten,
                                float code, const Steifenflags& flags) {
    const int K = static_cast<int>(code);
    const Eingaben e = lies(bild, flags, Schienenart::Keine, true);
    const float alpha = zahl(bild.felder.abmessung[14]);
    const float H = zahl(bild.felder.hwert[0]);
    const float S = zahl(bild.felder.hwert[2]);
    const float TS = e.TS1;
    gefangen([&] {
        const float tana = std::tan(alpha * GRAD);
        // HS runs along the web, so an inclined web stands HSv high and its top lies HSv * tana
        // further out than its foot. With HS 1000 and alpha 5 degrees, HSv is 996.2 and the inner
        // distance grows from AS at the foot to Wt = AS + 174.3 at the top.
        const float HSv = e.HS * std::cos(alpha * GRAD);
        const float Wt = e.AS + 2 * HSv * tana;
        const float Hc = H - 2 * e.TU;
        const float maxB = std::max(e.BO, e.BU);
        const float s = maßstab(maxB, Hc + HSv);
        const float x0 = 135;
        const float y0 = start;
        const float yW = y0 + (e.TO + HSv) * s;
        const float yB = y0 + (e.TO + HSv + H) * s;
        unten = yB + 5;
        // pos is a percentage of the web's height counted from the foot: at 75 with HSv 1000, yk
        // lies 250 below the top plate and dk moves the web's face out by 750 * tana.
        auto dk = [&](int k) { return alpha != 0 ? HSv * tana * e.pos[k] / 100 * s : 0.0f; };
        auto yk = [&](int k) { return y0 + (e.TO + (1 - e.pos[k] / 100) * HSv) * s; };

        strich(2);
        box(x0 - e.BO * s / 2, y0, e.BO * s, e.TO * s);
        // An inclined web cannot be a box, so its two faces are separate lines; the plates close
        // the ends.
        if (alpha != 0) {
            for (float seite : {1.0f, -1.0f}) {
                linie(x0 + seite * Wt * s / 2, y0 + e.TO * s, -seite * HSv * tana * s, HSv * s);
                linie(x0 + seite * (Wt * s / 2 + TS * s), y0 + e.TO * s, -seite * HSv * tana * s,
                      HSv * s);
            }
        } else {
            box(x0 + e.AS * s / 2 + TS * s, y0 + e.TO * s, -TS * s, HSv * s);
            box(x0 - e.AS * s / 2, y0 + e.TO * s, -TS * s, HSv * s);
        }
        box(x0 - e.BU * s / 2, yW, e.BU * s, e.TU * s);
        box(x0 - e.BU * s / 2, yB - e.TU * s, e.BU * s, e.TU * s);
        box(x0 - S * s / 2, yW + e.TU * s, S * s, Hc * s);
        kastensteifen(e, s, x0, y0 + e.TO * s, dk, yk);

        strich(1);
        schrift(8);
        const float x1 = x0 - maxB * s / 2 - 5;
        common::zeichnemaßwert(x1, y0, e.TO + HSv + H, s, 2);
        linie(x1 - 1, y0, x0 - e.BO * s / 2 - x1 + 1, 0);
        linie(x1 - 1, yB, x0 - e.BU * s / 2 - x1 + 1, 0);
        const float x2 = x0 - e.BU * s / 2 - 2;
        common::zeichnemaßwert(x2, yW, H, s, 2);
        linie(x2 - 1, yW, (maxB - e.BU) * s / 2 + 5, 0);
        common::zeichnemaßwert(x0 - e.BU * s / 2, yB + 6, e.BU, s, 1);
        linie(x0 - e.BU * s / 2, yB + 7, 0, -7);
        linie(x0 + e.BU * s / 2, yB + 7, 0, -7);
        common::zeichnemaßwert(x0 - e.AS * s / 2, yW - 6, e.AS, s, 1);
        linie(x0 - e.AS * s / 2, yW - 7, 0, 7);
        linie(x0 + e.AS * s / 2, yW - 7, 0, 7);
        // An equal top width is already given by the BU dimension below.
        if (e.BO != e.BU) {
            common::zeichnemaßwert(x0 - e.BO * s / 2, y0 - 6, e.BO, s, 1);
            linie(x0 - e.BO * s / 2, y0 - 7, 0, 7);
            linie(x0 + e.BO * s / 2, y0 - 7, 0, 7);
        }
        // At 0.8 of the web's height 0.2 of its lean is left, so the dimension is shifted by that
        // much to meet the inclined face.
        const float ex = 0.2f * HSv * tana * s;
        common::zeichnemaßaußen(x0 + e.AS * s / 2 + ex, y0 + 0.8f * HSv * s, TS, s, 3);
        common::zeichnemaßaußen(x0 - Wt * s / 4, y0, e.TO, s, 4);
        common::zeichnemaßaußen(x0 + e.BU * s / 2 - 4, yB - e.TU * s, e.TU, s, 4);
        common::zeichnemaßaußen(x0, yW + (e.TU + Hc / 2) * s, S, s, 3);

        // Where the web tops stand further apart than the profile's flange is wide, P3 and P7 are
        // led into the box, otherwise outwards.
        const bool nachInnen = tana > 0 && Wt > e.BU;
        const float yKopf = y0 + e.TO * s;
        punkt(x0 + e.BU * s / 2 + 0.5f, yB, 3, 0, 1, x0 + e.BU * s / 2 + 4, yB - 2);
        text(x0 - maxB * s / 2 - 10.5f, yB - 2, "P5");
        punkt(x0 + (e.AS + TS) * s / 2, yW - 0.5f, 3, -3, 2, x0 + (e.AS / 2 + TS) * s + 4.5f,
              yW - 5.5f);
        punkt(x0 - (e.AS + TS) * s / 2, yW - 0.5f, -3, -3, 6, x0 - (e.AS / 2 + TS) * s - 6.5f,
              yW - 5.5f);
        if (nachInnen) {
            linie(x0 + (Wt + TS) * s / 2, yKopf + 0.5f, -3, 3);
            textbis(x0 + (Wt / 2 + TS) * s - 2.5f, yKopf + 1.8f, "P3");
            punkt(x0 - (Wt + TS) * s / 2, yKopf + 0.5f, 3, 3, 7, x0 - (Wt / 2 + TS) * s + 2.5f,
                  yKopf + 1.8f);
        } else {
            punkt(x0 + (Wt + TS) * s / 2, yKopf + 0.5f, 3, 3, 3, x0 + (Wt / 2 + TS) * s + 4.5f,
                  yKopf + 1.8f);
            punkt(x0 - (Wt + TS) * s / 2, yKopf + 0.5f, -3, 3, 7, x0 - (Wt / 2 + TS) * s - 6.5f,
                  yKopf + 1.8f);
        }
        // A narrower top plate needs a longer leader to reach the common text column: BO 300 and
        // BU 400 at a scale of 0.1 give 5 + 3 = 8.
        const float lang = e.BO > e.BU ? 3 : (e.BU - e.BO) * s / 2 + 3;
        punkt(x0 + e.BO * s / 2 + 0.5f, y0, lang, 0, 4, x0 + maxB * s / 2 + 4, y0 - 2);
        text(x0 - maxB * s / 2 - 10.5f, y0 - 2, "P8");

        // Stiffeners: points, position dimensions, sizes; each size keeps clear of the texts
        // of the stiffeners before it.
        std::vector<Feld> belegt;
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k]) continue;
            if (k == 5) {
                schrift(8);
                linie(x0, y0, 2, -2);
                // Only codes 53, 55 and 56 number the top stiffener; the foot point takes the next
                // number, so 53 shows P11 here and P12 at the foot.
                const int nummer = K == 56 ? 9 : K == 53 ? 11 : K == 55 ? 13 : 0;
                if (nummer > 0) text(x0 + 2, y0 - 4, "P" + std::to_string(nummer));
                schrift(6);
                obersteifengröße(steifeneinzeilig(e, 5), x0, y0 + (e.TO + e.L1[5]) * s, belegt);
                continue;
            }
            const bool rechts = k % 2 == 1;
            schrift(7);
            kastensteifenpunkt(e, s, x0, k, yk(k), dk(k), TS, TS);
            // Stiffeners 1 and 2 are dimensioned from the top plate, 3 and 4 from the one above on
            // the same web, so pos[k - 2] must be filled for them. With pos 75 and 50 and HSv
            // 1000, both values are 250.
            const bool obere = k <= 2;
            const float yvon = obere ? y0 + e.TO * s : yk(k - 2);
            const float wert =
                obere ? (100 - e.pos[k]) / 100 * HSv : (e.pos[k - 2] - e.pos[k]) / 100 * HSv;
            // Vertical webs carry their dimensions inside the box; with inclined webs only the
            // right-hand ones are given, outside the wider plate with helper lines to the web.
            if (alpha == 0) {
                const float xm = rechts ? x0 + e.AS * s / 2 - 3 : x0 - e.AS * s / 2 + 3;
                common::zeichnemaßwert(xm, yvon, wert, s, 2);
                belegt.push_back(common::maßwertfeld(xm, yvon, wert, s, 2));
            } else if (rechts) {
                const float xo = x0 + maxB * s / 2 + 1;
                if (obere) linie(xo + 1, y0 + e.TO * s, x0 + e.BO * s / 2 - xo - 1, 0);
                const float xsteg = x0 + Wt * s / 2 - HSv * tana * (100 - e.pos[k]) / 100 * s;
                linie(xo + 1, yk(k), xsteg - xo - 1, 0);
                common::zeichnemaßwert(xo, yvon, wert, s, 2);
                belegt.push_back(common::maßwertfeld(xo, yvon, wert, s, 2));
            }
            schrift(6);
            if (rechts)
                steifengröße(e, k, x0 + e.AS * s / 2 + dk(k) - e.L1[k] * s - 0.5f, yk(k) - 1, true,
                             &belegt);
        }
        const int fußnummer = K == 51 ? 9 : K == 56 ? 10 : (K >= 52 && K <= 55) ? K - 41 : 0;
        linie(x0, yB - e.TU * s, -3, -3);
        if (fußnummer > 0) text(x0 - 6, yB - e.TU * s - 6, "P" + std::to_string(fußnummer));
        // zs counts upwards from the middle of the lower flange's thickness, while y on the sheet
        // grows downwards, so it is subtracted.
        common::zeichneachsenkreuz(x0 + bild.ys * s, y0 + (e.TO + HSv + H - e.TU / 2 - bild.zs) * s,
                                   bild.apsi);
    });
}

}  // namespace torvel::sectioncalc
