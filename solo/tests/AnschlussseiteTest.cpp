// The connection page: its start check against the shipped samples and their end carriages,
// its record list, and the page itself driven through its controls with scripted boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Zahlfeldprobe.h"
#include "database/anschluss/Anschlussdaten.h"
#include "platform/Control.h"
#include "platform/Grid.h"
#include "platform/LayoutFaults.h"
#include "platform/PictureBox.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Zelleneditor.h"
#include "project/tests/Anschlussbilder.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/pages/Anschlussseite.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Kranseite.h"
#include "solo/tests/Soloinstallation.h"

namespace fs = std::filesystem;
using namespace torvel;
using solo::test::Soloinstallation;

namespace {

// The project's files read for one action, as the page reads them before each.
solo::Anschlussfenster& gelesen(solo::Anschlussfenster& w) {
    // The tests delete and rewrite files between two calls, and a record read earlier would still
    // show the old state. The window is returned by reference, so the call can stand directly in
    // the argument of anschlusszugang.
    w.dateien = solo::laufdateien(nullptr, w.pathakt,
                                  solo::Datenbankpfade(w.db.pathdbkt.parent_path()), w.krantyp);
    return w;
}

// Replaces line 3 (the variant code) of a file written with CR LF.
void codesetzen(const fs::path& datei, const std::string& code) {
    // Works on the bytes, so the other lines stay exactly as they were. In "A", "B", "2.1" with CR
    // LF the loop moves a from 0 to 3 and 6, the start of the third line, and e is 9, its end. The
    // file needs at least three line ends.
    std::string s = solo::test::bytesOf(datei);
    std::size_t a = 0;
    for (int i = 0; i < 2; ++i) a = s.find("\r\n", a) + 2;
    const std::size_t e = s.find("\r\n", a);
    solo::test::writeBytes(datei, s.substr(0, a) + code + s.substr(e));
}

// One start check: the project, an optional new code, the state of the end-carriage record and the
// flags, with the expected outcome in gelöscht.
struct Fall {
    const char* name;
    const char* projekt;
    int16_t krantyp;
    const char* code;                               // nullptr keeps the shipped file
    enum { da, entfernt, geleert } kopfträgersatz;  // the database's end-carriage record
    std::vector<bool> fertig;
    // Stands for three things at once: the check returns true, the file is gone and message 992
    // was shown.
    bool gelöscht;
};

// Builds the eleven flags of the project's progress from the indices that are set, so an index has
// to lie between 0 and 10.
std::vector<bool> flags(std::initializer_list<int> wahr) {
    std::vector<bool> v(11, false);
    for (int i : wahr) v[i] = true;
    return v;
}

}  // namespace

// In the code the whole part is the variant, the first decimal the direction and the second the
// thread: "2.1" is variant 2 in direction 1, "1.01" variant 1 at the side with a thread. A bolted
// connection with a direction belongs to an end carriage of type 1, one without to the other
// types. A welded one fits both.
TEST(Anschlussseite, StoredConnectionMustFitEndCarriage) {
    // sample: box end carriage "KT 300x200 S355" of type A (not 1); Hängekran: suspension crane,
    // always type 1; Winkelkatzkran: welded.
    const Fall fälle[] = {
        {"bolted at the side, type A", "sample", 0, nullptr, Fall::da, flags({2, 4}), false},
        {"direction Y on type A", "sample", 0, "2.1", Fall::da, flags({2, 4}), true},
        {"direction X on type A", "sample", 0, "2.2", Fall::da, flags({2, 4}), true},
        {"flag 4 unset", "sample", 0, "2.1", Fall::da, flags({2}), false},
        {"flag 2 unset", "sample", 0, "2.1", Fall::da, flags({4}), false},
        // A record that cannot be read is of no other type.
        {"record missing, at the side", "sample", 0, nullptr, Fall::entfernt, flags({2, 4}), false},
        {"record emptied, at the side", "sample", 0, nullptr, Fall::geleert, flags({2, 4}), false},
        {"record missing, direction Y", "sample", 0, "2.1", Fall::entfernt, flags({2, 4}), false},
        {"welded fits any type", "sample", 0, "4", Fall::entfernt, flags({2, 4}), false},
        {"suspension crane, direction Y", "Hängekran", 2, nullptr, Fall::da, flags({2, 4}), false},
        {"suspension crane, at the side", "Hängekran", 2, "1.01", Fall::da, flags({2, 4}), true},
        {"angle trolley welded", "Winkelkatzkran", 1, nullptr, Fall::da, flags({2, 4}), false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Soloinstallation inst(f.projekt);
        // The message file has to be set before the check runs, because the expected text of 992
        // is read from it as well.
        common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
        const fs::path db = inst.daten() / "DATENBANK";
        solo::Anschlussfenster w;
        w.pathakt = inst.projekt();
        w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
        w.krantyp = core::einträgerkrantyp(f.krantyp);
        const fs::path datei = w.pathakt / "KtAnschluss";
        if (f.code) codesetzen(datei, f.code);
        // The record is taken out after the installation has been set up, so the crane data still
        // name an end carriage that can no longer be read.
        if (f.kopfträgersatz == Fall::entfernt) fs::remove(db / "Kopftr" / "KT 300x200 S355");
        if (f.kopfträgersatz == Fall::geleert)
            solo::test::writeBytes(db / "Kopftr" / "KT 300x200 S355", "");
        // The check acts when flags 2 and 4 are both set. The two rows with one of them missing
        // use the code "2.1", which is deleted when both are there.
        EXPECT_EQ(solo::prüfeanschlusstyp(w.pathakt, w.db, w.krantyp, f.fertig), f.gelöscht);
        EXPECT_EQ(fs::exists(datei), !f.gelöscht);
        EXPECT_EQ(inst.dialoge.wasShown(common::messagetextlesen(992)), f.gelöscht);
    }
}

// Input that gives no answer must not cost the user a connection: nothing is deleted and no
// message is shown.
TEST(Anschlussseite, StartCheckEndsQuietly) {
    Soloinstallation inst;
    common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
    const fs::path db = inst.daten() / "DATENBANK";
    solo::Anschlussfenster w;
    w.pathakt = inst.projekt();
    w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
    // A damaged code line, then no file at all, then no crane data.
    solo::test::writeBytes(w.pathakt / "KtAnschluss", "Administrator\r\n18.12.2026\r\nx\r\n");
    // The third line holds "x" instead of a code, so no variant or direction can be compared and
    // the file stays.
    EXPECT_FALSE(solo::prüfeanschlusstyp(w.pathakt, w.db, w.krantyp, flags({2, 4})));
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
    fs::remove(w.pathakt / "KtAnschluss");
    EXPECT_FALSE(solo::prüfeanschlusstyp(w.pathakt, w.db, w.krantyp, flags({2, 4})));
    // The code "2.1" would be deleted with the sample's end carriage, as the test above shows. It
    // stays here because the crane data that name the end carriage are removed.
    solo::test::writeBytes(w.pathakt / "KtAnschluss", "A\r\nB\r\n2.1\r\n1\r\n");
    fs::remove(w.pathakt / "Krandaten");
    EXPECT_FALSE(solo::prüfeanschlusstyp(w.pathakt, w.db, w.krantyp, flags({2, 4})));
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
    EXPECT_FALSE(inst.dialoge.wasShown(common::messagetextlesen(992)));
}

// The list depends on the connection type and, for type 1, on the crane: a suspension crane is not
// offered records limited to one bolt column.
TEST(Anschlussseite, DatabaseListByConnectionTypeAndSuspensionCrane) {
    Soloinstallation inst;
    const fs::path ordner = inst.daten() / "DATENBANK" / "Anschluss";
    // The shipped Y record with its only-one-column flag set.
    std::string satz = solo::test::bytesOf(ordner / "Varb M20 Y");
    // The flag stands alone on its line with a blank on both sides. With the two CR LF around it
    // that makes seven characters, replaced by seven others, so nothing after it moves.
    const std::size_t flag = satz.find("\r\n 0 \r\n");
    ASSERT_NE(flag, std::string::npos);
    satz.replace(flag, 7, "\r\n 1 \r\n");
    solo::test::writeBytes(ordner / "Varb M20 Y eine Spalte", satz);
    using Namen = std::vector<std::string>;
    // Types 0 and 2 share one list, the records for a connection at the side.
    const Namen seitlich{"Seitl M20 A", "Seitl M20 C", "Seitl M24 2 Spalten B"};
    EXPECT_EQ(solo::anschlussauswahl(ordner, 0, core::Krantyp::einträgerUntergurtkatze), seitlich);
    EXPECT_EQ(solo::anschlussauswahl(ordner, 2, core::Krantyp::einträgerWinkelkatze), seitlich);
    EXPECT_EQ(solo::anschlussauswahl(ordner, 1, core::Krantyp::einträgerUntergurtkatze),
              (Namen{"Varb M16 X Gewinde", "Varb M20 Y", "Varb M20 Y eine Spalte"}));
    // The record with its flag set to 1 is missing here, while the one with 0 stays.
    EXPECT_EQ(solo::anschlussauswahl(ordner, 1, core::Krantyp::einträgerHängekran),
              (Namen{"Varb M16 X Gewinde", "Varb M20 Y"}));
}

// Goes through the requirements in the order in which they are asked for: first the girder, then
// the end carriage. The files are removed one after another, so each step builds on the state left
// by the one before.
TEST(Anschlussseite, EntryNeedsGirderAndEndCarriageButNotForASuspensionCrane) {
    Soloinstallation inst;
    common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
    const fs::path db = inst.daten() / "DATENBANK";
    solo::Anschlussfenster w;
    w.pathakt = inst.projekt();
    w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
    using solo::Anschlusszugang;
    // The crane data are still there, so the missing girder alone causes message 185.
    fs::remove(w.pathakt / "Girder");
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), true), Anschlusszugang::ohneträger);
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(185)));
    // The section type comes from the girder file; the box end carriage is of type A.
    solo::test::writeBytes(w.pathakt / "Girder", "150\r\n");
    // One line with the section type is enough for the girder file here: the type is taken over as
    // 150.
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), true), Anschlusszugang::offen);
    EXPECT_EQ(w.qtyp.wert(), 150);
    EXPECT_NE(w.ktanschluss, 1);
    // An end carriage without its record is of type 1.
    fs::remove(db / "Kopftr" / "KT 300x200 S355");
    // Entry treats an unreadable end carriage as type 1, whereas prüfeanschlusstyp deletes nothing
    // in that case.
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), true), Anschlusszugang::offen);
    EXPECT_EQ(w.ktanschluss, 1);
    // No end carriage: 180; a suspension crane opens the page as type 1 all the same, while
    // the sheet still asks for one.
    fs::remove(w.pathakt / "Krandaten");
    // The step before has left a 1. Setting it to 0 makes sure that the 1 found below was set for
    // the suspension crane.
    w.ktanschluss = 0;
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), true), Anschlusszugang::ohnekopfträger);
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(180)));
    w.krantyp = core::Krantyp::einträgerHängekran;
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), true), Anschlusszugang::offen);
    EXPECT_EQ(w.ktanschluss, 1);
    // With false the call asks on behalf of the sheet. The same crane without an end carriage is
    // then refused, although the page was opened for it.
    EXPECT_EQ(solo::anschlusszugang(gelesen(w), false), Anschlusszugang::ohnekopfträger);
}

