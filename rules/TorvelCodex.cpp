// TorvelCodex: the design-rules editor, started by the launcher.
#include <QApplication>

#include "rules/Regeln.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    torvel::rules::Regeln fenster;
    if (!fenster.laden()) return 0;
    fenster.show();
    return QApplication::exec();
}
