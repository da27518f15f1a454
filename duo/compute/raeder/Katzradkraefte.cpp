/*
 * Supplies the steps of the trolley-wheel static proof as free functions without shared state. The
 * governing accelerations decide the travel direction, and the direction decides which wheels form
 * a pair and which lever divides the moments. From that and the record's wheel loads come rows 1
 * to 5 of the force table. The contact force is computed independently of them from wheel and rail
 * data.
 */
#include "duo/compute/raeder/Katzradkraefte.h"

#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/Zahltext.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::statik {

namespace {

// 1000 F / m; no mass gives no acceleration.
float ausKraft(float F, double m) { return m == 0 ? 0.0f : static_cast<float>(1000.0 * F / m); }

// Trolley a stands for trolley b: same record, wheel material, orientation and the wheel
// dimensions the contact kind takes, compared as typed.
bool gleich(int a, int b, const bericht::Katzradträger& träger, const bericht::Katzradwerte& rad,
            const std::array<int16_t, 3>& katzrichtung) {
    // A trolley without a wheel record matches no other, so it keeps its own proof.
    const auto& sa = rad.satz[a];
    const auto& sb = rad.satz[b];
    if (!sa || !sb) return false;
    if (träger.namen[a] != träger.namen[b] || sa->werkstoff != sb->werkstoff) return false;
    if (katzrichtung[a] != katzrichtung[b]) return false;
    if (rad.kontakt == 0) return sa->W == sb->W;
    return sa->B == sb->B && sa->r3w == sb->r3w;
}

}  // namespace

Katzradbeschleunigung katzradbeschleunigungen(const Katzradeingaben& e) {
    Katzradbeschleunigung b;
    b.katz = std::max(e.accka, e.verzka);
    // The forces count only if both given values are 0. Example: 10 kN over 20000 kg gives 1000 *
    // 10 / 20000 = 0.5 m/s².
    if (b.katz == 0)
        b.katz = ausKraft(std::max(e.fantrka, e.fbremska),
                          static_cast<double>(e.gesamtkatzmasse) + e.gesamtlastmasse);
    b.kran = std::max(e.acc, e.verz);
    if (b.kran == 0)
        b.kran = ausKraft(std::max(e.fantr, e.fbrems),
                          static_cast<double>(e.gesamtmasse) + e.gesamtlastmasse);
    return b;
}

float notverzögerung(const Katzradeingaben& e, int16_t richtung) {
    if (richtung != 1) return e.notverz;
    return ausKraft(e.fnotauska, static_cast<double>(e.gesamtkatzmasse) + e.gesamtlastmasse);
}

std::array<int16_t, 3> gleichekatzen(int16_t anzahl, const bericht::Katzradträger& träger,
                                     const bericht::Katzradwerte& rad,
                                     const std::array<int16_t, 3>& katzrichtung) {
    std::array<int16_t, 3> g{0, 1, 2};
    if (anzahl <= 1) return g;
    for (int t = 1; t < std::min<int>(anzahl, 3); ++t)
        if (gleich(t, 0, träger, rad, katzrichtung)) g[t] = 0;
    // Trolley 2 is compared with trolley 1 only if both differ from trolley 0. Two like trolleys
    // behind a different first one give {0, 1, 1}.
    if (anzahl == 3 && g[1] != 0 && g[2] != 0 && gleich(2, 1, träger, rad, katzrichtung)) g[2] = 1;
    return g;
}

Katzradlasten katzradlasten(const bericht::Laufkatzwerte& katze, core::Krantyp krantyp,
                            float katzLa) {
    Katzradlasten R{};
    const bool halb = core::mitHängekatze(krantyp) && katzLa > 0;
    // The record is indexed case first, the result wheel first.
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 3; ++c) R[k][c] = halb ? katze.lasten[c][k] / 2 : katze.lasten[c][k];
    return R;
}

std::optional<int16_t> katzradrichtung(const Katzradbeschleunigung& b, float katzL2,
                                       float katzspur) {
    if (katzL2 == 0 || katzspur == 0) return std::nullopt;
    // Compares acceleration per lever: 0.3 over a wheel base of 2000 is 0.00015, 0.2 over a gauge
    // of 1600 is 0.000125, so trolley travel governs. A tie goes to crane travel.
    return static_cast<int16_t>(b.katz / katzL2 > b.kran / katzspur ? 1 : 0);
}

