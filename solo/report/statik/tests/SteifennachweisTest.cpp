#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/tests/Dateitext.h"
#include "solo/report/statik/Steifennachweis.h"
#include "solo/tests/Solodruckprobe.h"
#include "statics/Steifenpruefung.h"

namespace torvel::solo {
namespace {

// Web 1000 × 6, panel 2000, flat 60 × 6 at 80 %: α 2, δ 360/6000 = 0.06, γ* = min(1.6 ·
// (168.9 · 0.06 + 32), 0.06 · 200 + 50) = 62; I_req = 0.092 · 62 · 1000 · 6³ = 1 232 064;
// I_st = 6 · 60³/3 = 432 000: 0.351.
Steifendaten stegfall() {
    Steifendaten d;
    d.steghöhe = 1000, d.stegdicke = d.steg2dicke = 6, d.schottbreite = 400, d.ogurtdicke = 10;
    d.schottabstand = 2000, d.anzahl = 1;
    d.steifen[0] = {1, 80, 60, 0, 6};
    return d;
}

// Flange 400 × 10, flat 80 × 8, panel 1000, ψ 1: α 2.5, δ 0.16; α0 = √9.56 = 3.092 ≥ α:
// k = 3.125 · 19.12 − 2.5⁴/2 = 40.219; γ* = 40.219 + 0.66 = 40.879;
// I_req = 0.092 · 40.879 · 400 · 1000 = 1 504 347; I_st = 8 · 80³/3 = 1 365 333: 0.908.
// With −α⁴ in place of −α⁴/2 it would be 1.738 and pass.
Steifendaten flanschfall() {
    Steifendaten d;
    d.steghöhe = 1000, d.stegdicke = d.steg2dicke = 6, d.schottbreite = 400, d.ogurtdicke = 10;
    d.schottabstand = 1000, d.anzahl = 1;
    d.steifen[0] = {5, 50, 80, 0, 8};
    return d;
}

TEST(Steifennachweis, StiffenerValuesByHand) {
    // Angle 100 × 50 × 10 about the plate surface: 10 · 100³/3 + 50 · 10 · 100² + 50 · 10³/12.
    EXPECT_NEAR(statics::steifenquerschnitt(100, 50, 10).Ist, 8.3375e6, 1);
    std::array<float, 21> sigma{};
    sigma[3] = -100, sigma[7] = 100;  // ψ 1
    const auto web =
        steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, stegfall(), sigma);
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].text, 402);
    EXPECT_NEAR(*web[0].verhältnis, 432000.0 / 1232064.0, 1e-6);
    EXPECT_EQ(steifenprüfen(15, torvel::core::Krantyp::einträgerUntergurtkatze, stegfall(), sigma)
                  .at(0)
                  .text,
              403);
    EXPECT_EQ(steifenprüfen(115, torvel::core::Krantyp::einträgerWinkelkatze, stegfall(), sigma)
                  .at(0)
                  .text,
              403);
    EXPECT_EQ(steifenprüfen(41, torvel::core::Krantyp::einträgerUntergurtkatze, stegfall(), sigma)
                  .at(0)
                  .text,
              402);

    const auto flansch =
        steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, flanschfall(), sigma);
    ASSERT_EQ(flansch.size(), 1u);
    EXPECT_EQ(flansch[0].text, 401);
    EXPECT_NEAR(*flansch[0].verhältnis, 0.9076, 1e-4);
    // ψ = 0 (σ3 0) takes the factor 0.53: (40.879) · 0.53 → 0.908/0.53 = 1.713, passes.
    sigma[3] = 0;
    EXPECT_TRUE(
        steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, flanschfall(), sigma)
            .empty());
    // σ7 = 0 also gives ψ 0, never a division by zero.
    sigma[3] = -100, sigma[7] = 0;
    EXPECT_TRUE(
        steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, flanschfall(), sigma)
            .empty());
}

