/*
 * Builds the ordered list of buckling steps for one box section and records whether a check fails.
 * A calculator used for one run first reduces the section type to the short number m_, from which
 * the flange and web steps choose section points, stiffener heights and panel widths. The panels
 * are calculated by Kastenbeulfelder, and their results are appended to e_. The web steps leave
 * the data of their top panels in kopf1_ and kopf2_; the closing transverse check reads both, so
 * the order of the steps is fixed.
 */
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/Querschnittscode.h"

namespace torvel::duo::statik {

namespace {

using project::Kopffeld;

bool in(int m, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), m) != liste.end();
}

// Serves one calculation. rechnen appends to e_ and returns a copy, so a second call on the same
// object would list the steps twice. The input values and the stresses are referred to, not
// copied, and must outlive the object.
class Kastengruppe {
  public:
    Kastengruppe(const Kastenbeulwerte& w, std::span<const float> sigma, core::Krantyp krantyp)
        : w_(w), sigma_(sigma), krantyp_(krantyp) {}

    Kastenbeulergebnis rechnen() {
        // Comes first because the flange and web steps branch on m_ and use nm_, p6_, fytop_ and
        // ttop_.
        typnummer();
        e_.radlastkopf = w_.radlast > 0;
        // Each inclined web adds steghöhe · sin(angle) to the clear width; the factor turns
        // degrees into radians. With width 400, height 1000 and 5 degrees, B_ is 400 + 2 · 87.2 =
        // 574.3.
        B_ = static_cast<float>(w_.schottbreite + static_cast<double>(w_.steghöhe) * 2 *
                                                      std::sin(0.0174533 * w_.stegwinkel));
        for (std::size_t k = 1; k <= 4; ++k) p_[k] = w_.st0[2][k];
        gurt();
        steg1();
        steg2();
        if (!core::zweizellig(w_.qtyp) && !core::mitHängekatze(krantyp_)) querspannung();
        return e_;
    }

  private:
    float s(int16_t i) const { return z_.s(i); }

    void typnummer() {
        const core::Querschnittscode q = w_.qtyp;
        m_ = static_cast<int16_t>(q.wert());
        nm_ = w_.npu;
        p6_ = 6;
        fytop_ = w_.fysteg;
        ttop_ = w_.stegdicke;
        // The first branch turns type 113 into m_ 13, and its top web panel takes the weaker yield
        // stress and the thinner web of plate and profile. The second turns 313 into 13 as well;
        // with npu 16 it sets nm_ to 12 and p6_ to 15.
        if (core::jenseitsBlechkasten(q) && core::einzellig(q)) {
            m_ = static_cast<int16_t>(q.wert() - 100);
            nm_ = static_cast<int16_t>(w_.npu - 2);
            fytop_ = std::min(w_.fysteg, w_.fyprofil);
            ttop_ = std::min(w_.stegdicke, w_.profilstegdicke);
        } else if (core::zweizellig(q)) {
            m_ = static_cast<int16_t>(q.wert() - 300);
            nm_ = static_cast<int16_t>(w_.npu - 4);
            p6_ = static_cast<int16_t>(w_.npu - 1);
        }
    }

    // Outstand and inner panel of the compression flange.
    void gurt() {
        int16_t J = 3, J2 = 7, T = 4;
        // The flange side with the larger stress governs. On equal stresses the side of web 1,
        // points 3 and 4, stays chosen.
        if (s(4) > s(8)) J = 7, J2 = 3, T = 8;
        const core::Querschnittscode q = w_.qtyp;
        // Flange width 600, B_ 500 and web 8 leave an outstand of 50 − 8 = 42. Without a positive
        // outstand there is no step, except on the profile side below, which is calculated
        // regardless.
        float c = (w_.ogurtbreite - B_) / 2 - w_.stegdicke;
        float fy = w_.fyog;
        bool machen = c > 0;
        if (core::hProfilObergurt(q)) {
            if (J == 7) {
                c = w_.b2;
                machen = c > 0;
            } else {
                c = w_.b1;
                fy = w_.fyprofil;
                machen = true;
            }
        }
        if (machen) schritt(z_.kragfeld(J, T, c, fy, w_.ogurtdicke));
        if (m_ >= 30) {
            feld(J, nm_, B_ / 2, w_.fyog, w_.ogurtdicke, false);
            return;
        }
        float breite = B_;
        // The comma puts both assignments under the condition: the inner panel is halved and then
        // runs from the middle point nm_ instead of the opposite web.
        if (m_ > 15 || in(m_, {3, 5, 6})) breite = B_ / 2, J2 = nm_;
        feld(J2, J, breite, w_.fyog, w_.ogurtdicke, false);
    }

