/*
 * Feeds small text files to the readers of captions, messages, print texts, list texts and the
 * inifile, and checks the helpers that move controls and change folders. A typical test writes a
 * file into the fixture's folder, passes its path to a reader, and compares the resulting texts
 * and the boxes recorded in dialoge. messagedateisetzen and combodateisetzen choose the file that
 * later lookups use, and drucktextelesen fills the table behind drucktext, so these calls must
 * come before the lookups. Damaged or missing input is expected to give a defined text or a box,
 * while drucktext throws for an index outside its table.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "common/Programmumgebung.h"
#include "common/tests/Testordner.h"
#include "core/SeqText.h"
#include "core/tests/Combofaelle.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Grid.h"

namespace torvel::common {
namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::ScriptedDialogs;
using test::Testordner;

// A window with controls that share design texts, as the caption files meet them.
class Fenster : public platform::Form {
  public:
    Fenster() {
        setCaption("Entwurf");
        // "Start" stands on a label, a button, a check box and a text box, and "Wert" on a label
        // and a text box. A section that reached the wrong kind of control would therefore show up
        // as a changed text.
        addControls({
            {ControlKind::Label, "Label1", "", "Start", 0, 0, 900, 300},
            {ControlKind::CommandButton, "Command1", "", "Start", 0, 400, 900, 300},
            {ControlKind::CheckBox, "Check1", "", "Start", 0, 800, 900, 300},
            {ControlKind::Label, "Label2", "", "Wert", 0, 1200, 900, 300},
            {ControlKind::TextBox, "Text1", "", "Wert", 0, 1600, 900, 300},
            {ControlKind::TextBox, "Text2", "", "Start", 0, 2000, 900, 300},
            {ControlKind::Grid, "Grid1", "", "", 0, 2400, 3000, 900},
            {ControlKind::Grid, "Grid2", "", "", 0, 3400, 3000, 900},
            {ControlKind::DropDownList, "Combo1", "", "", 0, 4400, 900, 300},
        });
        // The prompt repeats the labels' "Start", so one entry of section 2 has to reach both.
        control<QComboBox>("Combo1")->setPlaceholderText("Start");
        control<QLineEdit>("Text2")->setToolTip("Hilfe");
        control<QLabel>("Label2")->setToolTip("Hilfe");
        // The two formats differ by one column, which shows whether a grid is matched by its whole
        // format string or by a part of it.
        control<platform::Grid>("Grid1")->setFormatString("<Nr|Name|Wert");
        control<platform::Grid>("Grid2")->setFormatString("<Nr|Wert");
    }
    // Tries label, then button, then line edit. QAbstractButton covers the command button and the
    // check box alike; a name that is neither label nor button is taken to be a line edit.
    std::string caption(const std::string& name) const {
        if (auto* label = controlIfAny<QLabel>(name)) return label->text().toStdString();
        if (auto* button = controlIfAny<QAbstractButton>(name)) return button->text().toStdString();
        return control<QLineEdit>(name)->text().toStdString();
    }
    std::string tip(const std::string& name) const {
        return control<QWidget>(name)->toolTip().toStdString();
    }
    platform::Grid& grid(const std::string& name) const { return *control<platform::Grid>(name); }
};

class ProgrammumgebungTest : public ::testing::Test {
  protected:
    // Qt needs its application object before the first widget exists, and the windows are built in
    // the test bodies, which run after this.
    void SetUp() override { platform::ensureApplication(); }
    Testordner ordner;
    // Googletest builds a new fixture for each test, so the record of boxes starts afresh and a
    // test can compare the full list.
    ScriptedDialogs dialoge;
};

TEST_F(ProgrammumgebungTest, CaptionFileChangesEveryControlItsRulesNameAndNothingElse) {
    Fenster f;
    // "#n" opens a section and "$" parts the design text from its replacement. "Nirgends$x"
    // matches no control, "0,5" holds a comma inside quotes, and the last entry holds a second
    // "$".
    const auto datei = ordner.schreibe(
        "Fenster.E",
        "#1\r\n\"Entwurf$Design\"\r\n#2\r\n\"Start$Begin\"\r\n#3\r\n\"Nirgends$x\"\r\n"
        "#4\r\n\"<Nr|Name|Wert$No.|Name|Value\"\r\n#5\r\n\"Wert$0,5\"\r\n"
        "#6\r\n\"Hilfe$Help $ more\"\r\n");
    formtextelesen(&f, datei);
    // An entry that matches no control is passed over without a box.
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(f.windowTitle().toStdString(), "Design");
    for (const char* name : {"Label1", "Command1", "Check1"})
        EXPECT_EQ(f.caption(name), "Begin") << name;
    EXPECT_EQ(f.caption("Text2"), "Start");  // a text box has no caption
    EXPECT_EQ(f.control<QComboBox>("Combo1")->placeholderText(), "Begin");  // a list's prompt
    EXPECT_EQ(f.caption("Label2"), "Wert");                                 // a label has no text
    EXPECT_EQ(f.caption("Text1"), "0,5");
    // The first "$" is the separator and later ones belong to the new text: "Hilfe$Help $ more"
    // gives "Help $ more".
    EXPECT_EQ(f.tip("Text2"), "Help $ more");
    EXPECT_EQ(f.tip("Label2"), "Help $ more");
    // The replacement is cut at "|" into the cells of row 0, while FormatString keeps the design
    // value.
    EXPECT_EQ(f.grid("Grid1").TextMatrix(0, 0), "No.");
    EXPECT_EQ(f.grid("Grid1").TextMatrix(0, 1), "Name");
    EXPECT_EQ(f.grid("Grid1").TextMatrix(0, 2), "Value");
    EXPECT_EQ(f.grid("Grid1").FormatString(), "<Nr|Name|Wert");
    // "<Nr|Wert" is not the key of section 4, and section 5 with its key "Wert" does not reach
    // grid headers either.
    EXPECT_EQ(f.grid("Grid2").TextMatrix(0, 1), "Wert");
}

TEST_F(ProgrammumgebungTest, CaptionFileReadingStopsWhereTheMarkersSay) {
    using namespace std::string_literals;
    struct Fall {
        std::string inhalt;
        const char* titel;
        const char* label1;
    };
    // Each case gives the file's content, then the window title and the text of Label1 expected
    // after reading. In the "#22" case a reader that looked at the first digit alone would turn
    // "Begin" into "Go". The garbage case needs the s suffix, because a plain literal would end at
    // its zero byte.
    const Fall fälle[] = {
        {"#2\n\"Start$Begin\"\n", "Entwurf", "Begin"},  // no section 1: caption stays
        {"#1\n\"x$Design\"\n\"Start$Begin\"\n#2\n\"Start$Go\"\n", "Design",
         "Start"},                                                           // second entry ends it
        {"#1\n\"x$Design\"\n#7\n#2\n\"Start$Begin\"\n", "Design", "Start"},  // unknown marker
        {"#2\n\"Start$Begin\"\n#22\n\"Begin$Go\"\n", "Entwurf",
         "Begin"},                                                    // the whole rest is compared
        {"\"Start$Begin\"\n#2\n\"Start$Go\"\n", "Entwurf", "Start"},  // no marker first
        {"", "Entwurf", "Start"},
        {"#", "Entwurf", "Start"},
        {"#1", "Entwurf", "Start"},
        {"#2\n\"Start$Beg", "Entwurf", "Beg"},  // unterminated quote
        {"#2\n\x01\xff\xfe\x00#\x80\x9f\n\"Start$Begin\"\n"s, "Entwurf",
         "Start"},  // garbage without "$"
    };
    for (const Fall& fall : fälle) {
        // Reading replaces the captions in place, so a window used twice would no longer hold the
        // design text "Start" that the next case looks for.
        Fenster f;
        dialoge.clear();
        formtextelesen(&f, ordner.schreibe("Fenster.D", fall.inhalt));
        EXPECT_EQ(f.windowTitle().toStdString(), fall.titel) << fall.inhalt;
        EXPECT_EQ(f.caption("Label1"), fall.label1) << fall.inhalt;
    }
}

TEST_F(ProgrammumgebungTest, EntryWithoutDollarIsReportedAndEndsTheReading) {
    Fenster f;
    const auto datei =
        ordner.schreibe("Fenster.F", "#2\n\"Start$Début\"\nWert ohne Zeichen\n\"Wert$Valeur\"\n");
    formtextelesen(&f, datei);
    // Stops the test here if the count is wrong, since the next check indexes the first box.
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text, "Fehler/Error in " + datei.string() +
                                           "\nDas $-Zeichen fehlt bei \nWert ohne Zeichen");
    EXPECT_EQ(f.caption("Label1"), "Début");
    // "Wert$Valeur" is well formed but comes after the faulty entry, so it is not applied; "Début"
    // from before it stays.
    EXPECT_EQ(f.caption("Label2"), "Wert");
}

TEST_F(ProgrammumgebungTest, MissingCaptionFileShowsAStopBoxAndKeepsTheDesignTexts) {
    Fenster f;
    formtextelesen(&f, ordner / "Fenster.E");
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text,
              "File " + (ordner / "Fenster.E").string() + " fehlt/missing!");
    // Tests the one bit, so the style may carry other flags as well.
    EXPECT_TRUE(dialoge.shown()[0].style & platform::vbCritical);
    EXPECT_EQ(f.windowTitle().toStdString(), "Entwurf");
}

TEST_F(ProgrammumgebungTest, MessagesAreLookedUpByNumberWithTheirErrorTexts) {
    // The numbers are unsorted, 3 occurs twice, and the last record has a negative number and an
    // unquoted text.
    messagedateisetzen(ordner.schreibe(
        "FensterMessages.D",
        "3,\"Zwei; drei\"\r\n1,\"Bitte eine Zahl eingeben\"\r\n3,\"später\"\r\n-2,minus\r\n"));
    // The first record with the number wins, and its ";" comes out as ",".
    EXPECT_EQ(messagetextlesen(3), "Zwei, drei");
    EXPECT_EQ(messagetextlesen(1), "Bitte eine Zahl eingeben");
    EXPECT_EQ(messagetextlesen(-2), "minus");
    // An unknown number yields a text naming that number, so the caller gets something to show
    // instead of an empty string.
    EXPECT_EQ(messagetextlesen(5), "Message-Text fehlt/missing:5");
    EXPECT_EQ(messagetextlesen(-7), "Message-Text fehlt/missing:-7");
    messageausgeben(1);
    // The extra text is appended after one blank: "Zwei, drei" and "/daten/x" become "Zwei, drei
    // /daten/x".
    messagemittextausgeben(3, "/daten/x");
    messageausgeben(9);
    // Exactly three boxes, one per output call: the lookups above returned their texts without
    // showing anything.
    EXPECT_EQ(dialoge.texts(),
              (std::vector<std::string>{"Bitte eine Zahl eingeben", "Zwei, drei /daten/x",
                                        "Message-Text fehlt/missing:9"}));
    // A missing file has its own text, different from that of a missing number.
    messagedateisetzen(ordner / "fehlt");
    EXPECT_EQ(messagetextlesen(1), "Message-File  fehlt/ missing");
    // Data carried over from a system that ignores letter case.
    ordner.schreibe("fenstermessages.f", "1,\"Veuillez saisir un nombre\"\n");
    messagedateisetzen(ordner / "FensterMessages.F");
    EXPECT_EQ(messagetextlesen(1), "Veuillez saisir un nombre");
}

TEST_F(ProgrammumgebungTest, PrintTextsStopAtABadIndexAndKeepWhatWasLoaded) {
    drucktextelesen(ordner.schreibe("FensterPrinttxt.D", "0,\"Seite\"\n7,\"a; b\"\n500,Ende\n"));
    // The second file adds to the table instead of replacing it. Its index -1 ends the reading, so
    // 1 is stored and 2 is not.
    drucktextelesen(
        ordner.schreibe("FensterPrinttxt.E", "1,\"Page\"\n-1,\"davor\"\n2,\"nie\"\n"));
    EXPECT_EQ(drucktext(0), "Seite");
    EXPECT_EQ(drucktext(1), "Page");
    // An index inside the table that no record filled gives an empty text; one outside it, such as
    // 501 or -1, throws.
    EXPECT_EQ(drucktext(2), "");
    EXPECT_EQ(drucktext(7), "a, b");
    EXPECT_EQ(drucktext(500), "Ende");
    EXPECT_THROW(drucktext(501), std::out_of_range);
    EXPECT_THROW(drucktext(-1), std::out_of_range);
    EXPECT_TRUE(dialoge.shown().empty());
    // A missing file shows a box but leaves the loaded texts alone.
    drucktextelesen(ordner / "FensterPrinttxt.F");
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Printtxt-File  fehlt/ missing"});
    EXPECT_EQ(drucktext(0), "Seite");
}

// A text past index 500 is printed as any other: the table grows to the file's highest index.
TEST_F(ProgrammumgebungTest, PrintTextsPastIndex500AreKept) {
    // 32767 is the largest int16_t. The small index 3 after it checks that growing the table does
    // not disturb later records.
    drucktextelesen(ordner.schreibe("FensterPrinttxt.D",
                                    "499,\"vorletzt\"\n501,\"neu\"\n32767,\"Rand\"\n3,drei\n"));
    const std::pair<int, const char*> erwartet[] = {
        {499, "vorletzt"}, {501, "neu"}, {32767, "Rand"}, {3, "drei"}, {1000, ""}};
    for (const auto& [index, text] : erwartet) EXPECT_EQ(drucktext(index), text) << index;
    // One past the highest index loaded, so the table ends exactly there.
    EXPECT_THROW(drucktext(32768), std::out_of_range);
}

// Every shipped message, print and list text is shown as its file writes it: a ";" would turn
// into "," on the way (so no shipped text holds one), and no text shows a blank before a comma.
// Every record of a print-text file reaches the table.
TEST_F(ProgrammumgebungTest, EveryShippedTextIsShownAsWritten) {
    const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    const auto geprüft = [](const std::string& gezeigt, const std::string& geschrieben,
                            const std::string& wo) {
        EXPECT_EQ(gezeigt, geschrieben) << wo;
        EXPECT_EQ(gezeigt.find(" ,"), std::string::npos) << wo << ": " << gezeigt;
    };
    int dateien = 0;
    for (const auto& eintrag : fs::directory_iterator(texte)) {
        const std::string name = eintrag.path().filename().string();
        const bool druck = name.find("Printtxt.") != std::string::npos;
        const bool meldung = name.find("Messages.") != std::string::npos;
        // rfind with position 0 matches at the start of the name only, while the other two kinds
        // are found anywhere in it.
        const bool liste = name.rfind("Combo.", 0) == 0;
        if (!druck && !meldung && !liste) continue;
        ++dateien;
        if (druck) drucktextelesen(eintrag.path());
        if (liste) combodateisetzen(eintrag.path());
        // Reads the same file record by record, which gives the written text to compare with what
        // the lookups return.
        core::SeqReader reader(eintrag.path());
        // Message and print files have no sub-number; theirs stays 0, so the pair is unique by
        // number alone.
        std::set<std::pair<int16_t, int16_t>> gesehen;
        int16_t nummer = 0, unternummer = 0;
        std::string text;
        while (!reader.atEnd()) {
            // The order of the reads is the record layout: number, sub-number for lists, text. A
            // record that cannot be read fails the test instead of ending the loop quietly.
            ASSERT_TRUE(reader.readInt16(nummer) && (!liste || reader.readInt16(unternummer)) &&
                        reader.readField(text))
                << name;
            const std::string wo = name + " " + std::to_string(nummer);
            // The first record of a number is the one a lookup finds.
            if (!gesehen.insert({nummer, unternummer}).second) continue;
            if (druck) geprüft(drucktext(nummer), text, wo);
            if (meldung) geprüft(messagetextlesen(eintrag.path(), nummer), text, wo);
            if (liste) geprüft(combotextlesen(nummer, unternummer), text, wo);
        }
    }
    // Without this the test would also pass if no file name matched.
    EXPECT_GT(dateien, 0);
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(ProgrammumgebungTest, ListTextsAreFoundByNumberAndSubNumber) {
    combodateisetzen(
        ordner.schreibe("Combo.D", "1,1,\"Einträger\"\n1,2,\"Zweiträger; Kasten\"\n2,1,Kran\n"));
    EXPECT_EQ(combotextlesen(1, 2), "Zweiträger, Kasten");
    EXPECT_EQ(combotextlesen(2, 1), "Kran");
    EXPECT_TRUE(dialoge.shown().empty());
    // The result is empty and the box names the number 3, not the sub-number 2.
    EXPECT_EQ(combotextlesen(3, 2), "");
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Combo-Text Nr.3  fehlt/missing"});
    combodateisetzen(ordner / "Combo.E");
    EXPECT_EQ(combotextlesen(1, 1), "");
    EXPECT_EQ(dialoge.texts().back(), "Combotxt-File  fehlt/ missing");
}

TEST_F(ProgrammumgebungTest, ListTextOfGoodCutAndDamagedFiles) {
    using core::test::Combofall;
    const std::string fehlt = "Combo-Text Nr.1  fehlt/missing";
    // An empty meldung means that no box may appear. Numbers beyond 16 bits end in the same
    // "fehlt" box as a cut file, so they must not wrap round to a valid number.
    const struct {
        Combofall fall;
        const char* text;
        std::string meldung;
    } fälle[] = {
        {Combofall::gut, "Ziel", ""},
        {Combofall::abgeschnitten, "", fehlt},
        {Combofall::listeKeineZahl, "", fehlt},
        {Combofall::listeÜber16Bit, "", fehlt},
        {Combofall::nummerÜber16Bit, "", fehlt},
        {Combofall::kommazahl, "Ziel", ""},
        {Combofall::kommaInAnführung, "Ziel, zwei", ""},
        {Combofall::semikolon, "Ziel, zwei", ""},
        {Combofall::leer, "", fehlt},
    };
    for (const auto& f : fälle) {
        const std::string inhalt = core::test::combodatei(f.fall, 1, 2);
        SCOPED_TRACE(inhalt);
        dialoge.clear();
        combodateisetzen(ordner.schreibe("Combo.D", inhalt));
        EXPECT_EQ(combotextlesen(1, 2), f.text);
        EXPECT_EQ(dialoge.texts(), f.meldung.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{f.meldung});
    }
}

// Truncated and garbled files: each reader answers with the texts the system defines.
TEST_F(ProgrammumgebungTest, TruncatedAndGarbledFilesGiveTheDefinedTexts) {
    const std::string dateifehlt = "Message-File  fehlt/ missing";
    // An empty file lacks just the text, but a record that cannot be read gives the answer for a
    // missing file. In the last case this hides the good record 1 behind the oversized number. The
    // explicit length 8 keeps the leading zero byte in the string.
    const struct {
        std::string inhalt;
        std::string message1;
    } fälle[] = {
        {"", "Message-Text fehlt/missing:1"},
        {"1", dateifehlt},
        {"1,\"ohne Ende", "ohne Ende"},
        {std::string("\x00\x01\xff\xfe,\x80\x81\n", 8), dateifehlt},
        {"x,\"Text\"\n", dateifehlt},
        {"2,\"zwei\"\n1", dateifehlt},
        {"99999999,\"zu groß\"\n1,eins\n", dateifehlt},
    };
    for (const auto& fall : fälle) {
        dialoge.clear();
        const auto datei = ordner.schreibe("Kaputt", fall.inhalt);
        messagedateisetzen(datei);
        EXPECT_EQ(messagetextlesen(1), fall.message1) << fall.inhalt;
        combodateisetzen(datei);
        EXPECT_EQ(combotextlesen(1, 1), "");
        drucktextelesen(datei);
        Fenster f;
        formtextelesen(&f, datei);
        EXPECT_EQ(f.caption("Label1"), "Start");
        // The one box comes from the list lookup; the message lookup, the print texts and the
        // caption reading stay silent on all these contents.
        EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Combo-Text Nr.1  fehlt/missing"})
            << fall.inhalt;
    }
}

TEST_F(ProgrammumgebungTest, WideScreenLayoutMovesAndWidensControlsAndWindows) {
    Fenster f;
    f.setFormSize(9000, 6000);
    QWidget* label = f.control<QLabel>("Label1");
    verschiebe1600(label);
    verschiebe800(label);
    verbreitere1600(label);
    verbreitere1600(&f);
    const platform::Control c(label);
    // Both moves add up: 0 + 1600 + 800 = 2400.
    EXPECT_NEAR(c.left(), 2400, 15);
    EXPECT_NEAR(c.width(), 900 + 1600, 15);
    EXPECT_NEAR(f.formWidth(), 9000 + 1600, 15);
    EXPECT_NEAR(f.formHeight(), 6000, 15);
}

TEST_F(ProgrammumgebungTest, DataFolderIsBesideTheProgramsUnlessInifileNamesAnother) {
    // Created before the working folder changes and held to the end of the test, because the
    // current path belongs to the whole process.
    test::Arbeitsordner zurück;
    std::filesystem::create_directories(ordner / "exefiles");
    std::filesystem::current_path(ordner / "exefiles");
    std::filesystem::path basis, daten;
    // Takes no start folder: from "exefiles" as current folder, basis is its parent and daten is
    // "Daten" beside it.
    datenpfadlesen(basis, daten);
    EXPECT_EQ(basis, ordner.pfad());
    EXPECT_EQ(daten, ordner / "Daten");
    // The quotes keep the blank and the comma inside the path, and the line end is not part of it.
    ordner.schreibe("exefiles/inifile", "\"/srv/kran daten, neu\"\r\n");
    datenpfadlesen(basis, daten);
    EXPECT_EQ(daten, std::filesystem::path("/srv/kran daten, neu"));
    // An empty inifile counts as none. daten still holds the path from the call before, so it has
    // to be set anew.
    ordner.schreibe("exefiles/inifile", "");
    datenpfadlesen(basis, daten);
    EXPECT_EQ(daten, ordner / "Daten");
}

TEST_F(ProgrammumgebungTest, ChangingIntoAMissingFolderCreatesItOneLevelDeep) {
    test::Arbeitsordner zurück;
    EXPECT_FALSE(wechsleordner(ordner / "neu", false));
    EXPECT_FALSE(std::filesystem::exists(ordner / "neu"));
    EXPECT_TRUE(wechsleordner(ordner / "neu", true));
    EXPECT_EQ(std::filesystem::current_path(), ordner / "neu");
    // "a" does not exist either, so nothing is entered and the working folder stays "neu".
    EXPECT_FALSE(wechsleordner(ordner / "a" / "b", true));
    EXPECT_EQ(std::filesystem::current_path(), ordner / "neu");
}

// The buttons' texts of a dialog, as a person reads them (mnemonics left out).
QStringList knopftexte(QWidget& dialog) {
    QStringList texte;
    // text() returns a copy, so removing the "&" leaves the button itself unchanged.
    for (auto* knopf : dialog.findChildren<QPushButton*>()) texte << knopf->text().remove(u'&');
    return texte;
}

TEST_F(ProgrammumgebungTest, QtsOwnDialogsSpeakTheLanguageOfTheMessageFile) {
    struct Fall {
        const char* datei;
        const char* abbrechen;
        const char* speichern;
    };
    // qtbase_de / qtbase_fr of Debian's Qt translations; English is Qt's own.
    for (const Fall& f : {Fall{"TORVELMessages.D", "Abbrechen", "Speichern"},
                          Fall{"TORVELMessages.F", "Annuler", "Enregistrer"},
                          Fall{"TORVELMessages.E", "Cancel", "Save"}}) {
        SCOPED_TRACE(f.datei);
        // The test writes no such file; the rounds differ in the letter at the end of the name,
        // and the language has to follow from that.
        messagedateisetzen(std::filesystem::path("TEXTE") / f.datei);
        // The printer choice is an item box, the PDF's name a save chooser.
        QInputDialog drucker;
        drucker.setComboBoxItems({"PDF"});
        drucker.show();  // it makes its buttons when it is first shown
        EXPECT_TRUE(knopftexte(drucker).contains(f.abbrechen))
            << knopftexte(drucker).join("|").toStdString();
        QFileDialog datei;
        // A native chooser would have no QPushButton children for knopftexte to find.
        datei.setOption(QFileDialog::DontUseNativeDialog);
        // In save mode the accept button reads "Save" instead of "Open".
        datei.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList texte = knopftexte(datei);
        EXPECT_TRUE(texte.contains(f.abbrechen)) << texte.join("|").toStdString();
        EXPECT_TRUE(texte.contains(f.speichern)) << texte.join("|").toStdString();
    }
}

}  // namespace
}  // namespace torvel::common
