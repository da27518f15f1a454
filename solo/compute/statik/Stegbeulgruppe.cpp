/*
 * Divides a box girder's flange and webs into plate panels and collects each panel's buckling
 * result. Preparation picks the web with the larger stress at its flange point and fills the side
 * state (k_, J_, J2_, T_) that later steps read. The flange comes first, then the webs, where the
 * panel next to the flange also leaves its width and limit in kopf_. On the angle-trolley crane a
 * last step combines that panel with the wheel's transverse stress, so it must follow the webs.
 */
#include "solo/compute/statik/Stegbeulgruppe.h"

#include <cmath>
#include <optional>

#include "core/Querschnittscode.h"
#include "statics/Beulwerte.h"

namespace torvel::solo {

using core::Krantyp;

namespace {

using project::Kopffeld;

// Built for one calculation: results accumulate in e_, and w_ is only a reference, so the input
// must outlive the object.
class Stegbeulgruppe {
  public:
    Stegbeulgruppe(const Stegbeulwerte& w, std::span<const float> sigma)
        : w_(w), f_(sigma, project::einträgerbeulen) {}

    Stegbeulergebnis rechnen() {
        vorbereiten();
        gurt();
        // An angle trolley's webs are proved from web 1 on, whatever side the flange took.
        if (w_.krantyp == Krantyp::einträgerWinkelkatze) seite(0);
        stege();
        if (w_.krantyp == Krantyp::einträgerWinkelkatze) querspannung();
        return e_;
    }

  private:
    float s(int16_t i) const { return f_.s(i); }
    float tiefe(float prozent) const { return w_.steghöhe * (prozent / 100); }
    const auto& art() const { return w_.steifen.art; }

    // Side 0 is web 1 with flange point 3 and outstand tip 4; side 1 is web 2 with points 7 and 8.
    // J2_ is the flange point at the opposite web.
    void seite(int16_t k) {
        k_ = k;
        J_ = k == 0 ? 3 : 7;
        J2_ = k == 0 ? 7 : 3;
        T_ = k == 0 ? 4 : 8;
    }

    void vorbereiten() {
        const core::Querschnittscode q = w_.querschnittscode;
        const auto blech =
            statics::radfeldblech(q, w_.fysteg1, w_.stegdicke1, w_.fyzusatz, w_.stegdicke3);
        fyw_ = blech.fy;
        tw_ = blech.t;
        // The webs may lean, so twice the horizontal run is added to the clear width; the factor
        // turns degrees into radians. Clear width 400, web height 1000 and 3° give about 504.7.
        breite_ = static_cast<float>(w_.lichteweite +
                                     2.0 * w_.steghöhe * std::sin(w_.stegneigung * 0.0174533));
        for (std::size_t i = 1; i <= 5; ++i) {
            pos_[i] = w_.steifen.lage[i];
            if (art()[i] == 5) gurtsteife_ = true;
        }
        // These sections give both webs the same two stiffener positions.
        if (core::bisUntergurtbandende(q) || core::gewalzterSteg(q)) {
            // The order matters, as each source is read before it is overwritten: positions 75, 50
            // become 75, 75, 50, 50. Odd entries then serve web 1, even ones web 2.
            pos_[4] = pos_[2];
            pos_[3] = pos_[2];
            pos_[2] = pos_[1];
        }
        // Equal stresses select web 1.
        seite(s(3) > s(7) ? 1 : 0);
        // Stored before the angle trolley switches to web 1, so these columns keep the side the
        // flange was proved on.
        e_.spaltevon = J_;
        e_.spaltebis = T_;
    }

    void aufnehmen(const project::Kastenfeld& f) {
        if (f.zeile.versagt) e_.zeilenversagt = true;
        e_.felder.push_back(f);
    }

    // Internal panel; with zugfrei a panel whose edges are both in tension has no line and no
    // limit.
    project::Beulgrenze feld(int16_t von, int16_t bis, float breite, float fy, float t,
                             bool zugfrei) {
        const std::optional<project::Kastenfeld> f = f_.feld(von, bis, breite, fy, t, zugfrei);
        // Only calls with zugfrei false use the returned limit, so this empty one never reaches
        // kopf_.
        if (!f) return {};
        aufnehmen(*f);
        return f->grenze;
    }

    // The flange between the webs (half of it beside a flange stiffener) and its outstand.
    void gurt() {
        const core::Querschnittscode q = w_.querschnittscode;
        if (gurtsteife_) {
            int16_t punkt = w_.steifenpunkt;
            // Both shifts are tested separately and add up if a section meets both conditions.
            if (core::gewalzterSteg(q)) punkt -= 1;
            if (core::mitHProfil(q)) punkt -= 2;
            aufnehmen(f_.gleichfeld(punkt, J_, breite_ / 2, w_.fygurt, w_.gurtdicke));
        } else {
            aufnehmen(f_.gleichfeld(J2_, J_, breite_, w_.fygurt, w_.gurtdicke));
        }
        float c = 0;
        float fy = w_.fygurt;
        if (core::mitHProfil(q)) {
            const float cz = (w_.profilbreite - w_.zusatzdicke) / 2;
            c = k_ == 0 ? cz : w_.gurtbreite + cz - w_.lichteweite - w_.stegdicke2;
            if (k_ == 0) fy = w_.fyzusatz;
        } else {
            // Half the flange's excess over the width between the webs, less the web itself:
            // flange 500, width 400 and web 10 leave 40.
            c = (w_.gurtbreite - breite_) / 2 - (k_ == 0 ? w_.stegdicke1 : w_.stegdicke2);
        }
        // A flange ending flush with the web or inside it has no outstand to prove.
        if (c > 0) aufnehmen(f_.kragfeld(J_, T_, c, fy, w_.gurtdicke));
    }

