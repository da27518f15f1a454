// The fatigue proof of the wheel/rail contacts on the sample project, against the formulas
// worked by hand: reference force F = (1 − ν²)·b·Dw·π·(3·HBW)²/E/1000 (π = 3.141592),
// FRd,f = F / 1.1 · fft / sc^0.3.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/files/Raddateien.h"
#include "duo/report/ermuedung/Radermuedung.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/statik/tests/Kranradprojekt.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo::ermuedung {
namespace {

namespace fs = std::filesystem;
using bericht::test::gedruckt;
using platform::DrawOp;

const std::string& tx(int n) { return common::drucktext(n); }

constexpr double π = 3.141592;

// KranradSmc with sc of crane wheel, crane rail, guide rollers, trolley rail, trolleys 1 to 3
// and the numbers of wheels 2 and 4 on 80 % of the runway.
void smcschreiben(const fs::path& pathakt, const std::vector<float>& sc) {
    std::string s = "Torvel\r\n17.12.2026\r\n";
    for (float v : sc) s += std::to_string(v) + "\r\nSc\r\n";
    project::test::schreibe(pathakt / "KranradSmc", s + "2\r\n80\r\n4\r\n");
}

// The sample (rail head 55, end carriage on wheels of 400) at a wheel base of 3000: line
// contact, r3 5, HBW 300 on a rail of 250, clearance 20, wheel tolerance 1.
struct Radprojekt : statik::test::Kranradprojekt {
    Radprojekt() {
        ändern(akt() / "Krandaten", 3, "3000");
        kranrad(4, "5"), kranrad(9, "250");
        smc({0.5f, 0.5f, 0.25f, 0.4f, 0.2f, 0.008f, 0.008f});
        d.risikowert = 1.1f;
        d.acc = 0.2f, d.verz = 0.25f;
        d.katzspur = 2000;
        d.katzmasse[0] = 3800, d.katzL7[0] = 500;
        d.lastwert[0] = 20000, d.katzlam[0] = 200, d.KatzL9[0] = 1000;
    }
    void smc(const std::vector<float>& sc) { smcschreiben(akt(), sc); }
    // Guide rollers: HBW 300, Dw 125, b 40, W 20, two steel rollers.
    void führungsrollen() {
        Kranradprojekt::führungsrollen({"300", "125", "40", "20", "2", "3", "-1", "C45"});
        d.führung = 1;
    }
    platform::RecorderOutput& drucken() {
        return Kapiteltest::drucken([&](Berichtszustand& b) { radermüdung(b, d); });
    }
    Radermüdungsdaten d;
};

const DrawOp* text(const platform::RecorderOutput& r, const std::string& t) {
    return r.findText(t, true);
}

// The number behind a label in the first text that holds the label.
double wert(const platform::RecorderOutput& r, const std::string& label) {
    const DrawOp* op = text(r, label);
    if (!op) {
        ADD_FAILURE() << label;
        return 0;
    }
    return gedruckt(op->text.substr(op->text.find(label) + label.size()));
}

std::vector<std::string> rot(const platform::RecorderOutput& r) {
    std::vector<std::string> v;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.color == platform::vbRed) v.push_back(op.text);
    return v;
}

void keinunendlich(const platform::RecorderOutput& r) {
    for (const std::string& s : r.texts()) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        EXPECT_EQ(s.find('#'), std::string::npos) << s;
    }
}

// Crane wheel: b = 55 − 2·5 = 45, wheel (1 − 0.09)·45·400·π·900²/210000/1000 = 198.485,
// rail with 750² 137.837. Skew on flanges: x = 0.75·20 = 15 over a = 3000,
// α = 15/3000 + 0.1·55/3000 + 0.001·1 + 0.0015 = 0.0093333, fft = (0.005/α)^(1/3) = 0.81217.
const double FRadHand = 0.91 * 45 * 400 * π * 900 * 900 / 210000 / 1000;
const double FSchieneHand = 0.91 * 45 * 400 * π * 750 * 750 / 210000 / 1000;
const double fftHand = std::cbrt(0.005 / (15.0 / 3000 + 0.1 * 55 / 3000 + 0.001 + 0.0015));

