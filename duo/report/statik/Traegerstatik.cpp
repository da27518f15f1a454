#include "duo/report/statik/Traegerstatik.h"

#include <algorithm>
#include <span>
#include <vector>

#include "common/Fenster.h"
#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/statik/Statik.h"
#include "duo/compute/traeger/Traeger.h"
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
constexpr int fehlerLokal = 367;          // failure-list text of the local flange lines
constexpr int16_t textSAnSchiene = 500;   // B5: the rail whose flange guides
constexpr int16_t textUmgekehrt = 501;    // B5: the lateral actions turned

void zeile(const std::string& text = {}) {
    ausgabe().setCurrentX(0);
    ausgabe().Print(text);
}

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

// The B5 variant under its label: where the guide force acts, and whether the lateral actions
// are turned.
std::string schräglaufvariantetext(const Schräglaufvariante& v, int16_t führung) {
    std::string text = v.führungsschiene != 0
                           ? drucktext(textSAnSchiene) + " " + std::to_string(v.führungsschiene)
                           : drucktext(führung == 1 ? 121 : 122);
    if (v.sinn < 0) text += ", " + drucktext(textUmgekehrt);
    return "    " + text;
}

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
    void legende(const Trägerkombinationswerte& k, float vorzeichen);
    void spannungsnachweise(const Trägerrichtung& r);
    void beulen(const Trägerrichtung& r);

    bool halle() const { return p_[9] != 0; }
    const Trägerwerte& t() const { return d_.träger[static_cast<std::size_t>(i_)]; }
    std::string& infotext() { return z_.infofenster ? z_.infofenster->infotext : infotext_; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    Statikrechnung& r_;
    const std::array<float, 17>& p_;
    std::span<const project::Katzwerte> katzen_;

    int16_t i_ = 1;
    std::string fehlertext0_, infotext_;
    double blockhöhe_ = 0;  // the last combination block's height on one page [mm]
};

void Nachweis::brücke(const Trägerbrückenwerte& b, int16_t& deltasumme) {
    i_ = b.brücke;
    blockhöhe_ = 0;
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
    auftrag.krantyp = z_.kranform();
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
        // Kept on one page with its tail (welds, buckling): as high as the block before it
        // printed on one page, with a line to spare.
        const common::Blockhalt halt(blockhöhe_ > 0 ? blockhöhe_ + 5 : 0);
        const double anfang = a.CurrentY();
        richtungszeile(k, k.richtungen[n]);
        if (a.CurrentY() > anfang) blockhöhe_ = a.CurrentY() - anfang;
    }
}

