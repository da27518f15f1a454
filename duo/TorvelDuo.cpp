// TorvelDuo: the double-girder project program, started by the launcher.
#include "duo/ZProjekt.h"
#include "platform/Application.h"
#include "project/pages/Programmlauf.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    torvel::duo::ZProjekt fenster;
    if (!fenster.laden()) return 0;
    return torvel::project::projektprogrammlaufen(fenster);
}
