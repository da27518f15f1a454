#include "launcher/tests/LauncherFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <fstream>
#include <iterator>
#include <thread>

#include "launcher/Benutzerdatei.h"
#include "platform/Application.h"

namespace torvel::launcher::test {

Temp::Temp() : pfad(ordner.path().toStdString()) {}

std::string dateiinhalt(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void schreiben(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

bool warten(const std::function<bool()>& bedingung, int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > millisekunden) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Installation::Installation()
    : root(temp.pfad / "Torvel"), exefiles(root / "exefiles"), daten(root / "Daten") {
    platform::ensureApplication();
    // A test before may have left a deleted folder current.
    std::error_code fehler;
    vorher_ = fs::current_path(fehler);
    if (fehler) vorher_ = fs::temp_directory_path();
    fs::create_directories(exefiles);
    fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data", daten, fs::copy_options::recursive);
    // The question box's own caption file, where the shipped texts do not hold it yet.
    for (const char* sprache : {"D", "E", "F"})
        if (!fs::exists(daten / "TEXTE" / (std::string("Form7.") + sprache)))
            schreiben(daten / "TEXTE" / (std::string("Form7.") + sprache),
                      "\"#1\"\r\n\"Form7$Form7\"\r\n");
    fs::current_path(exefiles);
}

Installation::~Installation() {
    std::error_code fehler;
    fs::current_path(vorher_, fehler);
}

void Installation::standins() const {
    for (const char* name : {"TorvelSolo", "TorvelDuo", "TorvelCodex", "TorvelStore", "TorvelSect",
                             "TorvelTrack", "TorvelPatch", "TorvelHub"})
        fs::copy_file(LAUNCHER_STANDIN, exefiles / name, fs::copy_options::overwrite_existing);
}

std::string Installation::aufzeichnung(const std::string& programm, int millisekunden) const {
    const fs::path datei = exefiles / (programm + ".record");
    if (!warten([&] { return fs::exists(datei); }, millisekunden)) return {};
    return dateiinhalt(datei);
}

void Installation::sprache(const std::string& eintrag) const {
    schreiben(daten / "inifile0", "\"" + eintrag + "\"\r\n");
}

std::unique_ptr<TORVEL> Installation::launcher() const {
    // Every launcher is started in exefiles; the one before may have left another folder current.
    fs::current_path(exefiles);
    auto fenster = std::make_unique<TORVEL>();
    fenster->programmende = [] {};
    fenster->Form_Load();
    return fenster;
}

Benutzerdatei Installation::mitAdministrator() const {
    sprache();
    Benutzerdatei datei(daten / "inifile1");
    datei.anlegen();
    datei.hinzufügen("Administrator", passworthash("geheim1"));
    return datei;
}

std::unique_ptr<TORVEL> Installation::alsAdministrator() const {
    mitAdministrator();
    auto fenster = launcher();
    auto* combo = fenster->findChild<QComboBox*>("Bearbeitercombo");
    combo->setCurrentIndex(combo->findText("Administrator"));
    fenster->findChild<QLineEdit*>("Passwort1")->setText("geheim1");
    fenster->Passwort1_LostFocus();
    return fenster;
}

Dateigrenze::Dateigrenze(rlim_t bytes) : signal_(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &neu);
}

Dateigrenze::~Dateigrenze() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    ::signal(SIGXFSZ, signal_);
}

}  // namespace torvel::launcher::test
