// The updater window against an HTTPS server on 127.0.0.1 whose certificate the settings
// trust, with a signed update package made by gcab, zip and sha256sum, and a stand-in
// TorvelHub that records the hand-over file it finds.
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "common/Programmumgebung.h"
#include "launcher/Programmstart.h"
#include "launcher/tests/LauncherFixture.h"
#include "launcher/tests/Programmende.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/LayoutCheck.h"
#include "updater/Installation.h"
#include "updater/Updatefenster.h"
#include "updater/tests/Dateien.h"
#include "updater/tests/Updatepaket.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;
using launcher::test::dateiinhalt;
using launcher::test::schreiben;
using launcher::test::testzertifikat;
using launcher::test::warten;
using launcher::test::Webserver;
using test::abbild;
using test::ausgabe;
using test::hex;
using test::zitat;

class UpdatefensterTest : public ::testing::Test {
  protected:
    // The key pair has to exist before the settings are written, because they carry the public
    // half; the secret half signs the packages in paket().
    void SetUp() override {
        ASSERT_GE(sodium_init(), 0);
        ASSERT_GT(server.port(), 0);
        crypto_sign_keypair(pk, sk);
        inst.standins();
        konfigurieren(server.adresse(), hex(pk, sizeof pk));
        übergabe("\"Müller?? Hans\"\r\n\"D\"\r\n");
    }
    // A test may leave the folder without write permission when an assertion ends it early;
    // without the write bit the entries in it could not be deleted when the fixture cleans up.
    void TearDown() override { fs::permissions(inst.exefiles, fs::perms(0755)); }
    // Rewrites the settings with the given server address and key; the test certificate stays the
    // trusted one. Has to run before starten() for the window to see it.
    void konfigurieren(const std::string& adresse, const std::string& schlüssel) {
        test::einstellungenschreiben(inst.exefiles, adresse, schlüssel,
                                     testzertifikat() / "cert.pem");
    }
    void übergabe(const std::string& text) { schreiben(inst.daten / "inifile2", text); }

    // Builds cabinet, archive and list in the server's folder and signs them with the fixture's
    // key, which fits the public key SetUp() configured. Changes made to the files afterwards make
    // the signature stale unless signieren() is called again.
    void paket(const std::map<std::string, std::string>& dateien, const std::string& liste,
               const std::string& passwort = "", const std::string& kabinett = "TORVEL.CAB") {
        test::paketlegen(web.pfad, dateien, liste, sk, passwort, kabinett);
    }
    void signieren(const unsigned char* schlüssel) { test::signieren(web.pfad, schlüssel); }
    // Covers the ways a list can name a file: quoted on its own line, and two unquoted names
    // parted by a comma. A.EXE is there for its capital suffix, which must not make it a program.
    void standardpaket(const std::string& passwort = "") {
        paket({{"Neu.exe", "neues Programm"},
               {"Update1.D", "\"#1\"\r\n\"Update1$Neu\"\r\n"},
               {"A.EXE", "gross"},
               {"a.txt", "A"},
               {"b.txt", "B"}},
              "\"Neu.exe\"\r\n\"Update1.D\"\r\n\"A.EXE\"\r\na.txt,b.txt\r\n", passwort);
    }

    // Programs and texts as the user finds them.
    std::map<std::string, std::string> installation() const {
        // Maps each name to its mode and content, so comparing two of these maps also finds added,
        // missing or re-moded files. Entries from the text folder get the prefix TEXTE/ to keep
        // them apart from programs of the same name.
        auto bild = abbild(inst.exefiles);
        // The stand-in launcher's record, written aside and renamed, is not the user's.
        bild.erase("TorvelHub.record");
        bild.erase("TorvelHub.tmp");
        for (const auto& [k, v] : abbild(inst.daten / "TEXTE")) bild["TEXTE/" + k] = v;
        return bild;
    }
    std::string meldung(int nummer) const {
        return common::messagetextlesen(inst.daten / "TEXTE" / "Update1Messages.D",
                                        static_cast<int16_t>(nummer));
    }

