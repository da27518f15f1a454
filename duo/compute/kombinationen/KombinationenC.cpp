/*
 * Computes the design rows and wheel loads of combinations C1, C3, C4, C6 and C7. An evaluator
 * hands kombinationszeile two callbacks: one starts a component from the rows that belong to no
 * trolley, the other adds the share of one trolley. The trolley callbacks come mostly from the
 * cKatze helpers, so that girder, end carriage and connection use the same factors. End carriage
 * and connection also share the Glied functions, called per section or on the one table. The
 * girder evaluators add row 0 and set R for the governing wheel.
 */
#include "duo/compute/kombinationen/KombinationenC.h"

#include "duo/compute/kombinationen/Kombinationsrahmen.h"

namespace torvel::duo::statik {

namespace {

// Every load of group C carries γp = 1.1; the wind of the test loads 1.16 · 0.16.
constexpr double gp = 1.1;
constexpr double windanteil = 1.16 * 0.16;

// φ of C1: φ2,C of the trolley, its φ2 where none is given.
float fiC1(const project::Katzwerte& k) { return k.fi2c == 0 ? k.fi2 : k.fi2c; }

// φ6 of the test loads: 1 for the static test, (1 + φ2) / 2 for the dynamic one.
double fi6(const project::Katzwerte& k, int16_t variante) {
    // With fi2 1.2 the dynamic test gives (1 + 1.2) / 2 = 1.1. Any variant other than 2 counts as
    // static.
    return variante == 2 ? (1 + static_cast<double>(k.fi2)) * 0.5 : 1.0;
}

// Δ of C6, held in single precision.
float deltaC6(const project::Katzwerte& k) { return static_cast<float>(k.fi5ka[2] * k.deltaf[3]); }

// R = s · γn · (wert) in single precision.
float radlast(const Maßgebendesrad& rad, float gammaN, double wert) {
    // The product is formed in double and rounded once at the end, so callers should pass wert
    // unrounded.
    return static_cast<float>(static_cast<double>(rad.s) * gammaN * wert);
}

// The trolley terms, which every member adds alike; T is a table or one section of the end
// carriage.
template <class Tafel>
auto c1Katze(Tafel& T, Katzen katzen) {
    // The callback keeps a reference to T and must not outlive the table. The callers use it
    // within the same statement.
    return [&T, katzen](auto& z, int t, int c) {
        addiere(z, gp * fiC1(katzwert(katzen, t)) * T(2 + t, c));
    };
}

template <class Tafel>
auto c3Katze(Tafel& T, Katzen katzen, const Prüflast& p, float sigma) {
    // The Prüflast is held by reference like the table; sigma is copied, so the caller settles its
    // sign and its zero for the static test beforehand.
    return [&T, katzen, &p, sigma](auto& z, int t, int c) {
        const double f6 = fi6(katzwert(katzen, t), p.variante);
        // p.e scales the hoist load and its inertia alike, while f6 acts on the hoist load only.
        // With sigma 0 the second term vanishes.
        addiere(z, gp * f6 * p.e * T(2 + t, c) + gp * sigma * p.fi5 * p.e * T(6 + t, c));
    };
}

template <class Tafel>
auto c6Katze(Tafel& T, Katzen katzen, float fi5, float sigma) {
    return [&T, katzen, fi5, sigma](auto& z, int t, int c) {
        const float delta = deltaC6(katzwert(katzen, t));
        // A delta of 0.2 gives the hoist load the factor 1 + 1.1 · 0.2 = 1.22; the inertia term
        // uses the crane's fi5 and not the trolley's delta.
        addiere(z, (1 + gp * delta) * T(2 + t, c) + gp * sigma * fi5 * T(6 + t, c));
    };
}

template <class Tafel>
auto c7Katze(Tafel& T, float fiL) {
    return [&T, fiL](auto& z, int t, int c) { addiere(z, fiL * gp * T(2 + t, c)); };
}

// C3 starts outdoors from the share of the wind row.
template <class Tafel, class W>
void c3Wind(W& z, Tafel& T, int c, const Prüflast& p) {
    // Gives z a defined start indoors too, because both callers go on with addiere and never set
    // it themselves.
    setze(z, 0);
    if (!p.halle) setze(z, windanteil * T(p.windzeile, c));
}

// The end-carriage and connection forms of C1, C3, C6 and C7 are one: no row 0, dead loads
// as the combination has them.
template <class Tafel>
void c1Glied(int n, Tafel& T, Katzen katzen, float gammaN) {
    // Row 1 carries gp twice, 1.1 · 1.1 = 1.21, as it does in C3; C4, C6 and C7 take it once.
    kombinationszeile(
        T, zeile14, n, gammaN, [&](auto& z, int c) { setze(z, gp * gp * T(1, c)); },
        c1Katze(T, katzen));
}

template <class Tafel>
void c3Glied(int n, Tafel& T, Katzen katzen, const Prüflast& p, float gammaN) {
    // The static test has no travel, so its sigma is 0 and the inertia rows drop out. Otherwise
    // the sign is fixed at −a3, since these members have no bridge number to choose by.
    const float sigma = p.variante == 1 ? 0.0f : -p.a3;
    kombinationszeile(
        T, zeile14, n, gammaN,
        [&](auto& z, int c) {
            // Must come before addiere, because it sets z and would discard a sum begun earlier.
            c3Wind(z, T, c, p);
            addiere(z, gp * gp * T(1, c) + gp * sigma * p.fi5 * T(5, c));
        },
        c3Katze(T, katzen, p, sigma));
}

template <class Tafel>
void c4Glied(Tafel& T, int zeile, int pufferzeile, float fi7, int n, float gammaN) {
    // pufferzeile holds the effect of the impact, so no inertia row is added here. With fi7 1.25
    // that row gets 1.1 · 1.25 = 1.375.
    kombinationszeile(
        T, zeile, n, gammaN,
        [&](auto& z, int c) { setze(z, gp * T(1, c) + gp * fi7 * T(pufferzeile, c)); },
        [&](auto& z, int t, int c) { addiere(z, gp * T(2 + t, c)); });
}

template <class Tafel>
void c6Glied(int n, Tafel& T, float fi5, Katzen katzen, float sigma, float gammaN) {
    // sigma enters with the sign the caller gives it; the end carriage and connection evaluators
    // pass the deceleration unchanged.
    kombinationszeile(
        T, zeile14, n, gammaN,
        [&](auto& z, int c) { setze(z, gp * T(1, c) + gp * sigma * fi5 * T(5, c)); },
        c6Katze(T, katzen, fi5, sigma));
}

template <class Tafel>
void c7Glied(int n, Tafel& T, float fiL, float gammaN) {
    kombinationszeile(
        T, zeile14, n, gammaN, [&](auto& z, int c) { setze(z, gp * T(1, c)); }, c7Katze(T, fiL));
}

}  // namespace

// One trolley with its own fi2c is enough: values 0, 0 and 1.3 give true. A trolley with 0 then
// enters C1 with its fi2, through fiC1. All höchstkatzen places are read, since no trolley count
// is passed in.
bool mitC1(Katzen katzen) {
    float summe = 0;
    for (int t = 0; t < höchstkatzen; ++t) summe = summe + katzwert(katzen, t).fi2c;
    return summe != 0;
}

template <class Tafel>
void kombiC1Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R, Katzen katzen,
                   float gammaN) {
    kombinationszeile(
        T, zeile14, katzenzahl(n), gammaN,
        [&](auto& z, int c) { setze(z, gp * gp * T(1, c) + T(0, c)); }, c1Katze(T, katzen));
    // Uses the table's factors for row 1 and the hoist load. With G 50, Q 100, fi 1.2 and s and γn
    // 1, R is 1.21 · 50 + 1.1 · 1.2 · 100 = 192.5.
    R(zeile14) = radlast(rad, gammaN, gp * gp * rad.G + gp * fiC1(katzwert(katzen, rad.k)) * rad.Q);
}

