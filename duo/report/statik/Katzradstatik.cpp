#include "duo/report/statik/Katzradstatik.h"

#include <algorithm>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "duo/compute/raeder/Raeder.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/report/Katzradlegende.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kombinationstitel.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;
using project::radzahl;

constexpr int16_t keineRaddaten = 248;  // message: trolley without wheel data

void umbruch(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
}

// The trolleys' proofs printed from their records.
class Katzradbeweis {
  public:
    Katzradbeweis(Berichtszustand& z, Katzradeingaben& e, const bericht::Katzradträger& träger,
                  const bericht::Katzradwerte& rad)
        : z_(z), e_(e), rechnung_(e, z.kranform(), träger, rad) {}
    void beweisen(int t);
    bool versagt() const { return radversagen_; }

  private:
    void tafelkopf(const Katzradkatzbeweis& k);
    void zeilenausgabe(const project::Katzradkrafttafel& tafel, int zeile);
    void kombinationen(int t, const Katzradkatzbeweis& k);
    void nachweisausgabe(const Katzradkatzbeweis& k, const Katzradkombination& c);

    Berichtszustand& z_;
    const Katzradeingaben& e_;
    Katzradstatikrechnung rechnung_;
    std::string FRdtext_;
    bool radversagen_ = false;
};

void Katzradbeweis::tafelkopf(const Katzradkatzbeweis& k) {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.Print();
    a.Print(drucktext(480));
    a.Print(drucktext(k.richtung == 1 ? 476 : 477));
    a.Print();
    a.setFontSize(10);
    float y0 = static_cast<float>(a.CurrentY());
    const std::string name = drucktext(479) + ":";
    common::druckexy(30, y0, name);
    // A name reaching the first wheel's head puts the heads on the next line.
    if (30 + a.TextWidth(name) + common::textabstand > 50) y0 = static_cast<float>(a.CurrentY());
    const char* köpfe[] = {"1.1", "1.2", "2.1", "2.2"};
    for (int i = 0; i < 4; ++i) common::druckexy(50 + 30.0f * i, y0, köpfe[i]);
    const double y1 = a.CurrentY();
    for (int text : {42, 43, 44, 45}) a.Print(drucktext(text));
    const bool wind = !e_.hallenbetrieb && k.richtung == 0;
    if (wind) a.Print(drucktext(66) + " +X");
    a.setCurrentY(y1);
    for (int zeile = 1; zeile <= (wind ? 5 : 4); ++zeile) zeilenausgabe(k.tafel, zeile);
}

// katzradzeilenausgabe: the row's four wheels ending at 55, 85, 115 and 145 mm.
void Katzradbeweis::zeilenausgabe(const project::Katzradkrafttafel& tafel, int zeile) {
    auto& a = ausgabe();
    const float y = static_cast<float>(a.CurrentY());
    for (int k = 1; k <= 4; ++k) {
        const std::string wert = radzahl(tafel(k, zeile), "#####0.##0");
        common::druckexy(static_cast<float>(30 * k + 25 - a.TextWidth(wert)), y, wert);
    }
}

void Katzradbeweis::beweisen(int t) {
    auto& a = ausgabe();
    umbruch(220);
    const Katzradkatzbeweis k = rechnung_.beweisen(t);
    if (!k.gebildet) {
        // A lever base or a pair's wheel-load sum of 0: the forces cannot be formed.
        a.setFontSize(14);
        a.Print();
        project::rotdrucken(drucktext(479) + ": " + drucktext(399));
        z_.fehlereintragen(drucktext(478) + ": " + drucktext(399));
        return;
    }
    tafelkopf(k);
    FRdtext_ = radzahl(k.FRd, "####0.0#");
    kombinationen(t, k);
}

// katzradnachweisausgabe: the wheel heads, then the forces and their check.
void Katzradbeweis::nachweisausgabe(const Katzradkatzbeweis& k, const Katzradkombination& c) {
    auto& a = ausgabe();
    const float y0 = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    a.Print();
    const std::string rad = drucktext(479);
    const char* köpfe[] = {"1.1", "1.2", "2.1", "2.2"};
    double breitester = 0;
    for (const char* kopf : köpfe) breitester = std::max(breitester, a.TextWidth(rad + " " + kopf));
    if (breitester <= 25 - common::textabstand) {
        for (int i = 0; i < 4; ++i) common::druckexy(35 + 25.0f * i, y0, rad + " " + köpfe[i]);
    } else {
        // Heads too wide for their columns: the wheel name once before the first column,
        // the wheel numbers alone, each ending where its column's value ends.
        // A name too long even for that goes on a line of its own above them.
        const double erste = 50 - a.TextWidth(köpfe[0]);
        const std::string name = rad + ":";
        const double links = erste - 2 * common::textabstand - a.TextWidth(name);
        common::druckexy(static_cast<float>(std::max(0.0, links)), y0, name);
        const float y = links < 0 ? static_cast<float>(a.CurrentY()) : y0;
        for (int i = 0; i < 4; ++i)
            common::druckexy(static_cast<float>(50 + 25 * i - a.TextWidth(köpfe[i])), y, köpfe[i]);
    }
    project::katzradnachweiszeile(c.tafel, 4, k.FRd, FRdtext_, radversagen_, z_,
                                  static_cast<float>(a.CurrentY()));
}

