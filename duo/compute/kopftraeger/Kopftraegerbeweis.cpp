/*
 * Runs the static proof of the crane's end carriages, from chapter data to stresses and verdicts
 * for each load-combination slot. kopfträgerdaten fills the inputs; kopfträgerbeweis computes the
 * buffer impacts first, since the basic forces and the C4 slots need them, and then hands one
 * Beweis object the chosen end carriages in turn. For each of them the basic rows are formed once,
 * then every slot's evaluator writes the design rows of the shared table and durchgang copies them
 * out with their stresses and findings. The accelerations, the buffer factor and the sign are
 * members that outlive a slot, so the order of end carriages, groups and slots is part of the
 * result.
 */
#include "duo/compute/kopftraeger/Kopftraegerbeweis.h"

#include <algorithm>

#include "duo/compute/anschluss/Anschluss.h"
#include "duo/compute/kastenbeulgruppe/Kastenbeulgruppe.h"
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kopftraeger/Kopftraegerkraefte.h"
#include "duo/compute/kopftraegerpuffer/Kopftraegerpuffer.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "duo/compute/punktspannungen/Punktspannungen.h"
#include "duo/compute/statik/Statik.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Legendenfaktoren.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

using project::gruppeA;
using project::gruppeB;
using project::gruppeC;

// nummer is the running position within the group, not the number of the combination: slot 9 of
// group B is B5, and slots 3 and 4 of group C are both C3.
struct Slot {
    int16_t gruppe, nummer;
};

// Works through one end carriage after the other on shared members. It holds references to the
// inputs and the buffer results, so both must outlive it.
class Beweis {
  public:
    Beweis(const Kopfträgerbeweisdaten& d, core::Krantyp krantyp, int16_t punktanzahl, bool nurmax,
           bool v2025, const Kopfträgerpuffer& p)
        : d_(d),
          krantyp_(krantyp),
          punktanzahl_(punktanzahl),
          nurmax_(nurmax),
          v2025_(v2025),
          p_(p) {}

    Kopfträgerende endträger(int n);

  private:
    void gruppe(int16_t g, Kopfträgerende& ende);
    bool auswerten(const Slot& s);
    Kopfträgerdurchgang durchgang(const Slot& s, int r, bool erster);
    Kopfträgerlinien linien(const project::Punktspannungen& s) const;
    project::Kopfträgerprüfwerte prüfwerte(const project::Punktspannungen& s) const;
    project::Kopfträgermisesbefund mises(const project::Punktspannungen& s) const;
    project::Punktspannungen spannungen(const Kopfträgertafel& T, int r, int16_t k) const;
    void schräglaufhülle(const Kombinationsdaten& k);
    Kastenbeulwerte kastenwerte() const;

    // The trolleys that exist: every sum runs over anzahlkatzen of them.
    std::span<const project::Katzwerte> katzen() const {
        // The clamp comes before the size is used, so a negative count gives an empty span rather
        // than a huge one. The second limit keeps first() within the list: a count of 3 with only
        // 2 trolleys held gives 2.
        const auto n = static_cast<std::size_t>(std::clamp<int>(d_.anzahlkatzen, 0, 3));
        return d_.katzen.first(std::min(n, d_.katzen.size()));
    }
    // Serves the evaluators of groups A and B; those of group C take the same values as single
    // arguments.
    Kombinationsdaten kombination() const {
        return {katzen(), d_.risikobeiwert, d_.antrieb.fi5kr, d_.klassenfaktor};
    }

    const Kopfträgerbeweisdaten& d_;
    core::Krantyp krantyp_;
    int16_t punktanzahl_;
    bool nurmax_, v2025_;
    const Kopfträgerpuffer& p_;
    int n_ = 1;
    // Working table: the basic rows stay for the whole end carriage, while rows 14 and 15 are
    // overwritten slot by slot. A pass must therefore be copied out before the next evaluator
    // runs.
    Kopfträgertafel T_;
    // The basic rows with the flange of rail 2 guiding and, for wheel flanges, of rail 1.
    std::vector<Kopfträgertafel> führungsrollen_;
    // Carried from slot to slot, group to group and end carriage to end carriage.
    float a1_ = 0, ag_ = 0, a2_ = 0, prüflastbeschleunigung_ = 0, stoßfaktor_ = 0;
    float vorzeichen_ = 1;
};

