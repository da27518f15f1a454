// The end-carriage pages of the single-girder report on the recorder, from the seed records
// and altered copies; values against hand computations from the records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/report/kapitel/Kopftrdatenblatt.h"
#include "solo/tests/Datenblattprobe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find("\r\n", a);
        z.push_back(text.substr(a, e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    return z;
}

std::string zeilentext(const std::vector<std::string>& z) {
    std::string s;
    for (const std::string& zeile : z) s += zeile + "\r\n";
    return s;
}

// Lines of the box record KT 300x200.
enum Kastenzeile {
    zH = 6,
    zTU = 9,
    zMarke = 21,
    zFy = 23,
    zQ1 = 27,
    zQ2 = 28,
    zYS = 37,
    zP1SigmaZ = 47
};

class KopftrdatenblattTest : public test::Datenblattprobe {
  protected:
    void SetUp() override {
        Datenblattprobe::SetUp();
        projekt("sample", 0);
    }
    void ändern(const std::string& ordner, const std::string& name,
                const std::function<void(std::vector<std::string>&)>& änderung) {
        const fs::path datei = z.pathdb / ordner / name;
        auto satz = zeilen(test::bytesOf(datei));
        änderung(satz);
        test::writeBytes(datei, zeilentext(satz));
    }
    // The page from the run's record lauf; without one from the project's files read now.
    void drucken(const std::string& name, int16_t fall3, float radstand, int16_t fall = 1,
                 const Berichtsdateien* lauf = nullptr) {
        r->clear();
        r->setScaleTop(0);
        r->setCurrentY(0);
        KT1Datenausgabe(z, fall, name, fall3, radstand, ziel,
                        lauf ? *lauf : *jetzt(core::Krantyp::einträgerUntergurtkatze));
    }
    std::shared_ptr<const Berichtsdateien> jetzt(core::Krantyp krantyp) const {
        return std::make_shared<const Berichtsdateien>(
            berichtsdateienlesen(z.pathakt, Datenbankpfade(z.pathdb), krantyp));
    }
    void hängeblatt(const std::string& name, int16_t fall3) {
        HKTDatenausgabe(z, name, fall3, 2500, ziel, *jetzt(core::Krantyp::einträgerHängekran));
    }
    // The texts of the page printed.
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (const DrawOp& op : r->ops())
            if (op.kind == DrawOp::Kind::Text) t.push_back(op.text);
        return t;
    }
    // The text printed right after the label on its line.
    const DrawOp* wert(const std::string& label) const {
        const auto& ops = r->ops();
        for (std::size_t i = 0; i + 1 < ops.size(); ++i)
            if (ops[i].kind == DrawOp::Kind::Text && ops[i].text == label) return &ops[i + 1];
        return nullptr;
    }
    std::string wertvon(const std::string& label) const {
        const DrawOp* w = wert(label);
        return w ? w->text : "";
    }
    Kopftrblattziel ziel;
};

