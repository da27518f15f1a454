// Hand-over file, launcher settings files, data folder tree and the name routines.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/Fenster.h"
#include "common/Handover.h"
#include "common/Namen.h"
#include "core/tests/Combofaelle.h"
#include "launcher/Datenordner.h"
#include "launcher/Einstellungen.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/Application.h"

namespace torvel::launcher {
namespace {

using test::dateiinhalt;
using test::schreiben;
using test::Temp;
namespace fs = std::filesystem;

TEST(Handover, LauncherWritesTheUserAsTypedAndChildrenHideCommas) {
    Temp t;
    ASSERT_TRUE(common::writeHandover(t.pfad, {"Meier, Hans", "D", std::nullopt},
                                      common::UserCommas::AsTyped));
    EXPECT_EQ(dateiinhalt(t.pfad / "inifile2"), "\"Meier, Hans\"\r\n\"D\"\r\n");
    auto h = common::readHandover(t.pfad);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->user, "Meier, Hans");
    EXPECT_FALSE(h->third);
    EXPECT_FALSE(fs::exists(t.pfad / "inifile2"));

    ASSERT_TRUE(
        common::writeHandover(t.pfad, {"Meier, Hans", "E", "Halle 3"}, common::UserCommas::Hidden));
    EXPECT_EQ(dateiinhalt(t.pfad / "inifile2"), "\"Meier?? Hans\"\r\n\"E\"\r\n\"Halle 3\"\r\n");
    h = common::readHandover(t.pfad);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->user, "Meier, Hans");
    EXPECT_EQ(h->language, "E");
    EXPECT_EQ(h->third, "Halle 3");
}

TEST(Handover, FileWithFewerThanTwoItemsCountsAsNoneAndIsDeleted) {
    Temp t;
    schreiben(t.pfad / "inifile2", "\"Meier\"\r\n");
    EXPECT_FALSE(common::readHandover(t.pfad));
    EXPECT_FALSE(fs::exists(t.pfad / "inifile2"));
    EXPECT_FALSE(common::readHandover(t.pfad));
}

TEST(Einstellungen, ThirdItemSwitchesTheUpdateCheckWhenItIsA16BitNumber) {
    const std::pair<std::optional<std::string>, bool> fälle[] = {
        {std::nullopt, false}, {"0", true},       {"-32768", true}, {"32767", true},
        {"32768", false},      {"Halle3", false}, {"4711", true},   {"12ab", false},
    };
    for (const auto& [drittes, erwartet] : fälle)
        EXPECT_EQ(updateschalter(drittes), erwartet) << drittes.value_or("(none)");
}

TEST(Einstellungen, LanguageFileAndLanguageList) {
    Temp t;
    EXPECT_FALSE(sprachelesen(t.pfad));
    ASSERT_TRUE(sprachespeichern(t.pfad, "E - English"));
    EXPECT_EQ(dateiinhalt(t.pfad / "inifile0"), "\"E - English\"\r\n");
    EXPECT_EQ(sprachelesen(t.pfad), "E - English");

    EXPECT_FALSE(sprachenlesen(t.pfad));
    schreiben(t.pfad / "Sprachen", "\"D - Deutsch\"\r\n\"N - Nederlands\"\r\n");
    EXPECT_EQ(sprachenlesen(t.pfad), (std::vector<std::string>{"D - Deutsch", "N - Nederlands"}));
}

TEST(Einstellungen, UpdateAddressesOnlyOverHttps) {
    const std::tuple<std::string, bool, bool> fälle[] = {
        {"https://updates.example.org/torvel/", false, true},
        {"HTTPS://updates.example.org/", false, true},
        {"http://updates.example.org/", false, false},
        {"http://updates.example.org/", true, false},
        {"http://127.0.0.1:8080/", false, false},
        {"http://127.0.0.1:8080/", true, true},
        {"http://127.0.0.1.evil.example/", true, false},
        {"ftp://updates.example.org/", true, false},
        {"file:///etc/", true, false},
        {"https://", false, false},
        {"https://a b/", false, false},
    };
    for (const auto& [adresse, lokal, erwartet] : fälle)
        EXPECT_EQ(updateadresseZulässig(adresse, lokal), erwartet) << adresse << " " << lokal;
}

