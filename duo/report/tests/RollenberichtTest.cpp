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

}  // namespace
}  // namespace torvel::duo
