#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/tests/Mutation.h"
#include "sectionengine/TORVELCALC.h"
#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCFORM.h"
#include "sectionengine/tests/Engine.h"

namespace fs = std::filesystem;

namespace {

class Lauf : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("torvelcalc-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "mit blank");
        auftrag_ = ordner_ / "mit blank" / "Übergabe2.dat";
        ergebnis_ = ordner_ / "mit blank" / "Übergabe1.dat";
    }
    void TearDown() override { fs::remove_all(ordner_); }

    void schreibe(const std::string& inhalt) {
        std::ofstream(auftrag_, std::ios::binary) << inhalt;
    }

    int starte(const fs::path& auftrag, const fs::path& ergebnis) {
        return torvel::section::test::starteTorvelcalc(auftrag, ergebnis);
    }
    int starte() { return starte(auftrag_, ergebnis_); }

    std::vector<std::string> zeilen() const {
        return torvel::section::test::ergebnisLesen(ergebnis_);
    }
    std::vector<double> werte() const {
        std::vector<double> w;
        for (const std::string& z : zeilen()) w.push_back(std::stod(z));
        return w;
    }

    fs::path ordner_, auftrag_, ergebnis_;
};

std::string auftragstext(std::initializer_list<double> werte) {
    std::ostringstream s;
    for (double v : werte) s << v << "\r\n";
    return s.str();
}

const std::string FEHLERZEILE = "  Fehler Beim Lesen/Schreiben von   Inputfile   ";

}  // namespace

TEST_F(Lauf, PlainBoxThroughTheProcess) {
    schreibe(auftragstext({-1, 0, 600, 20, 500, 16, 1000, 10, 400}));
    EXPECT_EQ(starte(), 0);
    EXPECT_FALSE(fs::exists(auftrag_));
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 18u + 7 * 8);
    EXPECT_EQ(z[0], " 0.10000000E+01");
    EXPECT_EQ(z[1], " 0.00000000E+00");
}

namespace {

// Parts of a thin-walled section for an independent parallel-axis sum: area, z of its
// centroid and its own second moment about its centroid.
struct Teil {
    double A, z, eigen;
};

double flaechenmoment(const std::vector<Teil>& teile, double& zs) {
    double A = 0, S = 0;
    for (const Teil& t : teile) {
        A += t.A;
        S += t.A * t.z;
    }
    zs = S / A;
    double I = 0;
    for (const Teil& t : teile) I += t.A * (t.z - zs) * (t.z - zs) + t.eigen;
    return I;
}

Teil waagerecht(double b, double t, double z) { return {b * t, z, b * t * t * t / 12}; }
Teil senkrecht(double h, double t, double zMitte) { return {h * t, zMitte, t * h * h * h / 12}; }

}  // namespace

TEST_F(Lauf, SingleGirderBoxAgainstParallelAxes) {
    // BO 600, TO 20, BU 500, TU 16, HS 1000, TS 10, AS 400, vertical webs.
    schreibe(auftragstext({1, 0, 600, 20, 500, 16, 1000, 10, 400}));
    ASSERT_EQ(starte(), 0);
    const auto w = werte();
    ASSERT_EQ(w.size(), 18u + 7 * 8);
    double zs = 0;
    const double IY = flaechenmoment({waagerecht(500, 16, 0), waagerecht(600, 20, 1018),
                                      senkrecht(1000, 10, 508), senkrecht(1000, 10, 508)},
                                     zs);
    const double IZ = 16 * 500.0 * 500 * 500 / 12 + 20 * 600.0 * 600 * 600 / 12 +
                      2 * (10000 * 205.0 * 205 + 10000 * 100 / 12.0);
    EXPECT_NEAR(w[2], 40000, 0.01);
    EXPECT_NEAR(w[6], IY, IY * 2e-6);
    EXPECT_NEAR(w[7], IZ, IZ * 2e-6);
    EXPECT_EQ(w[8], 0);            // YS of a symmetric member
    EXPECT_NEAR(w[9], -zs, 1e-3);  // ZS written with its sign inverted
    EXPECT_EQ(w[10], 0);           // no PSI
    EXPECT_NEAR(w[11], 0, 1e-3);   // YM
    // Ring of walls meeting across the flange half-thicknesses: 2A = 410 * (1018 + 1000).
    const double zweiA = 410.0 * 2018;
    const double summeST = 410 / 16.0 + 2 * 1000 / 10.0 + 410 / 20.0;
    auto offen = [](double l, double t) { return (1 - 0.63 * t / l) * l * t * t * t / 3; };
    const double IT = zweiA * zweiA / summeST + 2 * offen(45, 16) + 2 * offen(95, 20);
    EXPECT_NEAR(w[5], IT, IT * 1e-5);
    // Unit stresses point by point: P1..P8 = bottom tip, web foot, web head, top tip, right then
    // left.
    struct Punkt {
        double y, z;    // position relative to the box axis and the bottom flange centre-line
        bool randfrei;  // free flange tip with its face offset: no shear there
    };
    const Punkt punkte[8] = {{250, -8, true},     {205, 8, false},   {205, 1008, false},
                             {300, 1028, true},   {-250, -8, true},  {-205, 8, false},
                             {-205, 1008, false}, {-300, 1028, true}};
    const double bredt = zweiA / (summeST * IT * 10);  // torsion flow / web thickness
    const double sFuss = 250 * 16 * (0 - zs);          // half bottom flange up to the web foot
    const double sKopf = sFuss + 10000 * (508 - zs);   // and the web
    const double tauZ[8] = {0, -sFuss / 10 / IY, -sKopf / 10 / IY, 0,
                            0, sFuss / 10 / IY,  sKopf / 10 / IY,  0};
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j + 1);
        const double* e = &w[18 + 7 * j];
        EXPECT_NEAR(e[0] * 40000, 1, 1e-6);
        if (punkte[j].randfrei) {
            EXPECT_EQ(e[1], 0);
            EXPECT_EQ(e[2], 0);
            EXPECT_EQ(e[3], 0);
        } else {
            EXPECT_NEAR(e[2], tauZ[j], std::fabs(tauZ[j]) * 1e-5);
            EXPECT_NEAR(std::fabs(e[3]), bredt, bredt * 1e-5);
        }
        EXPECT_NEAR(e[4] * IY, punkte[j].z - zs, 1e-3);
        EXPECT_NEAR(e[5] * IZ, -punkte[j].y, 1e-3);
        EXPECT_EQ(e[6], 0);  // no local stress for this family
    }
}

