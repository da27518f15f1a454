#pragma once
// List-directed read groups of the optimisers' input files; a failed group ends the run
// with the file's failure code.

#include <cmath>
#include <span>
#include <string>

#include "core/Fortran.h"
#include "optimiser/RunFrame.h"

namespace torvel::optimiser {

class Gruppenleser {
  public:
    Gruppenleser(core::ListInput& eingabe, float fehlercode, std::string datei)
        : eingabe_(eingabe), fehlercode_(fehlercode), datei_(std::move(datei)) {}

    // One group; `was` names it in the failure text.
    template <class... T>
    void lies(const char* was, T&... werte) {
        if (!eingabe_.read(werte...)) fehler(was);
        pruefeEndlich(was, werte...);
    }

    template <class T>
    void liesFeld(const char* was, std::span<T> werte) {
        if (!eingabe_.readArray(werte)) fehler(was);
        for (T& w : werte) pruefeEndlich(was, w);
    }

    // A group that may be missing at the end of the file: false then.
    template <class... T>
    bool liesWennDa(const char* was, T&... werte) {
        if (eingabe_.read(werte...)) {
            pruefeEndlich(was, werte...);
            return true;
        }
        if (eingabe_.atEnd()) return false;
        fehler(was);
    }

    // Ends the run: the group could not be read or breaks a limit of its table.
    [[noreturn]] void fehler(const std::string& was) const {
        throw Laufende(fehlercode_, "Lesefehler in " + datei_ + ": " + was);
    }

    float fehlercode() const { return fehlercode_; }

  private:
    template <class... T>
    void pruefeEndlich(const char* was, const T&... werte) const {
        (pruefeEinen(was, werte), ...);
    }
    template <class T>
    void pruefeEinen(const char* was, const T& w) const {
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(w)) fehler(was);
    }

    core::ListInput& eingabe_;
    float fehlercode_;
    std::string datei_;
};

// A text cut to `n` characters as the fixed-length fields hold it.
std::string textFeld(const std::string& text, std::size_t n);

}  // namespace torvel::optimiser
