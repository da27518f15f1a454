#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/Motorlauf.h"
#include "core/SeqText.h"
#include "core/tests/TempDir.h"

namespace torvel::common {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A stand-in engine in an installation folder and a user folder, both with a blank.
class MotorlaufTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner.exefiles = tmp.path() / "inst dir" / "exefiles";
        ordner.pathben = tmp.path() / "Daten" / "Anna Meier";
        ordner.frist = 5000ms;
        fs::create_directories(ordner.exefiles);
    }
    void motor(const std::string& skript) {
        const fs::path datei = ordner.exefiles / "TORVELCALC";
        fs::remove(datei);
        std::ofstream(datei) << "#!/bin/sh\n" << skript;
        fs::permissions(datei, fs::perms::owner_all);
    }
    core::test::TempDir tmp;
    Motorordner ordner;
};

// The engine gets both paths with "?" for blanks, in exefiles; it reads and removes the order.
TEST_F(MotorlaufTest, EngineThatTakesItsOrderEndsTheWait) {
    motor(
        "ein=$(echo \"$1\" | tr '?' ' '); aus=$(echo \"$2\" | tr '?' ' ')\n"
        "case \"$1$2\" in *' '*) exit 3;; esac\n"
        "pwd > \"$aus\"; cat \"$ein\" >> \"$aus\"; rm \"$ein\"\n");
    fs::create_directories(ordner.pathben);
    std::ofstream(ordner.pathben / "aus.dat") << "alt\n";
    Motorlauf lauf(ordner, "ein.dat", "aus.dat");
    ASSERT_TRUE(lauf.starten({"102", "0"}));
    EXPECT_TRUE(lauf.abwarten());
    std::ifstream aus(lauf.ergebnis());
    std::string z;
    std::getline(aus, z);
    EXPECT_EQ(fs::path(z), ordner.exefiles);
    std::getline(aus, z);
    EXPECT_EQ(z, "102\r");
    EXPECT_FALSE(fs::exists(lauf.auftrag()));
}

// A crash ends the wait at once and no stale output is left for it; a hung engine is ended at
// the limit; a missing one does not start.
TEST_F(MotorlaufTest, FailedRunsDoNotWaitNeedlesslyAndLeaveNoOldOutput) {
    fs::create_directories(ordner.pathben);
    std::ofstream(ordner.pathben / "aus.dat") << "alt\n";
    motor("kill -SEGV $$\n");
    Motorlauf absturz(ordner, "ein.dat", "aus.dat");
    const auto beginn = std::chrono::steady_clock::now();
    ASSERT_TRUE(absturz.starten({"1"}));
    EXPECT_FALSE(absturz.abwarten());
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 2000ms);
    EXPECT_FALSE(fs::exists(absturz.ergebnis()));
    EXPECT_TRUE(fs::exists(absturz.auftrag()));

    ordner.frist = 300ms;
    motor("exec sleep 20\n");
    Motorlauf hängt(ordner, "ein.dat", "aus.dat");
    ASSERT_TRUE(hängt.starten({"1"}));
    EXPECT_FALSE(hängt.abwarten());
    EXPECT_FALSE(hängt.läuft());

    fs::remove(ordner.exefiles / "TORVELCALC");
    Motorlauf fehlt(ordner, "ein.dat", "aus.dat");
    EXPECT_FALSE(fehlt.starten({"1"}));
    EXPECT_FALSE(fehlt.abwarten());
}

}  // namespace
}  // namespace torvel::common
