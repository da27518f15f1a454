/*
 * Builds the request for the runway computation from the report's state and registers two
 * procedures that pass it on together with the caller's result object. KtAsymm travels apart from
 * the request: both procedures load it into the result first, and Kranbahnlasten stores it back
 * afterwards. Each call builds a fresh request, so changed folders or a changed crane type take
 * effect at the next call.
 */
#include "solo/report/kranbahn/Kranbahnkapitel.h"

#include "core/Krantyp.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Krandaten.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "solo/report/kranbahn/KranbahnlastenEC.h"

namespace torvel::solo {

Kranbahnauftrag kranbahnauftrag(const Berichtszustand& z) {
    Kranbahnauftrag a;
    a.pathakt = z.projekt.pathakt;
    a.pathtext = z.projekt.pathtext;
    a.db.pathdbkt = z.pathdbkt;
    a.db.pathdbHprofKt = z.pathdbHprofKt;
    a.db.pathdbhkt = z.pathdbhkt;
    a.db.pathdbek = z.pathdbek;
    a.db.pathdbwk = z.pathdbwk;
    a.krantyp = z.krantyp;
    a.dateien = laufdateien(z);
    // The connection kind of the chosen end carriage; C (no flags) counts its plates.
    a.ktanschluss = 2;
    const Kopfträgerwahl& kt = a.dateien->kopfträger;
    if (kt.ok)
        if (const auto art =
                sucheKtAtyp(*a.dateien, {z.pathdbkt, z.pathdbHprofKt, z.pathdbhkt}, kt.ktname))
            a.ktanschluss = art->anschluss;
    return a;
}

void kranbahnkapitelsetzen(Kapitelprozeduren& p) {
    p.Kranbahnlasten = [](Berichtszustand& z, bool& ok, int16_t fall, Kranbahnwerte& w) {
        w.KtAsymm = z.KtAsymm;
        Kranbahnlasten(kranbahnauftrag(z), ok, fall, w);
        z.KtAsymm = w.KtAsymm;
    };
    p.KranbahnlastenEC = [](Berichtszustand& z, int16_t, int16_t fall1, int16_t anzahlkatzen,
                            Kranbahnwerte& w) {
        w.KtAsymm = z.KtAsymm;
        // The chapter takes the result as const, so there is no changed flag to return to z.
        KranbahnlastenEC(kranbahnauftrag(z), fall1, anzahlkatzen, w);
    };
}

}  // namespace torvel::solo
