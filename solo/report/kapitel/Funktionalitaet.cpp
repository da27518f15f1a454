#include "solo/report/kapitel/Funktionalitaet.h"

#include <cmath>

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Durchbiegung.h"
#include "project/files/Antriebsdatei.h"
#include "project/report/Berichtsinhalt.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/Deckblatt.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using project::durchbiegungshilfswert;

namespace {

constexpr float E = 206100;
constexpr float dichte = 7.85f / 1e6f;  // kg/mm³
constexpr float g = 9.81f;
constexpr float zweipi = 6.283184f;
constexpr int16_t meldungUnvollständig = 21;

// Rounded to one decimal, a half to the even neighbour.
float einestelle(float v) { return std::nearbyint(v * 10) / 10; }

// The dead load (w 1, 2) or the payload (w 3, 4) of axle a in position c: the share of the
// load-handling device moves from the hoist load to the dead load.
float achslast(const Funktionskatze& k, int c, int a, bool nutzlast) {
    const float summe = k.katzlam + k.lastwert;
    const float r = summe != 0 ? k.katzlam / summe : 0;
    const float last = k.radlast[c][a + 2];
    return nutzlast ? last - r * last : k.radlast[c][a] + r * last;
}

struct Kragteile {
    float dc = 0, Mc = 0;
    // A mass m at c beyond a support.
    void masse(float L, float EI, float m, float c) {
        dc -= L * (L * m) / (EI * 16) * c * g;
        Mc += (c / L) * (c / L) * (c / L + 1) * 16 * m;
    }
};

// A mass m [kg] at x on the girder: between the supports or, for a suspension crane, beyond.
float massenbiegung(const Funktionseingabe& e, float EI, float m, float x, Kragteile& k) {
    const float L = e.L;
    if (e.krantyp != core::Krantyp::einträgerHängekran)
        return durchbiegungshilfswert(L, x) * m / EI / 6 * g;
    const float ende = L + e.k1;
    if (x < e.k1) {
        k.masse(L, EI, m, e.k1 - x);
        return 0;
    }
    if (x > ende) {
        k.masse(L, EI, m, x - e.k1 - L);
        return 0;
    }
    return durchbiegungshilfswert(L, x - e.k1) * m / EI / 6 * g;
}

// The deflection of a wheel force F [kN] at x′ from a support: beyond it (x′ > 0) it lifts
// the middle, inside it bends down.
float kragradbiegung(float L, float EI, float F, float x) {
    if (x > 0) return F * -2 * L * L / (EI * 16) * x * 1000;
    return F * 2 * durchbiegungshilfswert(L, -x) / EI / 6 * 1000;
}

float trolleyf1(const Funktionseingabe& e, float EI) {
    const float L = e.L;
    float w = 0;
    for (size_t t = 0; t < e.katzen.size(); ++t) {
        const Funktionskatze& k = e.katzen[t];
        for (int a = 1; a <= 2; ++a) {
            if (e.krantyp != core::Krantyp::einträgerHängekran) {
                const int c = t == 0 ? 1 : 2;
                w += achslast(k, c, a, false) * 2 * durchbiegungshilfswert(L, k.radort[c][a]) / EI /
                     6 * 1000;
            } else if (t > 0 || (e.katzen.size() == 1 && e.k2 > e.k1)) {
                const float x = k.radort[2][a] - L + e.k2;
                w += x > 0 ? kragradbiegung(L, EI, achslast(k, 2, a, false), x)
                           : achslast(k, 2, a, false) * 2 * durchbiegungshilfswert(L, x + L) / EI /
                                 6 * 1000;
            } else {
                const float x = e.k1 - k.radort[1][a];
                w += kragradbiegung(L, EI, achslast(k, 1, a, false), x);
            }
        }
    }
    return w;
}

// Dead load or payload of all trolleys in position 3.
float mittelbiegung(const Funktionseingabe& e, float EI, bool nutzlast) {
    float d = 0;
    for (const Funktionskatze& k : e.katzen)
        for (int a = 1; a <= 2; ++a)
            d += achslast(k, 3, a, nutzlast) * durchbiegungshilfswert(e.L, k.radort[3][a]) / EI /
                 6 * 1000;
    return e.krantyp == core::Krantyp::einträgerWinkelkatze ? d : 2 * d;
}

}  // namespace

