// The connection result sheet printed from connection files on the recorder: the bolt values
// against hand calculation, the thread note and its shift, the connection laid out by
// direction, the welds limited by the girder plates and the welded variant.
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "project/files/Anschlussdatei.h"
#include "project/report/Anschlussblatt.h"

namespace fs = std::filesystem;
using namespace torvel;
using platform::DrawOp;
using project::KtAnschluss;

namespace {

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

class Blatt : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

// The main window's connection drawings as the database draws them.
class Skizzen : public project::Anschlusszeichnungen {
  public:
    void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) override {
        database::zeichneanschluss(fall, fall1, qtyp);
    }
    void zeichneanschlussB(int16_t fall, const std::string& sprache) override {
        database::zeichneanschlussB(fall, sprache);
    }
    void zeichneanschluss1(int16_t variante, int16_t gewinde) override {
        database::zeichneanschluss1(variante, gewinde);
    }
};

// A printed number ("1100.84 [mm**2]" gives 1100.84): a thousands sign ends it.
double zahl(const std::string& text) {
    std::string z;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') break;
        z += c;
    }
    return z.empty() ? NAN : std::stod(z);
}

// Variant A with nut: four bolt pairs, M20, dh 22, dw 30, L2 20, Lk 40, Tc 18, TI 18, tw 2;
// grade 10.9, α 0.14, load introduction 1, FV 150 kN, 2025 edition.
KtAnschluss satzA() {
    KtAnschluss a;
    a.satz.bearbeiter = "Meier";
    a.satz.datum = "17.12.2026";
    a.satz.code = {2, 0, 0};
    a.satz.löcher = {"0", "80", "160", "240"};
    a.satz.maße = {"200", "300", "20", "22", "30", "20", "40", "18", "18", "2"};
    a.listen = {1, 1, 4, 3, 1};
    a.gurtnaht = "8";
    a.stegnaht = "10";
    a.gurtdurch = 1;
    a.stegdurch = 0;
    a.vorspannung = 150;
    project::Schraubeneingaben e;
    e.maße.d = 20, e.maße.dh = 22, e.maße.dw = 30, e.maße.L2 = 20, e.maße.Lk = 40;
    e.maße.Tc = 18, e.maße.TI = 18, e.maße.tw = 2;
    e.güte = "10.9";
    e.vorlast = "0.14 x";
    e.lasteinleitung = "1 x";
    e.FV = 150;
    e.nb = 4;
    e.v2025 = true;
    const auto w = project::rechneschraubenwerte(e);
    EXPECT_TRUE(w.ok());
    a.werte = w.werte;
    a.steganschluss = "0";
    a.nahtmaterial = "355";
    return a;
}

class Anschlussblatt : public testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        QLocale::setDefault(QLocale::c());
        common::drucktextelesen(texte / "ZProjektPrinttxt.D");
        common::combodateisetzen(texte / "Combo.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(4200, false, blatt);
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    // Writes the file and prints its sheet on a cleared recorder.
    void drucken(const KtAnschluss& a, const project::Anschlussblattform& form) {
        ASSERT_TRUE(project::anschlussschreiben(datei, a));
        rec->clear();
        common::ausgabe().setScaleTop(0);
        project::Anschlussblattform f = form;
        if (!f.zeichnungen) f.zeichnungen = &skizzen;
        project::anschlussblatt(datei, f);
    }
    static std::string t(int n) { return common::drucktext(n); }
    const DrawOp* text(const std::string& s, bool teil = false) const {
        return rec->findText(s, teil);
    }
    // The numbers printed on the line of a label, left to right.
    std::vector<double> werte(const std::string& label) const {
        const DrawOp* l = text(label);
        if (!l) return {};
        std::vector<const DrawOp*> ops;
        for (const DrawOp& op : rec->ops())
            if (op.kind == DrawOp::Kind::Text && &op != l && op.page == l->page &&
                std::abs(op.pageY - l->pageY) < 0.01 && !std::isnan(zahl(op.text)))
                ops.push_back(&op);
        std::sort(ops.begin(), ops.end(),
                  [](const DrawOp* a, const DrawOp* b) { return a->pageX < b->pageX; });
        std::vector<double> w;
        for (const DrawOp* op : ops) w.push_back(zahl(op->text));
        return w;
    }
    // The right end of the value printed on the line of a label.
    double rechtsende(const std::string& label, const std::string& wert) const {
        const DrawOp* l = text(label);
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text))
            if (l && op.text.rfind(wert, 0) == 0 && std::abs(op.pageY - l->pageY) < 0.01) {
                common::ausgabe().setFontName(op.fontName);
                common::ausgabe().setFontSize(op.fontSize);
                return op.x + common::ausgabe().TextWidth(wert);
            }
        return NAN;
    }

    core::test::TempDir ordner;
    fs::path datei = ordner.path() / "KtAnschluss0";
    Blatt blatt;
    Skizzen skizzen;
    platform::RecorderOutput* rec = nullptr;
};

