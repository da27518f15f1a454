// Penalty-form evaluation of angle-trolley candidates on one worker: codes 219 and 229 (five
// stiffeners, the second with half an H-profile), outdoors with 16 load cases, the sample's
// rules and order with its wind block; the refinement on one worker and on all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AngBeispiele.h"
#include "AngFaelle.h"
#include "optimiser/AngBewertung.h"
#include "optimiser/AngLauf.h"

using namespace torvel::optimiser::ang;

namespace {

void Kandidaten(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    test::AngRegelOptionen o;
    o.code = code;
    o.schiene = "50 25 0 1 60 50 40 30\r\n";
    if (code > 220) o.hprofil = test::hprofilsaetze();
    o.werkstoffe = "1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n1\r\n\"S\" 7 1\r\n";
    o.steifen = "5\r\n1\r\n25\r\n1\r\n1\r\n2\r\n25\r\n2\r\n1\r\n3\r\n60\r\n3\r\n1\r\n4\r\n60\r\n"
                "4\r\n1\r\n5\r\n50\r\n5\r\n1\r\n20\r\n"
                "60 6 0 0.004 60 6 0 0.004 60 6 0 0.004 60 6 0 0.004 60 6 0 0.004\r\n";
    o.listen = "7\r\n1\r\n900\r\n1\r\n8\r\n1\r\n600\r\n1\r\n12\r\n1\r\n400\r\n1\r\n12\r\n1\r\n8\r\n";
    auto r = std::make_unique<AngRegelwerte>();
    auto regeln = torvel::core::ListInput::fromString(test::regeldatei(o));
    auto werte = torvel::core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werte, *r);
    test::AngAuftragOptionen ao;
    ao.kran = true;
    ao.imfreien = 1;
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

// Refinement of the sample's code 215 from its search result, on one worker and on all: the
// box of up to 5^6 designs is evaluated in parallel.
void Verfeinerung(benchmark::State& state) {
    auto r = std::make_unique<AngRegelwerte>();
    auto regeln = torvel::core::ListInput::fromString(test::beispielregeln(215));
    auto werte = torvel::core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werte, *r);
    auto a = std::make_unique<Auftragswertesatz>();
    auto auftrag = torvel::core::ListInput::fromString(test::beispielauftrag());
    AUFTRAGSWERTELESEN(auftrag, r->schienenhoehe, *a);
    const Bewertungsregeln br = bewertungsregeln(*r, *a);
    const int arbeiter = state.range(0) == 0 ? torvel::optimiser::arbeiterzahl() : 1;
    torvel::optimiser::Werkbank wb(arbeiter);
    Auswerter aw(wb, [&] { return std::make_unique<AngKontext>(br); });
    const Suchergebnis s = Suche::OPTIMIERE(*r, aw, 0.0f);
    for (auto _ : state) {
        Indexvektor best = s.bestindex;
        float aufwand = s.optaufwand, AS = s.AS;
        Suche::ABOPTIMIERUNG(*r, aw, best, aufwand, AS);
        benchmark::DoNotOptimize(aufwand);
    }
    state.counters["arbeiter"] = arbeiter;
}

}  // namespace

BENCHMARK(Kandidaten)->Arg(219)->Arg(229);
BENCHMARK(Verfeinerung)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
