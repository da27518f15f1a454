// The suspension-crane sample's proof chapters through the report run with the built frame
// solver, to the recorder and to PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "project/tests/Haengekasten.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::unzahl;

class Haengebericht : public test::Berichtsfixture {
  protected:
    fs::path pdf;

    Haengebericht() {
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "HängeZ";
        for (const auto& e : fs::directory_iterator(quelle))
            fs::copy(e.path(), haupt.z.pathakt / e.path().filename(),
                     fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        haupt.z.krantyp = core::Krantyp::zweiträgerHängekran;
        fs::create_directories(haupt.z.pathben);
        pdf = haupt.z.pathben / "HängeZ.pdf";
        mitlöser();
    }
};

TEST_F(Haengebericht, StaticChapterProvesGirdersCantileversEndCarriagesConnectionsAndWheels) {
    // The welded connection of a suspension crane: each bridge gets its entry once.
    const std::vector<std::string> titel = {
        "Statische Festigkeit", "  Träger 1",           "  Träger 2",
        "  Kragarm 1 Träger 1", "  Kragarm 2 Träger 1", "  Kragarm 1 Träger 2",
        "  Kragarm 2 Träger 2", "  Kopfträger 1",       "  Kopfträger 2",
        "  Anschluss 1",        "  Anschluss 2",        "  Kranräder",
        "  Katzräder"};
    öffnen();
    aufdrucker();
    wählen({8, 14});
    fenster->Ausgabentaste->click();
    for (const auto& m : meldungen()) ADD_FAILURE() << m;
    const Berichtszustand& b = fenster->bericht;
    EXPECT_EQ(b.kapitelgedruckt[8], -1);
    EXPECT_EQ(std::vector<std::string>(b.inhaltstitel.begin() + 8,
                                       b.inhaltstitel.begin() + 8 + titel.size()),
              titel);
    EXPECT_EQ(b.inhaltstitel[8 + titel.size()], "");
    for (std::size_t i = 9; i < 8 + titel.size(); ++i)
        EXPECT_GE(b.inhaltseite[i], b.inhaltseite[i - 1]) << i;
    // The crane passes every proof.
    EXPECT_EQ(b.fehlerliste, std::vector<std::string>{});
    for (const std::string& t : drucker->texts()) EXPECT_FALSE(unzahl(t)) << t;
    // The girder's basic load table stands below the local flange stresses of the trolley
    // running on the bottom flange, not over them.
    const platform::DrawOp* flansch = drucker->findText(common::drucktext(268));
    const platform::DrawOp* tafel = drucker->findText(common::drucktext(41));
    ASSERT_TRUE(flansch && tafel);
    EXPECT_EQ(flansch->page, tafel->page);
    EXPECT_GT(tafel->pageY, flansch->pageY);
    for (const char* t : {"Statische Festigkeit : Kragarme der Hauptträger",
                          "Katzen am Endanschlag auf der Seite des Kragarms"})
        EXPECT_NE(drucker->findText(t), nullptr) << t;

    const std::string text = pdfseiten(pdf, {8, 14});
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(unzahl(text));
    // Each cantilever is proved at the end-carriage axis (a suspension crane counts no
    // end-carriage width there): x = 800 at end 1 and 800 + (12000 - 800 - 900) = 11100 at
    // end 2.
    for (const char* t : {"Nachweisschnitt an der Kragarmwurzel: x = 800 [mm]",
                          "Nachweisschnitt an der Kragarmwurzel: x = 11100 [mm]"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    // Each bridge's welded connection, without bolts, opens under the chapter's heading and
    // its own, bridge 1 as bridge 2.
    for (const char* b : {"1", "2"})
        EXPECT_TRUE(std::regex_search(
            text, std::regex(std::string("Statische Festigkeit\\s+Anschluss Träger ") + b +
                             "\\s+Träger " + b + " Anschluss an Kopfträger")))
            << b;
    // The contents page names every section with the page it starts on.
    const std::string inhalt = text.substr(text.rfind("Inhalt"));
    for (std::size_t i = 1; i < titel.size(); ++i)
        EXPECT_TRUE(std::regex_search(inhalt, std::regex(titel[i].substr(2) + "\\s+\\d+")))
            << titel[i];
    if (const char* ziel = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ziel) / "haenge_statik.pdf",
                      fs::copy_options::overwrite_existing);
}

// The six forces printed under "Schnitt 1" of the combination in end carriage 1.
std::vector<double> kopfträger1schnitt1(const std::string& text, const std::string& kombi) {
    return test::kopfträgerschnitt(text, 1, kombi, 1);
}

// Skewing B5 at the outer end of end carriage 1, between the girder-1 joint and the end wheel
// (1900 mm from the joint: R/2 - Sk/2 = 5000/2 - 1200/2, wheel base R, trolley gauge Sk).
// B5 -X puts a skew force Y on that wheel: with wheel flanges Qy = Y, Mz = 1900 · Y.
// B5 +X puts none there. With wheel flanges the guide force sits at the wheels of end
// carriage 2, so nothing lateral crosses the section: Qy = Mz = 0.
// With guide rollers at end carriage 1, free body of the bridge under B5 +X: the record gives
// no guide width, so its rollers stand at the wheels and the skew forces take them there
// (h = a: the trailing wheels carry nothing, S = HS1.2 + HS2.2 at the leading ones, runway
// chapter with the trolleys at side 1: S 10.86, HS1.2 8.09, HS2.2 2.77). The frame holds end
// carriage 1 at its two rollers, 5000 apart. About the front roller the wheel forces have no
// moment (the leading wheels stand beside it, the trailing ones carry nothing): the rear roller
// takes nothing and section 1 stays free, the front roller takes all of S. Section 5, between
// the front wheel and the girder-2 joint, carries the front roller's force less its own
// wheel's, both 1900 from the joint: Qy = γp6·(S - HS1.2) = 1.16·2.77 = 3.21 kN (the girders
// bring wheel 2.2's force across), Mz = 1900·Qy. End carriage 2 carries its own leading
// wheel's force, 1900 outside its joint: Qy = 1.16·8.04 = 9.33 kN (trolleys at side 2),
// Mz = 1900·Qy. The proofs take the skew forces of the static run's wheel loads, the runway
// chapter those of its mean wheel loads (up to 2.5 %). Printed before the rollers' supports
// stood at the outer nodes, 100 beyond the wheels: Qy 0.24 kN, Mz = 2000·Qy in section 1.
TEST_F(Haengebericht, GuideRollersAtEndCarriage1TakeTheGuideForce) {
    const std::string flanschtext = pdfseiten(pdf, {8});
    const fs::path datei = haupt.z.pathakt / "Krandaten";
    std::ifstream ein(datei, std::ios::binary);
    std::string kran((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ein.close();
    // The guide flags after the end carriage's name: wheel flanges, rollers at 1, at 2.
    const std::string name = "\"HK Kasten 300x250\"\r\n", flansche = "#TRUE#\r\n#FALSE#\r\n#FALSE#";
    const auto a = kran.find(name + flansche);
    ASSERT_NE(a, std::string::npos);
    kran.replace(a + name.size(), flansche.size(), "#FALSE#\r\n#TRUE#\r\n#FALSE#");
    std::ofstream(datei, std::ios::binary) << kran;
    const std::string rollentext = pdfseiten(haupt.z.pathben / "Rollen.pdf", {8});
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{});
    const std::vector<double> f = kopfträger1schnitt1(flanschtext, "B5 (Schräglauf + X)");
    ASSERT_EQ(f.size(), 6u);
    EXPECT_NEAR(f[1], 0, 1e-6);
    EXPECT_NEAR(f[5], 0, 1e-3);
    const std::vector<double> m = kopfträger1schnitt1(flanschtext, "B5 (Schräglauf - X)");
    ASSERT_EQ(m.size(), 6u);
    EXPECT_GT(std::abs(m[1]), 0.1);
    EXPECT_NEAR(m[5], 1900 * m[1], 0.5);

    constexpr double γ = 1.16;
    const struct {
        int kt, schnitt;
        double Qy;
    } fälle[] = {{1, 1, 0}, {1, 5, γ * (10.86 - 8.09)}, {2, 5, γ * 8.04}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(std::to_string(fall.kt) + " " + std::to_string(fall.schnitt));
        const std::vector<double> r =
            test::kopfträgerschnitt(rollentext, fall.kt, "B5 (Schräglauf + X)", fall.schnitt);
        ASSERT_EQ(r.size(), 6u);
        EXPECT_NEAR(std::abs(r[1]), fall.Qy, 0.025 * fall.Qy + 1e-6);
        EXPECT_NEAR(std::abs(r[5]), 1900 * std::abs(r[1]), 0.5);
    }
}

// Both end carriages are the shipped box "HK Kasten 300x250", 300 mm high over all: every
// stress the end-carriage proofs print is the one a checking engineer gets by hand from the
// forces printed above it and the 300 mm box (A 10416, Iy 152520768, Iz 62432848; the sums in
// Haengekasten.h), sigma = N/A + My z/Iy + Mz y/Iz. So A1 (Antrieb + X) at the left end,
// N -2.737721 kN, My -1.086299e5 Nm, Mz -6.003611e3 Nm at Pt 8 (z 150, y 125) with the forces
// of the 324 mm box gave -0.263 - 106.835 - 12.020 = -119.1 against the -108.4 printed then.
TEST_F(Haengebericht, EndCarriageProofsPrintTheStressesOfThe300mmBox) {
    const std::string text = pdfseiten(pdf, {8});
    ASSERT_FALSE(text.empty());
    for (const char* kt : {"1", "2"}) {
        SCOPED_TRACE(kt);
        const std::size_t anfang = text.find(std::string("\nKopfträger ") + kt + "\nRadstellungen");
        const std::size_t ende = text.find(std::string("Anschluss an Kopfträger ") + kt, anfang);
        ASSERT_NE(anfang, std::string::npos);
        ASSERT_NE(ende, std::string::npos);
        const auto nachweise = project::test::kastennachweise(text.substr(anfang, ende - anfang));
        // Four sections, each in every combination of groups A, B and C.
        EXPECT_GE(nachweise.size(), 40u);
        for (const auto& n : nachweise) {
            const double hand =
                project::test::Haengekasten::sigma(n.punkt, n.kraft[0], n.kraft[4], n.kraft[5]);
            EXPECT_NEAR(n.sigma, hand, 0.051) << "Pt " << n.punkt << ", N " << n.kraft[0] << ", My "
                                              << n.kraft[4] << ", Mz " << n.kraft[5];
        }
    }
}

// The sample's weld details, each proved on both girders (the end-carriage detail on both end
// carriages), with the limit Δσ_Rd = Δσc / (γMf · sm^(1/m)), γMf 1.15, m 3: the girder's
// longitudinal sm 0.099798 gives 80 / (1.15 · 0.46385) = 149.97, 90 → 168.72, 71 → 133.10;
// the connection's sm 0.132491 gives 80 / (1.15 · 0.50975) = 136.46.
TEST_F(Haengebericht, FatigueChapterProvesTheChosenWeldsAndWheels) {
    const std::string text = pdfseiten(pdf, {15});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{});
    const std::size_t anfang = text.find("Spannungsverlaufsparameter sm des Tragwerks");
    ASSERT_NE(anfang, std::string::npos);
    const std::string kapitel = text.substr(anfang);
    const auto anzahl = [&](const std::string& muster) {
        const std::regex r(muster);
        return std::distance(std::sregex_iterator(kapitel.begin(), kapitel.end(), r),
                             std::sregex_iterator());
    };
    for (const char* naht :
         {"Obergurt - Steg, Längsnaht", "Stumpfstoß Obergurt", "Stumpfstoß Untergurt",
          "Laufbahn Untergurt, Katzrad", "Kopfträger am Anschluss"})
        EXPECT_EQ(anzahl(std::string(naht) + "\\s+\\d+:"), 2) << naht;
    // Both flange butt welds share their limit.
    for (const auto& [grenze, mal] :
         {std::pair{"149\\.97", 2}, {"168\\.72", 4}, {"133\\.10", 2}, {"136\\.46", 2}})
        EXPECT_EQ(anzahl(std::string("Δσ Rd = ") + grenze), mal) << grenze;
    EXPECT_EQ(anzahl("Δσ Sd = [0-9.]+ < "), 10);
    for (const char* zeile : {"Träger, Längsspannungen\\s+sm = 0\\.099798",
                              "Anschluss Träger - Kopfträger\\s+sm = 0\\.132491",
                              "Kranräder\\s+sc = 2\\.30015", "Katzräder\\s+sc = 0\\.46477"})
        EXPECT_EQ(anzahl(zeile), 1) << zeile;
    EXPECT_EQ(anzahl("Bemessungsradkraft FSd,f = [0-9.]+ < "), 2);
    if (const char* ziel = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ziel) / "haenge_bericht.pdf",
                      fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace torvel::duo
