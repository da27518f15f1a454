// TorvelCodex: the design-rules editor, started by the launcher.
#include <QScreen>

#include "platform/Application.h"
#include "platform/Twips.h"
#include "rules/Regeln.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    // A plain backdrop covers the screen behind the editor.
    QWidget form6(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    form6.setEnabled(false);
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    form6.setGeometry(bildschirm.x(), bildschirm.y(), bildschirm.width(),
                      bildschirm.height() - torvel::platform::twipsToPixels(100));
    form6.show();
    torvel::rules::Regeln fenster;
    if (!fenster.laden()) return 0;
    fenster.move(bildschirm.center() - fenster.rect().center());
    return torvel::platform::runProgram(fenster);
}
