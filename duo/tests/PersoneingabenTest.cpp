// Every number box of every tab of TorvelDuo on the sample Zweiträger, met by a person at a real
// X server: refused texts in one box after another leave each with its own value, and Accept by
// a click or from the keyboard then writes the project's files as an unchanged Accept did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "common/Systemformat.h"
#include "duo/files/Stabdateien.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duofolgen.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/Grid.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Antriebsseite.h"
#include "project/tests/Paarzahlprobe.h"
#include "project/tests/Personfolge.h"

namespace torvel::duo {
namespace {

using Tasten = std::vector<int16_t>;
using common::test::gezeigt;
using common::test::personeingeben;
using common::test::wertform;
using platform::test::Person;
using project::test::stressgeschichtefort;
using test::DuoFolgenUnterX;

// A box of the shown page by its name.
QLineEdit* box(const char* name) {
    QLineEdit* b = gezeigt<QLineEdit>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// The tab opened by clicks, the texts typed into the boxes named in turn, each left by Tab: each
// brings a message and leaves its box with the value it showed; Accept then keeps the files
// named as they were but their head (editor and date).
void folgeprüfen(ZProjekt& haupt, const std::filesystem::path& projekt, const Tasten& tasten,
                 std::initializer_list<project::test::Abweisung> folge,
                 std::initializer_list<const char*> dateien) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    std::map<std::string, std::string> vorher;
    for (const char* d : dateien) vorher[d] = test::ohnekopf(test::bytesOf(projekt / d));
    Person p;
    p.antworten(stressgeschichtefort());
    haupt.show();
    for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    std::map<QLineEdit*, std::string> werte;
    for (const project::test::Abweisung& a : folge) {
        QLineEdit* b = box(a.feld);
        if (!b) return;
        if (!werte.count(b)) werte[b] = wertform(b->text());
        p.vergessen();
        personeingeben(p, b, a.eingabe);
        EXPECT_FALSE(p.meldungen().empty()) << a.feld << " " << a.eingabe;
        for (const auto& [feld, wert] : werte)
            EXPECT_EQ(wertform(feld->text()), wert)
                << feld->objectName().toStdString() << " after " << a.feld << " " << a.eingabe;
    }
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    for (const char* d : dateien)
        EXPECT_EQ(test::ohnekopf(test::bytesOf(projekt / d)), vorher[d]) << d;
}

// Crane data: R, Spiel, H and P2 refused in turn; the end carriage stays in the project.
TEST_F(DuoFolgenUnterX, CraneDataRSpielHAndP2) {
    folgeprüfen(haupt, inst.projekt(), {2},
                {{"Krandaten(0)", "abc"},
                 {"Krandaten(3)", "1e999"},
                 {"Krandaten(2)", "nan"},
                 {"Krandaten(5)", "abc"}},
                {"Krandaten"});
}

// Drives and buffers: the crane's centre of gravity (Schwerp.) refused after a buffer value.
TEST_F(DuoFolgenUnterX, DrivesSchwerpunktAfterABufferValue) {
    folgeprüfen(haupt, inst.projekt(), {1, 11},
                {{"Antriebsdaten(24)", "1e999"},
                 {"Antriebsdaten(12)", "abc"},
                 {"Antriebsdaten(24)", "nan"}},
                {"Antriebsdaten"});
}

// Fatigue, structure: two sm boxes refused in turn (the stress history's question answered
// yes, as the whole-tab test does); Accept keeps the weld-detail file.
TEST_F(DuoFolgenUnterX, StructureTwoSmBoxes) {
    folgeprüfen(haupt, inst.projekt(), {4, 42}, {{"SmWert(1)", "1e999"}, {"SmWert(2)", "abc"}},
                {"Ermüdungsnahtdaten"});
}

// Two required crane-data boxes emptied and P2 refused: the refusal stops the write, the next
// Accept names both emptied boxes in one message 15 and writes nothing either; with both typed
// again Accept from the keyboard writes what an unchanged Accept writes.
void kranleerfolge(ZProjekt& haupt, const std::filesystem::path& projekt,
                   std::array<const char*, 2> leer, std::array<std::string, 2> namen) {
    project::test::leerfolgeprüfen(haupt, projekt, {2}, leer, {"Krandaten(5)", "abc"},
                                   std::move(namen), common::messagetextlesen(15), {}, nullptr,
                                   true);
}

TEST_F(DuoFolgenUnterX, CraneDataTwoEmptiedOneRefused) {
    kranleerfolge(haupt, inst.projekt(), {"Krandaten(2)", "Krandaten(3)"}, {"H", "Spiel"});
}

// With the wheel base R emptied the refused Accept leaves the end carriage chosen, so that R and
// Spiel typed again are all the Accept from the keyboard needs.
TEST_F(DuoFolgenUnterX, CraneDataWheelBaseEmptiedKeepsTheEndCarriage) {
    kranleerfolge(haupt, inst.projekt(), {"Krandaten(0)", "Krandaten(3)"}, {"R", "Spiel"});
}

// "asymm" ticked and R1 left empty: the refused Accept names R1 alone, leaves the asymmetry
// ticked with R1 shown and gives R1 the focus; unticked again, Accept from the keyboard writes
// what an unchanged Accept writes.
TEST_F(DuoFolgenUnterX, CraneDataAsymmetryWithoutR1StaysTicked) {
    QCheckBox* asymm = haupt.krandatenseite().AsymKT;
    // A click on the box itself: the check box is wider than its caption.
    const auto umschalten = [asymm](Person& p) { p.klicken(asymm, {8, asymm->height() / 2}); };
    project::test::abweisungprüfen(haupt, inst.projekt(), {2}, umschalten,
                                   common::messagetextlesen(15) + " R1", "Krandaten(1)", umschalten,
                                   "Krandaten(5)");
}

// A single mass with a description alone: its girder counts 0, message 70 names the row and
// nothing is written, the status entry included; the cell editor opens over the girder cell.
TEST_F(DuoFolgenUnterX, CraneDataMassRowWithoutGirderOpensItsCell) {
    platform::Grid* einzeln = haupt.krandatenseite().Flexgrid[0];
    project::test::massenhaltprüfen(haupt, inst.projekt(), {2}, {einzeln, 1, 1}, "Kabine",
                                    {einzeln, 1, 2}, common::messagetextlesen(70) + " Mp1",
                                    "Krandaten(5)");
}

// Base data: the risk factor and the rail head emptied, the working cycles typed beyond their
// limit of 8000 thousand: the refusal gives the box its own 630 back and writes nothing, the
// next Accept names both emptied boxes in one message 15 and writes nothing either; with both
// typed again Accept from the keyboard writes what an unchanged Accept writes.
TEST_F(DuoFolgenUnterX, BaseDataTwoEmptiedOneBeyondItsLimit) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {0},
                                   {"Basisdatenwert(7)", "Basisdatenwert(8)"},
                                   {"Basisdatenwert(2)", "8001"}, {"Risiko", "Schienenkopf"},
                                   common::messagetextlesen(15), {}, nullptr, true);
}

