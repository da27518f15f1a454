// The runway loads of a single-girder crane: a crane with underslung trolley worked by hand,
// the angle-trolley and suspension cranes, the frame correction, the compute-only modes and
// every missing input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/files/Antriebsdatei.h"
#include "project/tests/Dateitext.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "solo/report/kranbahn/KranbahnlastenEC.h"
#include "solo/tests/Kranprojektordner.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo::test {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// The worked crane (type 0): span 12 000, wheel base R 2 500, rail head 50, mu0 0.2; girder
// code 102 with A 20 000 mm² and It 2e9 mm⁴; box end carriage "KT" 250 wide, connection A,
// Iy 1e8 mm⁴; one trolley "T1" (+Y) with S1 = S2 = 125; a cabin of 1 000 kg at x 500,
// y 3 000; wheel flanges with a clearance of 10 mm.
struct Bahnprojekt {
    fs::path wurzel;
    fs::path pathakt = wurzel / "EPROJEKTE" / "p";
    Datenbankpfade db{wurzel / "DATENBANK"};
    core::Krantyp krantyp;

    explicit Bahnprojekt(const fs::path& w, int16_t typ = 0)
        : wurzel(w), krantyp(core::einträgerkrantyp(typ)) {
        fs::create_directories(pathakt);
        fs::create_directories(db.pathdbkt);
        fs::create_directories(db.pathdbek);
        fs::create_directories(db.pathdbwk);
        fs::create_directories(db.pathdbhkt);
        fs::create_directories(wurzel / "TEXTE");
        fs::copy_file(daten / "TEXTE" / "ASchiene", wurzel / "TEXTE" / "ASchiene");
        basisdaten(12000);
        krandaten();
        girder102();
        kopftr();
        katze("T1", {"400", "1200", "400", "1000", "800", "900"}, {"3", "2", "10", "8", "7", "11"});
        antriebe();
    }
    // The request with the project's files as they are now, read once as a page reads them.
    Kranbahnauftrag auftrag() const {
        return {
            pathakt, wurzel / "TEXTE", db, krantyp, 0, laufdateien(nullptr, pathakt, db, krantyp)};
    }
    void basisdaten(float span) {
        const std::string b = lies(daten / "EPROJEKTE" / "sample" / "Basisdaten");
        schreibe(pathakt / "Basisdaten", mitZeilen(b, 7, {std::to_string(static_cast<int>(span))}));
        schreibe(pathakt / "Basisdaten",
                 mitZeilen(lies(pathakt / "Basisdaten"), 14, {"50", "0.2"}));
    }
    // Lines 3 to 5, the trolley slot 0 and its direction, the cabin, the end-carriage name, the
    // guide flags, R1, "S1.S2" and the last two lines.
    void krandaten(const std::string& kt = "KT", const std::string& richtung = "+",
                   const std::string& w3 = "90", const std::string& R1 = "0",
                   const std::string& katze = "T1",
                   std::vector<std::string> führung = {"#TRUE#", "#FALSE#", "#FALSE#"},
                   const std::string& letzte = "0", const std::string& kragarm1 = "") {
        std::vector<std::string> z = {"Test", "17.12.2026", "2500",
                                      kragarm1.empty() ? w3 : kragarm1, "10"};
        z.push_back("\"" + katze + "\"");
        z.push_back(richtung == "+" ? "#TRUE#" : "#FALSE#");
        z.push_back(richtung == "-" ? "#TRUE#" : "#FALSE#");
        for (int i = 0; i < 2; ++i) z.insert(z.end(), {"\"0\"", "#TRUE#", "#FALSE#"});
        z.insert(z.end(), {" 1 ", "\"Kabine\"", "1000", "500", "3000", "0", " 0 "});
        z.push_back("\"" + kt + "\"");
        z.insert(z.end(), führung.begin(), führung.end());
        z.insert(z.end(), {R1, "125.125", "0", letzte});
        schreibe(pathakt / "Krandaten", zeilentext(z));
    }
    void girder102() {
        std::vector<std::string> z = {"102", "\"HEB\"", "500", "\"x\"", "10"};
        for (int i = 0; i < 13; ++i) z.push_back("0");
        z.insert(z.end(), {"20000", "0", "0", "2000000000"});
        schreibe(pathakt / "Girder", zeilentext(z));
    }
    void kopftr() {
        std::string s = lies(quelle / "Kopftr" / "KT 300x200");
        s = mitZeilen(s, 3, {"1", "120", "250", "90", "300", "250"});
        s = mitZeilen(s, 17, {"#TRUE#", "#FALSE#", "45", "12", "18", "-2"});
        s = mitZeilen(s, 30, {"9216", "100000000"});
        schreibe(db.pathdbkt / "KT", s);
    }
    void katze(const std::string& name, const std::vector<std::string>& maße,
               const std::vector<std::string>& lasten, const fs::path& ordner = {}) {
        std::string s = lies(quelle / "EKatze" / "EK 5t");
        s = mitZeilen(s, 3, maße);
        s = mitZeilen(s, 15, {"1000", "100", "5000"});
        s = mitZeilen(s, 22, {"1.2"});
        s = mitZeilen(s, 24, {"0.9"});
        s = mitZeilen(s, 31, {" 0 "});
        s = mitZeilen(s, 33, lasten);
        schreibe((ordner.empty() ? db.pathdbek : ordner) / name, s);
    }
    // Drives at wheels 1.1 and 2.1, no accelerations.
    void antriebe() {
        project::Antriebsdaten a;
        a.bearbeiter = "Test";
        a.datum = "17.12.2026";
        a.anordnung = 1;
        a.wert = {"40", "0",   "0", "8",    "10",  "20",  "0",  "0",    "2",
                  "3",  "12",  "4", "60",   "90",  "0.5", "10", "1.25", "30",
                  "70", "0.5", "5", "1.25", "1.5", "100", "0",  "0",    "70"};
        ASSERT_TRUE(project::antriebsdatenschreiben(pathakt / "Antriebsdaten", a));
    }
};

