/*
 * Evaluates one candidate design: material lookup, section values, loads, accelerations and buffer
 * forces, then the proofs for each load case, ending in a penalty and a cost. BEWERTE drives this
 * path and keeps its intermediate results in the caller's Bewertungskontext, where each step reads
 * what earlier ones left, so two evaluations must not use one context at the same time. The
 * penalty form gathers violations across the proofs, while the other forms stop at the first
 * failed one. WSTUGCHECK runs the same evaluation on a variant of a finished design.
 */
#include "optimiser/solo/SoloBewertung.h"

#include <algorithm>
#include <cmath>

#include "core/Krantyp.h"
#include "optimiser/common/Funktional.h"
#include "optimiser/common/Nahtgut.h"
#include "optimiser/common/Pruefform.h"
#include "optimiser/common/Steifenstrafe.h"
#include "optimiser/common/Werkstoffsuche.h"
#include "optimiser/solo/SoloLauf.h"
#include "sectionengine/TORVELCALCEFORM.h"
#include "statics/Flanschbiegung.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::solo {

bool WSTWERT(const Materialtabellen& m, int gruppe, int wahl, float dicke, float breite, float& fy,
             float& kostenfaktor) {
    // The choice is a 1-based index into tables of ten; anything else makes the candidate invalid
    // instead of reading outside them.
    if (wahl < 1 || wahl > 10) return false;
    // Group 2 takes the second pair of tables, any other group the first. Both pairs only mark a
    // start and a row count within the one shared materialwerte.
    const bool unten = gruppe == 2;
    const int anfang = unten ? m.materialanfang2(wahl) : m.materialanfang1(wahl);
    const int zeilen = unten ? m.materialzeilen2(wahl) : m.materialzeilen1(wahl);
    return werkstoffzeile(m.materialwerte, anfang, zeilen, dicke, breite, fy, kostenfaktor);
}

void laufkonstanten(const Auftragswertesatz& a, float schottdicke, float schottabstand,
                    float gammasug, Bewertungsregeln& r) {
    // Six arguments select the overload that returns Laufkonstanten, so this is no recursion.
    const Laufkonstanten c =
        laufkonstanten(a.kragarm1, a.spannweite, a.kragarm2, schottdicke, schottabstand, gammasug);
    r.eigengewichtsfaktor = c.eigengewichtsfaktor;
    r.schottgewichtsfaktor = c.schottgewichtsfaktor;
    r.fyfaktor = c.fyfaktor;
    r.fydickfaktor = c.fydickfaktor;
}

namespace {

// The report's local bending of the bottom flange under each trolley's wheels (box flanges);
// a trolley whose geometry the formulas cannot take counts 0, as in the report.
void ermüdungsflansch(const Auftragswertesatz& a, const Entwurf& e, float zwbieg,
                      Nachweiswerte& n) {
    n.ermsxsteg = n.ermsysteg = n.ermsxrand = 0;
    for (int k = 1; k <= a.katzenzahl; ++k) {
        project::Flanschgeometrie g;
        g.n = a.radrand(k);
        g.t = e.TU, g.b = e.BU, g.s = e.TS1, g.a = e.AS, g.l = zwbieg;
        const auto f = project::flanschbiegungrechnen(false, g);
        const project::Flanschspannungen s = f.value_or(project::Flanschspannungen{});
        // Starting from 0, the maximum can never become negative and the minimum never positive.
        // Trolleys with sigmax0 of 30, 45 and 20 leave 45; sigmay0 of -50 and -35 leaves -50.
        n.ermsxsteg = std::max(n.ermsxsteg, s.sigmax0);
        n.ermsysteg = std::min(n.ermsysteg, s.sigmay0);
        n.ermsxrand = s.sigmax2;
    }
}

}  // namespace

// Reads the web height and cost factors from the context, so werkstoffe must have succeeded there
// for the same design first.
float kosten(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e,
             const Bewertungskontext& k) {
    return testaufwand(r.tanstegwinkel, r.schottgewichtsfaktor, a.spannweite, k.steghoehe, e,
                       k.kostenfaktorug, k.kostenfaktorog, k.kostenfaktorsteg);
}

