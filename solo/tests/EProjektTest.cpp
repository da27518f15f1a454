// TorvelSolo's main window through scripted dialogs, and the real programs in a laid-out
// installation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>
#include <thread>

#include "core/tests/FileModes.h"
#include "core/tests/Ordnerstand.h"
#include "launcher/Projektliste.h"
#include "platform/FileLock.h"
#include "platform/Process.h"
#include "platform/Twips.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Basisdatenseite.h"
#include "project/tests/Breitbildprobe.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using test::bytesOf;
using test::fertigdatei;
using test::Soloinstallation;
using test::writeBytes;
namespace fs = std::filesystem;

// isVisibleTo() asks whether the widget would show if the window did, so it also works while the
// window itself is not shown. A hidden frame between window and widget counts as hidden here,
// whereas isHidden() looks at the widget's own flag alone. The tests use isHidden() where just
// that flag matters.
bool sichtbar(const EProjekt& f, QWidget* w) { return w->isVisibleTo(&f); }

// fertigdatei() builds the expected bytes from the indices of the true entries. Both directions
// are checked against the same file: what fertigschreiben() stores and what fertiglesen() makes of
// it.
TEST(Solostatus, FlagsAreStoredAsBooleanWordsAndReadBackUpToTheFirstOtherEntry) {
    core::test::TempDir ordner;
    const fs::path datei = ordner.path() / "fertig";
    // Eleven entries run from 0 to 10. The first and the last are set, so a shift by one or a
    // dropped last line would show. Entry 10 is the one that holds the 2025 edition.
    std::vector<bool> flags(11, false);
    flags[0] = flags[10] = true;
    ASSERT_TRUE(project::fertigschreiben(datei, flags, project::Fertigform::wahrheit));
    EXPECT_EQ(bytesOf(datei), fertigdatei({0, 10}));
    EXPECT_EQ(project::fertiglesen(datei, 11, project::Fertigform::wahrheit), flags);

    // A file that breaks off gives a short vector, not one filled up to 11: "#TRUE#, -1, #TRUE#"
    // yields the single entry true, and the valid third line is lost behind the bad one. The last
    // case gives its length, 8, because the text starts with a zero byte that would otherwise end
    // it.
    const std::pair<std::string, std::vector<bool>> fälle[] = {
        {"", {}},
        {"#TRUE#\r\n#FALSE#\r\n", {true, false}},
        {"#TRUE#\r\n-1\r\n#TRUE#\r\n", {true}},
        {std::string("\x00\xff#TRUE#", 8), {}},
    };
    for (const auto& [inhalt, erwartet] : fälle) {
        writeBytes(datei, inhalt);
        EXPECT_EQ(project::fertiglesen(datei, 11, project::Fertigform::wahrheit), erwartet);
    }
    // The double-girder form is unchanged.
    ASSERT_TRUE(project::fertigschreiben(datei, {true, false}));
    // Without a form argument the entries are numbers, -1 for true and 0 for false. A file in this
    // form read as Fertigform::wahrheit would stop at its first line, as the "-1" case above
    // shows.
    EXPECT_EQ(bytesOf(datei), "-1\r\n0\r\n");
}

// laden() has to refuse each damaged hand-over with one critical box. The data folders are made
// all the same, since they do not depend on the user or the project named in the file.
TEST(EProjektStart, WithoutAUsableHandOverOnlyTheBoxIsShownAndTheDataFoldersMade) {
    struct Fall {
        const char* name;
        std::string datei;  // empty: no hand-over
    };
    // The lines of a hand-over are user, language and project, each in quotes. The path cases
    // spoil a single field and leave the other two valid, so the refusal can only come from that
    // field. The garbage case needs its length of 7 because of the leading zero byte.
    const Fall fälle[] = {
        {"no hand-over", ""},
        {"project with a path", "\"Meier\"\r\n\"D\"\r\n\"../sample\"\r\n"},
        {"project of dots", "\"Meier\"\r\n\"D\"\r\n\"..\"\r\n"},
        {"user with a separator", "\"a/b\"\r\n\"D\"\r\n\"sample\"\r\n"},
        {"language as a path", "\"Meier\"\r\n\"../D\"\r\n\"sample\"\r\n"},
        {"two lines", "\"Meier\"\r\n\"D\"\r\n"},
        {"garbage", std::string("\x00\xff\"\r\n,,", 7)},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each case gets its own installation, so neither the folders made nor the boxes shown by
        // the case before can satisfy a check.
        Soloinstallation inst;
        const fs::path db = inst.daten() / "DATENBANK";
        // The installation brings these folders and a valid hand-over with it. They are removed so
        // that what is found afterwards was made by laden(), and so that the first case really has
        // no hand-over.
        fs::remove_all(inst.daten() / "EPROJEKTE");
        fs::remove_all(db);
        fs::remove(inst.inifile2());
        if (!fall.datei.empty()) writeBytes(inst.inifile2(), fall.datei);
        EProjekt fenster;
        EXPECT_FALSE(fenster.laden());
        // The size is asserted, not just expected, because the next two checks index the first box
        // and would read past an empty list.
        ASSERT_EQ(inst.dialoge.shown().size(), 1u);
        EXPECT_EQ(inst.dialoge.shown()[0].text, "Start nur/only via Torvel");
        EXPECT_EQ(inst.dialoge.shown()[0].style, platform::vbCritical);
        // The data folders of the start exist, the angle-trolley records only if they did.
        EXPECT_TRUE(fs::is_empty(inst.daten() / "EPROJEKTE"));
        for (const char* ordner :
             {"EKatze", "Kopftr", "HProfKopftr", "HKopftr", "Anschluss", "Material", "RegelnET"})
            EXPECT_TRUE(fs::is_directory(db / ordner)) << ordner;
        // WKatze went with the whole database folder above, so it must stay away here. The other
        // record folders are made in any case.
        EXPECT_FALSE(fs::exists(db / "WKatze"));
        // The work folder is named after the user. A refused start must not leave one behind, even
        // where the file's user line is valid and just its project or language is not.
        EXPECT_FALSE(fs::exists(inst.daten() / "Meier"));
        EXPECT_FALSE(fs::exists(inst.daten() / "Tester"));
    }
}

// A project folder without any data is a valid start: no message, no crane type yet, and a status
// file in which just the entry for the edition is true.
TEST(EProjektStart, NewProjectGetsTenFalseFlagsAndTheEditionOf2025) {
    Soloinstallation inst("Neu");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden()) << ::testing::PrintToString(inst.dialoge.texts());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(fenster.caption(), "Einträgerkran  Neu");
    EXPECT_EQ(fenster.z.bearbeiter, "Meier, Anna");
    // The hand-over is used up by the start. A test that wants a second start must call
    // übergeben() again, or laden() refuses it.
    EXPECT_FALSE(fs::exists(inst.inifile2()));
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
    EXPECT_TRUE(fs::is_directory(inst.projekt() / "optimierung"));
    for (const char* ordner : {"EKatze", "Kopftr", "HProfKopftr", "HKopftr", "RegelnET"})
        EXPECT_TRUE(fs::is_directory(inst.daten() / "DATENBANK" / ordner)) << ordner;
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({10}));
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::keiner);
    EXPECT_TRUE(fenster.Normversion(0)->isChecked());
    EXPECT_NE(fenster.z.TMPPATH, fenster.z.pathben);
    EXPECT_EQ(fenster.tastenreihe(9)->text().toStdString(), "Zurück");

    // The 2012 edition: only line 11 changes.
    bedienung::press(fenster.Normversion(1));
    // The press stores the choice at once, without any accept: entry 10 goes from true to false,
    // and as the other ten were false already, no true entry is left.
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({}));
    EXPECT_FALSE(fenster.z.V2025);
}