TEST_F(Lauf, BoxOnRolledProfileCountsTheFilletsAboutTheNewCentroid) {
    // Box on an HEB 300: H 300, B = BU 300, TU 19, S 11, R 27.
    const double H = 300, BU = 300, TU = 19, S = 11, R = 27, BO = 400, TO = 15, HS = 800, TS = 8,
                 AS = 250;
    schreibe(auftragstext({51, 0, BO, TO, BU, TU, HS, TS, AS, 0, H, S, R}));
    ASSERT_EQ(starte(), 0);
    const auto w = werte();
    ASSERT_EQ(w.size(), 18u + 7 * 9);

    const double hP = H - TU, zT = TO / 2 + HS + TU / 2;
    const double AF = (4 - 3.1415927) * R * R, c = 0.223368 * R;
    const double zF = H / 2 - TU - c, yF = c + S / 2, KF = 0.024008 * R * R * R * R;
    std::vector<Teil> teile = {waagerecht(BU, TU, 0),
                               waagerecht(BO, TO, zT),
                               senkrecht(HS, TS, TU / 2 + HS / 2),
                               senkrecht(HS, TS, TU / 2 + HS / 2),
                               senkrecht(hP - TU, S, -hP / 2),
                               waagerecht(BU, TU, -hP),
                               {AF, TU / 2 - H / 2, AF * zF * zF + KF}};
    double zs = 0;
    const double IY = flaechenmoment(teile, zs);
    EXPECT_NEAR(w[2], 2 * BU * TU + BO * TO + 2 * HS * TS + (hP - TU) * S + AF, 0.05);
    EXPECT_NEAR(w[6], IY, IY * 5e-6);
    EXPECT_NEAR(w[9], -(zs + H - TU), 1e-3);
    EXPECT_NEAR(w[11], 0, 1e-3);  // symmetric: the shear centre stays on the axis
    // Free tips of the lower flange carry no shear.
    EXPECT_EQ(w[18 + 2], 0);
    EXPECT_EQ(w[18 + 7 * 4 + 2], 0);

    // Static moments of the plates about their own centroid (the fillets are no plates),
    // divided by IY with the fillets: the profile web's foot carries the lower flange; its
    // flow enters the box at the axis and splits evenly, so the box web foot gets half of
    // the profile part and its half bottom flange.
    teile.pop_back();
    double zs0 = 0;
    const double IY0 = flaechenmoment(teile, zs0);
    const double sFlansch = BU * TU * (-hP - zs0);
    const double sProfil = sFlansch + (hP - TU) * S * (-hP / 2 - zs0);
    const double sStegfuss = sProfil / 2 + BU / 2 * TU * (0 - zs0);
    EXPECT_NEAR(w[18 + 7 * 8 + 2], -sFlansch / S / w[6], std::fabs(sFlansch / S / w[6]) * 1e-4);
    EXPECT_NEAR(w[18 + 7 * 1 + 2], -sStegfuss / TS / w[6], std::fabs(sStegfuss / TS / w[6]) * 1e-4);

    // Without the fillets' own shift to the new centroid IY came out clearly low.
    double A0 = 0;
    for (const Teil& t : teile) A0 += t.A;
    const double dZ = (H / 2 + zs0 - TU / 2) * AF / (A0 + AF);
    const double IYohne = IY0 + dZ * (A0 + AF) * dZ + AF * zF * zF + KF;
    EXPECT_GT((IY - IYohne) / IY, 0.01);

    const double IZ =
        TU * BU * BU * BU / 6 + TO * BO * BO * BO / 12 +
        2 * (HS * TS * (AS / 2 + TS / 2) * (AS / 2 + TS / 2) + HS * TS * TS * TS / 12) +
        (hP - TU) * S * S * S / 12 + AF * yF * yF + KF;
    EXPECT_NEAR(w[7], IZ, IZ * 5e-6);
}

