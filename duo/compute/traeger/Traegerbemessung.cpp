/*
 * Proves the main girders at mid-span, bridge by bridge and group by group. trägerbemessung lets
 * one Bemessung object run over the chosen bridges; brücke builds the basic rows and wheel data,
 * gruppe picks the combinations, auswerten fills the design rows and wheel forces, and richtung
 * turns one row into stresses, limits, weld lines and buckling lines. Accelerations, sign and
 * wheel stress live in members and pass from one combination to the next, even across bridges, so
 * the order of the calls is part of the result. Skewing is the exception that tries variants and
 * puts the wheel stress and sign back before it proves the governing rows.
 */
#include "duo/compute/traeger/Traegerbemessung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Querschnittscode.h"
#include "duo/compute/anschluss/Anschluss.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/punktspannungen/Punktspannungen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Traegerkombination.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Legendenfaktoren.h"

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
    Bemessung(core::Krantyp krantyp, const Statikdaten& d, const Statikrechnung& r,
              Trägerlinienwahl wahl)
        : krantyp_(krantyp),
          d_(d),
          r_(r),
          p_(r.nachweisparameter),
          katzen_(trägerkatzen(d, r)),
          wahl_(wahl) {}

    // Proves one bridge and sets i_ and q_, on which the other methods rely.
    Trägerbrückenwerte brücke(int16_t i);

  private:
    void gruppe(Trägergruppenwerte& g);
    Trägerkombinationswerte schräglauf();
    bool auswerten(int16_t g, int16_t c);
    Trägerrichtung richtung(int16_t g, int16_t c, int16_t r);
    void spannungslinien(Trägerrichtung& w) const;
    Trägerbeulwerte beulwerte(float R) const;
    Verdrehung verdrehung() const;

    bool halle() const { return p_[9] != 0; }
    // Strengths of the current bridge by plate, numbered as spannungslinien hands them on: 1 fyug,
    // 2 fyog, 3 fysteg1, 4 fysteg2, 5 fyprofil, 6 fyog3, 7 fysteg3.
    float fy(int k) const {
        return r_.streckgrenzen[static_cast<std::size_t>(i_)][static_cast<std::size_t>(k)];
    }

    core::Krantyp krantyp_;
    // The inputs are held by reference and katzen_ is a view into d, so both arguments must
    // outlive the object.
    const Statikdaten& d_;
    const Statikrechnung& r_;
    const std::array<float, 17>& p_;
    std::span<const project::Katzwerte> katzen_;
    Trägerlinienwahl wahl_;

    int16_t i_ = 1;
    core::Querschnittscode q_;
    Radlastwerte radlast_;  // of the bridge being proved
    Trägertafel T_;
    Radlastvektor R_;
    // The copy handed to the combination evaluators; the stress and buckling lines read the wheel
    // from radlast_ instead.
    Maßgebendesrad rad_;
    // Not reset between bridges: a combination that sets none of these values shows those of an
    // earlier one.
    float a1_ = 0, a_ = 0, adyn_ = 0, fi7_ = 0, weg_ = 0;
    // Passed to the point stresses and read back after each direction, so it too carries over.
    float Rspannung_ = 0;
    float vorzeichen_ = 1;
    Schräglauftabelle schräglaufkraft_{};
};

Trägerbrückenwerte Bemessung::brücke(int16_t i) {
    Trägerbrückenwerte b;
    i_ = b.brücke = i;
    q_ = b.qtyp = d_.qtyp0[static_cast<std::size_t>(i)];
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
    schräglaufkraft_ = statikschräglauf(d_, r_);
    radlast_ = b.radlast;
    rad_ = b.radlast.rad;
    // The copy is taken before the subtraction below, so the reported basic rows keep the full
    // dead load. For suspended cranes row 1 contains load case 66, which is also row 0; the
    // combinations work with the difference, for example 100 - 20 = 80.
    b.grundlast = T_;
    if (core::hängekran(krantyp_))
        for (int c = 0; c < komponenten; ++c) T_(1, c) = T_(1, c) - T_(0, c);
    // Group order matters: group C sets no accelerations of its own here and goes on with those
    // that A or B left behind.
    for (int16_t g = 1; g <= 3; ++g) {
        Trägergruppenwerte& w = b.gruppen[static_cast<std::size_t>(g - 1)];
        w.gruppe = g;
        gruppe(w);
    }
    if (core::walzprofilMitSchiene(q_)) b.verdrehung = verdrehung();
    return b;
}

