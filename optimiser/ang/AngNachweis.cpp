#include "optimiser/ang/AngNachweis.h"

#include <array>
#include <cmath>

#include "core/Querschnittscode.h"
#include "optimiser/ang/AngNaht.h"
#include "optimiser/common/Beulen.h"
#include "optimiser/common/Ermuedungsdetails.h"
#include "optimiser/common/Nahtgut.h"
#include "optimiser/common/Pruefform.h"
#include "statics/Beulwerte.h"
#include "statics/Kehlnaht.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::ang {

namespace {

float kleinster(float a, float b) { return a < b ? a : b; }

template <class Pr>
class Pruefung {
  public:
    Pruefung(const Nachweiswerte& d, const Schnittgroessen& S, Pr& p, bool jaNein)
        : d_(d), S_(S), p_(p), jaNein_(jaNein) {
        const auto& E = *d.spannungspunkte;
        n_ = d.spannungspunktzahl;
        for (int i = 1; i <= n_ && i < MAXP; ++i) {
            sig_[i] = E(5, i) * S(4) + E(6, i) * S(5) + E(7, i) * S(6);
            tau_[i] = E(2, i) * S(1) + E(3, i) * S(2) + E(4, i) * S(3);
            sv_[i] = 1000 * statics::vergleichsspannung(sig_[i], tau_[i]);
        }
    }

