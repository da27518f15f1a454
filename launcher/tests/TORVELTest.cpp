// The launcher window in a test installation: start-up states, users, language, projects and
// program starts (stand-in programs record what each start leaves).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <map>
#include <set>
#include <tuple>

#include "core/SeqText.h"
#include "launcher/Benutzerdatei.h"
#include "launcher/TORVEL.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/Control.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/LayoutCheck.h"

namespace torvel::launcher {
namespace {

using platform::test::press;

using test::dateiinhalt;
using test::schreiben;
using test::Sperrprozess;
namespace fs = std::filesystem;

class Launcher : public ::testing::Test {
  protected:
    template <class T = QWidget>
    T* c(const char* name, int index = -1) {
        T* w = fenster->control<T>(name, index);
        EXPECT_TRUE(w) << name;
        return w;
    }
    bool gezeigt(const char* name, int index = -1) { return !c(name, index)->isHidden(); }
    std::string text(const char* name) {
        QWidget* w = c(name);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
        return {};
    }
    // Typed into the box in place of its text, as the user does; the focus stays in it.
    void tippen(const char* name, const std::string& s) {
        auto* box = c<QLineEdit>(name);
        platform::test::focusByClick(box);
        box->selectAll();
        platform::test::typeText(box, QString::fromStdString(s));
    }
    // Typed and left with Tab.
    void eingeben(const char* name, const std::string& s) {
        tippen(name, s);
        platform::test::leaveWithTab();
    }
    void wählen(const char* combo, const std::string& eintrag) {
        auto* box = c<QComboBox>(combo);
        const int i = box->findText(QString::fromStdString(eintrag));
        ASSERT_GE(i, 0) << eintrag;
        box->setCurrentIndex(i);
    }
    // Chosen from the open list with the mouse, as the user does, also the entry shown.
    void ausListe(const char* combo, const std::string& eintrag) {
        auto* box = c<QComboBox>(combo);
        platform::test::showWindowOf(box);
        EXPECT_TRUE(platform::test::choose(box, QString::fromStdString(eintrag))) << eintrag;
    }
    // The update button, hidden until an update is offered, called up as its user does: by
    // "Updaten" as the project name.
    void updatenZeigen() {
        press(c<QRadioButton>("Option1", 0));
        tippen("Projektname", "Updaten");
        press(c<QPushButton>("Projektkommand", 0));
        EXPECT_TRUE(gezeigt("Updaten"));
        inst.dialogs.clear();
    }
    std::vector<std::string> einträge(const char* combo) {
        std::vector<std::string> v;
        auto* box = c<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i) v.push_back(box->itemText(i).toStdString());
        return v;
    }
    void starten() { fenster = inst.launcher(); }
    void TearDown() override {
        if (HasFailure())
            for (const auto& s : inst.dialogs.shown()) std::cerr << "shown: " << s.text << "\n";
    }
    bool gemeldet(const std::string& text) { return inst.dialogs.wasShown(text); }

