#include "duo/report/statik/Katzradstatik.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Puffermodell.h"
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

// One trolley's proof with what it shares with the others.
class Katzradbeweis {
  public:
    Katzradbeweis(Berichtszustand& z, Katzradeingaben& e, const bericht::Katzradträger& träger,
                  const bericht::Katzradwerte& rad)
        : z_(z), e_(e), träger_(träger), rad_(rad), b_(katzradbeschleunigungen(e)) {
        tafel_.risikowert = e.risikowert;
    }
    void beweisen(int t);
    bool versagt() const { return radversagen_; }

  private:
    void tafelkopf();
    void zeilenausgabe(int zeile);
    void kombinationen(int t);
    // Pass s of combination nummer of group gruppe; false when the number computes nothing.
    bool rechnen(int t, int16_t gruppe, int16_t nummer, float s, float& a);
    void nachweisausgabe();

    Berichtszustand& z_;
    Katzradeingaben& e_;
    const bericht::Katzradträger& träger_;
    const bericht::Katzradwerte& rad_;
    Katzradbeschleunigung b_;
    project::Katzradkrafttafel tafel_;
    int16_t richtung_ = 0;
    float notverz_ = 0;
    float accwind_ = 0, verzwind_ = 0, awind_ = 0;
    float FRd_ = 0;
    std::string FRdtext_;
    int kmax_ = 0;
    bool radversagen_ = false;
};

void Katzradbeweis::tafelkopf() {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.Print();
    a.Print(drucktext(480));
    a.Print(drucktext(richtung_ == 1 ? 476 : 477));
    a.Print();
    a.setFontSize(10);
    float y0 = static_cast<float>(a.CurrentY());
    const std::string name = drucktext(479) + ":";
    common::druckexy(30, y0, name);
    // A name reaching the first wheel's head puts the heads on the next line.
    if (30 + a.TextWidth(name) + common::textabstand > 50) y0 = static_cast<float>(a.CurrentY());
    const char* köpfe[] = {"1.1", "1.2", "2.1", "2.2"};
    for (int k = 0; k < 4; ++k) common::druckexy(50 + 30.0f * k, y0, köpfe[k]);
    const double y1 = a.CurrentY();
    for (int text : {42, 43, 44, 45}) a.Print(drucktext(text));
    const bool wind = !e_.hallenbetrieb && richtung_ == 0;
    if (wind) a.Print(drucktext(66) + " +X");
    a.setCurrentY(y1);
    for (int zeile = 1; zeile <= (wind ? 5 : 4); ++zeile) zeilenausgabe(zeile);
}

// katzradzeilenausgabe: the row's four wheels ending at 55, 85, 115 and 145 mm.
void Katzradbeweis::zeilenausgabe(int zeile) {
    auto& a = ausgabe();
    const float y = static_cast<float>(a.CurrentY());
    for (int k = 1; k <= 4; ++k) {
        const std::string wert = radzahl(tafel_(k, zeile), "#####0.##0");
        common::druckexy(static_cast<float>(30 * k + 25 - a.TextWidth(wert)), y, wert);
    }
}

void Katzradbeweis::beweisen(int t) {
    auto& a = ausgabe();
    umbruch(220);
    const auto richtung = katzradrichtung(b_, e_.katzL2[t], e_.katzspur);
    const Katzradlasten R = katzradlasten(*träger_.katzen[t], z_.krantyp, e_.katzLa[t]);
    if (!richtung || !katzradgrundlasten(e_, t, *richtung, R, tafel_)) {
        // A lever base or a pair's wheel-load sum of 0: the forces cannot be formed.
        a.setFontSize(14);
        a.Print();
        project::rotdrucken(drucktext(479) + ": " + drucktext(399));
        z_.fehlereintragen(drucktext(478) + ": " + drucktext(399));
        return;
    }
    richtung_ = *richtung;
    notverz_ = notverzögerung(e_, richtung_);
    tafelkopf();
    if (!e_.hallenbetrieb && richtung_ == 0) {
        const auto w =
            project::antriebsbeschleunigung(e_.acc, b_.kran, e_.verz, e_.fantr, e_.fbrems,
                                            e_.gesamtwindlast, e_.gesamtmasse, e_.gesamtlastmasse);
        accwind_ = w.a1;
        awind_ = w.a;
        verzwind_ = w.a2;
    }
    const Katzradkontakt k =
        katzradkontakt(z_.krantyp, rad_, *rad_.satz[t], träger_.bh, träger_.katzen[t]->D);
    FRd_ = k.FRd;
    FRdtext_ = radzahl(FRd_, "####0.0#");
    kombinationen(t);
}

