// Each double-girder sample's whole report in each print language, printed to PDF and read
// back: the contents against the pages, the language and the decimal sign of every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <regex>

#include "common/tests/Pdfdruck.h"
#include "duo/Basisdatenleser.h"
#include "duo/Fensteranschluss.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "project/tests/Inhaltspruefung.h"
#include "project/tests/Sprachpruefung.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

struct Beispiel {
    const char* name;
    std::size_t einträge;    // contents entries whose titles head a page, at least
    std::vector<int> boxen;  // the chapters; none: the whole report ("Alles wählen")
};

class Beispielbericht : public test::Berichtsfixture,
                        public ::testing::WithParamInterface<std::tuple<Beispiel, int>> {
  protected:
    fs::path pdf;
    int16_t qtyp = 0;
    Fensteranschluss zeichnungen{qtyp};

    Beispielbericht() {
        beispielprojekt(std::get<0>(GetParam()).name);
        if (const auto basis = basisdatenlesen(haupt.z.pathakt)) haupt.z.krantyp = basis->krantyp;
        fs::create_directories(haupt.z.pathben);
        pdf = haupt.z.pathben / "Bericht.pdf";
        mitlöser();
        haupt.zeichnungen = &zeichnungen;
    }
    // The sample's chapters in the print language of the list's entry.
    std::vector<std::string> drucken(const std::vector<int>& boxen, int sprache) {
        fenster = std::make_unique<Form1>(haupt);
        fenster->show();
        fenster->Sprachcombo->setCurrentIndex(sprache);
        fenster->ausdruckframeoption[2]->click();
        for (const int b : boxen.empty() ? std::vector<int>{15} : boxen)
            fenster->Ausgabencheck[static_cast<std::size_t>(b)]->click();
        haupt.dialoge.queueText(pdf.string());
        fenster->Ausgabentaste->click();
        return fs::exists(pdf) ? project::test::pdfseiten(common::test::pdftext(pdf))
                               : std::vector<std::string>{};
    }
};

// With the main window's connection drawings, as the program prints it. Every contents line
// names the page on which its title begins a line and no entry repeats;
// no page holds a heading alone and no load combination's block is torn; an English or French
// report holds no German word of the print and list texts but what the user typed; no number in any
// language is written with a decimal comma.
TEST_P(Beispielbericht, ContentsLanguageAndDecimalSignOfTheWholeReport) {
    const auto& [beispiel, sprache] = GetParam();
    const auto s = drucken(beispiel.boxen, sprache);
    ASSERT_GE(s.size(), 3u);
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf,
                      fs::path(ordner) /
                          (std::string(beispiel.name) + "." + std::to_string(sprache) + ".pdf"),
                      fs::copy_options::overwrite_existing);
    std::size_t geprüft = 0;
    EXPECT_EQ(
        project::test::inhaltsabweichungen(s, std::regex("\\s(\\d+)\\s+Torvel \\d"), &geprüft),
        std::vector<std::string>{});
    EXPECT_GE(geprüft, beispiel.einträge);
    EXPECT_EQ(project::test::einzeilenseiten(s), std::vector<std::size_t>{});
    EXPECT_EQ(project::test::geteilteblöcke(s), std::vector<std::size_t>{});

    std::string text;
    for (const auto& seite : s) text += seite;
    EXPECT_EQ(project::test::dezimalkommas(text), std::vector<std::string>{});
    if (sprache == 0) return;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    auto eingegeben = project::test::eingegebenewörter(
        {daten / "ZPROJEKTE" / beispiel.name, daten / "DATENBANK"});
    eingegeben.merge(project::test::wörter(haupt.z.projektname));
    EXPECT_EQ(project::test::deutschimtext(text, project::test::deutschewörter(daten / "TEXTE"),
                                           eingegeben),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Beispielbericht,
    ::testing::Combine(::testing::Values(Beispiel{"Zweiträger", 14, {}},
                                         Beispiel{"Zweiträger Rollen", 14, {}},
                                         Beispiel{"HängeZ", 14, {}}, Beispiel{"Zweizeller", 14, {}},
                                         // base data, drives and coupling only
                                         Beispiel{"Zweiträger8", 2, {0, 1, 7, 14}}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
        std::string n;
        for (const char c : std::string(std::get<0>(info.param).name))
            if (std::isalnum(static_cast<unsigned char>(c))) n += c;
        return n + "_" + "DEF"[std::get<1>(info.param)];
    });

}  // namespace
}  // namespace torvel::duo
