#include "duo/report/statik/Traegerstatik.h"

#include <algorithm>
#include <span>
#include <vector>

#include "common/Fenster.h"
#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/compute/Kombinationsrahmen.h"
#include "duo/compute/Traegerbemessung.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Grundlasttafel.h"
#include "duo/report/statik/Kopftraegerstatik.h"
#include "duo/report/statik/Radlastdaten.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "duo/report/statik/Traegerbeulen.h"
#include "duo/report/statik/Traegerpruefungen.h"
#include "platform/Drawing.h"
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
        : z_(z), d_(d), r_(r), p_(r.nachweisparameter), katzen_(trägerkatzen(d, r)) {}

    void brücke(const Trägerbrückenwerte& b, int16_t& deltasumme);

  private:
    void inhalt(int16_t i, int16_t& deltasumme);
    void überschrift(int16_t i);
    void radlasten(const Trägerbrückenwerte& b);
    void gruppe(const Trägergruppenwerte& g);
    void kombination(const Trägerkombinationswerte& k);
    void richtungszeile(const Trägerkombinationswerte& k, const Trägerrichtung& r);
    void legende(const Trägerkombinationswerte& k);
    void spannungsnachweise(const Trägerrichtung& r, std::span<float> grenze);
    void beulen(const Trägerrichtung& r);

    bool halle() const { return p_[9] != 0; }
    const Trägerwerte& t() const { return d_.träger[static_cast<std::size_t>(i_)]; }
    float fy(int k) const {
        return r_.streckgrenzen[static_cast<std::size_t>(i_)][static_cast<std::size_t>(k)];
    }
    std::string& infotext() { return z_.infofenster ? z_.infofenster->infotext : infotext_; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    Statikrechnung& r_;
    const std::array<float, 17>& p_;
    std::span<const project::Katzwerte> katzen_;

    int16_t i_ = 1, q_ = 0;
    const Radlastwerte* w_ = nullptr;  // of the bridge being printed
    float vorzeichen_ = 1;             // the legend's sign, kept until a label sets one
    std::string fehlertext0_, infotext_;
};

void Nachweis::brücke(const Trägerbrückenwerte& b, int16_t& deltasumme) {
    i_ = b.brücke;
    q_ = b.qtyp;
    w_ = &b.radlast;
    inhalt(i_, deltasumme);
    überschrift(i_);
    radlasten(b);
    grundlasttafeldrucken(i_, b.grundlast, katzen_, p_[16], halle());
    float x = 0, y = 0;
    project::teilsicherheitszeile(x, y);
    for (const Trägergruppenwerte& g : b.gruppen) gruppe(g);
    if (b.verdrehung) verdrehungdrucken(*b.verdrehung, z_);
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

void Nachweis::radlasten(const Trägerbrückenwerte& b) {
    Radlastauftrag auftrag;
    auftrag.brücke = b.brücke;
    auftrag.krantyp = z_.krantyp;
    auftrag.qtyp = b.qtyp;
    auftrag.träger = &t();
    auftrag.katzen = katzen_;
    auftrag.katzspur = d_.katzen.katzspur;
    auftrag.lauf = &z_;
    radlastdatendrucken(auftrag, b.radlast);
    if (common::Infofenster* f = z_.infofenster)
        project::flanschmeldungenzeigen(b.radlast.meldungen, *f);
    r_.maßgebendekatze = b.radlast.rad.k;
    r_.deltaG = b.radlast.rad.dG;
    r_.deltaQ = b.radlast.rad.dQ;
}

void Nachweis::gruppe(const Trägergruppenwerte& g) {
    auto& a = ausgabe();
    umbruch(220);
    a.setFontSize(14);
    zeile();
    if (!g.nachgewiesen) return;
    project::kombinationsgruppentitel(g.gruppe);
    if (g.anfahrengegenwind)
        if (common::Infofenster* f = z_.infofenster)
            common::msgbx(*f, common::messagetextlesen(meldungAnfahren), 1);
    zeile();
    for (const Trägerkombinationswerte& k : g.kombinationen) kombination(k);
}

void Nachweis::kombination(const Trägerkombinationswerte& k) {
    auto& a = ausgabe();
    for (std::size_t n = 0; n < k.richtungen.size(); ++n) {
        if (n > 0) {
            umbruch(240);
            zeile();
        }
        a.setFontSize(14);
        if (k.nummer > 1) zeile();
        umbruch(230);
        richtungszeile(k, k.richtungen[n]);
    }
}

void Nachweis::richtungszeile(const Trägerkombinationswerte& k, const Trägerrichtung& r) {
    auto& a = ausgabe();
    const int16_t g = k.gruppe, c = k.nummer;
    if (const auto d = beschriftungdrucken(g, c, r.zeile, i_, k.a, k.a1)) vorzeichen_ = *d;
    legende(k);

    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(3);
    schnittkraftzeileträger(static_cast<float>(a.CurrentY()), k.T, r.R, r.zeile);
    zeile(drucktext(z_.krantyp == 3 ? 73 : 48));

    const char buchstabe = static_cast<char>('A' + g - 1);
    std::string nummer = std::to_string(c);
    if (g == gruppeC && c == 5) nummer = "4";
    if (g == gruppeC && c == 3) nummer = "3 (stat.)";
    if (g == gruppeC && c == 4) nummer = "3 (dyn.)";
    fehlertext0_ = drucktext(360) + " " + std::to_string(i_) + ", " + drucktext(361) + " " +
                   buchstabe + nummer;

    std::vector<float> grenze(r.s.σ.size(), 0.0f);
    spannungsnachweise(r, grenze);
    beulen(r);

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
        pufferwegausgabe(k.weg, d_.antrieb.uMax, false, z_, fehlertext0_);
    }
}

