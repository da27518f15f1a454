#include "duo/compute/traeger/Huellkurven.h"

#include <algorithm>

namespace torvel::duo::statik {
namespace {

constexpr int satz = 3;  // wheel-load set of the envelope

float radlast(const project::Katzwerte& k, int rad) { return k.radlast[rad][satz]; }

// A trolley hanging on both bottom flanges of the girder carries half its load on each.
bool hälfte(const project::Katzwerte& k) { return k.katzLa > 0; }

// Steps shared by both routines: the candidate wheels of the bridge and the tilt shares.
// hubanteil gives the factor of the hoist load in the comparison sum of a trolley. The
// governing trolley, or none.
template <class Hubanteil>
const project::Katzwerte* suche(Maßgebendesrad& m, int16_t brücke,
                                std::span<const project::Katzwerte> katzen, float katzspur,
                                bool minusbeibrücke2, Hubanteil hubanteil) {
    const int w1 = brücke == 2 ? 3 : 1, w2 = w1 + 1, p = brücke == 2 ? -2 : 2;
    float größtes = 0, G2 = 0, Q2 = 0;
    const project::Katzwerte* maßgebend = nullptr;
    for (std::size_t t = 0; t < katzen.size(); ++t) {
        const project::Katzwerte& k = katzen[t];
        const int kandidaten[4][2] = {{w1, w1 + 4}, {w1, w1 + 8}, {w2, w2 + 4}, {w2, w2 + 8}};
        for (const auto& [w, h] : kandidaten) {
            const float V =
                static_cast<float>(radlast(k, w) + hubanteil(k) * k.fi2 * double(radlast(k, h)));
            if (V > größtes) {
                größtes = V;
                m.G = radlast(k, w);
                G2 = radlast(k, w + p);
                m.Q = radlast(k, h);
                Q2 = radlast(k, h + p);
                m.D = k.katzraddm;
                m.k = static_cast<int16_t>(t);
                maßgebend = &k;
            }
        }
    }
    if (maßgebend && katzspur != 0) {
        const double vorzeichen = (brücke == 2) == minusbeibrücke2 ? -1.0 : 1.0;
        m.dG = static_cast<float>(vorzeichen * maßgebend->katzL7 * (double(m.G) + G2) /
                                  (9.81 * katzspur));
        m.dQ = static_cast<float>(vorzeichen * maßgebend->KatzL9 * (double(m.Q) + Q2) /
                                  (9.81 * katzspur));
    }
    return maßgebend;
}

}  // namespace

Maßgebendesrad hüllkurveträger(int16_t brücke, std::span<const project::Katzwerte> katzen,
                               float schienenhöhe, float gurtdicke, float katzspur) {
    Maßgebendesrad m;
    suche(m, brücke, katzen, katzspur, true, [](const project::Katzwerte&) { return 1.0; });
    const double l = std::min(0.1 * m.D, 50.0);
    m.l = static_cast<float>(l + 2.0 * (double(schienenhöhe) + gurtdicke));
    m.s = 1;
    return m;
}

Maßgebendesrad hüllkurveflansch(int16_t brücke, std::span<const project::Katzwerte> katzen,
                                float katzspur) {
    Maßgebendesrad m;
    const project::Katzwerte* k =
        suche(m, brücke, katzen, katzspur, false,
              [](const project::Katzwerte& k) { return hälfte(k) ? 0.5 : 1.0; });
    m.s = k && hälfte(*k) ? 0.5f : 1.0f;
    return m;
}

}  // namespace torvel::duo::statik
