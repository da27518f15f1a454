// Every number box of every tab of TorvelSolo on its sample, met at the keyboard: a
// text that is no number or not finite leaves each box with its own value, and Accept then
// writes the project's files as an Accept of the loaded values wrote them.
#include <gtest/gtest.h>

#include "project/tests/Zahlfeldprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using Tasten = std::vector<int16_t>;

class SoloZahlfelder : public ::testing::TestWithParam<Tasten> {};

TEST_P(SoloZahlfelder, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Soloinstallation inst;
    project::test::tabprüfen<EProjekt>(inst, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tabs, SoloZahlfelder, ::testing::ValuesIn(test::zahlfeldtabs),
                         [](const auto& info) { return project::test::tabname(info.param); });

}  // namespace
}  // namespace torvel::solo
