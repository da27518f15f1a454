#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/traeger/Traegernaehte.h"

namespace torvel::solo::statik {
namespace {

using Art = project::Nahtblock::Art;

// A box girder of code 5 under an underslung trolley: bottom flange 500, webs 6 at 300,
// bottom throat 4, the wheel 20 from the flange edge; webs of fy 235, welds 235 / 1.1.
Statikkontext kasten() {
    Statikkontext k;
    k.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    k.qtyp = 5;
    k.v2025 = true;
    k.ugurtbreite = 500;
    k.träger.schottbreite = 300;
    k.träger.amassug = 4;
    k.träger.amassog = 5;
    k.träger.ogurtbreite = 400;
    k.träger.npu = 12;
    k.t12 = k.t15 = 6;
    k.t8 = k.t10 = 15;
    k.katzl9[0] = 20;
    k.katzl11[0] = 30;
    k.fy8 = k.fy10 = k.fy12 = k.fy15 = k.fyr = 235;
    k.fybrnaht = 235.0f / 1.1f;
    k.spannungslänge = 200;
    return k;
}

std::vector<int16_t> punkte(const project::Nahtblock& b) {
    std::vector<int16_t> p;
    if (b.v2025)
        for (const project::Naht2025punkt& n : b.naht2025.punkte) p.push_back(n.punkt);
    else
        for (const project::Verhältnispunkt& n : b.verhältnis.punkte) p.push_back(n.punkt);
    return p;
}

TEST(Traegernaehte, WebWeldsUnderTheWheelsByHand) {
    // l = 500 − 300 − 2·6 − 2·20 = 148, a 4. Point 2 under F 43.778 kN with τ 17.5426:
    // σ⊥ = 0.70710678·1000·43.778 / (148·4) = 52.290, τ∥ = 6/4·17.5426 = 26.314,
    // σv = √(4·52.290² + 3·26.314²) = 114.079; point 6 under 43.332 kN with τ −17.5426:
    // σ⊥ 51.758, τ∥ −26.314, σv 113.105. Both within 213.636.
    const Statikkontext k = kasten();
    project::Punktspannungen s(20);
    s.τ[2] = 17.5426f, s.τ[6] = -17.5426f;
    const Radkräfte rk{43.77771f, 43.33229f};
    const std::vector<project::Nahtblock> n = trägernähte(k, s, rk, 0);
    ASSERT_EQ(n.size(), 1u);
    ASSERT_EQ(n[0].naht2025.punkte.size(), 2u);
    const project::Naht2025& p2 = n[0].naht2025.punkte[0].n;
    const project::Naht2025& p6 = n[0].naht2025.punkte[1].n;
    EXPECT_NEAR(p2.senkrecht, 52.290, 1e-3);
    EXPECT_NEAR(p2.parallel, 26.314, 1e-3);
    EXPECT_NEAR(p2.sigmav, 114.079, 1e-3);
    EXPECT_NEAR(p2.grenze, 213.636, 1e-3);
    EXPECT_NEAR(p6.senkrecht, 51.758, 1e-3);
    EXPECT_NEAR(p6.sigmav, 113.105, 1e-3);
    EXPECT_NEAR(n[0].fw, 213.636, 1e-3);
    EXPECT_FALSE(n[0].versagt());

    // Welds of 114: point 2 fails by σv alone, point 6 holds.
    Statikkontext schwach = kasten();
    schwach.fybrnaht = 114;
    const project::Nahtblock b = trägernähte(schwach, s, rk, 0).front();
    EXPECT_TRUE(b.naht2025.punkte[0].n.versagt);
    EXPECT_FALSE(b.naht2025.punkte[1].n.versagt);
    EXPECT_TRUE(b.versagt());

    // Before the 2025 edition the ratio block, the throat 4 below 0.7·6: τw = 6/4·17.5426 =
    // 26.314, σz = 1000·43.778 / (4·148) = 73.949.
    Statikkontext alt = kasten();
    alt.v2025 = false;
    const project::Nahtblock v = trägernähte(alt, s, rk, 0).front();
    ASSERT_FALSE(v.v2025);
    ASSERT_EQ(v.verhältnis.punkte.size(), 2u);
    EXPECT_NEAR(v.verhältnis.punkte[0].n.tauw, 26.314, 1e-3);
    EXPECT_NEAR(v.verhältnis.punkte[0].n.sigmaz, 73.949, 1e-3);
    EXPECT_FALSE(v.versagt());
}

TEST(Traegernaehte, BlocksByCraneTypeSectionCodeAndEdition) {
    struct Block {
        Art art;
        bool v2025, überschrift;
        std::vector<int16_t> punkte;
    };
    struct Fall {
        int16_t krantyp, qtyp;
        bool v2025;
        std::vector<Block> blöcke;
    };
    const Fall fälle[] = {
        {0, 5, true, {{Art::steg, true, true, {2, 6}}}},
        {2, 5, false, {{Art::steg, false, true, {2, 6}}}},
        {2, 55, true, {}},  // codes 50 to 60 and from 100 on have no web welds under wheels
        {0, 102, true, {}},
        // The angle trolley: point 3 and, below 110, point 7 under the wheel without heading.
        {1, 105, true, {{Art::kasten, true, true, {3}}, {Art::steg, true, false, {7}}}},
        {1, 110, true, {{Art::kasten, true, true, {3}}}},
        {1, 205, false, {{Art::kasten, false, true, {3}}}},
        // Rolled-profile parts: point npu − 1, point 7 below code 220.
        {1, 112, true, {{Art::profil, true, true, {11}}, {Art::steg, true, false, {7}}}},
        {1, 222, true, {{Art::profil, true, true, {11}}}},
        {1, 112, false, {{Art::profil, false, true, {11}}}},
    };
    project::Punktspannungen s(20);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.krantyp << "/" << f.qtyp << "/" << f.v2025);
        Statikkontext k = kasten();
        k.krantyp = torvel::core::einträgerkrantyp(f.krantyp);
        k.qtyp = f.qtyp;
        k.v2025 = f.v2025;
        const std::vector<project::Nahtblock> n = trägernähte(k, s, {10, 10}, 20);
        ASSERT_EQ(n.size(), f.blöcke.size());
        for (std::size_t i = 0; i < n.size(); ++i) {
            EXPECT_EQ(n[i].art, f.blöcke[i].art) << i;
            EXPECT_EQ(n[i].v2025, f.blöcke[i].v2025) << i;
            EXPECT_EQ(n[i].überschrift, f.blöcke[i].überschrift) << i;
            EXPECT_EQ(punkte(n[i]), f.blöcke[i].punkte) << i;
        }
    }
}

