// Start, read, solve, write and delete of one NETSOLVE run with 144 unknowns and 67 load
// cases, against an empty program; the frame analysis gives up after 5 seconds.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/Leerlaufvergleich.h"
#include "framesolver/tests/SystemFile.h"

namespace {

namespace fs = std::filesystem;
using namespace torvel::framesolver::test;

void NetsolveLargestFrame(benchmark::State& state) {
    std::string folderTemplate = (fs::temp_directory_path() / "netsolve-bench-XXXXXX").string();
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path folder = folderTemplate;
    const std::string system = reportLayout(randomSystem(144, 67, 2024));
    torvel::bench::gegenLeerlauf(state,
                                 {NETSOLVE_EXECUTABLE, (folder / "Übergabe2.dat").string(),
                                  (folder / "Übergabe3.dat").string()},
                                 [&] { writeFile(folder / "Übergabe2.dat", system); });
    const auto solution = parseSolution(readFile(folder / "Übergabe3.dat"));
    if (!solution || solution->n != 144 || solution->nrhs != 67)
        state.SkipWithError("no solution written");
    fs::remove_all(folder);
}
BENCHMARK(NetsolveLargestFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
