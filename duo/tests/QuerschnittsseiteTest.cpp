// The cross-section tabs "Querschn1" and "Querschn2" driven through their controls with
// scripted boxes: the section types offered, the girder file read back, leaving, the
// computed flag and the accept round trip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>

#include "common/Testansicht.h"
#include "common/tests/Zahlfeldprobe.h"
#include "core/SeqText.h"
#include "duo/files/Traegerdatei.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Seiteneingaben.h"
#include "platform/Control.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/Combolisten.h"
#include "platform/tests/LayoutCheck.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;

// Puts a text item of a girder file between double quotes; number items are written bare. A quote
// inside the text isn't escaped, so the argument must not contain one.
std::string q(const std::string& t) { return "\"" + t + "\""; }

// Serves both as an item written to the files and as the text expected back from a material list,
// so the blanks around the comma count in the comparison.
const std::string stahl = "S355J2 , EN 10025-2";

// A box girder file as the accept writes it, item by item.
struct Kastendatei {
    // The sign holds only the side of the rail: code -15 comes back as section type 15 with
    // schieneinnen false. The magnitude decides which items text() writes.
    int code = 13;
    // These follow the code directly. Item 0 is the angle, items 1 to 6 come back in Abmessung[0]
    // to [5], and item 7 belongs to Abmessung[7].
    std::vector<std::string> kopf = {"0", "600", "20", "560", "16", "1200", "8", "500"};
    // Belongs to Abmessung[6] but stands after the width for box 7 in the file, and is written
    // only for magnitudes above 10.
    std::string ts2 = "10";
    // With 1, text() adds the three items 50, 60 and 1; with 0 they are left out and everything
    // after them moves up. A reader therefore has to evaluate this item before it can place the
    // rest.
    int mittragend = 1;
    std::vector<std::string> zelle2 = {"400", "12", "900", "6", "350"};
    // One row per stiffener: its number, position, first leg, second leg and thickness. The
    // numbers start at 1 while the page's rows start at 0, so a row that begins with 4 shows up in
    // Stort[3].
    std::vector<std::vector<std::string>> steifen = {{"1", "20", "100", "0", "10"},
                                                     {"2", "25", "90", "0", "8"}};
    // The first eight are written for every code and the ninth only from magnitude 10 upwards.
    // Item 3 can be negative, which names a catalogue rail: -45 is shown as A45.
    std::vector<std::string> felder = {"10", "2500", "50", "60", "5", "4", "0", "30", "6"};
    // Box codes below 10 write only the first two of these.
    std::vector<std::string> werkstoffe = {stahl, stahl, stahl, stahl};
    std::string effektiv = "0";
    // A strength of zero stands alone with no second item, as in the fixture ohneNaht, so the
    // length of this list varies. With -355 and 1 the page shows 355 in Abmessung[19] and checks
    // ogurtnaht[1].
    std::vector<std::string> naht = {"-355", "1"};
    std::string doppel = "0";
    // Compared with the date limit for old calculations. The default lies after that limit, so a
    // plain fixture raises no message on entry.
    std::string datum = "01.05.2023";
    std::string name = "HT1";

    // Collects the items in file order and ends each one with CR LF. The items have no keys, so
    // position alone gives them meaning: adding, dropping or swapping one here shifts the reading
    // of all that follow.
    std::string text() const {
        std::vector<std::string> z = {std::to_string(code)};
        z.insert(z.end(), kopf.begin(), kopf.end());
        // The branches go by magnitude, so that -15 gets the same items as 15.
        const int c = std::abs(code);
        if (c > 10) {
            z.push_back(ts2);
            z.push_back(std::to_string(mittragend));
            if (mittragend == 1) z.insert(z.end(), {"50", "60", "1"});
        }
        // Codes 111 to 119 have a rolled top chord and need five profile values at this place.
        // They match the series HEB and size 300 written further down for the same codes.
        if (c > 110 && c < 120) z.insert(z.end(), {"300", "300", "11", "19", "27"});
        if (c > 300) z.insert(z.end(), zelle2.begin(), zelle2.end());
        // The count comes before the rows because it is the only sign of where the stiffeners end.
        // An empty list writes 0 and no rows.
        z.push_back(std::to_string(steifen.size()));
        for (const auto& s : steifen) z.insert(z.end(), s.begin(), s.end());
        // For code 5 the loop stops after eight items and the last "6" is left out; for code 13
        // all nine go in.
        for (std::size_t i = 0; i < (c < 10 ? 8u : 9u); ++i) z.push_back(felder[i]);
        for (std::size_t i = 0; i < (c < 10 ? 2u : 4u); ++i) z.push_back(q(werkstoffe[i]));
        if (c > 300) z.insert(z.end(), {q(stahl), q(stahl)});
        if (c > 10) z.push_back(effektiv);
        z.insert(z.end(), naht.begin(), naht.end());
        z.push_back(doppel);
        // Only the small codes store a Z quality and its factor. They come back in ComboUG and
        // GammasmUG.
        if (c <= 10) z.insert(z.end(), {q("Z15 (EN10164)"), q("1.16")});
        if (c > 110 && c < 120) z.insert(z.end(), {q("HEB"), q("300"), q(stahl)});
        // The two question marks stand for a comma in the stored name: the page shows "Meier,
        // Anna" for this item.
        z.insert(z.end(), {q("Meier?? Anna"), q(datum), q(name), "13", "0", "25000"});
        std::string t;
        for (const auto& zeile : z) t += zeile + "\r\n";
        return t;
    }
};

// An H-profile girder file: code, angle, the profile, the rail or lower part, the names.
std::string hprofildatei(int code, std::vector<std::string> werte, const std::string& serie,
                         const std::string& größe) {
    // The second item is the angle, 0 for a rolled profile. The caller supplies the numbers that
    // follow, and how many there are depends on the code: ten for 110, seven for 103.
    std::vector<std::string> z = {std::to_string(code), "0"};
    z.insert(z.end(), werte.begin(), werte.end());
    // The designation is series and size joined without a blank, such as HEB300, the form in which
    // the page shows it in Typ.
    z.insert(z.end(), {q(serie), q(größe), q("HT2"), q(serie + größe), q(stahl)});
    // Code 110 has a lower part with a steel of its own, which comes back in QuMatCombo[5].
    if (code == 110) z.push_back(q(stahl));
    // This item comes back as CheckParallelflansch; files of code 103 don't have it.
    if (code != 103) z.push_back("1");
    z.insert(z.end(), {q("Meier?? Anna"), q("01.05.2023"), q("HT2"), "102"});
    std::string t;
    for (const auto& zeile : z) t += zeile + "\r\n";
    return t;
}

