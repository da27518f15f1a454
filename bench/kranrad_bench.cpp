// The crane-wheel calculation of a three-trolley eight-wheel crane with guide rollers on a
// long stress history: 60 working cycles in every combination, a 60 m crane path.

#include <benchmark/benchmark.h>

#include "duo/compute/raeder/Raeder.h"

namespace {

using namespace torvel::duo;

Kranradeingaben langerverlauf() {
    Kranradeingaben e;
    e.krantyp = torvel::core::Krantyp::zweiträgerAchtrad;
    e.span = 24000, e.radstand = 5000, e.R1 = 2400, e.katzspur = 2400;
    e.ktrbreite = 500, e.führungsweite = 5600, e.pufferlage1 = 300, e.pufferlage2 = 250;
    e.metergewicht = 3.5f, e.kranradmasse = 800, e.länge = 7000, e.ktfläche = 30000;
    e.kthöhe = 800, e.lichtehöhe = 400, e.antriebsmasse = 350, e.antriebsindex = 3;
    e.H = 1500, e.Trägerhöhe = 1400, e.zs = 700, e.ugurtdicke = 20;
    e.gesamtmasse = 60000, e.gesamtlastmasse = 45000;
    e.kQ = 0.5f, e.tragfähigkeit = 450, e.arbeitsspiele = 630, e.kranweg = 60;
    e.kollektiv = {{450, 10}, {300, 20}, {200, 30}, {100, 40}};
    e.anzahlkatzen = 3;
    for (int t = 0; t < 3; ++t) {
        auto& k = e.katzen[t];
        k.katzmasse = 6000 + 500 * t, k.katzlam = 400, k.lastwert = 15000;
        k.katzlänge = 3000, k.katzl4 = 1100, k.katzL5 = 900, k.katzL6 = 1500;
        k.katzL7 = 700, k.katzl8 = 1500, k.KatzL9 = 400, k.katzL10 = 1500;
    }
    e.vmax = 80, e.vmaxka = 40, e.acc = 0.25f, e.accka = 0.2f, e.verz = 0.25f;
    e.Drad = 400;
    e.führung = 1;
    e.führungsrollen = Führungsrollenblock{125, 1};
    e.prozent = false;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 60; ++r)
            e.fahrten[c].push_back({1500.0f + 100 * r, 22000.0f - 150 * r, 3000.0f + 50 * r,
                                    static_cast<float>(1 + r % 7)});
    return e;
}

void KranradLangerSpannungsverlauf(benchmark::State& state) {
    const Kranradeingaben e = langerverlauf();
    Kranradwerte w;
    for (auto _ : state) {
        const Kranradergebnis r = rechnekranradwerte(e, w);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(KranradLangerSpannungsverlauf)->Unit(benchmark::kMillisecond);

}  // namespace
