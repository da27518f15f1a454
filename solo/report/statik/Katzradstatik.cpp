#include "solo/report/statik/Katzradstatik.h"

#include <algorithm>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/report/Katzradlegende.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kombinationstitel.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using statikdruck::umbruch;

namespace {

constexpr int16_t textÜberschrift = 478, textNichterfüllt = 37, textKatzrad = 479;
constexpr int16_t meldungUnvollständig = 21, meldungKeineRaddaten = 246;

// Prints the record of the proof: per proved trolley its table of basic forces and its
// combinations.
class Katzraddruck {
  public:
    Katzraddruck(const Katzradstatikeingaben& e, const Katzradbeweis& r, Radnachweisziel& z)
        : e_(e), r_(r), z_(z) {}

    void beweisen(int k, const Katzradprobe& p);

  private:
    void tabellenkopf(const project::Katzradkrafttafel& T);
    void radköpfe(float xtext, float y, float schritt, float winkel, float plus, float minus) const;
    void kombination(const Katzradkombination& c, int k, float FRd, const std::string& FRdtext);

    const Katzradstatikeingaben& e_;
    const Katzradbeweis& r_;
    Radnachweisziel& z_;
};

// Text 479 at xtext, then per wheel r "L r" at schritt·r + winkel (angle trolley) or
// "L r(+X)" and "L r(-X)" at 2·schritt·r + plus and + minus; on the next line where the text
// reaches the first of them.
void Katzraddruck::radköpfe(float xtext, float y, float schritt, float winkel, float plus,
                            float minus) const {
    const std::string name = drucktext(textKatzrad) + ":";
    druckexy(xtext, y, name);
    const float erste = e_.krantyp == Krantyp::einträgerWinkelkatze
                            ? schritt + winkel
                            : 2 * schritt + std::min(plus, minus);
    if (xtext + ausgabe().TextWidth(name) + common::textabstand > erste)
        y = static_cast<float>(ausgabe().CurrentY());
    for (int r = 1; r <= 2; ++r) {
        const std::string L = "L " + std::to_string(r);
        if (e_.krantyp == Krantyp::einträgerWinkelkatze) {
            druckexy(schritt * r + winkel, y, L);
        } else {
            druckexy(2 * schritt * r + plus, y, L + "(+X)");
            druckexy(2 * schritt * r + minus, y, L + "(-X)");
        }
    }
}

void Katzraddruck::tabellenkopf(const project::Katzradkrafttafel& T) {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.Print("");
    a.Print(drucktext(480));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
    radköpfe(30, static_cast<float>(a.CurrentY()), 35, 20, -15, 20);
    const float y1 = static_cast<float>(a.CurrentY());
    for (int n : {42, 43, 44, 45}) a.Print(drucktext(static_cast<int16_t>(n)));
    if (!e_.hallenbetrieb) a.Print(drucktext(66));
    a.setCurrentY(y1);
    const int räder = e_.krantyp == Krantyp::einträgerWinkelkatze ? 2 : 4;
    for (int c = 1; c <= (e_.hallenbetrieb ? 4 : 5); ++c) {
        const float y = static_cast<float>(a.CurrentY());
        for (int d = 1; d <= räder; ++d) {
            const std::string v = project::radzahl(T(d, c), "#####0.##0");
            druckexy(static_cast<float>(35 * d + 25 - a.TextWidth(v)), y, v);
        }
        a.setCurrentY(y);
        a.Print("");
    }
}

void Katzraddruck::kombination(const Katzradkombination& c, int k, float FRd,
                               const std::string& FRdtext) {
    const Katzbeschleunigungen& b = r_.b;
    const int16_t g = c.gruppe, p = c.nummer;
    project::Titelwerte titel;
    titel.gruppe = g;
    titel.nummer = p;
    titel.vorzeichen = static_cast<int16_t>(c.s);
    titel.beschleunigung = g == 2 ? b.aW : g == 1 && p == 1 ? e_.acc : b.a;
    titel.acc = e_.acc;
    titel.verz = e_.verz;
    titel.accwind = b.aA;
    titel.verzwind = b.aB;
    titel.c4text = 70;
    titel.c4kopf = "C4 ";
    project::kombinationstitel(titel);
    const size_t t = static_cast<size_t>(k);
    project::Katzradfaktoren f;
    f.fi2 = e_.fi2[t];
    f.fi2c = e_.fi2c[t];
    f.fi5 = e_.fi5kr;
    f.fi5ka = e_.hub[t].fi5ka[1];
    f.fipos = e_.fipos;
    f.fiL = e_.fiL;
    f.fi7 = e_.fi7;
    f.acc = c.a;
    f.risikowert = e_.gammarisk;
    project::faktorenlegendekatzrad(g, p, "", f);

    auto& a = ausgabe();
    a.setFontSize(12);
    radköpfe(15, static_cast<float>(a.CurrentY()), 25, 15, -10, 15);
    bool versagt = false;
    project::Berichtslauf ohne;
    project::Berichtslauf& lauf = z_.lauf ? *z_.lauf : ohne;
    const size_t vorher = lauf.fehlerliste.size();
    project::katzradnachweiszeile(c.tafel, e_.krantyp == Krantyp::einträgerWinkelkatze ? 2 : 4, FRd,
                                  FRdtext, versagt, lauf, static_cast<float>(a.CurrentY()));
    if (lauf.fehlerliste.size() != vorher) z_.nachweisnichterfüllt = true;
}

void Katzraddruck::beweisen(int k, const Katzradprobe& p) {
    if (!p.grundkräfte) {
        // A trolley whose wheel loads sum to 0 cannot share its forces.
        project::rotdrucken(common::messagetextlesen(meldungUnvollständig));
        return;
    }
    tabellenkopf(*p.grundkräfte);
    const std::string FRdtext = project::radzahl(p.FRd, "####0.0#");
    // The record holds the combinations in the order the walk prints them; höhe is the last
    // one's as printed on one page.
    size_t i = 0;
    double höhe = 0;
    project::katzradkombinationen(
        !e_.hallenbetrieb, p.hebel != 0, [&](int16_t g, int16_t n, float s) {
            if (i == p.kombinationen.size()) return false;
            const Katzradkombination& c = p.kombinationen[i];
            if (c.gruppe != g || c.nummer != n || c.s != s) return false;
            ++i;
            if (i + 1 == p.kombinationen.size())
                common::vorletzterblock(höhe, project::katzradkombinationsgrenze);
            const double anfang = ausgabe().CurrentY();
            kombination(c, k, p.FRd, FRdtext);
            if (ausgabe().CurrentY() > anfang) höhe = ausgabe().CurrentY() - anfang;
            return true;
        });
}

}  // namespace

