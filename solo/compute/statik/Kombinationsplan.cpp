/*
 * Decides which running numbers of a combination group are built and in which variants, then has
 * the matching builder fill rows 15 and 16. The plan functions read Kombinationsplan alone; the
 * building side reads Kombinationswerte and keeps what changes in Kombinationszustand.
 * gruppenbeschleunigung has to run before the combinations of a group, because B1 and B3 take
 * their accelerations from that state.
 */
#include "solo/compute/statik/Kombinationsplan.h"

#include <cmath>

#include "project/compute/Antriebsbeschleunigung.h"

namespace torvel::solo::statik {

using core::Krantyp;

bool führendeskopfende(int16_t führung, int16_t kt, core::Krantyp krantyp) {
    return führung == 0 || führung == kt || krantyp == Krantyp::einträgerHängekran;
}

int16_t kombinationsanzahl(const Kombinationsplan& p, int16_t gruppe) {
    if (gruppe == 1) return 3;
    if (gruppe == 3) return 8;
    if (p.teil == Nachweisteil::kragarm) return p.hallenbetrieb ? 0 : 3;
    if (p.teil == Nachweisteil::anschluss && p.hallenbetrieb) return 0;
    return 9;
}

bool kombinationgebaut(const Kombinationsplan& p, int16_t gruppe, int16_t lfindex) {
    // The count also rules out whole cases: an indoor connection has 0 in group B and so gets no
    // B5, and the cantilever outdoors stops at 3, short of 9.
    if (lfindex < 1 || lfindex > kombinationsanzahl(p, gruppe)) return false;
    if (gruppe == 1) return lfindex != 2;
    if (gruppe == 2) {
        if (lfindex == 1 || lfindex == 3) return !p.hallenbetrieb;
        return lfindex == 9;
    }
    switch (lfindex) {
        case 1:
            // A grounded load counts when any trolley has its factor.
            return p.fi2c[0] + p.fi2c[1] + p.fi2c[2] != 0;
        case 2:
            return false;
        // On the cantilever 6 is the emergency stop, which kombinationbauen shifts to builder 7.
        // Elsewhere it is the trolley buffer, left out for an end carriage when the other one
        // guides.
        case 6:
            if (p.teil == Nachweisteil::kragarm) return true;
            if (p.teil == Nachweisteil::anschluss)
                return p.ktanschluss == 1 && (p.führung <= 0 || p.führung == p.kt);
            return !(p.führung > 0 && p.führung != p.kt);
        case 8:
            return p.teil != Nachweisteil::kragarm;
        default:
            return true;
    }
}

std::vector<Schräglaufrolle> kombinationsvarianten(const Kombinationsplan& p, int16_t gruppe,
                                                   int16_t lfindex, bool fernstellung) {
    // Other combinations yield one default role, so a loop over the variants still runs once.
    if (gruppe != 2 || lfindex != 9) return {Schräglaufrolle{}};
    std::vector<Schräglaufrolle> v;
    const auto beide = [&](int16_t führungskraft, int16_t zeile, int16_t sinn) {
        Schräglaufrolle r;
        r.führungskraft = führungskraft;
        r.zeile = zeile;
        r.sinn = sinn;
        v.push_back(r);
        if (!fernstellung) return;
        r.katzen = static_cast<int16_t>(3 - p.kt);
        v.push_back(r);
    };
    // One guiding end carriage gives two variants, wheel flanges give four, and fernstellung
    // doubles either. For kt 1 on flanges the order is rail 1 with row 9, rail 2 with row 17,
    // first for sinn +1, then for −1.
    for (const int16_t sinn : {1, -1}) {
        if (p.führung != 0) {
            beide(0, 9, sinn);
            continue;
        }
        beide(p.kt, 9, sinn);
        beide(static_cast<int16_t>(3 - p.kt), Schnittkrafttabelle::schräglaufandererail, sinn);
    }
    return v;
}

bool gruppenbeschleunigung(const Kombinationswerte& w, Kombinationszustand& z) {
    z.accw = w.acc;
    z.beschleunigungw = w.beschleunigung;
    // verzw is written only for group B outdoors; in the other cases it keeps its earlier value.
    if (z.gruppe != 2 || w.legende.hallenbetrieb) return true;
    const project::Fahrbeschleunigungen b = project::antriebsbeschleunigung(
        w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, w.gesamtwindlast, w.puffer.gesamtmasse,
        w.puffer.gesamtlastmasse);
    z.accw = b.a1;
    z.beschleunigungw = b.a;
    z.verzw = b.a2;
    return !(z.accw < 0);
}

void kombinationbauen(Nachweisteil teil, const Kombinationswerte& w, Kombinationszustand& z,
                      Schnittkrafttabelle& t, int16_t pufferseite) {
    const Kombinationsdaten& d = w.daten;
    // The cantilever numbers the emergency stop 6 and C7 7; the others have the trolley
    // buffer at 6.
    const int16_t nummer = teil == Nachweisteil::kragarm && z.gruppe == 3 && z.lfindex >= 6
                               ? z.lfindex + 1
                               : z.lfindex;
    if (z.gruppe == 1) {
        if (z.lfindex == 1) kombiA1(d, t, w.acc, z.R);
        if (z.lfindex == 3) kombiA3(d, t, w.beschleunigung, z.filast, z.R);
        return;
    }
    if (z.gruppe == 2) {
        if (z.lfindex == 1) kombiB1(d, t, z.accw, z.R);
        if (z.lfindex == 3) kombiB3(d, t, z.beschleunigungw, z.filast, z.R);
        if (z.lfindex == 9) kombiB5(d, t, z.R, z.rolle.zeile, z.rolle.sinn);
        return;
    }
    switch (nummer) {
        case 1:
            kombiC1(d, t, z.filast, z.R);
            break;
        case 3:
            z.beschleunigunglfc3 = 0;
            kombiC3(d, t, {w.legende.hallenbetrieb, w.fstatpl, 0, 1}, z.filast, z.R);
            break;
        case 4: {
            const float m = w.puffer.gesamtmasse, ml = w.puffer.gesamtlastmasse;
            // The force that accelerates crane and rated load now moves the heavier test load.
            // With m 10000, ml 5000, fdynpl 1.1 and 0.3 m/s² this gives 15000 · 0.3 / 15500 ≈ 0.29
            // m/s².
            z.beschleunigunglfc3 = static_cast<float>((static_cast<double>(m) + ml) *
                                                      w.beschleunigung / (m + w.fdynpl * ml));
            // Masses of zero make the quotient 0 / 0, which must not reach the force rows.
            if (!std::isfinite(z.beschleunigunglfc3)) z.beschleunigunglfc3 = 0;
            kombiC3(d, t, {w.legende.hallenbetrieb, w.fdynpl, z.beschleunigunglfc3, 2}, z.filast,
                    z.R);
            break;
        }
        case 5: {
            Kranpuffer p = w.puffer;
            p.pufferfall = pufferseite;
            const Pufferergebnis e = kombiC4(d, t, p, z.R);
            z.puffergültig = e.gültig;
            z.pufferwegkr = e.pufferweg;
            // Without a valid share the earlier deceleration and φ7 stay. With one,
            // beschleunigungw no longer holds the drive's value, so gruppenbeschleunigung must run
            // again before a B3.
            if (e.gültig) {
                z.beschleunigungw = e.pufferverzögerung;
                z.fi7 = e.fi7;
            }
            break;
        }
        case 6:
            z.fi7 = kombiC4Katzpuffer(d, t, w.schika);
            break;
        case 7:
            kombiC6(d, t, w.notverz, z.filast, z.R);
            break;
        case 8:
            kombiC7(d, t, w.fiL, z.R);
            break;
        default:
            break;
    }
}

}  // namespace torvel::solo::statik
