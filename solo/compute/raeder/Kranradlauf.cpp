/*
 * Takes the crane-wheel spectrum from the project's files to the stored page. rechnekranrad checks
 * the flags, puts the stored values back, has kranradspektrumlesen build the inputs, then computes
 * and writes. The reader keeps a fixed order because later steps use earlier results: crane data,
 * end carriage, girder, trolleys, drives and finally the runway loads.
 * kranradermüdungseingabenlesen is a separate entry that fills the fatigue proof's inputs from the
 * same runway calculation.
 */
#include "solo/compute/raeder/Kranradlauf.h"

#include <algorithm>
#include <cmath>

#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/Zahlpruefung.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Basisdatei.h"
#include "project/files/Kopftraegerleser.h"
#include "rules/Ermuedung.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Raddaten.h"

namespace torvel::solo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// What the box and the H-profile end-carriage records both give: the guide, the wheel, the
// heights, the section area, the length and the head plate.
template <class Satz>
void kopfträgermaße(const Satz& k, Kranradspektrumeingaben& e) {
    e.bF = k.führungsweite;
    e.D = k.Drad;
    e.hL = k.lichtehöhe;
    e.hK = k.kthöhe;
    e.hW = k.steghöhekt;
    e.AK = k.q.Axkt;
    e.LK = k.länge;
    e.mH = k.kopfplatte;
}

// The end carriage into the inputs; false when its record is missing or damaged. The guide
// block of a suspension crane whose end carriage is of a type below 2 has no contact line.
bool kopfträgerlesen(const Kranradauftrag& a, const Berichtsdateien& gelesen, const Kranstatik& kd,
                     Kranradspektrumeingaben& e, float& ktrbreite, int16_t& ktanschluss,
                     bool& ohneKontaktzeile) {
    // A negative guide option counts as no guide, the same as in kranwertelesen.
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    if (a.krantyp == Krantyp::einträgerHängekran) {
        // The name becomes part of a path, so only a plain file name is accepted; one with
        // separators would lead out of the record folder.
        if (!core::isSinglePathComponent(kd.ktname)) return false;
        const fs::path datei = a.db.pathdbhkt / kd.ktname;
        const auto h =
            project::hktlesen(datei, kd.radstand, führung, e.gesamtmasse, bytequelle(gelesen));
        if (!h) return false;
        e.kopfträger = Kopfträgerart::hänge;
        e.bF = h->führungsweite;
        e.D = h->Drad;
        e.z1 = h->zhebel;
        e.z2 = h->zhebel1;
        e.t10 = h->ktl10;
        e.AK = h->ktfläche;
        e.LK = h->ktlänge;
        ktrbreite = h->ktrbreite;
        // Suspension and H-profile end carriages have the fixed connection type 1; only the box
        // record brings its own.
        ktanschluss = 1;
        // A record whose type cannot be read counts as 0 and so as having no contact line, like
        // type 1; from type 2 on the line is expected.
        ohneKontaktzeile = database::satzkennung(kopftrfelder(gelesen, datei)).value_or(0) < 2;
        return true;
    }
    const auto satz = kopftrsatz(a.db, kd.ktname);
    if (!satz) return false;
    if (satz->hprofil) {
        const auto h = project::HProfktlesenET(kopftrfelder(gelesen, satz->datei), kd.radstand,
                                               führung, e.gesamtmasse);
        if (!h) return false;
        e.kopfträger = Kopfträgerart::hprofil;
        kopfträgermaße(*h, e);
        ktrbreite = h->ktrbreite;
        ktanschluss = 1;
        return true;
    }
    const auto k =
        ktlesenET(kopftrfelder(gelesen, satz->datei), kd.radstand, führung, e.gesamtmasse);
    if (!k) return false;
    e.kopfträger = Kopfträgerart::kasten;
    kopfträgermaße(*k, e);
    ktrbreite = k->ktrbreite;
    ktanschluss = k->ktanschluss;
    return true;
}

void kranwertelesen(const Kranstatik& kd, Kranradspektrumeingaben& e) {
    e.k1 = kd.kragarm1;
    e.k2 = kd.kragarm2;
    e.aK = kd.radstand;
    e.Asym = kd.Asymwert;
    // Column 1 of both mass tables is left out; the spectrum takes the remaining ones in this
    // order.
    for (const auto& m : kd.punktmassen) e.punktmassen.push_back({m[0], m[2], m[3]});
    for (const auto& m : kd.vertMassen) e.streckenmassen.push_back({m[0], m[2], m[3], m[4]});
    e.führung = std::max<int16_t>(kd.führung, 0);
    e.gesamtmasse = kd.gesamtmasse;
}

}  // namespace

