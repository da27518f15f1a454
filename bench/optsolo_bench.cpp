// Penalty-form evaluation of single-girder candidates: code 5 of an underslung-trolley crane,
// and a suspension crane with both cantilever tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "optimiser/SoloBewertung.h"

using namespace torvel::optimiser::solo;

namespace {

struct Fall {
    std::unique_ptr<Auftragswertesatz> a = std::make_unique<Auftragswertesatz>();
    std::unique_ptr<Bewertungsregeln> r = std::make_unique<Bewertungsregeln>();
    std::unique_ptr<Bewertungskontext> k = std::make_unique<Bewertungskontext>();
    Entwurf e;

    explicit Fall(int krantyp) {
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
        if (krantyp == 2) {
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

void bewerte(benchmark::State& state, int krantyp) {
    Fall f(krantyp);
    for (auto _ : state) {
        f.e.HS = f.e.HS == 900 ? 1000 : 900;  // a new section every time
        benchmark::DoNotOptimize(BEWERTE(*f.r, *f.a, f.e, Bewertungsform::Strafe, *f.k));
        benchmark::DoNotOptimize(f.k->strafe);
    }
    state.SetItemsProcessed(state.iterations());
}

void Code5Laufkatze(benchmark::State& s) { bewerte(s, 0); }
void Code5Haengekran(benchmark::State& s) { bewerte(s, 2); }

}  // namespace

BENCHMARK(Code5Laufkatze);
BENCHMARK(Code5Haengekran);
