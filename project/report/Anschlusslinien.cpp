#include "project/report/Anschlusslinien.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kUngültig = 399;  // print text: value cannot be proved
constexpr int kPunkte = 10;

void fehlerblock(Berichtsziel& ziel, int text) {
    auto& a = ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(drucktext(49));
    ziel.lauf.fehlereintragen(ziel.fehlertext0 + " " + drucktext(text));
    a.setForeColor(platform::vbBlack);
}

// Σ K(richtung, c)·F(c) over the given components, in their order.
float kraft(const Schraubentafel& K, int richtung, const Anschlusszeile& F,
            std::initializer_list<int> komponenten) {
    double s = 0;
    for (int c : komponenten)
        s += static_cast<double>(
                 K[static_cast<std::size_t>(richtung)][static_cast<std::size_t>(c)]) *
             F[static_cast<std::size_t>(c)];
    return static_cast<float>(s);
}

// The bolt's external tension: the moment terms, and the axial force only where it pulls
// the bolt. A pressing axial force is not set against the moments' tension, so neither the
// tension proof nor the slip resistance counts on it.
float außenzug(const Schraubentafel& K, int richtung, const Anschlusszeile& F, int axial,
               std::initializer_list<int> momente) {
    const auto c = static_cast<std::size_t>(axial);
    const double zug = static_cast<double>(K[static_cast<std::size_t>(richtung)][c]) * F[c];
    return static_cast<float>(kraft(K, richtung, F, momente) + std::max(zug, 0.0));
}

float gleitkraft(const Schraubentafel& K, int r1, int r2, const Anschlusszeile& F) {
    const double S = kraft(K, r1, F, {0, 1, 2, 3, 4, 5}), T = kraft(K, r2, F, {0, 1, 2, 3, 4, 5});
    return static_cast<float>(std::sqrt(S * S + T * T));
}

float gleitwiderstand(const Schraubenlinienwerte& w, float Fext) {
    return static_cast<float>((static_cast<double>(w.Fpd) - Fext) * w.mue / w.gammaRs);
}

// "value relation limit": a limit of 0 or a value that is not finite cannot be proved and
// prints the relation of a failure with print text 399.
// The suffix names the limit and is left out with the message.
std::string vergleich(float wert, float grenze, bool teilerda, const char* kleiner,
                      const char* größer, const std::string& suffix, bool& versagt) {
    constexpr const char* m = "####0.##0";
    if (!teilerda || !alleendlich({wert, grenze})) {
        versagt = true;
        return (std::isfinite(wert) ? nachweismaske(wert, m) : std::string()) + größer +
               drucktext(kUngültig);
    }
    const bool fehl = wert > grenze;
    versagt = versagt || fehl;
    return nachweismaske(wert, m) + (fehl ? größer : kleiner) + nachweismaske(grenze, m) + suffix;
}

void zeile(const std::string& text) { ausgabe().Print(text); }

}  // namespace

