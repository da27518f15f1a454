#include "duo/report/statik/Traegerstatik.h"

#include <algorithm>
#include <span>
#include <vector>

#include "common/Fenster.h"
#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/compute/KombinationenAB.h"
#include "duo/compute/KombinationenC.h"
#include "duo/compute/Kombinationsrahmen.h"
#include "duo/compute/Punktspannungen.h"
#include "duo/compute/Traegerkombination.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Grundlasttafel.h"
#include "duo/report/statik/Kopftraegerstatik.h"
#include "duo/report/statik/Radlastdaten.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "duo/report/statik/Traegerbeulen.h"
#include "duo/report/statik/Traegerpruefungen.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Puffermodell.h"
#include "project/report/Faktorzeilen.h"
#include "project/report/Kombinationstitel.h"
#include "project/report/Lokalspannungen.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int16_t meldungAnfahren = 190;  // negative starting acceleration against the wind
constexpr int16_t meldungBeulfeld = 988;  // transverse panel shorter than half its depth

void zeile(const std::string& text = {}) {
    ausgabe().setCurrentX(0);
    ausgabe().Print(text);
}

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

class Nachweis {
  public:
    Nachweis(Berichtszustand& z, const Statikdaten& d, Statikrechnung& r)
        : z_(z), d_(d), r_(r), p_(r.nachweisparameter) {}

    void brücke(int16_t i, int16_t& deltasumme);

  private:
    void inhalt(int16_t i, int16_t& deltasumme);
    void überschrift(int16_t i);
    void radlasten(int16_t i);
    void gruppe(int16_t g);
    bool auswerten(int16_t g, int16_t c);
    void kombination(int16_t g, int16_t c);
    void beschriftung(int16_t g, int16_t c, int r);
    void richtungszeile(int16_t g, int16_t c, int r);
    void legende(int16_t g, int16_t c);
    void spannungsnachweise(int r, const project::Punktspannungen& s, std::span<float> grenze);
    void beulen(int16_t g, int16_t c, int r, const project::Punktspannungen& s);
    void verdrehung(int16_t i);

