// The wheels and rails window opened from the main window's tabs 12 and 13 on the sample
// project: defaults, the accept checks, refused input, the tab and close questions, the
// trolley defaults from the girder, equal-named trolleys and the files written.
#include <gtest/gtest.h>

#include <map>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include "common/Programmumgebung.h"
#include "duo/pages/Radschienenfenster.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;
using test::zeilen;
namespace fs = std::filesystem;

std::string T(int16_t n) { return Duoinstallation::text(n); }

// Counts line feeds, so a last line without a line end would not be counted. The 20 expected for
// Kranrad and the 36 for Katzrad are finished lines.
int zeilenzahl(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The sample double-girder project: type 1, wheel flanges, one trolley "ZK 20t".
class RadschienenfensterTest : public ::testing::Test {
  protected:
    // Declared before f on purpose of lifetime: members are destroyed in reverse order, so the
    // window goes first, while the installation it works on still exists.
    Duoinstallation inst{"Zweiträger"};
    std::unique_ptr<ZProjekt> f;

    // The pages start from a project without wheel files.
    RadschienenfensterTest() {
        // Removing a file that is not there is no error, so this holds for a sample with or
        // without wheel files.
        fs::remove(inst.projekt() / "Kranrad");
        fs::remove(inst.projekt() / "Katzrad");
    }

    // Builds and loads the main window on the first call only; later calls reuse it. A test that
    // changes project files or the user name for the loading must do so before its first call.
    // Button 1 is pressed each time, so a page can be opened again after an Accept (index 1) as
    // well as after a Discard (index -1).
    Form4& öffnen(int16_t tab) {
        if (!f) {
            f = std::make_unique<ZProjekt>();
            EXPECT_TRUE(f->laden());
        }
        press(f->tastenreihe(1));
        press(f->tastenreihe(tab));
        EXPECT_NE(f->Form4(), nullptr);
        return *f->Form4();
    }
    // Asks the main window anew on each call, so wert and eingeben work on the page open now, not
    // on one opened earlier in the test.
    Form4& s() { return *f->Form4(); }
    std::string wert(int i) { return s().Abmessung[i]->text().toStdString(); }
    // Typed key by key into a field and left with Tab.
    void eingeben(int i, const std::string& t) { bedienung::typeInto(s().Abmessung[i], t); }
    // The combo box signals a change only when the index differs from the current one; choosing
    // the row already chosen triggers nothing on the page.
    void wählen(QComboBox* c, int i) { c->setCurrentIndex(i); }
    // Gives every message since the last clear of the dialogs, in order. Tests clear before the
    // step they check, so that earlier messages do not count.
    std::vector<std::string> meldungen() { return inst.dialoge.texts(); }
    // Writes the values one to a line with CR LF ends. The order is the file's format, so a value
    // must not be left out or moved.
    void girder(const std::vector<std::string>& werte) {
        std::string text;
        for (const auto& w : werte) text += w + "\r\n";
        writeBytes(inst.projekt() / "Girder", text);
    }
    // A complete crane-wheel page under line contact.
    void kranradvollständig() {
        // Fields 2 and 3 are r3 and B. The two lists are the wheel and rail materials, and
        // choosing a row also fills the hardness fields 6 and 7. Under point contact rk (field 4)
        // and r3w (field 5) are still needed.
        eingeben(2, "5");
        eingeben(3, "45");
        wählen(s().QuMatCombo[0], 1);
        wählen(s().QuMatCombo[1], 1);
    }
};

TEST_F(RadschienenfensterTest, CraneWheelPageTakesItsDefaultsAndAcceptWritesKranrad) {
    Form4& p = öffnen(12);
    EXPECT_TRUE(p.isVisible());
    // Filling in the defaults must not count as an edit; otherwise just looking at the page would
    // bring the question about changes.
    EXPECT_FALSE(p.change);
    EXPECT_TRUE(p.Option1[0]->isChecked());  // line contact for crane type 1
    EXPECT_EQ(p.führungalt, 0);
    EXPECT_TRUE(p.Frame_Führungsrollen->isHidden());
    EXPECT_FALSE(p.Abmessung[1]->isEnabled());
    EXPECT_EQ(wert(1), "65");  // head width of the base data
    EXPECT_NE(wert(0), "0");   // wheel diameter of the end carriage
    EXPECT_EQ(p.DCombo[1]->count(), 3);
    EXPECT_EQ(p.DCombo[1]->currentText().toStdString(), "Schiene starr gelagert");
    EXPECT_FALSE(p.Abmessung[4]->isVisibleTo(&p));
    EXPECT_TRUE(p.QuMatCombo[0]->count() > 0);

    kranradvollständig();
    // The hardness is not typed: it comes from the number stored as data with the chosen material
    // row.
    EXPECT_EQ(wert(6), std::to_string(p.QuMatCombo[0]->currentData().toInt()));
    EXPECT_TRUE(p.change);
    press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Kranrad");
    EXPECT_EQ(zeilenzahl(text), 20);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Meier?? Anna");
    EXPECT_EQ(f->z.tastenindex, 1);
    for (int t : {11, 12, 13}) EXPECT_FALSE(f->tastenreihe(t)->isHidden()) << t;

    // Opened again and accepted unchanged, the file is written byte for byte.
    Form4& q = öffnen(12);
    EXPECT_EQ(q.QuMatCombo[0]->currentIndex(), 1);
    EXPECT_EQ(q.Abmessung[3]->text().toStdString(), "45");
    press(q.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Kranrad"), text);
}

TEST_F(RadschienenfensterTest, PointContactChecksTheUsableWidthAndRk) {
    // bh 50, r3 5, r3w 8: b = 34, so rk lies between 170 and 6800.
    struct Fall {
        const char* rk;
        int16_t meldung;
    };
    // The usable width is 50 less twice the r3w of 8, which is 34. The bounds are 5 · 34 = 170 and
    // 200 · 34 = 6800, and both bounds themselves are accepted, so the cases sit on them and one
    // beyond.
    for (const Fall fall : {Fall{"169", 240}, Fall{"6801", 241}, Fall{"170", 0}, Fall{"6800", 0}}) {
        SCOPED_TRACE(fall.rk);
        Form4& p = öffnen(12);
        // Set by the program because the head width is disabled on this crane type and takes no
        // typing.
        p.Abmessung[1]->setText("50");
        p.Option1[1]->setChecked(true);
        EXPECT_TRUE(p.Abmessung[4]->isVisibleTo(&p));
        EXPECT_EQ(p.abmessungslabel[3]->text().toStdString(), "B =");
        kranradvollständig();
        eingeben(5, "8");
        eingeben(4, fall.rk);
        inst.dialoge.clear();
        press(p.Übernehmen);
        if (fall.meldung) {
            EXPECT_EQ(meldungen(), std::vector<std::string>{T(fall.meldung)});
            // A refused rk is emptied on this page, whether it was too small or too large.
            EXPECT_EQ(wert(4), "");
            EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
            press(p.Verwerfen);
        } else {
            EXPECT_EQ(meldungen(), std::vector<std::string>{});
            // Deleted so that the next pass starts from defaults again and its check for a missing
            // Kranrad is not misled by this accepted case.
            fs::remove(inst.projekt() / "Kranrad");
        }
    }
    // An empty field, and r3 eating the whole head.
    Form4& p = öffnen(12);
    p.Abmessung[1]->setText("50");
    p.Option1[1]->setChecked(true);
    kranradvollständig();
    inst.dialoge.clear();
    press(p.Übernehmen);
    // rk and r3w have not been entered yet. The refusal leaves the page open, so the next entries
    // go on from this state without opening it again.
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(343)});
    eingeben(4, "500");
    // Twice 30 is more than the head of 50, so no width is left to derive bounds for rk from. The
    // message therefore names the two radii and not rk.
    eingeben(5, "30");
    inst.dialoge.clear();
    press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(2) + " (r3, r3w)"});
}

