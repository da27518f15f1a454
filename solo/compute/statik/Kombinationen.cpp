/*
 * Forms the factored load combinations of groups A, B and C from the basic rows of the
 * internal-force table. The kombi functions read rows 1 to 14 and write rows 15 and 16, which hold
 * the two directions where an acceleration acts. The basic rows stay unchanged, but the next
 * combination overwrites 15 and 16, so they must be evaluated before it is formed. For the angle
 * trolley the wheel-load elements w are filled as well, except in kombiC4Katzpuffer; for other
 * crane types w keeps its old content. A, B and C1 share zeilenbilden, while the later C cases run
 * their own loops.
 */
#include "solo/compute/statik/Kombinationen.h"

#include <algorithm>
#include <cmath>

#include "project/compute/Puffermodell.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

// Component indices of the table, the first argument of t(k, r), for the two cells that C1 and the
// buffer case C4 overwrite singly.
constexpr int N = 0, Mx = 3;

// Each term is evaluated in double and the cell stored back in single precision.
void add(float& p, double term) { p = static_cast<float>(p + term); }

// The clamp keeps the loops inside the arrays of three trolleys whatever count comes in; with 0
// the trolley terms drop out.
int katzen(const Kombinationsdaten& d) { return std::clamp<int>(d.katzen.anzahlkatzen, 0, 3); }

// Rows 13 and 14 of a suspension crane, outside the proof of its cantilever.
bool günstig(const Kranlage& k) {
    return k.krantyp == Krantyp::einträgerHängekran && !k.boolkragarm;
}

// The factors of one combination of groups A and B (and C1): the rows enter with these.
struct Terme {
    bool wind = false;            // 1.22 × row 12 (s ≥ 0) or row 11 first
    double kran = 0;              // row 1
    double trägheit = 0;          // γ of rows 5, 14 and 6 + i, times s Φpos Φ5kr; 0: none
    double günstig = 0;           // row 13
    bool nurKrantyp2 = false;     // row 13 for every suspension-crane member
    std::array<double, 3> hub{};  // row 2 + i
    bool windB5 = false;          // −1.22 row 11 + 1.16 skewing row after the trolleys
    int schräglauf = 9;           // the skewing row
    double sinn = 1;              // −1: the skewing row reversed
};

// Builds rows 15 and 16 from zero, row 16 with the acceleration reversed. Since add rounds to
// float after each term, the order of the terms can affect the last digits. For a 0.5, γ 1.34,
// Φpos 1 and Φ5kr 1.5, träg is 1.005 in row 15 and −1.005 in row 16.
void zeilenbilden(const Kombinationsdaten& d, Schnittkrafttabelle& t, float a, const Terme& f) {
    // kombiB5 takes row 13 for a suspension crane's cantilever too, where günstig would shut it
    // out.
    const bool mitgünstig =
        f.nurKrantyp2 ? d.kran.krantyp == Krantyp::einträgerHängekran : günstig(d.kran);
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        const double träg = s * f.trägheit * d.katzen.fipos * d.katzen.fi5kr;
        for (int k = 0; k < 6; ++k) {
            float& p = t(k, r);
            p = 0;
            // With a 0 both rows take row 12, because −0 ≥ 0 holds as well; a negative a swaps the
            // wind rows along with the direction.
            if (f.wind) add(p, 1.22 * t(k, s >= 0 ? 12 : 11));
            add(p, f.kran * t(k, 1));
            if (f.trägheit != 0) add(p, träg * t(k, 5));
            if (mitgünstig) {
                add(p, f.günstig * t(k, 13));
                if (f.trägheit != 0) add(p, träg * t(k, 14));
            }
            for (int i = 0; i < katzen(d); ++i) {
                add(p, f.hub[i] * t(k, 2 + i));
                if (f.trägheit != 0) add(p, träg * t(k, 6 + i));
            }
            if (f.windB5) {
                add(p, -1.22 * t(k, 11));
                add(p, f.sinn * 1.16 * t(k, f.schräglauf));
            }
            // The risk coefficient scales the finished sum, wind and skewing included.
            p = static_cast<float>(p * static_cast<double>(d.kran.risikobeiwert));
        }
    }
}

