#include "project/report/Kastenbeulen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

void umbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

}  // namespace

float Kastenbeulzeilen::s(int16_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= sigma_.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return sigma_[static_cast<std::size_t>(i)];
}

bool Kastenbeulzeilen::ungültig(float breite, float fy, float t) const {
    return v_.blechprüfen && !(breite > 0 && fy > 0 && t > 0);
}

void Kastenbeulzeilen::zeile(int16_t von, int16_t bis, float R) {
    float y = 0;
    beulverhältnisausgabe(y, x0_, von, bis, sigma_, R, versagt_, v_);
}

void Kastenbeulzeilen::ungültigezeile(int16_t von, int16_t bis) {
    float y = 0;
    beulzeileungültig(y, x0_, von, bis, "Abs(Sigma-x) = ", ">  ", versagt_);
}

Beulgrenze Kastenbeulzeilen::innenfeld(int16_t von, int16_t bis, float breite, float fy, float t,
                                       float sigma2) {
    umbruch();
    if (ungültig(breite, fy, t)) {
        ungültigezeile(von, bis);
        return {};
    }
    const Beulgrenze g = beulwertberechnen(fy, breite, t, s(bis), sigma2, v_);
    zeile(von, bis, g.R);
    return g;
}

Beulgrenze Kastenbeulzeilen::feld(int16_t von, int16_t bis, float breite, float fy, float t,
                                  bool zugfrei) {
    if (zugfrei && s(von) > 0 && s(bis) > 0) return {};
    return innenfeld(von, bis, breite, fy, t, s(von));
}

Beulgrenze Kastenbeulzeilen::gleichfeld(int16_t von, int16_t bis, float breite, float fy, float t) {
    return innenfeld(von, bis, breite, fy, t, s(bis));
}

void Kastenbeulzeilen::kragfeld(int16_t anschluss, int16_t rand, float breite, float fy, float t) {
    umbruch();
    if (ungültig(breite, fy, t)) {
        ungültigezeile(anschluss, rand);
        return;
    }
    zeile(anschluss, rand, beulwertkragplatte(fy, breite, t, s(rand), s(anschluss), v_));
}

Querbeulgrenze Kastenbeulzeilen::querzeile(float sigmay, int16_t P, int16_t U, float breite,
                                           float fy, float t, float c, float a,
                                           const Kopffeld& kopf, float xversagt) {
    umbruch();
    float y = 0;
    // Without a web panel, plate, yield strength or panel length neither the transverse
    // resistance nor the interaction can be formed: both lines fail.
    if (v_.blechprüfen && !(breite > 0 && fy > 0 && t > 0 && a > 0 && std::isfinite(sigmay))) {
        beulzeileungültig(y, x0_, P, U, "Abs(sigma - y) = ", ">     ", versagt_);
        interaktionszeile(NAN, x0_ - 18, xversagt, versagt_);
        return {};
    }
    const Querbeulgrenze g = beulwertquer(fy, breite, t, s(U), s(P), c, a);
    beulvergleichszeile(y, x0_, P, U, "Abs(sigma - y) = ", sigmay, g.R, ">     ", versagt_);
    const double V = beulinteraktion(kopf.sigma, {kopf.R, kopf.kappa}, sigmay, g);
    interaktionszeile(V, x0_ - 18, xversagt, versagt_);
    return g;
}

}  // namespace torvel::project
