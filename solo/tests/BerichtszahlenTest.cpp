// The number boxes of the report dialog met at the keyboard: a text that is no number, not finite
// or a negative logo size is refused with its message, the box keeps its own value, and leaving
// the dialog writes the logo size it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/Druckausgabe.h"
#include "core/SeqText.h"
#include "project/tests/Berichtsdialogsuche.h"
#include "project/tests/Zahlfeldprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using project::test::berichtsdialog;

std::vector<std::string> logodatei(const std::filesystem::path& datei) {
    core::SeqReader leser(datei);
    std::vector<std::string> werte;
    std::string feld;
    while (leser.readField(feld)) werte.push_back(feld);
    return werte;
}

TEST(Berichtszahlen, RefusedLogoSizesKeepTheirValuesAndTheFileTheSizeShown) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    haupt.tastenreihe(6)->click();
    project::Berichtsdialog* dialog = berichtsdialog();
    ASSERT_TRUE(dialog);
    const QString breite = dialog->logoxy[0]->text(), höhe = dialog->logoxy[1]->text();
    ASSERT_FALSE(breite.isEmpty());

    // logo width, height and the start page
    EXPECT_EQ(common::test::zahlfelderprüfen(inst.dialoge), 3u);
    for (QLineEdit* feld : dialog->logoxy) {
        SCOPED_TRACE(feld->objectName().toStdString());
        const QString vorher = feld->text();
        inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(feld, "-0.5", &inst.dialoge));
        EXPECT_EQ(feld->text(), vorher);
        EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(2)));
    }
    // A size typed with an exponent stands in its file form; the height as it was.
    inst.dialoge.clear();
    ASSERT_TRUE(common::test::tippen(dialog->logoxy[0], "1.2e2", &inst.dialoge));
    EXPECT_EQ(dialog->logoxy[0]->text(), "120");
    EXPECT_TRUE(inst.dialoge.shown().empty());

    dialog->control<QPushButton>("tastenreihe(0)")->click();
    EXPECT_EQ(logodatei(inst.daten() / "logoxy"),
              (std::vector<std::string>{"120", höhe.toStdString()}));
}

}  // namespace
}  // namespace torvel::solo
