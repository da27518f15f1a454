#include "project/compute/Vergleichsgrenzen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/Querschnittscode.h"

namespace torvel::project {

bool alleendlich(std::initializer_list<double> werte) {
    return std::all_of(werte.begin(), werte.end(), [](double x) { return std::isfinite(x); });
}

float punktwert(std::span<const float> werte, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < werte.size() ? werte[static_cast<std::size_t>(i)]
                                                                : 0.0f;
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

namespace {

struct Punktrahmen {
    core::Querschnittscode c;  // the plain form
    int16_t n = 0, e = 0;
};

// The codes from the equal-web boxes to the rolled-web girders (31 to 99), whose last point
// carries the secondary stress.
bool mitSekundärpunkt(core::Querschnittscode c) {
    return core::überEinfachenKästen(c) && core::vorWalzprofilen(c);
}

Punktrahmen rahmen(core::Querschnittscode qtyp, int16_t punktanzahl) {
    Punktrahmen r{core::grundform(qtyp), punktanzahl, 0};
    if (core::hProfilObergurt(qtyp)) r.n = static_cast<int16_t>(punktanzahl - 2);
    // The plain boxes with St5 take the top-flange limit at its point.
    if (core::grundkasten(r.c) && core::steifenInGebrauch(r.c)[5])
        r.e = static_cast<int16_t>(r.c.wert() - 6);
    if (core::überEinfachenKästen(r.c) || core::untergurtkastenOderKeiner(r.c)) r.e = r.n;
    if (core::zweizellig(qtyp)) r.e = static_cast<int16_t>(r.n - 4);
    r.n = std::min<int16_t>(r.n, 20);
    return r;
}

// The limit a point is proved against.
float eigengrenze(const Vergleichsspannungswerte& w, const Punktrahmen& r, int i) {
    float g = schwächsteplattengrenze(
        {w.fyug, w.fyog, w.fysteg1, w.fysteg2, w.fyprofil, w.fyog3, w.fysteg3});
    const core::Querschnittscode q = w.qtyp;
    if (i == 1 || i == 5) g = grenzspannungrechnen(w.fyug);
    if (i == 2 || i == 3 || i == 9 || i == 11) g = grenzspannungrechnen(w.fysteg1);
    if (i == 3 && core::hProfilObergurt(q)) g = grenzspannungrechnen(w.fyprofil);
    if (i == 12 || i == 10 || i == 7 || (i == 6 && core::einzellig(q)))
        g = grenzspannungrechnen(w.fysteg2);
    if (i == 4 || i == 8 || i == r.e) g = grenzspannungrechnen(w.fyog);
    if (i == 4 && core::hProfilObergurt(q)) g = grenzspannungrechnen(w.fyprofil);
    if (core::zweizellig(q)) {
        if (r.n == i + 3 || i == 6) g = grenzspannungrechnen(w.fysteg3);
        if (r.n == i + 2) g = grenzspannungrechnen(w.fyog3);
        if (r.n == i + 1 || i == r.n) g = grenzspannungrechnen(w.fysteg2);
    }
    return g;
}

std::array<bool, 21> auswahl(const Vergleichsspannungswerte& w, const Punktrahmen& r,
                             std::span<float> grenzspannung) {
    std::array<bool, 21> flag{};
    std::array<Vergleichsgruppe, 5> g{};
    const core::Querschnittscode q = w.qtyp;
    auto schritt = [&](int k, int i, float svm, float fRd) {
        grenzspannung[static_cast<std::size_t>(i)] = fRd;
        if (svm > fRd) flag[i] = true;
        g[k].nimm(fRd, svm, i);
    };
    for (int i = 1; i <= r.n; ++i) {
        flag[i] = mitSekundärpunkt(r.c) && i == r.n;
        const float svm = vergleichsspannungrechnen(punktwert(w.sigma, i), punktwert(w.tau, i));
        bool weiter = true;
        if (i == 1 || i == 5) {
            schritt(1, i, svm, grenzspannungrechnen(w.fyug));
            weiter = false;
        } else if (i == 4 || i == 8 || i == r.e) {
            schritt(2, i, svm, grenzspannungrechnen(w.fyog));
            if (core::obergurtprofilband(q) && i == 4)
                flag[4] = true;
            else
                weiter = false;
        }
        if (weiter) {
            if (i == 2 || i == 3 || i == 9 || i == 11)
                schritt(3, i, svm, grenzspannungrechnen(w.fysteg1));
            else if (i == 7 || i == 10 || i == 12 || (i == 6 && core::einzellig(q)) ||
                     (core::zweizellig(q) && (i == r.n - 1 || i == r.n)))
                schritt(4, i, svm, grenzspannungrechnen(w.fysteg2));
        }
        // A point above its own limit is always printed, whichever group it falls in.
        if (svm > eigengrenze(w, r, i) || !std::isfinite(svm)) flag[i] = true;
    }
    gruppenangleichen(std::span(g).subspan(1));
    for (int k = 1; k <= 4; ++k) flag[g[k].punkt] = true;
    flag[0] = false;
    return flag;
}

}  // namespace

Vergleichspunkt vergleichspunkt(float sigma, float tau, float grenze) {
    Vergleichspunkt p{sigma, tau, vergleichsspannungrechnen(sigma, tau), grenze};
    p.gültig = grenze > 0 && alleendlich({sigma, tau, p.svm, grenze});
    p.versagt = !p.gültig || p.svm > grenze;
    return p;
}

Vergleichsbefund vergleichsbefund(const Vergleichsspannungswerte& w, bool nurMax,
                                  std::span<float> grenzspannung) {
    Vergleichsbefund b;
    const Punktrahmen r = rahmen(w.qtyp, w.punktanzahl);
    if (r.n < 1 || grenzspannung.size() <= static_cast<std::size_t>(r.n)) return b;
    std::array<bool, 21> flag{};
    if (nurMax)
        flag = auswahl(w, r, grenzspannung);
    else
        std::fill(flag.begin() + 1, flag.begin() + r.n + 1, true);
    b.punkte.resize(static_cast<std::size_t>(r.n) + 1);
    b.gedruckt.assign(flag.begin(), flag.begin() + r.n + 1);
    b.sekundär = mitSekundärpunkt(r.c);
    for (int i = 1; i <= r.n; ++i) {
        if (!flag[i]) continue;
        const float s = punktwert(w.sigma, i), t = punktwert(w.tau, i);
        float& g = grenzspannung[static_cast<std::size_t>(i)];
        g = eigengrenze(w, r, i);
        const Vergleichspunkt& p = b.punkte[static_cast<std::size_t>(i)] = vergleichspunkt(s, t, g);
        b.versagt = p.versagt || b.versagt;
        if (b.sekundär && i == r.n) {
            const double f = grenzspannungrechnen(w.fyog);
            const double g2 = grenzspannung.size() > 2 ? grenzspannung[2] : 0.0;
            const double sek = w.sigmasek;
            b.sigmasek = w.sigmasek;
            b.U = static_cast<float>((s / f) * (s / f) + (sek / f) * (sek / f) - s * sek / (f * f) +
                                     3 * (t / g2) * (t / g2));
            b.ugültig = f > 0 && g2 > 0 && std::isfinite(b.U);
            b.versagt = b.versagt || !b.ugültig || b.U > 1;
        }
    }
    return b;
}

}  // namespace torvel::project
