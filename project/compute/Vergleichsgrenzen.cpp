#include "project/compute/Vergleichsgrenzen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace torvel::project {

bool alleendlich(std::initializer_list<double> werte) {
    return std::all_of(werte.begin(), werte.end(), [](double x) { return std::isfinite(x); });
}

float punktwert(std::span<const float> werte, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < werte.size() ? werte[static_cast<std::size_t>(i)]
                                                                : 0.0f;
}

float grenzspannungrechnen(float fy) { return static_cast<float>(static_cast<double>(fy) / 1.045); }

float vergleichsspannungrechnen(float sigma, float tau) {
    const double s = sigma, t = tau;
    return static_cast<float>(std::sqrt(s * s + 3 * t * t));
}

float schwächsteplattengrenze(std::initializer_list<float> fy) {
    float m = 0;
    for (const float f : fy)
        if (f > 0 && (m == 0 || f < m)) m = f;
    return grenzspannungrechnen(m);
}

void Vergleichsgruppe::nimm(float f, float svm, int i) {
    grenze = f;
    if (svm > größt) größt = svm, punkt = static_cast<int16_t>(i);
}

void gruppenangleichen(std::span<Vergleichsgruppe> g) {
    for (std::size_t a = 0; a < g.size(); ++a)
        for (std::size_t b = a + 1; b < g.size(); ++b) {
            Vergleichsgruppe& x = g[a];
            Vergleichsgruppe& y = g[b];
            if (x.grenze != y.grenze) continue;
            if (x.größt >= y.größt)
                y.größt = x.größt, y.punkt = x.punkt;
            else
                x.größt = y.größt, x.punkt = y.punkt;
        }
}

}  // namespace torvel::project
