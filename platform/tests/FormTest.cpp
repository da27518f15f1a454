#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/LayoutFaults.h"
#include "platform/tests/Person.h"
#include "platform/tests/UserInput.h"

namespace torvel::platform {
namespace {

class FormTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override {
        form.setFormSize(6000, 4000);
        form.addControls({{ControlKind::TextBox, "Text1", "", "", 100, 100, 1500, 300},
                          {ControlKind::TextBox, "Text2", "", "", 100, 500, 1500, 300},
                          {ControlKind::CommandButton, "Command1", "", "OK", 100, 900, 1200, 400}});
        text1 = form.control<QLineEdit>("Text1");
        text2 = form.control<QLineEdit>("Text2");
        button = form.control<QPushButton>("Command1");
    }

    void showActive() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    Form form;
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QPushButton* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(FormTest, KeyEventsComeInTheSystemsOrder) {
    ControlEvents events;
    events.keyDown = [&](int& code, int shift) {
        log.push_back("KeyDown " + std::to_string(code) + "/" + std::to_string(shift));
    };
    events.keyPress = [&](int& ascii) { log.push_back("KeyPress " + std::to_string(ascii)); };
    events.change = [&] { log.push_back("Change " + text1->text().toStdString()); };
    events.keyUp = [&](int& code, int) { log.push_back("KeyUp " + std::to_string(code)); };
    form.connectEvents(text1, events);
    QTest::keyClick(text1, Qt::Key_A);
    QTest::keyClick(text1, Qt::Key_Return);
    QTest::keyClick(text1, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(log,
              (std::vector<std::string>{"KeyDown 65/0", "KeyPress 97", "Change a", "KeyUp 65",
                                        "KeyDown 13/0", "KeyPress 13", "KeyUp 13", "KeyDown 17/2",
                                        "KeyDown 37/2", "KeyUp 37", "KeyUp 17"}));
}

TEST_F(FormTest, KeyPressSwallowsOrReplacesTheCharacter) {
    int changes = 0;
    ControlEvents events;
    events.keyPress = [](int& ascii) {
        if (ascii == ',')
            ascii = 0;  // swallowed
        else if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;  // upper case
    };
    events.change = [&] { ++changes; };
    form.connectEvents(text1, events);
    QTest::keyClicks(text1, "ab,c");
    EXPECT_EQ(text1->text().toStdString(), "ABC");
    EXPECT_EQ(changes, 3);
}

TEST_F(FormTest, ValidateComesBeforeLostFocus) {
    showActive();
    ControlEvents first;
    first.validate = [&](bool&) { log.push_back("Validate1"); };
    first.lostFocus = [&] { log.push_back("LostFocus1"); };
    ControlEvents second;
    second.gotFocus = [&] { log.push_back("GotFocus2"); };
    form.connectEvents(text1, first);
    form.connectEvents(text2, second);
    text1->setFocus(Qt::OtherFocusReason);
    text2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(log, (std::vector<std::string>{"Validate1", "LostFocus1", "GotFocus2"}));
}

TEST_F(FormTest, CancelledValidateKeepsTheFocusAndTheButtonsClick) {
    showActive();
    int clicks = 0;
    int lostFocus = 0;
    bool refuse = true;
    ControlEvents first;
    first.validate = [&](bool& cancel) { cancel = refuse; };
    first.lostFocus = [&] { ++lostFocus; };
    form.connectEvents(text1, first);
    ControlEvents command;
    command.click = [&] { ++clicks; };
    form.connectEvents(button, command);
    text1->setFocus(Qt::OtherFocusReason);

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lostFocus, 0);
    EXPECT_TRUE(text1->hasFocus());

    refuse = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lostFocus, 1);
}

TEST_F(FormTest, EnterPressesTheButtonThatHasTheFocus) {
    showActive();
    int clicks = 0;
    ControlEvents command;
    command.click = [&] { ++clicks; };
    form.connectEvents(button, command);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, SettingAValueFromCodeFiresClick) {
    auto* list = static_cast<QListWidget*>(
        form.addControl({ControlKind::ListBox, "List1", "", "", 0, 0, 900, 900}));
    auto* combo = static_cast<QComboBox*>(
        form.addControl({ControlKind::DropDownList, "Combo1", "", "", 0, 0, 900, 300}));
    auto* check = static_cast<QCheckBox*>(
        form.addControl({ControlKind::CheckBox, "Check1", "", "", 0, 0, 900, 300}));
    auto* option = static_cast<QRadioButton*>(
        form.addControl({ControlKind::OptionButton, "Option1", "", "", 0, 0, 900, 300}));
    list->addItems({"a", "b"});
    combo->addItems({"a", "b"});
    std::map<std::string, int> clicks;
    for (QWidget* control : std::initializer_list<QWidget*>{list, combo, check, option}) {
        ControlEvents events;
        events.click = [&clicks, control] { ++clicks[control->objectName().toStdString()]; };
        form.connectEvents(control, events);
    }
    list->setCurrentRow(1);
    combo->setCurrentIndex(1);
    check->setChecked(true);
    check->setChecked(false);
    option->setChecked(true);
    EXPECT_EQ(clicks, (std::map<std::string, int>{
                          {"List1", 1}, {"Combo1", 1}, {"Check1", 2}, {"Option1", 1}}));
}

TEST_F(FormTest, ComboChangesOnTypingAndClicksOnChoosing) {
    auto* combo = static_cast<QComboBox*>(
        form.addControl({ControlKind::ComboBox, "Combo1", "", "", 0, 0, 900, 300}));
    combo->addItems({"HEA", "HEB"});
    ControlEvents events;
    events.click = [&] { log.push_back("Click " + combo->currentText().toStdString()); };
    events.change = [&] { log.push_back("Change " + combo->currentText().toStdString()); };
    form.connectEvents(combo, events);
    combo->setCurrentIndex(1);
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, "X");
    EXPECT_EQ(log, (std::vector<std::string>{"Click HEB", "Change X"}));
}

