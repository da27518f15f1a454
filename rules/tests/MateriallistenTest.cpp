#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "core/tests/TempDir.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "rules/Materiallisten.h"
#include "rules/Querschnittsformen.h"
#include "rules/tests/Dateizeilen.h"

namespace torvel::rules {
namespace {

using test::schreibezeilen;
using test::zeilen;

TEST(Materiallisten, MaterialsOnceInOrderOfFirstAppearance) {
    database::Blechtabelle t;
    t.dicken.push_back({10, "10", {{"S235JR", 880, 0, 0}, {"S355J2", 940, 0, 0}}});
    t.dicken.push_back(
        {12, "12", {{"S355J2", 940, 0, 0}, {"S460N", 0, 0, 0}, {"S275JR", 900, 0, 0}}});
    EXPECT_EQ(werkstoffnamen(t), (std::vector<std::string>{"S235JR", "S355J2", "S275JR"}));
}

TEST(Materiallisten, StiffenerEntriesAndRanks) {
    database::Steifentabelle t;
    t.steifen.push_back({"60 ", "60", " 6", "2.8", ""});
    EXPECT_EQ(steifeneinträge(t), std::vector<std::string>{"60*60*6"});

    std::vector<Steifeneintrag> liste{{"40*40*4", false}, {"50*50*5", false}, {"60*60*6", true}};
    steifennummerieren(liste);
    liste[0].angekreuzt = true;
    steifennummerieren(liste);
    EXPECT_EQ(liste[0].text, "40*40*4  (1)");
    EXPECT_EQ(liste[2].text, "60*60*6  (2)");
    liste[0].angekreuzt = false;
    steifennummerieren(liste);
    EXPECT_EQ(liste[0].text, "40*40*4");
    EXPECT_EQ(liste[2].text, "60*60*6  (1)");
    EXPECT_EQ(steifenprofil("60*60*6  (12)"), "60*60*6");
}

TEST(Querschnittsformen, FamiliesAndBands) {
    const struct {
        int16_t qtyp;
        bool et, zt, wk;
    } fälle[] = {{10, true, false, false},
                 {11, false, true, true},
                 {115, false, true, true},
                 {35, false, true, false},
                 {150, false, false, true},
                 {215, false, false, true},
                 {50, false, false, false},
                 {230, false, false, false},
                 // The ends of each family's bands.
                 {0, true, false, false},
                 {9, true, false, false},
                 {29, false, true, true},
                 {30, false, true, false},
                 {49, false, true, false},
                 {110, false, false, false},
                 {111, false, true, true},
                 {119, false, true, true},
                 {120, false, false, true},
                 {200, false, false, true},
                 {220, false, false, true},
                 {229, false, false, true}};
    for (const auto& f : fälle) {
        EXPECT_EQ(angeboten(Familie::Eintr, f.qtyp), f.et) << f.qtyp;
        EXPECT_EQ(angeboten(Familie::Zweitr, f.qtyp), f.zt) << f.qtyp;
        EXPECT_EQ(angeboten(Familie::Wkatz, f.qtyp), f.wk) << f.qtyp;
    }
    const auto st = [](std::initializer_list<int> n) {
        Steifenbelegung b{};
        for (int i : n) b[i] = true;
        return b;
    };
    EXPECT_EQ(steifenInGebrauch(3), st({1, 5}));
    EXPECT_EQ(steifenInGebrauch(4), st({1, 3}));
    EXPECT_EQ(steifenInGebrauch(115), st({1, 2, 3, 4}));
    EXPECT_EQ(steifenInGebrauch(35), st({1, 3}));
    EXPECT_EQ(steifenInGebrauch(225), st({1, 2, 3, 4}));
    EXPECT_EQ(steifenInGebrauch(16), st({1, 5}));
    EXPECT_EQ(steifenInGebrauch(18), st({1, 2, 3, 5}));
    EXPECT_EQ(letztewstliste(3), 1);
    EXPECT_EQ(letztewstliste(115), 4);
    EXPECT_EQ(letztewstliste(35), 2);
    EXPECT_EQ(letztewstliste(15), 3);
    EXPECT_EQ(letztewstliste(215), 3);
    EXPECT_EQ(letztewstliste(225), 4);
    EXPECT_EQ(vorgabeabhängigkeitsregel(35), "AS=BO-50-2*TS");
    EXPECT_EQ(vorgabeabhängigkeitsregel(45), "AS=BU-50-2*TS1");
    EXPECT_EQ(vorgabeabhängigkeitsregel(15), "AS=BU-80");
    EXPECT_EQ(vorgabeabhängigkeitsregel(3), "AS=BU-100-2*TS");
    EXPECT_EQ(vorgabeabhängigkeitsregel(215), "AS=BU-50-TS2");
    // At the ends of the bands.
    for (const auto& [qtyp, liste] : {std::pair{10, 2},
                                      {29, 3},
                                      {30, 2},
                                      {201, 3},
                                      {219, 3},
                                      {220, 2},
                                      {221, 4},
                                      {229, 4},
                                      {230, 2}})
        EXPECT_EQ(letztewstliste(qtyp), liste) << qtyp;
    for (const auto& [qtyp, regel] : {std::pair{30, "AS=BU-50-2*TS1"},
                                      {31, "AS=BO-50-2*TS"},
                                      {39, "AS=BO-50-2*TS"},
                                      {40, "AS=BU-50-2*TS1"},
                                      {200, "AS=BU-50-2*TS1"},
                                      {201, "AS=BU-50-TS2"},
                                      {9, "AS=BU-100-2*TS"},
                                      {10, "AS=BU-50-2*TS1"},
                                      {119, "AS=BU-80"}})
        EXPECT_EQ(vorgabeabhängigkeitsregel(qtyp), regel) << qtyp;
}

}  // namespace
}  // namespace torvel::rules
