/*
 * Exercises the stiffener table, a text file of two header lines followed by five lines per
 * record, through its read, write, save and delete functions. Most tests lay down exact bytes in a
 * temporary folder, call one of these functions on the path and compare the bytes afterwards, so
 * quoting, line ends and record order are checked together. A save places its record by a key, the
 * cost times 100, and a save or delete that writes also replaces the header. Damage is reported
 * inside the table that was read, whereas a file that does not exist gives no table.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/Steifendaten.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

using core::test::TempDir;
using test::bytesOf;
using test::writeBytes;

// Puts one quoted value on a line and ends it with CR LF. Nothing is escaped, so a value holding a
// quote would not make a well-formed line.
std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const auto& wert : werte) text += "\"" + wert + "\"\r\n";
    return text;
}

// The display text comes from steifenanzeige, so expected bytes built here follow that function;
// its format is pinned by the literal texts in the tests, such as "50*50*5  (3.77)".
Steife steife(const std::string& l1, const std::string& l2, const std::string& t,
              const std::string& kosten) {
    return Steife{l1, l2, t, kosten, steifenanzeige(l1, l2, t, kosten)};
}

std::string datensatz(const Steife& s) { return zeilen({s.l1, s.l2, s.t, s.kosten, s.anzeige}); }

// The saves take kopf, and neuerKopf is the same header as bytes, so the two must change together.
// The comma in the name stands inside the quotes and must not split the field.
const Steifenkopf kopf{"Meier, Anna", "16.12.2026"};
const std::string neuerKopf = zeilen({"Meier, Anna", "16.12.2026"});

TEST(Steifendaten, ReadsHeaderAndRecordsAndWritesThemBackByteForByte) {
    TempDir dir;
    // The costs fall from 3.77 to 2.83, so an identical copy also shows that reading and writing
    // keep the file's order and do not sort.
    const std::string inhalt = zeilen({"Werk", "01.02.2026"}) +
                               datensatz(steife("50", "50", "5", "3.77")) +
                               datensatz(steife("60", "0", "6", "2.83"));
    writeBytes(dir / "Steifendaten", inhalt);
    const auto tabelle = leseSteifendaten(dir / "Steifendaten");
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->bearbeiter, "Werk");
    EXPECT_EQ(tabelle->datum, "01.02.2026");
    ASSERT_EQ(tabelle->steifen.size(), 2u);
    EXPECT_EQ(tabelle->steifen[0].anzeige, "50*50*5  (3.77)");
    ASSERT_TRUE(schreibeSteifendaten(dir / "kopie", *tabelle));
    EXPECT_EQ(bytesOf(dir / "kopie"), inhalt);
}

TEST(Steifendaten, EmptyFilesAreEmptyTablesAndATruncatedRecordIsDamage) {
    TempDir dir;
    // Neither zero bytes nor a header without records counts as damage.
    for (const std::string& leer : {std::string(), zeilen({"Werk", "01.02.2026"})}) {
        writeBytes(dir / "leer", leer);
        const auto tabelle = leseSteifendaten(dir / "leer");
        ASSERT_TRUE(tabelle);
        EXPECT_TRUE(tabelle->steifen.empty());
        EXPECT_FALSE(tabelle->schaden);
    }
    // Two header values and five for the first record leave "60" and "0" as the start of a second
    // one. The damage therefore names record 2, counted from 1, and the first record is still
    // delivered.
    writeBytes(dir / "halb", zeilen({"Werk", "d", "50", "50", "5", "3.77", "x", "60", "0"}));
    const auto halb = leseSteifendaten(dir / "halb");
    EXPECT_EQ(halb->steifen.size(), 1u);
    EXPECT_EQ(halb->schaden, (Tabellenschaden{dir / "halb", 2}));
    EXPECT_FALSE(leseSteifendaten(dir / "fehlt"));
}

TEST(Steifendaten, SaveInsertsAfterEqualKeysAndBeforeGreaterOnes) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    // The keys are 500 and 1500. The new costs 10, 5, 2.5 and 20 give 1000, 500, 250 and 2000,
    // which lead to the four positions below.
    const Steife a = steife("50", "50", "5", "5"), b = steife("80", "80", "8", "15");
    struct Fall {
        const char* was;
        Steife neu;
        std::string erwartet;
    } fälle[] = {
        {"between", steife("60", "60", "6", "10"),
         datensatz(a) + datensatz(steife("60", "60", "6", "10")) + datensatz(b)},
        {"after an equal key", steife("40", "0", "4", "5"),
         datensatz(a) + datensatz(steife("40", "0", "4", "5")) + datensatz(b)},
        {"appended", steife("100", "100", "10", "20"),
         datensatz(a) + datensatz(b) + datensatz(steife("100", "100", "10", "20"))},
        {"first", steife("40", "40", "4", "2.5"),
         datensatz(steife("40", "40", "4", "2.5")) + datensatz(a) + datensatz(b)},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // The file is laid down afresh for each case, because the save before it has changed it.
        writeBytes(datei, zeilen({"alt", "01.01.2026"}) + datensatz(a) + datensatz(b));
        Steifenspeicherung ergebnis{};
        ASSERT_TRUE(steifeSpeichern(datei, kopf, fall.neu, std::nullopt, ergebnis));
        EXPECT_EQ(ergebnis, Steifenspeicherung::geschrieben);
        EXPECT_EQ(bytesOf(datei), neuerKopf + fall.erwartet);
    }
}

TEST(Steifendaten, SaveWithASelectionReplacesThatRecordInCostOrder) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    const Steife a = steife("50", "50", "5", "5"), b = steife("80", "80", "8", "15");
    writeBytes(datei, zeilen({"alt", "d"}) + datensatz(a) + datensatz(b));
    Steifenspeicherung ergebnis{};
    const Steife c = steife("90", "90", "9", "20");
    // The selection counts records from 0. Cost 20 gives key 2000, above the 1500 of b, so the
    // replacement does not stay in the place of a but moves behind b.
    const auto tabelle = steifeSpeichern(datei, kopf, c, 0, ergebnis);
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(bytesOf(datei), neuerKopf + datensatz(b) + datensatz(c));
    EXPECT_EQ(tabelle->steifen.size(), 2u);

    // Replacing the only record leaves the header and the new one.
    writeBytes(datei, zeilen({"alt", "d"}) + datensatz(a));
    ASSERT_TRUE(steifeSpeichern(datei, kopf, c, 0, ergebnis));
    EXPECT_EQ(bytesOf(datei), neuerKopf + datensatz(c));
}

TEST(Steifendaten, ListedDisplayTextIsNotWrittenAgain) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    const std::string inhalt = zeilen({"alt", "d"}) + datensatz(steife("50", "50", "5", "5"));
    writeBytes(datei, inhalt);
    Steifenspeicherung ergebnis{};
    // Blanks are dropped from the display text, so " 50" and "50 " give the listed "50*50*5  (5)".
    // The file then keeps even its old header.
    ASSERT_TRUE(
        steifeSpeichern(datei, kopf, steife(" 50", "50 ", "5", "5"), std::nullopt, ergebnis));
    EXPECT_EQ(ergebnis, Steifenspeicherung::schonVorhanden);
    EXPECT_EQ(bytesOf(datei), inhalt);
}

TEST(Steifendaten, FirstSaveIntoAnEmptyFileAndDeletingTheLastRecord) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    writeBytes(datei, "");
    Steifenspeicherung ergebnis{};
    const Steife a = steife("50", "50", "5", "3.77");
    ASSERT_TRUE(steifeSpeichern(datei, kopf, a, std::nullopt, ergebnis));
    EXPECT_EQ(bytesOf(datei), neuerKopf + datensatz(a));
    // Deleting the last record leaves the two header lines with the new name and date, not an
    // empty file.
    const auto tabelle = steifeLöschen(datei, Steifenkopf{"Bea", "17.12.2026"}, 0);
    ASSERT_TRUE(tabelle);
    EXPECT_TRUE(tabelle->steifen.empty());
    EXPECT_EQ(bytesOf(datei), zeilen({"Bea", "17.12.2026"}));
}

TEST(Steifendaten, DeleteCopiesTheOtherRecordsUnchanged) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    // A display text changed by hand and holding a comma is copied as it stands.
    const Steife a{"50", "50", "5", "3.77", "50*50*5  (3,77)"};
    const Steife b = steife("60", "60", "6", "5.42"), c = steife("70", "70", "7", "7.38");
    writeBytes(datei, zeilen({"alt", "d"}) + datensatz(a) + datensatz(b) + datensatz(c));
    ASSERT_TRUE(steifeLöschen(datei, kopf, 1));
    EXPECT_EQ(bytesOf(datei), neuerKopf + datensatz(a) + datensatz(c));
}

TEST(Steifenanzeige, DisplayTextKeyAndEditRoundTrip) {
    // Blanks inside a value go as well, while the two before the parenthesis belong to the format.
    EXPECT_EQ(steifenanzeige(" 50", "5 0", "5 ", "3.77"), "50*50*5  (3.77)");
    EXPECT_EQ(steifenschlüssel("3.77"), 377);
    // 12.5 goes down to 12 and 13.5 up to 14; plain rounding up at the half would give 13 for the
    // first.
    EXPECT_EQ(steifenschlüssel("0.125"), 12);  // half to even
    EXPECT_EQ(steifenschlüssel("0.135"), 14);
    // 32767 is the highest key this function gives; one hundredth more in cost yields none.
    EXPECT_EQ(steifenschlüssel("327.67"), 32767);
    EXPECT_FALSE(steifenschlüssel("327.68"));
    // This key is not held to 32767: a cost of 500 gives 50000.
    EXPECT_EQ(gespeicherterSchlüssel("500"), 50000);
    // A cost whose key leaves 32 bits has none, rather than a wrapped one.
    EXPECT_EQ(schlüsselwert("1e7"), 1000000000);
    EXPECT_FALSE(schlüsselwert("1e30"));
    EXPECT_FALSE(schlüsselwert("-1e30"));

    // The blank in "1 0" is dropped while splitting, so the thickness comes back as 10.
    const auto maße = anzeigeZerlegen("100*65*1 0  (12.5)");
    ASSERT_TRUE(maße);
    EXPECT_EQ(maße->l1, "100");
    EXPECT_EQ(maße->l2, "65");
    EXPECT_EQ(maße->t, "10");
    EXPECT_FALSE(anzeigeZerlegen("Flachstahl 60x6"));
}

TEST(Steifendaten, DamagedCopiesOfTheShippedTableReadWholeOrReportTheirDamage) {
    TempDir dir;
    const auto datei = dir / "Steifendaten";
    test::ganzOderBeschädigt(
        "Material/Steifendaten", datei, 3000, [&]() -> std::optional<test::Tabellenlesung> {
            const auto tabelle = leseSteifendaten(datei);
            if (!tabelle) return std::nullopt;
            const std::size_t n = tabelle->steifen.size();
            // An empty table is an empty file or the header alone.
            const bool ohneKopf = n == 0 && test::bytesOf(datei).empty();
            // Tells the check how many values the reading accounts for: two of the header and five
            // per record, so 3 records make 17. Without the empty-file case, zero bytes would
            // claim two header values.
            return test::Tabellenlesung{tabelle->schaden, ohneKopf ? 0 : 2 + 5 * n};
        });
}

}  // namespace
}  // namespace torvel::database
