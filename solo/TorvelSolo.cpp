// TorvelSolo: the single-girder project program, started by the launcher.
#include "platform/Application.h"
#include "project/pages/Programmlauf.h"
#include "solo/EProjekt.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    torvel::solo::EProjekt fenster;
    if (!fenster.laden()) return 0;
    return torvel::project::projektprogrammlaufen(fenster);
}
