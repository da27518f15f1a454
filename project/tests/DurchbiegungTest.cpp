#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/tests/Girdersatzbeispiel.h"
#include "core/tests/TempDir.h"
#include "project/compute/Durchbiegung.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Zeilenrollen.h"

using namespace torvel::project;

namespace {

// Mid-span deflection of a simply supported beam under P at a, by the beam formula.
double mitte(double L, double a, double P, double EI) {
    const double d = std::min(a, L - a);
    return P * d * (3 * L * L - 4 * d * d) / (48 * EI);
}

Katzwerte katze(double x1, double x2, std::array<double, 13> last, float lam = 0, float lw = 1) {
    Katzwerte k;
    for (std::size_t p = 1; p <= 3; ++p) {
        k.radort[1][p] = static_cast<float>(x1);
        k.radort[2][p] = static_cast<float>(x2);
        for (std::size_t j = 1; j <= 12; ++j) k.radlast[j][p] = static_cast<float>(last[j]);
    }
    k.katzlam = lam;
    k.lastwert = lw;
    return k;
}

}  // namespace

TEST(Durchbiegung, HilfswertIsTheBeamFormulaSymmetricAndEighthOfTheCubeAtMidSpan) {
    const float L = 20000;
    for (float x : {0.0f, 1.0f, 3000.0f, 9999.0f, 10000.0f, 14000.0f, 20000.0f}) {
        const double d = std::min<double>(x, L - x);
        const double erwartet = d * (3.0 * L * L - 4 * d * d) / 8;
        EXPECT_NEAR(durchbiegungshilfswert(L, x), erwartet, 1e-6 * L * L * L) << x;
        EXPECT_NEAR(durchbiegungshilfswert(L, x), durchbiegungshilfswert(L, L - x),
                    1e-6 * L * L * L);
    }
    EXPECT_FLOAT_EQ(durchbiegungshilfswert(L, L / 2), L * L * L / 8);
    EXPECT_EQ(durchbiegungshilfswert(L, 0), 0);
}

TEST(Durchbiegung, FrequencyLimitsAtTheirBreakpoints) {
    const struct {
        float L;
        bool B;
        float fv, fh;
    } fälle[] = {
        {25000, false, 2.4f, 1.8f},        {40000, false, 2.0f, 1.8f},
        {70000, false, 1.5f, 1.5f},        {50000, false, 1.8333333f, 1.8f},
        {60000, false, 1.6666667f, 1.65f}, {100000, false, 1.0f, 1.05f},
        {30000, true, 2.0f, 1.7f},         {50000, true, 1.65f, 1.62f},
        {70000, true, 1.3f, 1.3f},         {45000, true, 1.7375f, 1.7f},
    };
    for (const auto& f : fälle) {
        EXPECT_NEAR(fvgrenze(f.L, f.B), f.fv, 1e-5) << f.L << f.B;
        EXPECT_NEAR(fhgrenze(f.L, f.B), f.fh, 1e-5) << f.L << f.B;
    }
    // Just past a breakpoint the formula takes over continuously.
    EXPECT_NEAR(fvgrenze(25001, false), 2.4f, 1e-4);
    EXPECT_NEAR(fhgrenze(50001, false), 1.8f, 1e-4);
}

TEST(Durchbiegung, DistributedMassClosedFormAgainstTheHundredSlices) {
    Durchbiegungseingabe e;
    e.L = 20000;
    e.q = {1e10f, 1e9f, 0, 0, 1};
    const double EI = 206100.0 * 1e10;
    // 0.04 L to 0.96 L counts as the whole span: 5 M g L³ / (384 EI).
    e.streckenmassen = {{1, 100, 0, 800, 19200, 0}};
    const double M = 18400 * 100 / 1000.0;
    auto r = durchbiegungen(e);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->w0, 5 * M * 9.81 * 8e12 / (384 * EI), 1e-6);
    // 0.06 L to L is sliced; over the whole span the slices come close to the closed form.
    e.streckenmassen = {{1, 100, 0, 0, 20000, 0}};
    const float geschlossen = durchbiegungen(e)->w0;
    e.streckenmassen = {{1, 100, 0, 1200, 20000, 0}};
    double summe = 0;
    for (int t = 1; t <= 100; ++t)
        summe += mitte(20000, 1200 + 188 * (t - 0.5), 18.8 * 100 / 100 * 9.81, EI);
    EXPECT_NEAR(durchbiegungen(e)->w0, summe, 1e-4 * summe);
    // The slices of a whole-span mass (crane type 3 always slices) against the closed form.
    e.krantyp = torvel::core::Krantyp::zweiträgerHängekran;
    e.streckenmassen = {{1, 100, 0, 0, 20000, 0}};
    e.q = {1e10f, 1e9f, 0, 0, 1};
    EXPECT_NEAR(durchbiegungen(e)->w0, geschlossen, 1e-3 * geschlossen);
    // Another girder's mass does not count: only the own weight is left.
    e.streckenmassen = {{2, 100, 0, 0, 20000, 0}};
    e.q.A = 1000;
    const auto eigen = durchbiegungen(e);
    ASSERT_TRUE(eigen);
    const double q = 1000 * 7.85e-6 * 9.81;
    EXPECT_NEAR(eigen->w0, 5 * q * std::pow(20000.0, 4) / (384 * EI), 1e-6);
}

