#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "database/Blechdickendaten.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

using core::test::TempDir;
using test::bytesOf;
using test::writeBytes;

const std::string zehn =
    "10,2\r\n\"S235JR,EN10025-2\",900,2500,12000\r\n\"S355J2,EN10025-2\",960,3000,0\r\n";
const std::string zwanzig = "20,1\r\n\"S355J2,EN10025-2\",950.5,3000,12000\r\n";
const std::string nachsatz = "\"01.02.2026\",\"Anna\"\r\n";

TEST(Blechdickendaten, ReadsRecordsAndTrailerAndWritesThemBackByteForByte) {
    TempDir dir;
    writeBytes(dir / "Blechdickendaten", zehn + "12.5,0\r\n" + zwanzig + nachsatz);
    const auto tabelle = leseBlechdickendaten(dir / "Blechdickendaten");
    ASSERT_TRUE(tabelle);
    ASSERT_EQ(tabelle->dicken.size(), 3u);
    EXPECT_EQ(tabelle->dicken[1].dicke, 12.5f);
    EXPECT_TRUE(tabelle->dicken[1].angebote.empty());
    EXPECT_EQ(tabelle->dicken[0].angebote[1].stahl, "S355J2,EN10025-2");
    EXPECT_EQ(tabelle->dicken[2].angebote[0].kosten, 950.5f);
    ASSERT_TRUE(tabelle->nachsatz);
    EXPECT_EQ(tabelle->nachsatz->bearbeiter, "Anna");
    ASSERT_TRUE(schreibeBlechdickendaten(dir / "kopie", *tabelle));
    EXPECT_EQ(bytesOf(dir / "kopie"), zehn + "12.5,0\r\n" + zwanzig + nachsatz);
}

Blechdicke record(float t, std::vector<Blechangebot> angebote) {
    return Blechdicke{t, kurzzahl(t), std::move(angebote)};
}

TEST(Blechdickendaten, SaveReplacesInPlaceInsertsInOrderAndDeletes) {
    TempDir dir;
    const auto datei = dir / "Blechdickendaten";
    const Nachsatz neu{"16.12.2026", "Bea"};
    const std::string neuerNachsatz = "\"16.12.2026\",\"Bea\"\r\n";
    const std::string fünfzehn = "15,1\r\n\"S235JR,EN10025-2\",1,2,3\r\n";
    const Blechdicke t15 = record(15, {{"S235JR,EN10025-2", 1, 2, 3}});
    struct Fall {
        const char* was;
        std::string vorher;
        Dateimodus modus;
        Blechdicke dicke;
        std::string nachher;
    } fälle[] = {
        {"between", zehn + zwanzig + nachsatz, Dateimodus::speichern, t15,
         zehn + fünfzehn + zwanzig + neuerNachsatz},
        {"after the last, before the trailer", zehn + nachsatz, Dateimodus::speichern, t15,
         zehn + fünfzehn + neuerNachsatz},
        {"first record of an empty file", nachsatz, Dateimodus::speichern, t15,
         fünfzehn + neuerNachsatz},
        {"replaces in place", zehn + zwanzig + nachsatz, Dateimodus::speichern,
         record(10, {{"X,Y", 5, 0, 0}}), "10,1\r\n\"X,Y\",5,0,0\r\n" + zwanzig + neuerNachsatz},
        {"thickness 0 is not stored as new", zehn + nachsatz, Dateimodus::speichern,
         record(0, {{"X,Y", 5, 0, 0}}), zehn + neuerNachsatz},
        {"delete", zehn + zwanzig + nachsatz, Dateimodus::löschen, record(10, {}),
         zwanzig + neuerNachsatz},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        writeBytes(datei, fall.vorher);
        ASSERT_TRUE(blechdateischreiben(datei, fall.modus, fall.dicke, neu));
        EXPECT_EQ(bytesOf(datei), fall.nachher);
    }
}

TEST(Blechdickendaten, MissingFileIsCreatedWithTheRecord) {
    TempDir dir;
    ASSERT_TRUE(blechdateischreiben(dir / "Blechdickendaten", Dateimodus::speichern,
                                    record(8, {{"A,B", 1, 0, 0}}), Nachsatz{"d", "e"}));
    EXPECT_EQ(bytesOf(dir / "Blechdickendaten"), "8,1\r\n\"A,B\",1,0,0\r\n\"d\",\"e\"\r\n");
}

TEST(Blechliste, ThicknessIsPaddedSoTheEntriesLineUp) {
    EXPECT_EQ(blechlistentext(record(0, {})), std::string(11, ' ') + "0");
    EXPECT_EQ(blechlistentext(record(8, {})), std::string(11, ' ') + "8");
    EXPECT_EQ(blechlistentext(record(9.5f, {})), std::string(9, ' ') + "9.5");
    EXPECT_EQ(blechlistentext(record(12.5f, {})), std::string(9, ' ') + "12.5");
    EXPECT_EQ(blechlistentext(record(120, {})), std::string(7, ' ') + "120");
    EXPECT_EQ(blechlistentext(Blechdicke{-1, "-1.0", {}}), "-1.0");
}

