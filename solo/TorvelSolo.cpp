// TorvelSolo: the single-girder project program, started by the launcher.
#include <QApplication>
#include <QScreen>

#include "platform/Twips.h"
#include "solo/EProjekt.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The white backdrop behind the window, over the whole screen.
    QWidget form6(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    form6.setGeometry(bildschirm.adjusted(0, 0, 0, -torvel::platform::twipsToPixels(100)));
    form6.setStyleSheet(QStringLiteral("background-color: white;"));
    form6.setEnabled(false);
    form6.show();

    torvel::solo::EProjekt fenster;
    if (!fenster.laden()) return 0;
    fenster.move(bildschirm.center() - fenster.rect().center());
    fenster.show();
    return QApplication::exec();
}
