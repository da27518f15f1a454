// The trolley-wheel calculation of a three-trolley crane on a stress history of 2000 working
// cycles per combination over a 30 m span.

#include <benchmark/benchmark.h>

#include "duo/compute/raeder/Raeder.h"

namespace {

using namespace torvel::duo;

Katzradeingaben langerverlauf() {
    Katzradeingaben e;
    e.anzahlkatzen = 3;
    e.span = 30000;
    e.tragfähigkeit = 300;
    e.kQ = 0.5f;
    e.kranweg = 40;
    e.arbeitsspiele = 400;
    e.kollektiv = {{300, 5}, {200, 15}, {120, 20}, {80, 30}, {40, 30}};
    e.vmax = 80;
    e.vmaxka = 40;
    e.acc = 0.3f;
    e.accka = 0.2f;
    e.katzspur = 2500;
    for (int t = 0; t < 3; ++t) {
        Katzradkatze& k = e.katzen[t];
        k.katzmasse = 6000;
        k.katzlam = 400;
        k.lastwert = 10000;
        k.katzL7 = 800;
        k.KatzL9 = 1200;
        k.katzlänge = 3000;
        k.katzraddm = 250;
        k.radort2 = 2200;
        for (int w = 1; w <= 4; ++w) {
            k.R[w][1] = 15;
            k.R[w][2] = 25 + w;
            k.R[w][3] = 27 - w;
        }
    }
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < 2000; ++i) {
            const float a = static_cast<float>((i * 37) % 25000) + 2000;
            const float b = static_cast<float>((i * 53 + 7000) % 25000) + 2000;
            e.fahrten[g].push_back({a, b, a, static_cast<float>(1 + i % 9)});
        }
    return e;
}

void KatzradLangerVerlauf(benchmark::State& state) {
    const Katzradeingaben e = langerverlauf();
    for (auto _ : state) benchmark::DoNotOptimize(rechnekatzrad(e));
}
BENCHMARK(KatzradLangerVerlauf)->Unit(benchmark::kMillisecond);

}  // namespace
