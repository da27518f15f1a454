// The drives chapter of the sample project: its section on the recorder and as PDF, and the
// frame around the two wheel parts.
#include <gtest/gtest.h>

#include <QProcess>
#include <stdexcept>

#include "duo/report/Berichtsablauf.h"
#include "duo/report/kapitel/Antriebsdatenausgabe.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Stubhauptfenster.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using torvel::duo::bericht::test::Kapiteltest;

namespace {

// A main window that draws the buffer sketches and notes where it was asked to.
struct Pufferfenster : project::test::Stubhauptfenster {
    struct Puffer {
        int16_t fall;
        float x, y;
    };
    std::vector<Puffer> puffer;
    // Notes the call, then hands it to the implementation in Hauptfenster itself, so the sketch is
    // still drawn and the recorder sees what it would without the noting.
    void zeichnepuffer0(int16_t fall, float x, float y) override {
        puffer.push_back({fall, x, y});
        project::Hauptfenster::zeichnepuffer0(fall, x, y);
    }
};

class Antriebskapitel : public ::testing::Test {
  protected:
    // Runs after all three members below are constructed. The chapter reaches the window through
    // this pointer, so without it no sketch would arrive in fenster.puffer.
    Antriebskapitel() { t.z.rufendeform = &fenster; }

    // The chapter with wheel parts that note their turn; kranrad answers weiter or throws.
    const platform::RecorderOutput& drucken(bool weiter = true, bool fehler = false) {
        // Emptied per print, so teile shows the turns of the latest call alone; an empty list
        // afterwards proves that neither part ran.
        teile.clear();
        // The name is noted before the throw, so a failing crane-wheel part still counts as
        // called. A return of false tells the chapter to stop before the trolley wheels.
        Radteile r{[&, weiter, fehler](duo::Berichtszustand&) {
                       teile.push_back("Kranrad");
                       if (fehler) throw std::runtime_error("Kranrad");
                       return weiter;
                   },
                   [&](duo::Berichtszustand&) { teile.push_back("Katzrad"); }};
        return t.drucken([&](duo::Berichtszustand& z) { Antriebsdatenausgabe(z, r); });
    }

    Kapiteltest t{"Zweiträger", 1};
    Pufferfenster fenster;
    std::vector<std::string> teile;
};

// Compared as a whole vector, which also checks the order and that neither part ran twice.
const std::vector<std::string> beideTeile{"Kranrad", "Katzrad"};

TEST_F(Antriebskapitel, SampleProjectPrintsItsDrivesAndBuffers) {
    const auto& r = drucken();
    EXPECT_TRUE(t.dialoge.shown().empty());
    EXPECT_EQ(teile, beideTeile);
    // The sample: drives at wheels 1.1 and 2.1 without motor records, single-step drives.
    for (const char* zeile : {
             "2 Antriebe an Rad 1.1 und 2.1   ",
             "  Antriebsmasse  250 [kg] ;  Schwerpunktabstand  400 [mm]",
             "Antriebsart:  Einstufig;  Getriebespiel normal",
             "=  1.5",
             "Fahrgeschwindigkeit  40 [m/min]",
             "Beschleunigung  0.2 [m/s**2];  Verzögerung  0.25 [m/s**2]",
             "Fahrgeschwindigkeit  20 [m/min]",
             "Beschleunigung  0.15 [m/s**2];  Verzögerung  0.2 [m/s**2]",
             "Kranfahrwerk  Summe der Bremskräfte  30 [kN]",
             "Katzfahrwerk  Summe der Bremskräfte  12 [kN]",
             "Auffahrgeschwindigkeit  70 % Vmax",
             "Fmax =  60 [kN] ;    Umax =  100 [mm] ;   Puffermasse =  10 [kg]",
             "ξ =   0.5      φ7 =   1.25",
             "Fmax =  20 [kN] ;    Umax =  60 [mm] ;   Puffermasse =  5 [kg]",
             "L = 1.1",
         })
        EXPECT_TRUE(r.findText(zeile)) << zeile;
    // With true a part of a text is enough to match, so the line may not appear with a value
    // behind it either.
    EXPECT_FALSE(r.findText("Summe der Antriebskräfte", true));
    EXPECT_EQ(fenster.puffer.size(), 3u);
    int a = 0;
    // Counts whole texts, as findText would only tell that the caption occurs: two captions
    // against three sketches.
    for (const std::string& s : r.texts()) a += s == "Pufferkennlinie  A";
    EXPECT_EQ(a, 2);
}

TEST_F(Antriebskapitel, EightWheelCraneNamesNoPairOfDrives) {
    // Only the crane type changes, the drive file stays. The pair line must go while the speeds
    // still print.
    t.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    const auto& r = drucken();
    EXPECT_FALSE(r.findText("2 Antriebe an Rad", true));
    EXPECT_TRUE(r.findText("Fahrgeschwindigkeit  40 [m/min]"));
}

TEST_F(Antriebskapitel, FrameAroundTheWheelParts) {
    // No drive file: the head, then the wheel parts.
    fs::remove(t.akt() / "Antriebsdaten");
    const auto texte = drucken().texts();
    // Guards the begin() + 2 below against running past the end.
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(texte.begin(), texte.begin() + 2),
              (std::vector<std::string>{"Antriebsdaten", "Kranfahrwerk"}));
    // Only the footer follows.
    for (const std::string& s : texte) EXPECT_EQ(s.find("Fahr"), std::string::npos) << s;
    EXPECT_EQ(teile, beideTeile);
    // Unlike teile, this list is not emptied by drucken, so the check for zero has to come before
    // the file is back and further prints add sketches.
    EXPECT_EQ(fenster.puffer.size(), 0u);
    // Puts the sample's file back for the cases below. The plain copy fails on an existing target,
    // so it relies on the removal above.
    fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger" / "Antriebsdaten",
             t.akt() / "Antriebsdaten");

    // The crane-wheel part ends the chapter (crane data missing): no trolley wheels.
    drucken(false);
    EXPECT_EQ(teile, std::vector<std::string>{"Kranrad"});

    // A failure in the crane-wheel part is noted; the trolley wheels still print.
    drucken(true, true);
    EXPECT_EQ(teile, beideTeile);
    ASSERT_EQ(t.z.fehlerliste.size(), 1u);
    // Print text 163 is also the chapter's title in the contents, so the entry names the chapter
    // that failed.
    EXPECT_EQ(t.z.fehlerliste[0], common::messagetextlesen(37) + "  " + common::drucktext(163));

    // No list-text file in the print language: its message, and the chapter ends.
    t.z.projekt.printersprache = "X";
    drucken();
    EXPECT_TRUE(teile.empty());
    ASSERT_EQ(t.dialoge.shown().size(), 1u);
    EXPECT_EQ(t.dialoge.shown()[0].text,
              "File " + (t.z.projekt.pathtext / "Combo.X").string() + " fehlt/missing!");
}

