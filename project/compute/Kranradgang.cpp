#include "project/compute/Kranradgang.h"

#include <cmath>
#include <limits>

namespace torvel::project {

namespace {

void setze(float& ziel, double wert) {
    const float f = static_cast<float>(wert);
    if (std::isfinite(f)) ziel = f;
}

}  // namespace

Kranfahrprofil kranfahrgesetz(float kranweg, float vmax, float acc, float vmaxka, float accka) {
    Kranfahrprofil p;
    auto& g = p.gesetz;
    p.weg = kranweg * 1000;
    g.vK = vmax / 60 * 1000;
    g.vT = vmaxka / 60 * 1000;
    g.aK = acc * 1000;
    g.aT = accka * 1000;
    setze(g.taK, g.vK / g.aK);
    setze(g.taT, g.vT / g.aT);
    g.saK = static_cast<float>(static_cast<double>(g.taK) * g.taK * (g.aK * 0.5f));
    g.saT = static_cast<float>(static_cast<double>(g.taT) * g.taT * (g.aT * 0.5f));
    g.scK = p.weg - 2 * g.saK;
    setze(g.tcK, g.scK / g.vK);
    if (2 * g.saK > p.weg) {
        g.scK = 0;
        g.tcK = 0;
        g.saK = p.weg / 2;
        setze(g.taK, std::sqrt(p.weg / g.aK));
    }
    return p;
}

bool kombinationzählt(int16_t anzahlkatzen, int c, bool dreiBeiZwei) {
    if (anzahlkatzen <= 1) return c == 0;
    if (anzahlkatzen == 2) return c == 0 || c == 1 || c == 3 || (dreiBeiZwei && c == 5);
    return true;
}

float spielgewicht(const Arbeitsspiellisten& fahrten, int16_t anzahlkatzen, bool dreiBeiZwei) {
    double summe = 0;
    for (int c = 0; c < 6; ++c)
        if (kombinationzählt(anzahlkatzen, c, dreiBeiZwei))
            for (const auto& q : fahrten[c]) summe += q[3];
    float omega = 0;
    setze(omega, 1 / summe);
    return omega;
}

void setzeschritte(int32_t& ziel, float weg, float schritt) {
    const float q = weg / schritt;
    if (!std::isfinite(q)) return;
    const double ganz = std::floor(static_cast<double>(q));
    if (ganz < std::numeric_limits<int32_t>::min() || ganz > std::numeric_limits<int32_t>::max())
        return;
    ziel = static_cast<int32_t>(ganz);
}

Schienenteilung schienenteilung(float weg, float radstand) {
    Schienenteilung t;
    t.weg = weg;
    while (true) {
        const float q = weg / (radstand / t.kR);
        if (q <= 100 - t.kR) break;
        if (--t.kR == 0) {
            t.kR = 1;
            t.weg = 99 * radstand;
            break;
        }
    }
    return t;
}

}  // namespace torvel::project
