#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>

#include "common/Druckausgabe.h"
#include "core/NumberFormat.h"
#include "database/katzen/Katzseite.h"
#include "duo/report/kapitel/Katzdatenausgabe.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;

namespace {

// A trolley record written line by line, so that every printed value is the test's own.
struct Katzfall {
    bool hängekran = false;
    float li = 40, la = 250;
    // Values 1 to 16: 3800 kg own mass, 200 kg devices, 9800 kg load, 500 kg released;
    // 12 m/min, 0.8 m/min, 12000; factors; 5.5 m2; 5, 5.5 and 10 kN.
    std::array<std::string, 17> werte{"",    "3800",  "200",    "9800", "500", "12",
                                      "0.8", "12000", "1.1045", "1.13", "1",   "1.2",
                                      "1.3", "5.5",   "5",      "5.5",  "10"};
    std::array<bool, 3> betrieb{false, true, false};  // grab
    std::string hubklasse = "HC2";
    int führung = 1;
    std::array<std::string, 3> führungswerte{"2000", "5", "6"};
};

// Wheel load of row r and wheel c: 10 (r + 1) + c + 0.25, the last one 1234.5.
float radlast(int r, int c) { return r == 2 && c == 3 ? 1234.5f : 10.0f * (r + 1) + c + 0.25f; }

std::string satz(const Katzfall& f) {
    std::vector<std::string> z{"Werk", "17.12.2026", "0"};
    for (const char* l :
         {"350", "2200", "350", "900", "650", "1150", "700", "1450", "250", "1300", "1800", "315"})
        z.push_back(l);
    if (f.hängekran) {
        z.push_back(core::strTextSingle(f.li));
        z.push_back(core::strTextSingle(f.la));
    }
    z.insert(z.end(), {" 0 ", " 0 "});
    for (int i = 1; i <= 16; ++i) z.push_back(f.werte[static_cast<size_t>(i)]);
    z.insert(z.end(), {" 0 ", " 0 "});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) z.push_back(core::strTextSingle(radlast(r, c)));
    for (bool b : f.betrieb) z.push_back(b ? "#TRUE#" : "#FALSE#");
    z.insert(z.end(), {"False", "False", "\"" + f.hubklasse + "\"", "\"HD2\"", "4"});
    if (!f.hängekran) {
        z.push_back(std::to_string(f.führung));
        for (const std::string& w : f.führungswerte) z.push_back(w);
    }
    return duo::bericht::test::zeilentext(z);
}

class Katzseite : public ::testing::Test {
  protected:
    Katzseite() {
        const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        common::drucktextelesen(texte / "DatenbankPrinttxt.D");
        common::combodateisetzen(texte / "Combo.D");
    }
    ~Katzseite() override { common::drucktextelesen(t.z.projekt.pathtext / "ZProjektPrinttxt.D"); }

    void schreiben(const std::string& name, const Katzfall& f) {
        project::test::schreibe(t.db() / (f.hängekran ? "HK2TKatze" : "ZKatze") / name, satz(f));
    }
    const platform::RecorderOutput& seite(const std::string& name, int16_t krantyp,
                                          int16_t slot = 1, bool richtung = false) {
        return t.drucken([&](duo::Berichtszustand& z) {
            katzdatenausgabe(z, 1, name, slot, richtung, core::zweiträgerkrantyp(krantyp));
        });
    }
    // Right edge of a text printed at size 14.
    static double rechts(const DrawOp& op) {
        platform::DrawingOutput& a = common::ausgabe();
        a.setFontName("Times New Roman");
        a.setFontSize(op.fontSize);
        return op.x + a.TextWidth(op.text);
    }

    Kapiteltest t{"Zweiträger", 1};
};

std::string tx(int n) { return common::drucktext(n); }

// The text right of a label on the same line.
const DrawOp* daneben(const platform::RecorderOutput& r, const DrawOp& label) {
    for (const DrawOp& op : r.ops())
        if (op.kind == DrawOp::Kind::Text && std::abs(op.y - label.y) < 1e-3 && op.x > label.x &&
            op.text != label.text)
            return &op;
    return nullptr;
}

