#include "solo/report/kapitel/Katzdaten.h"

#include <optional>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/PathName.h"
#include "database/katzen/Katzseite.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "solo/files/Katzhoehe.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

std::optional<fs::path> berichtsatz(const fs::path& ordner, const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    auto datei = core::findNoCase(ordner, name);
    std::error_code fehler;
    if (!datei || !fs::is_regular_file(*datei, fehler)) return std::nullopt;
    return datei;
}

void ekatzdatenausgabe(project::Projektzustand& z, int16_t fall0, const std::string& kname,
                       int16_t katzindex, int16_t richtung, const std::string& datum,
                       const core::Bytequelle& bytes, const core::Bytequelle& girder) {
    const bool winkel = z.krantyp == core::Krantyp::einträgerWinkelkatze;
    const Datenbankpfade db(z.pathdb);
    const std::optional<fs::path> datei = berichtsatz(db.katzordner(z.krantyp), kname);
    database::Ekatzform form;
    form.bericht = true;
    form.slot = katzindex;
    form.richtung = richtung;
    form.bytequelle = bytes;
    if (winkel && datei) {
        form.höhe = [&z, &girder](const database::Katzdatensatz& k) {
            return winkelkatzhöhe(z.pathakt, k.anordnung, k.werte[18], nullptr, girder);
        };
    }
    if (!database::ekatzseite(datei, winkel, kname, form)) return;
    if (fall0 == 0) z.projektname = common::kommazurück(z.bearbeiter) + "  " + datum;
}

}  // namespace torvel::solo
