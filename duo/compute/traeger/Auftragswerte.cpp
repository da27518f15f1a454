/*
 * Collects the values of one crane order from the project's files and the database, checks them
 * and writes them to a file. auftragswertesammeln fills an Auftragsdaten step by step: end
 * carriage, trolleys and drives build on the crane data, and the running mass totals pass through
 * these steps. auftragswerteschreiben takes such a set, has prüfen refuse values that would break
 * the later divisions, and then lets schreiben put out the entries in a fixed order. Two
 * calculations feed that output: durchbiegungswerte for the girder deflection terms and
 * katzraddatenlesen for the governing trolley wheels. The output carries no labels, so whatever
 * reads it depends on the sequence and on the counts written before the blocks.
 */
#include "duo/compute/traeger/Auftragswerte.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "duo/compute/raeder/Raeder.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Stabdateien.h"
#include "project/compute/Puffermodell.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Auftragsschreiber.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

// Midspan deflection of a simply supported beam under a unit load at x, without the factor
// 1/(6EI), which is why callers divide by 6. With b as the distance to the nearer support it
// equals b(3L² - 4b²)/8. For L = 10 and x = 5 it gives 125, and 125/6 is the familiar L³/48. At
// either support it is 0.
float mittendurchbiegung(float L, float x) {
    float a = 0, b = 0;
    if (x >= L / 2) {
        a = x;
        b = L - x;
    } else {
        a = L - x;
        b = x;
    }
    return static_cast<float>(b * (a * (b + L) / 2 - L * L / 8));
}

namespace {

// On a suspension crane the supports stand inside the girder ends, so both overhangs come off the
// span; on other cranes the whole span counts.
float spannweitezwischenstützen(const Auftragsdaten& d) {
    return core::hängekran(d.krantyp) ? d.span - d.a - d.b : d.span;
}

// Overhang terms of a weight F at lever c on a span L.
void kragarmlast(float F, float c, float L, Trägerlastwerte& w) {
    // A load on an overhang bends the field upwards, hence the minus: the support moment F·c lifts
    // midspan by F·c·L²/16.
    w.B1 = w.B1 - F * c * L * L / 16;
    const float r = c / L;
    // Deflection under the load itself, F·c²(L + c)/3, expressed in units of L³/48. For c/L = 0.25
    // the term is 16 · 0.0625 · 1.25 = 1.25 F.
    w.B2 = w.B2 + 16 * F * r * r * (1 + r);
}

}  // namespace

