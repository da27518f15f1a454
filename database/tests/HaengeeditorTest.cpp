#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/Zelleneditor.h"
#include "database/kopftraeger/Haengeeditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using test::Testinstallation;

class HängeeditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kopftrbereitstellen(inst);
        test::kopftrleeren(inst);
        ASSERT_TRUE(fenster.laden());
        editor = test::kopftreditor<Hängeeditor>(fenster, 19);
        ASSERT_TRUE(editor);
    }
    void lage(int l) { editor->KTlage[l]->setChecked(true); }
    void zellen(const std::vector<std::string>& werte) {
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (!werte[i].empty()) editor->Flexgrid10->setTextMatrix(1, int(i), werte[i]);
    }
    void rest(const std::string& name) {
        editor->HKTName->setText(QString::fromStdString(name));
        editor->KtRminmax[0]->setText("1000");
        editor->KtRminmax[1]->setText("3000");
        for (int i = 0; i < 4; ++i) editor->Flexgrid9->setTextMatrix(1, i, std::to_string(i + 1));
        editor->HKtwerkstoffcombo->setCurrentIndex(0);
        editor->HKtwerkstoffcomboTA->setCurrentIndex(0);
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    Testinstallation inst;
    Datenbank fenster;
    Hängeeditor* editor = nullptr;
};

TEST_F(HängeeditorTest, EveryPositionIsSavedWithItsLayoutAndSheet) {
    // Position 0: an HEB 300 from the table, B and t written twice.
    lage(0);
    EXPECT_EQ(editor->Flexgrid10->Cols(), 12);
    EXPECT_FALSE(editor->Frame_Hprof->isHidden());
    zellen({"200", "0", "", "", "", "", "", "", "", "300", "100", "200"});
    editor->profil.serien->setCurrentText("HEB");
    editor->profil.hegrößen->setCurrentText("300");
    EXPECT_EQ(editor->Flexgrid10->TextMatrix(1, 5), "300");
    EXPECT_EQ(editor->Flexgrid10->TextMatrix(1, 6), "19");
    rest("H0");
    fenster.Übernehmen->click();
    std::vector<std::string> satz = test::felder(fenster.pathdbhkt / "H0");
    ASSERT_EQ(satz.size(), 31u + 65);
    EXPECT_EQ(satz[15], "");
    EXPECT_EQ(satz[16], "");
    EXPECT_EQ(satz[23], "HEB");
    EXPECT_EQ(satz[24], "300");
    EXPECT_EQ(test::zeilen(fenster.pathdbhkt / "H0")[28], " 0");
    EXPECT_EQ(fenster.drucktastenwert, 10);
    fenster.druckertaste();
    EXPECT_TRUE(inst.drucker->findText(common::drucktext(30) + "   H0"));
    EXPECT_TRUE(inst.drucker->findText("P6"));
    EXPECT_FALSE(inst.drucker->findText("P7"));

    // Position 1: box; a flange narrower than AS + TS/2 is refused.
    lage(1);
    EXPECT_EQ(editor->HKTCombo->count(), 0);
    EXPECT_FALSE(editor->Frame_Ktbox->isHidden());
    zellen({"200", "0", "400", "153.9", "12", "300", "12", "8", "150", "300", "100", "200"});
    rest("H1");
    editor->AMass1[0]->setText("4");
    editor->AMass1[1]->setText("5");
    editor->KtrCheck[0]->setChecked(true);
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(27) + " AS"));
    EXPECT_FALSE(fs::exists(fenster.pathdbhkt / "H1"));
    editor->Flexgrid10->setTextMatrix(1, 3, "154");
    fenster.Übernehmen->click();
    satz = test::felder(fenster.pathdbhkt / "H1");
    ASSERT_EQ(satz.size(), 31u + 72);
    EXPECT_EQ(satz[23], "235");
    const std::vector<std::string> box = test::zeilen(fenster.pathdbhkt / "H1");
    EXPECT_EQ(box[24], " ");
    EXPECT_EQ(box[27], "4");
    EXPECT_EQ(box[28], " 1");
    EXPECT_EQ(satz[29], "5");
    fenster.druckertaste();
    EXPECT_TRUE(inst.drucker->findText("    TO-TS: 4.0 [mm]  " + common::drucktext(43)));
    EXPECT_TRUE(inst.drucker->findText("P8"));

    // Position 2: channel with plate; its weld size must be given.
    lage(2);
    EXPECT_EQ(editor->Flexgrid10->Cols(), 14);
    EXPECT_FALSE(editor->HKtwerkstoffcomboTA->isHidden());
    zellen({"200", "600", "", "", "", "", "", "8", "100", "300", "100", "200", "50", "40"});
    editor->UprofCombo->setCurrentText("200");
    EXPECT_EQ(editor->Flexgrid10->TextMatrix(1, 2), "200");
    EXPECT_EQ(editor->Flexgrid10->TextMatrix(1, 5), "8.5");
    rest("H2");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(26));
    editor->AMass1[0]->setText("3");
    fenster.Übernehmen->click();
    satz = test::felder(fenster.pathdbhkt / "H2");
    ASSERT_EQ(satz.size(), 31u + 16 + 56);
    EXPECT_EQ(satz[23], "U");
    EXPECT_EQ(satz[24], "200");
    EXPECT_EQ(satz[29], "235");

    // Position 3: plain channel, one empty line in the dimension block.
    lage(3);
    EXPECT_TRUE(editor->Frame_Ktbox->isHidden());
    zellen({"200", "0", "", "", "", "", "", "100", "50", "300", "100", "200", "40"});
    editor->UprofCombo->setCurrentText("200");
    editor->Flexgrid10->setTextMatrix(1, 3, "75.0");
    rest("H3");
    fenster.Übernehmen->click();
    satz = test::felder(fenster.pathdbhkt / "H3");
    ASSERT_EQ(satz.size(), 31u + 16 + 56);
    EXPECT_EQ(satz[15], "40");
    EXPECT_EQ(satz[16], "");
    EXPECT_EQ(test::zeilen(fenster.pathdbhkt / "H3")[23],
              " ");  // hand-changed B drops the profile name
    fenster.druckertaste();
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    EXPECT_EQ(editor->HKTCombo->count(), 1);
}

