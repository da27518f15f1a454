#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "duo/tests/Duoinstallation.h"
#include "project/files/Projektstatus.h"

namespace torvel::project {
namespace {

using duo::test::bytesOf;
using duo::test::writeBytes;
namespace fs = std::filesystem;

TEST(Projektstatus, StatusFileIsElevenIntegerLinesReadBackInOrder) {
    core::test::TempDir ordner;
    std::vector<bool> flags(11, false);
    flags[0] = flags[2] = flags[10] = true;
    ASSERT_TRUE(fertigschreiben(ordner / "fertig", flags));
    EXPECT_EQ(bytesOf(ordner / "fertig"),
              "-1\r\n0\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n");
    EXPECT_EQ(fertiglesen(ordner / "fertig", 11), flags);
    EXPECT_FALSE(fertiglesen(ordner / "fehlt", 11));
    // Written by hand with blanks or on one line, it reads the same.
    writeBytes(ordner / "fertig", " -1 , 0 ,-1\r\n");
    EXPECT_EQ(fertiglesen(ordner / "fertig", 11), (std::vector<bool>{true, false, true}));
}

TEST(Projektstatus, UnwritableStatusFileLeavesTheOldOne) {
    core::test::TempDir ordner;
    fs::create_directory(ordner / "fertig");
    EXPECT_FALSE(fertigschreiben(ordner / "fertig", std::vector<bool>(11, true)));
    EXPECT_TRUE(fs::is_directory(ordner / "fertig"));
}

TEST(Projektstatus, LogLinesAreAppendedWithTheUsersCommasAsBlanks) {
    core::test::TempDir ordner;
    const fs::path log = ordner / "P.log";
    EXPECT_EQ(protokolltext("Kran", "Meier, Anna", "17.12.2026"), "Kran Meier  Anna 17.12.2026");
    ASSERT_TRUE(protokollanhängen(log, "Kran", "Meier, Anna", "17.12.2026"));
    ASSERT_TRUE(protokollanhängen(log, "Tragwerk", "A \"B\"", "18.12.2026"));
    EXPECT_EQ(bytesOf(log), "\"Kran Meier  Anna 17.12.2026\"\r\n\"Tragwerk A 'B' 18.12.2026\"\r\n");
    fs::create_directory(ordner / "Q.log");
    EXPECT_FALSE(protokollanhängen(ordner / "Q.log", "Kran", "A", "1.1.2026"));
}

TEST(Projektstatus, OnlyAWorkFolderDirectlyInTheDataFolderIsDeleted) {
    core::test::TempDir ordner;
    const fs::path daten = ordner / "Daten";
    fs::create_directories(daten / "Meier, Anna" / "x");
    fs::create_directories(ordner / "fremd");
    for (const char* name : {"..", ".", "../fremd", "", "a/b"}) {
        arbeitsordnerlöschen(daten, name);
        EXPECT_TRUE(fs::exists(daten)) << name;
        EXPECT_TRUE(fs::exists(ordner / "fremd")) << name;
    }
    arbeitsordnerlöschen(daten, "Meier, Anna");
    EXPECT_FALSE(fs::exists(daten / "Meier, Anna"));
}

}  // namespace
}  // namespace torvel::project