TEST(Radermuedung, CraneWheelContactWorkedByHand) {
    EXPECT_NEAR(FRadHand, 198.485, 0.001);
    EXPECT_NEAR(fftHand, 0.81217, 0.00001);
    {
        Radprojekt p;
        const Kranradkontakt k = kranradkontaktlesen(p.z);
        ASSERT_TRUE(k.gelesen);
        EXPECT_NEAR(k.FRad, FRadHand, 0.001);
        EXPECT_NEAR(k.FSchiene, FSchieneHand, 0.001);
        EXPECT_NEAR(k.fft[1], fftHand, 1e-5);
        EXPECT_EQ(k.FRolle, 0);  // wheel flanges
    }
    {
        // A dirty rail lowers fft by 0.95; point contact with B 50, r3w 10 narrows b to 30.
        Radprojekt p;
        p.kranrad(13, "1");
        p.kranrad(3, "1"), p.kranrad(5, "50"), p.kranrad(7, "10");
        const Kranradkontakt k = kranradkontaktlesen(p.z);
        EXPECT_NEAR(k.fft[1], fftHand * 0.95, 1e-5);
        EXPECT_NEAR(k.FRad, FRadHand * 30 / 45, 0.001);
    }
}

// FRd,f = 198.485 / 1.1 · 0.81217 / 0.5^0.3 = 180.42 (wheel), 137.837 / ... = 125.29 (rail).
TEST(Radermuedung, CraneWheelProofPrintsBothLimitsAndComparesWithTheRail) {
    const double rad = FRadHand / 1.1 * fftHand / std::pow(0.5, 0.3);
    const double schiene = FSchieneHand / 1.1 * fftHand / std::pow(0.5, 0.3);
    EXPECT_NEAR(rad, 180.42, 0.005);
    EXPECT_NEAR(schiene, 125.29, 0.005);
    Radprojekt p;
    fs::remove(p.akt() / "Katzrad");
    p.z.Fradmax = 100;
    auto& r = p.drucken();
    keinunendlich(r);
    EXPECT_NEAR(wert(r, tx(460) + " " + tx(443) + "  FRd,f = "), rad, 0.005);
    EXPECT_NEAR(wert(r, tx(460) + " " + tx(445) + "  FRd,f = "), schiene, 0.005);
    EXPECT_TRUE(text(r, "  = 1.1     ;   m = 10/3    ;    fft = 0.812"));
    EXPECT_TRUE(text(r, tx(461) + "  100.0  <  125.29"));
    EXPECT_TRUE(text(r, "sc =  0.5      (Sc)"));
    EXPECT_TRUE(text(r, tx(459) + "  2"));
    EXPECT_TRUE(text(r, tx(462) + "  80 %"));
    EXPECT_TRUE(rot(r).empty());
    EXPECT_TRUE(p.z.fehlerliste.empty());
    EXPECT_FALSE(text(r, tx(465))) << "no guide rollers on wheel flanges";
}

TEST(Radermuedung, OverloadedWheelFailsOnceAndEqualForceHolds) {
    {
        Radprojekt p;
        fs::remove(p.akt() / "Katzrad");
        p.z.Fradmax = 130;
        auto& r = p.drucken();
        EXPECT_TRUE(text(r, tx(461) + "  130.0  >  125.29"));
        EXPECT_EQ(rot(r), std::vector<std::string>{tx(49)});
        EXPECT_EQ(p.z.fehlerliste, std::vector<std::string>{tx(440) + " " + tx(366)});
        EXPECT_TRUE(p.z.fehlervermerkt);
    }
    {
        // Rail as hard as the wheel: both sides 180.42, the wheel's on the tie.
        Radprojekt p;
        fs::remove(p.akt() / "Katzrad");
        p.kranrad(9, "300");
        const Kranradkontakt k = kranradkontaktlesen(p.z);
        p.z.Fradmax = *grenzkontaktkraft(k.FRad, k.fft[1], 0.5f);
        auto& r = p.drucken();
        EXPECT_TRUE(text(r, tx(461) + "  180.422  <  180.422"));
        EXPECT_TRUE(p.z.fehlerliste.empty());
        EXPECT_TRUE(rot(r).empty());
    }
}

