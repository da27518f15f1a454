/*
 * Turns the page's box texts into numbers and holds the weld throats to what the plates admit.
 * nahtmassbegrenzen reads the plate thicknesses, picks the limits by section family and lets
 * begrenzen write the smaller of throat and limit back into the same text. A thickness that cannot
 * be read counts 0 and takes part in the minimum as 0.
 */
#include "duo/compute/traeger/Querschnittseingabe.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"

namespace torvel::duo {

namespace {

// The box takes min(v, grenze); a zero throat counts 100 before that.
void begrenzen(std::string& feld, float grenze) {
    float v = feldzahl(feld);
    if (v == 0) v = 100;
    feld = core::numberTextSingle(std::min(v, grenze));
}

}  // namespace

float feldzahl(const std::string& text) {
    return static_cast<float>(core::parseFileNumber(text).value_or(0.0));
}

bool nahtmassbegrenzen(Trägerseite& s) {
    if (s.V2025) return false;
    auto& a = s.Abmessung;
    const float to = feldzahl(a[1]), tu = feldzahl(a[3]), ts1 = feldzahl(a[5]);
    const float ts2 = feldzahl(a[6]), to3 = feldzahl(a[21]), ts3 = feldzahl(a[23]);
    const float f = s.ogurtnaht[0] ? 1.4f : 0.7f;
    const core::Querschnittscode q = s.qtyp;
    if (core::untergurtkastenOderKeiner(q)) {
        begrenzen(a[12], 0.7f * std::min(to, ts1));
        begrenzen(a[13], f * std::min(tu, ts1));
        return true;
    }
    if (core::überUntergurtkästen(q)) {
        float grenze;
        if (core::zweizellig(q))
            grenze = f * std::min(ts3, to3);
        else if (core::hProfilband(q))
            grenze = ts1;
        else
            grenze = f * std::min(ts1, to);
        begrenzen(a[16], grenze);
    }
    // Without a second web the first one governs: to = 10, ts1 = 6 and ts2 = 0 give w = 6, so
    // Abmessung(12) is held to 0.7 · 6 = 4.2. A two-cell section takes the thinner of the two.
    float w = ts2 != 0 ? ts2 : ts1;
    if (core::zweizellig(q)) w = std::min(w, ts1);
    begrenzen(a[12], 0.7f * std::min(to, w));
    begrenzen(a[13], 0.7f * std::min(tu, w));
    return true;
}

}  // namespace torvel::duo
