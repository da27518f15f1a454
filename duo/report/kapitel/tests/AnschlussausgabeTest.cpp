// The connection chapter on the recorder: the variants by their codes, one and two files,
// "Tc" 0, the weld block of both editions, the scatter of the bolt group and the drawings
// asked of the main window (the sample's PDF page with the real window's drawings:
// duo/tests/ZProjektTest).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "duo/report/kapitel/Anschlussausgabe.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "platform/Drawing.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Stubhauptfenster.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

// What the chapter asked of the main window, with the frame it set for the drawing.
struct Aufruf {
    std::string name;
    int16_t a = 0, b = 0;
    std::string sprache;
    double links = 0, oben = 0;
};

class Zeichnungen : public project::Anschlusszeichnungen {
  public:
    void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) override {
        merke({"zeichneanschluss", fall, fall1, std::to_string(qtyp.wert())});
    }
    void zeichneanschlussB(int16_t fall, const std::string& sprache) override {
        merke({"zeichneanschlussB", fall, 0, sprache});
    }
    void zeichneanschluss1(int16_t variante, int16_t variante1) override {
        merke({"zeichneanschluss1", variante, variante1, ""});
    }
    std::vector<Aufruf> aufrufe;

  private:
    void merke(Aufruf a) {
        a.links = common::ausgabe().ScaleLeft();
        a.oben = common::ausgabe().ScaleTop();
        aufrufe.push_back(a);
    }
};

class Hauptfenster : public project::test::Stubhauptfenster {
  public:
    project::Projektzustand& z = pz;
    project::Anschlusszeichnungen* anschlusszeichnungen() override { return &zeichnungen; }
    Zeichnungen zeichnungen;
};

// A bolted connection file as the connection page writes it; by default the sample's:
// variant A with nut, four bolt pairs, M20, grade 10.9, α 0.14.
struct Datei {
    std::string code = "2", anzahl = "4";
    std::vector<std::string> löcher{"-105", "-35", "35", "105"}, löcher2;
    std::optional<std::string> spalte;  // the one-column flag of direction Y
    std::vector<std::string> maße{"260", "300", "20", "22", "37", "40", "58", "20", "30", "4"};
    std::array<int, 5> listen{1, 1, 4, 3, 1};
    std::string aF = "5", pF = "0", aW = "4", pW = "0";
    std::vector<std::string> werte{"150",    "659927.5", "2062.722", "7329776",  "0.08259724",
                                   "161.21", "597.8745", "134.5592", "670.5161", "140.8178"};
    std::vector<std::string> schluss{"0", "0", "355"};  // flags, wc, fy
    std::string text() const {
        std::string t = "Torvel\r\n17.12.2026\r\n" + code + "\r\n" + anzahl + "\r\n";
        const auto zeilen = [&t](const std::vector<std::string>& v) {
            for (const std::string& s : v) t += s + "\r\n";
        };
        zeilen(löcher);
        zeilen(löcher2);
        if (spalte) t += *spalte + "\r\n";
        t += std::to_string(maße.size()) + "\r\n";
        zeilen(maße);
        for (int l : listen) t += std::to_string(l) + "\r\n";
        zeilen({aF, pF, aW, pW});
        zeilen(werte);
        zeilen(schluss);
        return t;
    }
};

std::string geschweißt(const std::string& aF, const std::string& aW, const std::string& wc) {
    return "Torvel\r\n17.12.2026\r\n4\r\n" + aF + "\r\n1\r\n" + aW + "\r\n0\r\n" + wc +
           "\r\n0\r\n460\r\n";
}

struct Lauf : Kapiteltest {
    Lauf() : Kapiteltest("Zweiträger", 1) {
        z.projekt.printersprache = "D";
        z.rufendeform = &haupt;
        common::combodateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "Combo.D");
    }
    const platform::RecorderOutput& drucken() {
        haupt.zeichnungen.aufrufe.clear();
        return Kapiteltest::drucken([](duo::Berichtszustand& b) { AnschlussAusgabe(b, 2); });
    }
    void anschluss(const std::string& text, const char* name = "KtAnschluss") {
        schreibe(akt() / name, text);
    }
    Hauptfenster haupt;
};

