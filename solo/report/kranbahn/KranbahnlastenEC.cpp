/*
 * Prints the runway-load chapter from a finished Kranbahnergebnis and draws its two kinds of plan.
 * With fall1 0 it gives an opening sheet of classes, factors, plan and lengths, followed by
 * unfactored loads; with fall1 1 it starts a new page and gives the loads multiplied by the
 * factors. Both passes run through the same table code and differ in the factor fields, which
 * erstesblatt resets to 1 once it has printed them. The plans are fixed figures that show the
 * crane twice, with the trolley at A1 on the left and at A2 on the right.
 */
#include "solo/report/kranbahn/KranbahnlastenEC.h"

#include <array>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Bahnlastklassen.h"
#include "project/files/Basisdatei.h"
#include "project/files/Krandatenfolge.h"
#include "project/report/Bahnlastpfeile.h"
#include "project/report/Bahnlasttabellen.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

using core::Krantyp;

using common::ausgabe;
using common::druckexy;
using common::drucktext;

namespace {

constexpr float halbpi = 1.570796f, zweipi = 6.283184f;

void stärke(int16_t n) { ausgabe().setDrawWidth(common::strichstärke(n)); }
// Takes extents, not an end point: linie(74, 6.5, 7, 0) ends at x = 81. kasten works the same way,
// unlike the helpers of these names in Kranbahnlasten.cpp, which take two corner points.
void linie(float x, float y, float dx, float dy) { ausgabe().Line(x, y, x + dx, y + dy); }
void kasten(float x, float y, float b, float h) { ausgabe().Box(x, y, x + b, y + h); }
void kreis(float x, float y) { ausgabe().Circle(x, y, 1); }
// Codes as the calls here use them: 1 points right, 2 left, 3 up and 4 down the page.
void kopf(float x, float y, int16_t code) { common::zeichnepfeil(x, y, code); }
float aktuell() { return static_cast<float>(ausgabe().CurrentY()); }

void schrift(double größe) {
    auto& a = ausgabe();
    a.setFontName("Times New Roman");
    a.setFontSize(größe);
    a.setFontBold(false);
    a.setFontItalic(false);
}

// Reads the base data anew at each call, so the span and the two classes each cost one read.
// a.dateien must be set, since it is dereferenced here.
project::Bahnlastbasis basis(const Kranbahnauftrag& a) {
    project::Basisdaten b;
    basisdatenlesen(*a.dateien, b);
    return project::bahnlastbasis(b.wert, std::to_string(b.stufenlast.size()), b.utext, b.qtext);
}

struct Führungen {
    bool rollen1, rollen2, gleich;
};
Führungen führungen(core::Krantyp krantyp, int16_t führung, float radstand, float führungsmass) {
    // An exact match suppresses the rollers of führung 1. With wheel base 2500 and guide distance
    // 3000, führung 1 sets rollen1 alone, and rollen2 as well on a suspension crane; führung 2
    // sets rollen2 whatever the distances are.
    const bool gleich = führungsmass == radstand;
    return {
        führung == 1 && !gleich,
        führung == 2 || (führung == 1 && !gleich && krantyp == core::Krantyp::einträgerHängekran),
        gleich};
}

// --- wheel-load plan ---

void radgruppe(float x, bool rollen) {
    stärke(1);
    linie(x, 0, 0, 38);
    stärke(2);
    if (rollen)
        for (float y : {3.0f, 35.0f}) {
            kreis(x - 2, y);
            kreis(x + 2, y);
        }
    kasten(x - 2, 4, 4, 30);
    stärke(1);
    kasten(x - 1, 5, 2, 3);
    kasten(x - 1, 29.5f, 2, 3);
}

void symbole(float x1, float x2, const char* const (&t)[8]) {
    ausgabe().setFontSize(12);
    static constexpr float y[] = {1, 5, 28, 32};
    for (int i = 0; i < 4; ++i) {
        druckexy(x1, y[i], t[i]);
        druckexy(x2, y[i], t[i + 4]);
    }
}

// Trolley frames of both plans at x1 (A1) and x2 (A2); texts at the given y.
void katzen(core::Krantyp krantyp, float x1, float x2) {
    stärke(3);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        kasten(x1, 17, 12, 8);
        kasten(x2, 17, 12, 8);
        druckexy(x1 + 4, 20, "A1");
        druckexy(x2 + 4, 20, "A2");
        return;
    }
    for (float x : {x1, x2}) {
        kasten(x, 14, 12, 2);
        kasten(x, 22, 12, 2);
    }
    stärke(1);
    for (float x : {x2, x1}) {
        linie(x, 16, 0, 6);
        linie(x + 12, 16, 0, 6);
    }
    druckexy(x1 + 4, 17, "A1");
    druckexy(x2 + 4, 17, "A2");
}

