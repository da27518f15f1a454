#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/tests/TempDir.h"
#include "database/Tabellendatei.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Satztabelle.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

using test::zeilen;

class SatztabelleTest : public ::testing::Test {
  protected:
    core::test::TempDir ordner;
    fs::path datei = ordner.path() / "Tabelle";
};

TEST_F(SatztabelleTest, LinesAreReadByTheListInputRules) {
    const struct {
        const char* zeile;
        const char* wert;
    } fälle[] = {{" 2", "2"},          {"", ""},
                 {"12.5", "12.5"},     {"a,b", "a"},
                 {"\"x, y\"", "x, y"}, {"Meier?? Anna", "Meier?? Anna"}};
    for (const auto& fall : fälle) EXPECT_EQ(zeilenwert(fall.zeile), fall.wert) << fall.zeile;
    EXPECT_EQ(ganzzahl(" 2"), 2);
    EXPECT_EQ(ganzzahl(""), 0);
    EXPECT_EQ(ganzzahl("2.5"), 3);
    // Beyond any whole number: no code, never the wrapped 2 of 2^32 + 2.
    EXPECT_EQ(ganzzahl("4294967298"), -1);
    EXPECT_EQ(ganzzahl("-3e15"), -1);
    EXPECT_EQ(kennlinienzeile(0), " 0");
}

TEST_F(SatztabelleTest, NamesAndRecordsInFileOrderWithDuplicatesUpToADamagedRecord) {
    test::writeBytes(datei, zeilen({"B??1", "x", "1", "A", "y", "2", "B??1", "z", "3", "C", "w"}));
    EXPECT_EQ(satznamen(datei, 3), (std::vector<std::string>{"B,1", "A", "B,1"}));
    // The first record of a name; the record cut short is damage and not given.
    EXPECT_EQ(satzlesen(datei, 3, "B,1"), (std::vector<std::string>{"B??1", "x", "1"}));
    EXPECT_FALSE(satzlesen(datei, 3, "C"));
    EXPECT_EQ(satzschaden(datei, 3), (Tabellenschaden{datei, 4}));
    EXPECT_FALSE(satzlesen(datei, 3, "B??1"));
    EXPECT_FALSE(satzlesen(ordner.path() / "fehlt", 3, "A"));
    EXPECT_TRUE(satznamen(ordner.path() / "fehlt", 3).empty());
    EXPECT_FALSE(satzschaden(ordner.path() / "fehlt", 3));
}

TEST_F(SatztabelleTest, RewriteDropsEveryRecordOfTheNameAndAppends) {
    test::writeBytes(datei, zeilen({"B", "x", "1", "A", "y", "2", "B", "z", "3", "C", "w", ""}));
    const std::vector<std::string> neu{"B", "neu", " 7"};
    ASSERT_TRUE(satztabelleschreiben(datei, 3, std::string("B"), &neu));
    EXPECT_EQ(test::bytesOf(datei), zeilen({"A", "y", "2", "C", "w", "", "B", "neu", " 7"}));
    // A delete only drops; a new record only appends.
    ASSERT_TRUE(satztabelleschreiben(datei, 3, std::string("A"), nullptr));
    const std::vector<std::string> d{"D", "", ""};
    ASSERT_TRUE(satztabelleschreiben(datei, 3, std::nullopt, &d));
    EXPECT_EQ(satznamen(datei, 3), (std::vector<std::string>{"C", "B", "D"}));
    // No temporary file stays beside the table.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.path()), fs::directory_iterator()), 1);
    // A damaged table is never rewritten.
    const std::string kurz = zeilen({"A", "y", "2", "C", "w"});
    test::writeBytes(datei, kurz);
    EXPECT_FALSE(satztabelleschreiben(datei, 3, std::string("A"), &neu));
    EXPECT_EQ(test::bytesOf(datei), kurz);
}

TEST_F(SatztabelleTest, MissingTableIsCreatedAndAnUnreadableOneStaysAsItWas) {
    ASSERT_TRUE(satztabelleschreiben(datei, 2, std::nullopt, nullptr));
    EXPECT_EQ(test::bytesOf(datei), "");
    // A table that cannot be read is not replaced.
    const fs::path ordnerstatt = ordner.path() / "Ordner";
    fs::create_directory(ordnerstatt);
    const std::vector<std::string> neu{"X", "1"};
    EXPECT_FALSE(satztabelleschreiben(ordnerstatt, 2, std::nullopt, &neu));
    EXPECT_TRUE(fs::is_directory(ordnerstatt));
}

