// TorvelSolo's tabs that show boxes or cells the whole-tab walks on the sample and the other
// samples' section and wheel walks do not meet, met by a person at a real X server: the angle
// trolley crane's base data, the suspension crane's crane data, and the connection of the
// suspension crane and of the angle trolley crane. Refused texts in one box or cell after another
// leave each with its own value, and Accept by a click or from the keyboard then writes the
// project's files as an unchanged Accept did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/tests/Personfolge.h"
#include "project/tests/Personprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

struct Probentab {
    const char* projekt;
    const char* kurzname;  // the project in the test's name
    std::vector<int16_t> tasten;
    bool zellen;  // its number cells refused too
};

class SoloProbenUnterX : public ::testing::TestWithParam<Probentab> {};

TEST_P(SoloProbenUnterX, RefusedEntriesLeaveEveryBoxCellAndFileAsItWas) {
    test::Soloinstallation inst(GetParam().projekt);
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::personprüfen(haupt, inst.projekt(), GetParam().tasten, GetParam().zellen,
                                project::test::stressgeschichtefort());
}

INSTANTIATE_TEST_SUITE_P(
    Proben, SoloProbenUnterX,
    ::testing::Values(Probentab{"Winkelkatzkran", "Winkelkatzkran", {0}, false},
                      Probentab{"Hängekran", "Haengekran", {2}, false},
                      Probentab{"Hängekran", "Haengekran", {5, 52}, true},
                      Probentab{"Winkelkatzkran", "Winkelkatzkran", {5, 52}, true}),
    [](const auto& info) {
        return std::string(info.param.kurzname) + project::test::tabname(info.param.tasten);
    });

// The pages with number boxes and cells, a refused box and a refused cell by turns: the crane
// data and the connection of the sample, and the connection of the suspension crane and of the
// angle trolley crane.
class SoloFeldzellenUnterX : public ::testing::TestWithParam<Probentab> {};

TEST_P(SoloFeldzellenUnterX, BoxesAndCellsRefusedByTurnsLeaveEveryFileAsItWas) {
    test::Soloinstallation inst(GetParam().projekt);
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::personlauf(haupt, inst.projekt(), GetParam().tasten,
                              project::test::stressgeschichtefort(),
                              project::test::personfeldzellenkette, true);
}

INSTANTIATE_TEST_SUITE_P(
    Paare, SoloFeldzellenUnterX,
    ::testing::Values(Probentab{"sample", "", {2}, true}, Probentab{"sample", "", {5, 52}, true},
                      Probentab{"Hängekran", "Haengekran", {5, 52}, true},
                      Probentab{"Winkelkatzkran", "Winkelkatzkran", {5, 52}, true}),
    [](const auto& info) {
        return std::string(info.param.kurzname) + project::test::tabname(info.param.tasten);
    });

}  // namespace
}  // namespace torvel::solo
