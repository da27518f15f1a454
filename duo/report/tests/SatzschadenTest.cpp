// Record values out of range in a whole report run of the sample Zweiträger: message 21 naming
// the record and the line, within seconds, nothing printed.
#include <gtest/gtest.h>

#include "duo/report/tests/Satzschadenfixture.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using project::test::Laufausgang;
using project::test::Satzschaden;
using test::Satzschaeden;

// The trolley's track gauge (line 14), wheel diameter (15), a dimension (4) and a wheel load
// (40) of 1e38, a drive kind (55) outside the list's 1 to 4 and a guide option (56) outside 0
// to 2; the end carriage's area (71) and its moments It, Iy and Iz (74 to 76) of 0 or below,
// which the frame's members take as their stiffness (before, the solver failed with a message
// of no cause): message 21 naming the record and the line, within seconds, nothing printed.
TEST_F(Satzschaeden, ARecordValueOutOfRangeStopsTheRunWithTheMessage) {
    const struct {
        fs::path satz;
        std::size_t zeile;
        const char* wert;
    } fälle[] = {{katze(), 14, "1e38"},   {katze(), 15, "1e38"},    {katze(), 4, "1e38"},
                 {katze(), 40, "1e38"},   {katze(), 55, "0"},       {katze(), 56, "3"},
                 {katze(), 56, "5"},      {katze(), 56, "-1"},      {kopfträger(), 71, "0"},
                 {kopfträger(), 74, "0"}, {kopfträger(), 75, "-1"}, {kopfträger(), 76, "0"}};
    for (const auto& f : fälle) {
        const Satzschaden schaden(f.satz, f.zeile, f.wert);
        const Laufausgang l = lauf();
        EXPECT_EQ(l.meldungen, (std::vector<std::string>{
                                   project::test::meldung21(f.satz.filename().string(), f.zeile)}))
            << f.satz.filename() << " " << f.zeile << " = " << f.wert;
        EXPECT_EQ(l.seiten, 0) << f.zeile;
        EXPECT_LT(l.sekunden, 5) << f.zeile;
    }
}

// The end strut of HängeZ and the coupling of Zweiträger8, members of the frame whose section
// values stand six to a line (line 8): an item of 1e38 anywhere in that line, or a coupling
// length of 1e38 (line 4), stops the run with message 21 naming the file and its line. Their
// whole reports print before.
TEST_F(Satzschaeden, AnEndStrutOrCouplingValueOutOfRangeNamesItsLine) {
    const struct {
        const char* projekt;
        int16_t krantyp;
        const char* datei;
        std::size_t zeile;
        const char* wert;
    } fälle[] = {
        {"HängeZ", 3, "Endstab", 8, "7808.124,5000,1800,1e38,5.513475E+07,2.001033E+07"},
        {"Zweiträger8", 2, "Koppel", 4, "\"1e38\""},
        {"Zweiträger8", 2, "Koppel", 8, "10224,4000,5000,1.127902E+08,-1e38,6.399155E+07"},
    };
    for (const auto& f : fälle) {
        for (const auto& e : fs::directory_iterator(haupt.z.pathakt)) fs::remove_all(e.path());
        beispielprojekt(f.projekt);
        haupt.z.krantyp = core::zweiträgerkrantyp(f.krantyp);
        EXPECT_GT(lauf().seiten, 50) << f.projekt;
        const Satzschaden schaden(haupt.z.pathakt / f.datei, f.zeile, f.wert);
        const Laufausgang l = lauf();
        EXPECT_EQ(l.meldungen,
                  (std::vector<std::string>{project::test::meldung21(f.datei, f.zeile)}))
            << f.datei << " " << f.zeile;
        EXPECT_EQ(l.seiten, 0) << f.datei << " " << f.zeile;
    }
}

// Every number of the drive file taken a million times: the whole report or message 21 naming
// the file and the line, never a box of the buckling proof or the printer.
TEST_F(Satzschaeden, ADriveValueAMillionTimesGivesTheWholeReportOrTheMessage) {
    const Laufausgang voll = lauf();
    ASSERT_GT(voll.seiten, 50);
    const auto t = project::test::millionenfach(
        antriebe(), [this] { return lauf(); }, voll.seiten, test::zeitgrenze);
    EXPECT_GT(t.läufe, 0);
    EXPECT_EQ(t.abweichungen, "");
}

}  // namespace
}  // namespace torvel::duo
