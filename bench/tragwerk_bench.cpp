// The single-girder structure's sm values of a three-trolley crane on a long stress history:
// 40 work-cycle rows in each of the six combinations, 100 rail points.

#include <benchmark/benchmark.h>

#include "solo/compute/ermuedung/Ermuedung.h"

namespace {

using namespace torvel;

project::Ermuedungseingaben dreikatzen() {
    project::Ermuedungseingaben e;
    e.bauart = project::Trägerbauart::einträger;
    e.krantyp = core::Krantyp::einträgerUntergurtkatze;
    e.span = 24000;
    e.anzahlkatzen = 3;
    for (std::size_t t = 0; t < 3; ++t) {
        auto& k = e.katzen[t];
        const float links = 600 + 2500.0f * t;
        k.katzmasse = 1200 + 200.0f * t, k.katzlam = 150, k.lastwert = 5000;
        k.fi2 = 1.2f, k.fi3 = t == 2 ? -0.3f : 0, k.fi5e = 1.1f, k.abwurfmasse = 1000;
        k.katzLa = t == 1 ? 400 : 0;
        k.radort = {
            {{links, links + 1400}, {links + 14000, links + 15400}, {links + 7000, links + 8400}}};
    }
    e.metergewicht = 3.5f, e.kv = 1.2e-7f, e.kh = 2.5e-7f;
    e.tragfähigkeit = 150, e.arbeitsspiele = 630, e.kQ = 0.5f, e.kranweg = 40;
    e.P = 2;
    e.kollektiv = {{150, 10}, {100, 20}, {50, 30}, {25, 40}};
    e.vmax = 40, e.vmaxka = 20, e.acc = 0.2f, e.verz = 0.25f;
    e.überlagert = true;
    e.prozent = false;
    for (std::size_t c = 0; c < 6; ++c)
        for (int r = 0; r < 40; ++r)
            e.fahrten[c].push_back({2000.0f + 150 * r, 21000.0f - 200 * r, 3000.0f + 300 * r,
                                    static_cast<float>(1 + r % 9)});
    return e;
}

void TragwerksmwerteDreiKatzen(benchmark::State& state) {
    const project::Ermuedungseingaben e = dreikatzen();
    for (auto _ : state) {
        const solo::Tragwerkswerte w = solo::tragwerksmwerte(e);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(TragwerksmwerteDreiKatzen)->Unit(benchmark::kMicrosecond);

}  // namespace
