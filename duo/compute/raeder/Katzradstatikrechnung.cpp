/*
 * Proves the wheels of one trolley through a sequence of load combinations. beweisen fixes the
 * travel direction, fills the base rows of the table and sets the emergency-stop and wind
 * accelerations; only then does the sequence call rechnen, which reads them. rechnen works on the
 * member table, and beweisen copies table, acceleration and verdict into the result after each
 * combination. Because table, kmax_ and fi7 are shared state, the copies must be taken before the
 * next combination runs.
 */
#include "duo/compute/raeder/Katzradstatikrechnung.h"

#include <span>
#include <vector>

#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Puffermodell.h"

namespace torvel::duo::statik {

// The governing accelerations are computed once here and hold for all trolleys, so later changes
// to the drive data in e do not reach them.
Katzradstatikrechnung::Katzradstatikrechnung(Katzradeingaben& e, core::Krantyp krantyp,
                                             const bericht::Katzradträger& träger,
                                             const bericht::Katzradwerte& rad)
    : e_(e), krantyp_(krantyp), träger_(träger), rad_(rad), b_(katzradbeschleunigungen(e)) {
    tafel_.risikowert = e.risikowert;
}

Katzradkatzbeweis Katzradstatikrechnung::beweisen(int t) {
    Katzradkatzbeweis k;
    k.beschleunigung = b_;
    const auto richtung = katzradrichtung(b_, e_.katzL2[t], e_.katzspur);
    const Katzradlasten R = katzradlasten(*träger_.katzen[t], krantyp_, e_.katzLa[t]);
    // Without a direction or with an unloaded wheel pair the result returns with gebildet still
    // false and no combinations.
    if (!richtung || !katzradgrundlasten(e_, t, *richtung, R, tafel_)) return k;
    k.gebildet = true;
    k.richtung = *richtung;
    notverz_ = notverzögerung(e_, k.richtung);
    // Taken before the combinations start to work on tafel_.
    k.tafel = tafel_;
    // The same condition as gruppeB below: in rechnen only the combinations of group 2 read
    // accwind_ and awind_.
    if (!e_.hallenbetrieb && k.richtung == 0) {
        const auto w =
            project::antriebsbeschleunigung(e_.acc, b_.kran, e_.verz, e_.fantr, e_.fbrems,
                                            e_.gesamtwindlast, e_.gesamtmasse, e_.gesamtlastmasse);
        accwind_ = w.a1;
        awind_ = w.a;
        verzwind_ = w.a2;
    }
    k.accwind = accwind_, k.verzwind = verzwind_, k.awind = awind_;
    k.FRd = katzradkontakt(krantyp_, rad_, *rad_.satz[t], träger_.bh, träger_.katzen[t]->D).FRd;
    const bool gruppeB = !e_.hallenbetrieb && k.richtung == 0;
    project::katzradkombinationsfolge(
        gruppeB, true, [](int16_t, bool) {},
        [&](int16_t gruppe, int16_t nummer, float s) {
            Katzradkombination c;
            // False means that the combination does not apply; nothing is recorded for it.
            if (!rechnen(t, k, gruppe, nummer, s, c.a)) return false;
            c.gruppe = gruppe, c.nummer = nummer, c.s = s;
            c.kmax = kmax_;
            c.fi7 = e_.fi7;
            c.tafel = tafel_;
            c.urteil = project::katzradurteil(tafel_, k.FRd);
            // One failed combination marks the trolley as failed for good.
            k.versagt = k.versagt || !c.urteil.erfüllt;
            k.kombinationen.push_back(c);
            return true;
        });
    return k;
}

// Picks the combination by group and number, applies it to tafel_ and returns the signed
// acceleration in a. The numbers do not follow the routine names: 3/4 runs kombiC3Katzrad with
// fdynpl, 3/5 runs kombiC4Katzrad, 3/7 kombiC6Katzrad and 3/8 kombiC7Katzrad.
bool Katzradstatikrechnung::rechnen(int t, Katzradkatzbeweis& k, int16_t gruppe, int16_t nummer,
                                    float s, float& a) {
    const int16_t richtung = k.richtung;
    const std::span<const float> fi2(e_.fi2), fi2c(e_.fi2c);
    const std::span<const project::Hubfaktoren> hub(e_.hub);
    const float kranb = b_.kran, katzb = b_.katz;
    if (gruppe == 1 && nummer == 1) {
        project::kombiA1Katzrad(t, tafel_, fi2, e_.fi5kr, e_.fipos, static_cast<int>(s), e_.acc,
                                e_.accka, richtung);
        a = s * (richtung == 1 ? e_.accka : e_.acc);
    } else if (gruppe == 1 && nummer == 3) {
        project::kombiA3Katzrad(tafel_, t, e_.fi5kr, e_.fipos, hub, kmax_, static_cast<int>(s),
                                kranb, katzb, richtung);
        a = s * (richtung == 1 ? katzb : kranb);
    } else if (gruppe == 2 && nummer == 1) {
        // Here a is set before the call because the routine takes the signed value itself.
        a = s * accwind_;
        project::kombiB1Katzrad(t, tafel_, fi2, e_.fi5kr, e_.fipos, a);
    } else if (gruppe == 2 && nummer == 3) {
        a = s * awind_;
        project::kombiB3Katzrad(t, tafel_, e_.fi5kr, e_.fipos, hub, a);
    } else if (gruppe == 3 && nummer == 1) {
        if (e_.fi2c[t] == 0) return false;
        project::kombiC1Katzrad(t, tafel_, fi2c);
        a = s * kranb;
    } else if (gruppe == 3 && nummer == 3) {
        project::kombiC3Katzrad(t, tafel_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fstatpl, 0, 1);
        a = s * kranb;
    } else if (gruppe == 3 && nummer == 4) {
        // The force that gives the normal masses kranb is spread over the masses with the hoist
        // load raised by fdynpl. Example: 10000 kg each for crane and load and a factor of 1.1
        // give 20000 / 21000, so 0.42 becomes 0.4.
        const double m = static_cast<double>(e_.gesamtmasse) + e_.fdynpl * e_.gesamtlastmasse;
        const float prüf =
            m == 0 ? 0.0f
                   : static_cast<float>(
                         kranb * (static_cast<double>(e_.gesamtmasse) + e_.gesamtlastmasse) / m);
        a = s * prüf;
        project::kombiC3Katzrad(t, tafel_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fdynpl, a, 2);
    } else if (gruppe == 3 && nummer == 5) {
        float verzögerung = 0;
        if (richtung == 0) {
            std::vector<project::Pufferkatze> katzen;
            // Stops at three because the arrays per trolley in e_ have three places.
            for (int i = 0; i < träger_.anzahl && i < 3; ++i)
                katzen.push_back(
                    {e_.katzmasse[i], e_.lastwert[i], e_.radort[i][0], e_.radort[i][1]});
            const auto p = project::pufferkraftmehrmassen(
                {e_.vmax, e_.vpuffer, e_.fpumax, e_.uMax, e_.schi}, e_.starreführung, e_.span,
                e_.gesamtmasse, e_.gesamtkatzmasse, katzen);
            verzögerung = p.verzögerung;
            // Written back to e_ because the call below and the recorded combination both read it
            // there.
            e_.fi7 = p.fi7;
        } else {
            const auto p = project::pufferfaktorkatze(e_.katzmasse[t], e_.lastwert[t],
                                                      e_.starreführung, e_.vmaxka, e_.fpumaxka,
                                                      e_.umaxka, e_.schika, e_.vpuffer);
            verzögerung = p.verzögerung;
            e_.fi7 = p.fi7;
        }
        // Buffer impact brakes, so the sign is opposite to s: s = 1 with a deceleration of 2.5
        // gives -2.5.
        a = -s * verzögerung;
        project::kombiC4Katzrad(tafel_, e_.starreführung, a, e_.fi7);
    } else if (gruppe == 3 && nummer == 7) {
        // notverz_ was set in beweisen for the direction of this trolley.
        a = -s * notverz_;
        project::kombiC6Katzrad(tafel_, t, e_.fi5kr, hub, a);
    } else if (gruppe == 3 && nummer == 8) {
        project::kombiC7Katzrad(tafel_, e_.fiL);
        a = s * kranb;
    } else {
        // Any other pair leaves the table untouched and is not recorded.
        return false;
    }
    return true;
}

}  // namespace torvel::duo::statik
