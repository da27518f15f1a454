#include "solo/compute/traeger/Winkellokalbefund.h"

#include <cmath>

#include "project/compute/Lokalspannung.h"
#include "project/compute/Vergleichsgrenzen.h"

namespace torvel::solo {

std::array<float, 4> winkellokalrechnen(const Winkellokalwerte& w) {
    const project::Flanschspannungen& f = w.flansch;
    const double F = w.radkraft;
    const double s7 = project::punktwert(w.sigma, 7), s8 = project::punktwert(w.sigma, 8);
    const double b = w.gurtbreite, a = w.stegabstand;
    const auto rho = static_cast<float>(
        w.randabstand / (w.zusatzbreite == 0 ? (b - a) / 2 : w.zusatzbreite + b - a));
    // Global stress under the wheel, between the edge and the web.
    const auto se = static_cast<float>(s8 - (s8 - s7) * rho);
    std::array<float, 4> P{};
    P[2] = static_cast<float>(std::abs(0.75 * F * f.sigmax2 - s8));
    P[1] = project::lokalvergleich(static_cast<float>(se + 0.75 * F * f.sigmax1),
                                   static_cast<float>(0.75 * F * f.sigmay1));
    P[0] = project::lokalvergleich(static_cast<float>(s7 + 0.75 * F * f.sigmax0),
                                   static_cast<float>(0.75 * F * f.sigmay0));
    if (f.sigmaz3 != 0) P[3] = static_cast<float>(F * f.sigmaz3);
    return P;
}

Winkellokalbefund winkellokalbefund(const Winkellokalwerte& w) {
    Winkellokalbefund b;
    b.P = winkellokalrechnen(w);
    const float g8 = project::punktwert(w.grenzspannung, 8);
    b.grenze = {project::punktwert(w.grenzspannung, 7), g8, g8,
                project::grenzspannungrechnen(w.fysteg)};
    b.mitsteg = w.flansch.sigmaz3 != 0;
    for (std::size_t p = 0; p < 4; ++p)
        if ((p != 3 || b.mitsteg) && !project::lokalhält(static_cast<int>(p), b.P[p], b.grenze[p]))
            b.versagt = true;
    return b;
}

}  // namespace torvel::solo
