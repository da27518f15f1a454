#pragma once
// The plate share of the girder objective.

namespace torvel::optimiser {

// Weighted mass of the four plates over the girder length, in tonnes for factors 1, with a
// height of its own for each web.
float plattenaufwand(float faktorug, float faktorog, float faktorsteg1, float faktorsteg2,
                     float traegerlaenge, float steghoehe1, float steghoehe2, float BO, float BU,
                     float TS1, float TS2, float TU, float TO);

}  // namespace torvel::optimiser
