/*
 * Turns the section forces of one load case into stresses at the section points and checks them
 * against strength, weld, wheel and buckling limits; a second path checks the fatigue ranges.
 * Checks hand a relative exceedance, positive above the limit, to a policy object: Strafe is built
 * on the caller's Verletzung, JaNein stands alone. A check that returns true ends the run at once,
 * so their order decides how much the pass/fail form computes.
 */
#include "optimiser/solo/SoloNachweis.h"

#include <cmath>
#include <limits>

#include "core/Querschnittscode.h"
#include "optimiser/common/Beulen.h"
#include "optimiser/common/Ermuedungsdetails.h"
#include "optimiser/common/Pruefform.h"
#include "statics/Kehlnaht.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::solo {

namespace {

// The stress point of St5: after the corners 1 to 8, St1 and St3 take a point on each web.
int st5punkt(const core::Steifenbelegung& st) { return 9 + 2 * (st[1] + st[3]); }

// Handed over as the exceedance where no ratio can be formed, so the slot is still judged instead
// of skipped.
constexpr float NAN_F = KEINE_ZAHL;
using Strafe = optimiser::Strafe<Verletzung>;

enum class Schnitt { Feld, Kragarm };

// `sig_` and `tau_` stay unscaled while `sv_` is already multiplied by 1000, so only the first two
// need that factor before they meet a limit. Points 1 to 4 lie on one side, 5 to 8 on the other:
// bottom flange edge, bottom web junction, top web junction, top flange edge.
template <class Pr>
class Pruefung {
  public:
    Pruefung(const Nachweiswerte& d, const Schnittgroessen& S, Pr& p) : d_(d), p_(p) {
        const auto& E = *d.spannungspunkte;
        // Points beyond the count keep 0, which the buckling checks take as not compressed.
        for (int i = 1; i <= d.spannungspunktzahl && i < MAXP; ++i) {
            sig_[i] = E(5, i) * S(4) + E(6, i) * S(5);
            tau_[i] = E(2, i) * S(1) + E(3, i) * S(2) + E(4, i) * S(3);
            sv_[i] = 1000 * statics::vergleichsspannung(sig_[i], tau_[i]);
        }
    }

    // True when the pass/fail form stops.
    bool laufe(float radlast1, float radlast2, Schnitt schnitt, int ohnerad) {
        const auto& d = d_;
        // Effective throat of the bottom weld: TS1 = 6, TU = 10 and anahtug = 5 give min(4.2, 5,
        // 7) = 4.2. The floor of 2 keeps it usable as a divisor.
        float a1 = std::fmin(std::fmin(0.7f * d.TS1, d.anahtug), 0.7f * d.TU);
        if (a1 < 2.0f) a1 = 2.0f;
        float a2 = std::fmin(std::fmin(0.7f * d.TS1, d.anahtog), 0.7f * d.TO);
        if (a2 < 2.0f) a2 = 2.0f;
        // Two welds over the flange projection outside the web, less the wheel's edge distance: BU
        // = 400, AS = 300, TS1 = 6 and radrandabstand = 25 leave 44 - 25 = 19, so a1 = 4.2 gives
        // 159.6, or 143.6 after the factor 0.9.
        float Aw = 2 * a1 * ((d.BU - d.AS - 2 * d.TS1) / 2 - d.radrandabstand);
        if (d.ugurtdurchgeschweisst != 1) Aw = 0.9f * Aw;

        if (grenze(1, mx(sv_[1], sv_[5]), d.frdug)) return true;
        const float t2 = mx(sv_[2], sv_[6]);
        if (grenze(2, t2, d.frdsteg) || grenze(16, t2, d.frdug2)) return true;
        // Both branches report to slots 17 and 18; the 2025 one proves each wheel at its own
        // point, the other one governing wheel.
        if (d.naht2025 == 1) {
            if (naht2025(2, radlast1) || naht2025(6, radlast2)) return true;
        } else if (nahtverhaeltnis(t2, Aw, a1, radlast1, radlast2)) {
            return true;
        }
        if (grenze(3, mx(sv_[3], sv_[7]), d.frdsteg)) return true;
        {
            // Bending counts against the flange limit; shear is converted from web thickness to
            // throat: 50 N/mm² with TS1 = 6, a2 = 4.2 and frdsteg = 200 gives 0.6 * 50 * 6 / 4.2 /
            // 200 = 0.21.
            const float x = 1000 * mx(std::fabs(sig_[3]), std::fabs(sig_[7])) / d.frdog;
            const float w =
                1000 * 0.6f * mx(std::fabs(tau_[3]), std::fabs(tau_[7])) * d.TS1 / a2 / d.frdsteg;
            if (p_(19, statics::nahtverhältnis(x, w) - 1)) return true;
        }
        if (grenze(4, mx(sv_[4], sv_[8]), d.frdog)) return true;
        if (schnitt == Schnitt::Feld || ohnerad == 0)
            if (rad(radlast1, 1, 2) || rad(radlast2, 5, 6)) return true;
        return schnitt == Schnitt::Feld ? beulenFeld() : beulenKragarm();
    }

