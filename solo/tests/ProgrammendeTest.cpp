// The installed TorvelSolo started by the launcher on the sample project with its base-data page
// open, as its user meets its end: the page's close box answered No keeps the program and its
// lock and starts no launcher; Back then ends it, frees the lock and starts the launcher; the
// close box answered Yes ends it and frees the lock.
#include <QComboBox>
#include <QRadioButton>

#include "launcher/tests/Programmende.h"
#include "platform/FileLock.h"

namespace torvel::launcher::test {
namespace {

class TorvelSoloEnde : public ::testing::Test {
  protected:
    TorvelSoloEnde() {
        inst.standins();
        fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TorvelSolo",
                      inst.exefiles / "TorvelSolo", fs::copy_options::overwrite_existing);
    }
    ~TorvelSoloEnde() override {
        if (id > 0 && ::kill(id, SIGKILL) == 0) ::waitpid(id, nullptr, 0);
    }
    // Starts TorvelSolo by the launcher's "Bearbeite" on the sample, with the steps given.
    void starten(const char* schritte) {
        auto launcher = inst.alsAdministrator();
        launcher->control<QRadioButton>("Option1(0)")->setChecked(true);
        auto* projekte = launcher->control<QComboBox>("Projektcombo");
        ASSERT_NE(projekte->findText("sample"), -1);
        projekte->setCurrentIndex(projekte->findText("sample"));
        ::setenv("TORVEL_TEST_STEPS", schritte, 1);
        ::setenv("TORVEL_TEST_RECORD", aufzeichnung.c_str(), 1);
        launcher->control<QPushButton>("Projektkommand(0)")->click();
        ::unsetenv("TORVEL_TEST_STEPS");
        ::unsetenv("TORVEL_TEST_RECORD");
        id = kindprozess("TorvelSolo");
        ASSERT_NE(id, 0) << "TorvelSolo was not started";
        fs::remove(hub);
    }
    bool gesperrt() const {
        platform::FileLock probe(sperre);
        return fs::exists(sperre) && !probe.tryLock();
    }
    std::string schritte() const { return dateiinhalt(aufzeichnung); }
    // The end of the process by its steps, or a failure with what it did.
    void endeabwarten() {
        const std::optional<int> status =
            launcher::test::endeabwarten(id, std::chrono::seconds(20));
        id = 0;
        ASSERT_TRUE(status.has_value()) << "TorvelSolo still ran\n" << schritte();
        EXPECT_EQ(*status, 0);
        EXPECT_FALSE(gesperrt());
        EXPECT_FALSE(fs::exists(sperre));
    }

    Installation inst;
    const fs::path sperre = inst.daten / "EPROJEKTE" / "sample" / "handle.tmp";
    const fs::path aufzeichnung = inst.root / "schritte.txt";
    const fs::path hub = inst.exefiles / "TorvelHub.record";
    pid_t id = 0;
};

TEST_F(TorvelSoloEnde, NoKeepsTheProgramAndItsLockAndBackThenEndsItForTheLauncher) {
    starten("tastenreihe(0);Form0/close;wait;tastenreihe(9)");
    ASSERT_TRUE(
        warten([&] { return schritte().find("step Form0/close") != std::string::npos; }, 20000))
        << schritte();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    const std::string nein = schritte();
    EXPECT_NE(nein.find("step Form0/close\nbox "), std::string::npos) << nein;
    EXPECT_EQ(::kill(id, 0), 0) << "TorvelSolo ended on No";
    EXPECT_TRUE(gesperrt());
    EXPECT_FALSE(fs::exists(hub));

    std::ofstream(aufzeichnung.string() + ".go") << "";
    endeabwarten();
    const std::string start = inst.aufzeichnung("TorvelHub");
    EXPECT_NE(start.find("handover=\"Administrator\"\r\n\"D\""), std::string::npos) << start;
}

TEST_F(TorvelSoloEnde, YesAtTheCloseBoxEndsTheProgramAndFreesTheLock) {
    starten("tastenreihe(0);yes;Form0/close");
    endeabwarten();
    EXPECT_NE(schritte().find("step yes\nstep Form0/close\nbox "), std::string::npos) << schritte();
}

}  // namespace
}  // namespace torvel::launcher::test
