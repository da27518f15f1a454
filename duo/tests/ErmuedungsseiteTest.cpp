// The structure page of the fatigue tab driven through its controls on the sample
// double-girder project: weld details, the proof list, the sm boxes and their classes, and
// the weld-detail file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "duo/compute/ermuedung/Tragwerksermuedung.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/files/Katzwege.h"
#include "project/pages/Spannungsverlaufseite.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
using test::fertigdatei;
using test::writeBytes;
namespace fs = std::filesystem;

// Message text by its number, so the expectations do not depend on the wording.
std::string T(int16_t n) { return Duoinstallation::text(n); }

// Splits at CR LF and drops an unterminated rest: "a\r\nb\r\nc" gives a and b. A line count taken
// from it therefore also proves that the last line is terminated.
std::vector<std::string> zeilenvon(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(text.substr(a, e - a));
    return z;
}

// Works on a project installation of its own. A test calls öffnen(), which builds the window and
// goes to the page, and then drives the controls through the helpers below.
class Ermuedungsseite_ : public ::testing::Test {
  protected:
    // A project whose fatigue page was never accepted.
    explicit Ermuedungsseite_(const std::string& projekt = "Zweiträger") : inst(projekt) {
        fs::remove(inst.projekt() / "Ermüdungsnahtdaten");
        fs::remove(inst.projekt() / "katzwege");
    }

    // Opens the page as a user would, in a new window; fertig holds the numbers of the parts
    // already accepted. The file has to be written before the window loads. Button 4 comes first
    // because 42 belongs to its group. Messages raised on the way are cleared at the end, so a
    // test that needs them must take these steps itself.
    void öffnen(std::initializer_list<int> fertig = {0, 1, 2, 5, 10}) {
        writeBytes(inst.projekt() / "fertig", fertigdatei(fertig));
        fenster.reset();
        inst.übergeben("Meier, Anna");
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        press(fenster->tastenreihe(4));
        press(fenster->tastenreihe(42));
        inst.dialoge.clear();
    }
    Ermuedungsseite& s() { return fenster->ermüdungsseite(); }
    // Picks the weld by the number stored with its entry, not by its row, since welds that are not
    // offered leave gaps in the list.
    void naht(int g) {
        const int i = s().nahtcombo->findData(g);
        ASSERT_GE(i, 0) << g;
        s().nahtcombo->setCurrentIndex(i);
    }
    // Picks an entry by its stored number. Setting the index in code skips the entering of the
    // box, so textsave is filled first with the text that a refusal would bring back.
    void wahl(QComboBox* liste, int unternummer) {
        textsavesetzen(liste);
        liste->setCurrentIndex(liste->findData(unternummer));
    }
    void textsavesetzen(QComboBox* liste) { s().textsave = liste->currentText().toStdString(); }
    // The weld numbers of the proof list in row order, read from the entries' data and not from
    // their text.
    std::vector<int> nahtliste() {
        std::vector<int> g;
        for (int i = 0; i < s().Nahtliste->count(); ++i)
            g.push_back(s().Nahtliste->item(i)->data(Qt::UserRole).toInt());
        return g;
    }
    // Typed into box i and left.
    void tippen(int i, const std::string& text) { platform::test::enter(s().SmWert[i], text); }
    std::string klasse(int i) { return s().SCombo[i]->currentText().toStdString(); }
    std::string sm(int i) { return s().SmWert[i]->text().toStdString(); }

    // Declared before fenster and so destroyed after it: the window goes while its project folder
    // still exists.
    Duoinstallation inst;
    std::unique_ptr<ZProjekt> fenster;
};

// Entering the page of a project without a weld file copies the default table both into the
// project folder and into the page's memory.
TEST_F(Ermuedungsseite_, NewProjectTakesTheDefaultTableOnEntry) {
    ASSERT_FALSE(fs::exists(inst.projekt() / "Ermüdungsnahtdaten"));
    öffnen();
    EXPECT_FALSE(s().Frame_Ermüdung->isHidden());
    ASSERT_TRUE(fs::exists(inst.projekt() / "Ermüdungsnahtdaten"));
    rules::Nahttabelle vorgabe{}, projekt{};
    ASSERT_TRUE(
        rules::leseNahtdaten(inst.datenbank() / "RegelnZT" / "Ermüdungsnahtdaten", vorgabe));
    ASSERT_TRUE(rules::leseNahtdaten(inst.projekt() / "Ermüdungsnahtdaten", projekt));
    EXPECT_EQ(projekt, vorgabe);
    EXPECT_EQ(s().ermüdungsspeicher, vorgabe);
    // Without the girder's cross-section the tab stays empty with message 63.
    press(fenster->tastenreihe(0));
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
    // öffnen() clears the messages, so just the hidden frame can be checked here; the message
    // itself is checked by the following test.
    öffnen({0, 1, 2, 10});
    EXPECT_TRUE(s().Frame_Ermüdung->isHidden());
}

