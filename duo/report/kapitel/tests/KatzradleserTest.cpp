/*
 * Tests the readers that gather trolley wheel loads, guide values, rail width and rail material
 * for the report. A Projekt holds a project folder and a copy of the seed database in a temporary
 * folder; a test writes or removes files there and then calls a reader, which is given the
 * project's files as they stand at that moment. The file builders return one item per element, so
 * a test can cut, insert or replace items by index. Results are compared with values worked out
 * from the seed records and those items.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "duo/files/Katzradleser.h"
#include "duo/report/kapitel/tests/Katzradtestdaten.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using duo::bericht::test::kastengirder;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;

namespace {

// Source for copies and reads only: changed records go to the copy under Projekt::db(), so the
// seed data stays the same for the next test.
const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// A project folder and a database with the seed material file and trolley records.
struct Projekt {
    core::test::TempDir ordner;
    Projekt() {
        // The project folder starts empty, so a test that writes no file gets the readers' results
        // for missing files.
        fs::create_directories(akt());
        fs::copy(daten / "DATENBANK", db(), fs::copy_options::recursive);
    }
    fs::path akt() const { return ordner / "projekt"; }
    fs::path db() const { return ordner / "db"; }
    fs::path material() const { return db() / "Material"; }
    duo::Datenbankordner ordnerdb() const { return duo::Datenbankordner(db()); }
    // The readers on the project's files as a report run reads them for the crane type.
    duo::Berichtsdateien dateien(core::Krantyp krantyp = core::Krantyp::zweiträger) const {
        // Nothing is kept between calls. A test has to write its files first and call again after
        // each change, or it compares an old state.
        return duo::berichtsdateienlesen(akt(), ordnerdb(), krantyp);
    }
    Katzradträger träger(core::Krantyp krantyp) const {
        return trägerlesenkatzrad(dateien(krantyp), ordnerdb(), krantyp);
    }
    std::optional<Katzradwerte> rad(core::Krantyp krantyp) const {
        return katzradlesen(akt(), material(), krantyp, dateien(krantyp));
    }
    void datei(const std::string& name, const std::vector<std::string>& z) const {
        schreibe(akt() / name, zeilentext(z));
    }
    // Crane data naming the trolleys of the three slots ("0" for none).
    void krandaten(const std::vector<std::string>& namen) const {
        // Six head items, then three per slot, so the names land at indices 6, 9 and 12 and three
        // slots give 15 items. An empty slot still needs its "0", or the later names would move
        // up.
        std::vector<std::string> z{"\"Torvel\"", "\"17.12.2026\"", "4000", "", "120", "20"};
        for (const std::string& n : namen)
            z.insert(z.end(), {"\"" + n + "\"", "#TRUE#", "#FALSE#"});
        datei("Krandaten", z);
    }
};

// A rolled girder: the code, angle and five section values, rail height and value (102),
// or four further values (110), four texts and the material(s).
std::vector<std::string> walzgirder(int code, const std::string& werkstoff) {
    // Code 102 gives 14 items with the material at index 13. Code 110 gives 18, with S235J2 at
    // index 16 and the given material at index 17. Hence the last text is replaced in the one case
    // and a further one appended in the other.
    std::vector<std::string> z{std::to_string(code), "0", "300", "300", "11", "19", "0"};
    if (code == 110)
        z.insert(z.end(), {"1", "2", "320", "0", "20"});
    else
        z.insert(z.end(), {"0", "-45"});
    z.insert(z.end(), {"\"HEB\"", "\"300\"", "\"HT\"", "\"T\"", "\"S235J2 , EN 10025-2\""});
    if (code == 110)
        z.push_back("\"" + werkstoff + "\"");
    else
        z.back() = "\"" + werkstoff + "\"";
    return z;
}

}  // namespace

// The expected hardness is 0.6 times the strength at 10 mm: 0.6 * 355 = 213 and 0.6 * 235 = 141. A
// steel that the material file does not know keeps its name and gets hardness 0, while girder and
// materialdatei still report both files as present.
TEST(Schienenwerkstoff, GirderMaterialAndSixTenthsOfItsStrengthAtTenMillimetres) {
    struct Fall {
        const char* name;
        std::vector<std::string> girder;
        const char* werkstoff;
        float hbw;
    };
    // Seed file: S235J2 235 N/mm² and S355J2 355 N/mm² up to 16 mm.
    const std::vector<Fall> fälle{
        {"box", kastengirder(5, "S355J2 , EN 10025-2", 1), "S355J2 , EN 10025-2", 0.6f * 355},
        {"102", walzgirder(102, "S355J2 , EN 10025-2"), "S355J2 , EN 10025-2", 0.6f * 355},
        {"110 second material", walzgirder(110, "S235J2 , EN 10025-2"), "S235J2 , EN 10025-2",
         0.6f * 235},
        {"unknown steel", kastengirder(5, "X99 , EN 1"), "X99 , EN 1", 0},
    };
    for (const Fall& f : fälle) {
        // A new project for each case keeps the girder file of one case out of the next.
        Projekt p;
        p.datei("Girder", f.girder);
        const Schienenwerkstoff s = schienenwerkstofflesen(p.akt(), p.material(), p.dateien());
        EXPECT_TRUE(s.girder) << f.name;
        EXPECT_EQ(s.werkstoff, f.werkstoff) << f.name;
        EXPECT_FLOAT_EQ(s.hbw, f.hbw) << f.name;
        EXPECT_TRUE(s.materialdatei) << f.name;
    }
}

TEST(Schienenwerkstoff, WithoutGirderOrMaterialFileNothingIsTaken) {
    Projekt p;
    Schienenwerkstoff s = schienenwerkstofflesen(p.akt(), p.material(), p.dateien());
    EXPECT_FALSE(s.girder);
    EXPECT_EQ(s.hbw, 0);
    // A girder cut off before its material, and one whose code is a text.
    auto kurz = kastengirder(5, "S355J2 , EN 10025-2", 1);
    // With one stiffener the box girder has 25 items and its material is the 24th, so 20 items end
    // three values before it. Without a stiffener the whole file has just 20 items and this cut
    // would remove nothing.
    kurz.resize(20);
    p.datei("Girder", kurz);
    s = schienenwerkstofflesen(p.akt(), p.material(), p.dateien());
    // girder stays true for the cut file. It does not tell whether a material was found; the empty
    // werkstoff does.
    EXPECT_TRUE(s.girder);
    EXPECT_EQ(s.hbw, 0);
    EXPECT_EQ(s.werkstoff, "");
    // Without both material files the material is known but has no strength.
    p.datei("Girder", kastengirder(5, "S355J2 , EN 10025-2", 1));
    fs::remove(p.material() / "Werkstoffdaten");
    fs::remove(p.material() / "Werkstoffgrunddaten");
    s = schienenwerkstofflesen(p.akt(), p.material(), p.dateien());
    EXPECT_FALSE(s.materialdatei);
    EXPECT_EQ(s.werkstoff, "S355J2 , EN 10025-2");
    EXPECT_EQ(s.hbw, 0);
}

TEST(Katzradleser, RailWidthByTheGirderCodesOwnLayout) {
    struct Fall {
        const char* name;
        std::vector<std::string> girder;  // empty: no file
        int16_t krantyp;
        // Empty means that no rail width was found, which is a different result from a width of 0.
        std::optional<float> bh;
    };
    // Index 10 chooses the rail's form. Here it is 1, and width 60 and height 50 follow. In the
    // next list it is 0: then come the stiffener count 1, five stiffener values, three more values
    // and the rail at index 20, whose -65 is expected as 65.
    const std::vector<std::string> mitmaßen{"11", "0",   "500", "20", "500", "16", "1200",
                                            "8",  "450", "6",   "1",  "60",  "50"};
    std::vector<std::string> liste{"11", "0",   "500", "20", "500",  "16", "1200",
                                   "8",  "450", "6",   "0",  "1",    "1",  "2",
                                   "3",  "4",   "5",   "10", "2500", "50", "-65"};
    std::vector<std::string> profil = liste;  // 111 to 119: five profile values more
    profil[0] = "115";
    // The five values go in before the stiffener count and move the rail from index 20 to 25. Read
    // by the layout of code 11, index 20 would hold 4, so the expected 65 shows that the longer
    // layout was used.
    profil.insert(profil.begin() + 11, {"1", "2", "3", "4", "5"});
    std::vector<std::string> links = liste;  // the sign marks the rail position only
    links[0] = "-11";
    std::vector<std::string> kurz = liste;
    kurz.pop_back();
    const std::vector<Fall> fälle{
        {"103 flat rail", walzgirder(103, "S235J2 , EN 10025-2"), 1, 45},
        {"102 like 103", walzgirder(102, "S235J2 , EN 10025-2"), 1, 45},
        {"110 holds no rail", walzgirder(110, "S235J2 , EN 10025-2"), 1, std::nullopt},
        {"rail by its dimensions: the width, not the height", mitmaßen, 2, 60},
        {"A-rail after one stiffener", liste, 1, 65},
        {"code 115", profil, 1, 65},
        {"code -11", links, 1, 65},
        {"file ends before the rail", kurz, 1, std::nullopt},
        {"no girder file", {}, 1, std::nullopt},
        {"suspension crane reads none", liste, 3, std::nullopt},
    };
    for (const Fall& f : fälle) {
        Projekt p;
        p.krandaten({"ZK 10t", "0", "0"});
        if (!f.girder.empty()) p.datei("Girder", f.girder);
        const Katzradträger t = p.träger(core::zweiträgerkrantyp(f.krantyp));
        // The optionals are compared as a whole: an empty one equals only an empty one, so a width
        // of 0 would fail the cases that expect none.
        EXPECT_EQ(t.bh, f.bh) << f.name;
    }
}

namespace {

// The seed record "ZK 10t" with its twelve wheel loads and guide values replaced.
void zkatze(const Projekt& p, const std::string& name, const std::vector<float>& lasten,
            const std::vector<std::string>& führung) {
    // The loads take indices 35 to 46 and the guide values 55 to 58. The indices are not checked,
    // so the seed record must have at least 59 lines. The rest of the record, such as the wheel
    // diameter, keeps its seed values.
    auto z = zeilen(lies(daten / "DATENBANK" / "ZKatze" / "ZK 10t"));
    for (std::size_t i = 0; i < 12; ++i) z[35 + i] = std::to_string(lasten[i]);
    for (std::size_t i = 0; i < 4; ++i) z[55 + i] = führung[i];
    schreibe(p.db() / "ZKatze" / name, zeilentext(z));
}

void hkatze(const Projekt& p, const std::string& name, const std::vector<float>& lasten,
            const std::string& la) {
    auto z = zeilen(lies(daten / "DATENBANK" / "HK2TKatze" / "HK 10t"));
    // la is the one value that sets the two suspension trolleys of the tests apart: "0" for single
    // wheels, a distance such as "250" for wheel pairs. The loads start at index 37 here, two
    // lines later than in the ZKatze record.
    z[16] = la;
    for (std::size_t i = 0; i < 12; ++i) z[37 + i] = std::to_string(lasten[i]);
    schreibe(p.db() / "HK2TKatze" / name, zeilentext(z));
}

// Rows (10, 12, 10, 12), (20, 5, 20, 5), (15, 25, 15, 25): wheel 2 governs with 12 + 25.
const std::vector<float> lasten{10, 12, 10, 12, 20, 5, 20, 5, 15, 25, 15, 25};

}  // namespace

// The load joins the first row with the larger of the other two. Wheel 2 gives 12 + 25 = 37, wheel
// 1 only 10 + 20 = 30. Adding up all three rows would give 42 and 45 instead.
TEST(Katzradleser, GoverningWheelLoadAndGuideOfEachTrolley) {
    Projekt p;
    zkatze(p, "Flansch", lasten, {"0", "2000", "20", "15"});
    zkatze(p, "Rolle", lasten, {"1", "2000", "20", "15"});
    p.krandaten({"Flansch", "Rolle", "Fehlt"});
    const Katzradträger t = p.träger(core::Krantyp::zweiträger);
    // The count covers the slots that name a trolley, whether or not its record exists. "Fehlt" is
    // counted and its entry stays empty, so a user of the result must check each entry before
    // reading it.
    ASSERT_EQ(t.anzahl, 3);
    ASSERT_TRUE(t.katzen[0] && t.katzen[1]);
    EXPECT_FALSE(t.katzen[2]) << "a missing record is left out";
    const Laufkatzwerte& f = *t.katzen[0];
    EXPECT_FLOAT_EQ(f.FSd, 37);
    EXPECT_FLOAT_EQ(f.D, 250);  // the seed record's wheel diameter
    EXPECT_FLOAT_EQ(f.lasten[3][2], 25);
    // Of the guide values "0", "2000", "20", "15" the first is the kind. Kind 0 takes the play 15
    // and the record's L2 as base; kind 1 takes the base 2000 and the play 20.
    EXPECT_EQ(f.führung, 0);
    EXPECT_FLOAT_EQ(f.führungsbasis, 1800);  // L2 for wheel flanges
    EXPECT_FLOAT_EQ(f.spiel, 15);
    const Laufkatzwerte& r = *t.katzen[1];
    EXPECT_EQ(r.führung, 1);
    EXPECT_FLOAT_EQ(r.führungsbasis, 2000);
    EXPECT_FLOAT_EQ(r.spiel, 20);
}

// Both trolleys have the governing sum 37 of the shared loads: halved it is 18.5, and with wheel
// pairs a quarter, 9.25. Crane types 3 and 4 must give the same values from the same records.
TEST(Katzradleser, SuspensionCraneTrolleysHalveTheLoadAndQuarterItWithWheelPairs) {
    Projekt p;
    hkatze(p, "Einzel", lasten, "0");
    hkatze(p, "Paar", lasten, "250");
    p.krandaten({"Einzel", "Paar", "0"});
    for (int16_t krantyp : {3, 4}) {
        const Katzradträger t = p.träger(core::zweiträgerkrantyp(krantyp));
        ASSERT_EQ(t.anzahl, 2);
        ASSERT_TRUE(t.katzen[0] && t.katzen[1]);
        EXPECT_FLOAT_EQ(t.katzen[0]->FSd, 18.5f);
        EXPECT_FLOAT_EQ(t.katzen[1]->FSd, 9.25f);
        EXPECT_FLOAT_EQ(t.katzen[0]->führungsbasis, 1700);  // L2
        EXPECT_FALSE(t.bh);
    }
}

// A missing crane data file and one with three "0" names both give the count 0 and are no error.
TEST(Katzradleser, NoCraneDataNoTrolleys) {
    Projekt p;
    Katzradträger t = p.träger(core::Krantyp::zweiträger);
    EXPECT_EQ(t.anzahl, 0);
    EXPECT_FALSE(t.katzen[0]);
    p.krandaten({"0", "0", "0"});
    t = p.träger(core::Krantyp::zweiträger);
    EXPECT_EQ(t.anzahl, 0);
}

namespace {

// Rail block, then wheel sets 0 to 2 (the second one of cast iron).
std::vector<std::string> katzrad() {
    // The rail block has twelve items, then each wheel set has eight and begins with its number,
    // at indices 12, 20 and 28. The cuts in the tests rely on these places.
    return {"\"Torvel\"",
            "\"17.12.2026\"",
            "0",
            "\"2\"",
            "0",
            "\"3\"",
            "1",
            "3",
            "\"S355J2 EN 10025-2\"",
            "\"146\"",
            "\"5\"",
            "\"300\"",
            "0",
            "\"40\"",
            "\"50\"",
            "\"6\"",
            "0",
            "1",
            "\"C45\"",
            "\"220\"",
            "1",
            "\"45\"",
            "\"55\"",
            "\"7\"",
            "1",
            "1",
            "\"GJS\"",
            "\"260\"",
            "2",
            "\"\"",
            "\"\"",
            "\"\"",
            "0",
            "-1",
            "\"\"",
            "\"\""};
}

}  // namespace

TEST(Katzradleser, TrolleyWheelFileAsStored) {
    Projekt p;
    p.datei("Katzrad", katzrad());
    const auto w = p.rad(core::Krantyp::zweiträger);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->kontakt, 0);
    EXPECT_EQ(w->toleranzklasse, "2");
    EXPECT_EQ(w->lagerung, 0);
    EXPECT_EQ(w->radtoleranz, "3");
    EXPECT_EQ(w->umgebung, 1);
    EXPECT_EQ(w->schienenwerkstoff, "S355J2 EN 10025-2");
    EXPECT_FLOAT_EQ(w->schienenhbw, 146);
    EXPECT_EQ(w->r3, "5");
    EXPECT_EQ(w->rk, "300");
    ASSERT_TRUE(w->satz[0] && w->satz[1] && w->satz[2]);
    EXPECT_EQ(w->satz[1]->W, "45");
    EXPECT_EQ(w->satz[1]->B, "55");
    EXPECT_EQ(w->satz[1]->r3w, "7");
    EXPECT_EQ(w->satz[1]->werkstoffgruppe, 1);
    EXPECT_EQ(w->satz[1]->werkstoff, "GJS");
    EXPECT_FLOAT_EQ(w->satz[1]->hbw, 260);
    // An empty hardness text is read as 0 and the set still counts as present.
    EXPECT_EQ(w->satz[2]->hbw, 0);
}

// Ten items miss the last two of the rail block, so there is no result at all. With 24 items the
// rail block and set 0 are complete, but set 1 has only four of its eight items: it and set 2 stay
// empty while the rest is kept.
TEST(Katzradleser, ShortOrMissingTrolleyWheelFile) {
    Projekt p;
    EXPECT_FALSE(p.rad(core::Krantyp::zweiträger));
    auto z = katzrad();
    z.resize(10);  // ends inside the rail block
    p.datei("Katzrad", z);
    EXPECT_FALSE(p.rad(core::Krantyp::zweiträger));
    z = katzrad();
    z.resize(24);  // ends inside the second wheel set
    p.datei("Katzrad", z);
    const auto w = p.rad(core::Krantyp::zweiträger);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->satz[0]);
    EXPECT_FALSE(w->satz[1]);
    EXPECT_FALSE(w->satz[2]);
}

// The file holds bearing 0 and hardness 146, and neither may come through for these cranes. The
// two material texts differ, so they show which file was used: the girder's S235J2 replaces the
// file's S355J2 and brings 0.6 * 235 = 141.
TEST(Katzradleser, SuspensionCranesRunOnTheGirdersMaterial) {
    Projekt p;
    p.datei("Katzrad", katzrad());
    // Without girder file: the file's rail material, hardness 0; the bearing is always 1.
    auto w = p.rad(core::Krantyp::zweiträgerHängekran);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lagerung, 1);
    EXPECT_EQ(w->schienenwerkstoff, "S355J2 EN 10025-2");
    EXPECT_EQ(w->schienenhbw, 0);
    p.datei("Girder", kastengirder(5, "S235J2 , EN 10025-2"));
    w = p.rad(core::Krantyp::zweiträgerKopfträgerUnten);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lagerung, 1);
    EXPECT_EQ(w->schienenwerkstoff, "S235J2 , EN 10025-2");
    EXPECT_FLOAT_EQ(w->schienenhbw, 141);
}