void gleitnachweisausgabe(float& y, const Schraubenlinienwerte& w, Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(12);
    zeile(drucktext(182));
    // Component 2 is the axial force of this layout.
    const std::array<float, 5> Fext{
        0, außenzug(w.K1, 1, w.F, 2, {4, 3}), außenzug(w.K1, 4, w.F, 2, {4, 3}),
        außenzug(w.Kn, 1, w.F, 2, {4, 3}), außenzug(w.Kn, 4, w.F, 2, {4, 3})};
    int k = 1;
    if (Fext[2] > Fext[1] && w.einespalte == 0) k = 2;
    if (Fext[3] > Fext[k]) k = 3;
    if (Fext[4] > Fext[k] && w.einespalte == 0) k = 4;

    const bool spalte1 = w.richtung != 2 && w.einespalte == 1;
    const std::string t199 = drucktext(199);
    auto ecke = [&](int i) {
        static constexpr std::array<const char*, 5> y1{"", "  1 (-Y), ", "  1 (-Y), ", " n (+Y), ",
                                                       " n (+Y), "};
        static constexpr std::array<const char*, 5> x1{"", " (+X)", " (-X)", " (+X)", " (-X)"};
        static constexpr std::array<const char*, 5> y2{"", "  1 (-X), ", "  1 (-X), ", " n (+X), ",
                                                       " n (+X), "};
        static constexpr std::array<const char*, 5> x2{"", " (+Y)", " (-Y)", " (+Y)", " (-Y)"};
        const auto j = static_cast<std::size_t>(i);
        return w.richtung == 2 ? y2[j] + t199 + x2[j] : y1[j] + t199 + x1[j];
    };
    const std::string t228 = drucktext(228);
    bool versagt = false;
    const std::string label = spalte1 ? (k == 1 ? "  1 (-Y):            Fextern  =  "
                                                : "  n (+Y):           Fextern  =  ")
                                      : ecke(k) + " :         Fextern  =  ";
    zeile("  " + t228 + label +
          vergleich(Fext[static_cast<std::size_t>(k)], w.FtRd, w.FtRd > 0, "  <=  ", "  >  ",
                    "  (" + w.rdtext + ")", versagt));
    y = static_cast<float>(a.CurrentY());
    if (a.CurrentY() > 230) common::seitenumbruch(10, y);

    if (w.gleit == 0) {
        for (int i = 1; i <= 4; ++i) {
            if (spalte1 && (i == 2 || i == 4)) continue;
            const Schraubentafel& K = i <= 2 ? w.K1 : w.Kn;
            const int r = i % 2 == 1 ? 2 : 5;
            const float Fsd = gleitkraft(K, r, r + 1, w.F);
            const float FsRd = gleitwiderstand(w, Fext[static_cast<std::size_t>(i)]);
            const std::string label = spalte1
                                          ? (i == 1 ? "  1 (-Y):   Fsd = " : "  n (+Y):   Fsd = ")
                                          : ecke(i) + " :  Fsd = ";
            zeile("  " + drucktext(196) + "  " + t228 + label +
                  vergleich(Fsd, FsRd, w.gammaRs > 0, "  <=   ", "   >   ", "  (FsRd)", versagt));
        }
    }
    if (versagt) fehlerblock(ziel, 365);
    y = static_cast<float>(a.CurrentY());
}

void anschlusskraftausgabe(float& y, const Schraubenlinienwerte& w, Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(12);
    zeile(drucktext(182));
    const std::array<float, 3> Fext{0, außenzug(w.K1, 1, w.F, 0, {4, 5}),
                                    außenzug(w.K1, 4, w.F, 0, {4, 5})};
    const int seite = Fext[2] > Fext[1] ? 2 : 1;
    const std::string t199 = drucktext(199);
    bool versagt = false;
    zeile("  " + t199 + (seite == 1 ? "  +Y:      Fextern  =  " : "  -Y:      Fextern  =  ") +
          vergleich(Fext[static_cast<std::size_t>(seite)], w.FtRd, w.FtRd > 0, "  <=  ", "  >  ",
                    "  (" + w.rdtext + ")", versagt));
    if (w.gleit == 0) {
        for (int s = 1; s <= 2; ++s) {
            const int r = s == 1 ? 2 : 5;
            const float Fsd = gleitkraft(w.K1, r, r + 1, w.F);
            const float FsRd = gleitwiderstand(w, Fext[static_cast<std::size_t>(s)]);
            zeile("  " + drucktext(196) + "  " + t199 +
                  (s == 1 ? "  +Y:  Fsd = " : "   -Y:  Fsd = ") +
                  vergleich(Fsd, FsRd, w.gammaRs > 0, "  <=   ", "   >   ", "  (FsRd)", versagt));
        }
    }
    if (versagt) fehlerblock(ziel, 365);
    y = static_cast<float>(a.CurrentY());
}

namespace {

struct Anschlusspunkte {
    std::array<float, kPunkte + 1> σ{}, τ{};
};

// σ and τ of the points; those the table cannot give are not finite and cannot be proved.
Anschlusspunkte anschlusspunkte(const Anschlusspunktwerte& w) {
    Anschlusspunkte p;
    const Anschlusszeile& F = w.F;
    for (int i = 1; i <= kPunkte; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!w.tafelgültig || k >= w.P.size()) {
            p.σ[k] = p.τ[k] = std::numeric_limits<float>::quiet_NaN();
            continue;
        }
        const std::array<float, 7>& c = w.P[k];
        p.σ[k] = static_cast<float>(1000.0 * (static_cast<double>(F[0]) * c[1] +
                                              static_cast<double>(F[4]) * c[5] +
                                              static_cast<double>(F[5]) * c[6]));
        p.τ[k] = static_cast<float>(1000.0 * (static_cast<double>(F[1]) * c[2] +
                                              static_cast<double>(F[2]) * c[3] +
                                              static_cast<double>(F[3]) * c[4]));
    }
    return p;
}

