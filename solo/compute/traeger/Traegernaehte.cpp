/*
 * Turns the girder's section data, point stresses and wheel forces into weld blocks, in the order
 * they are printed. trägernähte picks the route: the angle trolley goes to winkelnähte, other
 * cranes get one web weld block on box codes and none elsewhere. Each route then splits on v2025,
 * since the older proof takes yield strengths and the 2025 one takes limits already converted by
 * widerstandsgrenzerechnen plus the weld's fybrnaht. The small block functions only map named
 * values onto the shared project proofs, and kragarmnähte feeds the same path with wheel forces of
 * its own.
 */
#include "solo/compute/traeger/Traegernaehte.h"

#include <cmath>

#include "core/Querschnittscode.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "solo/compute/traeger/Traegerbemessung.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::solo {

using core::Krantyp;

// The trailing false selects the proof before the 2025 edition, which is why both yield strengths
// travel with the stresses.
project::Nahtblock winkelverhältnisblock(const Winkelverhältniswerte& w) {
    project::Nahtwerte n;
    n.qtyp = 0;  // a single-web section: point 3 alone
    n.sigma = w.sigma, n.tau = w.tau;
    n.fy1 = w.fy1, n.fy2 = w.fy2;
    n.a = w.nahtdicke;
    n.w = w.durchgeschweisst, n.d = w.doppelkehlnaht;
    n.t1 = w.dicke1, n.t2 = w.dicke2, n.l = w.länge, n.F = w.kraft;
    return project::kastennahtblock(n, false);
}

project::Nahtblock profilnaht2025block(const Profilnahtwerte& w) {
    // The shared weld takes the thinnest plate as its throat and the thinner of the others as
    // the plate of the shear stress: dicke1 stands in the throat's place.
    project::Nahtwerte n;
    n.punktanzahl = w.punktanzahl;
    n.tau = w.tau;
    n.a = w.dicke1, n.t1 = w.dicke2, n.t2 = w.dicke3;
    n.l = w.länge, n.F = w.kraft;
    n.fw = w.fybrnaht;
    n.sigmagrenz = w.sigmagrenz;
    return project::profilnahtblock(n, true);
}

// The two deductions change names on the way: abzug1 becomes l2 and abzug2 becomes c. Swapping
// them would still compile, as both are plain lengths.
project::Nahtblock stegnaht2025block(const Stegnahtwerte2025& w) {
    project::Stegnahtwerte n;
    n.variante = w.variante;
    n.tau = w.tau;
    n.sigmagrenz = w.sigmagrenz;
    n.F2 = w.kraft2, n.F6 = w.kraft6;
    n.a = w.nahtdicke, n.t1 = w.blechdicke;
    n.l1 = w.länge, n.l2 = w.abzug1, n.c = w.abzug2;
    n.fw = w.fybrnaht;
    return project::stegnahtblock(n, true);
}

// Evaluates point 3 alone, taking just its shear stress from tau; tau must therefore reach index
// 3.
project::Naht2025 winkelnahtrechnen(const Winkelnahtwerte& w) {
    return project::naht2025grenzrechnen(project::punktwert(w.tau, 3), w.sigmagrenz, w.fybrnaht,
                                         w.nahtdicke, w.blechdicke, w.länge, w.kraft);
}

// Assembles the block by hand instead of through a shared block function, so the edition flag, the
// weld strength and the verdict must be set here. The verdict is copied up from the single point,
// because the block would not otherwise show its failure.
project::Nahtblock winkelnahtblock(const Winkelnahtwerte& w) {
    project::Nahtblock b;
    b.art = project::Nahtblock::Art::kasten;
    b.v2025 = true;
    b.fw = w.fybrnaht;
    const project::Naht2025 n = winkelnahtrechnen(w);
    b.naht2025.punkte.push_back({3, n});
    b.naht2025.versagt = n.versagt;
    return b;
}

}  // namespace torvel::solo

