#include "duo/report/ermuedung/Traegernaehte.h"

#include <algorithm>
#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "platform/Drawing.h"
#include "statics/Flanschbiegung.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::duo::ermuedung {

namespace {

constexpr int16_t textTräger = 38, textKopfträger = 151, textNichterfüllt = 49;
constexpr int16_t textHauptträger = 360, textKopfträgerfehler = 362, textErmüdung = 366;
constexpr int16_t textNullwert = 399, textStelle = 280;

float zahl(const std::string& t) { return static_cast<float>(core::textzuzahl(t)); }

// e(P,1) N + e(P,5) My + e(P,6) Mz + e(P,7) F at point P; 0 at a point the section lacks.
float punktspannung(const project::Spannungspunkte& e, int P, const project::Kraftkomponenten& S,
                    double F = 0) {
    if (P < 1 || static_cast<size_t>(P) > e.size()) return 0;
    const std::array<float, 7>& c = e[static_cast<size_t>(P - 1)];
    return static_cast<float>(c[0] * S[0] + c[4] * S[4] + c[5] * S[5] + c[6] * F);
}

// One term e(P, c) S of a point stress.
double einheitsterm(const project::Spannungspunkte& e, int P, int c, double S) {
    if (P < 1 || static_cast<size_t>(P) > e.size()) return 0;
    return e[static_cast<size_t>(P - 1)][static_cast<size_t>(c - 1)] * S;
}

bool gewählt(int16_t wahl, int16_t i) { return wahl != 1 && wahl != 2 ? true : wahl == i; }

void überschrift(int16_t text, int16_t nummer) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setScaleLeft(-20);
    a.setFontSize(18);
    a.Print("");
    float y = 0;
    common::seitenumbruch(180, y);
    a.Print(common::drucktext(text) + " " + std::to_string(nummer));
    a.setFontSize(16);
}

std::string fehlertext(int16_t text, int16_t nummer) {
    return common::drucktext(text) + " " + std::to_string(nummer) + " " +
           common::drucktext(textErmüdung);
}

std::optional<float> trägerschwingbreite(int16_t d, const Ermüdungsdaten& D, int16_t j,
                                         const Trägersummen& S, const Radeinleitung& r,
                                         const Flanschlast& f) {
    const statik::Statikdaten& s = D.s;
    const Trägerwerte& t = s.träger[static_cast<size_t>(j)];
    const int16_t q = D.quertyp[static_cast<size_t>(j)];
    if (d == 3) return radlastschwingbreite(r, q, t);
    if (d == 7) return detail7schwingbreite(t.ehs, S, f);
    return punktschwingbreite(
        t.ehs, detailpunkte(d, s.qtyp0[static_cast<size_t>(j)].wert(), q, t.npu, s.krantyp), S, r);
}

}  // namespace

float hubfaktor(const project::Katzwerte& k) {
    return std::max({k.fi2, 1 + k.fi5ka[1] * k.deltaf[1], 1 + k.fi5ka[2] * k.deltaf[2]});
}

std::optional<float> katzmassenverhältnis(const std::vector<project::Katzwerte>& katzen,
                                          float gesamtkatzmasse) {
    if (gesamtkatzmasse == 0) return std::nullopt;
    float summe = 0;
    for (size_t b = 0; b < katzen.size() && b < 3; ++b) summe += katzen[b].katzlam;
    return (summe + gesamtkatzmasse) / gesamtkatzmasse;
}

