/*
 * Proves the two end carriages by building each planned load combination in the tables of sides A
 * and B, evaluating the stresses at the section's points and running the checks that the section
 * type calls for. kopfträgernachweisdaten fills the input from the record, and kopfträgerbeweis
 * then loops over carriage, group, running number and variant. Each side goes through seite, which
 * computes stresses and hands them to linien for the findings. A single Kombinationszustand runs
 * through all these loops, so their order is part of the result. The combinations are written into
 * the caller's own tables, which is why each side keeps a copy.
 */
#include "solo/compute/kopftraeger/Kopftraegerbeweis.h"

#include <cstddef>
#include <stdexcept>

#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

using core::Krantyp;

// Only the suspension carriage is proved at as many points as its section lists. The other types
// ignore indexe and use a fixed 6 (kttyp 3) or 4, which can exceed the points the section really
// has; seite handles that case.
int16_t kopfträgerpunkte(int16_t kttyp, core::Krantyp krantyp, int16_t indexe) {
    if (krantyp == Krantyp::einträgerHängekran) return indexe;
    return kttyp == 3 ? 6 : 4;
}

// linien takes its checks from this choice too, so a block added here needs a case in the switch
// there. A box before the 2025 edition, for example, gets vergleichsspannungausgabe3 and
// spannungsausgabe6 before the heading and beulausgabe1 after it.
Kopfträgerdruckfolge kopfträgerdrucker(int16_t kttyp, core::Krantyp krantyp, int16_t hkttyp,
                                       bool v2025) {
    using D = Kopfträgerdrucker;
    Kopfträgerdruckfolge f;
    // Here kttyp alone decides and hkttyp is ignored; further down, for the suspension carriage,
    // it is the reverse. The H-profile, kttyp 3, gets no weld block.
    if (krantyp != Krantyp::einträgerHängekran) {
        f.spannung.push_back(D::vergleichsspannungausgabe3);
        if (kttyp != 3) f.spannung.push_back(v2025 ? D::schubausgabe1 : D::spannungsausgabe6);
        f.beulen.push_back(kttyp != 3 ? D::beulausgabe1 : D::beulzeileausgabe);
        return f;
    }
    f.spannung.push_back(D::kopfträgerspannungsausgabe);
    // Kind 0 and kinds from 3 up have no weld block, yet the latter still share the buckling block
    // of kind 2 below.
    if (hkttyp == 1 || hkttyp == 2)
        f.spannung.push_back(v2025 ? D::schubausgabe2 : D::kopfträgerverhältnisausgabe);
    f.beulen.push_back(hkttyp == 0   ? D::beulzeileausgabe
                       : hkttyp == 1 ? D::beulnachweisausgabe
                                     : D::beulausgabe2);
    return f;
}

Stegbeulwerte hängebeulwerte(const Kopfträgerquerschnitt& q) {
    Stegbeulwerte b;
    b.krantyp = Krantyp::einträgerHängekran;
    b.fysteg1 = b.fysteg2 = q.fyktsteg;
    b.fygurt = q.fyktog;
    // Each flange is deducted with its own thickness: 300 high with flanges of 12 and 10 leaves
    // 278. The kind 2 panels and the I-section proof deduct the top flange twice instead, so the
    // heights differ when the flanges do.
    b.steghöhe = q.kthöhe - q.ogurtdickekt - q.ugurtdickekt;
    b.stegdicke1 = b.stegdicke2 = q.stegdickekt;
    b.lichteweite = q.KtrAS;
    b.gurtdicke = q.ogurtdickekt;
    b.gurtbreite = q.ktrbreite;
    b.steifenpunkt = static_cast<int16_t>(q.ehskt.size());
    return b;
}

