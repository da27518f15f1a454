// TorvelHub: the launcher.
#include <exception>

#include "common/Hintergrundfenster.h"
#include "launcher/TORVEL.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

int main(int argc, char** argv) {
    torvel::platform::Application app(argc, argv);
    app.setApplicationName("TORVEL");

    torvel::common::form6 hintergrund;
    hintergrund.laden();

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