class Kranbahnlastentest : public Solodruckprobe {
  protected:
    fs::path tmp;
    void SetUp() override {
        Solodruckprobe::SetUp();
        tmp = fs::temp_directory_path() /
              ("kbahn_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(tmp);
    }
    void TearDown() override {
        fs::remove_all(tmp);
        Solodruckprobe::TearDown();
    }
    // The numbers printed right-aligned on the line at y, in print order.
    std::vector<std::string> zeile(double y) const {
        std::vector<std::string> v;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (std::fabs(op.y - y) < 0.01) v.push_back(op.text);
        return v;
    }
};

// By hand (kg until the conversion, kN = kg x 9.81/1000):
//   girder 20 000 x (12 000 - 250) x 7.85e-6 = 1 844.75; G = 1 844.75 + 5 (trolley buffer) =
//   1 849.75, G/4 = 462.4375 a wheel (axis at R/2).
//   cabin 1 000 at y 3 000 (r 0.25), x 500: side 1 750, M1 = -375 000; side 2 250, M2 = -125 000
//   -> 375 - 150 = 225, 525, 75, 175; with G: 687.4375, 987.4375, 537.4375, 637.4375
//   (crane mass 2 849.75) -> 6.743762, 9.686762, 5.272262, 6.253262 kN.
//   Frame: x = 1 250 = R/2, so c1 = 0 and c2 = -(x² - R x + R²/3)/(R EI) = -(R/12)/EI with
//   EI = 206 100 x 1e8 / 1000 = 2.061e10: c2 = -1.010836e-8; GIT = 79 461 x 2e9 / 1000.
//   D1 = 1.4715, D2 = 3.4335, M = 1 250 (D1 - D2) = -2 452.5; X = M c2 / (2 c2 - 12 000/GIT) / R
//   = -0.103591 -> 6.847353, 9.583171, 5.168671, 6.356853.
//   End carriage per wheel 45 + 12 + 9 216 x 7.85 x 3 000 / 1e6 / 2 = 165.5184, buffer 10,
//   drive 100 at wheels 1.1 and 2.1: 275.5184 / 175.5184 kg = 2.702835 / 1.721835 kN.
//   Row 0: 9.550188, 11.305006, 7.871506, 8.078688.
//   Trolley at runway 1: F = 125 + 125 = 250, axles 400 and 1 600 from its end, lambda =
//   100/5 100. Dead (3, 2): side 1 (11 350 x 3 + 10 150 x 2)/12 000 = 4.529167, side 2 0.470833;
//   hoist (10, 8), situation 1 (10 > 7): 16.225 and 1.775.
//   Row 1 = dead + lambda hoist: 4.847304, 0.505637; row 2 = (1 - lambda) hoist: 15.906863,
//   1.740196. Runway 2 mirrored (axles 1 600, 400): dead 0.570833 / 4.429167; hoist situation 2
//   (8 not above 11) with (7, 11): 1.675 / 16.325. Row 3: 0.603676, 4.749265; row 4: 1.642157,
//   16.004902.
//   Row 5 = 0 + own approach, row 6 = 0 + far approach (hoist parts are positive).
//   Drive moments: S = 82.805390, Q1 = 62.363528, Q2 = 57.458528, l1 = 9 037.604,
//   l2 = 8 326.781; /R: 8 (l1 - 6 000)/R = 9.720333, 8 (6 000 - l2)/R = -7.445699,
//   10 (6 000 - l1)/R = -12.150417, 10 (l2 - 6 000)/R = 9.307124, 12 ... = -14.580500, 11.168548.
//   Buffers (xi 0.5, a linear spring K = 60 000/0.09): v = 40 x 0.7/60, e = v²/2 = 0.108889;
//   case 0 E = 3 849.75 e / 2 -> 16.7172 kN, 25.0757 mm; case 2 m2 = 1 000 (12 000 - 1 000)/12 000
//   -> 18.4379 kN, 27.6569 mm; case 3 -> 14.3830 kN; trolley K = 30 000/0.07, v = 20 x 0.7/60,
//   E = 1 000 e -> 4.8305 kN. Drive and brake halved: 4 and 5.
//   Skewing: alpha = 0.001 + 10/2 500 + 0.1 x 50/2 500 = 0.007, f = 0.2 (1 - e^-1.75) =
//   0.165245; direction 1: e = R at wheels 1 and 3, so they carry nothing and wheels 2 and 4
//   f Q: position 1 -5.297625, -1.706078, guide 7.003703; position 2 2.239211, 4.764491,
//   guide -7.003703.
TEST_F(Kranbahnlastentest, KranMitUntergurtkatzeVonHand) {
    Bahnprojekt p(tmp);
    Kranbahnergebnis e;
    bool ok = false;
    const double oben = r->ScaleTop();
    Kranbahnlasten(p.auftrag(), ok, 0, e);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r->ScaleTop(), oben);
    const float soll[5][7] = {
        {},
        {9.550188f, 4.847304f, 15.906863f, 0.603676f, 1.642157f, 30.304355f, 10.153865f},
        {11.305006f, 4.847304f, 15.906863f, 0.603676f, 1.642157f, 32.059173f, 11.908683f},
        {7.871506f, 0.505637f, 1.740196f, 4.749265f, 16.004902f, 28.625673f, 8.377144f},
        {8.078688f, 0.505637f, 1.740196f, 4.749265f, 16.004902f, 28.832855f, 8.584326f}};
    for (int j = 1; j <= 4; ++j)
        for (int c = 0; c <= 6; ++c)
            EXPECT_NEAR(e.radlast[j][c], soll[j][c], 2e-4) << "wheel " << j << " case " << c;
    EXPECT_FLOAT_EQ(e.hakenanfahrmass[1], 1050);
    EXPECT_FLOAT_EQ(e.hakenanfahrmass[2], 1350);
    const float mdreh[] = {0,         9.720333f,   -7.445699f, -12.150417f,
                           9.307124f, -14.580500f, 11.168548f};
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(e.Mdreh[i] / 2500, mdreh[i], 1e-3) << i;
    EXPECT_NEAR(e.pufferkr1991[1], 18.4379f, 1e-3);
    EXPECT_NEAR(e.pufferkr1991[2], 14.3830f, 1e-3);
    EXPECT_NEAR(e.pufferkr1991[3], 4.8305f, 1e-3);
    EXPECT_FLOAT_EQ(e.fantr, 4);
    EXPECT_FLOAT_EQ(e.fbrems, 5);
    EXPECT_NEAR(e.ykraft1[1][2], -5.297625f, 1e-4);
    EXPECT_NEAR(e.ykraft1[1][4], -1.706078f, 1e-4);
    EXPECT_FLOAT_EQ(e.ykraft1[1][1], 0);
    EXPECT_NEAR(e.ykraft1[1][5], 7.003703f, 1e-4);
    EXPECT_NEAR(e.ykraft1[2][2], 2.239211f, 1e-4);
    EXPECT_NEAR(e.ykraft1[2][5], -7.003703f, 1e-4);
    EXPECT_FLOAT_EQ(e.LAMFaktorMW, 0.02f);
    EXPECT_FLOAT_EQ(e.fi2[0], 1.2f);
    EXPECT_FLOAT_EQ(e.fi3[0], 0.9f);
    EXPECT_FLOAT_EQ(e.führungsmass, 2740);
    EXPECT_FLOAT_EQ(e.fi5kr, 1.5f);
    EXPECT_FLOAT_EQ(e.fi7kr, 1.25f);
    EXPECT_FALSE(e.KtAsymm);

