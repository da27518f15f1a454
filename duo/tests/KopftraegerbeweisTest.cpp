// The end-carriage proof computed without any print: its passes, design rows, legend
// accelerations and point stresses against values worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "duo/compute/Kopftraegerbeweis.h"

namespace torvel::duo::statik {
namespace {

// A box end carriage of crane type 1 in a hall, one trolley (φ2 1.2); the frame holds 1 kN in
// Qz and 1 kNm in My for every load case at every section of both end carriages. Each point
// takes τ = 1000 · 0.001 · Qz and σ = 1000 · 0.00001 · My.
class Kopftraegerbeweisfall : public ::testing::Test {
  protected:
    void SetUp() override {
        rahmen = std::make_unique<rahmen::Kopfträgertafel>();
        for (int e = 1; e <= 2; ++e)
            for (int lc = 1; lc <= 67; ++lc)
                for (int p = 1; p <= 5; ++p) {
                    (*rahmen)(e, 2, lc, p) = 1000;
                    (*rahmen)(e, 4, lc, p) = 1.0e6f;
                }
        d.rahmen = rahmen.get();
        d.span = 20000;
        katzen[0].fi2 = 1.2f;
        d.katzen = std::span<const project::Katzwerte>(katzen.data(), 3);
        d.gesamtkatzmasse = 5000, d.gesamtlastmasse = 8000, d.gesamtmasse = 20000;
        project::Antriebswerte& w = d.antrieb;
        w.vmaxka = 40, w.vpuffer = 70, w.fpumaxka = 20, w.umaxka = 50, w.schika = 0.5f;
        w.vmax = 60, w.fpumax = 100, w.uMax = 100, w.schi = 0.5f;
        w.acc = w.beschleunigung = 0.2f;
        w.fi5kr = 1.5f, w.fiL = 1, w.notverz = 0.5f;
        d.ehskt.assign(4, {});
        for (auto& e : d.ehskt) e[2] = 0.001f, e[4] = 0.00001f;
    }

    std::unique_ptr<rahmen::Kopfträgertafel> rahmen;
    std::array<project::Katzwerte, 3> katzen{};
    Kopfträgerbeweisdaten d;
};

std::vector<std::string> folge(const Kopfträgerende& e) {
    std::vector<std::string> v;
    for (const Kopfträgerdurchgang& p : e.durchgänge)
        v.push_back(std::string(1, static_cast<char>('A' + p.gruppe - 1)) +
                    std::to_string(p.nummer) + "/" + std::to_string(p.zeile));
    return v;
}

TEST_F(Kopftraegerbeweisfall, A1DesignRowAndPointStressesByHand) {
    d.ktwahl = 1;
    const Kopfträgerbeweis b = kopfträgerbeweis(d, 1, 4);
    ASSERT_EQ(b.enden.size(), 1u);
    const Kopfträgerende& e = b.enden.front();
    EXPECT_EQ(e.n, 1);
    // In a hall without φ2,C: no B1, B3 and C1.
    EXPECT_EQ(folge(e), (std::vector<std::string>{"A1/14", "A1/15", "A3/14", "A3/15", "B9/14",
                                                  "B9/15", "C3/14", "C4/14", "C5/14", "C5/15",
                                                  "C6/14", "C7/14", "C8/14"}));
    // A1 row 14 at section 1: rows 1 and 5 = 3 kN, trolley rows 2 and 6 = 1 kN:
    // 1.22·1.1·3 + 1.34·1.5·0.2·3 + 1.34·1.2·1 + 1.34·1.5·0.2·1 = 7.242 kN; My alike 7 242 Nm.
    const Kopfträgerdurchgang& a1 = e.durchgänge.front();
    EXPECT_NEAR(a1.T(1, zeile14, 2), 7.242, 1e-4);
    // τ = 1000 · 0.001 · 7.242 = 7.242 N/mm², σ = 1000 · 0.00001 · 7 242 = 72.42 N/mm².
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(a1.spannungen[1].τ[static_cast<std::size_t>(i)], 7.242, 1e-3) << i;
        EXPECT_NEAR(a1.spannungen[1].σ[static_cast<std::size_t>(i)], 72.42, 1e-2) << i;
    }
    // The legend's acceleration turns with the direction: +0.2 in row 14, −0.2 in row 15.
    EXPECT_FLOAT_EQ(a1.accA, 0.2f);
    EXPECT_FLOAT_EQ(e.durchgänge[1].accA, -0.2f);
    // C4 with the crane buffer: φ7 1.25 and the buffer deceleration, −a in row 14.
    const Kopfträgerdurchgang& c4 = e.durchgänge[8];
    EXPECT_FLOAT_EQ(c4.fi7, 1.25f);
    EXPECT_FLOAT_EQ(c4.accB, -b.puffer.pufferverzögerung);
}

TEST_F(Kopftraegerbeweisfall, TheChoiceNamesTheEndCarriagesProved) {
    struct Fall {
        int16_t ktwahl;
        std::vector<int> enden;
    };
    for (const Fall& f : {Fall{0, {1, 2}}, Fall{2, {2}}}) {
        d.ktwahl = f.ktwahl;
        const Kopfträgerbeweis b = kopfträgerbeweis(d, 1, 4);
        std::vector<int> n;
        for (const Kopfträgerende& e : b.enden) n.push_back(e.n);
        EXPECT_EQ(n, f.enden) << f.ktwahl;
    }
}

}  // namespace
}  // namespace torvel::duo::statik
