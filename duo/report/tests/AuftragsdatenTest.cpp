/*
 * Prints the order data chapter of the sample project through the report window and checks the
 * texts and positions the recording printer holds. The constructor loads the base data into b. A
 * test may change b before it calls drucken(), which writes b back to the project file, opens the
 * window and prints from there. A change to b after that call does not reach the print.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "duo/report/tests/Berichtsfixture.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

using platform::DrawOp;

class AuftragsdatenTest : public test::Berichtsfixture {
  protected:
    project::Basisdaten b;

    AuftragsdatenTest() {
        beispielprojekt();
        // EXPECT, since the ASSERT macros contain a return that a constructor cannot compile.
        EXPECT_TRUE(project::basisdatenlesen(haupt.z.pathakt / "Basisdaten", b).ok());
    }
    void drucken() {
        ASSERT_TRUE(project::basisdatenschreiben(haupt.z.pathakt / "Basisdaten", b));
        öffnen();
        aufdrucker();
        wählen({1});
        fenster->Ausgabentaste->click();
        ASSERT_NE(drucker, nullptr);
    }
    // The text printed on the line of the label, at x.
    const DrawOp* daneben(const std::string& label, const std::string& text) const {
        const DrawOp* l = drucker->findText(label);
        if (!l) return nullptr;
        // Text and y must match exactly, leading blanks included. The first match wins and its x
        // is not compared, so a caller that cares about the column checks it on the returned op. A
        // missing label and a missing text both give nullptr.
        for (const auto& op : drucker->ops())
            if (op.kind == DrawOp::Kind::Text && op.text == text && op.y == l->y) return &op;
        return nullptr;
    }
};

TEST_F(AuftragsdatenTest, SampleClassesSpectrumPathsTestLoadsAndRail) {
    drucken();
    const DrawOp* kopf = drucker->findText("Auftragsdaten");
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->fontSize, 20);
    EXPECT_EQ(kopf->pageX, 18);  // left offset 18 mm
    // 630 thousand cycles.
    const DrawOp* spiele = daneben("Anzahl der Arbeitsspiele:", " 630000");
    ASSERT_NE(spiele, nullptr);
    // TextWidth measures in the font currently set, so the label's font has to be set before the
    // expected x, label width plus 2, is computed.
    drucker->setFontName("Times New Roman");
    drucker->setFontSize(14);
    EXPECT_NEAR(spiele->x, drucker->TextWidth("Anzahl der Arbeitsspiele:") + 2, 1e-6);
    EXPECT_EQ(daneben("Anzahl der Arbeitsspiele:", "Klasse U:  U6")->x, 90);
    EXPECT_NE(daneben("Lastkollektivbeiwert kQ =", "0.265"), nullptr);
    EXPECT_NE(daneben("Lastkollektivbeiwert kQ =", "Klasse Q:  Q4"), nullptr);
    // Three steps: two to a line, the second line with one step.
    const std::string s0 = std::string(12, ' ') + "200.0", s2 = std::string(14, ' ') + "80.0";
    // The number of blanks depends on the digits: 12 before "200.0", 14 before "80.0".
    const DrawOp* erste = drucker->findText(s0);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->x, 30);
    EXPECT_EQ(erste->fontSize, 10);
    const DrawOp* zweite = daneben(s0, std::string(12, ' ') + "150.0");
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->x, 80);
    EXPECT_NE(daneben(s0, std::string(14, ' ') + "30.0"), nullptr);
    const DrawOp* dritte = drucker->findText(s2);
    ASSERT_NE(dritte, nullptr);
    EXPECT_GT(dritte->y, erste->y);
    EXPECT_EQ(dritte->x, 30);
    int prozent = 0;
    // Each comparison adds 0 or 1, so the sum counts the percent signs, one per load step.
    for (const auto& op : drucker->ops()) prozent += op.text == "  %";
    EXPECT_EQ(prozent, 3);
    EXPECT_NE(daneben("Klasse der Beschleunigungsanzahl", "Klasse P:  P0"), nullptr);
    EXPECT_NE(drucker->findText("Klasse A:  A7"), nullptr);
    EXPECT_NE(daneben("Kran", "40"), nullptr);
    EXPECT_NE(daneben("Heben", "Klasse :  Dh4"), nullptr);
    EXPECT_NE(daneben("Statische Prüflast   125 %", "Dynamische Prüflast   110 %"), nullptr);
    EXPECT_NE(daneben("Risikobeiwert =", "1"), nullptr);
    EXPECT_NE(daneben("Schiene: sauber", "Schienenkopfbreite  65 [mm]"), nullptr);
    EXPECT_NE(drucker->findText("Betrieb in der Halle"), nullptr);
    EXPECT_EQ(drucker->findText("Vconst = ", true), nullptr);
}

TEST_F(AuftragsdatenTest, OutdoorsPrintsTheWindBlockAndManyCyclesNoExponent) {
    // The second flag selects outdoors, and the second wind flag "normal".
    b.ortsbool = {false, true};
    b.windbool = {false, true, false, false};
    // Stored in thousands: 20000 prints as 20000000, a size at which default stream formatting of
    // a floating-point number would give 2e+07.
    b.wert[2] = "20000";
    b.wert[12] = "20";
    b.wert[13] = "24";
    b.wert[14] = "6";
    // With neither rail flag set the chapter names the third choice, Sphäroguss.
    b.schienenbool = {false, false};
    b.typbool = {false, false};
    drucken();
    EXPECT_NE(daneben("Anzahl der Arbeitsspiele:", " 20000000"), nullptr);
    EXPECT_EQ(drucker->findText("Betrieb in der Halle"), nullptr);
    EXPECT_NE(drucker->findText("Betrieb im Freien"), nullptr);
    EXPECT_NE(drucker->findText("Wind im Betrieb: normal"), nullptr);
    EXPECT_NE(daneben("Vconst = 20 [m/s]", "V(3) = 24 [m/s]"), nullptr);
    EXPECT_NE(drucker->findText("Windbeiwert des Krans Ca =   2.2"), nullptr);
    EXPECT_NE(daneben("Windfläche der Hublast Ag =    6 [m**2]", "Windbeiwert der Hublast =   2.4"),
              nullptr);
    EXPECT_NE(drucker->findText("Schiene: Sphäroguss"), nullptr);
    // Crane type 3: no rail head line.
    EXPECT_EQ(drucker->findText("Schienenkopfbreite", true), nullptr);
}

TEST_F(AuftragsdatenTest, NoSpectrumThenTheAClassFollowsTheQLine) {
    b.stufenlast.clear();
    b.stufenanteil.clear();
    drucken();
    EXPECT_EQ(drucker->findText("  %"), nullptr);
    const DrawOp* q = drucker->findText("Lastkollektivbeiwert kQ =");
    const DrawOp* a = drucker->findText("Klasse A:  A7");
    ASSERT_TRUE(q && a);
    // One empty line of size 14 between them, as between the A and the P lines.
    EXPECT_NEAR(a->y - q->y, drucker->findText("Klasse der Beschleunigungsanzahl")->y - a->y, 1e-6);
}

TEST_F(AuftragsdatenTest, MissingBaseDataEndsAfterTheCyclesLabel) {
    // The constructor has already read the file, so it can go now. drucken() is not used here
    // because it would write the file again.
    fs::remove(haupt.z.pathakt / "Basisdaten");
    öffnen();
    aufdrucker();
    wählen({1});
    fenster->Ausgabentaste->click();
    ASSERT_NE(drucker, nullptr);
    EXPECT_NE(drucker->findText("Anzahl der Arbeitsspiele:"), nullptr);
    EXPECT_EQ(drucker->findText("Klasse U:", true), nullptr);
    ASSERT_FALSE(meldungen().empty());
    // rfind from position 0 can match only at the start, so this checks the prefix of the first
    // message.
    EXPECT_EQ(meldungen()[0].rfind("M100 ", 0), 0u);
}

}  // namespace
}  // namespace torvel::duo
