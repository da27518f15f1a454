#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>

#include "core/tests/TempDir.h"
#include "updater/Installation.h"
#include "updater/Herunterladen.h"
#include "updater/tests/Dateien.h"
#include "updater/tests/Updatepaket.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using test::abbild;
using test::inhalt;
using test::schreiben;

class InstallationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kabinettlegen(tmp / "TORVEL.CAB", neu, tmp / "quelle");
        ziel.exefiles = tmp / "inst" / "exefiles";
        ziel.texte = tmp / "daten" / "TEXTE";
        ziel.programme = {"TorvelHub", "TorvelPatch"};
        altLegen();
    }
    // The installation before the update.
    void altLegen() const {
        fs::remove_all(tmp / "inst");
        fs::remove_all(tmp / "daten");
        schreiben(ziel.exefiles / "TorvelHub", "alter Hub");
        schreiben(ziel.exefiles / "TorvelPatch", "alter Patch");
        schreiben(ziel.texte / "Update1.D", "alte Texte");
        fs::permissions(ziel.exefiles / "TorvelHub", fs::perms(0755));
    }
    std::map<std::string, std::string> vorher() const {
        auto a = abbild(tmp / "inst");
        for (const auto& [k, v] : abbild(tmp / "daten")) a["daten/" + k] = v;
        return a;
    }
    // The run in a child process that the hooks kill (SIGKILL); false when it ended otherwise.
    bool getötet(const Installation& weg, const std::vector<std::string>& namen) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            installieren(namen, weg);
            ::_exit(0);
        }
        int status = 0;
        return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFSIGNALED(status) &&
               WTERMSIG(status) == SIGKILL;
    }
    std::string installieren(const std::vector<std::string>& namen,
                             const Installation& weg = Installation()) {
        return weg.ausführen(tmp / "TORVEL.CAB", namen, ziel);
    }

    const std::map<std::string, std::string> neu = {{"Neu.exe", "neues Programm"},
                                                    {"Update1.D", "neue Texte"},
                                                    {"A.EXE", "gross"},
                                                    {"TorvelPatch", "neuer Patch"},
                                                    {"TorvelHub", "neuer Hub"}};
    TempDir tmp;
    Installationsziel ziel;
};

TEST_F(InstallationTest, ListedNamesGoToTheirFoldersWithTheirModes) {
    Installation weg;
    std::vector<std::string> genannt;
    weg.beiName = [&](const std::string& name) { genannt.push_back(name); };
    ASSERT_EQ(installieren({"Neu.exe", "Update1.D", "A.EXE", "Neu.exe", "TorvelPatch"}, weg), "");
    EXPECT_EQ(genannt, (std::vector<std::string>{"Neu.exe", "Update1.D", "A.EXE", "TorvelPatch"}));
    EXPECT_EQ(inhalt(ziel.exefiles / "Neu.exe"), "neues Programm");
    EXPECT_EQ(inhalt(ziel.exefiles / "TorvelPatch"), "neuer Patch");
    EXPECT_EQ(inhalt(ziel.texte / "Update1.D"), "neue Texte");
    EXPECT_EQ(inhalt(ziel.texte / "A.EXE"), "gross");
    EXPECT_EQ(inhalt(ziel.exefiles / "TorvelHub"), "alter Hub");
    const auto modus = [](const fs::path& p) {
        return static_cast<int>(fs::status(p).permissions() & fs::perms::all);
    };
    EXPECT_EQ(modus(ziel.exefiles / "Neu.exe"), 0755);
    EXPECT_EQ(modus(ziel.exefiles / "TorvelPatch"), 0755);
    EXPECT_EQ(modus(ziel.texte / "Update1.D"), 0644);
    // Nothing left over beside the destinations.
    const auto bild = vorher();
    for (const auto& [name, _] : bild)
        EXPECT_EQ(name.find(".torvelpatch"), std::string::npos) << name;
    EXPECT_EQ(bild.size(), 7u);
}

