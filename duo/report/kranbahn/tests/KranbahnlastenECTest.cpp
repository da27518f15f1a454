// The runway actions to EN 1991-3 on the recorder, both passes, with the values worked by
// hand from the chapter's formulas (tolerance: the printed two decimals).
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/tests/Pdfdruck.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/kranbahn/KranbahnlastenEC.h"
#include "platform/tests/RecorderQuery.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo::kranbahn {
namespace {

namespace fs = std::filesystem;
using bericht::test::Kapiteltest;
using platform::DrawOp;
using platform::test::near;
using platform::test::textAt;
using platform::test::textsOf;

// One trolley; bridge 20 kN a wheel; trolley dead load 8 kN next to the rail it stands at;
// hoist load 40/30 (s 0) or 30/42 (s 1) on the near wheels, 5/5 or 5/3 on the far ones.
Kranbahnwerte vierrad() {
    Kranbahnwerte w;
    w.radstand = 2000;
    w.führungsmass = 2600;
    w.fantr = 10;
    w.fbrems = 12;
    w.fi5kr = 1.5f;
    w.fi7kr = 1.25f;
    w.fi2 = {1.2f, 1.5f, 1.8f};
    w.fi3 = {0.9f, 0.5f, 0.1f};
    w.pufferkr1991 = {0, 80, 60, 0};
    w.mdreh = {0, 1000, 2000, 3000, 4000, 0, 0};
    w.hakenanfahrmass = {0, 500, 700};
    w.LAMFaktorMW = 0.1f;
    const float c1[] = {8, 8, 2, 2}, s0[] = {40, 30, 5, 5}, s1[] = {30, 42, 5, 3};
    for (int j = 1; j <= 4; ++j) {
        auto& r = w.radlast[static_cast<std::size_t>(j)];
        const auto i = static_cast<std::size_t>(j - 1), m = static_cast<std::size_t>(4 - j);
        r[0] = 20;
        r[1] = c1[i];
        r[2] = s0[i];
        r[3] = s1[i];
        r[8] = c1[m];
        // At A2 the loads stand mirrored: wheel 3 carries what wheel 1 carried at A1.
        r[9] = s0[(i + 2) % 4];
        r[10] = s1[(i + 2) % 4];
        r[4] = r[5] = r[11] = r[12] = 1000;  // trolley 2, absent
    }
    // Travel case 1 and 2 of both load arrangements, stored with their signs.
    const float k11[] = {-1.1f, -2.2f, -3.3f, -4.4f, 11}, k12[] = {0.5f, 0.6f, 0.7f, 0.8f, -2.6f};
    const float k21[] = {-5.1f, -6.2f, -7.3f, -8.4f, 27},
                k22[] = {0.15f, 0.25f, 0.35f, 0.45f, -1.2f};
    for (std::size_t i = 1; i <= 5; ++i) {
        w.ykraft[1][1][i] = k11[i - 1];
        w.ykraft[1][2][i] = k12[i - 1];
        w.ykraft[2][1][i] = k21[i - 1];
        w.ykraft[2][2][i] = k22[i - 1];
    }
    return w;
}

class KranbahnlastenECTest : public ::testing::Test {
  protected:
    KranbahnlastenECTest() : t("Zweiträger", 1) {
        project::Basisdaten b;
        const fs::path datei = t.akt() / "Basisdaten";
        EXPECT_TRUE(project::basisdatenlesen(datei, b).ok());
        b.wert[1] = "18000";
        b.wert[3] = "0.3";
        b.utext = "U5";
        b.qtext = "Q1";
        b.stufenlast.clear();
        b.stufenanteil.clear();
        b.typbool = {true, false};
        EXPECT_TRUE(project::basisdatenschreiben(datei, b));
    }

