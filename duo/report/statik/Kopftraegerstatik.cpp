#include "duo/report/statik/Kopftraegerstatik.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/compute/KombinationenAB.h"
#include "duo/compute/KombinationenC.h"
#include "duo/compute/Punktspannungen.h"
#include "duo/report/statik/Beulnachweisausgabe.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/compute/Kopftraegerkraefte.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

using common::ausgabe;
using common::drucktext;

std::string maske(double wert, const char* m) {
    return core::formatMask(wert, m, common::systemZahlenformat());
}

void zeile(const std::string& text = {}) {
    ausgabe().setCurrentX(0);
    ausgabe().Print(text);
}

void umbruch(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
}

// Section heading: text 281..285, or 280 for the middle section of crane type 2.
std::string abschnittstitel(int16_t krantyp, int p) {
    return drucktext(krantyp == 2 && p == 3 ? 280 : 280 + p);
}

bool abschnittgezeigt(int16_t krantyp, bool nurmax, int p) {
    return !(nurmax && p == 3 && krantyp != 2);
}

std::string katzname(int text, int16_t anzahl, int t) {
    return anzahl > 1 ? drucktext(text) + " " + std::to_string(t) : drucktext(text);
}

void grundtabellen(const Kopfträgerstatikdaten& d, const Kopfträgertafel& T, int16_t krantyp,
                   bool nurmax) {
    std::vector<std::pair<int, std::string>> zeilen{{1, drucktext(42)}};
    const int n = std::clamp<int>(d.anzahlkatzen, 0, 3);
    for (int t = 1; t <= n; ++t) zeilen.emplace_back(1 + t, katzname(43, d.anzahlkatzen, t));
    zeilen.emplace_back(5, drucktext(44));
    for (int t = 1; t <= n; ++t) zeilen.emplace_back(5 + t, katzname(45, d.anzahlkatzen, t));
    zeilen.emplace_back(10, drucktext(167));
    if (!d.ohnewind) {
        zeilen.emplace_back(11, drucktext(66) + " +X");
        zeilen.emplace_back(12, drucktext(66) + " -X");
    }
    auto& a = ausgabe();
    for (int p = 1; p <= 5; ++p) {
        if (!abschnittgezeigt(krantyp, nurmax, p)) continue;
        zeile();
        a.setFontSize(12);
        zeile(abschnittstitel(krantyp, p));
        umbruch(245);
        schnittkraftkopf(1);
        for (const auto& [r, name] : zeilen) {
            const auto z = static_cast<int16_t>(r), k = static_cast<int16_t>(p);
            schnittkraftzeilekopfträger(project::zeilenname(name, 54.5f, T(k, z, 0)), T, z, k);
            umbruch(250);
        }
    }
}

// The state that carries over from slot to slot and group to group.
struct Gang {
    int n = 1;  // end carriage of the report
    float a1 = 0, ag = 0, a2 = 0;
    float prüflastbeschleunigung = 0, stoßfaktor = 0;
    float vorzeichen = 1;
};

struct Slot {
    int16_t gruppe, nummer;
};

std::string name(const Slot& s) { return kombinationsname(s.gruppe, s.nummer); }

class Nachweis {
  public:
    Nachweis(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
             const Kopfträgerpuffer& p)
        : d_(d), z_(z), nurmax_(nurmax), p_(p) {}

    void endträger(int n, int16_t& inhaltzähler);

  private:
    void gruppe(int16_t g);
    bool auswerten(const Slot& s);
    void durchgang(const Slot& s, int r, bool erster);
    void beschriftung(const Slot& s, int r);
    void abschnitt(int r, int p);

