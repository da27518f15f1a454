#include "duo/report/kapitel/Kopftraegerdaten.h"

#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Komponentenleser.h"
#include "project/Kopftraegerblaetter.h"

namespace torvel::duo::bericht {

namespace {

project::Kopftrblattform blattform(const Berichtszustand& z) {
    project::Kopftrblattform f;
    f.ktform = z.krantyp == 2 ? 3 : z.krantyp == 4 ? 1 : 2;
    f.V2025 = z.projekt.V2025;
    return f;
}

}  // namespace

void KT1Datenausgabe(Berichtszustand& z, int16_t /*fall*/, const std::string& kname, int16_t fall3,
                     float radstand) {
    const Datenbankordner db = datenbank(z);
    const auto datei = satzpfad(z.krantyp == 2 ? db.pathdbZkt4 : db.pathdbZkt2, kname);
    if (!datei) {
        HProfKTDatenausgabe(z, kname, fall3, radstand);
        return;
    }
    project::kastenkopftrblatt(*datei, kname, fall3, radstand, blattform(z));
}

void HProfKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3,
                         float radstand) {
    const Datenbankordner db = datenbank(z);
    project::hprofkopftrblatt(satzpfad(db.pathdbHProfKT, kname), kname, fall3, radstand,
                              blattform(z));
}

}  // namespace torvel::duo::bericht