    platform::RecorderOutput& drucken(int16_t fall1, int16_t katzen = 1) {
        return *(
            r = &t.drucken([&](Berichtszustand& z) { KranbahnlastenEC(z, fall1, katzen, w); }));
    }
    const std::string& text(int n) const { return common::drucktext(n); }
    // The text ends at x on line y (size 12 of the tables).
    bool endet(const std::string& s, double x, double y) const {
        r->setFontSize(12);
        return textAt(*r, s, x - r->TextWidth(s), y);
    }
    double yvon(const std::string& s, std::size_t n = 0) const {
        const auto v = textsOf(*r, s);
        return v.size() > n ? v[n].y : -1000;
    }
    // The last of the texts: the tables follow the diagrams' labels.
    double letztes(const std::string& s) const {
        const auto v = textsOf(*r, s);
        return v.empty() ? -1000 : v.back().y;
    }
    // HL; HB1max and HB2max, HB1min and HB2min alike; HT1, HT2 at A1 and at A2.
    void horizontal(const char* hl, const char* hbmax, const char* hbmin,
                    const std::array<const char*, 4>& ht) const {
        EXPECT_TRUE(endet(hl, 172, yvon(text(421) + " (+X, -X)")));
        const double hb = letztes("HB1max");
        for (auto [s, x] : {std::pair{hbmax, 42.0}, {hbmin, 86.0}, {hbmax, 130.0}, {hbmin, 173.0}})
            EXPECT_TRUE(endet(s, x, hb)) << s << " at " << x;
        const double a1 = letztes("HT1") - 8;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(endet(ht[i], i % 2 == 0 ? 114 : 170, a1 + 8.0 * (i / 2))) << ht[i];
    }
    // The four values right-aligned at the columns of the wheel-load tables.
    void zeile(double y, std::initializer_list<const char*> werte) const {
        double x = 88;
        for (const char* s : werte) {
            EXPECT_TRUE(endet(s, x, y)) << s << " at " << x << ", " << y;
            x += 28;
        }
    }