// ------------------------------------------------------------------------------- the page

namespace {

using solo::test::bytesOf;
using solo::test::fertigdatei;
using solo::test::writeBytes;

// Splits at CR LF and keeps empty lines, which matters for the empty web-connection line. Text
// after the last CR LF would be dropped.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(text.substr(a, e - a));
    return z;
}

// The window loaded and shown, then the connection tab opened; vorher runs in between.
bool seiteöffnen(solo::EProjekt& w, const std::function<void()>& vorher = {}) {
    // vorher runs after loading and before the tab is pressed. A test can use it to remove a file
    // that was still there when the project was loaded.
    if (!w.laden()) return false;
    w.show();
    if (vorher) vorher();
    bedienung::press(w.tastenreihe(5));
    bedienung::press(w.tastenreihe(52));
    return true;
}

// Reads one grid row from column von on. Starting at 1 leaves out the first column, which holds a
// label such as "n" or "m".
std::vector<std::string> reihe(const platform::Grid* g, int zeile, int von = 0) {
    std::vector<std::string> r;
    for (int c = von; c < g->Cols(); ++c) r.push_back(g->TextMatrix(zeile, c));
    return r;
}

// Drives the page inside its real window. The window is created in laden and not in the
// constructor, so a test can change the project's files first and then call öffnen.
class Anschlussseitenfenster : public ::testing::Test {
  protected:
    explicit Anschlussseitenfenster(const std::string& projekt = "sample") : inst(projekt) {}
    // A test may have set a recorder as the printer. That setting lies outside the fixture and
    // would otherwise last into the next test.
    void TearDown() override { common::druckersetzen(nullptr); }
    void laden() {
        // The old window is destroyed before the next one is created, so a test can call laden
        // again after changing files and gets a window that reads them anew.
        fenster.reset();
        inst.übergeben();
        fenster = std::make_unique<solo::EProjekt>();
        ASSERT_TRUE(fenster->laden()) << ::testing::PrintToString(inst.dialoge.texts());
        fenster->show();
    }
    // Opens the tab in the window that already exists, without loading the project again.
    void seite() {
        bedienung::press(fenster->tastenreihe(5));
        bedienung::press(fenster->tastenreihe(52));
    }
    void öffnen() {
        laden();
        seite();
    }
    solo::Anschlussseite& s() { return fenster->anschlussseite(); }
    // isVisibleTo asks whether the widget would show if its window did. The answer therefore
    // depends on what the page hides, and not on the state of the window on the screen.
    bool sichtbar(const QWidget* w) const { return w->isVisibleTo(fenster.get()); }
    // Typed key by key over the box's text (emptied by Backspace), ended by Enter where
    // `enter`; the focus stays in the box.
    void tippen(int i, const std::string& text, bool enter = false) {
        QLineEdit* feld = s().Anschlussdaten[static_cast<std::size_t>(i)];
        bedienung::typeOnly(feld, text);
        if (enter) QTest::keyClick(feld, Qt::Key_Return);
        // Lets queued work run before the caller checks the box or the messages.
        QApplication::processEvents();
    }
    std::string feld(int i) {
        return s().Anschlussdaten[static_cast<std::size_t>(i)]->text().toStdString();
    }
    // Returns the code stored with the selected entry, not its position in the list. A list
    // without a selection gives 0.
    std::array<int, 5> listen() {
        std::array<int, 5> c{};
        for (std::size_t i = 0; i < 5; ++i) c[i] = s().AnschlussCombo1[i]->currentData().toInt();
        return c;
    }
    static std::string T(int16_t n) { return Soloinstallation::text(n); }