std::string t(int n) { return common::drucktext(static_cast<int16_t>(n)); }

// The numbers on the line of a label, left to right.
std::vector<double> werte(const platform::RecorderOutput& r, const std::string& label) {
    const DrawOp* l = r.findText(label);
    if (!l) return {};
    std::vector<const DrawOp*> ops;
    for (const DrawOp& op : r.ops())
        if (op.kind == DrawOp::Kind::Text && &op != l && op.page == l->page &&
            std::abs(op.pageY - l->pageY) < 0.01 && !op.text.empty() &&
            (std::isdigit(static_cast<unsigned char>(op.text[0])) || op.text[0] == '-'))
            ops.push_back(&op);
    std::sort(ops.begin(), ops.end(),
              [](const DrawOp* a, const DrawOp* b) { return a->pageX < b->pageX; });
    std::vector<double> w;
    for (const DrawOp* op : ops) w.push_back(gedruckt(op->text));
    return w;
}

// The right end of the first text on the line of a label that starts with the value.
double rechtsende(const platform::RecorderOutput& r, const std::string& label,
                  const std::string& wert) {
    const DrawOp* l = r.findText(label);
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (l && &op != l && op.text.rfind(wert, 0) == 0 && std::abs(op.pageY - l->pageY) < 0.01) {
            auto& a = common::ausgabe();
            a.setFontName(op.fontName);
            a.setFontSize(op.fontSize);
            return op.pageX + a.TextWidth(wert);
        }
    return NAN;
}

std::vector<std::string> namen(const std::vector<Aufruf>& a) {
    std::vector<std::string> n;
    for (const Aufruf& x : a) n.push_back(x.name);
    return n;
}

}  // namespace

