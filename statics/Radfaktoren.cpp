#include "statics/Radfaktoren.h"

namespace torvel::project {

float abminderungsfaktor(int kontaktart, float a, float w) {
    if (kontaktart == 1 || w == 0) return 1.0f;
    const float q = a / w;
    if (q >= 0.8f) return 1.0f;
    if (q <= 0.1f) return 0.85f;
    return static_cast<float>((0.15 * q + 0.58) / 0.7);
}

float radfaktortabelle(int toleranzklasse, int index, int kontaktart, bool immerEins) {
    if (kontaktart != 0 || immerEins) return 1.0f;
    static constexpr float tabelle[4][3] = {
        {0.9f, 0.95f, 1.0f}, {0.85f, 0.9f, 1.0f}, {0.8f, 0.85f, 0.95f}, {0.7f, 0.8f, 0.9f}};
    if (toleranzklasse < 1 || toleranzklasse > 4 || index < 0 || index > 2) return 0.0f;
    return tabelle[toleranzklasse - 1][index];
}

}  // namespace torvel::project
