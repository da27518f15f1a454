#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/compute/Beulgrenzen.h"
#include "project/compute/Kopftraegerpruefung.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/tests/Beulgang.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

using Spannungen = std::array<float, 14>;

class Stegbeulen : public test::Solodruckprobe {
  protected:
    // Box 400 wide between two webs 800×6, flange 500×20: outstands of 44 mm.
    static Stegbeulwerte kasten() {
        Stegbeulwerte w;
        w.fysteg1 = w.fysteg2 = w.fygurt = 235;
        w.steghöhe = 800;
        w.stegdicke1 = w.stegdicke2 = 6;
        w.lichteweite = 400;
        w.gurtbreite = 500;
        w.gurtdicke = 20;
        w.querschnittscode = 60;
        w.feldlänge = 2000;
        return w;
    }
    // The box under an angle trolley whose 20 kN wheel spreads over 200 mm.
    static Stegbeulwerte winkelkasten() {
        Stegbeulwerte w = kasten();
        w.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
        w.lastlänge = 200;
        w.radkraft = 20;
        return w;
    }
    // Webs 1000 deep with stiffeners at 80 % (slot 1) and 30 % (slot 2).
    static Stegbeulwerte zweisteifen(int16_t code) {
        Stegbeulwerte w = kasten();
        w.steghöhe = 1000;
        w.querschnittscode = code;
        w.steifen.art = {0, 1, 3, 0, 0, 0};
        w.steifen.lage = {0, 80, 30, 0, 0, 0};
        return w;
    }
    // Both webs from +100 at their far end to -120 at the flange, the flange at -120.
    static Spannungen steg() {
        Spannungen s{};
        s[2] = s[6] = 100;
        s[3] = s[4] = s[7] = s[8] = -120;
        return s;
    }
    std::vector<std::string> gang() const { return project::test::beulgang(*r); }
    // The group proved and printed as the chapters do; true when the transverse check's panel
    // is shorter than half its depth (message 988).
    bool drucke(const Stegbeulwerte& w, const Spannungen& s) {
        project::Berichtsziel ziel{lauf, fehlertext0};
        const Stegbeulergebnis e = stegbeulen(w, s);
        stegbeulblock(e, ziel);
        return e.seitenverhältnisklein;
    }
};

TEST_F(Stegbeulen, ShortTransversePanelIsReported) {
    // a/b = 2000/800 = 2.5 is a panel of its own; 300/800 = 0.375 below 0.5 takes k = 12 and
    // asks for message 988. Without the angle trolley there is no transverse check.
    Stegbeulwerte w = kasten();
    w.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    w.lastlänge = 200;
    w.radkraft = 20;
    EXPECT_FALSE(drucke(w, steg()));
    w.feldlänge = 300;
    EXPECT_TRUE(drucke(w, steg()));
    w.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    EXPECT_FALSE(drucke(w, steg()));
}

TEST_F(Stegbeulen, AngleTrolleyTransverseCheckByHand) {
    // Web 800×6, σ(3) -120, σ(2) +100: R 162.65, ρx 0.76135 (73.8 %).
    // Transverse: a 2000, b 800, c 200: α 2.5, k = 0.5·0.2 + 0.5 + 0.266·1.5 = 0.999;
    // σe 10.6875, λ = √(0.1·235/0.999/10.6875) = 1.4836, ρy = 1/λ² = 0.45433, R 97.06;
    // σy = 1000·20/200/6 = 16.67 (17.2 %).
    // V = (120/162.65)^(1 + ρx⁴) + (16.67/97.06)^(1 + ρy⁴) + 120·16.67/(162.65·97.06) = 0.952.
    Stegbeulwerte w = winkelkasten();
    drucke(w, steg());
    EXPECT_EQ(gang(), (std::vector<std::string>{"7-3", "3-4", "2-3", "6-7", "272", "2-3", "62"}));
    EXPECT_TRUE(gedruckt("<=   162.7   (73.8%)"));
    EXPECT_TRUE(gedruckt("Abs(sigma - y) = "));
    EXPECT_TRUE(gedruckt("16.7"));
    EXPECT_TRUE(gedruckt("<=   97.1   (17.2%)"));
    EXPECT_TRUE(gedruckt(t(62) + "      0.952   <=       1.0  "));
    // The flange between the webs under uniform -120: kσ 4, σe 475, λ 0.352, ρ 1.05, R 224.3.
    EXPECT_TRUE(gedruckt("<=   224.3   (53.5%)"));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();

    // Web 2's side more compressed: the flange lines follow it, the webs and the transverse
    // check still start at web 1.
    r->clear();
    Spannungen s = steg();
    s[7] = s[8] = -130;
    drucke(w, s);
    EXPECT_EQ(gang(), (std::vector<std::string>{"3-7", "7-8", "2-3", "6-7", "272", "2-3", "62"}));
}

