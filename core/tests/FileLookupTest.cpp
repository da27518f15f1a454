#include <gtest/gtest.h>

#include <fstream>

#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(FileLookup, FindsANameThatDiffersOnlyInCase) {
    const test::TempDir dir;
    touch(dir / "ÜBERGABE0.DAT");
    touch(dir / "Werkstoffdaten");
    touch(dir / "hea");
    touch(dir / "HEA");

    EXPECT_EQ(findNoCase(dir.path(), "Werkstoffdaten"), dir / "Werkstoffdaten");
    EXPECT_EQ(findNoCase(dir.path(), "WERKSTOFFDATEN"), dir / "Werkstoffdaten");
    EXPECT_EQ(findNoCase(dir.path(), "Übergabe0.dat"), dir / "ÜBERGABE0.DAT");
    EXPECT_EQ(findNoCase(dir.path(), "HEA"), dir / "HEA");  // the exact name first
    EXPECT_EQ(findNoCase(dir.path(), "Hea"), dir / "HEA");  // else the first in name order
    EXPECT_EQ(findNoCase(dir.path(), "Uebergabe0.dat"), std::nullopt);
    EXPECT_EQ(findNoCase(dir.path(), "fehlt"), std::nullopt);
    EXPECT_EQ(findNoCase(dir / "kein Ordner", "x"), std::nullopt);
}

TEST(FileLookup, ResolvesEveryComponent) {
    const test::TempDir dir;
    fs::create_directories(dir / "DATEN" / "Texte");
    touch(dir / "DATEN" / "Texte" / "Combo.D");

    EXPECT_EQ(resolveNoCase(dir / "Daten" / "TEXTE" / "combo.d"),
              dir / "DATEN" / "Texte" / "Combo.D");
    EXPECT_EQ(resolveNoCase(dir / "daten" / "neu" / "Datei"), dir / "DATEN" / "neu" / "Datei");
    EXPECT_EQ(resolveNoCase(dir / "DATEN" / "Texte" / ".." / "texte"),
              dir / "DATEN" / "Texte" / ".." / "Texte");
}

TEST(PathName, OneComponentInsideItsFolder) {
    for (const char* good : {"Kran 1", "Müller", "a.b", "...", "Projekt-7"})
        EXPECT_TRUE(isSinglePathComponent(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc", "a\nb", "tab\there", "\x7F"})
        EXPECT_FALSE(isSinglePathComponent(bad)) << bad;
}

}  // namespace
}  // namespace torvel::core
