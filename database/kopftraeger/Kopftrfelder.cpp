#include "database/kopftraeger/Kopftrfelder.h"

#include "core/SeqText.h"

namespace torvel::database {

std::optional<Kopftrfelder> kopftrfelderlesen(const std::filesystem::path& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader leser(datei);
    if (!leser.isOpen()) return std::nullopt;
    Kopftrfelder satz;
    for (std::string feld; leser.readField(feld);) satz.felder.push_back(std::move(feld));
    return satz;
}

const std::string* Kopftrfolge::nächstes() {
    const std::string* feld = gut_ ? satz_->feld(stelle_++) : nullptr;
    if (!feld) gut_ = false;
    return feld;
}

std::string Kopftrfolge::text() {
    const std::string* feld = nächstes();
    return feld ? *feld : std::string();
}

void Kopftrfolge::überspringen(int felder) {
    for (int i = 0; i < felder; ++i) nächstes();
}

}  // namespace torvel::database
