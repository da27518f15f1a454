#pragma once
// The Qt application object: one for code that needs one (fonts, widgets) without a main window
// loop of its own, such as tests, and the event loop of a program around its main window.

namespace torvel::platform {

class Form;

// Creates a QApplication when none exists yet; it lives until the program ends.
void ensureApplication();

// Shows the program's main window and runs the event loop until that window is unloaded, by its
// way out or by its close box. Other windows (a backdrop, a hidden preview) do not keep the
// program alive. Returns the loop's exit code.
//
// For the process-end tests: with the environment variable TORVEL_TEST_CLICK set to the object
// name of a button of the main window (for example "tastenreihe(9)"), that button is clicked once
// the loop runs; "close" closes the window as its close box does.
int runProgram(Form& mainWindow);

}  // namespace torvel::platform