    // Starts the window; false when it ended at once.
    bool starten() {
        // The window is replaced here, but entladen is not reset: a test that starts a second time
        // must set it to false first, or endeAbwarten() returns at once with the old result.
        fenster = std::make_unique<Update1>();
        fenster->abfragetakt = 5;
        // Connected before laden(), because the window may already end inside that call.
        QObject::connect(fenster.get(), &platform::Form::unloaded, [this] { entladen = true; });
        const bool läuft = fenster->laden();
        // Kept as a copy, so a test can still check that the folder is gone once the run has
        // ended.
        lauf = fenster->laufordner();
        return läuft;
    }
    // False on timeout. The window works while warten() runs, so nothing may be asserted about the
    // result of a run before this returns true.
    bool endeAbwarten(int ms = 20000) {
        return warten([this] { return entladen; }, ms);
    }
    // Waits for a failed download or check, then closes the window as its user does.
    void fehlschlagAbwarten(int ms = 20000) {
        // Stops on either outcome so that a window which wrongly ends by itself is reported at
        // once by the next line and not after the full timeout. An ASSERT here leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(warten([this] { return entladen || fenster->abgebrochen(); }, ms));
        ASSERT_FALSE(entladen);
        EXPECT_EQ(fenster->Label(1)->text().toStdString(), meldung(2));
        EXPECT_TRUE(fenster->Label(1)->isVisibleTo(fenster.get()));
        // After the failure the window accepts being closed, and unloading happens within close(),
        // so entladen can be checked without waiting.
        fenster->close();
        ASSERT_TRUE(entladen);
    }
    std::string hub() const { return inst.aufzeichnung("TorvelHub"); }
    // The server log holds one request path per line, in order of arrival; an empty result means
    // that the server was never asked.
    std::vector<std::string> anfragen() const {
        std::vector<std::string> pfade;
        std::istringstream in(dateiinhalt(protokoll.pfad / "log"));
        for (std::string zeile; std::getline(in, zeile);) pfade.push_back(zeile);
        return pfade;
    }
    // The hand-over the launcher finds: the user, the language and "0" when the update did
    // not complete.
    static constexpr const char* kZweiWerte = "\"Müller?? Hans\"\r\n\"D\"\r\n";
    // Differs from kZweiWerte in the third line alone; tests compare the whole text, so a missing
    // or an additional line fails too.
    static constexpr const char* kUnvollständig = "\"Müller?? Hans\"\r\n\"D\"\r\n\"0\"\r\n";

    // Order matters: the server is built from the paths of web and protokoll, so both must come
    // before it. Members are destroyed in reverse, which ends the window first, then the server,
    // then the folders they use.
    launcher::test::Installation inst;
    launcher::test::Temp web, protokoll;
    Webserver server{web.pfad, Webserver::Art::Https, protokoll.pfad / "log"};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    std::unique_ptr<Update1> fenster;
    fs::path lauf;
    bool entladen = false;
};