// Takes the steps of öffnen() by hand, because that helper would clear the message that is
// expected here.
TEST_F(Ermuedungsseite_, SectionMissingGivesMessage63) {
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
    inst.übergeben("Meier, Anna");
    fenster = std::make_unique<ZProjekt>();
    ASSERT_TRUE(fenster->laden());
    inst.dialoge.clear();
    press(fenster->tastenreihe(4));
    press(fenster->tastenreihe(42));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(63)});
    EXPECT_TRUE(s().Frame_Ermüdung->isHidden());
}

TEST_F(Ermuedungsseite_, ChoiceOfPicturesAndTheClickedOnesLists) {
    öffnen();
    s().ermüdungsspeicher = {};  // nothing stored comes back with the weld
    naht(2);
    std::vector<int> tags;
    for (int k = 1; k <= 4; ++k)
        if (!s().Nahtbild[k]->isHidden()) tags.push_back(s().Nahtbild[k]->property("Tag").toInt());
    // The tags step by two because each is also the number of the picture's detail list in
    // Combo.D, and the number after it is that of the condition list: picture 203 reads lists 203
    // and 204.
    EXPECT_EQ(tags, (std::vector<int>{201, 203, 205}));
    // The tolerance of 15 twips is one pixel at 96 dpi, as 1440 / 96 = 15.
    for (int k = 2; k <= 3; ++k)  // 100 twips apart, to the pixel
        EXPECT_NEAR(
            platform::pixelsToTwips(s().Nahtbild[k]->x()),
            platform::pixelsToTwips(s().Nahtbild[k - 1]->x() + s().Nahtbild[k - 1]->width()) + 100,
            15);
    // With several pictures none is chosen in advance, so the details stay hidden until one is
    // clicked. A weld with one picture, such as 5, is framed at once.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(s().Nahtbildgerahmt(k)) << k;
    EXPECT_FALSE(s().Ermüdungslabel1(6)->isHidden());
    EXPECT_TRUE(s().NahtdetailsCombo->isHidden());

    press(s().Nahtbild[2]);
    EXPECT_EQ(s().nahtbildindex, 203);
    EXPECT_EQ(s().NahtdetailsCombo->count(), 2);
    EXPECT_EQ(s().NahtdetailsCombo->itemText(0).toStdString(), "71: Stumpfnaht auf Badsicherung");
    EXPECT_EQ(s().NahtbedingungenCombo->count(), 3);
    EXPECT_FALSE(s().NahtbedingungenCombo->isHidden());
    EXPECT_FALSE(s().Nahtbildgerahmt(1));
    EXPECT_TRUE(s().Nahtbildgerahmt(2));
    EXPECT_FALSE(s().Nahtbildgerahmt(3));
    EXPECT_TRUE(s().change1);

    // Another weld while the detail holds untaken changes: message 56, the weld stays.
    s().textsave = s().nahtcombo->currentText().toStdString();
    inst.dialoge.clear();
    naht(5);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(56)});
    EXPECT_EQ(s().nahtcombo->currentData().toInt(), 2);
    // The added entry makes sure that there is a row 0 to choose. Choosing a row is refused like
    // choosing another weld, and the list goes back to no current row.
    s().Nahtliste->addItem(QStringLiteral("x"));
    s().Nahtliste->setCurrentRow(0);
    EXPECT_EQ(inst.dialoge.texts().back(), T(56));
    EXPECT_EQ(s().Nahtliste->currentRow(), -1);
}

// The welds (list 10), accesses (11) and hazards (12), and a clicked picture's details and
// conditions, up to the first record of the Combo file that cannot be read whole.
TEST_F(Ermuedungsseite_, ItsListsAreTheComboFilesListsUpToTheFirstDamagedRecord) {
    const fs::path combo = inst.daten() / "TEXTE" / "Combo.D";
    // Kept so that the second loop can put the delivered file back before it opens the page.
    const std::string geliefert = bytesOf(combo);
    // Maps a list number of the Combo file to the box that shows it; 204 is the remaining case.
    const auto liste = [this](int nummer) {
        return nummer == 10    ? s().nahtcombo
               : nummer == 11  ? s().tabelle9Combo[0]
               : nummer == 12  ? s().tabelle9Combo[1]
               : nummer == 203 ? s().NahtdetailsCombo
                               : s().NahtbedingungenCombo;
    };
    // These three lists are filled when the page opens, so the file is damaged before öffnen().
    for (int nummer : {10, 11, 12}) {
        for (const platform::test::Combofall& fall : platform::test::combofälle(nummer, 1, 2, 9)) {
            SCOPED_TRACE(std::to_string(nummer) + ": " + fall.name);
            writeBytes(combo, fall.inhalt);
            öffnen();
            EXPECT_EQ(platform::test::listeninhalt(*liste(nummer)), fall.erwartet);
        }
    }
    // These two lists are filled by the click on a picture. The page and weld 2 therefore need the
    // good file first, and the damage comes just before the click.
    for (int nummer : {203, 204}) {
        for (const platform::test::Combofall& fall : platform::test::combofälle(nummer, 1, 2, 9)) {
            SCOPED_TRACE(std::to_string(nummer) + ": " + fall.name);
            writeBytes(combo, geliefert);
            öffnen();
            s().ermüdungsspeicher = {};
            naht(2);
            writeBytes(combo, fall.inhalt);
            // The second picture is the one tagged 203, which makes lists 203 and 204 the ones
            // read.
            press(s().Nahtbild[2]);
            EXPECT_EQ(platform::test::listeninhalt(*liste(nummer)), fall.erwartet);
        }
    }
}

