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
#include <string>

#include "common/Module2.h"
#include "platform/PrinterOutput.h"
#include "project/tests/Dateitext.h"
#include "solo/EProjekt.h"
#include "solo/report/Form1.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::Soloinstallation;

std::string T(int16_t nummer) { return common::drucktext(nummer); }

// No "inf" or "nan" as a word (the texts hold "Kopfplattenanschluss") and no mask overflow.
bool ohneUngültigeZahlen(const std::string& text) {
    static const std::regex wort(R"((^|[^A-Za-z])(inf|nan)([^A-Za-z]|$))", std::regex::icase);
    return !std::regex_search(text, wort) && text.find('#') == std::string::npos;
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
        fenster.tastenreihe_Click(6);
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

// Angle trolley and suspension crane print their sm lines, the weld details with their
// verdicts, the bolts of the suspension crane and the class line; the underslung sample's
// trolley wheels stand beyond its box girder's bottom-flange outstand (L9 130 against
// (500 - 380 - 2 · 6)/2 = 54): message 265 and no chapter.
TEST(ErmuedungskapitelBericht, SamplesPrintThroughTheReportRun) {
    struct Fall {
        const char* projekt;
        std::vector<std::string> zeilen, räder;
    };
    const Fall fälle[] = {
        {"Winkelkatzkran",
         {"sm = 0,02743", "sm = 0,04184", "sm = 0,03940", "Kopfträger 2: Vorhandene",
          "36,30 < 204,44", "Beanspruchungsklasse zu: S9"},
         // The crane wheels fail at Sc6 (runway wheel load 62.13 kN plus the acceleration
         // term), the trolley's rail governs its wheels.
         {"FSd,f = 62,979 > 52,127", "FSd,f = 21,318 < 40,944"}},
        {"Hängekran",
         {"sm = 0,00615", "sm = 0,00878", "sm = 0,00791", "Kopfträger 1: Vorhandene",
          "42,9709 < 157,1131", "Beanspruchungsklasse zu: S5"},
         {"FRd,f ="}},
    };
    for (const Fall& f : fälle) {
        Kapitellauf l(f.projekt);
        l.drucken();
        EXPECT_NE(l.text.find(T(201)), std::string::npos) << f.projekt;
        for (const std::string& z : f.zeilen)
            EXPECT_NE(l.text.find(z), std::string::npos) << f.projekt << ": " << z << "\n" << l.text;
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
    Kapitellauf l("sample");
    l.drucken();
    EXPECT_TRUE(l.inst.dialoge.wasShown(common::messagetextlesen(265)));
    EXPECT_EQ(l.text.find(T(201) + "\n"), std::string::npos);
}

// Without the girder's status flag the report run shows message 15 and prints no chapter.
TEST(ErmuedungskapitelBericht, MissingStatusFlagGives15) {
    Kapitellauf l("Hängekran");
    test::writeBytes(l.inst.projekt() / "fertig", test::fertigdatei({0, 1, 2, 4, 10}));
    l.drucken();
    EXPECT_TRUE(l.inst.dialoge.wasShown(common::messagetextlesen(15)));
    EXPECT_EQ(l.text.find(T(202)), std::string::npos);
}

// A failing copy of the suspension crane: the risk coefficient 5 raises every range five
// times; the bolts (5 · 42.97 > 157.11) and the end-plate weld (5 · 56.70 > 251.09) fail in
// red with text 49, the run lists them and the class line is left out.
TEST(ErmuedungskapitelBericht, FailingCopyListsItsFailures) {
    Kapitellauf l("Hängekran");
    const fs::path basis = l.inst.projekt() / "Basisdaten";
    auto z = project::test::zeilen(project::test::lies(basis));
    ASSERT_GE(z.size(), 13u);
    ASSERT_EQ(z[12], "1.0");  // value 7, "Risiko"
    z[12] = "5";
    project::test::schreibe(basis, project::test::zeilentext(z));
    l.drucken();
    EXPECT_NE(l.text.find("214,85"), std::string::npos) << l.text;
    EXPECT_NE(l.text.find(T(49)), std::string::npos);
    EXPECT_EQ(l.text.find(T(250)), std::string::npos);
    EXPECT_TRUE(ohneUngültigeZahlen(l.text)) << l.text;
    for (const std::string& fehler : {T(174) + " " + T(366), T(360) + " " + T(366)})
        EXPECT_NE(l.liste.find(fehler + "\n"), std::string::npos) << fehler << "\n" << l.liste;
}

}  // namespace
}  // namespace torvel::solo
