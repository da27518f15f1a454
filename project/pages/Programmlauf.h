#pragma once
// The event loop of a project program: a white backdrop over the screen, the main window
// centred on it, until the main window is unloaded.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/form6.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace torvel::project {

inline int projektprogrammlaufen(platform::Form& hauptfenster) {
    common::form6 hintergrund(Qt::white);
    hintergrund.laden();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    hauptfenster.move(bildschirm.center() - hauptfenster.rect().center());
    return platform::runProgram(hauptfenster);
}

}  // namespace torvel::project
