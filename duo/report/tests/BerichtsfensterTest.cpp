#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "duo/report/tests/Berichtsfixture.h"
#include "platform/Screen.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Projektstatus.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

using project::test::lies;
using project::test::schreibe;

class BerichtsfensterTest : public test::Berichtsfixture {
  protected:
    void fertig(std::initializer_list<int> gesetzt) {
        std::vector<bool> f(11, false);
        for (int i : gesetzt) f[static_cast<size_t>(i)] = true;
        ASSERT_TRUE(project::fertigschreiben(haupt.z.pathakt / "fertig", f));
    }
    void startseite(const std::string& text) {
        bedienung::typeInto(fenster->Seitenzahlstart, text);
    }
};

TEST_F(BerichtsfensterTest, LoadReadsLogoSizeLanguagesAndPrinters) {
    schreibe(haupt.z.path0 / "logoxy", "\"120\"\r\n\"20\"\r\n");
    haupt.fenster()->setWindowTitle("Zweiträgerkran - Halle 3");
    Form1& f = öffnen();
    EXPECT_EQ(f.logoxy[0]->text(), "120");
    EXPECT_EQ(f.logoxy[1]->text(), "20");
    ASSERT_EQ(f.Sprachcombo->count(), 3);
    EXPECT_EQ(f.Sprachcombo->currentText(), "D - Deutsch");
    EXPECT_EQ(f.printersprache, "D");
    EXPECT_NE(f.Druckercombo->findText("PDF"), -1);
    EXPECT_FALSE(f.ausdruckframeoption[2]->isHidden());
    EXPECT_EQ(f.pdfdruckernr, f.Druckercombo->findText("PDF"));
    EXPECT_TRUE(f.ausdruckframeoption[0]->isChecked());
    EXPECT_TRUE(f.testansicht);
    for (int i = 0; i <= 15; ++i)
        if (i != 13) {
            EXPECT_FALSE(f.Ausgabencheck[i]->isChecked()) << i;
        }
    EXPECT_TRUE(f.StatischeFestigkeit[1]->isChecked());
    EXPECT_TRUE(f.Option1[1]->isChecked());
    EXPECT_TRUE(f.Erstellercheck->isHidden());
    EXPECT_EQ(f.jatext, "Ja");
    EXPECT_EQ(f.caption(), "Zweiträgerkran - Halle 3");
    // Without a logoxy file the boxes keep their defaults.
    fs::remove(haupt.z.path0 / "logoxy");
    Form1& g = öffnen();
    EXPECT_EQ(g.logoxy[0]->text(), "100");
    EXPECT_EQ(g.logoxy[1]->text(), "14");
}

// The language list as stored, an empty entry kept; the program's language is marked, and a
// language picked from the list prints.
TEST_F(BerichtsfensterTest, LanguageListKeepsEmptyEntriesAndMarksTheProgramLanguage) {
    schreibe(haupt.z.pathtext / "Sprachen",
             "\"E - English\"\r\n\"\"\r\n\"D - Deutsch\"\r\n\"F - Fran");
    Form1& f = öffnen();
    QStringList einträge;
    for (int i = 0; i < f.Sprachcombo->count(); ++i) einträge << f.Sprachcombo->itemText(i);
    EXPECT_EQ(einträge, (QStringList{"E - English", "", "D - Deutsch", "F - Fran"}));
    EXPECT_EQ(f.Sprachcombo->currentIndex(), 2);
    EXPECT_EQ(f.printersprache, "D");
    bedienung::chooseRow(f.Sprachcombo, 0);
    EXPECT_EQ(f.printersprache, "E");
    EXPECT_EQ(haupt.z.printersprache, "E");

    schreibe(haupt.z.pathtext / "Sprachen", "");
    Form1& leer = öffnen();
    EXPECT_EQ(leer.Sprachcombo->count(), 0);
    EXPECT_EQ(leer.printersprache, "D");
}