    // True when the pass/fail form stops.
    bool laufe() {
        const auto& d = d_;
        const core::Querschnittscode q = d.querschnittstyp;
        const float* s = sig_;
        auto mindestens2 = [](float a) { return a < 2.0f ? 2.0f : a; };
        const float a2 = mindestens2(kleinster(kleinster(0.7f * d.TS1, d.anahtug), 0.7f * d.TU));
        const float a3 = mindestens2(kleinster(kleinster(0.7f * d.TS2, d.anahtog), 0.7f * d.TO));
        float a4 = mindestens2(0.7f * kleinster(d.TS1, d.TO));
        if (core::mitHProfil(q))
            a4 =
                d.hprofil4 < d.TS1 ? kleinster(d.anahtog, d.hprofil4) : kleinster(d.anahtog, d.TS1);

        // Point 1, web 1 on the bottom flange.
        if (grenze(2, sv_[1], d.frdsteg)) return true;
        {
            const float f = kleinster(d.frdug, d.frdsteg);
            const float x = 1000 * std::fabs(s[2]) / f;
            const float w = 1000 * 0.6f * std::fabs(tau_[2]) * d.TS1 / a2 / d.frdsteg;
            if (p_(17, statics::nahtverhältnis(x, w) - 1)) return true;
        }
        if (grenze(1, mx(sv_[2], sv_[5]), d.frdug)) return true;

        // Point 3 and the weld of web 1 to the top flange under the trolley wheel.
        const float f3 = kleinster(kleinster(d.frdsteg, d.frdprofilsteg), d.frdog);
        if (grenze(3, sv_[3], f3)) return true;
        {
            float x, w, z;
            if (!core::mitHProfil(q)) {
                x = 1000 * std::fabs(s[3]) / f3;
                w = 1000 * std::fabs(tau_[3]) * d.TS1 / a4 / d.fymin06;
                if (jaNein_ && p_(19, statics::nahtverhältnis(x, w) - 1)) return true;
                const float sz =
                    1000 * S_(6) / ((2 * d.TO + d.lastausbreitung) * d.ausbreitungsfaktor) / a4;
                z = sz / d.fymin09;
                if (grenze(19, sz, d.fymin09)) return true;
                if (d.naht2025 == 1 && obennaht2025()) return true;
            } else {
                // Profile point n - 1; N/mm² as everywhere else.
                const int k = n_ - 1;
                x = 1000 * std::fabs(s[k]) / f3;
                w = 1000 * std::fabs(tau_[k]) * d.TS1 / a4 / d.fymin06;
                const float sz =
                    1000 * S_(6) / ((d.hprofil1 - 2 * d.hprofil4) * d.ausbreitungsfaktor) / a4;
                z = sz / d.fymin09;
            }
            if (p_(19, statics::nahtverhältnis(z, x, w) - 1)) return true;
        }
        if (grenze(4, mx(sv_[4], sv_[8]), d.frdog)) return true;
        if (grenze(5, sv_[6], d.frdsteg2)) return true;

        // Point 7 and the weld of web 2 to the top flange.
        if (grenze(3, sv_[7], d.frdsteg2)) return true;
        {
            const float x = 1000 * std::fabs(s[7]) / d.frdog;
            const float w = 1000 * 0.6f * std::fabs(tau_[7]) * d.TS2 / a3 / d.frdsteg2;
            if (p_(19, statics::nahtverhältnis(x, w) - 1)) return true;
        }

        // Top-flange outstands.
        if (core::blechkasten(q) || core::winkelkatzblechgurt(q)) {
            const float b0 = (d.BO - d.asoben) / 2;
            if (aussen(8, d.fyog, b0 - d.TS2, d.TO, s[8], s[7], s[8])) return true;
            if (aussen(8, d.fyog, b0 - d.TS1, d.TO, s[4], s[3], s[4])) return true;
        } else if (core::mitHProfil(q)) {
            const float b0 = (d.hprofil2 - d.hprofil3) / 2;
            const float b = b0 + d.BO - d.asoben - d.TS2;
            const float m = (s[4] + s[n_]) / 2;
            if (s[4] > s[n_]) {
                if (aussen(7, d.fyprofil, b0, d.hprofil4, m, s[4], m)) return true;
                if (aussen(7, d.fyog, b, d.TO, s[8], s[7], s[8])) return true;
            } else {
                if (aussen(7, d.fyprofil, b0, d.hprofil4, s[4], m, s[4])) return true;
                if (aussen(7, d.fyog, b, d.TO, s[7], s[8], s[7])) return true;
            }
        }

        if (stege()) return true;

        // Top flange between the webs; with a top-flange stiffener its point is the middle
        // (two before the profile's points with an H-profile).
        {
            const bool st5 = core::steifenInGebrauch(d.uebergabetyp)[5];
            const bool seite2 = s[4] > s[8];
            if (!st5) {
                if (seite2 ? innen(10, d.fyog, d.asoben, d.TO, s[3], s[7], s[7])
                           : innen(10, d.fyog, d.asoben, d.TO, s[7], s[3], s[3]))
                    return true;
            } else {
                const int mitte = core::mitHProfil(q) ? n_ - 2 : n_;
                const float b = d.asoben / 2;
                if (seite2 ? innen(10, d.fyog, b, d.TO, s[7], s[mitte], s[7])
                           : innen(10, d.fyog, b, d.TO, s[3], s[mitte], s[3]))
                    return true;
            }
        }

        // Wheel on the top-flange outstand next to web 2.
        if (!core::winkelkatzträger(q)) {
            if (p_(15, d.flanschgeometrie)) return true;
            if (d.naht2025 == 1 && d.naht7laenge > 0 && untennaht7()) return true;
            if (grenze(4, sv_[7], d.frdog2)) return true;
            const float F7 = S_(7), qr = 0.75f * F7;
            float sx = 1000 * s[7] + qr * d.sxsteg, sy = qr * d.systeg;
            if (grenze(15, statics::zweiachsigevergleichsspannung(sx, sy), d.frdog2)) return true;
            sx = 1000 * s[8] + qr * d.sxrad;
            sy = qr * d.syrad;
            if (grenze(16, statics::zweiachsigevergleichsspannung(sx, sy), d.frdog)) return true;
            if (grenze(21, 1000 * s[8] + qr * d.sxrand, d.frdog)) return true;
            if (grenze(22, F7 * d.stegrad, d.frdsteg2)) return true;
        }
        return false;
    }

  private:
    static constexpr int MAXP = 18;

