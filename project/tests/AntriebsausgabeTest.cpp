// The head and the drive and buffer section of the drives chapter on the recorder, from drive
// and list-text files written by the tests.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <optional>
#include <regex>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/Combofaelle.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "project/files/Antriebsdatei.h"
#include "project/pages/Hauptfenster.h"
#include "project/report/Antriebsausgabe.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Stubhauptfenster.h"

namespace torvel::project {
namespace {

using platform::DrawOp;
namespace fs = std::filesystem;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

// A main window that draws the buffer sketches and notes where it was asked to.
struct Pufferfenster : test::Stubhauptfenster {
    struct Puffer {
        int16_t fall;
        float x, y;
    };
    std::vector<Puffer> puffer;
    void zeichnepuffer0(int16_t fall, float x, float y) override {
        puffer.push_back({fall, x, y});
        Hauptfenster::zeichnepuffer0(fall, x, y);
    }
};

// Drive values 0 to 26 as the page stores them; the force lines of crane and trolley empty.
Antriebsdaten beispiel() {
    Antriebsdaten a;
    a.bearbeiter = "Meier";
    a.datum = "17.12.2026";
    a.anordnung = 0;
    a.kranpuffer = 2;
    a.katzpuffer = 5;
    a.lastführung = 0;
    a.koppelung = 0;
    a.getriebespiel = 0;
    a.antriebsart = 3;
    a.wert = {"40", "0.3", "0.25", "",     "",    "20",   "0.2", "0.15",  "",
              "",   "12",  "4",    "80",   "100", "0.55", "3",   "1.285", "40",
              "60", "0.5", "2",    "1.53", "2.0", "180",  "350", "1.1",   "70"};
    a.satz = {"KF 40", "KF 20", "DPZ 100", "DPZ 70"};
    return a;
}

const char* const combotext =
    "3,1,\"Andere Gruppe\"\r\n4,1,\"Frequenzumrichter\"\r\n4,2,\"Mehrstufig\"\r\n"
    "4,3,\"Zweistufig\"\r\n5,1,\"Letzter Satz\"\r\n";

class Antriebsausgabe : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        sprache("D");
        fs::create_directories(ordner.path() / "texte");
        test::schreibe(ordner.path() / "texte" / "Combo.D", combotext);
    }
    void TearDown() override {
        common::druckersetzen(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    void sprache(const std::string& s) {
        common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                ("ZProjektPrinttxt." + s));
    }

    // The section for the drive file's text; the result of the call in ergebnis.
    const platform::RecorderOutput& drucken(const std::optional<std::string>& datei,
                                            bool achtRäder = false, const std::string& s = "D") {
        if (datei) test::schreibe(ordner.path() / "Antriebsdaten", *datei);
        auto recorder = std::make_unique<platform::RecorderOutput>();
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(4200, false, ziel);
        r->clear();
        project::Antriebsausgabe aufruf;
        aufruf.pathakt = ordner.path();
        aufruf.pathtext = ordner.path() / "texte";
        aufruf.printersprache = s;
        aufruf.achtRäder = achtRäder;
        aufruf.fenster = &fenster;
        aufruf.fahrmotortext = 499;  // this file's "Fahrmotor"; its 275 is "Tragfähigkeit"
        ergebnis = antriebsdatenabschnitt(aufruf);
        return *r;
    }
    const platform::RecorderOutput& drucken(const Antriebsdaten& a, bool achtRäder = false) {
        return drucken(antriebsdatentext(a), achtRäder);
    }

    bool text(const std::string& t) const { return r->findText(t) != nullptr; }
    // The texts that begin with the start, in order.
    std::vector<std::string> beginnend(const std::string& anfang) const {
        std::vector<std::string> v;
        for (const std::string& t : r->texts())
            if (t.rfind(anfang, 0) == 0) v.push_back(t);
        return v;
    }

    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
    Druckziel ziel;
    Pufferfenster fenster;
    platform::RecorderOutput* r = nullptr;
    bool ergebnis = false;
};

TEST_F(Antriebsausgabe, PrintsTheStoredValuesAtTheirPlaces) {
    const auto& rec = drucken(beispiel());
    EXPECT_TRUE(ergebnis);
    EXPECT_TRUE(dialoge.shown().empty());
    // Head: title at 20 pt on the heading margin, then the crane heading at 14 pt.
    const DrawOp* titel = rec.findText("Antriebsdaten");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 18, 1e-6);
    const DrawOp* kran = rec.findText("Kranfahrwerk");
    ASSERT_TRUE(kran);
    EXPECT_EQ(kran->fontSize, 14);
    EXPECT_GT(kran->y, titel->y);

