// The cross-section page "Querschn" driven through its controls: the section types per crane
// type, the layout of a type, the checks of the inputs, the engine run of the view button with
// the real TORVELCALC, the accept into Girder and the page loaded again from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Druckausgabe.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "core/Girdersatz.h"
#include "platform/PictureBox.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;
using test::writeBytes;

std::string T(int16_t n) { return Soloinstallation::text(n); }

class Querschnittsseite_ : public ::testing::Test {
  protected:
    explicit Querschnittsseite_(const std::string& projekt = "sample") : inst(projekt) {}
    void SetUp() override { fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC"); }
    void öffnen() {
        fenster.reset();
        inst.übergeben();
        fenster = std::make_unique<EProjekt>();
        ASSERT_TRUE(fenster->laden()) << ::testing::PrintToString(inst.dialoge.texts());
        fenster->show();
        bedienung::press(fenster->tastenreihe(5));
        bedienung::press(fenster->tastenreihe(51));
    }
    Querschnittsseite& s() { return fenster->querschnittsseite(); }
    std::vector<int> codes() {
        std::vector<int> c;
        for (int i = 0; i < s().Querschnitt->count(); ++i)
            c.push_back(s().Querschnitt->itemData(i).toInt());
        return c;
    }
    void typwählen(int code) {
        s().Querschnitt->setCurrentIndex(s().Querschnitt->findData(code));
        ASSERT_EQ(s().qtyp.wert(), code);
    }
    // Typed key by key into the box and left with Tab.
    void eingeben(int i, const std::string& text) { bedienung::typeInto(s().Abmessung[i], text); }
    void kastenwerte(std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [i, w] : werte) s().Abmessung[i]->setText(w);
    }
    bool sichtbar(QWidget* w) { return w->isVisibleTo(fenster.get()); }
    // The printer replaced by a recorder; the view then prints on it instead of the preview.
    platform::RecorderOutput* aufzeichnen() {
        auto recorder = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput* r = recorder.get();
        common::druckersetzen(std::move(recorder));
        if (fenster) fenster->testansicht = false;
        return r;
    }
    // The engine behind a script that counts its starts.
    fs::path startzähler() {
        const fs::path motor = inst.exefiles() / "TORVELCALC";
        const fs::path echt = inst.exefiles() / "TORVELCALC.echt";
        const fs::path starts = inst.exefiles() / "starts";
        fs::rename(motor, echt);
        writeBytes(motor, "#!/bin/sh\necho x >> '" + starts.string() + "'\nexec '" + echt.string() +
                              "' \"$@\"\n");
        fs::permissions(motor, fs::perms::owner_all);
        return starts;
    }
    // The view button with the sheet on a recorder; any message is a failure.
    platform::RecorderOutput* ansichtaufzeichnen() {
        platform::RecorderOutput* rec = aufzeichnen();
        inst.dialoge.clear();
        bedienung::press(fenster->Ansichtstaste);
        for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
        return rec;
    }
    // A new window with the stored section loaded for an output (the report's way in) and the
    // output started on a recorder; null when the project does not load.
    platform::RecorderOutput* ausgabemodus() {
        fenster.reset();
        inst.übergeben();
        fenster = std::make_unique<EProjekt>();
        if (!fenster->laden()) return nullptr;
        s().querschnittsstart(1);
        platform::RecorderOutput* rec = aufzeichnen();
        common::ausgabestart(6000, false, *fenster);
        return rec;
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> fenster;
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
};

TEST_F(Querschnittsseite_, TypesAndLayoutOfTheUnderslungCrane) {
    öffnen();
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 102, 51, 52, 53, 54, 55, 56}));
    EXPECT_TRUE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_TRUE(sichtbar(fenster->Ansichtstaste));
    EXPECT_FALSE(fenster->z.change);

    typwählen(1);
    EXPECT_FALSE(sichtbar(s().Frame_Steifendaten));
    EXPECT_TRUE(fenster->z.change);
    typwählen(6);
    EXPECT_TRUE(sichtbar(s().Frame_Steifendaten));
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(sichtbar(s().Stort[r])) << r;
    EXPECT_TRUE(sichtbar(s().Stort[4]));
    EXPECT_FALSE(sichtbar(s().Stegtext[2][5]));
    EXPECT_EQ(s().Stort[4]->text(), "50");
    typwählen(55);
    EXPECT_FALSE(sichtbar(s().Abmessung[2]));
    EXPECT_TRUE(sichtbar(s().Combo1[2]));
    EXPECT_EQ(s().GammasmUG->text(), "1.0");
    typwählen(102);
    EXPECT_TRUE(sichtbar(s().Frame_Hprofil));
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten_1));

    // A girder name that reads as a date: 2 and emptied.
    inst.dialoge.clear();
    s().Trägername->setText("01.02.2023");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(2)});
    EXPECT_TRUE(s().Trägername->text().isEmpty());
    s().Trägername->setText("HT 1.2");
    EXPECT_EQ(s().Trägername->text(), "HT 1.2");

    // Leaving with changes: 9, the page stays.
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(2));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(9)});
    EXPECT_EQ(fenster->z.tastenindex, 51);
}

