#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "database/Blechdickendaten.h"
#include "database/Werkstoffdaten.h"
#include "database/tests/Werkstoffproben.h"
#include "project/files/Optimierungsregeln.h"
#include "project/files/Werkstoffwerte.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

TEST(Wertelisten, WidthRulesSteppedOutAscending) {
    const struct {
        const char* regel;
        std::vector<float> werte;
    } fälle[] = {
        {"300-500(50),600,700", {300, 350, 400, 450, 500, 600, 700}},
        {"300-500(50)", {300, 350, 400, 450, 500}},
        {"300-520(50)", {300, 350, 400, 450, 500, 520}},
        {"500,300,300", {300, 500}},
        {"400", {400}},
    };
    for (const auto& f : fälle) {
        const Werteliste liste = breitenregelwerte(f.regel);
        EXPECT_TRUE(liste.ok) << f.regel;
        EXPECT_EQ(liste.werte, f.werte) << f.regel;
        EXPECT_TRUE(liste.meldungen.empty()) << f.regel;
    }
}

TEST(Wertelisten, WidthListBeyondHundredKeepsHundredAndAStepOfZeroIsRefused) {
    const Werteliste lang = breitenregelwerte("1-200(1)");
    EXPECT_TRUE(lang.ok);
    ASSERT_EQ(lang.werte.size(), 100u);
    EXPECT_EQ(lang.werte.back(), 100.0f);
    EXPECT_EQ(lang.meldungen, (std::vector<Meldung>{{154}}));

    const Werteliste null = breitenregelwerte("300-500(0),600");
    EXPECT_FALSE(null.ok);
    EXPECT_EQ(null.meldungen, (std::vector<Meldung>{{118, "300-500(0)"}}));
}

TEST(Wertelisten, ThicknessRulesTakeThePlatesOfTheList) {
    float kleinste = 500, größte = 0;
    const Werteliste alle =
        dickenregelwerte("12-20,30", std::vector<float>{10, 12, 15, 20, 25, 30}, kleinste, größte);
    EXPECT_TRUE(alle.ok);
    EXPECT_EQ(alle.werte, (std::vector<float>{12, 15, 20, 30}));
    EXPECT_TRUE(alle.meldungen.empty());
    EXPECT_EQ(kleinste, 12.0f);
    EXPECT_EQ(größte, 30.0f);

    const Werteliste lücke =
        dickenregelwerte("12-20,30", std::vector<float>{10, 15, 20, 30}, kleinste, größte);
    EXPECT_EQ(lücke.werte, (std::vector<float>{15, 20, 30}));
    EXPECT_EQ(lücke.meldungen, (std::vector<Meldung>{{125, "12-20,"}}));

    const Werteliste ohne = dickenregelwerte("8", std::nullopt, kleinste, größte);
    EXPECT_EQ(ohne.meldungen, (std::vector<Meldung>{{125, "No Database"}}));
}

TEST(Wertelisten, ThicknessListBeyondHundredPlatesIsRefused) {
    std::vector<float> bleche;
    for (int t = 1; t <= 120; ++t) bleche.push_back(static_cast<float>(t));
    float kleinste = 500, größte = 0;
    const Werteliste liste = dickenregelwerte("1-120", bleche, kleinste, größte);
    EXPECT_FALSE(liste.ok);
    EXPECT_EQ(liste.meldungen.back(), (Meldung{327, "1-120"}));
    EXPECT_EQ(größte, 0.0f);
}

// Grade with fu 360 in every band, so a reader that takes fu for fy shows at once.
database::Werkstofftabelle stahlS235(std::vector<database::Festigkeitszeile> zeilen = {
                                         {"16", "360", "235"},
                                         {"40", "360", "225"},
                                         {"63", "360", "215"}}) {
    database::Werkstofftabelle t;
    t.sorten.push_back({"S235J2", "EN 10025-2", {{"16", "340", "999"}}});
    t.sorten.push_back({"S235JR", "EN 10025-2", std::move(zeilen)});
    return t;
}

constexpr const char* s235 = "S235JR,EN10025-2";

database::Blechdicke platte(float dicke, std::vector<database::Blechangebot> angebote) {
    return {dicke, "", std::move(angebote)};
}

TEST(Werkstoffwerte, EachPlateTakesTheBandThatHoldsItWithFy) {
    database::Blechtabelle bleche;
    bleche.dicken = {platte(10, {{s235, 1.0f, 0, 0}}), platte(16, {{s235, 1.1f, 0, 0}}),
                     platte(20, {{s235, 1.2f, 0, 0}}), platte(40, {{s235, 1.3f, 0, 0}})};
    std::vector<Stahlwerte> stähle;
    EXPECT_FALSE(werkstoffwertespeichern(stahlS235(), bleche, {s235}, 10, 40, stähle));
    ASSERT_EQ(stähle.size(), 1u);
    // A band change takes the plate's own cost, else the steel's first cost.
    EXPECT_EQ(stähle[0].zeilen,
              (std::vector<Werkstoffzeile>{
                  {10, 235, 0, 1.0f}, {16, 225, 0, 1.1f}, {20, 225, 0, 1.0f}, {40, 215, 0, 1.3f}}));
}

