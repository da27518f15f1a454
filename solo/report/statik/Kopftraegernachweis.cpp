#include "solo/report/statik/Kopftraegernachweis.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Umbruch.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/compute/Punktspannung.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Schnittkraftzeilen.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Lastfallausgabe.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using core::Krantyp;

using statikdruck::aus;
using statikdruck::umbruch;
using statikdruck::zeile;

namespace {

using common::drucktext;

// Print text naming a failed von Mises block.
constexpr int16_t kSpannungsnachweis = 3;

void tafelzeile(const Schnittkrafttabelle& t, int16_t r) {
    project::schnittkraftzeile6(statikdruck::y(), Zeilensicht{t}, r);
}

}  // namespace

void katzpositionen(int16_t anzahlkatzen, const Radorte& radort, int16_t kt) {
    platform::DrawingOutput& a = aus();
    const auto y = static_cast<float>(a.CurrentY());
    const auto f = common::systemZahlenformat();
    for (int j = 0; j < anzahlkatzen && j < 3; ++j) {
        const auto& r = radort[j][kt];
        common::druckexy(static_cast<float>(55 * j + 5), y,
                         core::formatMask(r[1], "####,###.0#", f) + "     " +
                             core::formatMask(r[2], "####,###.0#", f));
    }
    a.setCurrentY(y);
    zeile();
}

void grundlastmarken(int16_t anzahlkatzen) {
    auto katzen = [&](int text) {
        for (int j = 1; j <= anzahlkatzen; ++j)
            zeile(drucktext(text) + (anzahlkatzen > 1 ? " " + std::to_string(j) : std::string()));
    };
    zeile(drucktext(42));
    katzen(43);
    zeile(drucktext(44));
    katzen(45);
}

std::vector<int16_t> grundlastzeilen(int16_t anzahlkatzen) {
    std::vector<int16_t> z{1};
    for (int16_t j = 1; j <= anzahlkatzen && j <= 3; ++j) z.push_back(static_cast<int16_t>(1 + j));
    z.push_back(5);
    for (int16_t j = 1; j <= anzahlkatzen && j <= 3; ++j) z.push_back(static_cast<int16_t>(5 + j));
    return z;
}

namespace {

class Kopfträgerproof {
  public:
    Kopfträgerproof(const Kopfträgernachweisdaten& d, project::Berichtslauf& lauf, bool nurmax)
        : d_(d), lauf_(lauf), nurmax_(nurmax) {}

    void drucke(Kopfträgerdrucker p, const Kopfträgerseite& seite, const std::string& fehlertext0);
    void tafel(int t, const Kopfträgerseite& seite, int16_t kombizeile,
               const std::string& fehlertext0);

  private:
    const Kopfträgernachweisdaten& d_;
    project::Berichtslauf& lauf_;
    bool nurmax_;
};

void Kopfträgerproof::drucke(Kopfträgerdrucker p, const Kopfträgerseite& seite,
                             const std::string& fehlertext0) {
    const Kopfträgerquerschnitt& q = d_.querschnitt;
    const Kopfträgerlinien& l = seite.linien;
    project::Berichtsziel ziel{lauf_, fehlertext0, nurmax_};
    const bool überschrift = project::einträgerbeulen.gruppenüberschrift;
    using D = Kopfträgerdrucker;
    switch (p) {
        case D::vergleichsspannungausgabe3:
        case D::kopfträgerspannungsausgabe:
            project::kopfträgermisesblock(l.mises, kSpannungsnachweis, ziel);
            break;
        case D::spannungsausgabe6:
        case D::kopfträgerverhältnisausgabe:
            project::kopfträgerverhältnisblock(*l.verhältnis, ziel);
            break;
        case D::schubausgabe1:
        case D::schubausgabe2:
            project::kopfträgerschubblock(*l.schub, p == D::schubausgabe2, q.fyktnaht, ziel);
            break;
        case D::beulausgabe1:
            project::kopfträgerkastenbeulblock(*l.beulen, ziel);
            break;
        case D::beulausgabe2:
            project::kopfträgerhängebeulblock(*l.beulen, überschrift, ziel);
            break;
        // A section without the points of these proofs has no finding: the chapter stops here.
        case D::beulzeileausgabe:
            project::iprofilbeulblock(l.iprofil.value(), überschrift, lauf_, fehlertext0);
            break;
        case D::beulnachweisausgabe:
            stegbeulblock(l.steg.value(), ziel);
            break;
    }
}

void Kopfträgerproof::tafel(int t, const Kopfträgerseite& seite, int16_t kombizeile,
                            const std::string& fehlertext0) {
    platform::DrawingOutput& a = aus();
    if (t == 1) {
        zeile(drucktext(168));
    } else {
        umbruch(240);
        a.setFontSize(12);
        zeile();
        zeile(drucktext(169));
    }
    schnittkraftkopfET(1);
    tafelzeile(seite.T, kombizeile);
    umbruch(250);
    zeile(drucktext(155));
    const Kopfträgerdruckfolge f = kopfträgerdrucker(d_.kttyp, d_.krantyp, d_.hkttyp, d_.v2025);
    for (Kopfträgerdrucker p : f.spannung) drucke(p, seite, fehlertext0);
    umbruch(240);
    zeile();
    zeile(drucktext(58));
    for (Kopfträgerdrucker p : f.beulen) drucke(p, seite, fehlertext0);
}

void kennwerte(const Kopfträgernachweisdaten& d, const Schnittkrafttabelle& T, int t, int16_t kt,
               bool hallenbetrieb) {
    platform::DrawingOutput& a = aus();
    a.setFontSize(12);
    zeile(drucktext(t == 1 ? 168 : 169));
    schnittkraftkopfET(1);
    const auto y = static_cast<float>(a.CurrentY());
    grundlastmarken(d.anzahlkatzen);
    const auto yende = static_cast<float>(a.CurrentY());
    a.setCurrentY(y);
    for (int16_t r : grundlastzeilen(d.anzahlkatzen)) tafelzeile(T, r);
    a.setCurrentY(yende);
    if (führendeskopfende(d.führung, kt, d.krantyp)) {
        const auto yf = static_cast<float>(a.CurrentY());
        zeile(drucktext(167));
        a.setCurrentY(yf);
        tafelzeile(T, 10);
    }
    if (!hallenbetrieb) {
        const auto yw = static_cast<float>(a.CurrentY());
        common::druckexy(0, yw, drucktext(66));
        a.setCurrentY(yw);
        tafelzeile(T, 11);
    }
    zeile();
}

}  // namespace

void kopfträgernachweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                        Schnittkrafttabelle (&sgrktA)[3], Schnittkrafttabelle (&sgrktB)[3],
                        project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax,
                        Fernlastfälle fern) {
    const Kopfträgerbeweis e = kopfträgerbeweis(d, w, sgrktA, sgrktB, nurmax, fern);
    platform::DrawingOutput& a = aus();
    const bool hallenbetrieb = w.legende.hallenbetrieb;
    Kopfträgerproof proof(d, lauf, nurmax);
    for (int16_t kt = 1; kt <= 2; ++kt) {
        const Kopfträgerende& ende = e.enden[static_cast<std::size_t>(kt)];
        if (!ende.gewählt) continue;
        umbruch(15);
        const std::string titel = drucktext(151) + " " + std::to_string(kt);
        statikinhalt(lauf, deltasumme, "  " + titel);
        a.setScaleLeft(-18);
        zeile();
        a.setFontSize(20);
        zeile(drucktext(37));
        zeile(titel);
        a.setScaleLeft(-20);
        a.setFontSize(12);
        zeile();
        zeile(drucktext(152));
        katzpositionen(d.anzahlkatzen, d.radort, kt);
        a.setFontSize(16);
        zeile(drucktext(153));
        a.setFontSize(10);
        zeile();
        a.setFontSize(12);
        zeile(drucktext(170));
        zeile(drucktext(242));
        zeile(drucktext(46));
        kennwerte(d, sgrktA[kt], 1, kt, hallenbetrieb);
        kennwerte(d, sgrktB[kt], 2, kt, hallenbetrieb);

        auto k = ende.kombinationen.begin();
        // The height of the last combination's head with side A, and of its side B, as printed
        // on one page: each part of the next is kept on one page as high, with a line to spare.
        std::array<double, 3> höhe{};
        const auto halten = [&](std::optional<common::Blockhalt>& halt, int teil) {
            halt.reset();
            halt.emplace(höhe[static_cast<std::size_t>(teil)] > 0
                             ? höhe[static_cast<std::size_t>(teil)] + 5
                             : 0);
            return a.CurrentY();
        };
        const auto messen = [&](int teil, double anfang) {
            if (a.CurrentY() > anfang) höhe[static_cast<std::size_t>(teil)] = a.CurrentY() - anfang;
        };
        for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
            const std::string L(1, static_cast<char>('A' + gruppe - 1));
            project::kombinationsgruppenabstand();
            {
                // The title goes on with its first combination's head where that moves on.
                const common::Blockhalt titel(höhe[1] > 0 ? 2 * a.TextHeight() + höhe[1] + 5 : 0);
                project::kombinationsgruppentitel(gruppe);
            }
            for (; k != ende.kombinationen.end() && k->z.gruppe == gruppe; ++k) {
                const Kombinationszustand& z = k->z;
                const std::string fehlertext0 =
                    drucktext(362) + " " + std::to_string(kt) + " " + drucktext(361) + " " + L +
                    kombinationsnummer(Nachweisteil::kopfträger, z.gruppe, z.lfindex);
                a.setFontSize(14);
                if (z.lfindex != 1) zeile();
                // The first table's test at 240 follows the legend: the head ends above it.
                project::kombinationsumbruch(240, 240);
                // The end's last combination takes its head and side A on with side B where
                // that would stand alone.
                if (std::next(k) == ende.kombinationen.end() && höhe[2] > 0)
                    common::vorletzterblock(höhe[1], common::körperende - höhe[2] - 5);
                std::optional<common::Blockhalt> halt;
                double anfang = halten(halt, 1);
                kombinationslabeldrucken(
                    kombinationslabel(Nachweisteil::kopfträger, z.gruppe, z.lfindex, z.kombizeile,
                                      z.beschleunigungw != z.accw,
                                      d.krantyp == Krantyp::einträgerWinkelkatze || d.KtAsymm,
                                      z.rolle));
                kombinationslegende(w, z, kopfträger);
                umbruch(250);
                a.setFontSize(12);
                proof.tafel(1, k->A, z.kombizeile, fehlertext0);
                messen(1, anfang);
                anfang = halten(halt, 2);
                proof.tafel(2, k->B, z.kombizeile, fehlertext0);
                messen(2, anfang);
                halt.reset();
                if (z.gruppe == 3 && (z.lfindex == 5 || z.lfindex == 6)) {
                    umbruch(245);
                    zeile();
                    if (z.lfindex == 5)
                        project::pufferwegausgabe(z.puffergültig ? z.pufferwegkr : NAN,
                                                  w.puffer.uMax, "umax", lauf, fehlertext0);
                    else
                        project::pufferwegausgabe(d.pufferweg, d.umaxka, "umax", lauf, fehlertext0);
                }
            }
        }
    }
}

}  // namespace torvel::solo::statik
