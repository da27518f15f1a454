#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/antriebe/Antriebseditor.h"
#include "database/antriebe/Puffereditor.h"
#include "database/antriebe/Satzeditor.h"
#include "database/tests/Testinstallation.h"

namespace torvel::database {
namespace {

// Every caption of the drive and buffer frames comes from the language file, every
// message of the two editors is there, and so are the motor kinds.
class AntriebstexteTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AntriebstexteTest, FramesMessagesAndMotorKindsAreTranslated) {
    test::Testinstallation inst;
    inst.übergeben("Meier", GetParam());
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    const std::vector<std::string> vorgaben{"BezeichnungMot", "AuswahlMot",    "Kopiere",
                                            "Schwer",         "GSpiel",        "Beschl",
                                            "Verz",           "Summe Antr",    "Summe Br",
                                            "Kran Not",       "alternat",      "je zwei Antriebe",
                                            "KostenPF",       "BezeichnungPF", "AuswahlPF",
                                            "Typ:",           "ALin",          "BConst",
                                            "CDeg",           "MassePF",       "Rechne",
                                            "Punkteingabe",   "[m/s**2]",      "[KN]"};
    for (const char* rahmen : {"Frame_Motor", "Frame_Puffer"}) {
        for (const QWidget* w : fenster.findControl(rahmen)->findChildren<QWidget*>()) {
            const std::string text = beschriftung(w);
            EXPECT_EQ(std::find(vorgaben.begin(), vorgaben.end(), text), vorgaben.end())
                << rahmen << ": " << text;
        }
    }
    for (int16_t nummer : {1, 9, 12, 22, 32, 33, 35, 36, 37, 40, 42, 43, 44, 48, 84, 85, 86, 990}) {
        EXPECT_EQ(common::messagetextlesen(nummer).find("fehlt"), std::string::npos) << nummer;
    }
    const auto* motorarten = fenster.control<QComboBox>("Motorcombo1");
    ASSERT_EQ(motorarten->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(motorarten->itemData(i).toInt(), i + 1);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, AntriebstexteTest, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::database