TEST_F(Lauf, RailOverWebReferenceCaseAndItsMirror) {
    // BO 600, TO 20, HSV 1000, TS1 10, TS2 8, AS 400, BU 580, TU 16, rail 50 x 30,
    // TANW 0.05 (web angle atan 0.05), SEKFL 25 %, SCHOTTAB 3000.
    const double W = std::atan(0.05) / 0.0174533;
    const double HS = 1000 / std::cos(W * 0.0174533);
    auto rechne = [&](int seite) {
        schreibe(auftragstext(
            {11, W, 600, 20, 580, 16, HS, 10, 400, 8, 1, 50, 30, (double)seite, 0, 25, 3000}));
        EXPECT_EQ(starte(), 0);
        return werte();
    };
    const auto w = rechne(1);
    ASSERT_EQ(w.size(), 18u + 7 * 8);
    EXPECT_NEAR(w[2], 40802.5, 0.5);
    EXPECT_NEAR(w[8], 20.859, 0.002);
    EXPECT_NEAR(w[9], -562.12, 0.01);
    EXPECT_NEAR(w[6], 7.3333e9, 0.0001e9);
    EXPECT_NEAR(w[7], 1.6488e9, 0.0001e9);
    EXPECT_NEAR(w[10], -0.029381, 2e-6);
    EXPECT_NEAR(w[5], 3.1066e9, 0.0001e9);
    const double zeile7[] = {8.433e-5, 8.316e-5, -6.311e-5, -6.457e-5, 0, 0, 0, 0};
    for (int j = 0; j < 8; ++j) {
        EXPECT_NEAR(w[18 + 7 * j], 2.4508e-5, 0.0001e-5);
        EXPECT_NEAR(w[18 + 7 * j + 6], zeile7[j], 0.002e-5) << "point " << j + 1;
    }

    const auto m = rechne(2);
    for (int i : {2, 3, 4, 5, 6, 7, 9, 12})
        EXPECT_NEAR(m[i], w[i], std::fabs(w[i]) * 1e-5) << "line " << i + 1;
    for (int i : {8, 10, 11}) EXPECT_NEAR(m[i], -w[i], std::fabs(w[i]) * 1e-5) << "line " << i + 1;
    for (int j = 0; j < 8; ++j) EXPECT_NEAR(m[18 + 7 * j + 6], w[18 + 7 * j + 6], 1e-9);

    // Rail not acting (switch 0): no rail row, SB and SH read as 0.
    schreibe(auftragstext({11, W, 600, 20, 580, 16, HS, 10, 400, 8, 0, 1, 0, 25, 3000}));
    ASSERT_EQ(starte(), 0);
    EXPECT_NEAR(werte()[2], 39302.5, 0.5);

    // Without the pair: no strip bending, every other value as before.
    schreibe(auftragstext({11, W, 600, 20, 580, 16, HS, 10, 400, 8, 1, 50, 30, 1, 0}));
    ASSERT_EQ(starte(), 0);
    const auto ohnePaar = werte();
    ASSERT_EQ(ohnePaar.size(), w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i >= 18 && (i - 18) % 7 == 6) {
            EXPECT_EQ(ohnePaar[i], 0);
        } else {
            EXPECT_EQ(ohnePaar[i], w[i]) << "line " << i + 1;
        }
    }
}