// The shipped box "HK Kasten 300x250" opened, changed and accepted in the editor as its user
// does, each accept a real section run. The record's H is the height of the whole section:
// BO = BU = 250, TO = TU = 12, H = 300, TS = 8, AS = 160 (clear width between the webs), so
// the web is hw = 300 - 12 - 12 = 276 and the web middles stand at y = 160/2 + 8/2 = 84.
//   A  = 2 x 250 x 12 + 2 x 8 x 276 = 6000 + 4416 = 10416 mm2
//   flange middles at z = 0 and 6 + 276 + 6 = 288 (the engine's z from the bottom flange's
//   middle), so zs = 144 and the outer faces lie 150 from the centroid
//   Iy = 2 x 250 x 12^3/12 + 2 x 3000 x 144^2 + 2 x 8 x 276^3/12
//      = 72000 + 124416000 + 28032768 = 152520768 mm4
//   Iz = 2 x 12 x 250^3/12 + 2 x 8 x 276 x 84^2 + 2 x 276 x 8^3/12
//      = 31250000 + 31159296 + 23552 = 62432848 mm4
//   IT (Bredt on the middle lines): cell 168 x 288, Am = 48384, ds/t = 2 x 168/12 + 2 x 288/8
//      = 100, IT = 4 x 48384^2 / 100 = 93640458 mm4; the engine's webs stop at the flanges'
//      inner faces (cell 168 x 282), which gives about 1 % less.
// Point 1 (bottom flange, y = +125, outer face z = -150): per N 1/A = 9.6006e-5, per Nmm of
// My -150/Iy = -9.8347e-7, per Nmm of Mz -125/Iz = -2.0022e-6. The 324 mm box that H taken as
// the web height gives has A 10800, Iy 182088000, IT 102709400, zs 156.
TEST_F(HängeeditorTest, ShippedBoxIsComputedWithItsSectionHeight) {
    const fs::path satz = fenster.pathdbhkt / "HK Kasten 300x250";
    fs::copy_file(
        fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "HKopftr" / "HK Kasten 300x250", satz);
    platform::test::showWindowOf(editor->HKTCombo);
    bedienung::press(editor->KTlage[1]);
    bedienung::choose(editor->HKTCombo, "HK Kasten 300x250");
    bedienung::press(fenster, "HKTkommand", 0);
    ASSERT_EQ(editor->Flexgrid10->TextMatrix(1, 2), "300");

    // A height that leaves no web between the flanges is refused, the record left as it was.
    const auto zelletippen = [&](int spalte, const std::string& text) {
        platform::test::showWindowOf(editor->Flexgrid10);
        ASSERT_TRUE(platform::test::clickCell(editor->Flexgrid10, 1, spalte));
        QLineEdit* box = fenster.zelleneditor().textfeld();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        platform::test::typeText(box, QString::fromStdString(text));
    };
    const std::string vorher = test::bytesOf(satz);
    zelletippen(2, "24");
    bedienung::press(fenster.Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(27) + " H"));
    EXPECT_EQ(test::bytesOf(satz), vorher);

    zelletippen(2, "300");
    bedienung::press(fenster.Übernehmen);
    const std::vector<std::string> w = test::felder(satz);
    ASSERT_EQ(w.size(), 31u + 72);
    EXPECT_EQ(w[5], "300");  // H stays the section height
    const auto wert = [&](int zeile) { return std::stod(w[static_cast<std::size_t>(zeile - 1)]); };
    EXPECT_NEAR(wert(32), 10416, 0.5);
    EXPECT_NEAR(wert(36), 152520768, 152520768 * 1e-5);
    EXPECT_NEAR(wert(37), 62432848, 62432848 * 1e-5);
    EXPECT_NEAR(wert(39), -144, 1e-3);
    EXPECT_NEAR(wert(35), 93640458, 93640458 * 0.015);
    EXPECT_NEAR(wert(48), 1 / 10416.0, 1e-9);
    EXPECT_NEAR(wert(52), -150 / 152520768.0, 1e-12);
    EXPECT_NEAR(wert(53), -125 / 62432848.0, 1e-12);
}

