// The drives chapter of the single-girder report: the three sample projects, the crane-wheel
// and trolley-wheel contact values against the formulas worked in double precision, and what
// the sections print when an input is missing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/tests/TempDir.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "solo/files/Laufkatzen.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/report/kapitel/Antriebsdatenausgabe.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Solodruckprobe.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
constexpr double pi = 3.141592;

// The contact formulas as written, in double precision.
double kontaktkraft(double k, double hbw, double Dw, double b, double nu, double E) {
    return std::pow(k * hbw, 2) * pi * Dw * b * (1 - nu * nu) / E / 1000;
}
double FRd(double f1, double f2, double hbwRad, double hbwSchiene, double Dw, double b) {
    return std::min(f1 * f2 * kontaktkraft(7, hbwRad, Dw, b, 0.3, 210000) / 1.1,
                    f1 * f2 * kontaktkraft(7, hbwSchiene, Dw, b, 0.3, 210000) / 1.1);
}
double zmLinie(double F, double Dw, double b) {
    return 0.5 * std::sqrt(1000 * pi * F * Dw * (1 - 0.09) / (b * 210000));
}
double ff3(double alpha) { return alpha <= 0.005 ? 1 : std::cbrt(0.005 / alpha); }

// A printed number with a decimal comma back as a number.
double alsZahl(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return std::stod(s);
}

class Antriebskapitel : public test::Solodruckprobe {
  protected:
    core::test::TempDir tmp;
    Berichtszustand z;

    void SetUp() override {
        Solodruckprobe::SetUp();
        fs::copy(daten / "DATENBANK", tmp.path() / "DATENBANK", fs::copy_options::recursive);
        fs::create_directories(tmp.path() / "TEXTE");
        for (const char* f : {"Combo.D", "ASchiene"})
            fs::copy_file(daten / "TEXTE" / f, tmp.path() / "TEXTE" / f);
        const fs::path db = tmp.path() / "DATENBANK";
        z.projekt.pathdb = db;
        z.projekt.pathtext = tmp.path() / "TEXTE";
        z.projekt.printersprache = "D";
        z.pathdbek = db / "EKatze";
        z.pathdbwk = db / "WKatze";
        z.pathdbkt = db / "Kopftr";
        z.pathdbHprofKt = db / "HProfKopftr";
        z.pathdbhkt = db / "HKopftr";
        muster("sample", 0);
    }
    void muster(const std::string& name, int16_t krantyp) {
        z.projekt.pathakt = tmp.path() / name;
        if (!fs::exists(z.projekt.pathakt))
            fs::copy(daten / "EPROJEKTE" / name, z.projekt.pathakt, fs::copy_options::recursive);
        z.krantyp = core::einträgerkrantyp(krantyp);
    }
    Datenbankpfade db() const { return Datenbankpfade(z.projekt.pathdb); }
    Kranbahnergebnis bahnlasten() const {
        Kranbahnauftrag a{z.projekt.pathakt,
                          z.projekt.pathtext,
                          db(),
                          z.krantyp,
                          0,
                          laufdateien(nullptr, z.projekt.pathakt, db(), z.krantyp)};
        if (z.krantyp == core::Krantyp::einträgerHängekran) a.ktanschluss = 1;
        bool ok = false;
        Kranbahnergebnis e;
        Kranbahnlasten(a, ok, 3, e);
        EXPECT_TRUE(ok);
        return e;
    }
    // The text that starts with anfang after the given index; its rest.
    std::string nach(const std::string& anfang, size_t ab = 0) const {
        const auto t = r->texts();
        for (size_t i = ab; i < t.size(); ++i)
            if (t[i].rfind(anfang, 0) == 0) return t[i].substr(anfang.size());
        ADD_FAILURE() << anfang;
        return {};
    }
    size_t index(const std::string& text, size_t ab = 0) const {
        const auto t = r->texts();
        for (size_t i = ab; i < t.size(); ++i)
            if (t[i] == text) return i;
        return t.size();
    }
    // The value between anfang and ende in the first text that holds anfang, from index ab.
    double wert(const std::string& anfang, const std::string& ende, size_t ab = 0) const {
        const auto t = r->texts();
        for (size_t i = ab; i < t.size(); ++i) {
            const size_t a = t[i].find(anfang);
            if (a == std::string::npos) continue;
            const size_t b = a + anfang.size();
            return alsZahl(t[i].substr(b, t[i].find(ende, b) - b));
        }
        ADD_FAILURE() << anfang;
        return 0;
    }
    // Line n (from 1) of a project file replaced, its CR LF kept.
    void zeile(const std::string& datei, size_t n, const std::string& text) const {
        const fs::path p = z.projekt.pathakt / datei;
        auto z = project::test::zeilen(lies(p));
        z.at(n - 1) = text;
        schreibe(p, project::test::zeilentext(z));
    }
    bool gedrucktab(const std::string& s, size_t ab) const {
        return index(s, ab) < r->texts().size();
    }
    // The first text from index ab that starts with anfang.
    size_t anfang(const std::string& anfang, size_t ab = 0) const {
        const auto t = r->texts();
        for (size_t i = ab; i < t.size(); ++i)
            if (t[i].rfind(anfang, 0) == 0) return i;
        return t.size();
    }
};