void Bemessung::gruppe(Trägergruppenwerte& w) {
    const project::Antriebswerte& a = d_.antrieb;
    const int16_t g = w.gruppe;
    if (g == 1) {
        a1_ = a.acc;
        a_ = a.beschleunigung;
    } else if (g == 2 && !halle()) {
        const project::Fahrbeschleunigungen b = project::antriebsbeschleunigung(
            a.acc, a.beschleunigung, a.verz, a.fantr, a.fbrems, p_[10], d_.summen.gesamtmasse,
            d_.summen.gesamtlastmasse);
        a1_ = b.a1;
        a_ = b.a;
        // Written as a negation so that a NaN acceleration also raises the flag. Bridge 1 alone
        // reports it, which keeps the note from appearing twice.
        w.anfahrengegenwind = !(a1_ >= 0) && i_ == 1;
    }
    const int16_t letzte = g == 3 ? 7 : g == 2 ? 9 : 3;
    for (int16_t c = 1; c <= letzte; ++c) {
        if (g == 2 && c == 9) {
            w.kombinationen.push_back(schräglauf());
            continue;
        }
        // Group A thus runs 1 and 3, group B outdoors 1, 3 and 9, in a hall 9 alone, and group C 1
        // and 3 to 7. The evaluator stands last in the condition so that a skipped number leaves
        // T_ and the carried values untouched.
        if (c == 2 || (g == 2 && (c > 3 || halle())) || !auswerten(g, c)) continue;
        Trägerkombinationswerte k;
        k.gruppe = g;
        k.nummer = c;
        // T_ must be copied now, because the next combination writes into the same table.
        k.T = T_;
        k.a1 = a1_, k.a = a_, k.adyn = adyn_, k.fi7 = fi7_, k.weg = weg_;
        // Groups A and C4 prove both directions, group B and the rest of C row 14 only.
        k.richtungen.push_back(richtung(g, c, zeile14));
        if (g == 1 || (g == 3 && c == 5)) k.richtungen.push_back(richtung(g, c, zeile15));
        // The stiffener findings need the stresses of combination A1, so they are added once its
        // directions exist, separately for each direction.
        if (g == 1 && c == 1)
            for (Trägerrichtung& r : k.richtungen)
                r.steifenbefunde = trägerquerschnittprüfen(
                    d_.girderdateien[static_cast<std::size_t>(i_)], q_, r.s.σ);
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
    // The evaluator receives the carried values in s and they are stored back whether or not it
    // reports a result. a1 is not stored back, so a1_ changes in gruppe alone.
    Kombinationsstand s{a1_, a_, adyn_, fi7_, weg_};
    const bool ausgewertet = trägerkombination(g, c, k, T_, rad_, R_, s);
    a_ = s.a;
    adyn_ = s.adyn;
    fi7_ = s.fi7;
    weg_ = s.weg;
    return ausgewertet;
}

// How far a direction's lines go: beyond every passing direction one that fails a line,
// else its largest von Mises share of the limit.
float auslastung(const Trägerrichtung& w) {
    float u = 0;
    // Points without a valid result or with a limit of 0 are left out, which also avoids dividing
    // by zero.
    for (const project::Vergleichspunkt& p : w.vergleich.punkte)
        if (p.gültig && p.grenze > 0) u = std::max(u, p.svm / p.grenze);
    const bool versagt = w.vergleich.versagt || (w.lokal && w.lokal->versagt) ||
                         w.beulen.versagt() ||
                         std::any_of(w.nähte.begin(), w.nähte.end(),
                                     [](const project::Nahtblock& n) { return n.versagt(); });
    // The offset ranks failures above passes: a direction that fails a weld at a share of 0.6
    // counts 1000.6 and beats a passing one at 0.95.
    return versagt ? u + 1000 : u;
}

// Skewing B5. With wheel flanges either rail's flange can guide, and a crane skews either
// way: each direction takes the variant whose lines go furthest. With guide rollers the
// rollers' carriage guides.
Trägerkombinationswerte Bemessung::schräglauf() {
    // The state before the trials; each trial overwrites T_, R_ and the carried values.
    const Trägertafel grund = T_;
    const float Rspannung = Rspannung_, vorzeichen = vorzeichen_;
    const Kombinationsdaten daten{katzen_, d_.basis.risikobeiwert, d_.antrieb.fi5kr,
                                  d_.basis.klassenfaktor};
    // Flanges give two rails times two senses, hence four trials; rollers give two. Rail 0 tells
    // schräglaufzeilenTräger to leave out the separate guide force.
    const std::vector<int16_t> schienen =
        d_.führung == 0 ? std::vector<int16_t>{2, 1} : std::vector<int16_t>{0};
    Trägertafel beste = grund;
    Radlastvektor besteR;
    // auslastung never falls below 0, so starting at -1 makes the first trial count even when its
    // lines show no stress.
    std::array<float, 2> grösste{-1, -1};
    std::array<Schräglaufvariante, 2> variante{};
    for (const int16_t schiene : schienen)
        for (const float sinn : {1.0f, -1.0f}) {
            T_ = grund;
            if (r_.tabellen)
                schräglaufzeilenTräger(i_, krantyp_, schiene, r_.tabellen->trägerschnittkräfte,
                                       schräglaufkraft_, d_.basis.span, T_);
            kombiB5Träger(daten, T_, rad_, r_.rahmenmaxwert, R_, sinn);
            for (const int16_t r : {zeile14, zeile15}) {
                // Put back before each direction so that no trial is influenced by the wheel
                // stress of the one before it.
                Rspannung_ = Rspannung;
                const float u = auslastung(richtung(project::gruppeB, 9, r));
                const std::size_t j = r == zeile14 ? 0 : 1;
                // On a tie the earlier variant stays, beginning with rail 2 and the positive
                // sense.
                if (u <= grösste[j]) continue;
                grösste[j] = u;
                variante[j] = {schiene, sinn};
                // Rows 14 and 15 are chosen independently, so they may come from different rails
                // or senses. The other rows of the table stay as they were before the trials.
                besteR(r) = R_(r);
                for (int c = 0; c < komponenten; ++c) beste(r, c) = T_(r, c);
            }
        }
    T_ = beste;
    R_ = besteR;
    Rspannung_ = Rspannung;
    vorzeichen_ = vorzeichen;
    Trägerkombinationswerte k;
    k.gruppe = project::gruppeB;
    k.nummer = 9;
    k.T = T_;
    k.a1 = a1_, k.a = a_, k.adyn = adyn_, k.fi7 = fi7_, k.weg = weg_;
    // The trials keep their shares, not their lines, so the directions are computed again from the
    // chosen rows.
    for (const int16_t r : {zeile14, zeile15}) {
        k.richtungen.push_back(richtung(project::gruppeB, 9, r));
        k.richtungen.back().schräglauf = variante[r == zeile14 ? 0 : 1];
    }
    return k;
}

Trägerrichtung Bemessung::richtung(int16_t g, int16_t c, int16_t r) {
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(i_)];
    Trägerrichtung w;
    w.zeile = r;
    // Where no sign is given, vorzeichen_ keeps the value of an earlier direction, and that one is
    // reported.
    if (const auto d = richtungsvorzeichen(g, c, r, i_)) vorzeichen_ = *d;
    w.vorzeichen = vorzeichen_;
    w.R = R_(r);
    // Sized for at least 17 points, even when the section has fewer.
    w.s = project::Punktspannungen(static_cast<std::size_t>(std::max<int>(t.npu, 17)));
    punktspannungenträger(q_, T_, R_(r), r, t.ehs, t.npu, w.s, Rspannung_);
    w.Rspannung = Rspannung_;
    // Needs the row's force, point stresses and wheel stress, which is why these are stored in w
    // first.
    spannungslinien(w);
    w.beulen = trägerbeulen(beulwerte(w.R), w.s.σ, krantyp_);
    return w;
}

