// The sample crane guided by guide rollers: its whole report through the report run with the
// built frame solver, to the recorder and to PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "common/tests/Pdfdruck.h"
#include "duo/report/tests/Berichtsfixture.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::unzahl;

class Rollenbericht : public test::Berichtsfixture {
  protected:
    fs::path pdf;

    Rollenbericht() {
        beispielprojekt("Zweiträger Rollen");
        fs::create_directories(haupt.z.pathben);
        pdf = haupt.z.pathben / "Rollen.pdf";
        mitlöser();
    }
};

// The numbers of a line as the report prints them ("." or "," as decimal point, no
// thousands separator in these lines).
std::vector<double> zahlen(const std::string& zeile) {
    std::vector<double> w;
    static const std::regex zahl("-?\\d+([.,]\\d+)?");
    for (auto i = std::sregex_iterator(zeile.begin(), zeile.end(), zahl);
         i != std::sregex_iterator(); ++i) {
        std::string s = i->str();
        std::replace(s.begin(), s.end(), ',', '.');
        w.push_back(std::stod(s));
    }
    return w;
}

// The rest of the first line that begins with the label.
std::string zeilenrest(const std::string& text, const std::string& marke, std::size_t ab = 0) {
    const auto a = text.find("\n" + marke, ab);
    if (a == std::string::npos) return {};
    const auto b = a + 1 + marke.size();
    return text.substr(b, text.find('\n', b) - b);
}

TEST_F(Rollenbericht, EveryChapterPassesAndTheGuideRollersAreProved) {
    const std::string text = pdfseiten(pdf, {15});
    ASSERT_FALSE(text.empty());
    if (const char* ziel = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ziel) / "rollen.pdf", fs::copy_options::overwrite_existing);
    // The crane passes every proof; no page shows inf, nan or a mask overflow.
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{});
    EXPECT_FALSE(unzahl(text));
    const std::string inhalt = text.substr(text.rfind("Inhalt"));
    for (const char* titel : {"Krandaten", "Statische Festigkeit", "Kranräder", "Katzräder",
                              "Ermüdungsfestigkeit", "Funktionalität", "Transportdaten"})
        EXPECT_TRUE(std::regex_search(inhalt, std::regex(std::string(titel) + "\\s+\\d+")))
            << titel;

    // Guide roller by hand: steel roller Dw 200 of HBW 300 on the A65 rail of HBW 260, contact
    // width b 30, roller width W 50, rail head corner r3 6, class 2 on a rigid rail.
    // fb = (0.15 · 6/50 + 0.58) / 0.7 = 0.854286, ft = 0.85; the rail side governs
    // (σ = 7 · 260 = 1820 < 7 · 300):
    // FRd,s = 0.854286 · 0.85 · 0.91 · 30 · 200 · π · 1820² / 1.1 / 210000 / 1000 = 178.61 kN.
    const double FRds = 0.854286 * 0.85 * (1 - 0.3 * 0.3) * 30 * 200 * 3.141592 * 1820.0 * 1820 /
                        1.1 / 210000 / 1000;
    EXPECT_NEAR(FRds, 178.61, 0.005);
    const std::string statik = text.substr(text.find("Statischer Nachweis der Laufräder"));
    // The wheel-load table carries the guide-roller column; A, B and C each prove the roller.
    EXPECT_TRUE(std::regex_search(statik, std::regex("2\\.2\\s+Führungsrollen")));
    static const std::regex rolle("Führungsrollen\\s+[\\d.]+\\s+<\\s+178\\.61 \\([\\d.]+%\\)");
    for (const char* gruppe :
         {"Lastkombinationen A", "Lastkombinationen B", "Lastkombinationen C"}) {
        const auto a = statik.find(gruppe);
        ASSERT_NE(a, std::string::npos) << gruppe;
        EXPECT_TRUE(std::regex_search(statik.substr(a, 1500), rolle)) << gruppe;
    }
    // Indoors group B is the skew case of the guide rollers alone.
    const auto b5 = statik.find("B5 Schräglauf");
    ASSERT_NE(b5, std::string::npos);
    EXPECT_TRUE(std::regex_search(statik.substr(b5, 200), rolle)) << statik.substr(b5, 200);

    // Fatigue: FRolle = 0.91 · 30 · 200 · π · (3 · 300)² / 210000 / 1000 = 66.162 kN; with
    // fft = fb = 0.854286 and sc = 0.05203 (KranradSmc): FRd,f = 66.162 / 1.1 · 0.854286 /
    // 0.05203^0.3 = 124.722 kN.
    const double FRolle = 0.91 * 30 * 200 * 3.141592 * 900.0 * 900 / 210000 / 1000;
    const double FRdf = FRolle / 1.1 * 0.854286 / std::pow(0.05203, 0.3);
    EXPECT_NEAR(FRdf, 124.722, 0.0005);
    const auto ermüdung = text.find("Grenzkontaktkraft Führungsrollen");
    ASSERT_NE(ermüdung, std::string::npos);
    EXPECT_NE(text.find("Grenzkontaktkraft Führungsrollen FRd,f = 124.722 [kN]"),
              std::string::npos);
    // The roller's design force is that of the wheel-load table: the guide-roller column of the
    // two rows per 1 m/s², times the larger of acceleration 0.2 and deceleration 0.25 m/s².
    const auto eigen = zahlen(zeilenrest(statik, "Eigenmasse je 1 m/s²"));
    const auto hub = zahlen(zeilenrest(statik, "Hublast je 1 m/s²"));
    ASSERT_EQ(eigen.size(), 5u);
    ASSERT_EQ(hub.size(), 5u);
    const auto fsd = zahlen(zeilenrest(text, "Bemessungsradkraft FSd,f =", ermüdung));
    ASSERT_EQ(fsd.size(), 2u);
    EXPECT_NEAR(fsd[0], (eigen[4] + hub[4]) * 0.25, 0.01);
    EXPECT_NEAR(fsd[1], FRdf, 0.0005);
}

