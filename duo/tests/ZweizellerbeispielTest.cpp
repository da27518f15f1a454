// The two-cell sample crane ("Zweizeller"): the double-girder sample copied, its girders
// turned into two-cell boxes with the rail on the second cell. Its girder, connection, weld
// details, trolley path and wheel stress history are the files the pages write; every other
// file is the double-girder sample's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "common/Testansicht.h"
#include "duo/files/Traeger.h"
#include "duo/pages/Anschlussseite.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Raederseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Seiteneingaben.h"
#include "platform/PictureBox.h"
#include "platform/tests/Bedienung.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::ohnebearbeiter;
using test::ohnekopf;

const fs::path zprojekte = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
const fs::path beispiel = zprojekte / "Zweizeller";
const fs::path vorlage = zprojekte / "Zweiträger";

// The files the pages below write; the others are the copied sample's.
const char* const eigenedateien[] = {"Girder",   "KtAnschluss", "Ermüdungsnahtdaten",
                                     "katzwege", "KranradSmc",  "fertig"};

class Zweizellerbeispiel : public ::testing::Test {
  protected:
    Duoinstallation inst{"Zweizeller"};
    ZProjekt f;

    Zweizellerbeispiel() {
        for (const char* datei : {"Girder", "Ermüdungsnahtdaten", "katzwege", "KranradSmc"})
            fs::remove(inst.projekt() / datei);
        fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
        inst.übergeben("Torvel");
    }

    // The main cell: flanges 500 x 16 and 800 x 14, webs 1100 x 6 at 450 clear; the second
    // cell beside web 2: web 3 of 800 x 8 at 250 clear under a top plate 320 x 16 that carries
    // the co-acting rail (60 wide, 50 high) over web 3. Diaphragms 8 mm every 2500 mm; fillets
    // of 4 mm, 6 mm under the rail. The optimiser offers no two-cell form: typed here.
    void träger() {
        test::querschnittrechnen(
            f, inst.dialoge, 311,
            {{0, "500"}, {1, "16"}, {2, "800"},  {3, "14"},  {4, "1100"}, {5, "6"},  {6, "6"},
             {7, "450"}, {8, "8"},  {9, "2500"}, {10, "50"}, {11, "60"},  {12, "4"}, {13, "4"},
             {15, "30"}, {16, "6"}, {20, "320"}, {21, "16"}, {22, "800"}, {23, "8"}, {24, "250"}},
            "HT 2Z");
        if (HasFatalFailure()) return;
        EXPECT_TRUE(f.querschnittsseite().Zell2_Frame->isVisibleTo(&f));
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
            f.grab().save(QString::fromStdString(std::string(ordner) + "/zweizeller_seite.png"));
            common::vorschaufenster().grab().save(
                QString::fromStdString(std::string(ordner) + "/zweizeller_blatt.png"));
        }
        press(f.Übernehmen);
    }

    // The copied connection's bolts "Seitl M20 A" slip under the two-cell girder's torsion
    // (the rail stands over web 3): the record "Seitl M24 2 Spalten B", grade 10.9, preloaded to
    // 220 kN (FV,max 232.27), fillets 5 and 4 mm of weld metal 355. The weld-proof box is
    // locked for a two-cell girder and keeps the copied file's state: the welds are proved.
    void anschluss() {
        press(f.tastenreihe(5));
        press(f.tastenreihe(52));
        Anschlussseite& s = f.anschlussseite();
        ASSERT_TRUE(s.Frame_Anschluss->isVisible());
        EXPECT_FALSE(s.AnschlussdatenCheck[1]->isEnabled());
        EXPECT_FALSE(s.AnschlussdatenCheck[1]->isChecked());
        bedienung::choose(s.Anschlusscombo, "Seitl M24 2 Spalten B");
        const int codes[] = {1, 1, 4, 3, 1};
        for (int i = 0; i < 5; ++i)
            s.AnschlussCombo1[i]->setCurrentIndex(s.AnschlussCombo1[i]->findData(codes[i]));
        for (const auto& [i, text] :
             {std::pair{4, "220"}, std::pair{2, "5"}, std::pair{3, "4"}, std::pair{8, "355"}})
            bedienung::typeInto(s.Anschlussdaten[static_cast<std::size_t>(i)], text);
        press(f.Übernehmen);
    }

    // The girder details 1 to 3, the connection details 13 to 16 and the bolts (30), the first
    // picture and condition of each; one trolley path over the girder at 40 cycles a day.
    void nähte() {
        press(f.tastenreihe(4));
        press(f.tastenreihe(42));
        Ermuedungsseite& s = f.ermüdungsseite();
        test::nahtlisteleeren(s);
        if (HasFatalFailure()) return;
        for (const int g : {1, 2, 3, 13, 14, 15, 16, 30}) {
            SCOPED_TRACE(g);
            const int i = s.nahtcombo->findData(g);
            ASSERT_GE(i, 0);
            bedienung::chooseRow(s.nahtcombo, i);
            if (s.NahtdetailsCombo->isHidden()) press(s.Nahtbild[1]);
            bedienung::chooseRow(s.NahtdetailsCombo, 0);
            if (!s.NahtbedingungenCombo->isHidden() && s.NahtbedingungenCombo->count() > 0)
                bedienung::chooseRow(s.NahtbedingungenCombo, 0);
            press(s.Ermüdungscommand2[0]);
        }
        EXPECT_EQ(test::nahtliste(s), (std::vector<int>{1, 2, 3, 13, 14, 15, 16, 30}));
        test::katzweg(f, s, "40");
    }

    // The wheel page of the fatigue tab computes the wheels' histories as it opens.
    void radermüdung() {
        press(f.tastenreihe(4));
        press(f.tastenreihe(41));
        ASSERT_FALSE(f.räderseite().Frame_Kranradermüdung->isHidden());
        press(f.Übernehmen);
    }
};

TEST_F(Zweizellerbeispiel, ShippedFilesAreTheOnesThePagesWrite) {
    ASSERT_TRUE(f.laden());
    f.show();
    träger();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(fs::exists(inst.projekt() / "Girder"));
    inst.dialoge.clear();
    anschluss();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    inst.dialoge.clear();
    nähte();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    inst.dialoge.clear();
    radermüdung();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;

    if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
        for (const char* datei : eigenedateien)
            fs::copy_file(inst.projekt() / datei, fs::path(ordner) / datei,
                          fs::copy_options::overwrite_existing);
    EXPECT_EQ(ohnebearbeiter(bytesOf(inst.projekt() / "Girder")),
              ohnebearbeiter(bytesOf(beispiel / "Girder")));
    for (const char* datei : {"KtAnschluss", "Ermüdungsnahtdaten", "katzwege", "KranradSmc"})
        EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / datei)), ohnekopf(bytesOf(beispiel / datei)))
            << datei;
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), bytesOf(beispiel / "fertig"));
}

// Everything else is the double-girder sample's, as its own tests make it through the pages.
TEST(Zweizellerdateien, TheOtherFilesAreTheDoubleGirderSamples) {
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(beispiel)) {
        if (!e.is_regular_file()) continue;
        const std::string relativ = fs::relative(e.path(), beispiel).string();
        namen.push_back(relativ);
        if (std::find(std::begin(eigenedateien), std::end(eigenedateien), relativ) !=
            std::end(eigenedateien))
            continue;
        EXPECT_EQ(bytesOf(e.path()), bytesOf(vorlage / relativ)) << relativ;
    }
    for (const char* datei : eigenedateien)
        EXPECT_NE(std::find(namen.begin(), namen.end(), datei), namen.end()) << datei;
}

}  // namespace
}  // namespace torvel::duo