// Entry 0 belongs to girder 1 and entry 1 to girder 2. S1 gathers the girder's masses, S2 and S3
// the trolley wheels; the stiffness EI is left out of the sums. The B terms change only for
// suspension cranes. L must be positive, since the overhang terms divide by it.
std::array<Trägerlastwerte, 2> durchbiegungswerte(const Auftragsdaten& d) {
    std::array<Trägerlastwerte, 2> erg{};
    const float L0 = d.span;
    const float L = spannweitezwischenstützen(d);
    const bool hänge = core::hängekran(d.krantyp);
    const float a = d.a;
    for (int k = 1; k <= 2; ++k) {
        Trägerlastwerte& w = erg[k - 1];
        for (const auto& p : d.einzel) {
            // The girder number is stored as a float in the mass row. A row numbered neither 1 nor
            // 2 adds to neither girder.
            if (p[0] != static_cast<float>(k)) continue;
            const float m = p[1], x = p[3];
            if (!hänge) {
                w.S1 += 9.81 * m * mittendurchbiegung(L0, x) / 6;
            } else if (x >= a && x <= a + L) {
                w.S1 += 9.81 * m * mittendurchbiegung(L, x - a) / 6;
            } else {
                // The lever is measured outwards from the nearer support. With a = 2 and L = 10, a
                // mass at 0.5 has lever 1.5 and one at 13 has lever 1.
                kragarmlast(9.81f * m, x < a ? a - x : x - a - L, L, w);
            }
        }
        for (const auto& s : d.strecken) {
            if (s[0] != static_cast<float>(k)) continue;
            const float x1 = s[3], x2 = s[4];
            const float l = x2 - x1;
            const float M = s[1] * l / 1000;
            // A line mass that begins and ends within 5 % of the girder ends counts as uniform
            // over the full span, so the closed form 5ML³/384 replaces the sum. On a span of
            // 20000, a mass from 500 to 19500 qualifies with 0.025 at both ends. Suspension cranes
            // are left out because their supports are not at the girder ends.
            if (!hänge && x1 / L0 < 0.05f && (L0 - x2) / L0 < 0.05f) {
                w.S1 += 9.81 * 5 * M * static_cast<double>(L0) * L0 * L0 / 384;
                continue;
            }
            // Otherwise the mass is cut into 100 equal strips, each acting at its middle. From x1
            // = 2 with l = 4 the strips act at 2.02, 2.06 and so on up to 5.98. On a suspension
            // crane each strip is sorted by itself into field or overhang, so a mass may reach
            // across a support.
            for (int j = 1; j <= 100; ++j) {
                const float xj = x1 + (j - 0.5f) * l / 100;
                if (!hänge) {
                    w.S1 += 9.81 * (M / 100) * mittendurchbiegung(L0, xj) / 6;
                    continue;
                }
                const float F = 9.81f * M / 100;
                if (xj >= a && xj <= a + L)
                    w.S1 += static_cast<float>(F * mittendurchbiegung(L, xj - a) / 6);
                else
                    kragarmlast(F, xj < a ? a - xj : xj - a - L, L, w);
            }
        }
        const float nu = core::mitHängekatze(d.krantyp) ? 2.0f : 1.0f;
        for (const Auftragskatze& t : d.katzen) {
            const auto& r = t.radlast[3];
            // The trolley's share of the hoist wheel loads: katzlam 2 and lastwert 8 give 0.2. A
            // zero sum would divide by zero; prüfen refuses it before schreiben gets here.
            const float lambda = t.katzlam / (t.katzlam + t.lastwert);
            for (int rad = 1; rad <= 2; ++rad) {
                const float A = r[2 * k - 2 + rad];
                const float G = lambda * (r[2 * k + 2 + rad] + r[2 * k + 6 + rad]) / 2;
                const float H = r[4 * k + rad];
                // Wheel positions count from the girder start, as the masses do; the
                // suspension crane's first support stands at a.
                const float x = t.radort[3][rad] - a;
                const float f = !core::mitHängekatze(d.krantyp) ? mittendurchbiegung(L0, x)
                                                                : mittendurchbiegung(L, x);
                // G is the trolley's share of the hoist wheel loads, averaged over both load
                // positions. It is added here and taken off again in S3, so S2 and S3 together
                // still carry A + H. Change both lines together.
                w.S2 = w.S2 + static_cast<float>(nu * (A + G) * f / 6 * 1000);
                w.S3 = w.S3 + static_cast<float>(nu * (H - G) * f / 6 * 1000);
            }
        }
        if (hänge) {
            const float ra = a / L, rb = d.b / L;
            // The overhang term of B2 integrated along each overhang, for a unit load per length:
            // 16r²(1 + r) summed from 0 to a gives 16a(r²/3 + r³/4). An overhang of length 0 adds
            // nothing.
            w.B3 = 16 *
                   (a * (ra * ra * ra / 4 + ra * ra / 3) + d.b * (rb * rb * rb / 4 + rb * rb / 3));
        }
    }
    return erg;
}

// Hands the case 3 wheel loads of up to three trolleys to katzraddaten and repacks its result.
// Further trolleys are ignored here. krantyp, katzspur and the trolleys of d must be set before
// the call.
Radwerte katzraddatenlesen(const Auftragsdaten& d) {
    Katzradlasten l;
    const std::size_t n = std::min<std::size_t>(d.katzen.size(), 3);
    for (std::size_t t = 0; t < n; ++t) {
        const Auftragskatze& k = d.katzen[t];
        l.radlast[t] = k.radlast[3];
        l.fi2[t] = k.fi2;
        l.katzL7[t] = k.katzL7;
        l.KatzL9[t] = k.KatzL9;
    }
    l.katzspur = d.katzspur;
    Maßgebenderad m;
    katzraddaten(d.krantyp, static_cast<int16_t>(n), l, m);
    Radwerte w;
    // The sides count from 1 in the result of katzraddaten and from 0 in Radwerte.
    for (std::size_t s = 1; s <= 2; ++s)
        w.seite[s - 1] = {m.katzeig0[s], m.katzlast0[s], m.katzdeltaeig[s], m.katzdeltalast[s]};
    w.maxkatze1 = m.maxkatze1;
    w.maxkatze2 = m.maxkatze2;
    return w;
}

