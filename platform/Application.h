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
// names of controls separated by ";" (for example "tastenreihe(51);Ansichtstaste"), each is
// pressed with the mouse in turn once it is shown and the press before has returned; "close"
// closes the main window as its close box does. A control of the main window itself goes before
// one of a page window of the same name.
// With TORVEL_TEST_STEPS (platform/TestSteps.h) the steps run first, then those presses.
int runProgram(Form& mainWindow);

// A press of the left mouse button at the control's centre, as a person gives it: the focus
// moves to the control, then the button goes down and up.
void pressWithMouse(QWidget* control);

}  // namespace torvel::platform
