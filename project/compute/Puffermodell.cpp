#include "project/compute/Puffermodell.h"

#include <cmath>

#include "project/files/Antriebsleser.h"
#include "statics/Pufferstoss.h"

namespace torvel::project {

Pufferpunkt pufferkennlinie(float E, float Fmax, float Umax, float xi) {
    Pufferpunkt p;
    p.gültig = xi > 0 && Umax > 0 && Fmax > 0;
    // Without a characteristic the power law has no constant.
    if (!p.gültig || !(E > 0)) return p;
    const statics::Pufferstand s = statics::pufferstand(E, xi, pufferkonstante(Fmax, Umax, xi));
    p.u = s.u;
    p.F = s.F;
    if (!std::isfinite(p.F) || !std::isfinite(p.u)) p = Pufferpunkt{};
    return p;
}

float stoßenergie(float vmax, float vproz) {
    const float v = vmax * vproz / 6000.0f;
    return 0.5f * v * v;
}

float pufferenergie(float m1, float m2, float mh, int16_t starr, float e, int16_t fall,
                    bool zweipuffer) {
    float E = (m1 + m2) * e;
    if (fall == 2) E = (m1 / 2 + m2) * e;
    if (starr == 1) E = E + mh * e;
    if (fall == 3) E = (m1 / 2) * e;
    if (fall == 0 || (zweipuffer && fall == 1)) E = E / 2;
    return E;
}

float pufferkonstante(float Fmax, float umax, float xi) {
    return static_cast<float>(
        Fmax * 1000 / std::pow(static_cast<double>(umax / 1000), static_cast<double>(1 / xi - 1)));
}

float pufferfi7(float xi) {
    double fi7 = 1.25;
    if (xi > 0.5f) fi7 = 1.25 + 0.7 * (xi - 0.5);
    return static_cast<float>(fi7);
}

Puffer kranpuffer(const Antriebswerte& a) { return {a.vmax, a.vpuffer, a.fpumax, a.uMax, a.schi}; }

Puffer katzpuffer(const Antriebswerte& a) {
    return {a.vmaxka, a.vpuffer, a.fpumaxka, a.umaxka, a.schika};
}

namespace {
float verzögerung(float kraft, float m) {
    return m > 0 ? static_cast<float>(1000.0 * kraft / m) : 0.0f;
}
}  // namespace

Pufferanprall pufferanprall(const Puffer& p, float m) {
    const Pufferpunkt punkt =
        pufferkennlinie(stoßenergie(p.vmax, p.vpuffer) * m, p.Fmax, p.umax, p.xi);
    Pufferanprall a;
    a.kraft = punkt.F / 1000.0f;
    a.weg = 1000.0f * punkt.u;
    a.verzögerung = verzögerung(a.kraft, m);
    a.fi7 = pufferfi7(p.xi);
    return a;
}

Katzpufferkraft pufferkraftberechnen(const Puffer& p, int16_t starreführung, float m, float mlast) {
    const float E =
        pufferenergie(m, 0, mlast, starreführung, stoßenergie(p.vmax, p.vpuffer), 0, true);
    const Pufferpunkt punkt = pufferkennlinie(E, p.Fmax, p.umax, p.xi);
    return {-punkt.F, pufferfi7(p.xi), 1000.0f * punkt.u};
}

Pufferanprall pufferkraftmehrmassen(const Puffer& p, int16_t starreführung, float L,
                                    float gesamtmasse, float gesamtkatzmasse,
                                    std::span<const Pufferkatze> katzen) {
    float m = (gesamtmasse - gesamtkatzmasse) / 2;
    for (const Pufferkatze& k : katzen) {
        const float x = (k.x1 + k.x2) / 2;
        const float anteil = L > 0 ? (L - x) / L : 0.0f;
        m = m + anteil * k.masse;
        if (starreführung == 1) m = m + anteil * k.lastmasse;
    }
    return pufferanprall(p, m);
}

Pufferanprall kranpufferC4(const Puffer& p, int16_t starreführung, float gesamtmasse,
                           float gesamtlastmasse) {
    Pufferanprall a;
    a.fi7 = pufferfi7(p.xi);
    // Without a characteristic the power law has no constant.
    if (!(p.xi > 0 && p.umax > 0 && p.Fmax > 0)) return a;
    const statics::Kranpufferstoß s = statics::kranpufferstoß(
        gesamtmasse, gesamtlastmasse, starreführung == 1, stoßenergie(p.vmax, p.vpuffer), p.xi,
        pufferkonstante(p.Fmax, p.umax, p.xi));
    if (!(s.u > 0) || !std::isfinite(s.F) || !std::isfinite(s.u) || !std::isfinite(s.verzögerung))
        return a;
    a.kraft = s.F;
    a.weg = 1000.0f * s.u;
    a.verzögerung = s.verzögerung;
    return a;
}

Pufferwegbefund pufferwegprüfen(float weg, float grenze) {
    Pufferwegbefund b;
    b.gültig = std::isfinite(weg) && std::isfinite(grenze);
    b.hält = b.gültig && weg <= grenze;
    return b;
}

}  // namespace torvel::project
