// Penalty-form evaluation of single-girder candidates: code 5 of an underslung-trolley crane,
// and a suspension crane with both cantilever tables; candidates per second through the run's
// evaluation on one worker and on all; the refinement's box on one worker and on all; whole
// runs of the program on the sample projects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Parallelmessung.h"
#include "Programmlauf.h"
#include "SoloBeispiele.h"
#include "core/Krantyp.h"
#include "core/SeqText.h"
#include "optimiser/solo/SoloAuswertung.h"
#include "optimiser/solo/SoloLauf.h"

using namespace torvel::optimiser::solo;

namespace {

struct Fall {
    std::unique_ptr<Auftragswertesatz> a = std::make_unique<Auftragswertesatz>();
    std::unique_ptr<Bewertungsregeln> r = std::make_unique<Bewertungsregeln>();
    std::unique_ptr<Bewertungskontext> k = std::make_unique<Bewertungskontext>();
    Entwurf e;

    explicit Fall(torvel::core::Krantyp krantyp) {
        auto& A = *a;
        A.krantyp = krantyp;
        A.spannweite = 16000;
        A.spannweite3 = A.spannweite * A.spannweite * A.spannweite;
        A.katzenzahl = 2;
        A.radkatze = 1;
        A.fi2(1) = A.fi2(2) = 1.2f;
        A.gamman = 1.1f;
        A.fi5kran = 1.5f;
        A.pklassenfaktor = 1;
        A.fi7 = 1.25f;
        A.radlastlast = 20;
        A.radlastkatze = 5;
        A.radrandabstand = 30;
        A.kranmasse = 4000;
        A.lastmasse = 5000;
        A.antriebskraft1 = A.antriebskraft2 = A.antriebskraft3 = 3;
        A.pufferkonstante = 2e5f;
        A.pufferkennwert = 0.5f;
        A.stossenergie = 0.125f;
        A.biegelast = 2e15f;
        A.masselast = A.biegelast * 48 / (A.spannweite3 * 9.81f);
        for (int c = 1; c <= 6; ++c) {
            A.auftragsschnittgroessen(2, c) = 10.0f * c;
            A.auftragsschnittgroessen(4, c) = -2e4f * c;
            A.auftragsschnittgroessen(5, c) = 1e3f * c;
        }
        A.nahtdetailzahl = 22;
        for (int i = 1; i <= 22; ++i) A.grenzschwingbreite(i) = 80;
        A.ermmy1 = -3e5f;
        A.ermmy2 = -1e5f;
        A.ermuedungsradlast = 20;
        if (torvel::core::hängekran(krantyp)) {
            A.kragarm1 = A.kragarm2 = 2000;
            A.kragarmabzug = 200;
            A.kragarmdaten = A.kragarm1daten = A.kragarm2daten = 1;
            for (int t = 0; t < 2; ++t) A.kragarmschnittgroessen[t](4, 1) = 1e5f;
        }
        auto& R = *r;
        R.querschnittstyp = 5;
        R.anahtug = R.anahtog = 4;
        R.zielbiegung1 = R.zielbiegung2 = 16;
        R.zielfrequenz1 = R.zielfrequenz2 = 2;
        laufkonstanten(A, 6, 2500, 1, R);
        int z = 1;
        for (float t : {6.0f, 8.0f, 10.0f, 12.0f, 15.0f})
            for (float v : {t, 355.0f, 0.0f, 1.0f}) R.material.materialwerte(z++) = v;
        R.material.materialanfang1(1) = R.material.materialanfang2(1) = 1;
        R.material.materialzeilen1(1) = R.material.materialzeilen2(1) = 5;
        e.HS = 900, e.TS1 = 6, e.BO = 400, e.TO = 12, e.BU = 500, e.TU = 15, e.AS = 280;
        e.index(7) = e.index(8) = 1;
        const float lage[3] = {70, 30, 0};
        for (int k = 1; k <= 3; ++k) {
            e.steifenwerte(1, k) = lage[k - 1];
            e.steifenwerte(2, k) = 80, e.steifenwerte(3, k) = 60, e.steifenwerte(4, k) = 8;
        }
    }
};

void bewerte(benchmark::State& state, torvel::core::Krantyp krantyp) {
    Fall f(krantyp);
    for (auto _ : state) {
        f.e.HS = f.e.HS == 900 ? 1000 : 900;  // a new section every time
        benchmark::DoNotOptimize(BEWERTE(*f.r, *f.a, f.e, Bewertungsform::Strafe, *f.k));
        benchmark::DoNotOptimize(f.k->strafe);
    }
    state.SetItemsProcessed(state.iterations());
}

void Code5Laufkatze(benchmark::State& s) {
    bewerte(s, torvel::core::Krantyp::einträgerUntergurtkatze);
}
void Code5Haengekran(benchmark::State& s) { bewerte(s, torvel::core::Krantyp::einträgerHängekran); }

}  // namespace

BENCHMARK(Code5Laufkatze);
BENCHMARK(Code5Haengekran);