// The underslung sample's crane wheel: Dw 200 of "KT 300x200", bh 65 of the base data,
// r3 5, W 55, steel wheel HBW 350 (33NiCrMoV14-5) on a rail of HBW 260, class 2 on a rigid rail,
// wheel class 1, guide rollers with a track clearance of 20. b = 65 - 2 * 5 = 55; f1 = 0.85 (r3/W =
// 0.091 <= 0.1), f2 = 0.85 (class 2, rigid). The wheel load is the largest reference load of
// the runway computation (its own tests work it by hand); all else is worked here. Printed
// values to 2 decimals: tolerance 0.006 kN, zm 0.0006 mm.
TEST_F(Antriebskapitel, SampleCraneWheelAgainstTheFormulas) {
    Antriebsdatenausgabe(z);
    Dsgwerte g;
    g.krantyp = core::Krantyp::einträgerUntergurtkatze;
    ASSERT_TRUE(
        Dsglesen(db(), berichtsdateienlesen(z.projekt.pathakt, db(), g.krantyp), "KT 300x200", g));
    ASSERT_FLOAT_EQ(g.Dradalt, 200);
    ASSERT_FLOAT_EQ(g.kopfbreitealt, 65);
    const size_t a = index(t(440));
    ASSERT_LT(a, r->texts().size());
    EXPECT_EQ(nach("Dw = ", a), "200");
    EXPECT_EQ(nach("bh  = ", a), "65");
    EXPECT_EQ(nach(t(454) + "  f1 = ", a), "0.85 ;    f2 = 0.85");
    const double b = 55, Dw = 200;
    // FRd,s: the rail's term, the smaller: (7 * 260)² * pi * 200 * 55 * 0.91 / 210000 / 1000
    // / 1.1 = 450.94, times 0.7225 = 325.80 kN.
    EXPECT_NEAR(wert(t(455) + "  ", "  [kN]", a), FRd(0.85, 0.85, 350, 260, Dw, b), 0.006);
    EXPECT_NEAR(wert(t(455) + "  ", "  [kN]", a), 325.80, 0.006);
    const auto lasten = bahnlasten();
    double F = 0;
    for (int j = 1; j <= 4; ++j) F = std::max<double>(F, lasten.radlast[j][5]);
    EXPECT_NEAR(wert("FSd0,s = ", "  [kN]", a), F, 0.006);
    EXPECT_NEAR(wert("zm = ", " [mm]", a), zmLinie(F, Dw, b), 0.0006);
    // Reference forces: rail (3 * 260)², wheel (3 * 350)², without f1, f2 and 1.1:
    // (1050)² * pi * 200 * 55 * 0.91 / 210000 / 1000 = 165.10 for the wheel.
    EXPECT_NEAR(wert(t(456) + "   " + t(445) + " = ", ";", a),
                kontaktkraft(3, 260, Dw, b, 0.3, 210000), 0.006);
    EXPECT_NEAR(wert(t(443) + " = ", "\n", a), kontaktkraft(3, 350, Dw, b, 0.3, 210000), 0.006);
    EXPECT_NEAR(wert(t(443) + " = ", "\n", a), 165.10, 0.006);
    EXPECT_NEAR(wert(t(456) + "   " + t(445) + " = ", ";", a), 91.11, 0.006);
    // ff3 with guide rollers: clearance 20 > 4/3 * 5, so 0.75 * 20 over the guide width.
    const double L2 = g.führungsweite != 0 ? g.führungsweite : 2500;
    const double alpha = (15 + 0.03 * 65) / L2 + 0.001 * 1 + 0.0015;
    EXPECT_NEAR(wert("ff3 = ", ";", a), ff3(alpha), 0.006);
    EXPECT_TRUE(gedrucktab(t(447) + ";   " + t(450), a));
    keinunendlich();
}

