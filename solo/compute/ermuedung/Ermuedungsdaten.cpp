/*
 * Gathers the input of the fatigue chapter into one Ermüdungskapitel. ermüdungskapitellesen runs
 * the reading steps in a fixed order, since later ones use what earlier ones put into k: base data
 * and crane, end carriage, girder, connection, trolleys, drives, then the wheels. The running
 * masses travel beside k, because the drive reader takes their totals. A reading step that returns
 * false ends the run with a message number, and k is then only partly filled. fahrtlisten,
 * nahtfaktoren and schraubenfaktoren read no files; they only rearrange tables.
 */
#include "solo/compute/ermuedung/Ermuedungsdaten.h"

#include <algorithm>
#include <system_error>

#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Basisdatei.h"
#include "project/files/Kopftraegerleser.h"
#include "project/files/Nahtdatenladung.h"
#include "rules/Ermuedung.h"
#include "solo/compute/ermuedung/Ermuedungstraeger.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Raddaten.h"
#include "statics/Flanschbiegung.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::ermuedung {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// Returned when a required entry of fertig is absent or false, before any file is read.
constexpr int16_t meldungPrüfen = 15;
// Set before the base data are taken and cleared only at the very end, so each early return in
// between carries it.
constexpr int16_t meldungUnvollständig = 21;

bool vorhanden(const fs::path& p) {
    // The overload with an error code does not throw on a file system error; such a file counts as
    // absent.
    std::error_code f;
    return fs::is_regular_file(p, f);
}

bool gesetzt(const std::vector<bool>& fertig, std::size_t i) {
    // An index past the end counts as not done, so a short or empty list is no error and simply
    // holds the chapter back.
    return i < fertig.size() && fertig[i];
}

void nahtdatenübernehmen(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    const project::Nahtdatenladung l = project::nahtdatenladen(a.pathakt, a.regelordner, false);
    k.tabelle = l.tabelle;
    // swert is taken over as it is, while SmWert and SCombo count from 1: l.sm[0] goes to
    // SmWert[1], and their element 0 is not written here.
    k.swert = l.swert;
    for (std::size_t i = 0; i < 3; ++i) {
        k.SmWert[i + 1] = l.sm[i];
        k.SCombo[i + 1] = rules::sklassentext(l.swert[i]);
    }
}

bool detailsgewählt(const rules::Nahttabelle& t) {
    // Rows count from 1 up to and including nahtzeilen. One row with a nonzero second column is
    // enough.
    for (std::size_t i = 1; i <= rules::nahtzeilen; ++i)
        if (t[i][1] != 0) return true;
    return false;
}

// Span, collective and kQ of the base data.
bool basisdaten(const Berichtsdateien& d, Ermüdungskapitel& k) {
    if (!d.basisdatenlesung.ok()) return false;
    const project::Basisdaten& b = d.basisdaten;
    k.lasten.span = core::textzuzahl(b.wert[1]);
    k.kqwert = core::textzuzahl(b.wert[3]);
    // Load and share belong together by index, so the loop stops at the shorter list: five loads
    // with four shares give four pairs.
    k.kollektiv.clear();
    for (std::size_t j = 0; j < b.stufenlast.size() && j < b.stufenanteil.size(); ++j)
        k.kollektiv.emplace_back(core::textzuzahl(b.stufenlast[j]),
                                 core::textzuzahl(b.stufenanteil[j]));
    return true;
}