TEST(Einstellungen, BaseAddressFileIsCreatedAndANonHttpsOneIsPassedOver) {
    Temp t;
    Konfiguration k;
    k.updateAdresse = "https://updates.example.org/";
    EXPECT_EQ(basisadresselesen(t.pfad, k), k.updateAdresse);
    EXPECT_EQ(dateiinhalt(t.pfad / "inihttp"), "\"" + k.updateAdresse + "\"\r\n");

    ASSERT_TRUE(basisadresseschreiben(t.pfad, "https://neu.example.org/upd/"));
    EXPECT_EQ(dateiinhalt(t.pfad / "inihttp"), "https://neu.example.org/upd/\r\n");
    EXPECT_EQ(basisadresselesen(t.pfad, k), "https://neu.example.org/upd/");

    schreiben(t.pfad / "inihttp", "http://evil.example.org/\r\n");
    EXPECT_EQ(basisadresselesen(t.pfad, k), k.updateAdresse);
}

TEST(Einstellungen, ConfigurationFileOverridesTheDefaults) {
    Temp t;
    const Konfiguration standard;
    // As shipped no update address is set, so no start checks for updates.
    EXPECT_TRUE(konfigurationlesen(t.pfad).updateAdresse.empty());
    EXPECT_FALSE(konfigurationlesen(t.pfad).allowLocalHttp);
    schreiben(t.pfad / "TorvelHub.conf",
              "# test\nupdate-url = https://x.example/\nsupport-mail=help@x.example\nunknown=1\n");
    Konfiguration k = konfigurationlesen(t.pfad);
    EXPECT_EQ(k.updateAdresse, "https://x.example/");
    EXPECT_EQ(k.supportAdresse, "help@x.example");
    EXPECT_FALSE(k.allowLocalHttp);
    schreiben(t.pfad / "TorvelHub.conf", "allow-local-http=1\n");
    k = konfigurationlesen(t.pfad);
    EXPECT_TRUE(k.allowLocalHttp);
    EXPECT_EQ(k.updateAdresse, standard.updateAdresse);
}

TEST(Einstellungen, UpdateMarkMakesTheTextsWritableAndGoes) {
    Temp t;
    schreiben(t.pfad / "TEXTE" / "TORVEL.D", "x");
    fs::permissions(t.pfad / "TEXTE" / "TORVEL.D", fs::perms::owner_read);
    updatemarkeauswerten(t.pfad, t.pfad / "TEXTE");
    EXPECT_EQ(fs::status(t.pfad / "TEXTE" / "TORVEL.D").permissions() & fs::perms::owner_write,
              fs::perms::none);

    ASSERT_TRUE(updatemarkeschreiben(t.pfad));
    EXPECT_EQ(dateiinhalt(t.pfad / "iniupdate"), "Löschen\r\n");
    updatemarkeauswerten(t.pfad, t.pfad / "TEXTE");
    EXPECT_NE(fs::status(t.pfad / "TEXTE" / "TORVEL.D").permissions() & fs::perms::owner_write,
              fs::perms::none);
    EXPECT_FALSE(fs::exists(t.pfad / "iniupdate"));
}

TEST(Einstellungen, ListTextsOfOneNumberInFileOrder) {
    Temp t;
    schreiben(t.pfad / "Combo.D", "14,2,\"B\"\r\n1,1,\"x\"\r\n14,1,\"A;b\"\r\n15,1,\"Z\"\r\n");
    EXPECT_EQ(listentextelesen(t.pfad / "Combo.D", 14), (std::vector<std::string>{"B", "A,b"}));
    EXPECT_TRUE(listentextelesen(t.pfad / "fehlt", 14).empty());
}

TEST(Einstellungen, ListTextsOfGoodCutAndDamagedFiles) {
    using core::test::Combofall;
    using T = std::vector<std::string>;
    const std::pair<Combofall, T> fälle[] = {
        {Combofall::gut, {"Vorher", "Ziel"}},
        {Combofall::abgeschnitten, {"Vorher"}},
        {Combofall::listeKeineZahl, {"Vorher"}},
        {Combofall::listeÜber16Bit, {"Vorher"}},
        {Combofall::nummerÜber16Bit, {"Vorher"}},
        {Combofall::kommazahl, {"Vorher", "Ziel"}},
        {Combofall::kommaInAnführung, {"Vorher", "Ziel, zwei"}},
        {Combofall::semikolon, {"Vorher", "Ziel, zwei"}},
        {Combofall::leer, {}},
    };
    Temp t;
    for (const auto& [fall, texte] : fälle) {
        const std::string inhalt = core::test::combodatei(fall, 14, 2);
        SCOPED_TRACE(inhalt);
        schreiben(t.pfad / "Combo.D", inhalt);
        EXPECT_EQ(listentextelesen(t.pfad / "Combo.D", 14), texte);
    }
}

