#include <gtest/gtest.h>

#include "rules/Ermuedung.h"

namespace torvel::rules {
namespace {

TEST(GammaMf, TableOfAccessAndHazard) {
    const struct {
        int zugang, gefährdung;
        const char* text;
    } fälle[] = {{0, 0, "1.15"}, {0, 1, "1.05"}, {0, 2, "1.0"},  {1, 0, "1.2"},  {1, 1, "1.1"},
                 {1, 2, "1.05"}, {2, 0, "1.25"}, {2, 1, "1.15"}, {-1, 0, "1.0"}, {3, 1, "1.0"}};
    for (const auto& f : fälle) {
        const std::optional<float> g = gammamf(f.zugang, f.gefährdung);
        ASSERT_TRUE(g);
        EXPECT_EQ(gammamftext(*g), f.text) << f.zugang << "/" << f.gefährdung;
    }
    EXPECT_FALSE(gammamf(2, 2));
}

TEST(SKlasse, ValueToClassOnTheBounds) {
    const struct {
        float sm;
        const char* klasse;
    } fälle[] = {{0.001f, "S02"}, {0.002f, "S02"}, {0.0021f, "S01"}, {0.063f, "S3"}, {0.064f, "S4"},
                 {0.25f, "S5"},   {2.0f, "S8"},    {2.5f, "S9"},     {8.0f, "S9"}};
    for (const auto& f : fälle) EXPECT_STREQ(sklassen()[sklasse(f.sm)], f.klasse) << f.sm;
}

TEST(SKlasse, ClassTextsOfBothSeries) {
    const struct {
        float sm;
        const char* s;
        const char* sc;
    } fälle[] = {{0.002f, "S02", "Sc0"}, {0.0021f, "S01", "Sc0"}, {0.008f, "S0", "Sc0"},
                 {0.0081f, "S1", "Sc1"}, {0.032f, "S2", "Sc2"},   {0.1f, "S4", "Sc4"},
                 {0.5f, "S6", "Sc6"},    {0.5001f, "S7", "Sc7"},  {2.0f, "S8", "Sc8"},
                 {2.001f, "S9", "Sc9"},  {-1.0f, "S02", "Sc0"}};
    for (const auto& f : fälle) {
        EXPECT_EQ(sklassentext(f.sm), f.s) << f.sm;
        EXPECT_EQ(scklassentext(f.sm), f.sc) << f.sm;
    }
    EXPECT_EQ(smtext("Sc7"), "1");
}

TEST(SKlasse, TypedValuesChecked) {
    EXPECT_EQ(prüfesm("0,0021").text, "0.0021");
    EXPECT_EQ(prüfesm("0,0021").klasse, 1);
    EXPECT_EQ(prüfesm("8.01").meldung, 2);
    EXPECT_FALSE(prüfesm("8.01").klasse);
    EXPECT_EQ(prüfesm("0").meldung, 12);
    EXPECT_EQ(prüfesm("-1").meldung, 12);
    EXPECT_EQ(prüfesm("0.1.2").meldung, 1);
    EXPECT_EQ(prüfesm("abc").meldung, 1);
    // Finite as a double, not as a single real: no number, not a value too large to mend.
    EXPECT_EQ(prüfesm("1e39").meldung, 1);
    EXPECT_EQ(prüfesm("-1e39").meldung, 1);
}

TEST(SKlasse, ClassToText) {
    const struct {
        const char* klasse;
        const char* text;
    } fälle[] = {{"S02", "0.002"}, {"S01", "0.004"}, {"S0", "0.008"}, {"S1", "0.016"},
                 {"S2", "0.032"},  {"S3", "0.063"},  {"S4", "0.125"}, {"S5", "0.25"},
                 {"S7", "1"},      {"S8", "2"},      {"S9", "4"}};
    for (const auto& f : fälle) EXPECT_EQ(smtext(f.klasse), f.text) << f.klasse;
    // Every class text falls into its own class.
    for (int k = 0; k < anzahlsklassen; ++k) {
        const Smprüfung p = prüfesm(smtext(sklassen()[k]));
        EXPECT_EQ(p.klasse, k) << sklassen()[k];
    }
}

TEST(Kerbfall, ShiftAlongTheCategorySeries) {
    EXPECT_EQ(kerbfallverschieben(71, 2), "90");
    EXPECT_EQ(kerbfallverschieben(71, -1), "63");
    EXPECT_EQ(kerbfallverschieben(71, 0), "71");
    EXPECT_EQ(kerbfallverschieben(30, 3), "30");
    EXPECT_EQ(kerbfallverschieben(25, -1), "0");
    EXPECT_EQ(kerbfallverschieben(25, -5), "0");
    EXPECT_EQ(kerbfallverschieben(315, 4), "355");
    EXPECT_EQ(detailwert("71: Stumpfnaht"), 71);
    EXPECT_EQ(detailwert("ohne Wert"), 0);
    EXPECT_EQ(bedingungsverschiebung("2NC: geprüft"), 2);
    EXPECT_EQ(bedingungsverschiebung("-1NC: ungeprüft"), -1);
    EXPECT_EQ(bedingungsverschiebung("keine"), 0);
}

TEST(Nahtkatalog, PicturesAndListsByWeld) {
    EXPECT_EQ(nahtkatalog(1).bilder, std::vector<int>{101});
    EXPECT_EQ(nahtkatalog(1).bedingungsliste, 102);
    EXPECT_EQ(nahtkatalog(3).bilder, (std::vector<int>{301, 303, 305, 307}));
    EXPECT_EQ(nahtkatalog(3).detailliste, 0);
    EXPECT_EQ(nahtkatalog(13).m, 5);
    EXPECT_TRUE(nahtkatalog(13).schub);
    EXPECT_EQ(nahtkatalog(21).m, 5);
    EXPECT_EQ(nahtkatalog(19).bedingungsliste, 0);
    EXPECT_TRUE(nahtkatalog(30).bilder.empty());
    EXPECT_EQ(nahtkatalog(30).detailliste, 3001);
    EXPECT_EQ(nahtkatalog(25).detailliste, 0);
    for (int naht = 1; naht <= 30; ++naht)
        for (int code : nahtkatalog(naht).bilder) EXPECT_GT(nahtbildgröße(code).breite, 0) << code;
    // The project programs' catalogue.
    const Katalogvariante alt{true, false}, neu{true, true};
    EXPECT_EQ(nahtkatalog(24, neu).bilder, std::vector<int>{101});
    EXPECT_EQ(nahtkatalog(21, alt).detailliste, 2101);
    EXPECT_EQ(nahtkatalog(22, neu).bilder, std::vector<int>{2201});
    EXPECT_EQ(nahtkatalog(22, neu).m, 5);
    EXPECT_TRUE(nahtkatalog(23, neu).bilder.empty());
    EXPECT_EQ(nahtkatalog(23, neu).detailliste, 0);
    EXPECT_FALSE(nahtangeboten(Familie::Eintr, 17));
    EXPECT_FALSE(nahtangeboten(Familie::Zweitr, 7));
    EXPECT_TRUE(nahtangeboten(Familie::Wkatz, 23));
    EXPECT_FALSE(nahtangeboten(Familie::Wkatz, 7));
}

}  // namespace
}  // namespace torvel::rules
