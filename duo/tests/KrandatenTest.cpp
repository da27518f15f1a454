/*
 * Sends crane data through krandatenschreiben into a temporary folder or project and compares the
 * bytes, or what krandatenladen, suchekatze, sucheKtname and krandatenlesen make of them, with
 * expected values. beispiel() and mitMassen() supply the two filled records. The file has no keys,
 * so a line means what its position says, and a line added or dropped by the writer shifts what
 * the readers and the mass rewrite massenlöschen find. The last tests use short, blocked and
 * damaged files, where a failed rewrite must leave the bytes alone.
 */
#include <gtest/gtest.h>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "database/Verwendung.h"
#include "duo/files/Krandaten.h"
#include "duo/tests/Duoinstallation.h"
#include "project/files/Massenloeschen.h"

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::writeBytes;
using test::zeilen;
namespace fs = std::filesystem;

// The crane of the documented example: type 1, one trolley "- Y", no masses.
Krandaten beispiel() {
    Krandaten d;
    d.bearbeiter = "Meier, Anna";
    d.datum = "17.12.2026";
    d.wert = {"900", "", "120,5", "20", "300.7", "250", "", ""};
    d.katze[0] = {"ZK 10t", false, true};
    d.kopfträger = "ZKT2 450x300";
    return d;
}

// The 25 lines in order: name, date, four values, three lines for each of the three trolley slots,
// the counts of point and distributed masses, the end carriage, three guide flags, both buffers
// joined by a point, two more values and a closing 0. The unused slots show the defaults of
// Krandaten: "0" with plus Y set.
const std::string beispieldatei = zeilen({"Meier?? Anna",
                                          "17.12.2026",
                                          "900",
                                          "",
                                          "120.5",
                                          "20",
                                          "\"ZK 10t\"",
                                          "#FALSE#",
                                          "#TRUE#",
                                          "\"0\"",
                                          "#TRUE#",
                                          "#FALSE#",
                                          "\"0\"",
                                          "#TRUE#",
                                          "#FALSE#",
                                          " 0 ",
                                          " 0 ",
                                          "\"ZKT2 450x300\"",
                                          "#TRUE#",
                                          "#FALSE#",
                                          "#FALSE#",
                                          "300.250",
                                          "0",
                                          "",
                                          "0"});

TEST(Krandaten, ExampleIsWrittenByteExactAndReadBack) {
    core::test::TempDir ordner;
    Krandaten d = beispiel();
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", d));
    EXPECT_EQ(bytesOf(ordner / "Krandaten"), beispieldatei);
    // The writer changes its argument, so that d and the file agree after the call. A point left
    // inside a buffer value would make the joined line "300.7.250" ambiguous to split.
    EXPECT_EQ(d.wert[4], "300");

    const auto gelesen = krandatenladen(ordner / "Krandaten");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->bearbeiter, "Meier, Anna");
    // What comes back is the written form, not the input: decimal point, cut buffer, and 0 for the
    // seventh value that was empty.
    EXPECT_EQ(gelesen->wert,
              (std::array<std::string, 8>{"900", "", "120.5", "20", "300", "250", "0", ""}));
    EXPECT_EQ(gelesen->katze[0].name, "ZK 10t");
    EXPECT_TRUE(gelesen->katze[0].minusY);
    EXPECT_EQ(gelesen->kopfträger, "ZKT2 450x300");

    const Kopfträgerwahl kt = sucheKtname(ordner.path());
    EXPECT_TRUE(kt.ok);
    EXPECT_EQ(kt.ktname, "ZKT2 450x300");
    // fall3 is 0 with the first guide flag set; mitMassen() sets the third and gets 1. radstand2
    // comes from an empty line, which counts as 0.
    EXPECT_EQ(kt.fall3, 0);
    EXPECT_FLOAT_EQ(kt.radstand1, 900);
    EXPECT_FLOAT_EQ(kt.radstand2, 0);
}