void haken(float x, float y, float r) { ausgabe().Arc(x, y, r, halbpi, zweipi); }

// --- horizontal-force plan ---

void horizontalgruppe(float x, bool rollen) {
    // The rollers sit slightly further out than in radgruppe, at 2.5 and 35.5, the heights at
    // which führungskraft draws S for guide rollers. The two must be moved together.
    stärke(1);
    linie(x, 0, 0, 38);
    if (rollen)
        for (float y : {2.5f, 35.5f}) {
            kreis(x - 2, y);
            kreis(x + 2, y);
            linie(x - 5, y, 10, 0);
        }
    stärke(2);
    kasten(x - 2, 4, 4, 30);
    stärke(3);
    linie(x, 2, 0, -4);
    linie(x, 36, 0, 4);
    stärke(1);
    kasten(x - 1, 5, 2, 3);
    kasten(x - 1, 29.5f, 2, 3);
}

void pfeil(float x, float y, float dx, float kx, float ky, int16_t code) {
    linie(x, y, dx, 0);
    kopf(kx, ky, code);
}

void schräglaufpfeile() {
    struct Hs {
        float x, y, dx, kx, ky;
        int16_t code;
        float tx, ty;
        const char* text;
    };
    // One entry for each wheel in both plans: x up to 68 belongs to the trolley at A1, x from 106
    // to A2. The arrows point right in the first plan and left in the second, and the same set
    // serves both travel directions.
    static constexpr Hs hs[] = {{25, 6.3f, -4, 25, 6.3f, 1, 21, 7.5f, "HS1.2"},
                                {68, 6.5f, -4, 68, 6.3f, 1, 61, 7.5f, "HS2.2"},
                                {25, 31, -4, 25, 31, 1, 21, 26.5f, "HS1.1"},
                                {68, 31, -4, 68, 31, 1, 61, 26.5f, "HS2.1"},
                                {106, 6.3f, 4, 106, 6.3f, 2, 106, 7.5f, "HS1.2"},
                                {106, 31, 4, 106, 31, 2, 106, 26.5f, "HS1.1"},
                                {147, 31, 4, 147, 31, 2, 145, 26.5f, "HS2.1"},
                                {147, 6.3f, 4, 147, 6.3f, 2, 145, 7.5f, "HS2.2"}};
    for (const Hs& h : hs) {
        pfeil(h.x, h.y, h.dx, h.kx, h.ky, h.code);
        druckexy(h.tx, h.ty, h.text);
    }
}

