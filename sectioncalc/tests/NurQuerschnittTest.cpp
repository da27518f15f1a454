#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/tests/Personprobe.h"
#include "common/tests/Sprachreste.h"
#include "common/tests/Testordner.h"
#include "common/tests/Zahlfeldprobe.h"
#include "core/FileBytes.h"
#include "core/NumberFormat.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "platform/tests/LayoutCheck.h"
#include "sectioncalc/NurQuerschnitt.h"
#include "sectioncalc/Querschnittsergebnis.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::sectioncalc;
using platform::DrawOp;

namespace {

const fs::path quelle = TORVEL_SOURCE_DIR;
const fs::path engine = fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TORVELCALC";

std::vector<std::string> zeilen(const fs::path& datei) {
    std::ifstream ein(datei);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// A section of a family: its form (0: the rolled profile of its own frame), its plate values,
// its stiffener rows with their positions, and the rolled profile chosen from the tables (series
// and size; none where the form has no profile).
struct Sektion {
    const char* name;
    int familie;
    int code;
    std::vector<std::pair<int, const char*>> abmessung;
    std::vector<std::pair<int, const char*>> steifen;
    const char* profilserie;
    const char* profilgröße;
};

// The plate values that form 15 and the half-profile girder 113 share.
const std::vector<std::pair<int, const char*>> kasten1200 = {
    {0, "600"}, {1, "20"}, {2, "600"}, {3, "20"},  {4, "1200"},
    {5, "10"},  {6, "8"},  {7, "500"}, {10, "50"}, {11, "60"}};

const Sektion sektionen[] = {
    {"ohne_Schiene",
     0,
     4,
     {{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "10"}, {7, "400"}},
     {{0, "80"}, {2, "40"}},
     nullptr,
     nullptr},
    {"ueber_Steg",
     1,
     15,
     kasten1200,
     {{0, "75"}, {1, "75"}, {2, "40"}, {3, "40"}},
     nullptr,
     nullptr},
    {"Mitte_Obergurt",
     2,
     31,
     {{0, "500"},
      {1, "20"},
      {2, "500"},
      {3, "20"},
      {4, "1000"},
      {5, "8"},
      {7, "400"},
      {10, "50"},
      {11, "60"},
      {14, "5"}},
     {},
     nullptr,
     nullptr},
    {"H_Profil", 3, 0, {}, {}, "HEB", "300"},
    {"ohne_Schiene_H",
     5,
     53,
     {{0, "500"}, {1, "20"}, {4, "1000"}, {5, "10"}, {7, "250"}},
     {{0, "80"}, {4, ""}},
     "HEB",
     "300"},
    {"Winkelkatze",
     4,
     213,
     {{0, "500"},
      {1, "20"},
      {2, "450"},
      {3, "20"},
      {4, "1000"},
      {5, "10"},
      {6, "8"},
      {7, "400"},
      {10, "50"},
      {11, "60"},
      {13, "900"},
      {15, "40"},
      {16, "30"}},
     {{0, "80"}, {1, "60"}},
     nullptr,
     nullptr},
    {"H_halb", 6, 113, kasten1200, {{0, "75"}, {1, "75"}}, "HEA", "400"},
    {"Zweizeller",
     7,
     313,
     {{0, "600"},
      {1, "20"},
      {2, "1000"},
      {3, "20"},
      {4, "1000"},
      {5, "10"},
      {6, "10"},
      {7, "500"},
      {10, "50"},
      {11, "60"},
      {20, "300"},
      {21, "15"},
      {22, "800"},
      {23, "10"},
      {24, "250"}},
     {{0, "80"}, {1, "50"}},
     nullptr,
     nullptr},
};

// An installation with the shipped texts and the real engine, entered from the launcher.
class Installation {
  public:
    Installation() {
        platform::ensureApplication();
        fs::create_directories(ordner / "exefiles");
        fs::create_directories(daten());
        fs::copy(quelle / "data" / "TEXTE", daten() / "TEXTE", fs::copy_options::recursive);
        fs::create_symlink(engine, ordner / "exefiles" / "TORVELCALC");
        übergeben();
        fs::current_path(ordner / "exefiles");
    }
    fs::path daten() const { return ordner / "Daten"; }
    fs::path arbeitsordner() const { return daten() / "Anna Meier"; }
    void übergeben() const {
        ordner.schreibe("Daten/inifile2", "\"Anna Meier\"\r\n\"D\"\r\n\"Projekt\"\r\n");
    }
    // Replaces the engine by a script.
    void motor(const std::string& skript) const {
        const fs::path p = ordner / "exefiles" / "TORVELCALC";
        fs::remove(p);
        ordner.schreibe("exefiles/TORVELCALC", "#!/bin/sh\n" + skript + "\n");
        fs::permissions(p, fs::perms::owner_all);
    }

    common::test::Arbeitsordner zurück;
    common::test::Testordner ordner;
    platform::ScriptedDialogs dialoge;
};

class Fenster : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(engine)) << engine;
        ASSERT_TRUE(w.laden());
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
    }

    void wähle(int option, int code) {
        w.Option1(option)->setChecked(true);
        w.Option1_MouseUp(option);
        const int index = w.Querschnitt->findData(code);
        ASSERT_GE(index, 0) << code;
        w.Querschnitt->setCurrentIndex(index);
        ASSERT_EQ(w.qtyp, code);
    }
    void setze(std::initializer_list<std::pair<int, const char*>> werte) {
        for (auto [i, text] : werte) w.Abmessung(i)->setText(QString::fromUtf8(text));
    }
    // A section of the table: its values and its stiffener rows in their boxes.
    void sektionsetzen(const char* name) {
        const Sektion& s =
            *std::find_if(std::begin(sektionen), std::end(sektionen),
                          [name](const Sektion& s) { return s.name == std::string(name); });
        for (auto [i, text] : s.abmessung) w.Abmessung(i)->setText(QString::fromUtf8(text));
        for (auto [r, ort] : s.steifen) steife(r, ort);
    }
    void steife(int r, const char* ort, const char* l1 = "80", const char* l2 = "30",
                const char* t = "8") {
        if (r < 4) w.Stort(r)->setText(ort);
        w.StLang1(r)->setText(l1);
        w.StLang2(r)->setText(l2);
        w.StDick(r)->setText(t);
    }
    // Runs the section on the recorder and gives back the engine's result.
    Querschnittsergebnis rechne() {
        w.testansicht = false;
        rec->clear();
        inst.dialoge.clear();
        w.querschnittsergebnis(0);
        EXPECT_TRUE(inst.dialoge.shown().empty())
            << (inst.dialoge.shown().empty() ? "" : inst.dialoge.shown()[0].text);
        return leseQuerschnittsergebnis(inst.arbeitsordner() / "Übergabe1.dat");
    }
    bool hat(const std::string& text) const { return rec->findText(text) != nullptr; }
    // A value printed with its unit behind it.
    bool hatwert(const std::string& text) const {
        return rec->findText(text + " [", true) != nullptr;
    }
    std::string wert(float v, const char* maske = "###,###,##0.0") const {
        return core::formatMaskSingle(v, maske, common::systemZahlenformat());
    }
    // The engine input of the code, and the section values of the result on the sheet.
    void gerechnet(const Querschnittsergebnis& e, int code, std::size_t zeilenzahl) const {
        const auto auftrag = zeilen(inst.arbeitsordner() / "Übergabe0.dat");
        ASSERT_EQ(auftrag.size(), zeilenzahl);
        EXPECT_EQ(auftrag[0], std::to_string(code));
        EXPECT_EQ(e.code, code);
        for (float v : {e.A, e.IY, e.IZ, e.IT, e.AY, e.AZ})
            EXPECT_TRUE(hatwert(wert(v))) << wert(v);
        EXPECT_TRUE(hatwert(wert(e.ys, "###,###0.##0")));
    }
    // Every stress point of the result has its label on the drawing and its line in the table.
    void punkteda(const Querschnittsergebnis& e) const {
        const auto texte = rec->texts();
        for (std::size_t i = 1; i <= e.punkte.size(); ++i)
            EXPECT_EQ(std::count(texte.begin(), texte.end(), "P" + std::to_string(i)), 2)
                << "P" << i;
        EXPECT_FALSE(hat("P" + std::to_string(e.punkte.size() + 1)));
        EXPECT_TRUE(hat(wert(e.punkte[0][0] * 1000, "0.#####0e+#0")));
    }

    Installation inst;
    NurQuerschnitt w;
    platform::RecorderOutput* rec = nullptr;
};

}  // namespace

