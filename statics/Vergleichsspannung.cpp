#include "statics/Vergleichsspannung.h"

namespace torvel::statics {

float grenzspannungrechnen(float fy) { return static_cast<float>(static_cast<double>(fy) / 1.045); }

float widerstandsgrenzerechnen(float fy) {
    return static_cast<float>(widerstandsgrenze(static_cast<double>(fy)));
}

float vergleichsspannungrechnen(float sigma, float tau) {
    return static_cast<float>(vergleichsspannung<double>(sigma, tau));
}

}  // namespace torvel::statics