    test::Installation inst;
    std::unique_ptr<TORVEL> fenster;
};

TEST_F(Launcher, FirstStartWithoutLanguageOffersOnlyTheLanguageCombo) {
    starten();
    EXPECT_FALSE(gezeigt("Passwortframe"));
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    EXPECT_EQ(c<QComboBox>("Sprachcombo")->currentIndex(), -1);
    EXPECT_TRUE(fenster->Oberflächensprache.empty());
    // The data folder tree is there.
    for (const char* o : {"TEXTE", "DATENBANK/EKatze", "DATENBANK/ZKatze", "DATENBANK/WKatze",
                          "EPROJEKTE", "ZPROJEKTE"})
        EXPECT_TRUE(fs::is_directory(inst.daten / o)) << o;
    EXPECT_TRUE(text("KOPFlabel").ends_with("  7.1.3"));

    bool abbrechen = false;
    fenster->Sprachcombo_Validate(abbrechen);
    EXPECT_TRUE(abbrechen);
    EXPECT_TRUE(gemeldet("Sprachwahl erforderlich / Choose Language first"));

    // Closed without a choice: the placeholder is kept, and the next start has no language.
    fenster->close();
    EXPECT_TRUE(fenster->beendet());
    EXPECT_EQ(dateiinhalt(inst.daten / "inifile0"), "\"Sprachen / Languages\"\r\n");
    starten();
    EXPECT_TRUE(fenster->Oberflächensprache.empty());
    EXPECT_FALSE(gezeigt("Passwortframe"));
}

TEST_F(Launcher, CustomDataFolderIsFilledFromTheInstallationOnFirstStart) {
    const fs::path eigene = inst.temp.pfad / "eigene Daten";
    schreiben(inst.exefiles / "inifile", "\"" + eigene.string() + "\"\r\n");
    starten();
    EXPECT_EQ(fenster->path0, eigene);
    EXPECT_EQ(dateiinhalt(eigene / "TEXTE" / "TORVEL.D"),
              dateiinhalt(inst.daten / "TEXTE" / "TORVEL.D"));
    EXPECT_TRUE(fs::exists(eigene / "EPROJEKTE" / "sample" / "Basisdaten"));
    EXPECT_EQ(c<QComboBox>("Sprachcombo")->currentText().toStdString(), "Sprachen / Languages");
}

TEST_F(Launcher, ChoosingTheFirstLanguageRestartsTheLauncher) {
    inst.standins();
    starten();
    wählen("Sprachcombo", "E - English");
    EXPECT_EQ(fenster->Oberflächensprache, "E");
    EXPECT_EQ(dateiinhalt(inst.daten / "inifile0"), "\"E - English\"\r\n");
    const std::string neu = inst.aufzeichnung("TorvelHub");
    EXPECT_NE(neu.find("folder=" + inst.exefiles.string()), std::string::npos) << neu;
    // No user file yet: no hand-over file.
    EXPECT_TRUE(neu.ends_with("handover=")) << neu;
    EXPECT_TRUE(test::warten([&] { return fenster->beendet(); }, 1000));

    // The new launcher comes up in English, in the first-use state.
    fenster = inst.launcher();
    EXPECT_EQ(fenster->Oberflächensprache, "E");
    EXPECT_EQ(text("Bearbeiterlabel"), "User");
    EXPECT_EQ(text("Bearbeitercombo"), "Administrator");
    EXPECT_TRUE(gezeigt("Passwort1"));
    EXPECT_TRUE(gezeigt("Passwort2"));
}

TEST_F(Launcher, FirstUseStoresTheAdministratorsPassword) {
    inst.sprache();
    starten();
    EXPECT_TRUE(gezeigt("Passwortframe"));
    EXPECT_TRUE(gezeigt("Passwort0"));
    EXPECT_FALSE(gezeigt("PWchange"));
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    EXPECT_EQ(text("Bearbeiterlabel"), "Bearbeiter");

    eingeben("Passwort1", "kurz5");
    EXPECT_TRUE(gemeldet("mindestens 6 Zeichen"));
    EXPECT_TRUE(text("Passwort1").empty());
    EXPECT_FALSE(fs::exists(inst.daten / "inifile1"));

    eingeben("Passwort1", "geheim1");
    eingeben("Passwort2", "geheim2");
    EXPECT_TRUE(gemeldet("stimmen nicht überein"));
    EXPECT_FALSE(fs::exists(inst.daten / "inifile1"));

    eingeben("Passwort1", "geheim1");
    tippen("Passwort2", "geheim1");
    fenster->Passwort2_KeyUp(0);
    ASSERT_TRUE(fs::exists(inst.daten / "inifile1"));
    EXPECT_TRUE(fenster->angemeldet());
    EXPECT_TRUE(gezeigt("adminframe"));
    EXPECT_TRUE(gezeigt("Weiterleitframe"));
    EXPECT_FALSE(gezeigt("Passwort1"));
    EXPECT_TRUE(gezeigt("PWchange"));
    Benutzerdatei datei(inst.daten / "inifile1");
    ASSERT_EQ(datei.benutzer().size(), 1u);
    EXPECT_TRUE(datei.prüfen("Administrator", "geheim1"));
}

TEST_F(Launcher, LogInWithAndWithoutPersonalPassword) {
    const Benutzerdatei datei = inst.mitAdministrator();
    datei.hinzufügen("Zora", zufallspasswortteil());
    datei.hinzufügen("Bert", passworthash("bertpw"));
    starten();
    EXPECT_TRUE(text("Bearbeitercombo").empty());
    EXPECT_EQ(einträge("Bearbeitercombo"),
              (std::vector<std::string>{"Administrator", "Bert", "Zora"}));
    EXPECT_FALSE(gezeigt("Passwort1"));
    EXPECT_FALSE(gezeigt("Weiterleitframe"));

    // The password box clicked before a user is chosen (hidden until one is: the handler alone).
    fenster->Passwort1_Click();
    EXPECT_TRUE(gemeldet("zuerst einen Bearbeiter"));
    fenster->Passwort1_LostFocus();

    wählen("Bearbeitercombo", "Zora");
    EXPECT_TRUE(fenster->angemeldet());
    EXPECT_TRUE(gezeigt("Weiterleitframe"));
    EXPECT_FALSE(gezeigt("PWchange"));
    EXPECT_FALSE(gezeigt("adminframe"));

    wählen("Bearbeitercombo", "Bert");
    EXPECT_FALSE(fenster->angemeldet());
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    EXPECT_TRUE(gezeigt("Passwort1"));
    eingeben("Passwort1", "falsch1");
    EXPECT_TRUE(gemeldet("Falsches Passwort"));
    EXPECT_FALSE(fenster->angemeldet());
    eingeben("Passwort1", "bertpw");
    EXPECT_TRUE(fenster->angemeldet());
    EXPECT_TRUE(gezeigt("Weiterleitframe"));
    EXPECT_TRUE(gezeigt("PWchange"));
    EXPECT_FALSE(gezeigt("adminframe"));

    // Change of the own password.
    press(c<QPushButton>("PWchange"));
    EXPECT_TRUE(gezeigt("Passwort2"));
    eingeben("Passwort1", "bertneu");
    eingeben("Passwort2", "bertneu");
    EXPECT_TRUE(datei.prüfen("Bert", "bertneu"));
    EXPECT_FALSE(datei.prüfen("Bert", "bertpw"));
}

TEST_F(Launcher, AdministratorAddsAndRemovesUsers) {
    fenster = inst.alsAdministrator();
    ASSERT_TRUE(gezeigt("adminframe"));
    Benutzerdatei datei(inst.daten / "inifile1");

    press(c<QPushButton>("NeuerUser"));
    EXPECT_TRUE(gemeldet("Bitte geben Sie den Namen des Bearbeiters ein"));

    // Without personal password.
    tippen("Username", "Meier, Hans");
    c<QCheckBox>("PWCheckbox")->setChecked(false);
    press(c<QPushButton>("NeuerUser"));
    EXPECT_TRUE(gemeldet("ohne Passwort angelegt"));
    EXPECT_EQ(einträge("Bearbeitercombo"),
              (std::vector<std::string>{"Administrator", "Meier, Hans"}));
    press(c<QPushButton>("NeuerUser"));
    EXPECT_TRUE(gemeldet("bereits vorhanden"));

    // With a password, typed twice by the Administrator.
    tippen("Username", "Petra");
    c<QCheckBox>("PWCheckbox")->setChecked(true);
    press(c<QPushButton>("NeuerUser"));
    EXPECT_TRUE(gezeigt("Passwort2"));
    eingeben("Passwort1", "petra12");
    eingeben("Passwort2", "petra12");
    EXPECT_TRUE(datei.prüfen("Petra", "petra12"));
    EXPECT_TRUE(text("Username").empty());

    // A name that cannot be a folder name is refused.
    tippen("Username", "../Etc");
    c<QCheckBox>("PWCheckbox")->setChecked(false);
    press(c<QPushButton>("NeuerUser"));
    EXPECT_EQ(einträge("Bearbeitercombo").size(), 3u);

    tippen("Username", "Administrator");
    press(c<QPushButton>("Userkill"));
    EXPECT_TRUE(gemeldet("Administrator kann nicht gelöscht"));
    tippen("Username", "Niemand");
    press(c<QPushButton>("Userkill"));
    EXPECT_TRUE(gemeldet("nicht in der Liste"));

    tippen("Username", "Petra");
    inst.dialogs.queueAnswer(platform::vbNo);
    press(c<QPushButton>("Userkill"));
    EXPECT_EQ(text("Username"), "Petra");
    EXPECT_EQ(datei.benutzer().size(), 3u);
    inst.dialogs.queueAnswer(platform::vbYes);
    press(c<QPushButton>("Userkill"));
    EXPECT_TRUE(text("Username").empty());
    EXPECT_EQ(einträge("Bearbeitercombo"),
              (std::vector<std::string>{"Administrator", "Meier, Hans"}));
    EXPECT_FALSE(datei.prüfen("Petra", "petra12"));

    // A new launcher: the user without password logs in by picking the name.
    fenster = inst.launcher();
    wählen("Bearbeitercombo", "Meier, Hans");
    EXPECT_TRUE(fenster->angemeldet());
}

TEST_F(Launcher, NamesLongerThanAFolderNameAreRefusedWhereTyped) {
    inst.standins();
    fenster = inst.alsAdministrator();
    const Benutzerdatei datei(inst.daten / "inifile1");
    const std::string zuLang(260, 'K');
    const auto gemeldetZuLang = [&] {
        const bool ja = gemeldet("zu lang für einen Ordnernamen");
        inst.dialogs.clear();
        return ja;
    };

    // Copy: refused, nothing copied, the launcher stays.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    wählen("Projektcombo", "sample");
    tippen("Projektname", zuLang);
    press(c<QPushButton>("Projektkommand", 1));
    EXPECT_TRUE(gemeldetZuLang());
    EXPECT_FALSE(gemeldet("kopiert"));
    platform::test::leaveWithTab();
    EXPECT_TRUE(gemeldetZuLang());

    // Edit: refused before any folder is made or program started.
    c<QComboBox>("Projektcombo")->setCurrentIndex(-1);
    c<QComboBox>("Projektcombo")->setEditText("");
    tippen("Projektname", zuLang);
    press(c<QPushButton>("Projektkommand", 0));
    EXPECT_TRUE(gemeldetZuLang());
    EXPECT_FALSE(fenster->beendet());

    // A user name of 300 characters.
    tippen("Username", std::string(300, 'M'));
    c<QCheckBox>("PWCheckbox")->setChecked(false);
    press(c<QPushButton>("NeuerUser"));
    EXPECT_TRUE(gemeldetZuLang());
    EXPECT_EQ(datei.benutzer().size(), 1u);
    EXPECT_EQ(einträge("Bearbeitercombo"), std::vector<std::string>{"Administrator"});

    // 255 bytes still make a folder: the project is created and opened.
    std::string grenze;
    for (int i = 0; i < 127; ++i) grenze += "ü";
    grenze += "K";
    tippen("Projektname", grenze);
    press(c<QPushButton>("Projektkommand", 0));
    EXPECT_TRUE(fs::is_directory(inst.daten / "EPROJEKTE" / grenze));
    EXPECT_NE(inst.aufzeichnung("TorvelSolo").find(grenze), std::string::npos);
}

TEST_F(Launcher, PickingTheOwnNameAgainEndsTheAdministratorsRights) {
    inst.standins();
    fenster = inst.alsAdministrator();
    const Benutzerdatei datei(inst.daten / "inifile1");
    ASSERT_TRUE(c("NeuerUser")->isEnabled());
    ausListe("Bearbeitercombo", "Administrator");
    EXPECT_FALSE(fenster->angemeldet());
    EXPECT_FALSE(gezeigt("adminframe"));
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    for (const char* name : {"NeuerUser", "Userkill", "Username", "PWchange"})
        EXPECT_FALSE(c(name)->isEnabled()) << name;

    // Every action that needs the log-in is refused, even when called.
    tippen("Username", "Eindringling");
    c<QCheckBox>("PWCheckbox")->setChecked(false);
    fenster->NeuerUser_Click();
    c<QCheckBox>("PWCheckbox")->setChecked(true);
    fenster->NeuerUser_Click();
    EXPECT_FALSE(gezeigt("Passwort2"));
    tippen("Username", "Administrator");
    fenster->Userkill_Click();
    fenster->PWchange_Click();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    tippen("Projektname", "Neu");
    fenster->Projektkommand_Click(0);
    EXPECT_EQ(inst.dialogs.texts(),
              std::vector<std::string>(5, "Bitte melden Sie sich zuerst an!"));
    EXPECT_EQ(datei.benutzer().size(), 1u);
    EXPECT_EQ(einträge("Bearbeitercombo"), std::vector<std::string>{"Administrator"});
    EXPECT_FALSE(fs::exists(inst.daten / "EPROJEKTE" / "Neu"));
    EXPECT_FALSE(fenster->beendet());

    // His password gives the rights back.
    eingeben("Passwort1", "geheim1");
    EXPECT_TRUE(c("NeuerUser")->isEnabled());
    tippen("Username", "Erlaubt");
    c<QCheckBox>("PWCheckbox")->setChecked(false);
    press(c<QPushButton>("NeuerUser"));
    EXPECT_EQ(datei.benutzer().size(), 2u);
}

TEST_F(Launcher, AUserFileThatCannotBeWrittenIsReportedAndKept) {
    fenster = inst.alsAdministrator();
    const Benutzerdatei datei(inst.daten / "inifile1");
    const std::string vorher = dateiinhalt(datei.datei());
    {
        // As on a full disk: root passes by any permission.
        test::Dateigrenze grenze(4096);
        tippen("Username", "Meier");
        c<QCheckBox>("PWCheckbox")->setChecked(false);
        press(c<QPushButton>("NeuerUser"));
        // Change of the Administrator's own password: the repeat is taken with its last key.
        press(c<QPushButton>("PWchange"));
        tippen("Passwort1", "anders1");
        tippen("Passwort2", "anders1");
    }
    const std::string meldung =
        "Datei oder Ordner kann nicht gelesen oder geschrieben werden: \r\n     " +
        datei.datei().string();
    EXPECT_EQ(inst.dialogs.texts(), (std::vector<std::string>{meldung, meldung}));
    EXPECT_EQ(einträge("Bearbeitercombo"), std::vector<std::string>{"Administrator"});
    EXPECT_EQ(dateiinhalt(datei.datei()), vorher);
    EXPECT_TRUE(datei.prüfen("Administrator", "geheim1"));
}

TEST_F(Launcher, UserAndProjectCombosAcceptNoTyping) {
    fenster = inst.alsAdministrator();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    for (const char* name : {"Bearbeitercombo", "Projektcombo"}) {
        auto* combo = c<QComboBox>(name);
        const QString vorher = combo->currentText();
        QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(combo, &fokus);
        QKeyEvent drücken(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(combo, &drücken);
        EXPECT_NE(combo->currentText(), vorher) << name;
        QCoreApplication::sendEvent(combo, &loslassen);
        EXPECT_EQ(combo->currentText(), vorher) << name;
    }
}

TEST_F(Launcher, WideScreenLayout) {
    fenster = std::make_unique<TORVEL>();
    // Positions in twips; one pixel of rounding is allowed.
    const auto links = [&](const char* name, int index = -1) {
        return platform::Control(c(name, index)).left();
    };
    const int passwort1 = links("Passwort1"), mail = links("mailaufruf"),
              kommando = links("Projektkommand", 2);
    const int breite = fenster->formWidth(), rahmen = platform::Control(c("Passwortframe")).width();
    fenster->bildschirmanpassen(15359);
    EXPECT_EQ(fenster->formWidth(), breite);
    EXPECT_EQ(links("Passwort1"), passwort1);
    fenster->bildschirmanpassen(15360);
    EXPECT_NEAR(fenster->formWidth(), breite + 1600, 15);
    EXPECT_NEAR(platform::Control(c("Passwortframe")).width(), rahmen + 1600, 15);
    EXPECT_NEAR(links("Passwort1"), passwort1 + 1600, 15);
    EXPECT_NEAR(links("Projektkommand", 2), kommando + 1600, 15);
    EXPECT_NEAR(links("mailaufruf"), mail + 800, 15);
    // PWchange moves to the top of the frame's inside, clear of its border.
    EXPECT_NEAR(platform::Control(c("PWchange")).top(), 360, 15);
    // A second wide screen (the start already chose the layout) moves nothing again.
    fenster->bildschirmanpassen(24000);
    EXPECT_NEAR(fenster->formWidth(), breite + 1600, 15);
    EXPECT_NEAR(links("Passwort1"), passwort1 + 1600, 15);
    EXPECT_NEAR(links("mailaufruf"), mail + 800, 15);
}

TEST_F(Launcher, CorruptUserFileIsReportedDeletedAndEndsTheLauncher) {
    inst.sprache();
    schreiben(inst.daten / "inifile1", "123456789\r\n");
    starten();
    EXPECT_TRUE(gemeldet("Passwort korrupt - Neu starten / start again!"));
    EXPECT_FALSE(fs::exists(inst.daten / "inifile1"));
    EXPECT_TRUE(fenster->beendet());
    // The next start is the first use.
    fenster = inst.launcher();
    EXPECT_TRUE(gezeigt("Passwort2"));
    EXPECT_EQ(text("Bearbeitercombo"), "Administrator");
}

TEST_F(Launcher, ReturnWithHandOverLogsTheUserInAgain) {
    inst.sprache("E - English");
    const Benutzerdatei datei = inst.mitAdministrator();
    datei.hinzufügen("Meier, Hans", passworthash("meierpw"));
    // A child program hands the comma back as "??"; two items: no update check.
    schreiben(inst.daten / "inifile2", "\"Meier?? Hans\"\r\n\"D\"\r\n");
    starten();
    EXPECT_FALSE(fs::exists(inst.daten / "inifile2"));
    EXPECT_EQ(text("Bearbeitercombo"), "Meier, Hans");
    EXPECT_EQ(fenster->Oberflächensprache, "D");
    EXPECT_EQ(text("Sprachcombo"), "D - Deutsch");
    EXPECT_TRUE(fenster->angemeldet());
    EXPECT_TRUE(gezeigt("Weiterleitframe"));
    EXPECT_TRUE(gezeigt("PWchange"));
    EXPECT_FALSE(gezeigt("Passwort1"));
    EXPECT_FALSE(gezeigt("adminframe"));
    EXPECT_EQ(text("Bearbeiterlabel"), "Bearbeiter");
}

TEST_F(Launcher, HandOverGrantsNoAdministrationAndNoUnknownUser) {
    const Benutzerdatei datei = inst.mitAdministrator();
    schreiben(inst.daten / "inifile2", "\"Administrator\"\r\n\"D\"\r\n");
    starten();
    EXPECT_TRUE(fenster->angemeldet());
    EXPECT_TRUE(gezeigt("Weiterleitframe"));
    EXPECT_FALSE(gezeigt("adminframe"));
    EXPECT_FALSE(gezeigt("PWchange"));
    // The same language again shows the password boxes, but sets no password.
    ausListe("Sprachcombo", "D - Deutsch");
    EXPECT_TRUE(gezeigt("Passwort2"));
    tippen("Passwort1", "fremdes");
    eingeben("Passwort2", "fremdes");
    EXPECT_TRUE(datei.prüfen("Administrator", "geheim1"));
    EXPECT_FALSE(gezeigt("adminframe"));
    // Updating needs the Administrator's own log-in.
    updatenZeigen();
    press(c<QPushButton>("Updaten"));
    EXPECT_TRUE(gemeldet("nur der Administrator"));
    // Logging in with the password gives the administration.
    ausListe("Bearbeitercombo", "Administrator");
    eingeben("Passwort1", "geheim1");
    EXPECT_TRUE(gezeigt("adminframe"));

    // A user who is not in the user file is not logged in.
    schreiben(inst.daten / "inifile2", "\"Eindringling\"\r\n\"D\"\r\n");
    fenster = inst.launcher();
    EXPECT_FALSE(fenster->angemeldet());
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    EXPECT_TRUE(text("Bearbeitercombo").empty());
}

TEST_F(Launcher, GarbageHandOverIsPassedOver) {
    inst.mitAdministrator();
    // One item only, then two items of junk with a language that names no listed entry.
    for (const std::string& müll :
         {std::string("\xff\xfe\x01"), std::string("\"\x01\xff,../../x\r\n")}) {
        schreiben(inst.daten / "inifile2", müll);
        fenster = inst.launcher();
        EXPECT_FALSE(fs::exists(inst.daten / "inifile2"));
        EXPECT_FALSE(fenster->angemeldet());
        EXPECT_FALSE(gezeigt("Weiterleitframe"));
        EXPECT_EQ(fenster->Oberflächensprache, "D");
        EXPECT_EQ(einträge("Bearbeitercombo"), std::vector<std::string>{"Administrator"});
        EXPECT_TRUE(fs::exists(inst.daten / "inifile1"));
    }
    EXPECT_FALSE(gemeldet("fehlt/missing"));
}

TEST_F(Launcher, HandOverBeforeTheFirstUserLeadsToTheFirstUse) {
    schreiben(inst.daten / "inifile2", "\"\"\r\n\"E\"\r\n\"0\"\r\n");
    starten();
    EXPECT_FALSE(fenster->beendet());
    EXPECT_FALSE(gemeldet("Passwort korrupt"));
    EXPECT_EQ(fenster->Oberflächensprache, "E");
    EXPECT_TRUE(gezeigt("Passwortframe"));
    EXPECT_TRUE(gezeigt("Passwort2"));
    EXPECT_EQ(text("Bearbeitercombo"), "Administrator");
}

TEST_F(Launcher, HandOverWithEmptyUserLeavesTheWorkAreaHidden) {
    inst.mitAdministrator();
    schreiben(inst.daten / "inifile2", "\"\"\r\n\"D\"\r\n\"0\"\r\n");
    starten();
    EXPECT_FALSE(fenster->angemeldet());
    EXPECT_FALSE(gezeigt("Weiterleitframe"));
    EXPECT_TRUE(text("Bearbeitercombo").empty());
}

TEST_F(Launcher, StartsWriteTheHandOverAndEndTheLauncher) {
    inst.standins();
    fenster = inst.alsAdministrator();
    press(c<QPushButton>("Datenbank"));
    const std::string aufzeichnung = inst.aufzeichnung("TorvelStore");
    EXPECT_EQ(aufzeichnung,
              "folder=" + inst.exefiles.string() + "\nhandover=\"Administrator\"\r\n\"D\"\r\n");
    EXPECT_TRUE(fenster->beendet());
    EXPECT_EQ(dateiinhalt(inst.daten / "inifile0"), "\"D - Deutsch\"\r\n");

    const std::pair<const char*, const char*> knöpfe[] = {{"Konstruktionsregeln", "TorvelCodex"},
                                                          {"Querschnitte", "TorvelSect"},
                                                          {"RadSchiene", "TorvelTrack"}};
    for (const auto& [knopf, programm] : knöpfe) {
        fenster = inst.alsAdministrator();
        press(c<QPushButton>(knopf));
        EXPECT_NE(inst.aufzeichnung(programm).find("handover=\"Administrator\""), std::string::npos)
            << programm;
    }
}

TEST_F(Launcher, EditingANewProjectCreatesItsFolderAndStartsTheProjectProgram) {
    inst.standins();
    fenster = inst.alsAdministrator();
    c<QRadioButton>("Option1", 1)->setChecked(true);
    eingeben("Projektname", "Halle 7");
    press(c<QPushButton>("Projektkommand", 0));
    EXPECT_TRUE(fs::is_directory(inst.daten / "ZPROJEKTE" / "Halle 7"));
    EXPECT_EQ(inst.aufzeichnung("TorvelDuo"),
              "folder=" + inst.exefiles.string() +
                  "\nhandover=\"Administrator\"\r\n\"D\"\r\n\"Halle 7\"\r\n");

    // The sample project of the shipped data opens in TorvelSolo.
    fenster = inst.alsAdministrator();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    wählen("Projektcombo", "sample");
    press(c<QPushButton>("Projektkommand", 0));
    EXPECT_NE(inst.aufzeichnung("TorvelSolo").find("\"sample\""), std::string::npos);
}

TEST_F(Launcher, EditChecksItsInputsBeforeStartingAnything) {
    inst.standins();
    fenster = inst.alsAdministrator();
    auto* bearbeite = c<QPushButton>("Projektkommand", 0);
    platform::test::focusByClick(c("Projektname"));
    EXPECT_TRUE(gemeldet("zuerst Einträgerkran oder Zweiträgerkran"));
    c<QRadioButton>("Option1", 0)->setChecked(true);
    press(bearbeite);
    EXPECT_TRUE(gemeldet("Bitte wählen Sie ein Projekt oder geben Sie"));
    tippen("Projektname", "sample");
    press(bearbeite);
    EXPECT_TRUE(gemeldet("gibt es bereits"));
    wählen("Projektcombo", "sample");
    tippen("Projektname", "neu");
    press(bearbeite);
    EXPECT_TRUE(gemeldet("nicht beides"));
    EXPECT_TRUE(text("Projektname").empty());

    eingeben("Projektname", "Kran/1");
    EXPECT_TRUE(gemeldet("das darin nicht stehen darf: \r\n     /"));
    tippen("Projektname", "..");
    press(bearbeite);
    EXPECT_TRUE(gemeldet("das darin nicht stehen darf: \r\n     ."));

    tippen("Projektname", "Updaten");
    press(bearbeite);
    EXPECT_TRUE(gezeigt("Updaten"));
    EXPECT_FALSE(fenster->beendet());
    EXPECT_FALSE(fs::exists(inst.exefiles / "TorvelSolo.record"));
}

TEST_F(Launcher, ProgramStartNeedsALoggedInUserAndAnInstalledProgram) {
    inst.mitAdministrator();
    starten();
    // The program buttons are hidden until the log-in; their handler refuses on its own.
    ASSERT_FALSE(c("Datenbank")->isVisibleTo(fenster.get()));
    fenster->Programmknopf_Click(Programm::Store);
    EXPECT_TRUE(gemeldet("Bitte melden Sie sich zuerst an"));

    fenster = inst.alsAdministrator();
    press(c<QPushButton>("Datenbank"));
    EXPECT_TRUE(gemeldet("TorvelStore fehlt/missing!"));
    EXPECT_FALSE(fenster->beendet());
    EXPECT_FALSE(fs::exists(inst.daten / "inifile2"));
}

class Projektliste16 : public Launcher {
  protected:
    void SetUp() override {
        for (int i = 1; i <= 16; ++i) {
            const std::string flags = i <= 5 ? "-1,0,0" : i <= 10 ? "0,-1,0" : "0,0,-1";
            schreiben(inst.daten / "EPROJEKTE" / ("P" + std::to_string(100 + i)) / "Basisdaten",
                      "\"M\",\"1.1.2024\"," + flags + "," + std::to_string(i * 40) + "\r\n");
        }
        fs::remove_all(inst.daten / "EPROJEKTE" / "P116" / "Basisdaten");
        fenster = inst.alsAdministrator();
    }
};

TEST_F(Projektliste16, FiltersAppearAboveFifteenProjects) {
    // The four shipped samples make 20 single-girder projects.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    EXPECT_EQ(einträge("Projektcombo").size(), 20u);
    EXPECT_EQ(einträge("Projektcombo").front(), "Hängekran");
    EXPECT_TRUE(gezeigt("FilterFrame"));
    EXPECT_EQ(einträge("Krantypcombo"),
              (std::vector<std::string>{"Einträgerkran mit Untergurtkatze", "Winkelkatzkran",
                                        "Einträger-Hängekran"}));
    EXPECT_EQ(c<QComboBox>("Krantypcombo")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>("Projektcombo")->font().pointSize(), 14);

    wählen("Krantypcombo", "Winkelkatzkran");
    EXPECT_EQ(einträge("Projektcombo"),
              (std::vector<std::string>{"P106", "P107", "P108", "P109", "P110", "Winkelkatzkran"}));
    // The 50 kN of the sample lift 50 / 9.81 = 5.1 t, over the 5 t of the first class.
    wählen("Tragfähigkeitscombo", "0 - 5 to");
    EXPECT_TRUE(einträge("Projektcombo").empty());
    wählen("Tragfähigkeitscombo", ">5 -  10 to");
    EXPECT_EQ(einträge("Projektcombo"), (std::vector<std::string>{"Winkelkatzkran"}));
    // Capacity 10 to 20 t (98.2 to 196.2 kN) of that type: P106 (240 kN, 24.46 t) is out.
    wählen("Tragfähigkeitscombo", ">10 - 20 to");
    EXPECT_TRUE(einträge("Projektcombo").empty());
    wählen("Tragfähigkeitscombo", ">20 - 50 to");
    EXPECT_EQ(einträge("Projektcombo"),
              (std::vector<std::string>{"P106", "P107", "P108", "P109", "P110"}));
    // Choosing a crane type clears the capacity class.
    wählen("Krantypcombo", "Einträgerkran mit Untergurtkatze");
    EXPECT_EQ(c<QComboBox>("Tragfähigkeitscombo")->currentIndex(), -1);
    EXPECT_EQ(einträge("Projektcombo").size(), 6u);  // P101..P105 and the sample

    // The double-girder family has only its sample projects: no filters.
    c<QRadioButton>("Option1", 1)->setChecked(true);
    EXPECT_FALSE(gezeigt("FilterFrame"));
    EXPECT_EQ(einträge("Projektcombo"),
              (std::vector<std::string>{"HängeZ", "Zweiträger", "Zweiträger Rollen", "Zweiträger8",
                                        "Zweizeller"}));
}

TEST_F(Projektliste16, FifteenProjectsShowNoFilter) {
    for (const char* p : {"P112", "P113", "P114", "P115", "P116"})
        fs::remove_all(inst.daten / "EPROJEKTE" / p);
    c<QRadioButton>("Option1", 0)->setChecked(true);
    EXPECT_EQ(einträge("Projektcombo").size(), 15u);
    EXPECT_FALSE(gezeigt("FilterFrame"));
}

TEST_F(Projektliste16, CopyAndDeleteWithTheQuestionBox) {
    c<QRadioButton>("Option1", 0)->setChecked(true);
    auto* kopiere = c<QPushButton>("Projektkommand", 1);
    auto* lösche = c<QPushButton>("Projektkommand", 2);
    press(kopiere);
    EXPECT_TRUE(gemeldet("Bitte wählen Sie zuerst ein Projekt"));
    wählen("Projektcombo", "P101");
    press(kopiere);
    EXPECT_TRUE(gemeldet("Namen der Kopie"));
    tippen("Projektname", "P102");
    press(kopiere);
    EXPECT_TRUE(gemeldet("gibt es bereits"));
    wählen("Projektcombo", "P101");
    tippen("Projektname", "P101 Kopie");
    press(kopiere);
    EXPECT_TRUE(gemeldet("Das Projekt wurde kopiert."));
    EXPECT_EQ(dateiinhalt(inst.daten / "EPROJEKTE" / "P101 Kopie" / "Basisdaten"),
              dateiinhalt(inst.daten / "EPROJEKTE" / "P101" / "Basisdaten"));
    EXPECT_EQ(einträge("Projektcombo").size(), 21u);
    EXPECT_TRUE(text("Projektcombo").empty());

    // No answer keeps the project; the question is asked with No as default.
    fs::create_directories(inst.daten / "EPROJEKTE" / "P101 Kopie" / "optimierung");
    wählen("Projektcombo", "P101 Kopie");
    inst.dialogs.queueAnswer(platform::vbNo);
    press(lösche);
    EXPECT_TRUE(fs::exists(inst.daten / "EPROJEKTE" / "P101 Kopie"));
    EXPECT_TRUE(gemeldet("Wollen Sie wirklich löschen?"));
    inst.dialogs.queueAnswer(platform::vbYes);
    press(lösche);
    EXPECT_FALSE(fs::exists(inst.daten / "EPROJEKTE" / "P101 Kopie"));
    EXPECT_EQ(einträge("Projektcombo").size(), 20u);

    // A project without optimierung cannot be deleted: message 22, list unchanged.
    wählen("Projektcombo", "P102");
    inst.dialogs.queueAnswer(platform::vbYes);
    press(lösche);
    EXPECT_TRUE(gemeldet("nicht gefunden oder gelöscht"));
    EXPECT_EQ(einträge("Projektcombo").size(), 20u);

    // A project another program holds open is not touched and is said to be open.
    const fs::path p101 = inst.daten / "EPROJEKTE" / "P101";
    schreiben(p101 / "optimierung" / "regelwerte1.dat", "r");
    const Sperrprozess programm(p101 / "handle.tmp");
    ASSERT_TRUE(programm.gesperrt());
    wählen("Projektcombo", "P101");
    inst.dialogs.queueAnswer(platform::vbYes);
    press(lösche);
    EXPECT_TRUE(gemeldet("in einem anderen Programm geöffnet und wurde nicht gelöscht"));
    EXPECT_EQ(dateiinhalt(p101 / "optimierung" / "regelwerte1.dat"), "r");
    EXPECT_TRUE(fs::exists(p101 / "Basisdaten"));
    EXPECT_EQ(einträge("Projektcombo").size(), 20u);
}

TEST_F(Projektliste16, ChosenProjectShowsItsAdditionalTexts) {
    c<QRadioButton>("Option1", 0)->setChecked(true);
    wählen("Projektcombo", "sample");
    EXPECT_TRUE(gezeigt("Zusatztext"));
    EXPECT_EQ(c<QPlainTextEdit>("Zusatztext")->toPlainText().toStdString(),
              "Auftrag:  Musterauftrag 4711\nZeichnung:  Zeichnung 0815");
    platform::test::focusByClick(c("Zusatztext"));
    platform::test::moveFocusTo(c("Projektcombo"));
    EXPECT_FALSE(gezeigt("Zusatztext"));
    wählen("Projektcombo", "P103");
    EXPECT_FALSE(gezeigt("Zusatztext"));
}

TEST_F(Launcher, UpdaterStartAsAdministratorOnly) {
    inst.standins();
    const Benutzerdatei datei = inst.mitAdministrator();
    datei.hinzufügen("Zora", zufallspasswortteil());
    starten();
    wählen("Bearbeitercombo", "Zora");
    updatenZeigen();
    press(c<QPushButton>("Updaten"));
    EXPECT_TRUE(gemeldet("nur der Administrator"));
    EXPECT_FALSE(fs::exists(inst.daten / "iniupdate"));

    fenster = inst.alsAdministrator();
    updatenZeigen();
    press(c<QPushButton>("Updaten"));
    EXPECT_EQ(dateiinhalt(inst.daten / "iniupdate"), "Löschen\r\n");
    EXPECT_NE(inst.aufzeichnung("TorvelPatch").find("handover=\"Administrator\"\r\n\"D\"\r\n"),
              std::string::npos);
    EXPECT_TRUE(fenster->beendet());

    // The next start without hand-over clears the mark.
    fs::remove(inst.daten / "inifile2");
    fenster = inst.launcher();
    EXPECT_FALSE(fs::exists(inst.daten / "iniupdate"));
}

TEST_F(Launcher, LanguageSwitchOfALoggedInUserHandsTheUserOver) {
    inst.standins();
    fenster = inst.alsAdministrator();
    wählen("Sprachcombo", "F - Français");
    EXPECT_NE(inst.aufzeichnung("TorvelHub").find("handover=\"Administrator\"\r\n\"F\"\r\n"),
              std::string::npos);
    EXPECT_EQ(dateiinhalt(inst.daten / "inifile0"), "\"F - Français\"\r\n");
    EXPECT_TRUE(test::warten([&] { return fenster->beendet(); }, 1000));

    // The same language again reloads the texts and restarts nothing.
    fs::remove(inst.exefiles / "TorvelHub.record");
    fenster = inst.launcher();
    EXPECT_EQ(text("Bearbeiterlabel"), "Utilisateur");
    ausListe("Sprachcombo", text("Sprachcombo"));
    EXPECT_FALSE(fenster->beendet());
    EXPECT_TRUE(inst.aufzeichnung("TorvelHub", 300).empty());
}

TEST_F(Launcher, SupportMailWithoutMailProgramShowsMessages100And101) {
    inst.sprache();
    starten();
    EXPECT_EQ(text("mailaufruf"), "support@torvel.example");
    // No desktop mail handler can be asked without xdg-mime.
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    press(c<QPushButton>("mailaufruf"));
    qputenv("PATH", pfad);
    EXPECT_TRUE(gemeldet("Es wurde kein Mailprogramm gefunden.\r\nBitte schreiben Sie"));
}

// The states of the launcher a user passes through, each handed to a check: first use, login,
// Administrator logged in, a new user's password entry, the own password change, a family with
// its filters. Wide: the layout of a screen of 15360 twips or more.
void zuständeDurchlaufen(const std::string& sprache, bool breit,
                         const std::function<void(const TORVEL&, const std::string&)>& prüfen) {
    test::Installation inst;
    for (int i = 1; i <= 16; ++i)
        schreiben(inst.daten / "EPROJEKTE" / ("P" + std::to_string(100 + i)) / "Basisdaten",
                  "\"M\",\"1.1.2024\",-1,0,0,50\r\n");
    inst.sprache(sprache);
    const auto starten = [&] {
        auto f = inst.launcher();
        if (breit) f->bildschirmanpassen(16000);
        return f;
    };
    prüfen(*starten(), "first use");
    inst.mitAdministrator();
    inst.sprache(sprache);
    auto fenster = starten();
    prüfen(*fenster, "login");
    auto* combo = fenster->control<QComboBox>("Bearbeitercombo");
    combo->setCurrentIndex(combo->findText("Administrator"));
    test::Installation::passwortEingeben(*fenster, "geheim1");
    ASSERT_TRUE(fenster->angemeldet());
    prüfen(*fenster, "logged in");
    fenster->control<QRadioButton>("Option1", 0)->setChecked(true);
    ASSERT_TRUE(fenster->control<QWidget>("FilterFrame")->isVisibleTo(fenster.get()));
    prüfen(*fenster, "filters");
    fenster->control<QLineEdit>("Username")->setText("Petra");
    fenster->control<QCheckBox>("PWCheckbox")->setChecked(true);
    fenster->control<QPushButton>("NeuerUser")->click();
    ASSERT_TRUE(fenster->control<QWidget>("Passwort2")->isVisibleTo(fenster.get()));
    prüfen(*fenster, "new user's password");
    fenster = starten();
    combo = fenster->control<QComboBox>("Bearbeitercombo");
    combo->setCurrentIndex(combo->findText("Administrator"));
    test::Installation::passwortEingeben(*fenster, "geheim1");
    fenster->control<QPushButton>("PWchange")->click();
    ASSERT_TRUE(fenster->control<QWidget>("Passwort2")->isVisibleTo(fenster.get()));
    prüfen(*fenster, "password change");
}

// A shown control that reaches over the border of its frame, or into a frame it does not
// belong to.
std::vector<std::string> rahmenfehler(const QWidget* fenster) {
    std::vector<platform::test::layout::Item> steuerelemente;
    platform::test::layout::collect(fenster, fenster, steuerelemente);
    std::vector<const QGroupBox*> rahmen;
    for (const QGroupBox* r : fenster->findChildren<const QGroupBox*>())
        if (r->isVisibleTo(fenster)) rahmen.push_back(r);
    std::vector<std::string> fehler;
    for (const auto& e : steuerelemente) {
        const std::string name = platform::test::layout::describe(e.w);
        for (const QGroupBox* r : rahmen) {
            const QRect innen = platform::test::layout::rectIn(fenster, r).adjusted(2, 2, -2, -2);
            if (r->isAncestorOf(e.w)) {
                if (r == e.w->parentWidget() && !innen.contains(e.r))
                    fehler.push_back("over the border of " + r->objectName().toStdString() + ": " +
                                     name);
            } else if (innen.intersects(e.r)) {
                fehler.push_back("into " + r->objectName().toStdString() + ": " + name);
            }
        }
    }
    return fehler;
}

class LauncherAnordnung : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(LauncherAnordnung, NoControlCoversAnotherAndEveryCaptionFits) {
    const auto& [sprache, breit] = GetParam();
    zuständeDurchlaufen(sprache, breit, [](const TORVEL& fenster, const std::string& zustand) {
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{}) << zustand;
        EXPECT_EQ(rahmenfehler(&fenster), std::vector<std::string>{}) << zustand;
    });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LauncherAnordnung,
                         ::testing::Combine(::testing::Values("D - Deutsch", "E - English",
                                                              "F - Français"),
                                            ::testing::Bool()));

// Pairs "built-in text$text" of a caption file.
std::map<std::string, std::string> beschriftungen(const fs::path& datei) {
    std::map<std::string, std::string> paare;
    core::SeqReader leser(datei);
    for (std::string feld; leser.readField(feld);)
        if (const auto dollar = feld.find('$'); dollar != std::string::npos)
            paare.emplace(feld.substr(0, dollar), feld.substr(dollar + 1));
    return paare;
}

// Words of four letters or more, in lower case.
std::set<std::string> wörter(const std::string& text) {
    std::set<std::string> menge;
    for (const QString& w : QString::fromStdString(text).toLower().split(
             QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
        if (w.size() >= 4) menge.insert(w.toStdString());
    return menge;
}

std::string beschriftung(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
    return {};
}

class LauncherSprache : public ::testing::TestWithParam<const char*> {};

// Every caption the language file translates is shown in its translation; the German window
// shows no word that only the English texts use.
TEST_P(LauncherSprache, EveryShownCaptionInTheChosenLanguage) {
    const std::string eintrag = GetParam();
    const std::string buchstabe = eintrag.substr(0, 1);
    const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    const auto übersetzung = beschriftungen(texte / ("TORVEL." + buchstabe));
    std::set<std::string> englisch, deutsch;
    for (const auto& e : fs::directory_iterator(texte)) {
        const std::string name = e.path().filename().string();
        const auto hinzu = [&](std::set<std::string>& menge) {
            core::SeqReader leser(e.path());
            for (std::string feld; leser.readField(feld);)
                menge.merge(wörter(feld.substr(feld.find('$') + 1)));
        };
        if (name.ends_with(".E")) hinzu(englisch);
        // The launcher's own captions are what is checked.
        if (name.ends_with(".D") && name != "TORVEL.D") hinzu(deutsch);
    }
    deutsch.insert("torvel");

    // The built-in captions of every control, before any language file.
    std::map<std::string, std::string> eingebaut;
    {
        test::Installation inst;
        const TORVEL leer;
        for (const QWidget* w : leer.findChildren<const QWidget*>())
            if (!beschriftung(w).empty())
                eingebaut[w->objectName().toStdString()] = beschriftung(w);
    }
    zuständeDurchlaufen(eintrag, false, [&](const TORVEL& fenster, const std::string& zustand) {
        for (const QWidget* w : fenster.findChildren<const QWidget*>()) {
            if (!w->isVisibleTo(&fenster)) continue;
            const auto vorher = eingebaut.find(w->objectName().toStdString());
            if (vorher == eingebaut.end()) continue;
            const auto soll = übersetzung.find(vorher->second);
            if (soll == übersetzung.end()) continue;
            const std::string gezeigt = beschriftung(w);
            // The title carries the version behind its caption.
            EXPECT_TRUE(gezeigt.starts_with(soll->second))
                << zustand << ": " << gezeigt << " instead of " << soll->second;
            if (buchstabe != "D") continue;
            for (const std::string& wort : wörter(gezeigt))
                EXPECT_FALSE(englisch.contains(wort) && !deutsch.contains(wort))
                    << zustand << ": English \"" << wort << "\" in " << gezeigt;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LauncherSprache,
                         ::testing::Values("D - Deutsch", "E - English", "F - Français"));

TEST_F(Launcher, EveryCommandButtonHasItsClick) {
    fenster = inst.alsAdministrator();
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
}

}  // namespace
}  // namespace torvel::launcher
