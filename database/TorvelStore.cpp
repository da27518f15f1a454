// TorvelStore: the component database editor, started by the launcher.
#include <QApplication>

#include "database/Datenbank.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    torvel::database::Datenbank fenster;
    if (!fenster.laden()) return 0;
    fenster.show();
    return QApplication::exec();
}
