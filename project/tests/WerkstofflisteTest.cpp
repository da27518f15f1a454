// The steels of the section pages' drop-down lists, read from the material file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "database/tests/Dateien.h"
#include "database/tests/Werkstoffproben.h"
#include "platform/Dialogs.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;
using database::test::bytesOf;
using database::test::werkstoffprobe;
using database::test::writeBytes;

std::vector<std::string> texte(const std::vector<QString>& liste) {
    std::vector<std::string> t;
    for (const QString& s : liste) t.push_back(s.toStdString());
    return t;
}

std::string eintrag(const std::string& sorte) {
    return sorte + " , " + database::test::werkstoffnorm;
}

// The list reads field after field with line ends aside: it keeps every grade whose count
// is a whole number of at least 0 and whose values the file holds, numbers or not.
TEST(Werkstoffliste, GradesOfWholeCutAndDamagedFiles) {
    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
    for (const database::test::Werkstoffprobe& f : database::test::werkstoffproben()) {
        SCOPED_TRACE(f.fall);
        writeBytes(ordner / "Werkstoffdaten", f.inhalt);
        std::vector<std::string> erwartet;
        for (const std::string& s : f.feldweise) erwartet.push_back(eintrag(s));
        EXPECT_EQ(texte(werkstoffliste(ordner.path())), erwartet);
    }
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_FALSE(fs::exists(ordner / "Werkstoffgrunddaten"));
}

TEST(Werkstoffliste, FactoryFileIsCopiedOverAMissingFileOnly) {
    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
    const std::string fabrik = werkstoffprobe("whole");
    writeBytes(ordner / "Werkstoffgrunddaten", fabrik);
    EXPECT_EQ(texte(werkstoffliste(ordner.path())),
              (std::vector<std::string>{eintrag(database::test::sorteA),
                                        eintrag(database::test::sorteB)}));
    EXPECT_EQ(bytesOf(ordner / "Werkstoffdaten"), fabrik);

    // A file of its own stays, even an empty one.
    writeBytes(ordner / "Werkstoffdaten", "");
    EXPECT_TRUE(werkstoffliste(ordner.path()).empty());
    EXPECT_EQ(bytesOf(ordner / "Werkstoffdaten"), "");
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST(Werkstoffliste, WithoutEitherFileACriticalBoxNamesTheFactoryFile) {
    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
    EXPECT_TRUE(werkstoffliste(ordner.path()).empty());
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text,
              (ordner / "Werkstoffgrunddaten").string() + " fehlt/missing!");
    EXPECT_EQ(dialoge.shown()[0].style, platform::vbCritical);
    EXPECT_FALSE(fs::exists(ordner / "Werkstoffdaten"));
}

// A folder in a file's place is no file: nothing is read or copied, and the box comes when
// neither of the two is a file.
TEST(Werkstoffliste, FolderInAFilesPlaceIsNoFile) {
    const std::string box = " fehlt/missing!";
    const struct {
        const char* fall;
        bool datenOrdner, grundOrdner, grundDatei;
        bool meldung;
    } fälle[] = {
        {"folder for the file, factory file there", true, false, true, false},
        {"folder for the file, no factory file", true, false, false, true},
        {"folder for the factory file", false, true, false, true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        core::test::TempDir ordner;
        platform::ScriptedDialogs dialoge;
        if (f.datenOrdner) fs::create_directory(ordner / "Werkstoffdaten");
        if (f.grundOrdner) fs::create_directory(ordner / "Werkstoffgrunddaten");
        if (f.grundDatei) writeBytes(ordner / "Werkstoffgrunddaten", werkstoffprobe("whole"));
        EXPECT_TRUE(werkstoffliste(ordner.path()).empty());
        EXPECT_EQ(dialoge.texts(),
                  f.meldung
                      ? std::vector<std::string>{(ordner / "Werkstoffgrunddaten").string() + box}
                      : std::vector<std::string>{});
        EXPECT_EQ(fs::is_directory(ordner / "Werkstoffdaten"), f.datenOrdner);
        EXPECT_FALSE(fs::is_regular_file(ordner / "Werkstoffdaten"));
    }
}

}  // namespace
}  // namespace torvel::project
