#include "database/Verwendung.h"

#include "core/Basisdatensatz.h"
#include "core/Krandatensatz.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

// Crane-form flags of the base data of each family.
int formflags(Kranfamilie familie) { return familie == Kranfamilie::einträger ? 3 : 2; }

// The crane-form flags of the base data; nullopt when the file is missing or unreadable.
std::optional<std::vector<bool>> kranformen(const fs::path& projekt, int anzahl) {
    const auto satz = core::basisdatensatzlesen(projekt / "Basisdaten", anzahl);
    if (!satz) return std::nullopt;
    return core::kopfflags(*satz, anzahl);
}

bool nenntKatze(const core::Krandatensatz& k, const std::string& name) {
    for (std::size_t i = 0; i < k.katzen.size(); i += 3)
        if (k.katzen[i] == name) return true;
    return false;
}

bool nenntKopfträger(const core::Krandatensatz& k, const std::string& name) {
    return k.kopfträger == name;
}

}  // namespace

std::optional<std::string> verwendendesProjekt(const Verwendungssuche& suche,
                                               const std::string& name) {
    if (name.empty() || name == "0") return std::nullopt;
    const core::Krandatenblöcke& l =
        suche.familie == Kranfamilie::einträger ? core::einträgerblöcke : core::zweiträgerblöcke;
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(suche.projektordner, fehler)) {
        if (!eintrag.is_directory(fehler)) continue;
        const fs::path& projekt = eintrag.path();
        const std::string ordnername = projekt.filename().string();
        if (ordnername == "OhneProjekt") continue;
        const std::optional<std::vector<bool>> formen =
            kranformen(projekt, formflags(suche.familie));
        if (!formen || (suche.kranform && !suche.kranform(*formen))) continue;
        const std::optional<core::Krandatensatz> k =
            core::krandatensatzlesen(projekt / "Krandaten", l);
        if (!k) continue;
        const bool genannt =
            suche.stelle == Namensstelle::katzen ? nenntKatze(*k, name) : nenntKopfträger(*k, name);
        if (genannt) return ordnername;
    }
    return std::nullopt;
}

std::vector<Verwendungssuche> katzensuchen(const std::string& katzordner, const fs::path& eprojekte,
                                           const fs::path& zprojekte) {
    using Formen = const std::vector<bool>&;
    // Single-girder forms: Einträger/U, Einträger/W, Hänge/E. Double-girder flags: line 3
    // for Zweiträger and Ztr/U, line 4 for Zweiträger8 and Ztr/U; neither for Hänge/Z.
    const auto form = [](Formen f, std::size_t i) { return i < f.size() && f[i]; };
    if (katzordner == "EKatze")
        return {{eprojekte, Kranfamilie::einträger, Namensstelle::katzen,
                 [form](Formen f) { return form(f, 0) || form(f, 2); }}};
    if (katzordner == "WKatze")
        return {{eprojekte, Kranfamilie::einträger, Namensstelle::katzen,
                 [form](Formen f) { return form(f, 1); }}};
    if (katzordner == "ZKatze")
        return {{zprojekte, Kranfamilie::zweiträger, Namensstelle::katzen,
                 [form](Formen f) { return form(f, 0) || form(f, 1); }}};
    if (katzordner == "HK2TKatze")
        return {{zprojekte, Kranfamilie::zweiträger, Namensstelle::katzen,
                 [form](Formen f) { return !form(f, 0) && !form(f, 1); }}};
    return {};
}

}  // namespace torvel::database
