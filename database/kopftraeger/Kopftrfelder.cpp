#include "database/kopftraeger/Kopftrfelder.h"

#include "core/Feldfolge.h"

namespace torvel::database {

std::optional<Kopftrfelder> kopftrfelderlesen(const std::filesystem::path& datei,
                                              const core::Bytequelle& bytes) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    std::optional<std::string> inhalt = bytes(datei);
    if (!inhalt) return std::nullopt;
    return Kopftrfelder{core::bytefelder(std::move(*inhalt))};
}

}  // namespace torvel::database