Kopfträgerende Beweis::endträger(int n) {
    n_ = n;
    Kopfträgerlasten l;
    // The frame numbers its sides the other way round: end carriage 1 takes side 2, and end
    // carriage 2 takes side 1.
    l.rahmenseite = static_cast<int16_t>(3 - n);
    l.anzahlkatzen = d_.anzahlkatzen;
    l.psikt = d_.psikt;
    l.katzpufferkraft = p_.katzpufferkraft;
    l.pufferverzögerung = p_.pufferverzögerung;
    l.pufferkraft = p_.pufferkraft;
    l.gesamtmasse = d_.gesamtmasse;
    l.gesamtlastmasse = d_.gesamtlastmasse;
    l.starreführung = d_.antrieb.starreführung;
    l.führung = d_.führung;
    l.span = d_.span;
    l.krantyp = krantyp_;
    // Without this the skewing variants of the previous end carriage would take part in the
    // envelope of this one.
    führungsrollen_.clear();
    if (d_.rahmen != nullptr) {
        // Wheel flanges (führung 0) give two variants, rail 2 first and then rail 1; guide rollers
        // give the single pass with 2. The descending order makes rail 2 the front element that is
        // used below.
        for (int16_t schiene = 2; schiene >= (d_.führung == 0 ? 1 : 2); --schiene) {
            l.führungsschiene = schiene;
            kopfträgerschnittkräfte(l, *d_.rahmen, d_.schräglaufkraft, T_);
            führungsrollen_.push_back(T_);
        }
        // After the loop T_ holds the variant computed last, which is rail 1 for wheel flanges.
        // All slots but skewing work on the rail 2 variant, so it is put back here.
        T_ = führungsrollen_.front();
    }
    Kopfträgerende ende;
    ende.n = n;
    // Copied before the groups run, so that the reported basic table carries no design rows of a
    // combination.
    ende.T = T_;
    for (int16_t g = gruppeA; g <= gruppeC; ++g) gruppe(g, ende);
    return ende;
}

void Beweis::gruppe(int16_t g, Kopfträgerende& ende) {
    const project::Antriebswerte& w = d_.antrieb;
    // Groups A and C use the plain drive values. They are set again for C because B may have
    // replaced them with wind-dependent ones.
    if (g != gruppeB) {
        a1_ = w.acc;
        ag_ = w.beschleunigung;
    } else if (!d_.ohnewind) {
        const project::Fahrbeschleunigungen b =
            project::antriebsbeschleunigung(w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems,
                                            d_.windkraft, d_.gesamtmasse, d_.gesamtlastmasse);
        a1_ = b.a1, ag_ = b.a, a2_ = b.a2;
    } else {
        // In a hall only a2_ is cleared; a1_ and ag_ keep the values group A has just set, which
        // is why A has to run before B.
        a2_ = 0;
    }
    const int16_t letzter = g == gruppeA ? 3 : g == gruppeB ? 9 : 8;
    for (int16_t nr = 1; nr <= letzter; ++nr) {
        const Slot s{g, nr};
        if (!auswerten(s)) continue;
        ende.durchgänge.push_back(durchgang(s, zeile14, true));
        // Groups A and B prove both design rows. In group C only slot 5, the crane on its buffers,
        // fills row 15; for the others that row still holds an earlier slot's forces, so a second
        // pass would prove the wrong ones.
        if (g != gruppeC || nr == 5) ende.durchgänge.push_back(durchgang(s, zeile15, false));
    }
}

