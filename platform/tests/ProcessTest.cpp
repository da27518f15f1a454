#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/Application.h"
#include "platform/Process.h"
#include "platform/tests/ProcessStat.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The state letter of a process ("Z" for a zombie), or empty when no such process is left.
std::string processState(std::int64_t id) {
    const auto stat = test::processStat(pid_t(id));
    return stat ? std::string(1, stat->state) : std::string();
}

// Runs the event loop until the condition holds or the time has passed.
bool spinUntil(const std::function<bool()>& condition, std::chrono::milliseconds time) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > time.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class ProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
    }
    fs::path folder(const std::string& name) {
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        fs::create_directories(path);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ProcessTest, ArgumentsWithBlanksAndUmlautsArriveUnchanged) {
    const fs::path work = folder("Ordner mit Ümlaut");
    const fs::path out = work / "Übergabe1.dat";
    const std::vector<std::string> arguments = {"record",  out.string(), "Übergabe 2.dat",
                                                "a;b & c", "$HOME",      "\"q\""};
    Process process;
    ASSERT_TRUE(process.start(PLATFORM_TEST_HELPER, arguments, work.string(), WindowMode::Hidden));
    EXPECT_GT(process.id(), 0);
    EXPECT_EQ(waitUntil([] { return false; }, 10s, &process), WaitResult::ProcessExited);
    EXPECT_EQ(linesOf(out), (std::vector<std::string>{work.string(), "Übergabe 2.dat", "a;b & c",
                                                      "$HOME", "\"q\""}));
}

TEST_F(ProcessTest, BareProgramNameIsFoundInTheWorkingFolder) {
    const fs::path exefiles = folder("exefiles");
    fs::copy_file(PLATFORM_TEST_HELPER, exefiles / "TORVELCALC");
    const fs::path out = exefiles / "out";
    Process process;
    ASSERT_TRUE(process.start("TORVELCALC", {"record", out.string(), "x"}, exefiles.string()));
    waitUntil([&] { return fs::exists(out); }, 10s, &process);
    EXPECT_EQ(linesOf(out).back(), "x");
    Process missing;
    EXPECT_FALSE(missing.start("KEINPROGRAMM", {}, exefiles.string()));
    EXPECT_EQ(missing.id(), 0);
    EXPECT_FALSE(missing.isRunning());
}

TEST_F(ProcessTest, WaitEndsWhenTheOrderFileDisappears) {
    const fs::path order = folder("user") / "Übergabe2.dat";
    std::ofstream(order) << "1\n";
    Process engine;
    ASSERT_TRUE(engine.start(PLATFORM_TEST_HELPER, {"delete", "100", order.string()}, {}));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitUntil([&] { return !fs::exists(order); }, 10s, &engine),
              WaitResult::ConditionMet);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(engine.isRunning());
    EXPECT_TRUE(engine.end());
    // Ended and gone at once, not still running nor left as a zombie.
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(engine.id())));
    EXPECT_FALSE(engine.isRunning());
    EXPECT_FALSE(engine.end());
    EXPECT_EQ(waitUntil([] { return false; }, 5s, &engine), WaitResult::ProcessExited);
}

// An engine that takes its order and ends a little later, while nobody asks about it any
// more, is reaped by the event loop at once and keeps its exit status for a later question.
TEST_F(ProcessTest, AProgramThatEndsAfterTheWaitIsReapedAtOnce) {
    const fs::path started = folder("user") / "started";
    Process engine;
    ASSERT_TRUE(engine.start(PLATFORM_TEST_HELPER, {"sleep", "200", started.string()}, {}));
    ASSERT_EQ(waitUntil([&] { return fs::exists(started); }, 10s, &engine),
              WaitResult::ConditionMet);
    EXPECT_EQ(engine.exitStatus(), std::nullopt);
    EXPECT_TRUE(spinUntil([&] { return processState(engine.id()).empty(); }, 5s))
        << "state " << processState(engine.id());
    EXPECT_EQ(engine.exitStatus(), 0);
    EXPECT_FALSE(engine.isRunning());
}

TEST_F(ProcessTest, ExitStatusIsKeptForTheCaller) {
    Process failed;
    ASSERT_TRUE(failed.start(PLATFORM_TEST_HELPER, {"exit", "3"}, {}));
    EXPECT_EQ(waitUntil([] { return false; }, 10s, &failed), WaitResult::ProcessExited);
    EXPECT_EQ(failed.exitStatus(), 3);
    EXPECT_EQ(failed.exitStatus(), 3);
    Process killed;
    ASSERT_TRUE(killed.start(PLATFORM_TEST_HELPER, {"sleep", "30000"}, {}));
    EXPECT_TRUE(killed.end());
    EXPECT_EQ(killed.exitStatus(), 128 + SIGKILL);
    EXPECT_EQ(Process().exitStatus(), std::nullopt);
}

// Without an event loop to tell of its end, an ended child goes at the next start.
TEST_F(ProcessTest, AChildEndedWithoutTheLoopGoesAtTheNextStart) {
    Process first;
    ASSERT_TRUE(first.start(PLATFORM_TEST_HELPER, {"exit", "0"}, {}));
    QElapsedTimer clock;
    clock.start();
    while (processState(first.id()) != "Z" && clock.elapsed() < 5000)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(processState(first.id()), "Z");
    Process second;
    ASSERT_TRUE(second.start(PLATFORM_TEST_HELPER, {"exit", "0"}, {}));
    EXPECT_EQ(processState(first.id()), "");
    EXPECT_EQ(first.exitStatus(), 0);
    EXPECT_EQ(waitUntil([] { return false; }, 10s, &second), WaitResult::ProcessExited);
}

TEST_F(ProcessTest, WaitEndsAtOnceWhenTheProgramHasExited) {
    const fs::path order = folder("user") / "Übergabe2.dat";
    std::ofstream(order) << "1\n";
    Process crashed;
    ASSERT_TRUE(crashed.start(PLATFORM_TEST_HELPER, {"sleep", "50"}, {}));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitUntil([&] { return !fs::exists(order); }, 20s, &crashed),
              WaitResult::ProcessExited);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(ProcessTest, TimeOutEndsTheProgram) {
    Process stuck;
    ASSERT_TRUE(stuck.start(PLATFORM_TEST_HELPER, {"sleep", "30000"}, {}));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitUntil([] { return false; }, 300ms, &stuck), WaitResult::TimedOut);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(waitUntil([] { return false; }, 5s, &stuck), WaitResult::ProcessExited);
    EXPECT_FALSE(stuck.isRunning());
    EXPECT_FALSE(stuck.end());
}

TEST_F(ProcessTest, WaitWithoutProgramEndsOnConditionOrTimeOut) {
    int polls = 0;
    EXPECT_EQ(waitUntil([&] { return ++polls == 3; }, 5s), WaitResult::ConditionMet);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(waitUntil([] { return false; }, 50ms), WaitResult::TimedOut);
}

TEST(ProcessNames, BlanksBecomeQuestionMarks) {
    EXPECT_EQ(blanksToQuestionMarks("/home/Max Müller/Torvel Daten/Übergabe2.dat"),
              "/home/Max?Müller/Torvel?Daten/Übergabe2.dat");
}

}  // namespace
}  // namespace torvel::platform
