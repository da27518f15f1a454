// The single-girder wheel spectra of a three-trolley crane on a stress history of 2000
// working cycles per combination over a 30 m span and a 40 m crane path.

#include <benchmark/benchmark.h>

#include "solo/compute/raeder/Raeder.h"

namespace {

using namespace torvel::solo;

template <class Listen>
void langerverlauf(Listen& fahrten) {
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < 2000; ++i) {
            const float a = static_cast<float>((i * 37) % 25000) + 2000;
            const float b = static_cast<float>((i * 53 + 7000) % 25000) + 2000;
            fahrten[g].push_back({a, b, a, static_cast<float>(1 + i % 9)});
        }
}

Kranradspektrumeingaben kran() {
    Kranradspektrumeingaben e;
    e.span = 30000;
    e.tragfähigkeit = 300;
    e.kQ = 0.5f;
    e.csumme = 400;
    e.kranweg0 = 40;
    e.kollektiv = {{300, 5}, {200, 15}, {120, 20}, {80, 30}, {40, 30}};
    e.aK = 3500;
    e.D = 315;
    e.bF = 3500;
    e.führung = 1;
    e.rollenD = 125;
    e.vK = 80;
    e.aKplus = e.aKminus = 0.3f;
    e.vT = 40;
    e.aT = 0.2f;
    e.hL = 200;
    e.tu = 20;
    e.zS = 600;
    e.hTr = 1200;
    e.qG = 3;
    e.anzahlkatzen = 3;
    for (auto& k : e.katzen) k = {6000, 400, 10000, 800, 1200};
    e.radlast0 = {0, 60, 60, 60, 60};
    e.radlast5 = {0, 180, 180, 180, 180};
    e.Mdreh = {0, 40000, 30000};
    langerverlauf(e.fahrten);
    return e;
}

Katzradspektrumeingaben katzen() {
    Katzradspektrumeingaben e;
    e.anzahlkatzen = 3;
    e.span = 30000;
    e.tragfähigkeit = 300;
    e.kQ = 0.5f;
    e.kranweg0 = 40;
    e.csumme = 400;
    e.kollektiv = {{300, 5}, {200, 15}, {120, 20}, {80, 30}, {40, 30}};
    e.vK = 80;
    e.aK = 0.3f;
    e.vT = 40;
    e.aT = 0.2f;
    e.bu = 300;
    e.iR = 20;
    for (auto& k : e.katzen) {
        k.mT = 6000;
        k.mLAM = 400;
        k.Q = 10000;
        k.eT = 800;
        k.eQ = 1200;
        k.a2 = 2200;
        k.D = 250;
        k.R[1] = {0, 15, 26, 27};
        k.R[2] = {0, 15, 24, 25};
    }
    langerverlauf(e.fahrten);
    return e;
}

void KranradspektrumLangerVerlauf(benchmark::State& state) {
    const Kranradspektrumeingaben e = kran();
    Kranradspektrumwerte w;
    for (auto _ : state) benchmark::DoNotOptimize(rechnekranradspektrum(e, w));
}
BENCHMARK(KranradspektrumLangerVerlauf)->Unit(benchmark::kMillisecond);

void KatzradspektrumLangerVerlauf(benchmark::State& state) {
    const Katzradspektrumeingaben e = katzen();
    for (auto _ : state) benchmark::DoNotOptimize(rechnekatzradspektrum(e));
}
BENCHMARK(KatzradspektrumLangerVerlauf)->Unit(benchmark::kMillisecond);

}  // namespace