void kranübernehmen(const Kranstatik& kd, Ermüdungslasteingaben& e) {
    e.kragarm1 = kd.kragarm1;
    e.kragarm2 = kd.kragarm2;
    e.radstand = kd.radstand;
    e.führung = kd.führung;
    e.punktmassen.clear();
    // Three limits apply at once: the stated count, ten entries and the rows really present. A
    // count of 4 with 3 rows gives 3 masses, and a negative count gives none.
    for (int i = 0;
         i < kd.anzahlpunktmassen && i < 10 && static_cast<std::size_t>(i) < kd.punktmassen.size();
         ++i) {
        const auto& m = kd.punktmassen[static_cast<std::size_t>(i)];
        // Element 1 of the row is passed over; the order of the remaining ones must match the
        // fields of the point mass.
        e.punktmassen.push_back({m[0], m[2], m[3]});
    }
    e.vertMassen.clear();
    for (int i = 0;
         i < kd.anzahlvertMassen && i < 10 && static_cast<std::size_t>(i) < kd.vertMassen.size();
         ++i) {
        const auto& m = kd.vertMassen[static_cast<std::size_t>(i)];
        e.vertMassen.push_back({m[0], m[2], m[3], m[4]});
    }
}

// End-carriage unit stresses v(i, p): value i (1..7) of point p (from 1).
Kopfträgerspannungen kopfträgerspannungen(const project::Spannungspunkte& ehskt) {
    // The indices change places and both start at 1: the third value of the second point,
    // ehskt[1][2], lands in v[3][2]. Row 0, column 0 and points that are missing stay zero; points
    // after the eighth are dropped.
    Kopfträgerspannungen v{};
    for (std::size_t p = 1; p <= ehskt.size() && p <= 8; ++p)
        for (std::size_t i = 1; i <= 7; ++i) v[i][p] = ehskt[p - 1][i - 1];
    return v;
}

// A box or H-profile end carriage.
template <class Satz>
void standkopfträger(const Satz& h, Ermüdungskapitel& k) {
    // The box and H-profile records have the same field names, so one template serves both. Each
    // value needed by several proofs is copied to the loads, the connection and the crane wheels
    // here, which keeps the three in step.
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
    Kranradermüdungseingaben& r = k.kranrad.eingaben;
    r.ktfläche = h.q.Axkt;
    r.ktlänge = h.länge;
    r.kopfplatte = h.kopfplatte;
    // Half the carriage height plus the clear height: 500 / 2 + 100 = 350.
    r.zhebelkt = h.kthöhe / 2 + h.lichtehöhe;
    r.führungsweite = h.führungsweite;
}

// The end carriage of the crane data; its width goes to the girder reader.
bool kopfträger(const Ermüdungsauftrag& a, const Kranstatik& kd, float& gesamtmasse,
                Ermüdungskapitel& k) {
    Ermüdungslasteingaben& e = k.lasten;
    Anschlussdetaileingaben& d = k.anschluss;
    // The readers get 0 for a negative value; e.führung keeps the value of the crane data.
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    if (a.krantyp == Krantyp::einträgerHängekran) {
        // The name is joined to the database folder below, so it must be one path component and
        // cannot lead elsewhere.
        if (!core::isSinglePathComponent(kd.ktname)) return false;
        const auto h = project::hktlesen(a.db.pathdbhkt / kd.ktname, kd.radstand, führung,
                                         gesamtmasse, bytequelle(*a.dateien));
        if (!h) return false;
        // This crane type has no choice of connection kind. The fixed 1 later makes anschluss
        // leave out the weld group and distribute the bolt forces.
        e.ktanschluss = 1;
        e.kthöhe = h->kthöhe;
        e.zhebel = h->zhebel;
        e.zhebel1 = h->zhebel1;
        e.Iykt = h->q.Iykt;
        d.psikt = h->q.psikt;
        d.führungsweite = h->führungsweite;
        d.ktrbreite = h->ktrbreite;
        d.v = kopfträgerspannungen(h->ehskt);
        Kranradermüdungseingaben& r = k.kranrad.eingaben;
        r.ktfläche = h->ktfläche;
        r.ktlänge = h->ktlänge;
        r.zhebelkt = h->zhebel;
        r.ktl10 = h->ktl10;
        r.führungsweite = h->führungsweite;
        return true;
    }
    // The other crane types look the name up in the database first; the record found decides which
    // of the two readers fits its file.
    const auto satz = kopftrsatz(a.db, kd.ktname);
    if (!satz) return false;
    k.hprofilkopfträger = satz->hprofil;
    if (satz->hprofil) {
        const auto h = project::HProfktlesenET(kopftrfelder(*a.dateien, satz->datei), kd.radstand,
                                               führung, gesamtmasse);
        if (h) standkopfträger(*h, k);
        return h.has_value();
    }
    const auto h =
        ktlesenET(kopftrfelder(*a.dateien, satz->datei), kd.radstand, führung, gesamtmasse);
    if (h) standkopfträger(*h, k);
    return h.has_value();
}