// The suspension crane compares half the stored wheel force, a quarter when its end
// carriage has ktl10; the halved value stays stored.
TEST(Radermuedung, SuspensionCraneHalvesTheStoredWheelForce) {
    for (float ktl10 : {0.0f, 250.0f}) {
        bericht::test::Kapiteltest t("HängeZ", 3);
        // Without trolley wheels, whose proof leaves its own force behind.
        fs::remove(t.akt() / "Katzrad");
        Kranraddaten k;
        k.b = "40", k.r3 = "5", k.wb = "40", k.hbwRad = "300", k.hbwSchiene = "250";
        ASSERT_TRUE(kranradschreiben(t.akt() / "Kranrad", k, core::Krantyp::zweiträgerHängekran));
        smcschreiben(t.akt(), {0.5f, 0.5f, 0.25f, 0.4f, 0.2f, 0.008f, 0.008f});
        Radermüdungsdaten d;
        d.ktl10 = ktl10;
        t.z.Fradmax = 100;
        auto& r = t.drucken([&](Berichtszustand& b) { radermüdung(b, d); });
        const float erwartet = ktl10 == 0 ? 50 : 25;
        EXPECT_TRUE(text(r, tx(461) + (ktl10 == 0 ? "  50.0  " : "  25.0  "))) << ktl10;
        EXPECT_EQ(t.z.Fradmax, erwartet);
    }
}

// The limit itself: sc 1 leaves F · fft / 1.1; an sc it cannot divide by gives nothing.
TEST(Radermuedung, LimitContactForce) {
    EXPECT_NEAR(*grenzkontaktkraft(110, 0.9f, 1), 90, 1e-4);
    EXPECT_NEAR(*grenzkontaktkraft(110, 1, 0.5f), 100 / std::pow(0.5, 0.3), 1e-3);
    EXPECT_FALSE(grenzkontaktkraft(110, 1, 0));
    EXPECT_FALSE(grenzkontaktkraft(110, 1, -0.5f));
    EXPECT_FALSE(grenzkontaktkraft(0, 1, 0.5f));
    EXPECT_FALSE(grenzkontaktkraft(110, 0, 0.5f));
}

// A crane wheel's sc of 0 is no sc: the wheels are not proved on it, the line says why and
// the failure list takes it; nothing is divided by it.
TEST(Radermuedung, ZeroScIsNotProvedAndSaysWhy) {
    Radprojekt p;
    p.smc({0, 0.5f, 0.25f, 0.4f, 0.2f, 0.008f, 0.008f});
    p.z.Fradmax = 100;
    auto& r = p.drucken();
    keinunendlich(r);
    const std::string grund = tx(490) + tx(489);
    EXPECT_TRUE(text(r, grund));
    EXPECT_FALSE(text(r, tx(460) + " " + tx(443) + "  FRd,f = " + tx(399)));
    ASSERT_FALSE(p.z.fehlerliste.empty());
    EXPECT_EQ(p.z.fehlerliste.front(), tx(440) + " " + grund);
}

// Guide roller: (1 − 0.09)·40·125·π·900²/210000/1000 = 55.1266; its factor from r3 5 of the
// rail over the roller's width W 20: r = 0.25, (0.15·0.25 + 0.58)/0.7 = 0.88214 (the number of
// rollers, 2, would have given 1); FRd,f = 55.1266 / 1.1 · 0.88214 / 0.25^0.3 = 67.02.
TEST(Radermuedung, GuideRollerWithItsWidthFactor) {
    const double FRolle = 0.91 * 40 * 125 * π * 900 * 900 / 210000 / 1000;
    const double fft = (0.15 * 0.25 + 0.58) / 0.7;
    const double FRd = FRolle / 1.1 * fft / std::pow(0.25, 0.3);
    EXPECT_NEAR(FRd, 67.02, 0.005);
    Radprojekt p;
    p.führungsrollen();
    const Kranradkontakt k = kranradkontaktlesen(p.z);
    EXPECT_NEAR(k.FRolle, FRolle, 0.001);
    EXPECT_NEAR(k.fft[2], fft, 1e-5);

    p.z.Fradmax = 10;
    p.z.Frollenmax = 70;
    auto& r = p.drucken();
    keinunendlich(r);
    EXPECT_TRUE(text(r, "  = 1.1     ;   m = 10/3     ;    fft = 0.882"));
    EXPECT_NEAR(wert(r, tx(460) + " " + tx(465) + "  FRd,f = "), FRd, 0.005);
    EXPECT_TRUE(text(r, tx(461) + "  70.0  >  67.018"));
    EXPECT_TRUE(text(r, "sc =  0.25      (Sc)"));
    EXPECT_EQ(std::count(p.z.fehlerliste.begin(), p.z.fehlerliste.end(), tx(440) + " " + tx(366)),
              1);

    // On wheel flanges the block in the file is not proved.
    Radprojekt q;
    q.führungsrollen();
    q.d.führung = 0;
    q.z.Fradmax = 100;
    EXPECT_FALSE(text(q.drucken(), tx(460) + " " + tx(465)));
}

