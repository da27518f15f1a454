#include "project/compute/Kranbahnkraefte.h"

#include <cmath>

namespace torvel::project {

Pufferstoß pufferstoßrechnen(float m1, float m2, float mh, int16_t starr, float vmax, float Fmax,
                             float Umax, float xi, float vproz, int16_t fall, bool zweipuffer) {
    const float E = pufferenergie(m1, m2, mh, starr, stoßenergie(vmax, vproz), fall, zweipuffer);
    const Pufferpunkt punkt = pufferkennlinie(E, Fmax, Umax, xi);
    Pufferstoß p;
    p.gültig = punkt.gültig;
    p.kraft = punkt.F / 1000.0f;
    if (zweipuffer && fall == 1) p.kraft = 2 * p.kraft;
    p.weg = 1000.0f * punkt.u;
    return p;
}

void mdrehformel(float gesamt, float seite1, float seite2, float breite, float acc, float verz,
                 float& fantr, float& fbrems, float fnot, float vorzeichen,
                 std::array<float, 7>& mdreh) {
    if (acc != 0) fantr = acc * gesamt / 9.81f;
    if (verz != 0) fbrems = verz * gesamt / 9.81f;
    if (gesamt == 0) {
        for (int i = 1; i <= 6; ++i) mdreh[static_cast<size_t>(i)] = 0;
        return;
    }
    const float x1 = breite * seite1 / gesamt;
    const float x2 = breite * seite2 / gesamt;
    const float h1 = 0.5f * breite - x1;
    const float h2 = 0.5f * breite - x2;
    mdreh[1] = vorzeichen * fantr * h1;
    mdreh[2] = -vorzeichen * fantr * h2;
    mdreh[3] = -vorzeichen * fbrems * h1;
    mdreh[4] = vorzeichen * fbrems * h2;
    mdreh[5] = -vorzeichen * fnot * h1;
    mdreh[6] = vorzeichen * fnot * h2;
}

float schräglaufwinkel(float spurspiel, float schienenkopf, int16_t führung, float radstand,
                       float führungsmass) {
    const bool rollen = führung != 0;
    const float a = rollen ? führungsmass : radstand;
    if (!(a > 0)) return 0;
    float alphaF = 0, alphaV = 0;
    if (!rollen) {
        alphaF = spurspiel > 40.0f / 3.0f ? 0.75f * spurspiel / a : 10.0f / a;
        alphaV = 0.1f * schienenkopf / a;
    } else {
        alphaF = spurspiel > 20.0f / 3.0f ? 0.75f * spurspiel / a : 5.0f / a;
        alphaV = 0.03f * schienenkopf / a;
    }
    return 0.001f + alphaF + alphaV;
}

float reibungsfaktor(float reibwert0, float alpha) {
    return reibwert0 * (1.0f - std::exp(-250.0f * alpha));
}

bool schräglaufseitenkräfte(std::span<const float> Q, std::span<const float> e,
                            std::span<const Radpaar> paare, float breite, float f,
                            std::span<float> kraft, float& führungskraft) {
    double K = 0;
    for (const Radpaar& p : paare) {
        const double summe = double{Q[static_cast<size_t>(p.p)]} + Q[static_cast<size_t>(p.q)];
        if (summe != 0)
            K += double{Q[static_cast<size_t>(p.p)]} * Q[static_cast<size_t>(p.q)] / summe;
    }
    double qe = 0, qe2 = 0;
    for (size_t j = 0; j < Q.size(); ++j) {
        qe += double{Q[j]} * e[j];
        qe2 += double{Q[j]} * e[j] * e[j];
    }
    const double nenner = qe2 + K * breite * breite;
    führungskraft = 0;
    for (float& k : kraft) k = 0;
    if (nenner == 0 || !std::isfinite(nenner)) return false;
    const float r = static_cast<float>(qe / nenner);
    for (size_t j = 0; j < Q.size(); ++j) {
        kraft[j] = f * Q[j] * (1.0f - e[j] * r);
        führungskraft += kraft[j];
    }
    return true;
}

void schräglaufrechnen(const std::array<std::array<float, 5>, 3>& Q, float spurspiel,
                       float schienenkopf, float reibwert0, float breite, float radstand,
                       int16_t führung, float führungsmass, int16_t koppelung,
                       int16_t antriebsindex, std::array<std::array<float, 6>, 3>& ykraft,
                       float& alpha, int16_t richtung) {
    alpha = schräglaufwinkel(spurspiel, schienenkopf, führung, radstand, führungsmass);
    const float f = reibungsfaktor(reibwert0, alpha);
    std::array<float, 4> e{};
    if (richtung == 1) e[0] = e[2] = radstand;
    if (richtung == 2) e[1] = e[3] = radstand;
    if (führung != 0)
        for (float& x : e) x += 0.5f * (führungsmass - radstand);
    std::array<Radpaar, 2> paare{};
    size_t anzahl = 0;
    if (koppelung == 1) {
        if (antriebsindex == 0 || antriebsindex == 1) paare[anzahl++] = {0, 2};
        if (antriebsindex == 0 || antriebsindex == 2) paare[anzahl++] = {1, 3};
    }
    for (size_t i = 1; i <= 2; ++i) {
        const std::array<float, 4> q{Q[i][1], Q[i][2], Q[i][3], Q[i][4]};
        std::array<float, 4> kraft{};
        float führungskraft = 0;
        schräglaufseitenkräfte(q, e, std::span(paare.data(), anzahl), breite, f, kraft,
                               führungskraft);
        for (size_t j = 0; j < 4; ++j) ykraft[i][j + 1] = kraft[j];
        ykraft[i][5] = führungskraft;
    }
    for (size_t j = 1; j <= 4; ++j) ykraft[1][j] = -ykraft[1][j];
    if (richtung == 1) ykraft[2][5] = -ykraft[2][5];
    if (richtung == 2)
        for (size_t j = 1; j <= 4; ++j) ykraft[2][j] = -ykraft[2][j];
    for (size_t i = 1; i <= 2; ++i)
        for (size_t j = 1; j <= 5; ++j)
            if (std::fabs(ykraft[i][j]) < 1e-6f) ykraft[i][j] = 0;
}

void kragarmumlegen(std::array<float*, 4> rad, float span, float kragarm1, float kragarm2,
                    float radstand) {
    float &R1 = *rad[0], &R2 = *rad[1], &R3 = *rad[2], &R4 = *rad[3];
    const float L = span - kragarm1 - kragarm2;
    const float S = R1 + R2 + R3 + R4;
    if (S == 0) return;
    const float xs = (R3 + R4) * span / S;
    const float ys = (R2 + R4) * radstand / S;
    const float P1 = (L + kragarm1 - xs) * S / L;
    R1 = (radstand - ys) * P1 / radstand;
    R2 = P1 - R1;
    const float P2 = S - P1;
    R3 = (radstand - ys) * P2 / radstand;
    R4 = P2 - R3;
}

}  // namespace torvel::project
