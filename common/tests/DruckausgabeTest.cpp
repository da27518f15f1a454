#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Person.h"

namespace torvel::common {
namespace {

using platform::DrawOp;
using platform::RecorderOutput;
namespace fs = std::filesystem;

class Bericht : public Druckfenster {
  public:
    explicit Bericht(const fs::path& tmp) {
        TMPPATH = tmp;
        projektname = "Halle 3 Zweiträger";
        seitenzahl = 1;
        randoben = 20;
    }
    void druckertaste() override { ++drucke; }
    int drucke = 0;
};

// Lines of text from randoben down, a page break test after each, as the report chapters do.
void druckezeilen(int anzahl) {
    float y = 0;
    for (int i = 1; i <= anzahl; ++i) {
        ausgabe().Print("Zeile " + std::to_string(i));
        seitenumbruch(258, y);
    }
}

class DruckausgabeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        messagedateisetzen({});
        auto recorder = std::make_unique<RecorderOutput>(2.4);
        drucker_ = recorder.get();
        druckersetzen(std::move(recorder));
    }
    platform::ScriptedDialogs dialoge;
    test::Testordner ordner;
    Bericht bericht{ordner.pfad()};
    RecorderOutput* drucker_ = nullptr;
};

// A block kept on one page: one that would not end above 268 starts a new page; one that does
// holds off the break tests at 258 inside it until a line would pass 268, so that its last
// lines stay with it. A block taller than a page, or of no height, breaks as its lines need.
TEST_F(DruckausgabeTest, BlockKeptWholeOnItsPage) {
    ausgabestart(297, false, bericht);
    ausgabe().setFontSize(10);
    const double z = ausgabe().TextHeight();
    struct Fall {
        double ab, höhe;
        int zeilen;
        int erste, letzte;  // pages of the block's first and last line
    };
    // The 15th line of 16 from 258 - 14.5 z passes 258: a break before the 16th, unless held.
    const double knapp = 258 - 14.5 * z;
    for (const Fall& f : {Fall{230, 40, 8, 2, 2}, Fall{knapp, 16 * z, 16, 1, 1},
                          Fall{knapp, 0, 16, 1, 2}, Fall{200, 300, 20, 1, 2}}) {
        drucker_->clear();
        ausgabe().setCurrentY(f.ab);
        {
            const Blockhalt halt(f.höhe);
            druckezeilen(f.zeilen);
        }
        std::vector<DrawOp> zeilen;
        for (const DrawOp& op : drucker_->opsOf(DrawOp::Kind::Text))
            if (op.text.rfind("Zeile", 0) == 0) zeilen.push_back(op);
        ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(f.zeilen)) << f.ab;
        EXPECT_EQ(zeilen.front().page, f.erste) << f.ab << " " << f.höhe;
        EXPECT_EQ(zeilen.back().page, f.letzte) << f.ab << " " << f.höhe;
        for (const DrawOp& op : zeilen) EXPECT_LE(op.y + z, 268 + 1e-9) << op.text;
    }
}

// The last block but one of a chapter goes on to a new page where the last, as high as the one
// before, would start below the test at 230 and stand alone there; unknown height breaks nothing.
TEST_F(DruckausgabeTest, LastBlockButOneGoesAlongWhereTheLastWouldStandAlone) {
    ausgabestart(297, false, bericht);
    struct Fall {
        double ab, höhe;
        int seite;
    };
    for (const Fall& f : {Fall{200, 40, 2}, Fall{190, 40, 1}, Fall{250, 0, 1}}) {
        drucker_->clear();
        ausgabe().setCurrentY(f.ab);
        vorletzterblock(f.höhe, 230);
        ausgabe().Print("Block");
        EXPECT_EQ(drucker_->findText("Block")->page, f.seite) << f.ab << " " << f.höhe;
    }
}