class Querschnittsseiten : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a window that did
    // not load.
    void SetUp() override {
        ASSERT_TRUE(f.laden());
        f.show();
    }
    Querschnittsseite& s() { return f.querschnittsseite(); }
    // Sets the crane type before the buttons are pressed, because the list of section types is
    // filled when the tab is entered. Button 5 opens the group of tabs, and 51 or 53 then opens
    // girder 1 or girder 2.
    void öffnen(int16_t krantyp, int16_t tab) {
        f.z.krantyp = core::zweiträgerkrantyp(krantyp);
        press(f.tastenreihe(5));
        press(f.tastenreihe(tab));
    }
    // A text that isn't in the list gives index -1 and so clears the choice without an error. The
    // match is exact, blanks and case included.
    void wählen(QComboBox* liste, const std::string& text) {
        liste->setCurrentIndex(liste->findText(QString::fromStdString(text)));
    }
    // Goes by the code kept as item data and not by the caption, which makes it independent of the
    // language. Choosing the type already shown emits no change signal, so nothing on the page
    // reacts.
    void typwählen(int16_t code) {
        s().Querschnitt->setCurrentIndex(s().Querschnitt->findData(code));
    }
    std::vector<int> codes() {
        std::vector<int> c;
        for (int i = 0; i < s().Querschnitt->count(); ++i)
            c.push_back(s().Querschnitt->itemData(i).toInt());
        return c;
    }
    // Asks whether the widget would be seen if the window were shown, hidden parents included. The
    // answer doesn't depend on whether the window is really on a screen.
    bool sichtbar(const QWidget* w) const { return w->isVisibleTo(&f); }
    std::string t(const QLineEdit* feld) const { return feld->text().toStdString(); }
    std::string t(const QComboBox* liste) const { return liste->currentText().toStdString(); }
    // Has to run before the tab is entered, since the page reads the file on entry. A file written
    // while the tab is open takes effect only after leaving and coming back.
    void girder(const std::string& text, const char* name = "Girder") {
        writeBytes(inst.projekt() / name, text);
    }
    static std::string text(int16_t n) { return Duoinstallation::text(n); }

    // Declared before the window so that the installation exists when ZProjekt is constructed and
    // is still there while it is destroyed.
    Duoinstallation inst;
    ZProjekt f;
};

// ------------------------------------------------------------------------------- entry

TEST_F(Querschnittsseiten, SectionTypesOfferedFollowTheCraneTypeInFileOrder) {
    öffnen(1, 51);
    std::vector<int> erwartet = {11,  12,  13,  14,  15,  16,  17,  18,  19,  31,  33,  35,
                                 36,  37,  39,  103, 111, 112, 113, 114, 115, 116, 117, 118,
                                 119, 311, 312, 313, 314, 315, 316, 317, 318, 319};
    // The comparison covers the order as well as the codes, so a list with the right types in
    // another order fails.
    EXPECT_EQ(codes(), erwartet);
    EXPECT_EQ(s().Querschnitt->currentIndex(), -1);
    EXPECT_EQ(s().Querschnitt->placeholderText(), f.tastenreihe(5)->text());
    EXPECT_NE(f.db.pathdbregeln, f.db.pathdbregelnHK);
    EXPECT_TRUE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_TRUE(sichtbar(f.Ansichtstaste));

    // The detour through tab 52 makes the next press of 51 a new entry. Only then does the page
    // take up the changed crane type, here with another list and another rule database.
    press(f.Verwerfen);
    press(f.tastenreihe(52));
    f.z.krantyp = core::Krantyp::zweiträgerHängekran;
    press(f.tastenreihe(51));
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 102}));
    EXPECT_EQ(f.db.pathdbregeln, f.db.pathdbregelnHK);
    // Entering again lists every material once.
    const int anzahl = s().QuMatCombo[0]->count();
    // Without this lower bound the comparison below would also hold if every list stayed empty.
    EXPECT_GT(anzahl, 5);
    press(f.Verwerfen);
    press(f.tastenreihe(52));
    press(f.tastenreihe(51));
    for (QComboBox* liste : s().QuMatCombo) EXPECT_EQ(liste->count(), anzahl);
    EXPECT_EQ(t(s().QuMatCombo[0]), "S235J2 , EN 10025-2");
}

// The section types of list 1 the crane type is offered, up to the first record of the Combo file
// that cannot be read whole.
TEST_F(Querschnittsseiten, SectionTypesAreTheComboFilesList1UpToTheFirstDamagedRecord) {
    f.z.krantyp = core::Krantyp::zweiträger;
    press(f.tastenreihe(5));
    for (const platform::test::Combofall& fall : platform::test::combofälle(1, 12, 31, 2)) {
        SCOPED_TRACE(fall.name);
        // The file is replaced while the tab is closed, so each case also shows that the list is
        // read anew on entry and not kept from the case before.
        writeBytes(inst.daten() / "TEXTE" / "Combo.D", fall.inhalt);
        press(f.tastenreihe(51));
        EXPECT_EQ(platform::test::listeninhalt(*s().Querschnitt), fall.erwartet);
        EXPECT_EQ(s().Querschnitt->currentIndex(), -1);
        press(f.Verwerfen);
        press(f.tastenreihe(52));
    }
}

