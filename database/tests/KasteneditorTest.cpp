/*
 * Takes the box end-carriage editor from typed inputs to the record file, its result sheet and
 * back again. Button 14 opens the page that saves to one folder; button 15 opens it with a wheel
 * count that selects between two folders, and with an optional copy into the first. Tests fill the
 * inputs with one helper, click accept and compare the record by field, by line or byte for byte.
 * Engine failures are produced by deleting the engine or putting a shell script in its place. The
 * last test also calls the copy function directly, under a file size limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <csignal>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kasteneditor.h"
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

class KasteneditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kopftrbereitstellen(inst);
        test::kopftrleeren(inst);
        ASSERT_TRUE(fenster.laden());
        öffnen(14);
    }
    // Replaces the editor pointer, so the helpers below work on whichever page was opened last.
    void öffnen(int knopf) {
        editor = test::kopftreditor<Kasteneditor>(fenster, knopf);
        ASSERT_TRUE(editor);
    }
    // A complete box end carriage as the user enters it.
    void eingeben(const std::string& name, const std::string& d) {
        // The parameter d goes to column 2 and comes back as record field 5. The connection
        // options are not touched here, so a test that needs another type than the current one
        // sets it itself.
        editor->KTName->setText(QString::fromStdString(name));
        const std::vector<std::string> maße = {"250", "300", d,   "400", "200", "12",
                                               "12",  "8",   "8", "350", "120", "250"};
        for (int spalte = 0; spalte < 12; ++spalte)
            editor->Flexgrid4->setTextMatrix(1, spalte, maße[spalte]);
        editor->KtRminmax[0]->setText("1500");
        editor->KtRminmax[1]->setText("4000");
        for (int spalte = 0; spalte < 3; ++spalte)
            editor->Flexgrid5->setTextMatrix(1, spalte, "10");
        editor->KtWerkstoffCombo->setCurrentIndex(0);
        editor->AMass1[0]->setText("4");
        editor->AMass1[1]->setText("5");
        editor->KtrCheck[0]->setChecked(true);
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }
    std::vector<std::string> liste() const {
        std::vector<std::string> namen;
        for (int i = 0; i < editor->KTCombo->count(); ++i)
            namen.push_back(editor->KTCombo->itemText(i).toStdString());
        return namen;
    }

    Testinstallation inst;
    Datenbank fenster;
    Kasteneditor* editor = nullptr;
};

TEST_F(KasteneditorTest, SaveRunsTheEngineWritesTheRecordAndShowsItsSheet) {
    eingeben("KT 200", "80");
    const std::string werkstoff = editor->KtWerkstoffCombo->currentText().toStdString();
    fenster.Übernehmen->click();
    const std::vector<std::string> satz = test::felder(fenster.pathdbkt / "KT 200");
    // 31 input lines are followed by two section blocks of 39 lines, the first counted here as 11
    // + 28. The total stays 109 when a single engine run supplies both blocks.
    ASSERT_EQ(satz.size(), 31u + 11 + 28 + 39);
    // The comma in the editor's name is stored as two question marks; loading a record turns them
    // back into a comma.
    EXPECT_EQ(satz[0], "Meier?? Anna");
    EXPECT_EQ(satz[2], "1");
    EXPECT_EQ(satz[5], "80");
    EXPECT_EQ(satz[24], werkstoff);
    EXPECT_EQ(satz[27], "1");
    EXPECT_EQ(liste(), std::vector<std::string>{"KT 200"});
    // A successful save empties the inputs, so a test that saves twice has to fill them again.
    EXPECT_TRUE(editor->KTName->text().isEmpty());
    EXPECT_TRUE(editor->Flexgrid4->TextMatrix(1, 3).empty());
    EXPECT_FALSE(fenster.geändert);
    EXPECT_EQ(fenster.drucktastenwert, 2);

    // The preview's print button repeats the sheet on the printer.
    fenster.druckertaste();
    const platform::RecorderOutput& d = *inst.drucker;
    EXPECT_TRUE(d.findText(common::drucktext(30) + "   KT 200"));
    EXPECT_TRUE(d.findText("d     =") && d.findText("80.0"));
    EXPECT_TRUE(d.findText("P4"));
    EXPECT_TRUE(d.findText(common::drucktext(39) + "  " + werkstoff));
    EXPECT_TRUE(d.findText("    TI-TO, TI-TU: 4.0 [mm]  " + common::drucktext(43)));
    EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    // Printing consumes the value: it was 2 after the save and is 0 once the sheet has gone to the
    // printer.
    EXPECT_EQ(fenster.drucktastenwert, 0);
}

TEST_F(KasteneditorTest, ChecksRefuseTheSaveWithTheirMessages) {
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(29));

    eingeben("KT", "");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(26));  // connection A needs d
    EXPECT_FALSE(fs::exists(fenster.pathdbkt / "KT"));

    // This type does not need d, so the empty d no longer stops the save and the check for the
    // missing material is reached.
    editor->KT1Option[2]->setChecked(true);
    editor->KtWerkstoffCombo->setCurrentIndex(-1);
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(70));

    // Type C without d is saved with one run; empty masses become 0.
    eingeben("KT", "");
    editor->KT1Option[2]->setChecked(true);
    editor->Flexgrid5->setTextMatrix(1, 2, "");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(31));
    const std::vector<std::string> satz = test::felder(fenster.pathdbkt / "KT");
    ASSERT_EQ(satz.size(), 109u);
    // The connection type is stored as two flags. Both false stands for the third option; a true
    // second flag selects the second one, as the older record further down shows.
    EXPECT_EQ(satz[16], "#FALSE#");
    EXPECT_EQ(satz[17], "#FALSE#");
    EXPECT_EQ(satz[20], "0");
}

TEST_F(KasteneditorTest, MissingEngineShowsMessage30AndKeepsTheInputs) {
    fs::remove(inst.exefiles() / "TORVELCALC");
    eingeben("KT 1", "0");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(30));
    EXPECT_FALSE(fs::exists(fenster.pathdbkt / "KT 1"));
    // The name is still there because inputs are emptied after a successful save, not after a
    // failed run.
    EXPECT_EQ(editor->KTName->text(), "KT 1");
    EXPECT_TRUE(liste().empty());
}

TEST_F(KasteneditorTest, FailingOrHangingEngineShowsMessage30AndKeepsTheOldRecord) {
    eingeben("KT 1", "0");
    fenster.Übernehmen->click();
    const std::string alt = test::bytesOf(fenster.pathdbkt / "KT 1");
    ASSERT_FALSE(alt.empty());

    // The script ends normally, writes an error text to the path in its second argument and
    // deletes the file named by its first. An output file alone must therefore not count as a
    // result. Question marks in the arguments are turned back into spaces before the paths are
    // used.
    test::motorersetzen(inst.exefiles(),
                        "echo '  Fehler Beim Lesen' > \"$(echo \"$2\" | tr '?' ' ')\"\n"
                        "rm -f \"$(echo \"$1\" | tr '?' ' ')\"\n");
    eingeben("KT 1", "0");
    // A changed dimension makes the two states distinguishable: the input must keep 500 while the
    // record on disk keeps its old bytes.
    editor->Flexgrid4->setTextMatrix(1, 3, "500");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(30));
    EXPECT_EQ(test::bytesOf(fenster.pathdbkt / "KT 1"), alt);
    EXPECT_EQ(editor->Flexgrid4->TextMatrix(1, 3), "500");
    EXPECT_EQ(fenster.drucktastenwert, 2);  // from the first save; no new sheet

    // Message 30 was already recorded by the failing run above, so without clearing the next check
    // would pass by itself.
    inst.dialoge.clear();
    // With exec the sleep takes over the shell's process, so ending that one process leaves no
    // sleeping child behind.
    test::motorersetzen(inst.exefiles(), "exec sleep 20\n");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(30));
    EXPECT_EQ(test::bytesOf(fenster.pathdbkt / "KT 1"), alt);
    // The handover file must be gone after a run that hangs, too.
    EXPECT_FALSE(fs::exists(fenster.pathben / "Übergabe0.dat"));
    EXPECT_EQ(editor->KTName->text(), "KT 1");
}

TEST_F(KasteneditorTest, EditLoadsTheRecordAndOlderLayoutGetsDefaults) {
    // A record of the older layout: the material stands on line 22.
    std::string alt = "Alt??Bearbeiter\r\n01.02.2020\r\n1\r\n";
    for (const char* wert : {"250", "300", "0", "400", "200", "12", "12", "8", "8", "350", "120",
                             "1500", "4000", "#FALSE#", "#TRUE#", "1", "2", "3"})
        alt += std::string(wert) + "\r\n";
    alt += "\"S235\"\r\n4\r\n5\r\n0\r\n1\r\n";
    test::writeBytes(fenster.pathdbkt / "Alt", alt);
    // The editor's own tab is hidden under the marker: only code opens it again.
    fenster.tastenreihe_Click(14);
    // The older record holds no value for this input, so the 300 entered before loading must still
    // be there afterwards. The last dimension column is missing as well, but is filled with the
    // default 200.
    editor->AMass1[4]->setText("300");
    ASSERT_EQ(liste(), std::vector<std::string>{"Alt"});
    editor->KTCombo->setCurrentIndex(0);
    bedienung::press(fenster, "KTkommand", 0);
    EXPECT_EQ(editor->KTName->text(), "Alt");
    EXPECT_EQ(fenster.namebearbeiter->text(), "Alt,Bearbeiter");
    EXPECT_EQ(editor->Flexgrid4->TextMatrix(1, 11), "200");
    EXPECT_EQ(editor->AMass1[4]->text(), "300");
    EXPECT_TRUE(editor->KT1Option[1]->isChecked());
    EXPECT_EQ(editor->Flexgrid5->TextMatrix(1, 2), "3");
    EXPECT_TRUE(editor->KtrCheck[1]->isChecked());
}

// The shipped sample end carriage is what the editor writes from its inputs: loaded, saved
// again through the engine, every line but editor and date stays as shipped. Its first
// section block is the open section through d (connection type A, d = 110).
TEST_F(KasteneditorTest, ShippedDoubleGirderBoxIsWhatTheEditorWrites) {
    const fs::path geliefert =
        fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "ZKopftr2" / "ZKT2 450x300";
    // Copied before the page is opened, so that the record is in the folder when the list is
    // filled.
    fs::copy_file(geliefert, fenster.pathdbzkt2 / "ZKT2 450x300");
    öffnen(15);
    editor->Radanzahl[0]->setChecked(true);
    // Switched off so that accepting writes no second copy into the other carrier folder.
    fenster.control<QCheckBox>("KtÜbeide")->setChecked(false);
    editor->KTCombo->setCurrentIndex(editor->KTCombo->findText("ZKT2 450x300"));
    ASSERT_GE(editor->KTCombo->currentIndex(), 0);
    bedienung::press(fenster, "KTkommand", 0);
    // Connection A with a closed web: one engine run, no second open section.
    ASSERT_EQ(editor->Flexgrid4->TextMatrix(1, 2), "0");
    ASSERT_TRUE(editor->KT1Option[0]->isChecked());
    fenster.Übernehmen->click();
    EXPECT_FALSE(gezeigt(30));
    std::vector<std::string> soll = test::zeilen(geliefert);
    std::vector<std::string> ist = test::zeilen(fenster.pathdbzkt2 / "ZKT2 450x300");
    ASSERT_EQ(ist.size(), 109u);
    EXPECT_EQ(ist[0], "Meier?? Anna");  // written anew
    ASSERT_EQ(soll.size(), 109u);
    // Both section blocks are the closed box: A = 2*300*20 + 2*410*10 = 20200 mm^2,
    // and the unit shear stress of Mx at point 1 is that of the box cell, 1/(2 Am t) with
    // 2 Am = 2*290*215 + 2*145*410 = 243600 mm^2 and t = 10: 4.10509e-7, not the open t/It.
    EXPECT_EQ(std::vector<std::string>(soll.begin() + 31, soll.begin() + 70),
              std::vector<std::string>(soll.begin() + 70, soll.end()));
    EXPECT_NEAR(std::stod(soll[31]), 20200.0, 1e-6);
    EXPECT_NEAR(std::stod(soll[45]), 1.0 / (243600.0 * 10), 1e-11);
    // Editor and date differ by nature and are dropped from both sides. This has to follow the
    // checks above, whose offsets 31, 45 and 70 count from the start of the full record.
    soll.erase(soll.begin(), soll.begin() + 2);
    ist.erase(ist.begin(), ist.begin() + 2);
    EXPECT_EQ(ist, soll);
    // The shipped project keeps the database's copy.
    EXPECT_EQ(test::bytesOf(geliefert), test::bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data" /
                                                      "ZPROJEKTE" / "Zweiträger" / "ZKT2 450x300"));
}

TEST_F(KasteneditorTest, NameChecksAndDeleteWithQuestion) {
    test::writeBytes(fenster.pathdbhprofkt / "HP 1", "x\r\n");
    test::eintragen(editor->KTName, "a/b");
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(48) + " \r\n     /"));
    EXPECT_TRUE(editor->KTName->text().isEmpty());
    test::eintragen(editor->KTName, "HP 1");
    EXPECT_TRUE(gezeigt(75));

    eingeben("KT 9", "0");
    fenster.Übernehmen->click();
    test::eintragen(editor->KTName, "KT 9");
    EXPECT_TRUE(gezeigt(32));

    // Without a chosen record the button is not offered: its click alone.
    bedienung::named<QPushButton>(fenster, "KTkommand", 2)->click();
    EXPECT_TRUE(gezeigt(28));
    editor->KTCombo->setCurrentIndex(0);
    // The answer is queued before the press because the question is asked while the click is being
    // handled.
    inst.dialoge.queueAnswer(platform::vbNo);
    bedienung::press(fenster, "KTkommand", 2);
    EXPECT_TRUE(fs::exists(fenster.pathdbkt / "KT 9"));
    // After No the record is still chosen, so the second press needs no new selection.
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::press(fenster, "KTkommand", 2);
    EXPECT_FALSE(fs::exists(fenster.pathdbkt / "KT 9"));
    EXPECT_TRUE(liste().empty());
}

TEST_F(KasteneditorTest, DoubleGirderEditorSavesByWheelCountAndCopiesOnlyTwoWheelRecords) {
    öffnen(15);
    editor->Radanzahl[0]->setChecked(true);
    auto* beide = fenster.control<QCheckBox>("KtÜbeide");
    EXPECT_TRUE(beide->isVisibleTo(&fenster));
    beide->setChecked(true);
    eingeben("Z2", "0");
    fenster.Übernehmen->click();
    EXPECT_TRUE(fs::exists(fenster.pathdbzkt2 / "Z2"));
    // The copy must match byte for byte, which includes the editor and date lines.
    EXPECT_EQ(test::bytesOf(fenster.pathdbkt / "Z2"), test::bytesOf(fenster.pathdbzkt2 / "Z2"));
    EXPECT_EQ(fenster.drucktastenwert, 4);

    // Unsaved input keeps the wheel count.
    editor->KTName->setText("x");
    fenster.geändert = true;
    // With unsaved input the switch is answered by message 9 and the option jumps back to the
    // first wheel count. Clearing the flag below lets the same switch through.
    editor->Radanzahl[1]->setChecked(true);
    EXPECT_TRUE(gezeigt(9));
    EXPECT_TRUE(editor->Radanzahl[0]->isChecked());
    fenster.geändert = false;

    editor->Radanzahl[1]->setChecked(true);
    EXPECT_FALSE(beide->isVisibleTo(&fenster));
    // A hidden box can still be checked from code. This shows that the copy depends on the wheel
    // count and not just on the box.
    beide->setChecked(true);
    eingeben("Z4", "0");
    fenster.Übernehmen->click();
    EXPECT_TRUE(fs::exists(fenster.pathdbzkt4 / "Z4"));
    EXPECT_FALSE(fs::exists(fenster.pathdbkt / "Z4"));
    EXPECT_EQ(fenster.drucktastenwert, 5);
}

// A copy that cannot be written whole leaves the other folder's record as it was and says so.
TEST_F(KasteneditorTest, CopyForTheOtherFamilyThatFailsKeepsTheOldRecord) {
    öffnen(15);
    editor->Radanzahl[0]->setChecked(true);
    fenster.control<QCheckBox>("KtÜbeide")->setChecked(true);
    // A folder where the copy must go: nothing can be renamed over it.
    fs::create_directories(fenster.pathdbkt / "Z2" / "inhalt");
    eingeben("Z2", "0");
    fenster.Übernehmen->click();
    // The editor's own record is saved even though its copy fails; message 990 reports the copy.
    EXPECT_TRUE(fs::exists(fenster.pathdbzkt2 / "Z2"));
    EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(990)));
    EXPECT_TRUE(fs::is_directory(fenster.pathdbkt / "Z2" / "inhalt"));
    // A failed copy must not leave its temporary file in the folder either.
    for (const auto& eintrag : fs::directory_iterator(fenster.pathdbkt))
        EXPECT_EQ(eintrag.path().filename().string().find(".tmp"), std::string::npos);

    // A disk that fills during the copy: the old record stays byte for byte.
    const fs::path alt = fenster.pathdbkt / "alt";
    const std::string altinhalt(4096, 'a');
    test::writeBytes(alt, altinhalt);
    const fs::path neu = fenster.pathdbzkt2 / "Z2";
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Writing past the size limit raises this signal, which ends the process by default. Ignored,
    // it lets the write fail with an error that the copy function can report.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers just the soft limit to 1000 bytes. The hard limit stays as it was, so the old value
    // can be set again afterwards.
    const rlimit knapp{1000, vorher.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    // The result is kept and checked later, so that limit and signal handling are restored before
    // an assertion can leave the test.
    const bool kopiert = satzkopieren(neu, alt);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    // Confirms that the source is larger than the limit; otherwise the copy would have had no
    // reason to fail.
    ASSERT_GT(fs::file_size(neu), 1000u);
    EXPECT_FALSE(kopiert);
    EXPECT_EQ(test::bytesOf(alt), altinhalt);

    // The same copy succeeds once the limit is lifted and replaces the 4096 old bytes, so the
    // failed attempt left nothing in its way.
    EXPECT_TRUE(satzkopieren(neu, alt));
    EXPECT_EQ(test::bytesOf(alt), test::bytesOf(neu));
    EXPECT_FALSE(satzkopieren(fenster.pathdbzkt2 / "fehlt", alt));
    // No file can be created in this folder of the proc file system, so the target fails here, not
    // the source.
    EXPECT_FALSE(satzkopieren(neu, "/proc/self/Z2"));
}

}  // namespace
}  // namespace torvel::database