    Kapiteltest t;
    Kranbahnwerte w = vierrad();
    platform::RecorderOutput* r = nullptr;
};

TEST_F(KranbahnlastenECTest, FirstPassCharacteristicValues) {
    drucken(0);
    EXPECT_TRUE(r->findText(text(420)));
    EXPECT_FALSE(r->findText("    " + text(419)));
    // kQ' = ((0.1 + 0.3^(1/3)) / 1.1)^3 = 0.34225: Q4, U5 -> S4; C from Q1 as entered: C1.
    const double kasten = yvon(text(425));
    EXPECT_TRUE(textAt(*r, "S4", 4, kasten));
    EXPECT_TRUE(textAt(*r, "C1", 4, kasten + 8));
    // phi2 and phi3 of the one trolley; phi6 = (1 + 1.2) / 2.
    const double f = yvon(text(424));
    for (auto [s, i] :
         {std::pair{"1.200", 2}, {"0.900", 3}, {"1.50", 5}, {"1.100", 6}, {"1.25", 8}})
        EXPECT_TRUE(textAt(*r, s, 24, f + 8 * i + 1)) << s;
    EXPECT_TRUE(r->findText(text(2) + " [mm]:  L = 18000     R = 2000"));
    EXPECT_TRUE(r->findText(text(368) + " [mm]:  H1 = 500     H2 = 700"));
    EXPECT_TRUE(r->findText("Qc1.2,min"));  // the wheel-load diagram

    // Sub-position 1 at both positions (T4 = 28 + 42 > T1 = 28 + 40), factors 1:
    // Qh = H (1 + 0.1), Qc = c0 + c1 - 0.1 H.
    const double q = yvon(" Qc1.1max");
    zeile(q + 8, {"25.00", "23.80", "21.50", "21.70"});
    zeile(q + 24, {"33.00", "46.20", "5.50", "3.30"});
    zeile(q + 40, {"21.50", "21.70", "25.00", "23.80"});
    zeile(q + 56, {"5.50", "3.30", "33.00", "46.20"});

    // Brake case (fantr 10 < fbrems 12): HL = fbrems; HB from the buffer forces.
    EXPECT_TRUE(r->findText(text(287) + " (+X, -X);  HL : " + text(23)));
    // HT: MA = 4000 / 2000, MB = -3000 / 2000; sum 180, rail 1 at A1 128, rail 2 at A2 128:
    // xi = 0.71111; A1 0.71111 x 2, 0.28889 x 2; A2 0.28889 x -1.5, 0.71111 x -1.5.
    horizontal("12.00", "80.00", "60.00", {"1.42", "0.58", "-0.43", "-1.07"});
    // The two horizontal-force diagrams, 46 mm apart.
    EXPECT_EQ(textsOf(*r, "+X").size(), 2u);
    EXPECT_NEAR(textsOf(*r, "-X")[0].pageY - textsOf(*r, "+X")[0].pageY, 46 + 34, 1e-3);
    EXPECT_FALSE(r->findText(text(483)));
}

TEST_F(KranbahnlastenECTest, SecondPassDesignValuesAndClosingNote) {
    drucken(1);
    EXPECT_FALSE(r->findText(text(424)));
    EXPECT_TRUE(r->findText("    " + text(419)));
    EXPECT_TRUE(r->findText("    " + text(482)));
    EXPECT_TRUE(textsOf(*r, "+X").empty());
    // phi1 1.1, phi2 1.2: Qh = 1.32 H, Qc = 1.1 (c0 + c1 - 0.1 H).
    const double q = yvon(" Qc1.1max");
    zeile(q + 8, {"27.50", "26.18", "23.65", "23.87"});
    zeile(q + 24, {"39.60", "55.44", "6.60", "3.96"});
    zeile(q + 40, {"23.65", "23.87", "27.50", "26.18"});
    zeile(q + 56, {"6.60", "3.96", "39.60", "55.44"});
    // The same with phi5 1.5 and phi7 1.25.
    horizontal("18.00", "100.00", "75.00", {"2.13", "0.87", "-0.65", "-1.60"});
    // Closing note: (c0 + c1) 1.1 and (c0 + c8) 1.1 without the hook's share.
    const double s = yvon(text(483));
    ASSERT_GT(s, 0);
    const double n = yvon(" Qc1.1max", 1);
    ASSERT_GT(n, s);
    zeile(n + 8, {"30.80", "30.80", "24.20", "24.20"});
    zeile(n + 24, {"24.20", "24.20", "30.80", "30.80"});
}

TEST_F(KranbahnlastenECTest, SkewingTablesPrintEachTravelCase) {
    struct Tabelle {
        std::string kopf;
        const char* s;
        std::array<const char*, 4> hs;
    };
    const auto prüfen = [&](const std::vector<Tabelle>& tabellen) {
        for (int pass = 0; pass <= 1; ++pass) {
            drucken(static_cast<int16_t>(pass));
            for (const Tabelle& tab : tabellen) {
                SCOPED_TRACE(tab.kopf);
                const double y = yvon(tab.kopf) + 8;
                EXPECT_TRUE(textAt(*r, std::string("S    ") + tab.s, 2, y));
                for (int i = 0; i < 4; ++i)
                    EXPECT_TRUE(endet(tab.hs[static_cast<std::size_t>(i)], 58 + 38.5 * i, y))
                        << tab.hs[static_cast<std::size_t>(i)];
            }
        }
    };
    const std::string kopf = text(288) + ": " + text(287);
    // -X prints travel case 2 as stored for it, with the signs of +X.
    prüfen({{kopf + " +X ; " + text(15), "11.00", {"1.10", "2.20", "3.30", "4.40"}},
            {kopf + " -X ; " + text(15), "27.00", {"5.10", "6.20", "7.30", "8.40"}},
            {kopf + " +X ; " + text(17), "2.60", {"0.50", "0.60", "0.70", "0.80"}},
            {kopf + " -X ; " + text(17), "1.20", {"0.15", "0.25", "0.35", "0.45"}}});
    // Equal loads on the wheels of a rail: case 2 is case 1 with the wheels of a rail swapped,
    // and the -X tables read as case 1 mirrored.
    for (std::size_t j = 1; j <= 2; ++j) {
        for (auto [a, b] : {std::pair{1, 2}, {2, 1}, {3, 4}, {4, 3}})
            w.ykraft[2][j][static_cast<std::size_t>(a)] =
                w.ykraft[1][j][static_cast<std::size_t>(b)];
        w.ykraft[2][j][5] = w.ykraft[1][j][5];
    }
    prüfen({{kopf + " -X ; " + text(15), "11.00", {"2.20", "1.10", "4.40", "3.30"}},
            {kopf + " -X ; " + text(17), "2.60", {"0.60", "0.50", "0.80", "0.70"}}});
}

TEST_F(KranbahnlastenECTest, TrolleysSubPositionAndNoClosingNote) {
    // Three trolleys: phi2 the largest, phi3 the smallest of all three.
    w.fi3 = {1.0f, 0.5f, 0.8f};
    drucken(0, 3);
    const double f = yvon(text(424));
    EXPECT_TRUE(textAt(*r, "1.800", 24, f + 17));
    EXPECT_TRUE(textAt(*r, "0.500", 24, f + 25));

    // One trolley whose sub-position 0 governs (T1 = 30.8 + 1.2 x 40 largest):
    // Qh = 1.2 x 1.05 x H(s 0).
    w.fi3 = {0.9f, 0.5f, 0.1f};
    w.LAMFaktorMW = 0.05f;
    for (int j = 1; j <= 4; ++j) w.radlast[static_cast<std::size_t>(j)][3] = 30;
    drucken(1);
    zeile(yvon(" Qc1.1max") + 24, {"50.40", "37.80", "6.30", "6.30"});
    // lambda 0.05 is not above 0.05: no note 482, no closing table.
    EXPECT_FALSE(r->findText("    " + text(482)));
    EXPECT_FALSE(r->findText(text(483)));
    EXPECT_EQ(textsOf(*r, " Qc1.1max").size(), 1u);
}

TEST_F(KranbahnlastenECTest, SuspensionAndEightWheelCranes) {
    t.z.statusvektor[7] = true;
    w.kragarm1 = 500;
    w.kragarm2 = 700;
    w.führung = 1;
    t.z.krantyp = core::Krantyp::zweiträgerHängekran;
    drucken(0);
    EXPECT_TRUE(r->findText(text(2) + " [mm]:  L = 16800     R = 2000     F = 2600"));
    EXPECT_TRUE(r->findText("   " + text(375)));
    EXPECT_TRUE(r->findText("H1"));  // the suspension crane's hook approach
    EXPECT_EQ(r->opsOf(DrawOp::Kind::Box).empty(), false);

    // Eight wheels: the first four on rail 1; loads on wheels 5 to 8 mirror 1 to 4.
    Kranbahnwerte acht = w;
    acht.führung = 0;
    acht.radstand1 = 800;
    for (std::size_t j = 1; j <= 4; ++j) acht.radlast[j + 4] = w.radlast[(j + 1) % 4 + 1];
    w = acht;
    t.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    drucken(1);
    EXPECT_TRUE(textAt(*r, " Qc1.3max", 40 + 2 * 33.75, yvon(" Qc1.1max")));
    EXPECT_TRUE(r->findText(" Qh2.4max"));
    EXPECT_TRUE(r->findText("HS2.4"));
    EXPECT_EQ(textsOf(*r, "S").size(), 4u);
    r = &t.drucken([&](Berichtszustand& z) { KranbahnlastenEC(z, 0, 1, w); });
    EXPECT_TRUE(r->findText(text(2) + " [mm]:  L = 18000     R = 2000     R1 = 800"));
}

TEST_F(KranbahnlastenECTest, BothPassesAsPdf) {
    const fs::path pdf = fs::path(TORVEL_BUILD_DIR) / "kranbahn-pdf" / "kranbahnlastenEC.pdf";
    fs::create_directories(pdf.parent_path());
    fs::remove(pdf);
    t.pdf(
        [&](Berichtszustand& z) {
            KranbahnlastenEC(z, 0, 1, w);
            KranbahnlastenEC(z, 1, 1, w);
        },
        pdf);
    const std::string gelesen = common::test::pdftext(pdf);
    for (const std::string& s :
         {text(420), text(424), text(425), text(436), std::string("Qc1.1max"),
          std::string("Qh2.2max"), std::string("S4"), std::string("C1"), std::string("27.50"),
          std::string("55.44"), std::string("HB2min"), std::string("-1.60"), std::string("8.40"),
          text(483)})
        EXPECT_NE(gelesen.find(s), std::string::npos) << s;
}

TEST_F(KranbahnlastenECTest, WheelBaseZeroEndsTheChapter) {
    w.radstand = 0;
    EXPECT_THROW(drucken(1), std::domain_error);
    common::ausgabeende(false);
}

}  // namespace
}  // namespace torvel::duo::kranbahn
