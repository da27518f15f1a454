/*
 * Computes the design rows of groups A and B from the basic rows of a member's table. A
 * combination is first written down as a Zeilenplan, which names the result row, the signed
 * acceleration and the factors; kombiniere then evaluates that plan for every component. The
 * girder evaluators call it directly and also set the wheel load R through setzeR, with factors
 * stated a second time there. End carriage and connection go through gruppeA, gruppeB or the B5
 * plans to auf, whose overloads apply the plans to five sections or to one table.
 */
#include "duo/compute/kombinationen/KombinationenAB.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace torvel::duo::statik {
namespace {

// One result row of a combination: its signed acceleration and the factors of its actions.
struct Zeilenplan {
    int zeile = zeile14;
    float sigma = 0;
    std::vector<std::pair<int, double>> fest;  // rows that belong to no trolley, with factor
    double trägheit = 0;                       // on σ · row 5 and σ · row 6 + t
    std::array<double, 3> hub{};               // on the hoist-load row 2 + t
};

// The limit follows from the row layout: hoist loads lie in rows 2 to 4 and trolley inertia in
// rows 6 to 8. A fourth trolley would read row 5, the crane's own inertia, as its hoist load, and
// overrun the three factors in hub.
std::size_t anzahl(const Kombinationsdaten& d) { return std::min<std::size_t>(d.katzen.size(), 3); }

// Factored sum of one result row, rounded to the table's precision after the fixed part,
// after each trolley and after γn.
template <class Sicht>
void kombiniere(const Kombinationsdaten& d, Sicht&& T, const Zeilenplan& z) {
    using Element = std::remove_cvref_t<decltype(T(0, 0))>;
    // With sigma 0, row 1 at 10 and factor 1.342, one hoist load of 20 with factor 1.608 and γn
    // 1.1, the entry goes 13.42, then 45.58, then 50.138. The casts after each stage are part of
    // the result, so merging the sums can change the last digits. The result row is overwritten
    // while the others are read, so a plan must not use its own result row as a source.
    for (int c = 0; c < komponenten; ++c) {
        double fest = z.sigma * z.trägheit * T(5, c);
        for (const auto& [zeile, faktor] : z.fest) fest += faktor * T(zeile, c);
        Element& e = T(z.zeile, c);
        e = static_cast<Element>(fest);
        for (std::size_t t = 0; t < anzahl(d); ++t)
            e = static_cast<Element>(e + z.hub[t] * T(2 + t, c) +
                                     z.sigma * z.trägheit * T(6 + t, c));
        e = static_cast<Element>(double(d.risikobeiwert) * e);
    }
}

template <class Faktor>
std::array<double, 3> jekatze(const Kombinationsdaten& d, Faktor f) {
    // Slots without a trolley keep factor 0.
    std::array<double, 3> h{};
    for (std::size_t t = 0; t < anzahl(d); ++t) h[t] = f(d.katzen[t]);
    return h;
}

// Hoist-drive factor: the largest of 0 and the two products fi5ka · deltaf.
float F5(const project::Katzwerte& k) {
    // Products of 1.5 · 0.2 and 1.2 · 0.3 give 0.36. Starting from 0 keeps negative products from
    // lowering the hoist-load factor below 1 in A3 and B3. Index 0 of both arrays is not read.
    float f = 0;
    for (int i = 1; i <= 2; ++i)
        f = std::max(f, static_cast<float>(double(k.fi5ka[i]) * k.deltaf[i]));
    return f;
}

// Row 0 enters the girder tables only.
std::vector<std::pair<int, double>> totlast(bool mitzeile0, double f0, int zeile1, double f1) {
    std::vector<std::pair<int, double>> v{{zeile1, f1}};
    if (mitzeile0) v.emplace_back(0, f0);
    return v;
}

// The hoist load carries its dynamic factor fi2 here: 1.34 · 1.2 = 1.608 for fi2 1.2. The class
// factor acts on the drive term alone.
Zeilenplan planA1(const Kombinationsdaten& d, int zeile, float sigma, bool mitzeile0) {
    return {zeile, sigma, totlast(mitzeile0, 1.1, 1, 1.1 * 1.22), 1.34 * d.klassenfaktor * d.fi5kr,
            jekatze(d, [](const project::Katzwerte& k) { return 1.34 * k.fi2; })};
}

Zeilenplan planA3(const Kombinationsdaten& d, int zeile, float sigma, bool mitzeile0) {
    return {zeile, sigma, totlast(mitzeile0, 1.0, 1, 1.22), 1.34 * d.klassenfaktor * d.fi5kr,
            jekatze(d, [&](const project::Katzwerte& k) {
                // The static hoist load counts once, and only the hoist-drive part is factored: F5
                // of 0.36 with class factor 1 gives 1 + 1.34 · 0.36 = 1.4824.
                return 1 + 1.34 * d.klassenfaktor * F5(k);
            })};
}

Zeilenplan planB1(const Kombinationsdaten& d, int zeile, float sigma, bool mitzeile0, int wind) {
    Zeilenplan z{zeile, sigma, totlast(mitzeile0, 1.0, 1, 1.16 * 1.1),
                 1.22 * d.klassenfaktor * d.fi5kr,
                 jekatze(d, [](const project::Katzwerte& k) { return 1.22 * k.fi2; })};
    // The wind row is appended after the dead loads and enters unsigned; its direction lies in the
    // choice of row, not in sigma.
    z.fest.emplace_back(wind, 1.22);
    return z;
}

// Relates to B1 as A3 does to A1: fi2 gives way to the hoist-drive term, and row 1 loses the
// factor 1.1.
Zeilenplan planB3(const Kombinationsdaten& d, int zeile, float sigma, bool mitzeile0, int wind) {
    Zeilenplan z{zeile, sigma, totlast(mitzeile0, 1.0, 1, 1.16), 1.22 * d.klassenfaktor * d.fi5kr,
                 jekatze(d, [&](const project::Katzwerte& k) {
                     return 1 + 1.22 * d.klassenfaktor * F5(k);
                 })};
    z.fest.emplace_back(wind, 1.22);
    return z;
}

// Factors of the governing wheel's actions in R: own weight, its tilt share, hoist load and
// its tilt share.
struct Radplan {
    double G = 0, dG = 0, Q = 0, dQ = 0;
};

void setzeR(const Kombinationsdaten& d, Radlastvektor& R, int zeile, const Maßgebendesrad& rad,
            float sigma, const Radplan& f, float W = 0) {
    // sigma turns the two tilt shares only, so rows with opposite acceleration differ just in
    // these. For a sum of 100, γn 1.1, W 10 and s 0.5, R is 0.5 · (110 − 10) = 50.
    const double summe = f.G * rad.G + f.dG * sigma * rad.dG + f.Q * rad.Q + f.dQ * sigma * rad.dQ;
    R(zeile) = static_cast<float>(rad.s * (double(d.risikobeiwert) * summe - W));
}

// The governing trolley's own factor; none without that trolley.
template <class Faktor>
double maßgebend(const Kombinationsdaten& d, const Maßgebendesrad& rad, Faktor f) {
    // The index is tested against the combined trolleys, not the whole list, so R never uses a
    // trolley that the table rows leave out. A negative k means there is none.
    return rad.k >= 0 && static_cast<std::size_t>(rad.k) < anzahl(d) ? f(d.katzen[rad.k]) : 0.0;
}

// Every bridge number other than 2 is treated like bridge 1.
float gruppeBsigma(int16_t brücke, float a) { return brücke == 2 ? a : -a; }

// sinn −1 mirrors the lateral actions: the skew row turned and the wind from the other side.
Zeilenplan planB5(const Kombinationsdaten& d, int zeile, float sinn) {
    // Row 12 is chosen when row and sinn agree, that is row 14 with +1 or row 15 with −1; the
    // other two cases take row 11. sinn also multiplies the skew row, so it has to be exactly +1
    // or −1.
    const bool vorwärts = zeile == zeile14;
    return {
        zeile,
        0,
        {{1, 1.16}, {vorwärts == (sinn > 0) ? 12 : 11, 1.22}, {vorwärts ? 18 : 19, 1.16 * sinn}},
        0,
        jekatze(d, [](const project::Katzwerte&) { return 1.22; })};
}

// Unlike planB5, the wind row stays 11 for both values of sinn, and only the skew row changes its
// sign. sigma and the inertia factor are 0, which removes rows 5 to 8 from the sum.
Zeilenplan planB5Träger(const Kombinationsdaten& d, int zeile, float sinn) {
    return {zeile,
            0,
            {{0, 1.0}, {1, 1.16}, {11, 1.22}, {zeile == zeile14 ? 18 : 19, 1.16 * sinn}},
            0,
            jekatze(d, [](const project::Katzwerte&) { return 1.22; })};
}

// End carriage and connection: the same rows on each section, or on the one table.
void auf(const Kombinationsdaten& d, Kopfträgertafel& T, std::initializer_list<Zeilenplan> pläne) {
    // The lambda fixes section k, so kombiniere sees an ordinary table of rows and components.
    // Sections count from 1.
    for (int k = 1; k <= 5; ++k)
        for (const Zeilenplan& z : pläne)
            kombiniere(
                d, [&](int r, int c) -> float& { return T(k, r, c); }, z);
}

void auf(const Kombinationsdaten& d, Anschlusstafel& T, std::initializer_list<Zeilenplan> pläne) {
    for (const Zeilenplan& z : pläne) kombiniere(d, T, z);
}

// Group A: row 14 +a, row 15 −a.
template <class Tafel>
void gruppeA(const Kombinationsdaten& d, Tafel& T, decltype(&planA1) plan, float a) {
    // The plan is passed as a function pointer of planA1's type, so planA1 and planA3 must keep
    // the same parameter list. The same holds for planB1 and planB3 in gruppeB.
    auf(d, T, {plan(d, zeile14, a, false), plan(d, zeile15, -a, false)});
}

// Group B: row 14 with wind row 11 against the direction of a, unless the braking
// deceleration a2 equals a; row 15 with row 12 the other way.
template <class Tafel>
void gruppeB(const Kombinationsdaten& d, Tafel& T, decltype(&planB1) plan, float a, float a2) {
    // This is an exact float comparison, so a2 must be the very same value to count as equal. With
    // a 0.3 and a2 0.3, row 14 gets +0.3 and row 15 −0.3; with a2 0.25 the signs change over.
    const float s = a2 == a ? a : -a;
    auf(d, T, {plan(d, zeile14, s, false, 11), plan(d, zeile15, -s, false, 12)});
}

}  // namespace

