// The material table from the preview's print button, written as PDF through the
// printer choice and read back.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/form5.h"
#include "common/tests/Pdfdruck.h"
#include "database/Werkstoffeditor.h"
#include "database/tests/Testinstallation.h"

namespace torvel::database {
namespace {

TEST(WerkstofftabellePdf, MaterialTablePrintsAsPdfFromThePreview) {
    test::Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.tastenreihe_Click(0);
    auto* editor = dynamic_cast<Werkstoffeditor*>(fenster.editor(0));
    ASSERT_TRUE(editor);
    editor->Stahlview_Click();
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.isVisible());

    const std::filesystem::path pdf = inst.daten() / "Werkstoffe.pdf";
    inst.dialoge.clear();
    common::test::alsPdfDrucken(inst.dialoge, pdf);
    ASSERT_EQ(inst.dialoge.shown().size(), 2u) << inst.dialoge.shown().back().text;
    EXPECT_EQ(inst.dialoge.shown()[1].kind, platform::ScriptedDialogs::Kind::SaveFile);

    const QString text = QString::fromStdString(common::test::pdftext(pdf));
    EXPECT_TRUE(text.contains("Material")) << text.toStdString();
    EXPECT_TRUE(text.contains("Dicke bis (mm)"));
    EXPECT_TRUE(text.contains("Torvel 7.1.3"));
    // S355JR as EN 10025-2 publishes it: thickness up to, tensile strength, yield strength.
    const char* zeilen[] = {"16 470 355", "40 470 345",  "63 470 335",
                            "80 470 325", "100 470 315", "150 450 295"};
    QStringList folge;
    for (const char* zeile : zeilen) folge << QString(zeile).replace(' ', "\\s+");
    const QRegularExpression s355("S355JR\\s+EN 10025-2\\s+" + folge.join("\\s+"));
    EXPECT_TRUE(s355.match(text).hasMatch()) << text.toStdString();
}

}  // namespace
}  // namespace torvel::database
