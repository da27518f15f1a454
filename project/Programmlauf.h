#pragma once
// The event loop of a project program: a white backdrop over the screen, the main window
// centred on it, until the main window is unloaded.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Twips.h"

namespace torvel::project {

inline int projektprogrammlaufen(platform::Form& hauptfenster) {
    QWidget form6(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    form6.setGeometry(bildschirm.adjusted(0, 0, 0, -platform::twipsToPixels(100)));
    form6.setStyleSheet(QStringLiteral("background-color: white;"));
    form6.setEnabled(false);
    form6.show();
    hauptfenster.move(bildschirm.center() - hauptfenster.rect().center());
    return platform::runProgram(hauptfenster);
}

}  // namespace torvel::project