    bool grenze(int slot, float wert, float limit) { return p_(slot, (wert - limit) / limit); }

    // The weld of web 1 to the top flange under the wheel force at the rule file's throat, the
    // report's 2025 formula: |σ⊥| against fy / 1.1 of web 1, σv against the weld metal's fw.
    bool obennaht2025() {
        const auto& d = d_;
        const statics::Naht2025 n =
            statics::naht2025rechnen(1000 * tau_[3], d.fysteg, d.fwnaht, nahtmindestens(d.anahtog),
                                     d.TS1, d.nahtlaenge, S_(6));
        if (!n.gültig) return p_(19, KEINE_ZAHL);
        return p_(19, (std::fabs(n.senkrecht) - n.grenze) / n.grenze) ||
               p_(19, (n.sigmav - d.fwnaht) / d.fwnaht);
    }

    // The weld of web 2 to the top flange beside the horizontal wheels, the report's 2025
    // formula: the wheel force pulls, σ⊥ against fy / 1.1 of web 2, σv against fw.
    bool untennaht7() {
        const auto& d = d_;
        const statics::Naht2025 n = statics::stegnaht2025grenzrechnen(
            1000 * tau_[7], statics::widerstandsgrenze(d.fysteg2), d.fwnaht,
            nahtmindestens(d.anahtog), d.TS2, d.naht7laenge, S_(7));
        if (!n.gültig) return p_(19, KEINE_ZAHL);
        return p_(19, (n.senkrecht - n.grenze) / n.grenze) ||
               p_(19, (n.sigmav - d.fwnaht) / d.fwnaht);
    }

    // Outstand proved with the stress `bewiesen`.
    bool aussen(int slot, float fy, float b, float t, float s1, float s2, float bewiesen) {
        float fb = 0;
        BEULEN1(fy, b, t, s1, s2, fb);
        return p_(slot, (-1000 * bewiesen - fb) / fb);
    }

    // Internal panel proved with the stress `bewiesen`.
    bool innen(int slot, float fy, float b, float t, float s1, float s2, float bewiesen) {
        float fb = 0, rho = 0;
        BEULEN0(fy, b, t, s1, s2, fb, rho);
        return p_(slot, (-1000 * bewiesen - fb) / fb);
    }

    // Upper panel of web 1 with the trolley wheel pressing on it, of the weaker plate beside a
    // rolled profile; the wheel's stress stays on web 1.
    bool radfeld(float b, float s1, float s2) {
        const auto& d = d_;
        const auto blech =
            statics::radfeldblech(d.querschnittstyp, d.fysteg, d.TS1, d.fyhprofil, d.hprofil3);
        float fbx = 0, rhox = 0, fby = 0, rhoy = 0;
        BEULEN0(blech.fy, b, blech.t, s1, s2, fbx, rhox);
        if (p_(8, (-1000 * s1 - fbx) / fbx)) return true;
        const float c = (2 * d.TO + d.lastausbreitung) * d.ausbreitungsfaktor;
        BEULEN2(blech.fy, b, blech.t, s1, s2, c, d.schottabstand, fby, rhoy);
        const float sz = 1000 * S_(6) / c / d.TS1;
        if (p_(8, (sz - fby) / fby)) return true;
        const float s3 = sig_[3];
        const float r = std::pow(1000 * std::fabs(s3) / fbx, 1 + rhox * rhox * rhox * rhox) +
                        std::pow(std::fabs(sz) / fby, 1 + rhoy * rhoy * rhoy * rhoy) +
                        std::fabs(1000 * sz * s3) / (fby * fbx) - 1;
        return p_(8, r);
    }

    bool steg1(float b, float s1, float s2) { return innen(8, d_.fysteg, b, d_.TS1, s1, s2, s1); }
    bool steg2(float b, float s1, float s2) { return innen(9, d_.fysteg2, b, d_.TS2, s1, s2, s1); }

