// The chapter "Ermüdungsfestigkeit" of each sample through the real report run of the main
// window, printed to PDF and read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "common/Programmumgebung.h"
#include "platform/PrinterOutput.h"
#include "project/tests/Dateitext.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::ohneUngültigeZahlen;
using test::Soloinstallation;

std::string T(int16_t nummer) { return common::drucktext(nummer); }

// A line of the text that holds exactly these blank-separated fields, in this order.
bool zeilemitfeldern(const std::string& text, const std::string& felder) {
    std::istringstream soll(felder), zeilen(text);
    std::vector<std::string> f;
    for (std::string w; soll >> w;) f.push_back(w);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream ist(zeile);
        std::vector<std::string> g;
        for (std::string w; ist >> w;) g.push_back(w);
        if (g == f) return true;
    }
    return false;
}

struct Kapitellauf {
    Soloinstallation inst;
    fs::path pdf;
    std::string text, liste;  // the PDF's text, the run's failure summary
    explicit Kapitellauf(const std::string& projekt) : inst(projekt) {
        test::writeBytes(inst.projekt() / "fertig", test::fertigdatei({0, 1, 2, 4, 5, 10}));
    }
    // Opens the project, starts the report and prints the fatigue chapter alone.
    void drucken() {
        inst.übergeben("Administrator");
        EProjekt fenster;
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(6));
        Form1* f = fenster.Form1();
        ASSERT_NE(f, nullptr);
        pdf = inst.exefiles() / "Ermuedung.pdf";
        f->druckerbau = [this](const std::string&, const fs::path&) {
            return std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName,
                                                             pdf.string());
        };
        f->ausdruckframeoption[1]->click();
        f->Ausgabencheck[9]->setChecked(true);
        f->Ausgabentaste->click();
        liste = f->infotext;
        if (!fs::exists(pdf)) return;
        QProcess leser;
        leser.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        ASSERT_TRUE(leser.waitForFinished(20000));
        text = leser.readAllStandardOutput().toStdString();
    }
};