TEST_F(RadschienenfensterTest, RefusedFieldInputRestoresTheOldText) {
    Form4& p = öffnen(12);
    // A valid value first, so that there is an old text to come back to.
    eingeben(3, "40");
    struct Fall {
        int feld;
        const char* eingabe;
        int16_t meldung;
        const char* danach;
    };
    // Message 1 is for text that is no number, 12 for a number that is not positive. A comma is
    // taken and shown as a point. Field 2, the radius r3, accepts 0 where field 3 does not.
    for (const Fall fall :
         {Fall{3, "abc", 1, "40"}, Fall{3, "1.2.3", 1, "40"}, Fall{3, "0", 12, "40"},
          Fall{3, "-4", 12, "40"}, Fall{3, "2,5", 0, "2.5"}, Fall{2, "0", 0, "0"}}) {
        SCOPED_TRACE(fall.eingabe);
        inst.dialoge.clear();
        // Puts the old text back for the cases that expect it, so their result does not depend on
        // the case before. The case with 2,5 stands on its own result.
        if (fall.feld == 3 && std::string(fall.danach) == "40") p.Abmessung[3]->setText("40");
        eingeben(fall.feld, fall.eingabe);
        EXPECT_EQ(meldungen(), fall.meldung ? std::vector<std::string>{T(fall.meldung)}
                                            : std::vector<std::string>{});
        EXPECT_EQ(wert(fall.feld), fall.danach);
    }
}

