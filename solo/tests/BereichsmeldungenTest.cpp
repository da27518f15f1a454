// TorvelSolo's tabs on its samples met by a person at a real X server: a value beyond a box's
// limits is refused with a message that names the box as the tab labels it and the range the box
// takes, and the focus stays in that box. Refusals in three boxes in turn, then Accept by a click
// and from the keyboard, leave the project's files byte for byte as an unchanged Accept writes
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "project/tests/Personfolge.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

struct Bereichsfall {
    const char* name;  // in the test's name
    const char* projekt;
    std::vector<int16_t> tasten;
    const char* feld;
    const char* eingabe;
    const char* bereich;  // after the text of message 2
};

class SoloBereichsmeldungenUnterX : public ::testing::TestWithParam<Bereichsfall> {};

TEST_P(SoloBereichsmeldungenUnterX, ARefusalNamesTheBoxAndItsRangeAndKeepsTheFocus) {
    const Bereichsfall& f = GetParam();
    test::Soloinstallation inst(f.projekt);
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::bereichsmeldungprüfen(haupt, f.tasten, f.feld, f.eingabe, f.bereich);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, SoloBereichsmeldungenUnterX,
    ::testing::Values(
        Bereichsfall{
            "Spannweite", "sample", {0}, "Basisdatenwert(1)", "60000", "Spannweite: ≤ 50000 mm"},
        Bereichsfall{"Tragfaehigkeit",
                     "sample",
                     {0},
                     "Basisdatenwert(0)",
                     "1000000",
                     "Tragfähigkeit: ≤ 20000 kN"},
        Bereichsfall{"StatPruefast",
                     "sample",
                     {0},
                     "Basisdatenwert(10)",
                     "200",
                     "Stat. Prüflast: 125 … 150 %"},
        Bereichsfall{"DynPruefast",
                     "sample",
                     {0},
                     "Basisdatenwert(11)",
                     "160",
                     "Dyn. Prüflast: 110 … 150 %"},
        Bereichsfall{"Notbremse",
                     "sample",
                     {1, 11},
                     "Antriebsdaten(11)",
                     "-5",
                     "Not-Bremskräfte Katze: ≥ 0"},
        Bereichsfall{"Steifenort", "sample", {5, 51}, "Stort(0)", "99", "St1: > 2, < 98 %HS"},
        Bereichsfall{"Steifendicke", "sample", {5, 51}, "StDick(0)", "0.5", "St1 t: ≥ 1"},
        Bereichsfall{"Profilradius", "Hängekran", {5, 51}, "hwert(4)", "-5", "R: ≥ 0 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sample project in TorvelSolo's main window.
class SoloBereichsfolgenUnterX : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.laden()); }

    test::Soloinstallation inst;
    EProjekt haupt;
};

// A wheel base below its end carriage's range: Accept names the box R with the range the
// record allows and the record, and puts the focus into R; nothing is written.
TEST_F(SoloBereichsfolgenUnterX, AWheelBaseBelowItsRangeIsNamedWithTheRange) {
    project::test::annahmemeldungprüfen(
        haupt, inst.projekt(), {2}, "Krandaten(0)", "300",
        common::messagetextlesen(15) + " R: 1600 … 3200 mm (KT 300x200 S355)");
}

// Three base values beyond their limits in turn, each named with its range, then Accept by a
// click and from the keyboard.
TEST_F(SoloBereichsfolgenUnterX, ThreeBaseValuesBeyondTheirRangesThenAccept) {
    project::test::folgeprüfen(haupt, inst.projekt(), {0},
                               {{"Basisdatenwert(1)", "60000", "Spannweite: ≤ 50000 mm"},
                                {"Basisdatenwert(10)", "200", "Stat. Prüflast: 125 … 150 %"},
                                {"Basisdatenwert(0)", "1000000", "Tragfähigkeit: ≤ 20000 kN"}},
                               {}, true);
}

// The stiffener boxes of the section page: position, length and thickness beyond their ranges
// in turn, each named by its row and column with the range, then Accept both ways.
TEST_F(SoloBereichsfolgenUnterX, ThreeStiffenerBoxesBeyondTheirRangesThenAccept) {
    project::test::folgeprüfen(haupt, inst.projekt(), {5, 51},
                               {{"Stort(0)", "1", "St1: > 2, < 98 %HS"},
                                {"StLang1(0)", "0.5", "St1 L1: > 1"},
                                {"StDick(0)", "0", "St1 t: ≥ 1"}},
                               {}, true);
}

}  // namespace
}  // namespace torvel::solo