TEST(NurQuerschnittStart, WithoutTheHandOverFileTheProgramEnds) {
    Installation inst;
    fs::remove(inst.daten() / "inifile2");
    NurQuerschnitt w;
    EXPECT_FALSE(w.laden());
    EXPECT_TRUE(inst.dialoge.wasShown("Start nur/only via Torvel"));
}

TEST(NurQuerschnittStart, AUserNameThatLeavesTheDataFolderIsRefused) {
    Installation inst;
    inst.ordner.schreibe("Daten/inifile2", "\"../../etc\"\r\n\"D\"\r\n");
    NurQuerschnitt w;
    EXPECT_FALSE(w.laden());
    EXPECT_TRUE(inst.dialoge.wasShown("Start nur/only via Torvel"));
    EXPECT_FALSE(fs::exists(inst.ordner / "etc"));
}

TEST(NurQuerschnittStart, TakesUserAndLanguageDeletesTheHandOverAndCreatesTheWorkFolder) {
    Installation inst;
    inst.ordner.schreibe("Daten/inifile2", "\"Anna Meier\"\r\n\"E\"\r\n\"Projekt\"\r\n");
    NurQuerschnitt w;
    ASSERT_TRUE(w.laden());
    EXPECT_EQ(w.Bearbeiter, "Anna Meier");
    EXPECT_EQ(w.Oberflächensprache, "E");
    EXPECT_FALSE(fs::exists(inst.daten() / "inifile2"));
    EXPECT_TRUE(fs::is_directory(inst.arbeitsordner()));
    EXPECT_EQ(w.caption(), "Cross-sections only");
    EXPECT_EQ(w.Trägerergebnis->text().toStdString(), "Preview");
    EXPECT_EQ(w.jatext, "Yes");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(w.Option1(i)->isChecked());
}

TEST(NurQuerschnittStart, ClosingAsksAndSaveWritesTheHandOverBack) {
    Installation inst;
    NurQuerschnitt w;
    ASSERT_TRUE(w.laden());
    EXPECT_EQ(w.control<QPushButton>("tastenreihe", 9)->text().toStdString(), "Zurück");
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(w.unload());
    EXPECT_TRUE(inst.dialoge.wasShown("Programm beenden?"));
    EXPECT_FALSE(fs::exists(inst.daten() / "inifile2"));
    bedienung::press(w, "tastenreihe", 9);
    EXPECT_EQ(zeilen(inst.daten() / "inifile2"),
              (std::vector<std::string>{"\"Anna Meier\"", "\"D\""}));
}

TEST(NurQuerschnittStart, WideScreenFromExactly15360Twips) {
    Installation inst;
    NurQuerschnitt schmal, breit;
    schmal.breitbildanpassen(15359);
    breit.breitbildanpassen(15360);
    EXPECT_EQ(schmal.formWidth(), 13605);
    // One pixel is 15 twips.
    EXPECT_NEAR(breit.formWidth(), 13605 + 1600, 15);
    EXPECT_NEAR(platform::Control(breit.Picture1).left(),
                platform::Control(schmal.Picture1).left() + 1600, 15);
}

