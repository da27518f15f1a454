// Penalty-form evaluation of angle-trolley candidates on one worker: codes 219 and 229 (five
// stiffeners, the second with half an H-profile), outdoors with 16 load cases, the sample's
// rules and order with its wind block; the refinement's box of the same codes on one worker
// and on n.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AngBeispiele.h"
#include "AngFaelle.h"
#include "Parallelmessung.h"
#include "Programmlauf.h"
#include "optimiser/ang/AngBewertung.h"
#include "optimiser/ang/AngLauf.h"

using namespace torvel::optimiser::ang;

namespace {

void Kandidaten(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    test::AngRegelOptionen o;
    o.code = code;
    o.schiene = "50 25 0 1 60 50 40 30\r\n";
    if (code > 220) o.hprofil = test::hprofilsaetze();
    o.werkstoffe = "1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n";
    o.steifen =
        "5\r\n1\r\n25\r\n1\r\n1\r\n2\r\n25\r\n2\r\n1\r\n3\r\n60\r\n3\r\n1\r\n4\r\n60\r\n"
        "4\r\n1\r\n5\r\n50\r\n5\r\n1\r\n20\r\n"
        "60 6 0 0.004 60 6 0 0.004 60 6 0 0.004 60 6 0 0.004 60 6 0 0.004\r\n";
    o.listen =
        "7\r\n1\r\n900\r\n1\r\n8\r\n1\r\n600\r\n1\r\n12\r\n1\r\n400\r\n1\r\n12\r\n1\r\n8\r\n";
    auto r = std::make_unique<AngRegelwerte>();
    auto regeln = torvel::core::ListInput::fromString(test::regeldatei(o));
    auto werte = torvel::core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werte, *r);
    test::AngAuftragOptionen ao;
    ao.kran = true;
    ao.imfreien = 0;
    ao.nahtdetails = 22;
    auto a = std::make_unique<Auftragswertesatz>();
    auto auftrag = torvel::core::ListInput::fromString(test::auftragsdatei(ao));
    AUFTRAGSWERTELESEN(auftrag, r->schienenhoehe, *a);
    const Bewertungsregeln br = bewertungsregeln(*r, *a);
    auto k = std::make_unique<Bewertungskontext>();
    Indexvektor t;
    for (int i = 1; i <= 16; ++i) t(i) = 1;
    float AS = 300, ok = 0;
    RESTRIKTION(*r, t, AS, ok);
    Entwurf e;
    GRNAM(*r, t, AS, e);
    for (auto _ : state) {
        const bool gut = BEWERTE(br, e, Bewertungsform::Strafe, *k);
        benchmark::DoNotOptimize(gut);
        benchmark::DoNotOptimize(k->strafe);
    }
    state.SetItemsProcessed(state.iterations());
}

// Refinement (descent and box) from the search's result for codes 219 and 229 outdoors (16
// load cases) on plate lists long enough that the box holds thousands of trials; timed on one
// worker and on n (second argument; 0: all workers).
void Kasten(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    auto r = std::make_unique<AngRegelwerte>();
    // The sample's rules on finer plate lists, every thickness in the material table.
    std::string text = test::beispielregeln(code);
    const std::string listen =
        "7\r\n6\r\n600 700 800 900 1000 1100\r\n3\r\n5 6 8\r\n5\r\n400 500 600 700 800\r\n"
        "5\r\n8 10 12 15 20\r\n4\r\n300 400 500 600\r\n4\r\n8 10 12 15\r\n3\r\n5 6 8\r\n";
    text.replace(text.find(listen), listen.size(),
                 "7\r\n11\r\n600 650 700 750 800 850 900 950 1000 1050 1100\r\n5\r\n5 6 8 10 12\r\n"
                 "9\r\n400 450 500 550 600 650 700 750 800\r\n7\r\n5 6 8 10 12 15 20\r\n"
                 "7\r\n300 350 400 450 500 550 600\r\n7\r\n5 6 8 10 12 15 20\r\n3\r\n5 6 8\r\n");
    auto regeln = torvel::core::ListInput::fromString(text);
    auto werte = torvel::core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werte, *r);
    test::AngAuftragOptionen ao;
    ao.kran = true;
    ao.imfreien = 1;
    ao.nahtdetails = 23;
    // Wind forces of the size of the crane's inertia column instead of the file's markers.
    text = test::auftragsdatei(ao);
    const std::string marken = "901\r\n902\r\n903\r\n904\r\n905\r\n906\r\n907\r\n";
    text.replace(text.find(marken), marken.size(), "1\r\n0\r\n0\r\n0\r\n5000\r\n0.2\r\n0.1\r\n");
    auto a = std::make_unique<Auftragswertesatz>();
    auto auftrag = torvel::core::ListInput::fromString(text);
    AUFTRAGSWERTELESEN(auftrag, r->schienenhoehe, *a);
    const Bewertungsregeln br = bewertungsregeln(*r, *a);
    const int arbeiter = torvel::bench::arbeiter(state.range(1));
    torvel::optimiser::Werkbank einer(1), alle(arbeiter);
    auto neu = [&] { return std::make_unique<AngKontext>(br); };
    Auswerter aw1(einer, neu), awn(alle, neu);
    const Suchergebnis s = Suche::OPTIMIERE(*r, aw1, 0.0f);
    if (s.optstatus < 0.0f) {
        state.SkipWithError("no admissible design");
        return;
    }
    torvel::bench::parallelmessung(state, arbeiter, [&](bool n) {
        Indexvektor best = s.bestindex;
        float aufwand = s.optaufwand, AS = s.AS;
        const int versuche = Suche::ABOPTIMIERUNG(*r, n ? awn : aw1, best, aufwand, AS);
        benchmark::DoNotOptimize(aufwand);
        return versuche;
    });
}

// One whole run on the angle-trolley sample. Argument: the section code.
void GanzerLauf(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    torvel::bench::programmlauf(
        state, TORVELOPTANG_EXECUTABLE,
        std::filesystem::path(TORVEL_EPROJEKTE) / "Winkelkatzkran" / "optimierung", code,
        "girder" + std::to_string(code));
}

}  // namespace

BENCHMARK(Kandidaten)->Arg(219)->Arg(229);
BENCHMARK(Kasten)->ArgsProduct({{219, 229}, {4, 8, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(GanzerLauf)
    ->Arg(15)
    ->Arg(115)
    ->Arg(215)
    ->Arg(225)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