// Each section type draws its own sketch into Picture1, the profile with its lower part
// ("SchUG") another one; choosing a type again draws the same picture.
TEST_F(Querschnittsseite_, ChoosingATypeDrawsItsSketch) {
    öffnen();
    const auto bild = [&] { return s().Picture1->output().image().copy(); };
    const auto gezeichnet = [](const QImage& b) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qGray(b.pixel(x, y)) < 128) return true;
        return false;
    };
    std::vector<QImage> bilder;
    for (int code : {1, 5, 55, 102}) {
        typwählen(code);
        EXPECT_EQ(&common::ausgabe(), &s().Picture1->output()) << code;
        EXPECT_TRUE(sichtbar(s().Picture1)) << code;
        bilder.push_back(bild());
    }
    s().HUGCheck->click();
    bilder.push_back(bild());
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        EXPECT_TRUE(gezeichnet(bilder[i])) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(bilder[i], bilder[j]) << i << " " << j;
    }
    typwählen(1);
    EXPECT_EQ(bild(), bilder[0]);
}

TEST_F(Querschnittsseite_, LeavingABoxChecksItsValue) {
    öffnen();
    typwählen(3);
    struct Fall {
        int i;
        const char* alt;
        const char* ein;
        int16_t meldung;
        const char* danach;
    };
    const Fall fälle[] = {
        {0, "600", "", 0, ""},      {0, "600", "12,5", 0, "12.5"}, {0, "600", "12,5,1", 1, "600"},
        {14, "0", "-30", 0, "-30"}, {14, "0", "30.5", 26, "0"},    {4, "800", "0", 12, "800"},
        {6, "10", "0", 12, "10"},   {3, "12", "15", 0, "15"},
    };
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    for (const Fall& f : fälle) {
        s().Abmessung[f.i]->setText(f.alt);
        s().Trägername->setFocus();
        inst.dialoge.clear();
        eingeben(f.i, f.ein);
        // A refused value keeps the focus in its box.
        EXPECT_EQ(QApplication::focusWidget() == s().Abmessung[f.i], f.meldung != 0)
            << f.i << " " << f.ein;
        EXPECT_EQ(s().Abmessung[f.i]->text().toStdString(), f.danach) << f.i << " " << f.ein;
        const std::vector<std::string> erwartet =
            f.meldung ? std::vector<std::string>{T(f.meldung)} : std::vector<std::string>{};
        EXPECT_EQ(inst.dialoge.texts(), erwartet) << f.i << " " << f.ein;
        // A refused box lets the focus go once it holds a value it takes.
        if (f.meldung) eingeben(f.i, f.alt);
    }
    // The bottom flange of 15 shows the through-thickness quality, 14.9 hides and resets it.
    EXPECT_TRUE(sichtbar(s().ComboUG));
    s().ComboUG->setCurrentIndex(1);
    EXPECT_EQ(s().GammasmUG->text(), "1.16");
    eingeben(3, "14.9");
    EXPECT_FALSE(sichtbar(s().ComboUG));
    EXPECT_EQ(s().GammasmUG->text(), "1.0");
}