TEST_F(Fenster, LayoutFollowsTheFamilyAndTheSectionForm) {
    using platform::Control;
    auto sichtbar = [&](QWidget* c) { return Control(c).visible(); };
    wähle(2, 36);
    EXPECT_FALSE(sichtbar(w.Stort(0)));
    EXPECT_TRUE(sichtbar(w.StLang1(4)));
    EXPECT_TRUE(sichtbar(w.findControl("Stegtext1", 4)));  // "Mitte OG"
    EXPECT_TRUE(sichtbar(w.Abmessungslabel(8)));           // "Schottbreite oben"
    EXPECT_FALSE(sichtbar(w.Abmessungslabel(7)));
    wähle(2, 35);
    EXPECT_TRUE(sichtbar(w.Stort(0)) && sichtbar(w.Stort(2)));
    EXPECT_FALSE(sichtbar(w.findControl("Stegtext1", 0)));
    wähle(4, 225);
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(sichtbar(w.Stort(r)) && sichtbar(w.findControl("Stegtext1", r)));
    EXPECT_FALSE(sichtbar(w.StLang1(4)));
    EXPECT_FALSE(sichtbar(w.Abmessung(14)));
    EXPECT_TRUE(sichtbar(w.Abmessung(13)));
    wähle(7, 311);
    EXPECT_TRUE(sichtbar(w.findControl("Zell2_Frame")));
    EXPECT_TRUE(sichtbar(w.Abmessung(6)));
    EXPECT_FALSE(sichtbar(w.findControl("StegLabel5")));
    EXPECT_FALSE(sichtbar(w.findControl("Steifenframe")));
    EXPECT_FALSE(sichtbar(w.Abmessung(14)));
    w.Option1(3)->setChecked(true);
    EXPECT_FALSE(sichtbar(w.Querschnitt));
    EXPECT_TRUE(sichtbar(w.findControl("FrameHprofil")));
    EXPECT_TRUE(sichtbar(w.Trägerergebnis));
}

TEST_F(Fenster, FieldChecksRefuseWithTheirMessagesAndRestoreTheText) {
    wähle(0, 4);
    struct Fall {
        QLineEdit* feld;
        const char* eingabe;
        const char* danach;
        int16_t meldung;  // 0: accepted
    };
    const std::vector<Fall> fälle = {
        {w.Abmessung(0), "12,5", "12.5", 0}, {w.Abmessung(0), "1,2.5", "alt", 1},
        {w.Abmessung(0), "0", "alt", 4},     {w.Abmessung(14), "0", "0", 0},
        {w.Abmessung(14), "-31", "alt", 13}, {w.Abmessung(14), "-30", "-30", 0},
        {w.hwert(4), "0", "0", 0},           {w.hwert(0), "0", "alt", 4},
        {w.hwert(4), "-1", "alt", 5},        {w.Stort(0), "2", "alt", 14},
        {w.Stort(0), "98", "alt", 14},       {w.Stort(0), "2.5", "2.5", 0},
        {w.Stort(0), "97.9", "97.9", 0},     {w.StLang2(0), "0", "0", 0},
        {w.StLang1(0), "0.5", "alt", 4},     {w.StDick(0), "0,5", "alt", 4},
    };
    const std::map<int16_t, std::string> texte = {{1, "gültige Zahl"},
                                                  {4, "zu klein"},
                                                  {5, "nicht negativ"},
                                                  {13, "30 Grad"},
                                                  {14, "2 und 98"}};
    for (const Fall& f : fälle) {
        inst.dialoge.clear();
        // "alt" is the box's own value, the entry typed over it.
        f.feld->setText("alt");
        f.feld->selectAll();
        QTest::keyClicks(f.feld, f.eingabe);
        // Each box's limits are the ones it was entered with when the window was built.
        const bool ok = w.feldprüfen(f.feld);
        EXPECT_EQ(ok, f.meldung == 0) << f.eingabe;
        EXPECT_EQ(f.feld->text().toStdString(), f.danach) << f.eingabe;
        if (f.meldung) {
            ASSERT_EQ(inst.dialoge.shown().size(), 1u) << f.eingabe;
            EXPECT_NE(inst.dialoge.shown()[0].text.find(texte.at(f.meldung)), std::string::npos)
                << f.eingabe;
        }
    }
}

TEST_F(Fenster, FieldChecksRunWhenAFieldLosesTheFocus) {
    wähle(0, 4);
    w.show();
    QApplication::setActiveWindow(&w);
    w.Abmessung(1)->setFocus();
    QApplication::processEvents();
    w.Abmessung(0)->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(w.Abmessung(0), "0");
    w.Abmessung(1)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(inst.dialoge.wasShown("zu klein"));
    EXPECT_EQ(w.Abmessung(0)->text().toStdString(), "");
}

// Every number box of a box section with its stiffeners, typed over at the keyboard with what is
// no number or not finite: each keeps its value, and the engine gets the section as before.
TEST_F(Fenster, EveryNumberBoxKeepsItsValueAndTheEngineGetsTheSameSection) {
    wähle(0, 4);
    sektionsetzen("ohne_Schiene");
    w.show();
    QApplication::setActiveWindow(&w);
    const auto rechnen = [&] {
        w.testansicht = false;
        inst.dialoge.clear();
        bedienung::press(w.Trägerergebnis);
        EXPECT_TRUE(inst.dialoge.shown().empty());
        return zeilen(inst.arbeitsordner() / "Übergabe0.dat");
    };
    const auto auftrag = rechnen();
    EXPECT_GE(common::test::zahlfelderprüfen(inst.dialoge), 10u);
    EXPECT_EQ(rechnen(), auftrag);
}

TEST_F(Fenster, NavigationOfTheStiffenerRowsSkipsTheFixedPositionOfSt5) {
    std::array<bool, 5> sichtbar = {true, false, true, false, true};
    int16_t nächste = 0, vorige = 0;
    NurQuerschnitt::nachbarsteifen(nächste, vorige, 2, sichtbar);
    EXPECT_EQ(nächste, 4);
    EXPECT_EQ(vorige, 0);
    NurQuerschnitt::nachbarsteifen(nächste, vorige, 0, sichtbar);
    EXPECT_EQ(vorige, 0);
    EXPECT_EQ(nächste, 2);
}

