/*
 * Proves the girder at the section xK for the load combinations of groups A, B and C.
 * trägerbemessung adds the wind outdoors, sets the accelerations of each group and builds its
 * combinations one after another in the single table k.T; each result keeps its own copy. A
 * Kombinationslauf carries factors and the direction sign from one combination to the next, so the
 * order of groups and numbers matters. Trolley indices, flange stresses and W1 to W4 are read from
 * the context, where flanschrechnen puts them, so that has to run first.
 */
#include "solo/compute/traeger/Traegerbemessung.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "project/files/Girderpfad.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/kopftraeger/Kopftraeger.h"
#include "solo/files/Girder.h"
#include "statics/Winkelrad.h"

namespace torvel::solo::statik {

using core::Krantyp;

// The highest running number of a group, not the number of combinations built, since
// kombinationentfällt filters them. Group B runs to 9 because the skewing combination has that
// internal number.
int16_t anzahlkombinationen(int16_t gruppe) {
    if (gruppe == 3) return 8;
    return gruppe == 2 ? 9 : 3;
}

bool kombinationentfällt(int16_t gruppe, int16_t lfindex, const Statikkontext& k) {
    // Number 2 is left out in each group. Indoors, what remains is 1 and 3 in group A, 9 in group
    // B and 3 to 7 in group C, with 1 as well if the fi2c values do not add up to 0.
    if (lfindex == 2) return true;
    // Group B: B1 and B3 outdoors, the skewing B5 (internal number 9) also indoors.
    if (gruppe == 2) return lfindex != 9 && (k.hallenbetrieb || (lfindex != 1 && lfindex != 3));
    if (gruppe != 3) return false;
    if (lfindex == 1) return k.fi2c[0] + k.fi2c[1] + k.fi2c[2] == 0;
    return lfindex > 7;
}

// Takes the row whose quantity 3 is larger in magnitude: 10 in row 15 against -12 in row 16 gives
// 16. Equal magnitudes give 15.
int16_t kombizeilewählen(const Schnittkrafttabelle& t) {
    const float a15 = std::fabs(t(3, 15)), a16 = std::fabs(t(3, 16));
    return a16 > a15 ? 16 : 15;
}

float prüflastbeschleunigung(const Statikkontext& k) {
    const double n = k.gesamtmasse + double{k.fdynpl} * k.gesamtlastmasse;
    if (n == 0) return 0;
    // The driving force of the normal load moves the heavier test load, so the acceleration falls.
    // With masses 10 000 and 5 000, an acceleration of 0.3 and fdynpl 1.2 this gives 15 000 · 0.3
    // / 16 000 = 0.281.
    return static_cast<float>((double{k.gesamtmasse} + k.gesamtlastmasse) * k.beschleunigung / n);
}

float winkelradkraft(const Statikkontext& k, int16_t kombizeile, const Winkelkatzwerte& R) {
    const auto i = static_cast<std::size_t>(k.nachweiskatze);
    const Trägerdaten& g = k.träger;
    const double a0 =
        statics::radhebel(k.qtyp, g.schottbreite, g.ogurtbreite, k.t12, k.r2, k.katzl11[i]);
    // R holds own weight and hoist load for row 15 at 1 and 2, for row 16 at 3 and 4. Its entries
    // 15 and 16 are read elsewhere with the row number itself.
    const float hub = kombizeile == 15 ? R[2] : R[4], eigen = kombizeile == 15 ? R[1] : R[3];
    return statics::winkelradkraft(a0, k.katzl10[i], k.katzl8[i], k.katzN[i], hub, eigen);
}

// Filled once at the start of a run, so the trolley index and W1 to W4 must be final by then;
// later changes in the context do not reach these data.
Kombinationsdaten kombinationsdaten(const Statikkontext& k) {
    Kombinationsdaten d;
    d.kran.krantyp = k.krantyp;
    d.kran.boolkragarm = k.boolkragarm;
    d.kran.risikobeiwert = k.risikobeiwert;
    Katzfaktoren& f = d.katzen;
    f.anzahlkatzen = k.anzahlkatzen;
    f.fi2 = k.fi2;
    f.fi2c = k.fi2c;
    f.fi5ka = k.fi5ka;
    f.deltaf = k.deltaf;
    f.fi5kr = k.fi5kr;
    f.fipos = k.fipos;
    f.katzindex = k.nachweiskatze;
    d.rad = {k.W1, k.W2, k.W3, k.W4};
    return d;
}

Kranpuffer kranpuffer(const Statikkontext& k) {
    const project::Antriebswerte& w = k.antrieb;
    Kranpuffer p;
    p.vmax = w.vmax;
    p.vpuffer = w.vpuffer;
    p.fpumax = w.fpumax;
    p.uMax = w.uMax;
    p.schi = w.schi;
    p.starreführung = k.starreführung;
    p.gesamtmasse = k.gesamtmasse;
    p.gesamtkatzmasse = k.gesamtkatzmasse;
    p.gesamtlastmasse = k.gesamtlastmasse;
    p.pufferfall = 0;
    p.span = k.span;
    p.stützweite = k.L;
    p.kragarm1 = k.kragarm1;
    p.kragarm2 = k.kragarm2;
    return p;
}

// The lists below fill Radkraftfaktoren by position: two factors for own weight, two for hoist
// load, two for the transverse part, then the common factor, the acceleration and the added
// moment. A1 thus multiplies own weight by 1.1 · 1.22 = 1.342 and hoist load by fi2 · 1.34.
Radkraftfaktoren radfaktoren(const Statikkontext& k, int16_t gruppe, int16_t lfindex, float filast,
                             float beschleunigungw, float fi7) {
    const float fi2 = k.fi2[static_cast<std::size_t>(k.nachweiskatze)];
    // The test load combinations 3 and 4 of group C take only 16 percent of the wind moment, and
    // none indoors.
    const float wind = k.hallenbetrieb ? 0.0f : static_cast<float>(0.16 * k.windmoment);
    if (gruppe == 1)
        return {lfindex == 1 ? 1.1f : 1.0f,
                1.22f,
                lfindex == 1 ? fi2 : filast,
                1.34f,
                k.fi5kr,
                1.34f,
                1.0f,
                k.beschleunigung,
                0};
    // B5 carries no acceleration and no dynamic factor; the wind stays.
    if (gruppe == 2 && lfindex == 9)
        return {1.0f, 1.16f, 1.0f, 1.22f, 0, 1.22f, 1.0f, 0, k.windmoment};
    if (gruppe == 2)
        return {lfindex == 1 ? 1.1f : 1.0f,
                1.16f,
                lfindex == 1 ? fi2 : filast,
                1.22f,
                k.fi5kr,
                1.22f,
                1.0f,
                beschleunigungw,
                k.windmoment};
    switch (lfindex) {
        case 1:
            return {1.1f, 1.1f, filast, 1.1f, 0, 1.1f, 1.0f, 0, 0};
        case 3:
            return {1.1f, 1.1f, 1.0f, 1.1f, 0, 1.1f, k.fstatpl, 0, wind};
        case 4:
            return {1.1f, 1.1f, filast, 1.1f, k.fi5kr, 1.1f, k.fdynpl, prüflastbeschleunigung(k),
                    wind};
        case 5:
            // fi7 and beschleunigungw are the buffer values that kombinationbilden has just
            // stored, so this combination must be built before its factors are asked for.
            return {1.0f, 1.1f, 1.0f, 1.1f, fi7, 1.1f, 1.0f, beschleunigungw, 0};
        case 6:
            return {1.0f, 1.1f, filast, 1.1f, k.fi5kr, 1.1f, 1.0f, k.notverz, 0};
        default:
            // The zeros in the transverse factors and the acceleration leave no transverse force
            // from acceleration.
            return {1.0f, 1.1f, k.fiL, 1.1f, 0, 0, 1.0f, 0, 0};
    }
}

Radkräfte kombinationsradkräfte(const Statikkontext& k, int16_t kombizeile,
                                const Radkraftfaktoren& f) {
    std::vector<Radkraftkatze> katzen;
    for (std::size_t i = 0; i < k.katzen.size() && i < 3; ++i)
        katzen.push_back({&k.katzen[i], k.katzl7[i], k.katzl8[i], k.katzl9[i], k.katzl10[i]});
    // The row number doubles as seitenwahl, so row 16 exchanges the two wheel forces. A result
    // refused for its lever or for a value that is not finite becomes two zero forces.
    return radkraftkombination(katzen, f, k.ugurtbreite, k.risikobeiwert, kombizeile)
        .value_or(Radkräfte{});
}

project::Punktspannungen trägerspannungen(const Statikkontext& k, const Schnittkrafttabelle& T,
                                          int16_t kombizeile, const Winkelkatzwerte& R) {
    const int n = k.träger.npu;
    // Room for at least 20 points even if the section has fewer, so that later steps can read
    // fixed point numbers; only the npu points are computed.
    project::Punktspannungen s(static_cast<std::size_t>(std::max(n, 20)));
    punktspannungen(T, kombizeile, k.träger.ehs, n, s, R[static_cast<std::size_t>(kombizeile)]);
    return s;
}

Vergleichswerte vergleichswerte(const Statikkontext& k, const project::Punktspannungen& s) {
    Vergleichswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.qtyp = k.qtyp;
    v.krantyp = k.krantyp;
    v.punktanzahl = k.träger.npu;
    v.fyug = k.fy8;
    v.fyog = k.fy10;
    v.fysteg = k.fy12;
    v.fysteg2 = k.fy15;
    v.fyzusatz = k.fyr;
    v.gammasmugwert = k.träger.gammasmugwert;
    return v;
}

Trägervergleich trägervergleich(const Statikkontext& k, const project::Punktspannungen& s) {
    Trägervergleich v;
    // The limits start at 0, and auslastung reads a limit of 0 as a point without a proof. Their
    // number also bounds the loop there.
    v.grenze.assign(32, 0.0f);
    // 200 names no form and is neither below the angle-trolley girders nor one of them.
    v.geprüft = core::unterWinkelkatzträgern(k.qtyp) || core::abWinkelkatzträgern(k.qtyp);
    if (core::unterWinkelkatzträgern(k.qtyp))
        v.befund = vergleichsbefund1(vergleichswerte(k, s), k.nurmax, v.grenze);
    else if (core::abWinkelkatzträgern(k.qtyp))
        v.befund = vergleichsbefund2(vergleichswerte(k, s), k.nurmax, v.grenze);
    return v;
}

project::Lokalbefund lokalbefund(const Statikkontext& k, const project::Punktspannungen& s,
                                 std::span<const float> grenze, const Radkräfte& rk) {
    // The edge distance belongs to the trolley whose wheel governs, which can be a neighbour of
    // nachweiskatze. The index is stored as a float and therefore rounded back.
    const auto kG = static_cast<std::size_t>(std::lround(k.maßgebendekatze));
    project::Lokalspannungswerte w;
    w.radlast1 = rk.radkraft1;
    w.radlast2 = rk.radkraft2;
    w.katzLi = k.katzl9[kG];
    w.ugurtbreite = k.ugurtbreite;
    w.schottbreite = k.träger.schottbreite;
    w.sigma = s.σ;
    w.stegpunkt = k.träger.npu;
    w.grenzspannung = grenze;
    w.fysteg1 = k.fy12;
    w.flansch = k.flansch;
    w.qtyp = k.qtyp;
    return project::lokalbefund1(w, k.nurmax);
}

Winkellokalbefund winkellokalbefund(const Statikkontext& k, const project::Punktspannungen& s,
                                    std::span<const float> grenze, float radkraft) {
    const Trägerdaten& g = k.träger;
    Winkellokalwerte w;
    w.radkraft = radkraft;
    w.randabstand = k.katzl11[static_cast<std::size_t>(k.nachweiskatze)];
    w.gurtbreite = g.ogurtbreite;
    // Below the H-profile codes the flange has no additional width, so r2 must not enter.
    w.zusatzbreite = core::vorHProfilband(k.qtyp) ? 0.0f : k.r2;
    w.stegabstand = g.schottbreite;
    w.sigma = s.σ;
    w.grenzspannung = grenze;
    w.fysteg = k.fy15;
    w.flansch = k.flansch;
    return winkellokalbefund(w);
}

bool Beweisrichtung::nahtversagt() const {
    return std::ranges::any_of(nähte, &project::Nahtblock::versagt);
}

Trägerschräglauf trägerschräglauf(const Statikkontext& k) {
    // The skewing forces as the end carriages' frame passes give them, on a copy of the wheel
    // loads those passes add to.
    Kranradlasten lasten = k.kranradlast;
    Kopfträgerrahmen r;
    kopfträgerrahmenrechnen(kopfträgerrahmendaten(k), lasten, r);
    Trägerschräglauf s;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 6; ++j) {
            s.tabelle[0][i][j] = r.schräglauftabelle1[i][j];
            s.tabelle[1][i][j] = r.schräglauftabelle2[i][j];
        }
    s.krantyp = k.krantyp;
    s.symmetrisch = k.krantyp == Krantyp::einträgerHängekran ||
                    (k.krantyp == Krantyp::einträgerUntergurtkatze && !k.KtAsymm);
    s.radstand = k.radstand;
    s.führungsweite = k.kt.führungsweite;
    s.SR = k.SR;
    s.ylage = k.ylage;
    s.führung = k.führung;
    s.gekoppelt = k.antrieb.mkoppelung == 1;
    s.stützweite = k.L;
    s.schnittort = k.xK;
    s.psi = k.krantyp == Krantyp::einträgerWinkelkatze ? k.träger.apsi : 0.0f;
    return s;
}

