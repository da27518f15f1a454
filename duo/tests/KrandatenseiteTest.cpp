// The crane-data tab driven through its controls with the seed database: lists by crane
// type, loading, value checks, the deletions of dependent files, the check and the accept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "common/Programmumgebung.h"
#include "duo/files/Fuehrungsrollen.h"
#include "duo/pages/Krandatenseite.h"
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

using test::bytesOf;
using test::Duoinstallation;
using test::fertigdatei;
using test::writeBytes;
namespace fs = std::filesystem;

// Expected dialog texts come from the message number through the installation's text table, so the
// tests compare numbers, not wording.
std::string T(int16_t n) { return Duoinstallation::text(n); }

// Keeps the order shown in the list, so a comparison with another vector checks the order as well
// as the names.
std::vector<std::string> einträge(const QComboBox* liste) {
    std::vector<std::string> namen;
    for (int i = 0; i < liste->count(); ++i) namen.push_back(liste->itemText(i).toStdString());
    return namen;
}

// The folder must exist: the iterator throws otherwise, and the running test fails with that
// exception.
std::vector<std::string> ordnernamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no fixed order. Sorting makes the result
    // comparable with the page's lists.
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The file's lines with line 2 (the date of writing) left out.
std::string ohneDatum(const std::string& text) {
    // "Torvel\r\n17.12.2026\r\n4000\r\n" becomes "Torvel\r\n4000\r\n". The text needs at least two
    // line ends: with one, the second search gives npos, npos + 1 wraps to 0 and the whole text is
    // appended again.
    const std::size_t eins = text.find('\n');
    const std::size_t zwei = text.find('\n', eins + 1);
    return text.substr(0, eins + 1) + text.substr(zwei + 1);
}

// The sample double-girder project (type 1, span 18000, capacity 200 kN) with its crane data
// replaced by the given text, or without crane data.
class Krandatenseite_ : public ::testing::Test {
  protected:
    // The name picks the sample project to install. A derived fixture passes another one to test
    // under different starting data.
    explicit Krandatenseite_(const std::string& projekt = "Zweiträger") : inst(projekt) {}

    // Puts the project files into a known state, then makes, loads and shows a new window and
    // clicks tab 2. It can be called repeatedly in one test. The ASSERT inside ends this helper
    // alone: the calling test runs on, with the tab not opened.
    void öffnen(std::optional<std::string> krandaten = std::nullopt,
                std::initializer_list<int> fertig = {0, 1, 10}) {
        if (krandaten)
            writeBytes(inst.projekt() / "Krandaten", *krandaten);
        else
            fs::remove(inst.projekt() / "Krandaten");
        // The numbers are the status entries set at the start. The default leaves out 2, the entry
        // of this tab, so a later true in fertigvektor[2] comes from an accept within the test.
        writeBytes(inst.projekt() / "fertig", fertigdatei(fertig));
        // The sample's wheel files and trolley paths belong to its own crane data.
        fs::remove(inst.projekt() / "Kranrad");
        fs::remove(inst.projekt() / "Katzrad");
        fs::remove(inst.projekt() / "katzwege");
        // The old window goes before the new handover and before its successor exists, so two
        // windows never work on the same project folder.
        fenster.reset();
        // The user name is handed over here; a test that wants another one must set benutzer
        // before calling öffnen.
        inst.übergeben(benutzer);
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        press(fenster->tastenreihe(2));
        // Drops whatever was shown while loading and opening. The tests then count their own
        // dialogs; one that checks the opening itself has to drive the window without this helper.
        inst.dialoge.clear();
    }
    // Dereferences without a check, so it may be used between öffnen and fenster.reset() and not
    // outside that span.
    Krandatenseite& s() { return *seite(); }
    Krandatenseite* seite() {
        // The page is the one plugged in for tab 2: reach it through its frame's controls.
        return fenster ? &fenster->krandatenseite() : nullptr;
    }
    // Typed key by key and left with Tab: true when the value stayed.
    bool eingeben(int i, const std::string& text) {
        // The comparison is with the text as typed. An accepted "120,5" ends up as "120.5" and so
        // yields false; callers typing a comma must look at wert instead of the result.
        bedienung::typeInto(s().Krandaten[i], text);
        return wert(i) == text;
    }
    std::string wert(int i) { return s().Krandaten[i]->text().toStdString(); }
    // Chosen from the list with the mouse, and the focus moved on.
    void katzewählen(int k, const std::string& name) {
        platform::test::chooseFromList(s().KranKatzCombo[k], name);
        // The accept button merely receives the focus here and is not pressed, so nothing is
        // written yet.
        platform::test::moveFocusTo(fenster->Übernehmen);
    }
    void kopfträgerwählen(const std::string& name) {
        platform::test::chooseFromList(s().KopfträgerCombo, name);
        platform::test::moveFocusTo(fenster->Übernehmen);
    }
    void führung(int i) { press(s().Führungsoption[i]); }
    std::string krandaten() { return bytesOf(inst.projekt() / "Krandaten"); }
    // Both mass grids share this one editor. Its text field lies over the current cell, and
    // flexindex tells which grid it is working on.
    project::Zelleneditor& editor() { return fenster->zelleneditor(); }
    QLineEdit* box() { return editor().textfeld(); }
    // A click on a cell of a mass grid.
    void klick(int g, int zeile, int spalte) {
        platform::test::clickCell(s().Flexgrid[g], zeile, spalte);
    }
    // Each text typed over the cell's text and ended by Enter.
    void zellentippen(std::initializer_list<const char*> texte) {
        for (const char* text : texte) {
            box()->selectAll();
            QTest::keyClicks(box(), text);
            QTest::keyClick(box(), Qt::Key_Return);
        }
    }
    // Starts at column 1 because column 0 is the row label. The result has six texts for grid 0.
    std::vector<std::string> zeile(int g, int r) {
        std::vector<std::string> texte;
        for (int c = 1; c < s().Flexgrid[g]->Cols(); ++c)
            texte.push_back(s().Flexgrid[g]->TextMatrix(r, c));
        return texte;
    }
    // Asks for visibility relative to the window, so the answer depends on the controls being
    // shown or hidden and not on whether the window itself is on screen.
    bool sichtbar(QWidget* w) { return w->isVisibleTo(fenster.get()); }
    bool gezeigt(int16_t n) { return inst.dialoge.wasShown(T(n)); }