// Every choice from the open list is one Click, also that of the entry shown already (picking
// one's own name again is a choice of its own).
TEST_F(FormTest, EveryChoiceFromTheListIsOneClick) {
    auto* combo = static_cast<QComboBox*>(
        form.addControl({ControlKind::DropDownList, "Combo1", "", "", 0, 0, 1500, 300}));
    combo->addItems({"HEA", "HEB"});
    ControlEvents events;
    events.click = [&] { log.push_back("Click " + combo->currentText().toStdString()); };
    form.connectEvents(combo, events);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(test::choose(combo, "HEB"));
    ASSERT_TRUE(test::choose(combo, "HEB"));
    // A key that moves to another entry is one Click as well.
    QTest::keyClick(combo, Qt::Key_Up);
    QApplication::processEvents();
    combo->setCurrentIndex(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Click HEB", "Click HEB", "Click HEA", "Click HEB"}));
}

class GuardedForm : public Form {
  public:
    bool keepOpen = true;
    std::vector<int> modes;

  protected:
    bool queryUnload(int mode) override {
        modes.push_back(mode);
        return keepOpen;
    }
};

TEST_F(FormTest, QueryUnloadCanKeepTheWindow) {
    GuardedForm guarded;
    guarded.show();
    EXPECT_FALSE(guarded.close());
    EXPECT_FALSE(guarded.unload());
    EXPECT_TRUE(guarded.isVisible());
    guarded.keepOpen = false;
    EXPECT_TRUE(guarded.unload());
    EXPECT_FALSE(guarded.isVisible());
    EXPECT_EQ(guarded.modes, (std::vector<int>{vbFormControlMenu, vbFormCode, vbFormCode}));
}

TEST_F(FormTest, ShowModalReturnsWhenTheWindowIsHidden) {
    QTimer::singleShot(10, &form, [this] { form.unload(); });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, WindowOpensCentredOnItsOwnerAndHoldsItsControls) {
    Form owner;
    owner.setFormSize(9000, 6000);  // 600 x 400 px
    owner.move(40, 60);
    owner.show();
    // A frame reaching 30 px beyond the window's right edge; one 20 px below it, as the
    // strips a window scrolls.
    form.addControls({{ControlKind::BorderlessFrame, "Rechts", "", "", 0, 0, 6450, 300},
                      {ControlKind::BorderlessFrame, "Unten", "", "", 0, 3700, 300, 600},
                      {ControlKind::BorderlessFrame, "Versteckt", "", "", 0, 0, 20000, 300}});
    form.findControl("Versteckt")->hide();
    form.setOwner(&owner);
    form.show();
    EXPECT_EQ(form.size(), QSize(430, 267));
    // Centre of the owner's 600 x 400 px from (40, 60) is (339, 259) in Qt's whole pixels,
    // less half of the window's 430 x 267 px.
    EXPECT_EQ(form.pos(), QPoint(339 - 215, 259 - 133));
    form.hide();
    form.move(5, 7);  // placed by the user or the program: the window keeps its place
    form.show();
    EXPECT_EQ(form.pos(), QPoint(5, 7));
}

TEST_F(FormTest, ShownWindowGivesEveryTextTheRoomBesideIt) {
    const QString lang = QStringLiteral("Schraubengruppe mit Einzelschrauben");
    form.addControls(
        {{ControlKind::Label, "Frei", "", lang.toStdString(), 2000, 100, 300, 250},
         {ControlKind::Label, "Eng", "", lang.toStdString(), 2000, 500, 300, 250},
         {ControlKind::TextBox, "Nachbar", "", "", 2400, 500, 600, 250},
         {ControlKind::Label, "Rechtsbündig", "", lang.toStdString(), 5000, 1500, 300, 250},
         {ControlKind::OptionButton, "Option", "", lang.toStdString(), 2000, 2000, 600, 250},
         {ControlKind::DropDownList, "Liste", "", "", 2000, 2500, 600, 300}});
    auto* rechts = form.control<QLabel>("Rechtsbündig");
    rechts->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* liste = form.control<QComboBox>("Liste");
    liste->addItems({QStringLiteral("S235J2"), lang});
    form.show();
    const int textWidth = form.fontMetrics().horizontalAdvance(lang);
    auto* frei = form.control<QLabel>("Frei");
    EXPECT_GE(frei->width(), textWidth);
    EXPECT_EQ(frei->x(), 133);  // 2000 twips
    // The box beside it moves along and keeps its distance.
    auto* eng = form.control<QLabel>("Eng");
    EXPECT_GE(eng->width(), textWidth);
    EXPECT_EQ(form.control<QLineEdit>("Nachbar")->x() - (eng->x() + eng->width()), 160 - 153);
    EXPECT_GE(rechts->width(), textWidth);
    EXPECT_EQ(rechts->x() + rechts->width(), 353);  // its right edge stays at 5300 twips
    auto* option = form.control<QRadioButton>("Option");
    EXPECT_GE(option->width(), option->sizeHint().width());
    EXPECT_GT(liste->width(), textWidth);
    EXPECT_EQ(liste->x(), 133);
}

TEST_F(FormTest, ListThatGrowsMovesItsRowAndTheCaptionsAboveIt) {
    const QString lang = QStringLiteral("S235J2 , EN 10025-2 Feinkornbaustahl");
    using K = ControlKind;
    form.addControls({{K::Label, "Kopf", "", "TO", 100, 1500, 1000, 250, 0},
                      {K::Label, "Kopf", "", "TU", 2000, 1500, 1500, 250, 1},
                      {K::DropDownList, "Liste", "", "", 100, 1800, 1800, 300, 0},
                      {K::DropDownList, "Liste", "", "", 2000, 1800, 1800, 300, 1},
                      // Shown instead of the second list, in its place.
                      {K::DropDownList, "Statt", "", "", 2000, 1800, 1900, 300},
                      // A row whose last box would leave the window: nothing moves.
                      {K::DropDownList, "Liste", "", "", 100, 2600, 1800, 300, 2},
                      {K::TextBox, "Rand", "", "", 2000, 2600, 3800, 300}});
    for (int i : {0, 1, 2}) form.control<QComboBox>("Liste", i)->addItem(lang);
    form.control<QComboBox>("Liste", 1)->clear();
    form.findControl("Statt")->hide();
    form.show();
    auto* erste = form.control<QComboBox>("Liste", 0);
    auto* zweite = form.control<QComboBox>("Liste", 1);
    const int nötig = erste->fontMetrics().horizontalAdvance(lang);
    EXPECT_GT(erste->width(), nötig);
    // The second list, its caption (no wider than the list) and the box in its place move by
    // what the first grew; the first caption stays.
    const int mehr = erste->width() - 120;  // 1800 twips
    EXPECT_EQ(zweite->x(), 133 + mehr);
    EXPECT_EQ(zweite->width(), 120);
    EXPECT_EQ(form.findControl("Kopf", 1)->x(), 133 + mehr);
    EXPECT_EQ(form.findControl("Statt")->x(), 133 + mehr);
    EXPECT_EQ(form.findControl("Kopf", 0)->x(), 7);
    EXPECT_EQ(form.control<QComboBox>("Liste", 2)->width(), 120);
    EXPECT_EQ(form.findControl("Rand")->x(), 133);
}

TEST_F(FormTest, ControlsBeyondTheWindowAreFoundUnlessScrolledTo) {
    using K = ControlKind;
    // The window is 6000 twips wide; the frame reaches to 7000, its grid to 6500.
    form.addControls({{K::BorderlessFrame, "Rahmen", "", "", 0, 1500, 7000, 1000},
                      {K::Grid, "Gitter", "Rahmen", "", 1500, 100, 5000, 500},
                      {K::TextBox, "Innen", "Rahmen", "", 100, 100, 1200, 300}});
    auto* blatt = new QScrollArea(&form);
    blatt->setGeometry(0, 200, 100, 50);
    auto* breit = new QLabel(QStringLiteral("x"));
    breit->setFixedSize(800, 20);
    blatt->setWidget(breit);
    form.setFixedSize(400, 267);
    EXPECT_EQ(outsideFaults(&form), std::vector<std::string>{"outside: Gitter \"\""});
    form.findControl("Gitter")->resize(60, 33);
    EXPECT_EQ(outsideFaults(&form), std::vector<std::string>{});
    // With a vertical scroll bar of its own the window scrolls a tall picture up and down; it
    // may still not reach beyond the sides.
    form.addControls({{K::PictureBox, "Bild", "", "", 300, 300, 4000, 50000},
                      {K::VScrollBar, "Leiste", "", "", 5500, 100, 300, 3000}});
    EXPECT_EQ(outsideFaults(&form), std::vector<std::string>{});
    form.findControl("Bild")->resize(500, 3000);
    EXPECT_EQ(outsideFaults(&form), std::vector<std::string>{"outside: Bild \"\""});
    form.findControl("Leiste")->hide();
    form.findControl("Bild")->resize(100, 3000);
    EXPECT_EQ(outsideFaults(&form), std::vector<std::string>{"outside: Bild \"\""});
}

TEST_F(FormTest, WindowLargerThanItsOwnerStaysOnTheScreen) {
    Form owner;
    owner.setFormSize(3000, 3000);
    owner.move(0, 0);
    owner.show();
    form.setFormSize(9000, 6000);
    form.setOwner(&owner);
    const QRect area = form.screen()->availableGeometry();
    const auto onScreen = [&] {
        const QRect shown = form.frameGeometry();
        EXPECT_TRUE(area.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    };
    form.show();
    onScreen();
    // A control wider than any screen: the window, frame and all, grows to the screen's width.
    form.hide();
    form.addControl({ControlKind::BorderlessFrame, "Breit", "", "", 0, 0, 40000, 300});
    form.move(0, 0);
    form.show();
    EXPECT_EQ(form.frameGeometry().width(), area.width());
    onScreen();
}

}  // namespace
}  // namespace torvel::platform

