/*
 * Proves up to three trolleys in turn, from record values to a pass or fail verdict.
 * katzradwertelesen gathers the file values; katzradbeweis then fixes the accelerations and finds
 * which trolleys need their own proof, and for those probe builds the basic forces, the resistance
 * and one checked table per combination. One working table passes through the combinations of a
 * trolley, and kmax passes on from trolley to trolley, so the order of the walk matters. Failures
 * are collected as flags and do not stop the run.
 */
#include "solo/compute/raeder/Katzradstatikrechnung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Zahltext.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// Values W, b_r, r3w of trolley k on the wheels page.
float radmass(const Katzradwerte& w, int k, int i) {
    // The page keeps ten values per trolley in one flat array: trolley 1, value 4 is element 14.
    return w.rad.radmass[static_cast<size_t>(10 * k + i)];
}

bool gleichekatze(const Katzradwerte& w, int i, int j) {
    const auto& r = w.rad;
    return w.räder.katzen[i].katzname == w.räder.katzen[j].katzname &&
           r.radwerkstoff[i] == r.radwerkstoff[j] &&
           (radmass(w, i, 3) == radmass(w, j, 3) || r.kontaktart == 1) &&
           radmass(w, i, 4) == radmass(w, j, 4) && radmass(w, i, 5) == radmass(w, j, 5);
}

}  // namespace

// All or nothing: any reading step that fails gives an empty result, so the proof never sees
// half-filled values. At least one trolley is guaranteed, which katzradgrundkräfte relies on when
// it divides by their number.
std::optional<Katzradwerte> katzradwertelesen(const Datenbankpfade& db,
                                              const fs::path& pathdbmaterial, core::Krantyp krantyp,
                                              const Berichtsdateien& gelesen) {
    const fs::path& pathakt = gelesen.pathakt;
    Katzradwerte w;
    auto r = DsglesenKa(db, krantyp, 50, gelesen);
    if (!r || r->katzen.empty()) return std::nullopt;
    w.räder = *r;
    if (!katzradlesen(pathakt, krantyp, w.rad, bytequelle(gelesen))) return std::nullopt;
    // These trolleys run on the girder flange, so the strength value comes from the girder's
    // material. The angle trolley has a rail of its own, whose hardness stands on the wheels page.
    // qtyp and werkstoff serve the call only.
    if (krantyp != Krantyp::einträgerWinkelkatze) {
        core::Querschnittscode qtyp;
        std::string werkstoff;
        const auto sR =
            schienenwerkstofflesen(pathakt, pathdbmaterial, qtyp, werkstoff, girderquelle(gelesen));
        if (!sR) return std::nullopt;
        w.sR = *sR;
    } else {
        w.sR = w.rad.schienenhärte;
    }
    return w;
}

std::array<int16_t, 3> nachweiskatzen(const Katzradwerte& w) {
    std::array<int16_t, 3> n = {0, 1, 2};
    const int anzahl = static_cast<int>(std::min<size_t>(w.räder.katzen.size(), 3));
    for (int i = 1; i < anzahl; ++i)
        if (gleichekatze(w, i, 0)) n[static_cast<size_t>(i)] = 0;
    // The third trolley is compared with the second only if both still stand for themselves, so an
    // entry points to a trolley that has its own proof, not to one that is itself covered.
    // Trolleys A, B, B give {0, 1, 1}; A, A, B give {0, 0, 2}.
    if (n[1] != 0 && anzahl >= 3 && n[2] != 0 && gleichekatze(w, 2, 1)) n[2] = 1;
    return n;
}

