/*
 * Runs the three chapter functions krandatenausgabe, transportgewichte and funktionalität and
 * compares the pages they print with values worked out by hand. A test builds a Kapiteltest,
 * changes its temporary copies of the project and database files or the state in t.z, then calls
 * drucken, which hands back the recorder holding the texts and strokes with their page positions.
 * Changes therefore have to come before the run that should see them, and t.z and the files keep
 * them for later runs in the same test. Expected masses, deflections and frequencies are computed
 * here from the sample's dimensions, not taken from the chapters. The last test writes real PDF
 * files and reads them back as text.
 */
#include "duo/report/kapitel/tests/Kapiteltest.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <cmath>

#include "core/NumberFormat.h"
#include "duo/files/Katzlesen.h"
#include "duo/report/kapitel/Kapitel.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::duo::bericht::test::zeilen;
using torvel::duo::bericht::test::zeilentext;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

// In kg per mm³, so volumes in mm³ give kg directly: 37800 mm² x 17700 mm x 7.85e-6 = 5252.1 kg.
constexpr double rho = 7.85e-6;

// The text printed right after the n-th text equal to the given one.
std::string danach(const platform::RecorderOutput& r, const std::string& text, int n = 0) {
    const auto t = r.texts();
    // n counts down only on a match, because && reaches n-- last; n = 1 therefore picks the second
    // match. The bound i + 1 < size leaves out the final text, which has no successor.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == text && n-- == 0) return t[i + 1];
    // Empty when there is no such match. gedruckt would then throw from std::stod, so a missing
    // label ends the test instead of comparing as 0.
    return {};
}

// Midspan deflection of a simply supported beam under a point load P [N] at distance a from one
// support, with lengths in mm and EI in N mm². The formula holds for the nearer support only,
// hence d; by symmetry a and L - a give the same result. For a = L / 2 it becomes P L³ / (48 EI).
double mitte(double L, double a, double P, double EI) {
    const double d = std::min(a, L - a);
    return P * d * (3 * L * L - 4 * d * d) / (48 * EI);
}

}  // namespace

TEST(Krandatenausgabe, SampleCraneWithTrolleyEndCarriageAndBuffers) {
    Kapiteltest t("Zweiträger", 1);
    const auto& r = t.drucken(krandatenausgabe);
    const auto* titel = r.findText("Krandaten");
    // ASSERT, not EXPECT: findText gives a null pointer for a text that was not printed, and the
    // next lines dereference it.
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 18, 1e-6);
    const auto* span = r.findText("Spannweite  18000 [mm]");
    ASSERT_TRUE(span);
    EXPECT_NEAR(span->pageY, 85, 1e-6);
    EXPECT_TRUE(r.findText("Tragfähigkeit =  200 [kN]"));
    const auto* radstand = r.findText("Radstand R =      4000 [mm]");
    ASSERT_TRUE(radstand);
    EXPECT_NEAR(radstand->pageX, 110, 1e-6);
    EXPECT_NEAR(radstand->pageY, 85, 1e-6);
    EXPECT_TRUE(r.findText("Höhe Katzschiene über Kranschiene =   120 [mm]"));
    EXPECT_FALSE(r.findText("Anschlussmaß", true));  // R1 = 0
    EXPECT_TRUE(r.findText("ZK 20t (T1)   Fahrtrichtung +Y"));
    EXPECT_TRUE(r.findText("Kopfträger  ZKT2 450x300"));
    EXPECT_TRUE(r.findText("Führung durch Spurkränze"));
    EXPECT_TRUE(r.findText("Puffermaße P1  =  300 ;  P2 = 250 [mm]"));
    EXPECT_FALSE(r.findText("Zusätzliche Einzelmassen"));
    // The sketch is drawn 20 mm lower and 4 mm further right, and the origin restored.
    EXPECT_FALSE(r.opsOf(DrawOp::Kind::Line).empty());
    EXPECT_EQ(t.z.ktanschluss, 0);
}

