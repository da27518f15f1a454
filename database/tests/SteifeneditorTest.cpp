/*
 * Drives the stiffener editor inside its database window, with a table of two records on disk. The
 * fixture writes that table, loads the window and opens the editor with button 7; the tests then
 * type into the boxes, choose from the list and press buttons, and compare the file, the list and
 * the messages shown. Saving sorts the record in by cost and clears the boxes, while refused input
 * leaves the file as it was. Printing and the sketch go to a recorder in place of a printer, whose
 * text and line positions are checked. The last test runs damaged tables through reopening, saving
 * and deleting.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Druckausgabe.h"
#include "database/Datenbank.h"
#include "database/Steifeneditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Satzdateien.h"
#include "database/tests/Schadensfaelle.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using test::Testinstallation;

std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const auto& wert : werte) text += "\"" + wert + "\"\r\n";
    return text;
}

class SteifeneditorTest : public ::testing::Test {
  protected:
    // The table must be on disk before the window loads and button 7 opens the editor, since the
    // list is filled from it. A failed ASSERT here keeps the test body from running with a null
    // editor.
    void SetUp() override {
        datei = inst.material() / "Steifendaten";
        test::writeBytes(datei, zeilen({"Werk", "01.02.2026", "50", "50", "5", "5", "50*50*5  (5)",
                                        "80", "80", "8", "15", "80*80*8  (15)"}));
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(7));
        editor = dynamic_cast<Steifeneditor*>(fenster.editor(7));
        ASSERT_TRUE(editor);
    }
    // Types the four values as the user does, each checked on leaving its box.
    void eingeben(const std::string& l1, const std::string& l2, const std::string& t,
                  const std::string& kosten) {
        // The boxes are numbered 1 to 4 and this array from 0, hence the i - 1: box 4 takes the
        // cost, werte[3].
        const std::string werte[] = {l1, l2, t, kosten};
        for (int i = 1; i <= 4; ++i) test::eintragen(editor->Steifendaten[i], werte[i - 1]);
    }
    std::vector<std::string> liste() const {
        std::vector<std::string> texte;
        for (int i = 0; i < editor->StCombo->count(); ++i)
            texte.push_back(editor->StCombo->itemText(i).toStdString());
        return texte;
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }

    // Must stay declared before fenster: members are built in this order and destroyed in reverse,
    // so the temporary folders, the current directory and the recorder exist for the whole life of
    // the window.
    Testinstallation inst;
    Datenbank fenster;
    Steifeneditor* editor = nullptr;
    std::filesystem::path datei;
};

TEST_F(SteifeneditorTest, NewStiffenerGoesInCostOrderIntoFileAndList) {
    EXPECT_EQ(fenster.Datum->text(), "01.02.2026");
    EXPECT_EQ(liste(), (std::vector<std::string>{"50*50*5  (5)", "80*80*8  (15)"}));
    // The decimal comma is turned into a point on leaving the box, and "10.5" is also what reaches
    // the file and the display text.
    eingeben("60", "60", "6", "10,5");
    EXPECT_EQ(editor->Steifendaten[4]->text(), "10.5");
    fenster.Übernehmen->click();
    // Read after the click, because the save replaces the date shown from the file; the expected
    // header needs the new one.
    const std::string datum = fenster.Datum->text().toStdString();
    EXPECT_EQ(test::bytesOf(datei),
              zeilen({"Meier, Anna", datum, "50", "50", "5", "5", "50*50*5  (5)", "60", "60", "6",
                      "10.5", "60*60*6  (10.5)", "80", "80", "8", "15", "80*80*8  (15)"}));
    EXPECT_EQ(liste(),
              (std::vector<std::string>{"50*50*5  (5)", "60*60*6  (10.5)", "80*80*8  (15)"}));
    EXPECT_TRUE(editor->Steifendaten[1]->text().isEmpty());
    EXPECT_FALSE(fenster.geändert);
}

TEST_F(SteifeneditorTest, EditReplacesTheSelectedRecordAndDeleteRemovesIt) {
    editor->StCombo->setCurrentIndex(0);
    EXPECT_FALSE(fenster.findControl("Stkommand", 1)->isHidden());
    bedienung::press(fenster, "Stkommand", 1);
    EXPECT_EQ(editor->Steifendaten[1]->text(), "50");
    EXPECT_EQ(editor->Steifendaten[3]->text(), "5");
    EXPECT_EQ(editor->Steifendaten[4]->text(), "5");
    // The record is still selected, so this save replaces it. Its cost rises from 5 to 20, which
    // moves it behind the one costing 15.
    eingeben("50", "50", "6", "20");
    fenster.Übernehmen->click();
    EXPECT_EQ(liste(), (std::vector<std::string>{"80*80*8  (15)", "50*50*6  (20)"}));

    // A copy: the edited values saved without a selection add a record.
    editor->StCombo->setCurrentIndex(1);
    bedienung::press(fenster, "Stkommand", 1);
    // Dropping the selection after the values were loaded leaves the save nothing to replace.
    editor->StCombo->setCurrentIndex(-1);
    // The changed L2 gives a new display text; with the old values the record would count as
    // already listed. Its cost equals that of 50*50*6, so it goes behind that one.
    eingeben("50", "0", "6", "20");
    fenster.Übernehmen->click();
    EXPECT_EQ(liste(),
              (std::vector<std::string>{"80*80*8  (15)", "50*50*6  (20)", "50*0*6  (20)"}));

    editor->StCombo->setCurrentIndex(0);
    bedienung::press(fenster, "Stkommand", 3);
    EXPECT_EQ(liste(), (std::vector<std::string>{"50*50*6  (20)", "50*0*6  (20)"}));
    // Read back from disk, so that the delete is proved in the file and not just in the list.
    const auto tabelle = leseSteifendaten(datei);
    ASSERT_EQ(tabelle->steifen.size(), 2u);
    EXPECT_EQ(tabelle->steifen[1].l2, "0");
    EXPECT_TRUE(fenster.findControl("Stkommand", 3)->isHidden());
}

TEST_F(SteifeneditorTest, InputChecksAndRefusals) {
    const std::string vorher = test::bytesOf(datei);
    // Box, typed text and message number. L1, thickness and cost refuse 0, while L2 refuses -1 but
    // takes 0, as the input after the loop shows. 327,68 would need key 32768, one above the
    // highest, and "1,2.3" mixes both separators.
    struct Fall {
        int eingabe;
        const char* text;
        int16_t meldung;
    } fälle[] = {{1, "0", 12}, {2, "-1", 35},      {3, "0", 12},
                 {4, "0", 12}, {4, "327,68", 992}, {1, "1,2.3", 1}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.text);
        inst.dialoge.clear();
        // Gives the box a valid value to fall back on; the refused text must bring back this 7.
        editor->Steifendaten[fall.eingabe]->setText("7");
        test::eintragen(editor->Steifendaten[fall.eingabe], fall.text);
        EXPECT_TRUE(gezeigt(fall.meldung));
        EXPECT_EQ(editor->Steifendaten[fall.eingabe]->text(), "7");
    }
    eingeben("60", "0", "6", "327,67");
    EXPECT_EQ(editor->Steifendaten[4]->text(), "327.67");
    // With the thickness empty, Accept reports message 43 and writes nothing, although the other
    // three values are valid.
    editor->Steifendaten[3]->clear();
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(43));
    EXPECT_EQ(test::bytesOf(datei), vorher);
    // A display text already listed writes nothing and clears the inputs.
    eingeben("80", "80", "8", "15");
    fenster.Übernehmen->click();
    EXPECT_EQ(test::bytesOf(datei), vorher);
    EXPECT_TRUE(editor->Steifendaten[1]->text().isEmpty());
}

TEST_F(SteifeneditorTest, TableThatCannotBeRewrittenIsReportedAndTheInputStays) {
    // A folder under the table's name cannot be opened for writing as a file, which makes the save
    // fail without relying on access rights.
    std::filesystem::remove(datei);
    std::filesystem::create_directory(datei);
    eingeben("40", "40", "4", "2.42");
    fenster.Übernehmen->click();
    EXPECT_TRUE(gezeigt(990));
    EXPECT_EQ(editor->Steifendaten[1]->text(), "40");
    EXPECT_TRUE(std::filesystem::is_directory(datei));
}

TEST_F(SteifeneditorTest, FirstStartCreatesAnEmptyFile) {
    std::filesystem::remove(datei);
    // Going to another editor and back opens this one anew, and that is when the absent file is
    // created.
    bedienung::press(fenster.tastenreihe(0));
    bedienung::press(fenster.tastenreihe(7));
    EXPECT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(editor->StCombo->count(), 0);
    eingeben("40", "40", "4", "2.42");
    fenster.Übernehmen->click();
    EXPECT_EQ(test::bytesOf(datei), zeilen({"Meier, Anna", fenster.Datum->text().toStdString(),
                                            "40", "40", "4", "2.42", "40*40*4  (2.42)"}));
}

TEST_F(SteifeneditorTest, TableBreaksPagesAndTheDispatchPrintsIt) {
    std::string inhalt = zeilen({"Werk", "d"});
    // Overwrites the table behind the open editor, whose list was filled from two records. Finding
    // record 40 on paper thus shows that printing takes its data from the file.
    for (int i = 1; i <= 40; ++i) {
        const std::string l = std::to_string(i);
        inhalt += zeilen({l, l, "5", l + ".5", l + "*" + l + "*5  (" + l + ".5)"});
    }
    test::writeBytes(datei, inhalt);
    fenster.drucktastenwert = 8;
    fenster.druckertaste();
    platform::RecorderOutput& d = *inst.drucker;
    EXPECT_GE(d.pageCount(), 2);
    const platform::DrawOp* kosten = d.findText("40.50");
    ASSERT_TRUE(kosten);
    EXPECT_EQ(kosten->page, 2);
    // TextWidth measures in the font currently set, so the font of the recorded text must be
    // restored first. The sum of start and width is the right edge: the cost column is
    // right-aligned at 140.
    d.setFontName(kosten->fontName);
    d.setFontSize(kosten->fontSize);
    EXPECT_NEAR(kosten->x + d.TextWidth("40.50"), 140, 0.01);
    // Values are printed with two decimals, so the "1" in the file appears as 1.00. It is measured
    // in the font set above and must end at 15.
    const platform::DrawOp* l1 = d.findText("1.00");
    ASSERT_TRUE(l1);
    EXPECT_NEAR(l1->x + d.TextWidth("1.00"), 15, 0.01);
    EXPECT_TRUE(d.findText(fenster.control<QLabel>("Stlabel", 5)->text().toStdString()));
    // Text lower than this on a page would mean that the page break came too late.
    for (const platform::DrawOp& op : d.opsOf(platform::DrawOp::Kind::Text))
        EXPECT_LE(op.y, 297) << op.text;
}

TEST_F(SteifeneditorTest, SketchShowsPlatesAnglesAndTheirDimensions) {
    // Starts the output that zeichnesteifen draws to, so it has to come first.
    common::ausgabestart(500, false, fenster);
    editor->zeichnesteifen();
    platform::RecorderOutput& d = *inst.drucker;
    const auto linien = d.opsOf(platform::DrawOp::Kind::Line);
    ASSERT_FALSE(linien.empty());
    EXPECT_DOUBLE_EQ(linien[0].x, 20);
    EXPECT_DOUBLE_EQ(linien[0].y2, 36);
    // Finds the greatest line width in the sketch; the first line drawn must have it.
    int dicke = 0;
    for (const auto& linie : linien) dicke = std::max(dicke, linie.drawWidth);
    EXPECT_EQ(dicke, linien[0].drawWidth);
    std::vector<std::string> texte = d.texts();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "L1"), 3);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "L2"), 3);
    // The thickness label occurs with and without two leading blanks, and std::count compares
    // whole strings, so both spellings are added up to reach three.
    EXPECT_EQ(
        std::count(texte.begin(), texte.end(), "  t") + std::count(texte.begin(), texte.end(), "t"),
        3);
}

// A damaged table lists what it could read, names the file and the record, and refuses
// every save and delete; the file stays byte for byte.
TEST_F(SteifeneditorTest, DamagedTableIsListedAsFarAsItReadsAndNeverRewritten) {
    const std::initializer_list<std::string> kopf = {"Werk", "01.02.2026"};
    const std::string erste = zeilen({"50", "50", "5", "5", "50*50*5  (5)"});
    // Each case gives the file, the damaged record counted from 1 and the number of records listed
    // before it. A lost line shifts what follows: without its display text the first record takes
    // the next one's "80" instead, and the damage is reported there, not at record 2 where the
    // lines run out. An empty line keeps the count of five but is still damage, as is a cost of
    // 1e30, which has no key. A header of one line is reported as record 1.
    const std::vector<test::Schadensfall> fälle = {
        {"line missing",
         zeilen(kopf) +
             zeilen({"50", "5", "5", "50*50*5  (5)", "80", "80", "8", "15", "80*80*8  (15)"}),
         1, 0},
        {"display text missing",
         zeilen(kopf) + zeilen({"50", "50", "5", "5", "80", "80", "8", "15", "80*80*8  (15)"}), 1,
         0},
        {"record cut short", zeilen(kopf) + erste + zeilen({"80", "80", "8", "15"}), 2, 1},
        {"field added",
         zeilen(kopf) + erste + zeilen({"80", "80", "8"}) + "\"15\",\"1\"\r\n" +
             zeilen({"80*80*8  (15)"}),
         2, 1},
        {"field missing",
         zeilen(kopf) + erste + zeilen({"80", "80"}) + "\r\n" + zeilen({"15", "80*80*8  (15)"}), 2,
         1},
        {"cost without a key",
         zeilen(kopf) + erste + zeilen({"80", "80", "8", "1e30", "80*80*8  (15)"}), 2, 1},
        {"header cut short", zeilen({"Werk"}), 1, 0},
    };
    // The helper overwrites the table, reopens editor 7 and calls the first function for the
    // number of listed records, then the second to attempt the changes.
    test::schadensfällePrüfen(
        inst, fenster, 7, "Steifendaten", fälle, [&] { return static_cast<int>(liste().size()); },
        [&](bool mitEintrag) {
            // These values are valid and not yet listed, so the damage alone stands in the way of
            // the save.
            eingeben("60", "60", "6", "10");
            fenster.Übernehmen->click();
            // Without a listed record there is nothing to select, and so nothing to delete.
            if (mitEintrag) {
                editor->StCombo->setCurrentIndex(0);
                bedienung::press(fenster, "Stkommand", 3);
            }
        });
}

}  // namespace
}  // namespace torvel::database
