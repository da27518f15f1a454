#include "platform/Process.h"

#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;

// The program file: a bare name is looked up in the working folder, then in PATH;
// a path is taken relative to our current folder.
std::string resolveProgram(const std::string& program, const std::string& workingFolder) {
    if (program.find('/') != std::string::npos) return fs::absolute(program).string();
    const fs::path local =
        fs::path(workingFolder.empty() ? fs::current_path() : fs::path(workingFolder)) / program;
    std::error_code error;
    if (fs::is_regular_file(local, error)) return fs::absolute(local).string();
    return program;
}

// A process that has ended but is not yet reaped counts as ended.
bool isZombie(std::int64_t id) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string content;
    if (!std::getline(stat, content)) return false;
    const size_t paren = content.rfind(')');
    return paren != std::string::npos && paren + 2 < content.size() && content[paren + 2] == 'Z';
}

}  // namespace

bool Process::start(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder, WindowMode) {
    // Window modes have no meaning for the console engines; the desktop programs
    // start shown.
    id_ = 0;
    QStringList args;
    for (const std::string& argument : arguments) args << QString::fromStdString(argument);
    QProcess process;
    process.setProgram(QString::fromStdString(resolveProgram(program, workingFolder)));
    process.setArguments(args);
    if (!workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(workingFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    id_ = pid;
    return true;
}

bool Process::isRunning() const { return isProcessRunning(id_); }
bool Process::end() { return endProcess(id_); }

bool isProcessRunning(std::int64_t id) {
    if (id <= 0) return false;
    if (::kill(pid_t(id), 0) != 0 && errno != EPERM) return false;
    return !isZombie(id);
}

bool endProcess(std::int64_t id) {
    if (id <= 0 || !isProcessRunning(id)) return false;
    return ::kill(pid_t(id), SIGKILL) == 0;
}

WaitResult waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                     Process* process, std::chrono::milliseconds interval) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    auto check = [&]() -> std::optional<WaitResult> {
        if (condition && condition()) return WaitResult::ConditionMet;
        if (process && !process->isRunning()) {
            // The program may have met the condition just before it ended.
            return condition && condition() ? WaitResult::ConditionMet : WaitResult::ProcessExited;
        }
        if (Clock::now() >= deadline) return WaitResult::TimedOut;
        return std::nullopt;
    };

    std::optional<WaitResult> result = check();
    if (!result && QCoreApplication::instance()) {
        // A local loop keeps the windows painted; their input waits until we return.
        QEventLoop loop;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            result = check();
            if (result) loop.quit();
        });
        timer.start(int(interval.count()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    while (!result) {
        std::this_thread::sleep_for(interval);
        result = check();
    }
    if (*result == WaitResult::TimedOut && process) process->end();
    return *result;
}

std::string blanksToQuestionMarks(const std::string& path) {
    std::string result = path;
    for (char& c : result) {
        if (c == ' ') c = '?';
    }
    return result;
}

}  // namespace torvel::platform