// Elements of one row: 1, 2, 15 for row 15, 3, 4, 16 for row 16.
void winkelkatzzeile(Winkelkatzwerte& w, int r, double D, double H) {
    // r must be 15 or 16, as it also is the index of the sum in w.
    const int e = r == 15 ? 1 : 3;
    w[e] = static_cast<float>(D);
    w[e + 1] = static_cast<float>(H);
    w[r] = w[e] + w[e + 1];
}

// The hoist-acceleration factors h(i) = max(0, Φ5ka(i, l) Δf(i, l)), l = 1, 2.
std::array<float, 3> hubfaktoren(const Kombinationsdaten& d, float& katzfaktor) {
    // Starting at 0 is what drops negative products. katzfaktor is written for the trolley that
    // katzindex names; if that is none of those present, the caller's value stays.
    std::array<float, 3> h{};
    for (int i = 0; i < katzen(d); ++i) {
        for (int l = 1; l <= 2; ++l) {
            const float prod = d.katzen.fi5ka[i][l] * d.katzen.deltaf[i][l];
            if (prod > h[i]) h[i] = prod;
        }
        if (i == d.katzen.katzindex) katzfaktor = 1 + h[i];
    }
    return h;
}

// Φ2 of the last trolley present, for the hoist element of the angle trolley in A1 and B1; 0
// without a trolley.
float fi2letzte(const Kombinationsdaten& d) {
    return katzen(d) > 0 ? d.katzen.fi2[katzen(d) - 1] : 0.0f;
}

// An index outside 0 to 2 gives 0, which leaves the angle trolley's hoist factor in A3 at 1.
float hvon(const std::array<float, 3>& h, int16_t index) {
    return index >= 0 && index < 3 ? h[index] : 0.0f;
}

}  // namespace

// Row 1 enters with 1.1 · 1.22 = 1.342, a hoist load of Φ2 1.2 with 1.34 · 1.2 = 1.608. The angle
// trolley's elements do not come from the table but from the wheel-load shares in d.rad.
void kombiA1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float a, Winkelkatzwerte& w) {
    Terme f;
    f.kran = 1.1 * 1.22;
    f.trägheit = 1.34;
    f.günstig = 1.1 * 0.95;
    for (int i = 0; i < 3; ++i) f.hub[i] = 1.34 * d.katzen.fi2[i];
    zeilenbilden(d, t, a, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const Radlastanteile& q = d.rad;
    const double γ = d.kran.risikobeiwert, tr = 1.34 * d.katzen.fipos * d.katzen.fi5kr;
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        // The inertia shares are subtracted, so with positive shares a positive s lowers both
        // elements and the reversed direction of row 16 raises them.
        winkelkatzzeile(w, r, γ * (1.22 * 1.1 * q.wE - tr * s * q.wEa),
                        γ * (1.34 * fi2letzte(d) * q.wH - tr * s * q.wHa));
    }
}

// The hoist's own acceleration takes the place of Φ2: h 0.1 and Φpos 1 give the hoist factor 1 +
// 1.34 · 0.1 = 1.134. The extra 1.1 that A1 puts on rows 1 and 13 falls away.
void kombiA3(const Kombinationsdaten& d, Schnittkrafttabelle& t, float a, float& katzfaktor,
             Winkelkatzwerte& w) {
    const std::array<float, 3> h = hubfaktoren(d, katzfaktor);
    Terme f;
    f.kran = 1.22;
    f.trägheit = 1.34;
    f.günstig = 0.95;
    for (int i = 0; i < 3; ++i) f.hub[i] = 1 + 1.34 * d.katzen.fipos * h[i];
    zeilenbilden(d, t, a, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const Radlastanteile& q = d.rad;
    const double γ = d.kran.risikobeiwert, tr = 1.34 * d.katzen.fipos * d.katzen.fi5kr;
    // The hoist element follows the trolley katzindex, whereas A1 takes the last trolley's Φ2.
    const double hub = 1 + 1.34 * d.katzen.fipos * hvon(h, d.katzen.katzindex);
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        winkelkatzzeile(w, r, γ * (1.22 * q.wE - tr * s * q.wEa),
                        γ * (hub * q.wH - tr * s * q.wHa));
    }
}