    Duoinstallation inst;
    std::string benutzer = "Meier, Anna";
    std::unique_ptr<ZProjekt> fenster;
};

// A crane-data file of one trolley in slot 1 and no mass rows, as the tab writes it.
struct Probe {
    std::string r, r1, katze = "ZK 20t", kt = "ZKT2 450x300";
    std::string bearbeiter = "Torvel", datum = "17.12.2026", h = "120";
    bool minusY = false;

    std::string text() const {
        const char* wahr = "#TRUE#";
        const char* falsch = "#FALSE#";
        return test::zeilen({bearbeiter,
                             datum,
                             r,
                             r1,
                             h,
                             "20",
                             "\"" + katze + "\"",
                             minusY ? falsch : wahr,
                             minusY ? wahr : falsch,
                             "\"0\"",
                             wahr,
                             falsch,
                             "\"0\"",
                             wahr,
                             falsch,
                             " 0 ",
                             " 0 ",
                             "\"" + kt + "\"",
                             wahr,
                             falsch,
                             falsch,
                             "300.250",
                             "0",
                             "",
                             "0"});
    }
};
std::string probe(const std::string& r, const std::string& r1 = "",
                  const std::string& katze = "ZK 20t", const std::string& kt = "ZKT2 450x300") {
    return Probe{r, r1, katze, kt}.text();
}

// Starts without crane data and fills each needed control by hand, so the whole file content stems
// from the controls. Afterwards the file, the copied records, the status entry, the log and the
// state of the window are compared.
TEST_F(Krandatenseite_, AcceptWritesTheCraneDataFileByteForByteCopiesTheRecordsAndLogs) {
    öffnen();
    EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
    EXPECT_EQ(s().Spannweite->text().toStdString(), "18000");
    ASSERT_TRUE(eingeben(0, "2900"));
    // Not asserted, because the comma is turned into a point and eingeben therefore returns false;
    // the next line checks the value itself.
    eingeben(2, "120,5");
    EXPECT_EQ(wert(2), "120.5");
    ASSERT_TRUE(eingeben(3, "20"));
    // Fields 4 and 5 share one line of the file, joined by a point. From "300.7" the fraction is
    // dropped, so 300 and 250 give "300.250", and the field shows "300" after the accept.
    ASSERT_TRUE(eingeben(4, "300.7"));
    ASSERT_TRUE(eingeben(5, "250"));
    katzewählen(0, "ZK 20t");
    // There are two options per trolley slot; index 1 is the second of slot 0. It corresponds to
    // minusY in Probe, which swaps the two flags after the first trolley name.
    s().RichtungsOption0[1]->setChecked(true);
    kopfträgerwählen("ZKT2 450x300");
    // The sample may bring its own copies of these records. With them removed, the byte comparison
    // below can succeed only if the accept copied the files.
    fs::remove(inst.projekt() / "ZK 20t");
    fs::remove(inst.projekt() / "ZKT2 450x300");
    press(fenster->Übernehmen);

    // The text after << is evaluated on failure only, so front() is not called on an empty list
    // when the check holds.
    EXPECT_EQ(inst.dialoge.shown().size(), 0u) << inst.dialoge.texts().front();
    const std::string datum = fenster->Datum->text().toStdString();
    // The comma of "Meier, Anna" is written as two question marks in the file.
    Probe beispiel{"2900", "", "ZK 20t", "ZKT2 450x300", "Meier?? Anna", datum, "120.5"};
    beispiel.minusY = true;
    EXPECT_EQ(krandaten(), beispiel.text());
    EXPECT_EQ(wert(4), "300");
    EXPECT_EQ(heute(), datum);
    // The chosen records are copied into the project as they stand.
    EXPECT_EQ(bytesOf(inst.projekt() / "ZK 20t"), bytesOf(inst.datenbank() / "ZKatze" / "ZK 20t"));
    EXPECT_EQ(bytesOf(inst.projekt() / "ZKT2 450x300"),
              bytesOf(inst.datenbank() / "ZKopftr2" / "ZKT2 450x300"));
    // The entry must be set twice: in the window's vector and in the status file, where 2 joins
    // the 0, 1 and 10 that were there before.
    EXPECT_TRUE(fenster->fertigvektor[2]);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
    const std::string log = bytesOf(inst.projekt() / "Zweiträger.log");
    EXPECT_NE(log.find("Kran"), std::string::npos) << log;
    EXPECT_NE(log.find("Meier"), std::string::npos) << log;
    // A successful accept closes the tab's frame, clears the change mark and brings the tab's own
    // button back.
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
    EXPECT_FALSE(fenster->z.change);
    EXPECT_FALSE(fenster->tastenreihe(2)->isHidden());
}

TEST_F(Krandatenseite_, TheShippedSampleIsWhatTheTabWrites) {
    // The first line of the file is the user, so the user has to be the one named in the shipped
    // sample for the texts to agree.
    benutzer = "Torvel";
    // Must be read before öffnen, which removes or overwrites this file.
    const std::string geliefert = bytesOf(inst.projekt() / "Krandaten");
    öffnen(geliefert, {0, 1, 2, 10});
    EXPECT_EQ(wert(0), "4000");
    EXPECT_EQ(s().KranKatzCombo[0]->currentText().toStdString(), "ZK 20t");
    EXPECT_EQ(s().KopfträgerCombo->currentText().toStdString(), "ZKT2 450x300");
    // Switching the orientation there and back marks a change while all values stay as loaded. Any
    // difference in the written file then comes from loading or writing; the date line is left out
    // of the comparison.
    s().RichtungsOption0[1]->setChecked(true);
    s().RichtungsOption0[0]->setChecked(true);
    ASSERT_TRUE(fenster->z.change);
    press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(ohneDatum(krandaten()), ohneDatum(geliefert));
}