void katzradstatikausgabe(const Katzradstatikeingaben& e, const std::optional<Katzradwerte>& w,
                          Radnachweisziel& ziel) {
    auto& a = ausgabe();
    umbruch(100);
    a.setScaleLeft(-18);
    a.setFontSize(8);
    a.Print("");
    a.setFontSize(20);
    a.Print(drucktext(textÜberschrift));
    bool versagt = false;
    if (!w) {
        a.setFontSize(12);
        project::rotdrucken(common::messagetextlesen(meldungUnvollständig));
        versagt = true;
    } else {
        const Katzradbeweis r = katzradbeweis(e, *w);
        const auto& n = r.nachweis;
        const int anzahl = static_cast<int>(r.katzen.size());
        umbruch(220);
        Katzraddruck druck(e, r, ziel);
        const auto überschrift = [&](int i) {
            a.Print(drucktext(87) + " T" + std::to_string(i + 1) + " " +
                    w->räder.katzen[static_cast<size_t>(i)].katzname);
        };
        for (int k = 0; k < anzahl; ++k) {
            a.setFontSize(16);
            a.Print("");
            if (n[static_cast<size_t>(k)] == k) überschrift(k);
            if (k == 0 && anzahl > 1 && n[1] == 0) überschrift(1);
            if (k == 0 && anzahl > 2 && n[2] == 0) überschrift(2);
            if (k == 1 && anzahl > 2 && n[2] == 1) überschrift(2);
            const Katzradkatze& katze = r.katzen[static_cast<size_t>(k)];
            if (!katze.raddaten) {
                a.Print(common::messagetextlesen(meldungKeineRaddaten));
                continue;
            }
            if (katze.probe) druck.beweisen(k, *katze.probe);
        }
        versagt = r.versagt;
    }
    if (!versagt) return;
    ziel.nachweisnichterfüllt = true;
    if (ziel.lauf)
        ziel.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " + drucktext(textNichterfüllt));
}

void Katzradstatik(const Datenbankpfade& db, const fs::path& pathdbmaterial,
                   const Katzradstatikeingaben& e, Radnachweisziel& ziel,
                   const Berichtsdateien& gelesen) {
    katzradstatikausgabe(e, katzradwertelesen(db, pathdbmaterial, e.krantyp, gelesen), ziel);
}

}  // namespace torvel::solo::statik
