#pragma once
// A window driven as its user drives it: the mouse on a control, typing into a box, a list
// opened and an entry chosen from it, with the events a real click and a real key give.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>

namespace torvel::platform::test {

// The control's window made the active one, as a click into it does on the screen.
inline void activate(QWidget* control) {
    // Window activations asked for before the click come first.
    QApplication::processEvents();
    if (QWidget* window = control->window();
        !window->isActiveWindow() || QGuiApplication::focusWindow() != window->windowHandle()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
}

// Option buttons and check boxes take a click on their mark or caption only: at their left. A
// click into a window that is not active activates it first, as on the screen.
inline void click(QWidget* control) {
    activate(control);
    const bool mark = qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control);
    const QPoint at = mark ? QPoint(std::min(8, control->width() / 2), control->height() / 2)
                           : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// Clicks into the box, replaces its text by typing, and leaves it with Tab.
inline void type(QLineEdit* box, const std::string& text) {
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromStdString(text));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
    QApplication::processEvents();
}

// The open list of a combo box, or null.
inline QWidget* openPopup(const QComboBox* list) {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && list->view()->isVisible() ? popup : nullptr;
}

// Opens the list by a click and chooses its entry `row` by a click; false when the list did not
// open or has no such entry.
inline bool chooseRow(QComboBox* list, int row) {
    // A list that can be typed into opens by its arrow; a click elsewhere goes into its text.
    if (list->isEditable()) {
        activate(list);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier,
                          QPoint(list->width() - 6, list->height() / 2));
        QApplication::processEvents();
    } else {
        click(list);
    }
    if (!openPopup(list)) return false;
    QAbstractItemView* view = list->view();
    if (row < 0 || row >= list->count()) {
        QTest::keyClick(view, Qt::Key_Escape);
        return false;
    }
    view->scrollTo(view->model()->index(row, 0));
    // The release of a click right after the one that opened the list counts as that click's.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Where the entry shows: a list cut by the screen's edge shows only the start of its rows.
    const QPoint at = view->visualRect(view->model()->index(row, 0))
                          .intersected(view->viewport()->rect())
                          .center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    return list->currentIndex() == row && !openPopup(list);
}

// The same for the first entry that starts with `start`.
inline bool choose(QComboBox* list, const QString& start) {
    int row = 0;
    while (row < list->count() && !list->itemText(row).startsWith(start)) ++row;
    return chooseRow(list, row);
}

}  // namespace torvel::platform::test