void Nachweis::richtungszeile(const Trägerkombinationswerte& k, const Trägerrichtung& r) {
    auto& a = ausgabe();
    const int16_t g = k.gruppe, c = k.nummer;
    beschriftungdrucken(g, c, r.zeile, i_, k.a, k.a1);
    if (r.schräglauf) {
        a.setFontSize(12);
        zeile(schräglaufvariantetext(*r.schräglauf, d_.führung));
    }
    legende(k, r.vorzeichen);

    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(3);
    schnittkraftzeileträger(static_cast<float>(a.CurrentY()), k.T, r.R, r.zeile);
    common::kopfumbruch(258);
    zeile(drucktext(core::hängekran(z_.kranform()) ? 73 : 48));

    const char buchstabe = static_cast<char>('A' + g - 1);
    std::string nummer = std::to_string(c);
    if (g == gruppeB && c == 9) nummer = "5";
    if (g == gruppeC && c == 5) nummer = "4";
    if (g == gruppeC && c == 3) nummer = "3 (stat.)";
    if (g == gruppeC && c == 4) nummer = "3 (dyn.)";
    fehlertext0_ = drucktext(360) + " " + std::to_string(i_) + ", " + drucktext(361) + " " +
                   buchstabe + nummer;

    spannungsnachweise(r);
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

void Nachweis::legende(const Trägerkombinationswerte& k, float vorzeichen) {
    const project::Antriebswerte& w = d_.antrieb;
    const int16_t anzahlkatzen = static_cast<int16_t>(p_[2]);
    Legendenfaktoren f = legendenfaktoren(katzen_, anzahlkatzen, w, d_.basis.klassenfaktor, halle(),
                                          d_.basis.risikobeiwert);
    f.fi7 = k.fi7;
    f.accA = vorzeichen * (k.nummer == 1 ? w.acc : w.beschleunigung);
    f.accB = vorzeichen * (k.nummer == 1 ? k.a1 : k.a);
    f.accprobe = k.adyn;
    faktorenlegende(k.gruppe, k.nummer, f, 0);
}

void Nachweis::spannungsnachweise(const Trägerrichtung& r) {
    project::Berichtsziel ziel{z_, fehlertext0_, z_.nurmax};
    project::vergleichsblock(r.vergleich, ziel);
    zeile();
    umbruch(250);
    if (r.lokal) project::lokalzeilen(*r.lokal, fehlerLokal, ziel);
    for (const project::Nahtblock& n : r.nähte) project::nahtblockausgabe(n, ziel);
    zeile();
    umbruch(240);
}

void Nachweis::beulen(const Trägerrichtung& r) {
    Beulbericht bericht{z_, fehlertext0_, infotext(), z_.kranform()};
    trägerbeulblock(r.beulen, bericht);
    if (r.steifenbefunde) steifenbefundedrucken(*r.steifenbefunde, z_);
}

// The label of a direction row.
std::string richtungstext(int16_t gruppe, int16_t nummer, int zeile, int16_t brücke, float a,
                          float a1) {
    const std::string nr = std::to_string(nummer);
    const bool r14 = zeile == zeile14;
    // The braking label where the governing acceleration is not the starting one.
    const bool bremse = a != a1 && nummer > 1;
    if (gruppe == gruppeA) {
        if (bremse) return "A" + nr + " (" + drucktext(23) + (r14 ? " - X )" : " + X )");
        return "A" + nr + " (" + drucktext(22) + (r14 ? " + X)" : " - X )");
    }
    if (gruppe == gruppeB && nummer == 9)
        return "B5 (" + drucktext(166) + (r14 ? " + X)" : " - X)");
    if (gruppe == gruppeB) {
        const bool eins = brücke == 1;
        if (bremse) return "B" + nr + " (" + drucktext(23) + (eins ? " + X)" : " - X)");
        return "B" + nr + " (" + drucktext(22) + (eins ? " - X)" : " + X)");
    }
    switch (nummer) {
        case 1:
            return "C1 (";
        case 3:
            return "C3 " + drucktext(68);
        case 4:
            return "C3 " + drucktext(69) + ")";
        case 5:
            return "C4 " + drucktext(70) + (r14 ? " +X)" : " -X)");
        case 6:
            return "C6 " + drucktext(149) + ")";
        case 7:
            return "C7 " + drucktext(148);
        default:
            return {};
    }
}

}  // namespace

void beschriftungdrucken(int16_t gruppe, int16_t nummer, int zeile, int16_t brücke, float a,
                         float a1) {
    if (gruppe == gruppeC && nummer == 1) {
        // "C1 (Φ2,c)" with the letter in Symbol.
        project::Titelwerte t;
        t.gruppe = gruppeC;
        t.nummer = 1;
        project::kombinationstitel(t);
    } else {
        ausgabe().setCurrentX(0);
        ausgabe().Print(richtungstext(gruppe, nummer, zeile, brücke, a, a1));
    }
}

void trägerstatik(Berichtszustand& z, const Statikdaten& d, Statikrechnung& r,
                  int16_t& deltasumme) {
    const std::vector<Trägerbrückenwerte> brücken =
        trägerbemessung(z.kranform(), d, r, {z.nurmax, z.projekt.V2025});
    Nachweis nachweis(z, d, r);
    for (const Trägerbrückenwerte& b : brücken) nachweis.brücke(b, deltasumme);
}

}  // namespace torvel::duo::statik
