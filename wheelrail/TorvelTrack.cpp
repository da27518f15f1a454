// TorvelTrack: the stand-alone wheel/rail contact calculator, started by the launcher.
#include "platform/Application.h"
#include "wheelrail/RadSchiene.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    torvel::wheelrail::RadSchiene fenster;
    if (!fenster.laden()) return 0;
    return torvel::platform::runProgram(fenster);
}
