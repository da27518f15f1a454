/*
 * Converts the section forces of each end carriage into connection forces, then builds the load
 * combinations group by group and checks bolts and welds on the design row of each. The
 * combination state and the working table are carried from one combination to the next, so the
 * loops depend on their order. Each result keeps its own copy of state, table and row, because the
 * next combination writes into the same table.
 */
#include "solo/compute/anschluss/Anschlussbeweis.h"

#include <algorithm>
#include <utility>

#include "statics/Vergleichsspannung.h"

namespace torvel::solo::statik {

namespace {

project::Anschlusszeile zeile(const Schnittkrafttabelle& C, int16_t r) {
    project::Anschlusszeile F{};
    for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c)
        F[static_cast<std::size_t>(c)] = C(c, r);
    return F;
}

// Reads the group and running number from k.z to pick the tension resistance, so the state must be
// stored in k before this is called.
void schraubenprüfen(const Anschlussnachweisdaten& d, const Anschlussvorbereitung& v,
                     Anschlusskombination& k) {
    const Kombinationszustand& z = k.z;
    project::Schraubenlinienwerte w;
    w.K1 = v.schraubenfaktor1;
    w.Kn = v.schraubenfaktor2;
    w.richtung = d.Richtung;
    w.einespalte = d.nur1spalte;
    w.Fpd = d.fpd;
    w.FtRd = v.zug.ftrd[static_cast<size_t>(zugwiderstandselement(z.gruppe, z.lfindex))];
    w.rdtext = v.zug.ftrdname;
    w.mue = d.reibzahl;
    w.gammaRs = v.gammars;
    w.gleit = d.zusatzhinweis;
    project::schraubenprüfen(k, std::move(w), d.hebel.ktanschluss == 1);
}

// Without valid weld stresses a null pointer is passed on instead of the unfilled array.
void nahtprüfen(const Anschlussnachweisdaten& d, Anschlusskombination& k) {
    project::Anschlusspunktwerte p;
    p.interaktionsmaske = "#0.0##";
    p.fysteg1 = d.fy12, p.fyog = d.fy10, p.fyug = d.fy8;
    if (d.v2025)
        p.fdanschluss = statics::widerstandsgrenze(d.anschlussnaht[3]);
    else
        p.durchgeschweisst[1] = d.nahtart[1];
    project::nahtprüfen(k, p, d.nahtspannunggültig ? &d.nahtspannung : nullptr, d.v2025);
}

}  // namespace

void anschlusskräfte(const Schnittkrafttabelle& S, int16_t kt, const Anschlusshebel& h,
                     Schnittkrafttabelle& C) {
    const float zhebel1 = anschlusshebel(h);
    for (int r = 1; r <= Schnittkrafttabelle::schräglaufandererail; ++r) {
        // Rows 14 to 16 are skipped: row 14 is the caller's, and 15 and 16 receive the
        // combinations.
        if (r > 13 && r < Schnittkrafttabelle::schräglaufandererail) continue;
        C(0, r) = S(1, r);
        C(1, r) = kt == 1 ? -S(0, r) : S(0, r);
        C(2, r) = S(2, r);
        C(3, r) = S(4, r);
        if (h.ktanschluss == 1) {
            C(4, r) = S(3, r) + zhebel1 * S(1, r);
        } else {
            // In the order written: torsion, Qz over half the width, Qy over the lever.
            float m = S(3, r) + h.ktrbreite * S(2, r) / 2;
            // Example: torsion 100, Qz 10 and width 300 give 100 + 1 500 = 1 600; Qy 2 with height
            // 400 and clearance 50 adds 250·2 = 500, so 2 100.
            m = m + (h.kthöhe / 2 + h.lichtehöhe) * S(1, r);
            C(4, r) = m;
        }
        C(5, r) = -S(5, r);
    }
}

// An end without any combination does not count as failed.
bool Anschlussende::versagt() const {
    return std::any_of(kombinationen.begin(), kombinationen.end(),
                       [](const Anschlusskombination& k) { return k.versagt(); });
}

Anschlussbeweis anschlussbeweis(const Anschlussnachweisdaten& d, const Anschlussvorbereitung& v,
                                const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                                const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                                const Schnittkrafttabelle* sgr1fern,
                                const Schnittkrafttabelle* sgr2fern) {
    Anschlussbeweis e;
    // One far table alone is ignored; both must be given.
    const bool fernstellung = sgr1fern != nullptr && sgr2fern != nullptr;
    // The state and the table go on from one end carriage to the next.
    Kombinationszustand z;
    for (int16_t kt = 1; kt <= 2; ++kt) {
        Anschlussende& ende = e.enden[static_cast<size_t>(kt)];
        anschlusskräfte(kt == 1 ? sgr1 : sgr2, kt, d.hebel, C);
        // Copied before any combination of this end carriage is built, so it lists the basic load
        // cases.
        ende.C = C;
        // The trolleys at the far end: the same table but for the rows the frame gives.
        Schnittkrafttabelle Cfern = C;
        if (fernstellung) anschlusskräfte(kt == 1 ? *sgr1fern : *sgr2fern, kt, d.hebel, Cfern);
        const Kombinationsplan plan{
            Nachweisteil::anschluss, d.hebel.krantyp, w.legende.hallenbetrieb, d.führung, kt,
            d.hebel.ktanschluss,     w.legende.fi2c};
        for (z.gruppe = 1; z.gruppe <= 3; ++z.gruppe) {
            const int16_t anzahl = kombinationsanzahl(plan, z.gruppe);
            // Stored before the skips below, so it can exceed the number of distinct running
            // numbers in kombinationen.
            ende.anzahl[static_cast<size_t>(z.gruppe)] = anzahl;
            if (anzahl == 0) continue;
            gruppenbeschleunigung(w, z);
            for (z.lfindex = 1; z.lfindex <= anzahl; ++z.lfindex) {
                if (!kombinationgebaut(plan, z.gruppe, z.lfindex)) continue;
                // One running number can yield several entries, which then differ in z.rolle.
                for (const Schräglaufrolle& rolle :
                     kombinationsvarianten(plan, z.gruppe, z.lfindex, fernstellung)) {
                    z.rolle = rolle;
                    // A reference, not a copy: the combination is built into C or Cfern itself.
                    Schnittkrafttabelle& T = rolle.katzen != 0 ? Cfern : C;
                    kombinationbauen(Nachweisteil::anschluss, w, z, T, 0);
                    // Must follow the building, since the row is chosen from the values just
                    // written.
                    z.kombizeile = kombinationszeile(T);
                    // Group 3 and running number 9 keep the factor of the combination before them,
                    // which is why z lives outside the loops.
                    if (z.gruppe != 3 && z.lfindex != 9)
                        z.richtungsfaktor = richtungsfaktor(z.kombizeile);
                    // The reference holds only until the next emplace_back, so k is completed
                    // within this pass.
                    Anschlusskombination& k = ende.kombinationen.emplace_back();
                    k.z = z;
                    k.C = T;
                    k.F = zeile(T, z.kombizeile);
                    k.geschraubt = d.anschlussart != 4;
                    // A bolted connection without factor tables stays marked as bolted but gets no
                    // bolt check. Bolts and welds are decided independently, so one combination
                    // can carry both.
                    if (k.geschraubt && v.schraubengültig) schraubenprüfen(d, v, k);
                    if (d.hebel.ktanschluss != 1 && d.nahtkennung == 0) nahtprüfen(d, k);
                }
            }
        }
    }
    return e;
}

}  // namespace torvel::solo::statik