// Each sample prints its sm lines, the weld details with their verdicts, the connection and
// the class line where it differs from the stored sm classes, then the wheels.
// Suspension crane: "Kopfplatte - Gurt" (detail 22, point 1, whose range 79.57 the details at
// the same point print) adds 0.75·P·F22 of its trolley "EK 5t", L9 25 on the HEB 300's flange
// (19 thick, 300 wide, web 11): μ = 2·25/289 = 0.173010, F22 = 1000/19²·(0.73 − 1.58μ +
// 2.91·e^(−6μ)) = 2.770083·1.487192 = 4.119645, P = 1.144469·19.79658 + 1.1·2.019225 =
// 24.87772: 79.57 + 0.75·P·F22 = 79.57 + 76.87 = 156.44. It governs the smallest reserve,
// 112/(156.44·1.15) = 0.62253; 0.62253³/2 = 0.12063 is S4.
// Underslung sample: its trolleys' wheels stand on the 49 mm outstand (L9 30 and 25); the
// smallest reserve, "Kopfträger am Anschluss" 80/(130.34·1.15) = 0.53372, gives 0.53372³/2 =
// 0.076017, S4 like the stored connection sm: no class line. Its crane wheels in
// 33NiCrMoV14-5: the limit goes with HBW², 38.36·(350/210)² = 106.557 from C45E's 38.36 kN at
// HBW 210 and sc 0.98655, and with sc^-0.3 to its sc 0.9795: 106.557·(0.98655/0.9795)^0.3 =
// 106.786. Their force takes the connection plates: at mid wheel base each wheel bears a
// quarter of the girder's dead load, so the plates of (320 + 2·40)·300·20·7.85e-6 = 18.84 kg
// in place of (200 + 2·30)·300·20·7.85e-6 = 12.246 kg add 6.594·9.81/4 = 16.2 N to 88.498:
// 88.514. The trolleys run on the flange of S355J2 (HBW 0.6·355 = 213), harder than their
// wheels of HBW 210: the wheels' limits govern.
TEST(ErmuedungskapitelBericht, SamplesPrintThroughTheReportRun) {
    struct Fall {
        const char* projekt;
        std::vector<std::string> zeilen, räder;
        bool klassenzeile;
        std::vector<std::string>
            wege;  // the rows of the stress-history table, as katzwege holds them
    };
    const Fall fälle[] = {
        {"Winkelkatzkran",
         {"sm = 0.02743", "sm = 0.04184", "sm = 0.03940", "Kopfträger 2: Vorhandene",
          "36.30 < 204.44", "Beanspruchungsklasse zu: S9"},
         // The crane wheels at Sc6 (runway wheel load 62.13 kN plus the acceleration term)
         // in 42CrMo4: the limit goes with HBW², 52.127·(300/210)² = 106.381 from C45E's
         // 52.127 kN at HBW 210. The trolley's rail governs its wheels.
         {"FSd,f = 62.979 < 106.381", "FSd,f = 21.318 < 40.944"},
         true,
         {"1 1200 12400 1200 50"}},
        {"Hängekran",
         {"sm = 0.00615", "sm = 0.00878", "sm = 0.00791", "Kopfträger 1: Vorhandene",
          "23.8245 < 157.1131", "156.44 < 251.09", "Beanspruchungsklasse zu: S4"},
         {"FRd,f ="},
         true,
         {"1 1050 8550 1050 40"}},
        // The cantilever sample: its stored sm values, the trolley's path along the whole
        // girder as entered on the page, every detail passing.
        {"Hängekran Kragarm",
         {"sm = 0.01958", "sm = 0.01756", "sm = 0.02372", "Kopfträger 1: Vorhandene"},
         {"FRd,f ="},
         true,
         {"1 1050 10550 1050 40"}},
        // The sample: its trolleys' limits at the sc 0.56978 and 0.45423 of its stored file.
        {"sample",
         {"sm = 0.05621", "sm = 0.41630", "sm = 0.09994", "Laufbahn Untergurt, Katzrad",
          "75.39 < 82.68", "Kopfträger 1: Vorhandene", "130.34 < 149.90", "23.2935 < 67.4567"},
         {"FSd,f = 88.514 < 106.786", "FSd,f = 22.311 < 34.89", "FSd,f = 22.4 < 39.401"},
         false,
         {"1 1500 12000 1500 60", "1+2 2675 13175 2675 20"}},
    };
    for (const Fall& f : fälle) {
        Kapitellauf l(f.projekt);
        l.drucken();
        EXPECT_FALSE(l.inst.dialoge.wasShown(common::messagetextlesen(265))) << f.projekt;
        EXPECT_NE(l.text.find(T(201)), std::string::npos) << f.projekt;
        for (const std::string& z : f.zeilen)
            EXPECT_NE(l.text.find(z), std::string::npos) << f.projekt << ": " << z << "\n"
                                                         << l.text;
        EXPECT_EQ(l.text.find(T(250)) != std::string::npos, f.klassenzeile) << f.projekt;
        // The stress-history table after its heading: combination, start, end, empty end, cycles.
        const auto tabelle = l.text.find(T(206));
        ASSERT_NE(tabelle, std::string::npos) << f.projekt;
        const std::string unten = l.text.substr(tabelle, l.text.find(T(57), tabelle) - tabelle);
        for (const std::string& w : f.wege)
            EXPECT_TRUE(zeilemitfeldern(unten, w)) << f.projekt << ": " << w << "\n" << unten;
        EXPECT_TRUE(ohneUngültigeZahlen(l.text)) << l.text;
        // The wheel proofs close the chapter: crane wheels, then the trolley wheels. The
        // weld details before them pass.
        const auto kranräder = l.text.find(T(440));
        ASSERT_NE(kranräder, std::string::npos) << f.projekt << "\n" << l.text;
        EXPECT_EQ(l.text.substr(0, kranräder).find(T(49)), std::string::npos) << f.projekt;
        for (const std::string& z : f.räder)
            EXPECT_NE(l.text.find(z, kranräder), std::string::npos) << f.projekt << ": " << z;
        EXPECT_NE(l.text.find(T(478), kranräder), std::string::npos) << f.projekt;
        EXPECT_NE(l.text.find("sc =", kranräder), std::string::npos) << f.projekt;
        EXPECT_NE(l.text.find("FRd,f =", kranräder), std::string::npos) << f.projekt;
    }
}

// Without the girder's status flag the report run shows message 15 and prints no chapter.
TEST(ErmuedungskapitelBericht, MissingStatusFlagGives15) {
    Kapitellauf l("Hängekran");
    test::writeBytes(l.inst.projekt() / "fertig", test::fertigdatei({0, 1, 2, 4, 10}));
    l.drucken();
    EXPECT_TRUE(l.inst.dialoge.wasShown(common::messagetextlesen(15)));
    EXPECT_EQ(l.text.find(T(202)), std::string::npos);
}

// A failing copy of the suspension crane: the risk coefficient 12 raises every range twelve
// times; the bolts (12 · 23.8245 = 285.894 > 157.11) and the end-plate weld
// (12 · 156.44 > 251.09) fail in red with text 49, the run lists them and the class line is
// left out.
TEST(ErmuedungskapitelBericht, FailingCopyListsItsFailures) {
    Kapitellauf l("Hängekran");
    const fs::path basis = l.inst.projekt() / "Basisdaten";
    auto z = project::test::zeilen(project::test::lies(basis));
    ASSERT_GE(z.size(), 13u);
    ASSERT_EQ(z[12], "1.0");  // value 7, "Risiko"
    z[12] = "12";
    project::test::schreibe(basis, project::test::zeilentext(z));
    l.drucken();
    EXPECT_NE(l.text.find("285.89"), std::string::npos) << l.text;
    EXPECT_NE(l.text.find(T(49)), std::string::npos);
    EXPECT_EQ(l.text.find(T(250)), std::string::npos);
    EXPECT_TRUE(ohneUngültigeZahlen(l.text)) << l.text;
    for (const std::string& fehler : {T(174) + " " + T(366), T(360) + " " + T(366)})
        EXPECT_NE(l.liste.find(fehler + "\n"), std::string::npos) << fehler << "\n" << l.liste;
}

}  // namespace
}  // namespace torvel::solo