    // Declared before the window and therefore destroyed after it, so the files and the scripted
    // dialogs outlive the window that uses them.
    Soloinstallation inst;
    std::unique_ptr<solo::EProjekt> fenster;
};

// The headings for variant A with two bolt columns. "BLm" belongs to the second column and is
// absent with one.
const std::vector<std::string> köpfeA{"BL", "BLm", "HS", "M",  "dh", "dw",
                                      "L2", "Lk",  "Tc", "TI", "tw"};

}  // namespace

// Repeats the checks of anschlusszugang through the window: the message comes up and the page
// stays closed.
TEST_F(Anschlussseitenfenster, EntryNeedsAGirderAndAnEndCarriage) {
    fs::remove(inst.projekt() / "Girder");
    öffnen();
    EXPECT_TRUE(inst.dialoge.wasShown(T(185)));
    EXPECT_FALSE(sichtbar(s().Frame_Anschluss));
    EXPECT_FALSE(sichtbar(fenster->Frame_Übernahme));
    // The girder back, but the crane data name no end carriage: 180 and the crane-data page.
    writeBytes(inst.projekt() / "Girder", "5\r\n");
    std::string krandaten = bytesOf(inst.projekt() / "Krandaten");
    // The quoted name is 17 characters long, 15 for the name and two for the quotes. "0" in its
    // place means that no end carriage is chosen.
    krandaten.replace(krandaten.find("\"KT 300x200 S355\""), 17, "\"0\"");
    writeBytes(inst.projekt() / "Krandaten", krandaten);
    // öffnen creates a new window below. The messages of the first attempt are dropped so that 180
    // must come from the second.
    inst.dialoge.clear();
    öffnen();
    EXPECT_TRUE(inst.dialoge.wasShown(T(180)));
    EXPECT_EQ(fenster->z.tastenindex, 2);
    EXPECT_FALSE(sichtbar(s().Frame_Anschluss));
}