TEST(EProjektStart, StatusFileThatCannotBeWrittenIsReportedOnce) {
    // The start stores the 2025 edition once: one message for the file, not one per store.
    Soloinstallation inst("Neu");
    const fs::path fertig = inst.projekt() / "fertig";
    // A folder that is not empty can be neither overwritten nor replaced by a file. Unlike
    // taken-away file modes this also holds for a user whom modes do not stop, so the test needs
    // no skip.
    fs::create_directories(fertig / "x");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    const std::vector<std::string> texte = inst.dialoge.texts();
    // The messages are counted because wasShown() would also be content with two of them. Other
    // messages may appear beside it.
    EXPECT_EQ(std::ranges::count(texte, Soloinstallation::text(102) + " " + fertig.string()), 1)
        << ::testing::PrintToString(texte);
    // The failed store does not undo the choice: the window goes on with the 2025 edition in
    // memory, though no file holds it.
    EXPECT_TRUE(fenster.z.V2025);
    EXPECT_TRUE(fenster.Normversion(0)->isChecked());
    EXPECT_TRUE(fs::is_directory(fertig / "x"));
}

TEST(EProjektStart, TheMainWindowNamesTheTrolleysOfTheCraneData) {
    Soloinstallation inst("Neu");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(fenster.suchekatze().anzahlkatzen, 0);
    // Each trolley takes three entries: its name and two direction flags. The name "0" marks an
    // unused place, so of the three places here the first and the third count, and "EK 2" moves up
    // from index 2 to index 1.
    writeBytes(inst.projekt() / "Krandaten",
               "x\r\nx\r\n1\r\n2\r\n3\r\n\"EK 1\"\r\n#FALSE#\r\n#TRUE#\r\n\"0\"\r\n"
               "#TRUE#\r\n#FALSE#\r\n\"EK 2\"\r\n#TRUE#\r\n#FALSE#\r\n");
    const project::Katzenwahl k = fenster.suchekatze();
    EXPECT_EQ(k.anzahlkatzen, 2);
    EXPECT_EQ(k.katzname[1], "EK 2");  // the named trolleys close up
    // Of the two flags of "EK 1" the second is true, which gives direction 1.
    EXPECT_EQ(k.Richtung[0], 1);
}

// For a project that already has data the start only reads the status file. The last column holds
// the bytes expected afterwards, and they equal the input in each case, even where the file is cut
// short, damaged or empty.
TEST(EProjektStart, StatusAndBaseDataOfAnExistingProjectAreRead) {
    struct Fall {
        const char* name;
        std::string fertig;
        bool v2025;
        std::string danach;
    };
    const Fall fälle[] = {
        {"2012 edition", fertigdatei({0, 1}), false, fertigdatei({0, 1})},
        // Without entry 10: written before the edition could be chosen, the older one.
        {"short", "#TRUE#\r\n", false, "#TRUE#\r\n"},
        {"damaged", "#TRUE#\r\n-1\r\n#TRUE#\r\n", false, "#TRUE#\r\n-1\r\n#TRUE#\r\n"},
        {"empty", "", false, ""},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Soloinstallation inst;
        writeBytes(inst.projekt() / "fertig", fall.fertig);
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        EXPECT_EQ(fenster.z.V2025, fall.v2025);
        // A start that "repaired" a short or damaged file would lose what it still holds and could
        // turn a project of the older edition into one of the newer.
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fall.danach);
        // The sample is an underslung-trolley crane of 150 kN.
        EXPECT_EQ(fenster.z.krantyp, core::Krantyp::einträgerUntergurtkatze);
        EXPECT_FLOAT_EQ(fenster.z.tragfähigkeit, 150);
    }
}

// The base data hold the crane type as three flags, of which one is true: the first stands for the
// underslung trolley, the second for the angle trolley, the third for the suspension crane. The
// test moves the true flag from the first to the second place in a copy of the sample's file.
TEST(EProjektStart, AngleTrolleyCraneTakesItsOwnRulesFolder) {
    Soloinstallation inst("Winkel");
    fs::create_directories(inst.projekt());
    std::string basis = bytesOf(inst.daten() / "EPROJEKTE" / "sample" / "Basisdaten");
    const std::string vorher = "#TRUE#\r\n#FALSE#\r\n#FALSE#";
    // find() takes the first run of these three lines. If the sample no longer held them,
    // replace() would throw for the position npos, so the test cannot go on with unchanged data.
    basis.replace(basis.find(vorher), vorher.size(), "#FALSE#\r\n#TRUE#\r\n#FALSE#");
    writeBytes(inst.projekt() / "Basisdaten", basis);
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::einträgerWinkelkatze);
    EXPECT_EQ(fenster.pathdbregeln, inst.daten() / "DATENBANK" / "RegelnWK");
    EXPECT_TRUE(fs::is_directory(fenster.pathdbregeln));
}

// Two causes, one result: message 999 with the path of the lock, and the user handed back to the
// launcher. What already belongs to another instance must be left alone.
TEST(EProjektStart, HeldOrUncreatableLockGoesBackWith999) {
    for (const bool ordner : {false, true}) {
        SCOPED_TRACE(ordner ? "lock path is a folder" : "held by another instance");
        Soloinstallation inst;
        const fs::path sperre = inst.projekt() / "handle.tmp";
        std::optional<platform::FileLock> andere;
        if (ordner) {
            fs::create_directories(sperre / "x");
        } else {
            // The lock lives in the optional outside the branch, so it stays held until the end of
            // the case. The test relies on two lock objects in one process shutting each other
            // out.
            andere.emplace(sperre);
            ASSERT_TRUE(andere->tryLock());
        }
        EProjekt fenster;
        EXPECT_FALSE(fenster.laden());
        EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(999) + " " + sperre.string()));
        EXPECT_EQ(bytesOf(inst.inifile2()), "\"Meier?? Anna\"\r\n\"D\"\r\n");
        // The holder keeps its lock and the user's work folder.
        EXPECT_TRUE(fs::exists(sperre));
        EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
        if (andere) {
            platform::FileLock dritte(sperre);
            // That the file is still there proves little. A third attempt that fails shows that
            // the refused start did not release the lock of the holder.
            EXPECT_FALSE(dritte.tryLock());
        }
    }
}

// The lock comes first: a second start on a held project writes nothing in it, its status file
// included.
TEST(EProjektStart, SecondStartOnAHeldProjectWritesNothingInIt) {
    Soloinstallation inst;
    EProjekt erstes;
    ASSERT_TRUE(erstes.laden());
    // The snapshot is taken after the first start, which may write in the folder, and before the
    // second. Any difference at the end therefore comes from the second alone.
    const auto vorher = core::test::ordnerstand(inst.projekt());
    inst.übergeben();
    EProjekt zweites;
    EXPECT_FALSE(zweites.laden());
    EXPECT_EQ(core::test::ordnerstand(inst.projekt()), vorher);
}

