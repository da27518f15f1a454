// The underslung sample's optimisation run by the real TORVELOPTSOLO, as a user takes it: run,
// view, take over, compute the section again and print its chapters. Every value the
// cross-section page and the report show is the one the optimiser wrote.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <set>

#include "common/Module1.h"
#include "common/form5.h"
#include "common/tests/Pdfdruck.h"
#include "project/Anschlussdatei.h"
#include "project/tests/Rundlaufhilfen.h"
#include "solo/EProjekt.h"
#include "solo/Ermuedungsseite.h"
#include "solo/Optimierungsfaelle.h"
#include "solo/Optimierungsseite.h"
#include "solo/Querschnittsseite.h"
#include "solo/report/Form1.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;

constexpr double rho = 7.85e-6;  // kg/mm³

// A number as the page shows it: "1500." as 1500, "12.50" as 12.5.
std::string kurz(std::string t) {
    const auto p = t.find('.');
    if (p == std::string::npos) return t;
    while (t.size() > p + 1 && t.back() == '0') t.pop_back();
    if (t.size() == p + 1) t.pop_back();
    return t;
}

// The optimiser's girder file of a box code below 10 as its layout names the records.
struct Ergebnis {
    int code = 0;
    std::string winkel, BO, TO, BU, TU, HS, TS1, AS;
    std::vector<std::array<std::string, 5>> steifen;
    std::string td, sd, aog, aug, shmass, fy, güte, gamma, bearbeiter, name, datum;
    std::array<std::string, 2> werkstoff;
    bool doppel = false, ugurt = false;
    double A = 0;
};

