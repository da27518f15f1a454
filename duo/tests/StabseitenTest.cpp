// The tabs "Querstab" and "KT-Kopp" and the grid cell editor, driven through their controls
// with typed keys and scripted boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/tests/Mutation.h"
#include "duo/pages/Endstabseite.h"
#include "duo/pages/Koppelseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/Control.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/pages/Zelleneditor.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::fertigdatei;
using test::writeBytes;
using test::zeilen;

// Lines 1 to 3 as the window writes them, the quoted items, the values and the reserve.
std::string datei(const std::string& art, std::initializer_list<std::string> felder,
                  const std::string& werte) {
    // The comma of "Meier, Anna" stands in the file as two question marks; reading turns it back,
    // as the name box shows in the test of the stored bars.
    std::string text = zeilen({"Meier?? Anna", heute(), art});
    for (const std::string& feld : felder) text += "\"" + feld + "\"\r\n";
    text += werte + "\r\n";
    for (int i = 0; i < 15; ++i) text += "\"0\"\r\n";
    return text;
}

// Installs the program in a test folder, opens the project window on it and gives the tests short
// ways to click, type and choose. The helpers use the same controls as a user, so the change flag,
// the messages and the files result from the pages' own handlers.
class Stabseiten : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(f.laden());
        // Base data of a crane type that shows the tab bar's bridge row.
        f.z.krantyp = core::Krantyp::zweiträgerHängekran;
        f.show();
    }
    Endstabseite& endstab() { return *dynamic_cast<Endstabseite*>(f.seite(56)); }
    Koppelseite& koppel() { return *dynamic_cast<Koppelseite*>(f.seite(55)); }
    project::Zelleneditor& editor() { return f.zelleneditor(); }
    QLineEdit* box() { return editor().textfeld(); }
    // Button 5 is pressed first to leave whatever tab is open; the crane type has to be set before
    // the tab's button is pressed. The press leads on only while nothing is changed, otherwise
    // message 9 comes and the tab stays.
    void öffnen(int16_t krantyp, int16_t tab) {
        f.z.krantyp = core::zweiträgerkrantyp(krantyp);
        press(f.tastenreihe(5));
        press(f.tastenreihe(tab));
    }
    // A click on a cell with the mouse.
    void klick(int index, int zeile, int spalte) {
        platform::test::clickCell(editor().gitter(index), zeile, spalte);
    }
    void tippen(const char* text) { QTest::keyClicks(box(), text); }
    void enter() { QTest::keyClick(box(), Qt::Key_Return); }
    // The cells of row 1, each typed and ended by Enter; an empty one as a digit typed and
    // taken back, so the cell counts as edited.
    void zeileeingeben(int index, std::initializer_list<const char*> texte) {
        // One click is enough for the whole row, because Enter carries the editor to the next
        // column. The last Enter finds no further column and stays where it is.
        klick(index, 1, 0);
        for (const char* text : texte) {
            // The box opens with the cell's text; selecting it makes the typed text replace it
            // instead of adding to it.
            box()->selectAll();
            if (*text) {
                tippen(text);
            } else {
                tippen("0");
                QTest::keyClick(box(), Qt::Key_Backspace);
            }
            enter();
        }
    }
    // Reads as many cells as the grid has columns, so a comparison also fixes the column count:
    // four for a bar, three for a coupling plate.
    std::vector<std::string> zeile1(int index) {
        std::vector<std::string> texte;
        platform::Grid* g = editor().gitter(index);
        for (int spalte = 0; spalte < g->Cols(); ++spalte)
            texte.push_back(g->TextMatrix(1, spalte));
        return texte;
    }
    void wählen(QComboBox* liste, const char* text) {
        // A text that is not in the list gives index -1, which clears the choice; the text must
        // match the entry exactly, blanks included.
        liste->setCurrentIndex(liste->findText(QString::fromUtf8(text)));
    }
    fs::path pfad(const char* name) const { return inst.projekt() / name; }
    // The texts of the boxes shown since the last clear, in order. Comparing the whole list also
    // proves that no second box came up.
    std::vector<std::string> meldungen() const {
        std::vector<std::string> texte;
        for (const auto& gezeigt : inst.dialoge.shown()) texte.push_back(gezeigt.text);
        return texte;
    }
    static std::string text(int16_t n) { return Duoinstallation::text(n); }

    // Declared before the window, so the installation exists when the window is built and outlives
    // it on the way out.
    Duoinstallation inst;
    ZProjekt f;
};