TEST(Traegernaehte, AngleTrolleyWeldTakesTheRowsForce) {
    // Point 3 of code 205 under R 50 kN: σ⊥ = −0.70710678·50 000 / (200·5) = −35.355 with web
    // 6 and throat 5; τ∥ = 6/5·50 = 60, σv = √(4·35.355² + 3·60²) = 125.698 against 213.636.
    Statikkontext k = kasten();
    k.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    k.qtyp = 205;
    project::Punktspannungen s(20);
    s.τ[3] = 50;
    const project::Nahtblock b = trägernähte(k, s, {}, 50).front();
    const project::Naht2025& n = b.naht2025.punkte.front().n;
    EXPECT_NEAR(n.senkrecht, -35.355, 1e-3);
    EXPECT_NEAR(n.parallel, 60, 1e-4);
    EXPECT_NEAR(n.sigmav, 125.698, 1e-3);
    EXPECT_FALSE(b.versagt());
    // At R 200 kN |σ⊥| 141.42 holds, σv = √(4·141.42² + 3·60²) = 301.33 fails.
    EXPECT_TRUE(trägernähte(k, s, {}, 200).front().versagt());
}

TEST(Traegernaehte, CantileverRootTakesTheWheelForcesOnlyNearTheRoot) {
    // C7 of one trolley (2.5 kN dead, 25 kN hoist load a wheel, ΦL 1): V = 1.1·2.5 + 1.1·25 =
    // 30.25 kN on both wheels, no transverse part; σ⊥ = 0.70710678·30 250 / (148·4) = 36.132.
    // A root without a wheel near it proves the welds without wheel forces.
    Statikkontext k = kasten();
    k.krantyp = torvel::core::Krantyp::einträgerHängekran;
    k.anzahlkatzen = 1;
    project::Katzwerte katze;
    katze.radlast[1][3] = katze.radlast[2][3] = 2.5f;
    katze.radlast[3][3] = katze.radlast[4][3] = 25.0f;
    k.katzen = {katze};
    k.katzl8[0] = 100;
    k.fiL = 1;
    k.risikobeiwert = 1;
    Kombinationszustand z;
    z.gruppe = 3;
    z.lfindex = 7;
    project::Punktspannungen s(20);
    const project::Nahtblock nah = kragarmnähte(k, s, 15, 0, z).front();
    EXPECT_NEAR(nah.naht2025.punkte[0].n.senkrecht, 36.132, 1e-3);
    EXPECT_NEAR(nah.naht2025.punkte[1].n.senkrecht, 36.132, 1e-3);
    const project::Nahtblock fern = kragarmnähte(k, s, 15, 1, z).front();
    EXPECT_FLOAT_EQ(fern.naht2025.punkte[0].n.senkrecht, 0);
    EXPECT_FALSE(fern.versagt());
}

}  // namespace
}  // namespace torvel::solo::statik