TEST(Steifennachweis, WhichChecksApply) {
    std::array<float, 21> sigma{};
    // No stiffeners to check, and the rolled girders 102 and 110.
    for (const int16_t q : {1, 11, 51, 102, 110, 111, 150, 211, 221})
        EXPECT_TRUE(
            steifenprüfen(q, torvel::core::Krantyp::einträgerUntergurtkatze, stegfall(), sigma)
                .empty())
            << q;
    // A first record that is not stiffener 1 leaves the web unchecked.
    Steifendaten d = stegfall();
    d.steifen[0][0] = 2;
    EXPECT_TRUE(steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, d, sigma).empty());
    // The flange stiffener counts only as the last record.
    d = flanschfall();
    d.anzahl = 2;
    d.steifen[1] = {3, 50, 10, 0, 10};
    EXPECT_TRUE(steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, d, sigma).empty());
    // Second web: angle trolley with webs of two thicknesses only; text by code.
    d = stegfall();
    d.anzahl = 2;
    d.steifen[0] = {1, 50, 200, 0, 20};  // stiff enough
    d.steifen[1] = {2, 80, 60, 0, 6};
    d.steg2dicke = 6;
    d.stegdicke = 8;
    EXPECT_TRUE(
        steifenprüfen(215, torvel::core::Krantyp::einträgerUntergurtkatze, d, sigma).empty());
    ASSERT_EQ(steifenprüfen(215, torvel::core::Krantyp::einträgerWinkelkatze, d, sigma).size(), 1u);
    EXPECT_EQ(steifenprüfen(215, torvel::core::Krantyp::einträgerWinkelkatze, d, sigma)[0].text,
              404);
    EXPECT_EQ(steifenprüfen(5, torvel::core::Krantyp::einträgerWinkelkatze, d, sigma)[0].text, 402);
    EXPECT_TRUE(steifenprüfen(45, torvel::core::Krantyp::einträgerWinkelkatze, d, sigma)
                    .empty());  // 30 < code < 110: no line
    d.stegdicke = 6;
    EXPECT_TRUE(steifenprüfen(215, torvel::core::Krantyp::einträgerWinkelkatze, d, sigma).empty());
    // A zero web height fails without a ratio.
    d = stegfall();
    d.steghöhe = 0;
    const auto null = steifenprüfen(3, torvel::core::Krantyp::einträgerUntergurtkatze, d, sigma);
    ASSERT_EQ(null.size(), 1u);
    EXPECT_FALSE(null[0].verhältnis.has_value());
}

