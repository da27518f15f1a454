/*
 * Checks the run's private folder and the status a download reports through polling. A refused
 * address sets status 1 before main returns, while a failed connection shows up later as 2.
 * Neither may touch tmpfile.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "updater/Herunterladen.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;

// A local port nobody listens on: bound but never listening, so connections to it are
// refused and no other test can take it while the socket is held.
class FreierPort {
  public:
    FreierPort() : s_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed port makes bind choose a free one, which getsockname then reads back.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(s_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~FreierPort() { ::close(s_); }
    // A copy would close the same descriptor twice.
    FreierPort(const FreierPort&) = delete;
    FreierPort& operator=(const FreierPort&) = delete;
    int port() const { return port_; }

  private:
    int s_;
    int port_ = 0;
};

TEST(Laufordner, PrivateAndRemovedAtTheEnd) {
    fs::path pfad;
    {
        Laufordner ordner;
        ASSERT_TRUE(ordner.gültig());
        pfad = ordner.pfad();
        struct stat st {};
        ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // Leaves the folder non-empty, so its removal at the end of the scope has to include the
        // contents.
        std::ofstream(pfad / "TORVEL.zip") << "x";
    }
    EXPECT_FALSE(fs::exists(pfad));
}

TEST(UserControl1, RefusedAtOnceOrFailedLaterKeepsTmpfile) {
    Laufordner ordner;
    UserControl1 control(ordner.pfad(), common::Konfiguration{});
    control.tmpfile = "vorher";
    control.main("http://127.0.0.1:1/updateliste1");
    EXPECT_EQ(control.status(), 1);
    control.main("ftp://127.0.0.1/updateliste1");
    EXPECT_EQ(control.status(), 1);

    // Clears the 1 left by the refusals, which would otherwise end the polling loop at once.
    control.setStatus(0);
    const FreierPort frei;
    control.main("https://127.0.0.1:" + std::to_string(frei.port()) + "/updateliste1");
    int status = 0;
    // Waits at most 400 * 50 ms, 20 seconds; a status still 0 after that fails the check below.
    for (int i = 0; i < 400 && status == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        status = control.status();
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(control.tmpfile, "vorher");
}

}  // namespace
}  // namespace torvel::updater
