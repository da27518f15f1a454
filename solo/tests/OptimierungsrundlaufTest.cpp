// The samples' optimisation runs by the real TORVELOPTSOLO and TORVELOPTANG, as a user takes
// them: run, view, take over, compute the section again and print its chapters. Every value
// the cross-section page and the report show is the one the optimiser wrote.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <tuple>

#include "common/Druckausgabe.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "core/Girdersatz.h"
#include "project/files/Anschlussdatei.h"
#include "project/tests/Rundlaufhilfen.h"
#include "solo/files/Raddaten.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ermuedungsseite.h"
#include "solo/pages/Optimierungsfaelle.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Pdfbericht.h"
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

double zahl(const std::string& t) { return std::stod(t); }

std::string ohneLeer(std::string t) {
    std::erase(t, ' ');
    return t;
}

// A sample and one form of its rule files; its span, the girder length of the transport
// table, the diaphragms it counts beyond span / spacing and whether connection plates add to
// the girder (neither on a suspension crane).
struct Lauf {
    const char* projekt;
    // The name the girder taken over is accepted under: that of the girder it replaces, or the
    // page's own where that one is of another kind (the rolled profile of Hängekran).
    const char* vorname;
    int code;
    double spannweite, länge, mehrschotte;
    bool anschlussbleche;
    const char* locale;  // of the test and of the programs it starts
    const char* benutzer;
};

// A case by its sample, form, locale and user.
void PrintTo(const Lauf& l, std::ostream* aus) {
    *aus << l.projekt << " " << l.code << " " << l.locale << " " << l.benutzer;
}

// Whether a file of the optimiser folder is the rule file of another form than `code`.
bool fremdeRegeln(const std::string& name, int code) {
    if (name.rfind("regel", 0) != 0) return false;
    const std::string ende = std::to_string(code) + ".dat";
    if (name.size() < ende.size() + 1 || name.compare(name.size() - ende.size(), ende.size(), ende))
        return true;
    return std::isdigit(static_cast<unsigned char>(name[name.size() - ende.size() - 1])) != 0;
}

// A sample with the rule files of one form alone, its locale and user, the optimiser and the
// engine; the main window shown.
template <class Fall>
class Rundlaufbasis : public ::testing::TestWithParam<Fall> {
  protected:
    void starten(const char* optimierer, const char* programm) {
        const Fall& l = this->GetParam();
        for (const auto& e : fs::directory_iterator(opt()))
            if (fremdeRegeln(e.path().filename().string(), l.code)) fs::remove(e.path());
        f = project::test::rundlaufstarten<EProjekt>(
            inst, gebiet_, l.locale, l.benutzer,
            {{programm, optimierer}, {TORVELCALC_PROGRAMM, "TORVELCALC"}});
        ASSERT_TRUE(f);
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
        ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
        keinfehler();
    }
    // The optimiser's file: the form, the user, no girder name, today whole in the locale's
    // short form.
    void beschriftung(int code, const std::string& bearbeiter, const std::string& name,
                      const std::string& datum) {
        EXPECT_EQ(code, this->GetParam().code);
        EXPECT_EQ(bearbeiter, this->GetParam().benutzer);
        EXPECT_EQ(name, "");
        EXPECT_EQ(datum, common::heute());
    }
    // The weld metal matches the weakest plate (355 under S355 alone, as the cross-section page
    // is filled for such plates) and no throat lies below 3 mm.
    static void nahtgut(const std::string& fy, std::initializer_list<std::string> bleche,
                        std::initializer_list<std::string> nähte) {
        const bool s355 = std::all_of(bleche.begin(), bleche.end(),
                                      [](const std::string& b) { return b.rfind("S355", 0) == 0; });
        if (s355) {
            EXPECT_EQ(std::stod(fy), 355);
        } else {
            EXPECT_GE(std::stod(fy), 235);
        }
        for (const std::string& a : nähte) EXPECT_GE(std::stod(a), 3.0) << a;
    }
    // The chosen result viewed (the project's girder file stays as it was), taken over and
    // shown on the cross-section page: accepted under its name, so the page leaves without a
    // question.
    void ansehenundübernehmen() {
        Optimierungsseite& o = f->optimierungsseite();
        const int zeile = o.zeilevon(this->GetParam().code);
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
        EXPECT_FALSE(f->z.change);
        EXPECT_TRUE(f->fertigvektor[5]);
        EXPECT_TRUE(project::test::satzda(inst.projekt() / "Girder", this->GetParam().vorname));
        taste(5)->click();
        taste(51)->click();
        Querschnittsseite& s = f->querschnittsseite();
        ASSERT_TRUE(s.Frame_Querschnittsdaten->isVisible());
        EXPECT_EQ(s.qtyp.wert(), this->GetParam().code);
        EXPECT_FALSE(f->z.change);
    }