// Each row is one complete entry into an empty tab followed by an accept. A message and a refusal
// are separate things: message 28 appears and the file is written all the same, while 15 and 170
// leave the project without crane data.
TEST_F(Krandatenseite_, CheckRowsOfWheelBaseCapacityAndTrackGauge) {
    struct Fall {
        const char* name;
        std::string r;
        std::string tragfähigkeit;
        std::vector<std::string> katzen;
        int16_t meldung;     // 0 none
        std::string zusatz;  // after the message text
        // geschrieben says whether the crane-data file exists after the accept, eintrag2 whether
        // status entry 2 is set.
        bool geschrieben, eintrag2;
        std::string kopfträger;  // as written
    };
    // The limits of R belong to the chosen end carriage: 5000 is still accepted, 5001 and 2499 are
    // not. In the last row the capacity is raised to 400, so the two trolleys bring the gauge
    // message alone.
    const Fall fälle[] = {
        {"R at R,max", "5000", "200", {"ZK 20t"}, 0, "", true, true, "ZKT2 450x300"},
        // A range finding refuses the accept: nothing written, the status entry as it was.
        {"R above R,max",
         "5001",
         "200",
         {"ZK 20t"},
         15,
         "R: 2500 … 5000 mm (ZKT2 450x300)",
         false,
         false,
         ""},
        {"R below R,min",
         "2499",
         "200",
         {"ZK 20t"},
         15,
         "R: 2500 … 5000 mm (ZKT2 450x300)",
         false,
         false,
         ""},
        // The 20000 kg of "ZK 20t" weigh 20000 x 9.81 / 1000 = 196.2 kN.
        {"capacity 196.2 kN", "4000", "196.2", {"ZK 20t"}, 0, "", true, true, "ZKT2 450x300"},
        {"capacity 196 kN", "4000", "196", {"ZK 20t"}, 28, "", true, true, "ZKT2 450x300"},
        {"two gauges", "4000", "400", {"ZK 20t", "ZK 10t"}, 170, "", false, false, ""},
    };
    // Each case changes the capacity of the base data as shipped.
    const std::string geliefert = bytesOf(inst.projekt() / "Basisdaten");
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        std::string basis = geliefert;
        // The search includes the line ends, so it finds the line that is exactly 200 and not a
        // number containing it. z + 1 skips the "\n", and three characters are replaced: "\n200\r"
        // becomes "\n196.2\r". The line ending stays.
        const std::size_t z = basis.find("\n200\r");
        ASSERT_NE(z, std::string::npos);
        basis.replace(z + 1, 3, fall.tragfähigkeit);
        writeBytes(inst.projekt() / "Basisdaten", basis);
        // Opened without crane data, so the later fs::exists tells whether this case's accept
        // wrote the file.
        öffnen();
        eingeben(0, fall.r);
        eingeben(2, "120");
        eingeben(3, "20");
        eingeben(4, "300");
        eingeben(5, "250");
        for (std::size_t k = 0; k < fall.katzen.size(); ++k)
            katzewählen(static_cast<int>(k), fall.katzen[k]);
        kopfträgerwählen("ZKT2 450x300");
        press(fenster->Übernehmen);
        if (fall.meldung) {
            ASSERT_EQ(inst.dialoge.shown().size(), 1u)
                << ::testing::PrintToString(inst.dialoge.texts());
            // The addition follows the message text after one blank. Without an addition the text
            // must match exactly, with no trailing blank.
            EXPECT_EQ(inst.dialoge.shown()[0].text,
                      T(fall.meldung) + (fall.zusatz.empty() ? "" : " " + fall.zusatz));
        } else {
            EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
        }
        EXPECT_EQ(fs::exists(inst.projekt() / "Krandaten"), fall.geschrieben);
        if (fall.geschrieben) {
            // The end-carriage line is directly followed by the first guide flag. Searching for
            // both together also confirms that the first guide option was written as chosen.
            EXPECT_NE(krandaten().find("\"" + fall.kopfträger + "\"\r\n#TRUE#"), std::string::npos);
            EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
        } else {
            // Refused: the end carriage stays chosen on the tab.
            EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
            EXPECT_EQ(s().KopfträgerCombo->currentText().toStdString(), "ZKT2 450x300");
        }
        EXPECT_EQ(fenster->fertigvektor[2], fall.eintrag2);
        fenster.reset();
    }
}

TEST_F(Krandatenseite_, CheckTidiesTheTabAndStopsOnMissingRecordsAndBadMassRows) {
    // Trolleys moved to the front with their orientation.
    öffnen(probe("4000"));
    katzewählen(0, "keine");
    // Slot 0 is emptied and slot 2 filled, which leaves a gap in front. Slot 2 has the options 4
    // and 5, so the second one is index 5; once the trolley has moved to slot 0 the same choice
    // must be at index 1.
    katzewählen(2, "ZK 20t");
    s().RichtungsOption0[5]->setChecked(true);
    press(fenster->Übernehmen);
    EXPECT_EQ(s().KranKatzCombo[0]->currentText().toStdString(), "ZK 20t");
    EXPECT_TRUE(s().RichtungsOption0[1]->isChecked());
    EXPECT_EQ(s().KranKatzCombo[2]->currentText().toStdString(), "keine");
    // The moved trolley's flags are followed by "0", the name of a now empty second slot.
    EXPECT_NE(krandaten().find("\"ZK 20t\"\r\n#FALSE#\r\n#TRUE#\r\n\"0\""), std::string::npos);
    fenster.reset();

    // A record the database no longer holds: reported, nothing written, tab open.
    const std::string alt = probe("4000", "", "ZK 99t");
    öffnen(alt);
    // Gives the accept a changed value that must not reach the file.
    eingeben(3, "25");
    press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(T(994) + " ZK 99t"));
    EXPECT_EQ(krandaten(), alt);
    EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
    fenster.reset();

    // A mass row that stops the check writes nothing, leaves the status entry of complete crane
    // data and opens the cell concerned: a girder other than 1 or 2 (the editor refuses it: set
    // directly), a position off the span of 18000.
    struct Zeilenhalt {
        int g, zeile;
        std::vector<std::string> zellen;  // from column 1
        int16_t meldung;
        int spalte;
    };
    // The offending cell is the girder in column 2, the position in column 5 of grid 0, or the
    // second position in column 6 of grid 1. 18001 is one beyond the span, the smallest whole
    // excess.
    const Zeilenhalt halte[] = {
        {0, 3, {"Schaltschrank", "3", "250", "0", "9000", "0"}, 70, 2},
        {0, 3, {"Schaltschrank", "1", "250", "0", "18001", "0"}, 14, 5},
        {1, 2, {"Laufsteg", "2", "80", "0", "0", "18001", "0"}, 14, 6},
    };
    for (const Zeilenhalt& h : halte) {
        SCOPED_TRACE(std::to_string(h.meldung) + " column " + std::to_string(h.spalte));
        öffnen(probe("4000"), {0, 1, 2, 10});
        for (std::size_t c = 0; c < h.zellen.size(); ++c)
            s().Flexgrid[h.g]->setTextMatrix(h.zeile, static_cast<int>(c) + 1, h.zellen[c]);
        // setTextMatrix goes past the editor, so the change mark is set by hand.
        fenster->z.change = true;
        press(fenster->Übernehmen);
        // The message names the row by grid and number, here "Mp3" for the first two cases and
        // "Mu2" for the third.
        const std::string name = (h.g == 0 ? "Mp" : "Mu") + std::to_string(h.zeile);
        EXPECT_TRUE(inst.dialoge.wasShown(T(h.meldung) + " " + name));
        EXPECT_EQ(krandaten(), probe("4000"));
        EXPECT_TRUE(fenster->fertigvektor[2]);
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
        EXPECT_TRUE(box()->hasFocus());
        EXPECT_EQ(editor().flexindex, h.g);
        EXPECT_EQ(s().Flexgrid[h.g]->Row(), h.zeile);
        EXPECT_EQ(s().Flexgrid[h.g]->Col(), h.spalte);
        // Columns count from 1, the vector from 0: for column 5 this is zellen[4], "18001". The
        // faulty text must still be there for correction.
        EXPECT_EQ(box()->text().toStdString(), h.zellen[static_cast<std::size_t>(h.spalte - 1)]);
        fenster.reset();
    }
}

