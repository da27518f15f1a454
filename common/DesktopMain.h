#pragma once
// The main of every desktop program: the application, the backdrop where the program has one,
// the main window's start and its event loop until it is unloaded.
#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "common/Hintergrundfenster.h"
#include "platform/Application.h"

namespace torvel::common {

// The backdrop main lays behind the main window, which then stands centred on the screen.
enum class Hintergrund {
    keiner,           // none, or the window lays its own
    fensterfarbe,     // in the desktop's window colour, before the window is made
    weiß,             // white, before the window is made
    weißnachdemstart  // white, once the window has started
};

// A window that does not start (no hand-over, a lock held elsewhere) ends the program at once.
template <class Hauptfenster>
int desktopprogramm(int argc, char* argv[], Hintergrund art) {
    platform::Application anwendung(argc, argv);
    std::optional<form6> hintergrund;
    const auto auslegen = [&hintergrund](const QColor& farbe) {
        hintergrund.emplace(farbe);
        hintergrund->laden();
    };
    if (art == Hintergrund::fensterfarbe) auslegen(QColor());
    if (art == Hintergrund::weiß) auslegen(Qt::white);
    Hauptfenster fenster;
    if (!fenster.laden()) return 0;
    if (art == Hintergrund::weißnachdemstart) auslegen(Qt::white);
    if (art != Hintergrund::keiner) {
        const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
        fenster.move(bildschirm.center() - fenster.rect().center());
    }
    return platform::runProgram(fenster);
}

}  // namespace torvel::common
