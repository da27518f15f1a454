#pragma once
// The end of an installed program as its user meets it: the real executable from the build in a
// test installation, started by the launcher's button with the hand-over file, its way out
// pressed through TORVEL_TEST_CLICK once it runs. The program is a child of the test, which
// waits for it and ends it should it stay.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPushButton>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "launcher/tests/LauncherFixture.h"
#include "platform/tests/ProcessStat.h"

namespace torvel::launcher::test {

// Our child process running the program of that name, or 0.
inline pid_t kindprozess(const std::string& name) {
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator("/proc", fehler)) {
        const pid_t id = std::atoi(eintrag.path().filename().c_str());
        if (id <= 0) continue;
        const auto stat = platform::test::processStat(id);
        if (stat && stat->parent == ::getpid() && stat->name == name) return id;
    }
    return 0;
}

// The exit status once the child has ended, or nothing when it still ran after the time; it is
// ended then.
inline std::optional<int> endeabwarten(pid_t id, std::chrono::milliseconds zeit) {
    const auto bis = std::chrono::steady_clock::now() + zeit;
    int status = 0;
    while (std::chrono::steady_clock::now() < bis) {
        if (::waitpid(id, &status, WNOHANG) == id)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(id, SIGKILL);
    ::waitpid(id, &status, 0);
    return std::nullopt;
}

// Installs the program, starts it by the launcher button of that name as the Administrator,
// lets it press its way out, and checks that its process ends cleanly and the launcher is
// started again with the hand-over of the user and language.
inline void wegheraus(const std::string& programm, const char* startknopf,
                      const char* ausgang = "tastenreihe(9)") {
    const fs::path quelle = fs::path(TORVEL_BUILD_DIR) / "exefiles" / programm;
    ASSERT_TRUE(fs::exists(quelle)) << quelle;
    Installation inst;
    inst.standins();
    fs::copy_file(quelle, inst.exefiles / programm, fs::copy_options::overwrite_existing);
    auto launcher = inst.alsAdministrator();
    auto* knopf = launcher->control<QPushButton>(startknopf);
    ASSERT_NE(knopf, nullptr) << startknopf;

    ::setenv("TORVEL_TEST_CLICK", ausgang, 1);
    knopf->click();
    ::unsetenv("TORVEL_TEST_CLICK");
    const pid_t id = kindprozess(programm);
    ASSERT_NE(id, 0) << programm << " was not started";
    EXPECT_TRUE(inst.dialogs.shown().empty()) << inst.dialogs.shown().front().text;

    const std::optional<int> status = endeabwarten(id, std::chrono::seconds(20));
    ASSERT_TRUE(status.has_value()) << programm << " still ran after its way out";
    EXPECT_EQ(*status, 0);
    const std::string hub = inst.aufzeichnung("TorvelHub");
    EXPECT_NE(hub.find("handover=\"Administrator\"\r\n\"D\""), std::string::npos) << hub;
}

}  // namespace torvel::launcher::test
