// Scaled drawing of the box-girder family (codes below 50 and 60 to 200).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Zeichenelemente.h"
#include "core/Querschnittscode.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

// Works downwards from start in a fixed order: scale, room for the rail, plates and webs, rail,
// stiffeners, dimensions, numbered points, axis cross. Later steps build on earlier ones, since
// the scale s, the defaulted TS2 and the stiffener result n are all used further down.
void zeichnekastenpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                         const Steifenflags& flags) {
    const int ganzcode = static_cast<int>(code);
    const bool halb = core::hProfilObergurt(ganzcode);
    // The half-profile codes share the stiffener layout of the codes 100 lower, so 113 is handled
    // as 13 and halb alone marks the difference.
    const int K = halb ? ganzcode - 100 : ganzcode;
    Eingaben e = lies(bild, flags, Schienenart::Liste,
                      core::bisUntergurtbandende(K) ||
                          (core::überEinfachenKästen(K) && core::unterWinkelkatzträgern(K)));
    const float alpha = zahl(bild.felder.abmessung[14]);
    // The four profile values take effect just where halb holds.
    const float H = zahl(bild.felder.hwert[0]);
    const float B = zahl(bild.felder.hwert[1]);
    const float S = zahl(bild.felder.hwert[2]);
    const float T = zahl(bild.felder.hwert[3]);
    // start and unten are captured by reference and assigned inside the lambda; if something
    // throws before that, they keep the caller's values.
    gefangen([&] {
        const float tana = std::tan(alpha * GRAD);
        // HS is measured along the web, so Hs is the vertical height, and ASs is the clear web
        // spacing at the top. With HS 1000, AS 500 and 10 degrees, Hs is about 985 and ASs about
        // 847.
        const float Hs = e.HS * std::cos(alpha * GRAD);
        const float ASs = e.AS + 2 * Hs * tana;
        // The flange width B adds to the plate BO, so the scale and the width dimension cover the
        // full top chord.
        const float BOs = halb ? e.BO + B : e.BO;
        const float s = maßstab(std::max(BOs, e.BU), Hs);
        const float x0 = 135;
        const bool rechteckschiene = core::überEinfachenKästen(K);
        // Needs s, so it can't come before the scale. It lowers the top edge by the scaled rail
        // height plus 5 and hands the new value back through start.
        if (core::überUntergurtkästen(K)) start += e.SH * s + 5;
        const float y0 = start;
        const float yb = y0 + (e.TO + Hs + e.TU) * s;
        unten = yb + 5;
        const float xc = x0 + (e.AS + e.TS1) * s / 2;
        const float breitest = std::max(BOs, e.BU);
        // pos counts percent of the web height from the bottom. dk is the sideways offset of a
        // sloping web at that height, yk its paper y: pos 70 with HS 1000 lies 300 below the top
        // plate.
        auto dk = [&](int k) { return alpha != 0 ? e.HS * tana * e.pos[k] / 100 * s : 0.0f; };
        auto yk = [&](int k) { return y0 + (e.TO + (1 - e.pos[k] / 100) * e.HS) * s; };

        strich(2);
        if (halb) {
            // The flange is centred on the web axis xc, and the plate is drawn with a negative
            // width, leftwards from the flange's left edge.
            box(xc - B * s / 2, y0, B * s, T * s);
            box(xc - B * s / 2, y0, -e.BO * s, e.TO * s);
        } else {
            box(x0 - BOs * s / 2, y0, BOs * s, e.TO * s);
        }
        if (alpha != 0) {
            // A sloping web is two parallel lines set apart by its thickness; the inner one starts
            // at ASs / 2 and ends at AS / 2. linie takes extents here, not an end point.
            linie(x0 + ASs * s / 2, y0 + e.TO * s, -Hs * tana * s, Hs * s);
            linie(x0 + ASs * s / 2 + e.TS1 * s, y0 + e.TO * s, -Hs * tana * s, Hs * s);
        } else if (halb) {
            box(xc - S * s / 2, y0 + T * s, S * s, (H / 2 - T) * s);
            // The web plate starts at half the profile height and is shortened to end on the
            // bottom plate: TO 12, Hs 1000 and H 300 leave 862.
            box(xc - e.TS1 * s / 2, y0 + H * s / 2, e.TS1 * s, (e.TO + Hs - H / 2) * s);
        } else {
            box(x0 + e.AS * s / 2 + e.TS1 * s, y0 + e.TO * s, -e.TS1 * s, Hs * s);
        }
        // Zero stands for equal webs. This must precede the second web, the points and the
        // comparison that leaves out the TS2 dimension when both are equal.
        if (e.TS2 == 0) e.TS2 = e.TS1;
        if (alpha != 0) {
            linie(x0 - ASs * s / 2, y0 + e.TO * s, Hs * tana * s, Hs * s);
            linie(x0 - ASs * s / 2 - e.TS2 * s, y0 + e.TO * s, Hs * tana * s, Hs * s);
        } else {
            box(x0 - e.AS * s / 2, y0 + e.TO * s, -e.TS2 * s, Hs * s);
        }
        box(x0 - e.BU * s / 2, y0 + (e.TO + Hs) * s, e.BU * s, e.TU * s);

        if (core::grundkasten(K))
            schiene(e, s, x0 + (ASs + e.TS1) * s / 2, y0, false);
        else if (rechteckschiene)
            schiene(e, s, x0, y0, true);

        const int n = kastensteifen(e, s, x0, y0 + e.TO * s, dk, yk);

        strich(1);
        schrift(8);
        const float xd = x0 - breitest * s / 2 - 5;
        common::zeichnemaßwert(xd, y0, e.TO + e.TU + Hs, s, 2);
        linie(xd - 1, y0, x0 - BOs * s / 2 - xd + 10, 0);
        linie(xd - 1, yb, x0 - e.BU * s / 2 - xd + 1, 0);
        // With sloping webs AS moves below the bottom plate, and BU goes one row further down;
        // with upright webs AS is written inside the box.
        if (alpha != 0) {
            common::zeichnemaßwert(x0 - e.BU * s / 2, yb + 10, e.BU, s, 1);
            linie(x0 - e.BU * s / 2, yb + 11, 0, -11);
            linie(x0 + e.BU * s / 2, yb + 11, 0, -11);
            common::zeichnemaßwert(x0 - e.AS * s / 2, yb + 6, e.AS, s, 1);
            linie(x0 - e.AS * s / 2, yb + 7, 0, -8);
            linie(x0 + e.AS * s / 2, yb + 7, 0, -8);
        } else {
            common::zeichnemaßwert(x0 - e.BU * s / 2, yb + 6, e.BU, s, 1);
            linie(x0 - e.BU * s / 2, yb + 7, 0, -7);
            linie(x0 + e.BU * s / 2, yb + 7, 0, -7);
            common::zeichnemaßwert(x0 - e.AS * s / 2, y0 + 0.88f * e.HS * s, e.AS, s, 1);
        }
        const float hr = core::überUntergurtkästen(K) ? e.SH * s / 2 : 0;
        // The extension lines start 1 above yt and are hr + 7 long, so they end exactly on the top
        // edge y0.
        const float yt = y0 - 6 - hr;
        // A top plate as wide as the bottom one gets no width of its own.
        if (halb || BOs != e.BU) {
            const float xt = halb ? xc + B * s / 2 - BOs * s : x0 - BOs * s / 2;
            common::zeichnemaßwert(xt, yt, BOs, s, 1);
            linie(xt, yt - 1, 0, hr + 7);
            linie(xt + BOs * s, yt - 1, 0, hr + 7);
        }
        // Sideways offset of a sloping web at a fifth of its height above the bottom, to match the
        // dimension placed at 0.8 of HS.
        const float ex = 0.2f * Hs * tana * s;
        common::zeichnemaßaußen(x0 + e.AS * s / 2 + ex, y0 + 0.8f * e.HS * s, e.TS1, s, 3);
        if (e.TS2 != e.TS1)
            common::zeichnemaßaußen(x0 - e.AS * s / 2 - ex, y0 + 0.8f * e.HS * s, e.TS2, s, 1);
        common::zeichnemaßaußen(x0 - ASs * s / 4, y0 + e.TO * s, e.TO, s, 2);
        common::zeichnemaßaußen(x0 - e.AS * s / 4, y0 + (e.TO + Hs) * s, e.TU, s, 4);

        const float ylabel = y0 - e.SH * s / 2 - 5.5f;
        if (core::grundkasten(K)) {
            linie(x0 + ASs * s / 2, y0 - e.SH * s / 2, -e.SB * s / 2 - 3, -2);
            textbis(x0 + (ASs - e.SB) * s / 2 - 0.5f, ylabel, schienentext(e, false));
        } else if (rechteckschiene) {
            linie(x0, y0 - e.SH * s / 2, -e.SB * s / 2 - 3, -2);
            textbis(x0 - e.SB * s / 2 - 0.5f, ylabel, schienentext(e, true));
        }

        // Basic points P1 to P8.
        const float yFuß = y0 + (e.TO + Hs) * s;
        const float yKopf = y0 + e.TO * s;
        // True when the webs spread wider at the top than the bottom plate, as with ASs 847 over
        // BU 700; P3 and P7 are then labelled inwards.
        const bool nachInnen = alpha > 0 && ASs > e.BU;
        punkt(x0 + e.BU * s / 2 + 0.5f, yb, 3, 0, 1, x0 + e.BU * s / 2 + 4, yb - 2);
        // Text alone is enough for P5, and for P8 without a half profile: the extension lines of
        // the height dimension already lead to those edges.
        text(x0 - breitest * s / 2 - 10.5f, yb - 2, "P5");
        punkt(xc, yFuß - 0.5f, 3, -3, 2, x0 + (e.AS / 2 + e.TS1) * s + 4.5f, yFuß - 5.5f);
        punkt(x0 - (e.AS + e.TS2) * s / 2, yFuß - 0.5f, -3, -3, 6,
              x0 - (e.AS / 2 + e.TS2) * s - 6.5f, yFuß - 5.5f);
        if (nachInnen) {
            linie(x0 + (ASs + e.TS1) * s / 2, yKopf + 0.5f, -3, 3);
            textbis(x0 + (ASs / 2 + e.TS1) * s - 2.5f, yKopf + 1.8f, "P3");
            punkt(x0 - (ASs + e.TS2) * s / 2, yKopf + 0.5f, 3, 3, 7,
                  x0 - (ASs / 2 + e.TS2) * s + 2.5f, yKopf + 1.8f);
        } else {
            if (halb)
                punkt(x0 + (ASs + S) * s / 2, y0 + T * s + 0.5f, 3, 3, 3,
                      x0 + (ASs / 2 + S) * s + 3.5f, y0 + T * s + 1.8f);
            else
                punkt(x0 + (ASs + e.TS1) * s / 2, yKopf + 0.5f, 3, 3, 3,
                      x0 + (ASs / 2 + e.TS1) * s + 4.5f, yKopf + 1.8f);
            // Keeps P7 level with P3, which sits under the rolled flange when there is a half
            // profile.
            const float yP3 = halb ? y0 + T * s + 1.8f : yKopf + 1.8f;
            punkt(x0 - (ASs + e.TS2) * s / 2, yKopf + 0.5f, -3, 3, 7,
                  x0 - (ASs / 2 + e.TS2) * s - 6.5f, yP3);
        }
        if (halb) {
            const float xr = xc + B * s / 2;
            linie(xr, y0, 4, -4);
            linie(xr, y0, 4, 0);
            text(xr + 2, y0 - 8, "1/2 " + bild.felder.profilserie);
            text(xr + 4, y0 - 5, bild.felder.profilgröße);
            text(xr + 4, y0 - 2, "P4");
            // Starts P8's pointer left of whichever plate reaches further out.
            const float xl = std::min(xr - BOs * s, x0 - e.BU * s / 2);
            punkt(xl - 6, y0, 12, 0, 8, xl - 11, y0 - 2);
        } else {
            // Stretches P4's pointer past a wider bottom plate, so its label lines up with P1's.
            // BOs 400, BU 600 and s 0.1 give 10 + 3 = 13.
            const float lang = BOs > e.BU ? 3 : (e.BU - BOs) * s / 2 + 3;
            punkt(x0 + BOs * s / 2 + 0.5f, y0, lang, 0, 4, x0 + breitest * s / 2 + 4, y0 - 2);
            text(x0 - breitest * s / 2 - 10.5f, y0 - 2, "P8");
        }

        // Stiffeners: points, position dimensions, sizes; each size keeps clear of the texts
        // of the stiffeners before it.
        std::vector<Feld> belegt;
        // Must run upwards: slots 1 and 3 share one web, 2 and 4 the other, and each size text has
        // to avoid the fields collected so far.
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k]) continue;
            if (k == 5) {
                schrift(8);
                linie(x0, y0, 2, core::einfacherKasten(K) ? -2 : 2);
                int nummer = 0;
                // The number equals 9 plus the count of web stiffeners the code has: none for 6,
                // two for 3, four for 5, and K - 6 turns 16 to 19 into 10 to 13. Zero prints no
                // number.
                switch (K) {
                    case 6:
                    case 36:
                        nummer = 9;
                        break;
                    case 3:
                    case 37:
                        nummer = 11;
                        break;
                    case 5:
                    case 39:
                        nummer = 13;
                        break;
                    default:
                        nummer = K >= 16 && K <= 19 ? K - 6 : 0;
                }
                if (nummer > 0) {
                    if (core::einfacherKasten(K))
                        text(x0 + 2, y0 - 4, "P" + std::to_string(nummer));
                    else
                        text(x0 + 3, y0 + 1, "P" + std::to_string(nummer));
                }
                schrift(6);
                obersteifengröße(steifeneinzeilig(e, 5), x0, y0 + (e.TO + e.L1[5]) * s, belegt);
                continue;
            }
            const bool steg1 = k % 2 == 1;
            schrift(7);
            kastensteifenpunkt(e, s, x0, k, yk(k), dk(k), e.TS1, e.TS2);
            const bool obere = k <= 2;
            const float yvon = obere ? y0 + e.TO * s : yk(k - 2);
            // The first stiffener of a web is measured from the top plate, the next from the one
            // above it (k - 2). With HS 1000, pos 75 and 50 give 250 each.
            const float wert =
                obere ? (100 - e.pos[k]) / 100 * e.HS : (e.pos[k - 2] - e.pos[k]) / 100 * e.HS;
            if (alpha == 0) {
                const float xm = steg1 ? x0 + ASs * s / 2 - 3 : x0 - ASs * s / 2 + 3;
                common::zeichnemaßwert(xm, yvon, wert, s, 2);
                // The field is stored before this stiffener's own size text is placed, so that
                // text keeps clear of it too.
                belegt.push_back(common::maßwertfeld(xm, yvon, wert, s, 2));
            } else if (steg1 || !core::untergurtkastenOderKeiner(K)) {
                const float seite = steg1 ? 1.0f : -1.0f;
                const float xo = x0 + seite * (breitest * s / 2 + 1);
                if (obere)
                    linie(xo + seite, y0 + e.TO * s, x0 + seite * BOs * s / 2 - xo - seite, 0);
                // Inner face of the sloping web at the stiffener's height, where the extension
                // line from outside ends.
                const float xsteg =
                    x0 + seite * (ASs * s / 2 - e.HS * tana * (100 - e.pos[k]) / 100 * s);
                linie(xo + seite, yk(k), xsteg - xo - seite, 0);
                common::zeichnemaßwert(xo, yvon, wert, s, 2);
                belegt.push_back(common::maßwertfeld(xo, yvon, wert, s, 2));
            }
            schrift(6);
            if (steg1)
                steifengröße(e, k, x0 + e.AS * s / 2 + dk(k) - e.L1[k] * s - 0.5f, yk(k) - 1, true,
                             &belegt);
            else if (!core::untergurtkastenOderKeiner(K))
                steifengröße(e, k, x0 - e.AS * s / 2 - dk(k) + e.L1[k] * s + 0.5f, yk(k) - 1, false,
                             &belegt);
        }
        // These codes have no St5 to carry the point at the middle of the top plate, so it is
        // drawn here, numbered by the same count: 9, 11 or 13.
        if (K == 31 || K == 33 || K == 35) {
            schrift(8);
            linie(x0, y0, 2, 2);
            text(x0 + 3, y0 + 1, "P" + std::to_string(K == 31 ? 9 : K == 33 ? 11 : 13));
        }
        // Two more points for the half profile, numbered on from n: its web's joint with the web
        // plate at H / 2, and its flange's joint with the top plate. With n = 2 they are 11 and
        // 12.
        if (halb) {
            const float yh = y0 + H * s / 2 - 0.5f;
            punkt(xc, yh, 3, 3, n + 9, x0 + (e.AS / 2 + e.TS1) * s + 1, yh + 3);
            const float xj = x0 + (e.AS - B) * s / 2;
            punkt(xj, y0 + e.TO * s, -2.5f, 2.5f, n + 10, xj - 2.5f, y0 + e.TO * s + 2.5f);
        }
        // zs counts upwards from mid-thickness of the bottom plate: TO 10, HS 1000, TU 12 and zs
        // 500 put the cross 516 below the top edge, before scaling.
        common::zeichneachsenkreuz(x0 + bild.ys * s, y0 + (e.TO + e.HS + e.TU / 2 - bild.zs) * s,
                                   bild.apsi);
    });
}

}  // namespace torvel::sectioncalc
