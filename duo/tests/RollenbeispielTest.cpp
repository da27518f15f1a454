// The sample crane guided by guide rollers ("Zweiträger Rollen"): the flange-guided sample
// crane made faster and turned over to guide rollers at end carriage 1 through the pages of
// the program. Its drives, crane data, wheels with guide rollers, wheel stress history and
// the connection of girder 2 are the files the pages write; every other file is the
// flange-guided sample's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "duo/files/Raddateien.h"
#include "duo/pages/Anschlussseite.h"
#include "duo/pages/Radschienenfenster.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Raederseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/files/KranradSmc.h"
#include "project/pages/Antriebsseite.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::ohnekopf;
using test::writeBytes;

const fs::path zprojekte = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
const fs::path beispiel = zprojekte / "Zweiträger Rollen";
const fs::path spurkranzbeispiel = zprojekte / "Zweiträger";

// A file's text without its line 2 (the date of writing).
std::string ohnedatum(std::string t) {
    const auto a = t.find("\r\n");
    return a == std::string::npos ? t : t.erase(a + 2, t.find("\r\n", a + 2) - a - 2);
}

class Rollenbeispiel : public ::testing::Test {
  protected:
    Duoinstallation inst{"Zweiträger Rollen"};
    ZProjekt f;

    // The flange-guided sample's drives, crane data and crane wheels, none of the files the
    // pages write below.
    Rollenbeispiel() {
        for (const char* datei : {"Antriebsdaten", "Krandaten", "Kranrad"})
            fs::copy_file(spurkranzbeispiel / datei, inst.projekt() / datei,
                          fs::copy_options::overwrite_existing);
        for (const char* datei : {"KranradSmc", "KtAnschluss2"}) fs::remove(inst.projekt() / datei);
        inst.übergeben("Torvel");
    }

    // A faster crane: travel 63 m/min instead of 40, on buffers of 250 mm travel instead of
    // 100 at the same end force of 60 kN.
    void antriebe() {
        press(f.tastenreihe(1));
        press(f.tastenreihe(11));
        project::Form3& p = *f.Form3();
        ASSERT_EQ(p.Antriebsdaten[0]->text(), "40");
        ASSERT_EQ(p.Antriebsdaten[12]->text(), "60");
        bedienung::typeInto(p.Antriebsdaten[0], "63");
        bedienung::typeInto(p.Antriebsdaten[13], "250");
        press(p.Übernehmen);
    }

    // Guide rollers at end carriage 1 in place of the wheel flanges; the wheel file of the
    // flanges no longer fits and goes with message 242.
    void führungsrollen() {
        press(f.tastenreihe(2));
        Krandatenseite& s = f.krandatenseite();
        ASSERT_TRUE(s.Führungsoption[0]->isChecked());
        inst.dialoge.clear();
        press(s.Führungsoption[1]);
        ASSERT_TRUE(s.Führungsoption[1]->isChecked());
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{Duoinstallation::text(242)});
        inst.dialoge.clear();
        press(f.Übernehmen);
    }

    static void eingeben(Form4& p, int i, const char* t) {
        bedienung::typeInto(p.Abmessung[static_cast<std::size_t>(i)], t);
    }
    static void wählen(QComboBox* c, const char* text) {
        ASSERT_GE(c->findText(text), 0) << text;
        c->setCurrentIndex(c->findText(text));
    }
    // The crane wheels as on the flange-guided sample (33NiCrMoV14-5 on an A65 rail, tread
    // 85, class 2) and two guide rollers of 42CrMo4 per guide, Dw 200, width 50, running on
    // 30 of the rail head's flank.
    void räder() {
        press(f.tastenreihe(1));
        press(f.tastenreihe(12));
        Form4& p = *f.Form4();
        ASSERT_TRUE(p.Frame_Führungsrollen->isVisible());
        eingeben(p, 2, "6");
        eingeben(p, 3, "85");
        wählen(p.QuMatCombo[0], "33NiCrMoV14-5 vergütet");
        wählen(p.QuMatCombo[1], "A65 DIN 536");
        p.DCombo[0]->setCurrentIndex(1);
        ASSERT_TRUE(p.WstOption[3]->isChecked());
        wählen(p.QuMatCombo[2], "42CrMo4 1.7225 vergütet");
        EXPECT_EQ(p.Abmessung[8]->text(), "300");
        eingeben(p, 9, "200");
        eingeben(p, 10, "30");
        eingeben(p, 11, "50");
        eingeben(p, 12, "2");
        press(p.Übernehmen);
    }

    // The wheel page of the fatigue tab computes the crane wheels, rail and guide rollers from
    // the sample's trolley paths as it opens.
    void radermüdung() {
        press(f.tastenreihe(4));
        press(f.tastenreihe(41));
        ASSERT_FALSE(f.räderseite().Frame_Frollen->isHidden());
        press(f.Übernehmen);
    }

    // Girder 2 gets its own connection file, made from girder 1's.
    void anschluss2() {
        press(f.tastenreihe(5));
        press(f.tastenreihe(54));
        ASSERT_TRUE(f.anschlussseite().Frame_Anschluss->isVisible());
        // A key in a box marks the page changed.
        platform::test::focusByClick(f.anschlussseite().Anschlussdaten[4]);
        QTest::keyClick(f.anschlussseite().Anschlussdaten[4], Qt::Key_End);
        press(f.Übernehmen);
    }
};

