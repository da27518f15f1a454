// A crane whose end carriages lie under the girders, made through the pages from the
// double-girder suspension crane: the base data's crane type, a box end carriage, a box girder
// with St1, St3 and the top-flange stiffener St5 computed by the engine, the stiffener's weld
// among the fatigue details; the report's fatigue chapter proves it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <regex>
#include <string>

#include "common/tests/Pdfdruck.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Seiteneingaben.h"
#include "platform/PictureBox.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Basisdatenseite.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::Duoinstallation;

class KopftraegerUnten : public ::testing::Test {
  protected:
    Duoinstallation inst{"HängeZ"};
    ZProjekt f;

    KopftraegerUnten() {
        // The crane type is chosen with the base data of a new project: the suspension crane's
        // files without its base data.
        for (const char* datei : {"Basisdaten", "Zusatzdaten"}) fs::remove(inst.projekt() / datei);
        // The old end carriage stands where the standing end carriages are kept, so that the
        // crane-data page can tell its connection from the new one's; it keeps the stored
        // connection, which the fatigue chapter takes.
        fs::copy_file(inst.projekt() / "HK Kasten 300x250",
                      inst.daten() / "DATENBANK" / "ZKopftr2" / "HK Kasten 300x250");
        fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
        fs::copy_file(NETSOLVE_PROGRAMM, inst.exefiles() / "NETSOLVE");
        inst.übergeben("Torvel");
    }
    void boxen(const char* schritt) {
        for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << schritt << ": " << d.text;
        inst.dialoge.clear();
    }
};

TEST_F(KopftraegerUnten, TopFlangeStiffenersWeldIsProvedAtItsPoint) {
    ASSERT_TRUE(f.laden());
    // Without base data the project is read as a plain double-girder crane, so the suspension
    // crane's own records do not read as its kind: the opening says so and copies neither.
    EXPECT_EQ(inst.dialoge.shown().size(), 2u);
    inst.dialoge.clear();
    f.show();
    press(f.tastenreihe(0));
    project::Form0& basis = *f.Form0();
    basis.Bauform[4]->click();
    // The suspension crane's values, 50 kN over 12 m, on a rail head of 50 mm.
    for (const auto& [i, w] : {std::pair<int, const char*>{0, "50"}, {1, "12000"}, {2, "630"},
                               {3, "0.265"}, {4, "40"}, {5, "8"}, {6, "6"}, {8, "50"}})
        bedienung::typeInto(basis.Basisdatenwert[static_cast<std::size_t>(i)], w);
    // The choice of the crane type tells what it is, once.
    EXPECT_EQ(inst.dialoge.shown().size(), 1u);
    inst.dialoge.clear();
    press(basis.Übernehmen);
    boxen("base data");
    ASSERT_EQ(f.z.krantyp, core::Krantyp::zweiträgerKopfträgerUnten);

    press(f.tastenreihe(2));
    Krandatenseite& k = f.krandatenseite();
    bedienung::choose(k.KopfträgerCombo, "ZKT2 450x300");
    // A wheel base of 4000; the girders stand square on the end carriages (90°), where the
    // suspension crane's file held its 900.
    bedienung::typeInto(k.Krandaten[0], "4000");
    bedienung::typeInto(k.Krandaten[2], "90");
    press(f.Übernehmen);
    boxen("crane data");

    // Code 5: flanges 300 x 12 on top and 400 x 15 below (the trolley runs on its edges),
    // webs 500 x 8 at 270 clear, diaphragms 8 mm every 2000 mm; St1 and St3 angles 60 x 40 x 6
    // at 20 and 10 %, St5 60 x 40 x 6 under the top flange's middle.
    press(f.tastenreihe(5));
    press(f.tastenreihe(51));
    Querschnittsseite& q = f.querschnittsseite();
    q.Querschnitt->setCurrentIndex(q.Querschnitt->findData(5));
    ASSERT_EQ(f.qtyp.wert(), 5);
    for (const auto& [i, w] : {std::pair<int, const char*>{0, "300"}, {1, "12"}, {2, "400"},
                               {3, "15"}, {4, "500"}, {5, "8"}, {7, "270"}, {8, "8"},
                               {9, "2000"}, {12, "5"}, {13, "5"}, {15, "50"}})
        bedienung::typeInto(q.Abmessung[static_cast<std::size_t>(i)], w);
    for (const auto& [i, ort] : {std::pair<std::size_t, const char*>{0, "20"}, {2, "10"}, {4, "50"}}) {
        bedienung::typeInto(q.Stort[i], ort);
        bedienung::typeInto(q.StLang1[i], "60");
        bedienung::typeInto(q.StLang2[i], "40");
        bedienung::typeInto(q.StDick[i], "6");
    }
    bedienung::typeInto(q.Trägername, "HT 500 St5");
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    boxen("section");
    ASSERT_TRUE(q.querschnittgerechnet);
    press(f.Übernehmen);
    boxen("section accepted");

    // The fatigue details: the top flange-to-web fillets and St5's weld, detail 5; one trolley
    // path over the whole girder, 40 work cycles a day.
    press(f.tastenreihe(4));
    press(f.tastenreihe(42));
    Ermuedungsseite& e = f.ermüdungsseite();
    test::nahtlisteleeren(e);
    if (HasFatalFailure()) return;
    for (const int detail : {1, 5}) {
        SCOPED_TRACE(detail);
        bedienung::chooseRow(e.nahtcombo, e.nahtcombo->findData(detail));
        bedienung::chooseRow(e.NahtdetailsCombo, 0);
        if (e.NahtbedingungenCombo->isVisible()) bedienung::chooseRow(e.NahtbedingungenCombo, 0);
        press(e.Ermüdungscommand2[0]);
    }
    EXPECT_EQ(test::nahtliste(e), (std::vector<int>{1, 5}));
    test::katzweg(f, e, "40");
    boxen("fatigue");

    // The fatigue chapter through the report window, to PDF.
    press(f.tastenreihe(6));
    Form1* bericht = f.Form1();
    ASSERT_TRUE(bericht);
    const fs::path pdf = inst.daten() / "Ermuedung.pdf";
    bericht->ausdruckframeoption[2]->click();
    bericht->Ausgabencheck[9]->click();
    inst.dialoge.queueText(pdf.string());
    bericht->Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ordner) / "kopftraeger_unten_ermuedung.pdf",
                      fs::copy_options::overwrite_existing);
    const std::string text = common::test::pdftext(pdf);
    const std::string naht = f.ermüdungsseite().nahtcombo->itemText(
        f.ermüdungsseite().nahtcombo->findData(5)).toStdString();
    // Each girder proves detail 5 after detail 1, with a range above 0 below its limit.
    const std::regex zeile("Vorhandene Spannungsschwingbreite Δσ Sd = ([0-9.]+) < ([0-9.]+)");
    for (const std::string träger : {"Träger 1\n", "Träger 2\n"}) {
        SCOPED_TRACE(träger);
        const auto a = text.find(träger);
        ASSERT_NE(a, std::string::npos);
        const auto b = text.find(naht, a);
        ASSERT_NE(b, std::string::npos);
        std::smatch m;
        const std::string rest = text.substr(b);
        ASSERT_TRUE(std::regex_search(rest, m, zeile));
        EXPECT_GT(std::stod(m[1]), 0);
        EXPECT_LT(std::stod(m[1]), std::stod(m[2]));
    }
}

}  // namespace
}  // namespace torvel::duo
