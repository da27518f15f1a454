#include "platform/Application.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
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

// A press of the left mouse button at the control's centre, as a person gives it: the focus
// moves to the control, then the button goes down and up.
void pressWithMouse(QWidget* control) {
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(control, &up);
}

namespace {

// The shown and enabled control of that object name: the main window's own first, then one in
// any window of the program (the page windows carry copies of the main window's button row).
QWidget* shownControl(const Form& mainWindow, const QString& name) {
    for (QWidget* widget : mainWindow.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly))
        if (widget->isVisible() && widget->isEnabled()) return widget;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->objectName() == name && widget->isVisible() && widget->isEnabled())
            return widget;
    return nullptr;
}

// Presses the controls named in turn, each once it is shown and the press before has returned
// (a press that waits for an engine runs a loop of its own, in which this one holds still).
void pressInTurn(Form& mainWindow, const QStringList& names) {
    auto* timer = new QTimer(&mainWindow);
    auto next = std::make_shared<qsizetype>(0);
    auto busy = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, &mainWindow, [&mainWindow, names, timer, next, busy] {
        if (*busy) return;
        if (*next >= names.size()) return timer->stop();
        const QString& name = names[*next];
        QWidget* control =
            name == QLatin1String("close") ? nullptr : shownControl(mainWindow, name);
        if (!control && name != QLatin1String("close")) return;
        ++*next;
        *busy = true;
        if (control)
            pressWithMouse(control);
        else
            mainWindow.close();
        *busy = false;
    });
    timer->start(50);
}

}  // namespace

int runProgram(Form& mainWindow) {
    // Unloading hides the window; a hidden window would not end the loop on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        &mainWindow, &Form::unloaded, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    std::function<void()> presses = [] {};
    if (const char* names = std::getenv("TORVEL_TEST_CLICK"); names && *names) {
        const QStringList list = QString::fromUtf8(names).split(u';', Qt::SkipEmptyParts);
        presses = [&mainWindow, list] { pressInTurn(mainWindow, list); };
    }
    // The smoke run takes its steps first, then the presses.
    if (std::getenv("TORVEL_TEST_STEPS"))
        runTestSteps(&mainWindow, presses);
    else
        presses();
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