Kranradlesung kranradspektrumlesen(const Kranradauftrag& a, float kranradzahl, float bahnanteil) {
    Kranradlesung l;
    // Every failure below stops the run with message 21 and nothing computed.
    l.meldung = 21;
    const auto dateien = laufdateien(a.dateien, a.pathakt, a.db, a.krantyp);
    const Berichtsdateien& gelesen = *dateien;
    Kranradspektrumeingaben e;
    if (!basiswertelesen(gelesen, e)) return l;
    e.krantyp = a.krantyp;

    const Kranstatik kd = kranstatiklesen(a.pathakt, a.db, a.krantyp, gelesen.kransatz);
    // A named trolley without its record fails here, before the masses and the guide option.
    if (!kd.ok || kd.anzahlkatzen < 1) return l;
    // Has to run before the end carriage is read, because that step passes on the total mass set
    // here.
    kranwertelesen(kd, e);

    float ktrbreite = 0;
    bool ohneKontaktzeile = false;
    if (!kopfträgerlesen(a, gelesen, kd, e, ktrbreite, l.ktanschluss, ohneKontaktzeile)) return l;
    e.ktanschluss = l.ktanschluss;

    Trägerdaten träger;
    // The girder is read with the span from the basic values and the width ktrbreite from the end
    // carriage, so both must be known by now.
    if (trägerlesen(
            {a.pathakt, a.pathtext, a.krantyp, e.span, ktrbreite, a.heute, girderquelle(gelesen)},
            träger) != Trägerlesestand::gelesen)
        return l;
    e.hTr = träger.trägerhöhe;
    e.tu = träger.ugurtdicke;
    e.zS = std::fabs(träger.zs);
    e.qG = static_cast<float>(träger.metergewicht);
    e.dW = träger.schienenhöhe;

    project::Massensummen summen;
    // The sums start from the crane's mass and go through the trolley reader and the drive reader;
    // only after both is the total written back to e. Taking it earlier would miss what they
    // change.
    summen.gesamtmasse = e.gesamtmasse;
    const auto gruppe = katzgruppelesen(a, gelesen, kd, e.span, ktrbreite, summen);
    if (!gruppe) return l;
    // The inputs have room for three trolleys; further ones in the group are not taken over.
    e.anzahlkatzen = static_cast<int16_t>(std::min<std::size_t>(gruppe->katzen.size(), 3));
    for (int t = 0; t < e.anzahlkatzen; ++t) {
        const project::Katzwerte& k = gruppe->katzen[static_cast<std::size_t>(t)];
        e.katzen[static_cast<std::size_t>(t)] = {k.katzmasse, k.katzlam, k.lastwert, k.katzL7,
                                                 k.katzl8};
    }

    project::Antriebswerte aw;
    if (!antriebswertelesen(a, gelesen, e.anzahlkatzen, summen, aw)) return l;
    e.gesamtmasse = summen.gesamtmasse;
    e.vK = aw.vmax;
    e.aKplus = aw.acc;
    e.aKminus = aw.verz;
    e.vT = aw.vmaxka;
    e.aT = aw.accka;
    e.oA = aw.antriebsindex;
    e.mA = aw.antriebsmasse;
    e.mP = aw.puffergewicht;

    // The runway loads, computed silently: the base loads, the start of the reference loads
    // and the guide moments. A failed run computes nothing here either.
    Kranbahnergebnis bahn;
    Kranbahndruckwerte druck;
    // Needs the connection type found with the end carriage, and gets the same file set, so the
    // runway loads rest on the same data as the rest of the inputs.
    if (kranbahnrechnen({a.pathakt, a.pathtext, a.db, a.krantyp, l.ktanschluss, dateien}, bahn,
                        druck) != Kranbahnstand::gerechnet)
        return l;
    for (std::size_t i = 1; i <= 4; ++i) {
        e.radlast0[i] = bahn.radlast[i][0];
        e.radlast5[i] = bahn.radlast[i][5];
    }
    // Element 0 is a filler, since the moments count from 1; the spectrum uses the first two only.
    e.Mdreh = {0, bahn.Mdreh[1], bahn.Mdreh[2]};

    e.prozent = a.prozent;
    for (std::size_t c = 0; c < 6; ++c) e.fahrten[c] = a.fahrten[c];
    e.kranradzahl = kranradzahl;
    e.bahnanteil = bahnanteil;
    // A guide-roller block that cannot be read is no failure: the roller values keep their
    // defaults and the run goes on.
    if (e.führung != 0)
        if (const auto rollen =
                führungsrollenlesen(a.pathakt, a.krantyp, ohneKontaktzeile, bytequelle(gelesen))) {
            e.rollenD = rollen->D;
            e.rollenzahl = rollen->anzahl;
        }
    // The message is cleared only once the inputs are complete, so a result holds either inputs
    // and 0 or no inputs and 21.
    l.eingaben = std::move(e);
    l.meldung = 0;
    return l;
}