TEST_F(Anschlussblatt, VariantAWithNutPrintsTheBoltValuesOfTheHandCalculation) {
    project::Anschlussblattform form;
    drucken(satzA(), form);
    ASSERT_NE(text(t(174)), nullptr);
    EXPECT_EQ(text(t(484)), nullptr);
    // The dimensions as entered, right-aligned at 40.
    EXPECT_EQ(werte("BL ="), std::vector<double>{200});
    EXPECT_EQ(werte("HS ="), std::vector<double>{300});
    EXPECT_NEAR(rechtsende("BL =", "200.00"), 40, 1e-4);
    EXPECT_EQ(werte("M ="), std::vector<double>{20});
    EXPECT_EQ(werte("Lk ="), std::vector<double>{40});
    EXPECT_EQ(werte("TI ="), std::vector<double>{18});
    EXPECT_EQ(werte("tw ="), std::vector<double>{2});
    EXPECT_EQ(text("dS ="), nullptr);
    EXPECT_EQ(text("BLm="), nullptr);
    // Pairs from the top nZ4 down to nZ1, values right at 35.
    const DrawOp* nz4 = text("nZ4  =");
    const DrawOp* nz1 = text("nZ1  =");
    ASSERT_TRUE(nz4 && nz1);
    EXPECT_LT(nz4->pageY, nz1->pageY);
    EXPECT_EQ(werte("nZ4  ="), std::vector<double>{240});
    EXPECT_NEAR(rechtsende("nZ4  =", "240.00"), 35, 1e-4);
    EXPECT_EQ(text("mZ1  ="), nullptr);

    // Lists: grade 10.9, α 0.14; group scatter K = 0.14 / √(2·4) = 0.0495, raised to 0.1.
    EXPECT_NE(text(":   10.9"), nullptr);
    EXPECT_NE(text(t(236) + "  A, B, C1:     s = 0.14 ;"), nullptr);
    EXPECT_NE(text(t(237) + "     s = 0.1"), nullptr);
    // Symbol-font letters print as μ.
    EXPECT_NE(text("μ :"), nullptr);

    // By hand: Aers(30, 22, 40) = 326.7256 + 774.1150 = 1100.84;
    // cS = 206100 / (4·36 / (π·400) + 30 / 245) = 206100 / 0.2370406 = 869471.4;
    // cP = 1100.84·206100 / 40 = 5672082; Φn = 869471 / (869471 + 5672082) = 0.1329.
    EXPECT_NEAR(werte("Aequ =").at(0), 1100.84, 0.006);
    EXPECT_NEAR(werte("Kb =").at(0), 869471.4, 0.1);
    const std::vector<double> kc = werte("Kc =");
    ASSERT_EQ(kc.size(), 2u);  // Kb and Kc on one line
    EXPECT_NEAR(kc[1], 5672082, 1);
    EXPECT_NEAR(werte("Φ =").at(0), 0.1329, 1e-9);
    // 2025, fyb 940: Fy = 245·940/1000 = 230.3, FV,max = 0.7·230.3 = 161.21, γ 1.045;
    // Ft1(1) = (230.3/1.045 − 150·1.14) / 0.1329151 = 371.54;
    // Ft1(2) = (220.38278 − 150·1.1) / Φn = 416.68; Ft2(1) = 150·0.86/1.045/0.8670849 = 142.37;
    // Ft2(2) = 150·0.9/1.045/0.8670849 = 148.99.
    EXPECT_EQ(werte(t(183) + "  ="), std::vector<double>{150});
    EXPECT_EQ(werte(t(184) + "  ="), std::vector<double>{161.21});
    const std::vector<double> fließen = werte(t(185) + "  =");
    const std::vector<double> klaffen = werte(t(186) + "  =");
    ASSERT_EQ(fließen.size(), 2u);
    ASSERT_EQ(klaffen.size(), 2u);
    EXPECT_NEAR(fließen[0], 371.54, 0.006);
    EXPECT_NEAR(fließen[1], 416.68, 0.006);
    EXPECT_NEAR(klaffen[0], 142.37, 0.006);
    EXPECT_NEAR(klaffen[1], 148.99, 0.006);
    EXPECT_NEAR(rechtsende(t(185) + "  =", "371.54"), 100, 1e-4);
    EXPECT_NEAR(rechtsende(t(185) + "  =", "416.68"), 140, 1e-4);

    // Weld block of the 2025 edition: the material's strength, sizes as entered.
    EXPECT_NE(text(t(50) + ":      " + t(229) + " 355 [N/mm**2]"), nullptr);
    EXPECT_EQ(werte(t(187)), std::vector<double>{8});
    EXPECT_EQ(werte(t(188)), std::vector<double>{10});
    EXPECT_EQ(text(t(263), true), nullptr);
}

