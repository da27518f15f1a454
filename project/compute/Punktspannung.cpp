#include "project/compute/Punktspannung.h"

namespace torvel::project {

void punktspannungen(const Kraftkomponenten& f, const Spannungspunkte& C, int n, double w,
                     Punktspannungen& s) {
    if (n <= 0) return;
    const auto m = static_cast<std::size_t>(n) + 1;
    if (s.σ.size() < m) s.σ.resize(m, 0.0f);
    if (s.τ.size() < m) s.τ.resize(m, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const std::array<float, 7>& c = C[static_cast<std::size_t>(i - 1)];
        s.σ[i] = static_cast<float>(1000.0 * (c[0] * f[0] + c[4] * f[4] + c[5] * f[5]));
        if (w != 0) s.σ[i] = static_cast<float>(s.σ[i] + 1000.0 * w * c[6]);
        s.τ[i] = static_cast<float>(1000.0 * (c[1] * f[1] + c[2] * f[2] + c[3] * f[3]));
    }
}

}  // namespace torvel::project