// A record accepted on a desktop of another locale keeps its date as the shipped records do,
// dd.mm.yyyy, the form its readers take for a date.
TEST_F(HängeeditorTest, AcceptedRecordKeepsItsDateInTheShippedForm) {
    lage(3);
    zellen({"200", "0", "", "", "", "", "", "100", "50", "300", "100", "200", "40"});
    editor->UprofCombo->setCurrentText("200");
    rest("Datum");
    for (const QLocale& gebiet : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(gebiet);
        bedienung::press(fenster.Übernehmen);
        const std::vector<std::string> satz = test::zeilen(fenster.pathdbhkt / "Datum");
        ASSERT_GT(satz.size(), 2u);
        EXPECT_EQ(satz[1], QDate::currentDate().toString("dd.MM.yyyy").toStdString())
            << gebiet.name().toStdString();
        editor->HKTCombo->setCurrentIndex(editor->HKTCombo->findText("Datum"));
        bedienung::press(fenster, "HKTkommand", 0);
    }
}

TEST_F(HängeeditorTest, LoadFillsThePositionsInputsAndFailedRunKeepsThem) {
    lage(1);
    zellen({"200", "0", "400", "300", "12", "300", "12", "8", "150", "300", "100", "200"});
    rest("Box");
    editor->AMass1[2]->setText("0");
    fenster.Übernehmen->click();
    ASSERT_TRUE(fs::exists(fenster.pathdbhkt / "Box"));
    editor->HKTCombo->setCurrentIndex(0);
    bedienung::press(fenster, "HKTkommand", 0);
    EXPECT_EQ(editor->HKTName->text(), "Box");
    EXPECT_EQ(editor->Flexgrid10->TextMatrix(1, 8), "150");
    EXPECT_EQ(editor->AMass1[2]->text(), "235");
    EXPECT_EQ(editor->Flexgrid9->TextMatrix(1, 3), "4");

    fs::remove(inst.exefiles() / "TORVELCALC");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(30));
    EXPECT_EQ(editor->HKTName->text(), "Box");

    // Another position lists only its own records.
    lage(0);
    EXPECT_EQ(editor->HKTCombo->count(), 0);
    fenster.geändert = true;
    bedienung::press(fenster.tastenreihe(16));
    EXPECT_TRUE(gezeigt(9));
}

}  // namespace
}  // namespace torvel::database
