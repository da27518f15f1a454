#include "launcher/tests/LauncherFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "launcher/Benutzerdatei.h"
#include "platform/Application.h"
#include "platform/FileLock.h"
#include "platform/tests/Bedienung.h"

namespace torvel::launcher::test {

Temp::Temp() : pfad(ordner.path().toStdString()) {}

std::string dateiinhalt(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void schreiben(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream aus(datei, std::ios::binary);
    aus << inhalt;
    aus.close();
    // A file the test lays that is not written would let it prove the wrong thing.
    if (!aus) ADD_FAILURE() << "not written: " << datei;
}

// The child takes the lock and says so through the pipe; it holds it until it is killed.
Sperrprozess::Sperrprozess(const fs::path& datei) {
    int bereit[2];
    if (::pipe(bereit) != 0) return;
    id_ = ::fork();
    if (id_ == 0) {
        platform::FileLock sperre(datei);
        const char zeichen = sperre.tryLock() ? '1' : '0';
        [[maybe_unused]] const auto n = ::write(bereit[1], &zeichen, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(bereit[1]);
    char zeichen = '0';
    gesperrt_ = id_ > 0 && ::read(bereit[0], &zeichen, 1) == 1 && zeichen == '1';
    ::close(bereit[0]);
}

Sperrprozess::~Sperrprozess() {
    if (id_ <= 0) return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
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

std::unique_ptr<TORVEL> Installation::alsAdministrator(const std::string& eintrag) const {
    mitAdministrator();
    sprache(eintrag);
    auto fenster = launcher();
    auto* combo = fenster->control<QComboBox>("Bearbeitercombo");
    combo->setCurrentIndex(combo->findText("Administrator"));
    passwortEingeben(*fenster, "geheim1");
    return fenster;
}

void Installation::passwortEingeben(TORVEL& fenster, const std::string& passwort) {
    auto* box = fenster.control<QLineEdit>("Passwort1");
    platform::test::focusByClick(box);
    box->selectAll();
    platform::test::typeText(box, QString::fromStdString(passwort));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

const fs::path& testzertifikat() {
    static const Temp ordner;
    static const bool gemacht = [] {
        const std::string befehl =
            "cd '" + ordner.pfad.string() +
            "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
            "-keyout key.pem -out cert.pem -days 2 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 2>/dev/null";
        return std::system(befehl.c_str()) == 0;
    }();
    if (!gemacht) throw std::runtime_error("openssl made no test certificate");
    return ordner.pfad;
}

Webserver::Webserver(const fs::path& ordner, Art art, const fs::path& protokoll) : art_(art) {
    QStringList argumente{"-c", R"(
import http.server, os, ssl, sys
os.chdir(sys.argv[1])
class Leise(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        if sys.argv[2]:
            with open(sys.argv[2], "a") as f: f.write(self.path + "\n")
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Leise)
if len(sys.argv) > 3:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = tls.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)",
                          QString::fromStdString(ordner.string()),
                          QString::fromStdString(protokoll.string())};
    if (art == Art::Https)
        argumente << QString::fromStdString((testzertifikat() / "cert.pem").string())
                  << QString::fromStdString((testzertifikat() / "key.pem").string());
    prozess_.start("python3", argumente);
    if (prozess_.waitForReadyRead(10000)) port_ = prozess_.readLine().trimmed().toInt();
}

void Webserver::stoppen() {
    prozess_.kill();
    prozess_.waitForFinished(5000);
}

std::string Webserver::adresse() const {
    return std::string(art_ == Art::Https ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace torvel::launcher::test
