#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "optimiser/common/Werkbank.h"

namespace torvel::optimiser {
namespace {

// A worker's context that notices when two threads use it at once.
struct Platz {
    std::atomic<bool>& doppelt;
    std::atomic<bool> belegt{false};
    void betrete() {
        if (belegt.exchange(true)) doppelt = true;
    }
    void verlasse() { belegt.store(false); }
};

// Many batches back to back, of every size and portion (shrinking, single, fixed): every job runs
// exactly once per batch, and no context is used by two threads at once.
TEST(Werkbank, EveryJobOnceAndEveryContextOnOneThreadAtATime) {
    for (int arbeiter : {1, 3, 8}) {
        Werkbank wb(arbeiter);
        std::atomic<bool> doppelt{false};
        Kontextbank<Platz> bank(wb, [&] { return std::make_unique<Platz>(doppelt); });
        for (const int jobs : {0, 1, 7, 64, 1000}) {
            for (const int portion : {0, 1, 4}) {
                std::vector<std::atomic<int>> laeufe(static_cast<std::size_t>(jobs));
                for (int runde = 0; runde < 30; ++runde) {
                    std::atomic<int> falscherArbeiter{0};
                    wb.fuehreAus(
                        jobs,
                        [&](int a, int job) {
                            if (a < 0 || a >= arbeiter) ++falscherArbeiter;
                            laeufe[static_cast<std::size_t>(job)].fetch_add(1);
                        },
                        portion);
                    EXPECT_EQ(falscherArbeiter.load(), 0);
                }
                for (int job = 0; job < jobs; ++job)
                    ASSERT_EQ(laeufe[static_cast<std::size_t>(job)].load(), 30)
                        << arbeiter << " workers, job " << job << " of " << jobs;
            }
            std::atomic<int> gezaehlt{0};
            bank.fuehreAus(jobs, [&](Platz& p, int) {
                p.betrete();
                std::this_thread::yield();
                ++gezaehlt;
                p.verlasse();
            });
            EXPECT_EQ(gezaehlt.load(), jobs);
        }
        EXPECT_FALSE(doppelt.load()) << arbeiter;
    }
}

// Small and larger batches in turn, as fast as they come: a worker still looking for jobs of a
// round that has just ended never takes jobs of the next one (each job runs once, every batch
// ends).
TEST(Werkbank, LateWorkerTakesNoJobsOfTheNextRound) {
    Werkbank wb(8);
    std::vector<std::atomic<int>> laeufe(40);
    int falsch = 0;
    for (int runde = 0; runde < 100000 && falsch == 0; ++runde) {
        const int jobs = runde % 2 == 0 ? 40 : 1;
        for (int job = 0; job < jobs; ++job) laeufe[static_cast<std::size_t>(job)] = 0;
        wb.fuehreAus(
            jobs, [&](int, int job) { laeufe[static_cast<std::size_t>(job)].fetch_add(1); }, 4);
        for (int job = 0; job < jobs; ++job)
            if (laeufe[static_cast<std::size_t>(job)].load() != 1) ++falsch;
    }
    EXPECT_EQ(falsch, 0);
}

// A fault is thrown by the batch: the first in job order, after every job has run.
TEST(Werkbank, FirstFaultInJobOrderIsThrown) {
    for (int arbeiter : {1, 8}) {
        Werkbank wb(arbeiter);
        Kontextbank<int> bank(wb, [] { return std::make_unique<int>(0); });
        std::atomic<int> gelaufen{0};
        try {
            bank.fuehreAus(300, [&](int&, int job) {
                ++gelaufen;
                if (job == 250 || job == 40) throw std::runtime_error(std::to_string(job));
            });
            ADD_FAILURE() << "no fault thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "40") << arbeiter;
        }
        EXPECT_EQ(gelaufen.load(), 300) << arbeiter;
        // The pool goes on after a fault.
        std::atomic<int> danach{0};
        bank.fuehreAus(50, [&](int&, int) { ++danach; });
        EXPECT_EQ(danach.load(), 50);
    }
}

// The first hit in job order, whatever the number of workers: every job below it has run, a
// fault below it is thrown, a fault above it is not.
TEST(Werkbank, FirstHitInJobOrder) {
    struct Fall {
        const char* was;
        std::set<int> treffer, fehler;
        int erwartet;        // -1: none
        bool wirft = false;  // the fault of job `erwartet` is thrown
    } faelle[] = {
        {"none", {}, {}, -1},
        {"first job", {0, 5}, {}, 0},
        {"late", {499}, {}, 499},
        {"lowest of several", {310, 77, 78, 400}, {}, 77},
        {"fault above the hit", {120}, {121, 450}, 120},
        {"fault below the hit", {300}, {299}, 299, true},
        {"fault and no hit", {}, {450, 460}, 450, true},
    };
    for (const auto& f : faelle)
        for (int arbeiter : {1, 3, 8}) {
            Werkbank wb(arbeiter);
            Kontextbank<int> bank(wb, [] { return std::make_unique<int>(0); });
            std::vector<std::atomic<bool>> gelaufen(500);
            int gefunden = -2;
            bool geworfen = false;
            try {
                gefunden = bank.erstes(500, [&](int&, int job) {
                    gelaufen[static_cast<std::size_t>(job)] = true;
                    if (f.fehler.count(job)) throw std::runtime_error(std::to_string(job));
                    return f.treffer.count(job) > 0;
                });
            } catch (const std::runtime_error& e) {
                geworfen = true;
                EXPECT_EQ(std::string(e.what()), std::to_string(f.erwartet)) << f.was;
            }
            EXPECT_EQ(geworfen, f.wirft) << f.was << ", " << arbeiter << " workers";
            if (!f.wirft) {
                EXPECT_EQ(gefunden, f.erwartet) << f.was << ", " << arbeiter << " workers";
            }
            const int bis = f.erwartet < 0 ? 500 : f.erwartet + 1;
            for (int job = 0; job < bis; ++job)
                ASSERT_TRUE(gelaufen[static_cast<std::size_t>(job)].load())
                    << f.was << ", " << arbeiter << " workers, job " << job;
        }
}

}  // namespace
}  // namespace torvel::optimiser