bool irgendwo(const platform::RecorderOutput& r, const std::string& teil) {
    for (const std::string& s : r.texts())
        if (s.find(teil) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(Katzseite, DoubleRailTrolleyPage) {
    schreiben("ZK Test", {});
    const auto& r = seite("ZK Test", 1, 1);
    EXPECT_TRUE(t.dialoge.shown().empty());
    const DrawOp* titel = r.findText(tx(1) + "  ZK Test  (T2)");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 20, 1e-3);
    // The body at the title's margin, 20 mm from the left edge, the dimensions below the
    // drawing band; nothing of the page left of it, the wheel-load table from it to the frame.
    const DrawOp* abm = r.findText(tx(2));
    ASSERT_TRUE(abm);
    EXPECT_NEAR(abm->pageX, 20, 1e-3);
    for (const DrawOp& op : r.ops()) {
        if (op.kind == DrawOp::Kind::Text) {
            EXPECT_GE(op.pageX, 20 - 1e-6) << op.text;
        }
    }
    const auto kästen = r.opsOf(DrawOp::Kind::Box);
    ASSERT_FALSE(kästen.empty());
    EXPECT_NEAR(kästen.front().pageX, 20, 1e-3);
    EXPECT_NEAR(kästen.front().pageX2, 20 + common::rahmenbreite, 1e-3);
    EXPECT_NEAR(abm->y, 65, 1e-3);
    EXPECT_EQ(abm->fontSize, 14);
    const DrawOp* sk = r.findText("Sk    =");
    ASSERT_TRUE(sk && daneben(r, *sk));
    EXPECT_EQ(daneben(r, *sk)->text, "1800.0");
    EXPECT_NEAR(rechts(*daneben(r, *sk)), 100, 1e-3);
    EXPECT_FALSE(r.findText("Li    ="));
    // Guide rollers: variant, roller spacing and play on the lines beside.
    const DrawOp* rollen = r.findText(tx(51) + "  1");
    ASSERT_TRUE(rollen);
    const DrawOp* abstand = r.findText(tx(52) + "    =");
    ASSERT_TRUE(abstand);
    EXPECT_NEAR(abstand->y, rollen->y, 1e-3);
    EXPECT_NEAR(abstand->x, 70, 1e-3);
    EXPECT_NEAR(rechts(*daneben(r, *abstand)), 150, 1e-3);
    EXPECT_EQ(daneben(r, *abstand)->text, "2000.0");
    EXPECT_TRUE(r.findText(tx(54) + "    ="));
    EXPECT_FALSE(r.findText(tx(50)));
    // Grab: its text, the released mass and the delta m line.
    EXPECT_TRUE(r.findText(tx(10)));
    const DrawOp* summe = r.findText(tx(7) + "    =");
    ASSERT_TRUE(summe && daneben(r, *summe));
    EXPECT_EQ(daneben(r, *summe)->text, "10000.0");  // 9800 + 200
    EXPECT_TRUE(r.findText(tx(12) + "    ="));
    const DrawOp* dm = r.findText("mH   =  ", true);
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->text, "mH   =  500.00");
    EXPECT_TRUE(r.findText(tx(14) + "   HC2,  HD2"));
    EXPECT_TRUE(r.findText(tx(21) + "  Einstufig   " + tx(22) + ":"));
    const DrawOp* phi2 = r.findText("2   =  ", true);
    ASSERT_TRUE(phi2);
    EXPECT_NEAR(gedruckt(phi2->text.substr(7)), 1.1045, 1e-9);
    // 10 kN on 10 000 kg: d = 1 m/s2; 12 m/min = 0.2 m/s, t = 0.2 s, s = d t2 / 2 = 20 mm.
    const DrawOp* weg = r.findText(tx(25) + " ", true);
    ASSERT_TRUE(weg);
    EXPECT_NEAR(weg->x, 60, 1e-3);
    EXPECT_NEAR(gedruckt(weg->text.substr(tx(25).size())), 20.0, 0.005);
    EXPECT_EQ(weg->text.substr(weg->text.size() - 3), " mm");
    // The wheel loads with two decimals, each right-aligned in its column.
    EXPECT_TRUE(r.findText(tx(16)));
    const DrawOp* kopf = r.findText(" 2.2");
    ASSERT_TRUE(kopf);
    EXPECT_NEAR(kopf->x, 160, 1e-3);
    const DrawOp* letzte = r.findText("1234.50");
    ASSERT_TRUE(letzte);
    EXPECT_NEAR(rechts(*letzte), 170, 1e-3);
    EXPECT_NEAR(letzte->y, kopf->y + 24, 1e-3);
    const DrawOp* erste = r.findText("10.25");
    ASSERT_TRUE(erste);
    EXPECT_NEAR(rechts(*erste), 65, 1e-3);
    // The drawing 20 mm below the page top with the slot's arrow; the margin is back at 20.
    // Its leftmost stroke at the text margin, its right end inside the footer frame (the sheet's
    // tables from 60 mm down stand at its own origin).
    const auto [links, rechts] = duo::bericht::test::strichbreite(r, 60);
    EXPECT_NEAR(links, 20, 1e-6);
    EXPECT_LE(rechts, 195 + 1e-6);
    const DrawOp* y = r.findText("Y");
    ASSERT_TRUE(y);
    EXPECT_GE(y->pageX, 20 - 1e-6);
    EXPECT_TRUE(r.findText("FR"));
    EXPECT_EQ(common::ausgabe().ScaleLeft(), -20);
}

