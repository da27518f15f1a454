// Every number box of every tab of TorvelDuo on the sample Zweiträger, met at the keyboard: a
// text that is no number or not finite leaves each box with its own value, and Accept then
// writes the project's files as an Accept of the loaded values wrote them.
#include <gtest/gtest.h>

#include <QTest>

#include "common/Programmumgebung.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::duo {
namespace {

using Tasten = std::vector<int16_t>;

class DuoZahlfelder : public ::testing::TestWithParam<Tasten> {};

TEST_P(DuoZahlfelder, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    project::test::tabprüfen<ZProjekt>(inst, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tabs, DuoZahlfelder, ::testing::ValuesIn(test::zahlfeldtabs),
                         [](const auto& info) { return project::test::tabname(info.param); });

struct Stehengelassen {
    Tasten tasten;
    const char* feld;
    const char* eingabe;
    int16_t meldung;  // the message that refuses it
};

class DuoStehengelassen : public ::testing::TestWithParam<Stehengelassen> {};

// A refused text still in its box when Accept is pressed (the box never left): Accept names it
// and gives it the focus, and the project's files stay byte for byte as they were.
TEST_P(DuoStehengelassen, AcceptWritesNoRefusedTextLeftInItsBox) {
    const Stehengelassen& f = GetParam();
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    for (int16_t taste : f.tasten) haupt.tastenreihe(taste)->click();
    QLineEdit* feld = common::test::gezeigt<QLineEdit>(f.feld);
    ASSERT_NE(feld, nullptr);
    // An sm box asks whether the stored stress history may go: yes.
    inst.dialoge.queueAnswer(platform::vbYes);
    feld->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), feld);
    const auto vorher = project::test::projektdateien(inst.projekt());
    feld->selectAll();
    QTest::keyClicks(feld, f.eingabe);
    inst.dialoge.clear();
    project::test::übernahmetaste(haupt)->click();
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(f.meldung)))
        << testing::PrintToString(inst.dialoge.texts());
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(project::test::projektdateien(inst.projekt()), vorher);
}

INSTANTIATE_TEST_SUITE_P(Tabs, DuoStehengelassen,
                         ::testing::Values(Stehengelassen{{2}, "Krandaten(5)", "1e999", 1},
                                           Stehengelassen{{2}, "Krandaten(0)", "-5", 12},
                                           Stehengelassen{{4, 41}, "SmWert(4)", "-1", 12},
                                           Stehengelassen{{4, 41}, "ADKrRad(2)", "500", 2}),
                         [](const auto& info) {
                             std::string name =
                                 project::test::tabname(info.param.tasten) + "_" + info.param.feld;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

}  // namespace
}  // namespace torvel::duo
