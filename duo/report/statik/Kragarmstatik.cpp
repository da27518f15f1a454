#include "duo/report/statik/Kragarmstatik.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/compute/KombinationenAB.h"
#include "duo/compute/KombinationenC.h"
#include "duo/compute/Kombinationsrahmen.h"
#include "duo/compute/Punktspannungen.h"
#include "duo/compute/Traegerkombination.h"
#include "duo/report/statik/Beulzeileendstab.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "duo/report/statik/Traegerstatik.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Puffermodell.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

// Cantilevers shorter than these shares of the span need no proof without an end strut.
constexpr double beidekurz = 0.15, kurz = 0.2;

// A line at the left margin; the line before has ended there.
void zeile(const std::string& text = {}) { ausgabe().Print(text); }

void umbruch(int16_t grenze) { project::umbruchzeile(grenze); }

std::string zahl(double wert) { return core::numberText(wert, common::systemZahlenformat()); }

std::string nummeriert(int text, int n, int k) {
    return n > 1 ? drucktext(text) + " " + std::to_string(k) : drucktext(text);
}

// The end strut is accepted and its file is in the project.
bool mitendstab(const Berichtszustand& z) {
    std::error_code fehler;
    return z.statusvektor[7] && std::filesystem::exists(z.projekt.pathakt / "Endstab", fehler);
}

// What carries over from combination to combination of one bridge and end.
struct Gang {
    float a1 = 0, a = 0;  // accelerations of the group; a from C4 on the buffer deceleration
    float adyn = 0;       // of the dynamic test load
    float fi7 = 0;
    float d = 1;  // direction sign of the last direction row
};

class Kragarmnachweis {
  public:
    Kragarmnachweis(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r)
        : z_(z), d_(d), r_(r) {}

    void ende(int16_t b, int16_t e, bool endstab, int16_t& deltasumme);

  private:
    void grundtabelle(int16_t e);
    void gruppe(int16_t g);
    bool auswerten(int16_t g, int16_t c);
    void richtung(int16_t g, int16_t c, int r);
    void beschriftung(int16_t g, int16_t c, int r);
    void zeilennachweis(int16_t g, int16_t c, int r);

    int n() const { return katzenzahl(d_.kran.anzahlkatzen); }
    std::span<const project::Katzwerte> katzen() const {
        const auto& k = d_.katzen.katzen;
        return std::span<const project::Katzwerte>(k).first(
            std::min(static_cast<std::size_t>(n()), k.size()));
    }
    float gammaN() const { return d_.basis.risikobeiwert; }
    bool halle() const { return d_.basis.halle; }
    float länge(int16_t e) const { return e == 1 ? d_.kragarm1 : d_.kragarm2; }

    Berichtszustand& z_;
    const Statikdaten& d_;
    const Statikrechnung& r_;
    int16_t b_ = 1;
    Kragarmtafel T_;
    Radlastvektor R_;
    Maßgebendesrad rad_;
    Gang g_;
    std::string fehlertext0_;
};

void Kragarmnachweis::ende(int16_t b, int16_t e, bool endstab, int16_t& deltasumme) {
    auto& a = ausgabe();
    b_ = b;
    umbruch(200);
    ++deltasumme;
    const std::string titel =
        drucktext(124) + " " + std::to_string(e) + " " + drucktext(38) + " " + std::to_string(b);
    const auto slot = static_cast<std::size_t>(deltasumme + 8);
    if (deltasumme >= 0 && slot < z_.inhaltstitel.size()) {
        z_.inhaltstitel[slot] = "  " + titel;
        z_.inhaltseite[slot] = common::ausgabeform() ? common::ausgabeform()->seitenzahl : 0;
    }
    a.setFontSize(20);
    zeile(titel);
    a.setFontSize(16);
    if (!endstab && länge(e) < kurz * d_.stützweite) {
        zeile(drucktext(379));
        zeile();
        zeile();
        zeile();
        return;
    }
    grundtabelle(e);
    // The girder proof's governing trolley values; no wheel of the cantilever carries R.
    rad_ = Maßgebendesrad{};
    rad_.dG = r_.deltaG;
    rad_.dQ = r_.deltaQ;
    rad_.s = 0;
    R_ = Radlastvektor{};
    g_ = Gang{};
    for (int16_t g = gruppeA; g <= gruppeC; ++g)
        if (g != gruppeB || !halle()) gruppe(g);
    umbruch(0);
    zeile();
}