    // The printout: rows, moment forces, buffers, skewing line and lateral forces.
    EXPECT_TRUE(gedruckt(t(12)));
    EXPECT_TRUE(gedruckt("30.30"));
    EXPECT_TRUE(gedruckt("9.72"));
    EXPECT_TRUE(gedruckt("-14.58"));
    EXPECT_TRUE(r->findText("16.717", true));
    EXPECT_TRUE(r->findText("25.076", true));
    EXPECT_TRUE(r->findText("18.438", true));
    EXPECT_TRUE(r->findText("27.657", true));
    EXPECT_TRUE(r->findText("4.830", true));
    // The skewing line's μ0 0.2 with its leading zero, in the report's number format.
    EXPECT_TRUE(gedruckt("0.2 ;"));
    EXPECT_TRUE(gedruckt("0.0070 )"));
    EXPECT_TRUE(gedruckt("-5.30"));
    EXPECT_TRUE(gedruckt("7.00"));
    EXPECT_TRUE(gedruckt(t(28) + " V =  70% Vmax)"));
    EXPECT_FALSE(gedruckt(t(481)));  // LAMFaktorMW 0.02
    keinunendlich();
}

// Both corrections keep the sum of every corrected case on each runway side; the frame
// correction moves nothing for equal sides or a symmetric load at R/2.
TEST(Radlastausgleich, SeitensummenBleiben) {
    struct Fall {
        float x1, eps;
        Bahnradlasten r;
        bool bewegt;
    };
    Bahnradlasten ungleich{}, gleich{};
    ungleich[1] = {6, 1, 2, 3, 4, 0, 0};
    ungleich[2] = {9, 2, 3, 1, 5, 0, 0};
    ungleich[3] = {5, 3, 1, 2, 2, 0, 0};
    ungleich[4] = {6, 1, 1, 4, 1, 0, 0};
    gleich[1] = gleich[2] = gleich[3] = gleich[4] = {5, 1, 1, 1, 1, 0, 0};
    for (const Fall& f : {Fall{1250, 0, ungleich, true}, Fall{1000, 80, ungleich, true},
                          Fall{1250, 0, gleich, false}}) {
        Bahnradlasten r = f.r;
        ASSERT_TRUE(radlastausgleichen(r, 2500, 12000, f.x1, f.eps, 1e8, 2e9, 4));
        for (size_t k = 0; k <= 4; ++k) {
            EXPECT_NEAR(r[1][k] + r[2][k], f.r[1][k] + f.r[2][k], 1e-5);
            EXPECT_NEAR(r[3][k] + r[4][k], f.r[3][k] + f.r[4][k], 1e-5);
        }
        EXPECT_EQ(r[1][0] != f.r[1][0], f.bewegt);
    }
    Bahnradlasten r = ungleich;
    EXPECT_FALSE(radlastausgleichen(r, 2500, 12000, 1250, 0, 0, 2e9, 0));
    EXPECT_FALSE(radlastausgleichen(r, 0, 12000, 0, 0, 1e8, 2e9, 0));

    // Suspension crane: the lever rule keeps each case's sum; with no overhangs the side shares
    // stay; the end-carriage masses come after the correction.
    Bahnradlasten hk = ungleich;
    const std::array<float, 5> masse{0, 100, 100, 100, 100};
    ASSERT_TRUE(radlastenverteilenHK(hk, masse, 12000, 0, 0, 2500, 1e8, 2e9));
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(hk[1][k] + hk[2][k], ungleich[1][k] + ungleich[2][k], 1e-4) << k;
        EXPECT_NEAR(hk[1][k] + hk[2][k] + hk[3][k] + hk[4][k],
                    ungleich[1][k] + ungleich[2][k] + ungleich[3][k] + ungleich[4][k], 1e-4);
    }
    float summe0 = 0;
    for (size_t j = 1; j <= 4; ++j) summe0 += hk[j][0];
    EXPECT_NEAR(summe0, 26 + 4 * 0.981f, 1e-4);
    EXPECT_NEAR(hk[1][5], hk[1][0] + hk[1][1] + hk[1][2], 1e-5);
    EXPECT_NEAR(hk[3][5], hk[3][0] + hk[3][3] + hk[3][4], 1e-5);
    EXPECT_NEAR(hk[3][6], hk[3][0] + hk[3][1] + hk[3][2], 1e-5);
}

