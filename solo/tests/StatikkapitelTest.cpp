// The static chapter of the sample projects through the main window's report run into a PDF
// file, read back as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "project/report/Nachweisdruck.h"
#include "project/tests/Haengekasten.h"
#include "solo/tests/Kranprojektordner.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo::statik {
namespace {

namespace fs = std::filesystem;

// The project's static chapter through the main window's report run into a PDF file, read
// back as text.
void statikpdf(test::Soloinstallation& inst, std::string& inhalt, const char* sprache = "D") {
    test::writeBytes(inst.projekt() / "fertig", test::fertigdatei({0, 1, 2, 4, 5}));
    inst.übergeben("Meier, Anna", sprache);
    test::Pdfbericht bericht(inst);
    ASSERT_NE(bericht.bericht, nullptr);
    inhalt = bericht.drucken({8});
    ASSERT_FALSE(inhalt.empty());
    if (const char* ziel = getenv("STATIKPDF"))
        fs::copy_file(inst.daten() / "Bericht.pdf",
                      fs::path(ziel) / (inst.projekt().filename().string() + sprache + ".pdf"),
                      fs::copy_options::overwrite_existing);
}

// The text with every run of blanks and line ends as one blank.
std::string einzeilig(const std::string& text) {
    std::string aus;
    for (const char c : text) {
        const bool leer = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!leer)
            aus += c;
        else if (!aus.empty() && aus.back() != ' ')
            aus += ' ';
    }
    return aus;
}

void keinunendlichespdf(const std::string& inhalt) {
    for (const char* s : {"inf", "nan", "#"}) EXPECT_EQ(inhalt.find(s), std::string::npos) << s;
}