TEST_F(Stegbeulen, AngleTrolleyWithoutLoadLengthSaysTheTransverseCheckIsNotProved) {
    // No wheel diameter and no rail or flange above the web: the wheel load spreads over 0 mm.
    // The transverse heading stays, a red "not proved" line follows it and enters the list.
    Stegbeulwerte w = winkelkasten();
    w.lastlänge = 0;
    drucke(w, steg());
    const std::string zeile = "nicht nachgewiesen: " + t(491);
    EXPECT_EQ(rot(), std::vector<std::string>{zeile});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + zeile});
    // The web panels stay; the transverse heading is followed by no panel and no interaction.
    EXPECT_EQ(gang(), (std::vector<std::string>{"7-3", "3-4", "2-3", "6-7", "272"}));
    // Without the angle trolley there is no transverse check to miss.
    r->clear();
    lauf.fehlerliste.clear();
    w.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
    drucke(w, steg());
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Stegbeulen, TwoStiffenersAt80And30PercentGivePanelsOf30_50_20Percent) {
    // Web 1000×6 from -40 at point 2 to -140 at point 3: -70 at 30 % (point 11), -120 at 80 %
    // (point 9). Lower 300 deep: ψ 0.5714, kσ 5.0573, σe 76, λ 0.7819, ρ 0.9446, R 201.8;
    // middle 500 deep: ψ 0.5833, kσ 5.0204, σe 27.36, λ 1.3080, ρ 1/λ², R 124.9;
    // upper 200 deep: ψ 0.8571, kσ 4.2996, σe 171, λ 0.5654, ρ 1.05, R 224.3.
    struct Fall {
        int16_t code;
        bool web2;  // the compressed side is web 2's
        std::vector<std::string> gang;
    };
    const Fall fälle[] = {
        {5, false, {"7-3", "3-4", "2-11", "11-9", "9-3"}},
        {55, false, {"7-3", "3-4", "2-11", "11-9", "9-3"}},
        {5, true, {"3-7", "7-8", "6-12", "12-10", "10-7"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.code) + (f.web2 ? " web 2" : " web 1"));
        r->clear();
        const Stegbeulwerte w = zweisteifen(f.code);
        Spannungen s{};
        const std::size_t unten = f.web2 ? 6 : 2, oben = f.web2 ? 7 : 3;
        const std::size_t s9 = f.web2 ? 10 : 9, s11 = f.web2 ? 12 : 11;
        s[unten] = -40, s[s11] = -70, s[s9] = -120, s[oben] = -140;
        s[f.web2 ? 8 : 4] = -140;
        s[f.web2 ? 3 : 7] = -100, s[f.web2 ? 4 : 8] = -100;
        drucke(w, s);
        EXPECT_EQ(gang(), f.gang);
        EXPECT_TRUE(gedruckt("<=   201.8   (34.7%)"));
        EXPECT_TRUE(gedruckt("<=   124.9   (96.1%)"));
        EXPECT_TRUE(gedruckt("<=   224.3   (62.4%)"));
        keinunendlich();
    }
}