    // The trolleys that exist: every sum runs over anzahlkatzen of them.
    std::span<const project::Katzwerte> katzen() const {
        const auto n = static_cast<std::size_t>(std::clamp<int>(d_.anzahlkatzen, 0, 3));
        return d_.katzen.first(std::min(n, d_.katzen.size()));
    }
    Kombinationsdaten kombination() const {
        return {katzen(), d_.risikobeiwert, d_.antrieb.fi5kr, d_.klassenfaktor};
    }
    void setzefehlertext(const Slot& s) {
        fehlertext0_ =
            drucktext(362) + " " + std::to_string(g_.n) + " " + drucktext(361) + " " + name(s);
    }

    const Kopfträgerstatikdaten& d_;
    Berichtszustand& z_;
    bool nurmax_;
    const Kopfträgerpuffer& p_;
    Kopfträgertafel T_;
    Gang g_;
    std::string fehlertext0_;
};

void Nachweis::endträger(int n, int16_t& inhaltzähler) {
    auto& a = ausgabe();
    g_.n = n;
    if (d_.ktwahl == 0 && n == 2) umbruch(0);
    ++inhaltzähler;
    const std::size_t slot = static_cast<std::size_t>(8 + inhaltzähler);
    if (slot < z_.inhaltstitel.size()) {
        z_.inhaltstitel[slot] = "  " + drucktext(151) + " " + std::to_string(n);
        z_.inhaltseite[slot] = common::ausgabeform() ? common::ausgabeform()->seitenzahl : 0;
    }
    Kopfträgerlasten l;
    l.rahmenseite = static_cast<int16_t>(3 - n);
    l.anzahlkatzen = d_.anzahlkatzen;
    l.psikt = d_.psikt;
    l.katzpufferkraft = p_.katzpufferkraft;
    l.pufferverzögerung = p_.pufferverzögerung;
    l.pufferkraft = p_.pufferkraft;
    l.gesamtmasse = d_.gesamtmasse;
    l.gesamtlastmasse = d_.gesamtlastmasse;
    l.starreführung = d_.antrieb.starreführung;
    l.führung = d_.führung;
    l.span = d_.span;
    l.krantyp = z_.krantyp;
    if (d_.rahmen != nullptr) kopfträgerschnittkräfte(l, *d_.rahmen, d_.schräglaufkraft, T_);

    a.setScaleLeft(-18);
    zeile();
    a.setFontSize(20);
    zeile(drucktext(37));
    zeile(drucktext(151) + " " + std::to_string(n));
    a.setScaleLeft(-20);
    a.setFontSize(12);
    zeile();
    zeile(drucktext(152));
    const auto y = static_cast<float>(a.CurrentY());
    for (int t = 0; t < std::clamp<int>(d_.anzahlkatzen, 0, 3); ++t) {
        const auto& r = d_.radort[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)];
        common::druckexy(static_cast<float>(55 * t + 5), y,
                         maske(r[1], "####,###.0#") + "     " + maske(r[2], "####,###.0#"));
    }
    zeile();
    a.setFontSize(12);
    for (int t : {170, 242, 46}) zeile(drucktext(t));
    grundtabellen(d_, T_, z_.krantyp, nurmax_);
    zeile();
    for (int16_t g = gruppeA; g <= gruppeC; ++g) gruppe(g);
}

void Nachweis::gruppe(int16_t g) {
    project::kombinationsgruppenabstand();
    project::kombinationsgruppentitel(g);
    zeile();
    const project::Antriebswerte& w = d_.antrieb;
    if (g != gruppeB) {
        g_.a1 = w.acc;
        g_.ag = w.beschleunigung;
    } else if (!d_.ohnewind) {
        const project::Fahrbeschleunigungen b =
            project::antriebsbeschleunigung(w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems,
                                            d_.windkraft, d_.gesamtmasse, d_.gesamtlastmasse);
        g_.a1 = b.a1, g_.ag = b.a, g_.a2 = b.a2;
    } else {
        g_.a2 = 0;
    }
    const int16_t letzter = g == gruppeA ? 3 : g == gruppeB ? 9 : 8;
    for (int16_t nr = 1; nr <= letzter; ++nr) {
        const Slot s{g, nr};
        if (!auswerten(s)) continue;
        const bool zwei = g != gruppeC || nr == 5;
        durchgang(s, zeile14, true);
        if (zwei) {
            umbruch(240);
            durchgang(s, zeile15, false);
        }
    }
}