// Code 5 computed by the real engine, accepted, and loaded again on the next entry.
TEST_F(Querschnittsseite_, ViewAcceptAndEnterAgain) {
    fs::remove(inst.projekt() / "Girder");
    öffnen();
    typwählen(5);
    kastenwerte({{0, "420"},
                 {1, "12"},
                 {2, "500"},
                 {3, "15"},
                 {4, "800"},
                 {5, "6"},
                 {7, "380"},
                 {8, "6"},
                 {9, "2000"},
                 {12, "4"},
                 {13, "4"},
                 {14, "0"},
                 {15, "50"}});
    for (int r : {0, 2, 4}) {
        s().Stort[r]->setText(r == 4 ? "50" : r == 0 ? "25" : "15");
        s().StLang1[r]->setText("80");
        s().StLang2[r]->setText("0");
        s().StDick[r]->setText("8");
    }
    s().Trägername->setText("HT 420");
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(18)});

    inst.dialoge.clear();
    bedienung::press(fenster->Ansichtstaste);
    EXPECT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts().front();
    ASSERT_TRUE(s().querschnittgerechnet);
    EXPECT_EQ(s().werte.code, 5);
    const std::string satz = bytesOf(fenster->z.pathben / "Übergabe0.dat");

    bedienung::press(fenster->Übernehmen);
    ASSERT_TRUE(fs::exists(inst.projekt() / "Girder"));
    EXPECT_FALSE(fenster->z.change);

    bedienung::press(fenster->tastenreihe(2));
    bedienung::press(fenster->tastenreihe(5));
    bedienung::press(fenster->tastenreihe(51));
    EXPECT_EQ(s().qtyp.wert(), 5);
    EXPECT_EQ(s().Querschnitt->currentData().toInt(), 5);
    EXPECT_EQ(s().Abmessung[0]->text(), "420");
    EXPECT_EQ(s().Stort[2]->text(), "15");
    EXPECT_EQ(s().Trägername->text(), "HT 420");
    EXPECT_FALSE(fenster->z.change);
    EXPECT_FALSE(s().querschnittgerechnet);
    bedienung::press(fenster->Ansichtstaste);
    EXPECT_TRUE(s().querschnittgerechnet);
    EXPECT_EQ(bytesOf(fenster->z.pathben / "Übergabe0.dat"), satz);
}

TEST_F(Querschnittsseite_, StiffenerEditAfterTheRunNeedsANewRun) {
    öffnen();
    typwählen(2);
    kastenwerte({{0, "420"},
                 {1, "12"},
                 {2, "500"},
                 {3, "15"},
                 {4, "800"},
                 {5, "6"},
                 {7, "380"},
                 {8, "6"},
                 {9, "2000"},
                 {12, "4"},
                 {13, "4"},
                 {14, "0"},
                 {15, "50"}});
    s().Stort[0]->setText("25");
    s().StLang1[0]->setText("80");
    s().StLang2[0]->setText("0");
    s().StDick[0]->setText("8");
    bedienung::press(fenster->Ansichtstaste);
    ASSERT_TRUE(s().querschnittgerechnet);
    // Fault mended: a stiffener, a profile or the rail flag change the record, so they clear
    // the computed flag like the plate boxes do.
    bedienung::typeOnly(s().StDick[0], "10");
    EXPECT_FALSE(s().querschnittgerechnet);
    inst.dialoge.clear();
    bedienung::press(fenster->Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(18)});
    bedienung::press(fenster->Ansichtstaste);
    ASSERT_TRUE(s().querschnittgerechnet);
    s().schienemittragend->click();
    EXPECT_FALSE(s().querschnittgerechnet);
}

// The report's way in: the stored section loaded into the page without showing it, its result
// lines handed on for the sheet.
TEST_F(Querschnittsseite_, OutputModeLoadsTheShippedSectionWithoutShowingIt) {
    fenster = std::make_unique<EProjekt>();
    ASSERT_TRUE(fenster->laden());
    fenster->show();
    s().querschnittsstart(1);
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_EQ(s().qtyp.wert(), 5);
    EXPECT_EQ(s().Abmessung[0]->text(), "450");
    EXPECT_EQ(s().Stort[2]->text(), "50");
    EXPECT_FALSE(fenster->z.change);
    EXPECT_FALSE(fenster->z.noentry);
    ASSERT_FALSE(s().ergebniszeilen.empty());
    EXPECT_EQ(s().ergebniszeilen.front(), "0.50000000E+01");
    EXPECT_TRUE(inst.dialoge.texts().empty());
}