TEST(Krandatenausgabe, CraneTypesMassesAndPageBreaks) {
    Kapiteltest t("Zweiträger", 4);
    // The record holds one value per line, counted from 0. The single-line edits come first, while
    // the indices still match the file; the mass lists change the line count afterwards.
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[3] = "800";  // R1
    z[4] = "30";   // angle
    // Slot 1 empty, slot 3 the trolley with "- Y"; nine point and two distributed masses.
    z[6] = "\"0\"";
    z[12] = "\"ZK 20t\"";
    z[13] = "#FALSE#";
    z[14] = "#TRUE#";
    std::vector<std::string> massen{"9"};
    for (int i = 1; i <= 9; ++i)
        for (const char* w : {"\"Last\"", "1", "1234.5", "0", "5000", "0"}) massen.push_back(w);
    massen.insert(massen.end(), {"2", "\"Laufsteg\"", "2", "40", "0", "1000", "3000", "0",
                                 "\"Kabel\"", "1", "5", "0", "0", "18000", "100"});
    z.erase(z.begin() + 15, z.begin() + 17);
    z.insert(z.begin() + 15, massen.begin(), massen.end());
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    t.z.KtAsymm = true;
    t.z.radstand1 = 1500;
    auto& r = t.drucken(krandatenausgabe);
    EXPECT_TRUE(r.findText("Radstand R1 =     800 [mm]"));
    EXPECT_TRUE(r.findText("Anschlussmaß R1 =     1500 [mm]"));
    EXPECT_TRUE(r.findText("α"));
    EXPECT_TRUE(r.findText("  =  30 [grd]"));
    EXPECT_TRUE(r.findText("ZK 20t (T3)   Fahrtrichtung -Y"));
    EXPECT_TRUE(r.findText("Höhe H = 0 [mm]"));
    const auto* mp1 = r.findText("Mp1: Last");
    ASSERT_TRUE(mp1);
    EXPECT_TRUE(r.findText("Mu2: Kabel"));
    // Mass right-aligned at 29 mm of the body (20 mm from the paper's edge).
    const auto* masse = r.findText("1234.5");
    ASSERT_TRUE(masse);
    // TextWidth measures in the recorder's current font, so the font of the mass column is set
    // first; otherwise the right edge, start plus width = 49 mm, would be computed with whatever
    // font the chapter used last.
    r.setFontName("Times New Roman");
    r.setFontSize(14);
    EXPECT_NEAR(masse->pageX + r.TextWidth("1234.5"), 20 + 29, 1e-6);
    EXPECT_GE(r.pageCount(), 2);
    // A record that would start below 258 mm starts on the next page.
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.text.rfind("Mp", 0) == 0 || op.text.rfind("Mu", 0) == 0) {
            EXPECT_LE(op.pageY, 258 + 10) << op.text;
        }

    // Crane type 3: an empty line between span and capacity, S1 and S2 side by side.
    t.z.krantyp = core::Krantyp::zweiträgerHängekran;
    const auto& h = t.drucken(krandatenausgabe);
    // The same record lines change their meaning with the crane type: 800 and 30, printed above as
    // wheelbase and angle, are now the cantilevers S1 and S2, and the α disappears.
    const auto* s1 = h.findText("Kragarm S1 =     800 [mm]");
    const auto* s2 = h.findText("Kragarm S2 =      30 [mm]");
    ASSERT_TRUE(s1 && s2);
    EXPECT_NEAR(s1->pageY, s2->pageY, 1e-6);
    EXPECT_FALSE(h.findText("α"));
    EXPECT_GT(h.findText("Tragfähigkeit =  200 [kN]")->pageY,
              h.findText("Spannweite  18000 [mm]")->pageY + 10);
    // Capacity and span come from the base data, whose flags give type 1; the chapter keeps 3.
    EXPECT_EQ(t.z.krantyp, core::Krantyp::zweiträgerHängekran);
}

TEST(Krandatenausgabe, WithoutCraneDataOnlyTheHeadBlock) {
    Kapiteltest t("Zweiträger", 1);
    // Deletes the fixture's copy, not the sample data. The file stays away for the second run
    // below, which then lacks the base data too.
    fs::remove(t.akt() / "Krandaten");
    const auto& r = t.drucken(krandatenausgabe);
    EXPECT_TRUE(r.findText("Spannweite  18000 [mm]"));
    EXPECT_FALSE(r.findText("Katzen"));
    EXPECT_TRUE(r.opsOf(DrawOp::Kind::Line).size() <= 2);  // the footer only
    // Without base data message 100 names the file; the chapter still prints its head.
    fs::remove(t.akt() / "Basisdaten");
    t.drucken(krandatenausgabe);
    EXPECT_TRUE(t.dialoge.wasShown("Die Basisdaten fehlen:"));
}

