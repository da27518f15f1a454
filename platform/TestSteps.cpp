#include "platform/TestSteps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/LayoutFaults.h"

namespace torvel::platform {
namespace {

// One line a record, written at once: a program that dies leaves what it did before.
class Record {
  public:
    explicit Record(const char* path) : out_(path, std::ios::app) {}
    void line(std::string text) {
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        out_ << text << '\n';
        out_.flush();
    }

  private:
    std::ofstream out_;
};

// Records every box and answers it as Escape does: Cancel, No, or no text; after answerYes
// the next question box is answered Yes.
class RecordingDialogs : public ScriptedDialogs {
  public:
    explicit RecordingDialogs(Record& record) : record_(record) {}
    void answerYes() { yes_ = true; }
    int msgBox(const std::string& text, int style, const std::string& title) override {
        record_.line("box " + text);
        queueAnswer(answer(escapeAnswer(style)));
        return ScriptedDialogs::msgBox(text, style, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        return cancelled(prompt,
                         [&] { return ScriptedDialogs::inputBox(prompt, title, defaultText); });
    }
    std::string passwordBox(const std::string& prompt, const std::string& title) override {
        return cancelled(prompt, [&] { return ScriptedDialogs::passwordBox(prompt, title); });
    }
    std::string openFileName(const std::string& title, const std::string& folder,
                             const std::string& filter) override {
        return cancelled(title,
                         [&] { return ScriptedDialogs::openFileName(title, folder, filter); });
    }
    std::string saveFileName(const std::string& title, const std::string& path,
                             const std::string& filter) override {
        return cancelled(title, [&] { return ScriptedDialogs::saveFileName(title, path, filter); });
    }
    std::string folderName(const std::string& title, const std::string& folder) override {
        return cancelled(title, [&] { return ScriptedDialogs::folderName(title, folder); });
    }
    std::string chooseItem(const std::string& title, const std::string& prompt,
                           const std::vector<std::string>& items,
                           const std::string& current) override {
        return cancelled(
            title, [&] { return ScriptedDialogs::chooseItem(title, prompt, items, current); });
    }
    void showModal(Form& form) override {
        queueAnswer(answer(vbNo));
        ScriptedDialogs::showModal(form);
        record_.line("box " + shown().back().text);
    }

  private:
    int answer(int onEscape) {
        const int given = yes_ ? vbYes : onEscape;
        yes_ = false;
        return given;
    }
    template <class Ask>
    std::string cancelled(const std::string& text, Ask ask) {
        record_.line("box " + text);
        queueText("");
        return ask();
    }
    Record& record_;
    bool yes_ = false;
};

std::vector<Form*> shownWindows() {
    std::vector<Form*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(window); form && form->isVisible())
            windows.push_back(form);
    return windows;
}

// The main window, or for "window/..." the shown window of that name; null when not shown.
QWidget* windowOf(QWidget* mainWindow, const std::string& step) {
    const std::size_t slash = step.find('/');
    QWidget* window = mainWindow;
    if (slash != std::string::npos) {
        window = nullptr;
        for (Form* shown : shownWindows())
            if (shown->objectName().toStdString() == step.substr(0, slash)) window = shown;
    }
    return window && window->isVisible() ? window : nullptr;
}

std::string controlOf(const std::string& step) {
    const std::size_t slash = step.find('/');
    return slash == std::string::npos ? step : step.substr(slash + 1);
}

// For "list=N": focuses the shown, enabled list and moves its choice to entry N by the arrow
// keys, as a user does with the list closed; false when there is no such list or entry.
bool chooseEntry(QWidget* mainWindow, const std::string& step) {
    const std::string control = controlOf(step);
    const std::size_t equals = control.find('=');
    QWidget* window = windowOf(mainWindow, step);
    if (equals == std::string::npos || !window) return false;
    auto* list = window->findChild<QComboBox*>(QString::fromStdString(control.substr(0, equals)));
    const int entry = std::atoi(control.c_str() + equals + 1);
    if (!list || !list->isVisible() || !list->isEnabled() || entry < 0 || entry >= list->count())
        return false;
    list->setFocus();
    for (int keys = 0; keys <= list->count() && list->currentIndex() != entry; ++keys) {
        QKeyEvent key(QEvent::KeyPress, list->currentIndex() < entry ? Qt::Key_Down : Qt::Key_Up,
                      Qt::NoModifier);
        QApplication::sendEvent(list, &key);
        QApplication::processEvents();
    }
    return list->currentIndex() == entry;
}

QAbstractButton* buttonOf(QWidget* mainWindow, const std::string& step) {
    QWidget* window = windowOf(mainWindow, step);
    if (!window) return nullptr;
    const std::string name = controlOf(step);
    auto* button = window->findChild<QAbstractButton*>(QString::fromStdString(name));
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

// A click on the closed list, as the mouse gives it, and Alt+Down; each must open the list.
bool opensByMouseAndKeys(QComboBox* list) {
    // On its arrow: the middle of a list that can be typed into is its text.
    const QPoint at(std::max(list->width() - 8, list->width() / 2), list->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &release);
    QApplication::processEvents();
    const bool byMouse = list->view()->isVisible();
    list->hidePopup();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(list, &altDown);
    QApplication::processEvents();
    const bool byKeys = list->view()->isVisible();
    list->hidePopup();
    QApplication::processEvents();
    return byMouse && byKeys;
}

// A popup the window system closed again at once (a loaded X server can take the pointer grab
// from it) is tried twice more after the events have settled; a list that cannot open stays shut.
bool listOpens(QComboBox* list) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (opensByMouseAndKeys(list)) return true;
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

void openEveryList(Record& record) {
    for (Form* window : shownWindows()) {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            // A list without entries has no popup to open.
            if (!list->isVisible() || !list->isEnabled() || list->count() == 0 ||
                !window->isVisible())
                continue;
            const bool open = listOpens(list);
            record.line("popup " + window->objectName().toStdString() + "/" +
                        list->objectName().toStdString() + (open ? " open" : " shut"));
        }
    }
}

// The layout faults of every shown window, each recorded once.
void recordLayout(Record& record, std::set<std::string>& recorded) {
    for (Form* window : shownWindows()) {
        const std::string prefix = "layout " + window->objectName().toStdString() + " ";
        std::vector<std::string> faults = layoutFaults(window);
        for (std::string& fault : outsideFaults(window)) faults.push_back(std::move(fault));
        for (const std::string& fault : faults)
            if (recorded.insert(prefix + fault).second) record.line(prefix + fault);
        // A list once, with the first entry it cuts.
        for (const std::string& entry : entryFaults(window)) {
            const std::string list = prefix + "list: " + entry.substr(0, entry.find(" \""));
            if (recorded.insert(list).second) record.line(prefix + "list: " + entry);
        }
    }
}

// With TORVEL_TEST_SHOTS naming a folder: a picture of every shown window, as its user sees
// it, after each step ("<program> <window> <step number>.png").
void takeShots(int step) {
    const char* folder = std::getenv("TORVEL_TEST_SHOTS");
    if (!folder) return;
    const QString program = QCoreApplication::applicationName();
    for (Form* window : shownWindows())
        window->grab().save(QStringLiteral("%1/%2 %3 %4.png")
                                .arg(QString::fromLocal8Bit(folder), program, window->objectName())
                                .arg(step, 2, 10, QLatin1Char('0')));
}

}  // namespace

std::vector<std::string> parseTestSteps(const std::string& steps) {
    std::vector<std::string> parsed;
    std::size_t start = 0;
    while (start <= steps.size()) {
        const std::size_t end = std::min(steps.find(';', start), steps.size());
        if (end > start) parsed.push_back(steps.substr(start, end - start));
        start = end + 1;
    }
    return parsed;
}

void runTestSteps(QWidget* mainWindow, std::function<void()> done) {
    const char* steps = std::getenv("TORVEL_TEST_STEPS");
    const char* path = std::getenv("TORVEL_TEST_RECORD");
    if (!steps || !path) return;
    // Lives as long as the program: boxes may come up until it ends.
    struct Run {
        Run(const char* path, const char* steps, QWidget* main, std::function<void()> done)
            : path(path), record(path), dialogs(record), main(main), done(std::move(done)) {
            for (const std::string& step : parseTestSteps(steps)) queue.push_back(step);
        }
        void next() {
            if (queue.empty()) {
                record.line("done");
                done();
                return;
            }
            std::string step = queue.front();
            const bool optional = step.front() == '?';
            if (optional) step.erase(0, 1);
            if (step == "wait" && !std::filesystem::exists(path + ".go")) {
                QTimer::singleShot(50, main, [this] { next(); });
                return;
            }
            queue.pop_front();
            QWidget* window = windowOf(main, step);
            if (step == "wait") {
                record.line("step wait");
            } else if (step == "yes") {
                record.line("step yes");
                dialogs.answerYes();
            } else if (controlOf(step) == "close" && window) {
                record.line("step " + step);
                window->close();
            } else if (QAbstractButton* button = buttonOf(main, step)) {
                record.line("step " + step);
                button->click();
                afterStep();
            } else if (controlOf(step).find('=') != std::string::npos && chooseEntry(main, step)) {
                record.line("step " + step);
                afterStep();
            } else if (!optional) {
                record.line("missing " + step);
            }
            QTimer::singleShot(50, main, [this] { next(); });
        }
        void afterStep() {
            QApplication::processEvents();
            recordLayout(record, laidOut);
            openEveryList(record);
            takeShots(++taken);
        }
        std::string path;
        Record record;
        RecordingDialogs dialogs;
        QWidget* main;
        std::function<void()> done;
        std::deque<std::string> queue;
        std::set<std::string> laidOut;
        int taken = 0;
    };
    static Run* run = nullptr;
    if (run) return;
    run = new Run(path, steps, mainWindow, std::move(done));
    QTimer::singleShot(0, mainWindow, [] {
        recordLayout(run->record, run->laidOut);
        openEveryList(run->record);
        takeShots(0);
        QTimer::singleShot(50, run->main, [] { run->next(); });
    });
}

}  // namespace torvel::platform