TEST(EProjektStart, ProjectFolderThatCannotBeWrittenIsSaidAsSuch) {
    if (core::test::writesPastFileModes()) GTEST_SKIP() << core::test::pastFileModes;
    Soloinstallation inst;
    const auto vorher = core::test::ordnerstand(inst.projekt());
    // The folder can still be listed and its files read, but nothing can be created in it, the
    // lock file included.
    fs::permissions(inst.projekt(), fs::perms::owner_read | fs::perms::owner_exec);
    EProjekt fenster;
    const bool geladen = fenster.laden();
    // The rights come back before the first check. A failing ASSERT leaves the test at once, and
    // the folder would then stay locked for the clean-up of the installation.
    fs::permissions(inst.projekt(), fs::perms::owner_all);
    EXPECT_FALSE(geladen);
    ASSERT_EQ(inst.dialoge.shown().size(), 1u) << ::testing::PrintToString(inst.dialoge.texts());
    // The message is 998 with the project folder, not 999 with the lock file: 999 would tell the
    // user that another instance holds the project.
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(998) + " " + inst.projekt().string()));
    EXPECT_EQ(core::test::ordnerstand(inst.projekt()), vorher);
}

// At the start the trolley and end-carriage records that the crane data name are taken from the
// database into the project. A trolley found in neither place ends the start with 990.
TEST(EProjektStart, CraneDataRecordsAreCopiedOrGoBackWith990) {
    Soloinstallation inst;
    Kranprojekt p{inst.projekt(), inst.daten() / "DATENBANK" / "EKatze"};
    p.bearbeiter = "Test";
    Krandatenseite s;
    s.Krandaten = {"2500", "90", "10", "", "300", "250", "0", "0"};
    // Only the first of the three places names a trolley; "0" leaves a place unused. So "EK 5t" is
    // the one trolley record the start has to find.
    s.KranKatzCombo = {"EK 5t", "0", "0"};
    s.KopfträgerCombo = "KT 300x200";
    ASSERT_TRUE(krandatenspeichern(p, s, "17.12.2026"));
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 2, 10}));
    {
        // The window lives in a block of its own, so it is gone before the records are removed and
        // the project is started a second time.
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        EXPECT_EQ(bytesOf(inst.projekt() / "EK 5t"),
                  bytesOf(inst.daten() / "DATENBANK" / "EKatze" / "EK 5t"));
        EXPECT_TRUE(fs::exists(inst.projekt() / "KT 300x200"));
    }
    // The trolley lost in both places: 990, back to the launcher.
    fs::remove(inst.projekt() / "EK 5t");
    // Both copies have to go: as the first half shows, the database record would otherwise be
    // copied into the project again.
    fs::remove(inst.daten() / "DATENBANK" / "EKatze" / "EK 5t");
    // The first window was destroyed without unload(), the call that clears the lock file away.
    // Removing it here gives the second start a free project; fs::remove does not mind if there is
    // no such file.
    fs::remove(inst.projekt() / "handle.tmp");
    inst.übergeben();
    EProjekt fenster;
    EXPECT_FALSE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(990)));
    // 1000 is the question whether to quit. The start that cannot go on must return to the
    // launcher without asking it.
    EXPECT_FALSE(inst.dialoge.wasShown(Soloinstallation::text(1000)));
}

// The database's end-carriage record emptied (a copy killed at its write, a full disk): it
// goes over neither the project's copy nor the connection, and is said.
TEST(EProjektStart, AnEmptyEndCarriageRecordIsSaidAndKeepsCopyAndConnection) {
    Soloinstallation inst;
    const fs::path datei = inst.projekt() / "KtAnschluss";
    // Laid out by direction: of another type than the sample's box end carriage.
    const std::string anschluss = "Administrator\r\n18.12.2026\r\n2.1\r\n";
    writeBytes(datei, anschluss);
    // Entry 4 is the flag of the end-carriage connection. With a readable record this connection
    // would be deleted and the flag cleared, because code 2.1 does not fit the sample's box type.
    // An empty record gives no type to judge by, so both must stay.
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 4, 10}));
    const fs::path satz = inst.daten() / "DATENBANK" / "Kopftr" / "KT 300x200 S355";
    const std::string kopie = bytesOf(satz);
    writeBytes(inst.projekt() / "KT 300x200 S355", kopie);
    // The record is emptied after its bytes went into the project's copy. The copy is then the one
    // good version left, and copying the database record over it would destroy that too.
    writeBytes(satz, "");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    // The whole list is compared: one message with the path of the record, and no message 992
    // about a deleted connection.
    EXPECT_EQ(inst.dialoge.texts(),
              std::vector<std::string>{Soloinstallation::text(995) + " " + satz.string()});
    EXPECT_EQ(bytesOf(inst.projekt() / "KT 300x200 S355"), kopie);
    EXPECT_EQ(bytesOf(datei), anschluss);
    EXPECT_TRUE(fenster.fertigvektor[4]);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 4, 10}));
}

TEST(EProjektStart, StaleLockIsTakenOver) {
    Soloinstallation inst;
    // The file alone does not make a project busy; what counts is whether someone holds the lock
    // on it. A file left behind by a killed program must not keep the user out.
    writeBytes(inst.projekt() / "handle.tmp", "");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    platform::FileLock andere(inst.projekt() / "handle.tmp");
    EXPECT_FALSE(andere.tryLock());
}

TEST(EProjektStart, CaptionsInEveryLanguageFit) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        Soloinstallation inst;
        inst.übergeben("Meier", sprache);
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        fenster.Ansichtstaste->show();
        // Each sub-row in turn, the last with the accept row of a frame page.
        for (int16_t taste : {1, 4, 5, 52}) {
            // Each press changes which buttons and frames are showing, so the layout is checked
            // after every step and not once at the end. The list of faults must be empty; if it is
            // not, the output names them.
            bedienung::press(fenster.tastenreihe(taste));
            EXPECT_EQ(platform::test::layoutFaults(&fenster), std::vector<std::string>{}) << taste;
        }
        // Every message the window shows exists in the language.
        for (int16_t n : {8, 9, 10, 11, 16, 18, 102, 243, 990, 993, 995, 999, 1000, 1001, 1002})
            EXPECT_FALSE(Soloinstallation::text(n).empty()) << n;
    }
}

// The wide layout the window's design gives, from a screen of 15360 twips on.
constexpr const char* breiter[] = {"Frame_Krandaten",
                                   "Frame_Ermüdung",
                                   "Frame_Kranradermüdung",
                                   "Frame_Spannungsverlauf",
                                   "Frame_Hprofil",
                                   "Frame_Querschnittsdaten",
                                   "Frame_Querschnittsdaten_1",
                                   "Frame_Anschluss",
                                   "Frame_KTAgeschweißt",
                                   "Frame_Steifendaten",
                                   "Frame_Schottdaten",
                                   "Frame_Schienendaten",
                                   "NahtbedingungenCombo",
                                   "Trägername",
                                   "Frame_optimierung",
                                   "Frame_QuRegel1",
                                   "Frame_Optimierung2",
                                   "BreitenRegel(0)",
                                   "BreitenRegel(1)",
                                   "BreitenRegel(2)",
                                   "Dickenregel(0)",
                                   "Dickenregel(1)",
                                   "Dickenregel(2)",
                                   "Abhängigkeitsregel",
                                   "Regelrahmen"};
