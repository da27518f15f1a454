// The runway-load chapters in the report run of the main window: the samples print both
// chapters through the PDF printer, and the printer run repeats them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/report/kranbahn/Kranbahnkapitel.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

// Pairs a sample folder with the crane type number its project must load with. The number is the
// raw value handed to einträgerkrantyp, not the converted one the window holds.
struct Probe {
    const char* ordner;
    int16_t krantyp;
};

class Kranbahnkapiteltest : public ::testing::TestWithParam<Probe> {};

TEST_P(Kranbahnkapiteltest, BeideKapitelImBerichtUndImDruckerlauf) {
    const Probe p = GetParam();
    test::Soloinstallation inst(p.ordner);
    test::Pdfbericht b(inst);
    // Stops here if the sample loaded with another crane type, since the text checks below would
    // then run against the wrong case. For "Hängekran" the window must hold einträgerkrantyp(2).
    ASSERT_EQ(b.fenster.z.krantyp, core::einträgerkrantyp(p.krantyp));
    Form1* bericht = b.bericht;
    ASSERT_NE(bericht, nullptr);
    // Both chapters must be switched on before printing, so a text missing later points to the
    // output and not to the selection.
    ASSERT_TRUE(bericht->prozeduren.Kranbahnlasten);
    ASSERT_TRUE(bericht->prozeduren.KranbahnlastenEC);
    bericht->Option1[2]->click();  // "All"
    const std::string text = b.drucken({11});
    ASSERT_FALSE(text.empty());
    for (int n : {12, 420})
        EXPECT_NE(text.find(common::drucktext(static_cast<int16_t>(n))), std::string::npos)
            << n << "\n"
            << text;
    for (const char* s : {"Qc1.1max", "R2.1", "HS2.2"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // These are substring searches over the whole text: "-0.00" also catches "-0.001", and a word
    // containing "inf" would fail too. Both decimal separators are covered.
    for (const char* s : {"nan", "inf", "-0.00", "-0,00", "Printererror"})
        EXPECT_EQ(text.find(s), std::string::npos) << s;
    EXPECT_TRUE(bericht->bericht.fehlerliste.empty());
    // No message box (the save chooser is none).
    for (const auto& m : inst.dialoge.shown())
        if (m.kind == platform::ScriptedDialogs::Kind::Message) ADD_FAILURE() << m.text;

    // The printer run prints both chapters again, on the printer.
    common::druckersetzen(std::make_unique<platform::RecorderOutput>());
    // The unique_ptr has handed over ownership, so this pointer only borrows the recorder and is
    // valid while that stays installed.
    auto* drucker = dynamic_cast<platform::RecorderOutput*>(&common::drucker());
    bericht->druckertaste();
    // The newline after each operation keeps a match from spanning two of them, so a label must be
    // drawn in one piece to be found.
    std::string gedruckt;
    for (const auto& op : drucker->ops())
        if (op.kind == platform::DrawOp::Kind::Text) gedruckt += op.text + "\n";
    for (int n : {12, 420})
        EXPECT_NE(gedruckt.find(common::drucktext(static_cast<int16_t>(n))), std::string::npos)
            << n;
    EXPECT_NE(gedruckt.find("Qc1.1max"), std::string::npos);
}

// Each entry runs as its own test with a fresh installation. Type 2 appears twice, with different
// sample folders.
INSTANTIATE_TEST_SUITE_P(Beispiele, Kranbahnkapiteltest,
                         ::testing::Values(Probe{"sample", 0}, Probe{"Winkelkatzkran", 1},
                                           Probe{"Hängekran", 2}, Probe{"Hängekran Kragarm", 2}));

}  // namespace
}  // namespace torvel::solo
