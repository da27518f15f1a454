/*
 * Checks the search that tells which project still names a given database record. The fixture
 * writes small projects into a temporary directory, single-girder ones under EPROJEKTE and
 * double-girder ones under ZPROJEKTE; Basisdaten carries the crane-form flags, Krandaten the
 * trolley slots and the end carriage. The trolley tests go through benutzt, which runs the
 * searches that katzensuchen returns for a trolley folder, while the end-carriage test builds its
 * searches by hand. A hit needs both files: the flags must give the crane form that the search
 * wants and a slot must hold the name.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/Verwendung.h"
#include "database/tests/Dateien.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

using test::zeilen;

// Project folders of both families as the project programs write them.
class VerwendungTest : public ::testing::Test {
  protected:
    // The paths are only composed here. The folders come into being when einträger or zweiträger
    // writes a project, so a test can also search before they exist.
    fs::path e() const { return ordner.path() / "EPROJEKTE"; }
    fs::path z() const { return ordner.path() / "ZPROJEKTE"; }

    // Single-girder project: crane form 0 Einträger/U, 1 Einträger/W, 2 Hänge/E.
    void einträger(const std::string& name, int form, std::array<std::string, 3> katzen,
                   const std::string& kopfträger = "0") {
        const fs::path p = e() / name;
        fs::create_directories(p);
        std::string basis = zeilen({"\"Meier\"", "\"1.1.2026\""});
        // Sets one of the three flags: form 2 writes #FALSE#, #FALSE#, #TRUE#.
        for (int i = 0; i < 3; ++i) basis += zeilen({i == form ? "#TRUE#" : "#FALSE#"});
        test::writeBytes(p / "Basisdaten", basis);
        std::string kran = zeilen({"\"Meier\"", "\"1.1.2026\"", "20000", "5000", "1"});
        for (const auto& katze : katzen) kran += zeilen({"\"" + katze + "\"", "#TRUE#", "#FALSE#"});
        // Reads as a count of 2 with two blocks of five values, then a count of 0. The end
        // carriage follows directly, so its position depends on the counts.
        kran += zeilen({"2", "1", "2", "3", "4", "5", "1", "2", "3", "4", "5", "0"});
        kran += zeilen({"\"" + kopfträger + "\"", "#TRUE#"});
        test::writeBytes(p / "Krandaten", kran);
    }
    // Double-girder project with the two crane-form flags of its base data.
    void zweiträger(const std::string& name, bool flag3, bool flag4,
                    std::array<std::string, 3> katzen, const std::string& kopfträger = "0") {
        const fs::path p = z() / name;
        fs::create_directories(p);
        // Two flags cover three forms here, since both may be #FALSE#, as in Halle6 below.
        test::writeBytes(p / "Basisdaten",
                         zeilen({"\"Meier\"", "\"1.1.2026\"", flag3 ? "#TRUE#" : "#FALSE#",
                                 flag4 ? "#TRUE#" : "#FALSE#"}));
        // Six fields precede the trolley slots, one more than in a single-girder project.
        std::string kran = zeilen({"\"Meier\"", "\"1.1.2026\"", "20000", "5000", "1", "2"});
        for (const auto& katze : katzen) kran += zeilen({"\"" + katze + "\"", "#TRUE#", "#FALSE#"});
        // Reads as a count of 1 with six values, then a count of 1 with seven; the end carriage
        // name comes next and closes the file.
        kran += zeilen({"1", "1", "2", "3", "4", "5", "6", "1", "1", "2", "3", "4", "5", "6", "7"});
        kran += zeilen({"\"" + kopfträger + "\""});
        test::writeBytes(p / "Krandaten", kran);
    }
    // Returns the project found by the first search that has a hit, or nullopt if none has. A
    // folder that is no trolley folder, such as "Kopftr", is expected to end in nullopt too.
    std::optional<std::string> benutzt(const char* ordnername, const std::string& name) {
        for (const Verwendungssuche& suche : katzensuchen(ordnername, e(), z()))
            if (auto projekt = verwendendesProjekt(suche, name)) return projekt;
        return std::nullopt;
    }

    core::test::TempDir ordner;
};

TEST_F(VerwendungTest, TrolleyNamedInAnySlotOfAProjectOfItsCraneFormIsInUse) {
    // The name stands in the third slot, so a search that stopped at the first "0" would miss it.
    einträger("Halle1", 0, {"0", "0", "EK 5t"});
    einträger("Halle2", 2, {"EK Hänge", "0", "0"});
    einträger("Halle3", 1, {"WK 2t", "0", "0"});
    zweiträger("Halle4", true, false, {"ZK 10t", "0", "0"});
    zweiträger("Halle5", false, true, {"ZK 8Rad", "ZK 8Rad", "0"});
    zweiträger("Halle6", false, false, {"HK 2t", "0", "0"});
    EXPECT_EQ(benutzt("EKatze", "EK 5t"), "Halle1");
    EXPECT_EQ(benutzt("EKatze", "EK Hänge"), "Halle2");  // suspension crane of one girder
    EXPECT_EQ(benutzt("WKatze", "WK 2t"), "Halle3");
    EXPECT_EQ(benutzt("ZKatze", "ZK 10t"), "Halle4");
    EXPECT_EQ(benutzt("ZKatze", "ZK 8Rad"), "Halle5");  // crane with eight wheels
    EXPECT_EQ(benutzt("HK2TKatze", "HK 2t"), "Halle6");
    // Case counts; other kinds and crane forms do not name the record.
    EXPECT_FALSE(benutzt("EKatze", "ek 5t"));
    // "WK 2t" does stand in Halle3, but that project has form 1, so the search for EKatze must not
    // report it. The lines below check the same for other pairs.
    EXPECT_FALSE(benutzt("EKatze", "WK 2t"));
    EXPECT_FALSE(benutzt("WKatze", "EK 5t"));
    EXPECT_FALSE(benutzt("ZKatze", "HK 2t"));
    EXPECT_FALSE(benutzt("HK2TKatze", "ZK 10t"));
    EXPECT_FALSE(benutzt("Kopftr", "EK 5t"));
}

TEST_F(VerwendungTest, EmptySlotsNoProjectFolderAndBrokenProjectsNameNothing) {
    EXPECT_FALSE(benutzt("EKatze", "EK 5t"));  // no EPROJEKTE at all
    // Same form and trolley name as a project that would be a hit, yet the next check of "EK 5t"
    // expects none: the search has to pass over the folder with this name.
    einträger("OhneProjekt", 0, {"EK 5t", "0", "0"});
    einträger("Halle1", 0, {"0", "0", "0"});
    EXPECT_FALSE(benutzt("EKatze", "EK 5t"));
    EXPECT_FALSE(benutzt("EKatze", "0"));  // "0" is an empty slot, not a record
    EXPECT_FALSE(benutzt("EKatze", ""));
    // Without base data, and with a crane-data file that ends early.
    einträger("Halle2", 0, {"EK 5t", "0", "0"});
    fs::remove(e() / "Halle2" / "Basisdaten");
    einträger("Halle3", 0, {"0", "0", "0"});
    test::writeBytes(e() / "Halle3" / "Krandaten", zeilen({"\"Meier\"", "\"d\"", "1"}));
    EXPECT_FALSE(benutzt("EKatze", "EK 5t"));
}

// The crane forms come from the head of Basisdaten read as fields; the rest of the file is
// not read.
TEST_F(VerwendungTest, CraneFormsOfGoodCutAndDamagedBaseData) {
    struct Fall {
        const char* name;
        std::string basis;
        bool benutzt;
    };
    const std::string kopf = zeilen({"\"Meier\"", "\"1.1.2026\""});
    // Fields three and four are the flags. In the last case the unquoted comma splits the editor
    // into "Meier" and "Hans", so the third field is 1.1.2026 and no flag. An unclosed quote in
    // the fifth field does no harm, but a first flag without the second is not enough.
    const Fall fälle[] = {
        {"flags only", kopf + zeilen({"#TRUE#", "#FALSE#"}), true},
        {"loose flags", kopf + zeilen({" -1 ", "False"}), true},
        {"one line", "\"Meier\",\"1.1.2026\",#TRUE#,#FALSE#\r\n", true},
        {"damaged tail", kopf + zeilen({"#TRUE#", "#FALSE#", "\"offen"}), true},
        {"other form", kopf + zeilen({"#FALSE#", "#FALSE#"}), false},
        {"empty file", "", false},
        {"cut after the date", kopf, false},
        {"cut after one flag", kopf + zeilen({"#TRUE#"}), false},
        {"wrong flag", kopf + zeilen({"ja", "#FALSE#"}), false},
        {"comma in the editor shifts the fields",
         zeilen({"Meier, Hans", "1.1.2026", "#TRUE#", "#FALSE#"}), false},
    };
    for (const Fall& f : fälle) {
        // Writes valid crane data along with its own Basisdaten, so the text of the case must be
        // written afterwards.
        zweiträger("Halle", true, false, {"ZK 10t", "0", "0"});
        test::writeBytes(z() / "Halle" / "Basisdaten", f.basis);
        EXPECT_EQ(benutzt("ZKatze", "ZK 10t").has_value(), f.benutzt) << f.name;
    }
}

TEST_F(VerwendungTest, EndCarriageNamedBehindTheCountedBlocks) {
    einträger("Halle1", 1, {"0", "0", "0"}, "KT 1");
    zweiträger("Halle2", true, false, {"0", "0", "0"}, "KT 2");
    // The last member stays empty, and both searches still have to find their project.
    const Verwendungssuche einfach{e(), Kranfamilie::einträger, Namensstelle::kopfträger, {}};
    const Verwendungssuche doppelt{z(), Kranfamilie::zweiträger, Namensstelle::kopfträger, {}};
    EXPECT_EQ(verwendendesProjekt(einfach, "KT 1"), "Halle1");
    EXPECT_FALSE(verwendendesProjekt(einfach, "KT 2"));
    EXPECT_EQ(verwendendesProjekt(doppelt, "KT 2"), "Halle2");
    EXPECT_FALSE(verwendendesProjekt(doppelt, "0"));
}

}  // namespace
}  // namespace torvel::database
