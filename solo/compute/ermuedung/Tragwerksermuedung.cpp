/*
 * Runs the stress-history computation of a single-girder crane from its project files and turns
 * the three results into texts and classes. The entry function checks the status flags, has the
 * inputs read, then hands them to the computation. The readers depend on each other: crane data
 * lead to the end carriage, whose width the girder and trolley readers need, and the running mass
 * total ends in the drives reader. Message 0 with gerechnet false means there was nothing to do,
 * while message 21 means the run could not finish.
 */
#include "solo/compute/ermuedung/Tragwerksermuedung.h"

#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Basisdatei.h"
#include "project/files/Kopftraegerleser.h"
#include "rules/Ermuedung.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

constexpr int16_t meldungUnvollständig = 21;

// An index beyond the end of a short status vector counts as not accepted.
bool gesetzt(const std::vector<bool>& fertig, std::size_t i) {
    return i < fertig.size() && fertig[i];
}

// One non-empty list is enough for the run to go on.
bool ohneSpannungsverlauf(const project::Fahrtlisten& fahrten) {
    return std::all_of(fahrten.begin(), fahrten.end(), [](const auto& f) { return f.empty(); });
}

// The end carriage's width from its record in the folders of the crane type.
std::optional<float> kopfträgerbreite(const Tragwerksauftrag& a, const Kranstatik& kd,
                                      float& gesamtmasse) {
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    if (a.krantyp == Krantyp::einträgerHängekran) {
        // The name becomes part of a database path, so one that is not a single path component
        // gives no width.
        if (!core::isSinglePathComponent(kd.ktname)) return std::nullopt;
        const auto h = project::hktlesen(a.db.pathdbhkt / kd.ktname, kd.radstand, führung,
                                         gesamtmasse, bytequelle(*a.dateien));
        return h ? std::optional<float>(h->ktrbreite) : std::nullopt;
    }
    const auto satz = kopftrsatz(a.db, kd.ktname);
    if (!satz) return std::nullopt;
    // The record decides which reader fits its fields; both get the same wheel base, guide value
    // and mass total.
    if (satz->hprofil) {
        const auto h = project::HProfktlesenET(kopftrfelder(*a.dateien, satz->datei), kd.radstand,
                                               führung, gesamtmasse);
        return h ? std::optional<float>(h->ktrbreite) : std::nullopt;
    }
    const auto k =
        ktlesenET(kopftrfelder(*a.dateien, satz->datei), kd.radstand, führung, gesamtmasse);
    return k ? std::optional<float>(k->ktrbreite) : std::nullopt;
}

// The base values: capacity, span, cycles, kQ, crane path, P class and the collective.
bool basiswerte(const Tragwerksauftrag& a, project::Ermuedungseingaben& e) {
    project::Basisdaten b;
    if (!basisdatenlesen(*a.dateien, b).ok()) return false;
    e.tragfähigkeit = core::textzuzahl(b.wert[0]);
    e.span = core::textzuzahl(b.wert[1]);
    e.arbeitsspiele = core::textzuzahl(b.wert[2]);
    e.kQ = core::textzuzahl(b.wert[3]);
    e.kranweg = core::textzuzahl(b.wert[4]);
    // The digit after the class letter; a bare letter gives 0.
    e.P = b.Ptext.size() > 1
              ? core::truncateTo<int>(core::textzuzahl(b.Ptext.substr(1))).value_or(0)
              : 0;
    // Load and share are paired by position, and surplus entries of the longer list are dropped.
    for (std::size_t j = 0; j < b.stufenlast.size() && j < b.stufenanteil.size(); ++j)
        e.kollektiv.emplace_back(core::textzuzahl(b.stufenlast[j]),
                                 core::textzuzahl(b.stufenanteil[j]));
    return true;
}

}  // namespace