TEST_F(Katzseite, BlocksOfTheRecordKinds) {
    Katzfall spurkranz;
    spurkranz.führung = 0;
    spurkranz.betrieb = {false, false, false};  // none set counts as hook
    spurkranz.hubklasse = "";
    spurkranz.werte[2] = "0";
    spurkranz.werte[16] = "0";
    schreiben("ZK Spurkranz", spurkranz);
    {
        const auto& r = seite("ZK Spurkranz", 2);
        EXPECT_TRUE(r.findText(tx(50)));
        const DrawOp* s1 = r.findText(tx(53) + " 1    =");
        const DrawOp* s2 = r.findText(tx(53) + " 2    =");
        ASSERT_TRUE(s1 && s2);
        EXPECT_NEAR(s1->x, 0, 1e-3);
        EXPECT_NEAR(s2->x, 70, 1e-3);
        EXPECT_NEAR(s2->y, s1->y, 1e-3);
        EXPECT_NEAR(rechts(*daneben(r, *s1)), 55, 1e-3);
        EXPECT_EQ(daneben(r, *s1)->text, "5.0");
        EXPECT_FALSE(r.findText("FR"));
        EXPECT_TRUE(r.findText(tx(9)));
        EXPECT_FALSE(r.findText(tx(12) + "    ="));
        EXPECT_FALSE(r.findText("mH   =  ", true));
        EXPECT_FALSE(r.findText(tx(6) + "    ="));
        EXPECT_EQ(daneben(r, *r.findText(tx(7) + "    ="))->text, "9800.0");
        EXPECT_TRUE(r.findText(tx(14) + "   HD2"));
        EXPECT_FALSE(irgendwo(r, tx(25)));
        EXPECT_TRUE(r.findText(tx(16)));
    }
    struct Fall {
        float la;
        const char* name;
        int kopftext;
        double kopfx;
    };
    for (const Fall& f : {Fall{250, "HK Paar", 40, 43}, Fall{0, "HK Einzel", 17, 50}}) {
        SCOPED_TRACE(f.name);
        Katzfall hk;
        hk.hängekran = true;
        hk.la = f.la;
        schreiben(f.name, hk);
        const auto& r = seite(f.name, 3, 0);
        ASSERT_TRUE(r.findText(tx(1) + "  " + f.name + "  (T1)"));
        const DrawOp* li = r.findText("Li    =");
        ASSERT_TRUE(li);
        EXPECT_EQ(daneben(r, *li)->text, "40.0");
        const DrawOp* la = r.findText("La    =");
        EXPECT_EQ(la != nullptr, f.la > 0);
        if (la) {
            EXPECT_NEAR(la->x, 65, 1e-3);
            EXPECT_NEAR(la->y, li->y, 1e-3);
            EXPECT_NEAR(rechts(*daneben(r, *la)), 100, 1e-3);
        }
        EXPECT_FALSE(r.findText(tx(50)));
        EXPECT_FALSE(r.findText(tx(51), true));
        EXPECT_TRUE(r.findText(tx(63)));
        EXPECT_FALSE(r.findText(tx(16)));
        const DrawOp* kopf = r.findText(tx(f.kopftext) + " 1.1");
        ASSERT_TRUE(kopf);
        EXPECT_NEAR(kopf->x, f.kopfx, 1e-3);
        EXPECT_TRUE(r.findText("Li"));
        EXPECT_EQ(r.findText("La") != nullptr, f.la != 0);
    }
}

TEST_F(Katzseite, TitleWiderThanThePageNarrows) {
    const std::string lang = "Doppelschienenkatze mit Zwillingshubwerk Sonderausführung";
    schreiben(lang, {});
    schreiben("ZK", {});
    const auto& r = seite(lang, 1, 2);
    const DrawOp* titel = r.findText(tx(1) + "  " + lang + "  (T3)");
    ASSERT_TRUE(titel);
    common::ausgabe().setFontSize(20);
    ASSERT_GT(common::ausgabe().TextWidth(titel->text), 180);
    EXPECT_EQ(titel->fontSize, 18);
    EXPECT_EQ(seite("ZK", 1).findText(tx(1) + "  ZK  (T2)")->fontSize, 20);
}