    // Crane travel drive, each line on the body margin.
    const DrawOp* anordnung = rec.findText("4 Antriebe   KF 40");
    ASSERT_TRUE(anordnung);
    EXPECT_NEAR(anordnung->pageX, 20, 1e-6);
    EXPECT_TRUE(text("  Antriebsmasse  180 [kg] ;  Schwerpunktabstand  350 [mm]"));
    EXPECT_TRUE(text("Antriebsart:  Zweistufig;  Getriebespiel normal"));
    EXPECT_FALSE(text("  Antriebe mechanisch gekoppelt"));
    // phi5 in Symbol at X 10, half a millimetre above its value at X 18.
    const DrawOp* phi5 = rec.findText("φ5");
    const DrawOp* wert5 = rec.findText("=  2.0");
    ASSERT_TRUE(phi5 && wert5);
    EXPECT_EQ(phi5->fontName, "Symbol");
    EXPECT_EQ(wert5->fontName, "Times New Roman");
    EXPECT_NEAR(phi5->x, 10, 1e-6);
    EXPECT_NEAR(wert5->x, 18, 1e-6);
    EXPECT_NEAR(wert5->y - phi5->y, 0.5, 1e-6);
    const DrawOp* beschl =
        rec.findText("Beschleunigung  0.3 [m/s**2];  Verzögerung  0.25 [m/s**2]");
    ASSERT_TRUE(beschl);
    EXPECT_NEAR(beschl->x, 10, 1e-6);
    EXPECT_EQ(beginnend("Fahrgeschwindigkeit"),
              (std::vector<std::string>{"Fahrgeschwindigkeit  40 [m/min]",
                                        "Fahrgeschwindigkeit  20 [m/min]"}));
    // Trolley travel drive with its motor, then the emergency braking of both.
    EXPECT_TRUE(text("Fahrmotor  KF 20"));
    EXPECT_TRUE(text("Beschleunigung  0.2 [m/s**2];  Verzögerung  0.15 [m/s**2]"));
    EXPECT_TRUE(text("Notbremsung (NOT-HALT)"));
    EXPECT_TRUE(text("Kranfahrwerk  Summe der Bremskräfte  12 [kN]"));
    EXPECT_TRUE(text("Katzfahrwerk  Summe der Bremskräfte  4 [kN]"));

    // Buffers: sketches A, B, C 30 mm apart on the line below the heading; the text goes on
    // 17 mm below it.
    const DrawOp* puffer = rec.findText("Puffer");
    ASSERT_TRUE(puffer);
    ASSERT_EQ(fenster.puffer.size(), 3u);
    const float y0 = fenster.puffer[0].y;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(fenster.puffer[k].fall, k + 1);
        EXPECT_NEAR(fenster.puffer[k].x, 20 + 30 * k, 1e-6);
        EXPECT_NEAR(fenster.puffer[k].y, y0, 1e-6);
    }
    EXPECT_GT(y0, puffer->y);
    EXPECT_TRUE(text("A") && text("B") && text("C"));
    const DrawOp* stoß = rec.findText("Auffahrgeschwindigkeit  70 % Vmax");
    ASSERT_TRUE(stoß);
    EXPECT_NEAR(stoß->y, y0 + 17, 1e-6);
    EXPECT_EQ(stoß->fontSize, 14);
    EXPECT_NEAR(stoß->x, 0, 1e-6);
    EXPECT_TRUE(text("Kranfahrwerk  DPZ 100"));
    EXPECT_TRUE(text("Katzfahrwerk  DPZ 70"));
    EXPECT_EQ(beginnend("Fmax"),
              (std::vector<std::string>{
                  "Fmax =  80 [kN] ;    Umax =  100 [mm] ;   Puffermasse =  3 [kg]",
                  "Fmax =  40 [kN] ;    Umax =  60 [mm] ;   Puffermasse =  2 [kg]"}));
    const DrawOp* xi = rec.findText("ξ =   0.55      φ7 =   1.285");
    ASSERT_TRUE(xi);
    EXPECT_EQ(xi->fontName, "Symbol");
    EXPECT_NEAR(xi->x, 10, 1e-6);
    EXPECT_TRUE(text("ξ =   0.5      φ7 =   1.53"));
    // phi L: the letter 8 mm, its index and value 10 mm below the heading above them.
    const DrawOp* phiL = rec.findText("φ");
    const DrawOp* indexL = rec.findText("L = 1.1");
    const DrawOp* kopfL = rec.findText("Dynamischer Beiwert");
    ASSERT_TRUE(phiL && indexL && kopfL);
    EXPECT_NEAR(phiL->y - kopfL->y, 8, 1e-6);
    EXPECT_NEAR(indexL->y - kopfL->y, 10, 1e-6);
    EXPECT_NEAR(phiL->x, 10, 1e-6);
    EXPECT_GT(indexL->x, 10.5);
    EXPECT_NEAR(kopfL->pageX, 18, 1e-6);
    EXPECT_EQ(indexL->fontName, "Times New Roman");
    // The margin is the body's again, 20 mm below the heading and one line more.
    EXPECT_EQ(common::ausgabe().ScaleLeft(), -20);
    EXPECT_GT(common::ausgabe().CurrentY(), kopfL->y + 20);
}

