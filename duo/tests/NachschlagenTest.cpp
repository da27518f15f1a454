/*
 * Checks the lookups that take end carriage and weld data from the database folders. Each test
 * sets up its own Duoinstallation, and where a special record or table is needed it is written,
 * cut or removed before the lookup runs, so the order of steps inside a test matters. The weld
 * table loader prefers a table in the project folder to the default of the crane family and
 * reports both its source and whether a project copy is due. The last test goes through the main
 * window, whose method of the same name also leaves that copy on disk.
 */
#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "duo/files/Nachschlagen.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;
using test::zeilen;
namespace fs = std::filesystem;

TEST(SucheKtAtyp, ConnectionTypeFromTheSeedEndCarriages) {
    Duoinstallation inst;
    const Datenbankordner db(inst.datenbank());
    // A box record whose connection flags are both cleared: type C.
    std::string satz = bytesOf(db.pathdbZkt2 / "ZKT2 450x300");
    // A seed record without this flag would give npos, and replace would then throw
    // std::out_of_range instead of testing an unchanged record.
    const std::size_t a = satz.find("#TRUE#");
    satz.replace(a, 6, "#FALSE#");
    writeBytes(db.pathdbZkt2 / "ZKT2 C", satz);
    // Both flags set (no editor writes it): type B, as every reader of the record takes it.
    std::string beide = bytesOf(db.pathdbZkt2 / "ZKT2 450x300");
    beide.replace(beide.find("#FALSE#"), 7, "#TRUE#");
    writeBytes(db.pathdbZkt2 / "ZKT2 AB", beide);
    struct Fall {
        int16_t krantyp;
        const char* name;
        int16_t erwartet;
        bool gelesen = true;
    };
    // Return value and type are separate results. A missing ZKT2 record still returns true with
    // type 1, a missing ZKT4 record returns false and sets nothing, and an empty name returns true
    // and sets nothing. The last name ends in the record that gives 0 in the first row, yet with a
    // path in front it counts like a missing one.
    const Fall fälle[] = {
        {1, "ZKT2 450x300", 0},
        {4, "ZKT2 500x300 B", 1},
        {1, "ZKT2 C", 2},
        {1, "ZKT2 AB", 1},
        {1, "ZKT2 fehlt", 1},
        {1, "HP HEA 400", 1},
        {3, "HK U 180", 1},
        {2, "ZKT4 600x350", 0},
        {2, "ZKT4 fehlt", 9, false},
        {1, "", 9},
        {1, "../ZKopftr2/ZKT2 450x300", 1},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::to_string(fall.krantyp) + " " + fall.name);
        // 9 is no connection type, so a 9 after the call shows that the lookup left the parameter
        // untouched.
        int16_t anschluss = 9;
        EXPECT_EQ(sucheKtAtyp(db, core::zweiträgerkrantyp(fall.krantyp), fall.name, anschluss),
                  fall.gelesen);
        EXPECT_EQ(anschluss, fall.erwartet);
    }
}

TEST(SuchekttypHK, PositionCodeOfTheSuspensionEndCarriages) {
    Duoinstallation inst;
    const Datenbankordner db(inst.datenbank());
    const std::pair<const char*, int16_t> fälle[] = {
        {"HK HEB 240", 0}, {"HK Kasten 300x250", 1}, {"HK U 200 Platte", 2}, {"HK U 180", 3}};
    for (const auto& [name, lage] : fälle) EXPECT_EQ(suchekttypHK(db, name), lage) << name;
    EXPECT_FALSE(suchekttypHK(db, "HK fehlt"));
    // By its plain name this record gives 3 above; with a path in front there is no result.
    EXPECT_FALSE(suchekttypHK(db, "../HKopftr/HK U 180"));
}

// A weld table of g rows and j columns with the values 1, 2, ... and three sm texts.
std::string nahttabelle(int g, int j, const std::array<std::string, 3>& sm) {
    std::string text =
        zeilen({"Codex", "2.2.2026", " " + std::to_string(g) + " ", " " + std::to_string(j) + " "});
    // The column runs fastest: with g = 2 and j = 3 the value 4 is the first of row 2.
    for (int i = 1; i <= g * j; ++i) text += std::to_string(i) + "\r\n";
    for (const std::string& s : sm) text += s + "\r\n";
    return text;
}

