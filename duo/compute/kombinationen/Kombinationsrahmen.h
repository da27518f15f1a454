#pragma once
// The frame every load-combination evaluator follows: a design row is built per component
// from its fixed part, one addition per trolley and the risk coefficient last, each step
// stored in the precision of the table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/files/Katzsatz.h"

namespace torvel::duo::statik {

// At most three trolleys: their rows are 2..4 and 6..8.
inline constexpr int höchstkatzen = 3;

// Element type of a table or section view: float, or double for the cantilever table.
template <class Tafel>
using Tafelwert = std::remove_cvref_t<decltype(std::declval<Tafel&>()(0, 0))>;

// Stores a value computed in double in the element's own precision.
template <class W>
void setze(W& ziel, double wert) {
    ziel = static_cast<W>(wert);
}
template <class W>
void addiere(W& ziel, double wert) {
    ziel = static_cast<W>(ziel + wert);
}

// The trolleys the loops run over: n as passed, never more than the table has rows for.
inline int katzenzahl(int16_t n) { return std::clamp<int>(n, 0, höchstkatzen); }

// The values of trolley t; a trolley the list does not hold has all values 0.
inline const project::Katzwerte& katzwert(std::span<const project::Katzwerte> katzen, int t) {
    static const project::Katzwerte keine{};
    return t >= 0 && static_cast<std::size_t>(t) < katzen.size()
               ? katzen[static_cast<std::size_t>(t)]
               : keine;
}

// One section of the end-carriage table, read and written as a table of rows and components.
struct Kopfträgerabschnitt {
    Kopfträgertafel& T;
    int k;
    float& operator()(int zeile, int c) { return T(k, zeile, c); }
};
inline constexpr int ersterabschnitt = 1, letzterabschnitt = 5;

// Runs f on every used section of an end-carriage table.
template <class F>
void jederabschnitt(Kopfträgertafel& T, F&& f) {
    for (int k = ersterabschnitt; k <= letzterabschnitt; ++k) {
        Kopfträgerabschnitt a{T, k};
        f(a);
    }
}

// Design row `zeile` of T for every component: fest(ziel, c) stores the fixed part and
// katze(ziel, t, c) adds the terms of trolley t = 0 .. n − 1, each in as many steps as the
// combination has; then γn scales.
template <class Tafel, class Fest, class Katze>
void kombinationszeile(Tafel& T, int zeile, int n, float gammaN, Fest&& fest, Katze&& katze) {
    for (int c = 0; c < komponenten; ++c) {
        Tafelwert<Tafel>& ziel = T(zeile, c);
        fest(ziel, c);
        for (int t = 0; t < n; ++t) katze(ziel, t, c);
        setze(ziel, static_cast<double>(gammaN) * ziel);
    }
}

}  // namespace torvel::duo::statik