template <class Tafel>
void kombiA1Träger(const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   Radlastvektor& R, float acc) {
    // antrieb and hub restate the factors of planA1 for the single wheel. A change to the plan
    // must be repeated here, or R no longer belongs to the table row beside it.
    const double antrieb = 1.34 * d.klassenfaktor * d.fi5kr;
    const double hub = maßgebend(d, rad, [](const project::Katzwerte& k) { return 1.34 * k.fi2; });
    for (int zeile : {zeile14, zeile15}) {
        const float sigma = zeile == zeile14 ? acc : -acc;
        kombiniere(d, T, planA1(d, zeile, sigma, true));
        setzeR(d, R, zeile, rad, sigma, {1.22 * 1.1, antrieb, hub, antrieb});
    }
}

template <class Tafel>
void kombiA3Träger(const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   Radlastvektor& R, float beschleunigung) {
    const double antrieb = 1.34 * d.klassenfaktor * d.fi5kr;
    // The same expression as in planA3, but for the governing trolley alone; without one the hoist
    // load drops out of R.
    const double hub = maßgebend(
        d, rad, [&](const project::Katzwerte& k) { return 1 + 1.34 * d.klassenfaktor * F5(k); });
    for (int zeile : {zeile14, zeile15}) {
        const float sigma = zeile == zeile14 ? beschleunigung : -beschleunigung;
        kombiniere(d, T, planA3(d, zeile, sigma, true));
        setzeR(d, R, zeile, rad, sigma, {1.22, antrieb, hub, antrieb});
    }
}

