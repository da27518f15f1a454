#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "database/katzen/Katzeneditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"

namespace torvel::database {
namespace {

using test::Testinstallation;
namespace fs = std::filesystem;

class KatzeneditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        fenster.testansicht = false;  // sheets go to the recorder
        fenster.tastenreihe_Click(2);
        fenster.tastenreihe_Click(11);
    }
    QLineEdit* box(int i) { return fenster.control<QLineEdit>("Katzgewichte", i); }
    platform::Grid* gitter() { return fenster.control<platform::Grid>("Flexgrid", 3); }
    // A single-rail trolley typed into the editor.
    void eingeben(const std::string& name) {
        fenster.control<QLineEdit>("Katzname")->setText(QString::fromStdString(name));
        const char* maße[11] = {"500", "2000", "400", "1500", "1000", "2000", "300", "100", "150", "", "250"};
        for (int i = 0; i < 11; ++i) gitter()->setTextMatrix(1, i, maße[i]);
        const std::pair<int, const char*> werte[] = {{1, "1000"}, {3, "5000"}, {5, "8"}, {7, "12"}};
        for (const auto& [i, text] : werte) {
            fenster.textsave = "";
            box(i)->setText(text);
        }
        fenster.geändert = true;
    }
    bool gezeigt(int16_t nummer) const { return inst.dialoge.wasShown(Testinstallation::text(nummer)); }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KatzeneditorTest, SaveWritesTheRecordListsItAndPrintsItsDataSheet) {
    EXPECT_EQ(gitter()->Cols(), 11);
    EXPECT_EQ(box(10)->text(), "0");  // defaults of a fresh start
    EXPECT_EQ(fenster.control<QComboBox>("KatzCombo1")->currentText(), "HC4");
    EXPECT_EQ(box(11)->text(), "1.20");  // drive type with item data 4
    EXPECT_EQ(box(12)->text(), "1.30");
    eingeben("EK Test");
    fenster.Übernehmen->click();
    const fs::path datei = inst.daten() / "DATENBANK" / "EKatze" / "EK Test";
    ASSERT_TRUE(fs::exists(datei)) << inst.dialoge.texts().size();
    const std::string inhalt = test::bytesOf(datei);
    EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'), 48);
    EXPECT_NE(inhalt.find("\r\n2.4525\r\n2.4525\r\n"), std::string::npos);
    EXPECT_GE(fenster.control<QComboBox>("Katzcombo")->findText("EK Test"), 0);
    EXPECT_FALSE(fenster.geändert);
    EXPECT_TRUE(box(1)->text().isEmpty());
    EXPECT_EQ(box(10)->text(), "1.0");  // after the clear
    EXPECT_EQ(fenster.drucktastenwert, 1);
    platform::RecorderOutput& d = *inst.drucker;
    EXPECT_TRUE(d.findText(common::drucktext(1) + "  EK Test"));
    EXPECT_EQ(fenster.projektname, "Meier, Anna  " + fenster.Datum->text().toStdString());

    // Loading it again shows its values; an empty name refuses the save.
    auto* liste = fenster.control<QComboBox>("Katzcombo");
    liste->setCurrentIndex(liste->findText("EK Test"));
    fenster.findControl("Katzkommand", 1)->setVisible(true);
    inst.dialoge.clear();
    static_cast<QAbstractButton*>(fenster.findControl("Katzkommand", 1))->click();
    EXPECT_EQ(gitter()->TextMatrix(1, 1), "2000");
    EXPECT_EQ(box(3)->text(), "5000");
    EXPECT_TRUE(fenster.control<QLineEdit>("Katzname")->text().isEmpty());
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(23));
}

TEST_F(KatzeneditorTest, CheckRefusesAndNothingIsWritten) {
    eingeben("EK Kipp");
    gitter()->setTextMatrix(1, 5, "300");  // hook before the first wheel: tips over
    box(8)->setText("1.3");
    fenster.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(35) + "  L6"));
    EXPECT_FALSE(fs::exists(inst.daten() / "DATENBANK" / "EKatze" / "EK Kipp"));
    // A name that would leave the folder is refused.
    eingeben("../EK");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(48));
}

TEST_F(KatzeneditorTest, DeleteIsRefusedWhileAProjectNamesTheTrolley) {
    eingeben("EK 5t");
    fenster.Übernehmen->click();
    const fs::path datei = inst.daten() / "DATENBANK" / "EKatze" / "EK 5t";
    ASSERT_TRUE(fs::exists(datei));
    const fs::path projekt = inst.daten() / "EPROJEKTE" / "Halle 1";
    fs::create_directories(projekt);
    test::writeBytes(projekt / "Basisdaten", "\"M\"\r\n\"d\"\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n");
    test::writeBytes(projekt / "Krandaten",
                     "\"M\"\r\n\"d\"\r\n1\r\n2\r\n3\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n\"EK 5t\"\r\n"
                     "#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n#FALSE#\r\n0\r\n0\r\n\"0\"\r\n");
    auto* liste = fenster.control<QComboBox>("Katzcombo");
    liste->setCurrentIndex(liste->findText("EK 5t"));
    auto lösch = [this] {
        fenster.findControl("Katzkommand", 2)->setVisible(true);
        static_cast<QAbstractButton*>(fenster.findControl("Katzkommand", 2))->click();
    };
    inst.dialoge.clear();
    lösch();
    EXPECT_TRUE(gezeigt(39));
    EXPECT_TRUE(fs::exists(datei));

    fs::remove_all(projekt);
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbNo);
    liste->setCurrentIndex(liste->findText("EK 5t"));
    lösch();
    EXPECT_TRUE(fs::exists(datei));
    inst.dialoge.queueAnswer(platform::vbYes);
    liste->setCurrentIndex(liste->findText("EK 5t"));
    lösch();
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_LT(liste->findText("EK 5t"), 0);
}

}  // namespace
}  // namespace torvel::database