TEST(Transportgewichte, SampleRowsAndTotalAgainstAHandSum) {
    Kapiteltest t("Zweiträger", 1);
    const auto& r = t.drucken(transportgewichte);
    // Girder: A 37800 over 18000 - 300, diaphragms 10 x 450 x 1200 every 2500 mm.
    // Connection plates at both girder ends: (B + 2 dw) x H x T = (260 + 2 x 37) x 300 x 20.
    const double platte = (260 + 2 * 37) * 300 * 20 * rho;
    // Profile, diaphragms and two plates: 5252.1 + 305.2 + 31.5 = 5588.8 kg. The diaphragm number
    // stays fractional, 18000 / 2500 = 7.2, and uses the full span although the profile is 300 mm
    // shorter.
    const double träger =
        37800 * 17700 * rho + 1200 * 450 * 10 * (18000 / 2500.0) * rho + 2 * platte;
    // Fixed parts 300 kg plus the profile 745.3 kg = 1045.3 kg for one end carriage.
    const double kopfträger = 2 * (120 + 30) + 4700 * 20200 * rho;
    const double antriebe = 2 * 250, puffer = 4 * 10 + 2 * 5;
    // Each girder and end carriage counts twice, drives and buffers already cover the whole crane:
    // 11177.6 + 500 + 50 + 2090.6 + 3800 + 200 = 17818.1 kg.
    const double gesamt = 2 * träger + antriebe + puffer + 2 * kopfträger + 3800 + 200;
    const struct {
        std::string zeile;
        double masse;
    } zeilen[] = {
        {"Hauptträger 1", träger}, {"Hauptträger 2", träger},        {"Fahrantriebe", antriebe},
        {"Puffer", puffer},        {"Kopfträger 1", kopfträger},     {"Kopfträger 2", kopfträger},
        {"Katze: 1", 3800},        {"Lastaufn.mittel Katze 1", 200}, {"Gesamtmasse Kran", gesamt}};
    for (std::size_t k = 0; k < std::size(zeilen); ++k) {
        const auto* op = r.findText(zeilen[k].zeile);
        ASSERT_TRUE(op) << zeilen[k].zeile;
        // Rows follow each other without gaps in the order of the table above, 8 mm apart: the
        // first at 34 mm, the total at 98 mm. An extra or missing row shifts all those after it.
        EXPECT_NEAR(op->pageY, 26 + 8.0 * (k + 1), 1e-6) << zeilen[k].zeile;
        // Masses are printed to 0.1 kg, so rounding alone may differ by 0.05.
        EXPECT_NEAR(gedruckt(danach(r, zeilen[k].zeile)), zeilen[k].masse, 0.051)
            << zeilen[k].zeile;
    }
    // Sizes in m: girder length, width and height with its rail; end carriage and trolley.
    EXPECT_EQ(danach(r, "Hauptträger 1", 1), "");
    const auto texte = r.texts();
    // Here n counts texts after the first match, whereas in danach it counts matches: 1 is the
    // mass, 2 to 4 are length, width and height.
    const auto nach = [&texte](const std::string& z, int n) {
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (texte[i] == z) return texte[i + static_cast<std::size_t>(n)];
        return std::string();
    };
    EXPECT_EQ(nach("Hauptträger 1", 2), "17.70");
    EXPECT_EQ(nach("Hauptträger 1", 3), "0.50");
    EXPECT_EQ(nach("Hauptträger 1", 4), "1.29");
    EXPECT_EQ(nach("Kopfträger 1", 2), "4.70");
    EXPECT_EQ(nach("Kopfträger 1", 3), "0.30");
    EXPECT_EQ(nach("Kopfträger 1", 4), "0.53");
    EXPECT_EQ(nach("Katze: 1", 2), "2.90");
    EXPECT_EQ(nach("Katze: 1", 3), "2.05");
    // The frame: 10 rows with the head, 8 mm each.
    const auto kästen = r.opsOf(DrawOp::Kind::Box);
    ASSERT_FALSE(kästen.empty());
    EXPECT_NEAR(kästen[0].pageY2, 25 + 80, 1e-6);
}