template <class Tafel>
void kombiB1Träger(int16_t brücke, const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   float W, Radlastvektor& R, float a1, int windzeile) {
    // One sigma serves both the table row and the tilt shares of R, so the two describe the same
    // direction of travel.
    const float sigma = gruppeBsigma(brücke, a1);
    kombiniere(d, T, planB1(d, zeile14, sigma, true, windzeile));
    // The tilt shares carry the factors of their own weight and hoist load here.
    const double hub = maßgebend(d, rad, [](const project::Katzwerte& k) { return 1.22 * k.fi2; });
    setzeR(d, R, zeile14, rad, sigma, {1.16 * 1.1, 1.16 * 1.1, hub, hub}, W);
}

template <class Tafel>
void kombiB3Träger(int16_t brücke, const Kombinationsdaten& d, Tafel& T, const Maßgebendesrad& rad,
                   float W, Radlastvektor& R, float a, int windzeile) {
    const float sigma = gruppeBsigma(brücke, a);
    kombiniere(d, T, planB3(d, zeile14, sigma, true, windzeile));
    // Here the tilt shares carry the drive factor, as in group A and unlike B1.
    const double antrieb = 1.22 * d.klassenfaktor * d.fi5kr;
    const double hub = maßgebend(
        d, rad, [&](const project::Katzwerte& k) { return 1 + 1.22 * d.klassenfaktor * F5(k); });
    setzeR(d, R, zeile14, rad, sigma, {1.16, antrieb, hub, antrieb}, W);
}

