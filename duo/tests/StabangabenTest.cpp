/*
 * Checks the values taken from Endstab and Koppel against the same files taken apart by the test
 * itself. For each good or damaged copy, zahlen picks items by number and gives numbers or
 * nothing; from these the test forms what it expects, and endstabhälfte, koppel and endstabmaße
 * must agree when they read the copy from disk. Damage behind the last item a function needs must
 * not change its result. A second test pins missing files and two samples to plain numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/Feldwert.h"
#include "core/tests/TempDir.h"
#include "duo/files/Stabangaben.h"
#include "duo/tests/Stabdateifaelle.h"

namespace torvel::duo::bericht {
namespace {

namespace fs = std::filesystem;

// The items numbered (1-based, counted across lines) as numbers by the field rule; nothing
// when one of them is missing or unreadable.
std::optional<std::vector<float>> zahlen(const duo::test::Stabfall& f,
                                         std::initializer_list<std::size_t> nummern) {
    const std::vector<std::string> posten = f.posten(1);
    std::vector<float> werte;
    for (const std::size_t n : nummern) {
        const auto wert = posten.size() >= n ? core::fieldFloat(posten[n - 1]) : std::nullopt;
        if (!wert) return std::nullopt;
        werte.push_back(*wert);
    }
    return werte;
}

void schreiben(const fs::path& datei, const std::string& inhalt) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are written
    // before a reader opens the file. Binary mode keeps each \r\n as it is.
    std::ofstream(datei, std::ios::binary) << inhalt;
}

TEST(Stabangaben, ItemsTakenAsStoredUpToTheLastOneTaken) {
    core::test::TempDir ordner;
    const fs::path akt = ordner.path() / "akt";
    fs::create_directories(akt);
    constexpr float katzspur = 2000;
    for (const auto& [name, gut] : duo::test::stabbeispiele(ordner.path()))
        for (const duo::test::Stabfall& f : duo::test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            schreiben(akt / "Endstab", f.inhalt);
            schreiben(akt / "Koppel", f.inhalt);
            // The end strut's area is item 8.
            const auto A = zahlen(f, {8});
            EXPECT_EQ(endstabhälfte(akt, katzspur),
                      A ? (*A)[0] * katzspur * 7.85f / (2 * 1000000) : 0.0f);
            // The coupling's length and area, items 4 and 8: both or neither.
            const auto k = zahlen(f, {4, 8});
            const Koppelwerte kp = koppel(akt);
            EXPECT_EQ(kp.lk, k ? (*k)[0] : 0);
            EXPECT_EQ(kp.mk, k ? (*k)[1] * (*k)[0] * 7.85f / 1000000 : 0);
            // Height, width and area of the end strut, items 6, 7 and 8.
            const auto s = zahlen(f, {6, 7, 8});
            const auto m = endstabmaße(akt);
            ASSERT_EQ(m.has_value(), s.has_value());
            // Both sides are empty here, so there is nothing to compare.
            if (!m) continue;
            EXPECT_EQ(m->hs, (*s)[0]);
            EXPECT_EQ(m->bs, (*s)[1]);
            EXPECT_EQ(m->As, (*s)[2]);
        }
}

TEST(Stabangaben, SamplesAndMissingFiles) {
    core::test::TempDir ordner;
    EXPECT_EQ(endstabhälfte(ordner.path(), 2000), 0);
    EXPECT_EQ(koppel(ordner.path()).lk, 0);
    EXPECT_EQ(koppel(ordner.path()).mk, 0);
    EXPECT_FALSE(endstabmaße(ordner.path()));

    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
    // The lookup takes the names in any case.
    fs::copy_file(daten / "HängeZ" / "Endstab", ordner.path() / "ENDSTAB");
    fs::copy_file(daten / "Zweiträger8" / "Koppel", ordner.path() / "koppel");
    const auto m = endstabmaße(ordner.path());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->hs, 200);
    EXPECT_EQ(m->bs, 200);
    EXPECT_EQ(m->As, 7808.124f);
    // About 61.29 for the end strut; the coupling below gives 10224 · 1000 · 7.85 / 1e6, about
    // 80.26.
    EXPECT_FLOAT_EQ(endstabhälfte(ordner.path(), 2000), 7808.124f * 2000 * 7.85f / 2e6f);
    const Koppelwerte k = koppel(ordner.path());
    EXPECT_EQ(k.lk, 1000);
    EXPECT_FLOAT_EQ(k.mk, 10224 * 1000 * 7.85f / 1e6f);
}

}  // namespace
}  // namespace torvel::duo::bericht
