#include "platform/Application.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <new>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Screen.h"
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
    if (const char* names = std::getenv("TORVEL_TEST_CLICK"); names && *names) {
        // The presses one after another, each once the loop has run the one before.
        const QStringList buttons = QString::fromUtf8(names).split(u';', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QString button = buttons[i];
            QTimer::singleShot(static_cast<int>(i) * 300, &mainWindow, [&mainWindow, button] {
                auto* knopf = mainWindow.findChild<QAbstractButton*>(button,
                                                                     Qt::FindDirectChildrenOnly);
                if (!knopf) knopf = mainWindow.findChild<QAbstractButton*>(button);
                if (knopf)
                    knopf->click();
                else if (button == QLatin1String("close"))
                    mainWindow.close();
            });
        }
    }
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