TEST_F(BerichtsfensterTest, OutputChoiceShowsThePrinterListOnlyForThePrinter) {
    Form1& f = öffnen();
    f.ausdruckframeoption[1]->click();
    EXPECT_FALSE(f.Druckercombo->isHidden());
    EXPECT_FALSE(f.testansicht);
    EXPECT_EQ(f.ausgabedruckernr, f.standarddruckernr);
    // A name typed in another letter case is not taken.
    f.Druckercombo->setEditText("pdf");
    f.Druckercombo_Validate();
    EXPECT_EQ(f.ausgabedruckernr, -1);
    f.ausdruckframeoption[2]->click();
    EXPECT_TRUE(f.Druckercombo->isHidden());
    EXPECT_FALSE(f.testansicht);
    EXPECT_EQ(f.ausgabedruckername, "PDF");
    EXPECT_EQ(f.ausgabedruckernr, f.pdfdruckernr);
    f.ausdruckframeoption[0]->click();
    EXPECT_TRUE(f.Druckercombo->isHidden());
    EXPECT_TRUE(f.testansicht);
}

// A refused start page gives back the box's own value: the page taken last.
TEST_F(BerichtsfensterTest, StartPageMustBeAWholeNumberAboveZero) {
    Form1& f = öffnen();
    struct Fall {
        std::string text, danach;
        std::vector<std::string> meldungen;
    };
    for (const Fall& fall : std::vector<Fall>{{"3", "3", {}},
                                              {"2,5", "3", {"M2"}},
                                              {"", "3", {"M2"}},
                                              {"0", "3", {"M2"}},
                                              {"-4", "3", {"M2"}},
                                              {"x", "3", {"M1"}}}) {
        haupt.dialoge.clear();
        startseite(fall.text);
        EXPECT_EQ(f.Seitenzahlstart->text().toStdString(), fall.danach) << fall.text;
        EXPECT_EQ(meldungen(), fall.meldungen) << fall.text;
    }
}

