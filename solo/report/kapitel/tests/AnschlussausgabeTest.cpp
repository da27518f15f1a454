// TorvelSolo's connection sheet on the recorder: what the three callers print, the sketch
// calls and where they stand, the welds limited by the girder plates, the group scatter and
// the view copy.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <memory>
#include <optional>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/compute/Anschlussschrauben.h"
#include "project/files/Anschlussdatei.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/report/kapitel/Anschlussausgabe.h"
#include "solo/tests/Soloinstallation.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::KtAnschluss;
using solo::test::Soloinstallation;

namespace {

// The project's files read for one action, as the page reads them before each.
solo::Anschlussfenster& gelesen(solo::Anschlussfenster& w) {
    w.dateien = solo::laufdateien(nullptr, w.pathakt,
                                  solo::Datenbankpfade(w.db.pathdbkt.parent_path()), w.krantyp);
    return w;
}

class Blatt : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

// Records each sketch call with its arguments and the origin it was drawn under.
class Skizzen : public project::Anschlusszeichnungen {
  public:
    struct Ruf {
        std::string name;
        int a = 0, b = 0;
        std::string sprache;
        double links = 0, oben = 0;
    };
    void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode) override {
        rufe.push_back({"zeichneanschluss", fall, fall1, {}, links(), oben()});
    }
    void zeichneanschlussB(int16_t fall, const std::string& sprache) override {
        rufe.push_back({"zeichneanschlussB", fall, 0, sprache, links(), oben()});
    }
    void zeichneanschluss1(int16_t variante, int16_t gewinde) override {
        rufe.push_back({"zeichneanschluss1", variante, gewinde, {}, links(), oben()});
    }
    std::vector<Ruf> rufe;

  private:
    static double links() { return common::ausgabe().ScaleLeft(); }
    static double oben() { return common::ausgabe().ScaleTop(); }
};

// Variant A with nut, type 0 end carriage: two pairs, BL 200, HS 300, M20, Tc 20; grade 8.8,
// scatter list 3 (0.2), load introduction 1, FV 100 kN, throats 10 and 12.
KtAnschluss satzA() {
    KtAnschluss a;
    a.satz.bearbeiter = "Ott";
    a.satz.datum = "18.12.2026";
    a.satz.code = {2, 0, 0};
    a.satz.löcher = {"-50", "50"};
    a.satz.maße = {"200", "300", "20", "22", "30", "20", "40", "20", "16", "2"};
    a.listen = {2, 2, 3, 2, 1};
    a.gurtnaht = "10";
    a.stegnaht = "12";
    a.gurtdurch = 0;
    a.stegdurch = 0;
    a.vorspannung = 100;
    project::Schraubeneingaben e;
    e.maße.d = 20, e.maße.dh = 22, e.maße.dw = 30, e.maße.L2 = 20, e.maße.Lk = 40;
    e.maße.Tc = 20, e.maße.TI = 16, e.maße.tw = 2;
    e.güte = "8.8";
    e.vorlast = "0.2 x";
    e.lasteinleitung = "1 x";
    e.FV = 100;
    e.nb = 2;
    const auto w = project::rechneschraubenwerte(e);
    EXPECT_TRUE(w.ok());
    a.werte = w.werte;
    a.steganschluss = "8";
    a.nahtmaterial = "235";
    return a;
}

// A girder file: code, then values 2 to 9 (top flange 4th, web 8th; rolled: web 5th,
// flange 6th).
std::string girder(int code) {
    if (code >= 100) return " " + std::to_string(code) + " \r\n1\r\n2\r\n3\r\n6\r\n12\r\n";
    return " " + std::to_string(code) + " \r\n1\r\n2\r\n12\r\n4\r\n5\r\n6\r\n6\r\n8\r\n";
}