namespace torvel::platform {
namespace {

// What a person does after the first refusal's message box has closed.
struct Folgefall {
    const char* name;
    // How the refused text is left: by Tab, or by a click into the button.
    bool perklick;
    std::vector<std::function<void(test::Person&, QWidget* box3, QWidget* knopf)>> schritte;
    std::vector<std::string> ereignisse;
    const char* fokus;
    std::size_t meldungen;
};

void PrintTo(const Folgefall& fall, std::ostream* aus) { *aus << fall.name; }

using Schritt = std::function<void(test::Person&, QWidget*, QWidget*)>;
const Schritt box3klicken = [](test::Person& p, QWidget* box3, QWidget*) { p.klicken(box3); };
const Schritt knopfklicken = [](test::Person& p, QWidget*, QWidget* knopf) { p.klicken(knopf); };
const Schritt tab = [](test::Person& p, QWidget*, QWidget*) { p.taste("Tab"); };
// What a window manager does when the box has closed.
const Schritt aktivieren = [](test::Person& p, QWidget* box3, QWidget*) {
    box3->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box3->window()));
    p.abwarten();
};
const Schritt xtippen = [](test::Person& p, QWidget*, QWidget*) {
    p.allesmarkieren();
    p.tippen("x");
};

class FormPersonTest : public FormTest, public ::testing::WithParamInterface<Folgefall> {};