// The EN 1991-3 passes of the worked crane: Qc = row 0 + row 1 - 0.02 row 2 (wheel 1.1
// 9.550188 + 4.847304 - 0.318137 = 14.079355, wheel 2.1 8.342340; at A2 wheel 2.1 12.300673),
// Qh = 1.02 row 2 (16.225); drive 4 < brake 5: HL = brake; HB = 18.4379 and 14.3830; HT with
// s1 = 62.363528/82.805390 = 0.753134 of -Mdreh(3)/R = 12.150417: 9.150888 and 2.999529, at
// A2 s2 = 0.693898 of Mdreh(4)/R = 9.307124: 2.848925 and 6.458198; skewing as computed
// (direction 2 loads wheels 1.1 and 2.1: f 30.304355 = 5.007650). Pass 1 applies phi1 1.1,
// phi2 1.2, phi5 1.5, phi7 1.25. Classes from U6 (630 000 cycles), Q3, kQ 0.2415:
// C 6 + 3 - 5 = 4; S with k' = ((0.2415^(1/3) + 0.02)/1.02)^3 = 0.250209 > 0.25, Q 4:
// 6 + 4 - 5 = S5.
TEST_F(Kranbahnlastentest, EurocodeBeideDurchgaengeVonHand) {
    Bahnprojekt p(tmp);
    Kranbahnergebnis e;
    bool ok = false;
    Kranbahnlasten(p.auftrag(), ok, 2, e);
    ASSERT_TRUE(ok);
    KranbahnlastenEC(p.auftrag(), 0, 1, e);
    for (const char* s : {"S5", "C4", "14.08", "8.34", "12.30", "16.23", "5.00", "18.44", "14.38",
                          "9.15", "3.00", "2.85", "6.46", "5.30", "2.24", "5.01"})
        EXPECT_TRUE(gedruckt(s)) << s;
    EXPECT_TRUE(gedruckt(" Qc1.1max"));
    EXPECT_TRUE(gedruckt("S    7.00"));
    EXPECT_TRUE(gedruckt("HS2.1"));
    EXPECT_TRUE(r->findText("H1 = 1050     H2 = 1350", true));
    EXPECT_TRUE(r->findText("L = 12000     R = 2500", true));
    EXPECT_FALSE(r->findText("R1 = ", true));
    keinunendlich();
    r->clear();
    KranbahnlastenEC(p.auftrag(), 1, 1, e);
    for (const char* s :
         {"15.49", "19.47", "7.50", "23.05", "17.98", "13.73", "4.50", "4.27", "9.69", "5.30"})
        EXPECT_TRUE(gedruckt(s)) << s;
    EXPECT_FALSE(gedruckt("S3"));
    EXPECT_FALSE(r->findText(t(483), true));  // LAMFaktorMW 0.02
    keinunendlich();
}

// Dead load on the hook above 5 % (LAM 100 kg on a payload of 1 000 kg: LAMFaktorMW 0.1): the
// note under the wheel-load table, and in pass 1 the table of Qc with the attachments:
// wheel 1.1 at A1 1.1 (9.550188 + 4.529167 + 100/1 100 x 16.225) = 17.109790.
TEST_F(Kranbahnlastentest, HakenlastUeberFuenfProzent) {
    Bahnprojekt p(tmp);
    schreibe(p.db.pathdbek / "T1", mitZeilen(lies(p.db.pathdbek / "T1"), 17, {"1000"}));
    Kranbahnergebnis e;
    bool ok = false;
    Kranbahnlasten(p.auftrag(), ok, 0, e);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(e.LAMFaktorMW, 0.1f);
    EXPECT_TRUE(gedruckt(t(481)));
    r->clear();
    KranbahnlastenEC(p.auftrag(), 1, 1, e);
    EXPECT_TRUE(gedruckt("    " + t(482)));
    EXPECT_TRUE(gedruckt(t(483)));
    EXPECT_TRUE(gedruckt("17.11"));
    keinunendlich();
}

// fall 2 and 3 compute the same values as the printed chapter and draw nothing.
TEST_F(Kranbahnlastentest, NurRechnenGleicheWerteOhneAusgabe) {
    Bahnprojekt p(tmp);
    Kranbahnergebnis gedruckt0, still;
    bool ok = false;
    Kranbahnlasten(p.auftrag(), ok, 0, gedruckt0);
    ASSERT_TRUE(ok);
    for (int16_t fall : {2, 3}) {
        r->clear();
        r->setScaleTop(7);
        r->setCurrentY(33);
        Kranbahnlasten(p.auftrag(), ok, fall, still);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(r->ops().empty());
        EXPECT_EQ(r->ScaleTop(), 7);
        EXPECT_EQ(r->CurrentY(), 33);
        EXPECT_EQ(still.radlast, gedruckt0.radlast);
        EXPECT_EQ(still.ykraft1, gedruckt0.ykraft1);
        EXPECT_EQ(still.ykraft2, gedruckt0.ykraft2);
        EXPECT_EQ(still.Mdreh, gedruckt0.Mdreh);
        EXPECT_EQ(still.fantr, gedruckt0.fantr);  // halved once per call, not twice
    }
    EXPECT_TRUE(dialoge.shown().empty());
}

// Every missing input: message 21 and ok false; fall 3 keeps the message back except for the
// end carriage and the girder file, which also end with ok false (not true with partial values).
TEST_F(Kranbahnlastentest, FehlendeDateiMeldung21) {
    struct Fall {
        const char* name;
        bool immer;
    };
    for (const Fall f :
         {Fall{"Krandaten", false}, Fall{"Antriebsdaten", false}, Fall{"Katze", false},
          Fall{"Kopftr", true}, Fall{"Girder", true}, Fall{"Basisdaten", false}}) {
        for (int16_t fall : {0, 3}) {
            fs::remove_all(tmp);
            Bahnprojekt p(tmp);
            const std::string n = f.name;
            if (n == "Katze")
                fs::remove(p.db.pathdbek / "T1");
            else if (n == "Kopftr")
                fs::remove(p.db.pathdbkt / "KT");
            else
                fs::remove(p.pathakt / n);
            platform::ScriptedDialogs d;
            Kranbahnergebnis e;
            bool ok = true;
            Kranbahnlasten(p.auftrag(), ok, fall, e);
            EXPECT_FALSE(ok) << n << " " << fall;
            const bool meldung = f.immer || fall == 0;
            ASSERT_EQ(d.texts().size(), meldung ? 1u : 0u) << n << " " << fall;
            if (meldung) {
                EXPECT_EQ(d.texts()[0], common::messagetextlesen(21));
            }
        }
    }
}