// Runs the slot's evaluator; false for a slot that is left out.
bool Nachweis::auswerten(const Slot& s) {
    const Kombinationsdaten k = kombination();
    const project::Antriebswerte& w = d_.antrieb;
    const auto n = d_.anzahlkatzen;
    const float gn = d_.risikobeiwert;
    if (s.gruppe == gruppeA) {
        if (s.nummer == 1) kombiA1Kopfträger(k, T_, w.acc);
        if (s.nummer == 3) kombiA3Kopfträger(k, T_, w.beschleunigung);
        if (s.nummer == 2) return false;
        setzefehlertext(s);
        return true;
    }
    if (s.gruppe == gruppeB) {
        if (s.nummer == 1 && !d_.ohnewind)
            kombiB1Kopfträger(k, T_, g_.a1, g_.a2);
        else if (s.nummer == 3 && !d_.ohnewind)
            kombiB3Kopfträger(k, T_, g_.ag, g_.a2);
        else if (s.nummer == 9)
            kombiB5Kopfträger(k, T_);
        else
            return false;
        setzefehlertext(s);
        return true;
    }
    switch (s.nummer) {
        case 1:
            // Shared with the girder and wheel proofs: C1 when the trolleys' φ2,C sum up.
            if (!mitC1(katzen())) return false;
            kombiC1Kopfträger(n, T_, katzen(), gn);
            return true;
        case 3:
            g_.prüflastbeschleunigung = 0;
            kombiC3Kopfträger(n, T_, katzen(), {d_.ohnewind, w.fi5kr, d_.statischeprüflast, 0, 1},
                              gn);
            return true;
        case 4: {
            const double m = d_.gesamtmasse + d_.gesamtlastmasse;
            const double nenner = d_.gesamtmasse + d_.gesamtlastmasse * d_.dynamischeprüflast;
            g_.prüflastbeschleunigung =
                nenner > 0 ? static_cast<float>(m * w.beschleunigung / nenner) : 0.0f;
            kombiC3Kopfträger(
                n, T_, katzen(),
                {d_.ohnewind, w.fi5kr, d_.dynamischeprüflast, g_.prüflastbeschleunigung, 2}, gn);
            return true;
        }
        case 5:
            g_.ag = p_.pufferverzögerung;
            kombiC4Kopfträger(T_, p_.fi7kr, n, gn);
            g_.stoßfaktor = p_.fi7kr;
            return true;
        case 6:
            kombiC4Kopfträger2(T_, p_.fi7ka, n, gn);
            g_.stoßfaktor = p_.fi7ka;
            return true;
        case 7:
            kombiC6Kopfträger(n, T_, w.fi5kr, katzen(), w.notverz, gn);
            return true;
        case 8:
            kombiC7Kopfträger(n, T_, w.fiL, gn);
            return true;
        default:
            return false;
    }
}