// S stands at the leading end, at the top for +X and at the bottom for -X. When the wheels guide,
// it is drawn at carriage 1 in the A1 plan and at carriage 2 in the A2 plan. Rollers on one
// carriage put it at that carriage in both plans, except on a suspension crane.
void führungskraft(core::Krantyp krantyp, int16_t fahrtrichtung, int16_t führung, bool gleich) {
    const bool vorn = fahrtrichtung == 1;
    if (führung == 0 || (krantyp == core::Krantyp::einträgerHängekran && gleich)) {
        // The label in the wheel labels' row, off the rail's centre line.
        const float y = vorn ? 6.3f : 31, ys = vorn ? 1.5f : 32.5f;
        pfeil(27, y, 4, 27, y, 2);
        druckexy(33, ys, "S");
        pfeil(145, vorn ? 6.5f : 31, -4, 145, y, 1);
        druckexy(138, ys, "S");
    }
    // S already stands at the wheels in this case, so the roller arrows must not be added.
    if (führung == 1 && krantyp == core::Krantyp::einträgerHängekran && gleich) return;
    const float y = vorn ? 2.5f : 35.5f, ys = vorn ? 1 : 34, yh = vorn ? 2.3f : 35.5f;
    if (führung == 1) {
        pfeil(23, y, 4, 23, y, 2);
        druckexy(28.5f, ys, "S");
        if (krantyp != core::Krantyp::einträgerHängekran) {
            pfeil(106, y, 4, 110, y, 1);
            druckexy(111.5f, ys, "S");
        }
    }
    if (führung == 2 || (führung == 1 && krantyp == core::Krantyp::einträgerHängekran)) {
        pfeil(151, y, -4, 151, yh, 1);
        druckexy(144, ys, "S");
        if (krantyp != core::Krantyp::einträgerHängekran) {
            pfeil(63, y, 4, 63, yh, 2);
            druckexy(61, ys, "S");
        }
    }
}

// --- the chapter ---

class Kapitel {
  public:
    Kapitel(const Kranbahnauftrag& a, int16_t fall1, int16_t anzahlkatzen,
            const Kranbahnergebnis& e)
        : a_(a), e_(e), fall1_(fall1), katzen_(anzahlkatzen) {}

    // The order matters: faktoren fills the factors the load tables read, überschrift sets y0_ for
    // erstesblatt, and erstesblatt turns the factors to 1 before the load tables follow.
    void drucken() {
        float y = 0;
        if (fall1_ == 1) common::seitenumbruch(20, y);
        faktoren();
        überschrift();
        if (fall1_ == 0) erstesblatt();
        senkrechtelasten();
        horizontallasten();
        schräglauf();
        if (fall1_ == 1 && e_.LAMFaktorMW > 0.05f) eigenlasttabelle();
    }

  private:
    // Wheels j run from 1 to 4 as R1.1, R1.2, R2.1, R2.2. Part k = 0 counts for both trolley
    // positions, 1 and 2 for A1, 3 and 4 for A2; parts 2 and 4 are the ones that fi2 multiplies.
    float r(size_t j, size_t k) const { return e_.radlast[j][k]; }

    void faktoren() {
        fi1_ = 1.1f;
        const project::Katzfaktoren k = project::katzfaktoren(e_.fi2, e_.fi3, katzen_);
        fi2_ = k.fi2;
        fi3_ = k.fi3;
        fi5_ = e_.fi5kr;
        fi7_ = e_.fi7kr;
    }

    void überschrift() { y0_ = project::bahnaktionskopf(fall1_, e_.LAMFaktorMW > 0.05f); }

    float spannweite() const {
        float L = basis(a_).span;
        // On a suspension crane the printed L is the base span less fields 1 and 3 of the crane
        // record: 20000 with 1500 and 1500 gives 17000.
        if (a_.krantyp == Krantyp::einträgerHängekran) {
            Kranprojekt p;
            p.pathakt = a_.pathakt;
            p.krantyp = a_.krantyp;
            Krandatenseite s;
            krandatenset(p, s, a_.dateien->kransatz);
            L -= core::textzuzahl(s.Krandaten[1]) + core::textzuzahl(s.Krandaten[3]);
        }
        return L;
    }