// Runs the slot's evaluator; false for a slot that is left out.
bool Beweis::auswerten(const Slot& s) {
    const Kombinationsdaten k = kombination();
    const project::Antriebswerte& w = d_.antrieb;
    const auto n = d_.anzahlkatzen;
    const float gn = d_.risikobeiwert;
    if (s.gruppe == gruppeA) {
        if (s.nummer == 1) kombiA1Kopfträger(k, T_, w.acc);
        if (s.nummer == 3) kombiA3Kopfträger(k, T_, w.beschleunigung);
        // Slot 2 of group A has no evaluator and yields no pass.
        return s.nummer != 2;
    }
    // B1 and B3 need wind and drop out in a hall; skewing in slot 9 is evaluated either way. All
    // other numbers up to 9 are left out.
    if (s.gruppe == gruppeB) {
        if (s.nummer == 1 && !d_.ohnewind)
            kombiB1Kopfträger(k, T_, a1_, a2_);
        else if (s.nummer == 3 && !d_.ohnewind)
            kombiB3Kopfträger(k, T_, ag_, a2_);
        else if (s.nummer == 9)
            schräglaufhülle(k);
        else
            return false;
        return true;
    }
    // Slots map to combinations as 1 to C1, 3 and 4 to C3, 5 and 6 to C4, 7 to C6 and 8 to C7.
    // Slot 2 falls to the default and is left out.
    switch (s.nummer) {
        case 1:
            // Shared with the girder and wheel proofs: C1 when the trolleys' φ2,C sum up.
            if (!mitC1(katzen())) return false;
            kombiC1Kopfträger(n, T_, katzen(), gn);
            return true;
        case 3:
            // The static test load has no inertia. The reset also clears the dynamic value left by
            // the previous end carriage, which durchgang would otherwise report.
            prüflastbeschleunigung_ = 0;
            // The braces fill Prüflast by position: halle, fi5, e, a3, variante. The wind row
            // keeps its default 11.
            kombiC3Kopfträger(n, T_, katzen(), {d_.ohnewind, w.fi5kr, d_.statischeprüflast, 0, 1},
                              gn);
            return true;
        case 4: {
            // The drive force for the normal masses is spread over the mass with test load. With
            // 10000 kg crane, 10000 kg load, factor 1.25 and 0.2 m/s², the force is 20000 · 0.2 =
            // 4000 N, the mass 22500 kg and the acceleration about 0.178 m/s². A total of zero or
            // less gives 0 instead of a division by zero.
            const double m = d_.gesamtmasse + d_.gesamtlastmasse;
            const double nenner = d_.gesamtmasse + d_.gesamtlastmasse * d_.dynamischeprüflast;
            prüflastbeschleunigung_ =
                nenner > 0 ? static_cast<float>(m * w.beschleunigung / nenner) : 0.0f;
            kombiC3Kopfträger(
                n, T_, katzen(),
                {d_.ohnewind, w.fi5kr, d_.dynamischeprüflast, prüflastbeschleunigung_, 2}, gn);
            return true;
        }
        case 5:
            // durchgang reports ag_ as accB, so the buffer deceleration has to stand here before
            // the pass is made. It remains for slots 6 to 8, until group A of the next end
            // carriage sets ag_ again.
            ag_ = p_.pufferverzögerung;
            kombiC4Kopfträger(T_, p_.fi7kr, n, gn);
            stoßfaktor_ = p_.fi7kr;
            return true;
        case 6:
            kombiC4Kopfträger2(T_, p_.fi7ka, n, gn);
            stoßfaktor_ = p_.fi7ka;
            return true;
        case 7:
            kombiC6Kopfträger(n, T_, w.fi5kr, katzen(), w.notverz, gn);
            return true;
        case 8:
            kombiC7Kopfträger(n, T_, w.fiL, gn);
            return true;
        default:
            return false;
    }
}

Kopfträgerdurchgang Beweis::durchgang(const Slot& s, int r, bool erster) {
    Kopfträgerdurchgang p;
    p.gruppe = s.gruppe;
    p.nummer = s.nummer;
    p.zeile = r;
    p.erster = erster;
    const bool r14 = r == zeile14;
    // The direction sign of the legend's accelerations; slots that name no direction keep
    // the sign of the pass before.
    if (s.gruppe != gruppeC) {
        // Group A has + in row 14 and − in row 15, group B the reverse. Slot 9 keeps the last
        // sign: + after B3 row 15, but − in a hall, where A3 row 15 was the last pass to set it.
        if (s.nummer != 9) vorzeichen_ = ((s.gruppe == gruppeA) == r14) ? 1.0f : -1.0f;
    } else if (s.nummer == 5) {
        vorzeichen_ = r14 ? -1.0f : 1.0f;
    }
    // Slot 1 always counts as starting; elsewhere the governing acceleration must equal the
    // starting one exactly, as both are copied or computed values compared without tolerance.
    p.anfahren = s.nummer == 1 || ag_ == a1_;
    const project::Antriebswerte& w = d_.antrieb;
    p.fi7 = stoßfaktor_;
    p.accA = vorzeichen_ * (s.nummer == 1 ? w.acc : w.beschleunigung);
    p.accB = vorzeichen_ * (s.nummer == 1 ? a1_ : ag_);
    p.accprobe = prüflastbeschleunigung_;
    // A full copy, because the next slot overwrites the design rows in T_.
    p.T = T_;
    for (int16_t k = 1; k <= 5; ++k)
        p.spannungen[static_cast<std::size_t>(k)] = spannungen(T_, r, k);
    if (s.gruppe == gruppeC && s.nummer == 6) {
        // With guide rollers on one side, the end carriage whose number is 3 − führung is not
        // proved: führung 2 skips end carriage 1, führung 1 skips end carriage 2. With wheel
        // flanges (0) both are proved. A skipped pass still returns its forces and stresses, but
        // neither buffer travel nor lines.
        p.geprüft = d_.führung != 3 - n_;
        if (p.geprüft)
            p.pufferweg = {p_.pufferwegkatze, w.umaxka, true,
                           project::pufferwegprüfen(p_.pufferwegkatze, w.umaxka)};
    }
    if (s.gruppe == gruppeC && s.nummer == 5)
        p.pufferweg = {p_.pufferwegkran, w.uMax, false,
                       project::pufferwegprüfen(p_.pufferwegkran, w.uMax)};
    if (!p.geprüft) return p;
    // Sections that the report leaves out keep an empty entry, though their stresses were computed
    // above. Readers must test the optional first.
    for (int k = 1; k <= 5; ++k)
        if (kopfträgerabschnittgezeigt(krantyp_, nurmax_, k))
            p.linien[static_cast<std::size_t>(k)] =
                linien(p.spannungen[static_cast<std::size_t>(k)]);
    return p;
}