// Handed the report run's read, the computation takes crane data, base data and girder from
// it: files damaged after the read change nothing; read after the damage they end the run.
TEST_F(Kranbahnlastentest, TakesTheRunsReadOfTheProjectFiles) {
    Bahnprojekt p(tmp);
    Kranbahnergebnis vorher;
    bool ok = false;
    Kranbahnlasten(p.auftrag(), ok, 3, vorher);
    ASSERT_TRUE(ok);
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.pathakt, p.db, core::Krantyp::einträgerUntergurtkatze);
    for (const char* datei : {"Krandaten", "Basisdaten", "Girder"})
        schreibe(p.pathakt / datei, "\"x\"\r\n");

    Kranbahnauftrag a = p.auftrag();
    a.dateien = std::make_shared<const Berichtsdateien>(lauf);
    Kranbahnergebnis e;
    Kranbahnlasten(a, ok, 3, e);
    ASSERT_TRUE(ok);
    EXPECT_EQ(e.radstand, 2500);  // R of the fixture's crane data
    EXPECT_EQ(e.radlast, vorher.radlast);
    EXPECT_EQ(e.Mdreh, vorher.Mdreh);
    EXPECT_EQ(e.ykraft1, vorher.ykraft1);

    Kranbahnlasten(p.auftrag(), ok, 3, e);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dialoge.shown().empty());
}

// The girder's first record picks its reader; no whole number of 16 bits ends the run.
TEST_F(Kranbahnlastentest, GirderCodeRecord) {
    const struct {
        const char* code;
        bool ok;
    } fälle[] = {{"102", true},   {"101.6", true},       {"\"102\"", true}, {" 102 ", true},
                 {"abc", false},  {"70000", false},      {"1E39", false},   {"103", false},
                 {"10 2", false}, {"102.50000001", true}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        fs::remove_all(tmp);
        Bahnprojekt p(tmp);
        std::vector<std::string> z = zeilen(lies(p.pathakt / "Girder"));
        z[0] = f.code;
        schreibe(p.pathakt / "Girder", zeilentext(z));
        platform::ScriptedDialogs d;
        Kranbahnergebnis e;
        bool ok = !f.ok;
        Kranbahnlasten(p.auftrag(), ok, 2, e);
        EXPECT_EQ(ok, f.ok);
    }
}

// The end-carriage record of a box and of a suspension crane cut after every line, and with
// a text in each line: the run reads to the record's last field it takes (the section's Iy)
// or ends like a missing record.
TEST_F(Kranbahnlastentest, GekuerzteOderBeschaedigteKopftraegerBeendenDenLauf) {
    struct Fall {
        int16_t krantyp;
        std::size_t ab;            // the first cut that reads
        std::vector<int> schaden;  // the lines where a text ends the run
    };
    for (const Fall& f : {Fall{0, 31, {3, 4, 5, 6, 7, 8, 17, 18, 19, 20, 21, 22, 30, 31}},
                          Fall{2, 36, {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 32, 33, 34, 35, 36}}}) {
        fs::remove_all(tmp);
        Bahnprojekt p(tmp, f.krantyp);
        fs::path datei = p.db.pathdbkt / "KT";
        if (f.krantyp == 2) {
            datei = p.db.pathdbhkt / "HK";
            fs::copy_file(quelle / "HKopftr" / "HK HEB 240", datei);
            p.krandaten("HK", "+", "90", "1500", "T1", {"#TRUE#", "#FALSE#", "#FALSE#"}, "0",
                        "1000");
        }
        const std::vector<std::string> z = project::test::zeilen(lies(datei));
        // The wheel loads and the guide width of a silent run, nothing when it ended.
        const auto rechnen =
            [&](const std::vector<std::string>& satz) -> std::optional<std::string> {
            schreibe(datei, zeilentext(satz));
            platform::ScriptedDialogs d;
            Kranbahnergebnis e;
            bool ok = true;
            Kranbahnlasten(p.auftrag(), ok, 3, e);
            if (!ok) return std::nullopt;
            std::string werte = std::to_string(e.führungsmass);
            for (const auto& rad : e.radlast)
                for (const float last : rad) werte += " " + std::to_string(last);
            return werte;
        };
        const auto ganz = rechnen(z);
        ASSERT_TRUE(ganz) << f.krantyp;
        for (std::size_t n = 0; n < z.size(); ++n) {
            const auto e = rechnen({z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n)});
            EXPECT_EQ(e, n >= f.ab ? ganz : std::nullopt) << f.krantyp << ", cut after " << n;
        }
        std::vector<int> schaden;
        for (std::size_t i = 0; i < z.size(); ++i) {
            std::vector<std::string> kaputt = z;
            kaputt[i] = "x";
            if (!rechnen(kaputt)) schaden.push_back(static_cast<int>(i + 1));
        }
        EXPECT_EQ(schaden, f.schaden) << f.krantyp;
    }
}