TEST_F(UpdatefensterTest, InstallsTheListedFilesAndStartsTheLauncher) {
    standardpaket();
    // An archive of the same name already lies in the data folder. It must neither be taken for
    // the download nor survive the run.
    schreiben(inst.daten / "TORVEL.zip", "von früher");
    ASSERT_TRUE(starten());
    EXPECT_TRUE(fs::is_directory(lauf));
    // Nobody but the owner may enter the run folder, as unpacked files wait there before they are
    // installed.
    EXPECT_EQ(fs::status(lauf).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_TRUE(endeAbwarten());

    EXPECT_EQ(dateiinhalt(inst.exefiles / "Neu.exe"), "neues Programm");
    EXPECT_EQ(fs::status(inst.exefiles / "Neu.exe").permissions() & fs::perms::all,
              fs::perms(0755));
    EXPECT_EQ(dateiinhalt(inst.daten / "TEXTE" / "Update1.D"), "\"#1\"\r\n\"Update1$Neu\"\r\n");
    // The suffix is compared with its case: Neu.exe goes to exefiles with mode 0755, A.EXE to the
    // texts with 0644.
    EXPECT_EQ(dateiinhalt(inst.daten / "TEXTE" / "A.EXE"), "gross");
    EXPECT_EQ(fs::status(inst.daten / "TEXTE" / "A.EXE").permissions() & fs::perms::all,
              fs::perms(0644));
    EXPECT_EQ(dateiinhalt(inst.daten / "TEXTE" / "a.txt"), "A");
    EXPECT_EQ(dateiinhalt(inst.daten / "TEXTE" / "b.txt"), "B");
    EXPECT_FALSE(fs::exists(inst.exefiles / "A.EXE"));

    ASSERT_EQ(inst.dialogs.texts(), std::vector<std::string>{meldung(5)});
    EXPECT_TRUE(fenster->fertig());
    EXPECT_EQ(fenster->wert, 1);
    EXPECT_EQ(fenster->lstInZip()->topLevelItemCount(), 1);
    // The leading blank marks an entry without encryption; an encrypted one carries a plus sign in
    // the same place.
    EXPECT_EQ(fenster->lstInZip()->topLevelItem(0)->text(0).toStdString(), " TORVEL.CAB");
    EXPECT_EQ(hub(), "folder=" + inst.exefiles.string() + "\nhandover=" + kZweiWerte);
    // Exactly three requests in this order, so nothing is fetched twice and nothing else is asked
    // for.
    EXPECT_EQ(anfragen(),
              (std::vector<std::string>{"/updateliste1", "/TORVEL.zip", "/TORVEL.sig"}));

    // Nothing left over: no run folder, no files of the run in the data folder or beside the
    // installed ones.
    EXPECT_FALSE(fs::exists(lauf));
    for (const char* name : {"updateliste", "TORVEL.zip", "TORVEL.CAB", "cabfilename"})
        EXPECT_FALSE(fs::exists(inst.daten / name)) << name;
    // Names containing .torvelpatch belong to an unfinished installation; none may remain beside
    // the programs or the texts.
    for (const auto& [name, _] : installation())
        EXPECT_EQ(name.find(".torvelpatch"), std::string::npos) << name;
}

TEST_F(UpdatefensterTest, EncryptedArchiveAsksOnceForThePasswordAndAListNamingTheUpdaterReplacesIt) {
    paket({{"TorvelPatch", "neuer Patch"}, {"Neu.exe", "neu"}},
          "\"TorvelPatch\"\r\n\"Neu.exe\"\r\n", "Kran ä1");
    // Queued before the start, as the scripted dialogs answer without waiting. The blank and the
    // umlaut check that the password reaches the archive unchanged.
    inst.dialogs.queueText("Kran ä1");
    ASSERT_TRUE(starten());
    ASSERT_TRUE(endeAbwarten());
    // Two dialogs in all, the password and the closing message: a second question for the password
    // would make it three.
    ASSERT_EQ(inst.dialogs.shown().size(), 2u);
    EXPECT_EQ(inst.dialogs.shown()[0].kind, platform::ScriptedDialogs::Kind::Password);
    EXPECT_EQ(inst.dialogs.shown()[1].text, meldung(5));
    EXPECT_EQ(fenster->lstInZip()->topLevelItem(0)->text(0).toStdString(), "+TORVEL.CAB");
    EXPECT_EQ(dateiinhalt(inst.exefiles / "TorvelPatch"), "neuer Patch");
    EXPECT_EQ(fs::status(inst.exefiles / "TorvelPatch").permissions() & fs::perms::all,
              fs::perms(0755));
    EXPECT_EQ(hub(), "folder=" + inst.exefiles.string() + "\nhandover=" + kZweiWerte);
}

TEST_F(UpdatefensterTest, StoredHttpsAddressIsUsedAndAPlainHttpOneGivesWayToTheSetting) {
    standardpaket();
    // The setting names a dead address; the stored one is the server.
    konfigurieren("https://127.0.0.1:1/", hex(pk, sizeof pk));
    schreiben(inst.daten / "inihttp", "\"" + server.adresse() + "\"\r\n");
    ASSERT_TRUE(starten());
    ASSERT_TRUE(endeAbwarten());
    EXPECT_TRUE(fenster->fertig());
    // The stored address is read and left as it was.
    EXPECT_EQ(dateiinhalt(inst.daten / "inihttp"), "\"" + server.adresse() + "\"\r\n");

    // A stored plain http address is passed over for the setting.
    inst.dialogs.clear();
    entladen = false;
    // Removed so that finding it again proves that the second run installed it.
    fs::remove(inst.exefiles / "Neu.exe");
    konfigurieren(server.adresse(), hex(pk, sizeof pk));
    schreiben(inst.daten / "inihttp", "\"http://127.0.0.1:1/\"\r\n");
    übergabe(kZweiWerte);
    ASSERT_TRUE(starten());
    ASSERT_TRUE(endeAbwarten());
    EXPECT_TRUE(fenster->fertig());
    EXPECT_EQ(dateiinhalt(inst.exefiles / "Neu.exe"), "neues Programm");
}

// The user name goes back to the launcher in the hand-over: one that names a path is refused.
TEST_F(UpdatefensterTest, AUserNamedByAPathEndsItAtOnce) {
    // A valid package waits on the server, so the empty request list below shows that the refusal
    // comes before any download.
    standardpaket();
    for (const char* benutzer : {"../../x", "/tmp/x"}) {
        SCOPED_TRACE(benutzer);
        inst.dialogs.clear();
        übergabe("\"" + std::string(benutzer) + "\"\r\n\"D\"\r\n");
        EXPECT_FALSE(starten());
        EXPECT_EQ(inst.dialogs.texts(), std::vector<std::string>{"Start nur/only via Torvel"});
        EXPECT_EQ(inst.aufzeichnung("TorvelHub", 500), "");
        // The refused hand-over is removed, so a later start cannot pick it up.
        EXPECT_FALSE(fs::exists(inst.daten / "inifile2"));
        EXPECT_TRUE(anfragen().empty());
    }
}

TEST_F(UpdatefensterTest, WithoutHandOverFileItEndsAtOnce) {
    standardpaket();
    fs::remove(inst.daten / "inifile2");
    EXPECT_FALSE(starten());
    ASSERT_EQ(inst.dialogs.shown().size(), 1u);
    EXPECT_EQ(inst.dialogs.shown()[0].text, "Start nur/only via Torvel");
    // The same text as for a refused user name; here the style is checked as well.
    EXPECT_EQ(inst.dialogs.shown()[0].style, platform::vbCritical);
    EXPECT_EQ(inst.aufzeichnung("TorvelHub", 500), "");
    EXPECT_FALSE(fs::exists(inst.daten / "inifile2"));
    EXPECT_TRUE(anfragen().empty());
}

TEST_F(UpdatefensterTest, CloseIsRefusedUntilAbbruch) {
    standardpaket();
    // Taken before the start, so anything the window changes while loading would show up too.
    const auto vorher = installation();
    // A stray cabinet in the data folder is expected to be cleared away even though the run is
    // cancelled.
    schreiben(inst.daten / "TORVEL.CAB", "liegt herum");
    ASSERT_TRUE(starten());
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    // close() merely asks: without a cancel or a failure the window stays and does not unload.
    fenster->close();
    EXPECT_FALSE(entladen);
    EXPECT_TRUE(fenster->isVisible());
    // The click records the wish to stop, after which close() is accepted and the launcher is
    // handed the third line "0".
    fenster->control<QPushButton>("Abbrechen")->click();
    fenster->close();
    ASSERT_TRUE(entladen);
    EXPECT_EQ(hub(), "folder=" + inst.exefiles.string() + "\nhandover=" + kUnvollständig);
    EXPECT_EQ(installation(), vorher);
    EXPECT_FALSE(fs::exists(lauf));
    EXPECT_FALSE(fs::exists(inst.daten / "TORVEL.CAB"));
    // Closing after the cancel shows no box, unlike a cancelled run that is left to end by itself.
    EXPECT_TRUE(inst.dialogs.shown().empty());
}

TEST_F(UpdatefensterTest, AbbruchWithoutClosingStopsBeforeTheFirstName) {
    standardpaket();
    const auto vorher = installation();
    ASSERT_TRUE(starten());
    // No close() follows: the run notices the cancel, reports it in one box made of messages 4 and
    // 6, and unloads the window itself.
    fenster->control<QPushButton>("Abbrechen")->click();
    ASSERT_TRUE(endeAbwarten());
    EXPECT_EQ(inst.dialogs.texts(), std::vector<std::string>{meldung(4) + "\r\n" + meldung(6)});
    EXPECT_EQ(installation(), vorher);
    EXPECT_EQ(hub(), "folder=" + inst.exefiles.string() + "\nhandover=" + kUnvollständig);
}

// Each row: the suite byte for byte as before, the hand-over with "0", the defined message.
TEST_F(UpdatefensterTest, EveryFailureInstallsNothing) {
    // Two kinds of ending. Meldung2 stands for a failed download or check: no box appears and the
    // window waits to be closed. Meldung6 stands for a failure after the signature was accepted:
    // the window shows its boxes and ends by itself.
    enum class Ende { Meldung2, Meldung6 };
    // vorbereiten runs after settings and hand-over were reset, so it may override them. label4 is
    // the name at which the installation stopped; it is used for Meldung6 alone.
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        Ende ende;
        std::vector<std::string> boxen;  // message boxes before message 6
        std::string label4;
    };
    unsigned char pk2[crypto_sign_PUBLICKEYBYTES], sk2[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk2, sk2);
    const std::string liste = "\"Neu.exe\"\r\n\"Update1.D\"\r\n";
    const std::map<std::string, std::string> dateien = {{"Neu.exe", "neu"},
                                                        {"Update1.D", "neue Texte"}};
    const Fall fälle[] = {
        {"tampered archive",
         [&] {
             paket(dateien, liste);
             std::string zip = dateiinhalt(web.pfad / "TORVEL.zip");
             // One flipped bit after signing is enough to break the checksum.
             zip[40] ^= 1;
             schreiben(web.pfad / "TORVEL.zip", zip);
         },
         Ende::Meldung2,
         {},
         ""},
        {"tampered list",
         [&] {
             paket(dateien, liste);
             // The additional name would replace the launcher; the list is covered by the
             // signature just as the archive is.
             schreiben(web.pfad / "updateliste1", liste + "\"TorvelHub\"\r\n");
         },
         Ende::Meldung2,
         {},
         ""},
        {"other key",
         [&] {
             paket(dateien, liste);
             // The package is correctly signed, but the settings now hold the public key of
             // another pair.
             konfigurieren(server.adresse(), hex(pk2, sizeof pk2));
         },
         Ende::Meldung2,
         {},
         ""},
        {"no key",
         [&] {
             paket(dateien, liste);
             konfigurieren(server.adresse(), "");
         },
         Ende::Meldung2,
         {},
         ""},
        {"no signature",
         [&] {
             paket(dateien, liste);
             fs::remove(web.pfad / "TORVEL.sig");
         },
         Ende::Meldung2,
         {},
         ""},
        {"foreign signature",
         [&] {
             paket(dateien, liste);
             // The reverse of the case with the other key: the settings are right and the
             // signature is made anew with a secret key they do not know.
             signieren(sk2);
         },
         Ende::Meldung2,
         {},
         ""},
        {"http address",
         [&] {
             paket(dateien, liste);
             // Same host, port and key as in a working run, so the scheme is all that differs.
             konfigurieren("http://127.0.0.1:" + std::to_string(server.port()) + "/",
                           hex(pk, sizeof pk));
         },
         Ende::Meldung2,
         {},
         ""},
        {"404", [&] { fs::remove(web.pfad / "updateliste1"); }, Ende::Meldung2, {}, ""},
        {"name not in the cabinet",
         [&] { paket(dateien, liste + "\"fehlt.exe\"\r\n"); },
         Ende::Meldung6,
         {},
         "fehlt.exe"},
        {"name climbing out",
         [&] { paket(dateien, liste + "\"..\\x.exe\"\r\n"); },
         Ende::Meldung6,
         {},
         "..\\x.exe"},
        {"folder entry climbing out",
         [&] {
             paket(dateien, liste);
             // Appends an entry ending in a slash and without content, which a zip reader takes
             // for a folder. From the folder it is unpacked into, the name leads two levels up.
             const std::string befehl =
                 "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1], 'a'); "
                 "z.writestr(sys.argv[2], b''); z.close()\" " +
                 zitat(web.pfad / "TORVEL.zip") + " ../../x/";
             ASSERT_EQ(std::system(befehl.c_str()), 0);
             // Signed again because the archive changed; the check must pass so that the unpacking
             // itself is what refuses the entry.
             signieren(sk);
         },
         Ende::Meldung6,
         {"Error in zipfile"},
         "Neu.exe"},
        {"wrong password",
         [&] {
             paket(dateien, liste, "richtig");
             // Answers the password question with a wrong word; the expected boxes show that it is
             // asked once and not repeated.
             inst.dialogs.queueText("falsch");
         },
         Ende::Meldung6,
         {"Give Password", "Password is incorrect"},
         "Neu.exe"},
        {"read-only exefiles",
         [&] {
             paket(dateien, liste);
             // Reading and entering stay allowed, creating files does not, so the failure comes
             // when the first program is to be put in place.
             fs::permissions(inst.exefiles, fs::perms(0555));
         },
         Ende::Meldung6,
         {},
         "Neu.exe"},
        {"cabinet planted in the data folder",
         [&] {
             // The signed archive carries its cabinet under another name, so the expected
             // TORVEL.CAB does not come out of it. The one planted in the data folder does hold
             // both listed files, and an installer looking there would find and install them.
             paket(dateien, liste, "", "ANDERS.CAB");
             fs::copy_file(web.pfad / "TORVEL.zip", inst.daten / "TORVEL.zip");
             const fs::path quelle = web.pfad / "pflanze";
             schreiben(quelle / "Neu.exe", "untergeschoben");
             schreiben(quelle / "Update1.D", "untergeschoben");
             ASSERT_EQ(std::system(("cd " + zitat(quelle) + " && gcab -c " +
                                    zitat(inst.daten / "TORVEL.CAB") + " Neu.exe Update1.D")
                                       .c_str()),
                       0);
             // The source files lie in the server's folder and are cleared before the run.
             fs::remove_all(quelle);
         },
         Ende::Meldung6,
         {},
         "Neu.exe"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        // Undoes what the last case did to the settings; packages need no reset, as the cases that
        // depend on one build it anew.
        konfigurieren(server.adresse(), hex(pk, sizeof pk));
        übergabe(kZweiWerte);
        inst.dialogs.clear();
        // Otherwise hub() could return the record of the last case.
        fs::remove(inst.exefiles / "TorvelHub.record");
        entladen = false;
        f.vorbereiten();
        // Read after the preparation, because one case takes the write permission away and that
        // mode is the one to be found again.
        const fs::perms modus = fs::status(inst.exefiles).permissions();
        const auto vorher = installation();
        ASSERT_TRUE(starten());
        if (f.ende == Ende::Meldung2) {
            fehlschlagAbwarten();
            EXPECT_TRUE(inst.dialogs.shown().empty());
        } else {
            ASSERT_TRUE(endeAbwarten());
            // A copy, since the table is const; message 6 must be the last box in every case of
            // this kind.
            auto boxen = f.boxen;
            boxen.push_back(meldung(6));
            EXPECT_EQ(inst.dialogs.texts(), boxen);
            EXPECT_EQ(fenster->Label(4)->text().toStdString(), f.label4 + " " + meldung(3));
        }
        // The stand-in launcher writes its record into a read-only folder too and then gives
        // the folder the mode it found; only after that are the folder's rights restored.
        EXPECT_EQ(hub(), "folder=" + inst.exefiles.string() + "\nhandover=" + kUnvollständig);
        EXPECT_TRUE(warten([&] { return fs::status(inst.exefiles).permissions() == modus; }, 5000));
        fs::permissions(inst.exefiles, fs::perms(0755));
        EXPECT_EQ(installation(), vorher);
        EXPECT_FALSE(fs::exists(lauf));
        for (const char* name : {"updateliste", "TORVEL.zip", "TORVEL.CAB"})
            EXPECT_FALSE(fs::exists(inst.daten / name)) << name;
    }
}

// An update killed after any of its renames (a child process killed there; the names
// Neu.exe, Update1.D and TorvelHub give the renames of the journal (1), Neu.exe (2),
// Update1.D (3, 4) and TorvelHub (5, 6)): the next start of TorvelPatch, of the launcher or
// of the starter finds the old or the new installation whole, nothing of the run beside it
// and no box. After rename 5 TorvelHub stands aside: the starter puts the new one in place
// and starts it.
TEST_F(UpdatefensterTest, AKilledUpdateIsMendedByTheNextStartOfEachProgram) {
    // Holds the cabinet outside the installation, so it never appears in the maps compared below.
    launcher::test::Temp ablage;
    const fs::path kabinett = ablage.pfad / "TORVEL.CAB";
    // The added text makes the new launcher differ from the old one in content; it must still run,
    // because the starter starts it.
    const std::string neuerHub = dateiinhalt(LAUNCHER_STANDIN) + "neu";
    const std::string neueTexte = "\"#1\"\r\n\"Update1$Neu\"\r\n";
    // Built once and used for every case, since installing reads the cabinet and does not depend
    // on the server.
    test::kabinettlegen(kabinett,
                        {{"Neu.exe", "neu"}, {"Update1.D", neueTexte}, {"TorvelHub", neuerHub}},
                        ablage.pfad / "quelle");
    const std::vector<std::string> namen = {"Neu.exe", "Update1.D", "TorvelHub"};
    const Installationsziel ziel = installationsziel(inst.root, inst.daten);
    const fs::path texte = inst.daten / "TEXTE" / "Update1.D";
    // Read before any update has run; altLegen() writes these contents back ahead of each case.
    const std::string alterHub = dateiinhalt(inst.exefiles / "TorvelHub");
    const std::string alteTexte = dateiinhalt(texte);
    // The stand-in launcher the last case started may still be running (ending takes the
    // sanitizers' build a while), and a running program cannot be written: the old one is
    // laid beside it and renamed over it.
    const auto altLegen = [&] {
        fs::remove(inst.exefiles / "Neu.exe");
        schreiben(inst.exefiles / "TorvelHub.alt", alterHub);
        fs::permissions(inst.exefiles / "TorvelHub.alt", fs::perms(0755));
        fs::rename(inst.exefiles / "TorvelHub.alt", inst.exefiles / "TorvelHub");
        schreiben(texte, alteTexte);
        fs::permissions(texte, fs::perms(0644));
    };
    altLegen();
    const auto alt = installation();
    auto neu = alt;
    // The map gives the mode in decimal before the colon: 0755 is 7*64 + 5*8 + 5 = 493, and 0644
    // is 6*64 + 4*8 + 4 = 420.
    neu["Neu.exe"] = "493:neu";
    neu["TorvelHub"] = "493:" + neuerHub;
    neu["TEXTE/Update1.D"] = "420:" + neueTexte;

    enum class Start { TorvelPatch, TorvelHub, Torvel };
    for (const Start start : {Start::TorvelPatch, Start::TorvelHub, Start::Torvel}) {
        // With k = 0 the child dies on reaching the first rename, before it is done; with 1 to 6
        // it dies straight after that rename. Three programs times seven points make 21 cases.
        for (int k = 0; k <= 6; ++k) {
            SCOPED_TRACE("start " + std::to_string(static_cast<int>(start)) + ", killed after " +
                         std::to_string(k) + " renames");
            altLegen();
            ASSERT_EQ(installation(), alt);
            Installation weg;
            int umbenannt = 0;
            // Stands in for the rename of the installation. The counter is raised in the child's
            // memory, so the parent's copy stays 0. SIGKILL cannot be caught, so no destructor or
            // handler tidies up, just as in a real kill.
            weg.umbenennen = [&](const char* a, const char* b) {
                if (k == 0) ::raise(SIGKILL);
                const int ergebnis = std::rename(a, b);
                if (++umbenannt == k) ::raise(SIGKILL);
                return ergebnis;
            };
            const pid_t kind = ::fork();
            if (kind == 0) {
                // Returns only if the run had fewer than k renames. _exit() then ends the child
                // without running the parent's cleanup a second time, and the missing signal fails
                // the check below.
                weg.ausführen(kabinett, namen, ziel);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            // Even with k = 0 something of the run already lies in the installation, so each case
            // really has something to mend.
            ASSERT_NE(installation(), alt);
            inst.dialogs.clear();
            fs::remove(inst.exefiles / "TorvelHub.record");

            switch (start) {
                case Start::TorvelPatch:
                    // The server holds no update: the run stops at its list.
                    übergabe(kZweiWerte);
                    entladen = false;
                    ASSERT_TRUE(starten());
                    // The journal's rename decides. Before it (k = 0) the leftovers are dropped
                    // and the old state stays; from k = 1 on the journal is in place and the
                    // update is carried to its end. Checked right after starten(), so the mending
                    // belongs to loading and not to the later download.
                    EXPECT_EQ(installation(), k >= 1 ? neu : alt);
                    fehlschlagAbwarten();
                    break;
                case Start::TorvelHub:
                    inst.launcher();
                    EXPECT_EQ(installation(), k >= 1 ? neu : alt);
                    break;
                case Start::Torvel:
                    EXPECT_TRUE(launcher::starter(inst.root));
                    EXPECT_EQ(installation(), k >= 1 ? neu : alt);
                    break;
            }
            EXPECT_EQ(inst.dialogs.texts(), std::vector<std::string>{});
            if (start != Start::TorvelHub) {
                // Only the beginning is compared, because the hand-over after it depends on which
                // program was started.
                EXPECT_EQ(hub().find("folder=" + inst.exefiles.string()), 0u);
            }
        }
    }
}

TEST_F(UpdatefensterTest, TextsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        übergabe(std::string("\"Administrator\"\r\n\"") + sprache + "\"\r\n");
        // No update can come from this address, so the window stays at its first state while the
        // texts are measured.
        konfigurieren("https://127.0.0.1:1/", "");
        inst.dialogs.clear();
        // A window of its own in place of the fixture's, so each language starts with a new one
        // and it is gone at the end of the pass.
        Update1 w;
        ASSERT_TRUE(w.laden());
        EXPECT_TRUE(inst.dialogs.shown().empty());
        const fs::path meldungen =
            inst.daten / "TEXTE" / (std::string("Update1Messages.") + sprache);
        // A text that cannot be found comes back with the word "fehlt" in it, so its absence shows
        // that all six messages exist in this language.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(common::messagetextlesen(meldungen, static_cast<int16_t>(i)).find("fehlt"),
                      std::string::npos)
                << i;
        // Puts the texts of a failed download and a stopped installation into the labels and shows
        // the third one, so that the layout check measures them together.
        w.Label(1)->setText(QString::fromStdString(common::messagetextlesen(meldungen, 2)));
        w.Label(2)->setText(QStringLiteral("TorvelCodex"));
        w.Label(3)->show();
        w.Label(4)->setText(
            QString::fromStdString("TorvelCodex " + common::messagetextlesen(meldungen, 3)));
        EXPECT_EQ(platform::test::layoutFaults(&w), std::vector<std::string>{});
        EXPECT_NE(w.Label(3)->text(), QStringLiteral("Extrakt"));
        bedienung::press(w, "Abbrechen");
        w.unload();
        // Waits for the record of the launcher started on unloading, so that it can be removed
        // before the next language and is not written into that pass.
        EXPECT_NE(hub(), "");
        fs::remove(inst.exefiles / "TorvelHub.record");
    }
}