class Steifenrecords : public test::Solodruckprobe {
  protected:
    std::filesystem::path ordner;
    void SetUp() override {
        Solodruckprobe::SetUp();
        ordner = std::filesystem::temp_directory_path() /
                 ("steifen" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override {
        std::filesystem::remove_all(ordner);
        Solodruckprobe::TearDown();
    }
    void girder(const std::vector<std::string>& werte) {
        std::ofstream f(ordner / "Girder", std::ios::binary);
        for (const std::string& w : werte) f << w << "\r\n";
    }
    // The check of the first load combination as the girder proof makes it on "Girder", printed
    // as the girder chapter prints it; false when it was not checked.
    bool prüfen(int16_t qtyp, int16_t krantyp, std::span<const float> sigma) {
        const Steifenprüfung p =
            steifenprüfung(ordner / "Girder", qtyp, torvel::core::einträgerkrantyp(krantyp), sigma);
        steifenzeilen(p, lauf);
        return p.geprüft;
    }
};

TEST_F(Steifenrecords, ReadsTheRecordAndPrintsRedLines) {
    // Code 3 box: W 0, BO 500, TO 10, BU 500, TU 12, HS 1000, TS 6, AS 400; web stiffener
    // 60 × 6 at 80 % and the flange stiffener 80 × 8; then one value and a = 2000.
    girder({"3",  "0",  "500", "10", "500", "12", "1000", "6", "400", "2", "1",
            "80", "60", "0",   "6",  "5",   "50", "80",   "0", "8",   "0", "2000"});
    std::array<float, 21> sigma{};
    sigma[3] = -100, sigma[7] = -100;
    ASSERT_TRUE(prüfen(3, 0, sigma));
    // Flange: α 5 > α0, k = 9.56²/2 = 45.697, γ* 46.357; I_req = 0.092 · 46.357 · 400 · 1000 =
    // 1 705 938: 1 365 333/1 705 938 = 0.800; web 0.351.
    EXPECT_EQ(rot(), (std::vector<std::string>{"0.8 (" + t(401) + ")", "0.351 (" + t(402) + ")"}));
    EXPECT_EQ(lauf.fehlerliste, (std::vector<std::string>{t(401), t(402)}));
    EXPECT_TRUE(lauf.fehlervermerkt);
}

TEST_F(Steifenrecords, AngleTrolleyRecordLayout) {
    // Code 215 angle trolley: TS2 8, height of the second web 900 (replaces HS), rail flag 1
    // and 4 rail values; one stiffener 60 × 6 at 80 % of the 900 web: α 2000/900 = 2.222,
    // δ 360/5400 = 0.0667, γ* = min(1.822 · 43.26, 63.33) = 63.33;
    // I_req = 0.092 · 63.33 · 900 · 216 = 1 132 800: 432 000 / I_req = 0.381.
    girder({"215", "0",  "500", "10", "500", "12", "1000", "6",  "400", "8", "900", "1",
            "60",  "30", "1",   "1",  "1",   "1",  "80",   "60", "0",   "6", "0",   "2000"});
    const auto d = steifendatenlesen(ordner / "Girder", 215, core::Krantyp::einträgerWinkelkatze);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->steghöhe, 900);
    EXPECT_EQ(d->steg2dicke, 8);
    EXPECT_EQ(d->schottabstand, 2000);
    std::array<float, 21> sigma{};
    ASSERT_TRUE(prüfen(215, 1, sigma));
    EXPECT_EQ(rot(), (std::vector<std::string>{"0.381 (" + t(403) + ")"}));
    // No record: nothing printed, reported to the caller.
    std::filesystem::remove(ordner / "Girder");
    r->clear();
    EXPECT_FALSE(prüfen(215, 1, sigma));
    EXPECT_TRUE(rot().empty());
}

// The record up to the panel length: good, cut after every line and damaged. The layout follows
// the section code the caller gives; the code record itself is not read.
TEST_F(Steifenrecords, GoodCutAndDamagedRecords) {
    struct Datei {
        int16_t qtyp, krantyp;
        std::vector<std::string> zeilen;  // up to a, then the rest of the page values
        float steghöhe, steg2dicke, a;
    };
    const Datei dateien[] = {
        {5,
         0,
         {"5", "0",  "300", "12", "300", "14", "800",  "6", "280", "1",
          "1", "50", "80",  "40", "8",   "6",  "1500", "4", "4",   "100"},
         800,
         6,
         1500},
        {215,
         1,
         {"215", "0", "500", "10", "500", "12", "1000", "6", "400", "8", "900",  "1", "60",
          "30",  "1", "1",   "1",  "1",   "80", "60",   "0", "6",   "0", "2000", "8", "4"},
         900,
         8,
         2000},
        {112,
         1,
         {"112", "0",   "500", "10", "500", "12", "1000", "6", "400",  "8", "0",
          "2",   "300", "300", "11", "19",  "27", "0",    "0", "2500", "8"},
         1000,
         8,
         2500},
    };
    for (const Datei& f : dateien) {
        SCOPED_TRACE(f.qtyp);
        std::size_t bis = 0;  // lines up to a
        while (f.zeilen[bis] != std::to_string(static_cast<int>(f.a))) ++bis;
        ++bis;
        for (std::size_t n = 0; n <= f.zeilen.size(); ++n) {
            SCOPED_TRACE(n);
            girder({f.zeilen.begin(), f.zeilen.begin() + static_cast<std::ptrdiff_t>(n)});
            const auto d =
                steifendatenlesen(ordner / "Girder", f.qtyp, core::einträgerkrantyp(f.krantyp));
            ASSERT_EQ(d.has_value(), n >= bis);
            if (!d) continue;
            EXPECT_EQ(d->steghöhe, f.steghöhe);
            EXPECT_EQ(d->steg2dicke, f.steg2dicke);
            EXPECT_EQ(d->schottabstand, f.a);
            EXPECT_EQ(d->ogurtdicke, 10 + (f.qtyp == 5 ? 2 : 0));
        }
    }
    // Damaged lines of the box of code 5: none for a text where a number is taken or a stiffener
    // count beyond 16 bits or 5; the records skipped and the code may hold anything.
    const Datei& kasten = dateien[0];
    const struct {
        std::size_t zeile;
        const char* text;
        bool gelesen;
    } fälle[] = {
        {0, "abc", true},    {2, "abc", true},   {4, "abc", true},   {5, "abc", true},
        {15, "abc", true},   {1, "abc", false},  {3, "abc", false},  {6, "abc", false},
        {7, "abc", false},   {8, "abc", false},  {10, "abc", false}, {13, "abc", false},
        {16, "abc", false},  {3, "1E39", false}, {9, "6", false},    {9, "-1", false},
        {9, "70000", false}, {9, "1.4", true},   {10, "1.7", true},  {3, "", true},
        {3, " 1 2 ", true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.zeile) + " " + f.text);
        std::vector<std::string> z = kasten.zeilen;
        z[f.zeile] = f.text;
        girder(z);
        const auto d = steifendatenlesen(ordner / "Girder", kasten.qtyp,
                                         core::einträgerkrantyp(kasten.krantyp));
        EXPECT_EQ(d.has_value(), f.gelesen);
    }
    // The stiffener's number as stored, whole or not; the top flange blank or with blanks
    // inside.
    std::vector<std::string> z = kasten.zeilen;
    z[10] = "1.7";
    z[3] = " 1 2 ";
    girder(z);
    auto d =
        steifendatenlesen(ordner / "Girder", kasten.qtyp, core::einträgerkrantyp(kasten.krantyp));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->steifen[0][0], 1.7f);
    EXPECT_EQ(d->ogurtdicke, 12);
    z[3] = "";
    girder(z);
    d = steifendatenlesen(ordner / "Girder", kasten.qtyp, core::einträgerkrantyp(kasten.krantyp));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ogurtdicke, 0);
}