// Crane data damaged in each block, or cut before its last line, end the run like a missing
// file: ok false and message 21. Lines of the fixture: 4 the angle, 7 the first trolley's "+ Y"
// flag, 15 the point-mass count (one row follows), 18 that row's x, 24 a guide flag.
TEST_F(Kranbahnlastentest, BeschaedigteKrandatenMeldung21) {
    struct Fall {
        const char* was;
        int zeile;  // 0: the file ends before its last line
        const char* ersatz;
    };
    for (const Fall f :
         {Fall{"angle", 4, "x"}, Fall{"trolley flag", 7, "x"},
          Fall{"count beyond the rows", 15, " 2 "}, Fall{"negative count", 15, "-1"},
          Fall{"mass position", 18, "x"}, Fall{"guide flag", 24, "x"}, Fall{"cut short", 0, ""}}) {
        fs::remove_all(tmp);
        Bahnprojekt p(tmp);
        auto z = project::test::zeilen(lies(p.pathakt / "Krandaten"));
        if (f.zeile == 0)
            z.pop_back();
        else
            z.at(static_cast<std::size_t>(f.zeile - 1)) = f.ersatz;
        schreibe(p.pathakt / "Krandaten", project::test::zeilentext(z));
        platform::ScriptedDialogs d;
        Kranbahnergebnis e;
        bool ok = true;
        Kranbahnlasten(p.auftrag(), ok, 0, e);
        EXPECT_FALSE(ok) << f.was;
        ASSERT_EQ(d.texts().size(), 1u) << f.was;
        EXPECT_EQ(d.texts()[0], common::messagetextlesen(21)) << f.was;
    }
}

// A zero divisor (wheel base, span, buffer stroke, guide width with guide rollers) ends the run
// like a missing file: ok false, message 21 unless computing silently, nothing printed after
// the heading, no infinite value.
TEST_F(Kranbahnlastentest, NullteilerBeendenDenLauf) {
    for (const std::string fall : {"radstand", "span", "hub", "führung"}) {
        for (int16_t modus : {0, 3}) {
            fs::remove_all(tmp);
            Bahnprojekt p(tmp);
            if (fall == "radstand")
                schreibe(p.pathakt / "Krandaten",
                         mitZeilen(lies(p.pathakt / "Krandaten"), 3, {"0"}));
            if (fall == "span") p.basisdaten(0);
            if (fall == "hub") {
                project::Antriebsdaten a;
                ASSERT_TRUE(project::antriebsdatenlesen(p.pathakt / "Antriebsdaten", a).ok());
                a.wert[13] = "0";
                ASSERT_TRUE(project::antriebsdatenschreiben(p.pathakt / "Antriebsdaten", a));
            }
            if (fall == "führung") {
                p.krandaten("KT", "+", "90", "0", "T1", {"#FALSE#", "#TRUE#", "#FALSE#"});
                schreibe(p.db.pathdbkt / "KT", mitZeilen(lies(p.db.pathdbkt / "KT"), 4, {"-1250"}));
            }
            platform::ScriptedDialogs d;
            r->clear();
            Kranbahnergebnis e;
            bool ok = true;
            Kranbahnlasten(p.auftrag(), ok, modus, e);
            EXPECT_FALSE(ok) << fall << " " << modus;
            EXPECT_EQ(d.texts().size(), modus == 0 ? 1u : 0u) << fall;
            EXPECT_FALSE(gedruckt(t(13))) << fall;
            keinunendlich();
        }
    }
}

// Suspension crane: overhangs 1 000 and 1 500 from the girder ends, trolleys from the girder
// end (S 125): hook approaches 1 000 - 800 - 125 = 75 and 1 500 - 125 - 1 100 = 275; the lever
// rule keeps each trolley case's sum: case 1 2 (3 + 2) + 2 lambda (10 + 8) = 10.705882,
// case 2 2 (1 - lambda) 18 = 35.294118 (lambda 100/5 100); rows 5 and 6 are sums of parts.
TEST_F(Kranbahnlastentest, Haengekran) {
    Bahnprojekt p(tmp, 2);
    fs::copy_file(quelle / "HKopftr" / "HK HEB 240", p.db.pathdbhkt / "HK");
    p.krandaten("HK", "+", "90", "1500", "T1", {"#TRUE#", "#FALSE#", "#FALSE#"}, "0", "1000");
    Kranbahnergebnis e;
    bool ok = false;
    Kranbahnlasten(p.auftrag(), ok, 0, e);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(e.hakenanfahrmass[1], 75);
    EXPECT_FLOAT_EQ(e.hakenanfahrmass[2], 275);
    float s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (size_t j = 1; j <= 4; ++j) {
        s1 += e.radlast[j][1];
        s2 += e.radlast[j][2];
        s3 += e.radlast[j][3];
        s4 += e.radlast[j][4];
    }
    EXPECT_NEAR(s1, 10.705882f, 1e-4);
    EXPECT_NEAR(s2, 35.294118f, 1e-4);
    EXPECT_NEAR(s3, 10.705882f, 1e-4);
    EXPECT_NEAR(s4, 35.294118f, 1e-4);
    EXPECT_NEAR(e.radlast[1][5], e.radlast[1][0] + e.radlast[1][1] + e.radlast[1][2], 1e-4);
    EXPECT_NEAR(e.radlast[4][6], e.radlast[4][0] + e.radlast[4][1] + e.radlast[4][2], 1e-4);
    EXPECT_FLOAT_EQ(e.führungsmass, 2500);
    EXPECT_TRUE(gedruckt(t(370)));
    EXPECT_TRUE(gedruckt(t(371)));
    keinunendlich();
}