namespace torvel::solo::statik {

namespace {

// Box codes: below 100 outside 50..60.
bool kastencode(core::Querschnittscode c) {
    return core::vorWalzprofilen(c) && !core::walzstegband(c);
}

// Codes with a rolled-profile part beside the web.

// The angle trolley's welds and ratios by section code and edition.
std::vector<project::Nahtblock> winkelnähte(const Statikkontext& k,
                                            const project::Punktspannungen& s, const Radkräfte& rk,
                                            float R) {
    const Trägerdaten& g = k.träger;
    const float fy12d = statics::widerstandsgrenzerechnen(k.fy12),
                fy15d = statics::widerstandsgrenzerechnen(k.fy15);
    // Rounding instead of truncating keeps a trolley number such as 1.9999 at index 2, where a
    // plain cast would give 1. The number must lie within katzl11.
    const float sk = k.katzl11[static_cast<std::size_t>(std::lround(k.maßgebendekatze))];
    // The weld of point 7 under the wheel, printed under the block before it.
    const auto naht7 = [&](float länge) {
        Stegnahtwerte2025 w;
        w.variante = 7;
        w.tau = s.τ;
        w.sigmagrenz = fy15d;
        w.kraft2 = rk.radkraft1;
        w.kraft6 = rk.radkraft2;
        w.nahtdicke = g.amassog;
        w.blechdicke = k.t15;
        w.länge = länge;
        w.abzug1 = g.schottbreite;
        w.abzug2 = sk;
        w.fybrnaht = k.fybrnaht;
        return stegnaht2025block(w);
    };
    // Profile codes are handled first and return in both editions, so the code below sees only
    // sections without an H profile.
    if (core::mitHProfil(k.qtyp)) {
        if (!k.v2025) {
            project::Nahtwerte w;
            w.qtyp = k.qtyp;
            w.punktanzahl = g.npu;
            w.sigma = s.σ;
            w.tau = s.τ;
            w.fy1 = k.fy12;
            w.fy2 = k.fyr;
            w.a = g.amassog;
            w.d = g.doppelkehlnaht;
            w.t1 = k.t12;
            w.t2 = k.r3;
            w.l = k.spannungslänge;
            w.F = R;
            return {project::profilnahtblock(w, false)};
        }
        // The order of the thicknesses matters: dicke1 must be the weld throat, as
        // profilnaht2025block passes it on as a. Plate 12 and r3 follow as the two joined
        // thicknesses.
        Profilnahtwerte w;
        w.punktanzahl = g.npu;
        w.tau = s.τ;
        w.sigmagrenz = fy12d;
        w.dicke1 = g.amassog;
        w.dicke2 = k.t12;
        w.dicke3 = k.r3;
        w.länge = k.spannungslänge;
        w.kraft = R;
        w.fybrnaht = k.fybrnaht;
        std::vector<project::Nahtblock> n{profilnaht2025block(w)};
        // Only codes with the profile at the top flange get the second weld, and its length grows
        // by r2: a flange width of 300 with r2 of 10 gives 310.
        if (core::hProfilObergurt(k.qtyp)) n.push_back(naht7(g.ogurtbreite + k.r2));
        return n;
    }
    if (!k.v2025) {
        Winkelverhältniswerte w;
        w.sigma = s.σ;
        w.tau = s.τ;
        w.fy1 = k.fy12;
        w.fy2 = k.fy10;
        w.nahtdicke = g.amassog;
        w.durchgeschweisst = g.ugurtnaht;
        w.doppelkehlnaht = g.doppelkehlnaht;
        w.dicke1 = k.t12;
        w.dicke2 = k.t10;
        w.länge = k.spannungslänge;
        w.kraft = R;
        return {winkelverhältnisblock(w)};
    }
    // The 2025 proof needs one plate thickness and no normal stress, so t10 and sigma, which the
    // older branch passes, are not handed over.
    Winkelnahtwerte w;
    w.tau = s.τ;
    w.sigmagrenz = fy12d;
    w.fybrnaht = k.fybrnaht;
    w.nahtdicke = g.amassog;
    w.blechdicke = k.t12;
    w.länge = k.spannungslänge;
    w.kraft = R;
    std::vector<project::Nahtblock> n{winkelnahtblock(w)};
    // The block for point 7 is appended after that of point 3 to keep the print order; here the
    // bare flange width is the length.
    if (core::vorHProfilband(k.qtyp)) n.push_back(naht7(g.ogurtbreite));
    return n;
}

}  // namespace

std::vector<project::Nahtblock> trägernähte(const Statikkontext& k,
                                            const project::Punktspannungen& s, const Radkräfte& rk,
                                            float R) {
    // This test must come before the box test: the angle trolley also has welds on codes that
    // kastencode rejects, and they would otherwise return empty.
    if (k.krantyp == Krantyp::einträgerWinkelkatze) return winkelnähte(k, s, rk, R);
    if (!kastencode(k.qtyp)) return {};
    const Trägerdaten& g = k.träger;
    const float katzl9 = k.katzl9[static_cast<std::size_t>(std::lround(k.maßgebendekatze))];
    if (!k.v2025) {
        project::Stegnahtwerte w;
        // Zero selects the same web weld here as variante 0 does in the 2025 branch.
        w.m = 0;
        w.sigma = s.σ;
        w.tau = s.τ;
        w.fy = k.fy12;
        w.F2 = rk.radkraft1;
        w.F6 = rk.radkraft2;
        w.a = g.amassug;
        w.t1 = k.t12;
        w.t2 = k.t8;
        w.l1 = k.ugurtbreite;
        w.l2 = g.schottbreite;
        w.c = katzl9;
        return {project::stegnahtblock(w, false)};
    }
    Stegnahtwerte2025 w;
    w.variante = 0;
    w.tau = s.τ;
    // The 2025 proof gets the converted limit of plate 12, while the older branch hands over the
    // raw fy12. Passing one in place of the other would shift the utilisation without any error.
    w.sigmagrenz = statics::widerstandsgrenzerechnen(k.fy12);
    w.kraft2 = rk.radkraft1;
    w.kraft6 = rk.radkraft2;
    w.nahtdicke = g.amassug;
    w.blechdicke = k.t12;
    w.länge = k.ugurtbreite;
    w.abzug1 = g.schottbreite;
    w.abzug2 = katzl9;
    w.fybrnaht = k.fybrnaht;
    return {stegnaht2025block(w)};
}

// Runs the cantilever's stresses through the girder's weld selection. Wheel forces are computed
// only when wurzelradfaktor is exactly 0; for any other value rk stays as constructed. The
// combination's load factor, acceleration and fi7 come from z, not from k, so z must belong to the
// same combination as s and kombizeile.
std::vector<project::Nahtblock> kragarmnähte(const Statikkontext& k,
                                             const project::Punktspannungen& s, int16_t kombizeile,
                                             float wurzelradfaktor, const Kombinationszustand& z) {
    Radkräfte rk;
    if (wurzelradfaktor == 0)
        rk = kombinationsradkräfte(
            k, kombizeile, radfaktoren(k, z.gruppe, z.lfindex, z.filast, z.beschleunigungw, z.fi7));
    // The angle trolley's force R is passed as 0, so its first weld block carries no wheel load
    // here; rk still reaches the point 7 weld.
    return trägernähte(k, s, rk, 0);
}

}  // namespace torvel::solo::statik
