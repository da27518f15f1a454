#pragma once
// Weld throat search shared by the optimisers' final stages.

#include "core/Checked.h"

namespace torvel::optimiser {

// No fillet weld throat below 3 mm is proposed.
inline constexpr float MINDESTNAHTDICKE = 3.0f;

// Trial throats from `start` down in steps of 0.1 (each the previous one less 0.1 in single
// precision), as many as int((mindest - rand - start - 0.1)/-0.1); returns the last one that
// holds, one step above the first that fails. A failing first trial keeps `start`. When every
// trial holds the result is the last trial, or `mindest` itself with `mindestWennAlle`; with
// no trial it is `mindest`.
template <class Versagt>
float dickensuche(float start, float mindest, Versagt versagt, float rand = 0.05f,
                  bool mindestWennAlle = false) {
    const int n = core::truncateTo<int>((mindest - rand - start - 0.1f) / -0.1f).value_or(0);
    if (n < 1) return mindest;
    float a = start;
    for (int i = 1; i <= n; ++i) {
        if (versagt(a)) return i == 1 ? start : a + 0.1f;
        if (i < n) a = a - 0.1f;
    }
    return mindestWennAlle ? mindest : a;
}

}  // namespace torvel::optimiser
