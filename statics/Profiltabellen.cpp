#include "statics/Profiltabellen.h"

#include <algorithm>
#include <cmath>

#include "core/FileBytes.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"

namespace torvel::project {

std::optional<Profilwerte> profillesen(const std::filesystem::path& pathtext,
                                       const std::string& serie, int32_t größe) {
    // The series names a file of the texts folder and nothing else.
    if (!core::isSinglePathComponent(serie)) return std::nullopt;
    core::SeqReader leser(pathtext / serie);
    if (!leser.isOpen()) return std::nullopt;
    int32_t nenngröße = 0;
    std::string text;
    while (leser.readInt32(nenngröße) && leser.readField(text)) {
        if (nenngröße != größe) continue;
        Profilwerte werte;
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t strich = text.find('|', anfang);
            if (strich == std::string::npos) return std::nullopt;
            werte[i] = text.substr(anfang, strich - anfang);
            anfang = strich + 1;
        }
        werte[4] = text.substr(anfang);
        return werte;
    }
    return std::nullopt;
}

bool profiltabellebeschädigt(const std::filesystem::path& pathtext, const std::string& serie) {
    if (!core::isSinglePathComponent(serie)) return false;
    std::optional<std::string> bytes = core::readFileBytes(pathtext / serie);
    if (!bytes || bytes->empty()) return false;
    if (bytes->back() != '\n' && bytes->back() != '\r') return true;
    // Empty lines after the last record are no record.
    bytes->erase(bytes->find_last_not_of("\r\n \t") + 1);
    core::SeqReader leser = core::SeqReader::fromBytes(std::move(*bytes));
    while (!leser.atEnd()) {
        int32_t nenngröße = 0;
        std::string text;
        if (!leser.readInt32(nenngröße) || !leser.readField(text)) return true;
        if (std::count(text.begin(), text.end(), '|') < 4) return true;
    }
    return false;
}

std::optional<Profilwerte> profillesen(const std::filesystem::path& pathtext,
                                       const std::string& serie, const std::string& größe) {
    const std::string ohne = core::entferneleerzeichen(größe);
    if (ohne.empty()) return std::nullopt;
    const std::optional<double> zahl = core::parseFileNumber(ohne);
    if (!zahl || !std::isfinite(*zahl)) return std::nullopt;
    const double gerundet = core::roundHalfEven(*zahl);
    if (gerundet < 1 || gerundet > 1e6) return std::nullopt;
    return profillesen(pathtext, serie, static_cast<int32_t>(gerundet));
}

}  // namespace torvel::project
