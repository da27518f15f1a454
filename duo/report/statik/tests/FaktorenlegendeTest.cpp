#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/tests/Druckprobe.h"
#include "project/report/Faktorzeilen.h"

namespace torvel::duo::statik::test {
namespace {

using platform::test::near;

// One drawn legend item: Greek letter, index, value text (may be empty), where it stands.
struct Eintrag {
    std::string text;  // letter + index + value, or a plain text
    double x = 0, y = 0;
    const DrawOp* wert = nullptr;
};

class Legende : public Druckprobe {
  protected:
    // The legend's items in the order drawn.
    std::vector<Eintrag> einträge() {
        ops = r->opsOf(DrawOp::Kind::Text);
        std::vector<Eintrag> e;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const DrawOp& op = ops[i];
            if (op.fontName == "Symbol" && i + 1 < ops.size()) {
                Eintrag t{op.text + ops[i + 1].text, op.x, op.y + 0.6};
                i += 1;
                if (i + 1 < ops.size() && ops[i + 1].fontName != "Symbol" &&
                    near(ops[i + 1].y, t.y)) {
                    t.text += ops[i + 1].text;
                    t.wert = &ops[i + 1];
                    ++i;
                }
                e.push_back(t);
            } else {
                e.push_back({op.text, op.x, op.y, &op});
            }
        }
        return e;
    }
    // The items line by line, joined with "|".
    std::vector<std::string> zeilen() {
        std::vector<std::string> z;
        double y = -1;
        for (const Eintrag& e : einträge()) {
            if (z.empty() || !near(e.y, y)) {
                z.push_back(e.text);
                y = e.y;
            } else {
                z.back() += "|" + e.text;
            }
        }
        return z;
    }
    std::vector<DrawOp> ops;
};

Legendenfaktoren beispiel() {
    Legendenfaktoren f;
    f.anzahlkatzen = 1;
    f.fi2 = {1.25f, 1.3f, 1.1f};
    f.fi2c = {0, 0, 0};
    f.fi5ka = {{{0, 1.1f, 1.3f}, {0, 1.4f, 1.2f}, {0, 1, 1}}};
    f.fi5kr = 1.5f;
    f.fipos = 1.15f;
    f.fiL = 1.4f;
    f.fi7 = 1.25f;
    f.accA = 0.3f;
    f.accB = 0.25f;
    f.accprobe = 0.4f;
    f.accnot = 2.5f;
    f.hallenbetrieb = true;
    f.risikobeiwert = 1.1f;
    return f;
}

const std::string γA = "γp1  =1.22|γp2  =1.34|γp4  =1.34|γn  =1.1";
const std::string γB = "γp1  =1.16|γp2  =1.22|γp4  =1.22|γp5  =1.22|γn  =1.1";
const std::string γC = "γp1  =1.1|γp2  =1.1|γp7  =1.1|γn  =1.1";
const std::string antriebA = "Φ5kr  =1.5|Φpos  =1.15|acc = 0.3[m/sec**2]";
const std::string antriebB = "Φ5kr  =1.5|Φpos  =1.15|acc = 0.25[m/sec**2]";

TEST_F(Legende, LinesOfEachGroupCombinationAndTrolleyCount) {
    struct Fall {
        const char* name;
        int16_t gruppe, kombination, katzen, versatz;
        bool halle;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"A1 one trolley", 1, 1, 1, 0, true, {"Φ1  =1.1|Φ2  =1.25|" + antriebA, γA}},
        {"A1 no trolley", 1, 1, 0, 0, true, {"Φ1  =1.1|" + antriebA, γA}},
        {"A3 one trolley, larger of two phi5",
         1,
         3,
         1,
         0,
         true,
         {"Φ1  = 1.0|Φ5ka  =1.3|" + antriebA, γA}},
        {"A1 three trolleys",
         1,
         1,
         3,
         0,
         true,
         {"Φ1  =1.1|Φ21  =1.25|Φ22  =1.3|Φ23  =1.1", antriebA, γA}},
        {"A2 two trolleys", 1, 2, 2, 0, true, {"Φ1  = 1.0", antriebA, γA}},
        {"B1 one trolley", 2, 1, 1, 0, true, {"Φ1  =1.1|Φ2  =1.25|" + antriebB, γB}},
        {"B3 three trolleys",
         2,
         3,
         3,
         0,
         true,
         {"Φ1  = 1.0|Φ5ka1  =1.3|Φ5ka2  =1.4|Φ5ka3  =1", antriebB, γB}},
        {"B9",
         2,
         9,
         2,
         0,
         true,
         {"Φ1  = 1.0", "γp1  =1.16|γp2  =1.22|γp5  =1.22|γp6  =1.16|γn  =1.1"}},
        {"A9",
         1,
         9,
         1,
         0,
         true,
         {"Φ1  = 1.0", "γp1  =1.22|γp2  =1.34|γp5  =1.22|γp6  =1.16|γn  =1.1"}},
        {"C1 phi2 where no phi2C", 3, 1, 1, 0, true, {"Φ1  =1.1|Φ2  =1.25", γC}},
        {"C1 two trolleys", 3, 1, 2, 0, true, {"Φ1  =1.1|Φ21  =1.2|Φ22  =1.3", γC}},
        {"C2 no rule", 3, 2, 1, 0, true, {"Φ1  =1.1", γC}},
        {"C3 static test", 3, 3, 3, 0, false, {"Φ1  =1.1|Φ6  = 1.0", γC}},
        // φ6 = 0.5 (1 + 1.3) = 1.15 and 0.5 (1 + 1.1) = 1.05.
        {"C3 dynamic test outdoors",
         3,
         4,
         2,
         0,
         false,
         {"Φ1  =1.1|Φ5kr  =1.5|Φ61  =1.15|Φ62  =1.05|acc = 0.4[m/sec**2]",
          "γp1  =1.1|γp2  =1.1|γp5  =1.16|γp7  =1.1|γn  =1.1"}},
        {"C3 dynamic test indoors",
         3,
         4,
         1,
         0,
         true,
         {"Φ1  =1.1|Φ5kr  =1.5|Φ6  =1.125|acc = 0.4[m/sec**2]", γC}},
        {"C4 crane buffers", 3, 5, 2, 0, true, {"Φ1  = 1.0|Φ7  =1.25|acc = 0.25[m/sec**2]", γC}},
        {"C6 emergency stop",
         3,
         6,
         1,
         0,
         true,
         {"Φ1  = 1.0|Φ5kr  =1.5|Φ5ka  =1.3|acc  =2.5[m/sec**2]", γC}},
        {"C7", 3, 7, 1, 0, true, {"Φ1  = 1.0|ΦL  =1.4", γC}},
        {"second buffers, versatz", 3, 6, 1, 1, true, {"Φ1  = 1.0|Φ7  =1.25", γC}},
        {"C6 emergency stop, versatz, three trolleys",
         3,
         7,
         3,
         1,
         true,
         {"Φ1  = 1.0|Φ5kr  =1.5|Φ5ka1  =1.3|Φ5ka2  =1.4|Φ5ka3  =1|acc  =2.5[m/sec**2]", γC}},
        {"C7, versatz", 3, 8, 1, 1, true, {"Φ1  = 1.0|ΦL  =1.4", γC}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        r->clear();
        a().setCurrentY(40);
        Legendenfaktoren w = beispiel();
        w.anzahlkatzen = f.katzen;
        w.hallenbetrieb = f.halle;
        if (std::string(f.name) == "C1 two trolleys") w.fi2c = {1.2f, 0, 0};
        if (std::string(f.name).rfind("C3 dynamic test outdoors", 0) == 0) w.fi2 = {1.3f, 1.1f, 1};
        faktorenlegende(f.gruppe, f.kombination, w, f.versatz);
        EXPECT_EQ(zeilen(), f.zeilen);
    }
}

TEST_F(Legende, ItemsFollowEachOtherSixMillimetresAfterTheValueAndEndAnEmptyLineLower) {
    faktorenlegende(gruppeA, 1, beispiel(), 0);
    const std::vector<Eintrag> e = einträge();
    ASSERT_EQ(e.size(), 9u);
    EXPECT_NEAR(e[0].x, 6, 1e-4);  // Φ1
    EXPECT_NEAR(e[5].x, 6, 1e-4);  // γp1 on the next line
    EXPECT_NEAR(e[0].y, 40, 1e-4);
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 7}) {
        SCOPED_TRACE(e[i].text);
        ASSERT_NE(e[i].wert, nullptr);
        EXPECT_DOUBLE_EQ(e[i].wert->fontSize, 9);
        EXPECT_NEAR(e[i + 1].x, rechtesende(*e[i].wert) + 6, 1e-3);
    }
    const double zeile = e[5].y - e[0].y;
    EXPECT_GT(zeile, 0);
    EXPECT_NEAR(a().CurrentY(), e[5].y + 2 * zeile, 1e-3);
    EXPECT_DOUBLE_EQ(a().FontSize(), 9);
}

