#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "duo/report/tests/Berichtsfixture.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// A shipped sample, its crane type, the weld-rules edition its title page names and the
// failures its whole report lists: none, unless the sample is named to show a failing proof.
struct Beispielbericht {
    const char* projekt;
    int16_t krantyp;
    const char* ausgabe;
    std::vector<std::string> fehler;
};

class Beispielberichte : public test::Berichtsfixture,
                         public ::testing::WithParamInterface<Beispielbericht> {};

// The whole report of each sample with the built frame solver, into a PDF file.
TEST_P(Beispielberichte, WholeReportListsOnlyTheNamedFailures) {
    const Beispielbericht& b = GetParam();
    beispielprojekt(b.projekt);
    haupt.z.krantyp = core::zweiträgerkrantyp(b.krantyp);
    fs::create_directories(haupt.z.pathben);
    mitlöser();
    const std::string text = pdfseiten(haupt.z.pathben / "Bericht.pdf", {15});
    for (std::size_t i = 0; i < fenster->Ausgabencheck.size(); ++i)
        if (fenster->Ausgabencheck[i] && !fenster->Ausgabencheck[i]->isEnabled())
            ADD_FAILURE() << "chapter box " << i << " disabled";
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(test::unzahl(text));
    EXPECT_NE(text.substr(0, text.find('\f')).find(std::string("(") + b.ausgabe + ")"),
              std::string::npos);
    EXPECT_EQ(fenster->bericht.fehlerliste, b.fehler);
}

// Skewing B5 of `Zweiträger` (wheel flanges, independent drives), free body of the bridge.
// Along the end carriages the wheels stand R = 4000 apart, the girder axes 1800/2 + 450/2 -
// 32.905 = 1092.095 from the middle (trolley gauge Sk, the box half width beyond the rail,
// the centroid's ys), so each wheel lies l = 2000 - 1092.095 = 907.905 outside its joint.
// Each end carriage is proved with the skew case of the trolleys at its own side (runway
// chapter; wheel 1.x on end carriage 1, 2.x on 2, x = 1 on the girder-1 side). +X: the
// leading wheels 1.2 and 2.2 take HS = f·Q, the trailing ones nothing (h = a); the guide
// force S = HS1.2 + HS2.2 acts at the flange of wheel 2.2 against that wheel's own HS. So
// S - HS2.2 = HS1.2 crosses the bridge in the girders from wheel 2.2 to wheel 1.2: each end
// carriage carries it between that wheel and its girder-2 joint (section 5), Qy = γp6·HS1.2,
// Mz = l·Qy, and nothing beside its girder-1 joint (section 1). -X the same on the girder-1
// side with wheel 2.1 guiding: section 1 carries γp6·(S - HS2.1) = γp6·HS1.1.
//   End carriage 1, trolleys at side 1: +X S 43.77, HS2.2 10.59: 1.16·33.18 = 38.49 kN,
//   Mz 34.94 kNm; -X S 44.94, HS2.1 11.17: 1.16·33.77 = 39.17 kN.
//   End carriage 2, trolleys at side 2: +X S 43.77, HS2.2 32.87: 1.16·10.90 = 12.64 kN;
//   -X S 44.94, HS2.1 33.45: 1.16·11.49 = 13.33 kN.
// The proofs take the skew forces of the static run's wheel loads, the runway chapter those
// of its mean wheel loads: they differ here by up to 0.5 %. Printed before the guide force
// reached the frame: 12.2 (end carriage 1) and 0.00 (end carriage 2) in these sections.
class Schraeglaufbericht : public test::Berichtsfixture {};

TEST_F(Schraeglaufbericht, FlangeGuideForceReachesBothEndCarriages) {
    beispielprojekt("Zweiträger");
    fs::create_directories(haupt.z.pathben);
    mitlöser();
    const std::string text = pdfseiten(haupt.z.pathben / "Schräglauf.pdf", {8});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{});
    constexpr double l = 2000 - (1800 / 2.0 + 450 / 2.0 - 32.905), γ = 1.16;
    const struct {
        int kt;
        const char* kombi;
        int schnitt, frei;
        double S, HSführung;
    } fälle[] = {{1, "B5 (Schräglauf + X)", 5, 1, 43.77, 10.59},
                 {1, "B5 (Schräglauf - X)", 1, 5, 44.94, 11.17},
                 {2, "B5 (Schräglauf + X)", 5, 1, 43.77, 32.87},
                 {2, "B5 (Schräglauf - X)", 1, 5, 44.94, 33.45}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.kt) + " " + f.kombi);
        const std::vector<double> q = test::kopfträgerschnitt(text, f.kt, f.kombi, f.schnitt);
        const std::vector<double> o = test::kopfträgerschnitt(text, f.kt, f.kombi, f.frei);
        ASSERT_EQ(q.size(), 6u);
        ASSERT_EQ(o.size(), 6u);
        const double Qy = γ * (f.S - f.HSführung);
        EXPECT_NEAR(std::abs(q[1]), Qy, 0.006 * Qy);
        EXPECT_NEAR(std::abs(q[5]), l * std::abs(q[1]), 1e-4 * std::abs(q[5]));  // kN·mm = Nm
        EXPECT_NEAR(o[1], 0, 0.01);
        EXPECT_NEAR(o[5], 0, 1);
    }
}

constexpr const char* v2025 = "EN 13001-3-1 : 2025";
INSTANTIATE_TEST_SUITE_P(Beispiele, Beispielberichte,
                         ::testing::Values(Beispielbericht{"Zweiträger", 1, v2025, {}},
                                           Beispielbericht{"Zweiträger Rollen", 1, v2025, {}},
                                           Beispielbericht{"HängeZ", 3, v2025, {}},
                                           Beispielbericht{"Zweizeller", 1, v2025, {}},
                                           Beispielbericht{"Zweiträger8", 2, v2025, {}}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.projekt))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace torvel::duo
