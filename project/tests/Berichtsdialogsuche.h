#pragma once
// The report window a project program shows, found among the top-level windows.
#include <QApplication>
#include <QWidget>

#include "project/pages/Berichtsdialog.h"

namespace torvel::project::test {

// The report window shown, or null.
inline Berichtsdialog* berichtsdialog() {
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Berichtsdialog*>(fenster); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace torvel::project::test
