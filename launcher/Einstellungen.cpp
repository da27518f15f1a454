#include "launcher/Einstellungen.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "core/Combodatei.h"
#include "core/Feldfolge.h"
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

}  // namespace

std::optional<std::vector<std::string>> sprachenlesen(const fs::path& pathtext) {
    auto einträge = core::felderlesen(pathtext / "Sprachen");
    if (einträge) std::erase(*einträge, std::string());
    return einträge;
}

bool updateschalter(const std::optional<std::string>& drittes) {
    if (!drittes) return false;
    int16_t zahl = 0;
    return core::SeqReader::fromBytes(*drittes).readInt16(zahl);
}

std::vector<std::string> listentextelesen(const fs::path& combodatei, int nummer) {
    std::vector<std::string> texte;
    const auto einträge = core::combodateilesen(combodatei);
    if (!einträge) return texte;
    for (core::Comboeintrag e : *einträge) {
        if (e.liste != nummer) continue;
        std::replace(e.text.begin(), e.text.end(), ';', ',');
        texte.push_back(e.text);
    }
    return texte;
}

bool sprachespeichern(const fs::path& path0, const std::string& combotext) {
    return textschreiben(path0 / "inifile0", combotext);
}

std::optional<std::string> sprachelesen(const fs::path& path0) {
    return erstesFeld(path0 / "inifile0");
}

std::string basisadresselesen(const fs::path& path0, const Konfiguration& k) {
    const fs::path datei = path0 / "inihttp";
    if (!fs::exists(datei)) {
        textschreiben(datei, k.updateAdresse);
        return k.updateAdresse;
    }
    return common::gespeicherteUpdateadresse(path0, k.allowLocalHttp).value_or(k.updateAdresse);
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
