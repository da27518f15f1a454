/*
 * Builds the frame's load cases: dead weight, trolley and load wheels, masses at unit
 * acceleration, wind, and unit forces. lastvektorenaufbauen checks the inputs the later divisions
 * and array accesses depend on, then runs the steps of one Aufbau in a fixed order. Most steps
 * place loads through the element functions, which fill the load matrix and the section tables
 * together. Horizontal cases collect their resultant and finish by spreading it over the wheels. A
 * load off the crane throws Abbruch, which becomes the returned message number; entries made
 * before that remain.
 */
#include "duo/compute/rahmen/Lastvektoren.h"

#include <algorithm>
#include <cmath>

namespace torvel::rahmen {

using core::Krantyp;

namespace {

constexpr double G = 9.81;

// A refusal ends the builder; the number is the message.
struct Abbruch {
    int meldung;
};

// The drive wheels of the code in pairs that turn opposite ways: (10, 12), (9, 11), and for
// the eight-wheel code also (20, 24), (17, 21).
template <class Paar>
void antriebspaare(int code, Paar&& paar) {
    // Code 0 yields both pairs, code 3 four pairs, and an unknown code none. The order inside a
    // pair matters, since callers give its two nodes opposite moments.
    if (code == 1 || code == 0 || code == 3) paar(10, 12);
    if (code == 2 || code == 0 || code == 3) paar(9, 11);
    if (code == 3) {
        paar(20, 24);
        paar(17, 21);
    }
}

class Aufbau {
  public:
    // Keeps references to all three arguments, so they have to outlive the builder.
    Aufbau(Rahmenargumente& a, const Rahmenwerte& w, Elementlasten& z)
        : a_(a), w_(w), z_(z), fl_(w.feldlänge), k1_(a.kraglänge1), k2_(a.kraglänge2) {
        // phi_ multiplies the wheel loads in the trolley, inertia and wind cases, and the heights
        // change sign under the same condition, which reverses the wheel-load changes derived from
        // them.
        phi_ = core::mitHängekatze(a.krantyp) ? 2.0f : 1.0f;
        const float v = core::mitHängekatze(a.krantyp) ? -1.0f : 1.0f;
        // The height arrays hold three trolleys; the count is checked before the builder is
        // constructed.
        for (int t = 0; t < a.katzanzahl; ++t) {
            katzhöhe_[static_cast<std::size_t>(t)] = v * a.katzhöhe[static_cast<std::size_t>(t)];
            lasthöhe_[static_cast<std::size_t>(t)] = v * a.lasthöhe[static_cast<std::size_t>(t)];
        }
    }

    void fall1und66();
    void fälle2bis22();
    void fall23und67();
    void fälle24bis44();
    void wind();
    void einheitsfälle();

  private:
    bool hängekran() const { return core::hängekran(a_.krantyp); }
    double winkel(int g) const { return w_.trägerwinkel[static_cast<std::size_t>(g)]; }
    // Girder 1 has elements 13 and 14, girder 2 has 15 and 16.
    static int kragarmelement(int g, int j) { return 10 + 2 * g + j; }
    float kraglänge(int j) const { return j == 1 ? k1_ : k2_; }
    float rl(int t, int p, int w) const { return a_.radlasten(t, p, w); }

    // Where a point load at x of the girder acts: main element (j 0) or cantilever j.
    struct Ort {
        int j;
        double x;
    };
    // One placing for masses and wheels alike; off the span the suspension crane's
    // cantilevers take it, the other crane types have none.
    Ort ort(double x) const {
        // x counts from the outer end of cantilever 1. With k1_ 2000 and a span of 10000, 1500
        // lies on cantilever 1 at 1500, 7000 on the span at 5000, and 12500 on cantilever 2 at
        // 500. Positions exactly on a support belong to the span.
        const double s = x - k1_;
        Ort o{0, s};
        if (s > fl_)
            o = {2, s - fl_};
        else if (s < 0)
            o = {1, x};
        if (o.j != 0 && !hängekran()) throw Abbruch{MELDUNG_AUSSERHALB};
        return o;
    }