// The stresses at the points of section k from row r of T.
project::Punktspannungen Beweis::spannungen(const Kopfträgertafel& T, int r, int16_t k) const {
    const int16_t n = punktanzahl_;
    // The list has room for at least 8 points even when fewer are evaluated; only n is passed on
    // as the number to compute.
    project::Punktspannungen sp(static_cast<std::size_t>(std::max<int16_t>(n, 8)));
    punktspannungenkopfträger(T, static_cast<int16_t>(r), k,
                              project::schnittpunkte(d_.ehskt, d_.ehsktöffnung, k), n, sp);
    return sp;
}

// How far the lines of a section go: beyond every passing section one that fails a line,
// else its largest von Mises share of fRd.
float auslastung(const Kopfträgerlinien& l) {
    float u = 0;
    // Points marked invalid or without a positive design strength are passed over, which also
    // avoids dividing by zero. If none is left, the share stays 0.
    for (const project::Kopfträgermisespunkt& q : l.mises.punkte)
        if (q.gültig && q.fRd > 0) u = std::max(u, q.svm / q.fRd);
    const bool versagt = l.mises.versagt || l.nahtversagt() || (l.iprofil && l.iprofil->versagt) ||
                         (l.kasten && l.kasten->versagt) || (l.felder && l.felder->versagt);
    // The offset lifts a failing section above passing ones: a failed weld at a stress share of
    // 0.70 gives 1000.70 and beats a passing variant at 0.98. Among failing variants the larger
    // share still decides.
    return versagt ? u + 1000 : u;
}

// Skewing B5. With wheel flanges either rail's flange can guide, and a crane skews either
// way: each section takes, in each pass, the variant whose lines go furthest, so that a
// variant failing a line is the one proved.
void Beweis::schräglaufhülle(const Kombinationsdaten& k) {
    std::array<std::array<float, 2>, 6> grösste{};
    // Starting below 0 lets the first variant be taken even when its share is 0; starting at 0
    // would leave the previous slot's forces in the design rows.
    for (auto& g : grösste) g.fill(-1);
    for (const Kopfträgertafel& grund : führungsrollen_)
        for (const float sinn : {1.0f, -1.0f}) {
            // A fresh copy for each direction, since the evaluator writes into the table it is
            // given and the basic variant is needed again for the opposite sense.
            Kopfträgertafel V = grund;
            kombiB5Kopfträger(k, V, sinn);
            for (int16_t a = 1; a <= 5; ++a)
                for (const int r : {zeile14, zeile15}) {
                    const float u = auslastung(linien(spannungen(V, r, a)));
                    float& g = grösste[static_cast<std::size_t>(a)][r == zeile14 ? 0 : 1];
                    // On equal shares the earlier variant stays, so rail 2 with positive sense has
                    // precedence.
                    if (u <= g) continue;
                    g = u;
                    // All components come from the same variant, so the forces of one section and
                    // row belong together. Neighbouring sections, or rows 14 and 15 of one
                    // section, may stem from different variants.
                    for (int c = 0; c < komponenten; ++c) T_(a, r, c) = V(a, r, c);
                }
        }
}