// The guide-roller boxes show on a crane with guide rollers only: the rollers' sample.
TEST(Form4Führungsrollen, RefusedRollerCountRestoresTheOldText) {
    Duoinstallation inst("Zweiträger Rollen");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    press(f.tastenreihe(1));
    press(f.tastenreihe(12));
    Form4& p = *f.Form4();
    ASSERT_TRUE(p.Frame_Führungsrollen->isVisible());
    bedienung::typeInto(p.Abmessung[12], "1");
    // The refused 3 comes first and must leave the 1 typed before; then 2 is taken without a
    // message.
    for (const auto& [eingabe, meldung, danach] :
         {std::tuple{"3", int16_t(2), "1"}, std::tuple{"2", int16_t(0), "2"}}) {
        SCOPED_TRACE(eingabe);
        inst.dialoge.clear();
        bedienung::typeInto(p.Abmessung[12], eingabe);
        EXPECT_EQ(inst.dialoge.texts(),
                  meldung ? std::vector<std::string>{T(meldung)} : std::vector<std::string>{});
        EXPECT_EQ(p.Abmessung[12]->text().toStdString(), danach);
    }
}

TEST_F(RadschienenfensterTest, TabSwitchWithChangesAsksToAcceptAndCloseBoxAsks) {
    Form4& p = öffnen(12);
    eingeben(3, "40");
    // This is the button in the page's own row, not the main window's: the switch is tried from
    // inside the page with an edit pending.
    press(p.control<QPushButton>("tastenreihe", 13));
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(9)});
    EXPECT_FALSE(p.Frame_RadSchiene->isHidden());
    // A choice in a list of the trolley page is an edit too.
    press(p.Verwerfen);
    EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
    // Discard leaves no button chosen, whereas Accept goes back to index 1.
    EXPECT_EQ(f->z.tastenindex, -1);
    Form4& k = öffnen(13);
    EXPECT_FALSE(k.change);
    k.DkCombo[1]->setCurrentIndex(2);
    EXPECT_TRUE(k.change);
    inst.dialoge.clear();
    press(k.control<QPushButton>("tastenreihe", 12));
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(9)});

    // The close box: no keeps everything.
    inst.dialoge.clear();
    // Answers are queued before the question comes up and used in order. No makes unload return
    // false and the page stays.
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(k.unload());
    EXPECT_TRUE(k.isVisible());
    // Yes twice ends the program through the main window's end.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbYes);
    // The first yes answers the page's own question, the second the main window's question about
    // ending, which is recognised below by text 11.
    inst.dialoge.queueAnswer(platform::vbYes);
    // öffnen does not show the main window. It is shown here so that the last check proves it was
    // closed and not merely never visible.
    f->show();
    k.unload();
    EXPECT_EQ(meldungen().size(), 2u) << ::testing::PrintToString(meldungen());
    EXPECT_NE(meldungen()[1].find(T(11)), std::string::npos);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(RadschienenfensterTest, TrolleyRailFollowsTheGirder) {
    struct Fall {
        const char* name;
        std::vector<std::string> girder;
        const char* bh;
        const char* r3;
        const char* rk;
        bool punkt;
    };
    const std::vector<std::string> kasten = {
        "11", "0", "500", "20", "500", "16", "1200", "8", "450", "6",  "0",    "2",  "1",
        "2",  "3", "4",   "5",  "1",   "2",  "3",    "4", "5",   "10", "2500", "60", "-55"};
    const std::vector<std::string> gewalzt = {"103", "0", "300", "300", "11",
                                              "19",  "0", "65",  "-55"};
    const std::vector<std::string> gewalzt102 = {"102", "0", "300", "300", "11",
                                                 "19",  "0", "65",  "-55"};
    // All three lists end in -55 and expect a bh of 55. Point contact is the default for the box
    // girder only; both rolled girders get line contact. Without a Girder file bh is 50, while r3
    // and rk stay empty.
    for (const Fall& fall : {Fall{"box", kasten, "55", "5", "400", true},
                             Fall{"103", gewalzt, "55", "5", "400", false},
                             Fall{"102", gewalzt102, "55", "5", "400", false},
                             Fall{"none", {}, "50", "", "", false}}) {
        SCOPED_TRACE(fall.name);
        if (fall.girder.empty())
            fs::remove(inst.projekt() / "Girder");
        else
            girder(fall.girder);
        // The main window lives on across the cases, so the page has to read Girder afresh at each
        // opening for the expected values to change.
        Form4& p = öffnen(13);
        EXPECT_EQ(wert(21), fall.bh);
        EXPECT_EQ(wert(17), fall.r3);
        EXPECT_EQ(wert(18), fall.rk);
        EXPECT_EQ(p.Option1[3]->isChecked(), fall.punkt);
        EXPECT_EQ(p.LabelKatzname[0]->text().toStdString(), "ZK 20t");
        EXPECT_TRUE(p.Frame_Katzrad[1]->isHidden());
        press(p.Verwerfen);
    }
}

