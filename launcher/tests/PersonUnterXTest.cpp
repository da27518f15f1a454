// The Administrator at a real X server makes a user with a password and a new project, as a
// person does: clicks and keys through the X server, the launcher's own message boxes answered
// by their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "launcher/Benutzerdatei.h"
#include "launcher/TORVEL.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/tests/Person.h"

namespace torvel::launcher {
namespace {

using platform::test::Person;

class LauncherPersonUnterX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
        fenster = inst.alsAdministrator();
        // The window active again after each answered box, as a window manager makes it.
        p.fensterzurückgeben(true);
        fenster->show();
        fenster->activateWindow();
        p.abwarten();
    }
    template <class T = QWidget>
    T* c(const char* name, int index = -1) {
        T* w = fenster->control<T>(name, index);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // A click into the box and the text typed.
    void tippen(const char* name, const char* text) {
        p.klicken(c(name));
        p.allesmarkieren();
        p.tippen(QString::fromUtf8(text));
        p.abwarten();
    }
    bool fokus(const char* name) { return QApplication::focusWidget() == c(name); }
    bool gesagt(const std::string& text) const {
        for (const std::string& m : p.meldungen())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    test::Installation inst;
    std::unique_ptr<TORVEL> fenster;
    Person p;
};

// The user stored with the repeat's last key says so and leaves the focus in the name box:
// the Return the person then presses starts no other step (no "enter the user's name").
TEST_F(LauncherPersonUnterX, AUserWithAPasswordIsSaidAndAReturnAfterItDoesNothingElse) {
    tippen("Username", "Petra");
    ASSERT_TRUE(c<QCheckBox>("PWCheckbox")->isChecked());
    p.klicken(c("NeuerUser"));
    p.abwarten();
    ASSERT_TRUE(fokus("Passwort1"));
    p.tippen("petra12");
    p.taste("Tab");
    p.abwarten();
    ASSERT_TRUE(fokus("Passwort2"));
    p.vergessen();
    p.tippen("petra12");
    p.abwarten();
    EXPECT_EQ(p.meldungen(),
              std::vector<std::string>{"Der Bearbeiter wurde mit seinem Passwort angelegt: Petra"});
    EXPECT_TRUE(Benutzerdatei(inst.daten / "inifile1").prüfen("Petra", "petra12"));
    EXPECT_TRUE(fokus("Username"));
    p.vergessen();
    p.taste("Return");
    p.abwarten();
    EXPECT_TRUE(p.meldungen().empty()) << p.meldungen().front();
}

// A repeat that differs, ended with Return in its box, is said at once; the first box gets the
// focus for a new try, and nobody is stored.
TEST_F(LauncherPersonUnterX, AShortRepeatEndedWithReturnIsSaid) {
    tippen("Username", "Olga");
    p.klicken(c("NeuerUser"));
    p.abwarten();
    ASSERT_TRUE(fokus("Passwort1"));
    p.tippen("olga123");
    p.taste("Tab");
    p.abwarten();
    p.vergessen();
    p.tippen("olg");
    p.taste("Return");
    p.abwarten();
    EXPECT_EQ(p.meldungen(),
              std::vector<std::string>{"Die beiden Passwörter stimmen nicht überein!"});
    EXPECT_TRUE(fokus("Passwort1"));
    EXPECT_FALSE(Benutzerdatei(inst.daten / "inifile1").prüfen("Olga", "olg"));
}

// The box where a new project's name is typed says how a new project is made, in the
// language of the launcher.
TEST_F(LauncherPersonUnterX, TheProjectNameBoxSaysHowANewProjectIsMade) {
    const auto hinweis = [](TORVEL& f) {
        return f.control<QLineEdit>("Projektname")->toolTip().toStdString();
    };
    for (const char* wort : {"Neues Projekt", "Zweiträgerkran", "Auswahl", "Bearbeite"})
        EXPECT_NE(hinweis(*fenster).find(wort), std::string::npos) << wort;
    fenster = inst.alsAdministrator("E - English");
    for (const char* wort : {"New project", "Double-girder crane", "Selection", "Edit"})
        EXPECT_NE(hinweis(*fenster).find(wort), std::string::npos) << wort;
}

}  // namespace
}  // namespace torvel::launcher