// Base data stored with their classes: the working cycles and kQ emptied by a person come back
// with message 12 each, each box with its own value; Accept by a click and from the keyboard
// writes what an unchanged Accept writes.
TEST_F(DuoFolgenUnterX, BaseDataClassedValuesComeBackWhenEmptied) {
    project::test::folgeprüfen(haupt, inst.projekt(), {0},
                               {{"Basisdatenwert(2)", ""}, {"Basisdatenwert(3)", ""}});
}

// Drives and buffers: the buffers' masses, which the page does not require. The crane buffer's
// mass emptied, then refused texts in the trolley buffer's and in the emptied box: the emptied
// box stays empty, its own value since it was left so, and the other keeps its 5. Accept leaves
// the page with nothing missing and stores the mass as an empty line, which the drives chapter
// prints as no mass.
TEST_F(DuoFolgenUnterX, DrivesBufferMassEmptiedStaysEmpty) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, {1, 11});
    QLineEdit* kran = box("Antriebsdaten(15)");
    QLineEdit* katze = box("Antriebsdaten(20)");
    ASSERT_TRUE(kran && katze);
    ASSERT_EQ(kran->text(), "10");
    ASSERT_EQ(katze->text(), "5");
    project::test::personleeren(p, kran);
    const std::tuple<QLineEdit*, const char*, QWidget*> folge[] = {{katze, "abc", nullptr},
                                                                   {kran, "1e999", katze},
                                                                   {katze, "0", kran},
                                                                   {kran, "nan", nullptr}};
    for (const auto& [feld, eingabe, weiter] : folge) {
        SCOPED_TRACE(feld->objectName().toStdString() + " " + eingabe);
        p.vergessen();
        EXPECT_TRUE(personeingeben(p, feld, eingabe, weiter));
        EXPECT_FALSE(p.meldungen().empty());
        EXPECT_EQ(kran->text(), "");
        EXPECT_EQ(katze->text(), "5");
    }
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    for (const std::string& m : p.meldungen()) ADD_FAILURE() << m;
    EXPECT_FALSE(haupt.Form3() && haupt.Form3()->isVisible()) << "the page stays open";
    project::Antriebsdaten a;
    ASSERT_TRUE(project::antriebsdatenlesen(inst.projekt() / "Antriebsdaten", a).ok());
    EXPECT_EQ(a.wert[project::Antriebswert::puffergewicht], "");
    EXPECT_EQ(a.wert[project::Antriebswert::katzpuffergewicht], "5");
}