// The columns are web thickness, flange thickness, H and B. The values belong to a closed box
// section: area 2*12*200 + 2*10*(300 - 2*12) = 10320, and 5/6 of the two flanges, 4800, gives
// 4000, of the two webs, 6000, gives 5000.
TEST_F(Stabseiten, WeldedEndStopBarTypedIntoTheGridIsWrittenAndReadBack) {
    öffnen(3, 56);
    EXPECT_TRUE(endstab().Frame_Endstabdaten->isVisibleTo(&f));
    EXPECT_TRUE(f.Frame_Übernahme->isVisibleTo(&f));
    EXPECT_EQ(endstab().Flexgrid3->ColWidth(2), 1500);
    zeileeingeben(3, {"10", "12", "300", "200"});
    EXPECT_EQ(zeile1(3), (std::vector<std::string>{"10", "12", "300", "200"}));
    EXPECT_TRUE(f.z.change);
    press(f.Übernehmen);
    EXPECT_TRUE(meldungen().empty());
    EXPECT_EQ(bytesOf(pfad("Endstab")),
              datei("0", {"10", "12", "300", "200"},
                    "10320,4000,5000,1.341723E+08,1.346314E+08,6.5864E+07"));
    // Entry 7 is in this list while a bar is stored; entry 10 is there with or without one.
    EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({7, 10}));
    // In the log the comma of the name becomes a blank, hence the two blanks in a row.
    EXPECT_EQ(bytesOf(pfad("Projekt.log")), "\"Querstab Meier  Anna " + heute() + "\"\r\n");
    // Taking over also closes the tab and clears the change flag, so a later press on a tab button
    // meets no message 9.
    EXPECT_FALSE(endstab().Frame_Endstabdaten->isVisibleTo(&f));
    EXPECT_FALSE(f.z.change);
}

