/*
 * Draws headings and number rows of section-force tables on a recorder and compares each recorded
 * text with its expected wording and position. Headings are checked by the left edge of their
 * labels, numbers by the right edge of their columns. The row tests share one path: fülle loads a
 * table with six fixed values, a row function prints one line of it, and prüfe compares the
 * recorded texts in print order. The recorder collects everything drawn, so a test that prints
 * twice has to clear it in between.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "duo/report/statik/Schnittkrafttabellen.h"
#include "duo/report/statik/tests/Druckprobe.h"

namespace torvel::duo::statik::test {
namespace {

using platform::test::near;

class Schnittkrafttabellen : public Druckprobe {};

TEST_F(Schnittkrafttabellen, HeadingLayoutsPutTheirLabelsOnOneLine) {
    struct Fall {
        int16_t layout;
        std::vector<std::pair<std::string, double>> labels;
    };
    const Fall fälle[] = {
        {0,
         {{"Qy [kN]", 42}, {"Qz [kN]", 69}, {"Mx [Nm]", 96}, {"My [Nm]", 123}, {"Mz [Nm]", 150}}},
        {1,
         {{"N [kN]", 40},
          {"Qy [kN]", 63.5},
          {"Qz [kN]", 87},
          {"Mx [Nm]", 110.5},
          {"My [Nm]", 134},
          {"Mz [Nm]", 157.5}}},
        {2,
         {{"Qx [kN]", 40},
          {"Qy [kN]", 63.5},
          {"N [kN]", 87},
          {"Mx [Nm]", 110.5},
          {"My [Nm]", 134},
          {"Mz [Nm]", 157.5}}},
        {3,
         {{"N [kN]", 15},
          {"Qy [kN]", 38.5},
          {"Qz [kN]", 62},
          {"Mx [Nm]", 85.5},
          {"My [Nm]", 109},
          {"Mz [Nm]", 132.5},
          {"R [kN]", 156}}},
        {4, {}},
        {-1, {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.layout);
        r->clear();
        // A size other than the expected 10 is set first, so the check below shows that the
        // heading sets its own font size, even for layouts 4 and -1, which print no label.
        a().setFontSize(12);
        a().setCurrentY(50);
        schnittkraftkopf(f.layout);
        EXPECT_DOUBLE_EQ(a().FontSize(), 10);
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        // Stops before the loop on a count mismatch, since the loop indexes f.labels by the
        // position of the recorded text.
        ASSERT_EQ(texte.size(), f.labels.size());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].text, f.labels[i].first);
            EXPECT_NEAR(texte[i].x, f.labels[i].second, 1e-4);
            EXPECT_NEAR(texte[i].y, 50, 1e-4);
            EXPECT_DOUBLE_EQ(texte[i].fontSize, 10);
        }
        if (!f.labels.empty()) {
            EXPECT_GT(a().CurrentY(), 50);
        }
    }
}

class Zeilen : public Druckprobe {
  protected:
    // Compares by position, so the columns must be printed from left to right. The right edge
    // follows from the text width, hence its wider tolerance.
    void prüfe(const std::vector<std::pair<std::string, double>>& erwartet, double y) {
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        ASSERT_EQ(texte.size(), erwartet.size());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            SCOPED_TRACE(erwartet[i].first);
            EXPECT_EQ(texte[i].text, erwartet[i].first);
            EXPECT_NEAR(texte[i].y, y, 1e-4);
            EXPECT_NEAR(rechtesende(texte[i]), erwartet[i].second, 1e-3);
        }
        EXPECT_GT(a().CurrentY(), y);
    }
    // N 1234.5, Qy -0.0012, Qz 0, Mx 1.5e20, My -2.5e-7, Mz 1 in a row.
    template <class Tafel>
    static void fülle(Tafel& t, int zeile) {
        // The values cover a sign, a zero and both large and tiny exponents. The cast goes to the
        // table's own element type, so one helper serves float and double tables.
        const double w[6] = {1234.5, -0.0012, 0, 1.5e20, -2.5e-7, 1};
        for (int c = 0; c < 6; ++c)
            t(zeile, c) = static_cast<typename std::decay_t<decltype(t(0, 0))>>(w[c]);
    }
};

const std::vector<std::string> zahlen{"1.234500e+3",  "-1.200000e-3", "0.000000e+0",
                                      "1.500000e+20", "-2.500000e-7", "1.000000e+0"};
// Right edges of the six columns under a layout-1 heading.
const std::vector<double> layout1{54.5, 78, 101.5, 125, 148.5, 172};

// The texts, each with its right edge.
std::vector<std::pair<std::string, double>> spalten(std::vector<std::string> texte,
                                                    const std::vector<double>& kanten) {
    std::vector<std::pair<std::string, double>> s;
    // Stops at the shorter list: six texts with five edges give five pairs.
    for (std::size_t i = 0; i < texte.size() && i < kanten.size(); ++i)
        s.emplace_back(texte[i], kanten[i]);
    return s;
}

std::vector<std::string> mit(std::vector<std::string> texte, const std::string& weiterer) {
    texte.push_back(weiterer);
    return texte;
}

TEST_F(Zeilen, GirderRowWithRHasSevenColumnsEndingAtTheLayoutThreeEdges) {
    Trägertafel t;
    fülle(t, zeile14);
    a().setFontSize(10);
    // R = -0.5 is not zero, so it takes the seventh column at 172 and the six forces start one
    // pitch further left, at 31.
    schnittkraftzeileträger(60, t, -0.5f, zeile14);
    prüfe(spalten(mit(zahlen, "-5.000000e-1"), {31, 54.5, 78, 101.5, 125, 148.5, 172}), 60);
}

TEST_F(Zeilen, GirderRowWithoutRMovesItsSixColumnsUnderLayoutOne) {
    Kragarmtafel t;
    fülle(t, 7);
    t(7, 0) = 0.1;  // a double prints its own digits
    a().setFontSize(10);
    // With R = 0 no seventh number is expected, and the first column ends at 31 + 23.5 = 54.5.
    schnittkraftzeileträger(70, t, 0.0f, 7);
    std::vector<std::string> texte = zahlen;
    texte[0] = "1.000000e-1";
    prüfe(spalten(texte, layout1), 70);
}

TEST_F(Zeilen, PlainRowsOfFiveAndSixColumns) {
    Anschlusstafel t;
    fülle(t, 3);
    a().setFontSize(10);
    schnittkraftzeile5(80, t, 3);
    // Column 0 of the table holds 1234.5 but must not appear: the five-column row starts with Qy.
    prüfe(spalten({zahlen.begin() + 1, zahlen.end()}, {57, 84, 111, 138, 165}), 80);
    r->clear();
    schnittkraftzeile6(90, t, 3);
    prüfe(spalten(zahlen, {55, 79, 103, 127, 151, 175}), 90);
}

TEST_F(Zeilen, EndCarriageRowOfItsPoint) {
    Kopfträgertafel t;
    const double w[6] = {1234.5, -0.0012, 0, 1.5e20, -2.5e-7, 1};
    for (int c = 0; c < 6; ++c) {
        t(4, zeile15, c) = static_cast<float>(w[c]);
        // The neighbouring point holds 77, so a row read from the wrong point would print
        // 7.700000e+1.
        t(3, zeile15, c) = 77;
    }
    a().setFontSize(10);
    schnittkraftzeilekopfträger(100, t, zeile15, 4);
    prüfe(spalten(zahlen, layout1), 100);
}

TEST_F(Zeilen, CommaLocaleWritesTheDecimalPoint) {
    deutsch();
    Trägertafel t;
    fülle(t, zeile14);
    a().setFontSize(10);
    // 12.25 is exact in a float, so R must print as 1.225000e+1, with a point despite the comma
    // locale.
    schnittkraftzeileträger(60, t, 12.25f, zeile14);
    prüfe(spalten({"1.234500e+3", "-1.200000e-3", "0.000000e+0", "1.500000e+20", "-2.500000e-7",
                   "1.000000e+0", "1.225000e+1"},
                  {31, 54.5, 78, 101.5, 125, 148.5, 172}),
          60);
}

}  // namespace
}  // namespace torvel::duo::statik::test
