// A weld throat of 1 mm or less typed into the rule frame stays for its user to mend, with the
// message that it must be greater than 1 (not the one of "greater than 0"), but Accept never
// writes it: the frame stays open with the box and the project's files unchanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::duo {
namespace {

using common::test::gezeigt;

TEST(Nahtmass, AThroatRefusedByItsCheckIsNeverWritten) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    const auto öffnen = [&] {
        haupt.tastenreihe(3)->click();
        auto* formen = gezeigt<QComboBox>("Querschnitt_Regeln");
        ASSERT_TRUE(formen);
        ASSERT_GT(formen->count(), 0);
        platform::test::chooseFromList(formen, formen->itemText(0).toStdString());
    };
    const auto übernehmen = [&] {
        inst.dialoge.clear();
        bedienung::press(gezeigt<QPushButton>("Regelspeichercommand"));
    };
    öffnen();
    common::test::zahlfeldernachtippen();
    übernehmen();
    ASSERT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    const auto gespeichert = project::test::projektdateien(inst.projekt());
    const std::vector<std::string> größerals1{test::Duoinstallation::text(38)};
    for (const char* naht : {"AMassG(0)", "AMassG(2)"}) {
        for (const char* eingabe : {"1", "0,5", "-3"}) {
            SCOPED_TRACE(std::string(naht) + " " + eingabe);
            öffnen();
            QLineEdit* feld = gezeigt<QLineEdit>(naht);
            ASSERT_TRUE(feld);
            const QString vorher = feld->text();
            ASSERT_NE(vorher, QString());
            inst.dialoge.clear();
            ASSERT_TRUE(common::test::tippen(feld, eingabe, &inst.dialoge));
            EXPECT_EQ(inst.dialoge.texts(), größerals1);
            EXPECT_TRUE(feld->hasFocus());
            // Accept: the same message (the box's leaving and Accept's check both say it),
            // nothing written, the frame open with the box to mend.
            übernehmen();
            EXPECT_FALSE(inst.dialoge.texts().empty());
            for (const std::string& text : inst.dialoge.texts()) EXPECT_EQ(text, größerals1[0]);
            EXPECT_EQ(project::test::projektdateien(inst.projekt()), gespeichert);
            ASSERT_EQ(gezeigt<QLineEdit>(naht), feld);
            EXPECT_EQ(feld->text(), QString(eingabe).replace(',', '.'));
            EXPECT_TRUE(feld->hasFocus());
            // Mended: Accept writes as before.
            ASSERT_TRUE(common::test::tippen(feld, vorher, &inst.dialoge));
            übernehmen();
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
            EXPECT_EQ(project::test::projektdateien(inst.projekt()), gespeichert);
        }
    }
}

}  // namespace
}  // namespace torvel::duo
