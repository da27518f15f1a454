// The update check against a local HTTP server that the test starts, and the starter.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "launcher/Benutzerdatei.h"
#include "launcher/Programmstart.h"
#include "launcher/Updateinfo.h"
#include "launcher/tests/LauncherFixture.h"

namespace torvel::launcher {
namespace {

using test::dateiinhalt;
using test::schreiben;
using test::Webserver;
namespace fs = std::filesystem;

// The window starts its check while inst.launcher() builds it, so a test first puts the server's
// file and the settings in place, then builds the window, then waits with meldungAbwarten().
class Updatepruefung : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // listening server.
        ASSERT_GT(server.port(), 0);
        konfigurieren(server.adresse());
        // Without a stored language the launcher runs no check at all.
        inst.sprache();
    }
    // Plain HTTP is fetched only with allow-local-http=1. Tests that need other settings write the
    // whole file anew after SetUp.
    void konfigurieren(const std::string& adresse) {
        schreiben(inst.exefiles / "TorvelHub.conf",
                  "update-url=" + adresse + "\nallow-local-http=1\n");
    }
    // Runs the event loop until the window shows the result of the check or the time has
    // passed; the longest gap between two ticks of a 20 ms timer meanwhile tells whether the
    // window stayed alive. The result never comes as a box.
    bool meldungAbwarten(int millisekunden) {
        QElapsedTimer uhr, lücke;
        uhr.start();
        lücke.start();
        QTimer puls;
        puls.setInterval(20);
        // restart() returns the milliseconds since the last tick and begins the next gap. If
        // something blocks the event loop for 300 ms, the next tick comes late and records about
        // 300 instead of 20.
        QObject::connect(&puls, &QTimer::timeout,
                         [&] { längsteLücke = std::max<qint64>(längsteLücke, lücke.restart()); });
        puls.start();
        // isHidden() asks whether the label itself was hidden, so the answer does not depend on
        // the window being on screen.
        const bool gemeldet = test::warten([&] { return !hinweis()->isHidden(); }, millisekunden);
        dauer = uhr.elapsed();
        EXPECT_TRUE(inst.dialogs.shown().empty());
        return gemeldet;
    }
    QLabel* hinweis() const { return fenster->control<QLabel>("Updatehinweis"); }
    // The full message is read from the label's tooltip, not from its visible text.
    std::string gemeldet() const { return hinweis()->toolTip().toStdString(); }

    // Members are built in this order and destroyed in reverse: server needs web.pfad at once, and
    // fenster goes first, while the installation and the server still exist.
    test::Temp web;
    Webserver server{web.pfad};
    test::Installation inst;
    std::unique_ptr<TORVEL> fenster;
    qint64 dauer = 0;
    qint64 längsteLücke = 0;
};

TEST_F(Updatepruefung, NewerVersionShowsMessage102AndTheUpdateButton) {
    schreiben(web.pfad / "updateinfo1",
              "\"7.2.0\",\"Neue Werkstofftabellen\",\"https://neu.example.org/torvel/\"\r\n");
    fenster = inst.launcher();
    // Building the window already stores the configured address, in quotes. The answer's third
    // item replaces it later, without quotes, as the check further down shows.
    EXPECT_EQ(dateiinhalt(inst.daten / "inihttp"), "\"" + server.adresse() + "\"\r\n");
    ASSERT_TRUE(meldungAbwarten(5000));
    EXPECT_EQ(
        gemeldet(),
        "Eine neue Programmversion ist verfügbar:\r\n     Version 7.2.0\r\nNeue Werkstofftabellen");
    EXPECT_TRUE(fenster->control<QPushButton>("Updaten")->isVisibleTo(fenster.get()));
    EXPECT_EQ(dateiinhalt(inst.daten / "inihttp"), "https://neu.example.org/torvel/\r\n");
    EXPECT_LT(dauer, 5000);
    EXPECT_LT(längsteLücke, 1000);
}

