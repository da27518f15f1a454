#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/Mail.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-mime first in PATH for the test's time.
class MailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureApplication();
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir_.path().toStdString() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

    void fakeXdgMime(const std::string& body) {
        const fs::path script = fs::path(dir_.path().toStdString()) / "xdg-mime";
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }

  private:
    QTemporaryDir dir_;
    std::string oldPath_;
};

TEST_F(MailTest, RegisteredHandlerIsTheDesktopsDefault) {
    fakeXdgMime("[ \"$3\" = x-scheme-handler/mailto ] && echo thunderbird.desktop");
    EXPECT_EQ(registeredSchemeHandler("mailto"), "thunderbird.desktop");
    EXPECT_EQ(registeredSchemeHandler("MAILTO"), "thunderbird.desktop");
    EXPECT_EQ(registeredSchemeHandler("http"), "");
    EXPECT_EQ(registeredSchemeHandler("mailto;reboot"), "");
}

TEST_F(MailTest, WithoutHandlerNoMailIsOpened) {
    fakeXdgMime("exit 4");
    EXPECT_EQ(registeredSchemeHandler("mailto"), "");
    EXPECT_FALSE(openMailTo("support@example.com"));
}

}  // namespace
}  // namespace torvel::platform
