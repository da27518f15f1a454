/*
 * Collects the wheel data that a girder's proofs start from. radlastwerte takes the governing
 * wheel from the flange or girder envelope, widens its load length by the section's own shares,
 * and passes it to einleitung, which fills the lines and L2 and may change rad.l again. For
 * bottom-flange trolleys the lines are then dropped and the local flange stresses computed, so the
 * order of these steps decides which lengths the later proofs see.
 */
#include "duo/compute/traeger/Radlasteinleitung.h"

#include <cstdio>

#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "duo/compute/traeger/Huellkurven.h"

namespace torvel::duo::statik {

namespace {

constexpr int32_t datum636 = 20230414;

float zahl(const std::string& t) { return static_cast<float>(core::textzuzahl(t)); }

using Art = Einleitungszeile::Art;

// The load-introduction lines of a wheel on the rail, L2 and the load length rad.l.
void einleitung(const Radlastvorgabe& v, float nahtabstand, Radlastwerte& w) {
    const Trägerwerte& t = *v.träger;
    const core::Querschnittscode q = v.qtyp;
    const int16_t i = v.brücke;
    const bool gewalzt = core::hProfilObergurt(q);
    Maßgebendesrad& rad = w.rad;
    auto& z = w.einleitung;
    // The weld distance enters as a percentage on the length: 10 gives c = 1.1.
    const float c = 1 + nahtabstand / 100;
    if (w.zweiebenen) z.push_back({Art::gurtkopf, 0});
    if (q.wert() != 110 && q.wert() != 120) {
        float h = t.schho + t.ogurtdicke;
        if (gewalzt) h = t.schho + t.hwerte[3][i];
        if (!core::einzellig(q)) h = t.schho + t.To3;
        z.push_back({Art::h, h});
    }
    if (!core::hProfilband(q)) z.push_back({Art::L, rad.l});
    if (gewalzt) {
        // L2 must be formed before rad.l is scaled, or c would act twice on the wheel's share.
        // With c = 1.1, rad.l = 100, hwerte[0] = 200 and hwerte[3] = 15, L2 is 1.1 · 270 = 297 and
        // rad.l becomes 110.
        w.L2 = c * (t.hwerte[0][i] + rad.l - 2 * t.hwerte[3][i]);
        rad.l = c * rad.l;
        z.push_back({Art::L, rad.l});
        z.push_back({Art::nahtkopf, 0});
        z.push_back({Art::h, t.hwerte[0][i] / 2 + t.schho});
        z.push_back({Art::L, w.L2});
        return;
    }
    w.L2 = rad.l;
    if (nahtabstand == 0) return;
    z.push_back({Art::nahtkopf, 0});
    // Older girder data adds the distance on both sides and leaves rad.l alone; newer data scales
    // both lengths. For rad.l = 100 and a distance of 10, the first gives L2 = 120 with rad.l =
    // 100, the second 110 for both.
    if (vordatum636(t.qudatum)) {
        w.L2 = rad.l + 2 * nahtabstand;
        z.push_back({Art::h, t.schho + t.ogurtdicke + nahtabstand});
    } else {
        w.L2 = c * rad.l;
        rad.l = w.L2;
        if (core::einzellig(q)) z.push_back({Art::h, t.schho + t.ogurtdicke});
        if (core::zweizellig(q)) z.push_back({Art::h, t.schho + t.To3});
    }
    z.push_back({Art::L, w.L2});
}

}  // namespace

bool vordatum636(const std::string& qudatum) {
    int t = 0, m = 0, j = 0;
    char p1 = 0, p2 = 0;
    if (std::sscanf(qudatum.c_str(), "%d%c%d%c%d", &t, &p1, &m, &p2, &j) != 5 || p1 != '.' ||
        p2 != '.')
        return false;
    // Year, month and day are packed so that plain integer order is date order: "13.04.2023" gives
    // 20230413 and lies before, the 14th itself does not.
    return j * 10000 + m * 100 + t < datum636;
}

Radlastwerte radlastwerte(const Radlastvorgabe& v) {
    Radlastwerte w;
    const Trägerwerte& t = *v.träger;
    const core::Querschnittscode q = v.qtyp;
    const int16_t i = v.brücke;
    const bool gewalzt = core::hProfilObergurt(q);
    const bool unterflansch = core::mitHängekatze(v.krantyp);
    Maßgebendesrad& rad = w.rad;

    if (gewalzt) {
        w.b1 = (t.hwerte[1][i] - t.hwerte[3][i]) / 2;
        w.b2 = t.ogurtbreite + w.b1 - t.schottbreite - t.steg2dicke;
    }
    if (unterflansch) {
        rad = hüllkurveflansch(i, v.katzen, v.katzspur);
    } else {
        rad = hüllkurveträger(i, v.katzen, t.schho, core::einzellig(q) ? t.ogurtdicke : t.To3,
                              v.katzspur);
        if (gewalzt) rad.l = static_cast<float>(rad.l + 2 * (t.hwerte[3][i] - t.ogurtdicke));
        rad.s = 1;
    }
    // 110 takes the diaphragm width, the band 111 to 120 does not.
    if (!core::walzprofilMitSchiene(q) && core::überEinfachenKästen(q) &&
        (!core::überGewalztemHProfil(q) || (core::überObergurtprofilband(q) && core::einzellig(q))))
        rad.l = static_cast<float>(rad.l + t.schottbreite);

    const float nahtabstand = zahl(t.nahtabstand);
    w.zweiebenen = nahtabstand != 0 || gewalzt;
    // This also runs for bottom-flange trolleys, because it sets L2 and the final rad.l besides
    // the lines that are cleared afterwards.
    einleitung(v, nahtabstand, w);
    if (!unterflansch) return w;
    // The load of a bottom-flange trolley spreads into no web: its lengths without lines.
    w.einleitung.clear();

    float n = 0;
    // A wheel index outside the trolley list leaves n at 0 instead of reading past the span.
    if (rad.k >= 0 && static_cast<std::size_t>(rad.k) < v.katzen.size())
        n = v.katzen[static_cast<std::size_t>(rad.k)].katzLi;
    const project::Flanschgeometrie g{
        n, t.ugurtdicke, t.ugurtbreite, t.stegdicke, t.schottbreite, t.steghöhe, t.flanschneigung};
    const auto f = project::flanschbiegungrechnen(project::gewalzterflansch(q), g, w.meldungen);
    if (f) w.flansch = *f;
    // Without a result flansch keeps its default values, so this flag has to be read before the
    // stresses are used.
    w.flanschnachgewiesen = f.has_value();
    return w;
}

}  // namespace torvel::duo::statik