namespace {

// Gathers section values and stresses in the one form the box and suspension checks share. n is
// the number of points to prove, not the number the section holds.
project::Kopfträgerprüfwerte prüfwerte(const Kopfträgernachweisdaten& d, int16_t n,
                                       const project::Punktspannungen& s) {
    const Kopfträgerquerschnitt& q = d.querschnitt;
    project::Kopfträgerprüfwerte w;
    w.sigma = s.σ;
    w.tau = s.τ;
    w.punktanzahl = n;
    w.hkttyp = d.hkttyp;
    w.fystegkt = q.fyktsteg;
    w.fystegaussenkt = q.fyktstegaussen;
    w.fyogurtkt = q.fyktog;
    w.fyktnaht = q.fyktnaht;
    w.ktnaht = q.ktnaht;
    w.ktnahttyp = q.ktnahttyp;
    w.stegdickekt = q.stegdickekt;
    w.stegaussenkt = q.stegaussenkt;
    w.ogurtdickekt = q.ogurtdickekt;
    w.ugurtdickekt = q.ugurtdickekt;
    w.steghöhekt = q.steghöhekt;
    w.schottbreitekt = q.schottbreitekt;
    return w;
}

// The finding of a proof that reads the stresses at points; none when the section lacks one.
template <class Beweis>
auto auspunkten(Beweis beweis) -> std::optional<decltype(beweis())> {
    // Only std::out_of_range turns into an empty result; any other exception still reaches the
    // caller.
    try {
        return beweis();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// The I-section proof of a rolled H-profile or a suspension end carriage of kind 0.
std::optional<project::Iprofilbeulergebnis> iprofil(const Kopfträgerquerschnitt& q,
                                                    const project::Punktspannungen& s) {
    // The web height comes from the top flange alone: 200 high with a 10 thick flange gives 180.
    // ugurtdickekt does not enter.
    const project::Iprofilbeulen p{0,
                                   q.fyktsteg,
                                   q.fyktog,
                                   q.kthöhe - 2 * q.ogurtdickekt,
                                   q.stegdickekt,
                                   q.ogurtdickekt,
                                   q.ktrbreite};
    return auspunkten([&] { return project::iprofilbeulen(p, s.σ, project::einträgerbeulen); });
}

// Runs the chosen checks for one side. Each case fills its own member, and the optionals of blocks
// not chosen stay empty, so a reader must test them before use.
Kopfträgerlinien linien(const Kopfträgernachweisdaten& d, int16_t n,
                        const project::Punktspannungen& s, bool nurmax) {
    const project::Kopfträgerprüfwerte w = prüfwerte(d, n, s);
    const project::Beulvariante& v = project::einträgerbeulen;
    const Kopfträgerdruckfolge f = kopfträgerdrucker(d.kttyp, d.krantyp, d.hkttyp, d.v2025);
    std::vector<Kopfträgerdrucker> blöcke = f.spannung;
    blöcke.insert(blöcke.end(), f.beulen.begin(), f.beulen.end());
    Kopfträgerlinien l;
    using D = Kopfträgerdrucker;
    for (const D p : blöcke) {
        switch (p) {
            case D::vergleichsspannungausgabe3:
                l.mises = project::kastenmisesbefund(w, nurmax);
                break;
            case D::kopfträgerspannungsausgabe:
                l.mises = project::hängekranmisesbefund(w, nurmax);
                break;
            case D::spannungsausgabe6:
            // Both ratio blocks fill the same member; the flag tells the check which of the two
            // section families it has. The shear blocks below work the same way.
            case D::kopfträgerverhältnisausgabe:
                l.verhältnis = project::kopfträgerverhältnisbefund(
                    w, p == D::kopfträgerverhältnisausgabe, nurmax);
                break;
            case D::schubausgabe1:
            case D::schubausgabe2:
                l.schub = project::kopfträgerschubbefund(w, p == D::schubausgabe2, nurmax);
                break;
            case D::beulausgabe1:
                l.beulen = project::kastenbeulbefund(w, v);
                break;
            case D::beulausgabe2: {
                // The web between both flanges, the top flange and the outer web over KtrAS.
                project::Kopfträgerprüfwerte h = w;
                // The two dimensions are changed in the copy h, so w keeps the section's own
                // steghöhekt and schottbreitekt.
                h.steghöhekt = d.querschnitt.kthöhe - 2 * d.querschnitt.ogurtdickekt;
                h.schottbreitekt = d.querschnitt.KtrAS;
                l.beulen = project::hängekranbeulbefund(h, v);
                break;
            }
            // Reached by the rolled H-profile as well as by suspension kind 0.
            case D::beulzeileausgabe:
                l.iprofil = iprofil(d.querschnitt, s);
                break;
            case D::beulnachweisausgabe:
                l.steg = auspunkten([&] { return stegbeulen(hängebeulwerte(d.querschnitt), s.σ); });
                break;
        }
    }
    return l;
}

// Takes the six force components from one row of T and turns them into point stresses and
// findings. T is copied into the result because the next combination overwrites the same rows of
// the caller's table.
Kopfträgerseite seite(const Kopfträgernachweisdaten& d, const Schnittkrafttabelle& T,
                      int16_t kombizeile, int16_t n, bool nurmax) {
    const project::Spannungspunkte& ehskt = d.querschnitt.ehskt;
    Kopfträgerseite e{T, project::Punktspannungen(static_cast<std::size_t>(n > 0 ? n : 0)), {}};
    // With too few points the stresses are not computed for any point, not just for the lacking
    // ones: an H-profile with 4 points listed keeps all 6 at zero. The checks below run even then.
    if (static_cast<int>(ehskt.size()) >= n) {
        project::Kraftkomponenten f{};
        for (int k = 0; k < 6; ++k) f[static_cast<std::size_t>(k)] = T(k, kombizeile);
        project::punktspannungen(f, ehskt, n, 0, e.s);
    }
    e.linien = linien(d, n, e.s, nurmax);
    return e;
}

}  // namespace

// The table arrays are indexed by carriage number, so element 0 is never touched. The tables must
// already hold the load cases when this is called.
Kopfträgerbeweis kopfträgerbeweis(const Kopfträgernachweisdaten& d, const Kombinationswerte& w,
                                  Schnittkrafttabelle (&sgrktA)[3],
                                  Schnittkrafttabelle (&sgrktB)[3], bool nurmax,
                                  Fernlastfälle fern) {
    Kopfträgerbeweis e;
    e.punkte = kopfträgerpunkte(d.kttyp, d.krantyp, d.indexe);
    // The state goes on from one end carriage to the next.
    Kombinationszustand z;
    for (int16_t kt = 1; kt <= 2; ++kt) {
        // A carriage not chosen keeps gewählt false and an empty list, and its tables are not
        // rewritten.
        if (d.Ktwahl != 0 && d.Ktwahl != kt) continue;
        Kopfträgerende& ende = e.enden[static_cast<std::size_t>(kt)];
        ende.gewählt = true;
        Schnittkrafttabelle& A = sgrktA[kt];
        Schnittkrafttabelle& B = sgrktB[kt];
        const Kombinationsplan plan{Nachweisteil::kopfträger,
                                    d.krantyp,
                                    w.legende.hallenbetrieb,
                                    d.führung,
                                    kt,
                                    0,
                                    w.legende.fi2c};
        for (z.gruppe = 1; z.gruppe <= 3; ++z.gruppe) {
            // Has to follow the change of group and precede its combinations, as it works on the
            // state that they are built from.
            gruppenbeschleunigung(w, z);
            const int16_t anzahl = kombinationsanzahl(plan, z.gruppe);
            // Counts running numbers, not entries of kombinationen. Numbers that are not built are
            // included, and one with two variants counts once: 9 numbers, all built, one of them
            // twice, give 9 here but 10 entries.
            ende.anzahl[static_cast<std::size_t>(z.gruppe)] = anzahl;
            for (z.lfindex = 1; z.lfindex <= anzahl; ++z.lfindex) {
                if (!kombinationgebaut(plan, z.gruppe, z.lfindex)) continue;
                // The last argument is true only when both far tables are given; a single one
                // counts as none.
                for (const Schräglaufrolle& rolle : kombinationsvarianten(
                         plan, z.gruppe, z.lfindex, fern.A != nullptr && fern.B != nullptr)) {
                    z.rolle = rolle;
                    // A katzen other than 0 selects the far tables through fern's pointers, so
                    // such a variant requires that they are set.
                    Schnittkrafttabelle& TA = rolle.katzen != 0 ? (*fern.A)[kt] : A;
                    Schnittkrafttabelle& TB = rolle.katzen != 0 ? (*fern.B)[kt] : B;
                    // Both sides are built on the same state, A first, and the z stored below is
                    // the one left after B.
                    kombinationbauen(Nachweisteil::kopfträger, w, z, TA, 1);
                    kombinationbauen(Nachweisteil::kopfträger, w, z, TB, 2);
                    // The row is picked from side A and applied to B as well, so both sides are
                    // always proved in the same row.
                    z.kombizeile = kombinationszeile(TA);
                    // For group 3 and running number 9 the factor is not set here and z keeps the
                    // value it has.
                    if (z.gruppe != 3 && z.lfindex != 9)
                        z.richtungsfaktor = richtungsfaktor(z.kombizeile);
                    // z is stored by value, since the loop goes on changing it.
                    ende.kombinationen.push_back({z, seite(d, TA, z.kombizeile, e.punkte, nurmax),
                                                  seite(d, TB, z.kombizeile, e.punkte, nurmax)});
                }
            }
        }
    }
    return e;
}

// Flattens the record into the proof's input. Buffer stroke aside, everything comes from k, so the
// record must be complete by then.
Kopfträgernachweisdaten kopfträgernachweisdaten(const Statikkontext& k, float pufferweg) {
    Kopfträgernachweisdaten d;
    d.Ktwahl = k.Ktwahl;
    d.krantyp = k.krantyp;
    d.KtAsymm = k.KtAsymm;
    d.führung = k.führung;
    d.anzahlkatzen = k.anzahlkatzen;
    kopieren(k.radort, d.radort);
    d.kttyp = k.kt.hprofil ? 3 : 0;
    // For a suspension carriage this becomes the number of points proved, so the size test in
    // seite holds there by construction.
    d.indexe = static_cast<int16_t>(k.kt.ehskt.size());
    d.hkttyp = k.kt.hkttyp;
    d.v2025 = k.v2025;
    Kopfträgerquerschnitt& q = d.querschnitt;
    q.ehskt = k.kt.ehskt;
    q.ktnaht = k.kt.ktnaht;
    q.ktnahttyp = k.kt.ktnahttyp;
    q.stegdickekt = k.kt.stegdickekt;
    q.stegaussenkt = k.kt.stegaussenkt;
    q.ogurtdickekt = k.kt.ogurtdickekt;
    q.ugurtdickekt = k.kt.ugurtdickekt;
    q.steghöhekt = k.kt.steghöhekt;
    q.schottbreitekt = k.kt.schottbreitekt;
    q.ktrbreite = k.kt.ktrbreite;
    q.kthöhe = k.kt.kthöhe;
    q.KtrAS = k.kt.KtrAS;
    // The yield strengths lie on the record itself under other names, while the weld limit
    // fyktnaht lies with the carriage data k.kt.
    q.fyktog = k.fyogurtkt;
    q.fyktsteg = k.fystegkt;
    q.fyktug = k.fyugurtkt;
    q.fyktstegaussen = k.fystegaussenkt;
    q.fyktnaht = k.kt.fyktnaht;
    d.pufferweg = pufferweg;
    d.umaxka = k.antrieb.umaxka;
    return d;
}

}  // namespace torvel::solo::statik
