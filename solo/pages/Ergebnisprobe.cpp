#include "solo/pages/Ergebnisprobe.h"

#include <QString>
#include <system_error>

#include "core/FileLookup.h"
#include "core/Krantyp.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/compute/traeger/Traeger.h"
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
    a.dateien = laufdateien(nullptr, a.pathakt, a.db, a.krantyp);
    Statikkontext k;
    if (statik::eingabeteil1(a, k) || statik::eingabeteil2(a, k) || statik::kernvoraussetzungen(k))
        return std::nullopt;
    // The girder proof leaves φ7, the crane's buffer deceleration and the wind load the
    // trolley-wheel proof reads.
    statik::stellungwählen(k);
    statik::trägerbemessung(k);
    const auto w = statik::katzradwertelesen(a.db, a.pathdbmaterial, a.krantyp, *a.dateien);
    if (!w) return std::nullopt;
    return statik::katzradbeweis(statik::katzradstatikeingaben(k), *w);
}

Ergebniskopie::Ergebniskopie(const fs::path& pathakt, const fs::path& ergebnis,
                             project::Girderdatei art, const fs::path& werkstoffdaten,
                             const fs::path& arbeitsordner)
    : ordner_(QString::fromStdString((arbeitsordner / "ergebniskopie-XXXXXX").string())) {
    std::error_code ec;
    if (!fs::is_regular_file(ergebnis, ec)) {
        stand_ = Stand::ohneErgebnis;
        return;
    }
    if (!ordner_.isValid()) return;
    const fs::path ordner = ordner_.path().toStdString();
    if (projektkopieren(pathakt, ordner) &&
        project::ergebnisübernehmen(ergebnis, ordner, art, werkstoffdaten)) {
        pfad_ = ordner;
        stand_ = Stand::kopiert;
    }
}

Ergebnisprobe katzradbewiesen(const Ergebnisprobeauftrag& a, const fs::path& ergebnis) {
    if (!core::findNoCase(a.bericht.pathakt, "Katzrad")) return Ergebnisprobe::bestanden;
    const Ergebniskopie kopie(a.bericht.pathakt, ergebnis, a.girderdatei, a.werkstoffdaten,
                              a.arbeitsordner);
    if (kopie.stand() == Ergebniskopie::Stand::nichtgeschrieben) return Ergebnisprobe::ohneKopie;
    if (kopie.stand() == Ergebniskopie::Stand::ohneErgebnis) return Ergebnisprobe::nichtbestanden;
    statik::Statikauftrag auftrag = a.bericht;
    auftrag.pathakt = kopie.ordner();
    const auto beweis = katzradprobe(auftrag);
    return beweis && beweis->bestanden() ? Ergebnisprobe::bestanden : Ergebnisprobe::nichtbestanden;
}

}  // namespace torvel::solo