// The chosen condition moves the detail's category by whole steps of the series 63, 71, 80, 90:
// from 71, "-1NC" leads to 63 and "1NC" to 80.
TEST_F(Ermuedungsseite_, ConditionShiftsTheCategoryAlongTheSeries) {
    öffnen();
    s().ermüdungsspeicher = {};
    naht(5);
    // Weld 5 has a single picture, so it is framed and its details are offered without a click.
    EXPECT_TRUE(s().Nahtbildgerahmt(1));
    EXPECT_EQ(s().nahtbildindex, 501);
    wahl(s().NahtdetailsCombo, 2);                               // "71: ..."
    EXPECT_EQ(s().Deltasigmawert->text().toStdString(), " 71");  // first condition: 0NC
    wahl(s().NahtbedingungenCombo, 3);                           // "-1NC: ..."
    EXPECT_EQ(s().Deltasigmawert->text().toStdString(), " 63");
    wahl(s().NahtbedingungenCombo, 2);  // "1NC: ..."
    EXPECT_EQ(s().Deltasigmawert->text().toStdString(), " 80");
    // Detail 13 is the shear detail with m 5; detail 1 brings "Ds" and m 3 back.
    s().change1 = false;
    naht(13);
    EXPECT_EQ(s().DeltasigmaLabel(0)->text(), QString::fromUtf8("Δτ"));
    EXPECT_EQ(s().mWert->text().toStdString(), " 5");
    naht(1);
    EXPECT_EQ(s().DeltasigmaLabel(0)->text(), QString::fromUtf8("Δσ"));
    EXPECT_EQ(s().mWert->text().toStdString(), " 3");
}

// A weld has one row in the proof list and one line in the table. Taking it over again replaces
// both, and deleting zeroes just the columns that carry the proof.
TEST_F(Ermuedungsseite_, TakeOverUpdatesItsRowAndDeleteZeroesColumnsOneToFour) {
    öffnen();
    // The default details have to leave both the table and the list, or they would stand beside
    // weld 5 in the row checks.
    s().ermüdungsspeicher = {};
    s().Nahtliste->clear();
    const auto übernahme = [this](int variante, int bedingung) {
        naht(5);
        wahl(s().NahtdetailsCombo, variante);
        wahl(s().NahtbedingungenCombo, bedingung);
        s().tabelle9Combo[0]->setCurrentIndex(1);
        press(s().Ermüdungscommand2[0]);
    };
    übernahme(2, 1);
    EXPECT_EQ(nahtliste(), std::vector<int>{5});
    // A reference into the page's table: the checks after the second take-over and after the
    // deletion read the changed values through it.
    const auto& z = s().ermüdungsspeicher[5];
    // Column 1 is the category, 2 the exponent m, 3 the partial factor, 6 the picture, 7 the
    // variant and 8 the condition; index 0 is left out.
    EXPECT_EQ((std::array<float, 8>{z[1], z[2], z[3], z[4], z[5], z[6], z[7], z[8]}),
              (std::array<float, 8>{71, 3, 1.2f, 1, 0, 501, 2, 1}));
    // Taking over empties the inputs, so the next weld starts without a pending change.
    EXPECT_TRUE(s().NahtdetailsCombo->isHidden());
    EXPECT_EQ(s().nahtcombo->currentIndex(), -1);

    übernahme(1, 2);  // 80 one step up: 90
    // Still one entry: the second take-over of weld 5 changes its row and adds none.
    EXPECT_EQ(nahtliste(), std::vector<int>{5});
    EXPECT_FLOAT_EQ(s().ermüdungsspeicher[5][1], 90);
    EXPECT_FLOAT_EQ(s().ermüdungsspeicher[5][7], 1);

    // The stored values come back with the weld; "Löschen" then removes it.
    s().Nahtliste->setCurrentRow(0);
    EXPECT_EQ(s().nahtcombo->currentData().toInt(), 5);
    EXPECT_EQ(s().Deltasigmawert->text().toStdString(), " 90");
    EXPECT_EQ(s().gammamfwert->text().toStdString(), " 1.2");
    press(s().Ermüdungscommand2[1]);
    EXPECT_TRUE(nahtliste().empty());
    EXPECT_EQ((std::array<float, 4>{z[1], z[2], z[3], z[4]}), (std::array<float, 4>{}));
    // Columns 5 to 8 keep the last choice: picture 501, variant 1, condition 2.
    EXPECT_EQ((std::array<float, 4>{z[5], z[6], z[7], z[8]}), (std::array<float, 4>{0, 501, 1, 2}));
    EXPECT_EQ(s().gammamfwert->text().toStdString(), "1.15");

    // Without a weld, or without a variant: messages 64 and 65.
    inst.dialoge.clear();
    // No weld is current after the deletion, which gives 64. Weld 5 then brings back no variant,
    // although columns 7 and 8 still hold one, and that gives 65.
    press(s().Ermüdungscommand2[0]);
    naht(5);
    press(s().Ermüdungscommand2[0]);
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(64), T(65)}));
}

