#pragma once
// The layout check of a window as a reader sees it: no shown control covers another, and
// every caption fits its label, check box or option button; value boxes and grid cells
// alike in font size and grid cells alike in alignment.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <map>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/PictureBox.h"

namespace torvel::platform::test {

// How shown frames count: Hide takes a frame as hiding what lies entirely behind it;
// SeeThrough only a frame that paints its background, as the screen shows it.
enum class Frames { Hide, SeeThrough };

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
inline bool isCovered(const QWidget* window, const QWidget* w, Frames frames) {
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

inline void collect(const QWidget* window, const QWidget* w, std::vector<Item>& items,
                    Frames frames = Frames::Hide) {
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

// The faults of the shown controls of a window, one line each.
inline std::vector<std::string> layoutFaults(const QWidget* window, Frames frames = Frames::Hide) {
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

// Value boxes and grid value cells of a window whose font size differs from that of most
// of them, and grids whose value cells are not all aligned alike, one line each.
inline std::vector<std::string> valueFaults(const QWidget* window) {
    std::vector<std::pair<std::string, double>> sizes;
    std::vector<std::string> faults;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<const QComboBox*>(w->parentWidget())) continue;
        if (const auto* box = qobject_cast<const QLineEdit*>(w))
            sizes.push_back({layout::describe(box), box->font().pointSizeF()});
        const auto* grid = qobject_cast<const platform::Grid*>(w);
        if (!grid) continue;
        std::map<int, int> alignments;
        for (int row = grid->FixedRows(); row < grid->rowCount(); ++row) {
            for (int col = grid->FixedCols(); col < grid->columnCount(); ++col) {
                const QTableWidgetItem* cell = grid->item(row, col);
                if (!cell || grid->columnWidth(col) == 0) continue;
                const QVariant font = cell->data(Qt::FontRole);
                sizes.push_back({grid->objectName().toStdString() + " cell",
                                 font.isValid() ? font.value<QFont>().pointSizeF()
                                                : grid->font().pointSizeF()});
                const int horizontal = cell->textAlignment() & Qt::AlignHorizontal_Mask;
                ++alignments[horizontal == 0 ? int(Qt::AlignLeft) : horizontal];
            }
        }
        if (alignments.size() > 1)
            faults.push_back("alignment: " + grid->objectName().toStdString());
    }
    std::map<double, int> counts;
    for (const auto& [name, size] : sizes) ++counts[size];
    double usual = 0;
    int most = 0;
    for (const auto& [size, count] : counts)
        if (count > most) most = count, usual = size;
    for (const auto& [name, size] : sizes)
        if (size != usual) faults.push_back("font size: " + name + " " + std::to_string(size));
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
