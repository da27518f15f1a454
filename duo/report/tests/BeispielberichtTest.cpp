#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <sstream>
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
// force S = HS1.2 + HS2.2 acts at the flange of one leading wheel against that wheel's own
// HS, and either rail's flange can be the one. Between its leading wheel and its girder-2
// joint (section 5) an end carriage carries, as the guiding one, S - HS(own) = HS(other
// rail), as the other one its own HS; the larger governs: Qy = γp6·max, Mz = l·Qy, and
// nothing beside its girder-1 joint (section 1). -X the same on the girder-1 side.
//   End carriage 1, trolleys at side 1: +X S 43.77, HS1.2 33.18, HS2.2 10.59: not guiding,
//   1.16·33.18 = 38.49 kN, Mz 34.94 kNm; -X S 44.94, HS1.1 33.77: 1.16·33.77 = 39.17 kN.
//   End carriage 2, trolleys at side 2: +X S 43.77, HS2.2 32.87, HS1.2 10.90: not guiding,
//   1.16·32.87 = 38.13 kN, Mz 34.62 kNm; -X S 44.94, HS2.1 33.45: 1.16·33.45 = 38.80 kN.
// The proofs take the skew forces of the static run's wheel loads, the runway chapter those
// of its mean wheel loads: they differ here by up to 0.5 %. Printed while rail 2 always
// guided: 12.585 kN / 11 426 Nm (+X) and 13.265 kN (-X) for end carriage 2.
class Schraeglaufbericht : public test::Berichtsfixture {};

TEST_F(Schraeglaufbericht, FlangeGuideForceTakenAtEitherRail) {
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
        double HS;  // the governing share: the own leading wheel's
    } fälle[] = {{1, "B5 (Schräglauf + X)", 5, 1, 33.18},
                 {1, "B5 (Schräglauf - X)", 1, 5, 33.77},
                 {2, "B5 (Schräglauf + X)", 5, 1, 32.87},
                 {2, "B5 (Schräglauf - X)", 1, 5, 33.45}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.kt) + " " + f.kombi);
        const std::vector<double> q = test::kopfträgerschnitt(text, f.kt, f.kombi, f.schnitt);
        const std::vector<double> o = test::kopfträgerschnitt(text, f.kt, f.kombi, f.frei);
        ASSERT_EQ(q.size(), 6u);
        ASSERT_EQ(o.size(), 6u);
        const double Qy = γ * f.HS;
        EXPECT_NEAR(std::abs(q[1]), Qy, 0.01 * Qy);
        EXPECT_NEAR(std::abs(q[5]), l * std::abs(q[1]), 1e-4 * std::abs(q[5]));  // kN·mm = Nm
        EXPECT_NEAR(o[1], 0, 0.01);
        EXPECT_NEAR(o[5], 0, 1);
    }
}

// `Zweiträger8` (eight wheels, wheel flanges) in skewing B5 +X. The bridge is symmetric about
// mid-span: the end carriages and their joints alike, the two trolley sides' skew tables
// mirrors of each other (runway chapter: S 9.85 with the trolleys at either side, HS1.3 6.49
// and HS2.3 6.43), so an end carriage carries in a role what the other one carries in the same
// role. While rail 2 always guided, end carriage 1 was proved only as the non-guiding carriage
// and end carriage 2 only as the guiding one; those prints are the two roles' values: guiding
// 9.649 kN beside the girder-2 joint (section 5) and 12.62 at the girder-1 joint (section 2),
// not guiding 16.13 at the girder-2 joint (section 4). Section 5 carries the net force of the
// leading outer wheel x.4 alone: γp6·HS(x.4) not guiding, γp6·(S - HS(x.4)) guiding, by the
// runway chapter 1.16·2.63 = 3.05 against 1.16·(9.85 - 2.63) = 8.38: the guiding role governs
// there (3.646 was printed for end carriage 1). Each carriage now takes the larger role.
TEST_F(Schraeglaufbericht, EightWheelEndCarriagesTakeBothRoles) {
    beispielprojekt("Zweiträger8");
    haupt.z.krantyp = core::zweiträgerkrantyp(2);
    fs::create_directories(haupt.z.pathben);
    mitlöser();
    const std::string text = pdfseiten(haupt.z.pathben / "Acht.pdf", {8});
    ASSERT_FALSE(text.empty());
    const struct {
        int kt, schnitt;
        double Qy;
    } fälle[] = {{1, 5, 9.649}, {2, 5, 9.649}, {1, 2, 12.62},
                 {2, 2, 12.62}, {1, 4, 16.13}, {2, 4, 16.13}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.kt) + " " + std::to_string(f.schnitt));
        const auto q = test::kopfträgerschnitt(text, f.kt, "B5 (Schräglauf + X)", f.schnitt);
        ASSERT_EQ(q.size(), 6u);
        EXPECT_NEAR(std::abs(q[1]), f.Qy, 0.015 * f.Qy);
    }
}

