#pragma once
// Fixed pool of workers that run the jobs of one batch; the caller's thread is worker 0.

#include <condition_variable>
#include <cstddef>
#include <functional>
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

}  // namespace torvel::optimiser
