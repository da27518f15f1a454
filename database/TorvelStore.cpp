// TorvelStore: the component database editor, started by the launcher.
#include <QScreen>

#include "common/form6.h"
#include "database/Datenbank.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    // The white backdrop behind the window, over the whole screen.
    torvel::common::form6 hintergrund(Qt::white);
    hintergrund.laden();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();

    torvel::database::Datenbank fenster;
    if (!fenster.laden()) return 0;
    fenster.move(bildschirm.center() - fenster.rect().center());
    return torvel::platform::runProgram(fenster);
}
