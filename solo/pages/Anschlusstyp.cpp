#include "solo/pages/Anschlusstyp.h"

#include <system_error>

#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "database/anschluss/Anschlussdaten.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

bool prüfeanschlusstyp(const std::filesystem::path& pathakt, const Kopftrordner& db,
                       core::Krantyp krantyp, const std::vector<bool>& fertig) {
    if (fertig.size() <= 4 || !fertig[2] || !fertig[4]) return false;
    // A record that cannot be read is of no other type: the stored connection stays.
    bool unlesbar = false;
    const auto typ =
        anschlusstyp(krantyp, true, krandatensatz(pathakt), [&](const std::string& kt) {
            const auto art = sucheKtAtyp(db, kt);
            unlesbar = !art;
            return art;
        });
    if (!typ || unlesbar) return false;
    const auto datei = core::resolveNoCase(pathakt / "KtAnschluss");
    const database::Anschlusslesung l = database::leseAnschluss(datei);
    if (l.stand < database::Lesestand::code) return false;
    const database::Anschlusscode& c = l.satz.code;
    if (c.variante == database::varianteD || (c.richtung == 0) == (*typ != 1)) return false;
    common::messageausgeben(992);
    std::error_code fehler;
    std::filesystem::remove(datei, fehler);
    return true;
}

std::vector<std::string> anschlussauswahl(const std::filesystem::path& pathdbanschl,
                                          int16_t ktanschluss, core::Krantyp krantyp) {
    using database::Anschlussart;
    std::vector<std::string> namen = database::anschlussnamen(
        pathdbanschl, ktanschluss == 1 ? Anschlussart::verbund : Anschlussart::seitlich);
    if (krantyp == core::Krantyp::einträgerHängekran)
        std::erase_if(namen, [&](const std::string& name) {
            return database::leseAnschluss(pathdbanschl / name).satz.nureineSpalte == 1;
        });
    return namen;
}

}  // namespace torvel::solo