// Each case writes one file, enters the tab and reads the controls. Filling the controls from a
// file must not count as input by the user: the change flag stays off, the section counts as not
// computed, and no message appears.
TEST_F(Querschnittsseiten, GirderFilesComeBackIntoTheControls) {
    struct Fall {
        const char* name;
        int16_t krantyp;
        std::string datei;
        std::function<void(Querschnittsseite&)> prüfen;
    };
    Kastendatei außen;
    außen.code = -15;
    // The second row carries number 4 with rows 2 and 3 absent, so it must land in row index 3 and
    // not in the next free one. The thickness "1200." has to lose its bare point on display.
    außen.steifen = {{"1", "20", "100", "0", "10"}, {"4", "75", "90", "12.5", "1200."}};
    Kastendatei schiene;
    schiene.mittragend = 0;
    schiene.felder = {"10", "2500", "120", "-45", "5", "4", "0", "30", "6"};
    Kastendatei ts;
    ts.code = 35;
    ts.kopf = {"5", "600", "20", "560", "16", "1000", "8", "625.6884"};
    ts.felder = {"10", "2500", "120", "55", "5", "4", "5", "2400", "6"};
    ts.steifen = {};
    Kastendatei sekundär = ts;
    sekundär.code = 15;
    sekundär.kopf = {"0", "600", "20", "560", "16", "1000", "8", "400"};
    sekundär.steifen = {};
    // With no web inclination and this item at 0, the same 2400 is read as a secondary flange
    // width in Abmessung[15]; for code 35 it goes to Abmessung[17].
    sekundär.felder[6] = "0";
    Kastendatei ohneNaht;
    ohneNaht.naht = {"0"};
    ohneNaht.doppel = "1";

    const std::vector<Fall> fälle = {
        {"weld item 0: no yield strength", 1, ohneNaht.text(),
         [this](Querschnittsseite& p) {
             EXPECT_EQ(t(p.Abmessung[19]), "235");
             EXPECT_FALSE(p.ogurtnaht[1]->isChecked());
             EXPECT_TRUE(p.ogurtnaht[0]->isChecked());
         }},
        {"code -15: outer web, points dropped", 1, außen.text(),
         [this](Querschnittsseite& p) {
             // The list knows only positive codes, so the sign is split off: 15 is selected and
             // the minus turns into schieneinnen false and the second side option.
             EXPECT_EQ(p.Querschnitt->currentData().toInt(), 15);
             EXPECT_EQ(f.qtyp.wert(), 15);
             EXPECT_FALSE(p.schieneinnen);
             EXPECT_TRUE(p.OrtsOption[1]->isChecked());
             EXPECT_EQ(t(p.Stort[3]), "75");
             EXPECT_EQ(t(p.StLang2[3]), "12.5");
             EXPECT_EQ(t(p.StDick[3]), "1200");
             EXPECT_EQ(t(p.Abmessung[19]), "355");
             EXPECT_TRUE(p.ogurtnaht[1]->isChecked());
             EXPECT_FALSE(p.ogurtnaht[0]->isChecked());
             EXPECT_EQ(t(p.Trägername), "HT1");
             EXPECT_EQ(f.namebearbeiter->text().toStdString(), "Meier, Anna");
         }},
        {"code 13 with the catalogue rail -45", 1, schiene.text(),
         [this](Querschnittsseite& p) {
             // The rail comes from the catalogue and doesn't co-act, so its name appears in the
             // list while the two dimension boxes stay empty.
             EXPECT_EQ(t(p.ASchiene), "A45");
             EXPECT_TRUE(sichtbar(p.ASchiene));
             EXPECT_FALSE(p.Schienemittragend->isChecked());
             EXPECT_EQ(t(p.Abmessung[10]), "");
             EXPECT_EQ(t(p.Abmessung[11]), "");
             EXPECT_TRUE(p.schieneinnen);
         }},
        {"code 35: spacing above 100, upper diaphragm width", 1, ts.text(),
         [this](Querschnittsseite& p) {
             EXPECT_EQ(t(p.Abmessung[17]), "2400");
             EXPECT_EQ(t(p.Abmessung[15]), "");
             // The file holds the lower width and the page shows the upper one. With webs of 1000
             // inclined by 5 degrees, 625.6884 + 2·1000·sin 5° = 800.0.
             EXPECT_EQ(t(p.Abmessung[7]), "800.0");
         }},
        {"code 15: secondary flange width", 1, sekundär.text(),
         [this](Querschnittsseite& p) {
             EXPECT_EQ(t(p.Abmessung[15]), "2400");
             EXPECT_EQ(t(p.Abmessung[7]), "400");
         }},
        {"code 110: lower part, series and size kept", 3,
         hprofildatei(110, {"300", "300", "11", "19", "27", "12", "200", "220", "9", "14"}, "HEB",
                      "300"),
         [this](Querschnittsseite& p) {
             // The list has no entry of its own for 110. It stays on 102, and the checked HUGCheck
             // together with f.qtyp tells the two apart.
             EXPECT_EQ(p.Querschnitt->currentData().toInt(), 102);
             EXPECT_EQ(f.qtyp.wert(), 110);
             EXPECT_TRUE(sichtbar(p.FrameUG));
             EXPECT_TRUE(p.HUGCheck->isChecked());
             EXPECT_EQ(t(p.Combo1[0]), "HEB");
             EXPECT_EQ(t(p.Combo1[1]), "300");
             // The values after the first five go to the boxes from index 7 on, because 5 and 6
             // belong to the rail. The sixth value, 12, is therefore in hwert[7] and the seventh,
             // 200, in hwert[8].
             EXPECT_EQ(t(p.hwert[8]), "200");
             EXPECT_EQ(t(p.hwert[7]), "12");
             EXPECT_EQ(t(p.QuMatCombo[5]), stahl);
             EXPECT_TRUE(p.CheckParallelflansch->isChecked());
             EXPECT_EQ(t(p.Typ), "HEB300");
         }},
        {"code 103 with the rail width -55", 1,
         hprofildatei(103, {"300", "300", "11", "19", "27", "40", "-55"}, "IPE", "300"),
         [this](Querschnittsseite& p) {
             // The negative width selects the catalogue rail A55. Both rail boxes stay blank
             // although the file has 40 and -55 for them.
             EXPECT_EQ(t(p.ASchHP), "A55");
             EXPECT_FALSE(p.SchienemittragendHP->isChecked());
             EXPECT_EQ(t(p.hwert[5]), "");
             EXPECT_EQ(t(p.hwert[6]), "");
             // IPE has a size list of its own, Combo1[8], which takes the place of Combo1[1]. The
             // stored size must be looked for there.
             EXPECT_TRUE(sichtbar(p.Combo1[8]));
             EXPECT_FALSE(sichtbar(p.Combo1[1]));
             EXPECT_EQ(t(p.Combo1[8]), "300");
         }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        girder(fall.datei);
        öffnen(fall.krantyp, 51);
        EXPECT_FALSE(f.z.change);
        EXPECT_FALSE(s().querschnittgerechnet);
        EXPECT_TRUE(inst.dialoge.shown().empty());
        fall.prüfen(s());
        press(f.Verwerfen);
        press(f.tastenreihe(52));
        // Pressing 52 can raise a message of its own, because the end carriage tab refuses entry
        // without data. Left in place, it would break the next case's check for no messages.
        inst.dialoge.clear();
    }
}

// Two messages are possible for a girder computed before the limit: 260 if the rail co-acts and
// 261 if it doesn't. Each of the last three cases breaks one condition: too late a date, effektiv
// 0, or a date that can't be read.
TEST_F(Querschnittsseiten, OldCalculationNoteFollowsDateRailAndWeld) {
    struct Fall {
        std::string datum, effektiv;
        int mittragend;
        int16_t meldung;
    };
    for (const Fall& fall : {Fall{"01.03.2023", "4", 1, 260}, Fall{"01.03.2023", "4", 0, 261},
                             Fall{"01.05.2023", "4", 1, 0}, Fall{"13.04.2023", "0", 1, 0},
                             Fall{"kein Datum", "4", 1, 0}}) {
        SCOPED_TRACE(fall.datum + " " + fall.effektiv);
        Kastendatei d;
        d.code = 15;
        d.datum = fall.datum;
        d.effektiv = fall.effektiv;
        d.mittragend = fall.mittragend;
        girder(d.text());
        inst.dialoge.clear();
        öffnen(1, 51);
        if (fall.meldung)
            EXPECT_TRUE(inst.dialoge.wasShown(text(fall.meldung)));
        else
            EXPECT_TRUE(inst.dialoge.shown().empty());
        press(f.Verwerfen);
        press(f.tastenreihe(52));
    }
    // Called directly to pin the limit: 13.04.2023 itself still counts as old. The next call
    // differs only in the section code, and 35 gives no message.
    EXPECT_EQ(altberechnungsmeldung(15, "4", true, "13.04.2023"), 260);
    EXPECT_EQ(altberechnungsmeldung(35, "4", true, "13.04.2023"), 0);
}

TEST_F(Querschnittsseiten, DamagedGirderFileIsReportedAndThePageStaysUsable) {
    Kastendatei d;
    const std::string ganz = d.text();
    // Cutting at half the bytes leaves the first items whole. Those stay on the page, here the
    // type 13 and the width 600, while the missing rest leads to message 101.
    girder(ganz.substr(0, ganz.size() / 2));
    öffnen(1, 51);
    EXPECT_TRUE(inst.dialoge.wasShown(text(101)));
    EXPECT_EQ(s().Querschnitt->currentData().toInt(), 13);
    EXPECT_EQ(t(s().Abmessung[0]), "600");
    EXPECT_FALSE(f.z.change);
    // The change flag must still react after the failed read: reading half a file isn't a change,
    // the user's choice of another type is.
    typwählen(15);
    EXPECT_TRUE(f.z.change);
}

TEST_F(Querschnittsseiten, GirderTwoWithoutItsFile) {
    öffnen(1, 53);
    EXPECT_TRUE(inst.dialoge.wasShown(text(71)));
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_TRUE(sichtbar(f.tastenreihe(53)));
    // Nothing is on show to accept or discard: the tab can be left.
    EXPECT_FALSE(f.z.change);

    // With girder 1 stored, girder 2 without a file of its own shows girder 1's section,
    // unchanged: the tab is left without a question and girder 2 gets no file.
    girder(Kastendatei{}.text());
    // Leaves tab 53 first, since the file just written for girder 1 is looked for only when the
    // tab is entered again.
    press(f.tastenreihe(52));
    inst.dialoge.clear();
    press(f.tastenreihe(53));
    EXPECT_FALSE(inst.dialoge.wasShown(text(71)));
    EXPECT_EQ(s().Querschnitt->currentData().toInt(), 13);
    EXPECT_EQ(t(s().Abmessung[0]), "600");
    EXPECT_FALSE(f.z.change);
    press(f.tastenreihe(52));
    EXPECT_FALSE(inst.dialoge.wasShown(text(9)));
    EXPECT_EQ(f.z.tastenindex, 52);
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
    // Showing girder 1's section on the second tab is only a display. A file written here would
    // make girder 2 independent of girder 1 without the user having accepted anything.
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
}

TEST_F(Querschnittsseiten, LeavingWithChangesIsRefusedWithMessage9) {
    öffnen(1, 51);
    typwählen(13);
    EXPECT_TRUE(f.z.change);
    inst.dialoge.clear();
    press(f.tastenreihe(53));
    EXPECT_TRUE(inst.dialoge.wasShown(text(9)));
    // The refusal keeps the old tab current and doesn't merely show a message.
    EXPECT_EQ(f.z.tastenindex, 51);
    // Accepting a section not computed is refused too.
    inst.dialoge.clear();
    press(f.Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(text(18)));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder"));
    press(f.Verwerfen);
    // Discarding puts the defaults back, angle 0 and a co-acting rail, and clears the change. That
    // is why the same button, refused above, now works.
    EXPECT_EQ(t(s().Abmessung[14]), "0");
    EXPECT_TRUE(s().Schienemittragend->isChecked());
    press(f.tastenreihe(53));
    EXPECT_EQ(f.z.tastenindex, 53);
}

// The rolled profile's frame stands beside the page's frame: leaving hides it too.
TEST_F(Querschnittsseiten, LeavingTheRolledProfileHidesItsFrame) {
    öffnen(3, 51);
    typwählen(102);
    // The later check that the frame is hidden says something only if the frame was on show at
    // this point.
    ASSERT_TRUE(sichtbar(s().Frame_Hprofil));
    inst.dialoge.clear();
    press(f.tastenreihe(2));
    EXPECT_TRUE(inst.dialoge.wasShown(text(9)));
    EXPECT_TRUE(sichtbar(s().Frame_Hprofil));
    // Nothing left to accept: the switch goes through.
    f.z.change = false;
    press(f.tastenreihe(2));
    EXPECT_EQ(f.z.tastenindex, 2);
    EXPECT_FALSE(sichtbar(s().Frame_Hprofil));
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
}

TEST_F(Querschnittsseiten, GirderTwoKeepsItsFamily) {
    // Only girder 1 has a file. Girder 2 takes over its code 13, and that code fixes the family it
    // may choose from.
    girder(Kastendatei{}.text());
    öffnen(1, 51);
    press(f.Verwerfen);
    press(f.tastenreihe(53));
    // Discarding and entering again makes sure that the rule also holds on a second entry and not
    // only on the first.
    press(f.Verwerfen);
    press(f.tastenreihe(53));
    inst.dialoge.clear();
    // 315 belongs to another family than 13. The choice is taken back to 13 and leaves no change
    // behind, whereas 18 is accepted further down.
    typwählen(315);
    EXPECT_TRUE(inst.dialoge.wasShown(text(274)));
    EXPECT_EQ(s().Querschnitt->currentData().toInt(), 13);
    EXPECT_FALSE(f.z.change);
    inst.dialoge.clear();
    typwählen(18);
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(f.qtyp.wert(), 18);
}

// Girder 2 of a suspension crane: the engine record holds St5's L2 negative; the box shows
// its amount so that the next run negates it once.
TEST_F(Querschnittsseiten, GirderTwoShowsTheAmountOfSt5sSecondLeg) {
    Kastendatei d;
    d.code = 5;
    d.steifen = {{"1", "20", "100", "0", "10"}, {"5", "50", "80", "-30", "8"}};
    girder(d.text());
    // Both girders get the same text, so the difference between 30 on tab 53 and -30 on tab 51
    // comes from the tab alone.
    girder(d.text(), "Girder2");
    öffnen(3, 53);
    EXPECT_EQ(t(s().StLang2[4]), "30");
    EXPECT_EQ(t(s().StLang1[4]), "80");
    // The Z quality comes from the file; a bottom flange of 16 shows it.
    EXPECT_EQ(t(s().ComboUG), "Z15 (EN10164)");
    EXPECT_EQ(t(s().GammasmUG), "1.16");
    EXPECT_TRUE(sichtbar(s().ComboUG));
    press(f.Verwerfen);
    press(f.tastenreihe(52));
    press(f.tastenreihe(51));
    EXPECT_EQ(t(s().StLang2[4]), "-30");
}

// ------------------------------------------------------------------------------- layout

TEST_F(Querschnittsseiten, FamiliesShowTheirRowsAndCaptions) {
    öffnen(1, 51);
    struct Fall {
        int16_t code;
        std::vector<int> reihen;
        bool webtexte, zelle2, gurtprofil, quersteifen;
    };
    // The cases run on one page without a reset between them, so each type must also undo the
    // layout of the type before it. Code 111, for example, has to hide the rows that 116 has just
    // shown.
    for (const Fall& fall :
         {Fall{35, {0, 2}, false, false, false, true}, Fall{31, {}, false, false, false, true},
          Fall{16, {0, 4}, true, false, false, false}, Fall{116, {0, 4}, true, false, true, false},
          Fall{111, {}, false, false, true, false},
          Fall{315, {0, 1, 2, 3}, false, true, false, false}}) {
        SCOPED_TRACE(fall.code);
        typwählen(fall.code);
        EXPECT_EQ(f.qtyp.wert(), fall.code);
        for (int r = 0; r < 5; ++r) {
            const bool gezeigt =
                std::find(fall.reihen.begin(), fall.reihen.end(), r) != fall.reihen.end();
            EXPECT_EQ(sichtbar(s().Stort[r]), gezeigt) << r;
            EXPECT_EQ(sichtbar(s().Stegtext[1][r]), gezeigt && fall.webtexte) << r;
        }
        // A type without stiffener rows, such as 31 or 111, hides the whole frame and not just its
        // boxes.
        EXPECT_EQ(sichtbar(s().Frame_Steifendaten), !fall.reihen.empty());
        EXPECT_EQ(sichtbar(s().Zell2_Frame), fall.zelle2);
        EXPECT_EQ(sichtbar(s().Combo1[2]), fall.gurtprofil);
        EXPECT_EQ(sichtbar(s().Frame_Stegwinkel), !fall.gurtprofil);
        EXPECT_EQ(sichtbar(s().Abmessung[17]), fall.quersteifen);
        // The side of the rail can be chosen for types 11 to 19 and 111 to 119. The other types in
        // this table don't offer the choice.
        EXPECT_EQ(sichtbar(s().OrtsOption[0]),
                  fall.code < 20 || (fall.code > 110 && fall.code < 120));
        EXPECT_TRUE(f.z.change);
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    }
    // Some captions are shared between families: label 16 reads differently for 116, 315 and 35.
    // Going back from 116 to 16 shows that the captions are set on every change of type.
    typwählen(116);
    EXPECT_EQ(s().Stegtext[3][4]->text().toStdString(), "%AS");
    EXPECT_EQ(s().Abmessungslabel[16]->text().toStdString(), "TS1-H:");
    EXPECT_EQ(t(s().Abmessung[14]), "0");
    typwählen(16);
    EXPECT_EQ(s().Stegtext[3][4]->text().toStdString(), "%BO");
    typwählen(315);
    EXPECT_EQ(s().Abmessungslabel[12]->text().toStdString(), "TS-TO:");
    EXPECT_EQ(s().Abmessungslabel[16]->text().toStdString(), "TS3-TO3:");
    typwählen(35);
    EXPECT_EQ(s().Abmessungslabel[16]->text().toStdString(), "TS-TO:");
    EXPECT_EQ(t(s().Abmessung[18]), "0");
    // For code 35 the box is hidden while its caption remains, and the box still holds the text 0.
    EXPECT_FALSE(sichtbar(s().Abmessung[18]));
    EXPECT_TRUE(sichtbar(s().Abmessungslabel[18]));
    EXPECT_EQ(t(s().Stort[4]), "50");
}

TEST_F(Querschnittsseiten, SuspensionCraneBoxAndRolledProfile) {
    öffnen(3, 51);
    typwählen(2);
    EXPECT_TRUE(sichtbar(s().Stort[0]));
    EXPECT_FALSE(sichtbar(s().Stort[4]));
    EXPECT_EQ(s().Abmessungslabel[15]->text().toStdString(), "HK =");
    EXPECT_FALSE(sichtbar(s().QuMatCombo[2]));
    EXPECT_TRUE(sichtbar(s().QuMatCombo[1]));
    EXPECT_FALSE(sichtbar(s().Frame_Schienendaten));
    EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    // Z quality list: a new factor marks the page changed, the one in force does not.
    f.z.change = false;
    wählen(s().ComboUG, "S2 /E3 (EN 10160)");
    EXPECT_EQ(t(s().GammasmUG), "1.34");
    EXPECT_TRUE(f.z.change);

    typwählen(102);
    EXPECT_TRUE(sichtbar(s().Frame_Hprofil));
    EXPECT_TRUE(sichtbar(s().HUGCheck));
    EXPECT_FALSE(s().HUGCheck->isChecked());
    EXPECT_FALSE(sichtbar(s().FrameUG));
    EXPECT_FALSE(sichtbar(s().Frame_Hschiene));
    EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    wählen(s().Combo1[0], "HEB");
    wählen(s().Combo1[1], "300");
    // The check box turns type 102 into 110. The series choice is emptied with it, so a profile
    // has to be chosen again for the new type.
    s().HUGCheck->setChecked(true);
    EXPECT_EQ(f.qtyp.wert(), 110);
    EXPECT_EQ(s().Combo1[0]->currentIndex(), -1);
    EXPECT_TRUE(sichtbar(s().FrameUG));
    EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    // A value typed for the lower part must not survive when the part is switched off; otherwise
    // it would return unseen with the next switch to 110.
    s().hwert[8]->setText("200");
    s().HUGCheck->setChecked(false);
    EXPECT_EQ(f.qtyp.wert(), 102);
    EXPECT_EQ(t(s().hwert[8]), "");
}

TEST_F(Querschnittsseiten, RolledProfileListsReadTheTables) {
    öffnen(1, 51);
    typwählen(103);
    EXPECT_TRUE(sichtbar(s().Frame_Hschiene));
    EXPECT_FALSE(sichtbar(s().HUGCheck));
    wählen(s().Combo1[0], "HEB");
    wählen(s().Combo1[1], "300");
    EXPECT_EQ(t(s().Typ), "HEB300");
    std::vector<std::string> werte;
    for (int i = 0; i < 5; ++i) werte.push_back(t(s().hwert[i]));
    EXPECT_EQ(werte, (std::vector<std::string>{"300", "300", "11", "19", "27"}));
    // IPE with its blank first size: the designation follows, the boxes stay.
    wählen(s().Combo1[0], "IPE");
    EXPECT_TRUE(sichtbar(s().Combo1[8]));
    EXPECT_FALSE(sichtbar(s().Combo1[1]));
    s().Combo1[8]->setCurrentIndex(0);
    // The designation is series plus size text, so the blank first entry gives "IPE" with a
    // trailing blank. No profile matches it, and the values of HEB 300 remain in the boxes.
    EXPECT_EQ(t(s().Typ), "IPE ");
    EXPECT_EQ(t(s().hwert[0]), "300");
    // Back to HEA: its size list returns with its text and the profile is read at once.
    wählen(s().Combo1[0], "HEA");
    EXPECT_TRUE(sichtbar(s().Combo1[1]));
    EXPECT_EQ(t(s().Typ), "HEA300");
    EXPECT_EQ(t(s().hwert[0]), "290");
    // The empty series only marks the page changed.
    f.z.change = false;
    s().Combo1[0]->setCurrentIndex(0);
    EXPECT_TRUE(f.z.change);
    EXPECT_EQ(t(s().Typ), "HEA300");

    // The rolled top chord: the designation goes, the profile is read once both lists hold one.
    typwählen(115);
    // A text that no table could supply serves as a marker: as long as it stands, no profile has
    // been read. It is still there after the series alone was chosen and gives way to 400 once the
    // size follows.
    s().hwert[0]->setText("x");
    wählen(s().Combo1[2], "HEB");
    EXPECT_EQ(t(s().Typ), "");
    EXPECT_EQ(t(s().hwert[0]), "x");
    wählen(s().Combo1[3], "400");
    EXPECT_EQ(t(s().hwert[0]), "400");
    EXPECT_EQ(t(s().hwert[2]), "13.5");
}

// ------------------------------------------------------------------------------- computed flag

// A stand-in for the section run: the record of an H-profile or a TS1/TS2 box built from the
// page's texts and a fixed engine output.
bool standinlauf(const fs::path& pathben, const Querschnittsseite& p, const Trägerseite& s) {
    // An empty box becomes 0, because an empty line in the record would not be a number.
    const auto zahl = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
    // Carries the rail side as the sign of the code, as the girder file does.
    std::vector<std::string> e = {std::to_string(p.schieneinnen ? s.qtyp.wert() : -s.qtyp.wert()),
                                  "0"};
    if (s.qtyp.wert() == 102) {
        for (int i = 0; i < 7; ++i) e.push_back(zahl(p.hwert[i]->text().toStdString()));
    } else {
        // Box 7 comes before box 6, the same order as in a stored box girder. The co-acting rail
        // added after them is fixed and doesn't follow the page.
        for (int i : {0, 1, 2, 3, 4, 5, 7, 6}) e.push_back(zahl(s.Abmessung[i]));
        e.insert(e.end(), {"1", "50", "60", "1"});
        std::vector<std::vector<std::string>> steifen;
        // Hidden or empty rows are skipped, but each row written keeps its own number r + 1. If
        // only the fifth row is filled, the count is 1 and the row starts with 5.
        for (int r = 0; r < 5; ++r)
            if (!p.Stort[r]->isHidden() && !p.Stort[r]->text().isEmpty())
                steifen.push_back({std::to_string(r + 1), p.Stort[r]->text().toStdString(),
                                   p.StLang1[r]->text().toStdString(),
                                   zahl(p.StLang2[r]->text().toStdString()),
                                   p.StDick[r]->text().toStdString()});
        e.push_back(std::to_string(steifen.size()));
        for (const auto& st : steifen) e.insert(e.end(), st.begin(), st.end());
    }
    std::string ein, aus;
    for (const auto& z : e) ein += z + "\r\n";
    // The output is the same for every input. It lets the accept go through but says nothing about
    // section values.
    for (const char* z :
         {"13", "0", "30000", "1", "2", "3", "4", "5", "0", "500", "0", "1", "2", "0", "0", "0"})
        aus += std::string(z) + "\r\n";
    // The run leaves two files: the record of the inputs and the engine's output. The accept test
    // below finds the profile values of the record again in the stored girder.
    writeBytes(pathben / "Übergabe0.dat", ein);
    writeBytes(pathben / "Übergabe1.dat", aus);
    return true;
}

TEST_F(Querschnittsseiten, InputsOfTheRecordClearTheComputedFlagOthersKeepIt) {
    öffnen(1, 51);
    typwählen(13);
    // Reports success without writing a file. That is enough for the flag, and it lets View be
    // pressed before every case without the real engine.
    s().querschnittslauf = [](Trägerseite&, int16_t, bool) { return true; };
    struct Fall {
        const char* name;
        std::function<void()> ändern;
    };
    const std::vector<Fall> fälle = {
        {"dimension key", [this] { QTest::keyClick(s().Abmessung[0], Qt::Key_5); }},
        {"stiffener key", [this] { QTest::keyClick(s().StLang1[0], Qt::Key_5); }},
        {"rail list", [this] { wählen(s().ASchiene, "A55"); }},
        {"rail co-action", [this] { s().Schienemittragend->click(); }},
        {"rail side", [this] { s().OrtsOption[1]->setChecked(true); }},
        {"section type", [this] { typwählen(14); }},
        {"profile size",
         [this] {
             // The change of type clears the flag by itself. View is pressed again inside the case
             // so that the series list alone is what clears it. The H-profile cases after it rely
             // on type 103 staying selected.
             typwählen(103);
             press(f.Ansichtstaste);
             wählen(s().Combo1[0], "HEB");
         }},
        {"H-profile key", [this] { QTest::keyClick(s().hwert[2], Qt::Key_1); }},
        {"H-profile rail list", [this] { wählen(s().ASchHP, "A65"); }},
        {"H-profile rail co-action", [this] { s().SchienemittragendHP->click(); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        press(f.Ansichtstaste);
        // Each case must start from a computed section, or the check that the flag is cleared
        // would hold without the input doing anything.
        ASSERT_TRUE(s().querschnittgerechnet);
        fall.ändern();
        EXPECT_FALSE(s().querschnittgerechnet);
        EXPECT_TRUE(f.z.change);
    }
    // What the engine never reads marks the page changed and leaves the section computed.
    typwählen(13);
    const std::vector<Fall> außerhalb = {
        {"girder name", [this] { QTest::keyClick(s().Trägername, Qt::Key_X); }},
        {"steel grade", [this] { s().QuMatCombo[0]->setCurrentIndex(1); }},
        {"flange weld", [this] { s().ogurtnaht[1]->click(); }},
    };
    for (const Fall& fall : außerhalb) {
        SCOPED_TRACE(fall.name);
        press(f.Ansichtstaste);
        ASSERT_TRUE(s().querschnittgerechnet);
        // The change flag is already set by the earlier inputs and has to be cleared, or the check
        // below would not show that this input sets it.
        f.z.change = false;
        fall.ändern();
        EXPECT_TRUE(s().querschnittgerechnet);
        EXPECT_TRUE(f.z.change);
    }
}

// HEB 400 chosen after a run of HEB 300 is not stored with HEB 300's values.
TEST_F(Querschnittsseiten, AnotherProfileAfterARunNeedsANewRun) {
    öffnen(3, 51);
    typwählen(102);
    s().querschnittslauf = [this](Trägerseite& seite, int16_t, bool hprofil) {
        EXPECT_TRUE(hprofil);
        return standinlauf(f.z.pathben, s(), seite);
    };
    wählen(s().Combo1[0], "HEB");
    wählen(s().Combo1[1], "300");
    press(f.Ansichtstaste);
    // The boxes now hold HEB 400 while the record on disk is still that of HEB 300. The cleared
    // flag makes the accept refuse until View has run again.
    wählen(s().Combo1[1], "400");
    inst.dialoge.clear();
    press(f.Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(text(18)));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder"));
    press(f.Ansichtstaste);
    press(f.Übernehmen);
    const std::string datei = bytesOf(inst.projekt() / "Girder");
    EXPECT_NE(datei.find("\"HEB400\""), std::string::npos);
    // Searching backwards from position 0 and expecting 0 tests for a prefix: the code 102, the
    // angle 0 and the five values of HEB 400.
    EXPECT_EQ(datei.rfind("102\r\n0\r\n400\r\n300\r\n13.5\r\n24\r\n27\r\n", 0), 0u);
}

// ------------------------------------------------------------------------------- round trip

struct Eingaben {
    std::vector<std::string> texte;
    std::vector<bool> haken;
};

// The inputs on show; a hidden box counts as empty.
Eingaben eingaben(Querschnittsseite& s, const QWidget* fenster) {
    Eingaben e;
    const auto feld = [&](const QLineEdit* w) {
        // A hidden box adds an empty text and isn't skipped, so an index means the same control in
        // both snapshots.
        e.texte.push_back(w->isVisibleTo(fenster) ? w->text().toStdString() : "");
    };
    const auto liste = [&](const QComboBox* w) {
        // A list without a choice shows its placeholder, which is where a stored steel unknown to
        // the database is kept. Taking the current text alone would lose it.
        const QString t = w->currentIndex() < 0 ? w->placeholderText() : w->currentText();
        e.texte.push_back(w->isVisibleTo(fenster) ? t.toStdString() : "");
    };
    for (QLineEdit* w : s.Abmessung) feld(w);
    for (int r = 0; r < 5; ++r)
        for (QLineEdit* w : {s.Stort[r], s.StLang1[r], s.StLang2[r], s.StDick[r]}) feld(w);
    for (QLineEdit* w : s.hwert) feld(w);
    for (QComboBox* w : s.QuMatCombo) liste(w);
    for (QComboBox* w :
         {s.Querschnitt, s.ASchiene, s.ASchHP, s.ComboUG, s.Combo1[0], s.Combo1[1], s.Combo1[8]})
        liste(w);
    for (QLineEdit* w : {s.Trägername, s.Typ, s.GammasmUG}) feld(w);
    // Check boxes and radio buttons are different types, so the common base has to be named for
    // the braced list to compile.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             s.Schienemittragend, s.SchienemittragendHP, s.CheckParallelflansch, s.HUGCheck,
             s.ogurtnaht[0], s.ogurtnaht[1], s.OrtsOption[0], s.OrtsOption[1]})
        e.haken.push_back(b->isVisibleTo(fenster) && b->isChecked());
    return e;
}

// The real engine of the test installation computes a box and HEB 300 through View; the accept
// stores the girder, re-entering shows the same inputs and a second View writes the same record.
TEST_F(Querschnittsseiten, ViewComputesAcceptLeaveAndReenterShowTheSameInputs) {
    // The engine must lie in the installation before View is pressed, since the page starts it
    // from there.
    fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    struct Fall {
        int16_t krantyp, code, satzcode;  // satzcode: the record's first line
        std::function<void(Querschnittsseite&)> eingeben;
    };
    const std::vector<Fall> fälle = {
        {1, 13, -13,
         [](Querschnittsseite& p) {
             const char* werte[] = {"600", "20", "560", "16", "1200",
                                    "8",   "10", "500", "10", "2500"};
             const int felder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
             for (int i = 0; i < 10; ++i) p.Abmessung[felder[i]]->setText(werte[i]);
             for (int i : {12, 13, 16}) p.Abmessung[i]->setText("5");
             p.Abmessung[15]->setText("30");
             p.Abmessung[10]->setText("50");
             p.Abmessung[11]->setText("60");
             p.Stort[0]->setText("20");
             p.StLang1[0]->setText("100");
             p.StLang2[0]->setText("0");
             p.StDick[0]->setText("10");
             p.Stort[1]->setText("25.5");
             p.StLang1[1]->setText("90");
             p.StLang2[1]->setText("0");
             p.StDick[1]->setText("8");
             // Puts the rail on the outer side, which is why the record and the girder file of
             // this case start with -13 while the type chosen is 13.
             p.OrtsOption[1]->setChecked(true);
             p.ogurtnaht[0]->setChecked(true);
             p.QuMatCombo[2]->setCurrentIndex(3);
             // A steel the database no longer lists is kept as stored.
             p.QuMatCombo[3]->setCurrentIndex(-1);
             p.QuMatCombo[3]->setPlaceholderText("S460M , EN 10025-4");
             p.Trägername->setText("HT 1");
         }},
        {3, 102, 102,
         [](Querschnittsseite& p) {
             p.Combo1[0]->setCurrentIndex(p.Combo1[0]->findText("HEB"));
             p.Combo1[1]->setCurrentIndex(p.Combo1[1]->findText("300"));
             p.CheckParallelflansch->setChecked(true);
             p.QuMatCombo[4]->setCurrentIndex(2);
         }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.code);
        // Tab 52 of the case before refused its entry without an end carriage.
        inst.dialoge.clear();
        öffnen(fall.krantyp, 51);
        typwählen(fall.code);
        fall.eingeben(s());
        // A press of View runs on the release of the mouse button, not from the keyboard.
        QTest::keyClick(f.Ansichtstaste, Qt::Key_Space);
        EXPECT_FALSE(s().querschnittgerechnet);
        QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
        // Turns every message into a failure with its text before the ASSERT ends the test, so
        // that the reason for an uncomputed section shows up in the log.
        for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
        ASSERT_TRUE(s().querschnittgerechnet);
        EXPECT_TRUE(common::vorschaufenster().isVisible());
        common::vorschaufenster().hide();
        // Kept for the byte comparison after the girder has been stored and read back.
        const std::string satz = bytesOf(f.z.pathben / "Übergabe0.dat");
        EXPECT_EQ(satz.rfind(std::to_string(fall.satzcode) + "\r\n", 0), 0u) << satz;
        const Eingaben vorher = eingaben(s(), &f);
        // Gives girder 2 a file so that its removal by the accept can be seen.
        writeBytes(inst.projekt() / "Girder2", "x\r\n");
        press(f.Übernehmen);
        // "as girder 1": girder 2's own file goes.
        EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
        for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
        ASSERT_TRUE(fs::exists(inst.projekt() / "Girder"));
        EXPECT_TRUE(inst.dialoge.shown().empty());
        EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
        press(f.tastenreihe(52));
        press(f.tastenreihe(51));
        const Eingaben nachher = eingaben(s(), &f);
        // The loop below indexes both lists with the length of the first, so a difference in
        // length has to stop the test here.
        ASSERT_EQ(nachher.texte.size(), vorher.texte.size());
        for (std::size_t i = 0; i < vorher.texte.size(); ++i)
            EXPECT_EQ(nachher.texte[i], vorher.texte[i]) << i;
        EXPECT_EQ(nachher.haken, vorher.haken);
        EXPECT_FALSE(f.z.change);
        const std::string girder = bytesOf(inst.projekt() / "Girder");
        EXPECT_EQ(girder.rfind(std::to_string(fall.satzcode) + "\r\n", 0), 0u) << girder;
        // Without this removal the old record would still be on disk and would equal itself, even
        // if the second View wrote nothing.
        fs::remove(f.z.pathben / "Übergabe0.dat");
        QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
        EXPECT_TRUE(s().querschnittgerechnet);
        EXPECT_EQ(bytesOf(f.z.pathben / "Übergabe0.dat"), satz);
        common::vorschaufenster().hide();
        // Makes sure that no open change blocks the press of 52. The girder is then deleted so
        // that the next case starts without a stored section.
        f.z.change = false;
        press(f.tastenreihe(52));
        fs::remove(inst.projekt() / "Girder");
    }
}

// An engine that ends without taking its order: message 17, the section stays uncomputed and
// the accept is refused with 18.
TEST_F(Querschnittsseiten, EngineThatLeavesItsOrderGivesNoComputedSection) {
    const fs::path motor = inst.exefiles() / "TORVELCALC";
    writeBytes(motor, "#!/bin/sh\nexit 0\n");
    // The script has to be executable, or the start itself would fail and not the handling of an
    // engine that ends with code 0 without doing its work.
    fs::permissions(motor, fs::perms::owner_all);
    öffnen(1, 51);
    typwählen(36);
    // Box 6 is left empty for type 36; the other values follow the same index order as in the box
    // case above.
    const char* werte[] = {"600", "20", "560", "16", "1200", "8", "", "500", "10", "2500"};
    for (int i = 0; i < 10; ++i) s().Abmessung[i]->setText(werte[i]);
    for (int i : {12, 13, 16}) s().Abmessung[i]->setText("5");
    s().Abmessung[10]->setText("50");
    s().Abmessung[11]->setText("60");
    s().Abmessung[17]->setText("1000");
    s().Stort[4]->setText("50");
    s().StLang1[4]->setText("100");
    s().StLang2[4]->setText("0");
    s().StDick[4]->setText("10");
    inst.dialoge.clear();
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    EXPECT_TRUE(inst.dialoge.wasShown(text(17)));
    EXPECT_FALSE(s().querschnittgerechnet);
    EXPECT_FALSE(fs::exists(f.z.pathben / "Übergabe2.dat"));
    inst.dialoge.clear();
    // A failed run must have the same effect as none at all: the accept is refused and no girder
    // file appears.
    press(f.Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(text(18)));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder"));
}

// Leaving a box: a value beyond single precision is no number (message 1) and the box gets its
// own value back; a web angle beyond 30 degrees warns and stands; a rail dimension typed takes
// the rail out of the catalogue list even when its limits refuse it.
TEST_F(Querschnittsseiten, LeavingABoxHoldsTheInputRuleAndItsLimits) {
    öffnen(1, 51);
    typwählen(13);
    inst.dialoge.setModalLoop(true);
    struct Fall {
        QLineEdit* feld;
        const char* eingabe;
        int16_t meldung;
        bool bleibt;  // the text typed stands (else the box's own value comes back)
    };
    // 1e39 can be read as a double but exceeds the single precision maximum of about 3.4e38. The
    // 31 is the one entry of the table that stands despite its message.
    const Fall fälle[] = {
        {s().Abmessung[0], "1e39", 1, false}, {s().Abmessung[0], "abc", 1, false},
        {s().Abmessung[0], "0", 12, false},   {s().Abmessung[14], "31", 26, true},
        {s().StLang1[0], "1e39", 1, false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.feld->objectName().toStdString() + " " + fall.eingabe);
        ASSERT_TRUE(sichtbar(fall.feld));
        const std::string eigen = t(fall.feld);
        inst.dialoge.clear();
        ASSERT_TRUE(common::test::tippen(fall.feld, fall.eingabe, &inst.dialoge));
        // Compares the whole list of messages, so a second message for the same entry fails as
        // well.
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{text(fall.meldung)});
        EXPECT_EQ(t(fall.feld), fall.bleibt ? fall.eingabe : eigen);
    }
    ASSERT_TRUE(sichtbar(s().Abmessung[10]));
    wählen(s().ASchiene, "A55");
    // Index 0 is the list's state without a catalogue rail. Starting anywhere else is what gives
    // the last check its meaning.
    ASSERT_NE(s().ASchiene->currentIndex(), 0);
    inst.dialoge.clear();
    ASSERT_TRUE(common::test::tippen(s().Abmessung[10], "0", &inst.dialoge));
    EXPECT_TRUE(inst.dialoge.wasShown(text(12)));
    EXPECT_EQ(s().ASchiene->currentIndex(), 0);
}