TEST_F(Stegbeulen, AGoverningWeb2IsProvedWithItsOwnPlate) {
    // The panels of the case above on web 2 of 8 mm in S355 (web 1 stays 6 mm, 235):
    // lower 300: σe = 190000·(8/300)² = 135.11, λ = √(355/(5.0573·135.11)) = 0.7208,
    //   ρ = 1.474 − 0.677 λ = 0.9860, R = 0.9860·355/1.1 = 318.2, 70/318.2 = 22.0 %;
    // middle 500: σe 48.64, λ 1.2057, ρ 0.6577, R 212.3, 120/212.3 = 56.5 %;
    // upper 200: σe 304.0, λ 0.5212, ρ 1.05, R 338.9, 140/338.9 = 41.3 %.
    // With web 1's 6 mm and 235 they were 201.8, 124.9 and 224.3.
    Stegbeulwerte w = zweisteifen(5);
    w.fysteg2 = 355;
    w.stegdicke2 = 8;
    Spannungen s{};
    s[6] = -40, s[12] = -70, s[10] = -120, s[7] = -140, s[8] = -140;
    s[3] = s[4] = -100;
    drucke(w, s);
    EXPECT_EQ(gang(), (std::vector<std::string>{"3-7", "7-8", "6-12", "12-10", "10-7"}));
    EXPECT_TRUE(gedruckt("<=   318.2   (22.0%)"));
    EXPECT_TRUE(gedruckt("<=   212.3   (56.5%)"));
    EXPECT_TRUE(gedruckt("<=   338.9   (41.3%)"));
    keinunendlich();
}

