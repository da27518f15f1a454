#include "project/compute/Spannungsverlauf.h"

#include <algorithm>
#include <cmath>

namespace torvel::project {

namespace {

constexpr float g = 9.81f;

void addiere(float& D, float n, float delta) {
    const double d = delta;
    D = static_cast<float>(D + static_cast<double>(n) * (d * d * d));
}

// Mid-span stress of F at a, the position taken left (a) or right (2x − a) of mid-span.
float S(const Falldaten& f, float F, float a, bool rechts) {
    const float hebel = rechts ? 2 * f.x - a : a;
    return std::fabs(1000 * f.kv * F / 2) * hebel;
}

float Smitte(const Falldaten& f, float F) { return std::fabs(1000 * f.kv * F * f.x / 2); }

float H(const Falldaten& f, float F, float alpha, float a, bool rechts) {
    const float hebel = rechts ? 2 * f.x - a : a;
    return std::fabs(1000 * (f.kh * alpha / g) * F / 2) * hebel;
}

float C(const Falldaten& f, float alpha) { return std::fabs(alpha * f.cm); }

// The five states of a work cycle: force and position.
std::array<std::array<float, 2>, 5> zustände(float G, float Q, float phi2, float phi5e,
                                             const Fahrtwerte& p) {
    return {{{G, p[0]}, {G + phi2 * Q, p[0]}, {G + phi5e * Q, p[1]}, {G, p[1]}, {G, p[2]}}};
}

void auflagerspanne(const std::array<float, 5>& produkte, float L, float n, float& D) {
    const auto [kl, gr] = std::minmax_element(produkte.begin(), produkte.end());
    addiere(D, n, *gr / L - *kl / L);
}

}  // namespace

float mittenmoment(float F, float a, float x) { return a <= x ? F * a / 2 : F * (x - a / 2); }

void schwingbreitedynamisch(float a, float n, float x, float F, float& D, float phi, float kv) {
    addiere(D, n, std::fabs(1000 * mittenmoment(F, a, x) * (phi - 1) * kv));
}

void schwingbreitebeschleunigung(float a, float n, float x, float F, float cm, float& D, float a1,
                                 float a2, float kh) {
    const float delta =
        std::fabs(1000 * mittenmoment(F, a, x) * (a1 + a2) * kh / g) + std::fabs((a1 + a2) * cm);
    addiere(D, n, delta);
}

void schwingbreiteleerkatze(float a, float n, float x, float G, float& D, float kv) {
    addiere(D, n, std::fabs(1000 * kv * x * G / 2) - std::fabs(1000 * mittenmoment(G, a, x) * kv));
}

void schwingbreiteträgermasse(float n, float cm, float a1, float a2, float& D) {
    const double delta = std::fabs(static_cast<double>((a1 + a2) * cm));
    D = static_cast<float>(D + static_cast<double>(n) * std::pow(delta, 3.0));
}

void schwingbreitelastabwurf(float a, float n, float x, float Q, float& D, float phi3, float kv) {
    addiere(D, n, std::fabs(1000 * mittenmoment(phi3 * Q, a, x) * kv));
}

void schwingbreite1(float G, float Q, float phi2, float phi5e, const Fahrtwerte& p, float L,
                    float a0, float& D) {
    std::array<float, 5> produkte{};
    const auto z = zustände(G, Q, phi2, phi5e, p);
    for (size_t i = 0; i < z.size(); ++i) produkte[i] = z[i][0] * (L - z[i][1] + a0);
    auflagerspanne(produkte, L, p[3], D);
}

void schwingbreite2(float G, float Q, float phi2, float phi5e, const Fahrtwerte& p, float L,
                    float a0, float& D) {
    std::array<float, 5> produkte{};
    const auto z = zustände(G, Q, phi2, phi5e, p);
    for (size_t i = 0; i < z.size(); ++i) produkte[i] = z[i][0] * (z[i][1] - a0);
    auflagerspanne(produkte, L, p[3], D);
}

bool fallgilt(int fall, const Fahrtwerte& q, float x) {
    const float q1 = q[0], q2 = q[1], q3 = q[2];
    switch (fall) {
        case 1:
            return q1 <= q2 && q2 < x && q2 <= q3 && q3 <= x;
        case 2:
            return q1 <= x && x < q2 && x <= q3 && q3 <= q2;
        case 3:
            return q2 <= q1 && q2 <= q3 && q3 <= x;
        case 4:
            return q1 < q2 && q2 < x && x < q3;
        case 5:
            return q3 <= x && x <= q2;
        case 6:
            return q2 <= q1 && q3 >= x;
        case 7:
            return q1 <= q2 && q2 < x && q3 <= q2;
        case 8:
            return x <= q2 && q2 <= q3;
        case 9:
            return q3 <= q2 && q2 <= q1 && q3 <= x;
        default:
            return false;
    }
}

void schwingbreitefall(int fall, const Falldaten& f, const Fahrtwerte& q, float& D) {
    const float q1 = q[0], q2 = q[1], q3 = q[2], n = q[3], x = f.x;
    const bool rechts2 = fall == 2 || fall == 5 || fall == 8;
    const bool rechts3 = fall == 2 || fall == 4 || fall == 6 || fall == 8;
    const bool zurStütze = fall == 3 || fall == 6 || fall == 9;

    // Empty-travel deceleration of cases 5 to 9.
    const float ae = (fall >= 5 && f.sa < std::fabs(q2 - q3)) ? f.verz : 0.0f;

    float smin = 0;
    switch (fall) {
        case 1:
            smin = S(f, f.G, q1, false);
            break;
        case 2:
            smin = q1 < 2 * x - q2 ? S(f, f.G, q1, false) : S(f, f.G, q2, true) - C(f, f.acc);
            break;
        case 3:
            smin = S(f, f.G, q2, false) - C(f, f.acc);
            break;
        case 4:
            smin = S(f, f.G, q1, false);
            if (2 * x - q3 < q1) smin = S(f, f.G, q3, true) - C(f, f.acc);
            break;
        case 5:
            smin = S(f, f.G, q3, false) - C(f, ae);
            if (q1 < q3) smin = S(f, f.G, q1, false);
            if (2 * x - q2 < q1 && 2 * x - q2 < q3) smin = S(f, f.G, q2, true) - C(f, f.acc);
            break;
        case 6:
            smin = S(f, f.G, q3, true) - C(f, ae);
            if (q2 < 2 * x - q3) smin = S(f, f.G, q2, false) - C(f, f.acc);
            break;
        case 7:
            smin = q1 < q3 ? S(f, f.G, q1, false) : S(f, f.G, q3, false) - C(f, ae);
            break;
        case 8:
            smin = S(f, f.G, q1, false);
            if (2 * x - q3 < q1) smin = S(f, f.G, q3, true) - C(f, ae);
            break;
        case 9:
            smin = S(f, f.G, q3, false) - C(f, ae);
            break;
        default:
            return;
    }

    const bool heben = !zurStütze;
    if (heben && f.überlagert) schwingbreitedynamisch(q1, n, x, f.Q, D, f.phi2, f.kv);
    for (int i = 1; i < f.P; ++i)
        schwingbreitebeschleunigung(q2, n, x, f.GQ, f.cm, D, f.acc, f.verz, f.kh);
    if (f.phi3 < 0) schwingbreitelastabwurf(q2, n, x, f.Q, D, f.phi3, f.kv);
    if (fall == 1 && f.überlagert) schwingbreitedynamisch(q2, n, x, f.Q, D, f.phi5e, f.kv);

    // A loaded travel longer than s_a has a deceleration cycle of its own.
    const bool verzögerung = zurStütze ? f.sa < q1 - q2 : f.sa < q2 - q1;
    if (verzögerung) schwingbreitebeschleunigung(q2, n, x, f.GQ, f.cm, D, 0, f.verz, f.kh);

    const float startkandidat = S(f, f.G, q1, false) + S(f, f.phi2 * f.Q, q1, false) +
                                (f.überlagert ? 0.0f : H(f, f.Q, f.verz, q1, false));
    const float endkandidat =
        S(f, f.G, q2, rechts2) + S(f, f.phi5e * f.Q, q2, rechts2) + H(f, f.Q, f.verz, q2, rechts2);
    const float anhebenkandidat = S(f, f.G, q1, false) + S(f, f.phi2 * f.Q, q1, false) +
                                  (f.überlagert ? 0.0f : H(f, f.GQ, f.acc, q1, false));
    float smax = 0;
    switch (fall) {
        case 1: {
            float ende = f.überlagert ? S(f, f.GQ, q2, false)
                                      : S(f, f.G, q2, false) + S(f, f.phi5e * f.Q, q2, false);
            if (!verzögerung) ende += H(f, f.GQ, f.verz, q2, false);
            smax = std::max(S(f, f.G, q3, false), ende);
            break;
        }
        case 2:
            smax = Smitte(f, f.GQ);
            if (!f.überlagert) smax = std::max(smax, startkandidat);
            if (!verzögerung) smax = std::max({smax, endkandidat, S(f, f.G, q3, rechts3)});
            break;
        case 3:
        case 6:
        case 9:
            smax = anhebenkandidat;
            if (fall == 3) smax = std::max(smax, S(f, f.G, q3, false));
            if (fall == 6) smax = std::max(smax, Smitte(f, f.G));
            break;
        case 4: {
            float ende = S(f, f.G, q2, false) + S(f, f.phi5e * f.Q, q2, false);
            if (!verzögerung) ende += H(f, f.Q, f.verz, q2, false);
            smax = std::max(Smitte(f, f.G), ende);
            break;
        }
        case 5:
        case 8:
            smax = Smitte(f, f.GQ);
            if (!f.überlagert) smax = std::max(smax, startkandidat);
            if (!verzögerung) smax = std::max(smax, endkandidat);
            break;
        case 7:
            smax = S(f, f.GQ, q2, false) + S(f, (f.phi5e - 1) * f.Q, q2, false);
            if (!verzögerung) smax += H(f, f.Q, f.verz, q2, false);
            break;
    }

    if (fall <= 6) schwingbreiteleerkatze(q2, n, x, f.G, D, f.kv);

    float a1 = f.acc, a2 = f.verz;
    if (fall <= 3) a1 = 0;
    if (fall == 6 || fall == 7 || fall == 8) a2 = 0;
    schwingbreiteträgermasse(n, f.cm, a1, a2, D);

    const bool betrag = fall == 3 || fall == 7 || fall == 9;
    const float spanne = betrag ? std::fabs(smax - smin) : smax - smin;
    addiere(D, n, spanne);
}

}  // namespace torvel::project
