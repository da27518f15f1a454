#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Testordner.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/report/Traegerblatt.h"

namespace fs = std::filesystem;
using namespace torvel;
using platform::DrawOp;

namespace {

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

class Blatt : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

// A box of 900 x 20 flanges and 1000 x 10/8 webs 800 apart, diaphragms 10 thick every 2000.
project::Kastenblattwerte kastenwerte() {
    project::Kastenblattwerte w;
    w.trägername = "HT1";
    w.trägernummer = 2;
    w.querschnittstexte = {"TS1/TS2 mit St1 und St2"};
    const char* abm[] = {"900", "20", "900", "20", "1000", "10", "8", "800", "10", "2000",
                         "",    "",   "4",   "5",  "0",    "",   "4", "",    "0",  "460"};
    for (int i = 0; i < 20; ++i) w.bild.felder.abmessung[i] = abm[i];
    w.bild.pathtext = texte;
    w.material = {"S355J2", "S355J2", "S235JR", "S235JR", "", "", "", "", ""};
    return w;
}

sectioncalc::Querschnittsergebnis ergebnis(int16_t code, int punkte) {
    sectioncalc::Querschnittsergebnis e;
    e.stand = sectioncalc::Querschnittsergebnis::Stand::Gelesen;
    e.code = code;
    e.A = 30000, e.AY = 15000, e.AZ = 16000, e.IT = 4e9f, e.IY = 5e9f, e.IZ = 2e9f;
    e.zs = 250.5f, e.zsmp = 250.5f;
    for (int i = 0; i < punkte; ++i)
        e.punkte.push_back({-0.000123f * (i + 1), 1e-6f, -2e-5f, 3e-7f, 0, 0, 0.004f});
    return e;
}

class Ergebnisblatt : public testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        common::drucktextelesen(texte / "ZProjektPrinttxt.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(295, false, blatt);
        rec->clear();
    }
    bool hat(const std::string& text, bool teil = false) const {
        return rec->findText(text, teil) != nullptr;
    }
    const DrawOp& text(const std::string& t, bool teil = false) const {
        const DrawOp* op = rec->findText(t, teil);
        if (!op) throw std::runtime_error("no text " + t);
        return *op;
    }
    // The table's row of a point: the drawing labels the same names.
    const DrawOp& zeilenanfang(const std::string& t) const {
        const DrawOp* letzter = nullptr;
        for (const DrawOp& op : rec->ops())
            if (op.kind == DrawOp::Kind::Text && op.text == t) letzter = &op;
        if (!letzter) throw std::runtime_error("no row " + t);
        return *letzter;
    }
    // The x at which a text ends, in the sheet's coordinates.
    double ende(const DrawOp& op) const {
        rec->setFontName(op.fontName);
        rec->setFontSize(op.fontSize);
        return op.x + rec->TextWidth(op.text);
    }
    std::string pt(int k) const { return common::drucktext(k); }

    Blatt blatt;
    platform::RecorderOutput* rec = nullptr;
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
    platform::ScriptedDialogs dialoge;
};

}  // namespace

TEST_F(Ergebnisblatt, BoxSheetHeadingSectionValuesAndAngle) {
    auto e = ergebnis(13, 8);
    e.apsi = 0.00005f;
    project::trägerergebnis0(kastenwerte(), e);
    EXPECT_TRUE(hat("HT1 (2)"));
    EXPECT_TRUE(hat(pt(240) + " TS1/TS2 mit St1 und St2"));
    // ZS from the bottom edge: TU/2 + zs.
    EXPECT_TRUE(hat("260.5", true));
    EXPECT_FALSE(hat("YM   = "));
    EXPECT_FALSE(hat(pt(8) + "="));
    EXPECT_TRUE(dialoge.shown().empty());

    rec->clear();
    e.apsi = 0.01f;
    e.ysmp = 12;
    project::trägerergebnis0(kastenwerte(), e);
    EXPECT_TRUE(hat(pt(8) + "="));
    EXPECT_TRUE(hat("0.573", true));
    EXPECT_TRUE(hat("YM   = "));
}