// The sample's trolleys "EK 10t Schwinge" and "EK 5t" on the girder's flange of S355J2
// (HBW 0.6 * 355 = 213): r3w 5, steel of HBW 210, rail class 1, wheel class 1; the first on
// W 40, b 30, f1 = (0.15 * 5/40 + 0.58) / 0.7 = 0.855357, the second on W 50, b 40, f1 =
// (0.15 * 5/50 + 0.58) / 0.7 = 0.85. f2 = 0.95 (support 1 for crane type 0); b_eff = b; the
// wheel's hardness 210 < 213 governs FRd.
TEST_F(Antriebskapitel, SampleTrolleyWheelsAgainstTheFormulas) {
    Antriebsdatenausgabe(z);
    const core::Krantyp typ = core::Krantyp::einträgerUntergurtkatze;
    const auto katzen = DsglesenKa(db(), typ, 0, katzdateienlesen(z.projekt.pathakt, db(), typ));
    ASSERT_TRUE(katzen);
    ASSERT_EQ(katzen->katzen.size(), 2u);
    struct Rad {
        double W, b;
        const char* faktoren;
    };
    const Rad räder[] = {{40, 30, "0.855 ;    f2 = 0.95"}, {50, 40, "0.85 ;    f2 = 0.95"}};
    size_t a = index(t(478));
    ASSERT_LT(a, r->texts().size());
    EXPECT_TRUE(gedrucktab("213", a));
    for (size_t i = 0; i < 2; ++i) {
        const Katzrad& k = katzen->katzen[i];
        const double b = räder[i].b, f1 = (0.15 * 5 / räder[i].W + 0.58) / 0.7;
        a = index(t(87) + " T" + std::to_string(i + 1) + ": " + k.katzname, a);
        ASSERT_LT(a, r->texts().size()) << i;
        EXPECT_EQ(nach("Dw  = ", a), core::numberTextSingle(k.Dka));
        EXPECT_EQ(nach(t(454) + "  f1 = ", a), räder[i].faktoren);
        EXPECT_NEAR(wert(t(455) + "  ", "  [kN]", a), FRd(f1, 0.95, 210, 213, k.Dka, b), 0.006);
        EXPECT_NEAR(wert("FSd0,s = ", "  [kN]", a), k.maxradlast, 0.006);
        EXPECT_NEAR(wert("zm = ", " [mm]", a), zmLinie(k.maxradlast, k.Dka, b), 0.0006);
        EXPECT_NEAR(wert(t(456) + "   " + t(445) + " = ", ";", a),
                    kontaktkraft(3, 213, k.Dka, b, 0.3, 210000), 0.006);
        EXPECT_NEAR(wert(t(479) + " = ", "\n", a), kontaktkraft(3, 210, k.Dka, b, 0.3, 210000),
                    0.006);
        // Trolley wheels: 4 over the trolley's length, no rail width for crane type 0.
        EXPECT_NEAR(wert("ff3 = ", ";", a), ff3(4 / k.katzL2 + 0.001 + 0.0015), 0.006);
    }
    // The first trolley by the numbers: Dw 200, FRd 58.78 kN.
    EXPECT_NEAR(FRd((0.15 * 5 / 40 + 0.58) / 0.7, 0.95, 210, 141, 200, 30), 58.78, 0.006);
    keinunendlich();
}

// Drives first, then each wheel section on a page of its own.
TEST_F(Antriebskapitel, SectionsInOrderOnTheirOwnPages) {
    Antriebsdatenausgabe(z);
    const size_t kopf = index(t(125)), kran = index(t(440)), katz = index(t(478));
    EXPECT_LT(kopf, kran);
    EXPECT_LT(kran, katz);
    ASSERT_LT(katz, r->texts().size());
    EXPECT_TRUE(gedruckt(t(128) + "   "));  // arrangement 1
    const auto kopftext = r->findText(t(440));
    const auto katztext = r->findText(t(478));
    EXPECT_LT(r->findText(t(125))->page, kopftext->page);
    EXPECT_LT(kopftext->page, katztext->page);
}