// Three facts decide which inputs the page offers. Type 1 has a bolt direction and no welds, a
// girder of section type 100 to 200 has no web connection, and the edition decides about the weld
// material where there is no web connection.
TEST(Anschlussseitenlayout, EndCarriageSectionTypeAndEditionShapeThePage) {
    struct Fall {
        const char* name;
        const char* projekt;
        const char* girder;  // nullptr keeps the shipped one
        bool v2025, ohnekopfträgersatz;
        bool eins, steganschluss, material;
    };
    // The two rows with code 150 differ in the edition alone: the 2025 edition shows the weld
    // material, the 2012 one hides it. For type 1 both the web connection and the material are
    // hidden.
    const Fall fälle[] = {
        {"type A at the side", "sample", nullptr, true, false, false, true, true},
        {"code 150, 2012", "sample", "150\r\n", false, false, false, false, false},
        {"code 150, 2025", "sample", "150\r\n", true, false, false, false, true},
        {"record missing: type 1", "sample", nullptr, true, true, true, false, false},
        {"suspension crane", "Hängekran", nullptr, true, false, true, false, false},
        {"angle trolley", "Winkelkatzkran", nullptr, true, false, false, true, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Soloinstallation inst(f.projekt);
        if (f.girder) writeBytes(inst.projekt() / "Girder", f.girder);
        // Entry 10 of the file fertig selects the 2025 edition. Without it the page works with the
        // older one.
        writeBytes(inst.projekt() / "fertig",
                   f.v2025 ? fertigdatei({0, 1, 2, 10}) : fertigdatei({0, 1, 2}));
        solo::EProjekt w;
        // The record is removed between loading and opening the tab, so the page meets an end
        // carriage whose type cannot be read and takes it as type 1.
        ASSERT_TRUE(seiteöffnen(w, [&] {
            if (f.ohnekopfträgersatz)
                fs::remove(inst.daten() / "DATENBANK" / "Kopftr" / "KT 300x200 S355");
        }));
        solo::Anschlussseite& s = w.anschlussseite();
        const auto sichtbar = [&w](const QWidget* c) { return c->isVisibleTo(&w); };
        ASSERT_TRUE(sichtbar(s.Frame_Anschluss));
        EXPECT_EQ(s.ktanschluss == 1, f.eins);
        const bool hängekran = w.z.krantyp == core::Krantyp::einträgerHängekran;
        // The axis label follows the connection type: Y for type 1 as it is opened, Z for a
        // connection at the side.
        EXPECT_EQ(s.Anschlusslabel[9]->text().toStdString(), f.eins ? "Y-" : "Z-");
        EXPECT_EQ(sichtbar(s.Frame_Schraubenrichtung), f.eins);
        EXPECT_EQ(sichtbar(s.Frame_Schraubenreihen), !f.eins);
        EXPECT_EQ(sichtbar(s.AnschlussOption1[3]), !f.eins);
        EXPECT_TRUE(sichtbar(s.AnschlussOption1[4]));
        EXPECT_EQ(sichtbar(s.InfoCommand8), !f.eins);
        EXPECT_EQ(sichtbar(s.anschlussnahtlabel), !f.eins);
        EXPECT_EQ(sichtbar(s.Anschlussdaten[2]), !f.eins);
        // The one-column choice belongs to type 1. A suspension crane is of type 1 too, but does
        // not get it.
        EXPECT_EQ(sichtbar(s.AnschlussdatenCheck[0]), f.eins && !hängekran);
        EXPECT_EQ(sichtbar(s.Anschlussdaten[7]), f.steganschluss);
        EXPECT_EQ(sichtbar(s.Anschlussdaten[8]), f.material);
        EXPECT_EQ(sichtbar(s.AnschlussdatenCheck[2]), !f.eins && !f.v2025);
        // The database offers the records of the connection type.
        for (int i = 0; i < s.Anschlusscombo->count(); ++i)
            EXPECT_EQ(s.Anschlusscombo->itemText(i).startsWith("Varb"), f.eins);
        // An empty list would pass the loop above without a single comparison.
        EXPECT_GT(s.Anschlusscombo->count(), 0);
        // Filling the page changes its controls by program, and that must not count as an edit by
        // the user.
        EXPECT_FALSE(w.z.change);
    }
}

// Opens the shipped projects and compares each input with known values. The two bolted samples
// cover two columns at the side and a threaded connection with a direction. The welded one follows
// after the loop.
TEST(Anschlussseitenlayout, ShippedConnectionsFillThePage) {
    struct Fall {
        const char* projekt;
        int16_t variante;
        bool gewinde, zwei;
        std::vector<std::string> löcher, löcher2, köpfe, maße;
        std::array<int, 5> listen;
        const char *vorspannung, *FVmax, *gurt, *steg, *nahtwerkstoff;
    };
    // FV,max = 0.7 · As · fyb / 1000 in the 2025 edition: M24 10.9 (940):
    // 0.7 · 353 · 940 / 1000 = 232.274.
    const Fall fälle[] = {
        {"sample",
         2,
         false,
         true,
         {"-100", "0", "100"},
         {"-50", "50"},
         köpfeA,
         {"320", "220", "300", "24", "26", "40", "20", "48", "20", "20", "4"},
         {2, 1, 4, 2, 1},
         "220",
         "232.274",
         "8",
         "4",
         "460"},
        {"Hängekran",
         1,
         true,
         false,
         {"-100", "100"},
         {},
         {"BL", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "dS", "tS", "tw"},
         {"160", "24", "26", "36", "24", "30", "0", "30", "30", "8", "2"},
         {2, 2, 4, 2, 1},
         "200",
         "232.274",
         "0",
         "0",
         "235"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.projekt);
        Soloinstallation inst(f.projekt);
        solo::EProjekt w;
        ASSERT_TRUE(seiteöffnen(w));
        solo::Anschlussseite& s = w.anschlussseite();
        EXPECT_EQ(s.variante(), f.variante);
        EXPECT_EQ(s.gewinde(), f.gewinde);
        EXPECT_EQ(s.zweiSpalten(), f.zwei);
        EXPECT_EQ(s.richtung(), f.projekt == std::string("Hängekran") ? 1 : 0);
        // The number box shows how many coordinates there are, so count and grid have to agree.
        EXPECT_EQ(s.Anschlussdaten[0]->text().toStdString(), std::to_string(f.löcher.size()));
        EXPECT_EQ(reihe(s.Flexgrid6, 1, 1), f.löcher);
        EXPECT_EQ(s.Flexgrid8->isVisibleTo(&w), f.zwei);
        if (f.zwei) {
            // The second grid has no heading row and holds its coordinates in row 0, while the
            // first one holds them in row 1.
            EXPECT_EQ(reihe(s.Flexgrid8, 0, 1), f.löcher2);
            EXPECT_EQ(s.Anschlussdaten[1]->text().toStdString(), "2");
        }
        EXPECT_EQ(reihe(s.Flexgrid7, 0), f.köpfe);
        EXPECT_EQ(reihe(s.Flexgrid7, 1), f.maße);
        // A threaded hole hides "Tc".
        EXPECT_EQ(s.Flexgrid7->ColWidth(s.tcspalte()) == 0, f.gewinde);
        std::array<int, 5> codes{};
        for (std::size_t i = 0; i < 5; ++i) codes[i] = s.AnschlussCombo1[i]->currentData().toInt();
        EXPECT_EQ(codes, f.listen);
        EXPECT_EQ(s.Anschlussdaten[4]->text().toStdString(), f.vorspannung);
        EXPECT_EQ(s.Anschlussdaten[5]->text().toStdString(), f.FVmax);
        EXPECT_EQ(s.Anschlussdaten[2]->text().toStdString(), f.gurt);
        EXPECT_EQ(s.Anschlussdaten[3]->text().toStdString(), f.steg);
        EXPECT_EQ(s.Anschlussdaten[8]->text().toStdString(), f.nahtwerkstoff);
        EXPECT_FALSE(s.AnschlussdatenCheck[0]->isChecked());
        EXPECT_FALSE(w.z.change);
    }
    // The angle-trolley sample is welded: the bolt inputs lie under their cover.
    Soloinstallation inst("Winkelkatzkran");
    solo::EProjekt w;
    ASSERT_TRUE(seiteöffnen(w));
    solo::Anschlussseite& s = w.anschlussseite();
    EXPECT_EQ(s.variante(), 4);
    EXPECT_TRUE(s.Frame_KTAgeschweißt->isVisibleTo(&w));
    // A welded connection has no bolts, so the sketch and the list of database records disappear
    // together with the bolt inputs.
    EXPECT_FALSE(s.Picture3->isVisibleTo(&w));
    EXPECT_FALSE(s.Anschlusscombo->isVisibleTo(&w));
    EXPECT_EQ(s.Anschlussdaten[2]->text(), "6");
    EXPECT_EQ(s.Anschlussdaten[3]->text(), "5");
    EXPECT_EQ(s.Anschlussdaten[7]->text(), "0");
    EXPECT_TRUE(s.AnschlussdatenCheck[1]->isChecked());
    EXPECT_FALSE(w.z.change);
    // Variant A after the welded one is an edit; "2 Spalten" then adds "BLm".
    s.AnschlussOption1[2]->click();
    // The flag was false after opening. It turns true by the choice of a variant alone, before any
    // value has been typed.
    EXPECT_TRUE(w.z.change);
    EXPECT_FALSE(s.Frame_KTAgeschweißt->isVisibleTo(&w));
    EXPECT_TRUE(s.Picture3->isVisibleTo(&w));
    s.Schraubenoption[1]->click();
    EXPECT_EQ(reihe(s.Flexgrid7, 0), köpfeA);
}

// Follows the columns of the dimension grid through the choices of variant, second bolt column and
// thread. The steps build on one another, so their order matters.
TEST_F(Anschlussseitenfenster, VariantColumnsBLmAndThreadedHole) {
    öffnen();
    s().AnschlussOption1[1]->click();
    EXPECT_TRUE(fenster->z.change);
    const std::vector<std::string> köpfeB{"BL", "HS", "M",  "dh", "dw", "L2",
                                          "Lk", "Tc", "TI", "dS", "tS", "tw"};
    EXPECT_EQ(reihe(s().Flexgrid7, 0), köpfeB);
    for (int c = 0; c < 12; ++c) EXPECT_NEAR(s().Flexgrid7->ColWidth(c), 1150, 15);
    const platform::Control grid(s().Flexgrid7);
    // Twelve columns of 1150 twips and 40 for the edge make 13840. The tolerance of 15 twips is
    // one pixel at 96 dpi.
    EXPECT_NEAR(grid.width(), 12 * 1150 + 40, 15);
    // The variant emptied the pattern and took the second column away.
    EXPECT_FALSE(sichtbar(s().Flexgrid6));
    EXPECT_FALSE(sichtbar(s().Flexgrid8));
    EXPECT_TRUE(feld(0).empty());
    EXPECT_FALSE(s().zweiSpalten());

    s().Schraubenoption[1]->click();
    std::vector<std::string> mitBLm = köpfeB;
    // The heading of the second bolt column stands directly after "BL", so all columns from "HS"
    // on move one place to the right.
    mitBLm.insert(mitBLm.begin() + 1, "BLm");
    EXPECT_EQ(reihe(s().Flexgrid7, 0), mitBLm);
    EXPECT_TRUE(sichtbar(s().Anschlussdaten[1]));
    s().Schraubenoption[1]->click();
    // A second click on the option already chosen must not insert the column again: 12 columns and
    // "BLm" make 13.
    EXPECT_EQ(s().Flexgrid7->Cols(), 13);

    s().SchraubOption[1]->click();
    const int tc = s().tcspalte();
    // Counted from 0 with "BLm" in place: BL, BLm, HS, M, dh, dw, L2 and Lk take 0 to 7. Code that
    // needs this column has to ask tcspalte, because the index is 7 without "BLm".
    EXPECT_EQ(tc, 8);
    EXPECT_EQ(s().Flexgrid7->ColWidth(tc), 0);
    // The column is hidden by its width and stays in the grid with the value 0. The number of
    // values therefore does not change with the thread, and of the 13 columns 12 are seen.
    EXPECT_EQ(s().Flexgrid7->TextMatrix(1, tc), "0");
    EXPECT_NEAR(grid.width(), 12 * 1150 + 40, 15);
    s().SchraubOption[0]->click();
    EXPECT_NEAR(s().Flexgrid7->ColWidth(tc), 1150, 15);
    s().Schraubenoption[0]->click();
    EXPECT_EQ(reihe(s().Flexgrid7, 0), köpfeB);
    EXPECT_FALSE(sichtbar(s().Anschlussdaten[1]));
    // C has no nut or thread choice; D covers the bolt inputs.
    s().AnschlussOption1[3]->click();
    EXPECT_FALSE(sichtbar(s().Frame_Mutter));
    // One column fewer than the 12 of variant B.
    EXPECT_EQ(s().Flexgrid7->Cols(), 11);
    s().AnschlussOption1[4]->click();
    EXPECT_TRUE(sichtbar(s().Frame_KTAgeschweißt));
    EXPECT_FALSE(sichtbar(s().Anschlussdaten[4]));
}

// The count n is checked at each key and again at Enter, the count m when its box is left.
TEST_F(Anschlussseitenfenster, PairCountsAreCheckedAsTyped) {
    öffnen();
    s().AnschlussOption1[2]->click();
    struct Fall {
        const char* text;
        bool enter;
        int16_t meldung;  // 0: none
        const char* danach;
    };
    // "1" is accepted while typing, since it could be the start of a longer number, and is refused
    // with 67 at Enter. Without Enter it stays. The last row leaves n at 3, which the checks below
    // need.
    const Fall fälle[] = {
        {"16", false, 2, ""}, {"2.", false, 2, ""}, {"", true, 2, ""},
        {"1", true, 67, ""},  {"1", false, 0, "1"}, {"3", false, 0, "3"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.text) + (f.enter ? " Enter" : ""));
        // The box is emptied before the messages are cleared, so that nothing caused by the
        // emptying counts for the row.
        s().Anschlussdaten[0]->clear();
        inst.dialoge.clear();
        tippen(0, f.text, f.enter);
        EXPECT_EQ(feld(0), f.danach);
        if (f.meldung)
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(f.meldung)});
        else
            EXPECT_TRUE(inst.dialoge.texts().empty());
    }
    EXPECT_TRUE(sichtbar(s().Flexgrid6));
    // One column for the label and three for the coordinates.
    EXPECT_EQ(s().Flexgrid6->Cols(), 4);
    EXPECT_EQ(s().Flexgrid6->TextMatrix(1, 0), "n");

    // m: a whole count of at most n, its grid under the first; refused when it is left.
    s().Schraubenoption[1]->click();
    // "4" is more than n = 3 and "1.5" is no whole number. Neither brings a message while it is
    // typed. Leaving the box refuses it, empties the box and leaves the second grid hidden.
    for (const char* falsch : {"4", "1.5"}) {
        SCOPED_TRACE(falsch);
        inst.dialoge.clear();
        tippen(1, falsch);
        EXPECT_TRUE(inst.dialoge.texts().empty());
        torvel::platform::test::leaveWithTab();
        EXPECT_TRUE(feld(1).empty());
        EXPECT_TRUE(inst.dialoge.wasShown(T(2)));
        EXPECT_FALSE(sichtbar(s().Flexgrid8));
    }
    tippen(1, "2");
    EXPECT_TRUE(sichtbar(s().Flexgrid8));
    EXPECT_EQ(s().Flexgrid8->Cols(), 3);
    EXPECT_EQ(s().Flexgrid8->TextMatrix(0, 0), "m");
    // Emptied, m takes its grid with it.
    tippen(1, "");
    EXPECT_FALSE(sichtbar(s().Flexgrid8));
    tippen(1, "2");

    // Cells of the second column take numbers only.
    project::Zelleneditor& editor = fenster->kranseite().zelleneditor();
    QLineEdit* box = editor.textfeld();
    bedienung::pickCell(s().Flexgrid8, 0, 1);
    ASSERT_TRUE(box->isVisible());
    const std::string vorher = s().Flexgrid8->TextMatrix(0, 1);
    // The letter must not reach the cell, so the text read before has to be unchanged.
    QTest::keyClicks(box, "x");
    EXPECT_EQ(s().Flexgrid8->TextMatrix(0, 1), vorher);
    box->clear();
    QTest::keyClicks(box, "2,5");
    // A decimal comma typed by the user reaches the cell as a point.
    EXPECT_EQ(s().Flexgrid8->TextMatrix(0, 1), "2.5");
}

