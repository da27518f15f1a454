// TorvelDuo's tabs left as a person leaves them at a real X server: a page only looked at, or
// passed through by Tab, holds no change, so the next tab, the report and "Zurück" follow without
// the box that changes are not saved; Tab on the cross-section page goes through the section form
// and the girder name first, then the page's boxes, then its buttons and the tab row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/tests/Zahlfeldprobe.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Person.h"
#include "project/tests/Rundlaufhilfen.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using platform::test::Person;

// Whether a box with the text of message `nummer` was answered.
bool gemeldet(const Person& p, int16_t nummer) {
    const std::string text = common::messagetextlesen(nummer);
    for (const std::string& m : p.meldungen())
        if (m.find(text) != std::string::npos) return true;
    return false;
}

std::string meldungen(const Person& p) {
    std::string t;
    for (const std::string& m : p.meldungen()) t += m + " | ";
    return t;
}

class DuoSeitenwechselUnterX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
        inst.übergeben("Anna");
        for (const auto& [von, nach] : {std::pair{TORVELCALC_PROGRAMM, "TORVELCALC"},
                                        std::pair{TORVELOPTDUO_PROGRAMM, "TORVELOPTDUO"}})
            fs::copy_file(von, inst.exefiles() / nach);
        haupt = std::make_unique<ZProjekt>();
        ASSERT_TRUE(haupt->laden());
        haupt->show();
    }
    void klicken(int16_t taste) { p.klicken(haupt->tastenreihe(taste)); }

    test::Duoinstallation inst{"Zweiträger"};
    std::unique_ptr<ZProjekt> haupt;
    Person p;
};

// The optimiser's girder taken over (which leaves girder 2 without a file of its own), both
// section tabs looked at, then "Ausgeben": the report window opens at once, nothing asked.
TEST_F(DuoSeitenwechselUnterX, SectionTabsLookedAtAfterATakeOverLeaveForTheReport) {
    Optimierungsseite& o = haupt->optimierungsseite();
    klicken(3);
    p.klicken(o.OpStart);
    ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
    ASSERT_TRUE(o.ErgebnisCommand2->isVisible());
    // The result page's footer: the run's user and day, not those of a file it read.
    EXPECT_EQ(haupt->namebearbeiter->text().toStdString(), "Anna");
    EXPECT_EQ(haupt->Datum->text().toStdString(), common::datumanzeige(common::heute()));
    p.klicken(o.ErgebnisCommand2);
    ASSERT_FALSE(fs::exists(inst.projekt() / "Girder2"));
    p.vergessen();
    for (int16_t taste : {5, 51, 53}) klicken(taste);
    EXPECT_TRUE(haupt->querschnittsseite().Frame_Querschnittsdaten->isVisible());
    klicken(6);
    EXPECT_FALSE(gemeldet(p, 9)) << meldungen(p);
    ASSERT_TRUE(haupt->Form1());
    EXPECT_TRUE(haupt->Form1()->isVisible());
    // Girder 2 still has no section of its own: the report prints girder 1's for it.
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
    EXPECT_FALSE(haupt->fertigvektor[6]);
}

// Tab and Shift+Tab through boxes of the unchanged girder 1, the girder name among them, then
// "Zurück": the program hands the project back to the launcher without a question.
TEST_F(DuoSeitenwechselUnterX, TabThroughAnUnchangedSectionThenBack) {
    for (int16_t taste : {5, 51}) klicken(taste);
    Querschnittsseite& s = haupt->querschnittsseite();
    ASSERT_TRUE(s.Abmessung[0]->isVisible());
    const std::string girder = test::bytesOf(inst.projekt() / "Girder");
    p.vergessen();
    p.klicken(s.Trägername);
    for (int i = 0; i < 3; ++i) p.taste("Tab");
    for (int i = 0; i < 3; ++i) p.taste("Tab", true);
    EXPECT_FALSE(haupt->z.change);
    klicken(9);
    EXPECT_FALSE(gemeldet(p, 9)) << meldungen(p);
    EXPECT_TRUE(fs::exists(inst.inifile2()));
    EXPECT_EQ(test::bytesOf(inst.projekt() / "Girder"), girder);
}

