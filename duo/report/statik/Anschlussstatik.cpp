#include "duo/report/statik/Anschlussstatik.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/compute/KombinationenAB.h"
#include "duo/compute/KombinationenC.h"
#include "duo/compute/Kombinationsrahmen.h"
#include "duo/compute/Kopftraegerpuffer.h"
#include "duo/compute/Schraeglaufkraefte.h"
#include "duo/compute/Anschlusskraefte.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/report/Anschlusslinien.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Kombinationstitel.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kAnschlussende = 200;  // print text: connection to an end carriage
constexpr int kUngültig = 399;       // print text: value cannot be proved

void zeile(const std::string& text = {}) {
    ausgabe().setCurrentX(0);
    ausgabe().Print(text);
}

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

struct Slot {
    int16_t gruppe, nummer;
};

// Passes of a slot: the rows it proves in their order. Group B proves the row of its
// girder's wind direction, 14 for girder 1 and 15 for girder 2.
std::vector<int> durchgänge(const Slot& s, int16_t brücke) {
    if (s.gruppe == gruppeA || (s.gruppe == gruppeB && s.nummer == 9) ||
        (s.gruppe == gruppeC && s.nummer == 5))
        return {zeile14, zeile15};
    if (s.gruppe == gruppeB) return {brücke == 2 ? zeile15 : zeile14};
    return {zeile14};
}

class Anschlussnachweis {
  public:
    Anschlussnachweis(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                      int16_t brücke, const project::Anschlusswerte& anschluss,
                      const Schraubennachweisergebnis& schrauben, const project::Nahtgruppe& naht,
                      bool nurmax)
        : z_(z),
          d_(d),
          r_(r),
          b_(brücke),
          a_(anschluss),
          s_(schrauben),
          naht_(naht),
          nurmax_(nurmax),
          puffer_(puffer()),
          schräglauf_(statikschräglauf(d, r)) {}

    void ende(int e);

  private:
    Kopfträgerpuffer puffer() const;
    bool grundkräfte(int e);
    void kopf(int e);
    void grundtabelle();
    void gruppe(int16_t g);
    bool auswerten(const Slot& s);
    void durchgang(const Slot& s, int r, bool zweiter);
    void beschriftung(const Slot& s, int r, bool zweiter);
    void legende(const Slot& s);
    void linien(const Slot& s, int r);