namespace {

namespace fs = std::filesystem;

// Every combination of up to three positions of the six plate lists of the sample's code 5
// rules, formed by the restrictions; evaluated in batches by the run's evaluation. Argument 0:
// 0 underslung trolley, 2 suspension crane with both cantilever tables; argument 1: workers.
void Kandidaten(benchmark::State& state) {
    auto r = std::make_unique<SoloRegelwerte>();
    auto regeln = torvel::core::ListInput::fromString(test::beispielregeln(5));
    auto werkstoffe = torvel::core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werkstoffe, *r);
    auto auftrag = torvel::core::ListInput::fromString(test::beispielauftrag(state.range(0) == 2));
    const auto bewertung = soloauswertung(*r, auftrag);
    torvel::optimiser::Werkbank wb(static_cast<int>(state.range(1)));
    Auswerter aw(*bewertung, wb);
    std::vector<Entwurf> entwuerfe;
    for (int i = 0; i < 729; ++i) {
        Indexvektor v;
        for (int k = 1; k <= 11; ++k) v(k) = 1;
        int rest = i;
        for (int k = 1; k <= 6; ++k) {
            v(k) = 1 + rest % std::min<int>(r->listenlaenge(k), 3);
            rest /= 3;
        }
        float AS = 0, ok = 0;
        RESTRIKTION(*r, v, AS, ok);
        if (ok == 0.0f) continue;
        entwuerfe.emplace_back();
        GRNAM(*r, v, AS, entwuerfe.back());
    }
    for (auto _ : state) {
        aw.fuehreAus(static_cast<int>(entwuerfe.size()), [&](SoloKontext& k, int job) {
            float strafe = 0, aufwand = 0;
            benchmark::DoNotOptimize(
                k.strafform(entwuerfe[static_cast<std::size_t>(job)], strafe, aufwand));
        });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(entwuerfe.size()));
}
BENCHMARK(Kandidaten)
    ->Args({0, 1})
    ->Args({0, torvel::optimiser::arbeiterzahl()})
    ->Args({2, 1})
    ->Args({2, torvel::optimiser::arbeiterzahl()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Refinement (descent and box) from the search's result, with the sample's code 5 rules on
// longer plate lists so that the box holds thousands of trials; timed on one worker and on
// n. Arguments: 0 underslung trolley, 2 suspension crane with both cantilever tables; n (0:
// all workers).
void Kasten(benchmark::State& state) {
    std::string regeln = test::beispielregeln(5);
    auto ersetze = [&](const std::string& alt, const std::string& neu) {
        regeln.replace(regeln.find(alt), alt.size(), neu);
    };
    ersetze(
        "6\r\n7\r\n500 550 600 650 700 750 800\r\n3\r\n5 6 8\r\n4\r\n250 300 350 400\r\n"
        "4\r\n8 10 12 15\r\n4\r\n250 300 350 400\r\n4\r\n10 12 15 20\r\n",
        "6\r\n11\r\n500 550 600 650 700 750 800 850 900 950 1000\r\n5\r\n3 4 5 6 8\r\n"
        "7\r\n150 175 200 225 250 275 300\r\n6\r\n4 5 6 8 10 12\r\n"
        "7\r\n220 240 260 280 300 320 340\r\n6\r\n12 15 20 25 30 35\r\n");
    // Every listed thickness in each material: 3 to 35 mm.
    const float dicken[] = {3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 35};
    ersetze("\"S235JR\" 7 1", "\"S235JR\" 12 1");
    ersetze("\"S355J2\" 7 8", "\"S355J2\" 12 13");
    ersetze("\"S355J2+N\" 7 15", "\"S355J2+N\" 12 25");
    std::string tabelle;
    for (const char* zeile : {" 235 0 1\r\n", " 355 0 1.15\r\n", " 355 0 1.2\r\n"})
        for (float t : dicken) tabelle += std::to_string(static_cast<int>(t)) + zeile;
    auto r = std::make_unique<SoloRegelwerte>();
    auto ein = torvel::core::ListInput::fromString(regeln);
    auto werkstoffe = torvel::core::ListInput::fromString(tabelle);
    REGELWERTELESEN(ein, werkstoffe, *r);
    auto auftrag = torvel::core::ListInput::fromString(test::beispielauftrag(state.range(0) == 2));
    const auto bewertung = soloauswertung(*r, auftrag);
    const int arbeiter = torvel::bench::arbeiter(state.range(1));
    torvel::optimiser::Werkbank einer(1), alle(arbeiter);
    Auswerter aw1(*bewertung, einer), awn(*bewertung, alle);
    const Suchergebnis s = OPTIMIERE(*r, aw1);
    if (s.optstatus < 0.0f) {
        state.SkipWithError("no admissible design");
        return;
    }
    torvel::bench::parallelmessung(state, arbeiter, [&](bool n) {
        Indexvektor best = s.bestindex;
        float aufwand = s.optaufwand, AS = s.AS;
        const int versuche = ABOPTIMIERUNG(*r, n ? awn : aw1, best, aufwand, AS);
        benchmark::DoNotOptimize(aufwand);
        return versuche;
    });
}
BENCHMARK(Kasten)->ArgsProduct({{0, 2}, {4, 8, 0}})->Unit(benchmark::kMillisecond);

// One whole run on a sample project. Argument: the section code (3: the suspension crane).
void GanzerLauf(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    torvel::bench::programmlauf(
        state, TORVELOPTSOLO_EXECUTABLE,
        fs::path(TORVEL_EPROJEKTE) / (code == 3 ? "Hängekran" : "sample") / "optimierung", code,
        "Girder" + std::to_string(code));
}
BENCHMARK(GanzerLauf)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(6)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