TEST_F(DruckausgabeTest, TwoPagesOnThePrinterWithFootersAndTheBreakWhereItIsDue) {
    ausgabestart(297, false, bericht);
    ausgabe().setFontSize(10);
    ausgabe().setCurrentY(bericht.randoben);
    druckezeilen(70);
    ausgabeende(false);

    EXPECT_EQ(drucker_->pageCount(), 2);
    EXPECT_EQ(bericht.seitenzähler, 2);
    EXPECT_EQ(bericht.seitenzahl, 3);
    ASSERT_EQ(drucker_->opsOf(DrawOp::Kind::EndDoc).size(), 1u);
    // The first line whose bottom passed 258 is the last of page 1; the next starts at randoben.
    const std::vector<DrawOp> texte = drucker_->opsOf(DrawOp::Kind::Text);
    const DrawOp* ersteZweite = nullptr;
    for (const DrawOp& op : texte)
        if (op.page == 2 && op.text.rfind("Zeile", 0) == 0 && !ersteZweite) ersteZweite = &op;
    ASSERT_NE(ersteZweite, nullptr);
    EXPECT_NEAR(ersteZweite->y, 20 + ausgabe().TextHeight(),
                0.01);  // one empty line after the break
    const DrawOp* letzteErste = nullptr;
    for (const DrawOp& op : texte)
        if (op.page == 1 && op.text.rfind("Zeile", 0) == 0) letzteErste = &op;
    ASSERT_NE(letzteErste, nullptr);
    EXPECT_LE(letzteErste->y, 258);
    EXPECT_GT(letzteErste->y + ausgabe().TextHeight(), 258);

    for (int seite = 1; seite <= 2; ++seite) {
        std::vector<DrawOp> fuß;
        for (const DrawOp& op : drucker_->ops())
            if (op.page == seite && op.kind != DrawOp::Kind::Line && op.y >= 270) fuß.push_back(op);
        ASSERT_EQ(fuß.size(), 4u) << seite;
        EXPECT_EQ(fuß[0].kind, DrawOp::Kind::Box);
        EXPECT_DOUBLE_EQ(fuß[0].pageY, 280);  // ScaleTop -10 on the printer
        EXPECT_DOUBLE_EQ(fuß[0].x2, 175);
        EXPECT_DOUBLE_EQ(fuß[0].y2, 277);
        EXPECT_EQ(fuß[1].text, bericht.projektname);
        EXPECT_DOUBLE_EQ(fuß[1].x, 2);
        EXPECT_DOUBLE_EQ(fuß[1].y, 271);
        EXPECT_EQ(fuß[1].fontName, "Times New Roman");
        EXPECT_DOUBLE_EQ(fuß[1].fontSize, 8);
        EXPECT_EQ(fuß[2].text, std::to_string(seite));
        EXPECT_NEAR(fuß[2].x, 160 - (170 - ausgabe().TextWidth(bericht.projektname)) / 2, 1e-4);
        EXPECT_EQ(fuß[3].text, "Torvel 7.1.3");
        EXPECT_NEAR(fuß[3].x + ausgabe().TextWidth("Torvel 7.1.3"), 173, 1e-4);
    }
}

// A block that moved the left origin (a heading at -18, a table at -22) gets the footer at the
// body's margin all the same, and keeps its own origin on the next page.
TEST_F(DruckausgabeTest, FooterStandsAtTheBodysMarginWhateverOriginThePageSet) {
    ausgabestart(297, false, bericht);
    ausgabe().setFontSize(10);
    ausgabe().setCurrentY(bericht.randoben);
    for (const double links : {-20.0, -18.0, -22.0, 0.0}) {
        ausgabe().setScaleLeft(links);
        float y = 0;
        ausgabe().Print("Zeile");
        seitenumbruch(0, y);
        EXPECT_DOUBLE_EQ(ausgabe().ScaleLeft(), links);
        ausgabe().Print("Weiter");
    }
    ausgabeende(false);
    ASSERT_EQ(drucker_->pageCount(), 5);
    for (int seite = 1; seite <= 5; ++seite) {
        std::vector<DrawOp> fuß;
        for (const DrawOp& op : drucker_->ops())
            if (op.page == seite && op.kind != DrawOp::Kind::Line && op.y >= 270) fuß.push_back(op);
        ASSERT_EQ(fuß.size(), 4u) << seite;
        EXPECT_DOUBLE_EQ(fuß[0].pageX, 20) << seite;
        EXPECT_DOUBLE_EQ(fuß[0].pageX2, 195) << seite;
        EXPECT_DOUBLE_EQ(fuß[1].pageX, 22) << seite;
        EXPECT_NEAR(fuß[3].pageX + ausgabe().TextWidth("Torvel 7.1.3"), 193, 1e-4) << seite;
    }
    // The text after each break starts at the origin its block set.
    std::vector<double> weiter;
    for (const DrawOp& op : drucker_->opsOf(DrawOp::Kind::Text))
        if (op.text == "Weiter") weiter.push_back(op.pageX);
    EXPECT_EQ(weiter, (std::vector<double>{20, 18, 22, 0}));
}