// Drives: the drive's mass and centre of gravity emptied, an emergency braking force refused;
// the Accept that names both writes nothing either, and with both typed again Accept from the
// keyboard writes what an unchanged Accept writes.
TEST_F(DuoFolgenUnterX, DrivesTwoEmptiedOneRefused) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {1, 11},
                                   {"Antriebsdaten(23)", "Antriebsdaten(24)"},
                                   {"Antriebsdaten(10)", "1e999"}, {"Gewicht", "Schwerp."},
                                   common::messagetextlesen(15), {}, nullptr, true);
}

// A fatigue page on the sample: two boxes emptied and a third refused; nothing is written until
// both are typed again.
void ermüdungleerfolge(ZProjekt& haupt, const std::filesystem::path& projekt, const Tasten& tasten,
                       std::array<const char*, 2> leer, project::test::Abweisung abgewiesen,
                       std::array<std::string, 2> namen) {
    project::test::leerfolgeprüfen(haupt, projekt, tasten, leer, abgewiesen, std::move(namen),
                                   common::messagetextlesen(15), stressgeschichtefort(), nullptr,
                                   true);
}

// Wheels: the crane rail's and the trolley rail's sc, then the first trolley's.
TEST_F(DuoFolgenUnterX, WheelsTwoScEmptiedOneRefused) {
    ermüdungleerfolge(haupt, inst.projekt(), {4, 41}, {"SmWert(5)", "SmWert(7)"},
                      {"SmWert(8)", "abc"}, {"Kranschiene", "Katzschiene"});
}

// Structure: sm of "Mitte" and "Schienenlast", then "Kopf".
TEST_F(DuoFolgenUnterX, StructureTwoSmEmptiedOneRefused) {
    ermüdungleerfolge(haupt, inst.projekt(), {4, 42}, {"SmWert(1)", "SmWert(2)"},
                      {"SmWert(3)", "abc"}, {"Mitte", "Schienenlast"});
}

// The section of girder 1: the refusal stops the write; the view, which computes the section,
// names both emptied dimensions in one message.
TEST_F(DuoFolgenUnterX, SectionTwoEmptiedOneRefused) {
    project::test::leerfolgeprüfen(haupt, inst.projekt(), {5, 51}, {"Abmessung(0)", "Abmessung(1)"},
                                   {"Abmessung(4)", "nan"}, {"Obergurtbreite", "Obergurtdicke"},
                                   common::messagetextlesen(16), {}, "Ansichtstaste");
}

// Connection: its number boxes and then its cells (bolt coordinates and bolt table) refused in
// turn; Accept by a click and from the keyboard keeps the files of an unchanged Accept.
TEST_F(DuoFolgenUnterX, ConnectionBoxesAndCells) {
    project::test::personprüfen(haupt, inst.projekt(), {5, 54}, true);
}

