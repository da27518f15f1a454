#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/FileBytes.h"
#include "core/Girdersatz.h"
#include "core/tests/Girdersatzbeispiel.h"
#include "duo/report/statik/Traegerpruefungen.h"
#include "duo/report/statik/tests/Druckprobe.h"

namespace torvel::duo::statik::test {
namespace {

using Steife = std::array<float, 5>;  // slot, position %, L1, L2, thickness

// Top flange 12 thick, panel 450 wide, web 1000 × 8 (both webs), diaphragms 2000 apart.
Steifendaten kasten(std::vector<Steife> steifen) {
    Steifendaten d;
    d.ogurtdicke = 12, d.steghöhe = 1000, d.stegdicke = 8, d.steg2dicke = 8;
    d.schottbreite = 450, d.schottabstand = 2000;
    d.anzahl = static_cast<int16_t>(steifen.size());
    for (std::size_t j = 0; j < steifen.size(); ++j) d.steifen[j] = steifen[j];
    return d;
}

struct Erwartet {
    char prüfung;
    int16_t text;
    double verhältnis;  // negative: none
};

struct Steifenfall {
    const char* name;
    int16_t qtyp;
    float stegwinkel;
    std::vector<Steife> steifen;
    float sigma3, sigma7;
    std::vector<Erwartet> befunde;
};

// Flange flat bar 40 × 5 on the 450 × 12 panel: A 200, δ = 200/5400 = 0.037037, α = 2000/450 =
// 4.4444 above α0 = √(8·1.074074 - 1) = 2.7555, so k = 7.592593²/2 = 28.8237;
// I_st = 5·40³/3 = 106666.7. ψ 0.5: γ* = (28.8237 + 0.537037)·0.765 = 22.4610,
// I_req = 0.092·22.4610·450·12³ = 1606841, ratio 0.066383. ψ 0: γ* = 29.3607·0.53 = 15.5612,
// ratio 0.095817.
// Web flat bar 60 × 6 at 80 % on the 1000 × 8 web: δ = 360/8000 = 0.045, α 2,
// γ* = min((168.9·0.045 + 32)·1.6, 200·0.045 + 50) = min(63.361, 59) = 59;
// I_req = 0.092·59·1000·512 = 2779136; I_st = 6·60³/3 = 432000, ratio 0.155444.
// Second-web flat bar 30 × 4 at 50 %: γ* 1.3, I_req = 0.092·1.3·1000·512 = 61235.2;
// I_st = 4·30³/3 = 36000, ratio 0.587897. Angle 100 × 50 × 10 at 50 %: I_st 8.3375e6, passes.
// Code 5 with a 10° web: b = 450 + 2·1000·tan 10° = 802.654; δ = 0.020765, α = 2.49173
// below α0 = 2.70781: k = α²/2·(16·1.04153 - 2) - α⁴/2 = 45.5233 - 19.2742 = 26.2491;
// γ* = (26.2491 + 0.520765)·0.765 = 20.4794; I_req = 0.092·20.4794·802.654·1728 = 2613255,
// ratio 0.040818.
const Steife flansch{5, 50, 40, 0, 5}, steg{1, 80, 60, 0, 6}, steg2{2, 50, 30, 0, 4},
    winkel{1, 50, 100, 50, 10};

TEST(Traegerpruefungen, StiffenerChecksByCase) {
    // clang-format off
    const std::vector<Steifenfall> fälle{
        {"flange, psi 0.5", 12, 0, {flansch}, -100, -50, {{'A', 401, 0.066383}}},
        {"flange, psi folded", 12, 0, {flansch}, -100, -200, {{'A', 401, 0.066383}}},
        {"flange, no stress at point 3", 12, 0, {flansch}, 0, -50, {{'A', 401, 0.095817}}},
        {"flange without stress", 12, 0, {flansch}, 0, 0, {{'A', 401, -1}}},
        {"flange widened below code 10", 5, 10, {flansch}, -100, -50, {{'A', 401, 0.040818}}},
        {"flange stiffener not last", 12, 0, {flansch, winkel}, -100, -50, {}},
        {"first web, code 12", 12, 0, {steg}, -100, -50, {{'B', 403, 0.155444}}},
        {"first web, code 35", 35, 0, {steg}, -100, -50, {{'B', 402, 0.155444}}},
        {"first web, code 113", 113, 0, {steg}, -100, -50, {{'B', 403, 0.155444}}},
        {"record 1 not in slot 1", 12, 0, {steg2}, -100, -50, {}},
        {"second web, code 12", 12, 0, {winkel, steg2}, -100, -50, {{'C', 404, 0.587897}}},
        {"second web, code 5", 5, 0, {winkel, steg2}, -100, -50, {{'C', 402, 0.587897}}},
        {"second web not reported, code 35", 35, 0, {winkel, steg2}, -100, -50, {}},
        {"all three in order", 12, 0, {steg, steg2, flansch}, -100, -50,
         {{'A', 401, 0.066383}, {'B', 403, 0.155444}, {'C', 404, 0.587897}}},
        {"no stiffeners", 12, 0, {}, -100, -50, {}},
        {"code 31 skipped", 31, 0, {steg}, -100, -50, {}},
        {"code 150 skipped", 150, 0, {steg}, -100, -50, {}},
    };
    // clang-format on
    for (const Steifenfall& f : fälle) {
        SCOPED_TRACE(f.name);
        Steifendaten d = kasten(f.steifen);
        d.stegwinkel = f.stegwinkel;
        std::array<float, 9> sigma{};
        sigma[3] = f.sigma3, sigma[7] = f.sigma7;
        const std::vector<Steifenbefund> b = steifenprüfen(f.qtyp, d, sigma);
        ASSERT_EQ(b.size(), f.befunde.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].prüfung, f.befunde[i].prüfung);
            EXPECT_EQ(b[i].text, f.befunde[i].text);
            if (f.befunde[i].verhältnis < 0)
                EXPECT_FALSE(b[i].verhältnis.has_value());
            else
                EXPECT_NEAR(b[i].verhältnis.value_or(-1), f.befunde[i].verhältnis, 2e-6);
        }
    }
}

// The stiffener table as the girder file's description writes it, for every box family: the
// two-cell codes' second cell and the half profile's values stand before it.
TEST(Traegerpruefungen, StiffenerTableOfEveryBoxFamily) {
    for (const int code : {5, 15, 115, 315}) {
        SCOPED_TRACE(code);
        std::string girder;
        for (const std::string& z :
             core::girdersatzzeilen(core::test::girdersatzbeispiel(code, "19.12.2026")))
            girder += z + "\r\n";
        const auto d = steifendatenlesen(girderdateilesen(girder), static_cast<int16_t>(code));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->anzahl, 2);
        EXPECT_EQ(d->steifen[1][0], 3);
        EXPECT_EQ(d->steifen[1][4], 7);
        EXPECT_EQ(d->stegdicke, 6);
        EXPECT_EQ(d->steg2dicke, code > 10 ? 8 : 6);
        EXPECT_EQ(d->ogurtdicke, 15);
        EXPECT_EQ(d->schottabstand, 2000);
    }
}

class Traegerpruefdruck : public Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::messagedateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                   "ZProjektMessages.D");
    }
    // A plated girder file from its code up to the diaphragm spacing and a few items more.
    void girder(const std::string& name, int code, float stegdicke,
                const std::vector<Steife>& steifen) {
        std::ofstream f(ordner.path() / name, std::ios::binary);
        f << code << "\r\n0\r\n500\r\n12\r\n500\r\n12\r\n1000\r\n" << stegdicke << "\r\n450\r\n";
        if (code > 10) f << stegdicke << "\r\n0\r\n";
        f << steifen.size() << "\r\n";
        for (const Steife& s : steifen)
            for (const float v : s) f << v << "\r\n";
        f << "10\r\n2000\r\n0\r\n\"S235JR\"\r\n";
    }
    std::vector<platform::DrawOp> rot() const {
        std::vector<platform::DrawOp> v;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (op.color == platform::vbRed) v.push_back(op);
        return v;
    }
    // The stiffener checks of girder trägernummer's file as the girder proof finds them, printed
    // as its chapter does; false, with nothing printed, when the file cannot be read.
    bool querschnittdrucken(int16_t trägernummer, int16_t qtyp, std::span<const float> sigma) {
        const auto girder = girderdateilesen(
            core::readFileBytes(ordner.path() / (trägernummer == 2 ? "Girder2" : "Girder")));
        const auto befunde = trägerquerschnittprüfen(girder, qtyp, sigma);
        if (!befunde) return false;
        steifenbefundedrucken(*befunde, lauf);
        return true;
    }
    project::Berichtslauf lauf;
};