// A sketch of a line from x 0 to 190, a circle and a label, drawn at ScaleLeft -6.5 and 20 mm
// down: the page's text margin is at 20 mm, the footer frame ends at 195 mm.
void breiteskizze() {
    platform::DrawingOutput& a = ausgabe();
    a.setFontSize(12);
    a.Line(0, 30, 190, 30);
    a.Circle(100, 40, 5);
    a.setCurrentX(170);
    a.setCurrentY(50);
    a.Print("R1");
}

TEST_F(DruckausgabeTest, SketchesBeginAtTheTextMarginAndEndInsideTheFrame) {
    ausgabestart(297, false, bericht);
    platform::DrawingOutput& a = ausgabe();
    a.setScaleLeft(-6.5);
    a.setScaleTop(-20);
    a.setCurrentY(77);
    const double labelbreite = [&] {
        a.setFontSize(12);
        return a.TextWidth("R1");
    }();
    // Unshrunk the line spans 6.5 to 196.5 mm, the label ends at 176.5 mm + its width.
    // The line needs f = (195 - 20) / 190 = 0.92105; the label at 170: (175 - w) / 170, less.
    const double f = skizzeamrand(breiteskizze);
    EXPECT_NEAR(f, 175.0 / 190, 1e-9);
    // opsOf hands out a copy: each op is kept by value.
    DrawOp linie = drucker_->opsOf(DrawOp::Kind::Line).back();
    EXPECT_NEAR(linie.pageX, 20, 1e-9);
    EXPECT_NEAR(linie.pageX2, 195, 1e-9);
    // The top stays where it was drawn (the line at y 30 + 20), the circle shrinks with it.
    EXPECT_NEAR(linie.pageY, 50, 1e-9);
    const DrawOp kreis = drucker_->opsOf(DrawOp::Kind::Arc).back();
    EXPECT_NEAR(kreis.pageX, 20 + 100 * f, 1e-9);
    EXPECT_NEAR(kreis.pageY, 50 + 10 * f, 1e-9);
    EXPECT_NEAR(kreis.rx, 5 * f, 1e-9);
    const DrawOp* label = drucker_->findText("R1");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->pageX, 20 + 170 * f, 1e-9);
    EXPECT_LE(label->pageX + labelbreite, 195 + 1e-9);
    EXPECT_DOUBLE_EQ(label->fontSize, 12);
    // Origin and scale as before, the position where the sketch left it: below its label.
    EXPECT_DOUBLE_EQ(a.ScaleLeft(), -6.5);
    EXPECT_DOUBLE_EQ(a.ScaleTop(), -20);
    EXPECT_DOUBLE_EQ(a.ScaleFactor(), 1);
    EXPECT_NEAR(a.CurrentY(), 50 + a.TextHeight(), 1e-9);
    EXPECT_DOUBLE_EQ(a.CurrentX(), 0);

    // A sketch that fits, right of the margin, is drawn where it is.
    a.setScaleLeft(-100);
    EXPECT_DOUBLE_EQ(skizzeamrand([] { ausgabe().Line(0, 0, 50, 0); }), 1);
    linie = drucker_->opsOf(DrawOp::Kind::Line).back();
    EXPECT_DOUBLE_EQ(linie.pageX, 100);
    EXPECT_DOUBLE_EQ(linie.pageX2, 150);
    // One that fits but begins left of the margin moves right to it, unshrunk.
    a.setScaleLeft(-15);
    EXPECT_DOUBLE_EQ(skizzeamrand([] { ausgabe().Line(0, 0, 50, 0); }), 1);
    linie = drucker_->opsOf(DrawOp::Kind::Line).back();
    EXPECT_NEAR(linie.pageX, 20, 1e-9);
    EXPECT_NEAR(linie.pageX2, 70, 1e-9);
    ausgabeende(false);
}