// Accepts each sample without a real change and expects the file it came from. Afterwards the page
// is empty, and opening it again must read what was written.
TEST(Anschlussseitenlayout, AcceptWritesTheShippedConnectionAndEmptiesThePage) {
    for (const char* projekt : {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"}) {
        SCOPED_TRACE(projekt);
        Soloinstallation inst(projekt);
        // The samples ship entry 4: their connection is what the page writes (and entry 5:
        // their girder is accepted).
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 4, 5, 10}));
        // Entries 4 and 5 are taken out, so entry 4 can be traced to the accept. Entry 5 must not
        // come back with it.
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
        const fs::path datei = inst.projekt() / "KtAnschluss";
        const std::string geliefert = bytesOf(datei);
        // A copy left behind under this name has to be gone after the accept.
        writeBytes(inst.projekt() / "KtAnschluss0", "alt\r\n");
        solo::EProjekt w;
        ASSERT_TRUE(seiteöffnen(w));
        solo::Anschlussseite& s = w.anschlussseite();
        // An edit undone still marks the page changed.
        s.AnschlussdatenCheck[1]->click();
        s.AnschlussdatenCheck[1]->click();
        ASSERT_TRUE(w.z.change);
        bedienung::press(w.Übernehmen);
        ASSERT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
        // The comparison goes line by line because the first two lines, the user and the date,
        // differ from the shipped file.
        std::vector<std::string> soll = zeilen(geliefert), ist = zeilen(bytesOf(datei));
        ASSERT_EQ(ist.size(), soll.size());
        EXPECT_EQ(ist[0], "Meier?? Anna");
        EXPECT_EQ(ist[1], common::heute());
        // Section type 102 (the suspension crane's girder): the web-connection weld is an
        // empty line.
        if (projekt == std::string("Hängekran")) {
            // The web-connection weld is the last line but one. It stays as an empty line, so the
            // number of lines is the same as for the other girders.
            EXPECT_EQ(ist[ist.size() - 2], "");
        }
        for (std::size_t i = 2; i < ist.size(); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
        EXPECT_TRUE(w.fertigvektor[4]);
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 4, 10}));
        EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));
        EXPECT_FALSE(s.Frame_Anschluss->isVisibleTo(&w));
        EXPECT_FALSE(w.Frame_Übernahme->isVisibleTo(&w));
        // Empty but for m and the weld material.
        for (int i : {0, 2, 3, 4, 5, 7}) EXPECT_TRUE(s.Anschlussdaten[i]->text().isEmpty()) << i;
        const bool sample = projekt == std::string("sample");
        const char* nahtwerkstoff = sample ? "460" : "235";
        // The count m and the weld material keep their values after the accept, while the other
        // boxes and the lists are emptied.
        EXPECT_EQ(s.Anschlussdaten[1]->text(), sample ? "2" : "");
        EXPECT_EQ(s.Anschlussdaten[8]->text(), nahtwerkstoff);
        for (QComboBox* l : s.AnschlussCombo1) EXPECT_EQ(l->currentIndex(), -1);
        // Entered again, the page reads what it wrote.
        bedienung::press(w.tastenreihe(5));
        bedienung::press(w.tastenreihe(52));
        EXPECT_FALSE(w.z.change);
        EXPECT_EQ(s.Anschlussdaten[8]->text(), nahtwerkstoff);
        // The welded connection, variant 4, has no bolts and so no preload to read back.
        if (s.variante() != 4) {
            EXPECT_FALSE(s.Anschlussdaten[4]->text().isEmpty());
        }
    }
}