    void erstesblatt() {
        auto& a = ausgabe();
        const float L = spannweite();
        project::klassenkasten(y0_, sklassebahnlasten(a_, e_.LAMFaktorMW), cklassebahnlasten(a_));
        project::faktorentabelle(y0_ + 21, fi2_, fi3_, fi5_, fi7_);
        const float y = project::lastbildzeile();
        project::planbei(y, [&] {
            zeichneradlastenEC(a_.krantyp, e_.KtAsymm, e_.führung, e_.radstand, e_.führungsmass);
        });
        a.setCurrentY(y + 37);
        a.Print();
        project::längenzeilen(50, L, e_.radstand, e_.KtAsymm, e_.radstandR1, e_.führung != 0,
                              e_.führungsmass, e_.hakenanfahrmass[1], e_.hakenanfahrmass[2]);
        // The factors now stand in their table, and the load tables of this pass must show plain
        // loads. Without the reset they would print the factored values that belong to the other
        // pass.
        fi1_ = fi2_ = fi3_ = fi5_ = fi7_ = 1;
    }

    void senkrechtelasten() {
        auto& a = ausgabe();
        const float L = e_.LAMFaktorMW;
        project::Radlasten4 q;
        for (size_t j = 1; j <= 4; ++j) {
            // A share L of the hoist load moves from Qc to Qh, while their sum before factors
            // stays the same. With r0 + r1 = 50, r2 = 40 and L = 0.1, Qc is 46 and Qh 44, together
            // 90; fi1 = 1.1 then makes Qc 50.6. The result arrays count wheels from 0, hence j -
            // 1.
            q.qcA1[j - 1] = fi1_ * (r(j, 0) + r(j, 1) - L * r(j, 2));
            q.qhA1[j - 1] = fi2_ * (1 + L) * r(j, 2);
            q.qcA2[j - 1] = fi1_ * (r(j, 0) + r(j, 3) - L * r(j, 4));
            q.qhA2[j - 1] = fi2_ * (1 + L) * r(j, 4);
        }
        const float t = aktuell() + 3;
        project::radlasttabelle4(t, q, a_.krantyp == Krantyp::einträgerHängekran);
        a.setCurrentY(t + 65);
        if (a_.krantyp == Krantyp::einträgerHängekran) a.Print("   " + drucktext(370));
    }

    void horizontallasten() {
        auto& a = ausgabe();
        // The larger of drive and brake force governs and selects the case for the plans and for
        // the HL and HT tables; equal forces count as drive.
        const int16_t kraftfall = e_.fantr >= e_.fbrems ? 1 : 2;
        float y = project::horizontalkopf(fall1_, kraftfall);
        if (fall1_ == 0) {
            for (int16_t richtung : {1, 2})
                project::planbei(y + 46.0f * static_cast<float>(richtung - 1), [&] {
                    zeichnehorizontallastenEC(a_.krantyp, richtung, kraftfall, e_.führung,
                                              e_.radstand, e_.führungsmass);
                });
            y += 92;
        }
        a.setFontSize(12);
        project::hltabelle(y, fi5_ * (kraftfall == 1 ? e_.fantr : e_.fbrems));
        project::hbtabelle(fi7_ * e_.pufferkr1991[1], fi7_ * e_.pufferkr1991[2]);
        querkräfte(kraftfall);
    }

    void querkräfte(int16_t kraftfall) {
        // R and the wheel-load sums are divisors below, so callers must be ready for
        // std::domain_error when the wheel base or one of the sums is zero.
        if (e_.radstand == 0) throw std::domain_error("KranbahnlastenEC: wheel base 0");
        float gesamt1 = 0, bahn1 = 0, gesamt2 = 0, bahn2 = 0;
        for (size_t j = 1; j <= 4; ++j)
            for (size_t k : {0, 1, 2}) {
                gesamt1 += r(j, k);
                if (j <= 2) bahn1 += r(j, k);
            }
        for (size_t j = 1; j <= 4; ++j)
            for (size_t k : {0, 3, 4}) {
                gesamt2 += r(j, k);
                if (j >= 3) bahn2 += r(j, k);
            }
        if (gesamt1 == 0 || gesamt2 == 0)
            throw std::domain_error("KranbahnlastenEC: no wheel load");
        // s1 is the share of wheels 1 and 2 with the trolley at A1, s2 that of wheels 3 and 4 with
        // it at A2. If wheels 1 and 2 carry 60 of 100, s1 is 0.6, and mA1 = 10 splits into 6 and
        // 4, each times fi5.
        const float s1 = bahn1 / gesamt1, s2 = bahn2 / gesamt2;
        const float R = e_.radstand;
        // Mdreh 1 and 2 belong to driving, 3 and 4 to braking, the odd ones to the trolley at A1.
        // Changing from driving to braking reverses the sign, and so does changing the trolley
        // position.
        const float mA1 = kraftfall == 1 ? e_.Mdreh[1] / R : -e_.Mdreh[3] / R;
        const float mA2 = kraftfall == 1 ? -e_.Mdreh[2] / R : e_.Mdreh[4] / R;
        project::httabelle({s1 * mA1 * fi5_, (1 - s1) * mA1 * fi5_},
                           {(1 - s2) * mA2 * fi5_, s2 * mA2 * fi5_}, 15, 17);
    }