TEST(AnschlussAusgabe, SampleConnectionVariantAWithNut) {
    Lauf l;
    const auto& r = l.drucken();
    const DrawOp* titel = r.findText(t(174) + " ");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 18, 1e-6);
    // Dimensions right-aligned at 40 mm from the origin 20 mm in: page x 60.
    EXPECT_EQ(werte(r, "BL ="), std::vector<double>{260});
    EXPECT_NEAR(rechtsende(r, "BL =", "260.00"), 60, 1e-4);
    EXPECT_EQ(werte(r, "HS ="), std::vector<double>{300});
    EXPECT_FALSE(r.findText("BLm="));
    for (const auto& [label, wert] : std::vector<std::pair<std::string, double>>{{"M =", 20},
                                                                                 {"dh =", 22},
                                                                                 {"dw =", 37},
                                                                                 {"L2 =", 40},
                                                                                 {"Lk =", 58},
                                                                                 {"Tc =", 20},
                                                                                 {"TI =", 30},
                                                                                 {"tw =", 4}})
        EXPECT_EQ(werte(r, label), std::vector<double>{wert}) << label;
    EXPECT_FALSE(r.findText("dS ="));
    // Holes from nZ4 down, right-aligned at 35 (page 55).
    const DrawOp* nz4 = r.findText("nZ4  =");
    ASSERT_TRUE(nz4 && r.findText("nZ1  ="));
    EXPECT_LT(nz4->pageY, r.findText("nZ1  =")->pageY);
    EXPECT_EQ(werte(r, "nZ4  ="), std::vector<double>{105});
    EXPECT_NEAR(rechtsende(r, "nZ1  =", "-105.00"), 55, 1e-4);
    // Lists: grade 10.9, slip factor 0.5, γ 1.1, preload 0.14, load introduction 1.
    EXPECT_TRUE(r.findText(":   10.9"));
    EXPECT_TRUE(r.findText("ss : 1.1 normales Lochspiel"));
    EXPECT_TRUE(r.findText("0.14 Drehmomentschlüssel, Reibwert gemessen;"));
    // Group of four pairs: 0.14 / √(2·4) = 0.0495, raised to 0.1.
    EXPECT_TRUE(r.findText(t(236) + "  A, B, C1:     s = 0.14 ;"));
    EXPECT_TRUE(r.findText(t(237) + "     s = 0.1"));
    // Joint values and forces as stored.
    EXPECT_NEAR(werte(r, "Aequ =").at(0), 2062.72, 1e-9);
    const auto kb = werte(r, "Kb =");
    ASSERT_EQ(kb.size(), 2u);
    EXPECT_NEAR(kb[0], 659927.5, 1e-9);
    EXPECT_NEAR(kb[1], 7329776, 1e-9);
    EXPECT_NEAR(werte(r, "Φ =").at(0), 0.0826, 1e-9);
    // The sample's bolts are preloaded to 160 kN.
    EXPECT_EQ(werte(r, t(183) + "  ="), std::vector<double>{160});
    EXPECT_EQ(werte(r, t(185) + "  ="), (std::vector<double>{459.86, 537.34}));
    EXPECT_EQ(werte(r, t(186) + "  ="), (std::vector<double>{143.53, 150.21}));
    EXPECT_NEAR(rechtsende(r, t(185) + "  =", "537.34"), 160, 1e-4);
    // 2025 edition: the weld metal's strength in the heading, sizes as stored.
    EXPECT_TRUE(r.findText(t(50) + ":      " + t(229) + " 355 [N/mm**2]"));
    EXPECT_EQ(werte(r, t(187)), std::vector<double>{5});
    EXPECT_EQ(werte(r, t(188)), std::vector<double>{4});
    EXPECT_TRUE(r.findText("5.0 [mm]"));
    EXPECT_FALSE(r.findText(t(263), true));
    // Drawings of the main window: bolt rows with the section points (origin 100 mm in,
    // 10 mm down), then the bolt section 72 mm down.
    const auto& a = l.haupt.zeichnungen.aufrufe;
    ASSERT_EQ(namen(a), (std::vector<std::string>{"zeichneanschluss", "zeichneanschluss1"}));
    EXPECT_EQ(a[0].a, 1);
    EXPECT_EQ(a[0].b, 1);
    EXPECT_EQ(a[0].sprache, "11");  // the girder's section type
    EXPECT_EQ(a[0].links, -100);
    EXPECT_EQ(a[1].a, 2);
    EXPECT_EQ(a[1].b, 0);
    EXPECT_EQ(a[1].links, -100);
    EXPECT_NEAR(a[0].oben - a[1].oben, 72 - 10, 1e-9);
    EXPECT_EQ(l.z.trägerqtyp.wert(), 11);
}

TEST(AnschlussAusgabe, GroupScatterOfTheStoredForces) {
    // s = α / √(2·nb), nb = nZ + mZ, raised to 0.1 (0.05 for α 0.09).
    const struct {
        int liste;
        const char* anzahl;
        std::vector<std::string> löcher2;
        const char* s0;
        const char* s;
    } fälle[] = {
        {1, "4", {}, "0.4", "0.141"},                // 0.4 / √8 = 0.14142
        {1, "3.02", {"40", "120"}, "0.4", "0.126"},  // 0.4 / √10 = 0.12649
        {2, "4", {}, "0.2", "0.1"},                  // 0.2 / √8 = 0.0707
        {4, "4", {}, "0.09", "0.05"},                // 0.09 / √8 = 0.0318
        {1, "1", {}, "0.4", "0.283"},                // 0.4 / √2 = 0.28284
    };
    for (const auto& f : fälle) {
        Lauf l;
        Datei d;
        d.listen[3] = f.liste;
        d.anzahl = f.anzahl;
        d.löcher2 = f.löcher2;
        if (d.anzahl == "1") d.löcher = {"0"};
        if (d.anzahl == "3.02") {
            d.löcher = {"-100", "0", "100"};
            d.maße.insert(d.maße.begin() + 1, "120");
        }
        l.anschluss(d.text());
        const auto& r = l.drucken();
        EXPECT_TRUE(r.findText(t(236) + "  A, B, C1:     s = " + f.s0 + " ;")) << f.anzahl;
        EXPECT_TRUE(r.findText(t(237) + "     s = " + f.s)) << f.anzahl << " " << f.s0;
    }
}