// An update source whose certificate a private authority signed: the check trusts the
// authority that update-ca-file names, as the updater's downloads do.
TEST_F(Updatepruefung, PrivateAuthorityOfTheSettingIsTrusted) {
    schreiben(web.pfad / "updateinfo1", "\"7.2.0\",\"Neue Werkstofftabellen\"\r\n");
    Webserver sicher{web.pfad, Webserver::Art::Https};
    ASSERT_GT(sicher.port(), 0);
    // These settings replace those of SetUp, so the check goes to the HTTPS server. An https
    // address needs no allow-local-http line.
    schreiben(inst.exefiles / "TorvelHub.conf",
              "update-url=" + sicher.adresse() +
                  "\nupdate-ca-file=" + (test::testzertifikat() / "cert.pem").string() + "\n");
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(5000)) << "no answer of the check";
    EXPECT_EQ(
        gemeldet(),
        "Eine neue Programmversion ist verfügbar:\r\n     Version 7.2.0\r\nNeue Werkstofftabellen");
    const auto* updaten = fenster->control<QPushButton>("Updaten");
    EXPECT_TRUE(updaten->isVisibleTo(fenster.get()));
    EXPECT_EQ(updaten->text().toStdString(), "Updates laden");
}

TEST_F(Updatepruefung, SameVersionShowsNothingAndAPlainHttpAddressIsNotTaken) {
    // 7.1.3 has to equal the program's own version; when that changes, this line must follow, or
    // the equal case is no longer tested.
    schreiben(web.pfad / "updateinfo1", "\"7.1.3\",\"\",\"http://plain.example.org/\"\r\n");
    fenster = inst.launcher();
    // Here the wait is expected to run out, so the test takes the full two seconds.
    EXPECT_FALSE(meldungAbwarten(2000));
    EXPECT_FALSE(fenster->control<QPushButton>("Updaten")->isVisibleTo(fenster.get()));
    // The http address offered as third item was not stored; the configured one still stands.
    EXPECT_EQ(dateiinhalt(inst.daten / "inihttp"), "\"" + server.adresse() + "\"\r\n");
}

TEST_F(Updatepruefung, MissingFileEndsInMessage104AfterTenSeconds) {
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(15000));
    EXPECT_EQ(gemeldet(), "Die Update-Information konnte nicht geladen werden.");
    // The clock starts only after the window is built, when the check is already under way, hence
    // a lower bound just below ten seconds. It also shows that the failure is not reported at the
    // first unsuccessful try.
    EXPECT_GE(dauer, 9500);
    EXPECT_LT(dauer, 13000);
    EXPECT_LT(längsteLücke, 1000);
    EXPECT_FALSE(fenster->control<QPushButton>("Updaten")->isVisibleTo(fenster.get()));
}

TEST_F(Updatepruefung, ServerDownEndsInMessage104AfterTenSeconds) {
    // SetUp has already written the address, so the settings now point to a port where nobody
    // answers.
    server.stoppen();
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(15000));
    EXPECT_EQ(gemeldet(), "Die Update-Information konnte nicht geladen werden.");
    EXPECT_GE(dauer, 9500);
    EXPECT_LT(dauer, 13000);
    EXPECT_LT(längsteLücke, 1000);
}

TEST_F(Updatepruefung, StoredPlainHttpAddressIsPassedOverForTheConfiguredOne) {
    schreiben(web.pfad / "updateinfo1", "\"9.0\"\r\n");
    // Only the local server offers 9.0, so finding that version below proves that this stored
    // address was not the one asked.
    schreiben(inst.daten / "inihttp", "http://evil.example.org/\r\n");
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(5000));
    EXPECT_NE(gemeldet().find("Version 9.0"), std::string::npos);
}

TEST_F(Updatepruefung, WithoutTheTestSettingNoPlainHttpIsFetched) {
    schreiben(web.pfad / "updateinfo1", "\"9.0\"\r\n");
    // The update file does lie on the server; message 104 therefore comes from the refused
    // address, not from a file that could not be found.
    schreiben(inst.exefiles / "TorvelHub.conf", "update-url=" + server.adresse() + "\n");
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(15000));
    EXPECT_EQ(gemeldet(), "Die Update-Information konnte nicht geladen werden.");
}

