// The wheel page of TorvelSolo's fatigue tab ("Räder") on the shipped samples: when it opens,
// which rows it shows per crane type, the scaling inputs with and without a stress history,
// the stored values and the file KranradSmc the accept writes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Katzwege.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "rules/Ermuedung.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ermuedungsseite.h"
#include "solo/pages/Raederseite.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::fertigdatei;
using test::Soloinstallation;
using test::writeBytes;

std::string T(int16_t n) { return Soloinstallation::text(n); }

// Line 2 of a project file is the date of writing.
std::string ohneDatum(std::string t) {
    const auto a = t.find("\r\n");
    return a == std::string::npos ? t : t.erase(a + 2, t.find("\r\n", a + 2) - a - 2);
}

// A KranradSmc with the given sc values of boxes 4 to 10 (their classes as stored) and the
// scaling lines, if any.
std::string kranradsmc(const std::vector<std::string>& sc, const std::vector<std::string>& ad) {
    std::string t = "Torvel\r\n17.12.2026\r\n";
    for (const auto& s : sc) t += s + "\r\nSc5\r\n";
    for (const auto& a : ad) t += a + "\r\n";
    return t;
}

class Raeder_ : public ::testing::Test {
  protected:
    explicit Raeder_(const std::string& projekt = "sample") : inst(projekt) {}

    void öffnen(std::initializer_list<int> fertig = {0, 1, 2, 4, 5, 10}) {
        writeBytes(inst.projekt() / "fertig", fertigdatei(fertig));
        fenster.reset();
        inst.übergeben("Meier, Anna");
        fenster = std::make_unique<EProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        bedienung::press(fenster->tastenreihe(4));
        inst.dialoge.clear();
        bedienung::press(fenster->tastenreihe(41));
    }
    Raederseite& s() { return fenster->räderseite(); }
    std::string sc(int i) { return s().SmWert[i]->text().toStdString(); }
    std::string klasse(int i) { return s().SCombo[i]->currentText().toStdString(); }
    std::string ad(int i) { return s().ADKrRad[i]->text().toStdString(); }
    // Typed key by key and left by a click into another scaling box: Tab goes on into the sc
    // boxes, which ask first about a stored stress history.
    void eingeben(int i, const std::string& text) {
        bedienung::typeOnly(s().ADKrRad[i], text);
        bedienung::enter(s().ADKrRad[i == 1 ? 2 : 1]);
    }
    fs::path smc() { return inst.projekt() / "KranradSmc"; }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> fenster;
};

// Without Kranrad the page does not open, whether or not Katzrad is there; nothing is written.
TEST_F(Raeder_, WithoutKranradMessage245AndTheSubButtonsHidden) {
    for (const bool katzrad : {true, false}) {
        SCOPED_TRACE(katzrad);
        fs::remove(inst.projekt() / "Kranrad");
        fs::remove(smc());
        if (!katzrad) fs::remove(inst.projekt() / "Katzrad");
        öffnen();
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(245)});
        EXPECT_TRUE(s().Frame_Kranradermüdung->isHidden());
        EXPECT_TRUE(fenster->tastenreihe(41)->isHidden());
        EXPECT_TRUE(fenster->tastenreihe(42)->isHidden());
        EXPECT_FALSE(fs::exists(smc()));
    }
}

// The samples open with their stress history: both spectra run, the rows of the named
// trolleys and (with a guide-roller record) the roller row are shown, KranradSmc holds what
// the page shows.
struct Probe {
    const char* projekt;
    int katzen;
    bool rollen;
};
class RaederBeispiele : public ::testing::TestWithParam<Probe> {};