TEST_F(Fenster, BoxSectionIsComputedByTheEngineAndPutOnTheSheet) {
    wähle(0, 4);
    sektionsetzen("ohne_Schiene");
    const auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    EXPECT_EQ(
        zeilen(inst.arbeitsordner() / "Übergabe0.dat"),
        (std::vector<std::string>{"4", "0",  "500", "20", "500", "20", "1000", "10", "400", "2",
                                  "1", "80", "80",  "30", "8",   "3",  "40",   "80", "30",  "8"}));
    EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe2.dat"));
    EXPECT_EQ(e.code, 4);
    // Area by hand: 2 x 500 x 20 + 2 x 1000 x 10 + 4 stiffeners of (80 + 30) x 8.
    EXPECT_NEAR(e.A, 2 * 500 * 20 + 2 * 1000 * 10 + 4 * 110 * 8, 1.0);
    EXPECT_TRUE(hatwert(wert(e.A)));
    EXPECT_TRUE(hatwert(wert(e.IY)));
    EXPECT_TRUE(hatwert(wert(20.0f / 2 + e.zs, "###,###0.##0")));
    EXPECT_EQ(e.punkte.size(), 12u);
    punkteda(e);
    EXPECT_TRUE(hat("1040"));  // overall height on the drawing
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::EndDoc).size(), 1u);
    EXPECT_EQ(w.ys, e.ys);
}

TEST_F(Fenster, RailOverWebWithStiffenersOnBothWebs) {
    wähle(1, 15);
    sektionsetzen("ueber_Steg");
    const auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    gerechnet(e, 15, 35);
    EXPECT_EQ(e.steifen, (std::array<bool, 6>{false, true, true, true, true, false}));
    punkteda(e);
    EXPECT_TRUE(hat("60x50"));
}

TEST_F(Fenster, AngleTrolleySection) {
    wähle(4, 213);
    sektionsetzen("Winkelkatze");
    const auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    gerechnet(e, 213, 27);
    EXPECT_EQ(e.punkte.size(), 10u);
    punkteda(e);
    EXPECT_TRUE(hat("30x40"));
}

TEST_F(Fenster, TwoCellSection) {
    wähle(7, 313);
    sektionsetzen("Zweizeller");
    const auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    gerechnet(e, 313, 30);
    EXPECT_EQ(e.punkte.size(), 14u);
    EXPECT_TRUE(hat("1000"));  // bottom width on the drawing
    punkteda(e);
}

TEST_F(Fenster, TopBulkheadWidthIsConvertedForTheEngineOnlyAndComesBackAfterEveryRun) {
    wähle(2, 31);
    sektionsetzen("Mitte_Obergurt");
    auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    EXPECT_NEAR(std::stof(zeilen(inst.arbeitsordner() / "Übergabe0.dat")[8]), 225.7f, 0.05f);
    EXPECT_EQ(w.Abmessung(7)->text().toStdString(), "400");
    // A run the engine fails keeps the typed width; the retry converts it once.
    inst.motor("exit 1");
    w.querschnittsergebnis(0);
    EXPECT_TRUE(inst.dialoge.wasShown("nicht beendet"));
    EXPECT_EQ(w.Abmessung(7)->text().toStdString(), "400");
    fs::remove(inst.ordner / "exefiles" / "TORVELCALC");
    fs::create_symlink(engine, inst.ordner / "exefiles" / "TORVELCALC");
    e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    EXPECT_NEAR(std::stof(zeilen(inst.arbeitsordner() / "Übergabe0.dat")[8]), 225.7f, 0.05f);
}

TEST_F(Fenster, EngineThatFailsHangsOrIsMissingEndsTheWaitWithItsMessage) {
    wähle(0, 1);
    setze({{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "10"}, {7, "400"}});
    w.testansicht = false;
    w.querschnittsfrist = std::chrono::milliseconds(1500);
    const fs::path ergebnis = inst.arbeitsordner() / "Übergabe1.dat";
    struct Fall {
        const char* name;
        std::string skript;  // empty: no engine at all
        const char* meldung;
    };
    const std::vector<Fall> fälle = {
        {"error line",
         "printf '  Fehler Beim Lesen\\r\\n' > \"$(echo \"$2\" | tr '?' ' ')\"; rm -f \"$(echo "
         "\"$1\" | tr '?' ' ')\"",
         "Fehler in der Querschnittsberechnung"},
        {"no output", "rm -f \"$(echo \"$1\" | tr '?' ' ')\"", "kein Ergebnis"},
        {"killed", "kill -9 $$", "nicht beendet"},
        {"hangs", "exec sleep 30", "nicht beendet"},
        {"missing", "", "nicht beendet"},
    };
    for (const Fall& f : fälle) {
        // A result of an earlier run must never be shown for this one.
        inst.ordner.schreibe("Daten/Anna Meier/Übergabe1.dat", "1\r\n0\r\n99999\r\n");
        if (f.skript.empty())
            fs::remove(inst.ordner / "exefiles" / "TORVELCALC");
        else
            inst.motor(f.skript);
        inst.dialoge.clear();
        rec->clear();
        const auto anfang = std::chrono::steady_clock::now();
        w.querschnittsergebnis(0);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5)) << f.name;
        ASSERT_EQ(inst.dialoge.shown().size(), 1u) << f.name;
        EXPECT_NE(inst.dialoge.shown()[0].text.find(f.meldung), std::string::npos) << f.name;
        EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe2.dat")) << f.name;
        EXPECT_TRUE(rec->ops().empty()) << f.name;
    }
}

TEST_F(Fenster, MissingValuesAndCrossChecksShowTheirBoxesAndStartNoEngine) {
    w.Option1(0)->setChecked(true);
    w.Option1_MouseUp(0);
    w.testansicht = false;
    w.querschnittsergebnis(0);
    EXPECT_TRUE(inst.dialoge.wasShown("Bitte folgende Werte"));
    inst.dialoge.clear();
    wähle(0, 4);
    setze({{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "10"}, {7, "400"}});
    steife(0, "40");
    steife(2, "80");
    w.querschnittsergebnis(0);
    EXPECT_TRUE(inst.dialoge.wasShown("tiefer liegen"));
    EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe0.dat"));
    inst.dialoge.clear();
    w.Abmessung(4)->clear();
    w.querschnittsergebnis(0);
    ASSERT_FALSE(inst.dialoge.shown().empty());
    EXPECT_NE(inst.dialoge.shown().back().text.find("Steghöhe"), std::string::npos);
}