void Nachweis::beschriftung(const Slot& s, int r) {
    auto& a = ausgabe();
    const std::string L(1, static_cast<char>('A' + s.gruppe - 1));
    const std::string nr = std::to_string(s.nummer);
    const bool r14 = r == zeile14;
    if (s.gruppe != gruppeC) {
        if (s.nummer == 9) {
            zeile(L + "5 " + " (" + drucktext(166) + (r14 ? " + X)" : " - X)"));
            return;
        }
        const bool A = s.gruppe == gruppeA;
        g_.vorzeichen = (A == r14) ? 1.0f : -1.0f;
        const bool anfahren = s.nummer == 1 || g_.ag == g_.a1;
        const bool plus = A == r14;  // "+ X" with the starting acceleration
        if (anfahren)
            zeile(L + nr + " (" + drucktext(22) + (plus ? " + X)" : " - X)"));
        else
            zeile(L + nr + " (" + drucktext(23) + (plus ? " - X )" : " + X )"));
        return;
    }
    setzefehlertext(s);
    switch (s.nummer) {
        case 1: {
            const auto y = static_cast<float>(a.CurrentY());
            const std::string kopf = L + "1 (";
            zeile(kopf);
            const double x = a.TextWidth(kopf);
            a.setFontName("Symbol");
            const double breite = a.TextWidth("F");
            common::druckexy(static_cast<float>(x), y - 0.3f, "F");
            a.setFontName("Times New Roman");
            common::druckexy(static_cast<float>(x + breite), y, "2,c)");
            break;
        }
        case 3:
            zeile(L + "3 " + drucktext(68));
            break;
        case 4:
            zeile(L + "3 " + drucktext(69) + ")");
            break;
        case 5:
            g_.vorzeichen = r14 ? -1.0f : 1.0f;
            zeile(L + "4 " + drucktext(70) + (r14 ? " +X)" : " -X)"));
            break;
        case 6:
            if (d_.führung == 0 || d_.führung == g_.n) zeile(L + "4 " + drucktext(171));
            break;
        case 7:
            zeile(L + "6 " + drucktext(149) + ")");
            break;
        case 8:
            zeile(L + "7 " + drucktext(148));
            break;
        default:
            break;
    }
}

void Nachweis::durchgang(const Slot& s, int r, bool erster) {
    auto& a = ausgabe();
    a.setFontSize(14);
    if (!(erster && s.nummer == 1)) zeile();
    // The first section's test at 240 follows the legend: the head ends above it, with the
    // buffer travel of C4.
    const bool puffer = s.gruppe == gruppeC && (s.nummer == 5 || s.nummer == 6);
    project::kombinationsumbruch(240, 240, puffer ? 1 : 0);
    beschriftung(s, r);
    if (s.gruppe == gruppeC && s.nummer == 6) {
        if (d_.führung == 3 - g_.n) return;
        pufferwegausgabe(p_.pufferwegkatze, d_.antrieb.umaxka, true, z_, fehlertext0_);
    }
    if (s.gruppe == gruppeC && s.nummer == 5)
        pufferwegausgabe(p_.pufferwegkran, d_.antrieb.uMax, false, z_, fehlertext0_);

    const project::Antriebswerte& w = d_.antrieb;
    Legendenfaktoren f = legendenfaktoren(katzen(), d_.anzahlkatzen, w, d_.klassenfaktor,
                                          d_.ohnewind, d_.risikobeiwert);
    f.fi7 = g_.stoßfaktor;
    const float v = g_.vorzeichen;
    f.accA = v * (s.nummer == 1 ? w.acc : w.beschleunigung);
    f.accB = v * (s.nummer == 1 ? g_.a1 : g_.ag);
    f.accprobe = g_.prüflastbeschleunigung;
    faktorenlegende(s.gruppe, s.nummer, f, 1);
    umbruch(250);
    a.setFontSize(12);
    for (int p = 1; p <= 5; ++p)
        if (abschnittgezeigt(z_.krantyp, nurmax_, p)) abschnitt(r, p);
}