void Kragarmnachweis::grundtabelle(int16_t e) {
    auto& a = ausgabe();
    const rahmen::Kragarmtafel leer;
    const rahmen::Kragarmtafel& F = r_.tabellen ? r_.tabellen->kragarmschnittkräfte : leer;
    const double ktrbreite = d_.kt.ktrbreite;
    kragarmgrundlasten(F, b_, e, n(), kragarmmomentfaktor(länge(e), ktrbreite), T_);

    zeile();
    a.setCurrentX(0);
    a.setFontSize(13);
    zeile(drucktext(39));
    const auto y = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    const auto ort = [](float x) {
        return core::formatMaskSingle(x, "####,###.0#", common::systemZahlenformat());
    };
    const auto k = katzen();
    for (std::size_t t = 0; t < k.size(); ++t)
        common::druckexy(static_cast<float>(55 * t + 5), y,
                         ort(k[t].radort[1][static_cast<std::size_t>(e)]) + "      " +
                             ort(k[t].radort[2][static_cast<std::size_t>(e)]));
    zeile();
    zeile(drucktext(266));
    zeile();

    const float x = e == 1 ? static_cast<float>(d_.kragarm1 - ktrbreite / 2)
                           : static_cast<float>(d_.kragarm1 + d_.stützweite + ktrbreite / 2);
    a.setFontSize(14);
    zeile(drucktext(40) + core::numberTextSingle(x, common::systemZahlenformat()) + " [mm]");
    zeile();
    a.setFontSize(13);
    zeile(drucktext(41));
    zeile(drucktext(242));
    a.setFontSize(12);
    zeile(drucktext(46));
    schnittkraftkopf(1);

    const auto y0 = static_cast<float>(a.CurrentY());
    float yl = y0;
    const auto marke = [&](const std::string& text) {
        common::druckexy(0, yl, text);
        yl = static_cast<float>(a.CurrentY());
    };
    const int nk = n();
    marke(drucktext(42));
    for (int t = 1; t <= nk; ++t) marke(nummeriert(43, nk, t));
    marke(drucktext(44));
    for (int t = 1; t <= nk; ++t) marke(nummeriert(45, nk, t));
    float yz = y0;
    for (int16_t z = 1; z <= 8; ++z) {
        const int t = (z - 1) % 4;  // trolley of rows 2..4 and 6..8
        if (t >= 1 && t > nk) continue;
        project::schnittkraftzeile6(yz, T_, z);
        yz = static_cast<float>(a.CurrentY());
    }
    if (!halle()) {
        const int16_t w = kragarmwindzeile(b_);
        common::druckexy(0, yz, drucktext(66) + (b_ == 1 ? " +X" : " -X"));
        project::schnittkraftzeile6(yz, T_, w);
    }
}

void Kragarmnachweis::gruppe(int16_t g) {
    auto& a = ausgabe();
    const project::Antriebswerte& w = d_.antrieb;
    umbruch(220);
    a.setFontSize(14);
    zeile();
    project::kombinationsgruppentitel(g);
    int16_t letzte = 3;
    if (g == gruppeA) {
        g_.a1 = w.acc;
        g_.a = w.beschleunigung;
    } else if (g == gruppeB) {
        const project::Fahrbeschleunigungen f = project::antriebsbeschleunigung(
            w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, r_.windgesamt,
            d_.summen.gesamtmasse, d_.summen.gesamtlastmasse);
        g_.a1 = f.a1;
        g_.a = f.a;
    } else {
        letzte = 7;
    }
    zeile();
    for (int16_t c = 1; c <= letzte; ++c) {
        if (c == 2 || !auswerten(g, c)) continue;
        const bool zwei = g == gruppeA || (g == gruppeC && c == 5);
        richtung(g, c, zeile14);
        if (zwei) {
            umbruch(240);
            zeile();
            richtung(g, c, zeile15);
        }
    }
}