// Drives the shared editor through both grids by keys and then compares the whole file, so typing,
// checking and writing are covered in one pass.
TEST_F(Krandatenseite_, MassRowsTypedIntoTheGridsAreCheckedAndWritten) {
    öffnen(probe("4000"));
    EXPECT_EQ(editor().rufframe, s().Frame_Krandaten);
    klick(0, 1, 1);
    ASSERT_TRUE(box()->isVisibleTo(fenster.get()));
    // The box lies over the cell, placed within the crane-data frame.
    const platform::Control feld(box()), gitter(s().Flexgrid[0]), rahmen(s().Frame_Krandaten);
    // Each left or top is relative to its container: the cell to the grid, the grid to the frame,
    // the frame to the window. Their sum is where the box must lie.
    EXPECT_EQ(feld.left(), s().Flexgrid[0]->CellLeft() + gitter.left() + rahmen.left());
    EXPECT_EQ(feld.top(), s().Flexgrid[0]->CellTop() + gitter.top() + rahmen.top());
    // Girder 3 is refused with message 2 and the cell keeps its text; Enter after the last
    // column goes on to column 1 of the next row.
    zellentippen({"Schaltschrank", "3"});
    EXPECT_TRUE(gezeigt(2));
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 2), "");
    EXPECT_EQ(s().Flexgrid[0]->Col(), 3);
    // The refused 3 left column 2 empty, but Enter had moved on to column 3. Left goes back, and
    // the five texts that follow fill columns 2 to 6; the Enter after the last one opens row 2.
    QTest::keyClick(box(), Qt::Key_Left);
    inst.dialoge.clear();
    zellentippen({"1", "250", "0", "9000", "1200,5"});
    EXPECT_EQ(zeile(0, 1),
              (std::vector<std::string>{"Schaltschrank", "1", "250", "0", "9000", "1200.5"}));
    EXPECT_EQ(s().Flexgrid[0]->Row(), 2);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 1);
    // A distributed mass typed with its positions reversed is put in order by the check.
    klick(1, 2, 1);
    // Columns 5 and 6 receive 500 and 200. The check swaps them, so the grid shows 200 in column 5
    // after the accept and the file has 200 before 500. Row 1 above stays empty and is not counted
    // in the file.
    zellentippen({"Laufsteg", "2", "80", "0", "500", "200", "0"});
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_TRUE(fenster->z.change);
    press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_EQ(s().Flexgrid[1]->TextMatrix(2, 5), "200");
    Probe soll{"4000", "", "ZK 20t", "ZKT2 450x300", "Meier?? Anna", heute()};
    std::string erwartet = soll.text();
    // These are the count lines of two empty grids, unique in the file because of the blanks
    // around the zeros. Each is replaced by " 1 " and one line per column: six lines for grid 0,
    // seven for grid 1. The row's name is quoted.
    const std::string leer = "\r\n 0 \r\n 0 \r\n";
    erwartet.replace(erwartet.find(leer), leer.size(),
                     "\r\n 1 \r\n\"Schaltschrank\"\r\n1\r\n250\r\n0\r\n9000\r\n1200.5\r\n"
                     " 1 \r\n\"Laufsteg\"\r\n2\r\n80\r\n0\r\n200\r\n500\r\n0\r\n");
    EXPECT_EQ(krandaten(), erwartet);
    EXPECT_TRUE(fenster->fertigvektor[2]);
}