// Handed the report run's read, the page loads the girder as the run read it; without one it
// reads the file as it is now.
TEST_F(Querschnittsseite_, OutputModeTakesTheRunsReadOfTheGirder) {
    fenster = std::make_unique<EProjekt>();
    ASSERT_TRUE(fenster->laden());
    const auto lauf =
        laufdateien(nullptr, fenster->z.pathakt, fenster->seitendatenbank(), fenster->z.krantyp);
    const fs::path girder = fenster->z.pathakt / "Girder";
    std::string bytes = bytesOf(girder);
    // The third value, the top flange width, 450 in the sample.
    ASSERT_EQ(bytes.substr(0, 11), "5\r\n0\r\n450\r\n");
    writeBytes(girder, bytes.replace(6, 3, "460"));
    s().querschnittsstart(1, lauf);
    EXPECT_EQ(s().Abmessung[0]->text(), "450");
    s().querschnittsstart(1);
    EXPECT_EQ(s().Abmessung[0]->text(), "460");
}

// The view button prints the box sheet from the page's one engine run: code 1 of the hand
// calculation, A = 420·12 + 500·15 + 2·800·6 = 22140 mm², mass per metre the diaphragms
// 6·7.85e-3/2000·380·(800 − 50) = 6.71175 kg plus 22140·7.85e-3 = 173.799 kg: 180.5 kg.
TEST_F(Querschnittsseite_, ViewPrintsTheBoxSheetOfThePagesRun) {
    const fs::path starts = startzähler();
    öffnen();
    typwählen(1);
    kastenwerte({{0, "420"},
                 {1, "12"},
                 {2, "500"},
                 {3, "15"},
                 {4, "800"},
                 {5, "6"},
                 {7, "380"},
                 {8, "6"},
                 {9, "2000"},
                 {12, "4"},
                 {13, "4"},
                 {14, "0"},
                 {15, "50"}});
    s().Trägername->setText("HT 20");
    platform::RecorderOutput* rec = ansichtaufzeichnen();
    ASSERT_TRUE(s().querschnittgerechnet);
    EXPECT_EQ(bytesOf(starts), "x\n");
    EXPECT_NEAR(s().werte.A, 22140, 1);
    EXPECT_TRUE(rec->findText("HT 20"));
    EXPECT_TRUE(rec->findText("180.5 [kg/m] ", true));
    EXPECT_TRUE(rec->findText("Sigma-X"));
    EXPECT_EQ(rec->pageCount(), 1);

    // The same through the PDF writer.
    common::test::Testordner tmp;
    const fs::path pdf = tmp / "kasten.pdf";
    common::druckerwählen(platform::pdfPrinterName, pdf);
    bedienung::press(fenster->Ansichtstaste);
    ASSERT_TRUE(s().querschnittgerechnet);
    const std::string text = common::test::pdftext(pdf);
    EXPECT_NE(text.find("HT 20"), std::string::npos) << text;
    EXPECT_NE(text.find("180.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Sigma-X"), std::string::npos);

    // A run that fails prints nothing.
    writeBytes(inst.exefiles() / "TORVELCALC", "#!/bin/sh\nexit 0\n");
    rec = aufzeichnen();
    inst.dialoge.clear();
    bedienung::press(fenster->Ansichtstaste);
    EXPECT_FALSE(s().querschnittgerechnet);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(17)});
    EXPECT_TRUE(rec->ops().empty());
}