// These controls keep their size and move right by the full 1600 twips that the window gains.
constexpr const char* weiter[] = {"tastenreihe(9)",    "Picture1",  "Abmessungslabel(26)",
                                  "Combo1(2)",         "Combo1(3)", "Prinzip1",
                                  "Syntaxframe",       "Datum",     "namebearbeiter",
                                  "Frame_Zusatzregeln"};
// The crane plan moves half the way, 800 twips, which keeps it clear of the column beside it.
constexpr const char* halbweiter[] = {"Prinzip"};

// The rail ("Frame_Schiene") has no frame of its own: its controls and the fixed values move
// by themselves.
TEST(EProjektStart, WideScreenFromExactly15360Twips) {
    // Qt needs its application object before the first widget is built. No installation is set up
    // here that could have provided it.
    platform::ensureApplication();
    // The two widths lie on either side of the limit: at 15359 nothing may move, at 15360
    // everything must. Swapping >= for > would fail the second case.
    for (const auto& [breite, breit] : {std::pair{15359, false}, std::pair{15360, true}}) {
        EProjekt fenster;
        // The probe is built before the width is applied and asked after it, like the positions
        // noted below. Moving fensterbreiteanpassen() above these lines would leave no starting
        // places to compare with.
        const project::test::Breitbildprobe probe(fenster, breiter, weiter, halbweiter);
        const int vorher = fenster.formWidth();
        std::map<QWidget*, int> zusatzregeln;
        for (const char* name : {"ASchieneOP", "Festwert(9)", "Festwert(0)", "LabelDimension"})
            zusatzregeln[fenster.findControl(name)] =
                fenster.findControl(name)->mapTo(&fenster, QPoint(0, 0)).x();
        const QPoint datum = fenster.Datum->pos(), bearbeiter = fenster.namebearbeiter->pos();
        fenster.fensterbreiteanpassen(breite);
        probe.prüfen(breit);
        const int rechts = breit ? platform::twipsToPixels(1600) : 0;
        // Twips are rounded to whole pixels on the way. At 96 dots per inch a pixel is 15 twips,
        // hence the tolerance.
        EXPECT_NEAR(fenster.formWidth(), vorher + (breit ? 1600 : 0), 15) << breite;
        // The main window's date and user, not the rule set's, stand right.
        EXPECT_NEAR(fenster.Datum->x() - datum.x(), rechts, 1) << breite;
        EXPECT_NEAR(fenster.namebearbeiter->x() - bearbeiter.x(), rechts, 1) << breite;
        // The places are measured in window coordinates. A control whose parent moves keeps its
        // own x(), so comparing that would miss the shift.
        for (const auto& [w, links] : zusatzregeln)
            EXPECT_NEAR(w->mapTo(&fenster, QPoint(0, 0)).x() - links, rechts, 1)
                << w->objectName().toStdString() << " " << breite;
        // The crane plan, moved 800 twips, and the column beside it stay apart.
        const QWidget* plan = fenster.findControl("Prinzip");
        for (const char* name : {"Kranlabel3", "Spannweite", "Führungsoption(0)", "FrollenLabel"})
            EXPECT_FALSE(plan->geometry().intersects(fenster.findControl(name)->geometry()))
                << name << " " << breite;
        // The rule panel holds what moved right: nothing of it is cut off at its frame.
        const QWidget* regelrahmen = fenster.findControl("Regelrahmen");
        for (const QWidget* w : regelrahmen->findChildren<QWidget*>()) {
            // Children without a name, Qt's internal ones with the prefix "qt_" and those without
            // any area are not part of the window's design and are passed over.
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
                w->size().isEmpty())
                continue;
            const QRect ort(w->mapTo(regelrahmen, QPoint(0, 0)), w->size());
            EXPECT_TRUE(regelrahmen->rect().contains(ort))
                << w->objectName().toStdString() << " " << breite << " reaches x " << ort.right()
                << " of " << regelrahmen->width();
        }
        // Once only.
        const int breitenach = fenster.formWidth();
        // A second call with the same width must add nothing. If it widened again, the form would
        // stand 3200 twips over its first width instead of 1600.
        fenster.fensterbreiteanpassen(breite);
        EXPECT_EQ(fenster.formWidth(), breitenach);
    }
}

// The start lays the window out for the screen it finds: offscreen narrow, on the
// 1600-pixel screen of the X test server wide, "Save" then 1600 twips right of its place.
TEST(EProjektStart, TheStartTakesTheLayoutOfItsScreen) {
    Soloinstallation inst;
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    ASSERT_NE(bildschirm, nullptr);
    // At 15 twips a pixel the limit of 15360 twips is a screen 1024 pixels wide; a 1600-pixel
    // screen has 24000. The expected layout is worked out from the real screen, so the test holds
    // on both kinds of display.
    const bool breit = platform::pixelsToTwips(bildschirm->geometry().width()) >= 15360;
    EXPECT_EQ(fenster.breitbild, breit);
    EXPECT_EQ(fenster.tastenreihe(9)->x(), platform::twipsToPixels(11640 + (breit ? 1600 : 0)));
}

// ------------------------------------------------------------------------------- buttons

class EProjektFenster : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that did not load.
        ASSERT_TRUE(fenster.laden());
        fenster.show();
    }
    // Members are built in this order and destroyed in reverse: the installation must be there
    // before the window loads and must outlast it.
    Soloinstallation inst;
    EProjekt fenster;
};

TEST_F(EProjektFenster, WithoutBaseDataOnlyBasisAndSaveAreAccepted) {
    // This second installation nests inside the fixture's. Its scripted boxes are now the ones in
    // use, which is why the messages are looked for in neu.dialoge and not in inst.dialoge.
    Soloinstallation neu("Neu");
    EProjekt leer;
    ASSERT_TRUE(leer.laden());
    for (int16_t taste : {1, 2, 3, 4, 5, 6}) {
        neu.dialoge.clear();
        bedienung::press(leer.tastenreihe(taste));
        EXPECT_TRUE(neu.dialoge.wasShown(Soloinstallation::text(8))) << taste;
        // -1 means that no page is open. A refused press must neither set the index nor hide its
        // button, or the marker would point to a page that never started.
        EXPECT_EQ(leer.z.tastenindex, -1);
        EXPECT_FALSE(leer.tastenreihe(taste)->isHidden());
        // Only the edition frame goes.
        EXPECT_TRUE(leer.Frame_Norm->isHidden());
        EXPECT_TRUE(leer.tastedown->isHidden());
        EXPECT_TRUE(leer.Frame_Übernahme->isHidden());
    }
    bedienung::press(leer.tastenreihe(0));
    EXPECT_EQ(leer.z.tastenindex, 0);
    EXPECT_EQ(leer.tastedown->text(), leer.tastenreihe(0)->text());
}