// Without an end carriage the crane-wheel section has nothing to prove: message 180, no
// section, no switch of the main window's page; the trolley wheels still print.
TEST_F(Antriebskapitel, NoEndCarriageGivesMessage180AndNoCraneWheels) {
    zeile("Krandaten", 28, "\"0\"");
    Antriebsdatenausgabe(z);
    EXPECT_TRUE(dialoge.wasShown(common::messagetextlesen(180)));
    EXPECT_FALSE(gedruckt(t(440)));
    EXPECT_TRUE(gedruckt(t(478)));
    EXPECT_TRUE(gedruckt(t(125)));
}

// A missing list-text file ends the chapter after its message; missing wheel files skip their
// sections silently; a wheel file cut short ends the chapter with an error.
TEST_F(Antriebskapitel, MissingAndShortFiles) {
    fs::remove(z.projekt.pathtext / "Combo.D");
    Antriebsdatenausgabe(z);
    EXPECT_TRUE(dialoge.wasShown("fehlt/missing!"));
    EXPECT_FALSE(gedruckt(t(440)));
    EXPECT_FALSE(gedruckt(t(478)));

    fs::copy_file(daten / "TEXTE" / "Combo.D", z.projekt.pathtext / "Combo.D");
    r->clear();
    fs::remove(z.projekt.pathakt / "Kranrad");
    fs::remove(z.projekt.pathakt / "Katzrad");
    dialoge.clear();
    Antriebsdatenausgabe(z);
    EXPECT_TRUE(gedruckt(t(142)));
    EXPECT_FALSE(gedruckt(t(440)));
    EXPECT_FALSE(gedruckt(t(478)));
    EXPECT_TRUE(dialoge.shown().empty());

    schreibe(z.projekt.pathakt / "Kranrad", "Torvel\r\n18.12.2026\r\n 0\r\n5\r\n");
    EXPECT_THROW(Antriebsdatenausgabe(z), std::runtime_error);
}

// Factors by case: f1 at r3w/W 0.45, f2 by class and support, point contact 1 and 1.
TEST_F(Antriebskapitel, FactorsByCase) {
    struct Fall {
        std::string kranklasse;
        std::string kranlager;
        std::string kranradkontakt;
        std::string katzr3w;
        std::string krantext, katztext;
    };
    const std::vector<Fall> fälle = {
        {"2", " 0", " 0", "18", "f1 = 0.85 ;    f2 = 0.85", "f1 = 0.925 ;    f2 = 0.95"},
        {"4", " 0", " 0", "5", "f1 = 0.85 ;    f2 = 0.7", "f1 = 0.855 ;    f2 = 0.95"},
        {"3", " 2", " 0", "5", "f1 = 0.85 ;    f2 = 0.95", "f1 = 0.855 ;    f2 = 0.95"},
        {"1", " 1", " 1", "5", "f1 = 1.0 ;    f2 = 1.0", "f1 = 0.855 ;    f2 = 0.95"},
    };
    for (const Fall& f : fälle) {
        zeile("Kranrad", 10, f.kranklasse);
        zeile("Kranrad", 11, f.kranlager);
        zeile("Kranrad", 3, f.kranradkontakt);
        zeile("Katzrad", 11, f.katzr3w);
        r->clear();
        Antriebsdatenausgabe(z);
        const size_t kran = index(t(440)), katz = index(t(478));
        EXPECT_EQ(nach(t(454) + "  ", kran), f.krantext) << f.kranklasse;
        EXPECT_EQ(nach(t(454) + "  ", katz), f.katztext) << f.katzr3w;
        // The rail's bedding prints for point contact too.
        const int lager = std::stoi(f.kranlager);
        EXPECT_TRUE(gedrucktab(t(447 + lager) + ";   " + t(450), kran)) << f.kranlager;
    }
}