TEST(Transportgewichte, GuideRollersConnectionBAndMissingFlags) {
    Kapiteltest t("Zweiträger", 1);
    // Guide rollers on end carriage 2; a point mass on girder 2, one on no girder.
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[15] = "2";
    // Six lines per point mass, matching the count 2 set above. The second line of each names the
    // girder, and 3 is neither of the two.
    z.insert(z.begin() + 16,
             {"\"A\"", "2", "500", "0", "0", "0", "\"B\"", "3", "700", "0", "0", "0"});
    z[30] = "#FALSE#";
    z[32] = "#TRUE#";
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    // Connection option B: the girder over the whole span.
    auto kt = zeilen(lies(t.db() / "ZKopftr2" / "ZKT2 450x300"));
    kt[16] = "#FALSE#";
    kt[17] = "#TRUE#";
    schreibe(t.db() / "ZKopftr2" / "ZKT2 450x300", zeilentext(kt));
    const auto& r = t.drucken(transportgewichte);
    // Option B has neither the 300 mm deduction nor the connection plates: 5341.1 + 305.2 = 5646.3
    // kg.
    const double träger = 37800 * 18000 * rho + 1200 * 450 * 10 * (18000 / 2500.0) * rho;
    const double kopfträger = 2 * (120 + 30) + 4700 * 20200 * rho;
    EXPECT_NEAR(gedruckt(danach(r, "Hauptträger 1")), träger, 0.051);
    EXPECT_FALSE(r.findText("Zusatzmassen Träger 1"));
    EXPECT_NEAR(gedruckt(danach(r, "Zusatzmassen Träger 2")), 500, 0.051);
    EXPECT_NEAR(gedruckt(danach(r, "Kopfträger 1")), kopfträger, 0.051);
    EXPECT_NEAR(gedruckt(danach(r, "Kopfträger 2")), kopfträger + 2 * 35, 0.051);
    // The 700 kg on girder 3 appear in no girder row and must not enter the total either. 550 is
    // drives plus buffers, 4000 trolley plus load attachment, and 2 x 35 the guide rollers of end
    // carriage 2.
    EXPECT_NEAR(gedruckt(danach(r, "Gesamtmasse Kran")),
                2 * träger + 500 + 550 + 2 * (kopfträger + 35) + 4000, 0.051);

    // The fixture sets all status entries to true; with entry 1 cleared the chapter prints no
    // table.
    t.z.statusvektor[1] = false;
    EXPECT_TRUE(t.drucken(transportgewichte).texts().size() <= 3);  // the footer only
}

