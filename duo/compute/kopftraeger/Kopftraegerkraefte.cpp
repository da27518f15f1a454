#include "duo/compute/kopftraeger/Kopftraegerkraefte.h"

#include <cmath>
#include <cstdlib>

#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

constexpr int My = 4;

// The two candidate cases of trolley t (1..3) at section p: the one of the larger |My|, on a
// tie the base case.
int katzfall(const rahmen::Kopfträgertafel& R, int e, int t, int p) {
    const int B = 6 * (t - 1) + (e == 1 ? 6 : 5);
    return std::abs(R(e, My, B, p)) < std::abs(R(e, My, B + 3, p)) ? B + 3 : B;
}

void skewing(const Kopfträgerlasten& d, int e, const rahmen::Kopfträgertafel& R,
             const Schräglauftabelle& schräglauf, Kopfträgerabschnitt T) {
    const int seite = 3 - e;
    for (int z = 18; z <= 19; ++z) {
        const auto& S =
            schräglauf[static_cast<std::size_t>(z - 17)][static_cast<std::size_t>(seite)];
        for (int c = 0; c < komponenten; ++c) {
            const auto L = [&](int lc) { return static_cast<double>(R(e, c, lc, T.k)); };
            float& t = T(z, c);
            // With wheel flanges the guide force S acts at the leading wheel of the guiding
            // rail beside that wheel's own skew force: rail 2 at the wheels of frame end
            // carriage 1 (cases 64, 65), rail 1 at those of frame end carriage 2 (45, 46).
            // Wheel forces and S balance, so S reaches both end carriages wherever the frame
            // is held. Guide rollers are supports of the frame and take S as their reaction.
            const bool flansche = d.führung == 0;
            const int führungsfall =
                d.führungsschiene == 1 ? (z == 18 ? 45 : 46) : (z == 18 ? 64 : 65);
            // The suspension crane's wheels take their skew forces as the others do.
            if (d.krantyp == Krantyp::zweiträger || core::mitHängekatze(d.krantyp)) {
                addiere(t, S[1] * L(46) + S[2] * L(45) + S[3] * L(65) + S[4] * L(64));
                if (flansche) addiere(t, S[5] * L(führungsfall));
            } else if (d.krantyp == Krantyp::zweiträgerAchtrad) {
                addiere(t, S[1] * L(46) + S[4] * L(45));
                addiere(t, S[5] * L(65) + S[8] * L(64));
                addiere(t, S[2] * L(60) + S[3] * L(61));
                addiere(t, S[7] * L(62) + S[6] * L(63));
                if (flansche) addiere(t, S[9] * L(führungsfall));
            }
            addiere(t, S[0] * L(47) / d.span);
        }
    }
}

}  // namespace

void kopfträgerschnittkräfte(const Kopfträgerlasten& d, const rahmen::Kopfträgertafel& R,
                             const Schräglauftabelle& schräglauf, Kopfträgertafel& T) {
    const int e = d.rahmenseite == 1 ? 1 : 2;
    jederabschnitt(T, [](Kopfträgerabschnitt a) {
        for (int z = 1; z <= 19; ++z)
            for (int c = 0; c < komponenten; ++c) a(z, c) = 0;
    });
    // Buffer impact of the crane, in the travel directions + and −.
    const float m = d.starreführung == 0 ? d.gesamtmasse : d.gesamtmasse + d.gesamtlastmasse;
    const auto F1 = static_cast<float>(static_cast<double>(d.pufferverzögerung) * m);
    const auto F2 = static_cast<float>(F1 - 1000.0 * d.pufferkraft);
    const double pv = d.pufferverzögerung, Fp = 1000.0 * d.pufferkraft;

    jederabschnitt(T, [&](Kopfträgerabschnitt a) {
        const int p = a.k;
        int fall[höchstkatzen];
        for (int t = 1; t <= höchstkatzen; ++t) fall[t - 1] = katzfall(R, e, t, p);
        for (int c = 0; c < komponenten; ++c) {
            const auto L = [&](int lc) { return static_cast<double>(R(e, c, lc, p)); };
            setze(a(1, c), L(1) + L(66) + (e == 1 ? L(3) : L(2)));
            setze(a(5, c), L(23) + L(67) + (e == 1 ? L(25) : L(24)));
            for (int t = 0; t < höchstkatzen; ++t) {
                setze(a(2 + t, c), L(fall[t]));
                setze(a(6 + t, c), L(fall[t] + 22));
            }
            setze(a(10, c), d.katzpufferkraft * (e == 1 ? L(55) : -L(55)));
            setze(a(11, c), e == 1 ? L(49) : L(51));
            setze(a(12, c), e == 1 ? L(50) : L(52));

            float& t16 = a(16, c);
            float& t17 = a(17, c);
            setze(t16, -pv * a(5, c));
            if (d.starreführung == 1)
                for (int i = 0; i < katzenzahl(d.anzahlkatzen); ++i)
                    addiere(t16, -pv * a(6 + i, c));
            addiere(t16, F1 * L(56));
            setze(t17, -static_cast<double>(t16));
            if (e == 1) {
                addiere(t16, -Fp * L(58));
                addiere(t17, F2 * L(57) + Fp * L(59));
            } else {
                addiere(t16, -F2 * L(58));
                addiere(t17, Fp * L(57) + F2 * L(59));
            }
        }
        skewing(d, e, R, schräglauf, a);
        for (int z = 1; z <= 19; ++z)
            for (int c = 0; c < komponenten; ++c) setze(a(z, c), a(z, c) / 1000.0);
        if (d.psikt == 0) return;
        const auto co = static_cast<float>(std::cos(d.psikt));
        const auto si = static_cast<float>(std::sin(d.psikt));
        const auto drehe = [&](int z, int u, int v) {
            const double x = a(z, u), y = a(z, v);
            setze(a(z, u), co * x + si * y);
            setze(a(z, v), co * y - si * x);
        };
        for (int z = 1; z <= 19; ++z) {
            drehe(z, 1, 2);  // Qy, Qz
            drehe(z, 4, 5);  // My, Mz
        }
    });
}

}  // namespace torvel::duo::statik