TEST_F(KopftrdatenblattTest, BoxPageOfTheSampleRecord) {
    // A_m 9216 mm² x 7.85 / 1000 = 72.3456 kg/m; ZS 144 + TU / 2 = 150; YS 0 (a symmetric box).
    const struct {
        int16_t fall3;
        float radstand;
    } fälle[] = {{0, 0}, {1, 0}, {0, 2500}, {1, 2500}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.fall3) + " " + std::to_string(f.radstand));
        drucken("KT 300x200", f.fall3, f.radstand);
        EXPECT_TRUE(inst->dialoge.shown().empty());
        EXPECT_TRUE(text(t(30) + "   KT 300x200"));
        EXPECT_EQ(wertvon("ZS    = "), "150.000 [mm]");
        EXPECT_EQ(wertvon("YS    = "), "0.000 [mm]");
        EXPECT_EQ(wertvon(t(38) + "    ="), "72.35  [kg/m]");
        const DrawOp* os = text("OS    =");
        const DrawOp* d = text("D     =");
        ASSERT_TRUE(os && d);
        EXPECT_DOUBLE_EQ(d->y, os->y);
        EXPECT_EQ(wertvon("D     ="), "200.0");
        EXPECT_EQ(text("L1    =") != nullptr, f.fall3 == 1);
        EXPECT_EQ(text("Mf    =") != nullptr, f.fall3 == 1);
        if (f.radstand == 0) {
            EXPECT_EQ(wertvon("R,min ="), "1600.0");
            EXPECT_EQ(wertvon("R,max ="), "3200.0");
            EXPECT_FALSE(text("R ="));
        } else {
            EXPECT_EQ(wertvon("R ="), "2500.0");
            EXPECT_FALSE(text("R,min ="));
        }
        // Figure variant 1 with the letter of connection A, 25 mm down; origin restored.
        const DrawOp* a = text("A");
        ASSERT_TRUE(a);
        EXPECT_DOUBLE_EQ(a->pageY - a->y, 25);
        EXPECT_DOUBLE_EQ(r->ScaleTop(), 0);
        EXPECT_DOUBLE_EQ(r->ScaleLeft(), -20);
        keinunendlich();
    }
}

TEST_F(KopftrdatenblattTest, WeldLinesByFlagAndEdition) {
    const struct {
        bool V2025;
        const char* q1;
        const char* q2;
        std::string zeile1, zeile2;
    } fälle[] = {
        {true, "0", "1", "    TI-TO, TI-TU: 4.0 [mm]  ", "    TA-TO, TA-TU: 4.0 [mm]  "},
        {false, "1", "0", "    TI-TO, TI-TU: 4.0 [mm]  " + t(43),
         "    TA-TO, TA-TU: 4.0 [mm]  " + t(44)},
        {false, "2", "0", "", "    TA-TO, TA-TU: 4.0 [mm]  " + t(44)},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.zeile1);
        projekt("sample", 0);
        z.V2025 = f.V2025;
        ändern("Kopftr", "KT 300x200", [&](std::vector<std::string>& z) {
            z[zQ1] = f.q1;
            z[zQ2] = f.q2;
        });
        drucken("KT 300x200", 1, 0);
        const std::string kopf = f.V2025 ? t(42) + "   ;   " + t(89) + "  355.0 [N/mm**2] " : t(42);
        EXPECT_TRUE(text(kopf));
        if (!f.zeile1.empty()) {
            EXPECT_TRUE(text(f.zeile1));
        }
        EXPECT_FALSE(r->findText("    TI-TO, TI-TU: 4.0 [mm]  " + t(44)));
        EXPECT_TRUE(text(f.zeile2));
    }
}

TEST_F(KopftrdatenblattTest, SignRuleOlderRecordAndFooterText) {
    // Sigma-Z at P1 positive: YS and the columns 3, 4 and 6 change sign.
    ändern("Kopftr", "KT 300x200", [](std::vector<std::string>& z) {
        z[zYS] = "0.81355934E+01";
        z[zP1SigmaZ] = "0.17743320E-05";
    });
    drucken("KT 300x200", 1, 0);
    EXPECT_EQ(wertvon("YS    = "), "-8.136 [mm]");

    // Older form: no marker, D and fy; the 2025 line shows 235, row 6 holds OS alone.
    projekt("sample", 0);
    ändern("Kopftr", "KT 300x200",
           [](std::vector<std::string>& z) { z.erase(z.begin() + zMarke, z.begin() + zFy + 1); });
    z.bearbeiter = "Meier?? Anna";
    ziel.datum = "18.12.2026";
    drucken("KT 300x200", 1, 0, 0);
    EXPECT_TRUE(inst->dialoge.shown().empty());
    EXPECT_FALSE(text("D     ="));
    EXPECT_TRUE(text(t(42) + "   ;   " + t(89) + "  235.0 [N/mm**2] "));
    EXPECT_EQ(wertvon("ZS    = "), "150.000 [mm]");
    EXPECT_EQ(z.projektname, "Meier, Anna   18.12.2026");
}