TEST_F(Stabseiten, StoredBarsOfBothKindsComeBackIntoTheControls) {
    // The six values are deliberately not those of an IPE 200: if they were carried over instead
    // of computed anew, the comparison after taking over would fail.
    writeBytes(pfad("Endstab"), datei("1", {"IPE", "200", "200", "100"}, "1,2,3,4,5,6"));
    öffnen(3, 56);
    EXPECT_EQ(endstab().Combo1_6->currentText().toStdString(), "IPE");
    // IPE has a size list of its own; the other families tested here use Combo1_7. Only the list
    // of the chosen family is visible.
    EXPECT_TRUE(endstab().Combo1_9->isVisibleTo(&f));
    EXPECT_FALSE(endstab().Combo1_7->isVisibleTo(&f));
    EXPECT_EQ(endstab().Combo1_9->currentText().toStdString(), "200");
    EXPECT_EQ(f.namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_FALSE(f.z.change);
    // After a further change the check passes with the size read back.
    wählen(endstab().Combo1_9, "220");
    // The way over 220 is needed, since choosing the entry that is already current is no change of
    // index in Qt and gives no signal.
    wählen(endstab().Combo1_9, "200");
    press(f.Übernehmen);
    EXPECT_TRUE(meldungen().empty());
    EXPECT_EQ(bytesOf(pfad("Endstab")),
              datei("1", {"IPE", "200", "200", "100"},
                    "2848.411,1416.667,1120,49271.2,1.84559E+07,1419345"));

    writeBytes(pfad("Endstab"), datei("0", {"8", "15", "400", "250"}, "1,2,3,4,5,6"));
    // The tab reads its file when it is opened, so it is left and entered again to bring in the
    // file just written.
    press(f.tastenreihe(5));
    press(f.tastenreihe(56));
    EXPECT_EQ(zeile1(3), (std::vector<std::string>{"8", "15", "400", "250"}));
    // A digit typed and taken back: the cell was changed.
    klick(3, 1, 0);
    tippen("0");
    QTest::keyClick(box(), Qt::Key_Backspace);
    enter();
    press(f.Übernehmen);
    // Same box section with other numbers: 2*15*250 + 2*8*(400 - 2*15) = 13420 for the area.
    EXPECT_EQ(bytesOf(pfad("Endstab")),
              datei("0", {"8", "15", "400", "250"},
                    "13420,6250,5333.333,2.701797E+08,3.455998E+08,1.257688E+08"));
}

TEST_F(Stabseiten, RolledProfileIsChosenFromItsFamilysList) {
    öffnen(3, 56);
    // Two cells are filled only so that the emptying by the family choice can be seen. Grid and
    // profile exclude each other, in both directions.
    zeileeingeben(3, {"10", "12"});
    wählen(endstab().Combo1_6, "HEB");
    // A family empties the grid and shows its own size list, empty.
    EXPECT_EQ(zeile1(3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(endstab().Combo1_7->isVisibleTo(&f));
    EXPECT_EQ(endstab().Combo1_7->currentText().toStdString(), "");
    wählen(endstab().Combo1_7, "300");
    press(f.Übernehmen);
    EXPECT_TRUE(meldungen().empty());
    // Kind 1 holds family, size, H and B, so the size 300 appears again as the height. For IPE 200
    // the last two are 200 and 100.
    EXPECT_EQ(bytesOf(pfad("Endstab")),
              datei("1", {"HEB", "300", "300", "300"},
                    "14907.78,9500,3300,1430528,2.418678E+08,8.552906E+07"));

    // A press in the grid drops the profile again.
    press(f.tastenreihe(5));
    press(f.tastenreihe(56));
    klick(3, 1, 0);
    EXPECT_EQ(endstab().Combo1_6->currentText().toStdString(), "");
    EXPECT_EQ(endstab().Combo1_7->currentText().toStdString(), "");
}

// Each case ends in exactly one message, an untouched disk and an open tab. Message 21 stands for
// an input that is missing as a whole, message 2 for a single bad cell, to which the editor then
// returns.
TEST_F(Stabseiten, IncompleteOrImpossibleEndStopBarsAreRefusedAndNothingIsWritten) {
    struct Fall {
        const char* name;
        const char* familie;
        // Null leaves the size list as the family choice set it, which is empty.
        const char* größe;
        std::vector<const char*> zellen;
        int16_t meldung;
        int spalte;  // of the editor after message 2
    };
    // The limits are tested at equality: H = 24 with flanges of 12 leaves a web of 24 - 2*12 = 0,
    // and B = 20 with webs of 10 leaves 20 - 2*10 = 0. The column reported is that of the outer
    // size, H or B, not of the thickness.
    const Fall fälle[] = {
        {"family without size", "HEA", nullptr, {}, 21, -1},
        {"blank IPE entry", "IPE", " ", {}, 21, -1},
        {"no value", nullptr, nullptr, {"", "", "", ""}, 21, -1},
        {"empty cell", nullptr, nullptr, {"10", "", "300", "200"}, 2, 1},
        {"cell 0", nullptr, nullptr, {"10", "12", "300", "0"}, 2, 3},
        {"letters", nullptr, nullptr, {"abc", "12", "300", "200"}, 2, 0},
        {"no web: H = 2 tg", nullptr, nullptr, {"10", "12", "24", "200"}, 2, 2},
        {"no flange: B = 2 ts", nullptr, nullptr, {"10", "12", "300", "20"}, 2, 3},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        inst.dialoge.clear();
        press(f.tastenreihe(5));
        press(f.tastenreihe(56));
        if (fall.familie) {
            wählen(endstab().Combo1_6, fall.familie);
            if (fall.größe) wählen(endstab().größenliste(), fall.größe);
        } else {
            zeileeingeben(3, {fall.zellen[0], fall.zellen[1], fall.zellen[2], fall.zellen[3]});
        }
        // Without a change the take-over has nothing to check and the case would prove nothing, so
        // the test stops here.
        ASSERT_TRUE(f.z.change);
        press(f.Übernehmen);
        EXPECT_EQ(meldungen(), std::vector<std::string>{text(fall.meldung)});
        EXPECT_FALSE(fs::exists(pfad("Endstab")));
        // Entry 7 must not appear, as a refused bar does not count as stored.
        EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({10}));
        EXPECT_TRUE(endstab().Frame_Endstabdaten->isVisibleTo(&f));
        if (fall.spalte >= 0) {
            EXPECT_EQ(editor().flexindex, 3);
            EXPECT_EQ(endstab().Flexgrid3->Col(), fall.spalte);
            EXPECT_TRUE(box()->isVisibleTo(&f));
        }
        // Leaving with the changes: message 9, the tab stays.
        inst.dialoge.clear();
        press(f.tastenreihe(5));
        EXPECT_EQ(meldungen(), std::vector<std::string>{text(9)});
        EXPECT_EQ(f.z.tastenindex, 56);
        // Discarding drops the changes; otherwise the next case could not get past button 5.
        press(f.Verwerfen);
    }
}

// Discard has two meanings: with changes it only throws these away, without changes it removes the
// stored bar together with its entry 7.
TEST_F(Stabseiten, DiscardOfAnUnchangedEndStopBarDeletesItsFile) {
    öffnen(3, 56);
    zeileeingeben(3, {"10", "12", "300", "200"});
    press(f.Übernehmen);
    ASSERT_TRUE(fs::exists(pfad("Endstab")));
    // With changes a discard keeps the file.
    press(f.tastenreihe(56));
    klick(3, 1, 0);
    // No Enter follows: the typed digit alone already counts as a change.
    tippen("5");
    press(f.Verwerfen);
    EXPECT_TRUE(fs::exists(pfad("Endstab")));
    EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({7, 10}));
    press(f.tastenreihe(56));
    // The same button on the freshly read, unchanged tab now takes the deleting path.
    press(f.Verwerfen);
    EXPECT_FALSE(fs::exists(pfad("Endstab")));
    EXPECT_EQ(zeile1(3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({10}));
}

TEST_F(Stabseiten, CouplingBarAndPlateAreWrittenAndReadBack) {
    öffnen(2, 55);
    // Until a kind is chosen there is no grid to fill, because the kind decides its columns.
    EXPECT_FALSE(koppel().Flexgrid2->isVisibleTo(&f));
    EXPECT_FALSE(koppel().prinzip2->isVisibleTo(&f));
    koppel().KoppelOption1[0]->setChecked(true);
    // Choosing the kind only prepares the input. It is the typed cells that count as a change.
    EXPECT_FALSE(f.z.change);
    EXPECT_EQ(koppel().Flexgrid2->FormatString(), "LS|t|H|B");
    zeileeingeben(2, {"2000", "10", "200", "150"});
    // Switching the kind empties the grid.
    koppel().KoppelOption1[1]->setChecked(true);
    EXPECT_EQ(koppel().Flexgrid2->FormatString(), "LS|BP|TP");
    EXPECT_EQ(zeile1(2), (std::vector<std::string>{"", "", ""}));
    koppel().KoppelOption1[0]->setChecked(true);
    // The row has to be typed again, since switching to the plate and back does not restore it.
    zeileeingeben(2, {"2000", "10", "200", "150"});
    press(f.Übernehmen);
    EXPECT_TRUE(meldungen().empty());
    // The kind is quoted here, unlike in the end-stop file. The wall is the same all round: area
    // 2*10*150 + 2*10*(200 - 2*10) = 6600.
    EXPECT_EQ(bytesOf(pfad("Koppel")),
              datei("\"0\"", {"2000", "10", "200", "150"},
                    "6600,2500,3333.333,4.288242E+07,3.682E+07,2.3295E+07"));
    EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({7, 10}));

    press(f.tastenreihe(55));
    EXPECT_TRUE(koppel().KoppelOption1[0]->isChecked());
    EXPECT_EQ(zeile1(2), (std::vector<std::string>{"2000", "10", "200", "150"}));
    koppel().KoppelOption1[1]->setChecked(true);
    zeileeingeben(2, {"1500", "100", "20"});
    press(f.Übernehmen);
    // A plate has three cells, so the fourth item is filled with 0 to keep the line count. Its
    // area is 100*20 = 2000, and 20*100^3/12 gives the 1666667 at the end.
    EXPECT_EQ(bytesOf(pfad("Koppel")), datei("\"1\"", {"1500", "100", "20", "0"},
                                             "2000,1666.667,1666.667,233621.3,66666.66,1666667"));
    // A switch that is not taken over is lost: on the next opening the kind and the cells come
    // from the file again.
    koppel().KoppelOption1[0]->setChecked(true);
    press(f.tastenreihe(5));
    press(f.tastenreihe(55));
    EXPECT_TRUE(koppel().KoppelOption1[1]->isChecked());
    EXPECT_EQ(koppel().Flexgrid2->Cols(), 3);
    EXPECT_EQ(zeile1(2), (std::vector<std::string>{"1500", "100", "20"}));
}

// The cells are set in the grid directly, past the editor and its key checks, so that the check on
// taking over is tested by itself.
TEST_F(Stabseiten, CouplingRefusalsWriteNothing) {
    const struct {
        const char* name;
        // Index of the radio button: 0 is the bar, 1 the plate. It also fixes how many cells a
        // case has.
        int16_t art;
        std::vector<const char*> zellen;
        int spalte;
    } fälle[] = {
        {"plate without LS", 1, {"", "100", "20"}, 0},
        {"bar wall 0", 0, {"2000", "0", "200", "150"}, 1},
        {"bar without web: H = 2 t", 0, {"2000", "10", "20", "150"}, 2},
        {"bar without flange: B below 2 t", 0, {"2000", "10", "200", "15"}, 3},
    };
    f.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        inst.dialoge.clear();
        press(f.tastenreihe(5));
        press(f.tastenreihe(55));
        koppel().KoppelOption1[fall.art]->setChecked(true);
        for (std::size_t spalte = 0; spalte < fall.zellen.size(); ++spalte)
            koppel().Flexgrid2->setTextMatrix(1, static_cast<int>(spalte), fall.zellen[spalte]);
        // Writing into the grid past the editor is no user input, so the flag is set by hand to
        // make the take-over check the cells.
        f.z.change = true;
        press(f.Übernehmen);
        EXPECT_EQ(meldungen(), std::vector<std::string>{text(2)});
        EXPECT_EQ(koppel().Flexgrid2->Col(), fall.spalte);
        EXPECT_FALSE(fs::exists(pfad("Koppel")));
        // Cleared again so that the discard and the next round start from an unchanged tab.
        f.z.change = false;
        press(f.Verwerfen);
    }
    // No kind chosen: nothing can be written.
    inst.dialoge.clear();
    // A kind of 3 fits neither radio button. The file is reported as unreadable, no kind is set
    // and the grid stays hidden.
    writeBytes(pfad("Koppel"), datei("\"3\"", {"1", "2", "3", "4"}, "1,2,3,4,5,6"));
    const std::string dritte = bytesOf(pfad("Koppel"));
    press(f.tastenreihe(5));
    press(f.tastenreihe(55));
    EXPECT_EQ(meldungen(), std::vector<std::string>{text(101) + " " + pfad("Koppel").string()});
    EXPECT_FALSE(koppel().KoppelOption1[0]->isChecked() || koppel().KoppelOption1[1]->isChecked());
    EXPECT_FALSE(koppel().Flexgrid2->isVisibleTo(&f));
    // Even with the flag forced on, a take-over without a kind must leave the bytes on disk alone.
    f.z.change = true;
    press(f.Übernehmen);
    EXPECT_EQ(bytesOf(pfad("Koppel")), dritte);
    EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({10}));
}

