// Every number box and cell of every tab of TorvelSolo on its sample, met by a person at a real
// X server: refused texts in one box after another leave each with its own value, and Accept by
// a click or from the keyboard then writes the project's files as an unchanged Accept did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "platform/Grid.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Paarzahlprobe.h"
#include "project/tests/Personfolge.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Kranseite.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

using Tasten = std::vector<int16_t>;
using platform::test::Person;
using project::test::stressgeschichtefort;

// The sample project in TorvelSolo's main window.
class SoloFolgenUnterX : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.laden()); }
    // The window shown and the tab opened by the person's clicks on its buttons.
    void öffnen(Person& p, std::initializer_list<int16_t> tasten) {
        haupt.show();
        for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    }

    test::Soloinstallation inst;
    EProjekt haupt;
};

// Crane data: R, Spiel and H refused in turn, Spiel below its limit (> 0), then P2.
TEST_F(SoloFolgenUnterX, CraneDataRSpielHAndP2) {
    project::test::folgeprüfen(haupt, inst.projekt(), {2},
                               {{"Krandaten(0)", "abc"},
                                {"Krandaten(2)", "1e999"},
                                {"Krandaten(6)", "nan"},
                                {"Krandaten(2)", "-5"},
                                {"Krandaten(5)", "abc"}});
}

// Crane data: Spiel and Puffer emptied, P2 refused; the Accept that names both writes nothing
// either, and with both typed again Accept from the keyboard writes what an unchanged Accept
// writes.
TEST_F(SoloFolgenUnterX, CraneDataTwoEmptiedOneRefused) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {2}, {"Krandaten(2)", "Krandaten(4)"},
                                   {"Krandaten(5)", "abc"}, {"Spiel", "Puffer"},
                                   common::messagetextlesen(15), {}, nullptr, true);
}

// Base data: the risk factor and the rail head emptied, the trolley travel typed as 17 m, beyond
// the span of 16000 mm: the refusal gives the box its own 8 back and writes nothing, the next
// Accept names both emptied boxes in one message 15 and writes nothing either; with both typed
// again Accept from the keyboard writes what an unchanged Accept writes.
TEST_F(SoloFolgenUnterX, BaseDataTwoEmptiedOneBeyondItsLimit) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {0},
                                   {"Basisdatenwert(7)", "Basisdatenwert(8)"},
                                   {"Basisdatenwert(5)", "17"}, {"Risiko", "Schienenkopf"},
                                   common::messagetextlesen(15), {}, nullptr, true);
}

// The same with the wheel base R emptied: the refused Accept leaves the end carriage chosen, so
// that R and Spiel typed again are all the Accept from the keyboard needs.
TEST_F(SoloFolgenUnterX, CraneDataWheelBaseEmptiedKeepsTheEndCarriage) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {2}, {"Krandaten(0)", "Krandaten(2)"},
                                   {"Krandaten(5)", "abc"}, {"R", "Spiel"},
                                   common::messagetextlesen(15), {}, nullptr, true);
}

// The angle-trolley crane with SR typed as long as its wheel base R of 3000: the refused Accept
// names "R<=SR" alone, leaves SR as typed and gives it the focus; with SR's 1200 typed again,
// Accept from the keyboard writes what an unchanged Accept writes.
TEST(SoloWinkelkatzeUnterX, CraneDataSrNotBelowTheWheelBaseStaysAsTyped) {
    test::Soloinstallation inst("Winkelkatzkran");
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    const auto sr = [](const QString& text) {
        return [text](Person& p) {
            common::test::personeingeben(p, common::test::gezeigt<QLineEdit>("Krandaten(1)"), text);
        };
    };
    project::test::abweisungprüfen(haupt, inst.projekt(), {2}, sr("3000"),
                                   common::messagetextlesen(15) + " R<=SR", "Krandaten(1)",
                                   sr("1200"), "Krandaten(5)");
}