    // The girder taken over computed again, the chapters `kapitel` printed through the report
    // window: the girder's own proofs fail nowhere; the failure lines of the connection and the
    // end carriage are listed.
    void trägerfehler(std::initializer_list<std::size_t> kapitel) {
        project::test::rechnenunddrucken(*f, f->querschnittsseite(), inst.dialoge,
                                         inst.projekt() / "Querschnitt.pdf");
        ASSERT_TRUE(f->Form1());
        const project::test::Kapiteldruck d = project::test::kapiteldrucken(
            *f->Form1(), inst.dialoge, inst.projekt() / "Bericht.pdf", kapitel);
        EXPECT_TRUE(test::ohneUngültigeZahlen(d.text));
        const auto [anschluss, träger] =
            project::test::fremdefehler(d.fehler, {"Anschluss Kopfträger", "Kopfträger"});
        for (const std::string& z : anschluss)
            std::cout << "  connection or end carriage: " << z << "\n";
        EXPECT_EQ(träger, std::vector<std::string>{}) << d.text;
    }

    Soloinstallation inst{this->GetParam().projekt};
    std::unique_ptr<EProjekt> f;
    std::optional<project::test::Gebietsumgebung> gebiet_;
};

class Rundlauf : public Rundlaufbasis<Lauf> {
  protected:
    void SetUp() override { starten("TORVELOPTSOLO", TORVELOPTSOLO_PROGRAMM); }
};

TEST_P(Rundlauf, ResultViewedTakenOverComputedAndPrinted) {
    const Lauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    ASSERT_TRUE(o.OpStart->isVisibleTo(f.get()));
    laufen();
    // The result page's footer: the run's user and day, not those of the weld-detail file.
    EXPECT_EQ(f->namebearbeiter->text().toStdString(), lauf.benutzer);
    EXPECT_EQ(f->Datum->text().toStdString(), common::datumanzeige(common::heute()));
    const auto datei = ergebnisdatei(opt(), lauf.code);
    ASSERT_TRUE(datei);
    const Ergebnis e = ergebnislesen(*datei);
    beschriftung(e.code, e.bearbeiter, e.name, e.datum);
    nahtgut(e.fy, {e.werkstoff[0], e.werkstoff[1]}, {e.aog, e.aug});
    ASSERT_NO_FATAL_FAILURE(ansehenundübernehmen());
    Querschnittsseite& s = f->querschnittsseite();
    const std::pair<int, std::string> boxen[] = {
        {14, e.winkel}, {0, e.BO}, {1, e.TO}, {2, e.BU},   {3, e.TU},   {4, e.HS},     {5, e.TS1},
        {7, e.AS},      {8, e.td}, {9, e.sd}, {12, e.aog}, {13, e.aug}, {15, e.shmass}};
    for (const auto& [i, w] : boxen)
        EXPECT_EQ(text(s.Abmessung[i]), kurz(w)) << "Abmessung(" << i << ")";
    if (s.Abmessung[21]->isVisible()) {
        EXPECT_EQ(text(s.Abmessung[21]), kurz(e.fy));
    }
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
        EXPECT_EQ(ohneLeer(m->currentText().toStdString()), e.werkstoff[i]);
        EXPECT_NE(m->currentText().toStdString().find(" , EN 10025"), std::string::npos);
    }
    EXPECT_EQ(f->namebearbeiter->text().toStdString(), lauf.benutzer);
    EXPECT_EQ(f->Datum->text().toStdString(), common::datumanzeige(e.datum));
    // The optimiser names no girder: the page keeps the one it replaced, unless that one named a
    // rolled profile.
    EXPECT_EQ(s.Trägername->text().toStdString(), lauf.vorname);

    // The page's own accept of the same dimensions (the name typed anew, "Ansicht",
    // "Übernahme") writes the file the take-over left: the engine's values, not the
    // optimiser's sheet. Then the chapter and the transport masses as PDF.
    const std::string übernommen = bytesOf(inst.projekt() / "Girder");
    project::test::namenneutippen(s.Trägername);
    EXPECT_TRUE(f->z.change);
    const std::string t =
        project::test::rechnenunddrucken(*f, s, inst.dialoge, inst.projekt() / "Bericht.pdf");
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), übernommen);
    EXPECT_NEAR(project::test::motorfläche(f->z.pathben), e.A, e.A * 1e-4);
    EXPECT_TRUE(project::test::satzda(inst.projekt() / "Girder", lauf.vorname));
    // The section sheet under the page's girder name, with the file's area.
    EXPECT_NE(t.find(s.Trägername->text().toStdString()), std::string::npos) << t;
    EXPECT_NEAR(project::test::zahlnach(t, "Fläche A ="), e.A, 0.051) << t;
    // By hand: the girder over its length (the span less the end carriage's width, or the
    // whole span of a suspension crane), its diaphragms HS x AS x td every sd over the span
    // (two more on a suspension crane), and the connection plates at both ends where there
    // are such (their reader's value).
    const double HS = std::stod(e.HS), AS = std::stod(e.AS);
    double masse = e.A * lauf.länge * rho +
                   HS * (AS + HS * std::tan(std::stod(e.winkel) * 0.0174533)) * std::stod(e.td) *
                       (lauf.spannweite / std::stod(e.sd) + lauf.mehrschotte) * rho;
    if (lauf.anschlussbleche) masse += 2 * project::anschlussmasselesen(inst.projekt());
    EXPECT_NEAR(project::test::zahlnach(t, "Hauptträger"), masse, masse * 0.01) << t;
}