Radeinleitung radeinleitung(const Radeinleitungseingabe& e, const Trägerwerte& t, int16_t j) {
    Radeinleitung r;
    if (core::mitHängekatze(e.krantyp)) return r;
    r.FR = (e.katzlast0 * e.φ + e.katzeig0 * 1.1f) * 1000;
    r.FH = (e.katzdeltalast + e.katzdeltaeig) * e.a * e.fi5kr * 1000;
    r.lw = std::min(0.1f * e.katzraddm, 50.0f) + 2 * t.schho;
    const float nahtabstand = zahl(t.nahtabstand);
    if (core::hProfilObergurt(e.qtyp0)) {
        r.lw += t.hwerte[0][static_cast<size_t>(j)] + nahtabstand;
    } else if (const core::Querschnittscode q = e.quertyp; !core::obergurtprofilband(e.qtyp0)) {
        if (core::überEinfachenKästen(q) && core::einzellig(q)) {
            r.lw += t.schottbreite;
        } else if (core::einfacherKasten(q) || core::zweizellig(q)) {
            r.lw += 2 * (core::einfacherKasten(q) ? t.ogurtdicke : t.To3);
            if (nahtabstand > 0)
                r.lw += statik::vordatum636(t.qudatum) ? 2 * nahtabstand : nahtabstand;
        }
    }
    return r;
}

Trägersummen trägersummen(const rahmen::Trägertafel& T, int16_t j, const std::vector<float>& φ,
                          float fi5kr, float a) {
    const auto W = [&](int i, int q) { return T(j, q, i, 2); };
    Trägersummen S;
    for (int q = 0; q <= 5; ++q) {
        const auto Q = static_cast<size_t>(q);
        float v = 1.1f * W(4, q), h = 1.1f * fi5kr * a * W(26, q);
        for (size_t b = 0; b < φ.size() && b < 3; ++b) {
            const int o = 6 * static_cast<int>(b);
            const int ob = std::abs(W(o + 7, 4)) <= std::abs(W(o + 10, 4)) ? 3 : 0;
            v += φ[b] * W(o + ob + 7, q);
            h += fi5kr * a * W(o + ob + 29, q);
        }
        const float k = 1.1f * fi5kr * a * (W(67, q) + W(23, q));
        h += k;
        S.Sv[Q] = v, S.Sh[Q] = h, S.Sk[Q] = k;
        S.Sg[Q] = h > 0 ? -k : k;
    }
    return S;
}

namespace {

// The codes whose top-flange stiffener weld (detail 5) is left out: the equal-web forms without
// St5; with the trolley on the lower flanges (suspension crane, end carriages under the
// girders) the lower-flange boxes without it, with the trolley on top every code below 16 and
// the two-cell codes 301 to 315.
bool ohneObergurtsteifennaht(core::Querschnittscode q, core::Krantyp krantyp) {
    if (core::gleichstegig(q) && !core::steifenInGebrauch(q)[5]) return true;
    if (core::mitHängekatze(krantyp))
        return core::untergurtkastenform(q) && !core::steifenInGebrauch(q)[5];
    const int c = q.wert();
    return c < 16 || (c > 300 && c < 316);
}

}  // namespace

bool nahtausgelassen(int16_t d, int16_t q, core::Krantyp krantyp) {
    if (core::kastenformOhneSteifen(q) && (d == 5 || d == 12)) return true;
    if (d == 5 && ohneObergurtsteifennaht(q, krantyp)) return true;
    if (core::einfachesWalzprofil(q) || core::walzprofilMitSchiene(q))
        for (int16_t n : {1, 3, 4, 5, 6, 9, 10, 11, 12, 18, 19, 20})
            if (d == n) return true;
    // No trolley wheel on a rail: F_R and l_w are both 0.
    return d == 3 && core::mitHängekatze(krantyp);
}