// A single mass placed beyond the span of 16000: message 14 names the row and nothing is
// written, the status entry included; the cell editor opens over the position cell.
TEST_F(SoloFolgenUnterX, CraneDataMassBeyondTheSpanOpensItsCell) {
    platform::Grid* einzeln = haupt.kranseite().Flexgrid[0];
    project::test::massenhaltprüfen(haupt, inst.projekt(), {2}, {einzeln, 3, 4}, "99999",
                                    {einzeln, 3, 4}, common::messagetextlesen(14) + " Mp3",
                                    "Krandaten(5)");
}

// Drives: the first drive value, Schwerp. and a buffer value refused in turn, one below its
// limit (not below 0).
TEST_F(SoloFolgenUnterX, DrivesSchwerpunktAndABufferValue) {
    project::test::folgeprüfen(haupt, inst.projekt(), {1, 11},
                               {{"Antriebsdaten(0)", "abc"},
                                {"Antriebsdaten(24)", "1e999"},
                                {"Antriebsdaten(12)", "nan"},
                                {"Antriebsdaten(12)", "-5"},
                                {"Antriebsdaten(24)", "abc"}});
}

// Connection: the pair count, the preload and the flange weld refused in turn with each kind
// of text, the last three beyond their limits (n above 15, a weld of 1 mm or less, a preload
// below 0).
TEST_F(SoloFolgenUnterX, ConnectionCountPreloadAndWeld) {
    project::test::folgeprüfen(haupt, inst.projekt(), {5, 52},
                               {{"Anschlussdaten(0)", "abc"},
                                {"Anschlussdaten(4)", "1e999"},
                                {"Anschlussdaten(2)", "nan"},
                                {"Anschlussdaten(0)", "16"},
                                {"Anschlussdaten(2)", "0.5"},
                                {"Anschlussdaten(4)", "-5"}});
}

// Fatigue, structure: two sm boxes refused in turn (the stress history's question answered
// yes, as the whole-tab test does); Accept keeps the project's files, the weld-detail file
// with them.
TEST_F(SoloFolgenUnterX, StructureTwoSmBoxes) {
    project::test::folgeprüfen(haupt, inst.projekt(), {4, 42},
                               {{"SmWert(1)", "1e999"}, {"SmWert(2)", "abc"}},
                               stressgeschichtefort());
}

// Wheels with the sample's stored stress history: the three scaling boxes refused in turn, each
// keeping its own value, then each typed again with that value. A value left as it was scales
// no sc row: Accept writes KranradSmc byte for byte as the page's start wrote it.
TEST_F(SoloFolgenUnterX, WheelScalingBoxesWithAStressHistory) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {4, 41});
    const std::string vorher = test::bytesOf(inst.projekt() / "KranradSmc");
    const std::pair<const char*, const char*> folge[] = {
        {"ADKrRad(1)", "abc"}, {"ADKrRad(2)", "1e999"}, {"ADKrRad(3)", "nan"},
        {"ADKrRad(1)", "0"},   {"ADKrRad(2)", "101"},   {"ADKrRad(3)", "2.5"}};
    for (const auto& [name, eingabe] : folge) {
        SCOPED_TRACE(std::string(name) + " " + eingabe);
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        ASSERT_NE(feld, nullptr);
        const QString wert = feld->text();
        p.vergessen();
        EXPECT_TRUE(common::test::personeingeben(p, feld, eingabe));
        EXPECT_FALSE(p.meldungen().empty());
        EXPECT_EQ(feld->text(), wert);
    }
    for (const char* name : {"ADKrRad(1)", "ADKrRad(2)", "ADKrRad(3)"}) {
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        common::test::personeingeben(p, feld, feld->text());
    }
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(test::bytesOf(inst.projekt() / "KranradSmc"), vorher);
}

// Wheels: the crane rail's and the trolley rail's sc emptied, the first trolley's refused;
// nothing is written until both are typed again. Without a stress history the page shows its
// stored rows as it opens each time (with one, the first opening computes them).
TEST_F(SoloFolgenUnterX, WheelsTwoScEmptiedOneRefused) {
    std::filesystem::remove(inst.projekt() / "katzwege");
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {4, 41}, {"SmWert(5)", "SmWert(7)"},
                                   {"SmWert(8)", "abc"}, {"Kranschiene", "Katzschiene"},
                                   common::messagetextlesen(15), stressgeschichtefort(), nullptr,
                                   true);
}