TEST_P(RaederBeispiele, OpeningComputesTheRowsOfTheCrane) {
    const Probe& p = GetParam();
    Soloinstallation inst(p.projekt);
    fs::remove(inst.projekt() / "KranradSmc");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(4));
    inst.dialoge.clear();
    bedienung::press(fenster.tastenreihe(41));
    Raederseite& s = fenster.räderseite();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    EXPECT_FALSE(s.Frame_Kranradermüdung->isHidden());
    EXPECT_FALSE(s.Frame_Katzradermüdung->isHidden());
    EXPECT_EQ(!s.Frame_Frollen->isHidden(), p.rollen);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(!s.SmWert[t + 7]->isHidden(), t <= p.katzen) << t;
        EXPECT_EQ(!s.LabelKR[t + 7]->isHidden(), t <= p.katzen) << t;
    }
    EXPECT_EQ(s.LabelKR[8]->text().toStdString(), "Katze T1");
    // Computed values, each with its class.
    std::vector<int> zeilen = {4, 5, 7};
    if (p.rollen) zeilen.push_back(6);
    for (int t = 1; t <= p.katzen; ++t) zeilen.push_back(t + 7);
    for (int i : zeilen) {
        const float wert = std::stof(s.SmWert[i]->text().toStdString());
        EXPECT_GT(wert, 0) << i;
        EXPECT_EQ(s.SCombo[i]->currentText().toStdString(), rules::scklassentext(wert)) << i;
    }
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(l.ok);
    // A row the crane does not have holds no sc, stored as 0.
    for (int k = 1; k <= 7; ++k) {
        const std::string text = s.SmWert[k + 3]->text().toStdString();
        EXPECT_EQ(project::smctext(l.smc[k]), project::smctext(text.empty() ? 0 : std::stof(text)))
            << k;
    }
    EXPECT_FALSE(fenster.z.change);
}

// The shipped KranradSmc is what the page's accept writes (date line apart);
// TORVEL_BEISPIELDATEIEN rewrites it.
TEST_P(RaederBeispiele, ShippedKranradSmcIsWhatTheAcceptWrites) {
    const Probe& p = GetParam();
    Soloinstallation inst(p.projekt);
    const std::string geliefert = bytesOf(inst.projekt() / "KranradSmc");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(4));
    bedienung::press(fenster.tastenreihe(41));
    bedienung::press(fenster.Übernehmen);
    EXPECT_TRUE(fenster.räderseite().Frame_Kranradermüdung->isHidden());
    EXPECT_FALSE(fenster.tastenreihe(41)->isHidden());
    const std::string geschrieben = bytesOf(inst.projekt() / "KranradSmc");
    // 19 lines: editor, date, seven values with their classes, the three scaling values.
    EXPECT_EQ(std::count(geschrieben.begin(), geschrieben.end(), '\n'), 19);
    EXPECT_EQ(ohneDatum(geschrieben), ohneDatum(geliefert));
    test::beispielzurückschreiben(inst.projekt() / "KranradSmc", p.projekt, "KranradSmc");
}

INSTANTIATE_TEST_SUITE_P(Projekte, RaederBeispiele,
                         ::testing::Values(Probe{"sample", 2, true},
                                           Probe{"Winkelkatzkran", 1, false},
                                           Probe{"Hängekran", 1, true},
                                           Probe{"Hängekran Kragarm", 1, true}));

// A crane guided by wheel flanges never shows the roller row, whatever Kranrad holds.
TEST(RaederFuehrung, FlangesHideTheRollerRowDespiteTheRollerRecord) {
    Soloinstallation inst("Hängekran");
    std::string kd = bytesOf(inst.projekt() / "Krandaten");
    const std::string rollen = "\"HK HEB 240\"\r\n#FALSE#\r\n#TRUE#\r\n";
    ASSERT_NE(kd.find(rollen), std::string::npos);
    kd.replace(kd.find(rollen), rollen.size(), "\"HK HEB 240\"\r\n#TRUE#\r\n#FALSE#\r\n");
    writeBytes(inst.projekt() / "Krandaten", kd);
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(4));
    bedienung::press(fenster.tastenreihe(41));
    EXPECT_FALSE(fenster.räderseite().Frame_Kranradermüdung->isHidden());
    EXPECT_TRUE(fenster.räderseite().Frame_Frollen->isHidden());
}

