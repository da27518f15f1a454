// The rules printout from the preview's print button, written as PDF through the
// printer choice and read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <filesystem>

#include "common/Handover.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/tests/Bedienung.h"
#include "rules/Regeln.h"

namespace torvel::rules {
namespace {

namespace fs = std::filesystem;

// Works on a copy of the data, goes through the real window from choosing the section to the
// preview, prints and searches the text of the PDF.
TEST(RegeldruckPdf, AcceptedRuleSetPrintsAsPdfFromThePreview) {
    platform::ensureApplication();
    core::test::TempDir ordner;
    const fs::path altordner = fs::current_path();
    const fs::path daten = ordner.path() / "Daten";
    const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
    fs::create_directories(ordner.path() / "exefiles");
    fs::create_directories(daten);
    fs::copy(quelle / "TEXTE", daten / "TEXTE", fs::copy_options::recursive);
    fs::copy(quelle / "DATENBANK", daten / "DATENBANK", fs::copy_options::recursive);
    // The name from this handover has to appear in the printout at the end.
    common::writeHandover(daten, {"Meier, Anna", "D", std::string("Projekt")},
                          common::UserCommas::Hidden);
    // The window is made only after this change, with Daten lying beside the working folder.
    fs::current_path(ordner.path() / "exefiles");
    platform::ScriptedDialogs dialoge;
    {
        Regeln fenster;
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(0));
        fenster.Kranoption1(static_cast<int>(Familie::Zweitr))->setChecked(true);
        // Picks the entry by its stored section code, so the test does not depend on the text or
        // order of the list.
        fenster.Querschnitt->setCurrentIndex(fenster.Querschnitt->findData(35));
        fenster.BreitenRegel(0)->setText("300-500(50),600,700");
        fenster.change = true;
        bedienung::press(fenster.Übernehmen);
        common::form5& vorschau = common::vorschaufenster();
        // If the rules were refused, the text of the last dialog is printed as the reason.
        ASSERT_TRUE(vorschau.isVisible())
            << (dialoge.shown().empty() ? "" : dialoge.shown().back().text);

        const fs::path pdf = daten / "Regeln 35.pdf";
        // Empties the record first, so that the two dialogs counted below come from printing
        // alone.
        dialoge.clear();
        common::test::alsPdfDrucken(dialoge, pdf);
        ASSERT_EQ(dialoge.shown().size(), 2u) << dialoge.shown().back().text;

        const QString text = QString::fromStdString(common::test::pdftext(pdf));
        EXPECT_TRUE(text.contains("Konstruktionsregeln")) << text.toStdString();
        EXPECT_TRUE(text.contains("BU [mm]:"));
        // The width rule spelled out: 300 to 500 in steps of 50, then 600 and 700.
        EXPECT_TRUE(text.contains("300; 350; 400; 450; 500; 600; 700")) << text.toStdString();
        EXPECT_TRUE(text.contains("Torvel 7.1.3"));
        EXPECT_TRUE(text.contains("Meier, Anna"));
    }
    // Goes back only after the block has destroyed the window, and before ordner is destroyed, so
    // that the process does not stay in a temporary folder about to go.
    fs::current_path(altordner);
}

}  // namespace
}  // namespace torvel::rules
