/*
 * Proves a girder's connection at both of its ends. For each end the basic forces are formed once;
 * then each slot of groups A, B and C has its evaluator write the design rows into the shared
 * table, and each pass copies that table and checks bolts and welds on its own row. Skewing is the
 * exception, as it tries several variants and keeps the most utilised one for each row.
 * Accelerations and the direction sign stay in the object from pass to pass, so slots and ends
 * must run in ascending order.
 */
#include "duo/compute/anschluss/Anschlussbeweis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "duo/compute/anschluss/Anschlusskraefte.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"
#include "duo/compute/statik/Statik.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Legendenfaktoren.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::duo::statik {

namespace {

using project::gruppeA;
using project::gruppeB;
using project::gruppeC;

// The number is a position in the run, not the digit of the combination's name: in group B 9 is
// B5, and in group C 4 is the second C3 evaluation, 5 and 6 are the two C4 forms, 7 is C6 and 8 is
// C7.
struct Slot {
    int16_t gruppe, nummer;
};

// Passes of a slot: the rows it proves in their order. Group B proves the row of its
// girder's wind direction, 14 for girder 1 and 15 for girder 2.
std::vector<int> durchgänge(const Slot& s, int16_t brücke) {
    // The order matters: the caller marks the second row as zweiter, and in group A that turns the
    // sign of the accelerations.
    if (s.gruppe == gruppeA || (s.gruppe == gruppeB && s.nummer == 9) ||
        (s.gruppe == gruppeC && s.nummer == 5))
        return {zeile14, zeile15};
    if (s.gruppe == gruppeB) return {brücke == 2 ? zeile15 : zeile14};
    return {zeile14};
}

// Proof of one girder. The buffer values and the skewing table do not depend on the end, so the
// constructor forms them once, while the basic rows are formed anew for each end. The inputs are
// held by reference and must outlive the object.
class Beweis {
  public:
    Beweis(const Statikdaten& d, const Statikrechnung& r, int16_t brücke,
           const project::Anschlusswerte& anschluss, const Schraubennachweisergebnis& schrauben,
           const project::Nahtgruppe& naht, core::Krantyp krantyp, bool v2025)
        : d_(d),
          r_(r),
          b_(brücke),
          a_(anschluss),
          s_(schrauben),
          naht_(naht),
          krantyp_(krantyp),
          v2025_(v2025),
          puffer_(puffer()),
          schräglauf_(statikschräglauf(d, r)) {}

    const Kopfträgerpuffer& pufferwerte() const { return puffer_; }
    void ende(int e, Anschlussende& ende);

  private:
    Kopfträgerpuffer puffer() const;
    bool grundkräfte(int e);
    void gruppe(int16_t g, Anschlussende& ende);
    bool auswerten(const Slot& s);
    Anschlussdurchgang durchgang(const Slot& s, int r, bool zweiter);
    void richtungszeichen(const Slot& s, int r, bool zweiter);
    void linien(Anschlussdurchgang& p) const;
    void schräglaufhülle(const Kombinationsdaten& k);