// The counterpart of A1 with wind and lower factors: 1.1 · 1.16 = 1.276 on row 1 and 1.22 on
// inertia and hoist load.
void kombiB1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float a, Winkelkatzwerte& w) {
    Terme f;
    f.wind = true;
    f.kran = 1.1 * 1.16;
    f.trägheit = 1.22;
    f.günstig = 1.1 * 0.97;
    for (int i = 0; i < 3; ++i) f.hub[i] = 1.22 * d.katzen.fi2[i];
    zeilenbilden(d, t, a, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const Radlastanteile& q = d.rad;
    const double γ = d.kran.risikobeiwert;
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        winkelkatzzeile(w, r, γ * 1.16 * 1.1 * (q.wE - s * q.wEa),
                        γ * 1.22 * fi2letzte(d) * (q.wH - s * q.wHa));
    }
}

// The counterpart of A3 with wind: h 0.1 and Φpos 1 give the hoist factor 1.122. The angle
// trolley's hoist element reads katzfaktor after hubfaktoren has set it, so katzindex must name a
// trolley present, or the value passed in is used.
void kombiB3(const Kombinationsdaten& d, Schnittkrafttabelle& t, float a, float& katzfaktor,
             Winkelkatzwerte& w) {
    const std::array<float, 3> h = hubfaktoren(d, katzfaktor);
    Terme f;
    f.wind = true;
    f.kran = 1.16;
    f.trägheit = 1.22;
    f.günstig = 0.97;
    for (int i = 0; i < 3; ++i) f.hub[i] = 1 + 1.22 * d.katzen.fipos * h[i];
    zeilenbilden(d, t, a, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const Radlastanteile& q = d.rad;
    const double γ = d.kran.risikobeiwert, tr = 1.22 * d.katzen.fipos * d.katzen.fi5kr;
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        winkelkatzzeile(w, r, γ * (1.16 * q.wE - tr * s * q.wEa),
                        γ * (1.22 * d.katzen.fipos * katzfaktor * q.wH - tr * s * q.wHa));
    }
}

namespace {
// B5 and C1 form the vector once and copy it to row 16.
void winkelkatzgleich(Winkelkatzwerte& w, double D, double H) {
    winkelkatzzeile(w, 15, D, H);
    w[3] = w[1];
    w[4] = w[2];
    w[16] = w[15];
}
}  // namespace

