/*
 * Spreads the dead load and the trolley train over the wheels of the crane, filling w.radlast, and
 * derives drive moments, buffer, trolley and skewing forces from it. Row 0 holds the dead load,
 * rows 1 to 7 the train against side 1, rows 8 to 14 the train against side 2, and rows 15 to 18
 * the sums. katzenzugverteilen must come before ergebniszeilen, which moves load between the
 * trolley rows and sums them. kranbahnkräfte comes last, since it reads those sums, brückenmasse
 * and the mirrored trolley distances. Rows 0 to 14 are added to, so the table has to start at
 * zero.
 */
#include "duo/compute/kranbahn/Kranbahnrechnung.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Querschnittscode.h"
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"
#include "project/compute/Kranbahnkraefte.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

constexpr float gradbogen = 0.0174533f;

// Spreads group g (1..3) of trolley k into row r with the train against side s.
void gruppeverteilen(Kranbahndaten& d, Kranbahnwerte& w, int r, int s, size_t k, int g,
                     float katzort) {
    // h is the part of a trolley wheel load that goes to the crane wheel farther from its girder:
    // with h = 0.2, girder 1 gives 80 % to the first wheel of the pair and 20 % to the second,
    // girder 2 the reverse.
    const float h = d.radverteilung;
    const bool acht = d.krantyp == Krantyp::zweiträgerAchtrad;
    for (int rad = 1; rad <= 4; ++rad) {
        // Trolley wheels 1 and 2 run on girder 1, wheels 3 and 4 on girder 2. Each group takes
        // four consecutive entries, so wheel 3 of group 2 is entry 7.
        const float F = d.katzradlast[k][static_cast<size_t>(4 * (g - 1) + rad)];
        const float a = rad == 1 || rad == 3 ? d.katzl1[k] : d.katzl12[k];
        const float dist = katzort + a;
        // With four wheels both girders load the same pair on a side. With eight wheels each
        // girder has its own pair, 1 and 2 or 3 and 4 on side 1, 5 and 6 or 7 and 8 on side 2.
        const bool träger1 = rad <= 2;
        // Columns (first, second) on side 1 and side 2 with their wheel factors.
        const std::array<int, 2> seite1 =
            träger1 ? std::array<int, 2>{1, 2}
                    : (acht ? std::array<int, 2>{3, 4} : std::array<int, 2>{1, 2});
        const std::array<int, 2> seite2 =
            träger1 ? (acht ? std::array<int, 2>{5, 6} : std::array<int, 2>{3, 4})
                    : (acht ? std::array<int, 2>{7, 8} : std::array<int, 2>{3, 4});
        const std::array<float, 2> faktor =
            träger1 ? std::array<float, 2>{1 - h, h} : std::array<float, 2>{h, 1 - h};
        const float nah = w.span - dist;
        for (int seite = 1; seite <= 2; ++seite) {
            const auto& spalten = seite == 1 ? seite1 : seite2;
            // dist counts from side s, so that side gets the larger share while the trolley is in
            // its half: F = 50 at dist 2000 of span 10000 gives 40 to side s and 10 to the other.
            const float term = seite == s ? nah : dist;
            for (size_t i = 0; i < 2; ++i) {
                float& z = w.radlast[static_cast<size_t>(spalten[i])][static_cast<size_t>(r)];
                z = z + F * term / w.span * faktor[i];
            }
        }
    }
}

// The hook of trolley k from the runway the train stands against; nothing for an
// arrangement other than 0 and 1.
std::optional<float> hakenmass(const Kranbahndaten& d, size_t k, float katzort, bool rückwärts) {
    // Direction 2 on the way out, direction 1 on the way back, measures from the far end.
    const bool gedreht = rückwärts ? d.katzrichtung[k] != 2 : d.katzrichtung[k] == 2;
    // Type 0 has one hook lever, type 1 takes the nearer of two. With l = 3000 and levers 800 and
    // 2000 a type 1 trolley gives 800 unturned, and min(2200, 1000) = 1000 turned.
    const float l = d.katzl123[k];
    if (d.katztyp[k] == 0) return katzort + (gedreht ? l - d.katzl10[k] : d.katzl10[k]);
    if (d.katztyp[k] != 1) return std::nullopt;
    if (gedreht) return katzort + std::min(l - d.katzl5[k], l - d.katzl6[k]);
    return katzort + std::min(d.katzl5[k], d.katzl6[k]);
}