TEST_F(Anschlussblatt, ThreadedVariantBPrintsItsNoteAndStandsFifteenMillimetresLower) {
    project::Anschlussblattform form;
    drucken(satzA(), form);
    const double mitMutter = text(t(2) + "  [mm]")->pageY;
    const double blMutter = text("BL =")->pageY;

    KtAnschluss b = satzA();
    b.satz.code = {1, 0, 1};
    b.satz.maße = {"200", "300", "24", "26", "44", "50", "70", "0", "25", "50", "15", "4"};
    drucken(b, form);
    const DrawOp* hinweis = text(t(484));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->fontSize, 16);
    EXPECT_NEAR(text(t(2) + "  [mm]")->pageY - mitMutter, 15, 1e-9);
    EXPECT_NEAR(text("BL =")->pageY - blMutter, 15, 1e-9);
    for (const char* label : {"TI =", "dS =", "tS =", "tw ="}) EXPECT_NE(text(label), nullptr);
    EXPECT_EQ(werte("dS ="), std::vector<double>{50});
    EXPECT_EQ(werte("tS ="), std::vector<double>{15});
    EXPECT_EQ(werte("Tc ="), std::vector<double>{0});
}

TEST_F(Anschlussblatt, CrossingConnectionInXLabelsXWithoutHSAndWelds) {
    KtAnschluss x = satzA();
    x.satz.code = {2, 2, 0};
    x.satz.maße = {"200", "20", "22", "30", "20", "40", "18", "18", "2"};
    project::Anschlussblattform form;
    form.ktanschluss = 1;
    drucken(x, form);
    EXPECT_NE(text("X4  ="), nullptr);
    EXPECT_EQ(text("nZ4  ="), nullptr);
    EXPECT_EQ(text("HS ="), nullptr);
    // Without "HS" the size is the second cell.
    EXPECT_EQ(werte("M ="), std::vector<double>{20});
    EXPECT_EQ(werte("BL ="), std::vector<double>{200});
    EXPECT_EQ(text(t(50), true), nullptr);
    EXPECT_EQ(text(t(187)), nullptr);
    // The plan view of the crossing is drawn in place of the bolt rows.
    EXPECT_NE(text("X", true), nullptr);

    x.satz.code = {2, 1, 0};
    x.satz.nureineSpalte = 1;
    drucken(x, form);
    EXPECT_NE(text("Y1  ="), nullptr);
    EXPECT_NE(text(t(197)), nullptr);
}