TEST_F(Fenster, RolledProfileFromTheTablesIsComputedAndPrintedToPdfWithPublishedValues) {
    w.Option1(3)->setChecked(true);
    w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText("HEB"));
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("300"));
    EXPECT_EQ(w.Typ->text().toStdString(), "HEB300");
    EXPECT_EQ(w.hwert(2)->text().toStdString(), "11");
    EXPECT_TRUE(platform::Control(w.Trägerergebnis).visible());
    w.testansicht = false;
    w.profilergebnis();
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown()[0].text;
    EXPECT_EQ(zeilen(inst.arbeitsordner() / "Übergabe2.dat").size(), 0u);
    const auto e = leseQuerschnittsergebnis(inst.arbeitsordner() / "Übergabe3.dat");
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    EXPECT_EQ(e.code, 102);
    EXPECT_TRUE(rec->findText("HEB300"));
    EXPECT_TRUE(hatwert(wert(e.A)));
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(hat("P" + std::to_string(p)));

    // Published for HEB 300: A = 149.1 cm2, Iy = 25170 cm4, Iz = 8563 cm4, It = 185 cm4.
    EXPECT_NEAR(e.A, 14910, 14910 * 0.01);
    EXPECT_NEAR(e.IY, 2.517e8, 2.517e8 * 0.01);
    EXPECT_NEAR(e.IZ, 8.563e7, 8.563e7 * 0.01);
    // The thin-plate model leaves out the root fillets, which the published 185 cm4 include.
    EXPECT_NEAR(e.IT, 1.85e6, 1.85e6 * 0.3);

    const fs::path pdf = inst.ordner / "blatt.pdf";
    common::druckerwählen("PDF", pdf);
    w.anzahldrucke1 = 1;
    w.druckertaste();
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    const std::string inhalt = text.readAllStandardOutput().toStdString();
    EXPECT_NE(inhalt.find("HEB300"), std::string::npos) << inhalt;
    for (float v : {e.A, e.IY, e.IZ, e.IT})
        EXPECT_NE(inhalt.find(wert(v)), std::string::npos) << wert(v) << "\n" << inhalt;
    EXPECT_EQ(w.drucktastenwert, 0);
}

TEST_F(Fenster, RolledProfileVariantsAndTheirChecks) {
    w.Option1(3)->setChecked(true);
    for (int i = 0; i < 5; ++i)
        w.hwert(i)->setText(std::array<const char*, 5>{"300", "300", "11", "19", "27"}[i]);
    w.HschieneCheck->setChecked(true);
    w.HUGCheck->setChecked(true);
    EXPECT_FALSE(w.HschieneCheck->isChecked());
    w.testansicht = false;
    w.profilergebnis();
    EXPECT_TRUE(inst.dialoge.wasShown("Bitte folgende Werte"));
    inst.dialoge.clear();
    for (auto [i, t] : std::vector<std::pair<int, const char*>>{
             {7, "12"}, {8, "296"}, {9, "400"}, {10, "10"}, {11, "20"}})
        w.hwert(i)->setText(t);
    w.profilergebnis();
    EXPECT_TRUE(inst.dialoge.wasShown(" HU"));
    inst.dialoge.clear();
    w.hwert(8)->setText("150");
    w.profilergebnis();
    ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown()[0].text;
    const auto e = leseQuerschnittsergebnis(inst.arbeitsordner() / "Übergabe3.dat");
    EXPECT_EQ(e.code, 110);
    EXPECT_TRUE(hat("P7"));

    // The drawing's centroid stands where the sheet prints it, ZS = TU/2 + zs above the
    // underside of the lower flange: the drawing's "P1" stands 2 mm above that underside and
    // the axis cross's "Z" 5 mm above the centroid, at the scale 65/max(B, hw) = 65/300
    // (hw = 300 - 19 - 20 = 261).
    const double ZS = 20 / 2.0 + w.zs;
    const DrawOp* z = rec->findText("Z");
    const std::vector<DrawOp> texte = rec->opsOf(DrawOp::Kind::Text);
    const DrawOp* p1 = nullptr;
    for (const DrawOp& op : texte)
        if (op.text == "P1" && (!p1 || op.pageX > p1->pageX)) p1 = &op;
    ASSERT_TRUE(z && p1);
    EXPECT_NEAR((p1->pageY + 2 - (z->pageY + 5)) * 300 / 65, ZS, 0.01);
}

TEST_F(Fenster, ProfileListsFillTheProfileValuesAndTheDesignation) {
    using platform::Control;
    w.show();
    w.Option1(3)->setChecked(true);
    w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText("HEB"));
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("300"));
    EXPECT_EQ(w.hwert(0)->text().toStdString(), "300");
    // Clicking into the designation frees the section from the catalogue.
    bedienung::press(w.Typ);
    EXPECT_EQ(w.Combo1(0)->currentText().toStdString(), "");
    EXPECT_EQ(w.Combo1(1)->currentText().toStdString(), "");
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(w.hwert(i)->text().isEmpty());

    w.hwert(0)->setText("111");
    w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText("IPE"));
    EXPECT_TRUE(w.Typ->text().isEmpty());
    EXPECT_FALSE(Control(w.Trägerergebnis).visible());
    EXPECT_TRUE(Control(w.Combo1(4)).visible());
    EXPECT_FALSE(Control(w.Combo1(1)).visible());
    w.Combo1(4)->setCurrentIndex(0);  // the blank entry: no size in the table
    EXPECT_EQ(w.Typ->text().toStdString(), "IPE ");
    EXPECT_EQ(w.hwert(0)->text().toStdString(), "111");
    EXPECT_TRUE(Control(w.Trägerergebnis).visible());
    w.Combo1(4)->setCurrentIndex(w.Combo1(4)->findText("300"));
    EXPECT_EQ(w.hwert(1)->text().toStdString(), "150");

    // The profile under the web of a half-profile section fills the same values.
    wähle(6, 112);
    w.Combo1(2)->setCurrentIndex(w.Combo1(2)->findText("HEA"));
    w.Combo1(3)->setCurrentIndex(w.Combo1(3)->findText("400"));
    EXPECT_EQ(w.hwert(0)->text().toStdString(), "390");
}