Trägerbeulwerte Bemessung::beulwerte(float R) const {
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(i_)];
    const auto i = static_cast<std::size_t>(i_);
    Trägerbeulwerte b;
    Kastenbeulwerte& k = b.kasten;
    k.fysteg = fy(3), k.fysteg2 = fy(4), k.fyog = fy(2), k.fyprofil = fy(5);
    k.steghöhe = t.steghöhe;
    k.Hs3 = t.Hs3;
    k.stegdicke = t.stegdicke, k.steg2dicke = t.steg2dicke;
    k.profilstegdicke = t.hwerte[2][i];
    k.schottbreite = t.schottbreite, k.schottabstand = t.schottabstand;
    k.ogurtdicke = t.ogurtdicke;
    k.npu = t.npu;
    k.st0 = t.st0;
    k.qtyp = q_;
    k.stegwinkel = t.stegwinkel;
    k.ogurtbreite = t.ogurtbreite;
    // The buckling proof takes the wheel's own load length rad.l, while the weld lines take L2;
    // the two can differ.
    k.lastlänge = radlast_.rad.l;
    k.radlast = R;
    k.b1 = radlast_.b1, k.b2 = radlast_.b2;
    b.brücke = i_;
    b.stützweite = d_.stützweite;
    b.fysteg3 = fy(7), b.Ts3 = t.Ts3;
    return b;
}

