/*
 * Proves the plates of a main girder against buckling for one set of point stresses. The section
 * code decides the path: rolled sections go through the H-profile lines, others through the box
 * group, and a two-cell section adds its third web. Where a web has a longitudinal limit, it is
 * computed first, because the transverse wheel-load line takes it for the interaction. Failure
 * flags are gathered upwards from line to result, and nothing is kept between calls.
 */
#include "duo/compute/traeger/Traegerbeulfelder.h"

#include <cmath>

#include "core/Querschnittscode.h"

namespace torvel::duo::statik {

namespace {

// A web panel under the transverse stress of the wheel load.
struct Querbeulfeld {
    float fy = 0, breite = 0, t = 0;
    float sigma1 = 0, sigma2 = 0;  // edge stresses in the order of the resistance
    float lastlänge = 0, feldlänge = 0, F = 0;
    int16_t von = 0, bis = 0;
};

// A null längs means there is no longitudinal panel to combine with: V stays empty and sx is not
// read.
Querbeulzeile querbeulzeile(const Querbeulfeld& q, const project::Beulgrenze* längs, float sx) {
    Querbeulzeile z;
    z.von = q.von;
    z.bis = q.bis;
    z.bestimmt = q.lastlänge > 0 && q.t > 0 && q.feldlänge > 0 && q.fy > 0;
    if (!z.bestimmt) {
        // Incomplete input counts as failed, so it cannot pass unnoticed; returning here also
        // avoids dividing by a zero length or thickness.
        z.versagt = true;
        return z;
    }
    // The factor 1000 turns kN into N: 50 kN over length 200 and thickness 10 gives 25.
    z.sigmay = static_cast<float>(1000.0 * q.F / q.lastlänge / q.t);
    z.grenze =
        project::querbeulgrenze(q.fy, q.breite, q.t, q.sigma1, q.sigma2, q.lastlänge, q.feldlänge);
    // The negated comparison makes a NaN fail as well, while a stress equal to R still passes.
    z.versagt = !(std::abs(z.sigmay) <= z.grenze.R);
    if (längs) {
        z.V = project::beulinteraktion(sx, *längs, z.sigmay, z.grenze);
        z.interaktionversagt = !(*z.V <= 1);
    }
    return z;
}

bool querversagt(const Querbeulzeile& q) { return q.versagt || q.interaktionversagt; }

}  // namespace

// Compression is negative: with -80 at point 4 and -100 at point 6, the outstand is proved towards
// point 6.
Hprofilbeulergebnis hprofilbeulen(const Hprofilbeulwerte& w, std::span<const float> sigma,
                                  core::Krantyp krantyp) {
    const auto s = [&](int16_t i) { return project::spannungspunkt(sigma, i); };
    // Top flange: the free edge of the outstand with the smaller stress; a tie takes point 4.
    const int16_t rand = s(4) > s(6) ? 6 : 4;
    Hprofilbeulergebnis e;
    const float c = (w.ogurtbreite - w.stegdicke) / 2;
    const project::Kragplattengrenze krag =
        project::kragplattengrenze(w.fyog, c, w.ogurtdicke, s(rand), s(3));
    e.programmierfehler = krag.programmierfehler;
    e.gurt = project::beulzeile(3, rand, sigma, krag.R, project::zweiträgerbeulen);
    const project::Beulgrenze steg =
        project::beulwertberechnen(w.fysteg, w.steghöhe, w.stegdicke, s(3), s(2));
    e.steg = project::beulzeile(2, 3, sigma, steg.R, project::zweiträgerbeulen);
    e.versagt = e.gurt.versagt || e.steg.versagt;
    if (!core::mitHängekatze(krantyp)) {
        // The values fill Querbeulfeld by position, so their order must follow its fields.
        e.quer = querbeulzeile({w.fysteg, w.steghöhe, w.stegdicke, s(3), s(2), w.lastlänge,
                                w.feldlänge, w.bemessungsradlast, 3, 2},
                               &steg, s(3));
        if (querversagt(*e.quer)) e.versagt = true;
    }
    return e;
}

Dreistegbeulergebnis dreistegbeulen(const Dreistegbeulwerte& w, std::span<const float> sigma) {
    Dreistegbeulergebnis e;
    // The top point is counted from the end of the point list: 14 points give point 11.
    e.steg = static_cast<int16_t>(w.punktanzahl - 3);
    const float ss = project::spannungspunkt(sigma, e.steg), s2 = project::spannungspunkt(sigma, 2);
    // Longitudinal stress only where the third web is compressed at its top.
    project::Beulgrenze längs;
    if (ss < 0) {
        längs = project::beulwertberechnen(w.fysteg3, w.Hs3, w.Ts3, ss, s2);
        e.längs = project::beulzeile(2, e.steg, sigma, längs.R, project::zweiträgerbeulen);
    }
    // This line is made even when the web top is in tension; the null pointer then keeps the unset
    // längs out of the interaction.
    e.quer = querbeulzeile({w.fysteg3, w.Hs3, w.Ts3, ss, s2, w.lastlänge, w.schottabstand,
                            w.bemessungsradlast, e.steg, 2},
                           e.längs ? &längs : nullptr, ss);
    e.versagt = (e.längs && e.längs->versagt) || querversagt(e.quer);
    return e;
}

// Absent parts do not count, so an empty result reports no failure.
bool Trägerbeulbefund::versagt() const {
    return (hprofil && hprofil->versagt) || (kasten && kasten->versagt) ||
           (dreisteg && dreisteg->versagt);
}

Trägerbeulbefund trägerbeulen(const Trägerbeulwerte& w, std::span<const float> sigma,
                              core::Krantyp krantyp) {
    const Kastenbeulwerte& k = w.kasten;
    Trägerbeulbefund b;
    if (core::walzträgercode(k.qtyp, true)) {
        Hprofilbeulwerte h;
        h.feldlänge = w.stützweite;
        h.fysteg = w.brücke == 2 ? k.fysteg2 : k.fysteg;
        h.fyog = k.fyog;
        h.steghöhe = k.steghöhe, h.stegdicke = k.stegdicke;
        h.ogurtdicke = k.ogurtdicke, h.ogurtbreite = k.ogurtbreite;
        h.lastlänge = k.lastlänge, h.bemessungsradlast = k.radlast;
        b.hprofil = hprofilbeulen(h, sigma, krantyp);
    } else {
        b.kasten = kastenbeulen(k, sigma, krantyp);
    }
    // This is not an alternative to the branch above: a two-cell box carries both kasten and
    // dreisteg.
    if (core::zweizellig(k.qtyp)) {
        Dreistegbeulwerte d;
        d.schottabstand = k.schottabstand;
        d.fysteg3 = w.fysteg3;
        // The third web's height comes from the box values, its thickness and strength from w
        // itself.
        d.Hs3 = k.Hs3, d.Ts3 = w.Ts3;
        d.punktanzahl = k.npu;
        d.lastlänge = k.lastlänge, d.bemessungsradlast = k.radlast;
        b.dreisteg = dreistegbeulen(d, sigma);
    }
    return b;
}

}  // namespace torvel::duo::statik