// ZK 20t: dead weight 9.3195 on every wheel; hoist rows 2 (71.93381, 54.66969, 40.65824,
// 30.90026) and 3 (the sides swapped). Wheel 1 takes row 2: L = 71.93381 of the side's
// 126.60350. a = verz 0.25 (above acc 0.2).
// ΔG = 500·3800/2000·9.3195/18.639/1000 = 0.475; ΔL = 20200·1000/2000·71.93381/126.6035/1000
// = 5.73864; R = 0.25·0.475 + 81.25331 + 0.25·5.73864 = 82.80672; · γn 1.1 = 91.0874.
TEST(Radermuedung, TrolleyWheelDesignForce) {
    Radprojekt p;
    bericht::Laufkatzwerte k;
    const float L2[] = {71.93381f, 54.66969f, 40.65824f, 30.90026f};
    for (std::size_t w = 1; w <= 4; ++w) {
        k.lasten[1][w] = 9.3195f;
        k.lasten[2][w] = L2[w - 1];
        k.lasten[3][w] = L2[(w + 1) % 4];
    }
    EXPECT_NEAR(*katzradkraft(k, p.d, core::Krantyp::zweiträger, 0), 91.0874, 0.0005);
    // Suspension cranes halve it only with La above 0.
    EXPECT_NEAR(*katzradkraft(k, p.d, core::Krantyp::zweiträgerHängekran, 0), 91.0874, 0.0005);
    p.d.katzLa[0] = 400;
    EXPECT_NEAR(*katzradkraft(k, p.d, core::Krantyp::zweiträgerKopfträgerUnten, 0), 91.0874 / 2,
                0.0005);
    EXPECT_NEAR(*katzradkraft(k, p.d, core::Krantyp::zweiträger, 0), 91.0874, 0.0005);
    // Divisors of 0: the gauge, a side without dead weight or without load.
    Radermüdungsdaten ohneSpur = p.d;
    ohneSpur.katzspur = 0;
    EXPECT_FALSE(katzradkraft(k, ohneSpur, core::Krantyp::zweiträger, 0));
    bericht::Laufkatzwerte leer = k;
    leer.lasten[1][3] = leer.lasten[1][4] = 0;
    EXPECT_FALSE(katzradkraft(leer, p.d, core::Krantyp::zweiträger, 0));
    leer = k;
    for (std::size_t c = 2; c <= 3; ++c) leer.lasten[c][1] = leer.lasten[c][2] = 0;
    EXPECT_FALSE(katzradkraft(leer, p.d, core::Krantyp::zweiträger, 0));
}

// The sample trolley: cast-iron wheel Dw 315 (E 191500, ν 0.28), HBW 260 on a rail of 146,
// b = 60 − 2·5 = 50: wheel 0.9216·50·315·π·780²/191500/1000 = 144.87, rail
// 0.91·50·315·π·438²/191500/1000 = 45.11. fft: clearance 5 below 4/3·4 gives 4 over
// L2 = 2200, α = 4/2200 + 0.1·60/2200 + 0.0025, fft = 0.89203. sc 0.2 (T1) and 0.4 (rail):
// wheel 144.87/1.1·0.89203/0.2^0.3 = 190.39, rail 45.11/1.1·0.89203/0.4^0.3 = 48.15.
TEST(Radermuedung, TrolleyWheelsPerTrolley) {
    const double rad = (1 - 0.28 * 0.28) * 50 * 315 * π * 780 * 780 / 191500 / 1000;
    const double schiene = 0.91 * 50 * 315 * π * 438 * 438 / 191500 / 1000;
    const double fft = std::cbrt(0.005 / (4.0 / 2200 + 0.1 * 60 / 2200 + 0.0025));
    const double FRdrad = rad / 1.1 * fft / std::pow(0.2, 0.3);
    const double FRdschiene = schiene / 1.1 * fft / std::pow(0.4, 0.3);
    EXPECT_NEAR(FRdrad, 190.39, 0.01);
    EXPECT_NEAR(FRdschiene, 48.15, 0.01);
    Radprojekt p;
    p.z.Fradmax = 100;
    auto& r = p.drucken();
    keinunendlich(r);
    EXPECT_TRUE(text(r, tx(87) + " T1"));
    EXPECT_TRUE(text(r, "sc =  0.2      (Sc)"));
    EXPECT_TRUE(text(r, "sc =  0.4      (Sc)"));
    EXPECT_TRUE(text(r, tx(459) + "  4"));
    EXPECT_TRUE(text(r, "fft = 0.892"));
    EXPECT_NEAR(wert(r, tx(460) + " " + tx(478) + "  FRd,f = "), FRdrad, 0.01);
    // The rail line after the crane rail's.
    std::vector<double> schienen;
    for (const std::string& s : r.texts())
        if (s.starts_with(tx(460) + " " + tx(445)))
            schienen.push_back(gedruckt(s.substr(s.find('='))));
    ASSERT_EQ(schienen.size(), 2u);
    EXPECT_NEAR(schienen[1], FRdschiene, 0.01);
    // 91.0874 (worked above) against the rail's 48.15: the trolley fails.
    EXPECT_TRUE(text(r, tx(461) + "  91.087  >  48.15"));
    EXPECT_EQ(p.z.fehlerliste, std::vector<std::string>{tx(478) + " " + tx(366)});
    EXPECT_NEAR(p.z.Fradmax, 91.0874, 0.0005);

    // A dirty trolley rail: fft = 0.89203 · 0.95 = 0.84743.
    Radprojekt q;
    q.ändern(q.akt() / "Katzrad", 7, "1");
    EXPECT_TRUE(text(q.drucken(), "fft = 0.847"));
}