TEST_F(Lauf, HalfProfileUnderTheRailMirrorsAndCountsItsFillets) {
    // Box with half an HEB 300 (H 300, B 300, S 11, T 19, R 27) on web 1, rail 50 x 30.
    auto rechne = [&](int seite, double R) {
        schreibe(auftragstext({111, 0,  500,           15,  700, 16, 1200, 10, 600, 8, 1,
                               50,  30, (double)seite, 300, 300, 11, 19,   R,  0}));
        EXPECT_EQ(starte(), 0);
        return werte();
    };
    const auto w = rechne(1, 27);
    ASSERT_EQ(w.size(), 18u + 7 * 10);
    const auto ohne = rechne(1, 0);
    EXPECT_NEAR(w[2] - ohne[2], (4 - 3.1415927) * 27 * 27 / 2, 0.02);
    // Plates: bottom 700 x 16, box web 1 from 8 to zK, profile web zK..zG, flange halves,
    // top plate 500 x 15 from the profile flange's inner edge, web 2 1200 x 8, rail 50 x 30.
    const double zT = 7.5 + 1200 + 8, zK = zT + 9.5 - 150, zG = zT - 9.5;
    const double A =
        700 * 16 + (zK - 8) * 10 + (zG - zK) * 11 + 300 * 19 + 500 * 15 + 1200 * 8 + 50 * 30;
    EXPECT_NEAR(ohne[2], A, 0.05);

    const auto m = rechne(2, 27);
    for (int i : {2, 3, 4, 5, 6, 7, 9, 12})
        EXPECT_NEAR(m[i], w[i], std::fabs(w[i]) * 1e-5) << "line " << i + 1;
    for (int i : {8, 10, 11})
        EXPECT_NEAR(m[i], -w[i], std::fabs(w[i]) * 1e-5 + 1e-6) << "line " << i + 1;
}

TEST_F(Lauf, CentreRailWorkedExampleAndSupportSpacing) {
    // BO 600, TO 20, BU 500, TU 16, HS 1200, TS1 10, TS2 8, AS 400, rail 60 x 40.
    const std::string kopf =
        auftragstext({31, 0, 600, 20, 500, 16, 1200, 10, 400, 8, 1, 60, 40, 1, 0});
    schreibe(kopf);
    ASSERT_EQ(starte(), 0);
    const auto w = werte();
    ASSERT_EQ(w.size(), 18u + 7 * 9);
    const double A = 3280 + 720 + 12000 + 1900 + 4100 + 2400 + 4080 + 1920 + 9600 + 736 + 3264;
    EXPECT_NEAR(w[2], A, 0.01);
    EXPECT_NE(w[10], 0);              // unequal webs: principal axes turn
    EXPECT_EQ(w[18 + 7 * 8 + 6], 0);  // no pair: LQ = 0

    schreibe(kopf + auftragstext({50, 2000}));
    ASSERT_EQ(starte(), 0);
    EXPECT_NEAR(werte()[18 + 7 * 8 + 6], 0.05, 1e-9);  // LQ below 100 is stored as LQ/1000
}

TEST_F(Lauf, FailureTable) {
    // Unknown code of the open range: error line, order deleted.
    schreibe(auftragstext({104, 0, 1, 2, 3}));
    starte();
    EXPECT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});
    EXPECT_FALSE(fs::exists(auftrag_));

    // Short, empty, garbage and huge orders: no result, the order stays.
    for (const std::string& inhalt :
         {auftragstext({7, 0, 600, 20}), std::string(), std::string("\x01\xff garbage\n"),
          "1 0\n" + std::string(20'000'000, '9') + "\n"}) {
        fs::remove(ergebnis_);
        schreibe(inhalt);
        starte();
        EXPECT_FALSE(fs::exists(ergebnis_));
        EXPECT_TRUE(fs::exists(auftrag_));
    }

    // Order that cannot be opened (a folder): error line, the order stays.
    fs::remove(ergebnis_);
    starte(ordner_, ergebnis_);
    EXPECT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});

    // A device that never ends is no order either.
    fs::remove(ergebnis_);
    starte("/dev/zero", ergebnis_);
    EXPECT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});

    // A missing order is opened as a new, empty one: read failure, the empty order stays.
    fs::remove(auftrag_);
    fs::remove(ergebnis_);
    starte();
    EXPECT_FALSE(fs::exists(ergebnis_));
    EXPECT_TRUE(fs::exists(auftrag_));

    // Result in a folder that does not exist: no result, order deleted.
    schreibe(auftragstext({1, 0, 600, 20, 500, 16, 1000, 10, 400}));
    starte(auftrag_, ordner_ / "fehlt" / "Übergabe1.dat");
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
    EXPECT_FALSE(fs::exists(auftrag_));

    // Degenerate section (all dimensions 0): not finite, so the error form and the order deleted.
    fs::remove(ergebnis_);
    schreibe(auftragstext({1, 0, 0, 0, 0, 0, 0, 0, 0}));
    starte();
    EXPECT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});
    EXPECT_FALSE(fs::exists(auftrag_));
}

// A result path that names the order, however spelt, is refused: nothing written, the
// order kept.
TEST_F(Lauf, ResultOverTheOrderIsRefused) {
    const std::string order = auftragstext({1, 0, 600, 20, 500, 16, 1000, 10, 400});
    fs::create_symlink(auftrag_, ordner_ / "verweis");
    for (const fs::path& ergebnis :
         {auftrag_, ordner_ / "mit blank" / "." / "Übergabe2.dat",
          ordner_ / "mit blank" / ".." / "mit blank" / "Übergabe2.dat", ordner_ / "verweis"}) {
        SCOPED_TRACE(ergebnis.string());
        schreibe(order);
        EXPECT_EQ(starte(auftrag_, ergebnis), torvel::section::GLEICHER_PFAD);
        std::ifstream in(auftrag_, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), order);
        EXPECT_TRUE(fs::is_symlink(ordner_ / "verweis"));
    }
    // Seen from the other side: the order given through the link.
    schreibe(order);
    EXPECT_EQ(starte(ordner_ / "verweis", auftrag_), torvel::section::GLEICHER_PFAD);
    EXPECT_TRUE(fs::exists(auftrag_));
}