// Damages each of the two good files 40 times, always starting from the good text, and opens its
// tab on the result.
TEST_F(Stabseiten, DamagedFilesAreReportedAndLeaveEverythingAsItWas) {
    core::test::Mutator mutator(1804);
    const std::string endstab = datei("0", {"10", "12", "300", "200"}, "10320,4000,5000,1,2,3");
    const std::string koppelgut = datei("\"1\"", {"1500", "100", "20", "0"}, "1,2,3,4,5,6");
    for (int i = 0; i < 40; ++i) {
        // The braced list needs tuples of one type, hence int16_t spelled out for both; the names
        // of different length both become plain pointers.
        for (const auto& [tab, name, gut] : {std::tuple{int16_t{56}, "Endstab", endstab},
                                             std::tuple{int16_t{55}, "Koppel", koppelgut}}) {
            const std::string schaden = mutator.mutate(gut);
            writeBytes(pfad(name), schaden);
            // Some damage leaves a file that can still be read. The reader itself therefore
            // decides whether message 101 is expected or none.
            const bool lesbar = stabdateilesen(pfad(name)).has_value();
            inst.dialoge.clear();
            // The end-stop bar belongs to one crane type, the coupling bar to another.
            f.z.krantyp =
                tab == 56 ? core::Krantyp::zweiträgerHängekran : core::Krantyp::zweiträgerAchtrad;
            press(f.tastenreihe(5));
            press(f.tastenreihe(tab));
            ASSERT_EQ(f.z.tastenindex, tab);
            if (lesbar)
                EXPECT_TRUE(meldungen().empty()) << schaden;
            else
                EXPECT_EQ(meldungen(),
                          std::vector<std::string>{text(101) + " " + pfad(name).string()})
                    << schaden;
            EXPECT_FALSE(f.z.change);
            // Nothing was typed, so taking over must not replace the damaged file with an empty or
            // computed one.
            press(f.Übernehmen);
            EXPECT_EQ(bytesOf(pfad(name)), schaden);
            EXPECT_EQ(bytesOf(pfad("fertig")), fertigdatei({10}));
        }
    }
}

