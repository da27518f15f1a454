// The trolley-wheel proof on the recorder: table, groups and passes, checks and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/statik/Katzradstatik.h"
#include "duo/report/statik/tests/Druckprobe.h"
#include "duo/report/statik/tests/Katzradprobe.h"

namespace torvel::duo::statik::test {
namespace {

const std::string& tx(int n) { return common::drucktext(n); }

class Katzradprobe : public Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        common::messagedateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                   "ZProjektMessages.D");
        z.krantyp = core::Krantyp::zweiträger;
        const Katzradfall f;
        träger = f.träger;
        rad = f.rad;
        e = f.e;
    }
    void drucken() { katzradstatikausgabe(z, e, träger, rad); }
    // The texts drawn, in order.
    std::vector<std::string> texte() const { return r->texts(); }
    int anzahl(const std::string& t) const {
        const auto v = texte();
        return static_cast<int>(std::count(v.begin(), v.end(), t));
    }
    // The check lines ("<  " or ">  " at x 135), in order.
    std::vector<std::string> prüfzeilen() const {
        std::vector<std::string> v;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text))
            if (platform::test::near(op.x, 135) &&
                (op.text.starts_with("<  ") || op.text.starts_with(">  ")))
                v.push_back(op.text);
        return v;
    }
    // The titles of the combinations, in order.
    std::vector<std::string> titel() const {
        std::vector<std::string> v;
        for (const std::string& t : texte())
            if (t.size() > 2 && (t[0] == 'A' || t[0] == 'B' || t[0] == 'C') &&
                (t[2] == ' ' || t[2] == '(') && std::isdigit(static_cast<unsigned char>(t[1])))
                v.push_back(t);
        return v;
    }
    // The acceleration item of the legend under each title starting with kopf.
    std::vector<std::string> beschleunigungen(const std::string& kopf) const {
        std::vector<std::string> v;
        const auto t = texte();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].starts_with(kopf))
                for (std::size_t j = i + 1; j < t.size(); ++j)
                    if (t[j].starts_with("acc = ")) {
                        v.push_back(t[j]);
                        break;
                    }
        return v;
    }
    // The texts printed in red, in order.
    std::vector<std::string> rot() const {
        std::vector<std::string> v;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            if (op.color == platform::vbRed) v.push_back(op.text);
        return v;
    }
    static std::string prozent(double Fmax, double FRd) {
        return "(" + core::formatMask(100 * Fmax / FRd, "#####0.0#") + "%)";
    }

    Berichtszustand z;
    Katzradträger träger;
    Katzradwerte rad;
    Katzradeingaben e;
};

