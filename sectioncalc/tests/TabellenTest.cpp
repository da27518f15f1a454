#include "sectioncalc/Tabellen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/NumberFormat.h"

namespace fs = std::filesystem;
using namespace torvel::sectioncalc;

namespace {

const fs::path shippedTexts = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

class TempFolder {
public:
    TempFolder()
    {
        path_ = fs::temp_directory_path() / ("sectioncalc-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

float number(const std::string& text) { return static_cast<float>(*torvel::core::parseFileNumber(text)); }

}  // namespace

TEST(Querschnittsformen, TakesNumberOneRecordsOfTheFamilyRangeInFileOrder)
{
    TempFolder dir;
    dir.write("Combo.D", "1,52,\"B\"\r\n1,51,\"A\"\r\n1,59,\"not listed\"\r\n2,12,\"other list\"\r\n1,12,\"twelve\"\r\n"
                         "1,58,\"C, with comma\"\r\n");
    const auto five = querschnittsformen(dir.path() / "Combo.D", 5);
    ASSERT_TRUE(five);
    ASSERT_EQ(five->size(), 3u);
    EXPECT_EQ((*five)[0].code, 52);
    EXPECT_EQ((*five)[1].text, "A");
    EXPECT_EQ((*five)[2].text, "C, with comma");
    const auto one = querschnittsformen(dir.path() / "Combo.D", 1);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].code, 12);
    EXPECT_TRUE(querschnittsformen(dir.path() / "Combo.D", 3)->empty());
    EXPECT_FALSE(querschnittsformen(dir.path() / "Combo.E", 0));
}

TEST(Querschnittsformen, ShippedListsOfferTheEngineCodesOfEveryFamilyInEveryLanguage)
{
    const std::vector<std::pair<int16_t, std::vector<int16_t>>> families = {
        {0, {1, 2, 3, 4, 5, 6}},
        {1, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, {31, 33, 35, 36, 37, 39}},
        {4, {211, 212, 213, 214, 215, 216, 217, 218, 219, 221, 222, 223, 224, 225, 226, 227, 228, 229}},
        {5, {51, 52, 53, 54, 55, 56}},
        {6, {111, 112, 113, 114, 115, 116, 117, 118, 119}},
        {7, {311, 312, 313, 314, 315, 316, 317, 318, 319}},
    };
    for (const char* lang : {"D", "E", "F"}) {
        for (const auto& [option, codes] : families) {
            const auto formen = querschnittsformen(shippedTexts / (std::string("Combo.") + lang), option);
            ASSERT_TRUE(formen) << lang;
            std::vector<int16_t> found;
            for (const auto& f : *formen) {
                found.push_back(f.code);
                EXPECT_FALSE(f.text.empty());
            }
            EXPECT_EQ(found, codes) << lang << " option " << option;
        }
    }
}

TEST(LeseASchiene, SplitsTheEightValuesOfTheNamedRailAndKeepsValuesOtherwise)
{
    TempFolder dir;
    std::array<std::string, 8> werte{"x", "x", "x", "x", "x", "x", "x", "x"};
    leseASchiene(dir.path(), "A55", werte);
    EXPECT_EQ(werte[0], "x");  // no table
    dir.write("ASchiene", "\"A45\",\"1|2|3|4|5|6|7|8|\"\r\n\"A55\",\"11|12|13|14|15|16|17|18|\"\r\n");
    leseASchiene(dir.path(), "A75", werte);
    EXPECT_EQ(werte[5], "x");  // rail not in the table
    leseASchiene(dir.path(), "A55", werte);
    EXPECT_EQ(werte, (std::array<std::string, 8>{"11", "12", "13", "14", "15", "16", "17", "18"}));
}

TEST(LeseASchiene, ShippedTableHasEveryListedRailWithHeadHeightAndFoot)
{
    // Head width k, height h1 and foot width b1 of the flat-bottom crane rails.
    const std::map<std::string, std::array<float, 3>> published = {
        {"A45", {45, 55, 125}},  {"A55", {55, 65, 150}},   {"A65", {65, 75, 175}},  {"A75", {75, 85, 200}},
        {"A100", {100, 95, 200}}, {"A120", {120, 105, 220}}, {"A150", {150, 150, 220}}};
    for (const std::string& name : schienentypen) {
        if (name == "A-Sch")
            continue;
        std::array<std::string, 8> werte;
        leseASchiene(shippedTexts, name, werte);
        const auto& p = published.at(name);
        EXPECT_EQ(number(werte[0]), p[0]) << name;
        EXPECT_EQ(number(werte[3]), p[1]) << name;
        EXPECT_EQ(number(werte[5]), p[2]) << name;
    }
}

TEST(Profillesen, ReadsTheFiveValuesOfTheSizeAndNothingForAnUnknownSize)
{
    TempFolder dir;
    dir.write("HEB", "280,\"280|280|10.5|18|24\"\r\n300,\"300|300|11|19|27\"\r\n");
    const auto heb300 = profillesen(dir.path(), "HEB", 300);
    ASSERT_TRUE(heb300);
    EXPECT_EQ(*heb300, (std::array<std::string, 5>{"300", "300", "11", "19", "27"}));
    EXPECT_FALSE(profillesen(dir.path(), "HEB", 0));
    EXPECT_FALSE(profillesen(dir.path(), "HEA", 300));
}

TEST(Profillesen, ShippedTablesHoldEverySizeTheListsOfferWithPublishedValues)
{
    for (const std::string& serie : {std::string("HEA"), std::string("HEB"), std::string("HEM")})
        for (const std::string& größe : hprofilgrößen)
            EXPECT_TRUE(profillesen(shippedTexts, serie, std::stoi(größe))) << serie << größe;
    for (const std::string& größe : ipegrößen)
        EXPECT_TRUE(profillesen(shippedTexts, "IPE", std::stoi(größe))) << "IPE" << größe;

    // h, b, tw, tf, r from the published tables of the series.
    const std::vector<std::tuple<std::string, int, std::array<float, 5>>> published = {
        {"HEA", 100, {96, 100, 5, 8, 12}},      {"HEA", 300, {290, 300, 8.5, 14, 27}},
        {"HEA", 1000, {990, 300, 16.5, 31, 30}}, {"HEB", 300, {300, 300, 11, 19, 27}},
        {"HEB", 600, {600, 300, 15.5, 30, 27}},  {"HEM", 300, {340, 310, 21, 39, 27}},
        {"HEM", 500, {524, 306, 21, 40, 27}},    {"IPE", 80, {80, 46, 3.8f, 5.2f, 5}},
        {"IPE", 300, {300, 150, 7.1f, 10.7f, 15}}, {"IPE", 600, {600, 220, 12, 19, 24}},
        {"UPROF", 200, {200, 75, 8.5f, 11.5f, 11.5f}},
    };
    for (const auto& [serie, größe, werte] : published) {
        const auto gelesen = profillesen(shippedTexts, serie, größe);
        ASSERT_TRUE(gelesen) << serie << größe;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(number((*gelesen)[i]), werte[i]) << serie << größe << " value " << i;
    }
}
