/*
 * Gathers the crane wheels' guide data into w in three steps: track clearance and guide from the
 * crane data, the crane type from the base data, then wheel diameter and guide width from the
 * end-carriage record. The order matters: the type picks the record's folder and reader, and the
 * wheel base read first goes into two of these readers. The first failure returns false and leaves
 * the members set before it changed.
 */
#include "solo/files/Kranradfuehrung.h"

#include "core/Krandatensatz.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "project/files/Basisdatei.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

bool Dsglesen(const Datenbankpfade& db, const Berichtsdateien& dateien, const std::string& ktname,
              Dsgwerte& w) {
    const auto& kran = dateien.kransatz;
    if (!kran) return false;
    project::Krandatenwerte f;
    const float radstand = f.zahl(kran->kopf, radstandfeld);
    // The overhang is read only so that a damaged one fails at gut() too; its value is dropped.
    f.zahl(kran->kopf, radstandfeld + 1);
    w.spurspielalt = f.zahl(kran->kopf, radstandfeld + 2);
    if (!f.gut()) return false;
    const Kopfträgerwahl kt = suchektname(*kran);
    if (!kt.ok) return false;
    w.führungalt = kt.fall3;

    project::Basisdaten b;
    if (!basisdatenlesen(dateien, b).ok()) return false;
    // When the base data give no type, the one the caller set in w stays in force.
    if (const core::Krantyp typ = project::einträgertyp(b.typbool); typ != core::Krantyp::keiner)
        w.krantyp = typ;
    w.kopfbreitealt = core::textzuzahl(b.wert[8]);

    float masse = 0;
    if (w.krantyp == core::Krantyp::einträgerHängekran) {
        if (!core::isSinglePathComponent(ktname)) return false;
        const auto h = project::hktlesen(db.pathdbhkt / ktname, radstand, w.führungalt, masse,
                                         bytequelle(dateien));
        if (!h) return false;
        w.führungsweite = h->führungsweite;
        w.Dradalt = h->Drad;
        w.ktl10 = h->ktl10;
        return true;
    }
    const auto satz = kopftrsatz(db, ktname);
    if (!satz) return false;
    if (satz->hprofil) {
        // The H-profile record is read without the wheel base: the guide width stays.
        const auto h = project::HProfktlesenET(kopftrfelder(dateien, satz->datei), 0, 0, masse);
        if (!h) return false;
        w.Dradalt = h->Drad;
        return true;
    }
    const auto k = ktlesenET(kopftrfelder(dateien, satz->datei), radstand, 0, masse);
    if (!k) return false;
    w.führungsweite = k->führungsweite;
    w.Dradalt = k->Drad;
    return true;
}

}  // namespace torvel::solo