// The sample double-girder project's girder, entered through the page and computed by the real
// engine, is the one shipped: the same section values, and the accept flag set.
TEST(Querschnittsbeispiel, ShippedGirderIsTheOneThePageComputes) {
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    Duoinstallation inst("Zweiträger");
    // Takes the girder out of the working copy, so that the file found later can only come from
    // the accept.
    fs::remove(inst.projekt() / "Girder");
    fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    // Flanges 500 x 20 and 500 x 16, webs 1200 x 8 and 6, a co-acting rail 50 x 60.
    test::querschnittrechnen(f, inst.dialoge, 11,
                             {{0, "500"},
                              {1, "20"},
                              {2, "500"},
                              {3, "16"},
                              {4, "1200"},
                              {5, "8"},
                              {6, "6"},
                              {7, "450"},
                              {8, "10"},
                              {9, "2500"},
                              {10, "50"},
                              {11, "60"},
                              {12, "5"},
                              {13, "5"},
                              {15, "30"},
                              {16, "5"}},
                             "HT 500");
    // An ASSERT that fails inside the helper only leaves the helper. This check stops the test
    // itself before it goes on with an uncomputed section.
    if (HasFatalFailure()) return;
    // Pictures are saved only if the environment variable names a folder; a normal run skips them.
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
        f.grab().save(QString::fromStdString(std::string(ordner) + "/querschnitt_ansicht.png"));
        common::vorschaufenster().grab().save(
            QString::fromStdString(std::string(ordner) + "/querschnitt_blatt.png"));
    }
    press(f.Übernehmen);
    ASSERT_TRUE(fs::exists(inst.projekt() / "Girder"));

    // Reads both girders through the same order with the same texts and a fixed day, so that
    // differences come from the files alone and not from the clock.
    const auto lesen = [](const fs::path& projekt, Trägerwerte& w) {
        Trägerauftrag a;
        a.pathakt = projekt;
        a.pathtext = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        a.heute = "17.12.2026";
        return trägerlesen(a, w);
    };
    Trägerwerte neu, geliefert;
    ASSERT_TRUE(lesen(inst.projekt(), neu));
    ASSERT_TRUE(lesen(beispiel, geliefert));
    // By hand: 500·20 + 500·16 + 1200·8 + 1200·6 + 50·60 = 37800 mm².
    EXPECT_NEAR(neu.afx, 37800, 1);
    // Centroid above the bottom flange's mid-plane: (8000·8 + 16800·616 + 10000·1226 +
    // 3000·1261) / 37800 - 8.
    EXPECT_NEAR(std::fabs(neu.zs), 26455800.0 / 37800 - 8, 0.05);
    EXPECT_EQ(geliefert.qtyp0.wert(), neu.qtyp0.wert());
    // Compared within a few units in the last place, whereas the hand calculation above allows a
    // wider tolerance.
    EXPECT_FLOAT_EQ(geliefert.afx, neu.afx);
    EXPECT_FLOAT_EQ(geliefert.aiy, neu.aiy);
    EXPECT_FLOAT_EQ(geliefert.aiz, neu.aiz);
    EXPECT_FLOAT_EQ(geliefert.zs, neu.zs);
    EXPECT_EQ(geliefert.ehs, neu.ehs);
    EXPECT_EQ(geliefert.werkstoff, neu.werkstoff);
    EXPECT_EQ(bytesOf(beispiel / "fertig"), bytesOf(inst.projekt() / "fertig"));
    EXPECT_FALSE(fs::exists(beispiel / "Girder2"));
}

