#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "core/tests/FileModes.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "rules/Nahtdaten.h"
#include "rules/tests/Dateizeilen.h"

namespace torvel::rules {
namespace {

using test::schreibezeilen;
using test::zeilen;

Nahttabelle beispieltabelle() {
    Nahttabelle t{};
    t[1] = {0, 71, 3, 1.15f, 0, 0, 101, 3, 2};
    t[13] = {0, 80, 5, 1.05f, 1, 2, 1301, 1, 0};
    t[30] = {0, 36, 3, 1.0f, 2, 1, 0, 4, 0};
    return t;
}

TEST(Nahtdaten, LayoutOfTheFile) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    ASSERT_TRUE(schreibeNahtdaten(datei, "Meier, Hans", "16.12.2026", beispieltabelle(),
                                  {"0.063", "0,25", ""}));
    const std::vector<std::string> z = zeilen(datei);
    ASSERT_EQ(z.size(), 247u);
    EXPECT_EQ(z[0], "Meier?? Hans");
    EXPECT_EQ(z[1], "16.12.2026");
    EXPECT_EQ(z[2], " 30 ");
    EXPECT_EQ(z[3], " 8 ");
    // Row r, column c on line 4 + 8 (r - 1) + c.
    const auto zelle = [&](int r, int c) { return z[4 + 8 * (r - 1) + c - 1]; };
    EXPECT_EQ(zelle(1, 1), "71");
    EXPECT_EQ(zelle(1, 3), "1.15");
    EXPECT_EQ(zelle(1, 6), "101");
    EXPECT_EQ(zelle(13, 2), "5");
    EXPECT_EQ(zelle(13, 3), "1.05");
    EXPECT_EQ(zelle(30, 1), "36");
    EXPECT_EQ(zelle(2, 1), "0");
    EXPECT_EQ(z[244], "0.063");
    EXPECT_EQ(z[245], "0.25");
    EXPECT_EQ(z[246], "0");
}

TEST(Nahtdaten, ReadBackGivesTheSameValues) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    ASSERT_TRUE(schreibeNahtdaten(datei, "Meier, Hans", "16.12.2026", beispieltabelle(),
                                  {"0.063", "0.25", "4"}));
    Nahttabelle gelesen{};
    gelesen[5][1] = 99;  // a weld the file does not hold goes
    const std::optional<Nahtdatenlesung> lesung = leseNahtdaten(datei, gelesen);
    ASSERT_TRUE(lesung);
    EXPECT_EQ(lesung->kopf.bearbeiter, "Meier?? Hans");
    EXPECT_EQ(lesung->kopf.datum, "16.12.2026");
    EXPECT_EQ(gelesen, beispieltabelle());
    EXPECT_EQ(lesung->sm, (std::array<std::string, 3>{"0.063", "0.25", "4"}));
}

TEST(Nahtdaten, ShortAndOversizedFilesKeepWhatWasRead) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    ASSERT_TRUE(schreibeNahtdaten(datei, "A", "B", beispieltabelle(), {"1", "1", "1"}));
    std::vector<std::string> z = zeilen(datei);

    // Ends after the table: all cells, no sm values.
    schreibezeilen(datei, {z.begin(), z.begin() + 244});
    Nahttabelle t{};
    std::optional<Nahtdatenlesung> lesung = leseNahtdaten(datei, t);
    ASSERT_TRUE(lesung);
    EXPECT_EQ(t, beispieltabelle());
    EXPECT_FALSE(lesung->sm);

    // Ends within row 13: the cells behind stay as they were.
    schreibezeilen(datei, {z.begin(), z.begin() + 4 + 8 * 12 + 1});
    Nahttabelle teil{};
    teil[30][1] = 7;
    leseNahtdaten(datei, teil);
    EXPECT_EQ(teil[13][1], 80);
    EXPECT_EQ(teil[13][2], 0);
    EXPECT_EQ(teil[30][1], 7);

    // Nine columns: the first value outside the table ends the reading.
    z[3] = " 9 ";
    schreibezeilen(datei, z);
    Nahttabelle breit{};
    lesung = leseNahtdaten(datei, breit);
    EXPECT_EQ(breit[1], beispieltabelle()[1]);
    EXPECT_EQ(breit[13][1], 0);
    EXPECT_FALSE(lesung->sm);
}