TEST_F(Anschlussblatt, TwoColumnsAndVariantC) {
    KtAnschluss c = satzA();
    c.satz.code = {3, 0, 0};
    c.satz.löcher2 = {"40", "120"};
    c.satz.maße = {"200", "120", "300", "20", "22", "37", "45", "78", "20", "50", "40", "4"};
    project::Anschlussblattform form;
    drucken(c, form);
    EXPECT_EQ(werte("BLm="), std::vector<double>{120});
    EXPECT_EQ(werte("HS ="), std::vector<double>{300});
    EXPECT_EQ(werte("LS ="), std::vector<double>{50});
    EXPECT_EQ(werte("dS ="), std::vector<double>{40});
    EXPECT_EQ(text("TI ="), nullptr);
    // mZ beside nZ: mZ2 on the line of nZ4, right at 75.
    const DrawOp* mz2 = text("mZ2  =");
    ASSERT_NE(mz2, nullptr);
    EXPECT_NEAR(mz2->pageY, text("nZ4  =")->pageY, 1e-9);
    EXPECT_NEAR(rechtsende("mZ2  =", "120.00"), 75, 1e-4);
    // Group of 4 + 2 pairs: 0.14 / √12 = 0.040, raised to 0.1.
    EXPECT_NE(text(t(237) + "     s = 0.1"), nullptr);

    // α 0.09: 0.09 / √12 = 0.026 is raised to 0.05 only.
    c.listen[3] = 4;
    drucken(c, form);
    EXPECT_NE(text(t(236) + "  A, B, C1:     s = 0.09 ;"), nullptr);
    EXPECT_NE(text(t(237) + "     s = 0.05"), nullptr);
}

TEST_F(Anschlussblatt, WeldsOfTheOldEditionAreLimitedByTheGirderPlates) {
    // Section 102: web 6, flange 10: aF = min(8, 0.7·10) = 7, aW = min(10, 1.4·6) = 8.4.
    const fs::path girder = ordner.path() / "Girder";
    std::ofstream(girder) << "102\n0\n240\n240\n6\n10\n0\n0\n0\n0\n";

    // On the sheet: 2012 heading note, full penetration on the flange, fillet on the web.
    project::Anschlussblattform form;
    form.v2025 = false;
    form.qtyp = 102;
    form.girder = girder;
    KtAnschluss a = satzA();
    a.nahtmaterial.reset();
    drucken(a, form);
    EXPECT_NE(text(t(50) + " (" + t(264) + ")"), nullptr);
    EXPECT_NE(text("7.0 [mm], " + t(63)), nullptr);
    EXPECT_NE(text("8.4 [mm], " + t(64)), nullptr);
    // The rolled profiles of the girder file's program take 1.4 tW, the double girder's 103
    // among them; every other code 0.7 tW: aW = min(10, 0.7·6) = 4.2.
    const struct {
        int qtyp;
        bool zweiträger;
        const char* steg;
    } fälle[] = {{102, false, "8.4"}, {103, true, "8.4"}, {103, false, "4.2"},
                 {110, false, "8.4"}, {110, true, "8.4"}, {11, true, "4.2"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.qtyp << (f.zweiträger ? " double" : " single"));
        form.qtyp = f.qtyp;
        form.zweiträger = f.zweiträger;
        drucken(a, form);
        EXPECT_NE(text(f.steg + std::string(" [mm], ") + t(64)), nullptr);
    }
    form.qtyp = 102;
    form.zweiträger = true;
    // 2025: as entered.
    form.v2025 = true;
    drucken(satzA(), form);
    EXPECT_NE(text("8.0 [mm]"), nullptr);
    EXPECT_NE(text("10.0 [mm]"), nullptr);
}