// Angle trolley "WK 5t" (axles 300 and 1 900 from its end, length 2 200; connection 1 000 from
// wheel x.1 of R 2 500, so the shares 0.6 and 0.4 add to 1; lambda 45/5 045) at F 250 on a span of
// 12 000. Runway 1, case 1 on side 1: (11 450 x 5.518125 + 9 850 x 3.310875)/12 000 + lambda
// (11 450 x 37.11859 + 9 850 x 12.37286)/12 000 = 8.389389, side 2 0.881061; case 2 side 1
// 45.166875. Runway 2 (mirrored, hoist situation 2): case 3 side 1 1.190076, side 2 8.080374.
// The couples and the frame correction move loads between the wheels of one side only.
// The girder stores -65 for the rail "A65" (area 5 490 mm² in the list): each side gets
// 5 490 x (12 000 - 250) x 7.85 / 2 / 1e6 kg more in the dead load; a size the list lacks adds
// nothing.
TEST_F(Kranbahnlastentest, WinkelkatzeMitListenschiene) {
    const auto rechnen = [&](const std::string& ws) {
        fs::remove_all(tmp);
        Bahnprojekt p(tmp, 1);
        // An angle-trolley box (code 15): its head, rail, stiffeners and page values, then
        // materials, weld flags, quality, editor, name, date, result code and tangent.
        std::vector<std::string> z = {"15", "0",   "300", "10",  "300", "10",   "600", "8", "200",
                                      "0",  " 0 ", "0",   " 0 ", "0",   "2000", "8",   "0", "0",
                                      "0",  "75",  ws,    "0",   "0",   "0",    "0",   "0"};
        for (int i = 0; i < 9; ++i) z.push_back("0");
        z.insert(z.end(), {"15000", "0", "0", "1000000000", "0", "0", "50"});
        schreibe(p.pathakt / "Girder", zeilentext(z));
        fs::copy_file(quelle / "WKatze" / "WK 5t", p.db.pathdbwk / "T1");
        p.krandaten("KT", "+", "1000");
        Kranbahnergebnis e;
        bool ok = false;
        Kranbahnlasten(p.auftrag(), ok, 2, e);
        EXPECT_TRUE(ok) << ws;
        return e;
    };
    const auto summe0 = [](const Kranbahnergebnis& e) {
        float s = 0;
        for (size_t j = 1; j <= 4; ++j) s += e.radlast[j][0];
        return s;
    };
    const Kranbahnergebnis ohne = rechnen("0");
    const auto seite = [&](size_t c, size_t j) {
        return ohne.radlast[j][c] + ohne.radlast[j + 1][c];
    };
    EXPECT_NEAR(seite(1, 1), 8.389389f, 1e-4);
    EXPECT_NEAR(seite(1, 3), 0.881061f, 1e-4);
    EXPECT_NEAR(seite(2, 1), 45.166875f, 1e-4);
    EXPECT_NEAR(seite(3, 1), 1.190076f, 1e-4);
    EXPECT_NEAR(seite(3, 3), 8.080374f, 1e-4);
    EXPECT_NE(ohne.radlast[1][1], ohne.radlast[2][1]);
    EXPECT_NEAR(summe0(rechnen("-65")) - summe0(ohne),
                2 * 5490 * 11750 * 7.85f / 2 / 1000000 * 0.00981f, 1e-3);
    EXPECT_FLOAT_EQ(summe0(rechnen("-99")), summe0(ohne));
}

// The plans by crane type, guide kind, guides equal (F = R), asymmetric end carriage, direction
// and governing force: guide rollers (circles of radius 1), the "F" and "R1" dimensions, the
// guide forces "S", the "HL" texts and where the HB texts stand.
TEST_F(Kranbahnlastentest, PlaeneNachKrantypUndFuehrung) {
    const auto kreise = [&] {
        int n = 0;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Arc))
            if (op.rx == 1 && std::fabs(op.span) > 6) ++n;
        return n;
    };
    const auto anzahl = [&](const std::string& text) {
        int n = 0;
        for (const std::string& s : r->texts()) n += s == text;
        return n;
    };
    struct Rad {
        int16_t krantyp, führung;
        float F;
        bool asym;
        int kreise;
        bool maßF, maßR1;
    };
    for (const Rad& f :
         {Rad{0, 0, 2500, false, 0, false, false}, Rad{0, 1, 2500, false, 0, true, false},
          Rad{0, 2, 2500, false, 8, true, false}, Rad{1, 1, 2740, true, 8, true, false},
          Rad{2, 1, 2740, false, 16, true, false}, Rad{2, 1, 2500, true, 0, false, true},
          Rad{2, 2, 2500, false, 8, false, false}, Rad{0, 0, 2500, true, 0, false, true}}) {
        r->clear();
        zeichneradlastenEC(core::einträgerkrantyp(f.krantyp), f.asym, f.führung, 2500, f.F);
        EXPECT_EQ(kreise(), f.kreise) << f.krantyp << f.führung << f.F;
        EXPECT_EQ(anzahl("F") == 1, f.maßF) << f.krantyp << f.führung << f.F;
        EXPECT_EQ(anzahl("R1") == 1, f.maßR1) << f.krantyp << f.führung << f.asym;
        EXPECT_EQ(anzahl("Qc2.1,max"), 1);
    }
    struct Horizontal {
        int16_t krantyp, führung;
        float F;
        int16_t richtung, kraftfall;
        int S, HL;
        double ySrad;  // y of the guide force in the wheel labels' row, 0 without
    };
    for (const Horizontal& f :
         {Horizontal{0, 0, 2500, 1, 1, 2, 4, 1.5}, Horizontal{0, 0, 2500, 2, 2, 2, 0, 32.5},
          Horizontal{0, 1, 2500, 1, 1, 2, 4, 0}, Horizontal{2, 1, 2740, 1, 2, 2, 4, 0},
          Horizontal{2, 1, 2500, 2, 1, 2, 0, 32.5}, Horizontal{2, 2, 2500, 1, 1, 3, 4, 1.5},
          Horizontal{1, 2, 2740, 2, 1, 2, 0, 0}}) {
        r->clear();
        zeichnehorizontallastenEC(core::einträgerkrantyp(f.krantyp), f.richtung, f.kraftfall,
                                  f.führung, 2500, f.F);
        EXPECT_EQ(anzahl("S"), f.S) << f.krantyp << f.führung << f.F << f.richtung;
        EXPECT_EQ(anzahl("HL"), f.HL);
        EXPECT_EQ(anzahl("HT1"), 4);
        const platform::DrawOp* hb = r->findText("HB1max");
        ASSERT_NE(hb, nullptr);
        EXPECT_DOUBLE_EQ(hb->y, f.richtung == 1 ? -5.5 : 40);
        bool beiRad = false;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (op.text == "S" && std::fabs(op.x - 33) < 0.01)
                beiRad = std::fabs(op.y - f.ySrad) < 0.01;
        EXPECT_EQ(beiRad, f.ySrad != 0) << f.krantyp << f.führung << f.F << f.richtung;
    }
    // The crane plan of the EN 15011 chapter: rollers at rail 1 for crane types 0 and 1, at both
    // rails of a suspension crane; the HM arrows of wheel flanges at both rails.
    struct Plan {
        int16_t krantyp, führung;
        int kreise, HM;
    };
    for (const Plan& f : {Plan{0, 0, 0, 2}, Plan{1, 1, 4, 1}, Plan{2, 1, 8, 2}, Plan{0, 2, 4, 1},
                          Plan{0, 5, 0, 0}}) {
        r->clear();
        zeichnekranbahnlasten(core::einträgerkrantyp(f.krantyp), f.führung);
        EXPECT_EQ(kreise(), f.kreise) << f.krantyp << f.führung;
        EXPECT_EQ(anzahl("HM") + anzahl("HM2"), f.HM) << f.krantyp << f.führung;
        EXPECT_EQ(anzahl("Pu, -Fa, Fbr"), 2);
    }
}