void kombiB5Träger(const Kombinationsdaten& d, Trägertafel& T, const Maßgebendesrad& rad, float W,
                   Radlastvektor& R, float sinn) {
    // With sigma 0 and factor 0 on both tilt shares, R comes out the same for rows 14 and 15; sinn
    // affects the table only.
    const double hub = maßgebend(d, rad, [](const project::Katzwerte&) { return 1.22; });
    for (int zeile : {zeile14, zeile15}) {
        kombiniere(d, T, planB5Träger(d, zeile, sinn));
        setzeR(d, R, zeile, rad, 0, {1.16, 0, hub, 0}, W);
    }
}

// The girder templates are defined in this source file, so they exist for other sources only
// through these instantiations. A further table type needs its own line, and a changed signature
// must be changed here too.
#define TORVEL_TRAEGER(Tafel)                                                                     \
    template void kombiA1Träger<Tafel>(const Kombinationsdaten&, Tafel&, const Maßgebendesrad&,   \
                                       Radlastvektor&, float);                                    \
    template void kombiA3Träger<Tafel>(const Kombinationsdaten&, Tafel&, const Maßgebendesrad&,   \
                                       Radlastvektor&, float);                                    \
    template void kombiB1Träger<Tafel>(int16_t, const Kombinationsdaten&, Tafel&,                 \
                                       const Maßgebendesrad&, float, Radlastvektor&, float, int); \
    template void kombiB3Träger<Tafel>(int16_t, const Kombinationsdaten&, Tafel&,                 \
                                       const Maßgebendesrad&, float, Radlastvektor&, float, int);
TORVEL_TRAEGER(Trägertafel)
TORVEL_TRAEGER(Kragarmtafel)
#undef TORVEL_TRAEGER

void kombiA1Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float acc) {
    // The table type selects the overload of auf, so this text and the one for the connection look
    // alike, yet this one fills five sections.
    gruppeA(d, T, planA1, acc);
}
void kombiA1Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float acc) {
    gruppeA(d, T, planA1, acc);
}
void kombiA3Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float beschleunigung) {
    gruppeA(d, T, planA3, beschleunigung);
}
void kombiA3Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float beschleunigung) {
    gruppeA(d, T, planA3, beschleunigung);
}
void kombiB1Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float a1, float a2) {
    gruppeB(d, T, planB1, a1, a2);
}
void kombiB1Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float a1, float a2) {
    gruppeB(d, T, planB1, a1, a2);
}
void kombiB3Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float a, float a2) {
    gruppeB(d, T, planB3, a, a2);
}
void kombiB3Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float a, float a2) {
    gruppeB(d, T, planB3, a, a2);
}
void kombiB5Kopfträger(const Kombinationsdaten& d, Kopfträgertafel& T, float sinn) {
    // Both plans receive the same sinn; planB5 gives them opposite wind rows.
    auf(d, T, {planB5(d, zeile14, sinn), planB5(d, zeile15, sinn)});
}
void kombiB5Anschluss(const Kombinationsdaten& d, Anschlusstafel& T, float sinn) {
    auf(d, T, {planB5(d, zeile14, sinn), planB5(d, zeile15, sinn)});
}

}  // namespace torvel::duo::statik
