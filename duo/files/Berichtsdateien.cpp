#include "duo/files/Berichtsdateien.h"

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
    return d;
}

const Berichtsdateien* berichtsdateien(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& pathakt,
                                       const std::filesystem::path& katzordner) {
    return gelesen && gelesen->für(pathakt, katzordner) ? gelesen : nullptr;
}

}  // namespace torvel::duo