void Katzradbeweis::kombinationen(int t, const Katzradkatzbeweis& k) {
    const bool gruppeB = !e_.hallenbetrieb && k.richtung == 0;
    const Katzradbeschleunigung& b = k.beschleunigung;
    auto c = k.kombinationen.begin();
    project::katzradkombinationen(gruppeB, true, [&](int16_t gruppe, int16_t nummer, float s) {
        // The computation left out the passes that compute nothing.
        if (c == k.kombinationen.end() || c->gruppe != gruppe || c->nummer != nummer || c->s != s)
            return false;
        project::Titelwerte titel;
        titel.gruppe = gruppe;
        titel.nummer = nummer;
        titel.vorzeichen = static_cast<int16_t>(s);
        titel.beschleunigung = gruppe == 2 ? k.awind : gruppe == 1 && nummer == 1 ? e_.acc : b.kran;
        titel.katzbeschleunigung = gruppe == 1 && nummer == 1 ? e_.accka : b.katz;
        titel.richtung = k.richtung;
        titel.acc = e_.acc;
        titel.accka = e_.accka;
        titel.verz = e_.verz;
        titel.verzka = e_.verzka;
        titel.accwind = k.accwind;
        titel.verzwind = k.verzwind;
        project::kombinationstitel(titel);
        project::Katzradfaktoren f;
        f.fi2 = e_.fi2[t];
        f.fi2c = e_.fi2c[t];
        f.fi5 = e_.fi5kr;
        f.fi5ka = e_.hub[t].fi5ka[c->kmax];
        f.fipos = e_.fipos;
        f.fiL = e_.fiL;
        f.fi7 = c->fi7;
        f.acc = c->a;
        f.risikowert = e_.risikowert;
        project::faktorenlegendekatzrad(gruppe, nummer, k.richtung == 1 ? "y" : "x", f);
        nachweisausgabe(k, *c);
        ++c;
        return true;
    });
}

}  // namespace

void katzradstatikausgabe(Berichtszustand& z, Katzradeingaben& e,
                          const bericht::Katzradträger& träger,
                          const std::optional<bericht::Katzradwerte>& rad) {
    auto& a = ausgabe();
    umbruch(100);
    a.setScaleLeft(-18);
    a.setFontSize(8);
    a.Print();
    a.setFontSize(20);
    a.Print(drucktext(478));
    if (!rad) return;
    const int n = std::min<int>(träger.anzahl, 3);
    const auto g = gleichekatzen(static_cast<int16_t>(n), träger, *rad, e.katzrichtung);
    umbruch(220);
    Katzradbeweis beweis(z, e, träger, *rad);
    const auto überschrift = [&](int i) {
        a.Print(drucktext(87) + " T" + std::to_string(i + 1) + " " + träger.namen[i]);
    };
    for (int t = 0; t < n; ++t) {
        a.setFontSize(16);
        a.Print();
        if (g[t] == t) überschrift(t);
        if (t == 0 && n > 1 && g[1] == 0) überschrift(1);
        if (t == 0 && n > 2 && g[2] == 0) überschrift(2);
        if (t == 1 && n > 2 && g[2] == 1) überschrift(2);
        // A trolley without wheel data (hardness 0 or no record) has no proof.
        const auto& satz = rad->satz[t];
        if (!satz || satz->hbw == 0 || !träger.katzen[t]) {
            a.Print(common::messagetextlesen(keineRaddaten));
            continue;
        }
        if (g[t] != t) continue;
        beweis.beweisen(t);
    }
    if (beweis.versagt()) z.fehlereintragen(drucktext(478) + ": " + drucktext(37));
}

void Katzradstatik(Berichtszustand& z, Katzradeingaben& e) {
    const auto dateien = laufdateien(z);
    const auto träger = bericht::trägerlesenkatzrad(*dateien, bericht::datenbank(z), z.kranform());
    const auto rad = bericht::katzradlesen(z.projekt.pathakt, z.projekt.pathdb / "Material",
                                           z.kranform(), *dateien);
    katzradstatikausgabe(z, e, träger, rad);
}

}  // namespace torvel::duo::statik