  private:
    static constexpr int MAXP = 29;

    // 220 against a limit of 200 gives 0.1, 180 gives -0.1; the limit must not be zero.
    bool grenze(int slot, float wert, float limit) { return p_(slot, (wert - limit) / limit); }

    // The bottom web weld of the older edition: its transverse stress and the interaction.
    bool nahtverhaeltnis(float t2, float Aw, float a1, float radlast1, float radlast2) {
        const auto& d = d_;
        // The wheel comes from the side with the larger equivalent stress, not the larger load. t2
        // is one of the two values, so the exact comparison works; a tie takes radlast1.
        const float P = sv_[2] == t2 ? radlast1 : radlast2;
        const float sz = 1000 * P / Aw;
        if (grenze(17, sz, d.frdsteg)) return true;
        const float z = sz / d.frdsteg;
        const float x = 1000 * mx(sig_[2], sig_[6]) / d.frdsteg;
        const float w =
            1000 * 0.6f * mx(std::fabs(tau_[2]), std::fabs(tau_[6])) * d.TS1 / a1 / d.frdsteg;
        return p_(18, statics::nahtverhältnis(z, x, w) - 1);
    }

    // The bottom web weld at point 2 or 6 under its wheel load P, 2025 edition: σ⊥ against
    // fy / 1.1 of the web and σv against the weld metal's fw, the report's formula.
    bool naht2025(int punkt, float P) {
        const auto& d = d_;
        const statics::Naht2025 n = statics::stegnaht2025rechnen(
            1000 * tau_[punkt], d.fysteg, d.fwnaht, d.anahtug, d.TS1, d.nahtlaenge, P);
        if (!n.gültig) return p_(17, NAN_F);
        return p_(17, (n.senkrecht - n.grenze) / n.grenze) ||
               p_(18, (n.sigmav - d.fwnaht) / d.fwnaht);
    }

    // j is the flange edge, k the web junction of the same side. Three quarters of the wheel load
    // act together with the girder stresses; the web check in slot 8 takes the full load.
    bool rad(float P, int j, int k) {
        const auto& d = d_;
        const float q = 0.75f * P;
        // Position of the wheel between edge and web: 25 / ((400 - 300) / 2) = 0.5, so 0.10 at the
        // edge and 0.12 at the junction interpolate to 0.11, or 110 N/mm² before the local part.
        const float c = d.radrandabstand / ((d.BU - d.AS) / 2);
        float sx = 1000 * sig_[k] + q * d.sxsteg, sy = q * d.systeg;
        if (grenze(5, statics::zweiachsigevergleichsspannung(sx, sy), d.frdug2)) return true;
        sx = 1000 * (sig_[j] - (sig_[j] - sig_[k]) * c) + q * d.sxrad;
        sy = q * d.syrad;
        if (grenze(6, statics::zweiachsigevergleichsspannung(sx, sy), d.frdug)) return true;
        if (grenze(7, 1000 * sig_[j] + q * d.sxrand, d.frdug)) return true;
        return grenze(8, P * d.stegrad, d.frdsteg);
    }

    // Buckling of a panel proved at the edge with stress s1; an edge not in compression is
    // not proved, edge stresses that are not finite fail.
    bool beul(int slot, bool aussen, float fy, float b, float t, float s1, float s2) {
        // A NaN in s1 fails this comparison and so reaches the finiteness test below. For s1 =
        // -0.12 and fb = 100 the exceedance is (120 - 100) / 100 = 0.2.
        if (s1 >= 0 && std::isfinite(s2)) return false;
        float fb = 0, chi = 0;
        if (!std::isfinite(s1) || !std::isfinite(s2)) return p_(slot, NAN_F);
        if (aussen)
            BEULEN1(fy, b, t, s1, s2, fb);
        else
            BEULEN0(fy, b, t, s1, s2, fb, chi);
        return p_(slot, (-1000 * s1 - fb) / fb);
    }
    // Web panels share slot 9. The first stress belongs to the edge being proved, since tension
    // there ends the check.
    bool steg(float b, float s1, float s2) { return beul(9, false, d_.fysteg, b, d_.TS1, s1, s2); }