constexpr const char* jörg = "Jörg Weiß-Müller Groß";
const Lauf läufe[] = {
    {"sample", "HT 420", 1, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 2, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 3, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 4, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 5, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 6, 16000, 15800, 0, true, "C", "Torvel"},
    {"sample", "HT 420", 1, 16000, 15800, 0, true, "C", jörg},
    {"sample", "HT 420", 1, 16000, 15800, 0, true, "de_DE.UTF-8", jörg},
    {"Hängekran", "Brückenträger", 1, 10000, 10000, 2, false, "C", "Torvel"},
    {"Hängekran", "Brückenträger", 2, 10000, 10000, 2, false, "C", "Torvel"},
    {"Hängekran", "Brückenträger", 3, 10000, 10000, 2, false, "C", "Torvel"},
    {"Hängekran", "Brückenträger", 2, 10000, 10000, 2, false, "de_DE.UTF-8", jörg},
    {"Hängekran Kragarm", "HK 500", 3, 12000, 12000, 2, false, "C", "Torvel"},
    {"Hängekran Kragarm", "HK 500", 3, 12000, 12000, 2, false, "de_DE.UTF-8", jörg},
};
INSTANTIATE_TEST_SUITE_P(Formen, Rundlauf, ::testing::ValuesIn(läufe));

// The optimiser's answer taken over passes every proof the static, fatigue and functionality
// chapters make for the girder; a failing line of the connection is listed, not the girder's.
class Nachweislauf : public Rundlaufbasis<Lauf> {
  protected:
    void SetUp() override { starten("TORVELOPTSOLO", TORVELOPTSOLO_PROGRAMM); }
};

TEST_P(Nachweislauf, ResultTakenOverPassesTheGirderProofs) {
    taste(3)->click();
    laufen();
    const auto datei = ergebnisdatei(opt(), GetParam().code);
    ASSERT_TRUE(datei);
    const Ergebnis e = ergebnislesen(*datei);
    ASSERT_NO_FATAL_FAILURE(ansehenundübernehmen());
    std::cout << GetParam().projekt << " form " << GetParam().code << ": area " << e.A << "\n";
    trägerfehler({8, 9, 10});
}

// Every sample and form once, in the test's locale and by the sample's user.
std::vector<Lauf> jeformeinmal() {
    std::vector<Lauf> v;
    for (const Lauf& l : läufe)
        if (std::string(l.locale) == "C" && std::string(l.benutzer) == "Torvel") v.push_back(l);
    return v;
}
INSTANTIATE_TEST_SUITE_P(Formen, Nachweislauf, ::testing::ValuesIn(jeformeinmal()));

// The sample with its trolley wheels softened to HBW 30 in its Katzrad file: the real
// optimiser's answer, which passes the girder's own proofs, fails the report's trolley-wheel
// static proof (F_Rd falls with the square of the hardness, to a fiftieth of the shipped HBW
// 210's). Its row shows the form and "--", the report's failure entry as its tip, and offers
// no option, view or take-over; the project's girder stays byte for byte and no copy of the
// project is left behind.
class Katzradversagen : public Rundlaufbasis<Lauf> {
  protected:
    void SetUp() override {
        Katzraddaten d;
        ASSERT_TRUE(
            katzradrücklesen(inst.projekt(), core::Krantyp::einträgerUntergurtkatze, d).ok());
        for (auto& satz : d.satz)
            if (!satz.hbw.empty()) satz.hbw = "30";
        ASSERT_TRUE(katzradschreiben(inst.projekt(), d, core::Krantyp::einträgerUntergurtkatze));
        starten("TORVELOPTSOLO", TORVELOPTSOLO_PROGRAMM);
    }
    static std::vector<std::string> proben() {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(common::temporärordner()))
            if (e.path().filename().string().rfind("ergebnisprobe-", 0) == 0)
                n.push_back(e.path().string());
        return n;
    }
};

