#include "duo/files/Berichtsdateien.h"

#include "core/FileBytes.h"
#include "core/PathName.h"

namespace torvel::duo {

bool Berichtsdateien::für(const std::filesystem::path& projekt,
                          const std::filesystem::path& katzen) const {
    return pathakt == projekt && katzordner == katzen;
}

Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt,
                                     const std::filesystem::path& katzordner) {
    Berichtsdateien d;
    d.pathakt = pathakt;
    d.katzordner = katzordner;
    d.basisdatenlesung = project::basisdatenlesen(pathakt / "Basisdaten", d.basisdaten);
    d.kransatz = kransatzlesen(pathakt);
    d.kran = krandatenlesen(d.kransatz, katzordner);
    d.girder = core::readFileBytes(pathakt / "Girder");
    d.antriebsdaten = core::readFileBytes(pathakt / "Antriebsdaten");
    d.ktanschluss = core::readFileBytes(pathakt / "KtAnschluss");
    for (const std::string& name : d.kran.katzname) {
        if (name == "0" || !core::isSinglePathComponent(name)) continue;  // "0": no trolley
        const std::filesystem::path datei = katzordner / name;
        if (!d.katzen.contains(datei)) d.katzen.emplace(datei, core::readFileBytes(datei));
    }
    return d;
}

const Berichtsdateien* berichtsdateien(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& pathakt,
                                       const std::filesystem::path& katzordner) {
    return gelesen && gelesen->für(pathakt, katzordner) ? gelesen : nullptr;
}

std::optional<std::string> dateibytes(const Berichtsdateien* gelesen,
                                      const std::filesystem::path& datei) {
    if (gelesen) {
        if (datei == gelesen->pathakt / "Girder") return gelesen->girder;
        if (datei == gelesen->pathakt / "Antriebsdaten") return gelesen->antriebsdaten;
        if (datei == gelesen->pathakt / "KtAnschluss") return gelesen->ktanschluss;
        if (const auto k = gelesen->katzen.find(datei); k != gelesen->katzen.end())
            return k->second;
    }
    return core::readFileBytes(datei);
}

core::Bytequelle bytequelle(const Berichtsdateien* gelesen) {
    return [gelesen](const std::filesystem::path& datei) { return dateibytes(gelesen, datei); };
}

std::optional<std::string> girderbytes(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& datei) {
    return dateibytes(gelesen, datei);
}

}  // namespace torvel::duo
