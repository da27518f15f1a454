// The order in which a person tries a page's boxes: every two of them follow each other.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/tests/Personprobe.h"

namespace torvel::common::test {
namespace {

TEST(Paarfolge, EveryTwoBoxesFollowEachOtherOnce) {
    for (std::size_t n = 0; n <= 13; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::size_t> folge = paarfolge(n);
        std::set<std::pair<std::size_t, std::size_t>> paare;
        for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
            ASSERT_LT(folge[i], n);
            ASSERT_NE(folge[i], folge[i + 1]);
            paare.insert(std::minmax(folge[i], folge[i + 1]));
        }
        // All n(n-1)/2 pairs; the walk takes each edge of the complete graph once, and for an
        // even n one more edge at each box.
        EXPECT_EQ(paare.size(), n * (n - 1) / 2);
        const std::size_t schritte = n * (n - 1) / 2 + (n % 2 == 0 ? n / 2 : 0);
        EXPECT_EQ(folge.size(), n < 2 ? n : schritte + 1);
        std::set<std::size_t> felder(folge.begin(), folge.end());
        EXPECT_EQ(felder.size(), n);
    }
}

// Grids of 3, 20, 1 and 8 cells: in each grid of up to eight cells every two follow each other,
// in the grid of 20 eight of them do and every cell comes; every two grids follow each other; the
// run stays short: for the pairs of eight cells 8*7/2 + 4 = 32 steps and one more to begin, so
// 4 + 33 + 12 + 1 + 33 for the grids and paarfolge(4) = 9 after them, 92 in all.
TEST(Paarfolge, CellsPairWithinTheirGridAndTheGridsWithEachOther) {
    const std::vector<std::size_t> größen = {3, 20, 1, 8};
    int speicher[4] = {};
    std::vector<Zahlzelle> zellen;
    for (std::size_t g = 0; g < größen.size(); ++g)
        for (std::size_t k = 0; k < größen[g]; ++k)
            // Only told apart by their grid; nothing is read from it.
            zellen.push_back({reinterpret_cast<platform::Grid*>(&speicher[g]), int(k), 1});
    const std::vector<std::size_t> folge = zellenfolge(zellen);
    EXPECT_EQ(folge.size(), 92u);
    EXPECT_EQ(std::set<std::size_t>(folge.begin(), folge.end()).size(), zellen.size());
    std::set<std::pair<std::size_t, std::size_t>> paare;
    std::set<std::pair<const platform::Grid*, const platform::Grid*>> gitterpaare;
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        paare.insert(std::minmax(folge[i], folge[i + 1]));
        const Zahlzelle &a = zellen[folge[i]], &b = zellen[folge[i + 1]];
        if (a.gitter != b.gitter) gitterpaare.insert(std::minmax(a.gitter, b.gitter));
    }
    EXPECT_EQ(gitterpaare.size(), 6u);
    // Cells 0-2 are the first grid, 3-22 the second, 23 the third, 24-31 the grid of eight.
    const auto allepaare = [&](const std::vector<std::size_t>& z) {
        for (std::size_t a = 0; a < z.size(); ++a)
            for (std::size_t b = a + 1; b < z.size(); ++b)
                EXPECT_TRUE(paare.count({z[a], z[b]})) << z[a] << "," << z[b];
    };
    allepaare({0, 1, 2});
    allepaare({24, 25, 26, 27, 28, 29, 30, 31});
    // Of the 20, the eight spread from the first to the last: k*19/7 for k = 0..7.
    allepaare({3 + 0, 3 + 2, 3 + 5, 3 + 8, 3 + 10, 3 + 13, 3 + 16, 3 + 19});
}

