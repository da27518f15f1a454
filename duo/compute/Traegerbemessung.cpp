/*
 * Designs the main girders bridge by bridge. Frame results are first condensed into basic rows of
 * one force table; each load combination then fills its design rows there, and the wheel load and
 * point stresses are taken from those rows. A single Bemessung object serves both bridges, and its
 * members carry accelerations, buffer values and the last wheel stress from one combination to the
 * next. Bridges, groups and combinations therefore have to run in ascending order.
 */
#include "duo/compute/Traegerbemessung.h"

#include <algorithm>
#include <cmath>

#include "duo/compute/Kombinationsrahmen.h"
#include "duo/compute/Punktspannungen.h"
#include "duo/compute/Traegerkombination.h"
#include "project/compute/Antriebsbeschleunigung.h"

namespace torvel::duo::statik {

namespace {

constexpr int punkt = 2;  // mid-span result point

// Row = the sum of the given load cases, component by component, rounded when stored.
template <class... Fall>
void summe(const rahmen::Trägertafel& F, int16_t b, Trägertafel& T, int zeile, Fall... fall) {
    for (int c = 0; c < komponenten; ++c) {
        double s = 0;
        for (int L : {fall...}) s += F(b, c, L, punkt);
        T(zeile, c) = static_cast<float>(s);
    }
}

// The run over both bridges: what a combination leaves for the next, also across bridges.
class Bemessung {
  public:
    // Keeps references to pathakt, d and r, and katzen_ is a view into d's trolley array, so all
    // three must outlive the object.
    Bemessung(int16_t krantyp, const std::filesystem::path& pathakt, const Statikdaten& d,
              const Statikrechnung& r)
        : krantyp_(krantyp),
          pathakt_(pathakt),
          d_(d),
          r_(r),
          p_(r.nachweisparameter),
          katzen_(trägerkatzen(d, r)) {}

    Trägerbrückenwerte brücke(int16_t i);

  private:
    void gruppe(Trägergruppenwerte& g);
    bool auswerten(int16_t g, int16_t c);
    Trägerrichtung richtung(int16_t r);
    Verdrehung verdrehung() const;

    bool halle() const { return p_[9] != 0; }

    int16_t krantyp_;
    const std::filesystem::path& pathakt_;
    const Statikdaten& d_;
    const Statikrechnung& r_;
    const std::array<float, 17>& p_;
    std::span<const project::Katzwerte> katzen_;