    void schritt(const project::Kastenfeld& f) {
        Kastenbeulschritt k;
        k.feld = f;
        if (f.zeile.versagt) e_.versagt = true;
        e_.schritte.push_back(k);
    }

    project::Beulgrenze feld(int16_t von, int16_t bis, float breite, float fy, float t,
                             bool zugfrei) {
        const std::optional<project::Kastenfeld> f = z_.feld(von, bis, breite, fy, t, zugfrei);
        // Without a result from z_ no step is listed, and the caller gets a default Beulgrenze,
        // which the web steps store like a calculated one.
        if (!f) return {};
        schritt(*f);
        return f->grenze;
    }

    void steg1() {
        const float h = w_.steghöhe, tw = w_.stegdicke, fyw = w_.fysteg;
        const float p1 = p_[1], p2 = p_[2], p3 = p_[3];
        // Decides which entry of p_ is the lower stiffener of web 1: number 2 for these types,
        // number 3 for the others.
        const bool ohnepaar = m_ < 10 || m_ > 30;
        int16_t unten = 0;
        float breite = 0;
        project::Beulgrenze g;
        if (in(m_, {1, 11, 31, 36})) {
            unten = 2, breite = h;
        } else if (in(m_, {2, 3, 12, 13, 16, 17, 33, 37})) {
            feld(2, 9, p1 * h / 100, fyw, tw, true);
            unten = 9, breite = (100 - p1) * h / 100;
        } else if (in(m_, {4, 5, 14, 15, 18, 19, 35, 39})) {
            // With h 1000, upper stiffener at 60 per cent and lower one at 25, the panels from the
            // bottom are 250, 350 and, as the top panel, 400.
            feld(2, 11, (ohnepaar ? p2 : p3) * h / 100, fyw, tw, true);
            feld(11, 9, (p1 - (ohnepaar ? p2 : p3)) * h / 100, fyw, tw, true);
            unten = 9, breite = (100 - p1) * h / 100;
        } else {
            return;
        }
        // Only the top panel uses fytop_ and ttop_, since it can reach into the web of the rolled
        // profile.
        g = feld(unten, 3, breite, fytop_, ttop_, false);
        kopf1_ = {breite, g.R, g.kappa, s(3), unten};
    }

    void steg2() {
        const float h = w_.steghöhe, tw = w_.steg2dicke, fyw = w_.fysteg2;
        const float p1 = p_[1], p2 = p_[2], p4 = p_[4];
        const bool ohnepaar = m_ < 10 || m_ > 30;
        const bool zweizellig = core::zweizellig(w_.qtyp);
        const float oben = (100 - (ohnepaar ? p1 : p2)) * h / 100;
        int16_t unten = 0;
        float breite = 0;
        if (in(m_, {1, 11, 12, 16, 31, 36})) {
            unten = p6_, breite = zweizellig ? h - w_.Hs3 : h;
        } else if (in(m_, {2, 3, 13, 14, 17, 18, 33, 37})) {
            // Type 313 with h 1000, p2 30 and Hs3 50 gives a lowest panel of 300 − 50 = 250 and a
            // top panel of 700. Hs3 shortens the lowest panel and leaves the one above it alone.
            float b = p2 * h / 100;
            if (zweizellig) b -= w_.Hs3;
            if (ohnepaar) b = p1 * h / 100;
            feld(p6_, 10, b, fyw, tw, true);
            unten = 10, breite = oben;
        } else if (in(m_, {4, 5, 15, 19, 35, 39})) {
            float b = p4 * h / 100;
            if (zweizellig) b -= w_.Hs3;
            if (ohnepaar) b = p2 * h / 100;
            feld(p6_, 12, b, fyw, tw, true);
            feld(12, 10, (ohnepaar ? p1 - p2 : p2 - p4) * h / 100, fyw, tw, true);
            unten = 10, breite = oben;
        } else {
            return;
        }
        const project::Beulgrenze g = feld(unten, 7, breite, fyw, tw, false);
        kopf2_ = {breite, g.R, g.kappa, s(7), unten};
        // The transverse check takes its panel width from kopf1_ for both webs, so this must
        // follow steg1, which fills kopf1_ as a whole.
        if (m_ > 30) kopf1_.breite = breite;
    }