TEST(Ermüdungsnahtdatenlesen, ProjectCopyOrTheDefaultOfTheCraneFamily) {
    Duoinstallation inst;
    const Datenbankordner db(inst.datenbank());
    writeBytes(db.pathdbregeln / "Ermüdungsnahtdaten", nahttabelle(2, 3, {"0", "0.004", "abc"}));
    writeBytes(db.pathdbregelnHK / "Ermüdungsnahtdaten", nahttabelle(1, 2, {"0.1", "0.2", "0.3"}));

    const Nahtdatenladung zt =
        ermüdungsnahtdatenlesen(inst.projekt(), db, core::Krantyp::zweiträger);
    EXPECT_EQ(zt.quelle, db.pathdbregeln / "Ermüdungsnahtdaten");
    // The box crane took the default because the project has no table yet, so a copy is due; the
    // suspension crane below also reads a default but asks for none.
    EXPECT_TRUE(zt.projektkopieschreiben);
    EXPECT_EQ(zt.text0, "Codex");
    EXPECT_EQ(zt.Text1, "2.2.2026");
    // Value j of group g goes to (g, j): groups are the table's rows.
    const float erwartet[3][4] = {{0}, {0, 1, 2, 3}, {0, 4, 5, 6}};
    for (int g = 1; g <= 2; ++g)
        for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(zt.tabelle[g][j], erwartet[g][j]);
    // "0" and "abc" both give way to 0.002, while 0.004 is kept; the texts and the numbers in
    // swert must agree.
    EXPECT_EQ(zt.sm, (std::array<std::string, 3>{"0.002", "0.004", "0.002"}));
    EXPECT_EQ(zt.swert, (std::array<float, 3>{0.002f, 0.004f, 0.002f}));

    const Nahtdatenladung et =
        ermüdungsnahtdatenlesen(inst.projekt(), db, core::Krantyp::zweiträgerHängekran);
    EXPECT_EQ(et.quelle, db.pathdbregelnHK / "Ermüdungsnahtdaten");
    EXPECT_FALSE(et.projektkopieschreiben);
    EXPECT_FLOAT_EQ(et.tabelle[1][2], 2);
    EXPECT_EQ(et.sm[2], "0.3");

    // From here the same box crane call finds a project table, which wins over the default still
    // in place, and no further copy is due.
    writeBytes(inst.projekt() / "Ermüdungsnahtdaten", nahttabelle(1, 1, {"0.5", "0.6", "0.7"}));
    const Nahtdatenladung projekt =
        ermüdungsnahtdatenlesen(inst.projekt(), db, core::Krantyp::zweiträger);
    EXPECT_EQ(projekt.quelle, inst.projekt() / "Ermüdungsnahtdaten");
    EXPECT_FALSE(projekt.projektkopieschreiben);
    EXPECT_FLOAT_EQ(projekt.swert[0], 0.5f);
}

TEST(Ermüdungsnahtdatenlesen, ShortOrMissingTablesKeepWhatWasRead) {
    Duoinstallation inst;
    const Datenbankordner db(inst.datenbank());
    fs::remove(db.pathdbregeln / "Ermüdungsnahtdaten");
    const Nahtdatenladung keine =
        ermüdungsnahtdatenlesen(inst.projekt(), db, core::Krantyp::zweiträgerAchtrad);
    EXPECT_TRUE(keine.quelle.empty());
    // The flag is set even though no table was found, so it does not prove that there is anything
    // to copy; the empty quelle tells that.
    EXPECT_TRUE(keine.projektkopieschreiben);

    std::string kurz = nahttabelle(2, 3, {"0.1", "0.2", "0.3"});
    // The cut falls before the fifth value: 1 to 4 remain, filling row 1 and (2, 1), while (2, 2)
    // stays 0 and the sm texts are gone.
    kurz.resize(kurz.find("5\r\n"));
    writeBytes(db.pathdbregeln / "Ermüdungsnahtdaten", kurz);
    const Nahtdatenladung teil =
        ermüdungsnahtdatenlesen(inst.projekt(), db, core::Krantyp::zweiträger);
    EXPECT_FLOAT_EQ(teil.tabelle[2][1], 4);
    EXPECT_FLOAT_EQ(teil.tabelle[2][2], 0);
    EXPECT_EQ(teil.text0, "Codex");
}

TEST(Ermüdungsnahtdatenlesen, TheMainWindowWritesTheProjectCopyOfTheBoxCraneDefault) {
    Duoinstallation inst;
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.z.krantyp = core::Krantyp::zweiträger;
    const Nahtdatenladung l = fenster.ermüdungsnahtdatenlesen();
    EXPECT_EQ(l.quelle, fenster.db.pathdbregeln / "Ermüdungsnahtdaten");
    rules::Nahttabelle kopie{};
    // Reading the copy back with the rules reader proves that table and sm texts survive the round
    // trip through the file.
    const auto gelesen = rules::leseNahtdaten(inst.projekt() / "Ermüdungsnahtdaten", kopie);
    ASSERT_TRUE(gelesen && gelesen->sm);
    EXPECT_EQ(kopie, l.tabelle);
    EXPECT_EQ(*gelesen->sm, l.sm);
    EXPECT_EQ(gelesen->kopf.bearbeiter, "Meier?? Anna");

    // Crane type 3 reads its default and writes nothing.
    fs::remove(inst.projekt() / "Ermüdungsnahtdaten");
    fenster.z.krantyp = core::Krantyp::zweiträgerHängekran;
    fenster.ermüdungsnahtdatenlesen();
    EXPECT_FALSE(fs::exists(inst.projekt() / "Ermüdungsnahtdaten"));
}

}  // namespace
}  // namespace torvel::duo