TEST_F(Katzradprobe, IndoorCraneTravelTableAndEveryCombination) {
    drucken();
    ASSERT_TRUE(r->findText(tx(478)));
    EXPECT_EQ(r->findText(tx(478))->fontSize, 20);
    EXPECT_EQ(a().ScaleLeft(), -18);
    EXPECT_EQ(anzahl(tx(87) + " T1 ZK 20t"), 1);
    // 0.1 / 2500 < 0.2 / 2000: crane travel, levers over the gauge.
    EXPECT_EQ(anzahl(tx(477)), 1);
    EXPECT_EQ(anzahl(tx(476)), 0);
    for (int n : {42, 43, 44, 45}) EXPECT_EQ(anzahl(tx(n)), 1) << n;
    EXPECT_EQ(anzahl(tx(66) + " +X"), 0) << "indoors";
    // Row 4 of wheel 1: 10.25 · 45 / 80 = 5.765625, ending at 55 mm.
    const DrawOp row4 = text("5.766");
    a().setFontSize(row4.fontSize);
    EXPECT_NEAR(row4.x + a().TextWidth("5.766"), 55, 1e-4);
    EXPECT_NE(r->findText("-0.857"), nullptr) << "row 3 of wheel 4: -2 · 6 / 14";

    EXPECT_EQ(anzahl(tx(47)), 1);
    EXPECT_EQ(anzahl(tx(65)), 0) << "no group B indoors";
    EXPECT_EQ(anzahl(tx(67)), 1);
    const std::string an = tx(22), br = tx(23);
    EXPECT_EQ(titel(),
              (std::vector<std::string>{
                  "A1 (" + an + " + X)", "A1 (" + an + " - X)", "A3 (" + an + " + X)",
                  "A3 (" + an + " - X)", "C1 (", "C3 " + tx(68), "C3 " + tx(69) + " +X)",
                  "C3 " + tx(69) + " -X)", "C4 (" + tx(79) + " +X)", "C4 (" + tx(79) + " -X)",
                  "C6 " + tx(149) + " +X)", "C6 " + tx(149) + " -X)", "C7 " + tx(148)}));

    // A1, +X, by hand with rows 1 to 4 of wheel 2 (12, 50, 2·12/22, 10.25·50/90), a = 0.2:
    // 1.22·1.1·12 + 0.2·1.34·1.5·(1.090909 + 5.694444) + 1.34·1.2·50 = 99.2317.
    const double A1 =
        1.22 * 1.1 * 12 + 0.2 * 1.34 * 1.5 * (24.0 / 22 + 10.25 * 50 / 90) + 1.34 * 1.2 * 50;
    EXPECT_NEAR(A1, 99.2317, 1e-4);
    const double FRd = 171.8731;  // rail side, Katzradkraefte
    const auto zeilen = prüfzeilen();
    ASSERT_EQ(zeilen.size(), 13u);
    EXPECT_EQ(zeilen[0], "<  171.87  " + prozent(A1, FRd));
    EXPECT_NE(r->findText("99.23"), nullptr);
    // C7: 1.1·12 + 1.4·1.1·50 = 90.2.
    EXPECT_EQ(zeilen.back(), "<  171.87  " + prozent(1.1 * 12 + 1.4 * 1.1 * 50, FRd));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
    for (const char* s : {"inf", "nan", "#"}) EXPECT_FALSE(r->findText(s, true)) << s;
}

// The heads over each pass's wheel forces in every print language: no text of the head line
// runs into the next one ("Trolley wheel 1.1" is wider than its 25-mm column).
TEST_F(Katzradprobe, WheelHeadsOfThePassesFitTheirColumnsInEveryLanguage) {
    for (const char* kürzel : {"D", "E", "F"}) {
        SCOPED_TRACE(kürzel);
        sprache(kürzel);
        drucken();
        const std::vector<DrawOp> texte = r->opsOf(DrawOp::Kind::Text);
        std::vector<const DrawOp*> zeile;
        for (const DrawOp& op : texte)
            if (op.fontSize == 12 && (op.text == "2.2" || op.text.ends_with(" 2.2")))
                zeile.push_back(&op);
        ASSERT_EQ(zeile.size(), 13u) << "one head 2.2 a pass";
        for (const DrawOp* kopf22 : zeile) {
            std::vector<std::pair<double, double>> stücke;
            for (const DrawOp& op : texte) {
                if (op.page != kopf22->page || std::abs(op.y - kopf22->y) > 1e-6) continue;
                a().setFontSize(op.fontSize);
                stücke.push_back({op.x, op.x + a().TextWidth(op.text)});
            }
            ASSERT_GE(stücke.size(), 4u);
            std::sort(stücke.begin(), stücke.end());
            for (std::size_t i = 1; i < stücke.size(); ++i)
                EXPECT_LE(stücke[i - 1].second, stücke[i].first) << i;
            EXPECT_GE(stücke.front().first, 0);
        }
    }
}