    int16_t anzahlkatzen() const { return d_.kran.anzahlkatzen; }
    // The trolleys that exist: every sum runs over anzahlkatzen of them.
    std::span<const project::Katzwerte> katzen() const {
        const auto n = static_cast<std::size_t>(katzenzahl(anzahlkatzen()));
        return std::span<const project::Katzwerte>(d_.katzen.katzen)
            .first(std::min(n, d_.katzen.katzen.size()));
    }
    Kombinationsdaten kombination() const {
        return {katzen(), d_.basis.risikobeiwert, d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    }
    // Connection type 1 prints its forces as Qx, Qy, N.
    int16_t layout() const { return d_.anschluss == 1 ? 2 : 1; }
    bool ohnewind() const { return d_.basis.halle; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    const Statikrechnung& r_;
    int16_t b_;
    const project::Anschlusswerte& a_;
    const Schraubennachweisergebnis& s_;
    const project::Nahtgruppe& naht_;
    bool nurmax_;
    Kopfträgerpuffer puffer_;
    Schräglauftabelle schräglauf_;
    Anschlusstafel T_;
    std::string basisname_, fehlertext0_;
    // Carried from pass to pass.
    float a1_ = 0, ag_ = 0, a2_ = 0, prüflastbeschleunigung_ = 0, stoßfaktor_ = 0;
    float vorzeichen_ = 1;
};

// Trolley and crane buffers as the end-carriage proof forms them, here over the full span.
Kopfträgerpuffer Anschlussnachweis::puffer() const {
    Puffereingabe k;
    k.antrieb = d_.antrieb;
    k.span = static_cast<float>(d_.basis.span);
    k.anzahlkatzen = anzahlkatzen();
    const auto vorhanden = katzen();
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

bool Anschlussnachweis::grundkräfte(int e) {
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
    w.hebeloben = d_.krantyp == 3 ? d_.anschlussversatz[static_cast<std::size_t>(b_)] : 0.0f;
    w.hebelkt = static_cast<float>(d_.höhenversatz[static_cast<std::size_t>(b_)]);
    w.ys = t.ys;
    w.anschlussmitte = d_.anschlussmitte[static_cast<std::size_t>(b_)];
    w.krantyp = z_.krantyp;
    w.anschluss = d_.anschluss;
    return anschlussschnittkräfte(w, T_);
}

void Anschlussnachweis::kopf(int e) {
    auto& a = ausgabe();
    // A welded connection printed only its heading at the top of a page: the first end
    // follows on that page.
    const bool nurkopf = a_.variante == 4;
    umbruch(e == 1 && nurkopf ? 60 : 20);
    a.setScaleLeft(-18);
    zeile();
    a.setFontSize(20);
    const std::string ende = drucktext(kAnschlussende) + " " + std::to_string(e);
    zeile(drucktext(38) + " " + std::to_string(b_) + " " + ende);
    basisname_ = drucktext(360) + " " + std::to_string(b_) + " " + ende + " " + drucktext(361);
    a.setScaleLeft(-20);
    a.setFontSize(12);
    a.setCurrentY(a.CurrentY() + 2);
    zeile();

    zeile(drucktext(152));
    const auto y = static_cast<float>(a.CurrentY());
    const auto vorhanden = katzen();
    for (std::size_t t = 0; t < vorhanden.size(); ++t) {
        const auto& ort = vorhanden[t].radort;
        const auto s = static_cast<std::size_t>(e);
        common::druckexy(static_cast<float>(55 * t + 5), y,
                         project::nachweismaske(ort[1][s], "####,###.0#") + "     " +
                             project::nachweismaske(ort[2][s], "####,###.0#"));
    }
}

void Anschlussnachweis::grundtabelle() {
    auto& a = ausgabe();
    const int16_t n = anzahlkatzen();
    auto katzname = [n](int text, int t) {
        return n > 1 ? drucktext(text) + " " + std::to_string(t) : drucktext(text);
    };
    std::vector<std::pair<int, std::string>> zeilen{{1, drucktext(42)}};
    for (int t = 1; t <= katzenzahl(n); ++t) zeilen.emplace_back(1 + t, katzname(43, t));
    zeilen.emplace_back(5, drucktext(44));
    for (int t = 1; t <= katzenzahl(n); ++t) zeilen.emplace_back(5 + t, katzname(45, t));
    if (z_.krantyp == 3) zeilen.emplace_back(10, drucktext(167));
    if (!ohnewind())
        zeilen.emplace_back(b_ == 2 ? 12 : 11, drucktext(66) + (b_ == 2 ? " -X" : " +X"));

    zeile();
    a.setFontSize(12);
    zeile(drucktext(41));
    zeile(drucktext(46));
    schnittkraftkopf(layout());
    for (const auto& [r, name] : zeilen) {
        const auto z = static_cast<int16_t>(r);
        schnittkraftzeile6(project::zeilenname(name, 55, T_(z, 0)), T_, z);
    }
}

void Anschlussnachweis::ende(int e) {
    auto& a = ausgabe();
    const bool berechnet = grundkräfte(e);
    kopf(e);
    if (!berechnet) {
        // Without the frame results, or with a span of 0, there is nothing to prove.
        a.setForeColor(platform::vbRed);
        zeile(drucktext(kUngültig));
        a.setForeColor(platform::vbBlack);
        z_.fehlereintragen(drucktext(360) + " " + std::to_string(b_) + " " +
                           drucktext(kAnschlussende) + " " + std::to_string(e) + " " +
                           drucktext(kUngültig));
        return;
    }
    grundtabelle();
    for (int16_t g = gruppeA; g <= gruppeC; ++g) gruppe(g);
}

void Anschlussnachweis::gruppe(int16_t g) {
    project::kombinationsgruppenabstand();
    project::kombinationsgruppentitel(g);
    const project::Antriebswerte& w = d_.antrieb;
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
    const int16_t letzter = g == gruppeA ? 3 : g == gruppeB ? 9 : 8;
    for (int16_t nr = 1; nr <= letzter; ++nr) {
        const Slot s{g, nr};
        if (!auswerten(s)) continue;
        const std::vector<int> zeilen = durchgänge(s, b_);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            project::kombinationsumbruch(240, 250);
            durchgang(s, zeilen[i], i > 0);
        }
    }
}

// Runs the slot's evaluator into rows 14 and 15; false for a slot that prints nothing.
bool Anschlussnachweis::auswerten(const Slot& s) {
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
    } else if (s.gruppe == gruppeB) {
        if (s.nummer == 1 && !ohnewind())
            kombiB1Anschluss(k, T_, a1_, a2_);
        else if (s.nummer == 3 && !ohnewind())
            kombiB3Anschluss(k, T_, ag_, a2_);
        else if (s.nummer == 9)
            kombiB5Anschluss(k, T_);
        else
            return false;
    } else {
        switch (s.nummer) {
            case 1:
                // As every member proof: C1 when the trolleys' φ2,C sum up.
                if (!mitC1(katzen())) return false;
                kombiC1Anschluss(n, T_, katzen(), gn);
                break;
            case 3:
                kombiC3Anschluss(n, T_, katzen(),
                                 {ohnewind(), w.fi5kr, d_.basis.prüflaststatisch, 0, 1}, gn);
                break;
            case 4: {
                const double m = d_.summen.gesamtmasse + d_.summen.gesamtlastmasse;
                const double nenner =
                    d_.summen.gesamtmasse + d_.summen.gesamtlastmasse * d_.basis.prüflastdynamisch;
                prüflastbeschleunigung_ =
                    nenner > 0 ? static_cast<float>(w.beschleunigung * m / nenner) : 0.0f;
                kombiC3Anschluss(
                    n, T_, katzen(),
                    {ohnewind(), w.fi5kr, d_.basis.prüflastdynamisch, prüflastbeschleunigung_, 2},
                    gn);
                break;
            }
            case 5:
                ag_ = puffer_.pufferverzögerung;
                stoßfaktor_ = puffer_.fi7kr;
                kombiC4Anschluss(T_, puffer_.fi7kr, n, gn);
                break;
            case 6:
                // The trolley's buffers, which only the suspension crane's frame carries.
                if (z_.krantyp != 3 || d_.anschluss != 1) return false;
                stoßfaktor_ = puffer_.fi7ka;
                kombiC4AnschlussKatze(T_, puffer_.fi7ka, n, gn);
                break;
            case 7:
                kombiC6Anschluss(n, T_, w.fi5kr, katzen(), w.notverz, gn);
                break;
            case 8:
                kombiC7Anschluss(n, T_, w.fiL, gn);
                break;
            default:
                return false;
        }
    }
    fehlertext0_ = basisname_ + " " + kombinationsname(s.gruppe, s.nummer);
    return true;
}

void Anschlussnachweis::beschriftung(const Slot& s, int r, bool zweiter) {
    const std::string L(1, static_cast<char>('A' + s.gruppe - 1));
    const std::string nr = std::to_string(s.nummer);
    const bool r14 = r == zeile14;
    if (s.gruppe == gruppeC) {
        switch (s.nummer) {
            case 4:
                zeile("C3 " + drucktext(69) + ")");
                break;
            case 5:
                vorzeichen_ = r14 ? -1.0f : 1.0f;
                zeile("C4 " + drucktext(70) + (r14 ? " +X)" : " -X)"));
                break;
            case 6:
                zeile("C4 " + drucktext(171));
                break;
            case 7:
                zeile("C6 " + drucktext(149) + ")");
                break;
            default:  // C1 (Φ2,c), C3 static test load, C7
                project::Titelwerte t;
                t.gruppe = gruppeC;
                t.nummer = s.nummer;
                project::kombinationstitel(t);
        }
        return;
    }
    if (s.gruppe == gruppeB && s.nummer == 9) {
        zeile("B5  (" + drucktext(166) + (r14 ? " + X)" : " - X)"));
        return;
    }
    const bool anfahren = s.nummer == 1 || ag_ == a1_;
    std::string ende;
    if (s.gruppe == gruppeA && zweiter) {
        vorzeichen_ = -1;
        if (s.nummer > 1) zeile();
        umbruch(230);
        ende = anfahren ? " - X )" : " + X )";
    } else {
        umbruch(235);
        vorzeichen_ = 1;
        if (s.gruppe == gruppeA)
            ende = anfahren ? " + X)" : " - X )";
        else {
            // Group B: girder 1 proves its wind row +X with −a, girder 2 the row −X with +a.
            vorzeichen_ = b_ == 2 ? 1.0f : -1.0f;
            const bool plus = (b_ == 2) == anfahren;
            ende = plus ? " + X)" : " - X)";
        }
    }
    zeile(L + nr + " (" + drucktext(anfahren ? 22 : 23) + ende);
}

void Anschlussnachweis::legende(const Slot& s) {
    const project::Antriebswerte& w = d_.antrieb;
    Legendenfaktoren f = legendenfaktoren(katzen(), anzahlkatzen(), w, d_.basis.klassenfaktor,
                                          ohnewind(), d_.basis.risikobeiwert);
    f.fi7 = s.gruppe == gruppeC && s.nummer == 6 ? puffer_.fi7ka : puffer_.fi7kr;
    const bool erster = s.nummer == 1;
    f.accA = vorzeichen_ * (erster ? w.acc : w.beschleunigung);
    f.accB = vorzeichen_ * (erster ? a1_ : ag_);
    f.accprobe = prüflastbeschleunigung_;
    faktorenlegende(s.gruppe, s.nummer, f, erster ? 0 : 1);
}

void Anschlussnachweis::linien(const Slot& s, int r) {
    project::Berichtsziel ziel{z_, fehlertext0_, nurmax_};
    project::Anschlusszeile F{};
    for (int c = 0; c < komponenten; ++c) F[static_cast<std::size_t>(c)] = T_(r, c);

    float y = project::umbruchzeile(240);
    if (a_.variante != 4) {
        project::Schraubenlinienwerte w;
        w.F = F;
        w.K1 = s_.T;
        w.Kn = s_.Q;
        w.richtung = a_.richtung;
        w.einespalte = a_.nureineSpalte;
        w.Fpd = a_.vorspannung;
        // Groups A and B and C1 take the first resistance; a pattern the bolt proof could not
        // form proves nothing.
        const bool erste = s.gruppe != gruppeC || s.nummer == 1;
        w.FtRd = s_.gültig ? s_.FtRd[erste ? 0 : 1] : 0.0f;
        w.rdtext = s_.rdtext;
        w.mue = a_.reibungszahl;
        w.gammaRs = static_cast<float>(s_.gammaRs);
        w.gleit = a_.gleitfest;
        if (d_.anschluss == 1)
            project::gleitnachweisausgabe(y, w, ziel);
        else
            project::anschlusskraftausgabe(y, w, ziel);
    }
    if (d_.anschluss == 1 || a_.nahtnachweis == 1) return;
    // The test before the weld lines moves y onto a new page with it.
    y = project::umbruchzeile(250);
    const Trägerstreckgrenzen& fy = d_.fy[static_cast<std::size_t>(b_)];
    project::Anschlusspunktwerte p;
    p.F = F;
    p.P = naht_.P;
    p.tafelgültig = naht_.gültig;
    p.fysteg1 = fy.fysteg;
    p.fysteg2 = fy.fysteg2;
    p.fyog = fy.fyog;
    p.fyug = fy.fyug;
    p.durchgeschweisst = {0, a_.durchgeschweißt[0], a_.durchgeschweißt[1]};
    p.fdanschluss = static_cast<float>(a_.naht[2] / 1.1);
    if (z_.projekt.V2025)
        project::spannungsausgabe8(y, p, ziel);
    else
        project::spannungsausgabe7(y, p, ziel);
}

void Anschlussnachweis::durchgang(const Slot& s, int r, bool zweiter) {
    auto& a = ausgabe();
    a.setFontSize(14);
    zeile();
    beschriftung(s, r, zweiter);
    legende(s);
    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(layout());
    const auto y = static_cast<float>(a.CurrentY());
    schnittkraftzeile6(y, T_, static_cast<int16_t>(r));
    linien(s, r);
}

}  // namespace

Schräglauftabelle statikschräglauf(const Statikdaten& d, const Statikrechnung& r) {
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
    float alpha = 0;
    schräglaufkräfte(d.krantyp, e, t, r.radlasten, alpha, 0);
    return t;
}

void anschlussstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                     int16_t brücke, const project::Anschlusswerte& anschluss,
                     const Schraubennachweisergebnis& schrauben, const project::Nahtgruppe& naht,
                     bool nurmax) {
    if (brücke != 1 && brücke != 2) return;
    Anschlussnachweis n(z, d, r, brücke, anschluss, schrauben, naht, nurmax);
    for (int e = 1; e <= 2; ++e) n.ende(e);
}

}  // namespace torvel::duo::statik