// The suspension crane's end-stop bar welded as a box (ts 10, tg 12, H 300, B 200). Its cells
// take any text and Accept checks them: each kind of refused text typed into a cell in turn
// (every cell meets each kind, in turn over the cells) stands there, and Accept by a click and
// then from the keyboard (Shift+Tab from the cell) each show message 2 and leave the project's
// files byte for byte as an unchanged Accept wrote them; the cell's value typed again, the next
// follows. Last, Accept by a click writes them again alike.
TEST(DuoEndstabUnterX, RefusedCellsStandUntilAcceptByAClickOrFromTheKeyboardWhichWritesNothing) {
    test::Duoinstallation inst("HängeZ");
    inst.übergeben("Torvel");
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    ASSERT_TRUE(stabdateischreiben(inst.projekt() / "Endstab", Stabdateiart::Endstab,
                                   {"Torvel",
                                    "17.12.2026",
                                    0,
                                    {"10", "12", "300", "200"},
                                    {10320, 4000, 5000, 1.341723e8, 1.346314e8, 6.5864e7}}));
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    Person p;
    haupt.show();
    for (int16_t taste : {5, 56}) p.klicken(haupt.tastenreihe(taste));
    const std::vector<common::test::Zahlzelle> zellen = common::test::zahlzellen();
    ASSERT_EQ(zellen.size(), 4u);
    const auto text = [](const common::test::Zahlzelle& z) {
        return QString::fromStdString(z.gitter->TextMatrix(z.zeile, z.spalte));
    };
    std::vector<QString> werte;
    for (const common::test::Zahlzelle& z : zellen) werte.push_back(text(z));
    // The unchanged Accept: each cell's value typed again.
    for (std::size_t k = 0; k < zellen.size(); ++k)
        common::test::personzelleeingeben(p, zellen[k], werte[k]);
    QPushButton* übernehmen = project::test::übernahmetaste(haupt);
    p.vergessen();
    common::test::personannehmentaste(p, zellen.back(), übernehmen);
    ASSERT_EQ(p.meldungen(), std::vector<std::string>{});
    const auto gespeichert = project::test::projektdateien(inst.projekt());
    for (int16_t taste : {5, 56}) p.klicken(haupt.tastenreihe(taste));
    const std::string meldung2 = common::messagetextlesen(2);
    // Message 2 shown and nothing written.
    const auto abgewiesen = [&] {
        EXPECT_TRUE(std::any_of(p.meldungen().begin(), p.meldungen().end(),
                                [&](const std::string& m) { return m == meldung2; }))
            << (p.meldungen().empty() ? std::string("no message") : p.meldungen().front());
        common::test::dateiengleich(project::test::projektdateien(inst.projekt()), gespeichert);
    };
    std::size_t schritt = 0;
    for (const char* eingabe : common::test::personeingaben) {
        for (std::size_t k = 0; k < zellen.size(); ++k, ++schritt) {
            // Every cell each kind: the kinds in turn over the cells, shifted by one a round.
            const common::test::Zahlzelle& z =
                zellen[(k + schritt / zellen.size()) % zellen.size()];
            SCOPED_TRACE(std::to_string(z.spalte) + " " + eingabe);
            p.vergessen();
            ASSERT_TRUE(common::test::personzelleeingeben(p, z, eingabe));
            EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
            {
                SCOPED_TRACE("Accept by a click");
                p.klicken(übernehmen);
                abgewiesen();
            }
            {
                SCOPED_TRACE("Accept from the keyboard");
                p.vergessen();
                common::test::personannehmentaste(p, z, übernehmen);
                abgewiesen();
            }
            EXPECT_EQ(text(z), QString::fromLatin1(eingabe)) << "the refused text went";
            // A click on the same cell at once would be a double click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            common::test::personzelleeingeben(p, z, werte[std::size_t(z.spalte)]);
        }
    }
    p.vergessen();
    p.klicken(übernehmen);
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    common::test::dateiengleich(project::test::projektdateien(inst.projekt()), gespeichert);
}

// Crane data: Spiel refused, left by Tab and by Enter, its message closed by Return. The key's
// release comes to Spiel once the window is active again; it is no Enter of Spiel, so the focus
// stays in the box the message named and what the person types goes there.
TEST_F(DuoFolgenUnterX, CraneDataMessageClosedByReturnKeepsTheFocusInSpiel) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.fensterzurückgeben(true);
    p.antworten([](const QString&) { return Person::Antwort{"", false}; });
    öffnen(p, {2});
    QLineEdit* spiel = box("Krandaten(3)");
    QLineEdit* danach = box("Krandaten(4)");
    ASSERT_TRUE(spiel && danach);
    const QString wert = spiel->text(), nächster = danach->text();
    for (const char* verlassen : {"Tab", "Return"}) {
        SCOPED_TRACE(verlassen);
        p.vergessen();
        p.klicken(spiel);
        p.allesmarkieren();
        p.tippen("abc");
        p.taste(verlassen);
        ASSERT_EQ(p.meldungen().size(), 1u);
        EXPECT_EQ(spiel->text(), wert);
        ASSERT_EQ(QApplication::focusWidget(), spiel);
        p.allesmarkieren();
        p.tippen("25");
        EXPECT_EQ(spiel->text(), "25");
        EXPECT_EQ(danach->text(), nächster);
        p.allesmarkieren();
        p.tippen(wert);
    }
}