// Ranks the skewing variants by the largest ratio of von Mises stress to limit. Any failed proof
// adds 1000, so a variant at 0.8 with a failed weld counts 1000.8 and goes before one that passes
// at 0.95.
float auslastung(const Kombinationsbeweis& b) {
    float u = 0;
    bool versagt = false;
    for (const Beweisrichtung& r : b.richtungen) {
        // Rows left unproved hold only default values and must not take part.
        if (!r.bewiesen) continue;
        const Vergleichsbefund& v = r.vergleich.befund;
        for (int i = 1;
             i <= v.punktanzahl && static_cast<std::size_t>(i) < r.vergleich.grenze.size(); ++i) {
            const float grenze = r.vergleich.grenze[static_cast<std::size_t>(i)];
            if (!(grenze > 0)) continue;
            const auto n = static_cast<std::size_t>(i);
            const project::Vergleichspunkt p =
                project::vergleichspunkt(r.spannungen.σ[n], r.spannungen.τ[n], grenze);
            u = std::max(u, p.svm / grenze);
        }
        versagt = versagt || v.versagt || r.lokal.versagt || r.winkellokal.versagt ||
                  r.nahtversagt() || r.beulen.versagt();
    }
    return versagt ? u + 1000 : u;
}

namespace {

// The wind on girder, trolleys and load into rows 11 and 12 of T.
void windlast(Statikkontext& k) {
    Winddaten w;
    w.L = k.L;
    w.kragarm1 = k.kragarm1;
    w.kragarm2 = k.kragarm2;
    w.x = k.xK;
    w.maßgebendekatze = static_cast<int>(std::lround(k.maßgebendekatze));
    // Copies the whole position table as 36 consecutive values.
    std::copy(&k.radort[0][0][0], &k.radort[0][0][0] + 36, &w.radort[0][0][0]);
    w.anzahlkatzen = k.anzahlkatzen;
    w.h = k.h;
    w.d = k.z;
    w.e = k.krantyp == Krantyp::einträgerWinkelkatze ? k.träger.apsi : 0;
    std::copy(k.katzl7, k.katzl7 + 3, w.katzl7);
    // The height at which the load's wind acts comes from katzl9 on the angle trolley and from
    // katzl8 on the others.
    if (k.krantyp == Krantyp::einträgerWinkelkatze)
        std::copy(k.katzl9, k.katzl9 + 3, w.lasthöhe);
    else
        std::copy(k.katzl8, k.katzl8 + 3, w.lasthöhe);
    std::copy(k.katzwindfläche, k.katzwindfläche + 3, w.katzwindfläche);
    w.lastwindfläche = k.lastwindfläche;
    w.v3 = k.v3;
    w.cabrücke = k.cabrücke;
    w.calast = k.calast;
    w.krantyp = k.krantyp;
    const Windergebnis e = auflagerkräfte(w, k.T);
    // Both values are needed later: the total wind load for the accelerations of group B, the
    // moment for the wheel force factors. The wind must therefore be computed before the first
    // group.
    k.gesamtwindlast = e.gesamtwindlast;
    k.windmoment = e.kippterm;
}

// What the combinations of one run carry from one to the next.
struct Kombinationslauf {
    Statikkontext& k;
    Kombinationsdaten daten;
    Trägerschräglauf schräglauf;
    Winkelkatzwerte R{};
    // Handed to the builders that take the load factor and read again by radfaktoren, so both work
    // with the same value.
    float filast = 0;
    float richtungsfaktor = 0;
    bool seitenverhältnisklein = false;  // a transverse panel so far shorter than half its depth
};

// The builder of combination lfindex into rows 15 and 16 of T.
void kombinationbilden(Kombinationslauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    Schnittkrafttabelle& T = k.T;
    const Kombinationsdaten& d = l.daten;
    if (gruppe == 1 && lfindex == 1) kombiA1(d, T, k.acc, l.R);
    if (gruppe == 1 && lfindex == 3) kombiA3(d, T, k.beschleunigung, l.filast, l.R);
    if (gruppe == 2 && lfindex == 1) kombiB1(d, T, k.accw, l.R);
    if (gruppe == 2 && lfindex == 3) kombiB3(d, T, k.beschleunigungw, l.filast, l.R);
    if (gruppe == 2 && lfindex == 9) kombiB5Träger(d, T, l.R);
    if (gruppe != 3) return;
    switch (lfindex) {
        case 1:
            kombiC1(d, T, l.filast, l.R);
            break;
        case 3:
        case 4: {
            Prüflast p;
            p.hallenbetrieb = k.hallenbetrieb;
            p.prüfart = lfindex == 3 ? 1 : 2;
            p.prüffaktor = lfindex == 3 ? k.fstatpl : k.fdynpl;
            // The static test of number 3 runs without acceleration; the dynamic test of number 4
            // takes the one reduced for the heavier load. The value stays in the context because
            // the stored combination records it.
            k.beschleunigunglfc3 = lfindex == 3 ? 0 : prüflastbeschleunigung(k);
            p.prüfbeschleunigung = k.beschleunigunglfc3;
            kombiC3(d, T, p, l.filast, l.R);
            break;
        }
        case 5: {
            const Pufferergebnis e = kombiC4(d, T, kranpuffer(k), l.R);
            k.pufferwegkr = e.pufferweg;
            k.fi7 = e.fi7;
            // The buffer deceleration is the crane's acceleration of C4 and of the trolley
            // wheels' buffer combination.
            k.beschleunigungw = e.pufferverzögerung;
            k.beschleunigungp = k.beschleunigungw;
            k.beschleunigungprad = k.beschleunigungw;
            break;
        }
        case 6:
            kombiC6(d, T, k.notverz, l.filast, l.R);
            break;
        case 7:
            kombiC7(d, T, k.fiL, l.R);
            break;
        default:
            break;
    }
}

// The wheel forces of one direction: the flange's wheels for crane types 0 and 2, the angle
// trolley's design wheel force below code 200.
Radkräfte richtungsradkräfte(const Kombinationslauf& l, int16_t gruppe, int16_t lfindex,
                             int16_t kombizeile) {
    const Statikkontext& k = l.k;
    Radkräfte r;
    if (k.krantyp != Krantyp::einträgerWinkelkatze)
        r = kombinationsradkräfte(
            k, kombizeile, radfaktoren(k, gruppe, lfindex, l.filast, k.beschleunigungw, k.fi7));
    // The angle trolley has a single design wheel force; radkraft2 stays 0, and from code 200 on
    // both do.
    if (k.krantyp == Krantyp::einträgerWinkelkatze && core::unterWinkelkatzträgern(k.qtyp))
        r.radkraft1 = winkelradkraft(k, kombizeile, l.R);
    return r;
}

Kombinationsbeweis kombination(Kombinationslauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    kombinationbilden(l, gruppe, lfindex);
    Kombinationsbeweis b;
    b.gruppe = gruppe;
    b.lfindex = lfindex;
    // The table and R are copied because the next combination overwrites them.
    b.T = k.T;
    b.R = l.R;
    // Taken after the building step, since the test load and buffer combinations change these
    // values there.
    b.stand = {k.accw, k.beschleunigungw, k.beschleunigunglfc3, k.fi7};
    if (gruppe == 3 && lfindex == 5)
        b.pufferweg = {k.pufferwegkr, k.umax, project::pufferwegprüfen(k.pufferwegkr, k.umax)};
    // Other cranes prove only the row with the larger magnitude. The angle trolley starts at 15
    // and comes round again for 16.
    int16_t kombizeile = kombizeilewählen(k.T);
    if (k.krantyp == Krantyp::einträgerWinkelkatze) {
        kombizeile = 15;
        l.richtungsfaktor = 1.0f;
    }
    for (;;) {
        // Rows 15 and 16 alike: the angle trolley proves them once.
        const bool einmal =
            k.krantyp == Krantyp::einträgerWinkelkatze &&
            ((gruppe == 3 && (lfindex == 3 || lfindex == 7)) || (gruppe == 2 && lfindex == 9));
        Beweisrichtung r;
        r.kombizeile = kombizeile;
        // The skipped row 15 is still stored with bewiesen false, so the angle trolley has two
        // directions in each combination.
        r.bewiesen = !(einmal && kombizeile == 15);
        if (r.bewiesen) {
            // Group C does not set the sign here: the other cranes keep the one from the last
            // travel combination, while the angle trolley gets 1 and -1 from the lines around the
            // loop.
            if (gruppe != 3) l.richtungsfaktor = kombizeile == 15 ? 1.0f : -1.0f;
            // The order is fixed: the local proofs need the limits from the von Mises proof, and
            // the welds need the wheel forces.
            r.spannungen = trägerspannungen(k, k.T, kombizeile, l.R);
            r.vergleich = trägervergleich(k, r.spannungen);
            r.radkraft = richtungsradkräfte(l, gruppe, lfindex, kombizeile);
            if (k.krantyp != Krantyp::einträgerWinkelkatze)
                r.lokal = lokalbefund(k, r.spannungen, r.vergleich.grenze, r.radkraft);
            if (k.krantyp == Krantyp::einträgerWinkelkatze && core::unterWinkelkatzträgern(k.qtyp))
                r.winkellokal =
                    winkellokalbefund(k, r.spannungen, r.vergleich.grenze, r.radkraft.radkraft1);
            r.nähte =
                trägernähte(k, r.spannungen, r.radkraft, l.R[static_cast<std::size_t>(kombizeile)]);
            r.beulen = trägerbeulen(k, r.spannungen.σ, l.R[static_cast<std::size_t>(kombizeile)]);
            // Once set, this holds for the rest of the run. In A1 of the angle trolley a panel
            // found in row 15 therefore also raises the message in row 16.
            if (r.beulen.steg.seitenverhältnisklein) l.seitenverhältnisklein = true;
            const bool a1 = gruppe == 1 && lfindex == 1;
            r.seitenverhältnismeldung = a1 && l.seitenverhältnisklein;
            // Only A1 reads the girder file for the stiffeners; elsewhere steifen stays unchecked
            // and reports no failure.
            if (a1)
                r.steifen = steifenprüfung(project::girderpfad(k.pathakt), k.qtyp, k.krantyp,
                                           r.spannungen.σ, k.girderquelle);
        }
        r.richtungsfaktor = l.richtungsfaktor;
        b.richtungen.push_back(r);
        if (k.krantyp != Krantyp::einträgerWinkelkatze || kombizeile != 15) break;
        l.richtungsfaktor = -1.0f;
        kombizeile = 16;
    }
    return b;
}

// B5: the skewing row of every variant built and proved; the variant whose lines go furthest
// is kept. T is left as it was.
Kombinationsbeweis schräglauf(Kombinationslauf& l) {
    Statikkontext& k = l.k;
    // Each variant must start from the same table, because building one overwrites the skewing row
    // and the combination rows.
    const Schnittkrafttabelle grund = k.T;
    // Group C's legends keep the sign the travel combinations left.
    const float richtungsfaktor = l.richtungsfaktor;
    Kombinationsbeweis beste;
    // Below any possible utilisation, so the first variant is kept even at 0. Later ones must be
    // strictly greater, and equal ones leave the earlier variant standing.
    float grösste = -1;
    for (const Schräglaufvariante& v : schräglaufvarianten(l.schräglauf)) {
        k.T = grund;
        trägerschräglaufzeile(l.schräglauf, v, k.T);
        Kombinationsbeweis b = kombination(l, 2, 9);
        const float u = auslastung(b);
        if (!(u > grösste)) continue;
        grösste = u;
        beste = std::move(b);
        beste.schräglauf = v;
    }
    // Group C builds on this table and must not find the last variant's skewing row in it.
    k.T = grund;
    l.richtungsfaktor = richtungsfaktor;
    return beste;
}

// The accelerations of a group before its combinations; indoors group B keeps group A's
// (it has only B5, which takes none).
void gruppenbeschleunigung(Statikkontext& k, int16_t gruppe, Beweisgruppe& g) {
    if (gruppe == 1) {
        // Restores the travel accelerations at the start of each run, after the buffer combination
        // of an earlier run may have replaced them.
        k.accw = k.acc;
        k.beschleunigungw = k.beschleunigung;
    } else if (gruppe == 2) {
        if (k.hallenbetrieb) return;
        // Uses the total wind load that windlast stored; group C sets nothing here and goes on
        // with the values it finds.
        const project::Fahrbeschleunigungen f =
            project::antriebsbeschleunigung(k.acc, k.beschleunigung, k.verz, k.fantr, k.fbrems,
                                            k.gesamtwindlast, k.gesamtmasse, k.gesamtlastmasse);
        k.accw = f.a1;
        k.beschleunigungw = f.a;
        k.beschleunigungwrad = k.beschleunigungw;
        k.accwrad = k.accw;
        g.beschleunigungnegativ = k.accw < 0;
    }
}

}  // namespace

Trägerbemessung trägerbemessung(Statikkontext& k) {
    if (!k.hallenbetrieb) windlast(k);
    Trägerbemessung t;
    // Refers to k itself, so the combinations change the caller's context; the combination and
    // skewing data are taken over once, before the first group.
    Kombinationslauf l{k, kombinationsdaten(k), trägerschräglauf(k)};
    for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
        Beweisgruppe& g = t.gruppen[static_cast<std::size_t>(gruppe - 1)];
        gruppenbeschleunigung(k, gruppe, g);
        for (int16_t lfindex = 1; lfindex <= anzahlkombinationen(gruppe); ++lfindex) {
            if (kombinationentfällt(gruppe, lfindex, k)) continue;
            // Skewing goes through its own loop over the variants and adds one result, the
            // governing one.
            t.kombinationen.push_back(
                gruppe == 2 && lfindex == 9 ? schräglauf(l) : kombination(l, gruppe, lfindex));
        }
    }
    return t;
}

}  // namespace torvel::solo::statik