    // The stored signs undone: row 1 holds the wheel forces negated, row 2 of direction 1 the
    // guide force and row 2 of direction 2 the wheel forces.
    void schräglauf() {
        // Column 5 is the guide force, 1 to 4 are the wheel forces; vs and vhs carry the sign for
        // each. A wheel force stored as -3 in row 1 goes out as 3. No factor enters, so both
        // passes hand over equal values.
        const auto zeile = [](const Bahnschräglauf& y, size_t i, float vs, float vhs) {
            return project::Schräglaufzeile{
                vs * y[i][5], {vhs * y[i][1], vhs * y[i][2], vhs * y[i][3], vhs * y[i][4]}};
        };
        project::schräglauftabelle4(" +X ; ", 15, zeile(e_.ykraft1, 1, 1, -1));
        project::schräglauftabelle4(" -X ; ", 15, zeile(e_.ykraft2, 1, 1, -1));
        project::schräglauftabelle4(" +X ; ", 17, zeile(e_.ykraft1, 2, -1, 1));
        project::schräglauftabelle4(" -X ; ", 17, zeile(e_.ykraft2, 2, 1, -1));
    }

    void eigenlasttabelle() {
        auto& a = ausgabe();
        float y = 0;
        common::seitenumbruch(20, y);
        a.setFontSize(16);
        a.Print(drucktext(483));
        a.setFontSize(12);
        // Qc without the deduction of L times the hoist load that senkrechtelasten makes: in the
        // example there, 50 * 1.1 = 55 instead of 50.6. drucken comes here with fall1 1 only, so
        // fi1_ still holds 1.1.
        std::array<float, 4> a1{}, a2{};
        for (size_t j = 1; j <= 4; ++j) {
            a1[j - 1] = fi1_ * (r(j, 0) + r(j, 1));
            a2[j - 1] = fi1_ * (r(j, 0) + r(j, 3));
        }
        project::qctabelle4(a1, a2, a_.krantyp == Krantyp::einträgerHängekran ? 40 : 32);
    }

    const Kranbahnauftrag& a_;
    const Kranbahnergebnis& e_;
    int16_t fall1_, katzen_;
    float fi1_ = 1.1f, fi2_ = 0, fi3_ = 0, fi5_ = 0, fi7_ = 0;
    float y0_ = 0;
};

}  // namespace

std::string sklassebahnlasten(const Kranbahnauftrag& a, float LAMFaktor) {
    return project::sklassebahnlasten(basis(a), LAMFaktor);
}

std::string cklassebahnlasten(const Kranbahnauftrag& a) {
    const project::Bahnlastbasis b = basis(a);
    return project::cklassebahnlasten(b.utext, b.qtext);
}

void KranbahnlastenEC(const Kranbahnauftrag& a, int16_t fall1, int16_t anzahlkatzen,
                      const Kranbahnergebnis& e) {
    Kapitel(a, fall1, anzahlkatzen, e).drucken();
}

