#include "project/files/Datensatzabgleich.h"

#include "core/PathName.h"

namespace torvel::project {

namespace fs = std::filesystem;

Abgleich datensatzabgleichen(const fs::path& dbordner, const fs::path& projektordner,
                             const std::string& name,
                             const std::function<fs::path(const fs::path&)>& rückordner) {
    if (!core::isSinglePathComponent(name)) return Abgleich::fehlt;
    std::error_code fehler;
    const fs::path satz = dbordner / name;
    const fs::path kopie = projektordner / name;
    if (fs::is_regular_file(satz, fehler)) {
        fs::copy_file(satz, kopie, fs::copy_options::overwrite_existing, fehler);
        return fehler ? Abgleich::fehler : Abgleich::aktualisiert;
    }
    if (!fs::is_regular_file(kopie, fehler)) return Abgleich::fehlt;
    // A copy that belongs to no database folder stays where it is.
    const fs::path zurück = rückordner(kopie);
    if (zurück.empty()) return Abgleich::fehler;
    const fs::path ziel = zurück / name;
    fs::copy_file(kopie, ziel, fs::copy_options::overwrite_existing, fehler);
    return fehler ? Abgleich::fehler : Abgleich::zurückkopiert;
}

Abgleich datensätzeabgleichen(const std::vector<Projektsatz>& sätze,
                              const fs::path& projektordner) {
    for (const Projektsatz& s : sätze) {
        const auto zurück =
            s.rückordner ? s.rückordner : [&s](const fs::path&) { return s.dbordner; };
        const Abgleich a = datensatzabgleichen(s.dbordner, projektordner, s.name, zurück);
        if (a == Abgleich::fehlt || a == Abgleich::fehler) return a;
    }
    return Abgleich::aktualisiert;
}

}  // namespace torvel::project
