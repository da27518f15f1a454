// TorvelStore: the component database editor, started by the launcher.
#include <QScreen>

#include "database/Datenbank.h"
#include "platform/Application.h"
#include "platform/Twips.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    // The white backdrop behind the window, over the whole screen.
    QWidget form6(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    form6.setGeometry(bildschirm.adjusted(0, 0, 0, -torvel::platform::twipsToPixels(100)));
    form6.setStyleSheet(QStringLiteral("background-color: white;"));
    form6.setEnabled(false);
    form6.show();

    torvel::database::Datenbank fenster;
    if (!fenster.laden()) return 0;
    fenster.move(bildschirm.center() - fenster.rect().center());
    return torvel::platform::runProgram(fenster);
}