bool werkstoffe(const Bewertungsregeln& r, const Entwurf& e, Bewertungskontext& k) {
    // Set before the lookups because the web's row is chosen by this height. With HS = 1000 and a
    // cosine of 0.98 it is 980.
    k.steghoehe = e.HS * r.cosstegwinkel;
    // The web shares the top flange's material choice, index 7; only the bottom flange has its
    // own, index 8. The chain stops at the first failed lookup, leaving the remaining values in
    // the context from an earlier candidate.
    return WSTWERT(r.material, 2, e.index(8), e.TU, e.BU, k.fyug, k.kostenfaktorug) &&
           WSTWERT(r.material, 1, e.index(7), e.TO, e.BO, k.fyog, k.kostenfaktorog) &&
           WSTWERT(r.material, 1, e.index(7), e.TS1, k.steghoehe, k.fysteg, k.kostenfaktorsteg);
}

float nahtwerkstoff(const Bewertungsregeln& r, const Entwurf& e) {
    const Materialtabellen& m = r.material;
    const auto nenn = [&](bool unten, int wahl) {
        // Keeps an invalid choice from indexing the tables. BEWERTE gets here only after
        // werkstoffe has rejected such choices.
        if (wahl < 1 || wahl > 10) return 0.0f;
        return unten ? nennstreckgrenze(m.materialwerte, m.materialanfang2(wahl),
                                        m.materialzeilen2(wahl))
                     : nennstreckgrenze(m.materialwerte, m.materialanfang1(wahl),
                                        m.materialzeilen1(wahl));
    };
    return schweissgut(r.fynaht, nenn(false, e.index(7)), nenn(true, e.index(8)));
}

namespace {

void querschnitte(const Bewertungsregeln& r, const Entwurf& e, Bewertungskontext& k) {
    using section::Kernversion;
    const float t = r.tanstegwinkel, h = k.steghoehe;
    auto& E = k.spannungspunkte;
    auto& q = k.q;
    section::Steife s[3];
    // Swaps the index order and the base: s[1][0] is steifenwerte(1, 2), the first value of the
    // second stiffener.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) s[i][j] = e.steifenwerte(j + 1, i + 1);
    // The point count must match the section routine, since the proofs take it as the number of
    // stress points. It does not rise with the type number: type 6 has 9 points, between type 1
    // with 8 and type 2 with 10.
    switch (r.querschnittstyp.wert()) {
        case 1:
            section::KOSTOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, t, E, q, Kernversion::B);
            k.spannungspunktzahl = 8;
            break;
        case 2:
            section::K2STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], t, E, q, Kernversion::B);
            k.spannungspunktzahl = 10;
            break;
        case 3:
            section::K3STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 11;
            break;
        case 4:
            section::K4STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 12;
            break;
        case 5:
            section::K5STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], s[1], s[2], t, E, q,
                             Kernversion::B);
            k.spannungspunktzahl = 13;
            break;
        case 6:
            section::K1STOSA(e.BO, e.TO, h, e.TS1, e.AS, e.BU, e.TU, s[0], t, E, q, Kernversion::B,
                             false);
            k.spannungspunktzahl = 9;
            break;
        default:
            // Zero tells BEWERTE to reject the design; otherwise it would go on with the section
            // of an earlier candidate.
            k.spannungspunktzahl = 0;
            break;
    }
}

bool endlich(float v) { return std::isfinite(v); }

// The stiffeners' rigidity, the report's check, on the records the girder file will hold.
template <class Pr>
bool steifen(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e, Pr& p) {
    // For the yes/no collector a true result means a failed check.
    return steifenpruefen(r.querschnittstyp.wert(), a.krantyp, steifendaten(r, e, 3, e.HS, e.TS1),
                          p);
}

}  // namespace