// Deleting the first of the default details leaves no entry current: a click on the one now
// first brings its values back, so the list can be emptied entry by entry.
TEST_F(Ermuedungsseite_, AfterDeleteAClickOnTheNextEntryBringsItBack) {
    öffnen();
    // The rows are clicked with the mouse below, which needs a visible window.
    fenster->show();
    ASSERT_GE(s().Nahtliste->count(), 2);
    for (int übrig = s().Nahtliste->count(); übrig > 0; --übrig) {
        // Read before the click, as the expected number of the weld that the click must bring
        // back.
        const int g = s().Nahtliste->item(0)->data(Qt::UserRole).toInt();
        bedienung::pickRow(s().Nahtliste, 0);
        ASSERT_EQ(s().nahtcombo->currentData().toInt(), g);
        ASSERT_EQ(common::textzuzahl(s().Deltasigmawert->text()), s().ermüdungsspeicher[g][1]);
        press(s().Ermüdungscommand2[1]);
        EXPECT_EQ(s().Nahtliste->count(), übrig - 1);
        // If the deletion left the new first row current, a click on it would change no row and
        // the list would send no signal, so its values would not come back.
        EXPECT_EQ(s().Nahtliste->currentRow(), -1);
        EXPECT_EQ(s().nahtcombo->currentIndex(), -1);
    }
    // Choosing a stored entry must not count as an untaken change, or the next click would end in
    // message 56.
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
}

TEST_F(Ermuedungsseite_, GammaMfByAccessAndHazard) {
    öffnen();
    s().tabelle9Combo[0]->setCurrentIndex(1);
    s().tabelle9Combo[1]->setCurrentIndex(2);
    EXPECT_EQ(s().gammamfwert->text().toStdString(), "1.05");
    // Access 2 does not go with hazard 2. The refusal sets both boxes to their first entry, not
    // just the one touched, and the factor follows to 1.15.
    s().tabelle9Combo[0]->setCurrentIndex(2);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(2)});
    EXPECT_EQ(s().tabelle9Combo[0]->currentIndex(), 0);
    EXPECT_EQ(s().tabelle9Combo[1]->currentIndex(), 0);
    EXPECT_EQ(s().gammamfwert->text().toStdString(), "1.15");
}

TEST_F(Ermuedungsseite_, TypedSmGetsTheClassOfTheTableAndRefusalsRestore) {
    öffnen();
    struct Fall {
        std::string text, wert, klasse;
    };
    const Fall fälle[] = {{"0.002", "0.002", "S02"}, {"0,0021", "0.0021", "S01"},
                          {"0.032", "0.032", "S2"},  {"0.0321", "0.0321", "S3"},
                          {"0.125", "0.125", "S4"},  {"2", "2", "S8"},
                          {"2.001", "2.001", "S9"}};
    for (const Fall& f : fälle) {
        tippen(2, f.text);
        EXPECT_EQ(sm(2), f.wert);
        EXPECT_EQ(klasse(2), f.klasse) << f.text;
    }
    inst.dialoge.clear();
    // Zero is refused and the last accepted text, 2.001, comes back with its class.
    tippen(2, "0");
    EXPECT_EQ(sm(2), "2.001");
    EXPECT_EQ(klasse(2), "S9");
    tippen(2, "9");
    EXPECT_EQ(klasse(2), "S9");
    EXPECT_EQ(sm(2), "9");
    // A text that is no number brings back the 9, which was accepted just before.
    tippen(2, "1.2.3");
    EXPECT_EQ(sm(2), "9");
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(12), T(76), T(1)}));

    // A class picked gives its bound.
    s().SCombo[1]->setCurrentText(QStringLiteral("S4"));
    EXPECT_EQ(sm(1), "0.125");
    s().SCombo[1]->setCurrentText(QStringLiteral("S02"));
    EXPECT_EQ(sm(1), "0.002");
}

// A class chosen by hand would contradict a stored stress history, so the page asks first. "No"
// keeps the file and the old class, "Yes" deletes the file and takes the new bound.
TEST_F(Ermuedungsseite_, ClassChoiceWithAStressHistoryAsksFirst) {
    öffnen();
    fenster->show();
    tippen(3, "0.05");
    // A stored history with one motion.
    project::Katzwege wege;
    // Stored by columns: four lists of texts with one entry per motion each, so this is one motion
    // of four values.
    wege.kombinationen[0] = {{{"3000"}, {"15000"}, {"3000"}, {"60"}}};
    ASSERT_TRUE(project::schreibeKatzwege(inst.projekt() / "katzwege", wege));
    // The answer has to be queued beforehand, because the question comes up while the choice is
    // being made.
    inst.dialoge.queueAnswer(platform::vbNo);
    // Refused: the list goes back to its class.
    (void)platform::test::choose(s().SCombo[3], QStringLiteral("S5"));
    EXPECT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_EQ(klasse(3), "S3");
    // The typed 0.05 stays as well. Had the page set the list back by way of its class, the box
    // would show the bound of S3 instead.
    EXPECT_EQ(sm(3), "0.05");
    // The flag must be down again once the list has been set back.
    EXPECT_FALSE(fenster->z.noentry);
    EXPECT_TRUE(fs::exists(inst.projekt() / "katzwege"));

    // The same choice again, now with consent: S5 brings its bound 0.25.
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::choose(s().SCombo[3], "S5");
    EXPECT_EQ(sm(3), "0.25");
    EXPECT_FALSE(fs::exists(inst.projekt() / "katzwege"));
}