namespace {

bool stressgeschichte(const project::Fahrtlisten& fahrten) {
    return std::any_of(fahrten.begin(), fahrten.end(), [](const auto& f) { return !f.empty(); });
}

}  // namespace

Kranradlauf rechnekranrad(const Kranradauftrag& a, project::Radseite& seite) {
    Kranradlauf lauf;
    // A flag beyond the end of the list counts as not set, so a short list is no error.
    const auto gesetzt = [&a](std::size_t i) { return i < a.fertig.size() && a.fertig[i]; };
    // Without flag 5 nothing was asked for: the run ends without a message. Flags 0 to 2 are
    // preconditions, and their absence is reported.
    if (!gesetzt(5)) return lauf;
    if (!gesetzt(0) || !gesetzt(1) || !gesetzt(2)) {
        lauf.meldungen.push_back(21);
        return lauf;
    }
    if (!stressgeschichte(a.fahrten)) return lauf;

    // The stored values go into the page before anything is computed, value k into slot k + 3, so
    // 1 to 7 land in 4 to 10. Slots 4 to 6 are overwritten by new results below; the others go
    // into the next write as they were stored.
    const project::Radsmclesung gespeichert = project::Radsmcrücklesen(a.pathakt);
    if (gespeichert.ok)
        for (int k = 1; k <= 7; ++k)
            project::smwertübernehmen(
                seite, k + 3, project::smctext(gespeichert.smc[static_cast<std::size_t>(k)]));
    for (std::size_t i = 1; i <= 3; ++i)
        seite.ADKrRad[i] = core::zahlAlsText(gespeichert.ADKrRadwert[i]);

    const Kranradlesung l =
        kranradspektrumlesen(a, gespeichert.ADKrRadwert[1], gespeichert.ADKrRadwert[2]);
    if (!l.eingaben) {
        lauf.meldungen.push_back(l.meldung);
        return lauf;
    }
    lauf.ktanschluss = l.ktanschluss;
    const Kranradspektrumergebnis r = rechnekranradspektrum(*l.eingaben, lauf.werte);
    lauf.KtAsymm = lauf.werte.KtAsymm;
    const auto setzen = [&seite](std::size_t i, float sc) {
        seite.SmWert[i] = project::smctext(sc);
        seite.SCombo[i] = rules::scklassentext(sc);
    };
    setzen(4, *r.kranrad);
    setzen(5, *r.schiene);
    // Only a notice: the results stay valid for the page and are written all the same.
    if (r.über8) lauf.meldungen.push_back(2);
    lauf.gerechnet = true;
    // Wheel and rail are written before the guide roller is looked at, so they are kept even when
    // there is no roller result.
    lauf.gespeichert = project::kranradsmcschreiben(a.pathakt, seite, a.heute);
    if (r.führungsrolle) {
        setzen(6, *r.führungsrolle);
        // The write stands first in the condition so that it runs even if the first one failed;
        // gespeichert is true only when both succeeded.
        lauf.gespeichert =
            project::kranradsmcschreiben(a.pathakt, seite, a.heute) && lauf.gespeichert;
    }
    return lauf;
}

// The caller must have set e.führung beforehand, as it decides whether rollers are read. Fields
// not assigned here keep the caller's values, and a failed runway calculation leaves e untouched.
bool kranradermüdungseingabenlesen(const Kranbahnauftrag& a, Kranradermüdungseingaben& e,
                                   bool ohneKontaktzeile) {
    Kranbahnergebnis bahn;
    Kranbahndruckwerte druck;
    if (kranbahnrechnen(a, bahn, druck) != Kranbahnstand::gerechnet) return false;
    for (std::size_t i = 1; i <= 4; ++i) {
        e.A[i] = bahn.radlast[i][5];
        e.Mdreh[i] = bahn.Mdreh[i];
    }
    e.radstand = bahn.radstand;
    e.krantyp = a.krantyp;
    // Clears a count left from an earlier use of e; without rollers the proof must find none and
    // so gives no roller force.
    e.rollenzahl.reset();
    if (e.führung != 0)
        if (const auto rollen =
                führungsrollenlesen(a.pathakt, a.krantyp, ohneKontaktzeile, bytequelle(*a.dateien)))
            e.rollenzahl = rollen->anzahl;
    return true;
}

}  // namespace torvel::solo