Ergebnis ergebnislesen(const fs::path& datei) {
    project::test::Satzfolge satz(datei);
    const auto nächster = [&satz] { return satz.weiter(); };
    Ergebnis e;
    e.code = std::stoi(nächster());
    for (std::string* s : {&e.winkel, &e.BO, &e.TO, &e.BU, &e.TU, &e.HS, &e.TS1, &e.AS})
        *s = nächster();
    const int m = std::stoi(nächster());
    for (int k = 0; k < std::min(m, 3); ++k) {
        std::array<std::string, 5> s;
        for (std::string& w : s) w = nächster();
        e.steifen.push_back(s);
    }
    for (std::string* s : {&e.td, &e.sd, &e.aog, &e.aug, &e.shmass}) *s = nächster();
    for (std::string& w : e.werkstoff) w = nächster();
    nächster();  // minus the weld metal's fy
    e.fy = nächster();
    e.doppel = nächster() == "1";
    e.ugurt = nächster() == "1";
    e.güte = nächster();
    e.gamma = nächster();
    e.bearbeiter = nächster();
    e.name = nächster();
    e.datum = nächster();
    nächster();  // code
    nächster();  // web angle
    e.A = std::stod(nächster());
    return e;
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

struct Lauf {
    int code;
    const char* locale;  // of the test and of the programs it starts
    const char* benutzer;
};

class Rundlauf : public ::testing::TestWithParam<Lauf> {
  protected:
    void SetUp() override {
        const Lauf& l = GetParam();
        gebiet_.emplace(l.locale);
        inst.übergeben(l.benutzer);
        for (const auto& [von, nach] : {std::pair{TORVELOPTSOLO_PROGRAMM, "TORVELOPTSOLO"},
                                        std::pair{TORVELCALC_PROGRAMM, "TORVELCALC"}})
            fs::copy_file(von, inst.exefiles() / nach);
        // The form of the case alone.
        for (const auto& e : fs::directory_iterator(opt())) {
            const std::string n = e.path().filename().string();
            if (n.rfind("regel", 0) == 0 &&
                n.find(std::to_string(l.code) + ".dat") == std::string::npos)
                fs::remove(e.path());
        }
        f = std::make_unique<EProjekt>();
        ASSERT_TRUE(f->laden());
        f->show();
    }
    void TearDown() override {
        f.reset();
        common::druckersetzen(nullptr);
        gebiet_.reset();
    }
    fs::path opt() const { return inst.projekt() / "optimierung"; }
    QPushButton* taste(int i) { return f->control<QPushButton>("tastenreihe", i); }
    void keinfehler() { project::test::keinfehler(inst.dialoge); }
    void laufen() {
        Optimierungsseite& o = f->optimierungsseite();
        o.OpStart->click();
        for (int i = 0; i < 1200 && o.progressTimer1->isActive(); ++i) QTest::qWait(100);
        ASSERT_FALSE(o.progressTimer1->isActive());
        keinfehler();
    }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> f;
    std::optional<project::test::Gebietsumgebung> gebiet_;
};

TEST_P(Rundlauf, ResultViewedTakenOverComputedAndPrinted) {
    const Lauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    ASSERT_TRUE(o.OpStart->isVisibleTo(f.get()));
    laufen();
    const auto datei = ergebnisdatei(opt(), lauf.code);
    ASSERT_TRUE(datei);
    const Ergebnis e = ergebnislesen(*datei);
    EXPECT_EQ(e.code, lauf.code);
    EXPECT_EQ(e.bearbeiter, lauf.benutzer);
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.datum, common::heute());  // whole, in the locale's short form
    const int zeile = o.Querschnitt_Regeln->findData(lauf.code);
    ASSERT_GE(zeile, 0);
    ASSERT_TRUE(o.ErgebnisOption[static_cast<std::size_t>(zeile)]->isChecked());

    const std::string vorher = bytesOf(inst.projekt() / "Girder");
    o.ErgebnisCommand1->click();
    keinfehler();
    EXPECT_TRUE(common::vorschaufenster().isVisible());
    common::vorschaufenster().hide();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), vorher);

    o.ErgebnisCommand2->click();
    keinfehler();
    taste(5)->click();
    taste(51)->click();
    Querschnittsseite& s = f->querschnittsseite();
    ASSERT_TRUE(s.Frame_Querschnittsdaten->isVisible());
    EXPECT_EQ(s.qtyp, lauf.code);
    const std::pair<int, std::string> boxen[] = {
        {14, e.winkel}, {0, e.BO}, {1, e.TO}, {2, e.BU},   {3, e.TU},   {4, e.HS},     {5, e.TS1},
        {7, e.AS},      {8, e.td}, {9, e.sd}, {12, e.aog}, {13, e.aug}, {15, e.shmass}};
    for (const auto& [i, w] : boxen)
        EXPECT_EQ(text(s.Abmessung[i]), kurz(w)) << "Abmessung(" << i << ")";
    if (s.Abmessung[21]->isVisible()) EXPECT_EQ(text(s.Abmessung[21]), kurz(e.fy));
    for (const auto& st : e.steifen) {
        const std::size_t k = static_cast<std::size_t>(std::stoi(st[0]) - 1);
        EXPECT_EQ(text(s.Stort[k]), kurz(st[1]));
        EXPECT_EQ(text(s.StLang1[k]), kurz(st[2]));
        EXPECT_EQ(text(s.StLang2[k]), kurz(st[3]));
        EXPECT_EQ(text(s.StDick[k]), kurz(st[4]));
    }
    EXPECT_EQ(s.doppelkehlnaht->isChecked(), e.doppel);
    EXPECT_EQ(s.ugurtnaht->isChecked(), e.ugurt);
    EXPECT_EQ(s.ComboUG->currentText().toStdString(), e.güte);
    // The materials stand in the spelling of the lists and can be chosen.
    for (std::size_t i = 0; i < 2; ++i) {
        QComboBox* m = s.QuMatCombo[i];
        EXPECT_TRUE(m->isEnabled()) << i;
        ASSERT_GE(m->currentIndex(), 0) << i;
        std::string ohne;
        for (const char c : m->currentText().toStdString())
            if (c != ' ') ohne += c;
        EXPECT_EQ(ohne, e.werkstoff[i]);
        EXPECT_NE(m->currentText().toStdString().find(" , EN 10025"), std::string::npos);
    }
    EXPECT_EQ(f->namebearbeiter->text().toStdString(), lauf.benutzer);
    EXPECT_EQ(f->Datum->text().toStdString(), e.datum);
    EXPECT_FALSE(s.Trägername->text().isEmpty());

    // The section computed again by the engine from the page: the optimiser's area; then its
    // chapter and the transport masses as PDF.
    const std::string t =
        project::test::rechnenunddrucken(*f, s, inst.dialoge, inst.projekt() / "Bericht.pdf");
    EXPECT_NEAR(project::test::motorfläche(f->z.pathben), e.A, e.A * 1e-4);
    // The section sheet under the page's girder name, with the file's area.
    EXPECT_NE(t.find(s.Trägername->text().toStdString()), std::string::npos) << t;
    EXPECT_NEAR(project::test::zahlnach(t, "Fläche A ="), e.A, 0.051) << t;
    // By hand: the girder over 16000 - 200, its diaphragms HS x AS x td every sd over the
    // span, and the connection plates at both ends (their reader's value).
    const double HS = std::stod(e.HS), AS = std::stod(e.AS);
    const double masse = e.A * 15800 * rho +
                         HS * (AS + HS * std::tan(std::stod(e.winkel) * 0.0174533)) *
                             std::stod(e.td) * (16000 / std::stod(e.sd)) * rho +
                         2 * project::anschlussmasselesen(inst.projekt());
    EXPECT_NEAR(project::test::zahlnach(t, "Hauptträger"), masse, masse * 0.01) << t;
}