TEST_F(InstallationTest, AnyFailureLeavesTheInstallationAsItWas) {
    const std::vector<std::string> gut = {"Neu.exe", "Update1.D", "TorvelPatch"};
    struct Fall {
        const char* was;
        std::vector<std::string> namen;
        const char* fehlname;    // the name reported; empty for an abort
        int abbruchBei = -1;     // abort asked for before this name
        int umbenennenBei = -1;  // the rename that fails, counted from 0
        bool exefilesFest = false;
    };
    // The renames: the journal into place (0), Neu.exe (1), Update1.D aside and into place
    // (2, 3), TorvelPatch (4, 5); then the way back.
    const Fall fälle[] = {
        {"name not in the cabinet", {"Neu.exe", "Update1.D", "fehlt.exe"}, "fehlt.exe"},
        {"name with a folder", {"Neu.exe", "..\\x.exe"}, "..\\x.exe"},
        {"parent folder", {"Neu.exe", "../x.exe"}, "../x.exe"},
        {"abort", gut, "", 2},
        {"journal cannot be renamed", gut, "Neu.exe", -1, 0},
        {"rename fails late", gut, "TorvelPatch", -1, 5},
        {"rename fails at once", gut, "Neu.exe", -1, 1},
        {"read-only exefiles", gut, "Neu.exe", -1, -1, true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        if (f.exefilesFest) fs::permissions(ziel.exefiles, fs::perms(0555));
        const auto stand = vorher();
        Installation weg;
        int gefragt = 0, umbenannt = 0;
        weg.abgebrochen = [&] { return gefragt++ == f.abbruchBei; };
        weg.umbenennen = [&](const char* a, const char* b) {
            return umbenannt++ == f.umbenennenBei ? -1 : std::rename(a, b);
        };
        std::string fehlname = "?";
        EXPECT_NE(weg.ausführen(tmp / "TORVEL.CAB", f.namen, ziel, &fehlname), "");
        EXPECT_EQ(fehlname, f.fehlname);
        EXPECT_EQ(vorher(), stand);
        fs::permissions(ziel.exefiles, fs::perms(0755));
    }
}

// The run killed (SIGKILL, in a child process) between any two of its renames, during its
// extraction and on its way back: the next start leaves the old or the new installation
// whole and nothing of the run beside it. The five names give nine renames: the journal into
// place (1), Neu.exe (2), Update1.D aside and into place (3, 4), A.EXE (5), TorvelPatch
// (6, 7), TorvelHub (8, 9). Once the journal stands, every new file is whole beside or at
// its destination, so the start finishes the update; a run that had turned back is undone.
TEST_F(InstallationTest, AKilledRunIsFinishedOrUndoneByTheNextStart) {
    const std::vector<std::string> alle = {"Neu.exe", "Update1.D", "A.EXE", "TorvelPatch",
                                           "TorvelHub"};
    const auto alt = vorher();
    ASSERT_EQ(installieren(alle), "");
    const auto neu = vorher();
    ASSERT_NE(neu, alt);

    struct Fall {
        std::string was;
        int getötetNach;  // renames done when the run is killed (0: before the first)
        bool neuErwartet;
        int fehlerBei = -1;  // the rename that fails, counted from 0
        int getötetBeiName = -1;
    };
    std::vector<Fall> fälle = {{"during the extraction", -1, false, -1, 2}};
    for (int k = 0; k <= 9; ++k) fälle.push_back({"after rename " + std::to_string(k), k, k >= 1});
    // TorvelHub fails to go into place (rename 9): killed before the way back began, the
    // start still finds every new file whole; killed on it (the journal turned, TorvelHub,
    // TorvelPatch put back), the start goes on back.
    for (int k = 9; k <= 12; ++k)
        fälle.push_back({"way back, after rename " + std::to_string(k), k, k == 9, 8});

    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        altLegen();
        Installation weg;
        int name = 0, umbenannt = 0;
        weg.beiName = [&](const std::string&) {
            if (name++ == f.getötetBeiName) ::raise(SIGKILL);
        };
        weg.umbenennen = [&](const char* a, const char* b) {
            if (f.getötetNach == 0) ::raise(SIGKILL);
            const int ergebnis = umbenannt == f.fehlerBei ? -1 : std::rename(a, b);
            if (++umbenannt == f.getötetNach) ::raise(SIGKILL);
            return ergebnis;
        };
        ASSERT_TRUE(getötet(weg, alle));
        const auto halb = vorher();
        EXPECT_TRUE(std::any_of(halb.begin(), halb.end(), [](const auto& e) {
            return e.first.find(".torvelpatch") != std::string::npos;
        }));
        EXPECT_EQ(Installation().unterbrochenesBeenden(ziel), fs::path());
        EXPECT_EQ(vorher(), f.neuErwartet ? neu : alt);
        // A second start finds nothing to do.
        EXPECT_EQ(Installation().unterbrochenesBeenden(ziel), fs::path());
        EXPECT_EQ(vorher(), f.neuErwartet ? neu : alt);
    }
}

