/*
 * Picks the trolley at the section xK and computes the flange's stresses per kN of wheel load,
 * with all results written into the shared Statikkontext. flanschrechnen branches on the crane
 * type, and both branches run katzsuche first, because the geometry and wheel values are then read
 * at the trolley indices it stores. A false result means that the flange formulas refused the
 * geometry; sections that need no flange calculation return true and leave k.flansch as it was.
 */
#include "solo/compute/traeger/Flanschrechnung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Querschnittscode.h"
#include "solo/compute/traeger/Radlasten.h"
#include "statics/Flanschbiegung.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

// The flange values per kN; the flag is set when the formulas' range is left. False when the
// formulas cannot take the geometry (the values stay 0).
bool flanschwerte(Statikkontext& k, const project::Flanschgeometrie& g, bool hprofil,
                  bool flagauswerten) {
    std::vector<int16_t> meldungen;
    const auto f = project::flanschbiegungrechnen(hprofil, g, meldungen);
    // A refused geometry overwrites the stresses with zeros, so nothing of an earlier calculation
    // survives.
    k.flansch = f.value_or(project::Flanschspannungen{});
    // The flag is only raised here: a later call without messages leaves an earlier 1 standing.
    if (flagauswerten && !meldungen.empty()) k.flanschflag = 1;
    return f.has_value();
}

void katzsuche(Statikkontext& k) {
    Katzsuche s;
    suchetabellenindex(k.katzen, k.xK, k.krantyp, s);
    // s starts at zero, so a search that finds nothing yields trolley 0. The clamp keeps both
    // indices within the arrays of three trolleys.
    k.nachweiskatze = std::clamp<int16_t>(s.katzindex, 0, 2);
    k.maßgebendekatze = static_cast<float>(std::clamp<int16_t>(s.katzindex2, 0, 2));
}

bool unterflansch(Statikkontext& k) {
    const core::Querschnittscode c = k.qtyp;
    katzsuche(k);
    if (core::walzstegbandende(c)) return true;
    const auto kG = static_cast<std::size_t>(std::lround(k.maßgebendekatze));
    const Trägerdaten& g = k.träger;
    project::Flanschgeometrie geo;
    geo.n = k.katzl9[kG];
    geo.t = k.t8;
    geo.b = k.ugurtbreite;
    if (core::gewalzterSteg(c)) {
        geo.s = g.hprofilsteg;
        return flanschwerte(k, geo, true, false);
    }
    geo.s = k.t12;
    geo.l = g.steghöhe;
    geo.a = g.schottbreite;
    return flanschwerte(k, geo, project::gewalzterflansch(c), true);
}

bool winkelflansch(Statikkontext& k) {
    katzsuche(k);
    const Radpaar p = maßgebendesradpaar(k);
    const auto kR = static_cast<std::size_t>(k.nachweiskatze);
    const Trägerdaten& g = k.träger;
    // The trolley's buffer-stop measure turns the wheel moments into forces on the lever c.
    const float c = k.hatpufferstop ? statics::momentenhebel(g.schottbreite, g.ogurtbreite, k.t15,
                                                             k.katzl11[kR])
                                    : 0.0f;
    const statics::Winkelradlasten w = statics::winkelradlasten(p, k.katzl7[kR], k.katzl9[kR], c);
    k.W1 = w.wE;
    k.W2 = w.wH;
    k.W3 = w.wEa;
    k.W4 = w.wHa;
    // Lw must be set before the return below, since sections from code 200 on need it although
    // they get no flange stresses.
    k.Lw = lastausbreitung(k);
    k.spannungslänge = k.Lw;
    if (!core::unterWinkelkatzträgern(k.qtyp)) return true;
    project::Flanschgeometrie geo;
    geo.n = k.katzl11[kR];
    geo.t = k.t10;
    geo.b = g.ogurtbreite;
    geo.s = k.t15;
    geo.l = g.steghöhe;
    geo.a = g.schottbreite;
    return flanschwerte(k, geo, false, false);
}

}  // namespace

bool flanschinausbreitung(core::Querschnittscode c) {
    return !core::hProfilband(c) && !core::winkelkatzHProfilband(c);
}

Radpaar maßgebendesradpaar(const Statikkontext& k) {
    return statics::maßgebendesradpaar(k.anzahlkatzen, [&k](int t, int e) {
        // e up to 6 reads a wheel load, above 6 a wheel moment: e = 8 gives
        // katzradmoment[t][3][2].
        return e <= 6 ? k.katzradlast[t][3][e] : k.katzradmoment[t][3][e - 6];
    });
}

float lastausbreitung(const Statikkontext& k) {
    const float schiene = k.träger.schienenhöhe;
    // Diameter 400 gives 40, while 600 would give 60 and is held at 50. With t10 = 10 and a rail
    // of 40 the flange adds 2 · 50, so 40 becomes 140.
    float Lw = std::min(0.1f * k.katzraddm, 50.0f);
    if (flanschinausbreitung(k.qtyp)) Lw += 2 * (k.t10 + schiene);
    if (core::mitHProfil(k.qtyp)) Lw += 2 * (k.r4 + schiene);
    return Lw;
}

bool flanschrechnen(Statikkontext& k) {
    return k.krantyp == Krantyp::einträgerWinkelkatze ? winkelflansch(k) : unterflansch(k);
}

}  // namespace torvel::solo::statik
