// Every number box and cell of every tab of TorvelSolo on its sample, met by a person at a real
// X server: refused texts in one box after another leave each with its own value, and Accept by
// a click or from the keyboard then writes the project's files as an unchanged Accept did.
#include <gtest/gtest.h>

#include "project/tests/Personfolge.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using Tasten = std::vector<int16_t>;
using platform::test::Person;
using project::test::stressgeschichtefort;

// Crane data: R, Spiel and H refused in turn, Spiel below its limit (> 0), then P2.
TEST(SoloFolgenUnterX, CraneDataRSpielHAndP2) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::folgeprüfen(haupt, inst.projekt(), {2},
                               {{"Krandaten(0)", "abc"},
                                {"Krandaten(2)", "1e999"},
                                {"Krandaten(6)", "nan"},
                                {"Krandaten(2)", "-5"},
                                {"Krandaten(5)", "abc"}});
}

// Drives: the first drive value, Schwerp. and a buffer value refused in turn, one below its
// limit (not below 0).
TEST(SoloFolgenUnterX, DrivesSchwerpunktAndABufferValue) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::folgeprüfen(haupt, inst.projekt(), {1, 11},
                               {{"Antriebsdaten(0)", "abc"},
                                {"Antriebsdaten(24)", "1e999"},
                                {"Antriebsdaten(12)", "nan"},
                                {"Antriebsdaten(12)", "-5"},
                                {"Antriebsdaten(24)", "abc"}});
}

// Section: the effective weld's stored "0", its default, only passed through by Tab: no
// message, the value stands and the focus goes on.
TEST(SoloFolgenUnterX, SectionStoredEffectiveWeldPassedThrough) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    haupt.show();
    for (int16_t taste : {5, 51}) p.klicken(haupt.tastenreihe(taste));
    QLineEdit* naht = common::test::gezeigt<QLineEdit>("Abmessung(6)");
    ASSERT_NE(naht, nullptr);
    ASSERT_EQ(naht->text(), "0");
    p.vergessen();
    p.klicken(naht);
    p.taste("Tab");
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(naht->text(), "0");
    EXPECT_NE(QApplication::focusWidget(), naht);
}

class SoloPersonUnterX : public ::testing::TestWithParam<Tasten> {};

TEST_P(SoloPersonUnterX, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    // The stress history goes when an sm box is first entered, in the unchanged Accept as well.
    project::test::personprüfen(haupt, inst.projekt(), GetParam(), true, stressgeschichtefort());
}

INSTANTIATE_TEST_SUITE_P(Tabs, SoloPersonUnterX, ::testing::ValuesIn(test::zahlfeldtabs),
                         [](const auto& info) { return project::test::tabname(info.param); });

}  // namespace
}  // namespace torvel::solo