INSTANTIATE_TEST_SUITE_P(Formen, Rundlauf,
                         ::testing::Values(Lauf{1, "C", "Torvel"}, Lauf{2, "C", "Torvel"},
                                           Lauf{3, "C", "Torvel"}, Lauf{4, "C", "Torvel"},
                                           Lauf{5, "C", "Torvel"}, Lauf{6, "C", "Torvel"},
                                           Lauf{1, "C", "Jörg Weiß-Müller Groß"},
                                           Lauf{1, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"}));

// However often the optimiser runs, the fatigue page lists each weld once.
TEST(Ermuedungsliste, EachWeldOnceAfterThreeRuns) {
    Soloinstallation inst;
    fs::copy_file(TORVELOPTSOLO_PROGRAMM, inst.exefiles() / "TORVELOPTSOLO");
    for (const auto& e : fs::directory_iterator(inst.projekt() / "optimierung")) {
        const std::string n = e.path().filename().string();
        if (n.rfind("regel", 0) == 0 && n.find("1.dat") == std::string::npos) fs::remove(e.path());
    }
    EProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    Optimierungsseite& o = f.optimierungsseite();
    f.control<QPushButton>("tastenreihe", 3)->click();
    for (int lauf = 0; lauf < 3; ++lauf) {
        if (lauf > 0) o.ErgebnisCommand3->click();
        o.OpStart->click();
        for (int i = 0; i < 1200 && o.progressTimer1->isActive(); ++i) QTest::qWait(100);
        ASSERT_FALSE(o.progressTimer1->isActive());
    }
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    f.control<QPushButton>("tastenreihe", 4)->click();
    f.control<QPushButton>("tastenreihe", 42)->click();
    QComboBox* liste = f.ermüdungsseite().nahtcombo;
    ASSERT_GT(liste->count(), 0);
    std::set<std::string> einmal;
    for (int i = 0; i < liste->count(); ++i)
        EXPECT_TRUE(einmal.insert(liste->itemText(i).toStdString()).second)
            << liste->itemText(i).toStdString();
}

}  // namespace
}  // namespace torvel::solo
