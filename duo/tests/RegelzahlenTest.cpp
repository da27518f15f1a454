// The number boxes of the optimisation page's rule frame met at the keyboard on the sample
// Zweiträger: a text that is no number or not finite leaves each box with its own value, and
// Accept then writes the project's files as an Accept of the values typed again wrote them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::duo {
namespace {

using common::test::gezeigt;

QRadioButton* schienenort(int ort) {
    return gezeigt<QRadioButton>(("SchienenortOption(" + std::to_string(ort) + ")").c_str());
}

// The optimisation page with the rail position and the section form chosen by their user.
void formöffnen(ZProjekt& haupt, int ort, const std::string& name) {
    haupt.tastenreihe(3)->click();
    QRadioButton* option = schienenort(ort);
    ASSERT_TRUE(option);
    if (!option->isChecked()) bedienung::press(option);
    platform::test::chooseFromList(gezeigt<QComboBox>("Querschnitt_Regeln"), name);
}

// One section form at one rail position: its boxes typed again and accepted, then every refused
// entry typed and accepted: the project's files are as the first Accept wrote them.
void formprüfen(test::Duoinstallation& inst, ZProjekt& haupt, int ort, const std::string& name) {
    const auto öffnen = [&] { formöffnen(haupt, ort, name); };
    const auto übernehmen = [&] {
        inst.dialoge.clear();
        bedienung::press(gezeigt<QPushButton>("Regelspeichercommand"));
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    };
    öffnen();
    common::test::zahlfeldernachtippen();
    übernehmen();
    const auto gespeichert = project::test::projektdateien(inst.projekt());
    öffnen();
    EXPECT_GT(common::test::zahlfelderprüfen(inst.dialoge), 0u);
    // A weld throat of 1 mm or less: the message that says it must be greater than 1, and it
    // stays with the focus for its user to mend.
    QLineEdit* naht = gezeigt<QLineEdit>("AMassG(0)");
    ASSERT_TRUE(naht);
    const QString vorher = naht->text();
    inst.dialoge.clear();
    ASSERT_TRUE(common::test::tippen(naht, "1", &inst.dialoge));
    EXPECT_EQ(naht->text(), "1");
    EXPECT_TRUE(naht->hasFocus());
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{test::Duoinstallation::text(38)});
    ASSERT_TRUE(common::test::tippen(naht, vorher, &inst.dialoge));
    übernehmen();
    EXPECT_EQ(project::test::projektdateien(inst.projekt()), gespeichert);
}

TEST(Regelzahlen, RefusedEntriesLeaveEveryRuleFrameBoxAndFileAsItWas) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    // Every rail position and every section form it lists, as its user chooses them.
    std::string mitteOG;
    for (int ort = 0; ort < 3; ++ort) {
        haupt.tastenreihe(3)->click();
        ASSERT_TRUE(schienenort(ort));
        bedienung::press(schienenort(ort));
        auto* formen = gezeigt<QComboBox>("Querschnitt_Regeln");
        ASSERT_TRUE(formen);
        ASSERT_GT(formen->count(), 0);
        std::vector<std::string> namen;
        for (int form = 0; form < formen->count(); ++form)
            namen.push_back(formen->itemText(form).toStdString());
        if (ort == 1) mitteOG = namen.front();
        for (const std::string& name : namen) {
            SCOPED_TRACE(std::to_string(ort) + " " + name);
            formprüfen(inst, haupt, ort, name);
        }
    }
    // The stiffener spacing of a rail at the top-flange centre: a number too large for a single
    // is refused as one of 100 mm or less is.
    formöffnen(haupt, 1, mitteOG);
    QLineEdit* abstand = gezeigt<QLineEdit>("quersteifenabstand");
    ASSERT_TRUE(abstand);
    ASSERT_TRUE(common::test::tippen(abstand, "3000", &inst.dialoge));
    for (const char* eingabe : {"1e39", "100", "abc"}) {
        inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(abstand, eingabe, &inst.dialoge));
        EXPECT_EQ(abstand->text(), "3000") << eingabe;
        EXPECT_FALSE(inst.dialoge.shown().empty()) << eingabe;
    }
}

}  // namespace
}  // namespace torvel::duo