TEST_F(Stegbeulen, WhichPanelsEachStiffenerTableProves) {
    struct Fall {
        const char* name;
        int16_t krantyp;
        std::array<int16_t, 6> art;
        std::vector<std::string> gang;
    };
    // Stiffener positions: slot 1 at 80 %, 2 at 70 %, 3 at 30 %, 4 at 20 %; every lower panel
    // has a compressed edge.
    const Fall fälle[] = {
        {"flange stiffener in slot 1: unstiffened web, half flange from point 13",
         0,
         {0, 5, 0, 0, 0, 0},
         {"13-3", "3-4", "2-3"}},
        {"one stiffener", 0, {0, 1, 0, 0, 0, 0}, {"7-3", "3-4", "2-9", "9-3"}},
        {"no layout fits: flange lines only", 0, {0, 2, 0, 0, 0, 0}, {"7-3", "3-4"}},
        {"angle trolley, web 2 with its own stiffener",
         1,
         {0, 1, 2, 0, 0, 0},
         {"7-3", "3-4", "2-9", "9-3", "6-10", "10-7", "272", "9-3", "62"}},
        {"angle trolley, one stiffener on web 1 only",
         1,
         {0, 1, 0, 0, 0, 0},
         {"7-3", "3-4", "2-9", "9-3", "6-7", "272", "9-3", "62"}},
        {"angle trolley, two stiffeners on each web",
         1,
         {0, 1, 2, 3, 4, 0},
         {"7-3", "3-4", "2-11", "11-9", "9-3", "6-12", "12-10", "10-7", "272", "9-3", "62"}},
        {"angle trolley, two on web 1, one on web 2",
         1,
         {0, 1, 2, 3, 0, 0},
         {"7-3", "3-4", "2-11", "11-9", "9-3", "6-10", "10-7", "272", "9-3", "62"}},
        {"angle trolley, unstiffened",
         1,
         {0, 0, 0, 0, 0, 0},
         {"7-3", "3-4", "2-3", "6-7", "272", "2-3", "62"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        Stegbeulwerte w = kasten();
        w.krantyp = torvel::core::einträgerkrantyp(f.krantyp);
        w.steifen.art = f.art;
        w.steifen.lage = {0, 80, 70, 30, 20, 0};
        w.steifenpunkt = 13;
        w.lastlänge = 200;
        w.radkraft = 20;
        Spannungen s{};
        for (std::size_t i = 1; i < s.size(); ++i) s[i] = -50;
        s[3] = s[7] = s[4] = s[8] = -120;
        drucke(w, s);
        EXPECT_EQ(gang(), f.gang);
        keinunendlich();
    }
}

TEST_F(Stegbeulen, SkippedAndUnprintedPanels) {
    // The lower panel of a stiffened web in tension at both edges prints nothing; the top
    // panel always prints.
    Stegbeulwerte w = kasten();
    w.steifen.art = {0, 1, 0, 0, 0, 0};
    w.steifen.lage = {0, 50, 0, 0, 0, 0};
    Spannungen s = steg();
    s[9] = 10;
    drucke(w, s);
    EXPECT_EQ(gang(), (std::vector<std::string>{"7-3", "3-4", "9-3"}));

    // An outstand of no width prints no line; a panel whose limit is 0 (no stress at its
    // governing edge) prints none either.
    r->clear();
    w = kasten();
    w.gurtbreite = 412;  // (412 - 400)/2 - 6 = 0
    s = steg();
    s[3] = s[7] = 0;
    drucke(w, s);
    EXPECT_EQ(gang(), std::vector<std::string>{});
}

TEST_F(Stegbeulen, RolledProfileWithAdditionalPlate) {
    // Code 115: web 1 takes the weaker of web and plate and the thinner of the two; the
    // outstand beside the plate is (B - plate)/2 = (300 - 20)/2 = 140, proved with fyzusatz.
    Stegbeulwerte w = kasten();
    w.querschnittscode = 115;
    w.fyzusatz = 355;
    w.fysteg1 = 235;
    w.stegdicke3 = 4;
    w.zusatzdicke = 20;
    w.profilbreite = 300;
    drucke(w, steg());
    EXPECT_EQ(gang(), (std::vector<std::string>{"7-3", "3-4", "2-3"}));
    // Outstand 140×20 under -120: kσ 0.43, σe 3877.6, λ 0.461, ρ 1.05, R = 355·1.05/1.1 = 338.9.
    EXPECT_TRUE(gedruckt("<=   338.9   (35.4%)"));
    // Web 800×4: σe 4.75, λ = √(235/19.843/4.75) = 1.579, ρ 0.4011, R 85.69 (140.0 %).
    EXPECT_TRUE(gedruckt(">  85.7   (140.0%)"));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
}

TEST_F(Stegbeulen, FailuresGiveOneBlockAndZeroPlatesNeverPrintInfinity) {
    // Web 2's panel too thin and the interaction above 1: one red text 49, one entry, the
    // failed interaction from the left margin.
    Stegbeulwerte w = kasten();
    w.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
    w.lastlänge = 50;
    w.radkraft = 60;
    w.stegdicke2 = 4;
    drucke(w, steg());
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});
    const std::vector<platform::DrawOp> texte = r->opsOf(platform::DrawOp::Kind::Text);
    const platform::DrawOp* v = nullptr;
    for (const platform::DrawOp& op : texte)
        if (op.text.rfind(t(62), 0) == 0) v = &op;
    ASSERT_NE(v, nullptr);
    EXPECT_NE(v->text.find("    >       1.0  "), std::string::npos);
    EXPECT_DOUBLE_EQ(v->x, 0);
    keinunendlich();

    // No web thickness, no panel length, or a stiffener table that fits no web layout (no top
    // panel to combine with): the transverse lines fail with text 399.
    struct Fall {
        const char* name;
        float stegdicke1, feldlänge;
        int16_t art1;
    };
    for (const Fall& f : {Fall{"web 1 without thickness", 0, 2000, 0},
                          Fall{"no panel length", 6, 0, 0}, Fall{"no web layout", 6, 2000, 2}}) {
        SCOPED_TRACE(f.name);
        r->clear();
        lauf.fehlerliste.clear();
        w = kasten();
        w.krantyp = torvel::core::Krantyp::einträgerWinkelkatze;
        w.lastlänge = 200;
        w.radkraft = 20;
        w.stegdicke1 = f.stegdicke1;
        w.feldlänge = f.feldlänge;
        w.steifen.art[1] = f.art1;
        drucke(w, steg());
        EXPECT_TRUE(gedruckt(">     " + t(399)));
        EXPECT_TRUE(gedruckt(t(62) + "      " + t(399)));
        EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
        EXPECT_EQ(lauf.fehlerliste.size(), 1u);
        keinunendlich();
    }
    EXPECT_EQ(gang(), (std::vector<std::string>{"7-3", "3-4", "272", "2-3", "62"}));
}