TEST(Funktionalitaet, SampleGirdersAgainstTheBeamFormulas) {
    Kapiteltest t("Zweiträger", 1);
    const auto& r = t.drucken(funktionalität);
    // Independent computation: A 37800, Iy, Iz of the file, diaphragms 450 x 1200 x 10 every
    // 2500, the trolley's wheel positions and loads as the trolley reader places them.
    const double L = 18000, EI = 206100 * 0.96912957e10, Iz = 0.13562949e10;
    // The diaphragms are spread evenly over their spacing: 5400000 mm³ / 2500 mm = 2160 mm², added
    // to the 37800 mm² of the profile. That gives about 3.08 N/mm and a dead-load deflection w0 of
    // about 2.1 mm.
    const double q = (450 * 1200 * 10 / 2500.0 + 37800) * rho * 9.81;
    const double w0 = 5 * q * std::pow(L, 4) / (384 * EI);
    project::Massensummen summen;
    const auto k =
        duo::katzlesen(duo::Datenbankordner(t.db()),
                       {core::Krantyp::zweiträger, {"ZK 20t"}, {1}, 18000, 300, "300.250"}, summen,
                       *duo::laufdateien(t.z));
    ASSERT_TRUE(k);
    const auto& kw = k->katzen[0];
    const double lam = kw.katzlam / (kw.katzlam + kw.lastwert);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        // Wheel load of row j in column p, with the lam share shifted between the row groups: s is
        // the mean of rows b + 4 and b + 8 times lam, added to rows 1 to 4 and taken off rows 5 to
        // 12. The modulo maps a row to its wheel in the first group, so j = 11 gives b = 3 and
        // uses rows 7 and 11.
        const auto W = [&](std::size_t j, std::size_t p) {
            const std::size_t b = (j - 1) % 4 + 1;
            const double s = (kw.radlast[b + 8][p] + kw.radlast[b + 4][p]) / 2 * lam;
            return kw.radlast[j][p] + (j <= 4 ? s : -s);
        };
        double S1 = 0, S2 = 0, S3 = 0;
        // Girder 1 starts at row 5, girder 2 at row 7. The alternative pair four rows further on,
        // 9 or 11, is taken only if its sum in column 3 is larger.
        std::size_t h = 2 * (i - 1) + 5;
        if (W(h + 4, 3) + W(h + 5, 3) > W(h, 3) + W(h + 1, 3)) h += 4;
        for (std::size_t v = 1; v <= 2; ++v) {
            const std::size_t j = 2 * (i - 1) + v;
            // Both wheels on the girder add up, the factor 1000 turning kN into N. S1 uses the
            // trolley position of column 1, S2 and S3 that of column 3.
            S1 += mitte(L, kw.radort[v][1], W(j, 1) * 1000, EI);
            S2 += mitte(L, kw.radort[v][3], W(j, 3) * 1000, EI);
            S3 += mitte(L, kw.radort[v][3], W(h + v - 1, 3) * 1000, EI);
        }
        // Rounded to 0.1 mm before S3 is added, since the expected f3 and the ratio below build on
        // the rounded value: 4.26 becomes 4.3. With the unrounded sum f3 could be off by up to
        // 0.05 mm.
        const double f2 = std::nearbyint(10 * (w0 + S2)) / 10;
        // Turns the deflection back into the girder's mass: 49.05 is 5 x 9.81, so this equals q L
        // / g, about 5646 kg.
        const double meq = w0 * 384 * EI / (L * L * L * 49.05);
        // Masses at midspan that would cause the same deflections S2 and S3.
        const double mt = S2 * 48 * EI / (L * L * L * 9.81), mp = S3 * 48 * EI / (L * L * L * 9.81);
        // Root of stiffness over mass, divided by 2 pi. The stiffness is 48 EI / L³; the further
        // factor 1000 is needed because N/mm over kg gives 1000 / s².
        const double fv = std::sqrt(48000 * EI / ((mt + mp + 0.4857 * meq) * L * L * L)) / 6.283184;
        // Held at zero so that a light trolley share cannot subtract from the girder's mass in the
        // root below.
        const double mh = std::max(0.0, mt - kw.katzlam / 2);
        const double fh =
            std::sqrt(25762500.0 * Iz * 1000 / (L * L * L * (0.43 * meq + mh))) / 6.283184;
        // Printed to 0.1 mm and 0.01 Hz: half a digit plus single precision.
        const int n = i - 1;
        // Both girders print the same labels, so the n-th match belongs to girder n + 1. The
        // labels must agree to the blank, as danach compares whole texts.
        EXPECT_NEAR(gedruckt(danach(r, " f0 = ", n)), w0, 0.051);
        EXPECT_NEAR(gedruckt(danach(r, " f1 = ", n)), w0 + S1, 0.051);
        EXPECT_NEAR(gedruckt(danach(r, " f2 = ", n)), f2, 0.051);
        EXPECT_NEAR(gedruckt(danach(r, " f3 =  ", n)), f2 + S3, 0.051);
        EXPECT_NEAR(gedruckt(danach(r, " f4 = ", n)), std::nearbyint(10 * S3) / 10, 0.051);
        EXPECT_NEAR(gedruckt(danach(r, " fv =", n)), fv, 0.0051);
        EXPECT_NEAR(gedruckt(danach(r, " fh =", n)), fh, 0.0051);
        EXPECT_EQ(danach(r, " f3 =  ", n).substr(danach(r, " f3 =  ", n).size() - 5), " [mm]");
        // Ratio L / f3 without blanks or separators.
        const std::string verhältnis =
            "( 1/" + std::to_string(static_cast<long long>(std::floor(L / (f2 + S3)))) + " )";
        // The ratio is rounded down: a deflection of 12.5 mm would give 18000 / 12.5 = 1440 and
        // the text ( 1/1440 ).
        EXPECT_TRUE(r.findText(verhältnis)) << verhältnis;
    }
    EXPECT_TRUE(r.findText("Hauptträger 1"));
    EXPECT_TRUE(r.findText("Hauptträger 2"));
    // 18 m span, set A: limits 2.4 and 1.8 Hz.
    EXPECT_NE(danach(r, " fv =").find(" > 2.40 [Hz] "), std::string::npos);
    EXPECT_NE(danach(r, " fh =").find(" > 1.80 [Hz] "), std::string::npos);
    EXPECT_TRUE(t.z.fehlerliste.empty());
}