std::optional<Funktionsergebnis> funktionswerte(const Funktionseingabe& e) {
    const float L = e.L;
    const float EI = e.Iy * E;
    if (!(L > 0) || !(EI > 0) || !(e.s > 0)) return std::nullopt;
    const float q = (e.Vs / e.s + e.A) * 7.85f / 1e6f * g;
    const float ms = e.Vs * dichte;
    Funktionsergebnis r;
    Kragteile krag;

    float dq = 5 * q * L * L * L * L / (384 * EI);
    for (const auto& [m, x] : e.punktmassen) dq += massenbiegung(e, EI, m, x, krag);
    for (const auto& [mm, xs, xe] : e.streckenmassen) {
        const float M = (xe - xs) * mm / 1000;
        if (e.krantyp != core::Krantyp::einträgerHängekran && xs / L < 0.005f &&
            (L - xe) / L < 0.005f) {
            dq += L * L * L * M * 5 / (EI * 384) * g;
            continue;
        }
        for (int j = 1; j <= 100; ++j) {
            const float x = xs + (xe - xs) / 100 * (static_cast<float>(j) - 0.5f);
            dq += massenbiegung(e, EI, M / 100, x, krag);
        }
    }
    float dk = 0;
    if (e.krantyp == core::Krantyp::einträgerHängekran) {
        const float r1 = e.k1 / L, r2 = e.k2 / L;
        dk = -(e.k1 * e.k1 + e.k2 * e.k2) * q / (32 * EI) * L * L -
             (e.k2 + e.k1) * ms * g * L * L / (16 * EI);
        // The diaphragms beyond the supports weigh with (k/L)² (k/L + 1), as every other mass.
        krag.Mc += 16 * q *
                       (e.k1 * (r1 * r1 / 3 + r1 * r1 * r1 / 4) +
                        e.k2 * (r2 * r2 / 3 + r2 * r2 * r2 / 4)) +
                   16 * ms * (r2 * r2 * (r2 + 1) + r1 * r1 * (r1 + 1));
    }
    r.Mc = krag.Mc;
    r.f0 = krag.dc + dq + dk;
    r.f1 = dq + trolleyf1(e, EI) + dk + krag.dc;
    const float dd = mittelbiegung(e, EI, false);
    r.f2 = einestelle(dq + dd + dk + krag.dc);
    r.md = dd * 48 / (L * L * L * g) * EI;
    const float dp = mittelbiegung(e, EI, true);
    r.f4 = einestelle(dp);
    r.mp = dp * 48 / (L * L * L * g) * EI;
    r.f3 = r.f4 + r.f2;

    r.Mq = std::fabs(dq * 384 * EI / (L * L * L * 49.05f));
    const double vmasse = static_cast<double>(r.md) + r.Mc + r.mp + 0.4857f * r.Mq;
    r.fv = static_cast<float>(std::sqrt(EI * 48000.0 / (vmasse * L * L * L)) * (1 / zweipi));
    r.fvgrenze = project::fvgrenze(L, e.antriebsart1);
    r.mh = r.md;
    if (!e.lastführung)
        for (const Funktionskatze& k : e.katzen) r.mh -= k.katzlam;
    if (e.lastführung) r.mh += r.mp;
    // The moving mass is never negative: the trolleys' devices cannot outweigh the girder.
    r.mh = std::max(r.mh, 0.0f);
    r.fh = static_cast<float>(
        std::sqrt(e.Iz * 2.061e7 / (static_cast<double>(L) * L * L * (0.45f * r.Mq + r.mh)) *
                  1000) *
        (1 / zweipi));
    r.fhgrenze = project::fhgrenze(L, e.antriebsart1);
    for (float v : {r.f0, r.f1, r.f2, r.f3, r.f4, r.fv, r.fh})
        if (!std::isfinite(v)) return std::nullopt;
    return r;
}