TEST_F(Katzradprobe, OutdoorCraneTravelHasWindRowAndGroupB) {
    e.hallenbetrieb = false;
    e.fantr = 20;
    e.fbrems = 15;
    e.gesamtwindlast = 5;
    drucken();
    EXPECT_EQ(anzahl(tx(66) + " +X"), 1);
    EXPECT_NE(r->findText("-1.207"), nullptr) << "row 5 of wheel 1";
    EXPECT_EQ(anzahl(tx(65)), 1);
    // Under wind: start 1000 · (20 - 5) / 60000 = 0.25, limited to acc 0.2; brake
    // 1000 · (15 - 5) / 60000 = 0.1667; governing the larger before the limit, 0.25, at
    // most 0.2.
    const std::string an = tx(22);
    const auto t = titel();
    EXPECT_NE(std::find(t.begin(), t.end(), "B1 (" + an + " + X)"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "B3 (" + an + " - X)"), t.end());
    EXPECT_EQ(beschleunigungen("B1 ("),
              (std::vector<std::string>{"acc = 0.2[m/sec**2]", "acc = -0.2[m/sec**2]"}));
    EXPECT_EQ(prüfzeilen().size(), 17u);
}

TEST_F(Katzradprobe, TrolleyTravelGovernsNoGroupBNoWindAndEmergencyStop) {
    e.hallenbetrieb = false;
    e.accka = e.verzka = 0.3f;  // 0.3 / 2500 > 0.2 / 2000
    drucken();
    EXPECT_EQ(anzahl(tx(476)), 1);
    EXPECT_EQ(anzahl(tx(65)), 0);
    EXPECT_EQ(anzahl(tx(66) + " +X"), 0);
    EXPECT_NE(r->findText("Φ", true), nullptr);
    EXPECT_NE(r->findText("5y"), nullptr);
    EXPECT_EQ(titel().front(), "A1 (" + tx(22) + " + Y)");
    // The trolley drives' emergency stop: 1000 · 10 / 25000 = 0.4, first pass negative.
    EXPECT_EQ(beschleunigungen("C6 "),
              (std::vector<std::string>{"acc = -0.4[m/sec**2]", "acc = 0.4[m/sec**2]"}));
    EXPECT_FLOAT_EQ(e.notverz, 0.5f) << "the crane's value stays";
    // C4 on the trolley buffers: φ7 1.25 for ξ 0.
    EXPECT_FLOAT_EQ(e.fi7, 1.25f);
}

// A later trolley where crane travel governs proves C6 with the crane's deceleration, not
// with that of the trolley before it.
TEST_F(Katzradprobe, LaterTrolleyKeepsCranesEmergencyDeceleration) {
    träger.anzahl = 2;
    träger.namen = {"ZK kurz", "ZK lang", ""};
    e.accka = e.verzka = 0.3f;
    e.katzL2 = {2500, 4000, 0};  // 0.3 / 2500 > 0.0001 > 0.3 / 4000
    drucken();
    EXPECT_EQ(anzahl(tx(476)), 1);
    EXPECT_EQ(anzahl(tx(477)), 1);
    EXPECT_EQ(beschleunigungen("C6 "),
              (std::vector<std::string>{"acc = -0.4[m/sec**2]", "acc = 0.4[m/sec**2]",
                                        "acc = -0.5[m/sec**2]", "acc = 0.5[m/sec**2]"}));
}

TEST_F(Katzradprobe, WithoutPhi2cNoC1) {
    e.fi2c = {0, 0, 0};
    drucken();
    const auto t = titel();
    EXPECT_EQ(std::count(t.begin(), t.end(), "C1 ("), 0);
    EXPECT_EQ(prüfzeilen().size(), 12u);
}

TEST_F(Katzradprobe, FailuresAreRedAndListedOnce) {
    // Two different trolleys on a soft rail: every combination fails.
    träger.anzahl = 2;
    träger.namen = {"ZK 20t", "ZK 25t", ""};
    rad.schienenhbw = 20;
    drucken();
    const auto zeilen = prüfzeilen();
    ASSERT_EQ(zeilen.size(), 26u);
    for (const auto& z : zeilen) EXPECT_TRUE(z.starts_with(">  ")) << z;
    const auto roteTexte = rot();
    EXPECT_EQ(std::count(roteTexte.begin(), roteTexte.end(), tx(49)), 26);
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{tx(478) + ": " + tx(37)});
    EXPECT_TRUE(z.fehlervermerkt);
}