project::Kopfträgerprüfwerte Beweis::prüfwerte(const project::Punktspannungen& s) const {
    // Starts from the fixed plate, strength and weld values and puts in the stresses of this pass;
    // the type is taken from the proof data, as in the line values kopfträgerbeweis returns.
    project::Kopfträgerprüfwerte w = d_.linien;
    w.sigma = s.σ;
    w.tau = s.τ;
    w.hkttyp = d_.hkttyp;
    return w;
}

project::Kopfträgermisesbefund Beweis::mises(const project::Punktspannungen& s) const {
    return core::hängekran(krantyp_) ? project::hängekranmisesbefund(prüfwerte(s), nurmax_)
                                     : project::kastenmisesbefund(prüfwerte(s), nurmax_);
}

// The blocks the chapter prints for a section with the stresses s.
Kopfträgerlinien Beweis::linien(const project::Punktspannungen& s) const {
    const project::Kopfträgerprüfwerte w = prüfwerte(s);
    // Filled by position, so the order of strengths, web height, thicknesses and flange width must
    // follow the declaration of Iprofilbeulen.
    const project::Iprofilbeulen profil{
        0, w.fystegkt, w.fyogurtkt, w.steghöhekt, w.stegdickekt, w.ogurtdickekt, d_.ktrbreite};
    Kopfträgerlinien l;
    l.mises = mises(s);
    if (core::hängekran(krantyp_)) {
        // Only types 1 and 2 get weld lines. For buckling, type 0 is treated as an I-section, type
        // 1 as a box group, and every other type by panels.
        if (d_.hkttyp == 1 || d_.hkttyp == 2) {
            if (v2025_)
                l.schub = project::kopfträgerschubbefund(w, true, nurmax_);
            else
                l.verhältnis = project::kopfträgerverhältnisbefund(w, true, nurmax_);
        }
        if (d_.hkttyp == 0)
            l.iprofil = project::iprofilbeulen(profil, s.σ);
        else if (d_.hkttyp == 1)
            l.kasten = kastenbeulen(kastenwerte(), s.σ, krantyp_);
        else
            l.felder = project::hängekranbeulbefund(w, project::zweiträgerbeulen);
        return l;
    }
    // Six points mark the rolled H-profile: it gets the I-section buckling check and returns
    // before the weld lines. The number is the one in the line values, not punktanzahl_.
    if (d_.linien.punktanzahl == 6) {
        l.iprofil = project::iprofilbeulen(profil, s.σ);
        return l;
    }
    if (v2025_)
        l.schub = project::kopfträgerschubbefund(w, false, nurmax_);
    else
        l.verhältnis = project::kopfträgerverhältnisbefund(w, false, nurmax_);
    l.felder = project::kastenbeulbefund(w, project::zweiträgerbeulen);
    return l;
}

// The box group of a suspension crane's end carriage of type 1.
Kastenbeulwerte Beweis::kastenwerte() const {
    const project::Kopfträgerprüfwerte& w = d_.linien;
    Kastenbeulwerte k;
    k.fysteg = k.fysteg2 = w.fystegkt;
    k.fyog = w.fyogurtkt;
    k.steghöhe = w.steghöhekt;
    // The box is entered with equal webs: one thickness serves both webs and the profile web, just
    // as one yield strength serves both webs above.
    k.stegdicke = k.steg2dicke = k.profilstegdicke = w.stegdickekt;
    k.schottbreite = w.schottbreitekt;
    k.ogurtdicke = w.ogurtdickekt;
    k.npu = w.punktanzahl;
    k.qtyp = 1;
    k.ogurtbreite = d_.ktrbreite;
    return k;
}

}  // namespace

bool kopfträgerabschnittgezeigt(core::Krantyp krantyp, bool nurmax, int p) {
    return !(nurmax && p == 3 && krantyp != Krantyp::zweiträgerAchtrad);
}

Kopfträgerpuffer kopfträgerpuffer(const Kopfträgerbeweisdaten& d) {
    Puffereingabe e;
    e.antrieb = d.antrieb;
    e.span = d.span;
    e.anzahlkatzen = d.anzahlkatzen;
    e.katzmasse = d.katzmasse;
    e.lastwert = d.lastwert;
    // Only the wheel positions of end carriage 1 enter the buffer calculation; its single result
    // is used for both end carriages.
    for (std::size_t t = 0; t < e.radort.size(); ++t) e.radort[t] = d.radort[t][1];
    e.gesamtkatzmasse = d.gesamtkatzmasse;
    e.gesamtmasse = d.gesamtmasse;
    e.gesamtlastmasse = d.gesamtlastmasse;
    return kopfträgerpuffer(e);
}

