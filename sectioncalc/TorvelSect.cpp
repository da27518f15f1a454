// TorvelSect: the stand-alone section calculator, started by the launcher.
#include "platform/Application.h"
#include "sectioncalc/NurQuerschnitt.h"

int main(int argc, char* argv[]) {
    torvel::platform::Application anwendung(argc, argv);
    torvel::sectioncalc::NurQuerschnitt fenster;
    if (!fenster.laden()) return 0;
    return torvel::platform::runProgram(fenster);
}