// Each step starts from the state the one before has left, so the order matters: 11 can be pressed
// only because 1 has opened its row, and likewise 42 after 4 and 51 after 5.
TEST_F(EProjektFenster, MarkerAndSubRowsFollowThePresses) {
    struct Schritt {
        int16_t taste;
        std::vector<int> sichtbar, verborgen;
    };
    const Schritt schritte[] = {
        {1, {11, 12, 13}, {41, 42, 51, 52}},
        // The drive pages are windows with a button row of their own.
        {11, {}, {12, 13, 41, 42, 51, 52}},
        {4, {41, 42}, {11, 12, 13, 51, 52}},
        {42, {41}, {11, 12, 13, 51, 52}},
        {5, {51, 52}, {41, 42, 11}},
        {51, {52}, {41, 42}},
        {2, {}, {51, 52, 41, 42, 11}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.taste);
        bedienung::press(fenster.tastenreihe(s.taste));
        EXPECT_EQ(fenster.z.tastenindex, s.taste);
        // The pressed button is hidden and tastedown takes exactly its place. For this reason the
        // pressed button is missing from the list of visible ones: after 42 just 41 is left of its
        // row.
        EXPECT_TRUE(fenster.tastenreihe(s.taste)->isHidden());
        EXPECT_EQ(fenster.tastedown->geometry(), fenster.tastenreihe(s.taste)->geometry());
        for (int i : s.sichtbar) EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
        for (int i : s.verborgen) EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
        // The info button belongs to the row of the drives and shows only while 1 itself is the
        // pressed button, not once one of its pages is open.
        EXPECT_EQ(sichtbar(fenster, fenster.InfoCommand(14)), s.taste == 1);
    }
    // The bridge row starts under "Brücke", side by side.
    EXPECT_EQ(fenster.tastenreihe(51)->x(), fenster.tastenreihe(5)->x());
    EXPECT_EQ(fenster.tastenreihe(52)->x(),
              fenster.tastenreihe(51)->x() + fenster.tastenreihe(51)->width());
}

TEST_F(EProjektFenster, PendingEditsOfAFramePageBlockEveryButton) {
    bedienung::press(fenster.tastenreihe(2));
    ASSERT_TRUE(sichtbar(fenster, fenster.Frame_Übernahme));
    // The test sets the flag directly instead of typing into a field, since the buttons look at
    // this flag and not at the fields.
    fenster.z.change = true;
    bedienung::press(fenster.tastenreihe(0));
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(9)));
    EXPECT_EQ(fenster.z.tastenindex, 2);
    // Wrong text goes into the two fields first. Finding the user and today's date in them
    // afterwards shows that the discard wrote them anew.
    fenster.namebearbeiter->setText("x");
    fenster.Datum->setText("x");
    bedienung::press(fenster.Verwerfen);
    EXPECT_FALSE(fenster.z.change);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));
    // Only an accept is logged; a discard leaves no trace in the project.
    EXPECT_FALSE(fs::exists(inst.projekt() / "sample.log"));
    EXPECT_EQ(fenster.namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(fenster.Datum->text().toStdString(), heute());
    bedienung::press(fenster.tastenreihe(0));
    EXPECT_EQ(fenster.z.tastenindex, 0);
}

// Three pages are accepted one after the other, and the log must hold one line for each in that
// order. The test sets z.change for the first alone, so the line does not depend on an edit having
// been made.
TEST_F(EProjektFenster, AcceptAppendsTheLogLineWithTheCommaAsABlank) {
    bedienung::press(fenster.tastenreihe(2));
    fenster.z.change = true;
    bedienung::press(fenster.Übernehmen);
    EXPECT_FALSE(fenster.z.change);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));
    EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(2)));
    bedienung::press(fenster.tastenreihe(4));
    bedienung::press(fenster.tastenreihe(42));
    bedienung::press(fenster.Übernehmen);
    // The optimisation page closes itself; its accept is the common end alone, reached from
    // the page's code: the row's accept stays hidden over it.
    bedienung::press(fenster.tastenreihe(3));
    EXPECT_FALSE(sichtbar(fenster, fenster.Übernehmen));
    fenster.Übernehmen_Click();
    // For this page the accept does not close the tab: its button stays hidden and the marker
    // stays in its place, while the crane page above got its button back.
    EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(3)));
    EXPECT_TRUE(sichtbar(fenster, fenster.tastedown));
    // The comma of "Meier, Anna" turns into a blank and the blank behind it remains, which makes
    // two. %1 takes the caption of the page's button.
    const std::string zeile = "\"%1 Meier  Anna " + heute() + "\"\r\n";
    std::string erwartet;
    for (const char* knopf : {"Kran", "Tragwerk", "Optimum"})
        erwartet += QString::fromStdString(zeile).arg(knopf).toStdString();
    EXPECT_EQ(bytesOf(inst.projekt() / "sample.log"), erwartet);
}

TEST_F(EProjektFenster, ButtonsStandWhereTheDesignPutsThem) {
    const auto links = [&](int i) { return platform::pixelsToTwips(fenster.tastenreihe(i)->x()); };
    // "Save" stands 1600 twips further right on a wide screen.
    const int speichern = 11640 + (fenster.breitbild ? 1600 : 0);
    // The pairs give button and left edge in twips, from left to right. The order on the screen is
    // not that of the numbers: 2 stands before 1, and 5 before 3.
    const std::pair<int, int> haupt[] = {{0, 0},    {2, 1605}, {1, 3240}, {5, 4800},
                                         {3, 6420}, {4, 8025}, {6, 9630}, {9, speichern}};
    for (const auto& [taste, twips] : haupt) {
        EXPECT_NEAR(links(taste), twips, 15) << taste;
        EXPECT_EQ(fenster.tastenreihe(taste)->y(), 0) << taste;
    }
    // "Antriebe", then "Mot/Puff": the marker stands in the place of the sub-button.
    bedienung::press(fenster.tastenreihe(1));
    const std::pair<int, int> unter[] = {{11, 3210}, {12, 4800}, {13, 6420}};
    for (const auto& [taste, twips] : unter) EXPECT_NEAR(links(taste), twips, 15) << taste;
    EXPECT_NEAR(platform::pixelsToTwips(fenster.InfoCommand(14)->x()), 8025, 15);
    // The place is noted before the press, because the test wants the marker to take over where
    // the button stood at that moment.
    const QRect mot = fenster.tastenreihe(11)->geometry();
    EXPECT_EQ(mot.y(), fenster.tastenreihe(0)->height());
    bedienung::press(fenster.tastenreihe(11));
    EXPECT_EQ(fenster.tastedown->geometry(), mot);
    EXPECT_EQ(fenster.tastedown->text(), fenster.tastenreihe(11)->text());
    EXPECT_TRUE(sichtbar(fenster, fenster.tastenreihe(1)));
    // Opening a page of the row folds the whole row away and brings the main button 1 back, so the
    // user can open the row again.
    for (int i : {11, 12, 13}) EXPECT_FALSE(sichtbar(fenster, fenster.tastenreihe(i))) << i;
    EXPECT_FALSE(sichtbar(fenster, fenster.InfoCommand(14)));
}

