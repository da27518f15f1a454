#include "solo/compute/analyse/Endwind.h"

namespace torvel::solo {

using core::Krantyp;

void auflagerkräfte2(const Endwinddaten& d, Schnittkrafttabelle& T) {
    auto plus = [&](int c, int r, double v) { T(c, r) = static_cast<float>(T(c, r) + v); };
    const bool hänge = d.krantyp == Krantyp::einträgerHängekran;
    const float qw = static_cast<float>(0.625 * d.v3 * static_cast<double>(d.v3));
    const float H = static_cast<float>(0.5 * d.span);
    const float Lr = static_cast<float>(static_cast<double>(d.span) - d.kragarm1 - d.kragarm2);
    float e = static_cast<float>(d.kthöhe / 2.0);
    if (d.krantyp == Krantyp::einträgerUntergurtkatze && d.ktanschluss == 1) e = -e;
    const float z = static_cast<float>(hänge ? static_cast<double>(d.zsmp) - e - d.h
                                             : static_cast<double>(d.zsmp) - e);
    const float B = static_cast<float>(static_cast<double>(d.cabrücke) * qw * d.h / 1000000.0);
    if (!hänge) {
        T(0, 11) = static_cast<float>(-static_cast<double>(B) * H / 1000.0);
        T(4, 11) = static_cast<float>(-(static_cast<double>(B) * H) * z / 1000.0 / 2.0);
    } else {
        const double t = Lr / 2.0 + (d.kt == 1 ? d.kragarm1 : d.kragarm2);
        T(0, 11) = static_cast<float>(-B * t / 1000.0);
        T(4, 11) = static_cast<float>(-B * t * z / 1000.0 / 2.0);
    }
    float FL = static_cast<float>(static_cast<double>(d.lastwindfläche) * d.calast * qw / 1000.0);
    FL = static_cast<float>(static_cast<double>(FL) / d.anzahlkatzen);
    const int p = d.katzstellung == 0 ? d.kt : d.katzstellung;
    for (int k = 0; k < d.anzahlkatzen; ++k) {
        const float FK =
            static_cast<float>(static_cast<double>(d.katzwindfläche[k]) * d.cabrücke * qw / 1000.0);
        float a = static_cast<float>(
            (static_cast<double>(d.radort[k][p][1]) + d.radort[k][p][2]) * 0.5);
        if (!hänge) {
            const float b = d.kt == 1 ? static_cast<float>(static_cast<double>(d.span) - a) : a;
            plus(0, 11, -(static_cast<double>(FL) + FK) * b / d.span);
            const float RK = static_cast<float>(b * (static_cast<double>(FK) / d.span));
            const float zK = static_cast<float>(-static_cast<double>(e) - d.katzl7[k]);
            plus(4, 11, -static_cast<double>(RK) * zK);
            const float RL = static_cast<float>(b * (static_cast<double>(FL) / d.span));
            const float zL = static_cast<float>(-static_cast<double>(e) - d.lasthöhe[k]);
            plus(4, 11, -static_cast<double>(RL) * zL);
        } else {
            float b;
            if (d.kt == 1) {
                if (a < d.kragarm1) a = d.kragarm1;
                b = static_cast<float>(Lr - (static_cast<double>(a) - d.kragarm1));
            } else {
                const float ende = static_cast<float>(static_cast<double>(d.span) - d.kragarm2);
                if (a > ende) a = ende;
                b = static_cast<float>(static_cast<double>(a) - d.kragarm1);
            }
            plus(0, 11, -(static_cast<double>(FL) + FK) * b / Lr);
            const double RK = static_cast<double>(FK) / Lr * b;
            const float zK = static_cast<float>(-static_cast<double>(e) - d.katzl7[k] - d.h);
            plus(4, 11, -RK * zK);
            const double RL = static_cast<double>(FL) / Lr * b;
            const float zL = static_cast<float>(-static_cast<double>(e) - d.lasthöhe[k] - d.h);
            plus(4, 11, -RL * zL);
        }
    }
    if (d.kt == 2) T(4, 11) = -T(4, 11);
    T(0, 12) = -T(0, 11);
    T(4, 12) = -T(4, 11);
}

}  // namespace torvel::solo