    // Web panels by the stiffener layout of the transfer code.
    bool stege() {
        const auto& d = d_;
        const float* s = sig_;
        const float h = d.HS2;
        const Stegfelder felder = stegfelder(d.uebergabetyp);
        // web 2
        if (felder.steg2 == 1) {
            if (steg2(h, s[7], s[6])) return true;
        } else if (felder.steg2 == 2) {
            if (steg2((1 - d.p2 / 100) * h, s[7], s[10])) return true;
            if (s[10] < 0 && steg2(d.p2 / 100 * h, s[10], s[6])) return true;
        } else if (felder.steg2 == 3) {
            if (steg2((1 - d.p2 / 100) * h, s[7], s[10])) return true;
            if (s[10] < 0) {
                if (steg2((d.p2 - d.p4) / 100 * h, s[10], s[12])) return true;
                if (s[12] < 0 && steg2(d.p4 / 100 * h, s[12], s[6])) return true;
            }
        }
        // web 1
        if (felder.steg1 == 1) return radfeld(h, s[3], s[2]);
        if (radfeld((1 - d.p1 / 100) * h, s[3], s[9])) return true;
        if (s[9] >= 0) return false;
        if (felder.steg1 == 2) return steg1(d.p1 / 100 * h, s[9], s[2]);
        if (steg1((d.p1 - d.p3) / 100 * h, s[9], s[11])) return true;
        return s[11] < 0 && steg1(d.p3 / 100 * h, s[11], s[2]);
    }

    const Nachweiswerte& d_;
    const Schnittgroessen& S_;
    Pr& p_;
    bool jaNein_;
    int n_ = 0;
    float sig_[MAXP] = {}, tau_[MAXP] = {}, sv_[MAXP] = {};
};

// True when the pass/fail form stops.
template <class Pr>
bool ermuedung(const Auftragswertesatz& a, float feldgewicht, float maxb, const Nachweiswerte& d,
               const Radkraefte& rk, Pr& p, bool strafform) {
    const auto& E = *d.spannungspunkte;
    const Ermuedungsspannen s = ermuedungsspannen(a, feldgewicht, maxb, E, 15, a.ermuedungsradlast);
    const float* D = s.D;
    const float Mz1 = s.Mz1, Mz2 = s.Mz2;
    const core::Querschnittscode q = d.querschnittstyp;
    const core::Steifenbelegung steifen = core::steifenInGebrauch(d.uebergabetyp);
    const float laenge = 2 * d.TO + d.lastausbreitung;
    return ermuedungsdetails(a, s, p, [&](int k, auto pruefe) {
        switch (k) {
            case 3:
                return pruefe(4,
                              core::winkelkatzträger(q)
                                  ? 1000 * a.ermuedungsradlast / (laenge * d.TS1)
                                  : 1000 * rk.radkraftlf / (laenge * d.ausbreitungsfaktor * d.TS1));
            case 5: {
                // The top-flange stiffener: the last point, before the profile's two.
                if (!steifen[5]) return false;
                const int n = core::mitHProfil(q) ? d.spannungspunktzahl - 2 : d.spannungspunktzahl;
                return pruefe(4, 1000 * D[n < 1 ? 1 : (n > 15 ? 15 : n)]);
            }
            case 12:
                // The web stiffeners' welds: St1's at point 9, St2's at point 10.
                if (!steifen[1]) return false;
                return pruefe(3, 1000 * (steifen[2] ? mx(D[9], D[10]) : D[9]));
            case 17:
                return pruefe(4, 1000 * D[3]);
            case 22:
                return pruefe(1, 1000 * mx(D[1], D[5]));
            case 23: {
                if (strafform && a.radlastschalter == 0) return false;
                const float X = 1000 * (std::fabs(a.ermmy1 * E(5, 7) - a.ermmy2 * E(5, 7)) +
                                        std::fabs(Mz1 * E(6, 7) + Mz2 * E(6, 7)));
                const float X1 = -0.75f * rk.radlastlf * d.sxsteg - X;
                const float Y = -0.75f * rk.radlastlf * d.systeg;
                return pruefe(15, statics::zweiachsigevergleichsspannung(X1, Y));
            }
            default:
                return false;  // details 7 and 13 to 16 are not proved here
        }
    });
}

}  // namespace