void kombiC1Kopfträger(int16_t n, Kopfträgertafel& T, Katzen katzen, float gammaN) {
    jederabschnitt(T, [&](auto& a) { c1Glied(katzenzahl(n), a, katzen, gammaN); });
}

void kombiC1Anschluss(int16_t n, Anschlusstafel& T, Katzen katzen, float gammaN) {
    c1Glied(katzenzahl(n), T, katzen, gammaN);
}

template <class Tafel>
void kombiC3Träger(int16_t brücke, int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                   Katzen katzen, const Prüflast& p, float gammaN) {
    // The order matters: the static test overrides the sign chosen by bridge. With a3 0.2, bridge
    // 1 gets −0.2 and any other +0.2, but variant 1 gives 0 for both.
    float sigma = p.a3;
    if (brücke == 1) sigma = -p.a3;
    if (p.variante == 1) sigma = 0;
    kombinationszeile(
        T, zeile14, katzenzahl(n), gammaN,
        [&](auto& z, int c) {
            c3Wind(z, T, c, p);
            addiere(z, gp * (gp * T(1, c) + T(0, c)) + gp * sigma * p.fi5 * T(5, c));
        },
        c3Katze(T, katzen, p, sigma));
    // Neither σ nor the inertia of the wheel loads enters R.
    R(zeile14) = radlast(
        rad, gammaN, gp * gp * rad.G + gp * fi6(katzwert(katzen, rad.k), p.variante) * p.e * rad.Q);
}