TEST_F(RadschienenfensterTest, TrolleyPageChecksAndWritesKatzrad) {
    girder({"11", "0", "500", "20", "500", "16", "1200", "8", "450", "6",  "0",    "2",  "1",
            "2",  "3", "4",   "5",  "1",   "2",  "3",    "4", "5",   "10", "2500", "60", "-55"});
    // bh 55, r3 5: b = 45, so rk lies between 225 and 9000.
    struct Fall {
        const char* rk;
        int16_t meldung;
        const char* danach;
    };
    // Here b is 55 less twice the rail's r3 of 5, so 45, with bounds 5 · 45 = 225 and 200 · 45 =
    // 9000. The wheel's radius of 8 does not enter: with it b would be 39 and 224 would pass. A rk
    // that is too small stays in the field, one too large is emptied.
    for (const Fall fall :
         {Fall{"224", 240, "224"}, Fall{"9001", 241, ""}, Fall{"225", 0, "225"}}) {
        SCOPED_TRACE(fall.rk);
        Form4& p = öffnen(13);
        // The bounds of rk matter under point contact only, so the test stops if the girder did
        // not bring that default.
        ASSERT_TRUE(p.Option1[3]->isChecked());
        wählen(p.QuMatCombo[3], 1);
        wählen(p.QuMatCombo[4], 0);
        eingeben(24, "50");
        eingeben(25, "8");
        eingeben(18, fall.rk);
        inst.dialoge.clear();
        press(p.Übernehmen);
        EXPECT_EQ(meldungen(), fall.meldung ? std::vector<std::string>{T(fall.meldung)}
                                            : std::vector<std::string>{});
        if (fall.meldung) {
            EXPECT_EQ(wert(18), fall.danach);
            press(p.Verwerfen);
        }
    }
    // Only the last case was accepted, so the file holds its values: rk from field 18, bb from
    // field 24 and r3wrk from field 25.
    const std::string text = bytesOf(inst.projekt() / "Katzrad");
    EXPECT_EQ(zeilenzahl(text), 36);
    Katzraddaten d;
    ASSERT_TRUE(katzradlesen(inst.projekt() / "Katzrad", d).ok());
    EXPECT_EQ(d.kontakt, 1);
    EXPECT_EQ(d.rk, "225");
    EXPECT_EQ(d.satz[0].bb, "50");
    EXPECT_EQ(d.satz[0].r3wrk, "8");
    EXPECT_EQ(d.bearbeiter, "Meier, Anna");

    // Missing trolley hardness.
    Form4& p = öffnen(13);
    EXPECT_EQ(wert(25), "8");
    // The 8 read back above shows that the page was filled from the stored file; the hardness
    // emptied here is then the one entry missing, and the message names its trolley and unit.
    p.Abmessung[14]->clear();
    inst.dialoge.clear();
    press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(2) + " ZK 20t (HBW)"});
}

