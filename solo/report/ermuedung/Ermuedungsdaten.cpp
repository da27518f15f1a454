/*
 * Fills the fatigue chapter's input record k from the project folder, one step per source: seam
 * table, base data, crane, end carriage, girder, connection, trolleys and drives. The steps build
 * on each other through k and a running mass total: the end carriage supplies the width the girder
 * reader needs, and the drives are read last, with the complete masses. A step that cannot get its
 * data returns false, and the reading ends there with a message number. The two factor converters
 * turn tables by point into tables by load component.
 */
#include "solo/report/ermuedung/Ermuedungsdaten.h"

#include <algorithm>
#include <system_error>

#include "common/Eingabe.h"
#include "core/PathName.h"
#include "project/Antriebsleser.h"
#include "project/Basisdatei.h"
#include "project/Flanschbiegung.h"
#include "project/Kopftraegerleser.h"
#include "project/Nahtdatenladung.h"
#include "project/Statikeingaben.h"
#include "rules/Ermuedung.h"
#include "solo/Antriebsdaten.h"
#include "solo/Girder.h"
#include "solo/Krandaten.h"
#include "solo/Laufkatzen.h"
#include "solo/report/ermuedung/Ermuedungstraeger.h"

namespace torvel::solo::ermuedung {

namespace fs = std::filesystem;

namespace {

constexpr int16_t meldungPrüfen = 15;
constexpr int16_t meldungUnvollständig = 21;

// The error_code overload keeps an unreachable folder from throwing; such a path counts as not
// there.
bool vorhanden(const fs::path& p) {
    std::error_code f;
    return fs::is_regular_file(p, f);
}

// An index past the end counts as not finished, so a short list blocks the chapter instead of
// being read out of bounds.
bool gesetzt(const std::vector<bool>& fertig, std::size_t i) {
    return i < fertig.size() && fertig[i];
}

// swert stays counted from 0, while the printed texts SmWert and SCombo count from 1: l.sm[0]
// becomes SmWert[1], and its class text is formed from swert[0].
void nahtdatenübernehmen(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    const project::Nahtdatenladung l = project::nahtdatenladen(a.pathakt, a.regelordner, false);
    k.tabelle = l.tabelle;
    k.swert = l.swert;
    for (std::size_t i = 0; i < 3; ++i) {
        k.SmWert[i + 1] = l.sm[i];
        k.SCombo[i + 1] = rules::sklassentext(l.swert[i]);
    }
}

// Rows and columns count from 1 here; a row is in use when its column 1 is not 0.
bool detailsgewählt(const rules::Nahttabelle& t) {
    for (std::size_t i = 1; i <= rules::nahtzeilen; ++i)
        if (t[i][1] != 0) return true;
    return false;
}

// Span, collective and kQ of the base data.
bool basisdaten(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    project::Basisdaten b;
    if (!project::basisdatenlesen(a.pathakt / "Basisdaten", b, project::einträgerformat).ok())
        return false;
    k.lasten.span = common::textzuzahl(b.wert[1]);
    k.kqwert = common::textzuzahl(b.wert[3]);
    // Cleared first because the pairs are appended. The loop ends with the shorter list, so a load
    // step without its share is dropped.
    k.kollektiv.clear();
    for (std::size_t j = 0; j < b.stufenlast.size() && j < b.stufenanteil.size(); ++j)
        k.kollektiv.emplace_back(common::textzuzahl(b.stufenlast[j]),
                                 common::textzuzahl(b.stufenanteil[j]));
    return true;
}

// Both mass lists are rebuilt from the crane record. The stored count is not relied on alone: at
// most ten entries are taken, and none beyond the array's size. Column 1 of either record is left
// out, so the columns here do not match those of the source.
void kranübernehmen(const Kranstatik& kd, Ermüdungslasteingaben& e) {
    e.kragarm1 = kd.kragarm1;
    e.kragarm2 = kd.kragarm2;
    e.radstand = kd.radstand;
    e.führung = kd.führung;
    e.punktmassen.clear();
    for (int i = 0; i < kd.anzahlpunktmassen && i < 10 &&
                    static_cast<std::size_t>(i) < kd.punktmassen.size();
         ++i) {
        const auto& m = kd.punktmassen[static_cast<std::size_t>(i)];
        e.punktmassen.push_back({m[0], m[2], m[3]});
    }
    e.vertMassen.clear();
    for (int i = 0; i < kd.anzahlvertMassen && i < 10 &&
                    static_cast<std::size_t>(i) < kd.vertMassen.size();
         ++i) {
        const auto& m = kd.vertMassen[static_cast<std::size_t>(i)];
        e.vertMassen.push_back({m[0], m[2], m[3], m[4]});
    }
}

// End-carriage unit stresses v(i, p): value i (1..7) of point p (from 1).
Kopfträgerspannungen kopfträgerspannungen(const project::Spannungspunkte& ehskt) {
    // The indices turn round and move up by one, so ehskt[0][2] becomes v[3][1]. Row and column 0
    // stay 0, as do points the carriage does not have; points after the eighth are ignored.
    Kopfträgerspannungen v{};
    for (std::size_t p = 1; p <= ehskt.size() && p <= 8; ++p)
        for (std::size_t i = 1; i <= 7; ++i) v[i][p] = ehskt[p - 1][i - 1];
    return v;
}

// A box or H-profile end carriage.
template <class Satz>
void standkopfträger(const Satz& h, Ermüdungskapitel& k) {
    // Works for any record with these member names, which lets both readers in kopfträger share
    // it.
    Ermüdungslasteingaben& e = k.lasten;
    Anschlussdetaileingaben& d = k.anschluss;
    e.ktanschluss = h.ktanschluss;
    e.lichtehöhe = h.lichtehöhe;
    e.kthöhe = h.kthöhe;
    e.steghöhekt = h.steghöhekt;
    e.Iykt = h.q.Iykt;
    d.psikt = h.q.psikt;
    d.führungsweite = h.führungsweite;
    d.ktrbreite = h.ktrbreite;
    d.v = kopfträgerspannungen(project::Spannungspunkte(h.ehskt.begin(), h.ehskt.end()));
}

// The end carriage of the crane data; its width goes to the girder reader.
bool kopfträger(const Ermüdungsauftrag& a, const Kranstatik& kd, float& gesamtmasse,
                Ermüdungskapitel& k) {
    Ermüdungslasteingaben& e = k.lasten;
    Anschlussdetaileingaben& d = k.anschluss;
    // The readers get a negative value as 0; e.führung keeps the value as it was read.
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    if (a.krantyp == 2) {
        // The name is joined to the database folder, so it has to be a single component and must
        // not lead into another folder.
        if (!core::isSinglePathComponent(kd.ktname)) return false;
        const auto h = project::hktlesen(a.db.pathdbhkt / kd.ktname, kd.radstand, führung,
                                         gesamtmasse);
        if (!h) return false;
        // This record's connection kind is fixed at 1, which sends anschluss past the weld factors
        // and to the distribution of the bolt forces into two tables.
        e.ktanschluss = 1;
        e.kthöhe = h->kthöhe;
        e.zhebel = h->zhebel;
        e.zhebel1 = h->zhebel1;
        e.Iykt = h->q.Iykt;
        d.psikt = h->q.psikt;
        d.führungsweite = h->führungsweite;
        d.ktrbreite = h->ktrbreite;
        d.v = kopfträgerspannungen(h->ehskt);
        return true;
    }
    const auto satz = kopftrsatz(a.db, kd.ktname);
    if (!satz) return false;
    // Kept for detailgeprüft, which leaves out detail 16 for these carriages on most crane types.
    k.hprofilkopfträger = satz->hprofil;
    if (satz->hprofil) {
        const auto h = project::HProfktlesenET(satz->datei, kd.radstand, führung, gesamtmasse);
        if (h) standkopfträger(*h, k);
        return h.has_value();
    }
    const auto h = ktlesenET(satz->datei, kd.radstand, führung, gesamtmasse);
    if (h) standkopfträger(*h, k);
    return h.has_value();
}

// The connection: variant, weld factors of a welded end, bolt tables of a bolted one. False
// for a missing or damaged file.
bool anschluss(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    const Ermüdungslasteingaben& e = k.lasten;
    project::Anschlusswerte w;
    if (!project::anschlusslesen(a.pathakt, 1, e.ktanschluss, a.krantyp, w,
                                 project::einträgerlesen))
        return false;
    k.anschlussvariante = w.variante;
    k.anschlussnähteaus = w.nahtnachweis == 1;
    k.anschluss.aK = w.BL;
    k.anschluss.radstand = e.radstand;
    // Needs the girder sizes in k.lasten, so the girder must have been taken over before. If the
    // weld stresses cannot be formed, the factors keep their initial values and the reading goes
    // on.
    if (e.ktanschluss != 1) {
        project::Endnahtwerte n;
        n.aF = w.naht[0], n.aS = w.naht[1];
        n.bo = e.bO, n.bu = e.bU, n.to = e.tO, n.tu = e.tU;
        n.hA = w.variante == 4 ? e.kthöhe : w.HS;
        n.bi = e.g22, n.ts = e.tS, n.winkel = e.g34, n.H = e.hG, n.aA = w.steganschluss;
        project::Nahtgruppe g;
        if (project::nahtspannungen(n, a.v2025, g)) k.anschluss.w = nahtfaktoren(g);
    }
    Schraubeneingaben& s = k.schrauben;
    s.ktanschluss = e.ktanschluss;
    s.ktrbreite = k.anschluss.ktrbreite;
    s.lichtehöhe = e.lichtehöhe;
    s.kthöhe = e.kthöhe;
    s.Φ = w.phin;
    s.d = w.M;
    s.o = w.richtung;
    s.t = w.nureineSpalte;
    // Variant 4 ends before the bolt pattern, and detailgeprüft leaves out the bolt detail 30 for
    // it.
    if (w.variante == 4) return true;
    project::Schraubenbild b;
    b.p = w.p, b.m = w.m, b.z = w.koordinaten, b.z2 = w.koordinaten2, b.BL = w.BL, b.BLm = w.BLm;
    project::Schraubentafel T{}, T2{};
    if (e.ktanschluss != 1) {
        if (project::schraubenbildkennwerte(b, 0, T, project::einträgerbild))
            s.A = schraubenfaktoren(T);
    } else if (project::schraubenkräfteverteilen(b, w.richtung, w.nureineSpalte == 1, a.krantyp,
                                                  T, T2, project::einträgerbild)) {
        // The second call fills both tables: the first overwrites the pattern's.
        s.A = schraubenfaktoren(T);
        s.B = schraubenfaktoren(T2);
    }
    return true;
}

// Local bending of the flange carrying trolley t's wheels per unit wheel load.
void flanschbiegung(const Ermüdungslasteingaben& e, float wert, bool winkel, int16_t neigung,
                    Ermüdungskatze& katze) {
    // With winkel the top flange tO, bO is bent, otherwise the bottom flange tU, bU. Without a
    // result the trolley's s1, s2 and s5 stay as they were.
    project::Flanschgeometrie g;
    g.n = wert;
    if (winkel) {
        g.t = e.tO, g.b = e.bO, g.s = e.g15, g.a = e.g22, g.l = e.g14;
    } else {
        g.t = e.tU, g.b = e.bU, g.s = e.tS, g.a = e.g22, g.l = e.sV;
    }
    g.flanschneigung = neigung;
    std::vector<int16_t> meldungen;
    const auto f = project::flanschbiegungrechnen(project::gewalzterflansch(e.quertyp), g,
                                                  meldungen);
    if (!f) return;
    katze.s1 = f->sigmax0;
    katze.s2 = f->sigmay0;
    katze.s5 = f->sigmax2;
}

// Reads the trolleys into k and adds the flange bending under their wheels. Needs the girder's
// sizes and parallelflansch, so it follows the girder.
bool katzen(const Ermüdungsauftrag& a, const Kranstatik& kd, float ktrbreite,
            int16_t parallelflansch, project::Massensummen& summen, Ermüdungskapitel& k) {
    Ermüdungslasteingaben& e = k.lasten;
    Katzauftrag ka;
    ka.krantyp = a.krantyp;
    // Empty slots and "0" are dropped together with their direction, which keeps the two lists in
    // step.
    for (std::size_t t = 0; t < kd.katzname.size(); ++t)
        if (!kd.katzname[t].empty() && kd.katzname[t] != "0") {
            ka.katzname.push_back(kd.katzname[t]);
            ka.katzrichtung.push_back(kd.katzrichtung[t]);
        }
    ka.span = e.span;
    // For type 2 the cantilevers are taken off: a span of 20 with arms of 2 and 3 gives 15.
    ka.stützweite = a.krantyp == 2 ? e.span - e.kragarm1 - e.kragarm2 : e.span;
    ka.ktrbreite = ktrbreite;
    ka.pufferstoptxt = kd.pufferstop;
    const auto gruppe = katzlesen(a.db, ka, summen);
    // An empty group counts as a failure; back() and front() below rely on at least one trolley.
    if (!gruppe || gruppe->katzen.empty()) return false;
    katzenübernehmen(*gruppe, k);
    // L11 of the last trolley, 0 when not positive.
    k.details.L11 = std::max(0.0f, gruppe->katzen.back().katzraddm);
    if (a.krantyp == 1) {
        // The first trolley's buffer stop decides for all of them. Unless its orientation is 1, no
        // flange bending is worked out for this type.
        const auto p = katzlesenpufferstop(a.db, ka.katzname.front());
        e.pufferstop = p && p->orientierung == 1;
        if (e.pufferstop)
            for (Ermüdungskatze& katze : e.katzen) flanschbiegung(e, katze.F, true, 2, katze);
        return true;
    }
    for (std::size_t t = 0; t < e.katzen.size(); ++t)
        flanschbiegung(e, e.katzen[t].L9, false, parallelflansch, e.katzen[t]);
    return true;
}

}  // namespace

// Swaps the indices: P[point][component] becomes w[component][point], both from 1, with row and
// column 0 left at 0.
Nahtfaktoren nahtfaktoren(const project::Nahtgruppe& g) {
    Nahtfaktoren w{};
    for (std::size_t j = 1; j <= 10; ++j)
        for (std::size_t i = 1; i <= 6; ++i) w[i][j] = g.P[j][i];
    return w;
}

// The same swap for the bolts, but the component counts from 0 here and the bolt row from 1.
Schraubenfaktoren schraubenfaktoren(const project::Schraubentafel& t) {
    Schraubenfaktoren A{};
    for (std::size_t j = 1; j <= 6; ++j)
        for (std::size_t i = 0; i <= 5; ++i) A[i][j] = t[j][i];
    return A;
}

// Gives one of three results: still set when there is nothing to prove, a message number when
// input is missing, or meldung 0 with k filled. After a message k may be partly filled and must
// not be used.
Ermüdungsdatenstand ermüdungskapitellesen(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    Ermüdungsdatenstand stand;
    // Starts from an empty record so that nothing of an earlier reading remains.
    k = Ermüdungskapitel{};
    // These entries must be finished; entry 3 is not asked for.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u})
        if (!gesetzt(a.fertig, i)) {
            stand.meldung = meldungPrüfen;
            return stand;
        }
    nahtdatenübernehmen(a, k);
    k.kranrad.kranrad = vorhanden(a.pathakt / "kranrad");
    k.katzrad.katzrad = vorhanden(a.pathakt / "katzrad");
    if (!detailsgewählt(k.tabelle) && !k.kranrad.kranrad && !k.katzrad.katzrad) {
        stand.still = true;
        return stand;
    }
    k.wege = project::leseKatzwege(a.pathakt / "katzwege");

    // Set in advance, so each early return below reports incomplete data; the last step resets it
    // to 0.
    stand.meldung = meldungUnvollständig;
    Ermüdungslasteingaben& e = k.lasten;
    e.krantyp = a.krantyp;
    e.risikowert = a.risikowert;
    k.details.krantyp = a.krantyp;
    if (!basisdaten(a, k)) return stand;

    Kranprojekt p;
    p.pathakt = a.pathakt;
    p.pathdbek = a.db.pathdbek;
    p.pathdbwk = a.db.pathdbwk;
    p.krantyp = a.krantyp;
    Kranstatik kd;
    kranlesenstatikET(p, kd);
    if (!kd.ok) return stand;
    kranübernehmen(kd, e);
    // The running mass begins with the crane's own, passes through the end carriage, gains the
    // girder and goes to the trolleys; the drives need the final sums.
    project::Massensummen summen;
    summen.gesamtmasse = kd.gesamtmasse;
    if (!kopfträger(a, kd, summen.gesamtmasse, k)) return stand;

    Trägerdaten träger;
    if (trägerlesen({a.pathakt, a.pathtext, a.krantyp, e.span, k.anschluss.ktrbreite, a.heute},
                    träger) != Trägerlesestand::gelesen)
        return stand;
    trägerübernehmen(träger, k);
    // Dividing by 9.81 turns the girder's weight into a mass: 2 per metre over a span of 19.62
    // adds 4.
    summen.gesamtmasse += static_cast<float>(träger.metergewicht * e.span / 9.81);

    if (!anschluss(a, k)) return stand;
    if (!katzen(a, kd, k.anschluss.ktrbreite, träger.parallelflansch, summen, k)) return stand;

    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    project::Antriebswerte aw;
    Kranradlasten kranradlast;
    if (!vorhanden(antriebe) ||
        !antriebslesen(antriebe, static_cast<int16_t>(e.katzen.size()), summen.gesamtmasse,
                       summen.gesamtlastmasse, kranradlast, 0, aw))
        return stand;
    e.acc = aw.acc;
    e.verz = aw.verz;
    // A factor that is 0 or negative is replaced by 2.0.
    e.φK = aw.fi5kr > 0 ? aw.fi5kr : 2.0f;
    stand.meldung = 0;
    return stand;
}

}  // namespace torvel::solo::ermuedung
