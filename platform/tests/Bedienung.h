#pragma once
// A window's controls used as its user uses them: a button pressed by the mouse, a box typed
// into and left with Tab. A person reaches only a control that is shown and enabled, so a
// control that is not counts as a test failure and gets no event.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "platform/Form.h"
#include "platform/tests/UserInput.h"

namespace torvel::platform::test {

// Whether a person can reach the control: shown (once its window is) and enabled.
inline bool reachable(const QWidget* control) {
    return control && control->isVisibleTo(control->window()) && control->isEnabled();
}

// Clicks the button or picture with the mouse (in a window on the screen as on the screen,
// after the window is activated); false, with a failure, when the user could not reach it.
inline bool press(QWidget* button) {
    if (!reachable(button)) {
        ADD_FAILURE() << "not reachable: "
                      << (button ? button->objectName().toStdString() : "null");
        return false;
    }
    if (button->window()->isVisible()) {
        click(button);
    } else {
        const bool mark = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          mark ? QPoint(std::min(8, button->width() / 2), button->height() / 2)
                               : button->rect().center());
        QApplication::processEvents();
    }
    return true;
}

// Types the text key by key into the control with the focus, letters beyond ASCII ("ü") as
// the key that gives them.
inline void typeText(QWidget* control, const QString& text) {
    for (const QChar letter : text) {
        if (letter.unicode() < 128)
            QTest::keyClick(control, char(letter.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key(letter.toUpper().unicode()),
                                QString(letter), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// Clicks into a cell of a grid with the mouse, scrolled into view first as its user scrolls;
// false, with a failure, when the grid or the cell cannot be reached.
inline bool clickCell(QTableWidget* grid, int row, int column) {
    if (!reachable(grid)) {
        ADD_FAILURE() << "not reachable: " << (grid ? grid->objectName().toStdString() : "null");
        return false;
    }
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    const QRect at = grid->visualRect(cell);
    if (!cell.isValid() || at.isEmpty() || !grid->viewport()->rect().intersects(at)) {
        ADD_FAILURE() << "cell not shown: " << grid->objectName().toStdString() << " " << row << ","
                      << column;
        return false;
    }
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    QApplication::processEvents();
    return true;
}

// Shows the window the control sits in and waits until it is active: the focus moves only in a
// window on the screen.
inline void showWindowOf(QWidget* control) {
    QWidget* window = control->window();
    if (!window->isVisible()) window->show();
    window->activateWindow();
    // A window that stays inactive makes the focus checks after it fail on their own.
    static_cast<void>(QTest::qWaitForWindowActive(window));
}

// Opens the list with the mouse and clicks the entry that starts with `entry`; false, with a
// failure, when the list could not be reached or has no such entry.
inline bool chooseFromList(QComboBox* list, const std::string& entry) {
    if (!reachable(list)) {
        ADD_FAILURE() << "not reachable: " << (list ? list->objectName().toStdString() : "null");
        return false;
    }
    showWindowOf(list);
    const bool chosen = choose(list, QString::fromStdString(entry));
    if (!chosen)
        ADD_FAILURE() << "not chosen: " << entry << " in " << list->objectName().toStdString();
    return chosen;
}

// Moves the focus into the control by a click, as its user does before typing.
inline void focusByClick(QWidget* control) {
    showWindowOf(control);
    click(control);
}

// Moves the focus to another control, as a person does who goes on elsewhere: the control
// that had it gets its validation and its focus-out.
inline void moveFocusTo(QWidget* control) {
    showWindowOf(control);
    control->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Moves the focus on with Tab from the control that has it.
inline void leaveWithTab() {
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Tab);
    QApplication::processEvents();
}

// Types `text` into the box in place of what it held and leaves it with Tab; false, with a
// failure, when the user could not reach it.
inline bool enter(QLineEdit* box, const std::string& text) {
    if (!reachable(box)) {
        ADD_FAILURE() << "not reachable: " << (box ? box->objectName().toStdString() : "null");
        return false;
    }
    focusByClick(box);
    box->selectAll();
    typeText(box, QString::fromStdString(text));
    leaveWithTab();
    return true;
}

}  // namespace torvel::platform::test

// The same as test steps that return nothing: each step a control cannot take fails the test,
// and controls are also found by their names in a window's control table.
namespace bedienung {

// Whether the user can reach the control; a failure names it when not.
inline bool reachable(const QWidget* control) {
    if (torvel::platform::test::reachable(control)) return true;
    ADD_FAILURE() << (control ? control->objectName().toStdString() + " cannot be reached"
                              : std::string("no such control"));
    return false;
}

// Whether the control can take the focus: reachable, and its window on the screen.
inline bool focusable(const QWidget* control) {
    if (!reachable(control)) return false;
    if (control->window()->isVisible()) return true;
    ADD_FAILURE() << control->objectName().toStdString() << ": its window is not shown";
    return false;
}

// A click with the mouse where the window is on the screen (the focus moves to the control
// first, so the box it leaves is validated), else a button's own click.
inline void press(QWidget* control) {
    if (!reachable(control)) return;
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button && !button->window()->isVisible())
        button->click();
    else if (focusable(control))
        torvel::platform::test::click(control);
    QApplication::processEvents();
}

// A control of the window's control table by its name (and index in its array).
template <class T = QWidget>
T* named(const torvel::platform::Form& window, const std::string& name, int index = -1) {
    T* control = window.control<T>(name, index);
    if (!control) ADD_FAILURE() << name << "(" << index << ") is not in the window";
    return control;
}

inline void press(const torvel::platform::Form& window, const std::string& name, int index = -1) {
    press(named(window, name, index));
}

// The focus moved into the box by a click on it.
inline void enter(QWidget* box) {
    if (focusable(box)) torvel::platform::test::click(box);
}

// The focus moved on from the control that has it, by Tab.
inline void leave() {
    QWidget* from = QApplication::focusWidget();
    if (!from) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    QTest::keyClick(from, Qt::Key_Tab);
    QApplication::processEvents();
}

// Clicks into the box and replaces its text by typing (an empty text by Backspace); the focus
// stays in the box.
inline void typeOnly(QLineEdit* box, const std::string& text) {
    if (!focusable(box)) return;
    torvel::platform::test::click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, QString::fromStdString(text));
    QApplication::processEvents();
}

// The same, and the box left with Tab.
inline void typeInto(QLineEdit* box, const std::string& text) {
    typeOnly(box, text);
    if (box->hasFocus()) leave();
}

// Opens the list and chooses the first entry that starts with `start`, both by mouse.
inline void choose(QComboBox* list, const std::string& start) {
    if (!focusable(list)) return;
    EXPECT_TRUE(torvel::platform::test::choose(list, QString::fromStdString(start)))
        << list->objectName().toStdString() << ": " << start;
}

// Opens the list and chooses its entry `row`, both by mouse.
inline void chooseRow(QComboBox* list, int row) {
    if (!focusable(list)) return;
    EXPECT_TRUE(torvel::platform::test::chooseRow(list, row))
        << list->objectName().toStdString() << ": " << row;
}

// A click on the row of a list box; a double click where `twice`.
inline void pickRow(QListWidget* list, int row, bool twice = false) {
    if (!focusable(list)) return;
    QListWidgetItem* item = list->item(row);
    if (!item) {
        ADD_FAILURE() << list->objectName().toStdString() << " has no row " << row;
        return;
    }
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    torvel::platform::test::activate(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// A click on a cell of a grid.
inline void pickCell(QTableWidget* grid, int row, int col) {
    if (!focusable(grid)) return;
    const QModelIndex cell = grid->model()->index(row, col);
    if (!cell.isValid()) {
        ADD_FAILURE() << grid->objectName().toStdString() << " has no cell " << row << ", " << col;
        return;
    }
    grid->scrollTo(cell);
    torvel::platform::test::activate(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(cell).center());
    QApplication::processEvents();
}

}  // namespace bedienung