// Every line of a girder file by what the stiffener check takes from it: '-' passed over, 'g'
// the rail flag and 'n' the stiffener count (whole numbers that lay out what follows), else the
// number it gives: 'w' web angle, 'o' top flange, 'h' web height (a later one replaces it),
// 'd' web thickness (the second web's too, until 'e'), 'b' diaphragm width, 'e' second web,
// 'k' the stiffeners' values in order, 'a' the panel length. The lines after 'a' are not read.
struct Steifenfixture {
    const char* name;
    int16_t qtyp, krantyp;
    std::vector<std::string> zeilen;
    std::string rollen;
};

std::vector<std::string> probezeilen(const char* projekt) {
    return project::test::zeilen(project::test::lies(std::filesystem::path(TORVEL_SOURCE_DIR) /
                                                     "data" / "EPROJEKTE" / projekt / "Girder"));
}

std::vector<Steifenfixture> steifenfixtures() {
    const std::string kopf = "-w-o--hdb";
    return {
        {"sample", 5, 0, probezeilen("sample"), kopf + "n" + std::string(15, 'k') + "-a"},
        {"Kragarm", 3, 2, probezeilen("Hängekran Kragarm"),
         kopf + "n" + std::string(10, 'k') + "-a"},
        // Rail flag 1: rail width and height, values 4 and 3 of the rail record.
        {"Winkelkatzkran", 213, 1, probezeilen("Winkelkatzkran"),
         kopf + "ehg----n" + std::string(10, 'k') + "-a"},
        {"215",
         215,
         1,
         {"215", "0", "500", "10", "500", "12", "1000", "6", "400", "8", "900",  "1", "60",
          "30",  "1", "1",   "1",  "1",   "80", "60",   "0", "6",   "0", "2000", "8", "4"},
         kopf + "ehg----nkkkkk-a"},
        // Below 200 the engine's constant in place of the rail record's values; 111 to 119 the
        // rolled top chord's five values.
        {"112",
         112,
         1,
         {"112", "0",   "500", "10", "500", "12", "1000", "6", "400",  "8", "0",
          "2",   "300", "300", "11", "19",  "27", "0",    "0", "2500", "8"},
         kopf + "eg------n-a"},
        {"15",
         15,
         1,
         {"15", "0",  "500", "10", "500", "12", "1000", "6",  "400", "8",
          "1",  "60", "30",  "2",  "2",   "1",  "80",   "60", "0",   "6",
          "2",  "70", "60",  "0",  "6",   "30", "1800", "8",  "4"},
         kopf + "eg---n" + std::string(10, 'k') + "-a"},
        {"225",
         225,
         1,
         {"225", "0",  "500", "10", "500", "12",  "1000", "6",  "400", "8",
          "950", "0",  "50",  "40", "300", "300", "11",   "19", "27",  "1",
          "5",   "50", "80",  "0",  "8",   "20",  "2200", "8",  "4"},
         kopf + "ehg-------nkkkkk-a"},
        // A half profile's three values stand before the diaphragm: the second of them is taken
        // as the panel length.
        {"55",
         55,
         0,
         {"55", "0",  "400", "12", "300", "15", "900", "6", "250",  "1", "1",
          "80", "60", "0",   "6",  "300", "11", "27",  "6", "2000", "4", "4"},
         kopf + "nkkkkk-a"},
    };
}

// The number a line gives the check; none for a text or one beyond the single range.
std::optional<float> probezahl(const std::string& v) {
    if (v.empty()) return 0.0f;
    if (v == "x" || v == "1E39" || v == "a,b") return std::nullopt;
    return std::stof(v);
}