// The combination's evaluator on the cantilever's table, without governing trolley and wind
// value W; false for C1 without any φ2,C.
bool Kragarmnachweis::auswerten(int16_t g, int16_t c) {
    Trägerkombination k;
    k.brücke = b_;
    k.anzahlkatzen = static_cast<int16_t>(n());
    k.daten = {katzen(), gammaN(), d_.antrieb.fi5kr, d_.basis.klassenfaktor};
    k.antrieb = &d_.antrieb;
    k.gesamtmasse = d_.summen.gesamtmasse;
    k.gesamtlastmasse = d_.summen.gesamtlastmasse;
    k.halle = halle();
    k.prüflaststatisch = d_.basis.prüflaststatisch;
    k.prüflastdynamisch = d_.basis.prüflastdynamisch;
    k.windzeile = kragarmwindzeile(b_);
    Kombinationsstand s{g_.a1, g_.a, g_.adyn, g_.fi7, 0};
    const bool ausgewertet = trägerkombination(g, c, k, T_, rad_, R_, s);
    g_.a = s.a;
    g_.adyn = s.adyn;
    g_.fi7 = s.fi7;
    return ausgewertet;
}

void Kragarmnachweis::richtung(int16_t g, int16_t c, int r) {
    auto& a = ausgabe();
    a.setFontSize(14);
    if (c > 1) zeile();
    umbruch(230);
    beschriftung(g, c, r);
    zeilennachweis(g, c, r);
}

void Kragarmnachweis::beschriftung(int16_t g, int16_t c, int r) {
    if (const auto d = beschriftungdrucken(g, c, r, b_, g_.a, g_.a1)) g_.d = *d;
}

void Kragarmnachweis::zeilennachweis(int16_t g, int16_t c, int r) {
    auto& a = ausgabe();
    const project::Antriebswerte& w = d_.antrieb;
    Legendenfaktoren f = legendenfaktoren(katzen(), d_.kran.anzahlkatzen, w, d_.basis.klassenfaktor,
                                          halle(), gammaN());
    f.fi7 = g_.fi7;
    f.accA = g_.d * (c == 1 ? w.acc : w.beschleunigung);
    f.accB = g_.d * (c == 1 ? g_.a1 : g_.a);
    f.accprobe = g_.adyn;
    faktorenlegende(g, c, f, 0);

    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopf(1);
    schnittkraftzeileträger(static_cast<float>(a.CurrentY()), T_, R_(r), static_cast<int16_t>(r));
    zeile(drucktext(73));

    std::string nummer = std::to_string(c);
    if (g == gruppeC && c == 5) nummer = "4";
    if (g == gruppeC && c == 3) nummer = "3 (stat.)";
    if (g == gruppeC && c == 4) nummer = "3 (dyn.)";
    fehlertext0_ = drucktext(360) + " " + std::to_string(b_) + ", " + drucktext(361) + " " +
                   std::string(1, static_cast<char>('A' + g - 1)) + nummer;

    const Trägerwerte& t = d_.träger[static_cast<std::size_t>(b_)];
    const Trägerstreckgrenzen& fy = d_.fy[static_cast<std::size_t>(b_)];
    const int16_t q = d_.qtyp0[static_cast<std::size_t>(b_)];
    const int16_t npu = std::max<int16_t>(t.npu, 0);
    // Every stress array holds the points 1 to npu of the section, however many they are.
    Punktspannungen s(static_cast<std::size_t>(npu));
    float Rspannung = 0;
    const int punkte = std::min<int>(npu, static_cast<int>(t.ehs.size()));
    punktspannungenträger(q, T_, R_(r), static_cast<int16_t>(r), t.ehs, punkte, s, Rspannung);
    std::vector<float> grenzspannung(static_cast<std::size_t>(npu) + 1, 0.0f);
    project::Berichtsziel ziel{z_, fehlertext0_, z_.nurmax};
    project::Vergleichsspannungswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.sigmasek = Rspannung;
    v.qtyp = q;
    v.punktanzahl = npu;
    v.fyug = fy.fyug;
    v.fyog = fy.fyog;
    v.fysteg1 = fy.fysteg;
    v.fysteg2 = fy.fysteg2;
    v.fyprofil = v.fyog3 = v.fysteg3 = fy.fyog;
    project::vergleichsspannungausgabe1(v, grenzspannung, ziel);
    zeile();
    umbruch(250);
    const auto k = katzen();
    const float katzLi = k.empty() ? 0.0f : k[0].katzLi;
    if (q < 10) {
        project::Stegnahtwerte n;
        n.m = 1;
        n.sigma = s.σ;
        n.tau = s.τ;
        n.fy = fy.fysteg;
        n.F2 = n.F6 = R_(r);
        n.a = t.amassug;
        n.t1 = t.stegdicke;
        n.t2 = t.ugurtdicke;
        n.l1 = t.ugurtbreite;
        n.l2 = t.schottbreite;
        n.c = katzLi;
        project::spannungsausgabe4(n, ziel);
    }
    zeile();
    umbruch(240);
    if (q < 10) {
        Endstabbeulwerte e;
        e.fysteg = fy.fysteg;
        e.fyug = fy.fyug;
        e.steghöhe = t.steghöhe;
        e.stegdicke = t.stegdicke;
        e.schottbreite = t.schottbreite;
        e.ugurtdicke = t.ugurtdicke;
        e.ugurtbreite = t.ugurtbreite;
        e.st0 = t.st0;
        e.npu = npu;
        beulzeileendstab(e, s.σ, z_, fehlertext0_);
    } else {
        const project::Iprofilbeulen p{1,           fy.fysteg,    fy.fyog,      t.steghöhe,
                                       t.stegdicke, t.ogurtdicke, t.ogurtbreite};
        project::beulzeileausgabe(p, s.σ, z_, fehlertext0_);
    }
}

}  // namespace

