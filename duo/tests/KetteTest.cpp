// The real programs in a laid-out installation: the launcher's start of TorvelDuo, its lock
// against a second instance and its way back to the launcher.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "launcher/Projektliste.h"
#include "platform/FileLock.h"
#include "platform/Process.h"
#include "platform/tests/Bedienung.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
namespace fs = std::filesystem;

bool warten(const std::function<bool()>& bedingung, int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > millisekunden) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The installation with the built TorvelDuo and a stand-in launcher that records its start.
class Kette : public ::testing::Test {
  protected:
    Kette() : inst("Zweiträger") {
        fs::copy_file(TORVELDUO, inst.exefiles() / "TorvelDuo");
        fs::copy_file(LAUNCHER_STANDIN, inst.exefiles() / "TorvelHub");
    }
    ~Kette() override {
        if (duo.isRunning()) duo.end();
    }
    // TorvelDuo started as the launcher starts it: no arguments, in exefiles.
    bool starten() { return duo.start("TorvelDuo", {}, inst.exefiles().string()); }
    bool gesperrt() const {
        platform::FileLock sperre(inst.projekt() / "handle.tmp");
        return fs::exists(inst.projekt() / "handle.tmp") && !sperre.tryLock();
    }

    Duoinstallation inst;
    platform::Process duo;
};

TEST_F(Kette, TheLauncherListsTheSampleAndTorvelDuoOpensItUnderItsLock) {
    const fs::path zprojekte = inst.daten() / "ZPROJEKTE";
    const auto liste = launcher::projektlistefüllen(zprojekte, launcher::Zweiträger, 1);
    EXPECT_NE(std::find(liste.begin(), liste.end(), "Zweiträger"), liste.end());
    const auto basis = launcher::basisdatenlesen(inst.projekt(), launcher::Zweiträger);
    ASSERT_TRUE(basis);
    EXPECT_EQ(basis->flags, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(basis->tragfähigkeit, 200);
    EXPECT_EQ(launcher::zusatzdatenlesen(inst.projekt())->auftrag, "A-2026-017");

    const std::string fertig = bytesOf(inst.projekt() / "fertig");
    common::writeHandover(inst.daten(), {"Meier, Anna", "D", std::string("Zweiträger")},
                          common::UserCommas::AsTyped);
    ASSERT_TRUE(starten());
    ASSERT_TRUE(warten([&] { return gesperrt(); }, 15000));
    EXPECT_FALSE(fs::exists(inst.inifile2()));
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);

    // A second instance on the same project: message 999 with the lock path, back to the
    // launcher; the first keeps running and holding its lock.
    inst.übergeben("Meier, Anna", "D", "Zweiträger");
    ZProjekt zweites;
    EXPECT_FALSE(zweites.laden());
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(999) + " " +
                                      (inst.projekt() / "handle.tmp").string()));
    ASSERT_TRUE(warten([&] { return fs::exists(inst.exefiles() / "TorvelHub.record"); }, 5000));
    EXPECT_NE(bytesOf(inst.exefiles() / "TorvelHub.record")
                  .find("handover=\"Meier?? Anna\"\r\n\"D\"\r\n"),
              std::string::npos);
    EXPECT_TRUE(duo.isRunning());
    EXPECT_TRUE(gesperrt());
}

TEST_F(Kette, StartedWithoutTheLauncherItCreatesNothing) {
    fs::remove(inst.inifile2());
    fs::remove_all(inst.projekt());
    ASSERT_TRUE(starten());
    // The program shows its box and ends with it; meanwhile nothing appears.
    warten([&] { return !duo.isRunning(); }, 1500);
    EXPECT_FALSE(fs::exists(inst.projekt()));
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Bearbeiter"));
}

TEST_F(Kette, SaveWritesTheHandOverAndStartsTheLauncher) {
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    press(fenster.tastenreihe(1));
    press(fenster.tastenreihe(9));
    ASSERT_TRUE(warten([&] { return fs::exists(inst.exefiles() / "TorvelHub.record"); }, 5000));
    const std::string aufzeichnung = bytesOf(inst.exefiles() / "TorvelHub.record");
    EXPECT_NE(aufzeichnung.find("folder=" + inst.exefiles().string() + "\n"), std::string::npos);
    EXPECT_NE(aufzeichnung.find("handover=\"Meier?? Anna\"\r\n\"D\"\r\n"), std::string::npos);
    // Exactly two quoted lines: the launcher opens no project by itself.
    EXPECT_EQ(bytesOf(inst.inifile2()), "\"Meier?? Anna\"\r\n\"D\"\r\n");
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

}  // namespace
}  // namespace torvel::duo