// The six numbers on the line below the column heading that follows `nach` after `ab`.
std::vector<double> zeilenach(const std::string& text, const std::string& ab,
                              const std::string& nach, const std::string& zeile = "") {
    auto k = text.find(nach, text.find(ab));
    if (!zeile.empty()) k = text.find("\n" + zeile, k);
    if (k == std::string::npos) return {};
    const auto z = zeile.empty() ? text.find('\n', text.find("N [kN]", k)) + 1 : k + 1;
    std::istringstream in(text.substr(z, text.find('\n', z) - z));
    std::vector<double> w;
    std::string wort;
    while (in >> wort) try {
            w.push_back(std::stod(wort));
        } catch (const std::exception&) {
        }
    return w;
}

// The connection of girder 2 at end carriage 1 in skewing B5 +X, trolleys at side 2. The
// trailing wheels carry nothing and the moment row is 0 (h = a), so the skew load on the
// bridge is one pair of opposite lateral forces at the girder-2 side's leading wheels 1.2 and
// 2.2, the net force of each wheel: with rail 2 guiding HS1.2 = 10.90 at wheel 1.2 (and
// HS2.2 - S = -10.90 at 2.2), with rail 1 guiding HS1.2 - S = -HS2.2 = -32.87 there (and
// HS2.2 at 2.2). The pair runs along the line of the two wheels, l = 907.905 outside the
// girder-2 joints: end carriage 1, held by the girders u = 2184.19 apart, passes it to girder
// 2 as N = F·(u + l)/u without end moments, less what the girders' ends take as moments. Either
// way N is proportional to F: the skew part of N, N(B5) - 1.16·N(Eigengewicht) -
// 1.22·N(Hublast), printed -16.38 kN while rail 2 always guided, is now the rail-1 role's
// 16.38·32.87/10.90 = 49.40 kN (either sign: the crane skews either way), below the lever
// bound 1.16·32.87·(2184.19 + 907.905)/2184.19 = 53.98.
TEST_F(Schraeglaufbericht, GirderTwoConnectionTakesTheOtherRailsGuideForce) {
    beispielprojekt("Zweiträger");
    fs::create_directories(haupt.z.pathben);
    mitlöser();
    const std::string text = pdfseiten(haupt.z.pathben / "Anschluss.pdf", {8});
    ASSERT_FALSE(text.empty());
    const std::string kapitel = "Träger 2 Anschluss an Kopfträger 1";
    const auto G = zeilenach(text, kapitel, "Grundlastfälle", "Eigengewicht");
    const auto H = zeilenach(text, kapitel, "Grundlastfälle", "Hublast");
    const auto B5 = zeilenach(text, kapitel, "\nB5 (Schräglauf + X)\n");
    ASSERT_EQ(G.size(), 6u);
    ASSERT_EQ(H.size(), 6u);
    ASSERT_EQ(B5.size(), 6u);
    const double schräglauf = B5[0] - (1.16 * G[0] + 1.22 * H[0]);
    EXPECT_NEAR(std::abs(schräglauf), 16.38 * 32.87 / 10.90, 0.015 * 49.40);
    EXPECT_LT(std::abs(schräglauf), 1.16 * 32.87 * (2184.19 + 907.905) / 2184.19);
}