float kragarmmomentfaktor(float L, double ktrbreite) {
    // A tip within the end carriage leaves no cantilever beyond the proved section.
    if (L == 0 || L <= ktrbreite / 2) return 0;
    return static_cast<float>((L - ktrbreite / 2) / L);
}

void kragarmgrundlasten(const rahmen::Kragarmtafel& F, int16_t b, int16_t e, int n, float f,
                        Kragarmtafel& T) {
    T.null();
    const int k = 3 - e;  // the element end at the cantilever's root
    const auto summe = [&](int zeile, std::initializer_list<int> fälle) {
        for (int c = 0; c < komponenten; ++c) {
            double s = 0;
            for (int L : fälle) s += F(b, e, c, L, k);
            T(zeile, c) = s / 1000;
        }
        T(zeile, 4) *= f;
        T(zeile, 5) *= f;
    };
    summe(1, {66, e + 1});
    for (int t = 0; t < katzenzahl(static_cast<int16_t>(n)); ++t) {
        int L = 6 * t + e + 4;
        if (std::abs(F(b, e, 4, L + 3, k)) > std::abs(F(b, e, 4, L, k))) L += 3;
        summe(2 + t, {L});
        summe(6 + t, {L + 22});
    }
    summe(5, {67, e + 23});
    summe(11, {47 + 2 * e});
    summe(12, {48 + 2 * e});
}

void kragarmstatik(Berichtszustand& z, const Statikdaten& d, const Statikrechnung& r,
                   int16_t& deltasumme) {
    auto& a = ausgabe();
    a.setScaleLeft(-18);
    a.setCurrentX(0);
    zeile();
    a.setFontSize(20);
    zeile(drucktext(37) + " : " + drucktext(123));
    const bool endstab = mitendstab(z);
    const double stützweite = d.stützweite;
    if (!endstab && d.kragarm1 < beidekurz * stützweite && d.kragarm2 < beidekurz * stützweite) {
        a.setFontSize(16);
        zeile();
        zeile(drucktext(378) + " " + zahl(beidekurz));
        zeile();
        umbruch(0);
        return;
    }
    Kragarmnachweis nachweis(z, d, r);
    for (int16_t b = 1; b <= 2; ++b) {
        if (r.brückenwahl != 0 && r.brückenwahl != b) continue;
        for (int16_t e = 1; e <= 2; ++e) nachweis.ende(b, e, endstab, deltasumme);
    }
}

}  // namespace torvel::duo::statik