Werkstofftabelle werkstoffe() {
    return Werkstofftabelle{{{"S235JR", "EN 10025-2", {}},
                             {"S235JR", "EN 10025-2", {}},
                             {"S355J2", "EN 10025-2", {}},
                             {"S460N", "EN 10025-3", {}}},
                            std::nullopt,
                            std::nullopt};
}

TEST(Blechgitter, OneRowPerGradeAndOffersLoadIntoTheirRows) {
    std::vector<Angebotszeile> zeilen = stahlzeilen(werkstoffe());
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0][0], "S235JR , EN 10025-2");
    blechdickeLaden(zeilen, record(10, {{"S235JR,EN10025-2", 900, 2000, 0},
                                        {"S235JR,EN10025-2", 910, 2500, 12000},
                                        {"S275JR,EN10025-2", 1, 1, 1},
                                        {"S460N,EN10025-3", 12.5f, 0, 0}}));
    const std::vector<Angebotszeile> erwartet{
        {"S235JR , EN 10025-2", "900", "2000", ""},
        {"S235JR , EN 10025-2", "910", "2500", "12000"},
        {"S355J2 , EN 10025-2", "", "", ""},
        {"S460N , EN 10025-3", "12.5", "", ""},
    };
    EXPECT_EQ(zeilen, erwartet);
}

TEST(Blechgitter, KeyClickInsertsAnEmptyRowOfTheSameGradeBelow) {
    std::vector<Angebotszeile> zeilen{{"A , N", "1", "", ""}, {"B , N", "2", "100", ""}};
    EXPECT_FALSE(angebotszeileEinfügen(zeilen, 0));
    EXPECT_EQ(zeilen.size(), 2u);
    ASSERT_TRUE(angebotszeileEinfügen(zeilen, 1));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[2], (Angebotszeile{"B , N", "", "", ""}));
    zeilen[0][3] = "6000";
    ASSERT_TRUE(angebotszeileEinfügen(zeilen, 0));
    EXPECT_EQ(zeilen[1], (Angebotszeile{"A , N", "", "", ""}));
    EXPECT_EQ(zeilen[2][0], "B , N");
}

TEST(Blechgitter, OffersOfAGradeAreOrderedByWidthAndAZeroWidthBlocks) {
    std::vector<Angebotszeile> zeilen{
        {"A , N", "1", "2000", ""}, {"A , N", "2", "0", ""},    {"A , N", "3", "1500", ""},
        {"B , N", "4", "2000", ""}, {"B , N", "5", "1500", ""}, {"B , N", "6", "1000", "9"},
    };
    angeboteOrdnen(zeilen);
    const std::vector<Angebotszeile> erwartet{
        {"A , N", "1", "2000", ""},  {"A , N", "2", "0", ""},    {"A , N", "3", "1500", ""},
        {"B , N", "6", "1000", "9"}, {"B , N", "5", "1500", ""}, {"B , N", "4", "2000", ""},
    };
    EXPECT_EQ(zeilen, erwartet);
}

TEST(Blechgitter, RecordTakesEveryRowWithAValueAndZeroForEmptyCells) {
    const Blechdicke dicke = blechdickeAusZeilen(
        12.5f, {{"S235JR , EN 10025-2", "900,5", "", " "}, {"S355J2 , EN 10025-2", "", "", ""}});
    ASSERT_EQ(dicke.angebote.size(), 1u);
    EXPECT_EQ(dicke.angebote[0].stahl, "S235JR,EN10025-2");
    EXPECT_EQ(dicke.angebote[0].kosten, 900.5f);
    EXPECT_EQ(dicke.angebote[0].breite, 0);
    EXPECT_EQ(dicke.angebote[0].länge, 0);
    EXPECT_EQ(stahlschlüssel("S235 JR", "EN 10025-2"), "S235JR,EN10025-2");
}

TEST(Blechdickendaten, DamagedCopiesOfTheShippedTableReadWholeOrReportTheirDamage) {
    TempDir dir;
    const auto datei = dir / "Blechdickendaten";
    test::ganzOderBeschädigt("Material/Blechdickendaten", datei, 3000,
                             [&]() -> std::optional<test::Tabellenlesung> {
                                 const auto tabelle = leseBlechdickendaten(datei);
                                 if (!tabelle) return std::nullopt;
                                 std::size_t zeilen = tabelle->nachsatz ? 1 : 0;
                                 for (const Blechdicke& d : tabelle->dicken)
                                     zeilen += 1 + d.angebote.size();
                                 return test::Tabellenlesung{tabelle->schaden, zeilen};
                             });
}

}  // namespace
}  // namespace torvel::database
