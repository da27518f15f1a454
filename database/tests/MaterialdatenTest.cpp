// The shipped database folder: its material tables read, are in the order the editors
// keep, and refer to grades that exist.
#include <gtest/gtest.h>

#include <set>

#include "core/tests/TempDir.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "database/Tabellendatei.h"
#include "database/Werkstoffdaten.h"
#include "database/tests/Dateien.h"

namespace torvel::database {
namespace {

const std::filesystem::path material =
    std::filesystem::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/Material";

TEST(Materialdaten, SteelGradesAreSortedWithAscendingLimitsAndRewriteUnchanged) {
    const auto tabelle = leseWerkstoffdaten(material / "Werkstoffdaten");
    ASSERT_TRUE(tabelle);
    ASSERT_GE(tabelle->sorten.size(), 4u);
    ASSERT_TRUE(tabelle->nachsatz);
    for (std::size_t i = 0; i < tabelle->sorten.size(); ++i) {
        const Stahlsorte& sorte = tabelle->sorten[i];
        SCOPED_TRACE(sorte.name);
        if (i > 0) {
            EXPECT_TRUE(sortiertVor(tabelle->sorten[i - 1], sorte));
        }
        std::array<Festigkeitszeile, werkstoffzeilenMax> gitter{};
        ASSERT_LE(sorte.zeilen.size(), gitter.size());
        std::copy(sorte.zeilen.begin(), sorte.zeilen.end(), gitter.begin());
        int n = 0;
        EXPECT_EQ(festigkeitszeilenVorbereiten(gitter, n), Zeilenbefund::gültig);
        EXPECT_TRUE(std::equal(sorte.zeilen.begin(), sorte.zeilen.end(), gitter.begin()));
        for (const Festigkeitszeile& zeile : sorte.zeilen)
            EXPECT_LT(zahlwert(zeile[2]), zahlwert(zeile[1]));
    }
    core::test::TempDir dir;
    ASSERT_TRUE(schreibeWerkstoffdaten(dir / "kopie", *tabelle));
    EXPECT_EQ(test::bytesOf(dir / "kopie"), test::bytesOf(material / "Werkstoffdaten"));
    EXPECT_EQ(test::bytesOf(material / "Werkstoffgrunddaten"),
              test::bytesOf(material / "Werkstoffdaten"));
}

TEST(Materialdaten, PlateOffersAscendAndReferToListedGrades) {
    const auto werkstoffe = leseWerkstoffdaten(material / "Werkstoffdaten");
    const auto bleche = leseBlechdickendaten(material / "Blechdickendaten");
    ASSERT_TRUE(werkstoffe && bleche);
    std::set<std::string> schlüssel;
    for (const Stahlsorte& sorte : werkstoffe->sorten)
        schlüssel.insert(stahlschlüssel(sorte.name, sorte.norm));
    float vorige = 0;
    for (const Blechdicke& dicke : bleche->dicken) {
        EXPECT_GT(dicke.dicke, vorige);
        vorige = dicke.dicke;
        for (const Blechangebot& angebot : dicke.angebote)
            EXPECT_TRUE(schlüssel.count(angebot.stahl)) << angebot.stahl;
    }
    core::test::TempDir dir;
    ASSERT_TRUE(schreibeBlechdickendaten(dir / "kopie", *bleche));
    EXPECT_EQ(test::bytesOf(dir / "kopie"), test::bytesOf(material / "Blechdickendaten"));
}

TEST(Materialdaten, StiffenersStandInCostOrderWithTheirDisplayTexts) {
    const auto tabelle = leseSteifendaten(material / "Steifendaten");
    ASSERT_TRUE(tabelle);
    ASSERT_FALSE(tabelle->steifen.empty());
    int32_t vorher = 0;
    for (const Steife& s : tabelle->steifen) {
        EXPECT_EQ(s.anzeige, steifenanzeige(s.l1, s.l2, s.t, s.kosten));
        ASSERT_TRUE(steifenschlüssel(s.kosten));
        EXPECT_GE(*steifenschlüssel(s.kosten), vorher);
        vorher = *steifenschlüssel(s.kosten);
    }
}

}  // namespace
}  // namespace torvel::database
