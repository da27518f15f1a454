#include "solo/compute/traeger/Traegerschraeglauf.h"

#include <cmath>

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

// Either end carriage can guide on wheel flanges; the suspension crane's end carriages both
// take the guide force in their own proofs.
bool beideführen(const Trägerschräglauf& s) {
    return s.führung == 0 || s.krantyp == Krantyp::einträgerHängekran;
}

// The wheels' places along the rail from the connection's centre [mm]: wheels 1 and 3, and 2
// and 4; the guide point before the leading wheels (2 and 4 in travel +X, 1 and 3 in −X), at
// the wheel on flanges, half the guide width out with rollers.
struct Orte {
    double rad13 = 0, rad24 = 0, führung = 0;
};
Orte orte(const Trägerschräglauf& s, int16_t richtung) {
    Orte o;
    const double L = s.radstand;
    if (s.symmetrisch) {
        o.rad13 = -L / 2;
        o.rad24 = L / 2;
    } else {
        const double b = static_cast<double>(s.SR) + s.ylage;
        o.rad13 = -b;
        o.rad24 = L - b;
    }
    const double rolle = s.führung != 0 ? (static_cast<double>(s.führungsweite) - L) / 2 : 0.0;
    o.führung = richtung == 1 ? o.rad24 + rolle : o.rad13 - rolle;
    return o;
}

}  // namespace

std::vector<Schräglaufvariante> schräglaufvarianten(const Trägerschräglauf& s) {
    std::vector<int16_t> führend{1, 2};
    if (!beideführen(s)) führend = {s.führung};
    std::vector<Schräglaufvariante> v;
    for (const int16_t richtung : {1, 2})
        for (const int16_t lage : {1, 2})
            for (const int16_t f : führend)
                for (const int16_t sinn : {1, -1})
                    v.push_back({richtung, lage, f, sinn, führend.size() > 1});
    return v;
}

Endkräfte endkräfte(const Trägerschräglauf& s, const Schräglaufvariante& v, int16_t kopfträger) {
    const auto& y = s.tabelle[v.richtung == 2 ? 1 : 0][v.lage == 2 ? 2 : 1];
    const Orte o = orte(s, v.richtung);
    const int erstes = kopfträger == 1 ? 1 : 3;
    Endkräfte e;
    e.F = static_cast<double>(y[erstes]) + y[erstes + 1];
    e.M = o.rad13 * y[erstes] + o.rad24 * y[erstes + 1];
    if (kopfträger == v.führungskraft) {
        e.F += y[5];
        e.M += o.führung * y[5];
    }
    return e;
}

void trägerschräglaufzeile(const Trägerschräglauf& s, const Schräglaufvariante& v,
                           Schnittkrafttabelle& T) {
    const Endkräfte e1 = endkräfte(s, v, 1), e2 = endkräfte(s, v, 2);
    const double l = s.stützweite, y = s.schnittort, sinn = v.sinn;
    // The girder's moment runs from M1 at end carriage 1 to −M2 at end carriage 2; their sum
    // over the span is the shear. Without coupling the skewing forces balance on their own
    // (M1 = −M2 but for rounding).
    const bool schub = s.gekoppelt && l > 0;
    const double Mz = schub ? e1.M * (1 - y / l) - e2.M * (y / l) : e1.M;
    const double Qy = schub ? (e1.M + e2.M) / l : 0.0;
    const double c = std::cos(static_cast<double>(s.psi)),
                 sn = std::sin(static_cast<double>(s.psi));
    for (int k = 0; k < Schnittkrafttabelle::komponenten; ++k) T(k, schräglaufzeile) = 0;
    T(0, schräglaufzeile) = static_cast<float>(sinn * e2.F);
    T(1, schräglaufzeile) = static_cast<float>(sinn * c * Qy);
    T(2, schräglaufzeile) = static_cast<float>(-sinn * sn * Qy);
    T(4, schräglaufzeile) = static_cast<float>(sinn * sn * Mz);
    T(5, schräglaufzeile) = static_cast<float>(sinn * c * Mz);
}

}  // namespace torvel::solo::statik
