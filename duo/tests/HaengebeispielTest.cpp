// The suspension-crane sample: drives, girder, connection and wheels entered through the pages
// of the program (the girder computed by the real engine) are the files shipped with it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "duo/files/Traeger.h"
#include "duo/pages/Anschlussseite.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Radschienenfenster.h"
#include "duo/pages/Raederseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Seiteneingaben.h"
#include "platform/PictureBox.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Antriebsseite.h"
#include "project/pages/Spannungsverlaufseite.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::ohnebearbeiter;
using test::ohnekopf;

const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "HängeZ";

class Haengebeispiel : public ::testing::Test {
  protected:
    Duoinstallation inst{"HängeZ"};
    ZProjekt f;

    Haengebeispiel() {
        for (const char* datei : {"Antriebsdaten", "Girder", "KtAnschluss"})
            fs::remove(inst.projekt() / datei);
        test::writeBytes(inst.projekt() / "fertig", test::fertigdatei({0, 2, 7, 10}));
        fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    }

    // One travel drive on each end carriage.
    void antriebe() {
        press(f.tastenreihe(1));
        press(f.tastenreihe(11));
        project::Form3& p = *f.Form3();
        p.Antriebsoption[1]->click();
        // Travel 32 and 20 m/min; buffers 25 kN / 50 mm and 12 kN / 40 mm of 5 and 3 kg;
        // drive units of 60 kg, 200 mm from the wheel axis. Each buffer's xi of 0.5 comes with
        // its buffer kind, its box locked.
        const std::pair<int, const char*> werte[] = {
            {0, "32"},  {1, "0.2"}, {2, "0.25"}, {5, "20"},  {6, "0.15"}, {7, "0.2"},
            {10, "8"},  {11, "4"},  {12, "25"},  {13, "50"}, {15, "5"},   {17, "12"},
            {18, "40"}, {20, "3"},  {23, "60"},  {24, "200"}};
        for (const auto& [i, t] : werte)
            bedienung::typeInto(p.Antriebsdaten[static_cast<std::size_t>(i)], t);
        press(p.Übernehmen);
    }

    // A box without longitudinal stiffeners: flanges 300 x 12 on top and 400 x 15 below
    // (the trolley runs on its edges), webs 500 x 8, diaphragms 8 mm every 2000 mm.
    void träger() {
        test::querschnittrechnen(f, inst.dialoge, 1,
                                 {{0, "300"},
                                  {1, "12"},
                                  {2, "400"},
                                  {3, "15"},
                                  {4, "500"},
                                  {5, "8"},
                                  {7, "270"},
                                  {8, "8"},
                                  {9, "2000"},
                                  {12, "5"},
                                  {13, "5"},
                                  {15, "50"}},
                                 "HT 500");
        if (HasFatalFailure()) return;
        press(f.Übernehmen);
    }

    // The girders welded to the end carriages; a suspension crane asks for no weld sizes.
    void anschluss() {
        press(f.tastenreihe(5));
        press(f.tastenreihe(52));
        Anschlussseite& s = f.anschlussseite();
        ASSERT_TRUE(s.Frame_Anschluss->isVisible());
        s.AnschlussOption1[4]->click();
        EXPECT_FALSE(s.Anschlussdaten[2]->isVisible());
        press(f.Übernehmen);
    }

    static void eingeben(Form4& p, int i, const char* t) {
        bedienung::typeInto(p.Abmessung[static_cast<std::size_t>(i)], t);
    }
    static void wählen(QComboBox* c, const char* text) { c->setCurrentIndex(c->findText(text)); }
    // Crane wheels of 42CrMo4 in point contact on the runway's lower flange (running width
    // 20, rk 1000); trolley wheels of cast iron in point contact on the girders' bottom
    // flanges (running width 40, rk 500).
    void räder() {
        press(f.tastenreihe(1));
        press(f.tastenreihe(12));
        Form4& p = *f.Form4();
        wählen(p.QuMatCombo[0], "42CrMo4 1.7225 vergütet");
        wählen(p.QuMatCombo[1], "S355J2 EN 10025-2");
        eingeben(p, 1, "20");
        eingeben(p, 4, "1000");
        press(p.Übernehmen);
        press(f.tastenreihe(1));
        press(f.tastenreihe(13));
        Form4& k = *f.Form4();
        wählen(k.QuMatCombo[3], "S235J2 EN 10025-2");
        wählen(k.QuMatCombo[4], "EN-GJS-700-2 Gusseisen");
        k.Option1[3]->setChecked(true);
        eingeben(k, 24, "40");
        eingeben(k, 25, "500");
        press(k.Übernehmen);
    }
};