// The shipped samples with the seed database compute and print without a failure, and the
// wheel loads of each case add up to the same total at both hook approaches (dead load and
// trolleys are the same masses wherever the trolleys stand).
TEST_F(Kranbahnlastentest, BeispielprojekteRechnen) {
    struct Beispiel {
        const char* ordner;
        int16_t krantyp;
    };
    for (const Beispiel b :
         {Beispiel{"sample", 0}, Beispiel{"Winkelkatzkran", 1}, Beispiel{"Hängekran", 2}}) {
        fs::remove_all(tmp);
        fs::create_directories(tmp / "EPROJEKTE");
        fs::copy(daten / "EPROJEKTE" / b.ordner, tmp / "EPROJEKTE" / b.ordner,
                 fs::copy_options::recursive);
        fs::copy(quelle, tmp / "DATENBANK", fs::copy_options::recursive);
        const fs::path akt = tmp / "EPROJEKTE" / b.ordner;
        const Datenbankpfade db(tmp / "DATENBANK");
        const core::Krantyp krantyp = core::einträgerkrantyp(b.krantyp);
        const Kranbahnauftrag a{
            akt, daten / "TEXTE", db, krantyp, 0, laufdateien(nullptr, akt, db, krantyp)};
        r->clear();
        Kranbahnergebnis e;
        bool ok = false;
        Kranbahnlasten(a, ok, 0, e);
        ASSERT_TRUE(ok) << b.ordner;
        EXPECT_TRUE(dialoge.shown().empty()) << b.ordner;
        float A1 = 0, A2 = 0;
        for (size_t j = 1; j <= 4; ++j) {
            A1 += e.radlast[j][1] + e.radlast[j][2];
            A2 += e.radlast[j][3] + e.radlast[j][4];
            EXPECT_GT(e.radlast[j][0], 0) << b.ordner << " " << j;
        }
        EXPECT_NEAR(A1, A2, 1e-3f * A1) << b.ordner;
        KranbahnlastenEC(a, 0, 1, e);
        KranbahnlastenEC(a, 1, 1, e);
        keinunendlich();
    }
}

// The sample's chapters to EN 15011 and EN 1991-3 printed through the PDF printer.
TEST_F(Kranbahnlastentest, BeispielAlsPdf) {
    fs::create_directories(tmp / "EPROJEKTE");
    fs::copy(daten / "EPROJEKTE" / "sample", tmp / "EPROJEKTE" / "sample",
             fs::copy_options::recursive);
    fs::copy(quelle, tmp / "DATENBANK", fs::copy_options::recursive);
    const fs::path akt = tmp / "EPROJEKTE" / "sample";
    const Datenbankpfade db(tmp / "DATENBANK");
    const Kranbahnauftrag a{
        akt, daten / "TEXTE",
        db,  core::Krantyp::einträgerUntergurtkatze,
        0,   laufdateien(nullptr, akt, db, core::Krantyp::einträgerUntergurtkatze)};
    const fs::path pdf = tmp / "Kranbahn.pdf";
    common::druckersetzen(
        std::make_unique<platform::PrinterOutput>(platform::pdfPrinterName, pdf.string()));
    common::ausgabestart(297, false, fenster);
    Kranbahnergebnis e;
    bool ok = false;
    Kranbahnlasten(a, ok, 0, e);
    ASSERT_TRUE(ok);
    float y = 0;
    common::seitenumbruch(0, y);
    KranbahnlastenEC(a, 0, 2, e);
    KranbahnlastenEC(a, 1, 2, e);
    common::ausgabeende(false);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess leser;
    leser.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(leser.waitForFinished(20000));
    const std::string inhalt = leser.readAllStandardOutput().toStdString();
    for (const std::string& s :
         {t(12), t(420), t(28), std::string("Qc1.1max"), std::string("HS2.2"), std::string("R2.1"),
          sklassebahnlasten(a, e.LAMFaktorMW)})
        EXPECT_NE(inhalt.find(s), std::string::npos) << s << "\n" << inhalt;
    EXPECT_EQ(inhalt.find("nan"), std::string::npos);
    EXPECT_EQ(inhalt.find("inf"), std::string::npos);
    // Each row of the drive's transverse forces names its trolley side, in both passes.
    std::vector<std::string> seiten;
    static const std::regex ht(R"(^\s*(\S.*?\S)\s+HT1\s.*HT2\s)");
    std::istringstream zeilen(inhalt);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::smatch m;
        if (std::regex_search(zeile, m, ht)) seiten.push_back(m[1]);
    }
    EXPECT_EQ(seiten, (std::vector<std::string>{t(15), t(17), t(15), t(17)}));
}

}  // namespace
}  // namespace torvel::solo::test