namespace {

using project::Auftragsschreiber;

// The eight hoist-load values of a case, the larger first load position first.
std::array<float, 8> hubwerte(const std::array<float, 13>& r) {
    std::array<float, 8> h{};
    // The first value of each position alone decides, and the four values of a position stay
    // together. With r[5] = 30 and r[9] = 42 the order is r[9..12], then r[5..8]; on a tie
    // r[9..12] also goes first.
    const bool erst5 = r[5] > r[9];
    for (int i = 0; i < 4; ++i) {
        h[i] = erst5 ? r[5 + i] : r[9 + i];
        h[4 + i] = erst5 ? r[9 + i] : r[5 + i];
    }
    return h;
}

// One case yields 14 entries: two wheel positions, four own-weight loads and eight hoist loads.
// The factor applies to the loads, not to the positions.
void radzeilen(Auftragsschreiber& s, const Auftragskatze& k, int fall, float faktor) {
    const auto& r = k.radlast[fall];
    s.zeile(k.radort[fall][1]);
    s.zeile(k.radort[fall][2]);
    for (int i = 1; i <= 4; ++i) s.zeile(faktor * r[i]);
    for (float h : hubwerte(r)) s.zeile(faktor * h);
}

// Own-weight and hoist-load wheel loads of case 1, which the wind ratios divide by.
std::pair<float, float> windradlasten(const Auftragskatze& k) {
    float s1 = 0, s2 = 0;
    for (int i = 1; i <= 4; ++i) {
        s1 += k.radlast[1][i];
        s2 += k.radlast[1][4 + i];
    }
    return {s1, s2};
}

// Refuses what the later steps would divide by: the span between supports, the trolley and load
// mass sum, the number of trolleys and the case 1 wheel loads. The negated comparisons also catch
// a span that is not a number.
Auftragsfehler prüfen(const Auftragsdaten& d) {
    if (!(d.span > 0) || !(spannweitezwischenstützen(d) > 0)) return Auftragsfehler::spannweite;
    if (d.katzen.empty()) return Auftragsfehler::radlasten;
    for (const Auftragskatze& k : d.katzen) {
        if (k.katzlam + k.lastwert == 0) return Auftragsfehler::radlasten;
        // The wind ratios are written for outdoor cranes only, so an indoor crane may have zero
        // case 1 loads.
        if (d.hallenbetrieb) continue;
        const auto [s1, s2] = windradlasten(k);
        if (s1 == 0 || s2 == 0) return Auftragsfehler::radlasten;
    }
    if (d.uMax == 0 || d.schi == 0) return Auftragsfehler::puffer;
    return Auftragsfehler::keiner;
}

// Writes the entries in file order and returns false if a value was not finite. It relies on
// prüfen having passed. Inserting, dropping or moving an entry shifts everything after it for the
// reader.
bool schreiben(Auftragsschreiber& s, const Auftragsdaten& d) {
    const core::Krantyp kt = d.krantyp;
    const int n = static_cast<int>(d.katzen.size());
    s.ganzzeile(core::krantypnummer(kt));
    s.zeile(d.span);
    s.ganzzeile(d.führung);
    for (float v : {d.führungsweite, d.l2, d.katzspur, d.radstand, d.höhe, d.ktrbreite}) s.zeile(v);
    s.z(d.Axkt).z(d.Iykt).z(d.Izkt).z(d.Itkt).ende();
    s.zeile(d.versatz);
    if (core::hängekran(kt)) {
        s.z(d.a).z(d.b).ende();
        // The flag tells the reader whether the strut height and its four values follow.
        s.ganzzeile(d.endstab ? 1 : 0);
        if (d.endstab) {
            s.zeile(d.strebenhöhe);
            for (double v : d.strebenwerte) s.z(v);
            s.ende();
        }
    }
    s.ganzzeile(static_cast<int>(d.strecken.size()));
    for (const auto& r : d.strecken)
        for (float v : r) s.zeile(v);
    s.ganzzeile(static_cast<int>(d.einzel.size()));
    for (const auto& r : d.einzel)
        for (float v : r) s.zeile(v);
    s.z(d.antriebsmasse)
        .z(d.antriebslage)
        .g(kt == Krantyp::zweiträgerAchtrad ? 0 : d.antriebsindex)
        .ende();
    s.ganzzeile(n);
    // Doubles the wheel loads of cranes with a suspended trolley, matching nu in
    // durchbiegungswerte; the two factors have to agree.
    const float faktor = core::mitHängekatze(kt) ? 2.0f : 1.0f;
    for (const Auftragskatze& k : d.katzen) {
        // Case 3 comes first for all crane types; suspension cranes add cases 1 and 2 after it, so
        // the order is 3, 1, 2.
        radzeilen(s, k, 3, faktor);
        if (core::hängekran(kt)) {
            radzeilen(s, k, 1, faktor);
            radzeilen(s, k, 2, faktor);
        }
    }
    for (const Auftragskatze& k : d.katzen) {
        s.z(k.katzL7).z(k.KatzL9).ende();
        if (!core::mitHängekatze(kt))
            s.ganzzeile(k.führungsindex);
        else
            s.z(k.katzLa).z(k.katzLi).ende();
    }
    const float skala = !core::mitHängekatze(kt) ? 1000.0f : 1.0f;
    for (const auto& seite : d.rad.seite) {
        for (float v : seite) s.z(v * skala);
        s.ende();
    }
    s.ganzzeile(d.hallenbetrieb ? 0 : 1);
    if (!d.hallenbetrieb) {
        // Dynamic pressure ½ · 1.25 · V3²: a V3 of 20 gives 250. The load's wind force FL is split
        // evenly over the trolleys, so with cL 2.4, AL 10 and two trolleys each takes 250 · 2.4 ·
        // 10 / 1000 / 2 = 3.
        const float q = 0.5f * 1.25f * d.V3 * d.V3;
        const float p = q * d.cS / 1000000;
        const float FL = q * d.cL * d.AL / 1000 / static_cast<float>(n);
        s.z(p).z(FL).ende();
        float FT = 0;
        for (const Auftragskatze& k : d.katzen) {
            const float F = q * d.cS * k.katzwindfläche / 1000;
            const auto [s1, s2] = windradlasten(k);
            // Wind is given as a ratio to the wheel loads: the trolley's own force over its
            // own-weight loads, its part of the load's force over the hoist loads. The trolley
            // forces also add up to FT, which follows after the loop.
            s.zeile(F / s1);
            s.z(FL / s2).z(FL / s2).ende();
            FT += F;
        }
        s.zeile(FT);
    }
    float summelam = 0;
    for (const Auftragskatze& k : d.katzen) summelam += k.katzlam;
    s.z(d.gesamtmasse).z(d.gesamtlastmasse).z(summelam).z(d.acc).z(d.verz).z(d.fantr);
    s.z(d.fbrems).z(d.fnotaus).z(d.fi5kr).z(d.positionierfaktor).z(d.fiL);
    s.z(d.prüflaststatisch).z(d.prüflastdynamisch).z(d.risiko).ende();

    // The divisor 6000 joins 60 and the 100 of a percentage: vmax 120 with vpuffer 50 gives v = 1.
    // E is then v²/2 = 0.5, an energy per unit of mass, since no mass enters it.
    const float v = d.vmax * d.vpuffer / 6000;
    const float E = v * v * 0.5f;
    const float C = project::pufferkonstante(d.fpumax, d.uMax, d.schi);
    // Constant up to schi = 0.5, then rising linearly without a jump: 0.5 gives 1.25 and 1.0 gives
    // 1.6.
    const float phi7 = d.schi <= 0.5f ? 1.25f : 1.25f + 0.7f * (d.schi - 0.5f);
    s.g(d.starreführung).z(C).z(d.schi).z(phi7).z(E).ende();

    for (const Auftragskatze& k : d.katzen) {
        s.z(k.fi2).z(k.fi2c).z(k.fi3).z(k.fi5ka1).z(k.fi5ka2).z(k.deltaf[0]).z(k.deltaf[1]);
        // The eighth of the ten values is a fixed 0, which puts the third deltaf in ninth place.
        s.z(0.0f).z(k.deltaf[2]).z(k.abwurfmasse).ende();
    }
    // Takes a tenth of the wheel diameter, at most 50: 400 gives 40, while 630 gives 50 instead of
    // 63. The trolley number counts from 1 and is clamped to the existing trolleys, so a 0 selects
    // the first one.
    const auto durchmesser = [&](int16_t katze) {
        const int i = std::clamp<int>(katze - 1, 0, n - 1);
        return std::min(0.1f * d.katzen[static_cast<std::size_t>(i)].katzraddm, 50.0f);
    };
    s.g(d.rad.maxkatze1).g(d.rad.maxkatze2);
    if (!core::mitHängekatze(kt)) s.z(durchmesser(d.rad.maxkatze1)).z(durchmesser(d.rad.maxkatze2));
    s.ende();

    for (const Trägerlastwerte& w : durchbiegungswerte(d)) {
        s.z(w.S1).z(w.S2).z(w.S3).ende();
        if (core::hängekran(kt)) s.z(w.B1).z(w.B2).z(w.B3).ende();
    }
    s.ganzzeile(22);
    for (int det = 1; det <= 22; ++det) {
        const auto& n3 = d.naht[static_cast<std::size_t>(det)];
        // A detail without a value still gets its 0, as do details 13 to 16 whatever the table
        // holds, so that the block keeps its 22 entries.
        if ((det >= 13 && det <= 16) || n3[0] == 0) {
            s.zeile(0.0f);
            continue;
        }
        // Details 3 and 7 take the second s value, the others the first.
        const float sw = (det == 3 || det == 7) ? d.swert[1] : d.swert[0];
        s.zeile(ermüdungsgrenze(n3[0], n3[1], n3[2], sw));
    }
    // The trolley wheels' proofs: 0 without wheel data, 1 with the force, 2 without one.
    s.ganzzeile(static_cast<int>(d.katzradnachweise.size()));
    for (const auto& n : d.katzradnachweise) {
        // A wheel without a proof is written with default inputs, so its line has as many values
        // as the others.
        const project::Katzradermüdungseingaben e = n ? n->e : project::Katzradermüdungseingaben{};
        const auto ja = [](bool b) { return b ? 1 : 0; };
        s.g(!n ? 0 : n->F ? 1 : 2).z(n && n->F ? *n->F : 0.0f).g(ja(e.schieneaufträger));
        s.g(e.werkstoff).z(e.hbwRad).z(e.hbwSchiene).z(e.D).z(e.B).z(e.r3w);
        s.g(ja(e.punktkontakt)).z(e.r3).g(e.führung).z(e.spiel).z(e.führungsbasis);
        s.z(e.radtoleranz).g(ja(e.unsauber)).z(e.scRad).z(e.scSchiene).ende();
    }
    s.ganzzeile(d.V2025 ? 1 : 0);
    s.t(d.bearbeiter).ende();
    s.t(d.datum).ende();
    return !s.nichtendlich;
}

}  // namespace

