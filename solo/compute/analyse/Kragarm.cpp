#include "solo/compute/analyse/Kragarm.h"

namespace torvel::solo {

namespace {

constexpr double g = erdbeschleunigung;

struct Kragarm {
    float L;
    double s;
    double span;
    bool seite2;

    explicit Kragarm(const Kragarmdaten& d)
        : L(d.seite != 2 ? d.x0 : static_cast<float>(static_cast<double>(d.span) - d.x0)),
          s(d.seite != 2 ? 1.0 : -1.0),
          span(d.span),
          seite2(d.seite == 2) {}

    float hebel(double x) const { return static_cast<float>(seite2 ? x - (span - L) : L - x); }
    bool trägt(double x) const {
        return seite2 ? !(x < span - L) : static_cast<float>(x - L) <= 0.0f;
    }
};

void plus(Schnittkrafttabelle& T, int c, int r, double v) {
    T(c, r) = static_cast<float>(T(c, r) + v);
}

}  // namespace

void radkräfterechnen(const Kragarmdaten& d, Schnittkrafttabelle& T) {
    const Kragarm k(d);
    const double s = k.s;
    const double L = k.L;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 16; ++r) T(c, r) = 0.0f;

    T(2, 1) = static_cast<float>(s * d.metergewicht * L / 1000.0);
    T(4, 1) = static_cast<float>(d.metergewicht * L * L / 1000.0 / 2.0);
    double H5 = 0;
    const double hoehe = static_cast<double>(d.h) - d.zsmp;

    for (int i = 1; i <= d.anzahlpunktmassen; ++i) {
        const double x = d.punktmassen[i][3];
        if (!k.trägt(x)) continue;
        const float F = static_cast<float>(g * d.punktmassen[i][1] / 1000.0);
        const float lambda = k.hebel(x);
        plus(T, 4, 1, static_cast<double>(F) * lambda);
        plus(T, 2, 1, s * F);
        plus(T, 3, 1, d.punktmassen[i][2] * s * F);
        H5 += -(hoehe - d.punktmassen[i][4]) * s * F;
    }

    for (int i = 1; i <= d.anzahlvertMassen; ++i) {
        const float q = static_cast<float>(g * d.vertMassen[i][1] / 1000000.0);
        double x1 = d.vertMassen[i][3];
        double x2 = d.vertMassen[i][4];
        double halb = 0;
        float lambda = 0;
        if (!k.seite2) {
            if (static_cast<float>(x1 - L) > 0.0f) continue;
            if (L < x2) x2 = L;
            halb = (x2 - x1) / 2.0;
            lambda = static_cast<float>(L - (x1 + halb));
        } else {
            if (x2 < k.span - L) continue;
            if (x1 < k.span - L) x1 = k.span - L;
            halb = (x2 - x1) / 2.0;
            lambda = static_cast<float>((x1 + halb) - (k.span - L));
        }
        const double F = q * 2.0 * halb;
        plus(T, 4, 1, F * lambda);
        plus(T, 2, 1, s * F);
        plus(T, 3, 1, d.vertMassen[i][2] * s * F);
        H5 += -(hoehe - d.vertMassen[i][5]) * s * F;
    }

    for (int kt = 0; kt < d.anzahlkatzen; ++kt) {
        for (int w = 1; w <= 2; ++w) {
            const double x = d.radort[kt][d.seite][w];
            if (!k.trägt(x)) continue;
            const float lambda = k.hebel(x);
            const float RD = static_cast<float>(2.0 * d.katzradlast[kt][d.seite][w]);
            plus(T, 4, 1, static_cast<double>(RD) * lambda);
            plus(T, 2, 1, s * RD);
            H5 += (static_cast<double>(d.zsmp) + d.katzl7[kt]) * s * RD;
            const float RH = static_cast<float>(2.0 * d.katzradlast[kt][d.seite][w + 2]);
            plus(T, 4, kt + 2, static_cast<double>(lambda) * RH);
            plus(T, 2, kt + 2, s * RH);
            plus(T, 3, kt + 6, (static_cast<double>(d.zsmp) + d.katzl8[kt]) * s * RH);
        }
    }

    T(5, 5) = static_cast<float>(-T(4, 1) / g);
    T(1, 5) = static_cast<float>(T(2, 1) / g);
    T(3, 5) = static_cast<float>(H5 / g);
    for (int j = 2; j <= 4; ++j) {
        T(5, j + 4) = static_cast<float>(-T(4, j) / g);
        T(1, j + 4) = static_cast<float>(T(2, j) / g);
        T(3, j + 4) = static_cast<float>(T(3, j + 4) / g);
    }
}

void auflagerkräfte3(const Kragarmdaten& d, Schnittkrafttabelle& T) {
    const Kragarm k(d);
    const double s = k.s;
    const double L = k.L;
    const float qw = static_cast<float>(0.625 * d.v3 * static_cast<double>(d.v3));
    const float B = static_cast<float>(static_cast<double>(d.cabrücke) * qw * d.h / 1000000.0);
    T(5, 11) = static_cast<float>(B * 0.5 * L * L / 1000.0);
    T(1, 11) = static_cast<float>(-s * L * B / 1000.0);
    float FL = static_cast<float>(static_cast<double>(d.lastwindfläche) * d.calast * qw / 1000.0);
    FL = static_cast<float>(static_cast<double>(FL) / d.anzahlkatzen);
    for (int kt = 0; kt < d.anzahlkatzen; ++kt) {
        const float FK = static_cast<float>(static_cast<double>(d.katzwindfläche[kt]) * d.cabrücke *
                                            qw / 1000.0);
        const float a = static_cast<float>(
            (static_cast<double>(d.radort[kt][d.seite][1]) + d.radort[kt][d.seite][2]) * 0.5);
        const float lambda = k.hebel(a);
        plus(T, 5, 11, static_cast<double>(FK) * lambda);
        plus(T, 1, 11, -s * FK);
        plus(T, 3, 11, -(static_cast<double>(d.zsmp) + d.katzl7[kt]) * s * FK);
        plus(T, 5, 11, static_cast<double>(FL) * lambda);
        plus(T, 1, 11, -s * FL);
        plus(T, 3, 11, -(static_cast<double>(d.zsmp) + d.katzl8[kt]) * s * FL);
    }
    T(5, 12) = -T(5, 11);
    T(1, 12) = -T(1, 11);
    T(3, 12) = -T(3, 11);
}

}  // namespace torvel::solo
