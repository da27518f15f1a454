/*
 * Checks how kopftrfelderlesen splits a record file into fields and how Kopftrfolge hands them out
 * in order. Files written byte by byte and three shipped records show the splitting, a short list
 * of fields the taking. Past the end a Kopftrfolge gives null or an empty text, and gut() turns
 * false.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using Felder = std::vector<std::string>;

// Good, cut and damaged files: every field as stored, as far as the file goes.
TEST(Kopftrfelder, GivesEveryFieldAsStoredAsFarAsTheFileGoes) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "K";
    // Commas and line ends both separate fields, and a line end at the very end opens no further
    // field. Between quotes they belong to the text, and a quote left open runs to the end of the
    // file. Literals are split after a hex escape because in \xBF1 the 1 would be read as another
    // hex digit.
    const struct {
        const char* fall;
        std::string bytes;
        Felder felder;
    } fälle[] = {
        {"empty file", "", {}},
        {"lines", "Torvel\r\n16.12.2026\r\n1\r\n", {"Torvel", "16.12.2026", "1"}},
        {"cut in its last line", "1\r\n12", {"1", "12"}},
        {"cut after a CR", "1\r\n2\r", {"1", "2"}},
        {"empty lines are fields", "1\r\n\r\n\r\n2\r\n", {"1", "", "", "2"}},
        {"blanks kept inside, trimmed outside", " 1 2 \r\n", {"1 2"}},
        {"commas and LF", "a,b\n c \n", {"a", "b", "c"}},
        {"quoted text with a comma",
         "\"S235JR , EN 10025-2\"\r\n4\r\n",
         {"S235JR , EN 10025-2", "4"}},
        {"text after the closing quote dropped", "\"W\" x\r\n4\r\n", {"W", "4"}},
        {"quote never closed", "1\r\n\"S235\r\n4\r\n", {"1", "S235\r\n4\r\n"}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1\r\n",
         {"1"}},
        {"Windows-1252 bytes",
         "Gr\xF6\xDF"
         "e\r\n",
         {"Größe"}},
    };
    for (const auto& fall : fälle) {
        test::writeBytes(datei, fall.bytes);
        const auto satz = kopftrfelderlesen(datei);
        ASSERT_TRUE(satz) << fall.fall;
        EXPECT_EQ(satz->felder, fall.felder) << fall.fall;
        EXPECT_EQ(satz->feld(fall.felder.size()), nullptr) << fall.fall;
    }
    // A missing file and a folder give no value at all, while an empty file gives a record without
    // fields.
    EXPECT_FALSE(kopftrfelderlesen(ordner / "fehlt"));
    EXPECT_FALSE(kopftrfelderlesen(ordner.path()));
}

TEST(Kopftrfelder, TheShippedRecordsReadToTheirLastLine) {
    const struct {
        const char* satz;
        // For the suspension record, 103 is 31 input fields, 16 head values and 8 points of 7
        // values.
        std::size_t felder;
        std::size_t stelle;
        const char* feld;
    } fälle[] = {
        {"Kopftr/KT 300x200", 109, 24, "S235JR , EN 10025-2"},
        {"HProfKopftr/HP HEB 300", 79, 0, "Torvel"},
        {"HKopftr/HK U 180", 103, 2, "3"},
    };
    for (const auto& fall : fälle) {
        const auto satz = kopftrfelderlesen(test::datenbankdatei(fall.satz));
        ASSERT_TRUE(satz) << fall.satz;
        EXPECT_EQ(satz->felder.size(), fall.felder) << fall.satz;
        EXPECT_EQ(satz->felder.at(fall.stelle), fall.feld) << fall.satz;
    }
}

// The first field asked for beyond the end ends the taking.
TEST(Kopftrfelder, TheFolgeEndsAtTheFirstFieldBeyondTheEnd) {
    const std::optional<Kopftrfelder> satz = Kopftrfelder{{"a", "b", "c"}};
    Kopftrfolge f(satz);
    EXPECT_EQ(f.text(), "a");
    f.überspringen(1);
    EXPECT_EQ(*f.nächstes(), "c");
    // Taking the last field is still good; only asking once more gives null and turns gut() false.
    EXPECT_TRUE(f.gut());
    EXPECT_EQ(f.nächstes(), nullptr);
    EXPECT_FALSE(f.gut());
    EXPECT_EQ(f.text(), "");

    Kopftrfolge kurz(satz);
    // Skipping four of three fields already counts as going beyond the end.
    kurz.überspringen(4);
    EXPECT_FALSE(kurz.gut());

    const std::optional<Kopftrfelder> keiner;
    Kopftrfolge ohne(keiner);
    EXPECT_FALSE(ohne.gut());
    EXPECT_EQ(ohne.text(), "");
}

}  // namespace
}  // namespace torvel::database