TEST(Krandaten, BuffersBothEmptyGiveAPointAndReadBackEmpty) {
    core::test::TempDir ordner;
    Krandaten d;
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", d));
    // With both buffers empty the point stands alone, followed by 0, an empty line and the closing
    // 0. The reader has to split it into two empty strings, not into zeros.
    EXPECT_NE(bytesOf(ordner / "Krandaten").find("\r\n.\r\n0\r\n\r\n0\r\n"), std::string::npos);
    const auto gelesen = krandatenladen(ordner / "Krandaten");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->wert[4], "");
    EXPECT_EQ(gelesen->wert[5], "");
}

TEST(Krandaten, TheDatabaseEditorFindsTheNamedRecordsInUse) {
    test::Duoinstallation inst("Zweiträger");
    Krandaten d = beispiel();
    // From here on the project's crane data names "ZK 10t" and "ZKT2 450x300", which the two
    // searches below have to find.
    ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
    const fs::path zprojekte = inst.daten() / "ZPROJEKTE";
    const auto suchen = database::katzensuchen("ZKatze", inst.daten() / "EPROJEKTE", zprojekte);
    // Must stop the test on failure, because suchen[0] is used right after it.
    ASSERT_EQ(suchen.size(), 1u);
    EXPECT_EQ(database::verwendendesProjekt(suchen[0], "ZK 10t"), "Zweiträger");
    database::Verwendungssuche kt{
        zprojekte, database::Kranfamilie::zweiträger, database::Namensstelle::kopfträger, {}};
    // The bridge-crane samples carry this end carriage; the first in folder order is named.
    const auto projekt = database::verwendendesProjekt(kt, "ZKT2 450x300");
    ASSERT_TRUE(projekt);
    EXPECT_TRUE(*projekt == "Zweiträger" || *projekt == "Zweiträger Rollen" ||
                *projekt == "Zweizeller")
        << *projekt;
}

// Two trolleys around an empty slot, masses in both grids, guide rollers 2.
Krandaten mitMassen() {
    // The empty slot lies between two named ones to show whether a reader closes up. The third
    // point mass has empty cells, which must count as zero in the sum, and "4000,5" needs its
    // comma turned into a point.
    Krandaten d;
    d.bearbeiter = "Meier";
    d.datum = "1.1.2026";
    d.wert = {"1000", "200", "", "", "", "", "", ""};
    d.katze[0] = {"ZK 10t", false, true};
    d.katze[1] = {"0", true, false};
    d.katze[2] = {"ZK 20t", true, false};
    d.einzelmassen = {{"Kabine", {"1", "500", "0", "2000", "0"}},
                      {"Schaltschrank", {"2", "250", "0", "4000,5", ""}},
                      {"nur Text", {"", "", "", "", ""}}};
    d.streckenmassen = {{"Laufsteg", {"1", "200", "0", "1000", "6000", "0"}}};
    d.kopfträger = "ZKT2 450x300";
    d.führung = {false, false, true};
    return d;
}

