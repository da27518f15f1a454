#pragma once
// Writes past a few bytes fail while it lives, as on a full disk.

#include <signal.h>
#include <sys/resource.h>

namespace torvel::core::test {

class Dateigrenze {
  public:
    explicit Dateigrenze(rlim_t bytes) : signal_(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        ::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

  private:
    rlimit alt_{};
    sighandler_t signal_;
};

}  // namespace torvel::core::test