// Here the chapter comes from kapitelprozeduren, so the noting wheel parts of the fixture play no
// role. Index 7 selects the box and also finds its printed flag and contents title.
TEST_F(Antriebskapitel, ReportRunPrintsItForBoxSeven) {
    duo::Berichtsauswahl w;
    w.box[7] = true;
    const duo::Kapitelprozeduren p = duo::kapitelprozeduren();
    const auto& r = t.drucken([&](duo::Berichtszustand& z) {
        duo::Berichtsablauf a(z, t.fenster, w, p);
        a.vorbereiten();
        a.kapiteldrucken();
    });
    EXPECT_TRUE(r.findText("Auffahrgeschwindigkeit  70 % Vmax"));
    EXPECT_EQ(t.z.kapitelgedruckt[7], -1);
    EXPECT_EQ(t.z.inhaltstitel[7], common::drucktext(163));
}

TEST_F(Antriebskapitel, OnePageAsPdf) {
    const fs::path pdf = t.ordner.path() / "antriebe.pdf";
    t.pdf(
        [](duo::Berichtszustand& z) {
            // Returning false ends the chapter after the drives section, which keeps the PDF to
            // the one page counted below.
            Antriebsdatenausgabe(z, {[](auto&) { return false; }, [](auto&) {}});
        },
        pdf);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    // Needs pdftotext on the path: if it cannot start, this fails and the test does not skip.
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString s = QString::fromUtf8(text.readAllStandardOutput());
    // Single blanks here, because simplified() folds each run of blanks into one; the recorder's
    // texts keep their double blanks.
    for (const char* zeile : {"Antriebsdaten", "Antriebsart: Einstufig; Getriebespiel normal",
                              "Auffahrgeschwindigkeit 70 % Vmax", "Pufferkennlinie A",
                              "Puffermasse = 10 [kg]", "L = 1.1"})
        EXPECT_TRUE(s.simplified().contains(QString::fromUtf8(zeile))) << zeile << "\n"
                                                                       << s.toStdString();
    EXPECT_TRUE(s.contains("ξ") && s.contains("φ")) << s.toStdString();
    // pdftotext closes each page with a form feed, so one means a single page.
    EXPECT_EQ(s.count("\f"), 1);
    // For viewing the page by eye: runs only when the variable is set, and its outcome is not
    // checked.
    if (const char* ziel = std::getenv("ANTRIEBSSEITE_PNG"))
        QProcess::execute("pdftoppm", {"-png", "-r", "100", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel)});
}

}  // namespace