// Counts and values are checked before they are converted: a number out of range ends the
// reading at its line, never wraps into a small one.
TEST(Nahtdaten, NumbersOutOfRangeAreDamage) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    ASSERT_TRUE(schreibeNahtdaten(datei, "A", "B", beispieltabelle(), {"1", "1", "1"}));
    const std::vector<std::string> gut = zeilen(datei);
    // Line 4 + 8 (r - 1) + c, counted from 1, holds row r, column c.
    const struct {
        int zeile;
        const char* wert;
        std::optional<int> schaden;
    } fälle[] = {
        {3, "65538", 3},   {3, "-32769", 3},  {4, "65544", 4},    {4, "1e30", 4},
        {5, "1e39", 5},    {7, "-1e300", 7},  {11, "65537", 11},  {114, "1E10", 114},
        {5, "3.4E38", {}}, {11, "32767", {}}, {12, "-32768", {}}, {13, "1301.5", {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.wert) + " in line " + std::to_string(f.zeile));
        std::vector<std::string> z = gut;
        z[f.zeile - 1] = f.wert;
        schreibezeilen(datei, z);
        Nahttabelle t{};
        t[30][8] = 9;
        const std::optional<Nahtdatenlesung> lesung = leseNahtdaten(datei, t);
        ASSERT_TRUE(lesung);
        EXPECT_EQ(lesung->beschädigteZeile, f.schaden);
        EXPECT_EQ(lesung->sm.has_value(), !f.schaden);
        // Nothing behind the damage is taken; a good file is read to its end.
        EXPECT_EQ(t[30][8], f.schaden ? 9 : 0);
        if (f.schaden && *f.schaden > 4) {
            const int r = (*f.schaden - 5) / 8 + 1, c = (*f.schaden - 5) % 8 + 1;
            EXPECT_EQ(t[r][c], 0) << "the damaged value is not stored";
        }
    }
}

// Damaged copies of the shipped tables: the reader never stores a value out of range, and
// takes the sm values only when it read the whole table without damage.
TEST(Nahtdaten, DamagedShippedFilesNeverGiveValuesOutOfRange) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    core::test::Mutator mutator(1618);
    for (const char* familie : {"RegelnET", "RegelnZT", "RegelnWK"}) {
        std::ifstream ein(std::filesystem::path(TORVEL_SOURCE_DIR) / "data/DATENBANK" / familie /
                              "Ermüdungsnahtdaten",
                          std::ios::binary);
        const std::string gut{std::istreambuf_iterator<char>(ein), {}};
        ASSERT_FALSE(gut.empty()) << familie;
        for (int n = 0; n < 700; ++n) {
            SCOPED_TRACE(std::string(familie) + " #" + std::to_string(n));
            schreibezeilen(datei, {mutator.mutate(gut)});
            Nahttabelle t{};
            const std::optional<Nahtdatenlesung> lesung = leseNahtdaten(datei, t);
            ASSERT_TRUE(lesung);
            if (lesung->beschädigteZeile) {
                ASSERT_FALSE(lesung->sm);
            }
            for (int r = 1; r <= nahtzeilen; ++r) {
                for (int c = 1; c <= nahtspalten; ++c) {
                    ASSERT_TRUE(std::isfinite(t[r][c])) << r << "," << c;
                    if (c >= 4) {
                        ASSERT_LE(std::fabs(t[r][c]), 32768.0f) << r << "," << c;
                    }
                }
            }
        }
    }
}

TEST(Nahtdaten, DecimalCommaReadAndMissingFile) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    std::vector<std::string> z{"X", "Y", " 30 ", " 8 ", "71", "3", "1,2"};
    z.resize(244, "0");
    z.insert(z.end(), {"0.002", "0.004", "0.008"});
    schreibezeilen(datei, z);
    Nahttabelle t{};
    ASSERT_TRUE(leseNahtdaten(datei, t));
    EXPECT_FLOAT_EQ(t[1][3], 1.2f);
    EXPECT_FALSE(leseNahtdaten(ordner.path() / "fehlt", t));
}

TEST(Nahtdaten, SignPositionOfTheProjectPrograms) {
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    Nahttabelle t{};
    t[2] = {0, 71, 3, 1.15f, 0.5f, -2, 201, 1, 0};
    ASSERT_TRUE(schreibeNahtdaten(datei, "A", "B", t, {"", "", ""}, true));
    const auto z = zeilen(datei);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 12, z.begin() + 17),
              (std::vector<std::string>{" 71", " 3", " 1.15", " .5", "-2"}));
    EXPECT_EQ(z[4], " 0");
    Nahttabelle zurück{};
    ASSERT_TRUE(leseNahtdaten(datei, zurück));
    EXPECT_EQ(zurück, t);
}

TEST(Nahtdaten, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    if (core::test::writesPastFileModes()) GTEST_SKIP() << core::test::pastFileModes;
    const core::test::TempDir ordner;
    const auto datei = nahtdatenpfad(ordner.path());
    ASSERT_TRUE(schreibeNahtdaten(datei, "alt", "B", beispieltabelle(), {"", "", ""}, true));
    const auto alt = zeilen(datei);
    std::filesystem::permissions(
        ordner.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool geschrieben = schreibeNahtdaten(datei, "neu", "B", {}, {"", "", ""}, true);
    std::filesystem::permissions(ordner.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(zeilen(datei), alt);
}

}  // namespace
}  // namespace torvel::rules