class Anschlussausgabe : public testing::Test {
  protected:
    void SetUp() override {
        const fs::path texte = inst.daten() / "TEXTE";
        QLocale::setDefault(QLocale::c());
        common::drucktextelesen(texte / "EProjektPrinttxt.D");
        common::messagedateisetzen(texte / "EProjektMessages.D");
        common::combodateisetzen(texte / "Combo.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(4200, false, blatt);
        const fs::path db = inst.daten() / "DATENBANK";
        w.pathakt = inst.projekt();
        w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
        w.v2025 = false;
        w.printersprache = "E";
        w.oberflächensprache = "F";
        w.zeichnungen = &skizzen;
        solo::test::writeBytes(w.pathakt / "Girder", girder(11));
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    void drucken(const KtAnschluss& a, int16_t fall, const char* datei = "KtAnschluss") {
        ASSERT_TRUE(project::anschlussschreiben(w.pathakt / datei, a));
        rec->clear();
        skizzen.rufe.clear();
        common::ausgabe().setScaleTop(0);
        solo::AnschlussAusgabe(fall, gelesen(w));
    }
    bool gedruckt(const std::string& s, bool teil = false) const {
        return rec->findText(s, teil) != nullptr;
    }
    static std::string t(int n) { return common::drucktext(n); }

    Soloinstallation inst;
    Blatt blatt;
    platform::RecorderOutput* rec = nullptr;
    Skizzen skizzen;
    solo::Anschlussfenster w;
};

}  // namespace

TEST_F(Anschlussausgabe, ReportAndPrintRunLimitTheWeldsTheViewDoesNot) {
    struct Fall {
        int16_t fall, qtyp;
        bool leer;  // empty web-connection line
        const char *gurt, *steg;
        bool hinweis;
        const char* sprache;
    };
    // Flange 12, web 6: 0.7 · 12 = 8.4; web max(6, 8) · 0.7 = 5.6; section type 102 (web
    // connection empty): 1.4 · 6 = 8.4. The print run prints as the report.
    const Fall fälle[] = {
        {2, 11, false, "8.4", "5.6", true, "E"},
        {0, 11, false, "8.4", "5.6", true, "E"},
        {2, 102, true, "8.4", "8.4", true, "E"},
        {1, 11, false, "10.0", "12.0", false, "F"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "fall " << f.fall << " qtyp " << f.qtyp);
        solo::test::writeBytes(w.pathakt / "Girder", girder(f.qtyp));
        KtAnschluss a = satzA();
        a.satz.code = {2, 1, 0};
        a.satz.maße.erase(a.satz.maße.begin() + 1);  // no "HS" by direction
        a.steganschlussleer = f.leer;
        w.qtyp = f.qtyp;
        w.ktanschluss = 1;
        drucken(a, f.fall, f.fall == 1 ? "KtAnschluss0" : "KtAnschluss");
        // The sample's end carriage is bolted at the side: a type other than 1.
        EXPECT_NE(w.ktanschluss, 1);
        EXPECT_EQ(gedruckt(t(50) + " (" + t(264) + ")"), f.hinweis);
        EXPECT_TRUE(gedruckt(f.gurt + std::string(" [mm], ") + t(64), true));
        EXPECT_TRUE(gedruckt(f.steg + std::string(" [mm], ") + t(64), true));
        ASSERT_FALSE(skizzen.rufe.empty());
        EXPECT_EQ(skizzen.rufe[0].name, "zeichneanschlussB");
        EXPECT_EQ(skizzen.rufe[0].sprache, f.sprache);
        EXPECT_EQ(fs::exists(w.pathakt / "KtAnschluss0"), false);
    }
    // The view leaves KtAnschluss alone.
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
}

TEST_F(Anschlussausgabe, SketchesStandWhereTheSheetPlacesThem) {
    struct Fall {
        int16_t variante, gewinde;
        double links1, oben1;  // origin of the section sketch
    };
    // Nut: 10 mm down for the first sketch and back; the section sketch 74 mm lower. Thread:
    // 25 down and 10 back, 15 mm lower from there on. Variant C at margin 70.
    for (const Fall& f : {Fall{2, 0, -100, -74}, Fall{2, 1, -100, -89}, Fall{3, 0, -70, -74}}) {
        SCOPED_TRACE(testing::Message() << f.variante << "/" << f.gewinde);
        KtAnschluss a = satzA();
        a.satz.code = {f.variante, 0, f.gewinde};
        if (f.variante == 3)
            a.satz.maße = {"200", "300", "20", "22", "30", "20", "40", "20", "16", "40", "2"};
        drucken(a, 2);
        ASSERT_EQ(skizzen.rufe.size(), 2u);
        EXPECT_EQ(skizzen.rufe[0].name, "zeichneanschluss");
        EXPECT_EQ(skizzen.rufe[0].a, 1);
        EXPECT_EQ(skizzen.rufe[0].b, 1);
        EXPECT_EQ(skizzen.rufe[0].links, -100);
        EXPECT_EQ(skizzen.rufe[0].oben, f.gewinde ? -25 : -10);
        EXPECT_EQ(skizzen.rufe[1].name, "zeichneanschluss1");
        EXPECT_EQ(skizzen.rufe[1].a, f.variante);
        EXPECT_EQ(skizzen.rufe[1].b, f.gewinde);
        EXPECT_EQ(skizzen.rufe[1].links, f.links1);
        EXPECT_EQ(skizzen.rufe[1].oben, f.oben1);
        EXPECT_EQ(gedruckt(t(484)), f.gewinde == 1);
        EXPECT_TRUE(gedruckt("nZ2  ="));
    }
}

TEST_F(Anschlussausgabe, BoltValuesScatterOfTheGroupAndTheTcLine) {
    // Two pairs in one column, s0 0.2: 0.2/√(2·2) = 0.1 (not 0.2/√2 = 0.141).
    KtAnschluss a = satzA();
    drucken(a, 2);
    // The worked example of the bolt values, as stored and printed: Aers 1100.84; Fy =
    // 245 · 640 / 1000 = 156.8, FV,max 0.7 Fy = 109.76; FA(1) = (156.8/1.001 - 100 · 1.2)
    // / 0.13292 = 275.69, Foff(1) = 100 · 0.8 / 1.001 / 0.86708 = 92.17; with 0.1: 350.93,
    // 103.69.
    for (const char* wert : {"1100.84", "109.76", "275.69", "92.17", "350.93", "103.69"})
        EXPECT_TRUE(gedruckt(wert, true)) << wert;
    EXPECT_TRUE(gedruckt(t(237) + "     s = 0.1"));
    EXPECT_TRUE(gedruckt(t(236) + "  A, B, C1:     s = 0.2 ;"));
    EXPECT_TRUE(gedruckt("Tc ="));
    // A Tc of 0 prints no line.
    a.satz.maße[7] = "0";
    drucken(a, 2);
    EXPECT_FALSE(gedruckt("Tc ="));
}

TEST_F(Anschlussausgabe, MissingGirderEndCarriageOrFile) {
    // No section type and no girder file: 185 and nothing printed.
    fs::remove(w.pathakt / "Girder");
    w.qtyp = 0;
    drucken(satzA(), 2);
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(185)));
    EXPECT_TRUE(rec->ops().empty());
    // The section type is read from the girder file.
    solo::test::writeBytes(w.pathakt / "Girder", girder(102));
    drucken(satzA(), 2);
    EXPECT_EQ(w.qtyp.wert(), 102);
    // No view copy: text 176 alone, KtAnschluss kept.
    fs::remove(w.pathakt / "KtAnschluss0");
    rec->clear();
    solo::AnschlussAusgabe(1, gelesen(w));
    EXPECT_TRUE(gedruckt(t(176)));
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
    // The suspension crane is of type 1 whatever its end carriage.
    w.krantyp = core::Krantyp::einträgerHängekran;
    drucken(satzA(), 2);
    EXPECT_EQ(w.ktanschluss, 1);
}