    std::span<const project::Katzwerte> katzen() const {
        const auto n = static_cast<std::size_t>(katzenzahl(anzahlkatzen()));
        return std::span<const project::Katzwerte>(d_.katzen.katzen)
            .first(std::min(n, d_.katzen.katzen.size()));
    }
    int16_t anzahlkatzen() const { return static_cast<int16_t>(p_[2]); }
    bool halle() const { return p_[9] != 0; }
    float gammaN() const { return d_.basis.risikobeiwert; }
    const Trägerwerte& t() const { return d_.träger[static_cast<std::size_t>(i_)]; }
    float fy(int k) const {
        return r_.streckgrenzen[static_cast<std::size_t>(i_)][static_cast<std::size_t>(k)];
    }
    std::string& infotext() { return z_.infofenster ? z_.infofenster->infotext : infotext_; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    Statikrechnung& r_;
    const std::array<float, 17>& p_;

    int16_t i_ = 1, q_ = 0;
    Trägertafel T_;
    Radlastvektor R_;
    Radlastwerte w_;
    float a1_ = 0, a_ = 0, adyn_ = 0, vorzeichen_ = 1;
    float weg_ = 0, fi7_ = 0;
    float Rspannung_ = 0;  // kept from row to row: only some section codes set it
    std::string fehlertext0_, infotext_;
};

void Nachweis::brücke(int16_t i, int16_t& deltasumme) {
    i_ = i;
    q_ = d_.qtyp0[static_cast<std::size_t>(i)];
    inhalt(i, deltasumme);
    if (r_.tabellen)
        grundlastfälleTräger(i, z_.krantyp, r_.tabellen->trägerschnittkräfte, T_);
    else
        T_ = Trägertafel{};
    überschrift(i);
    radlasten(i);
    grundlasttafeldrucken(i, T_, katzen(), p_[16], halle());
    float x = 0, y = 0;
    project::teilsicherheitszeile(x, y);
    if (z_.krantyp == 3)
        for (int c = 0; c < komponenten; ++c) T_(1, c) = T_(1, c) - T_(0, c);
    for (int16_t g = gruppeA; g <= gruppeC; ++g) gruppe(g);
    if (q_ == 103) verdrehung(i);
    umbruch(0);
}

void Nachweis::inhalt(int16_t i, int16_t& deltasumme) {
    ++deltasumme;
    const auto slot = static_cast<std::size_t>(deltasumme + 8);
    if (slot >= z_.inhaltstitel.size()) return;
    z_.inhaltstitel[slot] = "  " + drucktext(38) + " " + std::to_string(i);
    z_.inhaltseite[slot] = common::ausgabeform() ? common::ausgabeform()->seitenzahl : 0;
}

void Nachweis::überschrift(int16_t i) {
    auto& a = ausgabe();
    a.setCurrentY(5);
    a.setScaleTop(a.ScaleTop() - a.CurrentY());
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    zeile(drucktext(37));
    a.setScaleLeft(-20);
    zeile(drucktext(38) + " " + std::to_string(i));
}

void Nachweis::radlasten(int16_t i) {
    Radlastauftrag auftrag;
    auftrag.brücke = i;
    auftrag.krantyp = z_.krantyp;
    auftrag.qtyp = q_;
    auftrag.träger = &t();
    auftrag.katzen = katzen();
    auftrag.katzspur = d_.katzen.katzspur;
    auftrag.lauf = &z_;
    w_ = radlastdaten(auftrag);
    if (common::Infofenster* f = z_.infofenster) project::flanschmeldungenzeigen(w_.meldungen, *f);
    r_.maßgebendekatze = w_.rad.k;
    r_.deltaG = w_.rad.dG;
    r_.deltaQ = w_.rad.dQ;
}

void Nachweis::gruppe(int16_t g) {
    auto& a = ausgabe();
    const project::Antriebswerte& w = d_.antrieb;
    umbruch(220);
    a.setFontSize(14);
    zeile();
    if (g == gruppeA) {
        project::kombinationsgruppentitel(g);
        zeile();
        a1_ = w.acc;
        a_ = w.beschleunigung;
    } else if (g == gruppeB) {
        if (halle()) return;
        project::kombinationsgruppentitel(g);
        const project::Fahrbeschleunigungen b = project::antriebsbeschleunigung(
            w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, p_[10], d_.summen.gesamtmasse,
            d_.summen.gesamtlastmasse);
        a1_ = b.a1;
        a_ = b.a;
        if (!(a1_ >= 0) && i_ == 1)
            if (common::Infofenster* f = z_.infofenster)
                common::msgbx(*f, common::messagetextlesen(meldungAnfahren), 1);
        zeile();
    } else {
        project::kombinationsgruppentitel(g);
        zeile();
    }
    const int16_t letzte = g == gruppeC ? 7 : 3;
    for (int16_t c = 1; c <= letzte; ++c) {
        if (c == 2 || !auswerten(g, c)) continue;
        kombination(g, c);
    }
}

// Runs the combination's evaluator; false for C1 without any φ2,C.
bool Nachweis::auswerten(int16_t g, int16_t c) {
    Trägerkombination k;
    k.brücke = i_;
    k.anzahlkatzen = anzahlkatzen();
    k.daten = {katzen(), gammaN(), d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    k.antrieb = &d_.antrieb;
    k.gesamtmasse = d_.summen.gesamtmasse;
    k.gesamtlastmasse = d_.summen.gesamtlastmasse;
    k.halle = halle();
    k.prüflaststatisch = p_[5];
    k.prüflastdynamisch = p_[6];
    k.W = r_.rahmenmaxwert;
    Kombinationsstand s{a1_, a_, adyn_, fi7_, weg_};
    const bool ausgewertet = trägerkombination(g, c, k, T_, w_.rad, R_, s);
    a_ = s.a;
    adyn_ = s.adyn;
    fi7_ = s.fi7;
    weg_ = s.weg;
    return ausgewertet;
}

void Nachweis::kombination(int16_t g, int16_t c) {
    auto& a = ausgabe();
    // Groups A and C4 print both directions, group B and the rest of C row 14 only.
    const bool zwei = g == gruppeA || (g == gruppeC && c == 5);
    a.setFontSize(14);
    if (c > 1) zeile();
    umbruch(230);
    richtungszeile(g, c, zeile14);
    if (!zwei) return;
    umbruch(240);
    zeile();
    a.setFontSize(14);
    if (c > 1) zeile();
    umbruch(230);
    richtungszeile(g, c, zeile15);
}

void Nachweis::beschriftung(int16_t g, int16_t c, int r) {
    if (const auto d = beschriftungdrucken(g, c, r, i_, a_, a1_)) vorzeichen_ = *d;
}

void Nachweis::richtungszeile(int16_t g, int16_t c, int r) {
    auto& a = ausgabe();
    beschriftung(g, c, r);
    legende(g, c);

    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(3);
    schnittkraftzeileträger(static_cast<float>(a.CurrentY()), T_, R_(r), static_cast<int16_t>(r));
    zeile(drucktext(z_.krantyp == 3 ? 73 : 48));

    const char buchstabe = static_cast<char>('A' + g - 1);
    std::string nummer = std::to_string(c);
    if (g == gruppeC && c == 5) nummer = "4";
    if (g == gruppeC && c == 3) nummer = "3 (stat.)";
    if (g == gruppeC && c == 4) nummer = "3 (dyn.)";
    fehlertext0_ = drucktext(360) + " " + std::to_string(i_) + ", " + drucktext(361) + " " +
                   buchstabe + nummer;

    const Trägerwerte& t = this->t();
    project::Punktspannungen s(static_cast<std::size_t>(std::max<int>(t.npu, 17)));
    punktspannungenträger(q_, T_, R_(r), static_cast<int16_t>(r), t.ehs, t.npu, s, Rspannung_);
    std::vector<float> grenze(s.σ.size(), 0.0f);
    spannungsnachweise(r, s, grenze);
    beulen(g, c, r, s);

    if (g == gruppeA && c == 1) {
        std::string& info = infotext();
        if (info == common::messagetextlesen(meldungBeulfeld)) {
            a.setForeColor(platform::vbRed);
            zeile(info);
            a.setForeColor(platform::vbBlack);
        }
    }
    if (g == gruppeC && c == 5) {
        umbruch(245);
        zeile();
        pufferwegausgabe(weg_, d_.antrieb.uMax, false, z_, fehlertext0_);
    }
}

void Nachweis::legende(int16_t g, int16_t c) {
    const project::Antriebswerte& w = d_.antrieb;
    Legendenfaktoren f =
        legendenfaktoren(katzen(), anzahlkatzen(), w, d_.basis.klassenfaktor, halle(), gammaN());
    f.fi7 = fi7_;
    f.accA = vorzeichen_ * (c == 1 ? w.acc : w.beschleunigung);
    f.accB = vorzeichen_ * (c == 1 ? a1_ : a_);
    f.accprobe = adyn_;
    faktorenlegende(g, c, f, 0);
}

void Nachweis::spannungsnachweise(int r, const project::Punktspannungen& s,
                                  std::span<float> grenze) {
    const Trägerwerte& t = this->t();
    const int16_t q = q_, n = t.npu;
    project::Berichtsziel ziel{z_, fehlertext0_, z_.nurmax};
    project::Vergleichsspannungswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.sigmasek = Rspannung_;
    v.qtyp = q;
    v.punktanzahl = n;
    v.fyug = fy(1), v.fyog = fy(2), v.fysteg1 = fy(3), v.fysteg2 = fy(4);
    v.fyprofil = fy(5), v.fyog3 = fy(6), v.fysteg3 = fy(7);
    project::vergleichsspannungausgabe1(v, grenze, ziel);
    zeile();
    umbruch(250);

    const int16_t kt = z_.krantyp;
    const bool unterflansch = kt == 3 || kt == 4;
    const float F = R_(r);
    const auto& rad = w_.rad;
    const float katzLi = katzwert(katzen(), rad.k).katzLi;
    if (unterflansch) {
        project::Lokalspannungswerte l;
        l.radlast1 = l.radlast2 = F;
        l.katzLi = katzLi;
        l.ugurtbreite = t.ugurtbreite;
        l.schottbreite = t.schottbreite;
        l.sigma = s.σ;
        l.stegpunkt = n;
        l.grenzspannung = grenze;
        l.fysteg1 = fy(3);
        l.flansch = w_.flansch;
        l.qtyp = q;
        project::lokalspannungausgabe1(l, ziel);
    }

    const bool v2025 = z_.projekt.V2025;
    project::Nahtwerte nw;
    nw.qtyp = q;
    nw.punktanzahl = n;
    nw.sigma = s.σ;
    nw.tau = s.τ;
    nw.fw = t.fybrnaht;
    nw.a = t.amassog1;
    nw.w = t.ognaht0;
    nw.d = t.ognaht1;
    nw.l = w_.L2;
    nw.F = F;
    const auto naht = [&](float fy1, float fy2, float t1, float t2) {
        nw.fy1 = fy1, nw.fy2 = fy2, nw.t1 = t1, nw.t2 = t2;
        if (v2025)
            project::spannungsausgabe3(nw, ziel);
        else
            project::spannungsausgabe2(nw, ziel);
    };
    if ((kt == 1 || kt == 2) && q != 103 && (q < 110 || (q > 120 && q < 300)))
        naht(fy(3), fy(2), t.stegdicke, t.ogurtdicke);
    if (q > 300) naht(fy(7), fy(6), t.Ts3, t.To3);
    if (q > 110 && q < 120) {
        const float profilsteg = t.hwerte[2][static_cast<std::size_t>(i_)];
        nw.fy1 = fy(3), nw.fy2 = fy(5), nw.t1 = t.stegdicke, nw.t2 = profilsteg;
        if (v2025)
            project::spannungsausgabe1(nw, ziel);
        else
            project::trägerverhältnisausgabe(nw, ziel);
    }
    if (q < 10 && unterflansch) {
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
        if (v2025)
            project::spannungsausgabe5(sw, ziel);
        else
            project::spannungsausgabe4(sw, ziel);
    }
    zeile();
    umbruch(240);
}

void Nachweis::beulen(int16_t g, int16_t c, int r, const project::Punktspannungen& s) {
    const Trägerwerte& t = this->t();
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
    k.lastlänge = w_.rad.l;
    k.radlast = R_(r);
    k.b1 = w_.b1, k.b2 = w_.b2;
    b.brücke = i_;
    b.stützweite = d_.stützweite;
    b.fysteg3 = fy(7), b.Ts3 = t.Ts3;
    Beulbericht bericht{z_, fehlertext0_, infotext(), z_.krantyp};
    trägerbeulnachweis(b, s.σ, bericht);
    const bool hprofil = q_ == 102 || q_ == 103 || q_ == 110;
    if (!hprofil && g == gruppeA && c == 1) {
        Querschnittsprüfung e;
        e.pathakt = z_.projekt.pathakt;
        e.trägernummer = i_;
        e.qtyp = q_;
        e.sigma = s.σ;
        prüfeträgerquerschnitt(e, z_);
    }
}

void Nachweis::verdrehung(int16_t i) {
    Verdrehungsprüfung e;
    e.L = d_.stützweite;
    e.I = p_[static_cast<std::size_t>(11 + i)];
    e.z = p_[static_cast<std::size_t>(13 + i)];
    const auto k = katzen();
    for (int t = 0; t < höchstkatzen; ++t) {
        const project::Katzwerte& katze = katzwert(k, t);
        const auto ti = static_cast<std::size_t>(t);
        for (std::size_t c = 1; c <= 12; ++c) e.R[c][ti] = katze.radlast[c][3];
        e.phi[ti] = katze.fi2;
    }
    prüfeverdrehung(e, z_);
}

}  // namespace

Richtungsbeschriftung richtungsbeschriftung(int16_t gruppe, int16_t nummer, int zeile,
                                            int16_t brücke, float a, float a1) {
    const std::string nr = std::to_string(nummer);
    const bool r14 = zeile == zeile14;
    // The braking label where the governing acceleration is not the starting one.
    const bool bremse = a != a1 && nummer > 1;
    if (gruppe == gruppeA) {
        const float d = r14 ? 1.0f : -1.0f;
        if (bremse) return {"A" + nr + " (" + drucktext(23) + (r14 ? " - X )" : " + X )"), d};
        return {"A" + nr + " (" + drucktext(22) + (r14 ? " + X)" : " - X )"), d};
    }
    if (gruppe == gruppeB) {
        const bool eins = brücke == 1;
        const float d = eins ? -1.0f : 1.0f;
        if (bremse) return {"B" + nr + " (" + drucktext(23) + (eins ? " + X)" : " - X)"), d};
        return {"B" + nr + " (" + drucktext(22) + (eins ? " - X)" : " + X)"), d};
    }
    switch (nummer) {
        case 1:
            return {"C1 (", std::nullopt};
        case 3:
            return {"C3 " + drucktext(68), std::nullopt};
        case 4:
            return {"C3 " + drucktext(69) + ")", std::nullopt};
        case 5:
            return {"C4 " + drucktext(70) + (r14 ? " +X)" : " -X)"), r14 ? 1.0f : -1.0f};
        case 6:
            return {"C6 " + drucktext(149) + ")", std::nullopt};
        case 7:
            return {"C7 " + drucktext(148), std::nullopt};
        default:
            return {};
    }
}

std::optional<float> beschriftungdrucken(int16_t gruppe, int16_t nummer, int zeile, int16_t brücke,
                                         float a, float a1) {
    const Richtungsbeschriftung b = richtungsbeschriftung(gruppe, nummer, zeile, brücke, a, a1);
    if (gruppe == gruppeC && nummer == 1) {
        // "C1 (Φ2,c)" with the letter in Symbol.
        project::Titelwerte t;
        t.gruppe = gruppeC;
        t.nummer = 1;
        project::kombinationstitel(t);
    } else {
        ausgabe().setCurrentX(0);
        ausgabe().Print(b.text);
    }
    return b.vorzeichen;
}

void trägerstatik(Berichtszustand& z, const Statikdaten& d, Statikrechnung& r,
                  int16_t& deltasumme) {
    const auto wahl = static_cast<int16_t>(r.nachweisparameter[1]);
    Nachweis nachweis(z, d, r);
    for (int16_t i = 1; i <= 2; ++i)
        if (wahl == 0 || wahl == i) nachweis.brücke(i, deltasumme);
}

}  // namespace torvel::duo::statik
