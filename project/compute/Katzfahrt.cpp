#include "project/compute/Katzfahrt.h"

#include <cmath>

namespace torvel::project {

Fahrkennwerte fahrkennwerte(float kranweg, float vmax, float acc, float vmaxka, float accka) {
    Fahrkennwerte f;
    f.W = kranweg * 1000;
    f.vK = vmax / 60 * 1000;
    f.vT = vmaxka / 60 * 1000;
    f.aK = acc * 1000;
    f.aT = accka * 1000;
    f.accka = accka;
    f.taK = f.aK > 0 ? f.vK / f.aK : 0;
    f.taT = f.aT > 0 ? f.vT / f.aT : 0;
    f.saK = f.taK * f.taK * f.aK * 0.5f;
    f.saT = f.taT * f.taT * f.aT * 0.5f;
    f.scK = f.W - 2 * f.saK;
    f.tcK = f.vK > 0 ? f.scK / f.vK : 0;
    if (static_cast<float>(2 * f.saK) > f.W) {
        f.scK = 0;
        f.tcK = 0;
        f.saK = f.W / 2;
        f.taK = f.aK > 0 ? std::sqrt(f.W / f.aK) : 0;
    }
    return f;
}

float rechnekatzfahrt(float s, float delta, float accka, float vT, float saT, float taT, long i) {
    if (i == 0 || !(accka > 0) || !(vT > 0)) return 0;
    float T = taT;
    if (s < 2 * saT) T = std::sqrt((s / 1000) / accka);
    const float A = T * T * (accka * 500);
    float H = s - 2 * A;
    if (H < 1) H = 0;
    const float x = delta * static_cast<float>(i);
    // Braking takes as long as accelerating over the same distance: √(2d/a).
    const auto bremszeit = [accka](float rest) { return std::sqrt(2 * (rest / 1000) / accka); };
    if (x < A) return std::sqrt((2 * x / accka) / 1000);
    if (H > 0) {
        if (x - saT >= H) {
            const float r = x - saT - H;
            if (r > saT) return 0;
            return taT + H / vT + taT - bremszeit(saT - r);
        }
        return taT + (x - saT) / vT;
    }
    if (x > static_cast<float>(2 * A)) return 0;
    return 2 * T - bremszeit(A - (x - A));
}

int bestimmefahrzone(float x, float b, float d) {
    if (b < x && x < b + d) return 0;
    if (x > 2 * b + d) return 0;
    if (x < b) return 1;
    return -1;
}

}  // namespace torvel::project