TEST_P(Katzradversagen, FailingResultIsShownButNotOffered) {
    const Lauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    const std::string vorher = bytesOf(inst.projekt() / "Girder");
    laufen();
    ASSERT_TRUE(ergebnisdatei(opt(), lauf.code));
    const int zeile = o.zeilevon(lauf.code);
    ASSERT_GE(zeile, 0);
    const std::size_t r = static_cast<std::size_t>(zeile);
    const int form = o.Querschnitt_Regeln->findData(lauf.code);
    ASSERT_GE(form, 0);
    EXPECT_EQ(o.ergebnislabel[r]->text(), o.Querschnitt_Regeln->itemText(form));
    EXPECT_EQ(o.kostenlabel[r]->text().toStdString(), "--");
    const std::string grund = "Katzräder: Statische Festigkeit\nNachweis nicht erfüllt!";
    EXPECT_EQ(o.ergebnislabel[r]->toolTip().toStdString(), grund);
    EXPECT_EQ(o.kostenlabel[r]->toolTip().toStdString(), grund);
    EXPECT_FALSE(o.ErgebnisOption[r]->isVisibleTo(f.get()));
    EXPECT_FALSE(o.ErgebnisOption[r]->isChecked());
    EXPECT_FALSE(o.ErgebnisCommand1->isVisibleTo(f.get()));
    EXPECT_FALSE(o.ErgebnisCommand2->isVisibleTo(f.get()));
    EXPECT_EQ(proben(), std::vector<std::string>{});
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
        f->grab().save(QString::fromStdString(std::string(ordner) + "/katzradversagen.png"));
        QToolTip::showText(o.kostenlabel[r]->mapToGlobal(QPoint(5, 5)), o.kostenlabel[r]->toolTip(),
                           o.kostenlabel[r]);
        QTest::qWait(300);
        if (QScreen* bild = QGuiApplication::primaryScreen())
            bild->grabWindow(0).save(
                QString::fromStdString(std::string(ordner) + "/katzradversagen_tipp.png"));
    }
    // Neither button does anything then: nothing is chosen.
    o.ErgebnisCommand1->click();
    o.ErgebnisCommand2->click();
    keinfehler();
    EXPECT_FALSE(common::vorschaufenster().isVisible());
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), vorher);
}

INSTANTIATE_TEST_SUITE_P(Formen, Katzradversagen,
                         ::testing::Values(Lauf{"sample", "HT 420", 1, 16000, 15800, 0, true, "C",
                                                "Torvel"}));

// One form of the sample, its rail position (1 over the web, 2 over half an H-profile), the
// locale of the test and of the programs it starts and the user. The forms below 200 belong
// to a trolley running parallel to the girder (the shipped one with the strut flag 1).
struct Winkellauf {
    const char* projekt = "Winkelkatzkran";
    const char* vorname = "Zweizeller 800";  // of the girder the take-over replaces
    int code;
    int schienenort;
    const char* locale;
    const char* benutzer;
};

void PrintTo(const Winkellauf& l, std::ostream* aus) {
    *aus << l.code << " " << l.locale << " " << l.benutzer;
}

class Winkelrundlauf : public Rundlaufbasis<Winkellauf> {
  protected:
    void SetUp() override {
        if (GetParam().code < 200) test::strebeeins(inst.daten() / "DATENBANK");
        starten("TORVELOPTANG", TORVELOPTANG_PROGRAMM);
    }
};

