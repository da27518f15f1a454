#pragma once
// A Qt application object for code that needs one (fonts, widgets) but runs
// without a main window loop of its own, such as tests.

namespace torvel::platform {

// Creates a QApplication when none exists yet; it lives until the program ends.
void ensureApplication();

}  // namespace torvel::platform