// One page each, on a server of its own; each without a window manager and with one that
// gives the window back after each answered box.
class DuoSeitenUnterX : public ::testing::TestWithParam<bool> {};

// The section of girder 1 (the sample's code 11): flange width, the box with a range up to 100
// (Abmessung(15)) and the web height refused in turn with every kind of text: no number, not
// finite, 1e39 (finite as a double, no single value), 0 and below, and beyond the range; each
// box shows its own value after its message. Accept by a click and from the keyboard writes
// byte for byte what an Accept without the refused typing writes.
TEST_P(DuoSeitenUnterX, SectionBoxesRefusedInTurn) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::folgeprüfen(haupt, inst.projekt(), {5, 51},
                               {{"Abmessung(0)", "1e39"},
                                {"Abmessung(15)", "100"},
                                {"Abmessung(4)", "abc"},
                                {"Abmessung(0)", "0"},
                                {"Abmessung(15)", "1e999"},
                                {"Abmessung(4)", "nan"},
                                {"Abmessung(0)", "-20"},
                                {"Abmessung(15)", "-1"},
                                {"Abmessung(4)", "1e39"},
                                {"Abmessung(15)", "1e39"},
                                {"Abmessung(0)", "1e999"}},
                               {}, GetParam());
}

// The two-column sample (n = 4, m = 3) opened for a sequence over its connection's counts
// (project/tests/Paarzahlprobe.h).
void zweizellerprüfen(const std::function<void(ZProjekt&, const std::filesystem::path&)>& folge) {
    test::Duoinstallation inst("Zweizeller");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    folge(haupt, inst.projekt());
}

// The count m of the second bolt column: its refused texts left by Tab and standing at Accept.
TEST_P(DuoSeitenUnterX, ConnectionSecondColumnCountLeaveAndAcceptRefuseAlike) {
    zweizellerprüfen([this](ZProjekt& haupt, const std::filesystem::path& projekt) {
        project::test::mzahlprüfen(haupt, projekt, {5, 54}, GetParam());
    });
}

// n lowered to 2 below m = 3: neither box is held, Accept refuses the pair, and n mended
// writes what an unchanged Accept writes.
TEST_P(DuoSeitenUnterX, ConnectionCountsMendedInNAfterNLoweredBelowM) {
    zweizellerprüfen([this](ZProjekt& haupt, const std::filesystem::path& projekt) {
        project::test::paarmitnmendenprüfen(haupt, projekt, {5, 54}, GetParam());
    });
}

// Mended in m instead: n = 2, m = 2 stored in girder 2's file as 2 + 2 / 100.
TEST_F(DuoFolgenUnterX, ConnectionCountsMendedInMAfterNLoweredBelowM) {
    zweizellerprüfen([](ZProjekt& haupt, const std::filesystem::path& projekt) {
        project::test::paarmitmmendenprüfen(haupt, projekt, {5, 54}, "KtAnschluss2", "2.02");
    });
}

INSTANTIATE_TEST_SUITE_P(Weisen, DuoSeitenUnterX, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "MitFenstermanager" : "OhneFenstermanager");
});

// A section form of a sample project and the rail position whose list offers it (0, the
// position the tab opens with, over the web; 1 middle of the top flange; 2 over half an
// H-profile).
struct Regelform {
    const char* projekt;
    std::size_t schienenort;
    int16_t code;
};