// A profile table cut inside a line: the sizes before the cut fill their values; one
// beyond it says the table is damaged, leaves no values of another size behind, and
// "Ansicht" says the same and starts no engine.
TEST_F(Fenster, CutProfileTableIsReportedAsDamaged) {
    const fs::path heb = inst.daten() / "TEXTE" / "HEB";
    const std::string ganz = core::readFileBytes(heb).value_or("");
    const std::size_t zeile = ganz.find("\r\n600,");
    ASSERT_NE(zeile, std::string::npos);
    inst.ordner.schreibe("Daten/TEXTE/HEB", ganz.substr(0, zeile + 12));
    w.show();
    bedienung::press(w.Option1(3));
    ASSERT_TRUE(w.Option1(3)->isChecked());
    w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText("HEB"));
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("300"));
    EXPECT_EQ(w.hwert(0)->text().toStdString(), "300");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("1000"));
    EXPECT_EQ(w.Typ->text().toStdString(), "HEB1000");
    ASSERT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_NE(inst.dialoge.shown()[0].text.find("Die Profiltabelle ist beschädigt"),
              std::string::npos);
    EXPECT_NE(inst.dialoge.shown()[0].text.find(heb.string()), std::string::npos);
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(w.hwert(i)->text().isEmpty()) << i;
    inst.dialoge.clear();
    bedienung::press(w.Trägerergebnis);
    ASSERT_EQ(inst.dialoge.shown().size(), 1u);
    EXPECT_NE(inst.dialoge.shown()[0].text.find("Die Profiltabelle ist beschädigt"),
              std::string::npos);
    EXPECT_FALSE(inst.dialoge.wasShown("Bitte folgende Werte"));
    EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe2.dat"));

    // The whole table again: a size it lacks keeps the Part's silence.
    inst.ordner.schreibe("Daten/TEXTE/HEB", ganz.substr(0, zeile + 2));
    inst.dialoge.clear();
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("900"));
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

// A profile table whose row holds a value its box refuses: "Ansicht" gives that box's message
// with the focus in it and starts no engine; the value typed over, the engine runs.
TEST_F(Fenster, AProfileValueItsBoxRefusesStopsTheViewWithThatBoxsMessage) {
    const fs::path heb = inst.daten() / "TEXTE" / "HEB";
    const std::string ganz = core::readFileBytes(heb).value_or("");
    const std::string zeile = "300,\"300|300|11|19|27\"";
    ASSERT_NE(ganz.find(zeile), std::string::npos);
    struct Fall {
        const char* reihe;
        int feld;
        int16_t meldung;
    };
    // S not a number, T 0, R negative.
    for (const Fall& f : {Fall{"300|300|abc|19|27", 2, 1}, Fall{"300|300|11|0|27", 3, 4},
                          Fall{"300|300|11|19|-5", 4, 5}}) {
        SCOPED_TRACE(f.reihe);
        std::string tabelle = ganz;
        tabelle.replace(tabelle.find(zeile), zeile.size(), "300,\"" + std::string(f.reihe) + "\"");
        inst.ordner.schreibe("Daten/TEXTE/HEB", tabelle);
        w.show();
        bedienung::press(w.Option1(3));
        ASSERT_TRUE(platform::test::chooseFromList(w.Combo1(0), "HEB"));
        // Another size first, so that 300 is read from this table.
        ASSERT_TRUE(platform::test::chooseFromList(w.Combo1(1), "280"));
        ASSERT_TRUE(platform::test::chooseFromList(w.Combo1(1), "300"));
        QLineEdit* feld = w.hwert(f.feld);
        const QString geladen = feld->text();
        ASSERT_FALSE(geladen.isEmpty());
        // The engine takes its order away; its result tells that it ran.
        const fs::path ergebnis = inst.arbeitsordner() / "Übergabe3.dat";
        fs::remove(ergebnis);
        inst.dialoge.clear();
        w.testansicht = false;
        bedienung::press(w.Trägerergebnis);
        EXPECT_EQ(inst.dialoge.texts(),
                  std::vector<std::string>{common::messagetextlesen(f.meldung)});
        EXPECT_TRUE(feld->hasFocus());
        EXPECT_EQ(feld->text(), geladen);
        EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe2.dat"));
        EXPECT_FALSE(fs::exists(ergebnis));
        // The published value typed over it.
        inst.dialoge.clear();
        common::test::tippen(feld, std::array<const char*, 5>{"", "", "11", "19", "27"}[f.feld]);
        rec->clear();
        bedienung::press(w.Trägerergebnis);
        EXPECT_TRUE(inst.dialoge.texts().empty()) << inst.dialoge.texts()[0];
        EXPECT_TRUE(fs::exists(ergebnis));
        EXPECT_TRUE(rec->findText("HEB300"));
    }
}

