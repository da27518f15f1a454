#include "optimiser/common/Beulen.h"

#include <cmath>

#include "statics/Beulwerte.h"

namespace torvel::optimiser {

namespace {

// Reference stress; a panel without width takes no buckling (slenderness 0).
float sigmaE(float t, float b) {
    const float r = t / b;
    return 190000.0f * (r * r);
}

float schlankheit(float f, float k, float se) {
    if (!(k * se > 0.0f) || std::isinf(se)) return 0.0f;
    return std::sqrt(f / (k * se));
}

}  // namespace

float beulKappa(float lambda) { return statics::beulabminderung<float>(lambda); }

void BEULEN0(float f, float b, float t, float sigma1, float sigma2, float& grenze, float& chi) {
    float psi = statics::randverhältnis<float>(sigma1, sigma2);
    if (psi > 1.0f) psi = 1.0f;
    float k;
    if (psi == 1.0f)
        k = 4.0f;
    else if (psi > 0.0f)
        k = 8.2f / (psi + 1.05f);
    else if (psi > -1.0f)
        k = 7.81f - 6.29f * psi + 9.78f * (psi * psi);
    else
        k = 5.98f * ((1.0f - psi) * (1.0f - psi));
    chi = beulKappa(schlankheit(f, k, sigmaE(t, b)));
    grenze = statics::beulgrenze(f, chi);
}

void BEULEN1(float f, float b, float t, float sigma1, float sigma2, float& grenze) {
    const float psi = statics::randverhältnis<float>(sigma1, sigma2);
    const float k = 0.57f - 0.21f * psi + 0.07f * (psi * psi);
    const float chi = beulKappa(schlankheit(f, k, sigmaE(t, b)));
    grenze = statics::beulgrenze(f, chi);
}

void BEULEN2(float f, float b, float t, float /*sigma1*/, float /*sigma2*/, float c, float a,
             float& grenze, float& chi) {
    const float se = sigmaE(t, b);
    float k = 0.0f;
    FKAPPASIGY(k, a, b, c);
    float lambda = 0.0f;
    if (k * se > 0.0f && !std::isinf(se) && a > 0.0f) lambda = std::sqrt(f / (k * se) * c / a);
    chi = beulKappa(lambda);
    grenze = statics::beulgrenze(f, chi);
}

void FKAPPASIGY(float& k, float a, float b, float c) {
    k = statics::beulbeiwertquer<float>(a / b, 2.0f * c / a);
}

}  // namespace torvel::optimiser
