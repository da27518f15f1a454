#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/report/Lokalspannungen.h"
#include "solo/report/statik/Winkellokalspannung.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

constexpr float kS235 = 235.0f / 1.045f;  // 224.88

// Per kN of a box flange b 500, a 380, s 6, t 15, wheel 20 from the edge, web length 800.
project::Flanschspannungen kastenflansch() {
    project::Flanschspannungen f;
    f.sigmax0 = 0.2137f, f.sigmay0 = -4.7886f, f.sigmax1 = 7.6544f, f.sigmay1 = 3.1113f;
    f.sigmax2 = 6.0432f, f.sigmaz3 = 6.2396f;
    return f;
}

class Lokalspannung : public test::Solodruckprobe {
  protected:
    void SetUp() override {
        Solodruckprobe::SetUp();
        grenze.fill(kS235);
    }
    // Value and comparison texts of the point lines, in print order.
    std::vector<std::string> werte() const {
        std::vector<std::string> v;
        const std::vector<std::string> texte = r->texts();
        for (std::size_t i = 0; i + 2 < texte.size(); ++i)
            if (texte[i].rfind(t(54), 0) == 0) v.push_back(texte[i + 1] + " " + texte[i + 2]);
        return v;
    }
    std::array<float, 12> sigma{}, grenze{};
};

TEST_F(Lokalspannung, BothFlangeHalvesOfTheUnderslungTrolleyByHand) {
    // Side 1, F 48.700, 0.75 F = 36.525, ρ = 20/60: point 2 60 + 36.525·6.0432 = 280.7;
    // point 1 σx = 58.333 + 36.525·7.6544, σy = 36.525·3.1113: 297.8; point 0
    // σx = 55 + 36.525·0.2137, σy = 36.525·(-4.7886): 213.4; point 3 48.7·6.2396 = 303.9.
    sigma[1] = 60, sigma[2] = 55;
    project::Lokalspannungswerte w;
    w.radlast1 = 48.700f, w.radlast2 = 38.410f;
    w.katzLi = 20, w.ugurtbreite = 500, w.schottbreite = 380;
    w.sigma = sigma, w.grenzspannung = grenze;
    w.fysteg1 = 235, w.flansch = kastenflansch(), w.qtyp = 3, w.fehlereintrag = 3;
    project::Berichtsziel alle{lauf, fehlertext0, false};
    project::lokalzeilen(project::lokalbefund1(w, false), w.fehlereintrag, alle);
    const std::vector<std::string> v = werte();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], "280.7 >    224.9   (124.8%)");
    EXPECT_EQ(v[1], "297.8 >    224.9   (132.4%)");
    EXPECT_EQ(v[2], "213.4 <=   224.9   (94.9%)");
    EXPECT_EQ(v[3], "303.9 >    224.9   (135.1%)");
    EXPECT_TRUE(gedruckt(t(60)));
    EXPECT_TRUE(gedruckt(t(61)));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(3)});
    keinunendlich();

    // "Nur Max": side 2 (σ 0, F 38.41) is below side 1 at every point and passes (web
    // 355: 239.7 <= 339.7), so it is left out.
    r->clear();
    w.fysteg1 = 355;
    project::Berichtsziel nurmax{lauf, fehlertext0, true};
    project::lokalzeilen(project::lokalbefund1(w, true), w.fehlereintrag, nurmax);
    EXPECT_TRUE(gedruckt(t(60)));
    EXPECT_FALSE(gedruckt(t(61)));
    EXPECT_EQ(werte().size(), 4u);
}

TEST_F(Lokalspannung, AngleTrolleyFlangeByHand) {
    // F 20, 0.75 F = 15, σ(7) 55, σ(8) 60: point 2 |15·6.0432 - 60| = 30.6;
    // ρ = 20/((500 - 380)/2) = 1/3: σx = 60 - 5/3 + 15·7.6544, σy = 15·3.1113: 155.2;
    // with a width 50 added ρ = 20/(50 + 120): 156.2; point 0 σx = 55 + 15·0.2137,
    // σy = 15·(-4.7886): 112.8; point 3 20·6.2396 = 124.8.
    sigma[7] = 55, sigma[8] = 60;
    Winkellokalwerte w;
    w.radkraft = 20, w.randabstand = 20, w.gurtbreite = 500, w.stegabstand = 380;
    w.sigma = sigma, w.grenzspannung = grenze, w.fysteg = 235, w.flansch = kastenflansch();
    const std::array<float, 4> P = winkellokalrechnen(w);
    EXPECT_NEAR(P[2], 30.648, 1e-3);
    EXPECT_NEAR(P[1], 155.171, 2e-3);
    EXPECT_NEAR(P[0], 112.819, 2e-3);
    EXPECT_NEAR(P[3], 124.792, 1e-3);
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    winkellokalzeilen(winkellokalbefund(w), ziel);
    EXPECT_TRUE(gedruckt(t(301)));
    EXPECT_TRUE(gedruckt(t(54) + "2:  sigma-vm (Sigma; 0.75*Sigma-X2) = "));
    EXPECT_EQ(werte(), (std::vector<std::string>{
                           "30.6 <=   224.9   (13.6%)", "155.2 <=   224.9   (69.0%)",
                           "112.8 <=   224.9   (50.2%)", "124.8 <=   224.9   (55.5%)"}));
    EXPECT_TRUE(lauf.fehlerliste.empty());

    w.zusatzbreite = 50;
    EXPECT_NEAR(winkellokalrechnen(w)[1], 156.212, 2e-3);
}

TEST_F(Lokalspannung, AngleTrolleyFlangeLimitsAndFailures) {
    sigma[7] = 55, sigma[8] = 60;
    Winkellokalwerte w;
    w.radkraft = 20, w.randabstand = 20, w.gurtbreite = 500, w.stegabstand = 380;
    w.sigma = sigma, w.grenzspannung = grenze, w.fysteg = 235, w.flansch = kastenflansch();
    project::Berichtsziel ziel{lauf, fehlertext0, true};

    // Point 2 and 1 take the limit of point 8, point 0 that of point 7; no point 3 line.
    grenze[8] = 150, grenze[7] = 100;
    w.flansch.sigmaz3 = 0;
    winkellokalzeilen(winkellokalbefund(w), ziel);
    const std::vector<std::string> v = werte();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "30.6 <=   150.0   (20.4%)");
    EXPECT_EQ(v[1].rfind("155.2 >    150.0", 0), 0u) << v[1];
    EXPECT_EQ(v[2].rfind("112.8 >    100.0", 0), 0u) << v[2];
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(3)});

    // Flange width equal to the web gap: no position ratio, point 1 fails with text 399.
    r->clear();
    lauf.fehlerliste.clear();
    grenze.fill(kS235);
    w.stegabstand = 500;
    winkellokalzeilen(winkellokalbefund(w), ziel);
    EXPECT_TRUE(gedruckt(">    " + t(399)));
    EXPECT_EQ(lauf.fehlerliste.size(), 1u);
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo
