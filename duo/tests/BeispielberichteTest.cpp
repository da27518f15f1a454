// Each double-girder sample's whole report in each print language, printed from the program's
// own main window to PDF and read back: the contents against the pages, the language, the
// decimal sign and the layout of every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <memory>
#include <regex>

#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Tintendrucker.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/tests/Inhaltspruefung.h"
#include "project/tests/Seitenbild.h"
#include "project/tests/Seitenpruefung.h"
#include "project/tests/Sprachpruefung.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

struct Beispiel {
    const char* name;
    std::size_t einträge;    // contents entries whose titles head a page, at least
    std::vector<int> boxen;  // the chapters; none: the whole report ("Alles wählen")
};

class Beispielbericht : public ::testing::TestWithParam<std::tuple<Beispiel, int>> {
  protected:
    test::Duoinstallation inst{std::get<0>(GetParam()).name};
    fs::path pdf = inst.daten() / "Bericht.pdf";
    // What the PDF printer drew.
    std::shared_ptr<std::vector<platform::DrawOp>> tinte =
        std::make_shared<std::vector<platform::DrawOp>>();

    Beispielbericht() {
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / std::get<0>(GetParam()).name,
                 inst.projekt(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        fs::copy_file(NETSOLVE_PROGRAMM, inst.exefiles() / "NETSOLVE");
    }
    // The sample's chapters in the print language of the list's entry, through the main
    // window's output tab as a user prints them; the PDF's pages.
    std::vector<std::string> drucken(ZProjekt& f, const std::vector<int>& boxen, int sprache) {
        platform::test::press(f.tastenreihe(6));
        Form1* bericht = f.Form1();
        if (!bericht) return {};
        bericht->druckerbau = [this](const std::string& name, const fs::path& datei)
            -> std::unique_ptr<platform::DrawingOutput> {
            if (datei.empty()) return std::make_unique<platform::PrinterOutput>(name);
            return std::make_unique<common::test::Tintendrucker>(name, datei, tinte);
        };
        bericht->Sprachcombo->setCurrentIndex(sprache);
        bericht->ausdruckframeoption[2]->click();
        for (const int b : boxen.empty() ? std::vector<int>{15} : boxen)
            bericht->Ausgabencheck[static_cast<std::size_t>(b)]->click();
        inst.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
        return fs::exists(pdf) ? project::test::pdfseiten(common::test::pdftext(pdf))
                               : std::vector<std::string>{};
    }
};

// Every contents line names the page on which its title begins a line and no entry repeats;
// no page holds only a few lines, none ends with a heading whose text begins on the next, and
// no load combination's block is torn; no two words of a page are printed over each other, nor a
// stiffener size or a drawing's label over any word; nothing is drawn past the footer frame and
// every footer stands where the first page's does; a report holds no word that only the other
// languages' print, message and list texts use, but what the user typed; no number in any
// language is written with a decimal comma.
TEST_P(Beispielbericht, ContentsLanguageAndDecimalSignOfTheWholeReport) {
    const auto& [beispiel, sprache] = GetParam();
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    const auto s = drucken(f, beispiel.boxen, sprache);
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
    EXPECT_EQ(project::test::kurzseiten(s), std::vector<std::size_t>{});
    // The groups of load combinations A, B and C, in the print language.
    EXPECT_EQ(project::test::kopfamfuß(
                  s, {common::drucktext(47), common::drucktext(65), common::drucktext(67)}),
              std::vector<std::size_t>{});
    EXPECT_EQ(project::test::geteilteblöcke(s), std::vector<std::size_t>{});
    const auto wörter = project::test::pdfwörter(common::test::pdftext(pdf, "-bbox"));
    EXPECT_EQ(project::test::überdeckungen(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::steifenüberdeckungen(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::beschriftungenübertext(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::tintejenseits(*tinte, wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::strichevordemrand(*tinte), std::vector<std::string>{});
    EXPECT_EQ(project::test::fußzeilensprünge(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::köpfeamfuß(wörter, *tinte), std::vector<std::string>{});
    // No page holds only the end of a block or one block torn from its chapter, and no stroke
    // runs through a word, a drawing's labels included.
    EXPECT_EQ(project::test::blockresteallein(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::strichedurchwörter(*tinte, wörter),
              std::vector<std::string>{});

    std::string text;
    for (const auto& seite : s) text += seite;
    EXPECT_EQ(project::test::dezimalkommas(text), std::vector<std::string>{});
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    auto eingegeben = project::test::eingegebenewörter(
        {daten / "ZPROJEKTE" / beispiel.name, daten / "DATENBANK"});
    eingegeben.merge(project::test::wörter(beispiel.name));
    EXPECT_EQ(project::test::fremdimtext(
                  text, project::test::fremdewörter(daten / "TEXTE", "DEF"[sprache]), eingegeben),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Beispielbericht,
    ::testing::Combine(::testing::Values(Beispiel{"Zweiträger", 14, {}},
                                         Beispiel{"Zweiträger Rollen", 14, {}},
                                         Beispiel{"HängeZ", 14, {}}, Beispiel{"Zweizeller", 14, {}},
                                         Beispiel{"Zweiträger8", 14, {}}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
        std::string n;
        for (const char c : std::string(std::get<0>(info.param).name))
            if (std::isalnum(static_cast<unsigned char>(c))) n += c;
        return n + "_" + "DEF"[std::get<1>(info.param)];
    });

}  // namespace
}  // namespace torvel::duo