// The whole way under a virtual X server: the launcher's "Updates laden" starts the real
// TorvelPatch, which installs from the local server; its closing message is confirmed with
// Return as a user would, and the launcher is started again.
class XServer {
  public:
    // -displayfd 1 lets Xvfb choose a free display and print its number once it is ready, so 99
    // becomes ":99". If nothing comes within ten seconds the name stays empty, which the test
    // checks before going on.
    XServer() {
        prozess_.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (prozess_.waitForReadyRead(10000))
            anzeige_ = ":" + prozess_.readLine().trimmed().toStdString();
    }
    ~XServer() {
        // Killed and waited for, so that no server process outlives the test.
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
    const std::string& anzeige() const { return anzeige_; }
    // Return pressed on the X server's keyboard, through the XTest extension.
    bool returnDrücken() const {
        // A short-lived script connects to the display, presses and releases the key and flushes,
        // so both events are sent before the connection closes. It reports false if the display
        // cannot be opened or the script takes more than ten seconds.
        QProcess taste;
        taste.start("python3", {"-c", R"(
import ctypes, sys
x = ctypes.CDLL("libX11.so.6"); t = ctypes.CDLL("libXtst.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
for f in (x.XKeysymToKeycode, x.XFlush, x.XCloseDisplay, t.XTestFakeKeyEvent):
    f.argtypes = [ctypes.c_void_p] + (f.argtypes or [])
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x.XOpenDisplay(sys.argv[1].encode())
if not d: sys.exit(1)
k = x.XKeysymToKeycode(d, 0xff0d)
t.XTestFakeKeyEvent(d, k, 1, 0); t.XTestFakeKeyEvent(d, k, 0, 0)
x.XFlush(d); x.XCloseDisplay(d)
)",
                                QString::fromStdString(anzeige_)});
        return taste.waitForFinished(10000) && taste.exitCode() == 0;
    }

  private:
    QProcess prozess_;
    std::string anzeige_;
};

// Sets an environment variable while it lives.
class Umgebung {
  public:
    // Keeps the pointer to the name, so the name must outlive the object, as string literals do.
    // The old value is copied, because setenv() may invalidate what getenv() returned.
    Umgebung(const char* name, const std::string& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        ::setenv(name, wert.c_str(), 1);
    }
    ~Umgebung() {
        // An empty optional means that the variable did not exist; it is then removed again, which
        // is not the same as setting it to an empty text.
        if (alt_)
            ::setenv(name_, alt_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> alt_;
};

TEST_F(UpdatefensterTest, UpdatesLadenInTheLauncherInstallsAndTheLauncherReturns) {
    // Declared first and therefore destroyed last, after the launcher.
    XServer x;
    ASSERT_FALSE(x.anzeige().empty());
    standardpaket();
    // Started afresh (no hand-over of a program it started), the launcher's check finds the
    // update announced, which shows "Updates laden".
    fs::remove(inst.daten / "inifile2");
    schreiben(web.pfad / "updateinfo1", "\"9.0\"\r\n");
    // Replaces what lies there under this name with the program just built, which the launcher
    // then starts from the installation.
    fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TorvelPatch",
                  inst.exefiles / "TorvelPatch", fs::copy_options::overwrite_existing);
    auto launcher = inst.alsAdministrator();
    auto* updaten = launcher->control<QPushButton>("Updaten");
    ASSERT_TRUE(warten([&] { return updaten->isVisibleTo(launcher.get()); }, 10000));
    {
        // The variables are set just for the click, which starts the updater: the child inherits
        // them, while the test process gets its own environment back at the end of the block.
        Umgebung anzeige("DISPLAY", x.anzeige());
        Umgebung plattform("QT_QPA_PLATFORM", "xcb");
        // The X keyboard library hands strndup a keymap name without its end byte, which is
        // sound for strndup; the sanitizers' strict string check would stop the program there.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Appended after a colon, so options set from outside stay in force.
        Umgebung sanitizer("ASAN_OPTIONS",
                           std::string(asan ? asan : "") + ":strict_string_checks=0");
        bedienung::press(updaten);
    }
    EXPECT_TRUE(launcher->beendet());
    // The launcher has ended its part, but the updater runs on as a child of this process; 0 means
    // that no such child was found.
    const pid_t patch = launcher::test::kindprozess("TorvelPatch");
    ASSERT_NE(patch, 0);
    // The closing message stands once the files are in place.
    EXPECT_TRUE(warten([&] { return fs::exists(inst.exefiles / "Neu.exe"); }, 20000));
    const bool zurück = warten(
        [&] {
            // Pressed again on each round, because a press before the box is up goes nowhere. The
            // result is ignored for the same reason: what ends the wait is the record of the
            // restarted launcher.
            x.returnDrücken();
            return fs::exists(inst.exefiles / "TorvelHub.record");
        },
        20000);
    // Waited for ahead of the assertions, so the child has its time to end even when the launcher
    // did not come back.
    const auto status = launcher::test::endeabwarten(patch, std::chrono::seconds(10));
    ASSERT_TRUE(zurück);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(dateiinhalt(inst.exefiles / "Neu.exe"), "neues Programm");
    EXPECT_EQ(dateiinhalt(inst.daten / "TEXTE" / "b.txt"), "B");
    // Two lines without the "0": the real updater reports a complete update and returns the user
    // it was given.
    EXPECT_EQ(hub(),
              "folder=" + inst.exefiles.string() + "\nhandover=\"Administrator\"\r\n\"D\"\r\n");
}

}  // namespace
}  // namespace torvel::updater