void Nachweis::abschnitt(int r, int p) {
    auto& a = ausgabe();
    umbruch(240);
    a.setFontSize(12);
    if (p != 1) zeile();
    zeile(abschnittstitel(z_.krantyp, p));
    schnittkraftkopf(1);
    const auto y = static_cast<float>(a.CurrentY());
    schnittkraftzeilekopfträger(y, T_, static_cast<int16_t>(r), static_cast<int16_t>(p));
    umbruch(250);
    zeile(drucktext(155));

    const int16_t n = d_.linien.punktanzahl;
    project::Punktspannungen s(static_cast<std::size_t>(std::max<int16_t>(n, 8)));
    punktspannungenkopfträger(T_, static_cast<int16_t>(r), static_cast<int16_t>(p),
                              project::schnittpunkte(d_.ehskt, d_.ehsktöffnung, p), n, s);
    project::Kopfträgerlinienwerte w = d_.linien;
    w.sigma = s.σ;
    w.tau = s.τ;
    w.hkttyp = d_.hkttyp;
    project::Berichtsziel ziel{z_, fehlertext0_, nurmax_};
    const bool v2025 = z_.projekt.V2025;
    const project::Iprofilbeulen profil{
        0, w.fystegkt, w.fyogurtkt, w.steghöhekt, w.stegdickekt, w.ogurtdickekt, d_.ktrbreite};
    if (z_.krantyp == 3) {
        project::kopfträgerspannungsausgabe(w, ziel);
        if (d_.hkttyp == 1 || d_.hkttyp == 2) {
            if (v2025)
                project::schubausgabe2(w, ziel);
            else
                project::kopfträgerverhältnisausgabe(w, ziel);
        }
        umbruch(240);
        zeile();
        if (d_.hkttyp == 0) {
            project::beulzeileausgabe(profil, s.σ, z_, fehlertext0_);
        } else if (d_.hkttyp == 1) {
            Kastenbeulwerte k;
            k.fysteg = k.fysteg2 = w.fystegkt;
            k.fyog = w.fyogurtkt;
            k.steghöhe = w.steghöhekt;
            k.stegdicke = k.steg2dicke = k.profilstegdicke = w.stegdickekt;
            k.schottbreite = w.schottbreitekt;
            k.ogurtdicke = w.ogurtdickekt;
            k.npu = n;
            k.qtyp = 1;
            k.ogurtbreite = d_.ktrbreite;
            std::string info;
            Beulbericht b{z_, fehlertext0_, info, z_.krantyp};
            beulnachweisausgabe(k, s.σ, b);
        } else {
            project::beulausgabe2(w, ziel);
        }
        return;
    }
    project::vergleichsspannungausgabe3(w, ziel);
    if (n != 6) {
        if (v2025)
            project::schubausgabe1(w, ziel);
        else
            project::spannungsausgabe6(w, ziel);
    }
    umbruch(250);
    zeile();
    if (n != 6) {
        zeile(drucktext(58));
        project::beulausgabe1(w, ziel);
    } else {
        project::beulzeileausgabe(profil, s.σ, z_, fehlertext0_);
    }
}

}  // namespace

Kopfträgerpuffer kopfträgerpuffer(const Kopfträgerstatikdaten& d) {
    Puffereingabe e;
    e.antrieb = d.antrieb;
    e.span = d.span;
    e.anzahlkatzen = d.anzahlkatzen;
    e.katzmasse = d.katzmasse;
    e.lastwert = d.lastwert;
    for (std::size_t t = 0; t < e.radort.size(); ++t) e.radort[t] = d.radort[t][1];
    e.gesamtkatzmasse = d.gesamtkatzmasse;
    e.gesamtmasse = d.gesamtmasse;
    e.gesamtlastmasse = d.gesamtlastmasse;
    return kopfträgerpuffer(e);
}

void pufferwegausgabe(float weg, float grenze, bool katze, project::Berichtslauf& lauf,
                      const std::string& fehlertext0) {
    ausgabe().setFontSize(9);
    project::pufferwegausgabe(weg, grenze, katze ? "umaxka" : "umax", lauf, fehlertext0);
}

Kopfträgerpuffer kopfträgerstatik(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
                                  int16_t& inhaltzähler) {
    const Kopfträgerpuffer p = kopfträgerpuffer(d);
    Nachweis nachweis(d, z, nurmax, p);
    for (int n = 1; n <= 2; ++n)
        if (d.ktwahl == 0 || d.ktwahl == n) nachweis.endträger(n, inhaltzähler);
    return p;
}

}  // namespace torvel::duo::statik
