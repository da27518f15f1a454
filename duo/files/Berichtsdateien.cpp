#include "duo/files/Berichtsdateien.h"

#include "core/FileBytes.h"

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
    }
    return core::readFileBytes(datei);
}

project::Bytequelle bytequelle(const Berichtsdateien* gelesen) {
    return [gelesen](const std::filesystem::path& datei) { return dateibytes(gelesen, datei); };
}

std::optional<std::string> girderbytes(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& datei) {
    return dateibytes(gelesen, datei);
}

}  // namespace torvel::duo