namespace {

// A complete order of any code, written as the desktop programs write it (one value a line).
std::string musterauftrag(int code, double winkel = 0, int seite = 1) {
    std::ostringstream s;
    auto zeile = [&](std::initializer_list<double> werte) {
        for (double v : werte) s << v << "\r\n";
    };
    const int glied = code % 10;
    const int neun[] = {0, 1, 2, 3, 4, 2, 3, 4, 5};
    const int eform[] = {0, 1, 2, 2, 3, 1};
    const int mitte[] = {0, 0, 1, 0, 2, 1, 2, 0, 3};  // 31 .. 39
    auto steifen = [&](int n) {
        const double lage[] = {70, 70, 30, 30, 50};
        zeile({double(n)});
        for (int i = 0; i < n; ++i) zeile({double(i + 1), lage[i], 80, 60, 8});
    };
    zeile({double(code), winkel});
    if (code > 100 && code < 200 && !(code > 110 && code < 120)) {
        const double profil[] = {300, 300, 11, 19, 27};
        for (double v : profil) zeile({v});
        if (code == 101) zeile({200, 8});
        if (code == 103) zeile({30, 50});
        if (code == 110) zeile({21, 200, 200, 9, 15});
        if (code == 120) zeile({10});
        return s.str();
    }
    if (code >= 51 && code <= 56) {
        zeile({400, 15, 300, 19, 800, 8, 250});
        steifen(eform[code - 51]);
        zeile({300, 11, 27});
        return s.str();
    }
    zeile({600, 20, 500, 16, 1000, 10, 400});
    if (code <= 6) {
        if (code != 1) steifen(eform[code - 1]);
        return s.str();
    }
    if (code > 200 && code < 300) {
        zeile({8, 800, 1, 50, 30, 40, 100});
        if (code > 220) s << "300 300 11 19 27\r\n";
        steifen(neun[glied - 1]);
    } else {
        zeile({8, 1, 50, 30, double(seite)});
        if (code > 110 && code < 120) s << "300 300 11 19 27\r\n";
        if (code > 300) s << "300 15 600 8 250\r\n";
        steifen(code < 40 && code > 30 ? mitte[glied - 1] : neun[glied - 1]);
    }
    zeile({25, 3000});
    return s.str();
}

class InProzess : public Lauf {
  protected:
    int rechne(const std::string& auftrag) {
        fs::remove(ergebnis_);
        schreibe(auftrag);
        return torvel::section::runSectionEngine(auftrag_, ergebnis_);
    }
};

}  // namespace

TEST_F(InProzess, EveryCodeComputesThroughTheDriver) {
    std::vector<int> codes = {1,  2,  3,  4,  5,  6,  31,  33,  35,  36,  37,  39,
                              51, 52, 53, 54, 55, 56, 101, 102, 103, 110, 120, 121};
    for (int basis : {10, 110, 210, 220, 310})
        for (int c = basis + 1; c <= basis + 9; ++c) codes.push_back(c);
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(rechne(musterauftrag(code, 5)), 0);
        const auto w = werte();
        ASSERT_EQ(w.size(), 18u + 7 * torvel::section::stresspunkte(code));
        EXPECT_EQ(w[0], code);
        EXPECT_FALSE(fs::exists(auftrag_));
        if (code == 1 || code == 2 || code == 4 || code == 51 || code == 52 || code == 54) {
            EXPECT_NEAR(w[11], 0, 1e-3);  // symmetric: shear centre on the axis
        }
        if (code == 3 || code == 5 || code == 6 || code == 53 || code == 55 || code == 56) {
            EXPECT_LT(w[8], 0);  // the top stiffener's leg points to -y
        }
    }
}

// The equal-web forms' stress points: the eight corners, the rail's middle and two for each of
// St1 and St3, which stand on both webs: 31 → 9, 33 (St1) → 11, 35 (St1, St3) → 13, 36 (St5)
// → 9, 37 (St1, St5) → 11, 39 → 13; 32, 34 and 38 name no form.
TEST(Stresspunkte, EqualWebFormsByTheirWebStiffeners) {
    const std::vector<std::pair<int, int>> fälle = {{30, 0}, {31, 9},  {32, 0}, {33, 11},
                                                    {34, 0}, {35, 13}, {36, 9}, {37, 11},
                                                    {38, 0}, {39, 13}, {40, 0}};
    for (const auto& [code, punkte] : fälle)
        EXPECT_EQ(torvel::section::stresspunkte(code), punkte) << code;
}