TEST(AnschlussAusgabe, VariantCodes) {
    // 1.11: variant B, bolt rows in Y, screwed into a thread; three pairs, one column.
    {
        Lauf l;
        Datei d;
        d.code = "1.11";
        d.anzahl = "3";
        d.löcher = {"-80", "0", "80"};
        d.spalte = "1";
        // BL, M, dh, dw, L2, Lk, Tc, TI, dS, tS, tw (no HS with a direction).
        d.maße = {"200", "24", "26", "44", "50", "70", "25", "30", "50", "15", "4"};
        l.anschluss(d.text());
        const auto& r = l.drucken();
        const DrawOp* hinweis = r.findText(t(484));
        ASSERT_TRUE(hinweis);
        EXPECT_EQ(hinweis->fontSize, 16);
        EXPECT_FALSE(r.findText("HS ="));
        EXPECT_FALSE(r.findText("nZ3  ="));
        const DrawOp* y3 = r.findText("Y3  =");
        ASSERT_TRUE(y3 && r.findText("Y2  =") && r.findText("Y1  ="));
        EXPECT_LT(y3->pageY, r.findText("Y1  =")->pageY);
        EXPECT_EQ(werte(r, "Y3  ="), std::vector<double>{80});
        EXPECT_TRUE(r.findText(t(197)));
        for (const auto& [label, wert] : std::vector<std::pair<std::string, double>>{{"BL =", 200},
                                                                                     {"M =", 24},
                                                                                     {"Lk =", 70},
                                                                                     {"Tc =", 25},
                                                                                     {"TI =", 30},
                                                                                     {"dS =", 50},
                                                                                     {"tS =", 15},
                                                                                     {"tw =", 4}})
            EXPECT_EQ(werte(r, label), std::vector<double>{wert}) << label;
        // No weld block with a bolt-row direction.
        EXPECT_FALSE(r.findText(t(50), true));
        EXPECT_FALSE(r.findText(t(187)));
        EXPECT_TRUE(r.findText(t(186) + "  ="));
        const auto& a = l.haupt.zeichnungen.aufrufe;
        ASSERT_EQ(namen(a), (std::vector<std::string>{"zeichneanschlussB", "zeichneanschluss1"}));
        EXPECT_EQ(a[0].a, 1);
        EXPECT_EQ(a[0].sprache, "D");
        EXPECT_EQ(a[1].a, 1);
        EXPECT_EQ(a[1].b, 1);
        // The thread note moves everything from the dimensions on 15 mm down.
        const double kopf = r.findText(t(2) + "  [mm]")->pageY, bl = r.findText("BL =")->pageY;
        const double oben = a[0].oben;
        d.code = "1.1";
        l.anschluss(d.text());
        const auto& r2 = l.drucken();
        EXPECT_FALSE(r2.findText(t(484)));
        EXPECT_NEAR(kopf - r2.findText(t(2) + "  [mm]")->pageY, 15, 1e-9);
        EXPECT_NEAR(bl - r2.findText("BL =")->pageY, 15, 1e-9);
        EXPECT_NEAR(oben - l.haupt.zeichnungen.aufrufe.at(0).oben, -15, 1e-9);
    }
    // 1.2: variant B in X with a nut: labels "X", the plan view in X, no flag line read.
    {
        Lauf l;
        Datei d;
        d.code = "1.2";
        d.anzahl = "2";
        d.löcher = {"-60", "60"};
        d.maße = {"200", "24", "26", "44", "50", "70", "25", "30", "50", "15", "4"};
        l.anschluss(d.text());
        const auto& r = l.drucken();
        EXPECT_FALSE(r.findText(t(484)));
        EXPECT_TRUE(r.findText("X2  =") && r.findText("X1  ="));
        EXPECT_FALSE(r.findText("Y1  ="));
        EXPECT_EQ(werte(r, "tw ="), std::vector<double>{4});
        EXPECT_FALSE(r.findText(t(197)));
        const auto& a = l.haupt.zeichnungen.aufrufe;
        ASSERT_EQ(namen(a), (std::vector<std::string>{"zeichneanschlussB", "zeichneanschluss1"}));
        EXPECT_EQ(a[0].a, 2);
        EXPECT_EQ(a[1].a, 1);
        EXPECT_EQ(a[1].b, 0);
    }
    // 2 with 3.02: three pairs and a second list of two beside them, BLm, HS third, M fourth.
    {
        Lauf l;
        Datei d;
        d.anzahl = "3.02";
        d.löcher = {"-100", "0", "100"};
        d.löcher2 = {"40", "120"};
        d.maße = {"260", "120", "300", "20", "22", "37", "40", "58", "20", "30", "4"};
        l.anschluss(d.text());
        const auto& r = l.drucken();
        EXPECT_EQ(werte(r, "BLm="), std::vector<double>{120});
        EXPECT_EQ(werte(r, "HS ="), std::vector<double>{300});
        EXPECT_EQ(werte(r, "M ="), std::vector<double>{20});
        EXPECT_EQ(werte(r, "tw ="), std::vector<double>{4});
        const DrawOp* nz3 = r.findText("nZ3  =");
        const DrawOp* mz2 = r.findText("mZ2  =");
        ASSERT_TRUE(nz3 && mz2 && r.findText("mZ1  ="));
        EXPECT_NEAR(mz2->pageY, nz3->pageY, 1e-9);
        EXPECT_NEAR(mz2->pageX, 60, 1e-9);
        EXPECT_LT(r.findText("mZ2  =")->pageY, r.findText("mZ1  =")->pageY);
        // mZ2 at 75 (page 95) on the line of nZ3, whose own value ends at 35 (page 55).
        EXPECT_EQ(werte(r, "nZ3  ="), (std::vector<double>{100, 120}));
        EXPECT_NEAR(rechtsende(r, "mZ2  =", "120.00"), 95, 1e-4);
        const auto& a = l.haupt.zeichnungen.aufrufe;
        ASSERT_EQ(namen(a), (std::vector<std::string>{"zeichneanschluss", "zeichneanschluss1"}));
        EXPECT_EQ(a[0].a, 1);
        EXPECT_EQ(a[0].b, 0);
        EXPECT_TRUE(r.findText(t(187)));
    }
    // 3: variant C, its section drawn 30 mm further left.
    {
        Lauf l;
        Datei d;
        d.code = "3";
        d.maße = {"260", "300", "20", "22", "37", "40", "58", "20", "50", "40", "4"};
        l.anschluss(d.text());
        const auto& r = l.drucken();
        EXPECT_EQ(werte(r, "LS ="), std::vector<double>{50});
        EXPECT_EQ(werte(r, "dS ="), std::vector<double>{40});
        EXPECT_FALSE(r.findText("TI ="));
        EXPECT_EQ(l.haupt.zeichnungen.aufrufe.at(1).links, -70);
    }
}

