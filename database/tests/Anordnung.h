#pragma once
// The layout check of a frame as a reader sees it: no control covers another, and every
// caption fits its label, check box or option button.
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

namespace torvel::database::test {

namespace anordnung {

struct Element {
    const QWidget* w;
    QRect r;
};

inline std::string name(const QWidget* w) {
    return w->objectName().toStdString() + " \"" +
           (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
            : qobject_cast<const QAbstractButton*>(w)
                ? qobject_cast<const QAbstractButton*>(w)->text()
                : QString())
               .toStdString() +
           "\"";
}

inline bool blatt(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTableWidget*>(w) || qobject_cast<const platform::PictureBox*>(w);
}

inline void sammeln(const QWidget* fenster, const QWidget* w, std::vector<Element>& elemente) {
    if (w != fenster && !w->isVisibleTo(fenster)) return;
    if (blatt(w)) {
        elemente.push_back({w, QRect(w->mapTo(fenster, QPoint(0, 0)), w->size())});
        return;
    }
    for (const QObject* kind : w->children()) {
        if (const auto* k = qobject_cast<const QWidget*>(kind)) sammeln(fenster, k, elemente);
    }
}

}  // namespace anordnung

// The faults of the shown controls below the given areas of a window, one line each.
inline std::vector<std::string> anordnungsfehler(const QWidget* fenster,
                                                 const std::vector<const QWidget*>& bereiche) {
    std::vector<anordnung::Element> elemente;
    for (const QWidget* b : bereiche) anordnung::sammeln(fenster, b, elemente);
    std::vector<std::string> fehler;
    for (const auto& e : elemente) {
        const bool beschriftet = qobject_cast<const QLabel*>(e.w) ||
                                 qobject_cast<const QCheckBox*>(e.w) ||
                                 qobject_cast<const QRadioButton*>(e.w);
        if (beschriftet && e.w->sizeHint().width() > e.w->width())
            fehler.push_back("cut: " + anordnung::name(e.w));
    }
    for (size_t i = 0; i < elemente.size(); ++i) {
        for (size_t j = i + 1; j < elemente.size(); ++j) {
            const QRect a = elemente[i].r.adjusted(1, 1, -1, -1);
            if (a.intersects(elemente[j].r.adjusted(1, 1, -1, -1)))
                fehler.push_back("covers: " + anordnung::name(elemente[i].w) + " / " +
                                 anordnung::name(elemente[j].w));
        }
    }
    return fehler;
}

}  // namespace torvel::database::test
