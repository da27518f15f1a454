#include <gtest/gtest.h>

#include <filesystem>

#include "database/anschluss/Anschlusspruefung.h"

namespace torvel::database {
namespace {

using Zeile = std::vector<std::string>;
using Einträge = std::vector<Prüfeintrag>;

// Kind "Seitl", one column, variant A with nut, M 20 in a height of 200:
// Lk = Tc + TI + 2 tw = 10 + 20 + 8.
Anschlusseingaben seitlich() {
    Anschlusseingaben e;
    e.löcher = Zeile{"60", "-60", "0"};
    e.maße = {"300", "200", "20", "22", "37", "30", "38", "10", "20", "4"};
    return e;
}

void setze(Anschlusseingaben& e, const std::string& name, const std::string& wert) {
    const int spalte = maßspalte(maßköpfe(e.art, e.zweiSpalten, e.variante), name);
    ASSERT_GE(spalte, 0) << name;
    e.maße[spalte] = wert;
}

Einträge nur(int16_t meldung) { return {{meldung, ""}}; }

TEST(AnschlussprüfungTest, ValidRowsAreSortedAscendingAndTheEdgeDistanceCounts) {
    Anschlusseingaben e = seitlich();
    EXPECT_TRUE(prüfeanschluss(e).gültig());
    EXPECT_EQ(*e.löcher, (Zeile{"-60", "0", "60"}));
    // 2 · 60 ≥ HS − M = 120: the outer bolts touch the edge.
    setze(e, "HS", "140");
    EXPECT_EQ(prüfeanschluss(e).einträge, nur(46));
    setze(e, "HS", "140.1");
    EXPECT_TRUE(prüfeanschluss(e).gültig());
    // Kind "Varb" has no height and no edge test.
    Anschlusseingaben v;
    v.art = Anschlussart::verbund;
    v.löcher = Zeile{"-60", "60"};
    v.maße = {"300", "20", "22", "37", "30", "38", "10", "20", "4"};
    EXPECT_TRUE(prüfeanschluss(v).gültig());
}

TEST(AnschlussprüfungTest, PitchOfTwoBoltDiametersAndEqualCoordinates) {
    struct Fall {
        Zeile löcher;
        Einträge erwartet;
    } fälle[] = {
        {{"0", "40"}, {}},               // exactly 2 M
        {{"0", "39.9"}, nur(45)},        // 2 M − 0.1
        {{"30", "-30", "30"}, nur(45)},  // equal coordinates, once
        {{"-80", "0", "39"}, nur(45)},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.löcher.front() + "/" + fall.löcher.back());
        Anschlusseingaben e = seitlich();
        e.löcher = fall.löcher;
        EXPECT_EQ(prüfeanschluss(e).einträge, fall.erwartet);
    }
    // With an earlier finding the pitch test catches equal coordinates (still 45).
    Anschlusseingaben e = seitlich();
    e.zweiSpalten = true;
    e.löcher = Zeile{"20", "20"};
    e.maße.insert(e.maße.begin() + 1, "250");
    EXPECT_EQ(prüfeanschluss(e).einträge, (Einträge{{52, " m"}, {45, ""}}));
}

TEST(AnschlussprüfungTest, SecondColumnIsSortedAndKeptApartFromTheFirst) {
    Anschlusseingaben e = seitlich();
    e.zweiSpalten = true;
    e.maße.insert(e.maße.begin() + 1, "250");
    e.löcher2 = Zeile{"25", "-25"};
    EXPECT_TRUE(prüfeanschluss(e).gültig());
    EXPECT_EQ(*e.löcher2, (Zeile{"-25", "25"}));
    // Columns closer than M give 66; exactly M passes.
    setze(e, "BLm", "280.5");
    EXPECT_EQ(prüfeanschluss(e).einträge, nur(66));
    setze(e, "BLm", "320");
    EXPECT_TRUE(prüfeanschluss(e).gültig());
    // A pitch finding in the first row skips the second row and the column test.
    e.löcher = Zeile{"0", "10"};
    e.löcher2 = Zeile{"5", "-5"};
    setze(e, "BLm", "300");
    EXPECT_EQ(prüfeanschluss(e).einträge, nur(45));
    EXPECT_EQ(*e.löcher2, (Zeile{"5", "-5"}));
}

TEST(AnschlussprüfungTest, ClampLengthOfPlatesWashersAndSpacers) {
    struct Fall {
        int16_t variante;
        bool gewinde;
        std::vector<std::pair<std::string, std::string>> maße;
        Einträge erwartet;
    } fälle[] = {
        // A: Lk = Tc + TI + 2 tw with nut, Tc + TI + tw with thread; ±0.01 passes.
        {varianteA, false, {{"Lk", "38.005"}}, {}},
        {varianteA, false, {{"Lk", "38.02"}}, nur(51)},
        {varianteA, true, {{"Lk", "34"}, {"L2", "30"}}, {}},
        {varianteA, true, {{"Lk", "38"}}, nur(59)},
        // C: Lk = Tc + LS + 2 tw.
        {varianteC, false, {{"LS", "40"}, {"Lk", "58"}, {"dS", "30"}}, {}},
        {varianteC, false, {{"LS", "40"}, {"Lk", "60"}, {"dS", "30"}}, nur(51)},
        // B: Lk must stay below Tc + TI + 2 tw + tS, and the plates thicker than tS.
        {varianteB, false, {{"Lk", "45"}, {"dS", "40"}, {"tS", "10"}}, {}},
        {varianteB, false, {{"Lk", "48"}, {"dS", "40"}, {"tS", "10"}}, nur(51)},
        {varianteB, true, {{"Lk", "40"}, {"dS", "40"}, {"tS", "30"}}, nur(59)},
        {varianteB,
         true,
         {{"Lk", "64"}, {"dS", "40"}, {"tS", "30"}},
         (Einträge{{51, ""}, {59, ""}})},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(std::to_string(fall.variante) + (fall.gewinde ? " thread " : " nut ") +
                     fall.maße.front().second);
        Anschlusseingaben e = seitlich();
        e.variante = fall.variante;
        e.gewinde = fall.gewinde;
        e.maße.resize(maßköpfe(e.art, false, e.variante).size(), "4");
        setze(e, "Tc", "10");
        setze(e, "tw", "4");
        if (fall.variante != varianteC) setze(e, "TI", "20");
        for (const auto& [name, wert] : fall.maße) setze(e, name, wert);
        EXPECT_EQ(prüfeanschluss(e).einträge, fall.erwartet);
    }
}

TEST(AnschlussprüfungTest, DiametersLengthsAndBoltSizes) {
    struct Fall {
        std::vector<std::pair<std::string, std::string>> maße;
        Einträge erwartet;
    } fälle[] = {
        {{{"dh", "20"}}, nur(55)},
        {{{"dh", "20.01"}}, {}},
        {{{"dw", "22"}}, nur(55)},
        {{{"L2", "38.5"}}, nur(60)},
        {{{"M", "21"}, {"dh", "23"}}, nur(49)},
        {{{"M", "20.5"}, {"dh", "23"}}, {}},
        {{{"M", "11"}, {"dh", "12"}}, nur(49)},
        {{{"M", "36"}, {"dh", "39"}, {"dw", "60"}, {"HS", "300"}}, (Einträge{{45, ""}})},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.maße.front().first + "=" + fall.maße.front().second);
        Anschlusseingaben e = seitlich();
        for (const auto& [name, wert] : fall.maße) setze(e, name, wert);
        EXPECT_EQ(prüfeanschluss(e).einträge, fall.erwartet);
    }
    // Variant B: the spacer must be wider than the hole.
    Anschlusseingaben b = seitlich();
    b.variante = varianteB;
    b.maße = {"300", "200", "20", "22", "37", "30", "45", "10", "20", "22", "10", "4"};
    EXPECT_EQ(prüfeanschluss(b).einträge, nur(55));
}