TEST_F(Legende, AnUnprintedOrShortValueKeepsTheNextItemWhereTheValueWouldEnd) {
    // Two trolleys, φ2 1 and 0.9: Φ21 "  = 1.0", Φ22 without a value; Φ22 and Φ5kr stand
    // 6 mm after where "  =1" and "  =0.9" would end.
    Legendenfaktoren f = beispiel();
    f.anzahlkatzen = 2;
    f.fi2 = {1, 0.9f, 1};
    faktorenlegende(gruppeA, 1, f, 0);
    // The drive factors still start a line of their own.
    ASSERT_EQ(zeilen(), (std::vector<std::string>{"Φ1  =1.1|Φ21  = 1.0|Φ22", antriebA, γA}));
    std::vector<Eintrag> e = einträge();
    a().setFontName("Times New Roman");
    a().setFontSize(9);
    const double nach21 = e[1].wert->x + a().TextWidth("  =1") + 6;
    EXPECT_NEAR(e[2].x, nach21, 1e-3);
    // Φ22's index ends where druckesymbol left x; the next line starts at 6.
    EXPECT_NEAR(e[3].x, 6, 1e-4);

    // Group C, buffers: Φ1 "  = 1.0", Φ7 stands where it would after "  =1.1".
    r->clear();
    a().setCurrentY(40);
    faktorenlegende(gruppeC, 5, beispiel(), 0);
    e = einträge();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].text, "Φ1  = 1.0");
    a().setFontName("Times New Roman");
    a().setFontSize(9);
    EXPECT_NEAR(e[1].x, e[0].wert->x + a().TextWidth("  =1.1") + 6, 1e-3);
}