// Without Katzrad the trolley block is hidden.
TEST_F(Raeder_, TrolleyBlockHiddenWithoutKatzrad) {
    öffnen();
    EXPECT_FALSE(s().Frame_Katzradermüdung->isHidden());
    bedienung::press(fenster->Übernehmen);
    fs::remove(inst.projekt() / "Katzrad");
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(41));
    EXPECT_FALSE(s().Frame_Kranradermüdung->isHidden());
    EXPECT_TRUE(s().Frame_Katzradermüdung->isHidden());
}

// Without a stress history nothing is computed: the stored values stand (a 16-line file gives
// the scaling defaults 1, 100, 1), the scaling inputs change only their box, and KranradSmc is
// rewritten with what the page shows.
TEST_F(Raeder_, WithoutStressHistoryTheStoredValuesStand) {
    fs::remove(inst.projekt() / "katzwege");
    writeBytes(smc(), kranradsmc({"0.5", "0.25", "0.2", "0.1", "0.3", "0.4", "0.05"}, {}));
    öffnen();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    const std::vector<std::string> werte = {"0.5", "0.25", "0.2", "0.1", "0.3", "0.4", "0.05"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(sc(k + 4), werte[k]) << k;
        EXPECT_EQ(klasse(k + 4), rules::scklassentext(std::stof(werte[k]))) << k;
    }
    EXPECT_EQ(ad(1), "1");
    EXPECT_EQ(ad(2), "100");
    EXPECT_EQ(ad(3), "1");
    EXPECT_EQ(fenster->namebearbeiter->text().toStdString(), "Torvel");
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(l.ok);
    EXPECT_FLOAT_EQ(l.smc[1], 0.5f);
    EXPECT_FLOAT_EQ(l.ADKrRadwert[2], 100);
    eingeben(1, "2");
    eingeben(2, "50");
    eingeben(3, "2");
    EXPECT_EQ(sc(4), "0.5");
    EXPECT_EQ(sc(5), "0.25");
    EXPECT_EQ(sc(8), "0.3");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
}

// With the stress history: the crane-wheel value is inversely proportional to the number of
// crane wheels, the rail value proportional to the runway share, the shown trolley rows
// inversely proportional to the number of trolley wheels. A leave marks the page changed.
TEST_F(Raeder_, ScalingInputsRescaleTheirRows) {
    öffnen();
    ASSERT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    EXPECT_FALSE(fenster->z.change);
    eingeben(1, "2");
    EXPECT_TRUE(fenster->z.change);
    const float kranrad = std::stof(sc(4)), schiene = std::stof(sc(5));
    const float t1 = std::stof(sc(8)), t2 = std::stof(sc(9)), t3 = std::stof(sc(10));
    ASSERT_TRUE(s().SmWert[10]->isHidden());  // two trolleys
    eingeben(1, "4");
    EXPECT_NEAR(std::stof(sc(4)), kranrad / 2, 1e-4);
    EXPECT_EQ(klasse(4), rules::scklassentext(std::stof(sc(4))));
    eingeben(2, "50");
    EXPECT_NEAR(std::stof(sc(5)), schiene / 2, 1e-6);
    eingeben(3, "2");
    EXPECT_NEAR(std::stof(sc(8)), t1 / 2, 1e-4);
    EXPECT_NEAR(std::stof(sc(9)), t2 / 2, 1e-4);
    EXPECT_FLOAT_EQ(std::stof(sc(10)), t3);  // hidden row left alone
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    // The page holds until accepted.
    bedienung::press(fenster->tastenreihe(42));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(9)});
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    EXPECT_FLOAT_EQ(l.ADKrRadwert[1], 4);
    EXPECT_FLOAT_EQ(l.ADKrRadwert[2], 50);
    EXPECT_FLOAT_EQ(l.ADKrRadwert[3], 2);
    EXPECT_FLOAT_EQ(l.smc[1], std::stof(sc(4)));
}

