// The girder files found in the letter case the project folder spells them in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/files/Girderpfad.h"

namespace fs = std::filesystem;
using namespace torvel;

namespace {

std::set<std::string> namen(const fs::path& ordner) {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.insert(e.path().filename().string());
    return n;
}

// Which file girder 1 and girder 2 are for the files a project holds: the exact name first,
// else another letter case, else the name to write; girder 2 falls back on girder 1.
TEST(Girderpfad, FindsEachGirderInTheCaseTheFolderSpellsIt) {
    struct Fall {
        std::vector<const char*> dateien;
        const char *girder, *girder2, *träger2;
    };
    const Fall fälle[] = {
        {{}, "Girder", "Girder2", "Girder"},
        {{"Girder", "Girder2"}, "Girder", "Girder2", "Girder2"},
        {{"girder"}, "girder", "Girder2", "girder"},
        {{"GIRDER", "girder2"}, "GIRDER", "girder2", "girder2"},
        {{"GIRDER", "girder", "Girder2"}, "GIRDER", "Girder2", "Girder2"},
        {{"Girder", "girder"}, "Girder", "Girder2", "Girder"},
    };
    for (const Fall& f : fälle) {
        core::test::TempDir t;
        for (const char* d : f.dateien) std::ofstream(t / d) << "11\r\n";
        SCOPED_TRACE(::testing::PrintToString(namen(t.path())));
        EXPECT_EQ(project::girderpfad(t.path()), t / f.girder);
        EXPECT_EQ(project::girderpfad(t.path(), "Girder2"), t / f.girder2);
        EXPECT_EQ(project::trägerpfad(t.path(), 1), t / f.girder);
        EXPECT_EQ(project::trägerpfad(t.path(), 2), t / f.träger2);
    }
}

// Girder 2 goes in every letter case it is spelt in; girder 1 and other files stay.
TEST(Girderpfad, RemovingAGirderRemovesEverySpellingOfIt) {
    core::test::TempDir t;
    for (const char* d : {"Girder", "girder2", "Girder2", "GIRDER2", "Girder22", "KtAnschluss2"})
        std::ofstream(t / d) << "11\r\n";
    project::girderentfernen(t.path(), "Girder2");
    EXPECT_EQ(namen(t.path()), (std::set<std::string>{"Girder", "Girder22", "KtAnschluss2"}));
    project::girderentfernen(t.path(), "Girder2");  // none left: nothing happens
    EXPECT_EQ(namen(t.path()).size(), 3u);
}

}  // namespace