TEST_F(RadschienenfensterTest, TrolleysOfTheSameNameShareTheirEntries) {
    std::string kd = bytesOf(inst.projekt() / "Krandaten");
    // The first "0" in the file is taken as the name slot of the second trolley. Giving it the
    // first one's name makes two trolleys of equal name.
    const auto slot = kd.find("\"0\"");
    ASSERT_NE(slot, std::string::npos);
    kd.replace(slot, 3, "\"ZK 20t\"");
    writeBytes(inst.projekt() / "Krandaten", kd);
    Form4& p = öffnen(13);
    ASSERT_FALSE(p.Frame_Katzrad[1]->isHidden());
    EXPECT_EQ(p.LabelKatzname[1]->text(), p.LabelKatzname[0]->text());
    // The second trolley's fields lie ten after the first one's, so 23 is mirrored in 33; the
    // material options lie three apart (7 and 10), the material lists and hardness fields one
    // apart.
    eingeben(23, "4,5");
    EXPECT_EQ(wert(33), "4.5");
    p.WstOption[7]->setChecked(true);
    EXPECT_TRUE(p.WstOption[10]->isChecked());
    EXPECT_EQ(wert(15), "");
    // With an empty list nothing could be chosen, and the comparison of the two lists would pass
    // on two empty texts. The last check guards the hardness in the same way.
    ASSERT_GT(p.QuMatCombo[4]->count(), 0);
    wählen(p.QuMatCombo[4], 0);
    EXPECT_EQ(p.QuMatCombo[5]->currentText(), p.QuMatCombo[4]->currentText());
    EXPECT_EQ(wert(15), wert(14));
    EXPECT_FALSE(wert(14).empty());
}

TEST_F(RadschienenfensterTest, NoTrolleyGivesMessage57AndTheCraneTab) {
    std::string kd = bytesOf(inst.projekt() / "Krandaten");
    // Eight characters are the name with its quotes. A "0" in the slot means no trolley, so the
    // project is left with none.
    kd.replace(kd.find("\"ZK 20t\""), 8, "\"0\"");
    writeBytes(inst.projekt() / "Krandaten", kd);
    öffnen(13);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(57)});
    EXPECT_EQ(f->z.tastenindex, 2);
}

