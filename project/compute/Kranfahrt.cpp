#include "project/compute/Kranfahrt.h"

#include <cmath>

namespace torvel::project {

Kranfahrtpunkt rechnekranfahrt(int16_t fahrt, int32_t i, int32_t n, const std::array<float, 5>& q,
                               const Fahrgesetz& g, float delta) {
    const bool beladen = fahrt == 1;
    const float P0 = beladen ? q[1] : q[2];
    const float P1 = beladen ? q[2] : q[3];
    Kranfahrtpunkt p;
    if (i == 0) {
        p.x = P0;
        p.zeichen = beladen ? 1 : -1;
        return p;
    }
    const float s = static_cast<float>(i) * delta;
    const float o = beladen ? (q[2] < q[1] ? -1.0f : 1.0f) : (q[3] > q[2] ? 1.0f : -1.0f);

    const float F = std::fabs(P1 - P0);
    float A = g.saT;
    float H = F - 2 * A;
    float tau = H / g.vT;
    float tA = g.taT;
    if (H < 0) {
        tA = std::sqrt(F / g.aT);
        A = F / 2;
        H = 0;
        tau = 0;
    }

    float t = 0;
    int16_t phase = 0;  // +1 accelerating, 0 constant, -1 braking
    if (s < g.saK) {
        t = std::sqrt(2 * s / g.aK);
        phase = 1;
    } else if (s < g.saK + g.scK) {
        t = g.taK + (s - g.saK) / g.vK;
        phase = 0;
    } else {
        t = g.taK + g.tcK + std::sqrt(2 * (s - g.saK - g.scK) / g.aK);
        phase = -1;
    }
    p.zeichen = beladen ? phase : static_cast<int16_t>(-phase);

    float x = 0;
    if (t < tA) {
        x = P0 + o * g.aT * t * t / 2;
    } else {
        const float t1 = t - tA;
        x = P0 + o * (A + g.vT * t1);
        if ((o > 0 && x > P1 - A) || (o < 0 && x < P1 + A)) {
            const float tb = t1 - tau;
            x = P0 + o * (A + H + g.aT * tb * tb / 2);
        }
    }
    if ((o > 0 && x > P1) || (o < 0 && x < P1)) x = P1;
    if (i == n) x = P1;
    p.x = x;
    return p;
}

}  // namespace torvel::project