// For a typed value the question comes on entering the box, before a character is lost or changed.
TEST_F(Ermuedungsseite_, SmBoxWithAStressHistoryAsksBeforeItIsTyped) {
    öffnen();
    project::Katzwege wege;
    wege.kombinationen[0] = {{{"2500"}, {"9000"}, {"2500"}, {"10"}}};
    ASSERT_TRUE(project::schreibeKatzwege(inst.projekt() / "katzwege", wege));
    // The file was written after the page opened, so the page has to read it again to hold the
    // motion.
    s().spannungsverlauf().katzwegelesen();
    inst.dialoge.queueAnswer(platform::vbNo);
    platform::test::focusByClick(s().SmWert[2]);
    EXPECT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_TRUE(fs::exists(inst.projekt() / "katzwege"));
    EXPECT_FALSE(fenster->z.noentry);
    // "No" keeps the motion in the page's memory too, not just the file.
    EXPECT_EQ(s().spannungsverlauf().fahrten()[0].size(), 1u);

    // The focus has to leave the box first; a click into a box that already has it would not enter
    // it again, and no question would come.
    platform::test::moveFocusTo(fenster->Übernehmen);
    inst.dialoge.queueAnswer(platform::vbYes);
    platform::test::focusByClick(s().SmWert[2]);
    EXPECT_FALSE(fs::exists(inst.projekt() / "katzwege"));
    // File and memory have to be emptied together, or the page would go on showing motions that
    // are no longer stored.
    EXPECT_TRUE(s().spannungsverlauf().fahrten()[0].empty());
    s().SmWert[2]->selectAll();
    platform::test::typeText(s().SmWert[2], "0.2");
    // The class follows when the box is left: 0.2 lies above the 0.125 of S4 and within the 0.25
    // of S5.
    platform::test::leaveWithTab();
    EXPECT_EQ(klasse(2), "S5");
}

// Results are written into the boxes by code, so the text saved on entering a box may belong to a
// different box. A result that is not taken must leave its box as it was.
TEST_F(Ermuedungsseite_, ComputedValuesNeverTakeAnotherBoxsText) {
    öffnen();
    tippen(1, "0.05");
    tippen(3, "0.3");
    // The text of box 2 is what a refusal would bring back.
    platform::test::focusByClick(s().SmWert[2]);
    inst.dialoge.clear();
    project::Ermuedungsergebnis e;
    // One value per box: zero for box 1 and none for box 3, which both keep their typed text, and
    // 0.1 for box 2, which is class S4.
    e.sm = {0.0f, 0.1f, std::nullopt};
    s().smwerteübernehmen(e);
    EXPECT_EQ(sm(1), "0.05");
    EXPECT_EQ(klasse(1), "S3");
    EXPECT_EQ(sm(2), "0.100000");
    EXPECT_EQ(klasse(2), "S4");
    EXPECT_EQ(sm(3), "0.3");
    EXPECT_EQ(klasse(3), "S6");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(302)});

    // A zero crane speed or span stops the computation with its message.
    project::Ermuedungseingaben ein;
    ein.span = 20000;
    ein.kv = ein.kh = 1;
    ein.fahrten[0] = {{2500, 9000, 2500, 10}};
    ein.vmax = 0;
    ein.vmaxka = 0.5f;
    inst.dialoge.clear();
    s().smwerteübernehmen(project::rechnetragwerksmwerte(ein));
    // The speed is made valid again; now the span is the one zero value.
    ein.vmax = 1;
    ein.span = 0;
    s().smwerteübernehmen(project::rechnetragwerksmwerte(ein));
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(300), T(301)}));
    // A stopped computation brings no values, so the earlier result stays in the box.
    EXPECT_EQ(sm(2), "0.100000");
}

