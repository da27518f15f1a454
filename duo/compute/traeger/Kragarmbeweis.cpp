/*
 * Proves the root section of the girder cantilevers, for each chosen bridge and both ends, unless
 * the cantilevers are too short to matter. For one end the frame results are condensed into a
 * table of basic loads. The load combinations then run over that table in group order, and every
 * evaluated one yields one or two passes with point stresses and their proofs. Table, wheel loads,
 * accelerations and direction sign are shared state that runs on from one combination to the next,
 * so the order of the calls affects the results.
 */
#include "duo/compute/traeger/Kragarmbeweis.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "core/Querschnittscode.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/punktspannungen/Punktspannungen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Traegerbemessung.h"
#include "duo/compute/traeger/Traegerkombination.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Legendenfaktoren.h"

namespace torvel::duo::statik {

namespace {

using project::gruppeA;
using project::gruppeB;
using project::gruppeC;

// Keeps only references to the input and the calculation, so both must outlive it. One object
// serves all bridges and ends, because ende() sets the running state anew each time.
class Beweis {
  public:
    Beweis(const Statikdaten& d, const Statikrechnung& r, bool nurmax)
        : d_(d), r_(r), nurmax_(nurmax) {}

    Kragarmende ende(int16_t b, int16_t e, bool endstab);

  private:
    void gruppe(int16_t g, Kragarmende& ende);
    bool auswerten(int16_t g, int16_t c);
    Kragarmdurchgang durchgang(int16_t g, int16_t c, int r);
    void linien(Kragarmdurchgang& p) const;

    int n() const { return katzenzahl(d_.kran.anzahlkatzen); }
    std::span<const project::Katzwerte> katzen() const {
        // Taking more elements than the span holds is undefined behaviour, hence the smaller of
        // both counts: n() of 3 with two records gives two trolleys.
        const auto& k = d_.katzen.katzen;
        return std::span<const project::Katzwerte>(k).first(
            std::min(static_cast<std::size_t>(n()), k.size()));
    }
    float länge(int16_t e) const { return e == 1 ? d_.kragarm1 : d_.kragarm2; }

