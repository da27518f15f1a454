#include "solo/compute/analyse/Wind.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace torvel::solo {

using core::Krantyp;

Windergebnis auflagerkräfte(const Winddaten& d, Schnittkrafttabelle& T) {
    Windergebnis aus;
    const double L = d.L;
    const double x = d.x;
    auto plus = [&](int c, int r, double v) { T(c, r) = static_cast<float>(T(c, r) + v); };

    const float w = static_cast<float>(0.625 * d.v3 * static_cast<double>(d.v3));
    const float B = static_cast<float>(static_cast<double>(d.cabrücke) * w * d.h / 1000000.0);
    aus.gesamtwindlast =
        static_cast<float>((L + d.kragarm1 + static_cast<double>(d.kragarm2)) * B / 1000.0);
    T(5, 11) = static_cast<float>((0.5 * B * x * x - 0.5 * B * L * x) / 1000.0);
    T(1, 11) = static_cast<float>((0.5 * B * L - B * x) / 1000.0);

    const float Fl =
        static_cast<float>(static_cast<double>(d.lastwindfläche) * d.calast * w / 1000.0);
    aus.gesamtwindlast = static_cast<float>(aus.gesamtwindlast + static_cast<double>(Fl));
    const float W = static_cast<float>(static_cast<double>(Fl) / d.anzahlkatzen);

    for (int k = 0; k < d.anzahlkatzen; ++k) {
        const float S =
            static_cast<float>(static_cast<double>(d.katzwindfläche[k]) * d.cabrücke * w / 1000.0);
        aus.gesamtwindlast = static_cast<float>(aus.gesamtwindlast + static_cast<double>(S));
        if (d.maßgebendekatze == k && d.krantyp != Krantyp::einträgerWinkelkatze)
            aus.kippterm = static_cast<float>(0.5 * (static_cast<double>(d.katzl7[k]) * S +
                                                     static_cast<double>(d.lasthöhe[k]) * W));
        const float a =
            static_cast<float>((static_cast<double>(d.radort[k][3][2]) + d.radort[k][3][1]) * 0.5);
        const double O = d.krantyp != Krantyp::einträgerWinkelkatze
                             ? static_cast<double>(d.katzl7[k]) + d.d
                             : d.d + (static_cast<double>(d.katzl7[k]) - d.h);
        const double P = d.krantyp != Krantyp::einträgerWinkelkatze
                             ? static_cast<double>(d.lasthöhe[k]) + d.d
                             : d.d + (static_cast<double>(d.lasthöhe[k]) - d.h);
        // Simple beam: left of the trolley the left reaction, right of it that less the force.
        for (const auto& [kraft, hebel] : {std::pair{S, O}, std::pair{W, P}}) {
            if (x < a) {
                const float f = static_cast<float>(2.0 * kraft / L);
                plus(5, 11, -(L - a) * x * f);
                plus(1, 11, (L - a) * f);
                plus(3, 11, -hebel * ((L - a) * f));
            } else {
                const float f = static_cast<float>(2.0 * (static_cast<double>(a) * kraft) / L);
                plus(5, 11, -(L - x) * f);
                plus(1, 11, -static_cast<double>(f));
                plus(3, 11, hebel * f);
            }
        }
    }

    T(5, 12) = -T(5, 11);
    T(1, 12) = -T(1, 11);
    T(3, 12) = -T(3, 11);

    const float c = static_cast<float>(std::cos(static_cast<double>(d.e)));
    const float s = static_cast<float>(std::sin(static_cast<double>(d.e)));
    for (int j : {11, 12}) {
        const double q1 = T(1, j), q2 = T(2, j), m4 = T(4, j), m5 = T(5, j);
        T(1, j) = static_cast<float>(c * q1 + s * q2);
        T(2, j) = static_cast<float>(c * q2 - s * q1);
        T(4, j) = static_cast<float>(c * m4 + s * m5);
        T(5, j) = static_cast<float>(c * m5 - s * m4);
    }
    return aus;
}

}  // namespace torvel::solo