// Checks the editor's rules while the keys arrive, before any Enter: the cell follows the typed
// text, and a key that breaks the column's rule is answered at once.
TEST_F(Krandatenseite_, MassGridsTakeTheirColumnsRulesAndWrapRows) {
    öffnen(probe("4000"));
    platform::Grid* gitter = s().Flexgrid[0];
    // zelle is the cell's text after all keys, meldungen the messages in the order shown. For "1e"
    // in column 3 the 1 is taken first, then the e brings message 1 and the cell returns to the
    // empty text it had on entry, not to "1". In column 4 a leading minus is allowed, and a comma
    // becomes a point in text and number columns alike.
    const struct {
        int spalte;
        const char* tippen;
        const char* zelle;
        std::vector<int16_t> meldungen;
    } fälle[] = {
        {1, "Katze, leer", "Katze. leer", {}},
        {2, "1", "1", {}},
        {2, "2", "2", {}},
        {2, "0", "", {2}},
        {2, "-", "", {2}},
        {2, "2.5", "", {2}},
        {3, "1e", "", {1}},
        {4, "-3,5", "-3.5", {}},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.tippen);
        // The cell emptied and entered afresh: a refused key brings back what it held then.
        klick(0, 3, fall.spalte);
        box()->selectAll();
        QTest::keyClick(box(), Qt::Key_Backspace);
        // Going to row 4 and back makes the empty text the one held on entry. Without it a refused
        // key would bring back the text of the previous case.
        klick(0, 4, fall.spalte);
        klick(0, 3, fall.spalte);
        ASSERT_EQ(gitter->TextMatrix(3, fall.spalte), "");
        // Forgets any message caused by emptying the cell, so the list below holds those of the
        // typed keys.
        inst.dialoge.clear();
        QTest::keyClicks(box(), fall.tippen);
        EXPECT_EQ(gitter->TextMatrix(3, fall.spalte), fall.zelle);
        std::vector<std::string> soll;
        for (int16_t n : fall.meldungen) soll.push_back(T(n));
        EXPECT_EQ(inst.dialoge.texts(), soll);
    }
    // Enter in the last column opens column 1 of the next row; after row 9 the box closes.
    klick(0, 3, 6);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(gitter->Row(), 4);
    EXPECT_EQ(gitter->Col(), 1);
    // Row 9, column 7 is the last cell of grid 1, with no next row to open.
    klick(1, 9, 7);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_FALSE(box()->isVisibleTo(fenster.get()));
    // Left stops at column 1.
    klick(0, 2, 1);
    QTest::keyClick(box(), Qt::Key_Left);
    EXPECT_EQ(gitter->Col(), 1);
    // A press on a row label moves on from the current cell; one on the headings goes to
    // column 1 of the current row.
    const auto drücken = [&](int zeile, int spalte) {
        QTest::mousePress(gitter->viewport(), Qt::LeftButton, {},
                          gitter->visualItemRect(gitter->item(zeile, spalte)).center());
    };
    klick(0, 4, 3);
    // The label pressed is that of row 1, yet the editor stays in row 4 and goes from column 3 to
    // 4: the pressed row plays no part.
    drücken(1, 0);
    EXPECT_EQ(gitter->Row(), 4);
    EXPECT_EQ(gitter->Col(), 4);
    EXPECT_TRUE(box()->isVisibleTo(fenster.get()));
    // Likewise the heading of column 5 does not lead to column 5.
    drücken(0, 5);
    EXPECT_EQ(gitter->Row(), 4);
    EXPECT_EQ(gitter->Col(), 1);
}

TEST_F(Krandatenseite_, TabMovesOnInTheMassGridAndBackTabReturnsToTheWheelBase) {
    öffnen(probe("4000"));
    fenster->activateWindow();
    // Qt gives the keyboard focus to widgets of the active window, so the hasFocus checks below
    // would fail if the window were not active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    klick(0, 1, 6);
    QApplication::processEvents();
    QTest::keyClicks(box(), "5");
    // Column 6 is the last one of grid 0, so Tab goes on to column 1 of row 2, as Enter does.
    // Pending events are processed after each step so that the focus has settled before it is
    // checked.
    QTest::keyClick(box(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 6), "5");
    EXPECT_EQ(s().Flexgrid[0]->Row(), 2);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 1);
    EXPECT_TRUE(box()->hasFocus());
    QTest::keyClick(box(), Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_TRUE(s().Krandaten[0]->hasFocus());
    EXPECT_FALSE(box()->isVisibleTo(fenster.get()));
}

TEST_F(Krandatenseite_, UnwritableCraneDataKeepTheTabOpenAndTheStatusEntry) {
    öffnen();
    // A folder of that name cannot be opened as a file for writing, which makes the accept fail
    // without touching access rights. It has to be made after öffnen, which would otherwise remove
    // it.
    fs::create_directory(inst.projekt() / "Krandaten");
    eingeben(0, "4000");
    eingeben(2, "120");
    eingeben(3, "20");
    eingeben(4, "300");
    eingeben(5, "250");
    katzewählen(0, "ZK 20t");
    kopfträgerwählen("ZKT2 450x300");
    press(fenster->Übernehmen);
    ASSERT_EQ(inst.dialoge.shown().size(), 1u);
    // rfind with position 0 finds the text at the very beginning or not at all, so this asks
    // whether the dialog starts with message 102. What follows it is left open.
    EXPECT_EQ(inst.dialoge.shown()[0].text.rfind(T(102), 0), 0u) << inst.dialoge.shown()[0].text;
    EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
    EXPECT_TRUE(fenster->z.change);
    // A failed write must leave no trace of success: the change mark stays, entry 2 is not set in
    // the vector or the file, and no log is begun.
    EXPECT_FALSE(fenster->fertigvektor[2]);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 10}));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Zweiträger.log"));
}

// An R1 of "0" and an empty line load alike: switch off, field hidden and empty. With 3000 the
// switch is on and the field shows the value. Loading must not mark a change in any of these
// cases.
TEST_F(Krandatenseite_, LoadingTakesAnR1OfZeroAsNoAsymmetricEndCarriage) {
    for (const auto& [r1, asymm] :
         {std::pair{"0", false}, std::pair{"", false}, std::pair{"3000", true}}) {
        SCOPED_TRACE(r1);
        öffnen(probe("4000", r1));
        EXPECT_EQ(s().AsymKT->isChecked(), asymm);
        EXPECT_EQ(fenster->KtAsymm, asymm);
        EXPECT_EQ(sichtbar(s().Krandaten[1]), asymm);
        EXPECT_EQ(wert(1), asymm ? r1 : "");
        EXPECT_FALSE(fenster->z.change);
        fenster.reset();
    }
    // A file that ends early is read as far as it goes.
    std::string kurz = probe("4100");
    // The first "0" in quotes is the name of the second trolley slot. The cut leaves R, the first
    // trolley and its flags, while the end carriage and all that follows are absent, so its list
    // stays on "keine".
    kurz = kurz.substr(0, kurz.find("\"0\""));
    öffnen(kurz);
    EXPECT_EQ(wert(0), "4100");
    EXPECT_EQ(s().KranKatzCombo[0]->currentText().toStdString(), "ZK 20t");
    EXPECT_EQ(s().KopfträgerCombo->currentText().toStdString(), "keine");
    EXPECT_FALSE(fenster->z.change);
}

