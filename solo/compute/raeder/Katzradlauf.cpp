/*
 * Turns a project's stored records into trolley-wheel and trolley-rail spectrum values and puts
 * them on the wheel page and into KranradSmc. rechnekatzrad drives the run: precheck, stored
 * values onto the page, katzradspektrumlesen for the inputs, the spectrum calculation, then the
 * file rewritten from the page. The readers depend on each other's results, since the end
 * carriage's width goes into the girder and trolley reads and one running mass total passes from
 * the crane data through end carriage and trolleys to the drives. A reader that fails ends the run
 * before any new value reaches the page.
 */
#include "solo/compute/raeder/Katzradlauf.h"

#include <algorithm>

#include "core/Zahlpruefung.h"
#include "core/Zahltext.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Basisdatei.h"
#include "project/files/Kopftraegerleser.h"
#include "rules/Ermuedung.h"
#include "solo/compute/raeder/Kranradrechnung.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// The end carriage's width, or nothing when its record is missing or damaged.
std::optional<float> kopfträgerbreite(const Katzradauftrag& a, const Berichtsdateien& gelesen,
                                      const Kranstatik& kd, float& gesamtmasse,
                                      bool& hängekopfträger) {
    // A negative führung counts as 0 for all three end-carriage readers below.
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    if (a.krantyp == Krantyp::einträgerHängekran) {
        // Only a bare file name is accepted: "sub/x" has a parent path and is refused, and an
        // absolute name would replace pathdbhkt when joined with the / operator.
        if (kd.ktname.empty() || fs::path(kd.ktname).has_parent_path()) return std::nullopt;
        const auto h = project::hktlesen(a.db.pathdbhkt / kd.ktname, kd.radstand, führung,
                                         gesamtmasse, bytequelle(gelesen));
        if (!h) return std::nullopt;
        // Set only after the record was read, so a failed read leaves the caller's flag as it was.
        hängekopfträger = true;
        return h->ktrbreite;
    }
    const auto satz = kopftrsatz(a.db, kd.ktname);
    if (!satz) return std::nullopt;
    if (satz->hprofil) {
        const auto h = project::HProfktlesenET(kopftrfelder(gelesen, satz->datei), kd.radstand,
                                               führung, gesamtmasse);
        if (!h) return std::nullopt;
        return h->ktrbreite;
    }
    const auto k = ktlesenET(kopftrfelder(gelesen, satz->datei), kd.radstand, führung, gesamtmasse);
    if (!k) return std::nullopt;
    return k->ktrbreite;
}

}  // namespace

// Pairs are appended to e.kollektiv, so e must come in with an empty collective; a second call on
// the same e would double it. The shorter of the two step lists sets the number of pairs.
template <class Eingaben>
bool basiswertelesen(const Berichtsdateien& gelesen, Eingaben& e) {
    project::Basisdaten b;
    if (!basisdatenlesen(gelesen, b).ok()) return false;
    e.tragfähigkeit = core::textzuzahl(b.wert[0]);
    e.span = core::textzuzahl(b.wert[1]);
    e.csumme = core::textzuzahl(b.wert[2]);
    e.kQ = core::textzuzahl(b.wert[3]);
    e.kranweg0 = core::textzuzahl(b.wert[4]);
    for (std::size_t j = 0; j < b.stufenlast.size() && j < b.stufenanteil.size(); ++j)
        e.kollektiv.emplace_back(core::textzuzahl(b.stufenlast[j]),
                                 core::textzuzahl(b.stufenanteil[j]));
    return true;
}
// The template's body is visible only in this source file, so each input type used elsewhere needs
// its own instantiation here or linking fails.
template bool basiswertelesen(const Berichtsdateien&, Katzradspektrumeingaben&);
template bool basiswertelesen(const Berichtsdateien&, Kranradspektrumeingaben&);

std::optional<Katzgruppe> katzgruppelesen(const Katzradauftrag& a, const Berichtsdateien& gelesen,
                                          const Kranstatik& kd, float span, float ktrbreite,
                                          project::Massensummen& summen) {
    return katzlesen(a.db, katzauftrag(kd, a.krantyp, span, span, ktrbreite), summen, gelesen);
}

bool antriebswertelesen(const Katzradauftrag& a, const Berichtsdateien& gelesen,
                        int16_t anzahlkatzen, project::Massensummen& summen,
                        project::Antriebswerte& aw) {
    // Demanded by antriebslesen but local, so whatever is put into it is dropped on return.
    Kranradlasten kranradlast;
    std::error_code fehler;
    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    // The overload with an error code reports a failed file query as false instead of throwing,
    // and antriebslesen then isn't called.
    return fs::is_regular_file(antriebe, fehler) &&
           antriebslesen(antriebe, anzahlkatzen, summen.gesamtmasse, summen.gesamtlastmasse,
                         kranradlast, 0, aw, bytequelle(gelesen));
}

