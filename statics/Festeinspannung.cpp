#include "statics/Festeinspannung.h"

namespace torvel::rahmen {

Endkraefte einzellast(double L, double x, double P) {
    const double b = L - x;
    Endkraefte e;
    e.R1 = (2 * x + L) * (b * b) * P / (L * L * L);
    e.R2 = P - e.R1;
    e.M1 = P * x * (b * b) / (L * L);
    e.M2 = (x * x) * P * b / (L * L);
    return e;
}

double einzellastR2(double L, double x, double P) {
    return (3 * L - 2 * x) * (x * x) * P / (L * L * L);
}

Endkraefte streckenlastganz(double L, double q) {
    const double r = q * L / 2, m = q * (L * L) / 12;
    return {r, r, m, m};
}

Endkraefte streckenlast(double L, double x1, double x2, double q) {
    const double c = x2 - x1;
    Endkraefte e;
    e.R1 = (c / 2 + (L - x2)) * c * q / L;
    e.R2 = c * q - e.R1;
    const double l2 = L * L;
    const double a2 = x1 * x1, b2 = x2 * x2, a3 = a2 * x1, b3 = b2 * x2, a4 = a3 * x1, b4 = b3 * x2;
    e.M1 = q * ((b4 - a4) / (4 * l2) + (b2 - a2) / 2 - 2 * (b3 - a3) / (3 * L));
    e.M2 = q * ((b3 - a3) / (3 * L) - (b4 - a4) / (4 * l2));
    return e;
}

Torsionsanteile einzeltorsion(double L, double x, double T) { return {(L - x) * T / L, T * x / L}; }

}  // namespace torvel::rahmen