// Every number of the wheel section takes the decimal sign numbers are shown with: the
// English desktop's point.
TEST_F(Antriebskapitel, WheelSectionInTheDesktopsNumberFormat) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Antriebsdatenausgabe(z);
    const size_t a = index(t(440));
    EXPECT_EQ(anfang(t(456) + "   " + t(445) + " = 91.11;  " + t(443) + " = 165.1", a) <
                  r->texts().size(),
              true);
    EXPECT_EQ(nach(t(455) + "  ", a), "325.8  [kN]");
    const size_t k = index(t(478));
    // The first trolley's rail reference (1 − 0.3²) · 30 · 200 · π · (3 · 213)² / 210000 / 1000.
    EXPECT_LT(anfang(t(456) + "   " + t(445) + " = 33.35", k), r->texts().size());
}

// ff3 of the trolley wheel over a trolley length of 2000 mm by wheel class: 1,0 / 0,97 /
// 0,92 / 0,87 (0.96873, 0.91626, 0.87358 by the formula); a rail not clean ends the line
// with ff4 0,95, everything else the same.
TEST_F(Antriebskapitel, SkewFactorByWheelClassAndCleanliness) {
    const fs::path satz = z.pathdbek / "EK 5t";
    auto zeilen = project::test::zeilen(lies(satz));
    zeilen.at(3) = "2000";
    schreibe(satz, project::test::zeilentext(zeilen));
    const std::vector<std::string> erwartet = {"1.0", "0.97", "0.92", "0.87"};
    for (int klasse = 1; klasse <= 4; ++klasse) {
        const double hand[] = {1, 0.96873, 0.91626, 0.87358};
        EXPECT_NEAR(ff3(4.0 / 2000 + 0.001 * klasse + 0.0015), hand[klasse - 1], 5e-5);
        zeile("Katzrad", 6, std::to_string(klasse));
        r->clear();
        Antriebsdatenausgabe(z);
        const size_t a = index(t(87) + " T2: EK 5t");
        // ff1 is the static proof's f1.
        const std::string f1 = nach(t(454) + "  f1 = ", a);
        EXPECT_EQ(
            nach(t(454) + "   ff1 = " + f1.substr(0, f1.find(" ;")) + ";  ff2 = 1.0;  ff3 = ", a),
            erwartet[size_t(klasse - 1)] + ";  ff4 = 1.0")
            << klasse;
    }
    const size_t a = index(t(87) + " T2: EK 5t");
    const std::string zm = nach("zm = ", a);
    zeile("Katzrad", 7, " 3");
    r->clear();
    Antriebsdatenausgabe(z);
    const size_t b = index(t(87) + " T2: EK 5t");
    const std::string f1 = nach(t(454) + "  f1 = ", b);
    EXPECT_EQ(nach(t(454) + "   ff1 = " + f1.substr(0, f1.find(" ;")) + ";  ff2 = 1.0;  ff3 = ", b),
              "0.87;  ff4 = 0.95");
    EXPECT_EQ(nach("zm = ", b), zm);
    EXPECT_TRUE(gedrucktab(t(451), index(t(478))));
}

// A wheel set without hardness prints message 246 under its heading, enters it in the
// failure list, and the next trolley follows; without the girder file the flange has no
// hardness: a red "not proved" line after the first trolley's factors, its failure entry, and
// the chapter ends.
TEST_F(Antriebskapitel, NoWheelHardnessAndNoRailHardness) {
    zeile("Katzrad", 15, "");
    Antriebsdatenausgabe(z);
    size_t a = index(t(87) + " T1: EK 10t Schwinge");
    ASSERT_LT(a, r->texts().size());
    EXPECT_EQ(r->texts().at(a + 1), common::messagetextlesen(246));
    EXPECT_EQ(z.fehlerliste,
              std::vector<std::string>{t(87) + " T1: " + common::messagetextlesen(246)});
    const size_t b = index(t(87) + " T2: EK 5t", a);
    ASSERT_LT(b, r->texts().size());
    EXPECT_GT(anfang(t(455) + "  ", a), b);
    EXPECT_LT(anfang(t(455) + "  ", b), r->texts().size());

    zeile("Katzrad", 15, "210");
    fs::remove(z.projekt.pathakt / "Girder");
    r->clear();
    z.fehlerliste.clear();
    Antriebsdatenausgabe(z);
    a = index(t(478));
    EXPECT_LT(index(t(87) + " T1: EK 10t Schwinge", a), r->texts().size());
    EXPECT_EQ(nach(t(454) + "  f1 = ", a), "0.855 ;    f2 = 0.95");
    EXPECT_EQ(anfang(t(455) + "  ", a), r->texts().size());
    const std::string nicht = "nicht nachgewiesen: " + t(493);
    EXPECT_GT(index(nicht, anfang(t(454) + "  f1 = ", a)), anfang(t(454) + "  f1 = ", a));
    EXPECT_LT(index(nicht, a), r->texts().size());
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{t(87) + " T1 " + nicht});
    EXPECT_FALSE(gedruckt(t(87) + " T2: EK 5t"));
}