Katzradlesung katzradspektrumlesen(const Katzradauftrag& a, float w3) {
    Katzradlesung l;
    // Every failure below stops the run with message 21 and nothing computed.
    l.meldung = 21;
    // gelesen refers to the object dateien points to, so dateien has to stay alive until the last
    // reader is done.
    const auto dateien = laufdateien(a.dateien, a.pathakt, a.db, a.krantyp);
    const Berichtsdateien& gelesen = *dateien;
    Katzradspektrumeingaben e;
    if (!basiswertelesen(gelesen, e)) return l;
    e.krantyp = a.krantyp;

    const Kranstatik kd = kranstatiklesen(a.pathakt, a.db, a.krantyp, gelesen.kransatz);
    // A named trolley without its record fails here.
    if (!kd.ok || kd.anzahlkatzen < 1) return l;

    project::Massensummen summen;
    summen.gesamtmasse = kd.gesamtmasse;
    const auto ktrbreite = kopfträgerbreite(a, gelesen, kd, summen.gesamtmasse, l.hängekopfträger);
    if (!ktrbreite) return l;

    Trägerdaten träger;
    if (trägerlesen(
            {a.pathakt, a.pathtext, a.krantyp, e.span, *ktrbreite, a.heute, girderquelle(gelesen)},
            träger) != Trägerlesestand::gelesen)
        return l;
    e.bu = träger.ugurtbreite;

    const auto gruppe = katzgruppelesen(a, gelesen, kd, e.span, *ktrbreite, summen);
    if (!gruppe) return l;
    const auto räder = DsglesenKa(a.db, a.krantyp, 0, gelesen);
    // Wheel records and trolley records are paired by index below, so differing counts end the
    // run.
    if (!räder || räder->katzen.size() != gruppe->katzen.size()) return l;

    project::Antriebswerte aw;
    // Comes after end carriage and trolleys because the drives are read with the mass totals in
    // summen. It gets the full trolley count, not the one capped at three below.
    if (!antriebswertelesen(a, gelesen, static_cast<int16_t>(gruppe->katzen.size()), summen, aw))
        return l;
    e.vK = aw.vmax;
    e.aK = aw.acc;
    e.vT = aw.vmaxka;
    e.aT = aw.accka;

    e.anzahlkatzen = std::min<int>(static_cast<int>(gruppe->katzen.size()), 3);
    // The two load tables are indexed the other way round: radlast has the load case first, R the
    // side, so radlast[3][1] lands in R[1][3].
    for (int t = 0; t < e.anzahlkatzen; ++t) {
        const project::Katzwerte& k = gruppe->katzen[static_cast<std::size_t>(t)];
        const Katzrad& r = räder->katzen[static_cast<std::size_t>(t)];
        Spektrumlaufkatze& z = e.katzen[static_cast<std::size_t>(t)];
        z.mT = k.katzmasse;
        z.mLAM = k.katzlam;
        z.Q = k.lastwert;
        z.eT = k.katzL7;
        z.eQ = k.katzl8;
        z.z = k.katzL10;
        z.a1 = k.radort[1][1];
        z.a2 = k.radort[2][1];
        z.D = r.Dka;
        // Load row (side) 1, 2 in load cases 1 to 3.
        for (std::size_t row = 1; row <= 2; ++row)
            for (std::size_t fall = 1; fall <= 3; ++fall) z.R[row][fall] = r.radlast[fall][row];
    }
    e.iR = gruppe->katzen.front().KatzL9;
    e.HW = räder->AbstandH;
    e.prozent = a.prozent;
    e.fahrten = a.fahrten;
    e.w3 = w3;
    l.eingaben = std::move(e);
    // Cleared only once eingaben is filled, so a result carries either inputs or message 21.
    l.meldung = 0;
    return l;
}

Katzradlauf rechnekatzrad(const Katzradauftrag& a, project::Radseite& seite) {
    Katzradlauf lauf;
    switch (project::katzradvoraussetzung(a.fertig, a.pathakt, a.fahrten)) {
        case project::Katzradhalt::still:
            // Returns with meldung 0 as well, so a caller tells this stop from a finished run by
            // gerechnet.
            return lauf;
        case project::Katzradhalt::meldung21:
            lauf.meldung = 21;
            return lauf;
        case project::Katzradhalt::keiner:
            break;
    }
    const project::Radsmclesung gespeichert = project::Radsmcrücklesen(a.pathakt);
    // Stored values 1 to 7 go to page indices 4 to 10. This must precede the new results, which
    // overwrite index 7 and those from 8 up; with two trolleys index 10 keeps its stored value.
    if (gespeichert.ok)
        for (int k = 1; k <= 7; ++k)
            project::smwertübernehmen(
                seite, k + 3, project::smctext(gespeichert.smc[static_cast<std::size_t>(k)]));
    // Runs even when reading back failed; the texts then come from whatever gespeichert holds by
    // default.
    for (std::size_t i = 1; i <= 3; ++i)
        seite.ADKrRad[i] = core::zahlAlsText(gespeichert.ADKrRadwert[i]);

    const Katzradlesung l = katzradspektrumlesen(a, gespeichert.ADKrRadwert[3]);
    // Copied before the inputs are checked, so the flag reaches the caller even if a later reader
    // failed.
    lauf.hängekopfträger = l.hängekopfträger;
    if (!l.eingaben) {
        lauf.meldung = l.meldung;
        return lauf;
    }
    const Katzradspektrumergebnis e = rechnekatzradspektrum(*l.eingaben);
    // Value and class are written from the same number, so the two boxes of an index stay in step.
    const auto setzen = [&seite](std::size_t i, float sc) {
        seite.SmWert[i] = project::katzsctext(sc);
        seite.SCombo[i] = rules::scklassentext(sc);
    };
    lauf.anzahlkatzen = l.eingaben->anzahlkatzen;
    // Trolley 0 goes to index 8 and trolley 2 to index 10; the cap of three in
    // katzradspektrumlesen keeps the index within that range.
    for (int t = 0; t < lauf.anzahlkatzen; ++t)
        setzen(static_cast<std::size_t>(t) + 8, e.sc[static_cast<std::size_t>(t)]);
    setzen(7, e.schiene);
    lauf.gerechnet = true;
    // The whole page is handed over, including stored values this run did not recompute. gerechnet
    // stays true even if writing fails.
    lauf.gespeichert = project::kranradsmcschreiben(a.pathakt, seite, a.heute);
    return lauf;
}

}  // namespace torvel::solo
