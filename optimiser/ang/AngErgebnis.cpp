#include "optimiser/ang/AngErgebnis.h"

#include <cmath>

#include "core/Girdersatz.h"
#include "optimiser/ang/AngNaht.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/solo/SoloErgebnis.h"

namespace torvel::optimiser::ang {

std::vector<std::string> ERGEBNISSPEICHER(const AngRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w) {
    using solo::exponentzeile;
    using solo::WRITEFM;
    core::Einträgersatz g;
    g.winkelkatze = true;
    g.code = r.querschnittstyp.wert();
    g.winkel = WRITEFM(r.stegwinkel);
    std::string* maße[] = {&g.BO, &g.TO, &g.BU, &g.TU, &g.HS, &g.TS1, &g.AS, &g.TS2, &g.HS2};
    const float werte[] = {e.BO, e.TO, e.BU, e.TU, e.HS, e.TS1, e.AS, e.TS2, e.HS2};
    for (std::size_t i = 0; i < 9; ++i) *maße[i] = WRITEFM(werte[i]);
    g.mittragend = r.schienemittragend;
    g.schiene = {WRITEFM(r.schienenbreite), WRITEFM(r.schienenhoehe)};
    g.schienenwerte = {WRITEFM(r.schienenwert4), WRITEFM(r.schienenwert3)};
    for (int i = 1; i <= 5; ++i)
        g.hwert[static_cast<std::size_t>(i - 1)] = WRITEFM(r.hprofilwerte(i));
    solo::steifenschreiben(g, r, e, 5);
    g.zwbieg = WRITEFM(r.zwbieg);
    g.schottabstand = WRITEFM(r.schottabstand);
    g.schottdicke = WRITEFM(r.schottdicke);
    g.amassog = WRITEFM(w.anahtog);
    g.amassug = WRITEFM(w.anahtug);
    g.naht = WRITEFM(r.ausbreitungszuschlag);
    g.schienenhöhe = WRITEFM(r.schienenhoehe);
    g.schienenbreite = WRITEFM(r.schienenbreite);
    g.werkstoff = werkstoffnamen(r, e.index);
    const float fynaht = nahtgut(r, e.index);
    g.nahtmarke = WRITEFM(-fynaht);
    g.fy = WRITEFM(fynaht);
    g.doppelkehlnaht = r.doppelkehl;
    g.ugurtnaht = r.ugurtdurchgeschweisst;
    g.güte = textFeld(r.zguete, 20);
    while (g.güte.size() < 20) g.güte += ' ';
    g.gammasm = WRITEFM(r.gammasug);
    g.hmass = WRITEFM(r.schotthmass);
    g.profiltext = {r.hprofiltext1, r.hprofiltext2};
    g.profilwerkstoff = r.hprofilmaterial;
    g.bearbeiter = w.bearbeiter;
    g.datum = w.datum;

    const auto& q = w.s.q;
    const float YS = std::abs(q.YS) < 1.0e-6f ? 0.0f : q.YS;
    const float apsi = std::abs(q.ALPHA) < 1.0e-6f ? 0.0f : q.ALPHA;
    // A negative ZS line is followed by the shear centre in every reader; the search knows
    // none of its own, so the centroid stands there.
    solo::ergebnisschreiben(g, r, {q.F, q.AY, q.AZ, q.IT, q.IY, q.IZ, YS, q.ZS, apsi},
                            w.s.spannungspunkte, w.s.spannungspunktzahl);
    if (q.ZS < 0)
        for (float x : {YS, -q.ZS}) g.werte.push_back(solo::exponentzeile(x));
    return core::einträgersatzzeilen(g);
}

}  // namespace torvel::optimiser::ang
