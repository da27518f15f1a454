// The double-girder optimiser on the search case of its tests: full evaluations of candidates
// (one worker and all), and one whole run of the program from its input files; the worker pool
// alone on one worker and on all.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DuoFaelle.h"
#include "Parallelmessung.h"
#include "Programmlauf.h"
#include "optimiser/duo/Suche.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel::optimiser;
using namespace torvel::optimiser::duo;

std::string auftrag() {
    test::AuftragOptionen o;
    o.durchbiegung = "1e16,0,2e15";
    return test::suchauftrag(o);
}

struct Fall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    Fall() {
        auto ein = torvel::core::ListInput::fromString(test::suchregeln13());
        auto w = torvel::core::ListInput::fromString(test::suchwerkstoffe());
        REGELWERTELESEN(ein, w, *r);
        auto au = torvel::core::ListInput::fromString(auftrag());
        AUFTRAGSWERTELESEN(au, *r, *a);
    }
};

// Every combination of the first six plate positions: 216 different candidates a batch.
void Kandidaten(benchmark::State& state) {
    Fall f;
    Laufwerte lw(*f.r, *f.a);
    Werkbank wb(static_cast<int>(state.range(0)));
    Auswerter aw(lw, wb);
    struct Platz {
        Auswahl P;
        float AS = 0, ASU = 0;
    };
    std::vector<Platz> plaetze;
    for (int i = 0; i < 216; ++i) {
        Platz p;
        for (int v = 1; v <= 16; ++v) p.P(v) = 1;
        int rest = i;
        for (int v = 1; v <= 6; ++v) {
            p.P(v) = 1 + rest % std::min(f.r->LISTENLAENGE(v), 3);
            rest /= 3;
        }
        float ok = 0;
        RESTRIKTION(*f.r, p.P, p.AS, p.ASU, ok);
        if (ok != 0.0f) plaetze.push_back(p);
    }
    for (auto _ : state) {
        aw.fuehreAus(static_cast<int>(plaetze.size()), [&](Kandidat& k, int job) {
            const Platz& p = plaetze[static_cast<std::size_t>(job)];
            k.AS = p.AS;
            k.ASU = p.ASU;
            benchmark::DoNotOptimize(BEWERTE(lw, p.P, k));
        });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(plaetze.size()));
}
BENCHMARK(Kandidaten)->Arg(1)->Arg(arbeiterzahl())->Unit(benchmark::kMillisecond)->UseRealTime();

void schreibe(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The worker pool alone, shared by the three optimisers: 729 jobs of about 2 µs of arithmetic
// each (a candidate's size) on one worker and on all. The ratio is what the machine gives the
// pool at the time, the bound for the optimisers' own ratios.
void Werkbankjobs(benchmark::State& state) {
    const int arbeiter = arbeiterzahl();
    Werkbank einer(1), alle(arbeiter);
    torvel::bench::parallelmessung(state, arbeiter, [&](bool n) {
        (n ? alle : einer).fuehreAus(729, [](int, int job) {
            double x = job;
            for (int i = 0; i < 400; ++i) x = std::sqrt(x + i);
            benchmark::DoNotOptimize(x);
        });
        return 729;
    });
}
BENCHMARK(Werkbankjobs)->Unit(benchmark::kMillisecond);

// Start, read, search, final stage, girder file and return line of one run.
void GanzerLauf(benchmark::State& state) {
    const fs::path ordner = torvel::bench::laufordner(state, "optduo-bench");
    if (ordner.empty()) return;
    schreibe(ordner / "regelwerte13.dat", test::suchregeln13());
    schreibe(ordner / "regelWstwerte13.dat", test::suchwerkstoffe());
    schreibe(ordner / "auftragswerte0.dat", auftrag());
    const fs::path uebergabe = ordner / "ZOPTÜbergabe.dat";
    schreibe(uebergabe, ordner.string() + "/\r\n13\r\n");
    torvel::bench::programmlaeufe(state, TORVELOPTDUO_EXECUTABLE, uebergabe, ordner,
                                  "Girder13.dat");
}
BENCHMARK(GanzerLauf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
