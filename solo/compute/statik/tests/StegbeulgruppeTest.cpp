#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/statik/Stegbeulgruppe.h"

namespace torvel::solo {
namespace {

using Spannungen = std::array<float, 14>;

// Box 400 wide between two webs 800×6, flange 500×20 (outstands of 44 mm), all S235, under an
// angle trolley whose 20 kN wheel spreads over 200 mm of a panel 2000 long.
Stegbeulwerte winkelkasten() {
    Stegbeulwerte w;
    w.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    w.fysteg1 = w.fysteg2 = w.fygurt = 235;
    w.steghöhe = 800;
    w.stegdicke1 = w.stegdicke2 = 6;
    w.lichteweite = 400;
    w.gurtbreite = 500;
    w.gurtdicke = 20;
    w.querschnittscode = 60;
    w.feldlänge = 2000;
    w.lastlänge = 200;
    w.radkraft = 20;
    return w;
}

// Both webs from +100 at their far end to -120 at the flange, the flange at -120.
Spannungen steg() {
    Spannungen s{};
    s[2] = s[6] = 100;
    s[3] = s[4] = s[7] = s[8] = -120;
    return s;
}

std::vector<std::string> felder(const Stegbeulergebnis& e) {
    std::vector<std::string> g;
    for (const project::Kastenfeld& f : e.felder)
        g.push_back(std::to_string(f.zeile.von) + "-" + std::to_string(f.zeile.bis));
    return g;
}

TEST(Stegbeulgruppe, AngleTrolleyPanelsAndTransverseCheckByHand) {
    const Stegbeulergebnis e = stegbeulen(winkelkasten(), steg());
    EXPECT_EQ(felder(e), (std::vector<std::string>{"7-3", "3-4", "2-3", "6-7"}));
    EXPECT_EQ(e.spaltevon, 3);
    EXPECT_EQ(e.spaltebis, 4);
    // Flange 400×20 between the webs under uniform -120: kσ 4, σe = 190 000·(20/400)² = 475,
    // λ = √(235/1900) = 0.352, ρ 1.05, R = 1.05·235/1.1 = 224.32.
    EXPECT_FLOAT_EQ(e.felder[0].zeile.wert, -120);
    EXPECT_NEAR(e.felder[0].zeile.R, 224.32, 0.01);
    // Web 1 800×6 from +100 to -120: ψ -0.8333, kσ = 7.81 + 6.29·0.8333 + 9.78·0.8333² =
    // 19.843, σe = 190 000·(6/800)² = 10.6875, λ = √(235/19.843/10.6875) = 1.0527,
    // ρ = 1.474 − 0.677 λ = 0.76135, R = 235 ρ/1.1 = 162.65.
    EXPECT_NEAR(e.felder[2].grenze.kappa, 0.76135, 1e-4);
    EXPECT_NEAR(e.felder[2].zeile.R, 162.65, 0.01);
    // Transverse on web 1 (points 2-3): σy = 1000·20/200/6 = 16.667; α = a/b = 2.5, 2c/a 0.2,
    // k = 0.5·0.2 + 0.5 + 0.266·1.5 = 0.999; fy scaled by c/a: λ = √(0.1·235/0.999/10.6875)
    // = 1.4836, ρy = 1/λ² = 0.45433, R = 235 ρy/1.1 = 97.06;
    // V = (120/162.65)^(1 + ρx⁴) + (16.67/97.06)^(1 + ρy⁴) + 120·16.67/(162.65·97.06) = 0.952.
    ASSERT_TRUE(e.querprüfung);
    EXPECT_FALSE(e.ohnelastlänge);
    EXPECT_EQ(e.quer.P, 2);
    EXPECT_EQ(e.quer.U, 3);
    EXPECT_NEAR(e.quer.sigmay, 16.667, 1e-3);
    EXPECT_NEAR(e.quer.grenze.R, 97.06, 0.01);
    EXPECT_NEAR(e.quer.V, 0.952, 1e-3);
    EXPECT_FALSE(e.zeilenversagt);
    EXPECT_FALSE(e.versagt());
    EXPECT_FALSE(e.seitenverhältnisklein);
}

TEST(Stegbeulgruppe, ShortTransversePanelIsFlaggedForMessage988) {
    // a/b = 300/800 = 0.375 below 0.5 takes k = 12 and flags message 988; without the angle
    // trolley there is no transverse check and no flag.
    Stegbeulwerte w = winkelkasten();
    w.feldlänge = 300;
    EXPECT_TRUE(stegbeulen(w, steg()).seitenverhältnisklein);
    w.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    const Stegbeulergebnis ohne = stegbeulen(w, steg());
    EXPECT_FALSE(ohne.querprüfung);
    EXPECT_FALSE(ohne.seitenverhältnisklein);
}

TEST(Stegbeulgruppe, Verdicts) {
    // Code 115: web 1 takes the thinner of web and profile web, 4 mm: σe = 190 000·(4/800)² =
    // 4.75, λ = √(235/19.843/4.75) = 1.579, ρ = 1/λ² = 0.4011, R = 235 ρ/1.1 = 85.69 against
    // 120: the line fails.
    Stegbeulwerte w = winkelkasten();
    w.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    w.querschnittscode = 115;
    w.fyzusatz = 355;
    w.stegdicke3 = 4;
    w.zusatzdicke = 20;
    w.profilbreite = 300;
    const Stegbeulergebnis dünn = stegbeulen(w, steg());
    ASSERT_EQ(felder(dünn), (std::vector<std::string>{"7-3", "3-4", "2-3"}));
    EXPECT_NEAR(dünn.felder[2].zeile.R, 85.69, 0.01);
    EXPECT_TRUE(dünn.felder[2].zeile.versagt);
    EXPECT_TRUE(dünn.zeilenversagt);
    EXPECT_TRUE(dünn.versagt());

    // Without a load length the transverse check is not proved: the lines pass, the block
    // does not.
    w = winkelkasten();
    w.lastlänge = 0;
    const Stegbeulergebnis ohne = stegbeulen(w, steg());
    EXPECT_TRUE(ohne.querprüfung);
    EXPECT_TRUE(ohne.ohnelastlänge);
    EXPECT_FALSE(ohne.zeilenversagt);
    EXPECT_TRUE(ohne.versagt());

    // A panel without length fails the transverse line and its interaction.
    w = winkelkasten();
    w.feldlänge = 0;
    const Stegbeulergebnis ohnefeld = stegbeulen(w, steg());
    EXPECT_TRUE(ohnefeld.quer.ungültig);
    EXPECT_TRUE(ohnefeld.zeilenversagt);
    EXPECT_FALSE(ohnefeld.seitenverhältnisklein);
}

}  // namespace
}  // namespace torvel::solo
