#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "platform/RecorderOutput.h"
#include "project/tests/Druckprobe.h"
#include "rules/Ermuedung.h"

namespace torvel::duo::ermuedung {
namespace {

using platform::DrawOp;

// A detail row: Δσc, m, γMf, access, hazard, picture, variant, condition.
rules::Nahttabelle tabelle(int16_t detail, float Δσc, float m, float γMf, float bild = 0,
                           float variante = 1, float bedingung = 0) {
    rules::Nahttabelle t{};
    t[static_cast<size_t>(detail)] = {0, Δσc, m, γMf, 0, 1, bild, variante, bedingung};
    return t;
}

TEST(Ermuedungskopf, LimitRangeTakesTheDetailsSmAndTheSpectrumBeyondSlopeThree) {
    const std::array<float, 3> sm{0.125f, 0.25f, 0.5f};
    const std::vector<std::pair<float, float>> kollektiv{{1, 20}, {0.5f, 80}};
    const struct {
        int16_t detail;
        float Δσc, m, γMf;
        double erwartet;
    } fälle[] = {
        // 80 / 1.15 / 0.125^(1/3) = 69.565 / 0.5.
        {1, 80, 3, 1.15f, 139.130},
        // Detail 3 takes the local sm: 69.565 / 0.25^(1/3) = 69.565 / 0.62996.
        {3, 80, 3, 1.15f, 110.428},
        // Details 13 to 16 and 30 take the connection's: 69.565 / 0.5^(1/3) = 69.565 / 0.79370.
        {13, 80, 3, 1.15f, 87.647},
        {30, 80, 3, 1.15f, 87.647},
        // m 5: S = 1·0.2 + 0.5^5·0.8 = 0.225, κ = (0.3 / 0.225)^(1/5) = 1.05922;
        // 69.565 / 0.125^(1/5) = 69.565 / 0.65975 = 105.442; · κ = 111.687.
        {1, 80, 5, 1.15f, 111.687},
    };
    for (const auto& f : fälle) {
        const auto Δσ = grenzschwingbreitedetail(tabelle(f.detail, f.Δσc, f.m, f.γMf), f.detail, sm,
                                                 0.3f, kollektiv);
        ASSERT_TRUE(Δσ) << f.detail;
        EXPECT_NEAR(*Δσ, f.erwartet, 2e-3) << f.detail << " m " << f.m;
    }
    // A zero γMf, m or sm forms nothing.
    EXPECT_FALSE(grenzschwingbreitedetail(tabelle(1, 80, 3, 0), 1, sm, 0.3f, kollektiv));
    EXPECT_FALSE(grenzschwingbreitedetail(tabelle(1, 80, 0, 1.15f), 1, sm, 0.3f, kollektiv));
    EXPECT_FALSE(
        grenzschwingbreitedetail(tabelle(1, 80, 3, 1.15f), 1, {0, 0.25f, 0.5f}, 0.3f, kollektiv));
}

class Ermuedungskopfdruck : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::combodateisetzen(std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                 "Combo.D");
    }
    const DrawOp* text(const std::string& s) const { return r->findText(s); }
};

TEST_F(Ermuedungskopfdruck, HeadWithPictureDescriptionFactorsAndOneLabelLine) {
    // Detail 1 with picture 101 (4515 twips = 79.63 mm wide): right edge at 175 mm.
    const Nahtkopf k = nahtnachweiskopf(tabelle(1, 71, 3, 1.15f, 101, 1, 1), 1,
                                        {0.125f, 0.25f, 0.5f}, 0.3f, {}, 0, false);
    ASSERT_TRUE(k.Δσ_Rd);
    EXPECT_NE(text(common::combotextlesen(10, 1)), nullptr);
    const auto bilder = r->opsOf(DrawOp::Kind::Picture);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_NEAR(bilder[0].x2, 175, 1e-3);
    EXPECT_NEAR(bilder[0].x2 - bilder[0].x, 4515 * 10.0 / 567, 1e-3);
    // The picture's group gives the description and the condition (group + 1). The
    // description is wider than the room left of the picture (175 - 79.63 - 22 mm): it
    // breaks after its first comma, the rest indented by four blanks.
    const std::string beschreibung = common::combotextlesen(101, 1);
    r->setFontSize(14);
    ASSERT_GT(r->TextWidth(beschreibung), 175 - 4515 * 10.0 / 567 - 22);
    ASSERT_LT(r->TextWidth(beschreibung), 178);
    const std::size_t komma = beschreibung.find(',');
    ASSERT_NE(komma, std::string::npos);
    EXPECT_NE(text(beschreibung.substr(0, komma + 1)), nullptr);
    EXPECT_NE(text("    " + beschreibung.substr(komma + 1)), nullptr);
    EXPECT_EQ(text(beschreibung), nullptr);
    EXPECT_NE(text(common::combotextlesen(102, 1)), nullptr);
    EXPECT_NE(text(common::combotextlesen(11, 1)), nullptr);
    EXPECT_NE(text(common::combotextlesen(12, 2)), nullptr);
    EXPECT_NE(text("1.15"), nullptr);
    EXPECT_NE(text("71 [N/mm**2],"), nullptr);
    EXPECT_NE(text("m = 3"), nullptr);
    // 71 / 1.15 / 0.5 = 123.48.
    EXPECT_NE(text("123.48 [N/mm**2]"), nullptr);
    EXPECT_NE(text(t(216)), nullptr);
    // One label line: text 217, Δσ with index Sd, "  =" where x says.
    ASSERT_NE(text(t(217)), nullptr);
    EXPECT_EQ(k.y2, 0);
    EXPECT_EQ(r->findText(t(151) + " 1  " + t(217)), nullptr);
    // The last "  =" is the label's.
    std::optional<DrawOp> gleich;
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
        if (op.text == "  =") gleich = op;
    ASSERT_TRUE(gleich);
    EXPECT_NEAR(gleich->x, k.x, 1e-6);
    EXPECT_NEAR(gleich->y, k.y, 1e-6);
    EXPECT_TRUE(rot().empty());

    // Without a picture detail 1 takes group 101 as well and has 178 mm: the text whole.
    r->clear();
    nahtnachweiskopf(tabelle(1, 71, 3, 1.15f), 1, {0.125f, 0.25f, 0.5f}, 0.3f, {}, 0, false);
    EXPECT_NE(text(beschreibung), nullptr);
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Picture).empty());
}