// The optimisation rule panel of a section form, opened by tab 3 (from the crane data, so that
// a run's results go), the rail position clicked and the form chosen from its list.
class DuoOptimumUnterX : public ::testing::TestWithParam<Regelform> {
  protected:
    void SetUp() override {
        inst.übergeben("Torvel");
        ASSERT_TRUE(haupt.laden());
        haupt.show();
    }
    Optimierungsseite& seite() { return haupt.optimierungsseite(); }
    // With `ohnedateien` the form's optimiser files go first, so that "Übernahme" must write
    // them again.
    void öffnen(Person& p, bool ohnedateien) {
        const std::filesystem::path opt = inst.projekt() / "optimierung";
        const int16_t code = GetParam().code;
        if (ohnedateien) {
            std::filesystem::remove(project::regelwertepfad(opt, code));
            std::filesystem::remove(project::regelwstwertepfad(opt, code));
        }
        p.klicken(haupt.tastenreihe(2));
        p.klicken(haupt.tastenreihe(3));
        if (GetParam().schienenort != 0)
            p.klicken(seite().SchienenortOption[GetParam().schienenort]);
        QComboBox* formen = seite().Querschnitt_Regeln;
        ASSERT_TRUE(p.wählen(formen, formen->findData(code)));
        ASSERT_TRUE(seite().Regelspeichercommand->isVisible());
    }
    std::map<std::string, std::string> dateien() const {
        return project::test::projektdateien(inst.projekt());
    }

    test::Duoinstallation inst{GetParam().projekt};
    ZProjekt haupt;
};

// The refused texts typed into the panel's boxes one after another leave each with its own
// value, and "Übernahme" by a click or from the keyboard writes the rule files as a panel
// without the refused typing did.
TEST_P(DuoOptimumUnterX, RefusedEntriesLeaveThePanelsBoxesAndRuleFilesAsTheyWere) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    project::test::personseitenlauf(
        [this](Person& p) { öffnen(p, true); }, [this] { return seite().Regelspeichercommand; },
        [this] { return dateien(); }, {}, project::test::personketten());
    // The Accept without refused typing wrote them, so that the walk compared written files.
    const int16_t code = GetParam().code;
    EXPECT_TRUE(std::filesystem::exists(inst.projekt() / ("QuRegel." + std::to_string(code))));
    EXPECT_TRUE(
        std::filesystem::exists(project::regelwertepfad(inst.projekt() / "optimierung", code)));
}

const auto formname = [](const auto& info) { return "Code" + std::to_string(info.param.code); };

// One form of each layout of number boxes the panel takes; the forms in brackets show the same
// boxes (stiffener heights STwert by the stiffeners St1 to St4 the form has; over the web
// festwert 10 and AMassG(2), in the middle of the top flange the transverse stiffener spacing
// instead; over half an H-profile no angle festwert 0; forms below 10 the suspension crane's
// festwert 11, neither rail boxes nor Zwischenbiegung). Form 15 the sample keeps optimiser files
// for; form 12's rule file a refused "Übernahme" once wrote with empty lines.
INSTANTIATE_TEST_SUITE_P(Formen, DuoOptimumUnterX,
                         ::testing::Values(Regelform{"Zweiträger", 0, 11},
                                           Regelform{"Zweiträger", 0, 12},  // (16)
                                           Regelform{"Zweiträger", 0, 17},  // (13)
                                           Regelform{"Zweiträger", 0, 18},  // (14)
                                           Regelform{"Zweiträger", 0, 15},  // (19)
                                           Regelform{"Zweiträger", 1, 36},  // (31)
                                           Regelform{"Zweiträger", 1, 33},  // (37)
                                           Regelform{"Zweiträger", 1, 39},  // (35)
                                           Regelform{"Zweiträger", 2, 111},
                                           Regelform{"Zweiträger", 2, 116},  // (112)
                                           Regelform{"Zweiträger", 2, 113},  // (117)
                                           Regelform{"Zweiträger", 2, 118},  // (114)
                                           Regelform{"Zweiträger", 2, 115},  // (119)
                                           Regelform{"HängeZ", 0, 1},        // (6)
                                           Regelform{"HängeZ", 0, 3},        // (2)
                                           Regelform{"HängeZ", 0, 5}),       // (4)
                         formname);

// The weld sizes on the panel of forms 15 and 12.
class DuoNahtmassUnterX : public DuoOptimumUnterX {};

// A weld size the panel requires emptied, after a refused text in another weld size:
// "Übernahme" names it and writes no file, the form's rule set QuRegel among them.
TEST_P(DuoNahtmassUnterX, AnEmptiedWeldSizeStopsEveryFile) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    öffnen(p, false);
    const auto vorher = dateien();
    QLineEdit* naht = box("AMassG(0)");
    QLineEdit* andere = box("AMassG(1)");
    ASSERT_TRUE(naht && andere);
    const QString eigen = andere->text();
    p.vergessen();
    personeingeben(p, andere, "abc");
    EXPECT_FALSE(p.meldungen().empty());
    EXPECT_EQ(andere->text(), eigen);
    project::test::personleeren(p, naht);
    p.vergessen();
    p.klicken(seite().Regelspeichercommand);
    const std::string name = haupt.control<QLabel>("NahtLabel", 0)->text().toStdString();
    EXPECT_TRUE(
        std::any_of(p.meldungen().begin(), p.meldungen().end(),
                    [&](const std::string& m) { return m.find(name) != std::string::npos; }))
        << "no message names " << name;
    common::test::dateiengleich(dateien(), vorher);
    EXPECT_TRUE(seite().Regelspeichercommand->isVisible()) << "the panel closed";
}

