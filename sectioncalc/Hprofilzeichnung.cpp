// Scaled drawing of the rolled or welded H-profile girder (codes 102, 103, 110).
#include <algorithm>
#include <array>
#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "core/Checked.h"
#include "core/Querschnittscode.h"
#include "platform/Drawing.h"
#include "sectioncalc/Hprofilquerschnitt.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "sectioncalc/Tabellen.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

namespace {
constexpr float viertel = 1.57079605f;
constexpr float halbkreis = 3.1415921f;
constexpr float dreiviertel = 4.71238815f;

void bogen(float x, float y, float r, float von, float bis) {
    common::ausgabe().Arc(x, y, r, von, bis);
}

// A number as the run-time conversion prints it: a leading blank for a value not negative.
std::string drucktext(float wert, bool mitBlank) {
    return (mitBlank && wert >= 0 ? " " : "") + zahltext(wert);
}
}  // namespace

void zeichnehprofil(const Hprofilquerschnitt& p, float& ytop, float& ynext,
                    const Hprofilvariante& v) {
    const int code = core::roundAwayTo<int>(p.qtyp).value_or(0);
    const bool untergurt = core::gewalztesHProfil(code);
    const bool bericht = v.bericht;
    const bool blank = v.zweiträger;
    const float H = p.H, B = p.B, S = p.S, T = p.T, R = p.R;
    const float RU = untergurt ? p.RU : R;
    const float HU = p.HU;
    const float BU = untergurt ? p.BU : B;
    const float SU = untergurt ? p.SU : S;
    const float TU = untergurt ? p.TU : T;
    const float hw = untergurt ? H - T - TU : H - 2 * T;
    // railh places the profile below the rail, kopfh and railw draw the rail.
    float railh = p.hR, kopfh = p.hR, railw = p.bR, fuß = 0;
    const bool listenschiene = (v.zweiträger || bericht) && core::walzprofilMitSchiene(code) &&
                               !p.schienemittragend && p.ASchHP != "A-Sch";
    if (listenschiene) {
        std::array<std::string, 8> werte;
        leseASchiene(p.pathtext, p.ASchHP, werte);
        kopfh = zahl(werte[3]);
        railw = zahl(werte[0]);
        fuß = zahl(werte[5]);
        if (!bericht) railh = kopfh;
    }
    gefangen([&] {
        const float k = maßstab(B, hw, 65);
        const float hk = k / 2;
        const float xc = 135;
        float y0 = ytop;
        if (core::walzprofilMitSchiene(code)) {
            y0 += railh * k;
            ytop = y0;
        }
        ynext = y0 + (T + H + TU) * k + 5 + (core::walzprofilMitSchiene(code) ? railh * k / 2 : 0);
        strich(2);
        box(xc - hk * B, y0, B * k, T * k);
        if (untergurt) {
            box(xc - hk * S, y0 + T * k, S * k, (hw - HU) * k);
            box(xc - hk * SU, y0 + (hw + T - HU) * k, SU * k, HU * k);
            box(xc - hk * BU, y0 + (hw + T) * k, BU * k, TU * k);
        } else {
            box(xc - hk * S, y0 + T * k, S * k, hw * k);
            box(xc - hk * B, y0 + (hw + T) * k, B * k, T * k);
        }
        const float r = R * k;
        const float ru = RU * k;
        const bool obenBögen = bericht || r > 1.5f;
        const bool untenBögen = ru > 1.5f;
        if (obenBögen) {
            bogen(xc - hk * S - r, y0 + T * k + r, r, 0, viertel);
            bogen(xc + hk * S + r, y0 + T * k + r, r, viertel, halbkreis);
        }
        if (bericht || untenBögen) {
            const float versatz = bericht                       ? (untergurt ? 0.5f : 0.3f)
                                  : v.zweiträger || v.einträger ? 0
                                                                : 0.3f;
            bogen(xc - hk * SU - ru - versatz, y0 + (hw + T) * k - ru, ru, dreiviertel, 0);
            bogen(xc + hk * SU + ru, y0 + (hw + T) * k - ru, ru, halbkreis, dreiviertel);
        }
        if (listenschiene) {
            box(xc - hk * railw, y0 - kopfh * k, railw * k, kopfh * k / 2);
            box(xc - hk * fuß, y0, fuß * k, -1);
            box(xc - 0.5f, y0 - 1, 1, -(kopfh * k / 2 - 1));
        } else if (core::walzprofilMitSchiene(code) && (!bericht || (railw > 0 && railh > 0))) {
            box(xc - hk * railw, y0, railw * k, -railh * k);
        }

        strich(1);
        schrift(8);
        if (obenBögen) {
            const float xa = xc + hk * S + r + 2, ya = y0 + T * k + r + 2;
            linie(xa, ya, -0.71f * r - 2, -0.71f * r - 2);
            const float tx = xc + hk * S + 0.3f * r, ty = y0 + T * k + 0.3f * r;
            linie(tx, ty, 0.3f, 2.5f);
            linie(tx, ty, 2.5f, 0.3f);
            linie(tx + 0.3f, ty + 2.5f, 2.2f, -2.2f);
            text(xa, ya, drucktext(R, blank));
        }
        if (untergurt && untenBögen) {
            const float xa = xc + hk * SU + ru + 2, ya = y0 + (hw + T) * k - ru - 2;
            linie(xa, ya, -0.71f * ru - 2, 0.71f * ru + 2);
            const float tx = xc + hk * SU + 0.3f * ru, ty = y0 + (hw + T) * k - 0.3f * ru;
            linie(tx, ty, 0.3f, -2.5f);
            linie(tx, ty, 2.5f, -0.3f);
            linie(tx + 2, ty - 0.3f, -1.8f, -1.8f);
            text(xa, y0 + hw * k - ru - 1, drucktext(RU, blank));
        }
        const float xd = xc - hk * B - 5;
        const float yUnten = y0 + (T + TU + hw) * k;
        common::zeichnemaßwert(xd, y0, T + TU + hw, k, 2);
        linie(xd - 1, y0, xc - hk * B - xd + 1, 0);
        linie(xd - 1, yUnten, xc - hk * BU - xd + 1, 0);
        const float yj = y0 + (H - HU - TU) * k;
        if (untergurt) {
            const float über = bericht ? 6 : 5;
            common::zeichnemaßwert(xc - hk * B, y0 - über, B, k, 1);
            linie(xc - hk * B, y0 - über - 1, 0, über + 1);
            linie(xc - hk * B + B * k, y0 - über - 1, 0, über + 1);
            if (bericht) {
                linie(xc - hk * B - 1, yj, hk * B + 6, 0);
                common::zeichnemaßwert(xc - hk * B, yj, HU + TU, k, 2);
            } else {
                linie(xc, yj, -(hk * BU + 5), 0);
                common::zeichnemaßwert(xc - hk * BU - 4, yj, HU + TU, k, 2);
            }
        }
        const float yb = yUnten + 6;
        common::zeichnemaßwert(xc - hk * BU, yb, BU, k, 1);
        linie(xc - hk * BU, yb + 1, 0, -7);
        linie(xc - hk * BU + BU * k, yb + 1, 0, -7);
        common::zeichnemaßaußen(xc - hk * S, y0 + 0.35f * hw * k, S, k, 3);
        if (untergurt) {
            const float ySU = bericht ? y0 + (hw - HU / 2) * k : y0 + (hw + T - 2 * HU / 3) * k;
            common::zeichnemaßaußen(xc - hk * SU, ySU, SU, k, 3);
        }
        if (untergurt || !bericht) common::zeichnemaßaußen(xc - 0.8f * hk * B, y0 + T * k, T, k, 2);
        if (untergurt || bericht)
            common::zeichnemaßaußen(xc - 0.8f * hk * BU, y0 + (hw + T) * k, TU, k, 4);
        if (core::walzprofilMitSchiene(code)) {
            const bool listentext = listenschiene && bericht;
            linie(xc, y0 - hk * kopfh, -hk * railw - 3, -2);
            const std::string schiene =
                listentext      ? "A" + zahltext(railw)
                : listenschiene ? p.ASchHP
                                : drucktext(railw, blank) + "x" + drucktext(railh, blank);
            text(xc - hk * railw - textbreite(schiene) - 0.5f, y0 - hk * railh - 5.5f, schiene);
        }
        const float yP1 = y0 + (hw + T + TU) * k;
        punkt(xc + hk * BU + 0.5f, yP1, 3, 0, 1, xc + hk * BU + 4, yP1 - 2);
        if (untergurt && !bericht)
            text(xc - hk * BU - 5, yP1 + 1, "P5");
        else
            text(xc - hk * B - 10.5f, yP1 - 2, "P5");
        punkt(xc, y0 + (hw + T) * k - 0.5f, -4, -4, 2, xc - 6.5f, y0 + (hw + T) * k - 7.5f);
        punkt(xc, y0 + T * k + 0.5f, -5, 5, 3, xc - 8.5f, y0 + T * k + 3.8f);
        punkt(xc + hk * B + 0.5f, y0, 3, 0, 4, xc + hk * B + 4, y0 - 2);
        text(xc - hk * B - 10.5f, y0 - 2, "P6");
        if (untergurt) {
            if (bericht)
                text(xc + 6, yj - 1.5f, "P7");
            else
                punkt(xc, yj, 4, 0, 7, xc + 6, yj - 2);
        }
        // The engine measures zs from the lower flange's mid-plane, as the sheet prints it.
        common::zeichneachsenkreuz(xc, y0 + (hw + T + TU / 2 - p.zs) * k, p.apsi);
    });
}

void zeichnehprofilpunkte(const Querschnittsbild& bild, float& start, float& unten, int16_t code) {
    const auto& h = bild.felder.hwert;
    Hprofilquerschnitt p;
    p.qtyp = code;
    p.H = zahl(h[0]);
    p.B = zahl(h[1]);
    p.S = zahl(h[2]);
    p.T = zahl(h[3]);
    p.R = zahl(h[4]);
    p.hR = zahl(h[5]);
    p.bR = zahl(h[6]);
    p.RU = zahl(h[7]);
    p.HU = zahl(h[8]);
    p.BU = zahl(h[9]);
    p.SU = zahl(h[10]);
    p.TU = zahl(h[11]);
    p.zs = bild.zs;
    p.apsi = bild.apsi;
    zeichnehprofil(p, start, unten, {});
}

}  // namespace torvel::sectioncalc