TEST_F(Antriebsausgabe, DecimalPointInEveryPrintLanguage) {
    struct Fall {
        std::string sprache, geschwindigkeit, phiL;
    };
    for (const Fall& f : {Fall{"D", "Fahrgeschwindigkeit  1.25 [m/min]", "L = 1.1"},
                          Fall{"E", "Travel speed  1.25 [m/min]", "L = 1.1"},
                          Fall{"F", "Vitesse de translation  1.25 [m/min]", "L = 1.1"}}) {
        SCOPED_TRACE(f.sprache);
        sprache(f.sprache);
        test::schreibe(ordner.path() / "texte" / ("Combo." + f.sprache), combotext);
        Antriebsdaten a = beispiel();
        a.wert[0] = "1.25";
        // A value stored with a comma prints with a point too.
        a.wert[12] = "80,5";
        drucken(antriebsdatentext(a), false, f.sprache);
        EXPECT_TRUE(ergebnis);
        EXPECT_TRUE(text(f.geschwindigkeit));
        EXPECT_TRUE(text(f.phiL));
        EXPECT_EQ(beginnend("Fmax").front().substr(0, 20), "Fmax =  80.5 [kN] ; ");
        // No number with a decimal comma, on the German desktop the fixture sets.
        const std::regex komma("[0-9],[0-9]");
        for (const std::string& t : r->texts()) EXPECT_FALSE(std::regex_search(t, komma)) << t;
    }
}

TEST_F(Antriebsausgabe, BufferCharacteristicsAsLetters) {
    for (int i = 0; i < 3; ++i) {
        Antriebsdaten a = beispiel();
        a.kranpuffer = static_cast<int16_t>(i);
        a.katzpuffer = static_cast<int16_t>(5 - i);
        drucken(a);
        const std::string kran(1, static_cast<char>('A' + i)), katze(1, static_cast<char>('C' - i));
        EXPECT_EQ(
            beginnend("Pufferkennlinie"),
            (std::vector<std::string>{"Pufferkennlinie  " + kran, "Pufferkennlinie  " + katze}));
    }
}

TEST_F(Antriebsausgabe, ArrangementLineByCraneKind) {
    struct Fall {
        bool achtRäder;
        int16_t anordnung;
        const char* zeile;  // nullptr: no arrangement line
    };
    const Fall fälle[] = {
        {false, 0, "4 Antriebe   KF 40"},
        {false, 1, "2 Antriebe an Rad 1.1 und 2.1   KF 40"},
        {false, 2, "2 Antriebe an Rad 1.2 und 2.2   KF 40"},
        // Eight drives on a crane of four wheels: the coupling text, as stored.
        {false, 3, "Antriebe mechanisch gekoppelt   KF 40"},
        // No arrangement chosen on the page.
        {false, -1, nullptr},
        {true, 0, "4 Antriebe   KF 40"},
        {true, 3, "8 Antriebe   KF 40"},
        {true, 1, nullptr},
        {true, 2, nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.achtRäder) + " " + std::to_string(f.anordnung));
        Antriebsdaten a = beispiel();
        a.anordnung = f.anordnung;
        drucken(a, f.achtRäder);
        std::vector<std::string> zeilen;
        for (const std::string& t : r->texts())
            if (t.size() > 8 && t.substr(t.size() - 8) == "   KF 40") zeilen.push_back(t);
        EXPECT_EQ(zeilen, f.zeile ? std::vector<std::string>{f.zeile} : std::vector<std::string>{});
        // The line after it is the drive mass either way.
        EXPECT_TRUE(text("  Antriebsmasse  180 [kg] ;  Schwerpunktabstand  350 [mm]"));
    }
}

