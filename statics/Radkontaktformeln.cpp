#include "statics/Radkontaktformeln.h"

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "statics/Schwingbreite.h"

namespace torvel::project {

namespace {

constexpr double pi = 3.141592;
constexpr double querzahlSchiene = 0.3;

struct Werkstoff {
    double E;
    double nu;
};

Werkstoff werkstoff(int code) {
    if (code == 1) return {191500, 0.28};
    return {210000, 0.3};
}

float einfach(double x) { return static_cast<float>(x); }

// f2·f1·(1 − nu²)·b·Dw·(k·π)/E/1000 with k rounded before and the quotient by E after.
float kontaktkraft(float k, double nu, double E, float b, float Dw, float f1, float f2) {
    const float q = einfach((1 - nu * nu) * b * Dw * (k * pi) / E);
    return einfach(einfach(double(f2) * f1 * q) / 1000);
}

}  // namespace

float punktkontaktwiderstand(int code, float Dw, float hbwRad, float hbwSchiene, float b, float f1,
                             float f2, bool querzahlRadAuchSchiene) {
    const Werkstoff w = werkstoff(code);
    float kRad;
    if (code == 2) {
        const float h = einfach(hbwRad / 0.6);
        kRad = einfach((4.2 * h) * (4.2 * h) / 1.1);
    } else {
        kRad = einfach((7.0 * hbwRad) * (7.0 * hbwRad) / 1.1);
    }
    const float kSchiene = einfach((7.0 * hbwSchiene) * (7.0 * hbwSchiene) / 1.1);
    const float rad = kontaktkraft(kRad, w.nu, w.E, b, Dw, f1, f2);
    const float schiene =
        kontaktkraft(kSchiene, querzahlRadAuchSchiene ? w.nu : querzahlSchiene, w.E, b, Dw, f1, f2);
    return schiene < rad ? schiene : rad;
}

float katzradwiderstand(const Katzradkontakt& k) {
    const float f1 = abminderungsfaktor(k.kontaktart, k.randradius, k.W);
    const float f2 = radfaktortabelle(k.toleranzklasse, k.lagerung, k.kontaktart);
    return punktkontaktwiderstand(k.werkstoff, k.D, k.hbwRad, k.hbwSchiene, k.b, f1, f2);
}

void linienkontaktwiderstand(float& schiene, float& rad, int code, float hbwRad, float hbwSchiene,
                             float Dw, float b) {
    const Werkstoff w = werkstoff(code);
    float kRad;
    if (code == 2) {
        const float h = einfach(hbwRad / 0.6);
        kRad = einfach((1.8 * h) * (1.8 * h));
    } else {
        kRad = einfach((3.0 * hbwRad) * (3.0 * hbwRad));
    }
    const float kSchiene = einfach((3.0 * hbwSchiene) * (3.0 * hbwSchiene));
    rad = kontaktkraft(kRad, w.nu, w.E, b, Dw, 1, 1);
    schiene = kontaktkraft(kSchiene, querzahlSchiene, w.E, b, Dw, 1, 1);
}

std::string schubtiefe(int kontaktart, float b, float F, float Dw, float rk, int code) {
    const Werkstoff w = werkstoff(code);
    double zm;
    if (kontaktart == 0) {
        if (b == 0) return {};
        const float X = einfach(F * pi * 1000 * Dw * (1 - w.nu * w.nu) / b / w.E);
        if (X < 0) return {};
        zm = 0.5 * std::sqrt(double(X));
    } else {
        if (rk == 0 || Dw == 0) return {};
        const float s = einfach(1.0 / rk + 2.0 / Dw);
        if (s == 0) return {};
        const float X = einfach(F * 1000.0 * (1 - querzahlSchiene * querzahlSchiene) / w.E / s);
        if (X < 0) return {};
        zm = 0.68 * std::cbrt(double(X));
    }
    if (!std::isfinite(zm)) return {};
    // Always with "." as the decimal point, whatever the print language shows.
    return core::formatMaskSingle(einfach(zm), "###0.##0");
}

std::optional<float> führungsrollenkraft(const std::array<float, 7>& mdreh, float führungsweite,
                                         float anzahl, bool momentbetrag) {
    if (führungsweite == 0 || anzahl == 0) return std::nullopt;
    float größte = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        größte = std::max(größte, momentbetrag ? std::abs(mdreh[i]) / führungsweite
                                               : std::fabs(mdreh[i] / führungsweite));
    const float F = größte / anzahl;
    if (!std::isfinite(F)) return std::nullopt;
    return F;
}

std::optional<double> schräglaufwinkel(int fahrart, int führungsart, float spiel, float radstand,
                                       float bh, float führungsweite, float radtoleranz) {
    const bool spurkranz = führungsart == 0;
    double t = 0;
    if (fahrart == 1) t = spurkranz ? 10 : 5;
    if (fahrart == 2) t = spurkranz ? 4 : 2;
    const double L = spurkranz ? radstand : führungsweite;
    if (L == 0) return std::nullopt;
    const double c = spurkranz ? 0.1 : 0.03;
    const double g = spiel > 4.0 / 3.0 * t ? 0.75 * spiel : t;
    const float führungsanteil = einfach(einfach(g / L) + c * bh / L);
    const float toleranz = einfach(0.001 * radtoleranz + 0.0015);
    const float alpha = einfach(double(führungsanteil) + toleranz);
    if (alpha <= 0.005f) return 1.0;
    return std::cbrt(0.005 / alpha);
}

Kranradkontaktwerte kranradkontaktwerte(const Kranradkontakteingaben& e) {
    Kranradkontaktwerte k;
    linienkontaktwiderstand(k.Fschiene, k.Frad, e.werkstoff, e.hbwRad, e.hbwSchiene, e.Dw, e.b);
    const float führungsweite =
        e.führung == 0 || e.führungsweite == 0 ? e.radstand : e.führungsweite;
    const auto ff3 =
        schräglaufwinkel(1, e.führung, e.spurspiel, e.radstand, e.bh, führungsweite, e.radtoleranz);
    if (ff3 && std::isfinite(*ff3)) {
        float f = static_cast<float>(e.breitenfaktor * *ff3);
        if (e.unsauber) f = static_cast<float>(f * 0.95);
        k.faktor1 = f;
    }
    if (!e.rolle) return k;
    const Kranradkontakteingaben::Rolle& r = *e.rolle;
    k.faktor2 = abminderungsfaktor(0, r.r3, r.W);
    float verworfen = 0;
    linienkontaktwiderstand(verworfen, k.Frolle, r.werkstoff, r.hbw, e.hbwSchiene, r.Dw, r.b);
    return k;
}

std::optional<float> grenzkontaktkraft(float F, float fft, float sc) {
    const auto FRd = grenzschwingbreite(F, 1.1f, 10.0f / 3, sc, fft);
    if (!FRd || !(*FRd > 0)) return std::nullopt;
    return FRd;
}

std::optional<float> Katzradermüdungsgrenzen::kleinere() const {
    if (!FRdrad || !FRdschiene) return std::nullopt;
    return *FRdschiene < *FRdrad ? *FRdschiene : *FRdrad;
}

Katzradermüdungsgrenzen katzradermüdungsgrenzen(const Katzradermüdungseingaben& e,
                                                std::optional<float> bh) {
    std::optional<float> b;
    if (!e.schieneaufträger) {
        b = e.B;
    } else if (bh) {
        b = *bh - 2 * e.r3;
        const float radbreite = e.B - 2 * e.r3w;
        if (e.punktkontakt && radbreite < *b) b = radbreite;
    }
    float Frad = 0, Fschiene = 0;
    if (b) linienkontaktwiderstand(Fschiene, Frad, e.werkstoff, e.hbwRad, e.hbwSchiene, e.D, *b);
    const float kopf = e.schieneaufträger ? bh.value_or(0) : 0;
    const auto ff3 = schräglaufwinkel(2, e.führung, e.spiel, e.führungsbasis, kopf, e.führungsbasis,
                                      e.radtoleranz);
    Katzradermüdungsgrenzen g;
    if (ff3 && std::isfinite(*ff3)) g.fft = static_cast<float>(e.unsauber ? *ff3 * 0.95 : *ff3);
    g.FRdrad = grenzkontaktkraft(Frad, g.fft, e.scRad);
    g.FRdschiene = grenzkontaktkraft(Fschiene, g.fft, e.scSchiene);
    return g;
}

bool Katzradermüdungsnachweis::erfüllt(std::optional<float> bh) const {
    const auto FRd = katzradermüdungsgrenzen(e, bh).kleinere();
    return F && std::isfinite(*F) && FRd && *F <= *FRd;
}

}  // namespace torvel::project