TEST_F(DruckausgabeTest, PageBreakOnlyBelowTheLimitAndLongNamesAreShortened) {
    bericht.projektname = std::string(60, 'W');
    bericht.seitenzahl = 0;
    ausgabestart(297, false, bericht);
    float y = -1;
    ausgabe().setCurrentY(258);
    seitenumbruch(258, y);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(drucker_->pageCount(), 1);
    ausgabe().setCurrentY(258.5);
    seitenumbruch(258, y);
    EXPECT_EQ(drucker_->pageCount(), 2);
    EXPECT_EQ(bericht.seitenzahl, 0);
    EXPECT_EQ(bericht.seitenzähler, 1);
    const std::vector<std::string> texte = drucker_->texts();
    ASSERT_EQ(texte.size(), 2u);  // name and product, no page number
    EXPECT_LT(texte[0].size(), 60u);
    ausgabe().setFontSize(8);
    EXPECT_LE(ausgabe().TextWidth(texte[0]), 80);
    EXPECT_GT(ausgabe().TextWidth(texte[0] + "W"), 80);
}

TEST_F(DruckausgabeTest, NumbersAreRightAlignedInTheMaskOfTheirCode) {
    test::Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    ausgabestart(297, false, bericht);
    ausgabe().setCurrentX(10);
    ausgabe().setCurrentY(40);
    druckewert(100, 0, 0.45f, "Wert", " mm");
    druckewert(100, 0, 12345.67f, "Groß", " kN");
    druckewert(100, 5, 1, "Nur Text", "");
    druckewertbeix(20, 100, 0, 0.45f, "Beix", " t");
    druckewertmittext(100, 50, 4, 1, "Code 4", "ohne Zahl", "");
    const std::vector<std::string> texte = drucker_->texts();
    EXPECT_EQ(texte, (std::vector<std::string>{"Wert", "0.5 mm", "Groß", "12345.7 kN", "Nur Text",
                                               "Beix", ".5 t", "Code 4", "ohne Zahl"}));
    const DrawOp* zahl = drucker_->findText("0.5 mm");
    ASSERT_NE(zahl, nullptr);
    EXPECT_DOUBLE_EQ(zahl->y, 40);
    EXPECT_NEAR(zahl->x + ausgabe().TextWidth("0.5"), 100, 1e-4);
}

TEST_F(DruckausgabeTest, LineWidthsFollowThePrinterResolution) {
    struct Fall {
        double twips;
        int breite;
    };
    for (const Fall fall : {Fall{2.4, 10}, Fall{1.2, 20}, Fall{0, 4}, Fall{15, 1}}) {
        druckersetzen(std::make_unique<RecorderOutput>(fall.twips));
        ausgabestart(297, false, bericht);
        EXPECT_EQ(strichstärke(2), fall.breite) << fall.twips;
    }
    bericht.testansicht = true;
    ausgabestart(100, true, bericht);
    EXPECT_EQ(strichstärke(2), 2);
    vorschaufenster().unload();
}

TEST_F(DruckausgabeTest, SymbolWithLoweredIndexAdvancesX) {
    ausgabestart(297, false, bericht);
    platform::DrawingOutput& a = ausgabe();
    a.setFontName("Arial");
    a.setFontSize(10);
    float x = 30;
    druckesymbol("s", "Rd", x, 50);
    const DrawOp* sigma = drucker_->findText("σ");
    const DrawOp* index = drucker_->findText("Rd");
    ASSERT_TRUE(sigma && index);
    EXPECT_NEAR(sigma->x, 30, 1e-5);
    EXPECT_NEAR(sigma->y, 49.4, 1e-5);
    EXPECT_EQ(sigma->fontName, "Symbol");
    EXPECT_GT(index->x, 30.2);
    EXPECT_NEAR(index->y, 51, 1e-5);
    EXPECT_DOUBLE_EQ(index->fontSize, 8);
    EXPECT_EQ(index->fontName, "Arial");
    a.setFontSize(8);
    EXPECT_NEAR(x, index->x + a.TextWidth("Rd"), 1e-4);
    a.setFontSize(10);
    EXPECT_EQ(a.FontName(), "Arial");
    EXPECT_DOUBLE_EQ(a.FontSize(), 10);
    EXPECT_DOUBLE_EQ(a.CurrentY(), 50);
}