// Skewing B5 +X with the guide rollers at end carriage 1, free body of the bridge. Wheels
// R = 4000 apart, each l = 2000 - (1800/2 + 450/2 - 32.905) = 907.905 outside its joint; the
// end carriage's record puts its guide rollers L1 = 150 beyond the wheels (guide width 4300),
// its ends L2 = 350 beyond them. The frame holds the bridge sideways at the two rollers of end
// carriage 1. Each end carriage takes the skew case of the trolleys at its own side (runway
// chapter).
// End carriage 2 is held by nothing but the girders: it carries its own wheels' forces, beside
// its girder-2 joint (section 5) γp6·HS2.2 with Mz = l·Qy, beside its girder-1 joint
// (section 1) γp6·HS2.1. Trolleys at side 2: HS2.2 28.16 → 1.16·28.16 = 32.67 kN, 29.66 kNm;
// HS2.1 -1.01 → 1.17 kN, 1.06 kNm.
// End carriage 1, trolleys at side 1: applied are HS1.2 28.50 and HS2.2 9.07 on the girder-2
// side (150 behind the front roller), HS1.1 -1.02 and HS2.1 -0.34 on the girder-1 side (4150);
// the rollers take S = 36.22 between them. Moments about the front roller give the rear one
// ((28.50 + 9.07)·150 - 1.36·4150) / 4300 = -0.002: the skew forces are those of guide means
// at the front roller, which takes all of S, 36.22. Section 5 carries the front roller's force
// less wheel 1.2's, on the lever 150 + l and l to the girder-2 joint: Qy = 1.16·(36.22 - 28.50)
// = 8.96 kN, Mz = 1.16·(36.22·(150 + l) - 28.50·l) = 14.43 kNm; section 1 the rear roller's
// and wheel 1.1's: 1.16·(-0.002 + 1.02) = 1.18 kN, Mz = 1.16·(-0.002·(150 + l) + 1.02·l) =
// 1.07 kNm. Printed before the rollers' supports stood at the ends of end carriage 1, 350
// beyond the wheels: 7.11 kN and 20.5 kNm in section 5. The proofs take the skew forces of the
// static run's wheel loads, the runway chapter those of its mean wheel loads (up to 1 %).
TEST_F(Rollenbericht, GuideRollersTakeTheGuideForceAtEndCarriage1) {
    const std::string text = pdfseiten(pdf, {8});
    ASSERT_FALSE(text.empty());
    constexpr double l = 2000 - (1800 / 2.0 + 450 / 2.0 - 32.905), γ = 1.16, L1 = 150;
    constexpr double hinten = ((28.50 + 9.07) * L1 - 1.36 * (4000 + L1)) / (4000 + 2 * L1),
                     vorn = 36.22 - hinten;
    const struct {
        int kt, schnitt;
        double Qy, Mz;
    } fälle[] = {{2, 5, γ * 28.16, γ * 28.16 * l},
                 {2, 1, γ * 1.01, γ * 1.01 * l},
                 {1, 5, γ * (vorn - 28.50), γ * (vorn * (L1 + l) - 28.50 * l)},
                 {1, 1, γ * (hinten + 1.02), γ * (hinten * (L1 + l) + 1.02 * l)}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.kt) + " " + std::to_string(f.schnitt));
        const std::vector<double> q =
            test::kopfträgerschnitt(text, f.kt, "B5 (Schräglauf + X)", f.schnitt);
        ASSERT_EQ(q.size(), 6u);
        EXPECT_NEAR(std::abs(q[1]), f.Qy, 0.012 * f.Qy);
        EXPECT_NEAR(std::abs(q[5]), f.Mz, 0.012 * f.Mz);
    }
}

}  // namespace
}  // namespace torvel::duo