// Each sample's chapter through the main window's report run into a PDF file, read back.
TEST(StatikBericht, SamplesAsPdfThroughTheReportRun) {
    for (const char* ordner : {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"}) {
        SCOPED_TRACE(ordner);
        test::Soloinstallation inst(ordner);
        std::string inhalt;
        statikpdf(inst, inhalt);
        for (const std::string& s :
             {common::drucktext(37), common::drucktext(47), common::drucktext(67),
              std::string("A1 ("), common::drucktext(151) + " 2", common::drucktext(200) + " 1",
              common::drucktext(200) + " 2", common::drucktext(440), common::drucktext(478)})
            EXPECT_NE(inhalt.find(s), std::string::npos) << s << "\n" << inhalt;
        // The suspension sample's 500/500 cantilevers are too short to be proved.
        EXPECT_EQ(inhalt.find(common::drucktext(378)) != std::string::npos,
                  std::string(ordner) == "Hängekran");
        keinunendlichespdf(inhalt);
    }
}

// The cantilever sample's end carriages are the shipped box "HK Kasten 300x250", 300 mm high
// over all: every stress their proofs print is the one a checking engineer gets by hand from
// the forces printed above it and the 300 mm box (A 10416, Iy 152520768, Iz 62432848; the sums
// in Haengekasten.h), sigma = N/A + My z/Iy + Mz y/Iz. So A1 (Antrieb - X), side A, N
// -1.865988 kN, My -5.973398e4 Nm, Mz -5.618428e3 Nm at Pt 8 (z 150, y 125) with the forces of
// the 324 mm box gave -0.179 - 58.747 - 11.249 = -70.2 against the -64.1 printed then.
TEST(StatikBericht, SuspensionBoxProofsPrintTheStressesOfThe300mmBox) {
    test::Soloinstallation inst("Hängekran Kragarm");
    std::string inhalt;
    statikpdf(inst, inhalt);
    const std::size_t anfang = inhalt.find("\n" + common::drucktext(151) + " 1\n");
    const std::size_t ende = inhalt.find(common::drucktext(200) + " 1", anfang);
    ASSERT_NE(anfang, std::string::npos);
    ASSERT_NE(ende, std::string::npos);
    const auto nachweise = project::test::kastennachweise(inhalt.substr(anfang, ende - anfang));
    // Both sides of the connection of both end carriages, in the combinations of groups A, B
    // and C (a proof that a page break parts from its forces is not read).
    EXPECT_GE(nachweise.size(), 30u);
    for (const auto& n : nachweise) {
        const double hand =
            project::test::Haengekasten::sigma(n.punkt, n.kraft[0], n.kraft[4], n.kraft[5]);
        EXPECT_NEAR(n.sigma, hand, 0.051) << "Pt " << n.punkt << ", N " << n.kraft[0] << ", My "
                                          << n.kraft[4] << ", Mz " << n.kraft[5];
    }
}

// The English and French chapters carry no German text.
TEST(StatikBericht, SamplesInEnglishAndFrench) {
    for (const char* sprache : {"E", "F"})
        for (const char* ordner : {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"}) {
            SCOPED_TRACE(std::string(ordner) + " " + sprache);
            test::Soloinstallation inst(ordner);
            std::string inhalt;
            statikpdf(inst, inhalt, sprache);
            for (const char* deutsch : {"Statische", "Nachweis", "Spannung", "Schwei", "Träger",
                                        "Lastkombination", "Puffer", "Beulfeld", "Punkt"})
                EXPECT_EQ(inhalt.find(deutsch), std::string::npos) << deutsch;
        }
}

// The suspension sample's cantilevers of 500/500 lengthened to 2 500/1 500 on the crane-data
// page.
void kragarmeverlängern(const fs::path& pathakt) {
    ASSERT_TRUE(test::kranseiteändern(pathakt, 2, [](Krandatenseite& s) {
        ASSERT_EQ(s.Krandaten[1], "500");
        ASSERT_EQ(s.Krandaten[3], "500");
        s.Krandaten[1] = "2500";
        s.Krandaten[3] = "1500";
    }));
}

TEST(StatikBericht, ProvedCantileversAsPdf) {
    test::Soloinstallation inst("Hängekran");
    kragarmeverlängern(inst.projekt());
    std::string inhalt;
    statikpdf(inst, inhalt);
    for (const std::string& s : {common::drucktext(37) + " : " + common::drucktext(372),
                                 common::drucktext(373) + " 1", common::drucktext(373) + " 2"})
        EXPECT_NE(inhalt.find(s), std::string::npos) << s << "\n" << inhalt;
    EXPECT_EQ(inhalt.find(common::drucktext(378)), std::string::npos);
    keinunendlichespdf(inhalt);
}

// The cantilever sample: 2 500 / 2 000 on 12 000 (L_s 7 500), end carriage 250 wide. Both
// sides are proved at their roots, side 1 at 2 500 - 125 = 2 375, side 2 at 7 500 + 2 500 +
// 125 = 10 125; the trolley at the stops 200 mm from the ends stands at 500 / 2 000 and
// 10 000 / 11 500. Nothing fails.
TEST(StatikBericht, CantileverSampleProvesBothSides) {
    test::Soloinstallation inst("Hängekran Kragarm");
    std::string inhalt;
    statikpdf(inst, inhalt);
    // The masks as the report prints them.
    const auto m = [](double v) { return project::nachweismaske(v, "####,###.0#"); };
    for (const std::string& s :
         {common::drucktext(37) + " : " + common::drucktext(372), common::drucktext(373) + " 1",
          common::drucktext(373) + " 2", common::drucktext(40) + " " + m(2375) + " [mm]",
          common::drucktext(40) + " " + m(10125) + " [mm]", m(500) + " " + m(2000),
          m(10000) + " " + m(11500)})
        EXPECT_NE(einzeilig(inhalt).find(s), std::string::npos) << s << "\n" << inhalt;
    for (int text : {378, 379, 380, 49})
        EXPECT_EQ(inhalt.find(common::drucktext(text)), std::string::npos) << text;
    // Side 1's hoist-load row at its root: "EK 5t"'s hook loads 19.79658 and 4.949145 kN on
    // both wheels of each axle, 2 375 - 500 and 2 375 - 2 000 mm out: Qz in kN, My in N·m.
    const auto e = [](double v) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.6e", v);
        std::string t = puffer;
        const std::size_t x = t.find('e');
        const int hoch = std::stoi(t.substr(x + 1));
        return t.substr(0, x) + (hoch < 0 ? "e-" : "e+") + std::to_string(std::abs(hoch));
    };
    const double Qz = 2 * (19.79658 + 4.949145);
    const double My = 2 * 19.79658 * (2375 - 500) + 2 * 4.949145 * (2375 - 2000);
    const std::string hubzeile = e(Qz) + " " + e(0) + " " + e(My);
    EXPECT_EQ(hubzeile, "4.949145e+1 0.000000e+0 7.794903e+4");
    const std::size_t seite1 = einzeilig(inhalt).find(common::drucktext(373) + " 1");
    EXPECT_NE(einzeilig(inhalt).find(hubzeile, seite1), std::string::npos) << inhalt;
    keinunendlichespdf(inhalt);
}

}  // namespace
}  // namespace torvel::solo::statik