    const Statikdaten& d_;
    const Statikrechnung& r_;
    bool nurmax_;
    int16_t b_ = 1;
    Kragarmtafel T_;
    Radlastvektor R_;
    Maßgebendesrad rad_;
    // What carries over from combination to combination of one bridge and end.
    float a1_ = 0, a_ = 0, adyn_ = 0, fi7_ = 0;
    float vorzeichen_ = 1;
};

Kragarmende Beweis::ende(int16_t b, int16_t e, bool endstab) {
    b_ = b;
    Kragarmende ende;
    ende.brücke = b, ende.ende = e;
    // The comparison is strict, so a cantilever exactly at the limit is still proved. A short end
    // returns with its flag set and no passes; with endstab no end counts as short.
    ende.kurz = !endstab && länge(e) < kragarmkurz * d_.stützweite;
    if (ende.kurz) return ende;
    const rahmen::Kragarmtafel leer;
    const rahmen::Kragarmtafel& F = r_.tabellen ? r_.tabellen->kragarmschnittkräfte : leer;
    kragarmgrundlasten(F, b_, e, n(), kragarmmomentfaktor(länge(e), d_.kt.ktrbreite), T_);
    ende.T = T_;
    // The girder proof's governing trolley values; no wheel of the cantilever carries R.
    rad_ = Maßgebendesrad{};
    rad_.dG = r_.deltaG;
    rad_.dQ = r_.deltaQ;
    rad_.s = 0;
    R_ = Radlastvektor{};
    // Without this reset the first combinations of an end would start from the accelerations and
    // φ7 that the previous end left behind.
    a1_ = a_ = adyn_ = fi7_ = 0;
    vorzeichen_ = 1;
    for (int16_t g = gruppeA; g <= gruppeC; ++g)
        if (g != gruppeB || !d_.basis.halle) gruppe(g, ende);
    return ende;
}

void Beweis::gruppe(int16_t g, Kragarmende& ende) {
    const project::Antriebswerte& w = d_.antrieb;
    int16_t letzte = 3;
    if (g == gruppeA) {
        a1_ = w.acc;
        a_ = w.beschleunigung;
    } else if (g == gruppeB) {
        const project::Fahrbeschleunigungen f = project::antriebsbeschleunigung(
            w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, r_.windgesamt,
            d_.summen.gesamtmasse, d_.summen.gesamtlastmasse);
        a1_ = f.a1;
        a_ = f.a;
    } else {
        // Group C sets no accelerations of its own: a1_ stays as group B left it, or group A when
        // B is skipped indoors, and a_ is what the last evaluation wrote back.
        letzte = 7;
    }
    for (int16_t c = 1; c <= letzte; ++c) {
        // Combination 2 is passed over before the evaluator runs, so it cannot touch the running
        // state. A refused combination adds no pass, yet its state has already been written back.
        if (c == 2 || !auswerten(g, c)) continue;
        ende.durchgänge.push_back(durchgang(g, c, zeile14));
        // The second pass reuses the same evaluation and differs only in the table row. Group A
        // thus gives up to four passes (combinations 1 and 3, two rows each), group C up to seven.
        if (g == gruppeA || (g == gruppeC && c == 5))
            ende.durchgänge.push_back(durchgang(g, c, zeile15));
    }
}

// The combination's evaluator on the cantilever's table, without governing trolley and wind
// value W; false for C1 without any φ2,C.
bool Beweis::auswerten(int16_t g, int16_t c) {
    Trägerkombination k;
    k.brücke = b_;
    k.anzahlkatzen = static_cast<int16_t>(n());
    k.daten = {katzen(), d_.basis.risikobeiwert, d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    k.antrieb = &d_.antrieb;
    k.gesamtmasse = d_.summen.gesamtmasse;
    k.gesamtlastmasse = d_.summen.gesamtlastmasse;
    k.halle = d_.basis.halle;
    k.prüflaststatisch = d_.basis.prüflaststatisch;
    k.prüflastdynamisch = d_.basis.prüflastdynamisch;
    k.windzeile = kragarmwindzeile(b_);
    // The evaluator works on a local copy of the state; a1 is not read back, since only gruppe()
    // sets it.
    Kombinationsstand s{a1_, a_, adyn_, fi7_, 0};
    const bool ausgewertet = trägerkombination(g, c, k, T_, rad_, R_, s);
    a_ = s.a;
    adyn_ = s.adyn;
    fi7_ = s.fi7;
    return ausgewertet;
}

Kragarmdurchgang Beweis::durchgang(int16_t g, int16_t c, int r) {
    Kragarmdurchgang p;
    p.gruppe = g, p.nummer = c, p.zeile = r;
    // Not every combination and row defines a direction; where none is given, the sign of the
    // preceding pass stays in force.
    if (const auto d = richtungsvorzeichen(g, c, r, b_)) vorzeichen_ = *d;
    p.vorzeichen = vorzeichen_;
    p.a1 = a1_, p.a = a_, p.adyn = adyn_, p.fi7 = fi7_;
    // Table and wheel loads are copied, as the next combination works on the same members.
    p.T = T_;
    p.R = R_;
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(b_)];
    const core::Querschnittscode q = d_.qtyp0[static_cast<std::size_t>(b_)];
    const int16_t npu = std::max<int16_t>(t.npu, 0);
    // Every stress array holds the points 1 to npu of the section, however many they are.
    p.spannungen = project::Punktspannungen(static_cast<std::size_t>(npu));
    // Bounds the evaluation by the section values at hand, while the stress arrays keep their full
    // length of npu points.
    const int punkte = std::min<int>(npu, static_cast<int>(t.ehs.size()));
    punktspannungenträger(q, T_, R_(r), static_cast<int16_t>(r), t.ehs, punkte, p.spannungen,
                          p.Rspannung);
    linien(p);
    return p;
}

void Beweis::linien(Kragarmdurchgang& p) const {
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(b_)];
    const Trägerstreckgrenzen& fy = d_.fy[static_cast<std::size_t>(b_)];
    const core::Querschnittscode q = d_.qtyp0[static_cast<std::size_t>(b_)];
    const int16_t npu = std::max<int16_t>(t.npu, 0);
    const project::Punktspannungen& s = p.spannungen;
    std::vector<float> grenzspannung(static_cast<std::size_t>(npu) + 1, 0.0f);
    project::Vergleichsspannungswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.sigmasek = p.Rspannung;
    v.qtyp = q;
    v.punktanzahl = npu;
    v.fyug = fy.fyug;
    v.fyog = fy.fyog;
    v.fysteg1 = fy.fysteg;
    v.fysteg2 = fy.fysteg2;
    v.fyprofil = v.fyog3 = v.fysteg3 = fy.fyog;
    p.vergleich = project::vergleichsbefund(v, nurmax_, grenzspannung);
    // Box sections get the weld and plate-buckling proofs, all others the I-profile proof, so a
    // pass carries one set or the other.
    if (core::untergurtkastenOderKeiner(q)) {
        const auto k = katzen();
        project::Stegnahtwerte n;
        n.m = 1;
        n.sigma = s.σ;
        n.tau = s.τ;
        n.fy = fy.fysteg;
        n.F2 = n.F6 = p.R(p.zeile);
        n.a = t.amassug;
        n.t1 = t.stegdicke;
        n.t2 = t.ugurtdicke;
        n.l1 = t.ugurtbreite;
        n.l2 = t.schottbreite;
        n.c = k.empty() ? 0.0f : k[0].katzLi;
        p.stegnaht = project::stegnahtblock(n, false);
        Endstabbeulwerte e;
        e.fysteg = fy.fysteg;
        e.fyug = fy.fyug;
        e.steghöhe = t.steghöhe;
        e.stegdicke = t.stegdicke;
        e.schottbreite = t.schottbreite;
        e.ugurtdicke = t.ugurtdicke;
        e.ugurtbreite = t.ugurtbreite;
        e.st0 = t.st0;
        e.npu = npu;
        p.endstabbeulen = endstabbeulen(e, s.σ);
    } else {
        const project::Iprofilbeulen i{1,           fy.fysteg,    fy.fyog,      t.steghöhe,
                                       t.stegdicke, t.ogurtdicke, t.ogurtbreite};
        p.iprofilbeulen = project::iprofilbeulen(i, s.σ);
    }
}

}  // namespace