// The sheet takes the section type the girder's values were read by: blanks anywhere dropped,
// rounded half to even in single precision (4.50000001 is 4.5 there, so 4; as a double 5).
TEST_F(Anschlussausgabe, TheSectionTypeIsReadAsTheGirdersValuesAre) {
    const struct {
        const char* code;
        int qtyp;
    } fälle[] = {{"1 02", 102}, {" 1 1 ", 11}, {"4.50000001", 4}, {"5.5", 6}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        solo::test::writeBytes(w.pathakt / "Girder", std::string(f.code) + "\r\n1\r\n2\r\n");
        w.qtyp = 0;
        EXPECT_EQ(solo::anschlusszugang(gelesen(w), false), solo::Anschlusszugang::offen);
        EXPECT_EQ(w.qtyp.wert(), f.qtyp);
        EXPECT_FALSE(inst.dialoge.wasShown(common::messagetextlesen(185)));
    }
}

// The plates the welds are limited by: below code 100 the top flange and the web of a welded
// girder, from 100 on the fifth and fourth value after the angle (a rolled profile's T and S).
TEST(Traegerdickenlesen, GoodCutAndDamagedFiles) {
    core::test::TempDir t;
    const fs::path girder = t / "Girder";
    const std::vector<std::string> kasten{"5",  "0",   "300", "12",  "280",
                                          "14", "800", "6",   "280", "0"};
    const std::vector<std::string> walz{"102", "0", "300", "300", "11", "19", "27"};
    const std::vector<std::string> winkel{"213", "0", "500", "12", "400", "15", "800", "8"};
    const struct {
        const std::vector<std::string>& datei;
        std::size_t bis;  // records needed
        float flansch, steg;
    } dateien[] = {{kasten, 8, 12, 6}, {walz, 6, 19, 11}, {winkel, 6, 15, 400}};
    for (const auto& f : dateien) {
        SCOPED_TRACE(f.datei[0]);
        for (std::size_t n = 0; n <= f.datei.size(); ++n) {
            SCOPED_TRACE(n);
            solo::test::writeBytes(
                girder, project::test::zeilentext({f.datei.begin(), f.datei.begin() + n}));
            const auto d = solo::trägerdickenlesen(girder);
            ASSERT_EQ(d.has_value(), n >= f.bis);
            if (!d) continue;
            EXPECT_EQ(d->a, f.flansch);
            EXPECT_EQ(d->b, f.flansch);
            EXPECT_EQ(d->c, f.steg);
            EXPECT_EQ(d->d, f.steg);
        }
        // A text or a number beyond single precision in a value needed ends it, a blank one
        // does not.
        for (std::size_t i = 0; i < f.bis; ++i) {
            SCOPED_TRACE(i);
            std::vector<std::string> z = f.datei;
            for (const char* kaputt : {"abc", "\"x\"", "1E39"}) {
                z[i] = kaputt;
                solo::test::writeBytes(girder, project::test::zeilentext(z));
                EXPECT_FALSE(solo::trägerdickenlesen(girder)) << kaputt;
            }
            if (i == 0) continue;
            z[i] = "";
            solo::test::writeBytes(girder, project::test::zeilentext(z));
            EXPECT_TRUE(solo::trägerdickenlesen(girder));
        }
    }
    // The code as the girder's values are read by it: whole codes of 16 bits, rounded, blanks
    // anywhere dropped.
    std::vector<std::string> z = walz;
    const struct {
        const char* code;
        std::optional<float> flansch, steg;
    } codes[] = {{"70000", {}, {}}, {"101.6", 19, 11}, {"-32769", {}, {}}, {"10 2", 19, 11}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        z[0] = c.code;
        solo::test::writeBytes(girder, project::test::zeilentext(z));
        const auto d = solo::trägerdickenlesen(girder);
        EXPECT_EQ(d ? std::optional(d->a) : std::nullopt, c.flansch);
        EXPECT_EQ(d ? std::optional(d->c) : std::nullopt, c.steg);
    }
}