TEST_F(EProjektFenster, PendingEditsKeepEachFramePageEvenAgainstSave) {
    struct Fall {
        std::vector<int16_t> weg;  // presses up to the page
        int16_t seite;
    };
    // Each case gives the presses that lead to a page and the page's number. Pages of a sub-row
    // need their main button first, as their own is not showing before that.
    const Fall fälle[] = {{{2}, 2}, {{4, 41}, 41}, {{4, 42}, 42}, {{5, 51}, 51}, {{5, 52}, 52}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.seite);
        // The structure page opens once the girder's cross-section is accepted.
        if (fall.seite == 42) fenster.fertigvektor[5] = true;
        for (int16_t taste : fall.weg) bedienung::press(fenster.tastenreihe(taste));
        const QString caption = fenster.tastenreihe(fall.seite)->text();
        fenster.z.change = true;
        inst.dialoge.clear();
        // Three ways out are tried with the edit pending: another page, the page's own button and
        // "Save". All must leave index, marker and accept row as they were.
        for (int16_t andere : {int16_t(0), fall.seite, int16_t(9)}) {
            // The page's own button is hidden under the marker: only code reaches it.
            if (andere == fall.seite)
                fenster.tastenreihe_Click(andere);
            else
                bedienung::press(fenster.tastenreihe(andere));
            EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(9))) << andere;
            EXPECT_EQ(fenster.z.tastenindex, fall.seite);
            EXPECT_TRUE(fenster.tastenreihe(fall.seite)->isHidden());
            EXPECT_EQ(fenster.tastedown->text(), caption);
            EXPECT_TRUE(sichtbar(fenster, fenster.Frame_Übernahme));
        }
        // "Save" writes the hand-over for the launcher. That there is none shows that the refused
        // press stopped before it began to leave the program.
        EXPECT_FALSE(fs::exists(inst.inifile2()));
        // The discard clears the pending edit. Without it the first press of the next case would
        // be refused and its page never reached.
        bedienung::press(fenster.Verwerfen);
    }
}

// A page of a later part, as the main window reaches it; it shows the accept row on its start
// and gives its tab back on its discard, as the pages do.
struct Probeseite : project::Rahmenseite {
    explicit Probeseite(EProjekt& f) : fenster(f) {}
    EProjekt& fenster;
    std::vector<std::string> aufrufe;
    // The switches are the answers the page gives to the window: whether it may be left, whether
    // its accept succeeded, and whether a discard closed just a frame lying over the page.
    bool lassen = true, annehmen = true, nurteil = false;
    void starten() override {
        aufrufe.push_back("starten");
        fenster.Frame_Übernahme->show();
        fenster.Ansichtstaste->show();
    }
    bool verlassen() override {
        aufrufe.push_back("verlassen");
        return lassen;
    }
    bool übernehmen() override {
        aufrufe.push_back("übernehmen");
        return annehmen;
    }
    void verwerfen() override {
        aufrufe.push_back("verwerfen");
        fenster.tastenreihe(51)->show();
    }
    // The window asks this first on a discard. With true it stops there and the edit stays
    // pending; with false it goes on to verwerfen().
    bool teilverwerfen() override {
        aufrufe.push_back("teilverwerfen");
        return nurteil;
    }
    void ansicht() override { aufrufe.push_back("ansicht"); }
};

TEST_F(EProjektFenster, APluggedInPageGetsItsTabsStartLeaveAcceptDiscardAndView) {
    using V = std::vector<std::string>;
    Probeseite seite(fenster);
    fenster.seiteeinsetzen(51, &seite);
    const std::string fertig = bytesOf(inst.projekt() / "fertig");
    bedienung::press(fenster.tastenreihe(5));
    bedienung::press(fenster.tastenreihe(51));
    EXPECT_EQ(seite.aufrufe, V{"starten"});
    // Both counters get values other than zero, so that the reset before the view can be seen.
    fenster.seitenzahl = 3;
    fenster.seitenzähler = 7;
    bedienung::press(fenster.Ansichtstaste);
    EXPECT_EQ(seite.aufrufe.back(), "ansicht");
    EXPECT_EQ(fenster.seitenzahl, 0);
    EXPECT_EQ(fenster.seitenzähler, 0);

    // The page refuses to be left, and its accept fails: no log line.
    seite.lassen = seite.annehmen = false;
    bedienung::press(fenster.tastenreihe(2));
    // The refused leave keeps the index at 51. The page decides this itself: z.change was not set
    // at the time of the press.
    EXPECT_EQ(fenster.z.tastenindex, 51);
    fenster.z.change = true;
    bedienung::press(fenster.Übernehmen);
    // A failed accept has to leave the edit pending, otherwise the user could leave the page and
    // lose it without being asked.
    EXPECT_TRUE(fenster.z.change);
    EXPECT_FALSE(fs::exists(inst.projekt() / "sample.log"));
    // Only a frame over the page closes, then the page's own discard.
    seite.nurteil = true;
    bedienung::press(fenster.Verwerfen);
    EXPECT_TRUE(fenster.z.change);
    seite.nurteil = false;
    bedienung::press(fenster.Verwerfen);
    EXPECT_FALSE(fenster.z.change);
    // The order shows who is called when. Accept does not ask verlassen(); the first discard ends
    // with teilverwerfen(), and the second calls it again and then verwerfen().
    EXPECT_EQ(seite.aufrufe, (V{"starten", "ansicht", "verlassen", "übernehmen", "teilverwerfen",
                                "teilverwerfen", "verwerfen"}));

    // An accepted page, opened again: the log line; the status is the page's own business.
    seite.annehmen = seite.lassen = true;
    bedienung::press(fenster.tastenreihe(51));
    fenster.z.change = true;
    bedienung::press(fenster.Übernehmen);
    EXPECT_FALSE(fenster.z.change);
    EXPECT_EQ(bytesOf(inst.projekt() / "sample.log"),
              "\"Querschn Meier  Anna " + heute() + "\"\r\n");
    // The window leaves the status file alone for a page that was put in. Without such a page it
    // sets entry 5 itself on this tab, as the test of the section accept shows.
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);
    bedienung::press(fenster.tastenreihe(2));
    EXPECT_EQ(fenster.z.tastenindex, 2);
    EXPECT_EQ(seite.aufrufe.back(), "verlassen");
}

TEST_F(EProjektFenster, LogThatCannotBeWrittenGivesMessage102AndThePageStaysClosed) {
    const fs::path log = inst.projekt() / "sample.log";
    // A folder stands where the log should be written, so appending fails for any user.
    fs::create_directories(log);
    bedienung::press(fenster.tastenreihe(2));
    fenster.z.change = true;
    bedienung::press(fenster.Übernehmen);
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(102) + " " + log.string()));
    // The log is a side matter: its failure is reported, but the accept counts as done and the
    // edit is no longer pending.
    EXPECT_FALSE(fenster.z.change);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));
    EXPECT_TRUE(fs::is_directory(log));
}

TEST_F(EProjektFenster, ReportStartReadsTheBaseDataAgain) {
    // Crane type and risk factor changed and accepted since the start.
    const fs::path datei = inst.projekt() / "Basisdaten";
    std::string basis = bytesOf(datei);
    const std::string typ = "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n";
    basis.replace(basis.find(typ), typ.size(), "#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n");
    // Line 13 holds value 7 ("Risiko"), 1 in the sample.
    std::size_t anfang = 0;
    for (int zeile = 1; zeile < 13; ++zeile) anfang = basis.find("\r\n", anfang) + 2;
    ASSERT_EQ(basis.substr(anfang, 3), "1\r\n");
    basis.replace(anfang, 1, "1.1");
    writeBytes(datei, basis);
    // The file has changed but the window has not noticed. This makes sure that the new values
    // below come from the press on 6 and not from the start.
    ASSERT_EQ(fenster.z.krantyp, core::Krantyp::einträgerUntergurtkatze);
    bedienung::press(fenster.tastenreihe(6));
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::einträgerHängekran);
    EXPECT_FLOAT_EQ(fenster.risikofaktor, 1.1f);
    EXPECT_TRUE(fenster.z.einleszustand);
    EXPECT_FALSE(sichtbar(fenster, fenster.Frame_Übernahme));

    // Damaged base data leave what was read: the report left for the crane page and started
    // again.
    writeBytes(datei, "x\r\n");
    // Button 6 is hidden under the marker while the report is open, so another page has to be
    // opened before it can be pressed again.
    bedienung::press(fenster.tastenreihe(2));
    bedienung::press(fenster.tastenreihe(6));
    EXPECT_TRUE(fenster.tastenreihe(6)->isHidden());
    EXPECT_EQ(fenster.z.krantyp, core::Krantyp::einträgerHängekran);
    EXPECT_FLOAT_EQ(fenster.risikofaktor, 1.1f);
}