TEST_F(Rollenbeispiel, ShippedFilesAreTheOnesThePagesWrite) {
    ASSERT_TRUE(f.laden());
    f.show();
    antriebe();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    führungsrollen();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
    räder();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    radermüdung();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    anschluss2();
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;

    for (const char* datei : {"Krandaten", "Kranrad"})
        EXPECT_EQ(ohnedatum(bytesOf(inst.projekt() / datei)), ohnedatum(bytesOf(beispiel / datei)))
            << datei;
    for (const char* datei : {"Antriebsdaten", "KranradSmc", "KtAnschluss2"})
        EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / datei)), ohnekopf(bytesOf(beispiel / datei)))
            << datei;
    if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
        for (const char* datei :
             {"Antriebsdaten", "Krandaten", "Kranrad", "KranradSmc", "KtAnschluss2", "fertig"})
            fs::copy_file(inst.projekt() / datei, fs::path(ordner) / datei,
                          fs::copy_options::overwrite_existing);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), bytesOf(beispiel / "fertig"));

    // The crane-wheel block is the flange-guided sample's; the guide-roller block follows it.
    Kranraddaten rollen, flansch;
    ASSERT_TRUE(kranradlesen(beispiel / "Kranrad", core::Krantyp::zweiträger, true, rollen).ok());
    ASSERT_TRUE(
        kranradlesen(spurkranzbeispiel / "Kranrad", core::Krantyp::zweiträger, true, flansch).ok());
    EXPECT_FALSE(flansch.mitFührungsrollen);
    ASSERT_TRUE(rollen.mitFührungsrollen);
    EXPECT_EQ(rollen.führung.dw, "200");
    EXPECT_EQ(rollen.führung.anzahl, "2");
    EXPECT_EQ(rollen.führung.werkstoffart, 3);
    EXPECT_EQ(ohnedatum(bytesOf(spurkranzbeispiel / "Kranrad")),
              ohnedatum(bytesOf(beispiel / "Kranrad"))
                  .substr(0, ohnedatum(bytesOf(spurkranzbeispiel / "Kranrad")).size()));
    // The guide rollers get a stress history of their own; girder 2's connection is girder 1's.
    const project::Radsmclesung smc = project::Radsmcrücklesen(beispiel);
    ASSERT_TRUE(smc.ok);
    EXPECT_GT(smc.smc[3], 0.008f);
    EXPECT_EQ(ohnekopf(bytesOf(beispiel / "KtAnschluss2")),
              ohnekopf(bytesOf(beispiel / "KtAnschluss")));
}

// Everything else is the flange-guided sample's, as its own tests make it through the pages.
TEST(Rollenbeispieldateien, TheOtherFilesAreTheFlangeGuidedSamples) {
    std::vector<std::string> eigen = {"Antriebsdaten", "Krandaten",    "Kranrad",
                                      "KranradSmc",    "KtAnschluss2", "fertig"};
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(beispiel)) {
        if (!e.is_regular_file()) continue;
        const fs::path relativ = fs::relative(e.path(), beispiel);
        namen.push_back(relativ.string());
        if (std::find(eigen.begin(), eigen.end(), relativ.string()) != eigen.end()) continue;
        EXPECT_EQ(bytesOf(e.path()), bytesOf(spurkranzbeispiel / relativ)) << relativ;
    }
    for (const std::string& datei : eigen)
        EXPECT_NE(std::find(namen.begin(), namen.end(), datei), namen.end()) << datei;
}

}  // namespace
}  // namespace torvel::duo
