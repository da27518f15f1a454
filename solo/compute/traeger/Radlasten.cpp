/*
 * Answers two separate questions about the trolley wheels in position set 3. suchetabellenindex
 * finds the trolley and wheel at a given position, by exact match or by distance, and then lets a
 * heavier neighbouring wheel take over as the governing one. radkraftkombination does not use that
 * search: it tries each wheel and hoist position of the trolleys given and keeps the largest
 * vertical force together with the transverse force belonging to it.
 */
#include "solo/compute/traeger/Radlasten.h"

#include <cmath>
#include <utility>

namespace torvel::solo {

using core::Krantyp;

namespace {

float ort(const project::Katzwerte& k, int rad) {
    return k.radort[static_cast<std::size_t>(rad)][3];
}
float last(const project::Katzwerte& k, int rad) {
    return k.radlast[static_cast<std::size_t>(rad)][3];
}

bool genauerfund(std::span<const project::Katzwerte> katzen, float suchwert, Katzsuche& s) {
    // Compares floats for equality, so a position that differs in its last digit falls through to
    // the distance search. The first match wins, by trolley and then wheel 1 before wheel 2;
    // without a match s is untouched.
    for (std::size_t k = 0; k < katzen.size(); ++k)
        for (int j = 1; j <= 2; ++j)
            if (ort(katzen[k], j) == suchwert) {
                s.katzindex = s.katzindex2 = static_cast<int16_t>(k);
                s.radindex = static_cast<int16_t>(j);
                return true;
            }
    return false;
}

// The nearer wheel of trolley k; wheel 1 on equal distances.
int16_t näheresrad(const project::Katzwerte& k, float suchwert) {
    return std::abs(suchwert - ort(k, 2)) < std::abs(suchwert - ort(k, 1)) ? 2 : 1;
}

void nachbarprüfen(std::span<const project::Katzwerte> katzen, core::Krantyp krantyp,
                   Katzsuche& s) {
    float eigen = last(katzen[1], s.radindex);
    if (katzen[1].katzL10 != 0) eigen /= 2;
    const auto t = static_cast<float>(eigen * 1.1);
    // Wheel 1 of the middle trolley faces wheel 2 of trolley 0, and its wheel 2 faces wheel 1 of
    // trolley 2.
    const int k = s.radindex == 1 ? 0 : 2;
    float ander = last(katzen[static_cast<std::size_t>(k)], s.radindex == 1 ? 2 : 1);
    if (katzen[static_cast<std::size_t>(k)].katzL10 != 0 &&
        krantyp != Krantyp::einträgerWinkelkatze)
        ander /= 2;
    // Only the governing index moves; katzindex stays on the middle trolley. If the found wheel
    // counts 10, a neighbour of 10.9 changes nothing and one of 11.5 governs.
    if (t < ander) s.katzindex2 = static_cast<int16_t>(k);
}

}  // namespace

void suchetabellenindex(std::span<const project::Katzwerte> katzen, float suchwert,
                        core::Krantyp krantyp, Katzsuche& s) {
    if (!genauerfund(katzen, suchwert, s)) {
        switch (katzen.size()) {
            case 1:
                s.katzindex = s.katzindex2 = 0;
                s.radindex = näheresrad(katzen[0], suchwert);
                return;
            case 2: {
                // Compares the two facing wheels only, and equal distances go to the first
                // trolley. With those wheels at 4 000 and 5 000, the position 4 600 is 600 and 400
                // away, so the second trolley's wheel 1 is taken.
                const bool zweite =
                    std::abs(suchwert - ort(katzen[1], 1)) < std::abs(suchwert - ort(katzen[0], 2));
                s.katzindex = s.katzindex2 = zweite ? 1 : 0;
                s.radindex = zweite ? 1 : 2;
                return;
            }
            case 3:
                s.katzindex = s.katzindex2 = 1;
                s.radindex = näheresrad(katzen[1], suchwert);
                break;
            default:
                return;
        }
    }
    // Also reached after an exact match, so a middle trolley found either way is compared with its
    // neighbour.
    if (katzen.size() == 3 && s.katzindex == 1) nachbarprüfen(katzen, krantyp, s);
}

std::optional<Radkräfte> radkraftkombination(std::span<const Radkraftkatze> katzen,
                                             const Radkraftfaktoren& f, float gurtbreite,
                                             float risikobeiwert, int16_t seitenwahl) {
    float best = 0, bestW = 0;
    for (const Radkraftkatze& k : katzen) {
        if (k.katze == nullptr) continue;
        const double hebel = double{gurtbreite} - 2.0 * k.randmass;
        // Written as a negation so that a lever that is not a number is refused too. One bad lever
        // drops the whole result, including trolleys already evaluated.
        if (!(hebel > 0)) return std::nullopt;
        const auto teil1 = static_cast<float>(double{f.teil1a} * f.teil1b);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                // Wheel 2 under hoist position 1 reads its hoist load from row 4, wheel 1 under
                // position 2 from row 5.
                const float eigen = last(*k.katze, i), hub = last(*k.katze, i + 2 * j);
                auto V = static_cast<float>(double{teil1} * eigen +
                                            double{f.teil2a} * f.teil2b * f.gemeinsam * hub);
                auto W = static_cast<float>(
                    (double{f.quer1} * f.quer2 * f.gemeinsam * (f.beschleunigung / 9.81) *
                         (double{teil1} * k.hebelteil1 * eigen + double{k.hebelteil2} * hub) +
                     f.zusatzmoment) /
                    hebel);
                if (k.halbierung > 0) V /= 2, W /= 2;
                V = static_cast<float>(double{V} * risikobeiwert);
                W = static_cast<float>(double{W} * risikobeiwert);
                if (!std::isfinite(V) || !std::isfinite(W)) return std::nullopt;
                // W follows the governing V and is not maximised by itself. Without a V above 0
                // both results stay 0.
                if (V > best) best = V, bestW = W;
            }
    }
    // A force of 20 with a transverse part of 3 gives 23 and 17, and 17 and 23 for seitenwahl 16.
    Radkräfte r{best + bestW, best - bestW};
    if (seitenwahl == 16) std::swap(r.radkraft1, r.radkraft2);
    return r;
}

}  // namespace torvel::solo