// Follows the editor box through both grids, whose rules differ: the coupling grid checks each
// key, the end-stop grid accepts letters and leaves the check to the take-over.
TEST_F(Stabseiten, CellEditorTakesTextsByGridAndMovesByKeys) {
    öffnen(2, 55);
    koppel().KoppelOption1[0]->setChecked(true);
    klick(2, 1, 0);
    EXPECT_TRUE(box()->isVisibleTo(&f));
    const platform::Control feld(box()), gitter(koppel().Flexgrid2),
        rahmen(koppel().Frame_Koppeldaten);
    // The box is not a child of the grid, so its place is the sum of three offsets: cell in grid,
    // grid in frame, frame in page.
    EXPECT_EQ(feld.left(), koppel().Flexgrid2->CellLeft() + gitter.left() + rahmen.left());
    EXPECT_EQ(feld.top(), koppel().Flexgrid2->CellTop() + gitter.top() + rahmen.top());
    // "," is typed as "."; a letter is refused with message 1 and the cell's text comes back.
    tippen("2,5");
    // Read before Enter: the cell follows every key, not just the end of the input.
    EXPECT_EQ(koppel().Flexgrid2->TextMatrix(1, 0), "2.5");
    enter();
    // The 7 is valid and goes in; the x is refused and takes the 7 with it, because the cell falls
    // back to its text from before the input.
    tippen("7x");
    EXPECT_EQ(meldungen(), std::vector<std::string>{text(1)});
    EXPECT_EQ(koppel().Flexgrid2->TextMatrix(1, 1), "");
    EXPECT_EQ(box()->text().toStdString(), "");
    // Enter in the last column stays there.
    enter();
    enter();
    enter();
    EXPECT_EQ(koppel().Flexgrid2->Col(), 3);
    // Arrows: left only from the caret at 0, right only from the end.
    tippen("15");
    // With "15" and the caret at 1 the first Left only moves the caret to 0; the second finds it
    // there and changes the cell.
    box()->setCursorPosition(1);
    QTest::keyClick(box(), Qt::Key_Left);
    EXPECT_EQ(koppel().Flexgrid2->Col(), 3);
    QTest::keyClick(box(), Qt::Key_Left);
    EXPECT_EQ(koppel().Flexgrid2->Col(), 2);
    EXPECT_EQ(box()->text().toStdString(), "");
    // In an empty cell the caret is at the start and at the end at once, so a single Right is
    // enough.
    QTest::keyClick(box(), Qt::Key_Right);
    EXPECT_EQ(koppel().Flexgrid2->Col(), 3);
    // Row 0 holds the headings, so Up from row 1 goes nowhere.
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(koppel().Flexgrid2->Row(), 1);

    // End-stop grid: letters go in without a message; Enter alone leaves the page unchanged.
    f.z.change = false;
    press(f.Verwerfen);
    inst.dialoge.clear();
    öffnen(3, 56);
    EXPECT_FALSE(f.z.change);
    klick(3, 1, 1);
    enter();
    EXPECT_FALSE(f.z.change);
    EXPECT_EQ(endstab().Flexgrid3->Col(), 2);
    tippen("ab");
    EXPECT_EQ(endstab().Flexgrid3->TextMatrix(1, 2), "ab");
    EXPECT_TRUE(meldungen().empty());
    // Leaving the box: a lone sign empties the cell, blanks are trimmed.
    box()->selectAll();
    tippen("-");
    platform::test::moveFocusTo(f.Übernehmen);
    EXPECT_EQ(endstab().Flexgrid3->TextMatrix(1, 2), "");
    EXPECT_FALSE(box()->isVisibleTo(&f));
    klick(3, 1, 3);
    box()->selectAll();
    tippen(" 7 ");
    platform::test::moveFocusTo(f.Übernehmen);
    EXPECT_EQ(endstab().Flexgrid3->TextMatrix(1, 3), "7");
    // Tab leaves the box for its grid, which moves on to the next cell.
    f.activateWindow();
    // Qt gives the keyboard focus only within an active window, and the checks on Tab and hasFocus
    // depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    klick(3, 1, 0);
    QApplication::processEvents();
    tippen("9");
    QTest::keyClick(box(), Qt::Key_Tab);
    // Lets the events still waiting run, so that the grid can open the box on the next cell before
    // it is checked.
    QApplication::processEvents();
    EXPECT_EQ(endstab().Flexgrid3->TextMatrix(1, 0), "9");
    EXPECT_EQ(endstab().Flexgrid3->Col(), 1);
    EXPECT_TRUE(box()->isVisibleTo(&f));
    EXPECT_TRUE(box()->hasFocus());
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

TEST(Stabseitentexte, PagesFitTheirTextsInEveryLanguage) {
    const std::pair<const char*, const char*> fälle[] = {
        {"D", "Koppelstange"}, {"E", "Coupling bar"}, {"F", "Barre d'accouplement"}};
    for (const auto& [sprache, stange] : fälle) {
        SCOPED_TRACE(sprache);
        Duoinstallation inst;
        // The language has to be handed over before the window is built, so each round has its own
        // installation and window.
        inst.übergeben("Meier, Anna", sprache);
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        fenster.show();
        fenster.z.krantyp = core::Krantyp::zweiträgerHängekran;
        press(fenster.tastenreihe(5));
        press(fenster.tastenreihe(56));
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        auto* endstab = dynamic_cast<Endstabseite*>(fenster.seite(56));
        endstab->Combo1_6->setCurrentIndex(endstab->Combo1_6->findText("IPE"));
        // The two size lists lie on the same spot and only one is shown at a time, so switching
        // the family must not shift the layout.
        EXPECT_EQ(endstab->Combo1_9->geometry(), endstab->Combo1_7->geometry());
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        // Choosing the family set the flag; with it set, leaving for the coupling tab would be
        // stopped by message 9.
        fenster.z.change = false;
        press(fenster.Verwerfen);
        fenster.z.krantyp = core::Krantyp::zweiträgerAchtrad;
        press(fenster.tastenreihe(5));
        press(fenster.tastenreihe(55));
        QRadioButton* option = dynamic_cast<Koppelseite*>(fenster.seite(55))->KoppelOption1[0];
        EXPECT_EQ(option->text().toStdString(), stange);
        option->setChecked(true);
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        press(fenster.Verwerfen);
        fenster.close();
    }
}

// The shipped samples hold what the tabs write (the date aside).
TEST(Stabmuster, SampleFilesAreWhatTheTabsWrite) {
    const struct {
        const char* projekt;
        const char* datei;
        int16_t krantyp, tab;
    } fälle[] = {{"Zweiträger8", "Koppel", 2, 55}, {"HängeZ", "Endstab", 3, 56}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.projekt);
        Duoinstallation inst(fall.projekt);
        inst.übergeben("Torvel");
        const fs::path pfad = inst.projekt() / fall.datei;
        const std::string muster = bytesOf(pfad);
        // An empty text has no line ends, so the search for the date line below would have nothing
        // to hold on to.
        ASSERT_FALSE(muster.empty());
        ZProjekt f;
        ASSERT_TRUE(f.laden());
        f.z.krantyp = core::zweiträgerkrantyp(fall.krantyp);
        press(f.tastenreihe(5));
        press(f.tastenreihe(fall.tab));
        EXPECT_TRUE(inst.dialoge.shown().empty());
        if (fall.tab == 55) {
            // A digit typed and taken back: the cell was changed.
            platform::test::clickCell(f.zelleneditor().gitter(2), 1, 0);
            QLineEdit* box = f.zelleneditor().textfeld();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_0);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            auto* seite = dynamic_cast<Endstabseite*>(f.seite(56));
            // One entry on and back: two real changes that end at the stored size. The sample's
            // size must therefore not be the last of its list.
            seite->größenliste()->setCurrentIndex(seite->größenliste()->currentIndex() + 1);
            seite->größenliste()->setCurrentIndex(seite->größenliste()->currentIndex() - 1);
        }
        ASSERT_TRUE(f.z.change);
        press(f.Übernehmen);
        std::string erwartet = muster;
        // The date is the second line. In "ab\r\nxyz\r\n" the first line end is at 2, so the line
        // starts at 4, and the next end at 7 gives its length of 3.
        const auto datum = erwartet.find("\r\n") + 2;
        erwartet.replace(datum, erwartet.find("\r\n", datum) - datum, heute());
        EXPECT_EQ(bytesOf(pfad), erwartet);
    }
}

}  // namespace
}  // namespace torvel::duo
