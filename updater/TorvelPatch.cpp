// TorvelPatch: the updater, started by the launcher's "Updates laden" in <install>/exefiles.
#include "platform/Application.h"
#include "updater/Update1.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    torvel::updater::Update1 fenster;
    if (!fenster.laden()) return 0;
    return torvel::platform::runProgram(fenster);
}
