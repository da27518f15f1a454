/*
 * Checks the question box Form7 and the information box Form2, both as widgets whose size, focus
 * and keys are inspected and through the calls emsgbox and msgbx. Text, button captions and the
 * answer pass through the object a box is built on, where iantwort ends as 6 for yes and 7 for no.
 * Calls made through the fixture meet scripted dialogs that supply queued answers and record what
 * was shown; one test takes the script out to run the real modal box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Fenster.h"
#include "common/Infofenster.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/Modalbox.h"

namespace torvel::common {
namespace {

using platform::Control;
using platform::ScriptedDialogs;

// One object serves both boxes: Form7 works on its Fragefenster part, Form2 on its Infofenster
// part.
class Fragender : public Fragefenster, public Infofenster {
  public:
    Fragender() {
        jatext = "Ja";
        neintext = "Nein";
    }
};

class FragefensterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        messagedateisetzen({});
    }
    ScriptedDialogs dialoge;
    // Built before SetUp runs, so its constructor must not create a widget: the application may
    // not exist yet.
    Fragender fenster;
};

TEST_F(FragefensterTest, QuestionBoxAnswersYesAndNo) {
    // Answers are used up in the order queued, so the first question gets yes (6) and the second
    // no (7).
    dialoge.queueAnswer(platform::vbYes);
    dialoge.queueAnswer(platform::vbNo);
    EXPECT_EQ(emsgbox(fenster, "Projekt löschen?", 2), 6);
    EXPECT_EQ(fenster.iantwort, 6);
    EXPECT_EQ(emsgbox(fenster, "Projekt löschen?\r\nAlle Daten gehen verloren.", 1), 7);
    EXPECT_EQ(fenster.iantwort, 7);
    ASSERT_EQ(dialoge.shown().size(), 2u);
    // The line break passed as CR LF is recorded as a single LF.
    EXPECT_EQ(dialoge.shown()[1].text, "Projekt löschen?\nAlle Daten gehen verloren.");
}

TEST_F(FragefensterTest, QuestionBoxLayoutFollowsItsLines) {
    fenster.fragetext = "Speichern?";
    Form7 eine(fenster);
    // Twips come in whole pixels of 15.
    constexpr int pixel = 15;
    EXPECT_NEAR(eine.formWidth(), 3915, pixel);
    EXPECT_NEAR(eine.formHeight(), 2025, pixel);
    const Control label(eine.Label1(1));
    // A single line is centred, less 100 twips. Halving and pixel rounding both add error, hence
    // two pixels of tolerance.
    EXPECT_NEAR(label.left(), 3915 / 2 - label.width() / 2 - 100, 2 * pixel);
    EXPECT_NEAR(Control(eine.Commandtaste(1)).left(), 3915 - 2800, pixel);
    EXPECT_NEAR(Control(eine.Commandtaste(2)).left(), 3915 - 1240, pixel);
    EXPECT_FALSE(eine.Label1(2)->isVisibleTo(&eine));

    // The closing line break opens no fourth line: three labels show, and both the height and the
    // button's top grow by 240, the latter from 1320 to 1560.
    fenster.fragetext = "Erste Zeile\r\nZweite Zeile\r\nDritte Zeile\r\n";
    Form7 drei(fenster);
    EXPECT_NEAR(drei.formHeight(), 2025 + 240, pixel);
    EXPECT_NEAR(Control(drei.Commandtaste(1)).top(), 1320 + 240, pixel);
    EXPECT_EQ(drei.Label1(2)->text(), "Zweite Zeile");
    EXPECT_TRUE(drei.Label1(3)->isVisibleTo(&drei));
    EXPECT_FALSE(drei.Label1(4)->isVisibleTo(&drei));
    EXPECT_NEAR(Control(drei.Label1(1)).left(), 240, pixel);

    // A line too wide for the 3915 twips sets the form's width itself, and the buttons keep their
    // distance from the right edge.
    fenster.fragetext = std::string(120, 'M');
    Form7 breit(fenster);
    EXPECT_NEAR(breit.formWidth(), Control(breit.Label1(1)).width() + 500, pixel);
    EXPECT_NEAR(Control(breit.Commandtaste(2)).left(), breit.formWidth() - 1240, pixel);
}

TEST_F(FragefensterTest, OnlyTheButtonsEndTheQuestion) {
    fenster.fragetext = "Weiter?";
    fenster.focustaste = 2;
    // A value that is neither answer, so that the refused close can be seen to leave it untouched.
    fenster.iantwort = 0;
    Form7 box(fenster);
    box.show();
    box.activateWindow();
    EXPECT_FALSE(box.close());
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(fenster.iantwort, 0);
    EXPECT_EQ(box.focusWidget(), box.Commandtaste(2));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box.focusWidget(), &enter);
    EXPECT_EQ(fenster.iantwort, 7);
    EXPECT_FALSE(box.isVisible());
}

// The asking window, away from the middle of the screen.
class Fragendesfenster : public platform::Form, public Fragefenster {
  public:
    Fragendesfenster() {
        jatext = "Ja";
        neintext = "Nein";
        setFormSize(450 * 15, 320 * 15);
        move(30, 30);
        show();
        activateWindow();
        QApplication::processEvents();
    }
};

TEST_F(FragefensterTest, QuestionBoxStandsOnItsWindowAndEscapeAnswersNo) {
    // Without the script emsgbox opens a real Form7. The pointer is kept to put the script back at
    // the end.
    platform::Dialogs* skript = platform::installDialogs(nullptr);
    Fragendesfenster fragend;
    for (int16_t taste : {1, 2}) {
        QPoint mitte;
        bool frage = false;
        // Registered before the question because emsgbox returns only once the box is answered.
        // The position is read before Escape ends the box.
        platform::test::onNextModal([&](QWidget* box) {
            frage = qobject_cast<Form7*>(box) != nullptr;
            mitte = box->frameGeometry().center();
            platform::test::pressKey(box, Qt::Key_Escape);
        });
        EXPECT_EQ(emsgbox(fragend, "Projekt schließen?", taste), 7) << taste;
        EXPECT_TRUE(frage);
        // The horizontal and vertical offsets are added, so 8 and 8 pixels would just pass.
        EXPECT_LE((mitte - fragend.frameGeometry().center()).manhattanLength(), 16)
            << mitte.x() << "," << mitte.y();
    }
    platform::installDialogs(skript);
}

TEST_F(FragefensterTest, InformationBoxGrowsWithItsLines) {
    fenster.itanzahl = 10;
    fenster.infotext = "Zeile 1\nZeile 2";
    Form2 box(fenster);
    EXPECT_NEAR(box.formHeight(), 4400, 15);
    EXPECT_NEAR(Control(box.Frame1).height(), 3200, 15);
    EXPECT_NEAR(Control(box.Command1).top(), 3400, 15);
    EXPECT_EQ(box.Text1->toPlainText(), "Zeile 1\nZeile 2");
    msgbx(fenster, "Hinweis", 1);
    ASSERT_EQ(dialoge.shown().size(), 1u);
    // Titled with the program's own name, whichever program shows it.
    const QString programm = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("TorvelDuo");
    msgbx(fenster, "Hinweis", 1);
    // Restored before the next ASSERT, which would leave the test on failure and let the changed
    // name reach later tests.
    QCoreApplication::setApplicationName(programm);
    ASSERT_EQ(dialoge.shown().size(), 2u);
    EXPECT_EQ(dialoge.shown()[0].title, programm.toStdString());
    EXPECT_EQ(dialoge.shown()[1].title, "TorvelDuo");
}

TEST_F(FragefensterTest, EveryButtonOfTheQuestionBoxTheInformationBoxAndThePreviewHasItsClick) {
    fenster.infotext = "Zeile 1";
    Form7 frage(fenster);
    Form2 info(fenster);
    vorschaufenster();
    const std::set<std::string> geladen = platform::test::loadedWindows();
    // An unloaded window would have no buttons to report, so the empty list below counts only once
    // all three are known to be loaded.
    for (const char* name : {"Form7", "Form2", "form5"}) EXPECT_TRUE(geladen.count(name)) << name;
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
}

}  // namespace
}  // namespace torvel::common
