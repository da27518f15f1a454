#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/NumberFormat.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace fs = std::filesystem;
using namespace torvel::project;
using torvel::core::test::TempDir;
using torvel::project::test::schreibe;

namespace {

const fs::path shippedTexts = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

float zahl(const std::string& text) {
    return static_cast<float>(*torvel::core::parseFileNumber(text));
}

const std::vector<std::string> aSchienen = {"A45", "A55", "A65", "A75", "A100", "A120", "A150"};

}  // namespace

TEST(LeseASchiene, FindsTheFirstRecordOfTheExactNameAndKeepsTheArrayOtherwise) {
    const TempDir dir;
    Schienenwerte werte{"x", "x", "x", "x", "x", "x", "x", "x"};
    EXPECT_FALSE(leseASchiene(dir.path(), "A55", werte));  // no list
    EXPECT_EQ(werte[0], "x");
    // One record on one line, one on two lines, a repeated name, a short record, a blank
    // value and blanks that belong to a value.
    schreibe(dir / "ASchiene",
             "\"A45\",\"1|2|3|4|5|6|7|8|\"\r\n\"A55\"\r\n\"11|12|13|14|15|16|17|18|\"\r\n"
             "\"A55\",\"21|22|23|24|25|26|27|28|\"\r\n\"A65\",\"1|2|3|4|5|6|7|\"\r\n"
             "\"A75\",\"1|| 3|4 |5|6|7|8|\"\r\n");
    const struct {
        std::string name;
        bool gefunden;
        Schienenwerte werte;
    } fälle[] = {
        {"A55", true, {"11", "12", "13", "14", "15", "16", "17", "18"}},
        {"A75", true, {"1", "", " 3", "4 ", "5", "6", "7", "8"}},
        {"A65", false, {}},   // seven values only
        {"a55", false, {}},   // case counts
        {"A55 ", false, {}},  // a blank counts
        {"A100", false, {}},
    };
    for (const auto& f : fälle) {
        const Schienenwerte vorher{"x", "x", "x", "x", "x", "x", "x", "x"};
        Schienenwerte w = vorher;
        EXPECT_EQ(leseASchiene(dir.path(), f.name, w), f.gefunden) << f.name;
        EXPECT_EQ(w, f.gefunden ? f.werte : vorher) << f.name;
    }
    EXPECT_EQ(schienenwert(*leseASchiene(dir.path(), "A75"), 2), 3.0f);
    EXPECT_EQ(schienenwert(*leseASchiene(dir.path(), "A75"), 1), 0.0f);
}

TEST(LeseASchiene, ShippedListHoldsThePublishedARailValues) {
    // DIN 536-1, Table 1 (k, r1, r2, h1, h2, b1) and Table 2 (area, mass): head width k,
    // head corner radius r1, head crown radius r2, height h1, height h2, foot width b1,
    // area in mm², mass in kg/m.
    const std::map<std::string, std::array<float, 8>> din536 = {
        {"A45", {45, 4, 400, 55, 24, 125, 2820, 22.1f}},
        {"A55", {55, 5, 400, 65, 28.5f, 150, 4050, 31.8f}},
        {"A65", {65, 6, 400, 75, 34, 175, 5490, 43.1f}},
        {"A75", {75, 8, 500, 85, 39.5f, 200, 7160, 56.2f}},
        {"A100", {100, 10, 500, 95, 45.5f, 200, 9470, 74.3f}},
        {"A120", {120, 10, 600, 105, 55.5f, 220, 12740, 100}},
        {"A150", {150, 10, 800, 150, 64.5f, 220, 19140, 150.3f}},
    };
    for (const std::string& name : aSchienen) {
        const auto werte = leseASchiene(shippedTexts, name);
        ASSERT_TRUE(werte) << name;
        const auto& p = din536.at(name);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(schienenwert(*werte, i), p[static_cast<std::size_t>(i)])
                << name << " value " << i;
        // Area and mass agree: kg/m = mm² x 7.85 / 1000, to the rounding of the table.
        EXPECT_NEAR(schienenwert(*werte, 6) * 7.85f / 1000, schienenwert(*werte, 7), 0.06f) << name;
    }
}