// A plate list priced per tonne (880 for S235JR, 940 for S355J2): each cost factor is the
// plate's price over the list's lowest, 880, so the optimisers weigh in tonnes of the cheapest
// steel: 1 and 940 / 880 = 1.0681819; the dearer S355 plate of the list, 1000, 1.1363636.
TEST(Werkstoffwerte, CostFactorsArePricesOverTheListsLowest) {
    database::Blechtabelle bleche;
    const std::string s355 = "S355J2,EN10025-2";
    bleche.dicken = {platte(10, {{s235, 880, 0, 0}, {s355, 940, 0, 0}}),
                     platte(20, {{s235, 880, 0, 0}, {s355, 1000, 0, 0}})};
    database::Werkstofftabelle werkstoffe = stahlS235();
    werkstoffe.sorten.push_back(
        {"S355J2", "EN 10025-2", {{"16", "470", "355"}, {"40", "470", "345"}}});
    std::vector<Stahlwerte> stähle;
    EXPECT_FALSE(werkstoffwertespeichern(werkstoffe, bleche, {s235, s355}, 10, 20, stähle));
    ASSERT_EQ(stähle.size(), 2u);
    EXPECT_EQ(stähle[0].zeilen,
              (std::vector<Werkstoffzeile>{{10, 235, 0, 1.0f}, {20, 225, 0, 1.0f}}));
    EXPECT_EQ(stähle[1].zeilen, (std::vector<Werkstoffzeile>{{10, 355, 0, 940.0f / 880.0f},
                                                             {20, 345, 0, 1000.0f / 880.0f}}));
}

TEST(Werkstoffwerte, WidthLimitAndPlatesWithoutTheSteel) {
    database::Blechtabelle bleche;
    bleche.dicken = {platte(8, {}), platte(10, {{s235, 1.0f, 0, 0}}),
                     platte(12, {{"S355J2,EN10025-2", 1.4f, 0, 0}}),
                     platte(20, {{s235, 1.2f, 2500, 0}}), platte(25, {{s235, 1.2f, 0, 0}})};
    std::vector<Stahlwerte> stähle;
    EXPECT_FALSE(
        werkstoffwertespeichern(stahlS235(), bleche, {s235, "S460M,EN10025-4"}, 10, 20, stähle));
    ASSERT_EQ(stähle.size(), 2u);
    EXPECT_EQ(
        stähle[0].zeilen,
        (std::vector<Werkstoffzeile>{
            {10, 235, 0, 1.0f}, {12, 235, 0, 1.0f}, {20, 225, 2500, 1.2f}, {20, 225, 0, 1.0f}}));
    EXPECT_TRUE(stähle[1].zeilen.empty());  // no grade of that name
}

TEST(Werkstoffwerte, RefusalsNameSteelAndThickness) {
    database::Blechtabelle bleche;
    bleche.dicken = {platte(40, {{s235, 1.0f, 0, 0}}), platte(63, {{s235, 1.0f, 0, 0}})};
    std::vector<Stahlwerte> stähle;
    EXPECT_EQ(werkstoffwertespeichern(stahlS235(), bleche, {s235}, 40, 63, stähle),
              (Meldung{322, std::string(s235) + " 63"}));

    database::Blechtabelle ohnekosten;
    ohnekosten.dicken = {platte(10, {{s235, 0, 0, 0}})};
    stähle.clear();
    EXPECT_EQ(werkstoffwertespeichern(stahlS235(), ohnekosten, {s235}, 10, 10, stähle),
              (Meldung{321, s235}));
}

TEST(Werkstoffwerte, LookupsOfTheProfileSteel) {
    const database::Werkstofftabelle stähle =
        stahlS235({{"16", "360", "235"}, {"40", "360", "225"}});
    float fy = -1;
    EXPECT_TRUE(streckgrenzesuchen(stähle, "S235JR, EN 10025-2", 16, fy));
    EXPECT_EQ(fy, 235.0f);
    EXPECT_TRUE(streckgrenzesuchen(stähle, s235, 17, fy));
    EXPECT_EQ(fy, 225.0f);
    EXPECT_TRUE(streckgrenzesuchen(stähle, s235, 80, fy));
    EXPECT_EQ(fy, 225.0f);
    fy = -1;
    EXPECT_FALSE(streckgrenzesuchen(stähle, "S690Q,EN10025-6", 16, fy));
    EXPECT_EQ(fy, -1.0f);

    database::Blechtabelle bleche;
    bleche.dicken = {platte(10, {{s235, 1.0f, 0, 0}}), platte(12, {{s235, 1.2f, 0, 0}})};
    float faktor = 0;
    EXPECT_TRUE(blechwertsuchen(bleche, s235, 12, faktor));
    EXPECT_EQ(faktor, 1.2f);
    faktor = 7;
    EXPECT_FALSE(blechwertsuchen(bleche, s235, 14, faktor));
    EXPECT_EQ(faktor, 7.0f);
}

