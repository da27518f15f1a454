/*
 * Splits each trolley's wheel loads into fixed and tilting parts, walks the working cycles with
 * them and gathers the sums behind the sc values. rechnekatzradspektrum drives this:
 * katzradlastteile builds the load table on the track from kippspur, achsversatz places the axles,
 * and one Passdaten record carries both into project::arbeitsspiel. The wheel sums start afresh
 * for each trolley while the rest of the sums run on, so the rail's value can be taken only after
 * the last trolley.
 */
#include "solo/compute/raeder/Katzradrechnung.h"

#include <algorithm>
#include <cmath>

namespace torvel::solo {

using core::Krantyp;

namespace {

// A zero divisor gives 0, so a load case whose two rows are both empty adds no tilting instead of
// inf or NaN.
float teile(float a, float b) { return b != 0 ? a / b : 0; }

}  // namespace

float kippspur(const Katzradspektrumeingaben& e) {
    return e.krantyp == Krantyp::einträgerWinkelkatze ? e.HW : e.bu - 2 * e.iR;
}

project::Radlastteile katzradlastteile(const Katzradspektrumeingaben& e, int t) {
    const Spektrumlaufkatze& k = e.katzen[t];
    project::Radlastteile r;
    r.radumfang = k.D * 3.141592f;
    r.radfaktor = k.z != 0 ? 2.0f : 1.0f;
    const float bT = kippspur(e);
    const auto& R = k.R;
    for (int z = 1; z <= 2; ++z) {
        auto& u = r.teile[2 * z - 1];
        auto& v = r.teile[2 * z];
        u[1] = v[1] = R[z][1];
        u[2] = v[2] = R[z][2];
        if (bT != 0) {
            // kg divided by 1000 and later multiplied by aK in m/s² gives kN. With eT 200, mT 500,
            // bT 100 and half the load on this row, the part is 0.5, and aK 0.4 makes 0.2 kN of
            // it.
            u[3] = teile(k.eT * k.mT / bT * R[z][1], R[1][1] + R[2][1]) / 1000;
            const float last = (k.mLAM + k.Q) * k.eQ / bT;
            u[4] = teile(last * R[z][2], R[1][2] + R[2][2]) / 1000;
            const float fall3 = teile(last * R[z][3], R[1][3] + R[2][3]) / 1000;
            if (fall3 > u[4]) u[4] = fall3;
        }
        v[3] = -u[3];
        v[4] = -u[4];
    }
    for (int u = 1; u <= 4; ++u) {
        const auto& p = r.teile[u];
        const float F = std::fabs((p[4] + p[3]) * e.aK) + (p[2] + p[1]);
        if (std::isfinite(F) && F > r.maxkatzradlast) r.maxkatzradlast = F;
    }
    return r;
}

std::pair<int32_t, int32_t> achsversatz(const Spektrumlaufkatze& k, float schienenschritt) {
    // Half the axle distance in rail steps: axles at 0 and 600 with a step of 100 give {-3, 3}. A
    // zero step ends as inf or NaN and is caught below; the 1e6 limit keeps the cast within
    // int32_t.
    const float x = -std::fabs(k.a1 - k.a2) / 2 / schienenschritt;
    if (!std::isfinite(x) || std::fabs(x) > 1e6f) return {0, 0};
    const auto X = static_cast<int32_t>(std::nearbyint(x));
    return {X, -X};
}

Katzradspektrumergebnis rechnekatzradspektrum(const Katzradspektrumeingaben& e) {
    Katzradspektrumergebnis ergebnis;
    const int n = std::clamp(e.anzahlkatzen, 0, 3);
    const float schienenschritt = e.span / 101;
    std::array<float, 3> Q{};
    for (int t = 0; t < n; ++t) Q[t] = e.katzen[t].Q;
    const auto äq = project::katzradlastäquivalent(n, Q, e.kQ, e.tragfähigkeit, e.kollektiv);
    const auto spiele = project::arbeitsspielsumme(n, e.fahrten);
    project::Passdaten p;
    p.fahrt = project::fahrkennwerte(e.kranweg0, e.vK, e.aK, e.vT, e.aT);
    p.schienenschritt = schienenschritt;
    p.acc = e.aK;
    // The return keeps the dead mass's tilting on the rail, and a return down the rail is
    // not cut at its far end.
    p.leerschiene = project::Leerschiene::wieRad;
    p.rückkappen = false;
    project::Katzradsummen summen;
    float maxalle = 0;
    for (int t = 0; t < n; ++t) {
        const Spektrumlaufkatze& k = e.katzen[t];
        const project::Radlastteile r = katzradlastteile(e, t);
        maxalle = std::max(maxalle, r.maxkatzradlast);
        summen.rad = {};
        p.radumfang = r.radumfang;
        p.radfaktor = r.radfaktor;
        p.versatz = achsversatz(k, schienenschritt);
        for (int s = 0; s <= 3; ++s) {
            if (äq[t][s] == 0) continue;
            const project::Radanteile anteile = project::katzradanteile(k.mLAM, k.Q, r, äq[t][s]);
            p.anteile = &anteile;
            // Stage 0 reads the trolley's own list, stages 1 to 3 read lists shared by the
            // trolleys: t = 1 takes fahrten[1] for s = 0 and fahrten[4] for s = 2.
            const int h = s == 0 ? t + 1 : s + 3;
            for (const project::Fahrtwerte& q : e.fahrten[h - 1]) {
                // The weight becomes a fraction of the whole: 25 percent, or 500 cycles out of
                // 2000, both give 0.25.
                float w = q[3];
                if (e.prozent)
                    w /= 100;
                else if (spiele[t] != 0)
                    w /= spiele[t];
                else
                    w = 0;
                project::arbeitsspiel(p, q, w, summen);
            }
        }
        ergebnis.sc[t] = project::katzradsc(summen.rad, r.maxkatzradlast, e.csumme, e.w3);
    }
    ergebnis.schiene = project::katzschienensc(summen, maxalle, e.csumme);
    return ergebnis;
}

}  // namespace torvel::solo
