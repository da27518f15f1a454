#include "database/kopftraeger/Kopftrfelder.h"

#include "core/Feldfolge.h"

namespace torvel::database {

std::optional<Kopftrfelder> kopftrfelderlesen(const std::filesystem::path& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    std::optional<std::vector<std::string>> felder = core::felderlesen(datei);
    if (!felder) return std::nullopt;
    return Kopftrfelder{std::move(*felder)};
}

}  // namespace torvel::database
