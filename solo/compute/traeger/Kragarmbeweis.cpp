/*
 * Proves the cantilevers of a suspension crane in two passes. kragarmbeweis first decides whether
 * the lengths call for a proof, then builds the load cases and combinations of each side and
 * stores every combination with its own copy of the table. wurzelbefunde runs afterwards over
 * those stored combinations and adds stresses, welds, stiffeners and buckling from the girder's
 * context. The first pass also marks the cantilever in the caller's Kombinationswerte before it
 * builds anything.
 */
#include "solo/compute/traeger/Kragarmbeweis.h"

#include <algorithm>
#include <cstddef>

#include "core/Querschnittscode.h"
#include "project/files/Girderpfad.h"
#include "solo/compute/statik/Statik.h"
#include "solo/files/Girder.h"

namespace torvel::solo::statik {

using core::Krantyp;

// The height correction takes precedence over the lengths. With a support distance of 10 000 the
// limit is 1 500: cantilevers of 1 400 and 1 600 still go on to the proof, because one of them is
// long enough.
Kragarmbefund kragarmbefund(float kragarm1, float kragarm2, float stützweite, float Hkorrwert) {
    if (Hkorrwert > 0) return Kragarmbefund::höhenkorrektur;
    const auto grenze = static_cast<float>(0.15 * stützweite);
    if (grenze > kragarm1 && grenze > kragarm2) return Kragarmbefund::zukurz;
    return Kragarmbefund::prüfen;
}

bool kragarmseiteprüfen(float Lk, float stützweite) {
    return !(static_cast<float>(0.2 * stützweite) > Lk);
}

// Both results lie half of ktrbreite outside the support, towards the free end. With cantilevers
// of 2 000, a support distance of 10 000 and ktrbreite 300, side 1 gives 1 850 and side 2 gives 12
// 150.
float kragarmwurzel(int16_t seite, float Lk, float stützweite, float kragarm1, float ktrbreite) {
    if (seite == 1) return Lk - ktrbreite / 2;
    return stützweite + kragarm1 + ktrbreite / 2;
}

float wurzelradfaktor(int16_t seite, float span, float kragarm1, float kragarm2, float ktrbreite,
                      const Radorte& radort, int16_t anzahlkatzen) {
    float faktor = 1;
    for (int k = 0; k < anzahlkatzen && k < 3; ++k)
        for (int w = 1; w <= 2; ++w) {
            const float x = radort[k][seite][w];
            // Distance from the root to the wheel, positive towards the free end. With kragarm1 2
            // 000, ktrbreite 300 and a wheel at 1 500, d is 350 and the factor becomes 0; a wheel
            // exactly at the root, 1 850, gives d = 0 and leaves 1.
            const float d =
                seite == 1 ? kragarm1 - ktrbreite / 2 - x : kragarm2 - ktrbreite / 2 - (span - x);
            if (0 < d && d < 500) faktor = 0;
        }
    return faktor;
}

namespace {

void seiterechnen(const Kragarmnachweisdaten& d, const Kombinationswerte& w, int16_t s,
                  Kragarmseite& e) {
    const float span = d.kern.span;
    // span includes both cantilevers, so 14 000 with two of 2 000 leaves 10 000 between the
    // supports.
    const float Ls = span - d.kragarm1 - d.kragarm2;
    const float Lk = s == 1 ? d.kragarm1 : d.kragarm2;
    e.geprüft = kragarmseiteprüfen(Lk, Ls);
    if (!e.geprüft) return;
    e.wurzelradfaktor = wurzelradfaktor(s, span, d.kragarm1, d.kragarm2, d.ktrbreite, d.kern.radort,
                                        d.anzahlkatzen);
    e.x0 = kragarmwurzel(s, Lk, Ls, d.kragarm1, d.ktrbreite);
    // A copy, because seite and x0 differ per side while d serves both sides.
    Kragarmdaten k = d.kern;
    k.seite = s;
    k.x0 = e.x0;
    Schnittkrafttabelle T;
    radkräfterechnen(k, T);
    if (!w.legende.hallenbetrieb) auflagerkräfte3(k, T);
    // Kept before the first combination is built, so that the side's table holds the load cases
    // alone; T itself goes on to be rewritten by each combination.
    e.T = T;
    const Kombinationsplan plan{
        Nachweisteil::kragarm, Krantyp::einträgerHängekran, w.legende.hallenbetrieb, 0, s, 0,
        w.legende.fi2c};
    // One state for all three groups: the direction factor last set in group A or B is still in it
    // when group C is stored.
    Kombinationszustand z;
    for (z.gruppe = 1; z.gruppe <= 3; ++z.gruppe) {
        // Running numbers, not combinations built: kombinationgebaut leaves some out below, so
        // kombinationen can be shorter than this number.
        const int16_t anzahl = kombinationsanzahl(plan, z.gruppe);
        e.anzahl[static_cast<std::size_t>(z.gruppe)] = anzahl;
        if (anzahl == 0) continue;
        // The group's accelerations must be in place before its first combination is built.
        e.beschleunigungnegativ[static_cast<std::size_t>(z.gruppe)] = !gruppenbeschleunigung(w, z);
        for (z.lfindex = 1; z.lfindex <= anzahl; ++z.lfindex) {
            if (!kombinationgebaut(plan, z.gruppe, z.lfindex)) continue;
            kombinationbauen(Nachweisteil::kragarm, w, z, T, s);
            z.kombizeile = kombinationszeile(T);
            if (z.gruppe != 3) z.richtungsfaktor = richtungsfaktor(z.kombizeile);
            // Stores copies of the state and the table as they stand now; the root's findings stay
            // empty until wurzelbefunde fills them.
            e.kombinationen.push_back({z, T, {}});
        }
    }
}

}  // namespace

Kragarmbeweis kragarmbeweis(const Kragarmnachweisdaten& d, Kombinationswerte& w) {
    Kragarmbeweis e;
    if (w.daten.kran.krantyp != Krantyp::einträgerHängekran ||
        static_cast<float>(d.kragarm1 + d.kragarm2) == 0)
        return e;
    // Set before the lengths are judged, so a correction or cantilevers too short still count as
    // nachgewiesen, with the reason in befund and no combinations.
    e.nachgewiesen = true;
    w.daten.kran.boolkragarm = true;
    const float Ls = d.kern.span - d.kragarm1 - d.kragarm2;
    e.befund = kragarmbefund(d.kragarm1, d.kragarm2, Ls, d.Hkorrwert);
    if (e.befund != Kragarmbefund::prüfen) return e;
    // Entry 0 of seiten keeps its defaults, so the side number serves as index and wurzelbefunde
    // finds nothing to do there.
    for (int16_t s = 1; s <= 2; ++s) seiterechnen(d, w, s, e.seiten[static_cast<std::size_t>(s)]);
    return e;
}

Kragarmnachweisdaten kragarmnachweisdaten(const Statikkontext& k) {
    Kragarmnachweisdaten d;
    Kragarmdaten& r = d.kern;
    r.span = k.span;
    kopieren(k.radort, r.radort);
    kopieren(k.katzradlast, r.katzradlast);
    r.anzahlkatzen = k.anzahlkatzen;
    r.anzahlpunktmassen = k.anzahlpunktmassen;
    kopieren(k.punktmassen, r.punktmassen);
    r.anzahlvertMassen = k.anzahlvertMassen;
    kopieren(k.vertMassen, r.vertMassen);
    r.h = k.h;
    r.zsmp = k.z;
    r.metergewicht = k.q;
    kopieren(k.katzl7, r.katzl7);
    kopieren(k.katzl8, r.katzl8);
    kopieren(k.katzwindfläche, r.katzwindfläche);
    r.lastwindfläche = k.lastwindfläche;
    r.v3 = k.v3;
    r.cabrücke = k.cabrücke;
    r.calast = k.calast;
    d.kragarm1 = k.kragarm1;
    d.kragarm2 = k.kragarm2;
    d.ktrbreite = k.kt.ktrbreite;
    d.Hkorrwert = k.Hkorrwert;
    d.qtyp = k.qtyp;
    d.v2025 = k.v2025;
    d.anzahlkatzen = k.anzahlkatzen;
    return d;
}

bool Wurzelbefund::nahtversagt() const {
    // An empty list does not fail, which covers the sections that get no weld blocks.
    return std::ranges::any_of(nähte, &project::Nahtblock::versagt);
}

bool Wurzelbefund::versagt() const {
    return vergleich.befund.versagt || steifen.versagt() || nahtversagt() || beulen.versagt();
}

Wurzelbefund wurzelbefund(const Statikkontext& k, const Kragarmseite& e,
                          const Kragarmkombination& c) {
    const Kombinationszustand& z = c.z;
    const Winkelkatzwerte R{};
    Wurzelbefund b;
    b.spannungen = trägerspannungen(k, c.T, z.kombizeile, R);
    b.vergleich = trägervergleich(k, b.spannungen);
    // In the other combinations steifen keeps geprüft false and an empty list, so it adds no
    // failure to versagt.
    if (z.gruppe == 1 && z.lfindex == 1)
        b.steifen = steifenprüfung(project::girderpfad(k.pathakt), k.qtyp, k.krantyp,
                                   b.spannungen.σ, k.girderquelle);
    if (!core::walzprofilfamilie(k.qtyp))
        b.nähte = kragarmnähte(k, b.spannungen, z.kombizeile, e.wurzelradfaktor, z);
    b.beulen = trägerbeulen(k, b.spannungen.σ, R[static_cast<std::size_t>(z.kombizeile)]);
    return b;
}

void wurzelbefunde(const Statikkontext& k, Kragarmbeweis& b) {
    for (Kragarmseite& e : b.seiten)
        for (Kragarmkombination& c : e.kombinationen) c.wurzel = wurzelbefund(k, e, c);
}

}  // namespace torvel::solo::statik