void zeichneradlastenEC(core::Krantyp krantyp, bool KtAsymm, int16_t führung, float radstand,
                        float führungsmass) {
    // t lifts the girder for the angle trolley; c moves the trolleys 20 outwards onto the
    // cantilevers, from 25 to 5 and from 130 to 150. Wheel base and guide distance do not scale
    // the figure; they only decide about rollers and the F dimension.
    const float t = krantyp == core::Krantyp::einträgerWinkelkatze ? 3.0f : 0.0f,
                c = krantyp == core::Krantyp::einträgerHängekran ? 20.0f : 0.0f;
    const Führungen f = führungen(krantyp, führung, radstand, führungsmass);
    schrift(12);
    stärke(1);
    common::zeichnemaßlinie(22, 12 + t, 76, 12 + t, "L", 0);
    if (krantyp != core::Krantyp::einträgerHängekran) {
        common::zeichnemaßlinie(80, 6.5f, 80, 31, "R", 4);
        linie(74, 6.5f, 7, 0);
        linie(74, 31, 7, 0);
        if (führung != 0) {
            // F stands between the two plans, and its extension lines come from the guided
            // carriage next to it: carriage 1 of the right plan for führung 1, carriage 2 of the
            // left plan for führung 2.
            common::zeichnemaßlinie(85, 3, 85, 35, "F", 4);
            if (führung == 1) {
                linie(90, 3, -6, 0);
                linie(90, 35, -6, 0);
            } else if (führung == 2) {
                linie(77, 3, 9, 0);
                linie(77, 35, 9, 0);
            }
        }
    } else {
        common::zeichnemaßlinie(84, 6.5f, 84, 31.5f, "R", 4);
        linie(74, 6.5f, 11, 0);
        linie(74, 31.5f, 11, 0);
        if (führung == 1 && !f.gleich) {
            common::zeichnemaßlinie(135, 3, 135, 35, "F", 4);
            linie(144, 3, -11, 0);
            linie(144, 35, -11, 0);
        }
    }
    static constexpr const char* planA1[8] = {"Qc1.2max", "Qh1.2max", "Qc1.1max", "Qh1.1max",
                                              "Qc2.2min", "Qh2.2min", "Qc2.1min", "Qh2.1min"};
    symbole(0, 55, planA1);
    radgruppe(22, f.rollen1);
    radgruppe(76, f.rollen2);
    stärke(2);
    kasten(24, 16 - t, 50, 6);
    kasten(94, 16 - t, 50, 6);
    // Cantilevers outside the rails, and short inner stubs that end at 81 and 87 so that the two
    // plans do not run into each other.
    if (krantyp == core::Krantyp::einträgerHängekran) {
        kasten(4, 16, 16, 6);
        kasten(148, 16, 16, 6);
        linie(78, 16, 3, 0);
        linie(78, 22, 3, 0);
        linie(90, 16, -3, 0);
        linie(90, 22, -3, 0);
        common::zeichneschrittlinie(81, 12, 14, 0, 2, 0, 0.5f);
        common::zeichneschrittlinie(87, 12, 14, 0, 2, 0, 0.5f);
    }
    radgruppe(146, f.rollen2);
    radgruppe(92, f.rollen1);
    static constexpr const char* planA2[8] = {"Qc1.2,min", "Qh1.2,min", "Qc1.1,min", "Qh1.1,min",
                                              "Qc2.2,max", "Qh2.2,max", "Qc2.1,max", "Qh2.1,max"};
    symbole(96, 150, planA2);
    katzen(krantyp, 25 - c, 130 + c);
    stärke(2);
    if (krantyp == core::Krantyp::einträgerHängekran) {
        linie(8, 24, 0, 3);
        haken(8, 28, 0.8f);
        linie(158, 24, 0, 3);
        haken(158, 28, 0.8f);
        stärke(1);
        ausgabe().setFontSize(10);
        common::zeichnemaßlinie(8, 26.5f, 22, 26.5f, "  H1", 0);
        common::zeichnemaßlinie(146, 26.5f, 158, 26.5f, "H2", 0);
    } else {
        const float h = krantyp == core::Krantyp::einträgerWinkelkatze ? 0.5f : 0.0f;
        linie(30, 24 + h, 0, 5);
        haken(30, 30 + h, 1);
        linie(136, 24 + h, 0, 5);
        haken(136, krantyp == core::Krantyp::einträgerWinkelkatze ? 30.5f : 29.5f, 1);
        stärke(1);
        ausgabe().setFontSize(10);
        common::zeichnemaßhilfslinien(22, 27 + h, 30, 27 + h, "  H1", 0);
        common::zeichnemaßhilfslinien(136, 27 + h, 146, 27 + h, "H2", 0);
    }
    // R1 runs from the girder axis at y 19 to the lower wheels. A crane with an angle trolley gets
    // no R1, even with KtAsymm set.
    if (KtAsymm && (krantyp == core::Krantyp::einträgerUntergurtkatze ||
                    krantyp == core::Krantyp::einträgerHängekran)) {
        stärke(1);
        linie(147, 31.3f, -24, 0);
        common::zeichneschrittlinie(120, 19, 10, 2, 0, 1, 0);
        common::zeichnemaßlinie(124, 19, 124, 31.5f, "R1", 4);
    }
    ausgabe().setFontName("Times New Roman");
}

