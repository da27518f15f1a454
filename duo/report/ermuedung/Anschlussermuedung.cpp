#include "duo/report/ermuedung/Anschlussermuedung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "database/Zellenregeln.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "platform/Drawing.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Schraubenbild.h"
#include "rules/Ermuedung.h"

namespace torvel::duo::ermuedung {

namespace fs = std::filesystem;

namespace {

constexpr int16_t textTräger = 38, textNichterfüllt = 49, textAnschluss = 174;
constexpr int16_t textSchrauben = 365, textErmüdung = 366, textSklasse = 250;
constexpr int16_t textNullwert = 399;
constexpr int16_t schraubendetail = 30;
constexpr int16_t geschweißt = 4;  // connection variant D

project::Anschlusswerte nahtbegrenzt(const Berichtsdateien& dateien, const fs::path& pathakt,
                                     int16_t brücke, int16_t quertyp, project::Anschlusswerte v) {
    project::Nahtmaße n{v.naht[0], v.naht[1]};
    project::Nahtreduktionanschluss(pathakt, brücke, quertyp, v.steganschluss, n,
                                    trägerdickenquelle(dateien));
    v.naht[0] = n.aF, v.naht[1] = n.aW;
    return v;
}

// Skipped details: 16 to 29 belong elsewhere, the welds when the connection proves none or is
// bolted through the flange (type 1), the bolts of a welded connection.
bool übergangen(const Anschlussermüdungsdaten& d, const project::Anschlusswerte& v,
                int16_t detail) {
    const bool naht = detail >= 13 && detail <= 15;
    if (naht && (v.nahtnachweis == 1 || anschlusstyp(d) == 1)) return true;
    if (detail == schraubendetail && v.variante == geschweißt) return true;
    if (detail >= 16 && detail <= 29) return true;
    return d.ermüdungsspeicher[static_cast<std::size_t>(detail)][1] == 0;
}

// The weld group of bridge k's own girder with the connection's welds; a two-cell girder's
// (codes above 300) is its main cell's, as the static proof takes it.
bool nahtgruppe(const Anschlussermüdungsdaten& d, int16_t k, project::Nahtgruppe& g) {
    const project::Anschlusswerte& v = d.verbindung[static_cast<std::size_t>(k)];
    const Anschlussträger& t = d.träger[static_cast<std::size_t>(k)];
    project::Anschlussnahtwerte w;
    w.anschlussnaht = v.naht;
    w.ogurtbreite = t.ogurtbreite;
    w.ugurtbreite = core::zweizellig(t.quertyp)
                        ? project::hauptzellenuntergurt(t.ugurtbreite, t.schottbreite, t.As3,
                                                        t.stegdicke, t.steg2dicke, t.Ts3)
                        : t.ugurtbreite;
    w.ogurtdicke = t.ogurtdicke, w.ugurtdicke = t.ugurtdicke;
    w.anschlusshöhe = v.variante == geschweißt ? d.kthöhe : v.HS;
    w.schottbreite = t.schottbreite, w.stegdicke = t.stegdicke, w.steg2dicke = t.steg2dicke;
    w.stegwinkel = t.stegwinkel, w.steghöheanschluss = t.trägerhöhe;
    w.anschlussblechdicke = v.steganschluss;
    return project::anschlussquerschnitt(w, d.V2025, g);
}

float betrag(float koeffizient, float kraft) {
    return static_cast<float>(std::fabs(double{koeffizient} * kraft));
}

// The range of the bolt force [N] at end e; none when the bolt pattern has no tables.
std::optional<double> schraubenkraftschwingbreite(const Anschlussermüdungsdaten& d,
                                                  const project::Anschlusswerte& v,
                                                  const Anschlusslasten& F, std::size_t e) {
    project::Schraubenbild b;
    b.p = v.p, b.m = v.m, b.z = v.koordinaten, b.z2 = v.koordinaten2, b.BL = v.BL, b.BLm = v.BLm;
    // g(q, j) is the table's T[j][q]; type 1 takes the first row's bolts as g and the last
    // row's as v, as its bolt section does.
    project::Schraubentafel g{}, w{};
    const auto Fo = [&](int q) { return F.Fo[static_cast<std::size_t>(q)][e]; };
    const auto Fu = [&](int q) { return F.Fu[static_cast<std::size_t>(q)][e]; };
    const auto Fh = [&](int q) { return F.Fh[static_cast<std::size_t>(q)][e]; };
    if (anschlusstyp(d) != 1) {
        if (!project::schraubenbildkennwerte(b, anschlusstyp(d), g)) return std::nullopt;
        const double h = double{betrag(g[1][5], Fh(5))} + betrag(g[1][0], Fh(0));
        const double A = h + betrag(g[1][4], Fo(4));
        const double U = -h + betrag(g[1][4], Fu(4));
        // A range, whichever state bends the bolts more.
        return std::fabs(A - U);
    }
    if (!project::schraubenkräfteverteilen(b, v.richtung, v.nureineSpalte == 1, d.krantyp, g, w))
        return std::nullopt;
    const double Eo = -double{betrag(g[1][2], Fo(2))}, Eu = -double{betrag(g[1][2], Fu(2))};
    // The range of one bolt: the horizontal term h both ways, the vertical term at top and
    // bottom of the cycle.
    const auto spanne = [&](double h, const project::Schraubentafel& t, std::size_t j) {
        return std::fabs((Eo + h + betrag(t[j][4], Fo(4))) - (Eu - h + betrag(t[j][4], Fu(4))));
    };
    double ΔF = spanne(betrag(g[1][3], Fh(3)), g, 1);
    if (v.richtung == 2 || v.nureineSpalte == 0)
        ΔF = std::max(ΔF, spanne(betrag(g[4][3], Fh(3)), g, 4));
    ΔF = std::max(ΔF, spanne(betrag(w[1][5], Fh(5)), w, 1));
    if (v.richtung == 1 || v.nureineSpalte == 1)
        ΔF = std::max(ΔF, spanne(betrag(w[4][5], Fh(5)), w, 4));
    return ΔF;
}

// Δσ_Sd of the bolts: the force range times the joint's load factor over the stress area.
std::optional<float> schraubenschwingbreite(const Anschlussermüdungsdaten& d,
                                            const project::Anschlusswerte& v,
                                            const Anschlusslasten& F, std::size_t e) {
    const std::optional<double> ΔF = schraubenkraftschwingbreite(d, v, F, e);
    const float As = database::spannungsquerschnitt(v.M);
    if (!ΔF || As == 0) return std::nullopt;
    return static_cast<float>(*ΔF * v.phin / As);
}

std::string maske(float x) {
    return core::formatMaskSingle(x, "####0.#0", common::systemZahlenformat());
}

// "Δσ_Sd  <   Δσ_Rd"; a range that could not be formed fails with text 399.
std::string vergleich(std::optional<float> Sd, std::optional<float> Rd, bool& versagt) {
    const bool formbar = Sd && std::isfinite(*Sd) && Rd && std::isfinite(*Rd);
    if (formbar && *Sd <= *Rd) return maske(*Sd) + "  <   " + maske(*Rd);
    versagt = true;
    if (formbar) return maske(*Sd) + "  >   " + maske(*Rd);
    const bool mitwert = Sd && std::isfinite(*Sd);
    return (mitwert ? maske(*Sd) + "  >   " : std::string()) + common::drucktext(textNullwert);
}

void fehlerblock(Berichtszustand& z, const std::string& fehlertext0) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(common::drucktext(textNichterfüllt));
    z.fehlereintragen(fehlertext0);
    a.setForeColor(platform::vbBlack);
}

void brückenkopf(int16_t k) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setScaleLeft(-20);
    a.setFontSize(18);
    a.Print("");
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(200, y);
    a.Print(common::drucktext(textTräger) + " " + std::to_string(k) + "  " +
            common::drucktext(textAnschluss));
    a.setFontSize(16);
}