TEST_F(EProjektFenster, SectionAcceptCompletesOnlyAStoredGirder) {
    // Both cases use the same window. The one without a stored girder comes first, while entry 5
    // is still false; after the other it would already be set.
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert);
        if (gespeichert)
            writeBytes(inst.projekt() / "Girder", "1\r\n");
        else
            fs::remove(inst.projekt() / "Girder");
        bedienung::press(fenster.tastenreihe(5));
        bedienung::press(fenster.tastenreihe(51));
        bedienung::press(fenster.Übernehmen);
        EXPECT_EQ(fenster.fertigvektor[5], gespeichert);
        // Entries 0, 1, 2, 4 and 10 are the sample's own. The accept adds 5 if the file "Girder"
        // exists and otherwise writes nothing new.
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"),
                  gespeichert ? fertigdatei({0, 1, 2, 4, 5, 10}) : fertigdatei({0, 1, 2, 4, 10}));
    }
}

TEST_F(EProjektFenster, UnwritableStatusFileKeepsEntryAndFile) {
    if (core::test::writesPastFileModes()) GTEST_SKIP() << core::test::pastFileModes;
    const fs::path fertig = inst.projekt() / "fertig";
    const std::string vorher = bytesOf(fertig);
    const bool eintrag = fenster.fertigvektor[0];
    // The rights are taken from the folder, while those of the file are not touched. The store
    // still has to fail, and the old file must remain whole.
    fs::permissions(inst.projekt(), fs::perms::owner_read | fs::perms::owner_exec);
    // The opposite of the present value is stored, 0 for true and -1 for false, so an entry that
    // changed in spite of the failed write would be noticed.
    fenster.fertigvektorout(0, eintrag ? 0 : -1);
    fs::permissions(inst.projekt(), fs::perms::owner_all);
    EXPECT_EQ(fenster.fertigvektor[0], eintrag);
    EXPECT_EQ(bytesOf(fertig), vorher);
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(102) + " " + fertig.string()));
}

TEST_F(EProjektFenster, ClosingOnTheStartScreenAsksNothingAndKeepsTheWorkFolder) {
    EXPECT_TRUE(fenster.unload());
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // On the start screen no page has been opened, and the work folder stays. Closing from an open
    // page removes it, as the tests below show; the lock file goes in both cases.
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

TEST_F(EProjektFenster, ClosingWithPendingEditsAsksAgainWithThePagesCaption) {
    fenster.fertigvektor[5] = true;
    bedienung::press(fenster.tastenreihe(4));
    bedienung::press(fenster.tastenreihe(42));
    fenster.z.change = true;
    // The second question carries the caption of the open page between texts 10 and 11, so the
    // user knows which edit would be lost.
    const std::string frage = Soloinstallation::text(10) + " (" +
                              fenster.tastenreihe(42)->text().toStdString() + ") " +
                              Soloinstallation::text(11);
    // No to the page question keeps the window, its edits, lock and work folder.
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(fenster.unload());
    EXPECT_EQ(inst.dialoge.texts(),
              (std::vector<std::string>{Soloinstallation::text(1000), frage}));
    EXPECT_TRUE(fenster.z.change);
    // z.noentry is set once the window really closes. If a refused close left it set, the window
    // would go on in a state meant for its end.
    EXPECT_FALSE(fenster.z.noentry);
    EXPECT_TRUE(fs::exists(inst.projekt() / "handle.tmp"));
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbYes);
    EXPECT_TRUE(fenster.unload());
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

TEST_F(EProjektFenster, StatusFileThatCannotBeReplacedKeepsTheEntry) {
    // A folder in the place of the file: no user can replace it.
    const fs::path fertig = inst.projekt() / "fertig";
    fs::remove(fertig);
    fs::create_directories(fertig / "x");
    // The whole vector is kept, so a change to any entry would show, not just to the one being
    // stored.
    const std::vector<bool> vorher = fenster.fertigvektor;
    fenster.fertigvektorout(0, 1);
    EXPECT_EQ(fenster.fertigvektor, vorher);
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(102) + " " + fertig.string()));
    EXPECT_TRUE(fs::is_directory(fertig / "x"));
}

TEST_F(EProjektFenster, CloseBoxAsksAndKeepsTheWindowOnNo) {
    bedienung::press(fenster.tastenreihe(2));
    // One answer is enough: a page is open but has no pending edit, so the second question does
    // not come.
    inst.dialoge.queueAnswer(platform::vbNo);
    fenster.close();
    EXPECT_FALSE(inst.dialoge.shown().empty());
    EXPECT_TRUE(fs::exists(inst.projekt() / "handle.tmp"));
    inst.dialoge.queueAnswer(platform::vbYes);
    fenster.close();
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
}

TEST_F(EProjektFenster, ReportWindowClosedWithYesUnloadsTheWindowAndFreesTheLock) {
    bedienung::press(fenster.tastenreihe(6));
    // The report window exists only after the press on 6. The check has to be fatal, since the
    // pointer is used right below.
    ASSERT_NE(fenster.Form1(), nullptr);
    inst.dialoge.queueAnswer(platform::vbYes);
    // Before, the process ended here and left the lock behind.
    fenster.Form1()->close();
    EXPECT_TRUE(fenster.z.noentry);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
    // The report start counts as a page being filled, which keeps the work folder.
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
}

// ------------------------------------------------------------------------------- chain

bool warten(const std::function<bool()>& bedingung, int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // time limit. Between two tests the events of this process are handled, as its own windows
    // must go on working while another program is awaited; the short sleep keeps the loop from
    // using up the processor.
    while (!bedingung()) {
        if (uhr.elapsed() > millisekunden) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Runs the built program inside a laid-out installation, next to a launcher that notes its start
// and the hand-over it found in TorvelHub.record. The tests wait for files and locks, since
// another process gives no other sign of how far it has come.
class Kette : public ::testing::Test {
  protected:
    Kette() {
        fs::copy_file(TORVELSOLO, inst.exefiles() / "TorvelSolo");
        fs::copy_file(LAUNCHER_STANDIN, inst.exefiles() / "TorvelHub");
    }
    // The body of the destructor runs before the members go. A program still running is therefore
    // ended before its installation is taken down.
    ~Kette() override {
        if (solo.isRunning()) solo.end();
    }
    bool starten() { return solo.start("TorvelSolo", {}, inst.exefiles().string()); }
    bool gesperrt() const {
        platform::FileLock sperre(inst.projekt() / "handle.tmp");
        // Both parts are needed: a lock file that nobody holds is only a leftover and does not
        // count as locked. If there is no file, the lock is not even tried.
        return fs::exists(inst.projekt() / "handle.tmp") && !sperre.tryLock();
    }

    Soloinstallation inst;
    platform::Process solo;
};

TEST_F(Kette, TheLauncherListsTheSampleAndTorvelSoloOpensItUnderItsLock) {
    const auto liste =
        launcher::projektlistefüllen(inst.daten() / "EPROJEKTE", launcher::Einträger, 1);
    EXPECT_NE(std::find(liste.begin(), liste.end(), "sample"), liste.end());
    ASSERT_TRUE(starten());
    // The held lock is the sign that the program has got through the first part of its start.
    // Everything below relies on it.
    ASSERT_TRUE(warten([&] { return gesperrt(); }, 15000));
    EXPECT_FALSE(fs::exists(inst.inifile2()));
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));

    // A second instance: 999, back to the launcher; the first keeps lock and work folder.
    inst.übergeben();
    // The first instance is a real process and this second one runs inside the test, so the lock
    // is proved to work between processes.
    EProjekt zweites;
    EXPECT_FALSE(zweites.laden());
    EXPECT_TRUE(inst.dialoge.wasShown(Soloinstallation::text(999) + " " +
                                      (inst.projekt() / "handle.tmp").string()));
    // The refused start itself brings up the launcher; its record appears a moment later, hence
    // the wait.
    ASSERT_TRUE(warten([&] { return fs::exists(inst.exefiles() / "TorvelHub.record"); }, 5000));
    EXPECT_TRUE(solo.isRunning());
    EXPECT_TRUE(gesperrt());
    EXPECT_TRUE(fs::is_directory(inst.daten() / "Meier, Anna"));
}

