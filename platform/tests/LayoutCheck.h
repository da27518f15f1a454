#pragma once
// The layout check of a window as a reader sees it: no shown control covers another, and
// every caption fits its label, check box or option button.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "platform/PictureBox.h"

namespace torvel::platform::test {

namespace layout {

struct Item {
    const QWidget* w;
    QRect r;
};

inline std::string describe(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

inline bool isLeaf(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTableWidget*>(w) || qobject_cast<const platform::PictureBox*>(w);
}

inline QRect rectIn(const QWidget* window, const QWidget* w) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// A control that a frame brought in front of it hides entirely is not seen.
inline bool isCovered(const QWidget* window, const QWidget* w) {
    const QRect r = rectIn(window, w);
    for (const QWidget* level = w; level != window; level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !isLeaf(above) && above->isVisibleTo(window) &&
                rectIn(window, above).contains(r))
                return true;
        }
    }
    return false;
}

inline void collect(const QWidget* window, const QWidget* w, std::vector<Item>& items) {
    if (w != window && !w->isVisibleTo(window)) return;
    if (isLeaf(w)) {
        if (isCovered(window, w)) return;
        items.push_back({w, rectIn(window, w)});
        return;
    }
    for (const QObject* child : w->children()) {
        if (const auto* c = qobject_cast<const QWidget*>(child)) collect(window, c, items);
    }
}

}  // namespace layout

// The faults of the shown controls of a window, one line each.
inline std::vector<std::string> layoutFaults(const QWidget* window) {
    std::vector<layout::Item> items;
    layout::collect(window, window, items);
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

// The shown input boxes (editable text boxes and lists to pick from) of a window in a font size
// other than the first one's, "name size" each; a window whose inputs look alike has none.
// Read-only result boxes may stand out.
inline std::vector<std::string> inputFontFaults(const QWidget* window) {
    std::vector<std::string> faults;
    double first = 0;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        if (!w->isVisibleTo(window) || (!edit && !qobject_cast<const QComboBox*>(w)) ||
            (edit && edit->isReadOnly()))
            continue;
        const double size = w->font().pointSizeF();
        if (first == 0) first = size;
        if (size != first)
            faults.push_back(w->objectName().toStdString() + " " + std::to_string(size));
    }
    return faults;
}

}  // namespace torvel::platform::test