void brückenachweis(Berichtszustand& z, const Anschlussermüdungsdaten& d, int16_t k,
                    float& rhomin) {
    std::string fehlertext0 = common::drucktext(textAnschluss) + " " + std::to_string(k) + " " +
                              common::drucktext(textErmüdung);
    const project::Anschlusswerte& v = d.verbindung[static_cast<std::size_t>(k)];
    project::Nahtgruppe gruppe;
    if (anschlusstyp(d) != 1) nahtgruppe(d, k, gruppe);
    const Anschlusslasten F = anschlusslasten(d, k);
    bool kopf = false;
    for (int16_t detail = 13; detail <= schraubendetail; ++detail) {
        if (übergangen(d, v, detail)) continue;
        if (!kopf) brückenkopf(k);
        kopf = true;
        const Nahtkopf h = nahtnachweiskopf(d.ermüdungsspeicher, detail, d.swert,
                                            d.lastkollektivwert, d.kollektiv, 1, true);
        const auto& T = d.ermüdungsspeicher[static_cast<std::size_t>(detail)];
        bool versagt = false;
        for (int16_t e = 1; e <= 2; ++e) {
            std::optional<float> Sd;
            if (detail == schraubendetail) {
                Sd = schraubenschwingbreite(d, v, F, static_cast<std::size_t>(e));
                fehlertext0 =
                    common::drucktext(textSchrauben) + " " + common::drucktext(textErmüdung);
            } else if (gruppe.gültig) {
                Sd = nahtschwingbreite(gruppe.P, F, detail, e);
            }
            common::druckexy(h.x + 10, e == 1 ? h.y : h.y2, vergleich(Sd, h.Δσ_Rd, versagt));
            if (e == 2 && versagt) fehlerblock(z, fehlertext0);
            // A range of 0 leaves the reserve as it is.
            if (Sd && *Sd > 0 && T[3] > 0) {
                const float ρ = static_cast<float>(T[1] / (double{*Sd} * T[3]));
                rhomin = std::min(rhomin, ρ);
            }
        }
    }
}