// Sums one row over the wheels of one side, the first half of the wheels being side 1: wheels 1
// and 2 of four, 1 to 4 of eight.
float seitensumme(const Kranbahndaten& d, const Radlasttabelle& radlast, int seite, size_t r) {
    const int halb = d.radanzahl / 2;
    float s = 0;
    for (int rad = 1 + (seite - 1) * halb; rad <= seite * halb; ++rad)
        s += radlast[static_cast<size_t>(rad)][r];
    return s;
}

// D = (Q1 + Q2) versatz / radstand moves from the second wheel of a pair to the first.
void asymmetrie(Kranbahnwerte& w, size_t r, float versatz) {
    // D is taken from both loads before either changes, so the pair keeps its sum. With 50 and 50,
    // versatz 500 and radstand 4000, D = 12.5 and the pair becomes 62.5 and 37.5. Just wheels 1 to
    // 4 are touched, which suits the four-wheel crane.
    for (size_t erstes : {1, 3}) {
        const float D = (w.radlast[erstes][r] + w.radlast[erstes + 1][r]) * versatz / w.radstand;
        w.radlast[erstes][r] += D;
        w.radlast[erstes + 1][r] -= D;
    }
}

// Finds the distance of each girder axis from the wheel at its own end of the wheel base: girder 1
// from the first wheel, girder 2 from the second.
void trägerlagen(Kranbahndaten& d, const Kranbahnwerte& w) {
    for (size_t k = 1; k <= 2; ++k) {
        if (core::zweistegig(d.querschnittstypen[k])) {
            const float e =
                d.trägerhöhe[k] * std::tan(d.stegwinkel[k] * gradbogen) + d.trägerbreite[k];
            // The rail lies e / 2 off the girder axis. For radstand 4000, katzspur 2000 and e =
            // 400 the rail is 1000 from the wheel, and the axis 800 with the rail on the inner
            // side, 1200 with it on the outer.
            const float b = d.innenschiene[k] ? (w.radstand - d.katzspur - e) / 2
                                              : (w.radstand - d.katzspur + e) / 2;
            // The signs differ because the two distances count from opposite wheels; a positive
            // offset thus moves both axes the same way along the wheel base.
            d.trägerlage[k] = k == 1 ? b + d.schienenversatz[1] : b - d.schienenversatz[2];
        } else {
            d.trägerlage[k] = (w.radstand - d.katzspur) / 2;
        }
    }
}

// Adds the girder-end masses to row 0 by the lever rule, still in kg. It needs trägerlage set and
// the columns 1 and 2 of ktlast1 and ktlast2 complete.
void eigenlastzeile(Kranbahndaten& d, Kranbahnwerte& w) {
    auto& R = w.radlast;
    const float t1 = d.trägerlage[1], t2 = d.trägerlage[2];
    if (d.krantyp != Krantyp::zweiträgerAchtrad) {
        const float a = w.radstand;
        for (const auto& [kt, erstes] :
             {std::pair{&d.ktlast1, size_t{1}}, {&d.ktlast2, size_t{3}}}) {
            const auto& l = *kt;
            // The moments act as a couple, +M / a on the first wheel and -M / a on the second, so
            // they leave the sum alone. Without M, masses 3000 and 1000 at t1 = t2 = 1000 and a =
            // 4000 give 2500 and 1500.
            const float M = l[1][2] + l[2][2];
            R[erstes][0] += l[1][1] * (a - t1) / a + l[2][1] * t2 / a + M / a;
            R[erstes + 1][0] += l[2][1] * (a - t2) / a + l[1][1] * t1 / a - M / a;
        }
        return;
    }
    // Here each girder end rests on its own wheel pair with spacing radstand1. Girder 2 measures
    // t2 from wheel 4 (or 8), which is why the order of its two lines is reversed.
    const float a1 = w.radstand1;
    for (const auto& [kt, off] : {std::pair{&d.ktlast1, size_t{0}}, {&d.ktlast2, size_t{4}}}) {
        const auto& l = *kt;
        R[1 + off][0] += l[1][1] * (a1 - t1) / a1 + l[1][2] / a1;
        R[2 + off][0] += l[1][1] * t1 / a1 - l[1][2] / a1;
        R[4 + off][0] += l[2][1] * (a1 - t2) / a1 - l[2][2] / a1;
        R[3 + off][0] += l[2][1] * t2 / a1 + l[2][2] / a1;
    }
}