// The report's sheet: the stored section loaded without showing the page and printed from
// Girder's result lines, no engine run. The shipped sample is code 5, its plates
// 450·12 + 300·15 + 2·1050·6 = 22500 mm², its diaphragms as in the hand calculation above
// 6·7.85e-3/2000·190·(1050 − 10) = 4.65348 kg, plus A·7.85e-3 with A as stored.
TEST_F(Querschnittsseite_, StoredSheetPrintsWithoutAnEngine) {
    fs::remove(inst.exefiles() / "TORVELCALC");
    platform::RecorderOutput* rec = ausgabemodus();
    ASSERT_TRUE(rec);
    const Blattausgang aus = s().gespeichertesblatt();
    EXPECT_TRUE(aus.gerechnet);
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_FALSE(fs::exists(fenster->z.pathben / "Übergabe0.dat"));
    const float A = project::leseQuerschnittswerte(s().ergebniszeilen, true).A;
    ASSERT_GT(A, 22500);  // the plates and the stiffeners
    char masse[32];
    std::snprintf(masse, sizeof masse, "%.1f [kg/m] ", 4.65348 + A * 7.85e-3);
    EXPECT_TRUE(rec->findText(masse, true)) << masse;
    EXPECT_TRUE(rec->findText("HT 420"));
    EXPECT_TRUE(rec->findText("Sigma-X"));
}

TEST_F(Querschnittsseite_, DamagedGirderIsReportedAndThePageStaysUsable) {
    const std::string kaputt = "3\r\n0\r\n600\r\n";
    writeBytes(inst.projekt() / "Girder", kaputt);
    öffnen();
    ASSERT_EQ(inst.dialoge.texts().size(), 1u);
    EXPECT_TRUE(inst.dialoge.wasShown(T(101)));
    EXPECT_TRUE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_EQ(s().Abmessung[0]->text(), "600");
    typwählen(2);
    bedienung::press(fenster->tastenreihe(2));  // refused with 9: nothing is written
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), kaputt);
}

TEST_F(Querschnittsseite_, LeavingWithChangesAsksFirstAndDiscardLetsGo) {
    öffnen();
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    eingeben(0, "430");
    ASSERT_TRUE(fenster->z.change);
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(2));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(9)});
    EXPECT_TRUE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_EQ(s().Abmessung[0]->text(), "430");

    bedienung::press(fenster->Verwerfen);
    EXPECT_FALSE(fenster->z.change);
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(2));
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_FALSE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
}

TEST_F(Querschnittsseite_, MissingTypeListIsReportedAndNothingIsWritten) {
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    for (const char* sprache : {"D", "E", "F"})
        fs::remove(inst.daten() / "TEXTE" / (std::string("Combo.") + sprache));
    öffnen();
    // The start of the program and the page's entry each name the missing list.
    ASSERT_FALSE(inst.dialoge.texts().empty());
    EXPECT_NE(inst.dialoge.texts().back().find("Combo.D fehlt/missing"), std::string::npos);
    EXPECT_EQ(s().Querschnitt->count(), 0);
    EXPECT_TRUE(sichtbar(s().Frame_Querschnittsdaten));
    EXPECT_FALSE(s().Abmessung[0]->text().isEmpty());
    bedienung::press(fenster->tastenreihe(2));
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
}

// In every language and for each family the shown controls neither overlap nor cut their texts.
TEST_F(Querschnittsseite_, LayoutHoldsInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        fenster.reset();
        inst.übergeben("Meier, Anna", sprache);
        fenster = std::make_unique<EProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        bedienung::press(fenster->tastenreihe(5));
        bedienung::press(fenster->tastenreihe(51));
        for (int code : {5, 55, 102}) {
            typwählen(code);
            EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
                << sprache << " " << code;
        }
        fenster->z.change = false;
    }
}

// The suspension crane's HEB 300: the rolled sheet from the page's run (one engine start) and
// from the stored lines; mass 14910·7.85e-3 = 117.0 kg per metre.
class Hängekranseite : public Querschnittsseite_ {
  protected:
    Hängekranseite() : Querschnittsseite_("Hängekran") {}
};