TEST(Durchbiegung, GirderWithMassesAndOneTrolleyAgainstTheBeamFormulas) {
    Durchbiegungseingabe e;
    e.krantyp = torvel::core::Krantyp::zweiträger;
    e.träger = 2;
    e.L = 18000;
    e.q = {8e9f, 1.2e9f, 30000, 2.4e6f, 2000};
    e.einzelmassen = {{2, 500, 0, 6000, 0}, {1, 900, 0, 9000, 0}, {3, 900, 0, 9000, 0}};
    e.lastführung = 0;
    // Dead weight 10 kN a wheel, hoist load 40 kN (hook 1) and 50 kN (hook 2) on girder 2.
    std::array<double, 13> last{};
    for (int j = 1; j <= 4; ++j) last[j] = 10;
    last[7] = last[8] = 40;
    last[11] = last[12] = 50;
    last[5] = last[6] = last[9] = last[10] = 30;
    e.katzen = {katze(1500, 3500, last, 2000, 20000)};
    // The middle arrangement.
    for (std::size_t v = 1; v <= 2; ++v) e.katzen[0].radort[v][3] = v == 1 ? 8000 : 10000;
    lastanteilverschieben(e.katzen);
    // The device's share λ = 2000 / 22000 of the mean hook load moves to the dead weight.
    const double lam = 2000.0 / 22000;
    EXPECT_NEAR(e.katzen[0].radlast[3][3], 10 + 45 * lam, 1e-4);
    EXPECT_NEAR(e.katzen[0].radlast[11][3], 50 - 45 * lam, 1e-4);

    const double EI = 206100.0 * 8e9, L = 18000;
    const double q = (2.4e6 / 2000 + 30000) * 7.85e-6 * 9.81;
    const double w0 = 5 * q * std::pow(L, 4) / (384 * EI) + mitte(L, 6000, 500 * 9.81, EI);
    const double tot = 10 + 45 * lam, hub = 50 - 45 * lam;
    const double S1 = mitte(L, 1500, tot * 1000, EI) + mitte(L, 3500, tot * 1000, EI);
    const double S2 = mitte(L, 8000, tot * 1000, EI) + mitte(L, 10000, tot * 1000, EI);
    const double S3 = mitte(L, 8000, hub * 1000, EI) + mitte(L, 10000, hub * 1000, EI);
    const auto r = durchbiegungen(e);
    ASSERT_TRUE(r);
    const double tol = 2e-4;  // single precision over sums of a few terms, relative
    EXPECT_NEAR(r->f0, w0, tol * w0);
    EXPECT_NEAR(r->f1, w0 + S1, tol * w0);
    const double f2 = std::nearbyint(10 * (w0 + S2)) / 10;
    EXPECT_NEAR(r->f2, f2, 1e-5);
    EXPECT_NEAR(r->f3, f2 + S3, tol * (f2 + S3));
    EXPECT_NEAR(r->f4, std::nearbyint(10 * S3) / 10, 1e-5);
    const double meq = w0 * 384 * EI / (L * L * L * 49.05);
    const double mt = S2 * 48 * EI / (L * L * L * 9.81), mp = S3 * 48 * EI / (L * L * L * 9.81);
    EXPECT_NEAR(r->meq, meq, tol * meq);
    const double fv = std::sqrt(48000 * EI / ((mt + mp + 0.4857 * meq) * L * L * L)) / 6.283184;
    const double fh =
        std::sqrt(25762500.0 * 1.2e9 * 1000 / (L * L * L * (0.43 * meq + (mt - 1000)))) / 6.283184;
    EXPECT_NEAR(r->fv, fv, tol * fv);
    EXPECT_NEAR(r->fh, fh, tol * fh);
    // Rigid load guidance adds the hoist mass; another value takes the trolley mass alone.
    e.lastführung = 1;
    EXPECT_NEAR(
        durchbiegungen(e)->fh,
        std::sqrt(25762500.0 * 1.2e9 * 1000 / (L * L * L * (0.43 * meq + mt + mp))) / 6.283184,
        tol * fh);
    e.lastführung = 2;
    EXPECT_NEAR(durchbiegungen(e)->fh,
                std::sqrt(25762500.0 * 1.2e9 * 1000 / (L * L * L * (0.43 * meq + mt))) / 6.283184,
                tol * fh);
}

