#include "optimiser/common/Beulen.h"

#include <cmath>

namespace torvel::optimiser {

namespace {

constexpr float GAMMAM = 1.1f;

// Reference stress; a panel without width takes no buckling (slenderness 0).
float sigmaE(float t, float b) {
    const float r = t / b;
    return 190000.0f * (r * r);
}

float schlankheit(float f, float k, float se) {
    if (!(k * se > 0.0f) || std::isinf(se)) return 0.0f;
    return std::sqrt(f / (k * se));
}

// Edge-stress ratio; an unstressed checked edge is taken as uniform stress.
float psiVon(float sigma1, float sigma2) { return sigma1 == 0.0f ? 1.0f : sigma2 / sigma1; }

}  // namespace

float beulKappa(float lambda) {
    if (lambda <= 0.635f) return 1.05f;
    if (lambda < 1.26f) return 1.474f - 0.677f * lambda;
    return 1.0f / (lambda * lambda);
}

void BEULEN0(float f, float b, float t, float sigma1, float sigma2, float& grenze, float& chi) {
    float psi = psiVon(sigma1, sigma2);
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
    grenze = chi * f / GAMMAM;
}

void BEULEN1(float f, float b, float t, float sigma1, float sigma2, float& grenze) {
    const float psi = psiVon(sigma1, sigma2);
    const float k = 0.57f - 0.21f * psi + 0.07f * (psi * psi);
    const float chi = beulKappa(schlankheit(f, k, sigmaE(t, b)));
    grenze = chi * f / GAMMAM;
}

void BEULEN2(float f, float b, float t, float /*sigma1*/, float /*sigma2*/, float c, float a,
             float& grenze, float& chi) {
    const float se = sigmaE(t, b);
    float k = 0.0f;
    FKAPPASIGY(k, a, b, c);
    float lambda = 0.0f;
    if (k * se > 0.0f && !std::isinf(se) && a > 0.0f) lambda = std::sqrt(f / (k * se) * c / a);
    chi = beulKappa(lambda);
    grenze = chi * f / GAMMAM;
}

void FKAPPASIGY(float& k, float a, float b, float c) {
    const float alpha = a / b;
    const float x = 2.0f * c / a;
    if (alpha >= 4.0f)
        k = 0.5f * x + 0.5f;
    else if (alpha >= 2.5f)
        k = 0.5f * x + ((4.0f - alpha) * 0.266f + 0.5f);
    else if (alpha >= 2.0f)
        k = 0.5f * x + ((2.5f - alpha) * 0.6f + 0.9f);
    else if (alpha >= 1.5f)
        k = 0.5f * x + ((2.0f - alpha) + 1.2f);
    else if (alpha >= 1.0f)
        k = 0.6f * x + ((1.5f - alpha) * 2.8f + 1.7f);
    else if (alpha >= 0.5f)
        k = 1.0f * x + ((1.0f - alpha) * 16.0f + 3.3f);
    else
        k = 12.0f;
}

}  // namespace torvel::optimiser
