#pragma once
// The layout check of a window as a reader sees it: no shown control covers another, and
// every caption fits its label, check box or option button; every entry of a shown list fits
// its box; value boxes and grid cells alike in font size and grid cells alike in alignment.
// For printouts: no printed text runs into the next one on its line or off the page.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/RecorderOutput.h"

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

// The entries of the shown combo boxes and list boxes of a window that are wider than the box
// shows them, "name "entry"" each: a chosen entry is read in the closed box.
inline std::vector<std::string> entryFaults(const QWidget* window) {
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

// The printed texts that run into the next text on their line or beyond the right edge of the
// page, ""text" / "next"" or ""text" / page" each. Texts share a line when they share most of
// their height.
inline std::vector<std::string> printFaults(const RecorderOutput& printout) {
    struct Text {
        const DrawOp* op;
        double left, right, top, bottom;
    };
    RecorderOutput measure;
    std::vector<Text> texts;
    for (const DrawOp& op : printout.ops()) {
        // Blanks take no room a reader sees.
        const size_t last = op.text.find_last_not_of(' ');
        if (op.kind != DrawOp::Kind::Text || last == std::string::npos) continue;
        measure.setFontName(op.fontName);
        measure.setFontSize(op.fontSize);
        measure.setFontBold(op.bold);
        measure.setFontItalic(op.italic);
        texts.push_back({&op, op.pageX, op.pageX + measure.TextWidth(op.text.substr(0, last + 1)),
                         op.pageY, op.pageY + measure.TextHeight(op.text)});
    }
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) {
        return a.op->page != b.op->page ? a.op->page < b.op->page : a.left < b.left;
    });
    // Texts within a tenth of a millimetre still read apart.
    constexpr double slack = 0.1;
    const auto quoted = [](const DrawOp* op) { return "\"" + op->text + "\""; };
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& a = texts[i];
        if (a.right > printout.PageWidth() + slack) faults.push_back(quoted(a.op) + " / page");
        for (size_t j = i + 1; j < texts.size() && texts[j].op->page == a.op->page; ++j) {
            const Text& b = texts[j];
            if (b.left >= a.right - slack) break;
            const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (shared > 0.5 * std::min(a.bottom - a.top, b.bottom - b.top))
                faults.push_back(quoted(a.op) + " / " + quoted(b.op));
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
