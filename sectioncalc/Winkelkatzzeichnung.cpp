// Scaled drawing of the angle-trolley girder sections (codes 201 to 299).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/Zeichenelemente.h"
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
        // Every label keeps clear of the stiffener legs, the axis letters and the labels before
        // it: a dimension moves along its line, a point name around its leader's end.
        const float xAchse = x0 + bild.ys * s;
        const float yAchse = yU + (e.TU / 2 - bild.zs) * s;
        std::vector<Feld> belegt;
        for (const Feld& f : common::achsenkreuzfelder(xAchse, yAchse, bild.apsi))
            belegt.push_back(f);
        for (int k = 1; k <= 4; ++k) {
            if (!e.art[k]) continue;
            const float xw = k % 2 == 1 ? xL : xR;
            const float xe = k % 2 == 1 ? xL + e.L1[k] * s : xR - e.L1[k] * s;
            belegt.push_back({std::min(xw, xe), yS(k), std::max(xw, xe), yS(k) + e.L2[k] * s});
        }
        const float xd = xR + e.TS2 * s / 2;
        const std::vector<std::pair<std::pair<float, float>, int>> festepunkte{
            {{xL - 7, yF + e.TU * s + 1}, 1},
            {{x0 + BOs * s / 2 + 7, yUU - 2}, 5},
            {{xR - 5, yUU - 6}, 6},
            {{xo + 3, yUU - 6}, 2},
            {{xR + e.TS2 * s + 4.5f, yT + 1.8f}, 7},
            {{xo - 6.5f, yT + 1.8f}, 3},
            {{x0 + BOs * s / 2 + 7, y0 - 2}, 8}};
        for (const auto& [ort, nummer] : festepunkte)
            belegt.push_back(textfeld(ort.first, ort.second, "P" + std::to_string(nummer)));
        // A dimension at the first of its places whose text meets none of belegt.
        auto maßwert = [&](const std::vector<std::pair<float, float>>& orte, float länge,
                           int16_t code) {
            auto ort = orte.front();
            for (const auto& o : orte)
                if (frei(common::maßwertfeld(o.first, o.second, länge, s, code), belegt)) {
                    ort = o;
                    break;
                }
            common::zeichnemaßwert(ort.first, ort.second, länge, s, code);
            belegt.push_back(common::maßwertfeld(ort.first, ort.second, länge, s, code));
        };
        auto maßaußen = [&](const std::vector<std::pair<float, float>>& orte, float länge,
                            int16_t code) {
            auto ort = orte.front();
            for (const auto& o : orte)
                if (frei(common::maßaußenfeld(o.first, o.second, länge, code), belegt)) {
                    ort = o;
                    break;
                }
            common::zeichnemaßaußen(ort.first, ort.second, länge, s, code);
            belegt.push_back(common::maßaußenfeld(ort.first, ort.second, länge, code));
        };
        auto höhen = [&](float x, std::initializer_list<float> anteile) {
            std::vector<std::pair<float, float>> orte;
            for (float a : anteile) orte.emplace_back(x, y0 + a * HS2 * s);
            return orte;
        };
        auto breiten = [&](float y, std::initializer_list<float> anteile) {
            std::vector<std::pair<float, float>> orte;
            for (float a : anteile) orte.emplace_back(x0 + a * e.AS * s, y);
            return orte;
        };

        const float xD = x0 + std::max(BOs, e.BU) * s / 2 + 5;
        maßwert({{xD, y0}}, e.TO + HS2 + e.TU, 2);
        linie(xD + 1, y0, x0 - BOs * s / 2 - xD + 1, 0);
        linie(xD + 1, yUU, x0 - e.BU * s / 2 - xD + 1, 0);
        const float yBU = yF + e.TU * s + 4;
        maßwert({{xo, yBU}}, e.BU + e.TS1, 1);
        linie(xo, yBU + 1, 0, -7);
        linie(xo + (e.BU + e.TS1) * s, yBU + 1, 0, -11);
        linie(xo, yF, 12, 0);
        unten = yF;
        common::zeichnemaßhilfslinien(xo + 11, yUU, xo + 11, yF, zahltext(UF), 5);
        maßaußen(breiten(yU, {0.25f, 0.125f, 0.375f}), e.TU, 4);
        maßwert(höhen(xL, {0.88f, 0.94f, 0.82f, 0.76f, 0.7f}), e.AS, 1);
        const float yW = y0 - e.SH * s / 2 - 6;
        const float xa = profil ? xc - B * s / 2 : x0 - BOs * s / 2;
        if (profil || BOs != e.BU) {
            maßwert({{xa, yW}}, BOs, 1);
            linie(xa, yW - 1, 0, e.SH * s / 2 + 7);
            linie(xa + BOs * s, yW - 1, 0, e.SH * s / 2 + 7);
        }
        maßaußen(höhen(xL, {0.8f, 0.9f, 0.7f, 0.6f, 0.5f, 0.4f}), e.TS1, 1);
        maßaußen(höhen(xR, {0.8f, 0.9f, 0.7f, 0.6f, 0.5f, 0.4f}), e.TS2, 3);
        maßaußen(breiten(yT, {0.25f, 0.125f, 0.375f}), e.TO, 2);
        linie(xL, y0 - e.SH * s / 2, e.SB * s / 2 + 3, -2);
        const std::string schienetext = zahltext(e.SB) + "x" + zahltext(e.SH);
        const float ySchiene = y0 - e.SH * s / 2 - 5.5f;
        text(xL + e.SB * s / 2, ySchiene, schienetext);
        belegt.push_back(textfeld(xL + e.SB * s / 2, ySchiene, schienetext));
        linie(xo - SH2 * s / 2, yU + e.TU * s / 2, -SH2 * s / 2, -SB2 * s);
        const std::string seitenschiene = zahltext(SB2) + "x" + zahltext(SH2);
        const float xSeite = xo + SH2 * s / 2 - 3 - textbreite(seitenschiene);
        const float ySeite = yU - SB2 * s / 2 - 5;
        text(xSeite, ySeite, seitenschiene);
        belegt.push_back(textfeld(xSeite, ySeite, seitenschiene));

        linie(xL, yF, -4, 3);
        if (profil) linie(xL - 3, yF + e.TU * s + 1, 3, -3);
        for (const auto& [ort, nummer] : festepunkte)
            if (nummer == 1 || nummer == 5 || nummer == 8)
                text(ort.first, ort.second, "P" + std::to_string(nummer));
        punkt(xd, yU, -3, -3, 6, xR - 5, yUU - 6);
        punkt(xc, yU, 3, -3, 2, xo + 3, yUU - 6);
        punkt(xd, yT + 0.5f, 3, 3, 7, xR + e.TS2 * s + 4.5f, yT + 1.8f);
        punkt(xc, yT + 0.5f, -3, 3, 3, xo - 6.5f, yT + 1.8f);
        punkt(xa + 0.5f, y0, -2.5f, 0, 4, xa - 6, y0 - 2);

        for (int k = 1; k <= 5; ++k) {
            if (!e.art[k]) continue;
            if (k == 5) {
                schrift(8);
                punkt(x0, y0, 2, -2, K - 206, x0 + 2, y0 - 4);
                schrift(6);
                obersteifengröße(steifeneinzeilig(e, 5), x0, yT + e.L1[5] * s, belegt);
                continue;
            }
            const bool steg1 = k % 2 == 1;
            const float yP = yS(k) - 0.5f;
            schrift(7);
            // The point's name below its leader's end, or above it, or beside it.
            const std::string name =
                "P" + std::to_string(steg1 ? (k == 1 ? 9 : 11) : (k == 2 ? 10 : 12));
            const float h = texthöhe(name);
            if (steg1) {
                linie(xc, yP, -3, 3);
                platziere({{xo - 5, yP + 3},
                           {xo - 5, yP + 3 - h},
                           {xo - 5 - textbreite(name), yP + 3 - h / 2}},
                          name, belegt);
            } else {
                linie(xd, yP, 3, 3);
                const float xn = xR + e.TS2 * s + 1;
                platziere({{xn, yP + 3}, {xn, yP + 3 - h}, {xn + 3, yP + 3 - h / 2}}, name, belegt);
            }
            const bool obere = k <= 2;
            const float yvon = obere ? yT : yS(k - 2);
            const float wert =
                obere ? (100 - e.pos[k]) * HS2 / 100 : (e.pos[k - 2] - e.pos[k]) * HS2 / 100;
            maßwert({{steg1 ? xL + 3 : xR - 3, yvon}}, wert, 2);
            schrift(6);
            if (steg1)
                steifengröße(e, k, xL + e.L1[k] * s + 0.8f, yS(k) - 1, false, &belegt);
            else
                steifengröße(e, k, xR - e.L1[k] * s - 0.5f, yS(k) - 1, true, &belegt);
        }
        if (profil) {
            const float yJ = y0 + H * s / 2 - 0.5f;
            punkt(xc, yJ, -3, 3, n + 9, xo - 6, yJ + 3);
            punkt(xL + B * s / 2, yT, -2.5f, 2.5f, n + 10, xL + B * s / 2 - 2.5f, yT + 2.5f);
        }
        common::zeichneachsenkreuz(xAchse, yAchse, bild.apsi);
    });
}

}  // namespace torvel::sectioncalc
