#pragma once
// The frame moment worked by hand: a couple at the centre of an end carriage on its two
// wheels turns it by l/(12·B); the girder's twist L/T lies in series with both joints.
namespace torvel::solo::test {

inline double rahmenhand(double m, double l, double L, double Iykt, double It) {
    const double B = 206100.0 * Iykt / 1000.0;
    const double T = 79461.0 * It / 1000.0;
    const double phi = l / (12.0 * B);
    return phi * m / (2.0 * phi + L / T);
}

}  // namespace torvel::solo::test
