// One frame analysis of the eight-wheel crane: model, element matrices, 67 load cases, the
// NETSOLVE process and the member forces. The report gives the solver 5 seconds.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "duo/compute/rahmen/tests/Rahmenfall.h"
#include "duo/report/tests/Loeserinstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel::rahmen;

void RahmenberechnungAchtRaeder(benchmark::State& state) {
    std::string vorlage = (fs::temp_directory_path() / "rahmen-bench-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path wurzel = vorlage;
    {
        const torvel::duo::test::Löserinstallation inst(wurzel);
        test::koppelschreiben(inst.umgebung.projekt.pathakt, 0);
        auto tabellen = std::make_unique<Rahmentabellen>();
        for (auto _ : state) {
            Rahmenargumente a = test::beispielkran(2);
            if (!rahmenberechnung(a, *tabellen, inst.umgebung).rechnungok) {
                state.SkipWithError("frame analysis failed");
                break;
            }
            benchmark::DoNotOptimize(tabellen->trägerschnittkräfte(1, 4, 1, 2));
        }
    }
    fs::remove_all(wurzel);
}
BENCHMARK(RahmenberechnungAchtRaeder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