TEST_F(Ergebnisblatt, BoxSheetMetreMassWithAndWithoutTheRail) {
    struct Fall {
        int16_t code;
        bool mittragend;
        const char* masse;
        bool hinweis;
    };
    // 1000·800·10/2000·7.85/1000 = 31.4 kg of diaphragms and 30000·7.85/1000 = 235.5 kg of plates;
    // a rail 50 x 60 that does not act adds 3000·7.85/1000 = 23.55 kg, except on a suspension box.
    const Fall fälle[] = {
        {13, true, "266.9", false}, {13, false, "290.5", true}, {1, false, "266.9", false}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.masse);
        rec->clear();
        auto w = kastenwerte();
        w.schienemittragend = f.mittragend;
        w.bild.felder.abmessung[10] = "50";
        w.bild.felder.abmessung[11] = "60";
        project::trägerergebnis0(w, ergebnis(f.code, 8));
        const DrawOp& wert = text(f.masse, true);
        EXPECT_NEAR(wert.pageY, text(pt(265)).pageY, 1e-3);
        EXPECT_EQ(hat(pt(9)), f.hinweis);
    }
}

TEST_F(Ergebnisblatt, BoxSheetZQualityRowFromFifteenMillimetres) {
    for (const char* TU : {"15", "14.9"}) {
        SCOPED_TRACE(TU);
        rec->clear();
        auto w = kastenwerte();
        w.bild.felder.abmessung[3] = TU;
        w.qualitätUG = "Z25";
        w.gammasmUG = "1.1";
        project::trägerergebnis0(w, ergebnis(1, 8));
        EXPECT_EQ(hat(pt(235)), std::string(TU) == "15");
        EXPECT_EQ(hat("Z25"), std::string(TU) == "15");
    }
}

TEST_F(Ergebnisblatt, BoxSheetStressColumnsEndAtFixedPlaces) {
    for (const char* SF : {"", "20"}) {
        SCOPED_TRACE(SF);
        rec->clear();
        auto w = kastenwerte();
        w.bild.felder.abmessung[15] = SF;
        project::trägerergebnis0(w, ergebnis(13, 9));
        const int spalten = std::string(SF).empty() ? 6 : 7;
        EXPECT_TRUE(hat(pt(spalten == 6 ? 5 : 19)));
        EXPECT_EQ(hat("Sig-Y-sec"), spalten == 7);
        const char* titel[] = {"Sigma-X", "Tau-Y",   "Tau-Z",    "Tau-X",
                               "Sigma-y", "Sigma-Z", "Sig-Y-sec"};
        for (int k = 1; k <= spalten; ++k)
            EXPECT_NEAR(text(titel[k - 1]).x, 24.5 * k - 14, 1e-4) << k;
        // The row of P9: its values, whatever their length, end at 24.5·k + 2.
        const DrawOp& p9 = zeilenanfang("P9");
        std::vector<DrawOp> zeile;
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text))
            if (op.pageY == p9.pageY && op.text != "P9") zeile.push_back(op);
        ASSERT_EQ(zeile.size(), static_cast<size_t>(spalten));
        for (int k = 1; k <= spalten; ++k) EXPECT_NEAR(ende(zeile[k - 1]), 24.5 * k + 2, 0.01) << k;
        EXPECT_EQ(zeile[0].text, "-1.10700e+0");
        EXPECT_EQ(zeile[1].text, "1.00000e-3");
    }
}

TEST_F(Ergebnisblatt, HProfileSheetWithItsTableAndCentroid) {
    project::Hprofilblattwerte w;
    w.trägername = "HT1";
    w.trägernummer = 2;
    w.typ = "HEB 300";
    w.material = "S355J2";
    w.materialUnten = "S235JR";
    auto& p = w.profil;
    p.H = 400, p.B = 300, p.S = 11, p.T = 20, p.R = 27, p.HU = 100, p.BU = 200, p.SU = 10,
    p.TU = 30;
    auto e = ergebnis(110, 7);
    e.zs = 150, e.zsmp = 150;
    project::trägerergebnishprofil(w, e);
    EXPECT_TRUE(hat("HT1(2)"));
    EXPECT_TRUE(hat("HEB 300"));
    // The engine's zs stands above the lower flange's mid-plane: 30/2 + 150.
    EXPECT_TRUE(hat("165.0", true));
    EXPECT_TRUE(hat(pt(10) + ":    S355J2 ;  " + pt(11) + ":    S235JR"));
    EXPECT_TRUE(hat("235.5", true));  // 30000 mm² of steel a metre
    EXPECT_FALSE(hat("Sig-Y-sec"));
    const DrawOp& p7 = zeilenanfang("P7");
    int spalte = 0;
    for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text))
        if (op.pageY == p7.pageY && op.text != "P7") {
            EXPECT_NEAR(ende(op), 28 * ++spalte + 2, 0.01) << spalte;
        }
    EXPECT_EQ(spalte, 6);
    EXPECT_NEAR(text("Tau-Y").x, 28 * 2 - 14, 1e-4);
}