// Two threads run the engine at once on sections with other rolled profiles and other second
// cells: each gets, byte for byte, what a lone run of its order gives.
TEST(ParallelerLauf, TwoThreadsEachGetTheResultOfALoneRun) {
    const std::string profilA = "300 300 11 19 27\r\n", zelleA = "300 15 600 8 250\r\n";
    const std::string profilB = "220 220 9.5 16 18\r\n", zelleB = "260 12 500 10 200\r\n";
    auto mitB = [&](std::string s) {
        for (const auto& [a, b] : {std::pair{profilA, profilB}, std::pair{zelleA, zelleB}})
            if (const auto i = s.find(a); i != std::string::npos) s.replace(i, a.size(), b);
        return s;
    };
    std::array<std::vector<std::string>, 2> auftraege;
    for (int code : {115, 313, 225, 111, 319}) {
        auftraege[0].push_back(musterauftrag(code));
        auftraege[1].push_back(mitB(musterauftrag(code)));
    }
    const fs::path wurzel =
        fs::temp_directory_path() / ("torvelcalc-parallel-" + std::to_string(::getpid()));
    fs::remove_all(wurzel);
    auto lauf = [](const fs::path& ordner, const std::string& auftrag) {
        const fs::path ein = ordner / "Übergabe2.dat", aus = ordner / "Übergabe1.dat";
        std::ofstream(ein, std::ios::binary) << auftrag;
        if (torvel::section::runSectionEngine(ein, aus) != torvel::section::NORMAL)
            return std::string();
        std::ifstream in(aus, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::array<fs::path, 2> ordner = {wurzel / "faden 1", wurzel / "faden 2"};
    std::array<std::vector<std::string>, 2> allein;
    for (int t = 0; t < 2; ++t) {
        fs::create_directories(ordner[t]);
        for (const std::string& a : auftraege[t]) allein[t].push_back(lauf(ordner[t], a));
    }
    for (std::size_t i = 0; i < allein[0].size(); ++i) {
        ASSERT_FALSE(allein[0][i].empty());
        ASSERT_NE(allein[0][i], allein[1][i])
            << "order " << i << " does not tell the threads apart";
    }

    std::array<int, 2> abweichend = {0, 0};
    std::atomic<int> bereit{0};
    auto faden = [&](int t) {
        for (bereit.fetch_add(1); bereit.load() < 2;) std::this_thread::yield();
        for (int runde = 0; runde < 200; ++runde)
            for (std::size_t i = 0; i < auftraege[t].size(); ++i)
                if (lauf(ordner[t], auftraege[t][i]) != allein[t][i]) ++abweichend[t];
    };
    std::thread eins(faden, 0), zwei(faden, 1);
    eins.join();
    zwei.join();
    EXPECT_EQ(abweichend[0], 0);
    EXPECT_EQ(abweichend[1], 0);
    fs::remove_all(wurzel);
}

TEST_F(InProzess, OrderReadingRules) {
    // Head on one line, negative code, angle 10 degrees.
    rechne("-12 10\n" + musterauftrag(12).substr(
                            musterauftrag(12).find("\n", musterauftrag(12).find("\n") + 1) + 1));
    auto z = zeilen();
    ASSERT_GE(z.size(), 18u);
    EXPECT_EQ(z[0], " 0.12000000E+02");
    EXPECT_EQ(z[1], " 0.17632705E+00");
    EXPECT_EQ(z[13], " 0.10000000E+01");  // STNR of the one record, then four zeros
    for (int i = 14; i < 18; ++i) EXPECT_EQ(z[i], " 0.00000000E+00");

    // Code 4: YS and PSI written as 0 even with a top stiffener elsewhere in the family.
    rechne(musterauftrag(4));
    EXPECT_EQ(werte()[8], 0);
    EXPECT_EQ(werte()[10], 0);

    // Code 12 ending after its record: no pair; one more empty line: the pair is read and missing.
    const std::string ohnePaar = auftragstext(
        {12, 0, 600, 20, 500, 16, 1000, 10, 400, 8, 1, 50, 30, 1, 1, 1, 50, 80, 60, 8});
    EXPECT_EQ(rechne(ohnePaar), 0);
    for (int j = 0; j < 9; ++j) EXPECT_EQ(werte()[18 + 7 * j + 6], 0);
    EXPECT_EQ(rechne(ohnePaar + "\r\n"), torvel::section::LESEFEHLER);
    EXPECT_FALSE(fs::exists(ergebnis_));
    EXPECT_TRUE(fs::exists(auftrag_));

    // Row number and dimensions on one line: the rest of the line is skipped.
    EXPECT_EQ(rechne(auftragstext({2, 0, 600, 20, 500, 16, 1000, 10, 400, 1}) +
                     "1 99 99 99 99\r\n" + auftragstext({50, 80, 60, 8})),
              0);
    const auto eineZeile = werte();
    rechne(auftragstext({2, 0, 600, 20, 500, 16, 1000, 10, 400, 1, 1, 50, 80, 60, 8}));
    EXPECT_EQ(eineZeile, werte());

    // Code 103 with a negative rail width: no rail, as if both rail values were 0.
    const std::string profil = auftragstext({103, 0, 300, 300, 11, 19, 27});
    ASSERT_EQ(rechne(profil + auftragstext({30, -1})), 0);
    const auto ohneSchiene = werte();
    ASSERT_EQ(rechne(profil + auftragstext({0, 0})), 0);
    EXPECT_EQ(ohneSchiene, werte());

    // Extra lines after codes without a pair are ignored.
    EXPECT_EQ(rechne(musterauftrag(51) + "0\r\n\r\n"), 0);
    EXPECT_EQ(rechne(musterauftrag(102) + "0\r\n"), 0);

    // Code 7 with a long enough order reads every family's records and reaches the error path.
    std::string lang = "7 0\n";
    for (int i = 0; i < 40; ++i) lang += "1\n";
    EXPECT_EQ(rechne(lang), torvel::section::FEHLERZEILE);
    EXPECT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});
}

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

