/*
 * Sizes the welds between web and flanges: `dickensuche` gets a test that tries a bottom throat
 * against ten load cases at points 2 and 6, and the top throat is then derived from the result.
 * Both throats are read as starting values and overwritten, and `nahtoption` selects the caps and
 * the stress formula.
 */
#include "optimiser/solo/SoloNaht.h"

#include <algorithm>
#include <cmath>

#include "optimiser/common/Dickensuche.h"
#include "optimiser/common/Nahtgut.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::solo {

void NAHTDICKEN(const Auftragswertesatz& a, const Schnitttabelle& U, const Beschleunigungswerte& b,
                float pufferverzoegerung, float BU, float AS, const section::Einheitsspannungen& P,
                float TO, float TU, float TS1, float f, const Nahtregeln& n, float& anahtug,
                float& anahtog) {
    float aS = anahtug;
    // Caps the starting throats by the thinner plate: TU = 10 and TS1 = 6 allow 4.2 at the bottom,
    // or 8.4 with `doppelkehl` set. Other options start uncapped.
    if (a.nahtoption == 0) {
        anahtog = std::min(0.7f * std::min(TO, TS1), anahtog);
        const float amax = (n.doppelkehl == 0 ? 0.7f : 1.4f) * std::min(TU, TS1);
        aS = std::min(amax, anahtug);
    }
    auto versagt = [&](float dicke) {
        for (int k = 1; k <= 10; ++k) {
            Schnittgroessen F;
            float R1 = 0, R2 = 0;
            SGRLF(a, k, U, F, b, pufferverzoegerung, BU, R1, R2);
            float tau[2], sig[2];
            for (int i = 0; i < 2; ++i) {
                const int p = i == 0 ? 2 : 6;
                tau[i] = F(1) * P(2, p) + F(2) * P(3, p) + F(3) * P(4, p);
                sig[i] = F(4) * P(5, p) + F(5) * P(6, p);
            }
            float Aw = 2 * dicke * ((BU - AS - 2 * TS1) / 2 - a.radrandabstand);
            // The larger wheel load meets the larger shear of either point, even if they belong to
            // different sides; `nahtverhaeltnis` in the proof instead picks the wheel by side.
            const float R = std::max(R1, R2);
            const float tmax = std::max(std::fabs(tau[0]), std::fabs(tau[1]));
            float u;
            if (a.nahtoption == 0) {
                if (n.ugurtdurchgeschweisst != 1) Aw = 0.9f * Aw;
                const float s = R / Aw * 1000;
                const float u1 = std::max((s - f) / f, 0.0f);
                const float r1 = s / f, r2 = std::max(sig[0], sig[1]) * 1000 / f;
                const float r3 = 0.6f * tmax * TS1 / dicke / f * 1000;
                u = std::max(u1, statics::nahtverhältnis(r1, r2, r3) - 1);
            } else {
                const float s = R / Aw * 1000 * 0.70710677f;
                const float t = tmax * 1000 * TS1 / dicke;
                // `std::max` returns its first argument when a comparison with NaN is false, so an
                // s that is not a number survives into u and fails below.
                const float u1 = std::max((s - f) / f, 0.0f);
                const float w = statics::nahtvergleichsspannung(s, t);
                u = std::max(u1, (w - n.frdnaht) / n.frdnaht);
            }
            if (!(u <= 0)) return true;  // also a value that is not a number
        }
        return false;
    };
    anahtug = dickensuche(aS, 2.0f, versagt, 0.01f, true);
    // Uses the throat as found, before the minimum raises it: TS1 = 6 and a found 3.5 give min(3,
    // 3.5) = 3 for option 1.
    anahtog = a.nahtoption == 1 ? std::min(TS1 / 2, anahtug) : std::min(anahtog, anahtug);
    anahtug = nahtmindestens(anahtug);
    anahtog = nahtmindestens(anahtog);
}

}  // namespace torvel::optimiser::solo
