#include "optimiser/common/Aufwand.h"

namespace torvel::optimiser {

float plattenaufwand(float faktorug, float faktorog, float faktorsteg1, float faktorsteg2,
                     float traegerlaenge, float steghoehe1, float steghoehe2, float BO, float BU,
                     float TS1, float TS2, float TU, float TO) {
    float summe = 0.0f;
    summe = summe + steghoehe1 * TS1 * faktorsteg1;
    summe = summe + steghoehe2 * TS2 * faktorsteg2;
    summe = summe + BU * TU * faktorug;
    summe = summe + BO * TO * faktorog;
    const double masse = static_cast<double>(summe) * traegerlaenge * 7.85f * 1e-9f;
    return static_cast<float>(masse);
}

}  // namespace torvel::optimiser
