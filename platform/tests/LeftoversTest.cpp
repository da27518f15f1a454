#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Application.h"
#include "platform/Leftovers.h"
#include "platform/Process.h"
#include "platform/tests/EndedProcess.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder with the ids of a process that has ended and of one that runs.
class Leftovers : public ::testing::Test {
  protected:
    void SetUp() override {
        dead = std::to_string(test::endedProcessId());
        ASSERT_NE(dead, "0");
        ASSERT_TRUE(running.start(PLATFORM_TEST_HELPER, {"sleep", "30000"}, {}));
        live = std::to_string(running.id());
    }
    void TearDown() override { running.end(); }

    void file(const std::string& name) { std::ofstream(base / name) << "x"; }
    void folder(const std::string& name) {
        fs::create_directory(base / name);
        std::ofstream(base / name / "1.bmp") << "x";
    }
    // Whether each name is still there.
    std::map<std::string, bool> left(const std::vector<std::string>& names) const {
        std::map<std::string, bool> result;
        for (const std::string& name : names)
            result[name] = fs::symlink_status(base / name).type() != fs::file_type::not_found;
        return result;
    }

    QTemporaryDir dir;
    const fs::path base = dir.path().toStdString();
    Process running;
    std::string dead, live;
    const std::string own = std::to_string(::getpid());
};

TEST_F(Leftovers, OnlyFoldersOfTheProgramWhoseProcessEndedGo) {
    const std::map<std::string, bool> expected = {
        {"torvel-TorvelDuo-" + dead + "-aB3xYz", false},
        {"torvel-TorvelDuo-" + live + "-aB3xYz", true},
        {"torvel-TorvelDuo-" + own + "-aB3xYz", true},
        {"torvel-TorvelSolo-" + dead + "-aB3xYz", true},  // another program's
        {"torvel-aB3xYz", true},                          // older naming: whose is unknown
        {"torvel-TorvelDuo-" + dead + "-aB3x", true},     // not our template
        {"torvel-TorvelDuo-" + dead + "x-aB3xYz", true},
        {"torvel-TorvelDuo-99999999999-aB3xYz", true},   // no process has that id
        {"torvel-TorvelDuo-" + dead + "-file01", true},  // a file, not a folder
        {"torvel-TorvelDuo-" + dead + "-link01", true},  // a link is not followed
        {"Ziel", true},
    };
    for (const auto& [name, stays] : expected) folder(name);
    fs::remove_all(base / ("torvel-TorvelDuo-" + dead + "-file01"));
    file("torvel-TorvelDuo-" + dead + "-file01");
    fs::remove_all(base / ("torvel-TorvelDuo-" + dead + "-link01"));
    fs::create_directory_symlink(base / "Ziel", base / ("torvel-TorvelDuo-" + dead + "-link01"));

    removeAbandonedPrivateFolders(base, "TorvelDuo");
    std::vector<std::string> names;
    for (const auto& [name, stays] : expected) names.push_back(name);
    EXPECT_EQ(left(names), expected);
    EXPECT_TRUE(fs::exists(base / "Ziel" / "1.bmp"));
}

// The template names this process: QTemporaryDir makes a folder that stays while we run and
// goes, named after an ended process, as a killed program's would.
TEST_F(Leftovers, TheTemplateNamesOurProcess) {
    const std::string muster = privateFolderTemplate(base, "TorvelDuo");
    EXPECT_EQ(fs::path(muster).filename().string(), "torvel-TorvelDuo-" + own + "-XXXXXX");
    QTemporaryDir ours(QString::fromStdString(muster));
    ASSERT_TRUE(ours.isValid());
    ours.setAutoRemove(false);
    const fs::path folder = ours.path().toStdString();
    removeAbandonedPrivateFolders(base, "TorvelDuo");
    ASSERT_TRUE(fs::is_directory(folder));
    std::string killed = folder.filename().string();
    killed.replace(killed.find(own), own.size(), dead);
    fs::rename(folder, base / killed);
    removeAbandonedPrivateFolders(base, "TorvelDuo");
    EXPECT_FALSE(fs::exists(base / killed));
}

TEST_F(Leftovers, OnlyTemporariesOfSavesWhoseProcessEndedGo) {
    std::map<std::string, bool> expected = {
        {"Girder.tmp" + dead + "-0", false},
        {"Übergabe0.dat.tmp" + dead + "-17", false},
        {"Girder.tmp" + live + "-0", true},
        {"Girder.tmp" + own + "-3", true},
        {"Girder", true},
        {"handle.tmp", true},
        {"Girder.tmp" + dead, true},
        {"Girder.tmp99999999999-1", true},
    };
    fs::create_directory(base / "ZKatze");
    expected["ZKatze/Katze1.tmp" + dead + "-2"] = false;
    for (const auto& [name, stays] : expected) file(name);
    folder("Stab.tmp" + dead + "-1");  // a folder is no temporary

    removeAbandonedTemporaries(base);
    std::vector<std::string> names;
    for (const auto& [name, stays] : expected) names.push_back(name);
    EXPECT_EQ(left(names), expected);
    EXPECT_TRUE(fs::exists(base / ("Stab.tmp" + dead + "-1") / "1.bmp"));
}

// Run as root, the files of another user are there to be met: they stay.
TEST_F(Leftovers, AnotherUsersLeftoversStay) {
    if (::getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string fremdordner = "torvel-TorvelDuo-" + dead + "-aB3xYz";
    const std::string fremddatei = "Girder.tmp" + dead + "-0";
    folder(fremdordner);
    file(fremddatei);
    ASSERT_EQ(::lchown((base / fremdordner).c_str(), 65534, 65534), 0);
    ASSERT_EQ(::lchown((base / fremddatei).c_str(), 65534, 65534), 0);
    removeAbandonedPrivateFolders(base, "TorvelDuo");
    removeAbandonedTemporaries(base);
    EXPECT_TRUE(fs::exists(base / fremdordner));
    EXPECT_TRUE(fs::exists(base / fremddatei));
}

}  // namespace
}  // namespace torvel::platform