// Checks first and opens the writer only for data that passed. A non-finite value is noticed after
// writing, and then the writer is not closed, so the bad content does not replace the file.
Auftragsfehler auftragswerteschreiben(const fs::path& datei, const Auftragsdaten& d) {
    Auftragsfehler fehler = prüfen(d);
    if (fehler == Auftragsfehler::keiner) {
        Auftragsschreiber s(datei);
        const bool endlich = schreiben(s, d);
        if (!endlich)
            fehler = Auftragsfehler::nichtendlich;
        else if (!s.schliessen())
            fehler = Auftragsfehler::schreibfehler;
        // An unclosed atomic writer leaves the old file; the old one goes below.
    }
    // After a failure no file of an earlier run may stay behind and be taken for the current
    // order. The writer's block has ended by now, so it no longer holds the file. An error of the
    // removal itself is dropped, and the first failure is what the caller learns.
    if (fehler != Auftragsfehler::keiner) {
        std::error_code ec;
        fs::remove(datei, ec);
    }
    return fehler;
}

// Reads the strut height and values of the end frame and returns true only when all of them were
// found. With 6 to 12 items read, strebenhöhe is already set although the result is false;
// schreiben looks at it only when endstab is true.
bool endstablesen(const fs::path& datei, Auftragsdaten& d) {
    core::SeqReader r(datei);
    if (!r.isOpen()) return false;
    // Lines 1 to 7 whole, the values item by item.
    const auto gang = [&r](std::string& text, int zeile) {
        return zeile < 8 ? r.readLine(text) : zeile == 8 && r.readField(text);
    };
    Stabdateitexte t;
    const int gelesen = stabdateigang(gang, t);
    if (gelesen < 6) return false;
    // The height is line 6's first item; an empty line is an empty one.
    std::string höhe;
    core::SeqReader::fromBytes(t.feld[2]).readField(höhe);
    d.strebenhöhe = core::textzuzahl(höhe);
    // 13 is the seven whole lines plus the six single values.
    if (gelesen < 13) return false;
    std::array<double, 6> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto wert = core::parseFileNumber(t.werte[i]);
        if (!wert) return false;
        w[i] = *wert;
    }
    // Four of the six values are kept, but one unreadable value among the other two also makes the
    // read fail.
    d.strebenwerte = {w[0], w[3], w[4], w[5]};
    return true;
}

