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
        a().setFontSize(12);
        a().setCurrentY(50);
        schnittkraftkopf(f.layout);
        EXPECT_DOUBLE_EQ(a().FontSize(), 10);
        const auto texte = r->opsOf(DrawOp::Kind::Text);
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
        const double w[6] = {1234.5, -0.0012, 0, 1.5e20, -2.5e-7, 1};
        for (int c = 0; c < 6; ++c)
            t(zeile, c) = static_cast<typename std::decay_t<decltype(t(0, 0))>>(w[c]);
    }
};

const std::array<std::string, 6> zahlen{"1.234500e+3",  "-1.200000e-3", "0.000000e+0",
                                        "1.500000e+20", "-2.500000e-7", "1.000000e+0"};

TEST_F(Zeilen, GirderRowWithRHasSevenColumnsEndingAtTheLayoutThreeEdges) {
    Trägertafel t;
    fülle(t, zeile14);
    a().setFontSize(10);
    schnittkraftzeileträger(60, t, -0.5f, zeile14);
    prüfe({{zahlen[0], 31},
           {zahlen[1], 54.5},
           {zahlen[2], 78},
           {zahlen[3], 101.5},
           {zahlen[4], 125},
           {zahlen[5], 148.5},
           {"-5.000000e-1", 172}},
          60);
}

TEST_F(Zeilen, GirderRowWithoutRMovesItsSixColumnsUnderLayoutOne) {
    Kragarmtafel t;
    fülle(t, 7);
    t(7, 0) = 0.1;  // a double prints its own digits
    a().setFontSize(10);
    schnittkraftzeileträger(70, t, 0.0f, 7);
    prüfe({{"1.000000e-1", 54.5},
           {zahlen[1], 78},
           {zahlen[2], 101.5},
           {zahlen[3], 125},
           {zahlen[4], 148.5},
           {zahlen[5], 172}},
          70);
}

TEST_F(Zeilen, PlainRowsOfFiveAndSixColumns) {
    Anschlusstafel t;
    fülle(t, 3);
    a().setFontSize(10);
    schnittkraftzeile5(80, t, 3);
    prüfe({{zahlen[1], 57}, {zahlen[2], 84}, {zahlen[3], 111}, {zahlen[4], 138}, {zahlen[5], 165}},
          80);
    r->clear();
    schnittkraftzeile6(90, t, 3);
    prüfe({{zahlen[0], 55},
           {zahlen[1], 79},
           {zahlen[2], 103},
           {zahlen[3], 127},
           {zahlen[4], 151},
           {zahlen[5], 175}},
          90);
}

TEST_F(Zeilen, EndCarriageRowOfItsPoint) {
    Kopfträgertafel t;
    const double w[6] = {1234.5, -0.0012, 0, 1.5e20, -2.5e-7, 1};
    for (int c = 0; c < 6; ++c) {
        t(4, zeile15, c) = static_cast<float>(w[c]);
        t(3, zeile15, c) = 77;
    }
    a().setFontSize(10);
    schnittkraftzeilekopfträger(100, t, zeile15, 4);
    prüfe({{zahlen[0], 54.5},
           {zahlen[1], 78},
           {zahlen[2], 101.5},
           {zahlen[3], 125},
           {zahlen[4], 148.5},
           {zahlen[5], 172}},
          100);
}

TEST_F(Zeilen, CommaLocaleWritesTheDecimalComma) {
    deutsch();
    Trägertafel t;
    fülle(t, zeile14);
    a().setFontSize(10);
    schnittkraftzeileträger(60, t, 12.25f, zeile14);
    prüfe({{"1,234500e+3", 31},
           {"-1,200000e-3", 54.5},
           {"0,000000e+0", 78},
           {"1,500000e+20", 101.5},
           {"-2,500000e-7", 125},
           {"1,000000e+0", 148.5},
           {"1,225000e+1", 172}},
          60);
}

}  // namespace
}  // namespace torvel::duo::statik::test