TEST_F(Krandatenseite_, ValueChecksRefuseWithTheirMessageAndRestoreTheOldText) {
    öffnen(probe("4000"));
    struct Fall {
        int i;
        std::string text;
        int16_t meldung;  // 0: accepted
    };
    // R and field 3 refuse zero with message 12, and R answers a negative value the same way; text
    // that is no number gives message 1. Fields 2 and 4 accept negative values. The order matters:
    // the last row leaves R = 4200, on which the R1 cases below build.
    const Fall fälle[] = {{0, "0", 12}, {0, "-5", 12}, {0, "x1", 1},  {3, "0", 12},
                          {2, "-3", 0}, {4, "-20", 0}, {0, "4200", 0}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.text);
        inst.dialoge.clear();
        const std::string vorher = wert(fall.i);
        const bool blieb = eingeben(fall.i, fall.text);
        // A refused value must show two things together: its single message, and the earlier text
        // back in the field.
        EXPECT_EQ(blieb, fall.meldung == 0);
        if (fall.meldung) {
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(fall.meldung)});
            EXPECT_EQ(wert(fall.i), vorher);
        } else {
            EXPECT_TRUE(inst.dialoge.shown().empty());
        }
    }
    // R1 of the asymmetric end carriage against R = 4200.
    s().AsymKT->setChecked(true);
    // R1 must stay below R: 4200 is refused, 4199 accepted. Unlike R, it answers a negative value
    // with its own message 13 and zero with 12.
    const Fall r1[] = {{1, "4200", 2}, {1, "-1", 13}, {1, "0", 12}, {1, "4199", 0}};
    for (const Fall& fall : r1) {
        SCOPED_TRACE(fall.text);
        inst.dialoge.clear();
        EXPECT_EQ(eingeben(1, fall.text), fall.meldung == 0);
        if (fall.meldung) {
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(fall.meldung)});
        }
    }
    // Buffer dimension raised while trolley paths exist: message 276, the value stays.
    ASSERT_TRUE(eingeben(4, "300"));
    writeBytes(inst.projekt() / "katzwege", "x\r\n");
    inst.dialoge.clear();
    EXPECT_TRUE(eingeben(4, "350"));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(276)});
    inst.dialoge.clear();
    EXPECT_TRUE(eingeben(4, "320"));
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // The span is shown only.
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    // Sent straight to the field and handled before sendEvent returns, so the message can be
    // checked at once.
    QApplication::sendEvent(s().Spannweite, &los);
    EXPECT_TRUE(gezeigt(35));
}

// What counts is the number of chosen trolleys, kept in katzanzahl. From 0 to 1 both files go with
// messages 245 and 160, a swap keeps them, and from 1 to 0 they go silently.
TEST_F(Krandatenseite_, TrolleyCountChangesDeleteTrolleyWheelsAndPaths) {
    öffnen();
    const fs::path katzrad = inst.projekt() / "Katzrad", katzwege = inst.projekt() / "katzwege";
    writeBytes(katzrad, "x\r\n");
    writeBytes(katzwege, "x\r\n");
    katzewählen(0, "ZK 20t");
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(245), T(160)}));
    EXPECT_FALSE(fs::exists(katzrad) || fs::exists(katzwege));
    EXPECT_EQ(s().katzanzahl, 1);

    // Exchanging the trolley deletes nothing; removing the last one deletes without a message.
    inst.dialoge.clear();
    // Both files are written anew because the step before deleted them.
    writeBytes(katzrad, "x\r\n");
    writeBytes(katzwege, "x\r\n");
    katzewählen(0, "ZK 10t");
    EXPECT_TRUE(fs::exists(katzrad) && fs::exists(katzwege));
    katzewählen(0, "keine");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_FALSE(fs::exists(katzrad) || fs::exists(katzwege));
    EXPECT_EQ(s().katzanzahl, 0);
    EXPECT_TRUE(fenster->z.change);
}

TEST_F(Krandatenseite_, EndCarriageOfAnotherConnectionKindAsksAndDeletesTheConnections) {
    const fs::path eins = inst.projekt() / "KtAnschluss", zwei = inst.projekt() / "KtAnschluss2";
    for (const int antwort : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(antwort);
        // Entry 4 is set at the start, so its clearing together with the connection files can be
        // seen.
        öffnen(probe("4000"), {0, 1, 2, 4, 10});
        writeBytes(eins, "a\r\n");
        writeBytes(zwei, "b\r\n");
        // The answer has to be queued before the choice, because the question is asked while the
        // selection is being handled.
        inst.dialoge.queueAnswer(antwort);
        kopfträgerwählen("ZKT2 500x300 B");
        // With No everything stays, and the list returns to the former end carriage. With Yes both
        // files go, entry 4 is cleared and ktanschluss becomes 1.
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(68)});
        const bool ja = antwort == platform::vbYes;
        EXPECT_EQ(fs::exists(eins), !ja);
        EXPECT_EQ(fs::exists(zwei), !ja);
        EXPECT_EQ(fenster->fertigvektor[4], !ja);
        EXPECT_EQ(s().KopfträgerCombo->currentText().toStdString(),
                  ja ? "ZKT2 500x300 B" : "ZKT2 450x300");
        if (ja) {
            EXPECT_EQ(fenster->ktanschluss, 1);
        }
        fenster.reset();
    }
    // The same connection kind (an H-profile end carriage after another) asks nothing.
    öffnen(probe("3000", "", "ZK 20t", "HP HEA 400"), {0, 1, 2, 4, 10});
    writeBytes(eins, "a\r\n");
    kopfträgerwählen("HP HEB 300");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_TRUE(fs::exists(eins));
}