std::vector<int> detailpunkte(int16_t d, int16_t qtyp0, int16_t q, int16_t npu,
                              core::Krantyp krantyp) {
    switch (d) {
        case 1:
            return core::vorHProfilband(qtyp0) ? std::vector<int>{3, 7} : std::vector<int>{npu};
        case 2:
        case 18:
        case 21: {
            std::vector<int> p =
                core::walzprofilMitSchiene(q) ? std::vector<int>{4, 6} : std::vector<int>{4, 8};
            if (core::zweizellig(q)) p.push_back(npu - 2);
            return p;
        }
        case 4:
            return {3, 7};
        case 5:
            // The lower-flange boxes end with St5's point.
            if (core::mitHängekatze(krantyp)) return {npu};
            if (core::einfacherKasten(q)) return {q - 6};
            if (core::einzellig(q)) return {npu};
            if (core::zweizellig(q)) return {npu - 4};
            return {};
        case 6:
        case 9:
            return {2, 6};
        case 8:
        case 19:
        case 22:
            return {1, 5};
        case 10:
        case 11:
        case 20:
        case 24:
            return {2, 3, 6, 7};
        case 12:
            return {9, 10};
        case 17:
            if (core::einzellig(q)) return {3};
            if (core::zweizellig(q)) return {npu - 3};
            return {};
        default:
            return {};
    }
}

float punktschwingbreite(const project::Spannungspunkte& e, const std::vector<int>& punkte,
                         const Trägersummen& S, const Radeinleitung& r) {
    float größte = 0;
    for (int P : punkte)
        größte = std::max(größte, std::abs(punktspannung(e, P, S.Sv, r.FR)) +
                                      std::abs(punktspannung(e, P, S.Sh, r.FH)) +
                                      std::abs(punktspannung(e, P, S.Sk)));
    return größte;
}

std::optional<float> radlastschwingbreite(const Radeinleitung& r, int16_t q, const Trägerwerte& t) {
    if (q == 300) return 0.0f;
    const float dicke = core::einzellig(q) ? t.stegdicke : t.Ts3;
    if (r.lw == 0 || dicke == 0) return std::nullopt;
    return r.FR / r.lw / dicke;
}

float detail7schwingbreite(const project::Spannungspunkte& e, const Trägersummen& S,
                           const Flanschlast& f) {
    const double A = std::abs(einheitsterm(e, 2, 5, S.Sv[4])) +
                     std::abs(einheitsterm(e, 2, 6, S.Sh[5])) +
                     std::abs(einheitsterm(e, 2, 6, S.Sg[5])) - 0.75 * f.cx * f.Fmax;
    const double B = -0.75 * f.cy * f.Fmax;
    return static_cast<float>(statics::zweiachsigevergleichsspannung(A, B));
}

Flanschlast flanschlast(const project::Katzwerte& k, float φ, int16_t quertyp,
                        const Trägerwerte& t) {
    Flanschlast f;
    const project::Flanschgeometrie g{k.katzLi,       t.ugurtdicke, t.ugurtbreite,   t.stegdicke,
                                      t.schottbreite, t.steghöhe,   t.flanschneigung};
    std::vector<int16_t> meldungen;
    if (const auto s =
            project::flanschbiegungrechnen(project::gewalzterflansch(quertyp), g, meldungen)) {
        f.cx = s->sigmax0 > 0 ? s->sigmax0 : 0;
        f.cy = s->sigmay0 < 0 ? s->sigmay0 : 0;
    }
    const float h = k.katzLa != 0 ? 0.5f : 1.0f;
    for (size_t E = 1; E <= 2; ++E)
        for (size_t i : {2 * E + 1, 2 * E + 2})
            f.Fmax = std::max(f.Fmax, k.radlast[i][1] * φ * h + k.radlast[E][1] * 1.1f);
    return f;
}

