// Every number cell of TorvelSolo's grids met at the keyboard on its sample: a text that is no
// number or not finite leaves the cell with its own value, and Accept then writes the project's
// files as an Accept of the values typed again wrote them.
#include <gtest/gtest.h>

#include "project/tests/Zahlfeldprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using Tasten = std::vector<int16_t>;

class SoloZahlzellen : public ::testing::TestWithParam<Tasten> {};

TEST_P(SoloZahlzellen, RefusedEntriesLeaveEveryCellAndFileAsItWas) {
    test::Soloinstallation inst;
    project::test::tabprüfen<EProjekt>(inst, GetParam(), project::test::zellenprobe);
}

INSTANTIATE_TEST_SUITE_P(Grids, SoloZahlzellen, ::testing::Values(Tasten{2}, Tasten{5, 52}),
                         [](const auto& info) { return project::test::tabname(info.param); });

// The mass column of the mass grids takes a mass above 0 only: nothing of another written.
class SoloZellengrenzen : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(SoloZellengrenzen, MassNotAboveZeroKeepsTheCellsValue) {
    test::Soloinstallation inst;
    const auto [gitter, eingabe] = GetParam();
    project::test::tabprüfen<EProjekt>(inst, {2},
                                       project::test::grenzprobe(gitter, 2, eingabe, 12));
}

INSTANTIATE_TEST_SUITE_P(Grids, SoloZellengrenzen,
                         ::testing::Values(std::pair{"Flexgrid(0)", "0"},
                                           std::pair{"Flexgrid(0)", "-5"},
                                           std::pair{"Flexgrid(0)", "-0.5"},
                                           std::pair{"Flexgrid(1)", "0"}));

}  // namespace
}  // namespace torvel::solo