INSTANTIATE_TEST_SUITE_P(Formen, DuoNahtmassUnterX,
                         ::testing::Values(Regelform{"Zweiträger", 0, 15},
                                           Regelform{"Zweiträger", 0, 12}),
                         formname);

// A tab of a sample project, by the presses that open it.
struct Projekttab {
    const char* projekt;
    const char* kurzname;  // the project in the test's name
    Tasten tasten;
    bool zellen = false;  // its number cells refused too
};

class DuoPersonUnterX : public ::testing::TestWithParam<Projekttab> {};

TEST_P(DuoPersonUnterX, RefusedEntriesLeaveEveryBoxAndFileAsItWas) {
    test::Duoinstallation inst(GetParam().projekt);
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    // The stress history goes when an sm box is first entered, in the unchanged Accept as well.
    project::test::personprüfen(haupt, inst.projekt(), GetParam().tasten, GetParam().zellen,
                                stressgeschichtefort());
}

std::vector<Projekttab> zweiträgertabs() {
    std::vector<Projekttab> tabs;
    for (const Tasten& t : test::zahlfeldtabs) tabs.push_back({"Zweiträger", "", t});
    return tabs;
}

std::string projekttabname(const Projekttab& t) {
    return t.kurzname + project::test::tabname(t.tasten);
}

INSTANTIATE_TEST_SUITE_P(Tabs, DuoPersonUnterX, ::testing::ValuesIn(zweiträgertabs()),
                         [](const auto& info) { return projekttabname(info.param); });

// The tabs whose boxes follow the crane type: crane data and drives of the crane on eight wheels
// (a second wheel base, "8 Antr", a drive's centre of gravity below zero) and of the suspension
// crane (its cantilevers); the coupling of the eight-wheel crane's end carriages, cells only.
INSTANTIATE_TEST_SUITE_P(Kranarten, DuoPersonUnterX,
                         ::testing::Values(Projekttab{"Zweiträger8", "Achtrad", {2}},
                                           Projekttab{"Zweiträger8", "Achtrad", {1, 11}},
                                           Projekttab{"Zweiträger8", "Achtrad", {5, 55}, true},
                                           Projekttab{"HängeZ", "Haenge", {2}},
                                           Projekttab{"HängeZ", "Haenge", {1, 11}}),
                         [](const auto& info) { return projekttabname(info.param); });

// What the tabs above leave unmet: the number cells of the crane data and of girder 2's
// connection, and the boxes and cells of the other samples' own pages (the suspension crane's
// section with its partial factor, its connection and wheels, the two-cell section, the guide
// rollers and their sc).
INSTANTIATE_TEST_SUITE_P(Proben, DuoPersonUnterX,
                         ::testing::Values(Projekttab{"Zweiträger", "Zellen", {2}, true},
                                           Projekttab{"Zweiträger", "Zellen", {5, 52}, true},
                                           Projekttab{"HängeZ", "Haenge", {5, 51}},
                                           Projekttab{"HängeZ", "Haenge", {5, 52}, true},
                                           Projekttab{"HängeZ", "Haenge", {1, 12}},
                                           Projekttab{"HängeZ", "Haenge", {1, 13}},
                                           Projekttab{"Zweizeller", "Zweizeller", {5, 51}},
                                           Projekttab{"Zweiträger Rollen", "Rollen", {1, 12}},
                                           Projekttab{"Zweiträger Rollen", "Rollen", {4, 41}}),
                         [](const auto& info) { return projekttabname(info.param); });

// The texts of a list's entries.
std::vector<std::string> einträge(const QComboBox* liste) {
    std::vector<std::string> t;
    for (int i = 0; i < liste->count(); ++i) t.push_back(liste->itemText(i).toStdString());
    return t;
}

