/*
 * Runs the working cycles of each trolley over its wheels and condenses the sums into sc values.
 * For every trolley the load parts come first, then for each class with an equivalent payload the
 * wheel shares and axle offsets, which a pass structure hands to the cycle routine. The wheel sums
 * start afresh with each trolley, while the rail result is formed from the sums after the last
 * one.
 */
#include "duo/compute/raeder/Katzradrechnung.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "project/files/KranradSmc.h"

namespace torvel::duo {

namespace {

// CInt/CLng: to the nearest integer, a half to the even one; none out of range.
bool ganzzahl(float v, int32_t& ergebnis) {
    // The limit lies below the int32 range, so the cast is defined. On false the result keeps its
    // old value, which achsversatz relies on.
    if (!std::isfinite(v) || std::fabs(v) > 2147483000.0f) return false;
    ergebnis = static_cast<int32_t>(std::nearbyint(v));
    return true;
}

float teile(float a, float b) { return b != 0 ? a / b : 0; }

std::array<float, 3> lastwerte(const Katzradeingaben& e) {
    std::array<float, 3> lastwert{};
    for (int t = 0; t < 3; ++t) lastwert[t] = e.katzen[t].lastwert;
    return lastwert;
}

}  // namespace

Äquivalenttabelle katzlastäquivalent(const Katzradeingaben& e) {
    return project::katzlastäquivalent(e.anzahlkatzen, lastwerte(e), e.kQ, e.tragfähigkeit,
                                       e.kollektiv);
}

std::array<float, 6> arbeitsspielsumme(const Katzradeingaben& e) {
    return project::arbeitsspielsumme(e.anzahlkatzen, e.fahrten);
}

Radlastteile katzradlastteile(const Katzradeingaben& e, int t) {
    const Katzradkatze& k = e.katzen[t];
    Radlastteile r;
    // With a factor of 2 all four load parts of a wheel are halved.
    r.radfaktor = core::hängekran(e.krantyp) && k.katzLa != 0 ? 2.0f : 1.0f;
    r.radumfang = k.katzraddm * 3.141592f;
    // Suspension cranes: the trolley hangs below its rails.
    const float L7 = core::hängekran(e.krantyp) ? -k.katzL7 : k.katzL7;
    const float L9 = core::hängekran(e.krantyp) ? -k.KatzL9 : k.KatzL9;
    const auto& R = k.R;
    for (int w = 1; w <= 4; ++w) {
        // Wheels 1 and 2 form the positive pair, 3 and 4 the negative one; a is the first wheel of
        // the pair.
        const float s = w <= 2 ? 1.0f : -1.0f;
        const int a = w <= 2 ? 1 : 3;
        const int c = R[w][3] > R[w][2] ? 3 : 2;
        auto& p = r.teile[w];
        p[1] = R[w][1] / r.radfaktor;
        p[2] = R[w][c] / r.radfaktor;
        // A pair without load or a gauge of 0 has no share to shift.
        p[3] = teile(teile(s * k.katzmasse * L7, e.katzspur) * R[w][1], R[a][1] + R[a + 1][1]) /
               1000 / r.radfaktor;
        // Parts 3 and 4 are per unit of acceleration. Example: 10000 kg at a height of 200 over a
        // gauge of 2000 gives 1000; a wheel with 40 of the pair's 80 takes 500, over 1000 that is
        // 0.5.
        p[4] = teile(teile(s * (k.lastwert + k.katzlam) * L9, e.katzspur) * R[w][c],
                     R[a][c] + R[a + 1][c]) /
               1000 / r.radfaktor;
        // The absolute value covers acceleration in both directions.
        const float kandidat = p[1] + p[2] + std::fabs((p[3] + p[4]) * e.acc);
        if (kandidat > r.maxkatzradlast) r.maxkatzradlast = kandidat;
    }
    return r;
}

Radanteile katzradanteile(const Katzradkatze& k, const Radlastteile& r, float Qe) {
    return project::katzradanteile(k.katzlam, k.lastwert, r, Qe);
}

std::pair<int32_t, int32_t> achsversatz(const Katzradeingaben& e, int t, int k,
                                        float schienenschritt) {
    const auto& K = e.katzen;
    const float b = std::fabs(K[t].radort1 - K[t].radort2);
    int32_t a1 = 0;
    // Axles 3000 apart at a step of 200 give -7.5, rounded to -8, and the second axle mirrors it
    // with 8. A step of 0 has no finite quotient and ends in {0, 0}.
    if (!ganzzahl(-b / 2 / schienenschritt, a1)) return {0, 0};
    int32_t a2 = -a1;
    float d = 0;
    // The trolleys of a class stand end to end around the cycle's coordinate. In class 1 a trolley
    // 0 of length 2000 moves by -1000 / 200 = -5 points, so offsets -8 and 8 become -13 and 3.
    if (k == 1) d = (t == 0 ? -K[0].katzlänge : K[1].katzlänge) / 2 / schienenschritt;
    if (k == 2) d = (t == 1 ? -K[1].katzlänge : K[2].katzlänge) / 2 / schienenschritt;
    // In class 3 the middle trolley matches neither line and stays centred.
    if (k == 3 && t == 0) d = -(K[0].katzlänge + K[1].katzlänge) / 2 / schienenschritt;
    if (k == 3 && t == 2) d = (K[2].katzlänge + K[1].katzlänge) / 2 / schienenschritt;
    if (d != 0) {
        ganzzahl(static_cast<float>(a1) + d, a1);
        ganzzahl(static_cast<float>(a2) + d, a2);
    }
    return {a1, a2};
}

Katzradergebnis rechnekatzrad(const Katzradeingaben& e) {
    Katzradergebnis ergebnis;
    const int anzahl = std::clamp(e.anzahlkatzen, 0, 3);
    const float schienenschritt = e.span / 101;
    const Äquivalenttabelle äq = project::katzradlastäquivalent(e.anzahlkatzen, lastwerte(e), e.kQ,
                                                                e.tragfähigkeit, e.kollektiv);
    const std::array<float, 6> spiele = arbeitsspielsumme(e);
    Passdaten p;
    p.fahrt = project::fahrkennwerte(e.kranweg, e.vmax, e.acc, e.vmaxka, e.accka);
    p.schienenschritt = schienenschritt;
    p.acc = e.acc;
    Katzradsummen summen;
    float maxalle = 0;
    for (int t = 0; t < anzahl; ++t) {
        const Radlastteile r = katzradlastteile(e, t);
        maxalle = std::max(maxalle, r.maxkatzradlast);
        summen.rad = {};
        p.radumfang = r.radumfang;
        p.radfaktor = r.radfaktor;
        for (int k = 0; k <= 3; ++k) {
            if (äq[t][k] == 0) continue;
            const Radanteile anteile = katzradanteile(e.katzen[t], r, äq[t][k]);
            // Points to a local of this class pass, so the pointer may be used only within this
            // iteration.
            p.anteile = &anteile;
            p.versatz = achsversatz(e, t, k, schienenschritt);
            // Lists 1 to 3 belong to the single trolleys, 4 to 6 to the classes k = 1 to 3.
            const int g = k == 0 ? t + 1 : k + 3;
            for (const project::Fahrtwerte& q : e.fahrten[g - 1]) {
                // Percentages become fractions and daily counts are divided by the trolley's
                // total; with a total of 0 the count stays as it is.
                float n = q[3];
                if (e.prozent)
                    n /= 100;
                else if (spiele[t] != 0)
                    n /= spiele[t];
                arbeitsspiel(p, q, n, summen);
            }
        }
        ergebnis.sc[t] = katzradsc(summen.rad, r.maxkatzradlast, e.arbeitsspiele, e.ADKrRad3);
    }
    ergebnis.schiene = katzschienensc(summen, maxalle, e.arbeitsspiele);
    return ergebnis;
}

std::string sctext(float sc) { return project::katzsctext(sc); }

}  // namespace torvel::duo