TEST_F(Legende, CommaLocaleWritesComputedAndFixedValuesWithAPoint) {
    deutsch();
    faktorenlegende(gruppeB, 3, beispiel(), 0);
    EXPECT_EQ(zeilen(), (std::vector<std::string>{
                            "Φ1  = 1.0|Φ5ka  =1.3|Φ5kr  =1.5|Φpos  =1.15|acc = 0.25[m/sec**2]",
                            "γp1  =1.16|γp2  =1.22|γp4  =1.22|γp5  =1.22|γn  =1.1"}));
}

TEST_F(Legende, AnotherGroupPrintsOnlyTheEmptyLine) {
    const double y0 = a().CurrentY();
    faktorenlegende(4, 1, beispiel(), 0);
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Text).empty());
    EXPECT_DOUBLE_EQ(a().FontSize(), 9);
    EXPECT_GT(a().CurrentY(), y0);
}

TEST_F(Legende, PartialFactorLinesExplainGammaP1ToP7) {
    a().setFontSize(10);
    float x = 0, y = 0;
    project::teilsicherheitszeile(x, y);
    EXPECT_EQ(text(common::drucktext(251)).text, "Teilsicherheitsbeiwerte nach EN 13001-2:");
    const std::vector<Eintrag> e = einträge();
    // The heading, then γp1 to γp7 each followed by ":  " and its text.
    ASSERT_EQ(e.size(), 8u);
    std::vector<double> reihe;
    for (int i = 1; i <= 7; ++i) {
        const Eintrag& t = e[i];
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.text, "γp" + std::to_string(i) + ":  " + common::drucktext(251 + i));
        ASSERT_NE(t.wert, nullptr);
        if (i == 1 || i == 4 || i == 7) {
            EXPECT_NEAR(t.x, 10, 1e-4);
            reihe.push_back(t.y);
        } else {
            // 50 mm after the end of the previous index, where the previous text starts.
            EXPECT_NEAR(t.x, e[i - 1].wert->x + 50, 1e-3);
            EXPECT_NEAR(t.y, e[i - 1].y, 1e-4);
        }
    }
    ASSERT_EQ(reihe.size(), 3u);
    EXPECT_GT(reihe[1], reihe[0]);
    EXPECT_GT(reihe[2], reihe[1]);
    EXPECT_NEAR(y, reihe[2], 1e-4);
    EXPECT_NEAR(x, e[7].wert->x, 1e-3);
    for (int i = 252; i <= 258; ++i) EXPECT_FALSE(common::drucktext(i).empty()) << i;

    // The suspension crane's γp1f on a row of its own below γp7 (beside it, it would write
    // over γp7's text).
    r->clear();
    project::teilsicherheitszeile(x, y, true);
    const std::vector<Eintrag> mit = einträge();
    ASSERT_EQ(mit.size(), 9u);
    EXPECT_EQ(mit[8].text, "γp1f:  " + common::drucktext(252) + "  " + common::drucktext(377));
    EXPECT_GT(mit[8].y, mit[7].y);
    EXPECT_NEAR(mit[8].x, 10, 1e-4);
    EXPECT_NEAR(y, mit[8].y, 1e-4);
}

}  // namespace
}  // namespace torvel::duo::statik::test