TEST_F(Raeder_, BadScalingInputsKeepTheOldText) {
    öffnen();
    struct Fall {
        int i;
        const char* text;
        int16_t meldung;  // 0: accepted
    };
    for (const Fall& f : std::vector<Fall>{{1, "2.5", 2},
                                           {1, "0", 2},
                                           {3, "0", 2},
                                           {3, "1,5", 2},
                                           {2, "100.5", 2},
                                           {2, "0", 2},
                                           {1, "abc", 1},
                                           {2, "100", 0},
                                           {2, "1", 0}}) {
        SCOPED_TRACE(f.text);
        const std::string vorher = ad(f.i);
        inst.dialoge.clear();
        eingeben(f.i, f.text);
        if (f.meldung == 0) {
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
            EXPECT_EQ(ad(f.i), f.text);
        } else {
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(f.meldung)});
            EXPECT_EQ(ad(f.i), vorher);
        }
    }
}

// "Rechne" opens the stress-history page over the wheel page; discard closes only that.
TEST_F(Raeder_, RechneOpensTheStressHistory) {
    öffnen();
    bedienung::press(s().KranradErmüdungsCommand);
    EXPECT_TRUE(fenster->ermüdungsseite().spannungsverlauf().sichtbar());
    bedienung::press(fenster->Verwerfen);
    EXPECT_FALSE(fenster->ermüdungsseite().spannungsverlauf().sichtbar());
    EXPECT_FALSE(s().Frame_Kranradermüdung->isHidden());
}

// A project file from its third line on (editor and date apart).
std::string abZeile3(const std::string& t) {
    std::size_t a = 0;
    for (int i = 0; i < 2 && a != std::string::npos; ++i) a = t.find('\n', a) + 1;
    return t.substr(a);
}

// A new stress history accepted on either fatigue page reruns the structure's and both wheel
// spectra: KranradSmc then holds what the page "Räder" computes from the stored history when
// it opens afresh, the wheel boxes show it, and a typed structure value gives way.
TEST(RaederNeuerVerlauf, AcceptOnEitherFatiguePageRerunsTheWheelSpectra) {
    for (const int tab : {41, 42}) {
        SCOPED_TRACE(tab);
        Soloinstallation inst("sample");
        const fs::path smc = inst.projekt() / "KranradSmc";
        const std::string geliefert = bytesOf(smc);
        std::string nachher;
        {
            EProjekt fenster;
            ASSERT_TRUE(fenster.laden());
            bedienung::press(fenster.tastenreihe(4));
            bedienung::press(fenster.tastenreihe(tab));
            Ermuedungsseite& e = fenster.ermüdungsseite();
            Raederseite& r = fenster.räderseite();
            e.SmWert[1]->setText("5");
            if (tab == 41)
                bedienung::press(r.KranradErmüdungsCommand);
            else
                bedienung::press(e.Ermüdungscommand1);
            project::Spannungsverlaufseite& sv = e.spannungsverlauf();
            ASSERT_TRUE(sv.sichtbar());
            // A second trip of trolley 1 shifts the shares of the combinations.
            sv.katzoption[0]->setChecked(true);
            const std::array<const char*, 4> fahrt{"2000", "11000", "2000", "30"};
            for (int i = 0; i < 4; ++i) sv.Katzkoordinaten[i]->setText(fahrt[i]);
            bedienung::press(sv.SpannungsverlaufCommand);
            ASSERT_TRUE(sv.spannungsverlaufok);
            inst.dialoge.clear();
            bedienung::press(fenster.Übernehmen);
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
            EXPECT_FALSE(sv.sichtbar());
            EXPECT_TRUE(fenster.z.change);
            EXPECT_NE(e.SmWert[1]->text().toStdString(), "5");
            nachher = bytesOf(smc);
            EXPECT_NE(abZeile3(nachher), abZeile3(geliefert));
            const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
            ASSERT_TRUE(l.ok);
            for (int k : {1, 2, 4, 5, 6})
                EXPECT_EQ(project::smctext(std::stof(r.SmWert[k + 3]->text().toStdString())),
                          project::smctext(l.smc[k]))
                    << k;
        }
        fs::remove(smc);
        inst.übergeben("Administrator");
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(4));
        bedienung::press(fenster.tastenreihe(41));
        // Trolley 3's row, which the sample's file held as 0.008, is no row of this crane: an
        // opening afresh stores no sc for it.
        std::string ohneDritte = abZeile3(nachher);
        const std::string dritte = "0.00800\r\nSc0\r\n1\r\n";
        ASSERT_NE(ohneDritte.find(dritte), std::string::npos);
        ohneDritte.replace(ohneDritte.find(dritte), dritte.size(), "\r\n\r\n1\r\n");
        EXPECT_EQ(abZeile3(bytesOf(smc)), ohneDritte);
    }
}