// Fatigue, structure: the same with two sm boxes.
TEST_F(SoloFolgenUnterX, StructureTwoSmEmptiedOneRefused) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {4, 42}, {"SmWert(1)", "SmWert(2)"},
                                   {"SmWert(3)", "abc"}, {"Mitte", "Schienenlast"},
                                   common::messagetextlesen(15), stressgeschichtefort(), nullptr,
                                   true);
}

// Connection: its cells refused in turn (after the last message the window comes back active
// with the focus in the cell's edit box), Accept by a click, the page opened again: it shows the
// number boxes it showed the first time, with the same values, and no edit box is left behind.
TEST_F(SoloFolgenUnterX, ConnectionOpenedAgainAfterARefusedCellShowsItsBoxes) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    const auto boxen = [] {
        std::map<std::string, std::string> werte;
        for (QLineEdit* feld : common::test::zahlfelder())
            werte[feld->objectName().toStdString()] = feld->text().toStdString();
        return werte;
    };
    öffnen(p, {5, 52});
    const auto erste = boxen();
    ASSERT_FALSE(erste.empty());
    ASSERT_GT(common::test::personzellenkette(p), 0u);
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    öffnen(p, {5, 52});
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(boxen(), erste);
    EXPECT_EQ(common::test::gezeigt<QLineEdit>("textfeld"), nullptr);
}

// Section: flange width, web height and flange thickness refused in turn with each kind of
// text, 0 and -20 below their limit (above 0).
TEST_F(SoloFolgenUnterX, SectionFlangeAndWebRefusedInTurn) {
    project::test::folgeprüfen(haupt, inst.projekt(), {5, 51},
                               {{"Abmessung(0)", "1e39"},
                                {"Abmessung(4)", "abc"},
                                {"Abmessung(1)", "0"},
                                {"Abmessung(0)", "-20"},
                                {"Abmessung(4)", "1e999"},
                                {"Abmessung(1)", "nan"}});
}

// Section: the effective weld's stored "0", its default, only passed through by Tab: no
// message, the value stands and the focus goes on.
TEST_F(SoloFolgenUnterX, SectionStoredEffectiveWeldPassedThrough) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {5, 51});
    QLineEdit* naht = common::test::gezeigt<QLineEdit>("Abmessung(6)");
    ASSERT_NE(naht, nullptr);
    ASSERT_EQ(naht->text(), "0");
    p.vergessen();
    p.klicken(naht);
    p.taste("Tab");
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(naht->text(), "0");
    EXPECT_NE(QApplication::focusWidget(), naht);
}

// The section: the refusal stops the write; the view, which computes the section, names both
// emptied flange dimensions in one message.
TEST_F(SoloFolgenUnterX, SectionTwoEmptiedOneRefused) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {5, 51}, {"Abmessung(0)", "Abmessung(1)"},
                                   {"Abmessung(4)", "nan"}, {"Obergurtbreite", "Obergurtdicke"},
                                   common::messagetextlesen(16), {}, "Ansichtstaste");
}

// A file's lines without their line ends.
std::vector<std::string> zeilen(const std::filesystem::path& datei) {
    std::vector<std::string> z;
    std::istringstream in(test::bytesOf(datei));
    for (std::string zeile; std::getline(in, zeile);)
        z.push_back(zeile.substr(0, zeile.find('\r')));
    return z;
}

// How many of the messages shown hold every one of the texts, in their order.
std::size_t nennende(const std::vector<std::string>& meldungen,
                     std::initializer_list<std::string> texte) {
    return static_cast<std::size_t>(
        std::count_if(meldungen.begin(), meldungen.end(), [&](const std::string& m) {
            std::size_t ab = 0;
            for (const std::string& t : texte) {
                ab = m.find(t, ab);
                if (ab == std::string::npos) return false;
            }
            return true;
        }));
}