void zeichnehorizontallastenEC(core::Krantyp krantyp, int16_t fahrtrichtung, int16_t kraftfall,
                               int16_t führung, float radstand, float führungsmass) {
    const float t = krantyp == core::Krantyp::einträgerWinkelkatze ? 3.0f : 0.0f,
                c = krantyp == core::Krantyp::einträgerHängekran ? 20.0f : 0.0f;
    const Führungen f = führungen(krantyp, führung, radstand, führungsmass);
    schrift(8);
    stärke(1);
    horizontalgruppe(18, f.rollen1);
    stärke(1);
    common::zeichneschrittlinie(6, 31, 159, 2, 0, 1, 0);
    common::zeichneschrittlinie(6, 6.5f, 159, 2, 0, 1, 0);
    horizontalgruppe(72, f.rollen2);
    stärke(2);
    kasten(20, 16 - t, 50, 6);
    kasten(104, 16 - t, 50, 6);
    if (krantyp == core::Krantyp::einträgerHängekran) {
        kasten(0, 16, 16, 6);
        kasten(158, 16, 16, 6);
        linie(74, 16, 11, 0);
        linie(74, 22, 11, 0);
        linie(100, 16, -11, 0);
        linie(100, 22, -11, 0);
        linie(85, 16, 0, 6);
        linie(89, 16, 0, 6);
    }
    horizontalgruppe(156, f.rollen2);
    horizontalgruppe(102, f.rollen1);
    katzen(krantyp, 21 - c, 140 + c);
    stärke(2);
    // 45 and 129 are the middles of the two girders, (20 + 70) / 2 and (104 + 154) / 2. The arrow
    // starts on the girder axis and runs 8 up for +X or 8 down for -X.
    for (float x : {45.0f, 129.0f}) {
        const float tx = x == 45 ? 40.0f : 131.0f;
        if (fahrtrichtung == 1) {
            linie(x, 19 - t, 0, -8);
            kopf(x, 11 - t, 3);
            druckexy(tx, 10 - t, "+X");
        } else {
            linie(x, 19 - t, 0, 8);
            kopf(x, 27 - t, 4);
            druckexy(tx, 24 - t, "-X");
        }
    }
    project::längskraftpfeile(fahrtrichtung, kraftfall);
    project::querkraftpfeile(fahrtrichtung, kraftfall);
    for (float y : {7.5f, 26.5f}) {
        druckexy(9, y, "HT1");
        druckexy(76, y, "HT2");
        druckexy(93, y, "HT1");
        druckexy(160, y, "HT2");
    }
    schräglaufpfeile();
    // gleich is passed on because equal distances move S from the rollers to the wheels on a
    // suspension crane.
    führungskraft(krantyp, fahrtrichtung, führung, f.gleich);
    ausgabe().setFontName("Times New Roman");
}

}  // namespace torvel::solo