// The suspension crane's wheel takes half the largest reference load, a quarter when its end
// carriage has ktl10; its guide rollers print their block with the fixed factor line.
TEST_F(Antriebskapitel, SuspensionCraneWheelLoadAndGuideRollers) {
    muster("Hängekran", 2);
    Antriebsdatenausgabe(z);
    Dsgwerte g;
    g.krantyp = core::Krantyp::einträgerHängekran;
    ASSERT_TRUE(
        Dsglesen(db(), berichtsdateienlesen(z.projekt.pathakt, db(), g.krantyp), "HK HEB 240", g));
    const auto lasten = bahnlasten();
    double F = 0;
    for (int j = 1; j <= 4; ++j) F = std::max<double>(F, lasten.radlast[j][5]);
    F /= g.ktl10 != 0 ? 4 : 2;
    const size_t a = index(t(440));
    ASSERT_LT(a, r->texts().size());
    EXPECT_NEAR(wert("FSd0,s = ", "  [kN]", a), F, 0.006);
    // f2 is 1 for the suspension crane whatever the class.
    EXPECT_NE(nach(t(454) + "  f1 = ", a).find("f2 = 1.0"), std::string::npos);
    const size_t rollen = index(t(465), a);
    ASSERT_LT(rollen, r->texts().size());
    // The roller's ff1 is its own f1.
    const std::string f1 = nach(t(454) + "  f1 = ", rollen);
    EXPECT_TRUE(gedrucktab(
        t(454) + "   ff1 = " + f1.substr(0, f1.find(" ;")) + ";  ff2 = 1.0;  ff3 = 1.0;  ff4 = 1.0",
        rollen));
    EXPECT_TRUE(gedrucktab(t(466) + "  2", rollen));
    keinunendlich();
}

// Each sample's chapter through the PDF printer, read back: titles there, no inf, nan or #.
TEST_F(Antriebskapitel, SamplesAsPdf) {
    const std::vector<std::pair<std::string, int16_t>> muster_ = {
        {"sample", 0}, {"Winkelkatzkran", 1}, {"Hängekran", 2}};
    for (const auto& [name, typ] : muster_) {
        muster(name, typ);
        const fs::path pdf = tmp.path() / (name + ".pdf");
        common::druckersetzen(
            std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName, pdf.string()));
        common::ausgabestart(297, false, fenster);
        Antriebsdatenausgabe(z);
        common::ausgabeende(false);
        ASSERT_TRUE(fs::exists(pdf)) << name;
        QProcess leser;
        leser.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        ASSERT_TRUE(leser.waitForFinished(20000));
        const std::string text = leser.readAllStandardOutput().toStdString();
        for (int n : {125, 142, 440, 455, 478})
            EXPECT_NE(text.find(t(n)), std::string::npos) << name << " " << n;
        for (const char* s : {"inf", "nan", "#"})
            EXPECT_EQ(text.find(s), std::string::npos) << name << " " << s << "\n" << text;
    }
}

// The main window's report prints the chapter for each sample from check box 7.
TEST(AntriebskapitelFenster, SamplesPrintTheChapterFromTheReportWindow) {
    for (const char* muster : {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"}) {
        SCOPED_TRACE(muster);
        test::Soloinstallation inst(muster);
        test::Pdfbericht b(inst);
        ASSERT_NE(b.bericht, nullptr);
        const std::string text = b.drucken({7});
        ASSERT_FALSE(text.empty());
        for (const char* titel : {"Antriebsdaten", "Kranräder", "Katzräder", "FRd,s"})
            EXPECT_NE(text.find(titel), std::string::npos) << titel;
        for (const char* s : {"inf", "nan", "#"}) EXPECT_EQ(text.find(s), std::string::npos) << s;
        EXPECT_TRUE(b.bericht->bericht.fehlerliste.empty());
    }
}

}  // namespace
}  // namespace torvel::solo