TEST_F(Anschlussausgabe, ReportSheetPrintsAsPdf) {
    ASSERT_TRUE(project::anschlussschreiben(w.pathakt / "KtAnschluss", satzA()));
    const fs::path pdf = w.pathakt / "Anschluss.pdf";
    common::druckersetzen(
        std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName, pdf.string()));
    common::ausgabestart(4200, false, blatt);
    solo::AnschlussAusgabe(2, gelesen(w));
    common::ausgabeende(false);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess leser;
    leser.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(leser.waitForFinished(20000));
    const std::string inhalt = leser.readAllStandardOutput().toStdString();
    for (const std::string& s : {t(174), t(264), std::string("275.69"), std::string("103.69"),
                                 std::string("8.4 [mm]"), std::string("5.6 [mm]")})
        EXPECT_NE(inhalt.find(s), std::string::npos) << s << "\n" << inhalt;
}

// Without other sketches the sheet draws the program's own: the bolt rows in the single-girder
// form (ten points for two webs, six for one) under the origin -100/-10, the section 74 mm
// lower.
TEST_F(Anschlussausgabe, OwnSketchesAtTheSheetsOrigins) {
    w.zeichnungen = nullptr;
    const auto versatz = [&](const char* text) {
        const platform::DrawOp* op = rec->findText(text);
        EXPECT_TRUE(op) << text;
        return op ? std::make_pair(op->pageX - op->x, op->pageY - op->y) : std::make_pair(0.0, 0.0);
    };
    drucken(satzA(), 2);
    EXPECT_EQ(versatz("P6"), std::make_pair(100.0, 10.0));
    EXPECT_EQ(versatz("P10"), std::make_pair(100.0, 10.0));
    const platform::DrawOp* p6 = rec->findText("P6");
    ASSERT_TRUE(p6);
    EXPECT_EQ(std::make_pair(p6->x, p6->y), std::make_pair(24.0, 45.0));
    EXPECT_EQ(versatz("Lk"), std::make_pair(100.0, 74.0));
    EXPECT_EQ(versatz("TI"), std::make_pair(100.0, 74.0));

    solo::test::writeBytes(w.pathakt / "Girder", girder(102));
    w.qtyp = 102;
    KtAnschluss a = satzA();
    a.steganschlussleer = true;
    drucken(a, 2);
    EXPECT_TRUE(gedruckt("P6"));
    EXPECT_FALSE(gedruckt("P7"));
    EXPECT_FALSE(gedruckt("P10"));
}
