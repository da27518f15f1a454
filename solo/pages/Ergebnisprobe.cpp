#include "solo/pages/Ergebnisprobe.h"

#include <QString>
#include <QTemporaryDir>
#include <system_error>

#include "core/FileLookup.h"
#include "solo/compute/Katzradbeweis.h"
#include "solo/compute/Traegerbeweis.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/report/statik/Statikabschnitte.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using statik::Statikkontext;

namespace {

// The project's files, without its sub-folders; false when one cannot be copied.
bool projektkopieren(const fs::path& von, const fs::path& nach) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(von, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (!fs::copy_file(e.path(), nach / e.path().filename(), ec)) return false;
    }
    return !ec;
}

}  // namespace

std::optional<statik::Katzradbeweis> katzradprobe(statik::Statikauftrag a) {
    a.dateien = berichtsdateienlesen(a.pathakt, a.db, a.krantyp);
    Statikkontext k;
    if (statik::eingabeteil1(a, k) || statik::eingabeteil2(a, k) || statik::kernvoraussetzungen(k))
        return std::nullopt;
    // The girder proof leaves φ7, the crane's buffer deceleration and the wind load the
    // trolley-wheel proof reads.
    statik::stellungwählen(k);
    statik::trägerbeweis(k);
    const auto w = statik::katzradwertelesen(a.db, a.pathakt, a.pathdbmaterial, a.krantyp);
    if (!w) return std::nullopt;
    return statik::katzradbeweis(statik::katzradstatikeingaben(k), *w);
}

bool katzradbewiesen(const Ergebnisprobeauftrag& a, const fs::path& ergebnis) {
    if (!core::findNoCase(a.bericht.pathakt, "Katzrad")) return true;
    QTemporaryDir ordner(
        QString::fromStdString((a.arbeitsordner / "ergebnisprobe-XXXXXX").string()));
    if (!ordner.isValid()) return false;
    statik::Statikauftrag kopie = a.bericht;
    kopie.pathakt = ordner.path().toStdString();
    if (!projektkopieren(a.bericht.pathakt, kopie.pathakt) ||
        !project::ergebnisübernehmen(ergebnis, kopie.pathakt, a.girderdatei, a.werkstoffdaten))
        return false;
    const auto beweis = katzradprobe(kopie);
    return beweis && beweis->bestanden();
}

}  // namespace torvel::solo
