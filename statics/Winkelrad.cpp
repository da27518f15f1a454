#include "statics/Winkelrad.h"

namespace torvel::statics {

Winkelradpaar maßgebendesradpaar(int katzen, const std::function<float(int, int)>& last) {
    Winkelradpaar p;
    for (int t = 0; t < katzen && t < 3; ++t)
        for (int i = 1; i <= 2; ++i)
            for (int j : {i + 2, i + 4}) {
                const float summe = last(t, i) + last(t, j);
                if (p.R1 + p.R2 < summe)
                    p = {last(t, i), last(t, j), last(t, i + 6), last(t, j + 6)};
            }
    return p;
}

float momentenhebel(float schottbreite, float ogurtbreite, float stegdicke2, float randabstand) {
    return schottbreite + (ogurtbreite - schottbreite) / 2 + stegdicke2 - randabstand;
}

Winkelradlasten winkelradlasten(const Winkelradpaar& p, float L7, float L9, float c) {
    Winkelradlasten w{p.R1, p.R2, 0, 0};
    if (c == 0) return w;
    w.wEa = static_cast<float>(p.R1 / 9.81 * L7 / c);
    w.wHa = static_cast<float>(p.R2 / 9.81 * L9 / c);
    w.wE = p.X1 / c + p.R1;
    w.wH = p.X2 / c + p.R2;
    return w;
}

double radhebel(core::Querschnittscode qtyp, float schottbreite, float ogurtbreite,
                float stegdicke1, float r2, float randabstand) {
    if (core::hProfilObergurt(qtyp)) return ogurtbreite + double{r2} - randabstand;
    return schottbreite + (ogurtbreite - schottbreite) / 2.0 + stegdicke1 / 2.0 - randabstand;
}

float winkelradkraft(double a0, float l10, float l8, int n, float hub, float eigen) {
    const double nenner1 = a0 + l10, nenner2 = a0 + l8;
    if (n == 0 || nenner1 == 0 || nenner2 == 0) return 0;
    return static_cast<float>(2 * (l10 * hub / nenner1 + l8 * eigen / nenner2) / n);
}

}  // namespace torvel::statics