// The sample as a new project meets the wheel page: no stress history and no KranradSmc, the
// structure page accepted with its empty stress history (katzwege without a path).
void ohnestressgeschichte(Soloinstallation& inst) {
    fs::remove(inst.projekt() / "katzwege");
    fs::remove(inst.projekt() / "KranradSmc");
    inst.übergeben("Administrator");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(4));
    bedienung::press(fenster.tastenreihe(42));
    bedienung::press(fenster.Übernehmen);
    const auto wege = project::leseKatzwege(inst.projekt() / "katzwege");
    ASSERT_TRUE(wege);
    for (const project::Fahrtliste& l : wege->kombinationen) EXPECT_TRUE(l[0].empty());
}

// The wheel page opened by its tabs in a window of its own.
std::unique_ptr<EProjekt> räderöffnen(Soloinstallation& inst) {
    inst.übergeben("Administrator");
    auto fenster = std::make_unique<EProjekt>();
    if (!fenster->laden()) return nullptr;
    fenster->show();
    bedienung::press(fenster->tastenreihe(4));
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(41));
    return fenster;
}

// The rows the sample shows: crane wheels, crane rail, guide rollers, trolley rail, trolleys 1
// and 2.
constexpr int beispielzeilen[] = {4, 5, 6, 7, 8, 9};
// Their names in message 15, as the page labels the rows.
constexpr const char* beispielzeilennamen =
    "Kranrad, Kranschiene, Führungsrolle, Katzschiene, Katze T1, Katze T2";

// The whole report's text and its failure lines.
std::pair<std::string, std::vector<std::string>> bericht(Soloinstallation& inst) {
    inst.übergeben("Administrator");
    test::Pdfbericht b(inst);
    if (!b.bericht) return {};
    b.bericht->Ausgabencheck[15]->click();
    std::string text = b.drucken({});
    return {text, b.bericht->bericht.fehlerliste};
}

std::size_t anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t a = text.find(teil); a != std::string::npos; a = text.find(teil, a + 1)) ++n;
    return n;
}