// The suspension crane: b is entered, point contact is the default, the trolley rail is the
// girder's lower flange.
TEST(Form4Haengekran, RunningWidthBoundsRkAndTheFlangeRail) {
    Duoinstallation inst("HängeZ");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    press(f.tastenreihe(1));
    press(f.tastenreihe(12));
    Form4& p = *f.Form4();
    EXPECT_TRUE(p.Option1[1]->isChecked());
    EXPECT_TRUE(p.Abmessung[1]->isEnabled());
    EXPECT_FALSE(p.Abmessung[2]->isVisibleTo(&p));
    EXPECT_FALSE(p.Abmessung[3]->isVisibleTo(&p));
    p.QuMatCombo[0]->setCurrentIndex(0);
    p.QuMatCombo[1]->setCurrentIndex(0);
    p.Abmessung[1]->setText("20");
    // b = 20: rk from 100 to 4000.
    struct Fall {
        const char* rk;
        std::vector<std::string> meldungen;
    };
    // A refusal keeps the page open, so the cases share one opening. The accepted value has to
    // come last because it writes the file read below.
    for (const Fall& fall : {Fall{"99", {T(240)}}, Fall{"4001", {T(241)}}, Fall{"100", {}}}) {
        SCOPED_TRACE(fall.rk);
        inst.dialoge.clear();
        p.Abmessung[4]->setText(fall.rk);
        press(p.Übernehmen);
        EXPECT_EQ(inst.dialoge.texts(), fall.meldungen);
    }
    const std::string text = bytesOf(inst.projekt() / "Kranrad");
    EXPECT_GE(zeilenzahl(text), 21);
    Kranraddaten d;
    kranradlesen(inst.projekt() / "Kranrad", core::Krantyp::zweiträgerHängekran, false, d);
    EXPECT_EQ(d.b, "20");
    EXPECT_EQ(d.rk, "100");
    EXPECT_EQ(d.kontakt, 1);

    press(f.tastenreihe(1));
    press(f.tastenreihe(13));
    Form4& k = *f.Form4();
    EXPECT_TRUE(k.Label10->isVisibleTo(&k));
    EXPECT_FALSE(k.Abmessung[13]->isVisibleTo(&k));
    // With the flange as the rail, neither a rail hardness (13) nor a head width (21) is asked
    // for.
    EXPECT_FALSE(k.Abmessung[21]->isVisibleTo(&k));
    k.Option1[3]->setChecked(true);
    EXPECT_FALSE(k.Abmessung[23]->isVisibleTo(&k));
    EXPECT_TRUE(k.Abmessung[24]->isVisibleTo(&k));
    // Field 25 holds rk on this crane, while on the double-girder sample the same field is the
    // wheel's radius r3wrk.
    EXPECT_EQ(k.abmessungslabel[25]->text().toStdString(), "rk =");
}