// Goes through the refusals one after another, correcting one value each time, until the accept
// succeeds. The file must stay untouched up to that point.
TEST_F(Anschlussseitenfenster, AcceptRefusesWithTheChecksAndLeavingAsksFirst) {
    öffnen();
    const std::string geliefert = bytesOf(inst.projekt() / "KtAnschluss");
    // Leaving with an edit: 9, the page stays.
    tippen(4, "90");
    // Another tab is pressed while an edit is open. Message 9 comes up, and the index still names
    // this page.
    bedienung::press(fenster->tastenreihe(51));
    EXPECT_TRUE(inst.dialoge.wasShown(T(9)));
    EXPECT_EQ(fenster->z.tastenindex, 52);
    EXPECT_TRUE(sichtbar(s().Frame_Anschluss));

    // No preload: 21 in the information window.
    s().Anschlussdaten[4]->setText("0");
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    EXPECT_EQ(s().infotext, T(21));
    EXPECT_EQ(s().itanzahl, 2);
    ASSERT_EQ(inst.dialoge.shown().size(), 1u);
    // Message 21 comes in the information window and not in a message box, so its text is read
    // from the page's infotext and the dialogs are asked for the kind.
    EXPECT_EQ(inst.dialoge.shown()[0].kind, platform::ScriptedDialogs::Kind::Window);
    // Above FV,max = 232.274: 31, two blanks and the limit.
    s().Anschlussdaten[4]->setText("233");
    // The limit is 232.274, so 233 lies just above it and 232, used next, just below.
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(31) + "  232.274"});
    // Below it the coordinates are checked: a missing one lists 52 " n".
    s().Anschlussdaten[4]->setText("232");
    // Column 0 holds the label, so columns 2 and 3 are the second and third coordinates. One is
    // now missing and the other is no number.
    s().Flexgrid6->setTextMatrix(1, 2, "");
    s().Flexgrid6->setTextMatrix(1, 3, "x");
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    ASSERT_EQ(inst.dialoge.texts().size(), 1u);
    // A result of 0 from rfind means that the list begins with this text. Further entries may
    // follow.
    EXPECT_EQ(inst.dialoge.texts()[0].rfind(T(155) + " \r\n" + T(52) + " n", 0), 0u)
        << inst.dialoge.texts()[0];
    EXPECT_EQ(bytesOf(inst.projekt() / "KtAnschluss"), geliefert);
    EXPECT_TRUE(sichtbar(s().Frame_Anschluss));
    // A coordinate that is no number is listed with message 2.
    s().Flexgrid6->setTextMatrix(1, 2, "0");
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    ASSERT_EQ(inst.dialoge.texts().size(), 1u);
    EXPECT_NE(inst.dialoge.texts()[0].find("\r\n" + T(2)), std::string::npos);
    s().Flexgrid6->setTextMatrix(1, 3, "100");
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
    // Reading the file back shows that the accepted value is the one from the page and not the
    // shipped 220.
    EXPECT_FLOAT_EQ(project::anschlussdatenlesen(inst.projekt() / "KtAnschluss").datei.vorspannung,
                    232.0f);
}

// When the file cannot be written, the page has to keep its input and its change flag, so that the
// user can accept again. Entry 4 must not be set either, as it would claim a connection that was
// not saved.
TEST_F(Anschlussseitenfenster, AFailedWriteKeepsPageFilesAndFlag) {
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
    öffnen();
    const std::string geliefert = bytesOf(inst.projekt() / "KtAnschluss");
    tippen(4, "90");
    const fs::path weg = inst.projekt().parent_path() / "weg";
    // With the project folder renamed, the path the page writes to no longer exists. The folder
    // gets its name back before the checks, which read the files inside it.
    fs::rename(inst.projekt(), weg);
    bedienung::press(fenster->Übernehmen);
    fs::rename(weg, inst.projekt());
    EXPECT_TRUE(inst.dialoge.wasShown(T(102)));
    EXPECT_FALSE(fenster->fertigvektor[4]);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
    EXPECT_EQ(bytesOf(inst.projekt() / "KtAnschluss"), geliefert);
    EXPECT_TRUE(sichtbar(s().Frame_Anschluss));
    EXPECT_EQ(feld(4), "90");
    EXPECT_EQ(feld(0), "3");
    EXPECT_TRUE(fenster->z.change);
}

// The view has to show what is on the page now, including values not yet accepted. It therefore
// works on a copy named KtAnschluss0 and leaves the stored connection alone.
TEST_F(Anschlussseitenfenster, ViewPrintsThePageFromACopyThatIsGoneAfterwards) {
    öffnen();
    const std::string geliefert = bytesOf(inst.projekt() / "KtAnschluss");
    auto recorder = std::make_unique<platform::RecorderOutput>();
    // The reference is taken before the recorder is handed over, because the pointer is empty
    // afterwards. It stays valid until TearDown removes the printer.
    platform::RecorderOutput& r = *recorder;
    common::druckersetzen(std::move(recorder));
    tippen(4, "90");
    fenster->testansicht = false;
    QTest::mouseClick(fenster->Ansichtstaste, Qt::LeftButton);
    ASSERT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
    EXPECT_NE(r.findText(common::drucktext(174), true), nullptr);
    // The view printed the page's preload, not the stored one.
    const platform::DrawOp* label = r.findText(common::drucktext(183), true);
    // The value is found by its place: the texts at the same height as the label, without the
    // label itself, are the printed line.
    ASSERT_NE(label, nullptr);
    std::vector<std::string> zeile;
    for (const platform::DrawOp& op : r.ops())
        if (op.kind == platform::DrawOp::Kind::Text && &op != label &&
            std::abs(op.pageY - label->pageY) < 0.01)
            zeile.push_back(op.text);
    // A decimal point on the German desktop too.
    EXPECT_EQ(zeile, std::vector<std::string>{"90.00"});
    // The copy is gone, the stored file is unchanged and the page still counts as changed, so a
    // view takes the place of neither accept nor discard.
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));
    EXPECT_EQ(bytesOf(inst.projekt() / "KtAnschluss"), geliefert);
    EXPECT_EQ(feld(4), "90");
    EXPECT_EQ(feld(0), "3");
    EXPECT_TRUE(sichtbar(s().Frame_Anschluss));
    EXPECT_TRUE(fenster->z.change);
    // A refused view prints nothing and writes no copy.
    r.clear();
    // A preload of 0 is refused as on accept, with message 21. That happens before anything is
    // printed or a copy is left.
    s().Anschlussdaten[4]->setText("0");
    fenster->testansicht = false;
    s().ansicht();
    EXPECT_EQ(s().infotext, T(21));
    EXPECT_TRUE(r.texts().empty());
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));
}