// No acceleration enters, so rows 15 and 16 come out equal. The caller picks the skewing row and,
// with sinn −1, reverses it; the wind term keeps its sign. The angle trolley's elements get the
// risk coefficient but no partial factor.
void kombiB5(const Kombinationsdaten& d, Schnittkrafttabelle& t, Winkelkatzwerte& w,
             int schräglaufzeile, int sinn) {
    Terme f;
    f.schräglauf = schräglaufzeile;
    f.sinn = sinn;
    f.kran = 1.16;
    f.günstig = 0.97;
    f.nurKrantyp2 = true;
    f.hub = {1.22, 1.22, 1.22};
    f.windB5 = true;
    zeilenbilden(d, t, 0, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const double γ = d.kran.risikobeiwert;
    winkelkatzgleich(w, γ * d.rad.wE, γ * d.rad.wH);
}

// Differs from kombiB5 in three ways: the skewing row is fixed at 9 in its positive sense, row 13
// is left out for a suspension crane's cantilever, and the angle trolley's elements carry 1.16 and
// 1.22.
void kombiB5Träger(const Kombinationsdaten& d, Schnittkrafttabelle& t, Winkelkatzwerte& w) {
    Terme f;
    f.kran = 1.16;
    f.günstig = 0.97;
    f.hub = {1.22, 1.22, 1.22};
    f.windB5 = true;
    zeilenbilden(d, t, 0, f);
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const double γ = d.kran.risikobeiwert;
    winkelkatzgleich(w, γ * 1.16 * d.rad.wE, γ * 1.22 * d.rad.wH);
}

void kombiC1(const Kombinationsdaten& d, Schnittkrafttabelle& t, float& katzfaktor,
             Winkelkatzwerte& w) {
    Terme f;
    f.kran = 1.1 * 1.1;
    f.günstig = 1.1 * 1;
    for (int i = 0; i < katzen(d); ++i) {
        // A Φ2,C of 0 counts as not given and Φ2 steps in; with Φ2 1.3 the hoist factor is then
        // 1.1 · 1.3 = 1.43.
        const float Φc = d.katzen.fi2c[i] == 0 ? d.katzen.fi2[i] : d.katzen.fi2c[i];
        if (i == d.katzen.katzindex) katzfaktor = Φc;
        f.hub[i] = 1.1 * Φc;
    }
    zeilenbilden(d, t, 0, f);
    // Without wind, inertia and skewing row 16 equals row 15 up to here; clearing its Mx makes it
    // the same case without that component.
    t(Mx, 16) = 0;
    if (d.kran.krantyp != Krantyp::einträgerWinkelkatze) return;
    const double γ = d.kran.risikobeiwert;
    winkelkatzgleich(w, γ * 1.1 * 1.1 * d.rad.wE, γ * katzfaktor * d.rad.wH);
}

// Test type 1 runs without acceleration and with Φ6 1; the others take prüfbeschleunigung and Φ6 =
// (1 + Φ2) / 2, which is 1.1 for Φ2 1.2. prüffaktor scales the trolleys' hoist and inertia rows
// but not the crane's rows 1 and 5. Φpos does not enter.
void kombiC3(const Kombinationsdaten& d, Schnittkrafttabelle& t, const Prüflast& p,
             float& katzfaktor, Winkelkatzwerte& w) {
    const float a = p.prüfart == 1 ? 0.0f : p.prüfbeschleunigung;
    const double γ = d.kran.risikobeiwert, tr = 1.1 * d.katzen.fi5kr;
    // Declared outside the loops because the angle trolley's hoist element reads it afterwards,
    // with the value of the last trolley, or 0 without one.
    float Φ6 = 0;
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? a : -a;
        for (int k = 0; k < 6; ++k) {
            float& P = t(k, r);
            P = 0;
            if (!p.hallenbetrieb) P = static_cast<float>(0.16 * (1.16 * t(k, 12)));
            if (r == 16) P = static_cast<float>(0.16 * (1.16 * t(k, 11)));
            add(P, 1.1 * 1.1 * t(k, 1) + s * tr * t(k, 5));
            if (günstig(d.kran)) add(P, 1 * 1.1 * t(k, 13) + s * tr * t(k, 14));
            for (int i = 0; i < katzen(d); ++i) {
                Φ6 = p.prüfart == 1 ? 1.0f : static_cast<float>((1 + d.katzen.fi2[i]) * 0.5);
                if (i == d.katzen.katzindex) katzfaktor = Φ6;
                add(P, 1.1 * Φ6 * t(k, i + 2) * p.prüffaktor + s * tr * t(k, i + 6) * p.prüffaktor);
            }
            P = static_cast<float>(P * γ);
        }
        if (d.kran.krantyp == Krantyp::einträgerWinkelkatze)
            winkelkatzzeile(w, r, γ * 1.1 * 1.1 * d.rad.wE, γ * 1.1 * Φ6 * d.rad.wH * p.prüffaktor);
    }
}