TEST_F(Antriebsausgabe, CouplingGearPlayAndImpactSpeed) {
    struct Fall {
        int16_t koppelung, getriebespiel, lastführung;
        bool kopplungszeile;
        const char* getriebe;
        const char* stoß;  // nullptr: no impact-speed line
    };
    const Fall fälle[] = {
        {1, 0, 0, true, "Getriebespiel normal", "Auffahrgeschwindigkeit  70 % Vmax"},
        {0, 1, 1, false, "Getriebespiel erheblich",
         "Auffahrgeschwindigkeit  70 % Vmax  (starre Lastführung)"},
        {2, 0, 2, false, "Getriebespiel normal", nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.koppelung);
        Antriebsdaten a = beispiel();
        a.koppelung = f.koppelung;
        a.getriebespiel = f.getriebespiel;
        a.lastführung = f.lastführung;
        drucken(a);
        EXPECT_EQ(text("  Antriebe mechanisch gekoppelt"), f.kopplungszeile);
        EXPECT_TRUE(text(std::string("Antriebsart:  Zweistufig;  ") + f.getriebe));
        EXPECT_EQ(beginnend("Auffahr"),
                  f.stoß ? std::vector<std::string>{f.stoß} : std::vector<std::string>{});
        // The crane buffer follows either way.
        EXPECT_TRUE(text("Kranfahrwerk  DPZ 100"));
    }
}

TEST_F(Antriebsausgabe, EmptyValuesLeaveOutOnlyTheOptionalLines) {
    Antriebsdaten a = beispiel();
    a.wert[1] = "";       // crane acceleration empty, deceleration given
    a.wert[3] = "110.5";  // crane drive forces
    a.wert[6] = "";       // trolley: neither acceleration nor deceleration
    a.wert[7] = "";
    a.wert[9] = "3.5";  // trolley braking forces
    a.wert[10] = "";    // emergency braking, buffer values and phi print empty
    a.wert[13] = "";
    a.wert[20] = "";  // the trolley buffer's mass, which the page does not require
    a.wert[22] = "";
    a.wert[25] = "";
    a.satz = {"", "", "", ""};
    drucken(a);
    EXPECT_EQ(beginnend("Beschleunigung"),
              std::vector<std::string>{"Beschleunigung   [m/s**2];  Verzögerung  0.25 [m/s**2]"});
    EXPECT_EQ(beginnend("Summe der Antriebskräfte"),
              std::vector<std::string>{"Summe der Antriebskräfte  110.5 [kN]"});
    const DrawOp* brems = r->findText("Summe der Bremskräfte  3.5 [kN]");
    ASSERT_TRUE(brems);
    EXPECT_NEAR(brems->x, 10, 1e-6);
    EXPECT_EQ(beginnend("Summe der Bremskräfte").size(), 1u);
    EXPECT_TRUE(text("Kranfahrwerk  Summe der Bremskräfte   [kN]"));
    EXPECT_TRUE(text("Fmax =  80 [kN] ;    Umax =   [mm] ;   Puffermasse =  3 [kg]"));
    // A mass not given prints as none, never as a 0.
    EXPECT_TRUE(text("Fmax =  40 [kN] ;    Umax =  60 [mm] ;   Puffermasse =   [kg]"));
    EXPECT_TRUE(text("=  "));
    EXPECT_TRUE(text("L = "));
    // Empty names: the crane motor and both buffer lines print, the trolley motor line not.
    EXPECT_TRUE(text("4 Antriebe   "));
    EXPECT_TRUE(text("Kranfahrwerk  "));
    EXPECT_TRUE(text("Katzfahrwerk  "));
    EXPECT_TRUE(beginnend(common::drucktext(499)).empty());
}