TEST_P(Winkelrundlauf, ResultViewedTakenOverComputedAndPrinted) {
    const Winkellauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    ASSERT_TRUE(o.SchienenortOption[lauf.schienenort]->isVisible());
    o.SchienenortOption[lauf.schienenort]->click();
    laufen();
    const auto datei = ergebnisdatei(opt(), lauf.code);
    ASSERT_TRUE(datei);
    const auto lesung = core::einträgersatzlesen(*datei, true);
    ASSERT_TRUE(lesung);
    ASSERT_EQ(lesung->stand, core::Girderstand::ganz);
    const core::Einträgersatz& e = lesung->satz;
    beschriftung(e.code, e.bearbeiter, e.name, e.datum);
    nahtgut(e.fy, {e.werkstoff[0], e.werkstoff[1], e.werkstoff[2], e.werkstoff[3]},
            {e.amassog, e.amassug});
    ASSERT_NO_FATAL_FAILURE(ansehenundübernehmen());
    Querschnittsseite& s = f->querschnittsseite();
    std::vector<std::pair<int, std::string>> boxen = {
        {0, e.BO},          {1, e.TO},       {2, e.BU},       {3, e.TU},      {4, e.HS},
        {5, e.TS1},         {7, e.AS},       {20, e.TS2},     {15, e.zwbieg}, {9, e.schottabstand},
        {8, e.schottdicke}, {12, e.amassog}, {13, e.amassug}, {6, e.naht}};
    if (e.code > 200)
        boxen.insert(boxen.end(),
                     {{19, e.HS2}, {17, e.schienenwerte[0]}, {16, e.schienenwerte[1]}});
    for (const auto& [i, w] : boxen)
        EXPECT_EQ(text(s.Abmessung[static_cast<std::size_t>(i)]), kurz(w))
            << "Abmessung(" << i << ")";
    // A flat rail: its height and width; a rail of the list: its name.
    if (zahl(e.schienenbreite) > 0) {
        EXPECT_EQ(text(s.Abmessung[10]), kurz(e.schienenhöhe));
        EXPECT_EQ(text(s.Abmessung[11]), kurz(e.schienenbreite));
    } else {
        EXPECT_EQ(s.ASchiene->currentText().toStdString(), "A" + kurz(e.schienenbreite).substr(1));
    }
    if (s.Abmessung[21]->isVisible()) {
        EXPECT_EQ(text(s.Abmessung[21]), kurz(e.fy));
    }
    // The H-profile's values are texts of the page, shown as stored.
    if (e.profilteil()) {
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(text(s.hwert[i]), e.hwert[i]) << "hwert(" << i << ")";
    }
    for (const auto& st : e.steifen) {
        const std::size_t k = static_cast<std::size_t>(st.k - 1);
        EXPECT_EQ(text(s.Stort[k]), kurz(st.werte[0]));
        EXPECT_EQ(text(s.StLang1[k]), kurz(st.werte[1]));
        EXPECT_EQ(text(s.StLang2[k]), kurz(st.werte[2]));
        EXPECT_EQ(text(s.StDick[k]), kurz(st.werte[3]));
    }
    EXPECT_EQ(s.doppelkehlnaht->isChecked(), e.doppelkehlnaht == 1);
    EXPECT_EQ(s.ugurtnaht->isChecked(), e.ugurtnaht == 1);
    // The four plate materials stand in the spelling of the lists and can be chosen.
    const std::size_t listen[] = {0, 1, 4, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        QComboBox* m = s.QuMatCombo[listen[i]];
        EXPECT_TRUE(m->isEnabled()) << i;
        ASSERT_GE(m->currentIndex(), 0) << i;
        EXPECT_EQ(ohneLeer(m->currentText().toStdString()), ohneLeer(e.werkstoff[i])) << i;
        EXPECT_NE(m->currentText().toStdString().find(" , EN 10025"), std::string::npos) << i;
    }
    EXPECT_EQ(f->namebearbeiter->text().toStdString(), lauf.benutzer);
    EXPECT_EQ(f->Datum->text().toStdString(), common::datumanzeige(e.datum));
    EXPECT_EQ(s.Trägername->text().toStdString(), lauf.vorname);

    const std::string übernommen = bytesOf(inst.projekt() / "Girder");
    project::test::namenneutippen(s.Trägername);
    EXPECT_TRUE(f->z.change);
    const std::string t =
        project::test::rechnenunddrucken(*f, s, inst.dialoge, inst.projekt() / "Bericht.pdf");
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), übernommen);
    const double A = zahl(e.werte[0]);
    EXPECT_NEAR(project::test::motorfläche(f->z.pathben), A, A * 1e-4);
    EXPECT_NEAR(project::test::zahlnach(t, "Fläche A ="), A, 0.051) << t;
    // By hand: the girder over its length, span 14000 less the end carriage's 250, a flat
    // rail that does not act adding its height x width, the diaphragms AS x the second web's
    // height (HS2 above 200, else HS) x td every sd over the span, and the connection plates
    // at both ends (their reader's value).
    double fläche = A;
    if (e.mittragend == 0) fläche += zahl(e.schienenhöhe) * zahl(e.schienenbreite);
    const double steg2 = zahl(e.code > 200 ? e.HS2 : e.HS);
    const double masse =
        fläche * (14000 - 250) * rho +
        zahl(e.AS) * steg2 * zahl(e.schottdicke) * (14000 / zahl(e.schottabstand)) * rho +
        2 * project::anschlussmasselesen(inst.projekt());
    EXPECT_NEAR(project::test::zahlnach(t, "Hauptträger"), masse, masse * 0.01) << t;
}

const Winkellauf winkelläufe[] = {
    {"Winkelkatzkran", "Zweizeller 800", 212, 1, "C", "Torvel"},
    {"Winkelkatzkran", "Zweizeller 800", 215, 1, "C", "Torvel"},
    {"Winkelkatzkran", "Zweizeller 800", 222, 2, "C", "Torvel"},
    {"Winkelkatzkran", "Zweizeller 800", 225, 2, "C", "Torvel"},
    {"Winkelkatzkran", "Zweizeller 800", 215, 1, "C", jörg},
    {"Winkelkatzkran", "Zweizeller 800", 215, 1, "de_DE.UTF-8", jörg},
    {"Winkelkatzkran", "Zweizeller 800", 225, 2, "de_DE.UTF-8", jörg},
};
INSTANTIATE_TEST_SUITE_P(Formen, Winkelrundlauf, ::testing::ValuesIn(winkelläufe));

// The static chapter (box 8), or the chapters of `boxen`, printed through the report window's
// PDF entry; its text.
std::string statikkapitel(EProjekt& f, Soloinstallation& inst, const std::string& name,
                          std::initializer_list<std::size_t> boxen = {8}) {
    f.control<QPushButton>("tastenreihe", 6)->click();
    Form1* b = f.Form1();
    if (!b) {
        ADD_FAILURE() << "no report window";
        return {};
    }
    b->ausdruckframeoption[2]->click();
    for (std::size_t i = 0; i < b->Ausgabencheck.size(); ++i)
        if (b->Ausgabencheck[i])
            b->Ausgabencheck[i]->setChecked(std::find(boxen.begin(), boxen.end(), i) !=
                                            boxen.end());
    const fs::path pdf = inst.projekt() / name;
    inst.dialoge.queueText(pdf.string());
    b->Ausgabentaste->click();
    // The girder's own proofs are the optimiser's matter; the window listing their failures
    // may show, no message box.
    for (const auto& d : inst.dialoge.shown())
        EXPECT_EQ(d.kind == platform::ScriptedDialogs::Kind::Message, false) << d.text;
    inst.dialoge.clear();
    // Kept for a look when a screenshot folder is set.
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
        std::error_code ec;
        fs::copy_file(pdf, fs::path(ordner) / pdf.filename(), fs::copy_options::overwrite_existing,
                      ec);
    }
    return common::test::pdftext(pdf);
}

