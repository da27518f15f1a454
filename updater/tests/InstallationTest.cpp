#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "core/tests/TempDir.h"
#include "updater/Installation.h"
#include "updater/tests/Dateien.h"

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
        for (const auto& [name, text] : neu) schreiben(tmp / "quelle" / name, text);
        std::string befehl = "cd '" + (tmp / "quelle").string() + "' && gcab -c -z ../TORVEL.CAB";
        for (const auto& [name, text] : neu) befehl += " '" + name + "'";
        ASSERT_EQ(std::system(befehl.c_str()), 0);
        ziel.exefiles = tmp / "inst" / "exefiles";
        ziel.texte = tmp / "daten" / "TEXTE";
        ziel.programme = {"TorvelHub", "TorvelPatch"};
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
        int umbenennenBis = -1;  // renames that succeed before one fails
        bool exefilesFest = false;
    };
    const Fall fälle[] = {
        {"name not in the cabinet", {"Neu.exe", "Update1.D", "fehlt.exe"}, "fehlt.exe"},
        {"name with a folder", {"Neu.exe", "..\\x.exe"}, "..\\x.exe"},
        {"parent folder", {"Neu.exe", "../x.exe"}, "../x.exe"},
        {"abort", gut, "", 2},
        {"rename fails late", gut, "TorvelPatch", -1, 4},
        {"rename fails at once", gut, "Neu.exe", -1, 0},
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
            if (f.umbenennenBis >= 0 && umbenannt++ >= f.umbenennenBis) return -1;
            return std::rename(a, b);
        };
        std::string fehlname = "?";
        EXPECT_NE(weg.ausführen(tmp / "TORVEL.CAB", f.namen, ziel, &fehlname), "");
        EXPECT_EQ(fehlname, f.fehlname);
        EXPECT_EQ(vorher(), stand);
        fs::permissions(ziel.exefiles, fs::perms(0755));
    }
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