// Failures return early with erg.daten left as constructed. Only a missing end-carriage record
// sets a message, the other failures return without one.
Auftragssammlung auftragswertesammeln(const Auftragsprojekt& p, const Datenbankordner& db) {
    Auftragssammlung erg;
    Auftragsdaten d;
    const core::Krantyp kt = p.krantyp;
    d.krantyp = kt;
    const auto basis = basisdatenlesen(p.pathakt);
    // Unreadable base data is no failure here: auftragsbasisdaten gets a null pointer and supplies
    // the values for that case.
    const Auftragsbasisdaten b = auftragsbasisdaten(basis ? &*basis : nullptr);
    d.span = b.span;
    d.positionierfaktor = b.positionierfaktor;
    d.prüflaststatisch = b.prüflaststatisch;
    d.prüflastdynamisch = b.prüflastdynamisch;
    d.risiko = b.risikofaktor;
    d.hallenbetrieb = b.hallenbetrieb;
    d.V3 = b.wind13;
    d.AL = b.wind14;
    // The numbering crosses over here: wind16 feeds cS and wind15 feeds cL.
    d.cS = b.wind16;
    d.cL = b.wind15;

    const Krandatenlesung kd = krandatenlesen(p.pathakt, db.katzordner(kt));
    if (!kd.gelesen) return erg;
    project::Massensummen summen;
    // The total starts with the crane data's additional mass and is handed on to the end-carriage,
    // trolley and drive readers. d receives it only near the end.
    summen.gesamtmasse = kd.zusatzmasse;
    d.radstand = kd.wert0;
    if (core::hängekran(kt)) {
        d.a = kd.wert1;
        d.b = kd.wert2;
    }
    // A negative guide value becomes 0, and this corrected value is what the end-carriage readers
    // and the file get.
    d.führung = std::max<int16_t>(kd.führung, 0);
    for (const auto& r : kd.streckenmassen) d.strecken.push_back(r);
    for (const auto& r : kd.einzelmassen) d.einzel.push_back(r);

    std::error_code ec;
    fs::path satz;
    bool hprofil = false;
    if (core::hängekran(kt))
        satz = db.pathdbHKkt / kd.kopfträger;
    else if (kt == Krantyp::zweiträgerAchtrad)
        satz = db.pathdbZkt4 / kd.kopfträger;
    else if (fs::is_regular_file(db.pathdbZkt2 / kd.kopfträger, ec))
        satz = db.pathdbZkt2 / kd.kopfträger;
    else {
        satz = db.pathdbHProfKT / kd.kopfträger;
        hprofil = true;
    }
    if (kd.kopfträger.empty() || !fs::is_regular_file(satz, ec)) {
        erg.meldung = 21;
        return erg;
    }
    const Nahtdatenladung naht = p.nahtdaten ? p.nahtdaten() : Nahtdatenladung{};
    const float führung = static_cast<float>(d.führung);
    float lichtehöhe = 0, kthöhe = 0;
    const auto querschnitt = [&d](const project::Kopftrquerschnitt& q) {
        d.Axkt = q.Axkt;
        d.Iykt = q.Iykt;
        d.Izkt = q.Izkt;
        d.Itkt = q.Itkt;
    };
    if (core::hängekran(kt)) {
        const auto h = project::hktlesen(satz, d.radstand, führung, summen.gesamtmasse);
        if (!h) return erg;
        d.führungsweite = h->führungsweite;
        d.ktrbreite = h->ktrbreite;
        kthöhe = h->kthöhe;
        d.l2 = (d.führungsweite - d.radstand) / 2;
        // With a guide width equal to the wheel base the projection would be 0, so the carriage
        // length steps in: length 2600 and wheel base 2000 give 300.
        if (d.l2 == 0) d.l2 = (h->ktlänge - d.radstand) / 2;
        querschnitt(h->q);
    } else if (hprofil) {
        const auto h = project::HProfktlesenET(satz, d.radstand, führung, summen.gesamtmasse);
        if (!h) return erg;
        d.führungsweite = h->führungsweite;
        d.l2 = h->länge2;
        d.ktrbreite = h->ktrbreite;
        lichtehöhe = h->lichtehöhe;
        kthöhe = h->kthöhe;
        querschnitt(h->q);
    } else {
        const auto h = ktlesen4R(satz, kt, d.radstand, führung, summen.gesamtmasse);
        if (!h) return erg;
        d.führungsweite = h->führungsweite;
        d.l2 = h->l2;
        d.ktrbreite = h->ktrbreite;
        lichtehöhe = h->lichtehöhe;
        kthöhe = h->kthöhe;
        querschnitt(h->q);
    }
    // Where führung is positive, l2 must reach at least to the guides: guide width 3000 and wheel
    // base 2400 raise an l2 of 250 to 300. A larger l2 from the record stays.
    if (!core::hängekran(kt) && (d.führungsweite - d.radstand) / 2 > d.l2 && d.führung > 0)
        d.l2 = (d.führungsweite - d.radstand) / 2;
    d.höhe = core::hängekran(kt) ? kthöhe / 2 : kthöhe / 2 + lichtehöhe;
    // Both offsets refer to the carriage's mid-height. With wert2 = 600, lichtehöhe = 150 and
    // kthöhe = 400 the first case gives 250. For suspension cranes the same wert2 has already
    // served as the overhang b.
    if (!core::mitHängekatze(kt))
        d.versatz = kd.wert2 - lichtehöhe - kthöhe / 2;
    else if (kt == Krantyp::zweiträgerKopfträgerUnten)
        d.versatz = kd.wert6 - kthöhe / 2;
    else
        d.versatz = -kthöhe / 2;

    // An end frame that cannot be read is no failure; the file then carries the flag 0 for it.
    if (core::hängekran(kt)) d.endstab = endstablesen(p.pathakt / "Endstab", d);

    d.naht = {};
    // Rows keep their number from 1 to 22, while columns 1 to 3 move to 0 to 2. Rows the table
    // lacks stay zero, which schreiben writes as a detail without a value.
    for (std::size_t i = 1; i <= 22 && i < naht.tabelle.size(); ++i)
        for (std::size_t j = 0; j < 3 && j + 1 < naht.tabelle[i].size(); ++j)
            d.naht[i][j] = naht.tabelle[i][j + 1];
    d.swert = naht.swert;
    for (float& s : d.swert)
        if (s == 0) s = 0.002f;

    Katzauftrag ka;
    ka.krantyp = kt;
    for (int t = 0; t < kd.anzahlkatzen; ++t) {
        ka.katzname.push_back(kd.katzname[static_cast<std::size_t>(t)]);
        // A direction other than 2 counts as 1.
        ka.katzrichtung.push_back(kd.richtung[static_cast<std::size_t>(t)] == 2 ? 2 : 1);
    }
    // The trolley reader needs the span and the end-carriage width, so it has to run after both
    // are known.
    ka.span = d.span;
    ka.ktrbreite = d.ktrbreite;
    ka.pufferstoptxt = kd.p1p2;
    const auto gruppe = katzlesen(db, ka, summen, katzdateienlesen(db, kt, ka.katzname));
    if (!gruppe) return erg;
    d.katzspur = gruppe->katzspur;
    for (const project::Katzwerte& k : gruppe->katzen) {
        Auftragskatze a;
        for (int fall = 1; fall <= 3; ++fall) {
            // The indices swap places: the reader stores wheel first and case second,
            // Auftragskatze the other way round. Both count from 1.
            for (int rad = 1; rad <= 2; ++rad) a.radort[fall][rad] = k.radort[rad][fall];
            for (int i = 1; i <= 12; ++i) a.radlast[fall][i] = k.radlast[i][fall];
        }
        a.katzL7 = k.katzL7;
        a.KatzL9 = k.KatzL9;
        a.katzLa = k.katzLa;
        a.katzLi = k.katzLi;
        a.katzspur = gruppe->katzspur;
        a.katzraddm = k.katzraddm;
        a.führungsindex = k.führungsindex;
        a.katzmasse = k.katzmasse;
        a.katzlam = k.katzlam;
        a.lastwert = k.lastwert;
        a.katzwindfläche = k.katzwindfläche;
        a.fi2 = k.fi2;
        a.fi2c = k.fi2c;
        a.fi3 = k.fi3;
        a.fi5ka1 = k.fi5ka[1];
        a.fi5ka2 = k.fi5ka[2];
        // The reader's deltaf counts from 1, the copy from 0.
        a.deltaf = {k.deltaf[1], k.deltaf[2], k.deltaf[3]};
        a.abwurfmasse = k.abwurfmasse;
        d.katzen.push_back(a);
    }

    const fs::path antriebe = p.pathakt / "Antriebsdaten";
    project::Antriebswerte aw;
    // The drives are read after the trolleys because they are given the mass totals reached so
    // far.
    if (!fs::is_regular_file(antriebe, ec) ||
        !project::antriebslesen(antriebe, kt, kd.anzahlkatzen, summen.gesamtmasse,
                                summen.gesamtlastmasse, 0, 0, aw))
        return erg;
    d.antriebsmasse = aw.antriebsmasse;
    d.antriebslage = aw.antriebslage;
    d.antriebsindex = aw.antriebsindex;
    d.starreführung = aw.starreführung;
    d.acc = aw.acc;
    d.verz = aw.verz;
    d.fantr = aw.fantr;
    d.fbrems = aw.fbrems;
    d.fnotaus = aw.fnotaus;
    d.fi5kr = aw.fi5kr;
    d.fiL = aw.fiL;
    d.vmax = aw.vmax;
    d.vpuffer = aw.vpuffer;
    d.fpumax = aw.fpumax;
    d.uMax = aw.uMax;
    d.schi = aw.schi;

    // Four times the connection mass completes the total. A mass added after the next line would
    // not reach the file.
    summen.gesamtmasse += 4 * project::anschlussmasselesen(p.pathakt);
    d.gesamtmasse = summen.gesamtmasse;
    d.gesamtlastmasse = summen.gesamtlastmasse;
    // Needs the trolleys and katzspur in d. It runs before the wheel proofs below, whose callback
    // receives d with the governing wheels already set.
    d.rad = katzraddatenlesen(d);
    d.V2025 = p.V2025;
    d.bearbeiter = p.bearbeiter;
    d.datum = p.datum;
    if (p.katzradnachweise) d.katzradnachweise = p.katzradnachweise(d);
    erg.daten = d;
    return erg;
}

}  // namespace torvel::duo
