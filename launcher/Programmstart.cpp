#include "launcher/Programmstart.h"

#include "common/Programmumgebung.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "updater/Installation.h"

namespace torvel::launcher {

const char* programmname(Programm programm) {
    switch (programm) {
        case Programm::Solo:
            return "TorvelSolo";
        case Programm::Duo:
            return "TorvelDuo";
        case Programm::Codex:
            return "TorvelCodex";
        case Programm::Store:
            return "TorvelStore";
        case Programm::Sect:
            return "TorvelSect";
        case Programm::Track:
            return "TorvelTrack";
        case Programm::Patch:
            return "TorvelPatch";
        case Programm::Hub:
            return "TorvelHub";
    }
    return "";
}

namespace {

bool startenAus(const std::filesystem::path& exefiles, Programm programm) {
    const std::filesystem::path datei = exefiles / programmname(programm);
    if (!std::filesystem::is_regular_file(datei)) return false;
    platform::Process prozess;
    return prozess.start(datei.string(), {}, exefiles.string(), platform::WindowMode::Normal);
}

}  // namespace

bool programmstarten(const std::filesystem::path& install, Programm programm) {
    const std::filesystem::path exefiles = install / "exefiles";
    return common::wechsleordner(exefiles, true) && startenAus(exefiles, programm);
}

bool starter(const std::filesystem::path& install) {
    const std::filesystem::path exefiles = install / "exefiles";
    if (common::wechsleordner(exefiles, false)) {
        // An update killed halfway may have left the launcher itself aside.
        std::filesystem::path basis, daten;
        common::datenpfadlesen(basis, daten);
        updater::Installation().unterbrochenesBeenden(updater::installationsziel(basis, daten));
        if (startenAus(exefiles, Programm::Hub)) return true;
    }
    platform::dialogs().msgBox(starterfehlertext(), platform::vbCritical);
    return false;
}

std::string starterfehlertext() {
    return "Das Programm \"Torvel\" muß in einem Ordner stehen, der als Sub-Ordner den Ordner "
           "\"/exefiles\" mit dem Programm \"TorvelHub\" enthält!\r\n\r\n"
           "Bitte prüfen Sie die Anordnung der Programme oder installieren Sie TORVEL neu!";
}

}  // namespace torvel::launcher
