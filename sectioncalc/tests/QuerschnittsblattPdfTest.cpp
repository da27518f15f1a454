// The section sheet from the preview's print button, written as PDF through the
// printer choice and read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "sectioncalc/NurQuerschnitt.h"

namespace fs = std::filesystem;
using namespace torvel;

namespace {

const fs::path engine = fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TORVELCALC";

TEST(QuerschnittsblattPdf, BoxSectionSheetPrintsAsPdfFromThePreview) {
    ASSERT_TRUE(fs::exists(engine)) << engine;
    platform::ensureApplication();
    common::test::Arbeitsordner zurück;
    common::test::Testordner ordner;
    common::test::Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    platform::ScriptedDialogs dialoge;
    fs::create_directories(ordner / "exefiles");
    fs::create_directories(ordner / "Daten");
    fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE", ordner / "Daten" / "TEXTE",
             fs::copy_options::recursive);
    fs::create_symlink(engine, ordner / "exefiles" / "TORVELCALC");
    ordner.schreibe("Daten/inifile2", "\"Anna Meier\"\r\n\"D\"\r\n\"Projekt\"\r\n");
    fs::current_path(ordner / "exefiles");

    sectioncalc::NurQuerschnitt w;
    ASSERT_TRUE(w.laden());
    w.Option1(0)->setChecked(true);
    w.Option1_MouseUp(0);
    w.Querschnitt->setCurrentIndex(w.Querschnitt->findData(1));
    ASSERT_EQ(w.qtyp, 1);
    // Flanges 500 x 20, webs 1000 x 10, 400 apart: a box 1040 high.
    const char* maße[] = {"500", "20", "500", "20", "1000", "10", nullptr, "400"};
    for (int i = 0; i < 8; ++i)
        if (maße[i]) w.Abmessung(i)->setText(maße[i]);
    w.Trägerergebnis_Click();
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.isVisible())
        << (dialoge.shown().empty() ? "" : dialoge.shown().back().text);

    const fs::path pdf = ordner / "Kastenträger.pdf";
    dialoge.clear();
    common::test::alsPdfDrucken(dialoge, pdf);
    ASSERT_EQ(dialoge.shown().size(), 2u) << dialoge.shown().back().text;
    EXPECT_EQ(dialoge.shown()[0].kind, platform::ScriptedDialogs::Kind::Choice);
    EXPECT_EQ(dialoge.shown()[1].kind, platform::ScriptedDialogs::Kind::SaveFile);

    const std::string text = common::test::pdftext(pdf);
    const std::string name = w.Querschnitt->currentText().toStdString();
    EXPECT_NE(text.find("Querschnitt: " + name), std::string::npos) << text;
    EXPECT_NE(text.find("(" + name + ")"), std::string::npos) << text;  // footer
    EXPECT_NE(text.find("Torvel 7.1.3"), std::string::npos);
    EXPECT_NE(text.find("Längen in [mm], Spannungen in [kN/mm**2]"), std::string::npos);
    // Area by hand: 2 x 500 x 20 + 2 x 1000 x 10 = 40000; centroid of the symmetric box at
    // half its height of 1040 from the underside.
    EXPECT_NE(text.find("40000.0 [mm**2]"), std::string::npos) << text;
    EXPECT_NE(text.find("520.000 [mm]"), std::string::npos) << text;
    // IY = 2 x 500 x 20^3 / 12 + 2 x 500 x 20 x 510^2 + 2 x 10 x 1000^3 / 12 = 6869333333,
    // IZ = 2 x 20 x 500^3 / 12 + 2 x (1000 x 10^3 / 12 + 1000 x 10 x 205^2) = 1257333333
    // (webs 400 apart in the clear), printed with seven significant digits.
    EXPECT_NE(text.find("6869334000.0 [mm**4]"), std::string::npos) << text;
    EXPECT_NE(text.find("1257333000.0 [mm**4]"), std::string::npos) << text;
    EXPECT_NE(text.find("Einheitsspannungen x 1000 in den Spannungspunkten"), std::string::npos);
}

}  // namespace
