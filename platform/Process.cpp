#include "platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

extern char** environ;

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

// The exit status as a caller reads it: the exit code, or 128 + the signal that ended it.
int exitStatusOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Our started programs stay our children until they are reaped here, so that an
// id never names another program that got the number after ours ended. A child is
// reaped as soon as it ends, so that none stays a zombie; its exit status is kept
// for a caller that asks later. Only our own ids are waited for: Qt's QProcess
// reaps its children itself.
class Children {
  public:
    void started(pid_t id) {
        std::lock_guard lock(mutex_);
        running_.insert(id);
        ended_.erase(id);
        // Children that ended unnoticed (no event loop to tell us) go now.
        for (auto it = running_.begin(); it != running_.end();)
            it = *it != id && reapLocked(*it) ? running_.erase(it) : std::next(it);
    }
    // Reaps the child when it has ended; true then.
    bool reap(pid_t id) {
        std::lock_guard lock(mutex_);
        if (!running_.count(id) || !reapLocked(id)) return false;
        running_.erase(id);
        return true;
    }
    // Running, ended, or nullopt for a process we did not start.
    std::optional<bool> isRunning(pid_t id) {
        std::lock_guard lock(mutex_);
        if (ended_.count(id)) return false;
        if (!running_.count(id)) return std::nullopt;
        if (!reapLocked(id)) return true;
        running_.erase(id);
        return false;
    }
    std::optional<int> exitStatus(pid_t id) {
        reap(id);
        std::lock_guard lock(mutex_);
        const auto it = ended_.find(id);
        if (it == ended_.end()) return std::nullopt;
        return it->second;
    }
    // Kills a running child and reaps it, so that it has ended when this returns;
    // nullopt for a process we did not start.
    std::optional<bool> end(pid_t id) {
        std::lock_guard lock(mutex_);
        if (ended_.count(id)) return false;
        if (!running_.count(id)) return std::nullopt;
        running_.erase(id);
        if (reapLocked(id)) return false;
        if (::kill(id, SIGKILL) != 0) {
            running_.insert(id);
            return false;
        }
        int status = 0;
        while (::waitpid(id, &status, 0) < 0 && errno == EINTR) {
        }
        ended_[id] = exitStatusOf(status);
        return true;
    }

  private:
    // Collects the child's status when it has ended; true then.
    bool reapLocked(pid_t id) {
        int status = 0;
        pid_t reaped = 0;
        do {
            reaped = ::waitpid(id, &status, WNOHANG);
        } while (reaped < 0 && errno == EINTR);
        if (reaped == 0) return false;
        // Reaped by someone else (reaped < 0): ended all the same, status unknown.
        ended_[id] = reaped == id ? exitStatusOf(status) : -1;
        return true;
    }

    std::mutex mutex_;
    std::set<pid_t> running_;
    std::map<pid_t, int> ended_;
};

Children& children() {
    static Children instance;
    return instance;
}

// Reaps the child from the event loop the moment it ends, when its pidfd turns
// readable. Without a loop in this thread the child is reaped when asked about,
// when ended, or at the next start.
void reapWhenEnded(pid_t id) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) return;
    const int pidfd = int(::syscall(SYS_pidfd_open, id, 0));
    if (pidfd < 0) return;
    auto* notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read, application);
    QObject::connect(notifier, &QObject::destroyed, [pidfd] { ::close(pidfd); });
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, id] {
        children().reap(id);
        notifier->setEnabled(false);
        notifier->deleteLater();
    });
}

}  // namespace

bool Process::start(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder, WindowMode) {
    // Window modes have no meaning for the console engines; the desktop programs
    // start shown.
    id_ = 0;
    const std::string file = resolveProgram(program, workingFolder);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t id = 0;
    const int failed = ::posix_spawnp(&id, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    children().started(id);
    reapWhenEnded(id);
    id_ = id;
    return true;
}

bool Process::isRunning() const { return isProcessRunning(id_); }
bool Process::end() { return endProcess(id_); }
std::optional<int> Process::exitStatus() const {
    return id_ > 0 ? children().exitStatus(pid_t(id_)) : std::nullopt;
}

bool isProcessRunning(std::int64_t id) {
    if (id <= 0) return false;
    if (std::optional<bool> ours = children().isRunning(pid_t(id))) return *ours;
    return ::kill(pid_t(id), 0) == 0 || errno == EPERM;
}

bool endProcess(std::int64_t id) {
    if (id <= 0) return false;
    if (std::optional<bool> ours = children().end(pid_t(id))) return *ours;
    if (!isProcessRunning(id)) return false;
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
