// TorvelTrack: the stand-alone wheel/rail contact calculator, started by the launcher.
#include <QApplication>

#include "wheelrail/RadSchiene.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    torvel::wheelrail::RadSchiene fenster;
    if (!fenster.laden()) return 0;
    return QApplication::exec();
}