    // Vertical point force with its torque (torque 0: none).
    void punktvertikal(int lc, int lcKragarm, int g, double x, double P, double T, bool torsion) {
        // The cantilever's share can go to a case of its own, as with 1 and 66; callers that want
        // one case pass the same number twice.
        const Ort o = ort(x);
        if (o.j == 0) {
            trägereinzellastvertikal(z_, lc, g, fl_, o.x, P, winkel(g));
            if (torsion) trägereinzeltorsion(z_, lc, g, fl_, o.x, T);
        } else {
            const int e = kragarmelement(g, o.j);
            kragarmeinzellastvertikal(z_, lcKragarm, g, o.j, e, kraglänge(o.j), o.x, P, winkel(g));
            if (torsion) kragarmeinzeltorsion(z_, lcKragarm, g, o.j, e, kraglänge(o.j), o.x, T);
        }
    }
    void punkthorizontal(int lc, int lcKragarm, int g, double x, double P, double T) {
        const Ort o = ort(x);
        if (o.j == 0) {
            // s_ takes up the horizontal force, so the caller must spread it before starting
            // another case.
            trägereinzellasthorizontal(z_, lc, g, fl_, o.x, P, winkel(g), s_);
            trägereinzeltorsion(z_, lc, g, fl_, o.x, T);
        } else {
            const int e = kragarmelement(g, o.j);
            kragarmeinzellasthorizontal(z_, lcKragarm, g, o.j, e, kraglänge(o.j), o.x, P, winkel(g),
                                        s_);
            kragarmeinzeltorsion(z_, lcKragarm, g, o.j, e, kraglänge(o.j), o.x, T);
        }
    }

    // A distributed item from x1 to x2: its main-element part, and on the suspension crane
    // its cantilever parts. `strecke(lc, element or cantilever, L, a, b)`.
    template <class Haupt, class Kragarm>
    void streckenteile(double x1, double x2, Haupt&& haupt, Kragarm&& kragarm) const {
        // Shifts to span coordinates and clips: with k1_ 2000 an item from 1000 to 5000 becomes 0
        // to 3000 here and 1000 to 2000 on cantilever 1.
        const double a = std::max(0.0, x1 - k1_), b = std::min<double>(fl_, x2 - k1_);
        if (a >= 0 && a < fl_ && b > 0 && b <= fl_) haupt(a, b);
        // On the other crane types the part beyond the span is left out without a refusal, in
        // contrast to ort.
        if (!hängekran()) return;
        if (x1 <= k1_) kragarm(1, x1, std::min<double>(x2, k1_));
        // Coordinates restart at the support: with k1_ 2000 and a span of 10000, an item from
        // 11000 to 13000 loads cantilever 2 from 0 to 1000.
        if (x2 > fl_ + k1_) kragarm(2, std::max(0.0, x1 - k1_ - fl_), x2 - k1_ - fl_);
    }

    // The horizontal wheel placement of the inertia and wind cases.
    void radhorizontal(int c, int g, int t, double x, double H, double dR, double sigma,
                       float& summe, bool überTräger) {
        // If the trolley is guided by one girder, the horizontal force and its torque move to that
        // girder, while on the span the vertical change stays on the wheel's own girder g.
        int e = g;
        const int f = a_.führungsträger[static_cast<std::size_t>(t)];
        if (f != 0 && überTräger) e = f;
        const double u = x - k1_;
        const double ah = a_.angriffshöhe[static_cast<std::size_t>(e)];
        if (u >= 0 && u <= fl_) {
            // H already carries its direction; sigma turns only the vertical change dR.
            trägereinzellasthorizontal(z_, c, e, fl_, u, H, winkel(e), summe);
            trägereinzeltorsion(z_, c, e, fl_, u, -H * ah);
            trägereinzellastvertikal(z_, c, g, fl_, u, sigma * dR, winkel(g));
            if (core::mitObenlaufkatze(a_.krantyp))
                trägereinzeltorsion(z_, c, g, fl_, u,
                                    sigma * dR * a_.exzentrizität[static_cast<std::size_t>(g)]);
            return;
        }
        if (!hängekran()) throw Abbruch{MELDUNG_AUSSERHALB};
        const int j = u > fl_ ? 2 : 1;
        // Cantilever 2 is measured from the support, cantilever 1 from its outer end, just as in
        // ort.
        const double pos = j == 2 ? u - fl_ : x;
        const int el = kragarmelement(e, j);
        const double L = kraglänge(j);
        kragarmeinzellasthorizontal(z_, c, e, j, el, L, pos, H, winkel(e), summe);
        kragarmeinzeltorsion(z_, c, e, j, el, L, pos, -H * ah);
        kragarmeinzellastvertikal(z_, c, e, j, el, L, pos, sigma * dR, winkel(e));
    }