// Fixes the layout of the weld file line by line and then checks that the page reads the same
// values back.
TEST_F(Ermuedungsseite_, WeldFileByteExactAndBack) {
    öffnen();
    s().ermüdungsspeicher = {};
    // Nine values, of which index 0 is not written; the file takes columns 1 to 8.
    s().ermüdungsspeicher[5] = {0, 71, 3, 1.15f, 1, 0, 501, 2, 0};
    s().SmWert[1]->setText(QStringLiteral("0,016"));
    s().SmWert[2]->setText(QStringLiteral("0.05"));
    s().SmWert[3]->clear();
    ASSERT_TRUE(s().ermüdungsnahtdatenschreiben());
    const std::vector<std::string> z = zeilenvon(bytesOf(inst.projekt() / "Ermüdungsnahtdaten"));
    // Four head lines, 30 welds with 8 values each and three sm values: 4 + 240 + 3 = 247.
    ASSERT_EQ(z.size(), 247u);
    EXPECT_EQ(z[0], "Meier?? Anna");
    EXPECT_EQ(z[1], common::heute());
    EXPECT_EQ(z[2], " 30 ");
    EXPECT_EQ(z[3], " 8 ");
    // Weld 5 begins at 4 + (5 - 1) * 8 = 36 and ends before 44.
    const std::vector<std::string> zeile5(z.begin() + 36, z.begin() + 44);
    EXPECT_EQ(zeile5,
              (std::vector<std::string>{" 71", " 3", " 1.15", " 1", " 0", " 501", " 2", " 0"}));
    for (int i = 4; i < 244; ++i)
        if (i < 36 || i >= 44) {
            EXPECT_EQ(z[i], " 0") << i + 1;
        }
    // The sm values are written with a decimal point even when typed with a comma, and an empty
    // box as 0.
    EXPECT_EQ((std::vector<std::string>(z.begin() + 244, z.end())),
              (std::vector<std::string>{"0.016", "0.05", "0"}));

    // Read back by the tab's entry.
    fenster->z.change = false;
    press(fenster->tastenreihe(0));
    press(fenster->tastenreihe(4));
    press(fenster->tastenreihe(42));
    EXPECT_EQ(nahtliste(), std::vector<int>{5});
    EXPECT_EQ(fenster->namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(sm(1), "0.016");
    EXPECT_EQ(klasse(1), "S1");
    // The 0 written for the empty box comes back as 0.002, the bound of S02.
    EXPECT_EQ(sm(3), "0.002");

    // A folder that cannot take the file: message 102, false.
    const fs::path vorher = fenster->z.pathakt;
    // The folder does not exist, so the file cannot be created there.
    fenster->z.pathakt = vorher / "fehlt";
    inst.dialoge.clear();
    EXPECT_FALSE(s().ermüdungsnahtdatenschreiben());
    EXPECT_EQ(inst.dialoge.texts(),
              std::vector<std::string>{T(102) + " " +
                                       (fenster->z.pathakt / "Ermüdungsnahtdaten").string()});
    // The window goes back to the real project folder before the fixture is torn down.
    fenster->z.pathakt = vorher;
}

// The limit itself already gives the message: 1.19 passes silently, 1.2 does not.
TEST_F(Ermuedungsseite_, RiskCoefficientFromOnePointTwoGivesMessage177) {
    const std::string basis = bytesOf(inst.projekt() / "Basisdaten");
    for (const auto& [risiko, meldung] :
         std::vector<std::pair<std::string, bool>>{{"1.19", false}, {"1.2", true}}) {
        // Each round starts from the original lines, so just this one value differs.
        std::vector<std::string> z = zeilenvon(basis);
        z[11] = risiko;  // base value 7
        std::string text;
        for (const auto& zeile : z) text += zeile + "\r\n";
        writeBytes(inst.projekt() / "Basisdaten", text);
        öffnen();
        // Leaves the tab that öffnen() entered, so that entering it anew raises the message after
        // the list was cleared.
        press(fenster->tastenreihe(0));
        inst.dialoge.clear();
        press(fenster->tastenreihe(4));
        EXPECT_EQ(inst.dialoge.wasShown(T(177)), meldung) << risiko;
        // "Tragwerk" below "Ermüdung", "Räder" below "Ausgeben".
        EXPECT_EQ(fenster->tastenreihe(42)->x(), fenster->tastenreihe(4)->x());
        EXPECT_EQ(fenster->tastenreihe(41)->x(), fenster->tastenreihe(6)->x());
    }
}

// The stress history lies over the page and shares its two buttons: while it is open, accept and
// discard act on it alone, and the page itself needs a second press.
TEST_F(Ermuedungsseite_, AcceptWritesBothFilesAndDiscardClosesTheStressHistoryOnly) {
    öffnen();
    project::Spannungsverlaufseite& sv = s().spannungsverlauf();
    press(s().Ermüdungscommand1);
    ASSERT_TRUE(sv.sichtbar());
    // Discard closes the stress history only; the page stays.
    press(fenster->Verwerfen);
    EXPECT_FALSE(sv.sichtbar());
    EXPECT_FALSE(s().Frame_Ermüdung->isHidden());
    EXPECT_FALSE(fenster->Frame_Übernahme->isHidden());

    press(s().Ermüdungscommand1);
    // The path runs from the lower limit to the upper one and back, taken from the page's own
    // limits so that the input is accepted whatever the sample's geometry.
    sv.Katzkoordinaten[0]->setText(QString::number(static_cast<int>(sv.katzgrenzen[0].unten)));
    sv.Katzkoordinaten[1]->setText(QString::number(static_cast<int>(sv.katzgrenzen[0].oben)));
    sv.Katzkoordinaten[2]->setText(sv.Katzkoordinaten[0]->text());
    sv.Katzkoordinaten[3]->setText(QStringLiteral("10"));
    inst.dialoge.clear();
    press(fenster->Übernehmen);
    // The stress history is written, the page stays open with its change.
    EXPECT_TRUE(fs::exists(inst.projekt() / "katzwege"));
    EXPECT_FALSE(sv.sichtbar());
    EXPECT_FALSE(s().Frame_Ermüdung->isHidden());
    // Accepting the stress history leaves the page itself unaccepted.
    EXPECT_TRUE(fenster->z.change);
    // Leaving with the change is refused.
    inst.dialoge.clear();
    press(fenster->tastenreihe(0));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(9)});

    // The file exists from the entry of the page; with it removed, its return proves that the
    // second press wrote it.
    fs::remove(inst.projekt() / "Ermüdungsnahtdaten");
    press(fenster->Übernehmen);
    EXPECT_TRUE(s().Frame_Ermüdung->isHidden());
    EXPECT_TRUE(fs::exists(inst.projekt() / "Ermüdungsnahtdaten"));
    const auto wege = project::leseKatzwege(inst.projekt() / "katzwege");
    ASSERT_TRUE(wege);
    // Index 3 is the fourth column, which holds the 10 typed into the last box.
    EXPECT_EQ(wege->kombinationen[0][3], std::vector<std::string>{"10"});

    // "Rechne" before the drives are accepted: message 21.
    öffnen({0, 2, 5, 10});
    press(s().Ermüdungscommand1);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(21)});
    EXPECT_FALSE(s().spannungsverlauf().sichtbar());
}

