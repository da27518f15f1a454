#include "optimiser/common/Werkbank.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace torvel::optimiser {

int arbeiterzahl() {
    if (const char* s = std::getenv("TORVELOPT_WORKERS")) {
        char* ende = nullptr;
        const long n = std::strtol(s, &ende, 10);
        if (ende != s && *ende == '\0' && n > 0 && n <= 256) return static_cast<int>(n);
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

namespace {

uint64_t packe(uint32_t runde, int naechster) {
    return (static_cast<uint64_t>(runde) << 32) | static_cast<uint32_t>(naechster);
}
uint32_t rundeVon(uint64_t stand) { return static_cast<uint32_t>(stand >> 32); }
int naechsterVon(uint64_t stand) { return static_cast<int>(static_cast<uint32_t>(stand)); }

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// How long a thread waits actively for the next batch, or for the end of one, before it sleeps.
constexpr auto SPINNZEIT = std::chrono::microseconds(200);

// Spins until `fertig` holds or the spinning time is over; false then.
template <class F>
bool spinne(F fertig) {
    const auto ende = std::chrono::steady_clock::now() + SPINNZEIT;
    for (unsigned i = 1;; ++i) {
        if (fertig()) return true;
        pause();
        if (i % 64 == 0 && std::chrono::steady_clock::now() > ende) return false;
    }
}

}  // namespace

Werkbank::Werkbank(int arbeiter) : arbeiter_(arbeiter < 1 ? 1 : arbeiter) {
    for (int i = 1; i < arbeiter_; ++i) faeden_.emplace_back([this, i] { schleife(i); });
}

Werkbank::~Werkbank() {
    ende_.store(true);
    stand_.fetch_add(uint64_t{1} << 32);
    stand_.notify_all();
    for (auto& f : faeden_) f.join();
}

bool Werkbank::hole(uint32_t nummer, int& von, int& bis) {
    const Runde& r = runde(nummer);
    uint64_t s = stand_.load(std::memory_order_acquire);
    for (;;) {
        // Values read after the round has ended are only used to give up: the exchange below
        // fails once a later round has started.
        if (rundeVon(s) != nummer) return false;
        const int jobs = r.jobs.load(std::memory_order_relaxed);
        const int n = naechsterVon(s);
        if (n >= jobs) return false;
        int portion = r.portion.load(std::memory_order_relaxed);
        if (portion == 0) portion = std::max(1, (jobs - n) / (4 * arbeiter_));
        const int k = std::min(jobs, n + portion);
        if (stand_.compare_exchange_weak(s, packe(nummer, k), std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            von = n;
            bis = k;
            return true;
        }
    }
}

void Werkbank::arbeite(int arbeiter, uint32_t nummer) {
    const Runde& r = runde(nummer);
    int von = 0, bis = 0, getan = 0, jobs = 0;
    while (hole(nummer, von, bis)) {
        // The round cannot end before these jobs are counted, so its values still hold.
        const auto& auftrag = *r.auftrag.load(std::memory_order_relaxed);
        jobs = r.jobs.load(std::memory_order_relaxed);
        for (int job = von; job < bis; ++job) auftrag(arbeiter, job);
        getan += bis - von;
    }
    if (getan > 0 && erledigt_.fetch_add(getan, std::memory_order_acq_rel) + getan == jobs)
        erledigt_.notify_one();
}

void Werkbank::schleife(int arbeiter) {
    uint32_t gesehen = 0;
    for (;;) {
        uint64_t s = stand_.load(std::memory_order_acquire);
        auto neu = [&] {
            s = stand_.load(std::memory_order_acquire);
            return rundeVon(s) != gesehen;
        };
        // Between rounds the value does not change, so the wait ends with the next round.
        if (!spinne(neu))
            while (!neu()) stand_.wait(s);
        if (ende_.load()) return;
        gesehen = rundeVon(s);
        arbeite(arbeiter, gesehen);
    }
}

void Werkbank::fuehreAus(int jobs, const std::function<void(int, int)>& auftrag, int portion) {
    if (jobs <= 0) return;
    if (faeden_.empty()) {
        for (int job = 0; job < jobs; ++job) auftrag(0, job);
        return;
    }
    const uint32_t nummer = rundeVon(stand_.load(std::memory_order_relaxed)) + 1;
    Runde& r = runde(nummer);
    r.auftrag.store(&auftrag, std::memory_order_relaxed);
    r.jobs.store(jobs, std::memory_order_relaxed);
    r.portion.store(std::max(portion, 0), std::memory_order_relaxed);
    erledigt_.store(0, std::memory_order_relaxed);
    stand_.store(packe(nummer, 0));
    stand_.notify_all();
    arbeite(0, nummer);
    int e = 0;
    auto fertig = [&] {
        e = erledigt_.load(std::memory_order_acquire);
        return e == jobs;
    };
    if (!spinne(fertig))
        while (!fertig()) erledigt_.wait(e);
}

}  // namespace torvel::optimiser
