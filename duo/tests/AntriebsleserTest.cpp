/*
 * Checks that a drive file is read into an Antriebswerte record and that the crane mass passed
 * along grows by the masses in that file. The tests write a generated 41-line text into a
 * temporary folder, call antriebslesen on it and compare the record and the changed mass with hand
 * arithmetic. The mass is both input and output, so a test that reads again sets it back first.
 * Later cases cover reads that must be refused, randomly altered files and a stored sample
 * project.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/tests/Duoinstallation.h"
#include "project/files/Antriebsleser.h"

namespace torvel::duo {
namespace {

using core::Krantyp;
using test::writeBytes;
using test::zeilen;

// A drive file of 41 lines: arrangement, then the 27 values from line 11.
std::string antriebsdatei(const std::string& anordnung, const std::array<std::string, 27>& werte) {
    // Ten lines come first, with the arrangement as the third; 27 values and 4 blank lines make up
    // the 41. An inserted or dropped header line would shift each value to the wrong place.
    std::string text = zeilen(
        {"Meier?? Anna", "1.1.2026", anordnung, " 0 ", " 3 ", " 0 ", " 1 ", " 0 ", " 0 ", " 4 "});
    for (const std::string& wert : werte) text += wert + "\r\n";
    return text + zeilen({"", "", "", ""});
}

// Crane: 40 m/min, acc and dec empty, drive force 20 kN, brake force 24 kN; trolley
// 20 m/min, drive 4 kN, brake 6 kN; emergency 30 kN; buffers 100 kg (crane), 50 kg
// (trolley); drive mass 300 kg.
const std::array<std::string, 27> werte = {
    "40",  "",    "",     "20", "24", "20",  "",   "",     "4",   "6",   "30",  "12",  "60", "100",
    "0.5", "100", "1.25", "20", "60", "0.5", "50", "1.25", "1.5", "300", "400", "1.1", "70"};

TEST(Antriebslesen, MassesAreAddedByTheArrangement) {
    struct Fall {
        const char* anordnung;
        Krantyp krantyp;
        // For arrangement 0 on four wheels this is 400 + 200 + 4 × 300 = 1800 kg; arrangement 1
        // has two drives and gives 1200 kg.
        float zuschlag;  // 4 x 100 + 2 trolleys x 2 x 50 + drive masses
        int16_t index;
    };
    // The index reported back is the arrangement after correction for the crane type, not the raw
    // file text: 3 becomes 0 on four wheels but stays 3 on eight. The value -1 is kept as it is
    // and still counts two drives.
    const Fall fälle[] = {
        {" 0 ", Krantyp::zweiträger, 400 + 200 + 4 * 300, 0},
        {" 1 ", Krantyp::zweiträger, 400 + 200 + 2 * 300, 1},
        {" 3 ", Krantyp::zweiträger, 400 + 200 + 4 * 300, 0},         // four wheels take 3 as 0
        {" 2 ", Krantyp::zweiträgerAchtrad, 400 + 200 + 4 * 300, 0},  // eight take 1, 2 as 0
        {" 3 ", Krantyp::zweiträgerAchtrad, 400 + 200 + 8 * 300, 3},  // eight drives
        {" 0 ", Krantyp::zweiträgerAchtrad, 400 + 200 + 4 * 300, 0},
        {" -1 ", Krantyp::zweiträger, 400 + 200 + 2 * 300, -1},  // none chosen
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.anordnung + std::to_string(core::krantypnummer(fall.krantyp)));
        core::test::TempDir ordner;
        writeBytes(ordner / "Antriebsdaten", antriebsdatei(fall.anordnung, werte));
        float masse = 10000;
        project::Antriebswerte w;
        ASSERT_TRUE(project::antriebslesen(ordner / "Antriebsdaten", fall.krantyp, 2, masse, 20000,
                                           1, 0, w));
        EXPECT_FLOAT_EQ(masse, 10000 + fall.zuschlag);
        EXPECT_EQ(w.antriebsindex, fall.index);
        EXPECT_FLOAT_EQ(w.antriebsmasse, 300);
        EXPECT_FLOAT_EQ(w.puffergewicht, 100);
        EXPECT_EQ(w.starreführung, 1);
        EXPECT_EQ(w.mkoppelung, 0);
        EXPECT_FLOAT_EQ(w.vpuffer, 70);
        EXPECT_FLOAT_EQ(w.antriebslage, 400);
    }
}

TEST(Antriebslesen, AccelerationsAreDerivedFromTheForcesWhenNotGiven) {
    core::test::TempDir ordner;
    writeBytes(ordner / "Antriebsdaten", antriebsdatei(" 1 ", werte));
    // Crane 10000 kg with masses 400 + 200 + 600 added: 11200 kg; load 20000 kg.
    float masse = 10000;
    project::Antriebswerte w;
    ASSERT_TRUE(project::antriebslesen(ordner / "Antriebsdaten", Krantyp::zweiträger, 2, masse,
                                       20000, 0, 0, w));
    // The crane divisor is the mass after the additions plus the load: 11200 + 20000. The trolley
    // values further down divide by the 20000 kg load alone.
    const float m = 31200;
    EXPECT_FLOAT_EQ(w.acc, 1000 * 20 / m);   // 0.641 m/s²
    EXPECT_FLOAT_EQ(w.verz, 1000 * 24 / m);  // 0.769 m/s²
    // The larger of the two rates is expected here: 0.769 from braking, and 0.2 from driving in
    // the second read below.
    EXPECT_FLOAT_EQ(w.beschleunigung, w.verz);
    EXPECT_FLOAT_EQ(w.notverz, 1000 * 30 / m);
    EXPECT_FLOAT_EQ(w.accka, 1000 * 4 / 20000.f);   // 0.2 m/s²
    EXPECT_FLOAT_EQ(w.verzka, 1000 * 6 / 20000.f);  // 0.3 m/s²

    // A stored acceleration stays.
    auto gegeben = werte;
    gegeben[1] = "0.2";
    gegeben[2] = "0.1";
    writeBytes(ordner / "Antriebsdaten", antriebsdatei(" 1 ", gegeben));
    // The first read left 11200 in this variable; without the reset the additions would be counted
    // twice.
    masse = 10000;
    ASSERT_TRUE(project::antriebslesen(ordner / "Antriebsdaten", Krantyp::zweiträger, 2, masse,
                                       20000, 0, 0, w));
    EXPECT_FLOAT_EQ(w.acc, 0.2f);
    EXPECT_FLOAT_EQ(w.verz, 0.1f);
    EXPECT_FLOAT_EQ(w.beschleunigung, 0.2f);
}

TEST(Antriebslesen, ZeroMassOrABadFileIsAFailedReadNeverInfinity) {
    core::test::TempDir ordner;
    writeBytes(ordner / "Antriebsdaten", antriebsdatei(" 1 ", werte));
    float masse = 0;
    project::Antriebswerte w;
    // No masses added and no load: every derivation would divide by 0.
    EXPECT_FALSE(project::antriebslesen(ordner / "Antriebsdaten", Krantyp::zweiträger, 0, masse, 0,
                                        0, 1, w));
    EXPECT_TRUE(std::isfinite(w.acc) && std::isfinite(w.notverz));
    // Crane mass given, no load: the trolley derivation fails.
    masse = 10000;
    // The crane rates now have a divisor of 10000 kg or more, but the trolley rate would be 4000 /
    // 0, and that alone must make the read fail.
    EXPECT_FALSE(project::antriebslesen(ordner / "Antriebsdaten", Krantyp::zweiträger, 0, masse, 0,
                                        0, 1, w));
    EXPECT_TRUE(std::isfinite(w.accka));

    EXPECT_FALSE(
        project::antriebslesen(ordner / "fehlt", Krantyp::zweiträger, 0, masse, 0, 1, 1, w));
    const std::string gut = antriebsdatei(" 1 ", werte);
    core::test::Mutator mutator(5);
    for (int i = 0; i < 200; ++i) {
        writeBytes(ordner / "Antriebsdaten", mutator.mutate(gut));
        masse = 10000;
        project::Antriebswerte v;
        // An altered file may be refused or accepted, so the result itself is not asserted. Only
        // an accepted read has to deliver finite rates.
        if (project::antriebslesen(ordner / "Antriebsdaten", Krantyp::zweiträger, 2, masse, 20000,
                                   0, 0, v)) {
            EXPECT_TRUE(std::isfinite(v.acc) && std::isfinite(v.verz) && std::isfinite(v.notverz) &&
                        std::isfinite(v.accka) && std::isfinite(v.verzka));
        }
    }
}

TEST(Antriebslesen, SampleProjectDrivesRead) {
    float masse = 20000;
    project::Antriebswerte w;
    const auto datei =
        std::filesystem::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger/Antriebsdaten";
    ASSERT_TRUE(project::antriebslesen(datei, Krantyp::zweiträger, 1, masse, 20000, 0, 0, w));
    EXPECT_EQ(w.antriebsindex, 1);
    EXPECT_FLOAT_EQ(w.vmax, 40);
    EXPECT_FLOAT_EQ(w.acc, 0.2f);
    EXPECT_FLOAT_EQ(w.fpumax, 60);
    // 4 x 10 + 1 x 2 x 5 + 2 x 250 kg added.
    EXPECT_FLOAT_EQ(masse, 20000 + 40 + 10 + 500);
    // The emergency rate uses the mass after the additions, 20550 kg, plus the 20000 kg load:
    // 30000 / 40550 ≈ 0.74 m/s².
    EXPECT_FLOAT_EQ(w.notverz, 1000 * 30 / (20550.f + 20000));
}

}  // namespace
}  // namespace torvel::duo
