#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "duo/files/Katzlesen.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

class KatzlesenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "ZKatze", ordner / "ZKatze");
    }
    // "ZK 20t" on an 18 m span, end carriage 300 wide, end stops 250 left and 300 right.
    Katzauftrag auftrag(int16_t richtung) const {
        return {core::Krantyp::zweiträger, {"ZK 20t"}, {richtung}, 18000, 300, "250.300"};
    }
    // The trolleys of a, their records read as a report run reads them.
    std::optional<Katzgruppe> lesen(const Katzauftrag& a, Massensummen& summen) const {
        return katzlesen(db, a, summen, katzdateienlesen(db, a.krantyp, a.katzname));
    }
    core::test::TempDir ordner;
    Datenbankordner db{ordner.path()};
};

// Outside a run only the records named are read: "0" is no trolley and a path no name; a
// missing record is held as none.
TEST_F(KatzlesenTest, OutsideARunOnlyTheNamedRecordsAreRead) {
    const std::vector<std::string> namen{"ZK 20t", "0", "../ZKatze/ZK 20t", "fehlt"};
    const Berichtsdateien d = katzdateienlesen(db, core::Krantyp::zweiträger, namen);
    EXPECT_EQ(d.katzordner, db.katzordner(core::Krantyp::zweiträger));
    ASSERT_EQ(d.katzdateien.dateien.size(), 2u);
    const auto& zk20 = d.katzdateien.dateien.at(d.katzordner / "ZK 20t");
    ASSERT_TRUE(zk20);
    EXPECT_TRUE(zk20->satz);
    EXPECT_FALSE(d.katzdateien.dateien.at(d.katzordner / "fehlt"));
}

TEST_F(KatzlesenTest, TurnedTrolleyInTheThreePositionSets) {
    Massensummen summen{1000, 10, 500};
    const auto g = lesen(auftrag(2), summen);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->katzen.size(), 1u);
    const Katzwerte& k = g->katzen[0];
    EXPECT_FLOAT_EQ(g->katzspur, 1800);
    // Dimensions 350, 2200, 350: length 2900, axles at 350 and 2550, symmetric when turned.
    EXPECT_FLOAT_EQ(k.katzlänge, 2900);
    EXPECT_FLOAT_EQ(k.katzL2, 2200);
    EXPECT_FLOAT_EQ(k.katzL10, 2900 - 1300);
    EXPECT_FLOAT_EQ(k.katzl4, 1800 - 900);
    // Left stop: 150 + 250 from the rail; right stop: span - 150 - 300 behind the trolley.
    EXPECT_FLOAT_EQ(k.radort[1][1], 750);
    EXPECT_FLOAT_EQ(k.radort[2][1], 2950);
    EXPECT_FLOAT_EQ(k.radort[1][2], 15000);
    EXPECT_FLOAT_EQ(k.radort[2][2], 17200);
    // Turned loads: axle 1 carries 2 x 9.3195 + (54.66969 + 30.90026) = 104.20895 kN, axle 2
    // 2 x 9.3195 + (71.93381 + 40.65824) = 131.23105 kN; resultant at 1976.25 from the rail
    // end, moved to 9000.
    EXPECT_NEAR(k.radort[1][3], 7773.75, 0.05);
    EXPECT_NEAR(k.radort[2][3], 9973.75, 0.05);
    EXPECT_FLOAT_EQ(k.radlast[12][1], 71.93381f);
    EXPECT_FLOAT_EQ(k.radlast[5][3], 54.66969f);
    EXPECT_FLOAT_EQ(k.radlast[8][2], 40.65824f);

    EXPECT_FLOAT_EQ(k.katzmasse, 3800);
    EXPECT_FLOAT_EQ(k.lastwert, 20000);
    EXPECT_FLOAT_EQ(k.fi2, 1.104533f);
    EXPECT_FLOAT_EQ(k.fi5ka[2], 1.3f);
    EXPECT_FLOAT_EQ(k.katzwindfläche, 1.5f);
    // 1000 q / ((200 + 20000) 9.81)
    EXPECT_NEAR(k.deltaf[1], 0.0252319, 1e-6);
    EXPECT_NEAR(k.deltaf[3], 0.0403710, 1e-6);
    EXPECT_FLOAT_EQ(k.katzLi, 0);
    EXPECT_EQ(k.führungsindex, 0);
    EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 4300);
    EXPECT_FLOAT_EQ(summen.gesamtlastmasse, 20210);
    EXPECT_FLOAT_EQ(summen.gesamtmasse, 1000 + 4300);
}

TEST_F(KatzlesenTest, EndStopTextAndTrolleysInARow) {
    Massensummen summen;
    Katzauftrag a = auftrag(1);
    a.katzname = {"ZK 20t", "ZK 20t"};
    a.katzrichtung = {1, 1};
    a.pufferstoptxt = "400";
    const auto g = lesen(a, summen);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->katzen[0].radort[1][1], 150 + 400 + 350);
    EXPECT_FLOAT_EQ(g->katzen[1].radort[1][1], 150 + 400 + 2900 + 350);
    EXPECT_FLOAT_EQ(g->katzen[1].radort[2][2], 18000 - 150 - 400 - 350);
    EXPECT_FLOAT_EQ(summen.gesamtmasse, 7600);

    // A suspension crane has no half end-carriage width.
    a.krantyp = core::Krantyp::zweiträgerHängekran;
    a.katzname = {"HK 10t"};
    fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "HK2TKatze",
             ordner / "HK2TKatze");
    const auto h = lesen(a, summen);
    ASSERT_TRUE(h);
    const Katzwerte& hk = h->katzen[0];
    EXPECT_FLOAT_EQ(hk.radort[1][1], 400 + 300);
    EXPECT_FLOAT_EQ(hk.radort[1][2], hk.radort[1][1] + 18000 - (400 + hk.katzlänge) - 400);
}

TEST_F(KatzlesenTest, RecordWithoutLoadsGivesFiniteValues) {
    // Hoisted mass and every wheel load 0.
    std::string satz = test::bytesOf(ordner / "ZKatze" / "ZK 20t");
    std::vector<std::string> zeilen;
    for (std::size_t an = 0, ende; (ende = satz.find("\r\n", an)) != std::string::npos;
         an = ende + 2)
        zeilen.push_back(satz.substr(an, ende - an));
    for (const int zeile : {19, 20, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47})
        zeilen[static_cast<std::size_t>(zeile - 1)] = "0";
    std::string neu;
    for (const auto& z : zeilen) neu += z + "\r\n";
    test::writeBytes(ordner / "ZKatze" / "leer", neu);
    Massensummen summen;
    Katzauftrag a = auftrag(1);
    a.katzname = {"leer"};
    const auto g = lesen(a, summen);
    ASSERT_TRUE(g);
    const Katzwerte& k = g->katzen[0];
    EXPECT_EQ(k.deltaf[1], 0);
    EXPECT_TRUE(std::isfinite(k.radort[1][3]));
    EXPECT_FLOAT_EQ(k.radort[1][3], k.radort[1][1]);
}

TEST_F(KatzlesenTest, MissingOrPathNamedRecordLeavesTheSumsAlone) {
    Massensummen summen{5, 5, 5};
    for (const char* name : {"ZK 99t", "../ZKatze/ZK 20t"}) {
        Katzauftrag a = auftrag(1);
        a.katzname = {"ZK 20t", name};
        a.katzrichtung = {1, 1};
        EXPECT_FALSE(lesen(a, summen)) << name;
        EXPECT_FLOAT_EQ(summen.gesamtmasse, 5);
        EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 5);
    }
}

}  // namespace
}  // namespace torvel::duo
