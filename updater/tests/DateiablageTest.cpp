/*
 * Checks how unpacked bytes reach the disk: the file time made from packed DOS date and time
 * fields, which existing targets are replaced or refused, and how folder paths are split and
 * created. Each test works in its own TempDir and looks at the result through the file system.
 * Time zone, locale and working directory belong to the whole process, so the tests that depend on
 * them set or record them first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/tests/TempDir.h"
#include "platform/Dialogs.h"
#include "updater/Dateiablage.h"
#include "updater/tests/Dateien.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using test::inhalt;
using test::schreiben;

// Sets TZ for one test and puts the old value back.
class Zeitzone {
  public:
    explicit Zeitzone(const char* tz) {
        // The value is copied before setenv, which may invalidate the pointer from getenv. The
        // flag tells an unset TZ from an empty one, so the destructor can restore either.
        if (const char* alt = std::getenv("TZ")) alt_ = alt, hatte_ = true;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~Zeitzone() {
        if (hatte_)
            ::setenv("TZ", alt_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::string alt_;
    bool hatte_ = false;
};

std::time_t mtime(const fs::path& p) {
    // Zeroed first, so a failed stat is reported and gives time 0 instead of garbage.
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mtime;
}

const std::vector<std::uint8_t> kDaten = {'n', 'e', 'u'};

TEST(Mod_DiskIO, DosDateAndTimeGiveLocalMomentInAnyLocale) {
    Zeitzone berlin("Europe/Berlin");
    // 31 December 2009, 23:59:58 local time.
    for (const char* lokal : {"C", "C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        // A locale that is not installed gives null and is skipped; "C" exists everywhere, so at
        // least one round runs.
        if (!std::setlocale(LC_ALL, lokal)) continue;
        // 0x3B9F holds year 29 (from 1980), month 12, day 31; 0xBF7D holds 23, 59 and 29
        // two-second units. Berlin is one hour ahead of UTC in winter, so the moment is 22:59:58
        // UTC.
        const auto d = DosToDate(0x3B9F, 0xBF7D);
        ASSERT_TRUE(d.has_value()) << lokal;
        EXPECT_EQ(*d, 1262300398) << lokal;
    }
    std::setlocale(LC_ALL, "C.UTF-8");

    TempDir tmp;
    ASSERT_EQ(WriteUnpackedFile("f.txt", tmp.path().string(), kDaten, 0x3B9F, 0xBF7D), 0);
    EXPECT_EQ(mtime(tmp / "f.txt"), 1262300398);
}

TEST(Mod_DiskIO, FieldsEncodingNoMomentKeepTheTimeOfWriting) {
    Zeitzone berlin("Europe/Berlin");
    struct Fall {
        const char* was;
        std::uint16_t datum, zeit;
    };
    const Fall fälle[] = {
        {"month 0", (29 << 9) | (0 << 5) | 10, 0x6000},
        {"30 February", (29 << 9) | (2 << 5) | 30, 0x6000},
        {"hour 24", 0x3B9F, 24 << 11},
        {"both 0", 0, 0},
    };
    TempDir tmp;
    for (const auto& f : fälle) {
        // A date of 0 short-circuits the call, so the last case checks only the time of the
        // written file.
        EXPECT_FALSE(f.datum != 0 && DosToDate(f.datum, f.zeit).has_value()) << f.was;
        const std::time_t vorher = std::time(nullptr);
        ASSERT_EQ(WriteUnpackedFile("t.txt", tmp.path().string(), kDaten, f.datum, f.zeit), 0)
            << f.was;
        const std::time_t t = mtime(tmp / "t.txt");
        // One second of slack on either side absorbs rounding between the file system's clock and
        // std::time.
        EXPECT_GE(t, vorher - 1) << f.was;
        EXPECT_LE(t, std::time(nullptr) + 1) << f.was;
    }
}

TEST(Mod_DiskIO, ReplacesFilesButNotOnesTheUserMayNotWrite) {
    platform::ScriptedDialogs dialoge;
    TempDir tmp;
    ASSERT_EQ(WriteUnpackedFile("a/b/c/x.dat", (tmp.path().string() + "/"), kDaten, 0, 0), 0);
    EXPECT_EQ(inhalt(tmp / "a/b/c/x.dat"), "neu");
    std::ofstream(tmp / "alt.txt") << "alt";
    ASSERT_EQ(WriteUnpackedFile("alt.txt", tmp.path().string(), kDaten, 0, 0), 0);
    EXPECT_EQ(inhalt(tmp / "alt.txt"), "neu");
    EXPECT_EQ(fs::status(tmp / "alt.txt").permissions() & fs::perms::all, fs::perms(0644));

    std::ofstream(tmp / "fest.txt") << "fest";
    // A rename onto a file needs write permission on its folder alone, so the content survives
    // only if the file's own mode is respected.
    fs::permissions(tmp / "fest.txt", fs::perms(0444));
    EXPECT_NE(WriteUnpackedFile("fest.txt", tmp.path().string(), kDaten, 0, 0), 0);
    EXPECT_EQ(inhalt(tmp / "fest.txt"), "fest");

    // A folder in place of the file, and a symbolic link, are left alone.
    fs::create_directory(tmp / "ordner");
    EXPECT_NE(WriteUnpackedFile("ordner", tmp.path().string(), kDaten, 0, 0), 0);
    fs::create_symlink(tmp / "fest.txt", tmp / "verweis");
    EXPECT_NE(WriteUnpackedFile("verweis", tmp.path().string(), kDaten, 0, 0), 0);
    EXPECT_TRUE(fs::is_symlink(tmp / "verweis"));

    // No temporary file is left behind.
    for (const auto& e : fs::recursive_directory_iterator(tmp.path()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST(Mod_DiskIO, FolderTreeAndFolderOfPath) {
    TempDir tmp;
    // Recorded to show that creating folders, with or without a trailing slash, leaves the working
    // directory unchanged.
    const fs::path vorher = fs::current_path();
    const std::string tief = (tmp / "eins/Zwei/drei").string();
    EXPECT_TRUE(CreateFolderTree(tief));
    EXPECT_TRUE(fs::is_directory(tief));
    EXPECT_EQ(fs::current_path(), vorher);
    EXPECT_TRUE(CreateFolderTree(tief + "/"));
    EXPECT_EQ(fs::current_path(), vorher);

    // Must be a variable: FolderOfPath also rewrites its argument, turning backslashes into
    // slashes. A bare file name yields the working directory.
    std::string gemischt = "/Daten\\Texte/Sub\\Datei.TXT";
    EXPECT_EQ(FolderOfPath(gemischt), "/Daten/Texte/Sub/");
    EXPECT_EQ(gemischt, "/Daten/Texte/Sub/Datei.TXT");
    std::string nackt = "Datei.txt";
    EXPECT_EQ(FolderOfPath(nackt), vorher.string() + "/");

    // A file in the way: the setup message, False.
    platform::ScriptedDialogs dialoge;
    std::ofstream(tmp / "datei") << "x";
    EXPECT_FALSE(CreateFolderTree((tmp / "datei/unter").string()));
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text,
              "Error While Attempting to Create Directories on Destination Drive.");
    EXPECT_EQ(dialoge.shown()[0].title, "SETUP");
}

}  // namespace
}  // namespace torvel::updater