// Calls the collecting of the inputs directly, without the page: a missing record gives a message
// number and no inputs.
TEST_F(Ermuedungsseite_, MissingRecordsStopTheInputsWithTheirMessage) {
    Tragwerksauftrag a;
    a.pathakt = inst.projekt();
    a.pathtext = inst.daten() / "TEXTE";
    a.krantyp = core::Krantyp::zweiträger;
    a.span = 18000;
    a.fahrten[0] = {{2000, 9000, 2000, 10}};
    const Datenbankordner db(inst.datenbank());
    fs::remove(inst.projekt() / "Girder");
    EXPECT_EQ(tragwerkseingaben(a, db).meldung, 100);  // no girder file
    // The girder file is still missing, yet 21 is reported and not 100: this record is looked up
    // first.
    fs::remove(db.pathdbZkt2 / "ZKT2 450x300");
    const Tragwerkslesung l = tragwerkseingaben(a, db);
    EXPECT_EQ(l.meldung, 21);
    EXPECT_FALSE(l.eingaben);
}

// The shipped sample holds the fatigue files as the page writes them: the girder details 1
// to 3, the connection details 13 to 16 and the bolts (30), and one trolley path.
TEST_F(Ermuedungsseite_, ShippedFatigueFilesAreTheOnesThePageWrites) {
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    öffnen({0, 1, 2, 4, 5, 10});
    // Clears the default details that the page loaded, so the table holds just the welds taken
    // over here.
    s().Nahtliste->clear();
    s().ermüdungsspeicher = {};
    for (const int g : {1, 2, 3, 13, 14, 15, 16, 30}) {
        naht(g);
        // Details with several pictures: the first one is clicked.
        if (s().NahtdetailsCombo->isHidden()) press(s().Nahtbild[1]);
        wahl(s().NahtdetailsCombo, 1);
        // Some variants have no conditions; their list is empty and there is nothing to choose.
        if (s().NahtbedingungenCombo->count() > 0) wahl(s().NahtbedingungenCombo, 1);
        press(s().Ermüdungscommand2[0]);
    }
    EXPECT_EQ(nahtliste(), (std::vector<int>{1, 2, 3, 13, 14, 15, 16, 30}));
    project::Spannungsverlaufseite& sv = s().spannungsverlauf();
    press(s().Ermüdungscommand1);
    ASSERT_TRUE(sv.sichtbar());
    sv.Katzkoordinaten[0]->setText(QString::number(static_cast<int>(sv.katzgrenzen[0].unten)));
    sv.Katzkoordinaten[1]->setText(QString::number(static_cast<int>(sv.katzgrenzen[0].oben)));
    sv.Katzkoordinaten[2]->setText(sv.Katzkoordinaten[0]->text());
    sv.Katzkoordinaten[3]->setText(QStringLiteral("40"));
    // The first press accepts the stress history, the second the page, so both files are written.
    press(fenster->Übernehmen);
    press(fenster->Übernehmen);
    // A message here would mean that an input was refused; its text is reported as the failure.
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    for (const char* datei : {"Ermüdungsnahtdaten", "katzwege"}) {
        ASSERT_TRUE(fs::exists(inst.projekt() / datei)) << datei;
        // Cuts the first two lines, the name and the date, which depend on who writes the file and
        // when.
        const auto ohnekopf = [](const std::string& t) {
            return t.substr(t.find("\r\n", t.find("\r\n") + 2) + 2);
        };
        EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / datei)), ohnekopf(bytesOf(beispiel / datei)))
            << datei;
    }
}

