#pragma once
// Fixed-size tables numbered from 1, every index checked against the declared size.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace torvel::optimiser {

template <class T, int N>
class Feld {
  public:
    static constexpr int GROESSE = N;

    T& operator()(int i) { return werte_[pruefe(i)]; }
    const T& operator()(int i) const { return werte_[pruefe(i)]; }
    void fuellen(const T& v) { werte_.fill(v); }

  private:
    static std::size_t pruefe(int i) {
        if (i < 1 || i > N)
            throw std::out_of_range("Index " + std::to_string(i) + " ausserhalb 1.." +
                                    std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> werte_{};
};

// Two-index table, first index running fastest as in the stored files.
template <class T, int N1, int N2>
class Feld2 {
  public:
    T& operator()(int i, int j) { return werte_[pruefe(i, j)]; }
    const T& operator()(int i, int j) const { return werte_[pruefe(i, j)]; }

  private:
    static std::size_t pruefe(int i, int j) {
        if (i < 1 || i > N1 || j < 1 || j > N2)
            throw std::out_of_range("Index (" + std::to_string(i) + "," + std::to_string(j) +
                                    ") ausserhalb der Tabelle");
        return static_cast<std::size_t>((i - 1) + N1 * (j - 1));
    }
    std::array<T, static_cast<std::size_t>(N1) * N2> werte_{};
};

}  // namespace torvel::optimiser