// The share of the evenly split mass that falls to one side when the cantilevers differ. Support
// width 10, cantilevers 2 and 1 and span 13 give K = 12 − 5.5 = 6.5 and L = 0.5, so 1.05 in case 1
// and 0.95 in case 2; the two add up to 2.
float pufferverteilung(const Kranlage& k, const Kranpuffer& p) {
    if (k.krantyp != Krantyp::einträgerHängekran || p.kragarm1 == p.kragarm2) return 1;
    const float K =
        (p.stützweite + p.kragarm1) * p.kragarm1 / 2 - (p.stützweite + p.kragarm2) * p.kragarm2 / 2;
    const float L = K / p.span;
    if (p.pufferfall == 1) return 1 + L / p.stützweite;
    if (p.pufferfall == 2) return 1 - L / p.stützweite;
    return 1;
}

// The buffer model first yields the deceleration and φ7, from the whole crane in case 0 and from
// the mass of one side otherwise; these then scale the inertia rows, forward in row 15 and
// reversed in row 16.
Pufferergebnis kombiC4(const Kombinationsdaten& d, Schnittkrafttabelle& t, const Kranpuffer& p,
                       Winkelkatzwerte& w) {
    const project::Puffer puffer{p.vmax, p.vpuffer, p.fpumax, p.uMax, p.schi};
    project::Pufferanprall stoß;
    if (p.pufferfall == 0) {
        stoß = project::kranpufferC4(puffer, p.starreführung, p.gesamtmasse, p.gesamtlastmasse);
    } else {
        const float D = pufferverteilung(d.kran, p);
        // A span or support width of 0 can make D infinite or NaN. The rows are then cleared so
        // that an earlier combination does not stay in them, w is left as it was, and gültig tells
        // the caller.
        if (!std::isfinite(D)) {
            for (int k = 0; k < 6; ++k) t(k, 15) = t(k, 16) = 0;
            Pufferergebnis fehler;
            fehler.gültig = false;
            return fehler;
        }
        // The trolley mass counts in full, the rest by half times D: 10 in all with 2 of trolley
        // and D 1.05 give 2 + 4.2 = 6.2.
        float m = p.gesamtkatzmasse + D * (p.gesamtmasse - p.gesamtkatzmasse) / 2;
        if (p.starreführung == 1) m += p.gesamtlastmasse;
        stoß = project::pufferanprall(puffer, m);
    }
    // The four values are passed by position, so their order must follow the members of
    // Pufferergebnis.
    Pufferergebnis e{stoß.verzögerung, stoß.fi7, stoß.weg, stoß.kraft};
    // g is the buffer deceleration here, not gravity.
    const double γ = d.kran.risikobeiwert, g = e.pufferverzögerung;
    const double träg = g * 1.1 * e.fi7;
    for (int r = 15; r <= 16; ++r) {
        const double s = r == 15 ? 1 : -1;
        for (int k = 0; k < 6; ++k) {
            float& P = t(k, r);
            P = static_cast<float>(s * träg * t(k, 5) + 1.1 * t(k, 1));
            if (günstig(d.kran)) add(P, 1 * t(k, 13) + s * träg * t(k, 14));
            for (int i = 0; i < katzen(d); ++i) {
                add(P, 1.1 * t(k, i + 2));
                // The trolleys' inertia rows join in only for a rigidly guided load, the same
                // condition under which its mass is added above.
                if (p.starreführung == 1) add(P, s * träg * t(k, i + 6));
            }
            P = static_cast<float>(P * γ);
        }
        if (d.kran.krantyp == Krantyp::einträgerWinkelkatze &&
            (p.starreführung == 0 || p.starreführung == 1)) {
            const Radlastanteile& q = d.rad;
            if (p.starreführung == 0)
                winkelkatzzeile(w, r, γ * q.wE, γ * 1.1 * g * q.wEa);
            else
                winkelkatzzeile(w, r, γ * 1.1 * (q.wE - g * q.wEa), γ * 1.1 * (q.wH - g * q.wHa));
        }
    }
    // N is overwritten after the risk coefficient was applied, so the buffer force enters unscaled
    // and negative in case 1, and N is 0 in case 2. Case 0 keeps the N of the sum.
    if (p.pufferfall == 1 || p.pufferfall == 2) {
        const float n = p.pufferfall == 1 ? -e.kraft : 0.0f;
        t(N, 15) = n;
        t(N, 16) = n;
    }
    return e;
}