// Without a stress history the page offers no sc: the shown rows stay empty with no class, a
// note says why, and KranradSmc holds no sc (an empty line each). Accept names the empty rows.
// The report then proves neither the crane wheels nor the trolley wheels on an sc nobody chose:
// each says it is not proved and why, and each counts as a failure.
TEST(RaederOhneStressgeschichte, NoScOfferedAndTheReportProvesNoWheelFatigue) {
    Soloinstallation inst("sample");
    ohnestressgeschichte(inst);
    {
        const auto fenster = räderöffnen(inst);
        ASSERT_TRUE(fenster);
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
        Raederseite& r = fenster->räderseite();
        for (int i : beispielzeilen) {
            ASSERT_TRUE(r.SmWert[i]->isVisible()) << i;
            EXPECT_EQ(r.SmWert[i]->text().toStdString(), "") << i;
            EXPECT_EQ(r.SCombo[i]->currentIndex(), -1) << i;
        }
        ASSERT_TRUE(r.Spannungsverlaufhinweis->isVisible());
        EXPECT_NE(r.Spannungsverlaufhinweis->text().toStdString().find("Kein Spannungsverlauf"),
                  std::string::npos);
        // Editor, date, seven rows of an empty sc and class, the scaling defaults.
        std::string leer;
        for (int z = 0; z < 14; ++z) leer += "\r\n";
        EXPECT_EQ(abZeile3(bytesOf(inst.projekt() / "KranradSmc")), leer + "1\r\n100\r\n1\r\n");
        const std::string vorher = bytesOf(inst.projekt() / "KranradSmc");
        inst.dialoge.clear();
        bedienung::press(fenster->Übernehmen);
        EXPECT_EQ(inst.dialoge.texts(),
                  std::vector<std::string>{T(15) + " " + beispielzeilennamen});
        EXPECT_EQ(bytesOf(inst.projekt() / "KranradSmc"), vorher);
    }
    const auto [text, fehler] = bericht(inst);
    ASSERT_FALSE(text.empty());
    const std::string grund = "nicht nachgewiesen: Radermüdung, kein sc";
    // Crane wheels, guide rollers, trolleys T1 and T2.
    EXPECT_EQ(anzahl(text, grund), 4u);
    EXPECT_EQ(anzahl(text, "sc = 0.008 "), 0u);
    // One failure line for the crane wheels with their rollers, one for the trolleys.
    EXPECT_EQ(std::count_if(fehler.begin(), fehler.end(),
                            [&](const std::string& f) { return f.find(grund) != std::string::npos; }),
              2);
}

// sc typed by hand without a stress history is the person's choice: it is stored and proved.
TEST(RaederOhneStressgeschichte, ScTypedByHandIsStoredAndProved) {
    Soloinstallation inst("sample");
    ohnestressgeschichte(inst);
    {
        const auto fenster = räderöffnen(inst);
        ASSERT_TRUE(fenster);
        Raederseite& r = fenster->räderseite();
        for (int i : beispielzeilen) {
            bedienung::typeOnly(r.SmWert[i], "0.25");
            bedienung::enter(r.ADKrRad[1]);
            EXPECT_EQ(r.SCombo[i]->currentText().toStdString(), "Sc5") << i;
        }
        inst.dialoge.clear();
        bedienung::press(fenster->Übernehmen);
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
        const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
        ASSERT_TRUE(l.ok);
        for (int i : beispielzeilen) EXPECT_FLOAT_EQ(l.smc[i - 3], 0.25f) << i;
    }
    const auto [text, fehler] = bericht(inst);
    EXPECT_EQ(anzahl(text, "Radermüdung, kein sc"), 0u);
    // Crane wheels with the rail, the guide rollers, trolleys T1 and T2 each with their rail.
    EXPECT_EQ(anzahl(text, "sc = 0.25 "), 7u);
}

TEST_F(Raeder_, LayoutFitsInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        fenster.reset();
        inst.übergeben("Meier, Anna", sprache);
        fenster = std::make_unique<EProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        bedienung::press(fenster->tastenreihe(4));
        bedienung::press(fenster->tastenreihe(41));
        s().Frame_Frollen->show();
        s().Frame_Katzradermüdung->show();
        for (int i = 8; i <= 10; ++i) s().SmWert[i]->show();
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache;
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
            fenster->grab().save(
                QString::fromStdString(std::string(ordner) + "/soloraeder_" + sprache + ".png"));
        fenster->z.change = false;
        fenster->hide();
    }
}

}  // namespace
}  // namespace torvel::solo