TEST_F(DruckausgabeTest, ProgressBarGrowsWithThePagesUpToItsWidth) {
    platform::Form hauptfenster;
    hauptfenster.addControls(
        {{platform::ControlKind::Label, "Progressbar1", "", "", 0, 0, 15, 200}});
    fortschrittsformsetzen(&hauptfenster);
    bericht.progressbarfaktor = 2500;
    ausgabestart(297, false, bericht);
    ausgabe().setCurrentY(bericht.randoben);
    for (int breite : {2500, 5000, 6000}) {
        druckezeilen(70);  // one page each
        EXPECT_NEAR(platform::Control(hauptfenster.findControl("Progressbar1")).width(), breite,
                    15);
    }
    fortschrittsformsetzen(nullptr);
    druckezeilen(70);  // no window with a progress bar: no error
    EXPECT_EQ(bericht.seitenzähler, 4);
}

TEST_F(DruckausgabeTest, WindowsOwnPictureBoxAsDrawingTarget) {
    platform::Form fenster;
    fenster.addControls({{platform::ControlKind::PictureBox, "Bild", "", "", 0, 0, 3000, 3000}});
    bericht.picturename = fenster.control<platform::PictureBox>("Bild");
    bericht.testansicht = true;
    bildzielsetzen(bericht);
    EXPECT_EQ(&ausgabe(), &bericht.picturename->output());
    EXPECT_TRUE(vorschau());
    EXPECT_EQ(strichstärke(3), 3);
    // Without the preview flag too: the box draws at screen resolution, where 3 pixels are the
    // 0.8 mm the weight means; the printer's factor 12 / 2.4 = 5 would make them 15.
    bericht.testansicht = false;
    bildzielsetzen(bericht);
    EXPECT_EQ(strichstärke(3), 3);
}

TEST_F(DruckausgabeTest, PrintoutAsPdfReadsBack) {
    const fs::path pdf = ordner / "bericht.pdf";
    druckerwählen(platform::pdfPrinterName, pdf);
    ausgabestart(297, false, bericht);
    ausgabe().setFontSize(10);
    ausgabe().setCurrentY(bericht.randoben);
    druckezeilen(70);
    ausgabeende(false);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(gelesen.count("Torvel 7.1.3"), 2);
    EXPECT_EQ(gelesen.count("Halle 3 Zweiträger"), 2);
    EXPECT_TRUE(gelesen.contains("Zeile 70"));
    EXPECT_EQ(gelesen.count('\f'), 2);  // two pages
}

// Preview of n pages: strips of three pages saved as pictures, the last at the end.
void vorschau(Bericht& bericht, int seiten) {
    bericht.testansicht = true;
    bericht.seitenzähler = 0;
    ausgabestart(295, true, bericht);
    ausgabe().setFontSize(10);
    ausgabe().setCurrentY(bericht.randoben);
    for (int seite = 1; seite <= seiten; ++seite) {
        ausgabe().Print("Seite " + std::to_string(seite));
        float y = 0;
        if (seite < seiten) seitenumbruch(0, y);
    }
    ausgabeende(true);
}

TEST_F(DruckausgabeTest, PreviewKeepsFullStripsAsPicturesAndShowsTheLastOne) {
    struct Fall {
        int seiten;
        int bilder;
        int maximum;
        bool voll;
    };
    for (const Fall fall : {Fall{1, 0, 8, true}, Fall{4, 2, 65, false}, Fall{6, 2, 103, true},
                            Fall{8, 3, 141, false}}) {
        vorschau(bericht, fall.seiten);
        form5& f = vorschaufenster();
        EXPECT_EQ(f.VScroll1->maximum(), fall.maximum) << fall.seiten;
        EXPECT_TRUE(f.isVisible());
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(fs::exists(ordner / (std::to_string(k) + ".bmp")), k <= fall.bilder)
                << fall.seiten << " " << k;
        if (fall.seiten > 1) {
            EXPECT_EQ(f.maxind, fall.bilder);
            EXPECT_EQ(f.letztheight == 855, fall.voll) << f.letztheight;
            const int letzter = fall.bilder;
            EXPECT_TRUE(f.bild(letzter).isVisible());
            EXPECT_DOUBLE_EQ(f.streifenoben(letzter), (letzter - 1) * 855.0);
            EXPECT_NEAR(f.bild(letzter).output().PageHeight(), f.letztheight, 0.5);
            if (letzter < 3) {
                EXPECT_FALSE(f.bild(letzter + 1).isVisible());
            }
        }
        f.unload();
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(fs::exists(ordner / (std::to_string(k) + ".bmp")));
    }
}