// Damaged orders of several families, run in this process: the engine keeps its protocol
// for every one of them.
TEST_F(InProzess, DamagedOrdersKeepTheProtocol) {
    torvel::core::test::Mutator mutator(1620);
    ::testing::internal::CaptureStderr();
    for (int code : {1, 5, 12, 35, 54, 103, 115, 216, 225, 313}) {
        const std::string gut = musterauftrag(code);
        for (int n = 0; n < 300; ++n) {
            SCOPED_TRACE(std::to_string(code) + " #" + std::to_string(n));
            const std::string auftrag = mutator.mutate(gut);
            const int status = rechne(auftrag);
            switch (status) {
                case torvel::section::NORMAL: {
                    ASSERT_FALSE(fs::exists(auftrag_));
                    const auto z = zeilen();
                    ASSERT_GE(z.size(), 18u);
                    for (const std::string& zeile : z) ASSERT_EQ(zeile.size(), 15u) << zeile;
                    break;
                }
                case torvel::section::FEHLERZEILE:
                    ASSERT_FALSE(fs::exists(auftrag_));
                    ASSERT_EQ(zeilen(), std::vector<std::string>{FEHLERZEILE});
                    break;
                case torvel::section::LESEFEHLER:
                case torvel::section::ABBRUCH:
                    ASSERT_FALSE(fs::exists(ergebnis_));
                    ASSERT_TRUE(fs::exists(auftrag_));
                    break;
                default:
                    FAIL() << "status " << status;
            }
        }
    }
    ::testing::internal::GetCapturedStderr();
}

TEST(FEHLERABBRUCH, IllegalSolverArgumentLeavesTheSolverThroughTheEngine) {
    const int n = -1, eins = 1;
    double a = 0, b = 0;
    int ipiv = 0, info = 0;
    EXPECT_ANY_THROW(dgesv_(&n, &eins, &a, &eins, &ipiv, &b, &eins, &info));
}

TEST_F(InProzess, MirroredSectionsAreTheUnmirroredTwinTurnedOver) {
    std::vector<int> codes;
    for (int basis : {10, 110, 310})
        for (int c = basis + 1; c <= basis + 9; ++c) codes.push_back(c);
    for (int code : codes) {
        SCOPED_TRACE(code);
        ASSERT_EQ(rechne(musterauftrag(code, 5, 1)), 0);
        const auto w = werte();
        ASSERT_EQ(rechne(musterauftrag(code, 5, 2)), 0);
        const auto m = werte();
        ASSERT_EQ(m.size(), w.size());
        for (int i : {2, 3, 4, 5, 6, 7, 9, 12})  // A, AY, AZ, IT, IY, IZ, ZS, ZM
            EXPECT_NEAR(m[i], w[i], std::fabs(w[i]) * 2e-5) << "line " << i + 1;
        for (int i : {8, 10, 11})  // YS, PSI, YM
            EXPECT_NEAR(m[i], -w[i], std::fabs(w[i]) * 2e-5 + 1e-5) << "line " << i + 1;
        for (std::size_t j = 18; j < w.size(); j += 7) {
            EXPECT_NEAR(m[j + 4], w[j + 4], std::fabs(w[j + 4]) * 2e-5 + 1e-12);  // bending about y
            EXPECT_NEAR(m[j + 6], w[j + 6], std::fabs(w[j + 6]) * 2e-5 + 1e-12);  // strip bending
        }
    }
}