TEST(AnschlussprüfungTest, MissingAndZeroInputs) {
    // An empty dimension stops the check before anything else, rows unsorted.
    Anschlusseingaben e = seitlich();
    e.löcher = std::nullopt;
    setze(e, "dw", "");
    Prüfergebnis r = prüfeanschluss(e);
    EXPECT_TRUE(r.maßfehlt);
    EXPECT_TRUE(r.einträge.empty());
    e = seitlich();
    setze(e, "tw", "");
    EXPECT_TRUE(prüfeanschluss(e).maßfehlt);
    EXPECT_EQ(*e.löcher, (Zeile{"60", "-60", "0"}));

    // No first row, an empty coordinate of either row.
    e = seitlich();
    e.löcher = std::nullopt;
    EXPECT_EQ(prüfeanschluss(e).einträge, nur(52));
    e = seitlich();
    e.löcher = Zeile{"-60", "", "60"};
    EXPECT_EQ(prüfeanschluss(e).einträge.front(), (Prüfeintrag{52, " n"}));
    e = seitlich();
    e.zweiSpalten = true;
    e.maße.insert(e.maße.begin() + 1, "250");
    e.löcher2 = Zeile{"", "30"};
    EXPECT_EQ(prüfeanschluss(e).einträge.front(), (Prüfeintrag{52, " m"}));

    // "0": Tc is exempt with a thread, tw always.
    e = seitlich();
    setze(e, "Tc", "0");
    EXPECT_EQ(prüfeanschluss(e).einträge.front(), (Prüfeintrag{50, ""}));
    e.gewinde = true;
    setze(e, "Lk", "24");
    setze(e, "L2", "20");
    EXPECT_TRUE(prüfeanschluss(e).gültig());
    e = seitlich();
    setze(e, "tw", "0");
    setze(e, "Lk", "30");
    EXPECT_TRUE(prüfeanschluss(e).gültig());
}

TEST(AnschlussprüfungTest, SeveralFindingsComeTogetherInStepOrder) {
    Anschlusseingaben e = seitlich();
    setze(e, "HS", "100");
    setze(e, "Lk", "29");
    setze(e, "dh", "19");
    setze(e, "M", "21");
    EXPECT_EQ(prüfeanschluss(e).einträge,
              (Einträge{{46, ""}, {51, ""}, {55, ""}, {60, ""}, {49, ""}}));
}

TEST(AnschlussprüfungTest, ShippedRecordsReadWholeAndPassTheCheck) {
    const auto ordner =
        std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "Anschluss";
    int seitlich = 0, verbund = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        const Anschlusslesung l = leseAnschluss(eintrag.path());
        ASSERT_EQ(l.stand, Lesestand::vollständig);
        Anschlusseingaben e;
        e.art = l.satz.code.art();
        e.zweiSpalten = l.m > 0;
        e.variante = l.satz.code.variante;
        e.gewinde = l.satz.code.gewinde == 1;
        e.löcher = l.satz.löcher;
        if (l.m > 0) e.löcher2 = l.satz.löcher2;
        e.maße = l.satz.maße;
        EXPECT_EQ(e.maße.size(), maßköpfe(e.art, e.zweiSpalten, e.variante).size());
        EXPECT_TRUE(prüfeanschluss(e).gültig());
        EXPECT_EQ(e.löcher, l.satz.löcher);  // stored ascending
        (e.art == Anschlussart::seitlich ? seitlich : verbund) += 1;
    }
    EXPECT_GE(seitlich, 2);
    EXPECT_GE(verbund, 2);
}

}  // namespace
}  // namespace torvel::database