using Auswahl = std::array<bool, kPunkte + 1>;

// The first point with the largest value; none when every value is 0.
void größter(const std::array<double, kPunkte + 1>& v, Auswahl& flag) {
    double best = 0;
    int punkt = 0;
    for (int i = 1; i <= kPunkte; ++i)
        if (v[i] > best) best = v[i], punkt = i;
    flag[punkt] = true;
}

void kopf(float y) {
    auto& a = ausgabe();
    a.setCurrentY(y + 2.0);
    a.setCurrentX(0);
    a.Print(drucktext(57));
    a.setFontSize(10);
}

float punktzeile(int i) {
    float y = 0;
    common::seitenumbruch(258, y);
    y = static_cast<float>(ausgabe().CurrentY());
    druckebei(0, y, "Pt " + std::to_string(i));
    return y;
}

// Every point with "All"; with "Nur  Max" the searched maxima and every failing point.
template <class Werte, class Versagt>
Auswahl auswahl(bool nurMax, const std::array<Werte, 3>& suchen, Versagt versagt) {
    Auswahl flag{};
    for (int i = 1; i <= kPunkte; ++i) flag[i] = !nurMax || versagt(i);
    if (nurMax)
        for (const Werte& v : suchen) größter(v, flag);
    flag[0] = false;
    return flag;
}

float teile(double fy, double faktor) { return static_cast<float>(faktor * fy / 1.1); }

}  // namespace

void spannungsausgabe7(float& y, const Anschlusspunktwerte& w, Berichtsziel& ziel) {
    const float tauRd = teile(w.fysteg1, 0.6);
    const double q = w.durchgeschweisst[1] == 1 ? 1.0 : 0.9;
    auto grenze = [&](int i) {
        if (i == 1 || i == 5) return teile(w.fyug, q);
        if (i == 4 || i == 8) return teile(w.fyog, q);
        return teile(w.fysteg1, 1.0);
    };
    kopf(y);
    const Anschlusspunkte p = anschlusspunkte(w);
    struct Wert {
        float t = 0, s = 0, U = 0;
        bool gültig = false, versagt = true;
    };
    std::array<Wert, kPunkte + 1> v{};
    std::array<std::array<double, kPunkte + 1>, 3> suchen{};
    for (int i = 1; i <= kPunkte; ++i) {
        Wert& x = v[i];
        x.t = std::abs(p.τ[i]), x.s = std::abs(p.σ[i]);
        const double g = grenze(i);
        x.U = static_cast<float>((x.t / tauRd) * (x.t / tauRd) + (x.s / g) * (x.s / g));
        x.gültig = tauRd > 0 && g > 0 && alleendlich({x.t, x.s, x.U});
        x.versagt = !x.gültig || x.t > tauRd || x.s > g || x.U > 1;
        suchen[0][i] = x.s, suchen[1][i] = x.t;
        suchen[2][i] = static_cast<double>(p.σ[i]) * p.σ[i] + static_cast<double>(p.τ[i]) * p.τ[i];
    }
    const Auswahl flag = auswahl(ziel.nurMax, suchen, [&](int i) { return v[i].versagt; });
    bool versagt = false;
    for (int i = 1; i <= kPunkte; ++i) {
        if (!flag[i]) continue;
        const float yz = punktzeile(i);
        const Wert& x = v[i];
        versagt = versagt || x.versagt;
        if (!x.gültig) {
            druckebei(9, yz, drucktext(kUngültig));
            continue;
        }
        const float g = grenze(i);
        druckebei(9, yz, "Abs(Tau) =");
        rechtsbündigbei(40, yz, nachweismaske(x.t, "##,##0.0"));
        druckebei(40.5, yz, x.t > tauRd ? " > " : " <= ");
        rechtsbündigbei(58, yz, nachweismaske(tauRd, "##,##0.0"));
        // From |σ| on, a wide value pushes the texts after it to the right.
        const std::string sigma = "Abs(Sigma) =       " + nachweismaske(x.s, "##,##0.0");
        druckebei(65, yz, sigma);
        double ende = 65 + ausgabe().TextWidth(sigma);
        ende = druckehinter(98, ende, yz, x.s > g ? " >  " : " <= ");
        ende = rechtsbündighinter(115, ende, yz, nachweismaske(g, "##,##0.0"));
        ende = druckehinter(123, ende, yz,
                            drucktext(62) + "  " + nachweismaske(x.U, w.interaktionsmaske));
        druckehinter(162, ende, yz, x.U > 1 ? " > 1.0" : " <= 1.0");
    }
    if (versagt) fehlerblock(ziel, 364);
    y = static_cast<float>(ausgabe().CurrentY());
}