TEST(Werkstoffwerte, ProofLookUpInTheShippedTable) {
    const fs::path tabelle =
        fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "Material" / "Werkstoffdaten";
    struct Fall {
        const char* stahl;
        float t, fy;
    };
    // fy, the third value of a row: 16 mm and below, up to 40, and beyond the last band.
    for (const Fall& f :
         {Fall{"S235JR , EN 10025-2", 12, 235}, Fall{"S235JR,EN10025-2", 20, 225},
          Fall{"S235JR , EN 10025-2", 200, 195}, Fall{"S355J2 , EN 10025-2", 16, 355},
          Fall{"S355J2 , EN 10025-2", 16.5f, 345}}) {
        float fy = -1;
        EXPECT_TRUE(werkstoffwertsuchen(tabelle, f.stahl, f.t, fy)) << f.stahl;
        EXPECT_EQ(fy, f.fy) << f.stahl << " " << f.t;
    }
    float fy = 123;
    EXPECT_FALSE(werkstoffwertsuchen(tabelle, "S690QL , EN 10025-6", 10, fy));
    EXPECT_FALSE(
        werkstoffwertsuchen(tabelle.parent_path() / "fehlt", "S235JR , EN 10025-2", 10, fy));
    EXPECT_EQ(fy, 123.0f);

    // A table that ends inside a grade: the grades before it are still found.
    core::test::TempDir ordner;
    const fs::path kurz = ordner.path() / "Werkstoffdaten";
    test::schreibe(kurz,
                   "\"S235JR\",\"EN 10025-2\",1\r\n\"16\",\"360\",\"235\"\r\n"
                   "\"S355J2\",\"EN 10025-2\",3\r\n\"16\",\"470\",\"355\"\r\n");
    EXPECT_TRUE(werkstoffwertsuchen(kurz, "S235JR EN 10025-2", 10, fy));
    EXPECT_EQ(fy, 235.0f);
    EXPECT_FALSE(werkstoffwertsuchen(kurz, "S355J2 EN 10025-2", 10, fy));
    EXPECT_EQ(fy, 235.0f);
}

// The proof look-up finds the grades the table reads line by line up to its first damage:
// fy of A at 20 mm, of B at 10 mm; fy stays where the grade is not found.
TEST(Werkstoffwerte, ProofLookUpInWholeCutAndDamagedFiles) {
    const std::map<std::string, float> fy{{database::test::sorteA, 225},
                                          {database::test::sorteB, 355}};
    const std::map<std::string, float> dicke{{database::test::sorteA, 20},
                                             {database::test::sorteB, 10}};
    core::test::TempDir ordner;
    const fs::path tabelle = ordner.path() / "Werkstoffdaten";
    for (const database::test::Werkstoffprobe& f : database::test::werkstoffproben()) {
        SCOPED_TRACE(f.fall);
        test::schreibe(tabelle, f.inhalt);
        for (const auto& [sorte, erwartet] : fy) {
            const bool gelesen = std::count(f.zeilenweise.begin(), f.zeilenweise.end(), sorte) > 0;
            float wert = -1;
            EXPECT_EQ(werkstoffwertsuchen(tabelle, sorte + " , " + database::test::werkstoffnorm,
                                          dicke.at(sorte), wert),
                      gelesen)
                << sorte;
            EXPECT_EQ(wert, gelesen ? erwartet : -1) << sorte;
        }
    }
}

TEST(Werkstoffwerte, FileLinesAndStiffenerBlock) {
    core::test::TempDir ordner;
    const fs::path datei = ordner.path() / "regelWstwerte15.dat";
    ASSERT_TRUE(schreibeWerkstoffwerte(
        datei, {{{s235, {{10, 235, 0, 1.0f}, {20, 225, 2500, 1.25f}}}}, {{"X", {}}}}));
    EXPECT_EQ(test::lies(datei), "10,235,0,1\r\n20,225,2500,1.25\r\n");

    const fs::path block = ordner.path() / "steifen";
    {
        core::SeqWriter w(block);
        steifenlistenspeichern(w,
                               {{1, 66.0f, {"100*80*8  (1)", "60*60*6  (2)"}, {12, 14}},
                                {5, std::nullopt, {"40*40*4  (1)"}, {3}}},
                               20000);
        ASSERT_TRUE(w.close());
    }
    // Costs in tonnes, as the plates count: 12 kg/m · 20000 mm / 10⁶ = 0.24, 14 · 0.02 = 0.28,
    // 3 · 0.02 = 0.06.
    EXPECT_EQ(test::lies(block),
              " 2 \r\n1\r\n66\r\n1\r\n2\r\n5\r\n50\r\n3\r\n1\r\n 12 \r\n"
              "100\r\n80\r\n8\r\n0.24\r\n60\r\n60\r\n6\r\n0.28\r\n"
              "40\r\n40\r\n4\r\n0.06\r\n");
}

}  // namespace
}  // namespace torvel::project