// The connection: variant, weld factors of a welded end, bolt tables of a bolted one. False
// for a missing or damaged file.
bool anschluss(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    // Needs the end carriage and the girder already in k.lasten: the weld group is built from bO,
    // tU, hG and the like, the bolt inputs from the carriage's heights and width.
    const Ermüdungslasteingaben& e = k.lasten;
    project::Anschlusswerte w;
    if (!project::anschlusslesen(a.pathakt, 1, e.ktanschluss, a.krantyp, w, a.listentext,
                                 project::einträgerlesen, bytequelle(*a.dateien)))
        return false;
    k.anschlussvariante = w.variante;
    k.anschlussnähteaus = w.nahtnachweis == 1;
    k.anschluss.aK = w.BL;
    k.anschluss.radstand = e.radstand;
    if (e.ktanschluss != 1) {
        project::Endnahtwerte n;
        n.aF = w.naht[0], n.aS = w.naht[1];
        n.bo = e.bO, n.bu = e.bU, n.to = e.tO, n.tu = e.tU;
        // A welded end (4) has no connection height of its own and takes the end carriage's.
        n.hA = w.variante == 4 ? e.kthöhe : w.HS;
        n.bi = e.g22, n.ts = e.tS, n.winkel = e.g34, n.H = e.hG, n.aA = w.steganschluss;
        project::Nahtgruppe g;
        // A group that cannot be formed is no reading error: the flag records it and the function
        // goes on to the bolts.
        if (project::nahtspannungen(n, a.v2025, g))
            k.anschluss.w = nahtfaktoren(g);
        else
            k.anschluss.nahtgruppefehlt = true;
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
    // Leaves before the bolt pattern is built, so s.A and s.B keep their initial values for a
    // welded end.
    if (w.variante == 4) return true;
    project::Schraubenbild b;
    b.p = w.p, b.m = w.m, b.z = w.koordinaten, b.z2 = w.koordinaten2, b.BL = w.BL, b.BLm = w.BLm;
    project::Schraubentafel T{}, T2{};
    // A pattern that yields no factors also leaves the tables at their initial values, and the
    // function still returns true.
    if (e.ktanschluss != 1) {
        if (project::schraubenbildkennwerte(b, 0, T, project::einträgerbild))
            s.A = schraubenfaktoren(T);
    } else if (project::schraubenkräfteverteilen(b, w.richtung, w.nureineSpalte == 1, a.krantyp, T,
                                                 T2, project::einträgerbild)) {
        // The second call fills both tables: the first overwrites the pattern's.
        s.A = schraubenfaktoren(T);
        s.B = schraubenfaktoren(T2);
    }
    return true;
}

// Local bending of the flange carrying trolley t's wheels per unit wheel load.
void flanschbiegung(const Ermüdungslasteingaben& e, float wert, bool winkel, int16_t neigung,
                    Ermüdungskatze& katze) {
    project::Flanschgeometrie g;
    g.n = wert;
    if (winkel) {
        g.t = e.tO, g.b = e.bO, g.s = e.g15, g.a = e.g22, g.l = e.g14;
    } else {
        g.t = e.tU, g.b = e.bU, g.s = e.tS, g.a = e.g22, g.l = e.sV;
    }
    g.flanschneigung = neigung;
    std::vector<int16_t> meldungen;
    const auto f =
        project::flanschbiegungrechnen(project::gewalzterflansch(e.quertyp), g, meldungen);
    // Without a result the trolley keeps the stress values it had, and the reading goes on.
    if (!f) return;
    katze.s1 = f->sigmax0;
    katze.s2 = f->sigmay0;
    katze.s5 = f->sigmax2;
}

bool katzen(const Ermüdungsauftrag& a, const Kranstatik& kd, float ktrbreite,
            int16_t parallelflansch, project::Massensummen& summen, Ermüdungskapitel& k) {
    Ermüdungslasteingaben& e = k.lasten;
    // Only the suspension crane has its cantilevers taken off for the second length: a span of 12
    // with cantilevers of 1 and 1.5 gives 9.5. The other types pass the span twice.
    const Katzauftrag ka = katzauftrag(
        kd, a.krantyp, e.span,
        a.krantyp == Krantyp::einträgerHängekran ? e.span - e.kragarm1 - e.kragarm2 : e.span,
        ktrbreite);
    const auto gruppe = katzlesen(a.db, ka, summen, *a.dateien);
    // An empty group is refused here because back() below needs at least one trolley.
    if (!gruppe || gruppe->katzen.empty()) return false;
    katzenübernehmen(*gruppe, k);
    // L11 of the last trolley, 0 when not positive.
    k.details.L11 = std::max(0.0f, gruppe->katzen.back().katzraddm);
    // The angle trolley takes another path: its flange bending is computed only with a buffer stop
    // of orientation 1, looked up for the first trolley name alone, and uses F in place of L9.
    if (a.krantyp == Krantyp::einträgerWinkelkatze) {
        const auto p = katzlesenpufferstop(a.db, ka.katzname.front(), *a.dateien);
        e.pufferstop = p && p->orientierung == 1;
        if (e.pufferstop)
            for (Ermüdungskatze& katze : e.katzen) flanschbiegung(e, katze.F, true, 2, katze);
        return true;
    }
    for (std::size_t t = 0; t < e.katzen.size(); ++t)
        flanschbiegung(e, e.katzen[t].L9, false, parallelflansch, e.katzen[t]);
    return true;
}

// The wheel values of KranradSmc, recomputed first from the current data: the crane wheels'
// run when the project has Kranrad, else the trolley wheels'. Without the stored file (with
// Kranrad) smc stays false and the chapter ends before the wheels.
void radsmc(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    Katzradauftrag r;
    r.pathakt = a.pathakt;
    r.pathtext = a.pathtext;
    r.db = a.db;
    r.krantyp = a.krantyp;
    r.fertig = a.fertig;
    r.heute = a.heute;
    r.dateien = a.dateien;
    // Without stored lists the run keeps its default unit and an empty history.
    if (k.wege) {
        r.prozent = k.wege->einheit == 1;
        r.fahrten = fahrtlisten(*k.wege);
    }
    // The file written again keeps the editor who last accepted the wheel page.
    const project::Radsmclesung gespeichert = project::Radsmcrücklesen(a.pathakt);
    project::Radseite seite;
    seite.bearbeiter = gespeichert.bearbeiter;
    if (k.kranrad.kranrad) {
        // Returns before the run, so no file is written and t.smc keeps the false it was reset to.
        if (!gespeichert.ok) return;
        rechnekranrad(r, seite);
    } else {
        rechnekatzrad(r, seite);
    }
    // Read a second time because the run above may have changed the file; the chapter takes the
    // values as stored, not those in memory.
    const project::Radsmclesung l = project::Radsmcrücklesen(a.pathakt);
    Kranradteil& t = k.kranrad;
    // ermüdungskapitellesen asks this flag before both wheel steps, so a failed reading leaves out
    // the crane wheels and the trolley wheels alike.
    t.smc = l.ok;
    t.sc = l.smc;
    t.cls = l.smcklasse;
    t.ADKrRad = l.ADKrRadwert;
}

// The crane wheels' contact values and the inputs of their fatigue forces; false when the
// wheel block or the runway loads cannot be formed.
bool kranradwerte(const Ermüdungsauftrag& a, const project::Antriebswerte& aw,
                  Ermüdungskapitel& k) {
    const Berichtsdateien& dateien = *a.dateien;
    Kranradteil& t = k.kranrad;
    const auto c = statik::kranradkontaktlesen(a.db, a.krantyp, dateien);
    if (!c) return false;
    t.f1 = c->faktor1;
    t.f2 = c->faktor2;
    t.Fuw = c->Frad;
    t.Fur = c->Fschiene;
    t.Fug = c->Frolle;
    const Ermüdungslasteingaben& e = k.lasten;
    // With führung 0 the && stops early and the roller data are not read at all.
    t.rollen = e.führung != 0 && kranradlesen(a.pathakt, a.krantyp, bytequelle(dateien));
    Kranradermüdungseingaben& r = t.eingaben;
    r.gamma = e.risikowert;
    r.führung = e.führung;
    r.acc = e.acc;
    r.antriebsmasse = aw.antriebsmasse;
    r.puffergewicht = aw.puffergewicht;
    r.antriebsindex = aw.antriebsindex;
    bool ohneKontaktzeile = false;
    if (a.krantyp == Krantyp::einträgerHängekran) {
        const Kopfträgerwahl& kt = dateien.kopfträger;
        // The order of the conditions matters: the type is looked up only after the carriage's
        // reading and its name have passed. A type of 2 or more keeps the contact line.
        ohneKontaktzeile = kt.ok && core::isSinglePathComponent(kt.ktname) &&
                           statik::hkttyp(a.db, kt.ktname, dateien) < 2;
    }
    t.kraft = kranradermüdungseingabenlesen(
        {a.pathakt, a.pathtext, a.db, a.krantyp, e.ktanschluss, a.dateien}, r, ohneKontaktzeile);
    return t.kraft;
}

// Each trolley's wheel and rail: strengths, contact width, skew factor and the inputs of its
// design force. False when the trolley records cannot be read.
bool katzradwerte(const Ermüdungsauftrag& a, const fs::path& material, Ermüdungskapitel& k) {
    const Ermüdungslasteingaben& e = k.lasten;
    const auto räder = DsglesenKa(a.db, a.krantyp, 0, *a.dateien);
    if (!räder) return false;
    Katzradeingaben ke;
    // A file that cannot be read leaves the strengths 0: each trolley prints message 246.
    if (!katzradlesen(a.pathakt, a.krantyp, ke, bytequelle(*a.dateien))) ke.radhärte = {};
    // The angle trolley's rail strength comes with the wheel data. For the other types it is
    // looked up by the girder's rail material, and a failed lookup gives 0.
    float fr = ke.schienenhärte;
    if (a.krantyp != Krantyp::einträgerWinkelkatze) {
        core::Querschnittscode qtyp;
        std::string werkstoff;
        fr = schienenwerkstofflesen(a.pathakt, material, qtyp, werkstoff, girderquelle(*a.dateien))
                 .value_or(0);
    }
    const float cg = core::textzuzahl(ke.radtoleranz);
    // The larger of acceleration and deceleration governs: 0.3 and 0.5 give 0.5. Both are set from
    // the drive data before this step.
    const float amax = e.verz > e.acc ? e.verz : e.acc;
    k.katzrad.katzen.clear();
    // Trolley loads and wheel records come from separate readings, so the loop ends at the shorter
    // of them, and at three at the latest.
    for (std::size_t t = 0; t < e.katzen.size() && t < 3 && t < räder->katzen.size(); ++t) {
        const Katzrad& rad = räder->katzen[t];
        const Ermüdungskatze& katze = e.katzen[t];
        Katzradeintrag z;
        z.fw = ke.radhärte[t];
        z.mat = ke.radwerkstoffart[t];
        z.fr = fr;
        z.Dka = rad.Dka;
        // radmass holds ten values per trolley: for t = 1 these are elements 13 and 14.
        const float k3 = ke.radmass[10 * t + 3], k4 = ke.radmass[10 * t + 4];
        if (a.krantyp == Krantyp::einträgerWinkelkatze) {
            // The width less twice radmass[1], which is the same element for each trolley: 100 − 2
            // · 5 = 90. With contact kind 1, k3 = 60 and k4 = 2 limit it to 56.
            z.b = räder->breite - 2 * ke.radmass[1];
            if (ke.kontaktart == 1) z.b = std::min(z.b, k3 - 2 * k4);
        } else {
            z.b = k4;
        }
        const auto ff3 =
            project::schräglaufwinkel(2, 0, 0, rad.katzL2, räder->breite, rad.katzL2, cg);
        // No skew result counts as factor 0.
        z.f1 = ff3 ? static_cast<float>(*ff3) : 0;
        // Sauberkeit 1 lowers the factor by 5 %: 0.2 becomes 0.19.
        if (ke.sauberkeit == 1) z.f1 = static_cast<float>(z.f1 * 0.95);
        Katzradkraftwerte& f = z.kraft;
        f.katzmasse = katze.katzmasse;
        f.katzlam = katze.katzlam;
        f.lastwert = katze.lastwert;
        f.L7 = katze.L7;
        f.L8 = katze.L8;
        f.L10 = katze.L10;
        // Outside the angle trolley the distance follows from the bottom flange: bU = 300 and L9 =
        // 40 give 220.
        f.bh = a.krantyp == Krantyp::einträgerWinkelkatze ? räder->AbstandH : e.bU - 2 * katze.L9;
        // Arrangement 1: self weight of wheels 1, 2; hoist load at hook positions 1 and 2.
        for (std::size_t i = 1; i <= 2; ++i) {
            // Row 1 of radlast holds three pairs one after the other: g takes elements 1 and 2, q1
            // elements 3 and 4, q2 elements 5 and 6.
            f.g[i] = katze.radlast[1][i];
            f.q1[i] = katze.radlast[1][2 + i];
            f.q2[i] = katze.radlast[1][4 + i];
        }
        f.amax = amax;
        f.risikowert = e.risikowert;
        k.katzrad.katzen.push_back(z);
    }
    return true;
}

}  // namespace