TEST_F(DruckausgabeTest, ScrollingThirteenPagesKeepsEachStripInItsBox) {
    vorschau(bericht, 13);
    form5& f = vorschaufenster();
    EXPECT_EQ(f.maxind, 5);
    // One step at a time downwards: strip k always in box ((k - 1) mod 3) + 1, and the strip
    // under the view's upper edge placed at its document position.
    auto prüfe = [&f](int v) {
        f.VScroll1->setValue(v);
        const int m = 15 * v / 855 + 1;
        for (int box = 1; box <= 3; ++box) EXPECT_EQ((f.streifen(box) - 1) % 3 + 1, box) << v;
        const int box = (m - 1) % 3 + 1;
        ASSERT_EQ(f.streifen(box), m) << v;
        EXPECT_TRUE(f.bild(box).isVisible()) << v;
        EXPECT_DOUBLE_EQ(f.streifenoben(box), -15.0 * v + (m - 1) * 855.0) << v;
    };
    for (int v = 0; v <= f.VScroll1->maximum(); ++v) prüfe(v);
    for (int v = f.VScroll1->maximum(); v >= 0; --v) prüfe(v);
    f.VScroll1->setValue(0);
    f.VScroll1->setValue(f.VScroll1->maximum());
    EXPECT_EQ(f.streifen(f.reihe(1)), 4);
    EXPECT_EQ(f.streifen(f.reihe(2)), 5);
    EXPECT_NEAR(f.bild(f.reihe(2)).output().PageHeight(), f.letztheight, 0.5);
    EXPECT_LT(f.letztheight, 855);
    const double oben = -15.0 * f.VScroll1->maximum();
    EXPECT_DOUBLE_EQ(f.streifenoben(f.reihe(1)), oben + 3 * 855);
    EXPECT_DOUBLE_EQ(f.streifenoben(f.reihe(2)), oben + 4 * 855);
    f.VScroll1->setValue(0);
    for (int box = 1; box <= 3; ++box) {
        EXPECT_EQ(f.streifen(box), box);
        EXPECT_DOUBLE_EQ(f.streifenoben(box), (box - 1) * 855.0);
        EXPECT_NEAR(f.bild(box).output().PageHeight(), 855, 0.5);
    }
    f.unload();
    EXPECT_TRUE(fs::is_empty(ordner.pfad()));
}

TEST_F(DruckausgabeTest, KeysWheelCopiesAndPrintButtonOfThePreview) {
    vorschau(bericht, 8);
    form5& f = vorschaufenster();
    const int maximum = f.VScroll1->maximum();
    f.VScroll1->setValue(maximum - 1);
    f.mausrad(-1);
    EXPECT_EQ(f.VScroll1->value(), maximum - 1);  // the wheel never reaches the maximum
    f.VScroll1_KeyDown(40);
    EXPECT_EQ(f.VScroll1->value(), maximum);
    for (int start : {18, 19}) {
        f.VScroll1->setValue(start);
        f.VScroll1_KeyUp(33);
        EXPECT_EQ(f.VScroll1->value(), 0) << start;
    }
    f.mausrad(-3);
    EXPECT_EQ(f.VScroll1->value(), 3);
    f.VScroll1_KeyUp(34);
    EXPECT_EQ(f.VScroll1->value(), 21);

    messagedateisetzen(ordner.schreibe("BerichtMessages.D", "1,\"Bitte eine Zahl eingeben\"\n"));
    QApplication::setActiveWindow(&f);
    f.anzahl->setFocus();
    QApplication::processEvents();
    f.anzahl->selectAll();
    QTest::keyClicks(f.anzahl, "x");
    EXPECT_EQ(f.anzahl->text(), "1");
    EXPECT_EQ(dialoge.texts().back(), "Bitte eine Zahl eingeben");
    f.anzahl->setText("");
    f.VScroll1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.anzahl->text(), "1");

    f.anzahl->setText("3");
    test::alsPdfDrucken(dialoge, ordner / "bericht.pdf");
    EXPECT_EQ(bericht.anzahldrucke1, 3);
    EXPECT_EQ(bericht.drucke, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(fs::exists(ordner / "1.bmp"));
}