Kopfträgerschwingbreite kopfträgerschwingbreite(const rahmen::Kopfträgertafel& U, int16_t k,
                                                const project::Spannungspunkte& box,
                                                const project::Spannungspunkte& öffnung,
                                                int16_t npukt, const std::vector<float>& φ,
                                                float rm, float fi5kr, float a) {
    const int n = k == 1 ? 2 : 1, o = k == 1 ? 0 : 1;
    Kopfträgerschwingbreite w;
    for (int16_t s = 1; s <= 5; ++s) {
        const project::Spannungspunkte& e = project::schnittpunkte(box, öffnung, s);
        const int punkte = std::min<int>({4, npukt, static_cast<int>(e.size())});
        const auto W = [&](int i, int q) { return U(n, q, i, s); };
        project::Kraftkomponenten V{}, G{}, H{}, K{};
        for (int q = 0; q <= 5; ++q) {
            const auto Q = static_cast<size_t>(q);
            G[Q] = 1.1f * rm * W(3 - o, q);
            float v = 1.1f * W(o + 2, q), h = fi5kr * a * W(o + 24, q);
            for (size_t b = 0; b < φ.size() && b < 3; ++b) {
                const int ob6 = o + 6 * static_cast<int>(b);
                const int ob = std::abs(W(ob6 + 5, 4)) <= std::abs(W(ob6 + 8, 4)) ? 3 : 0;
                v += φ[b] * W(ob6 + ob + 5, q);
                h += fi5kr * a * W(ob6 + ob + 27, q);
            }
            K[Q] = fi5kr * a * (W(67, q) + W(23, q));
            V[Q] = v, H[Q] = h + static_cast<float>(K[Q]);
        }
        for (int t = 1; t <= punkte; ++t) {
            const float σ = punktspannung(e, t, V) - punktspannung(e, t, G);
            const float r = std::abs(std::abs(σ) + std::abs(punktspannung(e, t, H)) -
                                     std::abs(punktspannung(e, t, K)));
            if (r > w.Δσ) w.Δσ = r, w.knoten = s;
        }
    }
    return w;
}

int16_t kopfträgerstellentext(int16_t k, int16_t knoten) {
    return static_cast<int16_t>(textStelle + (k == 2 ? knoten : 6 - knoten));
}

void nahturteil(Berichtszustand& z, const rules::Nahttabelle& tabelle, int16_t d, float x, float y,
                std::optional<float> Δσ_Sd, std::optional<float> Δσ_Rd,
                const std::string& fehlertext0, float& ρ_min) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto maske = [](float v) {
        return core::formatMaskSingle(v, "####0.#0", common::systemZahlenformat());
    };
    const bool formbar = Δσ_Sd && Δσ_Rd && std::isfinite(*Δσ_Sd) && std::isfinite(*Δσ_Rd);
    if (formbar && *Δσ_Sd <= *Δσ_Rd) {
        common::druckexy(x + 10, y, maske(*Δσ_Sd) + "  <   " + maske(*Δσ_Rd));
    } else {
        if (formbar) {
            common::druckexy(x + 10, y, maske(*Δσ_Sd) + "  >   " + maske(*Δσ_Rd));
        } else {
            a.setForeColor(platform::vbRed);
            common::druckexy(x + 10, y, common::drucktext(textNullwert));
        }
        a.setForeColor(platform::vbRed);
        a.Print(common::drucktext(textNichterfüllt));
        z.fehlereintragen(fehlertext0);
        a.setForeColor(platform::vbBlack);
    }
    const auto& T = tabelle[static_cast<size_t>(d)];
    if (formbar && *Δσ_Sd > 0 && T[3] > 0) {
        const float ρ = T[1] / (*Δσ_Sd * T[3]);
        if (ρ < ρ_min) ρ_min = ρ;
    }
}

std::vector<std::pair<float, float>> lastkollektiv(const Berichtszustand& z) {
    std::vector<std::pair<float, float>> k;
    if (z.KollektivList1.empty() || z.KollektivList1[0].empty()) return k;
    for (size_t i = 0; i < z.KollektivList1.size(); ++i)
        k.emplace_back(zahl(z.KollektivList1[i]),
                       i < z.KollektivList2.size() ? zahl(z.KollektivList2[i]) : 0.0f);
    return k;
}