// eingaben is filled only at the very end, so an early return leaves it empty and callers can test
// it alone.
Tragwerkslesung tragwerkseingaben(const Tragwerksauftrag& a) {
    Tragwerkslesung l;
    // Every failure below stops the run with message 21 and nothing computed.
    l.meldung = meldungUnvollständig;
    project::Ermuedungseingaben e;
    e.bauart = project::Trägerbauart::einträger;
    e.krantyp = a.krantyp;
    if (!basiswerte(a, e)) return l;

    const Kranstatik kd = kranstatiklesen(a.pathakt, a.db, a.krantyp, a.dateien->kransatz);
    if (!kd.ok) return l;
    e.c1 = kd.kragarm1;
    e.c2 = kd.kragarm2;
    const project::Kranlage lage = project::kranlage(e.bauart, e.krantyp, e.span, e.c1, e.c2);
    // Stored before the later readers can fail, so the flag reaches the caller even with message
    // 21.
    l.ktAsymm = lage.ktAsymm;

    project::Massensummen summen;
    // The total starts with the crane data's mass and passes through the end carriage and trolley
    // steps before the drives reader uses it, so these calls must keep their order.
    summen.gesamtmasse = kd.gesamtmasse;
    const auto ktrbreite = kopfträgerbreite(a, kd, summen.gesamtmasse);
    if (!ktrbreite) return l;

    Trägerdaten träger;
    if (trägerlesen({a.pathakt, a.pathtext, a.krantyp, e.span, *ktrbreite, a.heute,
                     girderquelle(*a.dateien)},
                    träger) != Trägerlesestand::gelesen)
        return l;
    e.metergewicht = static_cast<float>(träger.metergewicht);
    // Values 5 and 6 of stress point 1: stress per unit vertical and horizontal moment.
    if (!träger.ehs.empty()) {
        // Index 4 is value 5, as the reader counts from 0. Without stress points both factors keep
        // their initial values.
        e.kv = träger.ehs.front()[4];
        e.kh = träger.ehs.front()[5];
    }

    const Katzauftrag ka = katzauftrag(kd, a.krantyp, e.span, lage.L, *ktrbreite);
    const auto gruppe = katzlesen(a.db, ka, summen, *a.dateien);
    if (!gruppe) return l;
    // The count covers the whole group, while the loop below copies three trolleys at most.
    e.anzahlkatzen = static_cast<int>(gruppe->katzen.size());
    // The two-wheel value is the record's L10.
    for (std::size_t t = 0; t < gruppe->katzen.size() && t < 3; ++t)
        e.katzen[t] = project::ermüdungskatze(gruppe->katzen[t], gruppe->katzen[t].katzL10);

    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    // With an error code the file check does not throw; a failed query counts as no file and ends
    // in message 21.
    std::error_code fehler;
    project::Antriebswerte aw;
    Kranradlasten kranradlast;
    if (!fs::is_regular_file(antriebe, fehler) ||
        !antriebslesen(antriebe, static_cast<int16_t>(e.anzahlkatzen), summen.gesamtmasse,
                       summen.gesamtlastmasse, kranradlast, 0, aw, bytequelle(*a.dateien)))
        return l;
    e.vmax = aw.vmax;
    e.vmaxka = aw.vmaxka;
    e.acc = aw.acc;
    e.verz = aw.verz;

    e.prozent = a.prozent;
    e.überlagert = a.überlagert;
    e.fahrten = a.fahrten;
    l.eingaben = std::move(e);
    l.meldung = 0;
    return l;
}

// Needs no files, only filled inputs. The raw result stays in ergebnis on every path, so a caller
// can still see why no values were formed.
Tragwerkswerte tragwerksmwerte(const project::Ermuedungseingaben& e) {
    Tragwerkswerte w;
    w.ergebnis = project::rechnetragwerksmwerte(e);
    const project::Ermuedungsergebnis& r = w.ergebnis;
    if (r.fehler == project::Ermuedungsfehler::nichtszurechnen) return w;
    // A value the computation cannot form leaves all three boxes as they were.
    const bool teilbar = r.fehler == project::Ermuedungsfehler::keiner && !r.stufenlos &&
                         !r.ohneArbeitsspiele &&
                         std::all_of(r.sm.begin(), r.sm.end(), [](const auto& s) { return s; });
    if (!teilbar) {
        w.meldung = meldungUnvollständig;
        return w;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        w.sm[i] = *r.sm[i];
        w.SmWert[i] = project::smtext(project::Trägerbauart::einträger, w.sm[i]);
        // The class comes from the number and not from the formatted text, so rounding for display
        // cannot shift it.
        w.SCombo[i] = rules::sklassentext(w.sm[i]);
    }
    w.gerechnet = true;
    return w;
}

Tragwerkslauf rechnetragwerksmwerte(const Tragwerksauftrag& a) {
    Tragwerkslauf lauf;
    // The order of the checks decides the message: without flag 5 the run ends silently even if
    // flag 0 is missing too, while a missing flag 0, 1 or 2 gives message 21 even when the stress
    // history is empty.
    if (!gesetzt(a.fertig, 5)) return lauf;
    if (!gesetzt(a.fertig, 0) || !gesetzt(a.fertig, 1) || !gesetzt(a.fertig, 2)) {
        lauf.werte.meldung = meldungUnvollständig;
        return lauf;
    }
    // Tested before any reading, so an empty history gives no message even if a project file is
    // damaged.
    if (ohneSpannungsverlauf(a.fahrten)) return lauf;
    const Tragwerkslesung l = tragwerkseingaben(a);
    // Copied before the inputs are tested, because the flag also counts for a run that fails
    // afterwards.
    lauf.ktAsymm = l.ktAsymm;
    if (!l.eingaben) {
        lauf.werte.meldung = l.meldung;
        return lauf;
    }
    lauf.werte = tragwerksmwerte(*l.eingaben);
    return lauf;
}

}  // namespace torvel::solo