TEST_F(Hängekranseite, ViewAndStoredSheetOfTheRolledProfile) {
    const fs::path starts = startzähler();
    öffnen();
    ASSERT_EQ(s().qtyp.wert(), 102);
    platform::RecorderOutput* rec = ansichtaufzeichnen();
    ASSERT_TRUE(s().querschnittgerechnet);
    EXPECT_EQ(bytesOf(starts), "x\n");
    EXPECT_TRUE(rec->findText("HEB 300"));
    EXPECT_TRUE(rec->findText("117.0 [kg/m] ", true));
    EXPECT_TRUE(rec->findText("P1"));

    fs::remove(starts);
    rec = ausgabemodus();
    ASSERT_TRUE(rec);
    EXPECT_TRUE(s().gespeichertesblatt().gerechnet);
    EXPECT_FALSE(fs::exists(starts));
    EXPECT_TRUE(rec->findText("HEB 300"));
    EXPECT_TRUE(rec->findText("117.0 [kg/m] ", true));
}

class Winkelkatzseite : public Querschnittsseite_ {
  protected:
    Winkelkatzseite() : Querschnittsseite_("Winkelkatzkran") {}
};

TEST_F(Winkelkatzseite, PerpendicularTrolleyOffersTwoCellSections) {
    öffnen();
    std::vector<int> zweizeller;
    for (int c = 211; c <= 229; ++c)
        if (c != 220) zweizeller.push_back(c);
    EXPECT_EQ(codes(), zweizeller);
    typwählen(213);
    EXPECT_FALSE(sichtbar(s().Abmessung[14]));
    EXPECT_TRUE(sichtbar(s().Abmessung[19]));
    EXPECT_EQ(s().Wstlabel[0]->text(), "TO");
}

TEST_F(Winkelkatzseite, NoTrolleyGivesMessage57AndTheCranePage) {
    fs::remove(inst.projekt() / "Krandaten");
    fenster.reset();
    inst.übergeben();
    fenster = std::make_unique<EProjekt>();
    ASSERT_TRUE(fenster->laden());
    fenster->show();
    bedienung::press(fenster->tastenreihe(5));
    inst.dialoge.clear();
    bedienung::press(fenster->tastenreihe(51));
    EXPECT_TRUE(inst.dialoge.wasShown(T(57)));
    EXPECT_EQ(fenster->z.tastenindex, 2);
}

}  // namespace
}  // namespace torvel::solo

