#include <cmath>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/report/statik/Grundlasttafel.h"
#include "duo/report/statik/tests/Pdfprobe.h"

namespace torvel::duo::statik::test {
namespace {

// Frame results at mid-span in N and Nmm: component c of case L is (L + c / 10) · 1000,
// with My (component 4) set per case where the trolley rows choose.
rahmen::Trägertafel rahmenergebnis(int16_t b) {
    rahmen::Trägertafel F;
    for (int L = 1; L <= 67; ++L)
        for (int c = 0; c <= 5; ++c) {
            F(b, c, L, 2) = static_cast<float>((L + c / 10.0) * 1000);
            F(b, c, L, 1) = F(b, c, L, 3) = -1e9f;  // other points are never read
        }
    F(b, 4, 7, 2) = -5000, F(b, 4, 10, 2) = 4000;  // |-5000| > 4000: case 7
    F(b, 4, 13, 2) = 100, F(b, 4, 16, 2) = -200;   // case 16
    F(b, 4, 19, 2) = 300, F(b, 4, 22, 2) = -300;   // a tie keeps case 19
    return F;
}

// Row value of plain cases in kN or Nm: Σ (L + c/10) · 1000 / 1000.
float fälle(int c, std::initializer_list<int> L) {
    double s = 0;
    for (int l : L) s += l + c / 10.0;
    return static_cast<float>(s);
}

TEST(Grundlastfaelle, RowsTakeTheirLoadCasesDividedByThousand) {
    for (int16_t b : {1, 2})
        for (int16_t krantyp : {1, 3}) {
            SCOPED_TRACE(b * 10 + krantyp);
            const rahmen::Trägertafel F = rahmenergebnis(b);
            Trägertafel T;
            T(14, 2) = 99;  // cleared first
            grundlastfälleTräger(b, core::zweiträgerkrantyp(krantyp), F, T);
            for (int c : {0, 1, 2, 3, 5}) {
                EXPECT_FLOAT_EQ(T(0, c), krantyp == 3 ? fälle(c, {66}) : 0);
                EXPECT_FLOAT_EQ(T(1, c), fälle(c, {1, 66, 4}));  // 71 + 0.3 c
                EXPECT_FLOAT_EQ(T(2, c), fälle(c, {7}));
                EXPECT_FLOAT_EQ(T(3, c), fälle(c, {16}));
                EXPECT_FLOAT_EQ(T(4, c), fälle(c, {19}));
                EXPECT_FLOAT_EQ(T(5, c), fälle(c, {23, 67, 26}));
                EXPECT_FLOAT_EQ(T(6, c), fälle(c, {29}));  // 7 + 22
                EXPECT_FLOAT_EQ(T(7, c), fälle(c, {38}));  // 16 + 22
                EXPECT_FLOAT_EQ(T(8, c), fälle(c, {41}));  // 19 + 22
                EXPECT_FLOAT_EQ(T(11, c), fälle(c, {52 + b}));
            }
            // My of the chosen trolley rows: -5000 N·mm, -200, 300 over 1000.
            EXPECT_FLOAT_EQ(T(2, 4), -5.0f);
            EXPECT_FLOAT_EQ(T(3, 4), -0.2f);
            EXPECT_FLOAT_EQ(T(4, 4), 0.3f);
            for (int z : {9, 10, 12, 13, 14, 15})
                for (int c = 0; c <= 5; ++c) EXPECT_EQ(T(z, c), 0) << z;
        }
}

TEST(Grundlastfaelle, LargerMyOfTheSecondCaseChoosesItAndItsInertiaCase) {
    rahmen::Trägertafel F = rahmenergebnis(1);
    F(1, 4, 7, 2) = 1, F(1, 4, 10, 2) = -2;
    Trägertafel T;
    grundlastfälleTräger(1, core::Krantyp::zweiträger, F, T);
    EXPECT_FLOAT_EQ(T(2, 0), 10);  // case 10: N 10 000 N
    EXPECT_FLOAT_EQ(T(6, 0), 32);  // case 32
}

class Grundlasttafel : public Pdfprobe {
  protected:
    // Wheel positions (set 3) 1000 + 100 k and 3000 + 100 k of trolley k.
    static std::vector<project::Katzwerte> katzen(int n) {
        std::vector<project::Katzwerte> k(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            k[i].radort[1][3] = 1000 + 100.0f * i;
            k[i].radort[2][3] = 3000 + 100.0f * i;
        }
        return k;
    }
    static Trägertafel tafel() {
        Trägertafel T;
        for (int z = 0; z <= 11; ++z)
            for (int c = 0; c <= 5; ++c) T(z, c) = static_cast<float>(z + c / 10.0);
        return T;
    }
    std::vector<std::string> texteBei(double x) const {
        std::vector<std::string> t;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text))
            if (std::abs(op.x - x) < 1e-6) t.push_back(op.text);
        return t;
    }
    // The printed N values (right edge 54.5 mm), one per printed row.
    std::vector<std::string> nwerte() const {
        std::vector<std::string> w;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text))
            if (std::abs(rechtesende(op) - 54.5) < 1e-3) w.push_back(op.text);
        return w;
    }
};