    bool beulenFeld() {
        const auto& d = d_;
        const float* s = sig_;
        // Compression is negative, so the side with the smaller flange edge stress governs: -0.08
        // at point 4 and -0.11 at point 8 select side 2.
        const bool seite2 = s[4] > s[8];
        const core::Steifenbelegung st = core::steifenInGebrauch(d.querschnittstyp);
        const float b = (d.BO - d.asoben) / 2 - d.TS1;
        if (seite2 ? beul(14, true, d.fyog, b, d.TO, s[8], s[7])
                   : beul(14, true, d.fyog, b, d.TO, s[4], s[3]))
            return true;
        if (!st[1])
            if (seite2 ? steg(d.HS, s[7], s[6]) : steg(d.HS, s[3], s[2])) return true;
        if (!st[5])
            if (seite2 ? beul(10, false, d.fyog, d.asoben, d.TO, s[3], s[7])
                       : beul(10, false, d.fyog, d.asoben, d.TO, s[7], s[3]))
                return true;
        // The halves of the top flange beside St5; form 6, St5 alone, takes neither check.
        if (st[5] && st[1]) {
            const int p5 = st5punkt(st);
            const float bm = d.asoben / 2;
            if (seite2 ? beul(10, false, d.fyog, bm, d.TO, s[7], s[p5])
                       : beul(10, false, d.fyog, bm, d.TO, s[3], s[p5]))
                return true;
        }
        // One stiffener at steifenlage1 = 70 splits HS = 1000 into 300 above and 700 below. The
        // lower panel is proved only if the stiffener point is compressed; a NaN there is already
        // caught as the second edge of the upper panel.
        if (st[1] && !st[3]) {
            const float p = d.steifenlage1;
            const float bo = (1 - p / 100) * d.HS, bu = p / 100 * d.HS;
            if (seite2) {
                if (steg(bo, s[7], s[10])) return true;
                if (s[10] < 0 && steg(bu, s[10], s[6])) return true;
            } else {
                if (steg(bo, s[3], s[9])) return true;
                if (s[9] < 0 && steg(bu, s[9], s[2])) return true;
            }
        }
        if (st[3]) {
            // Points 9 and 10 lie at the upper stiffener, 11 and 12 at the lower. Positions 70 and
            // 30 with HS = 1000 give 300 above, 300 below and 400 between, so steifenlage1 must
            // exceed steifenlage2.
            const float bo = (1 - d.steifenlage1 / 100) * d.HS, bu = d.steifenlage2 / 100 * d.HS;
            const float bm = d.HS - bo - bu;
            if (seite2) {
                if (steg(bo, s[7], s[10])) return true;
                if (s[12] < 0 && steg(bu, s[12], s[6])) return true;
                if (s[10] < 0 && steg(bm, s[10], s[12])) return true;
            } else {
                if (steg(bo, s[3], s[9])) return true;
                if (s[11] < 0 && steg(bu, s[11], s[2])) return true;
                if (s[9] < 0 && steg(bm, s[9], s[11])) return true;
            }
        }
        return false;
    }

    // The cantilever's bending compresses the bottom: side by the bottom-flange edges,
    // stiffened panels from their lower edges, no top-flange buckling.
    bool beulenKragarm() {
        const auto& d = d_;
        const float* s = sig_;
        const bool seite2 = s[1] > s[5];
        const core::Steifenbelegung st = core::steifenInGebrauch(d.querschnittstyp);
        if (!st[1])
            if (seite2 ? steg(d.HS, s[7], s[6]) : steg(d.HS, s[3], s[2])) return true;
        if (st[1] && !st[3]) {
            const float p = d.steifenlage1;
            const float bo = (1 - p / 100) * d.HS, bu = p / 100 * d.HS;
            if (seite2) {
                if (s[10] < 0 && steg(bo, s[10], s[7])) return true;
                if (steg(bu, s[6], s[10])) return true;
            } else {
                if (s[9] < 0 && steg(bo, s[9], s[3])) return true;
                if (steg(bu, s[2], s[9])) return true;
            }
        }
        // Bottom edge -0.10, lower stiffener -0.04 and upper stiffener 0.04 prove the bottom and
        // middle panels and skip the top one.
        if (st[3]) {
            const float bo = (1 - d.steifenlage1 / 100) * d.HS, bu = d.steifenlage2 / 100 * d.HS;
            const float bm = d.HS - bo - bu;
            if (seite2) {
                if (s[10] < 0 && steg(bo, s[10], s[7])) return true;
                if (steg(bu, s[6], s[12])) return true;
                if (s[12] < 0 && steg(bm, s[12], s[10])) return true;
            } else {
                if (s[9] < 0 && steg(bo, s[9], s[3])) return true;
                if (steg(bu, s[2], s[11])) return true;
                if (s[11] < 0 && steg(bm, s[11], s[9])) return true;
            }
        }
        return false;
    }

