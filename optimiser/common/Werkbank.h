#pragma once
// Fixed pool of workers that run the jobs of one batch; the caller's thread is worker 0.
// Jobs are handed out from one atomic counter in rising order; idle workers spin a little
// before they sleep, so batches that follow each other closely cost no wake-up.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace torvel::optimiser {

// Worker count: TORVELOPT_WORKERS when set to a positive number, else the machine's count.
int arbeiterzahl();

class Werkbank {
  public:
    explicit Werkbank(int arbeiter);
    ~Werkbank();
    Werkbank(const Werkbank&) = delete;
    Werkbank& operator=(const Werkbank&) = delete;

    int arbeiter() const { return arbeiter_; }

    // Runs auftrag(worker, job) for job = 0..jobs-1 and returns when all are done. Jobs are
    // handed out in portions of `portion` jobs, or with 0 in portions that shrink towards the
    // end of the batch; every worker takes its jobs in rising order. The job must catch what
    // it throws.
    void fuehreAus(int jobs, const std::function<void(int, int)>& auftrag, int portion = 0);

  private:
    void schleife(int arbeiter);
    void arbeite(int arbeiter, uint32_t nummer);
    bool hole(uint32_t nummer, int& von, int& bis);

    // What a round hands out. A round's values are set before the round starts and kept until
    // the round after next: a worker late from a round that has ended reads its own round's
    // values while the next one is being set up, and so never takes jobs that do not exist.
    struct Runde {
        std::atomic<const std::function<void(int, int)>*> auftrag{nullptr};
        std::atomic<int> jobs{0}, portion{0};
    };
    Runde& runde(uint32_t nummer) { return runden_[nummer % 2]; }

    int arbeiter_;
    std::vector<std::thread> faeden_;
    // Round number (high half) and the next job not yet handed out (low half).
    std::atomic<uint64_t> stand_{0};
    Runde runden_[2];
    std::atomic<int> erledigt_{0};
    std::atomic<bool> ende_{false};
};

// The workers' own evaluation contexts, one each, allocated once for the run.
template <class K>
class Kontextbank {
  public:
    // `neu` makes one worker's context.
    Kontextbank(Werkbank& wb, const std::function<std::unique_ptr<K>()>& neu) : wb_(wb) {
        for (int i = 0; i < wb.arbeiter(); ++i) kontexte_.push_back(neu());
    }
    // Runs auftrag(context, job) for every job; the first fault in job order is thrown here.
    void fuehreAus(int jobs, const std::function<void(K&, int)>& auftrag) {
        Fehler fehler(jobs);
        wb_.fuehreAus(jobs, [&](int arbeiter, int job) {
            try {
                auftrag(*kontexte_[static_cast<std::size_t>(arbeiter)], job);
            } catch (...) {
                fehler.melde(job);
            }
        });
        fehler.wirf(jobs);
    }
    // The lowest job for which pruefe(context, job) holds, -1 when none: what a loop over the
    // jobs in order that stops at the first hit finds. Jobs above a hit already found are not
    // started; a fault of a job below the hit is thrown here, as that loop would meet it.
    int erstes(int jobs, const std::function<bool(K&, int)>& pruefe) {
        if (jobs <= 0) return -1;
        Fehler fehler(jobs);
        std::atomic<int> treffer{jobs};
        auto melde = [&](int job) {
            int t = treffer.load(std::memory_order_relaxed);
            while (job < t && !treffer.compare_exchange_weak(t, job, std::memory_order_relaxed)) {
            }
        };
        wb_.fuehreAus(
            jobs,
            [&](int arbeiter, int job) {
                if (job > treffer.load(std::memory_order_relaxed)) return;
                try {
                    if (pruefe(*kontexte_[static_cast<std::size_t>(arbeiter)], job)) melde(job);
                } catch (...) {
                    fehler.melde(job);
                    melde(job);
                }
            },
            ERSTESPORTION);
        const int t = treffer.load();
        fehler.wirf(t + 1);
        return t == jobs ? -1 : t;
    }
    // The calling thread's context, free between batches.
    K& eigener() { return *kontexte_.front(); }
    int arbeiter() const { return wb_.arbeiter(); }

  private:
    // Portion of the search for the first hit: small, so that the jobs below a hit are all
    // under way soon, and more than one, so that the workers seldom meet at the counter.
    static constexpr int ERSTESPORTION = 4;

    // The fault of the lowest job that threw.
    class Fehler {
      public:
        explicit Fehler(int jobs) : job_(jobs) {}
        void melde(int job) {
            std::lock_guard<std::mutex> l(sperre_);
            if (job >= job_) return;
            job_ = job;
            fehler_ = std::current_exception();
        }
        // Throws the fault when it belongs to a job below `bis`.
        void wirf(int bis) const {
            if (fehler_ && job_ < bis) std::rethrow_exception(fehler_);
        }

      private:
        std::mutex sperre_;
        int job_;
        std::exception_ptr fehler_;
    };

    Werkbank& wb_;
    std::vector<std::unique_ptr<K>> kontexte_;
};

}  // namespace torvel::optimiser