void antriebswahllesen(const fs::path& datei, Funktionseingabe& e, const core::Bytequelle& bytes) {
    const auto felder = project::antriebsfelderlesen(bytes(datei));
    if (!felder) return;
    using S = project::Antriebsstelle;
    if (const std::string* f = felder->feld(S::lastführung))
        e.lastführung = core::textzuzahl(*f) == 1;
    if (const std::string* f = felder->feld(S::antriebsart))
        e.antriebsart1 = core::textzuzahl(*f) == 1;
}

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }
const std::string& t(int16_t n) { return common::drucktext(n); }

void biegungszeile(int16_t text, const std::string& label, float wert) {
    const double y = a().CurrentY();
    a().Print(t(text));
    a().setCurrentY(y);
    a().setCurrentX(100);
    common::druckewert(130, 0, wert, label, " [mm]");
}

// "( 1/n )" at x 150 on the line just printed; none for a deflection of 0.
void verhältnis(double y, float L, float f) {
    if (f == 0) return;
    a().setCurrentY(y);
    a().setCurrentX(150);
    a().Print("( 1/" + core::formatMask(std::trunc(L / f), "0") + " )");
}

// A frequency line; false when it fails its limit.
bool frequenzzeile(int16_t text, const std::string& label, float f, float grenze) {
    const double y = a().CurrentY();
    a().Print(t(text));
    a().setCurrentY(y);
    a().setCurrentX(100);
    const bool erfüllt = f > grenze;
    common::druckewert(130, 4, f, label,
                       std::string(erfüllt ? " > " : " < ") +
                           core::formatMask(grenze, "##0.#0", common::systemZahlenformat()) +
                           " [Hz] ");
    if (!erfüllt) {
        a().setForeColor(platform::vbRed);
        a().Print(t(355));
        a().setForeColor(platform::vbBlack);
    }
    return erfüllt;
}

// The end carriage's width for the trolley reader; nothing without its record.
std::optional<float> kopfträgerbreite(const Berichtszustand& z, const Berichtsdateien& dateien,
                                      const Datenbankpfade& db, const std::string& ktname,
                                      float radstand) {
    if (z.krantyp == core::Krantyp::einträgerHängekran) return 0.0f;
    const auto satz = kopftrsatz(db, ktname);
    if (!satz) return std::nullopt;
    float masse = 0;
    if (satz->hprofil) {
        const auto w =
            project::HProfktlesenET(kopftrfelder(dateien, satz->datei), radstand, 0, masse);
        if (w) return w->ktrbreite;
        return std::nullopt;
    }
    const auto w = ktlesenET(kopftrfelder(dateien, satz->datei), radstand, 0, masse);
    if (w) return w->ktrbreite;
    return std::nullopt;
}

