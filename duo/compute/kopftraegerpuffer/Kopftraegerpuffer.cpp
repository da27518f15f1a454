/*
 * Turns the input into two calls of the project's buffer model and copies the results out. The
 * trolley impact is computed from the total trolley and load masses, the crane impact from a list
 * of the single trolleys.
 */
#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"

#include <algorithm>
#include <vector>

#include "project/compute/Puffermodell.h"

namespace torvel::duo::statik {

Kopfträgerpuffer kopfträgerpuffer(const Puffereingabe& e) {
    const project::Antriebswerte& w = e.antrieb;
    Kopfträgerpuffer p;
    const project::Katzpufferkraft k = project::pufferkraftberechnen(
        project::katzpuffer(w), w.starreführung, e.gesamtkatzmasse, e.gesamtlastmasse);
    p.katzpufferkraft = k.F;
    p.fi7ka = k.fi7;
    p.pufferwegkatze = k.u;
    std::vector<project::Pufferkatze> katzen;
    // The clamp keeps i inside the arrays of three; a count of 0 or less gives an empty list.
    for (int t = 0; t < std::clamp<int>(e.anzahlkatzen, 0, 3); ++t) {
        const auto i = static_cast<std::size_t>(t);
        katzen.push_back({e.katzmasse[i], e.lastwert[i], e.radort[i][1], e.radort[i][2]});
    }
    const project::Pufferanprall kr = project::pufferkraftmehrmassen(
        project::kranpuffer(w), w.starreführung, e.span, e.gesamtmasse, e.gesamtkatzmasse, katzen);
    p.pufferkraft = kr.kraft;
    p.pufferverzögerung = kr.verzögerung;
    p.pufferwegkran = kr.weg;
    p.fi7kr = kr.fi7;
    return p;
}

}  // namespace torvel::duo::statik