bool Katzradbeweis::rechnen(int t, int16_t gruppe, int16_t nummer, float s, float& a) {
    const std::span<const float> fi2(e_.fi2), fi2c(e_.fi2c);
    const std::span<const project::Hubfaktoren> hub(e_.hub);
    const float kranb = b_.kran, katzb = b_.katz;
    if (gruppe == 1 && nummer == 1) {
        project::kombiA1Katzrad(t, tafel_, fi2, e_.fi5kr, e_.fipos, static_cast<int>(s), e_.acc,
                                e_.accka, richtung_);
        a = s * (richtung_ == 1 ? e_.accka : e_.acc);
    } else if (gruppe == 1 && nummer == 3) {
        project::kombiA3Katzrad(tafel_, t, e_.fi5kr, e_.fipos, hub, kmax_, static_cast<int>(s),
                                kranb, katzb, richtung_);
        a = s * (richtung_ == 1 ? katzb : kranb);
    } else if (gruppe == 2 && nummer == 1) {
        a = s * accwind_;
        project::kombiB1Katzrad(t, tafel_, fi2, e_.fi5kr, e_.fipos, a);
    } else if (gruppe == 2 && nummer == 3) {
        a = s * awind_;
        project::kombiB3Katzrad(t, tafel_, e_.fi5kr, e_.fipos, hub, a);
    } else if (gruppe == 3 && nummer == 1) {
        if (e_.fi2c[t] == 0) return false;
        project::kombiC1Katzrad(t, tafel_, fi2c);
        a = s * kranb;
    } else if (gruppe == 3 && nummer == 3) {
        project::kombiC3Katzrad(t, tafel_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fstatpl, 0, 1);
        a = s * kranb;
    } else if (gruppe == 3 && nummer == 4) {
        const double m = static_cast<double>(e_.gesamtmasse) + e_.fdynpl * e_.gesamtlastmasse;
        const float prüf =
            m == 0 ? 0.0f
                   : static_cast<float>(
                         kranb * (static_cast<double>(e_.gesamtmasse) + e_.gesamtlastmasse) / m);
        a = s * prüf;
        project::kombiC3Katzrad(t, tafel_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fdynpl, a, 2);
    } else if (gruppe == 3 && nummer == 5) {
        float verzögerung = 0;
        if (richtung_ == 0) {
            std::vector<project::Pufferkatze> katzen;
            for (int i = 0; i < träger_.anzahl && i < 3; ++i)
                katzen.push_back(
                    {e_.katzmasse[i], e_.lastwert[i], e_.radort[i][0], e_.radort[i][1]});
            const auto p = project::pufferkraftmehrmassen(
                {e_.vmax, e_.vpuffer, e_.fpumax, e_.uMax, e_.schi}, e_.starreführung, e_.span,
                e_.gesamtmasse, e_.gesamtkatzmasse, katzen);
            verzögerung = p.verzögerung;
            e_.fi7 = p.fi7;
        } else {
            const auto p = project::pufferfaktorkatze(e_.katzmasse[t], e_.lastwert[t],
                                                      e_.starreführung, e_.vmaxka, e_.fpumaxka,
                                                      e_.umaxka, e_.schika, e_.vpuffer);
            verzögerung = p.verzögerung;
            e_.fi7 = p.fi7;
        }
        a = -s * verzögerung;
        project::kombiC4Katzrad(tafel_, e_.starreführung, a, e_.fi7);
    } else if (gruppe == 3 && nummer == 7) {
        a = -s * notverz_;
        project::kombiC6Katzrad(tafel_, t, e_.fi5kr, hub, a);
    } else if (gruppe == 3 && nummer == 8) {
        project::kombiC7Katzrad(tafel_, e_.fiL);
        a = s * kranb;
    } else {
        return false;
    }
    return true;
}