    const Nachweiswerte& d_;
    Pr& p_;
    float sig_[MAXP] = {}, tau_[MAXP] = {}, sv_[MAXP] = {};
};

// `ermuedungsdetails` calls the lambda for the details that depend on this section's shape. A
// detail whose stiffener the section lacks returns false and so counts as not exceeded.
template <class Pr>
bool ermuedung(const Auftragswertesatz& a, float feldgewicht, float maxb, const Nachweiswerte& d,
               Pr& p) {
    const auto& E = *d.spannungspunkte;
    const Ermuedungsspannen s = ermuedungsspannen(a, feldgewicht, maxb, E, 13, 0.0f);
    const float* D = s.D;
    const float Mz1 = s.Mz1, Mz2 = s.Mz2;
    const core::Steifenbelegung st = core::steifenInGebrauch(d.querschnittstyp);
    const float L = 0.75f * a.ermuedungsradlast * d.ermsxrand;
    return ermuedungsdetails(a, s, p, [&](int k, auto pruefe) {
        switch (k) {
            case 5:
                return st[5] && pruefe(4, 1000 * D[st5punkt(st)]);
            case 7: {
                float X = 0;
                // The moments about one axis enter as a difference, those about the other as a
                // sum, both by magnitude: parts of 0.08 and 0.01 give 90 N/mm². The worse junction
                // counts.
                for (int q : {2, 6}) {
                    const float Xq = 1000 * (std::fabs(a.ermmy1 * E(5, q) - a.ermmy2 * E(5, q)) +
                                             std::fabs(Mz1 * E(6, q) + Mz2 * E(6, q)));
                    X = q == 2 ? Xq : mx(X, Xq);
                }
                const float X1 = X - 0.75f * a.ermuedungsradlast * d.ermsxsteg;
                const float Y = -0.75f * a.ermuedungsradlast * d.ermsysteg;
                return pruefe(15, statics::zweiachsigevergleichsspannung(X1, Y));
            }
            case 12:
                return st[1] && pruefe(3, 1000 * mx(D[9], D[10]));
            case 22:
                return pruefe(1, mx(1000 * D[1] + L, 1000 * D[5] + L));
            default:
                return false;  // details 3 and 13 to 17 are not proved here
        }
    });
}

}  // namespace

void NACHWEIS(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
              Verletzung& verletzung) {
    Strafe p(verletzung);
    Pruefung<Strafe>(d, S, p).laufe(radlast1, radlast2, Schnitt::Feld, 0);
}

// 1 means a check failed, the reverse of `gebrauchstauglich`, where true is a pass.
int NACHWEIS1(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2) {
    JaNein p;
    return Pruefung<JaNein>(d, S, p).laufe(radlast1, radlast2, Schnitt::Feld, 0) ? 1 : 0;
}

void NACHWEISKA(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
                int ohnerad, Verletzung& verletzung) {
    Strafe p(verletzung);
    Pruefung<Strafe>(d, S, p).laufe(radlast1, radlast2, Schnitt::Kragarm, ohnerad);
}

int NACHWEISKA1(const Nachweiswerte& d, const Schnittgroessen& S, float radlast1, float radlast2,
                int ohnerad) {
    JaNein p;
    return Pruefung<JaNein>(d, S, p).laufe(radlast1, radlast2, Schnitt::Kragarm, ohnerad) ? 1 : 0;
}

void ERMUDNACHWEIS(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, Verletzung& verletzung) {
    Strafe p(verletzung);
    ermuedung(a, feldgewicht, maxbeschleunigung, d, p);
}

int ERMUDNACHWEIS1(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d) {
    JaNein p;
    return ermuedung(a, feldgewicht, maxbeschleunigung, d, p) ? 1 : 0;
}

}  // namespace torvel::optimiser::solo