Stegfelder stegfelder(core::Querschnittscode uebergabetyp) {
    // Index: the code's last digit.
    static constexpr std::array<Stegfelder, 10> nachZiffer{
        {{3, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 1}, {3, 2}, {3, 2}, {3, 3}}};
    const int ziffer = uebergabetyp.wert() % 10;
    return nachZiffer[static_cast<std::size_t>(ziffer > 0 ? ziffer : 0)];
}

void ERMUDNACHWEIS(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, const Radkraefte& rk, Verletzung& verletzung) {
    Strafe<Verletzung> p(verletzung);
    ermuedung(a, feldgewicht, maxbeschleunigung, d, rk, p, true);
}

int ERMUDNACHWEIS1(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, const Radkraefte& rk) {
    JaNein p;
    return ermuedung(a, feldgewicht, maxbeschleunigung, d, rk, p, false) ? 1 : 0;
}

void nachweiswerte(const AngRegelwerte& r, const Auftragswertesatz& a, const Entwurf& e,
                   const Werkstoffwerte& w, const section::Einheitsspannungen& E, int n,
                   Nachweiswerte& d) {
    d.spannungspunkte = &E;
    d.spannungspunktzahl = n;
    d.querschnittstyp = r.querschnittstyp;
    d.HS2 = e.HS2;
    d.BO = e.BO;
    d.asoben = e.asoben;
    d.TO = e.TO;
    d.TU = e.TU;
    d.TS1 = e.TS1;
    d.TS2 = e.TS2;
    d.schottabstand = r.schottabstand;
    d.frdug = w.frdug;
    d.frdog = w.frdog;
    d.frdsteg = w.frdsteg;
    d.frdsteg2 = w.frdsteg2;
    d.fyog = w.fyog;
    d.fysteg = w.fysteg;
    d.fysteg2 = w.fysteg2;
    d.fymin06 = w.fymin06;
    d.fymin09 = w.fymin09;
    d.frdog2 = w.frdog2;
    d.frdprofilsteg = w.frdprofilsteg;
    d.fyprofil = w.fyprofil;
    d.fyhprofil = r.fyhprofil;
    d.anahtug = r.anahtug;
    d.anahtog = r.anahtog;
    d.hprofil1 = r.hprofilwerte(1);
    d.hprofil2 = r.hprofilwerte(2);
    d.hprofil3 = r.hprofilwerte(3);
    d.hprofil4 = r.hprofilwerte(4);
    d.ausbreitungsfaktor = r.ausbreitungsfaktor;
    d.lastausbreitung = a.lastausbreitung;
    d.p1 = e.steifenwerte(1, 1);
    d.p2 = e.steifenwerte(1, 2);
    d.p3 = e.steifenwerte(1, 3);
    d.p4 = e.steifenwerte(1, 4);
    // With the report's wheel forces, the report's weld proof.
    d.naht2025 = a.winkelrad && a.nahtoption == 1 ? 1 : 0;
    d.fwnaht = statics::widerstandsgrenze(nahtgut(r, e.index));
    d.nahtlaenge = 2 * e.TO + a.lastausbreitung;
}

void NACHWEIS(const Nachweiswerte& d, const Schnittgroessen& S, Verletzung& verletzung) {
    Strafe<Verletzung> p(verletzung);
    Pruefung<Strafe<Verletzung>>(d, S, p, false).laufe();
}

int NACHWEIS1(const Nachweiswerte& d, const Schnittgroessen& S) {
    JaNein p;
    return Pruefung<JaNein>(d, S, p, true).laufe() ? 1 : 0;
}

}  // namespace torvel::optimiser::ang
