/*
 * Superimposes the load cases built by LASTFALLERZEUGER into design forces for one combination.
 * For each girder the six section forces are summed first from the cases common to the crane, then
 * from one vertical and one horizontal case per trolley; the local wheel load follows separately
 * from a single trolley. The case numbers used here have to match the generator's numbering.
 * HUBFAKTOR belongs to the caller and is rewritten only by the combinations whose terms use it.
 */
#include "optimiser/duo/Kombination.h"

#include <algorithm>

#include "core/Krantyp.h"

namespace torvel::optimiser::duo {

void SGRLF(const Auftragswerte& a, int KOMB, const Lastfallschnitt& LF, const Lfwahl& LFWAHL,
           Schnittgroessen& ergebnis, const Beschleunigungen& b, Feld<float, 3>& HUBFAKTOR) {
    // Numbers outside the range do not fail: 0 or 15 is calculated as combination 2.
    const int komb = KOMB >= 1 && KOMB <= 14 ? KOMB : 2;
    constexpr float PHI1 = 1.1f;
    const float B1 = b.BESCHL1, KA = a.KATZANTEIL, K9 = a.KRANWERT9, K10 = a.KRANWERT10,
                K11 = a.KRANWERT11, K12 = a.KRANWERT12;
    // Case of the second wheel load set per trolley; adding LFWAHL (0 or 1) selects the second or
    // third set. Trolley 2 with LFWAHL 1 reads vertical case 10 and horizontal case 12.
    const int vAnfang[] = {3, 9, 13}, hAnfang[] = {7, 11, 15};

    for (int g = 1; g <= 2; ++g) {
        float s = 1.0f;
        // Within the pairs 1/2, 3/4, 8/9 and 10/11 the sign of the inertia forces is the sole
        // difference.
        if (komb == 2 || komb == 4 || komb == 9 || komb == 11) s = -1.0f;
        // These combinations go with a wind case that depends on the girder. The generator enters
        // inertia with a negative sign, wind case 1 positive and wind case 2 negative, so -1 for
        // girder 1 and +1 for girder 2 make positive accelerations act in the direction of the
        // wind.
        if (komb == 7 || komb == 13 || komb == 14) s = g == 1 ? -1.0f : 1.0f;

        for (int t = 1; t <= a.NKATZ; ++t) {
            // In combinations that take neither branch the entries keep their earlier values; the
            // terms of those combinations leave the factor out.
            if (komb == 3 || komb == 4 || komb == 14)
                HUBFAKTOR(t) = std::max(a.KATZDATEN(t, 6) * a.KATZDATEN(t, 4),
                                        a.KATZDATEN(t, 7) * a.KATZDATEN(t, 5));
            else if (komb == 10 || komb == 11)
                HUBFAKTOR(t) = a.KATZDATEN(t, 9) * a.KATZDATEN(t, 5);
        }

        for (int c = 1; c <= 6; ++c) {
            auto F = [&](int l) { return LF(g, c, l); };
            // Cases 1 and 2 are dead load and the trolleys' first wheel load set, cases 5 and 6
            // their inertia at 1 m/s², so A is multiplied by an acceleration below.
            const float D = F(1) + F(2);
            const float A = F(5) + F(6);
            // Wind follows the four cases per trolley and the four common ones: with two trolleys
            // girder 1 reads case 13 and girder 2 case 14.
            const float W = a.WINDFALL == 1 ? F(4 * a.NKATZ + 4 + g) : 0.0f;
            // The cantilevers' dead load sits alone in the last case, so that it can carry a
            // factor different from D.
            const float K = core::hängekran(a.KRANTYP) ? F(a.NLF) : 0.0f;
            const float wind016 = a.WINDFALL != 0 ? 1.16f * W * 0.16f : 0.0f;
            float sum = 0.0f;
            switch (komb) {
                case 1:
                case 2:
                    sum = A * K9 * K10 * 1.34f * B1 * s + D * PHI1 * 1.22f + PHI1 * K;
                    break;
                case 3:
                case 4:
                    sum = A * K9 * K10 * 1.34f * b.BESCHLMAX * s + D * 1.22f + K;
                    break;
                case 5:
                    sum = D * 1.10f * PHI1 - PHI1 * K;
                    break;
                case 6:
                    sum = wind016 + D * PHI1 * 1.10f + PHI1 * K;
                    break;
                case 7:
                    sum = wind016 + A * K9 * 1.10f * b.BESCHLTEILLAST * s + D * PHI1 * 1.10f +
                          PHI1 * K;
                    break;
                case 8:
                case 9:
                    sum = A * a.PUFFERFAKTOR * 1.10f * b.PUFFERVERZ * s + D * 1.10f + K;
                    break;
                case 10:
                case 11:
                    sum = A * K9 * 1.10f * b.NOTHALTVERZ * s + D * 1.10f + K;
                    break;
                case 12:
                    sum = D * 1.10f;
                    break;
                case 13:
                    sum = 1.22f * W + A * K9 * K10 * 1.22f * b.BESCHLWIND * s + D * PHI1 * 1.16f +
                          PHI1 * K;
                    break;
                case 14:
                    sum = 1.22f * W + A * K9 * K10 * 1.22f * b.BREMSWIND * s + D * 1.16f + K;
                    break;
            }
            for (int t = 1; t <= a.NKATZ; ++t) {
                const float V = F(vAnfang[t - 1] + LFWAHL(g, t));
                const float H = F(hAnfang[t - 1] + LFWAHL(g, t));
                const float phi2 = a.KATZDATEN(t, 1);
                const float hub = HUBFAKTOR(t);
                float term = 0.0f;
                switch (komb) {
                    case 1:
                    case 2:
                        term = K9 * H * K10 * 1.34f * B1 * s + phi2 * V * 1.34f;
                        break;
                    case 3:
                    case 4:
                        // The lifted load counts once at rest plus a dynamic addition: hub 0.2
                        // with K10 = 1 gives (0.268 + 1) * V.
                        term =
                            (K10 * hub * 1.34f + 1.0f) * V + K9 * H * K10 * 1.34f * b.BESCHLMAX * s;
                        break;
                    case 5:
                        // Column 2 takes precedence when it is set; a 0 there falls back to column
                        // 1.
                        term = (a.KATZDATEN(t, 2) != 0.0f ? a.KATZDATEN(t, 2) : phi2) * V * 1.10f;
                        break;
                    case 6:
                        term = K12 * V * 1.10f;
                        break;
                    case 7:
                        // The partial load takes a factor halfway between 1 and phi2: with phi2 =
                        // 1.2 and KA = 0.5 the vertical weight is 0.5 * 1.1 * 1.10 = 0.605.
                        term = KA * H * K9 * 1.10f * b.BESCHLTEILLAST * s +
                               KA * V * (phi2 + 1.0f) * 0.5f * 1.10f;
                        break;
                    case 8:
                    case 9:
                        term = 1.10f * V;
                        if (a.KATZMITFLAG == 1)
                            term = term + a.PUFFERFAKTOR * H * 1.10f * b.PUFFERVERZ * s;
                        break;
                    case 10:
                    case 11:
                        term = (1.10f * hub + 1.0f) * V + K9 * H * 1.10f * b.NOTHALTVERZ * s;
                        break;
                    case 12:
                        term = 1.10f * V * K11;
                        break;
                    case 13:
                        term = K9 * H * K10 * 1.22f * b.BESCHLWIND * s + phi2 * V * 1.22f;
                        break;
                    case 14:
                        term =
                            K9 * H * K10 * 1.22f * b.BREMSWIND * s + (K10 * hub * 1.22f + 1.0f) * V;
                        break;
                }
                sum = sum + term;
            }
            // Combination 12 takes K without a factor and after the trolleys; adding it earlier
            // could change the last digits of the float sum.
            if (komb == 12) sum = sum + K;
            ergebnis(g, c) = sum;
        }

        // The wheel load is local, so it comes from one selected trolley per girder rather than
        // from a sum. The index has to lie within 1 to NKATZ, because HUBFAKTOR is filled for
        // those trolleys alone.
        const int k = g == 1 ? a.MASSGKATZE1 : a.MASSGKATZE2;
        // R1 is weighted like dead load and R2 like lifted load; R3 and R4 are multiplied by
        // accelerations and are thus values per 1 m/s².
        const float R1 = a.LOKALRADLAST(g, 1), R2 = a.LOKALRADLAST(g, 2), R3 = a.LOKALRADLAST(g, 3),
                    R4 = a.LOKALRADLAST(g, 4);
        const float phi2 = a.KATZDATEN(k, 1);
        const float hub = HUBFAKTOR(k);
        float r7 = 0.0f;
        switch (komb) {
            case 1:
            case 2:
                r7 = phi2 * R2 * 1.34f + B1 * R3 * K9 * K10 * 1.34f * s + PHI1 * R1 * 1.22f +
                     B1 * R4 * K9 * K10 * 1.34f * s;
                break;
            case 3:
            case 4:
                r7 = (K10 * hub * 1.34f + 1.0f) * R2 + R3 * b.BESCHLMAX * s * K9 * K10 * 1.34f +
                     1.22f * R1 + R4 * b.BESCHLMAX * s * K9 * K10 * 1.34f;
                break;
            case 5:
                r7 = (a.KATZDATEN(k, 2) != 0.0f ? a.KATZDATEN(k, 2) : phi2) * R2 * 1.10f +
                     PHI1 * R1 * 1.10f;
                break;
            case 6:
                r7 = K12 * R2 * 1.10f + PHI1 * R1 * 1.10f;
                break;
            case 7:
                r7 = KA * (phi2 + 1.0f) * 0.5f * R2 * 1.10f + PHI1 * R1 * 1.10f;
                break;
            case 8:
            case 9:
                r7 = (R3 * b.PUFFERVERZ * s + R1) * 1.10f;
                if (a.KATZMITFLAG == 1) r7 = r7 + (R4 * b.PUFFERVERZ * s + R2) * 1.10f;
                break;
            case 10:
            case 11:
                r7 = (R3 * b.NOTHALTVERZ * s + R1) * 1.10f +
                     (hub + 1.0f) * (R4 * b.NOTHALTVERZ * s + R2) * 1.10f;
                break;
            case 12:
                r7 = K11 * R2 * 1.10f + 1.10f * R1;
                break;
            case 13:
                r7 = (R3 * b.BESCHLWIND * s + R1) * PHI1 * 1.16f +
                     (R4 * b.BESCHLWIND * s + R2) * phi2 * 1.22f;
                break;
            case 14:
                r7 = (K10 * hub * 1.22f + 1.0f) * R2 + K9 * R3 * K10 * 1.22f * b.BREMSWIND * s +
                     1.16f * R1 + K9 * R4 * K10 * 1.22f * b.BREMSWIND * s;
                break;
        }
        ergebnis(g, 7) = r7;

        for (int c = 1; c <= 7; ++c) ergebnis(g, c) = ergebnis(g, c) * a.KRANWERT14;
        // Subtracted after the scaling, so WINDRADLAST is not multiplied by KRANWERT14: 100 with a
        // factor of 1.1 and a wind share of 5 gives 105, not 104.5.
        if (komb == 13 || komb == 14) ergebnis(g, 7) = ergebnis(g, 7) - a.WINDRADLAST;
    }
}

}  // namespace torvel::optimiser::duo