    int16_t anzahlkatzen() const { return d_.kran.anzahlkatzen; }
    // The trolleys that exist: every sum runs over anzahlkatzen of them.
    std::span<const project::Katzwerte> katzen() const {
        // The count is capped at the array size so that first() stays within its precondition;
        // anzahlkatzen() itself is passed on uncapped.
        const auto n = static_cast<std::size_t>(katzenzahl(anzahlkatzen()));
        return std::span<const project::Katzwerte>(d_.katzen.katzen)
            .first(std::min(n, d_.katzen.katzen.size()));
    }
    Kombinationsdaten kombination() const {
        return {katzen(), d_.basis.risikobeiwert, d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    }
    bool ohnewind() const { return d_.basis.halle; }

    // Members are initialised in the order declared here. puffer() already reads d_ while puffer_
    // is being built, so d_ has to stay ahead of it.
    const Statikdaten& d_;
    const Statikrechnung& r_;
    int16_t b_;
    const project::Anschlusswerte& a_;
    const Schraubennachweisergebnis& s_;
    const project::Nahtgruppe& naht_;
    core::Krantyp krantyp_;
    bool v2025_;
    Kopfträgerpuffer puffer_;
    Schräglauftabelle schräglauf_;
    Anschlusstafel T_;
    // The basic rows with the flange of rail 2 guiding and, for wheel flanges, of rail 1.
    std::vector<Anschlusstafel> führungsrollen_;
    // Carried from pass to pass, and from the first girder end to the second.
    float a1_ = 0, ag_ = 0, a2_ = 0, prüflastbeschleunigung_ = 0;
    float vorzeichen_ = 1;
};

// Trolley and crane buffers as the end-carriage proof forms them, here over the full span.
Kopfträgerpuffer Beweis::puffer() const {
    Puffereingabe k;
    k.antrieb = d_.antrieb;
    k.span = static_cast<float>(d_.basis.span);
    k.anzahlkatzen = anzahlkatzen();
    const auto vorhanden = katzen();
    // Trolleys count from 0 but their wheels from 1. Entries beyond the existing trolleys keep the
    // defaults of Puffereingabe.
    for (std::size_t t = 0; t < vorhanden.size(); ++t) {
        k.katzmasse[t] = vorhanden[t].katzmasse;
        k.lastwert[t] = vorhanden[t].lastwert;
        for (std::size_t rad = 1; rad <= 2; ++rad) k.radort[t][rad] = vorhanden[t].radort[rad][1];
    }
    k.gesamtmasse = d_.summen.gesamtmasse;
    k.gesamtlastmasse = d_.summen.gesamtlastmasse;
    k.gesamtkatzmasse = d_.summen.gesamtkatzmasse;
    return kopfträgerpuffer(k);
}

bool Beweis::grundkräfte(int e) {
    // False means that this end has no usable basic rows, either because the frame tables are
    // absent or because the forces for a guiding rail could not be formed.
    if (r_.tabellen == nullptr) return false;
    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(b_)];
    Anschlusskraftwerte w{r_.tabellen->trägerschnittkräfte, r_.tabellen->kragarmschnittkräfte,
                          schräglauf_};
    w.brindex = b_;
    w.seite = static_cast<int16_t>(e);
    w.apsi = t.apsi;
    w.anzahlkatzen = anzahlkatzen();
    w.pufferverzögerung = puffer_.pufferverzögerung;
    w.pufferkraft = puffer_.pufferkraft;
    w.gesamtmasse = d_.summen.gesamtmasse;
    w.gesamtlastmasse = d_.summen.gesamtlastmasse;
    w.starreführung = d_.antrieb.starreführung;
    w.führung = d_.führung;
    w.span = d_.basis.span;
    w.kragarm1 = d_.kragarm1;
    w.kragarm2 = d_.kragarm2;
    w.katzpufferkraft = puffer_.katzpufferkraft;
    // The reader's lever of the suspension crane is girder height less zs.
    w.hebeloben =
        core::hängekran(d_.krantyp) ? d_.anschlussversatz[static_cast<std::size_t>(b_)] : 0.0f;
    w.hebelkt = static_cast<float>(d_.höhenversatz[static_cast<std::size_t>(b_)]);
    w.ys = t.ys;
    w.anschlussmitte = d_.anschlussmitte[static_cast<std::size_t>(b_)];
    w.krantyp = krantyp_;
    w.anschluss = d_.anschluss;
    führungsrollen_.clear();
    // With führung 0 this runs for rail 2 and then rail 1, otherwise for rail 2 alone. Rail 2 must
    // come first because front() is taken as the standard table below.
    for (int16_t schiene = 2; schiene >= (d_.führung == 0 ? 1 : 2); --schiene) {
        w.führungsschiene = schiene;
        if (!anschlussschnittkräfte(w, T_)) return false;
        führungsrollen_.push_back(T_);
    }
    // After two runs T_ holds the rows for rail 1; this puts those for rail 2 back, and all slots
    // except the skewing build on them.
    T_ = führungsrollen_.front();
    return true;
}

void Beweis::ende(int e, Anschlussende& ende) {
    ende.berechnet = grundkräfte(e);
    // The table is handed over even when the calculation failed, so berechnet has to be checked
    // before its rows are used.
    ende.T = T_;
    if (!ende.berechnet) return;
    for (int16_t g = gruppeA; g <= gruppeC; ++g) gruppe(g, ende);
}

void Beweis::gruppe(int16_t g, Anschlussende& ende) {
    const project::Antriebswerte& w = d_.antrieb;
    // Each group starts from the plain drive values. This also removes the buffer deceleration
    // that group C left in ag_ at the previous end.
    a1_ = w.acc;
    ag_ = w.beschleunigung;
    // In a hall group B is the skewing alone (B5), as for the end carriage.
    if (g == gruppeB && !ohnewind()) {
        const project::Fahrbeschleunigungen f = project::antriebsbeschleunigung(
            w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, r_.windgesamt,
            d_.summen.gesamtmasse, d_.summen.gesamtlastmasse);
        a1_ = f.a1, ag_ = f.a, a2_ = f.a2;
    } else if (g == gruppeB) {
        a2_ = 0;
    }
    // These are upper bounds, not counts: numbers without an evaluator return false and add no
    // pass. Group A proves 1 and 3, group B 1, 3 and 9.
    const int16_t letzter = g == gruppeA ? 3 : g == gruppeB ? 9 : 8;
    for (int16_t nr = 1; nr <= letzter; ++nr) {
        const Slot s{g, nr};
        if (!auswerten(s)) continue;
        const std::vector<int> zeilen = durchgänge(s, b_);
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            ende.durchgänge.push_back(durchgang(s, zeilen[i], i > 0));
    }
}

// Runs the slot's evaluator into rows 14 and 15; false for a slot that proves nothing.
bool Beweis::auswerten(const Slot& s) {
    const Kombinationsdaten k = kombination();
    const project::Antriebswerte& w = d_.antrieb;
    const int16_t n = anzahlkatzen();
    const float gn = d_.basis.risikobeiwert;
    if (s.gruppe == gruppeA) {
        if (s.nummer == 1)
            kombiA1Anschluss(k, T_, w.acc);
        else if (s.nummer == 3)
            kombiA3Anschluss(k, T_, w.beschleunigung);
        else
            return false;
        return true;
    }
    if (s.gruppe == gruppeB) {
        // In a hall numbers 1 and 3 fall through to false, so number 9 is all that group B proves
        // there.
        if (s.nummer == 1 && !ohnewind())
            kombiB1Anschluss(k, T_, a1_, a2_);
        else if (s.nummer == 3 && !ohnewind())
            kombiB3Anschluss(k, T_, ag_, a2_);
        else if (s.nummer == 9)
            schräglaufhülle(k);
        else
            return false;
        return true;
    }
    switch (s.nummer) {
        case 1:
            // As every member proof: C1 when the trolleys' φ2,C sum up.
            if (!mitC1(katzen())) return false;
            kombiC1Anschluss(n, T_, katzen(), gn);
            return true;
        case 3:
            kombiC3Anschluss(n, T_, katzen(),
                             {ohnewind(), w.fi5kr, d_.basis.prüflaststatisch, 0, 1}, gn);
            return true;
        case 4: {
            const double m = d_.summen.gesamtmasse + d_.summen.gesamtlastmasse;
            // The drive force for the normal load now moves the larger test load, so the
            // acceleration falls in the ratio of the masses. With masses 10 and 10, a factor of
            // 1.1 and 0.21, the result is 0.21 * 20 / 21 = 0.2. A denominator of zero or less
            // gives 0.
            const double nenner =
                d_.summen.gesamtmasse + d_.summen.gesamtlastmasse * d_.basis.prüflastdynamisch;
            prüflastbeschleunigung_ =
                nenner > 0 ? static_cast<float>(w.beschleunigung * m / nenner) : 0.0f;
            kombiC3Anschluss(
                n, T_, katzen(),
                {ohnewind(), w.fi5kr, d_.basis.prüflastdynamisch, prüflastbeschleunigung_, 2}, gn);
            return true;
        }
        case 5:
            // This replaces the group's acceleration for the pass values only, and it stays in
            // place for numbers 6 to 8.
            ag_ = puffer_.pufferverzögerung;
            kombiC4Anschluss(T_, puffer_.fi7kr, n, gn);
            return true;
        case 6:
            // The trolley's buffers, which only the suspension crane's frame carries.
            if (!core::hängekran(krantyp_) || d_.anschluss != 1) return false;
            kombiC4AnschlussKatze(T_, puffer_.fi7ka, n, gn);
            return true;
        case 7:
            kombiC6Anschluss(n, T_, w.fi5kr, katzen(), w.notverz, gn);
            return true;
        case 8:
            kombiC7Anschluss(n, T_, w.fiL, gn);
            return true;
        default:
            return false;
    }
}

// The direction sign of the legend's accelerations; slots that name no direction keep the
// sign of the pass before.
void Beweis::richtungszeichen(const Slot& s, int r, bool zweiter) {
    if (s.gruppe == gruppeC) {
        // Here the row decides the sign: row 14 is negative and row 15 positive. The other slots
        // of group C leave it alone.
        if (s.nummer == 5) vorzeichen_ = r == zeile14 ? -1.0f : 1.0f;
        return;
    }
    // B5 inherits its sign. In a hall that is the -1 of the second A3 pass; otherwise it is the
    // sign the girder had in B3.
    if (s.gruppe == gruppeB && s.nummer == 9) return;
    if (s.gruppe == gruppeA)
        vorzeichen_ = zweiter ? -1.0f : 1.0f;
    else  // Group B: girder 1 proves its wind row +X with −a, girder 2 the row −X with +a.
        vorzeichen_ = b_ == 2 ? 1.0f : -1.0f;
}

Anschlussdurchgang Beweis::durchgang(const Slot& s, int r, bool zweiter) {
    Anschlussdurchgang p;
    p.gruppe = s.gruppe;
    p.nummer = s.nummer;
    p.zeile = r;
    p.zweiter = zweiter;
    // An exact comparison of floats: it holds when the group gave both accelerations the same
    // value, not merely similar ones.
    p.anfahren = s.nummer == 1 || ag_ == a1_;
    // Must come before accA and accB, which are multiplied by the sign set here.
    richtungszeichen(s, r, zweiter);
    const project::Antriebswerte& w = d_.antrieb;
    p.fi7 = s.gruppe == gruppeC && s.nummer == 6 ? puffer_.fi7ka : puffer_.fi7kr;
    const bool erster = s.nummer == 1;
    // accA takes the plain drive value and accB the group's own. In group A both agree; in group B
    // with wind accB holds the value from antriebsbeschleunigung.
    p.accA = vorzeichen_ * (erster ? w.acc : w.beschleunigung);
    p.accB = vorzeichen_ * (erster ? a1_ : ag_);
    // Outside C number 4 this is the last value formed, so passes before it show 0 at the first
    // end and the first end's value at the second.
    p.accprobe = prüflastbeschleunigung_;
    p.T = T_;
    // Needs p.T and p.zeile to be set, because the checked forces are read from that row.
    linien(p);
    return p;
}

// The largest share of its limit that a check of the pass takes; beyond every passing pass
// one that fails a check.
float auslastung(const Anschlussdurchgang& p) {
    // Expects a pass that linien has already filled. If no check applies, the share stays 0.
    float u = 0;
    const auto teil = [&](float wert, float grenze) {
        // A limit of zero or less is left out, which avoids the division. The sign of the force
        // does not count: -80 against 100 gives 0.8.
        if (grenze > 0) u = std::max(u, std::abs(wert) / grenze);
    };
    if (p.geschraubt && p.schraubengeprüft) {
        teil(p.schrauben.zug.wert, p.schrauben.zug.grenze);
        for (const auto& g : p.schrauben.gleit) teil(g.kraft.wert, g.kraft.grenze);
    }
    if (p.nahtgeprüft)
        for (int i = 1; i <= project::anschlusspunkte; ++i) {
            const project::Punktprüfung& q = p.punkte.punkte[static_cast<std::size_t>(i)];
            if (!q.gültig) continue;
            teil(q.sigma, q.grenze);
            // The 2025 variant compares one stress value with fdanschluss. Otherwise the shear
            // stress has its own limit, and q.wert is already a ratio, hence the limit 1.
            if (p.v2025)
                teil(q.wert, p.nahtwerte.fdanschluss);
            else
                teil(q.tau, p.punkte.tauRd), teil(q.wert, 1);
        }
    // A failing pass with a share of 0.4 ranks as 1000.4 and so beats a passing one at 0.95. The
    // result is for ranking, not a utilisation to print.
    return p.versagt() ? u + 1000 : u;
}

// Skewing B5. With wheel flanges either rail's flange can guide, and a crane skews either
// way: each pass takes the variant whose bolts or welds are the most utilised, so that a
// variant failing a check is the one proved.
void Beweis::schräglaufhülle(const Kombinationsdaten& k) {
    // Starting at -1 lets a variant with share 0 win as well. With a start of 0, rows 14 and 15
    // would keep the forces of the slot before whenever no check applies.
    std::array<float, 2> grösste{-1, -1};
    for (const Anschlusstafel& grund : führungsrollen_)
        for (const float sinn : {1.0f, -1.0f}) {
            Anschlussdurchgang p;
            p.gruppe = gruppeB;
            p.nummer = 9;
            // Each variant starts from an untouched copy of the basic rows, because the evaluator
            // writes its result into p.T.
            p.T = grund;
            kombiB5Anschluss(k, p.T, sinn);
            // The rows are ranked separately, so row 14 may come from one rail and sense and row
            // 15 from another.
            for (const int r : {zeile14, zeile15}) {
                p.zeile = r;
                linien(p);
                const float u = auslastung(p);
                float& g = grösste[r == zeile14 ? 0 : 1];
                // On a tie the earlier variant stays, which means rail 2 before rail 1 and sense
                // +1 before -1.
                if (u <= g) continue;
                g = u;
                // Only the winning design row goes into T_. Its basic rows remain those of rail 2,
                // and group C goes on to use them.
                for (int c = 0; c < komponenten; ++c) T_(r, c) = p.T(r, c);
            }
        }
}

// Runs the checks of one pass on row p.zeile of its own table. It changes p alone, which lets the
// skewing search use it for trial variants too.
void Beweis::linien(Anschlussdurchgang& p) const {
    for (int c = 0; c < komponenten; ++c) p.F[static_cast<std::size_t>(c)] = p.T(p.zeile, c);
    // Variant 4 has no bolts and goes straight on to the weld part.
    p.geschraubt = a_.variante != 4;
    if (p.geschraubt) {
        project::Schraubenlinienwerte w;
        w.K1 = s_.T;
        w.Kn = s_.Q;
        w.richtung = a_.richtung;
        w.einespalte = a_.nureineSpalte;
        w.Fpd = a_.vorspannung;
        // Groups A and B and C1 take the first resistance; a pattern the bolt proof could not
        // form proves nothing.
        const bool erste = p.gruppe != gruppeC || p.nummer == 1;
        // The second resistance thus applies to group C from number 3 on. An invalid bolt pattern
        // gives resistance 0 instead of an unusable value.
        w.FtRd = s_.gültig ? s_.FtRd[erste ? 0 : 1] : 0.0f;
        w.rdtext = s_.rdtext;
        w.mue = a_.reibungszahl;
        w.gammaRs = static_cast<float>(s_.gammaRs);
        w.gleit = a_.gleitfest;
        project::schraubenprüfen(p, std::move(w), d_.anschluss == 1);
    }
    // Connection type 1 and a weld proof setting of 1 end the pass here, so no weld check is made
    // for them.
    if (d_.anschluss == 1 || a_.nahtnachweis == 1) return;
    const Trägerstreckgrenzen& fy = d_.fy[static_cast<std::size_t>(b_)];
    project::Anschlusspunktwerte q;
    // The weld group is passed on below even if it is not valid; this flag tells nahtprüfen which
    // case it has.
    q.tafelgültig = naht_.gültig;
    q.fysteg1 = fy.fysteg;
    q.fysteg2 = fy.fysteg2;
    q.fyog = fy.fyog;
    q.fyug = fy.fyug;
    // Entry 0 is a filler that shifts the two settings to indices 1 and 2.
    q.durchgeschweisst = {0, a_.durchgeschweißt[0], a_.durchgeschweißt[1]};
    q.fdanschluss = statics::widerstandsgrenzerechnen(a_.naht[2]);
    project::nahtprüfen(p, q, &naht_.P, v2025_);
}

}  // namespace