// The stress history of the stored lists as the wheel runs take it.
project::Fahrtlisten fahrtlisten(const project::Katzwege& w) {
    project::Fahrtlisten f;
    for (std::size_t c = 0; c < 6; ++c) {
        const project::Fahrtliste& l = w.kombinationen[c];
        // Column 0 sets the number of rows. A shorter column is filled up with 0, and entries of a
        // longer one beyond that number are dropped.
        for (std::size_t j = 0; j < l[0].size(); ++j) {
            project::Fahrtwerte v{};
            for (std::size_t i = 0; i < 4; ++i)
                v[i] = j < l[i].size() ? core::textzuzahl(l[i][j]) : 0;
            f[c].push_back(v);
        }
    }
    return f;
}

Nahtfaktoren nahtfaktoren(const project::Nahtgruppe& g) {
    // Rows and columns change places: the first stress of point 9, g.P[9][1], becomes w[1][9].
    // Both indices count from 1, so row 0 and column 0 stay zero.
    Nahtfaktoren w{};
    for (std::size_t j = 1; j <= 10; ++j)
        for (std::size_t i = 1; i <= 6; ++i) w[i][j] = g.P[j][i];
    return w;
}

Schraubenfaktoren schraubenfaktoren(const project::Schraubentafel& t) {
    // Transposed like the weld factors, but here the first index starts at 0: t[1][4] becomes
    // A[4][1], and t[1][0] becomes A[0][1].
    Schraubenfaktoren A{};
    for (std::size_t j = 1; j <= 6; ++j)
        for (std::size_t i = 0; i <= 5; ++i) A[i][j] = t[j][i];
    return A;
}