TEST_F(Antriebsausgabe, DriveKindFromItsListRecordOrNone) {
    struct Fall {
        int16_t code;
        const char* art;
    };
    // A code without its record prints no drive kind, not the last record's text.
    for (const Fall& f : {Fall{1, "Frequenzumrichter"}, Fall{2, "Mehrstufig"}, Fall{4, ""},
                          Fall{1, "Frequenzumrichter"}}) {
        Antriebsdaten a = beispiel();
        a.antriebsart = f.code;
        drucken(a);
        EXPECT_EQ(beginnend("Antriebsart:"),
                  std::vector<std::string>{std::string("Antriebsart:  ") + f.art +
                                           ";  Getriebespiel normal"});
        EXPECT_TRUE(beginnend("Letzter").empty());
        EXPECT_TRUE(r->findText("Letzter Satz", true) == nullptr);
    }
    // An empty list-text file: an empty drive kind.
    test::schreibe(ordner.path() / "texte" / "Combo.D", "");
    drucken(beispiel());
    EXPECT_TRUE(text("Antriebsart:  ;  Getriebespiel normal"));
}

TEST(Antriebsart, TextOfGoodCutAndDamagedListTextFiles) {
    core::test::TempDir ordner;
    const fs::path combo = ordner.path() / "Combo.D";
    for (const auto& [fall, text] : core::test::zieltexte) {
        const std::string inhalt = core::test::combodatei(fall, 4, 3);
        SCOPED_TRACE(inhalt);
        test::schreibe(combo, inhalt);
        EXPECT_EQ(antriebsarttext(combo, 3), text);
    }
    EXPECT_EQ(antriebsarttext(ordner.path() / "fehlt", 3), "");
}

TEST_F(Antriebsausgabe, MissingOrShortFilesAndTheListTextFile) {
    auto nurKopf = [&]() {
        EXPECT_TRUE(ergebnis);
        EXPECT_EQ(r->texts(), (std::vector<std::string>{"Antriebsdaten", "Kranfahrwerk"}));
        EXPECT_TRUE(fenster.puffer.empty());
        EXPECT_TRUE(dialoge.shown().empty());
    };
    // No drive file: the head only, the chapter goes on.
    drucken(std::nullopt);
    nurKopf();
    // A file ending before the names, or with a whole number that is none: the same.
    const std::vector<std::string> z = test::zeilen(antriebsdatentext(beispiel()));
    for (size_t n : {2u, 9u, 36u}) {
        SCOPED_TRACE(n);
        drucken(test::zeilentext(
            std::vector<std::string>(z.begin(), z.begin() + static_cast<long>(n))));
        nurKopf();
    }
    auto kaputt = z;
    kaputt[3] = "B";
    drucken(test::zeilentext(kaputt));
    nurKopf();

    // Ending among the four names: the names not read stay empty and the section prints.
    drucken(test::zeilentext(std::vector<std::string>(z.begin(), z.begin() + 38)));
    EXPECT_TRUE(ergebnis);
    EXPECT_TRUE(text("4 Antriebe   KF 40"));
    EXPECT_TRUE(beginnend(common::drucktext(499)).empty());
    EXPECT_TRUE(text("Kranfahrwerk  "));
    EXPECT_TRUE(text("Katzfahrwerk  "));
    EXPECT_FALSE(text("Kranfahrwerk  DPZ 100"));
    EXPECT_EQ(fenster.puffer.size(), 3u);

    // No list-text file: the message, the chapter ends after the head.
    fenster.puffer.clear();
    fs::remove(ordner.path() / "texte" / "Combo.D");
    drucken(antriebsdatentext(beispiel()));
    EXPECT_FALSE(ergebnis);
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text,
              "File " + (ordner.path() / "texte" / "Combo.D").string() + " fehlt/missing!");
    EXPECT_EQ(dialoge.shown()[0].style & 0x70, platform::vbCritical);
    EXPECT_EQ(r->texts(), (std::vector<std::string>{"Antriebsdaten", "Kranfahrwerk"}));
}

}  // namespace
}  // namespace torvel::project