TEST_F(Katzradprobe, LiftingWheelIsRedAndListedPerPass) {
    // Little own weight on wheel 4 and a large tilting lever: wheel 4 lifts when accelerated.
    for (auto& k : träger.katzen) {
        k->lasten[1][4] = 0.5f;
        k->lasten[2][4] = 1;
        k->lasten[3][4] = 1;
    }
    e.KatzL9 = {20000, 20000, 20000};
    drucken();
    const auto roteTexte = rot();
    const auto r458 = std::count(roteTexte.begin(), roteTexte.end(), tx(458));
    EXPECT_GT(r458, 0);
    const std::string abheben = tx(478) + ": " + tx(458);
    EXPECT_EQ(std::count(z.fehlerliste.begin(), z.fehlerliste.end(), abheben), r458);
}

TEST_F(Katzradprobe, GroupedTrolleysShareOneProof) {
    träger.anzahl = 3;
    träger.namen = {"ZK 20t", "ZK 10t", "ZK 10t"};
    drucken();
    const auto t = texte();
    const auto pos = [&](const std::string& s) {
        return std::find(t.begin(), t.end(), s) - t.begin();
    };
    // Two proofs; the third trolley's heading right under the second's.
    EXPECT_EQ(anzahl(tx(480)), 2);
    EXPECT_EQ(pos(tx(87) + " T3 ZK 10t"), pos(tx(87) + " T2 ZK 10t") + 1);
    EXPECT_LT(pos(tx(87) + " T1 ZK 20t"), pos(tx(87) + " T2 ZK 10t"));

    // A grouped trolley without wheel hardness still shows the message.
    r->clear();
    rad.satz[2]->hbw = 0;
    drucken();
    EXPECT_EQ(anzahl(common::messagetextlesen(248)), 1);
    EXPECT_EQ(anzahl(tx(480)), 2);
}

TEST_F(Katzradprobe, ZeroGaugeFailsTheTrolleyWithAMessage) {
    e.katzspur = 0;
    drucken();
    EXPECT_EQ(rot(), std::vector<std::string>{tx(479) + ": " + tx(399)});
    EXPECT_EQ(z.fehlerliste, std::vector<std::string>{tx(478) + ": " + tx(399)});
    EXPECT_TRUE(prüfzeilen().empty());
    for (const char* s : {"inf", "nan"}) EXPECT_FALSE(r->findText(s, true)) << s;
}

TEST_F(Katzradprobe, NoTrolleyPrintsTheTitleOnly) {
    träger.anzahl = 0;
    drucken();
    EXPECT_EQ(texte(), std::vector<std::string>{tx(478)});
}

// The sample project read from its files: one trolley ZK 20t on its girder rail.
TEST(Katzradstatik, SampleProjectReadFromItsFiles) {
    bericht::test::Kapiteltest t("Zweiträger", 1);
    Katzradeingaben e = eingaben();
    e.acc = e.verz = 0.2f;
    e.fi2 = {1.2f, 1.2f, 1.2f};
    e.fi5kr = 1.5f;
    auto& r = t.drucken([&](Berichtszustand& z) { Katzradstatik(z, e); });
    EXPECT_NE(r.findText(tx(87) + " T1 ZK 20t"), nullptr);
    // Its FRd (171.87 kN by hand in the drive chapter's contact test) in every check line.
    int n = 0;
    for (const auto& op : r.opsOf(DrawOp::Kind::Text))
        if (op.text.starts_with("<  171.87  (") || op.text.starts_with(">  171.87  (")) ++n;
    EXPECT_GE(n, 12);
}

}  // namespace
}  // namespace torvel::duo::statik::test
