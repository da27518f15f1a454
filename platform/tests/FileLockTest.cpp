#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/FileLock.h"
#include "platform/Process.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileLockTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureApplication(); }
    bool hasFlockTool() const { return !QStandardPaths::findExecutable("flock").isEmpty(); }
    QTemporaryDir dir;
    const fs::path lockPath = fs::path(dir.path().toStdString()) / "handle.tmp";
};

TEST_F(FileLockTest, SecondHolderIsRefusedAndReleaseDeletesTheFile) {
    FileLock first(lockPath);
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(fs::exists(lockPath));
    FileLock second(lockPath);
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(fs::exists(lockPath));
    first.release();
    EXPECT_FALSE(fs::exists(lockPath));
    EXPECT_TRUE(second.tryLock());
}

TEST_F(FileLockTest, FileLeftBehindIsTakenOver) {
    std::ofstream(lockPath) << "";
    {
        FileLock lock(lockPath);
        EXPECT_TRUE(lock.tryLock());
    }
    EXPECT_FALSE(fs::exists(lockPath));
}

TEST_F(FileLockTest, AnotherProgramIsRefusedWhileWeHoldTheLock) {
    if (!hasFlockTool()) GTEST_SKIP() << "flock(1) not installed";
    FileLock lock(lockPath);
    ASSERT_TRUE(lock.tryLock());
    const QString path = QString::fromStdString(lockPath.string());
    EXPECT_EQ(QProcess::execute("flock", {"-n", "-E", "3", path, "true"}), 3);
    lock.release();
    EXPECT_EQ(QProcess::execute("flock", {"-n", "-E", "3", path, "true"}), 0);
}

TEST_F(FileLockTest, LockOfAnotherProgramIsNeverDeleted) {
    if (!hasFlockTool()) GTEST_SKIP() << "flock(1) not installed";
    Process holder;
    const fs::path started = fs::path(dir.path().toStdString()) / "started";
    ASSERT_TRUE(holder.start(
        "flock", {lockPath.string(), PLATFORM_TEST_HELPER, "sleep", "1500", started.string()}, {}));
    // flock(1) takes the lock before it starts the helper.
    ASSERT_EQ(waitUntil([&] { return fs::exists(started); }, 5s), WaitResult::ConditionMet);
    {
        FileLock lock(lockPath);
        EXPECT_FALSE(lock.tryLock());
    }
    EXPECT_TRUE(fs::exists(lockPath));
    ASSERT_EQ(waitUntil([] { return false; }, 10s, &holder), WaitResult::ProcessExited);
    FileLock lock(lockPath);
    EXPECT_TRUE(lock.tryLock());
}

}  // namespace
}  // namespace torvel::platform