// The diaphragm's thickness and dimension emptied (the engine needs neither), a refused text in
// the web height and Accept clicked at once: nothing is written. The view computes the section;
// Accept then stores the page incomplete after one message naming both, its status entry false,
// the web height with its own value; the page stays open and the log gains no line.
TEST_F(SoloFolgenUnterX, SectionDiaphragmEmptiedStoresAnIncompletePage) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {5, 51});
    const auto vorher = project::test::projektdateien(inst.projekt());
    const std::string log = test::bytesOf(inst.projekt() / "sample.log");
    for (const char* name : {"Abmessung(8)", "Abmessung(15)"}) {
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        ASSERT_NE(feld, nullptr) << name;
        ASSERT_FALSE(feld->text().isEmpty()) << name;
        project::test::personleeren(p, feld);
    }
    QLineEdit* steg = common::test::gezeigt<QLineEdit>("Abmessung(4)");
    ASSERT_NE(steg, nullptr);
    const QString eigen = steg->text();
    p.klicken(steg);
    p.allesmarkieren();
    p.vergessen();
    p.tippen("abc");
    p.klicken(project::test::übernahmetaste(haupt));
    EXPECT_FALSE(p.meldungen().empty());
    EXPECT_EQ(steg->text(), eigen);
    common::test::dateiengleich(project::test::projektdateien(inst.projekt()), vorher);

    // The engine of the build, the sheet on a recorder in place of the printer.
    std::filesystem::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    common::druckersetzen(std::make_unique<platform::RecorderOutput>());
    p.vergessen();
    // No window is active after the message box: a click into a box first.
    p.klicken(steg);
    p.klicken(haupt.Ansichtstaste);
    // The preview the sheet brings up closed, as by its close box.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->objectName() == QLatin1String("form5") && fenster->isVisible())
            fenster->close();
    p.klicken(steg);
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    common::druckersetzen(nullptr);
    EXPECT_EQ(nennende(p.meldungen(), {common::messagetextlesen(16), "Dicke", "Shmass"}), 1u)
        << (p.meldungen().empty() ? std::string("none") : p.meldungen().front());
    const auto fertig = zeilen(inst.projekt() / "fertig");
    ASSERT_EQ(fertig.size(), 11u);
    EXPECT_EQ(fertig[5], "#FALSE#");
    const auto girder = zeilen(inst.projekt() / "Girder");
    ASSERT_GT(girder.size(), 6u);
    EXPECT_EQ(girder[6], eigen.toStdString());  // the web height after code, angle, BO to BU, TU
    EXPECT_NE(test::bytesOf(inst.projekt() / "Girder"), vorher.at("Girder"));
    EXPECT_TRUE(haupt.Frame_Übernahme->isVisible());
    EXPECT_TRUE(steg->isVisible());
    EXPECT_EQ(test::bytesOf(inst.projekt() / "sample.log"), log);
}

// Two required boxes of a wheel page emptied, a refused text typed into a third and Accept
// clicked at once: nothing is written and the box shows its own value. Accept again: the page's
// one message for what is missing (message 65, or message 2 naming the first missing value of a
// trolley) and still nothing written.
void radleerfolge(EProjekt& haupt, const std::filesystem::path& projekt, const Tasten& tasten,
                  std::array<const char*, 2> leer, project::test::Abweisung abgewiesen,
                  const std::function<std::string()>& meldung) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    haupt.show();
    for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    const auto vorher = project::test::projektdateien(projekt);
    for (const char* name : leer) {
        QLineEdit* feld = common::test::gezeigt<QLineEdit>(name);
        ASSERT_NE(feld, nullptr) << name;
        ASSERT_FALSE(feld->text().isEmpty()) << name << " holds no value to empty";
        project::test::personleeren(p, feld);
    }
    QLineEdit* feld = common::test::gezeigt<QLineEdit>(abgewiesen.feld);
    ASSERT_NE(feld, nullptr) << abgewiesen.feld;
    const QString eigen = feld->text();
    p.klicken(feld);
    if (QApplication::focusWidget() != feld) p.klicken(feld);
    p.allesmarkieren();
    p.vergessen();
    p.tippen(abgewiesen.eingabe);
    p.klicken(project::test::übernahmetaste(haupt));
    EXPECT_FALSE(p.meldungen().empty()) << abgewiesen.feld << " " << abgewiesen.eingabe;
    EXPECT_EQ(feld->text(), eigen);
    common::test::dateiengleich(project::test::projektdateien(projekt), vorher);
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{meldung()});
    common::test::dateiengleich(project::test::projektdateien(projekt), vorher);
}

