#pragma once
// Fixed tables with several indices, each from 0 to its bound, stored on the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace torvel::rahmen {

template <class T, int... Grenzen>
class Tafel {
  public:
    Tafel() : w_(groesse(), T{}) {}

    template <class... I>
    T& operator()(I... i) {
        return w_[stelle(i...)];
    }
    template <class... I>
    const T& operator()(I... i) const {
        return w_[stelle(i...)];
    }
    void null() { std::fill(w_.begin(), w_.end(), T{}); }
    bool operator==(const Tafel&) const = default;

  private:
    static constexpr std::array<int, sizeof...(Grenzen)> grenzen{Grenzen...};
    static std::size_t groesse() {
        std::size_t n = 1;
        for (int g : grenzen) n *= static_cast<std::size_t>(g + 1);
        return n;
    }
    template <class... I>
    static std::size_t stelle(I... i) {
        static_assert(sizeof...(I) == sizeof...(Grenzen));
        const int index[] = {static_cast<int>(i)...};
        std::size_t s = 0;
        for (std::size_t k = 0; k < grenzen.size(); ++k)
            s = s * static_cast<std::size_t>(grenzen[k] + 1) + static_cast<std::size_t>(index[k]);
        return s;
    }
    std::vector<T> w_;
};

// Single precision as the tables hold it: every sum is rounded when it is stored.
inline void addiere(float& ziel, double wert) { ziel = static_cast<float>(ziel + wert); }

}  // namespace torvel::rahmen