// ------------------------------------------------------------------------------- languages

class QuerschnittsseiteSprachen : public ::testing::TestWithParam<const char*> {};

// Runs once per language and looks for captions that are cut off or overlap. The language goes
// into the installation before the window is constructed, because the window takes its texts from
// there.
TEST_P(QuerschnittsseiteSprachen, EveryFamilyFitsAndEveryNumberResolves) {
    Duoinstallation inst;
    inst.übergeben("Meier, Anna", GetParam());
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    Querschnittsseite& s = f.querschnittsseite();
    const char* bilder = std::getenv("TORVEL_SCREENSHOTS");
    for (const auto& [krantyp, codes] :
         {std::pair<int16_t, std::vector<int16_t>>{1, {13, 35, 315, 116, 103}}, {3, {5, 102}}}) {
        f.z.krantyp = core::zweiträgerkrantyp(krantyp);
        press(f.tastenreihe(5));
        press(f.tastenreihe(51));
        for (int16_t code : codes) {
            SCOPED_TRACE(code);
            s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(code));
            // Shows the lower part as well, which gives the fullest layout of the rolled profile.
            if (code == 102) s.HUGCheck->setChecked(true);
            if (code == 13) s.Schienemittragend->setChecked(false);
            EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
            if (bilder)
                f.grab().save(QString::fromStdString(std::string(bilder) + "/querschnitt_" +
                                                     GetParam() + "_" + std::to_string(code) +
                                                     ".png"));
        }
        press(f.Verwerfen);
        press(f.tastenreihe(52));
    }
    // A number without an entry yields a text containing this marker, so a message missing in one
    // language is caught without being triggered on the page.
    for (int16_t n : {1, 2, 9, 16, 18, 71, 101, 102, 246, 260, 261, 274, 342, 343, 344})
        EXPECT_EQ(Duoinstallation::text(n).find("fehlt/missing"), std::string::npos) << n;
    // If the translation were not loaded, the German caption would remain. One caption that
    // differs is enough to rule that out.
    if (std::string(GetParam()) != "D") {
        EXPECT_NE(s.Abmessungslabel[0]->text().toStdString(), "Obergurtbreite");
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, QuerschnittsseiteSprachen, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::duo