TEST_F(KopftrdatenblattTest, HandOverToTheHProfilePage) {
    // HP HEB 300: A 14907.78 mm² -> 117.026 kg/m; ZS 140.5 + T / 2 = 150; the shear centre
    // 0 and 140.5 follows the ninth value.
    ziel.ysmp = -1;
    drucken("HP HEB 300", 1, 2500);
    EXPECT_TRUE(inst->dialoge.shown().empty());
    EXPECT_TRUE(text(t(30) + "   HP HEB 300"));
    EXPECT_EQ(wertvon("ZS    = "), "150.000 [mm]");
    EXPECT_EQ(wertvon(t(38) + "    ="), "117.03  [kg/m]");
    // Placed by its one-decimal form ending at x 50.
    const DrawOp* masse = wert(t(38) + "    =");
    ASSERT_TRUE(masse);
    r->setFontName(masse->fontName);
    r->setFontSize(masse->fontSize);
    EXPECT_NEAR(masse->x, 50 - r->TextWidth("117.0"), 1e-4);
    EXPECT_FLOAT_EQ(ziel.ysmp, 0);
    EXPECT_FLOAT_EQ(ziel.zsmp, 140.5f);
    const DrawOp* r0 = text("R    =");
    const DrawOp* profil = text("HEB300");
    ASSERT_TRUE(r0 && profil);
    EXPECT_DOUBLE_EQ(profil->x, 135);
    EXPECT_NEAR(profil->y, r0->y, 1e-4);
    EXPECT_TRUE(text("Mf    ="));

    // The table starts two lines below 60 (D >= 0S) or 65 (D < 0S).
    const double zeile = [this] {
        r->setFontSize(14);
        return r->TextHeight();
    }();
    const struct {
        const char* d;
        double oben;
    } fälle[] = {{"250", 60}, {"100", 60}, {"99", 65}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.d);
        ändern("HProfKopftr", "HP HEB 300", [&](std::vector<std::string>& z) { z[12] = f.d; });
        drucken("HP HEB 300", 0, 2500);
        const DrawOp* kopf = text(t(2));
        ASSERT_TRUE(kopf);
        EXPECT_NEAR(kopf->y, f.oben + 2 * zeile, 1e-4);
        EXPECT_FALSE(text("Mf    ="));
    }
}

