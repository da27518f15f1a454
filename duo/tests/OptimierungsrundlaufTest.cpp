// The sample project's optimisation run by the real TORVELOPTDUO, as a user takes it: run,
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
#include <iostream>
#include <regex>
#include <sstream>
#include <vector>

#include "common/Systemformat.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/Radschienenfenster.h"
#include "duo/pages/Raederseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "optimiser/duo/DuoEingabe.h"
#include "project/tests/Rundlaufhilfen.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;

constexpr double rho = 7.85e-6;  // kg/mm³

// The optimiser's girder file of a box code as its layout names the records.
struct Ergebnis {
    int code = 0;
    std::string winkel, BO, TO, BU, TU, HS, TS1, AS, TS2;
    bool mittragend = false;
    std::vector<std::string> hwerte;
    std::vector<std::array<std::string, 5>> steifen;
    std::string td, sd, hr, br, a0, au, zw, a1;
    std::array<std::string, 4> werkstoff;
    std::string naht, fy, güte, gamma, bearbeiter, datum, name;
    bool durch = false, doppel = false;
    double A = 0;
};

Ergebnis ergebnislesen(const fs::path& datei) {
    project::test::Satzfolge satz(datei);
    const auto nächster = [&satz] { return satz.weiter(); };
    Ergebnis e;
    e.code = std::stoi(nächster());
    const int fam = e.code > 110 && e.code < 120 ? e.code - 100 : e.code;
    for (std::string* s : {&e.winkel, &e.BO, &e.TO, &e.BU, &e.TU, &e.HS, &e.TS1}) *s = nächster();
    if (fam != 30) e.AS = nächster();
    const bool zweistege = e.code > 10;
    if (zweistege) {
        e.TS2 = nächster();
        e.mittragend = nächster() == "1";
        if (e.mittragend) satz.überspringe(3);
    }
    if (e.code > 110 && e.code < 120)
        for (int k = 0; k < 5; ++k) e.hwerte.push_back(nächster());
    const int m = std::stoi(nächster());
    for (int k = 0; k < m; ++k) {
        std::array<std::string, 5> s;
        for (std::string& w : s) w = nächster();
        e.steifen.push_back(s);
    }
    e.td = nächster();
    e.sd = nächster();
    e.hr = nächster();  // below code 10 two zeros
    e.br = nächster();
    e.a0 = nächster();
    e.au = nächster();
    nächster();  // the web angle again
    e.zw = nächster();
    if (zweistege) e.a1 = nächster();
    for (std::size_t i = 0; i < (zweistege ? 4u : 2u); ++i) e.werkstoff[i] = nächster();
    if (zweistege) e.naht = nächster();
    e.fy = nächster().substr(1);  // stored negative
    e.durch = nächster() == "1";
    e.doppel = nächster() == "1";
    if (!zweistege) {
        e.güte = nächster();
        e.gamma = nächster();
    }
    if (e.code > 110 && e.code < 120) satz.überspringe(3);
    e.bearbeiter = nächster();
    e.datum = nächster();
    e.name = nächster();
    nächster();  // code
    nächster();  // tangent of the web angle
    e.A = std::stod(nächster());
    return e;
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// A sample, the rail option of its page and the one form of its rule files that option
// offers; its span, the girder length of the transport table, the diaphragms it counts
// beyond span / spacing and whether connection plates add to the girder.
struct Lauf {
    const char* projekt;
    int ort, code;
    double spannweite, länge, mehrschotte;
    bool anschlussbleche;
    const char* locale;  // of the test and of the programs it starts
    const char* benutzer;
};

// A case by its sample, form, locale and user.
void PrintTo(const Lauf& l, std::ostream* aus) {
    *aus << l.projekt << " " << l.code << " " << l.locale << " " << l.benutzer;
}

// The name of a shipped girder: the record after its date.
std::string trägername(const fs::path& girder) {
    const std::vector<std::string> z = project::test::girdersätze(girder);
    static const std::regex datum(R"(\d\d\.\d\d\.\d{4})");
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
        if (std::regex_match(z[i], datum)) return z[i + 1];
    return {};
}

class Rundlauf : public ::testing::TestWithParam<Lauf> {
  protected:
    void SetUp() override {
        const Lauf& l = GetParam();
        f = project::test::rundlaufstarten<ZProjekt>(
            inst, gebiet_, l.locale, l.benutzer,
            {{TORVELOPTDUO_PROGRAMM, "TORVELOPTDUO"}, {TORVELCALC_PROGRAMM, "TORVELCALC"}});
        ASSERT_TRUE(f);
    }
    void TearDown() override {
        f.reset();
        gebiet_.reset();
    }
    QPushButton* taste(int i) { return f->control<QPushButton>("tastenreihe", i); }
    void keinfehler() { project::test::keinfehler(inst.dialoge); }

    Duoinstallation inst{GetParam().projekt};
    std::unique_ptr<ZProjekt> f;
    std::optional<project::test::Gebietsumgebung> gebiet_;
};

TEST_P(Rundlauf, ResultViewedTakenOverComputedAndPrinted) {
    const Lauf& lauf = GetParam();
    const int ort = lauf.ort, code = lauf.code;
    const std::string ersetzt = trägername(inst.projekt() / "Girder");
    ASSERT_FALSE(ersetzt.empty());
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    ASSERT_TRUE(o.Frame_optimierung->isVisible());
    // A suspension crane's page offers no rail position.
    QRadioButton* schiene = o.SchienenortOption[static_cast<std::size_t>(ort)];
    if (schiene->isVisibleTo(f.get())) schiene->click();
    o.OpStart->click();
    ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
    keinfehler();
    const fs::path datei =
        inst.projekt() / "optimierung" / ("Girder" + std::to_string(code) + ".dat");
    ASSERT_TRUE(fs::exists(datei));
    const Ergebnis e = ergebnislesen(datei);
    EXPECT_EQ(e.code, code);
    EXPECT_EQ(e.bearbeiter, lauf.benutzer);
    EXPECT_EQ(e.datum, common::heute());  // dd.mm.yyyy whatever the locale
    EXPECT_EQ(e.name, "");
    // No weld throat below 3 mm; the weld metal at least the weakest plate's grade.
    for (const std::string* a : {&e.a0, &e.au}) EXPECT_GE(std::stod(*a), 3.0) << *a;
    if (code > 10) {
        EXPECT_GE(std::stod(e.a1), 3.0) << e.a1;
    }
    EXPECT_GE(std::stod(e.fy), 235);

    const int zeile = o.Querschnitt_Regeln->findData(code);
    ASSERT_GE(zeile, 0);
    ASSERT_TRUE(o.ErgebnisOption[static_cast<std::size_t>(zeile)]->isChecked());
    // The cost in tonnes: the plates' mass at least, of the same order; a decimal point and
    // no thousands sign on every desktop.
    const double kosten = o.kostenlabel[static_cast<std::size_t>(zeile)]->text().toDouble();
    EXPECT_GT(kosten, e.A * lauf.länge * rho / 1000 * 0.5) << kosten;
    EXPECT_LT(kosten, e.A * lauf.spannweite * rho / 1000 * 5) << kosten;

    o.ErgebnisCommand1->click();
    keinfehler();
    EXPECT_TRUE(common::vorschaufenster().isVisible());
    common::vorschaufenster().hide();

    o.ErgebnisCommand2->click();
    keinfehler();
    EXPECT_FALSE(o.Frame_optimierung->isVisible());
    // Accepted at once under the name of the girder it replaced: the section page leaves and
    // the report runs without a question.
    EXPECT_FALSE(f->z.change);
    EXPECT_TRUE(f->fertigvektor[5]);
    EXPECT_TRUE(project::test::satzda(inst.projekt() / "Girder", ersetzt));

    taste(5)->click();
    taste(51)->click();
    Querschnittsseite& s = f->querschnittsseite();
    ASSERT_TRUE(s.Frame_Querschnittsdaten->isVisible());
    EXPECT_EQ(f->qtyp.wert(), code);
    std::vector<std::pair<int, std::string>> boxen = {
        {0, e.BO}, {1, e.TO}, {2, e.BU},  {3, e.TU},  {4, e.HS},      {5, e.TS1},
        {8, e.td}, {9, e.sd}, {12, e.a0}, {13, e.au}, {14, e.winkel}, {19, e.fy}};
    if (code > 10)
        boxen.insert(boxen.end(), {{6, e.TS2}, {10, e.hr}, {11, e.br}, {16, e.a1}, {18, e.naht}});
    for (const auto& [i, w] : boxen) EXPECT_EQ(text(s.Abmessung[i]), w) << "Abmessung(" << i << ")";
    // Box 7 shows the upper diaphragm width of the codes 31 to 299 but 111 to 120: by hand
    // the lower one plus 2 HS sin(alpha).
    if (code > 30 && code < 111) {
        const double oben =
            std::stod(e.AS) + 2 * std::stod(e.HS) * std::sin(std::stod(e.winkel) * 0.0174533);
        char erwartet[32];
        std::snprintf(erwartet, sizeof erwartet, "%.1f", oben);
        EXPECT_EQ(text(s.Abmessung[7]), erwartet);
    } else {
        EXPECT_EQ(text(s.Abmessung[7]), e.AS);
    }
    EXPECT_EQ(text(s.Abmessung[std::stod(e.zw) > 100 && code > 30 && code < 110 ? 17 : 15]), e.zw);
    if (code > 10) {
        EXPECT_EQ(s.Schienemittragend->isChecked(), e.mittragend);
    }
    if (code < 10) {
        EXPECT_EQ(s.ComboUG->currentText().toStdString(), e.güte);
    }
    for (std::size_t k = 0; k < e.hwerte.size(); ++k) EXPECT_EQ(text(s.hwert[k]), e.hwerte[k]);
    for (const auto& st : e.steifen) {
        const std::size_t k = static_cast<std::size_t>(std::stoi(st[0]) - 1);
        EXPECT_EQ(text(s.Stort[k]), st[1]);
        EXPECT_EQ(text(s.StLang1[k]), st[2]);
        EXPECT_EQ(text(s.StLang2[k]), st[3]);
        EXPECT_EQ(text(s.StDick[k]), st[4]);
    }
    EXPECT_EQ(s.ogurtnaht[1]->isChecked(), e.durch);
    EXPECT_EQ(s.ogurtnaht[0]->isChecked(), e.doppel);
    // The materials stand in the spelling of the lists and can be chosen.
    for (std::size_t i = 0; i < (code > 10 ? 4u : 2u); ++i) {
        QComboBox* m = s.QuMatCombo[i];
        EXPECT_TRUE(m->isEnabled()) << i;
        ASSERT_GE(m->currentIndex(), 0) << i;
        const std::string gezeigt = m->currentText().toStdString();
        EXPECT_EQ(gezeigt.substr(0, e.werkstoff[i].size()), e.werkstoff[i]) << gezeigt;
        EXPECT_NE(gezeigt.find(" , EN 10025"), std::string::npos) << gezeigt;
    }
    EXPECT_EQ(f->namebearbeiter->text().toStdString(), lauf.benutzer);
    EXPECT_EQ(f->Datum->text().toStdString(), common::datumanzeige(e.datum));
    // The optimiser names no girder: the page keeps the one it replaced.
    EXPECT_EQ(s.Trägername->text().toStdString(), ersetzt);
    EXPECT_FALSE(f->z.change);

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
    EXPECT_TRUE(project::test::satzda(inst.projekt() / "Girder", ersetzt));
    // The section sheet of girder 1 under the name of the girder replaced (not " (1)" alone),
    // with the file's area.
    EXPECT_NE(t.find(ersetzt + " (1)"), std::string::npos) << t;
    EXPECT_NEAR(project::test::zahlnach(t, "Fläche A ="), e.A, 0.051) << t;
    // By hand: the girder over its length (between the end carriages 18000 - 300, or the
    // whole span of the suspension crane), its diaphragms HS x AS x td every sd over the span
    // (two more on the suspension crane), the connection plates (260 + 2 x 37) x 300 x 20 at
    // both ends where there are such; a rail that does not act with the girder adds hr x br.
    const double HS = std::stod(e.HS), AS = std::stod(e.AS);
    double masse = e.A * lauf.länge * rho +
                   HS * (AS + HS * std::tan(std::stod(e.winkel) * 0.0174533)) * std::stod(e.td) *
                       (lauf.spannweite / std::stod(e.sd) + lauf.mehrschotte) * rho;
    if (lauf.anschlussbleche) masse += 2 * (260 + 2 * 37) * 300 * 20 * rho;
    if (code > 10 && !e.mittragend && std::stod(e.br) > 0)
        masse += std::stod(e.hr) * std::stod(e.br) * lauf.länge * rho;
    const double gedruckt = project::test::zahlnach(t, "Hauptträger 1");
    EXPECT_NEAR(gedruckt, masse, masse * 0.01) << t;
}

// Every form's cost on the page in one unit, tonnes: the rules of a form without stiffeners
// ("ohne Steifen", 11) saved from the page's defaults (whose plate list prices in money per
// tonne) beside the sample's form 15 (relative factors), both run. By hand each cost lies
// between half the girder's plate mass A x 17700 x 7.85e-9 t/mm³ of its result file and five
// times its mass over the whole span (before: 2,917.11 for 11 against 3.10 for 15).
TEST(Kosten, EveryFormsCostInTonnes) {
    Duoinstallation inst{"Zweiträger"};
    std::optional<project::test::Gebietsumgebung> gebiet;
    auto f = project::test::rundlaufstarten<ZProjekt>(
        inst, gebiet, "C", "Torvel",
        {{TORVELOPTDUO_PROGRAMM, "TORVELOPTDUO"}, {TORVELCALC_PROGRAMM, "TORVELCALC"}});
    ASSERT_TRUE(f);
    for (const char* alt : {"regelwerte35.dat", "regelwerte115.dat"})
        fs::remove(inst.projekt() / "optimierung" / alt);
    Optimierungsseite& o = f->optimierungsseite();
    f->control<QPushButton>("tastenreihe", 3)->click();
    o.SchienenortOption[0]->click();
    QComboBox* formen = o.Querschnitt_Regeln;
    formen->setCurrentIndex(formen->findData(11));
    o.Regelspeichercommand->click();
    project::test::keinfehler(inst.dialoge);
    ASSERT_TRUE(fs::exists(inst.projekt() / "optimierung" / "regelwerte11.dat"));

    o.OpStart->click();
    ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
    project::test::keinfehler(inst.dialoge);
    for (int code : {11, 15}) {
        SCOPED_TRACE(code);
        const int zeile = formen->findData(code);
        ASSERT_GE(zeile, 0);
        const fs::path datei =
            inst.projekt() / "optimierung" / ("Girder" + std::to_string(code) + ".dat");
        ASSERT_TRUE(fs::exists(datei));
        const Ergebnis e = ergebnislesen(datei);
        const double kosten = o.kostenlabel[static_cast<std::size_t>(zeile)]->text().toDouble();
        EXPECT_GT(kosten, e.A * 17700 * rho / 1000 * 0.5);
        EXPECT_LT(kosten, e.A * 18000 * rho / 1000 * 5);
    }
}

const Lauf läufe[] = {
    {"Zweiträger", 0, 15, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweiträger", 1, 35, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweiträger", 2, 115, 18000, 17700, 0, true, "C", "Torvel"},
    {"HängeZ", 0, 5, 12000, 12000, 2, false, "C", "Torvel"},
    {"Zweiträger", 0, 15, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweiträger", 1, 35, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweiträger", 2, 115, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"HängeZ", 0, 5, 12000, 12000, 2, false, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweiträger Rollen", 0, 15, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweiträger Rollen", 1, 35, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweiträger Rollen", 2, 115, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweiträger Rollen", 0, 15, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweiträger Rollen", 1, 35, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweiträger Rollen", 2, 115, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweizeller", 0, 15, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweizeller", 1, 35, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweizeller", 2, 115, 18000, 17700, 0, true, "C", "Torvel"},
    {"Zweizeller", 0, 15, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweizeller", 1, 35, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
    {"Zweizeller", 2, 115, 18000, 17700, 0, true, "de_DE.UTF-8", "Jörg Weiß-Müller Groß"},
};
INSTANTIATE_TEST_SUITE_P(Formen, Rundlauf, ::testing::ValuesIn(läufe));

// The cases of one locale: the girder proofs are the same in any.
std::vector<Lauf> einelocale() {
    std::vector<Lauf> v;
    for (const Lauf& l : läufe)
        if (std::string(l.locale) == "C") v.push_back(l);
    return v;
}

class Rundlaufbeweis : public Rundlauf {};
INSTANTIATE_TEST_SUITE_P(Formen, Rundlaufbeweis, ::testing::ValuesIn(einelocale()));

// The optimiser's answer taken over: the girder's own proofs of the static, fatigue and
// functionality chapters, the trolley wheels on the girder's rail among them, show no failure
// line; the connection's and the end carriages' lines are listed.
TEST_P(Rundlaufbeweis, ResultTakenOverPassesTheGirderProofs) {
    const Lauf& lauf = GetParam();
    Optimierungsseite& o = f->optimierungsseite();
    taste(3)->click();
    QRadioButton* schiene = o.SchienenortOption[static_cast<std::size_t>(lauf.ort)];
    if (schiene->isVisibleTo(f.get())) schiene->click();
    o.OpStart->click();
    ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
    keinfehler();
    // The order carries the trolley wheels' proof of every trolley the report proves.
    {
        optimiser::duo::Regelwerte r;
        optimiser::duo::Auftragswerte a;
        ASSERT_NO_THROW(optimiser::duo::leseEingaben(
            (inst.projekt() / "optimierung").string() + "/", lauf.code, r, a));
        EXPECT_EQ(static_cast<int>(a.KATZRADNACHWEISE.size()), a.NKATZ);
    }
    // An answer to take over: the girder file of the form.
    ASSERT_TRUE(fs::exists(inst.projekt() / "optimierung" /
                           ("Girder" + std::to_string(lauf.code) + ".dat")));
    o.ErgebnisCommand2->click();
    keinfehler();
    taste(5)->click();
    taste(51)->click();
    project::test::rechnenunddrucken(*f, f->querschnittsseite(), inst.dialoge,
                                     inst.projekt() / "Querschnitt.pdf");
    ASSERT_TRUE(f->Form1());
    const project::test::Kapiteldruck d = project::test::kapiteldrucken(
        *f->Form1(), inst.dialoge, inst.projekt() / "Bericht.pdf", {8, 9, 10});
    const auto [fremd, träger] =
        project::test::fremdefehler(d.fehler, {"Anschluss Kopfträger", "Kopfträger"});
    for (const std::string& z : fremd) std::cout << "  connection or end carriage: " << z << "\n";
    EXPECT_EQ(träger, std::vector<std::string>{}) << d.text;
}

// Taken over and printed at once, the fatigue page not visited: the whole report proves the
// girder taken over with the stress-history parameters the Tragwerk page computes for it,
// sm = D / Δref³ / 2000 over the stored stress history (D = Σ n·Δ³ of the girder's own
// stress ranges), not with those the order of the run stored for the girder before
// (0.047058 in the sample's file). The limit of weld detail 1 follows from its sm "Mitte":
// ΔσRd = Δσc / γMf / sm^(1/m) = 80 / 1.15 / sm^(1/3) (κ = 1 for m = 3).
class Rundlaufbericht : public Rundlauf {
  protected:
    // The case's optimiser run, its answer taken over.
    void übernehmen() {
        fs::copy_file(NETSOLVE_PROGRAMM, inst.exefiles() / "NETSOLVE");
        Optimierungsseite& o = f->optimierungsseite();
        taste(3)->click();
        o.SchienenortOption[static_cast<std::size_t>(GetParam().ort)]->click();
        o.OpStart->click();
        ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
        o.ErgebnisCommand2->click();
        keinfehler();
    }
    // The whole report through the output tab to PDF, its text.
    std::string drucken() {
        taste(6)->click();
        Form1* bericht = f->Form1();
        if (!bericht) return {};
        bericht->ausdruckframeoption[2]->click();
        bericht->Ausgabencheck[15]->click();
        const fs::path pdf = inst.projekt() / "Bericht.pdf";
        inst.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
        return common::test::pdftext(pdf);
    }
};
INSTANTIATE_TEST_SUITE_P(Formen, Rundlaufbericht, ::testing::Values(läufe[2]));

TEST_P(Rundlaufbericht, ReportAfterATakeOverProvesWithTheSmOfTheGirderTakenOver) {
    const Lauf& lauf = GetParam();
    ASSERT_EQ(std::string(lauf.projekt) + " " + std::to_string(lauf.code) + " " + lauf.locale,
              "Zweiträger 115 C");
    übernehmen();
    ASSERT_FALSE(HasFatalFailure());
    const std::string t = drucken();
    Form1* bericht = f->Form1();
    ASSERT_TRUE(bericht);
    const auto kapitel = t.find("Träger, Längsspannungen");
    ASSERT_NE(kapitel, std::string::npos);
    const std::string ermüdung = t.substr(kapitel);
    const double sm1 = project::test::zahlnach(ermüdung, "sm =");
    const double ΔσRd = project::test::zahlnach(ermüdung, "Rd =");
    std::vector<double> gedruckt;
    for (const char* ort :
         {"Träger, Längsspannungen", "Träger, Radlastspannungen", "Anschluss Träger - Kopfträger"})
        gedruckt.push_back(project::test::zahlnach(ermüdung.substr(ermüdung.find(ort)), "sm ="));

    QPushButton* tragwerk = bericht->findChild<QPushButton*>("tastenreihe(4)");
    ASSERT_TRUE(tragwerk);
    tragwerk->click();
    taste(42)->click();
    const Ermuedungsseite& seite = f->ermüdungsseite();
    ASSERT_TRUE(seite.Frame_Ermüdung->isVisible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(gedruckt[static_cast<std::size_t>(i - 1)], seite.SmWert[i]->text().toDouble(),
                    5e-7)
            << "sm " << i;
    EXPECT_NE(sm1, 0.047058);
    const auto& detail1 = seite.ermüdungsspeicher[1];
    ASSERT_EQ(detail1[1], 80);
    ASSERT_EQ(detail1[2], 3);
    const double Δσc = detail1[1], γMf = detail1[3];
    EXPECT_NEAR(ΔσRd, Δσc / γMf / std::cbrt(seite.SmWert[1]->text().toDouble()), 0.006);
}

// The take-over computes the crane wheels' and their rail's sc for the girder taken over (the
// wheel loads carry its weight) into KranradSmc at once, not leaving those stored for the girder
// before (0.99721 and 0.08689 in the sample's file); the trolleys' rows and the scaling inputs
// stay. A person who then goes through the wheel pages meets those values on "Räder", which
// leaves the file as the take-over wrote it, and the report proves the wheels with them.
TEST_P(Rundlaufbericht, TheTakeOverGivesTheWheelPagesAndTheReportTheScOfTheGirderTakenOver) {
    const auto zeilen = [](const std::string& datei) {
        std::vector<std::string> z;
        std::istringstream ein(datei);
        for (std::string zeile; std::getline(ein, zeile);)
            z.push_back(zeile.substr(0, zeile.find('\r')));
        return z;
    };
    const std::vector<std::string> alt = zeilen(bytesOf(inst.projekt() / "KranradSmc"));
    übernehmen();
    ASSERT_FALSE(HasFatalFailure());
    const std::string geschrieben = bytesOf(inst.projekt() / "KranradSmc");
    const std::vector<std::string> neu = zeilen(geschrieben);
    ASSERT_EQ(alt.size(), 19u);
    ASSERT_EQ(neu.size(), 19u);
    EXPECT_EQ(alt[2], "0.99721");
    EXPECT_EQ(alt[4], "0.08689");
    EXPECT_NE(neu[2], alt[2]);
    EXPECT_NE(neu[4], alt[4]);
    EXPECT_EQ(neu[1], common::heute());
    EXPECT_EQ(std::vector<std::string>(neu.begin() + 8, neu.end()),
              std::vector<std::string>(alt.begin() + 8, alt.end()));

    // The crane-wheel and trolley-wheel pages accepted as they open, then "Räder".
    for (int16_t seite : {12, 13}) {
        taste(1)->click();
        taste(seite)->click();
        ASSERT_TRUE(f->Form4()) << seite;
        f->Form4()->Übernehmen->click();
        keinfehler();
    }
    EXPECT_EQ(bytesOf(inst.projekt() / "KranradSmc"), geschrieben);
    taste(4)->click();
    taste(41)->click();
    const Raederseite& räder = f->räderseite();
    ASSERT_TRUE(räder.SmWert[4]->isVisible());
    EXPECT_EQ(räder.SmWert[4]->text().toStdString(), neu[2]);
    EXPECT_EQ(räder.SmWert[5]->text().toStdString(), neu[4]);
    EXPECT_EQ(bytesOf(inst.projekt() / "KranradSmc"), geschrieben);

    const std::string t = drucken();
    std::smatch rad, schiene;
    ASSERT_TRUE(std::regex_search(t, rad, std::regex("\\nKranräder +sc = +([\\d.]+)")));
    ASSERT_TRUE(std::regex_search(rad.suffix().first, t.end(), schiene,
                                  std::regex("\\nSchiene +sc = +([\\d.]+)")));
    EXPECT_EQ(rad[1], neu[2]);
    EXPECT_EQ(schiene[1], neu[4]);
    EXPECT_EQ(bytesOf(inst.projekt() / "KranradSmc"), geschrieben);
}

// However often the optimiser runs, the fatigue page lists each weld once.
TEST(Ermuedungsliste, EachWeldOnceAfterThreeRuns) {
    Duoinstallation inst{"Zweiträger"};
    fs::copy_file(TORVELOPTDUO_PROGRAMM, inst.exefiles() / "TORVELOPTDUO");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    project::test::dreiläufeundermüdungsliste(f, inst.dialoge);
}

}  // namespace
}  // namespace torvel::duo