// The arrow keys act on their press, the page keys on their release, each by a page of 18
// steps: a release whose press the bar never had (the key went down in another window, a
// message box it closed) does not scroll.
TEST_F(DruckausgabeTest, PageKeysScrollOnlyOnTheReleaseOfTheirOwnPress) {
    vorschau(bericht, 8);
    form5& f = vorschaufenster();
    QApplication::setActiveWindow(&f);
    f.VScroll1->setFocus();
    f.VScroll1->setValue(3);
    QTest::keyRelease(f.VScroll1, Qt::Key_PageDown);
    EXPECT_EQ(f.VScroll1->value(), 3);
    QTest::keyPress(f.VScroll1, Qt::Key_PageDown);
    EXPECT_EQ(f.VScroll1->value(), 3);  // neither the bar's own page of 5 nor ours yet
    QTest::keyRelease(f.VScroll1, Qt::Key_PageDown);
    EXPECT_EQ(f.VScroll1->value(), 21);  // 3 + 18
    QTest::keyPress(f.VScroll1, Qt::Key_Down);
    EXPECT_EQ(f.VScroll1->value(), 22);
    QTest::keyRelease(f.VScroll1, Qt::Key_Down);
    QTest::keyRelease(f.VScroll1, Qt::Key_PageUp);
    EXPECT_EQ(f.VScroll1->value(), 22);
    f.unload();
}

// The preview under a real display: the person's keys scroll its bar (Page Down 3 + 18 = 21,
// Down 22, Page Up 22 - 18 = 4); then the copies box refuses "x" with its message, closed by
// Return, whose release comes to the preview and does nothing there: the box shows 1 again, no
// other message comes, the bar stays where it stood and nothing is printed.
TEST(VorschauUnterX, KeysScrollAndAReturnClosingAMessageDoesNotAct) {
    using platform::test::Person;
    platform::ensureApplication();
    if (!Person::verfügbar()) GTEST_SKIP() << "needs a real X server";
    test::Testordner ordner;
    messagedateisetzen(ordner.schreibe("BerichtMessages.D", "1,\"Bitte eine Zahl eingeben\"\n"));
    druckersetzen(std::make_unique<RecorderOutput>(2.4));
    Bericht bericht{ordner.pfad()};
    Person p;
    p.antworten([](const QString&) { return Person::Antwort{"", false}; });
    vorschau(bericht, 8);
    form5& f = vorschaufenster();
    f.VScroll1->setValue(3);
    p.klicken(f.Picture1, QPoint(20, 20));
    ASSERT_EQ(QApplication::focusWidget(), f.VScroll1);
    p.taste("Next");
    EXPECT_EQ(f.VScroll1->value(), 21);
    p.taste("Down");
    EXPECT_EQ(f.VScroll1->value(), 22);
    p.taste("Prior");
    EXPECT_EQ(f.VScroll1->value(), 4);

    // The preview's own caption file is not in the test's folder: its message came first.
    p.vergessen();
    p.klicken(f.anzahl);
    p.allesmarkieren();
    p.tippen("x");
    p.abwarten();
    EXPECT_EQ(p.meldungen(), std::vector<std::string>{"Bitte eine Zahl eingeben"});
    EXPECT_EQ(f.anzahl->text(), "1");
    EXPECT_EQ(f.VScroll1->value(), 4);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(bericht.drucke, 0);
    f.unload();
    messagedateisetzen({});
}

TEST_F(DruckausgabeTest, PreviewFitsTheScreenWithItsTitleBar) {
    vorschau(bericht, 1);
    form5& f = vorschaufenster();
    const QRect frei = f.screen()->availableGeometry();
    EXPECT_GE(f.frameGeometry().top(), frei.top());
    EXPECT_LE(f.frameGeometry().bottom(), frei.bottom());

    // A screen 1000 pixels high whose desktop draws a title bar of 30 pixels.
    const QMargins rahmen(2, 30, 2, 2);
    f.einpassen(QRect(0, 0, 1280, 1000), rahmen);
    EXPECT_EQ(f.pos().y(), 0);
    EXPECT_NEAR(f.pos().x(), (1280 - f.width() - 4) / 2, 1);
    EXPECT_LE(rahmen.top() + f.height() + rahmen.bottom(), 1000);
    EXPECT_GE(rahmen.top() + f.height() + rahmen.bottom(), 990);
    for (QWidget* rechts : {static_cast<QWidget*>(f.VScroll1), static_cast<QWidget*>(f.Command1),
                            static_cast<QWidget*>(f.anzahl)})
        EXPECT_LE(rechts->geometry().bottom(), f.height()) << rechts->objectName().toStdString();
    f.unload();
}