namespace torvel::solo {
namespace {

// Dates are the day of the accept: they stand as one mark.
std::string ohneDatum(const std::string& text) {
    std::string aus;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        const std::string kern =
            zeile.size() > 2 && zeile.front() == '"' ? zeile.substr(1, zeile.size() - 2) : zeile;
        if (core::girderdatum(kern)) zeile = "DATUM";
        aus += zeile + "\r\n";
        anfang = ende + 2;
    }
    return aus;
}

// The sample projects' Girder files: computed through the page with the real engine and
// accepted, they are the shipped ones.
class Beispielgirder : public ::testing::TestWithParam<const char*> {};

TEST_P(Beispielgirder, ShippedGirderIsWhatThePageComputes) {
    const std::string projekt = GetParam();
    const fs::path beispiel =
        fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / projekt / "Girder";
    Soloinstallation inst(projekt);
    fs::remove(inst.projekt() / "Girder");
    fs::copy_file(TORVELCALC_PROGRAMM, inst.exefiles() / "TORVELCALC");
    EProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    bedienung::press(f.tastenreihe(5));
    bedienung::press(f.tastenreihe(51));
    Querschnittsseite& s = f.querschnittsseite();
    const auto setzen = [&](std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [i, w] : werte) s.Abmessung[i]->setText(w);
    };
    const auto steife = [&](int r, const char* ort, const char* breite = "80",
                            const char* dicke = "8") {
        s.Stort[r]->setText(ort);
        s.StLang1[r]->setText(breite);
        s.StLang2[r]->setText("0");
        s.StDick[r]->setText(dicke);
    };
    if (projekt == "sample") {
        // The single-girder optimiser's section of form 5 taken over, then what its proofs
        // need beyond it: the top flange's stiffener 100 x 10 (60 x 6 gives I_st / I_erf
        // 0.347), 4 mm top welds and 6 mm double fillets on 6 mm webs under the trolley wheels
        // with weld metal of 355 N/mm² (4 mm on 5 mm webs and 235 are overloaded in A1 to C7).
        s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(5));
        setzen({{0, "450"},
                {1, "12"},
                {2, "300"},
                {3, "15"},
                {4, "1050"},
                {5, "6"},
                {7, "190"},
                {8, "6"},
                {9, "2000"},
                {12, "4"},
                {13, "6"},
                {14, "0"},
                {15, "10"},
                {21, "355"}});
        const auto winkel = [&](int r, const char* ort) {
            steife(r, ort, "50", "5");
            s.StLang2[r]->setText("50");
        };
        winkel(0, "75");
        winkel(2, "50");
        steife(4, "50", "100", "10");
        for (int i : {0, 1}) {
            const int w = s.QuMatCombo[i]->findText("S355J2 , EN 10025-2");
            ASSERT_GE(w, 0) << i;
            s.QuMatCombo[i]->setCurrentIndex(w);
        }
        s.doppelkehlnaht->setChecked(true);
        s.Trägername->setText("HT 420");
    } else if (projekt == "Winkelkatzkran") {
        s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(213));
        setzen({{0, "800"},
                {1, "12"},
                {2, "760"},
                {3, "15"},
                {4, "1200"},
                {5, "8"},
                {7, "600"},
                {8, "8"},
                {9, "2000"},
                {10, "60"},
                {11, "50"},
                {12, "5"},
                {13, "4"},
                {15, "20"},
                {16, "40"},
                {17, "30"},
                {19, "500"},
                {20, "6"}});
        s.schienemittragend->setChecked(true);
        steife(0, "30");
        steife(1, "30");
        // 5 mm top flange welds in S355J2 throughout: with 4 mm welds in S235J2 the welds
        // and the web panel under the trolley wheel are overloaded in A1 to C6.
        for (int i : {0, 1, 4, 5}) {
            const int w = s.QuMatCombo[i]->findText("S355J2 , EN 10025-2");
            ASSERT_GE(w, 0) << i;
            s.QuMatCombo[i]->setCurrentIndex(w);
        }
        s.Trägername->setText("Zweizeller 800");
    } else if (projekt == "Hängekran Kragarm") {
        // The trolley runs on the bottom flange: 50 mm outstands beyond the webs; 5 mm welds
        // under the wheels (at most 0.7 of the 8 mm webs), 100 x 10 stiffeners.
        s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(3));
        setzen({{0, "320"},
                {1, "10"},
                {2, "400"},
                {3, "15"},
                {4, "500"},
                {5, "8"},
                {7, "284"},
                {8, "8"},
                {9, "2000"},
                {12, "5"},
                {13, "5"},
                {14, "0"},
                {15, "50"}});
        steife(0, "25", "100", "10");
        steife(4, "50", "100", "10");
        s.Trägername->setText("HK 500");
    } else {
        s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(102));
        s.Combo1[0]->setCurrentIndex(s.Combo1[0]->findText("HEB"));
        s.Combo1[1]->setCurrentIndex(s.Combo1[1]->findText("300"));
        ASSERT_EQ(s.Typ->text(), "HEB300");
        // S355J2: in S235J2 the bottom flange under the trolley wheels is overloaded in A1
        // (226.7 > 215.3).
        const int w = s.QuMatCombo[2]->findText("S355J2 , EN 10025-2");
        ASSERT_GE(w, 0);
        s.QuMatCombo[2]->setCurrentIndex(w);
        s.Trägername->setText("HEB 300");
    }
    bedienung::press(f.Ansichtstaste);
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(s.querschnittgerechnet);
    bedienung::press(f.Übernehmen);
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    ASSERT_FALSE(girder.empty());
    test::beispielzurückschreiben(inst.projekt() / "Girder", projekt, "Girder");
    if (ohneDatum(girder) != ohneDatum(bytesOf(beispiel))) {
        writeBytes(fs::temp_directory_path() / ("Girder-" + projekt), girder);
        ADD_FAILURE() << "differs from the shipped file; the page's is in "
                      << (fs::temp_directory_path() / ("Girder-" + projekt)).string();
    }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Beispielgirder,
                         ::testing::Values("sample", "Winkelkatzkran", "Hängekran",
                                           "Hängekran Kragarm"));

}  // namespace
}  // namespace torvel::solo
