#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "core/tests/Mutation.h"
#include "launcher/Benutzerdatei.h"
#include "launcher/tests/LauncherFixture.h"

namespace torvel::launcher {
namespace {

using test::dateiinhalt;
using test::Temp;
namespace fs = std::filesystem;

TEST(Benutzerdatei, NewFileHolds100FreeRecordsIn12004Digits) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    std::string zeile = dateiinhalt(d.datei());
    while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
    EXPECT_EQ(zeile.size(), 12004u);
    EXPECT_EQ(zeile.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_TRUE(d.benutzer().empty());

    // A second call leaves the file alone; two new files differ (random start and filler).
    d.anlegen();
    EXPECT_EQ(dateiinhalt(d.datei()).substr(0, 12004), zeile);
    Benutzerdatei zweite(t.pfad / "andere");
    zweite.anlegen();
    EXPECT_NE(dateiinhalt(zweite.datei()).substr(0, 12004), zeile);
}

TEST(Benutzerdatei, AddCheckSetAndRemoveUsers) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    ASSERT_TRUE(d.hinzufügen("Administrator", passworthash("geheim1")));
    ASSERT_TRUE(d.hinzufügen("Jörg Müller, Sohn", zufallspasswortteil()));
    ASSERT_TRUE(d.hinzufügen("Anna", passworthash("annas-pw")));

    auto liste = d.benutzer();
    ASSERT_EQ(liste.size(), 3u);
    std::map<std::string, bool> mitPasswort;
    for (const auto& b : liste) mitPasswort[b.name] = b.mitPasswort;
    EXPECT_TRUE(mitPasswort.at("Administrator"));
    EXPECT_FALSE(mitPasswort.at("Jörg Müller, Sohn"));
    EXPECT_TRUE(mitPasswort.at("Anna"));

    EXPECT_TRUE(d.prüfen("Administrator", "geheim1"));
    EXPECT_FALSE(d.prüfen("Administrator", "geheim2"));
    EXPECT_FALSE(d.prüfen("Anna", "geheim1"));
    EXPECT_FALSE(d.prüfen("Niemand", "geheim1"));
    // The password itself is not in the file.
    EXPECT_EQ(dateiinhalt(d.datei()).find(zeichenkodieren("geheim1")), std::string::npos);

    d.passwortsetzen("Anna", passworthash("neues-pw"));
    EXPECT_FALSE(d.prüfen("Anna", "annas-pw"));
    EXPECT_TRUE(d.prüfen("Anna", "neues-pw"));

    d.entfernen("Anna");
    liste = d.benutzer();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_FALSE(d.prüfen("Anna", "neues-pw"));
    EXPECT_TRUE(d.prüfen("Administrator", "geheim1"));
}

TEST(Benutzerdatei, EveryAddFindsAFreeRecordFreedOnesTooAndRecords98To100NeverDo) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    // 97 records take users: every add finds a free one, whatever its draw (a draw below the
    // free records once lost the user), and the 98th finds none.
    for (int i = 0; i < 97; ++i) {
        ASSERT_TRUE(d.hinzufügen("U" + std::to_string(i), "1234")) << i;
        ASSERT_EQ(d.benutzer().size(), static_cast<size_t>(i + 1));
    }
    EXPECT_FALSE(d.hinzufügen("Zuviel", "1234"));
    EXPECT_EQ(d.benutzer().size(), 97u);

    // A removed user's record is free again.
    const std::string weg = d.benutzer().front().name;
    d.entfernen(weg);
    bool wieder = false;
    for (int i = 0; i < 2000 && !wieder; ++i) wieder = d.hinzufügen("Neu", "1234");
    EXPECT_TRUE(wieder);
    EXPECT_EQ(d.benutzer().size(), 97u);
}

TEST(Benutzerdatei, ClearTextPasswordOfEarlierVersionsIsReplacedByItsHash) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    ASSERT_TRUE(d.hinzufügen("Alt", "klartext"));
    EXPECT_NE(dateiinhalt(d.datei()).find(zeichenkodieren("klartext")), std::string::npos);
    EXPECT_FALSE(d.prüfen("Alt", "klartexx"));
    EXPECT_TRUE(d.prüfen("Alt", "klartext"));
    EXPECT_EQ(dateiinhalt(d.datei()).find(zeichenkodieren("klartext")), std::string::npos);
    EXPECT_NE(dateiinhalt(d.datei()).find(zeichenkodieren("$argon2id$")), std::string::npos);
    EXPECT_TRUE(d.prüfen("Alt", "klartext"));
    // A four-digit part (no personal password) never logs in by typing it.
    ASSERT_TRUE(d.hinzufügen("Ohne", "4711"));
    EXPECT_FALSE(d.prüfen("Ohne", "4711"));
}

