#include "platform/LayoutFaults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <algorithm>

#include "platform/PictureBox.h"

namespace torvel::platform {
namespace layout {
namespace {

bool isLeaf(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTableWidget*>(w) || qobject_cast<const platform::PictureBox*>(w);
}

// A control that a frame brought in front of it hides entirely is not seen.
bool isCovered(const QWidget* window, const QWidget* w, Frames frames) {
    const QRect r = rectIn(window, w);
    for (const QWidget* level = w; level != window; level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !isLeaf(above) && above->isVisibleTo(window) &&
                (frames == Frames::Hide || above->autoFillBackground()) &&
                rectIn(window, above).contains(r))
                return true;
        }
    }
    return false;
}

}  // namespace

std::string describe(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

QRect rectIn(const QWidget* window, const QWidget* w) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

void collect(const QWidget* window, const QWidget* w, std::vector<Item>& items, Frames frames) {
    if (w != window && !w->isVisibleTo(window)) return;
    if (isLeaf(w)) {
        if (isCovered(window, w, frames)) return;
        items.push_back({w, rectIn(window, w)});
        return;
    }
    for (const QObject* child : w->children()) {
        if (const auto* c = qobject_cast<const QWidget*>(child)) collect(window, c, items, frames);
    }
}

}  // namespace layout

namespace {

// A control on a scrolled sheet may lie beyond the window: it is scrolled to.
bool isScrolled(const QWidget* window, const QWidget* w) {
    for (const QWidget* level = w->parentWidget(); level && level != window;
         level = level->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(level)) return true;
    return false;
}

}  // namespace

std::vector<std::string> layoutFaults(const QWidget* window, Frames frames) {
    std::vector<layout::Item> items;
    layout::collect(window, window, items, frames);
    std::vector<std::string> faults;
    for (const auto& e : items) {
        const bool captioned = qobject_cast<const QLabel*>(e.w) ||
                               qobject_cast<const QCheckBox*>(e.w) ||
                               qobject_cast<const QRadioButton*>(e.w);
        if (captioned && e.w->sizeHint().width() > e.w->width())
            faults.push_back("cut: " + layout::describe(e.w));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            const QRect a = items[i].r.adjusted(1, 1, -1, -1);
            if (a.intersects(items[j].r.adjusted(1, 1, -1, -1)))
                faults.push_back("covers: " + layout::describe(items[i].w) + " / " +
                                 layout::describe(items[j].w));
        }
    }
    return faults;
}

std::vector<std::string> outsideFaults(const QWidget* window) {
    std::vector<layout::Item> items;
    layout::collect(window, window, items, Frames::Hide);
    // A window with a vertical scroll bar of its own moves its sheets up and down by it.
    const auto& bars = window->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    const bool scrollsItself = std::any_of(bars.begin(), bars.end(), [](const QScrollBar* bar) {
        return bar->orientation() == Qt::Vertical && !bar->isHidden();
    });
    std::vector<std::string> faults;
    for (const auto& e : items) {
        const QRect in = window->rect();
        const bool inside =
            scrollsItself ? e.r.left() >= in.left() && e.r.right() <= in.right() : in.contains(e.r);
        if (!isScrolled(window, e.w) && !inside)
            faults.push_back("outside: " + layout::describe(e.w));
    }
    return faults;
}

std::vector<std::string> entryFaults(const QWidget* window) {
    std::vector<layout::Item> items;
    layout::collect(window, window, items, Frames::Hide);
    std::vector<std::string> faults;
    const auto check = [&](const QWidget* w, const QString& entry, int room) {
        if (w->fontMetrics().horizontalAdvance(entry) > room)
            faults.push_back(w->objectName().toStdString() + " \"" + entry.toStdString() + "\"");
    };
    for (const auto& e : items) {
        const auto* combo = qobject_cast<const QComboBox*>(e.w);
        if (!combo) continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The style draws the text a little inside the field.
        const int room =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width() -
            2;
        for (int i = 0; i < combo->count(); ++i) check(combo, combo->itemText(i), room);
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(window)) continue;
        const int room = list->viewport()->width() - 2 * list->spacing() - 4;
        for (int i = 0; i < list->count(); ++i) check(list, list->item(i)->text(), room);
    }
    return faults;
}

}  // namespace torvel::platform
