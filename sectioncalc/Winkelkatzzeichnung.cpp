// Scaled drawing of the angle-trolley girder sections (codes 201 to 299).
#include <algorithm>
#include <cmath>

#include "common/Module3.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

void zeichnewinkelkatzpunkte(const Querschnittsbild& bild, float& start, float& unten, float code,
                             const Steifenflags& flags) {
    const int ganzcode = static_cast<int>(code);
    const bool profil = ganzcode > 220 && ganzcode < 230;
    const int K = profil ? ganzcode - 10 : ganzcode;
    Eingaben e = lies(bild, flags, Schienenart::Keine, false);
    const auto& abm = bild.felder.abmessung;
    const float HS2 = zahl(abm[13]);
    const float SH2 = zahl(abm[15]);
    const float SB2 = zahl(abm[16]);
    const float H = zahl(bild.felder.hwert[0]);
    const float B = profil ? zahl(bild.felder.hwert[1]) : 0;
    const float S = zahl(bild.felder.hwert[2]);
    const float T = zahl(bild.felder.hwert[3]);
    gefangen([&] {
        const float BOs = profil ? e.BO + B : e.BO;
        const float s = maßstab(std::max(BOs, e.BU), e.HS);
        const float x0 = 135;
        const float y0 = start + e.SH * s + 5;
        start = y0;
        unten = y0 + (e.TO + e.HS + e.TU) * s + 5;
        const float xL = x0 - e.AS * s / 2;
        const float xR = x0 + e.AS * s / 2;
        const float xo = xL - e.TS1 * s;
        const float xc = xL - e.TS1 * s / 2;
        const float yT = y0 + e.TO * s;
        const float yU = y0 + (e.TO + HS2) * s;
        const float yUU = yU + e.TU * s;
        const float hP = profil ? H / 2 : e.TO;
        const float yF = y0 + (hP + e.HS) * s;
        const float UF = hP + e.HS - e.TO - HS2 - e.TU;
        auto yS = [&](int k) { return y0 + (e.TO + (100 - e.pos[k]) * HS2 / 100) * s; };

        strich(2);
        if (profil) {
            box(xc + B * s / 2, y0, -B * s, T * s);
            box(xc + B * s / 2, y0, e.BO * s, e.TO * s);
            box(xc - S * s / 2, y0 + T * s, S * s, (H / 2 - T) * s);
            box(xo, y0 + H * s / 2, e.TS1 * s, e.HS * s);
        } else {
            box(x0 - BOs * s / 2, y0, BOs * s, e.TO * s);
            box(xo, yT, e.TS1 * s, e.HS * s);
        }
        if (e.TS2 == 0) e.TS2 = e.TS1;
        box(xR, yT, e.TS2 * s, HS2 * s);
        box(xL + e.BU * s, yU, -e.BU * s, e.TU * s);
        box(xc - e.SB * s / 2, y0, e.SB * s, -e.SH * s);
        box(xo, yU + (e.TU - SB2) * s / 2, -SH2 * s, SB2 * s);
        int n = 0;
        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k]) continue;
            ++n;
            if (k == 5) {
                linie(x0, yT, 0, e.L1[5] * s);
                linie(x0, yT + e.L1[5] * s, e.L2[5] * s, 0);
            } else if (k % 2 == 1) {
                linie(xL, yS(k), e.L1[k] * s, 0);
                linie(xL + e.L1[k] * s, yS(k), 0, e.L2[k] * s);
            } else {
                linie(xR, yS(k), -e.L1[k] * s, 0);
                linie(xR - e.L1[k] * s, yS(k), 0, e.L2[k] * s);
            }
        }

        strich(1);
        schrift(8);
        const float xD = x0 + std::max(BOs, e.BU) * s / 2 + 5;
        common::zeichnemaßwert(xD, y0, e.TO + HS2 + e.TU, s, 2);
        linie(xD + 1, y0, x0 - BOs * s / 2 - xD + 1, 0);
        linie(xD + 1, yUU, x0 - e.BU * s / 2 - xD + 1, 0);
        const float yBU = yF + e.TU * s + 4;
        common::zeichnemaßwert(xo, yBU, e.BU + e.TS1, s, 1);
        linie(xo, yBU + 1, 0, -7);
        linie(xo + (e.BU + e.TS1) * s, yBU + 1, 0, -11);
        linie(xo, yF, 12, 0);
        unten = yF;
        common::zeichnemaßhilfslinien(xo + 11, yUU, xo + 11, yF, zahltext(UF), 5);
        common::zeichnemaßaußen(x0 + e.AS * s / 4, yU, e.TU, s, 4);
        common::zeichnemaßwert(xL, y0 + 0.88f * HS2 * s, e.AS, s, 1);
        const float yW = y0 - e.SH * s / 2 - 6;
        const float xa = profil ? xc - B * s / 2 : x0 - BOs * s / 2;
        if (profil || BOs != e.BU) {
            common::zeichnemaßwert(xa, yW, BOs, s, 1);
            linie(xa, yW - 1, 0, e.SH * s / 2 + 7);
            linie(xa + BOs * s, yW - 1, 0, e.SH * s / 2 + 7);
        }
        common::zeichnemaßaußen(xL, y0 + 0.8f * HS2 * s, e.TS1, s, 1);
        common::zeichnemaßaußen(xR, y0 + 0.8f * HS2 * s, e.TS2, s, 3);
        common::zeichnemaßaußen(x0 + e.AS * s / 4, yT, e.TO, s, 2);
        linie(xL, y0 - e.SH * s / 2, e.SB * s / 2 + 3, -2);
        text(xL + e.SB * s / 2, y0 - e.SH * s / 2 - 5.5f, zahltext(e.SB) + "x" + zahltext(e.SH));
        linie(xo - SH2 * s / 2, yU + e.TU * s / 2, -SH2 * s / 2, -SB2 * s);
        textbis(xo + SH2 * s / 2 - 3, yU - SB2 * s / 2 - 5, zahltext(SB2) + "x" + zahltext(SH2));

        linie(xL, yF, -4, 3);
        if (profil) linie(xL - 3, yF + e.TU * s + 1, 3, -3);
        text(xL - 7, yF + e.TU * s + 1, "P1");
        text(x0 + BOs * s / 2 + 7, yUU - 2, "P5");
        const float xd = xR + e.TS2 * s / 2;
        punkt(xd, yU, -3, -3, 6, xR - 5, yUU - 6);
        punkt(xc, yU, 3, -3, 2, xo + 3, yUU - 6);
        punkt(xd, yT + 0.5f, 3, 3, 7, xR + e.TS2 * s + 4.5f, yT + 1.8f);
        punkt(xc, yT + 0.5f, -3, 3, 3, xo - 6.5f, yT + 1.8f);
        text(x0 + BOs * s / 2 + 7, y0 - 2, "P8");
        punkt(xa + 0.5f, y0, -2.5f, 0, 4, xa - 6, y0 - 2);

        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k]) continue;
            if (k == 5) {
                schrift(8);
                punkt(x0, y0, 2, -2, K - 206, x0 + 2, y0 - 4);
                schrift(6);
                const std::string größe = steifeneinzeilig(e, 5);
                text(x0 - textbreite(größe) / 2, yT + e.L1[5] * s, größe);
                continue;
            }
            const bool steg1 = k % 2 == 1;
            const float yP = yS(k) - 0.5f;
            schrift(7);
            if (steg1)
                punkt(xc, yP, -3, 3, k == 1 ? 9 : 11, xo - 5, yP + 3);
            else
                punkt(xd, yP, 3, 3, k == 2 ? 10 : 12, xR + e.TS2 * s + 1, yP + 3);
            const bool obere = k <= 2;
            const float yvon = obere ? yT : yS(k - 2);
            const float wert =
                obere ? (100 - e.pos[k]) * HS2 / 100 : (e.pos[k - 2] - e.pos[k]) * HS2 / 100;
            common::zeichnemaßwert(steg1 ? xL + 3 : xR - 3, yvon, wert, s, 2);
            schrift(6);
            if (steg1)
                steifengröße(e, k, xL + e.L1[k] * s + 0.8f, yS(k) - 1, false);
            else
                steifengröße(e, k, xR - e.L1[k] * s - 0.5f, yS(k) - 1, true);
        }
        if (profil) {
            const float yJ = y0 + H * s / 2 - 0.5f;
            punkt(xc, yJ, -3, 3, n + 9, xo - 6, yJ + 3);
            punkt(xL + B * s / 2, yT, -2.5f, 2.5f, n + 10, xL + B * s / 2 - 2.5f, yT + 2.5f);
        }
        common::zeichneachsenkreuz(x0 + bild.ys * s, yU + (e.TU / 2 - bild.zs) * s, bild.apsi);
    });
}

}  // namespace torvel::sectioncalc