Ermüdungsdatenstand ermüdungskapitellesen(const Ermüdungsauftrag& a, Ermüdungskapitel& k) {
    Ermüdungsdatenstand stand;
    // Clears what an earlier call left in k. It comes before any reference into k is used, and
    // after an early return only values of this run are found there.
    k = Ermüdungskapitel{};
    // Entry 3 is not required; the other five of the first six must be done.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u})
        if (!gesetzt(a.fertig, i)) {
            stand.meldung = meldungPrüfen;
            return stand;
        }
    nahtdatenübernehmen(a, k);
    // The wheel pages write Kranrad and Katzrad; any letter case counts.
    k.kranrad.kranrad = vorhanden(core::resolveNoCase(a.pathakt / "Kranrad"));
    k.katzrad.katzrad = vorhanden(core::resolveNoCase(a.pathakt / "Katzrad"));
    if (!detailsgewählt(k.tabelle) && !k.kranrad.kranrad && !k.katzrad.katzrad) {
        // No chosen weld detail and no wheel page means there is nothing to prove. The chapter is
        // then left out with still set and without one of the two messages.
        stand.still = true;
        return stand;
    }
    k.wege = project::leseKatzwege(a.pathakt / "katzwege");

    stand.meldung = meldungUnvollständig;
    Ermüdungslasteingaben& e = k.lasten;
    e.krantyp = a.krantyp;
    e.risikowert = a.risikowert;
    k.details.krantyp = a.krantyp;
    const Berichtsdateien& dateien = *a.dateien;
    if (!basisdaten(dateien, k)) return stand;

    const Kranstatik& kd = dateien.kran;
    if (!kd.ok) return stand;
    kranübernehmen(kd, e);
    project::Massensummen summen;
    summen.gesamtmasse = kd.gesamtmasse;
    // The total mass goes in by reference and is then carried on through the girder, the trolleys
    // and the drives, so these steps cannot change places.
    if (!kopfträger(a, kd, summen.gesamtmasse, k)) return stand;

    Trägerdaten träger;
    if (trägerlesen({a.pathakt, a.pathtext, a.krantyp, e.span, k.anschluss.ktrbreite, a.heute,
                     girderquelle(*a.dateien)},
                    träger) != Trägerlesestand::gelesen)
        return stand;
    trägerübernehmen(träger, k);
    // The girder's weight per length times the span is a force; dividing by 9.81 turns it into
    // mass: 981 · 10 / 9.81 = 1000.
    summen.gesamtmasse += static_cast<float>(träger.metergewicht * e.span / 9.81);

    if (!anschluss(a, k)) return stand;
    if (!katzen(a, kd, k.anschluss.ktrbreite, träger.parallelflansch, summen, k)) return stand;

    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    project::Antriebswerte aw;
    Kranradlasten kranradlast;
    if (!vorhanden(antriebe) ||
        !antriebslesen(antriebe, static_cast<int16_t>(e.katzen.size()), summen.gesamtmasse,
                       summen.gesamtlastmasse, kranradlast, 0, aw, bytequelle(dateien)))
        return stand;
    e.acc = aw.acc;
    e.verz = aw.verz;
    // A factor that is zero or negative is replaced by 2.
    e.φK = aw.fi5kr > 0 ? aw.fi5kr : 2.0f;

    // Runs whether or not a wheel page was written, as its result also depends on the trolley
    // wheels' run.
    radsmc(a, k);
    // With smc false the && skips the wheel step, and that is no failure: the chapter still ends
    // with message 0. Only a step that ran and returned false keeps the message.
    if (k.kranrad.kranrad && k.kranrad.smc && !kranradwerte(a, aw, k)) return stand;
    if (k.katzrad.katzrad && k.kranrad.smc && !katzradwerte(a, a.materialordner, k)) return stand;
    stand.meldung = 0;
    return stand;
}

}  // namespace torvel::solo::ermuedung