TEST(Radermuedung, ThreeTrolleysTakeTheirOwnSc) {
    Radprojekt p;
    auto k = bericht::test::zeilen(project::test::lies(p.akt() / "Krandaten"));
    k.at(9) = "\"ZK 20t\"", k.at(12) = "\"ZK 20t\"";
    project::test::schreibe(p.akt() / "Krandaten", bericht::test::zeilentext(k));
    p.smc({0.5f, 0.5f, 0.25f, 0.4f, 0.2f, 0.1f, 0.05f});
    for (std::size_t t = 1; t < 3; ++t) p.d.katzmasse[t] = 3800, p.d.lastwert[t] = 20000;
    auto& r = p.drucken();
    const auto texte = r.texts();
    for (const char* s : {"sc =  0.2      (Sc)", "sc =  0.1      (Sc)", "sc =  0.05      (Sc)"})
        EXPECT_TRUE(text(r, s)) << s;
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "sc =  0.4      (Sc)"), 3);
    EXPECT_TRUE(text(r, tx(87) + " T3"));
}

TEST(Radermuedung, MissingFilesLeaveOutTheirParts) {
    {
        // Without the wheel page's values each wheel proof says it is not made.
        Radprojekt p;
        fs::remove(p.akt() / "KranradSmc");
        p.z.Fradmax = 100;
        auto& r = p.drucken();
        EXPECT_TRUE(text(r, tx(490) + tx(489)));
        EXPECT_FALSE(text(r, tx(202)));
        EXPECT_FALSE(p.z.fehlerliste.empty());
    }
    {
        Radprojekt p;
        fs::remove(p.akt() / "Kranrad");
        auto& r = p.drucken();
        EXPECT_FALSE(text(r, tx(440)));
        EXPECT_TRUE(text(r, tx(478)));
    }
    {
        Radprojekt p;
        fs::remove(p.akt() / "Katzrad");
        p.z.Fradmax = 100;
        auto& r = p.drucken();
        EXPECT_TRUE(text(r, tx(440)));
        EXPECT_FALSE(text(r, tx(478)));
    }
}

// Without the structure part the trolley paths come before the contact values, once and
// without the superposition line.
TEST(Radermuedung, TrolleyPathsOnlyWithoutWeldDetails) {
    for (bool naht : {false, true}) {
        Radprojekt p;
        p.d.nahtdatenvorhanden = naht;
        p.d.wege = project::leseKatzwege(p.akt() / "katzwege");
        ASSERT_TRUE(p.d.wege);
        p.z.Fradmax = 100;
        auto& r = p.drucken();
        const auto texte = r.texts();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), tx(206)), naht ? 0 : 1) << naht;
        EXPECT_FALSE(text(r, tx(207)));
        EXPECT_FALSE(text(r, tx(208)));
        if (!naht) {
            const auto tabelle = std::find(texte.begin(), texte.end(), tx(206));
            const auto grenze = std::find_if(texte.begin(), texte.end(), [](const std::string& s) {
                return s.starts_with(tx(460));
            });
            EXPECT_LT(tabelle, grenze);
        }
    }
}

}  // namespace
}  // namespace torvel::duo::ermuedung
