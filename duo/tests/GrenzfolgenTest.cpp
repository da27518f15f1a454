// TorvelDuo's fatigue and wheel pages on the sample Zweiträger met by a person at a real X
// server: the stress history's boxes refused in turn and beyond the trolley's travel, and three
// boxes of the fatigue page and of each wheel page beyond their limits one after another. Each
// box keeps its own value, and Accept by a click or from the keyboard then writes the project's
// files as an Accept without the refused typing did.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "project/tests/Personfolge.h"
#include "project/tests/Spannungsverlaufprobe.h"

namespace torvel::duo {
namespace {

class DuoSpannungsverlaufUnterX : public ::testing::Test {
  protected:
    void SetUp() override {
        inst.übergeben("Torvel");
        ASSERT_TRUE(haupt.laden());
    }

    test::Duoinstallation inst{"Zweiträger"};
    ZProjekt haupt;
};

TEST_F(DuoSpannungsverlaufUnterX, RefusedEntriesThenAcceptWriteTheStressHistoryAsUnchanged) {
    project::test::stressgeschichtelauf(haupt, inst.projekt());
}

TEST_F(DuoSpannungsverlaufUnterX, APointBeyondTheTravelStopsTheAcceptClickedAtOnce) {
    project::test::stressgeschichteaußerhalbannehmen(haupt, inst.projekt());
}

struct Grenzfolge {
    const char* seite;  // in the test's name
    std::vector<int16_t> tasten;
    std::array<const char*, 3> felder;
};

class DuoGrenzfolgenUnterX : public ::testing::TestWithParam<Grenzfolge> {};

// The three boxes beyond their limits (none of them takes a value below 0) in turn, each left
// alternately by Tab and by a click into the next: each brings its message and every box shows
// its own value (the question whether the stored stress history may go, which an sm box asks,
// answered yes as in the unchanged Accept).
TEST_P(DuoGrenzfolgenUnterX, ThreeBoxesBeyondTheirLimitsInTurnKeepTheirValuesAndFiles) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    const auto& f = GetParam().felder;
    const char* außerhalb = common::test::außerhalb;
    project::test::folgeprüfen(haupt, inst.projekt(), GetParam().tasten,
                               {{f[0], außerhalb}, {f[1], außerhalb}, {f[2], außerhalb}},
                               project::test::stressgeschichtefort());
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, DuoGrenzfolgenUnterX,
    ::testing::Values(
        Grenzfolge{"Tragwerk", {4, 42}, {"SmWert(1)", "SmWert(2)", "SmWert(3)"}},
        Grenzfolge{"KrRad", {1, 12}, {"Abmessung(2)", "Abmessung(3)", "Abmessung(6)"}},
        Grenzfolge{"KaRad", {1, 13}, {"Abmessung(23)", "Abmessung(14)", "Abmessung(17)"}}),
    [](const auto& info) { return std::string(info.param.seite); });

}  // namespace
}  // namespace torvel::duo