// Each box comes five times between two others: the walk over the complete graph and, around a
// ring of the boxes, as many more edges as make ten at each box. n = 2: 1 + 9 edges a box, 10 in
// all, 11 steps; n = 3: 2 + 8, 15 edges, 16 steps; n = 4: 3 + 7 (one of them a neighbour once
// more), 20 edges, 21 steps; n = 6: 5 + 5, 30 edges, 31 steps; n = 11: the ten of the complete
// graph, 55 edges, 56 steps; n = 12: 11 + 1, 72 edges, 73 steps, the walk without the wish. A
// box alone comes five times.
TEST(Paarfolge, EveryBoxComesAsOftenAsAskedBetweenTwoOthers) {
    const std::pair<std::size_t, std::size_t> fälle[] = {{1, 5},  {2, 11},  {3, 16},  {4, 21},
                                                         {6, 31}, {11, 56}, {12, 73}, {13, 79}};
    for (const auto& [n, schritte] : fälle) {
        SCOPED_TRACE(n);
        const std::vector<std::size_t> folge = paarfolge(n, 5);
        EXPECT_EQ(folge.size(), schritte);
        std::set<std::pair<std::size_t, std::size_t>> paare;
        std::vector<std::size_t> besuche(n, 0);
        for (std::size_t i = 0; i < folge.size(); ++i) {
            ASSERT_LT(folge[i], n);
            ++besuche[folge[i]];
            if (i + 1 == folge.size()) break;
            if (n > 1) {
                ASSERT_NE(folge[i], folge[i + 1]);
            }
            paare.insert(std::minmax(folge[i], folge[i + 1]));
        }
        if (n > 1) {
            EXPECT_EQ(paare.size(), n * (n - 1) / 2);
            // The walk is closed: its first and last step are one visit.
            EXPECT_EQ(folge.front(), folge.back());
            --besuche[folge.front()];
        }
        for (std::size_t k = 0; k < n; ++k) EXPECT_GE(besuche[k], 5u) << k;
    }
}

// A grid of nine cells: eight of them paired (8 * 7 / 2 = 28 edges and 3 more at each cell make
// 40, 41 steps), the one left out (k * 8 / 7 spreads 0-6 and 8) five times, from the second time on
// after a paired one (4 more): 50.
// A grid of one cell comes once (51) and pairs with the other grid's at the end, 0 9 0: 54.
TEST(Paarfolge, CellsComeAsOftenAsAskedEachBetweenTwoOthers) {
    int speicher[2] = {};
    std::vector<Zahlzelle> zellen;
    for (int k = 0; k < 9; ++k)
        zellen.push_back({reinterpret_cast<platform::Grid*>(&speicher[0]), k, 1});
    zellen.push_back({reinterpret_cast<platform::Grid*>(&speicher[1]), 0, 1});
    const std::vector<std::size_t> folge = zellenfolge(zellen, 8, 5);
    EXPECT_EQ(folge.size(), 54u);
    std::vector<std::size_t> besuche(zellen.size(), 0);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        ++besuche[folge[i]];
        if (i + 1 < folge.size()) {
            EXPECT_NE(folge[i], folge[i + 1]) << i;
        }
    }
    for (std::size_t k = 0; k < 9; ++k) EXPECT_GE(besuche[k], 5u) << k;
    EXPECT_EQ(besuche[9], 2u);
}

