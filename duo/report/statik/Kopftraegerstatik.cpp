#include "duo/report/statik/Kopftraegerstatik.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Umbruch.h"
#include "core/NumberFormat.h"
#include "duo/report/statik/Beulnachweisausgabe.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Schnittkrafttabellen.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

using core::Krantyp;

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
std::string abschnittstitel(core::Krantyp krantyp, int p) {
    return drucktext(krantyp == Krantyp::zweiträgerAchtrad && p == 3 ? 280 : 280 + p);
}

std::string katzname(int text, int16_t anzahl, int t) {
    return anzahl > 1 ? drucktext(text) + " " + std::to_string(t) : drucktext(text);
}

void grundtabellen(const Kopfträgerstatikdaten& d, const Kopfträgertafel& T, core::Krantyp krantyp,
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
        if (!kopfträgerabschnittgezeigt(krantyp, nurmax, p)) continue;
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

std::string name(int16_t gruppe, int16_t nummer) { return kombinationsname(gruppe, nummer); }

class Nachweis {
  public:
    Nachweis(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
             const Kopfträgerbeweis& b)
        : d_(d), z_(z), nurmax_(nurmax), b_(b) {}

    void endträger(const Kopfträgerende& ende, int16_t& inhaltzähler);

  private:
    // letzter: the end's last combination, whose last part never stands alone on a page.
    void durchgang(const Kopfträgerdurchgang& p, bool letzter);
    void beschriftung(const Kopfträgerdurchgang& p);
    void abschnitt(const Kopfträgerdurchgang& d, int p);
    void beulen(const Kopfträgerlinien& l);

    std::span<const project::Katzwerte> katzen() const {
        const auto n = static_cast<std::size_t>(std::clamp<int>(d_.anzahlkatzen, 0, 3));
        return d_.katzen.first(std::min(n, d_.katzen.size()));
    }
    void setzefehlertext(int16_t gruppe, int16_t nummer) {
        fehlertext0_ = drucktext(362) + " " + std::to_string(n_) + " " + drucktext(361) + " " +
                       name(gruppe, nummer);
    }

    const Kopfträgerstatikdaten& d_;
    Berichtszustand& z_;
    bool nurmax_;
    const Kopfträgerbeweis& b_;
    int n_ = 1;
    std::string fehlertext0_;
    // The last combination's head with its first section (0) and its sections 2 to 5 as
    // printed on one page [mm].
    std::array<double, 6> abschnitthöhen_{};
};

void Nachweis::endträger(const Kopfträgerende& ende, int16_t& inhaltzähler) {
    abschnitthöhen_ = {};
    auto& a = ausgabe();
    const int n = ende.n;
    n_ = n;
    if (d_.ktwahl == 0 && n == 2) umbruch(0);
    ++inhaltzähler;
    const std::size_t slot = static_cast<std::size_t>(8 + inhaltzähler);
    if (slot < z_.inhaltstitel.size()) {
        z_.inhaltstitel[slot] = "  " + drucktext(151) + " " + std::to_string(n);
        z_.inhaltseite[slot] = common::ausgabeform() ? common::ausgabeform()->seitenzahl : 0;
    }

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
    grundtabellen(d_, ende.T, z_.kranform(), nurmax_);
    zeile();
    for (int16_t g = gruppeA; g <= gruppeC; ++g) {
        project::kombinationsgruppenabstand();
        {
            // The title goes on with its first combination's head where that moves on.
            const double h = abschnitthöhen_[0];
            const common::Blockhalt titel(h > 0 ? 3 * ausgabe().TextHeight() + h + 5 : 0);
            project::kombinationsgruppentitel(g);
            zeile();
        }
        for (const Kopfträgerdurchgang& p : ende.durchgänge) {
            if (p.gruppe != g) continue;
            // Groups A and B name their slot before the first pass, group C in its label.
            if (g != gruppeC && p.erster) setzefehlertext(p.gruppe, p.nummer);
            if (!p.erster) umbruch(240);
            durchgang(p, &p == &ende.durchgänge.back());
        }
    }
}

void Nachweis::beschriftung(const Kopfträgerdurchgang& p) {
    auto& a = ausgabe();
    const std::string L(1, static_cast<char>('A' + p.gruppe - 1));
    const std::string nr = std::to_string(p.nummer);
    const bool r14 = p.zeile == zeile14;
    if (p.gruppe != gruppeC) {
        if (p.nummer == 9) {
            zeile(L + "5 " + " (" + drucktext(166) + (r14 ? " + X)" : " - X)"));
            return;
        }
        const bool A = p.gruppe == gruppeA;
        const bool plus = A == r14;  // "+ X" with the starting acceleration
        if (p.anfahren)
            zeile(L + nr + " (" + drucktext(22) + (plus ? " + X)" : " - X)"));
        else
            zeile(L + nr + " (" + drucktext(23) + (plus ? " - X )" : " + X )"));
        return;
    }
    setzefehlertext(p.gruppe, p.nummer);
    switch (p.nummer) {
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
            zeile(L + "4 " + drucktext(70) + (r14 ? " +X)" : " -X)"));
            break;
        case 6:
            if (d_.führung == 0 || d_.führung == n_) zeile(L + "4 " + drucktext(171));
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

void Nachweis::durchgang(const Kopfträgerdurchgang& p, bool letzter) {
    auto& a = ausgabe();
    a.setFontSize(14);
    if (!(p.erster && p.nummer == 1)) zeile();
    // The first section's test at 240 follows the legend: the head ends above it, with the
    // buffer travel of C4.
    const bool puffer = p.gruppe == gruppeC && (p.nummer == 5 || p.nummer == 6);
    project::kombinationsumbruch(240, 240, puffer ? 1 : 0);
    // Part 0 is the head with the first section, then each further section its own part: each
    // kept on one page as high as the last combination's was, with a line to spare. In the
    // end's last combination the part before the last goes on with it where the last would
    // stand alone.
    std::vector<int> teile{0};
    for (int k = 1; k <= 5; ++k)
        if (p.linien[static_cast<std::size_t>(k)]) teile.push_back(k);
    if (teile.size() > 1) teile.erase(teile.begin() + 1);
    const auto höhe = [&](std::size_t i) {
        return abschnitthöhen_[static_cast<std::size_t>(teile[i])];
    };
    std::optional<common::Blockhalt> halt;
    double anfang = 0;
    std::size_t teil = 0;
    const auto halten = [&](std::size_t i) {
        halt.reset();
        if (letzter && i + 2 == teile.size() && höhe(i + 1) > 0)
            common::vorletzterblock(höhe(i), common::körperende - höhe(i + 1) - 5);
        halt.emplace(höhe(i) > 0 ? höhe(i) + 5 : 0);
        anfang = a.CurrentY();
        teil = i;
    };
    const auto messen = [&] {
        if (a.CurrentY() > anfang)
            abschnitthöhen_[static_cast<std::size_t>(teile[teil])] = a.CurrentY() - anfang;
    };
    halten(0);
    beschriftung(p);
    if (!p.geprüft) return;
    if (p.pufferweg)
        pufferwegausgabe(p.pufferweg->weg, p.pufferweg->grenze, p.pufferweg->katze, z_,
                         fehlertext0_);

    Legendenfaktoren f = legendenfaktoren(katzen(), d_.anzahlkatzen, d_.antrieb, d_.klassenfaktor,
                                          d_.ohnewind, d_.risikobeiwert);
    f.fi7 = p.fi7;
    f.accA = p.accA;
    f.accB = p.accB;
    f.accprobe = p.accprobe;
    faktorenlegende(p.gruppe, p.nummer, f, 1);
    umbruch(250);
    a.setFontSize(12);
    bool erster = true;
    for (int k = 1; k <= 5; ++k) {
        if (!p.linien[static_cast<std::size_t>(k)]) continue;
        if (!erster && teil + 1 < teile.size()) {
            messen();
            halten(teil + 1);
        }
        erster = false;
        abschnitt(p, k);
    }
    messen();
}

void Nachweis::abschnitt(const Kopfträgerdurchgang& d, int p) {
    auto& a = ausgabe();
    umbruch(240);
    a.setFontSize(12);
    if (p != 1) zeile();
    zeile(abschnittstitel(z_.kranform(), p));
    schnittkraftkopf(1);
    const auto y = static_cast<float>(a.CurrentY());
    schnittkraftzeilekopfträger(y, d.T, static_cast<int16_t>(d.zeile), static_cast<int16_t>(p));
    umbruch(250);
    zeile(drucktext(155));

    const Kopfträgerlinien& l = *d.linien[static_cast<std::size_t>(p)];
    project::Berichtsziel ziel{z_, fehlertext0_, nurmax_};
    const bool hängekran = core::hängekran(z_.kranform());
    project::kopfträgermisesblock(l.mises, b_.linien.misesfehlertext, ziel);
    if (l.schub) project::kopfträgerschubblock(*l.schub, hängekran, b_.linien.fyktnaht, ziel);
    if (l.verhältnis) project::kopfträgerverhältnisblock(*l.verhältnis, ziel);
    umbruch(hängekran ? 240 : 250);
    zeile();
    beulen(l);
}

void Nachweis::beulen(const Kopfträgerlinien& l) {
    if (l.iprofil)
        project::iprofilbeulblock(*l.iprofil, project::zweiträgerbeulen.gruppenüberschrift, z_,
                                  fehlertext0_);
    if (l.kasten) {
        std::string info;
        Beulbericht b{z_, fehlertext0_, info, z_.kranform()};
        kastenbeulblock(*l.kasten, b);
    }
    if (!l.felder) return;
    project::Berichtsziel ziel{z_, fehlertext0_, nurmax_};
    if (core::hängekran(z_.kranform())) {
        project::kopfträgerhängebeulblock(*l.felder, project::zweiträgerbeulen.gruppenüberschrift,
                                          ziel);
        return;
    }
    zeile(drucktext(58));
    project::kopfträgerkastenbeulblock(*l.felder, ziel);
}

}  // namespace

void pufferwegausgabe(float weg, float grenze, bool katze, project::Berichtslauf& lauf,
                      const std::string& fehlertext0) {
    ausgabe().setFontSize(9);
    project::pufferwegausgabe(weg, grenze, katze ? "umaxka" : "umax", lauf, fehlertext0);
}

Kopfträgerpuffer kopfträgerstatik(const Kopfträgerstatikdaten& d, Berichtszustand& z, bool nurmax,
                                  int16_t& inhaltzähler) {
    const Kopfträgerbeweis b =
        kopfträgerbeweis(d, z.kranform(), d.linien.punktanzahl, nurmax, z.projekt.V2025);
    Nachweis nachweis(d, z, nurmax, b);
    for (const Kopfträgerende& ende : b.enden) nachweis.endträger(ende, inhaltzähler);
    return b.puffer;
}

}  // namespace torvel::duo::statik
