/*
 * Runs the drives chapter in a fixed order: the shared drives section of project first, then the
 * crane-wheel part, then the trolley-wheel part. Each of the first two can end the chapter by
 * returning false.
 */
#include "duo/report/kapitel/Antriebsdatenausgabe.h"

#include <exception>

#include "common/Programmumgebung.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "project/report/Antriebsausgabe.h"

namespace torvel::duo::bericht {

using core::Krantyp;

namespace {
constexpr int16_t meldungKapitelfehler = 37;
constexpr int16_t textAntriebsdaten = 163;
constexpr int16_t textFahrmotor = 499;
}  // namespace

// Runs the chapter with the report's own wheel parts; the overload below takes them as parameters.
void Antriebsdatenausgabe(Berichtszustand& z) {
    Antriebsdatenausgabe(z, {kranradkontaktausgabe, katzradkontaktausgabe});
}

void Antriebsdatenausgabe(Berichtszustand& z, const Radteile& teile) {
    project::Antriebsausgabe aufruf;
    aufruf.pathakt = z.projekt.pathakt;
    aufruf.bytequelle = berichtsbytes(z);
    aufruf.pathtext = z.projekt.pathtext;
    aufruf.printersprache = z.projekt.printersprache;
    aufruf.achtRäder = z.kranform() == Krantyp::zweiträgerAchtrad;
    aufruf.fenster = z.rufendeform;
    aufruf.fahrmotortext = textFahrmotor;
    if (!project::antriebsdatenabschnitt(aufruf)) return;
    // A failure in the crane-wheel part ends that part only: the trolley wheels still print.
    try {
        // A false return skips the trolley wheels too, whereas an exception is entered in the
        // error list and lets them print.
        if (!teile.kranrad(z)) return;
    } catch (const std::exception&) {
        z.fehlereintragen(common::messagetextlesen(meldungKapitelfehler) + "  " +
                          common::drucktext(textAntriebsdaten));
    }
    // Not guarded here: an exception from this part reaches the caller.
    teile.katzrad(z);
}

}  // namespace torvel::duo::bericht