class Winkelübernahme : public Winkelrundlauf {
  protected:
    // The form's run at its rail position, its result chosen and taken over by the buttons.
    void laufenundübernehmen() {
        const Winkellauf& lauf = GetParam();
        Optimierungsseite& o = f->optimierungsseite();
        taste(3)->click();
        o.SchienenortOption[lauf.schienenort]->click();
        laufen();
        const int zeile = o.zeilevon(lauf.code);
        ASSERT_GE(zeile, 0);
        o.ErgebnisOption[static_cast<std::size_t>(zeile)]->click();
        o.ErgebnisCommand2->click();
        keinfehler();
    }
};

// The optimiser's sheet is its own kernel's (for the angle trolley mirrored: YS, PSI and the
// unit stresses of Qz, Mx and Mz turned in sign, no shear centre). A take-over leaves in Girder
// what the cross-section page's accept writes for the same dimensions: the engine's values,
// byte for byte, so the static chapter works on the section the engine gives. The chapter is
// printed on the girder as taken over; then the page's accept is made by hand (the name typed
// anew, "Ansicht", "Übernahme") and writes the same file.
TEST_P(Winkelübernahme, TakenOverGirderIsWhatThePagesAcceptWrites) {
    const Winkellauf& lauf = GetParam();
    ASSERT_NO_FATAL_FAILURE(laufenundübernehmen());
    EXPECT_FALSE(f->z.change);
    const std::string übernommen = bytesOf(inst.projekt() / "Girder");
    EXPECT_FALSE(statikkapitel(*f, inst, "Statik" + std::to_string(lauf.code) + ".pdf").empty());

    taste(5)->click();
    taste(51)->click();
    Querschnittsseite& s = f->querschnittsseite();
    ASSERT_TRUE(s.Frame_Querschnittsdaten->isVisible());
    EXPECT_EQ(s.Trägername->text().toStdString(), lauf.vorname);
    project::test::namenneutippen(s.Trägername);
    EXPECT_TRUE(f->z.change);
    QTest::mouseClick(f->Ansichtstaste, Qt::LeftButton);
    keinfehler();
    common::vorschaufenster().hide();
    QTest::mouseClick(f->Übernehmen, Qt::LeftButton);
    keinfehler();
    EXPECT_FALSE(f->z.change);
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), übernommen);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Winkelübernahme,
    ::testing::Values(Winkellauf{"Winkelkatzkran", "Zweizeller 800", 215, 1, "C", "Torvel"},
                      Winkellauf{"Winkelkatzkran", "Zweizeller 800", 225, 2, "C", "Torvel"}));

class Winkelhandrechnung : public Winkelübernahme {};

