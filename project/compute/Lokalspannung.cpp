#include "project/compute/Lokalspannung.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/Querschnittscode.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::project {

namespace {

float punkt(std::span<const float> v, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return v[static_cast<std::size_t>(i)];
}

}  // namespace

float lokalvergleich(double sx, double sy) {
    return static_cast<float>(statics::zweiachsigevergleichsspannung(sx, sy));
}

float lokalnachweiswert(int p, float t) { return p == 2 ? std::abs(t) : t; }

bool lokalhält(int p, float t, float grenze) {
    return grenze > 0 && std::isfinite(grenze) && std::isfinite(t) &&
           lokalnachweiswert(p, t) <= grenze;
}

Lokaltabelle lokalspannungenrechnen(const Lokalspannungswerte& w) {
    Lokaltabelle T{};
    const Flanschspannungen& f = w.flansch;
    for (int h = 1; h <= 2; ++h) {
        const double F = h == 1 ? w.radlast1 : w.radlast2;
        const int rand = h == 1 ? 1 : 5;
        int steg = rand + 1;
        auto r = static_cast<float>(w.katzLi /
                                    ((static_cast<double>(w.ugurtbreite) - w.schottbreite) / 2));
        if (core::jenseitsBlechkasten(w.qtyp)) steg = 2;
        if (core::gewalzterSteg(w.qtyp)) {
            steg = w.stegpunkt;
            r = static_cast<float>(w.katzLi / (static_cast<double>(w.ugurtbreite) / 2));
        }
        const double sr = punkt(w.sigma, rand), ss = punkt(w.sigma, steg);
        // Global stress under the wheel, between the edge and the web.
        const auto se = static_cast<float>(sr - (sr - ss) * r);
        auto& t = T[static_cast<std::size_t>(h)];
        t[2] = static_cast<float>(sr + 0.75 * F * f.sigmax2);
        t[1] = lokalvergleich(static_cast<float>(se + 0.75 * F * f.sigmax1),
                              static_cast<float>(0.75 * F * f.sigmay1));
        t[0] = lokalvergleich(static_cast<float>(ss + 0.75 * F * f.sigmax0),
                              static_cast<float>(0.75 * F * f.sigmay0));
        if (f.sigmaz3 != 0) t[3] = static_cast<float>(F * f.sigmaz3);
    }
    return T;
}

Lokalbefund lokalbefund1(const Lokalspannungswerte& w, bool nurMax) {
    Lokalbefund b;
    b.T = lokalspannungenrechnen(w);
    const float g1 = punkt(w.grenzspannung, 1);
    b.grenze = {punkt(w.grenzspannung, 2), g1, g1, grenzspannungrechnen(w.fysteg1)};
    const bool mitsteg = w.flansch.sigmaz3 != 0;
    const int K = core::gewalzterSteg(w.qtyp) || core::jenseitsBlechkasten(w.qtyp) ? 2 : 3;
    for (int h = 1; h <= 2; ++h) {
        const auto& t = b.T[static_cast<std::size_t>(h)];
        const auto& andere = b.T[static_cast<std::size_t>(3 - h)];
        if (nurMax) {
            bool übertroffen = true;
            for (int p = 0; p <= K; ++p)
                übertroffen = übertroffen && std::abs(andere[p]) > std::abs(t[p]);
            for (int p = 0; p <= 3; ++p)
                if (p != 3 || mitsteg) übertroffen = übertroffen && lokalhält(p, t[p], b.grenze[p]);
            if (übertroffen) continue;
        }
        b.hälfte[static_cast<std::size_t>(h)] = true;
        for (int p = 0; p <= 3; ++p) {
            const bool hält = lokalhält(p, t[p], b.grenze[p]);
            const bool gedruckt = (p != 3 || mitsteg) &&
                                  (!hält || !nurMax || !(std::abs(andere[p]) > std::abs(t[p])));
            b.gedruckt[static_cast<std::size_t>(h)][static_cast<std::size_t>(p)] = gedruckt;
            if (gedruckt && !hält) b.versagt = true;
        }
    }
    return b;
}

}  // namespace torvel::project