// The crane-wheel page's material: a Kranrad that names a cast iron under the kind "Stahl"
// opens with "Gusseisen" and the cast iron chosen; each kind's list holds its own grades only;
// a steel chosen after a click on "Stahl" is written with the kind 0 and its place in the
// whole wheel-material file, as the page wrote it before the lists were split.
TEST_F(DuoFolgenUnterX, TheWheelGradeDecidesTheMaterialKind) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const std::filesystem::path kranrad = inst.projekt() / "Kranrad";
    const std::string beispiel = test::bytesOf(kranrad);
    // Lines 8 (wheel hardness), 14 (kind), 15 (place in the file) and 17 (grade).
    const auto mit = [&beispiel](const std::string& härte, const std::string& art,
                                 const std::string& platz, const std::string& sorte) {
        std::vector<std::string> z;
        for (std::size_t a = 0, e; (e = beispiel.find("\r\n", a)) != std::string::npos; a = e + 2)
            z.push_back(beispiel.substr(a, e - a));
        z.at(7) = härte;
        z.at(13) = art;
        z.at(14) = platz;
        z.at(16) = sorte;
        std::string text;
        for (const std::string& zeile : z) text += zeile + "\r\n";
        return text;
    };
    test::writeBytes(kranrad, mit("220", "0", "0", "EN-GJS-600-3 Gusseisen"));
    Person p;
    öffnen(p, {1, 12});
    auto* stahl = gezeigt<QRadioButton>("WstOption(0)");
    auto* guss = gezeigt<QRadioButton>("WstOption(1)");
    auto* liste = gezeigt<QComboBox>("QuMatCombo(0)");
    ASSERT_TRUE(stahl && guss && liste);
    EXPECT_TRUE(guss->isChecked());
    EXPECT_EQ(liste->currentText().toStdString(), "EN-GJS-600-3 Gusseisen");
    EXPECT_EQ(einträge(liste),
              (std::vector<std::string>{"EN-GJS-600-3 Gusseisen", "EN-GJS-700-2 Gusseisen"}));
    EXPECT_EQ(box("Abmessung(6)")->text().toStdString(), "220");

    // On the option's circle: a click beyond its caption's end misses the option.
    p.klicken(stahl, {8, stahl->height() / 2});
    EXPECT_TRUE(stahl->isChecked());
    EXPECT_EQ(einträge(liste),
              (std::vector<std::string>{"C45E 1.1191 vergütet", "42CrMo4 1.7225 vergütet",
                                        "33NiCrMoV14-5 vergütet"}));
    EXPECT_EQ(liste->currentIndex(), -1);
    ASSERT_TRUE(p.wählen(liste, 1));
    EXPECT_EQ(box("Abmessung(6)")->text().toStdString(), "300");
    p.vergessen();
    p.klicken(project::test::übernahmetaste(haupt));
    p.abwarten();
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
    std::string erwartet = mit("300", "0", "3", "42CrMo4 1.7225 vergütet");
    const auto datum = erwartet.find("\r\n") + 2;
    erwartet.replace(datum, erwartet.find("\r\n", datum) - datum, common::heute());
    EXPECT_EQ(test::bytesOf(kranrad), erwartet);
}

// The pages with number boxes and cells, a refused box and a refused cell by turns: the crane
// data, girder 1's connection of the double-girder crane, of the suspension crane (one box, one
// grid) and of the two-cell girder (three grids), where a refused cell of the second bolt rows
// once let the count m lose its focus at its first key.
class DuoFeldzellenUnterX : public ::testing::TestWithParam<Projekttab> {};

TEST_P(DuoFeldzellenUnterX, BoxesAndCellsRefusedByTurnsLeaveEveryFileAsItWas) {
    test::Duoinstallation inst(GetParam().projekt);
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::personlauf(haupt, inst.projekt(), GetParam().tasten, stressgeschichtefort(),
                              project::test::personfeldzellenkette, true);
}

INSTANTIATE_TEST_SUITE_P(Paare, DuoFeldzellenUnterX,
                         ::testing::Values(Projekttab{"Zweiträger", "", {2}},
                                           Projekttab{"Zweiträger", "", {5, 52}},
                                           Projekttab{"HängeZ", "Haenge", {5, 52}},
                                           Projekttab{"Zweizeller", "Zweizeller", {5, 52}}),
                         [](const auto& info) { return projekttabname(info.param); });

}  // namespace
}  // namespace torvel::duo