bool BEWERTE(const Bewertungsregeln& r, const Auftragswertesatz& a, const Entwurf& e,
             Bewertungsform form, Bewertungskontext& k) {
    // JaNein and Werkstoff both take the yes/no path below and differ only in the serviceability
    // test.
    const bool strafe = form == Bewertungsform::Strafe;
    // Cleared before the first possible return, so a rejected design does not keep the violations
    // of the one before.
    for (int i = 1; i <= VERLETZUNGSPLAETZE; ++i) k.verletzung(i) = 0;
    k.strafe = 0;
    if (!werkstoffe(r, e, k)) return false;
    // The clear width grows by the slope of both webs: AS = 400, height 1000 and tangent 0.1 give
    // 600 at the top.
    k.asoben = e.AS + 2 * k.steghoehe * r.tanstegwinkel;

    Nachweiswerte& n = k.nachweis;
    n.frdug = statics::grenzspannungrechnen(k.fyug);
    // A thickness of exactly 15 already takes fydickfaktor.
    n.frdug2 = k.fyug * (e.TU < 15 ? r.fyfaktor : r.fydickfaktor);
    n.frdog = statics::grenzspannungrechnen(k.fyog);
    n.frdsteg = statics::grenzspannungrechnen(k.fysteg);
    n.fyog = k.fyog;
    n.fysteg = k.fysteg;

    querschnitte(r, e, k);
    if (k.spannungspunktzahl == 0) return false;
    if (strafe) {
        Strafe<Verletzung> p(k.verletzung);
        steifen(r, a, e, p);
    } else {
        JaNein p;
        if (steifen(r, a, e, p)) return false;
    }

    // Has to follow querschnitte, whose area and ZS it uses, and precede the next calls, which
    // take the girder's mass and weight from k.gewicht.
    SGROHNEFAK(a, r.tanstegwinkel, k.q.F, r.eigengewichtsfaktor, r.schottgewichtsfaktor,
               k.steghoehe, e.AS, e.TO, e.TU, k.q.ZS, k.gewicht, k.schnittgroessenohnefaktoren);
    Feld<float, 6> fl;
    optimiser::FLANSCH0(e.BU, e.TU, e.TS1, e.AS, a.radrandabstand, r.schotthmass, fl);
    ACCWERTE(a, k.gewicht.traegermasse, k.steghoehe + e.TO + e.TU, k.beschleunigung);
    PUFFER(a, k.gewicht.traegermasse, k.puffer);
    k.funktional = FUNKTIONAL(a, k.gewicht.traegergewicht, k.q.IY, k.q.IZ);

    // Points into the same context. In a copied context it would still refer to the source's
    // points until BEWERTE runs on the copy.
    n.spannungspunkte = &k.spannungspunkte;
    n.spannungspunktzahl = k.spannungspunktzahl;
    n.querschnittstyp = r.querschnittstyp;
    n.sxsteg = fl(1);
    n.systeg = fl(2);
    n.sxrad = fl(3);
    n.syrad = fl(4);
    n.sxrand = fl(5);
    n.stegrad = fl(6);
    n.HS = e.HS;
    n.BU = e.BU;
    n.AS = e.AS;
    n.BO = e.BO;
    n.asoben = k.asoben;
    n.TO = e.TO;
    n.TU = e.TU;
    n.TS1 = e.TS1;
    n.radrandabstand = a.radrandabstand;
    ermüdungsflansch(a, e, r.schotthmass, n);
    // A throat set in the design takes precedence over the rules' value; the throat search in the
    // final evaluation uses this to try thinner welds.
    n.anahtug = e.anahtug > 0 ? e.anahtug : r.anahtug;
    n.anahtog = r.anahtog;
    n.ugurtdurchgeschweisst = r.ugurtdurchgeschweisst;
    n.naht2025 = a.nahtoption;
    n.fwnaht = statics::widerstandsgrenzerechnen(nahtwerkstoff(r, e));
    // What is left of the flange width after the clear width, both webs and the wheel edge
    // distance on both sides: 500 - 400 - 2 * 6 - 2 * 20 = 48.
    n.nahtlaenge = e.BU - e.AS - 2 * e.TS1 - 2 * a.radrandabstand;
    n.steifenlage1 = e.steifenwerte(1, 1);
    n.steifenlage2 = e.steifenwerte(1, 2);

    const Gebrauchsgrenzen g{r.zielbiegung1, r.zielbiegung2, r.zielfrequenz1, r.zielfrequenz2};
    const auto& f = k.funktional;
    if (!GEBRAUCHSTAUGLICHKEIT(g, f.durchbiegung, f.durchbiegunglast, f.eigenfrequenzv,
                               f.eigenfrequenzh, k.verletzung))
        return false;
    // In the yes/no forms only the call above has written violations so far. Werkstoff skips this
    // test, so exceeded serviceability limits alone do not stop WSTUGCHECK or the throat search.
    if (form == Bewertungsform::JaNein)
        for (int slot : {11, 20, 12, 13})
            if (k.verletzung(slot) > 0) return false;

    const auto& b = k.beschleunigung;
    for (int lf = 1; lf <= 10; ++lf) {
        // Internal forces and wheel loads are rewritten for each load case, so the proof has to
        // run in the same pass.
        SGRLF(a, lf, k.schnittgroessenohnefaktoren, k.schnittgroessen, b,
              k.puffer.pufferverzoegerung, e.BU, k.radlast1, k.radlast2);
        if (strafe)
            NACHWEIS(n, k.schnittgroessen, k.radlast1, k.radlast2, k.verletzung);
        else if (NACHWEIS1(n, k.schnittgroessen, k.radlast1, k.radlast2) != 0)
            return false;
    }
    if (strafe) ERMUDNACHWEIS(a, k.gewicht.feldgewicht, b.maxbeschleunigung, n, k.verletzung);

    // The cantilever tables are used only for a suspended crane whose order supplied them, and
    // each side also needs its own switch; a side without data is skipped while the other is still
    // proved.
    if (core::hängekran(a.krantyp) && a.kragarmdaten == 1) {
        for (int seite = 1; seite <= 2; ++seite) {
            if ((seite == 1 ? a.kragarm1daten : a.kragarm2daten) != 1) continue;
            // The same deduction applies to both sides: a cantilever of 3000 with kragarmabzug 200
            // is calculated with 2800.
            const float laenge = (seite == 1 ? a.kragarm1 : a.kragarm2) - a.kragarmabzug;
            const float puffer =
                seite == 1 ? k.puffer.pufferverzoegerung1 : k.puffer.pufferverzoegerung2;
            const int ohnerad = seite == 1 ? a.kragarm1ohnerad : a.kragarm2ohnerad;
            SGROHNEFAKKA(a, seite, laenge, k.gewicht.traegergewicht, k.steghoehe, e.TO, e.TU,
                         k.q.ZS, k.schnittgroessenkragarm);
            for (int lf = 1; lf <= 10; ++lf) {
                // Reuses the span's force and wheel load fields, which afterwards hold the last
                // cantilever case; the unfactored span forces stay intact.
                SGRLFKA(a, lf, k.schnittgroessenkragarm, k.schnittgroessen, b, puffer, e.BU,
                        k.radlast1, k.radlast2);
                if (strafe)
                    NACHWEISKA(n, k.schnittgroessen, k.radlast1, k.radlast2, ohnerad, k.verletzung);
                else if (NACHWEISKA1(n, k.schnittgroessen, k.radlast1, k.radlast2, ohnerad) != 0)
                    return false;
            }
        }
    }
    // In the yes/no forms fatigue comes last, reached only by designs that passed all load cases.
    if (!strafe && ERMUDNACHWEIS1(a, k.gewicht.feldgewicht, b.maxbeschleunigung, n) != 0)
        return false;

    k.strafe = STRAFE(k.verletzung);
    k.testaufwand = kosten(r, a, e, k);
    // A NaN or infinite result counts as a rejected design, so callers never compare against one.
    return endlich(k.strafe) && endlich(k.testaufwand);
}

// Tries the bottom flange one material choice lower, for instance 4 instead of 5, and moves a
// single step per call. Design and cost are changed only on success; the context is overwritten
// either way once the trial runs.
bool WSTUGCHECK(const Bewertungsregeln& r, const Auftragswertesatz& a, Entwurf& e,
                float& optaufwand, Bewertungskontext& k) {
    // Choice 1 is the lowest, so there is nothing left to try.
    if (e.index(8) <= 1) return false;
    Entwurf versuch = e;
    versuch.index(8) = e.index(8) - 1;
    if (!BEWERTE(r, a, versuch, Bewertungsform::Werkstoff, k)) return false;
    optaufwand = kosten(r, a, versuch, k);
    e.index(8) = versuch.index(8);
    return true;
}

}  // namespace torvel::optimiser::solo
