#include "project/compute/Kastenbeulfelder.h"

#include <cmath>

namespace torvel::project {

namespace {

Kastenfeld ungültigesfeld(int16_t von, int16_t bis) {
    Kastenfeld f;
    f.zeile = {von, bis, 0, 0, true, true};
    f.ungültig = true;
    return f;
}

}  // namespace

bool Kastenbeulfelder::ungültig(float breite, float fy, float t) const {
    return v_.blechprüfen && !(breite > 0 && fy > 0 && t > 0);
}

Kastenfeld Kastenbeulfelder::innenfeld(int16_t von, int16_t bis, float breite, float fy, float t,
                                       float sigma2) const {
    if (ungültig(breite, fy, t)) return ungültigesfeld(von, bis);
    Kastenfeld f;
    f.grenze = beulwertberechnen(fy, breite, t, s(bis), sigma2, v_);
    f.zeile = beulzeile(von, bis, sigma_, f.grenze.R, v_);
    return f;
}

std::optional<Kastenfeld> Kastenbeulfelder::feld(int16_t von, int16_t bis, float breite, float fy,
                                                 float t, bool zugfrei) const {
    if (zugfrei && s(von) > 0 && s(bis) > 0) return std::nullopt;
    return innenfeld(von, bis, breite, fy, t, s(von));
}

Kastenfeld Kastenbeulfelder::gleichfeld(int16_t von, int16_t bis, float breite, float fy,
                                        float t) const {
    return innenfeld(von, bis, breite, fy, t, s(bis));
}

Kastenfeld Kastenbeulfelder::kragfeld(int16_t anschluss, int16_t rand, float breite, float fy,
                                      float t) const {
    if (ungültig(breite, fy, t)) return ungültigesfeld(anschluss, rand);
    const Kragplattengrenze g = kragplattengrenze(fy, breite, t, s(rand), s(anschluss), v_);
    Kastenfeld f;
    f.programmierfehler = g.programmierfehler;
    f.grenze.R = g.R;
    f.zeile = beulzeile(anschluss, rand, sigma_, g.R, v_);
    return f;
}

Querfeld Kastenbeulfelder::querfeld(float sigmay, int16_t P, int16_t U, float breite, float fy,
                                    float t, float c, float a, const Kopffeld& kopf) const {
    Querfeld q;
    q.P = P;
    q.U = U;
    q.sigmay = sigmay;
    // Without a web panel, plate, yield strength or panel length neither the transverse
    // resistance nor the interaction can be formed.
    if (v_.blechprüfen && !(breite > 0 && fy > 0 && t > 0 && a > 0 && std::isfinite(sigmay))) {
        q.ungültig = q.versagt = q.interaktionversagt = true;
        q.V = NAN;
        return q;
    }
    q.grenze = querbeulgrenze(fy, breite, t, s(U), s(P), c, a);
    q.versagt = !(std::abs(sigmay) <= q.grenze.R);
    q.V = beulinteraktion(kopf.sigma, {kopf.R, kopf.kappa}, sigmay, q.grenze);
    q.interaktionversagt = !(q.V <= 1);
    return q;
}

}  // namespace torvel::project