    void kopf(float breite, const project::Beulgrenze& g, int16_t unten) {
        kopf_ = {breite, g.R, g.kappa, s(J_), unten};
    }

    void stege() {
        const bool winkelkatze = w_.krantyp == Krantyp::einträgerWinkelkatze;
        // The angle trolley finds its second web 1 stiffener in entry 3, other cranes in entry 2.
        const bool zwei = winkelkatze ? art()[3] == 3 : art()[2] == 3;
        if (art()[1] == 0 || art()[1] == 5) {
            ungesteift();
        } else if (zwei) {
            zweisteifen();
        } else if (art()[1] == 1) {
            einesteife();
        }
    }

    // The proved web's own plate: web 2 where it governs, else web 1.
    float fysteg() const { return k_ == 1 ? w_.fysteg2 : w_.fysteg1; }
    float stegdicke() const {
        // A web 2 thickness of 0 falls back to web 1's.
        return k_ == 1 && w_.stegdicke2 != 0 ? w_.stegdicke2 : w_.stegdicke1;
    }
    // The panel at web 1's top also takes the weaker of web and additional plate.
    float fyoben() const { return k_ == 1 ? fysteg() : fyw_; }
    float toben() const { return k_ == 1 ? stegdicke() : tw_; }

    void ungesteift() {
        const float h = w_.steghöhe;
        // Gives point 2 for web 1 and 6 for web 2, the web's lower end.
        const auto unten = static_cast<int16_t>(4 * k_ + 2);
        kopf(h, feld(unten, J_, h, fyoben(), toben(), false), unten);
        if (w_.krantyp == Krantyp::einträgerWinkelkatze)
            feld(6, 7, h, w_.fysteg2, w_.stegdicke2, false);
    }

    // The panel of web k between its upper stiffener and the flange.
    void oberfeld() {
        const auto oben = static_cast<int16_t>(k_ + 9);
        // Positions are percentages of the web height from the lower end: at 75 and height 1000
        // the upper panel is 250 deep.
        const float d = tiefe(100 - pos_[k_ + 1]);
        kopf(d, feld(oben, J_, d, fyoben(), toben(), false), oben);
    }

    void einesteife() {
        const auto unten = static_cast<int16_t>(4 * k_ + 2);
        feld(unten, static_cast<int16_t>(k_ + 9), tiefe(pos_[k_ + 1]), fysteg(), stegdicke(), true);
        oberfeld();
        if (w_.krantyp != Krantyp::einträgerWinkelkatze) return;
        const float fy = w_.fysteg2, t = w_.stegdicke2;
        // Web 2 has its own stiffening on this crane; without a stiffener it is proved over its
        // full height.
        if (art()[2] == 2) {
            feld(6, 10, tiefe(pos_[2]), fy, t, true);
            feld(10, 7, tiefe(100 - pos_[2]), fy, t, false);
        } else {
            feld(6, 7, w_.steghöhe, fy, t, false);
        }
    }

    void zweisteifen() {
        const auto unten = static_cast<int16_t>(4 * k_ + 2);
        const auto mitte = static_cast<int16_t>(k_ + 11), oben = static_cast<int16_t>(k_ + 9);
        // The three depths add up to the web height: positions 80 and 60 at height 1000 give 600,
        // 200 and 200.
        feld(unten, mitte, tiefe(pos_[k_ + 3]), fysteg(), stegdicke(), true);
        feld(mitte, oben, tiefe(pos_[k_ + 1] - pos_[k_ + 3]), fysteg(), stegdicke(), true);
        oberfeld();
        if (w_.krantyp != Krantyp::einträgerWinkelkatze) return;
        const float fy = w_.fysteg2, t = w_.stegdicke2;
        if (art()[4] == 4) {
            feld(6, 12, tiefe(pos_[4]), fy, t, true);
            feld(12, 10, tiefe(pos_[2] - pos_[4]), fy, t, true);
        } else {
            feld(6, 10, tiefe(pos_[2]), fy, t, true);
        }
        feld(10, 7, tiefe(100 - pos_[2]), fy, t, false);
    }

    // The wheel's transverse stress on web 1's top panel and its interaction.
    void querspannung() {
        e_.querprüfung = true;
        // The load length is a divisor below; without a positive one the result only carries the
        // flag.
        if (!(w_.lastlänge > 0)) {
            e_.ohnelastlänge = true;
            return;
        }
        // Force over load length times web thickness: 50 over 200 and 10 gives 25.
        const auto sigmay = static_cast<float>(1000.0 * w_.radkraft / w_.lastlänge / w_.stegdicke1);
        const int16_t q = art()[1] == 1 ? 9 : 2;
        e_.quer =
            f_.querfeld(sigmay, q, J_, kopf_.breite, fyw_, tw_, w_.lastlänge, w_.feldlänge, kopf_);
        if (e_.quer.versagt || e_.quer.interaktionversagt) e_.zeilenversagt = true;
        e_.seitenverhältnisklein = !e_.quer.ungültig && e_.quer.grenze.seitenverhältnisklein;
    }

    const Stegbeulwerte& w_;
    project::Kastenbeulfelder f_;
    Stegbeulergebnis e_;
    float fyw_ = 0, tw_ = 0, breite_ = 0;
    std::array<float, 6> pos_{};
    bool gurtsteife_ = false;
    int16_t k_ = 0, J_ = 3, J2_ = 7, T_ = 4;
    Kopffeld kopf_;
};

}  // namespace

Stegbeulergebnis stegbeulen(const Stegbeulwerte& w, std::span<const float> sigma) {
    return Stegbeulgruppe(w, sigma).rechnen();
}

}  // namespace torvel::solo