void Nachweis::legende(const Trägerkombinationswerte& k) {
    const project::Antriebswerte& w = d_.antrieb;
    const int16_t anzahlkatzen = static_cast<int16_t>(p_[2]);
    Legendenfaktoren f = legendenfaktoren(katzen_, anzahlkatzen, w, d_.basis.klassenfaktor, halle(),
                                          d_.basis.risikobeiwert);
    f.fi7 = k.fi7;
    f.accA = vorzeichen_ * (k.nummer == 1 ? w.acc : w.beschleunigung);
    f.accB = vorzeichen_ * (k.nummer == 1 ? k.a1 : k.a);
    f.accprobe = k.adyn;
    faktorenlegende(k.gruppe, k.nummer, f, 0);
}

void Nachweis::spannungsnachweise(const Trägerrichtung& r, std::span<float> grenze) {
    const project::Punktspannungen& s = r.s;
    const Trägerwerte& t = this->t();
    const int16_t q = q_, n = t.npu;
    project::Berichtsziel ziel{z_, fehlertext0_, z_.nurmax};
    project::Vergleichsspannungswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.sigmasek = r.Rspannung;
    v.qtyp = q;
    v.punktanzahl = n;
    v.fyug = fy(1), v.fyog = fy(2), v.fysteg1 = fy(3), v.fysteg2 = fy(4);
    v.fyprofil = fy(5), v.fyog3 = fy(6), v.fysteg3 = fy(7);
    project::vergleichsspannungausgabe1(v, grenze, ziel);
    zeile();
    umbruch(250);

    const int16_t kt = z_.krantyp;
    const bool unterflansch = kt == 3 || kt == 4;
    const float F = r.R;
    const float katzLi = katzwert(katzen_, w_->rad.k).katzLi;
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
        l.flansch = w_->flansch;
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
    nw.l = w_->L2;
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

void Nachweis::beulen(const Trägerrichtung& r) {
    const project::Punktspannungen& s = r.s;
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
    k.lastlänge = w_->rad.l;
    k.radlast = r.R;
    k.b1 = w_->b1, k.b2 = w_->b2;
    b.brücke = i_;
    b.stützweite = d_.stützweite;
    b.fysteg3 = fy(7), b.Ts3 = t.Ts3;
    Beulbericht bericht{z_, fehlertext0_, infotext(), z_.krantyp};
    trägerbeulnachweis(b, s.σ, bericht);
    if (r.steifenbefunde) steifenbefundedrucken(*r.steifenbefunde, z_);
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
    const std::vector<Trägerbrückenwerte> brücken =
        trägerbemessung(z.krantyp, z.projekt.pathakt, d, r);
    Nachweis nachweis(z, d, r);
    for (const Trägerbrückenwerte& b : brücken) nachweis.brücke(b, deltasumme);
}

}  // namespace torvel::duo::statik