TEST_F(Traegerpruefdruck, WeakWebStiffenerPrintsOneRedLine) {
    // Flat bar 60 × 6 at 80 % of a 1000 × 6 web, diaphragms 2000 apart: δ = 360/6000 = 0.06,
    // γ* = min((168.9·0.06 + 32)·1.6, 200·0.06 + 50) = min(67.414, 62) = 62;
    // I_req = 0.092·62·1000·216 = 1232064; I_st = 6·60³/3 = 432000: 0.351.
    girder("Girder", 12, 6, {{1, 80, 60, 0, 6}});
    std::array<float, 9> sigma{};
    sigma[3] = -100, sigma[7] = -90;
    EXPECT_TRUE(querschnittdrucken(1, 12, sigma));
    const std::string zeile = "0.351 (" + common::drucktext(403) + ")";
    const std::vector<platform::DrawOp> r0 = rot();
    ASSERT_EQ(r0.size(), 1u);
    EXPECT_EQ(r0[0].text, zeile);
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{common::drucktext(403)});
    EXPECT_FALSE(common::drucktext(403).empty());

    // Angle 100 × 50 × 10 on girder 2 passes: nothing printed.
    r->clear();
    lauf = {};
    girder("Girder2", 12, 6, {{1, 80, 100, 50, 10}});
    EXPECT_TRUE(querschnittdrucken(2, 12, sigma));
    EXPECT_TRUE(r->texts().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

TEST_F(Traegerpruefdruck, FlangeWithoutStressFailsWithMessageAndMissingFileIsSaid) {
    girder("Girder", 12, 8, {{5, 50, 40, 0, 5}});
    std::array<float, 9> sigma{};
    EXPECT_TRUE(querschnittdrucken(1, 12, sigma));
    const std::vector<platform::DrawOp> r0 = rot();
    ASSERT_EQ(r0.size(), 1u);
    EXPECT_EQ(r0[0].text, common::drucktext(399) + " (" + common::drucktext(401) + ")");
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{common::drucktext(401)});
    for (const std::string& s : r->texts()) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }

    r->clear();
    lauf = {};
    EXPECT_FALSE(querschnittdrucken(2, 12, sigma));
    // A file that ends inside the stiffener table.
    std::ofstream(ordner.path() / "Girder2") << "12\r\n0\r\n500\r\n12\r\n500\r\n12\r\n1000\r\n"
                                                "8\r\n450\r\n8\r\n0\r\n1\r\n1\r\n80\r\n";
    EXPECT_FALSE(querschnittdrucken(2, 12, sigma));
    // Rolled sections are not read at all.
    EXPECT_TRUE(querschnittdrucken(2, 103, sigma));
    EXPECT_TRUE(r->texts().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

struct Verdrehungsfall {
    const char* name;
    float L, I;
    std::vector<std::array<float, 3>> kräfte;  // row, layer, kN
    std::array<float, 3> phi;
    double Fmax, M, MR;
    bool versagt;
};

TEST_F(Traegerpruefdruck, TwistOfTheRailLoad) {
    // z 300. M_R = 2·79461·I/L: I 1e6, L 20000: 7946100; I 3e6: 23838300.
    // Row 1 = 20, row 5 = 30, φ0 1.2: 1.22·1.1·20 + 1.34·1.2·30 = 26.84 + 48.24 = 75.08 kN;
    // M = 300·75080 = 22524000.
    // Layer 2: row 4 = 10, row 12 = 50, φ2 1.5: 13.42 + 100.5 = 113.92 kN; M = 34176000.
    // clang-format off
    const std::vector<Verdrehungsfall> fälle{
        {"fails", 20000, 1e6, {{1, 0, 20}, {5, 0, 30}}, {1.2f, 0, 0}, 75.08, 22524000, 7946100, true},
        {"passes", 20000, 3e6, {{1, 0, 20}, {5, 0, 30}}, {1.2f, 0, 0}, 75.08, 22524000, 23838300, false},
        {"layer 2, row 12", 20000, 3e6, {{4, 2, 10}, {12, 2, 50}}, {0, 0, 1.5f}, 113.92, 34176000, 23838300, true},
        {"negative forces never count", 20000, 1e6, {{1, 0, -20}, {5, 0, -30}}, {1.2f, 0, 0}, 0, 0, 7946100, false},
    };
    // clang-format on
    for (const Verdrehungsfall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        lauf = {};
        Verdrehungsprüfung e;
        e.L = f.L, e.I = f.I, e.z = 300, e.phi = f.phi;
        for (const auto& k : f.kräfte)
            e.R[static_cast<std::size_t>(k[0])][static_cast<std::size_t>(k[1])] = k[2];
        const Verdrehung v = verdrehungrechnen(e);
        EXPECT_NEAR(v.Fmax, f.Fmax, 1e-4);
        EXPECT_NEAR(v.M, f.M, 4);
        EXPECT_NEAR(v.MR, f.MR, 1);
        EXPECT_EQ(v.versagt, f.versagt);
        verdrehungdrucken(v, lauf);
        const std::string meldung = common::messagetextlesen(verdrehungsmeldung);
        const std::vector<platform::DrawOp> r0 = rot();
        if (f.versagt) {
            ASSERT_EQ(r0.size(), 1u);
            EXPECT_EQ(r0[0].text, meldung);
            EXPECT_EQ(r0[0].fontSize, 16);
            EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{meldung});
        } else {
            EXPECT_TRUE(r->texts().empty());
            EXPECT_TRUE(lauf.fehlerliste.empty());
        }
    }
}

TEST_F(Traegerpruefdruck, TwistWithZeroSpanFailsWithMessage) {
    Verdrehungsprüfung e;
    e.I = 1e6, e.z = 300;
    verdrehungdrucken(verdrehungrechnen(e), lauf);
    const std::string meldung =
        common::messagetextlesen(verdrehungsmeldung) + " (" + common::drucktext(399) + ")";
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{meldung});
    ASSERT_EQ(rot().size(), 1u);
    EXPECT_EQ(rot()[0].text, meldung);
    EXPECT_EQ(meldung.find("fehlt"), std::string::npos);
}

}  // namespace
}  // namespace torvel::duo::statik::test
