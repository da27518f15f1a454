#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <string>

#include "core/tests/TempDir.h"
#include "rules/Regelwerte.h"
#include "rules/tests/Dateizeilen.h"

namespace torvel::rules {
namespace {

using test::schreibezeilen;
using test::zeilen;

using Werte = std::vector<float>;

TEST(Breitenwerte, RangesSteppedOutSortedOnce) {
    const struct {
        const char* regel;
        Werte werte;
    } fälle[] = {
        {"300-500(50),600,700", {300, 350, 400, 450, 500, 600, 700}},
        {"700,300,500", {300, 500, 700}},
        {"500-600(50),600", {500, 550, 600}},
        {"300-500(100)", {300, 400, 500}},
        {"300-450(100)", {300, 400, 450}},
        {"300-520(50)", {300, 350, 400, 450, 500, 520}},
        {"300 - 400 (50); 800", {300, 350, 400, 800}},
        {"", {}},
    };
    for (const auto& f : fälle) {
        const Regelwerte r = ermittlebreitenwerte(f.regel);
        EXPECT_EQ(r.werte, f.werte) << f.regel;
        EXPECT_TRUE(r.meldungen.empty()) << f.regel;
    }
}

TEST(Breitenwerte, MoreThanHundredKeepTheSmallestWithMessage54) {
    const Regelwerte r = ermittlebreitenwerte("5000,100-1000000(1)");
    ASSERT_EQ(r.werte.size(), maxregelwerte);
    EXPECT_EQ(r.werte.front(), 100);
    EXPECT_EQ(r.werte.back(), 199);
    EXPECT_EQ(r.meldungen, (std::vector<Meldung>{{54}}));
}

TEST(Breitenwerte, AStepOfZeroGivesTheTwoEnds) {
    EXPECT_EQ(ermittlebreitenwerte("300-500(0)").werte, (Werte{300, 500}));
}

// The programs run in the desktop's locale, where a decimal comma would stop "2.5" at the point.
TEST(Breitenwerte, DecimalPointReadUnderACommaLocale) {
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(ermittlebreitenwerte("2.5-4(0.5),7.5").werte, (Werte{2.5, 3, 3.5, 4, 7.5}));
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST(Dickenwerte, MatchedAgainstThePlateList) {
    const std::vector<float> bleche{10, 12, 15, 20, 25};
    const struct {
        const char* regel;
        Werte werte;
        const char* unpassend;  // text of message 25, null for none
    } fälle[] = {
        {"12-20,30", {12, 15, 20}, "30,"},
        {"13-20", {15, 20}, "13-20,"},
        {"12-20", {12, 15, 20}, nullptr},
        {"15,12", {12, 15}, nullptr},
        {"12-20,30,33", {12, 15, 20}, "30,33,"},
        {"10-25,15", {10, 12, 15, 20, 25}, nullptr},
        {"12.0", {12}, nullptr},
        {"", {}, nullptr},
    };
    for (const auto& f : fälle) {
        const Regelwerte r = ermittledickenwerte(f.regel, bleche);
        EXPECT_EQ(r.werte, f.werte) << f.regel;
        if (f.unpassend) {
            EXPECT_EQ(r.meldungen, (std::vector<Meldung>{{25, f.unpassend}})) << f.regel;
        } else {
            EXPECT_TRUE(r.meldungen.empty()) << f.regel;
        }
    }
}

TEST(Dickenwerte, NoPlateList) {
    const Regelwerte r = ermittledickenwerte("12-20", std::nullopt);
    EXPECT_TRUE(r.werte.empty());
    EXPECT_EQ(r.meldungen, (std::vector<Meldung>{{25, "No Database"}}));
}

TEST(Dickenwerte, PlateListCopiedFromTheFactoryDefault) {
    const core::test::TempDir ordner;
    {
        std::ofstream grund(ordner.path() / "Blechdickengrunddaten", std::ios::binary);
        grund << "10,1\r\n\"S235JR,EN10025-2\",880,2500,12000\r\n"
                 "12,1\r\n\"S235JR,EN10025-2\",880,2500,12000\r\n\"16.12.2026\",\"Torvel\"\r\n";
    }
    EXPECT_EQ(leseblechdicken(ordner.path()), (std::optional<std::vector<float>>{{10, 12}}));
    EXPECT_TRUE(std::filesystem::exists(ordner.path() / "Blechdickendaten"));
    EXPECT_FALSE(leseblechdicken(ordner.path() / "fehlt").has_value());
}

TEST(Abhängigkeitsanweisungen, GroupedConditionalsFirst) {
    EXPECT_EQ(zerlegeabhängigkeitsregel(
                  "AS=BU-100-2*TS, IF(BU=>400)THEN TS=>8; TO=>TU-5, IF(BU=>600) THEN TS=>10"),
              (std::vector<std::string>{"IF(BU=>400)THENTS=>8", "IF(BU=>600)THENTS=>10",
                                        "AS=BU-100-2*TS", "TO=>TU-5"}));
    EXPECT_EQ(zerlegeabhängigkeitsregel("TO=TU,AS=BU-80,if(ts1=>8)then TO=>10"),
              (std::vector<std::string>{"IF(TS1=>8)THENTO=>10", "AS=BU-80"}));
    EXPECT_TRUE(zerlegeabhängigkeitsregel("").empty());
}

TEST(Abhängigkeitsanweisungen, AtMostTwenty) {
    std::string regel = "AS=BU-80";
    for (int i = 0; i < 30; ++i) regel += ",IF(BU=>" + std::to_string(100 + i) + ")THENTO=>8";
    EXPECT_EQ(zerlegeabhängigkeitsregel(regel).size(), maxanweisungen);
}

}  // namespace
}  // namespace torvel::rules
