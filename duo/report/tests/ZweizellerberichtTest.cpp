// The two-cell sample crane's whole report through the report run with the built frame
// solver, to PDF: its section and its connection's weld group against hand calculations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "duo/report/tests/Berichtsfixture.h"
#include "project/tests/Sprachpruefung.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

class Zweizellerbericht : public test::Berichtsfixture {
  protected:
    std::string text;

    void SetUp() override {
        beispielprojekt("Zweizeller");
        fs::create_directories(haupt.z.pathben);
        mitlöser();
        text = pdfseiten(haupt.z.pathben / "Zweizeller.pdf", {15});
        ASSERT_FALSE(text.empty());
    }

    // The numbers of the first row of the table after the heading that begins with the label.
    std::vector<double> zeile(const std::string& überschrift, const std::string& marke) const {
        const auto a = text.find(überschrift);
        if (a == std::string::npos) return {};
        const auto b = text.find("\n " + marke + " ", a);
        if (b == std::string::npos) return {};
        const std::string z = text.substr(b + marke.size() + 2, text.find('\n', b + 1) - b);
        std::vector<double> w;
        static const std::regex zahl(R"(-?\d+\.\d+e[-+]\d+)");
        for (auto i = std::sregex_iterator(z.begin(), z.end(), zahl); i != std::sregex_iterator();
             ++i)
            w.push_back(std::stod(i->str()));
        return w;
    }
};

TEST_F(Zweizellerbericht, SectionAndMainCellWeldGroupByHand) {
    // Two-cell section 311: flanges 500 x 16 and 800 x 14, webs 1 and 2 of 1100 x 6, web 3 of
    // 800 x 8, the second cell's top plate 320 x 16, the co-acting rail 60 x 50:
    // A = 8000 + 11200 + 2·6600 + 6400 + 5120 + 3000 = 46920 mm².
    EXPECT_NE(text.find("Fläche A =      46920.0 [mm**2]"), std::string::npos);

    // The connection's weld group is that of the main cell, so said, for both girders.
    const std::string hauptzelle =
        "Zweizelliger Querschnitt: Nahtgruppe der Hauptzelle (sichere Seite)";
    const auto erste = text.find(hauptzelle);
    ASSERT_NE(erste, std::string::npos);
    EXPECT_NE(text.find(hauptzelle, erste + 1), std::string::npos);
    // Main cell's bottom flange (clear widths 450 and 250; webs 6, 6 and 8): projection beyond
    // the centre lines of webs 1 and 3 u = (800 - 450 - 250 - 6 - 3 - 4)/2 = 43.5, width
    // bU = 450 + 2·(43.5 + 3) = 543. Flange welds 5 and web welds 4 over the connection's
    // height 340, the weld lengths with the flanges' overhangs beyond the clear width:
    // A = 5·(500 + 50) + 5·(543 + 93) + (4 + 4)·340 = 8650 mm² (the whole 800 flange would
    // give 11220). The 2025 edition's unit stress N: 1000·0.70710678/A = 0.0817464.
    const double A = 5.0 * (500 + 50) + 5.0 * (543 + 93) + 8.0 * 340;
    EXPECT_DOUBLE_EQ(A, 8650);
    const auto p1 = zeile(hauptzelle, "P1");
    ASSERT_EQ(p1.size(), 6u);
    EXPECT_NEAR(p1[0], 1000 * 0.70710678 / A, 1e-6);
    // My at P4: z = (5·500 - 5·543)·170/8650 = -4.22543, dO = 174.22543, dU = 165.77457;
    // Iy = 2750·(dO + 2.5)² + 3180·dU² + (340³·8 + 125·500 + 125·543)/12 = 1.994914e8;
    // 1000·0.70710678·(dO + 2.5)/Iy = 6.26412e-4.
    const double z = (5.0 * 500 - 5.0 * 543) * 170 / A, dO = 170 - z, dU = 170 + z;
    const double Iy = 2750 * (dO + 2.5) * (dO + 2.5) + 3180 * dU * dU +
                      (340.0 * 340 * 340 * 8 + 125 * 500 + 125 * 543) / 12;
    EXPECT_NEAR(Iy, 1.994914e8, 1e3);
    const auto p4 = zeile(hauptzelle, "P4");
    ASSERT_EQ(p4.size(), 6u);
    EXPECT_NEAR(p4[4], 1000 * 0.70710678 * (dO + 2.5) / Iy, 1e-9);
}

// The two-cell section's weld label "TS1,2" lists two webs; a decimal comma is still found.
TEST(Dezimalkommas, APlateListIsNoNumber) {
    EXPECT_EQ(project::test::dezimalkommas("Naht TO - TS1,2 =    4.0 [mm]"),
              std::vector<std::string>{});
    EXPECT_EQ(project::test::dezimalkommas("fb = 0,85").size(), 1u);
    EXPECT_EQ(project::test::dezimalkommas("P1 1,085070e-1 2.5").size(), 1u);
    EXPECT_EQ(project::test::dezimalkommas("12,5").size(), 1u);
}

}  // namespace
}  // namespace torvel::duo
