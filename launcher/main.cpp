// TorvelHub: the launcher.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "launcher/TORVEL.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

int main(int argc, char** argv) {
    torvel::platform::Application app(argc, argv);
    app.setApplicationName("TORVEL");

    // form6: a borderless backdrop behind the launcher, the screen's width, 100 twips short of
    // its height.
    QWidget form6(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        form6.setGeometry(r.x(), r.y(), r.width(),
                          r.height() - torvel::platform::twipsToPixels(100));
    }
    form6.setEnabled(false);
    form6.show();

    torvel::launcher::TORVEL fenster;
    try {
        fenster.Form_Load();
    } catch (const std::exception& e) {
        // The data folder tree cannot be set up: nothing to work with.
        torvel::platform::dialogs().msgBox(e.what(), torvel::platform::vbCritical);
        return 1;
    }
    if (fenster.beendet()) return 0;
    // Every way out unloads the window, and that ends the program with its backdrop.
    return torvel::platform::runProgram(fenster);
}
