#include "launcher/Updateinfo.h"

#include "core/SeqText.h"

namespace torvel::launcher {

std::optional<Updateinfo> updateinfolesen(const std::filesystem::path& datei) {
    core::SeqReader leser(datei);
    Updateinfo info;
    if (!leser.isOpen() || !leser.readField(info.version)) return std::nullopt;
    leser.readField(info.hinweis);
    std::string adresse;
    if (leser.readField(adresse) && adresse.find("//") != std::string::npos)
        info.neueAdresse = adresse;
    return info;
}

bool updateVerfügbar(const Updateinfo& info, const std::string& programmversion) {
    return info.version != programmversion;
}

}  // namespace torvel::launcher