TEST(Krandaten, ReadersTakeTrolleysDirectionsMassesAndGuideKind) {
    test::Duoinstallation inst;
    Krandaten d = mitMassen();
    ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
    // A quoted description and five cell lines follow the count for each point mass. An empty cell
    // still takes a line, otherwise the next row would be read from the wrong place.
    EXPECT_NE(bytesOf(inst.projekt() / "Krandaten")
                  .find(zeilen({" 3 ", "\"Kabine\"", "1", "500", "0", "2000", "0",
                                "\"Schaltschrank\"", "2", "250", "0", "4000.5", ""})),
              std::string::npos);

    // Slots 1 and 3 named: the named trolleys close up, so that the first anzahlkatzen
    // entries are the trolleys in every reader.
    const project::Katzenwahl katzen = suchekatze(inst.projekt());
    EXPECT_EQ(katzen.anzahlkatzen, 2);
    EXPECT_EQ(katzen.katzname[1], "ZK 20t");
    EXPECT_EQ(katzen.katzname[2], "0");
    // suchekatze codes directions differently from krandatenlesen below: here 1 is minus Y and 0
    // plus Y, there 2 is minus Y, 1 plus Y and 0 no trolley. The two must not be mixed.
    EXPECT_EQ((std::array<int16_t, 3>{katzen.Richtung[0], katzen.Richtung[1], katzen.Richtung[2]}),
              (std::array<int16_t, 3>{1, 0, 0}));

    const Krandatenlesung l = krandatenlesen(inst.projekt(), inst.datenbank() / "ZKatze");
    EXPECT_TRUE(l.gelesen);
    EXPECT_EQ(l.anzahlkatzen, 2);
    EXPECT_EQ(l.katzname[1], "ZK 20t");
    EXPECT_EQ(l.richtung, (std::array<int16_t, 3>{2, 1, 0}));  // the empty slot's flag drops
    ASSERT_EQ(l.einzelmassen.size(), 3u);
    EXPECT_FLOAT_EQ(l.einzelmassen[1][3], 4000.5f);
    ASSERT_EQ(l.streckenmassen.size(), 1u);
    // 500 + 250 + 0 + 200 kg/m over 5 m.
    EXPECT_FLOAT_EQ(l.zusatzmasse, 1750);
    EXPECT_EQ(l.kopfträger, "ZKT2 450x300");
    // The third flag gives 2 here, while fall3 of sucheKtname is 1 for the same file. p1p2 is the
    // unsplit buffer line, hence the bare point for two empty buffers.
    EXPECT_EQ(l.führung, 2);
    EXPECT_EQ(l.p1p2, ".");
    EXPECT_FLOAT_EQ(l.wert0, 1000);
    EXPECT_FLOAT_EQ(l.wert1, 200);

    const Kopfträgerwahl kt = sucheKtname(inst.projekt());
    EXPECT_EQ(kt.fall3, 1);
    EXPECT_EQ(kt.ktname, "ZKT2 450x300");
}

TEST(Krandaten, ATrolleyWithoutItsRecordStopsTheFullReader) {
    test::Duoinstallation inst;
    Krandaten d = mitMassen();
    d.katze[0].name = "ZK 99t";
    ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
    // "ZK 99t" has no record in the trolley folder passed in, so the reader stops at slot 1. The
    // count already includes that trolley, but masses and end carriage, which come later in the
    // file, stay empty. A caller has to look at gelesen before using the count.
    const Krandatenlesung l = krandatenlesen(inst.projekt(), inst.datenbank() / "ZKatze");
    EXPECT_FALSE(l.gelesen);
    EXPECT_EQ(l.anzahlkatzen, 1);
    EXPECT_TRUE(l.einzelmassen.empty());
    EXPECT_EQ(l.kopfträger, "");
}

TEST(Krandaten, NoFileMeansNoCraneData) {
    core::test::TempDir ordner;
    EXPECT_EQ(suchekatze(ordner.path()).anzahlkatzen, 0);
    EXPECT_FALSE(sucheKtname(ordner.path()).ok);
    EXPECT_FALSE(krandatenlesen(ordner.path(), ordner.path()).gelesen);
    EXPECT_FALSE(krandatenladen(ordner / "Krandaten"));
    // A missing file makes the rewrite fail; it does not pass as a file without masses.
    EXPECT_FALSE(project::massenlöschen(ordner / "Krandaten", krandatenblöcke));
}

