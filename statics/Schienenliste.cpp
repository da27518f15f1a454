#include "statics/Schienenliste.h"

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"

namespace torvel::project {

std::optional<Schienenwerte> leseASchiene(const std::filesystem::path& pathtext,
                                          const std::string& atext) {
    core::SeqReader leser(pathtext / "ASchiene");
    if (!leser.isOpen()) return std::nullopt;
    std::string name, daten;
    while (leser.readField(name) && leser.readField(daten)) {
        if (name != atext) continue;
        // Each value ends at its "|"; the first record of the name decides.
        Schienenwerte werte;
        std::size_t anfang = 0;
        for (std::string& wert : werte) {
            const std::size_t strich = daten.find('|', anfang);
            if (strich == std::string::npos) return std::nullopt;
            wert = daten.substr(anfang, strich - anfang);
            anfang = strich + 1;
        }
        return werte;
    }
    return std::nullopt;
}

bool leseASchiene(const std::filesystem::path& pathtext, const std::string& atext,
                  Schienenwerte& awert) {
    const std::optional<Schienenwerte> werte = leseASchiene(pathtext, atext);
    if (werte) awert = *werte;
    return werte.has_value();
}

float schienenwert(const Schienenwerte& werte, int k) {
    return core::textzuzahl(werte.at(static_cast<std::size_t>(k)));
}

float listenschienenfläche(const std::filesystem::path& pathtext, float code) {
    const auto werte = leseASchiene(pathtext, "A" + core::numberTextSingle(-code));
    return werte ? schienenwert(*werte, 6) : 0.0f;
}

}  // namespace torvel::project