TEST_F(KopftrdatenblattTest, FailuresEndThePageAndTheReportGoesOn) {
    const struct {
        const char* name;
        const char* ordner;
        std::function<void(std::vector<std::string>&)> änderung;
        bool titel;
    } fälle[] = {
        {"fehlt", nullptr, nullptr, true},
        {"../Kopftr/KT 300x200", nullptr, nullptr, true},
        {"KT 300x200", "Kopftr", [](std::vector<std::string>& z) { z.resize(40); }, true},
        {"KT 300x200", "Kopftr", [](std::vector<std::string>& z) { z[zH] = "0"; }, true},
        {"KT 300x200", "Kopftr", [](std::vector<std::string>& z) { z[zTU] = "x"; }, true},
        {"HP HEB 300", "HProfKopftr", [](std::vector<std::string>& z) { z.resize(30); }, true},
        {"HP HEB 300", "HProfKopftr", [](std::vector<std::string>& z) { z[5] = "0"; }, true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        projekt("sample", 0);
        if (f.ordner) ändern(f.ordner, f.name, f.änderung);
        drucken(f.name, 1, 0);
        EXPECT_EQ(inst->dialoge.texts(), std::vector<std::string>{"Printererror"});
        EXPECT_TRUE(r->findText(t(30) + "   ", true));
        EXPECT_FALSE(text(t(35)));
        EXPECT_DOUBLE_EQ(r->ScaleTop(), 0);
        // The next page prints.
        const bool kastenkaputt = f.ordner && std::string(f.ordner) == "Kopftr";
        drucken(kastenkaputt ? "HP HEB 300" : "KT 300x200", 1, 0);
        EXPECT_EQ(inst->dialoge.texts().size(), 1u);
        EXPECT_TRUE(text(t(35)));
    }
}

// In a report run the page prints the run's read of the end carriage's record, box or
// H-profile: the record cut after that read prints as before, while the page on its own finds it
// short; a record the run did not read is read from its file.
TEST_F(KopftrdatenblattTest, PrintsTheRunsReadOfTheRecord) {
    for (const auto& [name, ordner] :
         {std::pair{"KT 300x200 S355", "Kopftr"}, std::pair{"HP HEB 300", "HProfKopftr"}}) {
        SCOPED_TRACE(name);
        projekt("sample", 0);
        const Datenbankpfade db(z.pathdb);
        Berichtsdateien lauf =
            berichtsdateienlesen(z.pathakt, db, core::Krantyp::einträgerUntergurtkatze);
        if (std::string(ordner) == "HProfKopftr") {
            // The run of a crane whose crane data name the H-profile end carriage.
            lauf.ktdatei = db.pathdbHprofKt / name;
            lauf.ktsatz = database::kopftrfelderlesen(lauf.ktdatei);
        }
        ASSERT_EQ(lauf.ktdatei, z.pathdb / ordner / name);
        drucken(name, 1, 2500);
        const std::vector<std::string> ganz = texte();
        ASSERT_TRUE(inst->dialoge.shown().empty());
        ändern(ordner, name, [](std::vector<std::string>& zeilen) { zeilen.resize(20); });

        drucken(name, 1, 2500, 1, &lauf);
        EXPECT_TRUE(inst->dialoge.shown().empty());
        EXPECT_EQ(texte(), ganz);
        drucken(name, 1, 2500);
        EXPECT_EQ(inst->dialoge.texts(), std::vector<std::string>{"Printererror"});
        ändern("Kopftr", "KT 300x200", [](std::vector<std::string>& zeilen) { zeilen.resize(20); });
        drucken("KT 300x200", 1, 2500, 1, &lauf);
        EXPECT_EQ(inst->dialoge.texts().size(), 2u);
    }
}

// Suspension-crane pages: positions 0 to 3 of the seed records with and without guide rollers.
// Mass per metre A x 7.85 / 1000 (not doubled for the channels); ZS |ZS| + TU / 2 (positions
// 0, 1) or + T / 2 (2, 3); the shear centre after the ninth section value.
TEST_F(KopftrdatenblattTest, SuspensionPagesByPositionAndGuide) {
    const struct {
        const char* name;
        std::string masse, zs;
        float ysmp, zsmp;
        bool l10;
        int punkte;
        std::vector<std::string> rollenzeilen;  // only with guide rollers
        std::vector<std::string> immer, nie;
    } fälle[] = {
        // A 10598.56; 111.5 + 17 / 2.
        {"HK HEB 240",
         "83.2  [kg/m]",
         "120.000 [mm]",
         0,
         111.5f,
         true,
         6,
         {},
         {"HEB240", "L10    ="},
         {"L3    =", t(46)}},
        // A 2 x 250 x 12 + 2 x 8 x (300 - 24) = 10416, 81.77 kg/m; 144 + 12 / 2 = 300 / 2;
        // welds TO-TS through-welded, TU-TS fillet (older edition).
        {"HK Kasten 300x250",
         "81.77  [kg/m]",
         "150.000 [mm]",
         0,
         144,
         true,
         8,
         {},
         {"    TO-TS: 4.0 [mm]  " + t(43), "    TU-TS: 4.0 [mm]  " + t(44), t(46)},
         {"L3    ="}},
        // A 10084.14; 94.25 + 11.5 / 2; fy 355 in place of weld 2.
        {"HK U 200 Platte",
         "79.16  [kg/m]",
         "100.000 [mm]",
         3.11852f,
         94.24999f,
         true,
         8,
         {"L2    =", "L4    ="},
         {"L3    =", "    U-TA: 4.0 [mm]  " + t(44), "U200"},
         {}},
        // A 5685.9 -> 44.63, not 89.27; 84.5 + 11 / 2; L10 0: L1 alone, no wheel pair.
        {"HK U 180",
         "44.63  [kg/m]",
         "90.000 [mm]",
         -55.4633f,
         84.49997f,
         false,
         8,
         {"L2    =", "L4    ="},
         {"L3    =", "U180"},
         {"L10    =", "89.27  [kg/m]"}},
    };
    projekt("Hängekran", 2);
    z.V2025 = false;
    for (const auto& f : fälle) {
        for (int16_t fall3 : {0, 1}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(fall3));
            r->clear();
            r->setScaleTop(0);
            r->setCurrentY(0);
            ziel = {};
            hängeblatt(f.name, fall3);
            EXPECT_TRUE(inst->dialoge.shown().empty());
            EXPECT_TRUE(text(t(30) + "   " + f.name));
            EXPECT_EQ(wertvon(t(38) + "    ="), f.masse);
            EXPECT_EQ(wertvon("ZS    = "), f.zs);
            EXPECT_FLOAT_EQ(ziel.ysmp, f.ysmp);
            EXPECT_FLOAT_EQ(ziel.zsmp, f.zsmp);
            EXPECT_EQ(wertvon("R     ="), "2500.0");
            for (const std::string& s : f.rollenzeilen)
                EXPECT_EQ(text(s) != nullptr, fall3 == 1) << s;
            for (const std::string& s : f.immer) EXPECT_TRUE(text(s)) << s;
            for (const std::string& s : f.nie) EXPECT_FALSE(text(s)) << s;
            EXPECT_EQ(text("Mf    =") != nullptr, fall3 == 1);
            // The figure: "Mf" with the rollers, "L10" with the wheel pair.
            EXPECT_EQ(text("Mf") != nullptr, fall3 == 1);
            EXPECT_EQ(text("L10") != nullptr, f.l10);
            int zeilen = 0;
            for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
                if (op.fontSize == 10 && op.text.size() == 2 && op.text[0] == 'P') ++zeilen;
            EXPECT_EQ(zeilen, f.punkte);
            EXPECT_DOUBLE_EQ(r->ScaleTop(), 0);
            keinunendlich();
        }
    }
    // The 2025 edition: the weld heading with text 89 and fy, the weld lines plain.
    z.V2025 = true;
    r->clear();
    hängeblatt("HK Kasten 300x250", 1);
    EXPECT_TRUE(text(t(46) + "   ;   " + t(89) + "  355.0 [N/mm**2] "));
    EXPECT_TRUE(text("    TO-TS: 4.0 [mm]  "));
}

