#include "launcher/Einstellungen.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "core/SeqText.h"

namespace torvel::launcher {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> erstesFeld(const fs::path& datei) {
    core::SeqReader leser(datei);
    std::string feld;
    if (!leser.isOpen() || !leser.readField(feld)) return std::nullopt;
    return feld;
}

bool textschreiben(const fs::path& datei, const std::string& text) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.field(text).endRecord();
    return w.close();
}

bool zeileschreiben(const fs::path& datei, const std::string& zeile) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.line(zeile);
    return w.close();
}

std::string ohneRänder(std::string s) {
    const auto leer = [](unsigned char c) { return std::isspace(c); };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), leer));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), leer).base(), s.end());
    return s;
}

}  // namespace

std::optional<std::vector<std::string>> sprachenlesen(const fs::path& pathtext) {
    core::SeqReader leser(pathtext / "Sprachen");
    if (!leser.isOpen()) return std::nullopt;
    std::vector<std::string> einträge;
    for (std::string feld; leser.readField(feld);)
        if (!feld.empty()) einträge.push_back(feld);
    return einträge;
}

bool updateschalter(const std::optional<std::string>& drittes) {
    if (!drittes) return false;
    int16_t zahl = 0;
    return core::SeqReader::fromBytes(*drittes).readInt16(zahl);
}

std::vector<std::string> listentextelesen(const fs::path& combodatei, int nummer) {
    std::vector<std::string> texte;
    core::SeqReader leser(combodatei);
    int16_t nr = 0, unternr = 0;
    std::string text;
    while (leser.readInt16(nr) && leser.readInt16(unternr) && leser.readField(text)) {
        if (nr != nummer) continue;
        std::replace(text.begin(), text.end(), ';', ',');
        texte.push_back(text);
    }
    return texte;
}

bool sprachespeichern(const fs::path& path0, const std::string& combotext) {
    return textschreiben(path0 / "inifile0", combotext);
}

std::optional<std::string> sprachelesen(const fs::path& path0) {
    return erstesFeld(path0 / "inifile0");
}

Konfiguration konfigurationlesen(const fs::path& exefiles) {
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
    }
    return k;
}

bool updateadresseZulässig(const std::string& adresse, bool allowLocalHttp) {
    std::string klein = adresse;
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (klein.find_first_of(" \t\r\n") != std::string::npos) return false;
    if (klein.starts_with("https://") && klein.size() > 8) return true;
    if (!allowLocalHttp) return false;
    const std::string lokal = "http://127.0.0.1";
    return klein.starts_with(lokal) &&
           (klein.size() == lokal.size() || klein[lokal.size()] == '/' ||
            klein[lokal.size()] == ':');
}

std::string basisadresselesen(const fs::path& path0, const Konfiguration& k) {
    const fs::path datei = path0 / "inihttp";
    if (!fs::exists(datei)) {
        textschreiben(datei, k.updateAdresse);
        return k.updateAdresse;
    }
    const auto gespeichert = erstesFeld(datei);
    if (gespeichert && updateadresseZulässig(*gespeichert, k.allowLocalHttp)) return *gespeichert;
    return k.updateAdresse;
}

bool basisadresseschreiben(const fs::path& path0, const std::string& adresse) {
    return zeileschreiben(path0 / "inihttp", adresse);
}

bool updatemarkeschreiben(const fs::path& path0) {
    return zeileschreiben(path0 / "iniupdate", "Löschen");
}

void updatemarkeauswerten(const fs::path& path0, const fs::path& pathtext) {
    const fs::path marke = path0 / "iniupdate";
    std::error_code fehler;
    if (!fs::exists(marke, fehler)) return;
    for (const auto& eintrag : fs::directory_iterator(pathtext, fehler)) {
        if (!eintrag.is_regular_file(fehler)) continue;
        fs::permissions(eintrag.path(),
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        fehler);
    }
    fs::remove(marke, fehler);
}

}  // namespace torvel::launcher