TEST_F(BerichtsfensterTest, LogoSizeRefusesNegativeAndNonNumbers) {
    Form1& f = öffnen();
    struct Fall {
        std::string text, danach;
        bool angenommen;
    };
    for (const Fall& fall : std::vector<Fall>{{"80", "80", true},
                                              {"-5", "100", false},
                                              {"abc", "100", false},
                                              {"", "", true},
                                              {"0", "0", true}}) {
        bedienung::typeInto(f.logoxy[0], "100");
        ASSERT_FALSE(f.logoxy[0]->hasFocus());
        // A refused size keeps the focus in its box.
        bedienung::typeInto(f.logoxy[0], fall.text);
        EXPECT_EQ(!f.logoxy[0]->hasFocus(), fall.angenommen) << fall.text;
        EXPECT_EQ(f.logoxy[0]->text().toStdString(), fall.danach) << fall.text;
    }
    // Enter moves on to the height, the width kept.
    bedienung::typeOnly(f.logoxy[0], "90");
    QTest::keyClick(f.logoxy[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.logoxy[1]->hasFocus());
    EXPECT_EQ(f.logoxy[0]->text().toStdString(), "90");
}

TEST_F(BerichtsfensterTest, SelectAllChecksEveryChapterAndShowsTheAuthorBox) {
    Form1& f = öffnen();
    f.Ausgabencheck[0]->setChecked(true);
    EXPECT_FALSE(f.Erstellercheck->isHidden());
    f.Ausgabencheck[0]->setChecked(false);
    EXPECT_TRUE(f.Erstellercheck->isHidden());
    f.Ausgabencheck[15]->setChecked(true);
    for (int i = 0; i <= 14; ++i)
        if (i != 13) {
            EXPECT_TRUE(f.Ausgabencheck[i]->isChecked()) << i;
        }
    EXPECT_FALSE(f.Erstellercheck->isHidden());
    EXPECT_TRUE(f.Erstellercheck->isChecked());
    f.Ausgabencheck[15]->setChecked(false);
    EXPECT_FALSE(f.Ausgabencheck[14]->isChecked());
    EXPECT_TRUE(f.Erstellercheck->isHidden());
    // A runway standard ticks the runway chapter.
    f.Option1[2]->click();
    EXPECT_TRUE(f.Ausgabencheck[11]->isChecked());
}

TEST_F(BerichtsfensterTest, CranePlanChoiceFollowsStatusAndCraneType) {
    struct Fall {
        std::vector<int> status;
        int16_t krantyp;
        bool sichtbar;
    };
    for (const Fall& fall : std::vector<Fall>{{{0, 2, 5}, 1, true},
                                              {{0, 2, 5}, 2, true},
                                              {{0, 2, 5}, 3, false},
                                              {{0, 2, 5}, 4, false},
                                              {{0, 2}, 1, false},
                                              {{0, 5}, 1, false}}) {
        std::vector<bool> f(11, false);
        for (int i : fall.status) f[static_cast<size_t>(i)] = true;
        ASSERT_TRUE(project::fertigschreiben(haupt.z.pathakt / "fertig", f));
        haupt.z.krantyp = core::zweiträgerkrantyp(fall.krantyp);
        Form1& w = öffnen();
        EXPECT_EQ(!w.Frame_Katzpos->isHidden(), fall.sichtbar) << fall.krantyp;
    }
    fs::remove(haupt.z.pathakt / "fertig");
    haupt.z.krantyp = core::Krantyp::zweiträger;
    EXPECT_TRUE(öffnen().Frame_Katzpos->isHidden());
}

TEST_F(BerichtsfensterTest, LeavingWritesTheLogoSizeAndShowsTheMainWindowsTab) {
    Form1& f = öffnen();
    f.logoxy[0]->setText("90");
    f.logoxy[1]->setText("12,5");
    qobject_cast<QPushButton*>(f.findControl("tastenreihe", 2))->click();
    EXPECT_EQ(lies(haupt.z.path0 / "logoxy"), "\"90\"\r\n\"12,5\"\r\n");
    EXPECT_EQ(haupt.tasten, std::vector<int16_t>{2});
    EXPECT_TRUE(f.isHidden());
    EXPECT_FALSE(haupt.beendet);
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(BerichtsfensterTest, CloseBoxAsksAndEndsThroughTheMainWindow) {
    Form1& f = öffnen();
    haupt.dialoge.queueAnswer(platform::vbNo);
    f.close();
    EXPECT_FALSE(f.isHidden());
    EXPECT_FALSE(haupt.beendet);
    haupt.dialoge.queueAnswer(platform::vbYes);
    f.close();
    EXPECT_TRUE(haupt.beendet);
}

TEST_F(BerichtsfensterTest, LayoutInEveryLanguage) {
    fertig({0, 2, 5});
    for (const char* sprache : {"D", "E", "F"}) {
        haupt.z.oberflächensprache = sprache;
        kopiere(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / (std::string("Form1.") + sprache));
        Form1& f = öffnen();
        f.Ausgabencheck[0]->setChecked(true);
        f.ausdruckframeoption[1]->click();
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{}) << sprache;
        const QString png = QDir::tempPath() + "/torvel-Form1-" + sprache + ".png";
        f.grab().save(png);
    }
}

TEST_F(BerichtsfensterTest, WideScreenWidensTheWindow) {
    platform::setScreenWidthTwips(15360);
    Form1& f = öffnen();
    EXPECT_EQ(f.grossbild, 1);
    EXPECT_NEAR(f.formWidth(), 13605 + 1600, 15);
    platform::setScreenWidthTwips(15359);
    EXPECT_EQ(öffnen().grossbild, 0);
    platform::setScreenWidthTwips(std::nullopt);
}

}  // namespace
}  // namespace torvel::duo
