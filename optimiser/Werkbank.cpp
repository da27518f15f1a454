#include "optimiser/Werkbank.h"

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

Werkbank::Werkbank(int arbeiter) : arbeiter_(arbeiter < 1 ? 1 : arbeiter) {
    for (int i = 1; i < arbeiter_; ++i) faeden_.emplace_back([this, i] { schleife(i); });
}

Werkbank::~Werkbank() {
    {
        std::lock_guard<std::mutex> l(sperre_);
        ende_ = true;
    }
    start_.notify_all();
    for (auto& f : faeden_) f.join();
}

void Werkbank::arbeite(int arbeiter) {
    for (;;) {
        int job;
        {
            std::lock_guard<std::mutex> l(sperre_);
            if (naechster_ >= jobs_) return;
            job = naechster_++;
        }
        (*auftrag_)(arbeiter, job);
        std::lock_guard<std::mutex> l(sperre_);
        if (--offen_ == 0) fertig_.notify_all();
    }
}

void Werkbank::schleife(int arbeiter) {
    unsigned long gesehen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> l(sperre_);
            start_.wait(l, [&] { return ende_ || runde_ != gesehen; });
            if (ende_) return;
            gesehen = runde_;
        }
        arbeite(arbeiter);
    }
}

void Werkbank::fuehreAus(int jobs, const std::function<void(int, int)>& auftrag) {
    if (jobs <= 0) return;
    {
        std::lock_guard<std::mutex> l(sperre_);
        auftrag_ = &auftrag;
        jobs_ = jobs;
        naechster_ = 0;
        offen_ = jobs;
        ++runde_;
    }
    start_.notify_all();
    arbeite(0);
    std::unique_lock<std::mutex> l(sperre_);
    fertig_.wait(l, [&] { return offen_ == 0; });
}

}  // namespace torvel::optimiser
