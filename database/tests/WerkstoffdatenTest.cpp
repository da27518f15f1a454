/*
 * Checks the steel-grade table from text file to data and back: reading, rewriting, sorting,
 * preparing the strength rows and reporting damage. A grade is a header of name, norm and row
 * count followed by that many rows, and an optional trailer holds date and editor.
 * leseWerkstoffdaten reads line by line and notes damage, leseWerkstofffolge takes field after
 * field wherever lines end, and werkstoffdateischreiben reads the old table, saves or deletes one
 * grade and writes the result. The tests work on files in a temporary directory and mostly compare
 * whole file contents, so quotes, line ends and order count as well.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "database/Tabellendatei.h"
#include "database/Werkstoffdaten.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"
#include "database/tests/Werkstoffproben.h"

namespace torvel::database {
namespace {

using core::test::TempDir;
using test::bytesOf;
using test::writeBytes;

// Already in sort order, by norm and then by name, which the insertion tests rely on. The third
// header field is the row count and must agree with the rows below it.
const std::string zweiSorten =
    "\"S235JR\",\"EN 10025-2\",2\r\n"
    "\"16\",\"360\",\"235\"\r\n"
    "\"40\",\"360\",\"225\"\r\n"
    "\"S355J2\",\"EN 10025-2\",1\r\n"
    "\"16\",\"470\",\"355\"\r\n";
// Kept apart from the grades so that a test can append it or leave it out.
const std::string nachsatzZeile = "\"01.02.2026\",\"M??ller\"\r\n";

// Without rows the grade is written as a header with count 0. For a delete, name and norm are
// enough to find the grade.
Stahlsorte sorte(const std::string& name, const std::string& norm,
                 std::vector<Festigkeitszeile> zeilen = {}) {
    return Stahlsorte{name, norm, std::move(zeilen)};
}

TEST(Werkstoffdaten, ReadsGradesRowsAndTrailerAndWritesThemBackByteForByte) {
    TempDir dir;
    writeBytes(dir / "Werkstoffdaten", zweiSorten + nachsatzZeile);
    const auto tabelle = leseWerkstoffdaten(dir / "Werkstoffdaten");
    ASSERT_TRUE(tabelle);
    ASSERT_EQ(tabelle->sorten.size(), 2u);
    EXPECT_EQ(tabelle->sorten[0].name, "S235JR");
    EXPECT_EQ(tabelle->sorten[0].norm, "EN 10025-2");
    EXPECT_EQ(tabelle->sorten[0].zeilen[1], (Festigkeitszeile{"40", "360", "225"}));
    ASSERT_TRUE(tabelle->nachsatz);
    EXPECT_EQ(tabelle->nachsatz->datum, "01.02.2026");
    EXPECT_EQ(tabelle->nachsatz->bearbeiter, "M??ller");

    // Written to a second file, so the comparison cannot pass merely because the source was left
    // untouched.
    ASSERT_TRUE(schreibeWerkstoffdaten(dir / "kopie", *tabelle));
    EXPECT_EQ(bytesOf(dir / "kopie"), zweiSorten + nachsatzZeile);
}

TEST(Werkstoffdaten, AcceptsFilesWithoutTrailerEmptyValuesZeroAndManyRows) {
    TempDir dir;
    // Twelve rows are more than the editor's grid takes, where a grade of eleven is refused; the
    // reader must accept them all the same.
    std::string viele = "\"S460N\",\"EN 10025-3\",12\r\n";
    for (int i = 1; i <= 12; ++i) viele += "\"" + std::to_string(10 * i) + "\",\"\",\"460\"\r\n";
    // A count of 0 means that the next line is already the header of the next grade.
    writeBytes(dir / "Werkstoffdaten", "\"Leer\",\"EN 1\",0\r\n" + viele);
    const auto tabelle = leseWerkstoffdaten(dir / "Werkstoffdaten");
    ASSERT_TRUE(tabelle);
    ASSERT_EQ(tabelle->sorten.size(), 2u);
    EXPECT_TRUE(tabelle->sorten[0].zeilen.empty());
    EXPECT_EQ(tabelle->sorten[1].zeilen.size(), 12u);
    EXPECT_EQ(tabelle->sorten[1].zeilen[0][1], "");
    // A missing trailer is an empty optional and does not spoil the table.
    EXPECT_FALSE(tabelle->nachsatz);
}

TEST(Werkstoffdaten, MissingFileIsNoTable) {
    TempDir dir;
    EXPECT_FALSE(leseWerkstoffdaten(dir / "Werkstoffdaten"));
}

TEST(Werkstoffdaten, SavedGradeGoesToItsSortedPlaceOrReplacesItsNamesake) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    const Nachsatz heute{"16.12.2026", "Anna"};
    struct Fall {
        const char* was;
        Stahlsorte sorte;
        // Name and norm together identify a grade: S235JR with EN 10025-1 is a new entry ahead of
        // the EN 10025-2 grades, while S235JR with EN 10025-2 replaces the old one along with its
        // rows. In the third case en10025-2 compares equal to EN 10025-2, so the names decide and
        // s275jr lands between S235JR and S355J2, written exactly as typed.
        std::string erwartet;
    } fälle[] = {
        {"after every grade, before the trailer",
         sorte("S460N", "EN 10025-3", {{"16", "540", "460"}}),
         zweiSorten + "\"S460N\",\"EN 10025-3\",1\r\n\"16\",\"540\",\"460\"\r\n"},
        {"before the first grade", sorte("S235JR", "EN 10025-1"),
         "\"S235JR\",\"EN 10025-1\",0\r\n" + zweiSorten},
        {"between, blanks and case ignored", sorte("s275jr", "en10025-2"),
         "\"S235JR\",\"EN 10025-2\",2\r\n\"16\",\"360\",\"235\"\r\n\"40\",\"360\",\"225\"\r\n"
         "\"s275jr\",\"en10025-2\",0\r\n"
         "\"S355J2\",\"EN 10025-2\",1\r\n\"16\",\"470\",\"355\"\r\n"},
        {"replaces in place", sorte("S235JR", "EN 10025-2", {{"100", "360", "215"}}),
         "\"S235JR\",\"EN 10025-2\",1\r\n\"100\",\"360\",\"215\"\r\n"
         "\"S355J2\",\"EN 10025-2\",1\r\n\"16\",\"470\",\"355\"\r\n"},
    };
    for (const Fall& fall : fälle) {
        // With or without an old trailer the rewritten file ends in the new one, so an existing
        // table gains a trailer by being saved.
        for (const std::string& alterNachsatz : {nachsatzZeile, std::string()}) {
            SCOPED_TRACE(std::string(fall.was) + (alterNachsatz.empty() ? ", no trailer" : ""));
            writeBytes(datei, zweiSorten + alterNachsatz);
            ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::speichern, fall.sorte, heute));
            EXPECT_EQ(bytesOf(datei), fall.erwartet + "\"16.12.2026\",\"Anna\"\r\n");
        }
    }
}

TEST(Werkstoffdaten, RenamedGradeIsSavedBesideItsOriginal) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    writeBytes(datei, zweiSorten + nachsatzZeile);
    // The changed name makes this a new grade, so nothing is replaced. It sorts ahead of the
    // original because the names first differ in the last character and '2' comes before 'R'.
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::speichern,
                                        sorte("S235J2", "EN 10025-2", {{"16", "360", "235"}}),
                                        Nachsatz{"d", "e"}));
    const auto tabelle = leseWerkstoffdaten(datei);
    ASSERT_EQ(tabelle->sorten.size(), 3u);
    EXPECT_EQ(tabelle->sorten[0].name, "S235J2");
    EXPECT_EQ(tabelle->sorten[1].name, "S235JR");
}

TEST(Werkstoffdaten, DeleteRemovesTheGradeAndWritesTheNewTrailer) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    writeBytes(datei, zweiSorten + nachsatzZeile);
    // The old trailer has the same date, so the new one shows in the editor's name.
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::löschen, sorte("S235JR", "EN 10025-2"),
                                        Nachsatz{"01.02.2026", "Anna"}));
    EXPECT_EQ(
        bytesOf(datei),
        "\"S355J2\",\"EN 10025-2\",1\r\n\"16\",\"470\",\"355\"\r\n\"01.02.2026\",\"Anna\"\r\n");
}

TEST(Werkstoffdaten, MissingFileIsCreatedWithTheSavedGradeAloneAndADeleteWritesNothing) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    // Deleting from a missing file counts as success, because there is nothing to remove, and it
    // must not leave an empty file behind.
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::löschen, sorte("A", "B"), {}));
    EXPECT_FALSE(std::filesystem::exists(datei));
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::speichern,
                                        sorte("S355J2", "EN 10025-2", {{"16", "470", "355"}}),
                                        Nachsatz{"d", "e"}));
    // A newly created file gets no trailer although one is passed in; compare the rewrite of an
    // existing table, which does write it.
    EXPECT_EQ(bytesOf(datei), "\"S355J2\",\"EN 10025-2\",1\r\n\"16\",\"470\",\"355\"\r\n");
}

TEST(Werkstoffdaten, QuoteInANameCannotBreakTheFile) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    // The writer turns the double quotes into single ones. The comma may stay, since it lies
    // inside a quoted field.
    ASSERT_TRUE(werkstoffdateischreiben(
        datei, Dateimodus::speichern,
        sorte("S355 \"neu\", J2", "EN 10025-2", {{"16", "470", "355"}}), {}));
    // Saving a second grade makes the code read the first one back, so a name that had broken the
    // file would show up here as a lost or split grade.
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::speichern, sorte("S235JR", "EN 10025-2"),
                                        Nachsatz{"d", "e"}));
    const auto tabelle = leseWerkstoffdaten(datei);
    ASSERT_EQ(tabelle->sorten.size(), 2u);
    EXPECT_EQ(tabelle->sorten[0].name, "S235JR");
    EXPECT_EQ(tabelle->sorten[1].name, "S355 'neu', J2");
    EXPECT_EQ(tabelle->sorten[1].zeilen.size(), 1u);
    EXPECT_TRUE(tabelle->nachsatz);
}

TEST(Werkstoffdaten, FactoryCopyTakesThePlaceOfAMissingFileOnly) {
    TempDir dir;
    // Neither file exists yet, so there is nothing to provide and the call fails.
    EXPECT_FALSE(werkstoffdatenBereitstellen(dir.path()));
    writeBytes(dir / "Werkstoffgrunddaten", zweiSorten);
    ASSERT_TRUE(werkstoffdatenBereitstellen(dir.path()));
    EXPECT_EQ(bytesOf(dir / "Werkstoffdaten"), zweiSorten);
    // The existing table now holds a trailer and no grades. It must still win over the factory
    // copy, because presence decides and not content.
    writeBytes(dir / "Werkstoffdaten", nachsatzZeile);
    ASSERT_TRUE(werkstoffdatenBereitstellen(dir.path()));
    EXPECT_EQ(bytesOf(dir / "Werkstoffdaten"), nachsatzZeile);
}

// A process that dies while it rewrites the table leaves the old table whole.
TEST(Werkstoffdaten, CrashInTheMiddleOfARewriteLeavesTheOldTable) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    writeBytes(datei, zweiSorten + nachsatzZeile);
    // The child shares the test's temporary directory. It must leave through _exit, which runs no
    // destructors: otherwise its copy of dir could clear the folder that the parent still checks.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        schreibeTabelle(datei, [](core::SeqWriter& schreiber) {
            schreiber.field("S235JR").field("EN 10025-2");
            // Ends the process with two fields handed to the writer and the rewrite unfinished.
            // Status 3 proves that this point was reached; the 0 below would mean that
            // schreibeTabelle came back.
            _exit(3);
        });
        _exit(0);
    }
    int status = 0;
    // The parent has to wait for the child's end before it looks at the file, or it could compare
    // too early.
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(bytesOf(datei), zweiSorten + nachsatzZeile);
    // The next rewrite succeeds and replaces it whole.
    ASSERT_TRUE(werkstoffdateischreiben(datei, Dateimodus::löschen, sorte("S235JR", "EN 10025-2"),
                                        Nachsatz{"d", "e"}));
    EXPECT_EQ(leseWerkstoffdaten(datei)->sorten.size(), 1u);
}

TEST(Werkstoffdaten, FailedRewriteReportsFailureAndKeepsTheOldTable) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    writeBytes(datei, zweiSorten);
    // Infinity cannot be written as a field and makes the rewrite fail. "halb" was accepted before
    // that, so the old content survives only if nothing reaches the target before the rewrite has
    // succeeded.
    EXPECT_FALSE(schreibeTabelle(datei, [](core::SeqWriter& schreiber) {
        schreiber.field("halb");
        schreiber.field(std::numeric_limits<float>::infinity());
    }));
    EXPECT_EQ(bytesOf(datei), zweiSorten);
}

TEST(Werkstoffdaten, SortOrderIsNormThenNameWithoutBlanksAndCase) {
    // The norm outweighs the name: Z comes before A because 10025-2 is less than 10025-3.
    EXPECT_TRUE(sortiertVor(sorte("Z", "EN 10025-2"), sorte("A", "EN 10025-3")));
    EXPECT_TRUE(sortiertVor(sorte("S235", "en10025-2"), sorte("S355", "EN 10025-2")));
    // Both spellings reduce to the same key, so neither may come before the other. Sorting and
    // finding a namesake depend on this holding in both directions.
    EXPECT_FALSE(sortiertVor(sorte("s235", "EN 10025-2"), sorte("S 235", "en10025-2")));
    EXPECT_FALSE(sortiertVor(sorte("S 235", "en10025-2"), sorte("s235", "EN 10025-2")));
}

using Gitter = std::array<Festigkeitszeile, werkstoffzeilenMax>;

// Rows not given stay three empty strings, the same as an untouched row of the grid. The list may
// hold at most werkstoffzeilenMax rows.
Gitter gitter(std::initializer_list<Festigkeitszeile> zeilen) {
    Gitter g{};
    std::size_t i = 0;
    for (const auto& z : zeilen) g[i++] = z;
    return g;
}

TEST(Festigkeitszeilen, GapsCloseCommasBecomePointsAndLimitsAscend) {
    struct Fall {
        const char* was;
        Gitter vorher;
        Gitter nachher;
        int n;
        Zeilenbefund befund;
    } fälle[] = {
        {"ordered", gitter({{"40", "1", "1"}, {"16", "2", "2"}, {"25", "3", "3"}}),
         gitter({{"16", "2", "2"}, {"25", "3", "3"}, {"40", "1", "1"}}), 3, Zeilenbefund::gültig},
        {"an empty limit blocks the order",
         gitter({{"40", "1", "1"}, {"", "2", "2"}, {"16", "3", "3"}}),
         gitter({{"40", "1", "1"}, {"", "2", "2"}, {"16", "3", "3"}}), 3, Zeilenbefund::gültig},
        {"gap closed", gitter({{}, {"16", "", ""}, {}, {"40,5", "", ""}}),
         gitter({{"16", "", ""}, {"40.5", "", ""}}), 2, Zeilenbefund::gültig},
        {"one row without limit", gitter({{"", "360", "235"}}), gitter({{"", "360", "235"}}), 1,
         Zeilenbefund::gültig},
        {"first limit missing", gitter({{" ", "360", "235"}, {"40", "1", "1"}}),
         gitter({{" ", "360", "235"}, {"40", "1", "1"}}), 2, Zeilenbefund::ersteDickeFehlt},
        {"equal limits", gitter({{"16", "1", "1"}, {"16", "2", "2"}}),
         gitter({{"16", "1", "1"}, {"16", "2", "2"}}), 2, Zeilenbefund::gleicheDicken},
        {"16 and 16,0 differ as texts", gitter({{"16,0", "1", "1"}, {"16", "2", "2"}}),
         gitter({{"16.0", "1", "1"}, {"16", "2", "2"}}), 2, Zeilenbefund::gültig},
        {"empty grid", gitter({}), gitter({}), 0, Zeilenbefund::gültig},
    };
    for (Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // Starts at a value that no case expects, so the empty grid shows that the function really
        // sets 0.
        int n = -1;
        // Works in place: vorher is changed by the call and compared with nachher afterwards,
        // which is why the loop variable is not const.
        EXPECT_EQ(festigkeitszeilenVorbereiten(fall.vorher, n), fall.befund);
        EXPECT_EQ(n, fall.n);
        EXPECT_EQ(fall.vorher, fall.nachher);
    }
}

TEST(Werkstoffnorm, LeavingTheNormBoxWritesEnAndABlank) {
    // A leading "en" in any case becomes "EN" with one blank after it. An existing blank is not
    // doubled, "EN" alone gains one at its end, and a norm with another start is left as it is.
    EXPECT_EQ(normNormalisieren("en10025-2"), "EN 10025-2");
    EXPECT_EQ(normNormalisieren("EN 10025-2"), "EN 10025-2");
    EXPECT_EQ(normNormalisieren("En 10025"), "EN 10025");
    EXPECT_EQ(normNormalisieren("EN"), "EN ");
    EXPECT_EQ(normNormalisieren("DIN 17100"), "DIN 17100");
}

// Keeps the order of the table, so comparing the names checks the sequence of the grades too.
std::vector<std::string> sortennamen(const std::vector<Stahlsorte>& sorten) {
    std::vector<std::string> namen;
    for (const Stahlsorte& s : sorten) namen.push_back(s.name);
    return namen;
}

// Line by line: a header of three fields with a count of digits, the count's rows of three
// numbers or empty values each, a trailer of two fields on the last line. The grades before
// damage are kept and the damage names the grade it found.
TEST(Werkstoffdaten, GradesTrailerAndDamageOfWholeCutAndDamagedFiles) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    for (const test::Werkstoffprobe& f : test::werkstoffproben()) {
        SCOPED_TRACE(f.fall);
        writeBytes(datei, f.inhalt);
        const auto tabelle = leseWerkstoffdaten(datei);
        ASSERT_TRUE(tabelle);
        EXPECT_EQ(sortennamen(tabelle->sorten), f.zeilenweise);
        // 0 stands for no damage in the samples, while a damaged record is given by its number.
        EXPECT_EQ(tabelle->schaden ? tabelle->schaden->satz : 0, f.zeilenschaden);
        // The trailer is on the last line, so of these samples just the whole one is read far
        // enough to have it.
        EXPECT_EQ(tabelle->nachsatz.has_value(), f.fall == std::string("whole"));
        if (f.fall != std::string("whole")) continue;
        ASSERT_EQ(tabelle->sorten.size(), 2u);
        EXPECT_EQ(tabelle->sorten[0].zeilen,
                  (std::vector<Festigkeitszeile>{{"16", "360", "235"}, {"40", "360", "225"}}));
        EXPECT_EQ(tabelle->nachsatz->bearbeiter, "Torvel");
    }
}

// Field after field the rows are the texts that follow the header, wherever the lines end.
TEST(Werkstoffdaten, FieldByFieldReadingKeepsTheTextsThatFollowEachHeader) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    // A missing file gives no list at all, which differs from a list without grades.
    EXPECT_FALSE(leseWerkstofffolge(datei));
    for (const test::Werkstoffprobe& f : test::werkstoffproben()) {
        SCOPED_TRACE(f.fall);
        writeBytes(datei, f.inhalt);
        const auto sorten = leseWerkstofffolge(datei);
        ASSERT_TRUE(sorten);
        EXPECT_EQ(sortennamen(*sorten), f.feldweise);
    }
    // With a count of 3 and two rows present, the third row takes the next three fields, which are
    // the header of S355J2. Text such as "abc" is kept as it stands, since this way of reading
    // does not check for numbers.
    const struct {
        const char* fall;
        std::size_t sorte;
        std::vector<Festigkeitszeile> zeilen;
    } zeilen[] = {
        {"whole", 0, {{"16", "360", "235"}, {"40", "360", "225"}}},
        {"count beyond the rows before a grade",
         0,
         {{"16", "360", "235"}, {"40", "360", "225"}, {"S355J2", "EN 10025-2", "1"}}},
        {"row value no number", 1, {{"16", "abc", "355"}}},
        {"row of two values", 1, {{"16", "470", "355"}}},
    };
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.fall);
        writeBytes(datei, test::werkstoffprobe(z.fall));
        const auto sorten = leseWerkstofffolge(datei);
        // The size is checked first because the lines below index the list directly.
        ASSERT_TRUE(sorten && sorten->size() > z.sorte);
        EXPECT_EQ((*sorten)[z.sorte].norm, test::werkstoffnorm);
        EXPECT_EQ((*sorten)[z.sorte].zeilen, z.zeilen);
    }
}

TEST(Werkstoffdaten, DamagedCopiesOfTheShippedTableReadWholeOrReportTheirDamage) {
    TempDir dir;
    const auto datei = dir / "Werkstoffdaten";
    test::ganzOderBeschädigt("Material/Werkstoffdaten", datei, 3000,
                             [&]() -> std::optional<test::Tabellenlesung> {
                                 const auto tabelle = leseWerkstoffdaten(datei);
                                 if (!tabelle) return std::nullopt;
                                 // Counts the lines that the table accounts for: a header and its
                                 // rows per grade, plus one for the trailer. The two sample grades
                                 // above with their trailer give 1 + (1 + 2) + (1 + 1) = 6.
                                 std::size_t zeilen = tabelle->nachsatz ? 1 : 0;
                                 for (const Stahlsorte& s : tabelle->sorten)
                                     zeilen += 1 + s.zeilen.size();
                                 return test::Tabellenlesung{tabelle->schaden, zeilen};
                             });
}

}  // namespace
}  // namespace torvel::database