TEST(Benutzerdatei, CodingOfCharacters) {
    EXPECT_EQ(zeichenkodieren("A"), "0455");  // 65 * 7
    EXPECT_EQ(zeichendekodieren(zeichenkodieren("Zoë-Müller")), "Zoë-Müller");
    // Groups of an older installation: Windows-1252 bytes.
    EXPECT_EQ(zeichendekodieren("0553" + std::string("1764") + "1540"), "OüÜ");
    EXPECT_THROW(zeichendekodieren("9999"), BenutzerdateiKorrupt);
}

class BenutzerdateiKorruptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BenutzerdateiKorruptTest, IsReportedAsCorrupt) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    d.hinzufügen("Administrator", "4711");
    std::string zeile = dateiinhalt(d.datei());
    while (!zeile.empty() && !isdigit(static_cast<unsigned char>(zeile.back()))) zeile.pop_back();
    const std::string art = GetParam();
    if (art == "digit removed") zeile.erase(500, 1);
    if (art == "digit added") zeile.insert(500, "7");
    if (art == "letters") zeile[40] = 'x';
    if (art == "record missing") zeile.erase(zeile.size() - 4 - 120, 120);
    if (art == "garbage") zeile = "hallo, welt";
    if (art == "empty") zeile.clear();
    if (art == "final marker doubled") zeile += zeile.substr(zeile.size() - 4);
    if (art == "separator lost") {
        // The Administrator's separator (three times the index) becomes a filler group.
        const std::string kennung = zeichenkodieren("Administrator");
        const std::size_t nach = zeile.find(kennung) + kennung.size();
        zeile.replace(nach, 4, "1234");
    }
    std::ofstream(d.datei(), std::ios::binary) << zeile << "\r\n";
    EXPECT_THROW(d.benutzer(), BenutzerdateiKorrupt);
    EXPECT_THROW(d.hinzufügen("X", "1234"), BenutzerdateiKorrupt);
}

INSTANTIATE_TEST_SUITE_P(Arten, BenutzerdateiKorruptTest,
                         ::testing::Values("digit removed", "digit added", "letters",
                                           "record missing", "garbage", "empty",
                                           "final marker doubled", "separator lost"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST(Benutzerdatei, AFailedWriteIsReportedAndKeepsTheOldFile) {
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    d.anlegen();
    ASSERT_TRUE(d.hinzufügen("Administrator", passworthash("geheim1")));
    ASSERT_TRUE(d.hinzufügen("Alt", "klartext"));
    const std::string vorher = dateiinhalt(d.datei());
    const std::pair<const char*, std::function<void()>> fälle[] = {
        {"add", [&] { d.hinzufügen("Neu", "4711"); }},
        {"set password", [&] { d.passwortsetzen("Administrator", "$argon2id$x"); }},
        {"upgrade clear password", [&] { d.prüfen("Alt", "klartext"); }},
        {"remove", [&] { d.entfernen("Alt"); }},
    };
    for (const auto& [was, aktion] : fälle) {
        {
            test::Dateigrenze grenze(4096);
            EXPECT_THROW(aktion(), BenutzerdateiNichtGeschrieben) << was;
        }
        EXPECT_EQ(dateiinhalt(d.datei()), vorher) << was;
        EXPECT_EQ(std::distance(fs::directory_iterator(t.pfad), fs::directory_iterator()), 1)
            << was;
    }
    Benutzerdatei neu(t.pfad / "neu");
    {
        test::Dateigrenze grenze(4096);
        EXPECT_THROW(neu.anlegen(), BenutzerdateiNichtGeschrieben);
    }
    EXPECT_FALSE(neu.existiert());
}

// Damaged copies of a user file (three users, one removed) give every user or the report,
// never anything else. A digit changed inside a name's group still decodes to a character:
// the format cannot tell that, so the names are not compared.
TEST(Benutzerdatei, DamagedCopiesGiveEveryUserOrAreReported) {
    const std::string gut =
        dateiinhalt(fs::path(TORVEL_SOURCE_DIR) / "launcher" / "tests" / "data" / "inifile1");
    Temp t;
    Benutzerdatei d(t.pfad / "inifile1");
    test::schreiben(d.datei(), gut);
    const auto liste = d.benutzer();
    ASSERT_EQ(liste.size(), 3u);
    core::test::Mutator mutator(20261217);
    for (int i = 0; i < 3000; ++i) {
        test::schreiben(d.datei(), mutator.mutate(gut));
        try {
            const auto gelesen = d.benutzer();
            ASSERT_EQ(gelesen.size(), liste.size()) << i;
            for (std::size_t k = 0; k < liste.size(); ++k)
                EXPECT_EQ(gelesen[k].mitPasswort, liste[k].mitPasswort) << i;
        } catch (const BenutzerdateiKorrupt&) {
        }
    }
}

}  // namespace
}  // namespace torvel::launcher