TEST(Durchbiegung, SuspensionCraneCantileversLiftTheSpanAndF3AddsTheHoistLoadOnce) {
    Durchbiegungseingabe e;
    e.krantyp = torvel::core::Krantyp::zweiträgerHängekran;
    e.L = 15000;
    e.a1 = 1000;
    e.a2 = 1500;
    e.q = {5e9f, 8e8f, 20000, 1e6f, 2500};
    e.ms = 150;
    // One mass on the left cantilever, one exactly at the right support (counts in the span).
    e.einzelmassen = {{1, 400, 0, 400, 0}, {1, 300, 0, 16000, 0}};
    std::array<double, 13> last{};
    for (int j = 1; j <= 4; ++j) last[j] = 8;
    for (int j = 5; j <= 12; ++j) last[j] = 20;
    e.katzen = {katze(5000, 7000, last)};
    const auto r = durchbiegungen(e);
    ASSERT_TRUE(r);
    const double EI = 206100.0 * 5e9, L = 15000;
    const double q = (1e6 / 2500 + 20000) * 7.85e-6 * 9.81, md = 1e6 * 7.85e-6;
    const double us =
        -q * L * L * (1e6 + 2.25e6) / (32 * EI) - (150 + md) * 9.81 * 2500 * L * L / (16 * EI);
    const double uk = -L * L * 400 * 600 * 9.81 / (16 * EI);
    EXPECT_NEAR(r->us, us, 2e-4 * std::fabs(us));
    EXPECT_NEAR(r->uk, uk, 2e-4 * std::fabs(uk));
    const double w0 = 5 * q * std::pow(L, 4) / (384 * EI);  // mass at L + a1 deflects nothing
    EXPECT_NEAR(r->w0, w0, 2e-4 * w0);
    EXPECT_NEAR(r->f0, w0 + uk + us, 2e-4 * w0);
    // Hoist load doubled for crane type 3, at the middle arrangement.
    const double S3 = 2 * (mitte(L, 5000, 20000, EI) + mitte(L, 7000, 20000, EI));
    EXPECT_NEAR(r->f3, r->f2 + S3, 2e-4 * S3);
    EXPECT_NEAR(r->f4, std::nearbyint(10 * (uk + S3 + us)) / 10, 1e-5);

    // f1: the lone trolley stands at the right end stop (a2 > a1). Its positions were laid
    // out over the span between the supports, so the right stop lies a1 + a2 short of the
    // girder's end: a wheel at x stands x + a1 + a2 from the first tip, x + a2 from the first
    // support, x + a2 - L beyond the second. Wheels at 5000 and 7000: 6500 and 8500 in the
    // span, 8 kN each, doubled.
    const double S1 = 2 * (mitte(L, 6500, 8000, EI) + mitte(L, 8500, 8000, EI));
    EXPECT_NEAR(r->f1, r->f0 + S1, 2e-4 * S1);
    // Wheels at 13000 and 14000: 14500 in the span, 15500 on the right cantilever, 500 out,
    // lifting the span by P·e·L²/(16 EI).
    e.katzen = {katze(13000, 14000, last)};
    const auto rechts = durchbiegungen(e);
    ASSERT_TRUE(rechts);
    const double S1r = 2 * mitte(L, 14500, 8000, EI) - 2 * 8000 * 500 * L * L / (16 * EI);
    EXPECT_NEAR(rechts->f1, rechts->f0 + S1r, 2e-4 * std::fabs(S1r) + 1e-4);
}

TEST(Durchbiegung, NoResultWithoutStiffnessSpanOrSpacing) {
    Durchbiegungseingabe e;
    e.L = 10000;
    e.q = {0, 1, 100, 0, 1};
    EXPECT_FALSE(durchbiegungen(e));
    e.q = {1e9f, 1e8f, 100, 0, 0};
    EXPECT_FALSE(durchbiegungen(e));
    e.q.sd = 1;
    e.L = 0;
    EXPECT_FALSE(durchbiegungen(e));
}

