#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/statik/tests/Kombinationsprobe.h"
#include "solo/compute/traeger/Kragarmbeweis.h"

using namespace torvel::solo;
using namespace torvel::solo::statik;

namespace {

constexpr int Qz = 2, My = 4;

// A suspension crane indoors: cantilevers 4 000 and 3 000 on a girder of 24 000 (L_s 17 000),
// end carriages 200 wide, the girder's weight 2 N/mm alone.
Kragarmnachweisdaten kragarme() {
    Kragarmnachweisdaten d;
    d.kern.span = 24000;
    d.kern.metergewicht = 2;
    d.kragarm1 = 4000, d.kragarm2 = 3000, d.ktrbreite = 200;
    return d;
}

TEST(Kragarmbeweis, WurzelLastfallUndA1) {
    Kombinationswerte w = test::kombinationsprobe(2);
    const Kragarmbeweis e = kragarmbeweis(kragarme(), w);
    ASSERT_TRUE(e.nachgewiesen);
    EXPECT_TRUE(w.daten.kran.boolkragarm);
    EXPECT_EQ(e.befund, Kragarmbefund::prüfen);
    const Kragarmseite& s1 = e.seiten[1];
    ASSERT_TRUE(s1.geprüft);
    // Root at 4 000 − 200/2 = 3 900: Qz = 2·3 900/1000 = 7.8, My = 2·3 900²/1000/2 = 15 210.
    EXPECT_FLOAT_EQ(s1.x0, 3900);
    EXPECT_NEAR(s1.T(Qz, 1), 7.8, 1e-4);
    EXPECT_NEAR(s1.T(My, 1), 15210, 1e-2);
    ASSERT_FALSE(s1.kombinationen.empty());
    const Kragarmkombination& a1 = s1.kombinationen.front();
    EXPECT_EQ(a1.z.gruppe, 1);
    EXPECT_EQ(a1.z.lfindex, 1);
    // A1 on the cantilever takes the dead load 1.1·1.22 = 1.342 times: 1.342·15 210 = 20 411.8.
    EXPECT_NEAR(a1.T(My, 15), 20411.82, 0.05);
    EXPECT_NEAR(a1.T(My, 16), 20411.82, 0.05);
    // Side 2: 3 000 < 0.2·17 000 = 3 400 is not proved.
    EXPECT_FALSE(e.seiten[2].geprüft);
    EXPECT_TRUE(e.seiten[2].kombinationen.empty());
}

TEST(Kragarmbeweis, KombinationenDesKragarms) {
    Kombinationswerte w = test::kombinationsprobe(2);
    const Kragarmbeweis e = kragarmbeweis(kragarme(), w);
    const Kragarmseite& s = e.seiten[1];
    // Indoors no group B; no grounded load (C1); C6 is the emergency stop, C8 not built.
    std::vector<std::pair<int16_t, int16_t>> ist;
    for (const Kragarmkombination& k : s.kombinationen) ist.emplace_back(k.z.gruppe, k.z.lfindex);
    const std::vector<std::pair<int16_t, int16_t>> soll{{1, 1}, {1, 3}, {3, 3}, {3, 4},
                                                        {3, 5}, {3, 6}, {3, 7}};
    EXPECT_EQ(ist, soll);
    EXPECT_EQ(s.anzahl[2], 0);
}

TEST(Kragarmbeweis, OhneKragarmOderZuKurz) {
    Kombinationswerte w = test::kombinationsprobe(2);
    w.daten.kran.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    EXPECT_FALSE(kragarmbeweis(kragarme(), w).nachgewiesen);
    EXPECT_FALSE(w.daten.kran.boolkragarm);

    // Both shorter than 0.15·16 500 = 2 475.
    Kombinationswerte h = test::kombinationsprobe(2);
    Kragarmnachweisdaten d = kragarme();
    d.kern.span = 20000, d.kragarm1 = 2000, d.kragarm2 = 1500;
    const Kragarmbeweis e = kragarmbeweis(d, h);
    EXPECT_TRUE(e.nachgewiesen);
    EXPECT_EQ(e.befund, Kragarmbefund::zukurz);
    EXPECT_FALSE(e.seiten[1].geprüft);
}

// The girder at the roots: a box of code 5 with one stress point, 0.001 per kN of Qz and
// 0.00001 per Nm of My, plates of fy 235; no girder file.
Statikkontext wurzelträger(float fy) {
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerHängekran;
    k.qtyp = 5;
    k.L = k.span = 24000;
    k.h = 800;
    k.anzahlkatzen = 1;
    k.katzen = {torvel::project::Katzwerte{}};
    k.fy8 = k.fy10 = k.fy12 = k.fy15 = fy;
    k.risikobeiwert = 1;
    k.pathakt = std::filesystem::temp_directory_path() / "kragarmwurzel-ohne-girder";
    k.träger.npu = 1;
    k.träger.ehs = {{0, 0, 0.001f, 0, 0.00001f, 0, 0}};
    return k;
}

TEST(Kragarmbeweis, WurzelbefundeJeKombination) {
    Kombinationswerte w = test::kombinationsprobe(2);
    Kragarmbeweis e = kragarmbeweis(kragarme(), w);
    wurzelbefunde(wurzelträger(235), e);
    for (const Kragarmkombination& c : e.seiten[1].kombinationen) {
        ASSERT_TRUE(c.wurzel.has_value());
        EXPECT_FALSE(c.wurzel->steifen.geprüft);
    }
    const Wurzelbefund& a1 = *e.seiten[1].kombinationen.front().wurzel;
    // A1 at the root of side 1: Qz = 1.342 · 7.8 = 10.4676, My = 20 411.82;
    // σ = 1000 · 0.00001 · 20 411.82 = 204.118, τ = 1000 · 0.001 · 10.4676 = 10.4676,
    // √(204.118² + 3 · 10.4676²) = 204.921 below the bottom flange's 235 / 1.045 = 224.880.
    EXPECT_NEAR(a1.spannungen.σ[1], 204.118, 1e-2);
    EXPECT_NEAR(a1.spannungen.τ[1], 10.4676, 1e-3);
    ASSERT_TRUE(a1.vergleich.geprüft);
    EXPECT_NEAR(a1.vergleich.grenze[1], 224.880, 1e-3);
    EXPECT_TRUE(a1.vergleich.befund.gedruckt[1]);
    EXPECT_FALSE(a1.vergleich.befund.versagt);

    // fy 200: 204.921 above 200 / 1.045 = 191.388 fails, and so does the root.
    Kragarmbeweis schwach = kragarmbeweis(kragarme(), w);
    wurzelbefunde(wurzelträger(200), schwach);
    const Wurzelbefund& b = *schwach.seiten[1].kombinationen.front().wurzel;
    EXPECT_NEAR(b.vergleich.grenze[1], 191.388, 1e-3);
    EXPECT_TRUE(b.vergleich.befund.versagt);
    EXPECT_TRUE(b.versagt());
}

}  // namespace