// What the roles say the check takes from zeilen.
std::optional<Steifendaten> erwartet(const std::vector<std::string>& zeilen,
                                     const std::string& rollen) {
    if (zeilen.size() < rollen.size()) return std::nullopt;
    Steifendaten d;
    std::size_t k = 0;
    for (std::size_t i = 0; i < rollen.size(); ++i) {
        const char rolle = rollen[i];
        if (rolle == '-' || rolle == 'g') continue;
        const auto z = probezahl(zeilen[i]);
        if (!z) return std::nullopt;
        if (rolle == 'n') {
            d.anzahl = static_cast<int16_t>(*z);
        } else if (rolle == 'k') {
            d.steifen[k / 5][k % 5] = *z;
            ++k;
        } else {
            if (rolle == 'd') d.steg2dicke = *z;
            for (const auto& [r, ziel] : {std::pair{'w', &Steifendaten::stegwinkel},
                                          {'o', &Steifendaten::ogurtdicke},
                                          {'h', &Steifendaten::steghöhe},
                                          {'d', &Steifendaten::stegdicke},
                                          {'b', &Steifendaten::schottbreite},
                                          {'e', &Steifendaten::steg2dicke},
                                          {'a', &Steifendaten::schottabstand}})
                if (r == rolle) d.*ziel = *z;
        }
    }
    return d;
}

std::string beschreibung(const std::optional<Steifendaten>& d) {
    if (!d) return "none";
    std::ostringstream t;
    t << std::hexfloat << d->stegwinkel << " " << d->ogurtdicke << " " << d->steghöhe << " "
      << d->stegdicke << " " << d->steg2dicke << " " << d->schottbreite << " " << d->schottabstand
      << " | " << d->anzahl << " |";
    for (const auto& s : d->steifen)
        for (const float v : s) t << " " << v;
    return t.str();
}

// Every sample and written layout, cut after every line and with every line replaced.
TEST_F(Steifenrecords, EveryLayoutCutAndDamagedLineByLine) {
    const auto lesen = [this](const Steifenfixture& f, const std::vector<std::string>& zeilen) {
        girder(zeilen);
        return beschreibung(
            steifendatenlesen(ordner / "Girder", f.qtyp, core::einträgerkrantyp(f.krantyp)));
    };
    for (const Steifenfixture& f : steifenfixtures()) {
        SCOPED_TRACE(f.name);
        ASSERT_GT(f.zeilen.size(), f.rollen.size());
        const std::string gut = beschreibung(erwartet(f.zeilen, f.rollen));
        ASSERT_NE(gut, "none");
        EXPECT_EQ(lesen(f, f.zeilen), gut);
        for (std::size_t n = 0; n < f.zeilen.size(); ++n) {
            const std::vector<std::string> teil(f.zeilen.begin(),
                                                f.zeilen.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(lesen(f, teil), n < f.rollen.size() ? "none" : gut) << "cut after " << n;
        }
        for (std::size_t i = 0; i < f.zeilen.size(); ++i)
            for (const std::string v : {"x", "", "1.7", "70000", "1E39", "a,b"}) {
                SCOPED_TRACE("line " + std::to_string(i) + " \"" + v + "\"");
                std::vector<std::string> z = f.zeilen;
                z[i] = v;
                const char rolle = i < f.rollen.size() ? f.rollen[i] : '.';
                if (rolle == '.' || (rolle == '-' && v != "a,b")) {
                    EXPECT_EQ(lesen(f, z), gut);
                } else if (rolle == '-') {
                    // The comma parts two records.
                    std::vector<std::string> geteilt = f.zeilen;
                    geteilt[i] = "b";
                    geteilt.insert(geteilt.begin() + static_cast<std::ptrdiff_t>(i), "a");
                    EXPECT_EQ(lesen(f, z), lesen(f, geteilt));
                } else if (rolle == 'g' || rolle == 'n') {
                    // Whole numbers of 16 bits, rounded half to even; an empty one is 0.
                    if (v == "" || v == "1.7") {
                        const std::string ganz = lesen(f, z);
                        z[i] = v == "" ? "0" : "2";
                        EXPECT_EQ(ganz, lesen(f, z));
                    } else {
                        EXPECT_EQ(lesen(f, z), "none");
                    }
                } else {
                    EXPECT_EQ(lesen(f, z), beschreibung(erwartet(z, f.rollen)));
                }
            }
    }
    // A count of 2.5 rounds to 2 stiffeners.
    const Steifenfixture kasten = steifenfixtures()[0];
    std::vector<std::string> z = kasten.zeilen;
    z[9] = "2.5";
    std::vector<std::string> zwei = kasten.zeilen;
    zwei[9] = "2";
    EXPECT_EQ(lesen(kasten, z), lesen(kasten, zwei));
    EXPECT_NE(lesen(kasten, z), "none");
}

}  // namespace
}  // namespace torvel::solo