// A database record brings variant, coordinates and dimensions. The lists, the welds and the
// preload belong to the project and must survive the choice of any record.
TEST_F(Anschlussseitenfenster, EveryShippedRecordLoadsKeepingListsAndWelds) {
    öffnen();
    const std::array<int, 5> codes = listen();
    const fs::path ordner = inst.daten() / "DATENBANK" / "Anschluss";
    // The three records for a connection at the side. The count also makes sure that the loop
    // runs.
    ASSERT_EQ(s().Anschlusscombo->count(), 3);
    for (int i = 0; i < s().Anschlusscombo->count(); ++i) {
        const std::string name = s().Anschlusscombo->itemText(i).toStdString();
        SCOPED_TRACE(name);
        // Reset in each round, so that every record has to set the flag by itself.
        fenster->z.change = false;
        s().Anschlusscombo->setCurrentIndex(i);
        // The record is read a second time straight from the database and serves as the expected
        // value for the page.
        const database::Anschlusslesung l = database::leseAnschluss(ordner / name);
        ASSERT_EQ(l.stand, database::Lesestand::vollständig);
        EXPECT_TRUE(fenster->z.change);
        EXPECT_EQ(s().variante(), l.satz.code.variante);
        EXPECT_EQ(s().gewinde(), l.satz.code.gewinde != 0);
        EXPECT_EQ(s().zweiSpalten(), !l.satz.löcher2.empty());
        EXPECT_EQ(reihe(s().Flexgrid6, 1, 1), l.satz.löcher);
        if (!l.satz.löcher2.empty()) {
            EXPECT_EQ(reihe(s().Flexgrid8, 0, 1), l.satz.löcher2);
        }
        EXPECT_EQ(reihe(s().Flexgrid7, 1), l.satz.maße);
        // The headings have to match variant and column count as the page now shows them,
        // otherwise the dimensions would stand under the wrong names.
        EXPECT_EQ(reihe(s().Flexgrid7, 0), database::maßköpfe(database::Anschlussart::seitlich,
                                                              s().zweiSpalten(), s().variante()));
        // Lists, welds and preload stay as the project had them.
        EXPECT_EQ(listen(), codes);
        EXPECT_EQ(feld(2), "8");
        EXPECT_EQ(feld(3), "4");
        EXPECT_EQ(feld(4), "220");
    }
    // Discarding empties the page and gives the tab back.
    bedienung::press(fenster->Verwerfen);
    EXPECT_FALSE(sichtbar(s().Frame_Anschluss));
    EXPECT_TRUE(feld(4).empty());
    EXPECT_FALSE(sichtbar(s().Flexgrid6));
    EXPECT_TRUE(sichtbar(fenster->tastenreihe(52)));
    EXPECT_FALSE(fenster->z.change);
}

// Texts differ in length between the languages, so the layout is checked in each, first as opened
// and then with variant B, whose dimension grid is the widest.
TEST_F(Anschlussseitenfenster, LayoutHoldsInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        fenster.reset();
        inst.übergeben("Meier, Anna", sprache);
        fenster = std::make_unique<solo::EProjekt>();
        ASSERT_TRUE(seiteöffnen(*fenster));
        ASSERT_TRUE(sichtbar(s().Frame_Anschluss));
        // Comparing with an empty list instead of its size makes a failure print the faults
        // themselves.
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache;
        // Measured before variant B is chosen, since the frame may grow with it.
        const int vorher = platform::Control(s().Frame_Anschluss).width();
        s().AnschlussOption1[1]->click();
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache << " B";
        // Variant B's twelve dimension columns of 1150 twips, 13840 with the grid's edge, from
        // 120: the frame widens from 13335 to hold them (a wide screen's frame, 1600 wider,
        // holds them already), and so does the window where its screen has the room (under X;
        // the offscreen screen is 800 px wide).
        EXPECT_TRUE(s().Frame_Anschluss->rect().contains(s().Flexgrid7->geometry())) << sprache;
        // The sum is 14080. A frame of 13335 grows to it, while one of 13335 + 1600 = 14935 is
        // wide enough and must keep its width, hence the maximum.
        EXPECT_NEAR(platform::Control(s().Frame_Anschluss).width(),
                    std::max(vorher, 120 + 13840 + 120), 15);
        // On a narrower screen the window cannot grow to hold the frame, so this check is left out
        // there.
        if (fenster->screen()->availableGeometry().width() >= 1366) {
            EXPECT_EQ(platform::outsideFaults(fenster.get()), std::vector<std::string>{})
                << sprache << " B";
        }
        fenster->z.change = false;
    }
}

// The same fixture with the suspension crane, whose connection is of type 1 and has a direction.
class Hängekrananschluss : public Anschlussseitenfenster {
  protected:
    Hängekrananschluss() : Anschlussseitenfenster("Hängekran") {}
};

// Both sketches stand whole on the page: the bolt rows, or the plan view in both directions of a
// suspension crane, and the section of each bolted variant with nut and thread.
TEST_F(Anschlussseitenfenster, SketchesFitTheirPictureBoxes) {
    öffnen();
    ASSERT_TRUE(sichtbar(s().Frame_Anschluss));
    // The result lists the faults found, so an empty list is the pass. This sample covers the
    // drawing of the bolt rows.
    EXPECT_EQ(project::test::skizzenwege(*fenster, s(), "bolt rows"), std::vector<std::string>{});
    fenster->z.change = false;
}

TEST_F(Hängekrananschluss, SketchesFitTheirPictureBoxes) {
    öffnen();
    ASSERT_TRUE(sichtbar(s().Frame_Anschluss));
    // This sample covers the plan view, which belongs to connections with a direction.
    EXPECT_EQ(project::test::skizzenwege(*fenster, s(), "plan view"), std::vector<std::string>{});
    fenster->z.change = false;
}

// Changes the direction from the shipped Y to X and follows it through label, file and reopened
// page. The one-column choice must not appear at any of the switches.
TEST_F(Hängekrananschluss, DirectionAndThreadGoIntoTheCode) {
    öffnen();
    ASSERT_EQ(s().ktanschluss, 1);
    EXPECT_EQ(s().richtung(), 1);
    EXPECT_FALSE(sichtbar(s().AnschlussdatenCheck[0]));
    // "X-Richt": the axis label follows; the one-column choice stays away.
    s().Schraubenrichtungsoption[2]->click();
    EXPECT_EQ(s().richtung(), 2);
    EXPECT_EQ(s().Anschlusslabel[9]->text(), "X-");
    EXPECT_FALSE(sichtbar(s().AnschlussdatenCheck[0]));
    s().Schraubenrichtungsoption[1]->click();
    EXPECT_EQ(s().Anschlusslabel[9]->text(), "Y-");
    EXPECT_FALSE(sichtbar(s().AnschlussdatenCheck[0]));
    // Ends on direction X, so the accepted file has to differ from the shipped "1.11".
    s().Schraubenrichtungsoption[2]->click();
    bedienung::press(fenster->Übernehmen);
    ASSERT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
    // B (1) + X (2/10) + thread (1/100); no flag line after the coordinates in direction X.
    const std::vector<std::string> z = zeilen(bytesOf(inst.projekt() / "KtAnschluss"));
    ASSERT_GT(z.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 2, z.begin() + 7),
              (std::vector<std::string>{"1.21", "2", "-100", "100", " 11 "}));
    const auto l = project::anschlussdatenlesen(inst.projekt() / "KtAnschluss");
    EXPECT_EQ(l.stand, project::Anschlussstand::vollständig);
    // The girder is of section type 102, so the web-connection line is empty and is read back as
    // such.
    EXPECT_TRUE(l.datei.steganschlussleer);
    EXPECT_TRUE(fenster->fertigvektor[4]);
    // Entered again, the page takes direction X from the file.
    seite();
    EXPECT_EQ(s().richtung(), 2);
    EXPECT_EQ(s().Anschlusslabel[9]->text(), "X-");
}