// Boxes and grids as the pages have them: each box follows and comes before each cell of a grid
// of up to eight cells and eight cells spread over a larger one (k * (n - 1) / 7); boxes and
// cells by turns but where two of a kind meet odd numbers of the other. The steps: the edges
// between the boxes and the paired cells, one more for each two of those that meet an odd number,
// and one to begin.
// - 5 boxes, grids of 45 and 54 (crane data): 16 cells paired, 80 edges, each cell meets 5 boxes,
//   so 8 more edges between cells: 89 steps.
// - 1 box, grids of 4 and 10 (a hanging crane's connection): 12 cells, 12 edges, each cell
//   meets 1 box, 6 more: 19 steps.
// - 6 boxes, grids of 4 and 10: 72 edges, every count even: 73 steps.
// - 3 boxes, a grid of 3: 9 edges, all six meet 3: boxes 0-1, box 2 with cell 0, cells 1-2: 13.
TEST(Paarfolge, BoxesAndCellsFollowEachOtherByTurns) {
    struct Fall {
        std::size_t felder;
        std::vector<std::size_t> gitter;
        std::size_t schritte;
        std::size_t gleichartig;
    };
    const Fall fälle[] = {
        {5, {45, 54}, 89, 8}, {1, {4, 10}, 19, 6}, {6, {4, 10}, 73, 0}, {3, {3}, 13, 2}};
    int speicher[2] = {};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.felder);
        std::vector<Zahlzelle> zellen;
        // The cells paired, by their number after the boxes.
        std::set<std::size_t> gepaart;
        for (std::size_t g = 0; g < fall.gitter.size(); ++g) {
            const std::size_t n = fall.gitter[g], m = std::min<std::size_t>(n, 8);
            for (std::size_t k = 0; k < m; ++k)
                gepaart.insert(fall.felder + zellen.size() + k * (n - 1) / (m - 1));
            for (std::size_t k = 0; k < n; ++k)
                zellen.push_back({reinterpret_cast<platform::Grid*>(&speicher[g]), int(k), 1});
        }
        const std::vector<std::size_t> folge = feldzellenfolge(fall.felder, zellen);
        EXPECT_EQ(folge.size(), fall.schritte);
        EXPECT_EQ(folge.front(), 0u);
        EXPECT_EQ(folge.back(), 0u);
        std::set<std::pair<std::size_t, std::size_t>> paare;
        std::size_t gleichartig = 0;
        for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
            const std::size_t a = folge[i], b = folge[i + 1];
            ASSERT_NE(a, b);
            ASSERT_TRUE(a < fall.felder || gepaart.count(a)) << a;
            if ((a < fall.felder) == (b < fall.felder))
                ++gleichartig;
            else
                paare.insert(std::minmax(a, b));
        }
        EXPECT_EQ(gleichartig, fall.gleichartig);
        for (std::size_t feld = 0; feld < fall.felder; ++feld)
            for (std::size_t zelle : gepaart)
                EXPECT_TRUE(paare.count({feld, zelle})) << feld << "," << zelle;
    }
    EXPECT_TRUE(feldzellenfolge(0, {{nullptr, 1, 1}}).empty());
    EXPECT_TRUE(feldzellenfolge(2, {}).empty());
}

// Boxes as a page has them, without a display: a text that is no finite number brings a message
// and the box's own value back, as does a number beyond its limits (or, in a box to be mended,
// the number stays); any other is taken and is its own value from then on.
struct Tisch {
    struct Box {
        double unten, oben;
        bool nachbessern;
        std::string text;
    };
    std::vector<Box> boxen;
    std::vector<std::string> gemeldet;
    // Each text typed: box, text, whether it was refused.
    struct Eingabe {
        std::size_t box;
        std::string text;
        bool abgewiesen;
    };
    std::vector<Eingabe> eingaben;

    void vergessen() { gemeldet.clear(); }
    const std::vector<std::string>& meldungen() const { return gemeldet; }

    Kettenglieder glieder() {
        return {
            .eingeben =
                [this](std::size_t k, const QString& getippt, std::optional<std::size_t>) {
                    Box& b = boxen[k];
                    const std::string text = getippt.toStdString();
                    const std::optional<std::string> zahl = common::zahlinnormalform(text);
                    const bool innen =
                        zahl && std::stod(*zahl) >= b.unten && std::stod(*zahl) <= b.oben;
                    eingaben.push_back({k, text, !innen});
                    if (innen) {
                        b.text = *zahl;
                    } else {
                        gemeldet.push_back("message");
                        if (zahl && b.nachbessern) b.text = text;
                    }
                    return true;
                },
            .wert = [this](std::size_t k) { return boxen[k].text; },
            .erreichbar = [](std::size_t) { return true; },
            .name = [](std::size_t k) { return "box " + std::to_string(k); },
        };
    }
};

