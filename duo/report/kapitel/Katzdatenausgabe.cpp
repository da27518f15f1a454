#include "duo/report/kapitel/Katzdatenausgabe.h"

#include "database/katzen/Katzseite.h"
#include "duo/files/Komponentenleser.h"
#include "duo/report/kapitel/Kapitelhilfen.h"

namespace torvel::duo::bericht {

void katzdatenausgabe(Berichtszustand& z, int16_t, const std::string& name, int16_t slot,
                      bool richtung, core::Krantyp krantyp) {
    const Datenbankordner db = datenbank(z);
    database::zkatzseite(satzpfad(db.katzordner(krantyp), name), katzenart(krantyp), name,
                         {true, slot, static_cast<int16_t>(richtung ? 1 : 0), berichtsbytes(z)});
}

}  // namespace torvel::duo::bericht