void trägernähte(Berichtszustand& z, const Ermüdungsdaten& D, const rahmen::Rahmentabellen& t,
                 Trägernahtstand& stand) {
    const statik::Statikdaten& s = D.s;
    const std::vector<project::Katzwerte>& katzen = s.katzen.katzen;
    const int anzahl = static_cast<int>(std::min<size_t>(katzen.size(), 3));
    stand.φ.clear();
    for (int b = 0; b < anzahl; ++b) stand.φ.push_back(hubfaktor(katzen[static_cast<size_t>(b)]));
    stand.rm = katzmassenverhältnis(katzen, s.summen.gesamtkatzmasse);
    const auto kollektiv = lastkollektiv(z);
    const float fi5kr = s.antrieb.fi5kr;
    const rules::Nahttabelle& tabelle = D.nahttabelle;

    for (int16_t j = 1; j <= 2; ++j) {
        if (!gewählt(z.brückenwahl, j)) continue;
        const auto J = static_cast<size_t>(j);
        const Trägerwerte& tr = s.träger[J];
        const int16_t q = D.quertyp[J];
        const int maxkatze = j == 1 ? D.rad.maxkatze1 : D.rad.maxkatze2;
        const auto km = static_cast<size_t>(std::clamp(maxkatze - 1, 0, std::max(anzahl - 1, 0)));
        Radeinleitung r;
        Flanschlast f;
        if (anzahl > 0) {
            Radeinleitungseingabe e;
            e.krantyp = s.krantyp, e.qtyp0 = s.qtyp0[J].wert(), e.quertyp = q;
            e.katzlast0 = D.rad.katzlast0[J], e.katzeig0 = D.rad.katzeig0[J];
            e.katzdeltalast = D.rad.katzdeltalast[J], e.katzdeltaeig = D.rad.katzdeltaeig[J];
            e.φ = stand.φ[km], e.katzraddm = katzen[km].katzraddm, e.a = D.a, e.fi5kr = fi5kr;
            r = radeinleitung(e, tr, j);
            if (core::mitHängekatze(s.krantyp)) f = flanschlast(katzen[km], stand.φ[km], q, tr);
        }
        const Trägersummen S = trägersummen(t.trägerschnittkräfte, j, stand.φ, fi5kr, D.a);
        bool kopf = false;
        for (int16_t d = 1; d <= rules::nahtzeilen; ++d) {
            if (tabelle[static_cast<size_t>(d)][1] == 0) continue;
            if ((d >= 13 && d <= 16) || d == 30) continue;
            if (!kopf) überschrift(textTräger, j), kopf = true;
            if (nahtausgelassen(d, q, s.krantyp)) continue;
            const Nahtkopf k =
                nahtnachweiskopf(tabelle, d, D.swert, D.lastkollektivwert, kollektiv, 0, false);
            nahturteil(z, tabelle, d, k.x, k.y, trägerschwingbreite(d, D, j, S, r, f), k.Δσ_Rd,
                       fehlertext(textHauptträger, j), stand.ρ_min);
        }
    }

    if (tabelle[16][1] == 0) return;
    platform::DrawingOutput& a = common::ausgabe();
    for (int16_t k = 1; k <= 2; ++k) {
        if (!gewählt(z.kopfträgerwahl, k)) continue;
        float y = 0;
        common::seitenumbruch(190, y);
        überschrift(textKopfträger, k);
        const Nahtkopf kopf =
            nahtnachweiskopf(tabelle, 16, D.swert, D.lastkollektivwert, kollektiv, 0, false);
        std::optional<float> Δσ;
        int16_t knoten = 0;
        if (stand.rm) {
            const Kopfträgerschwingbreite w =
                kopfträgerschwingbreite(t.kopfträgerschnittkräfte, k, s.kt.ehskt, s.kt.ehsktöffnung,
                                        s.kt.npukt, stand.φ, *stand.rm, fi5kr, D.a);
            Δσ = w.Δσ, knoten = w.knoten;
        }
        nahturteil(z, tabelle, 16, kopf.x, kopf.y, Δσ, kopf.Δσ_Rd,
                   fehlertext(textKopfträgerfehler, k), stand.ρ_min);
        a.Print(common::drucktext(kopfträgerstellentext(k, knoten)));
    }
}

}  // namespace torvel::duo::ermuedung