TEST(AnschlussAusgabe, TcZeroMovesTheVariantRowsUp) {
    Lauf l;
    const auto& voll = l.drucken();
    const double ti = voll.findText("TI =")->pageY, lk = voll.findText("Lk =")->pageY;
    const double tc = voll.findText("Tc =")->pageY, weiter = voll.findText(t(178))->pageY;
    Datei d;
    d.maße[7] = "0";
    l.anschluss(d.text());
    const auto& r = l.drucken();
    EXPECT_FALSE(r.findText("Tc ="));
    EXPECT_NEAR(r.findText("Lk =")->pageY, lk, 1e-9);
    EXPECT_NEAR(r.findText("TI =")->pageY, tc, 1e-9);
    EXPECT_LT(r.findText("TI =")->pageY, ti);
    EXPECT_LT(r.findText(t(178))->pageY, weiter);
}

TEST(AnschlussAusgabe, WeldsLimitedWithoutTheEditionOf2025) {
    // Girder 11: flanges 20 and 16, webs 8 and 6. aF = min(12, 0.7·16 = 11.2), aW = min(5,
    // 0.7·6 = 4.2); flange full penetration, web fillet.
    Lauf l;
    l.z.projekt.V2025 = false;
    Datei d;
    d.aF = "12", d.pF = "1", d.aW = "5", d.pW = "0";
    d.schluss = {"0", "0"};  // a file of the 2012 edition ends after wc
    l.anschluss(d.text());
    const auto& r = l.drucken();
    EXPECT_TRUE(r.findText(t(50) + " (" + t(264) + ")"));
    EXPECT_TRUE(r.findText("11.2 [mm], " + t(63)));
    EXPECT_TRUE(r.findText("4.2 [mm], " + t(64)));
    EXPECT_NEAR(rechtsende(r, t(187), "11.2"), 65, 1e-4);  // x 45 from the origin 20 mm in
    // The web-connection weld 7 raises the web limit to 0.7·7 = 4.9 and prints above them.
    d.schluss = {"0", "7"};
    l.anschluss(d.text());
    const auto& r2 = l.drucken();
    EXPECT_TRUE(r2.findText(t(263) + " = 7 [mm]"));
    EXPECT_TRUE(r2.findText("4.9 [mm], " + t(64)));
    // A flag that is neither 0 nor 1 prints no line.
    d.pW = "2";
    l.anschluss(d.text());
    EXPECT_FALSE(l.drucken().findText(t(188)));
    // The 2025 edition prints them as stored with the strength of the weld metal; a file
    // without it counts 235.
    l.z.projekt.V2025 = true;
    d.pW = "0";
    l.anschluss(d.text());
    const auto& r3 = l.drucken();
    EXPECT_TRUE(r3.findText(t(50) + ":      " + t(229) + " 235 [N/mm**2]"));
    EXPECT_TRUE(r3.findText("12.0 [mm]"));
    EXPECT_TRUE(r3.findText("5.0 [mm]"));
}

