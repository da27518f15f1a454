// The number boxes of the optimisation page's rule frame met at the keyboard on the sample
// Zweiträger: a text that is no number or not finite leaves each box with its own value, and
// Accept then writes the project's files as an Accept of the values typed again wrote them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "duo/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::duo {
namespace {

template <class T>
T* gezeigt(const char* name) {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible()) continue;
        if (auto* w = fenster->findChild<T*>(name); w && w->isVisible()) return w;
    }
    return nullptr;
}

TEST(Regelzahlen, RefusedEntriesLeaveEveryRuleFrameBoxAndFileAsItWas) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    haupt.tastenreihe(3)->click();
    auto* formen = gezeigt<QComboBox>("Querschnitt_Regeln");
    ASSERT_TRUE(formen);
    ASSERT_GT(formen->count(), 0);
    // Every section form of the list, as its user chooses it.
    for (int form = 0; form < formen->count(); ++form) {
        const std::string name = formen->itemText(form).toStdString();
        SCOPED_TRACE(name);
        const auto öffnen = [&] {
            haupt.tastenreihe(3)->click();
            platform::test::chooseFromList(gezeigt<QComboBox>("Querschnitt_Regeln"), name);
        };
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
        // A weld throat of 1 mm or less: message 4, and it stays with the focus for its user to
        // mend.
        QLineEdit* naht = gezeigt<QLineEdit>("AMassG(0)");
        ASSERT_TRUE(naht);
        const QString vorher = naht->text();
        inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(naht, "1", &inst.dialoge));
        EXPECT_EQ(naht->text(), "1");
        EXPECT_TRUE(naht->hasFocus());
        EXPECT_TRUE(inst.dialoge.wasShown(test::Duoinstallation::text(4)));
        ASSERT_TRUE(common::test::tippen(naht, vorher, &inst.dialoge));
        übernehmen();
        EXPECT_EQ(project::test::projektdateien(inst.projekt()), gespeichert);
    }
}

}  // namespace
}  // namespace torvel::duo
