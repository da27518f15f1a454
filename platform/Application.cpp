#include "platform/Application.h"

#include <new>

#include "platform/Dialogs.h"

namespace torvel::platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // The box runs its own event loop, which passes through here again.
        try {
            dialogs().msgBox(failureMessage(e), vbCritical);
        } catch (const std::exception&) {
        }
        return false;
    }
}

std::string Application::failureMessage(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "Nicht genug Speicher: der Vorgang wurde abgebrochen.";
    return std::string("Der Vorgang wurde abgebrochen: ") + e.what();
}

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "torvel";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own objects may still refer to it while the program ends.
    new Application(argc, argv);
}

}  // namespace torvel::platform
