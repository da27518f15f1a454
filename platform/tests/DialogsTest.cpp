#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/tests/Modalbox.h"

namespace torvel::platform {
namespace {

TEST(DialogsTest, RecordsEveryBoxAndAnswersFromTheQueue) {
    ScriptedDialogs scripted;
    scripted.queueAnswer(vbNo);
    EXPECT_EQ(dialogs().msgBox("Speichern?", vbYesNo + vbQuestion, "Torvel"), vbNo);
    EXPECT_EQ(dialogs().msgBox("File x fehlt/missing!", vbCritical), vbOK);
    ASSERT_EQ(scripted.shown().size(), 2u);
    EXPECT_EQ(scripted.shown()[0].text, "Speichern?");
    EXPECT_EQ(scripted.shown()[0].title, "Torvel");
    EXPECT_EQ(scripted.shown()[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(scripted.shown()[1].style, vbCritical);
    EXPECT_TRUE(scripted.wasShown("fehlt/missing"));
    EXPECT_FALSE(scripted.wasShown("Fehler"));
}

TEST(DialogsTest, WithoutQueueAnswersTheDefaultButtonOfTheStyle) {
    ScriptedDialogs scripted;
    const std::pair<int, int> cases[] = {{vbOKOnly, vbOK},
                                         {vbOKCancel, vbOK},
                                         {vbYesNo, vbYes},
                                         {vbYesNo + vbDefaultButton2, vbNo},
                                         {vbYesNoCancel + vbDefaultButton3, vbCancel},
                                         {vbRetryCancel + vbExclamation, vbRetry}};
    for (const auto& [style, answer] : cases)
        EXPECT_EQ(dialogs().msgBox("?", style), answer) << style;
    scripted.setDefaultAnswer(vbCancel);
    EXPECT_EQ(dialogs().msgBox("?", vbOKCancel), vbCancel);
}

TEST(DialogsTest, EscapeAnswersCancelElseNo) {
    const std::pair<int, int> cases[] = {
        {vbOKOnly, vbOK},          {vbOKCancel, vbCancel},       {vbAbortRetryIgnore, vbAbort},
        {vbYesNoCancel, vbCancel}, {vbYesNo + vbQuestion, vbNo}, {vbRetryCancel, vbCancel}};
    for (const auto& [style, answer] : cases) EXPECT_EQ(escapeAnswer(style), answer) << style;
}

// The password is typed masked, handed back once and recorded nowhere.
TEST(DialogsTest, PasswordBoxMasksTheTyping) {
    ensureApplication();
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    test::onNextModal([&echo](QWidget* box) {
        auto* feld = box->findChild<QLineEdit*>();
        if (!feld) return;
        echo = feld->echoMode();
        feld->setText(QString::fromUtf8("gehéim"));
        test::pressKey(box, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs().passwordBox("Give Password", "Password requered"), "gehéim");
    EXPECT_EQ(echo, QLineEdit::Password);

    ScriptedDialogs scripted;
    scripted.queueText("geheim");
    EXPECT_EQ(dialogs().passwordBox("Give Password", "Password requered"), "geheim");
    EXPECT_EQ(dialogs().passwordBox("Give Password", "Password requered"), "");
    ASSERT_EQ(scripted.shown().size(), 2u);
    EXPECT_EQ(scripted.shown()[0].kind, ScriptedDialogs::Kind::Password);
    EXPECT_EQ(scripted.shown()[0].text, "Give Password");
    EXPECT_EQ(scripted.shown()[0].title, "Password requered");
}

// The production box, opened over a window away from the middle of the screen.
TEST(DialogsTest, QuestionBoxStandsOnItsWindowAndEscapeAnswers) {
    ensureApplication();
    Form window;
    window.setFormSize(400 * 15, 300 * 15);
    window.move(30, 30);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    for (int style : {int(vbYesNo + vbQuestion), int(vbYesNoCancel), int(vbOKOnly)}) {
        QPoint centre;
        test::onNextModal([&centre](QWidget* box) {
            centre = box->frameGeometry().center();
            test::pressKey(box, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs().msgBox("Speichern?", style), escapeAnswer(style)) << style;
        EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 16)
            << style << ": " << centre.x() << "," << centre.y();
    }
}

TEST(DialogsTest, InputBoxesAndChoosersTakeQueuedTexts) {
    ScriptedDialogs scripted;
    scripted.queueText("Neuer Name");
    EXPECT_EQ(dialogs().inputBox("Name?", "", "Vorschlag"), "Neuer Name");
    EXPECT_EQ(dialogs().inputBox("Name?", "", "Vorschlag"), "Vorschlag");
    EXPECT_EQ(dialogs().openFileName("Logo", "/tmp"), "");
    scripted.queueText("/tmp/Bericht.pdf");
    EXPECT_EQ(dialogs().saveFileName("PDF", "/tmp"), "/tmp/Bericht.pdf");
    EXPECT_EQ(scripted.shown().size(), 4u);
    EXPECT_EQ(scripted.shown()[3].kind, ScriptedDialogs::Kind::SaveFile);
}

TEST(DialogsTest, InstallsWhileItLivesAndPutsThePreviousBack) {
    Dialogs* production = &dialogs();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            dialogs().msgBox("innen");
            EXPECT_EQ(inner.shown().size(), 1u);
        }
        dialogs().msgBox("außen");
        EXPECT_EQ(outer.texts(), std::vector<std::string>{"außen"});
    }
    EXPECT_EQ(&dialogs(), production);
}

class QuestionForm : public Form {
  public:
    int answer = 0;
    void answerScripted(int given) override {
        answer = given;
        unload();
    }
};

TEST(DialogsTest, ModalWindowIsRecordedAndAnswered) {
    ensureApplication();
    ScriptedDialogs scripted;
    QuestionForm question;
    question.setCaption("Frage");
    question.addControls(
        {{ControlKind::Label, "Label1", "", "Zeile 1", 240, 480, 2000, 250, 1},
         {ControlKind::Label, "Label1", "", "Zeile 2", 240, 780, 2000, 250, 2},
         {ControlKind::Label, "Label1", "", "versteckt", 240, 1080, 2000, 250, 3}});
    question.control<QLabel>("Label1", 3)->hide();
    scripted.queueAnswer(vbNo);
    dialogs().showModal(question);
    EXPECT_EQ(question.answer, vbNo);
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].kind, ScriptedDialogs::Kind::Window);
    EXPECT_EQ(scripted.shown()[0].title, "Frage");
    EXPECT_EQ(scripted.shown()[0].text, "Zeile 1\nZeile 2");
}

}  // namespace
}  // namespace torvel::platform