// The weld sizes end at 45 mm where their labels leave room (German) and stand behind
// labels that reach further (French "Soudures des semelles a =").
TEST_F(Anschlussblatt, WeldSizesNeverRunIntoTheirLabels) {
    project::Anschlussblattform form;
    form.v2025 = true;
    for (const char* sprache : {"D", "F"}) {
        SCOPED_TRACE(sprache);
        common::drucktextelesen(texte / (std::string("ZProjektPrinttxt.") + sprache));
        drucken(satzA(), form);
        for (const auto& [text, wert] : {std::pair{187, "8.0"}, {188, "10.0"}}) {
            const DrawOp* label = this->text(t(text));
            ASSERT_NE(label, nullptr) << text;
            common::ausgabe().setFontName(label->fontName);
            common::ausgabe().setFontSize(label->fontSize);
            const double labelende = label->x + common::ausgabe().TextWidth(t(text));
            const double ende = rechtsende(t(text), wert);
            const double breite = common::ausgabe().TextWidth(wert);
            if (labelende + common::textabstand <= 45 - breite)
                EXPECT_NEAR(ende, 45, 1e-6) << text;
            else
                EXPECT_NEAR(ende - breite, labelende + common::textabstand, 1e-6) << text;
        }
    }
}

// The sample's list choices in every language: no text of the bolt-list block runs past the
// line's end (175 mm, the footer's width); the German hole clearance after "Klasse A:
// gestrahlt, ohne Beschichtung" goes to the next line under the friction class.
TEST_F(Anschlussblatt, BoltListBlockStaysWithinTheLine) {
    project::Anschlussblattform form;
    form.v2025 = true;
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        common::drucktextelesen(texte / (std::string("ZProjektPrinttxt.") + sprache));
        common::combodateisetzen(texte / (std::string("Combo.") + sprache));
        drucken(satzA(), form);
        const DrawOp* spiel = text("ss : ", true);
        ASSERT_NE(spiel, nullptr);
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text)) {
            if (std::abs(op.pageY - spiel->pageY) > 12) continue;
            common::ausgabe().setFontName(op.fontName);
            common::ausgabe().setFontSize(op.fontSize);
            EXPECT_LE(op.x + common::ausgabe().TextWidth(op.text), 175) << op.text;
        }
    }
    common::combodateisetzen(texte / "Combo.D");
}

TEST_F(Anschlussblatt, WeldedConnectionAndMissingFile) {
    KtAnschluss d;
    d.satz.code = {4, 0, 0};
    d.gurtnaht = "6";
    d.stegnaht = "5";
    d.steganschluss = "4";
    d.nahtmaterial = "460";
    project::Anschlussblattform form;
    drucken(d, form);
    EXPECT_NE(text(t(174)), nullptr);
    EXPECT_NE(text(t(50) + ":      " + t(229) + " 460 [N/mm**2]"), nullptr);
    EXPECT_NE(text(t(263) + " = 4 [mm]"), nullptr);
    EXPECT_EQ(werte(t(187)), std::vector<double>{6});
    EXPECT_EQ(text(t(187))->x, 0);
    EXPECT_EQ(text("BL ="), nullptr);

    form.ktanschluss = 1;
    drucken(d, form);
    EXPECT_NE(text(t(262)), nullptr);
    EXPECT_EQ(text(t(187)), nullptr);

    rec->clear();
    project::anschlussblatt(ordner.path() / "fehlt", form);
    EXPECT_EQ(rec->texts(), std::vector<std::string>{t(176)});
}

}  // namespace
