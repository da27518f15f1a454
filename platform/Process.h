#pragma once
// Starting other programs (never through a shell), asking whether they still
// run, ending them, and waiting for them while the window stays alive.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvel::platform {

enum class WindowMode { Normal, Hidden, Minimized };

// A started program, known by its process id (the system's task id). The
// program runs on when the object goes; once it ends it is reaped, never left a
// zombie.
class Process {
  public:
    Process() = default;
    explicit Process(std::int64_t id) : id_(id) {}

    // Starts the program with its arguments in the given current folder (empty:
    // ours). A program name without "/" is looked up in that folder first, then
    // in PATH. False when it could not be started; the id is then 0.
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder = {}, WindowMode mode = WindowMode::Normal);

    std::int64_t id() const { return id_; }
    bool isRunning() const;
    // Ends the program; false when it could not be ended (or never ran). A program we
    // started has ended when this returns.
    bool end();
    // The exit code of a program we started, once it has ended (128 + the signal
    // for one that was killed); nothing while it runs.
    std::optional<int> exitStatus() const;

  private:
    std::int64_t id_ = 0;
};

bool isProcessRunning(std::int64_t id);
bool endProcess(std::int64_t id);

enum class WaitResult { ConditionMet, ProcessExited, TimedOut };

// Waits until the condition holds, the process has exited, or the time-out has
// passed, on a monotonic clock, checking at the interval. The windows repaint
// meanwhile; their input is held back until the wait ends. At the time-out the
// process is ended. A condition that holds when the process exits counts as met.
WaitResult waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                     Process* process = nullptr,
                     std::chrono::milliseconds interval = std::chrono::milliseconds(20));

// Path arguments of the console engines carry blanks as "?".
std::string blanksToQuestionMarks(const std::string& path);

}  // namespace torvel::platform