// The first of two rows when it is strictly greater, else the second.
float größere(float a, float b) { return a > b ? a : b; }

}  // namespace

// Sets the trolleys one behind the other, first from side 1, then from side 2. It overwrites
// katzl1 and katzl12 with their mirrored values, so it may run just once on the data read.
void katzenzugverteilen(Kranbahndaten& d, Kranbahnwerte& w) {
    const int n = d.anzahlkatzen;
    if (n <= 0) return;
    const bool hänge = core::hängekran(d.krantyp);
    // The train starts at the buffer stop, moved in by half the end-carriage width except on a
    // suspension crane. There the hook approach is instead reduced by the cantilever, so that it
    // counts from the runway.
    float katzort = d.pufferstop[1] + (hänge ? 0 : 0.5f * d.ktrbreite);
    if (const auto h = hakenmass(d, 0, katzort, false)) w.hakenanfahrmass[1] = *h;
    if (hänge) w.hakenanfahrmass[1] -= w.kragarm1;
    for (int k = 0; k < n; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Row 1 collects group 1 of all trolleys, while groups 2 and 3 get two rows per trolley: 2
        // and 3 for the first, 4 and 5 for the second, 6 and 7 for the third.
        gruppeverteilen(d, w, 1, 1, i, 1, katzort);
        gruppeverteilen(d, w, 2 * k + 2, 1, i, 2, katzort);
        gruppeverteilen(d, w, 2 * k + 3, 1, i, 3, katzort);
        katzort += d.katzl123[i];
    }
    katzort = d.pufferstop[2] + (hänge ? 0 : 0.5f * d.ktrbreite);
    // Seen from side 2 the last trolley stands nearest the buffer, so it sets the hook approach
    // and the loop below runs backwards.
    if (const auto h = hakenmass(d, static_cast<size_t>(n - 1), katzort, true))
        w.hakenanfahrmass[2] = *h;
    if (hänge) w.hakenanfahrmass[2] -= w.kragarm2;
    for (int k = n - 1; k >= 0; --k) {
        const size_t i = static_cast<size_t>(k);
        // The wheel distances now count from the trolley's other end: 700 on a length of 3000
        // becomes 2300. kranbahnkräfte later reads these mirrored values.
        d.katzl1[i] = d.katzl123[i] - d.katzl1[i];
        d.katzl12[i] = d.katzl123[i] - d.katzl12[i];
        gruppeverteilen(d, w, 8, 2, i, 1, katzort);
        gruppeverteilen(d, w, 2 * k + 9, 2, i, 2, katzort);
        gruppeverteilen(d, w, 2 * k + 10, 2, i, 3, katzort);
        katzort += d.katzl123[i];
    }
}

// Works in place on wheels 1 to 4. When ergebniszeilen calls it, rows 15 and 16 are not yet built;
// they are written afterwards from the moved rows.
void kragarmradlasten(Radlasttabelle& radlast, float span, float kragarm1, float kragarm2,
                      float radstand) {
    for (size_t r = 0; r <= 16; ++r)
        project::kragarmumlegen({&radlast[1][r], &radlast[2][r], &radlast[3][r], &radlast[4][r]},
                                span, kragarm1, kragarm2, radstand);
}