void spannungsausgabe8(float& y, const Anschlusspunktwerte& w, Berichtsziel& ziel) {
    // Points 4 and 8 lie in the top flange's weld as 1 and 5 in the bottom flange's.
    auto grenze = [&](int i) {
        if (i == 1 || i == 5) return teile(w.fyug, 1.0);
        if (i == 4 || i == 8) return teile(w.fyog, 1.0);
        return teile(w.fysteg1, 1.0);
    };
    kopf(y);
    const Anschlusspunkte p = anschlusspunkte(w);
    std::array<float, kPunkte + 1> sw{};
    std::array<bool, kPunkte + 1> gültig{}, fehl{};
    std::array<std::array<double, kPunkte + 1>, 3> suchen{};
    for (int i = 1; i <= kPunkte; ++i) {
        const double s = p.σ[i], t = p.τ[i];
        sw[i] = static_cast<float>(std::sqrt(s * s + 3 * (t * t + s * s)));
        const float g = grenze(i);
        gültig[i] = g > 0 && w.fdanschluss > 0 && alleendlich({s, t, sw[i]});
        fehl[i] = !gültig[i] || std::abs(s) > g || sw[i] > w.fdanschluss;
        suchen[0][i] = sw[i], suchen[1][i] = std::abs(s), suchen[2][i] = std::abs(t);
    }
    const Auswahl flag = auswahl(ziel.nurMax, suchen, [&](int i) { return fehl[i]; });
    auto& a = ausgabe();
    bool versagt = false;
    for (int i = 1; i <= kPunkte; ++i) {
        if (!flag[i]) continue;
        const float yz = punktzeile(i);
        versagt = versagt || fehl[i];
        if (!gültig[i]) {
            druckebei(9, yz, drucktext(kUngültig));
            continue;
        }
        const float s = std::abs(p.σ[i]), g = grenze(i);
        const std::string teil1 = "Abs(Sigma", teil2 = teil1 + " |" + " ) = Abs(Tau";
        const std::string label = teil2 + " |" + " ) = ";
        druckebei(9, yz, label);
        druckebei(9 + a.TextWidth(teil1), yz, "_");
        druckebei(9 + a.TextWidth(teil2), yz, "_");
        // A wide value pushes the texts after it to the right; it may cover the label's
        // trailing blank.
        double ende = 9 + a.TextWidth(teil2 + " |" + " ) =");
        ende = rechtsbündighinter(58, ende, yz, nachweismaske(s, "##,##0.0"));
        ende =
            druckehinter(60, ende, yz, (s > g ? " >   " : " <= ") + nachweismaske(g, "##,##0.0"));
        ende = druckehinter(84, ende, yz, "Tau =");
        ende = rechtsbündighinter(102, ende, yz, nachweismaske(p.τ[i], "##,##0.0"));
        ende = druckehinter(110, ende, yz, drucktext(62) + "  " + nachweismaske(sw[i], "###0.0##"));
        druckehinter(
            155, ende, yz,
            (sw[i] > w.fdanschluss ? " >   " : " <= ") + nachweismaske(w.fdanschluss, "##,##0.0"));
    }
    a.setCurrentY(a.CurrentY() + 2.0);
    if (versagt) fehlerblock(ziel, 364);
    y = static_cast<float>(a.CurrentY());
}

}  // namespace torvel::project