// Form 215 as the real optimiser proposes it, taken over by its button and printed: the girder
// file and the static chapter hold the section worked by hand from the taken-over plates.
// Engine axes: y away from web 1, z up from the bottom flange's middle line; web 1 at y = -175,
// web 2 at y = +175 (AS 345, webs 5), top flange's middle line at z = 4 + 542 + 4 = 550.
// Plates, t x length on their middle lines (angles 50 x 50 x 5 at 75 % and 50 % of HS2 + 4,
// z 410.5 and 275, legs pointing into the cell, the second leg hanging down):
//   bottom flange  8 x 400  y -172.5..227.5, z 0      3200   y  27.5   z   0
//   web 1          5 x 600  y -175, z -54..546        3000   y -175    z 246
//   web 2          5 x 542  y  175, z 4..546          2710   y  175    z 275
//   top flange     8 x 500  y -250..250, z 550        4000   y   0     z 550
//   rail          55 x 65   on web 1 above z 554      3575   y -175    z 586.5
//   track bar     55 x 65   beside web 1 at z 0       3575   y -210    z   0
//   4 angles      2 x 50 x 5 each                     2000   Σ A·y 0   Σ A·z 660500
//   A = 22060; YS = -1339125 / 22060 = -60.704; ZS = 6440487.5 / 22060 = 291.953
//   (printed from the bottom flange's lower edge: 295.953).
// About the centroid (Steiner and each plate's own terms): Iy = 1.332281e9, Iz = 5.296479e8,
// Iyz = +2.53015e7; tan 2α = -2 Iyz / (Iy - Iz) gives α = -0.031481 rad = -1.804°, the
// principal values Iη = 1.333077e9, Iζ = 5.288511e8. The optimiser's sheet has YS +60.704 and
// α +0.031481: the section mirrored, web 1 on the other side of the centroid.
// Point 1, the foot of web 1 (y -175, z -54): y - YS = -114.296, z - ZS = -345.953;
// η = y cos α + z sin α = -103.350, ζ = -y sin α + z cos α = -349.379. Per unit force:
// N 1/A = 4.53309e-5, My ζ / Iη = -2.62085e-7, Mz -η / Iζ = +1.95424e-7 (the optimiser's
// sheet: -1.95424e-7), and the wheel load R bending the strip between diaphragms (a = 2000,
// flanges at 25 %: bottom 0.25·400·8 = 800 at z 0, top 0.25·500·8 = 1000 at 550, track bar
// 3575 at 0, web 1's three pieces 1375, 677.5, 677.5 at 137.5, 342.75, 478.25, the web-1
// angles' legs 4 x 250 at 275, 250, 410.5, 385.5, rail 3575 at 586.5: Σ 12680, z 293.555,
// I = Σ a·e² + a·h²/12 = 8.26003e8): (293.555 + 54)·(2000 / 8) / 8.26003e8 = 1.05192e-4.
// σ1 = 1000 (N/A + My ζ/Iη - Mz η/Iζ + R·1.05192e-4) with the forces of A1 as printed
// (kN, Nm, moments about the principal axes; N = 0). On the sample: My -3.651391e5,
// Mz 2.444848e3, R 146.4641: 1000 (0.095697 + 0.000478 + 0.015407) = 111.58, printed 111.6.
// The mirrored sheet turns YS, α and the Mz unit stress, and with α the principal moments:
// it printed 105.9 where its own forces give 115.8 by hand.
TEST_P(Winkelhandrechnung, TakenOverSectionAndPointStressAreTheHandSums) {
    ASSERT_NO_FATAL_FAILURE(laufenundübernehmen());

    const auto lesung = core::einträgersatzlesen(inst.projekt() / "Girder", true);
    ASSERT_TRUE(lesung);
    ASSERT_EQ(lesung->stand, core::Girderstand::ganz);
    const core::Einträgersatz& e = lesung->satz;
    // The dimensions the hand sums are made of.
    ASSERT_EQ(e.code, 215);
    const std::vector<std::pair<std::string, double>> masse = {{e.BO, 500},
                                                               {e.TO, 8},
                                                               {e.BU, 400},
                                                               {e.TU, 8},
                                                               {e.HS, 600},
                                                               {e.TS1, 5},
                                                               {e.AS, 345},
                                                               {e.TS2, 5},
                                                               {e.HS2, 542},
                                                               {e.schiene[0], 55},
                                                               {e.schiene[1], 65},
                                                               {e.schienenwerte[0], 55},
                                                               {e.schienenwerte[1], 65},
                                                               {e.zwbieg, 25},
                                                               {e.schottabstand, 2000}};
    for (std::size_t i = 0; i < masse.size(); ++i)
        ASSERT_EQ(zahl(masse[i].first), masse[i].second) << "dimension " << i;
    ASSERT_EQ(e.mittragend, 1);
    ASSERT_EQ(e.steifen.size(), 4u);
    for (const auto& st : e.steifen) {
        const double lage = st.k <= 2 ? 75 : 50;
        EXPECT_EQ(zahl(st.werte[0]), lage) << st.k;
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(zahl(st.werte[i]), i == 3 ? 5 : 50) << st.k;
    }

    // The engine's values: zs written negative, the shear centre after the angle.
    ASSERT_EQ(e.werte.size(), 11u);
    const std::vector<std::pair<double, double>> werte = {
        {zahl(e.werte[0]), 22060},   {zahl(e.werte[4]), 1.333077e9}, {zahl(e.werte[5]), 5.288511e8},
        {zahl(e.werte[6]), -60.704}, {-zahl(e.werte[7]), 291.953},   {zahl(e.werte[8]), -0.031481}};
    for (std::size_t i = 0; i < werte.size(); ++i)
        EXPECT_NEAR(werte[i].first, werte[i].second, std::abs(werte[i].second) * 1e-4) << i;
    ASSERT_FALSE(e.punkte.empty());
    const std::array<double, 4> einheit = {4.53309e-5, -2.62085e-7, 1.95424e-7, 1.05192e-4};
    const std::array<std::size_t, 4> spalte = {0, 4, 5, 6};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(zahl(e.punkte[0][spalte[i]]), einheit[i], std::abs(einheit[i]) * 1e-4) << i;

    const std::string t = statikkapitel(*f, inst, "Handrechnung215.pdf", {5, 8});
    ASSERT_FALSE(t.empty());
    // The cross-section chapter, within its printed rounding.
    const std::vector<std::tuple<const char*, double, double>> gedruckt = {
        {"Fläche A =", 22060, 0.051},
        {"IY =", 1.333077e9, 1.333077e9 * 1e-6},
        {"IZ =", 5.288511e8, 5.288511e8 * 1e-6},
        {"YS =", -60.704, 0.0006},
        {"ZS =", 295.953, 0.0006},
        {"Hauptachsenwinkel =", -1.804, 0.0006}};
    for (const auto& [marke, wert, rundung] : gedruckt)
        EXPECT_NEAR(project::test::zahlnach(t, marke), wert, rundung) << marke << "\n" << t;
    // The engine's sheet has a shear centre; the optimiser's had none.
    EXPECT_NE(t.find("YM ="), std::string::npos) << t;

    // The static chapter: A1's forces as printed (the girder carries no axial force), then
    // point 1's stress by hand.
    const auto a1 = t.find("A1 (", t.find("Lastkombinationen A"));
    const auto kopf = t.find("R [kN]", a1);
    ASSERT_NE(kopf, std::string::npos) << t;
    std::istringstream kräfte(t.substr(kopf + 6));
    double Qy, Qz, Mx, My, Mz, R;
    ASSERT_TRUE(kräfte >> Qy >> Qz >> Mx >> My >> Mz >> R) << t.substr(a1, 600);
    const double σ = 1000 * (My * einheit[1] + Mz * einheit[2] + R * einheit[3]);
    const auto pt1 = t.find("Pt 1", kopf);
    ASSERT_NE(pt1, std::string::npos);
    EXPECT_NEAR(project::test::zahlnach(t.substr(pt1), "Sigma ="), σ, 0.06)
        << "My " << My << " Mz " << Mz << " R " << R << "\n"
        << t.substr(a1, 600);
}