TEST(Antriebsdaten, MissingInputsInTheOrderOfTheMessage) {
    using Werte = std::array<std::string, 9>;
    const struct {
        bool kranfahrt;
        Werte werte;
        std::vector<int> fehlend;
    } fälle[] = {
        // Only the cost: every required input of a crane drive is missing.
        {true, {"", "", "", "", "", "", "", "", "9"}, {0, 1, 7, 2, 3, 4}},
        // A trolley drive needs neither mass, position nor emergency-stop force.
        {false, {"", "", "", "", "", "", "", "", ""}, {2, 3, 4}},
        // A force sum stands in for acceleration or deceleration.
        {true, {"500", "-250", "40", "0.3", "", "", "12", "30", ""}, {}},
        {false, {"", "", "20", "", "0.2", "8", "", "", ""}, {}},
        {true, {"500", "", "40", "", "0.3", "", "", "30", ""}, {1, 3}},
    };
    for (const auto& fall : fälle) {
        EXPECT_EQ(fehlendeAntriebsangaben(fall.kranfahrt, fall.werte), fall.fehlend);
    }
}

// The shipped tables: whole records of distinct names that the editors would save.
TEST(Antriebsdaten, ShippedDrivesAndBuffersPassTheEditorsChecks) {
    const fs::path material = fs::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/Material";
    const auto namenEindeutig = [](const std::vector<std::vector<std::string>>& sätze) {
        std::set<std::string> namen;
        for (const auto& satz : sätze) namen.insert(satz[0]);
        return namen.size() == sätze.size();
    };

    EXPECT_FALSE(satzschaden(material / "Antriebsdaten", antriebszeilen));
    EXPECT_FALSE(satzschaden(material / "Pufferdaten", pufferzeilen));
    const auto antriebe = satzwerte(material / "Antriebsdaten", antriebszeilen);
    ASSERT_TRUE(antriebe);
    ASSERT_GE(antriebe->size(), 4u);
    EXPECT_TRUE(namenEindeutig(*antriebe));
    std::set<std::string> fahrarten;
    for (const auto& s : *antriebe) {
        SCOPED_TRACE(s[0]);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(antriebszeilen));
        fahrarten.insert(s[antriebFahrart]);
        EXPECT_TRUE(s[antriebFahrart] == "0" || s[antriebFahrart] == "1");
        EXPECT_TRUE(s[antriebGetriebespiel] == "0" || s[antriebGetriebespiel] == "1");
        EXPECT_GE(ganzzahl(s[antriebMotorart]), 1);
        EXPECT_LE(ganzzahl(s[antriebMotorart]), 4);
        std::array<std::string, 9> werte;
        std::copy(s.begin() + antriebWerte, s.end(), werte.begin());
        EXPECT_TRUE(fehlendeAntriebsangaben(s[antriebFahrart] == "0", werte).empty());
        for (int i = 0; i < 9; ++i) {
            if (i != 1 && !werte[i].empty()) {
                EXPECT_GT(zahlwert(werte[i]), 0) << i;
            }
        }
    }
    EXPECT_EQ(fahrarten, (std::set<std::string>{"0", "1"}));

    const auto puffer = satzwerte(material / "Pufferdaten", pufferzeilen);
    ASSERT_TRUE(puffer);
    ASSERT_GE(puffer->size(), 3u);
    EXPECT_TRUE(namenEindeutig(*puffer));
    for (const auto& s : *puffer) {
        SCOPED_TRACE(s[0]);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(pufferzeilen));
        const int art = ganzzahl(s[pufferKennlinie]);
        ASSERT_TRUE(art >= 0 && art <= 2);
        for (int i = 0; i < 3; ++i) EXPECT_GT(zahlwert(s[pufferWerte + i]), 0) << i;
        const std::string& xi = s[pufferWerte + 2];
        if (art < 2) {
            EXPECT_EQ(xi, art == 0 ? "0.5" : "1.0");
        } else {
            EXPECT_GE(zahlwert(xi), 0.5);
            EXPECT_LE(zahlwert(xi), 1.0);
        }
    }
}

TEST_F(SatztabelleTest, DamagedCopiesOfTheShippedTablesReadWholeOrReportTheirDamage) {
    for (const auto& [name, zeilenJeSatz] :
         {std::pair{"Antriebsdaten", antriebszeilen}, std::pair{"Pufferdaten", pufferzeilen}}) {
        test::ganzOderBeschädigt(
            std::string("Material/") + name, datei, 2000,
            [&]() -> std::optional<test::Tabellenlesung> {
                const auto werte = satzwerte(datei, zeilenJeSatz);
                if (!werte) return std::nullopt;
                const auto schaden = satzschaden(datei, zeilenJeSatz);
                if (schaden) {
                    EXPECT_EQ(schaden->satz, static_cast<int>(werte->size()) + 1);
                }
                return test::Tabellenlesung{schaden,
                                            werte->size() * static_cast<std::size_t>(zeilenJeSatz)};
            });
    }
}

}  // namespace
}  // namespace torvel::database