TEST_F(Haengebeispiel, ShippedDrivesGirderConnectionAndWheelsAreTheOnesThePagesWrite) {
    ASSERT_TRUE(f.laden());
    f.show();
    ASSERT_EQ(f.z.krantyp, core::Krantyp::zweiträgerHängekran);
    antriebe();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(fs::exists(inst.projekt() / "Antriebsdaten"));
    träger();
    ASSERT_TRUE(fs::exists(inst.projekt() / "Girder"));
    anschluss();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(fs::exists(inst.projekt() / "KtAnschluss"));
    räder();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    for (const char* datei : {"Antriebsdaten", "KtAnschluss", "Kranrad", "Katzrad"})
        EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / datei)), ohnekopf(bytesOf(beispiel / datei)))
            << datei;
    // The girder file with the engine's results, but for the editor and date inside it.
    EXPECT_EQ(ohnebearbeiter(bytesOf(inst.projekt() / "Girder")),
              ohnebearbeiter(bytesOf(beispiel / "Girder")));
    Trägerauftrag a;
    a.pathakt = beispiel;
    a.pathtext = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    Trägerwerte w;
    ASSERT_TRUE(trägerlesen(a, w));
    EXPECT_EQ(w.qtyp0.wert(), 1);
    // By hand: 300·12 + 400·15 + 2·500·8 = 17600 mm².
    EXPECT_NEAR(w.afx, 17600, 1);
    // Centroid above the bottom flange's mid-plane: webs at 7.5 + 250, top flange at
    // 7.5 + 500 + 6: (8000·257.5 + 3600·513.5) / 17600 = 222.08.
    EXPECT_NEAR(std::fabs(w.zs), 222.08, 0.01);
    EXPECT_EQ(bytesOf(beispiel / "fertig"), bytesOf(inst.projekt() / "fertig"));
}

// The fatigue files of the sample as its two fatigue pages write them. The weld details of
// its box girder: the top flange-to-web fillets, butt welds in both flanges (ground flush,
// the bottom flange being the trolley's track), the trolley wheels on the bottom flange and
// the end carriages at their connection; one trolley path over the whole girder, 40 work
// cycles a day. The wheel page then computes its spectra from that path.
TEST(HaengeZErmuedung, ShippedFatigueFilesAreTheOnesThePagesWrite) {
    Duoinstallation inst{"HängeZ"};
    for (const char* datei : {"Ermüdungsnahtdaten", "katzwege", "KranradSmc"})
        fs::remove(inst.projekt() / datei);
    inst.übergeben("Torvel");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    press(f.tastenreihe(4));
    press(f.tastenreihe(42));
    Ermuedungsseite& s = f.ermüdungsseite();
    // The rules' default details go first: each picked in the proof list and deleted.
    test::nahtlisteleeren(s);
    if (HasFatalFailure()) return;
    struct Naht {
        const char* name;
        int bild;  // the picture to click among several; 0: a single one
        int detail, bedingung;
    };
    const Naht nähte[] = {
        {"Obergurt - Steg, Längsnaht", 0, 0, 0},   // 80: automatic fillet
        {"Stumpfstoß Obergurt", 1, 0, 0},          // 90: double-sided butt weld, flush
        {"Stumpfstoß Untergurt", 1, 0, 0},         // 90: bottom-flange butt weld, flush
        {"Laufbahn Untergurt, Katzrad", 0, 0, 0},  // 71: wheel load on the bottom flange
        {"Kopfträger am Anschluss", 0, 0, 0},      // 80: automatic fillet
    };
    for (const Naht& n : nähte) {
        SCOPED_TRACE(n.name);
        bedienung::choose(s.nahtcombo, n.name);
        if (n.bild > 0) press(s.Nahtbild[static_cast<std::size_t>(n.bild)]);
        bedienung::chooseRow(s.NahtdetailsCombo, n.detail);
        if (!s.NahtbedingungenCombo->isHidden())
            bedienung::chooseRow(s.NahtbedingungenCombo, n.bedingung);
        press(s.Ermüdungscommand2[0]);
    }
    EXPECT_EQ(test::nahtliste(s), (std::vector<int>{1, 2, 4, 7, 16}));
    for (const auto& [g, Δσc] : {std::pair{1, 80}, {2, 90}, {4, 90}, {7, 71}, {16, 80}})
        EXPECT_EQ(s.ermüdungsspeicher[static_cast<std::size_t>(g)][1], Δσc) << g;
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        f.grab().save(QString::fromStdString(std::string(ordner) + "/haengez_naehte.png"));

    test::katzweg(f, s, "40");
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    inst.dialoge.clear();

    press(f.tastenreihe(4));
    press(f.tastenreihe(41));
    ASSERT_FALSE(f.räderseite().Frame_Kranradermüdung->isHidden());
    press(f.Übernehmen);
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;

    for (const char* datei : {"Ermüdungsnahtdaten", "katzwege", "KranradSmc"}) {
        SCOPED_TRACE(datei);
        ASSERT_TRUE(fs::exists(inst.projekt() / datei));
        const fs::path geliefert = beispiel / datei;
        EXPECT_EQ(test::ohnekopf(bytesOf(inst.projekt() / datei)),
                  fs::exists(geliefert) ? test::ohnekopf(bytesOf(geliefert)) : std::string());
        if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
            fs::copy_file(inst.projekt() / datei, fs::path(ordner) / datei,
                          fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), bytesOf(beispiel / "fertig"));
}

}  // namespace
}  // namespace torvel::duo