TEST_F(KopftrdatenblattTest, SuspensionFailures) {
    const struct {
        const char* name;
        std::function<void(std::vector<std::string>&)> änderung;
        bool masse;  // the mass per metre printed before the failure
    } fälle[] = {
        {"fehlt", nullptr, false},
        {"HK U 180", [](std::vector<std::string>& z) { z.resize(36); }, false},
        {"HK U 180", [](std::vector<std::string>& z) { z[5] = "0"; }, true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        projekt("Hängekran", 2);
        if (f.änderung) ändern("HKopftr", f.name, f.änderung);
        r->clear();
        r->setScaleTop(0);
        ziel.ysmp = 7;
        hängeblatt(f.name, 1);
        EXPECT_EQ(inst->dialoge.texts(), std::vector<std::string>{"Printererror"});
        EXPECT_TRUE(text(t(30) + "   " + f.name));
        EXPECT_EQ(r->findText(t(38), true) != nullptr, f.masse);
        EXPECT_FALSE(text(t(35)));
        EXPECT_DOUBLE_EQ(r->ScaleTop(), 0);
        // The report goes on.
        hängeblatt("HK HEB 240", 1);
        EXPECT_EQ(inst->dialoge.texts().size(), 1u);
        EXPECT_TRUE(text(t(35)));
    }
}

}  // namespace
}  // namespace torvel::solo