// The von Mises, local flange and weld lines of a direction.
void Bemessung::spannungslinien(Trägerrichtung& w) const {
    const project::Punktspannungen& s = w.s;
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(i_)];
    const core::Querschnittscode q = q_;
    const int16_t n = t.npu;
    project::Vergleichsspannungswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.sigmasek = w.Rspannung;
    v.qtyp = q;
    v.punktanzahl = n;
    v.fyug = fy(1), v.fyog = fy(2), v.fysteg1 = fy(3), v.fysteg2 = fy(4);
    v.fyprofil = fy(5), v.fyog3 = fy(6), v.fysteg3 = fy(7);
    // The limits get one slot per stress before the von Mises check receives them. The local
    // flange check further down reads the same list, so it has to come after that check.
    w.grenze.assign(s.σ.size(), 0.0f);
    w.vergleich = project::vergleichsbefund(v, wahl_.nurmax, w.grenze);

    const bool unterflansch = core::mitHängekatze(krantyp_);
    const float F = w.R;
    const float katzLi = katzwert(katzen_, radlast_.rad.k).katzLi;
    if (unterflansch) {
        project::Lokalspannungswerte l;
        // Both wheels of the local check carry the same force, that of this direction.
        l.radlast1 = l.radlast2 = F;
        l.katzLi = katzLi;
        l.ugurtbreite = t.ugurtbreite;
        l.schottbreite = t.schottbreite;
        l.sigma = s.σ;
        l.stegpunkt = n;
        l.grenzspannung = w.grenze;
        l.fysteg1 = fy(3);
        l.flansch = radlast_.flansch;
        l.qtyp = q;
        w.lokal = project::lokalbefund1(l, wahl_.nurmax);
    }

    const bool v2025 = wahl_.v2025;
    project::Nahtwerte nw;
    nw.qtyp = q;
    nw.punktanzahl = n;
    nw.sigma = s.σ;
    nw.tau = s.τ;
    nw.fw = t.fybrnaht;
    nw.a = t.amassog1;
    nw.w = t.ognaht0;
    nw.d = t.ognaht1;
    nw.l = radlast_.L2;
    nw.F = F;
    // nw is shared by the weld blocks: the lambda replaces the two strengths and thicknesses and
    // leaves the stresses, throat and load as set above.
    const auto kasten = [&](float fy1, float fy2, float t1, float t2) {
        nw.fy1 = fy1, nw.fy2 = fy2, nw.t1 = t1, nw.t2 = t2;
        w.nähte.push_back(project::kastennahtblock(nw, v2025));
    };
    // The conditions are independent, so a direction may collect several weld blocks or none. A
    // single-cell girder with a trolley on top uses the web and top flange plates, a two-cell one
    // the third web and upper plate.
    if (core::mitObenlaufkatze(krantyp_) && !core::walzprofilMitSchiene(q) && core::einzellig(q) &&
        !core::hProfilband(q))
        kasten(fy(3), fy(2), t.stegdicke, t.ogurtdicke);
    if (core::zweizellig(q)) kasten(fy(7), fy(6), t.Ts3, t.To3);
    if (core::hProfilObergurt(q)) {
        const float profilsteg = t.hwerte[2][static_cast<std::size_t>(i_)];
        nw.fy1 = fy(3), nw.fy2 = fy(5), nw.t1 = t.stegdicke, nw.t2 = profilsteg;
        w.nähte.push_back(project::profilnahtblock(nw, v2025));
    }
    // With the trolley on the bottom flange the load enters from below, so the lower weld is
    // examined with the throat amassug and the wheel force on both sides.
    if (core::untergurtkastenOderKeiner(q) && unterflansch) {
        project::Stegnahtwerte sw;
        sw.m = 0;
        sw.sigma = s.σ;
        sw.tau = s.τ;
        sw.fy = fy(3);
        sw.fw = t.fybrnaht;
        sw.F2 = sw.F6 = F;
        sw.a = t.amassug;
        sw.t1 = t.stegdicke;
        sw.t2 = t.ugurtdicke;
        sw.l1 = t.ugurtbreite;
        sw.l2 = t.schottbreite;
        sw.c = katzLi;
        w.nähte.push_back(project::stegnahtblock(sw, v2025));
    }
}

