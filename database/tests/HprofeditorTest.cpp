/*
 * Drives one head-carrier editor page through its widgets and checks the record files that the
 * accept button leaves on disk. The fixture prepares and empties the test installation, loads the
 * database window and opens the page behind button 16. Tests fill the inputs with the helpers,
 * click accept, then read the record back as zero-based fields, or load it again through the
 * page's own button. Messages are looked up by number in the installation's dialog recorder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Hprofeditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Satzdateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using test::Testinstallation;

class HprofeditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kopftrbereitstellen(inst);
        test::kopftrleeren(inst);
        ASSERT_TRUE(fenster.laden());
        editor = test::kopftreditor<Hprofeditor>(fenster, 16);
        // A fatal failure here makes the framework skip the test body, so the tests may use the
        // pointer without checking it.
        ASSERT_TRUE(editor);
    }
    // The series has to be chosen first, because it decides which of the two size lists is shown.
    // The size is then set in the list that is not hidden.
    void profil(const char* serie, const char* größe) {
        editor->profil.serien->setCurrentText(serie);
        QComboBox* größen = editor->profil.ipegrößen->isHidden() ? editor->profil.hegrößen
                                                                 : editor->profil.ipegrößen;
        größen->setCurrentText(größe);
    }
    void eingeben(const std::string& name) {
        editor->HProfKTname->setText(QString::fromStdString(name));
        // Columns 2 to 6 are left out because the profile pick below fills them. A column's value
        // lands three fields later in the record: for HEB 300, column 2 gives field 5 = 300 and
        // column 5 gives field 8 = 11.
        for (auto [spalte, wert] :
             {std::pair{0, "250"}, {1, "300"}, {7, "350"}, {8, "100"}, {9, "250"}})
            editor->Flexgrid11->setTextMatrix(1, spalte, wert);
        profil("HEB", "300");
        editor->KtRminmax[0]->setText("1500");
        editor->KtRminmax[1]->setText("4000");
        editor->HProfWerkstoffCombo->setCurrentIndex(0);
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    // Declared before the window, so it is constructed first and still exists while the window is
    // destroyed.
    Testinstallation inst;
    Datenbank fenster;
    Hprofeditor* editor = nullptr;
};

TEST_F(HprofeditorTest, ProfilePickFillsTheTableValuesAndIpeSwitchesTheSizeList) {
    editor->Flexgrid11->setTextMatrix(1, 0, "250");
    profil("HEA", "200");
    // The pick writes columns 2 to 6 and must leave the rest alone: the typed 250 stays and column
    // 1 stays empty.
    const std::vector<std::string> zellen = {"250", "", "190", "200", "10", "6.5", "18"};
    for (int spalte = 0; spalte < 7; ++spalte)
        EXPECT_EQ(editor->Flexgrid11->TextMatrix(1, spalte), zellen[spalte]) << spalte;
    editor->profil.serien->setCurrentText("IPE");
    EXPECT_FALSE(editor->profil.ipegrößen->isHidden());
    EXPECT_TRUE(editor->profil.hegrößen->isHidden());
    EXPECT_EQ(editor->profil.ipegrößen->itemText(0), "80");
}

TEST_F(HprofeditorTest, SaveStoresTheProfileWithItsEngineValuesAndDropsAHandChangedName) {
    eingeben("HP 300");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(31));
    std::vector<std::string> satz = test::felder(fenster.pathdbhprofkt / "HP 300");
    ASSERT_EQ(satz.size(), 79u);
    EXPECT_EQ(satz[2], "3");
    EXPECT_EQ(satz[5], "300");  // H
    EXPECT_EQ(satz[8], "11");   // S
    EXPECT_EQ(satz[15], "0");
    EXPECT_EQ(satz[19], "HEB");
    EXPECT_EQ(satz[20], "300");
    // Flanges 2 x 300 x 19 = 11400, web 262 x 11 = 2882 and four root fillets (4 - pi) x 27^2 =
    // 625.78 add up to 14907.78 mm2.
    EXPECT_NEAR(std::stod(satz[21]), 14907.78, 0.01);  // A of HEB 300 with its root radii
    EXPECT_EQ(editor->HProfKTCombo->count(), 1);
    EXPECT_TRUE(editor->HProfKTname->text().isEmpty());

    // The result sheet repeats on the printer.
    EXPECT_EQ(fenster.drucktastenwert, 19);
    fenster.druckertaste();
    EXPECT_TRUE(inst.drucker->findText(common::drucktext(30) + "   HP 300"));
    EXPECT_TRUE(inst.drucker->findText("HEB300"));

    eingeben("HP 2");
    // 19.0 is the same number as the table's 19, yet the edit counts as a change by hand. The two
    // profile fields are then written empty rather than left out, so the record keeps its 79
    // fields.
    editor->Flexgrid11->setTextMatrix(1, 4, "19.0");
    fenster.Übernehmen->click();
    satz = test::felder(fenster.pathdbhprofkt / "HP 2");
    ASSERT_EQ(satz.size(), 79u);
    EXPECT_EQ(satz[19], "");
    EXPECT_EQ(satz[20], "");
}

TEST_F(HprofeditorTest, LoadEditAndNameChecks) {
    eingeben("HP 1");
    editor->HProfWerkstoffCombo->setEditText("S355J2 , EN 10025-2");
    fenster.Übernehmen->click();
    // A record of the same name in another carrier folder gives message 75, while one in the
    // page's own folder gives message 32.
    test::writeBytes(fenster.pathdbkt / "KT", "x\r\n");
    test::eintragen(editor->HProfKTname, "KT");
    EXPECT_TRUE(gezeigt(75));
    test::eintragen(editor->HProfKTname, "HP 1");
    EXPECT_TRUE(gezeigt(32));

    editor->HProfKTCombo->setCurrentIndex(0);
    bedienung::press(fenster, "HprofKTkommand", 0);
    EXPECT_EQ(editor->HProfKTname->text(), "HP 1");
    EXPECT_EQ(editor->Flexgrid11->TextMatrix(1, 2), "300");
    EXPECT_EQ(editor->profil.serien->currentText(), "HEB");
    EXPECT_EQ(editor->profil.hegrößen->currentText(), "300");
    EXPECT_EQ(editor->HProfWerkstoffCombo->currentText(), "S355J2 , EN 10025-2");
    EXPECT_EQ(fenster.namebearbeiter->text(), "Meier, Anna");
    // Loading fills the same widgets a user edits, but must not mark the window as changed.
    EXPECT_FALSE(fenster.geändert);

    fs::remove(inst.exefiles() / "TORVELCALC");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(30));
    EXPECT_EQ(editor->HProfKTname->text(), "HP 1");
}

}  // namespace
}  // namespace torvel::database