// A real X server without a window manager: after the message box of a refused Validate no
// window is active, and the person's next click or Tab moves the focus without focus events.
// The box left still gets its Validate, and its LostFocus when that passes, once, before the
// box entered gets its GotFocus and the button its Click; a refusal holds the focus and the
// click. The same when the window is active again first, as a window manager makes it.
TEST_P(FormPersonTest, BoxLeftAfterAMessageBoxIsValidatedOnce) {
    if (!test::Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const Folgefall& fall = GetParam();
    QWidget* text3 = form.addControl({ControlKind::TextBox, "Text3", "", "", 100, 1500, 1500, 300});
    text1->setText("1");
    ControlEvents first;
    first.validate = [&](bool& cancel) {
        log.push_back("Validate1 " + text1->text().toStdString());
        if (text1->text() != "x") return;
        dialogs().msgBox("Keine Zahl");
        text1->setText("1");
        cancel = true;
    };
    first.lostFocus = [&] { log.push_back("LostFocus1"); };
    first.gotFocus = [&] { log.push_back("GotFocus1"); };
    form.connectEvents(text1, first);
    for (const auto& [control, name] :
         {std::pair<QWidget*, std::string>{text2, "2"}, {text3, "3"}, {button, "B"}}) {
        const auto eintrag = [this, name = name](const char* ereignis) {
            return [this, ereignis, name] { log.push_back(ereignis + name); };
        };
        form.connectEvents(control, {.click = eintrag("Click"),
                                     .gotFocus = eintrag("GotFocus"),
                                     .lostFocus = eintrag("LostFocus"),
                                     .validate = [this, name = name](bool&) {
                                         log.push_back("Validate" + name);
                                     }});
    }
    test::Person p;
    form.show();
    p.klicken(text1);
    p.allesmarkieren();
    p.tippen("x");
    if (fall.perklick)
        p.klicken(button);
    else
        p.taste("Tab");
    ASSERT_EQ(std::count(log.begin(), log.end(), "Validate1 x"), 1);
    ASSERT_EQ(QApplication::focusWidget(), nullptr) << "a window is active after the box";
    log.clear();
    for (const auto& schritt : fall.schritte) schritt(p, text3, button);
    EXPECT_EQ(log, fall.ereignisse);
    EXPECT_EQ(form.focusWidget()->objectName().toStdString(), fall.fokus);
    EXPECT_EQ(text1->text().toStdString(), "1");
    EXPECT_EQ(p.meldungen().size(), fall.meldungen);
}

const std::vector<std::string> verlassen1 = {"Validate1 1", "LostFocus1"};

std::vector<std::string> und(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, FormPersonTest,
    ::testing::Values(Folgefall{"ClickIntoAnotherBox",
                                false,
                                {box3klicken},
                                und(verlassen1, {"GotFocus3"}),
                                "Text3",
                                1},
                      Folgefall{"Tab", false, {tab}, und(verlassen1, {"GotFocus2"}), "Text2", 1},
                      Folgefall{"ClickIntoTheButton",
                                false,
                                {knopfklicken},
                                und(verlassen1, {"GotFocusB", "ClickB"}),
                                "Command1",
                                1},
                      Folgefall{"FirstLeftByTheButton",
                                true,
                                {knopfklicken},
                                und(verlassen1, {"GotFocusB", "ClickB"}),
                                "Command1",
                                1},
                      Folgefall{"RefusedAgainByAClickIntoAnotherBox",
                                false,
                                {xtippen, box3klicken, box3klicken},
                                und({"Validate1 x"}, und(verlassen1, {"GotFocus3"})),
                                "Text3",
                                2},
                      Folgefall{
                          "RefusedAgainByTab", false, {xtippen, tab}, {"Validate1 x"}, "Text1", 2},
                      Folgefall{"ActiveAgainThenClickIntoAnotherBox",
                                false,
                                {aktivieren, box3klicken},
                                und(verlassen1, {"GotFocus3"}),
                                "Text3",
                                1},
                      Folgefall{"ActiveAgainThenRefusedByTheButton",
                                false,
                                {aktivieren, xtippen, knopfklicken, knopfklicken},
                                und({"Validate1 x"}, und(verlassen1, {"GotFocusB", "ClickB"})),
                                "Command1",
                                2},
                      Folgefall{"RefusedAgainByTheButton",
                                false,
                                {xtippen, knopfklicken, knopfklicken},
                                und({"Validate1 x"}, und(verlassen1, {"GotFocusB", "ClickB"})),
                                "Command1",
                                2}),
    [](const auto& info) { return std::string(info.param.name); });

// How a refusal comes about in an active window.
struct Weigerung {
    const char* name;
    // The refusal brings a message box, and the window is active again before Validate
    // returns, as a window manager makes it.
    bool meldung;
    // The box is left by a click into the next one, else by Tab.
    bool perklick;
};

void PrintTo(const Weigerung& fall, std::ostream* aus) { *aus << fall.name; }

class FormWeigerungTest : public FormTest, public ::testing::WithParamInterface<Weigerung> {};

// A box that refuses to be left in an active window keeps the focus throughout: the box the
// person moved to gets none of its events, and what the person types next goes into the box
// refused.
TEST_P(FormWeigerungTest, BoxEnteredGetsNoEventsWhileTheBoxLeftRefuses) {
    if (!test::Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const Weigerung& fall = GetParam();
    ControlEvents first;
    first.validate = [&](bool& cancel) {
        log.push_back("Validate1 " + text1->text().toStdString());
        if (text1->text() != "x") return;
        if (fall.meldung) {
            dialogs().msgBox("Keine Zahl");
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        }
        cancel = true;
    };
    first.gotFocus = [&] { log.push_back("GotFocus1"); };
    first.lostFocus = [&] { log.push_back("LostFocus1"); };
    form.connectEvents(text1, first);
    form.connectEvents(text2, {.gotFocus = [&] { log.push_back("GotFocus2"); },
                               .lostFocus = [&] { log.push_back("LostFocus2"); },
                               .validate = [&](bool&) { log.push_back("Validate2"); },
                               .keyPress = [&](int&) { log.push_back("KeyPress2"); }});
    test::Person p;
    showActive();
    p.klicken(text1);
    p.allesmarkieren();
    p.tippen("x");
    ASSERT_TRUE(form.isActiveWindow());
    log.clear();
    if (fall.perklick)
        p.klicken(text2);
    else
        p.taste("Tab");
    p.abwarten();
    ASSERT_TRUE(form.isActiveWindow());
    p.tippen("5");
    p.abwarten();
    EXPECT_EQ(log, std::vector<std::string>{"Validate1 x"});
    EXPECT_EQ(QApplication::focusWidget(), text1);
    EXPECT_EQ(text1->text().toStdString(), "x5");
    EXPECT_EQ(text2->text().toStdString(), "");
    EXPECT_EQ(p.meldungen().size(), fall.meldung ? 1u : 0u);
}

// With a window manager the window is active again after each message, the focus in the box
// refused: Tab and a click leave it in an active window, each refused again with its message,
// and the box the person moves to gets none of its events.
TEST_F(FormTest, RefusedAgainAndAgainUnderAWindowManager) {
    if (!test::Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    ControlEvents first;
    first.validate = [&](bool& cancel) {
        log.push_back("Validate1 " + text1->text().toStdString());
        if (text1->text() != "x") return;
        dialogs().msgBox("Keine Zahl");
        cancel = true;
    };
    first.gotFocus = [&] { log.push_back("GotFocus1"); };
    form.connectEvents(text1, first);
    form.connectEvents(text2, {.gotFocus = [&] { log.push_back("GotFocus2"); },
                               .validate = [&](bool&) { log.push_back("Validate2"); }});
    test::Person p;
    p.fensterzurückgeben(true);
    showActive();
    p.klicken(text1);
    p.allesmarkieren();
    p.tippen("x");
    log.clear();
    p.taste("Tab");
    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_EQ(QApplication::focusWidget(), text1);
    p.klicken(text2);
    EXPECT_EQ(QApplication::focusWidget(), text1);
    EXPECT_EQ(log, (std::vector<std::string>{"Validate1 x", "Validate1 x"}));
    EXPECT_EQ(p.meldungen().size(), 2u);
}

// How a refused box is left and its message closed by Return.
struct Entertaste {
    const char* name;
    // Left by Enter, which the box's KeyUp takes on to the next box, else by Tab.
    bool perenter;
    // The window is active again once the message has gone, as a window manager makes it.
    bool fenstermanager;
};

void PrintTo(const Entertaste& fall, std::ostream* aus) { *aus << fall.name; }

class FormEntertasteTest : public FormTest, public ::testing::WithParamInterface<Entertaste> {};

// The release of the Return that closed a message box comes to the box refused: that box had no
// press of it, so its KeyUp does not take the Enter on, and the focus stays in the box the
// message named. What the person types next goes there.
TEST_P(FormEntertasteTest, ReturnThatClosedAMessageIsNoEnterOfTheBoxRefused) {
    if (!test::Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const Entertaste& fall = GetParam();
    text1->setText("1");
    ControlEvents first;
    first.validate = [&](bool& cancel) {
        if (text1->text() != "x") return;
        dialogs().msgBox("Keine Zahl");
        text1->setText("1");
        cancel = true;
    };
    first.keyUp = [&](int& code, int) {
        log.push_back("KeyUp1 " + std::to_string(code));
        if (code == 13) text2->setFocus();
    };
    form.connectEvents(text1, first);
    form.connectEvents(
        text2, {.keyUp = [&](int& code, int) { log.push_back("KeyUp2 " + std::to_string(code)); }});
    test::Person p;
    p.fensterzurückgeben(fall.fenstermanager);
    p.antworten([](const QString&) { return test::Person::Antwort{"", false}; });
    showActive();
    p.klicken(text1);
    p.allesmarkieren();
    p.tippen("x");
    log.clear();
    p.taste(fall.perenter ? "Return" : "Tab");
    p.abwarten();
    ASSERT_EQ(p.meldungen().size(), 1u);
    EXPECT_EQ(log,
              fall.perenter ? std::vector<std::string>{"KeyUp1 13"} : std::vector<std::string>{});
    EXPECT_EQ(form.focusWidget(), text1);
    EXPECT_EQ(text1->text().toStdString(), "1");
    if (!fall.fenstermanager) return;
    ASSERT_EQ(QApplication::focusWidget(), text1);
    p.allesmarkieren();
    p.tippen("5");
    p.abwarten();
    EXPECT_EQ(text1->text().toStdString(), "5");
    EXPECT_EQ(text2->text().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Enter, FormEntertasteTest,
    ::testing::Values(Entertaste{"TabThenReturn", false, false},
                      Entertaste{"EnterThenReturn", true, false},
                      Entertaste{"TabThenReturnUnderAWindowManager", false, true},
                      Entertaste{"EnterThenReturnUnderAWindowManager", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Weigerungen, FormWeigerungTest,
                         ::testing::Values(Weigerung{"SilentByTab", false, false},
                                           Weigerung{"SilentByClick", false, true},
                                           Weigerung{"MessageByTab", true, false},
                                           Weigerung{"MessageByClick", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvel::platform