Katzbeschleunigungen katzbeschleunigungen(const Katzradstatikeingaben& e) {
    Katzbeschleunigungen b;
    b.a = e.verz > e.acc ? e.verz : e.acc;
    if (b.a == 0) {
        // With neither acceleration given, it follows from force over moved mass; 1000 turns kN
        // into N. 2 kN on 10000 kg give 0.2 m/s². A mass of 0 leaves a at 0.
        const float F = std::max(e.fantr, e.fbrems);
        const float m = e.gesamtlastmasse + e.gesamtmasse;
        b.a = m > 0 ? 1000 * F / m : 0.0f;
    }
    if (!e.hallenbetrieb) {
        const auto f =
            project::antriebsbeschleunigung(e.acc, b.a, e.verz, e.fantr, e.fbrems, e.gesamtwindlast,
                                            e.gesamtmasse, e.gesamtlastmasse);
        b.aA = f.a1;
        b.aB = f.a2;
        b.aW = f.a;
    }
    return b;
}

std::optional<project::Katzradkrafttafel> katzradgrundkräfte(const Katzradstatikeingaben& e,
                                                             const Katzradwerte& w, int k,
                                                             float& hebel) {
    const size_t t = static_cast<size_t>(k);
    const auto& R = w.räder.katzen[t].radlast;  // [case][wheel]
    const bool winkel = e.krantyp == Krantyp::einträgerWinkelkatze;
    // Set before the first return, so the caller has the lever even when no table comes back.
    hebel = winkel ? w.räder.AbstandH : e.ugurtbreite - 2 * e.katzl9[t];
    const float eh = hebel;
    project::Katzradkrafttafel T;
    T.risikowert = e.gammarisk;
    const float summe[4] = {0, R[1][1] + R[1][2], R[2][1] + R[2][2], R[3][1] + R[3][2]};
    // The sums are divisors only in the tilting columns. Without a lever those columns are left
    // out, and an empty sum does no harm.
    if (eh != 0 && (summe[1] == 0 || summe[2] == 0 || summe[3] == 0)) return std::nullopt;
    const float q = 0.625f * e.v3 * e.v3;
    const int n = static_cast<int>(w.räder.katzen.size());
    // The wind on the load is shared equally by all trolleys: v3 20 gives q 250, and an area of 4
    // with coefficient 1.2 gives 1.2 kN, or 0.6 kN for each of two trolleys.
    const float WL = e.calast * q * e.lastwindfläche / 1000 / n;
    const float WK = e.cabrücke * q * e.katzwindfläche[t] / 1000;
    for (int rad = 1; rad <= 2; ++rad) {
        // The angle trolley fills rows 1 and 2 directly. The others fill rows 1 and 3 here and get
        // rows 2 and 4 as their mirror wheels below.
        const int r = winkel ? rad : 2 * rad - 1;
        T(r, 1) = R[1][rad];
        T(r, 2) = std::max(R[2][rad], R[3][rad]);
        if (eh != 0) {
            // Lever ratio times mass times this wheel's share of the sum, over 1000, so that an
            // acceleration in m/s² yields kN. Lever 200 over 100, mass 500 and a share of 3 out of
            // 4 give 0.75. The product is formed in double to limit rounding.
            T(r, 3) = static_cast<float>(double(R[1][rad]) * e.katzl7[t] * e.katzmasse[t] / eh /
                                         summe[1] / 1000);
            float c4 = 0;
            for (int j = 2; j <= 3; ++j) {
                const float v =
                    static_cast<float>(double(R[j][rad]) * e.katzl8[t] *
                                       (e.katzlam[t] + e.lastwert[t]) / eh / summe[j] / 1000);
                // Case 2 is taken whatever its sign, so the starting 0 is no lower bound: -0.3 and
                // then -0.2 give -0.2, not 0.
                if (j == 2 || v > c4) c4 = v;
            }
            T(r, 4) = c4;
            if (!e.hallenbetrieb) {
                // The wind column takes the payload case that supplied column 2 for this wheel, so
                // that both belong to the same trolley position; a tie goes to case 2.
                const int j = R[2][rad] >= R[3][rad] ? 2 : 3;
                T(r, 5) = static_cast<float>(-WK * e.katzl7[t] * R[1][rad] / eh / summe[1] -
                                             WL * e.katzl8[t] * R[j][rad] / eh / summe[j]);
            }
        }
        if (!winkel) {
            T(r + 1, 1) = T(r, 1);
            T(r + 1, 2) = T(r, 2);
            // Tilting loads one wheel of the pair by what it takes from the other, hence the
            // opposite sign. The vertical columns 1 and 2 are equal for both.
            for (int c = 3; c <= 5; ++c) T(r + 1, c) = -T(r, c);
        }
    }
    if (e.katzl10[t] != 0 && !winkel)
        for (int i = 1; i <= 4; ++i)
            for (int c = 1; c <= 5; ++c) T(i, c) = T(i, c) / 2;
    // Catches overflow and NaN from the divisions above, so a table that is returned holds finite
    // numbers in these cells.
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 5; ++c)
            if (!std::isfinite(T(i, c))) return std::nullopt;
    return T;
}