TEST_F(Ergebnisblatt, SheetsPrintAsPdf) {
    common::test::Testordner ordner;
    for (const bool kasten : {true, false}) {
        SCOPED_TRACE(kasten);
        const fs::path pdf = ordner / (kasten ? "Kasten.pdf" : "Hprofil.pdf");
        common::druckersetzen(
            std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName, pdf.string()));
        common::ausgabestart(295, false, blatt);
        if (kasten) {
            project::trägerergebnis0(kastenwerte(), ergebnis(13, 8));
        } else {
            project::Hprofilblattwerte w;
            w.trägername = "HT2";
            w.typ = "HEB 300";
            w.material = "S355J2";
            w.profil.H = 300, w.profil.B = 300, w.profil.S = 11, w.profil.T = 19, w.profil.R = 27;
            project::trägerergebnishprofil(w, ergebnis(102, 6));
        }
        common::ausgabeende(false);
        ASSERT_TRUE(fs::exists(pdf));
        QProcess leser;
        leser.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        ASSERT_TRUE(leser.waitForFinished(20000));
        const std::string inhalt = leser.readAllStandardOutput().toStdString();
        EXPECT_NE(inhalt.find(kasten ? "HT1 (2)" : "HT2(1)"), std::string::npos) << inhalt;
        EXPECT_NE(inhalt.find(pt(265)), std::string::npos) << inhalt;
        EXPECT_NE(inhalt.find("Sigma-X"), std::string::npos);
        EXPECT_NE(inhalt.find(kasten ? "266.9" : "235.5"), std::string::npos) << inhalt;
        EXPECT_NE(inhalt.find("P6"), std::string::npos);
    }
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(Ergebnisblatt, PrintTextsOfTheSheetsInEveryLanguage) {
    const int nummern[] = {2,   4,   5,   6,   7,   8,   9,   10,  11,  19,  50,
                           51,  52,  53,  63,  64,  71,  89,  99,  229, 230, 231,
                           232, 233, 234, 235, 240, 243, 246, 265, 273, 278};
    for (const char* sprache : {"D", "E", "F"}) {
        common::drucktextelesen(texte / (std::string("ZProjektPrinttxt.") + sprache));
        for (int n : nummern) EXPECT_FALSE(pt(n).empty()) << sprache << " " << n;
    }
    common::drucktextelesen(texte / "ZProjektPrinttxt.D");
}

TEST_F(Ergebnisblatt, BoxSheetDrawsTheRailWebOnItsSide) {
    struct Fall {
        int16_t code;
        bool schieneinnen;
        int trägernummer;
        bool rechts;  // P1, the bottom corner under the rail web, right of the centre line
    };
    const Fall fälle[] = {
        {13, false, 1, false}, {13, false, 2, true}, {13, true, 2, false}, {35, false, 2, true}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.code * 10 + f.trägernummer);
        rec->clear();
        auto w = kastenwerte();
        w.schieneinnen = f.schieneinnen;
        w.trägernummer = f.trägernummer;
        project::trägerergebnis0(w, ergebnis(f.code, 8));
        EXPECT_EQ(text("P1").x > 135, f.rechts);
    }
}

TEST_F(Ergebnisblatt, BoxSheetWithoutDiaphragmSpacingFails) {
    auto w = kastenwerte();
    w.bild.felder.abmessung[9] = "";
    EXPECT_ANY_THROW(project::trägerergebnis0(w, ergebnis(13, 8)));
    EXPECT_FALSE(hat(pt(265)));  // no mass of infinite diaphragms
}