TEST(Tragwerksermuedung, SectionCodeAndOfferedWelds) {
    // The last argument wins unless it is 0: 103 with 12 gives 12, 103 with 0 stays 103.
    EXPECT_EQ(qtypbestimmen(core::Krantyp::zweiträger, 103, 12).wert(), 12);
    EXPECT_EQ(qtypbestimmen(core::Krantyp::zweiträger, 103, 0).wert(), 103);
    EXPECT_EQ(qtypbestimmen(core::Krantyp::zweiträger, 0, 0).wert(), 0);
    EXPECT_EQ(qtypbestimmen(core::Krantyp::zweiträger, 12, 14).wert(), 14);
    EXPECT_EQ(qtypbestimmen(core::Krantyp::zweiträgerHängekran, 102, 103).wert(), 103);
    // One combination of crane type, section code and connection, with the welds that must not be
    // offered for it.
    struct Fall {
        int16_t krantyp, qtyp, anschluss;
        std::vector<int> nie;
    };
    // Weld 23 is missing in every row. Sections 102 and 103 rule out a common group, and crane
    // type 3 with connection 1 adds 13, 14, 15 and 17 to it.
    const Fall fälle[] = {
        {1, 12, 0, {7, 23}},
        {2, 103, 0, {1, 3, 4, 5, 6, 7, 9, 11, 12, 18, 19, 20, 23}},
        {4, 12, 1, {13, 14, 15, 23}},
        {3, 12, 1, {3, 13, 14, 15, 17, 23}},
        {3, 102, 1, {1, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 23}},
    };
    for (const Fall& f : fälle) {
        // Collecting all refused numbers from 1 to 30 also catches a weld that is refused by
        // mistake.
        std::vector<int> nie;
        for (int g = 1; g <= 30; ++g)
            if (!nahtangeboten(core::zweiträgerkrantyp(f.krantyp), f.qtyp, f.anschluss, g))
                nie.push_back(g);
        EXPECT_EQ(nie, f.nie) << f.krantyp << " " << f.qtyp;
    }
}

// The same steps on the sample project of a double-girder suspension crane.
class Ermuedungsseite_HaengeZ : public Ermuedungsseite_ {
  protected:
    Ermuedungsseite_HaengeZ() : Ermuedungsseite_("HängeZ") {}
};

TEST_F(Ermuedungsseite_HaengeZ, CraneType3NeverOffersItsMissingWelds) {
    öffnen();
    // Makes sure that the sample really is of crane type 3, since the expected gaps depend on it.
    ASSERT_EQ(fenster->z.krantyp, core::Krantyp::zweiträgerHängekran);
    std::vector<int> angeboten;
    for (int i = 0; i < s().nahtcombo->count(); ++i)
        angeboten.push_back(s().nahtcombo->itemData(i).toInt());
    // An empty list would pass the check below without proving anything.
    EXPECT_FALSE(angeboten.empty());
    for (int g : {3, 13, 14, 15, 17, 23})
        EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), g), 0) << g;
}

TEST_F(Ermuedungsseite_, PagesFitInEveryLanguage) {
    // Texts differ in length between the languages. The window is built here and not by öffnen(),
    // which takes no language.
    for (const char* sprache : {"D", "E", "F"}) {
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 5, 10}));
        fenster.reset();
        inst.übergeben("Meier, Anna", sprache);
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        press(fenster->tastenreihe(4));
        press(fenster->tastenreihe(42));
        naht(5);
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache;
        project::Spannungsverlaufseite& sv = s().spannungsverlauf();
        // Opens the stress history over the page, whose layout was checked just before.
        ASSERT_TRUE(sv.spannungsverlaufstart(0));
        const QString mitte = QString::number(
            static_cast<int>((sv.katzgrenzen[0].unten + sv.katzgrenzen[0].oben) / 2));
        // Two results to lay out: a half path with a whole number, and the full path with a
        // decimal comma.
        for (const QString& n : {QStringLiteral("12"), QStringLiteral("3,5")}) {
            sv.Katzkoordinaten[0]->setText(
                QString::number(static_cast<int>(sv.katzgrenzen[0].unten)));
            sv.Katzkoordinaten[1]->setText(
                n == "12" ? mitte : QString::number(static_cast<int>(sv.katzgrenzen[0].oben)));
            sv.Katzkoordinaten[2]->setText(sv.Katzkoordinaten[0]->text());
            sv.Katzkoordinaten[3]->setText(n);
            press(sv.SpannungsverlaufCommand);
            // A refused input would leave no result on the page, and the layout check would then
            // miss it.
            ASSERT_TRUE(sv.spannungsverlaufok) << inst.dialoge.texts().back();
        }
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache;
        // Pictures are written just when the environment variable names a folder; otherwise the
        // block is skipped.
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
            // The stress history is hidden for the picture of the page beneath and shown again for
            // its own.
            s().spannungsverlauf().Frame_Spannungsverlauf->hide();
            fenster->grab().save(
                QString::fromStdString(std::string(ordner) + "/ermuedung_" + sprache + ".png"));
            s().spannungsverlauf().Frame_Spannungsverlauf->show();
            fenster->grab().save(
                QString::fromStdString(std::string(ordner) + "/spannung_" + sprache + ".png"));
        }
        // The inputs were made for the layout alone and are dropped without being accepted.
        fenster->z.change = false;
        fenster->hide();
    }
}

}  // namespace
}  // namespace torvel::duo