void kombiC3Kopfträger(int16_t n, Kopfträgertafel& T, Katzen katzen, const Prüflast& p,
                       float gammaN) {
    jederabschnitt(T, [&](auto& a) { c3Glied(katzenzahl(n), a, katzen, p, gammaN); });
}

void kombiC3Anschluss(int16_t n, Anschlusstafel& T, Katzen katzen, const Prüflast& p,
                      float gammaN) {
    c3Glied(katzenzahl(n), T, katzen, p, gammaN);
}

template <class Tafel>
KranpufferC4 kombiC4Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                           const project::Puffer& puffer, int16_t starreführung, float gesamtmasse,
                           float gesamtlastmasse, float gammaN) {
    // The impact is worked out once, before the rows, so both use the same deceleration and fi7.
    const project::Pufferanprall stoß =
        project::kranpufferC4(puffer, starreführung, gesamtmasse, gesamtlastmasse);
    // Only the value 1 counts as a rigid guide. The hoist loads then take part in the
    // deceleration, in the table through rows 6 + t and in R through dQ; otherwise they act by
    // their weight alone.
    const bool starr = starreführung == 1;
    const double fi7 = stoß.fi7;
    for (const int zeile : {zeile14, zeile15}) {
        // The two rows are the same impact from opposite directions: a deceleration of 2 gives −2
        // in row 14 and +2 in row 15.
        const float sigma = zeile == zeile14 ? -stoß.verzögerung : stoß.verzögerung;
        kombinationszeile(
            T, zeile, katzenzahl(n), gammaN,
            [&](auto& z, int c) { setze(z, gp * T(1, c) + T(0, c) + gp * sigma * fi7 * T(5, c)); },
            [&](auto& z, int t, int c) {
                addiere(z, gp * T(2 + t, c));
                if (starr) addiere(z, gp * sigma * fi7 * T(6 + t, c));
            });
        double r = gp * (rad.G + static_cast<double>(sigma) * rad.dG);
        if (starr) r = r + gp * (rad.Q + static_cast<double>(sigma) * rad.dQ);
        R(zeile) = radlast(rad, gammaN, r);
    }
    // The deceleration goes back with the sign of row 14. fi7 is returned because the end carriage
    // and connection forms of C4 take it as an argument.
    return {-stoß.verzögerung, stoß.fi7, stoß.weg};
}

void kombiC4Kopfträger(Kopfträgertafel& T, float fi7, int16_t n, float gammaN) {
    jederabschnitt(T, [&](auto& a) {
        // Each result row has its own buffer row, 14 with 16 and 15 with 17, in place of the
        // changing sign used for the girder.
        c4Glied(a, zeile14, 16, fi7, katzenzahl(n), gammaN);
        c4Glied(a, zeile15, 17, fi7, katzenzahl(n), gammaN);
    });
}

void kombiC4Anschluss(Anschlusstafel& T, float fi7, int16_t n, float gammaN) {
    c4Glied(T, zeile14, 16, fi7, katzenzahl(n), gammaN);
    c4Glied(T, zeile15, 17, fi7, katzenzahl(n), gammaN);
}

void kombiC4Kopfträger2(Kopfträgertafel& T, float fi7ka, int16_t n, float gammaN) {
    // Takes buffer row 10 and writes row 14 alone; row 15 is not touched and keeps its earlier
    // contents.
    jederabschnitt(T, [&](auto& a) { c4Glied(a, zeile14, 10, fi7ka, katzenzahl(n), gammaN); });
}