// These records carry a direction in their code. Choosing one has to set the direction and its
// axis label as well as the grids, and leave the project's lists alone.
TEST_F(Hängekrananschluss, RecordsLaidOutByDirectionLoad) {
    öffnen();
    const std::array<int, 5> codes = listen();
    const fs::path ordner = inst.daten() / "DATENBANK" / "Anschluss";
    // Two records, one for direction X with a thread and one for Y without, so both labels and
    // both states of the "Tc" column are met.
    ASSERT_EQ(s().Anschlusscombo->count(), 2);
    for (int i = 0; i < s().Anschlusscombo->count(); ++i) {
        const std::string name = s().Anschlusscombo->itemText(i).toStdString();
        SCOPED_TRACE(name);
        s().Anschlusscombo->setCurrentIndex(i);
        const database::Anschlusslesung l = database::leseAnschluss(ordner / name);
        EXPECT_EQ(s().variante(), l.satz.code.variante);
        EXPECT_EQ(s().richtung(), l.satz.code.richtung);
        EXPECT_EQ(s().Anschlusslabel[9]->text().toStdString(),
                  l.satz.code.richtung == 2 ? "X-" : "Y-");
        EXPECT_EQ(reihe(s().Flexgrid6, 1, 1), l.satz.löcher);
        EXPECT_EQ(reihe(s().Flexgrid7, 1), l.satz.maße);
        EXPECT_EQ(s().Flexgrid7->ColWidth(s().tcspalte()) == 0, l.satz.code.gewinde != 0);
        EXPECT_EQ(listen(), codes);
        // The project's preload stays.
        EXPECT_EQ(feld(4), "200");
        EXPECT_TRUE(fenster->z.change);
    }
}

// A count of 1 is refused at Enter but accepted when the box is left, so accept and view both have
// to check it again.
TEST_F(Hängekrananschluss, OnePairLeftWithoutEnterIsRefusedOnAcceptAndView) {
    öffnen();
    const std::string geliefert = bytesOf(inst.projekt() / "KtAnschluss");
    tippen(0, "1");
    bedienung::leave();
    ASSERT_TRUE(inst.dialoge.texts().empty());
    // One column for the label and one for the single coordinate.
    ASSERT_EQ(s().Flexgrid6->Cols(), 2);
    // The coordinate is filled in so that the number of pairs remains the one thing to refuse.
    s().Flexgrid6->setTextMatrix(1, 1, "0");
    bedienung::press(fenster->Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(67)});
    EXPECT_EQ(bytesOf(inst.projekt() / "KtAnschluss"), geliefert);
    // Cleared so that the 67 expected from the view cannot be the one left by the accept.
    inst.dialoge.clear();
    fenster->testansicht = false;
    s().ansicht();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(67)});
    EXPECT_FALSE(fs::exists(inst.projekt() / "KtAnschluss0"));
}

// ------------------------------------------------------------------ refusals one after another

namespace {

// A click into the box, its text selected, the text typed key by key up to a key that brings a
// message, and Tab: as the keyboard table test types.
void eintippen(QLineEdit* feld, const char* text, const platform::ScriptedDialogs& dialoge) {
    // The dialogs are passed along so that typing stops at the key that brings a message. A failed
    // ASSERT here leaves this helper alone, and the calling test goes on.
    ASSERT_TRUE(common::test::tippen(feld, text, &dialoge));
    QApplication::processEvents();
}

}  // namespace

// A refused value is put back from what its box held before. With two refusals in a row the second
// box must get its own value and not the one kept for the first.
TEST_F(Anschlussseitenfenster, RefusedWeldAfterARefusedCountGetsItsOwnValueBack) {
    öffnen();
    // As under modal message boxes: what waits runs while a message is shown.
    inst.dialoge.setModalLoop(true);
    const std::string geliefert = bytesOf(inst.projekt() / "KtAnschluss");
    ASSERT_EQ(zeilen(geliefert)[26], "8");
    ASSERT_EQ(feld(1), "2");
    // m above n = 3: refused, m back to 2.
    eintippen(s().Anschlussdaten[1], "16", inst.dialoge);
    // The digit 1 alone would be a valid m. The 6 makes it 16, above n = 3, and brings the
    // message.
    EXPECT_EQ(feld(1), "2");
    EXPECT_TRUE(inst.dialoge.wasShown(T(2)));
    // The flange weld: 0.9, 0 and 1 refused, each with its message, the weld back to its own 8.
    for (const char* falsch : {"0.9", "0", "1"}) {
        SCOPED_TRACE(falsch);
        inst.dialoge.clear();
        eintippen(s().Anschlussdaten[2], falsch, inst.dialoge);
        EXPECT_EQ(feld(2), "8");
        // What is wrong with either: a weld of 1 mm or less.
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(4)});
    }
    inst.dialoge.clear();
    // With both boxes back to their old values the accept has to write the shipped connection
    // again, apart from user and date in the first two lines.
    bedienung::press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
    const std::vector<std::string> ist = zeilen(bytesOf(inst.projekt() / "KtAnschluss"));
    const std::vector<std::string> soll = zeilen(geliefert);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 2; i < ist.size(); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
}

// A refused count must not rebuild the grids, since that would lose the coordinates already
// entered.
TEST_F(Anschlussseitenfenster, ARefusedCountKeepsTheHoleCoordinatesAndTheOtherCount) {
    öffnen();
    inst.dialoge.setModalLoop(true);
    // The coordinates are noted before anything is typed and compared after every refusal.
    const std::vector<std::string> n = reihe(s().Flexgrid6, 1, 1);
    const std::vector<std::string> m = reihe(s().Flexgrid8, 0, 1);
    ASSERT_EQ(m, (std::vector<std::string>{"-50", "50"}));
    eintippen(s().Anschlussdaten[1], "16", inst.dialoge);
    EXPECT_EQ(feld(1), "2");
    EXPECT_EQ(reihe(s().Flexgrid6, 1, 1), n);
    EXPECT_EQ(reihe(s().Flexgrid8, 0, 1), m);
    // The pairs refused first, then m: each count keeps its own value.
    eintippen(s().Anschlussdaten[0], "16", inst.dialoge);
    // The box held 3 when it was entered and gets it back. In PairCountsAreCheckedAsTyped it was
    // emptied first and stays empty after the refusal.
    EXPECT_EQ(feld(0), "3");
    inst.dialoge.clear();
    // The same input as at the start, now after a refusal in the other box, so a value kept from n
    // would show up here as a 3.
    eintippen(s().Anschlussdaten[1], "16", inst.dialoge);
    EXPECT_EQ(feld(1), "2");
    EXPECT_TRUE(inst.dialoge.wasShown(T(2)));
    EXPECT_EQ(reihe(s().Flexgrid6, 1, 1), n);
    EXPECT_EQ(reihe(s().Flexgrid8, 0, 1), m);
}