// Choosing another kind sets führungstag to "1" and warns, but deletes nothing yet. The accept
// compares the chosen kind with the stored one, deletes the wheel file if they differ and puts the
// mark back to "0". Option 0 is one kind, options 1 and 2 together the other.
TEST_F(Krandatenseite_, GuideKindChangeDeletesCraneWheelsOnlyWhenAcceptedDifferent) {
    const fs::path kranrad = inst.projekt() / "Kranrad";
    öffnen(probe("4000"), {0, 1, 2, 10});
    writeBytes(kranrad, "x\r\n");
    führung(1);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(242)});
    EXPECT_EQ(s().ereignisse.führungstag, "1");
    // Between the two guide-roller kinds: no change of kind.
    inst.dialoge.clear();
    führung(2);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_TRUE(fs::exists(kranrad));
    press(fenster->Übernehmen);
    EXPECT_FALSE(fs::exists(kranrad));
    EXPECT_EQ(s().ereignisse.führungstag, "0");
    EXPECT_NE(krandaten().find("#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n300.250"), std::string::npos);

    // A discarded switch leaves the mark; a later unchanged accept keeps the file.
    writeBytes(kranrad, "x\r\n");
    // The accept closed the tab, so it must be opened again before the options can be pressed.
    press(fenster->tastenreihe(2));
    führung(0);
    EXPECT_EQ(s().ereignisse.führungstag, "1");
    press(fenster->Verwerfen);
    EXPECT_TRUE(s().Führungsoption[2]->isChecked());
    press(fenster->tastenreihe(2));
    // The mark is still "1" from the discarded switch. An accept that went by the mark alone would
    // delete the file here.
    press(fenster->Übernehmen);
    EXPECT_TRUE(fs::exists(kranrad));
    // Switching there and back, then accepting: the stored kind stays, so does the file.
    press(fenster->tastenreihe(2));
    führung(0);
    // The stored option is 2 and the chosen one now 1. Both belong to the guide-roller kind, so
    // the file survives although the option has changed.
    führung(1);
    press(fenster->Übernehmen);
    EXPECT_TRUE(fs::exists(kranrad));
    EXPECT_EQ(s().ereignisse.führungstag, "0");
}

TEST_F(Krandatenseite_, LeavingWithChangesIsRefusedAndDiscardReloads) {
    öffnen(probe("4000"));
    eingeben(0, "4500");
    // The unsaved R makes the page refuse the change of tab with message 9; tastenindex shows that
    // tab 2 stays the current one.
    press(fenster->tastenreihe(3));
    EXPECT_TRUE(gezeigt(9));
    EXPECT_EQ(fenster->z.tastenindex, 2);
    press(fenster->Verwerfen);
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
    EXPECT_EQ(wert(0), "4000");
    EXPECT_FALSE(fenster->z.change);
    // After the discard nothing is pending, so the same way to tab 3 is now open.
    press(fenster->tastenreihe(2));
    press(fenster->tastenreihe(3));
    EXPECT_EQ(fenster->z.tastenindex, 3);
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
}

class KrandatenseiteTypen : public Krandatenseite_ {
  protected:
    KrandatenseiteTypen() : Krandatenseite_("Projekt") {}
};

// Does not use öffnen, because the crane type has to be set between loading and the click on the
// tab.
TEST_F(KrandatenseiteTypen, ListsAndInputsFollowTheCraneType) {
    const fs::path db = inst.datenbank();
    struct Fall {
        int16_t typ;
        std::vector<std::string> katzordner, ktordner;
    };
    // Per crane type, the database folders that feed the trolley lists and the end-carriage list.
    // The folder order counts: for types 1 and 4 the entries of "ZKopftr2" come before those of
    // "HProfKopftr".
    const Fall fälle[] = {{1, {"ZKatze"}, {"ZKopftr2", "HProfKopftr"}},
                          {2, {"ZKatze"}, {"ZKopftr4"}},
                          {3, {"HK2TKatze"}, {"HKopftr"}},
                          {4, {"HK2TKatze"}, {"ZKopftr2", "HProfKopftr"}}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.typ);
        inst.übergeben();
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        // This project has no base data to supply a type, so it is set directly; the end of the
        // test shows that the tab stays shut without it.
        fenster->z.krantyp = core::zweiträgerkrantyp(fall.typ);
        fenster->show();
        press(fenster->tastenreihe(2));
        std::vector<std::string> katzen{"keine"}, kopfträger{"keine"};
        // "keine" comes first, then the folders one after another. Names are sorted within a
        // folder, not across the whole list.
        for (const auto& o : fall.katzordner)
            for (const auto& n : ordnernamen(db / o)) katzen.push_back(n);
        for (const auto& o : fall.ktordner)
            for (const auto& n : ordnernamen(db / o)) kopfträger.push_back(n);
        for (QComboBox* liste : s().KranKatzCombo) EXPECT_EQ(einträge(liste), katzen);
        EXPECT_EQ(einträge(s().KopfträgerCombo), kopfträger);
        EXPECT_EQ(s().KopfträgerCombo->font().pointSizeF(), 10);
        EXPECT_EQ(s().Krankatzlabel[2]->text().toStdString(), "Katze T3");
        // Type 2 has no switch for the asymmetric end carriage. R1 is shown without it on types 2
        // and 3; on types 1 and 4 it is hidden while the switch is off.
        EXPECT_EQ(sichtbar(s().AsymKT), fall.typ != 2);
        EXPECT_EQ(sichtbar(s().Krandaten[1]), fall.typ == 2 || fall.typ == 3);
        EXPECT_EQ(sichtbar(s().Krandaten[6]), fall.typ == 4);
        // Field 2 is preset to 90 on type 4 and left empty on the others. 91 is refused with
        // message 2 and 90 comes back.
        EXPECT_EQ(wert(2), fall.typ == 4 ? "90" : "");
        EXPECT_EQ(wert(6), "0");
        EXPECT_EQ(sichtbar(s().Führungsoption[2]), fall.typ != 3);
        EXPECT_EQ(sichtbar(s().InfoCommand[0]), fall.typ == 3);
        EXPECT_EQ(sichtbar(s().InfoCommand[1]), fall.typ == 4);
        EXPECT_EQ(s().Kranlabel6->text().toStdString(), fall.typ == 3 ? "S1 =" : "R1 =");
        if (fall.typ == 4) {
            inst.dialoge.clear();
            EXPECT_FALSE(eingeben(2, "91"));
            EXPECT_TRUE(gezeigt(2));
            EXPECT_EQ(wert(2), "90");
            // H is typed on this crane type only.
            EXPECT_TRUE(eingeben(6, "7"));
            // On type 4 the switch also governs field 7, which must appear and vanish with it.
            s().AsymKT->setChecked(true);
            EXPECT_TRUE(sichtbar(s().Krandaten[7]));
            s().AsymKT->setChecked(false);
            EXPECT_FALSE(sichtbar(s().Krandaten[7]));
        }
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{});
        fenster.reset();
    }
    // Without base data the tab does not open.
    inst.übergeben();
    fenster = std::make_unique<ZProjekt>();
    ASSERT_TRUE(fenster->laden());
    inst.dialoge.clear();
    press(fenster->tastenreihe(2));
    EXPECT_TRUE(gezeigt(8));
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
}