Verdrehung Bemessung::verdrehung() const {
    Verdrehungsprüfung e;
    e.L = d_.stützweite;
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

// Group A and number 5 of group C take the sign from the row, +1 for row 14 and -1 for row 15.
// Group B takes it from the bridge, -1 for bridge 1 and +1 for bridge 2, whatever the row. The
// other numbers of group C give nothing, so the caller's last sign stands.
std::optional<float> richtungsvorzeichen(int16_t gruppe, int16_t nummer, int zeile,
                                         int16_t brücke) {
    const bool r14 = zeile == zeile14;
    if (gruppe == project::gruppeA) return r14 ? 1.0f : -1.0f;
    // Skewing names no direction of an acceleration.
    if (gruppe == project::gruppeB && nummer == 9) return std::nullopt;
    if (gruppe == project::gruppeB) return brücke == 1 ? -1.0f : 1.0f;
    if (nummer == 5) return r14 ? 1.0f : -1.0f;
    return std::nullopt;
}

void grundlastfälleTräger(int16_t brücke, core::Krantyp krantyp, const rahmen::Trägertafel& F,
                          Trägertafel& T) {
    T.null();
    if (core::hängekran(krantyp)) summe(F, brücke, T, 0, 66);
    summe(F, brücke, T, 1, 1, 66, 4);
    for (int m = 1; m <= 3; ++m) {
        // Trolley m has two candidate cases three apart, 7 and 10 for m = 1, and the larger amount
        // of component 4 decides; a tie keeps the first. Row m + 5 follows that choice: with L =
        // 10 for m = 1, row 2 takes case 10 and row 6 case 32.
        int L = 6 * m + 1;
        if (std::abs(F(brücke, 4, L, punkt)) < std::abs(F(brücke, 4, L + 3, punkt))) L += 3;
        summe(F, brücke, T, m + 1, L);
        summe(F, brücke, T, m + 5, L + 22);
    }
    summe(F, brücke, T, 5, 23, 67, 26);
    // Case 53 for bridge 1 and 54 for bridge 2.
    summe(F, brücke, T, 11, 52 + brücke);
    // Scaling comes last and covers all rows filled above; the rows beyond 15 are still 0 from the
    // reset.
    for (int z = 0; z <= 15; ++z)
        for (int c = 0; c < komponenten; ++c) T(z, c) = static_cast<float>(T(z, c) / 1000.0);
}

void schräglaufzeilenTräger(int16_t brücke, core::Krantyp krantyp, int16_t führungsschiene,
                            const rahmen::Trägertafel& F, const Schräglauftabelle& K, double span,
                            Trägertafel& T) {
    const bool acht = krantyp == core::Krantyp::zweiträgerAchtrad;
    // Wheel j of the table at the node of its unit lateral case; the guide force is the last
    // entry of the table.
    const std::vector<std::pair<int, int>> räder =
        acht ? std::vector<std::pair<int, int>>{{46, 1}, {45, 4}, {65, 5}, {64, 8},
                                                {60, 2}, {61, 3}, {62, 7}, {63, 6}}
             : std::vector<std::pair<int, int>>{{46, 1}, {45, 2}, {65, 3}, {64, 4}};
    const auto führung = static_cast<std::size_t>(acht ? 9 : 5);
    for (int zeile = 18; zeile <= 19; ++zeile) {
        // Row 18 reads the first table of K and row 19 the second.
        const auto& k = K[static_cast<std::size_t>(zeile - 17)][static_cast<std::size_t>(brücke)];
        // The guide force acts at a node that depends on rail and row: rail 1 uses case 45 for row
        // 18 and 46 for row 19, rail 2 uses 64 and 65. It is added to the wheel forces, so these
        // cases can enter the sum twice with different factors.
        const int führungsfall =
            führungsschiene == 1 ? (zeile == 18 ? 45 : 46) : (zeile == 18 ? 64 : 65);
        for (int c = 0; c < komponenten; ++c) {
            const auto L = [&](int lc) { return static_cast<double>(F(brücke, c, lc, punkt)); };
            double s = 0;
            for (const auto& [lc, j] : räder) s += L(lc) * k[static_cast<std::size_t>(j)];
            if (führungsschiene != 0) s += L(führungsfall) * k[führung];
            // Entry 0 of the table acts through case 47 divided by the span; a span of 0 drops
            // this share instead of dividing by it.
            if (span != 0) s += L(47) / span * k[0];
            T(zeile, c) = static_cast<float>(s / 1000.0);
        }
    }
}

std::span<const project::Katzwerte> trägerkatzen(const Statikdaten& d, const Statikrechnung& r) {
    // The count is capped by the stored trolleys because first() must not be asked for more
    // elements than the span has. The result points into d and is valid as long as d is.
    const auto n =
        static_cast<std::size_t>(katzenzahl(static_cast<int16_t>(r.nachweisparameter[2])));
    return std::span<const project::Katzwerte>(d.katzen.katzen)
        .first(std::min(n, d.katzen.katzen.size()));
}

std::vector<Trägerbrückenwerte> trägerbemessung(core::Krantyp krantyp, const Statikdaten& d,
                                                const Statikrechnung& r, Trägerlinienwahl wahl) {
    const auto brückenwahl = static_cast<int16_t>(r.nachweisparameter[1]);
    // One object serves both bridges so that bridge 2 starts from what bridge 1 left. If bridge 2
    // is chosen alone, it starts from the initial values, such as sign 1 and wheel stress 0.
    Bemessung bemessung(krantyp, d, r, wahl);
    std::vector<Trägerbrückenwerte> brücken;
    for (int16_t i = 1; i <= 2; ++i)
        if (brückenwahl == 0 || brückenwahl == i) brücken.push_back(bemessung.brücke(i));
    return brücken;
}

}  // namespace torvel::duo::statik