// A start that cannot change the installation names the file and keeps the journal; the
// start after it finishes. Killed after rename 3, Update1.D stands aside, its place empty.
TEST_F(InstallationTest, AStartThatCannotRenameKeepsTheJournalForTheNext) {
    ASSERT_EQ(installieren({"Neu.exe", "Update1.D", "TorvelPatch"}), "");
    const auto neu = vorher();
    altLegen();
    Installation weg;
    int umbenannt = 0;
    weg.umbenennen = [&](const char* a, const char* b) {
        const int ergebnis = std::rename(a, b);
        if (++umbenannt == 3) ::raise(SIGKILL);
        return ergebnis;
    };
    ASSERT_TRUE(getötet(weg, {"Neu.exe", "Update1.D", "TorvelPatch"}));
    EXPECT_FALSE(fs::exists(ziel.texte / "Update1.D"));
    // The killed run's lock file goes with the first start that takes the lock.
    auto halb = vorher();
    EXPECT_EQ(halb.erase("exefiles/.torvelpatch-lock"), 1u);

    Installation gesperrt;
    gesperrt.umbenennen = [](const char*, const char*) { return -1; };
    EXPECT_EQ(gesperrt.unterbrochenesBeenden(ziel), ziel.texte / "Update1.D");
    EXPECT_EQ(vorher(), halb);
    // TorvelPatch refuses to install over it, with nothing changed.
    EXPECT_NE(gesperrt.ausführen(tmp / "TORVEL.CAB", {"Neu.exe"}, ziel), "");
    EXPECT_EQ(vorher(), halb);

    EXPECT_EQ(Installation().unterbrochenesBeenden(ziel), fs::path());
    EXPECT_EQ(vorher(), neu);
}

// A journal that is none of ours, or names a file outside its folders, moves nothing: the
// start names it and leaves everything as it stands.
TEST_F(InstallationTest, AForeignOrDamagedJournalMovesNothing) {
    schreiben(ziel.exefiles / ".torvelpatch-7-0-neu", "neuer Hub");
    for (const std::string& text :
         {std::string("kein Journal\n"),
          std::string("torvelpatch-journal 1\n7\nE 1 9 ../TorvelHub\n"),
          std::string("torvelpatch-journal 1\n7\nX 1 9 TorvelHub\n"),
          std::string("torvelpatch-journal 1\n7\nE 1 99999999999999999999999 TorvelHub\n"),
          std::string("torvelpatch-journal 1\n\nE 1 9 TorvelHub\n")}) {
        SCOPED_TRACE(text);
        schreiben(ziel.exefiles / ".torvelpatch-journal", text);
        const auto stand = vorher();
        EXPECT_EQ(Installation().unterbrochenesBeenden(ziel),
                  ziel.exefiles / ".torvelpatch-journal");
        EXPECT_EQ(vorher(), stand);
    }
}

// The run folders in TMPDIR: a killed run's is removed at the next start; a living run's, a
// folder of the name without the run's lock file, one another may read, and a link stay.
TEST_F(InstallationTest, AKilledRunsFolderInTmpdirIsRemovedAndNoOther) {
    const fs::path tmpdir = tmp / "tmpdir";
    fs::create_directories(tmpdir);
    const std::optional<std::string> tmpdirVorher =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    ::setenv("TMPDIR", tmpdir.c_str(), 1);

    const pid_t kind = ::fork();
    if (kind == 0) {
        Laufordner ordner;
        schreiben(ordner.pfad() / "download1", "136 MB");
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(std::distance(fs::directory_iterator(tmpdir), fs::directory_iterator()), 1);
    const fs::path getötet = fs::directory_iterator(tmpdir)->path();
    EXPECT_TRUE(fs::exists(getötet / "download1"));

    const Laufordner lebend;
    fs::create_directory(tmpdir / "torvelpatch-ohneSp");
    fs::permissions(tmpdir / "torvelpatch-ohneSp", fs::perms(0700));
    fs::create_directory(tmpdir / "torvelpatch-offen1");
    schreiben(tmpdir / "torvelpatch-offen1" / ".torvelpatch-lauf", "");
    fs::permissions(tmpdir / "torvelpatch-offen1", fs::perms(0755));
    fs::create_directory_symlink(tmpdir / "torvelpatch-offen1", tmpdir / "torvelpatch-link01");

    EXPECT_EQ(Installation().unterbrochenesBeenden(ziel), fs::path());
    EXPECT_FALSE(fs::exists(getötet));
    for (const fs::path& bleibt : {lebend.pfad(), tmpdir / "torvelpatch-ohneSp",
                                   tmpdir / "torvelpatch-offen1", tmpdir / "torvelpatch-link01"})
        EXPECT_TRUE(fs::exists(bleibt)) << bleibt;

    if (tmpdirVorher)
        ::setenv("TMPDIR", tmpdirVorher->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

TEST(Installation, ProgramsOfTheBuild) {
    const auto programme = programmeDerInstallation();
    EXPECT_NE(std::find(programme.begin(), programme.end(), "TorvelHub"), programme.end());
    EXPECT_NE(std::find(programme.begin(), programme.end(), "TorvelPatch"), programme.end());
    EXPECT_TRUE(gehörtNachExefiles("neu.exe", {}));
    EXPECT_FALSE(gehörtNachExefiles("A.EXE", programme));
    EXPECT_TRUE(gehörtNachExefiles("TorvelHub", programme));
    EXPECT_FALSE(gehörtNachExefiles("TORVEL.D", programme));
}

}  // namespace
}  // namespace torvel::updater
