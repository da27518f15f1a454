#include "project/compute/Anschlussschrauben.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "database/Tabellendatei.h"
#include "database/Zellenregeln.h"

namespace torvel::project {

namespace {

constexpr float E = 206100.0f;
constexpr float pi = 3.141592f;
constexpr float piviertel = 0.785398f;
constexpr float piachtel = 0.392699f;

float zahl(std::string_view text) {
    const std::optional<double> wert = core::parseFileNumber(text);
    return wert ? static_cast<float>(*wert) : 0.0f;
}

bool endlich(float wert) { return std::isfinite(wert); }

float spalte(const std::vector<std::string>& maße, int i) {
    if (i < 0 || i >= static_cast<int>(maße.size())) return 0;
    return database::zahlwert(maße[i]);
}

// The resilience of one side beside a spacer: the cone under dw and, when the cone reaches
// past the spacer's edge, the part under the spacer.
std::optional<float> seitennachgiebigkeit(const Schraubenmaße& m, float G) {
    const float e = m.dw / 4.0f + G / 2.0f - m.dS / 4.0f;
    const float l = e > 0 ? G - e : G;
    const std::optional<float> kegel = rechneersatzquerschnitt(m.dw, m.dh, 2.0f * l);
    if (!kegel) return std::nullopt;
    float R = l / *kegel;
    if (e > 0) {
        const std::optional<float> rand = rechneersatzquerschnitt(m.dS, m.dh, 2.0f * e);
        if (!rand) return std::nullopt;
        R = R + e / *rand;
    }
    return R;
}

float rohrnachgiebigkeit(float länge, const Schraubenmaße& m) {
    return länge / (piviertel * (m.dS * m.dS - m.dh * m.dh));
}

Schraubenergebnis<float> ersatzfläche(const Schraubenmaße& m, int16_t variante, bool gewinde) {
    Schraubenergebnis<float> f;
    const auto einfach = [&m, &f] {
        const std::optional<float> a = rechneersatzquerschnitt(m.dw, m.dh, m.Lk);
        if (a)
            f.werte = *a;
        else
            f.fehler = Schraubenfehler::ersatzquerschnitt;
        return f;
    };
    if (gewinde || variante == 2) return einfach();
    float R = 0;
    std::optional<float> seite1, seite2;
    if (variante == 1) {
        if (m.dw + m.Lk <= m.dS) return einfach();
        const float o = (m.tS - m.Lk + 2.0f * m.tw + m.Tc + m.TI) / 2.0f;
        const auto passt = [&m, o](float T) {
            const float h = m.tw + T + m.tS - o;
            return m.dS / 2.0f >= h + m.dw / 2.0f && m.Lk / 2.0f >= h;
        };
        if (passt(m.Tc) || passt(m.TI)) return einfach();
        seite1 = seitennachgiebigkeit(m, m.tw + m.Tc - o);
        seite2 = seitennachgiebigkeit(m, m.tw + m.TI - o);
        if (!seite1 || !seite2) {
            f.fehler = Schraubenfehler::ersatzquerschnitt;
            return f;
        }
        R = *seite1 + rohrnachgiebigkeit(m.tS, m) + *seite2;
    } else {
        seite1 = seitennachgiebigkeit(m, m.tw + m.Tc);
        if (!seite1) {
            f.fehler = Schraubenfehler::ersatzquerschnitt;
            return f;
        }
        R = rohrnachgiebigkeit(m.LS, m) + *seite1;
    }
    if (R == 0 || !endlich(R)) {
        f.fehler = Schraubenfehler::nachgiebigkeit;
        return f;
    }
    f.werte = m.Lk / R;
    return f;
}

}  // namespace

float sucheSpannungsquerschnitt(float m) { return database::spannungsquerschnitt(m); }

std::optional<float> rechneersatzquerschnitt(float dw, float dh, float lk) {
    const float summe = dw + lk;
    if (!(summe > 0)) return std::nullopt;
    const float s = summe * summe;
    const float x = static_cast<float>(std::pow(static_cast<double>(dw * lk / s), 1.0 / 3.0));
    const float t = (x + 1.0f) * (x + 1.0f) - 1.0f;
    const float fläche = piviertel * (dw * dw - dh * dh) + piachtel * dw * lk * t;
    if (!endlich(fläche)) return std::nullopt;
    return fläche;
}

std::optional<Schraubengüte> gütelesen(std::string_view text) {
    const std::size_t punkt = text.find('.');
    if (punkt == std::string_view::npos) return std::nullopt;
    return Schraubengüte{zahl(text.substr(0, punkt)), zahl(text.substr(punkt + 1))};
}

std::optional<float> listenzahl(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return zahl(text.substr(0, blank));
}

std::optional<float> streckgrenze(Schraubengüte güte, float d, bool v2025) {
    if (!v2025 || güte.a < 8) return 10.0f * güte.a * güte.b;
    if (güte.a == 8) return d <= 16 ? 640.0f : 660.0f;
    if (güte.a == 10) return 940.0f;
    if (güte.a == 12) return 1100.0f;
    return std::nullopt;
}

// The factors are exact decimals taken in double, so that a preload typed as the value shown
// equals the limit.
float vorspannungsgrenze(float fy, float alpha) {
    return static_cast<float>((alpha == 0.09f ? 0.85 : 0.7) * static_cast<double>(fy));
}

float gruppenstreuung(float alpha, int nb) {
    float K = alpha / std::sqrt(2.0f * static_cast<float>(nb));
    if (alpha != 0.09f && K < 0.1f) K = 0.1f;
    if (alpha == 0.09f && K < 0.05f) K = 0.05f;
    return K;
}

std::optional<float> rechnevorspannung(float d, std::string_view güte, std::string_view vorlast,
                                       bool v2025) {
    if (d == 0) return std::nullopt;
    const float As = sucheSpannungsquerschnitt(d);
    if (As == 0) return std::nullopt;
    const std::optional<Schraubengüte> g = gütelesen(güte);
    if (!g || vorlast.empty()) return std::nullopt;
    const std::optional<float> fyb = streckgrenze(*g, d, v2025);
    const std::optional<float> alpha = listenzahl(vorlast);
    if (!fyb || !alpha) return std::nullopt;
    return vorspannungsgrenze(As * *fyb / 1000.0f, *alpha);
}

Schraubenmaße schraubenmaße(const std::vector<std::string>& maße, int c, int16_t variante) {
    Schraubenmaße m;
    m.d = spalte(maße, c + 2);
    m.dh = spalte(maße, c + 3);
    m.dw = spalte(maße, c + 4);
    m.L2 = spalte(maße, c + 5);
    m.Lk = spalte(maße, c + 6);
    m.Tc = spalte(maße, c + 7);
    switch (variante) {
        case 1:
            m.TI = spalte(maße, c + 8);
            m.dS = spalte(maße, c + 9);
            m.tS = spalte(maße, c + 10);
            m.tw = spalte(maße, c + 11);
            break;
        case 3:
            m.LS = spalte(maße, c + 8);
            m.dS = spalte(maße, c + 9);
            m.tw = spalte(maße, c + 10);
            break;
        default:
            m.TI = spalte(maße, c + 8);
            m.tw = spalte(maße, c + 9);
            break;
    }
    return m;
}

Schraubenergebnis<Schraubensteifigkeit> rechneschraubensteifigkeit(const Schraubenmaße& m,
                                                                   int16_t variante, bool gewinde,
                                                                   float n) {
    Schraubenergebnis<Schraubensteifigkeit> s;
    // Without a bolted variant there are no clamped parts to form.
    if (variante < 1 || variante > 3) {
        s.fehler = Schraubenfehler::undefiniert;
        return s;
    }
    const float As = sucheSpannungsquerschnitt(m.d);
    s.werte.cS =
        E / (4.0f * (m.Lk - m.L2 + 0.8f * m.d) / (pi * m.d * m.d) + (m.L2 + 0.5f * m.d) / As);
    const Schraubenergebnis<float> A = ersatzfläche(m, variante, gewinde);
    if (!A.ok()) {
        s.fehler = A.fehler;
        return s;
    }
    s.werte.A = A.werte;
    s.werte.cP = A.werte * E / m.Lk;
    s.werte.phin = n * s.werte.cS / (s.werte.cS + s.werte.cP);
    if (!(s.werte.phin > 0 && s.werte.phin < 1))
        s.fehler = Schraubenfehler::lastfaktor;
    else if (!endlich(s.werte.cS) || !endlich(s.werte.cP))
        s.fehler = Schraubenfehler::undefiniert;
    return s;
}

Schraubenergebnis<Grenzkräfte> rechneschraubengrenzkräfte(float d, float FV, Schraubengüte güte,
                                                          float alpha, float phin, int nb,
                                                          bool v2025) {
    Schraubenergebnis<Grenzkräfte> g;
    const std::optional<float> fyb = streckgrenze(güte, d, v2025);
    if (!fyb) {
        g.fehler = Schraubenfehler::güte;
        return g;
    }
    if (!(phin > 0 && phin < 1)) {
        g.fehler = Schraubenfehler::lastfaktor;
        return g;
    }
    Grenzkräfte& w = g.werte;
    w.fyb = *fyb;
    const float gamma = v2025 ? 1.045f : 1.001f;
    w.alpha = alpha;
    const float Fy = sucheSpannungsquerschnitt(d) * w.fyb / 1000.0f;
    w.FVmax = vorspannungsgrenze(Fy, alpha);
    w.K = gruppenstreuung(alpha, nb);
    const std::array<float, 2> streuung{alpha, w.K};
    for (std::size_t i = 0; i < 2; ++i) {
        const float Fmax = FV * (1.0f + streuung[i]), Fmin = FV * (1.0f - streuung[i]);
        w.Ft1[i] = (Fy / gamma - Fmax) / phin;
        w.Ft2[i] = Fmin / gamma / (1.0f - phin);
    }
    for (float wert : {w.FVmax, w.K, w.Ft1[0], w.Ft1[1], w.Ft2[0], w.Ft2[1]}) {
        if (!endlich(wert)) g.fehler = Schraubenfehler::undefiniert;
    }
    return g;
}

Schraubenergebnis<Schraubenwerte> rechneschraubenwerte(const Schraubeneingaben& e) {
    Schraubenergebnis<Schraubenwerte> w;
    const std::optional<Schraubengüte> güte = gütelesen(e.güte);
    const std::optional<float> alpha = listenzahl(e.vorlast), n = listenzahl(e.lasteinleitung);
    if (!güte || !alpha || !n) {
        w.fehler = Schraubenfehler::liste;
        return w;
    }
    const auto s = rechneschraubensteifigkeit(e.maße, e.variante, e.gewinde, *n);
    w.werte.steifigkeit = s.werte;
    if (!s.ok()) {
        w.fehler = s.fehler;
        return w;
    }
    const auto g =
        rechneschraubengrenzkräfte(e.maße.d, e.FV, *güte, *alpha, s.werte.phin, e.nb, e.v2025);
    w.werte.grenzen = g.werte;
    w.fehler = g.fehler;
    return w;
}

}  // namespace torvel::project