// The S class the weakest detail allows, when it is none of the structure's own.
void sklassenzeile(float rhomin, const std::array<float, 3>& swert) {
    const auto s = static_cast<float>(std::pow(double{rhomin}, 3) / 2);
    const std::string K = rules::sklassentext(s);
    for (float sm : swert)
        if (rules::sklassentext(sm) == K) return;
    platform::DrawingOutput& a = common::ausgabe();
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(250, y);
    a.Print("");
    a.Print(common::drucktext(textSklasse) + " " + K);
}

}  // namespace

int16_t anschlusstyp(const Anschlussermüdungsdaten& d) {
    return core::hängekran(d.krantyp) ? int16_t{1} : d.anschluss;
}

void anschlussverbindungenlesen(const fs::path& pathakt, Anschlussermüdungsdaten& d,
                                const Berichtsdateien& dateien) {
    project::Anschlusswerte erste;
    project::anschlusslesen(pathakt, 1, anschlusstyp(d), d.krantyp, erste, common::combotextlesen,
                            project::zweiträgerlesen, bytequelle(dateien));
    project::Anschlusswerte zweite = erste;
    std::error_code fehler;
    if (fs::exists(core::resolveNoCase(pathakt / "KtAnschluss2"), fehler)) {
        zweite = {};
        project::anschlusslesen(pathakt, 2, anschlusstyp(d), d.krantyp, zweite,
                                common::combotextlesen, project::zweiträgerlesen,
                                bytequelle(dateien));
    }
    d.verbindung[1] = erste, d.verbindung[2] = zweite;
    if (d.V2025) return;
    for (int16_t k = 1; k <= 2; ++k) {
        auto& v = d.verbindung[static_cast<std::size_t>(k)];
        v = nahtbegrenzt(dateien, pathakt, k, d.träger[static_cast<std::size_t>(k)].quertyp, v);
    }
}

void anschlusskräftedrehen(Anschlusskräfte& X, float c, float s) {
    for (std::size_t e = 1; e <= 2; ++e) {
        for (auto [y, z] : {std::pair<std::size_t, std::size_t>{1, 2}, {4, 5}}) {
            const float vy = X[y][e], vz = X[z][e];
            X[y][e] = c * vy - s * vz;
            X[z][e] = s * vy + c * vz;
        }
    }
    X[2][1] = -X[2][1];
    X[5][1] = -X[5][1];
}