class Kopfbeulen : public test::Solodruckprobe {
  protected:
    std::vector<std::string> gang() const { return project::test::beulgang(*r); }
    // The box end carriage's panels proved and printed as the chapter does.
    static void kastenbeulen(const project::Kopfträgerprüfwerte& w, project::Berichtsziel& ziel) {
        project::kopfträgerkastenbeulblock(project::kastenbeulbefund(w, project::einträgerbeulen),
                                           ziel);
    }
};

TEST_F(Kopfbeulen, BoxEndCarriageByHand) {
    // Web 1 500×6 from +50 (point 1) to -100 (point 2): ψ -0.5, kσ 13.4, σe 27.36,
    // λ 0.8006, ρ 0.9320, R 199.1 (50.2 %). Web 2 in tension: no line. The flange 300×10
    // from point 4 (+20) to 2 (-100): ψ -0.2, kσ 7.81 + 1.258 + 0.391 = 9.459,
    // σe 211.1, λ 0.343, ρ 1.05, R 224.3 (44.6 %).
    project::Berichtsziel ziel{lauf, fehlertext0};
    std::array<float, 5> s{0, 50, -100, 10, 20};
    project::Kopfträgerprüfwerte w;
    w.sigma = s;
    w.fystegkt = 235, w.steghöhekt = 500, w.stegdickekt = 6, w.stegaussenkt = 6;
    w.schottbreitekt = 300, w.ogurtdickekt = 10;
    kastenbeulen(w, ziel);
    EXPECT_EQ(gang(), (std::vector<std::string>{"1-2", "4-2"}));
    EXPECT_TRUE(gedruckt("<=     199.1   (50.2%)"));
    EXPECT_TRUE(gedruckt("<=     224.3   (44.6%)"));

    // A panel without stress prints no line; one without thickness fails with text 399.
    r->clear();
    s = {0, 0, 0, -50, -100};
    w.stegaussenkt = 0;
    kastenbeulen(w, ziel);
    EXPECT_EQ(gang(), (std::vector<std::string>{"3-4", "2-4"}));
    EXPECT_TRUE(gedruckt(t(399)));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    keinunendlich();
}

TEST_F(Kopfbeulen, SuspensionCraneEndCarriageKinds) {
    struct Fall {
        int16_t form;
        std::vector<std::string> gang;
    };
    // Web 3-4 and flange 2-4 at their most compressed edge (point 4), third plate 1-2; kind 3
    // proves the flange as an outstand from 4 to its free edge 2 and has no third plate.
    for (const Fall& f : {Fall{2, {"3-4", "2-4", "1-2"}}, Fall{3, {"3-4", "4-2"}}}) {
        SCOPED_TRACE(f.form);
        r->clear();
        project::Berichtsziel ziel{lauf, fehlertext0};
        std::array<float, 9> s{0, -20, -30, -30, -60, 0, 0, 0, 0};
        project::Kopfträgerprüfwerte w;
        w.sigma = s;
        w.hkttyp = f.form;
        w.fystegkt = w.fystegaussenkt = w.fyogurtkt = 235;
        w.steghöhekt = 400, w.stegdickekt = 8, w.stegaussenkt = 8;
        w.schottbreitekt = 200, w.ogurtdickekt = 12;
        project::kopfträgerhängebeulblock(project::hängekranbeulbefund(w, project::einträgerbeulen),
                                          project::einträgerbeulen.gruppenüberschrift, ziel);
        // The chapter prints the heading; an outstand whose free edge is the less
        // compressed one is taken as uniform, without a message.
        EXPECT_FALSE(gedruckt(t(58)));
        EXPECT_EQ(gang(), f.gang);
        EXPECT_TRUE(dialoge.shown().empty());
        EXPECT_TRUE(rot().empty());
        keinunendlich();
    }
}

}  // namespace
}  // namespace torvel::solo