// On this crane type a filled R1 belongs to the normal end carriage, so KtAsymm stays false,
// whereas on the double-girder sample an R1 of 3000 sets it.
TEST(Krandatenseite, SuspensionCraneSampleLoadsItsCantileversAndR1) {
    Duoinstallation inst("HängeZ");
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::zweiträgerHängekran);
    press(fenster.tastenreihe(2));
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    Krandatenseite& s = fenster.krandatenseite();
    EXPECT_EQ(s.KranKatzCombo[0]->currentText().toStdString(), "HK 5t");
    EXPECT_EQ(s.KopfträgerCombo->currentText().toStdString(), "HK Kasten 300x250");
    EXPECT_FALSE(s.Krandaten[1]->text().isEmpty());
    EXPECT_FALSE(fenster.KtAsymm);
    // The copies of its records are those of the database.
    EXPECT_EQ(bytesOf(inst.projekt() / "HK 5t"), bytesOf(inst.datenbank() / "HK2TKatze" / "HK 5t"));
    // Its data pass the check as they stand.
    fenster.z.change = true;
    press(fenster.Übernehmen);
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();
    EXPECT_TRUE(fenster.fertigvektor[2]);
}

TEST(Krandatenseite, SuspensionCraneEndCarriageOfAnotherGroupAsksBeforeGuideRollersGo) {
    for (const int antwort : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(antwort);
        // A new installation for each answer, since Yes deletes the wheel file.
        Duoinstallation inst("HängeZ");
        std::string kranrad;
        // 29 filled lines make a wheel file that includes guide rollers; the question is about
        // losing them. The file must exist before the window loads and the end carriage is
        // changed.
        for (int i = 0; i < 29; ++i) kranrad += "1\r\n";
        writeBytes(inst.projekt() / "Kranrad", kranrad);
        ZProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        press(fenster.tastenreihe(2));
        Krandatenseite& s = fenster.krandatenseite();
        const auto wählen = [&](const char* name) {
            platform::test::chooseFromList(s.KopfträgerCombo, name);
            platform::test::moveFocusTo(fenster.Übernehmen);
        };
        // Both below group 2: nothing asked.
        wählen("HK HEB 240");
        EXPECT_TRUE(inst.dialoge.shown().empty());
        inst.dialoge.queueAnswer(antwort);
        // After No the list goes back to "HK HEB 240", the choice made just before, and not to the
        // end carriage of the sample.
        wählen("HK U 180");
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(79)});
        const bool ja = antwort == platform::vbYes;
        EXPECT_EQ(fs::exists(inst.projekt() / "Kranrad"), !ja);
        EXPECT_EQ(s.KopfträgerCombo->currentText().toStdString(), ja ? "HK U 180" : "HK HEB 240");
    }
}

// The parameter is the language code given to the installation.
class KrandatenseiteSprachen : public ::testing::TestWithParam<const char*> {};

TEST_P(KrandatenseiteSprachen, EveryCraneTypeFitsInItsLanguage) {
    Duoinstallation inst;
    inst.übergeben("Meier, Anna", GetParam());
    ZProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    for (int16_t typ : {1, 2, 3, 4}) {
        SCOPED_TRACE(typ);
        fenster.z.krantyp = core::zweiträgerkrantyp(typ);
        press(fenster.tastenreihe(2));
        // Switches on the asymmetric end carriage so that its extra fields are part of the layout
        // check. Type 2 has no such switch.
        fenster.krandatenseite().AsymKT->setChecked(typ != 2);
        EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{});
        // Setting the switch marks a change, which would make the page refuse to leave for tab 3.
        fenster.z.change = false;
        press(fenster.tastenreihe(3));
    }
    // An unknown number yields a text containing "fehlt/missing". The loop makes sure that these
    // messages exist in each language.
    for (int16_t n : {1,  2,  8,   9,   12,  13,  14,  15,  28,  29,  35, 68,
                      70, 79, 102, 160, 170, 242, 245, 250, 276, 991, 994})
        EXPECT_EQ(Duoinstallation::text(n).find("fehlt/missing"), std::string::npos) << n;
    // A text still equal to the German one would mean that the label was not translated.
    if (std::string(GetParam()) != "D") {
        EXPECT_NE(fenster.krandatenseite().Führungsoption[0]->text().toStdString(), "Spurkränze");
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KrandatenseiteSprachen, ::testing::Values("D", "E", "F"));

TEST(Fuehrungsrollen, GuideRollerBlockFollowsTheWheelAndRailBlock) {
    core::test::TempDir ordner;
    // The first 18 lines hold a 1, later ones are empty. The brackets matter: the chosen literal
    // is joined to a std::string, not to another literal.
    const auto datei = [&](int zeilen) {
        std::string text;
        for (int i = 0; i < zeilen; ++i) text += (i < 18 ? "1" : "") + std::string("\r\n");
        writeBytes(ordner.path() / "Kranrad", text);
    };
    // The wheel file does not exist yet, and that counts as no guide rollers.
    EXPECT_FALSE(prüfeführungsrollen(ordner.path(), core::Krantyp::zweiträger));
    struct Fall {
        int zeilen;
        int16_t typ;
        bool rollen;
    };
    // The same length can mean different things: 21 lines are enough for type 4 but not for type
    // 3, which has guide rollers at 30. For type 1 it is 20 against 28. As the lines past 18 are
    // empty, their presence decides here and not their content.
    for (const Fall fall : {Fall{20, 1, false}, Fall{28, 1, true}, Fall{21, 3, false},
                            Fall{30, 3, true}, Fall{21, 4, true}, Fall{12, 1, false}}) {
        SCOPED_TRACE(fall.zeilen);
        datei(fall.zeilen);
        EXPECT_EQ(prüfeführungsrollen(ordner.path(), core::zweiträgerkrantyp(fall.typ)),
                  fall.rollen);
    }
}

}  // namespace
}  // namespace torvel::duo
