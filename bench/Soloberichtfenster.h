#pragma once
// The report window of an opened single-girder project for the report benchmarks.
#include <benchmark/benchmark.h>

#include "solo/EProjekt.h"
#include "solo/report/Form1.h"

namespace torvel::bench {

// Opens the project of the installation and its report window; nothing after the error.
inline solo::Form1* soloberichtöffnen(benchmark::State& state, solo::EProjekt& fenster) {
    if (!fenster.laden()) {
        state.SkipWithError("the sample project does not open");
        return nullptr;
    }
    fenster.tastenreihe_Click(6);
    solo::Form1* bericht = fenster.Form1();
    if (!bericht) state.SkipWithError("no report window");
    return bericht;
}

}  // namespace torvel::bench
