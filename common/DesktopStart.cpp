#include "common/DesktopStart.h"

#include "common/Fenster.h"
#include "common/Programmumgebung.h"
#include "core/PathName.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"

namespace torvel::common {

namespace fs = std::filesystem;

namespace {

bool namenzulässig(const Handover& übergabe, Namensprüfung prüfung) {
    switch (prüfung) {
        case Namensprüfung::benutzer:
            return core::isSinglePathComponent(übergabe.user);
        case Namensprüfung::projekt:
            return übergabe.third && core::isSinglePathComponent(übergabe.user) &&
                   core::isSinglePathComponent(übergabe.language) &&
                   core::isSinglePathComponent(*übergabe.third);
    }
    return false;
}

}  // namespace

std::optional<Handover> übergabeannehmen(const fs::path& daten, Namensprüfung prüfung,
                                         const std::function<void()>& vorAbweisung) {
    std::optional<Handover> übergabe = readHandover(daten);
    if (übergabe && namenzulässig(*übergabe, prüfung)) return übergabe;
    if (vorAbweisung) vorAbweisung();
    platform::dialogs().msgBox("Start nur/only via Torvel", platform::vbCritical);
    return std::nullopt;
}

void sprachdateienlesen(QWidget* fenster, const fs::path& texte, const std::string& fenstername,
                        const std::string& sprache) {
    formtextelesen(fenster, texte / (fenstername + "." + sprache));
    messagedateisetzen(texte / (fenstername + "Messages." + sprache));
    drucktextelesen(texte / (fenstername + "Printtxt." + sprache));
    combodateisetzen(texte / ("Combo." + sprache));
}

void combodateiverlangen(const fs::path& texte, const std::string& sprache) {
    const fs::path combo = texte / ("Combo." + sprache);
    std::error_code fehler;
    if (!fs::is_regular_file(combo, fehler))
        platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                   platform::vbCritical);
}

void janeintextelesen(Fragefenster& fenster) {
    fenster.jatext = messagetextlesen(1001);
    fenster.neintext = messagetextlesen(1002);
}

bool starterstarten(const fs::path& installation) {
    const fs::path exefiles = installation / "exefiles";
    wechsleordner(exefiles, true);
    platform::Process hub;
    return hub.start("TorvelHub", {}, exefiles.string(), platform::WindowMode::Normal);
}

}  // namespace torvel::common