TEST(AnschlussAusgabe, TwoConnectionFilesAndTheirGirders) {
    Lauf l;
    l.z.projekt.V2025 = false;
    Datei d2;
    d2.aF = "20", d2.aW = "10";
    l.anschluss(d2.text(), "KtAnschluss2");
    // Without Girder2 both passes take Girder: 11.2 and 4.2.
    {
        const auto& r = l.drucken();
        const DrawOp* eins = r.findText(t(174) + " 1");
        const DrawOp* zwei = r.findText(t(174) + " 2");
        ASSERT_TRUE(eins && zwei);
        EXPECT_EQ(zwei->page, eins->page + 1);
        EXPECT_TRUE(r.findText("11.2 [mm], " + t(64)));
        EXPECT_TRUE(r.findText("4.2 [mm], " + t(64)));
        EXPECT_EQ(l.haupt.zeichnungen.aufrufe.at(2).sprache, "11");
    }
    // Girder2 of type 103 (web 11.5, flange 19): 0.7·19 = 13.3, 1.4·11.5 = 16.1 -> 10 stays.
    schreibe(l.akt() / "Girder2", "103\r\n0\r\n300\r\n300\r\n11.5\r\n19\r\n0\r\n0\r\n");
    const auto& r = l.drucken();
    EXPECT_TRUE(r.findText("13.3 [mm], " + t(64)));
    EXPECT_TRUE(r.findText("10.0 [mm], " + t(64)));
    const auto& a = l.haupt.zeichnungen.aufrufe;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].sprache, "11");
    EXPECT_EQ(a[2].sprache, "103");
    EXPECT_EQ(l.z.trägerqtyp.wert(), 103);
    // The code as the girder's values are read by it: blanks anywhere dropped (the 2025
    // edition, whose welds print as stored).
    l.z.projekt.V2025 = true;
    schreibe(l.akt() / "Girder2", "10 3\r\n0\r\n300\r\n300\r\n11.5\r\n19\r\n0\r\n0\r\n");
    l.drucken();
    EXPECT_EQ(l.haupt.zeichnungen.aufrufe.at(2).sprache, "103");
    EXPECT_EQ(l.z.trägerqtyp.wert(), 103);
}