TEST(LeseASchiene, DamagedListsFindARailOrNothingAndNeverAShortRecord) {
    const TempDir dir;
    const std::string gut = torvel::project::test::lies(shippedTexts / "ASchiene");
    torvel::core::test::Mutator m(1801);
    for (int i = 0; i < 300; ++i) {
        schreibe(dir / "ASchiene", m.mutate(gut));
        for (const std::string& name : aSchienen) {
            const auto werte = leseASchiene(dir.path(), name);
            if (!werte) continue;
            for (const std::string& w : *werte) EXPECT_EQ(w.find('|'), std::string::npos);
        }
    }
}

TEST(Profillesen, ReadsTheSizeOfTheSeriesAndNothingForWhatTheTableLacks) {
    const TempDir dir;
    schreibe(dir / "HEB",
             "280,\"280|280|10.5|18|24\"\r\n300,\"300|300|11|19|27\"\r\n320,\"320|300|11.5\"\r\n");
    const auto heb300 = profillesen(dir.path(), "HEB", 300);
    ASSERT_TRUE(heb300);
    EXPECT_EQ(*heb300, (Profilwerte{"300", "300", "11", "19", "27"}));
    const struct {
        std::string serie, größe;
        bool gefunden;
    } fälle[] = {
        {"HEB", "300", true},     {"HEB", " 280 ", true}, {"HEB", "299.6", true},
        {"HEB", " ", false},      {"HEB", "", false},     {"HEB", "0", false},
        {"HEB", "abc", false},    {"HEB", "320", false},  {"HEA", "300", false},
        {"../HEB", "300", false},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(profillesen(dir.path(), f.serie, f.größe).has_value(), f.gefunden)
            << f.serie << " '" << f.größe << "'";
}

TEST(Profillesen, ShippedTablesHoldEverySizeTheListsOfferWithPublishedValues) {
    for (const std::string& serie : {std::string("HEA"), std::string("HEB"), std::string("HEM")})
        for (const std::string& größe : hprofilgrößen)
            EXPECT_TRUE(profillesen(shippedTexts, serie, größe)) << serie << größe;
    for (const std::string& größe : ipegrößen)
        EXPECT_TRUE(profillesen(shippedTexts, "IPE", größe)) << "IPE" << größe;
    // The blank first entry of the IPE list is no size.
    EXPECT_FALSE(profillesen(shippedTexts, "IPE", " "));

    // h, b, tw, tf, r from the published tables of the series.
    const std::vector<std::tuple<std::string, int, std::array<float, 5>>> published = {
        {"HEA", 100, {96, 100, 5, 8, 12}},
        {"HEA", 300, {290, 300, 8.5, 14, 27}},
        {"HEA", 1000, {990, 300, 16.5, 31, 30}},
        {"HEB", 300, {300, 300, 11, 19, 27}},
        {"HEB", 600, {600, 300, 15.5, 30, 27}},
        {"HEM", 300, {340, 310, 21, 39, 27}},
        {"HEM", 500, {524, 306, 21, 40, 27}},
        {"IPE", 80, {80, 46, 3.8f, 5.2f, 5}},
        {"IPE", 300, {300, 150, 7.1f, 10.7f, 15}},
        {"IPE", 600, {600, 220, 12, 19, 24}},
        {"UPROF", 200, {200, 75, 8.5f, 11.5f, 11.5f}},
    };
    for (const auto& [serie, größe, werte] : published) {
        const auto gelesen = profillesen(shippedTexts, serie, größe);
        ASSERT_TRUE(gelesen) << serie << größe;
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(zahl((*gelesen)[i]), werte[i]) << serie << größe << " value " << i;
    }
}