// Row 10 times φ7 replaces the inertia rows. The case has one direction, so row 16 is a copy of
// row 15.
float kombiC4Katzpuffer(const Kombinationsdaten& d, Schnittkrafttabelle& t, float schika) {
    const float fi7 = project::pufferfi7(schika);
    for (int k = 0; k < 6; ++k) {
        float& P = t(k, 15);
        P = static_cast<float>(1.1 * t(k, 1) + 1.1 * fi7 * t(k, 10));
        if (günstig(d.kran)) add(P, 1 * t(k, 13));
        for (int i = 0; i < katzen(d); ++i) add(P, 1.1 * t(k, i + 2));
        P = static_cast<float>(P * static_cast<double>(d.kran.risikobeiwert));
        t(k, 16) = P;
    }
    return fi7;
}

// Emergency braking: notverz acts forward in row 15 and reversed in row 16, times Φ5kr but without
// Φpos, while the hoist factor is the same in both.
void kombiC6(const Kombinationsdaten& d, Schnittkrafttabelle& t, float notverz, float& katzfaktor,
             Winkelkatzwerte& w) {
    std::array<float, 3> h{};
    for (int i = 0; i < katzen(d); ++i) {
        // A negative product is kept here, unlike in hubfaktoren. h 0.2 gives the table's hoist
        // factor 1.1 · 0.2 + 1 = 1.22.
        h[i] = d.katzen.fi5ka[i][2] * d.katzen.deltaf[i][3];
        if (i == d.katzen.katzindex) katzfaktor = h[i] + 1;
    }
    const double γ = d.kran.risikobeiwert, tr = 1.1 * d.katzen.fi5kr;
    for (int r = 15; r <= 16; ++r) {
        const float s = r == 15 ? notverz : -notverz;
        for (int k = 0; k < 6; ++k) {
            float& P = t(k, r);
            P = static_cast<float>(1.1 * t(k, 1) + s * tr * t(k, 5));
            if (günstig(d.kran)) add(P, 1 * t(k, 13) + s * tr * t(k, 14));
            for (int i = 0; i < katzen(d); ++i)
                add(P, (1.1 * h[i] + 1) * t(k, i + 2) + s * tr * t(k, i + 6));
            P = static_cast<float>(P * γ);
        }
        if (d.kran.krantyp == Krantyp::einträgerWinkelkatze) {
            const Radlastanteile& q = d.rad;
            winkelkatzzeile(w, r, γ * 1.1 * (q.wE - s * q.wEa),
                            γ * 1.1 * katzfaktor * (q.wH - s * q.wHa));
        }
    }
}

void kombiC7(const Kombinationsdaten& d, Schnittkrafttabelle& t, float fiL, Winkelkatzwerte& w) {
    const double γ = d.kran.risikobeiwert;
    for (int k = 0; k < 6; ++k) {
        float& P = t(k, 15);
        P = static_cast<float>(1.1 * t(k, 1));
        if (günstig(d.kran)) add(P, 1 * t(k, 13));
        for (int i = 0; i < katzen(d); ++i) add(P, fiL * 1.1 * t(k, i + 2));
        P = static_cast<float>(P * γ);
        t(k, 16) = P;
    }
    if (d.kran.krantyp == Krantyp::einträgerWinkelkatze)
        winkelkatzgleich(w, γ * 1.1 * d.rad.wE, γ * 1.1 * fiL * d.rad.wH);
}

}  // namespace torvel::solo::statik