TEST_F(Lauf, WithoutArgumentsTheDefaultFilesOfTheCurrentFolder) {
    schreibe(auftragstext({1, 0, 600, 20, 500, 16, 1000, 10, 400}));
    const std::string programm = std::string(TORVEL_BUILD_DIR) + "/exefiles/TORVELCALC";
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, auftrag_.parent_path().c_str());
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&aktionen);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(auftrag_));
    EXPECT_EQ(zeilen().size(), 18u + 7 * 8);
}

TEST_F(Lauf, CentreRailSymmetricSectionAgainstParallelAxes) {
    // Equal webs: the section is symmetric about the rail axis.
    schreibe(auftragstext({31, 0, 600, 20, 500, 16, 1200, 10, 400, 10, 1, 60, 40, 1, 0}));
    ASSERT_EQ(starte(), 0);
    const auto w = werte();
    double zs = 0;
    const double IY =
        flaechenmoment({waagerecht(500, 16, 0), senkrecht(1200, 10, 608), senkrecht(1200, 10, 608),
                        waagerecht(600, 20, 1218), senkrecht(40, 60, 1248)},
                       zs);
    EXPECT_NEAR(w[6], IY, IY * 2e-6);
    EXPECT_NEAR(w[9], -zs, 1e-3);
    EXPECT_EQ(w[10], 0);
    EXPECT_NEAR(w[8], 0, 1e-3);
    EXPECT_NEAR(w[11], 0, 1e-3);
}

TEST_F(InProzess, HalfProfileLeavesNoFilletForTheNextSectionInTheProcess) {
    ASSERT_EQ(rechne(musterauftrag(11)), 0);
    const auto vorher = werte();
    ASSERT_EQ(rechne(musterauftrag(111)), 0);
    torvel::section::Querschnittswerte w;
    torvel::section::Einheitsspannungen ESP;
    torvel::section::KOSTMSA({600, 20, 1000, 10, 8, 400, 500, 16}, 50, 30, 1, 0, ESP, w, 0.25f,
                             3000);
    EXPECT_FLOAT_EQ(w.F, vorher[2]);
}

namespace {

using torvel::section::Einheitsspannungen;
using torvel::section::Kernversion;
using torvel::section::Querschnittswerte;
using torvel::section::Steife;

void erwarteGleich(const Querschnittswerte& a, const Querschnittswerte& b,
                   const Einheitsspannungen& ea, const Einheitsspannungen& eb, int npunkte) {
    const float wa[] = {a.F, a.AY, a.AZ, a.IT, a.IY, a.IZ, a.ALPHA, a.YS, a.ZS, a.YM, a.ZM};
    const float wb[] = {b.F, b.AY, b.AZ, b.IT, b.IY, b.IZ, b.ALPHA, b.YS, b.ZS, b.YM, b.ZM};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(wa[i], wb[i]) << "value " << i + 1;
    for (int j = 1; j <= npunkte; ++j)
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(ea(k, j), eb(k, j)) << "point " << j << " row " << k;
}

}  // namespace

TEST(Kernversionen, TheOptimisersKernelGivesTheSameSectionsForTheseFamilies) {
    using namespace torvel::section;
    const Steife R1{70, 80, 60, 8}, R2{70, 80, 60, 8}, R3{30, 80, 60, 8}, R4{30, 80, 60, 8},
        R5{50, 100, 80, 10};
    const Kastenmasse k{600, 20, 1000, 10, 8, 400, 580, 16};
    for (float SB : {50.0f, 0.0f}) {  // with the rail, and with its empty row
        SCOPED_TRACE(SB);
        Querschnittswerte a, b;
        Einheitsspannungen ea, eb;
        K5STOSA(600, 20, 1000, 10, 400, 500, 16, R1, R3, R5, 0.05f, ea, a, Kernversion::A);
        K5STOSA(600, 20, 1000, 10, 400, 500, 16, R1, R3, R5, 0.05f, eb, b, Kernversion::B);
        erwarteGleich(a, b, ea, eb, 13);
        K41STMSA(k, R1, R2, R3, R4, R5, SB, SB * 0.6f, 2, 0.05f, ea, a, 0.25f, 3000,
                 Kernversion::A);
        K41STMSA(k, R1, R2, R3, R4, R5, SB, SB * 0.6f, 2, 0.05f, eb, b, 0.25f, 3000,
                 Kernversion::B);
        erwarteGleich(a, b, ea, eb, 13);
        const torvel::section::Walzprofil profil{300, 300, 11, 19, 27};
        K41STHPR(k, R1, R2, R3, R4, R5, SB, SB * 0.6f, 1, ea, a, 0.25f, 3000, Kernversion::A,
                 profil);
        K41STHPR(k, R1, R2, R3, R4, R5, SB, SB * 0.6f, 1, eb, b, 0.25f, 3000, Kernversion::B,
                 profil);
        erwarteGleich(a, b, ea, eb, 15);
    }
}
