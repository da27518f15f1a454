#pragma once
// Design buckling stresses of single plate panels; stresses negative in compression.

namespace torvel::optimiser {

// Reduction factor over the slenderness.
float beulKappa(float lambda);

// Internal panel (both long edges supported): limit = chi·f/1.1.
void BEULEN0(float f, float b, float t, float sigma1, float sigma2, float& grenze, float& chi);
// Outstand (one long edge free).
void BEULEN1(float f, float b, float t, float sigma1, float sigma2, float& grenze);
// Web panel of height b and length a under a local edge load spread over c.
void BEULEN2(float f, float b, float t, float sigma1, float sigma2, float c, float a, float& grenze,
             float& chi);
// Buckling factor of a panel a × b under a local edge load spread over c.
void FKAPPASIGY(float& k, float a, float b, float c);

}  // namespace torvel::optimiser