std::string d(int n) { return common::drucktext(n); }

TEST_F(Grundlasttafel, RowsAndLabelsFollowTheTrolleysAndTheHall) {
    struct Fall {
        int n;
        bool halle;
        int16_t brücke;
        std::vector<std::string> labels;
        std::vector<std::string> zeilen;  // N of the printed rows: row z prints z.000000e+0
    };
    const std::string w1 = d(66) + " + X", w2 = d(66) + " - X";
    const std::vector<Fall> fälle{
        {1, true, 1, {d(42), d(43), d(44), d(45)}, {"1", "2", "5", "6"}},
        {1, false, 2, {d(42), d(43), d(44), d(45), w2}, {"1", "2", "5", "6", "1.1"}},
        {2,
         true,
         1,
         {d(42), d(43) + " 1", d(43) + " 2", d(44), d(45) + " 1", d(45) + " 2"},
         {"1", "2", "3", "5", "6", "7"}},
        {3,
         false,
         1,
         {d(42), d(43) + " 1", d(43) + " 2", d(43) + " 3", d(44), d(45) + " 1", d(45) + " 2",
          d(45) + " 3", w1},
         {"1", "2", "3", "4", "5", "6", "7", "8", "1.1"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.n * 10 + f.halle);
        r->clear();
        a().setCurrentY(40);
        const auto k = katzen(f.n);
        grundlasttafeldrucken(f.brücke, tafel(), k, 0, f.halle);
        std::vector<std::string> labels = texteBei(0);
        ASSERT_GE(labels.size(), f.labels.size());
        labels.erase(labels.begin(), labels.end() - static_cast<long>(f.labels.size()));
        EXPECT_EQ(labels, f.labels);
        std::vector<std::string> erwartet;
        for (const std::string& z : f.zeilen)
            erwartet.push_back(z + (z.find('.') == std::string::npos ? ".000000e+0" : "00000e+1"));
        EXPECT_EQ(nwerte(), erwartet);
        // Each printed row stands on the line of its label.
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        for (const auto& label : f.labels) {
            const DrawOp l = text(label);
            int aufzeile = 0;
            for (const auto& op : texte)
                if (op.x > 30 && std::abs(op.y - l.y) < 1e-6) ++aufzeile;
            EXPECT_EQ(aufzeile, 6) << label;
        }
    }
}

TEST_F(Grundlasttafel, TrolleyPositionsCarryTheCantileverOffset) {
    deutsch();
    const auto k = katzen(2);
    grundlasttafeldrucken(1, tafel(), k, 250, true);
    // 1000 + 250 and 3000 + 250 in "####,###.0#": a decimal point and no thousands sign on
    // the German desktop too.
    const DrawOp p0 = text("1250.0      3250.0");
    EXPECT_NEAR(p0.x, 5, 1e-6);
    const DrawOp p1 = text("1350.0      3350.0");
    EXPECT_NEAR(p1.x, 60, 1e-6);
    EXPECT_NEAR(p0.y, p1.y, 1e-6);
    EXPECT_GT(p0.y, text(d(39)).y);
    EXPECT_LT(p0.y, text(d(41)).y);
    EXPECT_LT(text(d(41)).y, text(d(242)).y);
}

TEST_F(Grundlasttafel, ThreeTrolleysOutdoorsReachThePdf) {
    const auto k = katzen(3);
    const std::string text = pdftext([&] { grundlasttafeldrucken(2, tafel(), k, 0, false); });
    // Row 8 (third trolley's inertia) and row 11 (wind) of bridge 2 with their labels.
    for (const std::string& t : {d(45) + " 3", d(66) + " - X", std::string("8.000000e+0"),
                                 std::string("1.150000e+1"), std::string("1200.0")})
        EXPECT_NE(text.find(t), std::string::npos) << t;
}

TEST_F(Grundlasttafel, RowLabelsEndBeforeTheFirstColumnInEveryLanguage) {
    for (const char* kürzel : {"D", "E", "F"}) {
        SCOPED_TRACE(kürzel);
        sprache(kürzel);
        const auto k = katzen(3);
        grundlasttafeldrucken(1, tafel(), k, 0, false);
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        for (const auto& l : texte) {
            if (l.x != 0 || l.fontSize != 10) continue;
            for (const auto& z : texte)
                if (z.x > 0 && std::abs(z.y - l.y) < 1e-6) {
                    EXPECT_LT(rechtesende(l) + 1, z.x) << l.text;
                }
        }
    }
}

}  // namespace
}  // namespace torvel::duo::statik::test