INSTANTIATE_TEST_SUITE_P(Form215, Winkelhandrechnung,
                         ::testing::Values(Winkellauf{"Winkelkatzkran", "Zweizeller 800", 215, 1,
                                                      "C", "Torvel"}));

class Winkelnachweislauf : public Winkelübernahme {};

// Every form the sample as shipped runs (its trolley without struts: of the page's forms at
// either rail position those with a rule file), at its rail position: the real optimiser's
// answer taken over by the buttons passes every proof the static and fatigue chapters make for
// the girder; a failing line of the connection or end carriage is listed, not the girder's.
TEST_P(Winkelnachweislauf, ResultTakenOverPassesTheGirderProofs) {
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    const fs::path regeln =
        fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / "Winkelkatzkran" / "optimierung";
    std::vector<int> läufe;
    for (int ort : {1, 2}) {
        o.SchienenortOption[ort]->click();
        for (int i = 0; i < o.Querschnitt_Regeln->count(); ++i) {
            const int code = o.Querschnitt_Regeln->itemData(i).toInt();
            if (fs::exists(regeln / ("regelwerte" + std::to_string(code) + ".dat")))
                läufe.push_back(code);
        }
    }
    EXPECT_EQ(läufe, (std::vector<int>{212, 215, 222, 225}));
    ASSERT_NO_FATAL_FAILURE(laufenundübernehmen());
    ASSERT_TRUE(ergebnisdatei(opt(), GetParam().code));
    trägerfehler({8, 9});
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Winkelnachweislauf,
    ::testing::Values(Winkellauf{"Winkelkatzkran", "Zweizeller 800", 212, 1, "C", "Torvel"},
                      Winkellauf{"Winkelkatzkran", "Zweizeller 800", 215, 1, "C", "Torvel"},
                      Winkellauf{"Winkelkatzkran", "Zweizeller 800", 222, 2, "C", "Torvel"},
                      Winkellauf{"Winkelkatzkran", "Zweizeller 800", 225, 2, "C", "Torvel"}));

class Strebennachweislauf : public Winkelübernahme {};

// The sample's trolley with struts 150 from the outstand's edge (forms 15 and 115, each the only
// form of its rail position with a rule file): the real optimiser's answer, where there is one,
// taken over by the buttons passes every proof the static and fatigue chapters make for the
// girder. Without an answer the form's row offers nothing and the project's girder stays.
TEST_P(Strebennachweislauf, ResultTakenOverPassesTheGirderProofsOrNoneIsOffered) {
    const Winkellauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    o.SchienenortOption[lauf.schienenort]->click();
    const std::string vorher = bytesOf(inst.projekt() / "Girder");
    laufen();
    const int zeile = o.zeilevon(lauf.code);
    ASSERT_GE(zeile, 0);
    if (!ergebnisdatei(opt(), lauf.code)) {
        std::cout << "  form " << lauf.code << ": no result\n";
        EXPECT_FALSE(o.ErgebnisOption[static_cast<std::size_t>(zeile)]->isVisibleTo(f.get()));
        o.ErgebnisCommand2->click();
        keinfehler();
        EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), vorher);
        return;
    }
    o.ErgebnisOption[static_cast<std::size_t>(zeile)]->click();
    o.ErgebnisCommand2->click();
    keinfehler();
    EXPECT_NE(bytesOf(inst.projekt() / "Girder"), vorher);
    trägerfehler({8, 9});
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Strebennachweislauf,
    ::testing::Values(Winkellauf{"Winkelkatzkran", "Zweizeller 800", 15, 1, "C", "Torvel"},
                      Winkellauf{"Winkelkatzkran", "Zweizeller 800", 115, 2, "C", "Torvel"}));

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
    project::test::dreiläufeundermüdungsliste(f, inst.dialoge);
}

}  // namespace
}  // namespace torvel::solo
