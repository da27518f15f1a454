// The design contact forces of crane wheel and guide roller from the sample project's files,
// changed line by line, against the contact formula worked by hand:
// F = f1·f2·(1 − 0.3²)·b·Dw·π·(7·HBW)²/1.1/210000/1000, the smaller of wheel and rail.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/statik/Kranradstatik.h"
#include "duo/report/statik/tests/Kranradprojekt.h"

namespace torvel::duo::statik {
namespace {

namespace fs = std::filesystem;
using bericht::test::Kapiteltest;

struct Kranradprojekt : test::Kranradprojekt {
    Kranradwiderstand lesen(float FRdFR = 7) {
        Kranradwiderstand w;
        w.FRdFR = FRdFR;
        w.anzahlFR = 5;
        kranradwiderstandlesen(z, w, 0);
        return w;
    }
};

// Line contact, r3 5, W 60, HBW 300/250, class 2 on a rigid rail: b = 55 − 2·5 = 45,
// f1 0.85 (5/60 ≤ 0.1), f2 0.85: wheel 0.7225·0.91·45·400·π·2100²/1.1/210000/1000 = 709.79,
// rail with 1750² = 492.91.
TEST(Kranradwiderstand, LineAndPointContact) {
    {
        Kranradprojekt p;
        p.kranrad(4, "5"), p.kranrad(5, "60"), p.kranrad(9, "250");
        const Kranradwiderstand w = p.lesen();
        EXPECT_NEAR(w.FRdRad, 492.9078, 0.001);
        EXPECT_EQ(w.FRdFR, 0);  // wheel flanges
        EXPECT_EQ(w.anzahlFR, 1);
        EXPECT_FALSE(kranradlesen(p.z));
    }
    {
        // Point contact, B 60, r3w 10: b = min(45, 60 − 20) = 40, f1 = f2 = 1:
        // rail 0.91·40·400·π·1750²/1.1/210000/1000 = 606.42.
        Kranradprojekt p;
        p.kranrad(3, "1"), p.kranrad(4, "5"), p.kranrad(5, "60"), p.kranrad(7, "10");
        p.kranrad(9, "250");
        EXPECT_NEAR(p.lesen().FRdRad, 606.4225, 0.001);
    }
}

// Guide rollers: HBW 300, Dw 125, b 40, W 50, two steel rollers; f1 from r3 5 of the wheel
// block over W 50 = 0.1: 0.85, f2 the wheel's 0.85: rail 0.7225·0.91·40·125·π·1750²/1.1
// /210000/1000 = 136.92.
TEST(Kranradwiderstand, GuideRollers) {
    Kranradprojekt p;
    p.kranrad(4, "5"), p.kranrad(5, "60"), p.kranrad(9, "250");
    p.führungsrollen();
    const Kranradwiderstand w = p.lesen();
    EXPECT_NEAR(w.FRdFR, 136.9188, 0.001);
    EXPECT_EQ(w.anzahlFR, 2);
    EXPECT_NEAR(w.FRdRad, 492.9078, 0.001);
    EXPECT_TRUE(kranradlesen(p.z));
}

TEST(Kranradwiderstand, MissingOrBrokenFile) {
    Kranradprojekt p;
    fs::remove(p.akt() / "Kranrad");
    const Kranradwiderstand w = p.lesen(7);
    EXPECT_EQ(w.FRdRad, 0);
    EXPECT_EQ(w.FRdFR, 7);  // left as it was
    EXPECT_EQ(w.anzahlFR, 1);
    EXPECT_FALSE(kranradlesen(p.z));
    // A wheel block cut short gives no contact force to prove against.
    Kranradprojekt q;
    auto z = bericht::test::zeilen(project::test::lies(q.akt() / "Kranrad"));
    z.resize(9);
    project::test::schreibe(q.akt() / "Kranrad", bericht::test::zeilentext(z));
    EXPECT_EQ(q.lesen().FRdRad, 0);
}

// Compute-only mode on the sample with empty frame tables: only the runway loads count,
// Fradmax = γn · the largest of dead weight (columns 0 + 1, end carriage 2: 0 + 8) plus the
// larger trolley position; nothing is printed and no failure is listed.
TEST(Kranradstatik, ComputeOnlyKeepsTheDesignWheelForce) {
    Kranradprojekt p;
    bool ok = true;
    Kranbahnwerte kb;
    Kranbahnlasten(p.z, ok, 2, kb);
    ASSERT_TRUE(ok);
    float erwartet = 0;
    for (std::size_t w = 1; w <= 4; ++w) {
        const auto& r = kb.radlast[w];
        const bool ende1 = w <= 2;
        const float F = r[0] + r[ende1 ? 1 : 8] + std::max(r[ende1 ? 2 : 9], r[ende1 ? 3 : 10]);
        erwartet = std::max(erwartet, F);
    }
    ASSERT_GT(erwartet, 0);
    auto T1 = std::make_unique<rahmen::Trägertafel>();
    auto T2 = std::make_unique<rahmen::Kragarmtafel>();
    Kranradstatikeingaben e;
    e.kranradmodus = 1;
    e.T1 = T1.get(), e.T2 = T2.get();
    e.span = 18000;
    e.radstand = kb.radstand;
    e.risikowert = 1.1f;
    p.z.Frollenmax = 3;
    const auto& r = p.drucken([&](Berichtszustand& z) { Kranradstatik(z, e); });
    EXPECT_NEAR(p.z.Fradmax, 1.1 * erwartet, 1e-3);
    EXPECT_EQ(p.z.Frollenmax, 3);  // no guide rollers: kept
    EXPECT_FALSE(r.findText(common::drucktext(440)));
    EXPECT_TRUE(p.z.fehlerliste.empty());
    // Printing mode: the proof's heading and a passing crane wheel.
    e.kranradmodus = 0;
    const auto& d = p.drucken([&](Berichtszustand& z) { Kranradstatik(z, e); });
    EXPECT_TRUE(d.findText(common::drucktext(440)));
    EXPECT_TRUE(p.z.fehlerliste.empty());
    // Without Kranrad the maxima stay; printing, the heading is followed by a red "not
    // proved" line that enters the failure list, computing only prints and lists nothing.
    fs::remove(p.akt() / "Kranrad");
    p.z.Fradmax = 5;
    const auto& n = p.drucken([&](Berichtszustand& z) { Kranradstatik(z, e); });
    EXPECT_EQ(p.z.Fradmax, 5);
    const std::string nicht = "nicht nachgewiesen: " + common::drucktext(495);
    ASSERT_TRUE(n.findText(common::drucktext(440)));
    const platform::DrawOp* zeile = n.findText(nicht);
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->color, platform::vbRed);
    EXPECT_GT(zeile->y, n.findText(common::drucktext(440))->y);
    EXPECT_FALSE(n.findText(common::drucktext(457)));
    EXPECT_EQ(p.z.fehlerliste, std::vector<std::string>{common::drucktext(440) + " " + nicht});
    p.z.fehlerliste.clear();
    e.kranradmodus = 1;
    const auto& still = p.drucken([&](Berichtszustand& z) { Kranradstatik(z, e); });
    EXPECT_FALSE(still.findText(common::drucktext(440)));
    EXPECT_TRUE(p.z.fehlerliste.empty());
}

// The sample with guide rollers as a PDF: headings, groups and the proof lines as text.
TEST(Kranradstatik, SampleAsPdf) {
    Kranradprojekt p;
    p.führungsrollen();
    bool ok = true;
    Kranbahnwerte kb;
    Kranbahnlasten(p.z, ok, 2, kb);
    auto T1 = std::make_unique<rahmen::Trägertafel>();
    auto T2 = std::make_unique<rahmen::Kragarmtafel>();
    Kranradstatikeingaben e;
    e.T1 = T1.get(), e.T2 = T2.get();
    e.span = 18000, e.radstand = kb.radstand;
    e.fi2 = {1.2f, 0, 0};
    e.hallenbetrieb = false;
    const fs::path pdf = p.ordner.path() / "kranrad.pdf";
    p.pdf([&](Berichtszustand& z) { Kranradstatik(z, e); }, pdf);
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString s = QString::fromUtf8(text.readAllStandardOutput());
    for (int n : {440, 457, 46, 47, 65, 67, 166})
        EXPECT_TRUE(s.contains(QString::fromStdString(common::drucktext(n)))) << n;
    // No masses given: the dynamic test load keeps the acceleration, no NaN.
    EXPECT_FALSE(s.contains(
        QRegularExpression("\\b(inf|nan)\\b", QRegularExpression::CaseInsensitiveOption)));
    EXPECT_TRUE(s.contains("C3 " + QString::fromStdString(common::drucktext(69))));
    if (const char* ziel = std::getenv("KRANRADSTATIK_PNG"))
        QProcess::execute("pdftoppm", {"-png", "-r", "70", QString::fromStdString(pdf.string()),
                                       QString::fromUtf8(ziel)});
}

// Suspension crane, point contact: b is the running width of the file (60), f1 = f2 = 1,
// Dw 200 of the end carriage: rail 0.91·60·200·π·1750²/1.1/210000/1000 = 454.82. Guide
// rollers on point contact (code 5), HBW 280, Dw 100, b 30, W 40: with an end carriage of
// type 2 or more f1 = f2 = 1, rail 0.91·30·100·π·1750²/1.1/210000/1000 = 113.70; below
// type 2 f1 from the roller's r3 4 over W 40 = 0.1: 0.85, so 96.65.
TEST(Kranradwiderstand, SuspensionCranePointContactAndGuideRollers) {
    Kapiteltest p("HängeZ", 3);
    auto k = bericht::test::zeilen(project::test::lies(p.akt() / "Krandaten"));
    for (std::size_t i = 0; i + 2 < k.size(); ++i)
        if (k[i] == "\"HK Kasten 300x250\"") k[i + 1] = "#FALSE#", k[i + 2] = "#TRUE#";
    project::test::schreibe(p.akt() / "Krandaten", bericht::test::zeilentext(k));
    project::test::schreibe(
        p.akt() / "Kranrad",
        bericht::test::zeilentext(
            {"Torvel", "17.12.2026", "1",  "60", "6",  "50", "200", "10",   "300", "250", "2",
             "0",      "1",          "0",  "0",  "-1", "-1", "C45", "S235", "",    "",    "280",
             "100",    "30",         "40", "2",  "3",  "-1", "C45", "5",    "4",   "50",  "2"}));
    struct Fall {
        int16_t hkttyp;
        double FRdFR;
    };
    for (const Fall f : {Fall{3, 113.7042}, Fall{1, 0.85 * 113.7042}}) {
        Kranradwiderstand w;
        kranradwiderstandlesen(p.z, w, f.hkttyp);
        EXPECT_NEAR(w.FRdRad, 454.8168, 0.001);
        EXPECT_NEAR(w.FRdFR, f.FRdFR, 0.001) << f.hkttyp;
        EXPECT_EQ(w.anzahlFR, 2);
    }
    EXPECT_TRUE(kranradlesen(p.z));
}

// Suspension crane, line contact on the girder's flange: the wheel's edge r3w 10 over W 50
// = 0.2 gives f1 = (0.15·0.2 + 0.58)/0.7 = 0.87143 (the rail head's r3 6 would give 0.12:
// 0.85429); class 2 on a rigid bedding f2 = 0.85; b the running width 60, Dw 200 of the end
// carriage, the rail (HBW 260) governs the wheel (300):
// FRd,s = 0.87143·0.85·0.91·60·200·π·1820²/1.1/210000/1000 = 364.380 kN (357.21 with r3).
// The wheel chapter prints the same.
TEST(Kranradwiderstand, SuspensionCraneLineContactTakesTheWheelsEdgeRadius) {
    Kapiteltest p("HängeZ", 3);
    project::test::schreibe(
        p.akt() / "Kranrad",
        bericht::test::zeilentext({"Torvel", "17.12.2026", "0",   "60",  "6",    "50", "",
                                   "10",     "300",        "260", "2",   "0",    "1",  "0",
                                   "0",      "-1",         "-1",  "C45", "S235", "",   ""}));
    const double f1 = (0.15 * 0.2 + 0.58) / 0.7;
    const double FRd = f1 * 0.85 * 0.91 * 60 * 200 * 3.141592 * 1820.0 * 1820 / 1.1 / 210000 / 1000;
    EXPECT_NEAR(FRd, 364.380, 0.001);
    Kranradwiderstand w;
    kranradwiderstandlesen(p.z, w, 0);
    EXPECT_NEAR(w.FRdRad, FRd, 0.01);
    const platform::RecorderOutput& r =
        p.drucken([](Berichtszustand& b) { bericht::kranradkontaktausgabe(b); });
    const platform::DrawOp* zeile = r.findText(common::drucktext(455), true);
    ASSERT_NE(zeile, nullptr);
    EXPECT_NE(zeile->text.find("364.38"), std::string::npos) << zeile->text;
}

}  // namespace
}  // namespace torvel::duo::statik