    // T_, R_ and rad_ belong to the current bridge and combination; auswerten fills them and
    // richtung reads them, so the two must run in that order.
    int16_t i_ = 1, q_ = 0;
    Trägertafel T_;
    Radlastvektor R_;
    Maßgebendesrad rad_;
    float a1_ = 0, a_ = 0, adyn_ = 0, fi7_ = 0, weg_ = 0;
    float Rspannung_ = 0;
};

Trägerbrückenwerte Bemessung::brücke(int16_t i) {
    Trägerbrückenwerte b;
    i_ = b.brücke = i;
    q_ = b.qtyp = d_.qtyp0[static_cast<std::size_t>(i)];
    // Without solved tables a fresh table replaces the rows the previous bridge left in T_.
    if (r_.tabellen)
        grundlastfälleTräger(i, krantyp_, r_.tabellen->trägerschnittkräfte, T_);
    else
        T_ = Trägertafel{};
    Radlastvorgabe v;
    v.brücke = i;
    v.krantyp = krantyp_;
    v.qtyp = q_;
    v.träger = &d_.träger[static_cast<std::size_t>(i)];
    v.katzen = katzen_;
    v.katzspur = d_.katzen.katzspur;
    b.radlast = radlastwerte(v);
    rad_ = b.radlast.rad;
    b.grundlast = T_;
    // Row 1 was summed from cases 1, 66 and 4, and row 0 is case 66 alone, so cases 1 and 4
    // remain. The copy into b.grundlast is taken first and keeps the full sum.
    if (krantyp_ == 3)
        for (int c = 0; c < komponenten; ++c) T_(1, c) = T_(1, c) - T_(0, c);
    for (int16_t g = 1; g <= 3; ++g) {
        Trägergruppenwerte& w = b.gruppen[static_cast<std::size_t>(g - 1)];
        w.gruppe = g;
        gruppe(w);
    }
    if (q_ == 103) b.verdrehung = verdrehung();
    return b;
}

void Bemessung::gruppe(Trägergruppenwerte& w) {
    const project::Antriebswerte& a = d_.antrieb;
    const int16_t g = w.gruppe;
    if (g == 1) {
        a1_ = a.acc;
        a_ = a.beschleunigung;
    } else if (g == 2) {
        // Leaving here keeps a1_ and a_ as group 1 left them, and group 3 then starts from those
        // values.
        if (halle()) {
            w.nachgewiesen = false;
            return;
        }
        const project::Fahrbeschleunigungen b = project::antriebsbeschleunigung(
            a.acc, a.beschleunigung, a.verz, a.fantr, a.fbrems, p_[10], d_.summen.gesamtmasse,
            d_.summen.gesamtlastmasse);
        a1_ = b.a1;
        a_ = b.a;
        // The negated comparison is also true for NaN, which a plain a1_ < 0 would let pass.
        w.anfahrengegenwind = !(a1_ >= 0) && i_ == 1;
    }
    const int16_t letzte = g == 3 ? 7 : 3;
    for (int16_t c = 1; c <= letzte; ++c) {
        // Number 2 is skipped before the evaluator runs, so groups 1 and 2 evaluate 1 and 3, and
        // group 3 evaluates 1 and 3 to 7.
        if (c == 2 || !auswerten(g, c)) continue;
        Trägerkombinationswerte k;
        k.gruppe = g;
        k.nummer = c;
        // A copy is needed because T_ is handed to the next combination's evaluator, which writes
        // into it.
        k.T = T_;
        k.a1 = a1_, k.a = a_, k.adyn = adyn_, k.fi7 = fi7_, k.weg = weg_;
        // Groups A and C4 prove both directions, group B and the rest of C row 14 only.
        k.richtungen.push_back(richtung(zeile14));
        // In group 3 the number 5 stands for C4, so numbers and names differ from there on.
        if (g == 1 || (g == 3 && c == 5)) k.richtungen.push_back(richtung(zeile15));
        if (g == 1 && c == 1)
            for (Trägerrichtung& r : k.richtungen)
                r.steifenbefunde = trägerquerschnittprüfen(pathakt_, i_, q_, r.s.σ);
        w.kombinationen.push_back(std::move(k));
    }
}

// Runs the combination's evaluator; false for C1 without any φ2,C.
bool Bemessung::auswerten(int16_t g, int16_t c) {
    Trägerkombination k;
    k.brücke = i_;
    k.anzahlkatzen = static_cast<int16_t>(p_[2]);
    k.daten = {katzen_, d_.basis.risikobeiwert, d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    k.antrieb = &d_.antrieb;
    k.gesamtmasse = d_.summen.gesamtmasse;
    k.gesamtlastmasse = d_.summen.gesamtlastmasse;
    k.halle = halle();
    k.prüflaststatisch = p_[5];
    k.prüflastdynamisch = p_[6];
    k.W = r_.rahmenmaxwert;
    Kombinationsstand s{a1_, a_, adyn_, fi7_, weg_};
    const bool ausgewertet = trägerkombination(g, c, k, T_, rad_, R_, s);
    // a1 goes in but is not read back, so only gruppe sets a1_. The other four values return to
    // the members even when the result is false.
    a_ = s.a;
    adyn_ = s.adyn;
    fi7_ = s.fi7;
    weg_ = s.weg;
    return ausgewertet;
}

Trägerrichtung Bemessung::richtung(int16_t r) {
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(i_)];
    Trägerrichtung w;
    w.zeile = r;
    w.R = R_(r);
    // Room for at least 17 points: an npu of 12 still gives 17, an npu of 20 gives 20.
    w.s = project::Punktspannungen(static_cast<std::size_t>(std::max<int>(t.npu, 17)));
    punktspannungenträger(q_, T_, R_(r), r, t.ehs, t.npu, w.s, Rspannung_);
    w.Rspannung = Rspannung_;
    return w;
}

Verdrehung Bemessung::verdrehung() const {
    Verdrehungsprüfung e;
    e.L = d_.stützweite;
    // The parameters lie in pairs by bridge: bridge 1 reads entries 12 and 14, bridge 2 entries 13
    // and 15.
    e.I = p_[static_cast<std::size_t>(11 + i_)];
    e.z = p_[static_cast<std::size_t>(13 + i_)];
    for (int t = 0; t < höchstkatzen; ++t) {
        const project::Katzwerte& katze = katzwert(katzen_, t);
        const auto ti = static_cast<std::size_t>(t);
        for (std::size_t c = 1; c <= 12; ++c) e.R[c][ti] = katze.radlast[c][3];
        e.phi[ti] = katze.fi2;
    }
    return verdrehungrechnen(e);
}

}  // namespace

void grundlastfälleTräger(int16_t brücke, int16_t krantyp, const rahmen::Trägertafel& F,
                          Trägertafel& T) {
    T.null();
    if (krantyp == 3) summe(F, brücke, T, 0, 66);
    summe(F, brücke, T, 1, 1, 66, 4);
    // Each trolley has two candidate cases, 7 or 10, 13 or 16, 19 or 22, and component 4 decides.
    // If case 16 wins for m = 2, row 3 takes case 16 and row 7 takes case 38, so both rows
    // describe the same choice.
    for (int m = 1; m <= 3; ++m) {
        int L = 6 * m + 1;
        if (std::abs(F(brücke, 4, L, punkt)) < std::abs(F(brücke, 4, L + 3, punkt))) L += 3;
        summe(F, brücke, T, m + 1, L);
        summe(F, brücke, T, m + 5, L + 22);
    }
    summe(F, brücke, T, 5, 23, 67, 26);
    summe(F, brücke, T, 11, 52 + brücke);
    // Scaling comes last and covers each row once; the sums and the choice above work on unscaled
    // values.
    for (int z = 0; z <= 15; ++z)
        for (int c = 0; c < komponenten; ++c) T(z, c) = static_cast<float>(T(z, c) / 1000.0);
}

std::span<const project::Katzwerte> trägerkatzen(const Statikdaten& d, const Statikrechnung& r) {
    const auto n =
        static_cast<std::size_t>(katzenzahl(static_cast<int16_t>(r.nachweisparameter[2])));
    // The cap at the array size keeps first() within its precondition. The span refers to d, which
    // must outlive it.
    return std::span<const project::Katzwerte>(d.katzen.katzen)
        .first(std::min(n, d.katzen.katzen.size()));
}

std::vector<Trägerbrückenwerte> trägerbemessung(int16_t krantyp,
                                                const std::filesystem::path& pathakt,
                                                const Statikdaten& d, const Statikrechnung& r) {
    const auto wahl = static_cast<int16_t>(r.nachweisparameter[1]);
    Bemessung bemessung(krantyp, pathakt, d, r);
    std::vector<Trägerbrückenwerte> brücken;
    // A choice other than 0, 1 or 2 gives an empty result. With choice 2, bridge 2 starts from the
    // zeroed members instead of from what bridge 1 left.
    for (int16_t i = 1; i <= 2; ++i)
        if (wahl == 0 || wahl == i) brücken.push_back(bemessung.brücke(i));
    return brücken;
}

}  // namespace torvel::duo::statik
