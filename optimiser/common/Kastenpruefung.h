#pragma once
// The neighbourhood step of the refinements of all three optimisers: of trials formed in loop
// order, the cheapest that passes its proofs below a cost limit, the first in loop order on a
// tie. Trials are formed and costed in blocks on all workers; the proofs run in cost order,
// also on all workers, until the first trial that passes.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "optimiser/common/Werkbank.h"

namespace torvel::optimiser {

// Storage for the trials of a box, left unwritten until the job that forms a trial writes it:
// the first touches of the memory are spread over the workers.
template <class T>
class Ablage {
    static_assert(std::is_trivially_destructible_v<T>);

  public:
    explicit Ablage(std::size_t n) : n_(n), p_(std::allocator<T>().allocate(n)) {}
    ~Ablage() { std::allocator<T>().deallocate(p_, n_); }
    Ablage(const Ablage&) = delete;
    Ablage& operator=(const Ablage&) = delete;

    void setze(int i, const T& t) { std::construct_at(p_ + i, t); }
    T& operator[](int i) { return p_[i]; }

  private:
    std::size_t n_;
    T* p_;
};

// Forms the blocks 0..bloecke-1 of a loop whose steps carry a state Z from one to the next, on
// all workers, and returns the state after the last block. forme(k, b, z): forms block b with
// the worker's context k from the state z the step before it left and leaves z as the block's
// last step leaves it. vermute(k, b): a guess of the state before block b (b > 0), made by the
// worker that forms the block. gleich(b, x, y): states x and y give block b the same trials. A
// block begun from a wrong guess is formed again from the right state, so the trials are those
// of the loop run in order.
template <class K, class Z, class Forme, class Vermute, class Gleich>
Z formeInBloecken(Kontextbank<K>& aw, int bloecke, const Z& anfang, Forme forme, Vermute vermute,
                  Gleich gleich) {
    if (bloecke <= 0) return anfang;
    const auto n = static_cast<std::size_t>(bloecke);
    std::vector<Z> start(n), ende(n);
    aw.fuehreAus(bloecke, [&](K& k, int b) {
        const auto i = static_cast<std::size_t>(b);
        start[i] = b == 0 ? anfang : vermute(k, b);
        // Formed in a state of its own: the neighbouring blocks' states share cache lines.
        Z z = start[i];
        forme(k, b, z);
        ende[i] = z;
    });
    Z ist = ende[0];
    for (std::size_t i = 1; i < n; ++i) {
        if (!gleich(static_cast<int>(i), ist, start[i])) {
            ende[i] = ist;
            forme(aw.eigener(), static_cast<int>(i), ende[i]);
        }
        ist = ende[i];
    }
    return ist;
}

// The box loops of the refinements: `ebenen` nested loops (level 1 the outermost, 4 to 7
// levels), level i running from u[i] to o[i]; each step of the innermost loop is one trial,
// whose restrictions carry a state Z to the next. setze(i, z, s): what the loop of level i
// does to s on taking position z[i] (z[1..ebenen] the current positions); versuch(k, s,
// platz): the trial at loop position platz (0, 1, ... in loop order) from s, which it leaves
// as the next trial gets it, kept and costed with the worker's context k; platz -1: only the
// step of s. gleich(x, y): the states are equal.
// A block is one position of the outer four levels; returns the state after the last trial.
template <class K, class Z, class Setze, class Versuch, class Gleich>
Z kastenschleife(Kontextbank<K>& aw, int ebenen, const int* u, const int* o, const Z& anfang,
                 Setze setze, Versuch versuch, Gleich gleich) {
    constexpr int AUSSEN = 4;
    int n[8] = {};
    int innen = 1, bloecke = 1;
    for (int i = 1; i <= ebenen; ++i) {
        n[i] = std::max(o[i] - u[i] + 1, 0);
        (i > AUSSEN ? innen : bloecke) *= n[i];
    }
    if (innen == 0 || bloecke == 0) return anfang;
    // Positions of the outer levels in block b.
    auto aussen = [&](int b, int z[8]) {
        for (int i = AUSSEN; i >= 1; --i) {
            z[i] = u[i] + b % n[i];
            b /= n[i];
        }
    };
    // What the loops do on entering block b: the levels from the outermost one that moved.
    auto eintritt = [&](int b, Z& s) {
        int z[8];
        aussen(b, z);
        int i = AUSSEN;
        while (i > 1 && z[i] == u[i]) --i;
        for (; i <= AUSSEN; ++i) setze(i, z, s);
    };
    auto forme = [&](K& k, int b, Z& s) {
        int z[8];
        aussen(b, z);
        eintritt(b, s);
        for (int i = AUSSEN + 1; i <= ebenen; ++i) {
            z[i] = u[i];
            setze(i, z, s);
        }
        for (int platz = b * innen;; ++platz) {
            versuch(k, s, platz);
            int i = ebenen;
            while (i > AUSSEN && z[i] == o[i]) --i;
            if (i <= AUSSEN) return;
            ++z[i];
            setze(i, z, s);
            for (int j = i + 1; j <= ebenen; ++j) {
                z[j] = u[j];
                setze(j, z, s);
            }
        }
    };
    // Guess for block b: the last trial before it, from the box's start.
    auto vermute = [&](K& k, int b) {
        Z s = anfang;
        int z[8];
        aussen(b - 1, z);
        for (int i = AUSSEN + 1; i <= ebenen; ++i) z[i] = o[i];
        for (int i = 1; i <= ebenen; ++i) setze(i, z, s);
        versuch(k, s, -1);
        return s;
    };
    auto gleichFuer = [&](int b, Z x, Z y) {
        eintritt(b, x);
        eintritt(b, y);
        return gleich(x, y);
    };
    return formeInBloecken(aw, bloecke, anfang, forme, vermute, gleichFuer);
}

// Trials 0..versuche-1 with their costs. kosten(i, aufwand): the cost of trial i, false when it
// has none; pruefe(context, i): trial i passes its proofs. Returns the trial taken, -1 when no
// trial cheaper than `grenze` passes.
template <class K, class Kosten, class Pruefe>
int billigsterZulaessiger(Kontextbank<K>& aw, int versuche, float grenze, Kosten kosten,
                          Pruefe pruefe) {
    // Cost and trial in one key that sorts as the pair (cost, trial) does.
    auto schluessel = [](float aufwand, int i) {
        // -0 and +0 are one cost; the bits of a negative cost are turned round.
        const auto b = std::bit_cast<uint32_t>(aufwand + 0.0f);
        const uint32_t rang = (b & 0x80000000u) != 0 ? ~b : b | 0x80000000u;
        return static_cast<uint64_t>(rang) << 32 | static_cast<uint32_t>(i);
    };
    std::vector<uint64_t> reihe;
    reihe.reserve(static_cast<std::size_t>(std::max(versuche, 0)));
    for (int i = 0; i < versuche; ++i) {
        float aufwand = 0;
        if (kosten(i, aufwand) && aufwand < grenze) reihe.push_back(schluessel(aufwand, i));
    }
    std::sort(reihe.begin(), reihe.end());
    auto versuch = [&](int j) { return static_cast<int>(reihe[static_cast<std::size_t>(j)]); };
    const int erster = aw.erstes(static_cast<int>(reihe.size()),
                                 [&](K& k, int j) { return pruefe(k, versuch(j)); });
    return erster < 0 ? -1 : versuch(erster);
}

}  // namespace torvel::optimiser