TEST(AnschlussAusgabe, WeldedConnectionMissingFilesAndErrors) {
    // Welded: title and weld block only, no drawings.
    {
        Lauf l;
        l.anschluss(geschweißt("6", "5", "4"));
        const auto& r = l.drucken();
        EXPECT_TRUE(r.findText(t(174) + " "));
        EXPECT_TRUE(r.findText(t(50) + ":      " + t(229) + " 460 [N/mm**2]"));
        EXPECT_TRUE(r.findText(t(263) + " = 4 [mm]"));
        EXPECT_EQ(werte(r, t(187)), std::vector<double>{6});
        EXPECT_NEAR(r.findText(t(187))->pageX, 22, 1e-9);
        EXPECT_FALSE(r.findText("BL ="));
        EXPECT_TRUE(l.haupt.zeichnungen.aufrufe.empty());
        // An end carriage of connection type 1 (a name without a box record): text 262.
        auto k = lies(l.akt() / "Krandaten");
        k.replace(k.find("\"ZKT2 450x300\""), 14, "\"fremd\"");
        schreibe(l.akt() / "Krandaten", k);
        const auto& r2 = l.drucken();
        EXPECT_TRUE(r2.findText(t(262)));
        EXPECT_EQ(r2.findText(t(262))->fontSize, 18);
        EXPECT_FALSE(r2.findText(t(187)));
    }
    // A welded file ending before its weld thickness: 0 (no line) and 235.
    {
        Lauf l;
        l.anschluss("Torvel\r\n17.12.2026\r\n4\r\n6\r\n1\r\n5\r\n0\r\n");
        const auto& r = l.drucken();
        EXPECT_TRUE(r.findText(t(50) + ":      " + t(229) + " 235 [N/mm**2]"));
        EXPECT_FALSE(r.findText(t(263), true));
        EXPECT_EQ(werte(r, t(188)), std::vector<double>{5});
    }
    // Only KtAnschluss2: text 176 alone.
    {
        Lauf l;
        fs::rename(l.akt() / "KtAnschluss", l.akt() / "KtAnschluss2");
        EXPECT_EQ(l.drucken().texts(), std::vector<std::string>{t(176)});
    }
    // A bolted file that ends before its values, or no girder file: the chapter stops.
    {
        Lauf l;
        const std::string probe = lies(l.akt() / "KtAnschluss");
        l.anschluss("Torvel\r\n17.12.2026\r\n2\r\n4\r\n-105\r\n-35\r\n");
        EXPECT_THROW(l.drucken(), std::runtime_error);
        l.anschluss(probe);
        // A girder file that ends before the plates the 2012 edition limits the welds with.
        l.z.projekt.V2025 = false;
        schreibe(l.akt() / "Girder", "11\r\n0\r\n500\r\n20\r\n");
        EXPECT_THROW(l.drucken(), std::runtime_error);
        fs::remove(l.akt() / "Girder");
        EXPECT_THROW(l.drucken(), std::runtime_error);
    }
}