// The order matters: strut masses and moments first, then row 0 in kg, its conversion to kN, the
// lifting shares, and last the sums.
void ergebniszeilen(Kranbahndaten& d, Kranbahnwerte& w, float endstabfläche) {
    auto& R = w.radlast;
    w.endstablast = 0;
    if (core::hängekran(d.krantyp) && endstabfläche != 0) {
        const float L = (d.trägerwert2[1] + d.trägerwert2[2]) / 2 + d.katzspur;
        // Half the strut's steel mass in kg from mm² and mm: 1000 mm² over L = 2000 mm weighs 15.7
        // kg, so each girder end gets 7.85 kg.
        w.endstablast = endstabfläche * L * 7.85f / 2000000;
        for (size_t g = 1; g <= 2; ++g) {
            d.ktlast1[g][1] += w.endstablast;
            d.ktlast2[g][1] += w.endstablast;
        }
    }
    trägerlagen(d, w);
    for (size_t k = 1; k <= 2; ++k) {
        // The additional masses enter here with their moment about the girder axis alone; column 1
        // is not raised by them.
        if (d.ktlast1[k][3] != 0) d.ktlast1[k][2] += d.ktlast1[k][3] * d.schienenversatz[k];
        if (d.ktlast2[k][3] != 0) d.ktlast2[k][2] += d.ktlast2[k][3] * d.schienenversatz[k];
    }
    eigenlastzeile(d, w);
    // On the eight-wheel crane radstand1 is the spacing within a wheel pair, so there it does not
    // mark an asymmetric end carriage. With radstand 4000 and radstand1 1500 versatz is 500.
    const bool asymmetrisch = d.krantyp != Krantyp::zweiträgerAchtrad && w.radstand1 > 0;
    const float versatz = asymmetrisch ? w.radstand / 2 - w.radstand1 : 0;
    // Row 0 is shifted before the wheels' own masses join it, as those stay at their wheel. The
    // trolley rows follow further down, in a loop that starts at row 1 so that row 0 is not
    // shifted twice.
    if (asymmetrisch) asymmetrie(w, 0, versatz);
    if (core::hängekran(d.krantyp)) kragarmradlasten(R, w.span, w.kragarm1, w.kragarm2, w.radstand);
    const size_t n = static_cast<size_t>(d.radanzahl);
    d.brückenmasse = 0;
    // The sum is taken in kg, before the wheels' own masses and the conversion to kN, because the
    // buffer forces work with a mass.
    for (size_t rad = 1; rad <= n; ++rad) d.brückenmasse += R[rad][0];
    for (size_t rad = 1; rad <= n; ++rad)
        R[rad][0] = (R[rad][0] + d.radeigenmasse[rad]) * 9.81f / 1000;
    for (size_t i = 0; i < static_cast<size_t>(d.anzahlkatzen); ++i) {
        for (size_t rad = 1; rad <= n; ++rad) {
            // Moves the share lamanteil of the mean of both hoist rows into the row that always
            // acts. Rows of 40 and 60 with a share of 0.1 become 35 and 55, and row 1 gains 5; row
            // 1 plus either hoist row keeps its sum.
            const float s = (R[rad][2 * i + 2] + R[rad][2 * i + 3]) / 2 * d.lamanteil[i];
            R[rad][2 * i + 2] -= s;
            R[rad][2 * i + 3] -= s;
            R[rad][1] += s;
        }
        for (size_t rad = 1; rad <= n; ++rad) {
            const float s = (R[rad][2 * i + 9] + R[rad][2 * i + 10]) / 2 * d.lamanteil[i];
            R[rad][2 * i + 9] -= s;
            R[rad][2 * i + 10] -= s;
            R[rad][8] += s;
        }
    }
    if (asymmetrisch)
        for (size_t r = 1; r <= 14; ++r) asymmetrie(w, r, versatz);
    for (size_t rad = 1; rad <= n; ++rad) {
        const bool seite1 = rad <= n / 2;
        // Rows of the trolleys at this wheel's side (nah) and at the far side (fern).
        const size_t nah = seite1 ? 1 : 8, fern = seite1 ? 8 : 1;
        const size_t hubnah = seite1 ? 2 : 9, hubfern = seite1 ? 9 : 2;
        float maximal = R[rad][0] + R[rad][nah], mittelnah = maximal;
        float mittelfern = R[rad][0] + R[rad][fern];
        // All three trolley places are summed; places without a trolley add nothing because their
        // rows are still zero.
        for (size_t i = 0; i < 3; ++i) {
            const float a = R[rad][hubnah + 2 * i], b = R[rad][hubnah + 2 * i + 1];
            // The greatest load takes the heavier of the two hoist rows of each trolley, the mean
            // load their average: 35 and 55 add 55 to maximal and 45 to mittelnah.
            maximal += größere(a, b);
            mittelnah += (a + b) / 2;
            mittelfern += (R[rad][hubfern + 2 * i] + R[rad][hubfern + 2 * i + 1]) / 2;
        }
        R[rad][15] = maximal;
        // The least load has the train at the far side without its hoist rows, though with the
        // share moved into its first row.
        R[rad][16] = R[rad][0] + R[rad][fern];
        R[rad][17] = mittelnah;
        R[rad][18] = mittelfern;
    }
}

