/*
 * Turns one girder candidate's weight per length and its moments of inertia into deflections and
 * natural frequencies, and the mass of the whole bridge into travel and buffer decelerations.
 * FUNKTIONAL looks at a single girder over its full span, while ACCWERTE and PUFFER both go
 * through brueckenmasse, which counts two girders. No state is kept between calls. ACCWERTE leaves
 * PUFFERVERZ untouched, so that field has to be filled separately before a buffer combination is
 * formed.
 */
#include "optimiser/duo/Funktionalwerte.h"

#include <algorithm>
#include <cmath>

#include "core/Krantyp.h"
#include "statics/Pufferstoss.h"

namespace torvel::optimiser::duo {

namespace {
constexpr float G = 9.81f;
constexpr float ZWEIPI = 6.2831855f;
}  // namespace

Funktionalwerte FUNKTIONAL(const Auftragswerte& a, int i, float IY, float IZ, float QEIG) {
    const float mG1 = a.SPANNWEITE * QEIG / G;
    const float G1 = G * mG1 / 1000.0f;
    const float EI = 206100.0f * IY;
    const float w1 = (13.0209f * a.SPANNWEITE3 * G1 + a.DURCHBIEGUNG1(i)) / EI;
    float wK = 0.0f;
    // Weight on the cantilevers lifts midspan, hence the minus sign; for other crane types wK
    // stays 0.
    if (core::hängekran(a.KRANTYP))
        wK = -(a.KRAGLAENGE1 * a.KRAGLAENGE1 + a.KRAGLAENGE2 * a.KRAGLAENGE2) * G1 *
                 (a.SPANNWEITE * a.SPANNWEITE) / (32.0f * EI) +
             a.KRAGMOMENT(i) / (16.0f * EI);
    const float w2 = a.DURCHBIEGUNG2(i) / EI, w3 = a.DURCHBIEGUNG3(i) / EI;
    Funktionalwerte f;
    f.DURCHBIEGUNG = w1 + w3 + w2 + wK;
    f.TEILDURCHBIEGUNG = w3;
    // abs(wK) keeps the cantilevers' uplift from shrinking the radicand and so raising the
    // frequency. A radicand of 25 gives 15.76 / 5 = 3.15.
    f.FV = (99.05f / ZWEIPI) / std::sqrt(std::abs(wK) + 0.7771429f * w1 + w2 + w3);
    float mh = (mG1 + a.MASSEH3(i)) * 0.43f + a.MASSEH1(i);
    if (a.KATZMITFLAG == 1) mh = mh + a.MASSEH2(i);
    f.FH = (1.0f / ZWEIPI) * std::sqrt(1000.0f * 125.0f * 206100.0f * IZ / (mh * a.SPANNWEITE3));
    return f;
}

namespace {
// Both girders over the length the report takes: the span less the end carriage's width, the
// whole span of a suspension crane.
float brueckenmasse(const Auftragswerte& a, float QEIG) {
    const float laenge = core::hängekran(a.KRANTYP) ? a.SPANNWEITE : a.SPANNWEITE - a.LAENGENABZUG;
    return 2.0f * laenge * QEIG / G;
}
}  // namespace

void ACCWERTE(const Auftragswerte& a, float QEIG, float hoehe, Beschleunigungen& b) {
    const float mG2 = brueckenmasse(a, QEIG);
    const float m = a.KRANMASSE + a.KATZMASSE + mG2;
    // Exactly 0 means "derive from the force": KRAFT1 of 20 on m = 50000 gives 0.4.
    b.BESCHL1 = a.BESCHL1 == 0.0f ? a.KRAFT1 * 1000.0f / m : a.BESCHL1;
    b.BESCHL2 = a.BESCHL2 == 0.0f ? a.KRAFT2 * 1000.0f / m : a.BESCHL2;
    b.BESCHLMAX = std::max(b.BESCHL1, b.BESCHL2);
    b.BESCHLWIND = b.BESCHL1;
    // The same driving force acts on less trolley mass: with m = 50000, of which 20000 is trolley,
    // KATZANTEIL 0.5 and BESCHLMAX 0.4, the result is 20000 / 40000 = 0.5.
    b.BESCHLTEILLAST = m * b.BESCHLMAX / (a.KRANMASSE + mG2 + a.KATZANTEIL * a.KATZMASSE);
    b.NOTHALTVERZ = a.KRAFT3 * 1000.0f / m;
    b.BREMSWIND = 0.0f;
    if (a.WINDFALL == 1) {
        const float W = static_cast<float>(a.NKATZ) * a.WINDKRAFTJE + a.WINDKRAFT0 +
                        a.WINDDRUCK * 1.2f * hoehe * a.SPANNWEITE / 1000.0f;
        if (a.KRAFT1 != 0.0f) {
            b.BESCHLWIND = (a.KRAFT1 - W) * 1000.0f / m;
            // A given BESCHL1 stays the upper limit even where the force left after wind would
            // allow more.
            b.BESCHLWIND = std::min(b.BESCHLWIND, b.BESCHL1);
        }
        const float aw2 = a.KRAFT2 != 0.0f ? (a.KRAFT2 - W) * 1000.0f / m : 0.0f;
        b.BREMSWIND = std::min(std::max(b.BESCHLWIND, aw2), b.BESCHLMAX);
    }
}

float PUFFER(const Auftragswerte& a, float QEIG) {
    // The crane mass holds the trolleys but no load-handling device: nothing is taken off.
    return statics::kranpufferstoß(a.KRANMASSE + brueckenmasse(a, QEIG), a.KATZMASSE,
                                   a.KATZMITFLAG == 1, a.PUFFERV2, a.PUFFEREXP, a.PUFFERKONST)
        .verzögerung;
}

}  // namespace torvel::optimiser::duo