TEST_F(Kette, WithoutTheHandOverOnlyTheDataFoldersAreMade) {
    fs::remove(inst.inifile2());
    fs::remove_all(inst.daten() / "EPROJEKTE");
    ASSERT_TRUE(starten());
    ASSERT_TRUE(warten([&] { return fs::is_directory(inst.daten() / "EPROJEKTE"); }, 5000));
    // The result is not used on purpose: the program may have ended or may still be showing its
    // box. The wait gives it time to make a folder it should not; the fixture ends it if need be.
    warten([&] { return !solo.isRunning(); }, 1500);
    EXPECT_TRUE(fs::is_empty(inst.daten() / "EPROJEKTE"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
}

TEST_F(Kette, SaveWritesTwoLinesStartsTheLauncherAndCleansUp) {
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(1));
    bedienung::press(fenster.tastenreihe(9));
    ASSERT_TRUE(warten([&] { return fs::exists(inst.exefiles() / "TorvelHub.record"); }, 5000));
    const std::string aufzeichnung = bytesOf(inst.exefiles() / "TorvelHub.record");
    // The record holds what the launcher read when it started. Finding both lines in it shows that
    // the hand-over was complete before the launcher was called.
    EXPECT_NE(aufzeichnung.find("handover=\"Meier?? Anna\"\r\n\"D\"\r\n"), std::string::npos);
    EXPECT_EQ(bytesOf(inst.inifile2()), "\"Meier?? Anna\"\r\n\"D\"\r\n");
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
    EXPECT_FALSE(fs::exists(inst.daten() / "Meier, Anna"));
}

TEST_F(Kette, BackOnTheMainRowWithAPageOpenEndsWithoutAQuestionAndFreesTheLock) {
    // Open the base-data page, then press the main window's Back. Before, the page asked
    // "Quit?" behind the launcher after the lock had gone, and ended on No as well.
    ::setenv("TORVEL_TEST_CLICK", "tastenreihe(0);tastenreihe(9)", 1);
    // The program inherits the list of clicks from the environment. It is unset right after, so
    // that a program started later does not press the same buttons.
    ASSERT_TRUE(starten());
    ::unsetenv("TORVEL_TEST_CLICK");
    // Nobody answers a box in that process. A question on the way out would keep it running until
    // the time is up, and the check would fail.
    ASSERT_TRUE(warten([&] { return !solo.isRunning(); }, 20000))
        << "TorvelSolo still ran after Back";
    EXPECT_TRUE(fs::exists(inst.exefiles() / "TorvelHub.record"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

// One window goes through four attempts to leave, each from the state the last one left. The lock
// is checked after every refusal, because giving it up too early would let a second instance into
// a project still being edited.
TEST_F(Kette, BackOrTheCloseBoxKeepTheProgramAndItsLockUntilItHasDecidedToEnd) {
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.show();
    fenster.tastenreihe(0)->click();
    ASSERT_NE(fenster.Form0(), nullptr);
    ASSERT_TRUE(fenster.Form0()->isVisible());
    auto* nutzlast = fenster.Form0()->control<QLineEdit>("Basisdatenwert(0)");
    ASSERT_NE(nutzlast, nullptr);
    nutzlast->setFocus();
    // The key goes through the real field of the page, so the edit is noticed the way a user's
    // would be, without setting z.change by hand.
    QTest::keyClicks(nutzlast, "1");

    // Back on the main row with an edit not accepted: message 9, the page stays.
    fenster.tastenreihe(9)->click();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Soloinstallation::text(9)});
    EXPECT_TRUE(fenster.Form0()->isVisible());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(gesperrt());

    // The close box, answered No: the program goes on under its lock, no launcher.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbNo);
    fenster.close();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Soloinstallation::text(1000)});
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(gesperrt());
    // Here the wait must run out: 300 milliseconds pass without a record, which shows that the
    // refused close started no launcher.
    EXPECT_FALSE(warten([&] { return fs::exists(inst.exefiles() / "TorvelHub.record"); }, 300));

    // Yes, then the question for the page's edit: No keeps window, page and lock.
    const std::string zweite = Soloinstallation::text(10) + " (" +
                               fenster.tastenreihe(0)->text().toStdString() + ") " +
                               Soloinstallation::text(11);
    // The list is cleared so that the comparison below sees the two questions of this attempt
    // alone, in their order.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbNo);
    fenster.close();
    EXPECT_EQ(inst.dialoge.texts(),
              (std::vector<std::string>{Soloinstallation::text(1000), zweite}));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(fenster.Form0()->isVisible());
    EXPECT_TRUE(gesperrt());

    // Yes to both: the lock goes.
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbYes);
    fenster.close();
    EXPECT_FALSE(fs::exists(inst.projekt() / "handle.tmp"));
}

TEST(EProjektStart, ConnectionOfAnotherEndCarriageTypeIsDeletedAndUnflagged) {
    // The sample's box end carriage is of type A; a connection laid out by direction (code
    // 2.1) belongs to type 1, a welded one (4) fits any type.
    for (const char* code : {"2.1", "4"}) {
        SCOPED_TRACE(code);
        Soloinstallation inst;
        const fs::path datei = inst.projekt() / "KtAnschluss";
        // The third line of the file holds the code that decides. The user and date lines before
        // it are the same in both cases.
        writeBytes(datei, std::string("Administrator\r\n18.12.2026\r\n") + code + "\r\n");
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 4, 10}));
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        const bool passt = std::string(code) == "4";
        // Code 4 gives no message and keeps file and flag. Code 2.1 gives message 992, and then
        // file, entry in memory and entry on disk must all go together, or the project would count
        // a connection as done that no longer exists.
        EXPECT_EQ(inst.dialoge.wasShown(Soloinstallation::text(992)), !passt);
        EXPECT_EQ(fs::exists(datei), passt);
        EXPECT_EQ(fenster.fertigvektor[4], passt);
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"),
                  passt ? fertigdatei({0, 1, 2, 4, 10}) : fertigdatei({0, 1, 2, 10}));
    }
}

}  // namespace
}  // namespace torvel::solo