// Everything the computation needs; nothing when data are missing.
std::optional<Funktionseingabe> eingabelesen(const Berichtszustand& z) {
    Funktionseingabe e;
    e.krantyp = z.krantyp;
    const auto dateien = laufdateien(z);
    std::string tragfähigkeit, spannweite;
    bdlesendeckblatt(*dateien, tragfähigkeit, spannweite);
    const float span = core::textzuzahl(spannweite);
    const Kranprojekt p = kranprojekt(z);
    Kranstatik k;
    kranlesenstatikET(p, dateien->kransatz, k);
    if (!k.ok) return std::nullopt;
    e.k1 = k.kragarm1;
    e.k2 = k.kragarm2;
    e.L = z.krantyp == core::Krantyp::einträgerHängekran ? span - e.k1 - e.k2 : span;
    for (const auto& m : k.punktmassen) e.punktmassen.push_back({m[0], m[2]});
    for (const auto& m : k.vertMassen) e.streckenmassen.push_back({m[0], m[2], m[3]});
    antriebswahllesen(z.projekt.pathakt / "Antriebsdaten", e, bytequelle(*dateien));

    const Datenbankpfade db = datenbankpfade(z);
    const auto breite = kopfträgerbreite(z, *dateien, db, k.ktname, k.radstand);
    if (!breite) return std::nullopt;
    if (k.anzahlkatzen > 0) {
        Katzauftrag auftrag;
        auftrag.krantyp = z.krantyp;
        for (int16_t i = 0; i < k.anzahlkatzen; ++i) {
            auftrag.katzname.push_back(k.katzname[static_cast<size_t>(i)]);
            auftrag.katzrichtung.push_back(k.katzrichtung[static_cast<size_t>(i)]);
        }
        auftrag.span = span;
        auftrag.stützweite = e.L;
        auftrag.ktrbreite = *breite;
        auftrag.pufferstoptxt = "0";
        project::Massensummen summen;
        const auto gruppe = katzlesen(db, auftrag, summen, *dateien);
        if (!gruppe) return std::nullopt;
        for (const project::Katzwerte& w : gruppe->katzen) {
            Funktionskatze f;
            f.katzlam = w.katzlam;
            f.lastwert = w.lastwert;
            for (int c = 1; c <= 3; ++c)
                for (int a = 1; a <= 2; ++a) {
                    f.radort[c][a] = w.radort[a][c];
                    f.radlast[c][a] = w.radlast[a][c];
                    f.radlast[c][a + 2] = w.radlast[a + 2][c];
                }
            e.katzen.push_back(f);
        }
    }
    const auto träger =
        metergewichtlesen(z.projekt.pathakt, z.projekt.pathtext, z.krantyp, girderquelle(*dateien));
    if (!träger) return std::nullopt;
    e.Iy = träger->werte.Iy;
    e.Iz = träger->werte.Iz;
    e.A = träger->werte.A;
    e.Vs = träger->werte.Vd;
    e.s = träger->werte.sd;
    return e;
}

}  // namespace

void funktionsdruck(Berichtszustand& z, const Funktionsergebnis& r, float L) {
    biegungszeile(220, " f0 = ", r.f0);
    a().Print();
    biegungszeile(221, " f1 = ", r.f1);
    a().Print();
    biegungszeile(222, " f2 = ", r.f2);
    a().Print();
    double y = a().CurrentY();
    biegungszeile(223, " f3 =  ", r.f3);
    verhältnis(y, L, r.f3);
    a().Print();
    y = a().CurrentY();
    biegungszeile(224, " f4 = ", r.f4);
    verhältnis(y, L, r.f4);

    a().setScaleLeft(-20);
    a().Print();
    a().setFontSize(16);
    a().Print(t(225));
    a().setScaleLeft(-22);
    a().Print();
    a().setFontSize(14);
    bool gelistet = false;
    const auto vermerken = [&] {
        if (!gelistet) z.fehlereintragen(t(218));
        gelistet = true;
    };
    if (!frequenzzeile(226, " fv =", r.fv, r.fvgrenze)) vermerken();
    a().Print();
    if (!frequenzzeile(227, " fh =", r.fh, r.fhgrenze)) vermerken();
    a().setScaleLeft(-20);
}

void funktionalität(Berichtszustand& z) {
    project::kapitelschrift(20, 18);
    a().setCurrentY(0);
    a().Print();
    a().Print(t(218));
    a().setScaleLeft(-20);
    a().Print();
    a().setFontSize(16);
    a().Print(t(219));
    a().setScaleLeft(-22);
    a().Print();
    a().setFontSize(14);
    const auto e = eingabelesen(z);
    const auto r = e ? funktionswerte(*e) : std::nullopt;
    if (!r) {
        if (z.infofenster)
            common::msgbx(*z.infofenster, common::messagetextlesen(meldungUnvollständig), 2);
        return;
    }
    funktionsdruck(z, *r, e->L);
}

}  // namespace torvel::solo
