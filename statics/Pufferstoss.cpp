#include "statics/Pufferstoss.h"

#include <cmath>

namespace torvel::statics {

Pufferstand pufferstand(float E, float xi, float c) {
    Pufferstand s;
    s.u = std::pow(E / (xi * c), xi);
    s.F = c * std::pow(s.u, 1.0f / xi - 1.0f);
    return s;
}

Kranpufferstoß kranpufferstoß(float m, float ml, bool starr, float e, float xi, float c) {
    float W = m * e;
    if (starr) W = W + e * ml;
    W = W / 2.0f;
    const Pufferstand s = pufferstand(W, xi, c);
    const float masse = starr ? m + ml : m;
    Kranpufferstoß k;
    k.F = s.F / 1000.0f;
    k.u = s.u;
    k.verzögerung = masse > 0 ? 2.0f * k.F / masse * 1000.0f : 0.0f;
    return k;
}

}  // namespace torvel::statics
