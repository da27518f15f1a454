#pragma once
// Fixed pool of workers that run the jobs of one batch; the caller's thread is worker 0.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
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

    // Runs auftrag(worker, job) for job = 0..jobs-1 and returns when all are done. The job
    // must catch what it throws.
    void fuehreAus(int jobs, const std::function<void(int, int)>& auftrag);

  private:
    void schleife(int arbeiter);
    void arbeite(int arbeiter);

    int arbeiter_;
    std::vector<std::thread> faeden_;
    std::mutex sperre_;
    std::condition_variable start_, fertig_;
    const std::function<void(int, int)>* auftrag_ = nullptr;
    int jobs_ = 0, naechster_ = 0, offen_ = 0;
    unsigned long runde_ = 0;
    bool ende_ = false;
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
        fehler_.assign(static_cast<std::size_t>(std::max(jobs, 0)), nullptr);
        wb_.fuehreAus(jobs, [&](int arbeiter, int job) {
            try {
                auftrag(*kontexte_[static_cast<std::size_t>(arbeiter)], job);
            } catch (...) {
                fehler_[static_cast<std::size_t>(job)] = std::current_exception();
            }
        });
        for (const auto& f : fehler_)
            if (f) std::rethrow_exception(f);
    }
    // The calling thread's context, free between batches.
    K& eigener() { return *kontexte_.front(); }
    int arbeiter() const { return wb_.arbeiter(); }

  private:
    Werkbank& wb_;
    std::vector<std::unique_ptr<K>> kontexte_;
    std::vector<std::exception_ptr> fehler_;
};

}  // namespace torvel::optimiser
