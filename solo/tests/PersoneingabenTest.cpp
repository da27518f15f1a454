// Every number box and cell of every tab of TorvelSolo on its sample, met by a person at a real
// X server: refused texts in one box after another leave each with its own value, and Accept by
// a click or from the keyboard then writes the project's files as an unchanged Accept did.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "project/tests/Personfolge.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using Tasten = std::vector<int16_t>;
using platform::test::Person;
using project::test::stressgeschichtefort;

// The sample project in TorvelSolo's main window.
class SoloFolgenUnterX : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.laden()); }
    // The window shown and the tab opened by the person's clicks on its buttons.
    void öffnen(Person& p, std::initializer_list<int16_t> tasten) {
        haupt.show();
        for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    }

    test::Soloinstallation inst;
    EProjekt haupt;
};

// Crane data: R, Spiel and H refused in turn, Spiel below its limit (> 0), then P2.
TEST_F(SoloFolgenUnterX, CraneDataRSpielHAndP2) {
    project::test::folgeprüfen(haupt, inst.projekt(), {2},
                               {{"Krandaten(0)", "abc"},
                                {"Krandaten(2)", "1e999"},
                                {"Krandaten(6)", "nan"},
                                {"Krandaten(2)", "-5"},
                                {"Krandaten(5)", "abc"}});
}

// Drives: the first drive value, Schwerp. and a buffer value refused in turn, one below its
// limit (not below 0).
TEST_F(SoloFolgenUnterX, DrivesSchwerpunktAndABufferValue) {
    project::test::folgeprüfen(haupt, inst.projekt(), {1, 11},
                               {{"Antriebsdaten(0)", "abc"},
                                {"Antriebsdaten(24)", "1e999"},
                                {"Antriebsdaten(12)", "nan"},
                                {"Antriebsdaten(12)", "-5"},
                                {"Antriebsdaten(24)", "abc"}});
}

// Fatigue, structure: two sm boxes refused in turn (the stress history's question answered
// yes, as the whole-tab test does); Accept keeps the project's files, the weld-detail file
// with them.
TEST_F(SoloFolgenUnterX, StructureTwoSmBoxes) {
    project::test::folgeprüfen(haupt, inst.projekt(), {4, 42},
                               {{"SmWert(1)", "1e999"}, {"SmWert(2)", "abc"}},
                               stressgeschichtefort());
}

// Wheels with the sample's stored stress history: the three scaling boxes refused in turn, each
// keeping its own value, then each typed again with that value. A value left as it was scales
// no sc row: Accept writes KranradSmc byte for byte as the page's start wrote it.
TEST_F(SoloFolgenUnterX, WheelScalingBoxesWithAStressHistory) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {4, 41});
    const std::string vorher = test::bytesOf(inst.projekt() / "KranradSmc");
    const std::pair<const char*, const char*> folge[] = {
        {"ADKrRad(1)", "abc"}, {"ADKrRad(2)", "1e999"}, {"ADKrRad(3)", "nan"},
        {"ADKrRad(1)", "0"},   {"ADKrRad(2)", "101"},   {"ADKrRad(3)", "2.5"}};
    for (const auto& [name, eingabe] : folge) {
        SCOPED_TRACE(std::string(name) + " " + eingabe);
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        ASSERT_NE(feld, nullptr);
        const QString wert = feld->text();
        p.vergessen();
        EXPECT_TRUE(common::test::personeingeben(p, feld, eingabe));
        EXPECT_FALSE(p.meldungen().empty());
        EXPECT_EQ(feld->text(), wert);
    }
    for (const char* name : {"ADKrRad(1)", "ADKrRad(2)", "ADKrRad(3)"}) {
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        common::test::personeingeben(p, feld, feld->text());
    }
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(test::bytesOf(inst.projekt() / "KranradSmc"), vorher);
}

// Connection: its cells refused in turn (after the last message the window comes back active
// with the focus in the cell's edit box), Accept by a click, the page opened again: it shows the number
// boxes it showed the first time, with the same values, and no edit box is left behind.
TEST_F(SoloFolgenUnterX, ConnectionOpenedAgainAfterARefusedCellShowsItsBoxes) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    const auto boxen = [] {
        std::map<std::string, std::string> werte;
        for (QLineEdit* feld : common::test::zahlfelder())
            werte[feld->objectName().toStdString()] = feld->text().toStdString();
        return werte;
    };
    öffnen(p, {5, 52});
    const auto erste = boxen();
    ASSERT_FALSE(erste.empty());
    ASSERT_GT(common::test::personzellenkette(p), 0u);
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    öffnen(p, {5, 52});
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(boxen(), erste);
    EXPECT_EQ(common::test::gezeigt<QLineEdit>("textfeld"), nullptr);
}

// Section: the effective weld's stored "0", its default, only passed through by Tab: no
// message, the value stands and the focus goes on.
TEST_F(SoloFolgenUnterX, SectionStoredEffectiveWeldPassedThrough) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {5, 51});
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
    // With a stored stress history the wheel page's first sm box entered gives it up, and the
    // page's next opening shows the stored sc values as read back (0.9795 for 0.97950) and
    // writes them so at its start: the same values, but not the bytes the unchanged Accept
    // wrote. The wheels are met here without one (WheelScalingBoxesWithAStressHistory meets
    // them with it).
    if (GetParam() == Tasten{4, 41}) std::filesystem::remove(inst.projekt() / "katzwege");
    // The stress history goes when an sm box is first entered, in the unchanged Accept as well.
    project::test::personprüfen(haupt, inst.projekt(), GetParam(), true, stressgeschichtefort());
}

INSTANTIATE_TEST_SUITE_P(Tabs, SoloPersonUnterX, ::testing::ValuesIn(test::zahlfeldtabs),
                         [](const auto& info) { return project::test::tabname(info.param); });

}  // namespace
}  // namespace torvel::solo
