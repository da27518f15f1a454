#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "database/Datenbank.h"
#include "database/kopftraeger/Haengeeditor.h"
#include "database/kopftraeger/Hprofeditor.h"
#include "database/kopftraeger/Kasteneditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

// An end carriage that a project names is neither deleted nor, for a box end carriage,
// changed to or from connection type B; the walk looks at the projects of the editor's
// crane family (both families for suspension cranes). The shipped end carriages serve as
// the records.
namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using test::Testinstallation;

using test::zeilen;

class KopftrverwendungTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kopftrbereitstellen(inst);
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(3));
    }
    // A project of a family whose crane data name the end carriage.
    void projekt(bool zweiträger, const std::string& name, const std::string& kopfträger) {
        const fs::path p = inst.daten() / (zweiträger ? "ZPROJEKTE" : "EPROJEKTE") / name;
        fs::create_directories(p);
        std::string basis = zeilen({"\"Meier\"", "\"1.1.2026\"", "#TRUE#", "#FALSE#"});
        if (!zweiträger) basis += zeilen({"#FALSE#"});
        test::writeBytes(p / "Basisdaten", basis);
        std::string kran = zeilen({"\"Meier\"", "\"1.1.2026\"", "20000", "5000", "1"});
        if (zweiträger) kran += zeilen({"2"});
        for (int slot = 0; slot < 3; ++slot) kran += zeilen({"\"0\"", "#TRUE#", "#FALSE#"});
        kran += zeilen({"0", "0", "\"" + kopfträger + "\""});
        test::writeBytes(p / "Krandaten", kran);
    }
    static void wählen(QComboBox* liste, const std::string& name) {
        liste->setCurrentIndex(liste->findText(QString::fromStdString(name)));
        ASSERT_GE(liste->currentIndex(), 0) << name;
    }
    long gezeigt(int16_t nummer) const {
        const std::vector<std::string> texte = inst.dialoge.texts();
        return std::count(texte.begin(), texte.end(), Testinstallation::text(nummer));
    }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KopftrverwendungTest, BoxNamedInAProjectOfItsFamilyIsNotDeleted) {
    projekt(false, "E1", "KT 300x200");
    projekt(true, "Z1", "KT 400x250 C");
    bedienung::press(fenster.tastenreihe(14));
    auto* editor = dynamic_cast<Kasteneditor*>(fenster.editor(14));
    ASSERT_TRUE(editor);
    wählen(editor->KTCombo, "KT 300x200");
    bedienung::press(fenster, "KTkommand", 2);
    EXPECT_EQ(gezeigt(39), 1);
    EXPECT_EQ(gezeigt(22), 0);
    EXPECT_TRUE(fs::exists(fenster.pathdbkt / "KT 300x200"));

    // A double-girder project does not keep a single-girder end carriage.
    wählen(editor->KTCombo, "KT 400x250 C");
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::press(fenster, "KTkommand", 2);
    EXPECT_EQ(gezeigt(39), 1);
    EXPECT_FALSE(fs::exists(fenster.pathdbkt / "KT 400x250 C"));

    // The double-girder editor looks at the double-girder projects.
    projekt(true, "Z2", "ZKT2 450x300");
    bedienung::press(fenster.tastenreihe(15));
    editor->Radanzahl[0]->setChecked(true);
    wählen(editor->KTCombo, "ZKT2 450x300");
    bedienung::press(fenster, "KTkommand", 2);
    EXPECT_EQ(gezeigt(39), 2);
    EXPECT_TRUE(fs::exists(fenster.pathdbzkt2 / "ZKT2 450x300"));
}

TEST_F(KopftrverwendungTest, ConnectionTypeOfANamedBoxKeepsBOutOrIn) {
    projekt(false, "E1", "KT 300x200");
    bedienung::press(fenster.tastenreihe(14));
    auto* editor = dynamic_cast<Kasteneditor*>(fenster.editor(14));
    ASSERT_TRUE(editor);
    wählen(editor->KTCombo, "KT 300x200");
    bedienung::press(fenster, "KTkommand", 0);
    ASSERT_TRUE(editor->KT1Option[0]->isChecked());

    editor->KT1Option[1]->setChecked(true);
    EXPECT_EQ(gezeigt(71), 1);
    EXPECT_TRUE(editor->KT1Option[0]->isChecked());

    // A to C does not involve B.
    editor->KT1Option[2]->setChecked(true);
    EXPECT_EQ(gezeigt(71), 1);
    EXPECT_TRUE(editor->KT1Option[2]->isChecked());
    editor->KT1Option[1]->setChecked(true);
    EXPECT_EQ(gezeigt(71), 2);
    EXPECT_TRUE(editor->KT1Option[2]->isChecked());

    // A record no project names takes any type.
    wählen(editor->KTCombo, "KT 400x250 C");
    bedienung::press(fenster, "KTkommand", 0);
    editor->KT1Option[1]->setChecked(true);
    EXPECT_EQ(gezeigt(71), 2);
    EXPECT_TRUE(editor->KT1Option[1]->isChecked());
}

TEST_F(KopftrverwendungTest, HProfileLooksAtTheDoubleGirderProjects) {
    projekt(true, "Z1", "HP HEB 300");
    projekt(false, "E1", "HP HEA 400");
    bedienung::press(fenster.tastenreihe(16));
    auto* editor = dynamic_cast<Hprofeditor*>(fenster.editor(16));
    ASSERT_TRUE(editor);
    wählen(editor->HProfKTCombo, "HP HEB 300");
    bedienung::press(fenster, "HprofKTkommand", 2);
    EXPECT_EQ(gezeigt(39), 1);
    EXPECT_TRUE(fs::exists(fenster.pathdbhprofkt / "HP HEB 300"));

    wählen(editor->HProfKTCombo, "HP HEA 400");
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::press(fenster, "HprofKTkommand", 2);
    EXPECT_FALSE(fs::exists(fenster.pathdbhprofkt / "HP HEA 400"));
    EXPECT_EQ(editor->HProfKTCombo->findText("HP HEA 400"), -1);
}

TEST_F(KopftrverwendungTest, SuspensionLooksAtBothFamiliesAndWarnsOnce) {
    projekt(false, "E1", "HK Kasten 300x250");
    projekt(true, "Z1", "HK Kasten 300x250");
    projekt(true, "Z2", "HK HEB 240");
    bedienung::press(fenster.tastenreihe(19));
    auto* editor = dynamic_cast<Hängeeditor*>(fenster.editor(19));
    ASSERT_TRUE(editor);
    editor->KTlage[1]->setChecked(true);
    wählen(editor->HKTCombo, "HK Kasten 300x250");
    bedienung::press(fenster, "HKTkommand", 2);
    EXPECT_EQ(gezeigt(39), 1);
    EXPECT_TRUE(fs::exists(fenster.pathdbhkt / "HK Kasten 300x250"));

    editor->KTlage[0]->setChecked(true);
    wählen(editor->HKTCombo, "HK HEB 240");
    bedienung::press(fenster, "HKTkommand", 2);
    EXPECT_EQ(gezeigt(39), 2);
    EXPECT_TRUE(fs::exists(fenster.pathdbhkt / "HK HEB 240"));

    fs::remove_all(inst.daten() / "ZPROJEKTE" / "Z2");
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::press(fenster, "HKTkommand", 2);
    EXPECT_EQ(gezeigt(39), 2);
    EXPECT_FALSE(fs::exists(fenster.pathdbhkt / "HK HEB 240"));
    EXPECT_TRUE(editor->HKTName->text().isEmpty());
}

}  // namespace
}  // namespace torvel::database
