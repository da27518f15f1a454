#pragma once
// For the smoke run under a real X server: a program started with the environment variable
// TORVEL_TEST_STEPS presses the buttons it lists once its loop runs, opens the list of every
// shown combo box that has entries after each press and closes it again, and writes what happened
// into the file TORVEL_TEST_RECORD names. Every box the program brings up meanwhile is recorded
// there and answered as Escape answers it, so that no box waits for a person. Users never set
// these.
//
// Steps are separated by ";", each "button" (a button of the main window) or "window/button"
// (a button of the shown window of that object name); a step that begins with "?" is taken only
// when its button is shown (a "Verwerfen" that only a page with changes shows). Four steps
// are no buttons: "close" or "window/close" closes that window as its close box does,
// "list=N" or "window/list=N" chooses entry N of that shown list as the arrow keys do, "yes"
// answers the next question Yes, and "wait" holds until the file named by TORVEL_TEST_RECORD
// with ".go" appended exists. The record has one line per event:
//   step <step>           the button was pressed (an optional step without its "?")
//   missing <step>        no such shown, enabled button or list, or no such entry
//   popup <window>/<list> open | shut     the list opened by a click, or did not
//   layout <window> <fault>  a layout fault of a shown window (platform/LayoutFaults.h), once;
//                         "list: <list> "<entry>"" for the first entry a list cuts
//   box <text>            a message box, question box, input box or chooser
//   done                  every step was taken
// With TORVEL_TEST_SHOTS set to a folder, a picture of every shown window is saved there at
// the start and after each button, for a person to look at.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace torvel::platform {

std::vector<std::string> parseTestSteps(const std::string& steps);

// Runs the steps on the event loop, one at a time, then calls `done`. Does nothing without
// TORVEL_TEST_STEPS.
void runTestSteps(QWidget* mainWindow, std::function<void()> done);

}  // namespace torvel::platform
