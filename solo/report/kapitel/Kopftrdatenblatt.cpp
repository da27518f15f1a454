#include "solo/report/kapitel/Kopftrdatenblatt.h"

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/kopftraeger/Kopftrseiten.h"
#include "project/report/Berichtsinhalt.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/report/kapitel/Katzdaten.h"

namespace torvel::solo {

namespace {

// The single-girder page; the shear centre goes to ziel (H profile and suspension crane).
database::Kopftrblattform blattform(const project::Projektzustand& z, Kopftrblattziel& ziel,
                                    const Berichtsdateien& dateien) {
    database::Kopftrblattform f;
    f.satzlesen = [&dateien](const std::filesystem::path& datei) {
        return kopftrfelder(dateien, datei);
    };
    f.ysmp = &ziel.ysmp;
    f.zsmp = &ziel.zsmp;
    f.ktform = 1;
    f.ysmaske = "###,###0.##0";
    f.zsmaske = "###,###0.##0";
    f.spannungsmaske = "0.#####0e+#0";
    f.fytext = 89;
    f.hprofmasseeinstellig = true;
    f.nahtkopf = z.V2025 ? database::Nahtkopf::V2025 : database::Nahtkopf::ohneFestigkeit;
    f.psieinheit = project::gradeinheit();
    return f;
}

}  // namespace

void KT1Datenausgabe(project::Projektzustand& z, int16_t fall, const std::string& kname,
                     int16_t fall3, float radstand, Kopftrblattziel& ziel,
                     const Berichtsdateien& dateien) {
    const Datenbankpfade db(z.pathdb);
    const auto datei = berichtsatz(db.pathdbkt, kname);
    if (!datei) return HProfKTDatenausgabe(z, kname, fall3, radstand, ziel, dateien);
    database::Kopftrblattform form = blattform(z, ziel, dateien);
    if (fall == 0)
        form.textende = [&z, &ziel] {
            z.projektname = common::kommazurück(z.bearbeiter) + "   " + ziel.datum;
        };
    database::kastenkopftrblatt(datei, kname, fall3, radstand, form);
}

void HProfKTDatenausgabe(project::Projektzustand& z, const std::string& kname, int16_t fall3,
                         float radstand, Kopftrblattziel& ziel, const Berichtsdateien& dateien) {
    const Datenbankpfade db(z.pathdb);
    database::hprofkopftrblatt(berichtsatz(db.pathdbHprofKt, kname), kname, fall3, radstand,
                               blattform(z, ziel, dateien));
}

void HKTDatenausgabe(project::Projektzustand& z, const std::string& kname, int16_t fall3,
                     float radstand, Kopftrblattziel& ziel, const Berichtsdateien& dateien) {
    const Datenbankpfade db(z.pathdb);
    // The database editor's sketch: one girder, the crane's guide.
    database::hängekopftrblatt(berichtsatz(db.pathdbhkt, kname), kname, fall3, radstand,
                               blattform(z, ziel, dateien), {fall3, false, 0});
}

}  // namespace torvel::solo