TEST_F(Fenster, PrintButtonPrintsEveryCopyFromTheSameEngineOutput) {
    wähle(1, 12);
    setze({{0, "800"},
           {1, "20"},
           {2, "800"},
           {3, "20"},
           {4, "1200"},
           {5, "10"},
           {7, "500"},
           {10, "50"},
           {11, "60"},
           {14, "5"}});
    steife(0, "75");
    const auto e = rechne();
    ASSERT_EQ(e.stand, Querschnittsergebnis::Stand::Gelesen);
    // An inclined web on a code other than 11 prints the note on the principal axes.
    EXPECT_TRUE(hat("Geneigte Stege: die Werte gelten für die Hauptachsen."));
    const auto auftragszeit = fs::last_write_time(inst.arbeitsordner() / "Übergabe1.dat");
    fs::remove(inst.arbeitsordner() / "Übergabe0.dat");
    rec->clear();
    w.testansicht = true;
    w.anzahldrucke1 = 3;
    w.druckertaste();
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::EndDoc).size(), 3u);
    EXPECT_FALSE(fs::exists(inst.arbeitsordner() / "Übergabe0.dat"));
    EXPECT_EQ(fs::last_write_time(inst.arbeitsordner() / "Übergabe1.dat"), auftragszeit);
    EXPECT_TRUE(w.testansicht);
    EXPECT_EQ(w.drucktastenwert, 0);

    wähle(1, 11);
    rechne();
    EXPECT_FALSE(hat("Geneigte Stege: die Werte gelten für die Hauptachsen."));
}

TEST_F(Fenster, KeysMoveTheFocusAlongTheFieldsAndStiffenerRows) {
    wähle(2, 39);  // St1, St3, St5
    w.show();
    QApplication::setActiveWindow(&w);
    auto taste = [&](QWidget* feld, Qt::Key key) {
        feld->setFocus();
        QApplication::processEvents();
        QKeyEvent drücken(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent loslassen(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(feld, &drücken);
        QApplication::sendEvent(feld, &loslassen);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(taste(w.Abmessung(0), Qt::Key_Return), w.Abmessung(1));
    EXPECT_EQ(taste(w.Abmessung(4), Qt::Key_Down), w.Abmessung(14));
    EXPECT_EQ(taste(w.Stort(2), Qt::Key_Down), w.Stort(2));  // the position of St5 takes no focus
    EXPECT_EQ(taste(w.StLang1(2), Qt::Key_Down), w.StLang1(4));
    EXPECT_EQ(taste(w.StLang1(2), Qt::Key_Up), w.StLang1(0));
    EXPECT_EQ(taste(w.StLang2(0), Qt::Key_Return), w.StDick(0));
}

// Chooses every family and each of its section forms in turn and checks the window each time.
void jedeform(NurQuerschnitt& w, const std::function<void()>& prüfen) {
    for (int familie = 0; familie < 8; ++familie) {
        w.Option1(familie)->setChecked(true);
        w.Option1_MouseUp(familie);
        for (int eintrag = 0; eintrag < std::max(1, w.Querschnitt->count()); ++eintrag) {
            SCOPED_TRACE(std::to_string(familie) + " " +
                         w.Querschnitt->itemText(eintrag).toStdString());
            if (w.Querschnitt->count() > 0) w.Querschnitt->setCurrentIndex(eintrag);
            prüfen();
        }
    }
}

// The window and its sheets in the language of the hand-over.
class Sprachfenster : public Fenster, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        inst.ordner.schreibe("Daten/inifile2", std::string("\"Anna Meier\"\r\n\"") + GetParam() +
                                                   "\"\r\n\"Projekt\"\r\n");
        Fenster::SetUp();
    }
    // What is printed right of the label on its line.
    std::string zeilenwert(const std::string& label) const {
        const DrawOp* l = rec->findText(label);
        if (!l) return {};
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text))
            if (op.page == l->page && std::abs(op.pageY - l->pageY) < 0.01 && op.pageX > l->pageX)
                return op.text;
        return {};
    }
    void kasten() {
        wähle(0, 1);
        setze({{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "10"}, {7, "400"}});
        ASSERT_EQ(rechne().stand, Querschnittsergebnis::Stand::Gelesen);
    }
    void heb300() {
        w.Option1(3)->setChecked(true);
        w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText("HEB"));
        w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText("300"));
        w.testansicht = false;
        rec->clear();
        w.profilergebnis();
        ASSERT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.shown()[0].text;
    }
};

TEST_P(Sprachfenster, CentroidIsPrintedFromTheUndersideUnderAHeadingThatSaysSo) {
    const std::map<std::string, std::pair<const char*, const char*>> erwartet = {
        {"D", {"Schwerpunkt, von der Unterkante des Untergurts", " [grd]"}},
        {"E", {"Centroid, from the underside of the bottom flange", " [°]"}},
        {"F", {"Centre de gravité, depuis la face inférieure de la semelle inférieure", " [°]"}}};
    const auto [überschrift, grad] = erwartet.at(GetParam());
    const auto zentroid = [&](float höhe) {
        const DrawOp* kopf = rec->findText(überschrift);
        const DrawOp* zs = rec->findText("ZS   = ");
        ASSERT_NE(kopf, nullptr);
        ASSERT_NE(zs, nullptr);
        // Heading, YS, ZS: the value stands two lines under its heading.
        EXPECT_GT(zs->pageY, kopf->pageY);
        EXPECT_LT(zs->pageY - kopf->pageY, 15);
        EXPECT_EQ(zeilenwert("ZS   = "), wert(höhe, "###,###0.##0") + " [mm]");
    };
    // A box 20 + 1000 + 20 mm high, symmetric about its middle: 520 mm above the underside.
    kasten();
    zentroid(520);
    const std::string winkel = zeilenwert(common::drucktext(13) + " = ");
    EXPECT_TRUE(winkel.size() > std::string(grad).size() && winkel.ends_with(grad)) << winkel;
    // HEB 300, symmetric and 300 mm high: 150 mm.
    heb300();
    zentroid(150);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Sprachfenster, testing::Values("D", "E", "F"));

// In English and French no German text of the window's files shows or prints where the
// language's files translate it: every family and section form, the sheets of a box, a
// two-cell girder and a rolled profile.
class Fremdsprache : public Sprachfenster {};

