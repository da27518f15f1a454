#include "project/report/Beulnachweis.h"

#include <cmath>
#include <stdexcept>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "statics/Beulwerte.h"

namespace torvel::project {

namespace {

// Ideal buckling stress; a panel of no width cannot buckle (infinitely stiff).
float idealspannung(float t, float b) {
    if (b <= 0) return INFINITY;
    const double v = static_cast<double>(t) / b;
    return static_cast<float>(190000.0 * v * v);
}

// Slenderness sqrt(fy / k / σe · faktor) in single precision; without a plate (σe = 0) the
// panel carries nothing: λ is infinite and κ 0.
float schlankheit(float fy, float k, float sigmae, double faktor = 1.0) {
    if (std::isinf(sigmae)) return 0;
    if (sigmae <= 0 || k <= 0) return INFINITY;
    return static_cast<float>(std::sqrt(faktor * (static_cast<double>(fy) / k / sigmae)));
}

Beulgrenze grenze(float fy, float lambda) {
    Beulgrenze g;
    g.kappa = static_cast<float>(beulabminderung(lambda));
    g.R = static_cast<float>(statics::beulgrenze<double>(fy, g.kappa));
    return g;
}

void programmierfehler(const char* text) { platform::dialogs().msgBox(text, platform::vbOKOnly); }

std::string maske(double wert, const char* m) {
    return core::formatMask(wert, m, common::systemZahlenformat());
}

const float& punkt(std::span<const float> sigma, int16_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= sigma.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return sigma[static_cast<std::size_t>(i)];
}

}  // namespace

float beulbeiwertinnen(float psi) {
    if (psi == 1) return 4;
    if (psi > 0) return static_cast<float>(8.2 / (psi + 1.05));
    if (psi > -1)
        return static_cast<float>(7.81 - 6.29 * psi + 9.78 * psi * static_cast<double>(psi));
    return static_cast<float>(5.98 * (1.0 - psi) * (1.0 - psi));
}

float beulbeiwertkragplatte(float psi) {
    return static_cast<float>(0.57 - 0.21 * psi + 0.07 * psi * static_cast<double>(psi));
}

double beulabminderung(float lambda) { return statics::beulabminderung<double>(lambda); }

Beulgrenze beulwertberechnen(float fy, float b, float t, float sigma1, float sigma2,
                             const Beulvariante& v, float kappa) {
    if (sigma1 == 0 && v.grenzenullohnerandspannung) return {0, kappa};
    float psi = statics::randverhältnis<double>(sigma1, sigma2);
    if (psi > 1) psi = 1;
    return grenze(fy, schlankheit(fy, beulbeiwertinnen(psi), idealspannung(t, b)));
}

float beulwertkragplatte(float fy, float b, float t, float sigma1, float sigma2,
                         const Beulvariante& v) {
    if (v.kragplattenmeldung && sigma1 > sigma2) programmierfehler("Programmierfehler Beulen1");
    // A free edge without stress leaves no ratio: taken as uniform stress.
    float psi = statics::randverhältnis<double>(sigma1, sigma2);
    if (!v.kragplattenmeldung && psi > 1) psi = 1;
    return grenze(fy, schlankheit(fy, beulbeiwertkragplatte(psi), idealspannung(t, b))).R;
}

Querbeulwert beulbeiwertquer(float a, float b, float c) {
    const float alpha = b == 0 ? INFINITY : static_cast<float>(static_cast<double>(a) / b);
    if (!(alpha >= 0.5f)) return {12, true};
    return {statics::beulbeiwertquer<double>(alpha, static_cast<float>(2.0 * c / a)), false};
}

Querbeulgrenze beulwertquer(float fy, float b, float t, float sigma1, float sigma2, float c,
                            float a) {
    if (sigma1 > sigma2) programmierfehler("Programmierfehler Beulen2");
    const float sigmae = idealspannung(t, b);
    const Querbeulwert k = beulbeiwertquer(a, b, c);
    // The yield strength scaled by load length over panel length; no panel length, no check.
    const float lambda =
        a <= 0 ? INFINITY : schlankheit(fy, k.k, sigmae, static_cast<double>(c) / a);
    Querbeulgrenze g;
    static_cast<Beulgrenze&>(g) = grenze(fy, lambda);
    g.seitenverhältnisklein = k.seitenverhältnisklein;
    return g;
}

double beulinteraktion(float sx, const Beulgrenze& x, float sy, const Beulgrenze& y) {
    const auto anteil = [](double s, double R, double e) {
        if (s == 0) return 0.0;
        return R > 0 ? std::pow(s / R, e) : static_cast<double>(INFINITY);
    };
    const double ax = std::abs(static_cast<double>(sx)), ay = std::abs(static_cast<double>(sy));
    const double kx = x.kappa, ky = y.kappa;
    return anteil(ax, x.R, std::pow(kx, 4) + 1) + anteil(ay, y.R, std::pow(ky, 4) + 1) +
           anteil(ax * ay, static_cast<double>(x.R) * y.R, 1);
}

void interaktionszeile(double V, float xhält, float xversagt, bool& versagt) {
    auto& a = common::ausgabe();
    const bool hält = V <= 1;
    if (!hält) versagt = true;
    a.setCurrentX(hält ? xhält : xversagt);
    a.Print(common::drucktext(62) + "      " +
            (std::isfinite(V)
                 ? maske(V, "#0.0##") + (hält ? "   <=       1.0  " : "    >       1.0  ")
                 : common::drucktext(399)));
}

float beulspalte(const std::string& von, const std::string& bis) {
    return static_cast<float>(common::ausgabe().TextWidth(common::drucktext(59) + "  (Pt" + von +
                                                          "-Pt" + bis + "):   abs(Sigma-x) = "));
}

namespace {

// The panel's label and the quantity's name of a proof line; y is the line's top.
void beulzeilenkopf(float& y, float x0, int16_t von, int16_t bis, const std::string& größe) {
    auto& a = common::ausgabe();
    y = static_cast<float>(a.CurrentY());
    a.Print(common::drucktext(59) + "  (Pt" + std::to_string(von) + "-Pt" + std::to_string(bis) +
            "):");
    a.setCurrentY(y);
    a.setCurrentX(x0 - 18);
    a.Print(größe);
}

}  // namespace

void beulzeileungültig(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                       const std::string& größer, bool& versagt) {
    beulzeilenkopf(y, x0, von, bis, größe);
    common::druckexy(x0 + 25, y, größer + common::drucktext(399));
    versagt = true;
}

void beulvergleichszeile(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                         float wert, float R, const std::string& größer, bool& versagt) {
    auto& a = common::ausgabe();
    const float s = std::abs(wert);
    beulzeilenkopf(y, x0, von, bis, größe);
    const std::string st = maske(s, "##,##0.0");
    a.setCurrentY(y);
    a.setCurrentX(x0 + 20 - a.TextWidth(st));
    a.Print(st);
    const bool hält = s <= R;
    if (!hält) versagt = true;
    std::string zeile = (hält ? "<=   " : größer) + maske(R, "##,##0.0");
    // A limit of 0 (no plate) has no utilisation.
    if (R > 0) zeile += "   (" + maske(100.0 * s / R, "###.0") + "%)";
    a.setCurrentY(y);
    a.setCurrentX(x0 + 25);
    a.Print(zeile);
}

void beulverhältnisausgabe(float& y, float x0, int16_t von, int16_t bis,
                           std::span<const float> sigma, float R, bool& versagt,
                           const Beulvariante& v) {
    if (R == 0 && v.grenzenullohnerandspannung) return;
    beulvergleichszeile(y, x0, von, bis, "Abs(Sigma-x) = ", punkt(sigma, bis), R, ">  ", versagt);
}

void beulfehlerblock(Berichtslauf& lauf, const std::string& fehlertext0) {
    auto& a = common::ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(common::drucktext(49));
    lauf.fehlereintragen(fehlertext0 + " " + common::drucktext(363));
    a.setForeColor(platform::vbBlack);
}

void beulzeileausgabe(const Iprofilbeulen& p, std::span<const float> sigma, Berichtslauf& lauf,
                      const std::string& fehlertext0, const Beulvariante& v) {
    auto& a = common::ausgabe();
    const auto s = [&](int16_t i) { return punkt(sigma, i); };
    if (v.gruppenüberschrift) a.Print(common::drucktext(58));
    int16_t von = 3, bis = 4;
    if (p.art == 0 && s(4) > s(6)) bis = 6;
    // Both free edges of the flange at point 3 in tension: the flange at point 2.
    if (p.art == 1 || (s(6) > 0 && s(4) > 0)) {
        von = 2;
        bis = s(1) > s(5) ? 5 : 1;
    }
    const float x0 = beulspalte(std::to_string(von), std::to_string(bis));
    float y = 0;
    common::seitenumbruch(258, y);
    bool versagt = false;
    const float c = (p.gurtbreite - p.stegdicke) / 2;
    float R = beulwertkragplatte(p.fygurt, c, p.gurtdicke, s(bis), s(von), v);
    beulverhältnisausgabe(y, x0, von, bis, sigma, R, versagt, v);
    R = beulwertberechnen(p.fysteg, p.steghöhe, p.stegdicke, s(3), s(2), v).R;
    beulverhältnisausgabe(y, x0, 2, 3, sigma, R, versagt, v);
    if (versagt) beulfehlerblock(lauf, fehlertext0);
}

}  // namespace torvel::project