float katzradwiderstand(const Katzradstatikeingaben& e, const Katzradwerte& w, int k) {
    const auto& r = w.rad;
    const bool winkel = e.krantyp == Krantyp::einträgerWinkelkatze;
    const size_t t = static_cast<size_t>(k);
    project::Katzradkontakt c;
    c.kontaktart = r.kontaktart;
    // A tolerance class that cannot be turned into an integer counts as 0.
    c.toleranzklasse = core::roundAwayTo<int>(core::textzuzahl(r.toleranzklasse)).value_or(0);
    c.lagerung = r.lagerung;
    // The angle trolley's rail takes its own edge radius.
    c.randradius = winkel ? r.radmass[1] : radmass(w, k, 5);
    c.W = radmass(w, k, 3);
    // On the angle trolley's rail the contact width is worked out from the rail width and the edge
    // radius; on a flange it is the page's own value for this trolley.
    c.b = winkel ? project::winkelkontaktbreite(w.räder.breite, r.radmass[1]) : radmass(w, k, 4);
    c.werkstoff = r.radwerkstoffart[t];
    c.D = w.räder.katzen[t].Dka;
    c.hbwRad = r.radhärte[t];
    c.hbwSchiene = w.sR;
    return project::katzradwiderstand(c);
}

namespace {

// Combination (g, p) for sign s into row 6 of T with its acceleration a; false for a
// combination the proof does not make (A2, B2, C2, C6, and C1 without φ2,c). kmax carries
// the hoist case of A3 from one trolley to the next.
bool kombinationrechnen(const Katzradstatikeingaben& e, const Katzbeschleunigungen& b, int k,
                        int16_t g, int16_t p, float s, project::Katzradkrafttafel& T, int& kmax,
                        float& a) {
    const project::Hubwerte hub(e.hub.data(), 3);
    const project::Katzfaktoren fi2(e.fi2.data(), 3), fi2c(e.fi2c.data(), 3);
    if (g == 1 && p == 1) {
        project::kombiA1Katzrad(k, T, fi2, e.fi5kr, e.fipos, int(s), e.acc, 0, 0);
        a = e.acc * s;
    } else if (g == 1 && p == 3) {
        project::kombiA3Katzrad(T, k, e.fi5kr, e.fipos, hub, kmax, int(s), b.a, 0, 0);
        a = s * b.a;
    } else if (g == 2 && p == 1) {
        a = b.aA * s;
        project::kombiB1Katzrad(k, T, fi2, e.fi5kr, e.fipos, a);
    } else if (g == 2 && p == 3) {
        a = s * b.aW;
        project::kombiB3Katzrad(k, T, e.fi5kr, e.fipos, hub, a);
    } else if (g == 3 && p == 1 && e.fi2c[static_cast<size_t>(k)] != 0) {
        project::kombiC1Katzrad(k, T, fi2c);
        a = 0;
    } else if (g == 3 && p == 3) {
        project::kombiC3Katzrad(k, T, e.hallenbetrieb, fi2, e.fi5kr, e.fstatpl, 0, 1);
        a = 0;
    } else if (g == 3 && p == 4) {
        // The load's mass is weighted with fdynpl, and the acceleration falls so that the driving
        // force stays the same. Crane 6000 kg, load 4000 kg and factor 1.5 make m 12000, so 0.3
        // m/s² becomes 0.25.
        const double m = e.gesamtlastmasse * double(e.fdynpl) + e.gesamtmasse;
        const float aT =
            m != 0 ? static_cast<float>((e.gesamtmasse + e.gesamtlastmasse) * b.a / m) : 0.0f;
        a = s * aT;
        project::kombiC3Katzrad(k, T, e.hallenbetrieb, fi2, e.fi5kr, e.fdynpl, a, 2);
    } else if (g == 3 && p == 5) {
        a = -s * e.beschleunigungprad;
        project::kombiC4Katzrad(T, e.starreführung, a, e.fi7);
    } else if (g == 3 && p == 7) {
        a = -s * e.notverz;
        project::kombiC6Katzrad(T, k, e.fi5kr, hub, a);
    } else if (g == 3 && p == 8) {
        project::kombiC7Katzrad(T, e.fiL);
        a = 0;
    } else {
        return false;
    }
    return true;
}

Katzradprobe probe(const Katzradstatikeingaben& e, const Katzradwerte& w,
                   const Katzbeschleunigungen& b, int k, int& kmax) {
    Katzradprobe p;
    p.grundkräfte = katzradgrundkräfte(e, w, k, p.hebel);
    if (!p.grundkräfte) return p;
    p.FRd = katzradwiderstand(e, w, k);
    // A working copy: each combination writes into T, while grundkräfte keeps the basic forces for
    // the caller.
    project::Katzradkrafttafel T = *p.grundkräfte;
    project::katzradkombinationsfolge(
        !e.hallenbetrieb, p.hebel != 0, [](int16_t, bool) {},
        [&](int16_t g, int16_t n, float s) {
            Katzradkombination c;
            c.gruppe = g;
            c.nummer = n;
            c.s = s;
            // False tells the walk that this combination is not made; nothing is stored for it.
            if (!kombinationrechnen(e, b, k, g, n, s, T, kmax, c.a)) return false;
            // T is copied because the next combination overwrites its row 6. The check must follow
            // the calculation, as it reads the same table.
            c.tafel = T;
            c.urteil = project::katzradurteil(T, p.FRd);
            p.kombinationen.push_back(c);
            return true;
        });
    return p;
}

}  // namespace