// The shipped sample holds the wheel files as the pages write them.
TEST_F(RadschienenfensterTest, SampleWheelFilesAreTheOnesThePagesWrite) {
    // Taken from the source tree, because the copies in the test installation are removed before
    // the pages write theirs.
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    fs::remove(inst.projekt() / "Kranrad");
    fs::remove(inst.projekt() / "Katzrad");
    inst.übergeben("Torvel");
    Form4& p = öffnen(12);
    // An A65 rail: head 65 as in the base data, head corner radius 6; the tread is the head
    // plus the crane data's track clearance of 20.
    ASSERT_EQ(wert(1), "65");
    eingeben(2, "6");
    eingeben(3, "85");
    wählen(p.QuMatCombo[0], p.QuMatCombo[0]->findText("33NiCrMoV14-5 vergütet"));
    wählen(p.QuMatCombo[1], p.QuMatCombo[1]->findText("A65 DIN 536"));
    // findText gives -1 for a text the list does not have, which would choose nothing. The two
    // hardness values prove that both materials were found.
    ASSERT_EQ(wert(6), "350");
    ASSERT_EQ(wert(7), "260");
    wählen(p.DCombo[0], 1);
    press(p.Übernehmen);
    Form4& k = öffnen(13);
    wählen(k.QuMatCombo[3], k.QuMatCombo[3]->findText("S355J2 EN 10025-2"));
    eingeben(17, "5");
    k.WstOption[7]->setChecked(true);
    wählen(k.QuMatCombo[4], k.QuMatCombo[4]->findText("EN-GJS-700-2 Gusseisen"));
    eingeben(23, "40");
    press(k.Übernehmen);
    // The messages were not cleared in this test, so this covers both pages.
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    for (const char* datei : {"Kranrad", "Katzrad"}) {
        SCOPED_TRACE(datei);
        // Line 2 is the date of writing.
        const auto ohneDatum = [](std::string t) {
            // Cuts the second line but keeps its line end: A, B, C on three lines become A, an
            // empty line, C. A text without a line end comes back unchanged.
            const auto a = t.find("\r\n");
            return a == std::string::npos ? t : t.erase(a + 2, t.find("\r\n", a + 2) - a - 2);
        };
        EXPECT_EQ(ohneDatum(bytesOf(inst.projekt() / datei)), ohneDatum(bytesOf(beispiel / datei)));
        // With the variable set, the files just written are copied to that folder. A failed
        // comparison does not stop this, so changed files can be collected too.
        if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
            fs::copy_file(inst.projekt() / datei, fs::path(ordner) / datei,
                          fs::copy_options::overwrite_existing);
    }
}

class Form4Sprachen : public ::testing::TestWithParam<const char*> {};

TEST_P(Form4Sprachen, BothPagesFitInTheirLanguage) {
    Duoinstallation inst("Zweiträger");
    inst.übergeben("Meier, Anna", GetParam());
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    for (int16_t tab : {12, 13}) {
        press(f.tastenreihe(1));
        press(f.tastenreihe(tab));
        Form4& p = *f.Form4();
        for (int16_t kontakt : {0, 1}) {
            // The crane page uses options 0 and 1 for line and point contact, the trolley page 2
            // and 3. The loop ends on point contact, so the checks and the picture below show the
            // page in that state.
            p.Option1[tab == 12 ? kontakt : kontakt + 2]->setChecked(true);
            EXPECT_EQ(platform::test::layoutFaults(&p), std::vector<std::string>{}) << tab;
        }
        // The hardness boxes (wheel and rail, trolley rail and first trolley wheel): the
        // language's word before, the unit HBW after; no page shows a strength unit.
        const std::map<std::string, QString> härte{
            {"D", "Härte"}, {"E", "Hardness"}, {"F", "Dureté"}};
        for (int feld : tab == 12 ? std::vector<int>{6, 7} : std::vector<int>{13, 14}) {
            SCOPED_TRACE(feld);
            // at throws for a language not in the map, so a letter added to the test's values
            // needs an entry there as well.
            EXPECT_EQ(p.control<QLabel>("abmessungslabel", feld)->text(), härte.at(GetParam()));
            EXPECT_EQ(p.control<QLabel>("Einheitlabel", feld)->text(), "HBW");
        }
        for (const QLabel* l : p.findChildren<QLabel*>())
            EXPECT_FALSE(l->text().contains("N/mm")) << l->objectName().toStdString();
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
            p.grab().save(QString::fromStdString(std::string(ordner) + "/form4_" +
                                                 std::to_string(tab) + "_" + GetParam() + ".png"));
        // Switching the contact may leave an edit pending; discarding it lets the next tab open
        // without a question.
        press(p.Verwerfen);
    }
    // A message number without a text in this language yields a text with this marker, so the loop
    // proves that the messages the pages use are translated.
    for (int16_t n : {1, 2, 9, 10, 11, 12, 57, 65, 180, 240, 241, 243})
        EXPECT_EQ(Duoinstallation::text(n).find("fehlt/missing"), std::string::npos) << n;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Form4Sprachen, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::duo
