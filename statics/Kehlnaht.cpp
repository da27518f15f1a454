#include "statics/Kehlnaht.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "statics/Vergleichsspannung.h"

namespace torvel::statics {

namespace {

bool alleendlich(std::initializer_list<double> werte) {
    return std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); });
}

}  // namespace

std::span<const int16_t> nahtpunkte(core::Querschnittscode qtyp, int16_t punktanzahl,
                                    int16_t (&puffer)[2]) {
    if (core::überEinfachenKästen(qtyp) && core::einzellig(qtyp)) {
        puffer[0] = 3, puffer[1] = 7;
        return {puffer, 2};
    }
    puffer[0] = core::zweizellig(qtyp) ? static_cast<int16_t>(punktanzahl - 3) : int16_t{3};
    return {puffer, 1};
}

Naht2025 naht2025rechnen(float tau, float fy, float fw, float a, float t, float l, float F) {
    return naht2025grenzrechnen(tau, widerstandsgrenzerechnen(fy), fw, a, t, l, F);
}

Naht2025 naht2025grenzrechnen(float tau, float grenze, float fw, float a, float t, float l,
                              float F) {
    Naht2025 n;
    n.gültig = a > 0 && l > 0 && grenze > 0 && fw > 0 && t > 0 && alleendlich({tau, F, grenze});
    if (!n.gültig) {
        n.versagt = true;
        return n;
    }
    n.parallel = static_cast<float>(static_cast<double>(t) / a * tau);
    n.senkrecht = static_cast<float>(-0.70710678 * 1000 * F / (static_cast<double>(l) * a));
    const double s = n.senkrecht, p = n.parallel;
    n.sigmav = static_cast<float>(nahtvergleichsspannung(s, p));
    n.grenze = grenze;
    n.gültig = alleendlich({n.parallel, n.senkrecht, n.sigmav});
    n.versagt = !n.gültig || std::abs(n.senkrecht) > n.grenze || n.sigmav > fw;
    return n;
}

Naht2025 stegnaht2025rechnen(float tau, float fy, float fw, float a, float t, float l, float F) {
    return stegnaht2025grenzrechnen(tau, widerstandsgrenzerechnen(fy), fw, a, t, l, F);
}

Naht2025 stegnaht2025grenzrechnen(float tau, float grenze, float fw, float a, float t, float l,
                                  float F) {
    // The perpendicular stress keeps the sign of the load and is proved with it.
    Naht2025 n = naht2025grenzrechnen(tau, grenze, fw, a, t, l, -F);
    if (n.gültig) n.versagt = n.senkrecht > n.grenze || n.sigmav > fw;
    return n;
}

Naht2025 profilnaht2025rechnen(float tau, float fy1, float fy2, float fw, float a, float t1,
                               float t2, float l, float F) {
    return profilnaht2025grenzrechnen(tau, widerstandsgrenzerechnen(std::min(fy1, fy2)), fw, a, t1,
                                      t2, l, F);
}

Naht2025 profilnaht2025grenzrechnen(float tau, float grenze, float fw, float a, float t1, float t2,
                                    float l, float F) {
    Naht2025 n;
    const float tmin = std::min(t1, t2);
    const float aw = std::min(tmin, a);
    n.gültig = aw > 0 && l > 0 && grenze > 0 && fw > 0 && alleendlich({tau, F, grenze});
    if (!n.gültig) {
        n.versagt = true;
        return n;
    }
    const auto faktor = static_cast<float>(static_cast<double>(tmin) / aw);
    n.parallel = static_cast<float>(static_cast<double>(tau) * faktor);
    n.senkrecht = static_cast<float>(-1000.0 * F / (static_cast<double>(l) * aw));
    const double s = n.senkrecht, p = n.parallel;
    n.sigmav = static_cast<float>(vergleichsspannung(s, p));
    n.grenze = grenze;
    n.gültig = alleendlich({n.parallel, n.senkrecht, n.sigmav});
    n.versagt = !n.gültig || std::abs(n.senkrecht) > n.grenze || n.sigmav > fw;
    return n;
}

}  // namespace torvel::statics