// The girders in skewing B5 of `Zweiträger`, free body of the half bridge cut at mid-span.
// The skew load of a direction is one pair of opposite lateral forces F along the line of the
// two leading wheels (the trailing wheels carry nothing and the moment row is 0, h = a): +X
// wheels 1.2 and 2.2 on the girder-2 side, -X wheels 1.1 and 2.1 on the girder-1 side. The
// half with end carriage 1 takes -F (or +F) at its leading wheel and nothing else along the
// girders, so the girders' axial forces at the cut balance it: N1 + N2 = F, whatever the
// girders' end moments take. Each girder proves the skew table of the trolleys at the side of
// its own number, as its connection does (runway chapter; the static run's wheel loads
// differ by up to 0.5 %):
//   trolleys at side 1: +X HS1.2 33.18, HS2.2 10.59; -X HS1.1 33.77, HS2.1 11.17;
//   trolleys at side 2: +X HS1.2 10.90, HS2.2 32.87; -X HS1.1 11.49, HS2.1 33.45.
// With the flange of rail 1 guiding, wheel 1.y passes HS1.y - S = -HS2.y: F = HS2.y, sign -;
// with rail 2 guiding it passes its own HS1.y: F = HS1.y, sign +; the turned sense and the
// table of side 1 (its forces carry the other sign) change the sign. A girder's share of the unit
// pair is N/F, the same in every variant of the frame (linear), so n1 + n2 = 1 holds for the shares
// of the two girders' printed variants: N(B5) - 1.16·N(Eigengewicht) - 1.22·N(Hublast)
// = 1.16·σ·F·n. Printed: +X girder 1 11.59 kN (rail 2, F 33.18), girder 2 -49.54 (rail 1, F 32.87):
// shares 0.301 and -1.299 with these signs, |sum| 0.998; -X the mirror. Girder 2's 49.54 is the
// skew part its connection takes (49.40). Girder 2 at +X, by the lever of the pair about girder 1's
// axis with no end moments, takes at most (u + l)/u = (2184.19 + 907.905)/2184.19 = 1.4157 of F.
// Before the girders proved skewing, neither girder printed B5.
TEST_F(Schraeglaufbericht, GirdersTakeTheSkewPairAsAxialForces) {
    beispielprojekt("Zweiträger");
    fs::create_directories(haupt.z.pathben);
    mitlöser();
    // A block moved whole to a new page starts after the form feed.
    std::string text = pdfseiten(haupt.z.pathben / "Traeger.pdf", {8});
    std::ranges::replace(text, '\f', '\n');
    ASSERT_FALSE(text.empty());
    const double γ = 1.16;
    // HS of the wheel y of rail x, trolleys at side i: [i - 1][x - 1][y - 1].
    const double HS[2][2][2] = {{{33.77, 33.18}, {11.17, 10.59}}, {{11.49, 10.90}, {33.45, 32.87}}};
    for (const bool plus : {true, false}) {
        const std::string kombi = plus ? "\nB5 (Schräglauf + X)\n" : "\nB5 (Schräglauf - X)\n";
        SCOPED_TRACE(kombi);
        const int rad = plus ? 2 : 1;
        double anteile = 0;
        for (int b = 1; b <= 2; ++b) {
            SCOPED_TRACE(b);
            const std::string kapitel = "Statische Festigkeit\n Träger " + std::to_string(b);
            ASSERT_NE(text.find(kapitel), std::string::npos);
            const auto G = zeilenach(text, kapitel, "Grundlastfälle", "Eigengewicht");
            const auto H = zeilenach(text, kapitel, "Grundlastfälle", "Hublast");
            const auto B5 = zeilenach(text, kapitel, kombi);
            ASSERT_EQ(G.size(), 6u);
            ASSERT_EQ(H.size(), 6u);
            ASSERT_EQ(B5.size(), 7u);  // with R
            // The variant under the label: the guiding rail and the sense.
            const auto k = text.find(kombi, text.find(kapitel)) + kombi.size();
            const std::string variante = text.substr(k, text.find('\n', k) - k);
            const bool schiene1 = variante.find("S an Schiene 1") != std::string::npos;
            ASSERT_TRUE(schiene1 || variante.find("S an Schiene 2") != std::string::npos)
                << variante;
            const double sinn = variante.find("umgekehrt") != std::string::npos ? -1 : 1;
            const double F = schiene1 ? HS[b - 1][1][rad - 1] : HS[b - 1][0][rad - 1];
            // The table of side 1 carries the wheel forces negative and S positive, that of
            // side 2 the other way round.
            const double σ = sinn * (schiene1 ? -1 : 1) * (b == 1 ? -1 : 1);
            const double N = B5[0] - (1.16 * G[0] + 1.22 * H[0]);
            anteile += N / (γ * σ * F);
            if (b == (plus ? 2 : 1)) {
                EXPECT_GT(std::abs(N), 0.8 * γ * F);
                EXPECT_LT(std::abs(N), 1.4157 * γ * F);
            }
        }
        EXPECT_NEAR(std::abs(anteile), 1, 0.01);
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