TEST_F(Ermuedungskopfdruck, ShearDetailTwoNumberedLabelsAndAFailedLimit) {
    const Nahtkopf k =
        nahtnachweiskopf(tabelle(13, 80, 5, 0), 13, {0.125f, 0.25f, 0.5f}, 0.3f, {}, 1, true);
    EXPECT_FALSE(k.Δσ_Rd);
    EXPECT_EQ(rot(), std::vector<std::string>{t(399)});
    EXPECT_NE(text(t(151) + " 1  " + t(217)), nullptr);
    EXPECT_NE(text(t(151) + " 2  " + t(217)), nullptr);
    EXPECT_GT(k.y2, k.y);
    // Δτ in every symbol line: with c, Rd and both Sd labels.
    int schub = 0;
    for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
        EXPECT_NE(op.text, "Δσ");
        if (op.text == "Δτ") ++schub;
    }
    EXPECT_EQ(schub, 4);
    // No picture: the description comes from group 100·13 + 1, the room is 178 mm.
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Picture).empty());
    EXPECT_NE(text(common::combotextlesen(1301, 1)), nullptr);
}

TEST_F(Ermuedungskopfdruck, StressHistoryBlockWithAndWithoutCycles) {
    project::Katzwege wege;
    wege.überlagert = true;
    wege.kombinationen[0] = {{{"1000", "500.5"}, {"9000", "8000"}, {"0", "0"}, {"0", "0"}}};
    wege.kombinationen[3] = {{{"100"}, {"9500.25"}, {"7"}, {"0"}}};
    float y = 0;
    spannungsverlaufausgabe(y, {0.125f, 0.25f, 0.5f}, wege, true);
    EXPECT_NE(text(t(201)), nullptr);
    EXPECT_NE(text("sm =  0.125"), nullptr);
    EXPECT_NE(text("(" + rules::sklassentext(0.25f) + ")"), nullptr);
    // No path has cycles: no table and no closing text.
    EXPECT_EQ(text(t(206)), nullptr);
    EXPECT_EQ(text(t(57)), nullptr);

    r->clear();
    wege.kombinationen[3][3] = {"12.5"};
    wege.einheit = 1;
    spannungsverlaufausgabe(y, {0.125f, 0.25f, 0.5f}, wege, true);
    EXPECT_NE(text("  (" + t(207) + ")"), nullptr);
    EXPECT_NE(text(t(215)), nullptr);
    EXPECT_NE(text(t(57)), nullptr);
    // Three rows: two of "1", one of "1+2"; values right-aligned at 35, 70, 105, 140.
    EXPECT_NE(text("1+2"), nullptr);
    for (const auto& [wert, rand] : std::vector<std::pair<std::string, double>>{
             {"500.5", 35}, {"9500.25", 70}, {"7", 105}, {"12.5", 140}}) {
        const DrawOp* op = text(wert);
        ASSERT_NE(op, nullptr) << wert;
        r->setFontSize(op->fontSize);
        EXPECT_NEAR(op->x + r->TextWidth(wert), rand, 1e-4) << wert;
    }

    // Without chosen details: neither sm values nor the closing text.
    r->clear();
    spannungsverlaufausgabe(y, {0.125f, 0.25f, 0.5f}, wege, false);
    EXPECT_EQ(text(t(202)), nullptr);
    EXPECT_NE(text(t(206)), nullptr);
    EXPECT_EQ(text(t(57)), nullptr);
}

// In every language the three labels of the sm block end before "sm =" at 70 mm.
TEST_F(Ermuedungskopfdruck, SmLabelsEndBeforeTheirValuesInEveryLanguage) {
    const auto texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    for (const char* sprache : {"D", "E", "F"}) {
        common::drucktextelesen(texte / (std::string("ZProjektPrinttxt.") + sprache));
        r->clear();
        float y = 0;
        const std::array<float, 3> sm{0.125f, 0.25f, 0.5f};
        spannungsverlaufausgabe(y, sm, std::nullopt, true);
        for (int n = 203; n <= 205; ++n) {
            const DrawOp* op = text(t(n));
            ASSERT_NE(op, nullptr) << sprache << " " << n;
            const DrawOp* wert = text("sm =  " + common::zahlAlsText(sm[std::size_t(n - 203)]));
            ASSERT_NE(wert, nullptr) << sprache << " " << n;
            r->setFontSize(op->fontSize);
            EXPECT_LT(op->x + r->TextWidth(t(n)), wert->x - 1) << sprache << " " << t(n);
        }
    }
}

}  // namespace
}  // namespace torvel::duo::ermuedung
