// TorvelDuo's base-data, drives and crane-data tabs on the sample Zweiträger met
// by a person at a real X server: a value beyond a box's limits is refused with a message that
// names the box as the tab labels it and the range the box takes, and the focus stays in that
// box. Refusals in three boxes in turn, then Accept by a click and from the keyboard, leave the
// project's files byte for byte as an unchanged Accept writes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duofolgen.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Personfolge.h"

namespace torvel::duo {
namespace {

using common::test::gezeigt;
using common::test::personeingeben;
using platform::test::Person;
using test::DuoFolgenUnterX;

struct Bereichsfall {
    const char* name;  // in the test's name
    std::vector<int16_t> tasten;
    const char* feld;
    const char* eingabe;
    const char* bereich;  // after the text of message 2
};

class DuoBereichsmeldungenUnterX : public ::testing::TestWithParam<Bereichsfall> {};

TEST_P(DuoBereichsmeldungenUnterX, ARefusalNamesTheBoxAndItsRangeAndKeepsTheFocus) {
    const Bereichsfall& f = GetParam();
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::bereichsmeldungprüfen(haupt, f.tasten, f.feld, f.eingabe, f.bereich);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, DuoBereichsmeldungenUnterX,
    ::testing::Values(
        Bereichsfall{"Spannweite", {0}, "Basisdatenwert(1)", "60000", "Spannweite: ≤ 50000 mm"},
        Bereichsfall{
            "Tragfaehigkeit", {0}, "Basisdatenwert(0)", "1000000", "Tragfähigkeit: ≤ 20000 kN"},
        Bereichsfall{
            "StatPruefast", {0}, "Basisdatenwert(10)", "200", "Stat. Prüflast: 125 … 150 %"},
        Bereichsfall{"DynPruefast", {0}, "Basisdatenwert(11)", "160", "Dyn. Prüflast: 110 … 150 %"},
        Bereichsfall{"Notbremse", {1, 11}, "Antriebsdaten(11)", "-5", "Not-Bremskräfte Katze: ≥ 0"},
        Bereichsfall{"KatzeV", {1, 11}, "Antriebsdaten(5)", "-5", "Katze V: ≥ 0"},
        Bereichsfall{
            "Sekundaerflansch", {5, 51}, "Abmessung(15)", "100", "SekFlbreite: ≥ 0, < 100 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// A wheel base below its end carriage's range: Accept names the box R with the range the
// record allows and the record, and puts the focus into R; nothing is written.
TEST_F(DuoFolgenUnterX, AWheelBaseBelowItsRangeIsNamedWithTheRange) {
    project::test::annahmemeldungprüfen(
        haupt, inst.projekt(), {2}, "Krandaten(0)", "300",
        common::messagetextlesen(15) + " R: 2500 … 5000 mm (ZKT2 450x300)");
}

// A new capacity within its range drops the load steps made for the old one: the message says
// that the load-spectrum box keeps its value, and the tab shows just that.
TEST_F(DuoFolgenUnterX, ANewCapacityDropsTheStepsAsItsMessageSays) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    Person p;
    p.fensterzurückgeben(true);
    öffnen(p, {0});
    QListWidget* stufen = nullptr;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (!stufen && fenster->isVisible())
            stufen = fenster->findChild<QListWidget*>("KollektivList1");
    ASSERT_NE(stufen, nullptr);
    ASSERT_GT(stufen->count(), 0) << "the sample holds no load steps";
    auto* tragfähigkeit = gezeigt<QLineEdit>("Basisdatenwert(0)");
    auto* kollektiv = gezeigt<QLineEdit>("Basisdatenwert(3)");
    ASSERT_NE(tragfähigkeit, nullptr);
    ASSERT_NE(kollektiv, nullptr);
    const QString vorher = kollektiv->text();
    ASSERT_FALSE(vorher.isEmpty());
    p.vergessen();
    ASSERT_TRUE(personeingeben(p, tragfähigkeit, "250"));
    p.abwarten();
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{common::messagetextlesen(69)});
    EXPECT_EQ(stufen->count(), 0);
    EXPECT_EQ(kollektiv->text(), vorher);
    EXPECT_EQ(tragfähigkeit->text().toStdString(), "250");
}

// The capacity lowered below what the trolley lifts: its load weighs by g, so the trolley "ZK 10t"
// (10000 kg) takes a capacity of 98.1 kN and warns at 98 kN with message 28 (a factor of 10
// would have warned at 98.1 too). The first lowering clears the load collective (message 69).
TEST_F(DuoFolgenUnterX, TheCapacityMeetsTheTrolleysLoadByG) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const std::filesystem::path krandaten = inst.projekt() / "Krandaten";
    std::string kran = test::bytesOf(krandaten);
    const auto katze = kran.find("\"ZK 20t\"");
    ASSERT_NE(katze, std::string::npos);
    test::writeBytes(krandaten, kran.replace(katze, 8, "\"ZK 10t\""));
    Person p;
    p.fensterzurückgeben(true);
    öffnen(p, {0});
    auto* feld = gezeigt<QLineEdit>("Basisdatenwert(0)");
    ASSERT_NE(feld, nullptr);
    struct Schritt {
        const char* eingabe;
        std::vector<int16_t> meldungen;
    };
    for (const Schritt& s :
         {Schritt{"100", {69}}, Schritt{"98.1", {}}, Schritt{"98", {28}}, Schritt{"99", {}}}) {
        p.vergessen();
        ASSERT_TRUE(personeingeben(p, feld, s.eingabe));
        p.abwarten();
        std::vector<std::string> erwartet;
        for (int16_t m : s.meldungen) erwartet.push_back(common::messagetextlesen(m));
        EXPECT_EQ(p.meldungen(), erwartet) << s.eingabe;
        EXPECT_EQ(feld->text().toStdString(), s.eingabe);
    }
}

// Three base values beyond their limits in turn, then Accept by a click and from the keyboard.
TEST_F(DuoFolgenUnterX, ThreeBaseValuesBeyondTheirRangesThenAccept) {
    project::test::folgeprüfen(haupt, inst.projekt(), {0},
                               {{"Basisdatenwert(1)", "60000"},
                                {"Basisdatenwert(10)", "200"},
                                {"Basisdatenwert(0)", "1000000"}});
}

// The stiffener boxes of the section page on a box with St1, the form accepted first: position,
// length and thickness beyond their ranges in turn, each named by its row and column with the
// range, then Accept both ways.
TEST_F(DuoFolgenUnterX, ThreeStiffenerBoxesBeyondTheirRangesThenAccept) {
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    std::filesystem::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    haupt.show();
    for (int16_t taste : {5, 51}) ::bedienung::press(haupt.tastenreihe(taste));
    Querschnittsseite& q = haupt.querschnittsseite();
    q.Querschnitt->setCurrentIndex(q.Querschnitt->findData(12));
    ASSERT_EQ(haupt.qtyp.wert(), 12);
    for (const auto& [feld, wert] : {std::pair{q.Stort[0], "20"},
                                     {q.StLang1[0], "60"},
                                     {q.StLang2[0], "40"},
                                     {q.StDick[0], "6"}})
        ::bedienung::typeInto(feld, wert);
    QTest::mouseClick(haupt.Ansichtstaste, Qt::LeftButton);
    ::bedienung::press(project::test::übernahmetaste(haupt));
    ASSERT_EQ(test::bytesOf(inst.projekt() / "Girder").substr(0, 2), "12")
        << ::testing::PrintToString(inst.dialoge.texts());
    project::test::folgeprüfen(haupt, inst.projekt(), {5, 51},
                               {{"Stort(0)", "1", "St1: > 2, < 98 %HS"},
                                {"StLang1(0)", "0.5", "St1 L1: > 1"},
                                {"StDick(0)", "0", "St1 t: ≥ 1"}},
                               {}, true);
}

// Three drive boxes beyond their limits in turn, the two emergency brakes among them.
TEST_F(DuoFolgenUnterX, ThreeDriveValuesBeyondTheirRangesThenAccept) {
    project::test::folgeprüfen(
        haupt, inst.projekt(), {1, 11},
        {{"Antriebsdaten(10)", "-5"}, {"Antriebsdaten(11)", "-5"}, {"Antriebsdaten(5)", "-1"}});
}

}  // namespace
}  // namespace torvel::duo