// Scales a value at the support axis linearly down to the edge of the end carriage, half its width
// further out: L 2000 and width 400 give 1800 / 2000 = 0.9.
float kragarmmomentfaktor(float L, double ktrbreite) {
    // A tip within the end carriage leaves no cantilever beyond the proved section.
    if (L == 0 || L <= ktrbreite / 2) return 0;
    return static_cast<float>((L - ktrbreite / 2) / L);
}

// Fills the rows from the frame's load cases, divided by 1000; components 4 and 5 are also
// multiplied by f, so f = 0 clears them and leaves the others. Rows not written here stay zero.
void kragarmgrundlasten(const rahmen::Kragarmtafel& F, int16_t b, int16_t e, int n, float f,
                        Kragarmtafel& T) {
    T.null();
    // End 1 reads element end 2, and end 2 reads element end 1.
    const int k = 3 - e;  // the element end at the cantilever's root
    const auto summe = [&](int zeile, std::initializer_list<int> fälle) {
        for (int c = 0; c < komponenten; ++c) {
            double s = 0;
            for (int L : fälle) s += F(b, e, c, L, k);
            T(zeile, c) = s / 1000;
        }
        T(zeile, 4) *= f;
        T(zeile, 5) *= f;
    };
    summe(1, {66, e + 1});
    for (int t = 0; t < katzenzahl(static_cast<int16_t>(n)); ++t) {
        // Each trolley has two candidate cases three apart, and the one with the larger amount of
        // component 4 counts; a tie keeps the first. Trolley t = 1 at end 1 compares cases 11 and
        // 14.
        int L = 6 * t + e + 4;
        if (std::abs(F(b, e, 4, L + 3, k)) > std::abs(F(b, e, 4, L, k))) L += 3;
        summe(2 + t, {L});
        // The companion case lies 22 further on and follows the choice just made, so both rows
        // belong to the same trolley position: 14 leads to 36.
        summe(6 + t, {L + 22});
    }
    summe(5, {67, e + 23});
    summe(11, {47 + 2 * e});
    summe(12, {48 + 2 * e});
}

Kragarmbeweis kragarmbeweis(const Statikdaten& d, const Statikrechnung& r, bool endstab,
                            bool nurmax) {
    Kragarmbeweis k;
    const double stützweite = d.stützweite;
    // Both cantilevers must lie below the limit; the result then has no ends at all. If only one
    // does, ende() decides for each end by its own limit.
    k.beidekurz = !endstab && d.kragarm1 < kragarmbeidekurz * stützweite &&
                  d.kragarm2 < kragarmbeidekurz * stützweite;
    if (k.beidekurz) return k;
    Beweis beweis(d, r, nurmax);
    for (int16_t b = 1; b <= 2; ++b) {
        // A selection of 0 proves both bridges, 1 or 2 only that one.
        if (r.brückenwahl != 0 && r.brückenwahl != b) continue;
        for (int16_t e = 1; e <= 2; ++e) k.enden.push_back(beweis.ende(b, e, endstab));
    }
    return k;
}

}  // namespace torvel::duo::statik