// Girder 1 opened: Tab from the section form reaches the girder name, then the page's boxes in
// reading order, and only after all of them the page's buttons and then the tab row.
TEST_F(DuoSeitenwechselUnterX, TabGoesFromTheSectionFormThroughThePageToItsButtons) {
    for (int16_t taste : {5, 51}) klicken(taste);
    Querschnittsseite& s = haupt->querschnittsseite();
    ASSERT_EQ(QApplication::focusWidget(), s.Querschnitt);
    std::vector<QWidget*> folge;
    for (int i = 0; i < 120; ++i) {
        p.taste("Tab");
        QWidget* w = QApplication::focusWidget();
        if (w == s.Querschnitt) break;
        folge.push_back(w);
    }
    const auto stelle = [&folge](const QWidget* w) {
        return static_cast<int>(std::find(folge.begin(), folge.end(), w) - folge.begin());
    };
    ASSERT_GE(folge.size(), 3u);
    EXPECT_EQ(folge[0], s.Trägername);
    EXPECT_EQ(folge[1], s.Abmessung[0]);
    EXPECT_EQ(folge[2], s.Abmessung[1]);
    // Every box of the page before the accept row, the accept row before the tab row.
    int letzterbox = 0;
    for (QLineEdit* box : s.Frame_Querschnittsdaten->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled()) {
            EXPECT_LT(stelle(box), static_cast<int>(folge.size())) << box->objectName().toStdString();
            letzterbox = std::max(letzterbox, stelle(box));
        }
    EXPECT_LT(letzterbox, stelle(haupt->Verwerfen));
    EXPECT_LT(stelle(haupt->Verwerfen), stelle(haupt->Übernehmen));
    EXPECT_LT(stelle(haupt->Übernehmen), stelle(haupt->tastenreihe(6)));
    EXPECT_LT(stelle(haupt->tastenreihe(6)), static_cast<int>(folge.size()));
}

// The first click into an sm box of the structure page and into an sc box of the wheel page, with
// the sample's stress history stored: the question says the values come from that history (sm
// values on the one, sc values on the other), never that the number of trolleys changed; "Nein"
// keeps the history.
struct Smbox {
    std::vector<int16_t> tasten;
    const char* box;
    int16_t herkunft;
};

class DuoSmfrageUnterX : public DuoSeitenwechselUnterX,
                         public ::testing::WithParamInterface<Smbox> {};

TEST_P(DuoSmfrageUnterX, FirstClickIntoAnSmBoxAsksWhatIsTrue) {
    ASSERT_TRUE(fs::exists(inst.projekt() / "katzwege"));
    const QString frage = QString::fromStdString(common::messagetextlesen(59));
    p.antworten([frage](const QString& text) {
        return Person::Antwort{text.contains(frage) ? "Nein" : ""};
    });
    for (int16_t taste : GetParam().tasten) klicken(taste);
    QLineEdit* box = common::test::gezeigt<QLineEdit>(GetParam().box);
    ASSERT_TRUE(box);
    p.vergessen();
    p.klicken(box);
    ASSERT_EQ(p.meldungen().size(), 1u) << meldungen(p);
    const std::string& gefragt = p.meldungen()[0];
    EXPECT_NE(gefragt.find(common::messagetextlesen(GetParam().herkunft)), std::string::npos) << gefragt;
    EXPECT_NE(gefragt.find(common::messagetextlesen(59)), std::string::npos) << gefragt;
    EXPECT_EQ(gefragt.find(common::messagetextlesen(160)), std::string::npos) << gefragt;
    EXPECT_TRUE(fs::exists(inst.projekt() / "katzwege"));
}

INSTANTIATE_TEST_SUITE_P(Seiten, DuoSmfrageUnterX,
                         ::testing::Values(Smbox{{4, 42}, "SmWert(1)", 162},
                                           Smbox{{4, 41}, "SmWert(4)", 167}));

}  // namespace
}  // namespace torvel::duo
