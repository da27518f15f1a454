#include "solo/files/Berichtsdateien.h"

#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

namespace {

const std::filesystem::path& katzordner(const Datenbankpfade& db, int16_t krantyp) {
    return krantyp == 1 ? db.pathdbwk : db.pathdbek;
}

}  // namespace

bool Berichtsdateien::für(const std::filesystem::path& projekt, const std::filesystem::path& katzen,
                          int16_t typ) const {
    return pathakt == projekt && katzordner == katzen && krantyp == typ;
}

Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt, const Datenbankpfade& db,
                                     int16_t krantyp) {
    Berichtsdateien d;
    d.pathakt = pathakt;
    d.katzordner = katzordner(db, krantyp);
    d.krantyp = krantyp;
    d.basisdatenlesung =
        project::basisdatenlesen(pathakt / "Basisdaten", d.basisdaten, project::einträgerformat);
    const auto satz = krandatensatz(pathakt);
    d.kran = kranstatiklesen(pathakt, db, krantyp, satz);
    d.kopfträger = suchektname(satz);
    d.katzen = project::suchekatze(satz);
    return d;
}

Berichtsdateien berichtsdateien(const Berichtsdateien* gelesen,
                                const std::filesystem::path& pathakt, const Datenbankpfade& db,
                                int16_t krantyp) {
    if (gelesen && gelesen->für(pathakt, katzordner(db, krantyp), krantyp)) return *gelesen;
    return berichtsdateienlesen(pathakt, db, krantyp);
}

}  // namespace torvel::solo