void kombiC4AnschlussKatze(Anschlusstafel& T, float fi7ka, int16_t n, float gammaN) {
    c4Glied(T, zeile14, 10, fi7ka, katzenzahl(n), gammaN);
}

template <class Tafel>
void kombiC6Träger(int16_t brücke, int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R,
                   float fi5, Katzen katzen, float notverz, float gammaN) {
    // The signs run opposite to C3: bridge 2 takes the negative value here and every other bridge
    // the positive one.
    const float sigma = brücke == 2 ? -notverz : notverz;
    kombinationszeile(
        T, zeile14, katzenzahl(n), gammaN,
        [&](auto& z, int c) { setze(z, gp * T(1, c) + T(0, c) + gp * sigma * fi5 * T(5, c)); },
        c6Katze(T, katzen, fi5, sigma));
    const double delta = deltaC6(katzwert(katzen, rad.k));
    R(zeile14) = radlast(rad, gammaN,
                         gp * (rad.G + static_cast<double>(sigma) * rad.dG) +
                             gp * (1 + delta) * (rad.Q + static_cast<double>(sigma) * rad.dQ));
}

void kombiC6Kopfträger(int16_t n, Kopfträgertafel& T, float fi5, Katzen katzen, float verzögerung,
                       float gammaN) {
    jederabschnitt(T,
                   [&](auto& a) { c6Glied(katzenzahl(n), a, fi5, katzen, verzögerung, gammaN); });
}

void kombiC6Anschluss(int16_t n, Anschlusstafel& T, float fi5, Katzen katzen, float verzögerung,
                      float gammaN) {
    c6Glied(katzenzahl(n), T, fi5, katzen, verzögerung, gammaN);
}

template <class Tafel>
void kombiC7Träger(int16_t n, Tafel& T, const Maßgebendesrad& rad, Radlastvektor& R, float fiL,
                   float gammaN) {
    // No inertia row enters C7. With fiL 1.5 the hoist loads carry 1.5 · 1.1 = 1.65, in the table
    // as in R.
    kombinationszeile(
        T, zeile14, katzenzahl(n), gammaN,
        [&](auto& z, int c) { setze(z, gp * T(1, c) + T(0, c)); },
        [&](auto& z, int t, int c) { addiere(z, fiL * gp * T(2 + t, c)); });
    R(zeile14) = radlast(rad, gammaN, gp * rad.G + gp * fiL * rad.Q);
}

void kombiC7Kopfträger(int16_t n, Kopfträgertafel& T, float fiL, float gammaN) {
    jederabschnitt(T, [&](auto& a) { c7Glied(katzenzahl(n), a, fiL, gammaN); });
}

void kombiC7Anschluss(int16_t n, Anschlusstafel& T, float fiL, float gammaN) {
    c7Glied(katzenzahl(n), T, fiL, gammaN);
}

// The girder and its cantilevers.
#define TORVEL_GIRDER_C(Tafel)                                                                   \
    template void kombiC1Träger(int16_t, Tafel&, const Maßgebendesrad&, Radlastvektor&, Katzen,  \
                                float);                                                          \
    template void kombiC3Träger(int16_t, int16_t, Tafel&, const Maßgebendesrad&, Radlastvektor&, \
                                Katzen, const Prüflast&, float);                                 \
    template KranpufferC4 kombiC4Träger(int16_t, Tafel&, const Maßgebendesrad&, Radlastvektor&,  \
                                        const project::Puffer&, int16_t, float, float, float);   \
    template void kombiC6Träger(int16_t, int16_t, Tafel&, const Maßgebendesrad&, Radlastvektor&, \
                                float, Katzen, float, float);                                    \
    template void kombiC7Träger(int16_t, Tafel&, const Maßgebendesrad&, Radlastvektor&, float,   \
                                float);
// The template definitions are visible in this source alone, so the girder evaluators can be
// linked for these two table types and no other. A new evaluator must be added to the macro as
// well.
TORVEL_GIRDER_C(Trägertafel)
TORVEL_GIRDER_C(Kragarmtafel)
#undef TORVEL_GIRDER_C

}  // namespace torvel::duo::statik