bool katzradgrundlasten(const Katzradeingaben& e, int t, int16_t richtung, const Katzradlasten& R,
                        project::Katzradkrafttafel& tafel) {
    const double L = richtung == 1 ? e.katzL2[t] : e.katzspur;
    if (L == 0) return false;
    // Pairs: the rails {1, 2}, {3, 4} or the axles {1, 3}, {2, 4}.
    const auto partner = [&](int k) {
        if (richtung == 1) return k <= 2 ? k + 2 : k - 2;
        return k % 2 == 1 ? k + 1 : k - 1;
    };
    const auto ersterPaar = [&](int k) { return richtung == 1 ? k % 2 == 1 : k <= 2; };
    const auto summe = [&](int k, int c) {
        return static_cast<double>(R[k][c]) + R[partner(k)][c];
    };
    // All four wheels are tested before the first write, which keeps the table unchanged on false
    // and the divisors below away from 0. The larger hoist-load case is picked wheel by wheel, the
    // same way in both loops.
    for (int k = 1; k <= 4; ++k) {
        const int c = R[k][2] >= R[k][3] ? 2 : 3;
        if (summe(k, 1) == 0 || summe(k, c) == 0) return false;
    }
    const bool wind = !e.hallenbetrieb && richtung == 0;
    for (int k = 1; k <= 4; ++k) {
        const int c = R[k][2] >= R[k][3] ? 2 : 3;
        // The first pair is loaded and the second relieved; orientation 2 turns this round.
        double s = ersterPaar(k) ? 1 : -1;
        if (e.katzrichtung[t] == 2) s = -s;
        const double eigen = R[k][1] / summe(k, 1);
        const double last = R[k][c] / summe(k, c);
        tafel(k, 1) = R[k][1];
        tafel(k, 2) = std::max(R[k][2], R[k][3]);
        // Rows 3 and 4 hold kN per m/s², not yet multiplied by an acceleration. Example: 2000 kg
        // at a height of 600 over a lever of 2000, with half of the pair's load on this wheel,
        // gives 2000 * 600 / 2000 * 0.5 / 1000 = 0.3.
        tafel(k, 3) = static_cast<float>(s * e.katzmasse[t] * e.katzL7[t] / L * eigen / 1000);
        tafel(k, 4) = static_cast<float>(s * e.KatzL9[t] *
                                         (static_cast<double>(e.katzlam[t]) + e.lastwert[t]) / L *
                                         last / 1000);
        const double windeigen = static_cast<double>(e.katzwindlast[t]) * e.katzL7[t] / L * eigen;
        const double windlast = static_cast<double>(e.lastwindlast) * e.KatzL9[t] / L * last;
        // Wind takes the sign opposite to the mass shares in rows 3 and 4.
        tafel(k, 5) = wind ? static_cast<float>(-s * (windeigen + windlast)) : 0.0f;
    }
    return true;
}

Katzradkontakt katzradkontakt(core::Krantyp krantyp, const bericht::Katzradwerte& rad,
                              const bericht::Katzradsatzwerte& satz, std::optional<float> bh,
                              float Dw) {
    using core::textzuzahl;
    Katzradkontakt k;
    const float r3 = textzuzahl(core::mitHängekatze(krantyp) ? satz.r3w : rad.r3);
    k.kantenfaktor = project::abminderungsfaktor(rad.kontakt, r3, textzuzahl(satz.W));
    k.toleranzfaktor = project::radfaktortabelle(
        core::roundAwayTo<int>(textzuzahl(rad.toleranzklasse)).value_or(0), rad.lagerung,
        rad.kontakt);
    if (core::mitHängekatze(krantyp)) {
        k.kontaktbreite = textzuzahl(satz.B);
    } else {
        // A girder file without its rail gives no width.
        if (!bh) return k;
        // Only the flat part of the rail head carries. A head of 60 with r3 = 5 gives 50; a wheel
        // of 55 with r3w = 4 has 47 flat, which replaces the 50 only for contact kind 1.
        k.kontaktbreite = *bh - 2 * r3;
        const float radbreite = textzuzahl(satz.B) - 2 * textzuzahl(satz.r3w);
        if (rad.kontakt == 1 && radbreite < k.kontaktbreite) k.kontaktbreite = radbreite;
    }
    k.FRd = project::punktkontaktwiderstand(satz.werkstoffgruppe, Dw, satz.hbw, rad.schienenhbw,
                                            k.kontaktbreite, k.toleranzfaktor, k.kantenfaktor);
    return k;
}

}  // namespace torvel::duo::statik