TEST_F(Updatepruefung, TwoItemHandOverRunsNoCheckAndANumericThirdItemDoes) {
    schreiben(web.pfad / "updateinfo1", "\"9.0\"\r\n");
    inst.mitAdministrator();
    // The third line decides: "Halle 3" is not a number, so no check starts and inihttp is not
    // even written. With "0" in its place the check runs.
    schreiben(inst.daten / "inifile2", "\"Administrator\"\r\n\"D\"\r\n\"Halle 3\"\r\n");
    fenster = inst.launcher();
    EXPECT_FALSE(meldungAbwarten(1500));
    EXPECT_FALSE(fs::exists(inst.daten / "inihttp"));

    schreiben(inst.daten / "inifile2", "\"Administrator\"\r\n\"D\"\r\n\"0\"\r\n");
    // The new window is built before the assignment destroys the old one; hinweis() then reads the
    // new window's label.
    fenster = inst.launcher();
    ASSERT_TRUE(meldungAbwarten(5000));
    EXPECT_NE(gemeldet().find("Version 9.0"), std::string::npos);
}

TEST(Updatepruefung0, NoAddressOrNoLanguageMeansNoCheck) {
    // The fixture is not used here because its SetUp would already supply an address and a
    // language.
    test::Installation inst;
    // As shipped: no address. Nothing is fetched, nothing is said.
    inst.sprache();
    auto fenster = inst.launcher();
    EXPECT_FALSE(fenster->updateprüfungLäuft());
    EXPECT_FALSE(fs::exists(inst.daten / "inihttp"));

    // With an address but before a language is chosen: no check either.
    schreiben(inst.exefiles / "TorvelHub.conf", "update-url=https://updates.example.org/\n");
    // Removing inifile0 takes the language away again; inst.sprache() below restores it.
    fs::remove(inst.daten / "inifile0");
    fenster = inst.launcher();
    EXPECT_FALSE(fenster->updateprüfungLäuft());
    inst.sprache();
    fenster = inst.launcher();
    // The check counts as running as soon as the window is built. No event loop is run for an
    // answer, so the test does not depend on the address being reachable.
    EXPECT_TRUE(fenster->updateprüfungLäuft());
    EXPECT_TRUE(inst.dialogs.shown().empty());
}

TEST(Updateinfo, ItemsOfTheUpdateInformation) {
    test::Temp t;
    EXPECT_FALSE(updateinfolesen(t.pfad / "fehlt"));
    schreiben(t.pfad / "leer", "");
    // An empty file gives no information, just like a file that does not exist.
    EXPECT_FALSE(updateinfolesen(t.pfad / "leer"));
    schreiben(t.pfad / "eins", "\"7.1.4\"\r\n");
    auto info = updateinfolesen(t.pfad / "eins");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "7.1.4");
    EXPECT_TRUE(info->hinweis.empty());
    // Version alone is enough: the note stays empty and the new address unset.
    EXPECT_FALSE(info->neueAdresse);
    EXPECT_TRUE(updateVerfügbar(*info, "7.1.3"));
    EXPECT_FALSE(updateVerfügbar(*info, "7.1.4"));
    // A third item that is no address leaves neueAdresse unset, but the rest of the line is still
    // read.
    schreiben(t.pfad / "drei", "\"7.1.4\",\"Hinweis\",\"kein Pfad\"\r\n");
    EXPECT_FALSE(updateinfolesen(t.pfad / "drei")->neueAdresse);
}

TEST(Starter, FolderWithoutTheLauncherShowsTheErrorText) {
    test::Installation inst;
    const auto& dialoge = inst.dialogs;
    EXPECT_FALSE(starter(inst.root));
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown().front().style, platform::vbCritical);
    EXPECT_EQ(dialoge.shown().front().text, starterfehlertext());
    EXPECT_NE(starterfehlertext().find("\r\n\r\nBitte prüfen Sie die Anordnung der Programme oder "
                                       "installieren Sie TORVEL neu!"),
              std::string::npos);
    EXPECT_FALSE(starter(inst.temp.pfad));
}

TEST(Starter, StartsTheLauncherInExefiles) {
    test::Installation inst;
    inst.standins();
    // Moving the working folder elsewhere keeps the folder recorded below from matching just
    // because of where the test was run.
    fs::current_path(inst.temp.pfad);
    EXPECT_TRUE(starter(inst.root));
    EXPECT_EQ(inst.aufzeichnung("TorvelHub"), "folder=" + inst.exefiles.string() + "\nhandover=");
    EXPECT_TRUE(inst.dialogs.shown().empty());
}

}  // namespace
}  // namespace torvel::launcher