TEST(Krandaten, MassesAreDroppedIntoTheQuotedForm) {
    core::test::TempDir ordner;
    Krandaten d = mitMassen();
    // Filled so that the rewrite also has values to carry over from behind the dropped mass rows.
    d.wert[4] = "300";
    d.wert[5] = "250";
    d.wert[7] = "150";
    ASSERT_TRUE(krandatenschreiben(ordner / "Krandaten", d));
    // The rewrite has a form of its own: name, date and buffers come out quoted, and the empty
    // third and fourth values become 0. The readers have to take this form as well as the one of
    // krandatenschreiben.
    ASSERT_TRUE(project::massenlöschen(ordner / "Krandaten", krandatenblöcke));
    EXPECT_EQ(
        bytesOf(ordner / "Krandaten"),
        zeilen(
            {"\"Meier\"",  "\"1.1.2026\"", "1000",    "200",         "0",      "0",
             "\"ZK 10t\"", "#FALSE#",      "#TRUE#",  "\"0\"",       "#TRUE#", "#FALSE#",
             "\"ZK 20t\"", "#TRUE#",       "#FALSE#", "0",           "0",      "\"ZKT2 450x300\"",
             "#FALSE#",    "#FALSE#",      "#TRUE#",  "\"300.250\"", "0",      "150",
             "0"}));
    // The rewritten file reads as the written one without its masses.
    const auto gelesen = krandatenladen(ordner / "Krandaten");
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(gelesen->einzelmassen.empty() && gelesen->streckenmassen.empty());
    EXPECT_EQ(gelesen->wert[4], "300");
    EXPECT_EQ(gelesen->wert[7], "150");
    EXPECT_EQ(sucheKtname(ordner.path()).ktname, "ZKT2 450x300");
}

TEST(Krandaten, ShortFileIsLeftAsItWasByTheMassRewrite) {
    core::test::TempDir ordner;
    // Ends after the first trolley slot, before the mass counts and the end carriage. The rewrite
    // and sucheKtname fail for want of those lines, while suchekatze still counts the one trolley.
    const std::string kurz =
        zeilen({"Meier", "1.1.2026", "1000", "", "", "", "\"ZK 10t\"", "#TRUE#", "#FALSE#"});
    writeBytes(ordner / "Krandaten", kurz);
    EXPECT_FALSE(project::massenlöschen(ordner / "Krandaten", krandatenblöcke));
    EXPECT_EQ(bytesOf(ordner / "Krandaten"), kurz);
    EXPECT_FALSE(sucheKtname(ordner.path()).ok);
    EXPECT_EQ(suchekatze(ordner.path()).anzahlkatzen, 1);
}

TEST(Krandaten, UnwritableFileKeepsTheOldOne) {
    core::test::TempDir ordner;
    // A directory under the target name makes the write fail without depending on access rights.
    fs::create_directory(ordner / "Krandaten");
    Krandaten d = beispiel();
    EXPECT_FALSE(krandatenschreiben(ordner / "Krandaten", d));
    EXPECT_TRUE(fs::is_directory(ordner / "Krandaten"));
}

TEST(Krandaten, DamagedFilesNeverCrashTheReaders) {
    test::Duoinstallation inst;
    Krandaten d = mitMassen();
    ASSERT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
    const std::string gut = bytesOf(inst.projekt() / "Krandaten");
    core::test::Mutator mutator(17);
    for (int i = 0; i < 200; ++i) {
        // Damages the intact text in each round, not the result of the round before, so that
        // damage does not pile up until nothing readable is left.
        const std::string schaden = mutator.mutate(gut);
        writeBytes(inst.projekt() / "Krandaten", schaden);
        const auto ganz = krandatenladen(inst.projekt() / "Krandaten");
        const auto katzen = suchekatze(inst.projekt());
        // Damage may change which trolleys are found, but the count must stay within the three
        // slots.
        EXPECT_LE(katzen.anzahlkatzen, 3);
        sucheKtname(inst.projekt());
        const Krandatenlesung l = krandatenlesen(inst.projekt(), inst.datenbank() / "ZKatze");
        // A damaged number cell may hold unreadable text; the sum must stay finite whatever was
        // read.
        EXPECT_TRUE(std::isfinite(l.zusatzmasse));
        // The rewrite either succeeds or leaves the damaged file as it was.
        if (!project::massenlöschen(inst.projekt() / "Krandaten", krandatenblöcke)) {
            EXPECT_EQ(bytesOf(inst.projekt() / "Krandaten"), schaden);
        }
        (void)ganz;
    }
}

}  // namespace
}  // namespace torvel::duo