namespace {

const std::filesystem::path daten = std::filesystem::path(TORVEL_SOURCE_DIR) / "data";

// A girder file's lines by how the section values take them: 'c' the code, taken as its
// amount with the fraction dropped; 'm' the rail flag, its fraction dropped; 'n' the stiffener
// count, rounded; 'f' the number that announces the weld metal's yield strength when negative;
// 's' a number; '-' passed over. After the last role nothing is read.
struct Metergewichtfixture {
    const char* name;
    std::vector<std::string> zeilen;
    std::string rollen;
};

std::vector<std::string> beispielzeilen(int code, int mittragend) {
    torvel::core::Girdersatz s = torvel::core::test::girdersatzbeispiel(code, "19.12.2026");
    s.mittragend = mittragend;
    return torvel::core::girdersatzzeilen(s);
}

std::vector<std::string> walzzeilen(std::vector<std::string> kopf) {
    for (const char* z : {"\"Meier\"", "\"19.12.2026\"",
                          "\"HT 1\"",  "102",
                          "0",         "14907",
                          "9527",      "3251",
                          "1.37e6",    "2.5e8",
                          "8.5e7",     "0",
                          "-140.5",    "0",
                          "0",         "140.5",
                          "1",         "2",
                          "3",         "4",
                          "5",         "1",
                          "2",         "3",
                          "4",         "5",
                          "6",         "7"})
        kopf.emplace_back(z);
    return kopf;
}

std::vector<Metergewichtfixture> metergewichtfixtures() {
    const std::string kopf = "cs----s-s", ergebnis = "--s---ss";
    const auto z = [](const char* projekt) {
        return torvel::project::test::zeilen(
            torvel::project::test::lies(daten / "ZPROJEKTE" / projekt / "Girder"));
    };
    const std::vector<std::string> profil{"0", "300", "300", "11", "19", "27"};
    const std::vector<std::string> texte{"\"HEB\"", "\"300\"", "\"HT 1\"", "\"HEB 300\"",
                                         "\"S235JR\""};
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {"HängeZ", z("HängeZ"), kopf + "nssss------f----" + "---" + ergebnis},
        {"Zweiträger", z("Zweiträger"), kopf + "-m---nssss----------f--" + "---" + ergebnis},
        {"Zweizeller", z("Zweizeller"), kopf + "-m-----s-snssss------------f--" + "---" + ergebnis},
        {"115", beispielzeilen(115, 1),
         kopf + "-m--------n----------ssss----------f--" + "------" + ergebnis},
        {"13 rail apart", beispielzeilen(13, 0),
         kopf + "-mn----------ssss----------f--" + "---" + ergebnis},
        {"5", beispielzeilen(5, 0), kopf + "n----------ssss------f----" + "---" + ergebnis},
        {"102", walzzeilen(mit(mit(mit({"102"}, profil), {"0", "0"}), mit(texte, {"0"}))),
         "cs" + std::string(13, '-') + "---" + ergebnis},
        {"103", walzzeilen(mit(mit(mit({"103"}, profil), {"30", "-55"}), texte)),
         "cs-----ss-----" + std::string(3, '-') + ergebnis},
        {"110",
         walzzeilen(mit(mit(mit(mit({"110"}, profil), {"12", "200", "100", "5.6", "8.5"}), texte),
                        {"\"S355J2\"", "1"})),
         "cs" + std::string(17, '-') + "---" + ergebnis},
    };
}

std::string metergewichtbeschreibung(const std::optional<Metergewichtwerte>& w) {
    if (!w) return "none";
    std::ostringstream t;
    t << std::hexfloat << w->A << " " << w->Iy << " " << w->Iz << " " << w->Vd << " " << w->sd;
    return t.str();
}

}  // namespace

// Every sample and written layout, cut after every line and with every line replaced: a
// number that is none ends the reading, one passed over changes nothing.
TEST(Durchbiegung, SectionValuesOfEveryLayoutCutAndDamagedLineByLine) {
    torvel::core::test::TempDir dir;
    const auto girder = dir.path() / "Girder";
    const auto lesen = [&](const std::vector<std::string>& zeilen) {
        torvel::project::test::schreibe(girder, torvel::project::test::zeilentext(zeilen));
        return metergewichtbeschreibung(metergewichtlesen(girder, daten / "TEXTE"));
    };
    // Whole numbers: the code as its amount and the rail flag with the fraction dropped, the
    // stiffener count rounded, within 16 bits.
    const auto gleich = [](char rolle, const std::string& v) -> std::optional<std::string> {
        const auto zahl = torvel::project::test::zahlgleichwert(v);
        if (!zahl || v == "" || rolle == 's' || rolle == 'f') return zahl;
        if (rolle == 'n') return v == "1.7" ? std::optional<std::string>("2") : std::nullopt;
        if (v == "1.7") return "1.9";
        return rolle == 'c' ? "-70000" : "70000.9";
    };
    for (const Metergewichtfixture& f : metergewichtfixtures()) {
        SCOPED_TRACE(f.name);
        torvel::project::test::zeilenrollenprüfen(f.zeilen, f.rollen, lesen, gleich);
        // Iy and Iz are the engine's fifth and sixth section values.
        lesen(f.zeilen);
        const auto w = metergewichtlesen(girder, daten / "TEXTE");
        ASSERT_TRUE(w);
        const std::size_t iz = f.rollen.size() - 1;
        EXPECT_EQ(w->Iy, std::stof(f.zeilen[iz - 1]));
        EXPECT_EQ(w->Iz, std::stof(f.zeilen[iz]));
    }
}