void kopfträgerdaten(const Statikdaten& d, const Statikrechnung& r, int16_t ktwahl,
                     Kopfträgerlauf& l) {
    Kopfträgerbeweisdaten& k = l.daten;
    const Statikkopfträger& kt = d.kt;
    // At most three trolleys fit the array; with fewer, the remaining entries are not written
    // here.
    const std::size_t n = std::min<std::size_t>(d.katzen.katzen.size(), 3);
    std::copy_n(d.katzen.katzen.begin(), n, l.katzen.begin());
    // Points into the run record, so the frame tables must exist already and r must outlive the
    // proof that reads them.
    k.rahmen = &r.tabellen->kopfträgerschnittkräfte;
    k.ktwahl = ktwahl;
    k.span = d.stützweite;
    k.anzahlkatzen = d.kran.anzahlkatzen;
    // The span views the array inside l itself, so l must stay alive and in place while the data
    // are used. It covers all three entries; Beweis cuts it to the number of trolleys.
    k.katzen = std::span<const project::Katzwerte>(l.katzen.data(), l.katzen.size());
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t e = 1; e <= 2; ++e)
            for (std::size_t w = 1; w <= 2; ++w) k.radort[t][e][w] = l.katzen[t].radort[w][e];
        k.katzmasse[t] = l.katzen[t].katzmasse;
        k.lastwert[t] = l.katzen[t].lastwert;
    }
    k.führung = d.führung;
    k.klassenfaktor = d.basis.klassenfaktor;
    k.risikobeiwert = d.basis.risikobeiwert;
    k.statischeprüflast = d.basis.prüflaststatisch;
    k.dynamischeprüflast = d.basis.prüflastdynamisch;
    k.ohnewind = d.basis.halle;
    k.windkraft = r.windgesamt;
    k.gesamtkatzmasse = d.summen.gesamtkatzmasse;
    k.gesamtmasse = d.summen.gesamtmasse;
    k.gesamtlastmasse = d.summen.gesamtlastmasse;
    k.antrieb = d.antrieb;
    k.schräglaufkraft = statikschräglauf(d, r);
    k.hkttyp = kt.hkttyp;
    k.ehskt = kt.ehskt;
    k.ehsktöffnung = kt.ehsktöffnung;
    k.psikt = kt.psikt;
    k.ktrbreite = static_cast<float>(core::hängekran(d.krantyp) ? kt.hktbreite : kt.ktrbreite);
    project::Kopfträgerprüfwerte& w = k.linien;
    w.punktanzahl = kt.npukt;
    w.hkttyp = kt.hkttyp;
    w.fystegkt = d.fyktsteg;
    w.fystegaussenkt = d.fyktaussen;
    w.fyogurtkt = d.fyktog;
    w.fyktnaht = kt.fyktnaht;
    w.ktnaht = kt.ktnaht;
    w.ktnahttyp = kt.ktnahttyp;
    w.stegdickekt = kt.stegdickekt;
    w.stegaussenkt = kt.stegaussenkt;
    w.ogurtdickekt = kt.ogurtdickekt;
    w.ugurtdickekt = kt.ugurtdickekt;
    w.steghöhekt = kt.steghöhekt;
    w.schottbreitekt = core::hängekran(d.krantyp) ? kt.KtrAS : kt.schottbreitekt;
}

Kopfträgerbeweis kopfträgerbeweis(const Kopfträgerbeweisdaten& d, core::Krantyp krantyp,
                                  int16_t punktanzahl, bool nurmax, bool v2025) {
    Kopfträgerbeweis b;
    b.puffer = kopfträgerpuffer(d);
    b.linien = d.linien;
    b.linien.hkttyp = d.hkttyp;
    // One object serves both end carriages and keeps a reference to b.puffer, which therefore has
    // to be filled before the first endträger call.
    Beweis beweis(d, krantyp, punktanzahl, nurmax, v2025, b.puffer);
    // The list holds only the chosen end carriages: with ktwahl 2 the single entry at index 0 is
    // end carriage 2, so identify an entry by its n and not by its index.
    for (int n = 1; n <= 2; ++n)
        if (d.ktwahl == 0 || d.ktwahl == n) b.enden.push_back(beweis.endträger(n));
    return b;
}

}  // namespace torvel::duo::statik