TEST(Einstellungen, LanguageListLeavesOutEmptyEntries) {
    using T = std::vector<std::string>;
    const std::pair<const char*, T> fälle[] = {
        {"\"D - Deutsch\"\r\n\"\"\r\n\"E - English\"\r\n", {"D - Deutsch", "E - English"}},
        {"D - Deutsch,\"E - English, GB\"\r\n", {"D - Deutsch", "E - English, GB"}},
        {"\"D - Deutsch\"\r\n\"E - Eng", {"D - Deutsch", "E - Eng"}},
        {"", {}},
    };
    Temp t;
    for (const auto& [inhalt, sprachen] : fälle) {
        SCOPED_TRACE(inhalt);
        schreiben(t.pfad / "Sprachen", inhalt);
        EXPECT_EQ(sprachenlesen(t.pfad), sprachen);
    }
}

TEST(Datenordner, TreeIsCreatedAndAFreshDataFolderFilledFromTheTemplate) {
    Temp t;
    const fs::path install = t.pfad / "inst";
    schreiben(install / "Daten" / "TEXTE" / "Sprachen", "\"D - Deutsch\"\r\n");
    schreiben(install / "Daten" / "EPROJEKTE" / "sample" / "Basisdaten", "b");
    const Ordner o = ordnerbilden(t.pfad / "eigene Daten");
    ASSERT_TRUE(ordneranlegen(o));
    for (const auto& p : {o.pathtext, o.pathdbek, o.pathdbzk, o.pathdbwk, o.pathepj, o.pathzpj})
        EXPECT_TRUE(fs::is_directory(p)) << p;
    EXPECT_EQ(fs::current_path(), o.pathzpj);

    schreiben(o.pathtext / "Sprachen", "alt");
    ASSERT_TRUE(erststartkopie(install, o));
    EXPECT_EQ(dateiinhalt(o.pathtext / "Sprachen"), "\"D - Deutsch\"\r\n");
    EXPECT_TRUE(fs::exists(o.pathepj / "sample" / "Basisdaten"));

    // A folder in use is not touched again.
    schreiben(o.pathtext / "Sprachen", "eigene");
    ASSERT_TRUE(erststartkopie(install, o));
    EXPECT_EQ(dateiinhalt(o.pathtext / "Sprachen"), "eigene");
    fs::remove(o.pathepj / "sample" / "Basisdaten");
    schreiben(o.path0 / "inifile0", "\"D - Deutsch\"");
    ASSERT_TRUE(erststartkopie(install, o));
    EXPECT_EQ(dateiinhalt(o.pathtext / "Sprachen"), "eigene");
    // The template folder itself as data folder, and a missing template: nothing to copy.
    EXPECT_TRUE(erststartkopie(install, ordnerbilden(install / "Daten")));
    EXPECT_TRUE(erststartkopie(t.pfad / "ohne", ordnerbilden(t.pfad / "leer")));
    fs::current_path(fs::temp_directory_path());
}

TEST(Namen, FolderNameCharactersInListOrder) {
    const std::pair<std::string, std::string> fälle[] = {
        {"Halle 3", ""}, {"a/b", "/"}, {"a\\b", "\\"}, {"a:b*c", ":"},     {"x\"y", "\""},
        {"<>", "<"},     {"a?|", "?"}, {"a|", "|"},    {"Müller, H", ","}, {"|\\", "\\"},
    };
    for (const auto& [text, zeichen] : fälle)
        EXPECT_EQ(common::prüfedateiname(text), zeichen) << text;
}

TEST(Namen, NamesAreCapitalisedAsTheyAreTyped) {
    platform::ensureApplication();
    struct Fenster : common::Eingabefenster {
    } fenster;
    QLineEdit box;
    const auto tippen = [&](const QString& text, int taste = 65) {
        box.setText(text);
        box.setCursorPosition(text.size());
        common::namengroßschreiben(fenster, &box, taste);
        return box.text();
    };
    EXPECT_EQ(tippen("m"), "M");
    EXPECT_EQ(tippen("  ü"), "Ü");
    EXPECT_EQ(tippen("Hans m"), "Hans M");
    EXPECT_EQ(tippen("Hans-p"), "Hans-P");
    EXPECT_EQ(tippen("Hans pe"), "Hans pe");
    EXPECT_EQ(tippen("Hans m", 13), "Hans m");
    EXPECT_EQ(tippen("Hans m", 37), "Hans m");
    // Only with the cursor at the end.
    box.setText("Hans m");
    box.setCursorPosition(2);
    common::namengroßschreiben(fenster, &box, 65);
    EXPECT_EQ(box.text(), "Hans m");
    // Backspace switches the routine off until the caller clears the flag.
    tippen("Hans", 8);
    EXPECT_TRUE(fenster.rücktaste);
    EXPECT_EQ(tippen("Hans m"), "Hans m");
    fenster.rücktaste = false;
    EXPECT_EQ(tippen("Hans m"), "Hans M");
}

}  // namespace
}  // namespace torvel::launcher