TEST_P(Fremdsprache, NoGermanTextIsShownOrPrintedWhereTheLanguageTranslatesIt) {
    const auto deutsch = common::test::deutscheTexte(
        inst.daten() / "TEXTE", {"NurQuerschnitt", "NurQuerschnittPrinttxt", "Combo"}, GetParam());
    ASSERT_TRUE(deutsch.count("Querschnittsform") && deutsch.count("Kasten, St1"));
    EXPECT_EQ(common::test::deutschGezeigt(&w, deutsch), std::vector<std::string>{});
    jedeform(w, [&] {
        EXPECT_EQ(common::test::deutschGezeigt(&w, deutsch), std::vector<std::string>{});
    });
    std::vector<std::string> gedruckt;
    const auto blatt = [&] {
        const auto texte = rec->texts();
        gedruckt.insert(gedruckt.end(), texte.begin(), texte.end());
    };
    kasten();
    blatt();
    wähle(7, 313);
    sektionsetzen("Zweizeller");
    ASSERT_EQ(rechne().stand, Querschnittsergebnis::Stand::Gelesen);
    blatt();
    heb300();
    blatt();
    ASSERT_TRUE(std::find(gedruckt.begin(), gedruckt.end(), "P1") != gedruckt.end());
    EXPECT_EQ(common::test::deutschGedruckt(gedruckt, deutsch), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Fremdsprache, testing::Values("E", "F"));

// Every family and section form in every language: no shown control covers another and
// every caption fits.
class NurQuerschnittAnordnung : public testing::TestWithParam<const char*> {};

TEST_P(NurQuerschnittAnordnung, NoControlCoversAnotherAndEveryCaptionFits) {
    Installation inst;
    inst.ordner.schreibe("Daten/inifile2", std::string("\"Anna Meier\"\r\n\"") + GetParam() +
                                               "\"\r\n\"Projekt\"\r\n");
    NurQuerschnitt w;
    ASSERT_TRUE(w.laden());
    jedeform(w, [&] {
        EXPECT_EQ(platform::test::layoutFaults(&w), std::vector<std::string>{});
        EXPECT_EQ(platform::test::inputFontFaults(&w), std::vector<std::string>{});
    });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, NurQuerschnittAnordnung, testing::Values("D", "E", "F"));

TEST_F(Fenster, EveryCommandButtonHasItsClickInEveryFamily) {
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    for (int option = 0; option < 10; ++option) {
        QRadioButton* familie = w.controlIfAny<QRadioButton>("Option1", option);
        if (!familie || !familie->isVisibleTo(&w)) continue;
        SCOPED_TRACE(option);
        familie->click();
        EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    }
}

namespace {

class NurQuerschnittPersonUnterX : public Fenster, public testing::WithParamInterface<Sektion> {
  protected:
    // With a window manager that gives the window its activation back after each message; the
    // boxes in their order and then in reverse, or in reverse only.
    void kettenprüfen(bool fenstermanager, const std::vector<bool>& richtungen);
};

}  // namespace

// The window met by a person at a real X server: the family and the form (and the rolled
// profile) chosen by clicks, the section's values in its boxes; then refused texts in one number
// box after another leave each with its own value, and "Ansicht", pressed by a click after the
// boxes in their order and from the keyboard after them in reverse, gives the engine the same
// order and prints the same sheet as without the refused typing.
TEST_P(NurQuerschnittPersonUnterX, RefusedEntriesLeaveEveryBoxAndTheSheetAsItWas) {
    kettenprüfen(false, {true, false});
}

// The same with every box left in an active window, the boxes in reverse order and "Ansicht"
// from the keyboard.
TEST_P(NurQuerschnittPersonUnterX, RefusedEntriesInAnActiveWindowLeaveEveryBoxAndTheSheetAsItWas) {
    kettenprüfen(true, {false});
}

void NurQuerschnittPersonUnterX::kettenprüfen(bool fenstermanager,
                                              const std::vector<bool>& richtungen) {
    using platform::test::Person;
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    const Sektion& s = GetParam();
    w.show();
    Person p;
    p.fensterzurückgeben(fenstermanager);
    // On its circle: the option takes a click on its circle and its caption.
    QRadioButton* familie = w.Option1(s.familie);
    p.klicken(familie, {8, familie->height() / 2});
    ASSERT_TRUE(familie->isChecked());
    if (s.code) {
        ASSERT_TRUE(p.wählen(w.Querschnitt, w.Querschnitt->findData(s.code)));
    }
    // The series and sizes of the profile frame, or of the profile under a box.
    if (s.profilserie) {
        const int k = s.code ? 2 : 0;
        ASSERT_TRUE(p.wählen(w.Combo1(k), w.Combo1(k)->findText(s.profilserie)));
        ASSERT_TRUE(p.wählen(w.Combo1(k + 1), w.Combo1(k + 1)->findText(s.profilgröße)));
    }
    sektionsetzen(s.name);
    w.testansicht = false;
    // "Ansicht" by a click, or from the keyboard with the focus moved on from the box `von`; the
    // engine's order and output in the work folder, and the sheet.
    const auto stand = [&](QLineEdit* von) {
        rec->clear();
        p.vergessen();
        if (von)
            common::test::personannehmentaste(p, von, w.Trägerergebnis);
        else
            p.klicken(w.Trägerergebnis);
        EXPECT_EQ(p.meldungen(), std::vector<std::string>{});
        return std::pair{common::test::ordnerinhalt(inst.arbeitsordner()), rec->texts()};
    };
    const auto vorher = stand(nullptr);
    ASSERT_FALSE(vorher.second.empty());
    for (const bool vorwärts : richtungen) {
        SCOPED_TRACE(vorwärts ? "boxes in order, Ansicht by a click"
                              : "boxes in reverse order, Ansicht from the keyboard");
        std::vector<QLineEdit*> felder = common::test::zahlfelder();
        ASSERT_FALSE(felder.empty());
        if (!vorwärts) std::reverse(felder.begin(), felder.end());
        EXPECT_EQ(common::test::personkette(p, felder), felder.size());
        const auto danach = stand(vorwärts ? nullptr : felder.back());
        common::test::dateiengleich(danach.first, vorher.first);
        EXPECT_EQ(danach.second, vorher.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Sektionen, NurQuerschnittPersonUnterX, testing::ValuesIn(sektionen),
                         [](const auto& info) { return std::string(info.param.name); });
