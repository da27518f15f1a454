#include "platform/Application.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <new>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/TestSteps.h"
#include "platform/Twips.h"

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

int runProgram(Form& mainWindow) {
    // Unloading hides the window; a hidden window would not end the loop on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        &mainWindow, &Form::unloaded, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    std::function<void()> wayOut = [] {};
    if (const char* name = std::getenv("TORVEL_TEST_CLICK"); name && *name) {
        const QString button = QString::fromUtf8(name);
        wayOut = [&mainWindow, button] {
            if (auto* knopf = mainWindow.findChild<QAbstractButton*>(button))
                knopf->click();
            else if (button == QLatin1String("close"))
                mainWindow.close();
        };
    }
    // The smoke run takes its steps first, then the way out.
    if (std::getenv("TORVEL_TEST_STEPS"))
        runTestSteps(&mainWindow, wayOut);
    else
        QTimer::singleShot(0, &mainWindow, wayOut);
    mainWindow.show();
    return QApplication::exec();
}

namespace {
std::optional<int> screenWidthOverride;
}

int screenWidthTwips() {
    if (screenWidthOverride) return *screenWidthOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 0;
}

void setScreenWidthTwips(std::optional<int> twips) { screenWidthOverride = twips; }

}  // namespace torvel::platform