Katzradbeweis katzradbeweis(const Katzradstatikeingaben& e, const Katzradwerte& w) {
    Katzradbeweis r;
    r.b = katzbeschleunigungen(e);
    r.nachweis = nachweiskatzen(w);
    const size_t anzahl = std::min<size_t>(w.räder.katzen.size(), 3);
    // Declared outside the loop on purpose: A3 of a later trolley needs the value an earlier one
    // left behind.
    int kmax = 1;
    for (size_t k = 0; k < anzahl; ++k) {
        Katzradkatze katze;
        katze.raddaten = w.rad.radhärte[k] != 0;
        // A covered trolley, or one without wheel data, still gets its entry in katzen but no
        // probe, so the list index stays the trolley number.
        if (katze.raddaten && r.nachweis[k] == static_cast<int16_t>(k)) {
            katze.probe = probe(e, w, r.b, static_cast<int>(k), kmax);
            // Without basic forces there are no combinations to fail, so the failure has to be set
            // here.
            if (!katze.probe->grundkräfte) r.versagt = true;
            for (const Katzradkombination& c : katze.probe->kombinationen) {
                r.versagt = r.versagt || !c.urteil.erfüllt;
                r.abgehoben = r.abgehoben || c.urteil.abgehoben;
            }
        }
        r.katzen.push_back(std::move(katze));
    }
    return r;
}

}  // namespace torvel::solo::statik