// katzradnachweisausgabe: the wheel heads, then the forces and their check.
void Katzradbeweis::nachweisausgabe() {
    auto& a = ausgabe();
    const float y0 = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    a.Print();
    const std::string rad = drucktext(479);
    const char* köpfe[] = {"1.1", "1.2", "2.1", "2.2"};
    double breitester = 0;
    for (const char* kopf : köpfe) breitester = std::max(breitester, a.TextWidth(rad + " " + kopf));
    if (breitester <= 25 - common::textabstand) {
        for (int k = 0; k < 4; ++k) common::druckexy(35 + 25.0f * k, y0, rad + " " + köpfe[k]);
    } else {
        // Heads too wide for their columns: the wheel name once before the first column,
        // the wheel numbers alone, each ending where its column's value ends.
        // A name too long even for that goes on a line of its own above them.
        const double erste = 50 - a.TextWidth(köpfe[0]);
        const std::string name = rad + ":";
        const double links = erste - 2 * common::textabstand - a.TextWidth(name);
        common::druckexy(static_cast<float>(std::max(0.0, links)), y0, name);
        const float y = links < 0 ? static_cast<float>(a.CurrentY()) : y0;
        for (int k = 0; k < 4; ++k)
            common::druckexy(static_cast<float>(50 + 25 * k - a.TextWidth(köpfe[k])), y, köpfe[k]);
    }
    project::katzradnachweiszeile(tafel_, 4, FRd_, FRdtext_, radversagen_, z_,
                                  static_cast<float>(a.CurrentY()));
}

void Katzradbeweis::kombinationen(int t) {
    const bool gruppeB = !e_.hallenbetrieb && richtung_ == 0;
    project::katzradkombinationen(gruppeB, true, [&](int16_t gruppe, int16_t nummer, float s) {
        float acc = 0;
        if (!rechnen(t, gruppe, nummer, s, acc)) return false;
        project::Titelwerte titel;
        titel.gruppe = gruppe;
        titel.nummer = nummer;
        titel.vorzeichen = static_cast<int16_t>(s);
        titel.beschleunigung = gruppe == 2 ? awind_ : gruppe == 1 && nummer == 1 ? e_.acc : b_.kran;
        titel.katzbeschleunigung = gruppe == 1 && nummer == 1 ? e_.accka : b_.katz;
        titel.richtung = richtung_;
        titel.acc = e_.acc;
        titel.accka = e_.accka;
        titel.verz = e_.verz;
        titel.verzka = e_.verzka;
        titel.accwind = accwind_;
        titel.verzwind = verzwind_;
        project::kombinationstitel(titel);
        project::Katzradfaktoren f;
        f.fi2 = e_.fi2[t];
        f.fi2c = e_.fi2c[t];
        f.fi5 = e_.fi5kr;
        f.fi5ka = e_.hub[t].fi5ka[kmax_];
        f.fipos = e_.fipos;
        f.fiL = e_.fiL;
        f.fi7 = e_.fi7;
        f.acc = acc;
        f.risikowert = e_.risikowert;
        project::faktorenlegendekatzrad(gruppe, nummer, richtung_ == 1 ? "y" : "x", f);
        nachweisausgabe();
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
    const auto träger = bericht::trägerlesenkatzrad(berichtskransatz(z), z.projekt.pathakt,
                                                    bericht::datenbank(z), z.krantyp);
    const auto rad =
        bericht::katzradlesen(z.projekt.pathakt, z.projekt.pathdb / "Material", z.krantyp);
    katzradstatikausgabe(z, e, träger, rad);
}

}  // namespace torvel::duo::statik