// Four boxes: one with a lower limit, one with an upper limit only (-99999 is taken), one
// without limits, one whose refused number stays to be mended. Each box meets each kind once
// in place A (the next refusal is another box's) and once in place B (the last one was
// another's); the kind beyond the limits only where the box has one, the far side 99999 where
// -99999 was taken. The walk of four boxes coming five times is 21 visits, each ending in a
// refusal; before it, in its visit, the upper limit's box takes -99999 and its value typed again
// (2), the box without limits -99999 and 99999, each with its value typed again (4), and the
// box to be mended keeps -99999 and gets its value typed again (2): 29 texts, none left over.
TEST(Paarfolge, EveryBoxMeetsEveryKindOfRefusalFirstAndSecondInAPair) {
    Tisch tisch;
    tisch.boxen = {{0, 1e6, false, "10"},
                   {-1e9, 1000, false, "20"},
                   {-1e9, 1e9, false, "30"},
                   {1, 50, true, "40"}};
    EXPECT_EQ(personartenkette(tisch, 4, paarfolge(4, 5), tisch.glieder()), 4u);
    EXPECT_EQ(tisch.eingaben.size(), 21u + 2 + 4 + 2);
    // The kind of a refused text; 4 for one beyond the limits.
    const auto art = [](const std::string& text) -> std::size_t {
        for (std::size_t a = 0; a < 4; ++a)
            if (text == personeingaben[a]) return a;
        return 4;
    };
    // Refusals in turn, but the ones kept to be mended (typed again at once, no pair).
    std::vector<std::pair<std::size_t, std::size_t>> abgewiesen;
    for (std::size_t i = 0; i < tisch.eingaben.size(); ++i) {
        const Tisch::Eingabe& e = tisch.eingaben[i];
        const bool gemendet = i + 1 < tisch.eingaben.size() && tisch.eingaben[i + 1].box == e.box &&
                              !tisch.eingaben[i + 1].abgewiesen;
        if (e.abgewiesen && !gemendet) abgewiesen.push_back({e.box, art(e.text)});
    }
    std::set<std::tuple<std::size_t, std::size_t, int>> getroffen;
    for (std::size_t i = 0; i + 1 < abgewiesen.size(); ++i) {
        if (abgewiesen[i].first == abgewiesen[i + 1].first) continue;
        getroffen.insert({abgewiesen[i].first, abgewiesen[i].second, 0});
        getroffen.insert({abgewiesen[i + 1].first, abgewiesen[i + 1].second, 1});
    }
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t a = 0; a < (k == 2 ? 4u : 5u); ++a)
            for (int platz : {0, 1})
                EXPECT_TRUE(getroffen.count({k, a, platz})) << k << " " << a << " " << platz;
    for (std::size_t a = 0; a < 4; ++a)
        for (int platz : {0, 1})
            EXPECT_TRUE(getroffen.count({3, a, platz})) << "3 " << a << " " << platz;
    const auto getippt = [&](std::size_t k, const char* text) {
        return std::count_if(tisch.eingaben.begin(), tisch.eingaben.end(),
                             [&](const Tisch::Eingabe& e) { return e.box == k && e.text == text; });
    };
    EXPECT_EQ(getippt(2, außerhalb), 1);
    EXPECT_EQ(getippt(2, außerhalbdarüber), 1);
    EXPECT_EQ(getippt(1, außerhalbdarüber), 1);
    EXPECT_EQ(getippt(0, außerhalbdarüber), 0);
    EXPECT_EQ(getippt(3, außerhalb), 1);
    // Every box shows its own value at the end.
    const char* const eigen[] = {"10", "20", "30", "40"};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(tisch.boxen[k].text, eigen[k]);
}

}  // namespace
}  // namespace torvel::common::test