void mdrehberechnen(core::Krantyp krantyp, int16_t anzahlkatzen,
                    const std::array<int16_t, 3>& katztyp, const Radlasttabelle& radlast,
                    float breite, float beschlkran, float verzkran, float& fantr, float& fbrems,
                    float fnotkran, std::array<float, 7>& mdreh) {
    // A local record that carries just the crane type and wheel count, so that seitensumme can be
    // used on the table passed in.
    Kranbahndaten d;
    d.krantyp = krantyp;
    d.radanzahl = krantyp == Krantyp::zweiträgerAchtrad ? 8 : 4;
    const auto seite = [&](int s, size_t r) { return seitensumme(d, radlast, s, r); };
    float gesamtlast = 0;
    // The total over both sides takes the first row and the group 3 row of each trolley with the
    // train against side 1.
    for (size_t r : {0, 1, 3, 5, 7}) gesamtlast += seite(1, r) + seite(2, r);
    // Each side is summed with the train against the opposite one, which gives the share left on
    // the side away from the trolleys.
    float seitenlast2 = seite(2, 0) + seite(2, 1);
    float seitenlast1 = seite(1, 0) + seite(1, 8);
    for (size_t t = 0; t < static_cast<size_t>(std::max<int16_t>(anzahlkatzen, 0)) && t < 3; ++t) {
        const float a2 = seite(2, 2 * t + 2), b2 = seite(2, 2 * t + 3);
        const float a1 = seite(1, 2 * t + 9), b1 = seite(1, 2 * t + 10);
        // A type 0 trolley adds the smaller of its two hoist rows, on the eight-wheel crane the
        // larger.
        if (katztyp[t] == 0 && krantyp != Krantyp::zweiträgerAchtrad) {
            seitenlast2 += a2 < b2 ? a2 : b2;
            seitenlast1 += a1 < b1 ? a1 : b1;
        } else if (katztyp[t] == 0) {
            seitenlast2 += a2 > b2 ? a2 : b2;
            seitenlast1 += a1 > b1 ? a1 : b1;
        } else if (katztyp[t] == 1) {
            // Side 2 alone decides for type 1, and side 1 then takes the other group: a2 = 12 and
            // b2 = 15 add a2 to seitenlast2 and b1 to seitenlast1. Other trolley types add no
            // hoist load.
            if (a2 < b2) {
                seitenlast2 += a2;
                seitenlast1 += b1;
            } else {
                seitenlast2 += b2;
                seitenlast1 += a1;
            }
        }
    }
    project::mdrehformel(gesamtlast, seitenlast1, seitenlast2, breite, beschlkran, verzkran, fantr,
                         fbrems, fnotkran, 1, mdreh);
}

float bahnbreite(const Kranbahndaten& d, const Kranbahnwerte& w) {
    return core::hängekran(d.krantyp) ? w.span - w.kragarm1 - w.kragarm2 : w.span;
}

