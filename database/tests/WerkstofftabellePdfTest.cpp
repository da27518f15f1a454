// The material table from the preview's print button, written as PDF through the
// printer choice and read back.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>

#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "database/Datenbank.h"
#include "database/Werkstoffeditor.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

TEST(WerkstofftabellePdf, MaterialTablePrintsAsPdfFromThePreview) {
    test::Testinstallation inst;
    Datenbank fenster;
    // Both assertions up to the cast stop the test at once, as everything after them works on the
    // loaded window and its material editor.
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(0));
    auto* editor = dynamic_cast<Werkstoffeditor*>(fenster.editor(0));
    ASSERT_TRUE(editor);
    bedienung::press(fenster, "Stahlview");
    common::form5& vorschau = common::vorschaufenster();
    ASSERT_TRUE(vorschau.isVisible());

    const std::filesystem::path pdf = inst.daten() / "Werkstoffe.pdf";
    // Cleared right before printing, so that the two dialogs counted below belong to the print
    // alone.
    inst.dialoge.clear();
    common::test::alsPdfDrucken(inst.dialoge, pdf);
    // An assertion, not an expectation: the next line reads the second dialog by its index and
    // needs both to exist.
    ASSERT_EQ(inst.dialoge.shown().size(), 2u) << inst.dialoge.shown().back().text;
    EXPECT_EQ(inst.dialoge.shown()[1].kind, platform::ScriptedDialogs::Kind::SaveFile);

    const QString text = QString::fromStdString(common::test::pdftext(pdf));
    EXPECT_TRUE(text.contains("Material")) << text.toStdString();
    EXPECT_TRUE(text.contains("Dicke bis (mm)"));
    EXPECT_TRUE(text.contains("Torvel 7.1.3"));
    // S355JR as EN 10025-2 publishes it: thickness up to, tensile strength, yield strength.
    const char* zeilen[] = {"16 470 355", "40 470 345",  "63 470 335",
                            "80 470 325", "100 470 315", "150 450 295"};
    // The blanks become whitespace patterns, so the search holds whether the PDF text parts the
    // values by blanks or by line breaks: "16 470 355" turns into 16\s+470\s+355.
    QStringList folge;
    for (const char* zeile : zeilen) folge << QString(zeile).replace(' ', "\\s+");
    // Name and norm are followed by the six rows with nothing but whitespace between them. A
    // missing, extra or swapped row therefore fails the match, which a search for single numbers
    // would not notice.
    const QRegularExpression s355("S355JR\\s+EN 10025-2\\s+" + folge.join("\\s+"));
    EXPECT_TRUE(s355.match(text).hasMatch()) << text.toStdString();
}

// A damaged material, plate or stiffener table prints what stands before the damage under a
// notice that names the file and the record where the reading stopped.
TEST(WerkstofftabellePdf, DamagedTablesPrintUnderANoticeOfTheDamage) {
    // Each case damages its second record in another way: a strength that is no number (x70), a
    // count of 2 with one row behind it, and a record that breaks off after two values. The text
    // in gedruckt comes from record 1, the one in fehlt from record 2. The stiffener texts carry
    // two decimals because the table prints the file's 50 as 50.00.
    const struct {
        const char* tabelle;
        int knopf;
        const char* ansicht;
        std::string inhalt;  // record 2 is damaged
        const char* gedruckt;
        const char* fehlt;
    } fälle[] = {
        {"Werkstoffdaten", 0, "Stahlview",
         "\"S235JR\",\"EN 10025-2\",2\r\n\"16\",\"360\",\"235\"\r\n\"40\",\"360\",\"225\"\r\n"
         "\"S355JR\",\"EN 10025-2\",1\r\n\"16\",\"x70\",\"355\"\r\n",
         "S235JR", "S355JR"},
        {"Blechdickendaten", 1, "Blechansicht",
         "5,1\r\n\"S235JR,EN10025-2\",880,2500,12000\r\n6,2\r\n\"S355J2,EN10025-2\",940,2500,"
         "12000\r\n",
         "S235JR,EN10025-2", "S355J2"},
        {"Steifendaten", 7, "steifenansicht",
         "\"Werk\"\r\n\"d\"\r\n\"50\"\r\n\"50\"\r\n\"5\"\r\n\"5\"\r\n\"50*50*5  (5)\"\r\n"
         "\"80\"\r\n\"80\"\r\n",
         "50.00", "80.00"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.tabelle);
        // A fresh installation, window and list of dialogs for each case keep the damaged file of
        // one pass out of the next.
        test::Testinstallation inst;
        // Written before the window loads, so the table is read damaged from the start.
        test::writeBytes(inst.material() / f.tabelle, f.inhalt);
        Datenbank fenster;
        ASSERT_TRUE(fenster.laden());
        fenster.tastenreihe(f.knopf)->click();
        fenster.control<QPushButton>(f.ansicht)->click();
        ASSERT_TRUE(common::vorschaufenster().isVisible());
        const std::filesystem::path pdf = inst.daten() / "Tabelle.pdf";
        common::test::alsPdfDrucken(inst.dialoge, pdf);

        const QString text = QString::fromStdString(common::test::pdftext(pdf));
        // The notice is compared with its literal wording first and then looked up in the PDF. A
        // changed text 65 and a notice that was not printed thus fail at different lines.
        const QString hinweis = QString::fromStdString(common::drucktext(65));
        EXPECT_EQ(hinweis,
                  "Die Tabellendatei ist beschädigt. Gedruckt ist nur, was vor der "
                  "beschädigten Stelle steht:");
        EXPECT_TRUE(text.contains(hinweis)) << text.toStdString();
        // The path breaks after a "/" where it is wider than the page.
        const QString datei = QString::fromStdString((fenster.pathdbmaterial / f.tabelle).string());
        // Whitespace is taken out of a copy, as remove() changes the string it is called on and
        // the checks below still need the text with its gaps. The path itself must hold no
        // whitespace for this to match.
        EXPECT_TRUE(QString(text).remove(QRegularExpression("\\s+")).contains(datei))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression("Datensatz\\s+2")));
        EXPECT_TRUE(text.contains(f.gedruckt));
        // Nothing of the damaged record may be printed, not even its readable beginning: the name
        // S355JR is intact in the file, but its row is not.
        EXPECT_FALSE(text.contains(f.fehlt));
    }
}

// A sound table prints without the notice.
TEST(WerkstofftabellePdf, SoundTablePrintsWithoutTheNotice) {
    // The counterpart of the plate case above: same button and same view, but with the table as
    // installed.
    test::Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.tastenreihe(1)->click();
    fenster.control<QPushButton>("Blechansicht")->click();
    const std::filesystem::path pdf = inst.daten() / "Bleche.pdf";
    common::test::alsPdfDrucken(inst.dialoge, pdf);
    const QString text = QString::fromStdString(common::test::pdftext(pdf));
    // Finding a grade first shows that the PDF holds the table. Without it the next check would
    // also pass on an empty text.
    EXPECT_TRUE(text.contains("S460N,EN10025-3")) << text.toStdString();
    EXPECT_FALSE(text.contains("beschädigt"));
}

}  // namespace
}  // namespace torvel::database