    void antriebsmomente();
    void antriebsmassen();

    Rahmenargumente& a_;
    const Rahmenwerte& w_;
    Elementlasten& z_;
    const float fl_, k1_, k2_;
    float phi_;
    std::array<float, 3> katzhöhe_{}, lasthöhe_{};
    float s_ = 0;  // horizontal total of the case in work
};

void Aufbau::fall1und66() {
    for (int g = 1; g <= 2; ++g) {
        // Loads are entered as positive amounts and act downwards, hence the minus here and in the
        // other dead-load items.
        const double q = -w_.trägereigenlast[static_cast<std::size_t>(g)];
        trägerstreckenlastvertikal(z_, 1, g, fl_, 0, fl_, q, winkel(g));
        if (hängekran())
            for (int j = 1; j <= 2; ++j)
                kragarmstreckenlastvertikal(z_, 66, g, j, kragarmelement(g, j), kraglänge(j), 0,
                                            kraglänge(j), q, winkel(g));
    }
    // Half the strut's mass in kg at each tip, as a weight in N.
    if (hängekran() && w_.endstabmasse != 0)
        for (int n = 17; n <= 20; ++n)
            knotenlastaddieren(z_.lastmatrix, 1, n, 3, -w_.endstabmasse * G);
    // The count is limited to the entries present, so a larger count cannot read past the
    // container.
    const int nstr = std::min<int>(a_.streckenmassenanzahl, int(a_.streckenmassen.size()));
    for (int i = 0; i < nstr; ++i) {
        const Streckenmasse& m = a_.streckenmassen[static_cast<std::size_t>(i)];
        const int g = static_cast<int>(m[0]);
        // Field 1 is the mass, 2 its lateral lever, and 3 and 4 the range. A mass of 100 with
        // lever 50 gives q -0.981 and a torque of -49.05 per unit length.
        const double q = -m[1] * G / 1000, t = -m[1] * G * m[2] / 1000;
        streckenteile(
            m[3], m[4],
            [&](double x1, double x2) {
                trägerstreckenlastvertikal(z_, 1, g, fl_, x1, x2, q, winkel(g));
                trägerstreckentorsion(z_, 1, g, fl_, x1, x2, t);
            },
            [&](int j, double x1, double x2) {
                const int e = kragarmelement(g, j);
                kragarmstreckenlastvertikal(z_, 66, g, j, e, kraglänge(j), x1, x2, q, winkel(g));
                kragarmstreckentorsion(z_, 66, g, j, e, kraglänge(j), x1, x2, t);
            });
    }
    if (core::mitObenlaufkatze(a_.krantyp))
        for (int g = 1; g <= 2; ++g) {
            const double tz = a_.trägerzusatzlast[static_cast<std::size_t>(g)];
            if (tz == 0) continue;
            // The extra load is already a force, so no G appears here; the inertia case divides by
            // G instead.
            trägerstreckenlastvertikal(z_, 1, g, fl_, 0, fl_, -tz, winkel(g));
            trägerstreckentorsion(z_, 1, g, fl_, 0, fl_,
                                  -tz * a_.exzentrizität[static_cast<std::size_t>(g)]);
        }
    const int nein = std::min<int>(a_.einzelmassenanzahl, int(a_.einzelmassen.size()));
    for (int i = 0; i < nein; ++i) {
        const Einzelmasse& m = a_.einzelmassen[static_cast<std::size_t>(i)];
        const double P = -m[1] * G;
        // P is negative, so a positive lever gives a negative torque, as with the distributed
        // masses.
        punktvertikal(1, 66, static_cast<int>(m[0]), m[3], P, P * m[2], true);
    }
    antriebsmomente();
    // An area of 10000 gives about -0.77 per unit of length.
    const double w1 = -a_.eigengewichtsfläche1 * 7.85 * G / 1e6;
    const double w2 = -w_.eigengewichtsfläche2 * 7.85 * G / 1e6;
    const Kopfträgerlängen l{a_.kopfträgerlängen, a_.trägerabstand, a_.anschlusslänge};
    for (int c = 1; c <= 2; ++c)
        kopfträgereigengewicht(z_, a_.krantyp, w_.koppelart, 1, c, w1, w2, l);
}

void Aufbau::antriebsmomente() {
    const double M = static_cast<double>(a_.antriebsmasse) * a_.antriebshebel * G;
    antriebspaare(a_.radknotencode, [&](int plus, int minus) {
        // The two moments of a pair cancel, so the drives bend the frame without adding a net
        // moment.
        knotenlastaddieren(z_.lastmatrix, 1, plus, 5, M);
        knotenlastaddieren(z_.lastmatrix, 1, minus, 5, -M);
    });
}

void Aufbau::fälle2bis22() {
    for (int t = 0; t < a_.katzanzahl; ++t)
        for (int g = 1; g <= 2; ++g)
            for (int j = 1; j <= 2; ++j) {
                // Wheel number 1 to 4 from girder and axle: girder 2 with j 1 is wheel 3.
                const int w = 2 * (g - 1) + j;
                auto rad = [&](int lc, int p, int index) {
                    const double P = -1000.0 * phi_ * rl(t, p, index);
                    const double T = P * a_.exzentrizität[static_cast<std::size_t>(g)];
                    // The same case number is given twice, so wheels on a cantilever stay in the
                    // wheel case itself.
                    punktvertikal(lc, lc, g, a_.radposition(t, p, j), P, T,
                                  core::mitObenlaufkatze(a_.krantyp));
                };
                // Cases 2 to 4, one per trolley position, add up all trolleys.
                for (int p = 1; p <= 3; ++p) rad(p + 1, p, w);
                // Each trolley has six further cases: 5 to 10 for the first, 11 to 16 for the
                // second, 17 to 22 for the third. The first three use wheel loads 5 to 8, the last
                // three 9 to 12, at the same three positions.
                for (int k = 1; k <= 3; ++k) rad(4 + 6 * t + k, k, w + 4);
                for (int k = 4; k <= 6; ++k) rad(4 + 6 * t + k, k - 3, w + 8);
            }
}

void Aufbau::fall23und67() {
    s_ = 0;
    for (int g = 1; g <= 2; ++g) {
        // Dividing the weight by G leaves the mass, which equals the force at 1 m/s². The forces
        // point along negative y, so s_ grows positive.
        const double q = -w_.trägereigenlast[static_cast<std::size_t>(g)] / G;
        trägerstreckenlasthorizontal(z_, 23, g, fl_, 0, fl_, q, winkel(g), s_);
        if (hängekran())
            for (int j = 1; j <= 2; ++j)
                kragarmstreckenlasthorizontal(z_, 67, g, j, kragarmelement(g, j), kraglänge(j), 0,
                                              kraglänge(j), q, winkel(g), s_);
    }
    // Height difference between the load's reference line and the section axis; an item's own
    // height is then subtracted from it.
    auto hebel = [&](int g) {
        return static_cast<double>(a_.windhöhe1[static_cast<std::size_t>(g)]) -
               w_.achshöhe[static_cast<std::size_t>(g)];
    };
    const int nstr = std::min<int>(a_.streckenmassenanzahl, int(a_.streckenmassen.size()));
    for (int i = 0; i < nstr; ++i) {
        const Streckenmasse& m = a_.streckenmassen[static_cast<std::size_t>(i)];
        const int g = static_cast<int>(m[0]);
        // For a mass of 100, a lever of 400 and an item height of 100, q is -0.1 and the torque
        // 30.
        const double q = -m[1] / 1000.0, t = m[1] * (hebel(g) - m[5]) / 1000;
        streckenteile(
            m[3], m[4],
            [&](double x1, double x2) {
                trägerstreckenlasthorizontal(z_, 23, g, fl_, x1, x2, q, winkel(g), s_);
                trägerstreckentorsion(z_, 23, g, fl_, x1, x2, t);
            },
            [&](int j, double x1, double x2) {
                const int e = kragarmelement(g, j);
                kragarmstreckenlasthorizontal(z_, 67, g, j, e, kraglänge(j), x1, x2, q, winkel(g),
                                              s_);
                kragarmstreckentorsion(z_, 67, g, j, e, kraglänge(j), x1, x2, t);
            });
    }
    if (core::mitObenlaufkatze(a_.krantyp))
        for (int g = 1; g <= 2; ++g) {
            const double tz = a_.trägerzusatzlast[static_cast<std::size_t>(g)];
            if (tz == 0) continue;
            trägerstreckenlasthorizontal(z_, 23, g, fl_, 0, fl_, -tz / G, winkel(g), s_);
            trägerstreckentorsion(z_, 23, g, fl_, 0, fl_, tz / G * hebel(g));
        }
    const int nein = std::min<int>(a_.einzelmassenanzahl, int(a_.einzelmassen.size()));
    for (int i = 0; i < nein; ++i) {
        const Einzelmasse& m = a_.einzelmassen[static_cast<std::size_t>(i)];
        const int g = static_cast<int>(m[0]);
        punkthorizontal(23, 67, g, m[3], -m[1], m[1] * (hebel(g) - m[4]));
    }
    // Has to run before the spreading below, since it adds the drive masses to s_.
    antriebsmassen();
    for (int n = 9; n <= 12; ++n) knotenlastaddieren(z_.lastmatrix, 23, n, 2, -a_.radknotenmasse);
    // knotenlastaddieren does not touch the total, so masses placed directly on nodes are counted
    // by hand.
    s_ += 4 * a_.radknotenmasse;
    // Each node carries half of one carriage; four nodes make up both. An area of 10000 and
    // lengths adding to 3000 give 117.75 per node.
    const double mK = (a_.eigengewichtsfläche1 * 7.85 / 1e6) *
                      (a_.kopfträgerlängen[1] + a_.kopfträgerlängen[2] + a_.trägerabstand) / 2;
    for (int n = 5; n <= 8; ++n) knotenlastaddieren(z_.lastmatrix, 23, n, 2, -mK);
    s_ = static_cast<float>(s_ + 4 * mK);
    // The total also contains the cantilever items of case 67, but its counterforce goes to case
    // 23 alone, so the two cases are in balance only together.
    verteileradlast(z_.lastmatrix, 23, s_, a_.radknotencode, a_.radhebel);
}

// The drive masses at 1 m/s², with the moments opposite to those of the dead-load case.
void Aufbau::antriebsmassen() {
    const double m = a_.antriebsmasse;
    const double M = static_cast<double>(a_.antriebsmasse) * a_.antriebshebel;
    // The parameter order is swapped against antriebsmomente: node 10 gets the negative moment
    // here and node 12 the positive one, this time about z.
    antriebspaare(a_.radknotencode, [&](int minus, int plus) {
        knotenlastaddieren(z_.lastmatrix, 23, minus, 2, -m);
        knotenlastaddieren(z_.lastmatrix, 23, plus, 2, -m);
        knotenlastaddieren(z_.lastmatrix, 23, minus, 6, -M);
        knotenlastaddieren(z_.lastmatrix, 23, plus, 6, M);
        s_ += 2 * a_.antriebsmasse;
    });
}

void Aufbau::fälle24bis44() {
    const double s = a_.spurweite;
    // Wheel-load changes of one wheel set (first index of girder 1) at lever h.
    auto änderungen = [&](int t, int k, int erstes, double h, std::array<float, 5>& dR) {
        // A horizontal mass force at height h is taken up by a pair of vertical forces across the
        // gauge. Two wheel loads of 49.05 give a force of -10000; with h 500, s 2000 and phi_ 1,
        // wheel 1 changes by -2500 and wheel 3 by 2500.
        dR[1] = static_cast<float>(phi_ * h *
                                   (-1000.0 * (rl(t, k, erstes) + rl(t, k, erstes + 2)) / G) / s);
        dR[2] = static_cast<float>(
            phi_ * h * (-1000.0 * (rl(t, k, erstes + 1) + rl(t, k, erstes + 3)) / G) / s);
        dR[3] = -dR[1];
        dR[4] = -dR[2];
    };
    // Places the four wheels of one set; versatz 0 selects the first set of wheel loads, 4 and 8
    // the two load sets.
    auto satz = [&](int c, int t, int k, int versatz, double h) {
        std::array<float, 5> dR{};
        änderungen(t, k, 1 + versatz, h, dR);
        for (int g = 1; g <= 2; ++g)
            for (int j = 1; j <= 2; ++j) {
                const int w = 2 * (g - 1) + j;
                const float H = static_cast<float>(phi_ * (-1000.0 * rl(t, k, w + versatz) / G));
                radhorizontal(c, g, t, a_.radposition(t, k, j), H, dR[static_cast<std::size_t>(w)],
                              1, s_, !hängekran());
            }
    };
    // Cases 24 to 26 combine all trolleys, so the total is spread once after the trolley loop. s_
    // starts at 0 because the previous case ended with the spreading.
    for (int k = 1; k <= 3; ++k) {
        for (int t = 0; t < a_.katzanzahl; ++t)
            satz(23 + k, t, k, 0, katzhöhe_[static_cast<std::size_t>(t)]);
        verteileradlast(z_.lastmatrix, 23 + k, s_, a_.radknotencode, a_.radhebel);
    }
    for (int t = 0; t < a_.katzanzahl; ++t)
        for (int f = 1; f <= 6; ++f) {
            // Six cases per trolley, 27 to 32 for the first and up to 44 for the third, in the
            // same order as the vertical load cases.
            const int c = 26 + 6 * t + f;
            satz(c, t, f <= 3 ? f : f - 3, f <= 3 ? 4 : 8, lasthöhe_[static_cast<std::size_t>(t)]);
            verteileradlast(z_.lastmatrix, c, s_, a_.radknotencode, a_.radhebel);
        }
}

void Aufbau::wind() {
    // Without wind the result fields in a_ are not touched and keep the caller's values.
    if (a_.ohnewind) return;
    a_.windradlast = 0;
    // A speed of 20 gives q 250.
    const double v = a_.windgeschwindigkeit, cw = a_.windbeiwert, q = 0.625 * v * v;
    std::array<double, 3> wg{};
    for (int g = 1; g <= 2; ++g)
        wg[static_cast<std::size_t>(g)] = cw * q *
                                          (a_.windhöhe1[static_cast<std::size_t>(g)] +
                                           a_.windhöhe2[static_cast<std::size_t>(g)]) /
                                          1e6;
    a_.lastwindkraft = static_cast<float>(a_.lastwindbeiwert * a_.lastwindfläche * q / 1000);
    // The factor 1.2 is the sum of the girder shares 0.72 and 0.48 used below, applied to girder
    // 1's line load.
    a_.windkraftgesamt = static_cast<float>(1.2 * wg[1] * fl_ / 1000 + a_.lastwindkraft);
    // One total per wind case, index 1 for case 49 to 6 for case 54. Unlike s_, they stay open
    // side by side, because the trolley loop comes back to all six cases.
    std::array<float, 7> S{};
    for (int i = 1; i <= 3; ++i)
        for (int d = 1; d <= 2; ++d) {
            const int c = 46 + 2 * i + d;
            float& summe = S[static_cast<std::size_t>(c - 48)];
            // In direction 1 girder 1 takes the larger share; in direction 2 the signs turn and
            // girder 2 takes it.
            const double last[3] = {0, d == 1 ? 0.72 * wg[1] : -0.48 * wg[1],
                                    d == 1 ? 0.48 * wg[2] : -0.72 * wg[2]};
            for (int g = 1; g <= 2; ++g) {
                trägerstreckenlasthorizontal(z_, c, g, fl_, 0, fl_, last[g], winkel(g), summe);
                if (hängekran())
                    for (int j = 1; j <= 2; ++j)
                        kragarmstreckenlasthorizontal(z_, c, g, j, kragarmelement(g, j),
                                                      kraglänge(j), 0, kraglänge(j), last[g],
                                                      winkel(g), summe);
            }
        }
    const double s = a_.spurweite;
    const bool überTräger = core::mitObenlaufkatze(a_.krantyp);
    const int n = a_.katzanzahl;
    for (int t = 0; t < n; ++t) {
        const std::size_t ti = static_cast<std::size_t>(t);
        a_.katzwindkraft[ti] = static_cast<float>(a_.katzwindfläche[ti] * cw * q / 1000);
        a_.windkraftgesamt += a_.katzwindkraft[ti];
        const double kw = a_.katzwindkraft[ti];
        // The sum at position 1 serves as divisor for all three positions; the entry function has
        // refused a zero sum beforehand.
        const double sigma1 = rl(t, 1, 1) + rl(t, 1, 2) + rl(t, 1, 3) + rl(t, 1, 4);
        std::array<float, 9> dR{};
        const double h = katzhöhe_[ti];
        dR[1] = static_cast<float>(phi_ * 1000 * h * kw * (rl(t, 1, 1) + rl(t, 1, 3)) / sigma1 / s);
        dR[2] = static_cast<float>(phi_ * 1000 * h * kw * (rl(t, 1, 2) + rl(t, 1, 4)) / sigma1 / s);
        dR[3] = -dR[1];
        dR[4] = -dR[2];
        auto rad = [&](int c, int w, int k, double H, double änderung, double sigma) {
            // Recovers girder and axle from the wheel number: wheel 3 is girder 2, j 1.
            const int g = (w - 1) / 2 + 1, j = (w - 1) % 2 + 1;
            radhorizontal(c, g, t, a_.radposition(t, k, j), H, änderung, sigma,
                          S[static_cast<std::size_t>(c - 48)], überTräger);
        };
        for (int k = 1; k <= 3; ++k)
            for (int d = 1; d <= 2; ++d) {
                const double sigma = d == 1 ? 1 : -1;
                for (int w = 1; w <= 4; ++w)
                    rad(46 + 2 * k + d, w, k,
                        static_cast<float>(phi_ * sigma * 1000 * kw * rl(t, k, w) / sigma1),
                        dR[static_cast<std::size_t>(w)], sigma);
            }
        const double sigma2 = rl(t, 1, 5) + rl(t, 1, 6) + rl(t, 1, 7) + rl(t, 1, 8);
        // The wind on the load is divided equally among the trolleys.
        const double hl = lasthöhe_[ti], lw = a_.lastwindkraft / static_cast<double>(n);
        for (int k = 1; k <= 3; ++k) {
            // Uses the mean of the two load sets, 5 to 8 and 9 to 12, for this position, relative
            // to the first set at position 1.
            dR[5] = static_cast<float>(phi_ * lw * 1000 * hl * 0.5 *
                                       (rl(t, k, 5) + rl(t, k, 7) + rl(t, k, 9) + rl(t, k, 11)) /
                                       sigma2 / s);
            dR[6] = static_cast<float>(phi_ * lw * 1000 * hl * 0.5 *
                                       (rl(t, k, 6) + rl(t, k, 8) + rl(t, k, 10) + rl(t, k, 12)) /
                                       sigma2 / s);
            dR[7] = -dR[5];
            dR[8] = -dR[6];
            for (int d = 1; d <= 2; ++d) {
                const double sigma = d == 1 ? 1 : -1;
                for (int w = 1; w <= 4; ++w)
                    rad(46 + 2 * k + d, w, k,
                        static_cast<float>(phi_ * sigma * 1000 * lw * 0.5 *
                                           (rl(t, k, w + 4) + rl(t, k, w + 8)) / sigma2),
                        dR[static_cast<std::size_t>(w + 4)], sigma);
            }
        }
        // dR[5] and dR[6] hold the values of the third position here, the last pass of the loop.
        // The smaller sum of the two axles counts per trolley, the largest over the trolleys is
        // kept, and negative sums leave the starting 0.
        a_.windradlast = std::max(a_.windradlast, std::min(dR[1] + dR[5], dR[2] + dR[6]));
    }
    a_.windradlast = a_.windradlast / 1000;
    // The lever is 0, so wind totals reach the wheels without a moment, unlike the inertia cases.
    for (int c = 49; c <= 54; ++c)
        verteileradlast(z_.lastmatrix, c, S[static_cast<std::size_t>(c - 48)], a_.radknotencode, 0);
}

void Aufbau::einheitsfälle() {
    Lastmatrix& P = z_.lastmatrix;
    const double r = a_.radhebel;
    // Unit force along x at a wheel node, with the moment that moves it by the wheel lever.
    auto seitlich = [&](int lc, int n) {
        knotenlastaddieren(P, lc, n, 1, 1);
        knotenlastaddieren(P, lc, n, 5, -r);
    };
    seitlich(45, 9);
    seitlich(46, 10);
    // Cases 60 to 63 stay empty on the other crane types.
    if (a_.krantyp == Krantyp::zweiträgerAchtrad) {
        seitlich(60, 20);
        seitlich(61, 17);
        seitlich(62, 21);
        seitlich(63, 24);
    }
    // The halves cancel in total, so case 47 is a pure pair of opposite unit forces.
    for (int n : {5, 6}) knotenlastaddieren(P, 47, n, 2, 0.5);
    for (int n : {7, 8}) knotenlastaddieren(P, 47, n, 2, -0.5);
    for (int n : hängekran() ? std::array{18, 20} : std::array{2, 4})
        knotenlastaddieren(P, 55, n, 1, -1);
    // Needs a variable because verteileradlast clears the total it is given.
    float eins = 1;
    verteileradlast(P, 56, eins, a_.radknotencode, 0);
    // Assigned, whereas the other unit loads are added; a matrix that is not zero at the start
    // would carry its old content into those.
    P(57, 6 * (10 - 1) + 2) = 1;
    P(58, 6 * (11 - 1) + 2) = 1;
    P(59, 6 * (12 - 1) + 2) = 1;
    seitlich(64, 11);
    seitlich(65, 12);
}

}  // namespace

int lastvektorenaufbauen(Rahmenargumente& a, const Rahmenwerte& w, Elementlasten& z) {
    // Comes first because the checks below and the builder index arrays of three trolleys.
    if (a.katzanzahl > 3) return MELDUNG_KATZANZAHL;
    // A guide option names the girder of the guide, or none: it indexes the girders' tables.
    for (int t = 0; t < a.katzanzahl; ++t)
        if (const int f = a.führungsträger[static_cast<std::size_t>(t)]; f < 0 || f > 2)
            return MELDUNG_FÜHRUNG;
    // Every trolley's tilting and wind shares divide by the gauge and its wheel-load sums.
    if (a.spurweite == 0 && a.katzanzahl > 0) return MELDUNG_WINDTEILER;
    if (!a.ohnewind)
        for (int t = 0; t < a.katzanzahl; ++t) {
            float s1 = 0, s2 = 0;
            for (int r = 1; r <= 4; ++r) {
                // Only position 1 is summed, wheels 1 to 4 and 5 to 8, since these are the two
                // divisors in wind().
                s1 += a.radlasten(t, 1, r);
                s2 += a.radlasten(t, 1, r + 4);
            }
            if (s1 == 0 || s2 == 0) return MELDUNG_WINDTEILER;
        }
    Aufbau aufbau(a, w, z);
    // The order matters for s_: the cases from 24 on rely on case 23 having spread and cleared it.
    try {
        aufbau.fall1und66();
        aufbau.fälle2bis22();
        aufbau.fall23und67();
        aufbau.fälle24bis44();
        aufbau.wind();
        aufbau.einheitsfälle();
    } catch (const Abbruch& abbruch) {
        return abbruch.meldung;
    }
    return 0;
}

}  // namespace torvel::rahmen