void kranbahnkräfte(Kranbahndaten& d, Kranbahnwerte& w, Kranbahnkräfte& k) {
    const float breite = bahnbreite(d, w);
    // Has to run before w.fantr and w.fbrems are halved below, because the moments are formed with
    // the force of both runway sides.
    mdrehberechnen(d.krantyp, d.anzahlkatzen, d.katztyp, w.radlast, breite, d.beschlkran,
                   d.verzkran, w.fantr, w.fbrems, d.fnotkran, w.mdreh);
    const auto puffer = [&](int16_t fall, float m1, float m2, bool katze) {
        const project::Pufferstoß p = project::pufferstoßrechnen(
            m1, m2, d.hublastsumme, d.lastführung, katze ? d.vkatz : d.vkran,
            katze ? d.fmaxkatzpuffer : d.fmaxpuffer, katze ? d.umaxkatzpuffer : d.umaxpuffer,
            katze ? d.xikatzpuffer : d.xipuffer, d.pufferv, fall, true);
        k.pufferkraft[static_cast<size_t>(fall)] = p.kraft;
        k.pufferweg[static_cast<size_t>(fall)] = p.weg;
    };
    puffer(0, d.brückenmasse, d.katzmassensumme, false);
    // The trolleys' share at the buffer's end, from where the wheel-load stage left them.
    float katzanteil = d.katzmassensumme;
    if (!core::hängekran(d.krantyp) && d.anzahlkatzen > 0 && w.span != 0) {
        // x is the mean of the mirrored distances of the last trolley's katzl12 and the first
        // one's katzl1. With x = 1000, span 10000 and 3000 kg of trolleys the share is 2700 kg.
        const float x = (d.katzl12[static_cast<size_t>(d.anzahlkatzen - 1)] + d.katzl1[0]) / 2;
        katzanteil = d.katzmassensumme * (w.span - x) / w.span;
    }
    puffer(2, d.brückenmasse, katzanteil, false);
    w.pufferkr1991[1] = k.pufferkraft[2];
    puffer(3, d.brückenmasse, d.katzmassensumme, false);
    w.pufferkr1991[2] = k.pufferkraft[3];
    w.fantr = w.fantr / 2;
    w.fbrems = w.fbrems / 2;
    puffer(1, 0, d.katzmassensumme, true);
    k.fantrkatz = d.fantrkatz;
    k.fbremskatz = d.fbremskatz;
    const float katzlast = d.katzmassensumme + d.hublastsumme;
    // A given acceleration replaces the force that was read in: 0.2 m/s² on 10000 kg gives 2 kN.
    // At zero the value read in stands.
    if (d.beschlkatz != 0) k.fantrkatz = d.beschlkatz * katzlast / 1000;
    if (d.verzkatz != 0) k.fbremskatz = d.verzkatz * katzlast / 1000;
    Mittelradlasten mittel{};
    const size_t n = static_cast<size_t>(d.radanzahl);
    for (size_t m = 1; m <= n; ++m) {
        const bool seite1 = m <= n / 2;
        // mittel[1] has the train at side 1, so the wheels of side 1 take the near mean of row 17
        // and those of side 2 the far mean of row 18; mittel[2] is the reverse.
        mittel[1][m] = w.radlast[m][seite1 ? 17 : 18];
        mittel[2][m] = w.radlast[m][seite1 ? 18 : 17];
    }
    Schräglaufeingabe e;
    e.spurspiel = d.spurspiel;
    e.schienenkopf = w.schienenkopf;
    e.reibwert0 = w.reibwert0;
    e.breite = breite;
    e.radstand = w.radstand;
    e.radstand1 = w.radstand1;
    e.führung = w.führung;
    e.führungsmass = w.führungsmass;
    e.koppelung = d.koppelung;
    e.antriebsoption = d.antriebsoption;
    schräglaufkräfte(d.krantyp, e, w.ykraft, mittel, w.schräglaufalpha, 1);
}

}  // namespace torvel::duo