// Crane wheel on a rail: r3 and W emptied, the wheel hardness refused.
TEST_F(SoloFolgenUnterX, CraneWheelTwoEmptiedOneRefused) {
    radleerfolge(haupt, inst.projekt(), {1, 12}, {"Abmessung(2)", "Abmessung(3)"},
                 {"Abmessung(6)", "1e999"}, [] { return common::messagetextlesen(65); });
}

// Trolley wheels, line contact: the first set's W and r3w emptied, its hardness refused; the
// first missing value named after the trolley's name.
TEST_F(SoloFolgenUnterX, TrolleyWheelsTwoEmptiedOneRefused) {
    radleerfolge(haupt, inst.projekt(), {1, 13}, {"Abmessung(23)", "Abmessung(25)"},
                 {"Abmessung(46)", "nan"}, [] {
                     const QLabel* katze = common::test::gezeigt<QLabel>("LabelKatzname(0)");
                     return common::messagetextlesen(2) + " " +
                            (katze ? katze->text().toStdString() : "?") + " (W)";
                 });
}

// The connection's two count boxes on the sample (n = 3, m = 2), each without a window manager
// and with one that gives the window back after each answered box.
class SoloAnschlussUnterX : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.laden()); }

    test::Soloinstallation inst;
    EProjekt haupt;
};

// The count m's refused texts left by Tab and standing at Accept (project/tests/Paarzahlprobe.h).
TEST_P(SoloAnschlussUnterX, SecondColumnCountLeaveAndAcceptRefuseAlike) {
    project::test::mzahlprüfen(haupt, inst.projekt(), {5, 52}, GetParam());
}

// n lowered to 1 below m = 2: neither box is held, Accept refuses the pair, and n mended writes
// what an unchanged Accept writes.
TEST_P(SoloAnschlussUnterX, CountsMendedInNAfterNLoweredBelowM) {
    project::test::paarmitnmendenprüfen(haupt, inst.projekt(), {5, 52}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Weisen, SoloAnschlussUnterX, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "MitFenstermanager" : "OhneFenstermanager");
});

// Mended in m instead: n = 1, m = 1 stored as 1 + 1 / 100.
TEST_F(SoloFolgenUnterX, ConnectionCountsMendedInMAfterNLoweredBelowM) {
    project::test::paarmitmmendenprüfen(haupt, inst.projekt(), {5, 52}, "KtAnschluss", "1.01");
}

class SoloPersonUnterX : public ::testing::TestWithParam<Tasten> {};

TEST_P(SoloPersonUnterX, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    // With a stored stress history the wheel page's first sm box entered gives it up, and the
    // page's next opening shows the stored sc values as read back (0.9795 for 0.97950) and
    // writes them so at its start: the same values, but not the bytes the unchanged Accept
    // wrote. The wheels are met here without one (WheelScalingBoxesWithAStressHistory meets
    // them with it).
    if (GetParam() == Tasten{4, 41}) std::filesystem::remove(inst.projekt() / "katzwege");
    // The stress history goes when an sm box is first entered, in the unchanged Accept as well.
    project::test::personprüfen(haupt, inst.projekt(), GetParam(), true, stressgeschichtefort());
}

INSTANTIATE_TEST_SUITE_P(Tabs, SoloPersonUnterX, ::testing::ValuesIn(test::zahlfeldtabs),
                         [](const auto& info) { return project::test::tabname(info.param); });

// The section page and the wheel pages on the other samples, each with boxes the sample project
// does not show: the rolled profile of the suspension crane, the two-cell section and the angle
// trolley's own rail, the suspension crane's guide rollers, a box section with a cantilever.
struct Probenseite {
    const char* projekt;
    Tasten tasten;
};