Anschlusslasten anschlusslasten(const Anschlussermüdungsdaten& d, int16_t k) {
    Anschlusslasten F;
    const rahmen::Trägertafel& S = d.tabellen->trägerschnittkräfte;
    const double ha = double{d.fi5kr} * d.a;
    const int katzen = std::clamp<int>(d.anzahlkatzen, 0, 3);
    for (int e = 1; e <= 2; ++e) {
        const int f = e - 1, n = e + f;
        const auto T = [&](int i, int q) { return double{S(k, q, i, n)}; };
        for (int q = 0; q <= 5; ++q) {
            double Fo = 1.1 * T(2 + f, q), Fh = ha * T(24 + f, q);
            for (int b = 0; b < katzen; ++b) {
                // The trolley position with the larger vertical shear; a tie takes the later.
                const int o =
                    std::fabs(T(6 * b + 5 + f, 2)) <= std::fabs(T(6 * b + 8 + f, 2)) ? 3 : 0;
                Fo += double{d.φ[static_cast<std::size_t>(b)]} * T(6 * b + 5 + f + o, q);
                Fh += ha * T(6 * b + 27 + f + o, q);
            }
            const double Fk = ha * T(23, q);
            const auto Q = static_cast<std::size_t>(q), E = static_cast<std::size_t>(e);
            F.Fu[Q][E] = static_cast<float>(1.1 * d.rm * T(3 - f, q));
            F.Fo[Q][E] = static_cast<float>(Fo);
            F.Fk[Q][E] = static_cast<float>(Fk);
            F.Fh[Q][E] = static_cast<float>(Fh + Fk);
        }
    }
    const double ψ = d.träger[static_cast<std::size_t>(k)].apsi;
    const auto c = static_cast<float>(std::cos(ψ)), s = static_cast<float>(std::sin(ψ));
    for (Anschlusskräfte* X : {&F.Fo, &F.Fh, &F.Fu, &F.Fk}) anschlusskräftedrehen(*X, c, s);
    return F;
}

float nahtschwingbreite(const project::Nahttafel& c, const Anschlusslasten& F, int16_t detail,
                        int16_t e) {
    static const std::vector<int> punkte13{9, 10}, punkte14{2, 3, 6, 7}, punkte15{1, 4, 5, 8};
    const std::vector<int>& punkte = detail == 13 ? punkte13 : detail == 14 ? punkte14 : punkte15;
    // Shear from Qy, Qz, Mx for detail 13, normal stress from N, My, Mz for the others.
    const std::array<int, 3> komponenten =
        detail == 13 ? std::array<int, 3>{1, 2, 3} : std::array<int, 3>{0, 4, 5};
    const auto E = static_cast<std::size_t>(e);
    double größte = 0;
    for (int P : punkte) {
        const auto S = [&](const Anschlusskräfte& X) {
            double s = 0;
            for (int q : komponenten)
                s += double{c[static_cast<std::size_t>(P)][static_cast<std::size_t>(q + 1)]} *
                     X[static_cast<std::size_t>(q)][E];
            return s;
        };
        double Δ = S(F.Fo) - S(F.Fu);
        // The horizontal forces widen the range both ways; the bridge masses' share in
        // them is taken once.
        const double s1 = S(F.Fh);
        Δ = Δ * s1 > 0 ? Δ + s1 : Δ - s1;
        const double s2 = S(F.Fk);
        Δ = Δ * s2 > 0 ? Δ - s2 : Δ + s2;
        größte = std::max(größte, std::fabs(Δ));
    }
    return static_cast<float>(größte);
}

void anschlussermüdung(Berichtszustand& z, const Anschlussermüdungsdaten& d, float& rhomin) {
    if (d.tabellen == nullptr) return;
    for (int16_t k = 1; k <= 2; ++k) {
        if (d.brückenwahl != 0 && d.brückenwahl != k) continue;
        brückenachweis(z, d, k, rhomin);
    }
    sklassenzeile(rhomin, d.swert);
}

}  // namespace torvel::duo::ermuedung
