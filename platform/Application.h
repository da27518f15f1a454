#pragma once
// The Qt application object of every Torvel program and the event loop around its main window.
// Its event boundary keeps an exception from leaving a window handler: the user sees a message
// and the window stays usable.

#include <QApplication>
#include <string>

namespace torvel::platform {

class Form;

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    // Delivers the event; an exception from its handler ends only that handler.
    bool notify(QObject* receiver, QEvent* event) override;

    // The message shown for an exception that reached the event boundary.
    static std::string failureMessage(const std::exception& e);
};

// Creates an Application when no application object exists yet (tests, code that needs fonts or
// widgets without a loop of its own); it lives until the program ends.
void ensureApplication();

// Shows the program's main window and runs the event loop until that window is unloaded, by its
// way out or by its close box. Other windows (a backdrop, a hidden preview) do not keep the
// program alive. Returns the loop's exit code.
//
// For the process-end tests: with the environment variable TORVEL_TEST_CLICK set to the object
// name of a button of the main window (for example "tastenreihe(9)"), that button is clicked once
// the loop runs; "close" closes the window as its close box does. Several names joined by ";"
// are pressed in that order, a moment apart (a button of the main window itself before one of
// a page window of the same name).
int runProgram(Form& mainWindow);

}  // namespace torvel::platform
