// TorvelCodex: the design-rules editor, started by the launcher.
#include <QScreen>

#include "common/form6.h"
#include "platform/Application.h"
#include "rules/Regeln.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    // A plain backdrop covers the screen behind the editor.
    torvel::common::form6 hintergrund;
    hintergrund.laden();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    torvel::rules::Regeln fenster;
    if (!fenster.laden()) return 0;
    fenster.move(bildschirm.center() - fenster.rect().center());
    return torvel::platform::runProgram(fenster);
}