// A report whose print button prints its lines again on the printer chosen.
class Druckbericht : public Bericht {
  public:
    using Bericht::Bericht;
    void druckertaste() override {
        ++drucke;
        const bool vorher = testansicht;
        testansicht = false;
        seitenzähler = 0;
        ausgabestart(297, false, *this);
        ausgabe().setFontSize(10);
        ausgabe().setCurrentY(randoben);
        druckezeilen(70);
        ausgabeende(false);
        testansicht = vorher;
    }
};

TEST_F(DruckausgabeTest, PrintButtonWritesThePdfChosenInThePrinterChoice) {
    Druckbericht druck(ordner.pfad());
    vorschau(druck, 2);
    form5& f = vorschaufenster();
    dialoge.clear();
    const fs::path pdf = ordner / "Halle 3.pdf";
    test::alsPdfDrucken(dialoge, pdf);

    ASSERT_EQ(dialoge.shown().size(), 2u) << dialoge.shown().back().text;
    const auto& wahl = dialoge.shown()[0];
    EXPECT_EQ(wahl.kind, platform::ScriptedDialogs::Kind::Choice);
    EXPECT_EQ(wahl.title, "Drucken");
    EXPECT_EQ(wahl.items, platform::printerNames());
    EXPECT_EQ(dialoge.shown()[1].kind, platform::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(fs::path(dialoge.shown()[1].path).filename(), "Halle 3 Zweiträger.pdf");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(druck.drucke, 1);
    const std::string text = test::pdftext(pdf);
    EXPECT_NE(text.find("Zeile 70"), std::string::npos) << text;
    EXPECT_EQ(QString::fromStdString(text).count("Halle 3 Zweiträger"), 2);
    EXPECT_EQ(QString::fromStdString(text).count("Torvel 7.1.3"), 2);

    // The next run offers the same printer and the folder of the last file.
    vorschau(druck, 1);
    dialoge.clear();
    dialoge.queueText("");
    f.Command1->click();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].kind, platform::ScriptedDialogs::Kind::Choice);
    dialoge.clear();
    f.Command1->click();  // the preselected printer: the PDF writer again
    ASSERT_EQ(dialoge.shown().size(), 2u);
    EXPECT_EQ(fs::path(dialoge.shown()[1].path).parent_path(), ordner.pfad());
    f.unload();
}

// Cancelled choices write nothing and keep the preview; a printer that cannot start says so.
TEST_F(DruckausgabeTest, PrinterChoiceCancelledOrFailingPrintsNothing) {
    const fs::path pdf = ordner / "bericht.pdf";
    const struct {
        std::vector<std::string> antworten;
        const char* meldung;  // empty: none
        bool vorschaubleibt;
    } fälle[] = {
        {{""}, "", true},
        {{"PDF", ""}, "", true},
        {{"Drucker im Keller"},
         "Der Drucker kann nicht gestartet werden:\nDrucker im Keller",
         true},
        {{"PDF", (ordner / "fehlt" / "x.pdf").string()},
         "Die PDF-Datei kann nicht geschrieben werden:",
         false},
    };
    for (const auto& fall : fälle) {
        Druckbericht druck(ordner.pfad());
        vorschau(druck, 1);
        form5& f = vorschaufenster();
        dialoge.clear();
        for (const std::string& antwort : fall.antworten) dialoge.queueText(antwort);
        f.Command1->click();
        const std::string gezeigt =
            dialoge.shown().back().kind == platform::ScriptedDialogs::Kind::Message
                ? dialoge.shown().back().text
                : std::string();
        EXPECT_EQ(gezeigt.substr(0, std::string(fall.meldung).size()), fall.meldung);
        EXPECT_EQ(gezeigt.empty(), std::string(fall.meldung).empty()) << gezeigt;
        EXPECT_EQ(f.isVisible(), fall.vorschaubleibt) << fall.meldung;
        EXPECT_EQ(druck.drucke, fall.vorschaubleibt ? 0 : 1);
        f.unload();
    }
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));

    // No printer on the machine, and the texts in the language of the program.
    messagedateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "DatenbankMessages.E");
    druckerwählen("");
    Druckbericht druck(ordner.pfad());
    dialoge.clear();
    druck.druckertaste();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text.rfind("No printer is installed.", 0), 0u)
        << dialoge.shown()[0].text;
    messagedateisetzen({});
}

}  // namespace
}  // namespace torvel::common