TEST(Funktionalitaet, FrequenciesBelowTheirLimitsAreFailures) {
    Kapiteltest t("Zweiträger", 1);
    auto z = zeilen(lies(t.akt() / "Girder"));
    // A girder far too soft: Iy and Iz a hundredth.
    z[41] = "0.96912957E+08";
    z[42] = "0.13562949E+08";
    // Deflections grow a hundredfold, but the masses derived from them stay the same because EI
    // cancels; the frequencies fall to a tenth.
    schreibe(t.akt() / "Girder", zeilentext(z));
    const auto& r = t.drucken(funktionalität);
    int rot = 0;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text))
        if (op.text == "Nachweis nicht erfüllt!") {
            EXPECT_EQ(op.color, 255);
            ++rot;
        }
    // Two frequencies on each of two girders.
    EXPECT_EQ(rot, 4);
    // fv failed on both girders: two equal entries; fh adds none after an fv failure.
    EXPECT_EQ(t.z.fehlerliste, (std::vector<std::string>{"Funktionalität", "Funktionalität"}));
    EXPECT_TRUE(t.z.fehlervermerkt);
}

TEST(Funktionalitaet, MissingDataGivesMessage21AfterTheTitle) {
    const struct {
        const char* fall;
        const char* projekt;
        int16_t krantyp;
        // A plain function pointer, which works because the lambdas capture nothing. They only
        // name the file; the loop removes it.
        fs::path (*entfernen)(const Kapiteltest&);
    } fälle[] = {
        {"no Girder", "Zweiträger", 1, [](const Kapiteltest& t) { return t.akt() / "Girder"; }},
        {"no crane data", "Zweiträger", 1,
         [](const Kapiteltest& t) { return t.akt() / "Krandaten"; }},
        {"no trolley record", "Zweiträger", 1,
         [](const Kapiteltest& t) { return t.db() / "ZKatze" / "ZK 20t"; }},
        {"no end carriage", "Zweiträger", 1,
         [](const Kapiteltest& t) { return t.db() / "ZKopftr2" / "ZKT2 450x300"; }},
        // A suspension crane without its end-carriage record is told so as well.
        {"no suspension end carriage", "HängeZ", 3,
         [](const Kapiteltest& t) { return t.db() / "HKopftr" / "HK Kasten 300x250"; }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        // A new fixture for each case, so that exactly one file is missing at a time.
        Kapiteltest t(f.projekt, f.krantyp);
        fs::remove(f.entfernen(t));
        const auto& r = t.drucken(funktionalität);
        EXPECT_TRUE(r.findText("Funktionalität"));
        // The chapter has to stop before the first girder, not print a part of the results.
        EXPECT_FALSE(r.findText("Hauptträger 1"));
        EXPECT_TRUE(t.dialoge.wasShown("Die Angaben sind unvollständig"));
    }
}

TEST(Kapitel, PdfOfEachChapterReadsBack) {
    Kapiteltest t("Zweiträger", 1);
    const fs::path ziel = fs::path(TORVEL_BUILD_DIR) / "kapitel-pdf";
    fs::create_directories(ziel);
    const struct {
        const char* name;
        void (*kapitel)(duo::Berichtszustand&);
        const char* text;
    } fälle[] = {{"krandaten", krandatenausgabe, "Radstand R = 4000 [mm]"},
                 {"transport", transportgewichte, "Gesamtmasse Kran"},
                 {"funktionalitaet", funktionalität, "Vertikale Eigenfrequenz"}};
    for (const auto& f : fälle) {
        const fs::path pdf = ziel / (std::string(f.name) + ".pdf");
        // The folder lies in the build directory and outlives the test, so an old PDF would
        // satisfy the check for existence even if this run wrote nothing.
        fs::remove(pdf);
        t.pdf(f.kapitel, pdf);
        ASSERT_TRUE(fs::exists(pdf)) << f.name;
        QProcess leser;
        // The dash sends the text to standard output. pdftotext has to be on the search path; if
        // it cannot start, waitForFinished returns false and the test fails there.
        leser.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
        ASSERT_TRUE(leser.waitForFinished(20000));
        std::string text = leser.readAllStandardOutput().toStdString();
        std::string ohneblanks;
        // Keeps the first blank of each run, so the padded "R =      4000" is found as "R = 4000"
        // however many blanks the extraction yields.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == ' ' && i > 0 && text[i - 1] == ' ')) ohneblanks += text[i];
        EXPECT_NE(ohneblanks.find(f.text), std::string::npos) << f.name << "\n" << text;
    }
}
