#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

// The shipped record with its third line (the position) replaced.
std::string mitLage(const std::string& lage) {
    std::string text = test::bytesOf(test::datenbankdatei("HKopftr/HK HEB 240"));
    std::size_t anfang = 0;
    for (int i = 0; i < 2; ++i) anfang = text.find("\r\n", anfang) + 2;
    return text.replace(anfang, text.find("\r\n", anfang) - anfang, lage);
}

TEST(Kopftrsaetze, PositionOutsideItsRangeIsDamageNotAnotherPosition) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "HK";
    const struct {
        const char* lage;
        std::optional<int16_t> gelesen;
    } fälle[] = {{"0", 0},
                 {"65536", std::nullopt},
                 {"65538", std::nullopt},
                 {"-65536", std::nullopt},
                 {"4", std::nullopt},
                 {"1e30", std::nullopt}};
    for (const auto& fall : fälle) {
        test::writeBytes(datei, mitLage(fall.lage));
        const auto k = leseHängekopftr(datei);
        EXPECT_EQ(k ? std::optional<int16_t>(k->lage) : std::nullopt, fall.gelesen) << fall.lage;
    }
}

TEST(Kopftrsaetze, ProfileSizeBeyondTheTableRangeFindsNoRow) {
    const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    ASSERT_TRUE(profilsuchen(texte, "HEB", "240"));
    EXPECT_FALSE(profilsuchen(texte, "HEB", "1e30"));
    EXPECT_FALSE(profilsuchen(texte, "HEB", "-1e30"));
}

// Every shipped record reads; a damaged copy is read or refused, never taken with a
// position outside the grid layouts.
TEST(Kopftrsaetze, DamagedCopiesOfTheShippedRecordsReadOrAreRefused) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "K";
    ASSERT_TRUE(leseKastenkopftr(test::datenbankdatei("Kopftr/KT 300x200")));
    test::mutationen(test::datenbankdatei("Kopftr/KT 300x200"), datei, 1000,
                     [&](const std::string&) { leseKastenkopftr(datei); });
    ASSERT_TRUE(leseHprofkopftr(test::datenbankdatei("HProfKopftr/HP HEB 300")));
    test::mutationen(test::datenbankdatei("HProfKopftr/HP HEB 300"), datei, 1000,
                     [&](const std::string&) { leseHprofkopftr(datei); });
    for (const char* name : {"HKopftr/HK HEB 240", "HKopftr/HK U 180"}) {
        ASSERT_TRUE(leseHängekopftr(test::datenbankdatei(name))) << name;
        test::mutationen(test::datenbankdatei(name), datei, 1000, [&](const std::string&) {
            if (const auto k = leseHängekopftr(datei)) {
                EXPECT_GE(k->lage, 0);
                EXPECT_LE(k->lage, 3);
                EXPECT_EQ(k->abmessung.size(), static_cast<std::size_t>(hängespalten(k->lage)));
            }
        });
    }
}

}  // namespace
}  // namespace torvel::database