class SoloSeitenUnterX : public ::testing::TestWithParam<Probenseite> {};

TEST_P(SoloSeitenUnterX, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Soloinstallation inst(GetParam().projekt);
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    // The rolled profile's frame lies over the rail's frame: a box under it, shown but covered,
    // is no box a person can click.
    const auto unverdeckt = [](QLineEdit* feld) {
        return QApplication::widgetAt(feld->mapToGlobal(feld->rect().center())) == feld;
    };
    project::test::personlauf(haupt, inst.projekt(), GetParam().tasten, stressgeschichtefort(),
                              [&](Person& p, bool maus) -> QLineEdit* {
                                  std::vector<QLineEdit*> felder;
                                  for (QLineEdit* feld : common::test::zahlfelder())
                                      if (unverdeckt(feld)) felder.push_back(feld);
                                  if (!maus) std::reverse(felder.begin(), felder.end());
                                  EXPECT_GT(common::test::personkette(p, felder), 0u);
                                  return felder.empty() ? nullptr : felder.back();
                              });
}

INSTANTIATE_TEST_SUITE_P(Proben, SoloSeitenUnterX,
                         ::testing::Values(Probenseite{"Hängekran", {5, 51}},
                                           Probenseite{"Winkelkatzkran", {5, 51}},
                                           Probenseite{"Hängekran Kragarm", {5, 51}},
                                           Probenseite{"Hängekran", {1, 12}},
                                           Probenseite{"Winkelkatzkran", {1, 12}},
                                           Probenseite{"Winkelkatzkran", {1, 13}}),
                         [](const auto& info) {
                             std::string name = info.param.projekt;
                             for (auto [von, nach] : {std::pair{"ä", "ae"}, std::pair{" ", ""}})
                                 for (std::size_t i; (i = name.find(von)) != std::string::npos;)
                                     name.replace(i, std::string(von).size(), nach);
                             return name + "_" + project::test::tabname(info.param.tasten);
                         });

// Fatigue, structure: γmf is chosen by the access and hazard lists. A person who types into
// its box is told so once a visit (not for each key), and the box keeps its value.
TEST_F(SoloFolgenUnterX, TypingIntoGammaMfSaysWhereItIsChosen) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.fensterzurückgeben(true);
    öffnen(p, {4, 42});
    auto* gammamf = common::test::gezeigt<QLineEdit>("gammamfwert");
    ASSERT_NE(gammamf, nullptr);
    const QString vorher = gammamf->text();
    const std::vector<std::string> gesagt{common::messagetextlesen(351)};
    for (const char* eingabe : {"1e39", "-99999"}) {
        SCOPED_TRACE(eingabe);
        p.vergessen();
        p.klicken(gammamf);
        ASSERT_EQ(QApplication::focusWidget(), gammamf);
        p.tippen(eingabe);
        p.tippen(eingabe);
        p.abwarten();
        EXPECT_EQ(p.meldungen(), gesagt);
        EXPECT_EQ(gammamf->text(), vorher);
        p.taste("Tab");
        p.abwarten();
    }
}

// A project without its weld-detail file and stress history, as a new one, takes the rules
// folder's default: the copy written into the project and the page's footer name the person and
// today, not the default's editor.
TEST_F(SoloFolgenUnterX, TheWeldDetailsTakenFromTheRulesNameThePerson) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const std::filesystem::path naht = inst.projekt() / "Ermüdungsnahtdaten";
    std::filesystem::remove(naht);
    std::filesystem::remove(inst.projekt() / "katzwege");
    Person p;
    öffnen(p, {4, 42});
    p.abwarten();
    EXPECT_EQ(haupt.namebearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(haupt.Datum->text().toStdString(), common::datumanzeige(common::heute()));
    std::ifstream kopie(naht);
    std::string bearbeiter, datum;
    std::getline(kopie, bearbeiter);
    std::getline(kopie, datum);
    EXPECT_NE(bearbeiter.find("Meier"), std::string::npos) << bearbeiter;
    EXPECT_EQ(core::entferneleerzeichen(datum).substr(0, 10), common::heute());
}

}  // namespace
}  // namespace torvel::solo