Schräglauftabelle statikschräglauf(const Statikdaten& d, const Statikrechnung& r) {
    // Collects the skewing inputs from the static data; the wheel loads come from the calculation
    // results instead.
    Schräglaufeingabe e;
    e.spurspiel = d.kran.wert3;
    e.schienenkopf = d.basis.schienenkopf;
    e.reibwert0 = d.basis.mü0;
    e.breite = d.stützweite;
    e.radstand = static_cast<float>(d.kt.radstand);
    e.radstand1 = d.krandatenwert1;
    e.führung = d.führung;
    e.führungsmass = d.kt.führungsweite;
    e.koppelung = d.antrieb.mkoppelung;
    e.antriebsoption = d.antrieb.antriebsindex;
    Schräglauftabelle t{};
    // alpha is local to this call, and the caller receives the table alone.
    float alpha = 0;
    schräglaufkräfte(d.krantyp, e, t, r.radlasten, alpha, 0);
    return t;
}

bool Anschlussende::versagt() const {
    // An end that could not be calculated counts as failed. Its list of passes is empty, and
    // any_of alone would report no failure.
    return !berechnet || std::any_of(durchgänge.begin(), durchgänge.end(),
                                     [](const Anschlussdurchgang& p) { return p.versagt(); });
}

Anschlussbeweis anschlussbeweis(const Statikdaten& d, const Statikrechnung& r, int16_t brücke,
                                const project::Anschlusswerte& anschluss,
                                const Schraubennachweisergebnis& schrauben,
                                const project::Nahtgruppe& naht, core::Krantyp krantyp,
                                bool v2025) {
    Anschlussbeweis a;
    // Stops before the number is used as an index into the girder data; the result is then
    // returned as constructed, with no end calculated.
    if (brücke != 1 && brücke != 2) return a;
    Beweis b(d, r, brücke, anschluss, schrauben, naht, krantyp, v2025);
    a.puffer = b.pufferwerte();
    // Ends are stored at indices 1 and 2, and entry 0 stays as constructed. One Beweis serves
    // both, so end 2 begins with the sign and test-load acceleration left by end 1.
    for (int e = 1; e <= 2; ++e) b.ende(e, a.enden[static_cast<std::size_t>(e)]);
    return a;
}

}  // namespace torvel::duo::statik
