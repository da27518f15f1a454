#include "common/Konfiguration.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/SeqText.h"
#include "platform/Download.h"

namespace torvel::common {
namespace {

std::string ohneRänder(std::string s) {
    const auto leer = [](unsigned char c) { return std::isspace(c); };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), leer));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), leer).base(), s.end());
    return s;
}

bool istSchlüssel(const std::string& wert) {
    return wert.size() == 64 &&
           std::all_of(wert.begin(), wert.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

Konfiguration konfigurationlesen(const std::filesystem::path& exefiles) {
    Konfiguration k;
    std::ifstream in(exefiles / "TorvelHub.conf");
    for (std::string zeile; std::getline(in, zeile);) {
        zeile = ohneRänder(zeile);
        const auto gleich = zeile.find('=');
        if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) continue;
        const std::string schlüssel = ohneRänder(zeile.substr(0, gleich));
        const std::string wert = ohneRänder(zeile.substr(gleich + 1));
        if (schlüssel == "update-url" && !wert.empty()) k.updateAdresse = wert;
        if (schlüssel == "support-mail" && !wert.empty()) k.supportAdresse = wert;
        if (schlüssel == "allow-local-http") k.allowLocalHttp = wert == "1" || wert == "true";
        if (schlüssel == "update-public-key") k.updatePublicKey = istSchlüssel(wert) ? wert : "";
        if (schlüssel == "update-ca-file") k.updateCaFile = wert;
    }
    return k;
}

void updatedownloadEinstellen(platform::Download& download, const Konfiguration& k,
                              Updatedownload art) {
    download.setHttpsOnly(art == Updatedownload::Update || !k.allowLocalHttp);
    download.setCaFile(k.updateCaFile);
}

bool updateadresseZulässig(const std::string& adresse, bool allowLocalHttp) {
    std::string klein = adresse;
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (klein.find_first_of(" \t\r\n") != std::string::npos) return false;
    if (klein.starts_with("https://") && klein.size() > 8) return true;
    if (!allowLocalHttp) return false;
    const std::string lokal = "http://127.0.0.1";
    return klein.starts_with(lokal) && (klein.size() == lokal.size() ||
                                        klein[lokal.size()] == '/' || klein[lokal.size()] == ':');
}

std::optional<std::string> gespeicherteUpdateadresse(const std::filesystem::path& path0,
                                                     bool allowLocalHttp) {
    core::SeqReader r(path0 / "inihttp");
    std::string adresse;
    if (!r.isOpen() || !r.readField(adresse) || !updateadresseZulässig(adresse, allowLocalHttp))
        return std::nullopt;
    return adresse;
}

}  // namespace torvel::common