    // Transverse stress under the wheel and its interaction with the top panel's stress.
    void querspannung() {
        // Without load length, web thickness, panel length or a proved top panel the
        // transverse stress or its resistance is not defined.
        if (w_.lastlänge <= 0 || w_.stegdicke <= 0 || w_.schottabstand <= 0 || kopf1_.R <= 0)
            return;
        e_.schritte.push_back({Kastenbeulschritt::Art::querkopf, {}, {}});
        // A wheel load of 50 kN over length 200 on a web of 10 gives 1000 · 50 / 200 / 10 = 25.
        // Above m_ 30 two webs share it, leaving 12.5 for each.
        auto sigmay = static_cast<float>(1000.0 * w_.radlast / w_.lastlänge / w_.stegdicke);
        if (m_ > 30) sigmay /= 2;
        querzeile(sigmay, kopf1_.unten, 3, kopf1_);
        // Web 2 with its own top panel: its stress, resistance and reduction factor.
        if (m_ >= 30 && kopf2_.R > 0)
            querzeile(sigmay, kopf1_.unten == 2 ? int16_t{6} : int16_t{10}, 7,
                      {kopf1_.breite, kopf2_.R, kopf2_.kappa, kopf2_.sigma, 0});
    }

    void querzeile(float sigmay, int16_t P, int16_t U, const Kopffeld& kopf) {
        Kastenbeulschritt k;
        k.art = Kastenbeulschritt::Art::quer;
        k.quer = z_.querfeld(sigmay, P, U, kopf1_.breite, fytop_, ttop_, w_.lastlänge,
                             w_.schottabstand, kopf);
        // Failure of the transverse stress or of its interaction fails the whole group. The
        // aspect-ratio flag is taken from valid results alone.
        if (k.quer.versagt || k.quer.interaktionversagt) e_.versagt = true;
        if (!k.quer.ungültig && k.quer.grenze.seitenverhältnisklein)
            e_.seitenverhältnisklein = true;
        e_.schritte.push_back(k);
    }

    const Kastenbeulwerte& w_;
    std::span<const float> sigma_;
    core::Krantyp krantyp_ = core::Krantyp::zweiträger;
    Kastenbeulergebnis e_;
    int m_ = 0;
    int16_t nm_ = 0, p6_ = 6;
    float fytop_ = 0, ttop_ = 0, B_ = 0;
    // Indexed by stiffener number 1 to 4, in per cent of the web height; element 0 is not used.
    std::array<float, 5> p_{};
    Kopffeld kopf1_, kopf2_;
    // Must stay declared after sigma_: members are initialised in order of declaration, and z_ is
    // built from sigma_.
    project::Kastenbeulfelder z_{sigma_, project::zweiträgerbeulen};
};

}  // namespace

Kastenbeulergebnis kastenbeulen(const Kastenbeulwerte& w, std::span<const float> sigma,
                                core::Krantyp krantyp) {
    return Kastengruppe(w, sigma, krantyp).rechnen();
}

}  // namespace torvel::duo::statik