TEST_F(Katzseite, FaultsEndThePageWithPrinterError) {
    // A missing record keeps the heading only.
    {
        const auto& r = seite("fehlt", 1);
        EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
        std::vector<std::string> texte;  // above the footer
        for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
            if (!op.text.empty() && op.pageY < 270) texte.push_back(op.text);
        EXPECT_EQ(texte, std::vector<std::string>{tx(1) + "  fehlt  (T2)"});
        // A name that leaves the folder is no record.
        EXPECT_TRUE(seite("../ZKatze/ZK 20t", 1).findText(tx(1) + "  ../ZKatze/ZK 20t  (T2)"));
        EXPECT_FALSE(seite("../ZKatze/ZK 20t", 1).findText(tx(2)));
    }
    struct Fall {
        const char* name;
        int wert;
        const char* text;
        bool kraftzeile;  // printed up to the force line
    };
    const Fall fälle[] = {
        {"ohne Masse", 3, "0", true},      // load and devices 0 with an emergency force
        {"zu schnell", 5, "3E+38", true},  // the stopping distance overflows
        {"Überlauf", 13, "1E+39", false},  // a value beyond single precision
        {"kurz", 0, "", false},            // the record ends early
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Katzfall k;
        if (f.wert == 3) k.werte[2] = "0";
        if (f.wert > 0) k.werte[static_cast<size_t>(f.wert)] = f.text;
        schreiben(f.name, k);
        if (f.wert == 0) {
            std::string s = satz(k);
            project::test::schreibe(t.db() / "ZKatze" / f.name, s.substr(0, s.size() / 2));
        }
        t.dialoge.clear();
        const auto& r = seite(f.name, 1);
        EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
        EXPECT_TRUE(r.findText(tx(1) + "  " + f.name + "  (T2)"));
        EXPECT_EQ(r.findText(tx(41) + "= ", true) != nullptr, f.kraftzeile);
        EXPECT_EQ(r.findText(tx(2)) != nullptr, f.kraftzeile);
        EXPECT_FALSE(r.findText(tx(16)));
        EXPECT_FALSE(r.findText("Sk"));  // no drawing
        for (const std::string& s : r.texts()) {
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        }
    }
}

// The editor's sheet of the same record differs only where the two pages differ.
TEST_F(Katzseite, EditorSheetOfTheSameRecord) {
    schreiben("ZK Test", {});
    const auto& r = t.drucken([&](duo::Berichtszustand&) {
        database::zkatzseite(t.db() / "ZKatze" / "ZK Test", database::Katzenart::zweischienen,
                             "ZK Test", {});
    });
    EXPECT_TRUE(r.findText(tx(1) + "  ZK Test"));
    EXPECT_FALSE(irgendwo(r, "(T"));
    EXPECT_NEAR(r.findText(tx(2))->pageX, 20, 1e-3);
    EXPECT_NEAR(r.findText("Y")->pageX, -common::skizzenrand + 2, 1e-3);
    EXPECT_TRUE(r.findText("10.25"));
    EXPECT_TRUE(r.findText("1234.50"));
    EXPECT_TRUE(r.findText("mH   =  500.00"));
    EXPECT_EQ(common::ausgabe().ScaleLeft(), -15);
    const double betrieb = r.findText(tx(8))->y, maße = r.findText(tx(2))->y;
    // The report sets the blocks 2 mm apart where the sheet leaves an empty line and the
    // reverse, so the same blocks stand at other heights.
    const auto& b = seite("ZK Test", 1);
    EXPECT_NE(betrieb, b.findText(tx(8))->y);
    EXPECT_NEAR(maße, b.findText(tx(2))->y, 1e-3);
}

TEST_F(Katzseite, OnePageAsPdf) {
    schreiben("ZK Test", {});
    const fs::path pdf = t.ordner.path() / "katze.pdf";
    t.pdf(
        [&](duo::Berichtszustand& z) {
            katzdatenausgabe(z, 1, "ZK Test", 0, true, core::Krantyp::zweiträger);
        },
        pdf);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString s = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(s.contains(QString::fromStdString(tx(1) + " ZK Test (T1)"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QString::fromStdString(tx(25)))) << s.toStdString();
    EXPECT_TRUE(s.contains("1234.50"));
    EXPECT_TRUE(s.contains("Φ") || s.contains("F")) << s.toStdString();
    EXPECT_EQ(s.count("\f"), 1);
    if (const char* ziel = std::getenv("KATZSEITE_PNG")) {
        QProcess::execute("pdftoppm", {"-png", "-r", "80", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel)});
    }
}
